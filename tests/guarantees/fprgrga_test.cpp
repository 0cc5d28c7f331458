// The register window frame through the guarantee-group window, driven as a
// person would: type-ahead search, rights from the Tag, the picker mode and
// the question before typed data is lost.
#include <gtest/gtest.h>

#include <memory>

#include "entorno.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "guarantees/fprgrga.h"
#include "guarantees/tcongar.h"

namespace {

struct Ventana : prueba::Entorno {
    Ventana() {
        Garantias::Registra_Ventanas();
        srv.Exec("INSERT INTO PR_GRGA (CODIEMPR, IDENGRGA, DESCGRGA) VALUES (1, 'VEH', 'VEHICULOS')\n"
                 "INSERT INTO PR_GRGA (CODIEMPR, IDENGRGA, DESCGRGA) VALUES (1, 'INM', 'INMUEBLES')\n"
                 "INSERT INTO PR_GRGA (CODIEMPR, IDENGRGA, DESCGRGA) VALUES (1, 'Q''1', 'D''ORO')\n"
                 "INSERT INTO PR_GRGA (CODIEMPR, IDENGRGA, DESCGRGA) VALUES (2, 'OTR', 'OTRA EMPRESA')\n");
    }
    ~Ventana() { forms::Reset(); }
    Fprgrga& Abre(const std::string& derechos) {
        auto& w = static_cast<Fprgrga&>(forms::Default("Fprgrga"));
        w.Tag(derechos);
        w.Show();
        return w;
    }
    long Filas(const std::string& where = "") const {
        return srv.Value("SELECT COUNT(*) FROM PR_GRGA WHERE CODIEMPR = 1 " + where).ToLong();
    }
};

TEST(Fprgrga, BusquedaAlEscribirConComillaYSoloLaEmpresa) {
    Ventana v;
    Fprgrga& w = v.Abre("227");
    EXPECT_EQ(w.Caption(), "Registro de Grupo de Garantía");
    EXPECT_EQ(w.Dbusca.RowCount(), 3);
    v.usuario->type(w.Buscar, "D");
    EXPECT_EQ(w.Dbusca.RowCount(), 1);
    EXPECT_EQ(w.Dbusca.CellText(0, 2), "Q'1");
    // A quote is doubled in the filter and the rows that hold it are found;
    // whatever is typed, the query stays whole.
    v.usuario->type(w.Buscar, "'");
    EXPECT_EQ(w.Dbusca.RowCount(), 1);
    EXPECT_NE(w.Data1.RecordSource.find("LIKE 'D''%'"), std::string::npos) << w.Data1.RecordSource;
    w.Buscar.Text("X' OR 'A'='A");
    EXPECT_EQ(w.Dbusca.RowCount(), 0);
    EXPECT_TRUE(v.usuario->messageTexts().empty());
    v.usuario->click(w.Opc[0]);
    w.Buscar.Text("V");
    EXPECT_EQ(w.Dbusca.RowCount(), 1);  // by identifier now
    w.Buscar.Text("");
    EXPECT_EQ(w.Dbusca.RowCount(), 3);
    EXPECT_EQ(w.Dbusca.CellText(0, 2), "INM");  // ordered by the searched column
}

TEST(Fprgrga, NavegacionSeDetieneEnLosExtremos) {
    Ventana v;
    Fprgrga& w = v.Abre("227");
    struct Paso {
        int16_t boton;
        int32_t fila;
    };
    const Paso pasos[] = {{4, 2}, {3, 2}, {2, 1}, {1, 0}, {2, 0}, {3, 1}};
    for (const Paso& p : pasos) {
        v.usuario->clickButton(w.ToolBar, p.boton);
        EXPECT_EQ(w.Dbusca.Row(), p.fila) << "botón " << p.boton;
    }
    w.Buscar.Text("NADA");
    ASSERT_EQ(w.Dbusca.RowCount(), 0);
    for (int16_t b : {1, 2, 3, 4}) v.usuario->clickButton(w.ToolBar, b);  // nothing to move
    v.usuario->click(w.Buscar);
    EXPECT_TRUE(v.usuario->messageTexts().empty());
}

TEST(Fprgrga, SinDerechosNoCreaNiAbre) {
    Ventana v;
    Fprgrga& w = v.Abre("");
    EXPECT_FALSE(w.ToolBar.Buttons(6).Enabled);
    EXPECT_FALSE(w.ToolBar.Buttons(8).Enabled);
    EXPECT_TRUE(w.ToolBar.Buttons(7).Enabled);
    v.usuario->click(w.Buscar);
    v.usuario->press(forms::vbKeyReturn);  // empty search: a new record, refused
    EXPECT_TRUE(w.Modo_Busqueda());
    v.usuario->dblclick(w.Dbusca, 0);
    EXPECT_TRUE(w.Modo_Busqueda());
    EXPECT_EQ(v.usuario->messageTexts().back(), "Usuario no tiene acceso a modificar");
}

TEST(Fprgrga, CreaModificaYDetectaDuplicados) {
    Ventana v;
    Fprgrga& w = v.Abre("227");
    v.usuario->click(w.Buscar);
    v.usuario->press(forms::vbKeyReturn);
    ASSERT_FALSE(w.Modo_Busqueda());
    EXPECT_TRUE(w.Iden.HasFocus());
    v.usuario->type(w.Iden, "   ");
    v.usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(v.usuario->messageTexts().back(), "Identificador no puede estar en blanco");
    w.Iden.Text("VEH");
    v.usuario->type(w.Descri, "OTROS VEHICULOS");
    v.usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(v.usuario->messageTexts().back(), "Identificador ya existe");
    EXPECT_TRUE(w.Iden.HasFocus());
    w.Iden.Text("MAQ");
    v.usuario->clickButton(w.ToolBar, int16_t{7});
    EXPECT_EQ(v.Filas("AND IDENGRGA = 'MAQ' AND DESCGRGA = 'OTROS VEHICULOS'"), 1);
    EXPECT_FALSE(w.Modo_Busqueda());  // a blank record follows
    EXPECT_EQ(w.Iden.Text(), "");

    // An existing record keeps its identifier: its own row is no duplicate.
    v.usuario->click(w.Buscar);
    v.usuario->type(w.Buscar, "VEH");
    v.usuario->press(forms::vbKeyReturn);
    ASSERT_FALSE(w.Modo_Busqueda());
    EXPECT_FALSE(w.Iden.Enabled());
    EXPECT_TRUE(w.Descri.HasFocus());
    w.Descri.Text("VEHICULOS DE MOTOR");
    v.usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(v.Filas("AND IDENGRGA = 'VEH' AND DESCGRGA = 'VEHICULOS DE MOTOR'"), 1);
    EXPECT_EQ(v.Filas(), 4);
}

TEST(Fprgrga, PreguntaAntesDePerderLoDigitado) {
    Ventana v;
    Fprgrga& w = v.Abre("227");
    v.usuario->type(w.Buscar, "INM");
    v.usuario->press(forms::vbKeyReturn);
    ASSERT_FALSE(w.Modo_Busqueda());
    v.usuario->click(w.Buscar);  // nothing changed: no question
    EXPECT_TRUE(w.Modo_Busqueda());
    EXPECT_EQ(v.usuario->pendingAnswers(), 0u);

    v.usuario->type(w.Buscar, "INM");
    v.usuario->press(forms::vbKeyReturn);
    v.usuario->type(w.Descri, "INMUEBLES URBANOS");  // its text is selected on entry
    v.usuario->answer(forms::vbNo);
    v.usuario->click(w.Buscar);
    EXPECT_FALSE(w.Modo_Busqueda());
    EXPECT_EQ(w.Descri.Text(), "INMUEBLES URBANOS");
    EXPECT_EQ(v.usuario->messageTexts().back(), "Se perderán los datos digitados. Desea Continuar?");
    v.usuario->answer(forms::vbYes);
    v.usuario->clickButton(w.ToolBar, int16_t{12});  // Salida: back to the list first
    EXPECT_TRUE(w.Modo_Busqueda());
    EXPECT_EQ(v.Filas("AND DESCGRGA = 'INMUEBLES'"), 1);
    v.usuario->click(w.Bsal);  // then the window closes
    EXPECT_TRUE(forms::Forms().empty());
}

TEST(Fprgrga, SinDerechoDeCrearVuelveALaListaTrasGuardar) {
    Ventana v;
    Fprgrga& w = v.Abre("027");
    v.usuario->type(w.Buscar, "INM");
    v.usuario->press(forms::vbKeyReturn);
    ASSERT_FALSE(w.Modo_Busqueda());
    v.usuario->type(w.Descri, "INMUEBLES URBANOS");
    v.usuario->press(forms::vbKeyReturn);
    EXPECT_TRUE(w.Modo_Busqueda());
    EXPECT_TRUE(v.usuario->messageTexts().empty());
    EXPECT_EQ(v.Filas("AND DESCGRGA = 'INMUEBLES URBANOS'"), 1);
}

TEST(Fprgrga, BorrarSinModificarPuedeAbrirPeroNoGuardar) {
    Ventana v;
    Fprgrga& w = v.Abre("002");
    v.usuario->type(w.Buscar, "INM");
    v.usuario->press(forms::vbKeyReturn);
    ASSERT_FALSE(w.Modo_Busqueda());
    v.usuario->press(forms::vbKeyReturn);
    EXPECT_EQ(v.usuario->messageTexts().back(), "Usuario no tiene acceso a modificar registros");
}

TEST(Fprgrga, BorraConConfirmacion) {
    Ventana v;
    Fprgrga& w = v.Abre("222");
    v.usuario->type(w.Buscar, "INM");
    v.usuario->press(forms::vbKeyReturn);
    v.usuario->answer(forms::vbNo);
    v.usuario->clickButton(w.ToolBar, int16_t{8});
    EXPECT_EQ(v.Filas(), 3);
    v.usuario->answer(forms::vbYes);
    v.usuario->clickButton(w.ToolBar, int16_t{8});
    EXPECT_EQ(v.Filas(), 2);
    EXPECT_TRUE(w.Modo_Busqueda());
    // Another user deleted it meanwhile.
    v.usuario->type(w.Buscar, "VEH");
    v.usuario->press(forms::vbKeyReturn);
    v.srv.Exec("DELETE FROM PR_GRGA WHERE IDENGRGA = 'VEH'");
    v.usuario->answer(forms::vbYes);
    v.usuario->clickButton(w.ToolBar, int16_t{8});
    EXPECT_EQ(v.usuario->messageTexts().back(), "No se pudo eliminar el registro");
}

TEST(Fprgrga, ModoSeleccionDevuelveLaFilaSinDerechos) {
    Ventana v;
    forms::Form& w = forms::Default("Fprgrga");
    w.Member("BUSQUEDA", vb::Variant(true));
    v.usuario->whenShown("Fprgrga", [&](forms::Form& f) {
        auto& g = static_cast<Fprgrga&>(f);
        v.usuario->type(g.Buscar, "VEH");
        v.usuario->dblclick(g.Dbusca, 0);
    });
    w.Show(forms::vbModal);
    EXPECT_EQ(w.Member("SelecIde").ToString(), "VEH");
    EXPECT_EQ(w.Member("SelecCod").ToString(), "1");
    EXPECT_TRUE(v.usuario->messageTexts().empty());
    forms::Release("Fprgrga");

    forms::Form& x = forms::Default("Fprgrga");
    x.Member("BUSQUEDA", vb::Variant(true));
    v.usuario->whenShown("Fprgrga", [&](forms::Form& f) {
        v.usuario->clickButton(static_cast<Fprgrga&>(f).ToolBar, int16_t{12});
    });
    x.Show(forms::vbModal);
    EXPECT_EQ(x.Member("SelecIde").ToString(), "");
    forms::Release("Fprgrga");
}

}  // namespace
