// The check of an in-transit income or expense receipt before it is posted:
// the cash received or delivered against the operation amount, cheques and
// cards, change still to give, and the teller's confirmation when the box
// asks for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cajero_entorno.h"
#include "cashdesk/fcamenu.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

namespace {

class ReciboIngEgr : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;

    void Abre(int confirma) {
        prueba_caja::Prepara_Cajero(srv);
        srv.Exec("UPDATE CA_CAJA SET CONFREGI = " + std::to_string(confirma));
        f = forms::New<Fcamenu>();
        f->Show();
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    // The breakdown as the teller left it.
    void Desglose(bool recibe, bool entrega, const char* operacion, const char* recibido, const char* entregado,
                  const char* devolver = "0.00", const char* cheques = "0.00") {
        f->Fdemo[0].Visible(recibe);
        f->Fdemo[1].Visible(entrega);
        f->Ltotope.Caption(operacion);
        f->Ltotrec.Caption(recibido);
        f->Ltotent.Caption(entregado);
        f->Ltotdevo.Caption(devolver);
        f->Ltotche.Caption(cheques);
        f->Ltottar.Caption("0.00");
    }
    std::string Ultimo() {
        const auto m = usuario->messageTexts();
        return m.empty() ? std::string() : m.back();
    }
};

TEST_F(ReciboIngEgr, TheBreakdownMustMatchTheReceipt) {
    Abre(0);
    struct Caso {
        bool recibe, entrega;
        const char *operacion, *recibido, *entregado, *devolver, *cheques;
        int16_t devuelve_cheques;
        const char* mensaje;  // empty: it may be posted
    };
    const Caso casos[] = {
        {true, false, "100.00", "100.00", "0.00", "0.00", "0.00", 0, ""},
        {true, false, "20.00", "100.00", "0.00", "0.00", "0.00", 0, "Monto recibido es mayor que el monto de la operación"},
        {true, false, "100.00", "20.00", "0.00", "0.00", "0.00", 0, "Monto recibido es menor que monto de la operación"},
        {true, false, "100.00", "100.00", "0.00", "0.00", "150.00", 0,
         "Total de cheque (150.00) no puede ser mayor que el monto de la operación (100.00)"},
        {true, false, "100.00", "150.00", "50.00", "0.00", "150.00", 1, ""},  // the box gives cash back for cheques
        {false, true, "80.00", "0.00", "70.00", "0.00", "0.00", 0, "Monto entregado es menor que monto de la operación"},
        {false, true, "80.00", "0.00", "90.00", "0.00", "0.00", 0, "Monto entregado es mayor que el monto de la operación"},
        {false, true, "80.00", "0.00", "80.00", "0.00", "0.00", 0, ""},
        {true, true, "80.00", "100.00", "20.00", "20.00", "0.00", 0, ""},
        {true, true, "80.00", "100.00", "20.00", "30.00", "0.00", 0, "Tiene monto pendiente por devolver."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operacion) + " " + c.recibido + " " + c.entregado + " " + c.cheques);
        f->Caja_Ajustes.DEVEFCHK = c.devuelve_cheques;
        Desglose(c.recibe, c.entrega, c.operacion, c.recibido, c.entregado, c.devolver, c.cheques);
        const size_t antes = usuario->messageTexts().size();
        const bool ok = f->Valida_ReciboIngEgr();
        EXPECT_EQ(ok, std::string(c.mensaje).empty());
        if (!ok) EXPECT_EQ(Ultimo(), c.mensaje);
        else EXPECT_EQ(usuario->messageTexts().size(), antes);  // no question either
    }
}

TEST_F(ReciboIngEgr, TheBoxMayAskTheTellerToConfirmExceptInABatch) {
    Abre(1);
    f->Fpres.Caption("Recibos Varios");
    Desglose(true, false, "1234.50", "1234.50", "0.00");
    usuario->answer(forms::vbNo);
    EXPECT_FALSE(f->Valida_ReciboIngEgr());
    EXPECT_EQ(Ultimo().rfind("TIPO OPERACIÓN : Recibos Varios\nMONTO: 1,234.50\nCLIENTE : ", 0), 0u);
    EXPECT_NE(Ultimo().find("\n¿Desea registrar la transacción?"), std::string::npos);
    usuario->answer(forms::vbYes);
    EXPECT_TRUE(f->Valida_ReciboIngEgr());
    // A payment-assignment batch posts without asking.
    f->Posteo_Asignacion = true;
    const size_t antes = usuario->messageTexts().size();
    EXPECT_TRUE(f->Valida_ReciboIngEgr());
    EXPECT_EQ(usuario->messageTexts().size(), antes);
    EXPECT_EQ(usuario->pendingAnswers(), 0u);
}

}  // namespace
