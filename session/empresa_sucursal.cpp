#include "session/empresa_sucursal.h"

#include <string>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "session/modulos.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace LVelm {

namespace {

int32_t Numero(const ado::Recordset& rs, const char* campo) {
    return static_cast<int32_t>(Valor_Numerico(rs.Fields()(campo).Value()));
}

std::string Texto(const ado::Recordset& rs, const char* campo) { return Valor_Texto(rs.Fields()(campo).Value()); }

}  // namespace

void Activa_Empresa(int32_t usuario, std::optional<int32_t>& empresa) {
    using namespace Sesion;
    Codigo_Empresa = -1;
    Nombre_Empresa.clear();
    Titulo_Sesion.clear();
    Rutinas::Protege("Activa_Empresa", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qadusem WHERE CODIUSUA = " + std::to_string(usuario) +
                                      " ORDER BY IDENEMPR");
        if (!rs.Eof() && !empresa) empresa = Numero(rs, "CODIEMPR");
        if (!empresa) return;
        TConCon cfg;
        if (cfg.Empresa_Busca(vb::Variant(*empresa))) {
            Codigo_Empresa = cfg.EMPR_COD;
            Nombre_Empresa = cfg.EMPR_NOM;
            Titulo_Sesion = Nombre_Empresa;
        }
    });
}

void Activa_Sucursal(int32_t usuario, std::optional<int32_t>& sucursal) {
    using namespace Sesion;
    Codigo_Sucursal = -1;
    Identificador_Sucursal.clear();
    Descripcion_Sucursal.clear();
    Sucursal_Remota = 0;
    Codigo_Distrito = 0;
    Identificador_Distrito.clear();
    Descripcion_Distrito.clear();
    Subdistrito = 0;
    Rutinas::Protege("Activa_Sucursal", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qadussu WHERE CODIUSUA = " + std::to_string(usuario) +
                                      " AND CODIEMPR = " + std::to_string(Codigo_Empresa) +
                                      " AND (FUERSYNC IS NULL OR FUERSYNC = 0) ORDER BY IDENSUCU");
        std::optional<int32_t> respaldo;
        if (!rs.Eof()) respaldo = Numero(rs, "CODISUCU");
        if (!sucursal) sucursal = respaldo;
        // The branch master of the session company, as the branch record reads it.
        auto busca = [&](int32_t codigo, ado::Recordset& suc) {
            Rutinas::Acceso_Datos(suc, "SELECT IDENSUCU, DESCSUCU, SUCUREMO FROM GE_SUCU WHERE CODIEMPR = " +
                                           std::to_string(Codigo_Empresa) + " AND CODISUCU = " + std::to_string(codigo));
            return codigo > 0 && !suc.Eof();
        };
        ado::Recordset suc;
        int32_t codigo = sucursal.value_or(0);
        if (!busca(codigo, suc)) {
            if (!respaldo) return;
            codigo = *respaldo;
            sucursal = codigo;
            if (!busca(codigo, suc)) return;
        }
        Codigo_Sucursal = codigo;
        Identificador_Sucursal = Texto(suc, "IDENSUCU");
        Descripcion_Sucursal = Texto(suc, "DESCSUCU");
        Sucursal_Remota = static_cast<int16_t>(Valor_Numerico(suc.Fields()("SUCUREMO").Value()));
        Titulo_Sesion = Nombre_Empresa + ".- " + Identificador_Sucursal + " " + Descripcion_Sucursal;
        ado::Recordset dist;
        Rutinas::Acceso_Datos(dist, "SELECT * FROM GE_DIST WHERE CODISUCU = " + std::to_string(codigo));
        if (!dist.Eof()) {
            Codigo_Distrito = Numero(dist, "CODIDIST");
            Identificador_Distrito = Texto(dist, "IDENDIST");
            Descripcion_Distrito = Texto(dist, "DESCDIST");
            Subdistrito = static_cast<int16_t>(Numero(dist, "SUBDISTR"));
        }
    });
}

void Cambia_UsuaEmpr(int32_t usuario, int32_t empresa) {
    Rutinas::Protege("Cambia_UsuaEmpr", [&] {
        TDatCon::ConDat().Execute("UPDATE SE_USUA SET ULTIEMPR = " + std::to_string(empresa) +
                                  " WHERE CODIUSUA = " + std::to_string(usuario));
    });
}

void Cambia_UsuaSucu(int32_t usuario, int32_t sucursal) {
    Rutinas::Protege("Cambia_UsuaSucu", [&] {
        TDatCon::ConDat().Execute("UPDATE SE_USUA SET ULTISUCU = " + std::to_string(sucursal) +
                                  " WHERE CODIUSUA = " + std::to_string(usuario));
    });
}

std::string Nombre_Modulo(int32_t numero) {
    static const char* const nombres[] = {"Gerencial", "Cobros",       "Caja",    "Plataforma", "Operaciones",
                                          "Préstamos", "Créditos",     "Aportaciones", "Ahorros", "Invesiones"};
    if (numero < 1 || numero > 10) return {};
    return nombres[numero - 1];
}

std::string Titulo_Agencia(bool simple) {
    switch (Sesion::Tipo_Sistema) {
        case 0:
        case 2: return simple ? "Agencia" : "Age&ncia";
        case 1: return simple ? "Distrito" : "&Distrito";
        default: return "NO DEFINIDO";
    }
}

bool Valida_EmpresaUsuario() {
    if (Sesion::Codigo_Empresa > 0) return true;
    Rutinas::Muestra_Mensaje("Usuario no tiene Empresa asignada, se cancela acceso a este registro");
    return false;
}

bool Valida_SucursalUsuario() {
    if (!Sesion::Identificador_Sucursal.empty()) return true;
    Rutinas::Muestra_Mensaje("Usuario no tiene sucursal asignada, se cancela acceso a este registro");
    return false;
}

bool Sucursal_FueraSync(std::string_view identificador) {
    bool fuera = false;
    Rutinas::Protege("Sucursal_FueraSync", [&] {
        fuera = Rutinas::Select_Existe_Parametros(
            "SELECT CODISUCU FROM GE_SUCU WHERE CODIEMPR = " + std::to_string(Sesion::Codigo_Empresa) +
                " AND IDENSUCU = @IDENSUCU AND FUERSYNC = 1",
            "@IDENSUCU VARCHAR(10)", "@IDENSUCU='" + Rutinas::Duplica_Comillas(identificador) + "'");
    });
    if (fuera) Rutinas::Muestra_Mensaje("Sucursal esta fuera de syncronización. No puede actualizar sus datos");
    return fuera;
}

void Activa_Empresa_Combo(int32_t usuario, forms::ComboBox& combo) {
    combo.Enabled(false);
    combo.Clear();
    Rutinas::Protege("Activa_Empresa_Combo", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qausuemp WHERE CODUSU = " + std::to_string(usuario) + " ORDER BY IDEEMP");
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t codigo = Numero(rs, "CODEMP");
            combo.AddItem(Rutinas::Alinea_Izquierda(
                              vb::Variant(Rutinas::Alinea_Izquierda(rs.Fields()("IDEEMP").Value(), 6) + Texto(rs, "NOMEMP")),
                              50) +
                          std::to_string(codigo));
            if (codigo == Sesion::Codigo_Empresa) combo.ListIndex(combo.ListCount() - 1);
        }
    });
    combo.Enabled(combo.ListCount() > 1);
}

void Lista_Modulos(forms::ListBox& lista) {
    Rutinas::Sin_Reporte([&] {
        lista.Clear();
        lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(std::string("MENU PRINCIPAL")), 50) + "0");
        lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(std::string("GERENCIAL")), 50) + "16");
        for (int32_t i = 0; i <= 23; ++i) {
            std::string nombre, titulo, programa;
            Datos_Modulo(i, nombre, titulo, programa);
            if (vb::Trim(nombre).empty()) continue;
            lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(nombre), 50) + std::to_string(i + 1));
        }
    });
}

void Busca_SucursalEntidad(int32_t codigo, std::string_view area, int32_t& sucursal) {
    if (area == "SE") {
        sucursal = 0;
        return;
    }
    std::string tabla, clave;
    if (area == "AP") tabla = "CE_CERT", clave = "CODICERT";
    else if (area == "AH") tabla = "AH_CUEN", clave = "CODIAHOR";
    else if (area == "PR") tabla = "PR_PRES", clave = "CODIPRES";
    else if (area == "FO") tabla = "FO_INVE", clave = "CODIINVE";
    if (tabla.empty() || codigo == 0) return;
    Rutinas::Protege("Busca_SucursalEntidad", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODISUCU FROM " + tabla + " WHERE " + clave + " = " + std::to_string(codigo));
        if (!rs.Eof()) sucursal = Numero(rs, "CODISUCU");
    });
}

int32_t Sucursal_Secuencia(TConCon& configuracion, int32_t empresa, int32_t sucursal) {
    configuracion.Empresa_Busca(vb::Variant(empresa));
    return configuracion.EMPR_SECS == 1 ? sucursal : 0;
}

void Control_Especial(bool& bloqueado, std::string_view modulo, std::string_view configuracion) {
    (void)modulo;
    (void)configuracion;
    bloqueado = true;
}

}  // namespace LVelm
