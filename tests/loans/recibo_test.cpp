// The printable receipt of a posted loan activity, read back from the report
// database's work tables, with the texts and totals it gathers.
#include <gtest/gtest.h>

#include <string>

#include "core/data/sesion.h"
#include "core/text/letras.h"
#include "core/data/tdatcon.h"
#include "cuotas_entorno.h"
#include "loans/tconpre2.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"

namespace {

using fixture::Inserta_Con_Codigos;

// A fresh server with the report connection open too: the receipt is built there.
struct Recibo {
    prueba::Entorno e;
    fixture::TestServer& srv = e.srv;
    int32_t prestamo = 0;

    Recibo() {
        TDatCon::ConRep().Open(srv.ReportConnectionString());
        Sesion::Codigo_Empresa = 1;
        prueba::Empresa(e, "C", 360, 0, "04/10/2026", ", IMPRCODI", ", 1");
        Inserta_Con_Codigos(srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, DIRECLIE",
                            "(1, 'C-1', 'ANA', 'PEREZ', 'CALLE 1')");
        srv.Exec("INSERT INTO GE_CLTE (CODICLIE, NUMETELE) VALUES (1, '809-555-0001'), (1, '809-555-0002'), "
                 "(1, '809-555-0003')");
        Inserta_Con_Codigos(srv, "GE_SUCU", "CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU", "(1, 1, 'S01', 'PRINCIPAL')");
        Inserta_Con_Codigos(srv, "SE_USUA", "CODIUSUA, NOMBUSUA", "(1, 'CAJERA UNO')");
        // Interest-free, so that each instalment owes its principal alone.
        prueba::Prestamo p;
        p.tasa = 0;
        p.balance = 98600;
        p.monto = 12000;
        p.cuota = 1000;
        p.extra_col = ", IDENPRES, CUOTSEGU, CUOTCARG, FECHPRES";
        p.extra_val = ", 'PR-7', 25, 5, '01/15/2026'";
        prestamo = prueba::Inserta_Prestamo(e, p);

        const char* cuotas[] = {"1, 1, 'P', 'C', '02/15/2026', 1000, 1000",
                                "2, 2, 'P', 'B', '03/15/2026', 1000, 400",
                                "3, 3, 'P', 'A', '04/15/2026', 1000, 0"};
        for (const char* c : cuotas)
            srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, "
                     "CAPICUOT, DCAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMMORA, MORACUOT) "
                     "VALUES (1, 1, " + std::string(c) + ", 0, 0, 0, 0, 0, 0, 0)");
        // Activity 5 paid 400 of instalment 1 earlier; collection 10 paid the
        // rest of it and 400 of instalment 2, by cash and a cheque.
        Inserta_Con_Codigos(
            srv, "PR_ACTI",
            "CODIACTI, CODIEMPR, CODIPRES, CODISUCU, FECHDOCU, FECHEFEC, TIPOACTI, ESTAACTI, DEBICRED, MONTINTE, "
            "MONTCOMI, MONTMORA, MONTSEGU, BALARESU, CODIUSUA, INTEPEND",
            "(5, 1, 1, 1, '02/10/2026', '02/10/2026', 'CO', 'A', 400, 0, 0, 0, 0, 99600, 1, 0), "
            "(10, 1, 1, 1, '03/20/2026', '03/20/2026', 'CO', 'A', 1000, 0, 0, 0, 0, 98600, 1, 12.5)");
        srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGOCAPI) VALUES (5, 1, 1, 400), (10, 1, 1, 600), "
                 "(10, 1, 2, 400)");
        Inserta_Con_Codigos(srv, "CA_CAJA", "CODICAJA, CODIEMPR, CODISUCU, IDENCAJA", "(1, 1, 1, 'CJ1')");
        Inserta_Con_Codigos(srv, "CA_CAJE", "CODICAJE, CODIEMPR, CODIUSUA, IDENCAJE", "(1, 1, 1, 'K1')");
        Inserta_Con_Codigos(srv, "GE_ENTI", "CODIENTI, DESCENTI", "(1, 'BANCO UNO')");
        Inserta_Con_Codigos(srv, "CA_TRAN",
                            "CODITRAN, CODIEMPR, CODICAJA, CODIPRES, CODIORIG, NUMEDOCU, FECHTRAN, DESCTRAN",
                            "(40, 1, 1, 1, 10, 77, '03/20/2026 10:30', 'COBRO DE PRESTAMO')");
        Inserta_Con_Codigos(srv, "CA_CMOV",
                            "CODICMOV, CODIEMPR, CODICAJA, TIPOMOVI, CODIELEM, CODIORIG, NUMEDOCU, CODICAJE, CODISUCU",
                            "(60, 1, 1, 'RIPR', 1, 10, 77, 1, 1)");
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC, MONTCHEQ, MONTTARJ, MONTOTRA) VALUES (60, 700, 300, 0, 0)");
        srv.Exec("INSERT INTO CA_CDEO (CODICMOV, NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIENTI) VALUES (60, '12345', "
                 "'20/03/2026', 300, 1)");
        Inserta_Con_Codigos(srv, "CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN",
                            "(1, 1, '1101', 'CAJA'), (1, 2, '1201', 'PRESTAMOS')");
        srv.Exec("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, 40, 1, 1000), "
                 "(1, 40, 2, -1000)");
    }

    bool Genera(int32_t actividad, int16_t reimpresion = 0, double pendiente = 0, int32_t recibo = 0,
                double distribucion = 0) {
        std::string tipo;
        int32_t caracteristica = -1;
        TConPre2 a;
        return a.Actividad_ReciboGenera(1, actividad, "10/04/2026", 50, pendiente, recibo, tipo, "DETALLE", "", 1000,
                                        0, reimpresion, caracteristica, distribucion, 0);
    }
    vb::Variant Columna(const std::string& c) const {
        return srv.Value("SELECT " + c + " FROM TPRRECI WHERE NUMEMAQU = 50", srv.Names().report);
    }
    long Filas(const std::string& tabla) const {
        return srv.Value("SELECT COUNT(*) FROM " + tabla + " WHERE NUMEMAQU = 50", srv.Names().report).ToLong();
    }
};

std::string Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : v.ToString(); }

TEST(ReciboPrestamo, CobroConSuMovimientoCuotasYCodificacion) {
    Recibo r;
    ASSERT_TRUE(r.Genera(10));
    EXPECT_EQ(r.Filas("TPRRECI"), 1);
    struct {
        const char* columna;
        const char* esperado;
    } textos[] = {
        {"TIPOACTI", "CO"},
        {"IDENPRES", "PR-7"},
        {"NOMBCLIE", "ANA"},
        {"APELCLIE", "PEREZ"},
        {"TELECLIE", "809-555-0001   809-555-0002"},
        {"PERSAUT1", "C-1 ANA PEREZ"},
        {"IDENSUCU", "S01"},
        {"IDENCAJA", "CJ1"},
        {"IDENCAJE", "K1"},
        {"NOMBCAJE", "CAJERA UNO"},
        {"NOMBUSUA", "CAJERA UNO"},
        {"CONCACTI", "SALDO A CUOTA 1(FEB) Y ABONO A CUOTA 2(MAR)/12 Y RESTA 600.00"},
        {"CONCACT3", "SALDO A CUOTA 1(FEB) Y ABONO A CUOTA 2(MAR)/12"},
        {"CONCACT5", "RESTA 600.00"},
        {"IDENMONE", "RD$"},
        {"HORATRAN", "10:30 AM"},
        {"DETATRAN", "DETALLE"},
        {"NOTATRA1", "COBRO DE PRESTAMO"},
        {"ATRAMESE", "02/2026 03/2026"},
        {"LETRORIG", "CAJA :  = 700.00; CHEQUE:12345 300.00 BANCO UNO"},
        {"FECHULCU", "15/02/2026"},
    };
    for (const auto& t : textos) EXPECT_EQ(Texto(r.Columna(t.columna)), t.esperado) << t.columna;
    struct {
        const char* columna;
        double esperado;
    } numeros[] = {
        {"CODIACTI", 10},   {"CODIPRES", 1},      {"NUMERECI", 77},     {"MONTEFEC", 700},  {"MONTCHEQ", 300},
        {"DEBICRED", 1000}, {"BALARESU", 98600},  {"BALAANTE", 99600},  {"CUOTMENS", 1030}, {"INTEPEND", 12.5},
        {"RANGCUO1", 1},    {"RANGCUO2", 2},      {"PMONTCAPI", 1600},  {"PCANTCUOT", 2},   {"AMONTCAPI", 600},
        {"ACANTCUOT", 1},   {"CUOTATRA", 1},      {"MONTRECI", 1000},
        {"ATRACAPI", 1000}, {"FUTUCAPI", 0},
    };
    for (const auto& n : numeros) EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna(n.columna)), n.esperado) << n.columna;
    EXPECT_NE(Texto(r.Columna("DETACHE1")).find("BANCO UNO"), std::string::npos);
    EXPECT_TRUE(r.Columna("DETACHE2").IsNull());
    EXPECT_FALSE(Texto(r.Columna("MONTLETR")).empty());
    EXPECT_EQ(Texto(r.Columna("PROCUOTA")), "15/03/2026");

    const auto asientos = r.srv.Rows("SELECT CODITRAN, IDENCUEN, MONTASIE FROM TPRRECIA WHERE NUMEMAQU = 50 ORDER BY "
                                     "IDENCUEN",
                                     r.srv.Names().report);
    ASSERT_EQ(asientos.size(), 2u);
    EXPECT_EQ(asientos[0][0].ToLong(), 40);
    EXPECT_DOUBLE_EQ(vb::CDbl(asientos[1][2]), -1000);
    // What the earlier activity had paid on each instalment the collection touched.
    const auto detalle = r.srv.Rows("SELECT C.ANTECAPI FROM TPRRECI_C C WHERE C.NUMEMAQU = 50 ORDER BY C.CODIDEPA",
                                    r.srv.Names().report);
    ASSERT_EQ(detalle.size(), 2u);
    EXPECT_DOUBLE_EQ(vb::CDbl(detalle[0][0]), 400);
    EXPECT_DOUBLE_EQ(vb::CDbl(detalle[1][0]), 0);
}

// A reprint builds the same receipt from what is stored, replacing the rows.
// A company that prints the cash breakdown within its receipts gets the
// breakdown of the movement that took the payment under the work number;
// otherwise the builder leaves that work table alone.
TEST(ReciboPrestamo, DesgloseDelMovimientoCuandoLaEmpresaLoImprimeEnElRecibo) {
    Recibo r;
    r.srv.Exec("UPDATE CA_CMOV SET CODITRAN = 40 WHERE CODICMOV = 60");
    r.srv.Exec("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF) VALUES (500, 0)");
    r.srv.Exec("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF) VALUES (200, 0)");
    r.srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (60, 2, 'R', 1)");
    r.srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (60, 1, 'R', 1)");
    r.srv.Exec("INSERT INTO TCADESG (NUMEMAQU, CODICMOV) VALUES (50, 555)", r.srv.Names().report);
    ASSERT_TRUE(r.Genera(10));
    EXPECT_EQ(r.Filas("TCADESG"), 1) << "not asked for: left alone";

    r.srv.Exec("UPDATE AD_CONF SET ENTODECA = 1");
    ASSERT_TRUE(r.Genera(10));
    const auto filas = r.srv.Rows("SELECT CODICMOV, MONTMONE, CANTMONE FROM TCADESG WHERE NUMEMAQU = 50",
                                  r.srv.Names().report);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0].ToLong(), 60);
    EXPECT_DOUBLE_EQ(filas[0][1].ToDouble(), 500) << "largest value first";
    EXPECT_DOUBLE_EQ(filas[1][1].ToDouble(), 200);
    EXPECT_DOUBLE_EQ(filas[1][2].ToDouble(), 1);
}

TEST(ReciboPrestamo, ReimpresionIgualALaPrimera) {
    Recibo r;
    ASSERT_TRUE(r.Genera(10));
    const auto primera = r.srv.Rows("SELECT * FROM TPRRECI WHERE NUMEMAQU = 50", r.srv.Names().report);
    ASSERT_TRUE(r.Genera(10, 1));
    const auto segunda = r.srv.Rows("SELECT * FROM TPRRECI WHERE NUMEMAQU = 50", r.srv.Names().report);
    ASSERT_EQ(primera.size(), 1u);
    ASSERT_EQ(segunda.size(), 1u);
    const auto columnas = r.srv.Rows(
        "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TPRRECI' ORDER BY ORDINAL_POSITION",
        r.srv.Names().report);
    ASSERT_EQ(columnas.size(), primera[0].size());
    for (size_t i = 0; i < columnas.size(); ++i) {
        const std::string c = columnas[i][0].ToString();
        if (c == "REIMPRIM") continue;
        EXPECT_TRUE(fixture::Igual(primera[0][i], segunda[0][i])) << c;
    }
    EXPECT_EQ(vb::CDbl(r.Columna("REIMPRIM")), 1);
    EXPECT_EQ(r.Filas("TPRRECIA"), 2);
    EXPECT_EQ(r.Filas("TPRRECI_C"), 2);
}

// A missing activity, or a missing related one, leaves no receipt: the rows
// of an earlier receipt of the work number are gone too.
TEST(ReciboPrestamo, ActividadInexistenteNoDejaRecibo) {
    Recibo r;
    r.srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, TIPOACTI, ESTAACTI, ACTIRELA, BALARESU) VALUES (1, 1, 'NC', "
               "'A', 998, 1)");
    const int32_t sin_relacionada = static_cast<int32_t>(r.srv.Value("SELECT MAX(CODIACTI) FROM PR_ACTI").ToLong());
    for (int32_t actividad : {999, sin_relacionada}) {
        ASSERT_TRUE(r.Genera(10));
        EXPECT_FALSE(r.Genera(actividad)) << actividad;
        EXPECT_EQ(r.Filas("TPRRECI"), 0) << actividad;
        EXPECT_EQ(r.Filas("TPRRECIA"), 0) << actividad;
        EXPECT_EQ(r.Filas("TPRRECI_C"), 0) << actividad;
    }
}

// An activity without a cash movement prints the caller's number and spells
// its own amounts; a payment of late charge alone says so; the interest
// pending before the payment loses what the payment paid.
TEST(ReciboPrestamo, SinMovimientoMoraYInteresPendiente) {
    Recibo r;
    Inserta_Con_Codigos(r.srv, "PR_ACTI",
                        "CODIACTI, CODIEMPR, CODIPRES, CODISUCU, FECHDOCU, FECHEFEC, TIPOACTI, ESTAACTI, DEBICRED, "
                        "MONTINTE, MONTCOMI, MONTMORA, MORAPEND, BALARESU, CODIUSUA, CONCRECI",
                        "(20, 1, 1, 1, '03/25/2026', '03/25/2026', 'CO', 'A', 0, 300, 50, 50, 10, 98600, 1, NULL), "
                        "(21, 1, 1, 1, '03/26/2026', '03/26/2026', 'CO', 'A', 0, 0, 0, 40, 0, 98600, 1, NULL), "
                        "(22, 1, 1, 1, '03/27/2026', '03/27/2026', 'CO', 'A', 0, 0, 0, 40, 0, 98600, 1, 'PROPIO')");
    struct {
        int32_t actividad;
        double pendiente_dado;
        const char* concepto;
        double pendiente_escrito;
    } casos[] = {
        {20, 1000, "ABONO A MORA: 50.00", 650},
        {21, 0, "PAGO MORA: 40.00", 0},
        {22, 0, "PROPIO", 0},
    };
    for (const auto& k : casos) {
        ASSERT_TRUE(r.Genera(k.actividad, 0, k.pendiente_dado, 555)) << k.actividad;
        EXPECT_EQ(Texto(r.Columna("CONCACTI")), k.concepto) << k.actividad;
        EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("INTEPEND")), k.pendiente_escrito) << k.actividad;
        EXPECT_EQ(r.Columna("NUMERECI").ToLong(), 555) << k.actividad;
        EXPECT_TRUE(r.Columna("MONTEFEC").IsNull()) << k.actividad;
        EXPECT_EQ(r.Filas("TPRRECIA"), 0) << k.actividad;
    }
    ASSERT_TRUE(r.Genera(20, 0, 0, 555));
    // Interest 300, commission 50 and late charge 50, in words.
    EXPECT_EQ(Texto(r.Columna("MONTLETR")), Rutinas::Monto_Letras(400));
    EXPECT_FALSE(r.Columna("FECHEFEC").IsNull());  // interest paid: the effective date stays
    ASSERT_TRUE(r.Genera(21, 0, 0, 555));
    EXPECT_TRUE(r.Columna("FECHEFEC").IsNull());
}

TEST(ReciboPrestamo, ConceptoDeNotasYSaldo) {
    Recibo r;
    Inserta_Con_Codigos(r.srv, "PR_ACTI", "CODIACTI, CODIEMPR, CODIPRES, TIPOACTI, ESTAACTI, ACTICOBR, BALARESU",
                        "(30, 1, 1, 'ND', 'A', 0, 500), (31, 1, 1, 'NC', 'A', 1, 500), (32, 1, 1, 'NC', 'A', 0, 500), "
                        "(33, 1, 1, 'CO', 'A', 0, 0)");
    struct {
        int32_t actividad;
        const char* concepto;
    } casos[] = {{30, "NOTA DE DEBITO"},
                 {31, "ABONO AL CAPITAL"},
                 {32, "NOTA DE CREDITO"},
                 {33, "SALDO A PRESTAMO"},
                 {999, ""}};
    for (const auto& k : casos) {
        std::string a = "x", b = "x", c = "x", d = "x";
        TConPre2 p2;
        EXPECT_EQ(p2.Recibo_CreaConceptoCobro(k.actividad, a, b, c, d), k.concepto) << k.actividad;
        EXPECT_EQ(a + b + c + d, "") << k.actividad;
    }
}

// A first print asked for a projection stores it with the activity; a
// reprint of a company that works with advances reads it back, with what
// the activity's advance would pay.
TEST(ReciboPrestamo, ProyeccionGuardadaYAnticipoEnLaReimpresion) {
    Recibo r;
    ASSERT_TRUE(r.Genera(10, 0, 0, 0, 500));
    EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("PROMONTT")), 500);
    EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("PROCAPIT")), 500);  // instalment 2 still owes 600 of principal
    EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("PROYCAPI")), 0);    // no second amount: no first projection
    EXPECT_EQ(r.srv.Value("SELECT COUNT(*) FROM PR_PRAN WHERE CODIACTI = 10").ToLong(), 1);

    r.srv.Exec("UPDATE AD_CONF SET TRABANTI = 1\nUPDATE PR_ACTI SET MONTANRE = 200 WHERE CODIACTI = 10");
    ASSERT_TRUE(r.Genera(10, 1));
    EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("PROYMONT")), 200);
    EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("PROCAPIT")), 500);
    EXPECT_DOUBLE_EQ(vb::CDbl(r.Columna("PROMONTT")), 0);
    EXPECT_EQ(Texto(r.Columna("ANTIVAPA")), "Pagado de Capital: 200.00");
    EXPECT_EQ(Texto(r.Columna("ANTICUPA")), "ABONO A CUOTA 2");
    EXPECT_EQ(Texto(r.Columna("ANTISICU")), "Siguiente Cuota pagar:2 - 15/03/2026");
    EXPECT_EQ(r.srv.Value("SELECT COUNT(*) FROM PR_PRAN").ToLong(), 1) << "a reprint stores nothing";
}

// Pending and overdue totals at a date: due on the date is pending, not yet
// overdue, except on a daily loan; settled and cancelled rows never count.
TEST(ReciboPrestamo, TotalesPendientes) {
    Recibo r;
    r.srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
               "DCAPICUOT) VALUES (1, 1, 4, 4, 'P', 'D', '03/01/2026', 500, 0)");
    struct {
        const char* forma;
        const char* fecha;
        double vencido;
        int32_t cuotas_vencidas;
    } casos[] = {{"M", "15/03/2026", 0, 0}, {"D", "15/03/2026", 600, 1}, {"M", "16/03/2026", 600, 1},
                 {"M", "", 600, 1}};
    for (const auto& k : casos) {
        r.srv.Exec(std::string("UPDATE PR_PRES SET FORMPAGO = '") + k.forma + "'");
        TConPre2 p2;
        TConPre2::Totales_Pendientes v, p;
        ASSERT_TRUE(p2.Prestamo_TotalesPendientes(1, 1, k.fecha, v, p)) << k.fecha;
        EXPECT_DOUBLE_EQ(v.capital, k.vencido) << k.forma << k.fecha;
        EXPECT_EQ(v.cuotas, k.cuotas_vencidas) << k.forma << k.fecha;
        EXPECT_DOUBLE_EQ(p.capital, 1600) << k.fecha;
        EXPECT_EQ(p.cuotas, 2) << k.fecha;
    }
    TConPre2 p2;
    TConPre2::Totales_Pendientes v, p;
    EXPECT_FALSE(p2.Prestamo_TotalesPendientes(1, 999, "", v, p));
}

}  // namespace
