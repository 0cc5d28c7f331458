#pragma once
// The flex grid: a table of texts with fixed rows and columns, a current cell
// and a selection. Rows and columns are 0-based, fixed ones included.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/control.h"

namespace forms {

inline constexpr int16_t flexAlignLeftTop = 0;
inline constexpr int16_t flexAlignLeftCenter = 1;
inline constexpr int16_t flexAlignLeftBottom = 2;
inline constexpr int16_t flexAlignCenterCenter = 4;
inline constexpr int16_t flexAlignRightCenter = 7;
inline constexpr int16_t flexAlignGeneral = 9;

class FlexGrid : public Control {
public:
    FlexGrid(Form* owner, std::string name);
    ~FlexGrid() override;

    int32_t Rows() const;
    void Rows(int32_t v);  // keeps the texts of the rows that stay; error 380 below FixedRows
    int32_t Cols() const;
    void Cols(int32_t v);
    int32_t FixedRows() const;
    void FixedRows(int32_t v);  // error 380 when not below Rows
    int32_t FixedCols() const;
    void FixedCols(int32_t v);
    // Error 381 outside the grid.
    std::string TextMatrix(int32_t row, int32_t col) const;
    void TextMatrix(int32_t row, int32_t col, std::string v);
    // The current cell's text.
    std::string Text() const;
    void Text(std::string v);
    // Setting Row or Col fires RowColChange when it changes (and collapses the selection).
    int32_t Row() const;
    void Row(int32_t v);
    int32_t Col() const;
    void Col(int32_t v);
    int32_t RowSel() const;
    void RowSel(int32_t v);
    int32_t ColSel() const;
    void ColSel(int32_t v);
    int32_t TopRow() const;
    void TopRow(int32_t v);
    int32_t LeftCol() const;
    void LeftCol(int32_t v);
    float ColWidth(int32_t col) const;
    void ColWidth(int32_t col, float v);
    float RowHeight(int32_t row) const;
    void RowHeight(int32_t row, float v);
    int16_t ColAlignment(int32_t col) const;
    void ColAlignment(int32_t col, int16_t v);
    int32_t RowData(int32_t row) const;
    void RowData(int32_t row, int32_t v);
    // The current cell's colours (the selection's when FillStyle is 1).
    int32_t CellBackColor() const;
    void CellBackColor(int32_t v);
    int32_t CellForeColor() const;
    void CellForeColor(int32_t v);
    bool CellFontBold() const;
    void CellFontBold(bool v);
    int32_t CellBackColorAt(int32_t row, int32_t col) const;
    int16_t FillStyle() const;
    void FillStyle(int16_t v);
    int16_t SelectionMode() const;
    void SelectionMode(int16_t v);
    // AddItem with the cells separated by tabs, at the end or before row index.
    void AddItem(std::string item, int32_t index = -1);
    // Error 380 on a fixed row or the last non-fixed one.
    void RemoveItem(int32_t index);
    // Empties every cell (the structure stays).
    void Clear();
    bool RowIsVisible(int32_t row) const;
    bool Focusable() const override { return true; }
    std::string Displayed() const override;  // the current cell's text
    void DefaultKeyDown(int16_t keyCode, int16_t shift) override;

    Handler RowColChange;
    Handler EnterCell;
    Handler LeaveCell;
    Handler SelChange;
    // A person clicks (or double-clicks) a cell.
    void UserCellClick(int32_t row, int32_t col);

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    void CheckCell(int32_t row, int32_t col) const;
    void MoveTo(int32_t row, int32_t col);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace forms
