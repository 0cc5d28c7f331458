// The customer record and its two lookups.
#include <gtest/gtest.h>

#include <variant>

#include "core/data/sesion.h"
#include "customers/tconcli.h"
#include "entorno.h"
#include "vb/convert.h"

namespace {

using Ref = std::variant<int16_t TConCli::*, int32_t TConCli::*, double TConCli::*, std::string TConCli::*,
                         vb::Variant TConCli::*>;

vb::Variant Toma(const TConCli& r, Ref m) {
    return std::visit([&](auto p) { return vb::Variant(r.*p); }, m);
}

// Customer 1 with values; customer 2 with Null in every nullable column;
// customer 3 a future customer sharing customer 1's cédula.
const char* kClientes = R"(
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, CEDUCLIE, ESTACLIE, CODISUCU, CODIDIST, FECHNACI, CODINACI,
    BLOQCHEQ, CLIEGOBI, NOPAGIMP, COMPCLIE, RNCCLIE, LIMICRED, CODIDIMU, CODICLRI, CIERRFIS, VENCMERC, CLIEFUTU)
VALUES ('C-001', 'ANA', 'PEREZ', '00112345678', 'I', 2, 5, '03/21/1980', 7, 1, 1, NULL, 'V', '101', 15000.5, 8, 4,
    '31/12', '01/31/2027', 0)
INSERT INTO GE_CLIE (IDENCLIE) VALUES ('C-002')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, CEDUCLIE, CODIDIST, CLIEFUTU) VALUES ('C-003', 'FUTURO', 'F-999', 5, 1)
)";

struct CampoEsperado {
    const char* nombre;
    Ref campo;
    vb::Variant lleno;  // customer 1
    vb::Variant nulo;   // customer 2
};

TEST(ClienteBusca, CadaCampoPorSuRegla) {
    prueba::Entorno e;
    e.srv.Exec(kClientes);
    const CampoEsperado casos[] = {
        {"CLI_IDE", &TConCli::CLI_IDE, "C-001", "C-002"},
        {"CLI_NOM", &TConCli::CLI_NOM, "ANA", ""},
        {"CLI_APE2", &TConCli::CLI_APE2, "", ""},
        {"CLI_EST", &TConCli::CLI_EST, "I", ""},  // loaded as stored: a Null state reads empty
        {"CLI_SUC", &TConCli::CLI_SUC, 2, vb::Null},
        {"CLI_NAC", &TConCli::CLI_NAC, 7, 0},
        {"CLI_BCK", &TConCli::CLI_BCK, 1, 0},
        {"CLI_GOB", &TConCli::CLI_GOB, 1, 0},  // variants read as numbers
        {"CLI_IMP", &TConCli::CLI_IMP, 0, 0},
        {"CLI_COM", &TConCli::CLI_COM, "V", ""},
        {"CLI_RNC", &TConCli::CLI_RNC, "101", ""},
        {"CLI_LICR", &TConCli::CLI_LICR, 15000.5, 0},
        {"CLI_CDISM", &TConCli::CLI_CDISM, 8, vb::Null},
        {"CLI_CODICLRI", &TConCli::CLI_CODICLRI, 4, 0},
        {"CLI_CIERRFIS", &TConCli::CLI_CIERRFIS, "31/12", ""},
        {"CLI_PER", &TConCli::CLI_PER, "", ""},
        {"CLI_DNOT", &TConCli::CLI_DNOT, vb::Null, vb::Null},
    };
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        TConCli c;
        ASSERT_TRUE(c.Cliente_Busca(1));
        for (const auto& k : casos)
            EXPECT_TRUE(prueba::Igual(Toma(c, k.campo), k.lleno)) << k.nombre << ": " << prueba::Muestra(Toma(c, k.campo));
        EXPECT_EQ(c.CLI_FNA.Type(), vb::VarType::Date);
        ASSERT_TRUE(c.Cliente_Busca(2));  // nothing of customer 1 survives
        for (const auto& k : casos)
            EXPECT_TRUE(prueba::Igual(Toma(c, k.campo), k.nulo)) << k.nombre << ": " << prueba::Muestra(Toma(c, k.campo));
    }
}

TEST(ClienteBusca, CodigoInvalidoOInexistente) {
    prueba::Entorno e;
    e.srv.Exec(kClientes);
    for (int32_t codigo : {0, -5, 99}) {
        TConCli c;
        ASSERT_TRUE(c.Cliente_Busca(1));
        EXPECT_FALSE(c.Cliente_Busca(codigo)) << codigo;
        EXPECT_EQ(c.CLI_EST, "A") << codigo;
        EXPECT_EQ(c.CLI_NOM, "") << codigo;
        EXPECT_TRUE(prueba::Igual(c.CLI_GOB, 0)) << codigo;
        EXPECT_TRUE(c.CLI_SUC.IsNull()) << codigo;
    }
    TConCli futuro;
    EXPECT_TRUE(futuro.Cliente_Busca(3));  // by code even a future customer
}

TEST(ClienteBuscaIde, Condiciones) {
    struct Caso {
        const char* nombre;
        const char* identificador;
        const char* cedula;
        int32_t distrito;
        bool futuros;
        int32_t codigo;  // 0: not found
    };
    const Caso casos[] = {
        {"por identificador", "C-001", "", 0, false, 1},
        {"identificador y su distrito", "C-001", "", 5, false, 1},
        {"identificador de otro distrito", "C-001", "", 6, false, 0},
        {"la cedula manda", "NADA", "00112345678", 6, false, 1},
        {"cedula sin identificador", "", "00112345678", 0, false, 1},
        {"futuro excluido", "C-003", "", 0, false, 0},
        {"futuro incluido", "C-003", "", 0, true, 3},
        {"futuro por cedula excluido", "", "F-999", 0, false, 0},
        {"comilla en el identificador", "C-0'01", "", 0, false, 0},
        {"comilla en la cedula", "", "' OR ''='", 0, false, 0},
    };
    prueba::Entorno e;
    e.srv.Exec(kClientes);
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        for (const auto& c : casos) {
            TConCli cli;
            int32_t cod = -1;
            EXPECT_EQ(cli.Cliente_BuscaIde(c.identificador, cod, c.cedula, c.distrito, c.futuros), c.codigo != 0)
                << c.nombre << " " << parametros;
            EXPECT_EQ(cod, c.codigo != 0 ? c.codigo : -1) << c.nombre << " " << parametros;
        }
    }
    EXPECT_TRUE(e.usuario->messageTexts().empty());
}

TEST(ClienteBuscaIde, CamposQueNoLeeYVaciosSinTocarNada) {
    prueba::Entorno e;
    e.srv.Exec(kClientes);
    TConCli c;
    int32_t cod = 0;
    ASSERT_TRUE(c.Cliente_BuscaIde("C-001", cod));
    EXPECT_EQ(c.CLI_CODICLRI, 0);
    EXPECT_EQ(c.CLI_CIERRFIS, "");
    EXPECT_EQ(c.CLI_NOM, "ANA");
    ASSERT_TRUE(c.Cliente_BuscaIde("C-002", cod));
    EXPECT_TRUE(prueba::Igual(c.CLI_CDISM, 0));  // read as a number by this lookup
    EXPECT_EQ(cod, 2);
    // Neither identifier nor cédula: nothing is read and nothing changes.
    EXPECT_FALSE(c.Cliente_BuscaIde("", cod));
    EXPECT_EQ(cod, 2);
    EXPECT_EQ(c.CLI_IDE, "C-002");
}

}  // namespace
