// Settings kept one row at a time: the telephone directory, the shared chart
// structure, the bank settings, the cash-desk save rules and the clearing of
// the company configuration.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "config/sincronizacion.h"
#include "config/tconcon.h"
#include "conf_filas.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "vb/convert.h"
#include "vb/date.h"

namespace {

using prueba::Entorno;
using T = TConCon;

class Fbusca : public forms::Form {
public:
    Fbusca() : Form("Fbusca") {}
    forms::DataControl Datos{this, "Datos"};
};

TEST(Directorio, EntradaGuardadaCargadaYBorrada) {
    Entorno e;
    T r;
    r.DIR_NOM = "previo";
    EXPECT_FALSE(r.Directo_Busca(""));
    EXPECT_EQ(r.DIR_NOM, "previo");  // an empty code changes nothing
    EXPECT_FALSE(r.Directo_Existe(""));

    const std::string codigo = "O'NEIL";
    r.DIR_NOM = std::string(75, 'n');
    r.DIR_CON = "Ana", r.DIR_DIR = "Calle 1", r.DIR_TEL = "809", r.DIR_APA = "Ap 4", r.DIR_EMA = "a@b.do";
    r.DIR_CEL = "829", r.DIR_FAX = "", r.DIR_RNC = "1-01", r.DIR_NOT = "nota";
    r.DIR_PRO = vb::Variant(vb::Null);
    ASSERT_TRUE(r.Directo_Registra(codigo));
    r.DIR_PRO = vb::Variant(int32_t(12));
    ASSERT_TRUE(r.Directo_Registra(codigo));  // the same entry again
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM A_TELEDIRE")), 1);
    EXPECT_TRUE(r.Directo_Existe(codigo));

    T b;
    ASSERT_TRUE(b.Directo_Busca(codigo));
    EXPECT_EQ(b.DIR_NOM, std::string(60, 'n'));
    EXPECT_EQ(b.DIR_CON + b.DIR_DIR + b.DIR_TEL + b.DIR_APA + b.DIR_EMA + b.DIR_CEL + b.DIR_FAX + b.DIR_RNC + b.DIR_NOT,
              "AnaCalle 1809Ap 4a@b.do8291-01nota");
    EXPECT_EQ(vb::CLng(b.DIR_PRO), 12);
    e.srv.Exec("UPDATE A_TELEDIRE SET CODIPROV = NULL");
    ASSERT_TRUE(b.Directo_Busca(codigo));
    EXPECT_TRUE(b.DIR_PRO.IsNull());

    EXPECT_FALSE(b.Directo_Busca("NADIE"));
    EXPECT_EQ(b.DIR_NOM, "");
    EXPECT_TRUE(b.DIR_PRO.IsNull());

    auto f = forms::New<Fbusca>();
    forms::Load(*f);
    std::string orden;
    ASSERT_TRUE(b.Directo_Consulta(f->Datos, "WHERE NOMBDIRE LIKE 'n%'", orden));
    EXPECT_EQ(orden, "NOMBDIRE");
    EXPECT_EQ(f->Datos.Recordset().RecordCount(), 1);
    EXPECT_TRUE(f->Datos.Recordset().ActiveConnection().IsNothing());
    f.reset();

    EXPECT_TRUE(b.Directo_Borra(codigo));
    EXPECT_FALSE(b.Directo_Borra(codigo));
    EXPECT_FALSE(b.Directo_Existe(codigo));
}

struct Anotacion {
    std::string tipo;
    int32_t empresa;
    std::string entidad, clave;
};
std::vector<Anotacion> g_anotadas;
bool Anota(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave, bool) {
    g_anotadas.push_back({std::string(tipo), empresa, std::string(entidad), vb::CStr(clave)});
    return true;
}

TEST(Catalogo, EntradaConSincronizacion) {
    Entorno e;
    T r;
    r.CAT_NOM = "x", r.CAT_TIT = vb::Variant(true), r.CAT_SUB = 4;
    EXPECT_FALSE(r.Catalog_Busca(vb::Variant(vb::Null)));
    EXPECT_EQ(r.CAT_NOM, "");
    EXPECT_EQ(r.CAT_SUB, 0);
    EXPECT_TRUE(r.CAT_TIT.Type() == vb::VarType::Boolean && !vb::CBool(r.CAT_TIT));
    EXPECT_FALSE(r.Catalog_Existe(vb::Variant(vb::Null)));

    Sesion::Usa_Sincronizacion = true;
    config::Establece_Sincronizacion(&Anota);
    g_anotadas.clear();
    const std::string id = "1'01";
    r.CAT_NOM = "Caja", r.CAT_TIT = vb::Variant(true), r.CAT_SUB = 2, r.CAT_NIV = 3, r.CAT_NFI = 1;
    ASSERT_TRUE(r.Catalog_Registra(id, true));
    r.CAT_TIT = vb::Variant(vb::Null);
    ASSERT_TRUE(r.Catalog_Registra(id, true));
    ASSERT_TRUE(r.Catalog_Registra(id, false));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT TITUCUEN FROM A_CONSCUEN")), 0);
    r.CAT_TIT = vb::Variant(true);
    ASSERT_TRUE(r.Catalog_Registra("2", false));

    T b;
    ASSERT_TRUE(b.Catalog_Busca(vb::Variant(id)));
    EXPECT_EQ(b.CAT_NOM, "Caja");
    EXPECT_EQ(b.CAT_SUB, 2);
    EXPECT_EQ(b.CAT_NIV, 3);
    EXPECT_EQ(b.CAT_NFI, 1);
    EXPECT_FALSE(vb::CBool(b.CAT_TIT));
    ASSERT_TRUE(b.Catalog_Busca(vb::Variant("2")));
    EXPECT_TRUE(vb::CBool(b.CAT_TIT));
    e.srv.Exec("UPDATE A_CONSCUEN SET TITUCUEN = 2 WHERE IDENCUEN = '2'");
    ASSERT_TRUE(b.Catalog_Busca(vb::Variant("2")));
    EXPECT_FALSE(vb::CBool(b.CAT_TIT));  // only a stored 1 is a heading
    EXPECT_FALSE(b.Catalog_Busca(vb::Variant("9")));

    EXPECT_TRUE(b.Catalog_Existe(vb::Variant(id)));
    EXPECT_TRUE(b.Catalog_Borra(id));
    EXPECT_FALSE(b.Catalog_Borra(id));
    config::Establece_Sincronizacion(nullptr);
    Sesion::Usa_Sincronizacion = false;

    ASSERT_EQ(g_anotadas.size(), 3u);
    EXPECT_EQ(g_anotadas[0].tipo, "NUE");
    EXPECT_EQ(g_anotadas[1].tipo, "MOD");
    EXPECT_EQ(g_anotadas[2].tipo, "BOR");
    EXPECT_EQ(g_anotadas[2].empresa, 0);
    EXPECT_EQ(g_anotadas[2].entidad, "A_CONSCUEN");
    EXPECT_EQ(g_anotadas[2].clave, id);

    // A record that cannot be made once the entry is saved: the entry stays.
    Sesion::Usa_Sincronizacion = true;
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(r.Catalog_Registra("3", true));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM A_CONSCUEN WHERE IDENCUEN = '3'")), 0);
    Sesion::Usa_Sincronizacion = false;
}

// ---- Banks and cheques ----------------------------------------------------------------

TEST(Cheques, FilaGuardadaYCargada) {
    Entorno e;
    T r;
    r.CHE_NTRA = 41;
    ASSERT_TRUE(r.Config_Che_Busca(1));  // no row: cleared, five left as they were
    EXPECT_EQ(r.CHE_NSOL, 0);
    EXPECT_TRUE(r.CHE_FCIE.IsNull());
    EXPECT_EQ(r.CHE_NTRA, 41);

    r.CHE_NSOL = 100, r.CHE_NREC = 7, r.CHE_CCHE = 50, r.CHE_BPRE = vb::Variant(vb::Null), r.CHE_GESE = -1;
    r.CHE_FCIE = vb::Variant("31/12/2024"), r.CHE_RECH = 1, r.CHE_CORE = vb::Variant(vb::Null), r.CHE_PREF = "CK";
    r.CHE_IMSO = 1, r.CHE_HCIE = vb::Variant(""), r.CHE_IMSP = 1, r.CHE_NPRE = "nota", r.CHE_OBVERI = 1, r.CHE_ICOM = 1;
    ASSERT_TRUE(r.Config_Che_Registra(1));
    auto fila = prueba::Lee(e.srv, "CH_CONF", "CODIEMPR = 1");
    EXPECT_EQ(vb::CLng(fila["GENESECU"]), 1);
    EXPECT_TRUE(fila["HORACIER"].IsNull());  // not an hour
    EXPECT_TRUE(fila["PREFBANC"].IsNull() && fila["CONCRECH"].IsNull());
    EXPECT_TRUE(prueba::Igual(fila["FECHCIER"], vb::DateSerial(2024, 12, 31)));
    EXPECT_EQ(vb::CLng(fila["SECUTRAN"]), 41);

    // A caller drawing a request number: load, add one, save the whole row.
    T s;
    ASSERT_TRUE(s.Config_Che_Busca(1));
    EXPECT_EQ(s.CHE_GESE, -1);
    s.CHE_NSOL += 1;
    s.CHE_HCIE = vb::Variant("17:30");
    ASSERT_TRUE(s.Config_Che_Registra(1));
    fila = prueba::Lee(e.srv, "CH_CONF", "CODIEMPR = 1");
    EXPECT_EQ(vb::CLng(fila["NUMESOLI"]), 101);
    EXPECT_EQ(vb::CStr(fila["HORACIER"]), "17:30");
    EXPECT_TRUE(fila["PREFBANC"].IsNull());
    EXPECT_EQ(vb::CStr(fila["PREFCHEQ"]), "CK");

    // A row without a request number is refused through the handler.
    e.srv.Exec("UPDATE CH_CONF SET NUMESOLI = NULL");
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(s.Config_Che_Busca(1));
}

// ---- Cash-desk save rules -------------------------------------------------------------

TEST(ConfCaja, ReglasDeEscritura) {
    Entorno e;
    struct Caso {
        const char* descripcion;
        vb::Variant moneda;
        std::string hora;
        vb::Variant coditimo, horatasa;  // stored
        vb::Variant timo_leido;
        std::string hota_leida;
    };
    const vb::Variant nulo(vb::Null);
    const Caso casos[] = {
        {"moneda y hora válidas", int32_t(3), "08:30:00", int32_t(3), "08:30:00", int32_t(3), "08:30:00"},
        {"moneda 0 y hora vacía", int32_t(0), "", nulo, "", int16_t(0), ""},
        {"moneda Null, hora que no es hora", nulo, "tarde", nulo, "", int16_t(0), ""},
        {"moneda de texto, hora con AM", "abc", "05:30 PM", nulo, "05:30 PM", int16_t(0), "05:30 PM"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        e.srv.Exec("DELETE FROM CA_CONF");
        T r;
        r.CAJ_TIMO = c.moneda;
        r.CAJ_HOTA = c.hora;
        r.CAJ_LETE = "L";
        ASSERT_TRUE(r.Config_Caj_Registra(4));
        ASSERT_TRUE(r.Config_Caj_Registra(4));  // the second save changes the row it made
        auto fila = prueba::Lee(e.srv, "CA_CONF", "CODIEMPR = 4");
        EXPECT_TRUE(prueba::Igual(fila["CODITIMO"], c.coditimo)) << prueba::Muestra(fila["CODITIMO"]);
        EXPECT_TRUE(prueba::Igual(fila["HORATASA"], c.horatasa)) << prueba::Muestra(fila["HORATASA"]);
        T b;
        ASSERT_TRUE(b.Config_Caj_Busca(4));
        EXPECT_TRUE(prueba::Igual(b.CAJ_TIMO, c.timo_leido)) << prueba::Muestra(b.CAJ_TIMO);
        EXPECT_EQ(b.CAJ_HOTA, c.hota_leida);
        EXPECT_EQ(b.CAJ_LETE, "L");
    }
}

// ---- Clearing of the company configuration -------------------------------------------

// The settings a found row always sets keep the values of the company loaded
// before when the next company has no row; the rest is cleared.
TEST(ConfEmpresa, LimpiezaConservaLoQueLaFilaSiempreFija) {
    Entorno e;
    prueba::Fila fila = prueba::Fila_Distinta(e.srv, "AD_CONF", 0);
    fila["CODIEMPR"] = vb::Variant(int32_t(1));
    prueba::Inserta(e.srv, "AD_CONF", fila);
    T r;
    int32_t empresa = 1;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    const int32_t multisuc = r.CEMP_MULTISUC;
    const std::string tirc = r.CEMP_TIRC;
    const vb::Variant fotr = r.CEMP_FOTR;
    ASSERT_NE(multisuc, 0);
    ASSERT_FALSE(tirc.empty());
    empresa = 9;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    EXPECT_EQ(r.CEMP_MULTISUC, multisuc);
    EXPECT_EQ(r.CEMP_TIRC, tirc);
    EXPECT_TRUE(prueba::Igual(r.CEMP_FOTR, fotr));
    EXPECT_EQ(r.CEMP_METO, "D");
    EXPECT_EQ(r.CEMP_TCAL, "");
    EXPECT_TRUE(r.CEMP_CODH.IsNull());
    EXPECT_TRUE(prueba::Igual(r.CEMP_NOMR, int16_t(0)) && !r.CEMP_NOMR.IsNull());
}

}  // namespace
