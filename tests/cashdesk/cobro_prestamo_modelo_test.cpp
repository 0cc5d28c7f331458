// The posting step of a loan payment without any window: the staged movement
// handed to the model as typed values (what the group-collection driver and
// the teller window fill from the controls), posted through the cash desk's
// own staging, then read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cashdesk/prestamos/cobro_prestamo.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/user.h"
#include "entorno_prestamos.h"
#include "loans/tconpre2.h"
#include "support/sesion_prueba.h"

namespace {

double Num(const vb::Variant& v) { return v.IsNull() ? 0 : v.ToDouble(); }

constexpr int32_t kLote = 4711;

class CobroPrestamoModelo : public ::testing::Test {
public:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    int32_t prestamo = 0;

    void SetUp() override {
        prueba_caja::Empresa_Con_Caja(srv, "P", "", "", "1");
        prueba_caja::Cuentas_Cobro(srv);
        Sesion::Tabla_Transacciones = "CO_TRAN";
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, BALAACTU, BALAMDIS, "
                 "ESTAPRES, LINECRED, MONTPRES) VALUES (1, 1, 1, 1, 'P-000123', 3000, 0, 'A', 0, 3000)");
        prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        for (int n = 1; n <= 2; ++n)
            srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, "
                     "CAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMMORA, DCAPICUOT, DCAPIOTRO, "
                     "DINTECUOT, DCOMICUOT, DSEGUCUOT, DOTROCUOT, MORACUOT, DEBICRED) VALUES (1, " +
                     std::to_string(prestamo) + ", " + std::to_string(n) + ", " + std::to_string(n) + ", 'P', 'A', '0" +
                     std::to_string(n) + "/15/2025', 1000, 0, 200, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0)");
        // The journal lines the window books before it posts: cash against
        // capital, interest and late charge.
        srv.Exec("INSERT INTO TCAASIE (CODIEMPR, NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (1, 4711, 'AC', 1, 1225)");
        srv.Exec("INSERT INTO TCAASIE (CODIEMPR, NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (1, 4711, 'AC', 2, -1000)");
        srv.Exec("INSERT INTO TCAASIE (CODIEMPR, NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (1, 4711, 'AC', 3, -200)");
        srv.Exec("INSERT INTO TCAASIE (CODIEMPR, NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (1, 4711, 'AC', 4, -25)");
    }

    // The first instalment in full, received in cash: one 1000 note, two of
    // 100 and one of 25.
    caja_prestamos::Cobro_Prestamo Cobro() const {
        caja_prestamos::Cobro_Prestamo c;
        c.empresa = 1;
        c.lote = kLote;
        c.partes.capital = 1000;
        c.partes.interes = 200;
        c.partes.mora = 25;
        Cuota_Cobrada cuota;
        cuota.CODICUOT = static_cast<double>(srv.Value("SELECT MIN(CODICUOT) FROM PR_PRTA").ToLong());
        cuota.PAGOCAPI = 1000;
        cuota.PAGOINTE = 200;
        cuota.PAGOMORA = 25;
        c.distribucion.cuotas.push_back(cuota);
        c.desglose.recibido = {{1, 1}, {3, 2}, {5, 1}};
        c.caja.RealizaCobro = c.Realiza_Cobro();
        c.caja.CAJACODI = 1;
        c.caja.CODICAJE = 1;
        c.caja.NUMECUAD = 1;
        c.caja.MONTOEFEC = 1225;
        c.caja.OrigenTransaccion = "ACTIVIDADES CAJA";
        return c;
    }
    static void Actividad(TConPre2& a, int32_t prestamo) {
        a.Actividad_Limpia();
        a.ACT_SUCU = vb::Variant(1);
        a.ACT_PRES = vb::Variant(prestamo);
        a.ACT_ESTA = "A";
        a.ACT_TIPO = "CO";
        a.ACT_FECH = vb::Variant(std::string("10/03/2025"));
        a.ACT_FEFE = vb::Variant(std::string("10/03/2025"));
        a.ACT_DECR = 1000;
        a.ACT_INTE = 200;
        a.ACT_MORA = 25;
        a.ACT_NCUO = 1;
        a.ACT_USUA = vb::Variant(1);
    }
    int64_t Filas(const std::string& tabla) { return srv.Value("SELECT COUNT(*) FROM " + tabla).ToLong(); }
};

TEST_F(CobroPrestamoModelo, ThePostingStepWritesTheActivityTheMovementAndItsCashWithoutAWindow) {
    caja_prestamos::Cobro_Prestamo c = Cobro();
    TConPre2 a;
    Actividad(a, prestamo);
    caja_prestamos::Resultado_Cobro r;
    ASSERT_TRUE(c.Registra(a, r)) << (sesion.Mensajes().empty() ? "" : sesion.Mensajes().back());
    EXPECT_GT(r.actividad, 0);
    EXPECT_GT(c.caja.CodigoMovCaja, 0) << "the movement's code comes back in the model";
    EXPECT_EQ(c.caja.LASTCUOT, srv.Value("SELECT MIN(CODICUOT) FROM PR_PRTA").ToLong());

    const auto act = srv.Rows("SELECT TIPOACTI, DEBICRED, MONTINTE, MONTMORA, CODICMOV FROM PR_ACTI");
    ASSERT_EQ(act.size(), 1u);
    EXPECT_EQ(act[0][0].ToString(), "CO");
    EXPECT_EQ(Num(act[0][1]), 1000);
    EXPECT_EQ(Num(act[0][2]), 200);
    EXPECT_EQ(Num(act[0][3]), 25);
    EXPECT_EQ(Num(act[0][4]), c.caja.CodigoMovCaja);
    EXPECT_EQ(srv.Value("SELECT ESTACUOT FROM PR_PRTA WHERE NUMECUOT = 1").ToString(), "C");
    EXPECT_EQ(srv.Value("SELECT ESTACUOT FROM PR_PRTA WHERE NUMECUOT = 2").ToString(), "A");
    EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 2000);
    EXPECT_EQ(Num(srv.Value("SELECT MONTMOVI FROM CA_CMOV")), 1225);
    // The typed breakdown reached the movement through the cash desk's staging.
    const auto ef = srv.Rows("SELECT CODITIDI, CANTDIST FROM CA_CDEF ORDER BY CODITIDI");
    ASSERT_EQ(ef.size(), 3u);
    EXPECT_EQ(Num(ef[0][0]), 1);
    EXPECT_EQ(Num(ef[1][1]), 2);
    EXPECT_EQ(Num(ef[2][0]), 5);
}

// A step that fails stops the posting with its message and writes nothing.
TEST_F(CobroPrestamoModelo, AFailedStepPostsNothingAndSaysWhich) {
    struct Caso {
        const char* nombre;
        void (*cambia)(caja_prestamos::Cobro_Prestamo&, TConPre2&);
        const char* mensaje;
    } const casos[] = {
        {"a transfer dated with no date refuses the cash staging",
         [](caja_prestamos::Cobro_Prestamo& c, TConPre2&) {
             Deposito_Cobro d;
             d.FECHDEPO = "no es";
             d.MONTDEPO = 10;
             c.desglose.depositos.push_back(d);
         },
         "No se pudo registrar lso detalles de caja"},
        {"a loan that does not exist refuses the procedure",
         [](caja_prestamos::Cobro_Prestamo&, TConPre2& a) { a.ACT_PRES = vb::Variant(99); },
         "Error al registrar la actividad de préstamo"},
    };
    for (const Caso& k : casos) {
        caja_prestamos::Cobro_Prestamo c = Cobro();
        TConPre2 a;
        Actividad(a, prestamo);
        k.cambia(c, a);
        sesion.usuario->answer(forms::vbYes);  // the handler asks: leave
        caja_prestamos::Resultado_Cobro r;
        EXPECT_FALSE(c.Registra(a, r)) << k.nombre;
        const auto& m = sesion.Mensajes();
        EXPECT_NE(std::find(m.begin(), m.end(), std::string(k.mensaje)), m.end()) << k.nombre;
        EXPECT_EQ(Filas("PR_ACTI"), 0) << k.nombre;
        EXPECT_EQ(Filas("CA_CMOV"), 0) << k.nombre;
        EXPECT_EQ(Num(srv.Value("SELECT BALAACTU FROM PR_PRES")), 3000) << k.nombre;
    }
}

// Whether a payment collects money: any part of the amount, the generated
// debt or an advance; a payment of nothing posts as no collection.
TEST(CobroPrestamoPartes, ACollectionIsAnyPartAboveZero) {
    struct Caso {
        caja_prestamos::Partes_Cobro p;
        int16_t cobra;
    } const casos[] = {
        {{}, 0},
        {{.capital = 0.01}, 1},
        {{.interes = 5}, 1},
        {{.mora = 0.004}, 0},  // less than a cent rounds to nothing
        {{.cargo = 0, .deuda_generada = 3}, 1},
        {{.anticipo = 7}, 1},
        {{.capital = 10, .interes = -10}, 0},
    };
    for (const Caso& k : casos) {
        caja_prestamos::Cobro_Prestamo c;
        c.partes = k.p;
        EXPECT_EQ(c.Realiza_Cobro(), k.cobra) << k.p.capital << " " << k.p.interes << " " << k.p.mora;
    }
}

}  // namespace
