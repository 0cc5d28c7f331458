#include "forms/grids.h"

#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

struct FlexGrid::Impl {
    struct Cell {
        std::string text;
        int32_t back = 0, fore = 0;
        bool bold = false;
    };
    int32_t rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;
    std::vector<std::vector<Cell>> cells;
    std::vector<float> colWidth;
    std::vector<float> rowHeight;
    std::vector<int16_t> colAlign;
    std::vector<int32_t> rowData;
    int32_t row = 1, col = 1, rowSel = 1, colSel = 1, topRow = 1, leftCol = 1;
    int16_t fillStyle = 0, selectionMode = 0;

    void Shape() {
        cells.resize(static_cast<size_t>(rows));
        for (auto& r : cells) r.resize(static_cast<size_t>(cols));
        colWidth.resize(static_cast<size_t>(cols), 960);
        colAlign.resize(static_cast<size_t>(cols), flexAlignGeneral);
        rowHeight.resize(static_cast<size_t>(rows), 240);
        rowData.resize(static_cast<size_t>(rows), 0);
    }
};

FlexGrid::FlexGrid(Form* owner, std::string name) : Control(owner, std::move(name), "MSFlexGrid"), d_(std::make_unique<Impl>()) {
    BackColor(vbWindowBackground);
    d_->Shape();
}
FlexGrid::~FlexGrid() = default;
std::shared_ptr<void> FlexGrid::SaveOwn() const { return std::make_shared<Impl>(*d_); }
void FlexGrid::RestoreOwn(const void* p) { *d_ = *static_cast<const Impl*>(p); }

void FlexGrid::CheckCell(int32_t row, int32_t col) const {
    if (row < 0 || row >= d_->rows || col < 0 || col >= d_->cols) vb::Raise(381, "Índice de fila o columna no válido", "forms");
}

int32_t FlexGrid::Rows() const { Touch(); return d_->rows; }
void FlexGrid::Rows(int32_t v) {
    Touch();
    if (v < d_->fixedRows || v < 0) RaiseInvalidValue("Rows");
    d_->rows = v;
    d_->Shape();
    int32_t last = std::max(d_->fixedRows, v - 1);
    d_->row = std::min(d_->row, last);
    d_->rowSel = std::min(d_->rowSel, last);
    d_->topRow = std::min(d_->topRow, last);
}
int32_t FlexGrid::Cols() const { Touch(); return d_->cols; }
void FlexGrid::Cols(int32_t v) {
    Touch();
    if (v < d_->fixedCols || v < 0) RaiseInvalidValue("Cols");
    d_->cols = v;
    d_->Shape();
    int32_t last = std::max(d_->fixedCols, v - 1);
    d_->col = std::min(d_->col, last);
    d_->colSel = std::min(d_->colSel, last);
}
int32_t FlexGrid::FixedRows() const { return d_->fixedRows; }
void FlexGrid::FixedRows(int32_t v) {
    if (v < 0 || (v >= d_->rows && d_->rows > 0)) RaiseInvalidValue("FixedRows");
    d_->fixedRows = v;
    d_->row = std::max(d_->row, v);
    d_->rowSel = std::max(d_->rowSel, v);
    d_->topRow = std::max(d_->topRow, v);
}
int32_t FlexGrid::FixedCols() const { return d_->fixedCols; }
void FlexGrid::FixedCols(int32_t v) {
    if (v < 0 || (v >= d_->cols && d_->cols > 0)) RaiseInvalidValue("FixedCols");
    d_->fixedCols = v;
    d_->col = std::max(d_->col, v);
    d_->colSel = std::max(d_->colSel, v);
    d_->leftCol = std::max(d_->leftCol, v);
}

std::string FlexGrid::TextMatrix(int32_t row, int32_t col) const {
    Touch();
    CheckCell(row, col);
    return d_->cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text;
}
void FlexGrid::TextMatrix(int32_t row, int32_t col, std::string v) {
    Touch();
    CheckCell(row, col);
    d_->cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text = std::move(v);
}
std::string FlexGrid::Text() const { return TextMatrix(d_->row, d_->col); }
void FlexGrid::Text(std::string v) {
    Touch();
    if (d_->fillStyle == 1) {
        int32_t r0 = std::min(d_->row, d_->rowSel), r1 = std::max(d_->row, d_->rowSel);
        int32_t c0 = std::min(d_->col, d_->colSel), c1 = std::max(d_->col, d_->colSel);
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) TextMatrix(r, c, v);
        return;
    }
    TextMatrix(d_->row, d_->col, std::move(v));
}

void FlexGrid::MoveTo(int32_t row, int32_t col) {
    bool changed = row != d_->row || col != d_->col;
    if (changed) Fire(LeaveCell);
    d_->row = row;
    d_->col = col;
    d_->rowSel = row;
    d_->colSel = col;
    if (changed) {
        Fire(RowColChange);
        Fire(EnterCell);
        Fire(SelChange);
    }
}

int32_t FlexGrid::Row() const { Touch(); return d_->row; }
void FlexGrid::Row(int32_t v) {
    Touch();
    if (v < 0 || v >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    MoveTo(v, d_->col);
}
int32_t FlexGrid::Col() const { Touch(); return d_->col; }
void FlexGrid::Col(int32_t v) {
    Touch();
    if (v < 0 || v >= d_->cols) vb::Raise(381, "Índice de columna no válido", "forms");
    MoveTo(d_->row, v);
}
int32_t FlexGrid::RowSel() const { return d_->rowSel; }
void FlexGrid::RowSel(int32_t v) {
    if (v < 0 || v >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    if (v == d_->rowSel) return;
    d_->rowSel = v;
    Fire(SelChange);
}
int32_t FlexGrid::ColSel() const { return d_->colSel; }
void FlexGrid::ColSel(int32_t v) {
    if (v < 0 || v >= d_->cols) vb::Raise(381, "Índice de columna no válido", "forms");
    if (v == d_->colSel) return;
    d_->colSel = v;
    Fire(SelChange);
}
int32_t FlexGrid::TopRow() const { return d_->topRow; }
void FlexGrid::TopRow(int32_t v) {
    if (v < 0 || v >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    d_->topRow = std::max(v, d_->fixedRows);
}
int32_t FlexGrid::LeftCol() const { return d_->leftCol; }
void FlexGrid::LeftCol(int32_t v) {
    if (v < 0 || v >= d_->cols) vb::Raise(381, "Índice de columna no válido", "forms");
    d_->leftCol = std::max(v, d_->fixedCols);
}
float FlexGrid::ColWidth(int32_t col) const {
    CheckCell(0, col);
    return d_->colWidth[static_cast<size_t>(col)];
}
void FlexGrid::ColWidth(int32_t col, float v) {
    if (col == -1) {
        for (auto& w : d_->colWidth) w = v;
        return;
    }
    if (col < 0 || col >= d_->cols) vb::Raise(381, "Índice de columna no válido", "forms");
    d_->colWidth[static_cast<size_t>(col)] = v;
}
float FlexGrid::RowHeight(int32_t row) const {
    if (row < 0 || row >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    return d_->rowHeight[static_cast<size_t>(row)];
}
void FlexGrid::RowHeight(int32_t row, float v) {
    if (row == -1) {
        for (auto& h : d_->rowHeight) h = v;
        return;
    }
    if (row < 0 || row >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    d_->rowHeight[static_cast<size_t>(row)] = v;
}
int16_t FlexGrid::ColAlignment(int32_t col) const {
    if (col < 0 || col >= d_->cols) vb::Raise(381, "Índice de columna no válido", "forms");
    return d_->colAlign[static_cast<size_t>(col)];
}
void FlexGrid::ColAlignment(int32_t col, int16_t v) {
    if (col < 0 || col >= d_->cols) vb::Raise(381, "Índice de columna no válido", "forms");
    d_->colAlign[static_cast<size_t>(col)] = v;
}
int32_t FlexGrid::RowData(int32_t row) const {
    if (row < 0 || row >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    return d_->rowData[static_cast<size_t>(row)];
}
void FlexGrid::RowData(int32_t row, int32_t v) {
    if (row < 0 || row >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    d_->rowData[static_cast<size_t>(row)] = v;
}

int32_t FlexGrid::CellBackColor() const {
    return d_->cells[static_cast<size_t>(d_->row)][static_cast<size_t>(d_->col)].back;
}
void FlexGrid::CellBackColor(int32_t v) {
    Touch();
    int32_t r0 = d_->row, r1 = d_->row, c0 = d_->col, c1 = d_->col;
    if (d_->fillStyle == 1) {
        r0 = std::min(d_->row, d_->rowSel), r1 = std::max(d_->row, d_->rowSel);
        c0 = std::min(d_->col, d_->colSel), c1 = std::max(d_->col, d_->colSel);
    }
    for (int32_t r = r0; r <= r1; ++r)
        for (int32_t c = c0; c <= c1; ++c) d_->cells[static_cast<size_t>(r)][static_cast<size_t>(c)].back = v;
}
int32_t FlexGrid::CellForeColor() const {
    return d_->cells[static_cast<size_t>(d_->row)][static_cast<size_t>(d_->col)].fore;
}
void FlexGrid::CellForeColor(int32_t v) {
    Touch();
    d_->cells[static_cast<size_t>(d_->row)][static_cast<size_t>(d_->col)].fore = v;
}
bool FlexGrid::CellFontBold() const {
    return d_->cells[static_cast<size_t>(d_->row)][static_cast<size_t>(d_->col)].bold;
}
void FlexGrid::CellFontBold(bool v) { d_->cells[static_cast<size_t>(d_->row)][static_cast<size_t>(d_->col)].bold = v; }
int32_t FlexGrid::CellBackColorAt(int32_t row, int32_t col) const {
    CheckCell(row, col);
    return d_->cells[static_cast<size_t>(row)][static_cast<size_t>(col)].back;
}
int16_t FlexGrid::FillStyle() const { return d_->fillStyle; }
void FlexGrid::FillStyle(int16_t v) { d_->fillStyle = v; }
int16_t FlexGrid::SelectionMode() const { return d_->selectionMode; }
void FlexGrid::SelectionMode(int16_t v) { d_->selectionMode = v; }

void FlexGrid::AddItem(std::string item, int32_t index) {
    Touch();
    if (index > d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    std::vector<Impl::Cell> row(static_cast<size_t>(d_->cols));
    size_t c = 0, start = 0;
    for (;;) {
        size_t tab = item.find('\t', start);
        if (c < row.size()) row[c].text = item.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        ++c;
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    size_t pos = index < 0 ? static_cast<size_t>(d_->rows) : static_cast<size_t>(index);
    d_->cells.insert(d_->cells.begin() + static_cast<std::ptrdiff_t>(pos), std::move(row));
    d_->rowHeight.insert(d_->rowHeight.begin() + static_cast<std::ptrdiff_t>(pos), 240);
    d_->rowData.insert(d_->rowData.begin() + static_cast<std::ptrdiff_t>(pos), 0);
    ++d_->rows;
}

void FlexGrid::RemoveItem(int32_t index) {
    Touch();
    if (index < 0 || index >= d_->rows) vb::Raise(381, "Índice de fila no válido", "forms");
    if (index < d_->fixedRows || d_->rows - 1 <= d_->fixedRows)
        vb::Raise(err::InvalidPropertyValue, "No se puede quitar la última fila no fija", "forms");
    d_->cells.erase(d_->cells.begin() + index);
    d_->rowHeight.erase(d_->rowHeight.begin() + index);
    d_->rowData.erase(d_->rowData.begin() + index);
    --d_->rows;
    int32_t last = d_->rows - 1;
    d_->row = std::min(d_->row, last);
    d_->rowSel = std::min(d_->rowSel, last);
    d_->topRow = std::min(d_->topRow, last);
}

void FlexGrid::Clear() {
    Touch();
    for (auto& r : d_->cells)
        for (auto& c : r) c = Impl::Cell{};
}

bool FlexGrid::RowIsVisible(int32_t row) const {
    if (row < d_->fixedRows) return true;
    if (row < d_->topRow) return false;
    float h = 0;
    for (int32_t r = 0; r < d_->fixedRows; ++r) h += d_->rowHeight[static_cast<size_t>(r)];
    for (int32_t r = d_->topRow; r < row; ++r) h += d_->rowHeight[static_cast<size_t>(r)];
    return h + d_->rowHeight[static_cast<size_t>(row)] <= Height();
}

std::string FlexGrid::Displayed() const {
    return d_->cells[static_cast<size_t>(d_->row)][static_cast<size_t>(d_->col)].text;
}

void FlexGrid::DefaultKeyDown(int16_t code, int16_t) {
    int32_t r = d_->row, c = d_->col;
    if (code == vbKeyDown) r = std::min(d_->rows - 1, r + 1);
    else if (code == vbKeyUp) r = std::max(d_->fixedRows, r - 1);
    else if (code == vbKeyRight) c = std::min(d_->cols - 1, c + 1);
    else if (code == vbKeyLeft) c = std::max(d_->fixedCols, c - 1);
    else return;
    MoveTo(r, c);
}

void FlexGrid::UserCellClick(int32_t row, int32_t col) {
    CheckCell(row, col);
    MoveTo(std::max(row, d_->fixedRows), std::max(col, d_->fixedCols));
    Control::UserClick();
}

}  // namespace forms
