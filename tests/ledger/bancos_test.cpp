// The bank account record: saved and read back field by field, the stored
// forms of an empty ledger account, of zero codes and of empty dates, the
// currency change guard and the combo items other modules parse.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/sesion.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/tconche.h"
#include "support/sesion_prueba.h"

namespace {

class ListaBancos : public forms::Form {
public:
    ListaBancos() : Form("ListaBancos") {}
    forms::ComboBox Combo{this, "Combo"};
};

class Bancos : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    TConChe che;
};

TEST_F(Bancos, AnAccountIsSavedAndReadBackWithTheStoredFormsOfEmptyValues) {
    che.Banco_Limpia();
    EXPECT_EQ(che.BAN_FRECONC, "M");
    EXPECT_TRUE(che.BAN_TIMO.IsNull());
    che.BAN_CTA = "001-234567-8";
    che.BAN_NOM = "Banco Popular";
    che.BAN_CUE = 0;
    che.BAN_FPR = "01/03/2025";
    che.BAN_FCO = "__/__/____";
    che.BAN_TIMO = vb::Variant(0);
    che.BAN_CINTE = vb::Variant(0);
    che.BAN_SUC = vb::Variant(2);
    che.BAN_ULC = 1500;
    int32_t codigo = 0;
    ASSERT_TRUE(che.Banco_Registra(1, codigo));
    ASSERT_GT(codigo, 0);
    auto f = srv.Rows("SELECT CTACONT, CODITIMO, CUENINTE, FECHCONC, CODIEMPR FROM CH_BANC");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].ToLong(), 1) << "no ledger account is stored as 1";
    EXPECT_TRUE(f[0][1].IsNull());
    EXPECT_TRUE(f[0][2].IsNull());
    EXPECT_TRUE(f[0][3].IsNull()) << "the empty mask is no date";
    EXPECT_EQ(f[0][4].ToLong(), 1);

    TConChe otro;
    EXPECT_FALSE(otro.Banco_Busca(1, vb::Variant(vb::Null)));
    EXPECT_FALSE(otro.Banco_Busca(2, vb::Variant(codigo))) << "another company's account";
    ASSERT_TRUE(otro.Banco_Busca(1, vb::Variant(codigo)));
    EXPECT_EQ(otro.BAN_CTA, "001-234567-8");
    EXPECT_EQ(otro.BAN_FPR, "01/03/2025");
    EXPECT_EQ(otro.BAN_FCO, "");
    EXPECT_EQ(otro.BAN_CUE, 1);
    EXPECT_EQ(otro.BAN_SUC.ToLong(), 2);
    EXPECT_EQ(otro.BAN_ULC, 1500);
    EXPECT_TRUE(otro.Banco_Existe(1, vb::Variant(codigo)));

    otro.BAN_NOM = "Banco BHD";
    ASSERT_TRUE(otro.Banco_Registra(1, codigo));
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CH_BANC").ToLong(), 1);
    EXPECT_EQ(srv.Value("SELECT NOMBBANC FROM CH_BANC").ToString(), "Banco BHD");

    EXPECT_TRUE(che.Banco_CambiaMoneda(1, codigo));
    srv.Exec("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER) VALUES (1, " + std::to_string(codigo) +
             ", 'OM', '*')");
    EXPECT_TRUE(che.Banco_CambiaMoneda(1, codigo)) << "a reconciled void does not bind the currency";
    srv.Exec("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER) VALUES (1, " + std::to_string(codigo) +
             ", 'CK', '*')");
    EXPECT_FALSE(che.Banco_CambiaMoneda(1, codigo));
    EXPECT_FALSE(che.Banco_CambiaMoneda(1, 0));

    EXPECT_TRUE(che.Banco_Borra(1, codigo));
    EXPECT_FALSE(che.Banco_Borra(1, codigo));
}

TEST_F(Bancos, ComboItemsCarryTheCodeAndCurrencyAfterTheLabel) {
    srv.Exec("INSERT INTO CH_BANC (CODIEMPR, CTABANC, NOMBBANC, CODITIMO, CODISUCU, PERMOPER) VALUES "
             "(1, '123456789012345678901234567890', 'Banco Largo', 2, 3, 0)");
    srv.Exec("INSERT INTO CH_BANC (CODIEMPR, CTABANC, NOMBBANC, PERMOPER) VALUES (2, '55', 'Otro', 1)");
    auto f = forms::New<ListaBancos>();
    int32_t ancho = 0;
    che.Banco_Carga(1, 0, f->Combo, "", ancho);
    EXPECT_EQ(ancho, 70);
    ASSERT_EQ(f->Combo.ListCount(), 1);
    const std::string item = f->Combo.List(0);
    EXPECT_EQ(item.substr(0, 26), "1234567890123456789012345 ") << "the account number cut to 25";
    EXPECT_EQ(item.substr(26, 11), "Banco Largo");
    EXPECT_EQ(item.substr(70, 10), "1         ");
    EXPECT_EQ(item.substr(80, 10), "2         ");
    che.Banco_Carga(1, 0, f->Combo, "", ancho, 1);
    EXPECT_EQ(f->Combo.List(0).substr(0, 31), "123456789012345678901234567890 ") << "whole with LIMITIDE 1";
    che.Banco_Carga(0, 0, f->Combo, " AND PERMOPER = 0", ancho);
    EXPECT_EQ(f->Combo.ListCount(), 1) << "every company, the caller's filter applied";
}

TEST_F(Bancos, LaterBalancePointsMoveByTheOperationAndMoneyOutLowersThem) {
    for (const char* f : {"03/09/2025", "03/10/2025", "03/11/2025"})
        srv.Exec(std::string("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FECHOPER, MONTOPER) VALUES "
                             "(1, 7, 'BC', '") + f + "', 1000)");
    srv.Exec("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FECHOPER, MONTOPER) VALUES (1, 8, 'BC', '03/11/2025', 1000)");
    struct Caso {
        const char* tipo;
        double monto;
        const char* esperado;  // the three balance points of account 7, oldest first
    } casos[] = {
        {"CK", 100, "1000|1000|900"},  // dated on the 10th: only the later point moves
        {"IN", 250.5, "1000|1000|1150.5"},
        {"DB", 0.5, "1000|1000|1150"},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(che.Banco_ActualizaBC(1, 7, c.tipo, c.monto, "10/03/2025")) << c.tipo;
        std::string r;
        for (const char* f : {"03/09/2025", "03/10/2025", "03/11/2025"})
            r += (r.empty() ? "" : "|") + srv.Value(std::string("SELECT MONTOPER FROM CH_OPER WHERE CODIBANC = 7 AND "
                                                               "FECHOPER = '") + f + "'").ToString();
        EXPECT_EQ(r, c.esperado) << c.tipo;
    }
    EXPECT_EQ(srv.Value("SELECT MONTOPER FROM CH_OPER WHERE CODIBANC = 8").ToString(), "1000") << "another account";
}

TEST_F(Bancos, LookupByLedgerAccountTheUsersGridAndTheShortList) {
    srv.Exec("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN) VALUES (1, '1101-01')");
    srv.Exec("INSERT INTO CH_BANC (CODIEMPR, CTABANC, NOMBBANC, CTACONT, PERMOPER) VALUES (1, '001-22', 'Banco Uno', "
             "(SELECT MAX(CODICUEN) FROM CO_CUEN), 0)");
    vb::Variant codigo(0);
    EXPECT_TRUE(che.Banco_ExisteCta(1, "1101-01", codigo));
    EXPECT_EQ(codigo.ToLong(), 1);
    vb::Variant nulo(vb::Null);
    EXPECT_FALSE(che.Banco_ExisteCta(1, "1101-01", nulo)) << "a Null code is not searched";
    vb::Variant otro(0);
    EXPECT_FALSE(che.Banco_ExisteCta(2, "1101-01", otro)) << "another company";

    auto f = forms::New<ListaBancos>();
    che.Banco_Carga2(1, 0, f->Combo, "");
    ASSERT_EQ(f->Combo.ListCount(), 1);
    EXPECT_EQ(f->Combo.List(0), std::string("001-22  Banco Uno") + std::string(53, ' ') + "1");
}

}  // namespace
