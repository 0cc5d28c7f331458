// What the savings and the certificate classes share of their twin routines:
// identifier sequences, combo items, the search grid's binding, the holders
// lists and their staging, and the identifier-forming procedures.
#include "deposits/procedimiento_int.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace deposits {

const Gemela kAhorro{"AH_CUEN", "CODIAHOR", "IDENAHOR", "Qahcuen", "AH_RELA", "Qahrela", "TAHCUEN"};
const Gemela kAportacion{"CE_CERT", "CODICERT", "IDENCERT", "Qcecert", "CE_RELA", "Qcerela", "TCECERT"};

namespace {

std::string AI(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string AI(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }
std::string AI(const char* s, int32_t ancho) { return AI(std::string(s), ancho); }
std::string T(const ado::Recordset& rs, const char* columna, bool recorta = false) {
    return LVelm::Valor_Texto(rs(columna).Value(), recorta);
}

}  // namespace

int32_t Secuencia_Ultima(const std::string& sql) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    int32_t ultima = 0;
    if (!rs.Eof()) {
        const std::string ide = LVelm::Valor_Texto(rs.Fields().Item(0).Value());
        const int32_t largo = static_cast<int32_t>(vb::Len(ide));
        // The last seven characters are the sequence and the check digit.
        if (largo >= 7) ultima = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(vb::Mid(ide, largo - 6, 6))));
    }
    rs.Close();
    return ultima;
}

std::string Item_Cuenta(const vb::Variant& etiqueta, const vb::Variant& codigo, const vb::Variant* cliente) {
    std::string item = AI(etiqueta, 40) + AI(codigo, 10);
    if (cliente) item += AI(*cliente, 10);
    return item;
}

bool Selecciona_Cuenta(forms::ListControl& combo, int32_t codigo) {
    combo.ListIndex(-1);
    for (int32_t i = 0; i < combo.ListCount(); ++i) {
        if (static_cast<int32_t>(LVelm::Valor_Subcadena(combo.List(i), 41, 10)) == codigo) {
            combo.ListIndex(i);
            return true;
        }
    }
    return false;
}

void Llena_Combo(forms::ListControl& combo, ado::Recordset& rs, const char* clave, int32_t principal,
                 vb::Variant (*etiqueta)(const ado::Recordset&, int16_t), int16_t tipo) {
    if (rs.Eof()) return;
    auto codigo = [&] { return static_cast<int32_t>(LVelm::Valor_Numerico(rs(clave).Value())); };
    for (; !rs.Eof(); rs.MoveNext()) {
        if (static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())) == principal) {
            combo.AddItem(Item_Cuenta(etiqueta(rs, tipo), rs(clave).Value()));
            break;
        }
    }
    rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t c = codigo();
        bool esta = false;
        for (int32_t i = 0; i < combo.ListCount() && !esta; ++i)
            esta = static_cast<int32_t>(LVelm::Valor_Subcadena(combo.List(i), 41, 10)) == c;
        if (!esta) combo.AddItem(Item_Cuenta(etiqueta(rs, tipo), rs(clave).Value()));
    }
}

bool Enlaza_Consulta(forms::DataControl& control, const std::string& sql) {
    control.RecordSource = sql;
    Rutinas::Acceso_Tabla(control);
    ado::Recordset rs = control.Recordset();
    const bool hay = !rs.Eof();
    rs.ActiveConnection(ado::Connection());
    return hay;
}

void Consulta_Cuentas(forms::DataControl& Regis, const Vistas& v, const std::string& FILTRO, const std::string& ORDER,
                      const std::string& OtroFil, bool Consulta, bool Consulta_Tarjeta, const std::string& CAMPO) {
    auto fuente = [&](const std::string& vista, const char* condicion) {
        return "SELECT TOP 50" + CAMPO + " FROM " + vista + " " + FILTRO + condicion + " ORDER BY " + ORDER;
    };
    if (Consulta && Consulta_Tarjeta) {
        Enlaza_Consulta(Regis, fuente(v.tarjeta, v.condicion_tarjeta));
        return;
    }
    // An extra condition with OR cannot be trusted to the narrower views.
    if (OtroFil.find("OR") == std::string::npos && Enlaza_Consulta(Regis, fuente(Consulta ? v.consulta : v.normal, "")))
        return;
    Enlaza_Consulta(Regis, fuente(v.amplia, ""));
}

void Cliente_Existe(const Gemela& g, const char* procedimiento, int32_t empresa, int32_t cliente,
                    std::string& identificador, int16_t& asociado, int32_t& codigo, int32_t& sucursal) {
    using namespace ado;
    const std::vector<vb::Variant> s =
        Ejecuta(procedimiento, {{"CODIEMPR", adInteger, adParamInput, 10, vb::Variant(empresa)},
                                {"CODICLIE", adInteger, adParamInput, 10, vb::Variant(cliente)},
                                {g.clave, adInteger, adParamInputOutput, 10, vb::Variant(codigo)},
                                {g.identificador, adVarChar, adParamInputOutput, 0, vb::Variant(identificador), 14},
                                {"ASOCIADO", adTinyInt, adParamInputOutput, 3, vb::Variant(static_cast<int16_t>(0))},
                                {"CODISUCU", adInteger, adParamInputOutput, 10, vb::Variant(sucursal)}});
    auto lleno = [](const vb::Variant& v) { return !v.IsNull() && !v.IsEmpty(); };
    auto entero = [](const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); };
    if (lleno(s[2])) codigo = entero(s[2]);
    if (lleno(s[3])) identificador = LVelm::Valor_Texto(s[3]);
    if (lleno(s[4])) asociado = entero(s[4]) == 1 ? -1 : 0;
    if (lleno(s[5])) sucursal = entero(s[5]);
}

bool Carga_Titulares(const Gemela& g, int32_t empresa, int32_t codigo, const std::string& sql_dueno,
                     forms::ListControl& Lclie, forms::ListControl& Lrela, forms::ComboBox& Cpers) {
    Lclie.Clear();
    Lrela.Clear();
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql_dueno);
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    const std::string blancos(45, ' ');
    // The owner's line keeps the names as stored, without the second surname.
    Lclie.AddItem(AI(T(rs, "IDENCLIEG") + " " + T(rs, "NOMBCLIE") + " " + T(rs, "APELCLIE"), 39) + " " +
                  AI("P-Propietario", 15) + blancos + AI(rs("CODICLIE").Value(), 10) + AI("P", 10));
    rs.Close();
    Rutinas::Acceso_Datos(rs, std::string("SELECT * FROM ") + g.vista_rela + " WHERE CODIEMPR = " +
                                  std::to_string(empresa) + " AND " + g.clave + " = " + std::to_string(codigo) +
                                  " ORDER BY CODICLIE");
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string tipo = T(rs, "TIPOPERS");
        const std::string identidad = T(rs, "IDENCLIEG") + " " + T(rs, "NOMBCLIE", true) + " " +
                                      T(rs, "APELCLIE", true) + " " + T(rs, "APELCLI2", true);
        if (tipo == "C") {
            Lclie.AddItem(AI(identidad, 39) + " " + AI("C-CoPropietario", 15) + blancos +
                          AI(rs("CODICLIE").Value(), 10) + AI("C", 10));
            continue;
        }
        int32_t inicio = 1, largo = 1;
        Rutinas::Busca_ItemCombo(rs("TIPOPERS").Value(), Cpers, inicio, largo);
        const double porcentaje = LVelm::Valor_Numerico(rs("PORCBENE").Value());
        const std::string parte =
            porcentaje > 0 ? Rutinas::Alinea_Derecha(vb::Variant(porcentaje), 10) : std::string(10, ' ');
        Lrela.AddItem(AI(identidad, 39) + " " + AI(Cpers.Text(), 15) + parte + std::string(3, ' ') +
                      AI(rs("NUMETARJ").Value(), 16) + std::string(16, ' ') + AI(rs("CODICLIE").Value(), 10) +
                      AI(tipo, 10));
    }
    rs.Close();
    return true;
}

bool Registra_Relacionados(const Gemela& g, const char* rutina, int32_t empresa, int32_t lote,
                           forms::ListControl& Deta, int16_t Quien) {
    const std::string condicion = std::string(" WHERE TIPOREGI = 'RE' AND CODIUNIC = ") + std::to_string(lote);
    auto borra = [&] { TDatCon::ConDat().Execute(std::string("DELETE FROM ") + g.trabajo + condicion); };
    // A failure never leaves the batch half staged: its rows go, the error is
    // reported and the staging is not resumed.
    return Rutinas::Protege(
        rutina,
        [&] {
            if (Quien == 1) borra();
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, std::string("SELECT * FROM ") + g.trabajo + condicion);
            for (int32_t i = Quien; i < Deta.ListCount(); ++i) {
                const std::string linea = Deta.List(i);
                rs.AddNew();
                rs("CODIUNIC").Value(vb::Variant(lote));
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("TIPOREGI").Value(vb::Variant(std::string("RE")));
                rs("CODICLIE").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10))));
                rs("TIPOPERS").Value(vb::Variant(vb::Trim(vb::Mid(linea, 111, 1))));
                const double porcentaje = LVelm::Valor_Subcadena(linea, 56, 10);
                if (porcentaje > 0) rs("PORCBENE").Value(vb::Variant(porcentaje));
                rs("DESCPIGN").Value(vb::Variant(vb::Trim(vb::Mid(linea, 69, 16))));
                rs.Update();
            }
            rs.Close();
        },
        [&] { borra(); },
        [&](int32_t numero) {
            Rutinas::Maneja_Error(numero);
            return true;
        });
}

bool Forma_Identificador(const char* rutina, const char* procedimiento, const std::vector<Parametro>& parametros,
                         std::string& identificador) {
    return Rutinas::Protege(rutina, [&] {
        const std::vector<vb::Variant> salida = Ejecuta(procedimiento, parametros);
        if (!salida.empty() && !salida[0].IsNull() && !salida[0].IsEmpty())
            identificador = LVelm::Valor_Texto(salida[0]);
    });
}

}  // namespace deposits
