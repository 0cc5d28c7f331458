// The journal pair of a date, the posting range and first inquiry dates of
// each pair, the entry-line views; and an entry posted and undone under each
// pair, read back as account balances and as totals at a date.
#include <gtest/gtest.h>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ledger/columnas_balance.h"
#include "ledger/tconcue.h"
#include "ledger/tcontra.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

struct Pares : ::testing::Test {
    prueba::Entorno e;
    void Configura(bool periodo_siguiente, const std::string& inicio = "01/01/2026", const std::string& fin = "31/12/2026") {
        TConCon conta;
        conta.Config_Conta_Busca(1);
        conta.CONT_NPER = periodo_siguiente ? -1 : 0;
        conta.CONT_PINI = inicio;
        conta.CONT_PFIN = fin;
        ASSERT_TRUE(conta.Config_Conta_Registra(1));
    }
    std::string Hoy() const { return vb::Format(vb::Today(), "dd/mm/yyyy"); }
};

TEST_F(Pares, ElParDeUnaFecha) {
    struct Caso { bool siguiente; const char* fecha; const char* tran; const char* asie; };
    const Caso casos[] = {
        {true, "", "CO_NTRA", "CO_NASI"},           {true, "no es fecha", "CO_NTRA", "CO_NASI"},
        {true, "31/12/2026", "CO_TRAN", "CO_ASIE"}, {true, "15/06/2025", "CO_TRAN", "CO_ASIE"},
        {true, "01/01/2027", "CO_NTRA", "CO_NASI"}, {false, "31/12/2025", "CO_HTRA", "CO_HASI"},
        {false, "01/01/2026", "CO_TRAN", "CO_ASIE"}, {false, "15/03/2027", "CO_TRAN", "CO_ASIE"},
        {false, "", "CO_TRAN", "CO_ASIE"},
    };
    for (const auto& c : casos) {
        Configura(c.siguiente);
        Sesion::Tabla_Transacciones = "X";
        LVelm::Tablas_Contables(1, c.fecha);
        EXPECT_EQ(Sesion::Tabla_Transacciones, c.tran) << c.siguiente << " " << c.fecha;
        EXPECT_EQ(Sesion::Tabla_Asientos, c.asie) << c.siguiente << " " << c.fecha;
    }
}

TEST_F(Pares, RangosDelPeriodoYVistas) {
    std::string desde, hasta;
    LVelm::Rango_Periodo_Contable(desde, hasta, 1);  // no accounting configuration
    EXPECT_EQ(desde, Hoy());
    EXPECT_EQ(hasta, Hoy());

    struct Caso { const char* par; const char* inicio; const char* fin; const char* desde; const char* hasta; };
    const Caso casos[] = {
        {"CO_HTRA", "01/04/2025", "31/03/2026", "01/01/1980", "01/04/2025"},
        {"CO_NTRA", "01/01/2025", "31/12/2025", "01/01/2026", "31/12/2026"},
        {"CO_TRAN", "01/01/2025", "31/12/2025", "01/01/2025", "31/12/2025"},
    };
    for (const auto& c : casos) {
        Configura(false, c.inicio, c.fin);
        Sesion::Tabla_Transacciones = c.par;
        LVelm::Rango_Periodo_Contable(desde, hasta, 1);
        EXPECT_EQ(desde, c.desde) << c.par;
        EXPECT_EQ(hasta, c.hasta) << c.par;
    }

    struct Vista { const char* par; int32_t sucursal; const char* vista; };
    const Vista vistas[] = {{"CO_HTRA", 3, "QcodetrSH"}, {"CO_TRAN", 0, "Qcodetr"}, {"CO_NTRA", 0, "QcodetrN"},
                            {"CO_NTRA", 1, "QcodetrSN"}, {"CO_TRAN", 2, "QcodetrS"}, {"CO_HTRA", 0, "QcodetrH"}};
    for (const auto& v : vistas) {
        EXPECT_EQ(LVelm::Vista_DetalleAsientos(v.par, v.sucursal), v.vista);
        // Every view answers the columns the balance readers select.
        EXPECT_NO_THROW(e.srv.Value(std::string("SELECT COUNT(*) FROM ") + v.vista +
                                    " WHERE CODIEMPR = 1 AND IDENCUEN = '' AND FECHTRAN IS NULL AND MONTASIE = 0"
                                    " AND SUCUASIE = 0"))
            << v.vista;
    }
    Sesion::Tabla_Transacciones = "CO_XXX";
    EXPECT_EQ(LVelm::Campo_BalanceActual(), "NO-FOUND");
}

TEST_F(Pares, ValoresInicialesDeUnaConsulta) {
    forms::Form ventana{"Fprueba"};
    forms::TextBox desde{&ventana, "Tdesde"}, hasta{&ventana, "Thasta"};
    vb::Variant ultima;
    Configura(false, "01/01/2026", "31/12/2026");
    Sesion::Tabla_Transacciones = "CO_TRAN";
    LVelm::Valores_Iniciales(desde, hasta, 1, "", false, ultima);  // no entry yet
    EXPECT_TRUE(ultima.IsNull());
    EXPECT_EQ(hasta.Text(), Hoy());
    EXPECT_EQ(desde.Text(), vb::Format(vb::DateAdd("d", -1, vb::Today()), "dd/mm/yyyy"));

    hasta.Text("guardado");
    LVelm::Valores_Iniciales(desde, hasta, 1, "con texto", true, ultima);
    EXPECT_EQ(hasta.Text(), "guardado");  // kept: a text was given
    EXPECT_EQ(desde.Text(), "01/01/2026");  // no monthly closing: the period start

    e.srv.Exec("INSERT INTO CO_TRAN (CODIEMPR, CODITRAN, FECHTRAN) VALUES (1, 1, '02/10/2026'), (1, 2, '03/05/2026')");
    LVelm::Valores_Iniciales(desde, hasta, 1, "", true, ultima);
    EXPECT_EQ(hasta.Text(), "05/03/2026");
    EXPECT_EQ(ultima.ToString(), "05/03/2026");
    EXPECT_EQ(desde.Text(), "01/01/2026");
}

// One entry per pair: a debit of 100 and a credit of 40 on an account whose
// identifier holds a quote, both at branch 2.
TEST_F(Pares, AsientoPorParLeidoEnBalancesYTotales) {
    e.Inserta("CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, ESTACUEN",
              "(1, 1, '1', 'ACTIVOS', 'A'), (1, 2, '1.1''A', 'CAJA', 'A'), (1, 3, '1.1''A-01', 'CAJA 1', 'A'), "
              "(1, 4, '1.1''AB', 'OTRA', 'A')");
    e.srv.Exec("UPDATE CO_CUEN SET BALAINIC = 0, BALAACTU = 0, BALAACTUT = 0, BALAPASA = 0, BALAPASAT = 0, "
               "DEBIACUM = 0, DEBIACUMT = 0");
    // The history pair's entries move no running balance: its periods are closed.
    struct Caso { bool siguiente; const char* fecha; const char* sql_fecha; const char* par; const char* division; bool mueve; };
    const Caso casos[] = {{false, "15/03/2026", "03/15/2026", "CO_TRAN", "CO_ASIS", true},
                          {false, "15/06/2025", "06/15/2025", "CO_HTRA", "CO_HASS", false},
                          {true, "15/03/2027", "03/15/2027", "CO_NTRA", "CO_NASS", true}};
    int32_t numero = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.par);
        Configura(c.siguiente);
        LVelm::Tablas_Contables(1, c.fecha);
        ASSERT_EQ(Sesion::Tabla_Transacciones, c.par);
        const std::string n = std::to_string(++numero);
        e.srv.Exec("INSERT INTO " + Sesion::Tabla_Transacciones + " (CODIEMPR, CODITRAN, FECHTRAN, CODISUCU) VALUES (1, " + n +
                   ", '" + c.sql_fecha + "', 2)");
        e.srv.Exec("INSERT INTO " + Sesion::Tabla_Asientos + " (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, " +
                   n + ", 3, 100), (1, " + n + ", 3, -40)");
        const std::string primera = e.srv.Value("SELECT MIN(CODIASIE) FROM " + Sesion::Tabla_Asientos +
                                                " WHERE CODITRAN = " + n).ToString();
        const std::string segunda = e.srv.Value("SELECT MAX(CODIASIE) FROM " + Sesion::Tabla_Asientos +
                                                " WHERE CODITRAN = " + n).ToString();
        e.srv.Exec(std::string("INSERT INTO ") + c.division + " (CODIASIE, CODISUCU, MONTSUCU) VALUES (" + primera +
                   ", 2, 100), (" + segunda + ", 2, -40)");

        const std::string actual = LVelm::Campo_BalanceActual(), debitos = LVelm::Campo_DebitoAcumulado();
        auto columna = [&](const std::string& col, int cuenta) {
            const auto v = e.srv.Value("SELECT " + col + " FROM CO_CUEN WHERE CODICUEN = " + std::to_string(cuenta));
            return v.IsNull() ? 0.0 : v.ToDouble();
        };
        auto sucursal = [&](int cuenta) {
            const auto v = e.srv.Value("SELECT " + actual + " FROM CO_CUSU WHERE CODISUCU = 2 AND CODICUEN = " +
                                       std::to_string(cuenta));
            return v.IsNull() || v.IsEmpty() ? 0.0 : v.ToDouble();
        };

        TConTra tra;
        ASSERT_TRUE(tra.Transa_DetaActivar(1, numero, Sesion::Tabla_Asientos));
        for (int cuenta : {1, 2, 3}) {
            EXPECT_DOUBLE_EQ(columna(actual, cuenta), c.mueve ? 60 : 0) << cuenta;
            EXPECT_DOUBLE_EQ(columna(debitos, cuenta), c.mueve ? 100 : 0) << cuenta;
            EXPECT_DOUBLE_EQ(sucursal(cuenta), c.mueve ? 60 : 0) << cuenta;
        }
        EXPECT_DOUBLE_EQ(columna(actual, 4), 0);  // shares the text, not the level
        TConCue cue;
        ASSERT_TRUE(cue.Cuenta_Busca(1, vb::Variant(2)));
        EXPECT_DOUBLE_EQ(cue.CUE_BPER, c.mueve ? 60 : 0);

        struct Lectura { int32_t sucursal; const char* fecha; double balance, debe, haber; };
        const Lectura lecturas[] = {{0, c.fecha, 60, 100, 40}, {2, c.fecha, 60, 100, 40}, {3, c.fecha, 0, 0, 0},
                                    {0, "01/01/1990", 0, 0, 0}};
        for (const auto& l : lecturas) {
            std::string iden = "1.1'A ";
            double balance = -1, dacum = -1, debe = -1, haber = -1, neto = -1;
            ASSERT_TRUE(cue.Cuenta_Balance_Al(1, iden, 0, l.fecha, balance, dacum, l.sucursal));
            EXPECT_DOUBLE_EQ(balance, l.balance) << l.sucursal << " " << l.fecha;
            EXPECT_DOUBLE_EQ(dacum, l.debe) << l.sucursal << " " << l.fecha;
            ASSERT_TRUE(cue.Cuenta_Calcula_DebCre(1, "1.1'A", "", l.fecha, l.sucursal, debe, haber, neto));
            EXPECT_DOUBLE_EQ(debe, l.debe) << l.sucursal << " " << l.fecha;
            EXPECT_DOUBLE_EQ(haber, l.haber) << l.sucursal << " " << l.fecha;
            EXPECT_DOUBLE_EQ(neto, l.balance) << l.sucursal << " " << l.fecha;
        }

        ASSERT_TRUE(tra.Transa_DetaDeshacer(1, numero, Sesion::Tabla_Asientos));
        for (int cuenta : {1, 2, 3}) {
            EXPECT_DOUBLE_EQ(columna(actual, cuenta), 0) << cuenta;
            EXPECT_DOUBLE_EQ(columna(debitos, cuenta), 0) << cuenta;
            EXPECT_DOUBLE_EQ(sucursal(cuenta), 0) << cuenta;
        }
        LVelm::Tablas_Contables(1, "");  // the session's own pair back
        EXPECT_EQ(Sesion::Tabla_Transacciones, c.siguiente ? "CO_NTRA" : "CO_TRAN");
    }
    EXPECT_TRUE(e.Mensajes().empty());
}

}  // namespace
