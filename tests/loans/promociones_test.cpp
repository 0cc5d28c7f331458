// Promotions: the record, its links and the promotion attached to a loan.
#include <gtest/gtest.h>

#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpge.h"
#include "forms/controls.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"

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

namespace {

// A date box as the windows have it: only valid dates are taken.
class CajaPrueba : public Caja_Fecha {
public:
    std::string texto = "__/__/____";
    bool habilitada = false;
    std::string Texto() const override { return texto; }
    void Texto(const std::string& f) override {
        if (vb::IsDate(vb::Variant(f))) texto = f;
    }
    void Habilitada(bool si) override { habilitada = si; }
    void Limpiar() override { texto = "__/__/____"; }
};

// One month later, on the payment day: enough of the schedule rules for a monthly form.
std::string Mensual(const std::string& inicio, int32_t dia, std::string_view, int16_t) {
    const vb::Date d = vb::CDate(vb::Variant(inicio));
    const vb::Date sig = vb::DateSerial(vb::Year(d), vb::Month(d) + 1, dia);
    return vb::Format(sig, "dd/mm/yyyy");
}

// Promotion 1 (to 15/03/2030) and 2 (two periods) both for type 7 and
// branch 2; promotion 3 without branches. Amounts 1000 to 5000 for 1, any
// above 500 for 2.
const char* kPromociones = R"(
INSERT INTO PR_PRMO (CODIEMPR, DESCPRMO, ESTAPRMO, FECHINIC, FECHFINA, MONTOINI, MONTOFIN, PLAZOINI, PLAZOFIN, TASAINIC, TASAFINA, PROMOCI0, CANTPERI, HASTAMES, HASTAANO)
VALUES (1, 'HASTA MARZO', 'A', '01/01/2026', NULL, 1000, 5000, 1, 0, 0, 0, 1, 0, 3, 2030)
INSERT INTO PR_PRMO (CODIEMPR, DESCPRMO, ESTAPRMO, FECHINIC, FECHFINA, MONTOINI, MONTOFIN, PLAZOINI, PLAZOFIN, TASAINIC, TASAFINA, PROMOCI0, CANTPERI)
VALUES (1, 'DOS PERIODOS', 'A', NULL, '12/31/2026', 500, 0, 1, 0, 0, 0, 1, 2)
INSERT INTO PR_PRMO (CODIEMPR, DESCPRMO, ESTAPRMO, MONTOINI, MONTOFIN, PLAZOINI, PLAZOFIN, TASAINIC, TASAFINA, PROMOCI0)
VALUES (1, 'SIN SUCURSAL', 'A', 0, 0, 0, 0, 0, 0, 0)
INSERT INTO PR_PCLA (CODIPRMO, CODITIPR, CODITIPO) VALUES (1, 1, 7)
INSERT INTO PR_PCLA (CODIPRMO, CODITIPR, CODITIPO) VALUES (2, 1, 7)
INSERT INTO PR_PCLA (CODIPRMO, CODITIPR, CODITIPO) VALUES (3, 1, 7)
INSERT INTO PR_PSUC (CODIPRMO, CODISUCU) VALUES (1, 2)
INSERT INTO PR_PSUC (CODIPRMO, CODISUCU) VALUES (2, 2)
)";

TEST(Promociones, CualAplicaYPrimeraCuota) {
    struct Caso {
        const char* nombre;
        const char* fecha;
        double monto;
        const char* tag;
        const char* primera;  // the box after the call
        int32_t mes, ano;
    };
    const Caso casos[] = {
        {"la de menor codigo, hasta marzo", "10/02/2026", 1000, "1", "15/03/2030", 3, 2030},
        {"monto sobre el tope: dos periodos", "10/02/2026", 5000.01, "2", "15/05/2026", 5, 2026},
        {"fuera de toda ventana", "10/02/2027", 100, "0", "__/__/____", 0, 0},
    };
    prueba::Entorno e;
    e.srv.Exec(kPromociones);
    forms::Form f("Fprueba");
    forms::Label letrero(&f, "Lpromo");
    Establece_Fecha_Primera_Cuota(&Mensual);
    TConPge g;
    for (const auto& c : casos) {
        CajaPrueba caja;
        letrero.Tag("0");
        int32_t mes = -1, ano = -1;
        ASSERT_TRUE(g.Promociones_VerificaCualAplica(1, vb::Variant(c.fecha), c.monto, 12, 18, 2, 7, caja, 15, 0,
                                                     letrero, "20/02/2026", "M", 0, mes, ano))
            << c.nombre;
        EXPECT_EQ(letrero.Tag(), c.tag) << c.nombre;
        EXPECT_EQ(letrero.Visible(), std::string(c.tag) != "0") << c.nombre;
        EXPECT_EQ(caja.texto, c.primera) << c.nombre;
        EXPECT_EQ(mes, c.mes) << c.nombre;
        EXPECT_EQ(ano, c.ano) << c.nombre;
    }

    // Nothing found after a promotion was shown: the date it set is taken back.
    CajaPrueba caja;
    caja.texto = "15/03/2030";
    letrero.Tag("1");
    int32_t mes = 0, ano = 0;
    ASSERT_TRUE(g.Promociones_VerificaCualAplica(1, vb::Variant("10/02/2026"), 100, 12, 18, 2, 7, caja, 15, 1, letrero,
                                                 "", "M", 0, mes, ano));
    EXPECT_EQ(caja.texto, "__/__/____");
    EXPECT_TRUE(caja.habilitada);  // the user may set it
    EXPECT_EQ(letrero.Tag(), "0");
    EXPECT_EQ(letrero.Caption(), "");

    // A later operation date than the deferred one leaves the box alone.
    caja.texto = "__/__/____";
    e.srv.Exec("UPDATE PR_PRMO SET HASTAANO = 2025 WHERE CODIPRMO = 1");
    ASSERT_TRUE(g.Promociones_VerificaCualAplica(1, vb::Variant("10/02/2026"), 1000, 12, 18, 2, 7, caja, 15, 0,
                                                 letrero, "", "M", 0, mes, ano));
    EXPECT_EQ(letrero.Tag(), "1");
    EXPECT_EQ(caja.texto, "__/__/____");
    Establece_Fecha_Primera_Cuota(nullptr);
}

}  // namespace
