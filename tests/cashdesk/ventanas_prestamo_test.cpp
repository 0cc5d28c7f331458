// The loan windows the collection panel opens: the payment distribution
// preview and the special distribution of irregular instalments, alone and
// from the teller window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "core/text/numeros.h"
#include "entorno_prestamos.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "loans/fprdiad.h"
#include "loans/fprtemp.h"
#include "loans/ventanas_prestamo.h"
#include "support/sesion_prueba.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }
std::string Izq(const std::string& s, size_t n) { return s + std::string(n > s.size() ? n - s.size() : 0, ' '); }
std::string Der(const std::string& s, size_t n) { return std::string(n > s.size() ? n - s.size() : 0, ' ') + s; }

// Two ordinary instalments (the first paid), and two irregular ones: the
// first owes 300 capital, 20 interest and 5 late charge and carries a late
// charge rate, a concept and a note; the second owes 200 capital and has only
// a note. Business date 10/03/2025.
class VentanasPrestamo : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    int32_t prestamo = 0;
    int32_t cuota[5] = {};  // by number; 3 and 4 are the irregular ones

    void SetUp() override {
        Prestamo_Ventanas::Registra_Ventanas();
        prueba_caja::Empresa_Con_Caja(srv, "D", ", PERMABCU", ", 1");
        srv.Exec("UPDATE GE_CLIE SET CODISUCU = 1, APELCLI2 = 'Díaz'\n"
                 "INSERT INTO GE_CONC (CODIEMPR, DESCCONC) VALUES (1, 'Gastos legales')\n"
                 "INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS) VALUES (1, 1, 1, 1, 'P-000123', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 1500, 0, 2, "
                 "'M', 2000, 2000, 0, 15, 'A', '12/15/2024', 0, 0, 0)");
        prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        Cuota(1, 1, "P", "C", "01/15/2025", 1000, 0, 0, 1000);
        Cuota(2, 3, "P", "A", "02/15/2025", 1000, 180, 10, 0);
        Cuota(3, 2, "A", "A", "01/20/2025", 300, 20, 5, 0);
        Cuota(4, 4, "A", "A", "04/20/2025", 200, 0, 0, 0);
        srv.Exec("INSERT INTO PR_CUAD (CODICUOT, CODIPRES, CUADCOCO, CUADNOTA, CUADPMOR, CUADDGRA) VALUES (" +
                 N(cuota[3]) + ", " + N(prestamo) + ", 1, 'Firma notarial', 3, 5)\n"
                 "INSERT INTO PR_CUAD (CODICUOT, CODIPRES, CUADNOTA) VALUES (" + N(cuota[4]) + ", " + N(prestamo) +
                 ", 'Segundo tramo')");
    }
    void Cuota(int numero, int secuencia, const char* tipo, const char* estado, const std::string& fecha,
               double capital, double interes, double mora, double pagado) {
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                 "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                 "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI) VALUES (1, " + N(prestamo) + ", " +
                 N(numero) + ", " + N(secuencia) + ", '" + tipo + "', '" + estado + "', '" + fecha + "', " +
                 std::to_string(capital) + ", " + std::to_string(interes) + ", " + std::to_string(interes) + ", " +
                 std::to_string(mora) + ", " + std::to_string(pagado) + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        cuota[numero] = static_cast<int32_t>(srv.Value("SELECT MAX(CODICUOT) FROM PR_PRTA").ToLong());
    }
    // The special distribution window of the loan, open as the teller opens it.
    std::shared_ptr<Fprdiad> Abre_Especial(int16_t metodo = 0) {
        srv.Exec("UPDATE AD_CONF SET PRIMINTE = " + N(metodo));
        auto w = forms::New<Fprdiad>();
        w->CODIPRES = prestamo;
        w->CODICLIE = 1;
        w->esCaja = -1;
        w->Show();
        return w;
    }
    static std::vector<std::string> Asignados(Fprdiad& w) {
        std::vector<std::string> v;
        for (int32_t i = 0; i < w.Lcuot.ListCount(); ++i)
            v.push_back((w.Lcuot.Selected(i) ? "x" : "-") + vb::Trim(vb::Mid(w.Lcuot.List(i), 31, 15)));
        return v;
    }
};

TEST_F(VentanasPrestamo, ThePreviewListsTheInstalmentsInTheOrderOfTheLines) {
    auto w = forms::New<Fprtemp>();
    forms::Load(*w);
    w->CODIPRES = prestamo;
    // Instalment code, capital 11-30, interest 41-50, commission 51-60,
    // insurance 61-70, late charge 71-80, other capital 121-140, charges 141-150.
    auto linea = [](int32_t codigo, const char* capital, const char* interes, const char* mora, const char* otro) {
        return Izq(N(codigo), 10) + Der(capital, 20) + Der("0", 10) + Der(interes, 10) + Der("1.5", 10) +
               Der("2", 10) + Der(mora, 10) + std::string(40, ' ') + Der("0", 20) + Der(otro, 10);
    };
    w->Ldeta.AddItem(linea(cuota[3], "300", "20", "5", "0"));
    w->Ldeta.AddItem(linea(999999, "1", "1", "1", "1"));  // an instalment no longer there
    w->Ldeta.AddItem(linea(cuota[2], "1000", "180", "10", "7.25"));
    w->Carga_Tabla();

    EXPECT_EQ(w->Caption(), "Distribución pago a préstamo: P-000123 <> Cliente: Rosa Peña Díaz");
    ASSERT_EQ(w->Mdeta.Rows(), 3) << "one row per line whose instalment exists";
    const std::vector<std::vector<std::string>> filas = {
        {"3", "A", "20/01/2025", "", "300.00", "21.50", "2.00", "5.00", "328.50",
         "% Mora: 3, Dias Gracia: 5, Concepto: Gastos legales ; Firma notarial"},
        {"2", "A", "15/02/2025", "", "1,000.00", "181.50", "9.25", "10.00", "1,200.75", ""},
    };
    for (int32_t f = 1; f <= 2; ++f)
        for (int32_t c = 0; c < 10; ++c)
            EXPECT_EQ(w->Mdeta.TextMatrix(f, c), filas[f - 1][c]) << "fila " << f << ", columna " << c;
    EXPECT_EQ(w->Mdeta.TextMatrix(0, 4), "Capital");
    EXPECT_EQ(w->Mdeta.ColWidth(9), 10000) << "an irregular instalment opens its notes column";
    EXPECT_EQ(w->Mdeta.CellBackColorAt(1, 4), 0xE0E0E0);
    EXPECT_NE(w->Mdeta.CellBackColorAt(1, 0), 0xE0E0E0);
    forms::Unload(*w);

    // A loan that does not exist shows nothing.
    w = forms::New<Fprtemp>();
    forms::Load(*w);
    w->CODIPRES = prestamo + 1;
    w->Ldeta.AddItem(linea(cuota[2], "1", "1", "1", "1"));
    w->Carga_Tabla();
    EXPECT_EQ(w->Mdeta.Rows(), 1);
    forms::Unload(*w);
}

TEST_F(VentanasPrestamo, TheSpecialWindowListsTheOpenIrregularInstalments) {
    auto w = Abre_Especial();
    ASSERT_EQ(w->Lcuot.ListCount(), 2);
    EXPECT_EQ(vb::Left(w->Lcuot.List(0), 4), "3  A");
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(w->Lcuot.List(0), 16, 15), 325);
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(w->Lcuot.List(1), 16, 15), 200);
    EXPECT_EQ(w->LblInfogara[0].Caption(), "P-000123");
    EXPECT_EQ(w->LblInfogara[1].Caption(), "Rosa Peña Díaz");
    EXPECT_EQ(w->LblInfogara[5].Caption(), "1,500.00");
    EXPECT_FALSE(w->ckNoEvaluarCargoAdm.Enabled()) << "opened from the cash desk";
    EXPECT_EQ(w->U_PINT, 0);

    // Clicking a row tells what it owes and shows its note.
    usuario->choose(w->Lcuot, 0);
    EXPECT_EQ(w->Linfo.Caption(), " Capital: 300.00 Interés:20.00 Mora :5.00");
    EXPECT_TRUE(w->PNotaAdic.Visible());
    EXPECT_EQ(w->LAdicN.Caption(), "Concepto: Gastos legales ; Firma notarial");
    forms::Unload(*w);
}

TEST_F(VentanasPrestamo, TheAutomaticDistributionFollowsTheCompanysOrder) {
    struct Caso {
        const char* nombre;
        int16_t metodo, mora_primero;
        const char* total;
        std::vector<std::string> asignados;
        const char *distribuido, *resto;
    };
    const Caso casos[] = {
        {"less than the first owes", 0, 0, "100", {"x100.00", "-"}, "100.00", ""},
        {"more than both owe", 0, 0, "600", {"x325.00", "x200.00"}, "525.00", "75.00"},
        // The late charge of every instalment first, then the rest in order.
        {"late charge first", 0, 1, "210", {"x210.00", "-"}, "210.00", ""},
        {"interest and late charge first", 1, 0, "330", {"x325.00", "x5.00"}, "330.00", ""},
        {"method 3 assigns nothing", 3, 0, "600", {"-", "-"}, "0", "600.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("UPDATE AD_CONF SET PRIMMORA = " + N(c.mora_primero));
        auto w = Abre_Especial(c.metodo);
        usuario->type(w->MONDIS[2], c.total);
        usuario->click(w->Bproyinte[0]);
        EXPECT_EQ(Asignados(*w), c.asignados);
        EXPECT_EQ(w->MONDIS[1].Text(), c.distribuido);
        EXPECT_EQ(w->MONDIS[0].Text(), c.resto);
        forms::Unload(*w);
    }
    auto w = Abre_Especial();
    usuario->click(w->Bproyinte[0]);
    EXPECT_EQ(sesion.Mensajes().back(), "Debe especificar el monto a distribuir");
    forms::Unload(*w);
}

TEST_F(VentanasPrestamo, AnInstalmentTakesWhatTheTellerAssignsByHand) {
    auto w = Abre_Especial();
    usuario->type(w->MONDIS[2], "250");
    usuario->choose(w->Lcuot, 0);
    ASSERT_TRUE(w->Pdistcuot.Visible());
    EXPECT_EQ(w->disdeta.Text(), "250") << "no more than what is left to assign";
    EXPECT_EQ(w->LMONDEB[0].Caption(), "Mora    : 5.00           ");
    EXPECT_FALSE(w->MONDEB[2].Enabled()) << "nothing owed on other charges";

    // By component: each box up to what the instalment owes of it.
    usuario->click(w->MODDIS);
    usuario->type(w->MONDEB[0], "9");
    usuario->type(w->MONDEB[3], "100");
    EXPECT_EQ(w->disdeta.Text(), "109");
    usuario->click(w->Bok[1]);
    EXPECT_EQ(sesion.Mensajes().back(), "Monto es mayor al total pendiente 5.00");
    w->MONDEB[0].Text("5");
    w->disdeta.Text("120");
    usuario->click(w->Bok[1]);
    EXPECT_EQ(sesion.Mensajes().back(), "El valor a pagar es diferente al total distribuido");
    w->disdeta.Text("105");
    usuario->click(w->Bok[1]);
    EXPECT_FALSE(w->Pdistcuot.Visible());
    const std::string fila = w->Lcuot.List(0);
    EXPECT_EQ(vb::Len(fila), 375);
    EXPECT_EQ(vb::Trim(vb::Mid(fila, 31, 15)), "105.00");
    EXPECT_EQ(vb::Trim(vb::Mid(fila, 301, 15)) + "|" + vb::Trim(vb::Mid(fila, 316, 15)) + "|" +
                  vb::Trim(vb::Mid(fila, 346, 15)),
              "100|0|5");
    EXPECT_EQ(w->MONDIS[1].Text(), "105.00");
    EXPECT_EQ(w->MONDIS[0].Text(), "145.00");

    // More than the instalment owes is refused; unticking takes the assignment back.
    usuario->choose(w->Lcuot, 1);
    w->disdeta.Text("201");
    usuario->click(w->Bok[1]);
    EXPECT_EQ(sesion.Mensajes().back(), "El valor no debe ser mayor al total pendiente (200.00)");
    usuario->click(w->Cancelar[1]);
    EXPECT_FALSE(w->Lcuot.Selected(1));
    usuario->choose(w->Lcuot, 0);
    EXPECT_FALSE(w->Lcuot.Selected(0));
    EXPECT_EQ(vb::Len(w->Lcuot.List(0)), 300) << "the hand-made split goes with the assignment";
    EXPECT_EQ(w->MONDIS[1].Text(), "0.00");
    EXPECT_EQ(w->MONDIS[0].Text(), "250.00");

    // The distribution form of the operation is changed only with the user's right.
    usuario->press(114);
    EXPECT_EQ(sesion.Mensajes().back(), "El usuario no tiene acceso a modificar la forma de distribución del cobro");

    // Confirming asks for a total and something assigned.
    usuario->click(w->Bok[0]);
    EXPECT_EQ(sesion.Mensajes().back(), "Debe aplicar pago a cuotas irregulares");
    w->MONDIS[2].Text("");
    usuario->click(w->Bok[0]);
    EXPECT_EQ(sesion.Mensajes().back(), "Debe especificar el monto a pagar");
    forms::Unload(*w);
}

TEST_F(VentanasPrestamo, TheTellerDistributesWhatTheSpecialWindowLeaves) {
    auto f = forms::New<Fcamenu>();
    f->Show();
    usuario->click(f->Bactiva[2]);
    usuario->type(f->numconB, "P-000123");
    f->Busca_Datos_Prestamo();
    ASSERT_EQ(f->Prestamo_Actual, prestamo);
    ASSERT_TRUE(f->Bdistadic.Visible());

    // Cancelled in its window: the panel is left as it was.
    const std::string total = f->Ltotope.Caption();
    usuario->whenShown("Fprdiad", [&](forms::Form& v) { usuario->click(static_cast<Fprdiad&>(v).Cancelar[0]); });
    f->Bdistadic.Click();
    EXPECT_EQ(f->DISTRIB.Value(), 0);
    EXPECT_EQ(f->Ltotope.Caption(), total);
    EXPECT_EQ(f->Lcuot2.ListCount(), 0);

    usuario->whenShown("Fprdiad", [&](forms::Form& v) {
        auto& w = static_cast<Fprdiad&>(v);
        usuario->type(w.MONDIS[2], "500");
        usuario->click(w.Bproyinte[0]);
        usuario->answer(forms::vbYes);
        usuario->click(w.Bok[0]);
    });
    f->Bdistadic.Click();
    EXPECT_DOUBLE_EQ(f->Monto_Adicional, 500);
    ASSERT_EQ(f->Lcuot2.ListCount(), 2);
    EXPECT_EQ(f->DISTRIB.Value(), 1);
    EXPECT_EQ(f->INCADI.Value(), 1);
    EXPECT_TRUE(f->mondis.Locked()) << "the amount was distributed";
    // Each irregular instalment took exactly what the window gave it, and the
    // parts it took stand after its line for the posting.
    EXPECT_DOUBLE_EQ(f->Adicional_Aplicado, 500);
    EXPECT_DOUBLE_EQ(f->Adicional_Capital + f->Adicional_Interes + f->Adicional_Comision + f->Adicional_Mora +
                         f->Adicional_Cargos,
                     500);
    double escrito = 0;
    for (int32_t i = 0; i < f->Lcuot2.ListCount(); ++i)
        for (int k = 0; k < 5; ++k) escrito += LVelm::Valor_Subcadena(f->Lcuot2.List(i), 201 + 15 * k, 15);
    EXPECT_DOUBLE_EQ(escrito, 500);
    EXPECT_GE(LVelm::Valor_Numerico(vb::Variant(f->Lcapi.Text())), f->Adicional_Capital);
    EXPECT_TRUE(forms::Forms().size() >= 1);
    for (forms::Form* abierta : forms::Forms()) EXPECT_NE(abierta->Name(), "Fprdiad");
    forms::Unload(*f);
}

}  // namespace
