#include "ado/ado.h"

#include "ado_internal.h"
#include "vb/strings.h"

namespace ado {

namespace {

constexpr const char* kSrc = "ADODB.Field";

const engine::ColumnInfo& Col(const std::shared_ptr<RecordsetImpl>& r, int32_t i) {
    const auto& cols = r->store ? r->store->columns : r->appended;
    // A Field kept past Close (or Requery to other columns) no longer names a column.
    if (i < 0 || static_cast<size_t>(i) >= cols.size()) Fail(adErrObjectClosed, kSrc);
    return cols[static_cast<size_t>(i)];
}

bool IsText(int32_t t) {
    return t == adChar || t == adWChar || t == adVarChar || t == adVarWChar || t == adLongVarChar ||
           t == adLongVarWChar || t == adBSTR;
}

bool IsBinary(int32_t t) { return t == adBinary || t == adVarBinary || t == adLongVarBinary; }

}  // namespace

// ---- Fields ----

int32_t Fields::Count() const {
    const auto& cols = r_->store ? r_->store->columns : r_->appended;
    return static_cast<int32_t>(cols.size());
}

Field Fields::Item(int32_t index) const {
    if (index < 0 || index >= Count()) Fail(adErrItemNotFound, "ADODB.Fields");
    return Field(r_, index);
}

Field Fields::Item(std::string_view name) const {
    int32_t i = r_->ColumnIndex(name);
    if (i < 0) Fail(adErrItemNotFound, "ADODB.Fields");
    return Field(r_, i);
}

bool Fields::Exists(std::string_view name) const { return r_->ColumnIndex(name) >= 0; }

void Fields::Append(std::string_view name, int32_t type, int32_t definedSize, int32_t attributes) {
    if (r_->open) Fail(adErrObjectOpen, "ADODB.Fields");
    if (name.empty() || r_->ColumnIndex(name) >= 0) Fail(adErrInvalidArgument, "ADODB.Fields");
    engine::ColumnInfo c;
    c.name = std::string(name);
    c.type = ToEngineType(type);
    c.definedSize = definedSize > 0 ? definedSize : FixedSize(type);
    c.nullable = attributes == adFldUnspecified || (attributes & (adFldIsNullable | adFldMayBeNull)) != 0;
    r_->appended.push_back(std::move(c));
}

// ---- Field ----

std::string Field::Name() const { return Col(r_, index_).name; }
int32_t Field::Type() const { return static_cast<int32_t>(Col(r_, index_).type); }

int32_t Field::DefinedSize() const {
    const auto& c = Col(r_, index_);
    if (c.definedSize > 0) return c.definedSize;
    return FixedSize(static_cast<int32_t>(c.type));
}

int32_t Field::ActualSize() const {
    vb::Variant v = Value();
    if (v.IsNull() || v.IsEmpty()) return 0;
    int32_t t = Type();
    if (v.Type() == vb::VarType::ByteArray) return static_cast<int32_t>(v.StringRef().size());
    if (IsText(t)) return static_cast<int32_t>(vb::Len(v.ToString()));
    return DefinedSize();
}

int32_t Field::Attributes() const {
    const auto& c = Col(r_, index_);
    int32_t t = static_cast<int32_t>(c.type);
    int32_t a = adFldUnknownUpdatable;
    if (!c.readOnly) a |= adFldUpdatable;
    if (c.nullable) a |= adFldIsNullable | adFldMayBeNull;
    if (t == adLongVarChar || t == adLongVarWChar || t == adLongVarBinary) a |= adFldLong | adFldMayDefer;
    else if (t != adVarChar && t != adVarWChar && t != adVarBinary) a |= adFldFixed;
    if (c.isKey) a |= adFldKeyColumn;
    return a;
}

int32_t Field::Precision() const {
    const auto& c = Col(r_, index_);
    if (c.precision) return c.precision;
    switch (static_cast<int32_t>(c.type)) {
    case adInteger:
        return 10;
    case adSmallInt:
        return 5;
    case adTinyInt:
    case adUnsignedTinyInt:
        return 3;
    case adBigInt:
        return 19;
    case adDouble:
        return 15;
    case adCurrency:
        return 19;
    default:
        return 255;
    }
}

int32_t Field::NumericScale() const {
    const auto& c = Col(r_, index_);
    if (c.scale) return c.scale;
    return static_cast<int32_t>(c.type) == adCurrency ? 4 : 255;
}

vb::Variant Field::Value() const {
    Col(r_, index_);
    return r_->Current().values[static_cast<size_t>(index_)];
}

void Field::Value(const vb::Variant& value) {
    auto& r = *r_;
    r.RequireUpdatable();
    Row& row = r.Current();
    const auto& c = Col(r_, index_);
    // Identity and computed columns belong to the server.
    if (c.readOnly && r.conn) FailText(kMultipleStep, "Multiple-step operation generated errors. Check each status value.", kSrc);
    vb::Variant v = ConvertForColumn(c, value);
    r.BeginEdit();
    row.Keep();
    row.values[static_cast<size_t>(index_)] = std::move(v);
    row.changed[static_cast<size_t>(index_)] = true;
}

vb::Variant Field::OriginalValue() const {
    Col(r_, index_);
    return r_->Current().Original()[static_cast<size_t>(index_)];
}

vb::Variant Field::GetChunk(int32_t length) {
    auto& r = *r_;
    vb::Variant v = Value();
    if (length < 0) Fail(adErrInvalidArgument, kSrc);
    if (r.chunkField != index_) {
        r.chunkField = index_;
        r.chunkOffset = 0;
    }
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::ByteArray) {
        const std::string& b = v.StringRef();
        if (r.chunkOffset >= b.size()) return vb::Variant(vb::Null);
        std::string part = b.substr(r.chunkOffset, static_cast<size_t>(length));
        r.chunkOffset += part.size();
        return vb::Variant::Bytes(std::move(part));
    }
    std::string s = v.ToString();
    int64_t chars = vb::Len(s);
    if (static_cast<int64_t>(r.chunkOffset) >= chars) return vb::Variant(vb::Null);
    std::string part = vb::Mid(s, static_cast<int64_t>(r.chunkOffset) + 1, length);
    r.chunkOffset += static_cast<size_t>(vb::Len(part));
    return vb::Variant(std::move(part));
}

void Field::AppendChunk(const vb::Variant& data) {
    auto& r = *r_;
    r.RequireUpdatable();
    int32_t t = Type();
    if (!IsText(t) && !IsBinary(t)) Fail(adErrIllegalOperation, kSrc);
    Row& row = r.Current();
    vb::Variant cur = row.values[static_cast<size_t>(index_)];
    bool first = r.appendField != index_;
    std::string joined;
    if (!first && !cur.IsNull() && !cur.IsEmpty())
        joined = cur.Type() == vb::VarType::ByteArray ? cur.StringRef() : cur.ToString();
    if (!data.IsNull() && !data.IsEmpty())
        joined += data.Type() == vb::VarType::ByteArray ? data.StringRef() : data.ToString();
    Value(IsBinary(t) ? vb::Variant::Bytes(std::move(joined)) : vb::Variant(std::move(joined)));
    r.appendField = index_;
}

}  // namespace ado
