// The link to the administration system on fixture databases holding only the
// columns the link uses: banks and accounts translated between the systems,
// deposits numbered, converted and annulled, a cheque copied with its lines,
// a supplier's payment applied to an invoice, and a financing record shown.
#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "core/data/sesion.h"
#include "core/data/tconadm.h"
#include "engine/engine.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/tcontra.h"
#include "ledger/ventana_financiamiento.h"

namespace {

const char* const kAdministracion = R"(
CREATE TABLE CO_CUEN (CODICUEN INT PRIMARY KEY, IDENCUEN VARCHAR(45))
CREATE TABLE CH_BANC (CODIBANC INT PRIMARY KEY, CODIEMPR INT, CTABANC VARCHAR(20), NOMBBANC VARCHAR(60),
    CTACONT INT, CODIMONE INT, SECUINGR INT, CODISUCU INT, PERMOPER SMALLINT)
CREATE VIEW Qchbanc AS SELECT B.CTABANC, B.NOMBBANC, B.CODIBANC, B.CODIMONE AS CODITIMO, C.IDENCUEN, B.CODISUCU,
    B.CODIEMPR, B.PERMOPER FROM CH_BANC B LEFT JOIN CO_CUEN C ON C.CODICUEN = B.CTACONT
CREATE TABLE MO_CMON (CODIMONE INT PRIMARY KEY, INGRCAJA INT)
CREATE TABLE CH_OPER (CODIOPER INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, FASEOPER VARCHAR(1), TIPOOPER VARCHAR(2),
    FECHOPER DATETIME, DOCUOPER VARCHAR(20), CODIMONE INT, CODIBANC INT, CARAOPER VARCHAR(30), MONTOPER MONEY,
    CODISUCU INT, ALAORDEN VARCHAR(12), MONTLETR VARCHAR(250), ENCONTA VARCHAR(1), ORIGTRAN VARCHAR(1), ORIGCODI INT,
    TASAOPER FLOAT, CODICONC INT, TRANCONT INT, CODIUSUA INT, COMPFISC VARCHAR(19), COMPFSEC VARCHAR(19),
    TIPOCOMP VARCHAR(2), FREGOPER DATETIME)
CREATE TABLE CH_CONC (CODICONC INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, CONCOPER VARCHAR(500), CODIBANC INT)
CREATE TABLE CH_ASIE (CODIASIE INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, CODIOPER INT, CODIBANC INT,
    MONTASIE MONEY, CODICUEN INT)
CREATE TABLE TCHOPER (NUMEMAQU INT, CODIEMPR INT, FASEOPER VARCHAR(1), TIPOOPER VARCHAR(2), FECHOPER DATETIME,
    DOCUOPER VARCHAR(20), CODIMONE INT, CODIBANC INT, CARAOPER VARCHAR(30), MONTOPER MONEY, CODISUCU INT,
    ALAORDEN VARCHAR(12), MONTLETR VARCHAR(250), ENCONTA VARCHAR(1), ORIGTRAN VARCHAR(1), ORIGCODI INT, TASAOPER FLOAT,
    CONCOPER VARCHAR(500))
CREATE TABLE CP_CASU (CODISUPL INT PRIMARY KEY, IDENSUPL VARCHAR(20))
CREATE TABLE CP_TRAN (CODITRAN INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, CODISUPL INT, TIPOTRAN VARCHAR(1),
    ESTATRAN VARCHAR(1), DOCUTRAN VARCHAR(20), FECHTRAN DATETIME, FCONTRAN DATETIME, MONTTRAN MONEY, MONTBRUT MONEY,
    BALAPEND MONEY, CODISUCU INT, CODICLTR INT, ORIGTRAN VARCHAR(1), ORIGCODI INT, CODICONC INT, FCANTRAN DATETIME,
    MONTITBI MONEY, MONTDESC MONEY, MONTOTRO MONEY, CODIMONE INT, TASATRAN FLOAT, TRANCHEQ INT, ENCONTA VARCHAR(1),
    DIASFACT INT, TASAITBI FLOAT, FECHPLAN DATETIME, PRONPAGO FLOAT, DEDEITBI SMALLINT, COMPFISC VARCHAR(19),
    COMPFSEC VARCHAR(19), TICOMFIS VARCHAR(2), CODITICO INT, MONTEXEN MONEY, MONTRETE MONEY, CODIRETE INT,
    FECHAVAN DATETIME, DIASAVAN INT, PORCAVAN FLOAT, DIASPRPA INT)
CREATE TABLE CP_CONC (CODICONC INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, DESCCONC VARCHAR(500))
CREATE TABLE CP_CONF (CODIEMPR INT PRIMARY KEY, FINACLAS INT)
CREATE TABLE CP_REFE (CODIREFE INT IDENTITY(1,1) PRIMARY KEY, CODIEMPR INT, CODISUPL INT, DOCUREFE VARCHAR(20),
    FECHREFE DATETIME, CODITRAN INT, MONTREFE MONEY, REFECODI INT)
CREATE TABLE FI_FINA (CODIFINA INT PRIMARY KEY, ORIGFINA VARCHAR(2), CODICLIE INT, CODICLFU INT, FECHTRAN DATETIME,
    TIPOTRAN VARCHAR(2), CODITIMO INT, TASATRAN FLOAT, MONTTRAN MONEY)
CREATE TABLE VE_FACT (CODIFINA INT, NUMEFACT VARCHAR(20))
)";

struct Enlace : ::testing::Test {
    prueba::Entorno e;
    TConAdm adm;
    forms::Form ventana{"Fchoper"};
    forms::ComboBox combo{&ventana, "Cbanco"};
    void SetUp() override {
        Sesion::Servidor_Principal = e.srv.Server();
        Sesion::Login_Base_Datos = e.srv.Login();
        Sesion::Clave_Base_Datos = e.srv.Password();
        Sesion::Codigo_Usuario = 12;
        e.srv.Exec("SET IDENTITY_INSERT AD_EMPR ON\n"
                   "INSERT INTO AD_EMPR (CODIEMPR, IDENEMPR, NOMBEMPR, ADMIEMPR, ADMISUCU) VALUES (1, 'COOP', 'Coop', 7, 70)\n"
                   "SET IDENTITY_INSERT AD_EMPR OFF");
        engine::admin::CreateDatabase(e.srv.Server(), "ADMIN");
        engine::admin::CreateDatabase(e.srv.Server(), "ADMREP");
        A(kAdministracion);
        // Accounts keep their identifiers across the systems, not their codes.
        A("INSERT INTO CO_CUEN VALUES (501, '1.1.02-01'), (502, '4.1''X'), (503, '1.1.02-02')\n"
          "INSERT INTO MO_CMON VALUES (3, 502)\n"
          "INSERT INTO CH_BANC (CODIBANC, CODIEMPR, CTABANC, NOMBBANC, CTACONT, CODIMONE, SECUINGR, CODISUCU) VALUES "
          "(61, 7, '100-200', 'BANCO POPULAR', 501, NULL, NULL, 70), (62, 7, '300-400', 'BANCO EN DOLARES', 503, 3, 41, 71), "
          "(63, 8, '500-600', 'DE OTRA EMPRESA', 501, 0, 0, 80)");
        e.Inserta("CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, ESTACUEN",
                  "(1, 11, '1.1.02-01', 'BANCO', 'A'), (1, 12, '4.1''X', 'INGRESOS', 'A'), (1, 13, '1.1.02-02', 'DOLARES', 'A')");
        ASSERT_TRUE(adm.DBConect_EmprConecta(1));
    }
    void A(const std::string& sql) const { e.srv.Exec(sql, "ADMIN"); }
    vb::Variant V(const std::string& sql) const { return e.srv.Value(sql, "ADMIN"); }
};

TEST_F(Enlace, BancosYCuentasEntreLosSistemas) {
    combo.AddItem("viejo");
    adm.Banco_Carga(combo, "");
    ASSERT_EQ(combo.ListCount(), 2);  // only the linked company's
    const std::string item = combo.List(1);
    ASSERT_EQ(item.size(), 130u);
    EXPECT_EQ(item.substr(0, 70), "300-400 BANCO EN DOLARES" + std::string(46, ' '));
    EXPECT_EQ(item.substr(70, 10), "62        ");
    EXPECT_EQ(item.substr(80, 10), "3         ");
    EXPECT_EQ(item.substr(90, 30), "1.1.02-02" + std::string(21, ' '));
    EXPECT_EQ(item.substr(120, 10), "71        ");
    EXPECT_EQ(combo.List(0).substr(80, 10), "0         ");  // no currency
    adm.Banco_Carga(combo, " AND CODISUCU = 70");
    EXPECT_EQ(combo.ListCount(), 1);

    int32_t cuenta = 0, moneda = -1;
    ASSERT_TRUE(adm.Banco_Busca(vb::Variant(int32_t{62}), cuenta, moneda));
    EXPECT_EQ(cuenta, 13);
    EXPECT_EQ(moneda, 12);  // the currency's cash income account, found by an identifier holding a quote
    ASSERT_TRUE(adm.Banco_Busca(vb::Variant(int32_t{61}), cuenta, moneda));
    EXPECT_EQ(cuenta, 11);
    EXPECT_EQ(moneda, 0);
    EXPECT_FALSE(adm.Banco_Busca(vb::Variant(int32_t{63}), cuenta, moneda));  // another company's bank
    EXPECT_FALSE(adm.Banco_Busca(vb::Variant(vb::Null), cuenta, moneda));
    adm.Busca_CuentaF("9.9", cuenta);
    EXPECT_EQ(cuenta, -1);

    e.Inserta("CH_BANC", "CODIBANC, CODIEMPR, CTABANC", "(5, 1, '300-400'), (6, 1, '999')");
    int32_t banco = -1;
    EXPECT_TRUE(adm.Busca_banco(5, banco));
    EXPECT_EQ(banco, 62);
    EXPECT_TRUE(adm.Busca_banco(6, banco));
    EXPECT_EQ(banco, 0);
    adm.Busca_CodiCuenA(12, cuenta);
    EXPECT_EQ(cuenta, 502);
    adm.Busca_CodiCuenA(99, cuenta);
    EXPECT_EQ(cuenta, 0);
    EXPECT_TRUE(e.Mensajes().empty());
}

TEST_F(Enlace, DepositoNumeradoConvertidoYAnulado) {
    struct Caso { int32_t banco; double monto, tasa; const char* concepto; const char* documento; double escrito; bool moneda; };
    const Caso casos[] = {
        {61, 500, 50, "", "0000001", 500, false},            // no currency: unchanged
        {62, 500, 50, "Remesa del día", "0000042", 10, true},  // another currency: 500 / 50
        {61, 80, 0, "", "0000002", 80, false},
        {99, 25, 0, "", "0000000", 25, false},               // no such bank
    };
    for (const auto& c : casos) {
        double monto = c.monto;
        ASSERT_TRUE(adm.Registra_Deposito("15/03/2026", c.banco, "DEPOSITO CAJA", monto, "Cooperativa de ahorros",
                                          77, c.tasa, c.concepto));
        EXPECT_DOUBLE_EQ(monto, c.escrito) << c.banco;
        const auto fila = e.srv.Rows("SELECT DOCUOPER, MONTOPER, CODIMONE, FASEOPER, TIPOOPER, ORIGTRAN, ALAORDEN, "
                                     "CODISUCU, CODIEMPR, CODICONC, ENCONTA, MONTLETR FROM CH_OPER WHERE CODIOPER = "
                                     "(SELECT MAX(CODIOPER) FROM CH_OPER)",
                                     "ADMIN")[0];
        EXPECT_EQ(fila[0].ToString(), c.documento);
        EXPECT_DOUBLE_EQ(fila[1].ToDouble(), c.escrito);
        EXPECT_EQ(fila[2].IsNull(), !c.moneda);
        EXPECT_EQ(fila[3].ToString(), "D");
        EXPECT_EQ(fila[4].ToString(), "IN");
        EXPECT_EQ(fila[5].ToString(), "F");
        EXPECT_EQ(fila[6].ToString(), "Cooperativa ");  // cut to the column
        EXPECT_EQ(fila[7].ToLong(), 70);
        EXPECT_EQ(fila[8].ToLong(), 7);
        EXPECT_EQ(fila[9].IsNull(), std::string(c.concepto).empty());
        EXPECT_FALSE(fila[11].ToString().empty());
    }
    EXPECT_EQ(V("SELECT CONCOPER FROM CH_CONC WHERE CODIBANC = 62").ToString(), "Remesa del día");
    EXPECT_EQ(V("SELECT COUNT(*) FROM CH_CONC").ToLong(), 1);

    double monto = 33;
    ASSERT_TRUE(adm.Registra_DepositoTemporal(4, "15/03/2026", 62, "TEMPORAL", monto, "X", 1, 50, "Concepto"));
    EXPECT_DOUBLE_EQ(V("SELECT MONTOPER FROM TCHOPER WHERE NUMEMAQU = 4").ToDouble(), 33);
    EXPECT_EQ(V("SELECT CONCOPER FROM TCHOPER WHERE NUMEMAQU = 4").ToString(), "Concepto");
    EXPECT_EQ(V("SELECT SECUINGR FROM CH_BANC WHERE CODIBANC = 62").ToLong(), 42);  // no number drawn
}

TEST_F(Enlace, AnulacionDeshaceElAsientoUnaSolaVez) {
    // A deposit of 100 posted here as entry 5, and the bank's closing balances around its date.
    e.srv.Exec("INSERT INTO CO_TRAN (CODIEMPR, CODITRAN, FECHTRAN, ESTATRAN) VALUES (1, 5, '03/15/2026', 'A')\n"
               "INSERT INTO CO_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, 5, 11, 100), (1, 5, 12, -100)");
    e.srv.Exec("UPDATE CO_CUEN SET BALAACTU = 0, DEBIACUM = 0");
    TConTra tra;
    ASSERT_TRUE(tra.Transa_DetaActivar(1, 5, "CO_ASIE"));
    ASSERT_DOUBLE_EQ(e.srv.Value("SELECT BALAACTU FROM CO_CUEN WHERE CODICUEN = 11").ToDouble(), 100);
    A("INSERT INTO CH_OPER (CODIEMPR, FASEOPER, TIPOOPER, FECHOPER, CODIBANC, MONTOPER, ORIGTRAN, ENCONTA, TRANCONT) "
      "VALUES (7, 'D', 'IN', '03/15/2026', 61, 100, 'F', '\xC2\xBB', 5), "
      "(7, 'D', 'BC', '03/15/2026', 61, 1000, 'F', '', NULL), (7, 'D', 'BC', '03/16/2026', 61, 1000, 'F', '', NULL), "
      "(7, 'D', 'IN', '03/15/2026', 61, 50, 'A', '', NULL), (7, 'A', 'IN', '03/15/2026', 61, 50, 'F', '', NULL)");

    EXPECT_FALSE(adm.Anula_Deposito(7, 4, "otro origen"));
    EXPECT_FALSE(adm.Anula_Deposito(7, 99, "no existe"));
    EXPECT_TRUE(e.Mensajes().empty());
    EXPECT_FALSE(adm.Anula_Deposito(7, 5, "fase nula"));
    ASSERT_EQ(e.Mensajes().size(), 1u);
    EXPECT_EQ(e.Mensajes()[0], "El deposito está Nulo");

    ASSERT_TRUE(adm.Anula_Deposito(7, 1, "error de caja"));
    EXPECT_EQ(V("SELECT TIPOOPER FROM CH_OPER WHERE CODIOPER = 1").ToString(), "OM");
    EXPECT_EQ(V("SELECT CODIUSUA FROM CH_OPER WHERE CODIOPER = 1").ToLong(), 12);
    EXPECT_DOUBLE_EQ(V("SELECT MONTOPER FROM CH_OPER WHERE CODIOPER = 2").ToDouble(), 1000);  // same day: kept
    EXPECT_DOUBLE_EQ(V("SELECT MONTOPER FROM CH_OPER WHERE CODIOPER = 3").ToDouble(), 900);
    EXPECT_EQ(e.srv.Value("SELECT ESTATRAN FROM CO_TRAN WHERE CODITRAN = 5").ToString(), "N");
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT BALAACTU FROM CO_CUEN WHERE CODICUEN = 11").ToDouble(), 0);
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT BALAACTU FROM CO_CUEN WHERE CODICUEN = 12").ToDouble(), 0);

    // A second annulment is refused before anything moves again.
    EXPECT_FALSE(adm.Anula_Deposito(7, 1, "otra vez"));
    ASSERT_EQ(e.Mensajes().size(), 2u);
    EXPECT_EQ(e.Mensajes()[1], "El deposito está Nulo");
    EXPECT_DOUBLE_EQ(V("SELECT MONTOPER FROM CH_OPER WHERE CODIOPER = 3").ToDouble(), 900);
    EXPECT_DOUBLE_EQ(e.srv.Value("SELECT BALAACTU FROM CO_CUEN WHERE CODICUEN = 11").ToDouble(), 0);

    // The signs of the closing-balance moves.
    struct Signo { const char* tipo; bool anula; double esperado; };
    const Signo signos[] = {{"IN", true, -10}, {"CR", true, -10}, {"CK", false, -10}, {"DB", false, -10},
                            {"IN", false, 10}, {"CK", true, 10}};
    for (const auto& s : signos) {
        double m = 10;
        ASSERT_TRUE(adm.Banco_ActualizaBC(7, 61, s.tipo, m, "15/03/2026", s.anula));
        EXPECT_DOUBLE_EQ(m, s.esperado) << s.tipo << s.anula;
    }
    EXPECT_DOUBLE_EQ(V("SELECT MONTOPER FROM CH_OPER WHERE CODIOPER = 3").ToDouble(), 880);
}

TEST_F(Enlace, ChequeCopiadoConSusLineas) {
    e.Inserta("CH_BANC", "CODIBANC, CODIEMPR, CTABANC", "(5, 1, '300-400')");
    e.Inserta("CH_CONC", "CODICONC, CODIEMPR, CONCOPER", "(8, 1, 'Pago a suplidor')");
    e.Inserta("CH_OPER", "CODIOPER, CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, DOCUOPER, FECHOPER, MONTOPER, ALAORDEN, "
                         "CARAOPER, MONTLETR, CODICONC, ENCONTA, ORIGTRAN, COMPFISC, TIPOCOMP",
              "(20, 1, 5, 'CK', 'D', '000123', '03/20/2026', 250, 'Suplidor', 'CHEQUE', 'DOSCIENTOS', 8, '', 'C', "
              "'B0100000001', '01')");
    e.srv.Exec("INSERT INTO CH_ASIE (CODIEMPR, CODIOPER, CODIBANC, CODICUEN, MONTASIE) VALUES "
               "(1, 20, 5, 13, -250), (1, 20, 5, 12, 250), (1, 20, 5, NULL, 0), (1, 21, 5, 11, 9)");
    ASSERT_TRUE(adm.Registra_Cheque(20));
    const auto op = e.srv.Rows("SELECT CODIOPER, CODIEMPR, CODIBANC, TIPOOPER, DOCUOPER, MONTOPER, ALAORDEN, CODICONC, "
                               "COMPFISC, FREGOPER FROM CH_OPER", "ADMIN");
    ASSERT_EQ(op.size(), 1u);
    EXPECT_EQ(op[0][1].ToLong(), 7);
    EXPECT_EQ(op[0][2].ToLong(), 62);
    EXPECT_EQ(op[0][3].ToString(), "CK");
    EXPECT_EQ(op[0][4].ToString(), "000123");
    EXPECT_DOUBLE_EQ(op[0][5].ToDouble(), 250);
    EXPECT_EQ(V("SELECT CONCOPER FROM CH_CONC WHERE CODICONC = " + op[0][7].ToString()).ToString(), "Pago a suplidor");
    EXPECT_EQ(op[0][8].ToString(), "B0100000001");
    EXPECT_FALSE(op[0][9].IsNull());
    const auto lineas = e.srv.Rows("SELECT CODIOPER, CODIBANC, CODICUEN, MONTASIE FROM CH_ASIE ORDER BY CODIASIE", "ADMIN");
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0][0].ToLong(), op[0][0].ToLong());
    EXPECT_EQ(lineas[0][1].ToLong(), 62);
    EXPECT_EQ(lineas[0][2].ToLong(), 503);
    EXPECT_DOUBLE_EQ(lineas[0][3].ToDouble(), -250);
    EXPECT_EQ(lineas[1][2].ToLong(), 502);
    EXPECT_TRUE(lineas[2][2].IsNull());

    EXPECT_FALSE(adm.Registra_Cheque(999));  // nothing to copy
    EXPECT_EQ(V("SELECT COUNT(*) FROM CH_ASIE").ToLong(), 3);
}

TEST_F(Enlace, PagoAplicadoAUnaFactura) {
    A("INSERT INTO CP_CASU VALUES (15, 'RNC''101'), (16, 'SIN')\n"
      "INSERT INTO CP_CONF VALUES (7, 4)\n"
      "SET IDENTITY_INSERT CP_TRAN ON\n"
      "INSERT INTO CP_TRAN (CODITRAN, CODIEMPR, CODISUPL, TIPOTRAN, ESTATRAN, DOCUTRAN, BALAPEND) VALUES "
      "(1, 7, 15, 'F', 'A', 'FACTURA-0000123', 500), (2, 7, 15, 'F', 'N', 'ANULADA', 300), "
      "(3, 7, 15, 'F', 'A', 'PAGADA', 0), (4, 7, 15, 'P', 'A', 'PAGO', 100), (5, 8, 15, 'F', 'A', 'OTRA', 100)\n"
      "SET IDENTITY_INSERT CP_TRAN OFF");
    EXPECT_EQ(adm.ProveedorAdmin_Busca("RNC'101"), 15);
    EXPECT_EQ(adm.ProveedorAdmin_Busca("NADIE"), 0);

    ASSERT_TRUE(adm.ProveedorFact_Busca(15, combo));
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0).substr(0, 40), "FACTURA-000" + std::string(29, ' '));
    EXPECT_EQ(combo.List(0).substr(40, 15), "1" + std::string(14, ' '));
    EXPECT_EQ(combo.List(0).substr(55, 3), "500");
    ASSERT_TRUE(adm.ProveedorFact_Busca(16, combo));
    EXPECT_EQ(combo.ListCount(), 0);

    int32_t pago = 0;
    ASSERT_TRUE(adm.CxPTransa_Registra(pago, "CK-000123", "20/03/2026", 200, 88, 15, "Pago de factura"));
    ASSERT_GT(pago, 5);
    const auto p = e.srv.Rows("SELECT TIPOTRAN, ORIGTRAN, BALAPEND, MONTTRAN, CODICLTR, CODISUCU, CODIMONE, MONTITBI, "
                              "COMPFISC, CODICONC FROM CP_TRAN WHERE CODITRAN = " + std::to_string(pago), "ADMIN")[0];
    EXPECT_EQ(p[0].ToString(), "P");
    EXPECT_EQ(p[1].ToString(), "C");
    EXPECT_DOUBLE_EQ(p[2].ToDouble(), 0);
    EXPECT_DOUBLE_EQ(p[3].ToDouble(), 200);
    EXPECT_EQ(p[4].ToLong(), 4);
    EXPECT_EQ(p[5].ToLong(), 70);
    EXPECT_TRUE(p[6].IsNull());
    EXPECT_DOUBLE_EQ(p[7].ToDouble(), 0);
    EXPECT_EQ(p[8].ToString(), "");
    EXPECT_EQ(V("SELECT DESCCONC FROM CP_CONC WHERE CODICONC = " + p[9].ToString()).ToString(), "Pago de factura");

    const int32_t mismo = pago;
    ASSERT_TRUE(adm.CxPTransa_Registra(pago, "CK-000123", "20/03/2026", 250, 88, 15, "Pago corregido"));
    EXPECT_EQ(pago, mismo);  // rewritten in place, one more concept row
    EXPECT_EQ(V("SELECT COUNT(*) FROM CP_CONC").ToLong(), 2);
    EXPECT_EQ(V("SELECT COUNT(*) FROM CP_TRAN").ToLong(), 6);

    ASSERT_TRUE(adm.CxPTransa_RefeRegis(pago, 15, "20/03/2026", 250.25, 1));
    EXPECT_DOUBLE_EQ(V("SELECT BALAPEND FROM CP_TRAN WHERE CODITRAN = 1").ToDouble(), 249.75);
    const auto r = e.srv.Rows("SELECT CODIEMPR, DOCUREFE, CODITRAN, MONTREFE, REFECODI FROM CP_REFE", "ADMIN");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].ToLong(), 7);
    EXPECT_EQ(r[0][1].ToString(), "FACTURA-0000123");
    EXPECT_EQ(r[0][2].ToLong(), pago);
    EXPECT_DOUBLE_EQ(r[0][3].ToDouble(), 250.25);
    EXPECT_FALSE(adm.CxPTransa_RefeRegis(pago, 15, "20/03/2026", 10, 999));
    EXPECT_EQ(V("SELECT COUNT(*) FROM CP_REFE").ToLong(), 1);
}

// A stand-in for the sales-financing window: what the link set and called.
struct FvefinaPrueba : forms::Form, Ventana_Financiamiento {
    static constexpr const char* kMiembros[] = {"CODIUNIC", "TRAN_ORIG", "TRAN_CODICLIE", "TRAN_CODICLFU",
                                                "TRAN_FECHTRAN", "TRAN_TIPOTRAN", "TRAN_CODITIMO", "TRAN_TASATIMO",
                                                "TRAN_MONTTRAN", "TRAN_MONTABAP", "TRAN_MONTCRCP", "FACTORIG",
                                                "Salir", "ModalidadVisualizacion"};
    vb::Variant valores[std::size(kMiembros)];
    static inline std::vector<std::string> llamadas;
    static inline bool carga_ok = true;
    FvefinaPrueba() : forms::Form("Fvefina") {
        for (size_t i = 0; i < std::size(kMiembros); ++i) Expose(kMiembros[i], valores[i]);
    }
    void Fvefina_Actualiza() override { llamadas.push_back("Actualiza"); }
    bool Fvefina_Carga(int32_t codigo) override {
        llamadas.push_back("Carga " + std::to_string(codigo) + (IsLoaded() ? "" : " sin cargar"));
        return carga_ok;
    }
};

TEST_F(Enlace, FinanciamientoEnSuVentana) {
    A("INSERT INTO FI_FINA VALUES (3, 'PR', 40, 41, '04/02/2026', 'VE', 0, 55, 1500), "
      "(4, 'PR', 40, 41, '04/02/2026', 'VE', 2, 58.5, 700)\n"
      "INSERT INTO VE_FACT VALUES (4, 'FAC-0099')");
    EXPECT_FALSE(adm.Financiamiento_Presenta(0, true));
    EXPECT_FALSE(adm.Financiamiento_Presenta(9, true));
    ASSERT_FALSE(forms::IsRegistered("Fvefina"));
    EXPECT_FALSE(adm.Financiamiento_Presenta(3, true));  // the window is not part of this build yet
    ASSERT_EQ(e.Mensajes().size(), 1u);
    EXPECT_NE(e.Mensajes()[0].find("Fvefina"), std::string::npos);

    forms::Register<FvefinaPrueba>("Fvefina");
    std::map<std::string, std::string> visto;
    e.usuario->whenShown("Fvefina", [&](forms::Form& f) {
        for (const char* m : FvefinaPrueba::kMiembros) visto[m] = f.Member(m).ToString();
        e.usuario->close(f);
    });
    ASSERT_TRUE(adm.Financiamiento_Presenta(4, true));
    EXPECT_EQ(FvefinaPrueba::llamadas, (std::vector<std::string>{"Actualiza", "Carga 4"}));
    EXPECT_EQ(visto["CODIUNIC"], "4");
    EXPECT_EQ(visto["TRAN_ORIG"], "PR");
    EXPECT_EQ(visto["TRAN_CODICLIE"], "40");
    EXPECT_EQ(visto["TRAN_FECHTRAN"], "02/04/2026");
    EXPECT_EQ(visto["TRAN_CODITIMO"], "2");
    EXPECT_EQ(visto["TRAN_TASATIMO"], "58.5");
    EXPECT_EQ(visto["TRAN_MONTTRAN"], "700");
    EXPECT_EQ(visto["FACTORIG"], "FAC-0099");
    EXPECT_EQ(visto["ModalidadVisualizacion"], vb::Variant(true).ToString());

    // Currency type 0: no currency and no rate; a record the window cannot load is not shown.
    FvefinaPrueba::llamadas.clear();
    FvefinaPrueba::carga_ok = false;
    EXPECT_FALSE(adm.Financiamiento_Presenta(3, false));
    EXPECT_EQ(FvefinaPrueba::llamadas, (std::vector<std::string>{"Actualiza", "Carga 3"}));
    EXPECT_EQ(e.usuario->pendingScripts(), 0u);
    FvefinaPrueba::carga_ok = true;
    visto.clear();
    e.usuario->whenShown("Fvefina", [&](forms::Form& f) {
        for (const char* m : FvefinaPrueba::kMiembros) visto[m] = f.Member(m).ToString();
        e.usuario->close(f);
    });
    ASSERT_TRUE(adm.Financiamiento_Presenta(3, false));
    EXPECT_EQ(visto["TRAN_CODITIMO"], "0");
    EXPECT_EQ(visto["TRAN_TASATIMO"], "0");
    EXPECT_EQ(visto["FACTORIG"], "");
    for (forms::Form* f : forms::Forms()) EXPECT_NE(f->Name(), "Fvefina");  // unloaded when it closed
}

}  // namespace
