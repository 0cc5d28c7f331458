#include "core/ui/acceso.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/bars.h"
#include "forms/control.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace LVelm {

namespace {

const std::string kTodo = "227";
const std::string kNada = "111";

// The rights table and the column end up in the statement's text: only a
// plain name (letters, digits, underscore) may.
bool Nombre_Simple(std::string_view s) {
    if (s.empty() || s.size() > 128) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

struct Lectura {
    bool crea = false, modifica = false, borra = false, especial = false;
};

Lectura Lee(std::string_view codigo) {
    std::string c = codigo.empty() ? kNada : std::string(codigo);
    const std::string p1 = vb::Mid(c, 1, 1), p2 = vb::Mid(c, 2, 1), p3 = vb::Mid(c, 3, 1);
    Lectura l;
    l.crea = p1 == "2";
    l.modifica = p2 == "2";
    l.borra = p3 == "2" || p3 == "7";
    l.especial = vb::Val(p3) > 2;
    return l;
}

void Devuelve(const Lectura& l, bool& crea, bool& modifica, bool& borra, bool& especial) {
    crea = l.crea;
    modifica = l.modifica;
    borra = l.borra;
    especial = l.especial;
}

}  // namespace

std::string Acceso_Opcion(int32_t usuario, std::string_view tabla, std::string_view opcion) {
    if (!Nombre_Simple(tabla)) return kNada;
    std::vector<Rutinas::ParametroSP> ps{
        {"TABLA", ado::adVarChar, ado::adParamInput, 50, vb::Variant(std::string(tabla))},
        {"VALOR", ado::adVarChar, ado::adParamInput, 100, vb::Variant(std::string(opcion))},
        {"CAMPO", ado::adVarChar, ado::adParamInputOutput, 50, vb::Variant(std::string())},
    };
    std::vector<ado::Recordset> filas;
    if (!Rutinas::Ejecuta_Consulta("pa_BuscaDesc_Columna2", "Acceso_Opcion", ps, 0, filas)) return kNada;
    const std::string columna = vb::Trim(Valor_Texto(ps[2].valor));
    if (columna.empty()) return kTodo;
    if (!Nombre_Simple(columna)) return kNada;

    std::string resultado = kNada;
    const std::string t(tabla);
    const bool leido = Rutinas::Protege("Acceso_Opcion", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT " + columna + " FROM " + t + " INNER JOIN SE_USUA ON " + t +
                                      ".CODICLAS = SE_USUA.CODICLAS WHERE SE_USUA.CODIUSUA = " +
                                      std::to_string(usuario));
        if (!rs.Eof()) resultado = Valor_Texto(rs.Fields()(0).Value());
        rs.Close();
    });
    return leido ? resultado : kNada;
}

void Habilita_Acceso(std::string_view codigo, forms::Control* crea_control, forms::Control* borra_control,
                     forms::Control* no_usado, bool& crea, bool& modifica, bool& borra, bool& especial) {
    (void)no_usado;
    const Lectura l = Lee(codigo);
    Devuelve(l, crea, modifica, borra, especial);
    Rutinas::Sin_Reporte([&] {
        if (crea_control) crea_control->Enabled(l.crea);
    });
    Rutinas::Sin_Reporte([&] {
        if (borra_control) borra_control->Enabled(l.borra);
    });
}

void Habilita_Acceso(std::string_view codigo, forms::ToolbarButton* crea_boton, forms::ToolbarButton* borra_boton,
                     forms::Control* no_usado, bool& crea, bool& modifica, bool& borra, bool& especial) {
    (void)no_usado;
    const Lectura l = Lee(codigo);
    Devuelve(l, crea, modifica, borra, especial);
    if (crea_boton) crea_boton->Enabled = l.crea;
    if (borra_boton) borra_boton->Enabled = l.borra;
}

}  // namespace LVelm
