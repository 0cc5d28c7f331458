// Accounting cash transactions (CA_TRAN) registered through the database's
// procedure and read back, the later-transaction check, and the cash desk's
// in-transit items (CA_RELA): how they are stored, listed for a branch and a
// box, and annulled.
#include <gtest/gtest.h>

#include <string>

#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "forms/dialogs.h"
#include "forms/lists.h"
#include "loans/tconpre2.h"
#include "support/sesion_prueba.h"
#include "vb/date.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

class Transacciones : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    void SetUp() override {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 3;
        Sesion::Codigo_Usuario = 9;
    }
};

TEST_F(Transacciones, ARegisteredTransactionReadsBackAsPrepared) {
    TConCaj c;
    c.TransConta_Limpia();
    c.TRA_SUCU = c.TRA_SCON = vb::Variant(3);
    c.TRA_PRES = vb::Variant(41);
    c.TRA_FECH = vb::Variant(vb::DateSerial(2025, 3, 14));
    c.TRA_DESC = std::string(210, 'D');
    c.TRA_ORDE = std::string(75, 'O');
    c.TRA_DEOT = "  Referencia Pda: 7  ";
    c.TRA_MONT = 1234.5;
    c.TRA_TORI = "PR";
    c.TRA_DOCU = "0";
    c.TRA_ESTA = vb::Variant(std::string("A"));
    c.TRA_TIRE = "  ";
    int32_t codigo = 0;
    ASSERT_TRUE(c.TransConta_Registra(1, codigo, false, false, false, false, 0));
    ASSERT_GT(codigo, 0);
    // A blank receipt kind is not sent at all; no box until one takes it.
    auto f = srv.Rows("SELECT TIPORECI, CODICAJA, CODIUSUA, CODIORIG FROM CA_TRAN WHERE CODITRAN = " +
                      std::to_string(codigo));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0][0].IsNull());
    EXPECT_TRUE(f[0][1].IsNull());
    EXPECT_EQ(f[0][2].ToLong(), 9);
    EXPECT_TRUE(f[0][3].IsNull());

    EXPECT_TRUE(c.TransConta_ActualizaCaja(codigo, vb::Variant(-1)));
    EXPECT_TRUE(c.TransConta_ActualizaCaja(codigo + 100, vb::Variant(5)));  // no such transaction: nothing changes

    TConCaj l;
    ASSERT_TRUE(l.TransConta_Busca(1, codigo));
    EXPECT_EQ(l.TRA_DESC, std::string(200, 'D'));
    EXPECT_EQ(l.TRA_ORDE, std::string(70, 'O'));
    EXPECT_EQ(l.TRA_DEOT, "Referencia Pda: 7");
    EXPECT_DOUBLE_EQ(l.TRA_MONT, 1234.5);
    EXPECT_EQ(l.TRA_PRES.ToLong(), 41);
    EXPECT_EQ(l.TRA_CAJA.ToLong(), -1);
    EXPECT_TRUE(l.TRA_CORI.IsNull());
    EXPECT_EQ(l.TRA_TIRE, "");
    EXPECT_EQ(l.TRA_ESTA.ToString(), "A");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_TRAN WHERE CODICAJA = 5").ToLong(), 0);

    // Code 0 or another company's: false, the record cleared.
    EXPECT_FALSE(l.TransConta_Busca(1, 0));
    EXPECT_DOUBLE_EQ(l.TRA_MONT, 0);
    EXPECT_TRUE(l.TRA_PRES.IsNull());
    EXPECT_FALSE(l.TransConta_Busca(2, codigo));

    // Generating receivables, payables or deposits is refused whole.
    int32_t otro = 0;
    sesion.usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
    EXPECT_FALSE(c.TransConta_Registra(1, otro, false, true, false, false, 0));
    EXPECT_EQ(otro, 0);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_TRAN").ToLong(), 1);
}

TEST_F(Transacciones, ALaterActiveTransactionOfTheSameAccountIsFound) {
    srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODIPRES, CODIORIG, ESTATRAN) VALUES (1, 41, 10, 'A')\n"
             "INSERT INTO CA_TRAN (CODIEMPR, CODIPRES, CODIORIG, ESTATRAN) VALUES (1, 41, 12, 'N')\n"
             "INSERT INTO CA_TRAN (CODIEMPR, CODIPRES, CODIORIG, ESTATRAN) VALUES (1, 41, 15, 'A')\n"
             "INSERT INTO CA_TRAN (CODIEMPR, CODIAHOR, CODIORIG, ESTATRAN) VALUES (1, 41, 20, 'A')");
    struct Caso {
        const char* tipo;
        int32_t origen;
        bool hay;
        int32_t posterior;
    };
    const Caso casos[] = {
        {"PR", 10, true, 15}, {"CO", 11, true, 15}, {"PR", 15, false, 0}, {"AH", 10, true, 20},
        {"PR", 0, false, 0},  {"RE", 10, false, 0}, {"", 10, false, 0},
    };
    TConCaj c;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.origen));
        int32_t posterior = -1;
        EXPECT_EQ(c.TransConta_Existe(1, 41, k.origen, k.tipo, posterior), k.hay);
        EXPECT_EQ(posterior, k.posterior);
    }
}

TEST_F(Transacciones, InTransitItemsAreStoredListedByBranchAndBoxAndAnnulled) {
    TConPre2 p;
    const std::string largo = std::string(80, 'N');
    ASSERT_TRUE(p.Recibo_CajaRegistra(1, "RV", 3, 0, 50, 50, vb::Variant(vb::Null), "14/03/2025", 100.456, 9, largo, 0,
                                      "", 0, 0, 0));
    ASSERT_TRUE(p.Recibo_CajaRegistra(1, "AH", 3, 0, 51, 7, vb::Variant(vb::Null), "14/03/2025", 20, 9,
                                      "Ana Gil   ", 0, "", 88, 0, 1));
    auto f = srv.Rows("SELECT ESTARELA, MONTREGI, ALAORDEN, CODITRAN, CODIORIG, TIPOORIG, FECHREGI FROM CA_RELA "
                      "ORDER BY CODIRELA");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0][0].ToString(), "A");
    EXPECT_DOUBLE_EQ(f[0][1].ToDouble(), 100.46);
    EXPECT_EQ(f[0][2].ToString(), std::string(70, 'N'));
    EXPECT_TRUE(f[0][3].IsNull());
    EXPECT_TRUE(f[0][4].IsNull());
    EXPECT_TRUE(f[0][5].IsNull());
    EXPECT_EQ(vb::Day(f[0][6].ToDate()), 14);
    EXPECT_EQ(f[1][0].ToString(), "N");  // registered void
    EXPECT_EQ(f[1][2].ToString(), "Ana Gil");
    EXPECT_EQ(f[1][3].ToLong(), 88);

    // Items of other branches, some meant for a box.
    srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI, CODIACTI, MONTREGI, ALAORDEN, "
             "CODICAJA) VALUES (1, 'A', 3, 'CO', 60, 1, 5, 'Para la caja 8', 8)\n"
             "INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI, CODIACTI, MONTREGI, ALAORDEN, "
             "CODICAJA) VALUES (1, 'A', 4, 'CO', 61, 2, 6, 'Otra sucursal, caja 7', 7)\n"
             "INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODIREGI, CODIACTI, MONTREGI, ALAORDEN) "
             "VALUES (1, 'A', 4, 'CO', 62, 3, 7, 'Otra sucursal')");
    struct Caso {
        int32_t sucursal, caja;
        std::vector<int32_t> registros;  // CODIREGI of the lines, by CODIACTI
    };
    const Caso casos[] = {
        {3, 0, {60, 50}},
        {3, 7, {61, 50}},
        {0, 0, {60, 61, 62, 50}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.sucursal) + "/" + std::to_string(k.caja));
        forms::ListBox lista(nullptr, "lista");
        ASSERT_TRUE(p.Recibo_CajaCarga(1, k.sucursal, lista, "", k.caja, ""));
        ASSERT_EQ(lista.ListCount(), static_cast<int32_t>(k.registros.size()));
        for (int32_t i = 0; i < lista.ListCount(); ++i)
            EXPECT_EQ(static_cast<int32_t>(vb::Val(vb::Mid(lista.List(i), 71, 10))), k.registros[i]);
    }
    forms::ListBox lista(nullptr, "lista");
    ASSERT_TRUE(p.Recibo_CajaCarga(1, 3, lista, "AND TIPOTRAN = 'RV'", 0, ""));
    ASSERT_EQ(lista.ListCount(), 1);
    const std::string linea = lista.List(0);
    EXPECT_EQ(vb::Left(linea, 9), "RD$  RV  ");
    EXPECT_EQ(vb::Trim(vb::Mid(linea, 53, 15)), "100.46");
    EXPECT_EQ(vb::Trim(vb::Mid(linea, 91, 10)), "RV");
    EXPECT_EQ(vb::Trim(vb::Mid(linea, 131, 10)), "9");
    EXPECT_EQ(vb::Trim(vb::Mid(linea, 141, 10)), "0");
    const int32_t codigo = static_cast<int32_t>(vb::Val(vb::Mid(linea, 121, 10)));

    int32_t encontrado = 0;
    EXPECT_TRUE(p.Recibo_CajaExiste(1, 3, 50, "RV", encontrado));
    EXPECT_EQ(encontrado, codigo);
    EXPECT_TRUE(p.Recibo_CajaExiste2(1, codigo));
    EXPECT_TRUE(p.Recibo_CajaBorra(1, codigo, 4, ""));
    EXPECT_FALSE(p.Recibo_CajaExiste2(1, codigo));
    EXPECT_FALSE(p.Recibo_CajaExiste(1, 3, 50, "RV", encontrado));
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(srv.Value("SELECT USUAANUL FROM CA_RELA WHERE CODIRELA = " + std::to_string(codigo)).ToLong(), 4);
    // Annulling it again answers true and changes nothing.
    EXPECT_TRUE(p.Recibo_CajaBorra(1, codigo, 5, ""));
    EXPECT_EQ(srv.Value("SELECT USUAANUL FROM CA_RELA WHERE CODIRELA = " + std::to_string(codigo)).ToLong(), 4);
}

// Whether an open box of the branch can take an operation: by the box's
// permission column for the kind and module, by the box a borrower group
// requires, and by the currency the box handles; each refusal says why.
TEST_F(Transacciones, AnOpenBoxIsFoundForTheKindTheGroupAndTheCurrency) {
    srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, CONTOPER, CAJAREAH) VALUES "
             "(1, 3, 'A1', 'Caja abierta', 'A', 1, 1)\n"
             "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA) VALUES "
             "(1, 3, 'B1', 'Caja del grupo', 'C')\n"
             "INSERT INTO CA_CAMO (CODICAJA, CODITIMO) VALUES (1, 2)\n"
             "INSERT INTO PR_GRUP (CODIEMPR, IDENGRUP, DESCGRUP, CODICARA, CODICAJA) VALUES (1, '0001', 'Cerrada', 0, 2)\n"
             "INSERT INTO PR_GRUP (CODIEMPR, IDENGRUP, DESCGRUP, CODICARA, CODICAJA) VALUES (1, '0002', 'Sin caja', 0, 99)\n"
             "INSERT INTO PR_GRUP (CODIEMPR, IDENGRUP, DESCGRUP, CODICARA, CODICAJA) VALUES (1, '0003', 'Abierta', 0, 1)");
    const std::string fin = "\nLa transacción no pudo ser registrada.";
    struct Caso {
        const char* caso;
        int32_t moneda;
        const char* tipo;
        const char* modulo;
        int32_t grupo;
        std::string mensaje;  // empty: the box is found
    };
    const Caso casos[] = {
        {"a kind the open box takes", 0, "DE", "AH", 0, ""},
        {"a kind the open box refuses", 0, "RE", "AH", 0,
         "No hay caja abierta en esta sucursal, que permita hacer este tipo de transaccion." + fin},
        {"a group whose box is closed", 0, "XX", "", 1, "La caja B1 Caja del grupo está cerrada y el grupo de préstamo "
                                                      "la requiere." + fin},
        {"a group whose box does not exist", 0, "XX", "", 2,
         "La caja especificada en el grupo está cerrada y se requiere para esta operación." + fin},
        {"a group whose box is open", 0, "XX", "", 3, ""},
        {"a group that does not exist", 0, "XX", "", 77, ""},
        {"a currency the open box handles", 2, "XX", "", 0, ""},
        {"a currency no open box handles", 5, "XX", "", 0,
         "No hay caja abierta en esta sucursal que soporte esta tipo moneda." + fin},
    };
    TConCaj c;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        forms::ClearShownMessages();
        EXPECT_EQ(c.ValidaCajasAbierta(k.moneda, k.tipo, k.modulo, k.grupo), k.mensaje.empty());
        const auto m = sesion.Mensajes();
        if (k.mensaje.empty()) EXPECT_TRUE(m.empty());
        else EXPECT_EQ(m.empty() ? std::string() : m.back(), k.mensaje);
    }
}

}  // namespace
