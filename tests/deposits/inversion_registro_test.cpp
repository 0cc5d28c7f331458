// Investment certificates: the record (defaults, loads, lookups, update
// counter, one-column update) and its registration with the staged lists.
#include <gtest/gtest.h>

#include <string>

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


struct Inversiones : ::testing::Test {
    fixture::EntornoSesion e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    Inversiones() {
        Inserta_Con_Codigos(e.srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2, TIPOCLIE",
                            "(1, '0010000001', 'Ana', 'Peña', 'Díaz', 'F'), (2, '0010000002', 'Luis', 'O''Neil', "
                            "NULL, 'F'), (3, '0010000003', 'Rosa', 'Mena', 'Gil', 'F')");
        Inserta_Con_Codigos(e.srv, "GE_SUCU", "CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU", "(1, 1, '01', 'Principal')");
        Inserta_Con_Codigos(e.srv, "GE_DIST", "CODIDIST, CODIEMPR, CODISUCU, IDENDIST, DESCDIST",
                            "(4, 1, 1, '002', 'Norte')");
        Inserta_Con_Codigos(e.srv, "FO_TIPO", "CODITIPO, CODIEMPR, IDENTIPO, DESCTIPO", "(1, 1, 'CF', 'Certificado')");
    }
};

TEST_F(Inversiones, LimpiaDejaLosValoresPorDefecto) {
    TConFon fon;
    fon.FON_CONT = "X";
    fon.FON_ESTA = "C";
    fon.FON_CLIE = vb::Variant(int32_t{5});
    fon.FON_AURE = vb::Variant(int32_t{1});
    fon.FON_BACT = 9;
    fon.FON_IDSU = "x";
    fon.FON_CODI = 1;
    fon.Inversion_Limpia();
    EXPECT_EQ(fon.FON_CONT, "0");
    EXPECT_EQ(fon.FON_ESTA, "A");
    EXPECT_EQ(fon.FON_FOCO, "F");
    EXPECT_EQ(fon.FON_CODI, 31);
    EXPECT_EQ(fon.FON_COFR, 30);
    EXPECT_EQ(vb::CLng(fon.FON_AURE), 0);
    EXPECT_TRUE(fon.FON_CLIE.IsNull());
    EXPECT_TRUE(fon.FON_FVEN.IsNull());
    EXPECT_DOUBLE_EQ(fon.FON_BACT, 0);
    EXPECT_EQ(fon.FON_IDSU, "");
}

// Every field written by the registration procedure and read back by the load.
TEST_F(Inversiones, RegistraYLeeCadaColumna) {
    TConFon fon;
    fon.FON_SUCU = vb::Variant(int32_t{1});
    fon.FON_DIST = vb::Variant(int32_t{4});
    fon.FON_IDEN = "010002-000017";
    fon.FON_CLIE = vb::Variant(int32_t{2});
    fon.FON_CONT = "FO-0000017";
    fon.FON_PORC = 7.25;
    fon.FON_TIPO = vb::Variant(int32_t{1});
    fon.FON_FVEN = vb::Variant(vb::DateSerial(2027, 3, 15));
    fon.FON_FINV = vb::Variant(vb::DateSerial(2026, 3, 15));
    fon.FON_BACT = 15000.5;
    fon.FON_CUOT = 12;
    fon.FON_NOTA = vb::Variant(int32_t{44});
    fon.FON_CARA = vb::Variant(int32_t{2});
    fon.FON_AGEN = vb::Variant(int32_t{3});
    fon.FON_MONT = 15000.5;
    fon.FON_ACUM = 10.1;
    fon.FON_IPAG = 20.2;
    fon.FON_IREI = 30.3;
    fon.FON_IACU = 40.4;
    fon.FON_AURE = vb::Variant(int16_t{1});
    fon.FON_CLAS = vb::Variant(int32_t{6});
    fon.FON_IDSU = "IN-001-0000000007";
    fon.FON_DICL = 0;
    fon.FON_EMCL = 9;
    fon.FON_COVE = std::string(45, 'A');
    fon.FON_CINI = 1;
    fon.FON_TICH = 2;
    fon.FON_REFE = "Ref 'uno'";
    fon.FON_SECT = vb::Variant(int32_t{8});
    fon.FON_FOCO = "M";
    fon.FON_CODI = 15;
    fon.FON_COFR = 28;
    fon.FON_ULAP = "15/04/2026";
    fon.FON_PRAP = "no es fecha";
    fon.FON_TIMO = vb::Variant(int32_t{2});
    fon.FON_TASAPREF = 1;
    fon.FON_VCHEQ = 1;
    int32_t codigo = 0;
    ASSERT_TRUE(fon.Inversion_Registra(1, codigo, "")) << ::testing::PrintToString(e.sesion.Mensajes());
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(fon.FON_IDSU, "IN0010000000007") << "sent without dashes, kept so";

    TConFon l;
    int32_t leido = codigo;
    ASSERT_TRUE(l.Inversion_Busca(1, leido));
    EXPECT_EQ(vb::CLng(l.FON_SUCU), 1);
    EXPECT_EQ(vb::CLng(l.FON_DIST), 4);
    EXPECT_EQ(l.FON_IDEN, "010002-000017");
    EXPECT_EQ(vb::CLng(l.FON_CLIE), 2);
    EXPECT_EQ(l.FON_CONT, "FO-0000017");
    EXPECT_DOUBLE_EQ(l.FON_PORC, 7.25);
    EXPECT_EQ(vb::CLng(l.FON_TIPO), 1);
    EXPECT_EQ(vb::CDate(l.FON_FVEN).serial, vb::DateSerial(2027, 3, 15).serial);
    EXPECT_EQ(vb::CDate(l.FON_FINV).serial, vb::DateSerial(2026, 3, 15).serial);
    EXPECT_DOUBLE_EQ(l.FON_BACT, 15000.5);
    EXPECT_EQ(l.FON_CUOT, 12);
    EXPECT_EQ(vb::CLng(l.FON_NOTA), 44);
    EXPECT_TRUE(l.FON_FCAN.IsNull());
    EXPECT_EQ(vb::CLng(l.FON_CARA), 2);
    EXPECT_TRUE(l.FON_NEGO.IsNull());
    EXPECT_EQ(vb::CLng(l.FON_AGEN), 3);
    EXPECT_DOUBLE_EQ(l.FON_MONT, 15000.5);
    EXPECT_DOUBLE_EQ(l.FON_ACUM, 10.1);
    EXPECT_DOUBLE_EQ(l.FON_IPAG, 20.2);
    EXPECT_DOUBLE_EQ(l.FON_IREI, 30.3);
    EXPECT_DOUBLE_EQ(l.FON_IACU, 40.4);
    EXPECT_TRUE(l.FON_INBE.IsNull());
    EXPECT_EQ(vb::CLng(l.FON_AURE), 1);
    EXPECT_EQ(vb::CLng(l.FON_CLAS), 6);
    EXPECT_EQ(l.FON_IDSU, "IN-001-0000000007") << "loaded with dashes";
    EXPECT_EQ(l.FON_DICL, 0);
    EXPECT_TRUE(e.srv.Value("SELECT CODIDICL FROM FO_INVE").IsNull()) << "0 goes without value";
    EXPECT_EQ(l.FON_EMCL, 9);
    EXPECT_EQ(l.FON_COVE, std::string(40, 'A')) << "cut to 40";
    EXPECT_EQ(l.FON_CINI, 1);
    EXPECT_EQ(l.FON_CAAN, 0);
    EXPECT_EQ(l.FON_TICH, 2);
    EXPECT_EQ(l.FON_REFE, "Ref 'uno'");
    EXPECT_EQ(vb::CLng(l.FON_SECT), 8);
    EXPECT_EQ(l.FON_FOCO, "M");
    EXPECT_EQ(l.FON_CODI, 15);
    EXPECT_EQ(l.FON_COFR, 28);
    EXPECT_EQ(l.FON_ULAP, "15/04/2026");
    EXPECT_EQ(l.FON_PRAP, "") << "not a date: sent Null";
    EXPECT_EQ(vb::CLng(l.FON_TIMO), 2);
    EXPECT_EQ(l.FON_TASAPREF, 1);
    EXPECT_EQ(l.FON_VCHEQ, 1);
    EXPECT_EQ(l.FON_ESTA, "A");
    EXPECT_EQ(l.FON_OTRE, "");
    EXPECT_DOUBLE_EQ(l.FON_MEMB, 0);
    EXPECT_DOUBLE_EQ(l.FON_BDIS, 15000.5);

    // Rewritten under its code: a change of one field stands, nothing is added.
    l.FON_REFE = "Otra";
    l.FON_NEGO = vb::Variant(int32_t{5});
    int32_t mismo = codigo;
    ASSERT_TRUE(l.Inversion_Registra(1, mismo, ""));
    EXPECT_EQ(mismo, codigo);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_INVE")), 1);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT REFEINVE FROM FO_INVE")), "Otra");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODITINE FROM FO_INVE")), 5);
}

TEST_F(Inversiones, RegistroRechazado) {
    const struct {
        const char* caso;
        int32_t cliente;
        const char* identificador;
        const char* mensaje;
    } casos[] = {
        {"cliente inexistente", 99, "X1", "El cliente de la inversión no existe."},
        {"sin identificador", 1, "", "La inversión no tiene identificador."},
        {"identificador repetido", 1, "010002-000001", "Ya existe otra inversión con el identificador 010002-000001."},
    };
    e.srv.Exec("INSERT INTO FO_INVE (CODIEMPR, CODICLIE, IDENINVE) VALUES (1, 1, '010002-000001')");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TConFon fon;
        fon.FON_CLIE = vb::Variant(c.cliente);
        fon.FON_IDEN = c.identificador;
        int32_t codigo = 0;
        e.usuario->answer(forms::vbYes);  // the handler asks: leave
        const size_t antes = e.sesion.Mensajes().size();
        EXPECT_FALSE(fon.Inversion_Registra(1, codigo, ""));
        EXPECT_EQ(codigo, 0);
        const auto m = e.sesion.Mensajes();
        ASSERT_GE(m.size(), antes + 2);
        EXPECT_NE(m[antes].find(c.mensaje), std::string::npos) << m[antes];
        EXPECT_EQ(m.back(), "Error al registrar el fondo de inversiones");
    }
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_INVE")), 1);
}

TEST_F(Inversiones, BuscaCasosDelRegistro) {
    e.srv.Exec(R"(
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, IDENINVE, NUMECONT, BALAACTU, MONTEMBA, CODITIMO, FECHULAP) VALUES (1, 1, 1, 'A1', '001-0001', 1000, NULL, NULL, NULL)
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, IDENINVE, NUMECONT, BALAACTU, MONTEMBA, CODITIMO, FECHULAP) VALUES (1, 1, 2, 'A2', '001-0002', 1000, 250.004, 1, '04/30/2026')
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, IDENINVE, NUMECONT, BALAACTU) VALUES (2, 1, 2, 'B1', '001-0001', 5)
)");
    const struct {
        int32_t codigo;
        const char* identificador;
        bool hay;
        int32_t codigo_leido;
        double memb, bdis;
        int32_t moneda;
        const char* ulap;
    } casos[] = {
        {1, "", true, 1, 0, 1000, 0, ""},
        {2, "", true, 2, 250.004, 750, 1, "30/04/2026"},
        {0, "A2", true, 2, 250.004, 750, 1, "30/04/2026"},  // by identifier, code given back
        {0, "", false, 0, 0, 0, 0, ""},                      // blank identifier: nothing
        {3, "", false, 3, 0, 0, 0, ""},                      // another company's
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + c.identificador);
        TConFon fon;
        fon.FON_CONT = "sucio";
        int32_t codigo = c.codigo;
        EXPECT_EQ(fon.Inversion_Busca(1, codigo, c.identificador), c.hay);
        EXPECT_EQ(codigo, c.codigo_leido);
        EXPECT_NEAR(fon.FON_MEMB, c.memb, 1e-9);
        EXPECT_DOUBLE_EQ(fon.FON_BDIS, c.bdis);
        EXPECT_EQ(vb::CLng(c.hay ? fon.FON_TIMO : vb::Variant(int32_t{0})), c.moneda);
        EXPECT_EQ(fon.FON_ULAP, c.ulap);
        if (!c.hay) {
            EXPECT_EQ(fon.FON_CONT, "0");
        }
    }
    // The filter stands between the company and the key.
    TConFon fon;
    int32_t codigo = 1;
    EXPECT_FALSE(fon.Inversion_Busca(1, codigo, "", " AND CODICLIE = 2"));
}

TEST_F(Inversiones, BusquedasPorIdentificadorContratoYCliente) {
    e.srv.Exec(R"(
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODIDIST, CODICLIE, IDENINVE, NUMECONT, ESTAINVE, BALAACTU, MONTEMBA) VALUES (1, 1, 4, 1, '010002-000007', '001-0042', 'A', 900, 100)
INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODIDIST, CODICLIE, IDENINVE, NUMECONT, ESTAINVE, BALAACTU) VALUES (1, 1, 4, 2, '001002-000120', '001-0043', 'C', 50)
INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (1, 2, 3)
)");
    // The contract matches however its dash was typed; the identifier only as it stands.
    const struct {
        const char* texto;
        bool hay;
        int32_t codigo;
    } ide[] = {{"001-0042", true, 1}, {"0010042", true, 1}, {"00-10-042", true, 1}, {"010002-000007", true, 1},
               {"0100020000", false, 0}, {"001-9999", false, 0}};
    for (const auto& c : ide) {
        SCOPED_TRACE(c.texto);
        TConFon fon;
        int32_t codigo = -5;
        EXPECT_EQ(fon.Inversion_ExisteIde(1, c.texto, codigo, ""), c.hay);
        EXPECT_EQ(codigo, c.codigo);
        if (c.hay) {
            EXPECT_DOUBLE_EQ(fon.FON_BDIS, 800);
            EXPECT_EQ(fon.FON_ESTA, "A");
        }
    }
    // With a filter the co-holders' certificates are looked through as well.
    TConFon fon;
    int32_t codigo = 0;
    EXPECT_TRUE(fon.Inversion_ExisteIde(1, "001002-000120", codigo, " AND ESTAINVE='A'"));
    EXPECT_EQ(codigo, 2);

    // By identifier and/or contract; both blank takes the first the filter admits.
    int32_t c2 = 0;
    EXPECT_TRUE(fon.Inversion_BuscaIde(1, vb::Variant(std::string("")), "", c2, " AND ESTAINVE='C'"));
    EXPECT_EQ(c2, 2);
    EXPECT_TRUE(fon.Inversion_BuscaIde(1, vb::Variant(std::string("010002-000007")), "001-0042", c2, ""));
    EXPECT_EQ(c2, 1);
    EXPECT_FALSE(fon.Inversion_BuscaIde(1, vb::Variant(std::string("010002-000007")), "001-0043", c2, ""));
    EXPECT_EQ(c2, 0);

    // A holder, a co-holder, nobody.
    std::string iden;
    bool asociado = true;
    EXPECT_TRUE(fon.Inversion_ExisteCliente(1, 2, iden, asociado));
    EXPECT_EQ(iden, "001002-000120");
    EXPECT_FALSE(asociado);
    EXPECT_TRUE(fon.Inversion_ExisteCliente(1, 3, iden, asociado));
    EXPECT_TRUE(asociado);
    iden = "igual";
    EXPECT_FALSE(fon.Inversion_ExisteCliente(1, 9, iden, asociado));
    EXPECT_EQ(iden, "igual");

    // The last sequence of the district (characters 8 to 12).
    int32_t ultimo = -1;
    EXPECT_TRUE(fon.Inversion_Ultima_Busca(1, 1, 4, ultimo));
    EXPECT_EQ(ultimo, 12) << "characters 8 to 12 of 001002-000120";
    EXPECT_TRUE(fon.Inversion_Ultima_Busca(1, 1, 5, ultimo));
    EXPECT_EQ(ultimo, 0);

    // Another certificate of the branch with that contract; never itself.
    EXPECT_TRUE(fon.Inversion_ExisteNoDocumento(1, 1, "010002-000099", "001-0042"));
    EXPECT_FALSE(fon.Inversion_ExisteNoDocumento(1, 1, "010002-000007", "001-0042"));
    EXPECT_FALSE(fon.Inversion_ExisteNoDocumento(1, 2, "010002-000099", "001-0042"));
    EXPECT_FALSE(fon.Inversion_ExisteNoDocumento(1, 1, "x", "001-0042' OR '1'='1"));
}

TEST_F(Inversiones, ContadorCampoYConsulta) {
    e.srv.Exec("INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, IDENINVE, NUMECONT) VALUES (1, 1, 1, 'A1', '1')");
    TConFon fon;
    const vb::Variant leido = fon.Inversion_ContadorActu(1, 1);
    EXPECT_FALSE(fon.Inversion_CambioContadorActu(1, 1, leido));
    EXPECT_FALSE(fon.Inversion_CambioContadorActu(1, 1, vb::Variant(vb::Null)));
    EXPECT_FALSE(fon.Inversion_CambioContadorActu(1, 1, vb::Variant(std::string("  "))));
    EXPECT_EQ(vb::CLng(fon.Inversion_ContadorActu(1, 99)), 0);

    ASSERT_TRUE(fon.Inversion_ActualizaCampo(1, 1, "REFEINVE", vb::Variant(std::string("O'Hara"))));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT REFEINVE FROM FO_INVE")), "O'Hara");
    EXPECT_TRUE(fon.Inversion_CambioContadorActu(1, 1, leido)) << "someone changed the row";
    EXPECT_FALSE(fon.Inversion_ActualizaCampo(1, 7, "REFEINVE", vb::Variant(std::string("x"))));

    forms::DataControl datos(f.get(), "Datos");
    std::string orden;
    ASSERT_TRUE(fon.Inversion_Consulta(datos, " WHERE CODIEMPR = 1", orden, "", false, false));
    EXPECT_EQ(orden, "IDENINVE");
    EXPECT_EQ(datos.Recordset().RecordCount(), 1);
    EXPECT_EQ(vb::CStr(datos.Recordset()("NOMBCLIE").Value()), "Ana");
    EXPECT_TRUE(datos.Recordset().ActiveConnection().IsNothing());
    ASSERT_TRUE(fon.Inversion_Consulta(datos, " WHERE CODIEMPR = 1", orden, "", true, true));
    EXPECT_EQ(datos.Recordset().RecordCount(), 0) << "through co-holders: it has none";
}

// The lists staged under one batch become the certificate's links.
TEST_F(Inversiones, RegistraConSusListas) {
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Usuario = 7;
    e.srv.Exec("INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
               "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
               "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, PORPIGIN, CONDPRAP, CONDFOAH, CONDFODE) VALUES (1, "
               "'S', 'T', 'R', 360, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, 90, 31, 32, 33)");
    forms::ListBox asociados(f.get(), "Lasoc"), destinos(f.get(), "Ldest"), origenes(f.get(), "Lorig"),
        prestamos(f.get(), "Lpres"), retenciones(f.get(), "Lrete"), politica(f.get(), "Lpota");
    auto Persona = [](const std::string& codigo, const std::string& rol) {
        return Pad("x", 80) + Pad(codigo, 10) + Pad(rol, 10);
    };
    asociados.AddItem(Persona("1", "P"));  // the holder's own item: not staged
    asociados.AddItem(Persona("3", "C"));
    asociados.AddItem(Persona("2", "C"));
    destinos.AddItem(Pad(Pad("AH Ahorro", 16) + Pad("001-000001-1", 17) + Der("100.00", 10) + Der("40.00", 9), 60) +
                     Pad("7", 10) + Pad("1", 10));
    destinos.AddItem(Pad(Pad("EX Externa", 16) + Pad("CTA-99", 17) + Der("0.00", 10) + Der("60.00", 9), 60) +
                     Pad("12", 10) + Pad("0", 10));
    origenes.AddItem(Pad(Pad("AP Aportacion", 16) + Pad("x", 17) + Der("500.00", 12), 60) + Pad("5", 10) +
                     Pad("", 20) + Pad("1", 10));
    origenes.AddItem(Pad(Pad("CH Cheque", 16) + Pad("", 17) + Der("250.50", 12), 60) + Pad("0", 10) + Pad("", 10) + Pad("77", 10) +
                     Pad("1", 10));
    prestamos.AddItem(Pad("PR-1", 100) + Pad("21", 10));
    retenciones.AddItem(Pad("ISR", 100) + Pad("3", 10));
    politica.AddItem(Der("6", 10) + " " + Der("7.5", 10));

    TConFon fon;
    fon.FON_CLIE = vb::Variant(int32_t{1});
    fon.FON_IDEN = "010002-000001";
    int32_t codigo = 0;
    std::string marca = " S ";
    ASSERT_TRUE(fon.Inversion_SpRegistra(88, 1, codigo, asociados, destinos, origenes, prestamos, marca, retenciones,
                                         politica))
        << ::testing::PrintToString(e.sesion.Mensajes());
    ASSERT_GT(codigo, 0);
    const std::string c = std::to_string(codigo);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT REGIORIG FROM FO_INVE")), "S");
    EXPECT_EQ(e.srv.Rows("SELECT CODICLIE FROM FO_ASOC WHERE CODIINVE = " + c + " ORDER BY CODIASOC").size(), 2u);
    const auto d = e.srv.Rows("SELECT TIPOASOC, CODIASOC, CODIENTI, CUENENTI, MONTDEST, PORCDEST FROM FO_DEST ORDER BY "
                              "CODIDEST");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(vb::CStr(d[0][0]), "AH");
    EXPECT_EQ(vb::CLng(d[0][1]), 7);
    EXPECT_TRUE(d[0][2].IsNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(d[0][4]), 100);
    EXPECT_DOUBLE_EQ(vb::CDbl(d[0][5]), 40);
    EXPECT_EQ(vb::CStr(d[1][0]), "EX");
    EXPECT_TRUE(d[1][1].IsNull()) << "an outside entity has no account code";
    EXPECT_EQ(vb::CLng(d[1][2]), 12);
    EXPECT_EQ(vb::CStr(d[1][3]), "CTA-99");
    const auto o = e.srv.Rows("SELECT TIPOORIG, CODICUEN, MONTORIG, CODIACDE, CODICONC, CODIUSUA FROM FO_ORIG ORDER BY "
                              "CODIORIG");
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(vb::CStr(o[0][0]), "AP");
    EXPECT_EQ(vb::CLng(o[0][1]), 5);
    EXPECT_DOUBLE_EQ(vb::CDbl(o[0][2]), 500);
    EXPECT_EQ(vb::CLng(o[0][3]), 0) << "blank at 81..90";
    EXPECT_EQ(vb::CLng(o[0][4]), 31) << "the contribution debit concept";
    EXPECT_DOUBLE_EQ(vb::CDbl(o[1][2]), 250.5);
    EXPECT_EQ(vb::CLng(o[1][3]), 77);
    EXPECT_TRUE(o[1][4].IsNull()) << "a cheque takes no concept";
    EXPECT_EQ(vb::CLng(o[1][5]), 7) << "the user who staged it";
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODIPRES FROM FO_INPR")), 21);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODIRETE FROM FO_INRE")), 3);
    const auto p = e.srv.Rows("SELECT CANTMESE, PORCTASA FROM FO_POTA");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(vb::CLng(p[0][0]), 6);
    EXPECT_DOUBLE_EQ(vb::CDbl(p[0][1]), 7.5);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TFOINVE")), 0);

    // Registered again with empty lists: its links go.
    forms::ListBox vacia(f.get(), "Lvacia");
    vacia.AddItem(Persona("1", "P"));
    forms::ListBox nada(f.get(), "Lnada");
    ASSERT_TRUE(fon.Inversion_SpRegistra(89, 1, codigo, vacia, nada, nada, nada, marca, nada, nada));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_ASOC")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_DEST")), 0);

    // A refused registration leaves no row of its batch.
    fon.FON_CLIE = vb::Variant(int32_t{99});
    e.usuario->answer(forms::vbYes);
    int32_t otro = 0;
    EXPECT_FALSE(fon.Inversion_SpRegistra(90, 1, otro, asociados, destinos, origenes, prestamos, marca, retenciones,
                                          politica));
    EXPECT_EQ(e.sesion.Mensajes().back(), "Error al registrar el fondo de inversiones");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TFOINVE")), 0);

    // A list that cannot be staged stops the registration before the procedure
    // and takes the rows already staged with it.
    e.srv.Exec("DROP TABLE TFOINVE");
    e.srv.Exec("CREATE TABLE TFOINVE (CODITFOI INT IDENTITY(1,1) PRIMARY KEY, CODIUNIC INT NOT NULL, CODIEMPR INT NULL, "
               "TIPOREGI VARCHAR(2) NOT NULL, CODICLIE INT NULL, TIPOASOC VARCHAR(2) NULL, CODIASOC INT NULL, CODIACDE "
               "INT NULL, CODIPRES INT NULL, MONTDEST FLOAT NULL, MONTPIGN FLOAT NULL, DESCPIGN VARCHAR(100) NULL)");
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    int32_t ninguno = 0;
    EXPECT_FALSE(fon.Inversion_SpRegistra(91, 1, ninguno, asociados, destinos, origenes, prestamos, marca, retenciones,
                                          politica));
    EXPECT_EQ(e.sesion.Mensajes().back(), "No se pudo registrar la relación fondo de inversión - préstamos que la garantiza");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TFOINVE")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM FO_INVE")), 1);
}

}  // namespace
