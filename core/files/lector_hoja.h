#pragma once
// The lines of a spreadsheet that holds one text per row in its first column
// (the recognised text of a scanned document, as the OCR tool leaves it).
// The holder keeps the spreadsheet application from its first read to its
// end, as the original kept the one it created.
#include <memory>
#include <string>
#include <vector>

namespace xlsx { class Application; }

namespace Rutinas {

class Lector_Hoja {
public:
    Lector_Hoja();
    ~Lector_Hoja();
    Lector_Hoja(const Lector_Hoja&) = delete;
    Lector_Hoja& operator=(const Lector_Hoja&) = delete;

    // Reads the first column of the workbook's active sheet from row 1, each
    // value as text: stops before a cell holding Null, once five empty rows
    // in a row have been taken (they stay in the result) and after row 65000.
    // The workbooks are closed again. Raises vb::Error: 1004 for a file that
    // is missing or not a spreadsheet.
    std::vector<std::string> Primera_Columna(const std::string& ruta);

private:
    std::unique_ptr<xlsx::Application> excel_;
};

}  // namespace Rutinas
