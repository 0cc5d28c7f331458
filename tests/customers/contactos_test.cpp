// The contact work tables of an owner's window and the profile lists: loaded
// from the saved rows, edited with marked deletions, written back.
#include <gtest/gtest.h>

#include <string>

#include "customers/tconcligene.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/grids.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

struct CasoFiltro {
    const char* filas;   // rows of the link table
    const char* filtro;  // what comes back
};

TEST(Contactos, FiltroDeLasFilasDelPropietario) {
    prueba::Entorno e;
    e.srv.Exec("CREATE TABLE ENLACE (CODIEMTR INT, CODIDTEL INT)");
    const CasoFiltro casos[] = {
        {"", " CODIDTEL=-1 "},
        {"INSERT INTO ENLACE VALUES (5, 12)", "CODIDTEL=12"},
        {"INSERT INTO ENLACE VALUES (5, 15)", "CODIDTEL=12 OR CODIDTEL=15"},
    };
    TConCliGene g;
    for (const CasoFiltro& c : casos) {
        if (*c.filas) e.srv.Exec(c.filas);
        std::string filtro = "x";
        ASSERT_TRUE(g.General_TelefonoPreparaFiltro("ENLACE", " CODIEMTR=5", filtro));
        EXPECT_EQ(filtro, c.filtro);
    }
    std::string filtro;
    e.usuario->answer(forms::vbYes);  // the handler's question: leave
    EXPECT_FALSE(g.General_TelefonoPreparaFiltro("ENLACE; DROP TABLE GE_CLIE", " CODIEMTR=5", filtro));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLIE").ToLong(), 0);
}

struct Propietario {
    const char* tabla;
    int16_t borra;
};

// The owner's addresses: loaded, one changed, one marked deleted, one added;
// the registration keeps the live ones, gives the new one its code and
// answers the principal's code.
TEST(Contactos, DireccionesPorPropietarioConBorradas) {
    const Propietario propietarios[] = {{"GE_CLIE", 1}, {"GE_EMTR", 1}, {"GE_HCLJ", 0}};
    for (const Propietario& p : propietarios) {
        SCOPED_TRACE(p.tabla);
        prueba::Entorno e;
        e.srv.Exec("INSERT INTO GE_DIRE (DIRECLIE, DIREPRIN, DIREREFE) VALUES ('CALLE 1', 0, 'FRENTE AL PARQUE CENTRAL')\n"
                   "INSERT INTO GE_DIRE (DIRECLIE, DIREPRIN) VALUES ('CALLE 2', 0)");
        TConCliGene g;
        ASSERT_TRUE(g.General_DireccionCarga(30, p.tabla, "CODIDIRE=1 OR CODIDIRE=2"));
        ASSERT_TRUE(g.General_DireccionCarga(30, p.tabla, "CODIDIRE=1 OR CODIDIRE=2"));  // replaces, never adds
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_DIRE WHERE NUMEMAQU = 30").ToLong(), 2);
        e.srv.Exec("UPDATE TEMP_GE_DIRE SET DIRECLIE = 'CALLE 1A' WHERE CODIDIRE = 1\n"
                   "UPDATE TEMP_GE_DIRE SET ESTABORR = 1 WHERE CODIDIRE = 2\n"
                   "INSERT INTO TEMP_GE_DIRE (NUMEMAQU, CODIDIRE, DIRECLIE, DIREPRIN, ESTABORR) VALUES (30, 0, 'CALLE 3', 1, 0)\n"
                   "INSERT INTO TEMP_GE_DIRE (NUMEMAQU, DIRECLIE, ESTABORR) VALUES (31, 'DE OTRA VENTANA', 0)");
        int32_t codigo = 1;
        std::string referencia;
        ASSERT_TRUE(g.General_DireccionRegistra(30, p.tabla, p.borra, codigo, referencia));
        EXPECT_EQ(codigo, 3);  // the new principal
        EXPECT_EQ(e.srv.Value("SELECT DIRECLIE FROM GE_DIRE WHERE CODIDIRE = 1").ToString(), "CALLE 1A");
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_DIRE WHERE CODIDIRE = 2").ToLong(), p.borra ? 0 : 1);
        EXPECT_EQ(e.srv.Value("SELECT CODIDIRE FROM TEMP_GE_DIRE WHERE DIRECLIE = 'CALLE 3'").ToLong(), 3);
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_DIRE WHERE DIRECLIE = 'DE OTRA VENTANA'").ToLong(), 0);
        ASSERT_TRUE(g.Cliente_LimpiaTablas_Temporales(30));
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_DIRE").ToLong(), 1);
    }
}

TEST(Contactos, TelefonosYCorreosDevuelvenSusCodigos) {
    prueba::Entorno e;
    TConCliGene g;
    e.srv.Exec("INSERT INTO TEMP_GE_DTEL (NUMEMAQU, NUMETELE, TELEPRIN, ESTABORR) VALUES (8, '(809) 555-0001', 0, 0)\n"
               "INSERT INTO TEMP_GE_DTEL (NUMEMAQU, NUMETELE, TELEPRIN, ESTABORR) VALUES (8, '(809) 555-0002', 1, NULL)\n"
               "INSERT INTO TEMP_GE_EMAI (NUMEMAQU, DESCEMAI, ESTABORR) VALUES (8, 'a@b.do', 1)");
    int32_t tel = 0;
    std::string numero;
    ASSERT_TRUE(g.General_TelefonoRegistra(8, "GE_EMTR", 0, tel, numero));
    EXPECT_EQ(numero, "(809) 555-0002");
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_DTEL WHERE ISNULL(CODIDTEL, 0) = 0").ToLong(), 0);
    int32_t correo = 44;
    ASSERT_TRUE(g.General_EmailRegistra(8, "GE_EMTR", 0, correo));
    EXPECT_EQ(correo, 0);  // the only e-mail was deleted in the session
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_EMAI").ToLong(), 0);
    // An owner table the procedures do not know is refused with the database's text.
    int32_t dir = 0;
    std::string ref;
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(g.General_DireccionRegistra(8, "PR_PRES", 1, dir, ref));
    EXPECT_FALSE(e.sesion.Mensajes().empty());
}

// Employments keep their principal flag both ways, per prefix and key.
TEST(Contactos, EmpleosPorPrefijo) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO GE_CLTR (CODICLIE, CODIEMTR, TRABPRIM) VALUES (4, 10, 1)\n"
               "INSERT INTO GE_HCLJ_CLTR (CODIHCLJ, CODIEMTR, TRABPRIM) VALUES (4, 20, 0)");
    TConCliGene g;
    ASSERT_TRUE(g.General_ClientesEmpleosCarga(5, 4, "GE"));
    EXPECT_EQ(e.srv.Value("SELECT TRABPRIN FROM TEMP_GE_TRAB WHERE NUMEMAQU = 5").ToLong(), 1);
    e.srv.Exec("INSERT INTO TEMP_GE_TRAB (NUMEMAQU, CODIEMTR, TRABPRIN, ESTABORR) VALUES (5, 11, 0, 1)\n"
               "INSERT INTO TEMP_GE_TRAB (NUMEMAQU, CODIEMTR, TRABPRIN, ESTABORR) VALUES (5, 12, 0, NULL)");
    ASSERT_TRUE(g.General_ClientesEmpleosRegistra(5, 4, "GE"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLTR WHERE CODICLIE = 4").ToLong(), 2);
    EXPECT_EQ(e.srv.Value("SELECT TRABPRIM FROM GE_CLTR WHERE CODIEMTR = 10").ToLong(), 1);
    ASSERT_TRUE(g.General_ClientesEmpleosCarga(6, 4, "GE_HCLJ"));
    EXPECT_EQ(e.srv.Value("SELECT CODIEMTR FROM TEMP_GE_TRAB WHERE NUMEMAQU = 6").ToLong(), 20);
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(g.General_ClientesEmpleosCarga(6, 4, "GE; DELETE GE_CLTR --"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLTR").ToLong(), 2);
}

class Preguntas : public forms::Form {
public:
    Preguntas() : forms::Form("Preguntas") {}
    forms::FlexGrid M{this, "M"};
};

TEST(Contactos, ListasDelPerfil) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO GE_CLPE (CODICLIE, CLIERELA, CODIPARE, TIPORELA, NOTAREFE) VALUES (4, 9, 1, 'R', NULL)\n"
               "INSERT INTO GE_CLAS (CODICLIE, CODIASOC) VALUES (4, 3)\n"
               "INSERT INTO GE_CLPY (CODICLIE, DESCPROY, FECHPROY) VALUES (4, 'CASA', '06/01/2027')\n"
               "INSERT INTO GE_CLPR (CODICLIE, CODIPREG, DESCRESP) VALUES (4, 2, 'SI')");
    TConCliGene g;
    ASSERT_TRUE(g.General_ClientesRelacionadosCarga(7, 4, "GE"));
    EXPECT_EQ(e.srv.Value("SELECT NOTAREFE FROM TEMP_GE_PERS WHERE NUMEMAQU = 7").ToString(), "");
    EXPECT_EQ(e.srv.Value("SELECT CODICLIE FROM TEMP_GE_PERS WHERE NUMEMAQU = 7").ToLong(), 9);
    ASSERT_TRUE(g.General_ClientesOtrosCarga(7, 4, "GE"));
    const auto filas = e.srv.Rows("SELECT TIPOOTRO, CODIORIG, DESCPROY, FECHPROY FROM TEMP_GE_OTRO WHERE NUMEMAQU = 7 ORDER BY TIPOOTRO");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0].ToString(), "ASOC");
    EXPECT_EQ(filas[0][1].ToLong(), 3);
    EXPECT_TRUE(filas[0][3].IsNull());
    EXPECT_EQ(filas[1][0].ToString(), "PROY");
    EXPECT_TRUE(filas[1][1].IsNull());
    EXPECT_EQ(filas[1][2].ToString(), "CASA");
    std::string filtro;
    ASSERT_TRUE(g.General_RedesSocialesPreparaFiltro("GE_CLRS", "CODICLIE=4", filtro));
    EXPECT_EQ(filtro, " CODICLRS=-1 ");
    ASSERT_TRUE(g.General_RedesSocialesCarga(7, "GE_CLIE", filtro, "GE"));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TEMP_GE_RESO").ToLong(), 0);

    Preguntas p;
    p.M.Rows(3);
    p.M.Cols(2);
    p.M.TextMatrix(1, 0, "1");
    p.M.TextMatrix(2, 0, "2");
    p.M.TextMatrix(1, 1, "sin cambio");
    ASSERT_TRUE(g.Cliente_Preguntas(4, p.M, 1, 0, false));
    EXPECT_EQ(p.M.TextMatrix(1, 1), "sin cambio");
    EXPECT_EQ(p.M.TextMatrix(2, 1), "SI");
}

}  // namespace
