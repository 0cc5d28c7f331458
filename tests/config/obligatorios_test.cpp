// Required fields: the class rows and the general row of loan applications,
// the know-your-customer switches and the savings account classes.
#include <gtest/gtest.h>

#include "config/tconcon.h"
#include "entorno.h"
#include "vb/convert.h"

namespace {

using prueba::Entorno;
using T = TConCon;

TEST(Obligatorios, FilaDeClaseGuardadaYCargada) {
    Entorno e;
    T con;
    T::Obligatorios_Clase c;
    c.SOLIINGR = 1, c.SOLICYCE = 1, c.COSONUCU = 1, c.SOLIOBCS = 1, c.PRESPROP = 1, c.PRESRARD = 1;
    c.DIASSOLI = 100000, c.CATEROBC = 70000, c.GARAPRVI = 1, c.CANTFIPJ = 2, c.SOLIORIP = 1;
    c.SOLICREP = "3", c.SOLICREC = " ", c.SOLICREF = "12 referencias", c.COSOCREB = "x";
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatorios(1, 4, c));
    c.PRESGARA = 1;
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatorios(1, 4, c));  // the same row again
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_COSO")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CATEROBC FROM PR_COSO")), 70000);

    T::Obligatorios_Personas p;
    ASSERT_TRUE(con.Config_Pre_CarCamposObli1(1, 4, p));
    EXPECT_EQ(p.SOLIINGR + p.SOLICYCE + p.COSONUCU, 3);
    EXPECT_EQ(p.SOLICREP, 3);
    EXPECT_EQ(p.SOLICREC, 0);
    EXPECT_EQ(p.SOLICREF, 12);
    EXPECT_EQ(p.COSOCREB, 0);
    T::Obligatorios_Prestamo q;
    ASSERT_TRUE(con.Config_Pre_CarCamposObli2(1, 4, q));
    EXPECT_EQ(q.PRESPROP + q.PRESGARA + q.PRESRARD + q.GARAPRVI, 4);
    EXPECT_EQ(q.DIASSOLI, 100000);
    EXPECT_EQ(q.CANTFIPJ, 2);
    EXPECT_EQ(con.GEN_SOLIORIP, 1);

    // Another class has no row: all 0 but the three fields the caller passed.
    p.SOLICYCE = 5, p.COSOCYCE = 6, p.SOLIINGR = 9;
    q.DIASSOLI = 30, q.PRESPROP = 9;
    ASSERT_TRUE(con.Config_Pre_CarCamposObli1(1, 5, p));
    ASSERT_TRUE(con.Config_Pre_CarCamposObli2(1, 5, q));
    EXPECT_EQ(p.SOLIINGR, 0);
    EXPECT_EQ(p.SOLICYCE, 5);
    EXPECT_EQ(p.COSOCYCE, 6);
    EXPECT_EQ(q.PRESPROP, 0);
    EXPECT_EQ(q.DIASSOLI, 30);
    EXPECT_EQ(con.GEN_SOLIORIP, 0);
}

TEST(Obligatorios, FilaGeneralYDeClaseCeroNoSeBorranEntreSi) {
    Entorno e;
    T con;
    T::Obligatorios_General g;
    g.CARAMINI = 40000, g.GARAREGI = 1, g.GARASPRO = 1, g.GARACAIM = 1, g.SOLINACI = 1, g.SOLIAÑVI = 1;
    g.SOLIOTDI = 1, g.PRESTIIN = 1, g.SOLIORIP = 1;
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatoriosGeneral(1, g));
    T::Obligatorios_Clase c;
    c.PRESPROP = 1, c.SOLIOBDI = 1, c.OBLINOVE = 1, c.CATEMOBS = 2, c.BLDASOLI = 1, c.CANTGAPF = 3;
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatorios(1, 0, c));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_COSO")), 1);
    // The general writer again: the class columns of the row stay.
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatoriosGeneral(1, g));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT PRESPROP FROM PR_COSO")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT GARAREGI FROM PR_COSO")), 1);

    T::Obligatorios_Generales o;
    con.SOLIFEVI = 7;
    ASSERT_TRUE(con.Config_Pre_CarCamposObliGenerales(1, o));
    EXPECT_EQ(o.CARAMINI, 40000);
    EXPECT_EQ(o.GARAREGI + o.GARASPRO + o.SOLINACI + o.PRESTIIN, 4);
    EXPECT_EQ(con.SOLIAÑVI, 1);
    EXPECT_EQ(con.SOLIFEVI, 0);
    EXPECT_EQ(con.SOLIOTDI, 1);
    EXPECT_EQ(con.GEN_SOLIORIP, 1);
    EXPECT_EQ(con.GEN_OBSOLIDI, 1);
    EXPECT_EQ(con.GEN_OBLINOVE, 1);
    EXPECT_EQ(con.GEN_CATEMOBS, 2);
    EXPECT_EQ(con.GEN_BLDASOLI, 1);
    EXPECT_EQ(con.CANTGAPF, 3);
    EXPECT_EQ(vb::CLng(con.GEN_OBGARACAIM), 1);

    // A general row kept with a Null class is the same row; a Null image
    // flag reads 0, a flag of 2 stays 2 (no field is then required).
    e.srv.Exec("UPDATE PR_COSO SET CODICLAS = NULL, GARACAIM = NULL, GARAREGI = 2");
    ASSERT_TRUE(con.Config_Pre_CarCamposObliGenerales(1, o));
    EXPECT_EQ(o.GARAREGI, 2);
    EXPECT_TRUE(!con.GEN_OBGARACAIM.IsNull() && vb::CLng(con.GEN_OBGARACAIM) == 0);
    // The class loaders find only a row stored with class 0.
    T::Obligatorios_Prestamo q;
    ASSERT_TRUE(con.Config_Pre_CarCamposObli2(1, 0, q));
    EXPECT_EQ(q.PRESPROP, 0);
    // The general writer takes the Null row as its own.
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatoriosGeneral(1, g));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_COSO")), 1);

    // A company whose rows all belong to a class: nothing required.
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatorios(2, 3, c));
    o.GARAREGI = 9;
    ASSERT_TRUE(con.Config_Pre_CarCamposObliGenerales(2, o));
    EXPECT_EQ(o.GARAREGI, 0);
    EXPECT_EQ(o.CARAMINI, 0);
}

TEST(Obligatorios, ConozcaSuClienteYCuentasDeAhorro) {
    Entorno e;
    T con;
    e.srv.Exec("INSERT INTO GE_COCC VALUES (1, 'PEP', 1)");
    ASSERT_TRUE(con.Config_Pre_RegCamposObligatoriosConozca(1, {0, 0, 1}, {"PEP", "NUEVO", "O'RIGEN"}));
    auto filas = e.srv.Rows("SELECT IDENCOCC, VALORCON FROM GE_COCC ORDER BY IDENCOCC");
    ASSERT_EQ(filas.size(), 2u);  // no row for a new switch that is off
    EXPECT_EQ(vb::CStr(filas[0][0]), "O'RIGEN");
    EXPECT_EQ(vb::CLng(filas[0][1]), 1);
    EXPECT_EQ(vb::CLng(filas[1][1]), 0);  // an existing switch is turned off

    int16_t f[7] = {9, 9, 9, 9, 9, 9, 9};
    int16_t existe = 5;
    ASSERT_TRUE(con.Config_Aho_CamposObligatorios(1, 2, f, existe));
    EXPECT_EQ(existe, 0);
    EXPECT_EQ(f[6], 9);  // left as passed
    const int16_t g[7] = {1, 0, 1, 0, 0, 0, 1};
    ASSERT_TRUE(con.Config_Aho_RegCamposObligatorios(1, 2, g));
    ASSERT_TRUE(con.Config_Aho_CamposObligatorios(1, 2, f, existe));
    EXPECT_EQ(existe, -1);
    EXPECT_EQ(std::vector<int16_t>(f, f + 7), std::vector<int16_t>(g, g + 7));
    // The writer of class 0 takes a row stored with a Null class.
    e.srv.Exec("INSERT INTO AH_OBLI (CODIEMPR, CODICLAS, CONTRCL0) VALUES (1, NULL, 0)");
    ASSERT_TRUE(con.Config_Aho_RegCamposObligatorios(1, 0, g));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AH_OBLI")), 2);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CONTRCL0 FROM AH_OBLI WHERE CODICLAS IS NULL")), 1);
}

}  // namespace
