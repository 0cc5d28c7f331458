// The report definitions the program ships in rpt/: each one loads and draws
// from a few rows of its work table, and each kind of document (a receipt, a
// slip, a passbook page, a list with groups) prints what its paper needs.
// The definitions are read from the repository's rpt/ folder, copied into
// the test's report folder as the build copies them beside the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "core/reports/reporte.h"
#include "forms/form.h"
#include "report/formula.h"
#include "report/report.h"
#include "reportes_prueba.h"
#include "support/sesion_prueba.h"
#include "vb/error.h"

#ifndef DORVAN_RPT_DIR
#error "DORVAN_RPT_DIR names the repository's rpt folder"
#endif

namespace fs = std::filesystem;

namespace {


class Fimprime : public forms::Form {
public:
    Fimprime() : Form("Fimprime") {}
};

using prueba::Salida;
std::string Texto(const std::string& pdf) { return prueba::Texto_Pdf(pdf); }

// "Pages" and "Page size" of pdfinfo.
std::string Info(const std::string& pdf, const std::string& clave) {
    std::string t = Salida("pdfinfo '" + pdf + "' 2>/dev/null");
    auto p = t.find(clave + ":");
    if (p == std::string::npos) return {};
    auto fin = t.find('\n', p);
    std::string v = t.substr(p + clave.size() + 1, fin - p - clave.size() - 1);
    return v.substr(v.find_first_not_of(' '));
}

// The top of each occurrence of a word on the pages, in points, page by page.
std::vector<std::pair<int, double>> Alturas(const std::string& pdf, const std::string& palabra) {
    std::string t = Salida("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<std::pair<int, double>> out;
    int pagina = 0;
    size_t i = 0;
    while (true) {
        size_t pag = t.find("<page ", i), w = t.find("<word ", i);
        if (w == std::string::npos) break;
        if (pag != std::string::npos && pag < w) {
            ++pagina;
            i = pag + 1;
            continue;
        }
        size_t cierre = t.find("</word>", w);
        size_t inicio = t.find('>', w) + 1;
        if (t.substr(inicio, cierre - inicio) == palabra) {
            size_t y = t.find("yMin=\"", w);
            out.push_back({pagina, std::stod(t.substr(y + 6))});
        }
        i = cierre;
    }
    return out;
}

bool Tiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

struct Definiciones : ::testing::Test {
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<Fimprime> ventana;
    std::string rep, pdf;

    void SetUp() override {
        rep = srv.Names().report;
        forms::Register<prueba::FaboutReportes>("Fabout");
        Sesion::Ruta_Reportes = srv.Root() + "/rpt/";
        Sesion::Servidor_Reportes = srv.Server();
        Sesion::Servidor_Principal = srv.Server();
        Sesion::Base_Datos_Reportes = rep;
        Sesion::Base_Datos_Principal = srv.Names().main;
        Sesion::Login_Base_Datos = srv.Login();
        Sesion::Clave_Base_Datos = srv.Password();
        fs::copy(DORVAN_RPT_DIR, Sesion::Ruta_Reportes, fs::copy_options::recursive);
        pdf = srv.Root() + "/documento.pdf";
        ventana = forms::New<Fimprime>();
    }

    // Runs a report file of the report folder into `pdf` as a window runs it:
    // reset for the report database (or the main one), formulas, selection.
    report::ReportControl& Corre(const std::string& archivo, const std::string& seleccion,
                                 const std::vector<std::string>& formulas, bool base_reportes = true) {
        LVelm::Limpia_Reporte(base_reportes);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle("Prueba");
        for (size_t i = 0; i < formulas.size(); ++i) r.Formulas(static_cast<int16_t>(i), formulas[i]);
        r.SelectionFormula(seleccion);
        r.ReportFileName(Sesion::Ruta_Reportes + archivo);
        r.Destination(report::crptToFile);
        fs::remove(pdf);
        r.PrintFileName(pdf);
        LVelm::Ejecuta_Reporte(*ventana);
        return r;
    }
};

const std::vector<std::string> kEncabezadoCaja = {"HORA='10:15:00 AM'", "EMPRESA = \"Cooperativa Prueba\"",
                                                   "DIRECCION = \"Calle El Conde 5\"", "DIRECCIO2 = \"809-555-0101\""};

// Every definition of rpt/, with the formulas its window passes, a row of
// its work table and a text the row puts on the page.
TEST_F(Definiciones, EveryDefinitionLoadsAndDrawsFromARowOfItsWorkTable) {
    const std::string tcamovi =
        "INSERT INTO TCAMOVI (NUMEMAQU, CODIEMPR, FECHMOVI, HORAMOVI, NOMBCLIE, APELCLIE, MONTTRAN, NUMELETR, "
        "IDENCAJE, NOMBUSUA) VALUES (50, 1, '15/03/2025', '02:05 PM', 'Rosa', 'Peña Díaz', 1425, "
        "'MIL CUATROCIENTOS VEINTICINCO PESOS', 'CJ7', 'Ana Cajera')";
    srv.Exec(tcamovi, rep);
    srv.Exec("INSERT INTO TCAMOVI (NUMEMAQU, CODIEMPR, NOMBCLIE, MONTTRAN) VALUES (51, 1, 'Otro Cliente', 7)", rep);
    srv.Exec("INSERT INTO TPRRECI (NUMEMAQU, CODIEMPR, NUMERECI, NUMECONT, NOMBCLIE, APELCLIE, MONTRECI, DEBICRED, "
             "MONTINTE, MONTMORA) VALUES (50, 1, 345, 'P-000101', 'Rosa', 'Peña', 1425, 1200, 200, 25)",
             rep);
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR, TIPOMOVI, MONTMOVI, FECHMOVI, BALAMOVI, "
             "IDENCAJE) VALUES (50, 1, 9, 1, 'DE', 500, '2025-03-15', 1500, 'CJ7')",
             rep);
    srv.Exec("INSERT INTO TCADESG (NUMEMAQU, CODIEMPR, CODICMOV, NUMEDOCU, TIPODESG, MONTMONE, CANTMONE, IDENMONE) "
             "VALUES (50, 1, 3, '345', 'R', 1000, 2, 'RD$')",
             rep);
    srv.Exec("INSERT INTO TCALAVA (NUMEMAQU, EMPRNOMB, NOMBCLI1, APELCLI1, CEDUCLIE, DATOTRA0, TOTATRAN, NOTASOSP) "
             "VALUES (50, 'Cooperativa Prueba', 'Rosa', 'Peña', '00100000001', 'DEPOSITO AHORROS 1,000,000.00', "
             "1000000, 'Depósitos fraccionados')",
             rep);
    srv.Exec("CREATE TABLE Qtcasema (NUMEMAQU INT, DESCSERV VARCHAR(60), Placa VARCHAR(60), Propietario VARCHAR(60), "
             "Cedula VARCHAR(60), Marbete VARCHAR(60), AnoVencimiento VARCHAR(60), ClaseVehiculo VARCHAR(60), "
             "Marca VARCHAR(60), Modelo VARCHAR(60), AnoFabricacion VARCHAR(60), Color VARCHAR(60), "
             "Chassis VARCHAR(60), Motor VARCHAR(60), Cilindraje VARCHAR(60), SecuenciaMatricula VARCHAR(60))",
             rep);
    srv.Exec("INSERT INTO Qtcasema (NUMEMAQU, DESCSERV, Placa, Propietario) VALUES (50, 'Marbete', 'A123456', "
             "'Rosa Peña')",
             rep);
    srv.Exec("CREATE TABLE Qchcheq (CODIEMPR INT, CODIOPER INT, CODIASIE INT, DOCUOPER VARCHAR(20), FECHOPER "
             "DATETIME, ALAORDEN VARCHAR(100), IDENCUEN VARCHAR(30), NOMBCUEN VARCHAR(100), MONTASIE MONEY)");
    srv.Exec("INSERT INTO Qchcheq VALUES (1, 4, 1, '000123', '2025-03-15', 'Suplidora Norte', '2101', "
             "'CUENTAS POR PAGAR', 3500)");
    srv.Exec("INSERT INTO AH_CUEN (CODIEMPR, IDENAHOR, ESTAAHOR, BALAACTU) VALUES (1, '001000017', 'A', 2500)");
    const int64_t cuenta = srv.Value("SELECT MAX(CODIAHOR) FROM AH_CUEN").ToLong();
    srv.Exec("INSERT INTO PR_GRGA (CODIEMPR, IDENGRGA, DESCGRGA) VALUES (1, 'VEH', 'VEHICULOS DE MOTOR')");
    srv.Exec("INSERT INTO GE_MARC (DESCMARC) VALUES ('TOYOTA')");

    const std::string caja = "{TCAMOVI.NUMEMAQU} = 50";
    const std::vector<std::string> servicio = {"MONTLET='MIL CUATROCIENTOS'", "LABEL=' SE RECIBIO LA SUMA DE: '"};
    struct Caso {
        const char* archivo;
        const char* seleccion;
        std::vector<std::string> formulas;  // after the receipt's heading ones
        bool encabezado;                    // the receipts' heading formulas 0 to 3 first
        bool base_reportes;
        std::vector<std::string> textos;
    };
    const std::string cuenta_sel = "{Qahcuen.CODIAHOR}=" + std::to_string(cuenta);
    const std::vector<Caso> casos = {
        {"KOVEprco.rpt", "{TPRRECI.NUMEMAQU} = 50", {"CAJA = 1", "RNC = \"1-01-00000-1\"", "LEGENDA = 'Gracias'"}, true, true,
         {"RECIBO DE INGRESO", "P-000101", "1,425.00", "Gracias"}},
        {"KOVEprmo.rpt", "{TPRRECI.NUMEMAQU} = 50", {"TITULO = 'NOTA DE DEBITO'"}, true, true, {"NOTA DE DEBITO", "P-000101"}},
        {"KOVEprre.rpt", caja.c_str(), {}, true, true, {"DOCUMENTO DE CAJA - PRÉSTAMOS", "Rosa Peña Díaz", "1,425.00"}},
        {"KOVEdere.rpt", caja.c_str(), {"CAJA=1", "CLIEREF='REF-9'"}, true, true, {"DOCUMENTO DE CAJA", "REF-9"}},
        {"KOVEserv.rpt", caja.c_str(), servicio, true, true, {"RECIBO DE SERVICIO", "SE RECIBIO LA SUMA DE"}},
        {"KOVEcamo.rpt", caja.c_str(), servicio, true, true, {"MOVIMIENTO DE CAJA", "1,425.00"}},
        {"KOVEcack.rpt", caja.c_str(), servicio, true, true, {"RECIBO DE CHEQUE", "1,425.00"}},
        {"KOVEcamo2.rpt", caja.c_str(), servicio, true, true, {"MOVIMIENTO DE FONDOS DE CAJA", "1,425.00"}},
        {"KOVEcamo3.rpt", caja.c_str(), {"TIPO='1'"}, true, true, {"ENTREGA Y RECEPCIÓN DE FONDOS", "Recibe"}},
        {"KOVEserv_Inte.rpt", caja.c_str(), {}, true, true, {"RECIBO DE CAMBIO DE DIVISAS", "1,425.00"}},
        {"KOVEserv_Soli.rpt", caja.c_str(), servicio, true, true, {"RECIBO DE SOLICITUD DE CHEQUE", "1,425.00"}},
        {"KOVEoreva.rpt", caja.c_str(), {"LETRERO1='ENTREGAMOS A:'"}, true, true, {"INGRESOS Y EGRESOS VARIOS", "ENTREGAMOS A: Rosa"}},
        {"servMKOVE.rpt", "{Qtcasema.NUMEMAQU} = 50", servicio, true, true, {"SOLICITUD DE SERVICIO", "A123456"}},
        {"KOVEcadg2.rpt", "{TCADESG.CODICMOV} = 3 AND {TCADESG.NUMEMAQU} = 50", {}, false, true, {"DESGLOSE DE EFECTIVO", "2,000.00"}},
        {"KOVElibr.rpt", "{TCALIBR.CODIEMPR} = 1 AND {TCALIBR.NUMEMAQU} = 50 AND {TCALIBR.CODIAHOR} = 9", {}, false, true,
         {"15/03/2025", "1,500.00"}},
        {"KOVElava.rpt", "{TCALAVA.NUMEMAQU}=50", {"HORA='10:15:00 AM'", "EMPRESA='Cooperativa Prueba'", "DIRECCION='Caja.- Sistema Dorvanesco'"},
         false, true, {"FORMULARIO DE TRANSACCIONES EN EFECTIVO", "00100000001", "DEPOSITO AHORROS 1,000,000.00"}},
        {"KOVElava_rte.rpt", "{TCALAVA.NUMEMAQU}=50", {"HORA='10:15:00 AM'"}, false, true, {"(RTE)", "00100000001"}},
        {"KOVElavaS.rpt", "{TCALAVA.NUMEMAQU}=50", {"HORA='10:15:00 AM'"}, false, true, {"OPERACIÓN SOSPECHOSA", "Depósitos fraccionados"}},
        {"KOVElava_ros.rpt", "{TCALAVA.NUMEMAQU}=50", {"HORA='10:15:00 AM'"}, false, true, {"(ROS)", "Depósitos fraccionados"}},
        {"KOVEsoli.rpt", "{Qchcheq.CODIEMPR}=1 AND ({Qchcheq.CODIOPER}=4)", {"EMPRESA='Cooperativa Prueba'", "HORA='10:15:00 AM'"},
         false, false, {"SOLICITUD DE CHEQUES", "Suplidora Norte", "3,500.00"}},
        {"oficahid.rpt", cuenta_sel.c_str(),
         {"HORA='10:15:00 AM'", "EMPRESA='Cooperativa Prueba'", "DIRECCION='Ahorros.- Sistema Dorvanesco'", "LETR='LISTADO DE CUENTAS DE AHORROS'"},
         false, false, {"LISTADO DE CUENTAS DE AHORROS", "001000017", "2,500.00"}},
        {"PRTIG2.rpt", "", {"HORA='10:15:00 AM'", "EMPRESA='Cooperativa Prueba'", "DIRECCION='Préstamos.- Sistema Dorvanesco'"},
         false, false, {"LISTADO DE GRUPO DE GARANTIA", "VEHICULOS DE MOTOR"}},
        {"gemarc.rpt", "", {"HORA='10:15:00 AM'", "EMPRESA='Cooperativa Prueba'", "DIRECCION='Ahorros.- Sistema Dorvanesco'"},
         false, false, {"Listado de Marcas", "TOYOTA", "Ahorros.- Sistema Dorvanesco"}},
    };
    std::set<std::string> probados;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        std::vector<std::string> formulas = c.encabezado ? kEncabezadoCaja : std::vector<std::string>{};
        formulas.insert(formulas.end(), c.formulas.begin(), c.formulas.end());
        report::ReportControl& r = Corre(c.archivo, c.seleccion, formulas, c.base_reportes);
        EXPECT_TRUE(sesion.Mensajes().empty()) << sesion.Mensajes().front();
        ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
        EXPECT_EQ(r.LastRecordCount(), 1);
        const std::string t = Texto(pdf);
        for (const std::string& parte : c.textos) EXPECT_TRUE(Tiene(t, parte)) << parte << "\n" << t;
        EXPECT_FALSE(Tiene(t, "Otro Cliente")) << t;
        if (c.encabezado) {
            EXPECT_TRUE(Tiene(t, "Cooperativa Prueba")) << t;
        }
        probados.insert(c.archivo);
        // The same receipt on a branch's small receipt paper, where it has one.
        const std::string pequeno = std::string("P") + c.archivo;
        if (fs::exists(Sesion::Ruta_Reportes + pequeno)) {
            Corre(pequeno, c.seleccion, formulas, c.base_reportes);
            ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
            EXPECT_TRUE(Tiene(Texto(pdf), c.textos.back())) << Texto(pdf);
            EXPECT_EQ(Info(pdf, "Page size").substr(0, 6), "226.77") << pequeno;
            probados.insert(pequeno);
        }
    }
    // Every definition shipped is one of the above (a base named with "_"
    // is only included by others).
    for (const auto& e : fs::directory_iterator(DORVAN_RPT_DIR)) {
        const std::string nombre = e.path().filename().string();
        if (e.path().extension() == ".rpt" && nombre[0] != '_') {
            EXPECT_TRUE(probados.count(nombre)) << nombre;
        }
    }
}

// A loan receipt: the company's heading, the loan, the amount received and
// how it was split, on half-letter paper; a line whose fields are all empty
// is left out, and the work number never shows.
TEST_F(Definiciones, ALoanReceiptShowsTheLoanTheAmountAndThePartsOfThePayment) {
    srv.Exec("INSERT INTO TPRRECI (NUMEMAQU, CODIEMPR, NUMERECI, FECHDOCU, HORATRAN, NUMECONT, NOMBCLIE, APELCLIE, "
             "IDENCLIE, MONTRECI, DEBICRED, MONTINTE, MONTCOMI, MONTSEGU, MONTMORA, MONTOTRO, BALAANTE, BALAACTU, "
             "MONTLETR, MONTEFEC, IDENCAJE, NOMBCAJE, CONCACTI) VALUES (987654, 1, 345, '2025-03-15', '02:05 PM', "
             "'P-000101', 'Rosa', 'Peña', '0010000001', 1425, 1200, 180, 0, 0, 45, 0, 3000, 1800, "
             "'MIL CUATROCIENTOS VEINTICINCO PESOS CON 00/100', 1425, 'CJ7', 'Ana Cajera', 'PAGO CUOTA 1')",
             rep);
    std::vector<std::string> f = kEncabezadoCaja;
    f.insert(f.end(), {"CAJA = 1", "RNC = \"1-01-00000-1\"", "LEGENDA = ''"});
    report::ReportControl& r = Corre("KOVEprco.rpt", "{TPRRECI.NUMEMAQU} = 987654", f);
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    const std::string t = Texto(pdf);
    for (const char* parte : {"Cooperativa Prueba", "RNC: 1-01-00000-1", "Calle El Conde 5", "809-555-0101",
                              "RECIBO DE INGRESO", "Recibo núm.:", "345", "15/03/2025", "Rosa Peña", "P-000101",
                              "Monto recibido:", "1,425.00", "Capital:", "1,200.00", "Interés:", "180.00", "Mora:",
                              "45.00", "Balance anterior:", "3,000.00", "Balance actual: 1,800.00",
                              "MIL CUATROCIENTOS VEINTICINCO", "PAGO CUOTA 1", "CJ7 Ana Cajera", "Página 1 de 1"})
        EXPECT_TRUE(Tiene(t, parte)) << parte << "\n" << t;
    EXPECT_FALSE(Tiene(t, "NCF")) << t;
    EXPECT_FALSE(Tiene(t, "987654")) << t;
    EXPECT_EQ(Info(pdf, "Page size").substr(0, 13), "612 x 396 pts") << Info(pdf, "Page size");
}

// The cash breakdown slip: each denomination by its count, the total of each
// side and of the movement, on a narrow slip.
TEST_F(Definiciones, ABreakdownSlipTotalsEachSideOnItsNarrowPaper) {
    const char* filas[] = {"'R', 1000, 2", "'R', 100, 3", "'E', 50, 1"};
    for (const char* f : filas)
        srv.Exec(std::string("INSERT INTO TCADESG (NUMEMAQU, CODIEMPR, CODICMOV, NUMEDOCU, FECHMOVI, TIPODESG, MONTMONE, "
                             "CANTMONE, IDENMONE) VALUES (50, 1, 3, '345', '15/03/2025', ") + f + ", 'RD$')",
                 rep);
    report::ReportControl& r = Corre("KOVEcadg2.rpt", "{TCADESG.CODICMOV} = 3 AND {TCADESG.NUMEMAQU} = 50", {});
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    const std::string t = Texto(pdf);
    for (const char* parte : {"DESGLOSE DE EFECTIVO", "Documento 345", "Denominación", "Importe", "2,000.00", "300.00",
                              "Total R", "2,300.00", "Total E", "50.00", "Total general", "2,350.00", "Página 1 de 1"})
        EXPECT_TRUE(Tiene(t, parte)) << parte << "\n" << t;
    EXPECT_FALSE(Tiene(t, "NUMEMAQU")) << t;
    EXPECT_EQ(Info(pdf, "Page size").substr(0, 6), "226.77");
}

// A passbook job: every row on the line its staging gave, the key-only rows
// blank, nothing but the lines on the passbook's page, and a line past the
// page on the next one.
TEST_F(Definiciones, APassbookPrintsEachLineWhereTheStagingPutIt) {
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR) VALUES (50, 1, 9, 1)", rep);
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR) VALUES (50, 1, 9, 2)", rep);
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR, TIPOMOVI, MONTMOVI, FECHMOVI, BALAMOVI, "
             "IDENCAJE) VALUES (50, 1, 9, 5, 'RE', 200, '2025-03-16', 1300, 'CJ7')",
             rep);
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR, TIPOMOVI, MONTMOVI, FECHMOVI, BALAMOVI, "
             "IDENCAJE) VALUES (50, 1, 9, 3, 'DE', 500, '2025-03-15', 1500, 'CJ7')",
             rep);
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR, TIPOMOVI, MONTMOVI, FECHMOVI, BALAMOVI, "
             "IDENCAJE) VALUES (50, 1, 8, 4, 'DE', 999, '2025-03-15', 999, 'OTRA')",
             rep);
    const std::string sel = "{TCALIBR.CODIEMPR} = 1 AND {TCALIBR.NUMEMAQU} = 50 AND {TCALIBR.CODIAHOR} = 9";
    report::ReportControl& r = Corre("KOVElibr.rpt", sel, {});
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    const std::string t = Texto(pdf);
    for (const char* parte : {"15/03/2025", "DE", "500.00", "1,500.00", "16/03/2025", "RE", "1,300.00", "CJ7"})
        EXPECT_TRUE(Tiene(t, parte)) << parte << "\n" << t;
    for (const char* parte : {"Libreta", "Fecha", "Balance", "Página", "OTRA", "Registros"})
        EXPECT_FALSE(Tiene(t, parte)) << parte << "\n" << t;
    EXPECT_EQ(Info(pdf, "Page size").substr(0, 6), "425.19") << Info(pdf, "Page size");
    // Lines 3 and 5 are two passbook lines (12 points each) apart, line 3
    // two lines below the first line of the page.
    auto a = Alturas(pdf, "15/03/2025"), b = Alturas(pdf, "16/03/2025");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].second - a[0].second, 24.0, 0.5);
    EXPECT_NEAR(a[0].second, 10 * 72 / 25.4 + 24, 12.0);

    // A summary line one past a full page goes on the next page, at its top.
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR, TIPOMOVI, MONTMOVI, FECHMOVI, BALAMOVI, "
             "IDENCAJE) VALUES (50, 1, 9, 41, 'NC', 10, '2025-03-31', 1310, 'CJ7')",
             rep);
    Corre("KOVElibr.rpt", sel, {});
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    EXPECT_EQ(Info(pdf, "Pages"), "2");
    auto c = Alturas(pdf, "31/03/2025");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].first, 2);
    EXPECT_NEAR(c[0].second, a[0].second - 24, 0.5);
}

// A list with groups over several pages: each page says which of how many it
// is, a group that goes on over a page repeats its heading, and the groups
// and the whole are totalled.
TEST_F(Definiciones, AListWithGroupsNumbersItsPagesAndCarriesItsGroupsOver) {
    srv.Exec("CREATE TABLE Qchcheq (CODIEMPR INT, CODIOPER INT, CODIASIE INT, DOCUOPER VARCHAR(20), FECHOPER "
             "DATETIME, ALAORDEN VARCHAR(100), IDENCUEN VARCHAR(30), NOMBCUEN VARCHAR(100), MONTASIE MONEY)");
    std::string lote;
    for (int i = 1; i <= 70; ++i)
        lote += "INSERT INTO Qchcheq VALUES (1, 4, " + std::to_string(i) + ", '000123', '2025-03-15', 'Suplidora Norte', "
                "'21" + std::to_string(100 + i) + "', 'CUENTA " + std::to_string(i) + "', 10)\n";
    lote += "INSERT INTO Qchcheq VALUES (1, 4, 71, '000124', '2025-03-15', 'Papelería Sur', '2201', 'GASTOS', 250)\n";
    lote += "INSERT INTO Qchcheq VALUES (1, 5, 72, '000999', '2025-03-15', 'Otra Operación', '2201', 'GASTOS', 1)\n";
    srv.Exec(lote);
    report::ReportControl& r = Corre("KOVEsoli.rpt", "{Qchcheq.CODIEMPR}=1 AND ({Qchcheq.CODIOPER}=4)",
                                     {"EMPRESA='Cooperativa Prueba'", "HORA='10:15:00 AM'"}, false);
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    EXPECT_EQ(r.LastRecordCount(), 71);
    EXPECT_EQ(Info(pdf, "Pages"), "2");
    const std::string t = Texto(pdf);
    for (const char* parte : {"SOLICITUD DE CHEQUES", "Cooperativa Prueba", "Cheque núm.: 000123",
                              "Cheque núm.: 000123 (continuación)", "Total 000123", "700.00", "Cheque núm.: 000124",
                              "Total 000124", "250.00", "Total general", "950.00", "Página 1 de 2", "Página 2 de 2",
                              "A la orden de", "Autorizado por"})
        EXPECT_TRUE(Tiene(t, parte)) << parte << "\n" << t;
    EXPECT_FALSE(Tiene(t, "Otra Operación")) << t;
    // The heading of the columns is on both pages.
    EXPECT_EQ(Alturas(pdf, "Cuenta").size(), 2u);
}

// Internal columns never print: a report without a definition leaves them out
// of its plain table, and a definition that names them is refused.
TEST_F(Definiciones, TheWorkNumberAndTheInternalCodesNeverPrint) {
    srv.Exec("INSERT INTO TCALIBR (NUMEMAQU, CODIEMPR, CODIAHOR, LINEIMPR, TIPOMOVI, MONTMOVI) "
             "VALUES (424242, 1, 9, 1, 'DE', 500)",
             rep);
    const std::string sin = Sesion::Ruta_Reportes + "sindef.rpt";
    { std::FILE* f = std::fopen(sin.c_str(), "w"); std::fclose(f); }
    report::ReportControl& r = Corre("sindef.rpt", "{TCALIBR.NUMEMAQU} = 424242", {});
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    const std::string t = Texto(pdf);
    EXPECT_TRUE(Tiene(t, "LINEIMPR")) << t;
    EXPECT_TRUE(Tiene(t, "500.00")) << t;
    for (const char* parte : {"NUMEMAQU", "CODIEMPR", "CODIAHOR", "424242"}) EXPECT_FALSE(Tiene(t, parte)) << parte << "\n" << t;

    struct Mala {
        const char* nombre;
        const char* linea;
    };
    const Mala malas[] = {
        {"columna", "columna = NUMEMAQU | Trabajo"},
        {"producto", "columna = MONTMOVI*CODIAHOR | X"},
        {"ficha", "tipo = ficha\nficha = Empresa | {CODIEMPR}"},
        {"encabezado", "encabezado = {NUMEMAQU}"},
    };
    for (const Mala& m : malas) {
        SCOPED_TRACE(m.nombre);
        std::FILE* f = std::fopen((Sesion::Ruta_Reportes + "mala.rpt").c_str(), "w");
        std::fputs((std::string("tabla = DorvRep.dbo.TCALIBR\n") + m.linea + "\n").c_str(), f);
        std::fclose(f);
        LVelm::Limpia_Reporte(true);
        report::ReportControl& c = LVelm::Reporte();
        c.ReportFileName(Sesion::Ruta_Reportes + "mala.rpt");
        c.Destination(report::crptToFile);
        c.PrintFileName(pdf);
        EXPECT_THROW(LVelm::Ejecuta_Reporte(*ventana), vb::Error);
        EXPECT_EQ(c.LastErrorNumber(), report::kErrorFormula);
    }
}

}  // namespace
