// The payroll class's code tables (the next identifier the catalog windows
// propose, lookups, lists and deletes), the groupings of payment
// assignments, the risk and document-type lists, and the departments,
// printed headers and conditions of the organisation.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/constants.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "payroll_base/tconnom.h"
#include "vb/convert.h"

namespace {

using prueba::Pad;

struct Organizacion : prueba::Fixture {
    TConNom nom;
};

TEST_F(Organizacion, ElProximoIdentificadorComparaElMayorComoTexto) {
    struct Caso {
        const char* nombre;
        const char* filas;  // descriptions of GE_PRVI rows (the column asked)
        const char* filtro;
        const char* esperado;
    } casos[] = {
        {"tabla vacía", "", "", "1"},
        {"solo letras", "('A1'), ('B')", "", "1"},
        {"con letras entre números", "('001'), ('002'), ('A17'), ('010')", "", "11"},
        {"filtro", "('005'), ('900')", " IDENSUPE='X'", "6"},
        {"diez nueves", "('9999999999')", "", "1"},
        {"diez mil millones", "('10000000000')", "", "10000000001"},
        {"justo debajo", "('9999999998')", "", "9999999999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e.srv.Exec("DELETE FROM GE_PRVI");
        if (*c.filas) e.srv.Exec(std::string("INSERT INTO GE_PRVI (DESCPRVI) VALUES ") + c.filas);
        e.srv.Exec("UPDATE GE_PRVI SET IDENSUPE = 'X' WHERE DESCPRVI = '005'");
        EXPECT_EQ(nom.General_ProxCod("GE_PRVI", "DESCPRVI", c.filtro), c.esperado);
    }
    // a failing query starts the numbering again
    e.usuario->answer(forms::vbYes);
    EXPECT_EQ(nom.General_ProxCod("GE_NO_EXISTE", "DESCPRVI", ""), "1");
}

TEST_F(Organizacion, LaTablaGenericaDeNominaBuscaListaYBorra) {
    e.Inserta("GE_TITE", "CODITITE, IDENTITE, DESCTITE", "(4, 'O''N', 'OBRERO'), (5, 'AB', 'ABOGADO'), (6, 'AB', 'BIS')");
    int32_t codigo = 99;
    std::string desc = "x", iden;
    EXPECT_FALSE(nom.General_BuscaIde("GE_TITE", "CODITITE", "IDENTITE", "DESCTITE", "", codigo, desc));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(desc, "");
    EXPECT_TRUE(nom.General_BuscaIde("GE_TITE", "CODITITE", "IDENTITE", "DESCTITE", "O'N", codigo, desc));
    EXPECT_EQ(codigo, 4);
    EXPECT_EQ(desc, "OBRERO");
    codigo = 0;
    EXPECT_FALSE(nom.General_BuscaIde2("GE_TITE", "CODITITE", "IDENTITE", "DESCTITE", codigo, iden, desc));
    codigo = 5;
    EXPECT_TRUE(nom.General_BuscaIde2("GE_TITE", "CODITITE", "IDENTITE", "DESCTITE", codigo, iden, desc));
    EXPECT_EQ(iden, "AB");
    EXPECT_TRUE(nom.General_Existe("GE_TITE", "IDENTITE", "O'N", "", false));
    EXPECT_TRUE(nom.General_Existe("GE_TITE", "CODITITE", "6", "IDENTITE='AB'", true));
    EXPECT_FALSE(nom.General_Existe("GE_TITE", "IDENTITE", "", "", false));

    nom.Gen_Carga("GE_TITE", "CODITITE", "IDENTITE", "DESCTITE", combo, "WHERE CODITITE > 4");
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_EQ(Items()[0], Pad("AB", 10) + Pad("ABOGADO", 30) + "5");
    EXPECT_TRUE(nom.General_CargaCombo(combo, "GE_TITE", "DESCTITE", "CODITITE", "", "CODITITE = 4"));
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("OBRERO", 40) + Pad("4", 10)});
    EXPECT_TRUE(nom.General_CargaCombo(combo, "GE_TITE", "DESCTITE", "CODITITE", "IDENTITE", "CODITITE = 4"));
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("O'N", 10) + Pad("OBRERO", 30) + Pad("4", 10)});

    // two rows match: one goes
    EXPECT_TRUE(nom.General_Borra("GE_TITE", "IDENTITE", "'AB'"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_TITE WHERE IDENTITE = 'AB'").ToLong(), 1);
    EXPECT_FALSE(nom.General_Borra("GE_TITE", "IDENTITE", ""));
}

TEST_F(Organizacion, AgrupacionesRiesgosYTiposDeDocumento) {
    int32_t codigo = 0;
    ASSERT_TRUE(gen.AsignacionAgrupacion_Registra(1, codigo, "NOR", "ZONA NORTE"));
    EXPECT_GT(codigo, 0);
    int32_t otro = 0;
    ASSERT_TRUE(gen.AsignacionAgrupacion_Registra(2, otro, "SUR", "ZONA SUR"));
    gen.AsignacionAgrupacion_Carga(1, combo, "", false);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad(Pad("NOR", 10) + " ZONA NORTE", 40) + Pad(std::to_string(codigo), 10)});
    gen.AsignacionAgrupacion_Carga(1, combo, "", true);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("NOR ZONA NORTE", 40) + Pad(std::to_string(codigo), 10)});
    std::string filtro = "CODIASAG <> " + std::to_string(codigo);
    EXPECT_FALSE(gen.AsignacionAgrupacion_Existe(1, "NOR", filtro));
    EXPECT_EQ(filtro, " AND CODIASAG <> " + std::to_string(codigo));
    std::string sin;
    EXPECT_TRUE(gen.AsignacionAgrupacion_Existe(1, "NOR", sin));
    EXPECT_FALSE(gen.AsignacionAgrupacion_Existe(2, "NOR", sin));  // another company's
    std::string iden = "NOR", desc;
    int32_t hallado = 0;
    EXPECT_TRUE(gen.AsignacionAgrupacion_BuscaIde(1, hallado, iden, desc));
    EXPECT_EQ(hallado, codigo);
    EXPECT_FALSE(gen.AsignacionAgrupacion_Busca(2, codigo, iden, desc));
    EXPECT_TRUE(gen.AsignacionAgrupacion_Borra(1, codigo));
    EXPECT_FALSE(gen.AsignacionAgrupacion_Borra(1, codigo));

    // risk lists: empty stays empty; otherwise the lowest code is chosen
    gen.Clasificacion_Carga(combo);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(combo.ListIndex(), -1);
    e.Inserta("GE_RIES_NIVE", "CODINVRI, IDENNVRI, DESCNVRI", "(2, 'A', 'ALTO'), (1, 'B', 'BAJO')");
    gen.Nivel_Carga(combo);
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("B-BAJO", 40) + Pad("1", 10), Pad("A-ALTO", 40) + Pad("2", 10)}));
    EXPECT_EQ(combo.ListIndex(), 0);

    // document types: identifier, a blank and the description; the type code at 41
    e.Inserta("GE_DOCU", "CODIDOCU, TIPODOCU, IDENDOCU, DESCDOCU", "(1, 30, 'CED', 'CEDULA'), (2, 31, 'PAS', NULL)");
    gen.TipoDocumento_Carga("GE_DOCU", "TIPODOCU", "DESCDOCU", combo, "", 0, "CODIDOCU", true, "IDENDOCU", 0);
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("CED CEDULA", 40) + Pad("30", 10), Pad("", 40) + Pad("31", 10)}));
    gen.TipoDocumento_Carga("GE_DOCU", "TIPODOCU", "DESCDOCU", combo, "WHERE CODIDOCU = 1", 0, "CODIDOCU");
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("CEDULA", 40) + Pad("30", 10)});
}

TEST_F(Organizacion, DepartamentosGuardadosYListados) {
    int32_t codigo = 0;
    ASSERT_TRUE(gen.Depart_Registra(1, codigo, "CONT", "CONTABILIDAD Y FINANZAS GENERALES", 0, vb::Variant("1101"),
                                    vb::Variant(""), 1, 0));
    ASSERT_GT(codigo, 0);
    EXPECT_TRUE(e.srv.Value("SELECT CODIENCA FROM GE_DEPA").IsNull());
    // an account of 0 or empty keeps the stored one; a header is kept when above 0
    ASSERT_TRUE(gen.Depart_Registra(1, codigo, "CONT", "CONTABILIDAD", 3, vb::Variant("0"), vb::Variant("5201"), 0, 1));
    std::string iden, desc, cuenta, gasto;
    int32_t enca = 0;
    int16_t m1 = 9, m2 = 9;
    ASSERT_TRUE(gen.Depart_Busca(1, codigo, iden, desc, enca, cuenta, gasto, m1, m2));
    EXPECT_EQ(desc, "CONTABILIDAD");
    EXPECT_EQ(enca, 3);
    EXPECT_EQ(cuenta, "1101");
    EXPECT_EQ(gasto, "5201");
    EXPECT_EQ(m1, 0);
    EXPECT_EQ(m2, 1);
    EXPECT_FALSE(gen.Depart_Busca(2, codigo, iden, desc, enca, cuenta, gasto, m1, m2));  // another company
    EXPECT_EQ(desc, "");

    int32_t hallado = 0;
    std::string ide = "CONT", cabecera = "x";
    vb::Variant v1(1), v2(2);
    EXPECT_TRUE(gen.Depart_BuscaIde(1, hallado, ide, desc, cabecera, cuenta, gasto, v1, v2));
    EXPECT_EQ(hallado, codigo);
    EXPECT_EQ(cabecera, "");
    EXPECT_TRUE(v1.IsNull());
    // quiet on an error: a department whose identifier is Null cannot be read
    e.srv.Exec("INSERT INTO GE_DEPA (CODIEMPR, IDENDEPA, DESCDEPA) VALUES (1, 'NUL', NULL)");
    ide = "NUL";
    const size_t mensajes = e.usuario->messages().size();
    EXPECT_FALSE(gen.Depart_BuscaIde(1, hallado, ide, desc, cabecera, cuenta, gasto, v1, v2));
    EXPECT_EQ(e.usuario->messages().size(), mensajes);

    int32_t largo = 0;
    ASSERT_TRUE(gen.Depart_Registra(1, largo, "RRHH", "RECURSOS HUMANOS Y RELACIONES LABORALES", 0, vb::Variant(""),
                                    vb::Variant(""), 0, 0));
    gen.Depart_Carga(1, combo, "IDENDEPA = 'RRHH'");
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("RRHH       RECURSOS HUMANOS Y RELACIONES", 40) +
                                                Pad(std::to_string(largo), 10)});
}

TEST_F(Organizacion, EncabezadosYCondiciones) {
    EXPECT_FALSE(gen.Enca_Existe(""));
    gen.ENC_IDE = "PRIN";
    gen.ENC_NOM = "COOPERATIVA O'HIGGINS";
    gen.ENC_DIR = "C/ DUARTE 1";
    gen.ENC_TEL = "809-555-0101";
    gen.ENC_RNC = "101000001";
    ASSERT_TRUE(gen.Enca_Registra(0));
    const int32_t codigo = gen.ENC_COD;
    ASSERT_GT(codigo, 0);
    EXPECT_TRUE(gen.Enca_Existe(""));
    EXPECT_TRUE(gen.Enca_Existe("NOMBENCA LIKE 'COOP%'"));
    EXPECT_FALSE(gen.Enca_Busca_Ide("   "));
    EXPECT_EQ(gen.ENC_COD, 0);
    EXPECT_FALSE(gen.Enca_Busca_Cod(vb::Variant(vb::Null)));
    ASSERT_TRUE(gen.Enca_Busca_Cod(vb::Variant(codigo)));
    EXPECT_EQ(gen.ENC_NOM, "COOPERATIVA O'HIGGINS");
    ASSERT_TRUE(gen.Enca_Busca_Ide("PRIN"));
    EXPECT_EQ(gen.ENC_COD, codigo);
    gen.Enca_Carga(combo, "");
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("PRIN", 6) + Pad("COOPERATIVA O'HIGGINS", 34) + std::to_string(codigo)});
    EXPECT_TRUE(gen.Enca_Consulta(datos, "WHERE IDENENCA = 'PRIN'", ""));
    EXPECT_EQ(datos.Recordset().RecordCount(), 1);
    EXPECT_FALSE(gen.Enca_Consulta(datos, "WHERE NO_HAY = 1", ""));  // quiet
    EXPECT_TRUE(gen.Enca_Borra(codigo));
    EXPECT_FALSE(gen.Enca_Existe(""));

    int32_t c30 = 0, c15 = 0;
    ASSERT_TRUE(gen.Cond_Registra(c30, "A 30 DIAS", 30));
    ASSERT_TRUE(gen.Cond_Registra(c15, "A 15 DIAS", 15));
    gen.Cond_Carga(combo, "");
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("A 15 DIAS", 40) + Pad(std::to_string(c15), 10) + Pad("15", 10),
                                                 Pad("A 30 DIAS", 40) + Pad(std::to_string(c30), 10) + Pad("30", 10)}));
    std::string desc;
    int32_t dias = 0;
    ASSERT_TRUE(gen.Cond_Busca(c30, desc, dias));
    EXPECT_EQ(dias, 30);
    EXPECT_FALSE(gen.Cond_Busca(0, desc, dias));
    EXPECT_TRUE(gen.Cond_Consulta(datos, "", ""));
    EXPECT_EQ(vb::CStr(datos.Recordset()("DESCCOND").Value()), "A 15 DIAS");
    EXPECT_TRUE(gen.Cond_Borra(c15));
    EXPECT_FALSE(gen.Cond_Busca(c15, desc, dias));
}

}  // namespace
