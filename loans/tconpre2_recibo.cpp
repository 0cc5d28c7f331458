// The printable receipt of a posted loan activity: everything the receipt
// shows gathered into the report database's work tables of the caller's work
// number (TPRRECI one row, TPRRECI_C the instalments and charges, TPRRECIA the
// codification), from what is stored, so that a reprint shows what the first
// print showed.
#include "loans/tconpre2.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/letras.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "ledger/desglose_caja.h"
#include "ledger/tconcue.h"
#include "loans/tconpge.h"
#include "loans/tconpre.h"
#include "session/clave_usuario.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Num(const ado::Recordset& rs, const char* c) { return catalogs::Numero(rs, c); }
int32_t Ent(const ado::Recordset& rs, const char* c) { return static_cast<int32_t>(catalogs::Numero(rs, c)); }
std::string Txt(const ado::Recordset& rs, const char* c) { return catalogs::Texto(rs, c); }
vb::Variant Val(const ado::Recordset& rs, const char* c) { return rs(c).Value(); }

bool Es_Fecha(const vb::Variant& v) { return !v.IsNull() && !v.IsEmpty() && vb::IsDate(v); }
bool Es_Fecha(const std::string& t) { return !vb::Trim(t).empty() && vb::IsDate(vb::Variant(vb::Trim(t))); }
std::string Fecha(const vb::Variant& v) { return Es_Fecha(v) ? vb::Format(vb::CDate(v), "dd/mm/yyyy") : ""; }
std::string Mes(const std::string& fecha) {
    return Es_Fecha(fecha) ? vb::Format(vb::CDate(vb::Variant(fecha)), "mm/yyyy") : "";
}
std::string Mdy(const std::string& fecha) { return vb::Format(vb::CDate(vb::Variant(fecha)), "mm/dd/yyyy"); }

// Text cut to the width its column declares (no cut when it declares none).
void Pon_Texto(ado::Recordset& t, const char* c, const std::string& v) {
    const int32_t ancho = t(c).DefinedSize();
    t(c).Value(vb::Variant(ancho > 0 ? vb::Left(v, ancho) : v));
}
void Pon(ado::Recordset& t, const char* c, const vb::Variant& v) { t(c).Value(v); }
void Pon(ado::Recordset& t, const char* c, double v) { t(c).Value(vb::Variant(v)); }
void Pon_Fecha(ado::Recordset& t, const char* c, const std::string& fecha) {
    if (Es_Fecha(fecha)) t(c).Value(vb::Variant(fecha));
}

// The activity and its related one: the cash transactions and movements
// whose origin is either belong to the receipt.
std::string Origenes(int32_t fila, int32_t origen) {
    return "(" + N(fila) + (origen > 0 && origen != fila ? ", " + N(origen) : "") + ")";
}

// The three payment-means detail lists of a cash movement, lines 1 to 3.
void Detalles_Pago(ado::Recordset& t, int32_t movimiento, bool historico) {
    const std::string h = historico ? "H" : "";
    ado::Recordset ch = catalogs::Abre("SELECT O.NUMEDOCU, O.FECHCHEQ, O.MONTCHEQ, E.DESCENTI FROM CA_" + h +
                                       "CDEO O LEFT JOIN GE_ENTI E ON E.CODIENTI = O.CODIENTI WHERE O.CODICMOV = " +
                                       N(movimiento) + " ORDER BY O.CODICDEO");
    for (int n = 1; !ch.Eof() && n <= 3; ch.MoveNext(), ++n) {
        const std::string linea = Rutinas::Alinea_Izquierda(Val(ch, "NUMEDOCU"), 11) +
                                  Rutinas::Alinea_Izquierda(Val(ch, "FECHCHEQ"), 11) +
                                  Rutinas::Alinea_Izquierda(Val(ch, "DESCENTI"), 40) + " " +
                                  Rutinas::Alinea_Derecha(vb::Variant(vb::Format(Num(ch, "MONTCHEQ"), "#,###,##0.00")),
                                                          15);
        Pon_Texto(t, ("DETACHE" + N(n)).c_str(), linea);
    }
    catalogs::Cierra(ch);
    ado::Recordset ta = catalogs::Abre("SELECT NUMETARJ, MONTDETA, APROTARJ, TIPOTARJ FROM CA_" + h +
                                       "CDET WHERE TIPOREGI = 'TC' AND CODICMOV = " + N(movimiento) +
                                       " ORDER BY CODICDET");
    for (int n = 1; !ta.Eof() && n <= 3; ta.MoveNext(), ++n) {
        Pon_Texto(t, ("DETNTARJ" + N(n)).c_str(), Txt(ta, "NUMETARJ"));
        Pon_Texto(t, ("DETMTARJ" + N(n)).c_str(), Txt(ta, "MONTDETA"));
        Pon_Texto(t, ("DETATARJ" + N(n)).c_str(), Txt(ta, "APROTARJ"));
        Pon_Texto(t, ("DETTTARJ" + N(n)).c_str(), Txt(ta, "TIPOTARJ"));
    }
    catalogs::Cierra(ta);
    ado::Recordset tr = catalogs::Abre("SELECT T.FECHDEPO, T.MONTDEPO, B.CTABANC, B.NOMBBANC FROM CA_" + h +
                                       "CDTR T LEFT JOIN CH_BANC B ON B.CODIBANC = T.CODIBANC WHERE T.CODICMOV = " +
                                       N(movimiento) + " ORDER BY T.CODICDTR");
    int32_t cuantos = 0;
    for (; !tr.Eof(); tr.MoveNext()) {
        ++cuantos;
        if (cuantos > 3) continue;
        const std::string linea =
            Rutinas::Alinea_Izquierda(Val(tr, "FECHDEPO"), 11) +
            Rutinas::Alinea_Derecha(vb::Variant(vb::Format(Num(tr, "MONTDEPO"), "#,###,##0.00")), 15) + " " +
            Rutinas::Alinea_Izquierda(vb::Variant(Txt(tr, "CTABANC") + " " + Txt(tr, "NOMBBANC")), 70);
        Pon_Texto(t, ("DETADEPO" + N(cuantos)).c_str(), linea);
    }
    if (cuantos > 0) Pon(t, "CANTDEPO", vb::Variant(cuantos));
    catalogs::Cierra(tr);
}

// Insurance kinds of the loan's active insurance registrations, by name.
struct Seguros {
    std::array<std::string, 4> nombre;
    std::array<double, 4> porcion{};
};
Seguros Seguros_Prestamo(int32_t prestamo) {
    Seguros s;
    std::array<double, 4> suma{};
    ado::Recordset rs = catalogs::Abre(
        "SELECT T.DESCTISE, SUM(S.MONTSEGU) AS MONTO FROM PR_PRSE S INNER JOIN PR_PRHS H ON H.CODIHISE = S.CODIHISE "
        "INNER JOIN PR_TISE T ON T.CODITISE = S.CODITISE WHERE H.CODIPRES = " +
        N(prestamo) + " AND H.TIPOREGI = 'S' AND H.ESTAHISE = 'A' GROUP BY T.DESCTISE ORDER BY T.DESCTISE");
    double total = 0;
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        const double monto = Num(rs, "MONTO");
        total += monto;
        if (i < 3) {
            s.nombre[i] = vb::Trim(Txt(rs, "DESCTISE"));
            suma[i] = monto;
        } else {
            s.nombre[3] = "OTROS SEGUROS";
            suma[3] += monto;
        }
    }
    catalogs::Cierra(rs);
    if (total > 0)
        for (int i = 0; i < 4; ++i) s.porcion[i] = suma[i] / total * 100;
    return s;
}

// The guarantee columns of one slot (1 to 3).
void Garantia(ado::Recordset& t, const ado::Recordset& g, int n) {
    const std::string k = N(n);
    auto col = [&](const char* raiz) { return std::string(raiz) + k; };
    Pon_Texto(t, col("IDENGAR").c_str(), Txt(g, "IDENGARA"));
    Pon_Texto(t, col("DESCGAR").c_str(), Txt(g, "DESCGARA"));
    Pon(t, col("MONTGAR").c_str(), Num(g, "VALOGARA"));
    const std::pair<const char*, const char*> textos[] = {
        {"NUMESOL", "NUMESOLA"}, {"NUMEMAN", "NUMEMANZ"}, {"DISTCAT", "DISTCATA"}, {"NUMEPAR", "NUMEPARC"},
        {"MUNIGAR", "DESCMUNI"}, {"PROVGAR", "DESCPROV"}, {"MARCGAR", "MARCGARA"}, {"ANOGARA", "ANOGARA"},
        {"CHASGAR", "CHASGARA"}, {"REGIGAR", "REGIGARA"}, {"COLOGAR", "COLOGARA"}, {"GARATIP", "GARATIPO"},
        {"VEHIFIN", "VEHIFINA"}, {"VEHITEF", "VEHITEFI"}, {"PLACGAR", "PLACGARA"}, {"VEHIMOD", "VEHIMODE"},
        {"VEHIMOT", "VEHIMOTO"}, {"VEHISER", "VEHISERI"}, {"VEHIDUE", "VEHIDUEN"}, {"VEHIPOL", "VEHIPOLI"}};
    for (const auto& [destino, origen] : textos) Pon_Texto(t, col(destino).c_str(), Txt(g, origen));
    Pon(t, col("VEHIMON").c_str(), Num(g, "VEHIMONT"));
    Pon(t, col("VEHIPUE").c_str(), vb::Variant(Ent(g, "VEHIPUER")));
    Pon(t, col("VEHIPAS").c_str(), vb::Variant(Ent(g, "VEHIPASA")));
    Pon(t, col("VEHIUSA").c_str(), vb::Variant(static_cast<int16_t>(Ent(g, "VEHIUSAD"))));
}

void Garantia_Vacia(ado::Recordset& t, int n) {
    const std::string k = N(n);
    for (const char* raiz : {"IDENGAR", "DESCGAR", "NUMESOL", "NUMEMAN", "DISTCAT", "NUMEPAR", "MUNIGAR", "PROVGAR",
                             "MARCGAR", "ANOGARA", "CHASGAR", "REGIGAR", "COLOGAR", "GARATIP", "VEHIFIN", "VEHITEF",
                             "PLACGAR", "VEHIMOD", "VEHIMOT", "VEHISER", "VEHIDUE", "VEHIPOL"})
        Pon(t, (raiz + k).c_str(), vb::Variant(std::string()));
    for (const char* raiz : {"MONTGAR", "VEHIMON"}) Pon(t, (raiz + k).c_str(), 0.0);
    for (const char* raiz : {"VEHIPUE", "VEHIPAS", "VEHIUSA"}) Pon(t, (raiz + k).c_str(), vb::Variant(0));
}

// Description of a code of a small catalog, "" when absent.
std::string Descripcion(const std::string& sql) {
    ado::Recordset rs = catalogs::Abre(sql);
    std::string d = rs.Eof() ? std::string() : vb::Trim(LVelm::Valor_Texto(rs.Fields().Item(0).Value()));
    catalogs::Cierra(rs);
    return d;
}

}  // namespace

bool TConPre2::Actividad_ReciboGenera(int32_t empresa, int32_t actividad, const std::string& fecha_proceso,
                                      int32_t maquina) {
    double pendiente = 0, distribucion = 0;
    int32_t recibo = 0, caracteristica = 0;
    std::string tipo;
    return Actividad_ReciboGenera(empresa, actividad, fecha_proceso, maquina, pendiente, recibo, tipo, "", "", 0, 0,
                                  0, caracteristica, distribucion, 0);
}

bool TConPre2::Actividad_ReciboGenera(int32_t empresa, int32_t actividad, const std::string& fecha_proceso,
                                      int32_t maquina, double& interes_pendiente, int32_t& recibo, std::string& tipo,
                                      const std::string& detalle, const std::string& detalle2, double recibido,
                                      double entregado, int16_t reimpresion, int32_t& caracteristica,
                                      double& distribucion, double distribucion2) {
    bool hecho = false;
    // A projection is stored once: a repeated step must not store it twice.
    bool proyeccion_guardada = false;
    Rutinas::Protege("Actividad_ReciboGenera", [&] {
        hecho = false;
        const std::string trabajo = N(maquina);
        ado::Connection& rep = TDatCon::ConRep();
        rep.Execute("DELETE FROM TPRRECI WHERE NUMEMAQU = " + trabajo);
        rep.Execute("DELETE FROM TPRRECIA WHERE NUMEMAQU = " + trabajo);
        rep.Execute("DELETE FROM TPRRECI_C WHERE NUMEMAQU = " + trabajo);
        TConCon conf;
        int32_t e = empresa;
        conf.Config_Emp_Busca(e);

        auto lee_actividad = [](int32_t codigo) {
            return catalogs::Abre(
                "SELECT A.*, A.CODIORIG AS ACTI_CODIORIG, dbo.Comprobante_BuscaFechaVencimiento(A.CODIEMPR, "
                "A.CODISUCU, A.COMPFISC) AS COFIFVEN FROM PR_ACTI A WHERE A.CODIACTI = " +
                N(codigo));
        };
        ado::Recordset pedida = lee_actividad(actividad);
        if (pedida.Eof()) return;
        const int32_t prestamo = Ent(pedida, "CODIPRES");
        int32_t origen = 0, relacionada = 0;

        // Cash transactions of the activity: the time and the last note.
        std::string hora, nota_transaccion;
        double anticipo_recibido = 0, anticipo_aplicado = 0, anti_reci = 0, anti_cobr = 0;
        {
            ado::Recordset tr = catalogs::Abre("SELECT FECHTRAN, DESCOTRA FROM CA_TRAN WHERE CODIPRES = " +
                                               N(prestamo) + " AND CODIORIG IN " + Origenes(actividad, 0) +
                                               " ORDER BY CODITRAN");
            if (!tr.Eof()) {
                if (Es_Fecha(Val(tr, "FECHTRAN"))) hora = vb::Format(vb::CDate(Val(tr, "FECHTRAN")), "hh:mm AM/PM");
                for (; !tr.Eof(); tr.MoveNext())
                    if (!vb::Trim(Txt(tr, "DESCOTRA")).empty()) nota_transaccion = Txt(tr, "DESCOTRA");
            }
            catalogs::Cierra(tr);
        }
        anticipo_recibido += Num(pedida, "MONTANRE");
        anticipo_aplicado += Num(pedida, "MONTANCO");
        {
            ado::Recordset p = catalogs::Abre("SELECT ANTIRECI, ANTICOBR FROM PR_PRES WHERE CODIPRES = " + N(prestamo));
            if (!p.Eof()) {
                anti_reci = Num(p, "ANTIRECI");
                anti_cobr = Num(p, "ANTICOBR");
            }
            catalogs::Cierra(p);
        }

        std::string concepto, linea2, linea3, linea4, linea5;
        concepto = vb::Trim(vb::Left(Recibo_CreaConceptoCobro(actividad, linea2, linea3, linea4, linea5), 1000));
        for (std::string* l : {&linea2, &linea3, &linea4, &linea5}) *l = vb::Trim(vb::Left(*l, 1000));
        tipo = vb::Trim(Txt(pedida, "TIPOACTI"));
        const vb::Variant actirela = Val(pedida, "ACTIRELA");

        // Projections asked by the caller, stored with the activity.
        Proyeccion primera, segunda;
        bool proyectada = false;
        double monto_total = 0;
        if (distribucion + distribucion2 > 0) {
            std::string codigo_error, descripcion_error;
            if (distribucion2 > 0)
                Prestamo_SPProyeccion_Distribucion(prestamo, distribucion, primera, codigo_error, descripcion_error,
                                                   distribucion2);
            monto_total = distribucion + distribucion2;
            Proyeccion solo;
            Prestamo_SPProyeccion_Distribucion(prestamo, monto_total, solo, codigo_error, descripcion_error, 0);
            segunda.capital = solo.capital;
            segunda.interes = solo.interes;
            segunda.comision = solo.comision;
            segunda.mora = solo.mora;
            segunda.seguro = solo.seguro;
            segunda.otros = solo.otros;
            segunda.administrativos = solo.administrativos;
            if (!proyeccion_guardada) {
                double proyectado = distribucion2;
                Prestamo_SPProyeccion_DistribucionRecibo(false, prestamo, actividad, proyectado, primera, monto_total,
                                                         segunda);
                proyeccion_guardada = true;
            }
            proyectada = true;
        }
        std::string anti_valores, anti_cuotas, anti_siguiente;
        if (conf.CEMP_TRABANTI == 1 && Num(pedida, "MONTANRE") > 0)
            Prestamo_AplicaCobroMonto_Valores(prestamo, Num(pedida, "MONTANRE"), anti_valores, anti_cuotas,
                                              anti_siguiente);
        double cargos_abiertos = 0;
        {
            ado::Recordset c = catalogs::Abre(
                "SELECT SUM(ISNULL(BALACARG, 0) - (ISNULL(PAGOACUM, 0) + ISNULL(PAGOCARG, 0))) AS SALDO FROM "
                "QprcargP2 WHERE CODIEMPR = " +
                N(empresa) + " AND CODIPRES = " + N(prestamo) + " AND ESTACARG IN ('A', 'B')");
            if (!c.Eof()) cargos_abiertos = Num(c, "SALDO");
            catalogs::Cierra(c);
        }

        // The related activity's row carries the figures from here on.
        ado::Recordset fila = lee_actividad(actividad);
        if (!actirela.IsNull() && !actirela.IsEmpty()) {
            origen = actividad;
            const int32_t rela = static_cast<int32_t>(LVelm::Valor_Numerico(actirela));
            if (rela != actividad) relacionada = rela;
            fila = lee_actividad(rela);
            if (fila.Eof()) return;
            anticipo_recibido += Num(fila, "MONTANRE");
            anticipo_aplicado += Num(fila, "MONTANCO");
        }
        const int32_t codigo_fila = Ent(fila, "CODIACTI");
        const std::string origenes = Origenes(codigo_fila, origen);

        if (interes_pendiente <= 0)
            interes_pendiente = Num(fila, "INTEPEND");
        else
            interes_pendiente = vb::Val(vb::Format(
                interes_pendiente - Num(fila, "MONTINTE") - Num(fila, "MONTCOMI"), "0.00#"));
        const double mora_pendiente = Num(fila, "MORAPEND");

        ado::Recordset pres = catalogs::Abre("SELECT * FROM Qprpres WHERE CODIPRES = " + N(Ent(fila, "CODIPRES")));

        // The loan-receipt cash movement, current or moved to history.
        bool historico = false;
        auto movimiento_de = [&](const std::string& h) {
            return catalogs::Abre("SELECT D.*, M.NOTAMOVI, M.NUMEDOCU, M.CODICAJA, M.CODICAJE, M.CODISUCU FROM CA_" +
                                  h + "CDEM D INNER JOIN CA_" + h +
                                  "CMOV M ON M.CODICMOV = D.CODICMOV WHERE M.CODIEMPR = " + N(empresa) +
                                  " AND M.TIPOMOVI = 'RIPR' AND M.CODIELEM = " + N(prestamo) +
                                  " AND M.CODIORIG IN " + origenes);
        };
        ado::Recordset mov = movimiento_de("");
        if (mov.Eof()) {
            mov = movimiento_de("H");
            historico = true;
        }
        const bool con_movimiento = !mov.Eof();

        std::string nota;
        if (Num(fila, "CODINOTA") > 0)
            nota = Descripcion("SELECT DESCNOTA FROM GE_NOTA WHERE CODINOTA = " + N(Ent(fila, "CODINOTA")));
        if (nota.empty() && con_movimiento) nota = Txt(mov, "NOTAMOVI") + ";RI" + Txt(mov, "NUMEDOCU");
        if (nota.empty() && !vb::Trim(nota_transaccion).empty()) nota = nota_transaccion;

        int32_t atrasadas_hist = Ent(pedida, "CUOATRAH");
        if (atrasadas_hist < 0) atrasadas_hist = 0;
        int32_t ultima_regular = Ent(pedida, "ULTICUPA");
        auto ultima_saldada = [&](const char* condicion) {
            ado::Recordset u = catalogs::Abre(
                "SELECT TOP 1 C.NUMECUOT FROM PR_DEPA D INNER JOIN PR_ACTI A ON A.CODIACTI = D.CODIACTI INNER JOIN "
                "PR_PRTA C ON C.CODICUOT = D.CODICUOT WHERE C.CODIPRES = " +
                N(prestamo) + " AND " + condicion + " AND A.ESTAACTI = 'A' AND A.CODIACTI <= " + N(actividad) +
                " AND (A.CODIACTI = " + N(actividad) +
                " OR NOT EXISTS (SELECT 1 FROM PR_ACRV V WHERE V.ACTIREVE = A.CODIACTI)) AND ISNULL(D.ESTACUOH, C.ESTACUOT) = 'C' ORDER BY A.CODIACTI DESC, C.NUMECUOT DESC");
            const int32_t n = u.Eof() ? 0 : Ent(u, "NUMECUOT");
            catalogs::Cierra(u);
            return n;
        };
        if (ultima_regular < 1) ultima_regular = ultima_saldada("ISNULL(C.TIPOCUOT, '') <> 'A'");
        const int32_t ultima_adicional = ultima_saldada("C.TIPOCUOT = 'A'");

        // Previous activities of the loan.
        std::string fech_ulac, fech_ulcu, fech_ulef, ulcu_afec, primer_pago;
        {
            ado::Recordset a = catalogs::Abre("SELECT TOP 1 CODIACTI, FECHDOCU FROM PR_ACTI WHERE CODIPRES = " +
                                              N(prestamo) + " AND ESTAACTI = 'A' AND CODIACTI < " + N(actividad) +
                                              " ORDER BY CODIACTI DESC");
            if (!a.Eof()) {
                fech_ulac = Fecha(Val(a, "FECHDOCU"));
                ado::Recordset u = catalogs::Abre("SELECT TOP 1 C.FECHCUOT FROM PR_DEPA D INNER JOIN PR_PRTA C ON "
                                                  "C.CODICUOT = D.CODICUOT WHERE D.CODIACTI = " +
                                                  N(Ent(a, "CODIACTI")) + " ORDER BY C.CODICUOT DESC");
                if (!u.Eof()) fech_ulcu = Fecha(Val(u, "FECHCUOT"));
                catalogs::Cierra(u);
            }
            catalogs::Cierra(a);
            ado::Recordset b = catalogs::Abre("SELECT MAX(C.FECHCUOT) AS FECHA FROM PR_DEPA D INNER JOIN PR_PRTA C ON "
                                              "C.CODICUOT = D.CODICUOT WHERE D.CODIACTI = " +
                                              N(actividad));
            if (!b.Eof()) ulcu_afec = Fecha(Val(b, "FECHA"));
            catalogs::Cierra(b);
            ado::Recordset c = catalogs::Abre("SELECT TOP 1 FECHEFEC FROM PR_ACTI WHERE CODIPRES = " + N(prestamo) +
                                              " AND ESTAACTI = 'A' AND CODIACTI < " + N(actividad) +
                                              " AND TIPOACTI IN ('CO', 'ND') ORDER BY CODIACTI DESC");
            if (!c.Eof()) fech_ulef = Fecha(Val(c, "FECHEFEC"));
            catalogs::Cierra(c);
            ado::Recordset d = catalogs::Abre(
                "SELECT TOP 1 FECHDOCU FROM PR_ACTI WHERE CODIPRES = " + N(prestamo) +
                " AND ESTAACTI = 'A' AND (TIPOACTI = 'CO' OR (TIPOACTI = 'NC' AND ACTICOBR = 1)) AND "
                "dbo.FNR(ISNULL(MONTINTE, 0) + ISNULL(MONTCOMI, 0)) > 0 ORDER BY FECHDOCU, CODIACTI");
            if (!d.Eof()) primer_pago = Fecha(Val(d, "FECHDOCU"));
            catalogs::Cierra(d);
        }

        // Business and employment of the loan's application.
        const int32_t solicitud = pres.Eof() ? 0 : Ent(pres, "CODISOLI");
        ado::Recordset negocio = catalogs::Abre("SELECT TOP 1 * FROM PR_SONE WHERE CODISOLI = " + N(solicitud) +
                                                " AND TIPONEGO = 'S'");
        ado::Recordset soli = catalogs::Abre("SELECT * FROM PR_SOLI WHERE CODISOLI = " + N(solicitud));
        std::string nota_trabajo = soli.Eof() ? std::string() : Txt(soli, "NOTAREFE");

        const std::string acuerdo = pres.Eof() ? std::string() : vb::Trim(Txt(pres, "TIPOACUE"));
        if (acuerdo != "V") linea2 = concepto;

        Totales_Pendientes vencido, pendiente;
        if (!Prestamo_TotalesPendientes(empresa, prestamo, "", vencido, pendiente)) return;

        std::string agente_externo, descripcion_concepto;
        const std::string tipo_origen = vb::Trim(Txt(fila, "TIPOORIG"));
        if (tipo_origen == "AG" || tipo_origen == "CO") {
            const std::string d =
                Descripcion("SELECT DESCCONC FROM GE_CONC WHERE CODICONC = " + N(Ent(fila, "CODIORIG")));
            (tipo_origen == "CO" ? descripcion_concepto : agente_externo) = d;
        }

        if (vb::Trim(nota_trabajo).empty() || tipo == "PR") {
            ado::Recordset c = catalogs::Abre("SELECT DESCTRAN, NUMEDOCU FROM CA_TRAN WHERE CODIPRES = " +
                                              N(prestamo) + " AND CODICAJA > 0 AND CODIORIG IN " + origenes +
                                              " ORDER BY CODITRAN");
            if (!c.Eof()) {
                nota_trabajo = Txt(c, "DESCTRAN");
                recibo = Ent(c, "NUMEDOCU");
            }
            catalogs::Cierra(c);
        }

        int32_t atrasadas = 0;
        if (Es_Fecha(fecha_proceso)) {
            ado::Recordset c = catalogs::Abre("SELECT COUNT(*) AS CUANTAS FROM PR_PRTA WHERE CODIPRES = " +
                                              N(prestamo) + " AND TIPOCUOT = 'P' AND ESTACUOT <> 'C' AND FECHCUOT <= '" +
                                              Mdy(fecha_proceso) + "'");
            atrasadas = c.Eof() ? 0 : Ent(c, "CUANTAS");
            catalogs::Cierra(c);
        }

        std::string proxima, proxima_capital;
        {
            ado::Recordset c = catalogs::Abre(
                "SELECT TOP 1 FECHCUOT, ISNULL(CAPICUOT, 0) - ISNULL(DCAPICUOT, 0) AS CAPITAL FROM PR_PRTA WHERE "
                "CODIPRES = " +
                N(prestamo) + " AND ESTACUOT <> 'C' AND ISNULL(TIPOCUOT, '') <> 'A' AND SECUPAGO >= " +
                N(ultima_regular) + " ORDER BY SECUPAGO");
            if (!c.Eof()) {
                proxima = Fecha(Val(c, "FECHCUOT"));
                if (Num(c, "CAPITAL") > 0) proxima_capital = proxima;
            }
            catalogs::Cierra(c);
            if (proxima_capital.empty()) {
                ado::Recordset k = catalogs::Abre(
                    "SELECT TOP 1 FECHCUOT FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                    " AND ESTACUOT <> 'C' AND SECUPAGO >= " + N(ultima_regular) +
                    " AND ISNULL(CAPICUOT, 0) - ISNULL(DCAPICUOT, 0) > 0 ORDER BY SECUPAGO");
                if (!k.Eof()) proxima_capital = Fecha(Val(k, "FECHCUOT"));
                catalogs::Cierra(k);
            }
        }

        // The instalments the activity paid: overdue, current or ahead.
        int32_t rango1 = 0, rango2 = 0;
        std::string atra_mes1, atra_mes2, futu_mes1, futu_mes2, vige_mes;
        double atra_capi = 0, atra_inte = 0, atra_segu = 0, atra_otro = 0, futu_capi = 0, futu_inte = 0,
               futu_segu = 0;
        {
            const std::string inicio_prestamo = pres.Eof() ? std::string() : Fecha(Val(pres, "FECHINIC"));
            ado::Recordset d = catalogs::Abre("SELECT * FROM Qprdepa WHERE CODIACTI = " + N(codigo_fila) +
                                              " AND SECUPAGO > 0 ORDER BY SECUPAGO");
            bool primera_fila = true, primera_futura = true, primera_vencida = true;
            for (; !d.Eof(); d.MoveNext()) {
                const int32_t secuencia = Ent(d, "SECUPAGO");
                std::string inicio, fin;
                Determina_IniCuota2(prestamo, secuencia, inicio_prestamo, inicio, fin, vb::Trim(Txt(d, "TIPOCUOT")));
                const std::string documento = Fecha(Val(d, "FECHDOCU"));
                if (!Es_Fecha(inicio)) inicio = fin = documento;
                futu_capi += std::abs(Num(d, "PAGODECR"));
                if (primera_fila) rango1 = secuencia;
                primera_fila = false;
                rango2 = secuencia;
                const bool hay_doc = Es_Fecha(documento);
                const vb::Date doc = hay_doc ? vb::CDate(vb::Variant(documento)) : vb::Date{};
                if (hay_doc && Es_Fecha(inicio) && vb::CDate(vb::Variant(inicio)) > doc) {
                    (primera_futura ? futu_mes1 : futu_mes2) = Mes(fin);
                    primera_futura = false;
                    futu_capi += Num(d, "PAGOCAPO") + Num(d, "PAGOCAPI");
                    futu_inte += Num(d, "PAGOINTE") + Num(d, "PAGOCOMI");
                    futu_segu += Num(d, "PAGOSEGU");
                } else if (hay_doc && Es_Fecha(fin) && vb::CDate(vb::Variant(fin)) < doc) {
                    (primera_vencida ? atra_mes1 : atra_mes2) = Mes(fin);
                    primera_vencida = false;
                    atra_segu += Num(d, "PAGOSEGU");
                    atra_inte += Num(d, "PAGOINTE") + Num(d, "PAGOCOMI");
                    atra_capi += Num(d, "PAGOCAPI");
                    atra_otro += Num(d, "PAGOOTRO");
                } else {
                    vige_mes = Mes(fin);
                }
            }
            catalogs::Cierra(d);
        }

        const Seguros seguros = Seguros_Prestamo(prestamo);
        TConPre pre_balance;
        const double deuda_generada =
            pre_balance.Prestamo_BalanceDeudaGenerada(empresa, prestamo, fecha_proceso, actividad);

        // The receipt row.
        ado::Recordset t;
        Rutinas::Acceso_DatosRep(t, "SELECT * FROM TPRRECI WHERE NUMEMAQU = " + trabajo);
        t.AddNew();
        Pon(t, "NUMEMAQU", vb::Variant(maquina));
        Pon(t, "CODIEMPR", vb::Variant(empresa));
        Pon(t, "ESTAACTI", Val(fila, "ESTAACTI"));
        Pon(t, "REIMPRIM", vb::Variant(reimpresion));
        if (!pres.Eof()) {
            for (const char* c : {"CODIPRES", "IDENPRES", "NUMECONT", "FECHPRES", "FECHVENC", "MONTPRES", "FECHLLAM",
                                  "FECHINII", "FECHINTI", "FECHSENT", "FECHLEGA", "FECHCAST", "CODICAST"})
                Pon(t, c, Val(pres, c));
            Pon(t, "CANTCUOT", vb::Variant(Ent(pres, "CANTCUOT")));
            Pon(t, "CUOTMENS", Num(pres, "CUOTMENS") + Num(pres, "CUOTSEGU") + Num(pres, "CUOTCARG"));
            Pon(t, "MONTAPRO", Num(pres, "MONTAPRO"));
        }
        Pon_Texto(t, "DETATRAN", detalle);
        Pon_Texto(t, "DETATRAN2", detalle2);
        Pon(t, "CAREMORA", Num(fila, "CAREMORA"));
        Pon(t, "MONTRECI", recibido);
        Pon(t, "MONTENTR", entregado);
        Pon_Texto(t, "HORATRAN", hora);
        Pon(t, "INTEPEND", interes_pendiente);
        Pon(t, "MORAPEND", mora_pendiente);
        if (concepto.empty() && Num(fila, "MONTMORA") > 0)
            concepto = std::string(mora_pendiente > 0 ? "ABONO A MORA: " : "PAGO MORA: ") +
                       vb::Format(Num(fila, "MONTMORA"), "#,###,##0.00");
        const std::string propio = Txt(fila, "CONCRECI");
        Pon_Texto(t, "CONCACTI", vb::Trim(propio).empty() ? concepto : propio);
        Pon_Texto(t, "CONCACT2", linea2);
        Pon_Texto(t, "CONCACT3", linea3);
        Pon_Texto(t, "CONCACT4", linea4);
        Pon_Texto(t, "CONCACT5", linea5);
        Pon_Fecha(t, "PRIMPAGO", primer_pago);
        if (!pres.Eof())
            for (const char* c : {"PORCINTE", "PORCCOMI", "PORCMORA"}) Pon(t, c, Num(pres, c));
        Pon_Texto(t, "TIPOORIG", tipo_origen);
        Pon(t, "PENDANTE", Num(fila, "PENDANTE"));
        if (conf.CEMP_TRABANTI == 1 && Num(fila, "MONTANRE") > 0) {
            Pon_Texto(t, "ANTIVAPA", anti_valores);
            Pon_Texto(t, "ANTICUPA", anti_cuotas);
            Pon_Texto(t, "ANTISICU", anti_siguiente);
        }
        if (conf.CEMP_TRABANTI == 1 && !proyectada) {
            if (distribucion == 0) distribucion = Num(fila, "MONTANRE");
            Prestamo_SPProyeccion_DistribucionRecibo(true, prestamo, actividad, distribucion, primera, monto_total,
                                                     segunda);
            proyectada = true;
        }

        TConGen gen;
        {
            int32_t sucursal = Ent(fila, "CODISUCU");
            DatosSucursal s;
            if (gen.Sucursal_Busca(empresa, sucursal, s)) {
                Pon_Texto(t, "IDENSUCU", s.IDENSUCU);
                Pon_Texto(t, "DESCSUCU", s.DESCSUCU);
            }
        }
        if (Sesion::Subdistrito == 1) {
            Pon_Texto(t, "IDENDIST", Sesion::Identificador_Distrito);
            Pon_Texto(t, "DESCDIST", Sesion::Descripcion_Distrito);
            ado::Recordset d = catalogs::Abre("SELECT DIREDIST, TELEDIST FROM GE_DIST WHERE CODIDIST = " +
                                              N(Sesion::Codigo_Distrito));
            if (!d.Eof()) {
                Pon_Texto(t, "DIREDIST", Txt(d, "DIREDIST"));
                Pon_Texto(t, "TELEDIST", Txt(d, "TELEDIST"));
            }
            catalogs::Cierra(d);
        }
        if (!pres.Eof()) {
            TConPge pge;
            TConPge::Producto producto;
            if (pge.Tipo_Prestamo_Busca(empresa, Ent(pres, "CODITIPR"), producto))
                Pon_Texto(t, "DESCTIPR", producto.DESCTIPR);
            int32_t sucursal = Ent(pres, "CODISUCU");
            DatosSucursal s;
            if (gen.Sucursal_Busca(empresa, sucursal, s)) {
                Pon_Texto(t, "IDSUPRES", s.IDENSUCU);
                Pon_Texto(t, "DESUPRES", s.DESCSUCU);
            }
            TConPre tp;
            int32_t em = empresa, ti = Ent(pres, "CODITIPO");
            if (tp.Tipo_Busca(em, ti)) Pon_Texto(t, "DESCTIPO", tp.TIP_DES);
            const std::tuple<const char*, const char*, const char*, const char*> catalogos[] = {
                {"CODIAGEN", "PR_AGEN", "DESCAGEN", "DESCAGEN"},
                {"CODICOBR", "PR_COBR", "DESCCOBR", "DESCCOBR"},
                {"CODITINE", "PR_TINE", "DESCTINE", "DESCTINE"},
                {"CODICARA", "PR_CARA", "DESCCARA", "DESCCARA"},
                {"CODIGRUP", "PR_GRUP", "DESCGRUP", "DESCGRUP"}};
            for (const auto& [codigo, tabla, columna, destino] : catalogos) {
                const vb::Variant v = Val(pres, codigo);
                if (v.IsNull() || v.IsEmpty()) continue;
                Pon_Texto(t, destino,
                          Descripcion(std::string("SELECT ") + columna + " FROM " + tabla + " WHERE " + codigo +
                                      " = " + N(static_cast<int64_t>(LVelm::Valor_Numerico(v))) +
                                      " AND (CODIEMPR = " + N(empresa) + " OR CODIEMPR IS NULL)"));
            }
            caracteristica = Ent(pres, "CODICARA");
        }

        if (!negocio.Eof()) {
            for (const char* c : {"NOMBNEGO", "DIRENEGO", "TELENEGO"}) Pon_Texto(t, c, Txt(negocio, c));
            Pon(t, "NUMEEMPL", vb::Variant(Ent(negocio, "NUMEEMPL")));
            Pon(t, "INGRNEGO", Num(negocio, "INGRNEGO"));
            Pon_Fecha(t, "FECHINIC", Fecha(Val(negocio, "FECHINIC")));
            Pon(t, "LOCAPROP", vb::Variant(static_cast<int16_t>(Ent(negocio, "LOCAPROP"))));
            Pon(t, "LOCAPAGO", Num(negocio, "LOCAPAGO"));
            Pon_Texto(t, "NOTANEG1", Txt(negocio, "NOTAOTRA"));
            Pon_Texto(t, "NOTANEG2", Txt(negocio, "NOTAREFE"));
            Pon_Fecha(t, "FECHREFE", Fecha(Val(negocio, "FECHREFE")));
        }
        if (!soli.Eof()) {
            for (const char* c : {"TRABSOLI", "DTRASOLI", "CARGSOLI", "TTRASOLI", "JEFESOLI"})
                Pon_Texto(t, c, Txt(soli, c));
            Pon_Fecha(t, "FINGSOLI", Fecha(Val(soli, "FINGSOLI")));
            Pon_Texto(t, "NOTATRA2", Txt(soli, "NOTAOTRA"));
            Pon_Fecha(t, "FERETRAB", Fecha(Val(soli, "FECHREFE")));
        }
        Pon_Texto(t, "NOTATRA1", nota_trabajo);
        catalogs::Cierra(negocio);
        catalogs::Cierra(soli);

        Pon(t, "ULTICUPA", vb::Variant(ultima_regular));
        Pon(t, "ULTICUP2", vb::Variant(ultima_adicional));
        Pon(t, "CUOTATRA", vb::Variant(atrasadas));
        Pon(t, "CUOATRAH", vb::Variant(atrasadas_hist));
        Pon_Fecha(t, "FECHULAC", fech_ulac);
        Pon_Fecha(t, "FECHULCU", fech_ulcu);
        Pon_Fecha(t, "ULCUAFEC", ulcu_afec);
        Pon_Fecha(t, "FECHULEF", fech_ulef);
        Pon_Fecha(t, "PROCUOTA", proxima);
        Pon_Fecha(t, "PROCUOCA", proxima_capital);
        Pon(t, "RANGCUO1", vb::Variant(rango1));
        Pon(t, "RANGCUO2", vb::Variant(rango2));

        const std::pair<const char*, double> totales[] = {
            {"AMONTCAPI", vencido.capital}, {"AMONTINTE", vencido.interes}, {"AMONTCOMI", vencido.comision},
            {"AMONTSEGU", vencido.seguro},  {"AMONTMORA", vencido.mora},   {"AMONTOTRO", vencido.otros + cargos_abiertos},
            {"PMONTCAPI", pendiente.capital}, {"PMONTINTE", pendiente.interes}, {"PMONTCOMI", pendiente.comision},
            {"PMONTSEGU", pendiente.seguro}, {"PMONTMORA", pendiente.mora},
            {"PMONTOTRO", pendiente.otros + cargos_abiertos}};
        for (const auto& [c, v] : totales) Pon(t, c, v);
        Pon(t, "ACANTCUOT", vb::Variant(vencido.cuotas));
        Pon(t, "PCANTCUOT", vb::Variant(pendiente.cuotas));

        {
            ado::Recordset g = catalogs::Abre(
                "SELECT G.*, M.DESCMUNI, V.DESCPROV FROM Qprgara G INNER JOIN GE_MUNI M ON M.CODIMUNI = G.IDENMUNI "
                "INNER JOIN GE_PROV V ON V.CODIPROV = G.CODIPROV WHERE G.CODIPRES = " +
                N(prestamo) + " ORDER BY G.CODIGARA");
            int n = 1;
            for (; !g.Eof() && n <= 3; g.MoveNext(), ++n) Garantia(t, g, n);
            for (; n <= 3; ++n) Garantia_Vacia(t, n);
            catalogs::Cierra(g);
        }

        Pon(t, "CODIACTI", vb::Variant(actividad));
        Pon_Texto(t, "TIPOACTI", Txt(fila, "TIPOACTI"));
        Pon(t, "FECHDOCU", Val(fila, "FECHDOCU"));
        for (const char* c : {"DEBICRED", "MONTINTE", "MONTIMPU", "MONTCOMI", "MONTSEGU", "SEGUADMI", "MONTMORA",
                              "MONTOTRO", "OTROCARG", "MONTDESC"})
            Pon(t, c, Num(fila, c));
        Pon(t, "FECHEFEC", Num(fila, "MONTINTE") > 0 ? Val(fila, "FECHEFEC") : vb::Variant(vb::Null));
        Pon(t, "MONTANRE", anticipo_recibido);
        Pon(t, "MONTANCO", anticipo_aplicado);
        Pon(t, "ANTIRECI", anti_reci);
        Pon(t, "ANTICOBR", anti_cobr);
        Pon(t, "BALADEGE", deuda_generada);
        Pon(t, "NUMECUOT", Val(fila, "NUMECUOT"));
        Pon_Texto(t, "DESCNOTA", vb::Left(nota, 250));

        if (!vb::Trim(Txt(fila, "COMPFISC")).empty()) {
            Pon_Texto(t, "COMPFISC", Txt(fila, "COMPFISC"));
            Pon_Texto(t, "COMPFSEC", Txt(fila, "COMPFSEC"));
            Pon_Texto(t, "TIPOCOMP", Txt(fila, "TIPOCOMP"));
            const std::string vence = Txt(fila, "COFIFVEN");
            if (!vence.empty()) Pon_Texto(t, "COFIFVEN", vence);
        } else if (!pres.Eof()) {
            Pon_Texto(t, "COMPFISC", Txt(pres, "COMPFISC"));
            Pon_Texto(t, "COMPFSEC", Txt(pres, "COMPFSEC"));
            Pon_Texto(t, "TIPOCOMP", Txt(pres, "TIPOCOMP"));
        }

        {
            std::array<double, 4> montos{};
            for (int i = 0; i < 4; ++i) montos[i] = R(Num(fila, "MONTSEGU") * seguros.porcion[i] / 100);
            const char* descs[] = {"DESCSEG1", "DESCSEG2", "DESCSEG3"};
            const char* monts[] = {"MONTSEG1", "MONTSEG2", "MONTSEG3"};
            for (int i = 0; i < 3; ++i) {
                Pon_Texto(t, descs[i], seguros.nombre[i]);
                Pon(t, monts[i], montos[i]);
            }
            if (!seguros.nombre[3].empty() && montos[3] > 0) {
                Pon_Texto(t, "DESCSEG3", seguros.nombre[3]);
                Pon(t, "MONTSEG3", R(montos[2] + montos[3]));
            }
        }

        double abono_capital = 0;
        {
            ado::Recordset nc = catalogs::Abre(
                "SELECT TOP 1 DEBICRED FROM PR_ACTI WHERE TIPOACTI = 'NC' AND ACTICOBR = 1 AND CODIEMPR = " +
                N(Ent(fila, "CODIEMPR")) + " AND CODIPRES = " + N(Ent(fila, "CODIPRES")) + " AND CODISUCU = " +
                N(Ent(fila, "CODISUCU")) + " AND ESTAACTI = " + catalogs::Q(Txt(fila, "ESTAACTI")) +
                " AND (CODIACTI = " + N(Ent(fila, "ACTIRELA")) + " OR ACTIRELA = " + N(codigo_fila) +
                ") ORDER BY CODIACTI");
            if (!nc.Eof()) abono_capital = Num(nc, "DEBICRED");
            catalogs::Cierra(nc);
        }
        Pon(t, "MONTABCP", abono_capital);
        Pon(t, "BALAANTE", Num(fila, "BALARESU") + Num(fila, "DEBICRED") + abono_capital);
        Pon(t, "BALARESU", Num(fila, "BALARESU"));
        Pon(t, "BALAACTU", Num(fila, "BALARESU"));

        if (!pres.Eof()) {
            for (const char* c : {"CODICLIE", "IDENCLIE", "NOMBCLIE", "APELCLIE", "APELCLI2", "DIRECLIE", "APARCLIE",
                                  "DIREOTRA", "CEDUCLIE", "PASACLIE", "RNCCLIE"})
                Pon(t, c, Val(pres, c));
            Pon_Texto(t, "DIREREFE", Txt(pres, "DIREREFE"));
            Pon_Texto(t, "NACICLIE", Txt(pres, "NACICLIE"));
            Pon(t, "NACIEXTR", Num(pres, "NACIEXTR"));
            std::string telefonos;
            ado::Recordset tel = catalogs::Abre("SELECT TOP 2 NUMETELE FROM GE_CLTE WHERE CODICLIE = " +
                                                N(Ent(pres, "CODICLIE")) + " ORDER BY CODICLTE");
            for (int i = 0; !tel.Eof(); tel.MoveNext(), ++i) telefonos += (i ? "   " : "") + Txt(tel, "NUMETELE");
            catalogs::Cierra(tel);
            Pon_Texto(t, "TELECLIE", vb::Left(telefonos, 50));
            Pon_Texto(t, "PERSAUT1",
                      vb::Trim(vb::Left(Txt(pres, "IDENCLIE") + " " + Txt(pres, "NOMBCLIE") + " " +
                                            Txt(pres, "APELCLIE"),
                                        100)));
        }
        if (tipo == "CO" || tipo == "NC") {
            TConPre forma;
            std::string resumen, detalle_origen;
            Pon_Texto(t, "LETRORIG",
                      vb::Trim(vb::Left(forma.Actividad_Forma_de_cobro(fila, empresa, forma, resumen, 0, detalle_origen,
                                                                       1, 0),
                                        240)));
        }
        Pon_Texto(t, "PERSAUT2", "");
        Pon_Texto(t, "PERSAUT3", "");
        Pon(t, "MONTORIG", 0.0);

        if (con_movimiento) {
            for (const auto& [destino, origen_col] :
                 {std::pair{"MONTEFEC", "MONTEFEC"}, std::pair{"MONTCHEQ", "MONTCHEQ"}, std::pair{"MONTTARJ", "MONTTARJ"},
                  std::pair{"MONTOTRO1", "MONTOTRA"}})
                Pon(t, destino, Val(mov, origen_col));
            const std::string documento = vb::Trim(Txt(mov, "NUMEDOCU"));
            Pon(t, "NUMERECI", documento.empty() ? vb::Variant(recibo) : vb::Variant(Ent(mov, "NUMEDOCU")));
            const double suma = Num(mov, "MONTEFEC") + Num(mov, "MONTCHEQ") + Num(mov, "MONTTARJ") +
                                Num(mov, "MONTOTRA");
            Pon_Texto(t, "MONTLETR", vb::Left(Rutinas::Monto_Letras(R(suma)), 100));
            Pon_Texto(t, "IDENCAJA",
                      Descripcion("SELECT IDENCAJA FROM CA_CAJA WHERE CODICAJA = " + N(Ent(mov, "CODICAJA"))));
            ado::Recordset cajero = catalogs::Abre("SELECT IDENCAJE, CODIUSUA FROM CA_CAJE WHERE CODICAJE = " +
                                                   N(Ent(mov, "CODICAJE")));
            if (!cajero.Eof()) {
                Pon_Texto(t, "IDENCAJE", Txt(cajero, "IDENCAJE"));
                Pon_Texto(t, "NOMBCAJE", LVelm::Usuario_Nombre(Ent(cajero, "CODIUSUA")));
            }
            catalogs::Cierra(cajero);
            Detalles_Pago(t, Ent(mov, "CODICMOV"), historico);
        } else {
            Pon(t, "NUMERECI", vb::Variant(recibo));
            const double suma = Num(fila, "DEBICRED") + Num(fila, "MONTINTE") + Num(fila, "MONTCOMI") +
                                Num(fila, "MONTSEGU") + Num(fila, "MONTMORA") + Num(fila, "MONTOTRO") +
                                Num(fila, "OTROCARG") + abono_capital + Num(fila, "MONTANRE") - Num(fila, "MONTANCO");
            Pon_Texto(t, "MONTLETR", vb::Left(Rutinas::Monto_Letras(R(suma)), 250));
        }
        catalogs::Cierra(mov);

        Pon_Texto(t, "AGENEXTE", agente_externo);
        Pon_Texto(t, "DESCCONC", descripcion_concepto);
        Pon_Texto(t, "NOMBUSUA", LVelm::Usuario_Nombre(Ent(fila, "CODIUSUA")));

        Pon(t, "ATRACAPI", R(atra_capi));
        Pon(t, "ATRAINTE", R(atra_inte));
        Pon(t, "ATRASEGU", R(atra_segu));
        Pon(t, "ATRAOTRO", R(atra_otro));
        Pon(t, "ATRACOMI", 0.0);
        Pon(t, "ATRAMORA", Num(fila, "MONTMORA"));
        Pon(t, "FUTUCAPI", R(futu_capi));
        Pon(t, "FUTUINTE", R(futu_inte));
        Pon(t, "FUTUSEGU", R(futu_segu));
        Pon(t, "FUTUCOMI", 0.0);
        Pon_Texto(t, "ATRAMESE", vb::Trim(atra_mes1 + " " + atra_mes2));
        Pon_Texto(t, "FUTUMESE", vb::Trim(futu_mes1 + " " + futu_mes2));
        Pon_Texto(t, "VIGEMESE", vige_mes);

        std::string ide_moneda = "RD$", des_moneda = "(Local)";
        if (Num(fila, "CODITIMO") > 0) {
            TConCue cue;
            if (cue.Moneda_Busca(Ent(fila, "CODITIMO"))) {
                ide_moneda = cue.MON_IDE;
                des_moneda = cue.MON_DES;
            }
        }
        Pon_Texto(t, "IDENMONE", ide_moneda);
        Pon_Texto(t, "DESCMONE", des_moneda);

        Pon(t, "PROYMONT", distribucion);
        const std::pair<const char*, double> proy[] = {
            {"PROYCAPI", primera.capital}, {"PROYINTE", primera.interes}, {"PROYCOMI", primera.comision},
            {"PROYMORA", primera.mora},    {"PROYSEGU", primera.seguro},  {"PROYOTCA", primera.otros},
            {"PROYCAMI", primera.administrativos}, {"PROMONTT", monto_total}, {"PROCAPIT", segunda.capital},
            {"PROINTET", segunda.interes}, {"PROCOMIT", segunda.comision}, {"PROMORAT", segunda.mora},
            {"PROSEGUT", segunda.seguro},  {"PROOTCAT", segunda.otros},   {"PROCAMIT", segunda.administrativos}};
        for (const auto& [c, v] : proy) Pon(t, c, v);
        Pon_Texto(t, "PROYCONC", primera.concepto);
        Pon(t, "PROYUMPA", Es_Fecha(primera.mes_pagado) ? vb::Variant(primera.mes_pagado) : vb::Variant(vb::Null));
        Pon(t, "PROYUMAB", Es_Fecha(primera.mes_abonado) ? vb::Variant(primera.mes_abonado) : vb::Variant(vb::Null));
        t.Update();
        catalogs::Cierra(t);
        catalogs::Cierra(pres);

        // The codification of the cash transaction the receipt documents.
        const bool nota_db_cr = tipo == "NC" || tipo == "ND";
        if ((nota_db_cr && conf.CEMP_IMCO_NCND == 1) || (!nota_db_cr && conf.CEMP_IMCO == 1)) {
            ado::Recordset tr = catalogs::Abre("SELECT CODITRAN FROM CA_TRAN WHERE CODIPRES = " + N(prestamo) +
                                               " AND CODIORIG IN " + origenes + " ORDER BY CODITRAN");
            int32_t transaccion = 0;
            for (; !tr.Eof(); tr.MoveNext()) {
                if (transaccion == 0 || nota_db_cr) transaccion = Ent(tr, "CODITRAN");
            }
            catalogs::Cierra(tr);
            if (transaccion > 0) Recibo_ImprimeCodificacion(empresa, transaccion, maquina);
        }
        // The cash breakdown of the movement that took the payment, printed
        // within the receipt when the company asks for it.
        if (conf.CEMP_ETDC == 1)
            Desglose_Caja::Entidad_Llena(empresa, maquina, "PR", actividad, prestamo,
                                         static_cast<int32_t>(LVelm::Valor_Numerico(actirela)));

        // The instalments and charges it paid, with what earlier activities
        // had paid on each instalment.
        {
            const int32_t otra = relacionada > 0 ? relacionada : actividad;
            const int32_t tope = std::min(actividad, otra);
            ado::Recordset c;
            Rutinas::Acceso_DatosRep(c, "SELECT * FROM TPRRECI_C WHERE NUMEMAQU = " + trabajo);
            ado::Recordset d = catalogs::Abre("SELECT CODIDEPA, CODICUOT, CODIPRES FROM PR_DEPA WHERE CODIACTI IN (" +
                                              N(actividad) + ", " + N(otra) + ") ORDER BY CODIDEPA");
            for (; !d.Eof(); d.MoveNext()) {
                ado::Recordset s = catalogs::Abre(
                    "SELECT SUM(PAGOCAPI) AS CAPI, SUM(PAGOINTE) AS INTE, SUM(PAGOCOMI) AS COMI, SUM(PAGOSEGU) AS "
                    "SEGU, SUM(PAGOOTRO) AS OTRO FROM Qprdepa2 WHERE CODICUOT = " +
                    N(Ent(d, "CODICUOT")) + " AND CODIPRES = " + N(Ent(d, "CODIPRES")) +
                    " AND ESTAACTI = 'A' AND CODIACTI < " + N(tope) +
                    " AND (TIPOACTI <> 'ND' OR ISNULL(CODIORIG, 0) > 0)");
                c.AddNew();
                Pon(c, "NUMEMAQU", vb::Variant(maquina));
                Pon(c, "CODIACTI", vb::Variant(actividad));
                Pon(c, "CODIDEPA", Val(d, "CODIDEPA"));
                Pon(c, "PAGOCARG", 0.0);
                const std::pair<const char*, const char*> antes[] = {{"ANTECAPI", "CAPI"}, {"ANTEINTE", "INTE"},
                                                                     {"ANTECOMI", "COMI"}, {"ANTESEGU", "SEGU"},
                                                                     {"ANTEOTRO", "OTRO"}};
                for (const auto& [destino, suma] : antes) Pon(c, destino, s.Eof() ? 0.0 : Num(s, suma));
                c.Update();
                catalogs::Cierra(s);
            }
            catalogs::Cierra(d);
            ado::Recordset g = catalogs::Abre("SELECT CODICARG, MONTCARG FROM PR_ACRE WHERE CODIACTI IN (" +
                                              N(actividad) + ", " + N(otra) + ") AND CODICARG > 0 ORDER BY CODIACRE");
            for (; !g.Eof(); g.MoveNext()) {
                c.AddNew();
                Pon(c, "NUMEMAQU", vb::Variant(maquina));
                Pon(c, "CODIACTI", vb::Variant(actividad));
                Pon(c, "CODICARG", Val(g, "CODICARG"));
                Pon(c, "PAGOCARG", Num(g, "MONTCARG"));
                c.Update();
            }
            catalogs::Cierra(g);
            catalogs::Cierra(c);
        }
        hecho = true;
    });
    return hecho;
}
