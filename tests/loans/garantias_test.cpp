// Co-debtors and guarantees of a loan in their fixed-column list items.
#include <gtest/gtest.h>

#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/convert.h"

namespace {

const char* kDatos = R"(
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('C-001', 'ANA', 'PEREZ', 'GOMEZ')
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('C-002', 'LUIS ALBERTO DE LA ALTAGRACIA', 'ROSARIO')
INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA, DEUDFIRM) VALUES (1, 5, 1, 1, 1)
INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA, DEUDFIRM) VALUES (1, 5, 2, 0, NULL)
INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA, DEUDFIRM) VALUES (1, 6, 1, 1, 0)
INSERT INTO PR_GARA (CODIEMPR, IDENGARA, DESCGARA, CODITIPO, VALOGARA) VALUES (1, 'G-1', 'CASA EN SANTIAGO', 3, 150000.5)
INSERT INTO PR_GARA (CODIEMPR, IDENGARA, DESCGARA, CODITIPO, VALOGARA) VALUES (1, 'G-2', 'VEHICULO', 4, 1234567.891)
INSERT INTO PR_PRGA (CODIPRES, CODIGARA, POGAADMI, GARAADMI, RANGGARA, FVENTASA) VALUES (5, 1, 80, 1, 'PRIMER RANGO', '03/10/2026')
INSERT INTO PR_PRGA (CODIPRES, CODIGARA, POGAADMI, GARAADMI, FVENTASA) VALUES (5, 2, NULL, 0, NULL)
)";

struct Tramo {
    int posicion;  // 1-based
    std::string texto;
};

void Revisa(const std::string& item, const std::vector<Tramo>& tramos, const char* que) {
    for (const auto& t : tramos)
        EXPECT_EQ(item.substr(static_cast<size_t>(t.posicion - 1), t.texto.size()), t.texto)
            << que << " en " << t.posicion << ": [" << item << "]";
}

TEST(Codeudores, CargaEnSuFormatoYRegistroDeVuelta) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Lcodeu");
    TConPre p;
    ASSERT_TRUE(p.Prestamo_CodeudCarga(1, 5, lista));
    ASSERT_EQ(lista.ListCount(), 2);
    Revisa(lista.List(0),
           {{1, "C-001      ANA PEREZ GOMEZ           G F"}, {41, std::string(60, ' ')}, {101, "1         "}},
           "codeudor fiador y firmante");
    Revisa(lista.List(1), {{12, "LUIS ALBERTO DE LA ALTAGR "}, {37, "    "}, {101, "2"}}, "codeudor sin marcas");
    EXPECT_EQ(lista.List(1).size(), 110u);

    // Written back: the marks at 38 and 40 and the code at 101.
    lista.RemoveItem(1);
    lista.AddItem(std::string(100, ' ') + "7");
    ASSERT_TRUE(p.Prestamo_CodeudRegis(1, 5, lista));
    const auto filas = e.srv.Rows("SELECT CODICLIE, DEUDGARA, DEUDFIRM FROM PR_DEUD WHERE CODIPRES = 5 ORDER BY CODICLIE");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CLng(filas[0][0]), 1);
    EXPECT_EQ(vb::CLng(filas[0][1]), 1);
    EXPECT_EQ(vb::CLng(filas[0][2]), 1);
    EXPECT_EQ(vb::CLng(filas[1][0]), 7);
    EXPECT_EQ(vb::CLng(filas[1][1]), 0);
    EXPECT_EQ(vb::CLng(filas[1][2]), 0);

    // An empty list leaves the loan without co-debtors; other loans keep theirs.
    lista.Clear();
    ASSERT_TRUE(p.Prestamo_CodeudRegis(1, 5, lista));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_DEUD WHERE CODIPRES = 5")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_DEUD WHERE CODIPRES = 6")), 1);
}

TEST(Garantias, TresFormasDeLista) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Lgara");
    TConPre p;

    ASSERT_TRUE(p.Prestamo_GarantCarga(1, 5, lista, true));
    ASSERT_EQ(lista.ListCount(), 2);
    Revisa(lista.List(0),
           {{1, "G-1" + std::string(27, ' ') + "    "},
            {35, "   150000.50"},
            {47, "         0.00 "},
            {83, " 80.00"},
            {101, "PRIMER RANGO"},
            {201, "1         *3         "},
            {232, "1         CASA EN SANTIAGO"}},
           "forma completa");
    EXPECT_EQ(lista.List(0).substr(140, 5), "10/03");  // the link's expiry as date text

    double suma = -1;
    ASSERT_TRUE(p.Prestamo_GarantCarga2(1, 5, lista, suma));
    EXPECT_DOUBLE_EQ(suma, 150000.5 + 1234567.891);
    Revisa(lista.List(0), {{1, "G-1" + std::string(17, ' ') + " CASA EN SANTIAGO"}, {101, "1         *3"}},
           "forma corta");
    EXPECT_EQ(lista.List(0).substr(67, 10), std::string(10 - 8, ' ') + "150000.5");

    ASSERT_TRUE(p.Prestamo_GarantCarga3(1, 5, lista));
    Revisa(lista.List(1), {{21, "VEHICULO"}, {71, "   1,234,567.89"}, {86, "         N"}, {201, "2"}},
           "forma administrada");
    Revisa(lista.List(0), {{95, "S"}}, "administrada");

    // No guarantees: an empty list and a total of 0.
    ASSERT_TRUE(p.Prestamo_GarantCarga2(1, 99, lista, suma));
    EXPECT_EQ(lista.ListCount(), 0);
    EXPECT_EQ(suma, 0);
}

TEST(Garantias, ValorUtilizableSinRegistroDeGarantiasFallaConMensaje) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Lgara");
    TConPre p;
    EXPECT_FALSE(p.Prestamo_GarantCarga(1, 5, lista, false));
    EXPECT_EQ(lista.ListCount(), 0);
}

TEST(Garantias, VencidasSoloAntesDeLaFecha) {
    struct Caso {
        const char* fecha;
        bool vencida;
    };
    const Caso casos[] = {{"10/03/2026", false}, {"11/03/2026", true}, {"01/01/2020", false}};
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    TConPre2 p;
    for (const auto& c : casos) EXPECT_EQ(p.Prestamo_TieneGarantiasVencidas(5, c.fecha), c.vencida) << c.fecha;
}

TEST(Garantias, ConsultaLimitadaYOrdenada) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    for (int i = 0; i < 60; ++i)
        e.srv.Exec("INSERT INTO PR_PRGA (CODIPRES, CODIGARA) VALUES (" + std::to_string(100 + i) + ", 2)");
    forms::Form f("Fprueba");
    forms::DataControl datos(&f, "Dgara");
    TConPre p;
    std::string orden;
    ASSERT_TRUE(p.Prestamo_GarantConsulta(datos, "", orden));
    EXPECT_EQ(orden, "IDENGARA");
    ado::Recordset rs = datos.Recordset();
    EXPECT_EQ(rs.RecordCount(), 50);
    EXPECT_EQ(vb::CStr(rs("IDENGARA").Value()), "G-1");
}

}  // namespace
