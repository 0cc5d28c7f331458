#include <gtest/gtest.h>

#include "core/ui/navegacion.h"
#include "data_entorno.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace {

class Fcampos : public forms::Form {
public:
    Fcampos() : Form("Fcampos") {
        int16_t i = 0;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&T0, &T1, &T2, &T3, &T4}) c->TabIndex(i++);
    }
    forms::TextBox T0{this, "T0"};
    forms::TextBox T1{this, "T1"};
    forms::TextBox T2{this, "T2"};
    forms::TextBox T3{this, "T3"};
    forms::TextBox T4{this, "T4"};
    forms::Label Etiqueta{this, "Etiqueta"};
    forms::Label Marco{this, "Marco"};
    forms::Label Buscar{this, "Buscar"};
    forms::TextBox Busca{this, "Busca"};
    forms::TextBox Fijo{this, "Fijo"};
    forms::ComboBox Combo{this, "Combo"};
    forms::MaskEdBox Mascara{this, "Mascara"};
    forms::Frame Cuadro{this, "Cuadro"};
    forms::CheckBox Marca{this, "Marca"};
    forms::Panel Panel3D{this, "Panel3D"};
    forms::ListBox Lista{this, "Lista"};
    forms::ListBox Digita{this, "Digita"};
    forms::Label Ayuda{this, "Ayuda"};
    forms::ProgressBar Barra{this, "Barra"};
};

class UiNavegacion : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>(false);
        f_ = forms::New<Fcampos>();
        f_->Show();
    }
    void TearDown() override {
        forms::Unload(*f_);
        f_.reset();
        entorno_.reset();
    }
    void Tecla(int16_t key) {
        int16_t adelante = forms::vbKeyAdd, atras = forms::vbKeySubtract;
        Rutinas::Navega_Controles(key, *f_, 5, adelante, atras);
        EXPECT_EQ(key, 0) << "the key is consumed";
    }
    std::unique_ptr<prueba::Entorno> entorno_;
    std::shared_ptr<Fcampos> f_;
};

TEST_F(UiNavegacion, KeypadPlusAndMinusMoveByTabOrder) {
    f_->T0.SetFocus();
    Tecla(forms::vbKeyAdd);
    EXPECT_TRUE(f_->T1.HasFocus());
    f_->T2.Enabled(false);
    f_->T3.Visible(false);
    Tecla(forms::vbKeyAdd);
    EXPECT_TRUE(f_->T4.HasFocus()) << "disabled and hidden fields are skipped";
    Tecla(forms::vbKeyAdd);
    EXPECT_TRUE(f_->T0.HasFocus()) << "from the last field back to the first";
    Tecla(forms::vbKeySubtract);
    EXPECT_TRUE(f_->T0.HasFocus()) << "minus on the first field stays";
    f_->T4.SetFocus();
    Tecla(forms::vbKeySubtract);
    EXPECT_TRUE(f_->T0.HasFocus()) << "the last field starts over at the first, whichever the key";
    f_->T1.SetFocus();
    f_->T4.Enabled(false);
    Tecla(forms::vbKeySubtract);
    EXPECT_TRUE(f_->T0.HasFocus());
    f_->T4.Enabled(true);

    f_->T0.Enabled(false);
    f_->T4.SetFocus();
    Tecla(forms::vbKeyAdd);
    EXPECT_TRUE(f_->T1.HasFocus()) << "the last field goes to the first usable one";

    int16_t otra = 65;
    int16_t adelante = 0, atras = 0;
    Rutinas::Navega_Controles(otra, *f_, 5, adelante, atras);
    EXPECT_EQ(otra, 65) << "other keys pass";
    EXPECT_EQ(adelante, forms::vbKeyEnd);
    EXPECT_EQ(atras, forms::vbKeyHome);
}

TEST_F(UiNavegacion, NoLaterFieldLeavesTheFocus) {
    f_->T2.SetFocus();
    f_->T3.Enabled(false);
    f_->T4.Enabled(false);
    int16_t key = forms::vbKeyAdd, adelante = forms::vbKeyAdd, atras = forms::vbKeySubtract;
    Rutinas::Navega_Controles(key, *f_, 6, adelante, atras);  // the form says it has six fields
    EXPECT_TRUE(f_->T2.HasFocus());
    EXPECT_EQ(key, 0);
}

TEST_F(UiNavegacion, HouseColours) {
    f_->Etiqueta.BorderStyle(0);
    f_->Marco.BorderStyle(1);
    f_->Buscar.BorderStyle(1);
    f_->Buscar.Tag("BUS");
    f_->Busca.Tag("BUS");
    f_->Fijo.Tag("BUS");
    f_->Fijo.Locked(true);
    f_->T1.Enabled(false);
    f_->Combo.Locked(true);
    f_->Mascara.Tag("BUS");
    f_->Cuadro.Tag("BUS");
    f_->Digita.Tag("DIG");
    f_->T4.Tag("NOTOCAR");
    f_->T4.BackColor(255);
    f_->T4.ForeColor(65280);
    f_->BackColor(0);

    Rutinas::Formato_Formulario(*f_, 0);

    struct Caso {
        const char* nombre;
        forms::Control& c;
        int32_t fondo, texto;
    } casos[] = {
        {"texto", f_->T0, Rutinas::Color_Blanco, forms::vbWindowText},
        {"texto deshabilitado", f_->T1, Rutinas::Color_Gris, forms::vbWindowText},
        {"busqueda", f_->Busca, Rutinas::Color_Busqueda, forms::vbWindowText},
        {"busqueda bloqueada", f_->Fijo, Rutinas::Color_Gris, forms::vbWindowText},
        {"combo bloqueado", f_->Combo, Rutinas::Color_Gris, forms::vbWindowText},
        {"mascara busqueda", f_->Mascara, Rutinas::Color_Busqueda, forms::vbWindowText},
        {"etiqueta con borde", f_->Marco, Rutinas::Color_Gris, 4210752},
        {"etiqueta busqueda", f_->Buscar, Rutinas::Color_Marco_Busqueda, forms::vbActiveTitleBar},
        {"marco busqueda", f_->Cuadro, Rutinas::Color_Marco_Busqueda, forms::vbActiveTitleBar},
        {"panel", f_->Panel3D, Rutinas::Color_Panel, Rutinas::Color_Panel},
        {"lista", f_->Lista, Rutinas::Color_Blanco, f_->Lista.ForeColor()},
        {"lista digitable", f_->Digita, Rutinas::Color_Lista_Digitable, f_->Digita.ForeColor()},
        {"no tocar", f_->T4, 255, 65280},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.c.BackColor(), c.fondo);
        EXPECT_EQ(c.c.ForeColor(), c.texto);
    }
    EXPECT_EQ(f_->Etiqueta.BackStyle(), 0) << "a label without border is transparent";
    EXPECT_EQ(f_->Etiqueta.ForeColor(), forms::vbHighlight);
    EXPECT_EQ(f_->Marca.ForeColor(), Rutinas::Color_Titulo);
    EXPECT_EQ(f_->BackColor(), forms::vbButtonFace);
}

TEST_F(UiNavegacion, LockDisableAndColour) {
    Rutinas::Bloquea_Control(&f_->T0, true);
    EXPECT_TRUE(f_->T0.Locked());
    EXPECT_EQ(f_->T0.BackColor(), Rutinas::Color_Gris);
    Rutinas::Bloquea_Control(&f_->T0, false);
    EXPECT_FALSE(f_->T0.Locked());
    EXPECT_EQ(f_->T0.BackColor(), Rutinas::Color_Blanco);

    Rutinas::Deshabilita_Control(&f_->Combo, true);
    EXPECT_FALSE(f_->Combo.Enabled());
    EXPECT_EQ(f_->Combo.BackColor(), Rutinas::Color_Gris);
    Rutinas::Deshabilita_Control(&f_->Combo, false);
    EXPECT_TRUE(f_->Combo.Enabled());
    EXPECT_EQ(f_->Combo.BackColor(), Rutinas::Color_Blanco);

    f_->T1.Locked(true);
    Rutinas::Color_Control(&f_->T1);
    EXPECT_EQ(f_->T1.BackColor(), Rutinas::Color_Gris);
    f_->Mascara.Enabled(true);
    Rutinas::Color_Control(&f_->Mascara);
    EXPECT_EQ(f_->Mascara.BackColor(), Rutinas::Color_Blanco);
    f_->Mascara.Enabled(false);
    Rutinas::Color_Control(&f_->Mascara);
    EXPECT_EQ(f_->Mascara.BackColor(), Rutinas::Color_Gris);

    f_->Barra.Max(2);
    Rutinas::Incrementa_Valor(&f_->Barra);
    Rutinas::Incrementa_Valor(&f_->Barra);
    Rutinas::Incrementa_Valor(&f_->Barra);  // past the maximum: ignored
    EXPECT_DOUBLE_EQ(f_->Barra.Value(), 2);
    Rutinas::Incrementa_Valor(&f_->T0);  // not a bar: ignored
}

TEST_F(UiNavegacion, PanelsTipsAndDragging) {
    f_->T2.Move(300, 600, 2000, 300);
    Rutinas::Ubica_Panel(f_->Cuadro, f_->T2);
    EXPECT_FLOAT_EQ(f_->Cuadro.Left(), 300);
    EXPECT_FLOAT_EQ(f_->Cuadro.Top(), 900);

    f_->Panel3D.Move(0, 0, 5000, 4000);
    f_->Cuadro.Move(100, 100, 1000, 500);
    int16_t arrastrando = -1;
    Rutinas::Arrastra_Control(arrastrando, f_->Cuadro, &f_->Panel3D, 0, 9000, 0, 200);
    EXPECT_FLOAT_EQ(f_->Cuadro.Top(), 3500) << "stops with its bottom on the container's edge";
    EXPECT_FLOAT_EQ(f_->Cuadro.Left(), 300);
    Rutinas::Arrastra_Control(arrastrando, f_->Cuadro, &f_->Panel3D, 0, -9000, 0, -9000);
    EXPECT_FLOAT_EQ(f_->Cuadro.Top(), 1);
    EXPECT_FLOAT_EQ(f_->Cuadro.Left(), 1);
    arrastrando = 0;
    Rutinas::Arrastra_Control(arrastrando, f_->Cuadro, &f_->Panel3D, 0, 500, 0, 500);
    EXPECT_FLOAT_EQ(f_->Cuadro.Top(), 1) << "not dragging: no move";

    f_->Combo.Move(1000, 2000, 3000, 315);
    f_->Combo.AddItem("Cuenta de ahorro                        0001  Sucursal principal");
    f_->Combo.ListIndex(0);
    Rutinas::Muestra_Ayuda(f_->Combo, f_->Ayuda, nullptr, 41, 0, -1, 10);
    EXPECT_TRUE(f_->Ayuda.Visible());
    EXPECT_EQ(f_->Ayuda.Caption(), "0001  Sucursal principal");
    EXPECT_FLOAT_EQ(f_->Ayuda.Top(), 2325);
    EXPECT_FLOAT_EQ(f_->Ayuda.Left(), 1000);
    EXPECT_FLOAT_EQ(f_->Ayuda.Width(), 4260);

    f_->Panel3D.Move(500, 100, 4000, 3000);
    Rutinas::Muestra_Ayuda(f_->Combo, f_->Ayuda, &f_->Panel3D, 1, 16, 3000, 0);
    EXPECT_EQ(f_->Ayuda.Caption(), "Cuenta de ahorro");
    EXPECT_FLOAT_EQ(f_->Ayuda.Top(), 2415);
    EXPECT_FLOAT_EQ(f_->Ayuda.Left(), 1500) << "right edge on the tab's edge: no move";

    f_->Combo.Move(2000, 2000, 3000, 315);
    Rutinas::Muestra_Ayuda(f_->Combo, f_->Ayuda, &f_->Panel3D, 1, 16, 3000, 0);
    EXPECT_FLOAT_EQ(f_->Ayuda.Left(), 2500 - (2500 + 3000 - 4500) - 50) << "moved left by the overflow and 50";

    Rutinas::Muestra_Ayuda(f_->Combo, f_->Ayuda, nullptr, 17, 20, -1, 0);
    EXPECT_FALSE(f_->Ayuda.Visible()) << "a blank part hides the tip";
    f_->Ayuda.Visible(true);
    f_->Combo.Visible(false);
    Rutinas::Muestra_Ayuda(f_->Combo, f_->Ayuda, nullptr, 1, 10, -1, 0);
    EXPECT_FALSE(f_->Ayuda.Visible());
}

TEST_F(UiNavegacion, ScrollExtentFromMeasuredItems) {
    f_->Lista.AddItem("Corto");
    f_->Lista.AddItem(std::string(120, 'X'));
    int32_t ancho0 = 0, alto = 0, ancho1 = 0;
    EXPECT_EQ(Rutinas::Ancho_Texto(f_->Lista, "Corto", ancho0, alto), 0);
    Rutinas::Ancho_Texto(f_->Lista, std::string(120, 'X'), ancho1, alto);
    EXPECT_GT(ancho1, ancho0);
    EXPECT_GT(alto, 0);
    EXPECT_EQ(Rutinas::Aplicar_ScrollBar(f_->Lista, 10, 0), ancho0 - 70) << "item 0 alone, less the width";
    EXPECT_EQ(Rutinas::Aplicar_ScrollBar(f_->Lista, 10, -1), ancho1 + 25);
}

TEST_F(UiNavegacion, FocusHelpers) {
    f_->T0.SetFocus();
    f_->T2.Enabled(false);
    Rutinas::Pone_Foco(&f_->T2, &f_->T3);
    EXPECT_TRUE(f_->T3.HasFocus());
    f_->T3.Visible(false);
    f_->T0.SetFocus();
    Rutinas::Pone_Foco(&f_->T2, &f_->T3);
    EXPECT_TRUE(f_->T0.HasFocus()) << "neither can take it: the focus stays";
    Rutinas::Pone_Foco(nullptr, nullptr);

    f_->T1.Text("Texto largo");
    Rutinas::Selecciona_Texto(&f_->T1);
    EXPECT_EQ(f_->T1.SelStart(), 0);
    EXPECT_EQ(f_->T1.SelLength(), 11);

    auto& usuario = entorno_->Usuario();
    Rutinas::Mensaje_Foco(&f_->T4, "Debe indicar el monto");
    EXPECT_TRUE(f_->T4.HasFocus());
    EXPECT_EQ(usuario.messageTexts(), std::vector<std::string>{"Debe indicar el monto"});
}

}  // namespace
