// Registration of a customer through the database: the parameters as the
// procedures expect them (checked by doubles), and the real procedures saving
// the record with the lists staged under the batch number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "customers/tconcli.h"
#include "engine/engine.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"

namespace server::procs {
void Registra_Clientes();
}

namespace {

struct Recibido {
    std::string nombre;
    engine::DataType tipo;
    engine::Direction direccion;
    vb::Variant valor;
};
std::vector<Recibido> g_recibidos;
vb::Variant g_codigo_devuelto;

void Doble(engine::ProcContext& ctx) {
    g_recibidos.clear();
    for (size_t i = 0; i < ctx.ParamCount(); ++i) {
        const engine::Parameter& p = ctx.Param(i);
        g_recibidos.push_back({p.name, p.type, p.direction, p.value});
    }
    ctx.Param(1).value = g_codigo_devuelto;
}

// The doubles stand in for the real procedures while one lives.
struct Dobles {
    Dobles() {
        engine::RegisterProcedure("pa_Cliente_Registra", &Doble);
        engine::RegisterProcedure("pa_Cliente_RegistraHeader", &Doble);
    }
    ~Dobles() { server::procs::Registra_Clientes(); }
};

void Llena(TConCli& c) {
    c.CLI_IDE = "0000123";
    c.CLI_NOM = " ANA ";
    c.CLI_APE = "PEREZ ";
    c.CLI_APE2 = " DIAZ";
    c.CLI_CED = "  0012345678901234 ";
    c.CLI_RNC = "1234567890123456789";
    c.CLI_NAC = 7;
    c.CLI_UBCL = 0;
    c.CLI_VMER = "31/02/2024";
    c.CLI_VDJU = "15/03/2025";
    c.CLI_AASA = std::string(25, 'A');
    c.CLI_DNOT = vb::Variant(std::string(3100, 'n'));
    c.CLI_SUC = vb::Variant(vb::Null);
    c.CLI_LICR = 1500.5;
}

struct Esperado {
    size_t indice;
    const char* nombre;
    engine::DataType tipo;
    vb::Variant valor;  // Empty: not set
};

TEST(ClienteRegistro, ParametrosEnOrdenYTipo) {
    prueba::Entorno e;
    Dobles dobles;
    Sesion::Codigo_Usuario = 9;
    TConCli c;
    Llena(c);
    g_codigo_devuelto = vb::Variant(int32_t{77});
    int32_t codigo = 0;
    std::string texto;
    ASSERT_TRUE(c.Cliente_SpRegistra(55, 1, codigo, 0, texto, false));
    EXPECT_EQ(codigo, 77);
    ASSERT_EQ(g_recibidos.size(), 114u);
    using T = engine::DataType;
    const Esperado registra[] = {
        {0, "CODIUNIC", T::Integer, int32_t{55}},
        {1, "CODICLIE", T::Integer, int32_t{0}},
        {4, "CLI_NOM", T::VarChar, "ANA"},
        {6, "CLI_CED", T::VarChar, "2345678901234"},  // trimmed, its last 13
        {8, "CLI_RNC", T::VarChar, "1234567890123456789"},
        {12, "CLI_SUC", T::Integer, vb::Null},
        {26, "CLI_DNOT", T::VarChar, std::string(3000, 'n')},
        {27, "CLI_APE2", T::VarChar, "DIAZ"},
        {47, "CLI_UBCL", T::Integer, vb::Variant()},
        {48, "CLI_BCK", T::TinyInt, int16_t{0}},
        {51, "CODIUSUA", T::Integer, int32_t{9}},
        {75, "sinCommit", T::TinyInt, int16_t{0}},
        {83, "ErrorEspe", T::Integer, int32_t{0}},
        {85, "CLI_VMER", T::Date, vb::Null},  // 31/02/2024 is no date
        {86, "CLI_VDJU", T::Date, vb::DateSerial(2025, 3, 15)},
        {87, "CLI_AASA", T::VarChar, std::string(20, 'A')},
        {79, "CLI_LICR", T::Double, 1500.5},
        {113, "CLI_CIERRFIS", T::VarChar, ""},
    };
    for (const Esperado& x : registra) {
        SCOPED_TRACE(x.nombre);
        const Recibido& r = g_recibidos[x.indice];
        EXPECT_EQ(vb::UCase(r.nombre.rfind('@', 0) == 0 ? r.nombre.substr(1) : r.nombre), vb::UCase(x.nombre));
        EXPECT_EQ(r.tipo, x.tipo);
        if (x.valor.IsEmpty())
            EXPECT_TRUE(r.valor.IsEmpty() || r.valor.IsNull());
        else
            EXPECT_TRUE(fixture::Igual(r.valor, x.valor)) << fixture::Muestra(r.valor);
    }
    EXPECT_EQ(g_recibidos[1].direccion, engine::Direction::InputOutput);
    EXPECT_EQ(g_recibidos[83].direccion, engine::Direction::InputOutput);

    // A change keeps the code when the procedure gives none back.
    g_codigo_devuelto = vb::Variant(vb::Null);
    codigo = 40;
    ASSERT_TRUE(c.Cliente_SpRegistra(55, 1, codigo, 0, texto, false));
    EXPECT_EQ(codigo, 40);

    // The header: names and cédula as held, the nationality as text, SINDET.
    g_codigo_devuelto = vb::Variant(int32_t{78});
    for (bool sin_detalle : {true, false}) {
        codigo = 0;
        ASSERT_TRUE(c.Cliente_SpRegistraHeader(55, 1, codigo, sin_detalle));
        EXPECT_EQ(codigo, 78);
        ASSERT_EQ(g_recibidos.size(), 56u);
        EXPECT_EQ(vb::CStr(g_recibidos[4].valor), " ANA ");
        EXPECT_EQ(vb::CStr(g_recibidos[6].valor), "  0012345678901234 ");
        EXPECT_EQ(vb::CStr(g_recibidos[8].valor), "123456789012345");
        EXPECT_EQ(g_recibidos[39].tipo, T::VarChar);
        EXPECT_EQ(vb::CStr(g_recibidos[39].valor), "7");
        EXPECT_EQ(g_recibidos[40].valor.ToLong(), sin_detalle ? 1 : 0);
        EXPECT_EQ(g_recibidos[49].direccion, engine::Direction::InputOutput);
    }
}

class Ventana : public forms::Form {
public:
    Ventana() : forms::Form("VentanaCliente") {}
    forms::ListBox Ltele{this, "Ltele"};
    forms::ListBox Lpers{this, "Lpers"};
    forms::ListBox Ldir{this, "Ldir"};
    forms::ListBox Lemail{this, "Lemail"};
    forms::ListBox Lhobi{this, "Lhobi"};
    forms::ListBox Lasoc{this, "Lasoc"};
    forms::ListBox Lproy{this, "Lproy"};
    forms::ListBox Lemis{this, "Lemis"};
    forms::ListBox Lprot{this, "Lprot"};
};

const char* kCatalogos = R"(
INSERT INTO GE_TELE (DESCTELE) VALUES ('CELULAR')
INSERT INTO GE_TITE (IDENTITE, DESCTITE) VALUES ('PE', 'PERSONAL')
INSERT INTO GE_PARE (IDENPARE, DESCPARE, PARECONY) VALUES ('01', 'ESPOSA', 1)
INSERT INTO GE_PERS (NOMBPERS) VALUES ('JOSE RAMOS')
INSERT INTO GE_HOBI (IDENHOBI, DESCHOBI) VALUES ('H1', 'PESCA')
INSERT INTO GE_EMRA (IDENEMRA, DESCEMRA) VALUES ('R1', 'RADIO UNO')
)";

// A phone line as the customer window builds it: number, extension, the
// classification's identifier, the type's description, the two codes.
std::string Linea_Telefono() {
    auto a = [](std::string t, size_t n) { t.resize(n, ' '); return t; };
    return a("9-809-555-1234", 14) + a("-12", 6) + a("", 4) + a("PE", 2) + a("", 2) + a("CELULAR", 30) + a("", 42) +
           a("1", 10) + a("1", 10);
}

bool Sin_Transaccion() {
    ado::Recordset rs = TDatCon::ConDat().Execute("SELECT @@TRANCOUNT");
    return rs.Fields().Item(0).Value().ToLong() == 0;
}

// Staged through the writers and saved by the real procedure, the lists load
// back line for line; a change replaces them.
TEST(ClienteRegistro, ListasEscenificadasYGuardadas) {
    prueba::Entorno e;
    e.srv.Exec(kCatalogos);
    Ventana v;
    TConCli c;
    c.CLI_IDE = "0000001";
    c.CLI_NOM = "ANA";
    c.CLI_CED = "00100000001";
    v.Ltele.AddItem(Linea_Telefono());
    // a related person, hobby, project and radio station as the window builds them
    v.Lpers.AddItem(std::string("P-JOSE RAMOS") + std::string(48, ' ') + "01 ESPOSA" + std::string(11, ' ') + " " +
                    "Relacionado    " + "    " + "1         R" + std::string(9, ' ') + "0         1         ");
    v.Lhobi.AddItem("H1         PESCA" + std::string(84, ' ') + "1         ");
    v.Lproy.AddItem("CASA PROPIA" + std::string(69, ' ') + "01/06/2027");
    v.Lemis.AddItem("R1         RADIO UNO" + std::string(80, ' ') + "1         ");
    v.Lemail.AddItem("ana@correo.do");
    const int32_t lote = 900;
    ASSERT_TRUE(c.Cliente_Telefono(lote, v.Ltele, 1));
    ASSERT_TRUE(c.Cliente_Persona(lote, v.Lpers));
    ASSERT_TRUE(c.Cliente_Otros(lote, v.Lhobi, v.Lasoc, v.Lproy, v.Lemis, v.Lprot, 1));
    ASSERT_TRUE(c.Cliente_DirecEmail(lote, v.Ldir, v.Lemail));
    int32_t codigo = 0;
    std::string texto;
    ASSERT_TRUE(c.Cliente_SpRegistra(lote, 1, codigo, 0, texto, false));
    EXPECT_GT(codigo, 0);
    EXPECT_TRUE(Sin_Transaccion());

    Ventana w;
    ASSERT_TRUE(c.Cliente_TelefonoCarga(codigo, w.Ltele));
    ASSERT_TRUE(c.Cliente_PersonaCarga(codigo, w.Lpers));
    ASSERT_TRUE(c.Cliente_DirecEmail_Carga(codigo, w.Ldir, w.Lemail));
    ASSERT_TRUE(c.Cliente_Otros_Carga(codigo, w.Lhobi, w.Lasoc, w.Lproy, w.Lemis, w.Lprot));
    ASSERT_EQ(w.Ltele.ListCount(), 1);
    EXPECT_EQ(w.Ltele.List(0).substr(0, 20), "9-809-555-1234-12   ");
    EXPECT_EQ(w.Ltele.List(0).substr(24, 2), "PE");
    EXPECT_EQ(vb::Trim(w.Ltele.List(0).substr(100, 10)), "1");
    ASSERT_EQ(w.Lpers.ListCount(), 1);
    EXPECT_EQ(w.Lpers.List(0).substr(0, 12), "P-JOSE RAMOS");
    EXPECT_EQ(w.Lpers.List(0).substr(81, 11), "Relacionado");
    EXPECT_EQ(w.Lpers.List(0).substr(110, 1), "R");
    EXPECT_EQ(vb::Trim(w.Lpers.List(0).substr(130, 10)), "1");
    ASSERT_EQ(w.Lemail.ListCount(), 1);
    EXPECT_EQ(vb::Trim(w.Lemail.List(0).substr(0, 60)), "ana@correo.do");
    ASSERT_EQ(w.Lhobi.ListCount(), 1);
    EXPECT_EQ(w.Lhobi.List(0).substr(11, 5), "PESCA");
    EXPECT_EQ(w.Lproy.List(0).substr(80, 10), "01/06/2027");
    EXPECT_EQ(w.Lemis.List(0).substr(0, 2), "R1");
    EXPECT_EQ(e.srv.Value("SELECT NOMBCLIE FROM GE_CLIE WHERE CODICLIE = " + std::to_string(codigo)).ToString(), "ANA");

    // A change: another name, no phones left; the same code, the list emptied.
    c.CLI_NOM = "ANA MARIA";
    w.Ltele.Clear();
    ASSERT_TRUE(c.Cliente_Telefono(lote, w.Ltele, 1));
    const int32_t antes = codigo;
    ASSERT_TRUE(c.Cliente_SpRegistra(lote, 1, codigo, 0, texto, false));
    EXPECT_EQ(codigo, antes);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLTE WHERE CODICLIE = " + std::to_string(codigo)).ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT NOMBCLIE FROM GE_CLIE WHERE CODICLIE = " + std::to_string(codigo)).ToString(),
              "ANA MARIA");
    EXPECT_TRUE(Sin_Transaccion());
}

// Another customer with the same identifier is refused: the operator is told,
// the error file gets its block, the code stays and nothing is left open.
TEST(ClienteRegistro, RechazoPrevistoAnotado) {
    prueba::Entorno e;
    const std::string programa = e.srv.Root() + "/programa";
    std::filesystem::create_directories(programa);
    Sesion::Ruta_Programa = programa;
    e.srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE) VALUES ('0000009', 'OTRO')");
    TConCli c;
    c.CLI_IDE = "0000009";
    c.CLI_NOM = "NUEVO";
    int32_t codigo = 0;
    std::string texto;
    EXPECT_FALSE(c.Cliente_SpRegistra(1, 1, codigo, 0, texto, false));
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(Sin_Transaccion());
    const auto mensajes = e.sesion.Mensajes();
    ASSERT_GE(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].rfind("NO SE PUEDO REGISTRAR LA INFORMACION DEL CLIENTE [000-0009 NUEVO]", 0), 0u);
    EXPECT_EQ(mensajes.back(), "Error al registrar el cliente");
    std::ifstream f(programa + "/ERROR_REGISTRO_CLIENTE.LOG");
    std::string primera;
    std::getline(f, primera);
    EXPECT_NE(primera.find("Error al registra datos del Cliente"), std::string::npos);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLIE").ToLong(), 1);

    // Without a box: the reason comes back, no message is added.
    const size_t antes = e.sesion.Mensajes().size();
    EXPECT_FALSE(c.Cliente_SpRegistra(1, 1, codigo, 0, texto, true));
    EXPECT_EQ(e.sesion.Mensajes().size(), antes + 1);  // only the refusal notice
    Sesion::Ruta_Programa.clear();
}

}  // namespace
