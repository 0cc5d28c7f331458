// A small catalog window written the way the system writes its windows: a
// search face with a data grid, a record face, a toolbar, focus moves, message
// boxes, and the same window opened modally as a picker by another window.
// Driven end to end by a scripted user and by nobody.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/user.h"
#include "vb/error.h"
#ifdef FORMS_TEST_WITH_ADO
#include "forms/data.h"

using namespace forms;

namespace {

struct Pais {
    int32_t codigo;
    std::string iden, descri;
};
std::vector<Pais> g_paises;
std::vector<std::string> g_log;

// ---------------------------------------------------------------- the catalog window

class Fpaises : public Form {
public:
    Panel PanelBusca{this, "PanelBusca"};
    DataControl Dpais{this, "Dpais"};
    DataGrid Dbusca{this, "Dbusca"};
    Label Label44{this, "Label44"};
    Panel SSPanel2{this, "SSPanel2"};
    TextBox Codigo{this, "Codigo"};
    ControlArray<OptionButton> Opc{this, "Opc", 2};
    TextBox Buscar{this, "Buscar"};
    TextBox Iden{this, "Iden"};
    TextBox Descri{this, "Descri"};
    Toolbar ToolBar{this, "ToolBar"};
    CommandButton Bsal{this, "Bsal"};

    bool BUSQUEDA = false;
    std::string SelecIde;
    std::string SelecCod;

    Fpaises() : Form("Fpaises") {
        Caption("Registro de País");
        Expose("BUSQUEDA", BUSQUEDA);
        Expose("SelecIde", SelecIde);
        Expose("SelecCod", SelecCod);
        Dpais.Container(&PanelBusca);
        Dbusca.Container(&PanelBusca);
        Label44.Container(&PanelBusca);
        Label44.Caption("Doble Click -> Selecciona Registro");
        Codigo.Container(&SSPanel2);
        Codigo.Visible(false);
        Dbusca.DataSource(&Dpais);
        Opc[0].Caption("&Identificador");
        Opc[1].Caption("Descripción");
        Opc[0].Value(true);
        const char* captions[] = {"Inicio", "Anterior", "Próximo", "Final", "", "Nuevo",
                                  "Registrar", "Borrar", "Listado", "", "Ayuda", "Salida"};
        for (int i = 0; i < 12; ++i)
            ToolBar.AddButton(-1, "", captions[i], (i == 4 || i == 9) ? tbrSeparator : tbrDefault);
        Buscar.TabIndex(0);
        Iden.TabIndex(1);
        Descri.TabIndex(2);

        Buscar.Change = [this] { Buscar_Change(); };
        Buscar.GotFocus = [this] { Buscar_GotFocus(); };
        Buscar.KeyPress = [this](int16_t& k) { Buscar_KeyPress(k); };
        Iden.KeyPress = [this](int16_t& k) { Campo_KeyPress(k); };
        Descri.KeyPress = [this](int16_t& k) { Campo_KeyPress(k); };
        Opc.Wire([this](OptionButton& o, int16_t i) { o.Click = [this, i] { Opc_Click(i); }; });
        Dbusca.DblClick = [this] { Dbusca_DblClick(); };
        ToolBar.ButtonClick = [this](ToolbarButton& b) { ToolBar_ButtonClick(b); };
        Bsal.Click = [this] { Salida(); };
    }

    void Nuevo_Regis() {
        Codigo.Text("");
        Iden.Text("");
        Descri.Text("");
        Iden.Enabled(true);
        PanelBusca.Visible(false);
        Buscar.Text("");
        Iden.SetFocus();
        snapshot_ = Valores();
    }

    bool Valida_Panta() {
        if (Iden.Text().empty()) {
            Iden.SetFocus();
            MsgBox("Identificador no puede estar en blanco", vbExclamation, "Mensaje");
            return false;
        }
        if (Descri.Text().empty()) {
            Descri.SetFocus();
            MsgBox("Descripción no puede estar en blanco", vbExclamation, "Mensaje");
            return false;
        }
        return true;
    }

    void Registrar() {
        if (PanelBusca.Visible()) return;
        if (!Valida_Panta()) return;
        if (Codigo.Text().empty()) {
            for (const auto& p : g_paises)
                if (p.iden == Iden.Text()) {
                    Iden.SetFocus();
                    MsgBox("Identificador ya existe", vbExclamation, "Mensaje");
                    return;
                }
            g_paises.push_back({static_cast<int32_t>(g_paises.size() + 1), Iden.Text(), Descri.Text()});
        } else {
            for (auto& p : g_paises)
                if (std::to_string(p.codigo) == Codigo.Text()) p = {p.codigo, Iden.Text(), Descri.Text()};
        }
        Consulta();
        Nuevo_Regis();
    }

    void Salida() {
        if (!PanelBusca.Visible()) {
            Buscar.SetFocus();
            return;
        }
        Unload(*this);
    }

protected:
    void Form_Load() override {
        g_log.push_back("Fpaises.Load");
        Consulta();
    }
    void Form_Activate() override { g_log.push_back("Fpaises.Activate"); }
    void Form_Unload(int16_t&) override {
        g_log.push_back("Fpaises.Unload");
        BUSQUEDA = false;
    }

private:
    std::string snapshot_;

    std::string Valores() const { return Codigo.Text() + "|" + Iden.Text() + "|" + Descri.Text(); }

    void Consulta() {
        std::string like = Buscar.Text();
        ado::Recordset rs = ado::Recordset::New();
        rs.Fields().Append("CODIPAIS", ado::adInteger);
        rs.Fields().Append("IDENPAIS", ado::adVarChar, 10);
        rs.Fields().Append("DESCPAIS", ado::adVarChar, 60);
        rs.Open();
        for (const auto& p : g_paises) {
            const std::string& key = Opc[0].Value() ? p.iden : p.descri;
            if (key.rfind(like, 0) != 0) continue;
            rs.AddNew();
            rs("CODIPAIS").Value(vb::Variant(p.codigo));
            rs("IDENPAIS").Value(vb::Variant(p.iden));
            rs("DESCPAIS").Value(vb::Variant(p.descri));
            rs.Update();
        }
        if (rs.RecordCount() > 0) rs.MoveFirst();
        Dpais.Recordset(rs);
    }

    void Buscar_Change() { Consulta(); }

    void Buscar_GotFocus() {
        if (PanelBusca.Visible()) return;
        if (Valores() != snapshot_) {
            if (MsgBox("Se perderán los datos digitados. Desea Continuar?", vbYesNo + vbQuestion, " Confirmación ") ==
                vbNo) {
                Descri.SetFocus();
                return;
            }
        }
        PanelBusca.Visible(true);
        Buscar.Text("");
        if (Buscar.CanFocus()) Buscar.SetFocus();
    }

    void Buscar_KeyPress(int16_t& KeyAscii) {
        if (KeyAscii != vbKeyReturn) return;
        KeyAscii = 0;
        if (Buscar.Text().empty()) Nuevo_Regis();
        else Dbusca_DblClick();
    }

    void Campo_KeyPress(int16_t& KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            KeyAscii = 0;
            Registrar();
        }
    }

    void Opc_Click(int16_t Index) {
        g_log.push_back("Opc_Click " + std::to_string(Index));
        Consulta();
        if (Buscar.CanFocus()) Buscar.SetFocus();
    }

    void Dbusca_DblClick() {
        if (Dbusca.Row() < 0) return;
        ado::Recordset rs = Dpais.Recordset();
        if (BUSQUEDA) {
            SelecIde = rs("IDENPAIS").Value().ToString();
            SelecCod = rs("CODIPAIS").Value().ToString();
            Unload(*this);
            return;
        }
        Codigo.Text(rs("CODIPAIS").Value().ToString());
        Iden.Text(rs("IDENPAIS").Value().ToString());
        Descri.Text(rs("DESCPAIS").Value().ToString());
        PanelBusca.Visible(false);
        Descri.SetFocus();
        snapshot_ = Valores();
    }

    void ToolBar_ButtonClick(ToolbarButton& Button) {
        switch (Button.Index()) {
            case 6: Nuevo_Regis(); break;
            case 7: Registrar(); break;
            case 12: Salida(); break;
            default: break;
        }
    }
};

// ---------------------------------------------------------------- a caller that uses it as a picker

class Fprovincia : public Form {
public:
    TextBox IdePais{this, "IdePais"};
    Label NomPais{this, "NomPais"};
    CommandButton Bpais{this, "Bpais"};

    Fprovincia() : Form("Fprovincia") {
        Bpais.Click = [this] { Bpais_Click(); };
        IdePais.LostFocus = [this] { Busca_Pais(); };
    }

protected:
    void Form_Activate() override { g_log.push_back("Fprovincia.Activate"); }
    void Form_Deactivate() override { g_log.push_back("Fprovincia.Deactivate"); }

private:
    void Bpais_Click() {
        // The picker protocol: fresh instance, picker mode, modal, read, release.
        Form& picker = Default("Fpaises");
        Unload(picker);
        picker.Member("BUSQUEDA", vb::Variant(true));
        picker.Show(vbModal);
        IdePais.SetFocus();
        std::string ide = picker.Member("SelecIde").ToString();
        if (!ide.empty()) {
            IdePais.Text(ide);
            Busca_Pais();
        }
        Unload(picker);
        Release("Fpaises");
    }

    void Busca_Pais() {
        NomPais.Caption("");
        for (const auto& p : g_paises)
            if (p.iden == IdePais.Text()) NomPais.Caption(p.descri);
    }
};

class CatalogWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Register<Fpaises>("Fpaises");
        g_paises = {{1, "RD", "República Dominicana"}, {2, "HT", "Haití"}, {3, "RU", "Rusia"}};
        g_log.clear();
        user = std::make_shared<ScriptedUser>();
        SetUser(user);
    }
    void TearDown() override { Reset(); }
    std::shared_ptr<ScriptedUser> user;
};

TEST_F(CatalogWindow, APickerOpenedFromAHandlerReturnsTheDoubleClickedRow) {
    auto prov = New<Fprovincia>();
    prov->Show();
    user->whenShown("Fpaises", [this](Form& f) {
        auto& w = static_cast<Fpaises&>(f);
        EXPECT_TRUE(w.Buscar.HasFocus());
        EXPECT_EQ(w.Dbusca.RowCount(), 3);
        user->type(w.Buscar, "R");
        EXPECT_EQ(w.Dbusca.RowCount(), 2);
        EXPECT_EQ(w.Dbusca.CellText(1, 1), "RU");
        user->dblclick(w.Dbusca, 1);
    });
    g_log.clear();
    user->click(prov->Bpais);
    EXPECT_EQ(user->pendingScripts(), 0u);
    EXPECT_EQ(user->shows(prov->IdePais), "RU");
    EXPECT_EQ(user->shows(prov->NomPais), "Rusia");
    EXPECT_TRUE(prov->IdePais.HasFocus());
    EXPECT_EQ(g_log, (std::vector<std::string>{"Fpaises.Load", "Fprovincia.Deactivate", "Fpaises.Activate",
                                               "Fpaises.Unload", "Fprovincia.Activate"}));
    EXPECT_EQ(Forms().size(), 1u);
}

TEST_F(CatalogWindow, ClosingThePickerWithoutChoosingLeavesTheCallerAlone) {
    auto prov = New<Fprovincia>();
    prov->Show();
    prov->IdePais.Text("HT");
    user->whenShown("Fpaises", [this](Form& f) { user->close(f); });
    user->click(prov->Bpais);
    EXPECT_EQ(prov->IdePais.Text(), "HT");
}

TEST_F(CatalogWindow, TheRecordFaceAsksBeforeLosingTypedData) {
    auto& w = static_cast<Fpaises&>(Default("Fpaises"));
    w.Show();
    user->type(w.Buscar, "H");
    user->press(vbKeyReturn);  // Enter on a search text opens the current row
    EXPECT_FALSE(w.PanelBusca.Visible());
    EXPECT_EQ(w.Iden.Text(), "HT");
    EXPECT_TRUE(w.Descri.HasFocus());

    // Back to the search box without typing: no question.
    user->click(w.Buscar);
    EXPECT_TRUE(w.PanelBusca.Visible());
    EXPECT_TRUE(user->messages().empty());

    user->type(w.Buscar, "H");
    user->press(vbKeyReturn);
    user->type(w.Descri, "!");
    user->answer(vbNo);
    user->click(w.Buscar);
    EXPECT_EQ(user->messageTexts().back(), "Se perderán los datos digitados. Desea Continuar?");
    EXPECT_FALSE(w.PanelBusca.Visible());
    EXPECT_TRUE(w.Descri.HasFocus());

    user->answer(vbYes);
    user->click(w.Buscar);
    EXPECT_TRUE(w.PanelBusca.Visible());
    EXPECT_TRUE(w.Buscar.HasFocus());
    EXPECT_EQ(g_paises[1].descri, "Haití");  // nothing saved
}

TEST_F(CatalogWindow, ToolbarNewSaveAndExit) {
    auto& w = static_cast<Fpaises&>(Default("Fpaises"));
    w.Show();
    user->clickButton(w.ToolBar, static_cast<int16_t>(6));  // Nuevo
    EXPECT_FALSE(w.PanelBusca.Visible());
    EXPECT_TRUE(w.Iden.HasFocus());
    user->type(w.Descri, "Cuba");
    user->clickButton(w.ToolBar, static_cast<int16_t>(7));  // Registrar without an identifier
    EXPECT_EQ(user->messageTexts().back(), "Identificador no puede estar en blanco");
    EXPECT_TRUE(w.Iden.HasFocus());  // the focus moved before the message
    user->type(w.Iden, "RD");
    user->press(vbKeyReturn);
    EXPECT_EQ(user->messageTexts().back(), "Identificador ya existe");
    user->type(w.Iden, "\b\bCU");
    user->press(vbKeyReturn);
    ASSERT_EQ(g_paises.size(), 4u);
    EXPECT_EQ(g_paises[3].descri, "Cuba");
    EXPECT_TRUE(w.Iden.HasFocus());  // a new blank record follows a save
    EXPECT_EQ(w.Iden.Text(), "");

    user->clickButton(w.ToolBar, static_cast<int16_t>(12));  // Exit on the record face: search face
    EXPECT_TRUE(w.PanelBusca.Visible());
    EXPECT_EQ(w.Dbusca.RowCount(), 4);
    user->click(w.Opc[1]);  // search by description
    user->type(w.Buscar, "Cu");
    EXPECT_EQ(w.Dbusca.RowCount(), 1);
    user->click(w.Bsal);  // Exit on the search face closes the window
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(g_log.back(), "Fpaises.Unload");
    EXPECT_EQ(w.Dbusca.RowCount(), 0);  // the unloaded window let its rows go
}

TEST_F(CatalogWindow, NobodyCannotPickSoTheModalPickerIsAnError) {
    SetUser(nullptr);
    auto& w = Default("Fpaises");
    w.Member("BUSQUEDA", vb::Variant(true));
    try {
        w.Show(vbModal);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), err::ModalLeftOpen);
    }
}

}  // namespace
#endif
