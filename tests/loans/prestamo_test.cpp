// The loan record: its load by code and by company and identifier, the read
// rule of each field, its save and the update counter.
#include <gtest/gtest.h>

#include <variant>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "entorno.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/date.h"

namespace {

using Ref = std::variant<int16_t TConPre::*, int32_t TConPre::*, float TConPre::*, double TConPre::*,
                         std::string TConPre::*, vb::Variant TConPre::*>;

vb::Variant Toma(const TConPre& r, Ref m) {
    return std::visit(
        [&](auto p) {
            using T = std::remove_cvref_t<decltype(r.*p)>;
            if constexpr (std::is_same_v<T, float>) return vb::Variant(static_cast<double>(r.*p));
            else return vb::Variant(r.*p);
        },
        m);
}

// One loan of company 1 with a value in most columns and Null in the rest.
const char* kPrestamo =
    "INSERT INTO PR_PRES (CODIEMPR, IDENPRES, CODISUCU, CODIDIST, CODICLIE, NUMECONT, RASTINTE, INTEBASE, PORCINTE, "
    "PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CODITIPO, CODITIPR, CUOTMENS, CUOTCAPI, FECHVENC, FECHPRES, "
    "BALAACTU, BALAULPA, CANTCUOT, FORMPAGO, CODICOBR, MONTPRES, CUOTSEGU, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, "
    "FECHINIC, SUCUADMI, FECHRETA, FECHREFI, LATIPRES, CODITIMO, DIREVISI, PRESCOMP, ULTIACTI, CODIPRMO) VALUES "
    "(1, '001-0000123', 2, 3, 10, 'C-000123', 1, 12.5, 18.25, 1.5, 5, 'S', 'N', 'C', 7, 4, 10.005, 800.004, "
    "'01/15/2028', '01/15/2026', 25000.5, 26000, 24, 'M', 5, 30000, 12.3, 30000, 3, 30, 'A', '02/01/2026', 2, "
    "'03/01/2026', '04/01/2026', '18.47', 1, NULL, 1, '02/10/2026', 9)";

struct CampoEsperado {
    const char* nombre;
    Ref campo;
    vb::Variant valor;
};

TEST(PrestamoBusca, CadaCampoPorSuRegla) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    const CampoEsperado casos[] = {
        {"PRE_SUCU", &TConPre::PRE_SUCU, 2},
        {"PRE_DIST", &TConPre::PRE_DIST, 3},
        {"PRE_IDEN", &TConPre::PRE_IDEN, "001-0000123"},
        {"PRE_CLIE", &TConPre::PRE_CLIE, 10},
        {"PRE_NUME", &TConPre::PRE_NUME, "C-000123"},
        {"PRE_INTE", &TConPre::PRE_INTE, 18.25},
        {"PRE_TACU", &TConPre::PRE_TACU, "N"},
        {"PRE_TIPO", &TConPre::PRE_TIPO, 7},
        {"PRE_MCUO", &TConPre::PRE_MCUO, 10.01},   // money rounded half away from zero
        {"PRE_CCAP", &TConPre::PRE_CCAP, 800.0},
        {"PRE_FVEN", &TConPre::PRE_FVEN, "15/01/2028"},
        {"PRE_FPRE", &TConPre::PRE_FPRE, "15/01/2026"},
        {"PRE_FINI", &TConPre::PRE_FINI, "01/02/2026"},
        {"PRE_BALA", &TConPre::PRE_BALA, 25000.5},
        {"PRE_CMES", &TConPre::PRE_CMES, 24},
        {"PRE_NOTA", &TConPre::PRE_NOTA, vb::Null},     // as stored: Null stays Null
        {"PRE_FCAN", &TConPre::PRE_FCAN, vb::Null},
        {"PRE_BMDI", &TConPre::PRE_BMDI, 0},            // numeric reader: Null is 0
        {"PRE_FPAG", &TConPre::PRE_FPAG, "M"},
        {"PRE_COBR", &TConPre::PRE_COBR, 5},
        {"PRE_CSEG", &TConPre::PRE_CSEG, 12.3},
        {"PRE_ESTA", &TConPre::PRE_ESTA, "A"},
        {"PRE_CUPD", &TConPre::PRE_CUPD, 0},            // a variant read as a number: 0, not Null
        {"PRE_SUAD", &TConPre::PRE_SUAD, 2},
        {"PRE_DIVI", &TConPre::PRE_DIVI, ""},
        {"PRE_COMP", &TConPre::PRE_COMP, 1},
        {"PRE_FRET", &TConPre::PRE_FRET, "01/03/2026"},
        {"PRE_FECHREST", &TConPre::PRE_FECHREST, vb::Null},
        {"PRE_FREN", &TConPre::PRE_FREN, vb::Null},     // a Null date stays Null
        {"PRE_LATIPRES", &TConPre::PRE_LATIPRES, "18.47"},
        {"PRE_TIMO", &TConPre::PRE_TIMO, 1},
        {"PRE_CODIFLNO", &TConPre::PRE_CODIFLNO, 0},
        {"PRE_CODIPRMO", &TConPre::PRE_CODIPRMO, 9},
        {"PRE_DNOT", &TConPre::PRE_DNOT, "nota previa"},  // not part of the loaded record
    };
    TConPre p;
    p.PRE_DNOT = "nota previa";
    int32_t codigo = 1;
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));
    EXPECT_EQ(codigo, 1);
    for (const auto& c : casos) {
        const vb::Variant v = Toma(p, c.campo);
        EXPECT_TRUE(prueba::Igual(v, c.valor)) << c.nombre << ": " << prueba::Muestra(v);
    }
    // A date stored as a date comes back as one.
    EXPECT_EQ(p.PRE_FECHREFI.Type(), vb::VarType::Date) << prueba::Muestra(p.PRE_FECHREFI);
}

TEST(PrestamoBusca, PorCodigoYPorIdentificador) {
    struct Caso {
        const char* nombre;
        bool parametros;
        int32_t empresa;
        int32_t codigo;
        const char* identificador;
        bool hallado;
    };
    const Caso casos[] = {
        {"por codigo", false, 1, 1, "", true},
        {"por codigo, la empresa no cuenta", false, 99, 1, "", true},
        {"por empresa e identificador", false, 1, 0, "001-0000123", true},
        {"identificador de otra empresa", false, 2, 0, "001-0000123", false},
        {"identificador con comilla", false, 1, 0, "001-'0000123", false},
        {"codigo inexistente", false, 1, 55, "", false},
        {"parametrizado por codigo", true, 1, 1, "", true},
        {"parametrizado por identificador", true, 1, -1, "001-0000123", true},
        {"parametrizado, otra empresa", true, 2, 0, "001-0000123", false},
    };
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    for (const auto& c : casos) {
        Sesion::Usa_Parametros = c.parametros;
        TConPre p;
        int32_t codigo = 1;
        ASSERT_TRUE(p.Prestamo_Busca(1, codigo));  // a first loan in the same instance
        codigo = c.codigo;
        EXPECT_EQ(p.Prestamo_Busca(c.empresa, codigo, c.identificador), c.hallado) << c.nombre;
        if (c.hallado) {
            EXPECT_EQ(codigo, 1) << c.nombre;
            EXPECT_EQ(p.PRE_NUME, "C-000123") << c.nombre;
        } else {
            // Nothing of the first loan survives a failed load.
            EXPECT_EQ(p.PRE_NUME, "") << c.nombre;
            EXPECT_EQ(p.PRE_SUCU, 0) << c.nombre;
            EXPECT_TRUE(p.PRE_TIPO.IsNull()) << c.nombre;
            EXPECT_EQ(p.PRE_ESTA, "A") << c.nombre;
            EXPECT_TRUE(p.PRE_FREE.Type() == vb::VarType::String && vb::CStr(p.PRE_FREE).empty()) << c.nombre;
        }
    }
    EXPECT_TRUE(e.usuario->messageTexts().empty());
}

// A loan is kept between loads by code: a change to its row is seen by the
// next load, whether another connection wrote it or the company connection
// did in a transaction later rolled back; what a load leaves alone stays as
// each object had it.
TEST(PrestamoBusca, UnCambioSeVeEnLaSiguienteLectura) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    TConPre p;
    int32_t codigo = 1;
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));
    EXPECT_EQ(p.PRE_BALA, 25000.5);

    e.srv.Exec("UPDATE PR_PRES SET BALAACTU = 24000 WHERE CODIPRES = 1");
    TConPre q;
    q.PRE_DNOT = "nota propia";
    ASSERT_TRUE(q.Prestamo_Busca(1, codigo));
    EXPECT_EQ(q.PRE_BALA, 24000);
    EXPECT_EQ(q.PRE_DNOT, "nota propia");
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));  // kept: the same as read
    EXPECT_EQ(p.PRE_BALA, 24000);
    EXPECT_EQ(p.PRE_NUME, "C-000123");
    EXPECT_EQ(p.PRE_DNOT, "");

    ado::Connection& con = TDatCon::ConDat();
    con.BeginTrans();
    con.Execute("UPDATE PR_PRES SET BALAACTU = 100, ESTAPRES = 'C' WHERE CODIPRES = 1");
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));
    EXPECT_EQ(p.PRE_BALA, 100);
    EXPECT_EQ(p.PRE_ESTA, "C");
    con.RollbackTrans();
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));
    EXPECT_EQ(p.PRE_BALA, 24000);
    EXPECT_EQ(p.PRE_ESTA, "A");

    e.srv.Exec("DELETE FROM PR_PRES WHERE CODIPRES = 1");
    EXPECT_FALSE(p.Prestamo_Busca(1, codigo));
    EXPECT_EQ(p.PRE_NUME, "");
}

TEST(PrestamoBusca, DerivadosDeFechasNulas) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    e.srv.Exec("UPDATE PR_PRES SET FECHVENC = NULL, FECHRETA = NULL, FECHREFI = NULL");
    TConPre p;
    int32_t codigo = 1;
    ASSERT_TRUE(p.Prestamo_Busca(1, codigo));
    EXPECT_EQ(vb::CStr(p.PRE_FVEN), "15/01/2026");  // the loan date stands in for the maturity
    EXPECT_EQ(p.PRE_FRET, "");
    EXPECT_TRUE(p.PRE_FECHREFI.IsNull());
}

TEST(PrestamoBusca, NuloEnColumnaEstrictaTerminaLaCarga) {
    prueba::Entorno e;
    e.srv.Exec(kPrestamo);
    e.srv.Exec("UPDATE PR_PRES SET CUOTMENS = NULL");
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    TConPre p;
    int32_t codigo = 1;
    EXPECT_FALSE(p.Prestamo_Busca(1, codigo));
    // The fields read before the failing column keep their values.
    EXPECT_EQ(p.PRE_NUME, "C-000123");
    EXPECT_EQ(p.PRE_MCUO, 0);
    EXPECT_EQ(p.PRE_BALA, 0);
}

}  // namespace
