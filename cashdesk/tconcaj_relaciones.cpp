// What hangs from a box: the cashiers allowed on it, its bank accounts, its
// currencies, its per-operation controls and its loan receipt reports.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/constants.h"
#include "forms/lists.h"
#include "vb/files.h"
#include "vb/strings.h"

namespace {

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;

std::string Pad(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }
std::string PadV(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
double Num(const ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
// A number of a fixed-column line as its text; Null is "0".
std::string NumTexto(const ado::Recordset& rs, const char* c) {
    const vb::Variant v = rs(c).Value();
    return v.IsNull() ? std::string("0") : Rutinas::Como_Texto(v);
}

// Deletes the box's rows and inserts one per item, in list order, as one
// transaction: a failure midway keeps the box's former rows.
bool Reemplaza(const char* procedimiento, const std::string& borra, forms::ListControl& lista, const std::string& tabla,
               void (*escribe)(ado::Recordset&, const std::string& item, int32_t caja, int32_t empresa), int32_t caja,
               int32_t empresa) {
    return Rutinas::Protege(procedimiento, [&] {
        Rutinas::Transaccion t(TDatCon::ConDat());
        TDatCon::ConDat().Execute(borra);
        ado::Recordset rs = Abre("SELECT * FROM " + tabla + " WHERE 1 = 0");
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            rs.AddNew();
            escribe(rs, lista.List(i), caja, empresa);
            rs.Update();
        }
        catalogs::Cierra(rs);
        t.Commit();
    });
}

}  // namespace

bool TConCaj::Caja_Registra_Relacion(int32_t caja, forms::ListControl& Lcaje) {
    return Reemplaza(
        "Caja_Registra_Relacion", "DELETE FROM CA_CARE WHERE CODICAJA=" + N(caja), Lcaje, "CA_CARE",
        [](ado::Recordset& rs, const std::string& item, int32_t c, int32_t) {
            rs("CODICAJA").Value(vb::Variant(c));
            rs("CODICAJE").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(item, 41, 10))));
        },
        caja, 0);
}

bool TConCaj::Caja_Carga_Relacion(int32_t caja, forms::ListControl& lista) {
    catalogs::Llena("Caja_Carga_Relacion", lista, "SELECT * FROM Qcacare WHERE CODICAJA=" + N(caja),
                    [](const ado::Recordset& rs) {
                        return Rutinas::Alinea_Derecha(vb::Variant(catalogs::Texto(rs, "IDENCAJE")), 10) + "  " +
                               Pad(catalogs::Texto(rs, "NOMBUSUA"), 28) +
                               Pad(vb::Trim(std::to_string(catalogs::Entero(rs, "CODICAJE"))), 10);
                    });
    return true;
}

bool TConCaj::Caja_Existe_Relacion(int32_t caja, int32_t cajero) {
    return catalogs::Existe("Caja_Existe_Relacion",
                            "SELECT * FROM CA_CARE WHERE CODICAJA<>" + N(caja) + " AND CODICAJE=" + N(cajero));
}

bool TConCaj::Caja_RelaRegis(int32_t caja, forms::ListControl& Lbanc) {
    return Reemplaza(
        "Caja_RelaRegis", "DELETE CA_CABA WHERE CODICAJA=" + N(caja), Lbanc, "CA_CABA",
        [](ado::Recordset& rs, const std::string& item, int32_t c, int32_t) {
            rs("CODICAJA").Value(vb::Variant(c));
            rs("CODIBANC").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(item, 71, 10))));
        },
        caja, 0);
}

namespace {
std::string Item_Banco(const ado::Recordset& rs, int32_t ancho_nombre) {
    std::string nombre = catalogs::Texto(rs, "NOMBBANC");
    if (ancho_nombre > 0) nombre = Pad(nombre, ancho_nombre);
    return Pad(Pad(catalogs::Texto(rs, "CTABANC"), 25) + " " + nombre, 70) +
           vb::Trim(std::to_string(catalogs::Entero(rs, "CODIBANC")));
}
}  // namespace

bool TConCaj::Caja_RelaCarga(int32_t caja, forms::ListControl& lista) {
    catalogs::Llena("Caja_RelaCarga", lista,
                    "SELECT CA_CABA.CODIBANC, CH_BANC.CTABANC, CH_BANC.NOMBBANC FROM CA_CABA INNER JOIN CH_BANC ON "
                    "CA_CABA.CODIBANC = CH_BANC.CODIBANC WHERE CA_CABA.CODICAJA=" + N(caja),
                    [](const ado::Recordset& rs) { return Item_Banco(rs, 25); });
    return true;
}

bool TConCaj::Caja_RelabancoCarga(int32_t empresa, int32_t caja, forms::ListControl& combo, const std::string& filtro) {
    const std::string condicion = empresa == 0 ? " WHERE CODIEMPR <> 0 " : " WHERE CODIEMPR = " + N(empresa);
    return Rutinas::Protege("Caja_RelabancoCarga", [&] {
        combo.Clear();
        ado::Recordset rs = Abre("SELECT * FROM Qcacaba " + condicion + " AND CODICAJA = " + N(caja) + " " + filtro +
                                 " ORDER BY CTABANC");
        if (!Hay_Fila(rs)) {
            catalogs::Cierra(rs);
            rs = Abre("SELECT * FROM Qchusba " + condicion + " AND CODIUSUA = " + N(Sesion::Codigo_Usuario) + " " +
                      filtro + " ORDER BY CTABANC");
        }
        for (; !rs.Eof(); rs.MoveNext()) combo.AddItem(Item_Banco(rs, 0));
        catalogs::Cierra(rs);
    });
}

bool TConCaj::Caja_MonedaPermitida(int32_t caja, int32_t moneda) {
    if (moneda == 0) return true;
    return catalogs::Existe("Caja_MonedaPermitida", "SELECT TOP 1 CODITIMO FROM CA_CAMO WHERE CODICAJA = " + N(caja) +
                                                        " AND ISNULL(CODITIMO,0) = " + N(moneda));
}

bool TConCaj::Caja_MonedaBusca(int32_t caja, int32_t moneda, MonedaCaja& m) {
    m = MonedaCaja{};
    bool hallada = false;
    Rutinas::Protege("Caja_MonedaBusca", [&] {
        ado::Recordset rs =
            Abre("SELECT * FROM Qcacamo WHERE CODICAJA = " + N(caja) + " AND CODITIMO = " + N(moneda));
        if (Hay_Fila(rs)) {
            m.CUENCAJA = Num(rs, "CUENCAJA");
            m.CUENTRAI = Num(rs, "CUENTRAI");
            m.CUENTRAE = Num(rs, "CUENTRAE");
            m.CUENINTE = Num(rs, "CUENINTE");
            m.CUENGANA = Num(rs, "CUENGANA");
            m.CUENPERD = Num(rs, "CUENPERD");
            m.FONDCAJA = Num(rs, "FONDCAJA");
            m.CODIBANC = Num(rs, "CODIBANC");
            m.TIPOCUEN = LVelm::Valor_Texto(rs("TIPOCUEN").Value());
            m.CODIAHOR = Num(rs, "CODIAHOR");
            m.MOMISABA = Num(rs, "MOMISABA");
            m.MONEDEFE = Num(rs, "MONEDEFE");
            hallada = true;
        }
        catalogs::Cierra(rs);
    });
    return hallada;
}

namespace {
// "0" and ", code" for each currency code of the statement.
std::string Lista_Monedas(const std::string& sql) {
    std::string lista = "0";
    ado::Recordset rs = Abre(sql);
    for (; !rs.Eof(); rs.MoveNext()) lista += ", " + N(catalogs::Entero(rs, "CODITIMO"));
    catalogs::Cierra(rs);
    return lista;
}
}  // namespace

std::string TConCaj::Caja_MonedaRelacionadas(int32_t caja) {
    std::string lista;
    if (!Rutinas::Protege("Caja_MonedaRelacionadas", [&] {
            lista = "(" + Lista_Monedas("SELECT CODITIMO FROM Qcacamo WHERE CODICAJA = " + N(caja) +
                                        " ORDER BY CODICAMO ") + ")";
        }))
        return {};
    return lista;
}

std::string TConCaj::FiltroMonedas_Caja(int32_t caja) {
    std::string filtro;
    Rutinas::Protege("FiltroMonedas_Caja", [&] {
        filtro = "AND ISNULL(CODITIMO,0) IN (" + Lista_Monedas("SELECT CODITIMO FROM CA_CAMO WHERE CODICAJA = " +
                                                               N(caja)) + ")";
    });
    return filtro;
}

bool TConCaj::Caja_MonedaCargaCombo(int32_t caja, forms::ComboBox& combo) {
    return Rutinas::Protege("Caja_MonedaCargaCombo", [&] {
        combo.Clear();
        combo.Locked(false);
        combo.BackColor(16777215);  // white
        combo.AddItem(Pad("(Local)", 40) + Pad("0", 10));
        combo.ListIndex(0);
        ado::Recordset rs = Abre("SELECT * FROM Qcacamo WHERE CODICAJA = " + N(caja) + " ORDER BY CODICAMO ");
        for (; !rs.Eof(); rs.MoveNext()) {
            combo.AddItem(Pad(catalogs::Texto(rs, "IDENMONE") + " " + catalogs::Texto(rs, "DESCMONE"), 40) +
                          PadV(rs("CODITIMO").Value(), 10) + PadV(vb::Variant(Num(rs, "PRESMONE")), 10) +
                          PadV(vb::Variant(Num(rs, "TIPOCALC")), 10) + Pad(catalogs::Texto(rs, "IDENMONE"), 10));
            if (Num(rs, "MONEDEFE") == 1) combo.ListIndex(combo.NewIndex());
        }
        catalogs::Cierra(rs);
        if (combo.ListCount() == 1) {
            combo.Locked(true);
            combo.BackColor(14737632);
        }
    });
}

bool TConCaj::Caja_MonedaCarga(int32_t caja, forms::ListControl& lista) {
    lista.Clear();
    catalogs::Llena("Caja_MonedaCarga", lista, "SELECT * FROM Qcacamo WHERE CODICAJA = " + N(caja) + " ORDER BY CODICAMO",
                    [](const ado::Recordset& rs) {
                        std::string nombre =
                            vb::Trim(catalogs::Texto(rs, "IDENMONE") + " " + catalogs::Texto(rs, "DESCMONE"));
                        if (nombre.empty()) nombre = "(Local)";
                        auto n = [&](const char* c, int32_t ancho) { return Pad(NumTexto(rs, c), ancho); };
                        auto t = [&](const char* c, int32_t ancho) { return Pad(catalogs::Texto(rs, c), ancho); };
                        return Pad(nombre, 40) + n("CODITIMO", 10) + n("CUENCAJA", 10) + t("IDCUCAJA", 45) +
                               n("CUENTRAI", 10) + t("IDCUTRAI", 45) + n("CUENTRAE", 10) + t("IDCUTRAE", 45) +
                               n("CUENINTE", 10) + t("IDCUINTE", 45) + n("CUENGANA", 10) + t("IDCUGANA", 45) +
                               n("CUENPERD", 10) + t("IDCUPERD", 45) + n("FONDCAJA", 20) + n("CODIBANC", 10) +
                               t("TIPOCUEN", 10) + n("CODIAHOR", 10) + n("MOMISABA", 20) + n("MONEDEFE", 10) +
                               n("BALAMAXI", 10);
                    });
    return true;
}

bool TConCaj::Caja_MonedaRegistra(int32_t caja, forms::ListControl& lista) {
    std::string guardadas = "0";
    for (int32_t i = 0; i < lista.ListCount(); ++i) {
        const std::string linea = lista.List(i);
        const int32_t moneda = static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 41, 10));
        if (!Rutinas::Protege("Caja_MonedaRegistra", [&] {
                ado::Recordset rs =
                    Abre("SELECT * FROM CA_CAMO WHERE CODICAJA = " + N(caja) + " AND CODITIMO = " + N(moneda));
                if (!Hay_Fila(rs)) {
                    rs.AddNew();
                    rs("CODICAJA").Value(vb::Variant(caja));
                    rs("CODITIMO").Value(vb::Variant(moneda));
                    rs("INFOCIER").Value(vb::Variant(0.0));
                }
                // A zero account leaves the one stored.
                for (auto [col, pos] : {std::pair{"CUENCAJA", 51}, {"CUENTRAI", 106}, {"CUENTRAE", 161},
                                        {"CUENINTE", 216}, {"CUENGANA", 271}, {"CUENPERD", 326}, {"CODIBANC", 401},
                                        {"CODIAHOR", 421}}) {
                    const double v = LVelm::Valor_Subcadena(linea, pos, 10);
                    if (v > 0) rs(col).Value(vb::Variant(static_cast<int32_t>(v)));
                }
                rs("FONDCAJA").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 381, 20)));
                rs("TIPOCUEN").Value(vb::Variant(vb::Trim(vb::Mid(linea, 411, 10))));
                rs("MOMISABA").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 431, 20)));
                rs("MONEDEFE").Value(vb::Variant(static_cast<int16_t>(LVelm::Valor_Subcadena(linea, 451, 10))));
                rs("BALAMAXI").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 461)));
                rs.Update();
                catalogs::Cierra(rs);
            }))
            return false;
        guardadas += ", " + N(moneda);
    }
    return Rutinas::Protege("Caja_MonedaRegistra", [&] {
        TDatCon::ConDat().Execute("DELETE FROM CA_CAMO WHERE CODICAJA = " + N(caja) + " AND NOT CODITIMO IN (" +
                                  guardadas + ")");
    });
}

bool TConCaj::Caja_ControlesCarga(int32_t caja, forms::ListControl& Lcontroles, forms::ListControl& Loperaciones) {
    return Rutinas::Protege("Caja_ControlesCarga", [&] {
        Lcontroles.Clear();
        for (int32_t i = 0; i < Loperaciones.ListCount(); ++i) {
            const std::string operacion = Loperaciones.List(i);
            const std::string tipo = vb::Trim(vb::Mid(operacion, 61, 4));
            const std::string descripcion = vb::Trim(vb::Mid(operacion, 1, 65));
            ado::Recordset rs = Abre(
                "SELECT  CA_CAJD.*,IDENMONE,DESCMONE  FROM CA_CAJD LEFT OUTER JOIN MO_TIPO ON CA_CAJD.CODITIMO = "
                "MO_TIPO.CODITIMO  WHERE  CODICAJA=" + N(caja) + " AND TIPOOPER='" + Rutinas::Duplica_Comillas(tipo) +
                "' ORDER BY CODICAJD");
            for (; !rs.Eof(); rs.MoveNext()) {
                std::string moneda = catalogs::Texto(rs, "IDENMONE");
                if (rs("CODITIMO").Value().IsNull() || Num(rs, "CODITIMO") == 0) moneda = "(Local)";
                Lcontroles.AddItem(Pad(moneda, 20) + " " + Pad(descripcion, 35) + " " +
                                   Rutinas::Alinea_Derecha(vb::Variant(NumTexto(rs, "MONTMINI")), 12) + " " +
                                   Rutinas::Alinea_Derecha(vb::Variant(NumTexto(rs, "MONTMAXI")), 12) + " " +
                                   Pad(NumTexto(rs, "CANTMAXI"), 7) + std::string(40, ' ') +
                                   Pad(catalogs::Texto(rs, "TIPOOPER"), 4) + Pad(NumTexto(rs, "CODITIMO"), 10));
            }
            catalogs::Cierra(rs);
        }
    });
}

bool TConCaj::Caja_Registra_Controles(int32_t empresa, int32_t caja, forms::ListControl& Lcontroles) {
    return Reemplaza(
        "Caja_Registra_Controles", "DELETE FROM CA_CAJD WHERE CODICAJA=" + N(caja) + " AND CODIEMPR=" + N(empresa),
        Lcontroles, "CA_CAJD",
        [](ado::Recordset& rs, const std::string& l, int32_t c, int32_t e) {
            rs("CODIEMPR").Value(vb::Variant(e));
            rs("CODICAJA").Value(vb::Variant(c));
            rs("CODITIMO").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(vb::Trim(vb::Mid(l, 135, 10)))))));
            rs("TIPOOPER").Value(vb::Variant(vb::Trim(vb::Mid(l, 131, 4))));
            rs("MONTMINI").Value(vb::Variant(LVelm::Valor_Subcadena(l, 58, 12)));
            rs("MONTMAXI").Value(vb::Variant(LVelm::Valor_Subcadena(l, 71, 12)));
            rs("CANTMAXI").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Subcadena(l, 84, 7))));
        },
        caja, empresa);
}

bool TConCaj::Caja_Carga_Reporte(int32_t caja, forms::ListControl& lista) {
    return Rutinas::Protege("Caja_Carga_Reporte", [&] {
        ado::Recordset rs = Abre(
            "SELECT CA_CARP.REPOCOBR, PR_FOPA.* FROM CA_CARP INNER JOIN PR_FOPA ON CA_CARP.IDENFOPA = PR_FOPA.IDENFORM "
            "WHERE CA_CARP.CODICAJA = " + N(caja) + " ORDER BY PR_FOPA.IDENFORM");
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Pad(Pad(catalogs::Texto(rs, "IDENFORM"), 3) + catalogs::Texto(rs, "DESCFORM"), 23) + " " +
                          Pad(catalogs::Texto(rs, "REPOCOBR"), 30));
        catalogs::Cierra(rs);
    });
}

bool TConCaj::Caja_Registra_Reporte(int32_t caja, forms::ListControl& lista) {
    return Reemplaza(
        "Caja_Registra_Reporte", "DELETE FROM CA_CARP WHERE CODICAJA = " + N(caja), lista, "CA_CARP",
        [](ado::Recordset& rs, const std::string& l, int32_t c, int32_t) {
            rs("CODICAJA").Value(vb::Variant(c));
            rs("IDENFOPA").Value(vb::Variant(vb::Left(l, 1)));
            rs("REPOCOBR").Value(vb::Variant(vb::Trim(vb::Mid(l, 25, 30))));
        },
        caja, 0);
}

std::string TConCaj::Caja_BuscaReporte(int32_t caja, const std::string& tipo, int32_t prestamo) {
    // Which column of the box names its report for each receipt kind.
    static const std::pair<const char*, const char*> kColumnas[] = {
        {"PRCO", "REPRCOBR"}, {"PRRV", "REPRRVRE"}, {"PRDC", "REPRNCND"}, {"RVRV", "REPORVRV"},
        {"RVRR", "REPORVRR"}, {"FOFO", "REPOFOFO"}, {"FONC", "REPOFONC"}, {"FOND", "REPOFOND"},
        {"AHAP", "REPOAHAP"}, {"SECH", "REPOSECH"}, {"SEFA", "REPOSEFA"}, {"CACA", "REPOCACA"},
        {"CAFO", "REPOCAFO"}};
    const auto existe = [](const std::string& nombre) {
        return !nombre.empty() && vb::FileExists(Sesion::Ruta_Reportes + nombre + ".rpt");
    };
    std::string nombre;
    Rutinas::Protege("Caja_BuscaReporte", [&] {
        nombre.clear();
        ado::Recordset rs = Abre("SELECT * FROM CA_CAJA WHERE CODICAJA = " + N(caja));
        if (!Hay_Fila(rs)) return;
        for (const auto& [clase, columna] : kColumnas)
            if (tipo == clase) nombre = catalogs::Texto(rs, columna, true);
        catalogs::Cierra(rs);
        if (tipo == "PRCO" && prestamo > 0) {
            ado::Recordset f = Abre(
                "SELECT CA_CARP.REPOCOBR FROM CA_CARP INNER JOIN PR_PRES ON CA_CARP.IDENFOPA = PR_PRES.FORMPAGO "
                "WHERE CA_CARP.CODICAJA = " + N(caja) + " AND PR_PRES.CODIPRES = " + N(prestamo));
            if (Hay_Fila(f)) {
                const std::string forma = catalogs::Texto(f, "REPOCOBR", true);
                if (existe(forma)) nombre = forma;
            }
            catalogs::Cierra(f);
        }
    });
    return existe(nombre) ? nombre : std::string();
}
