#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/identity/identidad.h"
#include "core/text/cuentas.h"
#include "core/text/fechas.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "data_entorno.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "vb/date.h"
#include "vb/error.h"

namespace {

class Fcuenta : public forms::Form {
public:
    Fcuenta() : Form("Fcuenta") {
        Sucursal.Move(100, 100, 500, 300);
        Distrito.Width(500);
        Tipo.Width(200);
        Cuenta.Width(900);
        Digito.Width(200);
    }
    forms::TextBox Sucursal{this, "Sucursal"};
    forms::TextBox Distrito{this, "Distrito"};
    forms::TextBox Tipo{this, "Tipo"};
    forms::TextBox Cuenta{this, "Cuenta"};
    forms::TextBox Digito{this, "Digito"};
    forms::TextBox Cliente{this, "Cliente"};
    forms::Label Rotulo{this, "Rotulo"};
    forms::MaskEdBox Telefono{this, "Telefono"};
};

class TextCuentas : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>(false);
        f_ = forms::New<Fcuenta>();
        f_->Show();
    }
    void TearDown() override {
        forms::Unload(*f_);
        f_.reset();
        entorno_.reset();
    }
    std::unique_ptr<prueba::Entorno> entorno_;
    std::shared_ptr<Fcuenta> f_;
};

TEST_F(TextCuentas, FourteenDigitAccounts) {
    Sesion::Tipo_Sistema = 1;
    LVelm::Coloca_Campos_Cuenta(f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito);
    EXPECT_TRUE(f_->Distrito.Visible());
    EXPECT_FLOAT_EQ(f_->Distrito.Left(), 600);
    EXPECT_FLOAT_EQ(f_->Tipo.Left(), 1100);
    EXPECT_FLOAT_EQ(f_->Cuenta.Left(), 1300);
    EXPECT_FLOAT_EQ(f_->Digito.Left(), 2200);
    EXPECT_EQ(f_->Cuenta.MaxLength(), 6);

    f_->Sucursal.Text("1");
    f_->Distrito.Text("2");
    f_->Tipo.Text("3");
    f_->Cuenta.Text("45");
    std::string numero = Rutinas::Compone_Cuenta(f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito, "AH");
    std::string cuerpo = "0010023000045";
    std::string digito = Rutinas::Digito_Verificador(cuerpo, 0);
    EXPECT_EQ(numero, cuerpo + digito);
    EXPECT_EQ(f_->Digito.Text(), digito);
    EXPECT_EQ(f_->Sucursal.Text(), "001");
    EXPECT_EQ(f_->Distrito.Text(), "002");
    EXPECT_EQ(f_->Cuenta.Text(), "000045");
    EXPECT_EQ(Rutinas::Formato_Cuenta(numero), "001-002-3000045-" + digito);

    for (auto* c : {&f_->Sucursal, &f_->Distrito, &f_->Tipo, &f_->Cuenta, &f_->Digito}) c->Text("");
    Rutinas::Descompone_Cuenta(numero, f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito);
    EXPECT_EQ(f_->Sucursal.Text(), "001");
    EXPECT_EQ(f_->Distrito.Text(), "002");
    EXPECT_EQ(f_->Tipo.Text(), "3");
    EXPECT_EQ(f_->Cuenta.Text(), "000045");
    EXPECT_EQ(f_->Digito.Text(), digito);
}

TEST_F(TextCuentas, TenDigitAccounts) {
    Sesion::Tipo_Sistema = 0;
    LVelm::Coloca_Campos_Cuenta(f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito);
    EXPECT_FALSE(f_->Distrito.Visible());
    EXPECT_FALSE(f_->Tipo.Visible());
    EXPECT_FLOAT_EQ(f_->Cuenta.Left(), 600);
    EXPECT_FLOAT_EQ(f_->Digito.Left(), 1500);

    f_->Distrito.Text("9");
    Rutinas::Descompone_Cuenta("0031234567", f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito);
    EXPECT_EQ(f_->Sucursal.Text(), "003");
    EXPECT_EQ(f_->Cuenta.Text(), "123456");
    EXPECT_EQ(f_->Digito.Text(), "7");
    EXPECT_EQ(f_->Distrito.Text(), "") << "hidden boxes stay empty";
    EXPECT_EQ(f_->Tipo.Text(), "");
    EXPECT_EQ(Rutinas::Formato_Cuenta("0031234567"), "003-123456-7");

    f_->Sucursal.Text("3");
    f_->Cuenta.Text("123456");
    f_->Digito.Text("5");  // a typed digit is kept as typed
    EXPECT_EQ(Rutinas::Compone_Cuenta(f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito), "0031234565");
    f_->Cuenta.Text("");
    f_->Digito.Text("");
    EXPECT_EQ(Rutinas::Compone_Cuenta(f_->Sucursal, f_->Distrito, f_->Tipo, f_->Cuenta, f_->Digito), "003");
    EXPECT_EQ(f_->Digito.Text(), "") << "no check digit without an account";

    f_->Sucursal.Text("1");
    f_->Cliente.Text("42");
    EXPECT_EQ(Rutinas::Compone_CodigoCliente(f_->Sucursal, f_->Cliente), "001-0000042");
    f_->Cliente.Text("");
    EXPECT_EQ(Rutinas::Compone_CodigoCliente(f_->Sucursal, f_->Cliente), "001-");
}

TEST_F(TextCuentas, ControlSideTextHelpers) {
    vb::SetClock(vb::DateSerial(2024, 3, 13));
    Rutinas::Semana_ActualControles(&f_->Sucursal, &f_->Rotulo);
    vb::SetClock(std::nullopt);
    EXPECT_EQ(f_->Sucursal.Text(), "11/03/2024");
    EXPECT_EQ(f_->Rotulo.Caption(), "17/03/2024");

    LVelm::Asigna_Texto(&f_->Cuenta, "abc");
    EXPECT_EQ(f_->Cuenta.Text(), "abc");
    LVelm::Asigna_Texto(&f_->Rotulo, "no cambia");  // a label takes no text
    EXPECT_EQ(f_->Rotulo.Caption(), "17/03/2024");
    LVelm::Asigna_Texto(nullptr, "x");

    f_->Cuenta.Text("12.5");
    f_->Cuenta.SetFocus();
    EXPECT_FALSE(Rutinas::Solo_Decimal('.'));
    EXPECT_TRUE(Rutinas::Solo_Decimal('7'));
    EXPECT_TRUE(Rutinas::Solo_Decimal(8));
    EXPECT_FALSE(Rutinas::Solo_Decimal('-'));
    f_->Cuenta.Text("125");
    EXPECT_TRUE(Rutinas::Solo_Decimal('.'));

    f_->Telefono.Mask("#(###)###-#### E. #####");
    Rutinas::Limpia_Telefono(&f_->Telefono);
    EXPECT_EQ(f_->Telefono.Text(), Rutinas::Mascara_TelefonoVacia());
}

TEST(TextCuentasSinVentana, AddressesAndCedulaCheck) {
    EXPECT_EQ(LVelm::Forma_Direccion("Duarte", "", "", 0, "", "", "", "", "", "Santiago"),
              "Calle Duarte, Prov. Santiago");
    EXPECT_EQ(LVelm::Forma_Direccion("", "", "", 0, "", "", "", "", "", ""), "Calle ");
    EXPECT_EQ(LVelm::Forma_Direccion("27 de Febrero", "12", "Torre A", 3, "3B", "Naco", "Centro", "DN", "Santo Domingo",
                                     "Distrito Nacional"),
              "Calle 27 de Febrero, No. 12, Edificio Torre A, Piso 3, Apt. 3B, Ensanche Naco, Sector Centro, "
              "D.M. DN, Muni. Santo Domingo, Prov. Distrito Nacional");

    struct Caso {
        const char* texto;
        int16_t metodo, resultado;
    } casos[] = {{"___-_______-_", 0, 1}, {"  ", 0, 1},          {"0010045678", 0, 3},   {"001-00456A8-9", 0, 2},
                 {"001-0045678-9", 0, 0}, {"001-0045678-5", 0, 4}, {"12345678903", 2, 4}, {"12345678903", 1, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Rutinas::Verifica_Cedula(c.texto, c.metodo), c.resultado);
    }
}

TEST(TextCuentasDatos, NextCustomerIdentifierOfABranch) {
    prueba::Entorno entorno;
    entorno.Abre_Conexiones();
    ado::Connection& db = TDatCon::ConDat();
    db.Execute("CREATE TABLE GE_CLIE (CODICLIE INT PRIMARY KEY, IDENCLIE VARCHAR(10))");
    EXPECT_EQ(LVelm::Forma_CodCliente("", "001"), "0010000001");
    db.Execute("INSERT INTO GE_CLIE VALUES (1, '0010000041')");
    db.Execute("INSERT INTO GE_CLIE VALUES (2, '0010000007')");
    db.Execute("INSERT INTO GE_CLIE VALUES (3, '0020000099')");
    EXPECT_EQ(LVelm::Forma_CodCliente("", "001"), "0010000042");
    EXPECT_EQ(LVelm::Forma_CodCliente("", "2"), "0020000001") << "only identifiers that start with the text";
    EXPECT_EQ(LVelm::Forma_CodCliente("", "002"), "0020000100");
    EXPECT_EQ(LVelm::Forma_CodCliente("", "0'1"), "0'10000001") << "the branch text goes in quote-doubled";
    db.Execute("DROP TABLE GE_CLIE");
    EXPECT_THROW(LVelm::Forma_CodCliente("", "001"), vb::Error) << "a failing query reaches the caller";
}

}  // namespace
