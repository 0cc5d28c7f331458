// Holders and related persons of an account: the lists the windows show, the
// rows staged for a registration, and who may operate the account.
#include <gtest/gtest.h>

#include <memory>

#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "inversion_prueba.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"

namespace {

using fixture::Inserta_Con_Codigos;

using inversion_prueba::Pad;
using inversion_prueba::Der;

// Account 1 and certificate 1 of customer 1: customer 2 co-owns them, 3 is a
// beneficiary with half and a card, 4 authorised, 5 attorney without a share,
// 6 of a kind the combo does not list.
struct Fijo : fixture::EntornoSesion {
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox Cpers{f.get(), "Cpers"};
    forms::ListBox Lclie{f.get(), "Lclie"};
    forms::ListBox Lrela{f.get(), "Lrela"};

    Fijo() {
        for (const char* item : {"A- Autorizada", "B- Beneficiaria", "C- Propietaria", "D- Apoderada"})
            Cpers.AddItem(item);
        Inserta_Con_Codigos(srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2",
                            "(1, 'C1', 'Ana', 'Pérez', 'Gómez'), (2, 'C2', ' Luis ', 'O''Neil', NULL), "
                            "(3, 'C3', 'Rosa', 'Díaz', 'Mora'), (4, 'C4', 'Juan', 'Soto', NULL), "
                            "(5, 'C5', 'Eva', 'Ruiz', NULL), (6, 'C6', 'Leo', 'Paz', NULL)");
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR) VALUES (1, 1, '0010000011')\n"
                 "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT) VALUES (1, 1, '0030000011')");
        for (const char* t : {"AH_RELA (CODIEMPR, CODIAHOR", "CE_RELA (CODIEMPR, CODICERT"})
            srv.Exec(std::string("INSERT INTO ") + t + ", CODICLIE, TIPOPERS, PORCBENE, NUMETARJ) VALUES "
                     "(1, 1, 2, 'C', NULL, NULL), (1, 1, 3, 'B', 50, '4111'), (1, 1, 4, 'A', 0, NULL), "
                     "(1, 1, 5, 'D', NULL, NULL), (1, 1, 6, 'X', NULL, NULL)");
    }
    std::vector<std::string> Lineas(const forms::ListBox& l) const {
        std::vector<std::string> v;
        for (int32_t i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
        return v;
    }
};

const std::string kBlancos45(45, ' ');

TEST(RelaCarga2, HoldersAndRelatedPersonsAtTheirColumns) {
    Fijo e;
    const std::vector<std::string> titulares = {
        Pad("C1 Ana Pérez", 39) + " " + Pad("P-Propietario", 15) + kBlancos45 + Pad("1", 10) + Pad("P", 10),
        Pad("C2 Luis O'Neil ", 39) + " " + Pad("C-CoPropietario", 15) + kBlancos45 + Pad("2", 10) + Pad("C", 10),
    };
    auto rela = [](const char* ide, const char* tipo, const std::string& parte, const char* tarjeta, const char* cli,
                   const char* kind) {
        return Pad(ide, 39) + " " + Pad(tipo, 15) + (parte.empty() ? std::string(10, ' ') : Der(parte, 10)) + "   " +
               Pad(tarjeta, 16) + std::string(16, ' ') + Pad(cli, 10) + Pad(kind, 10);
    };
    const std::vector<std::string> relacionados = {
        rela("C3 Rosa Díaz Mora", "B- Beneficiaria", "50", "4111", "3", "B"),
        rela("C4 Juan Soto ", "A- Autorizada", "", "", "4", "A"),
        rela("C5 Eva Ruiz ", "D- Apoderada", "", "", "5", "D"),
        // A kind the combo lacks keeps the previous text; its own letter stays.
        rela("C6 Leo Paz ", "D- Apoderada", "", "", "6", "X"),
    };
    TConAho a;
    ASSERT_TRUE(a.Ahorro_RelaCarga2(1, 1, e.Lclie, e.Lrela, e.Cpers));
    EXPECT_EQ(e.Lineas(e.Lclie), titulares);
    EXPECT_EQ(e.Lineas(e.Lrela), relacionados);
    TConIng i;
    ASSERT_TRUE(i.Aportacion_RelaCarga2(1, 1, e.Lclie, e.Lrela, e.Cpers));
    EXPECT_EQ(e.Lineas(e.Lclie), titulares);
    EXPECT_EQ(e.Lineas(e.Lrela), relacionados);
    EXPECT_EQ(e.Lineas(e.Lclie)[1].size(), 120u);

    EXPECT_FALSE(a.Ahorro_RelaCarga2(1, 9, e.Lclie, e.Lrela, e.Cpers));
    EXPECT_TRUE(e.Lineas(e.Lclie).empty());
    EXPECT_TRUE(e.Lineas(e.Lrela).empty());
    EXPECT_FALSE(i.Aportacion_RelaCarga2(2, 1, e.Lclie, e.Lrela, e.Cpers)) << "the company takes part";
}

TEST(RelaCarga, TheTellersListWithoutBeneficiaries) {
    Fijo e;
    TConAho a;
    ASSERT_TRUE(a.Ahorro_RelaCarga(1, 1, e.Lrela, e.Cpers, "TIPOPERS <> 'B'"));
    const std::vector<std::string> lineas = e.Lineas(e.Lrela);
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0], Pad("C2  Luis O'Neil ", 40) + Pad("C- Propietaria", 15) + std::string(25, ' ') +
                             Pad("2", 10) + Pad("C", 10));
    EXPECT_EQ(lineas[3].substr(80, 11), Pad("6", 10) + "D") << "the kind follows the combo's text";
    EXPECT_TRUE(a.Ahorro_RelaCarga(1, 9, e.Lrela, e.Cpers, ""));
    EXPECT_TRUE(e.Lineas(e.Lrela).empty());
}

// The holders' staging drops the batch's earlier rows and skips the owner;
// the related persons' staging appends; a share of 0 is not staged.
TEST(SpRegistraRela, StagedRowsOfTheBatch) {
    Fijo e;
    for (bool ahorro : {true, false}) {
        SCOPED_TRACE(ahorro ? "TAHCUEN" : "TCECERT");
        const std::string tabla = ahorro ? "TAHCUEN" : "TCECERT";
        TConAho a;
        TConIng i;
        auto carga = [&] {
            return ahorro ? a.Ahorro_RelaCarga2(1, 1, e.Lclie, e.Lrela, e.Cpers)
                          : i.Aportacion_RelaCarga2(1, 1, e.Lclie, e.Lrela, e.Cpers);
        };
        auto registra = [&](forms::ListBox& l, int16_t quien) {
            return ahorro ? a.Ahorro_SpRegistraRela(1, 900, l, quien) : i.Aportacion_SpRegistraRela(1, 900, l, quien);
        };
        e.srv.Exec("INSERT INTO " + tabla + " (CODIUNIC, CODIEMPR, TIPOREGI, CODICLIE) VALUES (900, 1, 'RE', 77)\n"
                   "INSERT INTO " + tabla + " (CODIUNIC, CODIEMPR, TIPOREGI, CODICLIE) VALUES (900, 1, 'PI', 78)\n"
                   "INSERT INTO " + tabla + " (CODIUNIC, CODIEMPR, TIPOREGI, CODICLIE) VALUES (901, 1, 'RE', 79)");
        ASSERT_TRUE(carga());
        ASSERT_TRUE(registra(e.Lclie, 1));
        ASSERT_TRUE(registra(e.Lrela, 0));
        const auto filas = e.srv.Rows("SELECT CODIEMPR, CODICLIE, TIPOPERS, PORCBENE, DESCPIGN FROM " + tabla +
                                      " WHERE CODIUNIC = 900 AND TIPOREGI = 'RE' ORDER BY CODICLIE");
        ASSERT_EQ(filas.size(), 5u);
        const char* esperado[][4] = {{"2", "C", "Null", ""}, {"3", "B", "50", "4111"}, {"4", "A", "Null", ""},
                                     {"5", "D", "Null", ""}, {"6", "X", "Null", ""}};
        for (size_t k = 0; k < filas.size(); ++k) {
            EXPECT_EQ(vb::CLng(filas[k][0]), 1);
            EXPECT_EQ(fixture::Muestra(filas[k][1]), esperado[k][0]);
            EXPECT_EQ(fixture::Muestra(filas[k][2]), esperado[k][1]);
            EXPECT_EQ(fixture::Muestra(filas[k][3]), esperado[k][2]);
            EXPECT_EQ(fixture::Muestra(filas[k][4]), esperado[k][3]);
        }
        // Only the owner: the batch's related persons go, none come.
        e.Lclie.RemoveItem(1);
        ASSERT_TRUE(registra(e.Lclie, 1));
        EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM " + tabla + " WHERE CODIUNIC = 900")), 1) << "PI stays";
        EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM " + tabla + " WHERE CODIUNIC = 901")), 1);
    }
    // A staging that fails reports it and answers false.
    e.srv.Exec("DROP TABLE TCECERT");
    TConIng i;
    ASSERT_TRUE(i.Aportacion_RelaCarga2(1, 1, e.Lclie, e.Lrela, e.Cpers));
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(i.Aportacion_SpRegistraRela(1, 900, e.Lrela, 0));
    EXPECT_FALSE(e.sesion.Mensajes().empty());
}

TEST(ClieAutoriza, OwnerOrAuthorisedOnly) {
    Fijo e;
    struct Caso {
        int32_t empresa, cuenta, cliente;
        bool ahorro, cert;
    };
    const Caso casos[] = {
        {1, 1, 1, true, true},    {1, 1, 4, true, true},    {1, 1, 3, false, false}, {1, 1, 5, false, false},
        {1, 1, 2, false, false},  {1, 9, 1, false, false},  {2, 1, 4, false, false},
        {2, 1, 1, true, false},  // the savings owner check does not name the company
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.cuenta) + "/" + std::to_string(c.cliente));
        EXPECT_EQ(TConAho().Ahorro_ClieAutoriza(c.empresa, c.cuenta, c.cliente), c.ahorro);
        EXPECT_EQ(TConIng().Aportacion_ClieAutoriza(c.empresa, c.cuenta, c.cliente), c.cert);
    }
}

}  // namespace
