// The passbook at the teller window: an account looked up with a concept
// that updates the passbook shows where the next print starts and the
// movements still to print with their running balance; the panel's button
// stages the lines of the job, marks the movements printed, stores the new
// position and prints the job on the box's passbook printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cajero_entorno.h"
#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "core/identity/identidad.h"
#include "core/reports/reporte.h"
#include "core/text/textos.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "report/printers.h"
#include "report/report.h"
#include "support/sesion_prueba.h"

namespace {

namespace fs = std::filesystem;

class FaboutLibreta : public forms::Form {
public:
    FaboutLibreta() : Form("Fabout") {}
    report::ReportControl Reporte{this, "Reporte"};
};

// The spooler of the test: one passbook printer; the jobs sent are kept.
struct Cola : report::PrinterSystem {
    std::vector<std::string> trabajos;  // the printer of each job
    std::vector<report::Printer> List() override { return {{"LIBRETAS-1", "Olivetti", "usb://pr2", true}}; }
    void PrintPdf(const std::string& p, const std::string&, const std::string&, int) override {
        trabajos.push_back(p);
    }
    void PrintRaw(const std::string&, std::string_view, const std::string&) override {}
};

std::string Cuenta(const std::string& secuencia) {
    const std::string base = "001" + std::string(6 - secuencia.size(), '0') + secuencia;
    return base + Rutinas::Digito_Verificador(base, 0);
}

std::string S(int64_t n) { return std::to_string(n); }

class Libreta : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Cola> cola = std::make_shared<Cola>();
    std::shared_ptr<Fcamenu> f;
    const std::string rep = srv.Names().report;
    size_t vistos = 0;

    void SetUp() override {
        prueba_caja::Prepara_Cajero(srv);
        report::SetPrinterSystem(cola);
        report::ResetCurrentPrinter();
        report::SetPreviewFolder(srv.Root() + "/vistas");
        forms::Register<FaboutLibreta>("Fabout");
        Sesion::Ruta_Reportes = srv.Root() + "/rpt/";
        // Where the report control reads the work tables from.
        Sesion::Servidor_Reportes = srv.Server();
        Sesion::Base_Datos_Reportes = srv.Names().report;
        Sesion::Base_Datos_Principal = srv.Names().main;
        Sesion::Login_Base_Datos = srv.Login();
        Sesion::Clave_Base_Datos = srv.Password();
        fs::create_directories(Sesion::Ruta_Reportes);
        std::ofstream(Sesion::Ruta_Reportes + "KOVElibr.rpt")
            << "tabla = DorvRep.dbo.TCALIBR\ncolumna = LINEIMPR | L | 3\ncolumna = TIPOMOVI | T | 3\n"
               "columna = MONTMOVI | Monto | 12 | #,##0.00\norden = +LINEIMPR\n";
        Sesion::Tipo_Sistema = 0;
        srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, CEDUCLIE) VALUES ('0001', 'Juan', 'Pérez', "
                 "'001-0000001-1')\n"
                 "INSERT INTO AH_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Ahorro Corriente')\n"
                 "INSERT INTO CE_TIPO (CODIEMPR, DESCTIPO) VALUES (1, 'Aportación')\n"
                 // Pages of five lines, two pages a passbook.
                 "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, "
                 "CALCDOMI, REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, "
                 "DIASANOI, TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC, LINEPAGI, PAGILIBR, "
                 "PERMRELI, AHRESIAL) VALUES (1, 'S', 'T', 'C', 365, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, "
                 "'R', 0, 0, 1, 2, '05/02/2025', 5, 2, 0, 0)\n"
                 "INSERT INTO CA_CONF (CODIEMPR, SELIAHOR, SELIAPOR) VALUES (1, 0, 0)\n"
                 "UPDATE CA_CAJA SET NOMBIMPR = 'LIBRETAS'\n"
                 "INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC, ORIGCONC, TIPOAHOR, ACTULIBR) "
                 "VALUES (1, 'DLI', 'Deposito con libreta', 'AH', 'DE', 0, 1)\n"
                 "INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC, ORIGCONC, TIPOAHOR, ACTULIBR) "
                 "VALUES (1, 'DSL', 'Deposito sin libreta', 'AH', 'DE', 0, 0)\n"
                 "INSERT INTO GE_CONC (CODIEMPR, IDENCONC, DESCCONC, TIPOCONC, ORIGCONC, TIPOAHOR, ACTULIBR) "
                 "VALUES (1, 'ALI', 'Aporte con libreta', 'AP', 'DE', 0, 1)");
        // Account 1: a passbook account printed up to line 2 of page 1.
        srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, CODISUCU, CODICLIE, IDENAHOR, ESTAAHOR, TIPOCUEN, CODITIPO, "
                 "BALAACTU, CUENLIBR, LIBRPLAS, ULTILINE, ULTIPAGI) VALUES (1, 1, 1, '" +
                 Cuenta("25") + "', 'A', 'A', 1, 1300, 1, 1, 2, 1)");
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
        report::SetPrinterSystem(nullptr);
        report::ResetCurrentPrinter();
        report::SetPreviewFolder("");
    }
    // A movement of account 1 (or of the certificate) on a day of May 2025.
    void Movimiento(const std::string& tipo, double monto, int dia, int impreso, const char* tabla = "AH_MOVI",
                    const char* clave = "CODIAHOR") {
        srv.Exec(std::string("INSERT INTO ") + tabla + " (CODIEMPR, " + clave +
                 ", CODISUCU, FECHMOVI, TIPOMOVI, MONTMOVI, ESTAMOVI, MOVIIMPR, FECHMAQU) VALUES (1, 1, 1, '05/" +
                 S(dia) + "/2025', '" + tipo + "', " + std::to_string(monto) + ", 'A', " + S(impreso) + ", '05/" +
                 S(dia) + "/2025')");
    }
    std::vector<std::string> Nuevos() {
        std::vector<std::string> t = usuario->messageTexts();
        std::vector<std::string> n(t.begin() + static_cast<std::ptrdiff_t>(vistos), t.end());
        vistos = t.size();
        return n;
    }
    void Abre(int16_t modo) {
        f = forms::New<Fcamenu>();
        f->Show();
        f->Bactiva[modo].Visible(true);
        f->Bactiva_Click(modo);
    }
    // The account typed, then the concept.
    void Cuenta_Y_Concepto(const std::string& secuencia, const std::string& concepto) {
        f->idesuc.Text("001");
        f->idecue.Text(secuencia);
        int16_t enter = 13;
        f->idesuc.KeyPress(enter);
        f->idecon.Text(concepto);
        f->idecon_LostFocus();
    }
    // The staged lines of the window's job: line, kind, amount, balance.
    std::vector<std::string> Lineas() {
        std::vector<std::string> r;
        for (const auto& fila : srv.Rows("SELECT ISNULL(LINEIMPR, 0), ISNULL(TIPOMOVI, ''), ISNULL(MONTMOVI, 0), "
                                         "ISNULL(BALAMOVI, 0) FROM TCALIBR ORDER BY ISNULL(LINEIMPR, 0)",
                                         rep))
            r.push_back(S(fila[0].ToLong()) + " " + fila[1].ToString() + " " + S(fila[2].ToLong()) + " " +
                        S(fila[3].ToLong()));
        return r;
    }
    std::string Posicion() {
        auto r = srv.Rows("SELECT ULTIPAGI, ULTILINE FROM AH_CUEN WHERE CODIAHOR = 1");
        return S(r[0][0].ToLong()) + "/" + S(r[0][1].ToLong());
    }
    int64_t Pendientes() { return srv.Value("SELECT COUNT(*) FROM AH_MOVI WHERE MOVIIMPR = 0").ToLong(); }
};

// Staging a job from page and line: the lines above the first one are blank,
// each movement takes a line with the balance after it, a full page leaves
// the rest pending, a summary date writes one or two note lines instead.
TEST_F(Libreta, AJobIsStagedFromItsLineWithTheRunningBalance) {
    struct Caso {
        const char* caso;
        int32_t pagina, linea;
        const char* resumen;
        std::vector<std::string> lineas;  // line kind amount balance
        const char* posicion;             // stored page/line
        int64_t pendientes;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"desde la línea 3", 1, 3, "", {"0  0 0", "0  0 0", "3 DE 500 1500", "4 RE 200 1300", "5 NC 50 1350"},
         "1/5", 1, ""},
        {"llena la página", 1, 4, "", {"0  0 0", "0  0 0", "0  0 0", "4 DE 500 1500", "5 RE 200 1300"}, "1/5", 2, ""},
        {"línea pasada la página", 1, 6, "", {"1 DE 500 1500", "2 RE 200 1300", "3 NC 50 1350", "4 ND 30 1320"},
         "2/4", 0, ""},
        {"libreta llena", 2, 6, "", {}, "1/2", 4, "Cambio de Libreta"},
        {"resumen", 1, 1, "03/05/2025", {"1 NC 300 1300"}, "1/1", 2, ""},
        {"resumen sin movimientos", 1, 3, "01/05/2025", {"0  0 0", "0  0 0"}, "1/2", 4, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("DELETE FROM AH_MOVI\nUPDATE AH_CUEN SET ULTILINE = 2, ULTIPAGI = 1");
        Movimiento("DE", 1000, 1, 1);  // printed before: the balance the job starts from
        Movimiento("DE", 500, 2, 0);
        Movimiento("RE", 200, 3, 0);
        Movimiento("NC", 50, 4, 0);
        Movimiento("ND", 30, 5, 0);
        // A job staged before for the same account and work number goes first.
        srv.Exec("INSERT INTO TCALIBR (CODIEMPR, NUMEMAQU, CODIAHOR, LINEIMPR) VALUES (1, 77, 1, 9)", rep);
        Abre(1);
        std::string cajero = "CJ1";
        int32_t movimiento = 0;
        const bool hecho = f->MoviAhorro_ImprimePendiente(77, 1, 1, c.pagina, c.linea, 2, 5, cajero, movimiento,
                                                          c.resumen);
        EXPECT_EQ(hecho, !*c.mensaje);
        EXPECT_EQ(Lineas(), c.lineas);
        EXPECT_EQ(Posicion(), c.posicion);
        EXPECT_EQ(Pendientes(), c.pendientes);
        EXPECT_EQ(Nuevos(), *c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{});
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCALIBR WHERE LINEIMPR IS NOT NULL AND ISNULL(IDENCAJE, '') <> "
                            "'CJ1'", rep).ToLong(), 0) << "every line carries the cashier";
        srv.Exec("DELETE FROM TCALIBR", rep);
        forms::Unload(*f);
    }
}

// The two summary lines: equal credits and debits give a credit and a debit
// line, and two lines started on the last line of a page run one past it.
TEST_F(Libreta, EqualCreditsAndDebitsSummariseInTwoLines) {
    Movimiento("DE", 1000, 1, 1);
    Movimiento("DE", 250, 2, 0);
    Movimiento("RE", 250, 3, 0);
    Movimiento("DE", 99, 20, 0);  // after the summary date: stays pending
    Abre(1);
    std::string cajero = "CJ1";
    int32_t movimiento = 0;
    ASSERT_TRUE(f->MoviAhorro_ImprimePendiente(77, 1, 1, 1, 5, 2, 5, cajero, movimiento, "10/05/2025"));
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"0  0 0", "0  0 0", "0  0 0", "0  0 0", "5 NC 250 1250",
                                                  "6 ND 250 1000"}));
    EXPECT_EQ(Posicion(), "1/6");
    EXPECT_EQ(Pendientes(), 1);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCALIBR WHERE FECHMOVI = '05/10/2025'", rep).ToLong(), 2)
        << "dated on the summary date";
}

// The movement a posting has just flagged printed is printed all the same.
TEST_F(Libreta, TheMovementJustPostedIsPrintedEvenWhenFlagged) {
    Movimiento("DE", 1000, 1, 1);
    Movimiento("DE", 70, 2, 1);
    Abre(1);
    std::string cajero = "CJ1";
    int32_t movimiento = 2;
    ASSERT_TRUE(f->MoviAhorro_ImprimePendiente(77, 1, 1, 1, 1, 2, 5, cajero, movimiento, ""));
    EXPECT_EQ(Lineas(), std::vector<std::string>{"1 DE 70 1070"});
    movimiento = 0;
    ASSERT_TRUE(f->MoviAhorro_ImprimePendiente(77, 1, 1, 1, 2, 2, 5, cajero, movimiento, ""));
    EXPECT_EQ(Lineas(), std::vector<std::string>{"0  0 0"}) << "an empty job prints only blank lines";
    EXPECT_EQ(Posicion(), "1/1") << "nothing printed: the next job starts on the same line";
}

// Looking an account up with a concept that updates the passbook shows the
// next position and the pending panel; otherwise neither shows.
TEST_F(Libreta, TheLookupShowsThePositionAndTheMovementsStillToPrint) {
    Movimiento("DE", 1000, 1, 1);
    Movimiento("DE", 500, 2, 0);
    Movimiento("R2", 200, 3, 0);
    Movimiento("ND", 30, 4, 0);
    Abre(1);
    Cuenta_Y_Concepto("25", "DLI");
    ASSERT_TRUE(f->PanelClie.Visible());
    EXPECT_TRUE(f->ultpag.Visible());
    EXPECT_EQ(f->ultpag.Text() + "/" + f->ultlin.Text(), "1/3");
    ASSERT_TRUE(f->Pimpr.Visible());
    EXPECT_EQ(f->Limpr[0].Caption(), "La cuenta tiene [3] movimientos pendientes por imprimir");
    EXPECT_EQ(f->Bimpr.Caption(), "&Imprimir Libreta");
    ASSERT_EQ(f->Dimpr.ListCount(), 4);
    EXPECT_EQ(f->Dimpr.List(0), std::string(32, ' ') + "Balance Anterior " + std::string(7, ' ') + "1,000.00");
    EXPECT_EQ(f->Dimpr.List(1), "02/05/2025 001   Depósito        " + std::string(9, ' ') + "500.00 " +
                                    std::string(7, ' ') + "1,500.00");
    EXPECT_EQ(f->Dimpr.List(2).substr(17, 15), "Retiro de emple");
    EXPECT_EQ(f->Dimpr.List(2).substr(49), std::string(7, ' ') + "1,700.00") << "R2 adds";
    const std::string ultima = f->Dimpr.List(3);
    EXPECT_EQ(ultima.substr(ultima.size() - 15), std::string(7, ' ') + "1,670.00") << "ND takes";
    EXPECT_EQ(f->Dimpr.ListIndex(), 0);
    EXPECT_FALSE(f->FECHRELI.Visible()) << "the company does not let the teller summarise";

    // Another concept, or another number, closes the panel.
    f->idecon.Text("DSL");
    EXPECT_FALSE(f->Pimpr.Visible());
    EXPECT_FALSE(f->ultpag.Visible());
    f->idecon_LostFocus();
    EXPECT_FALSE(f->Pimpr.Visible()) << "a concept that does not update the passbook";

    struct Caso {
        const char* caso;
        const char* cambio;
        bool posicion, panel;
    } const casos[] = {
        {"cuenta de tarjeta", "UPDATE AH_CUEN SET LIBRPLAS = 3", false, false},
        {"caja solo de libretas y cuenta sin libreta",
         "UPDATE AH_CUEN SET CUENLIBR = 0\nUPDATE CA_CONF SET SELIAHOR = 1", false, false},
        {"libretas a la ventana de libretas", "UPDATE AD_CONF SET AHRESIAL = 1", true, false},
        {"nada pendiente", "UPDATE AH_MOVI SET MOVIIMPR = 1", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.Exec("UPDATE AH_CUEN SET LIBRPLAS = 1, CUENLIBR = 1\nUPDATE CA_CONF SET SELIAHOR = 0\n"
                 "UPDATE AD_CONF SET AHRESIAL = 0\nUPDATE AH_MOVI SET MOVIIMPR = 0 WHERE CODIMOVI > 1");
        srv.Exec(c.cambio);
        forms::Unload(*f);
        Abre(1);
        Cuenta_Y_Concepto("25", "DLI");
        ASSERT_TRUE(f->PanelClie.Visible());
        EXPECT_EQ(f->ultpag.Visible(), c.posicion);
        EXPECT_EQ(f->Pimpr.Visible(), c.panel);
    }
}

// The panel's button: asked first, the job printed on the passbook printer,
// the position shown moves on and the panel shows what did not fit.
TEST_F(Libreta, ThePanelPrintsTheJobAndShowsWhatIsLeft) {
    Movimiento("DE", 1000, 1, 1);
    for (int d = 2; d <= 6; ++d) Movimiento("DE", 10 * d, d, 0);
    Abre(1);
    Cuenta_Y_Concepto("25", "DLI");
    ASSERT_TRUE(f->Pimpr.Visible());
    ASSERT_EQ(f->Comprin[0].Text().substr(0, 10), "LIBRETAS-1");

    usuario->answer(forms::vbNo);
    usuario->click(f->Bimpr);
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"Se procederá a imprimir la libreta en la página 1, línea 3 ?"});
    EXPECT_EQ(Pendientes(), 5) << "refused: nothing staged";

    usuario->answer(forms::vbYes);
    usuario->click(f->Bimpr);
    EXPECT_EQ(cola->trabajos, std::vector<std::string>{"LIBRETAS-1"});
    EXPECT_EQ(LVelm::Reporte().LastRecordCount(), 5) << "two blank lines and three movements";
    EXPECT_EQ(LVelm::Reporte().SelectionFormula(),
              "{TCALIBR.CODIEMPR} = 1 AND {TCALIBR.NUMEMAQU} = " + S(f->Numero_Multimoneda) +
                  " AND {TCALIBR.CODIAHOR} = 1");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCALIBR", rep).ToLong(), 0) << "the printed job is removed";
    EXPECT_EQ(Posicion(), "1/5");
    EXPECT_EQ(f->ultpag.Text() + "/" + f->ultlin.Text(), "2/1");
    ASSERT_TRUE(f->Pimpr.Visible());
    EXPECT_EQ(f->Limpr[0].Caption(), "La cuenta tiene [2] movimientos pendientes por imprimir");

    // The rest goes on the next page; then the panel closes.
    usuario->answer(forms::vbYes);
    usuario->click(f->Bimpr);
    EXPECT_EQ(Posicion(), "2/2");
    EXPECT_EQ(Pendientes(), 0);
    EXPECT_FALSE(f->Pimpr.Visible());
}

// A box without a passbook printer only brings the passbook up to date;
// a summary date that is not a date is refused.
TEST_F(Libreta, WithoutAPrinterTheValuesAreUpdatedByHand) {
    srv.Exec("UPDATE CA_CAJA SET NOMBIMPR = NULL\nUPDATE AD_CONF SET PERMRELI = 1");
    Movimiento("DE", 1000, 1, 1);
    Movimiento("DE", 500, 2, 0);
    Movimiento("RE", 200, 3, 0);
    Abre(1);
    Cuenta_Y_Concepto("25", "DLI");
    ASSERT_TRUE(f->Pimpr.Visible());
    EXPECT_EQ(f->Bimpr.Caption(), "Actual&izar Manualmente");
    EXPECT_TRUE(f->FECHRELI.Visible());
    EXPECT_EQ(f->FECHRELI.Text(), "__/__/____");

    f->FECHRELI.Fecha().Text("31/02/____");
    usuario->click(f->Bimpr);
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"La fecha del resumen no es válida"});
    EXPECT_EQ(Pendientes(), 2);

    f->FECHRELI.Text("02/05/2025");
    usuario->answer(forms::vbYes);
    usuario->click(f->Bimpr);
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"Se procederá a actualizar los valores de impresión?"});
    EXPECT_TRUE(cola->trabajos.empty());
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"0  0 0", "0  0 0", "3 NC 500 1500"}))
        << "the staged lines stay until the next job";
    EXPECT_EQ(Pendientes(), 1);
    EXPECT_EQ(Posicion(), "1/3");
}

// A certificate's passbook works on its own tables, by company.
TEST_F(Libreta, ACertificatePrintsFromItsOwnMovements) {
    srv.Exec("INSERT INTO CE_CERT (CODIEMPR, CODICLIE, IDENCERT, ESTACERT, CODITIPO, BALAACTU, CUENLIBR, LIBRPLAS, "
             "ULTILINE, ULTIPAGI) VALUES (1, 1, '" + Cuenta("7") + "', 'A', 1, 300, 1, 1, 5, 1)");
    Movimiento("DE", 100, 1, 1, "CE_MOVI", "CODICERT");
    Movimiento("DE", 200, 2, 0, "CE_MOVI", "CODICERT");
    Movimiento("DE", 900, 2, 0);  // the savings account's stays as it is
    Abre(0);
    Cuenta_Y_Concepto("7", "ALI");
    ASSERT_TRUE(f->PanelClie.Visible());
    EXPECT_EQ(f->ultpag.Text() + "/" + f->ultlin.Text(), "2/1") << "the stored line ended the page";
    ASSERT_TRUE(f->Pimpr.Visible());
    EXPECT_EQ(f->Pimpr.Top(), 2250);
    EXPECT_EQ(f->Limpr[0].Caption(), "La cuenta tiene [1] movimientos pendientes por imprimir");
    usuario->answer(forms::vbYes);
    usuario->click(f->Bimpr);
    EXPECT_EQ(cola->trabajos.size(), 1u);
    EXPECT_EQ(LVelm::Reporte().LastRecordCount(), 1);
    auto r = srv.Rows("SELECT ULTIPAGI, ULTILINE FROM CE_CERT");
    EXPECT_EQ(S(r[0][0].ToLong()) + "/" + S(r[0][1].ToLong()), "2/1");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CE_MOVI WHERE MOVIIMPR = 0").ToLong(), 0);
    EXPECT_EQ(Pendientes(), 1);
    EXPECT_FALSE(f->Pimpr.Visible());
}

// The boxes around the account number: the passbook-number entry replaces
// the number boxes, and a change of the passbook number or of the type digit
// drops the account shown; the page and line boxes take digits only.
TEST_F(Libreta, TheAccountFrameBoxesDropTheAccountShown) {
    Movimiento("DE", 500, 2, 0);
    Abre(1);
    f->verlib.Value(1);
    EXPECT_TRUE(f->numlib.Visible());
    EXPECT_FALSE(f->idecue.Visible());
    EXPECT_EQ(f->Label3.Caption(), "Libreta");
    f->verlib.Value(0);
    EXPECT_FALSE(f->numlib.Visible());
    EXPECT_TRUE(f->idecue.Visible());

    for (const char* caja : {"Idetip", "numlib"}) {
        SCOPED_TRACE(caja);
        f->verlib.Value(0);
        Cuenta_Y_Concepto("25", "DLI");
        ASSERT_TRUE(f->PanelClie.Visible());
        ASSERT_TRUE(f->Pimpr.Visible());
        if (std::string(caja) == "numlib") {
            f->verlib.Value(1);
            f->numlib.Text(Cuenta("26"));
            EXPECT_FALSE(f->Pimpr.Visible());
        } else {
            f->Idetip.Text("7");
        }
        EXPECT_FALSE(f->PanelClie.Visible());
    }
    f->ultlin.SetFocus();
    usuario->type(f->ultlin, "4x");
    EXPECT_EQ(f->ultlin.Text(), "4") << "digits only";
}

// The passbook windows are opened by name; a user who is not a cashier is refused.
TEST_F(Libreta, ThePassbookWindowButtonNeedsACashier) {
    Abre(1);
    f->Codigo_Cajero = 0;
    f->Bimplib_Click();
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"Usuario no es Cajero. No puede realizar esta opción"});
    f->Codigo_Cajero = 1;
    usuario->answer(forms::vbYes);  // the error is shown and the option left
    f->Bimplib_Click();
    const auto dichos = Nuevos();
    ASSERT_EQ(dichos.size(), 1u);
    EXPECT_NE(dichos[0].find("Fahimli"), std::string::npos) << dichos[0];
}

// The cheque tab shows one line per cheque unless the cashier counts cheques
// without detail on an operation that is not a withdrawal from an account.
TEST_F(Libreta, TheChequePanelFollowsTheCashierAndTheOperation) {
    struct Caso {
        bool sin_detalle;
        int16_t modo;
        const char* operacion;
        bool orden;
        bool solo_totales;
    } const casos[] = {
        {false, 1, "DE", false, false}, {true, 1, "DE", false, true}, {true, 1, "RE", false, false},
        {true, 0, "RE", false, false},  {true, 1, "DE", true, false}, {true, 3, "RE", false, true},
    };
    Abre(1);
    f->PanelChe[0].Move(300, 600);
    f->Coper.Clear();
    f->Coper.AddItem("DE- Depósito");
    f->Coper.AddItem("RE- Retiro");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + c.operacion + (c.sin_detalle ? " sin detalle" : "") +
                     (c.orden ? " orden" : ""));
        f->Caja_Ajustes.NODECHEQ = c.sin_detalle;
        f->Modo_Ventana = c.modo;
        f->Coper.ListIndex(std::string(c.operacion) == "DE" ? 0 : 1);
        f->Presenta_Panel_Cheque(c.orden);
        EXPECT_EQ(f->PanelChe[1].Visible(), c.solo_totales);
        EXPECT_EQ(f->PanelChe[0].Visible(), !c.solo_totales);
        EXPECT_EQ(f->PanelChe[1].Left(), 300);
        EXPECT_EQ(f->PanelChe[1].Top(), 600);
    }
    // Choosing the operation arranges it.
    f->Modo_Ventana = 1;
    f->Coper.ListIndex(0);
    f->Coper_Click();
    EXPECT_TRUE(f->PanelChe[1].Visible());
    f->Coper.ListIndex(1);
    f->Coper_Click();
    EXPECT_TRUE(f->PanelChe[0].Visible());
}

}  // namespace
