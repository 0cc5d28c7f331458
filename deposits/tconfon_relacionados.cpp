// Investment certificates: what hangs off a certificate (co-holders, loans,
// withholdings, interest destinations, origins of funds) read into lists with
// the keys at fixed positions registration reads back; the holder checks of
// deposit accounts; beneficiaries; dossier grids and notes.
#include "deposits/tconfon.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

using catalogs::Entero;
using catalogs::Numero;
using catalogs::Texto;

std::string N(long long v) { return std::to_string(v); }
std::string Pad(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }
std::string Pad(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string Der(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Derecha(vb::Variant(s), ancho); }

// The first two characters of the type picked in the combo, and its text.
std::string Tipo_En_Combo(const vb::Variant& tipo, forms::ListControl& tipos) {
    int32_t inicio = 1, largo = 2;
    Rutinas::Busca_ItemCombo(tipo, tipos, inicio, largo);
    if (const auto* combo = dynamic_cast<const forms::ComboBox*>(&tipos)) return combo->Text();
    return tipos.ListIndex() < 0 ? std::string() : tipos.List(tipos.ListIndex());
}

// Holder (P) or co-holder (C) item: 80 display characters, the customer at
// 81 and the role letter at 91.
std::string Item_Persona(const ado::Recordset& rs, const char* ident, const char* apellido, const char* rol,
                         const char* letra) {
    const std::string nombre = Texto(rs, ident, true) + " " + Texto(rs, "NOMBCLIE", true) + " " +
                               Texto(rs, apellido, true) + " " + Texto(rs, "APELCLI2", true);
    return Pad(Pad(nombre, 39) + " " + Pad(std::string(rol), 20) + Der("", 10), 80) + Pad(rs("CODICLIE").Value(), 10) +
           Pad(std::string(letra), 10);
}

std::string Item_Inversion(const ado::Recordset& rs) {
    return Pad(Texto(rs, "NUMECONT") + "  " + Texto(rs, "NOMBCLIE") + " " + Texto(rs, "APELCLIE"), 40) +
           Pad(rs("CODIINVE").Value(), 10);
}

}  // namespace

bool TConFon::Inversion_AsociaCarga(int32_t, int32_t CODIINVE, forms::ListControl& lista) {
    catalogs::Llena("Inversion_AsociaCarga", lista, "SELECT * FROM Qfoasoc WHERE CODIINVE=" + N(CODIINVE),
                    [&](const ado::Recordset& rs) {
                        return Pad(Pad(Texto(rs, "IDENCLIE"), 11) + Texto(rs, "NOMBCLIE") + " " + Texto(rs, "APELCLIE") +
                                       " " + Texto(rs, "APELCLI2"),
                                   40) +
                               vb::Trim(Texto(rs, "CODICLIE"));
                    });
    return true;
}

bool TConFon::Inversion_AsociaCarga2(int32_t empresa, int32_t CODIINVE, forms::ListControl& lista) {
    return Rutinas::Protege("Inversion_AsociaCarga2", [&] {
        lista.Clear();
        ado::Recordset rs = catalogs::Abre(
            "SELECT GE_CLIE.*, dbo.GuionPonerClienteId(GE_CLIE.IDENCLIE) AS IDENCLIEG FROM GE_CLIE INNER JOIN "
            "FO_INVE ON FO_INVE.CODICLIE = GE_CLIE.CODICLIE WHERE FO_INVE.CODIEMPR = " +
            N(empresa) + " AND FO_INVE.CODIINVE = " + N(CODIINVE));
        if (!rs.Eof()) lista.AddItem(Item_Persona(rs, "IDENCLIEG", "APELCLI1", "P-Inversionista", "P"));
        rs.Close();
        rs = catalogs::Abre("SELECT * FROM Qfoasoc WHERE CODIINVE=" + N(CODIINVE));
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Item_Persona(rs, "IDENCLIEG", "APELCLIE", "C-CoInversionista", "C"));
        rs.Close();
    });
}

bool TConFon::Inversion_Carga(int32_t empresa, const std::string& filtro, forms::ListControl& combo) {
    bool hecho = false;
    Rutinas::Protege("Inversion_Carga", [&] {
        combo.Clear();
        ado::Recordset rs = catalogs::Abre(
            "SELECT DISTINCT CODIINVE, IDENINVE, NUMECONT, NOMBCLIE, APELCLIE FROM Qfoinve WHERE CODIEMPR=" +
            N(empresa) + " AND ESTAINVE='A' " + filtro + " ORDER BY NUMECONT");
        for (; !rs.Eof(); rs.MoveNext()) combo.AddItem(Item_Inversion(rs));
        rs.Close();
        hecho = true;
    });
    return hecho;
}

bool TConFon::Inversion_Add(int32_t, int32_t CODIINVE, forms::ListControl& combo) {
    return Rutinas::Protege("Inversion_Add", [&] {
        combo.ListIndex(-1);
        for (int32_t i = 0; i < combo.ListCount(); ++i)
            if (LVelm::Valor_Subcadena(combo.List(i), 41, 10) == CODIINVE) {
                combo.ListIndex(i);
                return;
            }
        ado::Recordset rs =
            catalogs::Abre("SELECT * FROM Qfoinve WHERE CODIINVE=" + N(CODIINVE) + " AND ESTAINVE = 'A' ");
        if (!rs.Eof()) {
            combo.AddItem(Item_Inversion(rs));
            combo.ListIndex(combo.ListCount() - 1);
        }
        rs.Close();
    });
}

bool TConFon::Inversion_Prestamocarga(int32_t CODIINVE, forms::ListControl& lista) {
    // The loan view has no dashed identifier of its own: the identifier stands for it.
    return Rutinas::Protege("Inversion_Prestamocarga", [&] {
        lista.Clear();
        ado::Recordset rs = catalogs::Abre(
            "SELECT QPRPRES.*, QPRPRES.IDENPRES AS IDENPRES2 FROM QPRPRES INNER JOIN FO_INPR ON QPRPRES.CODIPRES = "
            "FO_INPR.CODIPRES WHERE FO_INPR.CODIINVE =" +
            N(CODIINVE));
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Pad(Pad(Texto(rs, "IDENPRES2", true), 20) +
                                  Pad(Texto(rs, "NOMBCLIE", true) + " " + Texto(rs, "APELCLIE", true), 60),
                              100) +
                          Pad(rs("CODIPRES").Value(), 10));
        rs.Close();
    });
}

bool TConFon::Inversion_RetencionCarga(int32_t CODIINVE, forms::ListControl& lista) {
    return Rutinas::Protege("Inversion_RetencionCarga", [&] {
        lista.Clear();
        ado::Recordset rs = catalogs::Abre(
            "SELECT FO_RETE.* FROM FO_INRE INNER JOIN FO_RETE ON FO_INRE.CODIRETE = FO_RETE.CODIRETE WHERE "
            "FO_INRE.CODIINVE = " +
            N(CODIINVE));
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Pad(Pad(Texto(rs, "IDENRETE"), 10) + " " + Texto(rs, "DESCRETE"), 100) +
                          Pad(rs("CODIRETE").Value(), 10));
        rs.Close();
    });
}

double TConFon::Inversion_PorcRetencion(int32_t CODIINVE) {
    double porcentaje = 0;
    Rutinas::Protege("Inversion_PorcRetencion", [&] {
        ado::Recordset rs = catalogs::Abre(
            "SELECT SUM(FO_RETE.PORCRETE) AS PORCRETE FROM FO_INRE INNER JOIN FO_RETE ON FO_INRE.CODIRETE = "
            "FO_RETE.CODIRETE WHERE FO_INRE.CODIINVE = " +
            N(CODIINVE));
        if (!rs.Eof()) porcentaje = Numero(rs, "PORCRETE");
        rs.Close();
    });
    return porcentaje;
}

bool TConFon::Inversion_DestinoInteresCarga(int32_t, int32_t CODIINVE, forms::ListControl& lista,
                                            forms::ListControl& tipos) {
    return Rutinas::Protege("Inversion_DestinoInteresCarga", [&] {
        lista.Clear();
        vb::Variant moneda(int32_t{0});
        ado::Recordset rs = catalogs::Abre("SELECT * FROM FO_DEST WHERE CODIINVE=" + N(CODIINVE));
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string tipo = vb::UCase(vb::Trim(Texto(rs, "TIPOASOC")));
            const std::string texto = Tipo_En_Combo(rs("TIPOASOC").Value(), tipos);
            std::string cuenta;
            int32_t destino = 0;
            if (tipo == "AP") {
                TConIng ing;
                destino = Entero(rs, "CODIASOC");
                ing.Aportacion_Busca(Sesion::Codigo_Empresa, destino);
                cuenta = Rutinas::Formato_Cuenta(ing.CER_IDEN);
                moneda = ing.CER_TIMO;
            } else if (tipo == "AH" || tipo == "DE") {
                TConAho aho;
                destino = Entero(rs, "CODIASOC");
                aho.Ahorro_Busca(Sesion::Codigo_Empresa, destino);
                cuenta = Rutinas::Formato_Cuenta(aho.AHO_IDEN);
                moneda = aho.AHO_TIMO;
            } else if (tipo == "CH") {
                destino = 0;
            } else if (tipo == "EX") {
                cuenta = Texto(rs, "CUENENTI");
                destino = Entero(rs, "CODIENTI");
            } else {
                continue;
            }
            lista.AddItem(Pad(Pad(texto, 16) + Pad(cuenta, 17) +
                                  Der(vb::Format(Numero(rs, "MONTDEST"), "0.00"), 10) +
                                  Der(vb::Format(Numero(rs, "PORCDEST"), "0.00"), 9),
                              60) +
                          Pad(vb::Variant(destino), 10) + Pad(moneda, 10));
        }
        rs.Close();
    });
}

bool TConFon::Inversion_OrigenCarga(int32_t, int32_t CODIINVE, forms::ListControl& lista, forms::ListControl& tipos) {
    return Rutinas::Protege("Inversion_OrigenCarga", [&] {
        lista.Clear();
        ado::Recordset rs = catalogs::Abre("SELECT * FROM FO_ORIG WHERE CODIINVE = " + N(CODIINVE));
        for (; !rs.Eof(); rs.MoveNext()) {
            vb::Variant moneda(int32_t{0});
            const std::string tipo = vb::UCase(vb::Trim(Texto(rs, "TIPOORIG")));
            const std::string texto = Tipo_En_Combo(rs("TIPOORIG").Value(), tipos);
            const int32_t codigo = Entero(rs, "CODICUEN");
            std::string origen;
            if (tipo == "AP") {
                TConIng ing;
                ing.Aportacion_Busca(Sesion::Codigo_Empresa, codigo);
                origen = Rutinas::Formato_Cuenta(ing.CER_IDEN);
            } else if (tipo == "AH" || tipo == "DE") {
                TConAho aho;
                aho.Ahorro_Busca(Sesion::Codigo_Empresa, codigo);
                origen = Rutinas::Formato_Cuenta(aho.AHO_IDEN);
            } else if (tipo == "CH") {
            } else if (tipo == "CA") {
                ado::Recordset r = catalogs::Abre("SELECT NUMECONT FROM Qfotran WHERE CODITRAN=" + N(codigo));
                if (!r.Eof()) origen = Texto(r, "NUMECONT");
                r.Close();
            } else if (tipo == "TR") {
                ado::Recordset r = catalogs::Abre("SELECT TOP 1 * FROM Qchbanc WHERE CODIBANC = " + N(codigo));
                if (!r.Eof()) {
                    origen = Pad(Texto(r, "CTABANC"), 25) + " " + Pad(Texto(r, "NOMBBANC"), 25);
                    moneda = r("CODITIMO").Value();
                }
                r.Close();
            } else if (tipo == "CO") {
                ado::Recordset r = catalogs::Abre("SELECT TOP 1 * FROM GE_CONC WHERE CODICONC = " + N(codigo));
                if (!r.Eof()) origen = Pad(Pad(Texto(r, "IDENCONC"), 5) + " " + Texto(r, "DESCCONC"), 40);
                r.Close();
            } else if (tipo == "FO") {
                ado::Recordset r = catalogs::Abre("SELECT TOP 1 * FROM FO_INVE WHERE CODIINVE = " + N(codigo));
                if (!r.Eof()) {
                    origen = Texto(r, "NUMECONT");
                    moneda = vb::Variant(static_cast<int32_t>(Numero(r, "CODITIMO")));
                }
                r.Close();
            } else {
                continue;
            }
            lista.AddItem(Pad(Pad(texto, 16) + Pad(origen, 17) + Der(vb::Format(Numero(rs, "MONTORIG"), "#####0.00"), 12),
                              60) +
                          Pad(rs("CODICUEN").Value(), 10) + std::string(20, ' ') + Pad(moneda, 10));
        }
        rs.Close();
    });
}

namespace {

// The holder's or a co-holder's account: `tabla` AH_CUEN or CE_CERT, `clave` its key.
bool Cuenta_De_Titular(const char* rutina, int32_t CODIINVE, const std::string& tabla, const std::string& clave,
                       int32_t cuenta) {
    bool hay = false;
    Rutinas::Protege(rutina, [&] {
        hay = Rutinas::Select_Existe("SELECT FO_INVE.CODIINVE FROM FO_INVE INNER JOIN " + tabla + " ON FO_INVE.CODICLIE = " +
                                     tabla + ".CODICLIE WHERE FO_INVE.CODIINVE = " + N(CODIINVE) + " AND " + tabla +
                                     "." + clave + " = " + N(cuenta)) ||
              Rutinas::Select_Existe("SELECT TOP 1 FO_ASOC.CODIINVE FROM FO_ASOC INNER JOIN " + tabla +
                                     " ON FO_ASOC.CODICLIE = " + tabla + ".CODICLIE WHERE " + tabla + "." + clave +
                                     " = " + N(cuenta) + " AND FO_ASOC.CODIINVE = " + N(CODIINVE));
    });
    return hay;
}

}  // namespace

bool TConFon::Inversion_CuentaCliente(int32_t, int32_t CODIINVE, int32_t CODIAHOR) {
    return Cuenta_De_Titular("Inversion_CuentaCliente", CODIINVE, "AH_CUEN", "CODIAHOR", CODIAHOR);
}

bool TConFon::Inversion_CuentaClienteAp(int32_t, int32_t CODIINVE, int32_t CODICERT) {
    return Cuenta_De_Titular("Inversion_CuentaClienteAp", CODIINVE, "CE_CERT", "CODICERT", CODICERT);
}

std::string TConFon::Inversion_ClientesRela(int32_t, int32_t CODIINVE) {
    std::string condicion;
    const bool ok = Rutinas::Protege("Inversion_ClientesRela", [&] {
        condicion.clear();
        ado::Recordset rs = catalogs::Abre("SELECT CODICLIE FROM FO_INVE WHERE CODIINVE = " + N(CODIINVE));
        if (!rs.Eof()) condicion = "CODICLIE = " + N(Entero(rs, "CODICLIE"));
        rs.Close();
        rs = catalogs::Abre("SELECT CODICLIE FROM FO_ASOC WHERE CODIINVE = " + N(CODIINVE));
        for (; !rs.Eof(); rs.MoveNext()) condicion += " OR CODICLIE = " + N(Entero(rs, "CODICLIE"));
        rs.Close();
    });
    if (!ok || condicion.empty()) return {};
    return "(" + condicion + ")";
}

// ---- Beneficiaries.

void TConFon::Beneficiario_Carga(int32_t empresa, forms::ListControl& lista, const std::string& filtro) {
    const std::string condicion = vb::Trim(filtro).empty() ? std::string() : " AND " + filtro;
    catalogs::Llena("Beneficiario_Carga", lista,
                    "SELECT * FROM FO_BENE WHERE CODIEMPR = " + N(empresa) + condicion + " ORDER BY IDENBENE ",
                    [](const ado::Recordset& rs) {
                        return Pad(Texto(rs, "DESCBENE", true), 40) + Pad(rs("CODIBENE").Value(), 10);
                    });
}

bool TConFon::Beneficiario_Existe(int32_t empresa, const std::string& identificador) {
    return catalogs::Existe("Beneficiario_Existe", "SELECT * FROM FO_BENE WHERE CODIEMPR=" + N(empresa) +
                                                       " AND  IDENBENE='" + Rutinas::Duplica_Comillas(identificador) +
                                                       "' ");
}

bool TConFon::Beneficiario_Busca(int32_t& codigo, const std::string& identificador, std::string& nombre) {
    nombre.clear();
    codigo = 0;
    if (identificador.empty()) return false;
    bool hay = false;
    Rutinas::Protege("Beneficiario_Busca", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM [FO_BENE] WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                           " AND IDENBENE='" + Rutinas::Duplica_Comillas(identificador) + "'");
        if (!rs.Eof()) {
            codigo = Entero(rs, "CODIBENE");
            nombre = Texto(rs, "DESCBENE", true);
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConFon::Beneficiario_BuscaCod(int32_t& codigo, std::string& identificador, std::string& nombre,
                                    int32_t& entidad, std::string& cuenta, int16_t& forma_pago, int32_t& banco,
                                    int16_t& transferencia, int32_t& concepto, int32_t& moneda) {
    identificador.clear();
    nombre.clear();
    entidad = 0;
    cuenta.clear();
    forma_pago = 0;
    banco = 0;
    transferencia = 0;
    moneda = 0;
    if (codigo == 0) return false;
    bool hay = false;
    Rutinas::Protege("Beneficiario_BuscaCod", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM FO_BENE WHERE CODIEMPR=" + N(Sesion::Codigo_Empresa) +
                                           " AND CODIBENE= " + N(codigo));
        if (!rs.Eof()) {
            codigo = Entero(rs, "CODIBENE");
            identificador = Texto(rs, "IDENBENE", true);
            nombre = Texto(rs, "DESCBENE", true);
            entidad = Entero(rs, "CODIENTI");
            cuenta = Texto(rs, "NUMECUEN");
            forma_pago = static_cast<int16_t>(Entero(rs, "FORMPAGO"));
            banco = Entero(rs, "CODIBANC");
            transferencia = static_cast<int16_t>(Entero(rs, "SOLITRAN"));
            concepto = Entero(rs, "CODICONC");
            moneda = Entero(rs, "CODITIMO");
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConFon::Beneficiario_Registra(int32_t empresa, int32_t& codigo, const std::string& identificador,
                                    const std::string& nombre, const std::string& filtro_inversiones,
                                    int32_t direccion, int32_t correo, int32_t entidad, const std::string& cuenta,
                                    int16_t forma_pago, int32_t banco, int16_t transferencia, int32_t concepto,
                                    int32_t moneda) {
    const bool guardado = catalogs::Guarda(
        "Beneficiario_Registra", "SELECT * FROM FO_BENE WHERE CODIBENE = " + N(codigo),
        [&](ado::Recordset& rs, bool) {
            rs("IDENBENE").Value(vb::Variant(identificador));
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("DESCBENE").Value(vb::Variant(nombre));
            rs("CODIDIRE").Value(vb::Variant(direccion));
            rs("CODIEMAI").Value(vb::Variant(correo));
            rs("CODIENTI").Value(vb::Variant(entidad));
            rs("NUMECUEN").Value(vb::Variant(cuenta));
            rs("FORMPAGO").Value(vb::Variant(forma_pago));
            rs("CODIBANC").Value(vb::Variant(banco));
            rs("SOLITRAN").Value(vb::Variant(transferencia));
            rs("CODICONC").Value(vb::Variant(concepto));
            rs("CODITIMO").Value(vb::Variant(moneda));
        },
        &codigo, "CODIBENE");
    if (!guardado) return false;
    return Rutinas::Protege("Beneficiario_Registra", [&] {
        ado::Connection& c = TDatCon::ConDat();
        c.Execute(" UPDATE FO_INVE SET CODIBENE = NULL WHERE  ESTAINVE = 'A' AND CODIBENE = " + N(codigo));
        if (!filtro_inversiones.empty())
            c.Execute(" UPDATE FO_INVE SET CODIBENE = " + N(codigo) + " WHERE " + filtro_inversiones);
    });
}

bool TConFon::Beneficiario_Borra(int32_t empresa, int32_t codigo) {
    bool hecho = false;
    Rutinas::Protege("Beneficiario_Borra", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM FO_BENE WHERE CODIEMPR=" + N(empresa) + " AND CODIBENE=" +
                                           N(codigo));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        rs.Delete();
        rs.Close();
        TDatCon::ConDat().Execute(" UPDATE FO_INVE SET CODIBENE = NULL WHERE CODIBENE = " + N(codigo));
        hecho = true;
    });
    return hecho;
}

bool TConFon::Beneficiario_Consulta(forms::DataControl& control, const std::string& donde, std::string orden) {
    if (orden.empty()) orden = "IDENBENE";
    return catalogs::Consulta("Beneficiario_Consulta", control,
                              "SELECT * FROM [FO_BENE] " + donde + " ORDER BY " + orden);
}

bool TConFon::Beneficiario_Cargadeta(int32_t codigo, forms::ListControl& lista) {
    bool alguno = false;
    Rutinas::Protege("Beneficiario_Cargadeta", [&] {
        lista.Clear();
        ado::Recordset rs = catalogs::Abre("SELECT * FROM [Qfobene] WHERE CODIEMPR=" + N(Sesion::Codigo_Empresa) +
                                           " AND ESTAINVE='A' AND CODIBENE=" + N(codigo));
        for (; !rs.Eof(); rs.MoveNext()) {
            lista.AddItem(Pad(Pad(Texto(rs, "NUMECONT", true), 15) +
                                  Pad(Texto(rs, "NOMBCLIE", true) + " " + Texto(rs, "APELCLI1", true) + " " +
                                          Texto(rs, "APELCLI2", true),
                                      60),
                              100) +
                          Pad(rs("CODIINVE").Value(), 10) + Pad(rs("CODICLIE").Value(), 10));
            alguno = true;
        }
        rs.Close();
    });
    return alguno;
}

// ---- Dossier grids and notes.

bool TConFon::InversionExpediente_Consulta(forms::DataControl& control, const std::string& donde,
                                           const std::string& orden) {
    return catalogs::Consulta("InversionExpediente_Consulta", control,
                              "SELECT * FROM Qfoexpr " + donde + " ORDER BY " + orden);
}

bool TConFon::InversionExpediente_HistoricoConsulta(forms::DataControl& control, const std::string& donde,
                                                    std::string orden) {
    if (orden.empty()) orden = "CODIEXPE ASC";
    return catalogs::Consulta("InversionExpediente_HistoricoConsulta", control,
                              "SELECT * FROM Qfohiex " + donde + " ORDER BY " + orden);
}

bool TConFon::InversionNota_Registra(int32_t& codigo, int32_t CODIINVE, const std::string& fecha,
                                     const std::string& hora, int32_t usuario, const std::string& texto) {
    // The note's moment: the date and the time "HH:MM[:SS]" as one value; a
    // date that does not read as one leaves it Null.
    vb::Variant momento(vb::Null);
    if (vb::IsDate(vb::Variant(fecha))) {
        const vb::Date dia = vb::CDate(vb::Variant(fecha));
        const auto partes = vb::Split(hora, ":");
        auto Parte = [&](size_t i) { return i < partes.size() ? static_cast<int>(vb::Val(partes[i])) : 0; };
        momento = vb::Variant(vb::Date(dia.serial + vb::TimeSerial(Parte(0), Parte(1), Parte(2)).serial));
    }
    return catalogs::Guarda(
        "InversionNota_Registra", "SELECT * FROM FO_FONO WHERE CODIFONO = " + N(codigo),
        [&](ado::Recordset& rs, bool) {
            rs("CODIINVE").Value(vb::Variant(CODIINVE));
            rs("FECHFONO").Value(momento);
            rs("CODIUSUA").Value(vb::Variant(usuario));
            rs("DESCNOTA").Value(vb::Variant(texto));
        },
        &codigo, "CODIFONO");
}

bool TConFon::InversionNota_Borrar(int32_t codigo) {
    return catalogs::Borra("InversionNota_Borrar", "SELECT * FROM FO_FONO WHERE CODIFONO = " + N(codigo));
}
