// The group collection at the teller: the pending rows of a collector's batch
// read in the handheld's receipt order, each refusal logged with its reason
// and its row left pending, the batch state, and the batch's own numbering.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "collections/fadmpri.h"
#include "core/data/sesion.h"
#include "forms/form.h"
#include "loans/tconpre2.h"
#include "entorno_prestamos.h"
#include "forms/constants.h"
#include "forms/user.h"
#include "startup_entorno.h"
#include "vb/strings.h"
#include "support/sesion_prueba.h"
#include "escenario_lote.h"

namespace {

using lote_prueba::Escenario;

int Donde(const std::vector<std::string>& lineas, const std::string& texto) {
    for (size_t i = 0; i < lineas.size(); ++i)
        if (lineas[i].find(texto) != std::string::npos) return static_cast<int>(i);
    return -1;
}

class CobroGrupo : public ::testing::Test, public Escenario {};

// Rows that cannot be posted are taken in the handheld's receipt order (not by
// loan code) and each is closed as a miscellaneous receipt of its amount with
// its reason, so that the collector's cash balances; the batch and the upload
// are then integrated. A second run of the same upload posts nothing again.
TEST_F(CobroGrupo, RowsThatCannotBePostedAreClosedAsReceiptsOnceInReceiptOrder) {
    Concepto();
    const int32_t cero = Prestamo("0000000111", 0);
    const int32_t transito = Prestamo("0000000222", 3000);
    run.srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI) VALUES (1, 'A', 1, 'PR', " +
                 std::to_string(transito) + ")");
    // A policy of a guarantee expired before the company's working date.
    const int32_t vencida = Prestamo("0000000444", 3000);
    run.srv.Exec("UPDATE AD_CONF SET CAJGARPO = 1\nINSERT INTO PR_PRGA (CODIPRES, CODIGARA, FVENTASA) VALUES (" +
                 std::to_string(vencida) + ", 1, '01/31/2025')");
    Fila(44, transito, "0003");
    Fila(44, 999, "0002");  // no such loan
    Fila(44, cero, "0001");
    Fila(44, cero, "0000", "I");        // already integrated
    Fila(44, cero, "0004", "I", "1");   // closed as a miscellaneous receipt already
    Fila(45, cero, "0005");             // another batch
    Fila(44, vencida, "0006");

    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    const int hay = Donde(log, "Hay registros pendientes para integrar.");
    const int primero = Donde(log, "Referencia Pda: 0001 Monto: 500.00");
    const int segundo = Donde(log, "Referencia Pda: 0002 Monto: 500.00");
    const int tercero = Donde(log, "Referencia Pda: 0003 Monto: 500.00");
    const int fin = Donde(log, "Fin del proceso. Se registraron 0 de 4 registros");
    EXPECT_GE(hay, 0);
    EXPECT_GT(primero, hay);
    EXPECT_GT(segundo, primero);
    EXPECT_GT(tercero, segundo);
    EXPECT_GT(fin, tercero);
    EXPECT_LT(Donde(log, "Referencia Pda: 0000"), 0);
    EXPECT_LT(Donde(log, "Referencia Pda: 0004"), 0);
    EXPECT_LT(Donde(log, "Referencia Pda: 0005"), 0);
    // Closed before the loan was identified: none of them is named among the loans not registered.
    EXPECT_LT(Donde(log, "Préstamos sin registrar"), 0);

    struct Caso {
        const char* pda;
        std::string mensaje, descripcion, otros;
    };
    const Caso casos[] = {
        {"0001", "El balance del préstamo es cero, o no está activo", "PAGO CUOTA, PRESTAMO NO. 0000000111",
         "No. Préstamo: 0000000111 ; Cliente: Ana Pérez Gil ; Referencia de Pda: 0001"},
        {"0002", "Préstamo indicado no existe. Referencia Pda:", "Cobros por SmartPhone", "Referencia Pda: 0002"},
        {"0003", "Préstamo indicado con actividades en transito", "PAGO CUOTA, PRESTAMO NO. 0000000222",
         "No. Préstamo: 0000000222 ; Cliente: Ana Pérez Gil ; Referencia de Pda: 0003"},
        // The cash collected on it is the collector's all the same.
        {"0006", "No se puede realizar un cobro a un préstamo que tiene al menos una póliza de garantía vencida.",
         "PAGO CUOTA, PRESTAMO NO. 0000000444",
         "No. Préstamo: 0000000444 ; Cliente: Ana Pérez Gil ; Referencia de Pda: 0006"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pda);
        auto f = run.srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO FROM PR_CGDE WHERE CODICOGR = 44 AND "
                              "NUMERPDA = '" + std::string(c.pda) + "'");
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0][0].ToString(), "I");
        EXPECT_TRUE(f[0][1].IsNull());
        EXPECT_EQ(f[0][2].ToLong(), 1);
        EXPECT_EQ(f[0][3].ToString(), c.mensaje);
        // Its receipt: in transit for a teller's box, with two balanced entry lines and its in-transit item.
        auto t = run.srv.Rows("SELECT CODITRAN, MONTTRAN, ESTATRAN, TIPORECI, CODICAJA, DESCTRAN, DESCOTRA, CODICONC "
                              "FROM CA_TRAN WHERE DESCOTRA LIKE '%" + std::string(c.pda) + "'");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_DOUBLE_EQ(t[0][1].ToDouble(), 500);
        EXPECT_EQ(t[0][2].ToString(), "A");
        EXPECT_EQ(t[0][3].ToString(), "RV");
        EXPECT_EQ(t[0][4].ToLong(), -1);
        EXPECT_EQ(t[0][5].ToString(), c.descripcion);
        EXPECT_EQ(vb::Trim(t[0][6].ToString()), c.otros);
        EXPECT_EQ(t[0][7].ToLong(), 1);
        const std::string tran = t[0][0].ToString();
        EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODITRAN = " + tran).ToLong(), 2);
        EXPECT_DOUBLE_EQ(run.srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODITRAN = " + tran).ToDouble(), 0);
        EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODICUEN = 77 AND MONTASIE = -500 AND CODITRAN = " +
                                tran).ToLong(), 1);
        EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_RELA WHERE TIPOTRAN = 'RV' AND ESTARELA = 'A' AND "
                                "MONTREGI = 500 AND CODITRAN = " + tran).ToLong(), 1);
    }
    EXPECT_EQ(run.srv.Value("SELECT ULTICOBR FROM PR_COBR").ToLong(), 6);
    EXPECT_EQ(run.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");

    // The same upload again: nothing is closed or posted twice, and the run says so.
    run.srv.Exec("UPDATE TPRPDA_CARGA SET ESTADO = 'A'\nUPDATE PR_COGR SET ESTACOGR = 'P' WHERE CODICOGR = 44");
    EXPECT_EQ(Corre(), 0);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_TRAN").ToLong(), 4);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_RELA WHERE TIPOTRAN = 'RV'").ToLong(), 4);
    const auto otra = run.Textos_Corrida();
    EXPECT_GE(Donde(otra, "NO hay registros pendientes para integrar."), 0);
    EXPECT_EQ(Donde(otra, "Cierre como recibo vario"), primero);  // the first run's lines only
}

// A payment is posted as the teller posts a collection; the part of it the
// posting did not take is integrated as a miscellaneous receipt, the row
// keeping its activity; a row that cannot be posted is closed. Run again,
// nothing is posted or closed a second time.
TEST_F(CobroGrupo, APaymentIsPostedAndWhatItDidNotTakeIsIntegratedAsAReceipt) {
    Concepto();
    Cuentas();
    const int32_t parcial = Prestamo_Con_Cuotas("0000000501");
    const int32_t cero = Prestamo("0000000504", 0);
    Fila(44, parcial, "0001", "A", "NULL", 1400);
    Fila(44, cero, "0002");

    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    auto f = run.srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO FROM PR_CGDE WHERE NUMERPDA = '0001'");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].ToString(), "I");
    ASSERT_FALSE(f[0][1].IsNull());
    const std::string actividad = f[0][1].ToString();
    EXPECT_EQ(f[0][2].ToLong(), 1);
    EXPECT_EQ(f[0][3].ToString(), "Integracion de monto faltante a RV");
    // The loan took the first instalment with its interest and late charge: 1,225.00 of the 1,400.00.
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM PR_ACTI WHERE CODIPRES = " + std::to_string(parcial)).ToLong(), 1);
    EXPECT_DOUBLE_EQ(run.srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE CODIORIG = " + actividad).ToDouble(), 1225);
    EXPECT_DOUBLE_EQ(run.srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE TIPORECI = 'RV' AND CODIPRES = " +
                                   std::to_string(parcial))
                         .ToDouble(),
                     175);
    const int verifica = Donde(log, "Verificación diferencia Monto enviado vs integrados. Prestamo:" +
                                        std::to_string(parcial) + " MONTPAGO:1400.00 MONTTRAN:1225.00 CODIACTI:" +
                                        actividad);
    EXPECT_GT(verifica, Donde(log, "Actualizar Detalle Cobro en grupo. CODIPRES: " + std::to_string(parcial)));
    EXPECT_GT(Donde(log, "Referencia Pda: 0001 Monto: 175.00"), verifica);
    EXPECT_GE(Donde(log, "Fin del proceso. Se registraron 1 de 2 registros"), 0);
    EXPECT_EQ(run.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM PR_CGIN").ToLong(), 0);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM TCAMOVI", run.srv.Names().report).ToLong(), 0)
        << "a handheld batch prints no receipts, so it builds no receipt document";
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM TPRRECI", run.srv.Names().report).ToLong(), 0)
        << "nor the loan receipt";

    run.srv.Exec("UPDATE TPRPDA_CARGA SET ESTADO = 'A'\nUPDATE PR_COGR SET ESTACOGR = 'P' WHERE CODICOGR = 44");
    EXPECT_EQ(Corre(), 0);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 1);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV'").ToLong(), 2);
    EXPECT_GE(Donde(run.Textos_Corrida(), "NO hay registros pendientes para integrar."), 0);
}

// A payment smaller than the first instalment due and a payoff to date, on a
// loan of three instalments of 1,000.00 (the first due with 200.00 interest
// and 25.00 late charge, 3,565.00 to pay it off): posted when the loan can
// take the amount; otherwise closed as a receipt of the whole amount with the
// reason, so that the collector's cash balances and nothing is posted that
// was not collected. The row's message and the run log say what happened.
TEST(CobroGrupoMontos, SmallPaymentsAndPayoffsArePostedOrClosedWithTheirReason) {
    struct Caso {
        const char* caso;
        double monto;
        int cancela;
        bool abonos;        // the company allows part payments of an instalment
        double posteado;    // cash transaction of the loan payment; 0: not posted
        double recibo;      // miscellaneous receipt; 0: none
        double balance;     // of the loan afterwards
        const char* mensaje;  // the row's MENSERRO; nullptr: Null
    };
    const Caso casos[] = {
        {"part of an instalment, whole instalments only", 300, 0, false, 0, 300, 3000,
         "El monto cobrado no alcanza para pagar una cuota completa y la empresa no permite abonos a cuotas"},
        {"part of an instalment, part payments allowed", 300, 0, true, 300, 0, 2925, nullptr},
        {"payoff of the whole debt", 3565, 1, false, 3565, 0, 0, nullptr},
        {"payoff with more cash than the debt", 3600, 1, false, 3565, 35, 0, "Integracion de monto faltante a RV"},
        {"payoff with less cash than the debt", 2000, 1, false, 0, 2000, 3000,
         "El monto cobrado (2,000.00) no cubre la deuda para cancelar el préstamo al día (3,565.00)"},
    };
    // One import per setting of the company, one loan and row per case.
    for (const bool abonos : {false, true}) {
        Escenario e;
        e.Prepara(abonos);
        std::vector<std::pair<const Caso*, int32_t>> filas;
        for (const Caso& c : casos) {
            if (c.abonos != abonos) continue;
            const std::string n = std::to_string(filas.size() + 1);
            const int32_t p = e.Prestamo_Con_Cuotas("000000060" + n);
            e.Fila(44, p, "000" + n, "A", "NULL", c.monto, c.cancela);
            filas.emplace_back(&c, p);
        }

        EXPECT_EQ(e.Corre(), 0);

        auto& srv = e.run.srv;
        const auto log = e.run.Textos_Corrida();
        for (const auto& [c, p] : filas) {
            SCOPED_TRACE(c->caso);
            const std::string prestamo = std::to_string(p);
            const auto f = srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO FROM PR_CGDE WHERE CODIPRES = " +
                                    prestamo);
            ASSERT_EQ(f.size(), 1u);
            EXPECT_EQ(f[0][0].ToString(), "I");
            EXPECT_EQ(f[0][1].IsNull(), c->posteado == 0);
            EXPECT_EQ(f[0][2].IsNull(), c->recibo == 0);
            EXPECT_EQ(f[0][3].IsNull() ? std::string("(Null)") : f[0][3].ToString(),
                      c->mensaje ? std::string(c->mensaje) : std::string("(Null)"));
            EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM PR_ACTI WHERE CODIPRES = " + prestamo).ToLong(),
                      c->posteado == 0 ? 0 : 1);
            EXPECT_DOUBLE_EQ(srv.Value("SELECT ISNULL(SUM(MONTTRAN), 0) FROM CA_TRAN WHERE CODIORIG IS NOT NULL AND "
                                       "CODIPRES = " + prestamo).ToDouble(),
                             c->posteado);
            EXPECT_DOUBLE_EQ(srv.Value("SELECT ISNULL(SUM(MONTTRAN), 0) FROM CA_TRAN WHERE TIPORECI = 'RV' AND "
                                       "CODIPRES = " + prestamo).ToDouble(),
                             c->recibo);
            EXPECT_DOUBLE_EQ(srv.Value("SELECT BALAACTU FROM PR_PRES WHERE CODIPRES = " + prestamo).ToDouble(),
                             c->balance);
            EXPECT_EQ(Donde(log, "Inicio registra actividad. CODIPRES: " + prestamo + " ") >= 0, c->posteado > 0);
            if (c->recibo > 0) {
                const int cierre = Donde(log, "Cierre como recibo vario. CODIPRES: " + prestamo + " ");
                ASSERT_GE(cierre, 0);
                EXPECT_NE(log[cierre].find("Motivo: " + std::string(c->mensaje)), std::string::npos) << log[cierre];
            }
        }
        EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
        EXPECT_EQ(srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");
    }
}

// The retry pass. A loan whose balance (2,000.00, capital prepaid earlier)
// is what two instalments' capital covers, paid those two instalments
// (2,405.00): the validation takes it for a payoff that leaves the third
// instalment's interest unpaid and refuses it without a message; the row is
// tried once more with late charge and interest first. When the third
// instalment is due the retry pays all the interest and as much capital as
// the company's part-payment rule lets the rest pay (what is left is closed
// as a receipt); when it is not due, the retry is refused the same way: the
// row stays pending with the reason in the row and in the run log, and the
// run does not take the upload for done.
TEST(CobroGrupoMontos, APaymentRefusedSilentlyIsTriedOnceMore) {
    struct Caso {
        const char* caso;
        const char* tercera;  // due date of the third instalment
        bool abonos;          // the company allows part payments of an instalment
        int salida;
        const char* estado;
        double capital, interes, mora;  // of the posted activity
        double recibo;                  // the shortfall's receipt
        const char* mensaje;
    };
    const Caso casos[] = {
        {"third instalment due, part payments: the retry posts it all", "03/01/2025", true, 0, "I", 1840, 540, 25, 0,
         nullptr},
        {"third instalment due, whole parts only: the retry posts what it can", "03/01/2025", false, 0, "I", 1000, 540,
         25, 840, "Integracion de monto faltante a RV"},
        {"third instalment to come: refused again", "04/15/2025", true, 4, "A", 0, 0, 0, 0,
         "El monto salda el capital del préstamo pero no los intereses, la comisión o la mora pendientes"},
    };
    // One import per setting of the company, one loan and row per case.
    for (const bool abonos : {false, true}) {
        Escenario e;
        e.Prepara(abonos);
        auto& srv = e.run.srv;
        std::vector<std::pair<const Caso*, int32_t>> filas;
        bool pendiente = false;
        for (const Caso& c : casos) {
            if (c.abonos != abonos) continue;
            const std::string n = std::to_string(filas.size() + 1);
            const int32_t p = e.Prestamo_Con_Cuotas("000000070" + n);
            srv.Exec("UPDATE PR_PRES SET BALAACTU = 2000 WHERE CODIPRES = " + std::to_string(p) +
                     "\nUPDATE PR_PRTA SET FECHCUOT = '" + std::string(c.tercera) + "' WHERE NUMECUOT = 3 AND "
                     "CODIPRES = " + std::to_string(p));
            e.Fila(44, p, "000" + n, "A", "NULL", 2405);
            filas.emplace_back(&c, p);
            pendiente = pendiente || c.salida != 0;
        }

        EXPECT_EQ(e.Corre(), pendiente ? 4 : 0);

        const auto log = e.run.Textos_Corrida();
        for (const auto& [c, p] : filas) {
            SCOPED_TRACE(c->caso);
            const std::string prestamo = std::to_string(p);
            const std::string intento = "Inicio registra actividad. CODIPRES: " + prestamo + " ";
            const int primero = Donde(log, intento);
            ASSERT_GE(primero, 0);
            EXPECT_GT(Donde(std::vector<std::string>(log.begin() + primero + 1, log.end()), intento), 0)
                << "the row is posted a second time";
            const auto f = srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO FROM PR_CGDE WHERE CODIPRES = " +
                                    prestamo);
            ASSERT_EQ(f.size(), 1u);
            EXPECT_EQ(f[0][0].ToString(), c->estado);
            EXPECT_EQ(f[0][2].IsNull(), c->recibo == 0);
            EXPECT_EQ(f[0][3].IsNull() ? std::string("(Null)") : f[0][3].ToString(),
                      c->mensaje ? std::string(c->mensaje) : std::string("(Null)"));
            EXPECT_DOUBLE_EQ(srv.Value("SELECT ISNULL(SUM(MONTTRAN), 0) FROM CA_TRAN WHERE TIPORECI = 'RV' AND "
                                       "CODIPRES = " + prestamo).ToDouble(),
                             c->recibo);
            const auto a = srv.Rows("SELECT DEBICRED, MONTINTE, MONTMORA FROM PR_ACTI WHERE CODIPRES = " + prestamo);
            if (c->salida != 0) {
                EXPECT_TRUE(f[0][1].IsNull());
                EXPECT_TRUE(a.empty());
                EXPECT_GE(Donde(log, "Préstamo no registrado. CODIPRES: " + prestamo + " Referencia Pda: " +
                                         srv.Value("SELECT NUMERPDA FROM PR_CGDE WHERE CODIPRES = " + prestamo)
                                             .ToString() +
                                         ". Motivo: " + c->mensaje),
                          0);
            } else {
                ASSERT_EQ(a.size(), 1u);
                EXPECT_DOUBLE_EQ(a[0][0].ToDouble(), c->capital);
                EXPECT_DOUBLE_EQ(a[0][1].ToDouble(), c->interes);
                EXPECT_DOUBLE_EQ(a[0][2].ToDouble(), c->mora);
                EXPECT_DOUBLE_EQ(srv.Value("SELECT BALAACTU FROM PR_PRES WHERE CODIPRES = " + prestamo).ToDouble(),
                                 2000 - c->capital);
            }
        }
        // A row left pending keeps the batch processed and the upload not done.
        EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), pendiente ? "P" : "I");
        EXPECT_EQ(srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), pendiente ? "A" : "I");
    }
}

// The retry of a loan whose instalments after the first owe interest only
// (no capital): a payment that covers the first instalment and the second's
// interest pays the balance off and leaves the third's interest unpaid, so
// the first attempt is refused without a message. The row is then tried again
// spreading the amount over the components in their fixed order (late
// charge, interest, then capital), and that order stays on for the rows that
// follow in the same run: the next row's part payment goes to late charge and
// interest before any capital.
TEST(CobroGrupoMontos, AnInterestOnlyTailIsRetriedInComponentOrderForTheRestOfTheRun) {
    Escenario e;
    e.Prepara(true);
    auto& srv = e.run.srv;
    const int32_t intereses = e.Prestamo_Con_Cuotas("0000000801");
    // The capital of the second and third instalments was paid earlier; their interest was not.
    srv.Exec("UPDATE PR_PRES SET BALAACTU = 1000 WHERE CODIPRES = " + std::to_string(intereses) +
             "\nUPDATE PR_PRTA SET DCAPICUOT = CAPICUOT WHERE NUMECUOT > 1 AND CODIPRES = " +
             std::to_string(intereses) + "\nUPDATE PR_PRTA SET FECHCUOT = '03/01/2025' WHERE NUMECUOT = 3 AND "
             "CODIPRES = " + std::to_string(intereses));
    const int32_t siguiente = e.Prestamo_Con_Cuotas("0000000802");
    e.Fila(44, intereses, "0001", "A", "NULL", 1405);
    e.Fila(44, siguiente, "0002", "A", "NULL", 300);

    EXPECT_EQ(e.Corre(), 0);

    const auto log = e.run.Textos_Corrida();
    const std::string intento = "Inicio registra actividad. CODIPRES: " + std::to_string(intereses) + " ";
    const int primero = Donde(log, intento);
    ASSERT_GE(primero, 0);
    EXPECT_GT(Donde(std::vector<std::string>(log.begin() + primero + 1, log.end()), intento), 0)
        << "the row is posted a second time";
    struct Caso {
        int32_t prestamo;
        double capital, interes, mora, balance;
    };
    for (const Caso& c : {Caso{intereses, 840, 540, 25, 160}, Caso{siguiente, 0, 275, 25, 3000}}) {
        SCOPED_TRACE(c.prestamo);
        const std::string p = std::to_string(c.prestamo);
        EXPECT_EQ(srv.Value("SELECT ESTADETA FROM PR_CGDE WHERE CODIPRES = " + p).ToString(), "I");
        const auto a = srv.Rows("SELECT DEBICRED, MONTINTE, MONTMORA FROM PR_ACTI WHERE CODIPRES = " + p);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_DOUBLE_EQ(a[0][0].ToDouble(), c.capital);
        EXPECT_DOUBLE_EQ(a[0][1].ToDouble(), c.interes);
        EXPECT_DOUBLE_EQ(a[0][2].ToDouble(), c.mora);
        EXPECT_DOUBLE_EQ(srv.Value("SELECT BALAACTU FROM PR_PRES WHERE CODIPRES = " + p).ToDouble(), c.balance);
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV' AND CODIPRES = " + p).ToLong(), 0);
    }
}

// Fiscal receipt numbers run out in the middle of a batch: the company has
// numbers for one payment of two; the row that can get none is closed as a
// receipt of its amount with the reason, the batch is checked again without
// it and the other row is posted with the number.
TEST_F(CobroGrupo, ARowThatCanGetNoFiscalNumberIsClosedAndTheOtherPostedWithIt) {
    Concepto();
    Cuentas();
    run.srv.Exec("UPDATE AD_EMPR SET COMPFISC = 1, SECUSUCU = 0\n"
                 "INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, COMPDEFE, DIASAVIS, LONGCOMP, COMPFNCF, COMPFINI, COMPFCAN, "
                 "COMPFNUM, COMPFAVI) VALUES (1, 0, '', 0, 11, 'B02', 1, 2, 0, 0)");
    const int32_t uno = Prestamo_Con_Cuotas("0000000801");
    const int32_t dos = Prestamo_Con_Cuotas("0000000802");
    Fila(44, dos, "0001", "A", "NULL", 1225);
    Fila(44, uno, "0002", "A", "NULL", 1225);

    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    const int agotados = Donde(log, "Validacion NCF en grupo.Los comprobantes fiscales configurados (Fc) no son "
                                    "suficientes para esta operación");
    const int cierre = Donde(log, "Cierre como recibo vario. CODIPRES: " + std::to_string(dos) +
                                      " Referencia Pda: 0001 Monto: 1225.00");
    ASSERT_GE(cierre, 0);
    EXPECT_NE(log[cierre].find("Motivo: No se pudo obtener el NCF"), std::string::npos);
    EXPECT_GT(agotados, cierre);
    // The batch is checked again and read anew before anything is posted.
    ASSERT_GE(agotados, 0);
    const int otra = Donde(std::vector<std::string>(log.begin() + agotados + 1, log.end()), "Validacion NCF en grupo.");
    EXPECT_GE(otra, 0);
    EXPECT_GT(Donde(log, "Inicio registra actividad. CODIPRES: " + std::to_string(uno)), agotados + otra);
    EXPECT_LT(Donde(log, "Inicio registra actividad. CODIPRES: " + std::to_string(dos)), 0);
    EXPECT_GE(Donde(log, "Fin del proceso. Se registraron 1 registros"), 0);

    struct Fila_Esperada {
        const char* pda;
        bool actividad, recibo;
        const char* mensaje;
    };
    const Fila_Esperada filas[] = {{"0001", false, true, "No se pudo obtener el NCF"}, {"0002", true, false, nullptr}};
    for (const auto& e : filas) {
        SCOPED_TRACE(e.pda);
        const auto f = run.srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO FROM PR_CGDE WHERE NUMERPDA = '" +
                                    std::string(e.pda) + "'");
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0][0].ToString(), "I");
        EXPECT_EQ(f[0][1].IsNull(), !e.actividad);
        EXPECT_EQ(f[0][2].IsNull(), !e.recibo);
        EXPECT_EQ(f[0][3].IsNull() ? std::string("(Null)") : f[0][3].ToString(), e.mensaje ? e.mensaje : "(Null)");
    }
    const auto a = run.srv.Rows("SELECT CODIPRES, COMPFISC, COMPFSEC FROM PR_ACTI");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0][0].ToLong(), uno);
    EXPECT_EQ(a[0][1].ToString() + a[0][2].ToString(), "B0200000001");
    EXPECT_DOUBLE_EQ(run.srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE TIPORECI = 'RV' AND CODIPRES = " +
                                   std::to_string(dos)).ToDouble(),
                     1225);
    EXPECT_EQ(run.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");
}

// Adjustments a supervisor authorised for a loan of the batch, on the first
// instalment (1,000.00 capital, 200.00 interest, 25.00 late charge): a charge
// added to the payment is posted with it as the collection's additional
// charge; a discount is taken off the late charge first, then the interest;
// a discount larger than what it can lower closes the row; a charge without
// the company's concept for charges leaves the row pending with the posting's
// reason.
TEST(CobroGrupoMontos, AnAuthorisedAdjustmentIsPostedWithThePayment) {
    struct Caso {
        const char* caso;
        const char* accion;
        double autorizado, monto;
        bool concepto_cargos;  // the company's concept for collection charges
        double posteado, cargo, interes, mora, descuento;
        const char* mensaje;
        double redondeo = 0;  // the row's rounding, collected as a charge
    };
    const Caso casos[] = {
        {"a charge added", "I", 50, 1275, true, 1275, 50, 200, 25, 0, nullptr},
        {"a charge added and a rounding", "I", 50, 1285, true, 1285, 60, 200, 25, 0, nullptr, 10},
        {"a discount on the late charge", "D", 25, 1200, true, 1200, 0, 200, 0, 25, nullptr},
        {"a discount on late charge and interest", "D", 125, 1100, true, 1100, 0, 100, 0, 125, nullptr},
        {"a discount larger than what it can lower", "D", 1000, 1000, true, 0, 0, 0, 0, 0,
         "No se pudo aplicar el descuento"},
        {"a charge without the concept for charges", "I", 50, 1275, false, 0, 0, 0, 0, 0,
         "El asiento no cuadra: débitos 1,275.00 y créditos 1,225.00. No se pudo registrar el detalle de la "
         "transacción Temporal"},
    };
    // One import per setting of the company, one loan and row per case.
    for (const bool concepto : {true, false}) {
        Escenario e;
        e.Prepara(false);
        auto& srv = e.run.srv;
        if (concepto)
            srv.Exec("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, '4103', 'OTROS INGRESOS')\n"
                     "UPDATE GE_CONC SET CUENCONC = (SELECT CODICUEN FROM CO_CUEN WHERE IDENCUEN = '4103')\n"
                     "UPDATE AD_CONF SET PRESCOCA = 1");
        std::vector<std::pair<const Caso*, int32_t>> filas;
        bool hay_pendiente = false;
        for (const Caso& c : casos) {
            if (c.concepto_cargos != concepto) continue;
            const std::string n = std::to_string(filas.size() + 1);
            const int32_t p = e.Prestamo_Con_Cuotas("000000090" + n);
            srv.Exec("INSERT INTO PR_AUCO (CODIPRES, CODICOGR, TIPOORIG, TIPOACCI, MONTAUTO) VALUES (" +
                     std::to_string(p) + ", 44, 'P', '" + c.accion + "', " + std::to_string(c.autorizado) + ")");
            e.Fila(44, p, "000" + n, "A", "NULL", c.monto);
            srv.Exec("UPDATE PR_CGDE SET MONTREDO = " + std::to_string(c.redondeo) + " WHERE CODIPRES = " +
                     std::to_string(p));
            filas.emplace_back(&c, p);
            hay_pendiente = hay_pendiente || (c.posteado == 0 && std::string(c.accion) == "I");
        }

        EXPECT_EQ(e.Corre(), hay_pendiente ? 4 : 0);

        const auto log = e.run.Textos_Corrida();
        for (const auto& [c, p] : filas) {
            SCOPED_TRACE(c->caso);
            const std::string prestamo = std::to_string(p);
            const bool pendiente = c->posteado == 0 && std::string(c->accion) == "I";
            const auto f = srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO, NUMERPDA FROM PR_CGDE WHERE "
                                    "CODIPRES = " + prestamo);
            ASSERT_EQ(f.size(), 1u);
            EXPECT_EQ(f[0][0].ToString(), pendiente ? "A" : "I");
            EXPECT_EQ(f[0][1].IsNull(), c->posteado == 0);
            EXPECT_EQ(f[0][2].IsNull(), c->posteado > 0 || pendiente);
            EXPECT_EQ(f[0][3].IsNull() ? std::string("(Null)") : f[0][3].ToString(),
                      c->mensaje ? std::string(c->mensaje) : std::string("(Null)"));
            const auto a = srv.Rows("SELECT DEBICRED, MONTINTE, MONTMORA, OTROCARG, MONTDESC, CODIACTI FROM PR_ACTI "
                                    "WHERE CODIPRES = " + prestamo);
            ASSERT_EQ(a.size(), c->posteado > 0 ? 1u : 0u);
            if (c->posteado > 0) {
                EXPECT_DOUBLE_EQ(a[0][0].ToDouble(), 1000);
                EXPECT_DOUBLE_EQ(a[0][1].ToDouble(), c->interes);
                EXPECT_DOUBLE_EQ(a[0][2].ToDouble(), c->mora);
                EXPECT_DOUBLE_EQ(a[0][3].ToDouble(), c->cargo);
                EXPECT_DOUBLE_EQ(a[0][4].ToDouble(), c->descuento);
                const std::string tran = srv.Value("SELECT CODITRAN FROM CA_TRAN WHERE CODIORIG = " +
                                                   a[0][5].ToString()).ToString();
                EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE CODITRAN = " + tran).ToDouble(),
                                 c->posteado);
                EXPECT_DOUBLE_EQ(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODITRAN = " + tran).ToDouble(),
                                 0);
            } else if (!pendiente) {
                EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE TIPORECI = 'RV' AND CODIPRES = " +
                                           prestamo).ToDouble(),
                                 c->monto);
            } else {
                EXPECT_GE(Donde(log, "Préstamo no registrado. CODIPRES: " + prestamo + " Referencia Pda: " +
                                         f[0][4].ToString() + ". Motivo: " + c->mensaje),
                          0);
            }
        }
    }
}

// What the handheld wrote wrong is not posted, not closed and not guessed at:
// a missing, zero or negative amount, or a receipt reference that is not a
// number, leaves the row pending with its reason in the row and the run log;
// the rows after it are posted, and the run ends without integrating the
// upload. No receipt of nothing, or of less than nothing, is written.
TEST_F(CobroGrupo, RowsTheHandheldWroteWrongWaitWithTheirReasonWhileTheBatchGoesOn) {
    struct Caso {
        const char* pda;
        const char* cambio;  // applied to the row after it is written
        const char* motivo;
    };
    const Caso casos[] = {
        {"0001", "MONTPAGO = -100", "El monto cobrado (-100.00) no es válido: debe ser mayor que cero"},
        {"0002", "MONTPAGO = 0", "El monto cobrado (0.00) no es válido: debe ser mayor que cero"},
        {"0003", "MONTPAGO = NULL", "El registro no tiene monto cobrado"},
        {"0004", "REFECOGR = 'X3'", "La referencia del recibo (X3) no es un número"},
    };
    Concepto();
    Cuentas();
    for (const Caso& c : casos) {
        Fila(44, Prestamo_Con_Cuotas(std::string("000000070") + c.pda[3]), c.pda);
        run.srv.Exec(std::string("UPDATE PR_CGDE SET ") + c.cambio + " WHERE NUMERPDA = '" + c.pda + "'");
    }
    const int32_t bueno = Prestamo_Con_Cuotas("0000000799");
    Fila(44, bueno, "0005", "A", "NULL", 1225);

    EXPECT_EQ(Corre(), Fadmpri::Salida_Corrida_Incompleta);

    const auto log = run.Textos_Corrida();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pda);
        auto f = run.srv.Rows(std::string("SELECT ESTADETA, CODIACTI, INTERCVR, MENSERRO FROM PR_CGDE WHERE NUMERPDA = '") +
                              c.pda + "'");
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0][0].ToString(), "A");
        EXPECT_TRUE(f[0][1].IsNull());
        EXPECT_TRUE(f[0][2].IsNull());
        EXPECT_EQ(f[0][3].ToString(), c.motivo);
        EXPECT_GE(Donde(log, std::string("Referencia Pda: ") + c.pda + ". Motivo: " + c.motivo), 0);
    }
    EXPECT_EQ(run.srv.Value("SELECT ESTADETA FROM PR_CGDE WHERE NUMERPDA = '0005'").ToString(), "I");
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM PR_ACTI").ToLong(), 1);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV'").ToLong(), 0);
    EXPECT_EQ(run.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "P");
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "A");
    int fines = 0;
    for (const auto& l : log) fines += l.find("Fin del proceso. Se registraron 1 de 5 registros") != std::string::npos;
    EXPECT_EQ(fines, 1) << "the end of the batch is logged once";
    EXPECT_NE(log.back().find("Se detuvo la ejecución debido a este error: Carga sin integrar"), std::string::npos)
        << log.back();
}

// A difference between what was collected and what the loan took that is
// small enough to be let pass (up to 1.00) is not a receipt, but it leaves
// its trace in the run log, with the row and the amount.
TEST_F(CobroGrupo, ATolerableDifferenceIsWrittenToTheRunLog) {
    Concepto();
    Cuentas();
    Fila(44, Prestamo_Con_Cuotas("0000000501"), "0001", "A", "NULL", 1225.75);

    EXPECT_EQ(Corre(), 0);

    const std::string fila = run.srv.Value("SELECT CODICGDE FROM PR_CGDE WHERE NUMERPDA = '0001'").ToString();
    EXPECT_GE(Donde(run.Textos_Corrida(), "Diferencia tolerada entre el monto enviado y el integrado. CODICGDE: " +
                                              fila + " Referencia Pda: 0001"),
              0);
    EXPECT_GE(Donde(run.Textos_Corrida(), "MONTPAGO:1225.75 MONTTRAN:1225.00 Diferencia:0.75"), 0);
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV'").ToLong(), 0);
}

// A dollar loan: the payment's cash movement and the receipt of what the loan
// did not take carry the loan's currency and the rate of the box's day, and
// the receipt's journal lines are the local amount at that rate.
TEST_F(CobroGrupo, ReceiptsAndMovementsOfAForeignCurrencyLoanCarryItsCurrencyAndRate) {
    Concepto();
    Cuentas();
    run.srv.Exec("UPDATE GE_CONC SET CUENCONC = 1, DESGCUEN = 0\n"
                 "INSERT INTO MO_TASA (CODIEMPR, CODITIMO, TIPOCALC, FECHEFEC, TASAMONE) VALUES (1, 2, 'M', "
                 "'01/01/2025', 58.5)\n"
                 "INSERT INTO CA_CAMO (CODICAJA, CODITIMO, CUENCAJA) VALUES (1, 2, 1)\n"
                 "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL, CODITIMO) VALUES (100, 0, 1, 2)\n"
                 "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL, CODITIMO) VALUES (1, 0, 1, 2)\n"
                 "INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL, CODITIMO) VALUES (0.01, 0, 0, 2)\n"
                 "INSERT INTO PR_TIMO (CODITIPO, CODITIMO, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, MINIINTE, "
                 "MINICOMI, MINIMORA, CAPIVIGE, CAPIVEN1, CAPIVEN2, INTEVIGE, INTEVEN1, INTEVEN2, MORAVIGE, MORAVEN1, "
                 "MORAVEN2) SELECT CODITIPO, 2, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, MINIINTE, MINICOMI, "
                 "MINIMORA, CAPIVIGE, CAPIVEN1, CAPIVEN2, INTEVIGE, INTEVEN1, INTEVEN2, MORAVIGE, MORAVEN1, MORAVEN2 "
                 "FROM PR_TIMO");
    const int32_t pagado = Prestamo("0000000801", 0);
    const int32_t cuotas = Prestamo_Con_Cuotas("0000000802");
    run.srv.Exec("UPDATE PR_PRES SET CODITIMO = 2");
    Fila(44, pagado, "0001", "A", "NULL", 10);
    Fila(44, cuotas, "0002", "A", "NULL", 1230.87);

    Corre();

    const auto recibos = run.srv.Rows("SELECT MONTTRAN, CODITIMO, TASATRAN, CODITRAN FROM CA_TRAN WHERE TIPORECI = 'RV' "
                                      "ORDER BY CODITRAN");
    ASSERT_FALSE(recibos.empty());
    EXPECT_DOUBLE_EQ(recibos[0][0].ToDouble(), 10);
    EXPECT_EQ(recibos[0][1].ToLong(), 2);
    EXPECT_DOUBLE_EQ(recibos[0][2].ToDouble(), 58.5);
    EXPECT_DOUBLE_EQ(run.srv.Value("SELECT MAX(MONTASIE) FROM CA_ASIE WHERE CODITRAN = " + recibos[0][3].ToString())
                         .ToDouble(),
                     585);
    if (!run.srv.Value("SELECT CODIACTI FROM PR_CGDE WHERE NUMERPDA = '0002'").IsNull()) {
        const auto mov = run.srv.Rows("SELECT CODITIMO, TASACAJA FROM CA_CMOV WHERE TIPOMOVI = 'RIPR'");
        ASSERT_EQ(mov.size(), 1u);
        EXPECT_EQ(mov[0][0].ToLong(), 2);
        EXPECT_DOUBLE_EQ(mov[0][1].ToDouble(), 58.5);
        const auto tran = run.srv.Rows("SELECT CODITIMO, TASATRAN FROM CA_TRAN WHERE TIPOTRAN = 'PR'");
        ASSERT_EQ(tran.size(), 1u);
        EXPECT_EQ(tran[0][0].ToLong(), 2);
        EXPECT_DOUBLE_EQ(tran[0][1].ToDouble(), 58.5);
        ASSERT_EQ(recibos.size(), 2u);
        EXPECT_DOUBLE_EQ(recibos[1][0].ToDouble(), 5.87);
        EXPECT_EQ(recibos[1][1].ToLong(), 2);
    } else {
        ADD_FAILURE() << "the dollar payment was not posted: "
                      << run.srv.Value("SELECT MENSERRO FROM PR_CGDE WHERE NUMERPDA = '0002'").ToString();
    }
}

// A batch whose rows are all integrated has nothing to post: the run says so,
// the upload is done and the batch, processed, is integrated.
TEST_F(CobroGrupo, ABatchWithoutPendingRowsSaysSoAndEnds) {
    const int32_t p = Prestamo("0000000111", 1000);
    Fila(44, p, "0001", "I");

    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    EXPECT_GE(Donde(log, "NO hay registros pendientes para integrar."), 0);
    EXPECT_LT(Donde(log, "Fin del proceso"), 0);
    EXPECT_EQ(run.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
    EXPECT_EQ(run.srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");
}

// A collector whose upload is kept in tables of its own (named after its
// handheld): its copy of the batch is worked first, then the main tables.
// The end is said once, for the last pass that found rows, or with nothing
// registered when neither held a pending row.
TEST(CobroGrupoCopias, TheCollectorsCopyIsWorkedBeforeTheMainTables) {
    struct Caso {
        const char* caso;
        bool en_copia, en_principal;
        int no_hay;  // "NO hay registros pendientes para integrar." lines
        const char* fin;
    };
    const Caso casos[] = {
        {"rows in both", true, true, 0, "Fin del proceso. Se registraron 0 de 1 registros"},
        {"a row in the main tables only", false, true, 1, "Fin del proceso. Se registraron 0 de 1 registros"},
        {"nothing pending in either", false, false, 1, "Fin del proceso. Se registraron 0 registros"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Escenario e;
        auto& srv = e.run.srv;
        e.Concepto();
        srv.Exec("CREATE TABLE PR_COGR_C01 (CODICOGR INT PRIMARY KEY, CODIEMPR INT, NUMECOGR VARCHAR(10), "
                 "ESTACOGR VARCHAR(1), NUMEROMAQUINA INT)\n"
                 "CREATE TABLE PR_CGDE_C01 (CODICGDE INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, CODICOGR INT, "
                 "CODIPRES INT, NUMEDOCU VARCHAR(20), MONTDEUD MONEY, MONTPAGO MONEY, ESTADETA VARCHAR(1), "
                 "CANCEDIA INT, CODIACTI INT, NUMERPDA VARCHAR(30), FECHRPDA DATETIME, SECUCUAD INT, "
                 "REFECOGR VARCHAR(30), CODIMOTI INT, MENSERRO VARCHAR(500), INTERCVR INT, MONTREDO MONEY)\n"
                 "INSERT INTO PR_COGR_C01 VALUES (44, 1, '000001', 'P', 7)");
        const int32_t copia = e.Prestamo("0000000111", 0), principal = e.Prestamo("0000000112", 0);
        if (c.en_copia)
            srv.Exec("INSERT INTO PR_CGDE_C01 (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA, NUMERPDA, REFECOGR) "
                     "VALUES (1, 44, " + std::to_string(copia) + ", 300, 'A', '0001', '0001')");
        if (c.en_principal) e.Fila(44, principal, "0002");

        EXPECT_EQ(e.Corre(), 0);

        const auto log = e.run.Textos_Corrida();
        int no_hay = 0;
        for (const auto& l : log) no_hay += l.find("NO hay registros pendientes para integrar.") != std::string::npos;
        EXPECT_EQ(no_hay, c.no_hay);
        const int fin = Donde(log, "Fin del proceso. Se registraron ");
        ASSERT_GE(fin, 0);
        EXPECT_NE(log[fin].find(c.fin), std::string::npos) << log[fin];
        const int de_copia = Donde(log, "Referencia Pda: 0001 Monto: 300.00");
        const int de_principal = Donde(log, "Referencia Pda: 0002 Monto: 500.00");
        EXPECT_EQ(de_copia >= 0, c.en_copia);
        EXPECT_EQ(de_principal >= 0, c.en_principal);
        if (c.en_copia && c.en_principal) EXPECT_LT(de_copia, de_principal);
        if (c.en_copia)
            EXPECT_EQ(srv.Value("SELECT ESTADETA + CAST(INTERCVR AS VARCHAR(2)) FROM PR_CGDE_C01").ToString(), "I1");
        if (c.en_principal)
            EXPECT_EQ(srv.Value("SELECT ESTADETA + CAST(INTERCVR AS VARCHAR(2)) FROM PR_CGDE").ToString(), "I1");
        EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR_C01").ToString(), "I");
        EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
        EXPECT_EQ(srv.Value("SELECT ESTADO FROM TPRPDA_CARGA").ToString(), "I");
    }
}

// A loan identified but without instalments to collect is closed with its
// reason and named at the end among the loans not registered; the window
// leaves the batch state.
TEST_F(CobroGrupo, AnIdentifiedLoanThatIsClosedIsNamedAndTheBatchStateCleared) {
    const int32_t p = Prestamo("0000000333", 4000);
    Fila(44, p, "0001");

    EXPECT_EQ(Corre(), 0);

    const auto log = run.Textos_Corrida();
    const int fila = Donde(log, "Cierre como recibo vario. CODIPRES: " + std::to_string(p) + " Referencia Pda: 0001");
    EXPECT_GE(fila, 0);
    EXPECT_NE(log[fila].find("Motivo: El préstamo no tiene cuotas pendientes"), std::string::npos);
    EXPECT_GT(Donde(log, "Fin del proceso. Préstamos sin registrar: 0000000333"), fila);
    EXPECT_EQ(run.srv.Value("SELECT ESTADETA FROM PR_CGDE").ToString(), "I");
    EXPECT_TRUE(run.srv.Value("SELECT CODIACTI FROM PR_CGDE").IsNull());
    // Without a concept for handheld charges the receipt has no concept and no entry lines.
    EXPECT_TRUE(run.srv.Value("SELECT CODICONC FROM CA_TRAN").IsNull());
    EXPECT_EQ(run.srv.Value("SELECT COUNT(*) FROM CA_ASIE").ToLong(), 0);
    EXPECT_EQ(run.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
}

// A batch posted by a teller who picked it: the teller confirms it on its
// summary and declines printing; the rows are posted in loan order, a row
// that fails is only reported (never closed as a receipt) and stays pending,
// the loans identified and not registered are named at the end, and the
// window is handed back ready for the next loan.
TEST(CobroGrupoAtendido, TheTellerConfirmsTheBatchAndIsToldWhatWasNotRegistered) {
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    auto usuario = sesion.usuario;
    prueba_caja::Empresa_Con_Caja(srv, "P", "", "", "1");
    prueba_caja::Cuentas_Cobro(srv);
    Sesion::Tabla_Transacciones = "CO_TRAN";
    auto prestamo = [&](const std::string& numero, double balance, bool cuotas) {
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS, FECHVENC) VALUES (1, 1, 1, 1, '" + numero + "', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, " +
                 std::to_string(balance) + ", 0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0, '04/15/2025')");
        const auto codigo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        const char* fechas[] = {"01/15/2025", "02/15/2025", "04/15/2025"};
        for (int i = 0; cuotas && i < 3; ++i)
            srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                     "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                     "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " +
                     std::to_string(codigo) + ", " + std::to_string(i + 1) + ", " + std::to_string(i + 1) +
                     ", 'P', 'A', '" + fechas[i] + "', 1000, 200, 200, " + (i == 0 ? "25" : "0") +
                     ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        return codigo;
    };
    fixture::Inserta_Con_Codigos(srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, FECHCOGR, ESTACOGR, CODIUSUA, SUCUCOGR",
                                 "(44, 1, '000007', '03/10/2025', 'P', 1, 1)");
    struct Fila {
        int32_t prestamo;
        double monto;
        const char* estado;  // afterwards
    };
    const Fila filas[] = {
        {prestamo("0000000100", 3000, true), 300, "A"},   // every instalment paid: nothing to collect
        {prestamo("0000000150", 0, false), 200, "A"},     // zero balance: skipped before it is identified
        {prestamo("0000000300", 3000, true), 1225, "I"},  // the first instalment: posted
        {prestamo("0000000200", 3000, true), 300, "A"},   // nothing to collect, the last row
    };
    for (const char* pagado : {"0000000100", "0000000200"})
        srv.Exec("UPDATE PR_PRTA SET ESTACUOT = 'C', DCAPICUOT = CAPICUOT, DINTECUOT = INTECUOT, MORACUOT = ACUMMORA "
                 "WHERE CODIPRES = (SELECT CODIPRES FROM PR_PRES WHERE NUMECONT = '" + std::string(pagado) + "')");
    for (const Fila& f : filas)
        srv.Exec("INSERT INTO PR_CGDE (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA, CANCEDIA) VALUES (1, 44, " +
                 std::to_string(f.prestamo) + ", " + std::to_string(f.monto) + ", 'A', 0)");

    auto caja = forms::New<Fcamenu>();
    caja->Show();
    ASSERT_TRUE(caja->IsLoaded());
    const size_t antes = usuario->messageTexts().size();
    usuario->answer(forms::vbYes);  // register the batch
    usuario->answer(forms::vbNo);   // no receipts printed
    caja->Prestamo_CobroGrupoProcesa(44, 0, 0);

    const auto todos = usuario->messageTexts();
    const std::vector<std::string> m(todos.begin() + static_cast<long>(antes), todos.end());
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0], "COBRO EN GRUPO:\nFecha: 10/03/2025\nNúmero: 000007\nUsuario: Ana Caja\nCobrador: \n"
                    "Cantidad de préstamos: 4\nMonto a pagar: 2,025.00\n\nSe procederá a registrar el cobro en grupo?");
    EXPECT_EQ(m[1], "Desea imprimir los recibos de cobro?");
    const int fin = Donde(m, "Fin del proceso. Se registraron 1 de 4 registros");
    ASSERT_GE(fin, 0);
    ASSERT_LT(static_cast<size_t>(fin + 1), m.size());
    EXPECT_EQ(m[fin + 1], "Préstamos sin registrar: 0000000100, 0000000200");

    for (const Fila& f : filas) {
        SCOPED_TRACE(f.prestamo);
        const auto d = srv.Rows("SELECT ESTADETA, CODIACTI, INTERCVR FROM PR_CGDE WHERE CODIPRES = " +
                                std::to_string(f.prestamo));
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0][0].ToString(), f.estado);
        EXPECT_EQ(d[0][1].IsNull(), std::string(f.estado) == "A");
        EXPECT_TRUE(d[0][2].IsNull());
    }
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTTRAN FROM CA_TRAN WHERE CODIORIG = (SELECT CODIACTI FROM PR_CGDE WHERE "
                               "ESTADETA = 'I')").ToDouble(),
                     1225);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV'").ToLong(), 0);
    EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR").ToString(), "P");

    // The window is the teller's again, ready for a loan.
    EXPECT_FALSE(caja->Cobro_En_Lote);
    EXPECT_TRUE(caja->BSalida.Enabled());
    EXPECT_EQ(caja->Caption(), "Opciones de Caja  (" + Sesion::Titulo_Sesion + ")");
    EXPECT_FALSE(caja->Panel_Cobro_Visible);
    EXPECT_TRUE(caja->numconB.Enabled());
    if (caja->IsLoaded()) forms::Unload(*caja);
}

// Lines written so far to the program's run logs.
size_t Lineas_Log(const std::string& programa) {
    size_t n = 0;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(programa + "/LogDescarga", ec)) {
        std::ifstream in(f.path());
        std::string l;
        while (std::getline(in, l)) ++n;
    }
    return n;
}

// Every row of batch 44 integrated once: a closed row has exactly one receipt
// with its entry lines and its in-transit item, a posted row exactly one
// activity; no mark of a posting in progress is left; the batch integrated.
void Verifica_Una_Vez(fixture::TestServer& srv) {
    for (const auto& f : srv.Rows("SELECT NUMERPDA, ESTADETA, INTERCVR, CODIACTI, CODIPRES FROM PR_CGDE "
                                  "WHERE CODICOGR = 44 ORDER BY NUMERPDA")) {
        const std::string pda = f[0].ToString();
        SCOPED_TRACE(pda);
        EXPECT_EQ(f[1].ToString(), "I");
        const int64_t recibos =
            srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE TIPORECI = 'RV' AND DESCOTRA LIKE '%Pda: " + pda + "'")
                .ToLong();
        EXPECT_EQ(recibos, f[2].IsNull() ? 0 : 1);
        if (!f[3].IsNull())
            EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM PR_ACTI WHERE CODIPRES = " + f[4].ToString()).ToLong(), 1);
    }
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_TRAN T WHERE TIPORECI = 'RV' AND ((SELECT COUNT(*) FROM CA_RELA R "
                        "WHERE R.CODITRAN = T.CODITRAN) <> 1 OR (SELECT COUNT(*) FROM CA_ASIE A WHERE "
                        "A.CODITRAN = T.CODITRAN) <> 2)")
                  .ToLong(),
              0);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM PR_CGIN").ToLong(), 0);
    EXPECT_EQ(srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = 44").ToString(), "I");
}

// An import killed at any point (right after each line of its log, or a
// moment later, in the middle of the next step) and run again: every row ends
// integrated exactly once and the batch consistent.
TEST(CobroGrupoCorte, AnImportKilledAnywhereIntegratesEveryRowOnceWhenRunAgain) {
    auto prepara = [](Escenario& e) {
        e.Concepto();
        const int32_t cero = e.Prestamo("0000000111", 0);
        const int32_t transito = e.Prestamo("0000000222", 3000);
        const int32_t sin_cuotas = e.Prestamo("0000000333", 4000);
        e.Cuentas();
        e.Fila(44, e.Prestamo_Con_Cuotas("0000000501"), "0005", "A", "NULL", 1400);
        e.run.srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI) VALUES (1, 'A', 1, "
                       "'PR', " + std::to_string(transito) + ")");
        e.Fila(44, cero, "0001");
        e.Fila(44, 999, "0002");
        e.Fila(44, transito, "0003");
        e.Fila(44, sin_cuotas, "0004");
    };
    size_t desde = 0, hasta = 0;
    {
        Escenario e;
        prepara(e);
        ASSERT_EQ(e.Corre(), 0);
        // The start-up before the batch is read changes nothing of it.
        const auto log = e.run.Log_Corrida();
        desde = static_cast<size_t>(Donde(log, "Hay registros pendientes para integrar."));
        hasta = log.size();
    }
    ASSERT_GT(hasta, desde);
    for (size_t n = desde + 1; n <= hasta; ++n) {
        SCOPED_TRACE("corte tras la línea " + std::to_string(n));
        Escenario e;
        prepara(e);
        const std::string programa = e.run.programa;
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            std::thread([programa, n] {
                while (Lineas_Log(programa) < n) std::this_thread::sleep_for(std::chrono::microseconds(50));
                if (n % 2 == 0) std::this_thread::sleep_for(std::chrono::microseconds(400));
                kill(getpid(), SIGKILL);
            }).detach();
            e.Corre();
            _exit(0);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        EXPECT_EQ(e.Corre(), 0);
        Verifica_Una_Vez(e.run.srv);
    }
}

TEST(CobroGrupoLote, StateChangesAndNumbering) {
    fixture::EntornoSesion e;
    Sesion::Codigo_Empresa = 1;
    fixture::Inserta_Con_Codigos(e.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, SUCUCOGR",
                                 "(10, 1, '000009', 'N', 1)");
    fixture::Inserta_Con_Codigos(e.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, SUCUCOGR",
                                 "(11, 1, '0000010', 'A', 1)");
    e.srv.Exec("INSERT INTO PR_CONF (CODIEMPR, CODISUCU, INTEBASE, TASAINTE, TASACOMI, TASAMORA, IDENRECI, CANTCUOT, "
               "SECUGARA, DIASGRAC, SECURECG) VALUES (1, 1, 1, 2, 3, 4, 'R1', 1, 1, 1, 41)");
    TConPre2 p2;

    // State letters: only an existing header changes.
    struct Caso {
        const char* caso;
        bool anula;
        int32_t grupo;
        const char* estado;
        bool resultado;
        const char* queda;
    };
    const Caso casos[] = {
        {"procesar", false, 11, "P", true, "P"},
        {"anular", true, 11, "", true, "N"},
        {"clave inexistente", false, 99, "P", false, nullptr},
        {"anular inexistente", true, 99, "", false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.anula ? p2.CobroGrupo_Anula(1, c.grupo) : p2.CobroGrupo_CambiaEstado(1, c.grupo, c.estado),
                  c.resultado);
        if (c.queda)
            EXPECT_EQ(e.srv.Value("SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = " + std::to_string(c.grupo))
                          .ToString(),
                      c.queda);
    }
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_COGR").ToLong(), 2);

    // Batch numbers by value (ten above nine, annulled counted), per branch; nothing written.
    EXPECT_EQ(p2.CobroGrupo_ProxSecuencia(1, 1), 11);
    EXPECT_EQ(p2.CobroGrupo_ProxSecuencia(1, 2), 1);
    EXPECT_EQ(p2.CobroGrupo_ProxSecuencia(1, 1), 11);
    // Group receipt numbers are consumed as they are drawn.
    EXPECT_EQ(p2.CobroGrupo_ReciProxSecuencia(1, 1), 42);
    EXPECT_EQ(p2.CobroGrupo_ReciProxSecuencia(1, 1), 43);
    EXPECT_EQ(e.srv.Value("SELECT SECURECG FROM PR_CONF").ToLong(), 43);
}

// A batch built in the work tables is saved with its rows and instalments:
// group receipt numbers drawn in contract order for included loans only, a
// number once given kept; saved again, its rows are replaced and its header
// keeps its number and state.
TEST(CobroGrupoLote, ABatchIsSavedFromTheWorkTablesAndSavedAgain) {
    struct {
        fixture::TestServer srv;
        fixture::SesionPrueba sesion{srv, true};
    } e;
    Sesion::Codigo_Empresa = 1;
    e.srv.Exec("INSERT INTO PR_CONF (CODIEMPR, CODISUCU, INTEBASE, TASAINTE, TASACOMI, TASAMORA, IDENRECI, CANTCUOT, "
               "SECUGARA, DIASGRAC, SECURECG) VALUES (1, 2, 1, 2, 3, 4, 'R1', 1, 1, 1, 20)");
    fixture::Inserta_Con_Codigos(e.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, SUCUCOGR",
                                 "(10, 1, '000004', 'N', 2)");
    const std::string rep = e.srv.Names().report;
    auto trabajo = [&](const std::string& filas) {
        e.srv.Exec("INSERT INTO TPRCOGR (CODIEMPR, NUMEMAQU, CODIPRES, NUMECONT, MONTDEUD, MONTPAGO, ESTATEMP, "
                   "CANCEDIA, NUMEDOCU, REFECOGR) VALUES " + filas, rep);
    };
    trabajo("(1, 5, 31, 'C', 300, 250, 'A', NULL, NULL, '9'), (1, 5, 32, 'A', 100, 100, 'A', 1, '000007', NULL), "
            "(1, 5, 33, 'B', 50, 50, 'N', 0, '', NULL), (1, 6, 34, 'A', 1, 1, 'A', 0, NULL, NULL)");
    e.srv.Exec("INSERT INTO TPRDECG (CODIEMPR, NUMEMAQU, CODIPRES, CODICUOT, MONTCUOT, CUOTVENC) VALUES "
               "(1, 5, 31, 901, 200, 1), (1, 5, 31, 902, 50, 0), (1, 6, 34, 903, 1, 1)",
               rep);
    TConPre2 p2;
    TConPre2::Filtros_CobroGrupo f;
    f.CODIGRUP = 7;
    f.TIPOCALC = "S";
    int32_t grupo = 0;
    ASSERT_TRUE(p2.CobroGrupo_Registra(5, 1, grupo, "14/03/2025", 3, 2, f, "14/03/2025", "15/03/2025", 4, 0, "Ruta"));
    ASSERT_GT(grupo, 10);
    auto h = e.srv.Rows("SELECT NUMECOGR, ESTACOGR, CODIGRUP, TIPOCALC, CODICARA, NUMEROMAQUINA, COBRCOGR, REFMOVIO "
                        "FROM PR_COGR WHERE CODICOGR = " + std::to_string(grupo));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0][0].ToString(), "000005");
    EXPECT_EQ(h[0][1].ToString(), "A");
    EXPECT_EQ(h[0][2].ToLong(), 7);
    EXPECT_EQ(h[0][3].ToString(), "S");
    EXPECT_TRUE(h[0][4].IsNull());
    EXPECT_TRUE(h[0][5].IsNull());
    EXPECT_EQ(h[0][6].ToLong(), 4);
    EXPECT_EQ(h[0][7].ToString(), "Ruta");

    struct Fila {
        int32_t prestamo;
        const char* numero;
        const char* estado;
        int cancedia;
        int cuotas;
    };
    auto verifica = [&](const std::vector<Fila>& esperadas) {
        auto d = e.srv.Rows("SELECT CODIPRES, NUMEDOCU, ESTADETA, CANCEDIA, (SELECT COUNT(*) FROM PR_CGCU C WHERE "
                            "C.CODICGDE = D.CODICGDE) FROM PR_CGDE D WHERE CODICOGR = " + std::to_string(grupo) +
                            " ORDER BY CODIPRES");
        ASSERT_EQ(d.size(), esperadas.size());
        for (size_t i = 0; i < d.size(); ++i) {
            SCOPED_TRACE(esperadas[i].prestamo);
            EXPECT_EQ(d[i][0].ToLong(), esperadas[i].prestamo);
            EXPECT_EQ(d[i][1].IsNull() ? std::string("NULL") : d[i][1].ToString(), esperadas[i].numero);
            EXPECT_EQ(d[i][2].ToString(), esperadas[i].estado);
            EXPECT_EQ(d[i][3].ToLong(), esperadas[i].cancedia);
            EXPECT_EQ(d[i][4].ToLong(), esperadas[i].cuotas);
        }
    };
    // Contract order: 32 ("A") keeps its number, 33 is excluded, 31 ("C") draws the next one.
    verifica({{31, "000021", "A", 0, 2}, {32, "000007", "A", 1, 0}, {33, "", "N", 0, 0}});
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRCOGR WHERE NUMEMAQU = 5", rep).ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRDECG WHERE NUMEMAQU = 5", rep).ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRCOGR WHERE NUMEMAQU = 6", rep).ToLong(), 1);

    // Saved again after editing: the rows are replaced, the header keeps its number and state.
    e.srv.Exec("UPDATE PR_COGR SET ESTACOGR = 'P' WHERE CODICOGR = " + std::to_string(grupo));
    trabajo("(1, 5, 31, 'C', 300, 250, 'A', 0, '000021', NULL), (1, 5, 35, 'D', 80, 80, 'A', 0, NULL, NULL)");
    const int32_t antes = grupo;
    ASSERT_TRUE(p2.CobroGrupo_Registra(5, 1, grupo, "20/03/2025", 3, 2, {}, "20/03/2025", "20/03/2025", 0, 7, ""));
    EXPECT_EQ(grupo, antes);
    verifica({{31, "000021", "A", 0, 0}, {35, "000022", "A", 0, 0}});
    // The instalments of the rows it replaced went with them.
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_CGCU").ToLong(), 0);
    h = e.srv.Rows("SELECT NUMECOGR, ESTACOGR, CODIGRUP, NUMEROMAQUINA FROM PR_COGR WHERE CODICOGR = " +
                   std::to_string(grupo));
    EXPECT_EQ(h[0][0].ToString(), "000005");
    EXPECT_EQ(h[0][1].ToString(), "P");
    EXPECT_TRUE(h[0][2].IsNull());
    EXPECT_EQ(h[0][3].ToLong(), 7);
}


// Group receipt numbers that cannot be drawn (the loan configuration cannot
// be read): the batch is not saved at all, rather than saved with one same
// number on every loan; the work tables wait for another try.
TEST(CobroGrupoLote, ABatchIsNotSavedWhenItsReceiptNumbersCannotBeDrawn) {
    struct {
        fixture::TestServer srv;
        fixture::SesionPrueba sesion{srv, true};
    } e;
    Sesion::Codigo_Empresa = 1;
    const std::string rep = e.srv.Names().report;
    e.srv.Exec("INSERT INTO TPRCOGR (CODIEMPR, NUMEMAQU, CODIPRES, NUMECONT, MONTDEUD, MONTPAGO, ESTATEMP) VALUES "
               "(1, 5, 31, 'A', 300, 250, 'A'), (1, 5, 32, 'B', 100, 100, 'A')",
               rep);
    e.srv.Exec("DROP TABLE PR_CONF");
    for (int i = 0; i < 2; ++i) e.sesion.usuario->answer(forms::vbYes);  // the handler asks: leave
    TConPre2 p2;
    int32_t grupo = 0;
    EXPECT_FALSE(p2.CobroGrupo_Registra(5, 1, grupo, "14/03/2025", 3, 3, {}, "14/03/2025", "15/03/2025", 0, 0, ""));
    EXPECT_EQ(grupo, 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_COGR").ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_CGDE").ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM TPRCOGR WHERE NUMEMAQU = 5", rep).ToLong(), 2);
    const auto m = e.sesion.Mensajes();
    ASSERT_FALSE(m.empty());
    EXPECT_NE(m.back().find("No se pudo leer la configuración de préstamos de la sucursal 3"), std::string::npos)
        << m.back();
    EXPECT_EQ(e.sesion.usuario->pendingAnswers(), 0u);
}

}  // namespace
