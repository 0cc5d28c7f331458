// Loan type classes: the sub-accounts a class gives the type, and the class list.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "vb/convert.h"

namespace {

// Accounts 1 "1201", 2 "120105" (its class-05 sub-account), 3 "1301" without
// one, 4 "DESEMB", 5 "DESEMB05". Class 1 "05" of type 7, class 2 "09" of type 8.
const char* kDatos = R"(
INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '1201', 'CAPITAL CORTO')
INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '120105', 'CAPITAL CORTO CLASE 05')
INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '1301', 'CAPITAL MEDIANO')
INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, 'DESEMB', 'DESEMBOLSOS')
INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, 'DESEMB05', 'DESEMBOLSOS 05')
INSERT INTO PR_TICL (CODIEMPR, CODITIPO, DESCTICL, IDENTICL) VALUES (1, 7, 'CLASE CINCO', '05')
INSERT INTO PR_TICL (CODIEMPR, CODITIPO, DESCTICL, IDENTICL) VALUES (1, 8, 'CLASE NUEVE', '09')
)";

TEST(TipoClasBusca, SubcuentasDeLaClase) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    Sesion::Tabla_Transacciones = "CO_TRAN";  // the ledger reads the balances of the current period
    TConPre p;
    p.TIP_COR1 = vb::Variant(int32_t{1});
    p.TIP_MED1 = vb::Variant(int32_t{3});
    p.TIP_DPO1 = vb::Variant(4.0);   // read as a number from the currency row
    p.TIP_LAR1 = vb::Variant(vb::Null);
    p.TIP_INT1 = vb::Variant(int32_t{1});  // not a capital account: never replaced
    int32_t empresa = 1, clase = 1;
    ASSERT_TRUE(p.Tipo_ClasBusca(empresa, clase));
    EXPECT_EQ(vb::CLng(p.TIP_COR1), 2);
    EXPECT_EQ(vb::CLng(p.TIP_MED1), 3);  // no sub-account: the type's
    EXPECT_EQ(vb::CLng(p.TIP_DPO1), 5);
    EXPECT_TRUE(p.TIP_LAR1.IsNull());
    EXPECT_EQ(vb::CLng(p.TIP_INT1), 1);

    // A class of another type applies all the same; an unknown or zero class does nothing.
    TConPre q;
    q.TIP_COR1 = vb::Variant(int32_t{1});
    clase = 2;
    EXPECT_TRUE(q.Tipo_ClasBusca(empresa, clase));
    EXPECT_EQ(vb::CLng(q.TIP_COR1), 1);
    for (int32_t c : {0, -1, 99}) {
        clase = c;
        EXPECT_FALSE(q.Tipo_ClasBusca(empresa, clase)) << c;
    }
}

TEST(TipoClases, ListaYRegistro) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Lclas");
    TConPre p;
    ASSERT_TRUE(p.Tipo_ClasCarga(1, 0, lista));
    EXPECT_EQ(lista.ListCount(), 2);  // type 0: every class of the company
    ASSERT_TRUE(p.Tipo_ClasCarga(1, 7, lista));
    ASSERT_EQ(lista.ListCount(), 1);
    EXPECT_EQ(lista.List(0), "CLASE CINCO" + std::string(29, ' ') + "05        1");

    // The existing class renamed, a new one with a long description and identifier.
    lista.List(0, "CLASE CINCO BIS" + std::string(25, ' ') + "05        1");
    lista.AddItem("UNA DESCRIPCION DE MAS DE TREINTA LETRAS" + std::string("ABCDEFGH  ") + "0");
    ASSERT_TRUE(p.Tipo_ClasRegis(1, 7, lista));
    const auto filas = e.srv.Rows("SELECT CODITICL, DESCTICL, IDENTICL FROM PR_TICL WHERE CODITIPO = 7 ORDER BY CODITICL");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CStr(filas[0][1]), "CLASE CINCO BIS");
    EXPECT_EQ(vb::CStr(filas[1][1]), "UNA DESCRIPCION DE MAS DE TREI");
    EXPECT_EQ(vb::CStr(filas[1][2]), "ABCDE");
}

}  // namespace
