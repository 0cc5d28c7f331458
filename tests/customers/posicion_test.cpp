// The customer's position in a company, as the teller's client search lists
// it: one fixed-width line per instrument, his own first, the related ones after.
#include <gtest/gtest.h>

#include <string>

#include "core/data/sesion.h"
#include "core/text/textos.h"
#include "customers/tconcli.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace {

class Lista : public forms::Form {
public:
    Lista() : forms::Form("Lista") {}
    forms::ListBox L{this, "L"};
};

// Customer 1 holds certificate 1 (two related persons: the view repeats it), a
// debit account and a loan, is co-owner of customer 2's savings account and
// authorised on customer 2's certificate; a cancelled account, a certificate
// in state P and an annulled loan of his are left out.
const char* kPosicion = R"(
INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0001', 'Juan')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0002', 'Rosa')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0003', 'Luis')
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU, BALATRAN, BALAPIGN) VALUES (1, 1, '0010000071', 'A', 500, 50, 100)
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU) VALUES (1, 2, '0010000089', 'A', 900)
INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, BALAACTU) VALUES (1, 1, '0010000097', 'P', 10)
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 1, 2, 'B')
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 1, 3, 'A')
INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE, TIPOPERS) VALUES (1, 2, 1, 'A')
INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU, BALATRAN, BALAPIGN) VALUES (1, 2, '0010000251', 'A', 'A', 300, 0, 0)
INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU, BALATRAN, BALAPIGN) VALUES (1, 1, '0010000269', 'D', 'A', 40, 0, 0)
INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, BALAACTU) VALUES (1, 1, '0010000277', 'A', 'C', 0)
INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE, TIPOPERS) VALUES (1, 1, 1, 'C')
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU) VALUES (1, 1, 'PR000011', '11', 'A', 800)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, IDENPRES, ESTAPRES, BALAACTU) VALUES (1, 1, 'PR000012', '12', 'N', 5)
)";

TEST(Posicion, OwnInstrumentsFirstThenTheRelatedOnesWithTheirKeyAt101) {
    prueba::Entorno e;
    e.srv.Exec(kPosicion);
    Sesion::Tipo_Sistema = 0;
    auto v = forms::New<Lista>();
    TConCli cli;
    struct Caso {
        bool con_balance, con_pignoracion;
        const char* certificado;  // amount of the own certificate
    };
    const Caso casos[] = {{false, false, "0.00"}, {true, false, "350.00"}, {true, true, "450.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.certificado);
        ASSERT_TRUE(cli.Cliente_Datos_Relacion_Empresa(1, 1, v->L, c.con_balance, c.con_pignoracion, false, false));
        const std::string cuenta_db = c.con_balance ? "40.00" : "0.00";
        const std::string cuenta_ah = c.con_balance ? "300.00" : "0.00";
        const std::string cert_ap = c.con_balance ? "900.00" : "0.00";
        struct Linea {
            std::string tipo, numero, monto, clave;
        };
        const Linea esperadas[] = {
            {"  AP", "001-000007-1", c.certificado, "1"}, {"  DB", "001-000026-9", cuenta_db, "2"},
            {"  PR", "PR000011", "800.00", "1"},          {"a AP", "001-000008-9", cert_ap, "2"},
            {"c AH", "001-000025-1", cuenta_ah, "1"},
        };
        ASSERT_EQ(v->L.ListCount(), 5);
        for (int32_t i = 0; i < 5; ++i) {
            const std::string linea = v->L.List(i);
            EXPECT_EQ(LVelm::Subcadena(linea, 1, 4), esperadas[i].tipo) << i;
            EXPECT_EQ(LVelm::Subcadena(linea, 6, 15, true), esperadas[i].numero) << i;
            EXPECT_EQ(LVelm::Subcadena(linea, 21, 13, true), esperadas[i].monto) << i;
            EXPECT_EQ(LVelm::Subcadena(linea, 101, 10), esperadas[i].clave) << i;
        }
    }
}

}  // namespace
