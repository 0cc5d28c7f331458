// The comparison of the live database with its copy: rows compared column by
// column, the stop on a different number of rows, dates and Nulls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/fcompara.h"
#include "engine/engine.h"
#include "forms/form.h"
#include "server/server.h"
#include "support/sesion_prueba.h"

namespace {

std::vector<std::string> Items(const forms::ListBox& l) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < l.ListCount(); ++i) v.push_back(l.List(i));
    return v;
}

class Comparacion : public ::testing::Test {
protected:
    void SetUp() override {
        engine::admin::CreateDatabase(e.srv.Server(), "DorvanCopy");
        server::Upgrade(e.srv.Server(), "DorvanCopy", server::Role::Main, e.srv.Login(), e.srv.Password());
        // Loans 10 and 11 of group collection 5; loan 11 has one instalment fewer in the copy.
        e.srv.Exec("INSERT INTO PR_CGDE (CODICOGR, CODIPRES, CODIACTI) VALUES (5, 10, 100), (5, 11, 110)");
        for (const char* base : {"", "DorvanCopy"}) {
            const bool copia = std::string(base) == "DorvanCopy";
            std::string filas = "(1, 10, 1, '03/15/2026 10:00', 100, NULL), (2, 10, 2, '04/15/2026', 50, 1)";
            for (int i = 0; i < (copia ? 11 : 12); ++i)
                filas += ", (" + std::to_string(20 + i) + ", 11, " + std::to_string(i + 1) + ", '01/01/2026', 10, 1)";
            e.srv.Exec("SET IDENTITY_INSERT PR_PRTA ON\n"
                       "INSERT INTO PR_PRTA (CODICUOT, CODIPRES, SECUPAGO, FECHCUOT, BALACUOT, NUMECUOT) VALUES " +
                           filas + "\nSET IDENTITY_INSERT PR_PRTA OFF",
                       base);
        }
        // The copy differs in the time of day of one date and in a Null.
        e.srv.Exec("UPDATE PR_PRTA SET FECHCUOT = '03/15/2026 18:30', NUMECUOT = 7 WHERE CODICUOT = 1", "DorvanCopy");
        e.srv.Exec("UPDATE PR_PRTA SET BALACUOT = 55 WHERE CODICUOT = 2", "DorvanCopy");
        w = forms::New<Fcompara>();
        forms::Load(*w);
        w->Grupo_Cobro = 5;
    }
    void TearDown() override { forms::Unload(*w); }
    std::string Total(const std::string& tabla) { return e.srv.Value("SELECT COUNT(*) FROM " + tabla).ToString(); }
    fixture::EntornoSesion e;
    std::shared_ptr<Fcompara> w;
};

TEST_F(Comparacion, ADifferentNumberOfInstalmentsStopsTheRunAtThatLoan) {
    EXPECT_FALSE(w->Compara_Cuotas());
    EXPECT_EQ(Items(w->List3), std::vector<std::string>{"PRESTAMO 10"});
    EXPECT_EQ(e.sesion.Mensajes().back(), "PrÃ©stamo CANTIDAD DE REGISTROS DIFERENTE ");
    // Loan 10, instalments by sequence descending: only the amount of the
    // second differs; the date equal up to its time and the Null do not count.
    const auto dif = Items(w->List2);
    ASSERT_EQ(dif.size(), 2u);
    EXPECT_EQ(dif[0], "******CODIGO DE PRESTAMO ******= 10");
    EXPECT_EQ(dif[1].substr(0, 10), "BALACUOT: ");
    EXPECT_EQ(dif[1].size(), 151u);
    bool fecha_igual = false;
    for (const std::string& l : Items(w->List1))
        if (l.rfind("FECHCUOT: ", 0) == 0 && l.find("15/03/2026") != std::string::npos) fecha_igual = true;
    EXPECT_TRUE(fecha_igual);
    // It only read.
    EXPECT_EQ(Total("PR_PRTA"), "14");
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_PRTA", "DorvanCopy").ToString(), "13");
}

TEST_F(Comparacion, AGroupWithoutDetailEndsAtOnce) {
    w->Grupo_Cobro = 6;
    EXPECT_TRUE(w->Compara_Cuotas());
    EXPECT_EQ(w->List1.ListCount() + w->List2.ListCount() + w->List3.ListCount(), 0);
}

TEST_F(Comparacion, PlainComparisonsTellTheTimeOfDayAndSkipMissingKeys) {
    // Accruals of loan 10 on both sides, of loan 11 live only.
    for (const char* base : {"", "DorvanCopy"})
        e.srv.Exec("INSERT INTO PR_DEVE (CODIPRES, CODICUOT, FECHDEVE, MONTDEVE) VALUES (10, 1, '03/15/2026 10:00', 5)",
                   base);
    e.srv.Exec("UPDATE PR_DEVE SET FECHDEVE = '03/15/2026 18:30'", "DorvanCopy");
    e.srv.Exec("INSERT INTO PR_DEVE (CODIPRES, CODICUOT, MONTDEVE) VALUES (11, 20, 1)");
    EXPECT_TRUE(w->Compara_Devengos());
    const auto claves = Items(w->List3);
    ASSERT_EQ(claves.size(), 2u);
    EXPECT_EQ(claves[0], "PRESTAMO 10");
    EXPECT_EQ(claves[1], "                         TOTAL PRESTAMOS  1");
    EXPECT_EQ(e.sesion.Mensajes().back(), "Reest PrÃ©stamo no estÃ¡ 11");
    const auto dif = Items(w->List2);
    ASSERT_EQ(dif.size(), 3u);  // the heading line, then the date's difference
    EXPECT_EQ(dif[0].substr(0, 7), "COLUMNA");
    EXPECT_EQ(dif[2].substr(0, 10), "FECHDEVE: ");
}

}  // namespace
