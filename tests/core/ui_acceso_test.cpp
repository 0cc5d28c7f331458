// Rights of window options per user class, how a maintenance window applies
// them to its buttons, and the snapshot of its values that tells unsaved
// changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/data/sesion.h"
#include "core/ui/acceso.h"
#include "core/ui/ctrfecha.h"
#include "core/ui/estado_formulario.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

namespace {

TEST(UiAcceso, TheRightsCodeIsReadByPosition) {
    struct Caso {
        const char* codigo;
        bool crea, modifica, borra, especial;
    };
    const Caso casos[] = {
        {"221", true, true, false, false}, {"217", true, false, true, true}, {"227", true, true, true, true},
        {"211", true, false, false, false}, {"", false, false, false, false}, {"111", false, false, false, false},
        {"2", true, false, false, false},  // a short code denies the missing positions
        {"122", false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        forms::Form w("Fprueba");
        forms::CommandButton nuevo(&w, "Bnuevo"), borra(&w, "Bborra"), otro(&w, "Botro");
        otro.Enabled(false);
        bool cr = !c.crea, mo = !c.modifica, bo = !c.borra, es = !c.especial;
        LVelm::Habilita_Acceso(c.codigo, &nuevo, &borra, &otro, cr, mo, bo, es);
        EXPECT_EQ(cr, c.crea);
        EXPECT_EQ(mo, c.modifica);
        EXPECT_EQ(bo, c.borra);
        EXPECT_EQ(es, c.especial);
        EXPECT_EQ(nuevo.Enabled(), c.crea);
        EXPECT_EQ(borra.Enabled(), c.borra);
        EXPECT_FALSE(otro.Enabled());  // the third control is not touched

        forms::Toolbar barra(&w, "Toolbar1");
        forms::ToolbarButton& b1 = barra.AddButton(-1, "nuevo");
        forms::ToolbarButton& b2 = barra.AddButton(-1, "borra");
        LVelm::Habilita_Acceso(c.codigo, &b1, &b2, nullptr, cr, mo, bo, es);
        EXPECT_EQ(b1.Enabled, c.crea);
        EXPECT_EQ(b2.Enabled, c.borra);
    }
    bool cr = true, mo = true, bo = true, es = true;
    LVelm::Habilita_Acceso("227", static_cast<forms::Control*>(nullptr), nullptr, nullptr, cr, mo, bo, es);
    EXPECT_TRUE(cr && mo && bo && es);  // missing buttons are skipped
}

// A maintenance window that enables its buttons from the code its caller put
// in its tag, each time it becomes active.
class Fgepais : public forms::Form {
public:
    forms::CommandButton Bnuevo{this, "Bnuevo"};
    forms::CommandButton Bborra{this, "Bborra"};
    bool modifica = false, especial = false;
    Fgepais() : Form("Fgepais") {}

protected:
    void Form_Activate() override {
        bool crea = false, borra = false;
        LVelm::Habilita_Acceso(Tag(), &Bnuevo, &Bborra, nullptr, crea, modifica, borra, especial);
    }
};

class Derechos : public ::testing::Test {
protected:
    void SetUp() override {
        e.srv.Exec(
            "SET IDENTITY_INSERT SE_USUA ON\n"
            "INSERT INTO SE_USUA (CODIUSUA, IDENUSUA, CODICLAS) VALUES (1, 'ANA', 10), (2, 'LUIS', 10), "
            "(3, 'EVA', 20), (4, 'SOL', 30), (5, 'PAZ', 40)\n"
            "SET IDENTITY_INSERT SE_USUA OFF\n"
            "INSERT INTO SE_GENE (CODICLAS, FGEPAIS, FGEPROV, GE_TITU) VALUES (10, '211', '227', NULL), "
            "(20, '217', '111', '')\n"
            "INSERT INTO SE_CAJA (CODICLAS, FCAASIG) VALUES (10, '122'), (40, '227')\n"
            "INSERT INTO SE_OPCI (TABLOPCI, DESCOPCI, CAMPOPCI) VALUES ('SE_GENE', 'Fahmovi1', 'FGEPROV'), "
            "('SE_GENE', 'Fahmovi2', 'FNOEXISTE')");
    }
    fixture::EntornoSesion e;
};

TEST_F(Derechos, EachUserGetsTheCodeOfItsClass) {
    struct Caso {
        int usuario;
        const char* tabla;
        const char* opcion;
        const char* codigo;
    };
    const Caso casos[] = {
        {1, "SE_GENE", "Fgepais", "211"},   {2, "SE_GENE", "Fgepais", "211"},  // same class, same code
        {3, "SE_GENE", "Fgepais", "217"},   {1, "SE_GENE", "FGEPAIS", "211"},  // option in any letter case
        {1, "SE_CAJA", "Fcaasig", "122"},   {3, "SE_GENE", "Fgeprov", "111"},
        {1, "SE_GENE", "Fahmovi1", "227"},  // an option described under another name
        {3, "SE_GENE", "Fahmovi1", "111"},
        {1, "SE_GENE", "Fsinopcion", "227"},  // no column: not under rights control
        {1, "SE_GENE", "GE_TITU", ""},        // a Null cell: nothing granted
        {3, "SE_GENE", "GE_TITU", ""},
        {4, "SE_GENE", "Fgepais", "111"},  // the class has no row in the rights table
        {9, "SE_GENE", "Fgepais", "111"},  // no such user
        {5, "SE_GENE", "Fgepais", "111"},
        {5, "SE_CAJA", "Fcaasig", "227"},
        {1, "SE_GENE", "CODICLAS", "227"},  // the key is no option
        {1, "SE_GENE; DROP TABLE SE_USUA", "Fgepais", "111"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tabla) + " " + c.opcion + " user " + std::to_string(c.usuario));
        EXPECT_EQ(LVelm::Acceso_Opcion(c.usuario, c.tabla, c.opcion), c.codigo);
    }
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM SE_USUA").ToLong(), 5);
}

TEST_F(Derechos, ARightThatCannotBeReadIsRefused) {
    // A rights table that does not exist, and an option described with a
    // column its table lacks: the handler is told, the answer denies.
    for (const char* opcion : {"Fgepais", "Fahmovi2"}) {
        SCOPED_TRACE(opcion);
        e.usuario->answer(forms::vbYes);
        const std::string tabla = std::string(opcion) == "Fgepais" ? "SE_NOEXISTE" : "SE_GENE";
        EXPECT_EQ(LVelm::Acceso_Opcion(1, tabla, opcion), "111");
        EXPECT_EQ(e.usuario->pendingAnswers(), 0u);
    }
}

TEST_F(Derechos, TheWindowEnablesItsButtonsFromItsClass) {
    struct Caso {
        int usuario;
        bool nuevo, borra, modifica, especial;
    };
    for (const Caso& c : {Caso{1, true, false, false, false}, Caso{3, true, true, false, true},
                          Caso{4, false, false, false, false}}) {
        SCOPED_TRACE(c.usuario);
        auto w = forms::New<Fgepais>();
        w->Tag(LVelm::Acceso_Opcion(c.usuario, "SE_GENE", "Fgepais"));
        w->Show();
        EXPECT_EQ(w->Bnuevo.Enabled(), c.nuevo);
        EXPECT_EQ(w->Bborra.Enabled(), c.borra);
        EXPECT_EQ(w->modifica, c.modifica);
        EXPECT_EQ(w->especial, c.especial);
        forms::Unload(*w);
    }
}

class Fgeclie : public forms::Form {
public:
    forms::TextBox Nombre{this, "Nombre"};
    forms::ComboBox Tipo{this, "Tipo"};
    CtrFecha Nacimiento{this, "Nacimiento"};
    forms::CheckBox Activo{this, "Activo"};
    forms::OptionButton Fisica{this, "Fisica"};
    forms::MaskEdBox Telefono{this, "Telefono"};
    forms::TextBox Fijo{this, "Fijo"};
    Fgeclie() : Form("Fgeclie") {
        Nombre.MaxLength(25);
        Telefono.Mask("(###) ###-####");
        Fijo.MaxLength(10);
        Fijo.Tag("NOTOCAR");
        Tipo.AddItem("PERSONA");
        Tipo.AddItem("EMPRESA");
    }
};

TEST(UiAcceso, TheSnapshotTellsUnsavedChanges) {
    auto usuario = std::make_shared<forms::ScriptedUser>();
    forms::SetUser(usuario);
    auto w = forms::New<Fgeclie>();
    w->Show();
    const std::string antes = LVelm::Valores_Formulario(*w);
    EXPECT_EQ(LVelm::Valores_Formulario(*w), antes);

    usuario->click(w->Activo);
    const std::string marcado = LVelm::Valores_Formulario(*w);
    EXPECT_NE(marcado, antes);
    usuario->click(w->Activo);
    EXPECT_EQ(LVelm::Valores_Formulario(*w), antes);  // put back as it was: nothing to save

    for (auto cambia : std::initializer_list<std::function<void()>>{
             [&] { usuario->type(w->Nombre, "ANA"); }, [&] { usuario->choose(w->Tipo, "EMPRESA"); },
             [&] { usuario->type(w->Nacimiento, "01022000"); }, [&] { usuario->click(w->Fisica); }}) {
        const std::string previo = LVelm::Valores_Formulario(*w);
        cambia();
        EXPECT_NE(LVelm::Valores_Formulario(*w), previo);
    }
    forms::Unload(*w);
    forms::SetUser(nullptr);
}

TEST(UiAcceso, TestValuesFillEveryFieldButTheUntouchable) {
    auto w = forms::New<Fgeclie>();
    forms::Load(*w);
    w->Fijo.Text("809");
    Rutinas::Llena_Formulario_Prueba(*w);
    EXPECT_EQ(w->BackColor(), forms::vbButtonFace);
    EXPECT_GE(w->Nombre.Text().size(), 25u);
    EXPECT_EQ(w->Nombre.Text().substr(0, 25), "01234567890123456789abcde");
    EXPECT_EQ(w->Telefono.Text(), "(999) 999-9999");
    EXPECT_EQ(w->Nacimiento.Text(), "01/06/2019");
    EXPECT_EQ(w->Tipo.ListIndex(), 1);
    EXPECT_EQ(w->Fijo.Text(), "809");
    forms::Unload(*w);
}

}  // namespace
