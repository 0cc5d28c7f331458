// Large and suspicious cash operations: when the check does not run at all,
// the persons related to a loan, and the report sequence of a company.
#include <gtest/gtest.h>

#include <string>

#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "support/sesion_prueba.h"

namespace {

class Lavado : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    TConCaj caja;
    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
    }
};

TEST_F(Lavado, NothingIsCheckedWithReportingOffWithoutClientOrWithoutAmount) {
    struct Caso {
        const char* que;
        int16_t reporta;
        int32_t cliente;
        double monto;
    } casos[] = {
        {"reporting off", 0, 5, 900000},
        {"no client", -1, 0, 900000},
        {"no amount", -1, 5, 0.004},
    };
    for (const auto& c : casos) {
        int32_t codigo = 0;
        double total = -1;
        int16_t marcada = 7;
        // A threshold of 1: any query would make it report and ask for a window.
        EXPECT_TRUE(caja.Valida_ClienteSobrePasaMonto(c.cliente, "15/03/2025", c.monto, codigo, 1, 0, 1, 1, c.reporta, 0,
                                                      "", 0, 0, 0, 0, nullptr, 0, 0, 0, 0, total, marcada))
            << c.que;
        EXPECT_EQ(codigo, 0) << c.que;
        EXPECT_EQ(total, -1) << c.que << ": nothing evaluated";
    }
}

TEST_F(Lavado, TheDebtorsOfALoanJoinTheClientListButNotItsGuarantors) {
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA) VALUES (1, 9, 11, 0)");
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA) VALUES (1, 9, 12, 1)");
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE) VALUES (1, 9, 13)");
    EXPECT_EQ(caja.Relacionados_Busca(9, 4, 0, 0), ",11,13") << "the loan goes first; guarantors left out";
    EXPECT_EQ(caja.Relacionados_Busca(0, 0, 0, 0), "");
}

TEST_F(Lavado, EachReportDrawsTheCompanysNextSequenceNumber) {
    srv.Exec("INSERT INTO AD_CONF (CODIEMPR, SECULAVA) VALUES (1, 41)");
    int32_t secuencia = 0;
    ASSERT_TRUE(caja.CajaUAF_Secuencia(1, secuencia));
    EXPECT_EQ(secuencia, 42);
    ASSERT_TRUE(caja.CajaUAF_Secuencia(1, secuencia));
    EXPECT_EQ(secuencia, 43);
    int32_t otra = 5;
    ASSERT_TRUE(caja.CajaUAF_Secuencia(2, otra));
    EXPECT_EQ(otra, 5) << "a company without settings keeps the caller's value";
}

}  // namespace
