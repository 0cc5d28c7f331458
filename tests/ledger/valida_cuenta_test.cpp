// An account typed into a field: the rules each caller chooses, the
// configured exception for accounts with sub-accounts, and the box's tag,
// focus and message.
#include <gtest/gtest.h>

#include "config/tconcon.h"
#include "entorno.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "ledger/valida_cuenta.h"

namespace {

struct ValidaCuenta : ::testing::Test {
    prueba::Entorno e;
    void SetUp() override {
        // 4 has a sub-account with sub-accounts of its own; 5 has one level only.
        e.Inserta("CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, ESTACUEN, TITUCUEN, CANTSUBC",
                  "(1, 1, '2', 'INACTIVA', 'I', 0, 0), (1, 2, '3', 'TITULO', 'A', 1, 0), "
                  "(1, 3, '4', 'DOS NIVELES', 'A', 0, 1), (1, 4, '4-01', 'NIVEL 1', 'A', 0, 1), "
                  "(1, 5, '4-01-01', 'NIVEL 2', 'A', 0, 0), (1, 6, '5', 'UN NIVEL', 'A', 0, 1), "
                  "(1, 7, '5-01', 'HOJA', 'A', 0, NULL), (1, 8, '6', 'SIMPLE', 'A', 0, 0), "
                  "(2, 9, '7', 'OTRA EMPRESA', 'A', 0, 0), (1, 10, '5''X', 'COMILLA', 'A', 0, 0)");
    }
    void Sub_Permitidas(bool si) {
        TConCon conta;
        conta.Config_Conta_Busca(1);
        conta.CONT_ASUP = si ? -1 : 0;
        ASSERT_TRUE(conta.Config_Conta_Registra(1));
    }
};

TEST_F(ValidaCuenta, CadaReglaConSuMensaje) {
    struct Caso {
        std::string cuenta;
        bool sin_sub, requerida, no_titular, sin_segundo, asup;
        bool acepta;
        int32_t codigo;
        const char* mensaje;
    };
    const std::string larga = "6" + std::string(44, ' ') + "XYZ";  // cut to 45 before the look-up
    const Caso casos[] = {
        {"", true, true, true, true, false, false, 0, "Debe especificar la cuenta contable."},
        {"  ", false, false, false, false, false, true, 0, ""},
        {"9", false, false, false, false, false, false, 0, "La cuenta contable no existe, verifique."},
        {"7", false, false, false, false, false, false, 0, "La cuenta contable no existe, verifique."},
        {"2", false, false, false, false, false, false, 0, "La cuenta contable no está activa."},
        {"3", false, false, true, false, false, false, 0, "La cuenta contable no debe ser titular."},
        {"3", true, true, false, true, false, true, 2, ""},
        {"5", true, false, false, false, false, false, 0, "La cuenta contable tiene subcuentas."},
        {"5", false, false, false, true, false, true, 6, ""},
        {"4", false, false, false, true, false, false, 0, "La cuenta no debe tener cuentas contables con subcuentas"},
        {"4", true, true, true, true, true, true, 3, ""},
        {"3", true, true, true, true, true, false, 0, "La cuenta contable no debe ser titular."},
        {larga, true, true, true, true, false, true, 8, ""},
        {"5'X", true, true, true, true, false, true, 10, ""},
    };
    for (const auto& c : casos) {
        Sub_Permitidas(c.asup);
        int32_t codigo = -1;
        std::string mensaje = "viejo";
        EXPECT_EQ(Rutinas::Valida_CuentaContable(1, c.cuenta, codigo, mensaje, c.sin_sub, c.requerida, c.no_titular,
                                                 c.sin_segundo),
                  c.acepta)
            << "[" << c.cuenta << "]";
        EXPECT_EQ(codigo, c.codigo) << "[" << c.cuenta << "]";
        EXPECT_EQ(mensaje, c.mensaje) << "[" << c.cuenta << "]";
    }
    EXPECT_TRUE(e.Mensajes().empty());  // the routine itself never shows anything
}

TEST_F(ValidaCuenta, ElCampoGuardaElCodigoOMuestraElMotivo) {
    forms::Form ventana{"Fprueba"};
    forms::TextBox otro{&ventana, "Totro"}, campo{&ventana, "Tcuenta"};
    ventana.Show();
    otro.SetFocus();

    campo.Text("6" + std::string(44, ' ') + "SIMPLE");  // the identifier in 45, then the name
    campo.Tag("x");
    ASSERT_TRUE(Rutinas::Valida_CuentaContableCampo(1, campo, true, true, true, true, false));
    EXPECT_EQ(campo.Tag(), "8");

    campo.Text("");
    ASSERT_TRUE(Rutinas::Valida_CuentaContableCampo(1, campo, true, false, true, true, false));
    EXPECT_EQ(campo.Tag(), "0");

    campo.Text("2");
    EXPECT_FALSE(Rutinas::Valida_CuentaContableCampo(1, campo, false, false, false, false, true));
    EXPECT_EQ(campo.Tag(), "");
    EXPECT_TRUE(e.Mensajes().empty());  // quiet
    EXPECT_EQ(ventana.ActiveControl(), &otro);

    EXPECT_FALSE(Rutinas::Valida_CuentaContableCampo(1, campo, false, false, false, false, false));
    ASSERT_EQ(e.Mensajes().size(), 1u);
    EXPECT_EQ(e.Mensajes()[0], "La cuenta contable no está activa.");
    EXPECT_EQ(ventana.ActiveControl(), &campo);
    forms::Unload(ventana);
}

}  // namespace
