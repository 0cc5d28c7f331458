// The customer's sub-record lists: the fixed-column lines loaded from his
// tables and the staging rows the writers make of them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "customers/tconcli.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

class Listas : public forms::Form {
public:
    Listas() : forms::Form("Listas") { Lfact.MultiSelect(1); Lsubc.MultiSelect(1); }
    forms::ListBox L1{this, "L1"};
    forms::ListBox L2{this, "L2"};
    forms::ListBox L3{this, "L3"};
    forms::ListBox L4{this, "L4"};
    forms::ListBox L5{this, "L5"};
    forms::ListBox Lfact{this, "Lfact"};
    forms::ListBox Lsubc{this, "Lsubc"};
};

const char* kCliente = R"(
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('1', 'ANA', 'PEREZ', 'DIAZ')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('2', 'LUIS', 'GOMEZ', 'RUIZ')
INSERT INTO GE_TELE (DESCTELE) VALUES ('CASA')
INSERT INTO GE_CLTE (CODICLIE, CODITELE, CODITITE, NUMETELE, EXTETELE) VALUES (1, 1, NULL, '1-809-555-0000', ' ')
INSERT INTO GE_PARE (IDENPARE, DESCPARE) VALUES ('03', 'HERMANO')
INSERT INTO GE_PERS (NOMBPERS) VALUES ('PEDRO')
INSERT INTO GE_CLPE (CODICLIE, CODIPARE, CODIPERS, CLIERELA, TIPORELA) VALUES (1, 1, NULL, 2, 'D')
INSERT INTO GE_CLPE (CODICLIE, CODIPARE, CODIPERS, CLIERELA, TIPORELA) VALUES (1, 1, 1, NULL, 'R')
INSERT INTO GE_CLDI (CODICLIE, IDENDIRE, DIRECLIE, CODIPAIS, CODIPROV) VALUES (1, 'D1', 'CALLE 5', 1, NULL)
INSERT INTO GE_CLEM (CODICLIE, EMAICLIE) VALUES (1, 'ana@x.do')
INSERT INTO GE_ASOC (IDENASOC, DESCASOC) VALUES ('AS', 'CLUB')
INSERT INTO GE_CLAS (CODICLIE, CODIASOC) VALUES (1, 1)
INSERT INTO GE_PRTV (IDENPRTV, DESCPRTV) VALUES ('TV', 'NOTICIAS')
INSERT INTO GE_CLPT (CODICLIE, CODIPRTV) VALUES (1, 1)
INSERT INTO GE_CLPY (CODICLIE, DESCPROY, FECHPROY) VALUES (1, 'AUTO', NULL)
)";

struct Campo {
    const char* lista;
    int linea;
    int desde;  // 1-based column
    int largo;
    const char* texto;  // trimmed
};

TEST(ClienteListas, LineasCargadasPorColumna) {
    prueba::Entorno e;
    e.srv.Exec(kCliente);
    Listas v;
    TConCli c;
    ASSERT_TRUE(c.Cliente_TelefonoCarga(1, v.L1));
    ASSERT_TRUE(c.Cliente_PersonaCarga(1, v.L2));
    ASSERT_TRUE(c.Cliente_DirecEmail_Carga(1, v.L3, v.L4));
    std::map<std::string, forms::ListBox*> listas = {{"tel", &v.L1}, {"per", &v.L2}, {"dir", &v.L3}, {"ema", &v.L4}};
    const Campo campos[] = {
        {"tel", 0, 1, 14, "1-809-555-0000"}, {"tel", 0, 15, 6, ""},       {"tel", 0, 29, 30, "CASA"},
        {"tel", 0, 101, 10, "1"},            {"tel", 0, 111, 10, "0"},    // no classification: 0
        {"per", 0, 1, 2, "C-"},              {"per", 0, 3, 58, "LUIS GOMEZ RUIZ"},
        {"per", 0, 61, 20, "03 HERMANO"},    {"per", 0, 82, 15, "Director"}, {"per", 0, 101, 10, "0"},
        {"per", 0, 111, 1, "D"},             {"per", 0, 121, 10, "2"},    {"per", 1, 1, 2, "P-"},
        {"per", 1, 82, 15, "Relacionado"},   {"per", 1, 101, 10, "1"},    {"per", 1, 121, 10, "0"},
        {"dir", 0, 1, 15, "D1"},             {"dir", 0, 16, 100, "CALLE 5"}, {"dir", 0, 126, 5, "1"},
        {"dir", 0, 141, 5, "0"},             {"dir", 0, 601, 10, "1"},    {"dir", 0, 611, 10, "1"},
        {"ema", 0, 1, 60, "ana@x.do"},       {"ema", 0, 101, 10, "1"},
    };
    for (const Campo& k : campos) {
        SCOPED_TRACE(std::string(k.lista) + " " + std::to_string(k.desde));
        forms::ListBox& l = *listas[k.lista];
        ASSERT_LT(k.linea, l.ListCount());
        EXPECT_EQ(vb::Trim(vb::Mid(l.List(k.linea), k.desde, k.largo)), k.texto);
    }
    // The related-person loader with a filter has no "Director" word.
    c.Cliente_PersonaCargaRelacionado(v.L5, 1, " AND TIPORELA = 'D'");
    ASSERT_EQ(v.L5.ListCount(), 1);
    EXPECT_EQ(vb::Trim(vb::Mid(v.L5.List(0), 82, 15)), "Representante");
    std::string t1 = "x", t2 = "x", t3 = "x";
    ASSERT_TRUE(c.Cliente_TelefonoBusca(1, t1, t2, t3, 1));
    EXPECT_EQ(t1, "CASA: 1-809-555-0000");
    EXPECT_EQ(t2, "");
    EXPECT_EQ(t3, "");

    // Staged back: a blank extension goes as its five blanks, an address code 0 as Null.
    ASSERT_TRUE(c.Cliente_Telefono(3, v.L1, 1));
    ASSERT_TRUE(c.Cliente_Persona(3, v.L2));
    ASSERT_TRUE(c.Cliente_DirecEmail(3, v.L3, v.L4));
    EXPECT_EQ(e.srv.Value("SELECT EXTETELE FROM TGECLIE WHERE TIPOTELE = 'T'").ToString(), "     ");
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TGECLIE WHERE TIPOTELE = 'P' AND CODIUNIC = 3").ToLong(), 2);
    EXPECT_EQ(e.srv.Value("SELECT EXTETELE FROM TGECLIE WHERE TIPOTELE = 'P' AND CODICLIE = 2").ToString(), "D");
    EXPECT_TRUE(e.srv.Value("SELECT CODIPROV FROM TGECLDI WHERE TIPOREGI = 'DI'").IsNull());
    EXPECT_EQ(e.srv.Value("SELECT CODIPAIS FROM TGECLDI WHERE TIPOREGI = 'DI'").ToLong(), 1);

    // The other lists: an association with code 0 is not staged, a show with 0 is.
    ASSERT_TRUE(c.Cliente_Otros_Carga(1, v.L1, v.L2, v.L3, v.L4, v.L5));
    EXPECT_EQ(v.L2.ListCount(), 1);
    EXPECT_EQ(vb::Trim(vb::Mid(v.L2.List(0), 12, 89)), "CLUB");
    EXPECT_EQ(vb::Mid(v.L3.List(0), 81), "");  // a project without a date
    v.L2.AddItem("ZZ         SIN CODIGO");
    v.L5.AddItem("TT         SIN CODIGO");
    ASSERT_TRUE(c.Cliente_Otros(4, v.L1, v.L2, v.L3, v.L4, v.L5, 1));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TGECLDI WHERE CODIUNIC = 4 AND TIPOREGI = 'AS'").ToLong(), 1);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TGECLDI WHERE CODIUNIC = 4 AND TIPOREGI = 'PT'").ToLong(), 2);
    EXPECT_TRUE(e.srv.Value("SELECT FECHPROY FROM TGECLDI WHERE CODIUNIC = 4 AND TIPOREGI = 'PY'").IsNull());
}

TEST(ClienteListas, FactoresDeRiesgo) {
    prueba::Entorno e;
    e.srv.Exec(R"(
INSERT INTO GE_FACT (IDENFACT, DESCFACT) VALUES ('F1', 'PEP')
INSERT INTO GE_FACT (IDENFACT, DESCFACT) VALUES ('F2', 'ZONA')
INSERT INTO GE_FACL (IDENFACL, DESCFACL, CODIFACT) VALUES ('1', 'MINISTRO', 1)
INSERT INTO GE_FACL (IDENFACL, DESCFACL, CODIFACT) VALUES ('2', 'DIPUTADO', 1)
INSERT INTO GE_FACL (IDENFACL, DESCFACL, CODIFACT) VALUES ('3', 'FRONTERA', 2)
INSERT INTO GE_CLFA (CODICLIE, CODIFACT, CODIFACL) VALUES (1, 1, 1)
INSERT INTO GE_CLFA (CODICLIE, CODIFACT, CODIFACL) VALUES (1, 1, 2)
INSERT INTO GE_CLFA (CODICLIE, CODIFACT, CODIFACL) VALUES (1, 2, NULL)
)");
    Listas v;
    auto factor = [](const char* t, int codigo) {
        std::string s = t;
        s.resize(40, ' ');
        std::string c = std::to_string(codigo);
        c.resize(10, ' ');
        return s + c;
    };
    v.Lfact.AddItem(factor("F1 PEP", 1));
    v.Lfact.AddItem(factor("F2 ZONA", 2));
    TConCli c;
    ASSERT_TRUE(c.Cliente_FactorCarga(1, v.Lfact, v.Lsubc));
    EXPECT_TRUE(v.Lfact.Selected(0));
    EXPECT_TRUE(v.Lfact.Selected(1));
    ASSERT_EQ(v.Lsubc.ListCount(), 5);  // two headings, three sub-classifications
    EXPECT_EQ(vb::Trim(vb::Left(v.Lsubc.List(0), 100)), "F1  PEP");
    EXPECT_EQ(vb::Mid(v.Lsubc.List(0), 101), "1");
    EXPECT_TRUE(v.Lsubc.Selected(1));
    EXPECT_TRUE(v.Lsubc.Selected(2));
    EXPECT_FALSE(v.Lsubc.Selected(4));
    v.Lsubc.Selected(3, true);  // a heading: never staged
    ASSERT_TRUE(c.Cliente_FactorRiesgo(8, v.Lfact, v.Lsubc));
    const auto filas = e.srv.Rows("SELECT CODITELE, CODICLIE FROM TGECLIE WHERE CODIUNIC = 8 ORDER BY CODITGCL");
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0][0].ToLong(), 1);
    EXPECT_EQ(filas[0][1].ToLong(), 1);
    EXPECT_EQ(filas[1][1].ToLong(), 2);
    EXPECT_EQ(filas[2][0].ToLong(), 2);
    EXPECT_TRUE(filas[2][1].IsNull());

    // Factors missing from the factor list: nothing selected, no sub-classifications.
    Listas w;
    w.Lfact.AddItem(factor("F9 OTRO", 9));
    ASSERT_TRUE(c.Cliente_FactorCarga(1, w.Lfact, w.Lsubc));
    EXPECT_FALSE(w.Lfact.Selected(0));
    EXPECT_EQ(w.Lsubc.ListCount(), 0);
}

}  // namespace
