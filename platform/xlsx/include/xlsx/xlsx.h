#pragma once
// A spreadsheet application object as the business code drives it: the
// application holds workbooks, a workbook its sheets, a sheet its cells;
// ranges are selected and formatted (column width, number format, merge and
// alignment, fonts, autofit) and workbooks are saved and opened. Workbooks
// are written as .xlsx whatever the file's extension; .xlsx and the older
// .xls are both read (the format is told from the file's content).
//
// Properties follow the object model: a getter and a setter of the same
// name (`r.ColumnWidth()`, `r.ColumnWidth(15)`). Errors raise vb::Error 1004
// (the application's own number) with a Spanish description.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace xlsx {

// The application's constants.
constexpr int32_t xlGeneral = 1;
constexpr int32_t xlCenter = -4108;
constexpr int32_t xlLeft = -4131;
constexpr int32_t xlRight = -4152;
constexpr int32_t xlTop = -4160;
constexpr int32_t xlBottom = -4107;
constexpr int32_t xlContext = -5002;
constexpr int32_t xlLTR = -5003;
constexpr int32_t xlRTL = -5004;

constexpr int32_t ErrAplicacion = 1004;

namespace detail { struct App; struct Libro; struct Hoja; }
class Workbook;
class Worksheet;

class Range {
public:
    // Value of the first cell; setting writes it into every cell of the range.
    vb::Variant Value() const;
    void Value(const vb::Variant& v);
    // The cell's value as shown: texts as they are, numbers in general form,
    // dates DD/MM/YYYY; empty for an empty cell.
    std::string Text() const;

    Range& Select();  // becomes the application's selection and its sheet the active one
    std::string Address() const;  // "$A$1:$C$1", "$B:$B"
    int32_t Row() const;
    int32_t Column() const;
    int32_t RowCount() const;
    int32_t ColumnCount() const;
    Range Cells(int32_t row, int32_t column) const;  // relative to the range, from 1
    Range EntireColumn() const;
    Range Columns() const;  // the columns of the range as whole columns
    Worksheet Parent() const;

    double ColumnWidth() const;
    void ColumnWidth(double width);
    std::string NumberFormat() const;
    void NumberFormat(std::string_view format);
    int32_t HorizontalAlignment() const;
    void HorizontalAlignment(int32_t v);
    int32_t VerticalAlignment() const;
    void VerticalAlignment(int32_t v);
    bool WrapText() const;
    void WrapText(bool v);
    int32_t Orientation() const;
    void Orientation(int32_t v);
    bool AddIndent() const;
    void AddIndent(bool v);
    int32_t IndentLevel() const;
    void IndentLevel(int32_t v);
    bool ShrinkToFit() const;
    void ShrinkToFit(bool v);
    int32_t ReadingOrder() const;
    void ReadingOrder(int32_t v);
    bool MergeCells() const;  // the first cell lies in a merged area
    void MergeCells(bool v);  // merging keeps the first cell's value only
    bool FontBold() const;
    void FontBold(bool v);
    std::string FontName() const;
    void FontName(std::string_view v);
    double FontSize() const;
    void FontSize(double v);

    // Fits each column of the range to the longest text shown in it.
    void AutoFit();

private:
    friend class Worksheet;
    friend class Application;
    friend struct detail::App;
    Range(std::shared_ptr<detail::App> app, std::shared_ptr<detail::Libro> libro, int32_t hoja, int32_t r1,
          int32_t c1, int32_t r2, int32_t c2);
    detail::Hoja& H() const;
    std::shared_ptr<detail::App> app_;
    std::shared_ptr<detail::Libro> libro_;
    int32_t hoja_ = 0, r1_ = 1, c1_ = 1, r2_ = 1, c2_ = 1;
};

class Worksheet {
public:
    std::string Name() const;
    void Name(std::string_view name);
    int32_t Index() const;  // from 1
    Range Cells(int32_t row, int32_t column) const;
    // "A1", "$A$1", "A1:C3", "B:B", "A:IV", "3:3"; a bad address raises 1004.
    Range GetRange(std::string_view address) const;
    Range Columns(int32_t column) const;
    Range Columns(std::string_view address) const;
    void Activate();
    int32_t UsedRows() const;     // last row holding a value, 0 when none
    int32_t UsedColumns() const;  // last column holding a value

private:
    friend class Range;
    friend class Workbook;
    friend class Application;
    Worksheet(std::shared_ptr<detail::App> app, std::shared_ptr<detail::Libro> libro, int32_t hoja)
        : app_(std::move(app)), libro_(std::move(libro)), hoja_(hoja) {}
    std::shared_ptr<detail::App> app_;
    std::shared_ptr<detail::Libro> libro_;
    int32_t hoja_ = 0;
};

class Workbook {
public:
    std::string Name() const;      // file name, "Libro1" before the first save
    std::string FullName() const;  // full path, or Name before the first save
    int32_t SheetCount() const;
    Worksheet Worksheets(int32_t index) const;  // from 1; out of range raises 9
    Worksheet Worksheets(std::string_view name) const;
    Worksheet AddSheet();  // after the last one, becomes active
    Worksheet ActiveSheet() const;
    bool Saved() const;
    void Save();
    void SaveAs(const std::string& path);  // replaces an existing file
    void Close(bool saveChanges = false);
    void Activate();

private:
    friend class Application;
    friend class Worksheet;
    friend class Range;
    Workbook(std::shared_ptr<detail::App> app, std::shared_ptr<detail::Libro> libro)
        : app_(std::move(app)), libro_(std::move(libro)) {}
    std::shared_ptr<detail::App> app_;
    std::shared_ptr<detail::Libro> libro_;
};

class Application {
public:
    Application();
    ~Application();

    bool Visible() const;
    void Visible(bool v);
    bool DisplayAlerts() const;
    void DisplayAlerts(bool v);
    std::string StandardFont() const;
    void StandardFont(std::string_view name);
    double StandardFontSize() const;
    void StandardFontSize(double size);

    // The Workbooks collection.
    Workbook WorkbooksAdd();
    Workbook WorkbooksOpen(const std::string& path);  // missing or unreadable file raises 1004
    int32_t WorkbooksCount() const;
    Workbook Workbooks(int32_t index) const;  // from 1
    void WorkbooksClose();                    // closes every workbook without saving

    Workbook ActiveWorkbook() const;  // raises 91 when there is none
    Worksheet ActiveSheet() const;
    Range Selection() const;
    Range GetRange(std::string_view address) const;  // on the active sheet
    Range Cells(int32_t row, int32_t column) const;
    Range Columns(int32_t column) const;
    Range Columns(std::string_view address) const;
    void Quit();

private:
    std::shared_ptr<detail::App> app_;
};

// Column letters of a column number (1 → "A", 27 → "AA"); empty for 0 or less.
std::string ColumnLetters(int32_t column);

}  // namespace xlsx
