// The frame's read, write and reset rules, one row per case, on a recordset
// built by the program (no database): what every family's table relies on.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "entorno.h"
#include "vb/convert.h"
#include "vb/error.h"

namespace {

using config::Campo;
using config::Escribe;
using config::Lee;
using config::Limpia;
using T = TConCon;

// A one-row recordset with the column C holding `valor`.
ado::Recordset Fila(int32_t tipo, const vb::Variant& valor) {
    ado::Recordset rs = ado::Recordset::New();
    rs.Fields().Append("C", tipo, tipo == ado::adVarChar ? 50 : 0, ado::adFldIsNullable);
    rs.Open();
    rs.AddNew();
    rs("C").Value(valor);
    rs.Update();
    return rs;
}

TEST(Reglas, Lectura) {
    struct Caso {
        const char* descripcion;
        Campo campo;
        int32_t tipo;
        vb::Variant columna;
        vb::Variant esperado;  // Empty: the read raises
    };
    const vb::Variant nulo(vb::Null), error;
    const vb::Date d = vb::DateSerial(2026, 3, 9);
    const Caso casos[] = {
        {"número", {"C", &T::PRE_SSOL}, ado::adDouble, 41.0, int32_t(41)},
        {"número Null", {"C", &T::PRE_SSOL}, ado::adInteger, nulo, int32_t(0)},
        {"número de texto", {"C", &T::PRE_SSOL}, ado::adVarChar, "12abc", int32_t(12)},
        {"número a 16 bits, mitad a par", {"C", &T::PRE_GECO}, ado::adDouble, 2.5, int16_t(2)},
        {"número fuera de 16 bits", {"C", &T::PRE_GECO}, ado::adDouble, 40000.0, error},
        {"estricto Null", {"C", &T::PRE_CCUO, Lee::Estricto}, ado::adInteger, nulo, error},
        {"texto estricto Null", {"C", &T::PRE_IDER, Lee::Estricto}, ado::adVarChar, nulo, error},
        {"solo si no es Null", {"C", &T::EMPR_LIN, Lee::NumeroNoNulo}, ado::adInteger, nulo, int16_t(77)},
        {"solo si no es Null, con valor", {"C", &T::EMPR_LIN, Lee::NumeroNoNulo}, ado::adInteger, int32_t(3),
         int16_t(3)},
        {"tasa redondeada", {"C", &T::PRE_INTB, Lee::TasaEstricta}, ado::adDouble, 0.125, 0.13},
        {"tasa Null", {"C", &T::PRE_INTB, Lee::TasaEstricta}, ado::adDouble, nulo, error},
        {"texto Null", {"C", &T::PRE_IDRV, Lee::Texto}, ado::adVarChar, nulo, ""},
        {"texto recortado", {"C", &T::EMPR_IDIN, Lee::TextoRecortado}, ado::adVarChar, "  I1 ", "I1"},
        {"crudo Null", {"C", &T::NOM_CUEL, Lee::Crudo}, ado::adVarChar, nulo, nulo},
        {"cero delante de un negativo", {"C", &T::PRE_SPEX, Lee::NumeroTrasCero}, ado::adInteger, int32_t(-5),
         int32_t(0)},
        {"cero delante de un texto", {"C", &T::NOM_DIEX, Lee::NumeroTrasCero}, ado::adVarChar, "2.5", 2.5},
        {"bandera 1", {"C", &T::CONT_ASUP, Lee::Bandera}, ado::adSmallInt, int16_t(1), int16_t(-1)},
        {"bandera 2", {"C", &T::CONT_ASUP, Lee::Bandera}, ado::adSmallInt, int16_t(2), int16_t(0)},
        {"fecha como texto", {"C", &T::COMP_FFVE, Lee::FechaTexto}, ado::adDate, d, "09/03/2026"},
        {"fecha Null", {"C", &T::COMP_FFVE, Lee::FechaTexto}, ado::adDate, nulo, ""},
        {"fecha Null con máscara", {"C", &T::NOM_FCIE, Lee::FechaMascara}, ado::adDate, nulo, "__/__/____"},
        {"texto que es fecha", {"C", &T::CONT_PINI, Lee::TextoFecha}, ado::adVarChar, "2026-03-09", "09/03/2026"},
        {"texto que no es fecha", {"C", &T::CONT_PINI, Lee::TextoFecha}, ado::adVarChar, "x", "x"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        T r;
        r.EMPR_LIN = 77;
        ado::Recordset rs = Fila(c.tipo, c.columna);
        const Campo campos[] = {c.campo};
        if (c.esperado.IsEmpty()) {
            EXPECT_THROW(config::Lee_Fila(r, campos, rs), vb::Error);
            continue;
        }
        config::Lee_Fila(r, campos, rs);
        vb::Variant real = prueba::Toma(r, std::visit([](auto p) { return prueba::Ref(p); }, c.campo.miembro));
        EXPECT_TRUE(prueba::Igual(real, c.esperado)) << prueba::Muestra(real);
    }
}

TEST(Reglas, Escritura) {
    struct Caso {
        const char* descripcion;
        Campo campo;
        int32_t tipo;
        vb::Variant variable;
        vb::Variant columna;  // Empty: the column is not written (keeps "previo")
    };
    const vb::Variant nulo(vb::Null), sin_escribir;
    const Caso casos[] = {
        {"valor", {"C", &T::PRE_SSOL}, ado::adInteger, int32_t(5), int32_t(5)},
        {"nulo si no es positivo: 0", {"C", &T::EMPR_PAI, Lee::Numero, Escribe::NuloSiNoPositivo}, ado::adInteger,
         int32_t(0), nulo},
        {"nulo si no es positivo: 214", {"C", &T::EMPR_PAI, Lee::Numero, Escribe::NuloSiNoPositivo}, ado::adInteger,
         int32_t(214), int32_t(214)},
        {"nulo si es negativo: 0", {"C", &T::NOM_POHE, Lee::Numero, Escribe::NuloSiNegativo}, ado::adDouble, 0.0, 0.0},
        {"nulo si es negativo: -5", {"C", &T::NOM_POHE, Lee::Numero, Escribe::NuloSiNegativo}, ado::adDouble, -5.0,
         nulo},
        {"bandera -1", {"C", &T::CONT_ASUP, Lee::Bandera, Escribe::Bandera}, ado::adSmallInt, int16_t(-1), int16_t(1)},
        {"fecha o nulo: máscara", {"C", &T::NOM_FCIE, Lee::Texto, Escribe::FechaONulo}, ado::adDate, "__/__/____", nulo},
        {"fecha o nulo: fecha", {"C", &T::NOM_FCIE, Lee::Texto, Escribe::FechaONulo}, ado::adDate, "31/03/2026",
         vb::DateSerial(2026, 3, 31)},
        {"fecha vacía", {"C", &T::COMP_FFVE, Lee::FechaTexto, Escribe::FechaVaciaNula}, ado::adDate, "", nulo},
        {"número o nulo: vacío", {"C", &T::NOM_SEMPL, Lee::Texto, Escribe::NumeroONulo}, ado::adDouble, "", nulo},
        {"número o nulo: 3.04", {"C", &T::NOM_SEMPL, Lee::Texto, Escribe::NumeroONulo}, ado::adDouble, "3.04", 3.04},
        {"texto o nulo", {"C", &T::NOM_PSEG, Lee::Texto, Escribe::TextoONulo}, ado::adVarChar, "", nulo},
        {"salvo -1", {"C", &T::COMP_FULT, Lee::Numero, Escribe::SalvoMenosUno}, ado::adInteger, int32_t(-1),
         sin_escribir},
        {"salvo -1: 0", {"C", &T::COMP_FULT, Lee::Numero, Escribe::SalvoMenosUno}, ado::adInteger, int32_t(0),
         int32_t(0)},
        {"no se escribe", {"C", &T::PRE_SUCU, Lee::Crudo, Escribe::Ninguna}, ado::adInteger, int32_t(9), sin_escribir},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        T r;
        prueba::Pon(r, std::visit([](auto p) { return prueba::Ref(p); }, c.campo.miembro), c.variable);
        vb::Variant previo = c.tipo == ado::adVarChar ? vb::Variant("previo")
                             : c.tipo == ado::adDate  ? vb::Variant(vb::DateSerial(2000, 1, 1))
                                                      : vb::Variant(int32_t(123));
        ado::Recordset rs = Fila(c.tipo, previo);
        const Campo campos[] = {c.campo};
        config::Escribe_Fila(r, campos, rs);
        vb::Variant real = rs("C").Value();
        vb::Variant esperado = c.columna.IsEmpty() ? previo : c.columna;
        EXPECT_TRUE(prueba::Igual(real, esperado)) << prueba::Muestra(real);
    }
}

TEST(Reglas, Limpieza) {
    T r;
    r.PRE_INTB = 5;
    r.PRE_REFR = 9;
    r.NOM_FCIE = "x";
    r.COMP_FFVE = int32_t(3);
    r.NOM_CUEL = "x";
    r.CEMP_DANO = 1;
    r.PRE_IDER = "R";
    const Campo campos[] = {
        {"A", &T::PRE_INTB},
        {"B", &T::PRE_REFR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
        {"C", &T::NOM_FCIE, Lee::FechaMascara, Escribe::FechaONulo, Limpia::Mascara},
        {"D", &T::COMP_FFVE, Lee::FechaTexto, Escribe::FechaVaciaNula, Limpia::TextoVacio},
        {"E", &T::NOM_CUEL, Lee::Crudo},
        {"F", &T::CEMP_DANO, Lee::Numero, Escribe::Valor, Limpia::Valor, "360"},
        {nullptr, &T::PRE_IDER, Lee::Ninguna, Escribe::Ninguna},
    };
    config::Limpia_Grupo(r, campos);
    EXPECT_EQ(r.PRE_INTB, 0);
    EXPECT_EQ(r.PRE_REFR, 9);
    EXPECT_EQ(r.NOM_FCIE, "__/__/____");
    EXPECT_EQ(r.COMP_FFVE.Type(), vb::VarType::String);
    EXPECT_EQ(vb::CStr(r.COMP_FFVE), "");
    EXPECT_TRUE(r.NOM_CUEL.IsNull());
    EXPECT_EQ(r.CEMP_DANO, 360);
    EXPECT_EQ(r.PRE_IDER, "");
}

}  // namespace
