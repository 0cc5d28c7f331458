#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "data_entorno.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace {

class Flistas : public forms::Form {
public:
    Flistas() : Form("Flistas") {}
    forms::ListBox Lista{this, "Lista"};
    forms::ListBox Copia{this, "Copia"};
    forms::ComboBox Combo{this, "Combo"};
};

std::string Item(const std::string& desc, const std::string& clave) { return Rutinas::Alinea_Izquierda(desc, 40) + clave; }

class UiListas : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>(false);
        f_ = forms::New<Flistas>();
        forms::Load(*f_);
    }
    void TearDown() override {
        f_.reset();
        entorno_.reset();
    }
    std::unique_ptr<prueba::Entorno> entorno_;
    std::shared_ptr<Flistas> f_;
};

TEST_F(UiListas, FindingItemsByTheirKey) {
    auto& l = f_->Lista;
    l.AddItem(Item("Sin clave", ""));
    l.AddItem(Item("Cuenta corriente", "0012"));
    l.AddItem(Item("Ahorros", "0007"));
    l.AddItem(Item("Ahorros otra vez", "7"));

    int32_t inicio = 0, largo = 0;
    Rutinas::Busca_ItemLista(vb::Variant(int32_t{7}), l, inicio, largo);
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(inicio, 41);
    EXPECT_EQ(largo, 10);

    Rutinas::Busca_ItemLista(vb::Variant(int32_t{99}), l, inicio, largo);
    EXPECT_EQ(l.ListIndex(), 2) << "no match keeps the current item";
    Rutinas::Busca_ItemLista(vb::Variant(vb::Null), l, inicio, largo);
    EXPECT_EQ(l.ListIndex(), 2);
    Rutinas::Busca_ItemLista(vb::Variant(""), l, inicio, largo);
    EXPECT_EQ(l.ListIndex(), 0) << "an empty value finds the blank key";
    Rutinas::Busca_ItemLista(vb::Variant("12"), l, inicio, largo);
    EXPECT_EQ(l.ListIndex(), 1);

    EXPECT_TRUE(Rutinas::Busca_ItemTexto(l, "0007", 41, 10));
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_FALSE(Rutinas::Busca_ItemTexto(l, "07", 41, 10));
    EXPECT_EQ(l.ListIndex(), 2);

    LVelm::Carga_EstadoCivil(f_->Combo, -1, "(Todos)");
    ASSERT_EQ(f_->Combo.ListCount(), 6);
    EXPECT_EQ(f_->Combo.ListIndex(), 0);
    EXPECT_EQ(f_->Combo.List(3), Item("Unión Consensual", "U"));
    int32_t c_inicio = 41, c_largo = 1;
    Rutinas::Busca_ItemCombo(vb::Variant(" s "), f_->Combo, c_inicio, c_largo);
    EXPECT_EQ(f_->Combo.ListIndex(), 1);
    EXPECT_EQ(f_->Combo.Text(), Item("Soltero", "S"));
    c_inicio = 0;
    c_largo = 0;
    Rutinas::Busca_ItemCombo(vb::Variant("c"), f_->Combo, c_inicio, c_largo);
    EXPECT_EQ(f_->Combo.ListIndex(), 2) << "start and length 0 read the first character";
    EXPECT_EQ(c_inicio, 1);
    EXPECT_EQ(c_largo, 1);
}

TEST_F(UiListas, CopyingSummingAndCalendarLists) {
    auto& l = f_->Lista;
    l.MultiSelect(1);
    l.AddItem(Item("Cuota 1", "1,500.50"));
    l.AddItem(Item("Cuota 2", "250.25"));
    l.AddItem(Item("Cuota 3", "abc"));
    l.ItemData(0, 77);
    l.Selected(1, true);
    EXPECT_DOUBLE_EQ(Rutinas::Suma_Lista(l, 0, 41, 10), 1 + 250.25) << "a comma ends the leading number";
    EXPECT_DOUBLE_EQ(Rutinas::Suma_Lista(l, -1, 41, 10), 250.25);

    f_->Copia.MultiSelect(1);
    f_->Copia.AddItem("viejo");
    Rutinas::Copia_Lista(l, f_->Copia, 1);
    ASSERT_EQ(f_->Copia.ListCount(), 3);
    EXPECT_EQ(f_->Copia.List(2), l.List(2));
    EXPECT_FALSE(f_->Copia.Selected(0));
    EXPECT_TRUE(f_->Copia.Selected(1));
    EXPECT_EQ(f_->Copia.ItemData(0), 0) << "item data is not copied";
    Rutinas::Copia_Lista(l, f_->Copia, 0);
    EXPECT_FALSE(f_->Copia.Selected(1));

    Rutinas::Carga_DiasSemana(f_->Combo);
    ASSERT_EQ(f_->Combo.ListCount(), 7);
    EXPECT_EQ(f_->Combo.List(2), "Miércoles");
    EXPECT_EQ(f_->Combo.List(6), "Domingo");
    Rutinas::Carga_Meses(f_->Combo);
    ASSERT_EQ(f_->Combo.ListCount(), 12);
    EXPECT_EQ(f_->Combo.List(8), "Septiembre");
}

TEST_F(UiListas, TheAllItemStaysConsistent) {
    auto& l = f_->Lista;
    l.MultiSelect(1);
    for (const char* t : {"(Todos)", "Uno", "Dos", "Tres"}) l.AddItem(t);
    l.Click = [this] { Rutinas::Selecciona_Todos(f_->Lista); };
    auto seleccion = [&] {
        std::string s;
        for (int32_t i = 0; i < l.ListCount(); ++i) s += l.Selected(i) ? '1' : '0';
        return s;
    };

    l.Selected(0, true);  // checking "all" selects every item
    EXPECT_EQ(seleccion(), "1111");
    EXPECT_EQ(l.Tag(), "");
    l.Selected(2, false);  // unchecking one unchecks "all"
    EXPECT_EQ(seleccion(), "0101");
    l.Selected(2, true);  // checking the last one checks "all" again
    EXPECT_EQ(seleccion(), "1111");
    l.Selected(0, false);
    EXPECT_EQ(seleccion(), "0000");
    l.Selected(1, true);
    EXPECT_EQ(seleccion(), "0100") << "one item of several does not mean all";
    EXPECT_EQ(l.ListIndex(), 1) << "the current item is put back";

    l.ListIndex(-1);
    Rutinas::Selecciona_Todos(l);
    EXPECT_EQ(l.Tag(), "") << "a click without a current item leaves the list working";
    l.Selected(0, true);
    EXPECT_EQ(seleccion(), "1111");
}

TEST_F(UiListas, SelectionCheck) {
    auto& usuario = entorno_->Usuario();
    auto& l = f_->Lista;
    l.MultiSelect(1);
    l.AddItem("A");
    l.AddItem("B");
    EXPECT_FALSE(Rutinas::Valida_ListaSelect(l, "Debe seleccionar una sucursal", -1));
    EXPECT_FALSE(Rutinas::Valida_ListaSelect(l, "No se muestra", 0));
    EXPECT_FALSE(Rutinas::Valida_ListaSelect(l, "", -1));
    l.Selected(0, true);
    EXPECT_TRUE(Rutinas::Valida_ListaSelect(l, "Debe seleccionar una sucursal", -1));
    EXPECT_EQ(usuario.messageTexts(), std::vector<std::string>{"Debe seleccionar una sucursal"});
}

TEST(UiListasCuotas, InstalmentListsMoveBetweenAAndB) {
    std::string a, b;
    LVelm::Lista_Cuotas(100, a, b, "3");
    EXPECT_EQ(a, ", 3");
    LVelm::Lista_Cuotas(100, a, b, "4");
    EXPECT_EQ(a, ", 4, 3");
    LVelm::Lista_Cuotas(0, a, b, "3");
    EXPECT_EQ(a, ", 4");
    EXPECT_EQ(b, ", 3");
    a = ", 15, 2";
    b = "";
    LVelm::Lista_Cuotas(0, a, b, "1");
    EXPECT_EQ(a, ", 15, 2") << "instalment 1 is not taken for 15";
    EXPECT_EQ(b, ", 1");
    LVelm::Lista_Cuotas(50, a, b, "1");
    EXPECT_EQ(a, ", 1, 15, 2");
    LVelm::Lista_Cuotas(50, a, b, "15");
    EXPECT_EQ(a, ", 1, 2");
    EXPECT_EQ(b, ", 1, 15");
}

TEST(UiListasDatos, ComboFromACodeTableOfTheCompanyAndBranch) {
    prueba::Entorno entorno;
    entorno.Abre_Conexiones();
    ado::Connection& db = TDatCon::ConDat();
    db.Execute("CREATE TABLE PR_ZONA (CODIEMPR INT, CODISUCU INT, CODIZONA INT, DESCZONA VARCHAR(60), CODICOBR INT)");
    db.Execute("INSERT INTO PR_ZONA VALUES (1, 1, 5, 'Zona Norte', 9)");
    db.Execute("INSERT INTO PR_ZONA VALUES (1, 1, 2, 'Zona Este', 9)");
    db.Execute("INSERT INTO PR_ZONA VALUES (1, 1, 3, 'Zona Sur', 8)");
    db.Execute("INSERT INTO PR_ZONA VALUES (1, 2, 4, 'Otra sucursal', 9)");
    db.Execute("INSERT INTO PR_ZONA VALUES (2, 1, 6, 'Otra empresa', 9)");
    auto f = forms::New<Flistas>();
    forms::Load(*f);
    f->Combo.AddItem("viejo");

    EXPECT_TRUE(LVelm::Carga_Datos(1, 1, "PR_ZONA", "DESCZONA", "CODIZONA", "CODICOBR", 9, 30, f->Combo,
                                   " ORDER BY DESCZONA"));
    ASSERT_EQ(f->Combo.ListCount(), 2);
    EXPECT_EQ(f->Combo.List(0), Rutinas::Alinea_Izquierda("Zona Este", 30) + Rutinas::Alinea_Izquierda("2", 10));
    EXPECT_EQ(f->Combo.List(1), Rutinas::Alinea_Izquierda("Zona Norte", 30) + Rutinas::Alinea_Izquierda("5", 10));

    EXPECT_TRUE(LVelm::Carga_Datos(1, 1, "PR_ZONA", "DESCZONA", "CODIZONA", "", 0, 40, f->Combo, ""));
    EXPECT_EQ(f->Combo.ListCount(), 3);
    EXPECT_TRUE(LVelm::Carga_Datos(3, 1, "PR_ZONA", "DESCZONA", "CODIZONA", "", 0, 40, f->Combo, ""));
    EXPECT_EQ(f->Combo.ListCount(), 0) << "no rows is no failure";

    auto& usuario = entorno.Usuario();
    usuario.answer(forms::vbYes);  // the handler asks "Cancelar ?"
    EXPECT_FALSE(LVelm::Carga_Datos(1, 1, "PR_NOEXISTE", "DESCZONA", "CODIZONA", "", 0, 40, f->Combo, ""));
    EXPECT_EQ(usuario.messages().size(), 1u);
}

}  // namespace
