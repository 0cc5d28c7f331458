// The loan-type record: header, currency row and ledger accounts, the
// amount-range lookup, the currency list and the staging for editing.
#include <gtest/gtest.h>

#include <variant>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "vb/convert.h"

namespace {

using Ref = std::variant<int16_t TConPre::*, int32_t TConPre::*, double TConPre::*, std::string TConPre::*,
                         vb::Variant TConPre::*>;

vb::Variant Toma(const TConPre& r, Ref m) {
    return std::visit([&](auto p) { return vb::Variant(r.*p); }, m);
}

// Type 7 of company 1 without identifier, with currency rows 1 and 2, and its
// amount ranges for branch 0 and branch 3.
const char* kTipo = R"(
SET IDENTITY_INSERT PR_TIPO ON
INSERT INTO PR_TIPO (CODITIPO, CODIEMPR, IDENTIPO, DESCTIPO, CODITIPR, DESCMONT, DIASPAGO, ESTATIPO, CANANTDE,
    PREFTCAL, CKADCOCK, DESEMPOS, VALIGARA)
VALUES (7, 1, NULL, 'CONSUMO', 4, 1, 15, 'A', 2.5, 'S', 12, 'texto', NULL)
SET IDENTITY_INSERT PR_TIPO OFF
INSERT INTO MO_TIPO (DESCMONE) VALUES ('PESOS')
INSERT INTO MO_TIPO (DESCMONE) VALUES ('DOLARES')
INSERT INTO PR_TIMO (CODITIPO, CODITIMO, PORCBALA, PORCLIGA, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB,
    MINIINTE, MINICOMI, MINIMORA, PLAZMAXI, CONFMONT, CAPIVIGE, INTEVIGE, DEVCVIGE, CAPIVIGEi, CUENANTI, PROVINTE0130)
VALUES (7, 1, 40, NULL, 12.34567, 30, 2, 5, 1, 10, 0, 0, 60, 'N', NULL, 501, NULL, 601, NULL, NULL)
INSERT INTO PR_TIMO (CODITIPO, CODITIMO, PORCBALA, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, MINIINTE,
    MINICOMI, MINIMORA, CONFMONT, CAPIVIGE)
VALUES (7, 2, 10, 1, 1, 1, 1, 1, 1, 1, 1, 'S', 900)
INSERT INTO PR_TICO (CODITIPO, CODITIMO, CODISUCU, MONTDESD, MONTHAST, PLAZDESD, PLAZHAST) VALUES (7, 1, 0, 0, 500, 1, 12)
INSERT INTO PR_TICO (CODITIPO, CODITIMO, CODISUCU, MONTDESD, MONTHAST, PLAZDESD, PLAZHAST) VALUES (7, 1, 0, 501, 900, 6, 24)
INSERT INTO PR_TICO (CODITIPO, CODITIMO, CODISUCU, MONTDESD, MONTHAST, PLAZDESD, PLAZHAST) VALUES (7, 2, 3, 100, 200, 2, 4)
)";

struct CampoEsperado {
    const char* nombre;
    Ref campo;
    vb::Variant valor;
};

TEST(TipoBusca, CabeceraMonedaYCuentas) {
    prueba::Entorno e;
    e.srv.Exec(kTipo);
    const CampoEsperado casos[] = {
        {"TIP_CODI", &TConPre::TIP_CODI, 7},
        {"TIP_IDEN", &TConPre::TIP_IDEN, "007"},  // no identifier: the code as three digits
        {"TIP_DES", &TConPre::TIP_DES, "CONSUMO"},
        {"TIP_TIPR", &TConPre::TIP_TIPR, 4},
        {"TIP_DEMT", &TConPre::TIP_DEMT, 1},
        {"TIP_DPAG", &TConPre::TIP_DPAG, 15},
        {"TIP_VAGA", &TConPre::TIP_VAGA, 0},
        {"TIP_ZADM", &TConPre::TIP_ZADM, 2.5},
        {"TIP_PTCA", &TConPre::TIP_PTCA, "S"},
        {"TIP_CKACC", &TConPre::TIP_CKACC, 12},
        {"TIP_DESDESEMPOS", &TConPre::TIP_DESDESEMPOS, "texto"},
        {"TIP_CLTR", &TConPre::TIP_CLTR, vb::Null},
        {"TIP_POBA", &TConPre::TIP_POBA, 40},
        {"TIP_PLG", &TConPre::TIP_PLG, vb::Null},  // a Null percentage is kept
        {"TIP_MINB", &TConPre::TIP_MINB, 12.3457},  // rates to four decimals
        {"TIP_MMOR", &TConPre::TIP_MMOR, 5},
        {"TIP_PLMA", &TConPre::TIP_PLMA, 60},
        {"TIP_MODCO", &TConPre::TIP_MODCO, "N"},
        {"TIP_COR1", &TConPre::TIP_COR1, vb::Null},  // no account: Null, not 0
        {"TIP_INT1", &TConPre::TIP_INT1, 501},
        {"TIP_DVC1", &TConPre::TIP_DVC1, 0},  // read as a number
        {"TIP_COR1i", &TConPre::TIP_COR1i, 601},
        {"TIP_CUENANTI", &TConPre::TIP_CUENANTI, 0},
        {"TIP_PRIN01_30", &TConPre::TIP_PRIN01_30, 0},
        {"TIP_RMOI", &TConPre::TIP_RMOI, 501},  // the range holding 600, branch 0
        {"TIP_RMOF", &TConPre::TIP_RMOF, 900},
        {"TIP_RPLI", &TConPre::TIP_RPLI, 6},
        {"TIP_RPLF", &TConPre::TIP_RPLF, 24},
    };
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        TConPre p;
        int32_t empresa = 1, tipo = 7;
        ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 3, 600, 1));
        for (const auto& c : casos) {
            const vb::Variant v = Toma(p, c.campo);
            EXPECT_TRUE(prueba::Igual(v, c.valor)) << c.nombre << " (" << parametros << "): " << prueba::Muestra(v);
        }
    }
}

TEST(TipoBusca, SinFilaOSinMoneda) {
    struct Caso {
        const char* nombre;
        int32_t empresa;
        int32_t tipo;
        int32_t moneda;
        bool hallado;
        vb::Variant maxima_base;  // TIP_MINB
        vb::Variant cuenta;       // TIP_COR1
    };
    const Caso casos[] = {
        {"tipo cero", 1, 0, 1, false, 0, vb::Null},
        {"tipo negativo", 1, -7, 1, false, 0, vb::Null},
        {"otra empresa", 2, 7, 1, false, 0, vb::Null},
        {"moneda sin fila", 1, 7, 0, true, 0, vb::Null},
        {"moneda 2", 1, 7, 2, true, 1, 900},
        {"todas las monedas", 1, 7, -1, true, 0, vb::Null},
    };
    prueba::Entorno e;
    e.srv.Exec(kTipo);
    for (const auto& c : casos) {
        TConPre p;
        int32_t empresa = 1, tipo = 7;
        ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 0, 0, 2));  // a first load in the same instance
        empresa = c.empresa;
        tipo = c.tipo;
        EXPECT_EQ(p.Tipo_Busca(empresa, tipo, 0, 0, c.moneda), c.hallado) << c.nombre;
        EXPECT_EQ(p.TIP_DES, c.hallado ? "CONSUMO" : "") << c.nombre;
        EXPECT_EQ(p.TIP_ESTA, "A") << c.nombre;
        EXPECT_TRUE(prueba::Igual(p.TIP_MINB, c.maxima_base)) << c.nombre;
        EXPECT_TRUE(prueba::Igual(p.TIP_COR1, c.cuenta)) << c.nombre;
        EXPECT_TRUE(prueba::Igual(p.TIP_CUENANTI, 0)) << c.nombre;
    }
}

TEST(TipoBusca, RangoPorSucursalSoloConConfiguracionPorSucursal) {
    prueba::Entorno e;
    e.srv.Exec(kTipo);
    TConPre p;
    int32_t empresa = 1, tipo = 7;
    ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 3, 150, 2));  // currency 2 is configured per branch
    EXPECT_EQ(p.TIP_RMOI, 100);
    EXPECT_EQ(p.TIP_RPLF, 4);
    ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 3, 150, 1));  // currency 1 is not: branch 0
    EXPECT_EQ(p.TIP_RMOI, 0);
    EXPECT_EQ(p.TIP_RMOF, 500);
    EXPECT_EQ(p.TIP_RPLF, 12);
}

// A type is kept between loads: a change to any row it was read from is seen
// by the next load, and a rollback takes the change back again.
TEST(TipoBusca, UnCambioSeVeEnLaSiguienteLectura) {
    struct Caso {
        const char* nombre;
        const char* cambio;
        Ref campo;
        vb::Variant antes, despues;
    };
    const Caso casos[] = {
        {"cabecera", "UPDATE PR_TIPO SET DESCTIPO = 'VIVIENDA' WHERE CODITIPO = 7", &TConPre::TIP_DES, "CONSUMO",
         "VIVIENDA"},
        {"moneda", "UPDATE PR_TIMO SET MAXIMORA = 9 WHERE CODITIPO = 7 AND CODITIMO = 1", &TConPre::TIP_MMOR, 5, 9},
        {"rango", "UPDATE PR_TICO SET MONTHAST = 950 WHERE CODITIPO = 7 AND MONTDESD = 501", &TConPre::TIP_RMOF, 900,
         950},
        {"rango borrado", "DELETE FROM PR_TICO WHERE CODITIPO = 7 AND MONTDESD = 501", &TConPre::TIP_RPLF, 24, 0},
    };
    for (const auto& c : casos) {
        for (bool rollback : {false, true}) {
            prueba::Entorno e;
            e.srv.Exec(kTipo);
            TConPre p;
            int32_t empresa = 1, tipo = 7;
            ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 3, 600, 1)) << c.nombre;
            ASSERT_TRUE(prueba::Igual(Toma(p, c.campo), c.antes)) << c.nombre;
            ado::Connection& con = TDatCon::ConDat();
            if (rollback) {
                con.BeginTrans();
                con.Execute(c.cambio);
            } else {
                e.srv.Exec(c.cambio);  // by another connection
            }
            TConPre otro;
            ASSERT_TRUE(otro.Tipo_Busca(empresa, tipo, 3, 600, 1)) << c.nombre;
            EXPECT_TRUE(prueba::Igual(Toma(otro, c.campo), c.despues)) << c.nombre << " " << rollback;
            if (!rollback) continue;
            con.RollbackTrans();
            ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 3, 600, 1)) << c.nombre;
            EXPECT_TRUE(prueba::Igual(Toma(p, c.campo), c.antes)) << c.nombre << " tras deshacer";
        }
    }
}

TEST(TipoBuscaConfMonto, Rangos) {
    struct Caso {
        const char* nombre;
        double monto;
        int32_t sucursal;
        bool hallado;
        double desde, hasta;
        int32_t plazo_desde, plazo_hasta;
    };
    const Caso casos[] = {
        {"dentro del primero", 250, 0, true, 0, 500, 1, 12},
        {"entre dos rangos", 500.5, 0, false, 0, 900, 0, 0},
        {"sobre el limite", 900, 0, true, 501, 900, 6, 24},
        {"sucursal sin rangos", 250, 8, false, 0, 0, 0, 0},
    };
    prueba::Entorno e;
    e.srv.Exec(kTipo);
    for (const auto& c : casos) {
        TConPre p;
        double desde = -1, hasta = -1;
        int32_t pd = -1, ph = -1;
        EXPECT_EQ(p.Tipo_BuscaConfMonto(7, c.sucursal, c.monto, desde, hasta, pd, ph, 1), c.hallado) << c.nombre;
        EXPECT_EQ(desde, c.desde) << c.nombre;
        EXPECT_EQ(hasta, c.hasta) << c.nombre;
        EXPECT_EQ(pd, c.plazo_desde) << c.nombre;
        EXPECT_EQ(ph, c.plazo_hasta) << c.nombre;
    }
}

TEST(TipoBusca, ListaDeMonedasYPreparacionParaEditar) {
    prueba::Entorno e;
    e.srv.Exec(kTipo);
    e.srv.Exec("INSERT INTO PR_TICL (CODIEMPR, CODITIPO, DESCTICL, IDENTICL) VALUES (1, 7, 'CLASE A', 'A1')");
    e.srv.Exec("INSERT INTO PR_TIRA (CODITIPO, CODITIMO, RANGINIC, RANGFINA, TASAINTE) VALUES (7, 1, 0, 100, 18)");
    e.srv.Exec("INSERT INTO PR_POSE (CODITIPO, CODITIMO, CODIEMSE, CODITISE, PORCDEFE) VALUES (7, 1, 3, 4, 1.5)");
    e.srv.Exec("INSERT INTO TPRTIMO2 (NUMEMAQU, CODITIMO, TIPOREGI) VALUES (55, 9, 'C')");  // left from before
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Ltimo");
    TConPre p;
    int32_t empresa = 1, tipo = 7;

    // Every currency, nothing staged without a work number.
    ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 0, 0, -1, 0, &lista));
    ASSERT_EQ(lista.ListCount(), 2);
    EXPECT_EQ(lista.List(0), std::string("PESOS") + std::string(35, ' ') + "1         1");
    EXPECT_EQ(lista.List(1).substr(40), "2         2");
    EXPECT_TRUE(prueba::Igual(p.TIP_POBA, 0));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPRTIMO2 WHERE NUMEMAQU = 55")), 1);

    ASSERT_TRUE(p.Tipo_Busca(empresa, tipo, 0, 0, -1, 55, &lista));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPRTIMO2 WHERE NUMEMAQU = 55 AND TIPOREGI = 'C'")), 3);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPRTIMO2 WHERE NUMEMAQU = 55 AND TIPOREGI = 'R'")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TEMP_PR_POSE WHERE NUMEMAQU = 55 AND CODIEMSE = 3")), 1);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT IDENTICL FROM TEMP_PR_TICL WHERE NUMEMAQU = 55 AND ESTABORR = 0")), "A1");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPRTIMO WHERE NUMEMAQU = 55 AND CODITIPO = 7")), 2);

    // The staged currency rows go back as the type's.
    e.srv.Exec("UPDATE TPRTIMO SET PORCBALA = 75 WHERE NUMEMAQU = 55 AND CODITIMO = 1");
    e.srv.Exec("DELETE FROM TPRTIMO WHERE NUMEMAQU = 55 AND CODITIMO = 2");
    ASSERT_TRUE(p.Prestamo_TipoDetalleRegistra(1, 7, 55));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_TIMO WHERE CODITIPO = 7")), 1);
    EXPECT_EQ(vb::CDbl(e.srv.Value("SELECT PORCBALA FROM PR_TIMO WHERE CODITIPO = 7")), 75);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT INTEVIGE FROM PR_TIMO WHERE CODITIPO = 7")), 501);
}

TEST(TipoBusca, TasaNulaTerminaLaCarga) {
    prueba::Entorno e;
    e.srv.Exec(kTipo);
    e.srv.Exec("UPDATE PR_TIMO SET MAXIMORA = NULL WHERE CODITIMO = 1");
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    TConPre p;
    int32_t empresa = 1, tipo = 7;
    EXPECT_FALSE(p.Tipo_Busca(empresa, tipo, 0, 0, 1));
    EXPECT_EQ(p.TIP_DES, "CONSUMO");  // what was read before stays
}

}  // namespace
