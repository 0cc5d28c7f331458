// Branches: the whole row read and written, lookups by identifier per
// company, the next identifier, the branch list and the two child lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogs/tcongen.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

struct Sucursales : ::testing::Test {
    prueba::Entorno e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox lista{f.get(), "Lista"};
    TConGen gen;
    void SetUp() override {
        e.Inserta("GE_SUCU",
                  "CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU, TIPORECI, GENECHEQ, MMAXCHEQ, DEFEPAIS, FECHAUTO, "
                  "CUCOCXCO, NOTASUC3, SUCUREMO",
                  "(1, 3, '001', 'PRINCIPAL', 'P', 1, 5000.5, 1, '03/15/2024', 77, 'NOTA', 1), "
                  "(1, 4, 'O''B', 'CON COMILLA', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                  "(2, 5, '001', 'OTRA EMPRESA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        e.Inserta("CH_BANC", "CODIBANC, CTABANC, NOMBBANC", "(8, '100-200', 'BANCO UNO'), (9, '300', 'BANCO DOS')");
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> v;
        for (int32_t i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
        return v;
    }
};

TEST_F(Sucursales, BuscaLaFilaEntera) {
    DatosSucursal d;
    int32_t codigo = 3;
    ASSERT_TRUE(gen.Sucursal_Busca(1, codigo, d));
    EXPECT_EQ(d.IDENSUCU, "001");
    EXPECT_EQ(d.DESCSUCU, "PRINCIPAL");
    EXPECT_EQ(d.TIPORECI, "P");
    EXPECT_EQ(d.GENECHEQ, 1);
    EXPECT_DOUBLE_EQ(d.MMAXCHEQ, 5000.5);
    EXPECT_EQ(d.DEFEPAIS, 1);
    EXPECT_EQ(d.FECHAUTO, "15/03/2024");
    EXPECT_EQ(d.FECHAPER, "");
    EXPECT_EQ(d.CUCOCXCO, 77);
    EXPECT_EQ(d.NOTASUC3, "NOTA");
    EXPECT_EQ(d.SUCUREMO, 1);

    // Null columns read 0 or ""; a receipt format of one blank reads "".
    codigo = 4;
    ASSERT_TRUE(gen.Sucursal_Busca(0, codigo, d));
    EXPECT_EQ(d.TIPORECI, "");
    EXPECT_EQ(d.DEFEPAIS, 0);
    EXPECT_EQ(d.CKSOSUCU, 0);
    EXPECT_EQ(d.DIRESUCU, "");

    // Company 0 finds any company's branch; another company's is not found.
    codigo = 5;
    EXPECT_TRUE(gen.Sucursal_Busca(0, codigo, d));
    EXPECT_FALSE(gen.Sucursal_Busca(1, codigo, d));
    EXPECT_EQ(d.IDENSUCU, "");
    codigo = 0;
    EXPECT_FALSE(gen.Sucursal_Busca(1, codigo, d));
}

TEST_F(Sucursales, RegistraNuevaYModifica) {
    e.Registra_Sincronizacion();
    DatosSucursal d;
    d.IDENSUCU = "002";
    d.DESCSUCU = "ESTE";
    d.TIPORECI = "P";
    d.DEFEPAIS = 0;    // stored Null
    d.DEFEPROV = -3;   // stored Null
    d.CUCOCXPA = 12;
    d.FECHAUTO = "__/__/____";
    d.FECHAPER = "01/02/2020";
    d.LONGITUD = -69.9;
    int32_t codigo = 0;
    ASSERT_TRUE(gen.Sucursal_Registra(1, codigo, d, 15));
    ASSERT_GT(codigo, 5);
    auto fila = e.srv.Rows("SELECT DEFEPAIS, DEFEPROV, CUCOCXPA, FECHAUTO, CODIEMPR, LONGITUD FROM GE_SUCU WHERE "
                           "CODISUCU = " + std::to_string(codigo));
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_TRUE(fila[0][0].IsNull());
    EXPECT_TRUE(fila[0][1].IsNull());
    EXPECT_EQ(vb::CLng(fila[0][2]), 12);
    EXPECT_TRUE(fila[0][3].IsNull());
    EXPECT_EQ(vb::CLng(fila[0][4]), 1);
    EXPECT_DOUBLE_EQ(vb::CDbl(fila[0][5]), -69.9);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM SE_USSU WHERE CODIUSUA = 15 AND CODISUCU = " +
                                   std::to_string(codigo))),
              1);
    EXPECT_EQ(prueba::Entorno::Sincronizados().back(), "1|NUE|GE_SUCU|" + std::to_string(codigo));

    DatosSucursal leido;
    ASSERT_TRUE(gen.Sucursal_Busca(1, codigo, leido));
    EXPECT_EQ(leido.FECHAPER, "01/02/2020");
    EXPECT_EQ(leido.FECHAUTO, "");

    // A later save modifies the same row and adds no user link.
    const int32_t mismo = codigo;
    d.DESCSUCU = "ESTE II";
    ASSERT_TRUE(gen.Sucursal_Registra(1, codigo, d, 15));
    EXPECT_EQ(codigo, mismo);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM SE_USSU")), 1);
    EXPECT_EQ(prueba::Entorno::Sincronizados().back(), "1|MOD|GE_SUCU|" + std::to_string(codigo));

    // A new branch saved with user 0 gets no user link.
    codigo = 0;
    d.IDENSUCU = "003";
    ASSERT_TRUE(gen.Sucursal_Registra(1, codigo, d, 0));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM SE_USSU")), 1);
}

TEST_F(Sucursales, IdentificadorPorEmpresa) {
    int32_t codigo = -1;
    std::string desc = "x";
    struct Caso {
        int32_t empresa;
        std::string iden;
        bool hallado;
        int32_t codigo;
    };
    const Caso casos[] = {
        {1, "001", true, 3}, {2, "001", true, 5}, {3, "001", false, 0}, {1, "O'B", true, 4}, {1, "  ", false, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(gen.Sucursal_BuscaIde(c.empresa, c.iden, codigo, desc), c.hallado) << c.iden;
        EXPECT_EQ(codigo, c.codigo) << c.iden;
    }
    EXPECT_TRUE(gen.Sucursal_BuscaIde(0, "001", codigo, desc));

    EXPECT_TRUE(gen.Sucursal_Existe(1, "O'B", ""));
    EXPECT_FALSE(gen.Sucursal_Existe(1, "001", " CODISUCU<>3"));
    EXPECT_TRUE(gen.Sucursal_Existe(0, "001", " CODISUCU<>3"));
    EXPECT_FALSE(gen.Sucursal_Existe(1, "", ""));

    EXPECT_FALSE(gen.Sucursal_Borra(2, 3));
    EXPECT_TRUE(gen.Sucursal_Borra(0, 3));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_SUCU WHERE CODISUCU = 3")), 0);
}

TEST_F(Sucursales, ProximoIdentificador) {
    e.srv.Exec("DELETE FROM GE_SUCU");
    EXPECT_EQ(gen.Sucursal_ProxCod(1), 1);
    struct Caso {
        std::string idens;
        int32_t esperado;
    };
    const Caso casos[] = {{"'001','007'", 8}, {"'9','10'", 10}, {"'001','A7'", 1}};
    for (const auto& c : casos) {
        e.srv.Exec("DELETE FROM GE_SUCU");
        std::string valores;
        for (size_t p = 0; p != std::string::npos;) {
            size_t q = c.idens.find(',', p);
            std::string iden = c.idens.substr(p, q == std::string::npos ? q : q - p);
            valores += std::string(valores.empty() ? "" : ", ") + "(1, " + iden + ", 'S')";
            p = q == std::string::npos ? q : q + 1;
        }
        e.srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES " + valores);
        EXPECT_EQ(gen.Sucursal_ProxCod(1), c.esperado) << c.idens;
    }
    EXPECT_EQ(gen.Sucursal_ProxCod(2), 1);
}

TEST_F(Sucursales, ListaDeSucursales) {
    gen.Sucursal_Carga(1, lista, "");
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("001        PRINCIPAL", 40) + Pad("3", 10),
                                                 Pad("O'B        CON COMILLA", 40) + Pad("4", 10)}));
    gen.Sucursal_Carga(1, lista, "WHERE CODISUCU = 4", true, 20);
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("O'B CON COMILLA", 20) + Pad("4", 10)}));
}

TEST_F(Sucursales, CuentasBancariasEImpresoras) {
    // Items as the window's bank combo gives them: the code from character 71.
    lista.AddItem(Pad("100-200 BANCO UNO", 70) + Pad("8", 10) + "1|1101|3");
    lista.AddItem(Pad("300 BANCO DOS", 70) + "9");
    ASSERT_TRUE(gen.Sucursal_RelaRegis(3, lista));
    e.srv.Exec("INSERT INTO GE_SUBA (CODISUCU, CODIBANC) VALUES (3, 55)");  // a bank account since removed
    ASSERT_TRUE(gen.Sucursal_RelaCarga(3, lista));
    std::vector<std::string> items = Items();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{Pad(Pad("100-200", 25) + " BANCO UNO", 70) + "8",
                                               Pad(Pad("300", 25) + " BANCO DOS", 70) + "9"}));
    lista.Clear();
    ASSERT_TRUE(gen.Sucursal_RelaRegis(3, lista));  // an empty list removes every row
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_SUBA WHERE CODISUCU = 3")), 0);

    lista.AddItem("   *   IMPRESORA CAJA 1");
    lista.AddItem("       IMPRESORA  SALA ");
    ASSERT_TRUE(gen.Sucursal_ImpreRegis(3, lista));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT IMPRDEFE FROM GE_SUIM WHERE NOMBIMPR = 'IMPRESORA CAJA 1'")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT IMPRDEFE FROM GE_SUIM WHERE NOMBIMPR = 'IMPRESORA  SALA'")), 0);
    lista.AddItem("sobra");
    ASSERT_TRUE(gen.Sucursal_ImpreCarga(3, lista));
    items = Items();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"       IMPRESORA  SALA", "   *   IMPRESORA CAJA 1"}));
}

}  // namespace
