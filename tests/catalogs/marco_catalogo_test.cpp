// The catalog window frame through a small window of titles (GE_TITE) built
// on it: the rights of the Tag, the two faces and the question before typed
// data is lost, Enter in the search box, the picker with a caller's filter,
// and the frame's save, delete and exit.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/marco_catalogo.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "core/data/rutinas_datos.h"
#include "entorno.h"
#include "forms/constants.h"
#include "forms/data.h"
#include "vb/strings.h"

namespace {

class Fprutit : public MarcoCatalogo {
public:
    forms::ControlArray<forms::OptionButton> Opc{this, "Opc", 2};
    forms::DataControl Dtite{this, "Dtite"};
    forms::DataGrid Dbusca{this, "Dbusca"};
    forms::TextBox Codigo{this, "Codigo"};
    forms::TextBox Iden{this, "Iden"};
    forms::TextBox Descri{this, "Descri"};
    std::string FilTit;  // the caller's filter, beginning with WHERE

    Fprutit() : MarcoCatalogo("Fprutit") {
        Marco_Campos(&Codigo, &Iden, &Descri);
        Marco_Opciones(Opc[0], Opc[1]);
        Marco_Grilla(Dbusca);
        Opc[0].Value(true);
        Dbusca.DataSource(&Dtite);
        Dbusca.DblClick = [this] { Abre_Fila(); };
        Opc.Wire([this](forms::OptionButton& o, int16_t) { o.Click = [this] { Columna_Click(); }; });
        Expose("FilTit", FilTit);
    }

protected:
    void Form_Load() override {
        Marco_Load();
        Ejecuta_Busqueda();
    }
    forms::DataControl& Datos() override { return Dtite; }
    forms::DataGrid& Grilla() override { return Dbusca; }
    bool Busca() override {
        const std::string col = Opc[0].Value() ? "IDENTITE" : "DESCTITE";
        const std::string filtro = (FilTit.empty() ? "WHERE " : FilTit + " AND ") + col + " LIKE '" +
                                   Rutinas::Duplica_Comillas(Buscar.Text()) + "%'";
        return Gen().GenIden_Consulta("GE_TITE", Dtite, filtro, col);
    }
    void Abre_Fila() override {
        if (!Hay_Fila_Actual()) return;
        ado::Recordset rs = Dtite.Recordset();
        const std::string codigo = catalogs::N(catalogs::Entero(rs, "CODITITE"));
        if (BUSQUEDA) {
            Elige(catalogs::Texto(rs, "IDENTITE"), codigo);
            return;
        }
        if (!Puede_Abrir()) return;
        Codigo.Text(codigo);
        Iden.Text(catalogs::Texto(rs, "IDENTITE"));
        Descri.Text(catalogs::Texto(rs, "DESCTITE"));
        Muestra_Registro();
    }
    bool Familia_Existe(const std::string& iden) override {
        return Gen().GenIden_Existe(0, "GE_TITE", "IDENTITE", iden, "");
    }
    bool Familia_Registra(int32_t& codigo) override {
        return Gen().GenIden_Registra(0, "GE_TITE", "CODITITE", "IDENTITE", "DESCTITE", codigo, Iden.Text(),
                                      Descri.Text(), "", "", 0, 0, "", "", "");
    }
    bool Familia_Borra(int32_t codigo) override { return Gen().GenIden_Borra(0, "GE_TITE", "CODITITE", codigo); }
};

struct Marco : ::testing::Test {
    prueba::Entorno e;
    forms::ScriptedUser& u = *e.usuario;
    std::shared_ptr<Fprutit> f;

    void SetUp() override {
        forms::Register<Fprutit>("Fprutit");
        e.Inserta("GE_TITE", "CODITITE, IDENTITE, DESCTITE",
                  "(1, 'A', 'ABOGADO'), (2, 'B', 'BACHILLER'), (3, 'D''A', 'DOCTORA D''AZA')");
    }
    void Abre(const std::string& derechos) {
        f = std::static_pointer_cast<Fprutit>(forms::Create("Fprutit"));
        f->Tag(derechos);
        f->Show();
    }
    int64_t Filas() { return e.srv.Value("SELECT COUNT(*) FROM GE_TITE").ToLong(); }
};

TEST_F(Marco, LosDerechosDelTagHabilitanNuevoYBorrar) {
    struct Caso {
        const char* tag;
        bool nuevo, borrar, modifica, especial;
    } casos[] = {{"", false, false, false, false},   {"111", false, false, false, false},
                 {"222", true, true, true, false},   {"227", true, true, true, true},
                 {"221", true, false, true, false},  {"121", false, false, true, false},
                 {"7", false, false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tag);
        Abre(c.tag);
        EXPECT_EQ(f->ToolBar.Buttons(6).Enabled, c.nuevo);
        EXPECT_EQ(f->ToolBar.Buttons(8).Enabled, c.borrar);
        EXPECT_EQ(f->Crea(), c.nuevo);
        EXPECT_EQ(f->Modifica(), c.modifica);
        EXPECT_EQ(f->Especial(), c.especial);
        forms::Unload(*f);
    }
}

TEST_F(Marco, EnterEnLaBusquedaVaciaAbreUnRegistroNuevoSoloConDerechoDeCrear) {
    Abre("111");
    u.type(f->Buscar, "");
    u.press(forms::vbKeyReturn);
    EXPECT_TRUE(f->En_Busqueda());
    EXPECT_EQ(f->ActiveControl(), &f->Buscar);
    forms::Unload(*f);

    Abre("222");
    u.type(f->Buscar, "");
    u.press(forms::vbKeyReturn);
    EXPECT_FALSE(f->En_Busqueda());
    EXPECT_EQ(f->ActiveControl(), &f->Iden);
    // an untouched new record goes back without a question
    u.click(f->Buscar);
    EXPECT_TRUE(f->En_Busqueda());
    EXPECT_TRUE(u.messages().empty());
}

TEST_F(Marco, EnterConTextoAbreLaFilaYLaPreguntaCuidaLoDigitado) {
    Abre("222");
    u.type(f->Buscar, "B");
    EXPECT_EQ(f->Dbusca.RowCount(), 1);
    u.press(forms::vbKeyReturn);
    ASSERT_FALSE(f->En_Busqueda());
    EXPECT_EQ(f->Codigo.Text(), "2");
    EXPECT_EQ(f->Descri.Text(), "BACHILLER");
    EXPECT_EQ(f->Buscar.Text(), "");
    EXPECT_EQ(f->ActiveControl(), &f->Descri);
    // back without typing: no question
    u.click(f->Buscar);
    EXPECT_TRUE(f->En_Busqueda());
    EXPECT_TRUE(u.messages().empty());
    // typed, then No: the record face stays with the focus in the description
    u.dblclick(f->Dbusca, 0);
    u.type(f->Descri, "X");
    u.answer(forms::vbNo);
    u.click(f->Buscar);
    ASSERT_EQ(u.messageTexts().size(), 1u);
    EXPECT_EQ(u.messageTexts()[0], "Se perderán los datos digitados. Desea Continuar?");
    EXPECT_FALSE(f->En_Busqueda());
    EXPECT_EQ(f->ActiveControl(), &f->Descri);
    // Yes: the search face, its box emptied
    u.answer(forms::vbYes);
    f->Salida();
    EXPECT_TRUE(f->En_Busqueda());
    EXPECT_EQ(f->Buscar.Text(), "");
    // Exit on the search face closes the window
    f->Salida();
    EXPECT_FALSE(f->IsLoaded());
}

TEST_F(Marco, LaBusquedaConComillaYElSelectorConFiltro) {
    Abre("222");
    u.type(f->Buscar, "D'");
    EXPECT_EQ(f->Buscar.Text(), "D'");
    EXPECT_EQ(f->Dbusca.RowCount(), 1);
    u.click(f->Opc[1]);
    EXPECT_EQ(f->Dbusca.RowCount(), 0);  // no description begins with "D'"
    EXPECT_EQ(f->ActiveControl(), &f->Buscar);
    forms::Unload(*f);

    // the picker: the caller's filter keeps the lawyer out; a double click chooses
    auto p = std::static_pointer_cast<Fprutit>(forms::Create("Fprutit"));
    p->BUSQUEDA = true;
    p->FilTit = " WHERE IDENTITE <> 'A'";
    p->Tag("111");
    u.whenShown("Fprutit", [&](forms::Form&) {
        EXPECT_EQ(p->Dbusca.RowCount(), 2);
        u.dblclick(p->Dbusca, 1);
    });
    p->Show(forms::vbModal);
    EXPECT_EQ(p->SelecIde, "D'A");
    EXPECT_EQ(p->SelecCod, "3");
    EXPECT_FALSE(p->BUSQUEDA);

    // closed without a choice: nothing chosen
    auto q = std::static_pointer_cast<Fprutit>(forms::Create("Fprutit"));
    q->BUSQUEDA = true;
    u.whenShown("Fprutit", [&](forms::Form& w) { u.close(w); });
    q->Show(forms::vbModal);
    EXPECT_EQ(q->SelecIde, "");
}

TEST_F(Marco, GuardaValidaYBorra) {
    Abre("227");
    u.clickButton(f->ToolBar, int16_t{6});
    // blank identifier, then a taken one, then a good one
    struct Paso {
        const char* iden;
        const char* desc;
        const char* mensaje;
    } pasos[] = {{"", "X", "Identificador no puede estar en blanco"},
                 {"E", "", "Descripción no puede estar en blanco"},
                 {"B", "BIS", "Identificador ya existe"}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.mensaje);
        f->Iden.Text(p.iden);
        f->Descri.Text(p.desc);
        u.clickButton(f->ToolBar, int16_t{7});
        ASSERT_FALSE(u.messageTexts().empty());
        EXPECT_EQ(u.messageTexts().back(), p.mensaje);
    }
    EXPECT_EQ(Filas(), 3);
    f->Iden.Text("E");
    f->Descri.Text("ECONOMISTA");
    u.click(f->Descri);
    u.press(forms::vbKeyReturn);  // Enter in the description saves
    EXPECT_EQ(Filas(), 4);
    EXPECT_FALSE(f->En_Busqueda());  // a new blank record follows
    EXPECT_EQ(f->Iden.Text(), "");

    // delete: nothing on a new record; asked, then gone
    const size_t antes = u.messages().size();
    f->Borrar_Regis();
    EXPECT_EQ(u.messages().size(), antes);
    u.answer(forms::vbYes);  // leave the blank record
    u.click(f->Buscar);
    u.type(f->Buscar, "E");
    u.press(forms::vbKeyReturn);
    ASSERT_EQ(f->Descri.Text(), "ECONOMISTA");
    u.answer(forms::vbYes);
    u.clickButton(f->ToolBar, int16_t{8});
    EXPECT_EQ(u.messageTexts().back(), "Está seguro de borrar registro?");
    EXPECT_EQ(Filas(), 3);
    EXPECT_TRUE(f->En_Busqueda());
}

TEST_F(Marco, SinDerechoDeModificarNoSeAbreNiSeGuarda) {
    Abre("211");
    u.type(f->Buscar, "A");
    u.dblclick(f->Dbusca, 0);
    EXPECT_EQ(u.messageTexts().back(), "Usuario no tiene acceso a modificar");
    EXPECT_TRUE(f->En_Busqueda());
    // the navigation moves the grid's row only
    f->Buscar.Text("");
    f->Mueve_Final();
    EXPECT_EQ(f->Dbusca.Row(), 2);
    f->Mueve_Proximo();
    EXPECT_EQ(f->Dbusca.Row(), 2);
    f->Mueve_Inicio();
    EXPECT_EQ(f->Dbusca.Row(), 0);
    f->Mueve_Anterior();
    EXPECT_EQ(f->Dbusca.Row(), 0);
}

}  // namespace
