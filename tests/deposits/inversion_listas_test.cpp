// Investment certificates: the linked lists with their keys at fixed
// positions, the holder checks of deposit accounts, beneficiaries, dossier
// grids and notes.
#include <gtest/gtest.h>

#include <string>

#include "deposits/tconfon.h"
#include "inversion_prueba.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"
#include "core/data/sesion.h"
#include "vb/convert.h"
#include "vb/date.h"

namespace {

using fixture::Inserta_Con_Codigos;

using inversion_prueba::Der;
using inversion_prueba::Pad;


struct Listas : ::testing::Test {
    fixture::EntornoSesion e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox L{f.get(), "L"};
    forms::ComboBox C{f.get(), "C"};
    forms::ComboBox tipos{f.get(), "Ctipo"};
    TConFon fon;
    Listas() {
        Sesion::Codigo_Empresa = 1;
        Inserta_Con_Codigos(e.srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2",
                            "(1, '0010000001', 'Ana', 'Peña', 'Díaz'), (2, '0010000002', 'Luis', 'Mena', NULL), "
                            "(3, '0010000003', 'Rosa', 'Gil', 'Paz')");
        e.srv.Exec(R"(
INSERT INTO FO_INVE (CODIEMPR, CODICLIE, IDENINVE, NUMECONT, ESTAINVE, CODITIMO) VALUES (1, 1, 'I1', '001-0001', 'A', 1)
INSERT INTO FO_INVE (CODIEMPR, CODICLIE, IDENINVE, NUMECONT, ESTAINVE, CODITIMO) VALUES (1, 2, 'I2', '001-0002', 'C', NULL)
INSERT INTO FO_INVE (CODIEMPR, CODICLIE, IDENINVE, NUMECONT, ESTAINVE) VALUES (1, 3, 'I3', '001-0000', 'A')
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 1, 2)
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 1, 3)
)");
        for (const char* t : {"AP Aportacion", "AH Ahorro", "DE Debito", "CH Cheque", "EX Externa", "CA Caja",
                              "TR Transferencia", "CO Concepto", "FO Inversion"})
            tipos.AddItem(t);
    }
};

TEST_F(Listas, TitularYCotitulares) {
    ASSERT_TRUE(fon.Inversion_AsociaCarga2(1, 1, L));
    ASSERT_EQ(L.ListCount(), 3);
    EXPECT_EQ(L.List(0), Pad(Pad("001-0000001 Ana Peña Díaz", 39) + " " + Pad("P-Inversionista", 20), 80) +
                             Pad("1", 10) + Pad("P", 10));
    EXPECT_EQ(L.List(1).substr(40, 20), Pad("C-CoInversionista", 20));
    EXPECT_EQ(L.List(1).substr(80, 10), Pad("2", 10));
    EXPECT_EQ(L.List(1).substr(90, 1), "C");
    // Without co-holders only the holder, role letter at 91.
    ASSERT_TRUE(fon.Inversion_AsociaCarga2(1, 3, L));
    ASSERT_EQ(L.ListCount(), 1);
    EXPECT_EQ(L.List(0).substr(90, 1), "P");

    ASSERT_TRUE(fon.Inversion_AsociaCarga(1, 1, L));
    ASSERT_EQ(L.ListCount(), 2);
    EXPECT_EQ(L.List(0), Pad(Pad("0010000002", 11) + "Luis Mena ", 40) + "2");

    EXPECT_EQ(fon.Inversion_ClientesRela(1, 1), "(CODICLIE = 1 OR CODICLIE = 2 OR CODICLIE = 3)");
    EXPECT_EQ(fon.Inversion_ClientesRela(1, 3), "(CODICLIE = 3)");
    EXPECT_EQ(fon.Inversion_ClientesRela(1, 9), "");
}

TEST_F(Listas, SelectorDeInversionesActivas) {
    ASSERT_TRUE(fon.Inversion_Carga(1, "", C));
    ASSERT_EQ(C.ListCount(), 2) << "active only, once each";
    EXPECT_EQ(C.List(0), Pad("001-0000  Rosa Gil", 40) + Pad("3", 10));
    EXPECT_EQ(C.List(1), Pad("001-0001  Ana Peña", 40) + Pad("1", 10));
    ASSERT_TRUE(fon.Inversion_Carga(1, " AND CODICLIE = 9", C));
    EXPECT_EQ(C.ListCount(), 0);

    ASSERT_TRUE(fon.Inversion_Carga(1, " AND CODICLIE = 1", C));
    EXPECT_TRUE(fon.Inversion_Add(1, 1, C));
    EXPECT_EQ(C.ListIndex(), 0) << "already there: only selected";
    EXPECT_TRUE(fon.Inversion_Add(1, 3, C));
    EXPECT_EQ(C.ListCount(), 2);
    EXPECT_EQ(C.ListIndex(), 1) << "added and selected";
    EXPECT_TRUE(fon.Inversion_Add(1, 2, C));
    EXPECT_EQ(C.ListIndex(), -1) << "not active: nothing selected";
    EXPECT_EQ(C.ListCount(), 2);
}

TEST_F(Listas, PrestamosRetencionesDestinosYOrigenes) {
    Inserta_Con_Codigos(e.srv, "PR_PRES", "CODIPRES, CODIEMPR, CODICLIE, IDENPRES", "(21, 1, 2, 'PR000021')");
    Inserta_Con_Codigos(e.srv, "AH_CUEN", "CODIAHOR, CODIEMPR, CODICLIE, IDENAHOR, CODITIMO",
                        "(7, 1, 1, '0010000071', 1)");
    Inserta_Con_Codigos(e.srv, "CH_BANC", "CODIBANC, CODIEMPR, CTABANC, NOMBBANC, CODITIMO",
                        "(4, 1, '100-200-300-400-500', 'Banco Popular', 2)");
    e.srv.Exec(R"(
INSERT INTO FO_INPR (CODIINVE, CODIPRES) VALUES (1, 21)
INSERT INTO FO_RETE (CODIEMPR, IDENRETE, DESCRETE, PORCRETE) VALUES (1, 'ISR', 'Impuesto', 10)
INSERT INTO FO_RETE (CODIEMPR, IDENRETE, DESCRETE, PORCRETE) VALUES (1, 'OTR', 'Otra', 2.5)
INSERT INTO FO_INRE (CODIINVE, CODIRETE) VALUES (1, 1)
INSERT INTO FO_INRE (CODIINVE, CODIRETE) VALUES (1, 2)
INSERT INTO FO_DEST (CODIINVE, TIPOASOC, CODIASOC, MONTDEST, PORCDEST) VALUES (1, 'AH', 7, 100, 40)
INSERT INTO FO_DEST (CODIINVE, TIPOASOC, CODIENTI, CUENENTI, MONTDEST, PORCDEST) VALUES (1, 'EX', 12, 'CTA-99', 0, 60)
INSERT INTO FO_DEST (CODIINVE, TIPOASOC, MONTDEST, PORCDEST) VALUES (1, 'ZZ', 1, 1)
INSERT INTO FO_ORIG (CODIINVE, TIPOORIG, CODICUEN, MONTORIG) VALUES (1, 'TR', 4, 1500.5)
INSERT INTO FO_ORIG (CODIINVE, TIPOORIG, CODICUEN, MONTORIG) VALUES (1, 'FO', 2, 10)
INSERT INTO FO_ORIG (CODIINVE, TIPOORIG, CODICUEN, MONTORIG) VALUES (1, 'CH', 0, 5)
)");
    ASSERT_TRUE(fon.Inversion_Prestamocarga(1, L));
    ASSERT_EQ(L.ListCount(), 1);
    EXPECT_EQ(L.List(0), Pad(Pad("PR000021", 20) + Pad("Luis Mena", 60), 100) + Pad("21", 10));

    ASSERT_TRUE(fon.Inversion_RetencionCarga(1, L));
    ASSERT_EQ(L.ListCount(), 2);
    EXPECT_EQ(L.List(0), Pad(Pad("ISR", 10) + " Impuesto", 100) + Pad("1", 10));
    EXPECT_DOUBLE_EQ(fon.Inversion_PorcRetencion(1), 12.5);
    EXPECT_DOUBLE_EQ(fon.Inversion_PorcRetencion(3), 0);

    ASSERT_TRUE(fon.Inversion_DestinoInteresCarga(1, 1, L, tipos));
    ASSERT_EQ(L.ListCount(), 2) << "an unknown kind is skipped";
    EXPECT_EQ(L.List(0), Pad(Pad("AH Ahorro", 16) + Pad("001-000007-1", 17) + "    100.00" + "    40.00", 60) +
                             Pad("7", 10) + Pad("1", 10));
    // An outside entity keeps the currency of the row before.
    EXPECT_EQ(L.List(1).substr(16, 17), Pad("CTA-99", 17));
    EXPECT_EQ(L.List(1).substr(60, 20), Pad("12", 10) + Pad("1", 10));

    ASSERT_TRUE(fon.Inversion_OrigenCarga(1, 1, L, tipos));
    ASSERT_EQ(L.ListCount(), 3);
    EXPECT_EQ(L.List(0).substr(16, 17), "100-200-300-400-5") << "only 17 characters of the bank text";
    EXPECT_EQ(L.List(0).substr(33, 12), "     1500.50");
    EXPECT_EQ(L.List(0).substr(60, 10), Pad("4", 10));
    EXPECT_EQ(L.List(0).substr(90, 10), Pad("2", 10));
    EXPECT_EQ(L.List(1).substr(16, 17), Pad("001-0002", 17));
    EXPECT_EQ(L.List(1).substr(90, 10), Pad("0", 10)) << "a certificate with no currency: 0";
    EXPECT_EQ(L.List(2).substr(0, 16), Pad("CH Cheque", 16));
    EXPECT_EQ(L.List(2).substr(80, 10), std::string(10, ' ')) << "nothing at 81..90";

    // The account belongs to the holder or a co-holder.
    Inserta_Con_Codigos(e.srv, "AH_CUEN", "CODIAHOR, CODIEMPR, CODICLIE, IDENAHOR", "(8, 1, 3, 'X'), (9, 1, 9, 'Y')");
    EXPECT_TRUE(fon.Inversion_CuentaCliente(1, 1, 7));
    EXPECT_TRUE(fon.Inversion_CuentaCliente(1, 1, 8));
    EXPECT_FALSE(fon.Inversion_CuentaCliente(1, 1, 9));
    EXPECT_FALSE(fon.Inversion_CuentaClienteAp(1, 1, 1));
}

TEST_F(Listas, Beneficiarios) {
    int32_t codigo = 0;
    ASSERT_TRUE(fon.Beneficiario_Registra(1, codigo, "B-1", "Fundación O'Higgins", "CODIINVE IN (1, 2)", 0, 0, 5,
                                          "123", 2, 4, 1, 30, 1));
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_INVE WHERE CODIBENE = " + std::to_string(codigo))), 2);
    EXPECT_TRUE(fon.Beneficiario_Existe(1, "B-1"));
    EXPECT_FALSE(fon.Beneficiario_Existe(2, "B-1"));
    EXPECT_FALSE(fon.Beneficiario_Existe(1, "B-1' OR '1'='1"));

    int32_t hallado = -1;
    std::string nombre;
    ASSERT_TRUE(fon.Beneficiario_Busca(hallado, "B-1", nombre));
    EXPECT_EQ(hallado, codigo);
    EXPECT_EQ(nombre, "Fundación O'Higgins");
    EXPECT_FALSE(fon.Beneficiario_Busca(hallado, "", nombre));
    EXPECT_EQ(hallado, 0);

    std::string ide, cuenta;
    int32_t entidad = -1, banco = -1, concepto = 77, moneda = -1;
    int16_t forma = -1, transferencia = -1;
    int32_t cero = 0;
    EXPECT_FALSE(fon.Beneficiario_BuscaCod(cero, ide, nombre, entidad, cuenta, forma, banco, transferencia, concepto,
                                           moneda));
    EXPECT_EQ(entidad, 0);
    EXPECT_EQ(concepto, 77) << "the concept is left as the caller passed it";
    int32_t c = codigo;
    ASSERT_TRUE(fon.Beneficiario_BuscaCod(c, ide, nombre, entidad, cuenta, forma, banco, transferencia, concepto,
                                          moneda));
    EXPECT_EQ(ide, "B-1");
    EXPECT_EQ(entidad, 5);
    EXPECT_EQ(cuenta, "123");
    EXPECT_EQ(forma, 2);
    EXPECT_EQ(banco, 4);
    EXPECT_EQ(transferencia, 1);
    EXPECT_EQ(concepto, 30);
    EXPECT_EQ(moneda, 1);

    fon.Beneficiario_Carga(1, L, "");
    ASSERT_EQ(L.ListCount(), 1);
    EXPECT_EQ(L.List(0), Pad("Fundación O'Higgins", 40) + Pad(std::to_string(codigo), 10));
    // Its active certificates only (the cancelled one is assigned too).
    EXPECT_TRUE(fon.Beneficiario_Cargadeta(codigo, L));
    ASSERT_EQ(L.ListCount(), 1);
    EXPECT_EQ(L.List(0), Pad(Pad("001-0001", 15) + Pad("Ana Peña Díaz", 60), 100) + Pad("1", 10) + Pad("1", 10));

    forms::DataControl datos(f.get(), "Datos");
    ASSERT_TRUE(fon.Beneficiario_Consulta(datos, "WHERE CODIEMPR = 1", ""));
    EXPECT_EQ(datos.Recordset().RecordCount(), 1);

    // Saved again with an empty filter: taken off the active certificates only.
    ASSERT_TRUE(fon.Beneficiario_Registra(1, codigo, "B-1", "Otra", "", 0, 0, 0, "", 0, 0, 0, 0, 0));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_INVE WHERE CODIBENE IS NOT NULL")), 1);
    EXPECT_TRUE(fon.Beneficiario_Borra(1, codigo));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_INVE WHERE CODIBENE IS NOT NULL")), 0);
    EXPECT_FALSE(fon.Beneficiario_Borra(1, codigo));
}

TEST_F(Listas, NotasYExpediente) {
    int32_t nota = 0;
    ASSERT_TRUE(fon.InversionNota_Registra(nota, 1, "05/03/2026", "14:30", 7, "Pignorado 'a' préstamo"));
    ASSERT_GT(nota, 0);
    const auto r = e.srv.Rows("SELECT CODIINVE, FECHFONO, CODIUSUA, DESCNOTA FROM FO_FONO");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(vb::CDate(r[0][1]).serial, vb::DateSerial(2026, 3, 5).serial + vb::TimeSerial(14, 30, 0).serial, 1e-6);
    EXPECT_EQ(vb::CStr(r[0][3]), "Pignorado 'a' préstamo");
    int32_t misma = nota;
    ASSERT_TRUE(fon.InversionNota_Registra(misma, 1, "06/03/2026", "09:00", 7, "Cambiada"));
    EXPECT_EQ(misma, nota);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_FONO")), 1);
    int32_t nueva = 0;
    ASSERT_TRUE(fon.InversionNota_Registra(nueva, 1, "06/03/2026", "09:00", 7, "Otra"));
    EXPECT_NE(nueva, nota);
    EXPECT_TRUE(fon.InversionNota_Borrar(nota));
    EXPECT_FALSE(fon.InversionNota_Borrar(nota));

    e.srv.Exec("INSERT INTO FO_EXPE (CODIEMPR, CODIINVE, UBICEXPE, ESTAEXPE) VALUES (1, 1, 'Archivo', 'A'), (1, 1, "
               "'Caja', 'H')");
    forms::DataControl datos(f.get(), "Datos");
    ASSERT_TRUE(fon.InversionExpediente_Consulta(datos, "WHERE CODIINVE = 1", "UBICEXPE"));
    EXPECT_EQ(datos.Recordset().RecordCount(), 1);
    ASSERT_TRUE(fon.InversionExpediente_HistoricoConsulta(datos, "WHERE CODIINVE = 1", ""));
    EXPECT_EQ(datos.Recordset().RecordCount(), 2);
}

}  // namespace
