// Large and suspicious cash operations: when the check does not run at all,
// the persons related to a loan, and the report sequence of a company.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "support/sesion_prueba.h"

namespace {

class Lavado : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    TConCaj caja;
    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
    }
};

TEST_F(Lavado, NothingIsCheckedWithReportingOffWithoutClientOrWithoutAmount) {
    struct Caso {
        const char* que;
        int16_t reporta;
        int32_t cliente;
        double monto;
    } casos[] = {
        {"reporting off", 0, 5, 900000},
        {"no client", -1, 0, 900000},
        {"no amount", -1, 5, 0.004},
    };
    for (const auto& c : casos) {
        int32_t codigo = 0;
        double total = -1;
        int16_t marcada = 7;
        // A threshold of 1: any query would make it report and ask for a window.
        EXPECT_TRUE(caja.Valida_ClienteSobrePasaMonto(c.cliente, "15/03/2025", c.monto, codigo, 1, 0, 1, 1, c.reporta, 0,
                                                      "", 0, 0, 0, 0, nullptr, 0, 0, 0, 0, total, marcada))
            << c.que;
        EXPECT_EQ(codigo, 0) << c.que;
        EXPECT_EQ(total, -1) << c.que << ": nothing evaluated";
    }
}

TEST_F(Lavado, TheDebtorsOfALoanJoinTheClientListButNotItsGuarantors) {
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA) VALUES (1, 9, 11, 0)");
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE, DEUDGARA) VALUES (1, 9, 12, 1)");
    srv.Exec("INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE) VALUES (1, 9, 13)");
    EXPECT_EQ(caja.Relacionados_Busca(9, 4, 0, 0), ",11,13") << "the loan goes first; guarantors left out";
    EXPECT_EQ(caja.Relacionados_Busca(0, 0, 0, 0), "");
}

TEST_F(Lavado, EachReportDrawsTheCompanysNextSequenceNumber) {
    srv.Exec("INSERT INTO AD_CONF (CODIEMPR, SECULAVA) VALUES (1, 41)");
    int32_t secuencia = 0;
    ASSERT_TRUE(caja.CajaUAF_Secuencia(1, secuencia));
    EXPECT_EQ(secuencia, 42);
    ASSERT_TRUE(caja.CajaUAF_Secuencia(1, secuencia));
    EXPECT_EQ(secuencia, 43);
    int32_t otra = 5;
    ASSERT_TRUE(caja.CajaUAF_Secuencia(2, otra));
    EXPECT_EQ(otra, 5) << "a company without settings keeps the caller's value";
}

// The period sum the check compares with the threshold: the operation, the
// day's active cash movements of the client's transactions, and the savings
// movements of the account (once each, however many related persons it has).
TEST_F(Lavado, ThePeriodSumCountsTheClientsCashAndModuleMovementsOnce) {
    srv.Exec("INSERT INTO CA_CONF (CODIEMPR, TRANEFEC, MONTEQUI, LAVAAHOR, LAVTRAHO, LAVTRCAN) "
             "VALUES (1, 1, 1000, 1, 0, 48)");
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, ESTACAJA) VALUES (1, 1, 'C1', 'A')");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR) VALUES (1, 5, 'A-1')");
    srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE) VALUES (1, 1, 6)");
    srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE) VALUES (1, 1, 7)");
    srv.Exec("INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) "
             "VALUES (1, 1, '2025-03-15 00:00:00', 'NC', 300, 'A')");
    srv.Exec("INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) "
             "VALUES (1, 1, '2025-03-15 09:30:00', 'NC', 999, 'N')");
    struct Movimiento {
        const char* fecha;
        const char* estado;
        double monto;
    } const movimientos[] = {
        {"2025-03-15 00:00:00", "A", 600}, {"2025-03-14 23:00:00", "A", 600}, {"2025-03-15 11:00:00", "N", 5000}};
    for (const auto& m : movimientos) {
        srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODICLIE, CODIAHOR) VALUES (1, 5, 1)");
        srv.Exec(std::string("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODITRAN, "
                             "MONTMOVI) VALUES (1, 1, 'DEAH', '") + m.fecha + "', '" + m.estado +
                 "', (SELECT MAX(CODITRAN) FROM CA_TRAN), " + std::to_string(m.monto) + ")");
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC) VALUES ((SELECT MAX(CODICMOV) FROM CA_CMOV), " +
                 std::to_string(m.monto) + ")");
    }
    struct Caso {
        const char* que;
        double limite;
        int16_t por_horas;
        double total;
        bool reporta;
    } const casos[] = {
        {"the day reaches the threshold exactly", 1000, 0, 1000, true},
        {"a cent short", 1000.01, 0, 1000, false},
        {"48 hours take yesterday's too", 1600, 1, 1600, true},
    };
    for (const auto& c : casos) {
        srv.Exec("UPDATE CA_CONF SET LAVTRAHO = " + std::to_string(c.por_horas));
        int32_t codigo = 0;
        double total = -1;
        int16_t marcada = 7;
        EXPECT_EQ(caja.Valida_ClienteSobrePasaMonto(5, "15/03/2025", 100, codigo, 1, 0, c.limite, 1, -1, 0, "", 1, 0,
                                                    0, 0, nullptr, 0, 0, 0, 1, total, marcada),
                  c.reporta)
            << c.que;
        EXPECT_DOUBLE_EQ(total, c.total) << c.que;
        EXPECT_EQ(marcada, 0) << c.que;
    }
}

// Every family of movements the settings can add is read, whether or not this
// program keeps its movements (services and investments have none): the
// check evaluates, reports and never fails on a setting.
TEST_F(Lavado, EverySettingIsEvaluatedWithoutFailing) {
    srv.Exec("INSERT INTO CA_CONF (CODIEMPR, TRANEFEC, MONTEQUI) VALUES (1, 1, 1000)");
    const char* columnas[] = {"LAVAAHOR", "LAVAAPOR", "LAVAPRES", "LAVAINVE", "LAVASERV",
                              "TRANRETI", "LAVAREVA", "LAVAEGRE", "LAVTRAHO"};
    auto evalua = [&](const std::string& que) {
        int32_t codigo = 0;
        double total = -1;
        int16_t marcada = 7;
        EXPECT_TRUE(caja.Valida_ClienteSobrePasaMonto(5, "15/03/2025", 1000, codigo, 1, 1, 1000, 1, -1, 0, "", 3, 4, 9,
                                                      8, nullptr, 0, 0, 0, 1, total, marcada))
            << que << ": the threshold is reached";
        EXPECT_DOUBLE_EQ(total, 1000) << que;
        EXPECT_TRUE(sesion.usuario->messageTexts().empty()) << que << ": " << sesion.usuario->messageTexts().front();
    };
    for (const char* c : columnas) {
        srv.Exec(std::string("UPDATE CA_CONF SET ") + c + " = 1, LAVTRCAN = 24");
        evalua(c);
        srv.Exec(std::string("UPDATE CA_CONF SET ") + c + " = 0");
    }
    for (const char* c : columnas) srv.Exec(std::string("UPDATE CA_CONF SET ") + c + " = 1");
    evalua("all of them");
}

// The latest transaction of a client on a date: the code handed back is the
// one of the last row found, history first, then the day, then the modules.
TEST_F(Lavado, TheLatestTransactionOfTheDateIsTheLastOneFound) {
    srv.Exec("INSERT INTO CA_CONF (CODIEMPR, TRANEFEC) VALUES (1, 1)");
    srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODICLIE, FECHTRAN) VALUES (1, 5, '2025-03-15')");
    srv.Exec("INSERT INTO CA_HCMOV (CODICMOV, CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODITRAN) "
             "VALUES (70, 1, 1, 'DEAH', '2025-03-15 09:00:00', 'A', 1)");
    srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODITRAN) "
             "VALUES (1, 1, 'RIPR', '2025-03-15 11:00:00', 'A', 1)");
    const int32_t dia = static_cast<int32_t>(srv.Value("SELECT MAX(CODICMOV) FROM CA_CMOV").ToLong());
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE) VALUES (1, 5)");
    srv.Exec("INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI) "
             "VALUES (1, 1, '2025-03-15', 'NC', 10, 'A')");
    const int32_t ahorro = static_cast<int32_t>(srv.Value("SELECT MAX(CODIMOVI) FROM AH_MOVI").ToLong());
    struct Caso {
        const char* que;
        int16_t ahorros;
        int32_t cliente;
        const char* fecha;
        int32_t codigo;
        const char* tipo;
    } const casos[] = {
        {"the day's movement after the history's", 0, 5, "15/03/2025", dia, ""},
        {"the savings movement after both", 1, 5, "15/03/2025", ahorro, "AH"},
        {"another date: nothing found", 0, 5, "16/03/2025", -1, ""},
        {"another client", 1, 6, "15/03/2025", -1, "AH"},
    };
    for (const Caso& c : casos) {
        srv.Exec("UPDATE CA_CONF SET LAVAAHOR = " + std::to_string(c.ahorros));
        TConCon cfg;
        std::string tipo = "x";
        int32_t codigo = -1;
        caja.Evaluar_Ultima_Transc(cfg, c.cliente, tipo, c.fecha, codigo);
        EXPECT_EQ(codigo, c.codigo) << c.que;
        EXPECT_EQ(tipo, c.tipo) << c.que;
        EXPECT_EQ(cfg.CAJ_LAAHOR, c.ahorros) << c.que << ": the settings loaded into the caller's configuration";
    }
    EXPECT_TRUE(sesion.usuario->messageTexts().empty());
}

TEST_F(Lavado, TheClientsSharingAProductAreCollectedOnceEach) {
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE) VALUES (1, 5)");  // 5 holds, 6 and 7 related
    srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE) VALUES (1, 1, 6)");
    srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE) VALUES (1, 1, 7)");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE) VALUES (1, 8)");  // 5 related to 8's account
    srv.Exec("INSERT INTO AH_RELA (CODIEMPR, CODIAHOR, CODICLIE) VALUES (1, 2, 5)");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE) VALUES (1, 9)");  // not 5's
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODICLIE) VALUES (1, 5)");  // a loan without debtors
    srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE) VALUES (1, 11)");
    srv.Exec("INSERT INTO CE_RELA (CODIEMPR, CODICERT, CODICLIE) VALUES (1, 1, 5)");
    std::vector<int32_t> codigos{0, 6};
    Sesion::Tipo_Sistema = 0;
    caja.Evaluar_Mas(codigos, 5);
    ASSERT_EQ(codigos.size(), 501u);
    EXPECT_EQ(std::vector<int32_t>(codigos.begin(), codigos.begin() + 6), (std::vector<int32_t>{0, 6, 5, 7, 8, 0}))
        << "certificates count only in system type 1";
    Sesion::Tipo_Sistema = 1;
    caja.Evaluar_Mas(codigos, 5);
    EXPECT_EQ(codigos[5], 11);
    Sesion::Tipo_Sistema = 0;

    // Slot 500 is never filled: the routine stops there.
    std::vector<int32_t> lleno(501, 0);
    for (int i = 1; i < 500; ++i) lleno[i] = 1000 + i;
    caja.Evaluar_Mas(lleno, 5);
    EXPECT_EQ(lleno[500], 0);
}

// ---- The report form

class Formulario : public Lavado {
protected:
    std::string rep;
    int32_t lavado = 0;
    void SetUp() override {
        Lavado::SetUp();
        rep = srv.Names().report;
        srv.Exec("INSERT INTO CA_CONF (CODIEMPR, TRANEFEC, MONTEQUI) VALUES (1, 1, 1000)");
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, ESTACAJA) VALUES (1, 1, 'C1', 'A')");
        srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, TIPOCLIE, CLIEPEPS) "
                 "VALUES ('C1', 'LA ROSA', 'PEREZ', 'DIAZ', 'F', 1)");
        srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('C2', 'JUAN CARLOS', 'LIMA')");
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR) VALUES (1, 1, 'A-77')");
    }
    // A savings deposit of client 1 on 15/03/2025; its code.
    int32_t Deposito(double monto, const char* estado) {
        srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODICLIE, CODIAHOR) VALUES (1, 1, 1)");
        srv.Exec(std::string("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODITRAN, "
                             "CODIELEM, MONTMOVI) VALUES (1, 1, 'DEAH', '2025-03-15 10:00:00', '") + estado +
                 "', (SELECT MAX(CODITRAN) FROM CA_TRAN), 1, " + std::to_string(monto) + ")");
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC) VALUES ((SELECT MAX(CODICMOV) FROM CA_CMOV), " +
                 std::to_string(monto) + ")");
        return static_cast<int32_t>(srv.Value("SELECT MAX(CODICMOV) FROM CA_CMOV").ToLong());
    }
    void Registro(int32_t propio, const std::string& lista) {
        srv.Exec("INSERT INTO CA_LAVA (CODICLIE, CODICAJA, FECHPROC, FECHLAVA, CODITRAN, FILTMOVI, SOSPECHA, "
                 "PASAMONT, MONTTOTA, SECULAVA) VALUES (1, 1, '2025-03-15', '2025-03-15 16:45:00', " +
                 std::to_string(propio) + ", '" + lista + "', 0, 1, 1500, 42)");
        lavado = static_cast<int32_t>(srv.Value("SELECT MAX(CODILAVA) FROM CA_LAVA").ToLong());
    }
    std::string Col(const std::string& c) {
        return srv.Value("SELECT ISNULL(CONVERT(VARCHAR(250), " + c + "), '') FROM TCALAVA WHERE NUMEMAQU = 9", rep)
            .ToString();
    }
};

TEST_F(Formulario, TheFormListsTheRecordsOperationsWithTheClientAndItsCounters) {
    Sesion::Tipo_Sistema = 1;
    const int32_t anterior = Deposito(400, "A");
    const int32_t nula = Deposito(5000, "N");
    const int32_t propio = Deposito(1100, "A");
    const int32_t posterior = Deposito(700, "A");
    Registro(propio, "," + std::to_string(anterior) + "," + std::to_string(nula) + "," + std::to_string(posterior));
    srv.Exec("INSERT INTO TCALAVA (NUMEMAQU) VALUES (9)", rep);
    ASSERT_TRUE(caja.Lavado_Genera_Docu(lavado, 9));
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCALAVA WHERE NUMEMAQU = 9", rep).ToLong(), 1);
    EXPECT_EQ(Col("NOMBCLI1"), "LA ROSA") << "a first word of two letters keeps the whole name";
    EXPECT_EQ(Col("NOMBCLI2"), "");
    EXPECT_EQ(Col("BNOMBCLI1"), "LA ROSA") << "no beneficiary: the client again";
    EXPECT_EQ(Col("CLIEPEPS"), "1");
    EXPECT_EQ(Col("REPRECED"), "___-_______-_");
    EXPECT_EQ(Col("TIPOSECT"), "No financiero");
    EXPECT_EQ(Col("FECHREAL"), "15/03/2025");
    EXPECT_EQ(Col("HORALAVA"), "04:45 PM");
    EXPECT_EQ(Col("SECULAVA"), "42");
    EXPECT_EQ(Col("DEPOSITO"), "3") << "the annulled deposit counts, the later one is not listed";
    EXPECT_EQ(Col("AHORROS"), "A-77") << "each account once";
    EXPECT_DOUBLE_EQ(srv.Value("SELECT TOTATRAN FROM TCALAVA WHERE NUMEMAQU = 9", rep).ToDouble(), 1500)
        << "the annulled operation is not added";
    const std::string primera = Col("DATOTRA0");
    EXPECT_EQ(primera.substr(0, 20), "LA ROSA PEREZ DIAZ  ");
    EXPECT_EQ(primera.substr(51, 2), "AH");
    EXPECT_EQ(primera.substr(54, 14), "A-77          ");
    EXPECT_EQ(primera.substr(68), "         400.00");
    EXPECT_EQ(Col("DATOTRA1").substr(68), "       * NULO *");
    EXPECT_EQ(Col("DATOTRA2").substr(68), "       1,100.00");
    EXPECT_EQ(Col("DATOTRA3"), "");
    EXPECT_EQ(Col("TIPOOPER"), "1");
    Sesion::Tipo_Sistema = 0;

    // No such record: the work number's rows go, nothing is written.
    ASSERT_TRUE(caja.Lavado_Genera_Docu(999, 9));
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCALAVA WHERE NUMEMAQU = 9", rep).ToLong(), 0);
}

// The client block carries one phone of each kind and the politically
// exposed mark: the client's own, or (for a person, not a company) one
// through a related customer or person.
TEST_F(Formulario, TheClientBlockCarriesItsPhonesAndItsExposedRelations) {
    for (const char* t : {"Casa", "Trabajo", "Celular"})
        srv.Exec(std::string("INSERT INTO GE_TELE (DESCTELE) VALUES ('") + t + "')");
    for (const char* t : {"1, '809-555-0001'", "2, '809-555-0002'", "3, ' 829-555-0003 '", "1, '809-555-0004'"})
        srv.Exec(std::string("INSERT INTO GE_CLTE (CODICLIE, CODITELE, NUMETELE) VALUES (2, ") + t + ")");
    srv.Exec("INSERT INTO GE_PERS (NOMBPERS, PERSPEPS) VALUES ('MINISTRO', 1)");
    srv.Exec("INSERT INTO GE_PERS (NOMBPERS, PERSPEPS) VALUES ('VECINO', 0)");
    // Clients 3 to 6: a person related to client 1 (exposed), a company related
    // to client 1, a person related to an exposed person, a person whose
    // relations are not exposed.
    for (const char* c : {"'C3', 'ANA', 'F'", "'C4', 'EMPRESA SRL', 'J'", "'C5', 'LUIS', 'F'", "'C6', 'EVA', 'F'"})
        srv.Exec(std::string("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, TIPOCLIE) VALUES (") + c + ")");
    for (const char* r : {"3, 1, NULL", "4, 1, NULL", "5, NULL, 1", "6, 2, 2"})
        srv.Exec(std::string("INSERT INTO GE_CLPE (CODICLIE, CLIERELA, CODIPERS) VALUES (") + r + ")");
    struct Caso {
        int cliente;
        const char *expuesto, *tipo;
    } const casos[] = {{1, "1", "0"}, {3, "1", "1"}, {4, "0", ""}, {5, "1", "1"}, {6, "0", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE("client " + std::to_string(c.cliente));
        srv.Exec("DELETE FROM CA_LAVA");
        srv.Exec("INSERT INTO CA_LAVA (CODICLIE, CLIEBENE, CODICAJA, FECHPROC, FECHLAVA, CODITRAN, SOSPECHA, PASAMONT) "
                 "VALUES (" + std::to_string(c.cliente) + ", 2, 1, '2025-03-15', '2025-03-15 16:45:00', 0, 0, 1)");
        const int32_t codigo = static_cast<int32_t>(srv.Value("SELECT MAX(CODILAVA) FROM CA_LAVA").ToLong());
        ASSERT_TRUE(caja.Lavado_Genera_Docu(codigo, 9));
        EXPECT_EQ(Col("CLIEPEPS"), c.expuesto);
        EXPECT_EQ(Col("POLITIPO"), c.tipo);
        EXPECT_EQ(Col("TELCLICA") + Col("TELCLITR") + Col("TELCLICE"), "") << "the beneficiary's phones only";
        EXPECT_EQ(Col("BTELCLICA") + "|" + Col("BTELCLITR") + "|" + Col("BTELCLICE"),
                  "809-555-0004|809-555-0002|829-555-0003")
            << "the later home phone wins; numbers trimmed";
    }
}

// Service payments whose service is marked for the report are listed by
// their service document: the payer, the kind and the service's identifier;
// a payout counts as a currency sale.
TEST_F(Formulario, MarkedServicePaymentsOfTheDayAreListed) {
    srv.Exec("UPDATE CA_CONF SET LAVASERV = 1");
    srv.Exec("INSERT INTO GE_SERV (CODIEMPR, IDENSERV, DESCSERV, TOMALAVA) VALUES (1, 'LUZ', 'Factura luz', 1)");
    srv.Exec("INSERT INTO GE_SERV (CODIEMPR, IDENSERV, DESCSERV, TOMALAVA) VALUES (1, 'AGUA', 'Factura agua', 0)");
    struct Pago {
        const char* tipo;
        int servicio;
        double monto;
    } const pagos[] = {{"SE_F", 1, 900}, {"SE_E", 1, 300}, {"SE_F", 2, 5000}};
    for (const Pago& p : pagos) {
        srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODIELEM, MONTMOVI) VALUES "
                 "(1, 1, '" + std::string(p.tipo) + "', '2025-03-15 09:00:00', 'A', 1, " + std::to_string(p.monto) +
                 ")");
        const std::string mov = srv.Value("SELECT MAX(CODICMOV) FROM CA_CMOV").ToString();
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC) VALUES (" + mov + ", " + std::to_string(p.monto) + ")");
        srv.Exec("INSERT INTO GE_SMOV (CODIEMPR, CODICMOV) VALUES (1, " + mov + ")");
        const std::string doc = srv.Value("SELECT MAX(CODISMOV) FROM GE_SMOV").ToString();
        srv.Exec("INSERT INTO GE_SDMO (CODISMOV, CODISERV, MONTSERV) VALUES (" + doc + ", " +
                 std::to_string(p.servicio) + ", " + std::to_string(p.monto) + ")");
        srv.Exec("UPDATE CA_CMOV SET CODIORIG = " + doc + " WHERE CODICMOV = " + mov);
    }
    const int32_t propio = Deposito(1100, "A");
    srv.Exec("INSERT INTO CA_LAVA (CODICLIE, CODICAJA, FECHPROC, FECHLAVA, CODITRAN, SOSPECHA, PASAMONT) VALUES "
             "(1, 1, '2025-03-15', '2025-03-15 16:45:00', " + std::to_string(propio) + ", 0, 1)");
    lavado = static_cast<int32_t>(srv.Value("SELECT MAX(CODILAVA) FROM CA_LAVA").ToLong());
    ASSERT_TRUE(caja.Lavado_Genera_Docu(lavado, 9));
    EXPECT_EQ(Col("DATOTRA0").substr(51, 17), "AH A-77          ");
    EXPECT_EQ(Col("DATOTRA1").substr(51), "SE SE_F-LUZ      " + std::string(9, ' ') + "900.00");
    EXPECT_EQ(Col("DATOTRA2").substr(51), "SE SE_E-LUZ      " + std::string(9, ' ') + "300.00");
    EXPECT_EQ(Col("DATOTRA3"), "") << "the unmarked service is not listed";
    EXPECT_EQ(Col("OTROSINS"), "SE_F-LUZ,SE_E-LUZ");
    EXPECT_EQ(Col("COMPDIVI"), "1");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT TOTATRAN FROM TCALAVA WHERE NUMEMAQU = 9", rep).ToDouble(), 2300);
}

}  // namespace
