// The deferred printing after a loan posting: the print timer prints the
// loan receipt built in the work tables with the report file its kind, the
// branch and the box choose, then the receipts of the exchanges the movement
// originated, then (asked) the cash breakdown slip; it runs once and forgets
// the remembered movement whatever happens. Report files here are report
// definitions titled with their own name, so that every job the spooler
// receives says which file printed it; their formula lists make a formula
// the receipt sets and the report lacks an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "cashdesk/tconrep2.h"
#include "core/data/sesion.h"
#include "core/reports/reporte.h"
#include "forms/constants.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/user.h"
#include "loans/tconpre2.h"
#include "report/printers.h"
#include "report/report.h"
#include "support/sesion_prueba.h"

namespace {

namespace fs = std::filesystem;

class FaboutRecibo : public forms::Form {
public:
    FaboutRecibo() : Form("Fabout") {}
    report::ReportControl Reporte{this, "Reporte"};
};

// The spooler of the test: a receipt printer (the default) and a breakdown
// printer; every job is kept as "title/copies@printer".
struct Cola : report::PrinterSystem {
    std::vector<std::string> trabajos;
    std::string ultimo;  // the text of the last document printed
    std::vector<report::Printer> List() override {
        return {{"RECIBOS-1", "Epson", "usb://r1", true}, {"DESGLOSE-1", "Star", "usb://d1", false}};
    }
    void PrintPdf(const std::string& p, const std::string& pdf, const std::string& titulo, int copias) override {
        trabajos.push_back(titulo + "/" + std::to_string(copias) + "@" + p);
        ultimo.clear();
        if (FILE* f = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, f)) > 0) ultimo.append(buf, n);
            pclose(f);
        }
    }
    void PrintRaw(const std::string&, std::string_view, const std::string&) override {}
};

const char* const kFormulasPrestamo = "HORA, EMPRESA, DIRECCION, DIRECCIO2, CAJA, RNC, LEGENDA";
const char* const kFormulasServicio = "HORA, EMPRESA, DIRECCION, DIRECCIO2, MONTLET, CLIEREF, LABEL, TIPO";

std::string S(int64_t n) { return std::to_string(n); }

class ReciboPrestamo : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Cola> cola = std::make_shared<Cola>();
    std::shared_ptr<Fcamenu> v;
    std::string rep;

    void SetUp() override {
        rep = srv.Names().report;
        report::SetPrinterSystem(cola);
        report::ResetCurrentPrinter();
        report::SetPreviewFolder(srv.Root() + "/vistas");
        forms::Register<FaboutRecibo>("Fabout");
        Sesion::Ruta_Reportes = srv.Root() + "/rpt/";
        Sesion::Servidor_Reportes = srv.Server();
        Sesion::Base_Datos_Reportes = rep;
        Sesion::Base_Datos_Principal = srv.Names().main;
        Sesion::Login_Base_Datos = srv.Login();
        Sesion::Clave_Base_Datos = srv.Password();
        fs::create_directories(Sesion::Ruta_Reportes);
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        Sesion::Nombre_Empresa = "Cooperativa Prueba";
        srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR, RNCEMPR) VALUES ('COOP', 'Cooperativa Prueba', '1-01-00000-1')");
        srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU, DIRESUCU, TELESUCU) "
                 "VALUES (1, '001', 'Principal', 'Calle El Conde 5', '809-555-0101')");
        srv.Exec("INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA) VALUES (1, 1, 'C01', 'Caja', 'A')");
        srv.Exec("INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, IDENCAJE) VALUES (1, 1, 'CJ7')");
        for (const char* valor : {"1000", "500", "100"})
            srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF) VALUES (") + valor + ", 0)");
        Configura(1, 0, 0);
        Reporte("KOVEprco", kFormulasPrestamo);
        Reporte("KOVEprre", kFormulasPrestamo);
        Reporte("KOVEserv_Inte", kFormulasServicio);
        Reporte("KOVEcadg2", "");
        v = forms::New<Fcamenu>();
        forms::Load(*v);
        v->CAJACODI = 1;
        v->Numero_Multimoneda = 50;
    }
    void TearDown() override {
        if (v && v->IsLoaded()) forms::Unload(*v);
        report::SetPrinterSystem(nullptr);
        report::ResetCurrentPrinter();
        report::SetPreviewFolder("");
    }
    // The company's print settings: loan receipts printed (to the printer,
    // two copies), exchange receipts, breakdown within the receipt.
    void Configura(int imprime, int intercambios, int desglose_en_recibo) {
        if (srv.Value("SELECT COUNT(*) FROM AD_CONF").ToLong() == 0)
            srv.Exec("INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, "
                     "CALCDOMI, REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, "
                     "IDENRECI, DIASANOI, TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC) VALUES (1, "
                     "'S', 'T', 'C', 365, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, "
                     "'03/15/2025')");
        srv.Exec("UPDATE AD_CONF SET IMPRTRPR = " + S(imprime) + ", IMATDOPR = 0, COPITRPR = 2, IMPRINTC = " +
                 S(intercambios) + ", IMATDOSE = 0, COPITRSE = 3, ENTODECA = " + S(desglose_en_recibo));
    }
    void Reporte(const std::string& nombre, const std::string& formulas) {
        std::ofstream(Sesion::Ruta_Reportes + nombre + ".rpt")
            << "titulo = " << nombre << "\n" << (formulas.empty() ? "" : "formula = " + formulas + "\n");
    }
    int32_t Movimiento(const std::string& tipo, const std::string& extra_cols = "", const std::string& extra_vals = "") {
        srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODICAJE, CODIUSUA, MONTMOVI, "
                 "NUMEDOCU" + extra_cols + ") VALUES (1, 1, '" + tipo + "', '2025-03-15 14:05:09', 'A', 1, 1, 1000, 345" +
                 extra_vals + ")");
        const int32_t codigo = static_cast<int32_t>(srv.Value("SELECT MAX(CODICMOV) FROM CA_CMOV").ToLong());
        srv.Exec("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC, MONTCHEQ, MONTTARJ, MONTOTRA) VALUES (" + S(codigo) +
                 ", 1000, 0, 0, 0)");
        return codigo;
    }
    // The receipt a posting left for the timer: its movement in TCAMOVI and
    // the loan receipt row in TPRRECI.
    int32_t Recibo(const std::string& tipo) {
        const int32_t m = Movimiento(tipo);
        srv.Exec("DELETE FROM TCAMOVI", rep);
        srv.Exec("DELETE FROM TPRRECI", rep);
        srv.Exec("INSERT INTO TCAMOVI (NUMEMAQU, CODIMOVI) VALUES (50, " + S(m) + ")", rep);
        srv.Exec("INSERT INTO TPRRECI (NUMEMAQU, CODIACTI) VALUES (50, 7)", rep);
        v->Caja().CA_CODMOV = m;
        return m;
    }
    void Tick() {
        v->Timpre.Enabled(true);
        v->Timpre.Elapse();
    }
    std::string Formula(int16_t i) { return LVelm::Reporte().Formulas(i); }
};

TEST_F(ReciboPrestamo, TheTimerPrintsTheCollectionReceiptOnceAndForgetsTheMovement) {
    Recibo("COPR");
    v->Movimiento_Desglose = 77;
    Tick();
    EXPECT_FALSE(v->Timpre.Enabled());
    EXPECT_EQ(v->Movimiento_Desglose, 0);
    EXPECT_EQ(cola->trabajos, std::vector<std::string>{"KOVEprco/2@RECIBOS-1"});
    EXPECT_TRUE(usuario->messageTexts().empty()) << usuario->messageTexts().front();
    report::ReportControl& r = LVelm::Reporte();
    EXPECT_EQ(r.WindowTitle(), "Impresión Movimiento Caja");
    EXPECT_EQ(r.SelectionFormula(), "{TPRRECI.NUMEMAQU} = 50");
    EXPECT_EQ(r.LastRecordCount(), 1);
    EXPECT_EQ(Formula(0).substr(0, 6), "HORA='");
    EXPECT_EQ(Formula(1), "EMPRESA = \"Cooperativa Prueba\"");
    EXPECT_EQ(Formula(2), "DIRECCION = \"Calle El Conde 5\"");
    EXPECT_EQ(Formula(3), "DIRECCIO2 = \"809-555-0101\"");
    EXPECT_EQ(Formula(4), "CAJA = 1");
    EXPECT_EQ(Formula(5), "RNC = \"1-01-00000-1\"");
    EXPECT_EQ(Formula(6), "LEGENDA = ''");

    // A second tick without a new posting prints it again only when enabled
    // again; the timer never runs on by itself.
    cola->trabajos.clear();
    forms::AdvanceClock(1000);
    EXPECT_TRUE(cola->trabajos.empty());

    // A company that shows loan receipts in the report window gets it there.
    srv.Exec("UPDATE AD_CONF SET IMATDOPR = 1");
    Tick();
    EXPECT_TRUE(cola->trabajos.empty());
    EXPECT_EQ(LVelm::Reporte().Destination(), report::crptToWindow);
    EXPECT_EQ(fs::path(LVelm::Reporte().LastDocument()).parent_path(), fs::path(srv.Root() + "/vistas"));
}

// The report file by the movement's kind, the branch's receipt prefix and
// the box's own report (taken only when its file is in the report folder);
// a company that does not print loan receipts at the teller prints nothing.
TEST_F(ReciboPrestamo, TheReceiptsFileComesFromTheKindTheBranchAndTheBox) {
    struct Caso {
        const char* nombre;
        int imprime;
        const char* tipo;
        const char* prefijo;
        const char* columna;  // box column naming its own report, "" none
        bool archivo;         // the box's file is in the report folder
        const char* trabajo;  // "" no job
        const char* seleccion;
    };
    const Caso casos[] = {
        {"collection", 1, "COPR", "", "", false, "KOVEprco", "{TPRRECI.NUMEMAQU} = 50"},
        {"box's collection report", 1, "COPR", "", "REPRCOBR", true, "cobro_caja", "{TPRRECI.NUMEMAQU} = 50"},
        {"box's report not in the folder", 1, "COPR", "", "REPRCOBR", false, "KOVEprco", "{TPRRECI.NUMEMAQU} = 50"},
        {"branch prefix", 1, "COPR", "P", "", false, "PKOVEprco", "{TPRRECI.NUMEMAQU} = 50"},
        {"debit note at the cash desk", 1, "NDPR", "", "", false, "KOVEprre", "{TCAMOVI.NUMEMAQU} = 50"},
        {"box's note report", 1, "NDPR", "", "REPRNCND", true, "nota_caja", "{TCAMOVI.NUMEMAQU} = 50"},
        {"collection report does not serve a note", 1, "NDPR", "", "REPRCOBR", true, "KOVEprre",
         "{TCAMOVI.NUMEMAQU} = 50"},
        {"company does not print", 0, "COPR", "", "REPRCOBR", true, "", ""},
    };
    Reporte("PKOVEprco", kFormulasPrestamo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Configura(c.imprime, 0, 0);
        srv.Exec(std::string("UPDATE GE_SUCU SET TIPORECI = '") + c.prefijo + "'");
        srv.Exec("UPDATE CA_CAJA SET REPRCOBR = NULL, REPRNCND = NULL");
        fs::remove(Sesion::Ruta_Reportes + "cobro_caja.rpt");
        fs::remove(Sesion::Ruta_Reportes + "nota_caja.rpt");
        if (*c.columna) {
            const std::string propio = std::string(c.columna) == "REPRCOBR" ? "cobro_caja" : "nota_caja";
            srv.Exec(std::string("UPDATE CA_CAJA SET ") + c.columna + " = '" + propio + "'");
            if (c.archivo) Reporte(propio, kFormulasPrestamo);
        }
        Recibo(c.tipo);
        cola->trabajos.clear();
        LVelm::Reporte().SelectionFormula("");
        Tick();
        EXPECT_FALSE(v->Timpre.Enabled());
        if (!*c.trabajo) {
            EXPECT_TRUE(cola->trabajos.empty());
            continue;
        }
        EXPECT_EQ(cola->trabajos, std::vector<std::string>{std::string(c.trabajo) + "/2@RECIBOS-1"});
        EXPECT_EQ(LVelm::Reporte().SelectionFormula(), c.seleccion);
    }
    EXPECT_TRUE(usuario->messageTexts().empty()) << usuario->messageTexts().front();
}

// A collection receipt's report, in rising priority: the loan's payment
// form's, the caller's, the box's own, and the box's report for that payment
// form, each of the box's only when its file is in the report folder.
TEST_F(ReciboPrestamo, ACollectionsReportByPaymentFormCallerAndBox) {
    srv.Exec("INSERT INTO PR_FOPA (IDENFORM, DESCFORM, REPORECI) VALUES ('M', 'Mensual', 'forma_m')");
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, FORMPAGO) VALUES (1, 1, 'M')");
    const int32_t prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
    srv.Exec("INSERT INTO CA_CARP (CODICAJA, IDENFOPA, REPOCOBR) VALUES (1, 'M', 'caja_forma')");
    srv.Exec("UPDATE CA_CAJA SET REPRCOBR = 'cobro_caja'");
    for (const char* r : {"forma_m", "llamador", "cobro_caja"}) Reporte(r, kFormulasPrestamo);
    struct Caso {
        const char* nombre;
        const char* llamador;
        int32_t caja;
        bool archivo_forma_caja;
        const char* trabajo;
    };
    const Caso casos[] = {
        {"payment form", "", 0, false, "forma_m"},
        {"caller over payment form", "llamador", 0, false, "llamador"},
        {"box over caller", "llamador", 1, false, "cobro_caja"},
        {"box's report of the payment form", "llamador", 1, true, "caja_forma"},
    };
    Recibo("COPR");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.archivo_forma_caja) Reporte("caja_forma", kFormulasPrestamo);
        cola->trabajos.clear();
        LVelm::Reporte().CopiesToPrinter(1);  // no copies asked: the control keeps what it held
        TConRep2 rep;
        EXPECT_TRUE(rep.Rep_Recibo_Prestamo("KOVE", "CO", 50, "", 1, 0, 0, "Gracias", "", "", true, c.llamador,
                                            prestamo, c.caja, 0, *v));
        EXPECT_EQ(cola->trabajos, std::vector<std::string>{std::string(c.trabajo) + "/1@RECIBOS-1"});
    }
    EXPECT_EQ(Formula(6), "LEGENDA = 'Gracias'");
    EXPECT_TRUE(usuario->messageTexts().empty()) << usuario->messageTexts().front();
}

// The exchanges the movement originated ("SC_R" rows pointing to it) print
// their own receipt of kind "I" after the loan receipt, only when the company
// prints exchange receipts.
TEST_F(ReciboPrestamo, TheExchangeReceiptsOfTheMovementFollowWhenTheCompanyPrintsThem) {
    const int32_t m = Recibo("COPR");
    const int32_t recibido = Movimiento("SC_R", ", CMOVORIG", ", " + S(m));
    Movimiento("SC_E", ", RELAINTE", ", " + S(recibido));
    Movimiento("SC_R", ", CMOVORIG", ", " + S(m));  // annulled below: left out
    srv.Exec("UPDATE CA_CMOV SET ESTAMOVI = 'N' WHERE CODICMOV = (SELECT MAX(CODICMOV) FROM CA_CMOV)");
    for (const int intercambios : {0, 1}) {
        SCOPED_TRACE(intercambios);
        Configura(1, intercambios, 0);
        Recibo("COPR");
        srv.Exec("UPDATE CA_CMOV SET CMOVORIG = " + S(v->Caja().CA_CODMOV) + " WHERE TIPOMOVI = 'SC_R'");
        cola->trabajos.clear();
        Tick();
        std::vector<std::string> esperados{"KOVEprco/2@RECIBOS-1"};
        if (intercambios) esperados.push_back("KOVEserv_Inte/3@RECIBOS-1");
        EXPECT_EQ(cola->trabajos, esperados);
        if (intercambios) {
            EXPECT_EQ(srv.Value("SELECT CODIMOVI FROM TCAMOVI WHERE NUMEMAQU = 50", rep).ToLong(), recibido);
            EXPECT_EQ(LVelm::Reporte().SelectionFormula(), "{TCAMOVI.NUMEMAQU} = 50");
            EXPECT_EQ(Formula(4).substr(0, 9), "MONTLET='");
        }
    }
    EXPECT_TRUE(usuario->messageTexts().empty()) << usuario->messageTexts().front();
}

// The remembered movement's breakdown slip: asked when the box has a
// breakdown printer and the company prints it apart from the receipt, never
// in a batch; printed on the breakdown printer on Yes and its rows removed.
TEST_F(ReciboPrestamo, TheBreakdownSlipIsAskedForOutsideABatchAndPrintedOnYes) {
    struct Caso {
        const char* nombre;
        bool lote;
        int desglose_en_recibo;
        int16_t respuesta;  // 0: not asked
        bool impreso;
    };
    const Caso casos[] = {
        {"yes", false, 0, forms::vbYes, true},
        {"no", false, 0, forms::vbNo, false},
        {"batch", true, 0, 0, false},
        {"breakdown within the receipt", false, 1, 0, false},
    };
    v->CAJ_IMDE = 1;
    v->Caja_Ajustes.IMPRDESG = "DESGLOSE";
    v->Comprin[2].AddItem(std::string("DESGLOSE-1") + std::string(90, ' ') + "Star" + std::string(46, ' ') + "usb://d1");
    v->Comprin[2].ListIndex(v->Comprin[2].ListCount() - 1);
    const int32_t m = Movimiento("COPR");
    srv.Exec("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) VALUES (" + S(m) + ", 1, 'R', 1)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Configura(0, 0, c.desglose_en_recibo);
        v->Proceso_Lote = c.lote;
        v->Movimiento_Desglose = m;
        cola->trabajos.clear();
        const size_t antes = usuario->messageTexts().size();
        if (c.respuesta) usuario->answer(c.respuesta);
        LVelm::Reporte().CopiesToPrinter(1);  // the slip keeps the copies the shared control holds
        Tick();
        const std::vector<std::string> textos = usuario->messageTexts();
        const std::vector<std::string> nuevos(textos.begin() + static_cast<std::ptrdiff_t>(antes), textos.end());
        EXPECT_EQ(nuevos, c.respuesta ? std::vector<std::string>{"Impresión de desglose de efectivo pausada, desea "
                                                                 "continuar?"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(cola->trabajos, c.impreso ? std::vector<std::string>{"KOVEcadg2/1@DESGLOSE-1"}
                                            : std::vector<std::string>{});
        if (c.impreso) {
            EXPECT_EQ(LVelm::Reporte().SelectionFormula(),
                      "{TCADESG.CODICMOV} = " + S(m) + " AND {TCADESG.NUMEMAQU} = 50");
            EXPECT_EQ(LVelm::Reporte().LastRecordCount(), 1);
            EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM TCADESG WHERE NUMEMAQU = 50", rep).ToLong(), 0);
        }
        EXPECT_EQ(v->Movimiento_Desglose, 0);
        EXPECT_FALSE(v->Timpre.Enabled());
    }
}

// An error in the timer's own steps ends it the same way: the timer off, the
// movement forgotten, nothing printed, the error handed to the handler.
TEST_F(ReciboPrestamo, AnErrorStillEndsTheTimerAndForgetsTheMovement) {
    Recibo("COPR");
    srv.Exec("DROP VIEW Qcavimo1");
    v->Movimiento_Desglose = 77;
    usuario->answer(forms::vbYes);  // leave
    Tick();
    EXPECT_FALSE(v->Timpre.Enabled());
    EXPECT_EQ(v->Movimiento_Desglose, 0);
    EXPECT_TRUE(cola->trabajos.empty());
    ASSERT_EQ(usuario->messageTexts().size(), 1u);
    EXPECT_NE(usuario->messageTexts()[0].find("Cancelar"), std::string::npos);
}

// The receipt printed at once after a teller posting: by the frame in use,
// the account mode's or the loans area's settings, and the kind of the
// in-transit item; a loan under a portfolio characteristic prints under the
// characteristic's own header where it has one.
TEST_F(ReciboPrestamo, TheImmediateReceiptFollowsTheFrameTheModeAndTheInTransitKind) {
    Reporte("KOVEdere", "HORA, EMPRESA, DIRECCION, DIRECCIO2, CAJA, CLIEREF");
    Reporte("KOVEoreva", "HORA, EMPRESA, DIRECCION, DIRECCIO2, LETRERO1");
    srv.Exec("UPDATE AD_CONF SET IMPRTRAH = 1, IMATDOC = 0, COPITRAH = 1");
    srv.Exec("INSERT INTO TCAMOVI (NUMEMAQU, CODIMOVI) VALUES (50, 1)", rep);
    srv.Exec("INSERT INTO PR_CARA (CODIEMPR, IDENCARA, DESCCARA, TITUEMPR, TITUDIRE, TITUTELE, TITULRNC) "
             "VALUES (1, 'EXT', 'Externa', 'Fondo Externo', '', '', '4-01-00000-9')");
    const int32_t cara = static_cast<int32_t>(srv.Value("SELECT MAX(CODICARA) FROM PR_CARA").ToLong());
    struct Caso {
        const char* nombre;
        const char* marco;  // "P" loans, "I" deposits, "" none
        int16_t modo;
        const char* transito;
        int imprime;         // the loans area's setting
        int32_t caracteristica;
        const char* trabajo;  // "" nothing printed
        const char* formula4;
    };
    const Caso casos[] = {
        {"loan receipt in transit", "P", 2, "RE", 1, 0, "KOVEdere/2@RECIBOS-1", "CAJA = 1"},
        {"income receipt", "P", 2, "RV", 1, 0, "KOVEoreva/2@RECIBOS-1", ""},
        {"expense receipt", "P", 2, "RR", 1, 0, "KOVEoreva/2@RECIBOS-1", "LETRERO1='ENTREGAMOS A:'"},
        {"loans area not printed", "P", 2, "RE", 0, 0, "", ""},
        {"no in-transit item", "P", 2, "", 1, 0, "", ""},
        {"no frame shown", "", 2, "RE", 1, 0, "", ""},
        {"savings deposit", "I", 1, "", 1, 0, "KOVEdere/1@RECIBOS-1", "CAJA=1"},
        {"contributions, not printed", "I", 0, "", 1, 0, "", ""},
        {"portfolio header", "P", 2, "RE", 1, cara, "KOVEdere/2@RECIBOS-1", "CAJA = 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Configura(c.imprime, 0, 0);
        cola->trabajos.clear();
        LVelm::Limpia_Reporte(true);
        v->Fpres.Visible(std::string(c.marco) == "P");
        v->Fingr.Visible(std::string(c.marco) == "I");
        v->Fserv.Visible(false);
        v->Modo_Ventana = c.modo;
        v->Coper.Clear();
        v->Coper.AddItem("DEPOSITO");
        v->Coper.ListIndex(0);
        v->Tipo_Transito = c.transito;
        v->Imprimir_Recibo(c.caracteristica);
        EXPECT_TRUE(usuario->messageTexts().empty()) << usuario->messageTexts().front();
        EXPECT_EQ(cola->trabajos, *c.trabajo ? std::vector<std::string>{c.trabajo} : std::vector<std::string>{});
        if (!*c.trabajo) continue;
        EXPECT_EQ(Formula(4), c.formula4);
        EXPECT_EQ(LVelm::Reporte().LastRecordCount(), 1);
        if (c.caracteristica > 0) {
            EXPECT_EQ(Formula(1), "EMPRESA = \"Fondo Externo\"");
            EXPECT_EQ(Formula(2), "DIRECCION = \"Calle El Conde 5\"") << "a blank header text keeps the branch's";
        } else if (std::string(c.transito) == "RE") {
            EXPECT_EQ(Formula(1), "EMPRESA = \"Cooperativa Prueba\"");
        }
    }
}

// A posted loan payment printed by the teller window with the definition the
// program ships: the receipt built from the activity names the loan, the
// amount received and how the payment was split.
TEST_F(ReciboPrestamo, APostedPaymentsReceiptShowsTheLoanTheAmountAndItsParts) {
    fs::copy_file(DORVAN_RPT_DIR "/KOVEprco.rpt", Sesion::Ruta_Reportes + "KOVEprco.rpt",
                  fs::copy_options::overwrite_existing);
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2) VALUES ('0010000001', 'Rosa', 'Peña', 'Díaz')");
    srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA) VALUES ('CAJERA', 'Ana Cajera')");
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, RASTINTE, INTEBASE, PORCINTE, PORCCOMI, "
             "PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, CANTCUOT, FORMPAGO, "
             "MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, BALAMDIS) VALUES (1, 1, 1, "
             "'P-000101', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 2000, 0, 3, 'M', 3000, 3000, 0, 15, 'A', "
             "'12/15/2024', 0, 0, 0)");
    srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, SECUPAGO, NUMECUOT, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
             "DCAPICUOT, CAPIOTRO, INTECUOT, COMICUOT, SEGUCUOT, OTROCUOT, ACUMMORA, MORACUOT) VALUES (1, 1, 1, 1, 'P', "
             "'C', '01/15/2025', 1000, 1000, 0, 200, 0, 0, 0, 0, 0)");
    srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, CODISUCU, FECHDOCU, FECHEFEC, TIPOACTI, ESTAACTI, DEBICRED, "
             "MONTINTE, MONTCOMI, MONTMORA, MONTSEGU, BALARESU, CODIUSUA, INTEPEND) VALUES (1, 1, 1, '03/15/2025', "
             "'03/15/2025', 'CO', 'A', 1000, 200, 0, 25, 0, 2000, 1, 0)");
    srv.Exec("INSERT INTO PR_DEPA (CODIACTI, CODIPRES, CODICUOT, PAGOCAPI) VALUES (1, 1, 1, 1000)");
    const int32_t m = Movimiento("RIPR", ", CODIORIG, CODIELEM", ", 1, 1");
    srv.Exec("UPDATE CA_CDEM SET MONTEFEC = 1225 WHERE CODICMOV = " + S(m));
    srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODICAJA, CODIPRES, CODIORIG, NUMEDOCU, DESCTRAN) VALUES (1, 1, 1, 1, 345, "
             "'COBRO DE PRESTAMO')");
    srv.Exec("DELETE FROM TCAMOVI", rep);
    srv.Exec("INSERT INTO TCAMOVI (NUMEMAQU, CODIMOVI) VALUES (50, " + S(m) + ")", rep);
    TConPre2 actividades;
    double pendiente = 0, distribucion = 0;
    int32_t recibo = 0, caracteristica = 0;
    std::string tipo;
    ASSERT_TRUE(actividades.Actividad_ReciboGenera(1, 1, "15/03/2025", 50, pendiente, recibo, tipo, "", "", 1225, 0, 0,
                                                   caracteristica, distribucion, 0));
    v->Caja().CA_CODMOV = m;
    Tick();
    EXPECT_TRUE(usuario->messageTexts().empty()) << usuario->messageTexts().front();
    ASSERT_EQ(cola->trabajos, std::vector<std::string>{"RECIBO DE INGRESO/2@RECIBOS-1"});
    for (const char* parte : {"Cooperativa Prueba", "RECIBO DE INGRESO", "P-000101", "Rosa", "Monto recibido:",
                              "1,225.00", "Capital:", "1,000.00", "Interés:", "200.00", "Mora:", "25.00",
                              "Balance actual:", "2,000.00", "Página 1 de 1"})
        EXPECT_NE(cola->ultimo.find(parte), std::string::npos) << parte << "\n" << cola->ultimo;
}

}  // namespace
