// The breakdown's own state around a transaction: the currency it is shown
// in, what clearing it leaves behind for the next transaction, and stepping
// back from a loan payment.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "deposits/tconaho.h"
#include "forms/form.h"
#include "support/sesion_prueba.h"

namespace {

class DesgloseEstado : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<Fcamenu> v;

    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR, IDENMONE) VALUES ('COOP', 'Cooperativa', 'RD$')");
        srv.Exec("INSERT INTO MO_TIPO (PRESMONE, DESCMONE, IDENMONE) VALUES ('US$', 'Dólar', 'USD')");
        v = forms::New<Fcamenu>();
        v->Fpres.Visible(true);
    }
    void TearDown() override {
        if (v && v->IsLoaded()) forms::Unload(*v);
    }
};

TEST_F(DesgloseEstado, TheOperationsCurrencyNamesTheBreakdown) {
    v->Cambia_Moneda(1);
    EXPECT_EQ(v->Moneda_Presentacion, "US$");
    EXPECT_TRUE(v->LSospecha[2].Visible());
    EXPECT_EQ(v->LSospecha[2].Caption(), "US$ Dólar");

    v->Cambia_Moneda(0);
    EXPECT_EQ(v->Moneda_Presentacion, "RD$");
    EXPECT_FALSE(v->LSospecha[2].Visible());

    // Savings and debit accounts pay in the account's currency; contributions in the local one.
    v->Ahorro().AHO_TIMO = vb::Variant(1);
    for (const auto& [modo, moneda] : {std::pair<int16_t, int32_t>{1, 1}, {6, 1}, {0, 0}}) {
        v->Modo_Ventana = modo;
        EXPECT_EQ(v->Moneda_Operacion(), moneda) << "mode " << modo;
    }
}

TEST_F(DesgloseEstado, ClearingLeavesNothingOfTheLastTransactionBehind) {
    v->Fecha_Caja = "05/02/2025";
    for (forms::TextBox* t : {&v->ideent[0], &v->ideent[1], &v->nomben, &v->nomgir, &v->txtMontDepo, &v->docche,
                              &v->tarjet, &v->aproba, &v->tiptar, &v->MonTar, &v->CANTCHEQ[0], &v->Notas})
        t->Text("7");
    v->Notas.Locked(true);
    v->Codigo_Lavado = 12;
    v->Ldecu[4].Visible(true);
    v->Ldecu[4].AddItem("(Local) @ 50.00");
    v->Moneda_Calcula_Total(0);
    ASSERT_EQ(v->Ltota[0].Caption(), "50.00");
    v->Cproc.AddItem("Local");

    v->Limpia_Campos_Desglose(true);
    for (forms::TextBox* t : {&v->ideent[0], &v->ideent[1], &v->nomben, &v->nomgir, &v->txtMontDepo, &v->docche,
                              &v->tarjet, &v->aproba, &v->tiptar, &v->MonTar, &v->CANTCHEQ[0], &v->Notas})
        EXPECT_EQ(t->Text(), "") << t->Name();
    EXPECT_FALSE(v->Notas.Locked());
    EXPECT_EQ(v->Fecche.Text(), "05/02/2025");
    EXPECT_EQ(v->Cproc.ListIndex(), 0) << "a single origin is chosen";
    EXPECT_EQ(v->Codigo_Lavado, 0) << "the large-cash record belonged to the last transaction";
    EXPECT_EQ(v->Ldecu[4].ListCount(), 0);
    EXPECT_EQ(v->Ltota[0].Caption(), "0.00");
    v->Moneda_Calcula_Total(0);
    EXPECT_EQ(v->Ltota[0].Caption(), "0.00");

    v->Cproc.AddItem("Otra plaza");
    v->Cproc.ListIndex(1);
    v->Limpia_Campos_Desglose(true);
    EXPECT_EQ(v->Cproc.ListIndex(), -1) << "with several origins the teller chooses";
}

TEST_F(DesgloseEstado, LeavingALoanPaymentHidesItsReceiptLabels) {
    v->Modo_Ventana = 2;
    v->Fdesg.Visible(true);
    for (int16_t i = 0; i < 3; ++i) v->LetrReci[i].Visible(true);
    v->CmdFoto[1].Visible(true);
    v->Lentrega.Visible(true);
    v->Lmone[0].AddItem("  100.00       1              3");
    v->BSalida_Click();
    for (int16_t i = 0; i < 3; ++i) EXPECT_FALSE(v->LetrReci[i].Visible()) << i;
    EXPECT_FALSE(v->CmdFoto[1].Visible());
    EXPECT_FALSE(v->Lentrega.Visible());
    EXPECT_EQ(v->Lmone[0].ListCount(), 0);
}

}  // namespace
