// The sixteen customer profile catalogs, driven through one table: each is
// saved, found by code and by identifier, checked for duplicates, listed in
// its fixed layout, changed and deleted; then the differences that matter.
#include <gtest/gtest.h>

#include <functional>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

using prueba::Pad;

struct Perfiles : prueba::Fixture {};

// One catalog seen through its own methods. Company-scoped ones work on
// company 1; those without identifier take the description as their key.
struct Catalogo {
    const char* familia;
    const char* tabla;
    bool empresa = false;
    bool con_iden = true;
    std::function<bool(TConGen&, int32_t&, const std::string&, const std::string&)> registra;
    std::function<bool(TConGen&, int32_t, std::string&, std::string&)> busca_codigo;
    std::function<bool(TConGen&, const std::string&, int32_t&, std::string&)> busca_ide;
    // Whether a row other than `codigo` holds the key.
    std::function<bool(TConGen&, const std::string&, int32_t)> duplicado;
    std::function<void(TConGen&, forms::ListControl&)> carga;
    std::function<bool(TConGen&, int32_t)> borra;
    std::function<std::string(const std::string&, const std::string&, int32_t)> item;
};

std::string N(int32_t n) { return std::to_string(n); }
std::string Item40(const std::string& rotulo, int32_t cod) { return Pad(rotulo, 40) + Pad(N(cod), 10); }

// The six company-scoped families share their signatures.
#define EMPRESA(F, T)                                                                                              \
    Catalogo {                                                                                                     \
        #F, T, true, true,                                                                                         \
            [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {                               \
                return g.F##_Registra(1, c, i, d);                                                                 \
            },                                                                                                     \
            [](TConGen& g, int32_t c, std::string& i, std::string& d) { return g.F##_Busca(1, c, i, d); },         \
            [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {                                     \
                std::string ide = i;                                                                               \
                return g.F##_BuscaIde(1, c, ide, d);                                                               \
            },                                                                                                     \
            [](TConGen& g, const std::string& i, int32_t c) {                                                      \
                return g.F##_Existe(1, i, std::string(T).replace(0, 3, "CODI") + " <> " + N(c));                   \
            },                                                                                                     \
            [](TConGen& g, forms::ListControl& l) { g.F##_Carga(1, l, "", false); },                               \
            [](TConGen& g, int32_t c) { return g.F##_Borra(1, c); },                                               \
            [](const std::string& i, const std::string& d, int32_t c) { return Item40(Pad(i, 10) + " " + d, c); }  \
    }

#define DESCRIPCION(F, T)                                                                                          \
    Catalogo {                                                                                                     \
        #F, T, false, false,                                                                                       \
            [](TConGen& g, int32_t& c, const std::string&, const std::string& d) { return g.F##_Registra(c, d); }, \
            [](TConGen& g, int32_t c, std::string& i, std::string& d) {                                            \
                i.clear();                                                                                         \
                return g.F##_Busca(c, d);                                                                          \
            },                                                                                                     \
            nullptr,                                                                                               \
            [](TConGen& g, const std::string& d, int32_t c) {                                                      \
                return g.F##_Existe(d, std::string(T).replace(0, 3, "CODI") + " <> " + N(c));                      \
            },                                                                                                     \
            [](TConGen& g, forms::ListControl& l) { EXPECT_TRUE(g.F##_Carga(l, "")); },                            \
            [](TConGen& g, int32_t c) { return g.F##_Borra(c); },                                                  \
            [](const std::string&, const std::string& d, int32_t c) { return Item40(d, c); }                      \
    }

const std::vector<Catalogo>& Catalogos() {
    static const std::vector<Catalogo> t = {
        {"Ocupacion", "GE_OCUP", false, true,
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             return g.Ocupacion_Registra(c, i, d, 1, "7411");
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) {
             int16_t no = 0;
             std::string clas;
             bool r = g.Ocupacion_BuscaCod(c, i, d, no, clas);
             if (r) {
                 EXPECT_EQ(std::to_string(no) + clas, "17411");
             }
             return r;
         },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {
             std::string ide = i, clas;
             int16_t no = 0;
             return g.Ocupacion_BuscaIde(ide, c, d, no, clas);
         },
         [](TConGen& g, const std::string& i, int32_t c) { return g.Ocupacion_Existe(i, " AND CODIOCUP <> " + N(c)); },
         [](TConGen& g, forms::ListControl& l) { g.Ocupacion_Carga(l, "", false); },
         [](TConGen& g, int32_t c) { return g.Ocupacion_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) { return Item40(Pad(i, 6) + " " + d, c); }},
        {"Profesion", "GE_PROF", false, true,
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             return g.Profesion_Registra(c, i, d, "J");
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) {
             std::string tipo;
             bool r = g.Profesion_BuscaCod(c, i, d, tipo);
             if (r) {
                 EXPECT_EQ(tipo, "J");
             }
             return r;
         },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {
             std::string ide = i, tipo;
             return g.Profesion_BuscaIde(ide, c, d, tipo);
         },
         [](TConGen& g, const std::string& i, int32_t c) { return g.Profesion_Existe(i, " AND CODIPROF <> " + N(c)); },
         [](TConGen& g, forms::ListControl& l) { g.Profesion_Carga(l, "", false); },
         [](TConGen& g, int32_t c) { return g.Profesion_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) { return Item40(i + " " + d, c); }},
        EMPRESA(LugarResidencia, "GE_LURE"),
        EMPRESA(SituacionResidencia, "GE_SIRE"),
        EMPRESA(SituacionFamiliar, "GE_SIFA"),
        EMPRESA(EmpresaRemesadora, "GE_EMRE"),
        EMPRESA(Encuestador, "GE_ENCU"),
        EMPRESA(AsesorFinanciero, "GE_ASSE"),
        {"TipoCliente", "GE_TCLI", false, true,
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             return g.TipoCliente_Registra(c, i, d);
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) { return g.TipoCliente_Busca(c, i, d); },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) { return g.TipoCliente_BuscaIde(i, c, d); },
         [](TConGen& g, const std::string& i, int32_t c) { return g.TipoCliente_Existe(i, "CODITCLI <> " + N(c)); },
         [](TConGen& g, forms::ListControl& l) { g.TipoCliente_Carga(l, "", false); },
         [](TConGen& g, int32_t c) { return g.TipoCliente_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) { return Item40(Pad(i, 10) + " " + d, c); }},
        DESCRIPCION(TipoDireccion, "GE_TDIR"),
        DESCRIPCION(TipoEmail, "GE_TMAI"),
        DESCRIPCION(FormaPropiedad, "GE_FPRO"),
        {"TipoPropiedad", "GE_TPRP", false, true,
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             return g.TipoPropiedad_Registra(c, i, d, 3);
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) {
             int32_t forma = 0;
             bool r = g.TipoPropiedad_Buscacod(c, i, d, forma);
             if (r) {
                 EXPECT_EQ(forma, 3);
             }
             return r;
         },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {
             std::string ide = i;
             int32_t forma = 0;
             return g.TipoPropiedad_Busca(c, ide, d, forma);
         },
         [](TConGen& g, const std::string& i, int32_t c) {
             return g.TipoPropiedad_Existe(i, " AND CODITPRP <> " + N(c));
         },
         [](TConGen& g, forms::ListControl& l) { g.TipoPropiedad_Carga(l, "", false); },
         [](TConGen& g, int32_t c) { return g.TipoPropiedad_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) { return Item40(Pad(i, 10) + " " + d, c); }},
        {"CargoPolitico", "GE_CAPO", false, true,
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             return g.CargoPolitico_Registra(c, i, d);
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) { return g.CargoPolitico_Buscacod(c, i, d); },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {
             std::string ide = i;
             return g.CargoPolitico_Busca(c, ide, d);
         },
         [](TConGen& g, const std::string& i, int32_t c) {
             return g.CargoPolitico_Existe(i, " AND CODICAPO <> " + N(c));
         },
         [](TConGen& g, forms::ListControl& l) { g.CargoPolitico_Carga(l, "", false); },
         [](TConGen& g, int32_t c) { return g.CargoPolitico_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) { return Item40(Pad(i, 10) + " " + d, c); }},
        {"PuestoTrabajo", "GE_PUTR", false, true,
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             return g.PuestoTrabajo_Registra(c, i, d, "A");
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) {
             std::string estado;
             bool r = g.PuestoTrabajo_BuscaCod(c, i, d, estado);
             if (r) {
                 EXPECT_EQ(estado, "A");
             }
             return r;
         },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {
             std::string ide = i, estado;
             return g.PuestoTrabajo_Busca(c, ide, d, estado);
         },
         [](TConGen& g, const std::string& i, int32_t c) { return g.PuestoTrabajo_Existe(i, "CODIPUTR <> " + N(c)); },
         [](TConGen& g, forms::ListControl& l) { g.PuestoTrabajo_Carga(l, "", false); },
         [](TConGen& g, int32_t c) { return g.PuestoTrabajo_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) {
             return Pad(Pad(i, 3) + " " + d, 100) + Pad(N(c), 10);
         }},
        {"Vinculacioncliente", "GE_TVIN", false, true,
         // The save gives no code back: the new row is found by its identifier.
         [](TConGen& g, int32_t& c, const std::string& i, const std::string& d) {
             if (!g.Vinculacioncliente_Registra(c, i, d, 1)) return false;
             std::string ide = i, desc;
             int16_t no = 0;
             return c != 0 || g.Vinculacioncliente_Busca(c, ide, desc, no);
         },
         [](TConGen& g, int32_t c, std::string& i, std::string& d) {
             int16_t no = 0;
             bool r = g.Vinculacioncliente_Buscacod(c, i, d, no);
             if (r) {
                 EXPECT_EQ(no, 1);
             }
             return r;
         },
         [](TConGen& g, const std::string& i, int32_t& c, std::string& d) {
             std::string ide = i;
             int16_t no = 0;
             return g.Vinculacioncliente_Busca(c, ide, d, no);
         },
         // No filter: callers check new rows only.
         [](TConGen& g, const std::string& i, int32_t) { return g.Vinculacioncliente_Existe(i); },
         [](TConGen& g, forms::ListControl& l) { g.Vinculacioncliente_Carga(l, "", 0, false); },
         [](TConGen& g, int32_t c) { return g.Vinculacioncliente_Borra(c); },
         [](const std::string& i, const std::string& d, int32_t c) {
             return Pad(Pad(i, 10) + d, 50) + Pad(N(c), 10) + Pad("1", 10);
         }},
    };
    return t;
}

TEST_F(Perfiles, CadaCatalogoGuardaBuscaListaYBorra) {
    ASSERT_EQ(Catalogos().size(), 16u);
    for (const Catalogo& c : Catalogos()) {
        SCOPED_TRACE(c.familia);
        // Two rows, the second with a quote in its key; a row of another
        // company holds the first key too.
        int32_t uno = 0, dos = 0;
        ASSERT_TRUE(c.registra(gen, uno, "A1", "UNO"));
        ASSERT_TRUE(c.registra(gen, dos, "B'2", "DOS'S"));
        ASSERT_GT(uno, 0);
        ASSERT_GT(dos, uno);
        const std::string clave1 = c.con_iden ? "A1" : "UNO";
        const std::string clave2 = c.con_iden ? "B'2" : "DOS'S";
        if (c.empresa) {
            const std::string raiz = std::string(c.tabla).substr(3);
            e.srv.Exec("INSERT INTO " + std::string(c.tabla) + " (CODIEMPR, IDEN" + raiz + ", " +
                       (std::string(c.familia) == "Encuestador"        ? "NOMBENCU"
                        : std::string(c.familia) == "AsesorFinanciero" ? "NOMBASSE"
                                                                       : "DESC" + raiz) +
                       ") VALUES (2, 'A1', 'AJENO')");
        }

        std::string iden = "x", desc = "x";
        ASSERT_TRUE(c.busca_codigo(gen, dos, iden, desc));
        EXPECT_EQ(iden, c.con_iden ? "B'2" : "");
        EXPECT_EQ(desc, "DOS'S");
        EXPECT_FALSE(c.busca_codigo(gen, 9999, iden, desc));
        EXPECT_EQ(desc, "");
        if (c.busca_ide) {
            int32_t hallado = -1;
            ASSERT_TRUE(c.busca_ide(gen, "B'2", hallado, desc));
            EXPECT_EQ(hallado, dos);
            EXPECT_EQ(desc, "DOS'S");
            ASSERT_TRUE(c.busca_ide(gen, "A1", hallado, desc));
            EXPECT_EQ(hallado, uno) << "the row of another company is not seen";
            EXPECT_FALSE(c.busca_ide(gen, "ZZ", hallado, desc));
            EXPECT_EQ(hallado, 0);
        }

        // A row is never its own duplicate; another row with its key is.
        if (std::string(c.familia) != "Vinculacioncliente") {
            EXPECT_FALSE(c.duplicado(gen, clave1, uno));
            EXPECT_TRUE(c.duplicado(gen, clave1, dos));
            EXPECT_TRUE(c.duplicado(gen, clave2, uno));
        } else {
            EXPECT_TRUE(c.duplicado(gen, clave1, 0));
        }
        EXPECT_FALSE(c.duplicado(gen, "NADA", 0));

        c.carga(gen, combo);
        EXPECT_EQ(Items(), (std::vector<std::string>{c.item("A1", "UNO", uno), c.item("B'2", "DOS'S", dos)}));

        // A save of an existing code changes the row in place.
        int32_t mismo = uno;
        ASSERT_TRUE(c.registra(gen, mismo, "A1", "UNO BIS"));
        EXPECT_EQ(mismo, uno);
        ASSERT_TRUE(c.busca_codigo(gen, uno, iden, desc));
        EXPECT_EQ(desc, "UNO BIS");

        ASSERT_TRUE(c.borra(gen, uno));
        EXPECT_FALSE(c.busca_codigo(gen, uno, iden, desc));
        EXPECT_FALSE(c.borra(gen, uno)) << "a code with no row deletes nothing";
        EXPECT_TRUE(c.busca_codigo(gen, dos, iden, desc));
    }
}

TEST_F(Perfiles, ListasConSusVariantes) {
    const std::string larga(45, 'L');
    e.Inserta("GE_OCUP", "CODIOCUP, IDENOCUP, DESCOCUP", "(4, 'M', 'MEDICO'), (5, 'N', '" + larga + "')");
    gen.Ocupacion_Carga(combo, "", true);
    EXPECT_EQ(Items(), (std::vector<std::string>{Item40("MEDICO", 4), Pad(larga, 40) + Pad("5", 10)}));
    gen.Ocupacion_Carga(combo, "WHERE CODIOCUP = 4", false);
    EXPECT_EQ(Items(), std::vector<std::string>{Item40("M      MEDICO", 4)});

    e.Inserta("GE_PROF", "CODIPROF, IDENPROF, DESCPROF", "(1, 'Z', 'ABOGADO'), (2, 'A', 'ZOOLOGO')");
    gen.Profesion_Carga(combo, "", true);  // by description
    EXPECT_EQ(Items(), (std::vector<std::string>{Item40("ABOGADO", 1), Item40("ZOOLOGO", 2)}));

    e.Inserta("GE_LURE", "CODIEMPR, CODILURE, IDENLURE, DESCLURE", "(1, 1, ' C ', ' CIUDAD ')");
    gen.LugarResidencia_Carga(1, combo, "", true);
    EXPECT_EQ(Items(), std::vector<std::string>{Item40("C CIUDAD", 1)});

    e.Inserta("GE_PUTR", "CODIPUTR, IDENPUTR, DESCPUTR, ESTAPUTR", "(1, 'G', 'GERENTE', 'A'), (2, 'C', 'CAJERO', 'I')");
    gen.PuestoTrabajo_Carga(combo, "WHERE ESTAPUTR='A' ", true);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("G GERENTE", 100) + Pad("1", 10)});

    e.Inserta("GE_TVIN", "CODITVIN, IDENTVIN, DESCTVIN, NOVITVIN", "(7, 'NV', 'NO VINCULADO', NULL)");
    gen.Vinculacioncliente_Carga(combo, "", 20, true);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("NV NO VINCULADO", 20) + Pad("7", 10) + Pad("", 10)});

    // An empty description-only table clears the list and answers true; a
    // broken condition stops with false.
    combo.AddItem("resto");
    EXPECT_TRUE(gen.TipoEmail_Carga(combo, ""));
    EXPECT_EQ(combo.ListCount(), 0);
    e.usuario->answer(6);
    EXPECT_FALSE(gen.TipoEmail_Carga(combo, "NO_HAY = 1"));
}

TEST_F(Perfiles, BusquedasQueConservanOLimpian) {
    e.Inserta("GE_OCUP", "CODIOCUP, IDENOCUP, DESCOCUP, NOPEPRES, CLASOCUP", "(4, 'ING ', ' INGENIERO ', NULL, ' 2142 ')");
    std::string iden = "x", desc = "x", clas = "previa";
    int16_t no = 9;
    EXPECT_FALSE(gen.Ocupacion_BuscaCod(99, iden, desc, no, clas));
    EXPECT_EQ(iden + desc + clas, "previa");
    EXPECT_EQ(no, 0);
    ASSERT_TRUE(gen.Ocupacion_BuscaCod(4, iden, desc, no, clas));
    EXPECT_EQ(iden + "|" + desc + "|" + clas, "ING|INGENIERO|2142");
    iden = "   ";
    int32_t codigo = 5;
    EXPECT_FALSE(gen.Ocupacion_BuscaIde(iden, codigo, desc, no, clas));
    EXPECT_EQ(codigo, 0);

    // Company-scoped lookups by code read as stored.
    e.Inserta("GE_SIFA", "CODIEMPR, CODISIFA, IDENSIFA, DESCSIFA", "(1, 3, ' S ', ' SOLO ')");
    ASSERT_TRUE(gen.SituacionFamiliar_Busca(1, 3, iden, desc));
    EXPECT_EQ(iden + desc, " S  SOLO ");
    EXPECT_FALSE(gen.SituacionFamiliar_Busca(2, 3, iden, desc));

    e.Inserta("GE_TPRP", "CODITPRP, IDENTPRP, DESCTPRP, CODIFPRO", "(1, 'CASA', 'CASA', 4)");
    int32_t forma = 8;
    EXPECT_FALSE(gen.TipoPropiedad_Buscacod(0, iden, desc, forma));
    EXPECT_FALSE(gen.TipoPropiedad_Buscacod(77, iden, desc, forma));
    EXPECT_EQ(iden + desc, "");
    EXPECT_EQ(forma, 8) << "the form of property is kept when nothing is found";

    e.Inserta("GE_PUTR", "CODIPUTR, IDENPUTR, DESCPUTR, ESTAPUTR", "(1, 'G', 'GERENTE', 'I')");
    std::string estado = "previo";
    EXPECT_FALSE(gen.PuestoTrabajo_BuscaCod(2, iden, desc, estado));
    EXPECT_EQ(estado, "previo");
    ASSERT_TRUE(gen.PuestoTrabajo_BuscaCod(1, iden, desc, estado));
    EXPECT_EQ(estado, "I");

    EXPECT_FALSE(gen.TipoDireccion_Busca(-1, desc));
}

TEST_F(Perfiles, VinculacionConservaSuIdentificador) {
    int32_t codigo = 0;
    ASSERT_TRUE(gen.Vinculacioncliente_Registra(codigo, "NV", "NO VINCULADO", 1));
    EXPECT_EQ(codigo, 0);
    codigo = vb::CLng(e.srv.Value("SELECT CODITVIN FROM GE_TVIN"));
    ASSERT_TRUE(gen.Vinculacioncliente_Registra(codigo, "OTRO", "SIN VINCULO", 0));
    EXPECT_EQ(e.srv.Rows("SELECT IDENTVIN, DESCTVIN, NOVITVIN FROM GE_TVIN").at(0),
              (std::vector<vb::Variant>{vb::Variant("NV"), vb::Variant("SIN VINCULO"), vb::Variant(0)}));
}

TEST_F(Perfiles, ProximoTipoDeCliente) {
    EXPECT_EQ(gen.TipoCliente_ProximoIde(), "001");
    e.srv.Exec("INSERT INTO GE_TCLI (IDENTCLI, DESCTCLI) VALUES ('ABC', 'X'), ('7', 'Y')");
    EXPECT_EQ(gen.TipoCliente_ProximoIde(), "008");
    e.srv.Exec("INSERT INTO GE_TCLI (IDENTCLI, DESCTCLI) VALUES ('10', 'Z')");
    EXPECT_EQ(gen.TipoCliente_ProximoIde(), "008") << "7 is the greater as text";
    e.srv.Exec("INSERT INTO GE_TCLI (IDENTCLI, DESCTCLI) VALUES ('999', 'W')");
    EXPECT_EQ(gen.TipoCliente_ProximoIde(), "1000");
}

TEST_F(Perfiles, ConsultasDeLasRejillas) {
    e.Inserta("GE_PROF", "CODIPROF, IDENPROF, DESCPROF, TIPOCLIE", "(1, 'B', 'BANCO', 'J'), (2, 'A', 'ARTISTA', NULL)");
    ASSERT_TRUE(gen.Profesion_Consulta(datos, "", ""));
    ado::Recordset rs = datos.Recordset();
    EXPECT_TRUE(rs.ActiveConnection().IsNothing());
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(vb::CStr(rs("DESCTICL").Value()), "Físico");
    rs.MoveNext();
    EXPECT_EQ(vb::CStr(rs("DESCTICL").Value()), "Jurídico");

    e.Inserta("GE_FPRO", "CODIFPRO, DESCFPRO", "(4, 'INMUEBLE')");
    e.Inserta("GE_TPRP", "CODITPRP, IDENTPRP, DESCTPRP, CODIFPRO", "(1, 'CASA', 'CASA', 4)");
    ASSERT_TRUE(gen.TipoPropiedad_Consulta(datos, "WHERE CODIFPRO = 4", ""));
    EXPECT_EQ(vb::CStr(datos.Recordset()("DESCFPRO").Value()), "INMUEBLE");

    e.Inserta("GE_EMRE", "CODIEMPR, CODIEMRE, IDENEMRE, DESCEMRE", "(1, 1, 'W', 'WESTERN'), (2, 2, 'W', 'OTRA')");
    ASSERT_TRUE(gen.EmpresaRemesadora_Consulta(1, datos, "AND DESCEMRE LIKE 'W%'", "DESCEMRE"));
    EXPECT_EQ(datos.Recordset().RecordCount(), 1);
    ASSERT_TRUE(gen.TipoDireccion_Consulta(datos, "  ", " "));
}

}  // namespace
