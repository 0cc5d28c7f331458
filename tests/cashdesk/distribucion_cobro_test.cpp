// What a loan collection pays: the debt to date and the payoff, instalments
// clicked by the teller, and one amount spread over the instalments by each
// of the company's distribution methods, as a teller (or a batch) does it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "forms/form.h"
#include "forms/user.h"
#include "loans/fprtemp.h"
#include "loans/ventanas_prestamo.h"
#include "entorno_prestamos.h"
#include "support/sesion_prueba.h"

namespace {

class DistribucionCobro : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    int32_t prestamo = 0;

    // Business date 10/03/2025; two instalments overdue, the third not yet due.
    void SetUp() override {
        prueba_caja::Empresa_Con_Caja(srv, "D", ", PERMABCU", ", 1");
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS) VALUES (1, 1, 1, 1, 'P-000123', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 3000, 0, 3, "
                 "'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0)");
        prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        Cuota(1, "01/15/2025", 1000, 200, 25, 30, 12);
        Cuota(2, "02/15/2025", 1000, 180, 10, 0, 0);
        Cuota(3, "04/15/2025", 1000, 160, 0, 0, 0);
        // The third instalment has accrued part of its interest so far.
        srv.Exec("UPDATE PR_PRTA SET ACUMINTE = 48 WHERE NUMECUOT = 3");
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    void Cuota(int numero, const std::string& fecha, double capital, double interes, double mora, double otros,
               double seguro) {
        auto n = [](double x) { return std::to_string(x); };
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                 "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                 "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI) VALUES (1, " +
                 std::to_string(prestamo) + ", " + std::to_string(numero) + ", " + std::to_string(numero) +
                 ", 'P', 'A', '" + fecha + "', " + n(capital) + ", " + n(interes) + ", " + n(interes) + ", " + n(mora) +
                 ", 0, 0, 0, 0, 0, 0, " + n(seguro) + ", 0, " + n(otros) + ", 0, 0)");
    }
    // The teller opens the loans frame and the first OK brings the loan in.
    void Carga() {
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded());
        usuario->click(f->Bactiva[2]);
        usuario->type(f->numconB, "P-000123");
        f->Busca_Datos_Prestamo();
        ASSERT_EQ(f->Prestamo_Actual, prestamo);
    }
    std::string Marcas() {
        std::string s;
        for (int32_t i = 0; i < f->Lcuot.ListCount(); ++i) s += f->Lcuot.Selected(i) ? '1' : '0';
        return s;
    }
    // An amount typed in "Distribuir cobro" and Enter, as the batch driver does it.
    void Distribuye(double monto, int16_t proyecta) {
        f->DISTRIB.Value(1);
        f->procuo.Value(proyecta);
        f->mondis.Text(std::to_string(monto));
        int16_t enter = 13;
        f->mondis_KeyPress(enter);
    }
};

TEST_F(DistribucionCobro, TheLoadShowsTheDebtToDate) {
    Carga();
    EXPECT_EQ(Marcas(), "110") << "the instalment not yet due stays out";
    EXPECT_EQ(f->Lcapi.Text(), "2000.00");
    EXPECT_EQ(f->Linte.Text(), "380.00");
    EXPECT_EQ(f->Lmora.Text(), "35.00");
    EXPECT_EQ(f->Lcargo.Text(), "30");
    EXPECT_EQ(f->Lsegu.Caption(), "12.00");
    EXPECT_EQ(f->Ltotope.Caption(), "2,457.00");
    EXPECT_EQ(f->Notas.Text(), "Saldo de la(s) cuota(s): 1, 2.");
    EXPECT_DOUBLE_EQ(f->Mora_Adeudada, 35);
    EXPECT_FALSE(f->En_Calculo);
}

TEST_F(DistribucionCobro, EachMethodSpreadsTheAmountOverTheInstalments) {
    struct Caso {
        const char* nombre;
        int metodo, abono, reintento;
        double monto;
        const char *capital, *interes, *mora, *cargos, *seguro, *marcas, *total;
    };
    const Caso casos[] = {
        // Instalment after instalment: the first whole, the second in part (mora, then interest).
        {"0 en parte", 0, 1, 0, 1300, "1000.00", "223.00", "35.00", "30", "12.00", "110", "1,300.00"},
        // Whole instalments only: the second does not fit and stays out.
        {"0 enteras", 0, 0, 0, 1300, "1000.00", "200.00", "25.00", "30", "12.00", "100", "1,267.00"},
        // Late charges and interest of every instalment first.
        {"1", 1, 1, 0, 300, "", "265.00", "35.00", "", "", "110", "300.00"},
        {"4 como 1", 4, 1, 0, 300, "", "265.00", "35.00", "", "", "110", "300.00"},
        {"0 reintento de lote como 1", 0, 1, 1, 300, "", "265.00", "35.00", "", "", "110", "300.00"},
        // Charges, late charges, interest and insurance first.
        {"2", 2, 1, 0, 300, "", "223.00", "35.00", "30", "12.00", "110", "300.00"},
        // Interest, commission and capital of the due instalments first; the rest to what comes next.
        {"3", 3, 1, 0, 2500, "2000.00", "423.00", "35.00", "30", "12.00", "111", "2,500.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("UPDATE AD_CONF SET PRIMINTE = " + std::to_string(c.metodo) +
                 ", PERMABCU = " + std::to_string(c.abono));
        Carga();
        f->Reintento_Lote = static_cast<int16_t>(c.reintento);
        f->Cobro_En_Lote = c.reintento == 1;
        Distribuye(c.monto, 1);
        EXPECT_EQ(Marcas(), c.marcas);
        EXPECT_EQ(f->Lcapi.Text(), c.capital);
        EXPECT_EQ(f->Linte.Text(), c.interes);
        EXPECT_EQ(f->Lmora.Text(), c.mora);
        EXPECT_EQ(f->Lcargo.Text(), c.cargos);
        EXPECT_EQ(f->Lsegu.Caption(), c.seguro);
        EXPECT_EQ(f->Ltotope.Caption(), c.total);
        EXPECT_TRUE(f->mondis.Locked());
        EXPECT_EQ(f->mondis.Text(), "0.00");
        EXPECT_FALSE(f->En_Calculo);
        forms::Unload(*f);
    }
}

TEST_F(DistribucionCobro, TheSpecialDistributionPaysEachIrregularInstalmentWhatItWasGiven) {
    // An irregular instalment due on 20/02/2025 owes 300 capital and 20 interest.
    srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
             "ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT) VALUES (1, " +
             std::to_string(prestamo) + ", 4, 4, 'A', 'A', '02/20/2025', 300, 20, 0, 0, 0, 0, 0, 0)");
    const std::string codigo = srv.Value("SELECT MAX(CODICUOT) FROM PR_PRTA").ToString();
    struct Caso {
        int metodo;
        double monto;
        const char *marcas, *capital, *interes, *mora, *total;
    };
    const Caso casos[] = {
        // The first instalment whole from the typed amount, the irregular one from its own.
        {0, 1267, "1010", "1300.00", "220.00", "25.00", "1,587.00"},
        // Late charges and interest of the due instalments first, then the irregular one.
        {1, 300, "1110", "300.00", "285.00", "35.00", "620.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        srv.Exec("UPDATE AD_CONF SET PRIMINTE = " + std::to_string(c.metodo));
        Carga();
        ASSERT_EQ(f->Lcuot.ListCount(), 4);
        f->DISTRIB.Value(1);
        f->INCADI.Value(1);
        // What the special distribution window hands back: its amount and its lines.
        f->Monto_Adicional = 320;
        f->Lcuot2.AddItem(std::string("4A") + std::string(28, ' ') + "320.00" + std::string(64, ' ') + codigo);
        Distribuye(c.monto, 1);
        EXPECT_EQ(Marcas(), c.marcas);
        EXPECT_EQ(f->Lcapi.Text(), c.capital);
        EXPECT_EQ(f->Linte.Text(), c.interes);
        EXPECT_EQ(f->Lmora.Text(), c.mora);
        EXPECT_EQ(f->Ltotope.Caption(), c.total);
        EXPECT_DOUBLE_EQ(f->Adicional_Aplicado, 320);
        EXPECT_DOUBLE_EQ(f->Adicional_Capital, 300);
        EXPECT_DOUBLE_EQ(f->Adicional_Interes, 20);
        EXPECT_DOUBLE_EQ(f->Adicional_Mora, 0);
        // The posting reads the parts each line took after its first 200 characters.
        ASSERT_EQ(f->Lcuot2.ListCount(), 1);
        const std::string linea = f->Lcuot2.List(0);
        EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(linea, 201, 15), 300);
        EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(linea, 216, 15), 20);
        EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(linea, 231, 15) + LVelm::Valor_Subcadena(linea, 246, 15) +
                             LVelm::Valor_Subcadena(linea, 261, 15),
                         0);
        forms::Unload(*f);
    }
}

TEST_F(DistribucionCobro, TheDistributionModeAndItsOptionsFollowTheirCheckBoxes) {
    srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
             "ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT) VALUES (1, " +
             std::to_string(prestamo) + ", 4, 4, 'A', 'A', '02/20/2025', 300, 0, 0, 0, 0, 0, 0, 0)\n"
             "UPDATE AD_CONF SET DIEVCUAD = 1, DIEVSCAD = 0, NCUOTA = 3\n"
             "INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, SALTSELE) VALUES (1, 1, 1)");
    Carga();
    usuario->click(f->DISTRIB);
    ASSERT_EQ(f->DISTRIB.Value(), 1);
    EXPECT_TRUE(f->INCADI.Visible());
    EXPECT_EQ(f->INCADI.Value(), 1) << "the company's default";
    EXPECT_EQ(f->SOLADI.Value(), 0);
    EXPECT_FALSE(f->SOLADI.Enabled()) << "\"S. A.\" and \"Adi.\" are never both ticked";
    EXPECT_TRUE(f->procuo.Visible());
    EXPECT_EQ(f->procuo.Value(), 1);
    EXPECT_FALSE(f->mondis.Locked());
    EXPECT_FALSE(f->Lcuot.Enabled());
    EXPECT_FALSE(f->Linte.Enabled()) << "the company edits components only within its overdue limit";
    EXPECT_FALSE(f->abocap.Visible());
    EXPECT_EQ(Marcas(), "0000");
    EXPECT_EQ(f->Lcapi.Text(), "");
    EXPECT_EQ(f->Lcargo.Text(), "");

    usuario->click(f->INCADI);
    EXPECT_TRUE(f->SOLADI.Enabled());
    usuario->click(f->SOLADI);
    EXPECT_EQ(f->INCADI.Value(), 0);
    EXPECT_FALSE(f->INCADI.Enabled());
    EXPECT_EQ(f->procuo.Value(), 1);
    EXPECT_FALSE(f->procuo.Enabled());
    EXPECT_TRUE(f->AdicInicia.Visible()) << "a user who may skip instalments says where to start";
    usuario->click(f->SOLADI);
    EXPECT_TRUE(f->INCADI.Enabled());
    EXPECT_TRUE(f->procuo.Enabled());
    EXPECT_FALSE(f->AdicInicia.Visible());

    usuario->type(f->mondis, "1x50");
    EXPECT_EQ(f->mondis.Text(), "150");
    EXPECT_DOUBLE_EQ(f->Monto_Distribuir, 150);

    usuario->click(f->DISTRIB);
    EXPECT_EQ(f->DISTRIB.Value(), 0);
    for (forms::CheckBox* c : {&f->INCADI, &f->SOLADI, &f->procuo}) {
        EXPECT_FALSE(c->Visible());
        EXPECT_EQ(c->Value(), 0);
    }
    EXPECT_TRUE(f->mondis.Locked());
    EXPECT_EQ(f->mondis.Text(), "");
    EXPECT_DOUBLE_EQ(f->Monto_Distribuir, 0);
    EXPECT_TRUE(f->Lcuot.Enabled());

    // Extra capital paid with no interest: the value date is the first instalment's.
    f->FECEFE[0].Text("10/03/2025");
    f->abocap.Visible(true);
    usuario->type(f->abocap, "100");
    EXPECT_EQ(f->FECEFE[0].Text(), "15/01/2025");
    EXPECT_EQ(f->Ltotope.Caption(), "100.00");
    // While the charges box is being typed in, the total waits for it to be left.
    usuario->click(f->Lcargo);
    EXPECT_EQ(f->Ltotope.Tag(), "*");
    usuario->click(f->abocap);
    EXPECT_EQ(f->Ltotope.Tag(), "");
}

TEST_F(DistribucionCobro, ThePartsPaidInPartAreNamedInTheNotes) {
    Carga();
    Distribuye(1300, 1);
    EXPECT_EQ(f->Notas.Text(), "Saldo de la(s) cuota(s): 1. Abono a cuota(s):  2");
}

TEST_F(DistribucionCobro, NoAmountToSpreadIsRefused) {
    Carga();
    f->DISTRIB.Value(1);
    EXPECT_EQ(Marcas(), "000") << "ticking the mode starts from nothing";
    EXPECT_EQ(f->Lcapi.Text(), "");
    int16_t enter = 13;
    f->mondis_KeyPress(enter);
    EXPECT_EQ(sesion.Mensajes().back(), "Debe digitar el monto a distribuir");
    EXPECT_EQ(Marcas(), "000");
}

TEST_F(DistribucionCobro, LateChargesOfTheInstalments) {
    Carga();
    f->En_Calculo = true;
    f->Selecciona_Todas(false, false, true);
    f->Lcuot.Selected(0, true);
    bool agotado = true;
    double monto = 0;
    EXPECT_DOUBLE_EQ(f->Calcula_mora(monto, agotado, false), 25) << "without an amount: the selected lines";
    EXPECT_FALSE(agotado);
    f->Incluye_Todas_Cuotas = true;
    EXPECT_DOUBLE_EQ(f->Calcula_mora(monto, agotado, false), 35) << "a payoff counts every line";
    f->Incluye_Todas_Cuotas = false;
    f->Selecciona_Todas(false, false, true);
    monto = 20;
    EXPECT_DOUBLE_EQ(f->Calcula_mora(monto, agotado, false), 20) << "cut to the amount";
    EXPECT_TRUE(agotado);
    EXPECT_EQ(Marcas(), "100");
    f->En_Calculo = false;
}

TEST_F(DistribucionCobro, ClickedInstalmentsStayContiguous) {
    Carga();
    usuario->click(f->DISTRIB);  // tick and untick: selection mode with nothing chosen
    usuario->click(f->DISTRIB);
    f->Selecciona_Todas(false, false, true);
    f->Lcuot.Selected(2, true);
    EXPECT_EQ(Marcas(), "111");
    f->Lcuot.Selected(1, false);
    EXPECT_EQ(Marcas(), "100");
    EXPECT_EQ(f->Lcapi.Text(), "1000.00");
    EXPECT_EQ(f->Linte.Text(), "200.00");
}

TEST_F(DistribucionCobro, AClickRecomputesAnAdditionalInstalmentChosenAloneAndReviewsTheFiscalReceipt) {
    srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
             "ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT) VALUES (1, " +
             std::to_string(prestamo) + ", 3, 4, 'A', 'A', '03/01/2025', 500, 0, 0, 0, 0, 0, 0, 0)\n"
             "INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, SALTSELE) VALUES (1, 1, 1)\n"
             "UPDATE AD_EMPR SET COMPFISC = 1, SECUSUCU = 0\n"
             "UPDATE PR_PRES SET COMPFISC = 'B02', COMPFSEC = '00000095'");
    Carga();
    ASSERT_EQ(f->Lcuot.ListCount(), 4);
    ASSERT_EQ(f->Lcuot.List(2).substr(3, 1), "A");
    usuario->click(f->DISTRIB);
    usuario->click(f->DISTRIB);
    f->Selecciona_Todas(false, false, true);
    ASSERT_TRUE(f->COMPFISC.Visible()) << "the debt to date at load earns interest";

    f->Lcuot.Selected(2, true);
    EXPECT_EQ(Marcas(), "0010") << "the user may take an additional instalment out of order";
    EXPECT_EQ(f->Lcapi.Text(), "500.00");
    EXPECT_FALSE(f->COMPFISC.Visible()) << "capital alone needs no fiscal receipt";

    f->Lcuot.Selected(0, true);
    EXPECT_EQ(Marcas(), "1010");
    EXPECT_EQ(f->Linte.Text(), "200.00");
    EXPECT_TRUE(f->COMPFISC.Visible()) << "interest is income";
}

TEST_F(DistribucionCobro, ThePayoffTakesTheWholeBalance) {
    Carga();
    f->Bdeuda.Click();
    EXPECT_EQ(Marcas(), "111");
    EXPECT_EQ(f->Lcapi.Text(), "3000.00");
    EXPECT_EQ(f->Lmora.Text(), "35.00");
    EXPECT_EQ(f->Lsegu.Caption(), "12.00");
    EXPECT_EQ(f->Lcargo.Text(), "30");
    EXPECT_EQ(f->Linte.Text(), "428.00") << "the due interest and what the third instalment accrued";
    EXPECT_FALSE(f->Pago_Total);
    EXPECT_FALSE(f->Incluye_Todas_Cuotas);

    // With part payments allowed the debt to date takes what the current
    // instalment accrued, not its capital.
    f->Bdiahoy.Click();
    EXPECT_EQ(Marcas(), "111");
    EXPECT_EQ(f->Lcapi.Text(), "2000.00");
    EXPECT_EQ(f->Linte.Text(), "428.00");
}

TEST_F(DistribucionCobro, WhatIsNotDueYetIsTakenAsPrepayment) {
    srv.Exec("UPDATE AD_CONF SET TRABANTI = 1");
    Carga();
    ASSERT_TRUE(f->Usa_Anticipo);
    EXPECT_EQ(f->txtAnticipo[1].Text(), "0.00") << "the debt to date pays only what is due";
    EXPECT_EQ(f->txtAnticipo[0].Text(), "2,457.00");
    f->Lcuot.Selected(2, true);  // the teller adds the instalment of April
    EXPECT_EQ(Marcas(), "110") << "an instalment paid wholly ahead leaves the list";
    EXPECT_EQ(f->Lcapi.Text(), "2000.00");
    EXPECT_EQ(f->txtAnticipo[1].Text(), "1,048.00") << "its capital and the interest accrued so far";
    EXPECT_EQ(f->txtAnticipo[0].Text(), "3,505.00") << "outside distribution the box shows the net to collect";
    EXPECT_EQ(f->txtAnticipo[4].Text(), "3,505.00");
    EXPECT_EQ(f->Ltotope.Caption(), "3,505.00");
    EXPECT_DOUBLE_EQ(f->Anticipo_Recibido, 1048);
    EXPECT_EQ(f->Notas.Text(), "Saldo a cuota(s): 1, 2 Recibido de Anticipo: 1,048.00");
}

TEST_F(DistribucionCobro, ThePreviewShowsTheDistributionAndWritesNothing) {
    Carga();
    Prestamo_Ventanas::Registra_Ventanas();
    std::vector<std::string> mostradas;
    int64_t codigo = 0;
    usuario->whenShown("Fprtemp", [&](forms::Form& w) {
        auto& grilla = static_cast<Fprtemp&>(w).Mdeta;
        for (int32_t f = 1; f < grilla.Rows(); ++f) {
            std::string fila;
            for (int32_t c : {0, 4, 5, 6, 7, 8}) fila += grilla.TextMatrix(f, c) + "|";
            mostradas.push_back(fila);
        }
        codigo = w.Member("CODIPRES").ToLong();
        usuario->click(static_cast<Fprtemp&>(w).Bsalida);
    });
    f->Pre_Distribucion();
    EXPECT_EQ(codigo, prestamo);
    // One row per instalment paid: capital, interest, insurance and charges, late charge, total.
    EXPECT_EQ(mostradas, (std::vector<std::string>{"1|1,000.00|200.00|42.00|25.00|1,267.00|",
                                                   "2|1,000.00|180.00|0.00|10.00|1,190.00|"}));
    EXPECT_EQ(srv.Value("SELECT SUM(DCAPICUOT) FROM PR_PRTA").ToDouble(), 0) << "nothing is written";
    EXPECT_EQ(f->Lcapi.Text(), "2000.00");

    // A loan another station changed since it was loaded is not previewed.
    srv.Exec("UPDATE PR_PRES SET CUOTMENS = 1250");
    mostradas.clear();
    f->Pre_Distribucion();
    EXPECT_EQ(sesion.Mensajes().back(), "Hay actividades y/o cambios en el préstamos, Verifique.");
    EXPECT_TRUE(mostradas.empty());
}

TEST_F(DistribucionCobro, TheInterestDayMovesTheEffectiveDate) {
    // Interest at maturity: 310.00 over the 31 days of the second instalment's
    // period is 10.00 a day; 150.00 now and 50.00 paid before cover 20 days.
    srv.Exec("UPDATE PR_PRES SET TIPOACUE = 'V'\n"
             "UPDATE PR_PRTA SET ACUMINTE = 310 WHERE NUMECUOT = 2\n"
             "INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, ESTAACTI) VALUES (1, " + std::to_string(prestamo) + ", 'A')");
    const auto cuota = static_cast<int32_t>(srv.Value("SELECT CODICUOT FROM PR_PRTA WHERE NUMECUOT = 2").ToLong());
    const auto actividad = static_cast<int32_t>(srv.Value("SELECT MAX(CODIACTI) FROM PR_ACTI").ToLong());
    srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGOINTE) VALUES (" + std::to_string(actividad) +
             ", " + std::to_string(prestamo) + ", " + std::to_string(cuota) + ", 50)");
    Carga();
    f->FECEFE[0].Text("10/03/2025");
    f->Busca_DiaInteres(prestamo, cuota, 150);
    EXPECT_EQ(f->FECEFE[0].Text(), "04/02/2025");
    // Another accrual kind leaves the date alone.
    srv.Exec("UPDATE PR_PRES SET TIPOACUE = 'C'");
    f->FECEFE[0].Text("10/03/2025");
    f->Busca_DiaInteres(prestamo, cuota, 150);
    EXPECT_EQ(f->FECEFE[0].Text(), "10/03/2025");
}

TEST_F(DistribucionCobro, OnlyAdditionalInstalmentsCannotTakeMoreThanTheyOwe) {
    srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
             "ACUMINTE, ACUMCOMI, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT) VALUES (1, " +
             std::to_string(prestamo) + ", 3, 4, 'A', 'A', '03/01/2025', 500, 0, 0, 0, 0, 0, 0, 0)");
    Carga();
    ASSERT_TRUE(f->Cuotas_Adicionales_Activas);
    f->DISTRIB.Value(1);
    f->SOLADI.Value(1);
    f->AdicInicia.Visible(true);
    f->AdicInicia.Text("3");
    f->mondis.Text("600");
    int16_t enter = 13;
    f->mondis_KeyPress(enter);
    EXPECT_EQ(sesion.Mensajes().back(), "Se está tratando de distribuir un valor [600.00] mayor que el monto total de "
                                        "cuota adicional [500.00] a partir de la cuota [3].");
    EXPECT_EQ(Marcas(), "0000");
    f->AdicInicia.Text("");
    enter = 13;
    f->mondis_KeyPress(enter);
    EXPECT_EQ(sesion.Mensajes().back(),
              "Se está tratando de distribuir un valor [600.00] mayor que el monto total de cuota adicional [500.00].");
}

}  // namespace

TEST_F(DistribucionCobro, ThePrepaymentSplitTakesTheReceiptRoundingOfTheNewTotal) {
    // Coins below 5 are not handed out: a total is rounded up to a multiple of 5.
    srv.Exec("UPDATE AD_CONF SET TRABANTI = 1\n"
             "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (100, 0, 1)\n"
             "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (5, 0, 1)\n"
             "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (1, 1, 0)");
    Carga();
    ASSERT_TRUE(f->Usa_Anticipo);
    f->Concepto_Redondeo = 9;
    Distribuye(1302, 1);
    EXPECT_EQ(f->Linte.Text(), "225.00");
    EXPECT_EQ(f->Lcargo.Text(), "33") << "the instalments' 30 and the rounding of 1,302.00";
    EXPECT_DOUBLE_EQ(f->Cargo_Redondeo, 3);
    EXPECT_EQ(f->txtAnticipo[0].Text(), "1,305.00") << "what the instalments take includes the rounding";
    EXPECT_EQ(f->Ltotope.Caption(), "1,305.00");
}
