#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/reports/reporte.h"
#include "data_entorno.h"
#include "reportes_prueba.h"
#include "engine/engine.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "report/printers.h"
#include "report/report.h"
#include "vb/error.h"

namespace fs = std::filesystem;

namespace {

using Fabout = prueba::FaboutReportes;
using prueba::Texto_Pdf;

class Fventana : public forms::Form {
public:
    Fventana() : Form("Fventana") {}
};

struct Cola : report::PrinterSystem {
    std::vector<report::Printer> impresoras;
    struct Trabajo {
        std::string impresora, titulo, texto;
        int copias;
    };
    std::vector<Trabajo> trabajos;
    std::vector<report::Printer> List() override { return impresoras; }
    void PrintPdf(const std::string& p, const std::string& pdf, const std::string& t, int c) override;
    void PrintRaw(const std::string&, std::string_view, const std::string&) override {}
};

void Cola::PrintPdf(const std::string& p, const std::string& pdf, const std::string& t, int c) {
    trabajos.push_back({p, t, Texto_Pdf(pdf), c});
}

bool Tiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

void Escribe(const std::string& ruta, const std::string& contenido) {
    fs::create_directories(fs::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << contenido;
}

const char* const kDefinicion =
    "# Cuotas de un préstamo\n"
    "titulo = Tabla de Préstamos\n"
    "tabla = DorvRep.dbo.TPRPRTA\n"
    "formula = EMPRESA, DIRECCION, HORA\n"
    "encabezado = {@EMPRESA}\n"
    "encabezado = {@DIRECCION}   {@HORA}\n"
    "columna = NUMECUOT | Cuota | 6\n"
    "columna = FECHCUOT | Vence | 10\n"
    "columna = MONTCUOT | Monto | 12 | #,##0.00\n"
    "grupo = TIPOCUOT | Tipo\n"
    "total = MONTCUOT\n"
    "orden = -NUMECUOT\n";

class Reportes : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>();
        entorno_->Abre_Conexiones();
        forms::Register<Fabout>("Fabout");
        Sesion::Ruta_Reportes = entorno_->programa + "/rpt/";
        vistas_ = entorno_->raiz + "/vistas";
        report::SetPreviewFolder(vistas_);
        report::SetViewer([this](const std::string& pdf) { abiertos_.push_back(pdf); });
        cola_ = std::make_shared<Cola>();
        report::SetPrinterSystem(cola_);
        TDatCon::ConRep().Execute(
            "CREATE TABLE TPRPRTA (NUMEMAQU INT, NUMECUOT INT, TIPOCUOT CHAR(1), FECHCUOT DATETIME, "
            "MONTCUOT MONEY, NOMBCLIE VARCHAR(60))");
        const char* filas[] = {
            "7, 1, 'P', '2024-01-31', 1500.25, 'Ana Peña'",   "7, 2, 'P', '2024-02-29', 1500.25, 'Ana Peña'",
            "7, 3, 'A', '2024-03-31', 250, 'Ana Peña'",      "8, 1, 'P', '2024-01-31', 999999.99, 'Otro Cliente'",
            "7, 4, 'P', NULL, 10, 'Sin Fecha'"};
        for (const char* f : filas)
            TDatCon::ConRep().Execute(std::string("INSERT INTO TPRPRTA VALUES (") + f + ")");
        f_ = forms::New<Fventana>();
    }
    void TearDown() override {
        f_.reset();
        report::SetViewer(nullptr);
        report::SetPreviewFolder("");
        report::SetPrinterSystem(nullptr);
        report::SetDataSourceLookup(nullptr);
        entorno_.reset();
    }

    // Resets the control for the work tables and sets the usual formulas.
    report::ReportControl& Prepara(const std::string& archivo) {
        LVelm::Limpia_Reporte(true);
        auto& r = LVelm::Reporte();
        r.ReportFileName(Sesion::Ruta_Reportes + archivo);
        r.WindowTitle("Tabla de Préstamos");
        r.Formulas(0, "EMPRESA=" + Rutinas::Texto_Formula(vb::Variant("Cooperativa Ñandú")));
        r.Formulas(1, "DIRECCION='Préstamos.- Sistema Dorvanesco'");
        r.Formulas(2, "HORA='10:15:00 AM'");
        return r;
    }

    std::unique_ptr<prueba::Entorno> entorno_;
    std::string vistas_;
    std::vector<std::string> abiertos_;
    std::shared_ptr<Cola> cola_;
    std::shared_ptr<Fventana> f_;
};

TEST_F(Reportes, TheSelectedRowsOfTheWorkTableReachThePreview) {
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    auto& r = Prepara("prprta.rpt");
    r.SelectionFormula("{TPRPRTA.NUMEMAQU} = 7 AND NOT ISNULL({TPRPRTA.FECHCUOT}) AND "
                       "{TPRPRTA.FECHCUOT} <= Date(2024,03,31)");
    LVelm::Ejecuta_Reporte(*f_);
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    ASSERT_EQ(abiertos_.size(), 1u);
    EXPECT_EQ(fs::path(abiertos_[0]).parent_path(), fs::path(vistas_));
    EXPECT_EQ(r.LastRecordCount(), 3);
    std::string t = Texto_Pdf(abiertos_[0]);
    // The formula header and the title.
    EXPECT_TRUE(Tiene(t, "Cooperativa Ñandú")) << t;
    EXPECT_TRUE(Tiene(t, "Préstamos.- Sistema Dorvanesco")) << t;
    EXPECT_TRUE(Tiene(t, "10:15:00 AM")) << t;
    EXPECT_TRUE(Tiene(t, "Tabla de Préstamos")) << t;
    // Rows of work number 7 with a date up to March; grouped by type, newest instalment first.
    EXPECT_TRUE(Tiene(t, "31/01/2024")) << t;
    EXPECT_TRUE(Tiene(t, "29/02/2024")) << t;
    EXPECT_TRUE(Tiene(t, "31/03/2024")) << t;
    EXPECT_FALSE(Tiene(t, "999,999.99")) << t;
    EXPECT_FALSE(Tiene(t, "10.00")) << t;
    EXPECT_LT(t.find("Tipo: A"), t.find("Tipo: P")) << t;
    EXPECT_LT(t.find("29/02/2024"), t.find("31/01/2024")) << t;
    EXPECT_TRUE(Tiene(t, "Total P")) << t;
    EXPECT_TRUE(Tiene(t, "3,000.50")) << t;
    EXPECT_TRUE(Tiene(t, "Total general")) << t;
    EXPECT_TRUE(Tiene(t, "3,250.50")) << t;
    EXPECT_TRUE(Tiene(t, "Registros: 3")) << t;
}

TEST_F(Reportes, AReportWithoutItsOwnDefinitionPrintsAPlainTableUnderTheFormulas) {
    Escribe(Sesion::Ruta_Reportes + "prgene.rpt", "");
    auto& r = Prepara("prgene.rpt");
    r.SelectionFormula("{TPRPRTA.NUMEMAQU} = 8 OR {TPRPRTA.NOMBCLIE} LIKE 'sin*'");
    r.SortFields(0, "-{TPRPRTA.NOMBCLIE}");
    LVelm::Ejecuta_Reporte(*f_);
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    std::string t = Texto_Pdf(r.LastDocument());
    EXPECT_TRUE(Tiene(t, "Cooperativa Ñandú")) << t;
    EXPECT_TRUE(Tiene(t, "10:15:00 AM")) << t;
    EXPECT_TRUE(Tiene(t, "NOMBCLIE")) << t;
    EXPECT_TRUE(Tiene(t, "Otro Cliente")) << t;
    EXPECT_TRUE(Tiene(t, "Sin Fecha")) << t;
    EXPECT_FALSE(Tiene(t, "Ana Peña")) << t;
    EXPECT_LT(t.find("Sin Fecha"), t.find("Otro Cliente")) << t;  // the window's sort field, descending
    EXPECT_TRUE(Tiene(t, "Registros: 2")) << t;
}

TEST_F(Reportes, ADefinitionWrittenInWindows1252IsReadAsSuch) {
    Escribe(Sesion::Ruta_Reportes + "prans.rpt",
            "titulo = Cuotas de Se\xF1ora Pe\xF1" "a\r\ntabla = TPRPRTA\r\ncolumna = NOMBCLIE | Cliente | 20\r\n");
    auto& r = Prepara("prans.rpt");
    r.Formulas(0, "");
    r.Formulas(1, "");
    r.Formulas(2, "");
    r.SelectionFormula("{TPRPRTA.NUMEMAQU} = 7 AND {TPRPRTA.NUMECUOT} = 1");
    LVelm::Ejecuta_Reporte(*f_);
    std::string t = Texto_Pdf(r.LastDocument());
    EXPECT_TRUE(Tiene(t, "Cuotas de Señora Peña")) << t;
    EXPECT_TRUE(Tiene(t, "Ana Peña")) << t;
    EXPECT_TRUE(Tiene(t, "Registros: 1")) << t;
}

TEST_F(Reportes, TheCustomerCopyOfAReportIsPreferred) {
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    Escribe(Sesion::Ruta_Reportes + "KOVE/prprta.rpt",
            std::string(kDefinicion) + "encabezado = Copia del cliente\n");
    auto& r = Prepara("prprta.rpt");
    LVelm::Ejecuta_Reporte(*f_);
    EXPECT_EQ(r.ReportFileName(), Sesion::Ruta_Reportes + "KOVE/prprta.rpt");
    EXPECT_TRUE(Tiene(Texto_Pdf(r.LastDocument()), "Copia del cliente"));
}

TEST_F(Reportes, MissingReportsAndFormulasGiveTheirErrors) {
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    auto& usuario = entorno_->Usuario();

    // Ejecuta_Reporte tells the user itself and runs nothing.
    auto& r = Prepara("noexiste.rpt");
    LVelm::Ejecuta_Reporte(*f_);
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(forms::ShownMessages()[0].Prompt, "Archivo de reporte no existe: \r\n" + Sesion::Ruta_Reportes + "noexiste.rpt");
    EXPECT_TRUE(abiertos_.empty());

    struct Caso {
        const char* archivo;
        const char* formula;
        const char* seleccion;
        int32_t numero;
        const char* mensaje;  // of the shared handler, followed by the file name
    };
    const Caso casos[] = {
        {"noexiste.rpt", "EMPRESA='x'", "", 20504, "No existe reporte con este nombre. "},
        {"", "EMPRESA='x'", "", 20507, "No existe reporte con este nombre. "},
        {"prprta.rpt", "SALDO=12.5", "", 20510, "Formula no existe en reporte. "},
        {"prprta.rpt", "EMPRESA='sin cerrar", "", 20515, "Reporte no está corregido.(FORMULAS). "},
        {"prprta.rpt", "EMPRESA='x'", "{TPRPRTA.NUMEMAQU} = = 7", 20515, "Reporte no está corregido.(FORMULAS). "},
        {"prprta.rpt", "EMPRESA='x'", "{TPRPRTA.NOEXISTE} = 7", 20515, "Reporte no está corregido.(FORMULAS). "},
        {"prprta.rpt", "EMPRESA='x'", "{TPRPRTA.NOMBCLIE} > Date(2024,1,1)", 20515, "Reporte no está corregido.(FORMULAS). "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.formula) + " / " + c.seleccion);
        LVelm::Limpia_Reporte(true);
        r.ReportFileName(std::string(c.archivo).empty() ? "" : Sesion::Ruta_Reportes + c.archivo);
        r.Formulas(0, c.formula);
        r.SelectionFormula(c.seleccion);
        try {
            r.Action(1);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.numero) << e.Description();
            EXPECT_EQ(r.LastErrorNumber(), c.numero);
            forms::ClearShownMessages();
            Rutinas::Err().Set(e);
            usuario.answer(forms::vbYes);
            EXPECT_TRUE(Rutinas::Maneja_Error(e.Number()));
            ASSERT_EQ(forms::ShownMessages().size(), 1u);
            EXPECT_NE(forms::ShownMessages()[0].Prompt.find(c.mensaje + r.ReportFileName()), std::string::npos)
                << forms::ShownMessages()[0].Prompt;
        }
    }
}

TEST_F(Reportes, TheUserFormulaIsAddedAndDroppedWhenTheReportLacksIt) {
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    Escribe(Sesion::Ruta_Reportes + "prusua.rpt",
            std::string(kDefinicion) + "formula = PARAENVIO1\nencabezado = {@PARAENVIO1}\n");
    Sesion::Reportes_Con_Usuario = 3;
    Sesion::Usuario_Login = "jperez";
    Sesion::Nombre_Usuario = "Juan Pérez";

    auto& r = Prepara("prusua.rpt");
    LVelm::Ejecuta_Reporte(*f_);
    EXPECT_EQ(r.Formulas(3), "PARAENVIO1=\"Usr : jperez Juan Pérez\"");
    EXPECT_TRUE(Tiene(Texto_Pdf(r.LastDocument()), "Usr : jperez Juan Pérez"));

    // The report without that formula fails once and runs again without it,
    // also when the added formula took slot 0.
    LVelm::Limpia_Reporte(true);
    r.ReportFileName(Sesion::Ruta_Reportes + "prprta.rpt");
    EXPECT_EQ(LVelm::Proxima_Formula(), 0);
    LVelm::Ejecuta_Reporte(*f_);
    EXPECT_EQ(r.Formulas(0), "");
    EXPECT_EQ(r.LastErrorNumber(), 0);
    EXPECT_EQ(abiertos_.size(), 2u);
}

TEST_F(Reportes, TableLocationsFollowTheConfiguredDatabases) {
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    auto& r = Prepara("prprta.rpt");
    LVelm::Reporte_RenombrarDBs();
    EXPECT_EQ(r.DataFiles(0), "DorvRep.dbo.TPRPRTA");  // default names: as the report has it

    Sesion::Base_Datos_Reportes = "RepSur";
    Sesion::Esquema_Temporal = "dbo";
    LVelm::Reporte_RenombrarDBs();
    EXPECT_EQ(r.DataFiles(0), "REPSUR.DBO.TPRPRTA");
    Sesion::Base_Datos_Reportes = "DorvRep";
    Sesion::Base_Datos_Principal = "Central";
    r.DataFiles(0, "Dorvan.dbo.GE_PAIS");
    LVelm::Reporte_RenombrarDBs();
    EXPECT_EQ(r.DataFiles(0), "CENTRAL.DBO.GE_PAIS");
}

// An installation whose configuration leaves the schema blank names its work
// tables "REPSUR..TPRPRTA" (the default schema): the report still reads them.
TEST_F(Reportes, AWorkTableInTheDefaultSchemaOfAnotherReportDatabasePrints) {
    engine::admin::CreateDatabase(prueba::Entorno::Servidor, "RepSur");
    {
        ado::Connection sur = ado::Connection::New();
        sur.Open(prueba::Cadena("RepSur"));
        sur.Execute("CREATE TABLE TPRPRTA (NUMEMAQU INT, NUMECUOT INT, TIPOCUOT CHAR(1), FECHCUOT DATETIME, "
                    "MONTCUOT MONEY, NOMBCLIE VARCHAR(60))");
        sur.Execute("INSERT INTO TPRPRTA VALUES (7, 1, 'P', '2024-05-31', 4321.5, 'Rosa Sur')");
        sur.Close();
    }
    Sesion::Base_Datos_Reportes = "RepSur";
    Sesion::Esquema_Temporal = "";
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    auto& r = Prepara("prprta.rpt");
    r.SelectionFormula("{TPRPRTA.NUMEMAQU} = 7");
    LVelm::Ejecuta_Reporte(*f_);
    EXPECT_EQ(r.DataFiles(0), "REPSUR..TPRPRTA");
    ASSERT_EQ(r.LastErrorNumber(), 0) << r.LastErrorString();
    std::string t = Texto_Pdf(r.LastDocument());
    EXPECT_TRUE(Tiene(t, "4,321.50")) << t;
    EXPECT_FALSE(Tiene(t, "1,500.25")) << t;  // the rows of DorvRep stay out
    EXPECT_TRUE(Tiene(t, "Registros: 1")) << t;

    // Only the middle part may be blank, and names stay plain.
    for (const char* mala : {".TPRPRTA", "REPSUR.TPRPRTA.", "..TPRPRTA", "REPSUR..TPRPRTA;DROP TABLE X",
                             "REPSUR..[TPR PRTA]"}) {
        r.DataFiles(0, mala);
        EXPECT_THROW(
            try { r.Action(1); } catch (const vb::Error& e) {
                EXPECT_EQ(e.Number(), 20515) << mala;
                throw;
            },
            vb::Error)
            << mala;
    }
}

TEST_F(Reportes, PrintingGoesToTheChosenPrinterWithItsCopies) {
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", kDefinicion);
    cola_->impresoras = {{"Caja1", "Epson", "usb://x", false}, {"Oficina", "HP", "socket://y", true}};
    auto& r = Prepara("prprta.rpt");
    r.SelectionFormula("{TPRPRTA.NUMEMAQU} in [8, 9]");
    r.Destination(report::crptToPrinter);
    r.CopiesToPrinter(2);
    r.PrinterName("Caja1");
    LVelm::Ejecuta_Reporte(*f_);
    ASSERT_EQ(cola_->trabajos.size(), 1u);
    EXPECT_EQ(cola_->trabajos[0].impresora, "Caja1");
    EXPECT_EQ(cola_->trabajos[0].copias, 2);
    EXPECT_TRUE(Tiene(cola_->trabajos[0].texto, "999,999.99"));
    EXPECT_TRUE(abiertos_.empty());

    // Without a printer name: the current printer (the spooler's default).
    r.PrinterName("");
    r.Action(1);
    EXPECT_EQ(cola_->trabajos.back().impresora, "Oficina");

    // A name the machine does not have, and a machine without printers.
    r.PrinterName("NoHay");
    EXPECT_THROW(
        try { r.Action(1); } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 20513);
            throw;
        },
        vb::Error);
    cola_->impresoras.clear();
    report::ResetCurrentPrinter();
    r.PrinterName("");
    EXPECT_THROW(
        try { r.Action(1); } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 20526);
            throw;
        },
        vb::Error);

    // To a file.
    r.Destination(report::crptToFile);
    r.PrintFileName(entorno_->raiz + "/salida.pdf");
    r.Action(1);
    EXPECT_TRUE(Tiene(Texto_Pdf(entorno_->raiz + "/salida.pdf"), "Cooperativa Ñandú"));
}

TEST_F(Reportes, ReportFilePickList) {
    Escribe(Sesion::Ruta_Reportes + "cacuad2.rpt", "");
    Escribe(Sesion::Ruta_Reportes + "cacuad1.rpt", "");
    Escribe(Sesion::Ruta_Reportes + "prprta.rpt", "");
    class Fcombo : public forms::Form {
    public:
        Fcombo() : Form("Fcombo") {}
        forms::ComboBox Combo{this, "Combo"};
    };
    auto w = forms::New<Fcombo>();
    w->Combo.AddItem("viejo");
    Rutinas::Llena_ComboReportes("cacuad", w->Combo);
    ASSERT_EQ(w->Combo.ListCount(), 2);
    EXPECT_EQ(w->Combo.List(0), "cacuad1");
    EXPECT_EQ(w->Combo.List(1), "cacuad2");
    // Document templates: no folder leaves the combo as it was.
    Sesion::Ruta_Documentos_Origen = entorno_->raiz + "/nohay/";
    Rutinas::Llena_tipo_Documentos("", w->Combo);
    EXPECT_EQ(w->Combo.ListCount(), 2);
    EXPECT_EQ(Rutinas::Texto_Formula(vb::Variant(std::string(300, 'x'))), "\"" + std::string(253, 'x') + "\"");
}

}  // namespace
