// The two generic code-table windows, each opened as its callers open it:
// "General" for GPS types and locations, brands and models and a plain
// table; "General Con Id" for kinships (the spouse test), the alternate
// customer states (their status), guarantee states in use, the proposed
// identifier and the picker.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/fgegeid.h"
#include "catalogs/fgegene.h"
#include "catalogs/ventanas_catalogo.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/constants.h"
#include "vb/convert.h"

namespace {

struct VentanasGenericas : ::testing::Test {
    prueba::Entorno e;
    forms::ScriptedUser& u = *e.usuario;
    void SetUp() override {
        Catalogos::Registra_Ventanas();
        Sesion::Codigo_Empresa = 1;
        Sesion::Nombre_Empresa = "COOP";
    }
    std::shared_ptr<Fgegene> Gene(const std::string& tabla, const std::string& cod, const std::string& des,
                                  const std::string& tag = "227") {
        auto f = std::static_pointer_cast<Fgegene>(forms::Create("Fgegene"));
        f->GENETABL = tabla;
        f->GENECODI = cod;
        f->GENEDESC = des;
        f->GENETITU = "Prueba";
        f->Tag(tag);
        f->Show();
        return f;
    }
    std::shared_ptr<Fgegeid> Geid(const std::string& tabla, const std::string& cod, const std::string& ide,
                                  const std::string& des, bool sin_empresa = true) {
        auto f = std::static_pointer_cast<Fgegeid>(forms::Create("Fgegeid"));
        f->GENETABL = tabla;
        f->GENECODI = cod;
        f->GENEIDEN = ide;
        f->GENEDESC = des;
        f->GENETITU = "Prueba";
        f->SINEMPRESA = sin_empresa;
        f->Tag("227");
        return f;
    }
    std::string Ultimo() { return u.messageTexts().empty() ? "" : u.messageTexts().back(); }
    vb::Variant V(const std::string& sql) { return e.srv.Value(sql); }
};

TEST_F(VentanasGenericas, GeneralBuscaPorDescripcionConContieneYGuardaUnaTablaSimple) {
    e.Inserta("GE_GRAD", "CODIGRAD, DESCGRAD", "(1, 'PRIMARIA'), (2, 'SECUNDARIA'), (3, 'UNIVERSITARIA')");
    auto f = Gene("GE_GRAD", "CODIGRAD", "DESCGRAD");
    EXPECT_TRUE(f->Dbusca[1].Visible());
    EXPECT_FALSE(f->Dbusca[0].Visible());
    u.type(f->Buscar, "ARIA");  // a contains-match: all three
    EXPECT_EQ(f->Dgene.Recordset().RecordCount(), 3);
    u.type(f->Buscar, "S");
    EXPECT_EQ(f->Dgene.Recordset().RecordCount(), 0);
    f->Buscar.Text("");
    u.clickButton(f->ToolBar, int16_t{6});
    EXPECT_FALSE(f->Iden.Visible());  // no identifier for this table
    u.type(f->Descri, "POSTGRADO");
    u.click(f->graba);
    EXPECT_EQ(V("SELECT COUNT(*) FROM GE_GRAD WHERE DESCGRAD = 'POSTGRADO'").ToLong(), 1);
    // the picker hands back the code
    forms::Unload(*f);
    auto p = std::static_pointer_cast<Fgegene>(forms::Create("Fgegene"));
    p->GENETABL = "GE_GRAD";
    p->GENECODI = "CODIGRAD";
    p->GENEDESC = "DESCGRAD";
    p->BUSQUEDA = true;
    p->GENEFILTR = "CODIGRAD > 1";
    u.whenShown("Fgegene", [&](forms::Form&) {
        EXPECT_EQ(p->Dgene.Recordset().RecordCount(), 3);
        u.type(p->Buscar, "UNI");
        u.press(forms::vbKeyReturn);
    });
    p->Show(forms::vbModal);
    EXPECT_EQ(p->Selec, "3");
    EXPECT_EQ(p->GENEFILTR, "");
}

TEST_F(VentanasGenericas, GeneralGuardaTiposYUbicacionesGps) {
    auto t = Gene("GE_TGPS", "CODITGPS", "DESCTGPS");
    u.clickButton(t->ToolBar, int16_t{6});
    ASSERT_TRUE(t->Iden.Visible());
    u.click(t->graba);
    EXPECT_EQ(Ultimo(), "El identificador no puede está en blanco");
    u.type(t->Iden, "CAS");
    u.type(t->Descri, "CASA");
    u.press(forms::vbKeyReturn);
    EXPECT_EQ(V("SELECT COUNT(*) FROM GE_TGPS WHERE IDENTGPS = 'CAS' AND DESCTGPS = 'CASA'").ToLong(), 1);
    forms::Unload(*t);

    auto l = Gene("GE_UGPS", "CODIUBIC", "DESCUBIC");
    ASSERT_TRUE(l->CboGene.Visible());
    ASSERT_EQ(l->CboGene.ListCount(), 2);  // the blank item and the type
    u.clickButton(l->ToolBar, int16_t{6});
    u.type(l->Iden, "U1");
    u.type(l->Descri, "FRENTE AL PARQUE");
    u.click(l->graba);
    EXPECT_EQ(Ultimo(), "Debe seleccionar el tipo de GPS");
    u.choose(l->CboGene, 1);
    u.type(l->TUbiNota, "PORTON VERDE");
    u.click(l->graba);
    const auto fila = e.srv.Rows("SELECT IDENUBIC, DESCUBIC, CODITGPS, DESCNOTA FROM GE_UGPS");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(vb::CStr(fila[0][0]), "U1");
    EXPECT_EQ(fila[0][2].ToLong(), 1);
    EXPECT_EQ(vb::CStr(fila[0][3]), "PORTON VERDE");
    // opened again, the location shows its type and note
    u.answer(forms::vbYes);
    u.click(l->Buscar);
    u.dblclick(l->Dbusca[0], 0);
    EXPECT_EQ(l->Descri.Text(), "FRENTE AL PARQUE");
    EXPECT_EQ(l->TUbiNota.Text(), "PORTON VERDE");
    EXPECT_EQ(l->CboGene.ListIndex(), 1);
}

TEST_F(VentanasGenericas, GeneralNoGuardaUnModeloSinMarca) {
    e.Inserta("GE_MARC", "CODIMARC, DESCMARC", "(7, 'TOYOTA')");
    auto m = Gene("GE_MODE", "CODIMODE", "DESCMODE");
    ASSERT_TRUE(m->bntMarca.Visible());
    EXPECT_EQ(m->CboGene.List(0), "Seleccione");
    u.clickButton(m->ToolBar, int16_t{6});
    u.type(m->Descri, "COROLLA");
    u.click(m->graba);
    EXPECT_EQ(Ultimo(), "Debe seleccionar la marca");
    EXPECT_EQ(V("SELECT COUNT(*) FROM GE_MODE").ToLong(), 0);
    // the brand catalog chooses the brand
    u.whenShown("Fgegene", [&](forms::Form& w) {
        auto& marcas = static_cast<Fgegene&>(w);
        EXPECT_EQ(marcas.GENETABL, "GE_MARC");
        u.dblclick(marcas.Dbusca[1], 0);
    });
    u.click(m->bntMarca);
    EXPECT_EQ(m->CboGene.ListIndex(), 1);
    u.click(m->graba);
    EXPECT_EQ(V("SELECT CODIMARC FROM GE_MODE WHERE DESCMODE = 'COROLLA'").ToLong(), 7);
}

TEST_F(VentanasGenericas, ConIdProponeElIdentificadorSiguiente) {
    struct Caso {
        const char* filas;  // identifiers already in GE_PARE
        int32_t canide;
        int16_t no_genera;
        const char* propuesto;
    } casos[] = {{"", 0, 0, "001"}, {"('9')", 2, 0, "10"}, {"('001'), ('A17'), ('010')", 0, 0, "011"},
                 {"('004')", 0, 1, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.propuesto);
        e.srv.Exec("DELETE FROM GE_PARE");
        if (*c.filas) e.srv.Exec(std::string("INSERT INTO GE_PARE (IDENPARE) VALUES ") + c.filas);
        auto f = Geid("GE_PARE", "CODIPARE", "IDENPARE", "DESCPARE");
        f->CANIDE = c.canide;
        f->NO_GENERA_IDEN = c.no_genera;
        f->Show();
        u.clickButton(f->ToolBar, int16_t{6});
        EXPECT_EQ(f->Iden.Text(), c.propuesto);
        EXPECT_EQ(f->ActiveControl(), c.no_genera ? static_cast<forms::Control*>(&f->Iden) : &f->Descri);
        forms::Unload(*f);
    }
}

TEST_F(VentanasGenericas, ConIdSoloUnParienteEsConyuge) {
    e.Inserta("GE_PARE", "CODIPARE, IDENPARE, DESCPARE, PARECONY", "(1, '001', 'ESPOSO(A)', 1), (2, '002', 'HIJO', 0)");
    auto f = Geid("GE_PARE", "CODIPARE", "IDENPARE", "DESCPARE");
    f->Show();
    EXPECT_TRUE(f->CKCONY.Visible());
    EXPECT_FALSE(f->FSUCU.Visible());
    u.clickButton(f->ToolBar, int16_t{6});
    u.type(f->Descri, "CONCUBINO(A)");
    u.click(f->CKCONY);
    u.clickButton(f->ToolBar, int16_t{7});
    EXPECT_EQ(Ultimo(), "Ya hay un pariente de tipo cónyuge asignado");
    EXPECT_EQ(V("SELECT COUNT(*) FROM GE_PARE").ToLong(), 2);
    // the spouse kinship itself keeps its mark when saved again
    u.answer(forms::vbYes);
    u.click(f->Buscar);
    u.dblclick(f->Dbusca, 0);
    ASSERT_EQ(f->Codigo.Text(), "1");
    EXPECT_EQ(f->CKCONY.Value(), 1);
    u.type(f->Descri, "CONYUGE");  // entering the box selects its text: typing replaces it
    u.clickButton(f->ToolBar, int16_t{7});
    EXPECT_EQ(vb::CStr(V("SELECT DESCPARE FROM GE_PARE WHERE CODIPARE = 1")), "CONYUGE");
    EXPECT_EQ(V("SELECT PARECONY FROM GE_PARE WHERE CODIPARE = 1").ToLong(), 1);
    forms::Unload(*f);

    // as a picker: the identifier and the code
    auto p = Geid("GE_PARE", "CODIPARE", "IDENPARE", "DESCPARE");
    p->BUSQUEDA = true;
    u.whenShown("Fgegeid", [&](forms::Form&) {
        u.type(p->Buscar, "002");
        u.press(forms::vbKeyReturn);
    });
    p->Show(forms::vbModal);
    EXPECT_EQ(p->Selec, "002");
    EXPECT_EQ(p->SelecCod, "2");
}

TEST_F(VentanasGenericas, ConIdGuardaElEstadoYListaSoloLosActivos) {
    e.Inserta("GE_ESTA_CLIE", "CODIESTA, IDENESTA, DESCESTA, ESTADO", "(1, '001', 'FALLECIDO', 'A'), (2, '002', 'VIEJO', 'I')");
    auto f = Geid("GE_ESTA_CLIE", "CODIESTA", "IDENESTA", "DESCESTA");
    f->Show();
    ASSERT_TRUE(f->cboEstado.Visible());
    EXPECT_EQ(f->Dgeid.Recordset().RecordCount(), 1);
    u.clickButton(f->ToolBar, int16_t{6});
    EXPECT_EQ(f->Iden.Text(), "003");
    u.type(f->Descri, "EMIGRADO");
    u.choose(f->cboEstado, "I-INACTIVO");
    u.clickButton(f->ToolBar, int16_t{7});
    EXPECT_EQ(vb::CStr(V("SELECT ESTADO FROM GE_ESTA_CLIE WHERE IDENESTA = '003'")), "I");
    EXPECT_EQ(vb::CStr(V("SELECT DESCESTA FROM GE_ESTA_CLIE WHERE IDENESTA = '003'")), "EMIGRADO");
}

TEST_F(VentanasGenericas, ConIdNoBorraUnEstadoDeGarantiaEnUso) {
    e.Inserta("PR_ESTA", "CODIESTA, CODIEMPR, IDENESTA, DESCESTA", "(1, 1, 'EJ', 'EJECUTADA'), (2, 1, 'LI', 'LIBRE')");
    e.srv.Exec("INSERT INTO PR_GARA (CODIEMPR, IDENGARA, CODIESTA) VALUES (1, 'G1', 1)");
    auto f = Geid("PR_ESTA", "CODIESTA", "IDENESTA", "DESCESTA", false);
    f->Show();
    EXPECT_EQ(f->Dgeid.Recordset().RecordCount(), 2);
    u.dblclick(f->Dbusca, 0);
    ASSERT_EQ(f->Codigo.Text(), "1");
    u.clickButton(f->ToolBar, int16_t{8});
    EXPECT_EQ(Ultimo(), "Existen garantías relacionadas con este estado.");
    EXPECT_EQ(V("SELECT COUNT(*) FROM PR_ESTA").ToLong(), 2);
    u.answer(forms::vbYes);  // leave the record: nothing typed, no question
    u.click(f->Buscar);
    u.dblclick(f->Dbusca, 1);
    ASSERT_EQ(f->Codigo.Text(), "2");
    u.answer(forms::vbYes);
    u.clickButton(f->ToolBar, int16_t{8});
    EXPECT_EQ(V("SELECT COUNT(*) FROM PR_ESTA").ToLong(), 1);
}

}  // namespace
