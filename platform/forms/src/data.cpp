#ifdef FORMS_WITH_ADO
#include "forms/data.h"

#include <algorithm>

#include "forms/form.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

struct DataControl::Impl {
    ado::Recordset rs;
    int32_t listener = 0;
    std::vector<DataGrid*> grids;
};

DataControl::DataControl(Form* owner, std::string name)
    : Control(owner, std::move(name), "Adodc"), d_(std::make_unique<Impl>()) {
    TabStop(false);
}

DataControl::~DataControl() {
    if (!d_->rs.IsNothing() && d_->listener) d_->rs.RemoveListener(d_->listener);
    for (DataGrid* g : d_->grids) g->SourceGone(false);
}

std::shared_ptr<void> DataControl::SaveOwn() const { return std::make_shared<int>(0); }
void DataControl::RestoreOwn(const void*) {
    // Quietly: no grid event fires while the window unloads.
    if (!d_->rs.IsNothing() && d_->listener) d_->rs.RemoveListener(d_->listener);
    d_->rs = ado::Recordset();
    d_->listener = 0;
    for (DataGrid* g : d_->grids) g->SourceGone(true);
}

ado::Recordset DataControl::Recordset() const { return d_->rs; }

void DataControl::Recordset(const ado::Recordset& rs) {
    if (!d_->rs.IsNothing() && d_->listener) d_->rs.RemoveListener(d_->listener);
    d_->rs = rs;
    d_->listener = 0;
    if (!rs.IsNothing()) {
        d_->listener = d_->rs.AddListener([this](ado::Recordset::Notice n) {
            Notify(n == ado::Recordset::Notice::RecordsetChanged);
        });
    }
    Notify(true);
}

void DataControl::Refresh() {
    Touch();
    ado::Connection conn = ActiveConnection;
    if (conn.IsNothing() || conn.State() != ado::adStateOpen) {
        conn = ado::Connection::New();
        conn.Open(ConnectionString);
        ActiveConnection = conn;
    }
    ado::Recordset rs = ado::Recordset::New();
    rs.Open(RecordSource, conn, ado::adOpenStatic, ado::adLockOptimistic, CommandType);
    Recordset(rs);
}

void DataControl::Notify(bool whole) {
    auto grids = d_->grids;
    for (DataGrid* g : grids) g->SourceChanged(whole);
    Fire(MoveComplete);
}

// ---------------------------------------------------------------- grid

struct DataGrid::Impl {
    DataControl* source = nullptr;
    std::vector<GridColumn> columns;
    bool columnsSetByCode = false;
    int32_t lastRow = -1;
    int16_t col = 0;
};

DataGrid::DataGrid(Form* owner, std::string name) : Control(owner, std::move(name), "DataGrid"), d_(std::make_unique<Impl>()) {
    BackColor(vbWindowBackground);
}

DataGrid::~DataGrid() {
    if (d_->source) {
        auto& g = d_->source->d_->grids;
        g.erase(std::remove(g.begin(), g.end(), this), g.end());
    }
}

void DataGrid::SourceGone(bool keepSource) {
    if (!keepSource) d_->source = nullptr;
    if (!d_->columnsSetByCode) d_->columns.clear();
    d_->lastRow = -1;
    d_->col = 0;
}

DataControl* DataGrid::DataSource() const { return d_->source; }

void DataGrid::DataSource(DataControl* source) {
    if (d_->source) {
        auto& g = d_->source->d_->grids;
        g.erase(std::remove(g.begin(), g.end(), this), g.end());
    }
    d_->source = source;
    if (source) source->d_->grids.push_back(this);
    SourceChanged(true);
}

namespace {
bool Usable(const ado::Recordset& rs) { return !rs.IsNothing() && rs.State() == ado::adStateOpen; }
}  // namespace

void DataGrid::SourceChanged(bool whole) {
    ado::Recordset rs = d_->source ? d_->source->Recordset() : ado::Recordset();
    if (whole && !d_->columnsSetByCode) {
        d_->columns.clear();
        if (Usable(rs)) {
            auto f = rs.Fields();
            for (int32_t i = 0; i < f.Count(); ++i) {
                GridColumn c;
                c.Caption = f.Item(i).Name();
                c.DataField = c.Caption;
                d_->columns.push_back(c);
            }
        }
        d_->col = 0;
    }
    int32_t row = Row();
    if (row != d_->lastRow) {
        d_->lastRow = row;
        Fire(RowColChange);
    }
}

int16_t DataGrid::ColumnCount() const { return static_cast<int16_t>(d_->columns.size()); }

GridColumn& DataGrid::Columns(int16_t index) {
    if (index < 0 || index >= static_cast<int16_t>(d_->columns.size()))
        vb::Raise(vb::err::SubscriptOutOfRange, "Columna fuera de los límites", "forms");
    d_->columnsSetByCode = true;
    return d_->columns[static_cast<size_t>(index)];
}

int32_t DataGrid::RowCount() const {
    ado::Recordset rs = d_->source ? d_->source->Recordset() : ado::Recordset();
    return Usable(rs) ? rs.RecordCount() : 0;
}

std::string DataGrid::CellText(int32_t row, int16_t col) const {
    ado::Recordset rs = d_->source ? d_->source->Recordset() : ado::Recordset();
    if (!Usable(rs) || row < 0 || row >= rs.RecordCount() || col < 0 ||
        col >= static_cast<int16_t>(d_->columns.size()))
        vb::Raise(vb::err::SubscriptOutOfRange, "Celda fuera de los límites", "forms");
    ado::Recordset c = rs.Clone();
    c.AbsolutePosition(row + 1);
    vb::Variant v = c(d_->columns[static_cast<size_t>(col)].DataField).Value();
    return v.IsNull() || v.IsEmpty() ? std::string{} : v.ToString();
}

int32_t DataGrid::Row() const {
    ado::Recordset rs = d_->source ? d_->source->Recordset() : ado::Recordset();
    if (!Usable(rs) || rs.Eof() || rs.Bof()) return -1;
    int32_t p = rs.AbsolutePosition();
    return p > 0 ? p - 1 : -1;
}

void DataGrid::Row(int32_t v) {
    Touch();
    ado::Recordset rs = d_->source ? d_->source->Recordset() : ado::Recordset();
    if (!Usable(rs) || v < 0 || v >= rs.RecordCount())
        vb::Raise(vb::err::SubscriptOutOfRange, "Fila fuera de los límites", "forms");
    rs.AbsolutePosition(v + 1);
    // The recordset's notice reaches SourceChanged; a recordset that does not
    // notify still leaves the grid in step.
    if (Row() != d_->lastRow) SourceChanged(false);
}

int16_t DataGrid::Col() const { return d_->col; }
void DataGrid::Col(int16_t v) {
    if (v < 0 || v >= static_cast<int16_t>(d_->columns.size()))
        vb::Raise(vb::err::SubscriptOutOfRange, "Columna fuera de los límites", "forms");
    if (v == d_->col) return;
    d_->col = v;
    Fire(RowColChange);
}

std::string DataGrid::Text() const {
    int32_t r = Row();
    return r < 0 || d_->columns.empty() ? std::string{} : CellText(r, d_->col);
}

std::string DataGrid::Displayed() const { return Text(); }

void DataGrid::DefaultKeyDown(int16_t code, int16_t) {
    int32_t n = RowCount(), r = Row();
    if (n == 0) return;
    if (code == vbKeyDown && r + 1 < n) Row(r + 1);
    else if (code == vbKeyUp && r > 0) Row(r - 1);
    else if (code == vbKeyHome) Row(0);
    else if (code == vbKeyEnd) Row(n - 1);
}

void DataGrid::UserRowClick(int32_t row) {
    Row(row);
    Control::UserClick();
}

}  // namespace forms
#endif
