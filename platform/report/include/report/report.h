#pragma once
// The report control: the print control the system's windows fill and run.
// A window sets the report file, the formula fields, the record-selection
// formula over a table, the sort fields, the destination and the printer, and
// runs it (Action(1) or PrintReport()). The report file is a report
// definition of ours (see below); a report file without one prints the
// selected rows as a plain table under the formula values.
//
// Output is a PDF document: to the screen (written to the preview folder and
// opened with the desktop's viewer when a person sits at the screen), to a
// printer through the spooler, or to a file.
//
// Errors of a run (vb::Error, also kept in LastErrorNumber/LastErrorString):
//   20504 the report file does not exist or cannot be read
//   20507 no report file name
//   20510 a formula set that the report does not have
//   20513 the printer named is not a printer of this machine
//   20515 a formula, the selection formula or the definition does not parse
//         or does not fit the data; a group selection formula is set
//   20520 a run started while another one of the control is running
//   20526 the destination is the printer and the machine has none
//   20599 the report's database cannot be opened
//
// The report definition, one text file per report name (UTF-8, or
// Windows-1252), "key = value" lines, "#" comments:
//
//   titulo       = Listado de Países
//   tabla        = DorvRep.dbo.TGEPAIS        table location as designed
//   formula      = EMPRESA, HORA, DIRECCION   formula fields it has
//   encabezado   = {@EMPRESA}                 heading line; {@NAME} is a formula's value
//   tipo         = lista                      lista (default), ficha or lineas
//   columna      = CODIPAIS | Código | 8      field | heading | width | Format pattern
//   grupo        = CODIPROV | Provincia       one grouping field, with subtotals
//   total        = MONTO                      summed per group and overall
//   orden        = +NOMBPAIS                  sorted after the control's sort fields
//   ficha        = Préstamo | {IDENPRES}      ficha: a label and its value, per row
//   texto        = Recibimos de {NOMBCLIE}    ficha: a line of its own, per row
//   pie          = Firma: ________  {@HORA}   lines after the rows
//   linea        = LINEIMPR                   lineas: the field with the line of the page
//   papel        = 216x140                    A4 (default), carta, media carta, oficio, or mm
//   margen       = 8                          millimetres (default 12.7)
//   interlineado = 12                         points between lines
//   orientacion  = horizontal
//   incluye      = KOVEprco.rpt               another definition read first
//
// In a value template {CAMPO} is the row's field, {CAMPO|#,##0.00} the same
// formatted, {@NAME} a formula's value (empty when the window did not set it);
// in a heading or foot line a field is the first row's. A heading, foot or
// form line whose fields and formulas are all empty is left out.
// A ficha report prints one form per row, each on its own page; a lineas
// report puts each row on the line its field gives, with no headings or page
// foot (the paper has them); a list prints "Página n de m" at each page's
// foot and repeats a group's heading when the group goes on over a page.
// The work number (NUMEMAQU) and the internal codes (CODI…) are never
// printed: a definition that names them is refused, and a report without a
// definition leaves them out of its plain table.
//
// Without a "tabla", the table is the one the control's table locations or the
// selection formula's and sort fields' {TABLE.FIELD} references name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace report {

enum DestinationConstants : int16_t { crptToWindow = 0, crptToPrinter = 1, crptToFile = 2 };

class ReportControl : public forms::Control {
public:
    ReportControl(forms::Form* owner, std::string name);
    ~ReportControl() override;

    const std::string& ReportFileName() const;
    void ReportFileName(std::string v);
    const std::string& WindowTitle() const;
    void WindowTitle(std::string v);
    const std::string& SelectionFormula() const;
    void SelectionFormula(std::string v);
    const std::string& GroupSelectionFormula() const;
    void GroupSelectionFormula(std::string v);
    int16_t Destination() const;
    void Destination(int16_t v);
    const std::string& PrintFileName() const;
    void PrintFileName(std::string v);
    int16_t CopiesToPrinter() const;
    void CopiesToPrinter(int16_t v);
    const std::string& PrinterName() const;
    void PrinterName(std::string v);
    const std::string& PrinterDriver() const;
    void PrinterDriver(std::string v);
    const std::string& PrinterPort() const;
    void PrinterPort(std::string v);
    // "DSN = <data source>;UID = <login>; PWD=<password>; DSQ = <database>"
    const std::string& Connect() const;
    void Connect(std::string v);
    const std::string& UserName() const;
    void UserName(std::string v);
    const std::string& Password() const;
    void Password(std::string v);
    bool DiscardSavedData() const;
    void DiscardSavedData(bool v);
    bool WindowShowRefreshBtn() const;
    void WindowShowRefreshBtn(bool v);

    // Indexed settings; an index never set reads "".
    std::string Formulas(int16_t i) const;  // "NAME=value"
    void Formulas(int16_t i, std::string v);
    std::string SortFields(int16_t i) const;  // "+{TABLE.FIELD}" or "-{TABLE.FIELD}"
    void SortFields(int16_t i, std::string v);
    // Table locations: what was set, else the location the report file was
    // designed on ("DorvRep.dbo.TGEPAIS").
    std::string DataFiles(int16_t i) const;
    void DataFiles(int16_t i, std::string v);
    std::string StoredProcParam(int16_t i) const;
    void StoredProcParam(int16_t i, std::string v);
    std::string ParameterFields(int16_t i) const;
    void ParameterFields(int16_t i, std::string v);

    // The number of tables of the report file (0 for a report without a
    // definition of its own, or a file that cannot be read).
    int16_t GetNReportTables();

    // Setting Action to 1 runs the report.
    int16_t Action() const { return 0; }
    void Action(int16_t v);
    void PrintReport();

    int32_t LastErrorNumber() const;
    const std::string& LastErrorString() const;
    // The document of the last successful run (the preview, or the file), and
    // how many rows it printed.
    const std::string& LastDocument() const;
    int32_t LastRecordCount() const;

    bool HasTabIndex() const override { return false; }

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void* state) override;

private:
    struct State;
    std::unique_ptr<State> st_;
    bool running_ = false;
};

// Where previews are written: the folder
// "Dorvan/Reportes" of the user's home folder. Tests set their own.
void SetPreviewFolder(std::string folder);  // "" restores the default
std::string PreviewFolder();

// Opens a preview. The default opens the document with the desktop's viewer
// (xdg-open, not waited for) when a person sits at the screen and there is a
// display; otherwise the document stays written and nothing else happens.
using Viewer = std::function<void(const std::string& pdfPath)>;
void SetViewer(Viewer v);  // nullptr restores the default

// The server of a registered data source (the DSN of the connect text); the
// installation tells the control where it keeps them. "" when unknown.
using DataSourceLookup = std::string (*)(std::string_view dataSource);
void SetDataSourceLookup(DataSourceLookup lookup);

}  // namespace report
