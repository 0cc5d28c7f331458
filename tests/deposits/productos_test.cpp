// Savings and contribution products: saved and read back column for column
// (Nulls and quotes included), the currency rows an editor stages merged into
// the product's, the lists, the description check and the deletion rules.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "inversion_prueba.h"
#include "support/sesion_prueba.h"
#include "vb/convert.h"

namespace {

using fixture::Inserta_Con_Codigos;
using Entorno = fixture::EntornoSesion;

using inversion_prueba::Pad;
std::string N(long long v) { return std::to_string(v); }

// The columns a product editor stages per currency.
const char* kMoneda[] = {
    "PORCINTE", "BALAMINI", "MINIINTE", "CUENAHOR", "CUENGAST", "CUENTEMP", "LIMIRESU", "CUENINAC", "CUENREGA",
    "CARGINAC", "MONTCABA", "BALACABA", "CONCCABA", "MONTCACA", "DIASCACA", "CONCCACA", "RETIMONT", "RETICANT",
    "RETITRAN", "CONCINAC", "CUENINA2", "CUENTEM1", "CUENTEM2", "APPORRET", "APCANRET", "APTASPRE", "APMONCAR",
    "APPORCAR", "APAPLCAR", "APCOCAIN", "APMONINC", "APPORINC", "CUENINA3", "CUENTEM3", "CINAMON1", "CINACON2",
    "CUENGANA", "CUENPERD", "INTECAHO", "INTECIN1", "INTECIN2", "INTECIN3", "INTECGAS", "INTECREV", "INTECTE0",
    "INTECTE1", "INTECTE2", "INTECTE3", "MINIAPER", "LIMIRETI", "CINAMON2", "CINACON1", "CINAMES1", "CINAMES2",
    "CADAMESE", "CONCREOR", "CONCRERE", "RETINORM", "ORDENORM", "RETCPLAS", "CMESSMON", "CMESSPOR", "CMESSCON",
    "RETIMINI", "APPORVAC", "TRANAUTO", "TRANDEPO", "TRANCRED", "TRANCOND", "TRANCONC", "TRANCTADE", "TRANCTACR",
    "RETMONCA", "RETCANCA", "RETTRACA", "APTASAAP", "CUENPIGN", "INTECPIGN", "POLITAPL", "BALAMAXI",
};

// A staged currency row whose every column holds base + its position.
void Escenifica(Entorno& e, int32_t maquina, const std::string& clave, int32_t moneda, int32_t base) {
    std::string columnas = "NUMEMAQU, CODITIPD, CODITIMO", valores = N(maquina) + ", " + clave + ", " + N(moneda);
    int32_t k = 0;
    for (const char* c : kMoneda) {
        columnas += std::string(", ") + c;
        valores += ", " + N(base + ++k);
    }
    e.srv.Exec("INSERT INTO TAHTIPD (" + columnas + ") VALUES (" + valores + ")");
}

// The stored currency row of the product and currency, column by column.
std::vector<double> Fila_Moneda(Entorno& e, int32_t producto, int32_t moneda) {
    std::string columnas;
    for (const char* c : kMoneda) columnas += std::string(columnas.empty() ? "" : ", ") + c;
    const auto filas = e.srv.Rows("SELECT " + columnas + " FROM AH_TIPD WHERE CODITIPO = " + N(producto) +
                                  " AND ISNULL(CODITIMO, 0) = " + N(moneda));
    std::vector<double> v;
    if (filas.size() == 1)
        for (const vb::Variant& x : filas[0]) v.push_back(x.IsNull() ? -1 : vb::CDbl(x));
    return v;
}

using Num = std::variant<int16_t TConAho::*, int32_t TConAho::*, double TConAho::*>;

// The TIP_ members kept in the product row.
const Num kMiembrosProducto[] = {
    &TConAho::TIP_AHO_TIEMINA3, &TConAho::TIP_AHO_PROGRAMADO, &TConAho::TIP_AHO_PRO_MINMES,
    &TConAho::TIP_AHO_PRO_MAXMES, &TConAho::TIP_AHO_PRO_PERRET, &TConAho::TIP_AHO_PRO_PERDEP,
    &TConAho::TIP_AHO_PRO_REQCUE, &TConAho::TIP_AHO_PRO_OTRCUE, &TConAho::TIP_AHO_PRO_SOLADI,
    &TConAho::TIP_AHO_PRO_NRECUE, &TConAho::TIP_AHO_PRO_CONCTR, &TConAho::TIP_AHO_PRO_CONCCC,
    &TConAho::TIP_AHO_PRO_COTRAN, &TConAho::TIP_AHO_PRO_CONINT, &TConAho::TIP_AHO_PRO_PERNCM,
    &TConAho::TIP_AHO_PRO_PERNDM, &TConAho::TIP_AHO_PRO_PERNDT, &TConAho::TIP_AHO_PRO_TRTASA,
    &TConAho::TIP_AHO_PRO_CANFRE, &TConAho::TIP_AHO_PRO_CANATR, &TConAho::TIP_AHO_PRO_TASNOR,
    &TConAho::TIP_AHO_PRO_CANCUE, &TConAho::TIP_AHO_PRO_PAGPOST, &TConAho::TIP_AHO_PRO_PAGUNI,
    &TConAho::TIP_AHO_PRO_PAUNACPR, &TConAho::TIP_AHO_PRO_PAGUPO, &TConAho::TIP_AHO_PRO_INIAPERTURA,
    &TConAho::TIP_AHO_PRO_CAPIINTE, &TConAho::TIP_NOIN_ABAN, &TConAho::TIP_AHO_APINACUM,
    &TConAho::TIP_CRM_NORETIRO, &TConAho::TIP_AHO_CONTRETI, &TConAho::TIP_AHO_NOPEDEPR,
    &TConAho::TIP_AHO_NOPECOAU, &TConAho::TIP_AHO_NOPECOPR, &TConAho::TIP_AHO_NOPEAPCS,
    &TConAho::TIP_AHO_NOPECOCS, &TConAho::TIP_AHO_NOPEAPCE, &TConAho::TIP_AHO_NOPECACE,
    &TConAho::TIP_AHO_NOPEPACE, &TConAho::TIP_AHO_NOPEPANO, &TConAho::TIP_AHO_NOPEPASU,
    &TConAho::TIP_AHO_NOPEMOAH, &TConAho::TIP_AHO_NOPEDIDI, &TConAho::TIP_AHO_PEDESEMB,
    &TConAho::TIP_AHO_MANEORPA, &TConAho::TIP_AHO_NOMASCUENTA, &TConAho::TIP_AHO_CODICARA,
    &TConAho::TIP_TIPOGARA, &TConAho::TIP_PROD,
};

double Lee(const TConAho& a, const Num& m) {
    return std::visit([&](auto p) { return static_cast<double>(a.*p); }, m);
}
void Pone(TConAho& a, const Num& m, int32_t v) {
    std::visit([&](auto p) { a.*p = static_cast<std::remove_reference_t<decltype(a.*p)>>(v); }, m);
}

TipoAhorro_Valores Producto() {
    TipoAhorro_Valores v;
    v.DESCTIPO = "Ahorro 'Plus' ñ";
    v.CANTMESE = 12;
    v.fechulti = "31/01/2026";
    v.CANTDIAS = 30;
    v.TIPOBALA = "PR";
    v.TIPOMESE = "C";
    v.DIASANOS = 365;
    v.MESECALC = 3;
    v.ULTICALC = "15/01/2026";
    v.TIEMINAC = 6.5;
    v.DIASEVDE = 7;
    v.TARJELEC = 1;
    v.RCOMP = 1;
    v.TIEMINA2 = 9.25;
    v.EVALBMNC = 1;
    v.EVALBMND = 0;
    return v;
}

TEST(TipoAhorro, RegisteredAndReadBackColumnForColumn) {
    Entorno e;
    TConAho a;
    TipoAhorro_Valores v = Producto();
    a.TIP_ESTA = "A";
    int32_t k = 0;
    for (const Num& m : kMiembrosProducto) Pone(a, m, ++k);
    Escenifica(e, 77, "NULL", 0, 100);
    Escenifica(e, 77, "0", 2, 300);
    Escenifica(e, 78, "NULL", 5, 900);  // another editor's row stays apart
    e.srv.Exec("INSERT INTO TAHRACO (NUMEMAQU, TIPORACO, CODITIMO, PORCDESC, MONTDESC, RANGINIC, RANGFINA, ESTAAHOR) "
               "VALUES (77, 'C', 0, 1.5, 10, 0, 999, NULL)\n"
               "INSERT INTO TAHRACO (NUMEMAQU, TIPORACO, CODITIMO, PORCDESC, RANGINIC, RANGFINA, ESTAAHOR) "
               "VALUES (77, 'I', 0, 4, 1000, 5000, 'A')\n"
               "INSERT INTO TAHRACO (NUMEMAQU, TIPORACO, CODITIMO, PORCDESC, RANGINIC, RANGFINA, ESTAAHOR) "
               "VALUES (77, 'P', 2, 6, 30, 90, 'M')\n"
               "INSERT INTO TAHMOAU (NUMEMAQU, CODITIMO, CODIUSUA, MONTMAXI) VALUES (77, 0, 5, 25000)");
    Sesion::Usa_Sincronizacion = true;
    int32_t codigo = 0;
    ASSERT_TRUE(a.TipoAhorro_Registra(1, codigo, v, 77));
    ASSERT_GT(codigo, 0);

    TConAho b;
    TipoAhorro_Valores w;
    ado::Recordset detalle;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox monedas(f.get(), "Lclas");
    ASSERT_TRUE(b.TipoAhorro_Busca(1, codigo, w, &monedas, detalle, 2));
    EXPECT_EQ(w.DESCTIPO, v.DESCTIPO);
    EXPECT_EQ(w.CANTMESE, 12);
    EXPECT_EQ(w.fechulti, "31/01/2026");
    EXPECT_EQ(w.CANTDIAS, 30);
    EXPECT_EQ(w.TIPOBALA, "PR");
    EXPECT_EQ(w.TIPOMESE, "C");
    EXPECT_EQ(w.DIASANOS, 365);
    EXPECT_EQ(w.MESECALC, 3);
    EXPECT_EQ(w.ULTICALC, "15/01/2026");
    EXPECT_DOUBLE_EQ(w.TIEMINAC, 6.5);
    EXPECT_EQ(w.DIASEVDE, 7);
    EXPECT_EQ(w.TARJELEC, 1);
    EXPECT_EQ(w.RCOMP, 1);
    EXPECT_DOUBLE_EQ(w.TIEMINA2, 9.25);
    EXPECT_EQ(w.EVALBMNC, 1);
    EXPECT_EQ(b.TIP_ESTA, "A");
    k = 0;
    for (const Num& m : kMiembrosProducto) EXPECT_DOUBLE_EQ(Lee(b, m), ++k) << k;
    // The outputs of currency 2 come from its staged row (base 300 + position).
    EXPECT_DOUBLE_EQ(w.PORCINTE, 301);
    EXPECT_DOUBLE_EQ(w.balamini, 302);
    EXPECT_EQ(vb::CLng(w.CUE), 304);
    EXPECT_EQ(w.RCANT, 318);
    EXPECT_DOUBLE_EQ(w.RTRANCA, 375);
    EXPECT_DOUBLE_EQ(b.TIP_AHO_MAPE, 349);
    EXPECT_EQ(b.TIP_AHO_CUEPIG, 377);
    EXPECT_EQ(b.TIP_AHO_iCUENPIGN, 378);
    EXPECT_EQ(vb::CLng(b.TIP_TIMO), 2);
    EXPECT_EQ(vb::CLng(b.TIP_CPERD), 338);
    ASSERT_EQ(monedas.ListCount(), 1);
    EXPECT_EQ(vb::CLng(detalle("CODITIMO").Value()), 2);

    // Every staged column reached the product's rows; the staging went.
    for (int32_t moneda : {0, 2}) {
        const std::vector<double> fila = Fila_Moneda(e, codigo, moneda);
        ASSERT_EQ(fila.size(), std::size(kMoneda)) << moneda;
        for (size_t i = 0; i < fila.size(); ++i)
            EXPECT_DOUBLE_EQ(fila[i], (moneda == 0 ? 100 : 300) + 1.0 + i) << kMoneda[i];
    }
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TAHTIPD WHERE NUMEMAQU = 77")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TAHTIPD WHERE NUMEMAQU = 78")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AH_RACO WHERE CODITIPO = " + N(codigo))), 1);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTAAHOR FROM AH_RINT WHERE CODITIPO = " + N(codigo))), "A");
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT IDENFORM FROM AH_RINT2 WHERE CODITIPO = " + N(codigo))), "M");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT PLAZFINA FROM AH_RINT2 WHERE CODITIPO = " + N(codigo))), 90);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODIUSUA FROM AH_MOAU WHERE CODITIPO = " + N(codigo))), 5);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT TIPOSYNC FROM A_SYNC WHERE ENTISYNC = 'AH_TIPO'")), "NUE");

    // An edit: currency 0's row kept (its transfer settings untouched),
    // currency 2 dropped, currency 3 new; unset periods and dates go Null and
    // a calculation date that is not a date leaves the stored one.
    const std::string clave =
        vb::CStr(e.srv.Value("SELECT CODITIPD FROM AH_TIPD WHERE CODITIPO = " + N(codigo) + " AND CODITIMO = 0"));
    Escenifica(e, 77, clave, 0, 500);
    Escenifica(e, 77, "NULL", 3, 700);
    v.CANTMESE = 0;
    v.DIASANOS = -1;
    v.fechulti = "";
    v.ULTICALC = "nunca";
    v.DESCTIPO = "Otro";
    int32_t mismo = codigo;
    ASSERT_TRUE(a.TipoAhorro_Registra(1, mismo, v, 77));
    EXPECT_EQ(mismo, codigo);
    const auto fila = e.srv.Rows("SELECT CANTMESE, DIASANOS, FECHULTI, ULTICALC, DESCTIPO FROM AH_TIPO WHERE CODITIPO = " +
                                 N(codigo));
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_TRUE(fila[0][0].IsNull());
    EXPECT_TRUE(fila[0][1].IsNull());
    EXPECT_TRUE(fila[0][2].IsNull());
    EXPECT_EQ(vb::CStr(fila[0][3]), "15/01/2026");
    EXPECT_EQ(vb::CStr(fila[0][4]), "Otro");
    const std::vector<double> cero = Fila_Moneda(e, codigo, 0);
    ASSERT_EQ(cero.size(), std::size(kMoneda));
    for (size_t i = 0; i < cero.size(); ++i) {
        const bool transferencia = std::string(kMoneda[i]).rfind("TRAN", 0) == 0;
        EXPECT_DOUBLE_EQ(cero[i], (transferencia ? 100 : 500) + 1.0 + i) << kMoneda[i];
    }
    EXPECT_TRUE(Fila_Moneda(e, codigo, 2).empty());
    EXPECT_EQ(Fila_Moneda(e, codigo, 3).size(), std::size(kMoneda));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AH_TIPD WHERE MARCASTE = '*'")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AH_RACO WHERE CODITIPO = " + N(codigo))), 1)
        << "the ranges are rewritten, not added";
    Sesion::Usa_Sincronizacion = false;
}

// What a load leaves for a missing product, a negative currency, a currency
// without a row, and the local currency matching Null.
TEST(TipoAhorro, LoadEdges) {
    Entorno e;
    Inserta_Con_Codigos(e.srv, "AH_TIPO", "CODITIPO, CODIEMPR, DESCTIPO, APAHOPRO", "(1, 1, 'Uno', 1)");
    e.srv.Exec("INSERT INTO AH_TIPD (CODITIPO, CODITIMO, PORCINTE, CUENAHOR, CUENPIGN) VALUES (1, NULL, 3, 510, NULL)\n"
               "INSERT INTO AH_TIPD (CODITIPO, CODITIMO, PORCINTE, CUENAHOR) VALUES (1, 2, 4, 520)");
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox monedas(f.get(), "Lclas");
    struct Caso {
        int32_t producto, moneda;
        const char* desc;
        double porcentaje;
        int32_t filas;
    };
    const Caso casos[] = {
        {1, 0, "Uno", 3, 1}, {1, 2, "Uno", 4, 1}, {1, -1, "Uno", 0, 2}, {1, 5, "Uno", 0, 0}, {9, 0, "", 0, -1},
    };
    for (bool parametros : {false, true})
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.producto) + "/" + std::to_string(c.moneda) + (parametros ? " @" : ""));
        Sesion::Usa_Parametros = parametros;
        TConAho a;
        a.TIP_AHO_PROGRAMADO = 7;
        a.TIP_AHO_CUEPIG = 7;
        TipoAhorro_Valores v;
        v.CUE = vb::Variant(7);
        ado::Recordset detalle;
        EXPECT_TRUE(a.TipoAhorro_Busca(1, c.producto, v, &monedas, detalle, c.moneda));
        EXPECT_EQ(v.DESCTIPO, c.desc);
        EXPECT_DOUBLE_EQ(v.PORCINTE, c.porcentaje);
        EXPECT_EQ(a.TIP_AHO_PROGRAMADO, c.producto == 1 ? 1 : 0);
        EXPECT_EQ(a.TIP_AHO_CUEPIG, 0) << "an unset pledge account reads 0";
        EXPECT_EQ(v.CUE.IsNull(), c.porcentaje == 0);
        if (c.filas >= 0) {
            EXPECT_EQ(monedas.ListCount(), c.filas);
        }
    }
    Sesion::Usa_Parametros = false;
}

TEST(TipoAhorro, ComboExistsAndDelete) {
    Entorno e;
    Inserta_Con_Codigos(e.srv, "AH_TIPO", "CODITIPO, CODIEMPR, DESCTIPO, APAHOPRO, TARJELEC",
                        "(1, 1, 'Ahorro ''Plus''', 1, 0), (2, 1, 'Débito', 0, 1), (3, 1, 'Sin monedas', 0, 0), "
                        "(4, 2, 'Otra empresa', 0, 0)");
    Inserta_Con_Codigos(e.srv, "MO_TIPO", "CODITIMO, DESCMONE", "(2, 'Dólar')");
    e.srv.Exec("INSERT INTO AH_TIPD (CODITIPO, CODITIMO) VALUES (1, NULL)\n"
               "INSERT INTO AH_TIPD (CODITIPO, CODITIMO) VALUES (1, 2)\n"
               "INSERT INTO AH_TIPD (CODITIPO, CODITIMO) VALUES (2, 2)\n"
               "INSERT INTO AH_TIPD (CODITIPO, CODITIMO) VALUES (4, 0)");
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo(f.get(), "Ctipo");
    TConAho a;
    int16_t sin = 0, con = -1;
    for (bool parametros : {false, true}) {
        Sesion::Usa_Parametros = parametros;
        ASSERT_TRUE(a.TipoAhorro_Carga(1, combo, "", sin));
        ASSERT_EQ(combo.ListCount(), 2) << "one item a product; none without a currency row";
        EXPECT_EQ(combo.List(0), Pad("Ahorro 'Plus'", 40) + Pad("1", 10) + Pad("1", 10));
        ASSERT_TRUE(a.TipoAhorro_Carga(1, combo, "TARJELEC = 1", con));
        ASSERT_EQ(combo.ListCount(), 1);
        EXPECT_EQ(combo.List(0), Pad("Débito(Dólar)", 40) + Pad("2", 10) + Pad("0", 10));
    }
    Sesion::Usa_Parametros = false;

    EXPECT_TRUE(a.TipoAhorro_Existe(1, "Ahorro 'Plus'"));
    EXPECT_TRUE(a.TipoAhorro_Existe(1, "ahorro 'plus'  "));
    EXPECT_FALSE(a.TipoAhorro_Existe(2, "Ahorro 'Plus'"));
    Sesion::Usa_Parametros = true;
    EXPECT_TRUE(a.TipoAhorro_Existe(1, "Ahorro 'Plus'"));
    Sesion::Usa_Parametros = false;

    // A cancelled account of another company still keeps its product.
    e.srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODITIPO, ESTAAHOR) VALUES (2, 1, 'C')");
    Sesion::Usa_Sincronizacion = true;
    EXPECT_FALSE(a.TipoAhorro_Borra(1, 1));
    EXPECT_TRUE(a.TipoAhorro_Borra(1, 3));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AH_TIPO")), 3);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT TIPOSYNC + ENTISYNC + ORIGSYNC FROM A_SYNC")), "BORAH_TIPO3");
    Sesion::Usa_Sincronizacion = false;
    EXPECT_TRUE(e.sesion.Mensajes().empty());
}

TEST(TipoAporta, RegisteredAndReadBackColumnForColumn) {
    Entorno e;
    TConIng i;
    TipoAporta_Valores v;
    v.DESCTIPO = "Aporte 'A'";
    v.CUENCERT = vb::Variant(600);
    v.cueninac = vb::Variant(601);
    v.CUENGAST = vb::Variant(602);
    v.balamini = 1.5;
    v.MiniInte = 2.5;
    v.TIEMINAC = 3;
    v.LIMIRETI = 4.25;
    v.LIMIRESU = 5.25;
    v.CUENDIFE = vb::Variant(603);
    v.DIVAPOCA = 1;
    v.NOPRCAST = 1;
    v.NoApPrVe = 6;
    v.montCaap = 7.5;
    v.ConcCaap = 8;
    v.ConcRcaa = 9;
    v.EXCLAPOR = 1;
    v.NOAPCLIN = 1;
    v.BALATOPE = 10000;
    v.CUENPROV = 604;
    using M = std::variant<int16_t TConIng::*, int32_t TConIng::*, double TConIng::*>;
    const M miembros[] = {
        &TConIng::TIP_CER_CARORDE,  &TConIng::TIP_CER_CARREOR,  &TConIng::TIP_CER_CARRRNO,  &TConIng::TIP_CER_CARROPA,
        &TConIng::TIP_CER_CARRCPL,  &TConIng::TIP_CER_EXCLUYEAT, &TConIng::TIP_CER_EXCLUYEAP, &TConIng::TIP_CER_DIASATRASO,
        &TConIng::TIP_CER_MONTCABA, &TConIng::TIP_CER_BALACABA, &TConIng::TIP_CER_CONCCABA, &TConIng::TIP_CER_CMESSMON,
        &TConIng::TIP_CER_CMESSPOR, &TConIng::TIP_CER_CMESSCON, &TConIng::TIP_CER_EXPRATRA, &TConIng::TIP_CER_DIAPRATR,
        &TConIng::TIP_CER_EVALRANG, &TConIng::TIP_CER_CREAPRDE, &TConIng::TIP_CER_PIDEMOAP, &TConIng::TIP_CER_MONTMIAP,
        &TConIng::TIP_CER_PERMVMAP, &TConIng::TIP_CER_TIPOCLIE,
    };
    int32_t k = 0;
    for (const M& m : miembros) std::visit([&](auto p) { i.*p = static_cast<std::remove_reference_t<decltype(i.*p)>>(++k); }, m);
    int32_t codigo = 0;
    ASSERT_TRUE(i.TipoAporta_Registra(1, codigo, v));
    ASSERT_GT(codigo, 0);

    TConIng j;
    TipoAporta_Valores w;
    ASSERT_TRUE(j.TipoAporta_Busca(1, codigo, w));
    EXPECT_EQ(w.DESCTIPO, "Aporte 'A'");
    EXPECT_EQ(vb::CLng(w.CUENCERT), 600);
    EXPECT_EQ(vb::CLng(w.cueninac), 601);
    EXPECT_EQ(vb::CLng(w.CUENGAST), 602);
    EXPECT_EQ(vb::CLng(w.CUENDIFE), 603);
    EXPECT_DOUBLE_EQ(w.balamini, 1.5);
    EXPECT_DOUBLE_EQ(w.MiniInte, 2.5);
    EXPECT_EQ(w.TIEMINAC, 3);
    EXPECT_DOUBLE_EQ(w.LIMIRETI, 4.25);
    EXPECT_DOUBLE_EQ(w.LIMIRESU, 5.25);
    EXPECT_EQ(w.DIVAPOCA, 1);
    EXPECT_EQ(w.NOPRCAST, 1);
    EXPECT_EQ(w.NoApPrVe, 6);
    EXPECT_DOUBLE_EQ(w.montCaap, 7.5);
    EXPECT_EQ(w.ConcCaap, 8);
    EXPECT_EQ(w.ConcRcaa, 9);
    EXPECT_EQ(w.EXCLAPOR, 1);
    EXPECT_EQ(w.NOAPCLIN, 1);
    EXPECT_DOUBLE_EQ(w.BALATOPE, 10000);
    EXPECT_EQ(w.CUENPROV, 604);
    k = 0;
    for (const M& m : miembros)
        EXPECT_DOUBLE_EQ(std::visit([&](auto p) { return static_cast<double>(j.*p); }, m), ++k) << k;

    // Empty accounts: the certificates' own stays, the others go Null.
    v.CUENCERT = vb::Variant(vb::Null);
    v.cueninac = vb::Variant(vb::Null);
    v.CUENGAST = vb::Variant(0);
    v.CUENDIFE = vb::Variant(std::string(""));
    ASSERT_TRUE(i.TipoAporta_Registra(1, codigo, v));
    const auto fila = e.srv.Rows("SELECT CUENCERT, CUENINAC, CUENGAST, CUENDIFE FROM CE_TIPO WHERE CODITIPO = " + N(codigo));
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(vb::CLng(fila[0][0]), 600);
    EXPECT_TRUE(fila[0][1].IsNull());
    EXPECT_TRUE(fila[0][2].IsNull());
    EXPECT_TRUE(fila[0][3].IsNull());

    // A missing product: false, everything cleared.
    w.BALATOPE = 5;
    j.TIP_CER_TIPOCLIE = 5;
    EXPECT_FALSE(j.TipoAporta_Busca(1, 99, w));
    EXPECT_EQ(w.DESCTIPO, "");
    EXPECT_DOUBLE_EQ(w.BALATOPE, 0);
    EXPECT_TRUE(w.CUENCERT.IsNull());
    EXPECT_EQ(j.TIP_CER_TIPOCLIE, 0);
    EXPECT_FALSE(j.TipoAporta_Busca(2, codigo, w)) << "another company's product";
}

TEST(TipoAporta, ComboExistsAndDelete) {
    Entorno e;
    Inserta_Con_Codigos(e.srv, "CE_TIPO", "CODITIPO, CODIEMPR, DESCTIPO, TIPOCLIE",
                        "(1, 1, 'Socio ''A''', 2), (2, 1, 'Menor', NULL), (3, 2, 'Otra', 1)");
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ComboBox combo(f.get(), "Ctipo");
    TConIng i;
    ASSERT_TRUE(i.TipoAporta_Carga(1, combo, ""));
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), Pad("Socio 'A'", 40) + Pad("1", 10) + Pad("2", 10));
    EXPECT_EQ(combo.List(1), Pad("Menor", 40) + Pad("2", 10) + Pad("", 10));
    ASSERT_TRUE(i.TipoAporta_Carga(1, combo, "TIPOCLIE = 2"));
    EXPECT_EQ(combo.ListCount(), 1);

    EXPECT_TRUE(i.TipoAporta_Existe(1, "Socio 'A'", "   "));
    EXPECT_FALSE(i.TipoAporta_Existe(1, "Socio 'A'", "CODITIPO <> 1"));
    EXPECT_FALSE(i.TipoAporta_Existe(2, "Socio 'A'", ""));

    // No use test: a product certificates name is deleted all the same.
    e.srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODITIPO) VALUES (1, 1)");
    EXPECT_TRUE(i.TipoAporta_Borra(1, 1));
    EXPECT_TRUE(i.TipoAporta_Borra(1, 3)) << "another company's code deletes nothing";
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CE_TIPO")), 2);
}

}  // namespace
