#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/calendario.h"
#include "data_entorno.h"
#include "vb/error.h"

namespace {

TEST(TextCalendario, DaysWeeksAndFrequencies) {
    // 15/03/2024 is a Friday.
    EXPECT_EQ(LVelm::Suma_Dias("15/03/2024", 2, 0, "D"), "18/03/2024");
    EXPECT_EQ(LVelm::Suma_Dias("15/03/2024", 2, 0, "M"), "17/03/2024");
    EXPECT_EQ(LVelm::Suma_Dias("15/03/2024", 2, 1, "D"), "17/03/2024");
    EXPECT_EQ(LVelm::Suma_Dias("16/03/2024", 1, 0, "D"), "18/03/2024");
    EXPECT_EQ(LVelm::Suma_Dias("15/3/2024", 0, 0, "D"), "15/3/2024");

    struct Caso {
        const char* codigo;
        bool valido;
        const char* queda;
    } casos[] = {{" Q ", true, "Q"}, {"E", false, "E"}, {"  ", false, ""}, {"6", true, "6"},
                 {"M", true, "M"},   {"X", false, "X"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::string codigo = c.codigo;
        EXPECT_EQ(Rutinas::Valida_FormaPago(codigo), c.valido);
        EXPECT_EQ(codigo, c.queda);
    }

    EXPECT_DOUBLE_EQ(LVelm::Meses_FormaPago("Q"), 0.5);
    EXPECT_DOUBLE_EQ(LVelm::Meses_FormaPago("6"), 6);
    EXPECT_DOUBLE_EQ(LVelm::Meses_FormaPago("Z"), 1);
    EXPECT_GT(LVelm::Meses_FormaPago("D") * 30, 1.0) << "single-precision constant";
}

TEST(TextCalendario, CommercialCalendar) {
    struct Caso {
        const char* fecha;
        int32_t dias;
        const char* esperado;
    } casos[] = {{"25/01/2024", 10, "05/02/2024"}, {"20/12/2024", 15, "05/01/2025"}, {"10/02/2024", 20, "30/02/2024"},
                 {"30/02/2024", 5, "05/03/2024"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha);
        EXPECT_EQ(LVelm::Suma_Dias_Comerciales(c.fecha, c.dias), c.esperado);
    }

    EXPECT_DOUBLE_EQ(Rutinas::Meses_Comerciales("01/01/2024", "01/02/2024", 0), 1);
    EXPECT_DOUBLE_EQ(Rutinas::Meses_Comerciales("01/01/2024", "15/01/2024", 0), 14.0 / 30);
    EXPECT_DOUBLE_EQ(Rutinas::Meses_Comerciales("01/01/2024", "15/01/2024", 1), 0);
    EXPECT_DOUBLE_EQ(Rutinas::Meses_Comerciales("01/02/2023", "01/03/2023", 0), 1) << "28 February counts 3";
    EXPECT_DOUBLE_EQ(Rutinas::Meses_Comerciales("01/02/2024", "01/01/2024", 0), 0);

    EXPECT_EQ(Rutinas::Dias_Comerciales_Tipo("01/01/2024", "01/02/2024", 0, "C"), 30);
    EXPECT_EQ(Rutinas::Dias_Comerciales_Tipo("15/01/2024", "31/01/2024", 0, "C"), 15);
    EXPECT_EQ(Rutinas::Dias_Comerciales_Tipo("28/01/2023", "28/02/2023", 0, "C"), 32);
    EXPECT_EQ(Rutinas::Dias_Comerciales_Tipo("28/01/2023", "28/02/2023", 28, "C"), 30);
    EXPECT_EQ(Rutinas::Dias_Comerciales_Tipo("28/01/2024", "29/02/2024", 28, "C"), 32) << "leap years need 29";

    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "28/02/2023", "28/01/2023", "28/02/2023", 0), -2);
    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "29/02/2024", "29/01/2024", "29/02/2024", 0), -1);
    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "01/03/2024", "15/01/2024", "29/03/2024", 0), 1);
    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "01/03/2024", "15/01/2024", "28/03/2024", 0), 2);
    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "10/01/2024", "28/01/2024", "20/02/2024", 1), -2);
    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "28/02/2024", "10/01/2024", "29/02/2024", 0), -1);
    EXPECT_EQ(LVelm::Ajuste_Febrero("R", "28/02/2023", "28/01/2023", "28/02/2023", 0), 0);
    EXPECT_EQ(LVelm::Ajuste_Febrero("C", "xx", "28/01/2023", "28/02/2023", 0), 0);
}

TEST(TextCalendario, PeriodsTermsAndReconciliation) {
    std::string f = "31/01/2024";
    EXPECT_EQ(LVelm::Fecha_Siguiente_Periodo(f, "M", 0), "29/02/2024");
    EXPECT_EQ(f, "31/01/2024");
    f = "10/01/2024";
    EXPECT_EQ(LVelm::Fecha_Siguiente_Periodo(f, "Q", 0), "25/01/2024");
    EXPECT_EQ(f, "25/01/2024") << "short periods move the caller's date";
    f = "10/11/2024";
    EXPECT_EQ(LVelm::Fecha_Siguiente_Periodo(f, "T", 5), "05/02/2025");
    f = "15/03/2024";
    EXPECT_EQ(LVelm::Fecha_Siguiente_Periodo(f, "D", 0), "16/03/2024");
    f = "15/03/2024";
    EXPECT_EQ(LVelm::Fecha_Siguiente_Periodo(f, "A", 0), "15/03/2025");
    f = "sin fecha";
    EXPECT_EQ(LVelm::Fecha_Siguiente_Periodo(f, "M", 0), "sin fecha");

    EXPECT_EQ(LVelm::Fecha_Vence_Plazo("31/01/2024", 1, 0, "", 0, ""), "29/02/2024");
    EXPECT_EQ(LVelm::Fecha_Vence_Plazo("31/01/2024", 1, 10, "", 0, ""), "10/02/2024");
    EXPECT_EQ(LVelm::Fecha_Vence_Plazo("15/11/2024", 14, 0, "F", 30, "C"), "15/01/2026");
    EXPECT_EQ(LVelm::Fecha_Vence_Plazo("01/01/2024", 99, 0, "I", 45, "C"), "16/02/2024");
    EXPECT_EQ(LVelm::Fecha_Vence_Plazo("no", 1, 0, "", 0, ""), "");

    std::string r;
    LVelm::Proxima_Fecha_Dia("15/03/2024", 20, r);
    EXPECT_EQ(r, "20/03/2024");
    LVelm::Proxima_Fecha_Dia("25/03/2024", 20, r);
    EXPECT_EQ(r, "20/04/2024");
    LVelm::Proxima_Fecha_Dia("15/01/2024", 31, r);
    EXPECT_EQ(r, "31/01/2024");
    LVelm::Proxima_Fecha_Dia("31/01/2024", 31, r);
    EXPECT_EQ(r, "29/02/2024");
    LVelm::Proxima_Fecha_Dia("20/12/2024", 5, r);
    EXPECT_EQ(r, "05/01/2025");

    std::string d = "29/01/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d), "29/02/2024");
    d = "15/01/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d), "15/02/2024");
    d = "30/11/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d), "31/12/2024");
    d = "15/01/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d, "10/03/2024", "M"), "10/03/2024");
    d = "15/01/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d, "", "T"), "15/04/2024");
    d = "15/01/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d, "__/__/____", "S"), "22/01/2024");
    EXPECT_EQ(d, "22/01/2024");
    d = "15/01/2024";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d, "", "M"), "15/02/2024");
    d = "nada";
    EXPECT_EQ(LVelm::Proxima_Conciliacion(d), "__/__/____");
}

// A company calendar on the engine: company 1 closes on Christmas and the day
// after and on New Year's Day; company 2 has no holidays.
class TextFeriados : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>();
        entorno_->Abre_Conexiones();
        ado::Connection& db = TDatCon::ConDat();
        db.Execute("CREATE TABLE AD_LIBR (CODIEMPR INT NOT NULL, FECHLIBR DATETIME NOT NULL, "
                   "PRIMARY KEY (CODIEMPR, FECHLIBR))");
        db.Execute("INSERT INTO AD_LIBR (CODIEMPR, FECHLIBR) VALUES (1, '12/25/2024')");
        db.Execute("INSERT INTO AD_LIBR (CODIEMPR, FECHLIBR) VALUES (1, '12/26/2024')");
        db.Execute("INSERT INTO AD_LIBR (CODIEMPR, FECHLIBR) VALUES (1, '01/01/2025')");
        db.Execute("INSERT INTO AD_LIBR (CODIEMPR, FECHLIBR) VALUES (1, '11/29/2024')");
        Sesion::Codigo_Empresa = 1;
    }
    void TearDown() override { entorno_.reset(); }
    std::unique_ptr<prueba::Entorno> entorno_;
};

TEST_F(TextFeriados, BusinessDaysSkipHolidaysAcrossMonthAndYearEnds) {
    struct Caso {
        const char* fecha;
        const char* proximo;
        const char* anterior;
    } casos[] = {
        {"24/12/2024", "27/12/2024", "23/12/2024"},
        {"27/12/2024", "28/12/2024", "24/12/2024"},
        {"31/12/2024", "02/01/2025", "30/12/2024"},  // across the year end and New Year's Day
        {"02/01/2025", "03/01/2025", "31/12/2024"},
        {"28/11/2024", "30/11/2024", "27/11/2024"},  // across a holiday on the month's last working day
        {"01/12/2024", "02/12/2024", "30/11/2024"},  // back across the month end
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha);
        EXPECT_EQ(LVelm::Proximo_Dia_Habil(c.fecha), c.proximo);
        EXPECT_EQ(LVelm::Dia_Habil_Anterior(c.fecha), c.anterior);
    }
    EXPECT_TRUE(LVelm::Es_Feriado("25/12/2024"));
    EXPECT_FALSE(LVelm::Es_Feriado("24/12/2024"));

    Sesion::Codigo_Empresa = 2;
    EXPECT_FALSE(LVelm::Es_Feriado("25/12/2024"));
    EXPECT_EQ(LVelm::Proximo_Dia_Habil("24/12/2024"), "25/12/2024");
    EXPECT_EQ(LVelm::Proximo_Dia_Habil("13/12/2024"), "14/12/2024") << "a Saturday is a working day";
}

TEST_F(TextFeriados, AFailingQueryGoesToTheHandlerAndCountsAsNoHoliday) {
    TDatCon::ConDat().Execute("DROP TABLE AD_LIBR");
    Sesion::Corrida_Importacion = false;
    auto& usuario = entorno_->Usuario();
    usuario.answer(forms::vbYes);  // "Cancelar ?" → leave
    EXPECT_FALSE(LVelm::Es_Feriado("25/12/2024"));
    ASSERT_FALSE(usuario.messages().empty());
    EXPECT_EQ(Sesion::Procedimiento_Actual, "Es_Feriado");
}

bool carga_correcta(int32_t empresa, int16_t& dias) {
    dias = empresa == 1 ? 365 : 0;
    return empresa != 3;
}

TEST(TextCalendarioConfig, DaysPerYearCheck) {
    prueba::Entorno entorno(false);
    auto& usuario = entorno.Usuario();
    Rutinas::Establece_Carga_Dias_Ano(nullptr);
    EXPECT_FALSE(Rutinas::Valida_DiaAno(1));
    Rutinas::Establece_Carga_Dias_Ano(&carga_correcta);
    EXPECT_TRUE(Rutinas::Valida_DiaAno(1));
    EXPECT_FALSE(Rutinas::Valida_DiaAno(2));
    EXPECT_FALSE(Rutinas::Valida_DiaAno(3));
    Rutinas::Establece_Carga_Dias_Ano(nullptr);
    std::vector<std::string> esperados = {
        "Error al cargar configuración de empresa.",
        "El día del año no debe ser menor o igual a cero. Debe configurar el día del año en configuración de empresa",
        "Error al cargar configuración de empresa.",
    };
    EXPECT_EQ(usuario.messageTexts(), esperados);
}

}  // namespace
