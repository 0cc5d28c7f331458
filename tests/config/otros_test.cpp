// Stored default values, the small look-ups, journal-entry type numbers, the
// company master's other methods and branch synchronisation of saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ado/ado.h"
#include "config/sincronizacion.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "vb/convert.h"

namespace {

using prueba::Entorno;

TEST(ValoresDefecto, GuardaYBusca) {
    Entorno e;
    TConCon con;
    std::string valor = "por defecto";
    EXPECT_FALSE(con.ValDef_Busca(1, "PDARUTDESC", valor));
    EXPECT_EQ(valor, "por defecto");  // the caller's default stays

    ASSERT_TRUE(con.ValDef_Regis(1, "PDARUTDESC", "/datos/pda"));
    ASSERT_TRUE(con.ValDef_Regis(2, "PDARUTDESC", "/otra"));
    ASSERT_TRUE(con.ValDef_Regis(1, "O'Brien", "con comilla"));
    ASSERT_TRUE(con.ValDef_Regis(1, "PDARUTDESC", "/datos/nueva"));  // overwrites
    EXPECT_TRUE(con.ValDef_Busca(1, "PDARUTDESC", valor));
    EXPECT_EQ(valor, "/datos/nueva");
    EXPECT_TRUE(con.ValDef_Busca(2, "PDARUTDESC", valor));
    EXPECT_EQ(valor, "/otra");
    EXPECT_TRUE(con.ValDef_Busca(1, "O'Brien", valor));
    EXPECT_EQ(valor, "con comilla");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_DEFE")), 3);

    // A stored Null is reported through the handler.
    e.srv.Exec("INSERT INTO AD_DEFE (CODIEMPR, INDICE, VALOR) VALUES (1, 'PDAMIN', NULL)");
    e.usuario->answer(forms::vbYes);
    valor = "5";
    EXPECT_FALSE(con.ValDef_Busca(1, "PDAMIN", valor));
    EXPECT_EQ(valor, "5");
}

TEST(ValoresDefecto, RelacionDelClienteYPermisos) {
    Entorno e;
    e.Asegura_Tabla("GE_CLIE", "CODICLIE INT PRIMARY KEY, COMPCLIE VARCHAR(1), RNCCLIE VARCHAR(20), "
                               "CLIEGOBI SMALLINT, NOPAGIMP SMALLINT, CODIOFNE INT, CODICOBR INT");
    e.Asegura_Tabla("PR_OFNE", "CODIOFNE INT PRIMARY KEY, CODIEMPR INT NOT NULL, IDENOFNE VARCHAR(10), MODUAHOR SMALLINT, "
                               "MODUPRES SMALLINT, MODUINVE SMALLINT, MODUAPOR SMALLINT");
    e.Asegura_Tabla("GE_COUS", "CODIUSUA INT PRIMARY KEY, NOPEMEIN SMALLINT, PRACDICA SMALLINT");
    e.Asegura_Tabla("PR_COBR", "CODICOBR INT PRIMARY KEY, CODIEMPR INT NOT NULL, IDENCOBR VARCHAR(10)");
    e.Inserta("PR_OFNE", "INSERT INTO PR_OFNE (CODIOFNE, CODIEMPR, IDENOFNE, MODUAHOR, MODUPRES) VALUES "
                         "(5, 1, 'OF5', 1, 1), (6, 1, 'OF6', 1, 0)");
    e.Inserta("PR_COBR", "INSERT INTO PR_COBR (CODICOBR, CODIEMPR, IDENCOBR) VALUES (8, 1, 'CB8')");
    e.Inserta("GE_CLIE", "INSERT INTO GE_CLIE (CODICLIE, CODIOFNE, CODICOBR) VALUES (1, 5, 8), (2, 6, NULL), (3, NULL, 8)");
    e.Inserta("GE_COUS", "INSERT INTO GE_COUS (CODIUSUA, NOPEMEIN, PRACDICA) VALUES (1, 1, 1), (2, 0, 0)");
    struct Caso {
        int32_t cliente;
        const char* modulo;
        const char* tipo;
        bool esperado;
        int32_t codigo;
        const char* identificador;
    };
    const Caso casos[] = {
        {1, "MODUPRES", "OFNE", true, 5, "OF5"},
        {2, "MODUPRES", "OFNE", false, 0, ""},  // the officer does not work in loans
        {2, "MODUAHOR", "OFNE", true, 6, "OF6"},
        {3, "MODUPRES", "OFNE", false, 0, ""},  // no officer
        {3, "MODUPRES", "COBR", true, 8, "CB8"},
        {2, "MODUPRES", "COBR", false, 0, ""},
        {99, "MODUPRES", "OFNE", false, 0, ""},  // unknown customer
        {1, "MODUPRES", "OTRO", false, 0, ""},
    };
    TConCon con;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cliente) + c.modulo + c.tipo);
        int32_t codigo = -1;
        std::string identificador = "x";
        EXPECT_EQ(con.Busca_RelacionCliente(c.modulo, c.cliente, codigo, identificador, c.tipo), c.esperado);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(identificador, c.identificador);
    }
    struct Permiso {
        int32_t usuario;
        bool interes, distribucion;
    };
    for (const Permiso& p : {Permiso{1, false, true}, Permiso{2, true, false}, Permiso{3, true, false}}) {
        EXPECT_EQ(con.Valida_Acceso_Metodo_Interes(p.usuario), p.interes) << p.usuario;
        EXPECT_EQ(con.Valida_Acceso_Metodo_Dist_Capi(p.usuario), p.distribucion) << p.usuario;
    }
}

TEST(Contabilidad, NumerosDeTiposDeTransaccion) {
    Entorno e;
    e.srv.Exec("INSERT INTO CO_TIPI (CODIEMPR, IDENTIPI, DESCTIPI, SECUTIPI) VALUES "
               "(1, 'DG', 'Diario general', 41), (1, 'NC', 'Notas', -5), (1, 'CH', 'Cheques', NULL), "
               "(2, 'DG', 'Otra empresa', 7)");
    TConCon con;
    struct Caso {
        const char* tipo;
        bool actualiza;
        int32_t numero;
        int32_t guardado;  // SECUTIPI afterwards; -99 when the type has no row
    };
    const Caso casos[] = {
        {"DG", false, 42, 41}, {"DG", true, 42, 42}, {"DG", true, 43, 43},
        {"NC", true, 1, 1},    {"CH", true, 1, 1},   {"ZZ", true, 1, -99},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(con.Config_ContaTipi_Secu(1, c.tipo, c.actualiza), c.numero);
        if (c.guardado != -99) {
            EXPECT_EQ(vb::CLng(e.srv.Value(std::string("SELECT SECUTIPI FROM CO_TIPI WHERE CODIEMPR = 1 AND IDENTIPI = '") +
                                           c.tipo + "'")),
                      c.guardado);
        }
    }
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT SECUTIPI FROM CO_TIPI WHERE CODIEMPR = 2")), 7);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CO_TIPI")), 4);

    // The same numbers drawn on the server.
    int32_t secuencia = 0;
    EXPECT_TRUE(con.Config_SPContaTipi_Secu(1, "DG", "CO_TRAN", secuencia, true, 0));
    EXPECT_EQ(secuencia, 44);
    EXPECT_TRUE(con.Config_SPContaTipi_Secu(1, "DG", "CO_TRAN", secuencia, false, 0));
    EXPECT_EQ(secuencia, 45);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT SECUTIPI FROM CO_TIPI WHERE CODIEMPR = 1 AND IDENTIPI = 'DG'")), 44);
    e.usuario->answer(forms::vbYes);
    secuencia = 0;
    EXPECT_FALSE(con.Config_SPContaTipi_Secu(1, "ZZ", "CO_TRAN", secuencia, true, 0));
    EXPECT_EQ(secuencia, 0);
}

TEST(Empresa, OtrosMetodos) {
    Entorno e;
    TConCon con;
    con.EMPR_IDE = "O'NEAL";
    con.EMPR_NOM = "Primera";
    ASSERT_TRUE(con.Empresa_Registra(0));
    EXPECT_EQ(con.EMPR_COD, 1);
    con.EMPR_IDE = "SEG";
    ASSERT_TRUE(con.Empresa_Registra(0));
    EXPECT_EQ(con.EMPR_COD, 2);
    // The parameterised form opens the same row.
    Sesion::Usa_Parametros = true;
    con.EMPR_NOM = "Segunda";
    ASSERT_TRUE(con.Empresa_Registra(2));
    Sesion::Usa_Parametros = false;
    EXPECT_EQ(con.EMPR_COD, 2);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT NOMBEMPR FROM AD_EMPR WHERE CODIEMPR = 2")), "Segunda");

    EXPECT_TRUE(con.Empresa_IDENT_Existe("O'NEAL"));
    EXPECT_FALSE(con.Empresa_IDENT_Existe("' OR '1'='1"));
    Sesion::Usa_Parametros = true;
    EXPECT_TRUE(con.Empresa_IDENT_Existe("O'NEAL"));
    EXPECT_FALSE(con.Empresa_IDENT_Existe("NADIE"));
    Sesion::Usa_Parametros = false;

    // A company row without identifier is reported, not loaded silently.
    e.srv.Exec("UPDATE AD_EMPR SET IDENEMPR = NULL WHERE CODIEMPR = 2");
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(con.Empresa_Busca(vb::Variant(int32_t(2))));

    EXPECT_TRUE(con.Empresa_Borra(2));
    EXPECT_FALSE(con.Empresa_Borra(2));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_EMPR")), 1);

    // The logo is stored from a picture file; a missing file changes nothing.
    auto ruta = std::filesystem::path(e.srv.Root()) / "logo.bmp";
    {
        std::ofstream f(ruta, std::ios::binary);
        f << std::string("BM\0\x01\x02", 5);
    }
    EXPECT_FALSE(con.Empresa_FotoRegis(1, (std::filesystem::path(e.srv.Root()) / "no-existe.bmp").string()));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_LOGO")), 0);
    ASSERT_TRUE(con.Empresa_FotoRegis(1, ruta.string()));
    ASSERT_TRUE(con.Empresa_FotoRegis(1, ruta.string()));
    auto filas = e.srv.Rows("SELECT LOGOEMPR FROM AD_LOGO WHERE CODIEMPR = 1");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].StringRef(), std::string("BM\0\x01\x02", 5));
}

TEST(Empresa, IntegraCatalogo) {
    Entorno e;
    e.Asegura_Tabla("A_CONSCONF", "CATACONS SMALLINT");
    e.Asegura_Tabla("A_CONSCUEN", "IDENCUEN VARCHAR(30) PRIMARY KEY, NOMBCUEN VARCHAR(100), TITUCUEN SMALLINT, "
                                  "CANTSUBC INT, NIVECUEN SMALLINT, NOFICUEN INT");
    e.Asegura_Tabla("CO_CUEN", "CODIEMPR INT NOT NULL, IDENCUEN VARCHAR(30) NOT NULL, NOMBCUEN VARCHAR(100), "
                               "TITUCUEN SMALLINT, CANTSUBC INT, NIVECUEN SMALLINT, NOFICUEN INT, "
                               "PROYCUEN SMALLINT, PRIMARY KEY (CODIEMPR, IDENCUEN)");
    TConCon con;
    // Switch off (or no settings row): nothing is written.
    EXPECT_TRUE(con.Empresa_IntegraCatalogo(3));
    e.srv.Exec("INSERT INTO A_CONSCONF (CATACONS) VALUES (1)");  // its code, when it has one, comes from the table
    EXPECT_TRUE(con.Empresa_IntegraCatalogo(3));  // an empty structure
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CO_CUEN")), 0);
    e.srv.Exec("INSERT INTO A_CONSCUEN VALUES ('1', 'Activos', 1, 2, 1, 0), ('11', 'Caja', 0, 0, 2, 1101)");
    EXPECT_TRUE(con.Empresa_IntegraCatalogo(3));
    auto filas = e.srv.Rows("SELECT IDENCUEN, NOMBCUEN, NIVECUEN, PROYCUEN FROM CO_CUEN WHERE CODIEMPR = 3 ORDER BY IDENCUEN");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CStr(filas[1][1]), "Caja");
    EXPECT_EQ(vb::CLng(filas[1][2]), 2);
    EXPECT_EQ(vb::CLng(filas[1][3]), 0);
    // The copy adds every structure row whether or not the company has it already.
    EXPECT_TRUE(con.Empresa_IntegraCatalogo(3));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CO_CUEN WHERE CODIEMPR = 3")), 4);
}

struct Anotacion {
    int32_t empresa;
    std::string tipo, entidad;
    int32_t clave;
};
std::vector<Anotacion> g_anotadas;
bool Anota(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave, bool) {
    g_anotadas.push_back({empresa, std::string(tipo), std::string(entidad), vb::CLng(clave)});
    return true;
}

TEST(Sincronizacion, GuardadoDePrestamos) {
    Entorno e;
    TConCon con;
    con.PRE_IDER = "R";
    g_anotadas.clear();

    // Off: nothing is recorded.
    ASSERT_TRUE(con.Config_Pre_Registra(1, 2));
    EXPECT_TRUE(g_anotadas.empty());

    // On, with nobody to record it: the save refuses before writing.
    Sesion::Usa_Sincronizacion = true;
    config::Establece_Sincronizacion(nullptr);
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(con.Config_Pre_Registra(1, 5));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_CONF WHERE CODISUCU = 5")), 0);

    config::Establece_Sincronizacion(&Anota);
    ASSERT_TRUE(con.Config_Pre_Registra(1, 5));
    ASSERT_TRUE(con.Config_Pre_Registra(1, 5));
    config::Establece_Sincronizacion(nullptr);
    ASSERT_EQ(g_anotadas.size(), 2u);
    EXPECT_EQ(g_anotadas[0].tipo, "NUE");
    EXPECT_EQ(g_anotadas[1].tipo, "MOD");
    EXPECT_EQ(g_anotadas[1].entidad, "PR_CONF");
    EXPECT_EQ(g_anotadas[1].empresa, 1);
    EXPECT_EQ(g_anotadas[1].clave, 5);
}

}  // namespace
