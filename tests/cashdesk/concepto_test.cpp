// The operation and concept of the deposits frame: the operation proposes
// the company's default concept of the mode, and every concept typed is
// checked against the mode, the operation and the branch before its flags are
// kept for the checks and the posting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "forms/form.h"
#include "forms/user.h"
#include "entorno_prestamos.h"
#include "support/sesion_prueba.h"

namespace {

class Concepto : public ::testing::Test {
public:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;

    void SetUp() override {
        // Savings deposits default to concept 1; savings withdrawals have none.
        prueba_caja::Empresa_Con_Caja(srv, "P", ", CONCCODH, CONCCORH", ", 1, 0");
        for (const char* c : {"'DEP', 'Depósito de ahorro', 'DE', 'AH', 0, 1, 1",
                              "'CHK', 'Solicitud de cheque', 'CK', 'AH', 0, 0, 0",
                              "'DEB', 'Depósito a débito', 'DE', 'AH', 2, 0, 0",
                              "'APO', 'Aporte ordinario', 'DE', 'AP', 0, 0, 0"})
            srv.Exec(std::string("INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, ORIGCONC, TIPOCONC, TIPOAHOR, "
                                 "REQUAUTO, ACTULIBR, ESTACONC, RETICANC) VALUES (1, ") + c + ", 'A', 0)");
        Sesion::Tipo_Sistema = 0;
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded());
        usuario->click(f->Bactiva[1]);
        ASSERT_TRUE(f->Fingr.Visible());
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    std::string Ultimo() const {
        const auto m = usuario->messageTexts();
        return m.empty() ? std::string() : m.back();
    }
};

TEST_F(Concepto, TheOperationProposesTheDefaultConceptOfTheMode) {
    usuario->choose(f->Coper, "DE- Depósito");
    EXPECT_EQ(f->idecon.Text(), "DEP");
    EXPECT_EQ(f->idecon.Tag(), "1");
    EXPECT_EQ(f->descon.Text(), "Depósito de ahorro");
    // Module, operation, cancels the account, needs approval, updates the passbook.
    EXPECT_EQ(f->descon.Tag(), "AH        DE        0         1         1         ");
    EXPECT_EQ(f->Fingr.ForeColor(), 128);

    usuario->choose(f->Coper, "RE- Retiro");  // no default withdrawal concept
    EXPECT_EQ(f->idecon.Text(), "");
    EXPECT_EQ(f->idecon.Tag(), "");
    EXPECT_EQ(f->descon.Text(), "");
    EXPECT_EQ(f->descon.Tag(), "");
    EXPECT_EQ(f->Fingr.ForeColor(), 0x800000);
}

TEST_F(Concepto, AConceptThatDoesNotFitIsRefusedAndStaysUnaccepted) {
    struct Caso {
        const char* operacion;
        const char* concepto;
        const char* mensaje;
    };
    for (const Caso& c : {
             Caso{"DE- Depósito", "CHK", "El tipo de operación o concepto no concuerda con la operación"},
             Caso{"DE- Depósito", "DEB", "El concepto no aplica para ahorros"},
             Caso{"DE- Depósito", "APO", "El tipo de operación o concepto no pertenece a Ahorros / Débito"},
             Caso{"RE- Retiro", "DEP", "El tipo de operación o concepto no concuerda con la operación"},
             Caso{"RE- Retiro", "CHK", "La sucursal no permite solicitud de cheques"},
         }) {
        SCOPED_TRACE(std::string(c.operacion) + " " + c.concepto);
        usuario->choose(f->Coper, c.operacion);
        f->idecon.Text("");  // the teller clears the proposed concept first
        usuario->type(f->idecon, c.concepto);
        f->idecon_LostFocus();
        EXPECT_EQ(Ultimo(), c.mensaje);
        EXPECT_EQ(f->idecon.Tag(), "");
        EXPECT_EQ(f->descon.Text(), "");
    }
    // An identifier nobody has is left for the OK button to name.
    const size_t antes = usuario->messageTexts().size();
    f->idecon.Text("");
    usuario->type(f->idecon, "ZZZ");
    f->idecon_LostFocus();
    EXPECT_EQ(usuario->messageTexts().size(), antes);
    EXPECT_EQ(f->idecon.Tag(), "");
}

TEST_F(Concepto, AChequeRequestIsAcceptedForAWithdrawalWhereTheBranchTakesThem) {
    srv.Exec("UPDATE GE_SUCU SET CKSOSUCU = 1");
    forms::Unload(*f);
    f = forms::New<Fcamenu>();
    f->Show();
    usuario->click(f->Bactiva[1]);
    usuario->choose(f->Coper, "RE- Retiro");
    f->idecon.Text("");
    usuario->type(f->idecon, "CHK");
    f->idecon_LostFocus();
    EXPECT_EQ(f->idecon.Tag(), "2");
    EXPECT_EQ(f->descon.Tag().substr(10, 10), "CK        ");
}

}  // namespace
