// Account identifiers: the check digit of a typed identifier, a new account's
// identifier in either layout, the newest sequence of a branch and district,
// the standardised identifier, and the customer's account and membership.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/cuentas.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/constants.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"

namespace {

using Entorno = fixture::EntornoSesion;

void Sistema(Entorno& e, int16_t tipo) {
    e.srv.Exec("DELETE FROM A_CONSCONF\nINSERT INTO A_CONSCONF (TIPOSIST) VALUES (" + std::to_string(tipo) + ")");
    Sesion::Tipo_Sistema = tipo;
}

// Transactions open on the main connection.
int32_t Abiertas() {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT @@TRANCOUNT AS N");
    const int32_t n = vb::CLng(rs("N").Value());
    rs.Close();
    return n;
}

bool Menciona(const std::vector<std::string>& mensajes, const std::string& texto) {
    for (const std::string& m : mensajes)
        if (m.find(texto) != std::string::npos) return true;
    return false;
}

// The Luhn digit over every preceding digit; a sum that is a multiple of ten
// gives 0. A typed identifier of the wrong length for the installation's
// layout, or with letters, is refused and left as typed.
TEST(IdentificadorManual, CheckDigitByLayout) {
    Entorno e;
    struct Caso {
        int16_t sistema;
        const char* tecleado;
        const char* completo;  // "": refused
    };
    const Caso casos[] = {
        {0, "001000025", "0010000255"},
        {0, "001-000025", "0010000255"},  // dashes are dropped
        {0, "001000002", "0010000024"},
        {0, "000000000", "0000000000"},
        {1, "0010021000025", "00100210000251"},
        {1, "0010022000001", "00100220000010"},  // digit sum a multiple of ten
        {0, "0010021000025", ""},
        {1, "001000025", ""},
        {0, "00100002A", ""},
        {0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tecleado) + " / " + std::to_string(c.sistema));
        Sistema(e, c.sistema);
        std::string ahorro = c.tecleado, aporta = c.tecleado;
        const bool esperado = *c.completo != '\0';
        TConAho a;
        TConIng i;
        if (!esperado) {
            e.usuario->answer(forms::vbYes);  // leave, on each refusal
            e.usuario->answer(forms::vbYes);
        }
        EXPECT_EQ(a.Ahorro_FormaCodigoManual(ahorro, "D"), esperado);
        EXPECT_EQ(i.Aportacion_FormaCodigoManual(aporta, ""), esperado);
        EXPECT_EQ(ahorro, esperado ? c.completo : c.tecleado);
        EXPECT_EQ(aporta, ahorro);
        if (!esperado) {
            EXPECT_TRUE(Menciona(e.sesion.Mensajes(), "dígitos sin el dígito verificador"));
        }
    }
}

// A new identifier follows the newest of its branch and district (kinds of
// one table share the sequence), carries the kind's digit in the long layout
// and the check digit in both.
TEST(FormaCodigo, NextIdentifierInEitherLayout) {
    Entorno e;
    e.srv.Exec("SET IDENTITY_INSERT GE_SUCU ON\n"
               "INSERT INTO GE_SUCU (CODIEMPR, CODISUCU, IDENSUCU) VALUES (1, 4, '001')\n"
               "INSERT INTO GE_SUCU (CODIEMPR, CODISUCU, IDENSUCU) VALUES (1, 5, 'X1')\n"
               "SET IDENTITY_INSERT GE_SUCU OFF\n"
               "SET IDENTITY_INSERT GE_DIST ON\n"
               "INSERT INTO GE_DIST (CODIDIST, CODISUCU, IDENDIST) VALUES (7, 4, '002')\n"
               "SET IDENTITY_INSERT GE_DIST OFF\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODIDIST, IDENAHOR, TIPOCUEN) VALUES (1, 4, 7, '00100210000251', 'A')\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODIDIST, IDENAHOR, TIPOCUEN) VALUES (1, 4, 7, '0010000255', 'A')\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODIDIST, IDENAHOR, TIPOCUEN) VALUES (2, 4, 7, '00100210000905', 'A')");
    struct Caso {
        int16_t sistema;
        const char* tipo;  // nullptr: a certificate
        int32_t sucursal;
        const char* esperado;  // "": refused
    };
    const Caso casos[] = {
        {1, "A", 4, "00100210000269"},
        {1, "D", 4, "00100220000267"},
        {1, nullptr, 4, "00100230000018"},
        {0, "A", 4, "0010000263"},
        {0, nullptr, 4, "0010000016"},
        {0, "A", 5, ""},  // a branch identifier that is not three digits
        {0, "A", 99, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo ? c.tipo : "cert") + " / " + std::to_string(c.sistema));
        Sistema(e, c.sistema);
        std::string ide = "previo";
        if (!*c.esperado) e.usuario->answer(forms::vbYes);
        const bool hecho = c.tipo ? TConAho().Ahorro_FormaCodigo(1, c.sucursal, 7, c.tipo, ide)
                                  : TConIng().Aportacion_FormaCodigo(1, c.sucursal, 7, ide);
        EXPECT_EQ(hecho, *c.esperado != '\0');
        EXPECT_EQ(ide, *c.esperado ? c.esperado : "previo");
    }
    Sistema(e, 1);
    EXPECT_EQ(Rutinas::Formato_Cuenta("00100210000269"), "001-002-1000026-9");
    Sistema(e, 0);
    EXPECT_EQ(Rutinas::Formato_Cuenta("0010000263"), "001-000026-3");

    // Only identifiers whose district part is the district's count as the
    // newest; the ten-digit one is left out.
    int32_t ultima = -1;
    EXPECT_TRUE(TConAho().Ahorro_Ultima_Busca(1, 4, 7, ultima));
    EXPECT_EQ(ultima, 25);
    e.srv.Exec("DELETE FROM AH_CUEN WHERE IDENAHOR = '00100210000251'");
    EXPECT_TRUE(TConAho().Ahorro_Ultima_Busca(1, 4, 7, ultima));
    EXPECT_EQ(ultima, 0);
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODISUCU, CODIDIST, IDENCERT) VALUES (1, 4, 7, '00100230000018')");
    EXPECT_TRUE(TConIng().Aportacion_Ultima_Busca(1, 4, 7, ultima));
    EXPECT_EQ(ultima, 1);
}

// The standardised identifier leaves no transaction open on the main
// connection, whether it is formed or refused.
TEST(FormaIdEstandar, FormedOrRefusedWithoutOpenTransaction) {
    Entorno e;
    TConAho a;
    std::string nuevo = "previo";
    TDatCon::ConDat().BeginTrans();
    EXPECT_TRUE(a.Ahorro_FormaIdEstandar(1, "0010000251", nuevo));
    EXPECT_EQ(nuevo, "DO70000100000000000010000251");
    EXPECT_EQ(Abiertas(), 0);
    TDatCon::ConDat().BeginTrans();
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(a.Ahorro_FormaIdEstandar(1, "001-ABC", nuevo));
    EXPECT_EQ(nuevo, "DO70000100000000000010000251");
    EXPECT_EQ(Abiertas(), 0);
    EXPECT_TRUE(Menciona(e.sesion.Mensajes(), "El identificador de la cuenta no es válido"));
}

// The customer's oldest savings account that is neither cancelled nor debit,
// and membership by an active certificate; nothing found keeps the caller's values.
TEST(ClienteExiste, AccountAndMembership) {
    Entorno e;
    e.srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, CODISUCU) VALUES (1, 7, '0010000011', 'A', 'C', 1)\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, CODISUCU) VALUES (1, 7, '0010000021', 'D', 'A', 1)\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, CODISUCU) VALUES (1, 7, '0020000031', 'A', 'I', 2)\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODICLIE, IDENAHOR, TIPOCUEN, ESTAAHOR, CODISUCU) VALUES (1, 7, '0010000041', 'A', 'A', 1)\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODISUCU) VALUES (1, 7, '0030000011', 'A', 3)\n"
               "INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODISUCU) VALUES (1, 8, '0030000021', 'P', 3)");
    struct Caso {
        int32_t cliente;
        bool ahorro;
        int32_t codigo;  // 0: none
        const char* ide;
        int16_t socio;
        int32_t sucursal;
    };
    const Caso casos[] = {
        {7, true, 3, "0020000031", -1, 2},
        {7, false, 1, "0030000011", -1, 3},
        {8, true, 0, "", 0, 0},
        {8, false, 0, "", 0, 0},  // a certificate in state "P" is neither found nor makes a member
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cliente) + (c.ahorro ? " ahorro" : " aportación"));
        std::string ide;
        int16_t socio = 5;
        int32_t codigo = 0, sucursal = 0;
        const bool hallado = c.ahorro ? TConAho().Ahorro_Cliente_Existe(1, c.cliente, ide, socio, codigo, sucursal)
                                      : TConIng().Aportacion_Cliente_Existe(1, c.cliente, ide, socio, codigo, sucursal);
        EXPECT_EQ(hallado, c.codigo > 0);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(ide, c.ide);
        EXPECT_EQ(socio, c.socio);
        EXPECT_EQ(sucursal, c.sucursal);
    }
}

}  // namespace
