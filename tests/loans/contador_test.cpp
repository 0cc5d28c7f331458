// Saving a loan back into its row, and the update counter that tells a
// posting whether someone changed the loan since it was read.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "entorno.h"
#include "loans/tconpre.h"
#include "vb/convert.h"

namespace {

const char* kPrestamo =
    "INSERT INTO PR_PRES (CODIEMPR, IDENPRES, CODISUCU, CODICLIE, NUMECONT, RASTINTE, INTEBASE, PORCINTE, PORCCOMI, "
    "PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, FECHVENC, FECHPRES, BALAACTU, BALAULPA, CANTCUOT, "
    "FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, ULTIACTI, FECHREES, FINIPLCM, DESEINTE, LINECRED) "
    "VALUES (1, '001-0000123', 2, 10, 'C-000123', 1, 12.5, 18.25, 1.5, 5, 'S', 'N', 'C', 1000, 800, NULL, "
    "'01/15/2026', 25000.5, 26000, 24, 'M', 30000, 30000, 3, 30, 'A', '02/10/2026', '05/05/2026', '06/06/2026', 77, 0)";

TEST(PrestamoContador, ComparaLosBytesPorContencion) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    // The database numbers the counter itself; the cases are built from the
    // value it gave the row.
    const vb::Variant dado = TConPre().Prestamo_ContadorActu(1, 1);
    ASSERT_EQ(dado.Type(), vb::VarType::ByteArray);
    const std::string guardado = dado.StringRef();
    ASSERT_EQ(guardado.size(), 8u);
    std::string otro = guardado;
    otro[7] = static_cast<char>(otro[7] ^ 0x01);
    std::string alto = guardado;
    alto[7] = static_cast<char>(alto[7] ^ 0x80);
    struct Caso {
        const char* nombre;
        std::string leido;
        bool cambiado;
    };
    const Caso casos[] = {
        {"igual", guardado, false},
        {"otro valor", otro, true},
        {"contenido al principio", guardado.substr(0, 4), false},
        {"solo difiere en un byte alto", alto, true},
    };
    for (const auto& c : casos) {
        TConPre p;
        EXPECT_EQ(p.Prestamo_CambioContadorActu(1, 1, vb::Variant::Bytes(c.leido)), c.cambiado) << c.nombre;
    }
}

TEST(PrestamoContador, CambioDeOtraConexionDetectado) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    TConPre p;
    const vb::Variant leido = p.Prestamo_ContadorActu(1, 1);
    ASSERT_FALSE(leido.IsNull());
    EXPECT_FALSE(p.Prestamo_CambioContadorActu(1, 1, leido));

    // Another connection posts on the loan meanwhile.
    ado::Connection otra = e.srv.Connect();
    otra.Execute("UPDATE PR_PRES SET BALAACTU = 24000 WHERE CODIPRES = 1");
    EXPECT_TRUE(p.Prestamo_CambioContadorActu(1, 1, leido));

    // A counter read afterwards is current again.
    const vb::Variant nuevo = p.Prestamo_ContadorActu(1, 1);
    EXPECT_FALSE(p.Prestamo_CambioContadorActu(1, 1, nuevo));
}

TEST(PrestamoContador, ContadorDadoNuloOEnBlancoNoLee) {
    struct Caso {
        const char* nombre;
        vb::Variant contador;
    };
    const Caso casos[] = {{"nulo", vb::Variant(vb::Null)}, {"vacio", vb::Variant("")}, {"blancos", vb::Variant("   ")}};
    prueba::Entorno e;  // no PR_PRES row at all: a read would report a change
    for (const auto& c : casos) {
        TConPre p;
        EXPECT_FALSE(p.Prestamo_CambioContadorActu(1, 1, c.contador)) << c.nombre;
    }
    TConPre p;
    EXPECT_TRUE(prueba::Igual(p.Prestamo_ContadorActu(1, 99), 0));
    EXPECT_TRUE(p.Prestamo_CambioContadorActu(1, 99, vb::Variant("ABC")));
}

TEST(PrestamoRegistra, GuardarLoLeidoDevuelveLaFila) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    TConPre p;
    int32_t codigo = 1;
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));
    const vb::Variant contador = p.Prestamo_ContadorActu(1, 1);
    p.PRE_FLLA = vb::Variant("20/03/2026");
    p.PRE_CLLA = vb::Variant("19/03/2026");
    ASSERT_TRUE(p.Prestamo_Registra(1, codigo));
    EXPECT_EQ(codigo, 1);
    const auto fila = e.srv.Rows(
        "SELECT CONVERT(VARCHAR(10), FECHVENC, 103), CONVERT(VARCHAR(10), FECHREES, 103), FINIPLCM, DESEINTE, "
        "CONVERT(VARCHAR(10), CLIELLAM, 103), CONVERT(VARCHAR(10), FECHLLAM, 103), ESTAPRES, BALAACTU, NUMECONT "
        "FROM PR_PRES WHERE CODIPRES = 1");
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(vb::CStr(fila[0][0]), "15/01/2026");  // the maturity read as the loan date
    EXPECT_EQ(vb::CStr(fila[0][1]), "05/05/2026");  // kept: the field held no date
    EXPECT_EQ(vb::CStr(fila[0][2]), "06/06/2026");
    EXPECT_EQ(vb::CDbl(fila[0][3]), 77);             // a column the save leaves alone
    EXPECT_EQ(vb::CStr(fila[0][4]), "20/03/2026");   // the call date, since the client was called
    EXPECT_EQ(vb::CStr(fila[0][5]), "20/03/2026");
    EXPECT_EQ(vb::CStr(fila[0][6]), "A");
    EXPECT_EQ(vb::CDbl(fila[0][7]), 25000.5);
    EXPECT_EQ(vb::CStr(fila[0][8]), "C-000123");
    // Our own save changes the row too: a posting prepared before it must reload.
    if (!contador.IsNull()) {
        EXPECT_TRUE(p.Prestamo_CambioContadorActu(1, 1, contador));
    }
}

TEST(PrestamoRegistra, SaldoCeroCancela) {
    struct Caso {
        const char* nombre;
        int16_t linea_credito;
        const char* fecha_canc;  // stored before the save, "" for Null
        const char* estado;
        const char* fecha_esperada;
    };
    const Caso casos[] = {
        {"saldado", 0, "", "C", "10/02/2026"},
        {"linea de credito sigue activa", 1, "", "A", ""},
        {"ya cancelado conserva su fecha", 0, "01/01/2026", "C", "01/01/2026"},
    };
    for (const auto& c : casos) {
        prueba::Entorno e;
        e.srv.Exec(kPrestamo);
        e.srv.Exec("UPDATE PR_PRES SET BALAACTU = 0, LINECRED = " + std::to_string(c.linea_credito) +
                   (*c.fecha_canc ? ", FECHCANC = '01/01/2026'" : ""));
        TConPre p;
        int32_t codigo = 1;
        ASSERT_TRUE(p.Prestamo_Busca(1, codigo)) << c.nombre;
        ASSERT_TRUE(p.Prestamo_Registra(1, codigo)) << c.nombre;
        EXPECT_EQ(p.PRE_ESTA, c.estado) << c.nombre;
        const auto fila =
            e.srv.Rows("SELECT ESTAPRES, CONVERT(VARCHAR(10), FECHCANC, 103) FROM PR_PRES WHERE CODIPRES = 1");
        EXPECT_EQ(vb::CStr(fila[0][0]), c.estado) << c.nombre;
        EXPECT_EQ(fila[0][1].IsNull() ? std::string() : vb::CStr(fila[0][1]), c.fecha_esperada) << c.nombre;
    }
}

TEST(PrestamoRegistra, PrestamoNuevo) {
    prueba::Entorno e;
    TConPre p;
    p.PRE_IDEN = "002-0000001";
    p.PRE_CLIE = 4;
    p.PRE_NUME = "C-1";
    p.PRE_TCAL = "S";
    p.PRE_TACU = "N";
    p.PRE_TMOR = "C";
    p.PRE_FPAG = "M";
    p.PRE_FPRE = vb::Variant("01/03/2026");
    p.PRE_FVEN = vb::Variant("01/03/2027");
    p.PRE_FINI = vb::Variant("05/03/2026");
    p.PRE_MPRE = 1500.456;
    int32_t codigo = 0;
    ASSERT_TRUE(p.Prestamo_Registra(3, codigo));
    EXPECT_GT(codigo, 0);
    const auto fila = e.srv.Rows(
        "SELECT CODIEMPR, BALAACTU, BALAULPA, CONVERT(VARCHAR(10), ULTIACTI, 103), CONVERT(VARCHAR(10), ULTICALC, 103), "
        "IDENPRES FROM PR_PRES WHERE CODIPRES = " + std::to_string(codigo));
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(vb::CLng(fila[0][0]), 3);
    EXPECT_EQ(vb::CDbl(fila[0][1]), 1500.46);
    EXPECT_EQ(vb::CDbl(fila[0][2]), 1500.46);
    EXPECT_EQ(vb::CStr(fila[0][3]), "05/03/2026");
    EXPECT_EQ(vb::CStr(fila[0][4]), "05/03/2026");
    EXPECT_EQ(vb::CStr(fila[0][5]), "002-0000001");
}

TEST(PrestamoRegistra, ReiniciarUnPrestamoInexistenteNoAgregaFila) {
    prueba::Entorno e;
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    TConPre p;
    p.PRE_IDEN = "X";
    int32_t codigo = 99;
    EXPECT_FALSE(p.Prestamo_Registra(1, codigo, true));
    EXPECT_EQ(codigo, 99);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_PRES")), 0);
}

TEST(PrestamoActualizaCampo, UnaColumna) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    TConPre p;
    EXPECT_TRUE(p.Prestamo_ActualizaCampo(1, 1, "NUMEPOLI", vb::Variant("POL-9")));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT NUMEPOLI FROM PR_PRES WHERE CODIPRES = 1")), "POL-9");
    EXPECT_FALSE(p.Prestamo_ActualizaCampo(1, 42, "NUMEPOLI", vb::Variant("X")));
}

}  // namespace
