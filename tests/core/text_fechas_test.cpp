#include <gtest/gtest.h>

#include "core/text/fechas.h"
#include "vb/date.h"
#include "vb/error.h"

namespace {

// Today fixed for the routines that read the clock.
class TextFechas : public ::testing::Test {
protected:
    void SetUp() override { vb::SetClock(vb::DateSerial(2024, 3, 13)); }  // a Wednesday
    void TearDown() override { vb::SetClock(std::nullopt); }
};

TEST_F(TextFechas, MonthArithmeticLowersTheDayUntilValid) {
    struct Caso {
        const char* nombre;
        std::string obtenido, esperado;
    } casos[] = {
        {"ultimo feb bisiesto", Rutinas::Ultimo_Dia_Mes("02/2024"), "29/02/2024"},
        {"ultimo feb", Rutinas::Ultimo_Dia_Mes("02/2023"), "28/02/2023"},
        {"ultimo dic", Rutinas::Ultimo_Dia_Mes("12/2023"), "31/12/2023"},
        {"ultimo texto como vino", Rutinas::Ultimo_Dia_Mes("4/2024"), "30/4/2024"},
        {"ultimo mes ano", Rutinas::Ultimo_Dia_MesAno(2, 2023), "28/02/2023"},
        {"mes anterior", Rutinas::Ultimo_Dia_MesAnterior("15/03/2024"), "29/02/2024"},
        {"mes anterior enero", Rutinas::Ultimo_Dia_MesAnterior("10/01/2024"), "31/12/2023"},
        {"mismo dia mes anterior", Rutinas::Mismo_Dia_MesAnterior("31/03/2023"), "28/02/2023"},
        {"mismo dia mes anterior enero", Rutinas::Mismo_Dia_MesAnterior("15/01/2024"), "15/12/2023"},
        {"ano siguiente bisiesto", Rutinas::Mismo_Dia_AnoSiguiente("29/02/2024"), "28/02/2025"},
        {"ano siguiente", Rutinas::Mismo_Dia_AnoSiguiente("15/06/2024"), "15/06/2025"},
        {"suma 1", Rutinas::Suma_Meses("31/01/2024", 1), "29/02/2024"},
        {"suma 14", Rutinas::Suma_Meses("15/11/2024", 14), "15/01/2026"},
        {"suma 0", Rutinas::Suma_Meses("31/08/2024", 0), "31/08/2024"},
        {"suma un digito", Rutinas::Suma_Meses("5/1/2024", 2), "05/03/2024"},
        {"resta 1", Rutinas::Resta_Meses("31/03/2024", 1), "29/02/2024"},
        {"resta enero", Rutinas::Resta_Meses("15/01/2024", 1), "15/12/2023"},
        {"resta 12", Rutinas::Resta_Meses("15/05/2024", 12), "15/05/2023"},
        {"resta 13", Rutinas::Resta_Meses("15/05/2024", 13), "15/04/2023"},
        {"arma", Rutinas::Arma_Fecha(31, 4, 2024), "30/04/2024"},
        {"con dia", Rutinas::Fecha_ConDia(31, "10/02/2023"), "28/02/2023"},
        {"con dia 0", Rutinas::Fecha_ConDia(0, "10/02/2023"), "01/02/2023"},
        {"con dia fecha invalida", Rutinas::Fecha_ConDia(15, "31/04/2024"), "15/04/2024"},
        {"con dia sin fecha usa hoy", Rutinas::Fecha_ConDia(31, "xx"), "31/03/2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.obtenido, c.esperado);
    }
}

TEST_F(TextFechas, FirstDayOfNextMonthReplacesANonDateWithToday) {
    std::string f = "31/12/2023";
    EXPECT_EQ(Rutinas::Primer_Dia_MesSiguiente(f), "01/01/2024");
    EXPECT_EQ(f, "31/12/2023");
    std::string g = "no es fecha";
    EXPECT_EQ(Rutinas::Primer_Dia_MesSiguiente(g), "01/04/2024");
    EXPECT_EQ(g, "13/03/2024");
}

TEST_F(TextFechas, NamesAndDateChecks) {
    EXPECT_EQ(Rutinas::Nombre_Mes(9), "Septiembre");
    EXPECT_EQ(Rutinas::Nombre_Mes(0), "");
    EXPECT_THROW(Rutinas::Nombre_Mes(13), vb::Error);
    int16_t wd = 0;
    EXPECT_EQ(Rutinas::Nombre_Dia("14/03/2024", &wd), "Jueves");
    EXPECT_EQ(wd, 4);
    EXPECT_EQ(Rutinas::Nombre_Dia("17/03/2024", &wd), "Domingo");
    EXPECT_EQ(wd, 7);
    try {
        Rutinas::Nombre_Dia("30/02/2024");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
    }
    EXPECT_TRUE(Rutinas::ISDATE2("1/1/1753"));
    EXPECT_FALSE(Rutinas::ISDATE2("31/12/1752"));
    EXPECT_FALSE(Rutinas::ISDATE2("29/02/2023"));
    EXPECT_FALSE(Rutinas::ISDATE2("2024-03-01"));
    EXPECT_TRUE(LVelm::Es_Fin_Mes("29/02/2024"));
    EXPECT_FALSE(LVelm::Es_Fin_Mes("28/02/2024"));
}

TEST_F(TextFechas, CountingMonthsSundaysAndSaturdays) {
    EXPECT_EQ(Rutinas::Meses_Entre_Fechas("31/01/2024", "01/02/2024"), 1);
    EXPECT_EQ(Rutinas::Meses_Entre_Fechas("15/03/2024", "15/03/2024"), 0);
    EXPECT_EQ(Rutinas::Meses_Entre_Fechas("15/03/2024", "01/01/2024"), 0);
    EXPECT_EQ(Rutinas::Meses_Entre_Fechas("15/11/2023", "02/02/2025"), 15);
    EXPECT_THROW(Rutinas::Meses_Entre_Fechas("1/1/2024", "01/02/2024"), vb::Error);

    EXPECT_EQ(Rutinas::Cuenta_Domingos("10/03/2024", "17/03/2024"), 2);
    EXPECT_EQ(Rutinas::Cuenta_Domingos("11/03/2024", "16/03/2024"), 0);
    EXPECT_EQ(Rutinas::Cuenta_Domingos("17/03/2024", "10/03/2024"), 0);

    EXPECT_EQ(Rutinas::Busca_Sabado("01/03/2024", "20/03/2024"), "16/03/2024");
    EXPECT_EQ(Rutinas::Busca_Sabado("11/03/2024", "14/03/2024"), "14/03/2024");

    std::string desde, hasta;
    Rutinas::Semana_Actual(desde, hasta);
    EXPECT_EQ(desde, "11/03/2024");
    EXPECT_EQ(hasta, "17/03/2024");
}

TEST_F(TextFechas, HoursAndDurations) {
    EXPECT_DOUBLE_EQ(Rutinas::Buscar_DifHora("13/03/2024 08:00:00", "13/03/2024 10:30:00"), 2.5);
    EXPECT_DOUBLE_EQ(Rutinas::Buscar_DifHora("12/03/2024 23:00:00", "13/03/2024 01:20:00"), 2.33);
    EXPECT_DOUBLE_EQ(Rutinas::Buscar_DifHora("ayer", "13/03/2024"), 0);
    EXPECT_EQ(Rutinas::Formato_Segundos(5400, ""), "01:30.00");
    EXPECT_EQ(Rutinas::Formato_Segundos(3700, "MIN"), "01:01.40");
    EXPECT_EQ(Rutinas::Formato_Segundos(59, "SEG"), "00.00.59");
    EXPECT_EQ(Rutinas::Formato_Segundos(3599.5, ""), "00:59.60") << "halves go to even";
}

TEST_F(TextFechas, DifferencesInYearsMonthsAndDays) {
    int32_t dias, anos, meses;
    double fraccion;
    LVelm::Diferencia_Fechas("28/02/2025", "29/02/2024", dias, anos, meses, fraccion);
    EXPECT_EQ(dias, 365);
    EXPECT_EQ(anos, 1);
    EXPECT_EQ(meses, 12);
    EXPECT_DOUBLE_EQ(fraccion, 0);
    LVelm::Diferencia_Fechas("10/03/2025", "15/03/2024", dias, anos, meses, fraccion);
    EXPECT_EQ(dias, 360);
    EXPECT_EQ(anos, 0);
    EXPECT_EQ(meses, 12);
    EXPECT_DOUBLE_EQ(fraccion, 12);

    int32_t d = -1, m = -1, a = -1;
    LVelm::Calcula_Anos_Meses_dias("31/01/2024", "01/03/2024", d, m, a);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(a, 0);
    LVelm::Calcula_Anos_Meses_dias("15/01/2020", "20/03/2024", d, m, a);
    EXPECT_EQ(m, 50);
    EXPECT_EQ(d, 5);
    LVelm::Calcula_Anos_Meses_dias("20/03/2024", "15/01/2020", d, m, a);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    d = m = a = 7;
    LVelm::Calcula_Anos_Meses_dias("nada", "15/01/2020", d, m, a);
    EXPECT_EQ(d, 7) << "outputs untouched when a text is not a date";

    int32_t meses_dep;
    double factor, total;
    LVelm::Meses_Depreciacion("20/05/2024", "10/05/2024", meses_dep, factor, total);
    EXPECT_EQ(meses_dep, 1);
    EXPECT_DOUBLE_EQ(factor, 0.7);
    EXPECT_DOUBLE_EQ(total, 1.7);
    LVelm::Meses_Depreciacion("20/06/2024", "10/05/2024", meses_dep, factor, total);
    EXPECT_EQ(meses_dep, 2);
    EXPECT_DOUBLE_EQ(factor, 1);
    EXPECT_DOUBLE_EQ(total, 2);
}

TEST_F(TextFechas, ImpossibleArgumentsRaiseInsteadOfLooping) {
    EXPECT_THROW(Rutinas::Arma_Fecha(10, 13, 2024), vb::Error);
    EXPECT_THROW(Rutinas::Arma_Fecha(0, 5, 2024), vb::Error);
    EXPECT_THROW(Rutinas::Suma_Meses("15/05/2024", -1), vb::Error);
    EXPECT_THROW(Rutinas::Ultimo_Dia_Mes("13/2024"), vb::Error);
}

}  // namespace
