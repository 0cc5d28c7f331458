// Investment certificates: the numbers the database forms, the verification
// code, activities with their detail lines, the annulment check and the
// annulments, and pledges (amounts held, list, registration).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "deposits/tconfon.h"
#include "inversion_prueba.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"
#include "vb/date.h"

namespace {

using fixture::Inserta_Con_Codigos;

using inversion_prueba::Der;
using inversion_prueba::Pad;


struct Actividades : ::testing::Test {
    fixture::EntornoSesion e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox L{f.get(), "L"};
    TConFon fon;
    Actividades() {
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Usuario = 7;
        Inserta_Con_Codigos(e.srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, TIPOCLIE, CEDUCLIE, "
                                              "PASACLIE, RNCCLIE",
                            "(1, '0010000001', 'Ana', 'Peña', 'Díaz', 'F', '001-1234567-1', NULL, NULL), "
                            "(2, '0010000002', ' Luis ', 'Mena', NULL, 'F', '___-_______-_', 'PA123', '555'), "
                            "(3, '0010000003', 'Comercial SRL', NULL, NULL, 'J', NULL, NULL, '1-30-00000-1'), "
                            "(4, '0010000004', 'Sin', 'Papeles', NULL, 'F', '___-_______-_', ' ', NULL)");
        Inserta_Con_Codigos(e.srv, "GE_SUCU", "CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU", "(1, 1, '01', 'Principal')");
        Inserta_Con_Codigos(e.srv, "GE_DIST", "CODIDIST, CODIEMPR, CODISUCU, IDENDIST, DESCDIST",
                            "(4, 1, 1, '002', 'Norte')");
        Inserta_Con_Codigos(e.srv, "FO_TIPO", "CODITIPO, CODIEMPR, IDENTIPO, DESCTIPO", "(1, 1, 'CF', 'Certificado')");
        // Certificate 1: balance 1,000.00 with 50.00 of interest reinvested.
        e.srv.Exec("INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODIDIST, CODICLIE, IDENINVE, NUMECONT, ESTAINVE, "
                   "BALAACTU, INTEREIN, FECHINVE, PORCINTE) VALUES (1, 1, 4, 1, '001002-000010', 'FO-0001', 'A', "
                   "1000, 50, '03/01/2026', 12)");
    }
    // An activity of `tipo` for `monto` through the posting.
    int32_t Registra(const std::string& tipo, double monto, forms::ListControl* detalle = nullptr) {
        fon.Inversion_ActividadLimpia();
        fon.ACT_SUCU = 1;
        fon.ACT_ESTA = "A";
        fon.ACT_TIPO = tipo;
        fon.ACT_FEDO = vb::Variant(std::string("10/03/2026"));
        fon.ACT_FEEF = vb::Variant(std::string("10/03/2026"));
        fon.ACT_DECR = monto;
        int32_t actividad = 0;
        EXPECT_TRUE(fon.Inversion_ActividadRegis(1, actividad, 1, vb::Variant(vb::Null), 0, detalle))
            << ::testing::PrintToString(e.sesion.Mensajes());
        return actividad;
    }
    double Balance() { return vb::CDbl(e.srv.Value("SELECT BALAACTU FROM FO_INVE WHERE CODIINVE = 1")); }
};

TEST_F(Actividades, NumerosDeLaInversion) {
    int32_t secuencia = 0;
    std::string iden;
    ASSERT_TRUE(fon.Inversion_Secuencia(1, 1, 1, secuencia, iden));
    EXPECT_EQ(secuencia, 1);
    EXPECT_EQ(iden, "0010000001");
    ASSERT_TRUE(fon.Inversion_Secuencia(1, 1, 1, secuencia, iden));
    EXPECT_EQ(secuencia, 2) << "the number is taken";

    // District at 4..6 and the district's next sequence at 8..12.
    std::string codigo = "viejo";
    ASSERT_TRUE(fon.Inversion_FormaCodigo(1, 1, 4, codigo));
    ASSERT_EQ(codigo.size(), 13u);
    EXPECT_EQ(codigo.substr(3, 3), "002");
    EXPECT_EQ(codigo.substr(7, 5), "00002");
    int32_t ultimo = 0;
    e.srv.Exec("UPDATE FO_INVE SET IDENINVE = '" + codigo + "'");
    ASSERT_TRUE(fon.Inversion_Ultima_Busca(1, 1, 4, ultimo));
    EXPECT_EQ(ultimo, 2);
    e.usuario->answer(forms::vbYes);
    std::string intacto = "igual";
    EXPECT_FALSE(fon.Inversion_FormaCodigo(1, 1, 99, intacto));
    EXPECT_EQ(intacto, "igual");
    EXPECT_NE(e.sesion.Mensajes().back().find("El distrito 99 no existe."), std::string::npos);

    std::string estandar;
    ASSERT_TRUE(fon.Inversion_FormaIdEstandar(1, "FO-0001", estandar, "CF"));
    EXPECT_EQ(estandar, "CF-000000000FO0001");

    std::string sin, con;
    ASSERT_TRUE(fon.Inversion_Idsuperintendencia(1, 1, sin, con));
    EXPECT_EQ(sin, "IN0010000000001");
    EXPECT_EQ(con, "IN-001-0000000001");

    // Receipts pending at the cash desk up to the date.
    e.srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, TIPOTRAN, CODIREGI, FECHREGI, MONTREGI) VALUES (1, 'A', "
               "'RIFO', 1, '03/05/2026', 100), (1, 'A', 'RIFO', 1, '03/20/2026', 50.5), (1, 'P', 'RIFO', 1, "
               "'03/05/2026', 9), (1, 'A', 'RIPR', 1, '03/05/2026', 9)");
    double monto = -1;
    int32_t numero = -1;
    ASSERT_TRUE(fon.Inversion_Transito(1, 1, "10/03/2026", monto, numero));
    EXPECT_DOUBLE_EQ(monto, 100);
    EXPECT_EQ(numero, 1);
    ASSERT_TRUE(fon.Inversion_Transito(1, 1, "", monto, numero));
    EXPECT_DOUBLE_EQ(monto, 150.5);
    EXPECT_EQ(numero, 2);
}

TEST_F(Actividades, CodigoDeVerificacion) {
    const struct {
        int32_t cliente;
        const char* contrato;
        bool hecho;
        const char* codigo;
        const char* mensaje;
    } casos[] = {
        {1, " FO-0001 ", true, "EFE46A6FCCEEECD48C58BAE6347F05686F6EA392", nullptr},  // cédula without dashes
        {2, "FO-0002", true, "7F42481AE6346B6766AD2DE1582CC92E907BA73E", nullptr},    // empty mask: the passport
        {3, "FO-0003", true, "61E9BB4B78D9299409B3FD952F88FAFFBFFC5ED5", nullptr},    // a company: its RNC
        {4, "FO-0004", false, "", "El cliente no tiene identificación (Rnc, Pasaporte o Cédula)"},
        {9, "FO-0009", false, "", "El cliente no existe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cliente);
        std::string codigo = "previo";
        const size_t antes = e.sesion.Mensajes().size();
        EXPECT_EQ(fon.Inversion_CreaCodigoVerificacion(1, 1, c.cliente, c.contrato, 7, codigo, false), c.hecho);
        EXPECT_EQ(codigo, c.codigo);
        const auto m = e.sesion.Mensajes();
        if (c.mensaje) {
            ASSERT_EQ(m.size(), antes + 1);
            EXPECT_EQ(m.back(), c.mensaje);
        } else {
            EXPECT_EQ(m.size(), antes);
        }
    }
    // Quiet: no message.
    std::string codigo;
    const size_t antes = e.sesion.Mensajes().size();
    EXPECT_FALSE(fon.Inversion_CreaCodigoVerificacion(1, 1, 9, "X", 7, codigo, true));
    EXPECT_EQ(e.sesion.Mensajes().size(), antes);
}

TEST_F(Actividades, RegistroConDetalleYSecuencia) {
    forms::ListBox detalle(f.get(), "Lacde");
    detalle.AddItem(Pad("EF", 10) + Pad("12", 10) + Pad("1", 10) + Pad("250.50", 15) + Pad("250.50", 15));
    detalle.AddItem(Pad("CA", 10) + Pad("", 10) + Pad("", 10) + Pad("", 15) + Pad("", 15));
    const int32_t a = Registra("NC", 200, &detalle);
    ASSERT_GT(a, 0);
    EXPECT_EQ(fon.ACT_NUME, 1) << "the first of the branch's credit notes";
    EXPECT_DOUBLE_EQ(Balance(), 1200);
    const auto d = e.srv.Rows("SELECT TIPOORIG, CODIORIG, CODISUCU, MONTORIG, MONTCARG, ESTAACDE FROM FO_ACDE ORDER "
                              "BY CODIACDE");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(vb::CStr(d[0][0]), "EF");
    EXPECT_EQ(vb::CLng(d[0][1]), 12);
    EXPECT_EQ(vb::CLng(d[0][2]), 1);
    EXPECT_DOUBLE_EQ(vb::CDbl(d[0][3]), 250.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(d[0][4]), 250.5);
    EXPECT_EQ(vb::CLng(d[1][1]), 0) << "blank number columns read 0";
    EXPECT_EQ(vb::CStr(d[1][5]), "P") << "a cash line still to settle";

    forms::ComboBox combo(f.get(), "Cpend");
    ASSERT_TRUE(fon.Inversion_CancelaPendCarga(1, combo, ""));
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0).substr(0, 12), Pad("FO-0001", 11) + " ");
    EXPECT_EQ(combo.List(0).substr(70, 10), Pad("1", 10));

    // The debit note's interest to savings travels only for "ND"; the sequence is per kind.
    const int32_t b = Registra("ND", 100);
    EXPECT_EQ(fon.ACT_NUME, 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT NUMEDOCU FROM FO_ACTI WHERE CODIACTI = " + std::to_string(b))), 1);
    EXPECT_DOUBLE_EQ(Balance(), 1100);
    int32_t secuencia = 0;
    ASSERT_TRUE(fon.Inversion_ActiSecuencia(1, 1, "ND", secuencia, 0));
    EXPECT_EQ(secuencia, 2);
    ASSERT_TRUE(fon.Inversion_ActiSecuencia(1, 1, "ND", secuencia, 0));
    EXPECT_EQ(secuencia, 2) << "not taken without the update flag";

    // The interest to savings travels only with a debit note.
    for (const char* tipo : {"PA", "ND"}) {
        fon.Inversion_ActividadLimpia();
        fon.ACT_TIPO = tipo;
        fon.ACT_IAHO = 500;
        int32_t x = 0;
        ASSERT_TRUE(fon.Inversion_ActividadRegis(1, x, 1, vb::Variant(vb::Null), 5));
        EXPECT_DOUBLE_EQ(vb::CDbl(e.srv.Value("SELECT INTEAHOR FROM FO_ACTI WHERE CODIACTI = " + std::to_string(x))),
                         std::string(tipo) == "ND" ? 500 : 0)
            << tipo;
    }

    ASSERT_TRUE(fon.Inversion_ActividadActCampo(1, b, "CODINOTA", vb::Variant(int32_t{9})));
    EXPECT_FALSE(fon.Inversion_ActividadActCampo(1, 999, "CODINOTA", vb::Variant(int32_t{9})));

    forms::DataControl datos(f.get(), "Datos");
    std::string orden;
    ASSERT_TRUE(fon.Inversion_ActividadConsulta(datos, "WHERE CODIINVE = 1", orden, 0, 0));
    EXPECT_EQ(orden, "IDENINVE");
    EXPECT_EQ(datos.Recordset().RecordCount(), 4);
    e.srv.Exec("INSERT INTO AH_MOVI (CODIEMPR, CODIAHOR, TIPOORIG, CODIORIG, ESTAMOVI) VALUES (1, 5, 'FOAC', " +
               std::to_string(b) + ", 'A')");
    ASSERT_TRUE(fon.Inversion_ActividadConsulta(datos, "", orden, 5, 0));
    EXPECT_EQ(datos.Recordset().RecordCount(), 1);
}

TEST_F(Actividades, RegistroRechazado) {
    const struct {
        const char* caso;
        const char* tipo;
        double monto;
        const char* preparacion;
        const char* mensaje;
    } casos[] = {
        {"tipo desconocido", "XX", 1, "", "El tipo de actividad 'XX' no es válido."},
        {"excede el balance", "ND", 1000.01, "", "El monto de la actividad excede el balance de la inversión."},
        {"inversión cancelada", "NC", 1, "UPDATE FO_INVE SET ESTAINVE = 'C'", "La inversión 1 no está activa."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.preparacion) e.srv.Exec(c.preparacion);
        fon.Inversion_ActividadLimpia();
        fon.ACT_TIPO = c.tipo;
        fon.ACT_DECR = c.monto;
        int32_t actividad = 0;
        e.usuario->answer(forms::vbYes);
        EXPECT_FALSE(fon.Inversion_ActividadRegis(1, actividad, 1, vb::Variant(vb::Null), 1));
        EXPECT_NE(e.sesion.Mensajes().back().find(c.mensaje), std::string::npos) << e.sesion.Mensajes().back();
        EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_ACTI")), 0);
        EXPECT_DOUBLE_EQ(Balance(), 1000);
    }
    // A certificate changed since its counter was read is refused.
    e.srv.Exec("UPDATE FO_INVE SET ESTAINVE = 'A'");
    const vb::Variant contador = fon.Inversion_ContadorActu(1, 1);
    e.srv.Exec("UPDATE FO_INVE SET REFEINVE = 'otro'");
    fon.Inversion_ActividadLimpia();
    fon.ACT_TIPO = "NC";
    fon.ACT_DECR = 5;
    int32_t actividad = 0;
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(fon.Inversion_ActividadRegis(1, actividad, 1, contador, 0));
    EXPECT_NE(e.sesion.Mensajes().back().find("modificada por otro usuario"), std::string::npos);
    const vb::Variant vigente = fon.Inversion_ContadorActu(1, 1);
    EXPECT_TRUE(fon.Inversion_ActividadRegis(1, actividad, 1, vigente, 0));
}

// Certificate balance 1,000.00, reinvested 50.00, pledged 900.00.
TEST_F(Actividades, AnulacionSegunLoPignorado) {
    const int32_t nd = Registra("ND", 200);   // balance 800
    const int32_t nc = Registra("NC", 200);   // balance 1000
    e.srv.Exec("UPDATE FO_INVE SET BALAACTU = 1000");
    e.srv.Exec("INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, MONTPIGN, ESTAPIGN) VALUES (1, 1, 900, 'A')");
    EXPECT_TRUE(fon.Inversion_ActividadVal_Anula(1, nd)) << "1,200.00 left";
    EXPECT_FALSE(fon.Inversion_ActividadVal_Anula(1, nc)) << "800.00 and 50.00 of interest do not cover 900.00";
    EXPECT_FALSE(fon.Inversion_ActividadVal_Anula(1, 999)) << "missing";
    e.srv.Exec("UPDATE FO_PIGN SET ESTAPIGN = 'B'");
    EXPECT_TRUE(fon.Inversion_ActividadVal_Anula(1, nc)) << "nothing pledged";
    const int32_t apertura = Registra("FO", 0);
    e.srv.Exec("UPDATE FO_ACTI SET DEBICRED = 1000 WHERE CODIACTI = " + std::to_string(apertura));
    e.srv.Exec("INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, MONTPIGN, ESTAPIGN) VALUES (1, 1, 50.01, 'A')");
    EXPECT_FALSE(fon.Inversion_ActividadVal_Anula(1, apertura)) << "0.00 left and 50.00 of interest";

    // Annulled: the balance moves back; once only; its cheque is told about.
    Inserta_Con_Codigos(e.srv, "CH_OPER", "CODIOPER, CODIEMPR, FASEOPER, MODUTRAN, CODIMODU",
                        "(31, 1, 'C', 'FOFO', 1), (32, 1, 'A', 'FOFO', 1)");
    e.srv.Exec("UPDATE FO_ACTI SET CODIACHE = 31 WHERE CODIACTI = " + std::to_string(nd));
    ASSERT_TRUE(fon.Inversion_ActividadAnula(1, nd));
    EXPECT_DOUBLE_EQ(Balance(), 1200);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTAACTI FROM FO_ACTI WHERE CODIACTI = " + std::to_string(nd))), "N");
    EXPECT_EQ(e.sesion.Mensajes().back(),
              "La operación bancaria 31 de la inversión sigue activa: anúlela en el módulo de bancos.");
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(fon.Inversion_ActividadAnula(1, nd));
    EXPECT_NE(e.sesion.Mensajes().back().find("ya está anulada"), std::string::npos);
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(fon.Inversion_ActividadAnula(1, apertura)) << "an opening goes with its certificate";

    // The whole certificate: refused while a pledge holds it, then annulled.
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(fon.Inversion_Anula(1, 1, 0, 0, 0));
    EXPECT_NE(e.sesion.Mensajes().back().find("tiene pignoraciones activas"), std::string::npos);
    e.srv.Exec("UPDATE FO_PIGN SET ESTAPIGN = 'B'");
    const size_t antes = e.sesion.Mensajes().size();
    ASSERT_TRUE(fon.Inversion_Anula(1, 1, 0, 0, 0));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTAINVE FROM FO_INVE")), "N");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_ACTI WHERE ESTAACTI = 'A'")), 0);
    EXPECT_EQ(e.sesion.Mensajes().size(), antes + 1) << "only the live cheque is named";
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(fon.Inversion_Anula(1, 1, 0, 0, 0));
}

TEST_F(Actividades, Pignoraciones) {
    Inserta_Con_Codigos(e.srv, "PR_PRES", "CODIPRES, CODIEMPR, CODICLIE, IDENPRES, ESTAPRES, CUOTMENS, CUOTCAPI",
                        "(21, 1, 2, 'PR000021', 'A', 3, 2), (22, 1, 3, 'PR000022', 'C', 0, 0)");
    Inserta_Con_Codigos(e.srv, "PR_ACTI", "CODIACTI, CODIEMPR, CODIPRES", "(70, 1, 21)");
    e.srv.Exec(R"(
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, MONTDESC, DESCPIGN, ESTAPIGN) VALUES (1, 1, 21, 1, '03/02/2026', 600, 0, 'Garantía', 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, MONTDESC, DESCPIGN, ESTAPIGN) VALUES (1, 1, NULL, 2, '03/04/2026', 200, 0, 'Sin prestamo', 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, MONTDESC, DESCPIGN, ESTAPIGN) VALUES (1, 1, 22, 3, '03/02/2026', 100, 0, 'Cancelado', 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CODIACTI, CINTPUB, FECHPIGN, MONTPIGN, DESCPIGN, ESTAPIGN) VALUES (1, 1, 21, 70, 4, '03/03/2026', 150, 'Liberado', 'B')
)");
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBala(1, 1), 800) << "the cancelled loan's and the released don't count";
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBala(1, 1, " AND FO_PIGN.CODIPRES IS NULL"), 200);
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBala(1, 2), 0);
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBala2(1, 1, 21, ""), 450) << "600 held less 150 released by its activity";
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBala2(1, 1, 99, ""), 0);
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBalaFecha(1, 1, "", "03/01/2026"), 0) << "before every pledge";
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBalaFecha(1, 1, "", "03/03/2026"), 550);
    EXPECT_DOUBLE_EQ(fon.Inversion_PignBalaFecha(1, 1, "", "03/31/2026"), 750);

    ASSERT_TRUE(fon.Inversion_PignCarga(1, 1, L, "2"));
    ASSERT_EQ(L.ListCount(), 3) << "two pledges and the loan's customer line";
    std::vector<std::string> items;
    for (int32_t i = 0; i < L.ListCount(); ++i) items.push_back(L.List(i));
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items[0], Pad("   A:0010000002 PR000021  Luis  Mena", 60));
    EXPECT_EQ(items[1], Pad(Pad("Garantía", 51) + Pad("02/03/2026", 11) + Der("600", 15), 100) + Pad("21", 10) +
                            Pad("1", 10));
    EXPECT_EQ(items[2].substr(100, 20), Pad("", 10) + Pad("2", 10)) << "no loan: no customer line";

    // Registered: each staged item a new pledge, with its note when asked.
    forms::ListBox nuevas(f.get(), "Lpign");
    nuevas.AddItem(Pad(Pad("Nueva 'a'", 51) + Pad("05/03/2026", 11) + Der("100.00", 15), 80) + Pad("S", 20) +
                   Pad("21", 10));
    nuevas.AddItem(Pad(Pad("Sin fecha", 51) + Pad("xx", 11) + Der("50", 15), 100));
    ASSERT_TRUE(fon.Inversion_SpRegistraPign(55, 1, 1, 7, nuevas, -1)) << ::testing::PrintToString(e.sesion.Mensajes());
    const auto r = e.srv.Rows("SELECT CODIPRES, CINTPUB, MONTPIGN, DESCPIGN, CODIUSUA, PIGNCONT, FECHPIGN FROM FO_PIGN "
                              "WHERE CINTPUB > 4 ORDER BY CINTPUB");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(vb::CLng(r[0][0]), 21);
    EXPECT_EQ(vb::CLng(r[0][1]), 5);
    EXPECT_DOUBLE_EQ(vb::CDbl(r[0][2]), 100);
    EXPECT_EQ(vb::CStr(r[0][3]), "Nueva 'a'");
    EXPECT_EQ(vb::CLng(r[0][4]), 7);
    EXPECT_TRUE(r[0][5].IsNull()) << "PIGNCONT -1 goes as Null";
    EXPECT_EQ(vb::CDate(r[0][6]).serial, vb::DateSerial(2026, 3, 5).serial);
    EXPECT_TRUE(r[1][0].IsNull()) << "blank loan characters";
    EXPECT_FALSE(r[1][6].IsNull()) << "no date given: the day's";
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT DESCNOTA FROM FO_FONO")), "Nueva 'a' Monto:100.00");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_FONO")), 1) << "only the item marked S";
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TFOINVE")), 0);

    // More than the balance holds is refused whole.
    forms::ListBox excesiva(f.get(), "Lexc");
    excesiva.AddItem(Pad(Pad("Grande", 51) + Pad("05/03/2026", 11) + Der("500", 15), 100));
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(fon.Inversion_SpRegistraPign(56, 1, 1, 7, excesiva, 0));
    EXPECT_NE(e.sesion.Mensajes().back().find("El monto pignorado excede el balance de la inversión."),
              std::string::npos);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_PIGN")), 6);
}

// One month's interest of certificate 1 (1,000.00 at 12% from 1 March: thirty
// commercial days of 0.33333) less the instalment parts of the other active
// loans it backs.
TEST_F(Actividades, InteresLibreDePignoraciones) {
    Inserta_Con_Codigos(e.srv, "PR_PRES", "CODIPRES, CODIEMPR, CODICLIE, IDENPRES, ESTAPRES, CUOTMENS, CUOTCAPI",
                        "(21, 1, 2, 'PR000021', 'A', 3, 2), (22, 1, 3, 'PR000022', 'C', 40, 40), "
                        "(23, 1, 3, 'PR000023', 'A', 1, 0.5)");
    e.srv.Exec(R"(
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, ESTAPIGN) VALUES (1, 1, 21, 1, '03/02/2026', 600, 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, ESTAPIGN) VALUES (1, 1, 22, 2, '03/02/2026', 100, 'A')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, ESTAPIGN) VALUES (1, 1, 23, 3, '03/02/2026', 100, 'B')
INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, ESTAPIGN) VALUES (1, 1, NULL, 4, '03/02/2026', 200, 'A')
)");
    TConCon conf;
    conf.CEMP_TMES = "C";
    conf.CEMP_DANOI = 360;
    const double mes = 30 * 0.33333;
    struct Caso {
        int32_t inversion, prestamo;
        double libre;
        const char* por_que;
    } casos[] = {
        {1, 99, mes - 5, "the active loan's parts; cancelled, released and loanless pledges don't count"},
        {1, 21, mes, "the loan asked about is never subtracted"},
        {2, 99, 0, "no certificate"},
    };
    for (const auto& c : casos) {
        int32_t prestamo = c.prestamo;
        EXPECT_NEAR(fon.Inversion_PignInteDisp(1, c.inversion, prestamo, conf), c.libre, 1e-6) << c.por_que;
    }
    e.srv.Exec("UPDATE PR_PRES SET CUOTMENS = 9 WHERE CODIPRES = 21");
    int32_t otro = 99;
    EXPECT_EQ(fon.Inversion_PignInteDisp(1, 1, otro, conf), 0) << "parts above the interest leave nothing, not less";
}

}  // namespace
