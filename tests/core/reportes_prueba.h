#pragma once
// What the report tests share: the hidden window that holds the shared
// report control, and the text of a PDF as pdftotext reads it.
#include <string>

#include "forms/form.h"
#include "report/report.h"

namespace prueba {

class FaboutReportes : public forms::Form {
public:
    FaboutReportes() : Form("Fabout") {}
    report::ReportControl Reporte{this, "Reporte"};
};

// The output of a command ("" when it cannot start).
std::string Salida(const std::string& comando);
// The PDF's text laid out as on the page.
std::string Texto_Pdf(const std::string& pdf);

}  // namespace prueba
