// The column mechanism's rules, one row per rule and case, on a recordset the
// program builds (no database unless the rule asks the server), then the row
// steps every record relies on: clear, load, save, resume after a failure.
#include <gtest/gtest.h>

#include <functional>

#include "ado/ado.h"
#include "core/data/clave_ajustes.h"
#include "core/data/columnas.h"
#include "core/data/conexiones.h"
#include "core/data/tdatcon.h"
#include "data_entorno.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"

namespace {

using Columnas::Campo;
using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

// One variable of every type a table may bind, with a value a rule that
// leaves it alone shows.
struct V {
    int16_t i16 = 77;
    int32_t i32 = 77;
    float f = 77;
    double d = 77;
    std::string s = "previo";
    vb::Variant v = vb::Variant("previo");
    bool b = true;
};

// A one-row recordset with the column C holding `valor`.
ado::Recordset Fila(int32_t tipo, const vb::Variant& valor) {
    ado::Recordset rs = ado::Recordset::New();
    rs.Fields().Append("C", tipo, tipo == ado::adVarChar ? 200 : 0, ado::adFldIsNullable);
    rs.Open();
    rs.AddNew();
    rs("C").Value(valor);
    rs.Update();
    return rs;
}

class Reglas : public ::testing::Test {
protected:
    void SetUp() override { Rutinas::Establece_Clave_Ajustes("clave de prueba de columnas"); }
    void TearDown() override { Rutinas::Establece_Clave_Ajustes(""); }
};

TEST_F(Reglas, Lectura) {
    struct Caso {
        const char* descripcion;
        Campo<V> campo;
        int32_t tipo;
        vb::Variant columna;
        vb::Variant esperado;  // Empty: the read raises `error`
        int32_t error = 0;
    };
    const vb::Variant nulo(vb::Null), falla;
    const vb::Date d = vb::DateSerial(2026, 3, 9);
    const std::string protegida = Rutinas::Protege_Clave("s3cr3to");
    const Caso casos[] = {
        {"número", {"C", &V::i32}, ado::adDouble, 41.0, int32_t(41)},
        {"número Null", {"C", &V::i32}, ado::adInteger, nulo, int32_t(0)},
        {"número de texto", {"C", &V::i32}, ado::adVarChar, "12abc", int32_t(12)},
        {"número a 16 bits, mitad a par", {"C", &V::i16}, ado::adDouble, 2.5, int16_t(2)},
        {"número fuera de 16 bits", {"C", &V::i16}, ado::adDouble, 40000.0, falla, 6},
        {"número en texto", {"C", &V::s}, ado::adDouble, 2.5, "2.5"},
        {"número en bandera", {"C", &V::b}, ado::adInteger, int32_t(0), false},
        {"número en variante", {"C", &V::v}, ado::adVarChar, "7", 7.0},
        {"número en simple", {"C", &V::f}, ado::adDouble, 1.5, 1.5},
        {"número cortado", {"C", &V::i16, Lee::NumeroCortado}, ado::adDouble, 2.9, int16_t(2)},
        {"número cortado negativo", {"C", &V::i32, Lee::NumeroCortado}, ado::adDouble, -2.9, int32_t(-2)},
        {"número cortado en variante", {"C", &V::v, Lee::NumeroCortado}, ado::adVarChar, "7.5", int32_t(7)},
        {"número cortado Null", {"C", &V::i32, Lee::NumeroCortado}, ado::adInteger, nulo, int32_t(0)},
        {"solo si no es Null", {"C", &V::i16, Lee::NumeroNoNulo}, ado::adInteger, nulo, int16_t(77)},
        {"solo si no es Null, con valor", {"C", &V::i16, Lee::NumeroNoNulo}, ado::adInteger, int32_t(3), int16_t(3)},
        {"estricto", {"C", &V::i32, Lee::Estricto}, ado::adVarChar, "15", int32_t(15)},
        {"estricto Null", {"C", &V::i32, Lee::Estricto}, ado::adInteger, nulo, falla, 94},
        {"texto estricto Null", {"C", &V::s, Lee::Estricto}, ado::adVarChar, nulo, falla, 94},
        {"estricto Null en variante", {"C", &V::v, Lee::Estricto}, ado::adInteger, nulo, nulo},
        {"dinero redondeado", {"C", &V::d, Lee::Dinero}, ado::adDouble, 0.125, 0.13},
        {"dinero Null", {"C", &V::d, Lee::Dinero}, ado::adDouble, nulo, falla, 94},
        {"tasa a cuatro decimales", {"C", &V::d, Lee::Tasa4}, ado::adDouble, 1.23456, 1.2346},
        {"tasa a cuatro decimales Null", {"C", &V::d, Lee::Tasa4}, ado::adDouble, nulo, falla, 94},
        {"texto Null", {"C", &V::s, Lee::Texto}, ado::adVarChar, nulo, ""},
        {"texto en número", {"C", &V::i32, Lee::Texto}, ado::adVarChar, "42", int32_t(42)},
        {"texto recortado", {"C", &V::s, Lee::TextoRecortado}, ado::adVarChar, "  I1 ", "I1"},
        // The two raw reads differ only on a Null into a typed variable.
        {"crudo Null", {"C", &V::v, Lee::Crudo}, ado::adVarChar, nulo, nulo},
        {"crudo Null en entero", {"C", &V::i32, Lee::Crudo}, ado::adInteger, nulo, falla, 94},
        {"crudo o número Null", {"C", &V::v, Lee::CrudoNumero}, ado::adVarChar, nulo, nulo},
        {"crudo o número Null en entero", {"C", &V::i32, Lee::CrudoNumero}, ado::adInteger, nulo, int32_t(0)},
        {"cero delante de un negativo", {"C", &V::i32, Lee::NumeroTrasCero}, ado::adInteger, int32_t(-5), int32_t(0)},
        {"cero delante de un texto", {"C", &V::d, Lee::NumeroTrasCero}, ado::adVarChar, "2.5", 2.5},
        {"bandera 1", {"C", &V::i16, Lee::Bandera}, ado::adSmallInt, int16_t(1), int16_t(-1)},
        {"bandera 2", {"C", &V::i16, Lee::Bandera}, ado::adSmallInt, int16_t(2), int16_t(0)},
        {"es uno", {"C", &V::b, Lee::EsUno}, ado::adSmallInt, int16_t(1), true},
        {"es uno: -1", {"C", &V::i16, Lee::EsUno}, ado::adSmallInt, int16_t(-1), int16_t(0)},
        {"bandera G", {"C", &V::i16, Lee::BanderaG}, ado::adVarChar, "G", int16_t(1)},
        {"bandera g minúscula", {"C", &V::i16, Lee::BanderaG}, ado::adVarChar, "g", int16_t(0)},
        {"fecha como texto", {"C", &V::s, Lee::FechaTexto}, ado::adDate, d, "09/03/2026"},
        {"fecha Null", {"C", &V::s, Lee::FechaTexto}, ado::adDate, nulo, ""},
        {"fecha en texto queda como está", {"C", &V::s, Lee::FechaTexto}, ado::adVarChar, "2026-03-09", "2026-03-09"},
        {"fecha Null con máscara", {"C", &V::s, Lee::FechaMascara}, ado::adDate, nulo, "__/__/____"},
        {"fecha no nula", {"C", &V::s, Lee::FechaTextoNoNulo}, ado::adDate, d, "09/03/2026"},
        {"fecha no nula de un texto", {"C", &V::s, Lee::FechaTextoNoNulo}, ado::adVarChar, "2026-03-09", "09/03/2026"},
        {"fecha no nula: Null conserva", {"C", &V::s, Lee::FechaTextoNoNulo}, ado::adDate, nulo, "previo"},
        {"fecha no nula: otro texto", {"C", &V::s, Lee::FechaTextoNoNulo}, ado::adVarChar, "x", "x"},
        {"texto que es fecha", {"C", &V::s, Lee::TextoFecha}, ado::adVarChar, "2026-03-09", "09/03/2026"},
        {"texto que no es fecha", {"C", &V::s, Lee::TextoFecha}, ado::adVarChar, "x", "x"},
        {"texto fecha o servidor: fecha", {"C", &V::s, Lee::TextoFechaServidor}, ado::adDate, d, "09/03/2026"},
        {"hora de la tarde", {"C", &V::s, Lee::Hora12}, ado::adVarChar, "17:05", "05:05 PM"},
        {"hora de una fecha", {"C", &V::s, Lee::Hora12}, ado::adDate, vb::Date(d.serial + 0.5), "12:00 PM"},
        {"hora de un texto que no lo es", {"C", &V::s, Lee::Hora12}, ado::adVarChar, "x", ""},
        {"clave protegida", {"C", &V::s, Lee::ClaveProtegida}, ado::adVarChar, protegida.c_str(), "s3cr3to"},
        {"clave antigua en claro", {"C", &V::s, Lee::ClaveProtegida}, ado::adVarChar, "antigua", "antigua"},
        {"clave dañada", {"C", &V::s, Lee::ClaveProtegida}, ado::adVarChar, "ENC1:@@@@", falla, 5},
        {"no se lee", {"C", &V::s, Lee::Ninguna}, ado::adVarChar, "x", "previo"},
        {"sin columna", {nullptr, &V::s, Lee::Texto}, ado::adVarChar, "x", "previo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        V r;
        ado::Recordset rs = Fila(c.tipo, c.columna);
        const Campo<V> campos[] = {c.campo};
        const auto t = Columnas::Enlaza(r, campos);
        if (c.esperado.IsEmpty()) {
            try {
                Columnas::Lee_Fila(t, rs);
                ADD_FAILURE() << "no falló";
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.Number(), c.error);
            }
            continue;
        }
        Columnas::Lee_Fila(t, rs);
        vb::Variant real = Columnas::Valor(t[0].destino);
        EXPECT_TRUE(fixture::Igual(real, c.esperado)) << fixture::Muestra(real);
        EXPECT_EQ(real.IsNull(), c.esperado.IsNull());
    }
}

TEST_F(Reglas, Escritura) {
    struct Caso {
        const char* descripcion;
        Campo<V> campo;
        int32_t tipo;
        vb::Variant variable;
        vb::Variant columna;  // Empty: the column is not written (keeps its earlier value)
    };
    const vb::Variant nulo(vb::Null), sin_escribir;
    const Caso casos[] = {
        {"valor", {"C", &V::i32}, ado::adInteger, int32_t(5), int32_t(5)},
        {"valor de una bandera", {"C", &V::b}, ado::adBoolean, true, true},
        {"nulo si no es positivo: 0", {"C", &V::i32, Lee::Numero, Escribe::NuloSiNoPositivo}, ado::adInteger,
         int32_t(0), nulo},
        {"nulo si no es positivo: 214", {"C", &V::i32, Lee::Numero, Escribe::NuloSiNoPositivo}, ado::adInteger,
         int32_t(214), int32_t(214)},
        {"nulo si es negativo: 0", {"C", &V::d, Lee::Numero, Escribe::NuloSiNegativo}, ado::adDouble, 0.0, 0.0},
        {"nulo si es negativo: -5", {"C", &V::d, Lee::Numero, Escribe::NuloSiNegativo}, ado::adDouble, -5.0, nulo},
        {"bandera -1", {"C", &V::i16, Lee::Bandera, Escribe::Bandera}, ado::adSmallInt, int16_t(-1), int16_t(1)},
        {"bandera 0", {"C", &V::b, Lee::EsUno, Escribe::Bandera}, ado::adSmallInt, false, int16_t(0)},
        {"bandera verdadera", {"C", &V::b, Lee::EsUno, Escribe::Bandera}, ado::adSmallInt, true, int16_t(1)},
        {"fecha o nulo: máscara", {"C", &V::s, Lee::Texto, Escribe::FechaONulo}, ado::adDate, "__/__/____", nulo},
        {"fecha o nulo: fecha", {"C", &V::s, Lee::Texto, Escribe::FechaONulo}, ado::adDate, "31/03/2026",
         vb::DateSerial(2026, 3, 31)},
        {"fecha vacía", {"C", &V::v, Lee::FechaTexto, Escribe::FechaVaciaNula}, ado::adDate, "", nulo},
        {"fecha vacía: fecha", {"C", &V::v, Lee::FechaTexto, Escribe::FechaVaciaNula}, ado::adDate, "31/03/2026",
         vb::DateSerial(2026, 3, 31)},
        {"número o nulo: vacío", {"C", &V::s, Lee::Texto, Escribe::NumeroONulo}, ado::adDouble, "", nulo},
        {"número o nulo: 3.04", {"C", &V::s, Lee::Texto, Escribe::NumeroONulo}, ado::adDouble, "3.04", 3.04},
        {"texto o nulo", {"C", &V::s, Lee::Texto, Escribe::TextoONulo}, ado::adVarChar, "", nulo},
        {"texto o nulo: texto", {"C", &V::s, Lee::Texto, Escribe::TextoONulo}, ado::adVarChar, "a", "a"},
        {"hora o nulo: hora", {"C", &V::s, Lee::Hora12, Escribe::HoraONulo}, ado::adVarChar, "05:30 PM", "05:30 PM"},
        {"hora o nulo: otro texto", {"C", &V::s, Lee::Hora12, Escribe::HoraONulo}, ado::adVarChar, "tarde", nulo},
        {"nulo si vacío: sin valor", {"C", &V::v, Lee::Crudo, Escribe::NuloSiVacio}, ado::adInteger, vb::Variant(),
         nulo},
        {"nulo si vacío: con valor", {"C", &V::v, Lee::Crudo, Escribe::NuloSiVacio}, ado::adInteger, int32_t(4),
         int32_t(4)},
        {"salvo -1", {"C", &V::i32, Lee::Numero, Escribe::SalvoMenosUno}, ado::adInteger, int32_t(-1), sin_escribir},
        {"salvo -1: 0", {"C", &V::i32, Lee::Numero, Escribe::SalvoMenosUno}, ado::adInteger, int32_t(0), int32_t(0)},
        {"no se escribe", {"C", &V::i32, Lee::Crudo, Escribe::Ninguna}, ado::adInteger, int32_t(9), sin_escribir},
        {"sin columna", {nullptr, &V::i32}, ado::adInteger, int32_t(9), sin_escribir},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        V r;
        const Campo<V> campos[] = {c.campo};
        const auto t = Columnas::Enlaza(r, campos);
        std::visit(
            [&](auto p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, vb::Variant>) *p = c.variable;
                else if constexpr (std::is_same_v<T, std::string>) *p = vb::CStr(c.variable);
                else if constexpr (std::is_same_v<T, bool>) *p = vb::CBool(c.variable);
                else *p = static_cast<T>(vb::CDbl(c.variable));
            },
            t[0].destino);
        vb::Variant previo = c.tipo == ado::adVarChar ? vb::Variant("previo")
                             : c.tipo == ado::adDate  ? vb::Variant(vb::DateSerial(2000, 1, 1))
                             : c.tipo == ado::adBoolean ? vb::Variant(false)
                                                      : vb::Variant(int32_t(123));
        for (auto modo : {Columnas::Modo::Todas, Columnas::Modo::Cambiadas}) {
            ado::Recordset rs = Fila(c.tipo, previo);
            Columnas::Escribe_Fila(t, rs, modo);
            vb::Variant real = rs("C").Value();
            vb::Variant esperado = c.columna.IsEmpty() ? previo : c.columna;
            EXPECT_TRUE(fixture::Igual(real, esperado)) << fixture::Muestra(real);
            EXPECT_EQ(real.IsNull(), esperado.IsNull());
        }
    }
}

// The two password writes: one protects anew on every save, the other keeps
// the stored form of a password nobody changed (a new nonce would rewrite
// the row for nothing).
TEST_F(Reglas, EscrituraDeClaves) {
    const std::string guardada = Rutinas::Protege_Clave("s3cr3to");
    struct Caso {
        const char* descripcion;
        Escribe regla;
        vb::Variant columna;
        std::string clara;
        bool conserva;
    };
    const Caso casos[] = {
        {"protegida: siempre de nuevo", Escribe::ClaveProtegida, vb::Variant(guardada), "s3cr3to", false},
        {"si cambia: igual, se conserva", Escribe::ClaveSiCambia, vb::Variant(guardada), "s3cr3to", true},
        {"si cambia: otra clave", Escribe::ClaveSiCambia, vb::Variant(guardada), "otra", false},
        {"si cambia: antes en claro", Escribe::ClaveSiCambia, vb::Variant("s3cr3to"), "s3cr3to", false},
        {"si cambia: antes Null", Escribe::ClaveSiCambia, vb::Variant(vb::Null), "", false},
        {"si cambia: antes dañada", Escribe::ClaveSiCambia, vb::Variant("ENC1:@@@@"), "x", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        V r;
        r.s = c.clara;
        const Campo<V> campos[] = {{"C", &V::s, Lee::ClaveProtegida, c.regla}};
        ado::Recordset rs = Fila(ado::adVarChar, c.columna);
        Columnas::Escribe_Fila(Columnas::Enlaza(r, campos), rs);
        vb::Variant real = rs("C").Value();
        if (c.conserva) {
            EXPECT_EQ(vb::CStr(real), guardada);
        } else {
            EXPECT_FALSE(fixture::Igual(real, c.columna));
            EXPECT_EQ(Rutinas::Restaura_Clave(vb::CStr(real)), c.clara);
        }
    }
}

TEST_F(Reglas, Limpieza) {
    struct Caso {
        const char* descripcion;
        Campo<V> campo;
        vb::Variant esperado;
    };
    const vb::Variant nulo(vb::Null);
    const Caso casos[] = {
        {"defecto: entero", {"C", &V::i32}, int32_t(0)},
        {"defecto: texto", {"C", &V::s}, ""},
        {"defecto: variante", {"C", &V::v}, nulo},
        {"defecto: bandera", {"C", &V::b}, false},
        {"conserva", {"C", &V::i32, Lee::Numero, Escribe::Valor, Limpia::Conserva}, int32_t(77)},
        {"máscara", {"C", &V::s, Lee::FechaMascara, Escribe::FechaONulo, Limpia::Mascara}, "__/__/____"},
        {"máscara en variante", {"C", &V::v, Lee::FechaMascara, Escribe::FechaONulo, Limpia::Mascara}, "__/__/____"},
        {"texto vacío en variante", {"C", &V::v, Lee::FechaTexto, Escribe::Valor, Limpia::TextoVacio}, ""},
        {"cero en variante", {"C", &V::v, Lee::Crudo, Escribe::Valor, Limpia::Cero}, int32_t(0)},
        {"cero en texto", {"C", &V::s, Lee::Crudo, Escribe::Valor, Limpia::Cero}, ""},
        {"valor numérico", {"C", &V::i32, Lee::Numero, Escribe::Valor, Limpia::Valor, "360"}, int32_t(360)},
        {"valor de texto", {"C", &V::s, Lee::Texto, Escribe::Valor, Limpia::Valor, "A"}, "A"},
        {"valor de texto en número", {"C", &V::i16, Lee::Texto, Escribe::Valor, Limpia::Valor, "A"}, int16_t(0)},
        {"sin columna también se limpia", {nullptr, &V::s, Lee::Ninguna, Escribe::Ninguna}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        V r;
        const Campo<V> campos[] = {c.campo};
        const auto t = Columnas::Enlaza(r, campos);
        Columnas::Limpia_Campos(t);
        vb::Variant real = Columnas::Valor(t[0].destino);
        EXPECT_TRUE(fixture::Igual(real, c.esperado)) << fixture::Muestra(real);
        EXPECT_EQ(real.IsNull(), c.esperado.IsNull());
        EXPECT_EQ(real.Type() == vb::VarType::String, c.esperado.Type() == vb::VarType::String);
    }
}

// A failed column stops the read; the columns before it keep what they read
// and a retry from the failed column goes on from there.
TEST_F(Reglas, LecturaSeReanudaEnLaColumnaQueFallo) {
    ado::Recordset rs = ado::Recordset::New();
    rs.Fields().Append("A", ado::adInteger, 0, ado::adFldIsNullable);
    rs.Fields().Append("B", ado::adInteger, 0, ado::adFldIsNullable);
    rs.Fields().Append("C", ado::adVarChar, 20, ado::adFldIsNullable);
    rs.Open();
    rs.AddNew();
    rs("A").Value(vb::Variant(int32_t(4)));
    rs("B").Value(vb::Variant(vb::Null));
    rs("C").Value(vb::Variant("tres"));
    rs.Update();
    V r;
    const Campo<V> campos[] = {{"A", &V::i32, Lee::Estricto}, {"B", &V::i16, Lee::Estricto}, {"C", &V::s, Lee::Texto}};
    const auto t = Columnas::Enlaza(r, campos);
    size_t siguiente = 0;
    EXPECT_THROW(Columnas::Lee_Fila(t, rs, siguiente), vb::Error);
    EXPECT_EQ(siguiente, 1u);
    EXPECT_EQ(r.i32, 4);
    EXPECT_EQ(r.s, "previo");
    ++siguiente;  // the handler answered "go on with the next"
    Columnas::Lee_Fila(t, rs, siguiente);
    EXPECT_EQ(siguiente, 3u);
    EXPECT_EQ(r.i16, 77);
    EXPECT_EQ(r.s, "tres");
}

// A load kept as a copy of the variables replays into another object as the
// load itself would: what the clear and the read set is put back, what they
// leave alone stays; a load whose result depends on what a variable held is
// not copied at all.
TEST_F(Reglas, CopiaDeUnaCargaSePoneEnOtroObjeto) {
    ado::Recordset rs = ado::Recordset::New();
    rs.Fields().Append("A", ado::adInteger, 0, ado::adFldIsNullable);
    rs.Fields().Append("C", ado::adVarChar, 20, ado::adFldIsNullable);
    rs.Open();
    rs.AddNew();
    rs("A").Value(vb::Variant(int32_t(4)));
    rs("C").Value(vb::Variant(vb::Null));
    rs.Update();
    const Campo<V> campos[] = {
        {"A", &V::i32},
        {"C", &V::s, Lee::Texto, Escribe::Valor, Limpia::Conserva},     // read: always set
        {nullptr, &V::d, Lee::Ninguna, Escribe::Valor, Limpia::Conserva},  // neither cleared nor read
        {nullptr, &V::v, Lee::Ninguna, Escribe::Valor},                     // cleared only
        {"A", &V::b, Lee::Bandera, Escribe::Valor, Limpia::Conserva},      // read: always set
    };
    V leido;
    leido.d = 5;
    const auto t = Columnas::Enlaza(leido, campos);
    ASSERT_TRUE(Columnas::Campos_Copiables(t));
    Columnas::Limpia_Campos(t);
    Columnas::Lee_Fila(t, rs);
    const auto copia = Columnas::Copia_Campos(t);

    // Put back through the bound table or straight through the record's own.
    const std::function<void(V&)> ponen[] = {
        [&](V& o) { Columnas::Pone_Campos(Columnas::Enlaza(o, campos), copia); },
        [&](V& o) { Columnas::Pone_Campos(o, std::span<const Campo<V>>(campos), copia); },
    };
    V esperado;
    Columnas::Limpia_Campos(Columnas::Enlaza(esperado, campos));
    Columnas::Lee_Fila(Columnas::Enlaza(esperado, campos), rs);
    for (size_t k = 0; k < std::size(ponen); ++k) {
        V otro;
        otro.i16 = 3;
        otro.d = 9;
        otro.v = vb::Variant("antes");
        ponen[k](otro);
        EXPECT_EQ(otro.i32, esperado.i32) << k;
        EXPECT_EQ(otro.s, "") << k;
        EXPECT_EQ(otro.d, 9) << k;  // as the load leaves it: what it held
        EXPECT_TRUE(otro.v.IsNull()) << k;
        EXPECT_EQ(otro.b, esperado.b) << k;
        EXPECT_EQ(otro.i16, 3) << k;  // not in the table
    }
    V otro;
    // kept by the clear and kept on Null by the read: depends on what it held
    const Campo<V> no_copiables[] = {{"C", &V::i32, Lee::NumeroNoNulo, Escribe::Valor, Limpia::Conserva}};
    EXPECT_FALSE(Columnas::Campos_Copiables(Columnas::Enlaza(otro, no_copiables)));
    const Campo<V> otra_tabla[] = {{"C", &V::s, Lee::Texto}};
    EXPECT_THROW(Columnas::Pone_Campos(Columnas::Enlaza(otro, otra_tabla), copia), vb::Error);
    EXPECT_THROW(Columnas::Pone_Campos(otro, std::span<const Campo<V>>(otra_tabla), copia), vb::Error);
    const Campo<V> mismo_largo[] = {{"A", &V::i32}, {"C", &V::i32}, {nullptr, &V::d, Lee::Ninguna},
                                    {nullptr, &V::v, Lee::Ninguna}, {"A", &V::b}};
    EXPECT_THROW(Columnas::Pone_Campos(otro, std::span<const Campo<V>>(mismo_largo), copia), vb::Error);
}

// Load and save of a row on the server: a new row takes its key from the
// caller, an existing one is updated, a failed save leaves no row behind.
class Fila_En_Servidor : public ::testing::Test {
protected:
    void SetUp() override {
        env.Abre_Conexiones();
        TDatCon::ConDat().Execute(
            "CREATE TABLE PR_PRUEBA (CODIGO INT PRIMARY KEY, NOMBRE VARCHAR(20) NOT NULL, MONTO MONEY NULL, "
            "FECHA DATETIME NULL)");
    }
    prueba::Entorno env;
};

struct Registro_Prueba {
    int32_t codigo = 0;
    std::string nombre;
    double monto = 0;
    std::string fecha;
};

const Campo<Registro_Prueba> kPrueba[] = {
    {"CODIGO", &Registro_Prueba::codigo, Lee::Estricto, Escribe::Ninguna},
    {"NOMBRE", &Registro_Prueba::nombre, Lee::TextoRecortado, Escribe::Valor, Limpia::Valor, "SIN NOMBRE"},
    {"MONTO", &Registro_Prueba::monto, Lee::Dinero, Escribe::NuloSiNoPositivo},
    {"FECHA", &Registro_Prueba::fecha, Lee::FechaMascara, Escribe::FechaONulo, Limpia::Mascara},
};

TEST_F(Fila_En_Servidor, CargaYGuarda) {
    Registro_Prueba r;
    const char* sql = "SELECT * FROM PR_PRUEBA WHERE CODIGO=5";
    EXPECT_FALSE(Columnas::Carga_Fila(Columnas::Enlaza(r, kPrueba), sql));
    EXPECT_EQ(r.nombre, "SIN NOMBRE");
    EXPECT_EQ(r.fecha, "__/__/____");

    r.nombre = "Ana";
    r.monto = 10.5;
    r.fecha = "31/03/2026";
    auto claves = [](ado::Recordset& rs) { rs("CODIGO").Value(vb::Variant(int32_t(5))); };
    EXPECT_TRUE(Columnas::Guarda_Fila(Columnas::Enlaza(r, kPrueba), sql, claves));

    Registro_Prueba leido;
    EXPECT_TRUE(Columnas::Carga_Fila(Columnas::Enlaza(leido, kPrueba), sql));
    EXPECT_EQ(leido.codigo, 5);
    EXPECT_EQ(leido.nombre, "Ana");
    EXPECT_EQ(leido.monto, 10.5);
    EXPECT_EQ(leido.fecha, "31/03/2026");

    // A changed-only save ends with the same row.
    leido.nombre = "Ana María";
    EXPECT_FALSE(Columnas::Guarda_Fila(Columnas::Enlaza(leido, kPrueba), sql, claves, Columnas::Modo::Cambiadas));
    ado::Recordset rs = ado::Recordset::New();
    rs.Open(sql, TDatCon::ConDat());
    EXPECT_EQ(vb::CStr(rs("NOMBRE").Value()), "Ana María");
    EXPECT_EQ(vb::CDbl(rs("MONTO").Value()), 10.5);
    EXPECT_EQ(rs("FECHA").Value().ToDate(), vb::DateSerial(2026, 3, 31));
    rs.Close();

    // A save that fails at the update leaves nothing behind.
    Registro_Prueba malo;
    malo.monto = 0;  // written as Null
    const Columnas::Columna sin_nombre[] = {{"MONTO", &malo.monto, Lee::Dinero, Escribe::NuloSiNoPositivo}};
    const char* otro = "SELECT * FROM PR_PRUEBA WHERE CODIGO=6";
    EXPECT_THROW(Columnas::Guarda_Fila(sin_nombre, otro,
                                       [](ado::Recordset& rs) { rs("CODIGO").Value(vb::Variant(int32_t(6))); }),
                 vb::Error);
    rs.Open(otro, TDatCon::ConDat());
    EXPECT_EQ(rs.RecordCount(), 0);
}

// A text read that is not a date takes the server's date.
TEST_F(Fila_En_Servidor, TextoFechaServidor) {
    V r;
    const Campo<V> campos[] = {{"C", &V::s, Lee::TextoFechaServidor}};
    Columnas::Lee_Fila(Columnas::Enlaza(r, campos), Fila(ado::adVarChar, "x"));
    EXPECT_EQ(r.s, Columnas::Texto_Fecha(vb::Variant(LVelm::Fecha_Servidor())));
}

}  // namespace
