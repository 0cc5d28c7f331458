#include "shell.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "server/server.h"
#include "vb/strings.h"

namespace dorvandb {

namespace {

// Money and decimals show the decimals of their column's type, as the server's tools do.
std::string Scaled(const vb::Variant& v, int scale) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", scale, v.ToDouble());
    return buf;
}

std::string Text(const vb::Variant& v, const engine::ColumnInfo& col) {
    if (v.Type() == vb::VarType::Currency) return Scaled(v, 4);
    if (v.Type() == vb::VarType::Double && (col.type == engine::DataType::Numeric || col.type == engine::DataType::Decimal))
        return Scaled(v, col.scale);
    switch (v.Type()) {
    case vb::VarType::Null:
        return "NULL";
    case vb::VarType::Empty:
        return "";
    case vb::VarType::Date:
        return vb::IsoText(v.ToDate());
    case vb::VarType::Boolean:
        return v.ToBool() ? "1" : "0";
    case vb::VarType::ByteArray: {
        static const char hex[] = "0123456789ABCDEF";
        std::string s = "0x";
        for (unsigned char c : v.StringRef()) {
            s += hex[c >> 4];
            s += hex[c & 15];
        }
        return s;
    }
    default:
        return v.ToString();
    }
}

std::string Csv(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        q += c;
        if (c == '"') q += '"';
    }
    return q + "\"";
}

void PrintTable(const engine::RowSet& rs, std::ostream& out) {
    size_t n = rs.columns.size();
    std::vector<std::vector<std::string>> cells;
    std::vector<int64_t> width(n, 0);
    for (size_t c = 0; c < n; ++c) width[c] = vb::Len(rs.columns[c].name);
    for (auto& row : rs.rows) {
        std::vector<std::string> line;
        for (size_t c = 0; c < n; ++c) {
            std::string t = c < row.size() ? Text(row[c], rs.columns[c]) : "";
            // One line per row: line ends inside a value would break the table.
            for (auto& ch : t)
                if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
            width[c] = std::max(width[c], vb::Len(t));
            line.push_back(std::move(t));
        }
        cells.push_back(std::move(line));
    }
    auto emit = [&](const std::vector<std::string>& line) {
        std::string s;
        for (size_t c = 0; c < n; ++c) {
            if (c) s += ' ';
            s += c + 1 < n ? vb::PadRight(line[c], width[c]) : line[c];
        }
        out << s << '\n';
    };
    std::vector<std::string> head, rule;
    for (size_t c = 0; c < n; ++c) {
        head.push_back(rs.columns[c].name);
        rule.push_back(std::string(static_cast<size_t>(width[c]), '-'));
    }
    emit(head);
    emit(rule);
    for (auto& line : cells) emit(line);
    out << "\n(" << rs.rows.size() << (rs.rows.size() == 1 ? " fila)" : " filas)") << "\n\n";
}

void PrintCsv(const engine::RowSet& rs, std::ostream& out) {
    for (size_t c = 0; c < rs.columns.size(); ++c) out << (c ? "," : "") << Csv(rs.columns[c].name);
    out << "\r\n";
    for (auto& row : rs.rows) {
        for (size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << (row[c].IsNull() ? "" : Csv(Text(row[c], rs.columns[c])));
        out << "\r\n";
    }
}

void PrintMessage(const engine::ServerMessage& m, std::ostream& err) {
    if (m.severity <= 10) {
        err << m.text << '\n';
        return;
    }
    err << "Msg " << m.native << ", Nivel " << m.severity << ", Estado " << m.state << ":\n" << m.text << '\n';
}

bool RunBatch(engine::Session& db, const std::string& batch, bool csv, std::ostream& out, std::ostream& err) {
    bool ok = true;
    try {
        auto r = db.Execute(batch);
        for (auto& m : r.messages) PrintMessage(m, err);
        for (auto& rs : r.rowsets) csv ? PrintCsv(rs, out) : PrintTable(rs, out);
        if (r.rowsets.empty() && r.recordsAffected >= 0 && !csv)
            out << "(" << r.recordsAffected << (r.recordsAffected == 1 ? " fila afectada)" : " filas afectadas)")
                << "\n\n";
    } catch (const engine::DbError& e) {
        ok = false;
        if (const engine::BatchResult* r = e.Partial()) {
            // the batch went on past statements that failed alone: its rows and errors in their order
            size_t shown = 0;
            for (size_t k = 0; k < e.Errors().size(); ++k) {
                size_t before = k < e.RowsetsBefore().size() ? e.RowsetsBefore()[k] : shown;
                for (; shown < before && shown < r->rowsets.size(); ++shown) {
                    out.flush();
                    csv ? PrintCsv(r->rowsets[shown], out) : PrintTable(r->rowsets[shown], out);
                }
                out.flush();
                PrintMessage(e.Errors()[k], err);
                err.flush();
            }
            for (auto& m : r->messages) PrintMessage(m, err);
            for (; shown < r->rowsets.size(); ++shown) csv ? PrintCsv(r->rowsets[shown], out) : PrintTable(r->rowsets[shown], out);
            out.flush();
            err.flush();
            return ok;
        }
        for (auto& m : e.Errors()) PrintMessage(m, err);
        if (e.Errors().empty()) err << "Error " << e.Number() << ": " << e.Description() << '\n';
    } catch (const vb::Error& e) {
        ok = false;
        err << "Error " << e.Number() << ": " << e.Description() << '\n';
    }
    out.flush();
    err.flush();
    return ok;
}

}  // namespace

bool RunScript(engine::Session& db, std::istream& in, bool csv, std::ostream& out, std::ostream& err) {
    bool ok = true;
    std::string batch, line;
    auto send = [&] {
        // The same batches as server::SplitBatches finds in a whole text.
        auto parts = server::SplitBatches(batch + "\n");
        for (auto& p : parts) ok = RunBatch(db, p, csv, out, err) && ok;
        batch.clear();
    };
    while (std::getline(in, line)) {
        std::string t = vb::UCase(line);
        t.erase(0, t.find_first_not_of(" \t\r"));
        t.erase(t.find_last_not_of(" \t\r") + 1);
        if (t == "GO") send();
        else batch += line + "\n";
    }
    send();
    return ok;
}

}  // namespace dorvandb
