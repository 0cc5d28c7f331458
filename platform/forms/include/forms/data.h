#pragma once
// The data control and the data grid bound to it. The data control holds a
// recordset (set by code, or opened from RecordSource on Refresh); the grid
// shows its rows and moves its current row. Grid rows are 0-based positions in
// the recordset (row n is AbsolutePosition n + 1).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "forms/control.h"

namespace forms {

class DataGrid;

class DataControl : public Control {
public:
    DataControl(Form* owner, std::string name);
    ~DataControl() override;
    std::string ConnectionString;
    std::string RecordSource;
    int32_t CommandType = ado::adCmdText;
    std::string Caption;
    // The connection Refresh opens RecordSource on; when Nothing, Refresh opens
    // one from ConnectionString.
    ado::Connection ActiveConnection;
    ado::Recordset Recordset() const;
    // Binds the rows (Nothing unbinds); the bound grids show them from their first row.
    void Recordset(const ado::Recordset& rs);
    // Opens RecordSource again; the recordset's own errors (vb::Error) pass through.
    void Refresh();
    bool HasTabIndex() const override { return false; }
    Handler MoveComplete;

protected:
    // An unloaded window's data control lets its rows go.
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    friend class DataGrid;
    void Notify(bool whole);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

struct GridColumn {
    std::string Caption;
    std::string DataField;
    float Width = 1215;
    int16_t Alignment = 0;
    bool Visible = true;
};

class DataGrid : public Control {
public:
    DataGrid(Form* owner, std::string name);
    ~DataGrid() override;
    DataControl* DataSource() const;
    void DataSource(DataControl* source);
    // Columns follow the recordset's fields unless the window set them.
    int16_t ColumnCount() const;
    GridColumn& Columns(int16_t index);  // 0-based; error 9 out of range
    int32_t RowCount() const;            // the recordset's rows, 0 unbound or closed
    // Error 9 out of range; the Null of a field shows "".
    std::string CellText(int32_t row, int16_t col) const;
    int32_t Row() const;  // -1 with no current row
    // Moves the recordset; RowColChange when it changes.
    void Row(int32_t v);
    int16_t Col() const;
    void Col(int16_t v);
    std::string Text() const;  // the current cell
    bool AllowUpdate = false;
    bool AllowAddNew = false;
    bool AllowDelete = false;
    std::string Caption;
    bool Focusable() const override { return true; }
    std::string Displayed() const override;
    void DefaultKeyDown(int16_t keyCode, int16_t shift) override;

    Handler RowColChange;
    std::function<void(int16_t ColIndex)> HeadClick;
    void UserRowClick(int32_t row);

private:
    friend class DataControl;
    void SourceChanged(bool whole);
    void SourceGone(bool keepSource);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace forms
