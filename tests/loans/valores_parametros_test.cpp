// The procedures of a loan's values at a date, as the loan class calls them:
// each parameter's position, type, direction and value (no value where the
// callers send none) against a procedure double, what comes back (a Null
// keeps the caller's value, amounts to the cent) and the failure path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "engine/engine.h"
#include "entorno.h"
#include "forms/user.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/date.h"

namespace server::procs {
void Registra_Loans_valores();
}

namespace {

using engine::DataType;
using engine::Direction;

std::vector<engine::Parameter> g_params;
std::function<void(engine::ProcContext&)> g_respuesta;

void Doble(engine::ProcContext& ctx) {
    g_params.clear();
    for (size_t i = 0; i < ctx.ParamCount(); ++i) g_params.push_back(ctx.Param(i));
    if (g_respuesta) g_respuesta(ctx);
}

// The procedure answered by the double while it lives; the real one after.
struct Doble_De {
    explicit Doble_De(const char* nombre, std::function<void(engine::ProcContext&)> r = {}) {
        g_params.clear();
        g_respuesta = std::move(r);
        engine::RegisterProcedure(nombre, &Doble);
    }
    ~Doble_De() {
        g_respuesta = {};
        server::procs::Registra_Loans_valores();
    }
};

bool Sin_Valor(const vb::Variant& v) { return v.IsEmpty() || v.IsNull(); }

struct Esperado {
    size_t pos;
    const char* nombre;
    DataType tipo;
    Direction dir;
    vb::Variant valor;  // Empty: sent with no value (or Null)
};

void Comprueba(const char* proc, size_t cantidad, const std::vector<Esperado>& esperados) {
    ASSERT_EQ(g_params.size(), cantidad) << proc;
    for (const Esperado& e : esperados) {
        const engine::Parameter& p = g_params.at(e.pos);
        const std::string n = p.name.starts_with("@") ? p.name.substr(1) : p.name;
        EXPECT_EQ(n, e.nombre) << proc << " #" << e.pos;
        EXPECT_EQ(p.type, e.tipo) << proc << " #" << e.pos << " " << e.nombre;
        EXPECT_EQ(p.direction, e.dir) << proc << " #" << e.pos << " " << e.nombre;
        if (e.valor.IsEmpty())
            EXPECT_TRUE(Sin_Valor(p.value)) << proc << " " << e.nombre << " = " << prueba::Muestra(p.value);
        else
            EXPECT_TRUE(prueba::Igual(p.value, e.valor))
                << proc << " " << e.nombre << " = " << prueba::Muestra(p.value) << ", not "
                << prueba::Muestra(e.valor);
    }
}

const auto I = Direction::Input;
const auto IO = Direction::InputOutput;
const vb::Variant Nada;
vb::Variant Dia(int d, int m, int a) { return vb::Variant(vb::DateSerial(a, m, d)); }

TEST(ValoresParametros, DeterminaSPAfecha) {
    prueba::Entorno e;
    TConPre pre;
    double inte = 1, comi = 2, mora = 3, otro = 4, segu = 5, capi = 6;
    std::string atramese = "x", fecuvenc = "y";
    int32_t cantatra = 7, dias = 8;
    {
        Doble_De d("pa_prestamo_valoresafecha", [](engine::ProcContext& ctx) {
            for (size_t i = 0; i < ctx.ParamCount(); ++i)
                if (ctx.Param(i).direction == Direction::InputOutput) ctx.Param(i).value = vb::Variant(vb::Null);
        });
        // PRICUOPE omitted, BUSQINTI 2, NO_PROYECTA_MORA true, CUOTCOMPL non-zero.
        EXPECT_TRUE(pre.Determina_SPAfecha(1, 9, inte, comi, mora, otro, segu, "15/03/2020", capi, 1, atramese,
                                           nullptr, 5, cantatra, true, 1, nullptr, 3, 4, 2, &fecuvenc, &dias));
        Comprueba("pa_prestamo_valoresafecha", 21,
                  {{0, "CODIEMPR", DataType::Integer, I, vb::Variant(1)},
                   {1, "CODIPRES", DataType::Integer, I, vb::Variant(9)},
                   {2, "MONTINTE", DataType::Double, IO, vb::Variant(1.0)},
                   {3, "MONTCOMI", DataType::Double, IO, vb::Variant(2.0)},
                   {4, "MONTMORA", DataType::Double, IO, vb::Variant(3.0)},
                   {5, "MONTSEGU", DataType::Double, IO, vb::Variant(5.0)},
                   {6, "CAPIVENC", DataType::Double, IO, vb::Variant(6.0)},
                   {7, "FECHBALA", DataType::DBDate, I, Dia(15, 3, 2020)},
                   {8, "PARACANC", DataType::TinyInt, I, vb::Variant(int16_t{1})},
                   {9, "ATRAMESE", DataType::VarChar, IO, vb::Variant(std::string("x"))},
                   {10, "PRICUOPE", DataType::Integer, IO, Nada},
                   {11, "CUOTCOMP", DataType::TinyInt, I, vb::Variant(int16_t{1})},
                   {12, "CANTATRA", DataType::Integer, IO, Nada},
                   {13, "CALMOR", DataType::TinyInt, I, vb::Variant(int16_t{0})},
                   {14, "MONTOTRO", DataType::Double, IO, vb::Variant(4.0)},
                   {15, "EVACFINI", DataType::TinyInt, I, vb::Variant(int16_t{1})},
                   {16, "CUOTVENC", DataType::Integer, IO, Nada},
                   {17, "SIN_ADICIONALES", DataType::TinyInt, I, Nada},
                   {18, "BUSQINTI", DataType::TinyInt, I, Nada},
                   {19, "FECUVENC", DataType::DBDate, IO, Nada},
                   {20, "DIASATPR", DataType::Integer, IO, Nada}});
        EXPECT_EQ(g_params[9].size, 1024);
        // Every output came back Null: the caller's values stay.
        EXPECT_EQ(inte + comi + mora + otro + segu + capi, 21);
        EXPECT_EQ(atramese, "x");
        EXPECT_EQ(fecuvenc, "y");
        EXPECT_EQ(cantatra, 7);
        EXPECT_EQ(dias, 8);
    }
    {
        // A PRICUOPE that comes back Null is 0; BUSQINTI 1 is sent; CALMOR 1 when late charges are projected.
        Doble_De d("pa_prestamo_valoresafecha", [](engine::ProcContext& ctx) {
            ctx.Param(10).value = vb::Variant(vb::Null);
            ctx.Param(2).value = vb::Variant(10.005);
            ctx.Param(19).value = vb::Variant(vb::DateSerial(2020, 1, 31));
        });
        vb::Variant pricuope(4);
        EXPECT_TRUE(pre.Determina_SPAfecha(1, 9, inte, comi, mora, otro, segu, "15/03/2020", capi, 0, atramese,
                                           &pricuope, 0, cantatra, false, 0, nullptr, 0, 0, 1, &fecuvenc, &dias));
        EXPECT_TRUE(prueba::Igual(g_params[10].value, vb::Variant(4)));
        EXPECT_TRUE(prueba::Igual(g_params[13].value, vb::Variant(int16_t{1})));
        EXPECT_TRUE(prueba::Igual(g_params[18].value, vb::Variant(int16_t{1})));
        EXPECT_TRUE(prueba::Igual(g_params[11].value, vb::Variant(int16_t{0})));
        EXPECT_TRUE(prueba::Igual(pricuope, vb::Variant(0.0))) << prueba::Muestra(pricuope);
        EXPECT_EQ(inte, 10.005);  // this one is not rounded
        EXPECT_EQ(fecuvenc, "31/01/2020");
    }
}

TEST(ValoresParametros, CuotVencInt) {
    prueba::Entorno e;
    TConPre pre;
    pre.PRE_EVACAPIT = 1;
    double d[40] = {};
    int32_t n[20] = {};
    std::string f[10] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    Doble_De doble("pa_prestamo_cuotavenc_int", [](engine::ProcContext& ctx) {
        ctx.Param(2).value = vb::Variant(10.005);
        ctx.Param(3).value = vb::Variant(10.004);
        ctx.Param(5).value = vb::Variant(2.5);
        ctx.Param(22).value = vb::Variant(vb::DateSerial(2020, 2, 1));
        ctx.Param(59).value = vb::Variant(99.0);
    });
    const auto llama = [&](std::string_view ffilcuot) {
        return pre.Prestamo_CuotVencInt(1, 9, "15/03/2020", d[0], d[1], n[0], f[0], n[1], d[2], d[3], d[4], d[5],
                                        d[6], d[7], d[8], d[9], d[10], d[11], d[12], d[13], n[2], n[3], f[1], n[4],
                                        n[5], f[2], n[6], n[7], f[3], n[8], n[9], f[4], n[10], n[11], f[5], d[14],
                                        d[15], d[16], 1, 0, n[12], n[13], n[14], f[6], d[17], d[18], d[19], d[20],
                                        d[21], d[22], d[23], d[24], d[25], d[26], ffilcuot, d[27], d[28], d[29], d[30]);
    };
    ASSERT_TRUE(llama("0"));
    Comprueba("pa_prestamo_cuotavenc_int", 62,
              {{0, "CODIEMPR", DataType::Integer, I, vb::Variant(1)},
               {4, "FECHBALA", DataType::DBDate, I, Dia(15, 3, 2020)},
               {6, "FPROCUOT", DataType::DBDate, IO, Nada},
               {22, "FEC0130", DataType::DBDate, IO, Nada},
               {34, "PROVFEC", DataType::DBDate, IO, Nada},
               {38, "METODEVE", DataType::TinyInt, I, vb::Variant(int16_t{1})},
               {43, "SUSPFEC", DataType::DBDate, IO, Nada},
               {50, "OTR06190", DataType::Double, IO, vb::Variant(0.0)},
               {51, "OTR091MAS", DataType::Double, IO, vb::Variant(0.0)},
               {54, "FFILCUOT", DataType::DBDate, I, Nada},
               {59, "MOR121MAS", DataType::Double, IO, vb::Variant(0.0)},
               {60, "EVACAPIT", DataType::TinyInt, I, vb::Variant(int16_t{1})},
               {61, "EVALUARDIACOMOCERRADO", DataType::TinyInt, I, vb::Variant(int16_t{0})}});
    EXPECT_EQ(d[0], 10.01);
    EXPECT_EQ(d[1], 10.0);
    EXPECT_EQ(n[0], 2);          // 2.5 rounds to the cent, then to the even neighbour: 2
    EXPECT_EQ(f[0], "");         // FPROCUOT emptied, Null back
    EXPECT_EQ(f[1], "01/02/2020");
    EXPECT_EQ(f[2], "c");        // a bucket date that comes back Null keeps its text
    ASSERT_TRUE(llama("15/03/2020"));
    EXPECT_TRUE(prueba::Igual(g_params[54].value, Dia(15, 3, 2020)));
    ASSERT_TRUE(llama(""));
    EXPECT_TRUE(Sin_Valor(g_params[54].value));
}

TEST(ValoresParametros, CuotasVencidasYTramos) {
    prueba::Entorno e;
    TConPre pre;
    double d[60] = {};
    int32_t n[4] = {};
    std::string f[3];
    {
        Doble_De doble("pa_prestamo_cuotavencidas", [](engine::ProcContext& ctx) {
            ctx.Param(6).value = vb::Variant(10.005);
            ctx.Param(9).value = vb::Variant(vb::Null);
        });
        ASSERT_TRUE(pre.Prestamo_CuotasVenc(1, 9, "15/03/2020", d[0], d[1], d[2], d[3], d[4], d[5], n[0], f[0],
                                            n[1], d[6], d[7], d[8], d[9], 1, 0, "__/__/____", d[10], d[11], d[12],
                                            d[13], d[14], d[15], d[16], d[17], d[18], d[19], d[20], d[21], d[22],
                                            d[23], d[24], d[25], d[26], d[27], d[28], d[29], 1, d[30], d[31], d[32],
                                            d[33], d[34], d[35], 0, 1));
        Comprueba("pa_prestamo_cuotavencidas", 48,
                  {{6, "MONTCAPI", DataType::Double, IO, vb::Variant(0.0)},
                   {7, "FECHBALA", DataType::DBDate, I, Dia(15, 3, 2020)},
                   {9, "FPROCUOT", DataType::DBDate, IO, Nada},
                   {15, "EVAFCUO", DataType::TinyInt, I, vb::Variant(int16_t{1})},
                   {18, "FFILCUOT", DataType::DBDate, I, Nada},
                   {19, "CAP0130", DataType::Double, IO, Nada},
                   {38, "MOR91MAS", DataType::Double, IO, Nada},
                   {39, "METODEVE", DataType::TinyInt, I, vb::Variant(int16_t{1})},
                   {43, "O121MAS", DataType::Double, IO, vb::Variant(0.0)},
                   {47, "evaluaMontoCero", DataType::TinyInt, I, vb::Variant(int16_t{1})}});
        EXPECT_EQ(d[0], 10.01);
        EXPECT_EQ(f[0], "");
    }
    {
        Doble_De doble("pa_prestamo_cuotavencidas_mas");
        double meses[36] = {};
        ASSERT_TRUE(pre.Prestamo_CuotasVenc_Mas(1, 9, d[0], d[1], d[2], d[3], d[4], "15/03/2020", n[0], f[0], n[1],
                                                0, d[5], 0, "01/03/2020", 0, meses));
        Comprueba("pa_prestamo_cuotavencidas_mas", 52,
                  {{14, "FFILCUOT", DataType::DBDate, I, Dia(1, 3, 2020)},
                   {15, "METODEVE", DataType::TinyInt, I, vb::Variant(int16_t{0})},
                   {16, "CAP0012M#", DataType::Double, IO, Nada},
                   {27, "INT60MAS#", DataType::Double, IO, Nada},
                   {51, "M60MAS#", DataType::Double, IO, Nada}});
    }
    double t[7] = {};
    {
        Doble_De doble("pa_prestamo_cuotavencidas3",
                       [](engine::ProcContext& ctx) { ctx.Param(20).value = vb::Variant(vb::DateSerial(2020, 3, 1)); });
        ASSERT_TRUE(pre.Prestamo_CuotasVenc3(1, 9, "15/03/2020", "C", "M", 1, d[0], d[1], d[2], d[3], d[4], d[5],
                                             d[6], d[7], d[8], d[9], d[10], d[11], d[12], n[0], f[1], f[2], n[1], t,
                                             "x", 1));
        Comprueba("pa_prestamo_cuotavencidas3", 32,
                  {{3, "TIPOMESE", DataType::VarChar, I, vb::Variant(std::string("C"))},
                   {5, "DOMINGO", DataType::TinyInt, I, vb::Variant(int16_t{1})},
                   {20, "FEULCUVE", DataType::DBDate, IO, Nada},
                   {23, "M001029", DataType::Double, IO, vb::Variant(0.0)},
                   {29, "M180MAS", DataType::Double, IO, vb::Variant(0.0)},
                   {30, "FFILCUOT", DataType::DBDate, I, Nada},
                   {31, "EVAFCUO", DataType::TinyInt, I, vb::Variant(int16_t{1})}});
        EXPECT_EQ(f[1], "01/03/2020");
    }
    {
        Doble_De doble("pa_prestamo_cicla");
        ASSERT_TRUE(pre.Prestamo_Cicla(1, 9, "15/03/2020", "C", "M", 0, d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                                       d[7], d[8], d[9], d[10], d[11], d[12], n[0], f[1], f[2], n[1], t, ""));
        Comprueba("pa_prestamo_cicla", 31,
                  {{23, "M001030", DataType::Double, IO, vb::Variant(0.0)},
                   {29, "M181MAS", DataType::Double, IO, vb::Variant(0.0)},
                   {30, "FFILCUOT", DataType::DBDate, I, Nada}});
    }
    {
        Doble_De doble("pa_prestamo_cuotavenc_cap",
                       [](engine::ProcContext& ctx) { ctx.Param(2).value = vb::Variant(10.005); });
        d[0] = 0;
        ASSERT_TRUE(pre.Prestamo_CuotVencCap(1, 9, "15/03/2020", d[0], n[0], f[0], n[1], d[1], d[2], d[3], d[4]));
        Comprueba("pa_prestamo_cuotavenc_cap", 11,
                  {{2, "MONTCAPI", DataType::Double, IO, vb::Variant(0.0)},
                   {3, "FECHBALA", DataType::DBDate, I, Dia(15, 3, 2020)},
                   {5, "FPROCUOT", DataType::DBDate, IO, Nada},
                   {10, "M91MAS", DataType::Double, IO, vb::Variant(0.0)}});
        EXPECT_EQ(d[0], 10.005);  // the one member that does not round
    }
    {
        Doble_De doble("pa_prestamo_GeneraCargoPorAtraso");
        EXPECT_TRUE(pre.Prestamo_GeneraCargoPorAtraso(1, 7));
        Comprueba("pa_prestamo_GeneraCargoPorAtraso", 2,
                  {{0, "CODIEMPR", DataType::Integer, I, vb::Variant(1)},
                   {1, "CODIUSUA", DataType::Integer, I, vb::Variant(7)}});
    }
}

TEST(ValoresParametros, HistoricoResumen) {
    prueba::Entorno e;
    TConPre2 a;
    a.PRHIS_FPRICUOT = "01/01/2020";
    a.PRHIS_FCUOTPROC = vb::Variant(std::string("01/01/2020"));
    a.PRHIS_GARAADM3 = 500;
    a.PRHIS_CAP_H_181MA = 7;
    a.PRHIS_ESTADEVE = "S";
    a.PRHIS_BALAACTU = 99;
    {
        Doble_De doble("pa_prestamo_historico_resumen", [](engine::ProcContext& ctx) {
            for (size_t i = 3; i < ctx.ParamCount(); ++i) ctx.Param(i).value = vb::Variant(vb::Null);
        });
        ASSERT_TRUE(a.Prestamo_Historico_Resumen(1, 9, "15/03/2020"));
        Comprueba("pa_prestamo_historico_resumen", 141,
                  {{2, "FECHBALA", DataType::DBDate, I, Dia(15, 3, 2020)},
                   {6, "CLASCLIE", DataType::VarChar, IO, vb::Variant(std::string())},
                   {10, "BALAACTU", DataType::Double, IO, vb::Variant(0.0)},
                   {17, "FPRICUOT", DataType::DBDate, IO, Nada},
                   {33, "OTRO0130", DataType::Double, IO, vb::Variant(0.0)},
                   {105, "SEG_H_181MA", DataType::Double, IO, vb::Variant(0.0)},
                   {70, "CAP_H_181MA", DataType::Double, IO, vb::Variant(7.0)},
                   {106, "ESTADEVE", DataType::VarChar, IO, vb::Variant(std::string("S"))},
                   {109, "PRHIS_INTEDEVE", DataType::Double, IO, vb::Variant(0.0)},
                   {116, "MONTSEGU_VIGE", DataType::Double, IO, vb::Variant(0.0)},
                   {122, "FCUOTPROC", DataType::DBDate, IO, Nada},
                   {126, "MAYORD90", DataType::TinyInt, IO, vb::Variant(int16_t{0})},
                   {134, "FECHREST", DataType::DBDate, IO, Nada},
                   {135, "GARAADM3", DataType::Double, IO, vb::Variant(500.0)},
                   {140, "MONTCOMI_RANG4", DataType::Double, IO, vb::Variant(0.0)}});
        EXPECT_EQ(a.PRHIS_BALAACTU, 0);       // reset, Null back
        EXPECT_EQ(a.PRHIS_FPRICUOT, "");
        EXPECT_TRUE(a.PRHIS_FECHREST.IsNull());
        EXPECT_EQ(a.PRHIS_GARAADM3, 500);     // kept
        EXPECT_EQ(a.PRHIS_CAP_H_181MA, 7);
        EXPECT_EQ(a.PRHIS_ESTADEVE, "S");
    }
    {
        Doble_De doble("pa_prestamo_historico_resumen", [](engine::ProcContext& ctx) {
            ctx.Param(53).value = vb::Variant(12.345);  // PORCCOMI
            ctx.Param(16).value = vb::Variant(2.5);     // ULTCUOVE
            ctx.Param(18).value = vb::Variant(3.5);     // CUOTVENC
            ctx.Param(106).value = vb::Variant(std::string(" "));
            ctx.Param(17).value = vb::Variant(vb::DateSerial(2020, 2, 10));
            ctx.Param(134).value = vb::Variant(vb::DateSerial(2019, 12, 1));
            ctx.Param(126).value = vb::Variant(1.0);
        });
        ASSERT_TRUE(a.Prestamo_Historico_Resumen(1, 9, "15/03/2020"));
        EXPECT_EQ(a.PRHIS_PORCCOMI, 12.35);
        EXPECT_EQ(a.PRHIS_ULTCUOVE, 2);
        EXPECT_EQ(a.PRHIS_CUOTVENC, 4);
        EXPECT_EQ(a.PRHIS_ESTADEVE, " ");
        EXPECT_EQ(a.PRHIS_FPRICUOT, "10/02/2020");
        EXPECT_TRUE(prueba::Igual(a.PRHIS_FECHREST, vb::Variant(std::string("01/12/2019"))));
        EXPECT_EQ(a.PRHIS_MAYORD90, 1);
    }
}

// A failure on the server, or a message it leaves behind, fails the call:
// the handler answers leave and every transaction of the main connection is
// rolled back, a caller's own included.
TEST(ValoresParametros, FalloDeshaceLaTransaccion) {
    struct Caso {
        const char* nombre;
        bool falla;  // else only a message is left in the connection's errors
    };
    for (const Caso c : {Caso{"falla", true}, Caso{"mensaje", false}}) {
        prueba::Entorno e;
        Doble_De doble("pa_prestamo_valoresafecha", [&](engine::ProcContext& ctx) {
            if (c.falla) ctx.Fail(50000, "Fallo del servidor");
            ctx.Message({50001, 10, 1, "Aviso del servidor", "01000"});
        });
        TConPre pre;
        ado::Connection& con = TDatCon::ConDat();
        con.BeginTrans();
        con.Execute("INSERT INTO GE_PAIS (DESCPAIS) VALUES ('Prueba')");
        double v[6] = {};
        std::string t;
        int32_t n = 0;
        e.usuario->answer(forms::vbYes);
        EXPECT_FALSE(pre.Determina_SPAfecha(1, 9, v[0], v[1], v[2], v[3], v[4], "15/03/2020", v[5], 1, t, nullptr, 0,
                                            n, false, 0))
            << c.nombre;
        EXPECT_EQ(con.Execute("SELECT @@TRANCOUNT").Fields().Item(0).Value().ToLong(), 0) << c.nombre;
        EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_PAIS WHERE DESCPAIS = 'Prueba'").ToLong(), 0) << c.nombre;
    }
}

}  // namespace
