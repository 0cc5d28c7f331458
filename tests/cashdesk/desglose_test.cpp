// The teller's breakdown: "=" filling a cash panel by denomination with
// change, the non-significant remainder booked and removed, the rounding
// difference, the box limits per operation, and the OK button's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

namespace {

class Desglose : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<Fcamenu> v;

    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        // Significant 1000 … 0.01, except the 0.05 and 0.10 coins in the second set below.
        for (const char* d : {"1000", "500", "100", "50", "25", "10", "5", "1", "0.25", "0.10", "0.05", "0.01"})
            srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + d + ", 0, 1)");
        v = forms::New<Fcamenu>();
        v->Fpres.Visible(true);  // touching a control loads the window
        v->Fdemo[0].Visible(true);
        v->Fdemo[1].Visible(true);
        v->Modo_Ventana = 2;  // loans: the received panel is in use
        v->Moneda_Presentacion = "RD$";
    }
    // In loans the operation total follows the loan's amount boxes.
    void Operacion(std::string monto) {
        monto.erase(std::remove(monto.begin(), monto.end(), ','), monto.end());
        v->Lcapi.Text(monto);
        v->Moneda_Calcula_Total(0);
    }
    void Igual(int16_t lado) {
        int16_t k = '=';
        v->idemon_KeyPress(lado, k);
        EXPECT_EQ(k, 0) << "the key is consumed";
    }
    void Entra(int16_t lado, const std::string& valor, const std::string& cantidad) {
        v->idemon[lado].Text(valor);
        v->canmon[lado].Text(cantidad);
        int16_t k = 13;
        v->idemon_KeyPress(lado, k);
    }
    // "valor x cantidad[*]" per line, as the teller reads the list.
    std::vector<std::string> Lineas(int16_t lado) {
        std::vector<std::string> r;
        for (int32_t i = 0; i < v->Lmone[lado].ListCount(); ++i) {
            const std::string l = v->Lmone[lado].List(i);
            auto recorta = [](std::string s) {
                s.erase(0, s.find_first_not_of(' '));
                s.erase(s.find_last_not_of(' ') + 1);
                return s;
            };
            r.push_back(recorta(l.substr(0, 8)) + " x " + recorta(l.substr(8, 8)) + (l.size() > 40 ? l.substr(40) : ""));
        }
        return r;
    }
};

TEST_F(Desglose, EqualsFillsTheReceivedCashWithTheLargestDenominationsForEveryTotal) {
    struct Caso {
        const char* total;
        std::vector<std::string> lineas;
    } casos[] = {
        {"234.56", {"100.00 x 2", "25.00 x 1", "5.00 x 1", "1.00 x 4", "0.25 x 2", "0.05 x 1", "0.01 x 1"}},
        {"1,000.00", {"1,000.00 x 1"}},
        {"0.03", {"0.01 x 3"}},
        {"1,885.35", {"1,000.00 x 1", "500.00 x 1", "100.00 x 3", "50.00 x 1", "25.00 x 1", "10.00 x 1",
                      "0.25 x 1", "0.10 x 1"}},
    };
    for (const auto& c : casos) {
        v->Limpia_Campos_Desglose(true);
        Operacion(c.total);
        Igual(0);
        EXPECT_EQ(Lineas(0), c.lineas) << c.total;
        EXPECT_EQ(v->Ltotrec.Caption(), c.total) << c.total;
        EXPECT_EQ(v->Ltotdevo.Caption(), "0.00") << c.total;
        EXPECT_EQ(v->Desglose_Descuadrado, 0);
    }
}

TEST_F(Desglose, ChangeIsGivenBackFromTheDrawerAndAnExcessBlocksTheOk) {
    Operacion("1,000.00");
    EXPECT_EQ(v->Ldevo.Caption(), "Faltante RD$:");
    EXPECT_EQ(v->Ltotdevo.Caption(), "1,000.00");
    EXPECT_EQ(v->Desglose_Descuadrado, 0);

    Entra(0, "1000", "1");
    Entra(0, "100", "3");
    Entra(0, "100", "2");  // a second entry of a value replaces its line
    EXPECT_EQ(Lineas(0), (std::vector<std::string>{"1,000.00 x 1", "100.00 x 2"}));
    EXPECT_EQ(v->Ldevo.Caption(), "A Devolver RD$:");
    EXPECT_EQ(v->Ltotdevo.Caption(), "200.00");

    // The drawer holds three 100 bills and ten 50s: change of 450 takes what it can.
    Operacion("750.00");
    EXPECT_EQ(v->Ltotdevo.Caption(), "450.00");
    const int32_t c100 = v->Caja().TipoDist_Retorna_Codigo(100, 0), c50 = v->Caja().TipoDist_Retorna_Codigo(50, 0);
    v->Lcaja.AddItem(std::string("        3   100.00") + std::string(32, ' ') + std::to_string(c100));
    v->Lcaja.AddItem(std::string("       10    50.00") + std::string(32, ' ') + std::to_string(c50));
    v->Verifica_Disponibilidad = 1;
    Igual(1);
    EXPECT_EQ(Lineas(1), (std::vector<std::string>{"100.00 x 3", "50.00 x 3"}));
    EXPECT_EQ(v->Ltotdevo.Caption(), "0.00");

    // Typing a quantity above the drawer's is refused with what it holds.
    Entra(1, "100", "20");
    EXPECT_EQ(sesion.Mensajes().back(), "No hay disponibilidad para la cantidad de esta moneda [Disponible: 3] ");
    EXPECT_EQ(Lineas(1)[0], "100.00 x 3");

    // Delivering more than due: "Sobrante", and the OK must not post.
    Entra(1, "50", "4");
    EXPECT_EQ(v->Ldevo.Caption(), "Sobrante RD$:");
    EXPECT_EQ(v->Ltotdevo.Caption(), "50.00");
    EXPECT_EQ(v->Desglose_Descuadrado, 1);

    // A value that is no denomination of the currency cannot be entered.
    Entra(0, "3", "1");
    EXPECT_EQ(sesion.Mensajes().back(), "Tipo distribución de moneda no válida");
}

TEST_F(Desglose, ASmallRemainderIsBookedInNonSignificantCoinsAndRemovedAfterThePosting) {
    srv.Exec("UPDATE CA_TIDI SET NOSIGNIF = 1 WHERE EQUIVALE < 1");
    Operacion("99.70");
    Entra(0, "100", "1");
    ASSERT_EQ(v->Ltotdevo.Caption(), "0.30");
    v->Verificar_Dist_NoSignificativa();
    EXPECT_EQ(Lineas(1), (std::vector<std::string>{"0.25 x 1*", "0.05 x 1*"}));
    EXPECT_EQ(v->Ltotdevo.Caption(), "0.00");

    v->Elimina_Dist_NoSignificativa();
    EXPECT_TRUE(Lineas(1).empty());
    EXPECT_EQ(v->Ltotdevo.Caption(), "0.30") << "the totals are as before";

    // A remainder of a whole significant unit is left alone.
    Operacion("99.00");
    v->Verificar_Dist_NoSignificativa();
    EXPECT_TRUE(Lineas(1).empty());
}

TEST_F(Desglose, TheRoundingDifferenceRaisesATotalToAMultipleOfTheUnit) {
    struct Caso {
        double total, unidad, diferencia;
    } casos[] = {{234.56, 5, 0.44}, {237.30, 5, 2.70}, {235.00, 5, 0}, {1234.56, 100, 65.44}, {10.10, 0.25, 0.15}};
    v->Concepto_Redondeo = 0;
    EXPECT_EQ(v->RedondeaMontoRecibo2(234.56, 5), 0) << "no rounding concept, no rounding";
    v->Concepto_Redondeo = 7;
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(v->RedondeaMontoRecibo2(c.total, c.unidad), c.diferencia) << c.total << " / " << c.unidad;
    double d = 1;
    v->Total_Operacion = 237.30;
    v->Proceso_Lote = true;
    EXPECT_EQ(v->RedondeaMontoRecibo23(d), 0) << "a batch posting is not rounded";
    v->Proceso_Lote = false;
    EXPECT_DOUBLE_EQ(v->RedondeaMontoRecibo23(d), 0) << "the smallest significant unit 0.01 divides every total";
    srv.Exec("UPDATE CA_TIDI SET NOSIGNIF = 1 WHERE EQUIVALE < 5");
    EXPECT_DOUBLE_EQ(v->RedondeaMontoRecibo23(d), 2.70) << "unit 5";
    EXPECT_DOUBLE_EQ(d, 2.70);
}

TEST_F(Desglose, BoxLimitsRefuseWithTheirMessages) {
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, BALAMAXI) "
             "VALUES (1, 1, 'C1', 'Caja', 'A', 0)");
    v->ControldeTransacciones = {{"COPR", "0", "100", "5000", "3", "2"}, {"DEAH", "0", "0", "0", "0", "0"}};
    struct Caso {
        const char* operacion;
        double monto;
        const char* mensaje;  // nullptr: accepted
    } casos[] = {
        {"CO", 100, nullptr},
        {"CO", 5000, nullptr},
        {"CO", 99.99, "Monto de la transacción no puede ser menor a 100"},
        {"CO", 5000.5, "Monto de la transacción no puede ser mayor a 5000"},
        {"DE", 1e9, nullptr},  // another area's code in this mode: no limits
    };
    for (const auto& c : casos) {
        const size_t antes = sesion.Mensajes().size();
        EXPECT_EQ(v->ValidaControlesOperaciones(c.operacion, c.monto, 1, 0, nullptr, ""), c.mensaje == nullptr)
            << c.operacion << " " << c.monto;
        if (c.mensaje) EXPECT_EQ(sesion.Mensajes().back(), c.mensaje);
        else EXPECT_EQ(sesion.Mensajes().size(), antes);
    }
    v->ControldeTransacciones[0][5] = "3";  // the fourth of the day
    EXPECT_FALSE(v->ValidaControlesOperaciones("CO", 200, 1, 0, nullptr, ""));
    EXPECT_EQ(sesion.Mensajes().back(),
              " Ya la caja llegó al límite de operacione para este tipo de transacción:  3 transacciones ");
    EXPECT_TRUE(v->ValidaControlesOperaciones("DE", 200, 1, 0, nullptr, "AH")) << "the area given replaces the mode's";

    // The drawer balance reached the box maximum: every operation is refused.
    v->ControldeTransacciones[0][5] = "0";
    srv.Exec("UPDATE CA_CAJA SET BALAMAXI = 1000, CONTOPER = 1");
    srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI) VALUES (1, 1, 'RIPR', 'A')");
    srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC) VALUES (1, 1000)");
    EXPECT_FALSE(v->ValidaControlesOperaciones("CO", 200, 1, 0, nullptr, ""));
    EXPECT_EQ(sesion.Mensajes().back(),
              " El balance de la caja llego a su límite   :  1000 $ .  Debe de realizar cuadre de caja");
    EXPECT_EQ(v->ControldeTransacciones[0][5], "1") << "the day's count of loan receipts was refreshed";
}

// Savings movements count as savings or debit operations by their account's
// kind; a movement of an account that is not found counts as savings.
TEST_F(Desglose, TheDrawerCountsSavingsAndDebitAccountsApart) {
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA) VALUES (1, 1, 'C1', 'Caja', 'A')");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, TIPOCUEN) VALUES (1, 1, 'A')");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, TIPOCUEN) VALUES (1, 1, 'D')");
    struct Movimiento {
        const char* tipo;
        int cuenta;
        double efectivo;
    } const movimientos[] = {{"DEAH", 1, 500}, {"DEAH", 2, 300}, {"REAH", 2, 100}, {"DEAH", 9, 50}};
    for (const auto& m : movimientos) {
        srv.Exec(std::string("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI, CODIELEM) VALUES (1, 1, '") +
                 m.tipo + "', 'A', " + std::to_string(m.cuenta) + ")");
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC) VALUES ((SELECT MAX(CODICMOV) FROM CA_CMOV), " +
                 std::to_string(m.efectivo) + ")");
    }
    v->ControldeTransacciones = {{"DEAH", "0", "0", "0", "0", "0"}, {"DEDB", "0", "0", "0", "0", "0"},
                                 {"REAH", "0", "0", "0", "0", "0"}, {"REDB", "0", "0", "0", "0", "0"},
                                 {"BAMA", "0", "0", "90000", "", "0"}};
    double balance = -1;
    v->Valores_caja(1, 0, balance, 90000);
    EXPECT_DOUBLE_EQ(balance, 750);
    std::vector<std::string> cuentas;
    for (const auto& fila : v->ControldeTransacciones) cuentas.push_back(fila[0] + "=" + fila[5]);
    EXPECT_EQ(cuentas, (std::vector<std::string>{"DEAH=2", "DEDB=1", "REAH=0", "REDB=1", "BAMA=750"}));
}

// Service movements change the drawer by their service lines: a cheque
// exchange or a cheque request whose service keeps its cheques out leaves it
// alone, an invoice collection brings its cards only when its service counts
// them, a shortage/surplus document moves its lines' amounts, a payout only
// when its document has lines.
TEST_F(Desglose, ServiceMovementsMoveTheDrawerByTheirServiceLines) {
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA) VALUES (1, 1, 'C1', 'Caja', 'A')");
    srv.Exec("INSERT INTO GE_SERV (CODIEMPR, DESCSERV, NOCUCHEQ, TIPOREST) VALUES (1, 'Cuenta cheques', 0, 0)");
    srv.Exec("INSERT INTO GE_SERV (CODIEMPR, DESCSERV, NOCUCHEQ, TIPOREST) VALUES (1, 'Sin cheques', 1, 0)");
    srv.Exec("INSERT INTO GE_SERV (CODIEMPR, DESCSERV, NOCUCHEQ, TIPOREST) VALUES (1, 'Faltante', 0, 1)");
    for (const char* linea : {"10, 1, 0", "20, 2, 0", "30, 3, 40", "30, 1, 15", "40, 1, 0", "40, 2, 0"})
        srv.Exec(std::string("INSERT INTO GE_SDMO (CODISMOV, CODISERV, MONTSERV) VALUES (") + linea + ")");
    struct Caso {
        const char* tipo;
        int documento;
        double efectivo, tarjetas, balance;
        const char* servicios;  // the day's count of service operations
    } const casos[] = {
        {"SE_C", 10, 200, 0, 800, "1"},    {"SE_C", 20, 200, 0, 1000, "1"}, {"SE_S", 10, 300, 0, 700, "0"},
        {"SE_S", 20, 300, 0, 1000, "0"},   {"SE_S", 40, 300, 0, 1000, "0"}, {"SE_S", 99, 300, 0, 700, "0"},
        {"SE_F", 10, 250, 50, 1300, "1"},  {"SE_F", 20, 250, 50, 1250, "1"}, {"SE_R", 30, 999, 0, 975, "1"},
        {"SE_E", 10, 120, 0, 880, "1"},    {"SE_E", 99, 120, 0, 1000, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " document " + std::to_string(c.documento));
        srv.Exec("DELETE FROM CA_CDEM");
        srv.Exec("DELETE FROM CA_CMOV");
        srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI) VALUES (1, 1, 'FOCA', 'A')");
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC) VALUES ((SELECT MAX(CODICMOV) FROM CA_CMOV), 1000)");
        srv.Exec(std::string("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI, CODIORIG) VALUES (1, 1, '") +
                 c.tipo + "', 'A', " + std::to_string(c.documento) + ")");
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC, MONTTARJ) VALUES ((SELECT MAX(CODICMOV) FROM CA_CMOV), " +
                 std::to_string(c.efectivo) + ", " + std::to_string(c.tarjetas) + ")");
        v->ControldeTransacciones = {{"COSE", "0", "0", "0", "0", "0"}, {"BAMA", "0", "0", "90000", "", "0"}};
        double balance = -1;
        v->Valores_caja(1, 0, balance, 90000);
        EXPECT_DOUBLE_EQ(balance, c.balance);
        EXPECT_EQ(v->ControldeTransacciones[0][5], c.servicios);
    }
}

TEST_F(Desglose, TheDrawerListNetsReceivedAndDeliveredPiecesOfTheBoxsActiveMovements) {
    v->CAJACODI = 1;
    srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI) VALUES (1, 1, 'FOCA', 'A')");
    srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI) VALUES (1, 1, 'RIPR', 'A')");
    srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI) VALUES (1, 1, 'RIPR', 'N')");
    const int32_t c100 = v->Caja().TipoDist_Retorna_Codigo(100, 0), c5 = v->Caja().TipoDist_Retorna_Codigo(5, 0);
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (1, " + std::to_string(c100) +
             ", 'R', 10)");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (2, " + std::to_string(c100) +
             ", 'R', 2)");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (2, " + std::to_string(c5) +
             ", 'E', 3)");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (3, " + std::to_string(c100) +
             ", 'R', 50)");
    v->Recalcula_Efectivo_Caja();
    ASSERT_EQ(v->Lcaja.ListCount(), 2);
    double hay = 0;
    EXPECT_TRUE(v->Moneda_Disponible(c100, 12, hay));
    EXPECT_EQ(hay, 12);
    EXPECT_FALSE(v->Moneda_Disponible(c5, 1, hay));
    EXPECT_EQ(hay, -3) << "only delivered: a negative quantity";
    EXPECT_EQ(v->TotalCaja.Caption(), "1,185.00");

    v->Proceso_Lote = true;
    v->Recalcula_Efectivo_Caja();
    EXPECT_EQ(v->Lcaja.ListCount(), 0) << "no drawer rebuild during a batch";
}

}  // namespace

namespace {

class BotonOk : public Desglose {
protected:
    void SetUp() override {
        Desglose::SetUp();
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, SECUCUAD) "
                 "VALUES (1, 1, 'C1', 'Caja', 'A', 5)");
        Restablece();
    }
    void Restablece() {
        srv.Exec("UPDATE CA_CAJA SET SECUCUAD = 5, ESTACAJA = 'A'");
        v->CAJACODI = 1;
        v->Estado_Caja = "A";
        v->Numero_Cuadre = 5;
        v->Codigo_Cajero = 3;
        v->Fpres.Visible(false);
        v->Fingr.Visible(false);
        v->Limpia_Campos_Desglose(true);
    }
    size_t Mensajes() { return sesion.Mensajes().size(); }
    int64_t Movimientos() { return srv.Value("SELECT COUNT(*) FROM CA_CMOV").ToLong(); }
};

TEST_F(BotonOk, EachCheckRefusesBeforeAnythingIsPostedAndTheButtonsComeBack) {
    struct Caso {
        const char* que;
        void (*prepara)(fixture::TestServer&, Fcamenu&);
        const char* mensaje;  // nullptr: no message at all
    } casos[] = {
        {"no frame shown", [](fixture::TestServer&, Fcamenu&) {}, nullptr},
        {"cash count changed", [](fixture::TestServer& s, Fcamenu&) { s.Exec("UPDATE CA_CAJA SET SECUCUAD = 6"); },
         "Número cuadre de caja ha cambiado luego de su ingreso.  Debe salir. NCUAD: 6 NUMECUAD: 5"},
        {"box state changed", [](fixture::TestServer& s, Fcamenu&) { s.Exec("UPDATE CA_CAJA SET ESTACAJA = 'C'"); },
         "Estado de caja ha cambiado luego de su ingreso.  Debe salir."},
        {"not a cashier", [](fixture::TestServer&, Fcamenu& f) { f.Codigo_Cajero = 0; },
         "El usuario no es cajero en esta caja, la transacción no puede se realizada."},
        {"out of balance", [](fixture::TestServer&, Fcamenu& f) {
             f.Fpres.Visible(true);
             f.Lcapi.Text("100.00");
             f.Lmone[0].AddItem("  100.00       1              " + std::string("3"));
             f.Lmone[1].AddItem("   50.00       1              " + std::string("4"));
             f.Moneda_Calcula_Total(0);
             f.Moneda_Calcula_Total(1);
             f.Desglose_Descuadrado = 1;
         },
         "Tiene monto que le sobra."},
    };
    for (const auto& c : casos) {
        Restablece();
        c.prepara(srv, *v);
        const size_t antes = Mensajes();
        v->Bok_Click();
        if (c.mensaje) {
            ASSERT_GT(Mensajes(), antes) << c.que;
            EXPECT_EQ(sesion.Mensajes().back(), c.mensaje) << c.que;
        } else {
            EXPECT_EQ(Mensajes(), antes) << c.que;
        }
        EXPECT_TRUE(v->Bok.Enabled()) << c.que;
        EXPECT_TRUE(v->Blimpia.Enabled()) << c.que;
        EXPECT_EQ(Movimientos(), 0) << c.que;
    }
}

TEST_F(BotonOk, AFundWhoseVaultTransferWasReceivedIsRefusedFirst) {
    srv.Exec("INSERT INTO CA_BSOL (CODIEMPR, CODICAJA, ESTASOLI) VALUES (1, 1, 'R')");
    srv.Exec("INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 1, 1, 'CJ')");
    fixture::Inserta_Con_Codigos(srv, "SE_USUA", "CODIUSUA, IDENUSUA, NOMBUSUA", "(1, 'ANA', 'Ana Perez')");
    srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, ESTAMOVI, CODICAJE, CODIORIG, FECHMOVI) "
             "VALUES (1, 2, 'FOCA', 'A', 1, 1, '02/28/2025 10:00:00')");
    v->Ctipo[0].AddItem(std::string(60, ' ') + "1");
    v->Ctipo[0].ListIndex(0);
    v->Coperc.AddItem("FO- Fondo Caja");
    v->Coperc.ListIndex(0);
    v->CAJACODI = 0;  // would be refused next: the vault check comes first
    v->Bok_Click();
    EXPECT_EQ(sesion.Mensajes().back(),
              "La transacción ya fue recibida por el usuario 'Ana Perez' en fecha '28/02/2025'. Favor validar. ");
}

// With the deposits frame on screen OK takes the deposits path even when the
// loans frame is shown too; a supervisor request raised for a breakdown that
// is no longer on screen is forgotten, one of the breakdown on screen is kept.
TEST_F(BotonOk, TheDepositsFrameComesFirstAndARequestOfAHiddenBreakdownIsForgotten) {
    v->Fingr.Visible(true);
    v->Fpres.Visible(true);
    v->Fdesg.Visible(true);
    v->Codigo_Solicitud = 9;
    sesion.usuario->answer(forms::vbYes);  // the handler's question: leave
    v->Bok_Click();
    bool deposito = false;
    for (const auto& m : sesion.Mensajes()) deposito |= m.find("depósitos y retiros") != std::string::npos;
    EXPECT_TRUE(deposito);
    EXPECT_EQ(v->Codigo_Solicitud, 9);
    EXPECT_TRUE(v->Bok.Enabled());

    Restablece();
    v->Fdesg.Visible(false);
    v->Pauto2.Visible(true);
    v->Bok_Click();
    EXPECT_EQ(v->Codigo_Solicitud, 0);
    EXPECT_FALSE(v->Pauto2.Visible());
}

TEST_F(BotonOk, InHandheldModeTheLoanPathIsTakenWithNoFrameShown) {
    v->trabajaViaSmartPhone = true;
    v->Recibido_EnUso = true;
    // With no panel presented yet the first OK looks the loan up.
    v->Bok_Click();
    const auto m = sesion.Mensajes();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(), "Debe especificar el número de contrato");
    EXPECT_TRUE(v->Bok.Enabled());
    // Once the panel is up the second OK validates the collection before posting it.
    v->Panel_Cobro_Visible = true;
    v->Bok_Click();
    EXPECT_EQ(sesion.Mensajes().back(), "Total monto operación debe ser mayor de cero");
}

}  // namespace

namespace {

TEST_F(Desglose, TheCashAccountOfTheBoxComesFromTheBoxOrItsCurrency) {
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, CODICUEN) "
             "VALUES (1, 1, 'C1', 'Caja', 'A', 1101)");
    srv.Exec("INSERT INTO CA_CAMO (CODICAJA, CODITIMO, CUENCAJA, CUENINTE) VALUES (1, 2, 1102, 1190)");
    v->CAJACODI = 1;
    vb::Variant inter;
    EXPECT_EQ(v->Busca_Cuenta_Caja(0, &inter).ToLong(), 1101);
    EXPECT_TRUE(inter.IsNull());
    EXPECT_EQ(v->Busca_Cuenta_Caja(2, &inter).ToLong(), 1102);
    EXPECT_EQ(inter.ToLong(), 1190);
    EXPECT_TRUE(v->Busca_Cuenta_Caja(3, &inter).IsNull());
    EXPECT_TRUE(inter.IsNull());
}

}  // namespace

namespace {

TEST_F(Desglose, CardsAreCheckedCountedOnceAndPartOfWhatIsReceived) {
    Operacion("1,000.00");
    auto tarjeta = [&](const std::string& numero, const std::string& monto) {
        v->tarjet.Text(numero);
        v->aproba.Text("123456");
        v->tiptar.Text("VISA");
        v->MonTar.Text(monto);
        v->Ingresa_Tarjeta();
    };
    struct Caso {
        const char* numero;
        const char* monto;
        const char* mensaje;
    } rechazos[] = {
        {"", "10", "El Número de Tarjeta no debe estar en blanco."},
        {"411111111111111", "10", "Número de Tarjeta incompleto."},
        {"4111111111111111", "", "El monto no debe estar en blanco."},
        {"4111111111111111", "0", "El monto no debe ser menor o igual a cero."},
    };
    for (const auto& c : rechazos) {
        tarjeta(c.numero, c.monto);
        EXPECT_EQ(sesion.Mensajes().back(), c.mensaje) << c.numero << " " << c.monto;
        EXPECT_EQ(v->Ltarj.ListCount(), 0);
    }
    tarjeta("4111111111111111", "600.50");
    ASSERT_EQ(v->Ltarj.ListCount(), 1);
    EXPECT_EQ(v->Ltarj.List(0).substr(0, 18), "4111111111111111  ");
    EXPECT_EQ(v->Ltottar.Caption(), "600.50");
    EXPECT_EQ(v->Ltotrec.Caption(), "600.50") << "in loans the cards count as received";
    EXPECT_EQ(v->Ldevo.Caption(), "Faltante RD$:");
    EXPECT_EQ(v->Ltotdevo.Caption(), "399.50");

    tarjeta("4111111111111111", "50");  // the same card again: selected, nothing added
    EXPECT_EQ(v->Ltarj.ListCount(), 1);
    EXPECT_EQ(v->Ltarj.ListIndex(), 0);

    // Modify the line, then delete it.
    v->Ltarj_DblClick();
    EXPECT_EQ(v->MonTar.Text(), "600.50");
    int16_t suprimir = 46;
    v->Ltarj_KeyDown(suprimir, 0);
    EXPECT_EQ(sesion.Mensajes().back(), "Debe terminar modificación");
    v->MonTar.Text("400");
    v->Ingresa_Tarjeta();
    EXPECT_EQ(v->Ltottar.Caption(), "400.00");
    v->Ltarj.ListIndex(0);
    v->Ltarj_KeyDown(suprimir, 0);
    EXPECT_EQ(v->Ltarj.ListCount(), 0);
    EXPECT_EQ(v->Ltottar.Caption(), "0.00");
}

}  // namespace

namespace {

TEST_F(Desglose, ChequesWithoutDetailAreGeneratedInSharesThatAddUp) {
    v->Fecha_Empresa = "14/03/2025";
    v->Cheques_Sin_Detalle = true;
    v->Entidad_Cheque = 7;
    v->Procedencia_Cheque = 2;
    struct Caso {
        const char* cantidad;
        const char* monto;
        std::vector<std::string> partes;
    } casos[] = {
        {"3", "100", {"33.33", "33.33", "33.34"}},
        {"0", "50.5", {"50.50"}},
        {"2", "0.01", {"0.01", "0.00"}},
        {"4", "0", {}},
    };
    for (const auto& c : casos) {
        v->Lcheq.Clear();
        v->CANTCHEQ[0].Text(c.cantidad);
        v->CANTCHEQ[1].Text(c.monto);
        v->Genera_Lineas_Cheque();
        std::vector<std::string> partes;
        for (int32_t i = 0; i < v->Lcheq.ListCount(); ++i) {
            std::string p = v->Lcheq.List(i).substr(22, 15);
            partes.push_back(p.substr(p.find_first_not_of(' ')));
            EXPECT_EQ(v->Lcheq.List(i).substr(0, 6), "000000");
            EXPECT_EQ(v->Lcheq.List(i).substr(11, 10), "14/03/2025");
            EXPECT_EQ(v->Lcheq.List(i).substr(110, 2), "7 ");
            EXPECT_EQ(v->Lcheq.List(i).substr(120, 2), "2 ");
            EXPECT_EQ(v->Lcheq.List(i).substr(130, 3), "...");
        }
        EXPECT_EQ(partes, c.partes) << c.cantidad << " x " << c.monto;
        if (std::string(c.cantidad) == "0") EXPECT_EQ(v->CANTCHEQ[0].Text(), "1") << "a count of 0 becomes 1";
    }
    v->CANTCHEQ[1].Text("1,250.00");
    v->Calcula_Total_Cheque();
    EXPECT_EQ(v->Ltotche.Caption(), "1,250.00");
}

TEST_F(Desglose, TheBoxsTransitAccountsDependOnTheCurrency) {
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, CUENTRAN, CUENTRAE) "
             "VALUES (1, 1, 'C1', 'Caja', 'A', 21, 22)");
    srv.Exec("INSERT INTO CA_CAMO (CODICAJA, CODITIMO, CUENTRAI, CUENTRAE, CUENINTE) VALUES (1, 2, 31, NULL, 33)");
    v->CAJACODI = 1;
    EXPECT_EQ(v->Busca_CuentaTransito_Interna(0).ToLong(), 21);
    EXPECT_EQ(v->Busca_CuentaTransito_Externa(0).ToLong(), 22);
    EXPECT_EQ(v->Busca_CuentaTransito_Interna(2).ToLong(), 31);
    EXPECT_TRUE(v->Busca_CuentaTransito_Externa(2).IsNull());
    EXPECT_TRUE(v->Busca_CuentaTransito_Interna(5).IsNull());
    EXPECT_EQ(v->Busca_CuentaIntercambio(2).ToLong(), 33);
    EXPECT_TRUE(v->Busca_CuentaIntercambio(0).IsNull());
    EXPECT_FALSE(v->ChequeEmitido_Existe(1, "12'3", "14/03/2025", 100)) << "a quote in the number is only text";
}

}  // namespace
