// Number series: the cash desk's document series kept through the window's
// list, the savings and contribution settings and the movement numbers drawn
// on the server, by one station and by two at once.
#include <gtest/gtest.h>

#include <set>

#include "ado/ado.h"
#include "config/sincronizacion.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/textos.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

using prueba::Entorno;

class Fseries : public forms::Form {
public:
    Fseries() : Form("Fseries") {}
    forms::ListBox Lista{this, "Lista"};
};

struct ConLista : Entorno {
    ConLista() {
        f = forms::New<Fseries>();
        forms::Load(*f);
    }
    ~ConLista() { f.reset(); }
    // An item as the window builds it: description, number, code.
    void Item(const std::string& descripcion, const std::string& numero, int32_t codigo) {
        f->Lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(descripcion), 40) +
                         Rutinas::Alinea_Izquierda(vb::Variant(numero), 15) +
                         Rutinas::Alinea_Izquierda(vb::Variant(codigo), 10));
    }
    std::string Numero(int32_t i) const { return f->Lista.List(i).substr(40, 15); }
    std::shared_ptr<Fseries> f;
};

std::string N15(const std::string& s) { return Rutinas::Alinea_Izquierda(vb::Variant(s), 15); }

TEST(Series, NivelesDeSucursalYDeCaja) {
    ConLista e;
    TConCon con;
    // An empty list reads nothing and saves nothing.
    EXPECT_FALSE(con.Carga_Secuencia(1, e.f->Lista, "INGR", 0));
    EXPECT_FALSE(con.Registra_Secuencia(1, e.f->Lista, "INGR", 0));

    e.srv.Exec("INSERT INTO CA_SECU (CODIEMPR, TIPOSECU, CODISUCU, NUMESECU) VALUES (1, 'INGR', 2, 57), "
               "(1, 'INGR', 3, NULL), (1, 'EGRE', 2, 9), (1, 'INGR', 8, 1)");
    e.srv.Exec("INSERT INTO CA_SECU (CODIEMPR, TIPOSECU, CODICAJA, NUMESECA) VALUES (1, 'INGR', 2, 700)");
    e.Item("Principal", "", 2);
    e.Item("Norte", "", 3);
    e.Item("Principal otra vez", "x", 2);
    e.Item("Sin fila", "", 4);
    ASSERT_TRUE(con.Carga_Secuencia(1, e.f->Lista, "INGR", 0));
    EXPECT_EQ(e.Numero(0), N15("57"));  // the branch row, not the box of the same code
    EXPECT_EQ(e.Numero(1), N15("-"));   // a Null number
    EXPECT_EQ(e.Numero(2), N15("x"));   // only the first item of a code receives it
    EXPECT_EQ(e.Numero(3), N15(""));
    EXPECT_EQ(e.f->Lista.List(0).substr(55), Rutinas::Alinea_Izquierda(vb::Variant(2), 10));

    // The saved level of the kind is replaced: "-" and blanks become 0, a
    // duplicated code gives two rows; the other kind and the box level stay.
    ASSERT_TRUE(con.Registra_Secuencia(1, e.f->Lista, "INGR", 0));
    auto filas = e.srv.Rows("SELECT CODISUCU, NUMESECU, CODICAJA, NUMESECA FROM CA_SECU WHERE TIPOSECU = 'INGR' "
                            "AND CODICAJA IS NULL ORDER BY CODISUCU, NUMESECU");
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(vb::CLng(filas[0][1]), 0);   // "x"
    EXPECT_EQ(vb::CLng(filas[1][1]), 57);
    EXPECT_EQ(vb::CLng(filas[2][1]), 0);   // "-"
    EXPECT_EQ(vb::CLng(filas[3][0]), 4);
    EXPECT_TRUE(filas[3][2].IsNull());
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT NUMESECU FROM CA_SECU WHERE TIPOSECU = 'EGRE'")), 9);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT NUMESECA FROM CA_SECU WHERE CODICAJA = 2")), 700);

    // The box level of the same list.
    e.f->Lista.Clear();
    e.Item("Caja 2", "", 2);
    ASSERT_TRUE(con.Carga_Secuencia(1, e.f->Lista, "INGR", -1));
    EXPECT_EQ(e.Numero(0), N15("700"));
    e.f->Lista.List(0, e.f->Lista.List(0).substr(0, 40) + N15("701") + e.f->Lista.List(0).substr(55));
    ASSERT_TRUE(con.Registra_Secuencia(1, e.f->Lista, "INGR", 1));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT NUMESECA FROM CA_SECU WHERE CODICAJA = 2")), 701);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CA_SECU WHERE TIPOSECU = 'INGR' AND CODICAJA IS NULL")), 4);

    // Without a kind nothing is deleted: saving twice gives two rows per item.
    ASSERT_TRUE(con.Registra_Secuencia(1, e.f->Lista, "", 1));
    ASSERT_TRUE(con.Registra_Secuencia(1, e.f->Lista, "", 1));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CA_SECU WHERE TIPOSECU = ''")), 2);
}

TEST(Series, CajaNuevaYRecibosDeServicios) {
    ConLista e;
    TConCon con;
    EXPECT_TRUE(con.Registra_Secuencia_caja_Nueva(1, 7, "EGRE", 0, 50));  // not per box: nothing
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CA_SECU")), 0);
    ASSERT_TRUE(con.Registra_Secuencia_caja_Nueva(1, 7, "EGRE", 1, 50));
    ASSERT_TRUE(con.Registra_Secuencia_caja_Nueva(1, 7, "EGRE", 1, 60));
    auto filas = e.srv.Rows("SELECT NUMESECA, CODISUCU, NUMESECU FROM CA_SECU WHERE CODICAJA = 7");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(vb::CLng(filas[0][0]), 60);
    EXPECT_TRUE(filas[0][1].IsNull() && filas[0][2].IsNull());

    e.srv.Exec("INSERT INTO CA_SESE (CODIEMPR, CODISUCU, SECUSERV) VALUES (1, 3, 120), (2, 3, 5)");
    e.Item("Norte", "", 3);
    e.Item("Sur", "", 5);
    ASSERT_TRUE(con.Carga_Secuencia_Servicios(1, e.f->Lista));
    EXPECT_EQ(e.Numero(0), N15("120"));
    EXPECT_EQ(e.Numero(1), N15(""));
    e.f->Lista.List(1, e.f->Lista.List(1).substr(0, 40) + N15("  15") + e.f->Lista.List(1).substr(55));
    ASSERT_TRUE(con.Registra_Secuencia_Servicios(1, e.f->Lista));
    auto s = e.srv.Rows("SELECT CODISUCU, SECUSERV FROM CA_SESE WHERE CODIEMPR = 1 ORDER BY CODISUCU");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(vb::CLng(s[0][1]), 120);
    EXPECT_EQ(vb::CLng(s[1][1]), 15);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT SECUSERV FROM CA_SESE WHERE CODIEMPR = 2")), 5);
}

// ---- Savings and contribution settings -------------------------------------------

struct Anotacion {
    std::string tipo, entidad;
    int32_t empresa, clave;
};
std::vector<Anotacion> g_anotadas;
bool Anota(int32_t empresa, std::string_view tipo, std::string_view entidad, const vb::Variant& clave, bool) {
    g_anotadas.push_back({std::string(tipo), std::string(entidad), empresa, vb::CLng(clave)});
    return true;
}

// Saved through the record and loaded back, for both areas: every member
// comes back from its column; contribution series stored negative read 0.
TEST(AhorrosAportaciones, GuardadoYCargaConSincronizacion) {
    Entorno e;
    Sesion::Usa_Sincronizacion = true;
    config::Establece_Sincronizacion(&Anota);
    g_anotadas.clear();
    TConCon a;
    a.AHO_SDE = 2147483647;
    a.AHO_SRE = -4;
    a.AHO_SND = 3, a.AHO_SNC = 4, a.AHO_SRV = 5, a.AHO_SIN = 6;
    a.AHO_IDE = "DEP", a.AHO_IRE = "RET", a.AHO_IND = "ND", a.AHO_INC = "NC", a.AHO_IRV = "", a.AHO_IIN = "ÑI";
    a.AHO_EMP = 99;  // the key comes from the arguments
    ASSERT_TRUE(a.Config_Aho_Registra(1, 2));
    a.CER_SDE = 7, a.CER_SRE = -8, a.CER_IIN = "INT";
    ASSERT_TRUE(a.Config_Cer_Registra(1, 2));
    ASSERT_TRUE(a.Config_Cer_Registra(1, 2));
    config::Establece_Sincronizacion(nullptr);
    Sesion::Usa_Sincronizacion = false;

    TConCon b;
    b.AHO_IDE = "viejo";
    ASSERT_TRUE(b.Config_Aho_Busca(1, 2));
    EXPECT_EQ(b.AHO_EMP, 1);
    EXPECT_EQ(b.AHO_SUC, 2);
    EXPECT_EQ(b.AHO_SDE, 2147483647);
    EXPECT_EQ(b.AHO_SRE, -4);
    EXPECT_EQ(b.AHO_SIN, 6);
    EXPECT_EQ(b.AHO_IDE, "DEP");
    EXPECT_EQ(b.AHO_IIN, "ÑI");
    ASSERT_TRUE(b.Config_Cer_Busca(1, 2));
    EXPECT_EQ(b.CER_SDE, 7);
    EXPECT_EQ(b.CER_SRE, 0);
    EXPECT_EQ(b.CER_IIN, "INT");
    // Another branch has no row: every member reset.
    ASSERT_TRUE(b.Config_Aho_Busca(1, 3));
    EXPECT_EQ(b.AHO_SDE, 0);
    EXPECT_EQ(b.AHO_IDE, "");
    EXPECT_EQ(b.AHO_SUC, 0);

    ASSERT_EQ(g_anotadas.size(), 3u);
    EXPECT_EQ(g_anotadas[0].tipo + g_anotadas[0].entidad, "NUEAH_CONF");
    EXPECT_EQ(g_anotadas[1].tipo + g_anotadas[1].entidad, "NUECE_CONF");
    EXPECT_EQ(g_anotadas[2].tipo + g_anotadas[2].entidad, "MODCE_CONF");
    EXPECT_EQ(g_anotadas[2].clave, 2);
}

TEST(AhorrosAportaciones, NumeroDeMovimientoEnElServidor) {
    Entorno e;
    e.srv.Exec("INSERT INTO AH_CONF (CODIEMPR, CODISUCU, SECUDEPO, SECURETI) VALUES (1, 2, 41, NULL)");
    e.srv.Exec("INSERT INTO CE_CONF (CODIEMPR, CODISUCU, SECUCRED) VALUES (1, 2, 9)");
    TConCon con;
    int32_t n = 0;
    ASSERT_TRUE(con.Config_Aho_BuscaActuSecu(1, 2, "DE", n, true));  // asked, not taken
    EXPECT_EQ(n, 42);
    ASSERT_TRUE(con.Config_Aho_BuscaActuSecu(1, 2, "DE", n, false));
    EXPECT_EQ(n, 42);
    ASSERT_TRUE(con.Config_Aho_BuscaActuSecu(1, 2, "RE", n, false));
    EXPECT_EQ(n, 1);  // an empty series starts at 1
    ASSERT_TRUE(con.Config_Cer_BuscaActuSecu(1, 2, "NC", n, false));
    EXPECT_EQ(n, 10);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT SECUDEPO FROM AH_CONF")), 42);

    // A number drawn inside the caller's work goes back with its rollback.
    ado::Connection db = TDatCon::ConDat();
    db.BeginTrans();
    ASSERT_TRUE(con.Config_Aho_BuscaActuSecu(1, 2, "DE", n, false));
    EXPECT_EQ(n, 43);
    db.RollbackTrans();
    ASSERT_TRUE(con.Config_Aho_BuscaActuSecu(1, 2, "DE", n, false));
    EXPECT_EQ(n, 43);

    // Refusals reach the shared handler; the number stays as passed.
    struct Caso {
        int32_t sucursal;
        const char* tipo;
        const char* mensaje;
    };
    const Caso casos[] = {
        {2, "XX", "Tipo de movimiento de ahorros sin secuencia: XX"},
        {5, "DE", "No existe la configuración de ahorros de la sucursal 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        e.usuario->answer(forms::vbYes);
        n = 77;
        EXPECT_FALSE(con.Config_Aho_BuscaActuSecu(1, c.sucursal, c.tipo, n, false));
        EXPECT_EQ(n, 77);
        auto textos = e.Mensajes();
        ASSERT_FALSE(textos.empty());
        EXPECT_NE(textos.back().find(c.mensaje), std::string::npos) << textos.back();
    }
}

// Two stations drawing deposit numbers of one branch at once: every number
// once, none skipped, with and without a transaction around each draw.
TEST(AhorrosAportaciones, DosConexionesALaVez) {
    Entorno e;
    e.srv.Exec("INSERT INTO AH_CONF (CODIEMPR, CODISUCU, SECUDEPO) VALUES (1, 2, 100)");
    e.srv.Exec("INSERT INTO CE_CONF (CODIEMPR, CODISUCU, SECUDEPO) VALUES (1, 2, 100)");
    const int por_hilo = 40;
    std::vector<int32_t> sacados[2];
    auto fallo = prueba::En_Dos_Hilos([&](int h) {
        ado::Connection con = e.srv.Connect();
        for (int i = 0; i < por_hilo; ++i) {
            bool ahorro = i % 4 < 2;
            ado::Command cmd = ado::Command::New();
            cmd.ActiveConnection(con);
            cmd.CommandText(ahorro ? "pa_Ahorro_MoviSecuencia" : "pa_Aportacion_MoviSecuencia");
            cmd.CommandType(ado::adCmdStoredProc);
            auto par = [&](const char* n, int32_t t, int32_t d, int32_t s, vb::Variant v) {
                cmd.Parameters().Append(cmd.CreateParameter(n, t, d, s, v));
            };
            par("CODIEMPR", ado::adInteger, ado::adParamInput, 0, int32_t(1));
            par("CODISUCU", ado::adInteger, ado::adParamInput, 0, int32_t(2));
            par("TIPO", ado::adVarChar, ado::adParamInput, 2, "DE");
            par("SECU", ado::adInteger, ado::adParamInputOutput, 0, int32_t(0));
            par("NoActualiza", ado::adTinyInt, ado::adParamInput, 0, int16_t(0));
            if (ahorro) par("sinCommit", ado::adTinyInt, ado::adParamInput, 0, int16_t(0));
            bool tran = i % 2 == 1;
            if (tran) con.BeginTrans();
            cmd.Execute();
            if (tran) con.CommitTrans();
            int32_t n = vb::CLng(cmd.Parameters().Item("SECU").Value());
            sacados[h].push_back(ahorro ? n : -n);
        }
    });
    ASSERT_EQ(fallo[0], "");
    ASSERT_EQ(fallo[1], "");
    std::set<int32_t> todos(sacados[0].begin(), sacados[0].end());
    todos.insert(sacados[1].begin(), sacados[1].end());
    ASSERT_EQ(todos.size(), size_t(2 * por_hilo));
    // 40 savings numbers 101..140 and 40 contribution numbers 101..140.
    EXPECT_EQ(*todos.begin(), -140);
    EXPECT_EQ(*todos.rbegin(), 140);
    EXPECT_EQ(todos.count(101) + todos.count(-101), 2u);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT SECUDEPO FROM AH_CONF")), 140);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT SECUDEPO FROM CE_CONF")), 140);
}

}  // namespace
