// The company's small lists kept through a window's controls: passbook kinds
// and ranges of savings and contributions, breakdown order, arrears ratings,
// vault typification, holidays, supplier withholdings and currencies.
#include <gtest/gtest.h>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/text/calendario.h"
#include "core/text/textos.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"

namespace {

using prueba::Entorno;

class Flistas : public forms::Form {
public:
    Flistas() : Form("Flistas") {}
    forms::ListBox Lista{this, "Lista"};
    forms::ComboBox Combo{this, "Combo"};
    forms::TreeView Arbol{this, "Arbol"};
};

struct ConVentana : Entorno {
    ConVentana() {
        f = forms::New<Flistas>();
        forms::Load(*f);
    }
    ~ConVentana() { f.reset(); }
    std::shared_ptr<Flistas> f;
};

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string Der(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Derecha(v, ancho); }

// What the tree shows, node by node: key, parent's key, text.
std::string Arbol(const forms::TreeView& t) {
    std::string r;
    for (int32_t i = 1; i <= t.NodeCount(); ++i) {
        const forms::Node& n = t.NodeAt(i);
        r += n.Key + "<" + (n.Parent() ? n.Parent()->Key : "") + ">" + n.Text + "|";
    }
    return r;
}

// Savings types: 5 has no passbook kind, 1 is shared by 2, 3 has its own
// kind, 4 is an electronic card and stays out.
void Prepara_Ahorros(Entorno& e) {
    fixture::Inserta_Con_Codigos(e.srv, "AH_TIPO", "CODIEMPR, CODITIPO, DESCTIPO, TARJELEC",
                                 "(1, 1, 'Ahorro normal', 0), (1, 2, 'Ahorro infantil', NULL), (1, 3, 'Navideño', 0), "
                                 "(1, 4, 'Tarjeta', 1), (1, 5, 'Sin clase', 0), (2, 9, 'Otra', 0)");
    e.srv.Exec("INSERT INTO AH_LITI (CODIEMPR, CODITIPO, DESCLITI, CODIORIG) VALUES (1, 1, 'Libreta general', NULL), "
               "(1, 2, 'x', 1), (1, 3, 'Libreta navidad', NULL), (1, 4, 'Tarjetas', NULL)");
    e.srv.Exec("INSERT INTO AH_LISE VALUES (1, 2, 1, 1000, 1999, 1050), (1, 7, 1, 1, 2, 3)");
    Sesion::Codigo_Empresa = 1;
}

TEST(Libretas, ClasesDeAhorroEnElArbolYGuardadas) {
    ConVentana e;
    Prepara_Ahorros(e);
    TConCon con;
    auto& t = e.f->Arbol;
    t.AddNode({}, forms::tvwLast, "viejo", "viejo");
    ASSERT_TRUE(con.Config_Caj_LibrCarga(1, t));
    EXPECT_EQ(Arbol(t), "R5<>Sin clase|U1<>Libreta general|R2<U1>Ahorro infantil|R3<>Navideño|");
    EXPECT_EQ(t.NodeAt("R2").Tag, "2");
    EXPECT_TRUE(t.NodeAt("U1").Expanded());

    // Every root gets a row (also the type that had none), the child its
    // origin; the card type's row goes.
    ASSERT_TRUE(con.Config_Caj_LibrRegistra(1, t));
    auto filas = e.srv.Rows("SELECT CODITIPO, DESCLITI, CODIORIG FROM AH_LITI WHERE CODIEMPR = 1 ORDER BY CODILITI");
    ASSERT_EQ(filas.size(), 4u);
    const struct {
        int32_t tipo;
        const char* texto;
        int32_t origen;  // 0: Null
    } esperado[] = {{5, "Sin clase", 0}, {1, "Libreta general", 0}, {2, "Ahorro infantil", 1}, {3, "Navideño", 0}};
    for (size_t i = 0; i < filas.size(); ++i) {
        EXPECT_EQ(vb::CLng(filas[i][0]), esperado[i].tipo);
        EXPECT_EQ(vb::CStr(filas[i][1]), esperado[i].texto);
        EXPECT_EQ(filas[i][2].IsNull() ? 0 : vb::CLng(filas[i][2]), esperado[i].origen);
    }
    ASSERT_TRUE(con.Config_Caj_LibrCarga(1, t));
    EXPECT_EQ(Arbol(t), "R5<>Sin clase|U1<>Libreta general|R2<U1>Ahorro infantil|R3<>Navideño|");
}

TEST(Libretas, RangosDeUnaSucursal) {
    ConVentana e;
    Prepara_Ahorros(e);
    TConCon con;
    auto& t = e.f->Arbol;
    ASSERT_TRUE(con.Config_Caj_LibrCarga(1, t));
    t.NodeAt("R5").Text = "Un nombre de más de veinte letras";
    ASSERT_TRUE(con.Config_Aho_SecLibretaBusca(1, 2, t));
    EXPECT_EQ(t.NodeAt("U1").Text, Izq("Libreta general", 20) + Der(1000, 10) + Der(1999, 10) + Der(1050, 10));
    EXPECT_EQ(t.NodeAt("R5").Text, "Un nombre de más de " + Der(0, 10) + Der(0, 10) + Der(0, 10));
    EXPECT_EQ(t.NodeAt("R2").Text, "Ahorro infantil");  // shares its origin's numbers

    t.NodeAt("R5").Text = Izq("Sin clase", 20) + Der(1, 10) + Der(500, 10) + Der(7, 10);
    t.NodeAt("R3").Text = Izq("Navideño", 20) + Der("", 10) + Der("", 10) + Der("", 10);
    ASSERT_TRUE(con.Config_Aho_SecLibretaRegistra(1, 2, t));
    auto filas = e.srv.Rows("SELECT CODITIPO, LIBRINIC, LIBRFINA, LIBRSECU FROM AH_LISE WHERE CODISUCU = 2 "
                            "ORDER BY CODITIPO");
    ASSERT_EQ(filas.size(), 3u);  // 1, 3 and 5; not the child 2
    EXPECT_EQ(vb::CLng(filas[0][3]), 1050);
    EXPECT_EQ(vb::CLng(filas[1][1]), 0);  // blanks save 0
    EXPECT_EQ(vb::CLng(filas[2][2]), 500);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AH_LISE WHERE CODISUCU = 7")), 1);  // other branch

    struct Caso {
        int32_t tipo, inicial, final_, secuencia;
    };
    // 2 through its origin; 3 has its own row; 5 and 99 have no passbook-kind
    // row and look up kind 0, which has no range.
    const Caso casos[] = {{2, 1000, 1999, 1050}, {3, 0, 0, 0}, {5, 0, 0, 0}, {99, 0, 0, 0}};
    for (const Caso& c : casos) {
        int32_t i = -1, f = -1, s = -1;
        ASSERT_TRUE(con.Config_Aho_SecLibreta(1, 2, c.tipo, i, f, s));
        EXPECT_EQ(i, c.inicial) << c.tipo;
        EXPECT_EQ(f, c.final_) << c.tipo;
        EXPECT_EQ(s, c.secuencia) << c.tipo;
    }
}

TEST(Libretas, ClasesDeAportacionYSusRangos) {
    ConVentana e;
    fixture::Inserta_Con_Codigos(e.srv, "CE_TIPO", "CODIEMPR, CODITIPO, DESCTIPO",
                                 "(1, 1, 'Aporte'), (1, 2, 'Aporte extra'), (1, 3, 'Aporte viejo')");
    e.srv.Exec("INSERT INTO CE_LITI (CODIEMPR, CODITIPO, DESCLITI, CODIORIG) VALUES (1, 1, 'Libreta de aportes', "
               "NULL), (1, 2, 'y', 1)");
    e.srv.Exec("INSERT INTO CE_LISE VALUES (1, 2, 1, 10, 20, 15)");
    Sesion::Codigo_Empresa = 1;
    TConCon con;
    auto& t = e.f->Arbol;
    ASSERT_TRUE(con.Config_Apo_LibrCarga(1, t));
    EXPECT_EQ(Arbol(t), "R3<>Aporte viejo|U1<>Libreta de aportes|R2<U1>Aporte extra|");
    ASSERT_TRUE(con.Config_Apo_LibrRegistra(1, t));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODIORIG FROM CE_LITI WHERE CODITIPO = 2")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CE_LITI")), 3);
    int32_t a[3], b[3];
    ASSERT_TRUE(con.Config_Cer_SecLibreta(1, 2, 2, a[0], a[1], a[2]));
    ASSERT_TRUE(con.Config_Apo_SecLibreta(1, 2, 2, b[0], b[1], b[2]));
    EXPECT_EQ(a[2], 15);
    EXPECT_EQ(std::vector<int32_t>(a, a + 3), std::vector<int32_t>(b, b + 3));
    ASSERT_TRUE(con.Config_Apo_SecLibretaBusca(1, 2, t));
    EXPECT_EQ(t.NodeAt("U1").Text.substr(20), Der(10, 10) + Der(20, 10) + Der(15, 10));
    ASSERT_TRUE(con.Config_Cer_SecLibretaRegistra(1, 2, t));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CE_LISE")), 2);

    // A kind whose origin comes later cannot be placed: the handler hears of it.
    e.srv.Exec("DELETE FROM CE_LITI");
    e.srv.Exec("INSERT INTO CE_LITI (CODIEMPR, CODITIPO, DESCLITI, CODIORIG) VALUES (1, 2, 'y', 1), "
               "(1, 1, 'Libreta de aportes', NULL), (1, 3, 'z', NULL)");
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(con.Config_Apo_LibrCarga(1, t));
}

// ---- Cash-desk lists --------------------------------------------------------------

TEST(ListasCaja, OrdenDeDesglose) {
    ConVentana e;
    e.srv.Exec("INSERT INTO CA_DASI VALUES (1, 'SO', 1, 'AH', 'Sobrante a ahorros')");
    TConCon con;
    auto& l = e.f->Lista;
    for (const char* t : {"AP", "PR", "AH"}) l.AddItem(Izq(std::string("Producto ") + t, 40) + Izq(t, 10) + Izq("AS", 10));
    ASSERT_TRUE(con.Config_Caj_AsigDesglose_Registra(1, l, "AS"));
    l.Clear();
    ASSERT_TRUE(con.Config_Caj_AsigDesglose_Carga(1, l, "AS"));
    ASSERT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.List(0), Izq("Producto AP", 40) + Izq("AP", 10) + Izq("AS", 10));
    EXPECT_EQ(l.List(2).substr(40, 2), "AH");
    auto orden = e.srv.Rows("SELECT ORDEDESG, TIPOREGI FROM CA_DASI WHERE TIPODESG = 'AS' ORDER BY ORDEDESG");
    ASSERT_EQ(orden.size(), 3u);
    EXPECT_EQ(vb::CLng(orden[2][0]), 3);
    EXPECT_EQ(vb::CStr(orden[1][1]), "PR");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CA_DASI WHERE TIPODESG = 'SO'")), 1);
}

TEST(ListasCaja, CalificacionesDeAtraso) {
    ConVentana e;
    TConCon con;
    auto& l = e.f->Lista;
    l.AddItem(Izq(31, 10) + "  " + Izq(60, 10) + "  " + Izq("B", 10) + "  ");
    l.AddItem(Izq(0, 10) + "  " + Izq(30, 10) + "  " + Izq("A", 10) + "  ");
    ASSERT_TRUE(con.Config_Caj_CalificacionAtraso_Registra(1, l));
    ASSERT_TRUE(con.Config_Caj_CalificacionAtraso_Carga(1, l));
    ASSERT_EQ(l.ListCount(), 2);
    EXPECT_EQ(l.List(0), Izq(0, 10) + "  " + Izq(30, 10) + "  " + Izq("A", 10) + "  ");  // by the range's end

    struct Caso {
        double dias;
        bool hay;
        const char* calificacion;
    };
    const Caso casos[] = {{30.4, true, "A"}, {30.6, true, "B"}, {0, true, "A"}, {60.5, false, ""}, {-3, false, ""}};
    for (const Caso& c : casos) {
        std::string cal = "x";
        EXPECT_EQ(con.Config_Caj_CalificacionAtraso_Busca(1, c.dias, cal), c.hay) << c.dias;
        EXPECT_EQ(cal, c.calificacion) << c.dias;
    }
}

TEST(ListasCaja, TipificacionDeBoveda) {
    ConVentana e;
    TConCon con;
    auto& l = e.f->Lista;
    EXPECT_FALSE(con.Carga_Tipificacion_Boveda(1, l));
    EXPECT_FALSE(con.Registra_Tipificacion_Boveda(1, l));
    e.srv.Exec("INSERT INTO CA_BOTI VALUES (1, 'DEPO', 'EFECTIVO'), (1, 'RETI', '-'), (1, 'OTRO', 'X'), "
               "(2, 'CHEQ', 'Z')");
    for (const char* k : {"DEPO", "RETI", "CHEQ"}) l.AddItem(Izq(std::string("Mov ") + k, 40) + Izq("", 15) + Izq(k, 10));
    ASSERT_TRUE(con.Carga_Tipificacion_Boveda(1, l));
    EXPECT_EQ(l.List(0).substr(40, 15), Izq("EFECTIVO", 15));
    EXPECT_EQ(l.List(1).substr(40, 15), Izq("-", 15));
    EXPECT_EQ(l.List(2).substr(40, 15), Izq("", 15));
    ASSERT_TRUE(con.Registra_Tipificacion_Boveda(1, l));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CA_BOTI WHERE CODIEMPR = 1")), 3);  // OTRO went
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT TIPIFICA FROM CA_BOTI WHERE TIPOMOVI = 'RETI'")), "-");

    struct Caso {
        const char* tipo;
        bool hay;
        const char* tipificacion;
    };
    const Caso casos[] = {{"DEPO", true, "EFECTIVO"}, {"RETI", true, "BO"}, {"CHEQ", true, "BO"},
                          {"NADA", false, ""},        {"", false, ""},      {"O'X", false, ""}};
    for (const Caso& c : casos) {
        std::string t = "previo";
        EXPECT_EQ(con.Busca_Tipificacion_Boveda(1, c.tipo, t), c.hay) << c.tipo;
        EXPECT_EQ(t, c.tipificacion) << c.tipo;
    }
}

// ---- Company dates and withholdings -----------------------------------------------

TEST(FechasEmpresa, DiasLibresYLaFechaDeProceso) {
    ConVentana e;
    e.srv.Exec("INSERT INTO AD_LIBR VALUES (1, '12/25/2024'), (1, '01/01/2024'), (2, '05/01/2024')");
    TConCon con;
    auto& l = e.f->Lista;
    ASSERT_TRUE(con.Config_Emp_FechaCarga(1, l));
    ASSERT_EQ(l.ListCount(), 2);
    EXPECT_EQ(l.List(0), Izq("Enero, 01 del 2024", 30) + "01/01/2024");
    EXPECT_EQ(l.List(1), Izq("Diciembre, 25 del 2024", 30) + "25/12/2024");
    ASSERT_TRUE(con.Config_Emp_FechaCarga2(2, l));
    ASSERT_EQ(l.ListCount(), 1);
    EXPECT_EQ(l.List(0), "01/05/2024");

    // The long list saved back, with one day more: the calendar sees it.
    ASSERT_TRUE(con.Config_Emp_FechaCarga(1, l));
    l.AddItem(Izq("", 30) + "27/02/2024");
    ASSERT_TRUE(con.Config_Emp_FechaRegis(1, l));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_LIBR WHERE CODIEMPR = 1")), 3);
    Sesion::Codigo_Empresa = 1;
    EXPECT_TRUE(LVelm::Es_Feriado("27/02/2024"));
    EXPECT_TRUE(LVelm::Es_Feriado("25/12/2024"));
    EXPECT_FALSE(LVelm::Es_Feriado("28/02/2024"));

    // An item that is no date fails through the handler; the days before it stay.
    l.Clear();
    l.AddItem(Izq("", 30) + "02/03/2024");
    l.AddItem(Izq("", 30) + "30/02/2024");
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(con.Config_Emp_FechaRegis(1, l));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_LIBR WHERE CODIEMPR = 1")), 1);
    // An empty list takes every holiday away.
    l.Clear();
    ASSERT_TRUE(con.Config_Emp_FechaRegis(1, l));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_LIBR WHERE CODIEMPR = 1")), 0);
    EXPECT_FALSE(LVelm::Es_Feriado("25/12/2024"));
}

TEST(FechasEmpresa, RetencionesDeSuplidores) {
    ConVentana e;
    e.srv.Exec("INSERT INTO CP_RETE (CODIEMPR, IDENRETE, DESCRETE) VALUES (1, 'ISR', 'Impuesto sobre la renta'), "
               "(1, 'ITBIS30', 'Retención del treinta por ciento del ITBIS facturado'), (2, 'OT', 'Otra')");
    e.srv.Exec("INSERT INTO AD_SURE VALUES (1, 1, 1), (1, 2, NULL)");
    TConCon con;
    auto& l = e.f->Lista;
    ASSERT_TRUE(con.Config_Emp_BuscaRetencionesSuplidores(1, l));
    ASSERT_EQ(l.ListCount(), 2);
    EXPECT_EQ(l.List(0), Izq(Izq("ISR", 12) + " Impuesto sobre la renta", 40) + Izq("X", 15) + Izq(1, 10));
    EXPECT_EQ(vb::Mid(l.List(1), 14, 27), "Retención del treinta por c");  // cut at 40
    EXPECT_EQ(vb::Mid(l.List(1), 41), Izq("", 15) + Izq(2, 10));
    // Every item becomes a row, marked or not.
    e.srv.Exec("DELETE FROM AD_SURE");
    ASSERT_TRUE(con.Config_Emp_RegistraRetencionesSuplidores(1, l));
    auto filas = e.srv.Rows("SELECT CODIRETE, INCLSIEM FROM AD_SURE WHERE CODIEMPR = 1 ORDER BY CODIRETE");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CLng(filas[0][1]), 1);
    EXPECT_EQ(vb::CLng(filas[1][1]), 0);
}

// ---- Currencies per module ----------------------------------------------------------

TEST(Monedas, HabilitadasPorModulo) {
    ConVentana e;
    e.Inserta("MO_TIPO", "INSERT INTO MO_TIPO (CODITIMO, IDENMONE, DESCMONE) VALUES (1, 'US$', 'Dólar'), "
                         "(2, 'EUR', ' Euro '), (3, 'CHF', 'Franco')");
    e.srv.Exec("INSERT INTO AD_COMO VALUES (1, 'PR', 2), (1, 'AH', 2), (1, 'PR', 1)");
    TConCon con;
    EXPECT_TRUE(con.Verifica_Uso_Moneda(1, "PR"));
    EXPECT_FALSE(con.Verifica_Uso_Moneda(1, "FO"));
    EXPECT_FALSE(con.Verifica_Uso_Moneda(1, "PR' OR '1'='1"));

    auto& c = e.f->Combo;
    con.Moneda_Instrumento_Carga(1, c, "AND TIPOMODU = 'PR'", true, false);
    ASSERT_EQ(c.ListCount(), 3);
    EXPECT_EQ(c.List(0), "(Local)");
    EXPECT_EQ(c.List(1), Izq(Izq("US$", 10) + " Dólar", 100) + Izq(1, 10));
    EXPECT_EQ(c.List(2).substr(0, 15), "EUR        Euro");
    con.Moneda_Instrumento_Carga(1, c, "", false, true);
    ASSERT_EQ(c.ListCount(), 3);  // a currency of two modules twice
    EXPECT_EQ(c.List(1).substr(0, 8), "EUR Euro");
    con.Moneda_Instrumento_Carga(1, c, "AND TIPOMODU = 'FO'", true, false);
    ASSERT_EQ(c.ListCount(), 1);

    auto& l = e.f->Lista;
    l.MultiSelect(1);
    for (int32_t m : {1, 2, 3}) l.AddItem(Izq("Moneda", 40) + Izq(m, 10));
    ASSERT_TRUE(con.Config_Moneda_TiposCarga(1, "PR", l));
    EXPECT_TRUE(l.Selected(0) && l.Selected(1) && !l.Selected(2));
    l.Selected(0, false);
    l.Selected(2, true);
    ASSERT_TRUE(con.Config_Moneda_TiposRegis(1, "PR", l));
    auto filas = e.srv.Rows("SELECT CODITIMO FROM AD_COMO WHERE TIPOMODU = 'PR' ORDER BY CODITIMO");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CLng(filas[0][0]), 2);
    EXPECT_EQ(vb::CLng(filas[1][0]), 3);
    for (int32_t i = 0; i < 3; ++i) l.Selected(i, false);
    ASSERT_TRUE(con.Config_Moneda_TiposRegis(1, "PR", l));
    EXPECT_FALSE(con.Verifica_Uso_Moneda(1, "PR"));
    EXPECT_TRUE(con.Verifica_Uso_Moneda(1, "AH"));
}

}  // namespace
