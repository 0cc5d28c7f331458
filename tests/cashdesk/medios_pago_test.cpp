// The teller's other means of payment and what is built on them: cheque entry
// and its refusals, the drawer's cheque classification, transfers inside the
// account's open period, the loan receipt rounding kept in the charges, a
// customer's accumulated payment taken and deducted, and the service lines
// staged for posting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cashdesk/desglose_acumulado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/servicios/servicio_cobro.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "support/sesion_prueba.h"

namespace {

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}
std::string Der(const std::string& s, size_t n) { return std::string(n > s.size() ? n - s.size() : 0, ' ') + s; }
std::string Trim(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

class Pagos : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<Fcamenu> v;

    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        Sesion::Tipo_Usuario = 1;
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, SECUCUAD) "
                 "VALUES (1, 1, 'C1', 'Caja', 'A', 5)");
        v = forms::New<Fcamenu>();
        v->Fpres.Visible(true);
        v->Fdemo[0].Visible(true);
        v->Fdemo[1].Visible(true);
        v->Lcheq.Visible(true);
        v->CAJACODI = 1;
        v->Modo_Ventana = 2;
        v->Moneda_Presentacion = "RD$";
    }
    std::string Ultimo() { return sesion.Mensajes().empty() ? std::string() : sesion.Mensajes().back(); }
};

// ---- Cheques

class Cheques : public Pagos {
protected:
    void SetUp() override {
        Pagos::SetUp();
        srv.Exec("INSERT INTO GE_ENTI (IDENENTI, NUMEENTI, DESCENTI, INTIENTI, ENTINOTR) VALUES ('BPD', 1, 'Popular', 0, 0)");
        srv.Exec("INSERT INTO GE_ENTI (IDENENTI, NUMEENTI, DESCENTI, INTIENTI, ENTINOTR) VALUES ('COOP', 1, 'Propia', 1, 0)");
        srv.Exec("INSERT INTO CA_PROC (DESCPROC, DIASTRAN, ESTAPROC) VALUES ('Local', 1, 'A')");
        srv.Exec("INSERT INTO CA_PROC (DESCPROC, DIASTRAN, ESTAPROC) VALUES ('Mismo dia', 0, 'A')");
        srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, BLOQCHEQ) VALUES ('001', 'Ana', 'Paz', 1)");
        srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, NORECKRE) VALUES ('002', 'Luis', 'Mora', 1)");
        srv.Exec("INSERT INTO CA_CHDE (CODIEMPR, CODICLIE, NUMEDOCU, ESTACHEQ) VALUES (1, 2, '77', 'P')");
        v->Cproc.AddItem(Pad("1 Local", 40) + "1");
        v->Cproc.AddItem(Pad("0 Mismo dia", 40) + "2");
        v->Coper.AddItem("DE- Depósito");
        v->Coper.AddItem("RE- Retiro");
        Llena();
    }
    void Llena() {
        v->Modo_Ventana = 2;
        v->Cliente_Actual = 0;
        v->Coper.ListIndex(0);
        v->docche.Text("4512");
        v->Fecche.Text("15/03/2025");
        vb::Variant monto(1250.5);
        v->monche.Text(monto);
        v->ideent[0].Text("BPD");
        v->ideent[1].Text("1");
        v->Cproc.ListIndex(0);
        v->nomben.Text("Cooperativa");
        v->nomgir.Text("Juan Perez");
    }
};

TEST_F(Cheques, EveryCheckRefusesWithItsMessageAndAddsNothing) {
    struct Caso {
        const char* que;
        std::function<void(Fcamenu&)> prepara;
        const char* mensaje;
    } casos[] = {
        {"blocked customer", [](Fcamenu& f) { f.Cliente_Actual = 1; },
         "De este cliente no se puede recibir cheques, esta bloqueado"},
        {"pending returned cheque", [](Fcamenu& f) { f.Cliente_Actual = 2; },
         "De este cliente no se puede recibir cheques, porque tiene cheques pendientes"},
        {"no document", [](Fcamenu& f) { f.docche.Text(""); }, "Documento no puede estar en blanco"},
        {"no date", [](Fcamenu& f) { f.Fecche.Limpiar(); }, "Fecha no válida"},
        {"no amount", [](Fcamenu& f) { vb::Variant c(0); f.monche.Text(c); }, "Monto cheque deber ser mayor que cero"},
        {"no entity", [](Fcamenu& f) { f.ideent[0].Text(""); }, "Debe indicar la entidad"},
        {"no entity number", [](Fcamenu& f) { f.ideent[1].Text(""); }, "Debe indicar el no. de la entidad"},
        {"unknown entity", [](Fcamenu& f) { f.ideent[1].Text("9"); }, "Entidad especificada no existe"},
        {"internal entity, no transit account", [](Fcamenu& f) { f.ideent[0].Text("COOP"); },
         "Caja no tiene definida cuenta de tránsito para cheques internos"},
        {"no origin", [](Fcamenu& f) { f.Cproc.ListIndex(-1); }, "Debe seleccionar procedencia"},
        {"no beneficiary", [](Fcamenu& f) { f.nomben.Text(" "); }, "Debe especificar el beneficiario"},
        {"no drawer", [](Fcamenu& f) { f.nomgir.Text(""); }, "Debe especificar el girador"},
        {"savings withdrawal, cheque not printed",
         [](Fcamenu& f) {
             f.Modo_Ventana = 1;
             f.Coper.ListIndex(1);
         },
         "Cheque no registrado/impreso en control bancario"},
    };
    for (const auto& c : casos) {
        Llena();
        c.prepara(*v);
        const size_t antes = sesion.Mensajes().size();
        v->Ingresa_Cheque();
        ASSERT_GT(sesion.Mensajes().size(), antes) << c.que;
        EXPECT_EQ(Ultimo(), c.mensaje) << c.que;
        EXPECT_EQ(v->Lcheq.ListCount(), 0) << c.que;
    }
}

// The entity search is opened with the user's rights on it; the entity
// chosen there fills both entity boxes.
class BuscaEntidad : public forms::Form {
public:
    vb::Variant busqueda, tipo, iden{std::string("BHD")}, numero{std::string("4")};
    BuscaEntidad() : Form("Fgeenti") {
        Expose("BUSQUEDA", busqueda);
        Expose("TIPOFIL", tipo);
        Expose("SelecIde", iden);
        Expose("SelecNum", numero);
    }
};

TEST_F(Cheques, TheEntitySearchOpensWithTheUsersRightsOnIt) {
    srv.Exec("INSERT INTO SE_GENE (CODICLAS, FGEENTI) VALUES (4, '217')");
    srv.Exec("INSERT INTO SE_USUA (IDENUSUA, CODICLAS) VALUES ('CAJERA', 4)");
    Sesion::Codigo_Usuario = static_cast<int32_t>(srv.Value("SELECT MAX(CODIUSUA) FROM SE_USUA").ToLong());
    forms::Register<BuscaEntidad>("Fgeenti");
    std::string derechos;
    bool busqueda = false;
    sesion.usuario->whenShown("Fgeenti", [&](forms::Form& w) {
        derechos = w.Tag();
        busqueda = w.Member("BUSQUEDA").ToBool();
        forms::Unload(w);
    });
    v->Benti_Click();
    EXPECT_EQ(derechos, "217");
    EXPECT_TRUE(busqueda);
    EXPECT_EQ(v->ideent[0].Text(), "BHD");
    EXPECT_EQ(v->ideent[1].Text(), "4");
}

TEST_F(Cheques, AcceptedChequesFillTheColumnsThePostingReadsAndTheTotal) {
    v->Cliente_Actual = 1;
    v->Coper.ListIndex(1);  // a blocked customer's cheque is taken on a withdrawal
    v->Ingresa_Cheque();
    ASSERT_EQ(v->Lcheq.ListCount(), 1) << Ultimo();
    const std::string l = v->Lcheq.List(0);
    EXPECT_EQ(Trim(l.substr(0, 10)), "4512");
    EXPECT_EQ(l.substr(11, 10), "15/03/2025");
    EXPECT_EQ(Trim(l.substr(22, 15)), "1,250.50");
    EXPECT_EQ(Trim(l.substr(110, 10)), "1") << "entity";
    EXPECT_EQ(Trim(l.substr(120, 10)), "1") << "origin";
    EXPECT_EQ(Trim(l.substr(130, 60)), "Cooperativa");
    EXPECT_EQ(Trim(l.substr(190, 60)), "Juan Perez");
    EXPECT_EQ(v->Ltotche.Caption(), "1,250.50");
    EXPECT_TRUE(v->docche.Text().empty());

    // The printed cheque of the bank control lets a savings withdrawal hand it out.
    srv.Exec("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, DOCUOPER, FECHOPER, MONTOPER) VALUES "
             "(1, 1, 'CK', 'I', '4512', '03/15/2025', 1250.5)");
    Llena();
    v->Modo_Ventana = 1;
    v->Coper.ListIndex(1);
    v->docche.Text("4512");
    v->Ingresa_Cheque();
    EXPECT_EQ(v->Lcheq.ListCount(), 2) << Ultimo();
    EXPECT_EQ(v->Ltotche.Caption(), "2,501.00");
}

TEST_F(Cheques, ASameDayOriginOnADepositNeedsACashOfficerButNotOnALoanPayment) {
    v->Cproc.ListIndex(1);
    v->Ingresa_Cheque();
    EXPECT_EQ(v->Lcheq.ListCount(), 1) << "loan payment: no confirmation";
    Llena();
    v->Cproc.ListIndex(1);
    v->Modo_Ventana = 1;
    Sesion::Tipo_Usuario = 3;
    v->Ingresa_Cheque();
    EXPECT_EQ(v->Lcheq.ListCount(), 2) << "a cash officer enters it himself";
}

TEST_F(Cheques, TheDrawerCountsChequesInTransitByEntityAndTheRestNotInTransit) {
    // Movement 7: an external cheque, an internal one, and an internal one held out of transit.
    srv.Exec("INSERT INTO GE_ENTI (IDENENTI, NUMEENTI, INTIENTI, ENTINOTR) VALUES ('SIN', 1, 1, 1)");
    for (const char* f : {"(7, 1, 100, 1)", "(7, 1, 40, 2)", "(7, 1, 5, 3)", "(8, 1, 999, 2)"})
        srv.Exec(std::string("INSERT INTO CA_CDEO (CODICMOV, CODIEMPR, MONTCHEQ, CODIENTI) VALUES ") + f);
    struct Caso {
        int16_t mech;
        double en_transito, sin_transito, internos, externos;
        int32_t n_transito, n_sin;
    } casos[] = {
        {0, 40, 105, 40, 0, 1, 2},
        {1, 140, 5, 40, 100, 2, 1},
    };
    for (const auto& c : casos) {
        double t = 0, s = 0, i = 0, e = 0;
        int32_t nt = 0, ns = 0;
        v->Evalua_Cheque(7, 145, c.mech, t, s, i, e, nt, ns);
        EXPECT_EQ(t, c.en_transito) << c.mech;
        EXPECT_EQ(s, c.sin_transito) << c.mech;
        EXPECT_EQ(i, c.internos) << c.mech;
        EXPECT_EQ(e, c.externos) << c.mech;
        EXPECT_EQ(nt, c.n_transito) << c.mech;
        EXPECT_EQ(ns, c.n_sin) << c.mech;
        double nada = 0;
        v->Evalua_Cheque(7, 0, c.mech, nada, nada, nada, nada, nt, ns);
        EXPECT_EQ(nada, 0) << "a movement without cheques is not read";
    }
}

// ---- Transfers

class Transferencias : public Pagos {
protected:
    void SetUp() override {
        Pagos::SetUp();
        srv.Exec("INSERT INTO CH_BANC (CODIEMPR, CTABANC, NOMBBANC, FECHCONC, FECHPROC, PERMOPER) VALUES "
                 "(1, '100-1', 'Banco Uno', '03/10/2025', '03/20/2025', 0)");
        srv.Exec("INSERT INTO CH_BANC (CODIEMPR, CTABANC, NOMBBANC, FECHPROC, PERMOPER) VALUES "
                 "(1, '200-2', 'Banco Dos', '03/20/2025', 0)");
        v->cbxCuenDepo.AddItem(Pad(Pad("100-1", 25) + " Banco Uno", 70) + Pad("1", 10) + Pad("0", 10));
        v->cbxCuenDepo.AddItem(Pad(Pad("200-2", 25) + " Banco Dos", 70) + Pad("2", 10) + Pad("0", 10));
    }
    bool Entra(int cuenta, const std::string& fecha, const std::string& monto) {
        const int32_t antes = v->Ldepo.ListCount();
        v->cbxCuenDepo.ListIndex(cuenta);
        v->FechDepo.Text(fecha);
        v->txtMontDepo.Text(monto);
        v->Ingresa_Transferencia();
        return v->Ldepo.ListCount() > antes;
    }
};

TEST_F(Transferencias, TheDateMustLieInsideTheAccountsOpenPeriod) {
    struct Caso {
        int cuenta;
        const char* fecha;
        bool entra;
    } casos[] = {
        {0, "10/03/2025", false},  // the last reconciliation date itself
        {0, "11/03/2025", true},
        {0, "31/03/2025", true},
        {0, "01/04/2025", false},  // the month after the processing date
        {1, "20/03/2025", false},  // without a reconciliation: the processing date itself
        {1, "21/03/2025", true},
    };
    for (const auto& c : casos) {
        v->Ldepo.Clear();
        EXPECT_EQ(Entra(c.cuenta, c.fecha, "300"), c.entra) << c.cuenta << " " << c.fecha << ": " << Ultimo();
    }
    v->Ldepo.Clear();
    EXPECT_FALSE(Entra(0, "10/03/2025", "300"));
    EXPECT_EQ(Ultimo(), "El depósito debe estar entre la fecha de última conciliación (10/03/2025) y la fecha en "
                        "proceso (20/03/2025)");
}

TEST_F(Transferencias, LinesCarryTheColumnsThePostingReadsAndAnAccountGoesOnce) {
    ASSERT_TRUE(Entra(0, "12/03/2025", "700.5")) << Ultimo();
    const std::string l = v->Ldepo.List(0);
    EXPECT_EQ(Trim(l.substr(0, 15)), "12/03/2025");
    EXPECT_EQ(Trim(l.substr(15, 20)), "100-1");
    EXPECT_EQ(Trim(l.substr(36, 25)), "Banco Uno");
    EXPECT_EQ(l.substr(62, 12), "      700.50");
    EXPECT_EQ(Trim(l.substr(100, 10)), "1");
    EXPECT_EQ(v->Ltotdep.Caption(), "700.50");
    EXPECT_FALSE(Entra(0, "13/03/2025", "5"));
    EXPECT_EQ(Ultimo(), "Banco ya está seleccionado.");
    struct Caso {
        int cuenta;
        const char* monto;
        const char* mensaje;
    } casos[] = {{-1, "5", "Debe seleccionar la cuenta."}, {1, "0", "Debe especificar el monto a depósitar."}};
    for (const auto& c : casos) {
        EXPECT_FALSE(Entra(c.cuenta, "21/03/2025", c.monto));
        EXPECT_EQ(Ultimo(), c.mensaje);
    }
}

// ---- Rounding of loan receipts

class Redondeo : public Pagos {
protected:
    void SetUp() override {
        Pagos::SetUp();
        // 5 is the smallest significant value: the rounding unit.
        for (const char* d : {"100", "5"})
            srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + d + ", 0, 1)");
        for (const char* d : {"1", "0.25", "0.05", "0.01"})
            srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + d + ", 1, 0)");
        v->Concepto_Redondeo = 9;
    }
};

TEST_F(Redondeo, TheDifferenceLivesInTheChargesAndIsTakenOutBeforeTheNextOne) {
    struct Caso {
        const char* capital;
        bool no_redondear, lote;
        const char* cargo;
        const char* total;
    } casos[] = {
        {"237.30", false, false, "2.7", "240.00"},
        {"234.56", false, false, "0.44", "235.00"},  // the earlier 2.70 goes first
        {"235.00", false, false, "", "235.00"},
        {"237.30", true, false, "", "237.30"},
        {"237.30", false, true, "", "237.30"},
    };
    for (const auto& c : casos) {
        v->Proceso_Lote = c.lote;
        v->noredo.Value(c.no_redondear ? 1 : 0);
        v->Lcapi.Text(c.capital);
        EXPECT_EQ(v->Lcargo.Text(), c.cargo) << c.capital;
        EXPECT_EQ(v->Ltotope.Caption(), c.total) << c.capital;
    }
}

TEST_F(Redondeo, ApplyingPaysTheDifferenceInNonSignificantCoins) {
    v->Concepto_Redondeo = 0;  // the total is typed without rounding
    v->Lcapi.Text("237.30");
    v->Concepto_Redondeo = 9;
    double d = 0;
    v->RedondeaMontoRecibo1(true, d);
    EXPECT_EQ(d, 2.70) << "computed only";
    EXPECT_EQ(v->Lmone[0].ListCount(), 0);
    v->RedondeaMontoRecibo1(false, d);
    EXPECT_EQ(d, 2.70);
    std::vector<std::string> lineas;
    for (int32_t i = 0; i < v->Lmone[0].ListCount(); ++i) {
        const std::string l = v->Lmone[0].List(i);
        lineas.push_back(Trim(l.substr(0, 8)) + " x " + Trim(l.substr(8, 8)) + l.substr(40));
    }
    EXPECT_EQ(lineas, (std::vector<std::string>{"1.00 x 2*", "0.25 x 2*", "0.05 x 4*"}));
    EXPECT_EQ(v->Ltotope.Caption(), "240.00");
}

// ---- The accumulated payment

class Acumulado : public forms::Form, public Operaciones_Desglose {
public:
    Acumulado() : Form("Fcadesg") {}
    forms::ControlArray<forms::ListBox> Lmone{this, "Lmone", 2};
    forms::ListBox Lcheq{this, "Lcheq"};
    forms::ListBox Ldepo{this, "Ldepo"};
    forms::ControlArray<forms::Label> Ltota{this, "Ltota", 2};
    forms::Label Ltotche{this, "Ltotche"};
    forms::Label Ltotdep{this, "Ltotdep"};
    int32_t liberada = -1;

    static double Suma(forms::ListBox& l, int desde, int largo, bool por_cantidad) {
        double t = 0;
        for (int32_t i = 0; i < l.ListCount(); ++i) {
            const std::string s = l.List(i);
            std::string v = s.substr(desde, largo);
            v.erase(std::remove(v.begin(), v.end(), ','), v.end());
            t += std::stod(Trim(v).empty() ? "0" : v) * (por_cantidad ? std::stod(s.substr(8, 8)) : 1);
        }
        return t;
    }
    void Moneda_Calcula_Total(int16_t i) override { Ltota[i].Caption(std::to_string(Suma(Lmone[i], 0, 8, true))); }
    void Calcula_Total_Cheque() override { Ltotche.Caption(std::to_string(Suma(Lcheq, 22, 15, false))); }
    void Calcula_Total_Transferencia() override { Ltotdep.Caption(std::to_string(Suma(Ldepo, 62, 12, false))); }
    void LLamar_Ltota_Change(int16_t) override {}
    void atachar(bool, int32_t codigo) override { liberada = codigo; }
};

std::string Efectivo(const std::string& valor, int cantidad, int codigo) {
    return Pad(Der(valor, 8) + Der(std::to_string(cantidad), 8), 30) + Pad(std::to_string(codigo), 10);
}
std::string Cheque(const std::string& numero, const std::string& monto) {
    return Pad(Pad(numero, 10) + " 15/03/2025 " + Der(monto, 15), 110) + Pad("1", 10) + Pad("1", 10);
}
std::string Deposito(int banco, const std::string& monto) {
    return Pad(Pad("12/03/2025", 15) + Pad("100-1", 20) + " " + Pad("Banco", 25) + " " + Der(monto, 12), 100) +
           Pad(std::to_string(banco), 10);
}

class PagoAcumulado : public Pagos {
protected:
    std::shared_ptr<Acumulado> a = forms::New<Acumulado>();
    void SetUp() override {
        Pagos::SetUp();
        v->Desglose_Acumulado = a;
    }
    void Total(const std::string& monto) {
        v->Lcapi.Text(monto);
    }
    std::vector<std::string> Lineas(forms::ListBox& l) {
        std::vector<std::string> r;
        for (int32_t i = 0; i < l.ListCount(); ++i)
            r.push_back(Trim(l.List(i).substr(0, 8)) + " x " + Trim(l.List(i).substr(8, 8)));
        return r;
    }
};

TEST_F(PagoAcumulado, TheTransactionTakesOnlyWhatItNeedsOfEachKind) {
    struct Caso {
        std::vector<std::string> acumulado;
        std::vector<std::string> tomado;
    } casos[] = {
        {{Efectivo("100.00", 3, 1)}, {"100.00 x 3"}},  // 2.5 notes rounded up: 50 to give back
        {{Efectivo("100.00", 2, 1), Efectivo("50.00", 4, 2)}, {"100.00 x 2", "50.00 x 1"}},
    };
    Total("250");
    for (const auto& c : casos) {
        a->Lmone[0].Clear();
        for (const auto& l : c.acumulado) a->Lmone[0].AddItem(l);
        v->Usar_Acumulado(1);
        EXPECT_EQ(Lineas(v->Lmone[0]), c.tomado);
    }
    a->Lcheq.AddItem(Cheque("81", "500.00"));
    Total("300");
    v->Usar_Acumulado(2);
    ASSERT_EQ(v->Lcheq.ListCount(), 1);
    EXPECT_EQ(Trim(v->Lcheq.List(0).substr(22, 15)), "300.00");
    EXPECT_EQ(Trim(v->Lcheq.List(0).substr(110, 10)), "1") << "the rest of the line copied";

    v->cbxCuenDepo.AddItem(Pad("100-1 Banco", 70) + Pad("4", 10) + "0");
    a->Ldepo.AddItem(Deposito(9, "100.00"));
    a->Ldepo.AddItem(Deposito(4, "500.00"));
    v->Usar_Acumulado(3);
    ASSERT_EQ(v->Ldepo.ListCount(), 1) << "an account the teller cannot take is never used";
    EXPECT_EQ(Trim(v->Ldepo.List(0).substr(62, 12)), "300.00");
    EXPECT_EQ(Trim(v->Ldepo.List(0).substr(100, 10)), "4");

    v->Lmone[0].Clear();
    Total("250");
    int16_t igual = '=';
    v->idemon_KeyPress(0, igual);
    EXPECT_EQ(Lineas(v->Lmone[0]), (std::vector<std::string>{"100.00 x 2", "50.00 x 1"})) << "\"=\" takes from it";
    v->Desglose_Acumulado.reset();
    v->Usar_Acumulado(1);
    EXPECT_EQ(Lineas(v->Lmone[0]), (std::vector<std::string>{"100.00 x 2", "50.00 x 1"})) << "nothing open: unchanged";
}

TEST_F(PagoAcumulado, APostingDeductsWhatItUsedAndTheLastOneClosesTheWindow) {
    a->Lmone[0].AddItem(Efectivo("100.00", 3, 1));
    a->Lcheq.AddItem(Cheque("81", "500.00"));
    a->Moneda_Calcula_Total(0);
    a->Calcula_Total_Cheque();
    // Received three notes of 100, gave back one of 50 that the customer never handed over.
    v->Lmone[0].AddItem(Efectivo("100.00", 3, 1));
    v->Lmone[1].AddItem(Efectivo("50.00", 1, 2));
    v->Lcheq.AddItem(Cheque("81", "300.00"));
    v->Actualiza_Desglose_Restante();
    EXPECT_EQ(Lineas(a->Lmone[0]), (std::vector<std::string>{"50.00 x 1"}));
    EXPECT_EQ(Trim(a->Lmone[0].List(0).substr(30, 10)), "2");
    ASSERT_EQ(a->Lcheq.ListCount(), 1);
    EXPECT_EQ(Trim(a->Lcheq.List(0).substr(22, 15)), "200.00");
    EXPECT_EQ(a->liberada, 0) << "the attached bank operation released";
    EXPECT_TRUE(v->Desglose_Acumulado);

    v->Lmone[0].Clear();
    v->Lmone[1].Clear();
    v->Lmone[0].AddItem(Efectivo("50.00", 1, 2));
    v->Lcheq.Clear();
    v->Lcheq.AddItem(Cheque("81", "200.00"));
    v->Actualiza_Desglose_Restante();
    EXPECT_FALSE(v->Desglose_Acumulado) << "nothing left: the window goes";
}

// Transfers taken from an accumulated deposit of 1,000.00: the first
// transaction's 400.00 went into a new bank operation (the posting created
// it); the accumulated line keeps 600.00 and takes that operation, so the
// second transaction's 600.00 is added to it, which then lists both
// depositors; the deposit used up closes the window.
TEST_F(PagoAcumulado, TransfersTakenFromTheAccumulatedDepositShareOneBankOperation) {
    auto adjunto = [](std::string l, const std::string& operacion, const std::string& inicial) {
        return Pad(l, 200) + Pad(operacion, 10) + Pad(inicial, 20);
    };
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('1', 'ANA', 'PAZ', 'GIL')");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('2', 'LUIS', 'MORA', 'DIAZ')");
    auto movimiento = [&](const char* tipo, int cliente, double monto, int operacion) {
        srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODICLIE) VALUES (1, " + std::to_string(cliente) + ")");
        srv.Exec(std::string("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI, CODITRAN, MONTMOVI) "
                             "VALUES (1, 1, '") + tipo + "', 'A', (SELECT MAX(CODITRAN) FROM CA_TRAN), " +
                 std::to_string(monto) + ")");
        const int32_t m = static_cast<int32_t>(srv.Value("SELECT MAX(CODICMOV) FROM CA_CMOV").ToLong());
        srv.Exec("INSERT INTO CA_CDTR (CODIEMPR, CODICMOV, CODIOPER, CODIBANC, FECHDEPO, MONTDEPO) VALUES (1, " +
                 std::to_string(m) + ", " + std::to_string(operacion) + ", 9, '12/03/2025', " + std::to_string(monto) +
                 ")");
        v->Caja().CA_CODMOV = m;
    };
    a->Ldepo.AddItem(adjunto(Deposito(9, "1000.00"), "0", "1000.00"));
    a->Calcula_Total_Transferencia();

    // The first transaction, as the posting left it: a new operation of 400.00.
    srv.Exec("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, MONTOPER, MONTORIG) "
             "VALUES (1, 9, 'IN', 'D', 400, 400)");
    const std::string operacion = srv.Value("SELECT MAX(CODIOPER) FROM CH_OPER").ToString();
    movimiento("DEAH", 1, 400, std::stoi(operacion));
    v->Ldepo.AddItem(adjunto(Deposito(9, "400.00"), "0", "1000.00"));
    v->Actualiza_Desglose_Restante();
    ASSERT_EQ(a->Ldepo.ListCount(), 1);
    EXPECT_EQ(Trim(a->Ldepo.List(0).substr(62, 12)), "600.00");
    EXPECT_EQ(Trim(a->Ldepo.List(0).substr(200, 10)), operacion) << "the next transaction attaches to it";
    EXPECT_EQ(Trim(a->Ldepo.List(0).substr(210, 20)), "1000.00");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTORIG FROM CH_OPER").ToDouble(), 1000);
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTOPER FROM CH_OPER").ToDouble(), 400) << "not attached: not grown";
    EXPECT_TRUE(v->Desglose_Acumulado);

    // The second transaction takes the rest from the attached line.
    movimiento("RIPR", 2, 600, std::stoi(operacion));
    v->Ldepo.Clear();
    v->Ldepo.AddItem(a->Ldepo.List(0));
    v->Actualiza_Desglose_Restante();
    const auto op = srv.Rows("SELECT MONTOPER, CARAOPER, MONTLETR, ALAORDEN, CODICONC FROM CH_OPER");
    ASSERT_EQ(op.size(), 1u);
    EXPECT_DOUBLE_EQ(op[0][0].ToDouble(), 1000);
    EXPECT_EQ(op[0][1].ToString(), "TR-ACUM-MULTIPLE");
    EXPECT_EQ(op[0][2].ToString(), "MIL CON 00/100");
    EXPECT_EQ(op[0][3].ToString(), "DEPOSITO DE: ANA PAZ GIL");
    EXPECT_EQ(srv.Value("SELECT CONCOPER FROM CH_CONC WHERE CODICONC = " + op[0][4].ToString()).ToString(),
              "AH; ANA PAZ GIL; 400.00| PR; LUIS MORA DIAZ; 600.00| ");
    EXPECT_FALSE(v->Desglose_Acumulado) << "the deposit used up: the window goes";
    EXPECT_TRUE(sesion.Mensajes().empty());

    // A posting whose transfer rows are missing says so and leaves the rest.
    v->Desglose_Acumulado = a;
    a->Ldepo.AddItem(adjunto(Deposito(9, "50.00"), "0", "50.00"));
    v->Caja().CA_CODMOV = 999;
    v->Actualiza_Desglose_Restante();
    EXPECT_EQ(Ultimo(), "Error en la busqueda de detalle de transferencias/depósitos.");
    EXPECT_EQ(a->Ldepo.ListCount(), 1);
}

// ---- Staging and the in-transit counter

TEST_F(Pagos, ServiceLinesAreStagedUnderTheBatchNumberWithTheirLinkedElement) {
    auto linea = [](const std::string& monto, int servicio, const std::string& inte, const std::string& marca) {
        return Pad(Pad("", 59) + Der(monto, 12), 80) + Pad(std::to_string(servicio), 10) + Pad("", 10) +
               Pad("Luz", 20) + Pad("Marzo", 20) + Pad("", 20) + Pad(inte, 20) + marca;
    };
    forms::ListBox& lista = v->Lcheq;  // any list of the window holds the lines
    lista.Clear();
    lista.AddItem(linea("150.25", 3, "55", "S"));
    lista.AddItem(linea("20", 4, "66", " "));
    srv.Exec("INSERT INTO TCASERV (CODIUNIC, CODISERV) VALUES (31, 99)");
    ASSERT_TRUE(v->Caja().ServiMovi_SPDetaPrepa(1, 31, Lineas_Servicio::Servicios(lista)));
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCASERV WHERE CODIUNIC = 31").ToLong(), 2) << "earlier rows gone";
    EXPECT_EQ(srv.Value("SELECT MONTSERV FROM TCASERV WHERE CODISERV = 3").ToDouble(), 150.25);
    EXPECT_EQ(srv.Value("SELECT DESCSER2 FROM TCASERV WHERE CODISERV = 3").ToString(), "Marzo");
    EXPECT_EQ(srv.Value("SELECT CODIINTE FROM TCASERV WHERE CODISERV = 3").ToLong(), 55);
    EXPECT_TRUE(srv.Value("SELECT CODIINTE FROM TCASERV WHERE CODISERV = 4").IsNull()) << "not marked: no element";
}

TEST_F(Pagos, AnInTransitItemChangedSinceItWasListedIsNoticed) {
    srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODITRAN) VALUES (1, 'A', 40)");
    TConCaj& c = v->Caja();
    const vb::Variant leido = c.Recibo_ContadorActu(40);
    EXPECT_FALSE(c.Recibo_CambioContadorActu(1, 40, leido));
    srv.Exec("UPDATE CA_RELA SET ESTARELA = 'P' WHERE CODITRAN = 40");
    EXPECT_TRUE(c.Recibo_CambioContadorActu(1, 40, leido));
    EXPECT_FALSE(c.Recibo_CambioContadorActu(1, 40, vb::Variant(std::string(" ")))) << "a blank counter";
    EXPECT_EQ(c.Recibo_ContadorActu(41).ToLong(), 0) << "no item";
}

}  // namespace

namespace {

TEST_F(Pagos, ExitInLoansEmptiesTheCollectionFirstAndAsksBeforeLeaving) {
    v->Fdesg.Visible(true);
    v->Pdatcli.Visible(true);
    v->Lmone[0].AddItem(Efectivo("100.00", 2, 1));
    v->BSalida.Enabled(true);
    v->BSalida_Click();
    EXPECT_EQ(v->Lmone[0].ListCount(), 0) << "the cash lists emptied";
    EXPECT_FALSE(v->Pdatcli.Visible()) << "the collection panel hidden";
    EXPECT_TRUE(v->IsLoaded());

    v->Fdesg.Visible(false);
    v->Bactiva[0].Visible(false);
    sesion.usuario->answer(forms::vbNo);
    v->BSalida_Click();
    EXPECT_EQ(Ultimo(), "Está seguro de salir ?");
    EXPECT_TRUE(v->IsLoaded()) << "No stays";
    v->BSalida.Enabled(false);
    const size_t antes = sesion.Mensajes().size();
    v->BSalida_Click();
    EXPECT_EQ(sesion.Mensajes().size(), antes) << "a disabled exit does nothing";
}

TEST_F(Pagos, ExitFromAnAccountModeEmptiesTheAccountPanelBeforeSteppingBack) {
    v->Modo_Ventana = 3;
    v->Fdesg.Visible(true);
    v->Balance_Total = 5000;
    v->BSalida.Enabled(true);
    v->BSalida_Click();
    EXPECT_EQ(v->Balance_Total, 0) << "the account's balance forgotten";
    EXPECT_FALSE(v->Fdesg.Visible());
    EXPECT_TRUE(v->IsLoaded());
}

}  // namespace
