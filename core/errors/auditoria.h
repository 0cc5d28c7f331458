#pragma once
// Marks for the outside audit and monitoring set-up. The marking calls return
// at once and do nothing in this system; they exist so that their callers stay
// as they are. Two working helpers build the special-audit XML and load column
// descriptions into the audit database.
#include <string>
#include <string_view>

namespace forms { class Form; }

namespace Rutinas {

void Registra_Monitor(std::string_view entidad, std::string_view evento, std::string_view marca);
void Habilita_TriggersAuditoria(std::string_view tabla, bool habilita);
void Auditoria_Espe_Pantalla(forms::Form& forma);
void Auditoria_Espe_Reg(std::string_view tipo, std::string_view datos,
                        std::string_view nombre1, std::string_view valor1,
                        std::string_view nombre2, std::string_view valor2,
                        std::string_view nombre3, std::string_view valor3,
                        std::string_view nombre4, std::string_view valor4);
void Auditoria_Reporte_Reg(forms::Form& forma, std::string_view filtro);
std::string Describe_Formulario(forms::Form& forma);  // always ""

// Extends `xml` with the attribute nombre="valor" (an empty xml starts as
// "<root><ESPE "); removes "&" from `valor` and turns double quotes into
// apostrophes (both written back); `cierra` appends "/></root>".
std::string Agrega_AtributoXML(std::string_view nombre, std::string& valor, std::string& xml, bool cierra);

// Maintenance tool: copies the captions of the window's permission check boxes
// into the audit database's column descriptions of GE_COUS. Errors go to the
// shared handler.
void Carga_DescripcionAuditoria(forms::Form& forma);

// Server of the audit database used by Carga_DescripcionAuditoria, a setting
// of the tool (DORVAN_SERVIDOR_AUDITORIA); empty means the session's
// Servidor_Auditoria.
extern std::string Servidor_Auditoria_Herramienta;

}  // namespace Rutinas
