// Interest and commission of a loan between two dates and on one instalment,
// against an independent reckoning in exact integers.
#include <gtest/gtest.h>

#include <cmath>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "cuotas_entorno.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpre.h"
#include "referencia_interes.h"

namespace {

int64_t Centavos(double x) { return std::llround(Rutinas::Redondea(x) * 100); }

enum class Cuenta { Comercial, Real, SinDomingos };

struct Tramo {
    const char* caso;
    const char* forma;
    const char* tipo_mes;
    bool domingos;
    const char* desde;
    const char* hasta;
    int dia_cuota;     // the loan's instalment day (its payment day for 30/360)
    int64_t dias;      // the day count the period must have
    Cuenta cuenta;     // how the reference counts it
    int64_t balance;   // cents
    int64_t tasa;      // hundredths of a percent
    int64_t comision;  // hundredths of a percent
    int dias_ano;
};

const Tramo kTramos[] = {
    {"mensual 30/360", "M", "C", false, "15/01/2026", "15/02/2026", 15, 30, Cuenta::Comercial, 8765432, 1850, 150, 365},
    {"febrero común, día 0", "M", "C", false, "31/01/2023", "28/02/2023", 0, 30, Cuenta::Comercial, 5000017, 2475, 0, 360},
    {"febrero común, día 28", "M", "C", false, "31/01/2023", "28/02/2023", 28, 28, Cuenta::Comercial, 5000017, 2475, 0, 360},
    {"febrero bisiesto, día 0", "M", "C", false, "30/01/2024", "29/02/2024", 0, 30, Cuenta::Comercial, 1234567, 1600, 75, 365},
    {"febrero bisiesto, día 29", "M", "C", false, "30/01/2024", "29/02/2024", 29, 29, Cuenta::Comercial, 1234567, 1600, 75, 365},
    {"día de pago 31", "M", "C", false, "31/03/2024", "30/04/2024", 31, 30, Cuenta::Comercial, 2500003, 3000, 200, 365},
    {"día 31 y fin de febrero", "M", "C", false, "31/01/2026", "28/02/2026", 31, 30, Cuenta::Comercial, 2500003, 3000, 200, 365},
    {"mensual días reales, bisiesto", "M", "R", false, "31/01/2024", "29/02/2024", 0, 29, Cuenta::Real, 7777777, 1850, 0, 365},
    {"diario sin domingos", "D", "C", false, "02/01/2026", "09/01/2026", 0, 6, Cuenta::SinDomingos, 300011, 3600, 0, 360},
    {"diario con domingos", "D", "C", true, "02/01/2026", "09/01/2026", 0, 7, Cuenta::Real, 300011, 3600, 0, 360},
    {"diario sábado a lunes", "D", "C", false, "03/01/2026", "05/01/2026", 0, 1, Cuenta::SinDomingos, 300011, 3600, 0, 360},
    {"semanal en días reales", "S", "C", false, "05/01/2026", "12/01/2026", 0, 7, Cuenta::Real, 4567891, 2200, 100, 365},
    {"quincenal 31 a 15", "Q", "C", false, "31/01/2026", "15/02/2026", 0, 15, Cuenta::Comercial, 1999999, 2000, 0, 365},
    {"quincenal a fin de febrero", "Q", "C", false, "13/02/2026", "28/02/2026", 0, 17, Cuenta::Comercial, 1999999, 2000, 0, 365},
    {"trimestral a febrero bisiesto", "T", "C", false, "30/11/2023", "29/02/2024", 0, 90, Cuenta::Comercial, 9999991, 1750, 50, 365},
    {"anual 30/360", "A", "C", false, "15/03/2024", "15/03/2025", 0, 360, Cuenta::Comercial, 12345601, 1500, 25, 365},
    {"anual días reales", "A", "R", false, "15/03/2024", "15/03/2025", 0, 365, Cuenta::Real, 12345601, 1500, 25, 365},
};

int64_t Dias_Referencia(const Tramo& t, int dia_pago) {
    switch (t.cuenta) {
        case Cuenta::Comercial: return referencia::Dias_360(t.desde, t.hasta, dia_pago);
        case Cuenta::Real: return referencia::Dias_Reales(t.desde, t.hasta);
        case Cuenta::SinDomingos: return referencia::Dias_Sin_Domingos(t.desde, t.hasta);
    }
    return -1;
}

TEST(Intereses, TablaDePeriodos) {
    prueba::Entorno e;
    for (const Tramo& t : kTramos) {
        SCOPED_TRACE(t.caso);
        const int32_t dia_pago = Rutinas::Dia_CuotaMayor(t.dia_cuota, 0, t.forma, t.tipo_mes);
        // The fortnightly rule counts its own payment day; the reference takes the one the period ends on.
        const int ref_pago = std::string(t.forma) == "Q" ? 0 : dia_pago;
        ASSERT_EQ(Dias_Referencia(t, ref_pago), t.dias);
        double interes = 0, comision = 0, diario = 0;
        LVelm::Intereses(0, t.balance / 100.0, t.desde, t.hasta, 0, static_cast<float>(t.tasa / 100.0),
                         static_cast<float>(t.comision / 100.0), t.dias_ano, interes, comision, t.tipo_mes, t.domingos,
                         t.forma, diario, dia_pago);
        EXPECT_EQ(Centavos(interes), referencia::Interes_Centavos(t.tasa, t.balance, t.dias_ano, t.dias));
        EXPECT_EQ(Centavos(comision), referencia::Interes_Centavos(t.comision, t.balance, t.dias_ano, t.dias));
    }
}

TEST(Intereses, SaldoBaseYDiasFijos) {
    prueba::Entorno e;
    double i = 0, c = 0, diario = 0;
    LVelm::Intereses(0, 0, "01/01/2026", "31/12/2026", 5, 18, 2, 365, i, c, "C", false, "M", diario, 0);
    EXPECT_EQ(i, 0);  // nothing lent, nothing owed
    EXPECT_EQ(c, 0);

    // 40,000 of 100,000 at the base rate, not rounded per day; the rest at the
    // interest rate, rounded per day; commission on the whole balance.
    LVelm::Intereses(40000, 100000, "15/01/2026", "15/02/2026", 6, 18.5f, 1.5f, 365, i, c, "C", false, "M", diario, 0);
    const double base = 6.0 / 365 / 100 * 30 * 40000;
    EXPECT_EQ(Centavos(i), std::llround(base * 100) + referencia::Interes_Centavos(1850, 6000000, 365, 30));
    EXPECT_EQ(Centavos(c), referencia::Interes_Centavos(150, 10000000, 365, 30));

    LVelm::Primer_Dia_Interes(1, 0, 36500, 0, 10, 0, 365, i, c, "C", false, "M");
    EXPECT_EQ(Centavos(i), 1000);  // one day of 10% on 36,500
    LVelm::Primer_Dia_Interes(0, 0, 36500, 0, 10, 0, 365, i, c, "C", false, "M");
    EXPECT_EQ(i, 0);
}

TEST(Intereses, SistemaUnoSaldoBaseSoloHastaElBase) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO AD_CONF (CODIEMPR, IBASMETO, COMINORM) VALUES (1, 1, 0)");
    Sesion::Codigo_Empresa = 1;
    Sesion::Tipo_Sistema = 1;
    double i = 0, c = 0;
    // Above the base balance the whole balance earns the interest rate.
    LVelm::Interes_Dias(50000, 40000, i, c, 30, 6.0 / 36500, 18.0 / 36500, 0);
    EXPECT_EQ(Centavos(i), referencia::Interes_Centavos(1800, 5000000, 365, 30));
    // Below it, the base rate on all of it, and no commission on the base part.
    i = c = 0;
    LVelm::Interes_Dias(30000, 40000, i, c, 30, 6.0 / 36500, 18.0 / 36500, 2.0 / 36500);
    EXPECT_EQ(Centavos(i), std::llround(6.0 / 36500 * 30 * 30000 * 100));
    EXPECT_EQ(c, 0);
}

// What one instalment owes: rows of one loan, read as the teller reads them.
struct Debe {
    const char* caso;
    const char* estado;
    const char* ulticalc;  // MM/DD/YYYY or NULL
    const char* fechcuot;
    double acuminte, dintecuot;
    double esperado_extra_dias;  // days still to accrue at the loan's rate (−1: the paid interest)
    double esperado_fijo;        // the expected interest when it is a fixed figure
};

TEST(InteresCuota, LoQueDebeCadaCuota) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 365, 0, "02/10/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    p.tasa = 18.5;
    p.comision = 1.5;
    const int32_t codigo = prueba::Inserta_Prestamo(e, p);
    // An instalment in progress accrued to 10/02 (due 15/02), a future one with
    // nothing accrued, one settled whose accrual stopped short.
    prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, DEBICRED, CAPICUOT, "
                             "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI, DINTECUOT, DCOMICUOT",
                  "1, 1, 'P', 'C', '01/15/2026', '01/10/2026', 100000, 0, 8000, 1541.67, 125, 1500, 120, 1510, 122");
    prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, DEBICRED, CAPICUOT, "
                             "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI, DINTECUOT, DCOMICUOT",
                  "2, 2, 'P', 'A', '02/15/2026', '02/10/2026', 92000.01, 0, 8200, 1418.33, 115, 1182.33, 95.83, 0, 0");
    prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, DEBICRED, CAPICUOT, "
                             "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI, DINTECUOT, DCOMICUOT",
                  "3, 3, 'P', 'A', '03/15/2026', NULL, 83800.01, 0, 8300, 1291.92, 104.75, 0, 0, 0, 0");
    TConPre pre;
    int32_t c = codigo;
    ASSERT_TRUE(pre.Prestamo_Busca(1, c));
    TConCon conf;
    int32_t emp = 1;
    conf.Config_Emp_Busca(emp);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(codigo) + " ORDER BY SECUPAGO");
    double interes = 0, comision = 0;
    bool act = false, cobro = false;

    // Settled, accrual stopped short: exactly what was paid.
    LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, false, cobro);
    EXPECT_DOUBLE_EQ(interes, 1510);
    EXPECT_DOUBLE_EQ(comision, 122);

    // In progress: the accrued figures plus five days on its balance, however early it is paid.
    rs.MoveNext();
    LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, false, cobro);
    EXPECT_EQ(Centavos(interes), 118233 + referencia::Interes_Centavos(1850, 9200001, 365, 5));
    EXPECT_EQ(Centavos(comision), 9583 + referencia::Interes_Centavos(150, 9200001, 365, 5));

    // Nothing accrued yet: the scheduled figures.
    rs.MoveNext();
    LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, false, cobro);
    EXPECT_DOUBLE_EQ(interes, 1291.92);
    EXPECT_DOUBLE_EQ(comision, 104.75);
    rs.Close();
}

TEST(InteresCuota, UltimaCuotaNivelada) {
    struct Caso {
        const char* caso;
        double cuota;     // the level instalment amount
        int bajar;        // RCUOSIZQ
        double esperado;  // interest owed by the last instalment
    } casos[] = {
        {"sube hasta la cuota", 1000, 0, 1000 - 900 - 10},
        {"no baja sin permiso", 950, 0, 60},
        {"baja con permiso", 950, 1, 950 - 900 - 10},
        {"nunca bajo cero", 850, 1, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        prueba::Entorno e;
        prueba::Empresa(e, "C", 365, 0, "02/10/2026", ", RCUOSIZQ", ", " + std::to_string(k.bajar));
        e.srv.Exec("UPDATE AD_CONF SET REDOCUOT = 1");
        Sesion::Codigo_Empresa = 1;
        prueba::Prestamo p;
        p.calculo = "N";
        p.tasa = 0;  // nothing more accrues: the accrued 60 is the interest before the adjustment
        p.cuota = k.cuota;
        const int32_t codigo = prueba::Inserta_Prestamo(e, p);
        prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, CAPICUOT, "
                                 "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI",
                      "12, 12, 'P', 'A', '02/15/2026', '02/10/2026', 900, 900, 70, 10, 60, 10");
        TConPre pre;
        int32_t c = codigo;
        ASSERT_TRUE(pre.Prestamo_Busca(1, c));
        TConCon conf;
        int32_t emp = 1;
        conf.Config_Emp_Busca(emp);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(codigo));
        double interes = 0, comision = 0;
        bool act = false, cobro = false;
        LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, false, cobro);
        EXPECT_DOUBLE_EQ(interes, k.esperado);
        // Collections see the accrued interest without the adjustment.
        cobro = true;
        LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, false, cobro);
        EXPECT_DOUBLE_EQ(interes, 60);
        rs.Close();
    }
}

TEST(InteresCuota, LineaDeCreditoYProrrateoALaFecha) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "02/10/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    p.linea = 1;
    p.tasa = 36;
    const int32_t codigo = prueba::Inserta_Prestamo(e, p);
    prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, CAPICUOT, "
                             "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI",
                  "2, 2, 'P', 'A', '03/15/2026', '02/25/2026', 10000, 1000, 300, 0, 100, 0");
    TConPre pre;
    int32_t c = codigo;
    ASSERT_TRUE(pre.Prestamo_Busca(1, c));
    TConCon conf;
    int32_t emp = 1;
    conf.Config_Emp_Busca(emp);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(codigo));
    double interes = 0, comision = 0;
    bool act = false, cobro = false;
    // Not evaluated as a whole: a line of credit owes its scheduled figures.
    LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, false, cobro);
    EXPECT_DOUBLE_EQ(interes, 300);
    // Evaluated as a whole: accrued plus 20 days (25/02 to 15/03 on 30/360) of 36% on 10,000.
    LVelm::Apagar_Acumulado_Cuota(rs, pre, conf, interes, comision, 0, act, true, cobro);
    EXPECT_EQ(Centavos(interes), 10000 + referencia::Interes_Centavos(3600, 1000000, 360, 20));

    // At a date inside the accrued part (period 15/02 to 15/03, accrued to
    // 25/02 = 10 days for 100): 5 days of it.
    ado::Recordset fila;
    Rutinas::Acceso_Datos(fila, "SELECT * FROM PR_PRES WHERE CODIPRES = " + std::to_string(codigo));
    LVelm::Apagar_Acumulado2(rs, fila, conf, interes, comision, 0, "20/02/2026", "15/02/2026", cobro);
    EXPECT_DOUBLE_EQ(interes, 50);
    LVelm::Apagar_Acumulado2(rs, fila, conf, interes, comision, 0, "20/02/2026", "", cobro);
    EXPECT_DOUBLE_EQ(interes, -1);  // the period start was needed
    fila.Close();
    rs.Close();
}

}  // namespace

namespace {

// One instalment accrued up to ULTICALC, evaluated at several dates: after it
// the accrual still to come up to the date (never past the due date), on it
// nothing more.
struct AFecha {
    const char* caso;
    const char* forma;
    const char* tipo_mes;
    const char* ulticalc;  // DD/MM/YYYY
    const char* fechcuot;
    const char* fecha;     // evaluation date
    int64_t dias;          // days the reference counts from ULTICALC
    Cuenta cuenta;
    const char* hasta_ref; // where the reference count ends
};

std::string Mdy(const std::string& dmy) { return dmy.substr(3, 2) + "/" + dmy.substr(0, 2) + "/" + dmy.substr(6, 4); }

TEST(InteresCuota, DebidoAVariasFechas) {
    const AFecha casos[] = {
        {"mensual antes del vencimiento", "M", "C", "31/01/2026", "15/02/2026", "10/02/2026", 10, Cuenta::Comercial, "10/02/2026"},
        {"mensual después del vencimiento", "M", "C", "31/01/2026", "15/02/2026", "20/02/2026", 15, Cuenta::Comercial, "15/02/2026"},
        {"mensual en la fecha del cálculo", "M", "C", "31/01/2026", "15/02/2026", "31/01/2026", 0, Cuenta::Comercial, "31/01/2026"},
        {"quincenal en febrero", "Q", "C", "05/02/2026", "15/02/2026", "12/02/2026", 7, Cuenta::Comercial, "12/02/2026"},
        {"semanal", "S", "C", "05/01/2026", "12/01/2026", "09/01/2026", 4, Cuenta::Real, "09/01/2026"},
        {"diario sin domingos", "D", "C", "02/01/2026", "09/01/2026", "06/01/2026", 3, Cuenta::SinDomingos, "06/01/2026"},
        {"anual en días reales", "A", "R", "15/03/2025", "15/03/2026", "15/09/2025", 184, Cuenta::Real, "15/09/2025"},
        {"trimestral hasta febrero bisiesto", "T", "C", "30/11/2023", "29/02/2024", "31/01/2024", 60, Cuenta::Comercial, "31/01/2024"},
        {"trimestral pasado el vencimiento", "T", "C", "30/11/2023", "29/02/2024", "15/03/2024", 90, Cuenta::Comercial, "29/02/2024"},
    };
    prueba::Entorno e;
    prueba::Empresa(e, "C", 365, 0, "01/01/2023");
    Sesion::Codigo_Empresa = 1;
    int n = 0;
    for (const AFecha& k : casos) {
        SCOPED_TRACE(k.caso);
        e.srv.Exec(std::string("UPDATE AD_CONF SET TIPOMESE = '") + k.tipo_mes + "'");
        prueba::Prestamo p;
        p.numero = "P-" + std::to_string(++n);
        p.forma = k.forma;
        p.tasa = 21.5;
        p.comision = 2;
        const int32_t codigo = prueba::Inserta_Prestamo(e, p);
        prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, BALACUOT, CAPICUOT, "
                                 "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI",
                      "1, 1, 'P', 'A', '" + Mdy(k.fechcuot) + "', '" + Mdy(k.ulticalc) +
                          "', 43210.99, 1000, 900, 80, 123.45, 6.78");
        Tramo t{k.caso, k.forma, k.tipo_mes, false, k.ulticalc, k.hasta_ref, 0, k.dias, k.cuenta, 4321099, 2150, 200, 365};
        ASSERT_EQ(Dias_Referencia(t, 0), k.dias);
        TConCon conf;
        int32_t emp = 1;
        conf.Config_Emp_Busca(emp);
        ado::Recordset rs, fila;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(codigo));
        Rutinas::Acceso_Datos(fila, "SELECT * FROM PR_PRES WHERE CODIPRES = " + std::to_string(codigo));
        double interes = 0, comision = 0;
        bool cobro = false;
        LVelm::Apagar_Acumulado2(rs, fila, conf, interes, comision, 0, k.fecha, k.ulticalc, cobro);
        EXPECT_EQ(Centavos(interes), 12345 + referencia::Interes_Centavos(2150, 4321099, 365, k.dias));
        EXPECT_EQ(Centavos(comision), 678 + referencia::Interes_Centavos(200, 4321099, 365, k.dias));
        rs.Close();
        fila.Close();
    }
}

TEST(InteresCuota, PendienteDelPrestamoYCuotaActiva) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 365, 0, "02/10/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    p.tasa = 0;
    int32_t codigo = prueba::Inserta_Prestamo(e, p);
    const std::string cols = "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, CAPICUOT, INTECUOT, COMICUOT, "
                             "ACUMINTE, ACUMCOMI, ACUMMORA, DINTECUOT, DCOMICUOT, MORACUOT";
    // 1 fully accrued and partly paid; 2 accruing; 3 with its interest paid ahead.
    prueba::Cuota(e, codigo, cols, "1, 1, 'P', 'B', '01/15/2026', '01/15/2026', 800, 150, 10, 150, 10, 6.5, 100, 10, 1.5");
    prueba::Cuota(e, codigo, cols, "2, 2, 'P', 'A', '02/15/2026', '02/05/2026', 800, 140, 9, 95.5, 6, 0, 0, 0, 0");
    prueba::Cuota(e, codigo, cols, "3, 3, 'P', 'A', '03/15/2026', NULL, 800, 130, 8, 0, 0, 0, 0, 0, 0");
    double interes = -1, mora = -1, comision = -1;
    bool ultima = false;
    LVelm::Interes_Acumulado_Pend(codigo, interes, mora, comision, ultima);
    EXPECT_DOUBLE_EQ(interes, 50 + 95.5);
    EXPECT_DOUBLE_EQ(comision, 6);
    EXPECT_DOUBLE_EQ(mora, 5);

    int32_t cuota = 0, secuencia = 0;
    std::string fecha;
    ASSERT_TRUE(LVelm::BuscaUltima_Cuota_Activa(codigo, cuota, secuencia, fecha));
    EXPECT_EQ(secuencia, 2);
    EXPECT_EQ(fecha, "15/02/2026");
    EXPECT_FALSE(LVelm::BuscaUltima_Cuota_Activa(codigo, cuota, secuencia, fecha));  // not beyond the one given

    // The work copy of a workstation answers like the table.
    e.srv.Exec("INSERT INTO TPRPRTA2 (NUMEMAQU, CODICUOT, CODIEMPR, CODIPRES, ESTACUOT, SECUPAGO, NUMECUOT, TIPOCUOT, "
               "FECHCUOT, ULTICALC, BALACUOT, CAPICUOT, INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI) SELECT 55, CODICUOT, "
               "CODIEMPR, CODIPRES, ESTACUOT, SECUPAGO, NUMECUOT, TIPOCUOT, FECHCUOT, ULTICALC, BALACUOT, CAPICUOT, "
               "INTECUOT, COMICUOT, ACUMINTE, ACUMCOMI FROM PR_PRTA WHERE SECUPAGO = 2");
    TConPre pre;
    ASSERT_TRUE(pre.Prestamo_Busca(1, codigo));
    TConCon conf;
    int32_t emp = 1;
    conf.Config_Emp_Busca(emp);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM TPRPRTA2 WHERE NUMEMAQU = 55");
    double i = 0, c = 0;
    bool act = false;
    int32_t maquina = 55;
    LVelm::Apagar_AcumuladoTmp(rs, pre, conf, i, c, 0, act, maquina);
    EXPECT_DOUBLE_EQ(i, 95.5);  // no rate: nothing more to accrue
    EXPECT_DOUBLE_EQ(c, 6);
    rs.Close();
}

}  // namespace

namespace {

TEST(InteresCuota, AlcanceDeUnMontoYDevengadoDeHoy) {
    prueba::Entorno e;
    prueba::Empresa(e, "C", 360, 0, "01/20/2026");
    Sesion::Codigo_Empresa = 1;
    prueba::Prestamo p;
    p.inicio = "01/15/2026";
    int32_t codigo = prueba::Inserta_Prestamo(e, p);
    prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, INTECUOT, COMICUOT, ACUMINTE, "
                             "ACUMCOMI, DINTECUOT, DCOMICUOT",
                  "1, 1, 'P', 'A', '02/15/2026', '01/20/2026', 300, 30, 50, 5, 20, 7");
    prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT", "2, 2, 'P', 'A', '03/15/2026'");
    TConPre pre;
    ASSERT_TRUE(pre.Prestamo_Busca(1, codigo));
    TConCon conf;
    int32_t emp = 1;
    conf.Config_Emp_Busca(emp);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRTA WHERE CODIPRES = " + std::to_string(codigo) + " ORDER BY SECUPAGO");
    // 300 and 30 over the 30 days of the period: 11 a day; 110 reaches 10 days.
    double interes = 300, comision = 30;
    std::string fecha;
    LVelm::Rastrea_intereses(rs, pre, nullptr, conf, interes, comision, 110, fecha);
    EXPECT_DOUBLE_EQ(interes, 100);
    EXPECT_DOUBLE_EQ(comision, 10);
    EXPECT_EQ(fecha, "25/01/2026");

    int16_t no_iniciada = 0;
    std::string ultimo;
    LVelm::Determina_IntHoy(rs, pre, nullptr, interes, comision, no_iniciada, "20/01/2026", ultimo);
    EXPECT_DOUBLE_EQ(interes, 30);
    EXPECT_DOUBLE_EQ(comision, 0);  // paid beyond what accrued: never below 0
    EXPECT_EQ(ultimo, "20/01/2026");
    rs.MoveNext();  // its period starts 15/02, after the date
    LVelm::Determina_IntHoy(rs, pre, nullptr, interes, comision, no_iniciada, "20/01/2026", ultimo);
    EXPECT_EQ(no_iniciada, -1);
    EXPECT_EQ(interes, 0);
    rs.Close();
}

}  // namespace

// A rebuilt instalment of 10,000 at 36 % (30/360) from 01/03 to 01/04/2026
// with a disbursement of 5,000 by debit note on 11/03: 10 days on 10,000
// and 20 on 15,000; the type's first-day switch adds the note's first day
// (5.00) less what the disbursement already charged (2.00), unless interest
// was paid ahead or the line of credit skips the first day on the 31st (a
// line of credit counts only up to the note here).
TEST(InteresCuota, NotaDeDebitoDentroDelPeriodoYPrimerDia) {
    struct Caso {
        const char* nombre;
        int16_t primer_dia;
        bool anticipado;
        const char* fecha_empresa;
        int linea;
        double interes, primer;
    } casos[] = {{"sin primer dia", 0, false, "03/15/2026", 0, 400, 0},
                 {"con primer dia", 1, false, "03/15/2026", 0, 403, 3},
                 {"interes anticipado", 1, true, "03/15/2026", 0, 400, 0},
                 {"linea de credito el 31", 1, false, "03/31/2026", 1, 100, 0},
                 {"linea de credito otro dia", 1, false, "03/30/2026", 1, 103, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Entorno e;
        prueba::Empresa(e, "C", 360, 0, c.fecha_empresa);
        Sesion::Codigo_Empresa = 1;
        prueba::Prestamo p;
        p.tasa = 36;
        p.inicio = "02/01/2026";
        p.linea = c.linea;
        const int32_t codigo = prueba::Inserta_Prestamo(e, p);
        const std::string pres = std::to_string(codigo);
        prueba::Cuota(e, codigo, "SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, ULTICALC, ACUMINTE, DINTECUOT",
                      "1, 1, 'P', 'A', '04/01/2026', '03/01/2026', 0, 0");
        e.srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI) VALUES (1, " + pres +
                   ", '03/11/2026', 'ND', 'A')");
        e.srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGODECR) SELECT MAX(A.CODIACTI), " + pres +
                   ", MAX(C.CODICUOT), 5000 FROM PR_ACTI A, PR_PRTA C");
        e.srv.Exec("INSERT INTO PR_DESE (CODIEMPR, CODIACTI, ESTADESE, DINTDESE, DCOMDESE) SELECT 1, MAX(CODIACTI), 'E', 2, 0 "
                   "FROM PR_ACTI");
        TConPre pre;
        int32_t k = codigo;
        ASSERT_TRUE(pre.Prestamo_Busca(1, k));
        pre.TIP_CPDIA = c.primer_dia;
        pre.TIP_CPNCDIA = 1;
        TConCon conf;
        int32_t emp = 1;
        conf.Config_Emp_Busca(emp);
        double balance = 10000, interes = 0, comision = 0, anotado = 0, desembolso = 0;
        std::string desde = "01/03/2026";
        LVelm::IntereCuota_Extra x;
        x.interes_anticipado = c.anticipado;
        LVelm::IntereCuota(1, 0, codigo, conf, pre, balance, desde, "01/04/2026", interes, comision, anotado,
                           desembolso, "", 1, false, 0, false, false, &x);
        EXPECT_DOUBLE_EQ(interes, c.interes);
        EXPECT_DOUBLE_EQ(x.inte_primer_dia, c.primer);
        EXPECT_DOUBLE_EQ(balance, 15000);
        EXPECT_DOUBLE_EQ(anotado, 5000);
    }
}
