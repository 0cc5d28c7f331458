// Disbursements of a loan, and the payoff checks.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "vb/convert.h"

namespace {

// Loan 5: executed 75 (activity 1, 10/01/2026), pending 20 (no activity),
// pending 30 (activity 2, 20/01/2026), out of use 999, executed 5 (activity 3,
// 01/03/2026), executed 7 without an activity row.
const char* kDesembolsos = R"(
INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU) VALUES (1, 5, '01/10/2026')
INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU) VALUES (1, 5, '01/20/2026')
INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU) VALUES (1, 5, '03/01/2026')
INSERT INTO PR_DESE (CODIEMPR, CODIPRES, MONTDESE, ESTADESE, CODIACTI) VALUES (1, 5, 75, 'E', 1)
INSERT INTO PR_DESE (CODIEMPR, CODIPRES, MONTDESE, ESTADESE, CODIACTI) VALUES (1, 5, 20, 'P', NULL)
INSERT INTO PR_DESE (CODIEMPR, CODIPRES, MONTDESE, ESTADESE, CODIACTI) VALUES (1, 5, 30, 'P', 2)
INSERT INTO PR_DESE (CODIEMPR, CODIPRES, MONTDESE, ESTADESE, CODIACTI) VALUES (1, 5, 999, 'R', 1)
INSERT INTO PR_DESE (CODIEMPR, CODIPRES, MONTDESE, ESTADESE, CODIACTI) VALUES (1, 5, 5, 'E', 3)
INSERT INTO PR_DESE (CODIEMPR, CODIPRES, MONTDESE, ESTADESE, CODIACTI) VALUES (1, 5, 7, 'E', 77)
)";

TEST(Desembolsos, Totales) {
    struct Caso {
        const char* nombre;
        int32_t prestamo;
        bool pendientes;
        const char* fecha;
        double total;
    };
    const Caso casos[] = {
        {"ejecutados", 5, false, "", 87},
        {"pendientes", 5, true, "", 50},
        {"ejecutados hasta una fecha", 5, false, "15/02/2026", 75},
        {"pendientes con actividad hasta la fecha", 5, true, "20/01/2026", 30},
        {"fecha no valida: todos", 5, false, "99/99/2026", 87},
        {"prestamo sin desembolsos", 6, false, "", 0},
    };
    prueba::Entorno e;
    e.srv.Exec(kDesembolsos);
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        TConPre p;
        for (const auto& c : casos)
            EXPECT_EQ(p.Prestamo_DesembTotal(1, c.prestamo, c.pendientes, c.fecha), c.total) << c.nombre;
        EXPECT_EQ(p.Prestamo_DesembPost(1, 5, "", ""), 80);  // executed rows with their activity
        EXPECT_EQ(p.Prestamo_DesembPost(1, 5, "01/02/2026", ""), 5);
        EXPECT_EQ(p.Prestamo_DesembPost(1, 5, "", "10/01/2026"), 75);
    }
}

TEST(Desembolsos, ListaAltaYEstado) {
    prueba::Entorno e;
    e.srv.Exec(kDesembolsos);
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Ldese");
    TConPre p;
    ASSERT_TRUE(p.Prestamo_DesembCarga(1, 5, lista));
    ASSERT_EQ(lista.ListCount(), 5);  // the one out of use is left out
    EXPECT_EQ(lista.List(0), std::string(10, ' ') + "75.00" + std::string(25, ' ') + "E");
    EXPECT_EQ(lista.List(1), std::string(10, ' ') + "20.00" + std::string(25, ' '));

    // A new pending disbursement, then executed by an activity.
    int32_t codigo = 0;
    ASSERT_TRUE(p.Prestamo_DesembModif(1, codigo, 8, 120.5, "P"));
    EXPECT_EQ(codigo, 7);
    EXPECT_EQ(p.Prestamo_DesembTotal(1, 8, true), 120.5);
    ASSERT_TRUE(p.Prestamo_DesembEstado(1, codigo, "E", 3, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(p.Prestamo_DesembTotal(1, 8, false), 120.5);
    // Changing it again keeps the activity and its amounts.
    ASSERT_TRUE(p.Prestamo_DesembModif(1, codigo, 8, 100, "E"));
    const auto fila = e.srv.Rows("SELECT CODIACTI, INTEDESE, COMDPROY, MONTDESE FROM PR_DESE WHERE CODIDESE = 7");
    EXPECT_EQ(vb::CLng(fila[0][0]), 3);
    EXPECT_EQ(vb::CDbl(fila[0][1]), 1);
    EXPECT_EQ(vb::CDbl(fila[0][2]), 7);
    EXPECT_EQ(vb::CDbl(fila[0][3]), 100);
    // Another company's code, or an unknown one: nothing written.
    EXPECT_FALSE(p.Prestamo_DesembEstado(2, codigo, "R", 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(p.Prestamo_DesembEstado(1, 99, "R", 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTADESE FROM PR_DESE WHERE CODIDESE = 7")), "E");
}

// Client 10 owns loan 1 (balance 100); loan 2 (balance 50) belongs to client
// 20 and its application's first co-applicant is client 10; loan 3 (30) of
// client 20 has an application without co-applicants. Destination type 1
// pays off loans, type 2 does not.
const char* kReenganche = R"(
INSERT INTO PR_TIDE (DESCTIDE, CANCPRES) VALUES ('CANCELA PRESTAMO', 1)
INSERT INTO PR_TIDE (DESCTIDE, CANCPRES) VALUES ('OTRO DESTINO', 0)
INSERT INTO PR_SOLI (CODIEMPR, NUMESOLI, CODICLIE) VALUES (1, '1234', 20)
INSERT INTO PR_SOLI (CODIEMPR, NUMESOLI, CODICLIE) VALUES (1, '1235', 20)
INSERT INTO PR_SOCO (CODISOLI, CLIECOSO) VALUES (1, 10)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, BALAACTU) VALUES (1, 10, 100)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, BALAACTU, CODISOLI) VALUES (1, 20, 50, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, BALAACTU, CODISOLI) VALUES (1, 20, 30, 2)
INSERT INTO PR_SODE (CODIEMPR, CODISOLI, CODITIDE, CODIRELA, CHEQADEL) VALUES (1, 1, 1, 3, 1)
INSERT INTO PR_SODE (CODIEMPR, CODISOLI, CODITIDE, CODIRELA, CHEQADEL) VALUES (1, 2, 1, 1, 0)
)";

std::string Linea(int prestamo, int destino, const char* clase) {
    std::string l(100, ' ');
    l += std::to_string(prestamo);
    l.resize(120, ' ');
    l += std::to_string(destino);
    l.resize(130, ' ');
    return l + clase;
}

TEST(Reenganche, SaldosQueCancelaLaSolicitud) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        int16_t codeudor;
        double suma;
    };
    const Caso casos[] = {
        {"prestamo propio", {Linea(1, 1, "PR")}, 0, 100},
        {"destino que no cancela", {Linea(1, 2, "PR")}, 0, 0},
        {"linea de otra clase", {Linea(1, 1, "CK")}, 0, 0},
        {"de otro cliente sin codeudor", {Linea(2, 1, "PR")}, 0, 0},
        {"de otro cliente, primer codeudor", {Linea(2, 1, "PR")}, 1, 50},
        {"solicitud sin codeudores", {Linea(3, 1, "PR")}, 1, 0},
        {"prestamo inexistente y varios", {Linea(9, 1, "PR"), Linea(1, 1, "PR"), Linea(2, 1, "PR")}, 1, 150},
    };
    prueba::Entorno e;
    e.srv.Exec(kReenganche);
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Ldese");
    TConPre p;
    for (const auto& c : casos) {
        lista.Clear();
        for (const auto& l : c.lineas) lista.AddItem(l);
        double monto = 1;  // added to, never reset
        int16_t codeudor = c.codeudor;
        EXPECT_TRUE(p.ClientePrestamos_Reenganche(10, lista, monto, codeudor)) << c.nombre;
        EXPECT_EQ(monto, 1 + c.suma) << c.nombre;
    }
    double monto = 5;
    int16_t codeudor = 0;
    lista.Clear();
    EXPECT_FALSE(p.ClientePrestamos_Reenganche(10, lista, monto, codeudor));
    lista.AddItem(Linea(1, 1, "PR"));
    EXPECT_FALSE(p.ClientePrestamos_Reenganche(0, lista, monto, codeudor));
    EXPECT_EQ(monto, 5);
}

TEST(Reenganche, PrestamoAtadoAChequeAdelantado) {
    prueba::Entorno e;
    e.srv.Exec(kReenganche);
    TConPre p;
    EXPECT_TRUE(p.Prestamo_TieneCkReenganche(1, 3, -1));
    EXPECT_TRUE(e.usuario->messageTexts().empty());
    EXPECT_TRUE(p.Prestamo_TieneCkReenganche(1, 3, 0));
    ASSERT_EQ(e.usuario->messageTexts().size(), 1u);
    EXPECT_EQ(e.usuario->messageTexts()[0],
              "El préstamo está como reenganche / cobro en la solitud con cheque x adelantado:1234\r\n"
              "No se puede hacer actividad a este préstamo.");
    EXPECT_FALSE(p.Prestamo_TieneCkReenganche(1, 1, 0));  // its line is not paid by an early cheque
    EXPECT_FALSE(p.Prestamo_TieneCkReenganche(2, 3, 0));
}

}  // namespace
