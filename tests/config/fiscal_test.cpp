// Fiscal receipt numbers: the checks before a document, the warnings after
// it, and the numbers drawn on the server (also by two sessions at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "accounts/tconcxc.h"
#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "customers/tconcli.h"
#include "entorno.h"
#include "vb/convert.h"
#include "vb/date.h"

namespace {

using prueba::Entorno;

std::string Dia(int desplazamiento) {
    return vb::DateText(vb::DateAdd("d", desplazamiento, vb::DateValue(vb::Today())));
}
std::string Iso(int desplazamiento) {
    return vb::IsoText(vb::DateAdd("d", desplazamiento, vb::DateValue(vb::Today())));
}

struct Rango {
    char letra;
    const char* prefijo;
    int ini, can, ult, avi = 0;
    std::optional<int> vence = std::nullopt;  // days from today
};

// A company issuing fiscal receipts, with its company-wide ranges.
void Prepara(Entorno& e, std::vector<Rango> rangos, int diasavis = 0, const char* defecto = "",
             int emite = 1, int largo = 11) {
    e.srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR, COMPFISC, SECUSUCU) VALUES ('C1', 'Coop', " +
               std::to_string(emite) + ", 0)");
    e.srv.Exec("INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, COMPDEFE, DIASAVIS, LONGCOMP) VALUES (1, 0, '" +
               std::string(defecto) + "', " + std::to_string(diasavis) + ", " + std::to_string(largo) + ")");
    for (const Rango& r : rangos) {
        std::string L(1, r.letra);
        e.srv.Exec("UPDATE A_COMFIS SET COMP" + L + "NCF = '" + r.prefijo + "', COMP" + L + "INI = " +
                   std::to_string(r.ini) + ", COMP" + L + "CAN = " + std::to_string(r.can) + ", COMP" + L +
                   "NUM = " + std::to_string(r.ult) + ", COMP" + L + "AVI = " + std::to_string(r.avi) +
                   (r.vence ? ", COMP" + L + "FVE = '" + Iso(*r.vence) + "'" : std::string()));
    }
}

TEST(Fiscal, Validar) {
    struct Caso {
        const char* descripcion;
        std::vector<Rango> rangos;
        int diasavis;
        const char* defecto;
        std::string pedido;
        TConCli cliente;
        const char* identificacion;
        bool esperado;
        std::string mensaje;  // the last message kept; "" none
    };
    auto cli = [](const char* com, const char* rnc, int gob, int imp) {
        TConCli c;
        c.CLI_COM = com;
        c.CLI_RNC = rnc;
        c.CLI_GOB = vb::Variant(int16_t(gob));
        c.CLI_IMP = vb::Variant(int16_t(imp));
        return c;
    };
    const std::string agotado = "Se han agotado los comprobantes fiscales configurados";
    const Caso casos[] = {
        {"rango con uno restante", {{'F', "B02", 1, 100, 99}}, 0, "", "F", cli("", "", 0, 0), "", true, ""},
        {"rango agotado", {{'F', "B02", 1, 100, 100}}, 0, "", "F", cli("", "", 0, 0), "", false, agotado + "(Fc)"},
        {"tipo sin configurar", {}, 0, "", "D", cli("", "", 0, 0), "", false, agotado + "(D)"},
        {"tipo del cliente por defecto V", {{'F', "B02", 1, 100, 0}, {'V', "B01", 1, 10, 10}}, 0, "V", "F",
         cli("", "", 0, 0), "", false, agotado + "(Fv)"},
        {"gobierno antes que exento", {{'E', "B15", 1, 10, 0}}, 0, "", "F", cli("", "", 1, 1), "", false,
         agotado + "(Fg)"},
        {"exento", {{'E', "B15", 1, 10, 0}}, 0, "", "F", cli("", "", 0, 1), "", true, ""},
        {"cliente con RNC toma V", {{'V', "B01", 1, 10, 10}}, 0, "", "F", cli("", "101", 0, 0), "", false,
         agotado + "(Fv)"},
        {"vence hoy: aviso y sigue", {{'F', "B02", 1, 100, 0, 0, 0}}, 0, "", "F", cli("", "", 0, 0), "", true,
         "Aviso: Comprobantes fiscales (Fc) llegando al límite de vencimiento (" + Dia(0) + ")"},
        {"venció ayer: se rechaza", {{'F', "B02", 1, 100, 0, 0, -1}}, 0, "", "F", cli("", "", 0, 0), "", false,
         "Aviso: Comprobantes fiscales (Fc) vencidos. Fecha de vencimiento: (" + Dia(-1) + ")"},
        {"vence en 10 días con aviso de 5", {{'F', "B02", 1, 100, 0, 0, 10}}, 5, "", "F", cli("", "", 0, 0), "",
         true, ""},
        {"nota de crédito vencida", {{'C', "B04", 1, 100, 0, 0, -3}}, 5, "", "C", cli("", "", 0, 0), "", false,
         "Aviso: Comprobantes fiscales (C) vencidos. Fecha de vencimiento: (" + Dia(-3) + ")"},
        {"tipo que no es fiscal", {}, 0, "", "X", cli("", "", 0, 0), "", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        Prepara(e, c.rangos, c.diasavis, c.defecto);
        TConCon con;
        ASSERT_TRUE(con.Empresa_Busca(vb::Variant(int32_t(1))));
        TConCli cliente = c.cliente;
        int32_t empresa = 1, restante = 0;
        std::string pedido = c.pedido, mensaje, fecha = Dia(0);
        bool silencioso = true;
        EXPECT_EQ(con.Config_Fiscal_Validar(empresa, con, 0, pedido, cliente, c.identificacion, mensaje, restante,
                                            fecha, silencioso),
                  c.esperado);
        EXPECT_EQ(Sesion::Ultimo_Mensaje, c.mensaje);
        EXPECT_TRUE(e.Mensajes().empty());  // silent: no box
    }
}

TEST(Fiscal, Validar_CasosParticulares) {
    Entorno e;
    Prepara(e, {{'V', "B01", 1, 100, 0}, {'G', "B11", 501, 500, 600}});
    TConCon con;
    int32_t empresa = 1, restante = 0;
    std::string mensaje = " lote 7", fecha = Dia(0);
    bool silencioso = true;

    // A company that issues no fiscal receipts, or a record whose company
    // master was never loaded: nothing is checked.
    TConCli cualquiera;
    std::string g = "G";
    EXPECT_TRUE(con.Config_Fiscal_Validar(empresa, con, 0, g, cualquiera, "", mensaje, restante, fecha, silencioso));
    EXPECT_EQ(restante, 0);

    // The G kind hands back the quantity minus the last number.
    ASSERT_TRUE(con.Empresa_Busca(vb::Variant(int32_t(1))));
    EXPECT_TRUE(con.Config_Fiscal_Validar(empresa, con, 0, g, cualquiera, "", mensaje, restante, fecha, silencioso));
    EXPECT_EQ(restante, -100);

    // An RNC identification without any receipt kind marks the record.
    TConCli cliente;
    cliente.CLI_GOB = vb::Variant(int16_t(1));
    cliente.CLI_IMP = vb::Variant(int16_t(1));
    std::string f = "F";
    EXPECT_TRUE(con.Config_Fiscal_Validar(empresa, con, 0, f, cliente, "RNC", mensaje, restante, fecha, silencioso));
    EXPECT_EQ(cliente.CLI_RNC, "X");
    EXPECT_EQ(vb::CLng(cliente.CLI_GOB), 0);
    EXPECT_EQ(vb::CLng(cliente.CLI_IMP), 0);

    // Without a registration date the company's business date held by the record is the reference.
    e.srv.Exec("UPDATE A_COMFIS SET COMPVFVE = '" + Iso(2) + "', DIASAVIS = 3");
    con.CEMP_FECH = Dia(0);
    std::string sin_fecha;
    TConCli otro;
    otro.CLI_RNC = "131";
    EXPECT_TRUE(con.Config_Fiscal_Validar(empresa, con, 0, f, otro, "", mensaje, restante, sin_fecha, silencioso));
    EXPECT_EQ(Sesion::Ultimo_Mensaje, "Aviso: Comprobantes fiscales (Fv) llegando al límite de vencimiento (" + Dia(2) + ")");
}

TEST(Fiscal, ValidarCxc_MuestraCaja) {
    Entorno e;
    Prepara(e, {{'B', "B15", 1, 5, 5}, {'V', "B01", 1, 5, 0}});
    TConCon con;
    ASSERT_TRUE(con.Empresa_Busca(vb::Variant(int32_t(1))));
    int32_t empresa = 1;
    std::string f = "F";
    TConCxc gobierno;
    gobierno.CLI_GOB = 1;
    EXPECT_FALSE(con.Config_Fiscal_ValidarCxc(empresa, con, 0, f, gobierno, ""));
    ASSERT_EQ(e.Mensajes().size(), 1u);
    EXPECT_EQ(e.Mensajes()[0], "Se han agotado los comprobantes fiscales configurados(Fg)");
    TConCxc con_rnc;
    EXPECT_TRUE(con.Config_Fiscal_ValidarCxc(empresa, con, 0, f, con_rnc, "RNC"));
    EXPECT_EQ(con_rnc.CAT_RNC, "X");
}

TEST(Fiscal, AvisoTope) {
    struct Caso {
        const char* descripcion;
        std::vector<Rango> rangos;
        std::string prefijo;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"quedan 10 con aviso en 10", {{'F', "B02", 1, 100, 90, 10}}, "B02",
         "Aviso: Comprobantes fiscales llegando al límite de cantidades(Fc) 10"},
        {"quedan 11", {{'F', "B02", 1, 100, 89, 10}}, "B02", ""},
        {"nota de crédito", {{'C', "B04", 1, 100, 85, 15}}, "B04",
         "Aviso: Comprobantes fiscales llegando al límite de cantidades(NC) 15"},
        {"mismo prefijo: gobierno primero", {{'F', "B02", 1, 100, 95, 10}, {'B', "B02", 1, 100, 98, 10}}, "B02",
         "Aviso: Comprobantes fiscales llegando al límite de cantidades(Fg) 2"},
        {"prefijo de ningún tipo", {{'F', "B02", 1, 100, 95, 10}}, "B99", ""},
        {"vencido después de emitir", {{'V', "B01", 1, 100, 5, 0, -2}}, "B01",
         "Aviso: Comprobantes fiscales (Fv) vencidos. Fecha de vencimiento: (" + Dia(-2) + ")"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        Prepara(e, c.rangos);
        TConCon con;
        ASSERT_TRUE(con.Empresa_Busca(vb::Variant(int32_t(1))));
        std::string fecha = Dia(0);
        bool silencioso = true;
        con.Config_Fiscal_Aviso_Tope(1, con, 0, c.prefijo, 0, 0, 0, 0, fecha, silencioso);
        EXPECT_EQ(Sesion::Ultimo_Mensaje, c.mensaje);
    }
}

TEST(Fiscal, AvisoTope_BuscaElPrefijoEnElDocumento) {
    Entorno e;
    e.Asegura_Tabla("PR_PRES", "CODIPRES INT PRIMARY KEY, CODIEMPR INT, COMPFISC VARCHAR(11), COMPFSEC VARCHAR(10)");
    Prepara(e, {{'F', "B02", 1, 100, 95, 10}});
    e.Inserta("PR_PRES", "INSERT INTO PR_PRES (CODIPRES, CODIEMPR, COMPFISC, COMPFSEC) VALUES (44, 1, 'B02', '00000095')");
    TConCon con;
    ASSERT_TRUE(con.Empresa_Busca(vb::Variant(int32_t(1))));
    std::string fecha = Dia(0);
    bool silencioso = true;
    con.Config_Fiscal_Aviso_Tope(1, con, 0, "", 0, 44, 0, 0, fecha, silencioso);
    EXPECT_EQ(Sesion::Ultimo_Mensaje, "Aviso: Comprobantes fiscales llegando al límite de cantidades(Fc) 5");
}

TEST(Fiscal, LongitudComprobante) {
    Entorno e;
    TConCon con;
    EXPECT_EQ(con.Config_Fiscal_LongitudComprobante(1, 0), 11);
    e.srv.Exec("INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, LONGCOMP) VALUES (1, 0, 19), (1, 3, NULL)");
    EXPECT_EQ(con.Config_Fiscal_LongitudComprobante(1, 0), 19);
    EXPECT_EQ(con.Config_Fiscal_LongitudComprobante(1, 3), 0);
}

// One draw through the record, as a posting makes it.
struct Sorteo {
    bool ok;
    std::string prefijo, secuencia, tipo;
    int16_t aviso_tope = 0, aviso_vence = 0;
    std::string vence;
};
Sorteo Saca(TConCon& con, std::string_view tipo, int32_t actualiza, int32_t cliente = 0,
            std::string_view identificacion = "") {
    Sorteo s;
    s.ok = con.Config_Fiscal_Secuencia(1, 0, tipo, cliente, s.prefijo, s.secuencia, actualiza, s.aviso_tope, s.tipo,
                                       identificacion, 0, s.aviso_vence, s.vence);
    return s;
}

TEST(Fiscal, Secuencia_LeeYToma) {
    Entorno e;
    Prepara(e, {{'F', "B02", 1, 100, 0, 99}, {'C', "B04", 1, 10, 0}}, 10);
    TConCon con;
    Sorteo a = Saca(con, "F", 0), b = Saca(con, "F", 0);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.prefijo, "B02");
    EXPECT_EQ(a.secuencia, "00000001");
    EXPECT_EQ(b.secuencia, a.secuencia);  // reading does not move the range
    EXPECT_EQ(a.tipo, "F");
    Sorteo c = Saca(con, "F", 1), d = Saca(con, "F", 1);
    EXPECT_EQ(c.secuencia, "00000001");
    EXPECT_EQ(d.secuencia, "00000002");
    EXPECT_EQ(d.aviso_tope, 1);  // 98 left with a warning level of 99
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COMPFNUM FROM A_COMFIS")), 2);
    Sorteo nc = Saca(con, "C", 1);
    EXPECT_EQ(nc.prefijo, "B04");
    EXPECT_EQ(nc.tipo, "C");
    EXPECT_EQ(nc.aviso_tope, 0);
    EXPECT_EQ(nc.aviso_vence, 0);  // no expiry date

    // An expiry within the warning days comes back with the number.
    e.srv.Exec("UPDATE A_COMFIS SET COMPFFVE = '" + Iso(4) + "'");
    Sorteo v = Saca(con, "F", 1);
    EXPECT_EQ(v.secuencia, "00000003");
    EXPECT_EQ(v.aviso_vence, 1);
    EXPECT_EQ(v.vence, Dia(4));
}

TEST(Fiscal, Secuencia_TipoDelCliente) {
    Entorno e;
    e.Asegura_Tabla("GE_CLIE", "CODICLIE INT PRIMARY KEY, COMPCLIE VARCHAR(1), RNCCLIE VARCHAR(20), "
                               "CLIEGOBI SMALLINT, NOPAGIMP SMALLINT, CODIOFNE INT, CODICOBR INT");
    Prepara(e, {{'F', "B02", 1, 100, 0}, {'V', "B01", 1, 100, 0}, {'B', "B15", 1, 100, 0}, {'E', "B14", 1, 100, 0}});
    e.Inserta("GE_CLIE", "INSERT INTO GE_CLIE (CODICLIE, COMPCLIE, RNCCLIE, CLIEGOBI, NOPAGIMP) VALUES "
                         "(1, NULL, NULL, 0, 0), (2, NULL, '101000001', 0, 0), (3, NULL, NULL, 1, 0), (4, 'V', NULL, 0, 1)");
    struct Caso {
        int32_t cliente;
        const char* identificacion;
        const char* tipo;
    };
    const Caso casos[] = {{1, "", "F"}, {2, "", "V"}, {3, "", "B"}, {4, "", "E"}, {1, "RNC", "V"}, {0, "GOB", "B"}};
    TConCon con;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cliente);
        Sorteo s = Saca(con, "F", 0, c.cliente, c.identificacion);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.tipo, c.tipo);
    }
}

// A range that runs out or has expired refuses the draw; the caller's open
// transaction on the main connection is rolled back with it.
TEST(Fiscal, Secuencia_AgotadaOVencida) {
    struct Caso {
        const char* descripcion;
        Rango rango;
        std::string error;
    };
    const Caso casos[] = {
        {"agotada", {'F', "B02", 1, 2, 2}, "Se han agotado los comprobantes fiscales configurados(Fc)"},
        {"vencida", {'F', "B02", 1, 100, 0, 0, -1}, "vencidos"},
        {"sin configurar", {'D', "B03", 0, 0, 0}, "Se han agotado los comprobantes fiscales configurados(Fc)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        Prepara(e, {c.rango});
        ado::Connection db = TDatCon::ConDat();
        db.BeginTrans();
        db.Execute("UPDATE AD_EMPR SET NOMBEMPR = 'cambiado'");
        e.usuario->answer(forms::vbYes);
        TConCon con;
        Sorteo s = Saca(con, "F", 1);
        EXPECT_FALSE(s.ok);
        auto textos = e.Mensajes();
        ASSERT_EQ(textos.size(), 1u) << textos.front();
        EXPECT_NE(textos[0].find(c.error), std::string::npos) << textos[0];
        EXPECT_EQ(vb::CStr(e.srv.Value("SELECT NOMBEMPR FROM AD_EMPR")), "Coop");
        EXPECT_EQ(vb::CLng(e.srv.Value("SELECT ISNULL(COMPFNUM, 0) FROM A_COMFIS")), c.rango.ult);
    }
}

// Two stations drawing from one range at the same moment: every number once,
// none skipped.
TEST(Fiscal, Secuencia_DosConexionesALaVez) {
    Entorno e;
    const int por_hilo = 40;
    Prepara(e, {{'F', "B02", 1001, 2 * por_hilo, 1000}});
    std::vector<std::string> sacados[2];
    auto fallo = prueba::En_Dos_Hilos([&](int h) {
        ado::Connection con = e.srv.Connect();
        for (int i = 0; i < por_hilo; ++i) {
            ado::Command cmd = ado::Command::New();
            cmd.ActiveConnection(con);
            cmd.CommandText("pa_comprobante_fiscal");
            cmd.CommandType(ado::adCmdStoredProc);
            auto par = [&](const char* n, int32_t t, int32_t d, int32_t s, vb::Variant v) {
                cmd.Parameters().Append(cmd.CreateParameter(n, t, d, s, v));
            };
            par("CODIEMPR", ado::adInteger, ado::adParamInput, 0, int32_t(1));
            par("TIPOCOMP", ado::adVarChar, ado::adParamInput, 1, "F");
            par("CODISUCU", ado::adInteger, ado::adParamInput, 0, int32_t(0));
            par("CODICLIE", ado::adInteger, ado::adParamInput, 0, int32_t(0));
            par("COMPFISC", ado::adVarChar, ado::adParamInputOutput, 11, "");
            par("COMPFSEC", ado::adVarChar, ado::adParamInputOutput, 10, "");
            par("ACTUALIZA", ado::adTinyInt, ado::adParamInput, 0, int16_t(1));
            par("AVISTOPE", ado::adTinyInt, ado::adParamInputOutput, 0, int16_t(0));
            par("TICOMFIS", ado::adVarChar, ado::adParamInputOutput, 1, "");
            par("CUALTIPO", ado::adVarChar, ado::adParamInput, 3, "");
            par("CLIECXCO", ado::adInteger, ado::adParamInput, 0, int32_t(0));
            par("sinCommit", ado::adTinyInt, ado::adParamInput, 0, int16_t(0));
            par("CINTCOMP", ado::adInteger, ado::adParamInput, 0, vb::Variant(vb::Null));
            par("AVISFVEN", ado::adTinyInt, ado::adParamInputOutput, 0, vb::Variant(vb::Null));
            par("COMPFEVE", ado::adDBTimeStamp, ado::adParamInputOutput, 0, vb::Variant(vb::Null));
            // Half of the draws inside a transaction of their own, as postings make them.
            bool tran = i % 2 == 1;
            if (tran) con.BeginTrans();
            cmd.Execute();
            if (tran) con.CommitTrans();
            sacados[h].push_back(vb::CStr(cmd.Parameters().Item("COMPFSEC").Value()));
        }
    });
    ASSERT_EQ(fallo[0], "");
    ASSERT_EQ(fallo[1], "");
    std::set<std::string> todos(sacados[0].begin(), sacados[0].end());
    todos.insert(sacados[1].begin(), sacados[1].end());
    EXPECT_EQ(todos.size(), size_t(2 * por_hilo));  // no number twice
    EXPECT_EQ(*todos.begin(), "00001001");
    EXPECT_EQ(*todos.rbegin(), "00001080");  // none lost: 80 distinct numbers in 1001..1080
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COMPFNUM FROM A_COMFIS")), 1000 + 2 * por_hilo);
}

TEST(Fiscal, ExisteSecuencia) {
    Entorno e;
    e.srv.Exec("CREATE TABLE XX_DOCU (CODIDOCU INT PRIMARY KEY, CODIEMPR INT, COMPFISC VARCHAR(11), "
               "COMPFSEC VARCHAR(10), ESTADOCU VARCHAR(1))");
    e.srv.Exec("INSERT INTO XX_DOCU VALUES (1, 1, 'B02', '00000002', 'A'), (2, 1, 'B02', '00000003', 'N'), "
               "(3, 2, 'B02', '00000009', 'A')");
    struct Caso {
        const char* descripcion;
        const char* secuencia;
        const char* tabla;
        std::string filtro;
        bool ok;
        int16_t existe;
        const char* nueva;
    };
    const Caso casos[] = {
        {"usado", "00000002", "XX_DOCU", "", true, 1, "00000004"},
        {"libre", "00000005", "XX_DOCU", "", true, 0, "00000005"},
        {"otro documento de otra empresa", "00000009", "XX_DOCU", "", true, 0, "00000009"},
        {"filtro adicional", "00000003", "XX_DOCU", "ESTADOCU = 'A'", true, 0, "00000003"},
        {"nombre de tabla con otra sentencia", "00000002", "X;DROP", "", false, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        if (!c.ok) e.usuario->answer(forms::vbYes);
        TConCon con;
        int16_t existe = 0;
        std::string nueva, filtro = c.filtro;
        EXPECT_EQ(con.Config_Fiscal_ExisteSecuencia(1, "F", "B02", c.secuencia, c.tabla, existe, nueva, filtro), c.ok);
        EXPECT_EQ(existe, c.existe);
        EXPECT_EQ(nueva, c.nueva);
    }
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM XX_DOCU")), 3);
}

}  // namespace
