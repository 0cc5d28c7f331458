// The in-transit operations window: which items a box lists, the filters,
// choosing an operation (with its refusals), marking, the group buttons and
// the automatic choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "cashdesk/fcaoptr.h"
#include "core/data/sesion.h"
#include "forms/form.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

class Transito : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    void SetUp() override {
        Caja_Ventanas::Registra_Ventanas();
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 3;
        Sesion::Tipo_Usuario = 3;
        srv.Exec("SET IDENTITY_INSERT GE_SUCU ON\n"
                 "INSERT INTO GE_SUCU (CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU) VALUES (1, 3, 'NORTE', 'Norte')\n"
                 "INSERT INTO GE_SUCU (CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU) VALUES (1, 4, 'SUR', 'Sur')\n"
                 "SET IDENTITY_INSERT GE_SUCU OFF\n"
                 "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, TIPOUSUA, ESTAUSUA) VALUES ('ANA', 'Ana Caja', 2, 'A')");
        // Box 1 of branch 3: it may refuse miscellaneous receipts when it restricts operations.
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, CONTOPER, CAJACORV) "
                 "VALUES (1, 3, 'C1', 'Caja 1', 'A', 0, 1)");
    }
    void Item(const std::string& tipo, int sucursal, const std::string& caja, int registro, int actividad,
              double monto, const std::string& orden) {
        srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI, CODIACTI, MONTREGI, "
                 "ALAORDEN, CODIUSUA, CODICAJA) VALUES (1, 'A', " + std::to_string(sucursal) + ", '" + tipo + "', " +
                 std::to_string(registro) + ", " + std::to_string(actividad) + ", " + std::to_string(monto) + ", '" +
                 orden + "', 1, " + caja + ")");
    }
    std::shared_ptr<Fcaoptr> Abre(int32_t relacion = 0) {
        auto v = forms::New<Fcaoptr>();
        v->CAJACODI = 1;
        v->Codi_OPTR = relacion;
        forms::Load(*v);
        return v;
    }
    static std::vector<std::string> Nombres(Fcaoptr& v) {
        std::vector<std::string> r;
        for (int32_t i = 0; i < v.Lreci.ListCount(); ++i) r.push_back(vb::Trim(vb::Mid(v.Lreci.List(i), 10, 43)));
        return r;
    }
    static int32_t Linea(Fcaoptr& v, const std::string& nombre) {
        for (int32_t i = 0; i < v.Lreci.ListCount(); ++i)
            if (vb::Trim(vb::Mid(v.Lreci.List(i), 10, 43)) == nombre) return i;
        return -1;
    }
};

TEST_F(Transito, TheBoxListsItsBranchsItemsAndThoseMeantForIt) {
    Item("CO", 3, "NULL", 10, 1, 100, "Sin caja");
    Item("CO", 3, "2", 11, 1, 200, "Para otra caja");
    Item("CO", 4, "1", 12, 1, 300, "Otra sucursal para esta caja");
    Item("CO", 4, "NULL", 13, 1, 400, "Otra sucursal");
    Item("RV", 3, "NULL", 14, 2, 50, "Recibo vario");
    auto v = Abre();
    EXPECT_EQ(Nombres(*v), (std::vector<std::string>{"Sin caja", "Otra sucursal para esta caja", "Recibo vario"}));
    EXPECT_EQ(v->Lreci.ListIndex(), 0);

    // The box's restrictions count only when it restricts operations.
    srv.Exec("UPDATE CA_CAJA SET CONTOPER = 1");
    auto r = Abre();
    EXPECT_EQ(Nombres(*r), (std::vector<std::string>{"Sin caja", "Otra sucursal para esta caja"}));

    // Filters: a name (quotes are text), a minimum amount, a kind.
    v->txtOperBus[0].Text("sin' caja");
    v->Limpia_Campos_Operaciones();
    EXPECT_TRUE(Nombres(*v).empty());
    v->txtOperBus[0].Text("CAJA");
    v->txtOperBus[1].Text("150");
    v->Limpia_Campos_Operaciones();
    EXPECT_EQ(Nombres(*v), (std::vector<std::string>{"Otra sucursal para esta caja"}));
    v->txtOperBus[0].Text("");
    v->txtOperBus[1].Text("");
    v->cbxOperBus[0].ListIndex(7);  // "RV -Recibo Vario"
    EXPECT_EQ(Nombres(*v), (std::vector<std::string>{"Recibo vario"}));
}

TEST_F(Transito, ChoosingAnOperationChecksWhatWaitsBeforeIt) {
    Item("PR", 4, "1", 20, 5, 100, "Desembolso anterior");
    Item("CO", 3, "NULL", 20, 6, 100, "Cobro del mismo");
    Item("CO", 3, "NULL", 21, 3, 100, "Cobro tardío");
    Item("RE", 3, "NULL", 21, 2, 10, "Recibo anterior");
    Item("AH", 3, "NULL", 22, 9, 70, "Retiro");
    auto v = Abre();

    // An older relation of the same loan waits: the branch is named, the window stays.
    v->Lreci.ListIndex(Linea(*v, "Cobro del mismo"));
    v->Lreci_DblClick();
    EXPECT_TRUE(v->IsLoaded());
    EXPECT_TRUE(v->LreciText.empty());
    // An earlier activity of the same register (receipts of a loan counted with its collections).
    v->Lreci.ListIndex(Linea(*v, "Cobro tardío"));
    v->Lreci_DblClick();
    EXPECT_TRUE(v->IsLoaded());
    const auto m = sesion.usuario->messageTexts();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2], "Existen transacciones en tránsito pendientes para este préstamo en la sucursal Sur");
    EXPECT_EQ(m.back(), "Existen actividades anteriores");

    // A free one is chosen and the window closes with its line.
    const int32_t i = Linea(*v, "Retiro");
    const std::string linea = v->Lreci.List(i);
    v->Lreci.ListIndex(i);
    v->Lreci_DblClick();
    EXPECT_FALSE(v->IsLoaded());
    EXPECT_EQ(v->LreciText, linea);

    // Chosen by its code when opened with one.
    const int32_t codigo = static_cast<int32_t>(vb::Val(vb::Mid(linea, 121, 10)));
    auto a = Abre(codigo);
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(a->LreciText, linea);
    auto n = Abre(9999);
    EXPECT_FALSE(n->IsLoaded());
    EXPECT_TRUE(n->LreciText.empty());
}

TEST_F(Transito, MarkingIsForUsersOfTypeThreeAndTheGroupButtonsClose) {
    Item("AH", 3, "NULL", 22, 9, 70, "Retiro");
    struct Caso {
        int16_t tipo;
        bool visible;
        const char* marca;
    };
    for (const Caso& c : {Caso{3, true, "*"}, Caso{2, false, "$"}}) {
        SCOPED_TRACE(c.tipo);
        Sesion::Tipo_Usuario = c.tipo;
        auto v = Abre();
        EXPECT_EQ(v->Anular.Visible(), c.visible);
        EXPECT_EQ(v->LabelTransito[1].Visible(), c.visible);
        int16_t espacio = 32;
        v->Lreci_KeyPress(espacio);
        EXPECT_EQ(vb::Mid(v->Lreci.List(0), 3, 1), c.marca);
        v->Bcogr_Click(1);
        EXPECT_EQ(v->BcogrIndex, 2);
        EXPECT_FALSE(v->IsLoaded());
    }
}

}  // namespace
