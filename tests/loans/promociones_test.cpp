// Promotions: the record, its links and the promotion attached to a loan.
#include <gtest/gtest.h>

#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpge.h"
#include "vb/convert.h"

namespace {

TEST(Promociones, RegistroYLectura) {
    prueba::Entorno e;
    TConPge g;
    g.PRM_FECHCREA = vb::Variant("01/02/2026");
    g.PRM_IDENPRMO = "VERANO";
    g.PRM_DESCPRMO = "Primera cuota diferida";
    g.PRM_ESTAPRMO = "A";
    g.PRM_FECHINIC = vb::Variant("15/02/2026");
    g.PRM_FECHFINA = vb::Variant("");  // no end
    g.PRM_MONTOINI = 1000;
    g.PRM_PROMOCI0 = 1;
    g.PRM_CANTPERI = 2;
    g.PRM_PROMOCI2 = 1;
    g.PRM_CUOTODIA = 1;
    int32_t codigo = 0;
    ASSERT_TRUE(g.Promociones_Registra(1, codigo));
    EXPECT_EQ(codigo, 1);

    TConPge h;
    ASSERT_TRUE(h.Promociones_Busca(1, codigo));
    EXPECT_EQ(h.PRM_DESCPRMO, "Primera cuota diferida");
    EXPECT_EQ(h.PRM_FECHINIC.Type(), vb::VarType::Date);
    EXPECT_TRUE(h.PRM_FECHFINA.IsNull());
    EXPECT_EQ(h.PRM_MONTOINI, 1000);
    EXPECT_EQ(h.PRM_MONTOFIN, 0);  // Null reads 0
    EXPECT_EQ(h.PRM_CANTPERI, 2);
    EXPECT_EQ(h.PRM_CUOTODIA, 1);

    // Saving again keeps the creation date.
    h.PRM_FECHCREA = vb::Variant("01/01/2030");
    h.PRM_DESCPRMO = "Otra";
    ASSERT_TRUE(h.Promociones_Registra(1, codigo));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT CONVERT(VARCHAR(10), FECHCREA, 103) FROM PR_PRMO")), "01/02/2026");

    EXPECT_FALSE(h.Promociones_Busca(2, codigo));
    EXPECT_EQ(h.PRM_DESCPRMO, "");
    EXPECT_TRUE(h.PRM_FECHCREA.IsNull());
    EXPECT_FALSE(h.Promociones_Busca(1, 0));
    EXPECT_TRUE(h.Promociones_Borra(1, codigo));
    EXPECT_FALSE(h.Promociones_Borra(1, codigo));
}

TEST(Promociones, EnlacesSinElPrimerItem) {
    prueba::Entorno e;
    forms::Form f("Fprueba");
    forms::ListBox tipos(&f, "Ltipos");
    forms::ListBox sucursales(&f, "Lsucu");
    tipos.MultiSelect(1);
    sucursales.MultiSelect(1);
    auto tipo = [](int producto, int t) {
        std::string s(100, ' ');
        s += std::to_string(producto);
        s.resize(110, ' ');
        return s + std::to_string(t);
    };
    tipos.AddItem(tipo(9, 9));  // a heading: never saved, never marked
    tipos.AddItem(tipo(1, 7));
    tipos.AddItem(tipo(1, 8));
    for (int i : {0, 1}) tipos.Selected(i, true);
    for (const char* s : {"99", "2", "3"}) sucursales.AddItem(std::string(100, ' ') + s);
    for (int i : {0, 2}) sucursales.Selected(i, true);
    TConPge g;
    ASSERT_TRUE(g.Promociones_TipoRegis(4, tipos));
    ASSERT_TRUE(g.Promociones_SucuRegis(4, sucursales));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_PCLA WHERE CODIPRMO = 4")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODITIPO FROM PR_PCLA WHERE CODIPRMO = 4")), 7);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODISUCU FROM PR_PSUC WHERE CODIPRMO = 4")), 3);

    for (int i = 0; i < 3; ++i) tipos.Selected(i, i != 1);
    ASSERT_TRUE(g.Promociones_TipoCarga(4, tipos));
    EXPECT_TRUE(tipos.Selected(0));  // left as it was
    EXPECT_TRUE(tipos.Selected(1));
    EXPECT_FALSE(tipos.Selected(2));
}

TEST(Promociones, LetreroDeUnPrestamoActivo) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO PR_PRMO (CODIEMPR, DESCPRMO, PROMOCI2) VALUES (1, 'CUOTA GRATIS', 1)");
    e.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODIPRMO, ESTAPRES, CODISOLI) VALUES (1, 1, 'A', 40)");
    e.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODIPRMO, ESTAPRES, CODISOLI) VALUES (1, 1, 'C', 41)");
    struct Caso {
        const char* nombre;
        int32_t solicitud, prestamo;
        bool hallada;
    };
    const Caso casos[] = {
        {"por prestamo", 0, 1, true},
        {"por solicitud", 40, 99, true},
        {"prestamo cancelado", 0, 2, false},
        {"solicitud de un cancelado", 41, 1, false},
    };
    TConPge g;
    for (const auto& c : casos) {
        int32_t codigo = -1;
        std::string desc = "previa";
        int16_t p2 = 0;
        EXPECT_EQ(g.Promociones_Letrero(codigo, desc, c.solicitud, c.prestamo, p2), c.hallada) << c.nombre;
        EXPECT_EQ(desc, c.hallada ? "CUOTA GRATIS" : "") << c.nombre;
        EXPECT_EQ(codigo, c.hallada ? 1 : 0) << c.nombre;
        if (c.hallada) {
            EXPECT_EQ(p2, 1) << c.nombre;
        }
    }
    int32_t codigo = 5;
    std::string desc = "previa";
    int16_t p2 = 0;
    EXPECT_FALSE(g.Promociones_Letrero(codigo, desc, 0, 0, p2));
    EXPECT_EQ(codigo, 5);  // nothing read
    EXPECT_EQ(desc, "previa");
}

}  // namespace
