// The in-transit operations window: which items a box lists, the filters,
// choosing an operation (with its refusals), marking, the group buttons and
// the automatic choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "cashdesk/fcaoptr.h"
#include "cashdesk/fcaotan.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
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

// Annulment: marked lines one by one (in the list's order), each refusal said
// and the run going on.
class AnulacionTransito : public Transito {
protected:
    // A miscellaneous receipt prepared as it is in the savings window: its
    // transaction is both the register and the activity of the relation.
    int32_t Recibo(const std::string& tipo, const std::string& orden, const std::string& cxp = "NULL") {
        srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, ESTATRAN, TIPORECI, MONTTRAN, CODICAJA, CODICXPA) VALUES (1, 'A', '" +
                 tipo + "', 80, -1, " + cxp + ")");
        const int32_t t = static_cast<int32_t>(srv.Value("SELECT MAX(CODITRAN) FROM CA_TRAN").ToLong());
        Item(tipo, 3, "NULL", t, t, 80, orden);
        srv.Exec("UPDATE CA_RELA SET CODITRAN = " + std::to_string(t) + " WHERE CODIREGI = " + std::to_string(t));
        return t;
    }
    static void Marca(Fcaoptr& v, const std::string& nombre) {
        v.Lreci.ListIndex(Linea(v, nombre));
        int16_t espacio = 32;
        v.Lreci_KeyPress(espacio);
    }
    std::string Estado(const std::string& orden) {
        return srv.Value("SELECT ESTARELA FROM CA_RELA WHERE ALAORDEN = '" + orden + "'").ToString();
    }
};

TEST_F(AnulacionTransito, NothingMarkedAnnulsNothing) {
    const int32_t t = Recibo("RV", "Recibo");
    auto v = Abre();
    v->Anular_Click();
    EXPECT_EQ(sesion.usuario->messageTexts().back(), "Debe marcar las transacciones a anular");
    EXPECT_TRUE(v->IsLoaded());
    EXPECT_EQ(Estado("Recibo"), "A");
    EXPECT_EQ(srv.Value("SELECT ESTATRAN FROM CA_TRAN WHERE CODITRAN = " + std::to_string(t)).ToString(), "A");
    // Marked but not confirmed: nothing either.
    Marca(*v, "Recibo");
    sesion.usuario->answer(forms::vbNo);
    v->Anular_Click();
    EXPECT_EQ(Estado("Recibo"), "A");
}

TEST_F(AnulacionTransito, EachMarkedLineIsUndoneOrRefusedAndTheRunGoesOn) {
    Sesion::Codigo_Usuario = 7;
    const int32_t rv = Recibo("RV", "Ingreso");
    // An expense receipt whose payable was partly paid stays as it is.
    srv.Exec("INSERT INTO CP_TRAN (CODIEMPR, DOCUTRAN, MONTTRAN, BALAPEND, ESTATRAN) VALUES (1, 'F-9', 50, 20, 'A')");
    const auto cxp = srv.Value("SELECT MAX(CODITRAN) FROM CP_TRAN").ToString();
    const int32_t rr = Recibo("RR", "Egreso", cxp);
    Item("CO", 3, "NULL", 30, 4, 100, "Cobro sin razon");
    Item("CO", 3, "NULL", 31, 4, 100, "Cobro con posterior");
    Item("CO", 3, "NULL", 31, 5, 100, "Cobro posterior");
    Item("XX", 3, "NULL", 32, 1, 10, "Otra clase");
    Item("AH", 3, "NULL", 33, 1, 10, "Retiro");
    srv.Exec("UPDATE CA_RELA SET CODIDOCU = 5 WHERE ALAORDEN = 'Retiro'");  // paid by a cheque
    auto v = Abre();
    v->USUAANTE = 4;
    for (const char* n : {"Ingreso", "Egreso", "Cobro sin razon", "Cobro con posterior", "Otra clase", "Retiro"})
        Marca(*v, n);
    sesion.usuario->answer(forms::vbYes);
    // The first collection's reason is cancelled, the second's given.
    sesion.usuario->whenShown("Fcaotan", [](forms::Form& f) { static_cast<Fcaotan&>(f).SSCommand2.Click(); });
    sesion.usuario->whenShown("Fcaotan", [&](forms::Form& f) {
        auto& d = static_cast<Fcaotan&>(f);
        sesion.usuario->type(d.Concepto, "Error del cajero");
        d.SSCommand1_Click();
    });
    const std::size_t antes = sesion.usuario->messageTexts().size();
    v->Anular_Click();
    auto m = sesion.usuario->messageTexts();
    m.erase(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(antes));
    EXPECT_EQ(m, (std::vector<std::string>{
                     "Está seguro de anular el o los recibos?",
                     "La anulación de movimientos de ahorros en tránsito no está disponible en este programa",
                     "El recibo tiene cuenta x pagar [Documento: F-9] relacionada con pagos aplicados",
                     "No se pudo anular el recibo",
                     "No especificó la razón para la operación:",
                     "Existen actividades posteriores a esta actividad"}));

    // The income receipt and the item with nothing to undo are closed, by this user.
    EXPECT_EQ(Estado("Ingreso"), "N");
    EXPECT_EQ(Estado("Otra clase"), "N");
    EXPECT_EQ(srv.Value("SELECT USUAANUL FROM CA_RELA WHERE ALAORDEN = 'Ingreso'").ToLong(), 7);
    auto t = srv.Rows("SELECT ESTATRAN, USUAANUL FROM CA_TRAN WHERE CODITRAN = " + std::to_string(rv));
    EXPECT_EQ(t[0][0].ToString(), "N");
    EXPECT_EQ(t[0][1].ToLong(), 7);
    // The refused ones stay in transit, their transactions and payable untouched.
    for (const char* n : {"Egreso", "Cobro sin razon", "Cobro con posterior", "Cobro posterior", "Retiro"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Estado(n), "A");
    }
    EXPECT_EQ(srv.Value("SELECT ESTATRAN FROM CA_TRAN WHERE CODITRAN = " + std::to_string(rr)).ToString(), "A");
    EXPECT_EQ(srv.Value("SELECT ESTATRAN FROM CP_TRAN").ToString(), "A");
    // The run closes the window and sends the teller window back to its previous user.
    EXPECT_FALSE(v->IsLoaded());
    EXPECT_TRUE(v->cambiaUsua);
    EXPECT_EQ(sesion.usuario->pendingScripts(), 0u);
}

TEST_F(AnulacionTransito, ASavingsItemWhoseAccountIsGoneStopsTheRun) {
    Item("AH", 3, "NULL", 999, 1, 10, "Cuenta perdida");
    Recibo("RV", "Recibo");
    auto v = Abre();
    Marca(*v, "Cuenta perdida");
    Marca(*v, "Recibo");
    sesion.usuario->answer(forms::vbYes);
    v->Anular_Click();
    EXPECT_EQ(sesion.usuario->messageTexts().back(), "No se encontró la cuenta");
    EXPECT_TRUE(v->IsLoaded());
    EXPECT_TRUE(v->Lreci.Enabled());
    EXPECT_EQ(Estado("Recibo"), "A");
    EXPECT_EQ(vb::Mid(v->Lreci.List(Linea(*v, "Recibo")), 3, 1), "*");
    EXPECT_FALSE(v->cambiaUsua);
}

TEST_F(AnulacionTransito, TheReasonDialogWantsANoteAndAReasonWhenTheFiscalSettingsSaySo) {
    Item("CO", 3, "NULL", 30, 4, 1234.5, "Cobro");
    srv.Exec("INSERT INTO GE_TANU (CODIEMPR, IDENTANU, DESCTANU) VALUES (1, 'ERR', 'Error de digitación')\n"
             "INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, RAANOBLG) VALUES (1, 0, 1)");
    const int32_t relacion = static_cast<int32_t>(srv.Value("SELECT CODIRELA FROM CA_RELA").ToLong());
    auto d = forms::New<Fcaotan>();
    d->CODIRELA = relacion;
    forms::Load(*d);
    EXPECT_EQ(d->Frazo.Caption(), "Operación:CO   1,234.50");
    ASSERT_EQ(d->Ctanu.ListCount(), 2);
    EXPECT_EQ(d->Ctanu.ListIndex(), 0);

    d->SSCommand1_Click();
    EXPECT_EQ(sesion.usuario->messageTexts().back(), "Debe especificar las notas");
    d->Concepto.Text("Mal cobrado");
    d->SSCommand1_Click();
    EXPECT_EQ(sesion.usuario->messageTexts().back(), "Debe especificar la razón de anulación");
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_EQ(d->Ctanu.ListIndex(), 1);  // the first reason is offered
    d->SSCommand1_Click();
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_TRUE(d->RESULT);
    EXPECT_EQ(d->CODITANU, srv.Value("SELECT CODITANU FROM GE_TANU").ToLong());
    EXPECT_EQ(d->TEXTNOTA, "Mal cobrado");

    // Without the fiscal requirement the blank reason passes as 0.
    srv.Exec("UPDATE A_COMFIS SET RAANOBLG = 0");
    auto e = forms::New<Fcaotan>();
    e->CODIRELA = relacion;
    forms::Load(*e);
    e->Concepto.Text("Sin razón");
    e->SSCommand1_Click();
    EXPECT_TRUE(e->RESULT);
    EXPECT_EQ(e->CODITANU, 0);
}

}  // namespace
