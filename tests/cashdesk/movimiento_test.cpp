// The cash movement posting: the breakdown staged under the batch number, the
// movement with its detail and accounting written by the server, a failed
// posting that leaves nothing; denominations looked up by value and currency.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/tconcaj.h"
#include "loans/tconpre2_lineas.h"
#include "core/data/sesion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "forms/lists.h"
#include "support/sesion_prueba.h"
#include "vb/format.h"

namespace {

class Listas : public forms::Form {
public:
    Listas() : Form("ListasMovimiento") {}
    forms::ListBox Recibido{this, "Recibido"};
    forms::ListBox Entregado{this, "Entregado"};
    forms::ListBox Cheques{this, "Cheques"};
    forms::ListBox Tarjetas{this, "Tarjetas"};
    forms::ListBox Depositos{this, "Depositos"};
};

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}
std::string Der(const std::string& s, size_t n) { return std::string(n > s.size() ? n - s.size() : 0, ' ') + s; }
// A cash line: value in 1-8, quantity in 9-16, denomination code at 31.
std::string Efectivo(const std::string& valor, int cantidad, int codigo, bool marca = false) {
    return Pad(Der(valor, 8) + Der(std::to_string(cantidad), 8), 30) + Pad(std::to_string(codigo), 10) +
           (marca ? "*" : "");
}

class Movimiento : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    TConCaj caja;
    std::shared_ptr<Listas> f = forms::New<Listas>();
    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Usuario = 4;
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, SECUCUAD) "
                 "VALUES (1, 1, 'C1', 'Caja', 'A', 3)");
        for (const char* v : {"1000", "500", "100", "50", "25", "10", "5", "1", "0.25", "0.05", "0.01"})
            srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + v + ", " +
                     (std::string(v) == "0.05" || std::string(v) == "0.01" ? "1" : "0") + ", 1)");
        caja.CajaMovi_Limpia();
        caja.CA_CODSUC = 1;
        caja.CA_COCAJE = 2;
        caja.CA_COCAJA = 1;
        caja.CA_TIPMOV = vb::Variant(std::string("FOFO"));
        caja.CA_FECMOV = vb::Variant(std::string("28/02/2025 17:05:09"));
        caja.CA_NUMDOC = vb::Variant(std::string("000012"));
        caja.CA_MONTRA = vb::Variant(1250.0);
        caja.CA_ESTADO = vb::Variant(std::string("A"));
    }
    bool Registra(int32_t unic = 777) {
        return caja.CajaMovi_SPRegistra(1, unic, 3, 1250, 0, 0, 0, vb::Variant(vb::Null), 0, vb::Variant(vb::Null),
                                        Lineas_Cobro::Desglose(f->Recibido, f->Entregado, f->Cheques, f->Tarjetas,
                                                               &f->Depositos),
                                        vb::Variant(vb::Null), 0, "nota", 0, 0);
    }
    int64_t Cuenta(const std::string& tabla) { return srv.Value("SELECT COUNT(*) FROM " + tabla).ToLong(); }
};

TEST_F(Movimiento, TheBreakdownIsStagedByKindUnderTheBatchAndReplacesTheBatchsEarlierRows) {
    srv.Exec("INSERT INTO TCADETR (CODIUNIC, TIPOREGI) VALUES (55, 'EF')");
    srv.Exec("INSERT INTO TCADETR (CODIUNIC, TIPOREGI) VALUES (56, 'EF')");
    f->Recibido.AddItem(Efectivo("1,000.00", 1, 1));
    f->Recibido.AddItem(Efectivo("0.05", 2, 10, true));
    f->Entregado.AddItem(Efectivo("50.00", 3, 4));
    // Cheque: number, date, amount, entity at 111, origin at 121, names at 131 and 191.
    f->Cheques.AddItem(Pad(Pad("123", 10) + " " + "01/02/2025" + " " + Der("300.50", 15), 110) + Pad("7", 10) +
                       Pad("2", 10) + Pad("Juan Perez", 60) + Pad("Banco X", 60));
    f->Tarjetas.AddItem(Pad("4111111111111111", 18) + Pad("998877", 12) + Pad("VISA", 21) + Der("45.00", 12));
    f->Depositos.AddItem(Pad(Pad("03/02/2025", 15) + "cuenta", 62) + Der("80.00", 12) + std::string(26, ' ') +
                         Pad("9", 10) + std::string(40, ' ') + Pad("0", 10) + Pad("0", 10));

    ASSERT_TRUE(caja.CajaMovi_SPRegistraDetalle(
        1, 55, Lineas_Cobro::Desglose(f->Recibido, f->Entregado, f->Cheques, f->Tarjetas, &f->Depositos)));
    auto ef = srv.Rows("SELECT TIPODESG, CODITIDI, CANTDIST FROM TCADETR WHERE CODIUNIC = 55 AND TIPOREGI = 'EF' "
                       "ORDER BY TIPODESG DESC, CODITIDI");
    ASSERT_EQ(ef.size(), 3u);
    EXPECT_EQ(ef[0][0].ToString(), "R");
    EXPECT_EQ(ef[0][1].ToLong(), 1);
    EXPECT_EQ(ef[1][1].ToLong(), 10);
    EXPECT_EQ(ef[1][2].ToLong(), 2);
    EXPECT_EQ(ef[2][0].ToString(), "E");
    EXPECT_EQ(ef[2][2].ToLong(), 3);
    auto ck = srv.Rows("SELECT NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIENTI, CODIPROC, NOMBBENE, NOMBGIRA, CODICDEO "
                       "FROM TCADETR WHERE CODIUNIC = 55 AND TIPOREGI = 'CK'");
    ASSERT_EQ(ck.size(), 1u);
    EXPECT_EQ(ck[0][0].ToString(), "123");
    EXPECT_EQ(ck[0][1].ToString(), "01/02/2025");
    EXPECT_DOUBLE_EQ(ck[0][2].ToDouble(), 300.5);
    EXPECT_EQ(ck[0][3].ToLong(), 7);
    EXPECT_EQ(ck[0][4].ToLong(), 2);
    EXPECT_EQ(ck[0][5].ToString(), "Juan Perez");
    EXPECT_GT(ck[0][7].ToLong(), 0) << "a cheque without a code gets a fresh one";
    EXPECT_EQ(Cuenta("CA_CDEO"), 0) << "no placeholder is left";
    auto tc = srv.Rows("SELECT NUMETARJ, APROTARJ, TIPOTARJ, MONTTARJ FROM TCADETR WHERE CODIUNIC = 55 AND "
                       "TIPOREGI = 'TC'");
    ASSERT_EQ(tc.size(), 1u);
    EXPECT_EQ(tc[0][2].ToString(), "VISA");
    EXPECT_DOUBLE_EQ(tc[0][3].ToDouble(), 45);
    auto tr = srv.Rows("SELECT FECHDEPO, MONTDEPO, CODIBANC, CODIDEPO FROM TCADETR WHERE CODIUNIC = 55 AND "
                       "TIPOREGI = 'TR'");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0][0].ToString(), "03/02/2025");
    EXPECT_DOUBLE_EQ(tr[0][1].ToDouble(), 80);
    EXPECT_EQ(tr[0][2].ToLong(), 9);
    EXPECT_EQ(tr[0][3].ToLong(), 0) << "the first line's place in the list";
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCADETR WHERE CODIUNIC = 56").ToLong(), 1) << "another batch stays";

    // The same batch with empty lists: nothing left of it, and still true.
    for (forms::ListBox* l : {&f->Recibido, &f->Entregado, &f->Cheques, &f->Tarjetas}) l->Clear();
    ASSERT_TRUE(caja.CajaMovi_SPRegistraDetalle(
        1, 55, Lineas_Cobro::Desglose(f->Recibido, f->Entregado, f->Cheques, f->Tarjetas, nullptr)));
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCADETR WHERE CODIUNIC = 55").ToLong(), 0);
}

TEST_F(Movimiento, APostingWritesTheMovementItsDetailAndItsAccounting) {
    srv.Exec("INSERT INTO TCAASIE (NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (777, 'AC', 11, 1250)");
    srv.Exec("INSERT INTO TCAASIE (NUMEMAQU, TIPODETA, CODICUEN, MONTASIE) VALUES (777, 'AC', 12, -1250)");
    f->Recibido.AddItem(Efectivo("1,000.00", 1, 1));
    f->Recibido.AddItem(Efectivo("100.00", 2, 3));
    f->Recibido.AddItem(Efectivo("50.00", 1, 4));
    caja.CA_CODTIM = 0;
    caja.CA_TASTIM = 58.5;  // no currency: the rate is not sent
    ASSERT_TRUE(Registra());
    ASSERT_GT(caja.CA_CODMOV, 0);

    auto m = srv.Rows("SELECT TIPOMOVI, NUMECUAD, FECHMOVI, ESTAMOVI, CODICAJE, CODISUCU, CODIUSUA, NUMEDOCU, "
                      "MONTMOVI, CODITIMO, TASATIMO, RELAINTE, CODIBANC, CODITRAN, NOTAMOVI, DOCUREFE FROM CA_CMOV "
                      "WHERE CODICMOV = " + std::to_string(caja.CA_CODMOV));
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][0].ToString(), "FOFO");
    EXPECT_EQ(m[0][1].ToLong(), 3);
    EXPECT_EQ(vb::Format(m[0][2], "dd/MM/yyyy HH:mm:ss"), "28/02/2025 17:05:09") << "day-first text read as such";
    EXPECT_EQ(m[0][3].ToString(), "A");
    EXPECT_EQ(m[0][4].ToLong(), 2);
    EXPECT_EQ(m[0][6].ToLong(), 4) << "user 0 posts as the session user";
    EXPECT_EQ(m[0][7].ToLong(), 12);
    EXPECT_DOUBLE_EQ(m[0][8].ToDouble(), 1250);
    EXPECT_TRUE(m[0][9].IsNull());
    EXPECT_TRUE(m[0][10].IsNull());
    EXPECT_TRUE(m[0][11].IsNull());
    EXPECT_TRUE(m[0][12].IsNull());
    EXPECT_EQ(m[0][14].ToString(), "nota");
    EXPECT_EQ(m[0][15].ToString(), "");

    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTEFEC FROM CA_CDEM WHERE CODICMOV = " + std::to_string(caja.CA_CODMOV))
                         .ToDouble(),
                     1250);
    EXPECT_EQ(srv.Value("SELECT SUM(CANTDIST) FROM CA_CDEF WHERE TIPODESG = 'R' AND CODICMOV = " +
                        std::to_string(caja.CA_CODMOV))
                  .ToLong(),
              4);
    const int64_t tran = m[0][13].ToLong();
    ASSERT_GT(tran, 0);
    EXPECT_EQ(srv.Value("SELECT CODICMOV FROM CA_TRAN WHERE CODITRAN = " + std::to_string(tran)).ToLong(),
              caja.CA_CODMOV);
    EXPECT_DOUBLE_EQ(srv.Value("SELECT SUM(MONTASIE) FROM CA_ASIE WHERE CODITRAN = " + std::to_string(tran)).ToDouble(),
                     0);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODITRAN = " + std::to_string(tran)).ToLong(), 2);
    EXPECT_EQ(srv.Value("SELECT @@TRANCOUNT").ToLong(), 0);
}

TEST_F(Movimiento, AFailedPostingLeavesNothingAndKeepsTheHeader) {
    f->Recibido.AddItem(Efectivo("1,000.00", 1, 1));
    f->Cheques.AddItem(Pad(Pad("9", 10) + " 01/02/2025 " + Der("250.00", 15), 110) + Pad("7", 10) + Pad("2", 10));
    caja.CA_COCAJA = 99;  // no such box: the server refuses
    caja.CA_CODMOV = 0;
    sesion.usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
    EXPECT_FALSE(Registra());
    EXPECT_EQ(caja.CA_CODMOV, 0);
    for (const char* t : {"CA_CMOV", "CA_CDEM", "CA_CDEF", "CA_CDEO", "CA_CDET", "CA_TRAN", "CA_ASIE"})
        EXPECT_EQ(Cuenta(t), 0) << t;
    auto mensajes = sesion.Mensajes();
    ASSERT_FALSE(mensajes.empty());
    EXPECT_EQ(mensajes.back(), "No se pudo registrar el movimiento de caja");
    EXPECT_EQ(srv.Value("SELECT @@TRANCOUNT").ToLong(), 0);

    // The same window posts again once the cause is mended: the batch is restaged.
    caja.CA_COCAJA = 1;
    ASSERT_TRUE(Registra());
    EXPECT_EQ(Cuenta("CA_CMOV"), 1);
    EXPECT_EQ(Cuenta("CA_CDEO"), 1);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCADETR WHERE CODIUNIC = 777").ToLong(), 2);
}

// Transfers and deposits paying a movement go each into a bank operation: a
// new deposit of the account for a line that named none, the accumulated
// payment's operation for a line attached to one; an attached operation that
// does not exist refuses the whole posting.
TEST_F(Movimiento, TransfersGoIntoTheirBankOperations) {
    auto deposito = [](const std::string& monto, int operacion) {
        return Pad(Pad(Pad("03/02/2025", 15) + "cuenta", 62) + Der(monto, 12) + std::string(26, ' ') + Pad("9", 10) +
                       std::string(40, ' ') + Pad("0", 10) + Pad("0", 10),
                   200) +
               Pad(std::to_string(operacion), 10);
    };
    srv.Exec("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, MONTOPER) VALUES (1, 9, 'IN', 'D', 500)");
    f->Depositos.AddItem(deposito("80.00", 0));
    f->Depositos.AddItem(deposito("170.00", 1));
    ASSERT_TRUE(Registra());
    const std::string mov = std::to_string(caja.CA_CODMOV);
    const auto tr = srv.Rows("SELECT CODIOPER, CODIBANC, MONTDEPO, FECHDEPO FROM CA_CDTR WHERE CODICMOV = " + mov +
                             " ORDER BY CODICDTR");
    ASSERT_EQ(tr.size(), 2u);
    EXPECT_EQ(tr[0][0].ToLong(), 2) << "a new deposit";
    EXPECT_EQ(tr[0][1].ToLong(), 9);
    EXPECT_DOUBLE_EQ(tr[0][2].ToDouble(), 80);
    EXPECT_EQ(tr[0][3].ToString(), "03/02/2025");
    EXPECT_EQ(tr[1][0].ToLong(), 1) << "the accumulated payment's operation";
    const auto op = srv.Rows("SELECT TIPOOPER, FASEOPER, MONTOPER, MONTORIG, MONTLETR, CODIMODU, CODIBANC, FECHOPER "
                             "FROM CH_OPER WHERE CODIOPER = 2");
    ASSERT_EQ(op.size(), 1u);
    EXPECT_EQ(op[0][0].ToString() + op[0][1].ToString(), "IND");
    EXPECT_DOUBLE_EQ(op[0][2].ToDouble(), 80);
    EXPECT_DOUBLE_EQ(op[0][3].ToDouble(), 80);
    EXPECT_EQ(op[0][4].ToString(), "OCHENTA CON 00/100");
    EXPECT_EQ(op[0][5].ToString(), mov);
    EXPECT_EQ(vb::Format(op[0][7], "dd/MM/yyyy"), "03/02/2025");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONTOPER FROM CH_OPER WHERE CODIOPER = 1").ToDouble(), 500)
        << "the teller's step after posting adds to it, not the posting";

    f->Depositos.Clear();
    f->Depositos.AddItem(deposito("30.00", 0));
    f->Depositos.AddItem(deposito("50.00", 77));
    sesion.usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
    EXPECT_FALSE(Registra());
    EXPECT_EQ(Cuenta("CA_CMOV"), 1);
    EXPECT_EQ(Cuenta("CA_CDTR"), 2);
    EXPECT_EQ(Cuenta("CH_OPER"), 2) << "the new deposit of the refused posting is gone too";
}

TEST(Bancos, TheAmountInWordsOfABankOperation) {
    fixture::TestServer srv;
    struct Caso {
        const char* monto;
        int centavos;
        const char* letras;
    } const casos[] = {
        {"0.5", 1, "CERO CON 50/100"},
        {"100", 1, "CIEN CON 00/100"},
        {"101", 0, "CIENTO UNO"},
        {"1000", 1, "MIL CON 00/100"},
        {"21000", 0, "VEINTIUN MIL"},
        {"1250.75", 1, "MIL DOSCIENTOS CINCUENTA CON 75/100"},
        {"1000000", 0, "UN MILLON"},
        {"2500101.25", 1, "DOS MILLONES QUINIENTOS MIL CIENTO UNO CON 25/100"},
        {"71", 0, "SETENTA Y UNO"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(srv.Value(std::string("SELECT dbo.Fu_NumeroALetra(") + c.monto + ", " + std::to_string(c.centavos) +
                            ")")
                      .ToString(),
                  c.letras)
            << c.monto;
}

// The large-cash check finds a posting's customer through its transaction.
TEST_F(Movimiento, TheNewTransactionTakesItsCustomerFromTheElement) {
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, CEDUCLIE, RNCCLIE) VALUES ('C1', 'ANA', '001-1234567-8', '1')");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, PASACLIE) VALUES ('C2', 'LUIS', 'P-99')");
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT) VALUES (1, 2, 'P-1')");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR) VALUES (1, 1, 'A-1')");
    struct Caso {
        const char* tipo;
        int32_t elemento;
        int64_t cliente;
        const char* producto;  // the transaction's product column, or nullptr
        const char* documento;
    } const casos[] = {
        {"RIPR", 1, 2, "CODIPRES", "P-99"},
        {"DEAH", 1, 1, "CODIAHOR", "001-1234567-8"},
        {"SE_C", 1, 1, nullptr, "001-1234567-8"},
        {"FOFO", 1, 0, nullptr, ""},
    };
    for (const auto& c : casos) {
        caja.CA_TIPMOV = vb::Variant(std::string(c.tipo));
        ASSERT_TRUE(caja.CajaMovi_SPRegistra(1, 778, 3, 1250, 0, 0, 0, vb::Variant(c.elemento), 0,
                                             vb::Variant(vb::Null),
                                             Lineas_Cobro::Desglose(f->Recibido, f->Entregado, f->Cheques,
                                                                    f->Tarjetas, nullptr),
                                             vb::Variant(vb::Null), 0, "", 0, 0))
            << c.tipo;
        const std::string t = "(SELECT CODITRAN FROM CA_CMOV WHERE CODICMOV = " + std::to_string(caja.CA_CODMOV) + ")";
        auto r = srv.Rows("SELECT ISNULL(CODICLIE, 0), ISNULL(CEDUCLIE, '') + ISNULL(PASACLIE, ''), "
                          "ISNULL(CODIPRES, 0) + ISNULL(CODIAHOR, 0) FROM CA_TRAN WHERE CODITRAN = " + t);
        ASSERT_EQ(r.size(), 1u) << c.tipo;
        EXPECT_EQ(r[0][0].ToLong(), c.cliente) << c.tipo;
        EXPECT_EQ(r[0][1].ToString(), c.documento) << c.tipo;
        EXPECT_EQ(r[0][2].ToLong(), c.producto ? 1 : 0) << c.tipo;
    }
}

TEST_F(Movimiento, DenominationsAreFoundByValueInTheirCurrencyOnly) {
    srv.Exec("INSERT INTO MO_TIPO (PRESMONE) VALUES ('US$')");
    srv.Exec("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, CODITIMO) VALUES (20, 0, 1)");
    srv.Exec("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, CODITIMO) VALUES (200, 0, 0)");  // local stored as 0
    struct Caso {
        double valor;
        int32_t moneda;
        bool hallado;
    } casos[] = {{100, 0, true}, {0.25, 0, true}, {200, 0, true}, {20, 0, false}, {20, 1, true}, {100, 1, false}};
    for (const auto& c : casos) {
        const int32_t codigo = caja.TipoDist_Retorna_Codigo(c.valor, c.moneda);
        EXPECT_EQ(codigo > 0, c.hallado) << c.valor << " en " << c.moneda;
        EXPECT_EQ(caja.TipoDist_Existe(c.moneda, c.valor, ""), c.hallado) << c.valor << " en " << c.moneda;
    }
    double valor = 1;
    int16_t nosig = 1, bill = 1;
    int32_t moneda = 1;
    EXPECT_FALSE(caja.TipoDist_Busca(0, valor, nosig, bill, moneda));
    EXPECT_EQ(valor, 0);
    ASSERT_TRUE(caja.TipoDist_Busca(caja.TipoDist_Retorna_Codigo(0.05, 0), valor, nosig, bill, moneda));
    EXPECT_DOUBLE_EQ(valor, 0.05);
    EXPECT_EQ(nosig, 1);
    EXPECT_EQ(moneda, 0);
    ASSERT_TRUE(caja.TipoDist_Carga(0, f->Recibido, ""));
    ASSERT_EQ(f->Recibido.ListCount(), 12);
    EXPECT_EQ(f->Recibido.List(0).substr(0, 4), "1000");
    EXPECT_EQ(f->Recibido.List(11).substr(0, 4), "0.01");

    int32_t proc = 0;
    ASSERT_TRUE(caja.Procedencia_Registra(proc, "Otra plaza d'Este", 3, 1));
    EXPECT_GT(proc, 0);
    EXPECT_TRUE(caja.Procedencia_Existe("Otra plaza d'Este", ""));
    EXPECT_FALSE(caja.Procedencia_Existe("", ""));
    EXPECT_EQ(caja.Procedencia_BuscaPorDia(3), proc);
    srv.Exec("UPDATE CA_PROC SET ESTAPROC = 'I'");
    EXPECT_EQ(caja.Procedencia_BuscaPorDia(3), 0) << "inactive origins are not picked";
}

}  // namespace
