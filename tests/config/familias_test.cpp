// Every setting family saved and loaded back field by field, a missing row,
// and the read and write rules that differ from a plain copy.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "config/tconcon.h"
#include "entorno.h"
#include "vb/convert.h"

namespace {

using prueba::Entorno;
using prueba::Ref;
using T = TConCon;

struct Campo {
    const char* nombre;
    Ref ref;
    vb::Variant valor;     // set before the save
    vb::Variant esperado;  // read after a load into a fresh record (Empty: the same value)
};

struct Familia {
    const char* nombre;
    std::function<bool(T&)> guarda;
    std::function<bool(T&)> carga;
    std::vector<Campo> campos;
};

vb::Variant F(const char* t) { return vb::Variant(t); }

std::vector<Familia> Familias() {
    std::vector<Familia> f;
    f.push_back({"PR_CONF", [](T& r) { return r.Config_Pre_Registra(1, 3); },
                 [](T& r) { return r.Config_Pre_Busca(1, 3); },
                 {
                     {"PRE_INTB", &T::PRE_INTB, 12.5, {}},
                     {"PRE_INTE", &T::PRE_INTE, 24.75, {}},
                     {"PRE_COMI", &T::PRE_COMI, 1.1, {}},
                     {"PRE_MORA", &T::PRE_MORA, 5.0, {}},
                     {"PRE_SSOL", &T::PRE_SSOL, int32_t(101), {}},
                     {"PRE_SPRE", &T::PRE_SPRE, int32_t(102), {}},
                     {"PRE_SREC", &T::PRE_SREC, int32_t(103), {}},
                     {"PRE_SRCG", &T::PRE_SRCG, int32_t(104), {}},
                     {"PRE_SPOD", &T::PRE_SPOD, int32_t(105), {}},
                     {"PRE_SREV", &T::PRE_SREV, int32_t(106), {}},
                     {"PRE_SDEB", &T::PRE_SDEB, int32_t(107), {}},
                     {"PRE_SCRE", &T::PRE_SCRE, int32_t(108), {}},
                     {"PRE_IDER", &T::PRE_IDER, F("RC"), {}},
                     {"PRE_IDRV", &T::PRE_IDRV, F("RV"), {}},
                     {"PRE_IDND", &T::PRE_IDND, F("ND"), {}},
                     {"PRE_IDNC", &T::PRE_IDNC, F("NC"), {}},
                     {"PRE_RLEG", &T::PRE_RLEG, F("Gracias por su pago, José"), {}},
                     {"PRE_CCUO", &T::PRE_CCUO, int32_t(12), {}},
                     {"PRE_SGAR", &T::PRE_SGAR, int32_t(109), {}},
                     {"PRE_REFR", &T::PRE_REFR, int32_t(30), {}},
                     {"PRE_CCUV", &T::PRE_CCUV, int32_t(3), {}},
                     {"PRE_DGRA", &T::PRE_DGRA, int32_t(5), {}},
                     {"PRE_IDEX", &T::PRE_IDEX, F("PX"), {}},
                     {"PRE_SPEX", &T::PRE_SPEX, int32_t(110), {}},
                     {"PRE_SREC2", &T::PRE_SREC2, int32_t(111), {}},
                     {"PRE_IDER2", &T::PRE_IDER2, F("R2"), {}},
                     {"PRE_ROJO", &T::PRE_ROJO, int32_t(2), {}},
                     {"PRE_GECO", &T::PRE_GECO, int16_t(1), {}},
                     {"PRE_SREE", &T::PRE_SREE, int32_t(112), {}},
                     {"PRE_UsarSecRE", &T::PRE_UsarSecRE, int16_t(1), {}},
                     // Never saved: the load shows the branch of the row found.
                     {"PRE_SUCU", &T::PRE_SUCU, int32_t(99), int32_t(3)},
                 }});
    std::vector<Campo> fiscal;
    const char* k = "FDCVGPEB";
    Ref ncf[] = {&T::COMP_FNCF, &T::COMP_DNCF, &T::COMP_CNCF, &T::COMP_VNCF,
                 &T::COMP_GNCF, &T::COMP_PNCF, &T::COMP_ENCF, &T::COMP_BNCF};
    Ref num[] = {&T::COMP_FNUM, &T::COMP_DNUM, &T::COMP_CNUM, &T::COMP_VNUM,
                 &T::COMP_GNUM, &T::COMP_PNUM, &T::COMP_ENUM, &T::COMP_BNUM};
    Ref can[] = {&T::COMP_FCAN, &T::COMP_DCAN, &T::COMP_CCAN, &T::COMP_VCAN,
                 &T::COMP_GCAN, &T::COMP_PCAN, &T::COMP_ECAN, &T::COMP_BCAN};
    Ref avi[] = {&T::COMP_FAVI, &T::COMP_DAVI, &T::COMP_CAVI, &T::COMP_VAVI,
                 &T::COMP_GAVI, &T::COMP_PAVI, &T::COMP_EAVI, &T::COMP_BAVI};
    Ref ult[] = {&T::COMP_FULT, &T::COMP_DULT, &T::COMP_CULT, &T::COMP_VULT,
                 &T::COMP_GULT, &T::COMP_PULT, &T::COMP_EULT, &T::COMP_BULT};
    Ref fve[] = {&T::COMP_FFVE, &T::COMP_DFVE, &T::COMP_CFVE, &T::COMP_VFVE,
                 &T::COMP_GFVE, &T::COMP_PFVE, &T::COMP_EFVE, &T::COMP_BFVE};
    static std::vector<std::string> nombres;
    nombres.clear();
    for (int i = 0; i < 8; ++i) nombres.push_back(std::string("COMP_") + k[i]);
    for (int i = 0; i < 8; ++i) {
        const char* n = nombres[i].c_str();
        fiscal.push_back({n, ncf[i], vb::Variant(std::string("B0") + char('1' + i)), {}});
        fiscal.push_back({n, num[i], int32_t(1 + i * 1000), {}});
        fiscal.push_back({n, can[i], int32_t(500 + i), {}});
        fiscal.push_back({n, avi[i], int32_t(10 + i), {}});
        fiscal.push_back({n, ult[i], int32_t(20 + i * 1000), {}});
        fiscal.push_back({n, fve[i], vb::Variant("1" + std::to_string(i) + "/03/2027"), {}});
    }
    fiscal.push_back({"COMP_CFAC", &T::COMP_CFAC, int16_t(1), {}});
    fiscal.push_back({"COMP_PEDU", &T::COMP_PEDU, int16_t(1), {}});
    fiscal.push_back({"COMP_CODE", &T::COMP_CODE, F("V"), {}});
    fiscal.push_back({"COMP_PGCR", &T::COMP_PGCR, int16_t(1), {}});
    fiscal.push_back({"COMP_RAOB", &T::COMP_RAOB, int16_t(2), {}});
    fiscal.push_back({"COMP_LONGCOMP", &T::COMP_LONGCOMP, int32_t(11), {}});
    fiscal.push_back({"COMP_DIASAVIS", &T::COMP_DIASAVIS, int32_t(15), {}});
    f.push_back({"A_COMFIS", [](T& r) { return r.Config_Fiscal_Registra(1, 0); },
                 [](T& r) { return r.Config_Fiscal_Busca(1, 0); }, fiscal});
    f.push_back({"CO_CFG", [](T& r) { return r.Config_Conta_Registra(1); },
                 [](T& r) { return r.Config_Conta_Busca(1); },
                 {
                     {"CONT_ESTR", &T::CONT_ESTR, F("9.99.99.999"), {}},
                     {"CONT_ASUP", &T::CONT_ASUP, int16_t(-1), {}},
                     {"CONT_PINI", &T::CONT_PINI, F("01/01/2026"), {}},
                     {"CONT_PFIN", &T::CONT_PFIN, F("31/12/2026"), {}},
                     {"CONT_UCIE", &T::CONT_UCIE, F("30/11/2025"), {}},
                     {"CONT_UCIET", &T::CONT_UCIET, F("31/10/2025"), {}},
                     {"CONT_FEOP", &T::CONT_FEOP, F("15/06/2026"), {}},
                     {"CONT_CIDI", &T::CONT_CIDI, int16_t(1), {}},
                     {"CONT_GERE", &T::CONT_GERE, int16_t(2), {}},
                     {"CONT_GESE", &T::CONT_GESE, int16_t(-1), {}},
                     {"CONT_INIC", &T::CONT_INIC, int16_t(-1), {}},
                     {"CONT_NPER", &T::CONT_NPER, int16_t(0), {}},
                     {"CONT_CMES", &T::CONT_CMES, int16_t(-1), {}},
                     {"CONT_CFOP", &T::CONT_CFOP, int16_t(0), {}},
                     {"CONT_TPRE", &T::CONT_TPRE, int32_t(7), {}},
                     {"CONT_NPMC", &T::CONT_NPMC, int16_t(-1), {}},
                 }});
    f.push_back({"NO_CONF", [](T& r) { return r.Nomina_Registra(1); }, [](T& r) { return r.Nomina_Busca(1); },
                 {
                     {"NOM_SEMPL", &T::NOM_SEMPL, F("3.04"), {}},
                     {"NOM_SEMPR", &T::NOM_SEMPR, F("7.09"), {}},
                     {"NOM_TSAL", &T::NOM_TSAL, F("150000"), {}},
                     {"NOM_AEMPL", &T::NOM_AEMPL, F("2.87"), {}},
                     {"NOM_AEMPR", &T::NOM_AEMPR, F("7.1"), {}},
                     {"NOM_TAFP", &T::NOM_TAFP, F("300000"), {}},
                     {"NOM_TDSEG", &T::NOM_TDSEG, F("4500.5"), {}},
                     {"NOM_PSEG", &T::NOM_PSEG, F("1.2"), {}},
                     {"NOM_FCIE", &T::NOM_FCIE, F("31/03/2026"), {}},
                     {"NOM_DIEX", &T::NOM_DIEX, 2.5, {}},
                     {"NOM_POHE", &T::NOM_POHE, 35.0, {}},
                     {"NOM_POHF", &T::NOM_POHF, 100.0, {}},
                     {"NOM_POHD", &T::NOM_POHD, 0.0, {}},
                     {"NOM_POHA", &T::NOM_POHA, 15.0, {}},
                     {"NOM_HEAF", &T::NOM_HEAF, int16_t(1), {}},
                     {"NOM_HESF", &T::NOM_HESF, int16_t(1), {}},
                     {"NOM_HERE", &T::NOM_HERE, int16_t(1), {}},
                     {"NOM_TISE", &T::NOM_TISE, int16_t(2), {}},
                     {"NOM_EXAA", &T::NOM_EXAA, int16_t(1), {}},
                     {"NOM_IDPO", &T::NOM_IDPO, int16_t(1), {}},
                     {"NOM_DMES", &T::NOM_DMES, 23.83, {}},
                     {"NOM_DMESN", &T::NOM_DMESN, 30.0, {}},
                     {"NOM_AFP", &T::NOM_AFP, int32_t(4), {}},
                     {"NOM_ARS", &T::NOM_ARS, int32_t(7), {}},
                     {"NOM_RFER", &T::NOM_RFER, int16_t(1), {}},
                     {"NOM_SABM", &T::NOM_SABM, int16_t(1), {}},
                     {"NOM_ASMU", &T::NOM_ASMU, int16_t(1), {}},
                     {"NOM_CUEL", &T::NOM_CUEL, F("2101-01"), {}},
                     {"NOM_SECC", &T::NOM_SECC, int32_t(12), {}},
                     {"NOM_DILI", &T::NOM_DILI, 23.83, {}},
                     {"NOM_LICE", &T::NOM_LICE, int16_t(1), {}},
                     {"NOM_LIPR", &T::NOM_LIPR, int16_t(1), {}},
                     {"NOM_LIVA", &T::NOM_LIVA, int16_t(1), {}},
                     {"NOM_LPRS", &T::NOM_LPRS, int16_t(1), {}},
                     {"NOM_LCES", &T::NOM_LCES, int16_t(1), {}},
                     {"NOM_LVAS", &T::NOM_LVAS, int16_t(1), {}},
                     {"NOM_CCAU", &T::NOM_CCAU, int16_t(1), {}},
                     {"NOM_VIAH", &T::NOM_VIAH, int16_t(1), {}},
                     {"NOM_VIDE", &T::NOM_VIDE, int16_t(1), {}},
                     {"NOM_VIPR", &T::NOM_VIPR, int16_t(1), {}},
                     {"NOM_VIIN", &T::NOM_VIIN, int16_t(1), {}},
                     {"NOM_VICE", &T::NOM_VICE, int16_t(1), {}},
                     {"NOM_SOLP", &T::NOM_SOLP, int16_t(1), {}},
                     {"NOM_MEZCUE", &T::NOM_MEZCUE, int16_t(1), {}},
                     {"NOM_ENVCOPDF", &T::NOM_ENVCOPDF, int16_t(1), {}},
                     {"NOM_COAP", &T::NOM_COAP, int16_t(1), {}},
                     {"NOM_IPDI", &T::NOM_IPDI, int16_t(1), {}},
                 }});
    f.push_back({"AD_EMPR", [](T& r) { return r.Empresa_Registra(r.EMPR_COD); },
                 [](T& r) { return r.Empresa_Busca(vb::Variant(int32_t(1))); },
                 {
                     {"EMPR_IDE", &T::EMPR_IDE, F("COOP"), {}},
                     {"EMPR_NOM", &T::EMPR_NOM, F("Cooperativa Ñandú"), {}},
                     {"EMPR_DIR", &T::EMPR_DIR, F("C/ Duarte 10"), {}},
                     {"EMPR_TEL", &T::EMPR_TEL, F("809-555-0101"), {}},
                     {"EMPR_RNC", &T::EMPR_RNC, F("101000001"), {}},
                     {"EMPR_PAI", &T::EMPR_PAI, int32_t(214), {}},
                     {"EMPR_LIN", &T::EMPR_LIN, int16_t(4), {}},
                     {"EMPR_IDIN", &T::EMPR_IDIN, F("  I01  "), F("I01")},
                     {"EMPR_NUIN", &T::EMPR_NUIN, F("N02"), {}},
                     {"EMPR_CINI", &T::EMPR_CINI, F("1101"), {}},
                     {"EMPR_CFIN", &T::EMPR_CFIN, F("9999"), {}},
                     {"EMPR_RCAR", &T::EMPR_RCAR, F("/cartas"), {}},
                     {"EMPR_RANA", &T::EMPR_RANA, F("/analisis"), {}},
                     {"EMPR_SECS", &T::EMPR_SECS, int16_t(1), {}},
                     {"EMPR_CFIS", &T::EMPR_CFIS, int16_t(1), {}},
                     {"EMPR_EMA", &T::EMPR_EMA, F(" info@coop.do"), {}},
                     {"EMPR_IDAHO1", &T::EMPR_IDAHO1, F("DO"), {}},
                     {"EMPR_IDAHO2", &T::EMPR_IDAHO2, F("BCSW1"), {}},
                     {"EMPR_IDSI", &T::EMPR_IDSI, F("SI7"), {}},
                     {"EMPR_PORENC", &T::EMPR_PORENC, 0.15, {}},
                     {"EMPR_IDMO", &T::EMPR_IDMO, F("DOP"), {}},
                     {"EMPR_COCAAS", &T::EMPR_COCAAS, int16_t(1), {}},
                     {"EMPR_FINA", &T::EMPR_FINA, int16_t(1), {}},
                     {"EMPR_AEMP", &T::EMPR_AEMP, int32_t(2), {}},
                     {"EMPR_ASUC", &T::EMPR_ASUC, int32_t(3), {}},
                     {"EMPR_RADM", &T::EMPR_RADM, F("/admin"), {}},
                     {"EMPR_EC_DPRE", &T::EMPR_EC_DPRE, int16_t(1), {}},
                     {"EMPR_EC_ACIN", &T::EMPR_EC_ACIN, int16_t(1), {}},
                     {"EMPR_EC_PAGR", &T::EMPR_EC_PAGR, int16_t(1), {}},
                     {"EMPR_NUAF", &T::EMPR_NUAF, F("UAF1"), {}},
                     {"EMPR_RUAF", &T::EMPR_RUAF, F("UAF2"), {}},
                     {"EMPR_RENTUAF", &T::EMPR_RENTUAF, F("UAF3"), {}},
                     {"EMPR_CLIE", &T::EMPR_CLIE, int32_t(500), {}},
                     // The code the database gave the new company.
                     {"EMPR_COD", &T::EMPR_COD, int32_t(0), int32_t(1)},
                 }});
    return f;
}

TEST(Familias, GuardaYCargaCampoPorCampo) {
    for (const Familia& fam : Familias()) {
        SCOPED_TRACE(fam.nombre);
        Entorno e;
        T escrito;
        for (const Campo& c : fam.campos) prueba::Pon(escrito, c.ref, c.valor);
        ASSERT_TRUE(fam.guarda(escrito));
        T leido;
        ASSERT_TRUE(fam.carga(leido));
        for (const Campo& c : fam.campos) {
            vb::Variant esperado = c.esperado.IsEmpty() ? c.valor : c.esperado;
            vb::Variant real = prueba::Toma(leido, c.ref);
            EXPECT_TRUE(prueba::Igual(real, esperado))
                << c.nombre << ": " << prueba::Muestra(real) << " en vez de " << prueba::Muestra(esperado);
        }
        // A second save modifies the same row instead of adding one.
        ASSERT_TRUE(fam.guarda(escrito));
        EXPECT_EQ(vb::CLng(e.srv.Value(std::string("SELECT COUNT(*) FROM ") + fam.nombre)), 1);
    }
}

// A load of a company without a row resets the group; what each family keeps
// from an earlier load is part of its contract.
TEST(Familias, FilaAusenteDejaLosValoresLimpios) {
    struct Caso {
        const char* familia;
        std::function<bool(T&)> carga;
        bool respuesta;
        std::vector<std::pair<Ref, vb::Variant>> despues;
    };
    const vb::Variant nulo(vb::Null);
    const Caso casos[] = {
        {"PR_CONF", [](T& r) { return r.Config_Pre_Busca(9, 0); }, true,
         {{&T::PRE_INTB, 0.0}, {&T::PRE_IDER, F("")}, {&T::PRE_SUCU, nulo}, {&T::PRE_SPEX, int32_t(0)},
          {&T::PRE_REFR, int32_t(77)}, {&T::PRE_ROJO, int32_t(77)}, {&T::PRE_PIAH, int16_t(77)}}},
        {"A_COMFIS", [](T& r) { return r.Config_Fiscal_Busca(9, 0); }, true,
         {{&T::COMP_FNCF, F("")}, {&T::COMP_FULT, int32_t(0)}, {&T::COMP_BFVE, F("")}, {&T::COMP_CODE, F("")},
          {&T::COMP_LONGCOMP, int32_t(0)}}},
        {"CO_CFG", [](T& r) { return r.Config_Conta_Busca(9); }, true,
         {{&T::CONT_ESTR, F("")}, {&T::CONT_FEOP, F("")}, {&T::CONT_ASUP, int16_t(0)}, {&T::CONT_TPRE, int32_t(0)}}},
        {"NO_CONF", [](T& r) { return r.Nomina_Busca(9); }, true,
         {{&T::NOM_SEMPL, F("")}, {&T::NOM_FCIE, F("__/__/____")}, {&T::NOM_CUEL, nulo}, {&T::NOM_DIEX, 0.0},
          {&T::NOM_CMES, F("")}, {&T::NOM_AFP, int32_t(77)}, {&T::NOM_PRRA1, int32_t(77)}}},
        // The company master answers 0 and clears only four variables.
        {"AD_EMPR", [](T& r) { return r.Empresa_Busca(vb::Variant(int32_t(9))); }, false,
         {{&T::EMPR_NOM, F("")}, {&T::EMPR_IDE, F("")}, {&T::EMPR_IDMO, F("")}, {&T::EMPR_LIN, int16_t(0)},
          {&T::EMPR_RNC, F("77")}, {&T::EMPR_CFIS, int16_t(77)}}},
        {"AD_EMPR Null", [](T& r) { return r.Empresa_Busca(vb::Variant(vb::Null)); }, false,
         {{&T::EMPR_NOM, F("")}, {&T::EMPR_SECS, int16_t(77)}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.familia);
        Entorno e;
        T r;
        // Everything the case looks at holds something beforehand.
        for (const auto& [ref, _] : c.despues) {
            if (std::holds_alternative<std::string TConCon::*>(ref)) prueba::Pon(r, ref, F("77"));
            else prueba::Pon(r, ref, int32_t(77));
        }
        EXPECT_EQ(c.carga(r), c.respuesta);
        for (const auto& [ref, valor] : c.despues) {
            vb::Variant real = prueba::Toma(r, ref);
            EXPECT_TRUE(prueba::Igual(real, valor)) << prueba::Muestra(real) << " en vez de " << prueba::Muestra(valor);
        }
    }
}

// What a load reads from a stored row that a plain copy would not give.
TEST(Familias, ReglasDeLectura) {
    struct Caso {
        const char* descripcion;
        const char* fila;  // INSERT of the stored row
        std::function<bool(T&)> carga;
        bool respuesta;
        Ref ref;
        vb::Variant esperado;
    };
    const char* pre = "INSERT INTO PR_CONF (CODIEMPR, CODISUCU, INTEBASE, TASAINTE, TASACOMI, TASAMORA, IDENRECI, "
                      "CANTCUOT, SECUGARA, DIASGRAC, SECUPREX) VALUES (1, 4, ";
    auto pre_busca = [](T& r) { return r.Config_Pre_Busca(1, 4); };
    const Caso casos[] = {
        {"tasa con tres decimales", "0.125, 0, 0, 0, 'R', 1, 1, 1, 5)", pre_busca, true, &T::PRE_INTB, 0.13},
        {"tasa negativa con tres decimales", "-0.125, 0, 0, 0, 'R', 1, 1, 1, 5)", pre_busca, true, &T::PRE_INTB, -0.13},
        {"secuencia negativa lee 0", "1, 1, 1, 1, 'R', 1, 1, 1, -5)", pre_busca, true, &T::PRE_SPEX, int32_t(0)},
        {"secuencia Null lee 0", "1, 1, 1, 1, 'R', 1, 1, 1, NULL)", pre_busca, true, &T::PRE_SPEX, int32_t(0)},
        // A Null in a column read strictly goes to the handler, which leaves.
        {"tasa Null", "NULL, 1, 1, 1, 'R', 1, 1, 1, 5)", pre_busca, false, &T::PRE_INTB, 0.0},
        {"identificador Null", "1, 2, 3, 4, NULL, 1, 1, 1, 5)", pre_busca, false, &T::PRE_COMI, 3.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        if (!c.respuesta) e.usuario->answer(forms::vbYes);  // the handler asks: leave
        e.srv.Exec(std::string(pre) + c.fila);
        T r;
        EXPECT_EQ(c.carga(r), c.respuesta);
        vb::Variant real = prueba::Toma(r, c.ref);
        EXPECT_TRUE(prueba::Igual(real, c.esperado)) << prueba::Muestra(real);
    }
}

TEST(Familias, Prestamos_SucursalCeroTomaLaPrimeraFilaYGuardaLaFilaCero) {
    Entorno e;
    e.srv.Exec("INSERT INTO PR_CONF (CODIEMPR, CODISUCU, INTEBASE, TASAINTE, TASACOMI, TASAMORA, IDENRECI, CANTCUOT, "
               "SECUGARA, DIASGRAC) VALUES (1, 7, 1, 2, 3, 4, 'R7', 1, 1, 1)");
    T r;
    ASSERT_TRUE(r.Config_Pre_Busca(1, 0));
    EXPECT_EQ(r.PRE_IDER, "R7");
    EXPECT_EQ(vb::CLng(r.PRE_SUCU), 7);
    ASSERT_TRUE(r.Config_Pre_Registra(1, 0));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_CONF WHERE CODIEMPR = 1")), 2);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT IDENRECI FROM PR_CONF WHERE CODISUCU = 0")), "R7");
}

// What a save stores for values the user left empty or out of range.
TEST(Familias, ReglasDeEscritura) {
    struct Caso {
        const char* descripcion;
        std::function<void(T&)> prepara;
        std::function<bool(T&)> guarda;
        const char* consulta;
        vb::Variant esperado;
    };
    const vb::Variant nulo(vb::Null);
    auto nomina = [](T& r) { return r.Nomina_Registra(1); };
    auto conta = [](T& r) { return r.Config_Conta_Registra(1); };
    const Caso casos[] = {
        {"tasa vacía", [](T& r) { r.NOM_SEMPL = ""; }, nomina, "SELECT APSAEMPL FROM NO_CONF", nulo},
        {"tasa como número", [](T& r) { r.NOM_SEMPL = "3.04"; }, nomina, "SELECT APSAEMPL FROM NO_CONF", 3.04},
        {"porcentaje de seguro como texto", [](T& r) { r.NOM_PSEG = "1.2"; }, nomina,
         "SELECT PORCSEGU FROM NO_CONF", F("1.2")},
        {"días extra 0", [](T& r) { r.NOM_DIEX = 0; }, nomina, "SELECT DIASEXTR FROM NO_CONF", nulo},
        {"horas extra 0", [](T& r) { r.NOM_POHE = 0; }, nomina, "SELECT PORCHOEX FROM NO_CONF", 0.0},
        {"horas extra negativas", [](T& r) { r.NOM_POHE = -5; }, nomina, "SELECT PORCHOEX FROM NO_CONF", nulo},
        {"fecha de cierre en máscara", [](T& r) { r.NOM_FCIE = "__/__/____"; }, nomina,
         "SELECT FECHCIER FROM NO_CONF", nulo},
        {"AFP 0", [](T& r) { r.NOM_AFP = int32_t(0); }, nomina, "SELECT AFPDEFEC FROM NO_CONF", nulo},
        {"inicio de período que no es fecha", [](T& r) { r.CONT_PINI = "31/02/2026"; }, conta,
         "SELECT PERIINI FROM CO_CFG", nulo},
        {"bandera -1 se guarda 1", [](T& r) { r.CONT_ASUP = -1; }, conta, "SELECT ASIESUPE FROM CO_CFG",
         int32_t(1)},
        {"país 0", [](T& r) { r.EMPR_PAI = 0; }, [](T& r) { return r.Empresa_Registra(0); },
         "SELECT CODIPAIS FROM AD_EMPR", nulo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        T r;
        c.prepara(r);
        ASSERT_TRUE(c.guarda(r));
        vb::Variant real = e.srv.Value(c.consulta);
        EXPECT_TRUE(prueba::Igual(real, c.esperado)) << prueba::Muestra(real);
    }
}

TEST(Familias, Contabilidad_FechaDeOperacionNulaTomaLaDelServidor) {
    Entorno e;
    e.srv.Exec("INSERT INTO CO_CFG (CODIEMPR, ESTRCUEN, PERIINI, TIPOPRES, ASIESUPE) "
               "VALUES (1, '9.99', '2026-02-01', 3, 1)");
    T r;
    ASSERT_TRUE(r.Config_Conta_Busca(1));
    EXPECT_EQ(r.CONT_PINI, "01/02/2026");
    EXPECT_EQ(r.CONT_ASUP, -1);
    EXPECT_TRUE(vb::ParseDate(r.CONT_FEOP).has_value()) << r.CONT_FEOP;
    EXPECT_EQ(r.CONT_FEOP.size(), 10u);
}

TEST(Familias, Fiscal_HistoriaYUltimoNumero) {
    Entorno e;
    T r;
    r.COMP_FNCF = "B01";
    r.COMP_FNUM = 1;
    r.COMP_FCAN = 100;
    r.COMP_FULT = 40;
    r.COMP_LONGCOMP = 11;
    r.COMP_DIASAVIS = 5;
    r.COMP_RAOB = 1;
    ASSERT_TRUE(r.Config_Fiscal_Registra(1, 2));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM A_HICF")), 0);  // a new row has no history

    // -1 keeps the stored last number; the history holds the row as it was.
    r.COMP_FULT = -1;
    r.COMP_FCAN = 200;
    ASSERT_TRUE(r.Config_Fiscal_Registra(1, 2));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COMPFNUM FROM A_COMFIS WHERE CODISUCU = 2")), 40);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COMPFCAN FROM A_COMFIS WHERE CODISUCU = 2")), 200);
    auto h = e.srv.Rows("SELECT CODISUCU, COMPFCAN, COMPFNUM, LONGCOMP, DIASAVIS FROM A_HICF");
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(vb::CLng(h[0][0]), 2);
    EXPECT_EQ(vb::CLng(h[0][1]), 100);
    EXPECT_EQ(vb::CLng(h[0][2]), 40);
    EXPECT_EQ(vb::CLng(h[0][3]), 11);
    EXPECT_EQ(vb::CLng(h[0][4]), 5);

    // 0 is a value like any other.
    r.COMP_FULT = 0;
    ASSERT_TRUE(r.Config_Fiscal_Registra(1, 2));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COMPFNUM FROM A_COMFIS WHERE CODISUCU = 2")), 0);

    // The load always reads the company-level row.
    e.srv.Exec("INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, COMPFNCF) VALUES (1, 0, 'B99')");
    T otro;
    ASSERT_TRUE(otro.Config_Fiscal_Busca(1, 2));
    EXPECT_EQ(otro.COMP_FNCF, "B99");
}

TEST(Familias, DosRegistrosNoSeVenHastaCargarDeNuevo) {
    Entorno e;
    T a, b;
    a.NOM_SEMPL = "1";
    ASSERT_TRUE(a.Nomina_Registra(1));
    ASSERT_TRUE(b.Nomina_Busca(1));
    a.NOM_SEMPL = "2";
    ASSERT_TRUE(a.Nomina_Registra(1));
    EXPECT_EQ(b.NOM_SEMPL, "1");
    ASSERT_TRUE(b.Nomina_Busca(1));
    EXPECT_EQ(b.NOM_SEMPL, "2");
}

}  // namespace
