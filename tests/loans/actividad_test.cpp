// The loan activity: its record, the staging of its detail, and its posting
// through the database's procedures (run for real), with the bounded retry of
// the provider's generic failure and the all-or-nothing of the posting.
// Server errors reach the shared handler, which asks whether to leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "core/text/numeros.h"
#include "engine/engine.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre2.h"
#include "loans/tconpre2_lineas.h"
#include "vb/convert.h"
#include "vb/strings.h"
#include "vb/date.h"

namespace server::procs {
void Caja_ActiPrestamo_Registra(engine::ProcContext& ctx);
void Registra_Loans_actividad();
}  // namespace server::procs

namespace {

using prueba::Entorno;

constexpr int32_t kLote = 4711;

double Num(const vb::Variant& v) { return LVelm::Valor_Numerico(v); }
std::string Txt(const vb::Variant& v) { return LVelm::Valor_Texto(v); }

std::string Der(double v, int ancho) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s(b);
    return std::string(static_cast<size_t>(std::max(0, ancho - static_cast<int>(s.size()))), ' ') + s;
}
std::string Izq(const std::string& s, int ancho) { return s + std::string(static_cast<size_t>(ancho) - s.size(), ' '); }

// An instalment detail line as the application lays it out.
struct Pago {
    int32_t cuota;
    double capi = 0, capo = 0, inte = 0, comi = 0, segu = 0, mora = 0, dint = 0, dcom = 0, dmor = 0, dseg = 0,
           decr = 0, otro = 0, dege = 0, dotr = 0;
};
std::string Linea(const Pago& p) {
    return Izq(std::to_string(p.cuota), 10) + Der(p.capi, 20) + Der(p.capo, 10) + Der(p.inte, 10) + Der(p.comi, 10) +
           Der(p.segu, 10) + Der(p.mora, 10) + Der(p.dint, 10) + Der(p.dcom, 10) + Der(p.dmor, 10) + Der(p.dseg, 10) +
           Der(p.decr, 20) + Der(p.otro, 10) + Der(p.dege, 10) + Der(p.dotr, 10);
}

// Loan 1 of company 1, balance 3000 in three monthly instalments of 1000
// capital and 50 interest; instalment 1 owes 20 of late charge.
void Prestamo(Entorno& e) {
    e.srv.Exec(R"(
INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, BALAACTU, BALAMDIS, ESTAPRES, LINECRED, MONTPRES) VALUES (1, 1, 7, 'P-1', 3000, 0, 'A', 0, 3000)
INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMMORA, DCAPICUOT, DCAPIOTRO, DINTECUOT, DCOMICUOT, DSEGUCUOT, DOTROCUOT, MORACUOT, DEBICRED) VALUES (1, 1, 1, 1, 'P', 'A', '02/15/2026', 1000, 0, 50, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0)
INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMMORA, DCAPICUOT, DCAPIOTRO, DINTECUOT, DCOMICUOT, DSEGUCUOT, DOTROCUOT, MORACUOT, DEBICRED) VALUES (1, 1, 2, 2, 'P', 'A', '03/15/2026', 1000, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMMORA, DCAPICUOT, DCAPIOTRO, DINTECUOT, DCOMICUOT, DSEGUCUOT, DOTROCUOT, MORACUOT, DEBICRED) VALUES (1, 1, 3, 3, 'P', 'A', '04/15/2026', 1000, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
)");
}

// The collection the teller posts: instalment 1 in full with its late
// charge, 500 of instalment 2's capital after its interest; document date
// 20/03/2026, when both are due.
void Cobro(TConPre2& a, double capital = 1500) {
    a.Actividad_Limpia();
    a.ACT_SUCU = vb::Variant(1);
    a.ACT_PRES = vb::Variant(1);
    a.ACT_ESTA = "A";
    a.ACT_TIPO = "CO";
    a.ACT_FECH = vb::Variant(std::string("20/03/2026"));
    a.ACT_FEFE = vb::Variant(std::string("20/03/2026"));
    a.ACT_DECR = capital;
    a.ACT_INTE = 100;
    a.ACT_MORA = 20;
    a.ACT_NCUO = 2;
    a.ACT_USUA = vb::Variant(3);
    a.DES_NOTA = "Cobro de prueba";
}

// Stand-in for the cash desk's staging of the breakdown: the cash pieces by
// denomination and the cheques' numbers and amounts. Until a test turns it on
// it refuses, as a posting without the cash desk's staging must stop.
struct Detalle_Caja final : Registro_Detalle_Caja {
    bool activo = false;
    bool Registra_Detalle(int32_t empresa, int32_t lote, const Desglose_Movimiento& d) override {
        if (!activo) return false;
        ado::Connection con = TDatCon::ConDat();
        con.Execute("DELETE FROM TCADETR WHERE CODIUNIC = " + std::to_string(lote));
        const auto efectivo = [&](const std::vector<Efectivo_Desglose>& v, const char* tipo) {
            for (const auto& x : v)
                con.Execute(
                    "INSERT INTO TCADETR (CODIUNIC, CODIEMPR, TIPOREGI, TIPODESG, CODITIDI, CANTDIST) VALUES (" +
                    std::to_string(lote) + ", " + std::to_string(empresa) + ", 'EF', '" + tipo + "', " +
                    std::to_string(static_cast<int>(x.CODITIDI)) + ", " + std::to_string(static_cast<int>(x.CANTDIST)) +
                    ")");
        };
        efectivo(d.recibido, "R");
        efectivo(d.entregado, "E");
        for (const auto& c : d.cheques)
            con.Execute("INSERT INTO TCADETR (CODIUNIC, CODIEMPR, TIPOREGI, NUMEDOCU, MONTCHEQ) VALUES (" +
                        std::to_string(lote) + ", " + std::to_string(empresa) + ", 'CK', '" + c.NUMEDOCU + "', " +
                        std::to_string(c.MONTCHEQ) + ")");
        return true;
    }
};
Detalle_Caja& Detalle_Caja_Prueba() {
    static Detalle_Caja d;
    return d;
}

// The teller's lists of one payment: 1570 = 1000 in cash (two 500 notes),
// 600 by cheque, 30 of change.
struct Teller {
    forms::Form f{"Fcamenu_prueba"};
    forms::ListBox Lcarg{&f, "Lcarg"}, Ldeta{&f, "Ldeta"}, Lrec{&f, "Lrec"}, Lent{&f, "Lent"}, Lcheq{&f, "Lcheq"},
        Ltarj{&f, "Ltarj"};
    TConPre2::Caja_Posteo caja;
    Teller() {
        Ldeta.AddItem(Linea({.cuota = 1, .capi = 1000, .inte = 50, .mora = 20}));
        Ldeta.AddItem(Linea({.cuota = 2, .capi = 500, .inte = 50}));
        Lrec.AddItem(std::string(8, ' ') + "2" + std::string(22, ' ') + "5");
        Lent.AddItem(std::string(8, ' ') + "3" + std::string(22, ' ') + "9");
        Lcheq.AddItem(Izq("000123", 22) + Der(600, 15));
        caja.RealizaCobro = 1;
        caja.CAJACODI = 4;
        caja.CODICAJE = 6;
        caja.NUMECUAD = 12;
        caja.MONTOEFEC = 970;
        caja.Totalcheques = 600;
        caja.OrigenTransaccion = "COBRO";
    }
    bool Postea(TConPre2& a, int32_t& actividad, const vb::Variant& CONTACTU = vb::Variant()) {
        double cap = 0, otr = 0, tot = 0;
        int16_t depo = 0;
        int32_t cuenta = 0;
        std::string otmo;
        return a.CajaMovi_ActiPrestamo_Registra(1, kLote, actividad, CONTACTU, Lineas_Cobro::Distribucion(Lcarg, Ldeta),
                                                Lineas_Cobro::Desglose(Lrec, Lent, Lcheq, Ltarj, nullptr), 0, true, 0,
                                                0, cap, otr, depo, tot, cuenta, otmo, caja, Detalle_Caja_Prueba());
    }
};

// The journal lines of the payment under the work number: cash to 11, capital
// and interest to 21, with a branch share each.
void Asiento(Entorno& e) {
    e.srv.Exec(R"(
INSERT INTO TCAASIE (CODIEMPR, NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (1, 4711, 'AC', 11, 1570)
INSERT INTO TCAASIE (NUMEMAQU, TIPODETA, CODIASPR, CODISUCU, MONTSUCU) VALUES (4711, 'AS', 1, 1, 1570)
INSERT INTO TCAASIE (CODIEMPR, NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (1, 4711, 'AC', 21, -1570)
INSERT INTO TCAASIE (NUMEMAQU, TIPODETA, CODIASPR, CODISUCU, MONTSUCU) VALUES (4711, 'AS', 3, 1, -1570)
)");
}

struct Registro_Caja {
    Registro_Caja() { Detalle_Caja_Prueba().activo = true; }
    ~Registro_Caja() { Detalle_Caja_Prueba().activo = false; }
};

bool Contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
// Some message of the list holds the text (the shared handler's question
// quotes the server's text).
bool Menciona(const std::vector<std::string>& v, const std::string& s) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& m) { return m.find(s) != std::string::npos; });
}

}  // namespace

TEST(ActividadRegistro, LimpiaYBusca) {
    Entorno e;
    e.srv.Exec(R"(
INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, CODISUCU, FECHDOCU, TIPOACTI, ESTAACTI, DEBICRED, MONTINTE, MONTCOMI, MONTMORA, MONTOTRO, OTROCARG, MONTDESC, MONTSEGU, MONTIMPU, NUMECUOT, OPERACIO, PCAPVENC, PCAPMORA, PINTVENC, PINTMORA, SEGUADMI, INTEPEND, CODIRECI) VALUES (1, 9, 2, '03/20/2026', 'CO', 'A', 100, 10.005, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1.234, 0, 0, 0, 0, 3.14159, 77)
INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, TIPOACTI, ESTAACTI, DEBICRED, MONTINTE, MONTCOMI, MONTMORA, MONTOTRO, OTROCARG, MONTDESC, MONTSEGU, MONTIMPU, NUMECUOT, OPERACIO, PCAPVENC, PCAPMORA, PINTVENC, PINTMORA, SEGUADMI) VALUES (1, 9, 'NC', 'A', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, TIPOACTI, ESTAACTI) VALUES (1, 9, 'CO', 'A')
)");
    TConPre2 a;
    a.ACT_DECR = 5;
    a.DES_NOTA = "x";
    a.ACT_PRES = vb::Variant(3);
    a.Actividad_Limpia();
    EXPECT_EQ(a.ACT_DECR, 0);
    EXPECT_EQ(a.DES_NOTA, "");
    EXPECT_TRUE(a.ACT_PRES.IsNull() || a.ACT_PRES.IsEmpty());

    ASSERT_TRUE(a.Actividad_Busca(1, 1));
    EXPECT_EQ(a.ACT_INTE, 10.01);  // half away from zero
    EXPECT_EQ(a.ACT_INPE, 3.14159);  // kept as stored
    EXPECT_EQ(a.ACT_CAVE, 1.234);
    EXPECT_EQ(a.ACT_TIPO, "CO");
    EXPECT_EQ(vb::CLng(a.ACT_CREC), 77);
    EXPECT_EQ(vb::CLng(a.ACT_CODI), 1);
    EXPECT_EQ(vb::DateText(a.ACT_FECH.ToDate()), "20/03/2026");

    // Null-safe columns of an older row load as 0 or "".
    ASSERT_TRUE(a.Actividad_Busca(1, 2));
    EXPECT_EQ(a.ACT_DEGE, 0);
    EXPECT_EQ(a.ACT_CONC, "");
    EXPECT_TRUE(a.ACT_FECH.IsNull());

    for (int32_t codigo : {0, -3, 99}) {
        a.ACT_DECR = 8;
        EXPECT_FALSE(a.Actividad_Busca(1, codigo)) << codigo;
        EXPECT_EQ(a.ACT_DECR, 0) << codigo;
    }
    // A posted activity never has its amounts Null: reported, not taken for 0.
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    EXPECT_FALSE(a.Actividad_Busca(1, 3));

    EXPECT_TRUE(a.Actividad_Borra(1, 2));
    EXPECT_FALSE(a.Actividad_Borra(1, 2));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 2);
}

TEST(ActividadRegistro, EscalonaDetalle) {
    Entorno e;
    forms::Form f("Fprueba");
    forms::ListBox Lcarg(&f, "Lcarg"), Ldeta(&f, "Ldeta"), Ldepo(&f, "Ldepo");
    Lcarg.MultiSelect(1);
    const auto cargo = [](double monto, int codigo, double capital, double mora) {
        return std::string(10, ' ') + Der(monto, 13) + std::string(77, ' ') + Der(codigo, 10).substr(0, 10) +
               std::string(65, ' ') + Der(capital, 15) + Der(mora, 15);
    };
    Lcarg.AddItem(cargo(100, 5, 80, 20));    // paid in full: "P"
    Lcarg.AddItem(cargo(100.01, 6, 80, 20));  // a cent left: "B"
    Lcarg.AddItem(cargo(50, 7, 50, 0));       // not selected
    Lcarg.Selected(0, true);
    Lcarg.Selected(1, true);
    Ldeta.AddItem(Linea({.cuota = 1, .capi = 10, .inte = 118}));
    // Deposits: the second has a bank operation and is left out, the third
    // keeps its place in the list.
    const auto deposito = [](const std::string& fecha, double monto, int operacion) {
        return Izq(fecha, 10) + std::string(52, ' ') + Der(monto, 12) + std::string(26, ' ') + Der(3, 10) +
               std::string(40, ' ') + Der(0, 10) + Der(1, 10) + std::string(30, ' ') + Der(operacion, 10);
    };
    Ldepo.AddItem(deposito("05/03/2026", 300, 0));
    Ldepo.AddItem(deposito("05/03/2026", 400, 9));
    Ldepo.AddItem(deposito("no es", 500, 0));

    TConPre2 a;
    const std::vector<Deposito_Cobro> depositos = Lineas_Cobro::Depositos(&Ldepo);
    ASSERT_TRUE(a.Actividad_SPRegistraDetalle(1, kLote, Lineas_Cobro::Distribucion(Lcarg, Ldeta), 18, &depositos));
    const auto filas = e.srv.Rows("SELECT TIPOREGI, CODICARG, ESTACARG, PAGOIMPU, MONTDEST, CODIDEPO, FECHDEPO, "
                                  "TIPODEST, MONTLETR FROM TACPRDE WHERE CODIUNIC = 4711 ORDER BY TIPOREGI, CODICARG, "
                                  "CODIDEPO");
    ASSERT_EQ(filas.size(), 5u);
    EXPECT_EQ(Txt(filas[0][0]), "CA");
    EXPECT_EQ(Txt(filas[0][2]), "P");
    EXPECT_EQ(Txt(filas[1][2]), "B");
    EXPECT_EQ(Txt(filas[2][0]), "CD");
    EXPECT_EQ(Num(filas[2][4]), 300);
    EXPECT_EQ(Num(filas[2][5]), 0);
    EXPECT_FALSE(filas[2][6].IsNull());
    EXPECT_EQ(Txt(filas[2][7]), "TR");
    EXPECT_FALSE(Txt(filas[2][8]).empty());
    EXPECT_EQ(Num(filas[3][5]), 2);     // position in the list, the skipped line counted
    EXPECT_TRUE(filas[3][6].IsNull());  // "no es" is no date
    EXPECT_EQ(Txt(filas[4][0]), "DC");
    EXPECT_NEAR(Num(filas[4][3]), 18, 1e-9);

    // Again under the same number: only the new batch stays; without a tax
    // rate the tax is 0.
    Lcarg.Clear();
    ASSERT_TRUE(a.Actividad_SPRegistraDetalle(1, kLote, Lineas_Cobro::Distribucion(Lcarg, Ldeta), 0, nullptr));
    const auto otra = e.srv.Rows("SELECT TIPOREGI, PAGOIMPU, PAGOCAPI, PAGOINTE FROM TACPRDE WHERE CODIUNIC = 4711");
    ASSERT_EQ(otra.size(), 1u);
    EXPECT_EQ(Num(otra[0][1]), 0);
    EXPECT_EQ(Num(otra[0][2]), 10);
    EXPECT_EQ(Num(otra[0][3]), 118);
}

// The teller's posting run for real, then every table it writes read back.
TEST(ActividadPosteo, CobroEnCajaEscribeTodo) {
    Entorno e;
    Prestamo(e);
    Asiento(e);
    Registro_Caja rc;
    Teller t;
    TConPre2 a;
    Cobro(a);
    int32_t actividad = 0;
    ASSERT_TRUE(t.Postea(a, actividad)) << (e.sesion.Mensajes().empty() ? "" : e.sesion.Mensajes().back());
    EXPECT_EQ(actividad, 1);
    EXPECT_EQ(t.caja.LASTCUOT, 2);
    EXPECT_EQ(t.caja.NUM_REC, 1);
    EXPECT_EQ(t.caja.CodigoAbono, 0);
    EXPECT_EQ(t.caja.CodigoMovCaja, 1);
    EXPECT_EQ(t.caja.CODITRAN, 1);
    EXPECT_EQ(TDatCon::ConDat().Execute("SELECT @@TRANCOUNT").Fields().Item(0).Value().ToLong(), 0);

    // The activity as posted, read back through the record.
    TConPre2 leida;
    ASSERT_TRUE(leida.Actividad_Busca(1, actividad));
    EXPECT_EQ(leida.ACT_TIPO, "CO");
    EXPECT_EQ(leida.ACT_ESTA, "A");
    EXPECT_EQ(leida.ACT_DECR, 1500);
    EXPECT_EQ(leida.ACT_INTE, 100);
    EXPECT_EQ(leida.ACT_MORA, 20);
    EXPECT_EQ(vb::CLng(leida.ACT_CREC), 1);
    EXPECT_EQ(vb::DateText(leida.ACT_FECH.ToDate()), "20/03/2026");
    const auto act = e.srv.Rows("SELECT DESCACTI, CODICMOV, CODICAJA, CODITRAN, COMPFISC FROM PR_ACTI");
    EXPECT_EQ(Txt(act[0][0]), "Cobro de prueba");
    EXPECT_EQ(Num(act[0][1]), 1);
    EXPECT_EQ(Num(act[0][2]), 4);
    EXPECT_EQ(Num(act[0][3]), 1);
    EXPECT_TRUE(act[0][4].IsNull());  // no fiscal number asked

    // Detail rows, one per instalment.
    const auto depa = e.srv.Rows("SELECT CODICUOT, PAGOCAPI, PAGOINTE, PAGOMORA FROM PR_DEPA WHERE CODIACTI = 1 "
                                 "ORDER BY CODICUOT");
    ASSERT_EQ(depa.size(), 2u);
    EXPECT_EQ(Num(depa[0][1]), 1000);
    EXPECT_EQ(Num(depa[0][3]), 20);
    EXPECT_EQ(Num(depa[1][1]), 500);

    // Instalments: the first settled, the second partly paid, the third untouched.
    struct Cuota {
        int codigo;
        const char* estado;
        double capital, interes, mora;
        bool cancelada;
    };
    const Cuota cuotas[] = {{1, "C", 1000, 50, 20, true}, {2, "B", 500, 50, 0, false}, {3, "A", 0, 0, 0, false}};
    for (const auto& c : cuotas) {
        const auto r = e.srv.Rows("SELECT ESTACUOT, DCAPICUOT, DINTECUOT, MORACUOT, FCANCUOT, FECHMORA FROM PR_PRTA "
                                  "WHERE CODICUOT = " + std::to_string(c.codigo));
        EXPECT_EQ(Txt(r[0][0]), c.estado) << c.codigo;
        EXPECT_EQ(Num(r[0][1]), c.capital) << c.codigo;
        EXPECT_EQ(Num(r[0][2]), c.interes) << c.codigo;
        EXPECT_EQ(Num(r[0][3]), c.mora) << c.codigo;
        EXPECT_EQ(!r[0][4].IsNull(), c.cancelada) << c.codigo;
        if (c.cancelada) EXPECT_EQ(vb::DateText(r[0][4].ToDate()), "20/03/2026");
        EXPECT_EQ(!r[0][5].IsNull(), c.mora > 0) << c.codigo;
    }

    // The loan's balance.
    const auto pr = e.srv.Rows("SELECT BALAACTU, BALAULPA, ULTIACTI, ESTAPRES FROM PR_PRES WHERE CODIPRES = 1");
    EXPECT_EQ(Num(pr[0][0]), 1500);
    EXPECT_EQ(Num(pr[0][1]), 1500);
    EXPECT_EQ(vb::DateText(pr[0][2].ToDate()), "20/03/2026");
    EXPECT_EQ(Txt(pr[0][3]), "A");

    // The cash movement and its breakdown.
    const auto mov = e.srv.Rows("SELECT CODICAJA, TIPOMOVI, ESTAMOVI, NUMECUAD, CODIELEM, CODIORIG, NUMEDOCU, "
                                "MONTMOVI, CODITRAN, CODICAJE FROM CA_CMOV");
    ASSERT_EQ(mov.size(), 1u);
    EXPECT_EQ(Num(mov[0][0]), 4);
    EXPECT_EQ(Txt(mov[0][1]), "RIPR");
    EXPECT_EQ(Txt(mov[0][2]), "A");
    EXPECT_EQ(Num(mov[0][3]), 12);
    EXPECT_EQ(Num(mov[0][4]), 1);
    EXPECT_EQ(Num(mov[0][5]), 1);
    EXPECT_EQ(Num(mov[0][6]), 1);
    EXPECT_EQ(Num(mov[0][7]), 1570);
    EXPECT_EQ(Num(mov[0][8]), 1);
    EXPECT_EQ(Num(mov[0][9]), 6);
    const auto dem = e.srv.Rows("SELECT MONTEFEC, MONTCHEQ, MONTTARJ, MONTOTRA FROM CA_CDEM WHERE CODICMOV = 1");
    EXPECT_EQ(Num(dem[0][0]), 970);
    EXPECT_EQ(Num(dem[0][1]), 600);
    EXPECT_EQ(Num(dem[0][2]), 0);
    EXPECT_EQ(Num(dem[0][3]), 0);
    const auto def = e.srv.Rows("SELECT TIPODESG, CODITIDI, CANTDIST FROM CA_CDEF ORDER BY TIPODESG DESC");
    ASSERT_EQ(def.size(), 2u);
    EXPECT_EQ(Txt(def[0][0]), "R");
    EXPECT_EQ(Num(def[0][1]), 5);
    EXPECT_EQ(Num(def[0][2]), 2);
    EXPECT_EQ(Txt(def[1][0]), "E");
    const auto chq = e.srv.Rows("SELECT NUMEDOCU, MONTCHEQ FROM CA_CDEO WHERE CODICMOV = 1");
    ASSERT_EQ(chq.size(), 1u);
    EXPECT_EQ(Txt(chq[0][0]), "000123");
    EXPECT_EQ(Num(chq[0][1]), 600);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CA_CDET").ToLong(), 0);

    // The journal entry.
    const auto tran = e.srv.Rows("SELECT CODICAJA, CODIPRES, CODIORIG, NUMEDOCU, CODICMOV, ESTATRAN FROM CA_TRAN");
    ASSERT_EQ(tran.size(), 1u);
    EXPECT_EQ(Num(tran[0][0]), 4);
    EXPECT_EQ(Num(tran[0][2]), 1);
    EXPECT_EQ(Num(tran[0][4]), 1);
    const auto asie = e.srv.Rows("SELECT A.CODICUEN, A.MONTASIE, S.CODISUCU, S.MONTSUCU FROM CA_ASIE A "
                                 "INNER JOIN CA_ASIS S ON S.CODIASIE = A.CODIASIE WHERE A.CODITRAN = 1 ORDER BY A.CODICUEN");
    ASSERT_EQ(asie.size(), 2u);
    EXPECT_EQ(Num(asie[0][0]), 11);
    EXPECT_EQ(Num(asie[0][1]), 1570);
    EXPECT_EQ(Num(asie[1][1]), -1570);
    EXPECT_EQ(Num(asie[1][3]), -1570);

    // A second payment of the same window reuses the number: the receipt
    // number moves on and the last instalment is settled.
    t.Ldeta.Clear();
    t.Ldeta.AddItem(Linea({.cuota = 2, .capi = 500}));
    t.Ldeta.AddItem(Linea({.cuota = 3, .capi = 1000, .inte = 50}));
    Cobro(a, 1500);
    ASSERT_TRUE(t.Postea(a, actividad));
    EXPECT_EQ(actividad, 2);
    EXPECT_EQ(t.caja.NUM_REC, 2);
    EXPECT_EQ(Txt(e.srv.Value("SELECT ESTACUOT FROM PR_PRTA WHERE CODICUOT = 3")), "C");
    const auto fin = e.srv.Rows("SELECT BALAACTU, ESTAPRES, FECHCANC FROM PR_PRES");
    EXPECT_EQ(Num(fin[0][0]), 0);
    EXPECT_EQ(Txt(fin[0][1]), "C");
    EXPECT_FALSE(fin[0][2].IsNull());
}

// A principal prepayment posted with the collection gets its own credit note.
TEST(ActividadPosteo, AbonoCapitalConElCobro) {
    Entorno e;
    Prestamo(e);
    Registro_Caja rc;
    Teller t;
    t.caja.AbonoCapital = 200;
    TConPre2 a;
    Cobro(a);
    int32_t actividad = 0;
    ASSERT_TRUE(t.Postea(a, actividad));
    EXPECT_EQ(t.caja.CodigoAbono, 2);
    const auto nc = e.srv.Rows("SELECT TIPOACTI, ACTIRELA, ACTICOBR, DEBICRED FROM PR_ACTI WHERE CODIACTI = 2");
    EXPECT_EQ(Txt(nc[0][0]), "NC");
    EXPECT_EQ(Num(nc[0][1]), actividad);
    EXPECT_EQ(Num(nc[0][2]), 1);
    EXPECT_EQ(Num(nc[0][3]), 200);
    EXPECT_EQ(Num(e.srv.Value("SELECT BALAACTU FROM PR_PRES")), 1300);
    EXPECT_EQ(Num(e.srv.Value("SELECT DEBICRED FROM PR_PRTA WHERE CODICUOT = 3")), -200);
}

// A failure at each write of the posting leaves nothing of it behind.
TEST(ActividadPosteo, FalloEnCadaEscrituraNoDejaNada) {
    const char* tablas[] = {"PR_DEPA", "PR_PRTA", "PR_CARG", "PR_DPSC", "CA_TRAN", "CA_ASIE", "CA_ASIS", "CA_ASIP",
                            "CA_CMOV", "CA_CDEM", "CA_CDEF", "CA_CDEO", "CA_CDET"};
    for (const char* tabla : tablas) {
        Entorno e;
        Prestamo(e);
        Asiento(e);
        e.srv.Exec("INSERT INTO PR_CARG (CODIEMPR, CODIPRES, MONTCARG, BALACARG, ESTACARG) VALUES (1, 1, 40, 40, 'A')");
        e.srv.Exec(std::string("DROP TABLE ") + tabla);
        Registro_Caja rc;
        Teller t;
        t.Lcarg.MultiSelect(1);
        t.Lcarg.AddItem(std::string(10, ' ') + Der(40, 13) + std::string(77, ' ') + Izq("1", 10) +
                        std::string(65, ' ') + Der(40, 15) + Der(0, 15));
        t.Lcarg.Selected(0, true);
        TConPre2 a;
        Cobro(a);
        int32_t actividad = 0;
        e.usuario->answer(forms::vbYes);  // the handler asks: leave
        EXPECT_FALSE(t.Postea(a, actividad)) << tabla;
        EXPECT_TRUE(Menciona(e.sesion.Mensajes(), tabla)) << tabla;
        EXPECT_EQ(actividad, 0) << tabla;
        EXPECT_EQ(t.caja.CodigoMovCaja, 0) << tabla;
        EXPECT_TRUE(Contiene(e.sesion.Mensajes(), "Error al registrar la actividad de préstamo")) << tabla;
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 0) << tabla;
        EXPECT_EQ(Num(e.srv.Value("SELECT BALAACTU FROM PR_PRES")), 3000) << tabla;
        const std::pair<const char*, const char*> vacias[] = {
            {"PR_DEPA", "SELECT COUNT(*) FROM PR_DEPA"},
            {"PR_PRTA", "SELECT COUNT(*) FROM PR_PRTA WHERE ESTACUOT <> 'A' OR DCAPICUOT <> 0 OR MORACUOT <> 0"},
            {"PR_CARG", "SELECT COUNT(*) FROM PR_CARG WHERE ESTACARG <> 'A'"},
            {"CA_TRAN", "SELECT COUNT(*) FROM CA_TRAN"},
            {"CA_ASIE", "SELECT COUNT(*) FROM CA_ASIE"},
            {"CA_CMOV", "SELECT COUNT(*) FROM CA_CMOV"},
            {"CA_CDEM", "SELECT COUNT(*) FROM CA_CDEM"},
            {"CA_CDEF", "SELECT COUNT(*) FROM CA_CDEF"},
            {"CA_CDEO", "SELECT COUNT(*) FROM CA_CDEO"},
        };
        for (const auto& [t2, sql] : vacias)
            if (std::string(t2) != tabla) EXPECT_EQ(e.srv.Value(sql).ToLong(), 0) << tabla << " / " << t2;
        EXPECT_EQ(TDatCon::ConDat().Execute("SELECT @@TRANCOUNT").Fields().Item(0).Value().ToLong(), 0) << tabla;
    }
}

namespace {
int g_fallos_pendientes = 0;
int g_llamadas = 0;
// The posting, behind a provider that fails generically a number of times first.
void Caja_Con_Fallos(engine::ProcContext& ctx) {
    ++g_llamadas;
    if (g_fallos_pendientes > 0) {
        --g_fallos_pendientes;
        throw engine::DbError(static_cast<int32_t>(0x80004005u), {{0, 16, 1, "Error general de red", "08S01"}});
    }
    server::procs::Caja_ActiPrestamo_Registra(ctx);
}
struct Proveedor_Con_Fallos {
    explicit Proveedor_Con_Fallos(int fallos) {
        g_fallos_pendientes = fallos;
        g_llamadas = 0;
        engine::RegisterProcedure("pa_Caja_ActiPrestamo_Registra", &Caja_Con_Fallos);
    }
    ~Proveedor_Con_Fallos() { server::procs::Registra_Loans_actividad(); }
};
}  // namespace

TEST(ActividadPosteo, FalloGenericoReintentadoHastaTresVeces) {
    struct Caso {
        int fallos;
        bool posteado;
        int llamadas;
        long actividades;
    };
    const Caso casos[] = {{0, true, 1, 1}, {2, true, 3, 1}, {3, false, 3, 0}, {5, false, 3, 0}};
    for (const auto& c : casos) {
        Entorno e;
        Prestamo(e);
        Registro_Caja rc;
        Proveedor_Con_Fallos pf(c.fallos);
        Teller t;
        TConPre2 a;
        Cobro(a);
        int32_t actividad = 0;
        if (!c.posteado) e.usuario->answer(forms::vbYes);  // the handler asks after the third: leave
        EXPECT_EQ(t.Postea(a, actividad), c.posteado) << c.fallos;
        EXPECT_EQ(g_llamadas, c.llamadas) << c.fallos;
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), c.actividades) << c.fallos;
        if (!c.posteado) {
            const auto m = e.sesion.Mensajes();
            EXPECT_TRUE(Menciona(m, "Error general de red")) << c.fallos;
            EXPECT_TRUE(Contiene(m, "Error al registrar la actividad de préstamo")) << c.fallos;
        }
    }
}

TEST(ActividadPosteo, ErroresAntesDeLaLlamada) {
    Entorno e;
    Prestamo(e);
    Teller t;
    TConPre2 a;
    Cobro(a);
    int32_t actividad = 0;
    // Without the cash desk's staging nothing is staged and nothing posted.
    EXPECT_FALSE(t.Postea(a, actividad));
    EXPECT_TRUE(Contiene(e.sesion.Mensajes(), "No se pudo registrar lso detalles de caja"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TACPRDE").ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 0);

    // The server's own refusal: its text is shown, then the posting's message.
    Registro_Caja rc;
    a.ACT_PRES = vb::Variant(99);
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    EXPECT_FALSE(t.Postea(a, actividad));
    EXPECT_TRUE(Menciona(e.sesion.Mensajes(), "El préstamo 99 no existe."));
    EXPECT_TRUE(Contiene(e.sesion.Mensajes(), "Error al registrar la actividad de préstamo"));
    EXPECT_EQ(actividad, 0);
}

// The posting without a cash movement: a credit note on the loan.
TEST(ActividadPosteo, NotaDeCreditoSinCaja) {
    Entorno e;
    Prestamo(e);
    forms::Form f("Fprueba");
    forms::ListBox Lcarg(&f, "Lcarg"), Ldeta(&f, "Ldeta");
    TConPre2 a;
    a.Actividad_Limpia();
    a.ACT_PRES = vb::Variant(1);
    a.ACT_ESTA = "A";
    a.ACT_TIPO = "NC";
    a.ACT_FECH = vb::Variant(vb::DateSerial(2026, 3, 20));
    a.ACT_DECR = 250;
    a.ACT_NOTA = vb::Variant(12);
    int32_t actividad = 0;
    double cap = 0, otr = 0, tot = 0;
    int16_t depo = 0;
    int32_t cuenta = 0;
    std::string otmo = "7";
    ASSERT_TRUE(a.Actividad_SPRegistra(1, kLote, actividad, vb::Variant(std::string()),
                                       Lineas_Cobro::Distribucion(Lcarg, Ldeta), 0, true, 0, 0, cap, otr, depo, tot, cuenta, otmo));
    EXPECT_EQ(actividad, 1);
    EXPECT_EQ(otmo, "7");
    EXPECT_EQ(Num(e.srv.Value("SELECT BALAACTU FROM PR_PRES")), 2750);
    EXPECT_EQ(Num(e.srv.Value("SELECT CODINOTA FROM PR_ACTI")), 12);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CA_CMOV").ToLong(), 0);
}

// A collection that settles an in-transit item closes it, once: the item read
// before the first posting no longer matches for a second one; the loan's own
// counter, as read, lets the posting through, and once the loan changed no
// longer does. A later
// reversal names the payment it reverses and the destination of its amount;
// a payment cannot be reversed twice nor one of no payment of the loan.
TEST(ActividadPosteo, TransitoReversionYDestinos) {
    Entorno e;
    Prestamo(e);
    e.srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI) VALUES (1, 'A', 1, 'CO', 1)");
    const vb::Variant contador = e.srv.Value("SELECT CONTACTU FROM CA_RELA");
    Registro_Caja rc;
    Teller t;
    t.caja.AsignaNota = 1;
    TConPre2 a;
    Cobro(a);
    int32_t actividad = 0;
    ASSERT_TRUE(t.Postea(a, actividad, contador)) << (e.sesion.Mensajes().empty() ? "" : e.sesion.Mensajes().back());
    EXPECT_EQ(Txt(e.srv.Value("SELECT ESTARELA FROM CA_RELA")), "C");
    EXPECT_EQ(Num(e.srv.Value("SELECT CODINOTA FROM PR_ACTI WHERE CODIACTI = 1")), 1);

    int32_t otra = 0;
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    EXPECT_FALSE(t.Postea(a, otra, contador));
    EXPECT_TRUE(Menciona(e.sesion.Mensajes(), "El préstamo o la operación en tránsito cambió"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 1);
    const vb::Variant del_prestamo = e.srv.Value("SELECT CONTACTU FROM PR_PRES");
    ASSERT_TRUE(t.Postea(a, otra, del_prestamo));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 2);
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(t.Postea(a, otra, del_prestamo));  // the loan changed with that posting
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 2);

    e.srv.Exec("SET IDENTITY_INSERT CH_BANC ON\nINSERT INTO CH_BANC (CODIBANC, CODIEMPR, NOMBBANC) VALUES (55, 1, "
               "'Banco de la reversión')\nSET IDENTITY_INSERT CH_BANC OFF");
    forms::Form f("Fprueba");
    forms::ListBox Lcarg(&f, "Lcarg"), Ldeta(&f, "Ldeta"), Lpago(&f, "Lpago"), Ldest(&f, "Ldest");
    Lpago.MultiSelect(1);
    Ldest.AddItem("TR" + std::string(33, ' ') + Der(1570, 12) + std::string(13, ' ') + Izq("55", 10) +
                  Izq("25/03/2026", 20));
    struct Caso {
        const char* pago;
        bool posteada;
        const char* mensaje;
    } casos[] = {{"1", true, ""}, {"1", false, "La actividad 1 ya fue reversada."},
                 {"99", false, "La actividad 99 no es un pago activo del préstamo 1."}};
    int32_t reversion = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pago);
        Lpago.Clear();
        Lpago.AddItem(std::string(150, ' ') + Izq(c.pago, 10));
        Lpago.Selected(0, true);
        TConPre2 r;
        r.Actividad_Limpia();
        r.ACT_PRES = vb::Variant(1);
        r.ACT_ESTA = "A";
        r.ACT_TIPO = "ND";
        r.ACT_FECH = vb::Variant(vb::DateSerial(2026, 3, 25));
        const long antes = e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong();
        int32_t reversa = 0;
        double cap = 0, otr = 0, tot = 0;
        int16_t depo = 0;
        int32_t cuenta = 0;
        std::string otmo;
        if (!c.posteada) e.usuario->answer(forms::vbYes);
        EXPECT_EQ(r.Actividad_SPRegistra(1, kLote, reversa, vb::Variant(),
                                         Lineas_Cobro::Distribucion(Lcarg, Ldeta, &Lpago, &Ldest), 0, true, 0, 0,
                                         cap, otr, depo, tot, cuenta, otmo),
                  c.posteada);
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), antes + (c.posteada ? 1 : 0));
        if (!c.posteada) EXPECT_TRUE(Menciona(e.sesion.Mensajes(), c.mensaje));
        if (c.posteada) reversion = reversa;
    }
    const auto rv = e.srv.Rows("SELECT CODIACTI, ACTIREVE FROM PR_ACRV");
    ASSERT_EQ(rv.size(), 1u);
    EXPECT_EQ(Num(rv[0][0]), reversion);
    EXPECT_EQ(Num(rv[0][1]), 1);
    const auto ds = e.srv.Rows("SELECT CODIACTI, TIPODEST, MONTDEST, CODIDEST, CONVERT(VARCHAR(10), FECHDEPO, 120), "
                               "CODIMOVI FROM PR_ACDS");
    ASSERT_EQ(ds.size(), 1u);
    EXPECT_EQ(Num(ds[0][0]), reversion);
    EXPECT_EQ(Txt(ds[0][1]), "TR");
    EXPECT_EQ(Num(ds[0][2]), 1570);
    EXPECT_EQ(Num(ds[0][3]), 55);
    EXPECT_EQ(Txt(ds[0][4]), "2026-03-25");
    // The amount paid back leaves the institution's bank account, once: the
    // refused reversals left no operation.
    const auto op = e.srv.Rows("SELECT CODIOPER, CODIBANC, TIPOOPER, MONTOPER, MODUTRAN, CODIMODU, "
                               "CONVERT(VARCHAR(10), FECHOPER, 120) FROM CH_OPER");
    ASSERT_EQ(op.size(), 1u);
    EXPECT_EQ(Num(ds[0][5]), Num(op[0][0]));
    EXPECT_EQ(Num(op[0][1]), 55);
    EXPECT_EQ(Txt(op[0][2]), "DB");
    EXPECT_EQ(Num(op[0][3]), 1570);
    EXPECT_EQ(Txt(op[0][4]), "PRAC");
    EXPECT_EQ(Num(op[0][5]), reversion);
    EXPECT_EQ(Txt(op[0][6]), "2026-03-25");
}

// Each destination of an activity's amount moves what it names in the
// posting's transaction: a payment into the loan (NC) is taken from a savings
// account, a contribution certificate or deposited in the bank; a debit note
// (ND) pays out to a savings account. One that cannot be moved refuses the
// posting and leaves nothing: no activity, no movement, no balance changed.
TEST(ActividadPosteo, DestinosMuevenLoQueNombranORechazan) {
    struct Caso {
        const char* nombre;
        const char* tipo_actividad;
        const char* tipo;
        double monto;
        int codigo;
        const char* mensaje;  // empty: posted
        const char* tabla;    // the movement's table, its code in PR_ACDS.CODIMOVI
        const char* clase;    // TIPOMOVI or TIPOOPER
        double ahorro, certificado;  // balances after
    };
    const Caso casos[] = {
        {"de la cuenta de ahorros", "NC", "AH", 300, 1, "", "AH_MOVI", "ND", 700, 800},
        {"de la cuenta débito", "NC", "DB", 1000, 1, "", "AH_MOVI", "ND", 0, 800},
        {"del certificado, sin lo que otro préstamo tiene de él", "NC", "AP", 500, 1, "", "CE_MOVI", "ND", 1000, 300},
        {"depósito en el banco", "NC", "TR", 100, 7, "", "CH_OPER", "CR", 1000, 800},
        {"nota de débito a la cuenta de ahorros", "ND", "AH", 150, 1, "", "AH_MOVI", "NC", 1150, 800},
        {"más de lo disponible en ahorros", "NC", "AH", 1000.01, 1, "no tiene balance disponible", "", "", 1000, 800},
        {"más de lo disponible en el certificado", "NC", "AP", 500.01, 1, "no tiene balance disponible", "", "", 1000,
         800},
        {"cuenta inactiva", "NC", "AH", 10, 2, "no está activa", "", "", 1000, 800},
        {"cuenta que no existe", "NC", "AH", 10, 99, "del destino no existe", "", "", 1000, 800},
        {"banco que no existe", "NC", "TR", 10, 99, "La cuenta de banco 99 del destino no existe", "", "", 1000, 800},
        {"a un suplidor", "ND", "PE", 10, 3, "no tiene un movimiento que lo aplique", "", "", 1000, 800},
        {"monto cero", "NC", "AH", 0, 1, "no es mayor que cero", "", "", 1000, 800},
        {"tarjeta pagando hacia afuera", "ND", "TJ", 10, 0, "no tiene un movimiento que lo aplique", "", "", 1000, 800},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entorno e;
        Prestamo(e);
        // Savings account 1 holds 1,000 (account 2 is inactive); certificate 1
        // holds 800, 300 of which back another active loan.
        e.srv.Exec(R"(
INSERT INTO AH_CUEN (CODIEMPR, ESTAAHOR, BALAACTU) VALUES (1, 'A', 1000)
INSERT INTO AH_CUEN (CODIEMPR, ESTAAHOR, BALAACTU) VALUES (1, 'I', 1000)
INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES (1, 1, '01/10/2026', 'DE', 1000, 'A')
INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES (1, 2, '01/10/2026', 'DE', 1000, 'A')
INSERT INTO CE_CERT (CODIEMPR, ESTACERT, BALAACTU) VALUES (1, 'A', 800)
INSERT INTO CE_MOVI (CODIEMPR, CODICERT, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) VALUES (1, 1, '01/10/2026', 'DE', 800, 'A')
INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, BALAACTU, ESTAPRES, CODICERT) VALUES (1, 1, 7, 'P-2', 300, 'A', 1)
SET IDENTITY_INSERT CH_BANC ON
INSERT INTO CH_BANC (CODIBANC, CODIEMPR, NOMBBANC) VALUES (7, 1, 'Banco de la cooperativa')
SET IDENTITY_INSERT CH_BANC OFF
)");
        forms::Form f("Fprueba");
        forms::ListBox Lcarg(&f, "Lcarg"), Ldeta(&f, "Ldeta"), Ldest(&f, "Ldest");
        Ldest.AddItem(std::string(c.tipo) + std::string(33, ' ') + Der(c.monto, 12) + std::string(13, ' ') +
                      Izq(std::to_string(c.codigo), 10) + Izq("", 20) + Izq("3", 10));
        TConPre2 a;
        a.Actividad_Limpia();
        a.ACT_PRES = vb::Variant(1);
        a.ACT_SUCU = vb::Variant(1);
        a.ACT_ESTA = "A";
        a.ACT_TIPO = c.tipo_actividad;
        a.ACT_FECH = vb::Variant(vb::DateSerial(2026, 3, 20));
        a.ACT_DECR = c.monto;
        int32_t actividad = 0;
        double cap = 0, otr = 0, tot = 0;
        int16_t depo = 0;
        int32_t cuenta = 0;
        std::string otmo;
        const bool posteada = *c.mensaje == 0;
        if (!posteada) e.usuario->answer(forms::vbYes);  // the handler asks: leave
        ASSERT_EQ(a.Actividad_SPRegistra(1, kLote, actividad, vb::Variant(),
                                         Lineas_Cobro::Distribucion(Lcarg, Ldeta, nullptr, &Ldest), 0, true, 0,
                                         0, cap, otr, depo, tot, cuenta, otmo),
                  posteada);
        EXPECT_EQ(Num(e.srv.Value("SELECT BALAACTU FROM AH_CUEN WHERE CODIAHOR = 1")), c.ahorro);
        EXPECT_EQ(Num(e.srv.Value("SELECT BALAACTU FROM CE_CERT WHERE CODICERT = 1")), c.certificado);
        const long movimientos = e.srv.Value("SELECT COUNT(*) FROM AH_MOVI").ToLong() +
                                 e.srv.Value("SELECT COUNT(*) FROM CE_MOVI").ToLong() +
                                 e.srv.Value("SELECT COUNT(*) FROM CH_OPER").ToLong();
        if (!posteada) {
            EXPECT_TRUE(Menciona(e.sesion.Mensajes(), c.mensaje));
            EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 0);
            EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACDS").ToLong(), 0);
            EXPECT_EQ(movimientos, 3) << "only the opening deposits";
            EXPECT_EQ(Num(e.srv.Value("SELECT BALAACTU FROM PR_PRES WHERE CODIPRES = 1")), 3000);
            continue;
        }
        EXPECT_EQ(movimientos, 4);
        const auto ds = e.srv.Rows("SELECT CODIACTI, TIPODEST, MONTDEST, CODIDEST, CODIMOVI FROM PR_ACDS");
        ASSERT_EQ(ds.size(), 1u);
        EXPECT_EQ(Num(ds[0][0]), actividad);
        EXPECT_EQ(Txt(ds[0][1]), c.tipo);
        EXPECT_EQ(Num(ds[0][2]), c.monto);
        const std::string tabla = c.tabla;
        const auto mv = tabla == "CH_OPER"
                            ? e.srv.Rows("SELECT TIPOOPER, MONTOPER, CODIBANC, MODUTRAN, CODIMODU FROM CH_OPER "
                                         "WHERE CODIOPER = " + std::to_string(static_cast<int>(Num(ds[0][4]))))
                            : e.srv.Rows("SELECT TIPOMOVI, MONTMOVI, " +
                                         std::string(tabla == "AH_MOVI" ? "CODIAHOR" : "CODICERT") +
                                         ", TIPOORIG, CODIORIG FROM " + tabla + " WHERE CODIMOVI = " +
                                         std::to_string(static_cast<int>(Num(ds[0][4]))) + " AND ESTAMOVI = 'A'");
        ASSERT_EQ(mv.size(), 1u);
        EXPECT_EQ(Txt(mv[0][0]), c.clase);
        EXPECT_EQ(Num(mv[0][1]), c.monto);
        EXPECT_EQ(Num(mv[0][2]), c.codigo);
        EXPECT_EQ(Txt(mv[0][3]), "PRAC");
        EXPECT_EQ(Num(mv[0][4]), actividad);
    }

    // A deposit handed with the activity is not taken silently.
    Entorno e;
    Prestamo(e);
    forms::Form f("Fprueba");
    forms::ListBox Lcarg(&f, "Lcarg"), Ldeta(&f, "Ldeta");
    TConPre2 a;
    a.Actividad_Limpia();
    a.ACT_PRES = vb::Variant(1);
    a.ACT_ESTA = "A";
    a.ACT_TIPO = "NC";
    a.ACT_FECH = vb::Variant(vb::DateSerial(2026, 3, 20));
    a.ACT_DECR = 100;
    int32_t actividad = 0;
    double cap = 0, otr = 0, tot = 100;
    int16_t depo = 1;
    int32_t cuenta = 1;
    std::string otmo;
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(a.Actividad_SPRegistra(1, kLote, actividad, vb::Variant(), Lineas_Cobro::Distribucion(Lcarg, Ldeta),
                                        0, true, 0,
                                        0, cap, otr, depo, tot, cuenta, otmo));
    EXPECT_TRUE(Menciona(e.sesion.Mensajes(), "El depósito de 100.00 a la cuenta 1 no se puede registrar"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 0);
}

namespace {

// The next number of a series through the database's procedure, on `con`.
vb::Variant Secuencia(ado::Connection con, const char* tipo, int32_t sucursal, bool actualiza) {
    ado::Command cmd = ado::Command::New();
    cmd.ActiveConnection(con);
    cmd.CommandText("Pa_Prestamo_Actividad_Secuencia");
    cmd.CommandType(ado::adCmdStoredProc);
    auto par = [&](const char* n, int32_t t, int32_t d, int32_t tam, vb::Variant v) {
        cmd.Parameters().Append(cmd.CreateParameter(n, t, d, tam, v));
    };
    par("CODIEMPR", ado::adInteger, ado::adParamInput, 0, int32_t(1));
    par("TIPOTRAN", ado::adVarChar, ado::adParamInput, 4, tipo);
    par("PRESSUCU", ado::adInteger, ado::adParamInput, 0, int32_t(1));
    par("ACT_SUCU", ado::adInteger, ado::adParamInput, 0, sucursal);
    par("NumeroDeRecibo", ado::adInteger, ado::adParamInputOutput, 0, vb::Variant(vb::Null));
    par("Actualizar", ado::adInteger, ado::adParamInput, 0, int32_t(actualiza ? 1 : 0));
    par("sinCommit", ado::adInteger, ado::adParamInput, 0, int32_t(0));
    cmd.Execute();
    return cmd.Parameters().Item("NumeroDeRecibo").Value();
}

}  // namespace

// The document number a posting gives its activity comes from the kind's
// series in the loan settings, raised in the posting's own transaction: the
// collection from the receipt series, its principal prepayment from the
// credit-note series; the branch's series when the company keeps its settings
// per branch. A refused posting leaves the series as it was; two stations
// drawing at once never get one number; a company without loan settings
// numbers from its highest receipt.
TEST(ActividadPosteo, NumeroDelReciboDeLaSerieDelTipo) {
    struct Caso {
        const char* nombre;
        int por_sucursal;  // AD_CONF.SUCUPRES
        int sucursal;      // ACT_SUCU
        bool con_serie;
        int recibo, nota;  // expected numbers
    };
    const Caso casos[] = {
        {"serie de la empresa", 0, 2, true, 42, 8},
        {"serie de la sucursal", 1, 2, true, 201, 21},
        {"sin configuración de préstamos", 0, 1, false, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entorno e;
        Prestamo(e);
        e.srv.Exec("INSERT INTO AD_CONF (CODIEMPR, SUCUPRES) VALUES (1, " + std::to_string(c.por_sucursal) + ")");
        if (c.con_serie)
            e.srv.Exec(R"(
INSERT INTO PR_CONF (CODIEMPR, CODISUCU, SECURPRE, SECUCRED, SECUDEBI) VALUES (1, 1, 41, 7, 3)
INSERT INTO PR_CONF (CODIEMPR, CODISUCU, SECURPRE, SECUCRED, SECUDEBI) VALUES (1, 2, 200, 20, 5)
)");
        Registro_Caja rc;
        Teller t;
        t.caja.AbonoCapital = 200;
        TConPre2 a;
        Cobro(a);
        a.ACT_SUCU = vb::Variant(c.sucursal);
        const auto series = [&] { return e.srv.Rows("SELECT SECURPRE, SECUCRED FROM PR_CONF ORDER BY CODISUCU"); };
        const auto antes = series();

        // Refused by the database after the number was drawn: the series stays.
        int32_t actividad = 0;
        e.usuario->answer(forms::vbYes);
        EXPECT_FALSE(t.Postea(a, actividad, vb::Variant(std::string("no es un contador"))));
        EXPECT_EQ(series(), antes);

        ASSERT_TRUE(t.Postea(a, actividad)) << (e.sesion.Mensajes().empty() ? "" : e.sesion.Mensajes().back());
        EXPECT_EQ(t.caja.NUM_REC, c.recibo);
        const auto leidas = e.srv.Rows("SELECT TIPOACTI, CODIRECI FROM PR_ACTI ORDER BY CODIACTI");
        ASSERT_EQ(leidas.size(), 2u);
        EXPECT_EQ(Num(leidas[0][1]), c.recibo);
        EXPECT_EQ(Txt(leidas[1][0]), "NC");
        EXPECT_EQ(Num(leidas[1][1]), c.nota);
        EXPECT_EQ(Num(e.srv.Value("SELECT NUMEDOCU FROM CA_CMOV")), c.recibo);
        if (c.con_serie) {
            const auto despues = series();
            const size_t fila = c.por_sucursal == 1 ? 1 : 0;
            EXPECT_EQ(Num(despues[fila][0]), c.recibo);
            EXPECT_EQ(Num(despues[fila][1]), c.nota);
            EXPECT_EQ(despues[1 - fila], antes[1 - fila]) << "the other branch's series is untouched";
        }
    }
}

// The series drawn outside a posting: a look without storing gives the same
// number twice; a kind without a series gives none; two connections drawing
// at once get every number once.
TEST(ActividadPosteo, SecuenciaDeDocumentosPorTipo) {
    Entorno e;
    e.srv.Exec("INSERT INTO PR_CONF (CODIEMPR, CODISUCU, SECURPRE, SECUCRED, SECUDEBI, SECUPREX, SECURPRE2) "
               "VALUES (1, 1, 10, 20, 30, 40, 50)");
    ado::Connection con = e.srv.Connect();
    EXPECT_EQ(Num(Secuencia(con, "CO", 1, false)), 11);
    EXPECT_EQ(Num(Secuencia(con, "CO", 1, false)), 11);
    for (const auto& [tipo, numero] : {std::pair{"NC", 21}, {"ND", 31}, {"PR", 41}, {"PRAS", 51}})
        EXPECT_EQ(Num(Secuencia(con, tipo, 1, true)), numero) << tipo;
    EXPECT_TRUE(Secuencia(con, "AJ", 1, true).IsNull());

    constexpr int kPorHilo = 25;
    std::vector<double> sacados[2];
    std::string fallo[2];
    auto hilo = [&](int h) {
        try {
            ado::Connection c = e.srv.Connect();
            for (int i = 0; i < kPorHilo; ++i) sacados[h].push_back(Num(Secuencia(c, "CO", 1, true)));
        } catch (const std::exception& ex) {
            fallo[h] = ex.what();
        }
    };
    std::thread a(hilo, 0), b(hilo, 1);
    a.join();
    b.join();
    ASSERT_EQ(fallo[0], "");
    ASSERT_EQ(fallo[1], "");
    std::set<double> todos(sacados[0].begin(), sacados[0].end());
    todos.insert(sacados[1].begin(), sacados[1].end());
    EXPECT_EQ(todos.size(), 2u * kPorHilo);
    EXPECT_EQ(*todos.begin(), 11);
    EXPECT_EQ(*todos.rbegin(), 10 + 2 * kPorHilo);
    EXPECT_EQ(Num(e.srv.Value("SELECT SECURPRE FROM PR_CONF")), 10 + 2 * kPorHilo);
}
