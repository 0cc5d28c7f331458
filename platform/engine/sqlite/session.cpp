// A session: opening with the login check, running batches statement by
// statement, transactions with the original server's nesting count, variables,
// procedure calls, and values converted both ways.
#include <algorithm>
#include <charconv>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "admin_impl.h"
#include "backend.h"
#include "decimal.h"
#include "errors.h"
#include "session_impl.h"
#include "type_rules.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace engine {

using namespace tsql;

namespace {

std::string Lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string QuoteId(std::string_view name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

const auto g_started = std::chrono::steady_clock::now();

std::mutex& ProcMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, ProcFn>& Procs() {
    static std::map<std::string, ProcFn> procs;
    return procs;
}

void ExecSimple(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string m = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        Fail(ado::Generic, 0, m);
    }
}

// ---------------------------------------------------------------- values

// A value out of an integer type's range: 220 naming it for a small integer,
// 8115 otherwise, as the original server answers.
[[noreturn]] void Overflow(IntKind kind, bool, const std::string& shown) {
    int k = static_cast<int>(kind);
    if (kind == IntKind::SmallInt || kind == IntKind::TinyInt)
        Fail(ado::Syntax, 220, "Arithmetic overflow error for data type " + IntKindName(k) + ", value = " + shown + ".");
    Fail(ado::Syntax, 8115, "Arithmetic overflow error converting expression to data type " + IntKindName(k) + ".");
}

bool DoubleToInt64(double d, int64_t& out) {
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

// A value about to be written as an integer of the kind; text that is no whole
// number is left to the conversion that follows.
void CheckInt(IntKind kind, bool store, const vb::Variant& v) {
    int64_t n = 0;
    std::string shown;
    switch (v.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null: return;
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Byte:
        case vb::VarType::Boolean: n = v.ToLong(); break;
        case vb::VarType::String: {
            std::string t = vb::Trim(v.StringRef());
            if (t.empty() || t.find_first_not_of("+-0123456789") != std::string::npos) return;
            errno = 0;
            n = std::strtoll(t.c_str(), nullptr, 10);
            if (errno == ERANGE) Overflow(kind, store, t);
            shown = t;
            break;
        }
        default: {
            double d;
            try {
                d = v.ToDouble();
            } catch (const vb::Error&) {
                return;
            }
            if (!DoubleToInt64(std::trunc(d), n)) Overflow(kind == IntKind::None ? IntKind::BigInt : kind, store, v.ToString());
            shown = v.ToString();
        }
    }
    if (!IntFits(static_cast<int>(kind), n)) Overflow(kind, store, shown.empty() ? std::to_string(n) : shown);
}

SqlType TypeOfValue(int sqliteType) {
    SqlType t;
    switch (sqliteType) {
        case SQLITE_INTEGER: t.name = "INT"; break;
        case SQLITE_FLOAT: t.name = "FLOAT"; break;
        case SQLITE_BLOB: t.name = "VARBINARY"; t.size = -1; break;
        default: t.name = "VARCHAR"; t.size = 8000; break;
    }
    return t;
}

vb::Variant ToVariant(sqlite3_stmt* st, int i, const SqlType& t) {
    int type = sqlite3_column_type(st, i);
    if (type == SQLITE_NULL) return vb::Variant(vb::Null);
    auto text = [&] {
        const unsigned char* p = sqlite3_column_text(st, i);
        return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, i)));
    };
    auto number = [&]() -> double {
        if (type == SQLITE_TEXT) return vb::Val(text());
        return sqlite3_column_double(st, i);
    };
    switch (t.Class()) {
        case TypeClass::Date: {
            if (type == SQLITE_TEXT) {
                if (auto d = IsoToDate(text())) return vb::Variant(*d);
                return vb::Variant(text());
            }
            return vb::Variant(vb::Date(sqlite3_column_double(st, i)));
        }
        case TypeClass::Bit: return vb::Variant(number() != 0);
        case TypeClass::Money: return vb::Variant::Currency(number());
        case TypeClass::Float: {
            double d = number();
            // a decimal holds exactly its scale; binary sums would show their noise
            if ((t.name == "DECIMAL" || t.name == "NUMERIC") && t.scale >= 0 && t.scale <= 10 && std::fabs(d) < 1e15) {
                double p = std::pow(10.0, t.scale);
                d = std::round(d * p) / p;
            }
            return vb::Variant(d);
        }
        case TypeClass::Integer: {
            if (type == SQLITE_FLOAT || type == SQLITE_TEXT) {
                double d = number();
                if (d != std::trunc(d)) return vb::Variant(d);
            }
            int64_t v = 0;
            if (type == SQLITE_INTEGER) v = sqlite3_column_int64(st, i);
            else if (!DoubleToInt64(number(), v)) Overflow(IntKind::BigInt, false, "");
            // an int result past its range is the arithmetic overflow the original server raises
            if (t.name == "INT" && (v < INT32_MIN || v > INT32_MAX)) Overflow(IntKind::Int, false, "");
            if (t.name == "SMALLINT" && v >= INT16_MIN && v <= INT16_MAX) return vb::Variant(static_cast<int16_t>(v));
            if (t.name == "TINYINT" && v >= 0 && v <= 255) return vb::Variant(static_cast<uint8_t>(v));
            return vb::Variant(v);
        }
        case TypeClass::Binary: {
            const void* p = sqlite3_column_blob(st, i);
            return vb::Variant::Bytes(std::string(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, i))));
        }
        case TypeClass::Text:
            if (type == SQLITE_BLOB) {
                const void* p = sqlite3_column_blob(st, i);
                return vb::Variant(std::string(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, i))));
            }
            if (type == SQLITE_FLOAT) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.15g", sqlite3_column_double(st, i));
                return vb::Variant(std::string(buf));
            }
            return vb::Variant(text());
        default:
            break;
    }
    switch (type) {
        case SQLITE_INTEGER: return vb::Variant(static_cast<int64_t>(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT: return vb::Variant(sqlite3_column_double(st, i));
        case SQLITE_BLOB: {
            const void* p = sqlite3_column_blob(st, i);
            return vb::Variant::Bytes(std::string(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, i))));
        }
        default: return vb::Variant(text());
    }
}

void BindVariant(sqlite3_stmt* st, int idx, const vb::Variant& v, bool dateOnly = false) {
    switch (v.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null: sqlite3_bind_null(st, idx); break;
        case vb::VarType::Boolean: sqlite3_bind_int(st, idx, v.ToBool() ? 1 : 0); break;
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Byte: sqlite3_bind_int64(st, idx, v.ToLong()); break;
        case vb::VarType::Double: {
            // SQLite would keep Inf and turn NaN into a Null: the server holds neither
            double d = v.ToDouble();
            if (!std::isfinite(d))
                Fail(ado::Syntax, 8115, "Arithmetic overflow error converting expression to data type float.");
            sqlite3_bind_double(st, idx, d);
            break;
        }
        case vb::VarType::Currency: sqlite3_bind_double(st, idx, static_cast<double>(v.CurrencyValue()) / 10000.0); break;
        case vb::VarType::Date: {
            std::string iso = DateToIso(v.ToDate(), dateOnly);
            sqlite3_bind_text(st, idx, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case vb::VarType::ByteArray:
            sqlite3_bind_blob(st, idx, v.StringRef().data(), static_cast<int>(v.StringRef().size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_text(st, idx, v.StringRef().data(), static_cast<int>(v.StringRef().size()), SQLITE_TRANSIENT);
            break;
    }
}

bool IsDateType(DataType t) { return t == DataType::Date || t == DataType::DBDate || t == DataType::DBTimeStamp; }

// A caller's parameter as the provider would send it: a date parameter given as
// text is read as the workstation writes dates.
vb::Variant ParamValue(const Parameter& p) {
    if (IsDateType(p.type) && p.value.Type() == vb::VarType::String && !p.value.StringRef().empty()) {
        try {
            return vb::Variant(vb::CDate(p.value));
        } catch (const vb::Error&) {
            Fail(ado::CantConvert, 241, "Conversion failed when converting date and/or time from character string.", 16,
                 "22007");
        }
    }
    return p.value;
}

// An exact number stored as MONEY (precision 0) or DECIMAL(p,s): rounded to its
// scale, refused when it does not fit; `from` names the source type in the message.
vb::Variant ExactStored(dec::Dec d, bool money, int precision, int scale, const char* from) {
    if (money) {
        d = dec::Rescale(d, 4);
        const dec::Int max = static_cast<dec::Int>(922337203685477) * 10000 + 5807;
        if (dec::Overflowed(d) || d.m > max || d.m < -max - 1)
            Fail(ado::Syntax, 8115, std::string("Arithmetic overflow error converting ") +
                                        (std::string_view(from) == "float" ? "float" : "expression") + " to data type money.");
        return vb::Variant::CurrencyRaw(static_cast<int64_t>(d.m));
    }
    int p = precision > 0 ? precision : 18;
    d = dec::Rescale(d, scale);
    if (dec::IntegerDigits(d) > p - scale)
        Fail(ado::Syntax, 8115, std::string("Arithmetic overflow error converting ") + from + " to data type numeric.");
    return vb::Variant(dec::ToDouble(d));
}

// A text read as a MONEY or DECIMAL value; refused with the server's message.
dec::Dec ExactFromText(std::string_view text, bool money) {
    auto p = dec::Parse(text, money);
    if (!p) {
        if (money) Fail(ado::CantConvert, 235, "Cannot convert a char value to money. The char value has incorrect syntax.");
        Fail(ado::CantConvert, 8114, "Error converting data type varchar to numeric.");
    }
    return *p;
}

// A value held by a MONEY or DECIMAL(p,s) variable: rounded to its scale,
// refused when it does not fit.
vb::Variant ExactValue(const vb::Variant& v, bool money, int precision, int scale) {
    dec::Dec d;
    switch (v.Type()) {
        case vb::VarType::Currency: d = dec::Dec{v.CurrencyValue(), 4}; break;
        case vb::VarType::Integer:
        case vb::VarType::Long:
        case vb::VarType::Byte:
        case vb::VarType::Boolean: d = dec::FromInt(v.ToLong()); break;
        case vb::VarType::String: d = ExactFromText(v.StringRef(), money); break;
        default: d = dec::FromDouble(v.ToDouble()); break;
    }
    return ExactStored(d, money, precision, scale,
                       v.Type() == vb::VarType::String ? "varchar" : v.Type() == vb::VarType::Double ? "float" : "int");
}

vb::Variant ExactValue(const vb::Variant& v, const SqlType& t) {
    return ExactValue(v, t.Class() == TypeClass::Money, t.precision, t.scale);
}

// A value assigned to a variable or parameter of a declared type.
vb::Variant Coerce(const vb::Variant& v, const SqlType& t, const std::string& dateFormat) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    try {
        switch (t.Class()) {
            case TypeClass::Date:
                if (v.Type() == vb::VarType::Date) return v;
                if (v.Type() == vb::VarType::String) {
                    auto iso = ParseDateText(v.StringRef(), dateFormat, t.DateOnly());
                    if (!iso) DateConversionFailed(v.StringRef(), dateFormat, t.DateOnly());
                    return vb::Variant(*IsoToDate(*iso));
                }
                return vb::Variant(vb::Date(v.ToDouble() + 2.0));
            case TypeClass::Integer:
                if (v.Type() == vb::VarType::String) {
                    std::string s = vb::Trim(v.StringRef());
                    if (s.empty() || s.find_first_not_of("+-0123456789") != std::string::npos)
                        Fail(ado::CantConvert, 245, "Conversion failed when converting the varchar value '" + v.StringRef() +
                                                        "' to data type int.");
                }
                CheckInt(IntKindOf(t), true, v);
                if (t.name == "BIGINT") {
                    if (v.Type() == vb::VarType::Long) return v;
                    int64_t n = 0;
                    if (v.Type() == vb::VarType::String) n = std::strtoll(vb::Trim(v.StringRef()).c_str(), nullptr, 10);
                    else DoubleToInt64(std::trunc(v.ToDouble()), n);
                    return vb::Variant(n);
                }
                return vb::Variant(static_cast<int32_t>(std::trunc(v.ToDouble())));
            case TypeClass::Float:
                if (t.name == "DECIMAL" || t.name == "NUMERIC") return ExactValue(v, t);
                return vb::Variant(v.ToDouble());
            case TypeClass::Money: return ExactValue(v, t);
            case TypeClass::Bit:
                if (v.Type() == vb::VarType::String) {
                    std::string u = Upper(vb::Trim(v.StringRef()));
                    if (u == "TRUE") return vb::Variant(true);
                    if (u == "FALSE") return vb::Variant(false);
                }
                return vb::Variant(v.ToDouble() != 0);
            case TypeClass::Text: {
                std::string s = v.Type() == vb::VarType::Date ? DateToIso(v.ToDate()) : v.ToString();
                if (t.size > 0 && vb::Len(s) > t.size) s = vb::Left(s, t.size);
                // CHAR(n) holds n characters, filled with blanks
                if ((t.name == "CHAR" || t.name == "NCHAR") && t.size > 0 && vb::Len(s) < t.size)
                    s.append(static_cast<size_t>(t.size - vb::Len(s)), ' ');
                return vb::Variant(s);
            }
            case TypeClass::Binary:
                if (v.Type() == vb::VarType::ByteArray) return v;
                return vb::Variant::Bytes(v.ToString());
            default: return v;
        }
    } catch (const DbError&) {
        throw;
    } catch (const vb::Error&) {
        Fail(ado::CantConvert, 8114, "Error converting data type " + Lower(v.TypeName()) + " to " + Lower(t.name) + ".");
    }
}

}  // namespace

// ---------------------------------------------------------------- errors

void DateConversionFailed(std::string_view text, std::string_view dateFormat, bool dateOnly) {
    if (DateErrorNumber(text, dateFormat, dateOnly) == 242) Fail(ado::CantConvert, 242, DateOutOfRangeText(), 16, "22008");
    Fail(ado::CantConvert, 241, "Conversion failed when converting date and/or time from character string.", 16, "22007");
}

// A lock waited for past SET LOCK_TIMEOUT: the statement ends, the transaction stays.
[[noreturn]] void LockTimedOut() { Fail(ado::Generic, 1222, "Lock request time out period exceeded.", 16, "HY000"); }

void RaiseSqlite(SessionImpl& s, int rc, const std::string& msg, const std::string& verb) {
    std::string dbName = s.DatabaseName();
    auto terminated = [] {
        ServerMessage m;
        m.native = 3621;
        m.severity = 0;
        m.text = "The statement has been terminated.";
        m.sqlState = "01000";
        return m;
    };
    auto fail2 = [&](int32_t adoNumber, int32_t native, std::string text, std::string state) {
        ServerMessage m;
        m.native = native;
        m.severity = 16;
        m.text = std::move(text);
        m.sqlState = std::move(state);
        throw DbError(adoNumber, {m, terminated()});
    };
    if (!msg.empty() && msg[0] == '#') {
        auto colon = msg.find(':');
        int native = std::atoi(msg.c_str() + 1);
        std::string text = msg.substr(colon + 1);
        if (native == 2627 || native == 2601) fail2(ado::Constraint, native, text, "23000");
        int32_t adoNumber = (native == 241 || native == 242 || native == 245 || native == 8114 || native == 206 ||
                             native == 235)
                                ? ado::CantConvert
                            : native == 8152 ? static_cast<int32_t>(0x80040E57u)
                                             : ado::Syntax;
        Fail(adoNumber, native, text, 16, native == 241 ? "22007" : native == 242 ? "22008" : "42000");
    }
    int primary = rc & 0xFF;
    if (primary == SQLITE_CONSTRAINT) {
        // "UNIQUE constraint failed: T.a, T.b"
        std::string table, cols;
        auto colon = msg.find(": ");
        if (colon != std::string::npos) {
            std::string rest = msg.substr(colon + 2);
            auto dot = rest.find('.');
            if (dot != std::string::npos) table = rest.substr(0, dot);
            cols = rest;
        }
        if (rc == SQLITE_CONSTRAINT_FOREIGNKEY) {
            if (verb == "DELETE" || verb == "UPDATE")
                fail2(ado::Constraint, 547,
                      "The " + verb + " statement conflicted with a REFERENCE or FOREIGN KEY constraint. The conflict occurred in database \"" +
                          dbName + "\".",
                      "23000");
            fail2(ado::Constraint, 547,
                  "The " + verb + " statement conflicted with the FOREIGN KEY constraint. The conflict occurred in database \"" +
                      dbName + "\".",
                  "23000");
        }
        if (rc == SQLITE_CONSTRAINT_CHECK) {
            std::string name = colon != std::string::npos ? msg.substr(colon + 2) : "";
            fail2(ado::Constraint, 547,
                  "The " + verb + " statement conflicted with the CHECK constraint \"" + name +
                      "\". The conflict occurred in database \"" + dbName + "\".",
                  "23000");
        }
        if (rc == SQLITE_CONSTRAINT_NOTNULL) {
            std::string col = cols.substr(cols.find('.') == std::string::npos ? 0 : cols.find('.') + 1);
            fail2(ado::Constraint, 515,
                  "Cannot insert the value NULL into column '" + col + "', table '" + dbName + ".dbo." + table +
                      "'; column does not allow nulls. " + verb + " fails.",
                  "23000");
        }
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE) {
            // which unique structure: a unique index made by CREATE UNIQUE INDEX reports 2601
            std::vector<std::string> wanted;
            {
                size_t p = 0;
                while (p < cols.size()) {
                    auto comma = cols.find(", ", p);
                    std::string one = cols.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
                    auto d = one.find('.');
                    wanted.push_back(Lower(d == std::string::npos ? one : one.substr(d + 1)));
                    if (comma == std::string::npos) break;
                    p = comma + 2;
                }
            }
            std::string indexName;
            sqlite3_stmt* st = nullptr;
            std::string q = "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = ?1 "
                            "UNION ALL SELECT name FROM temp.sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = ?1";
            if (sqlite3_prepare_v2(s.Db(), q.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
                while (indexName.empty() && sqlite3_step(st) == SQLITE_ROW) {
                    std::string ix = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    sqlite3_stmt* info = nullptr;
                    std::vector<std::string> got;
                    if (sqlite3_prepare_v2(s.Db(), "SELECT name FROM pragma_index_info(?1)", -1, &info, nullptr) == SQLITE_OK) {
                        sqlite3_bind_text(info, 1, ix.c_str(), -1, SQLITE_TRANSIENT);
                        while (sqlite3_step(info) == SQLITE_ROW)
                            got.push_back(Lower(reinterpret_cast<const char*>(sqlite3_column_text(info, 0))));
                    }
                    sqlite3_finalize(info);
                    if (got == wanted) indexName = ix;
                }
            }
            sqlite3_finalize(st);
            if (!indexName.empty())
                fail2(ado::Constraint, 2601,
                      "Cannot insert duplicate key row in object 'dbo." + table + "' with unique index '" + indexName + "'.",
                      "23000");
            bool pk = rc == SQLITE_CONSTRAINT_PRIMARYKEY;
            if (!pk) {
                if (auto* meta = s.Meta("main", table)) {
                    std::vector<std::string> keys;
                    for (auto& c : meta->cols)
                        if (c.pk) keys.push_back(Lower(c.name));
                    pk = keys == wanted;
                }
            }
            fail2(ado::Constraint, 2627,
                  std::string("Violation of ") + (pk ? "PRIMARY KEY" : "UNIQUE KEY") + " constraint '" +
                      (pk ? "PK_" : "UQ_") + table + "'. Cannot insert duplicate key in object 'dbo." + table + "'.",
                  "23000");
        }
        fail2(ado::Constraint, 547, "The " + verb + " statement conflicted with a constraint: " + msg, "23000");
    }
    if (primary == SQLITE_INTERRUPT) Fail(ado::Timeout, 0, "Query timeout expired", 0, "HYT00");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        if (rc == SQLITE_BUSY_SNAPSHOT || primary == SQLITE_LOCKED) {
            // as the original server does with a deadlock victim, the whole transaction goes
            if (!sqlite3_get_autocommit(s.Db())) sqlite3_exec(s.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            s.TranCountRef() = 0;
            s.SyncLocks();
            Fail(ado::Generic, 1205,
                 "Transaction (Process ID " + std::to_string(s.Spid()) +
                     ") was deadlocked on lock resources with another process and has been chosen as the deadlock victim. Rerun the transaction.",
                 13, "40001");
        }
        if (s.LockTimeoutSet() && !s.PastDeadline()) LockTimedOut();
        Fail(ado::Timeout, 0, "Query timeout expired", 0, "HYT00");
    }
    auto after = [&](const char* prefix) -> std::string {
        auto p = msg.find(prefix);
        return p == std::string::npos ? std::string() : msg.substr(p + std::string(prefix).size());
    };
    if (msg.rfind("no such table: ", 0) == 0) {
        std::string t = after("no such table: ");
        auto d = t.find('.');
        if (d != std::string::npos) t = t.substr(d + 1);
        Fail(ado::NoTable, 208, "Invalid object name '" + ShownName(t) + "'.", 16, "42S02");
    }
    if (msg.rfind("no such column: ", 0) == 0) {
        std::string c = after("no such column: ");
        auto d = c.rfind('.');
        if (d != std::string::npos) c = c.substr(d + 1);
        Fail(ado::Syntax, 207, "Invalid column name '" + c + "'.", 16, "42S22");
    }
    if (msg.rfind("ambiguous column name: ", 0) == 0) {
        std::string c = after("ambiguous column name: ");
        auto d = c.rfind('.');
        if (d != std::string::npos) c = c.substr(d + 1);
        Fail(ado::Syntax, 209, "Ambiguous column name '" + c + "'.", 16, "42000");
    }
    if (msg.rfind("index ", 0) == 0 && msg.find("already exists") != std::string::npos) {
        std::string n = msg.substr(6, msg.find(" already exists") - 6);
        Fail(ado::Syntax, 1913, "The operation failed because an index or statistics with name '" + n + "' already exists.");
    }
    if (msg.find("already exists") != std::string::npos) {
        std::string n = msg.substr(0, msg.find(" already exists"));
        auto sp = n.rfind(' ');
        if (sp != std::string::npos) n = n.substr(sp + 1);
        Fail(ado::Syntax, 2714, "There is already an object named '" + n + "' in the database.", 16, "42S01");
    }
    if (msg.rfind("no such index: ", 0) == 0)
        Fail(ado::Syntax, 3701, "Cannot drop the index '" + after("no such index: ") +
                                    "', because it does not exist or you do not have permission.");
    if (msg.rfind("no such view: ", 0) == 0)
        Fail(ado::Syntax, 3701, "Cannot drop the view '" + after("no such view: ") +
                                    "', because it does not exist or you do not have permission.");
    if (msg.rfind("duplicate column name: ", 0) == 0)
        Fail(ado::Syntax, 2705, "Column names in each table must be unique. Column name '" +
                                    after("duplicate column name: ") + "' is specified more than once.");
    // SQLite's own limits on nesting: the statement is too deep for it as for the parser
    if (msg.find("Expression tree is too large") != std::string::npos || msg.find("parser stack overflow") != std::string::npos ||
        msg.find("too many levels of trigger recursion") != std::string::npos)
        TooDeep();
    if (msg.find("syntax error") != std::string::npos || msg.find("misuse of aggregate") != std::string::npos ||
        msg.find("wrong number of arguments") != std::string::npos)
        Fail(ado::Syntax, 102, "Incorrect syntax: " + msg, 15);
    if (msg == "no tables specified") Fail(ado::Syntax, 263, "Must specify table to select from.");
    // more literals than SQLite binds: refused as the server refuses a plan too large
    if (msg.find("too many SQL variables") != std::string::npos) PlanTooLarge();
    if (msg.find("integer overflow") != std::string::npos)
        Fail(ado::Syntax, 8115, "Arithmetic overflow error converting expression to data type int.");
    Fail(ado::Generic, 0, msg);
}


namespace {

// Set for the outermost call only: a procedure's own statements share its caller's time.
struct CallClock {
    SessionImpl& s;
    explicit CallClock(SessionImpl& session, int timeoutSeconds) : s(session) {
        if (s.depth++ == 0) {
            s.hasDeadline = timeoutSeconds > 0;
            s.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        }
    }
    ~CallClock() {
        if (--s.depth == 0) s.hasDeadline = false;
    }
};

int Progress(void* p) { return static_cast<SessionImpl*>(p)->PastDeadline() ? 1 : 0; }

// Rows written per table by every session of the process (by the table's
// name as stored, schema prefix dropped, letters folded), and the changes no
// row hook sees. Sums of both only grow: a mark equal to an earlier one means
// nothing was written in between.
struct TableWrites {
    std::mutex m;
    std::unordered_map<std::string, uint64_t> byTable;
    uint64_t rows = 0;  // rows written to any table
    uint64_t all = 0;
    std::string key;  // reused by the row hook
};
TableWrites& Writes() {
    static TableWrites w;
    return w;
}
void TableKey(std::string_view table, std::string& k) {
    if (const size_t d = table.find('$'); d != std::string_view::npos) table.remove_prefix(d + 1);
    k.assign(table);
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}
// The pre-update hook sees every row a statement writes, a DELETE without a
// WHERE included (its shortcut is off while the hook is set).
void RowWritten(void*, sqlite3*, int, const char*, const char* table, sqlite3_int64, sqlite3_int64) {
    TableWrites& e = Writes();
    std::lock_guard<std::mutex> g(e.m);
    TableKey(table, e.key);
    auto it = e.byTable.find(e.key);
    if (it == e.byTable.end()) it = e.byTable.emplace(e.key, 0).first;
    ++it->second;
    ++e.rows;
}
void RolledBack(void*) { NoteAllTablesChanged(); }
std::atomic<uint64_t> nextSession{1};

}  // namespace

// ---------------------------------------------------------------- catalog

const ColumnMeta* TableMeta::Find(std::string_view col) const {
    for (auto& c : cols)
        if (IEquals(c.name, col)) return &c;
    return nullptr;
}

std::string Settings::Key() const {
    // asked for every statement run: short enough to stay off the heap
    std::string k = dateFormat;
    k += '|';
    if (dateFirst >= 0 && dateFirst <= 9) k += static_cast<char>('0' + dateFirst);
    else k += std::to_string(dateFirst);
    k += '|';
    k += concatNullYieldsNull ? '1' : '0';
    return k;
}

Session::~Session() = default;
ProcContext::~ProcContext() = default;

SessionImpl::SessionImpl(sqlite3* db, ConnectOptions opt, int spid)
    : db_(db), opt_(std::move(opt)), spid_(spid), serial_(nextSession++) {
    NoteSession(spid_, opt_.server, opt_.user, opt_.database);
    sqlite3_preupdate_hook(db_, RowWritten, nullptr);
    sqlite3_rollback_hook(db_, RolledBack, nullptr);
}

SessionImpl::~SessionImpl() {
    sqlite3_finalize(dataVersion_);
    sqlite3_finalize(mainVersion_);
    for (auto& [sql, st] : stmts_) sqlite3_finalize(st);
    // an open transaction dies with its connection, as on the original server
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    SyncLocks();
    sqlite3_close_v2(db_);
    ForgetSession(spid_);
    ReleaseSpid(opt_.server, spid_);
}

void SessionImpl::SetCommandTimeout(int seconds) {
    timeoutSeconds_ = seconds;
    int ms = seconds <= 0 ? INT_MAX : seconds * 1000;
    SetBusyMs(lockTimeoutMs_ >= 0 ? std::min(ms, lockTimeoutMs_) : ms);
}

void SessionImpl::SetLockTimeout(int ms) {
    lockTimeoutMs_ = ms < 0 ? -1 : ms;
    SetCommandTimeout(timeoutSeconds_);
}

void SessionImpl::SetBusyMs(int ms) {
    busyMs_ = ms;
    sqlite3_busy_timeout(db_, ms);
}

// ---------------------------------------------------------------- database locks

namespace {

// Which session holds the write lock of which database in a transaction, and
// which database each waiting session wants: enough to see a cycle of waits
// among the sessions of this process.
struct LockTable {
    std::mutex m;
    std::map<std::string, std::string> holder;   // lock key -> session
    std::map<std::string, std::string> waiting;  // session -> lock key
};
LockTable& Locks() {
    static LockTable t;
    return t;
}

}  // namespace

std::string SessionImpl::LockKey(const std::string& database) const { return Lower(opt_.server) + "/" + Lower(database); }

void SessionImpl::NoteMainLocked() {
    std::string key = LockKey(opt_.database);
    std::string me = LockKey("#" + std::to_string(spid_));
    std::lock_guard<std::mutex> g(Locks().m);
    Locks().holder[key] = me;
    locked_.push_back(key);
}

void SessionImpl::SyncLocks() {
    if (locked_.empty() || !sqlite3_get_autocommit(db_)) return;
    std::string me = LockKey("#" + std::to_string(spid_));
    std::lock_guard<std::mutex> g(Locks().m);
    for (auto& key : locked_) {
        auto it = Locks().holder.find(key);
        if (it != Locks().holder.end() && it->second == me) Locks().holder.erase(it);
    }
    locked_.clear();
}

void SessionImpl::LockForWrite(const std::string& schema) {
    if (tranCount_ == 0 || schema.empty() || schema == "main" || schema == "temp") return;
    std::string key = LockKey(schema);  // an attached database's alias is its name
    if (std::find(locked_.begin(), locked_.end(), key) != locked_.end()) return;
    std::string me = LockKey("#" + std::to_string(spid_));
    std::string sql = "DELETE FROM " + QuoteId(schema) + ".__identity WHERE 0";
    auto started = std::chrono::steady_clock::now();
    int busy = busyMs_;
    // SQLite calls no busy handler for a database the transaction has read: the wait is ours
    sqlite3_busy_timeout(db_, 0);
    struct Restore {
        SessionImpl& s;
        std::string me;
        int busy;
        ~Restore() {
            sqlite3_busy_timeout(s.db_, busy);
            std::lock_guard<std::mutex> g(Locks().m);
            Locks().waiting.erase(me);
        }
    } restore{*this, me, busy};
    for (;;) {
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) break;
        int ext = sqlite3_extended_errcode(db_);
        if ((ext & 0xFF) != SQLITE_BUSY || ext == SQLITE_BUSY_SNAPSHOT) RaiseSqlite(*this, ext, sqlite3_errmsg(db_), "INSERT");
        bool cycle = false;
        {
            std::lock_guard<std::mutex> g(Locks().m);
            auto& t = Locks();
            t.waiting[me] = key;
            // follow holder -> what it waits for -> its holder ... back to this session?
            std::string want = key;
            for (size_t steps = 0; steps <= t.waiting.size(); ++steps) {
                auto h = t.holder.find(want);
                if (h == t.holder.end()) break;
                if (h->second == me) {
                    cycle = true;
                    break;
                }
                auto w = t.waiting.find(h->second);
                if (w == t.waiting.end()) break;
                want = w->second;
            }
        }
        if (cycle) RaiseSqlite(*this, SQLITE_BUSY_SNAPSHOT, "", "INSERT");
        auto waited = std::chrono::steady_clock::now() - started;
        if (PastDeadline() || (busy != INT_MAX && waited >= std::chrono::milliseconds(busy))) {
            if (LockTimeoutSet() && !PastDeadline()) LockTimedOut();
            Fail(ado::Timeout, 0, "Query timeout expired", 0, "HYT00");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard<std::mutex> g(Locks().m);
    Locks().holder[key] = me;
    locked_.push_back(key);
}

int64_t SessionImpl::SchemaVersion(const std::string& schema) {
    sqlite3_stmt* st = nullptr;
    int64_t v = -1;
    const std::string q = "PRAGMA " + (schema == "temp" ? std::string("temp") : QuoteId(schema)) + ".schema_version";
    if (sqlite3_prepare_v2(db_, q.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

void NoteAllTablesChanged() {
    TableWrites& e = Writes();
    std::lock_guard<std::mutex> g(e.m);
    ++e.all;
}

ChangeMark SessionImpl::TableChangeMark(std::string_view table) {
    if (!dataVersion_ && sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &dataVersion_, nullptr) != SQLITE_OK)
        dataVersion_ = nullptr;
    int64_t dv = -1;
    if (dataVersion_) {
        if (sqlite3_step(dataVersion_) == SQLITE_ROW) dv = sqlite3_column_int64(dataVersion_, 0);
        sqlite3_reset(dataVersion_);
    }
    // without the version an outside commit could go unseen: never the same mark twice
    if (dv < 0 || dv != lastDataVersion_) ++outsideCommits_;
    lastDataVersion_ = dv;
    TableWrites& e = Writes();
    std::lock_guard<std::mutex> g(e.m);
    if (table == "*") return {serial_, e.rows + e.all + outsideCommits_};
    std::string k;
    TableKey(table, k);
    const auto it = e.byTable.find(k);
    return {serial_, (it == e.byTable.end() ? 0 : it->second) + e.all + outsideCommits_};
}

bool SessionImpl::TableExists(std::string_view table) {
    // The view reads only this database's catalog, which changes only with its
    // schema version; a rollback may have taken back a version seen inside it.
    if (!mainVersion_ && sqlite3_prepare_v2(db_, "PRAGMA main.schema_version", -1, &mainVersion_, nullptr) != SQLITE_OK)
        mainVersion_ = nullptr;
    int64_t version = -1;
    if (mainVersion_) {
        if (sqlite3_step(mainVersion_) == SQLITE_ROW) version = sqlite3_column_int64(mainVersion_, 0);
        sqlite3_reset(mainVersion_);
    }
    uint64_t all;
    {
        TableWrites& e = Writes();
        std::lock_guard<std::mutex> g(e.m);
        all = e.all;
    }
    if (version < 0 || version != existsVersion_ || all != existsAll_) {
        exists_.clear();
        existsVersion_ = version;
        existsAll_ = all;
    }
    std::string name(table);
    if (version >= 0)
        if (const auto it = exists_.find(name); it != exists_.end()) return it->second;
    std::vector<Parameter> p(1);
    p[0].value = vb::Variant(name);
    const BatchResult r = Execute("SELECT 1 FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?", p);
    const bool found = !r.rowsets.empty() && !r.rowsets[0].rows.empty();
    if (version >= 0) exists_.emplace(std::move(name), found);
    return found;
}

void SessionImpl::SchemaChanged() {
    NoteAllTablesChanged();
    catalog_.clear();
    emitted_.clear();
}

const TableMeta* SessionImpl::Meta(const std::string& schema, const std::string& name) {
    std::string key = Lower(schema) + "." + Lower(name);
    auto it = catalog_.find(key);
    if (it != catalog_.end()) return &*it->second;
    std::optional<TableMeta> meta = LoadMeta(schema, name);
    // a table that is missing now may be created by another connection: only found ones are kept
    if (!meta) return nullptr;
    auto& slot = catalog_[key];
    slot = std::move(meta);
    return &*slot;
}

const TableMeta* SessionImpl::Reload(const std::string& schema, const std::string& name) {
    std::string key = Lower(schema) + "." + Lower(name);
    auto it = catalog_.find(key);
    if (it == catalog_.end()) return Meta(schema, name);
    // every row written back asks again: unchanged, the table is as read
    if (it->second && it->second->schemaVersion >= 0 && it->second->schemaVersion == SchemaVersion(schema))
        return &*it->second;
    std::optional<TableMeta> fresh = LoadMeta(schema, name);
    // assigned in place, so that pointers to the table stay valid
    if (fresh) *it->second = std::move(*fresh);
    return &*it->second;
}

std::optional<TableMeta> SessionImpl::LoadMeta(const std::string& schema, const std::string& name) {
    std::optional<TableMeta> meta;
    const int64_t version = SchemaVersion(schema);
    std::string master = schema == "temp" ? "temp.sqlite_master" : QuoteId(schema) + ".sqlite_master";
    sqlite3_stmt* st = nullptr;
    std::string q = "SELECT name, type FROM " + master + " WHERE name = ?1 COLLATE NOCASE AND type IN ('table','view')";
    if (sqlite3_prepare_v2(db_, q.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            meta.emplace();
            meta->schema = schema;
            meta->schemaVersion = version;
            meta->name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            meta->view = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) == "view";
        }
    }
    sqlite3_finalize(st);
    if (meta) {
        q = "SELECT name, type, \"notnull\", pk FROM pragma_table_xinfo(?1, ?2) WHERE hidden = 0 ORDER BY cid";
        if (sqlite3_prepare_v2(db_, q.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, meta->name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, schema.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ColumnMeta c;
                c.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const unsigned char* decl = sqlite3_column_text(st, 1);
                if (decl && *decl) c.type = ParseDeclaredType(reinterpret_cast<const char*>(decl));
                if (c.type.Class() == TypeClass::Unknown) c.type = SqlType{};
                c.notNull = sqlite3_column_int(st, 2) != 0;
                c.pk = sqlite3_column_int(st, 3) != 0;
                meta->cols.push_back(std::move(c));
            }
        }
        sqlite3_finalize(st);
        if (meta->view) {
            // the money and decimals the view computes, typed when it was created
            bool untyped = false;
            for (auto& c : meta->cols) untyped = untyped || c.type.empty();
            std::string tq = "SELECT col, tipo FROM " + (schema == "temp" ? std::string("temp") : QuoteId(schema)) +
                             ".__viewtypes WHERE vista = ?1";
            st = nullptr;
            if (untyped && sqlite3_prepare_v2(db_, tq.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, meta->name.c_str(), -1, SQLITE_TRANSIENT);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    std::string col = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    for (auto& c : meta->cols)
                        if (c.type.empty() && IEquals(c.name, col))
                            c.type = ParseDeclaredType(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
                }
            }
            sqlite3_finalize(st);
        }
        if (!meta->view) {
            std::string idq = "SELECT col FROM " + (schema == "temp" ? std::string("temp") : QuoteId(schema)) +
                              ".__identity WHERE tbl = ?1";
            if (sqlite3_prepare_v2(db_, idq.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, meta->name.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    std::string col = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    for (size_t i = 0; i < meta->cols.size(); ++i)
                        if (IEquals(meta->cols[i].name, col)) {
                            meta->cols[i].identity = true;
                            meta->cols[i].notNull = true;
                            meta->identity = static_cast<int>(i);
                        }
                }
            }
            sqlite3_finalize(st);
        }
    }
    return meta;
}

std::string SessionImpl::Attach(const std::string& database) {
    std::string key = Lower(database);
    auto it = attached_.find(key);
    if (it != attached_.end()) return it->second;
    if (!embedded::DatabaseExists(opt_.server, database))
        Fail(ado::Syntax, 911, "Database '" + database + "' does not exist. Make sure that the name is entered correctly.");
    std::string path = DatabasePath(opt_.server, database);
    std::string alias = key;
    sqlite3_stmt* st = nullptr;
    std::string sql = "ATTACH DATABASE ?1 AS " + QuoteId(alias);
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    std::string msg = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        Fail(ado::Generic, 0, "Database '" + database + "' cannot be reached from this connection: " + msg);
    attached_[key] = alias;
    return alias;
}

std::pair<std::string, std::string> SessionImpl::ResolveTable(const std::vector<std::string>& parts) {
    if (parts.empty() || parts.size() > 3) Unsupported("four-part name");
    std::string name = parts.back();
    std::string schema = parts.size() >= 2 ? parts[parts.size() - 2] : "";
    std::string database = parts.size() == 3 ? parts[0] : "";
    if (!name.empty() && name[0] == '#') return {"temp", name};
    if (IEquals(database, "tempdb")) return {"temp", name};
    if (IEquals(schema, "INFORMATION_SCHEMA")) {
        if (!database.empty() && !IEquals(database, opt_.database)) Unsupported("INFORMATION_SCHEMA of another database");
        std::string u = Upper(name);
        if (u != "TABLES" && u != "COLUMNS") Unsupported("INFORMATION_SCHEMA." + u);
        return {"temp", "INFORMATION_SCHEMA_" + u};
    }
    if (IEquals(schema, "sys")) {
        // the catalog views describe this server and this database only
        if (!database.empty() && !IEquals(database, opt_.database) && !IEquals(database, "master"))
            Unsupported("sys." + name + " of another database");
        std::string view = CatalogView(name);
        if (view.empty()) Unsupported("sys." + name);
        return {"temp", view};
    }
    std::string stored = IsDefaultSchema(schema) ? name : SchemaTableName(schema, name);
    if (!database.empty() && !IEquals(database, opt_.database)) return {Attach(database), stored};
    return {"main", stored};
}

const Variable* SessionImpl::FindVar(const std::string& name) const {
    auto it = vars_.find(Lower(name));
    return it == vars_.end() ? nullptr : &it->second;
}

std::string SessionImpl::DatabaseOfSchema(const std::string& schema) const {
    if (schema == "main" || schema.empty()) return "";
    if (schema == "temp") return "tempdb";
    for (auto& [dbName, alias] : attached_)
        if (alias == schema) {
            std::string folder = ServerFolder(opt_.server, false);
            for (auto& e : std::filesystem::directory_iterator(folder)) {
                std::string stem = e.path().stem().string();
                if (IEquals(stem, dbName) && e.path().extension() == ".db") return stem;
            }
            return dbName;
        }
    return schema;
}

vb::Variant SessionImpl::GlobalValue(const std::string& name) const {
    if (name == "@@TRANCOUNT") return vb::Variant(static_cast<int32_t>(tranCount_));
    if (name == "@@SPID") return vb::Variant(static_cast<int32_t>(spid_));
    if (name == "@@ROWCOUNT") return vb::Variant(static_cast<int64_t>(rowCount));
    if (name == "@@ERROR") return vb::Variant(lastError);
    if (name == "@@IDENTITY") return lastIdentity_.IsEmpty() ? vb::Variant(vb::Null) : lastIdentity_;
    if (name == "@@SERVERNAME" || name == "@@SERVICENAME") return vb::Variant(opt_.server);
    if (name == "@@VERSION")
        return vb::Variant(std::string("Dorvan database engine 1.0 on SQLite ") + sqlite3_libversion());
    if (name == "@@DATEFIRST") return vb::Variant(static_cast<int32_t>(settings.dateFirst));
    if (name == "@@LANGUAGE") return vb::Variant("us_english");
    if (name == "@@NESTLEVEL" || name == "@@PROCID" || name == "@@CPU_BUSY" || name == "@@LANGID")
        return vb::Variant(static_cast<int32_t>(0));
    if (name == "@@MAX_CONNECTIONS") return vb::Variant(static_cast<int32_t>(32767));
    if (name == "@@TIMETICKS") return vb::Variant(static_cast<int32_t>(31250));
    if (name == "@@IDLE") {
        // the server's idle counter in ticks: time this process has been up, as a stand-in
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_started).count();
        return vb::Variant(static_cast<int32_t>((ms / 31) % INT32_MAX));
    }
    if (name == "LOGIN") return vb::Variant(opt_.user);
    if (name == "DB") return vb::Variant(opt_.database);
    if (name == "APP") return vb::Variant("Dorvan");
    return vb::Variant(vb::Null);
}

std::shared_ptr<Batch> SessionImpl::GetBatch(std::string_view text, std::vector<Token>& literals) {
    literals.clear();
    auto findVariant = [&](const std::vector<CachedBatch>& variants) -> std::shared_ptr<Batch> {
        for (auto& cb : variants) {
            bool same = true;
            for (auto& [ordinal, value] : cb.fixed)
                if (literals[static_cast<size_t>(ordinal)].text != value) {
                    same = false;
                    break;
                }
            if (same) return cb.batch;
        }
        return nullptr;
    };
    // a statement sent before but for its literals' values, as a loop of inserts sends them
    size_t shapeAt = shapes_.size();  // the recent shape the text has, if any
    for (size_t k = 0; k < shapes_.size(); ++k) {
        if (!ScanLikeShape(text, shapes_[k].shape, literals, marksBuf_)) continue;
        shapeAt = k;
        auto it = shapes_[k].byMarks.find(marksBuf_);
        if (it != shapes_[k].byMarks.end()) {
            if (auto b = findVariant(*it->second)) {
                if (k != 0) std::rotate(shapes_.begin(), shapes_.begin() + k, shapes_.begin() + k + 1);
                return b;
            }
        }
        literals.clear();
        break;
    }
    std::string& key = keyBuf_;
    key.clear();
    bool scanned = ScanKey(text, key, literals);
    if (scanned) {
        auto it = batches_.find(key);
        if (it != batches_.end()) {
            if (auto b = findVariant(it->second)) {
                RememberShape(text, literals, shapeAt, &it->second);
                return b;
            }
        }
    }
    std::vector<Token> tokens = Tokenize(text);
    if (!scanned) {
        // the scan and the tokenizer disagree only on text the tokenizer refuses; kept for safety
        literals.clear();
        key.clear();
        for (auto& t : tokens) {
            if (t.kind == Tok::Number || t.kind == Tok::String) {
                literals.push_back(t);
                if (t.kind == Tok::Number)
                    key += NumberLiteralKey(t.text);
                else
                    key += t.unicode ? "\x01N" : "\x01S";
                continue;
            }
            key += static_cast<char>('0' + static_cast<int>(t.kind));
            key += t.text;
            key += '\x02';
        }
    }
    std::vector<int> slotted;
    std::shared_ptr<Batch> b(ParseWithSlots(std::move(tokens), slotted).release());
    CachedBatch cb;
    cb.batch = b;
    std::vector<bool> isSlot(literals.size(), false);
    for (int o : slotted) isSlot[static_cast<size_t>(o)] = true;
    for (size_t i = 0; i < literals.size(); ++i)
        if (!isSlot[i]) cb.fixed.emplace_back(static_cast<int>(i), literals[i].text);
    if (batches_.size() > 5000) {
        // translations are keyed by tree node: they go with the trees
        batches_.clear();
        emitted_.clear();
        shapes_.clear();
        shapeAt = 0;  // none left
    }
    auto& variants = batches_[key];
    if (variants.size() > 50) {
        variants.clear();
        emitted_.clear();  // their translations would keep the trees let go
    }
    variants.push_back(std::move(cb));
    if (scanned) RememberShape(text, literals, shapeAt, &variants);
    return b;
}

void SessionImpl::RememberShape(std::string_view text, const std::vector<Token>& literals, size_t shapeAt,
                                std::vector<CachedBatch>* variants) {
    constexpr size_t kShapes = 8, kMarkSets = 64;
    if (shapeAt >= shapes_.size()) {
        if (shapes_.size() < kShapes) shapes_.emplace_back();
        shapeAt = shapes_.size() - 1;  // a new shape takes the place of the least recent
        RecordShape(text, literals, shapes_[shapeAt].shape);
        shapes_[shapeAt].byMarks.clear();
    }
    if (shapeAt != 0) std::rotate(shapes_.begin(), shapes_.begin() + shapeAt, shapes_.begin() + shapeAt + 1);
    auto& byMarks = shapes_[0].byMarks;
    if (byMarks.size() >= kMarkSets) byMarks.clear();
    LiteralMarks(literals, marksBuf_);
    byMarks[marksBuf_] = variants;
}

sqlite3_stmt* SessionImpl::Prepare(const std::string& sql) {
    auto it = stmts_.find(sql);
    if (it != stmts_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        RaiseSqlite(*this, sqlite3_extended_errcode(db_), msg, "SELECT");
    }
    // a function that reads runs inside a statement of this cache: none may go while it runs
    if (stmts_.size() > 3000 && functionDepth == 0) {
        for (auto& [k, s] : stmts_) sqlite3_finalize(s);
        stmts_.clear();
        ++stmtGeneration_;
    }
    stmts_[sql] = st;
    return st;
}

std::shared_ptr<Emitted> SessionImpl::EmitCached(const void* node, const std::string& key) {
    auto it = emitted_.find(node);
    if (it != emitted_.end() && it->second.key == key) return it->second.emitted;
    return nullptr;
}

void SessionImpl::StoreEmitted(const void* node, const std::string& key, std::shared_ptr<Emitted> e,
                               std::shared_ptr<const tsql::Batch> owner) {
    if (emitted_.size() > 20000) emitted_.clear();
    emitted_[node] = {key, std::move(e), std::move(owner)};
}

std::vector<ColumnInfo> SessionImpl::DescribeTable(std::string_view table) {
    auto batch = Parse("SELECT * FROM " + std::string(table));
    if (batch->stmts.size() != 1 || batch->stmts[0]->kind != SK::Select ||
        batch->stmts[0]->select->cores[0].from.size() != 1)
        Fail(ado::Syntax, 102, "Incorrect syntax near '" + std::string(table) + "'.");
    auto [schema, name] = ResolveTable(batch->stmts[0]->select->cores[0].from[0].name);
    const TableMeta* meta = Reload(schema, name);
    if (!meta) Fail(ado::NoTable, 208, "Invalid object name '" + ShownName(name) + "'.", 16, "42S02");
    std::vector<ColumnInfo> out;
    for (auto& c : meta->cols) {
        ColumnInfo ci;
        ci.name = c.name;
        ci.type = c.type.Ado();
        ci.definedSize = c.type.DefinedSize();
        ci.precision = static_cast<uint8_t>(c.type.precision);
        ci.scale = static_cast<uint8_t>(c.type.scale);
        ci.nullable = !c.notNull && !c.pk;
        ci.isKey = c.pk;
        ci.isIdentity = c.identity;
        ci.readOnly = c.identity || meta->view || c.type.name == "TIMESTAMP" || c.type.name == "ROWVERSION";
        ci.baseTable = meta->name;
        ci.baseColumn = c.name;
        ci.baseDatabase = DatabaseOfSchema(schema);
        out.push_back(std::move(ci));
    }
    return out;
}

// ---------------------------------------------------------------- procedures

void RegisterProcedure(std::string_view name, ProcFn fn) {
    std::lock_guard<std::mutex> lock(ProcMutex());
    Procs()[Lower(name)] = fn;
}

bool ProcedureExists(std::string_view name) {
    std::lock_guard<std::mutex> lock(ProcMutex());
    return Procs().count(Lower(name)) > 0;
}

namespace {

std::string ProcKey(std::string_view name) {
    // [dbo].[pa_X] and dbo.pa_X name the same procedure
    std::string n(name);
    auto dot = n.rfind('.');
    if (dot != std::string::npos) n = n.substr(dot + 1);
    if (n.size() > 1 && n.front() == '[' && n.back() == ']') n = n.substr(1, n.size() - 2);
    return Lower(n);
}

ProcFn FindProc(std::string_view name) {
    std::lock_guard<std::mutex> lock(ProcMutex());
    auto it = Procs().find(ProcKey(name));
    return it == Procs().end() ? nullptr : it->second;
}

}  // namespace

ProcFn FindProcedure(std::string_view name) { return FindProc(name); }

namespace {

class ProcContextImpl final : public ProcContext {
public:
    ProcContextImpl(SessionImpl& s, std::string name, std::vector<Parameter>& params, BatchResult& res)
        : s_(s), name_(std::move(name)), params_(params), res_(res) {
        // the caller's return-value parameter is not one of the procedure's own
        for (size_t i = 0; i < params_.size(); ++i)
            if (params_[i].direction != Direction::ReturnValue) own_.push_back(i);
    }
    Session& Db() override { return s_; }
    size_t ParamCount() const override { return own_.size(); }
    Parameter& Param(size_t index) override {
        if (index >= own_.size())
            engine::Fail(ado::Syntax, 201, "Procedure or function '" + name_ + "' expects parameter number " +
                                       std::to_string(index + 1) + ", which was not supplied.");
        return params_[own_[index]];
    }
    void AddRowSet(RowSet rows) override { res_.rowsets.push_back(std::move(rows)); }
    void Message(ServerMessage msg) override { res_.messages.push_back(std::move(msg)); }
    void SetReturnValue(int32_t value) override { res_.returnValue = value; }
    [[noreturn]] void Fail(int32_t native, std::string text, int32_t severity) override {
        engine::Fail(ado::Syntax, native, std::move(text), severity);
    }

private:
    SessionImpl& s_;
    std::string name_;
    std::vector<Parameter>& params_;
    BatchResult& res_;
    std::vector<size_t> own_;
};

}  // namespace

BatchResult SessionImpl::CallProcedure(std::string_view name, std::vector<Parameter>& params) {
    if (functionDepth > 0) Fail(ado::Generic, 443, "Invalid use of a side-effecting operator 'EXECUTE' within a function.");
    CallClock clock(*this, timeoutSeconds_);
    ProcFn fn = FindProc(name);
    if (!fn) Fail(ado::Syntax, 2812, "Could not find stored procedure '" + std::string(name) + "'.");
    BatchResult res;
    ProcContextImpl ctx(*this, ProcKey(name), params, res);
    fn(ctx);
    for (auto& p : params)
        if (p.direction == Direction::ReturnValue) p.value = vb::Variant(res.returnValue);
    return res;
}

// ---------------------------------------------------------------- executor

class Executor {
public:
    enum class Flow { Next, Break, Continue, Return };

    // `batch` owns the statements run: their translations are cached by node
    // and keep it, so that no later tree can be built at a node's address while
    // a translation of it is cached.
    Executor(SessionImpl& s, std::shared_ptr<const Batch> batch, const std::vector<Parameter>* params, BatchResult& res,
             const std::vector<Token>* literals = nullptr)
        : s_(s), batch_(std::move(batch)), params_(params), res_(res), literals_(literals) {}

    Flow Run(const std::vector<StmtP>& list) {
        for (auto& st : list) {
            Flow f = One(*st);
            if (f != Flow::Next) return f;
        }
        return Flow::Next;
    }

private:
    SessionImpl& s_;
    std::shared_ptr<const Batch> batch_;
    const std::vector<Parameter>* params_;
    BatchResult& res_;
    const std::vector<Token>* literals_;

    std::string Key() const {
        std::string k = s_.settings.Key();
        for (auto& [n, v] : s_.Vars()) {
            k += '|';
            k += n;
            k += ':';
            k += v.type.Declared();
        }
        return k;
    }

    std::shared_ptr<Emitted> Emit(const Stmt& st) {
        std::string key = Key();
        if (auto e = s_.EmitCached(&st, key)) return e;
        auto e = EmitStatement(s_, st);
        s_.StoreEmitted(&st, key, e, batch_);
        return e;
    }

    // A value bound for a MONEY or DECIMAL column, in the column's form.
    static vb::Variant Exact(const engine::Bind& b, const vb::Variant& v) {
        if (v.IsNull() || v.IsEmpty()) return v;
        return ExactValue(v, b.exactPrecision == 0, b.exactPrecision, b.exactScale);
    }

    // A number literal's text: integer when it has neither point nor exponent and fits 64 bits.
    static bool IntegerLiteral(const std::string& text) {
        for (char c : text)
            if (c == '.' || c == 'e' || c == 'E') return false;
        return text.size() < 19 || (text.size() == 19 && text <= "9223372036854775807");
    }

    // The literals of a long IN list as a JSON array, texts and numbers as written.
    std::string LiteralArray(const std::vector<int>& ordinals) const {
        std::string json = "[";
        for (size_t k = 0; k < ordinals.size(); ++k) {
            bool negative = ordinals[k] < 0;
            const Token& t = literals_->at(static_cast<size_t>(negative ? -1 - ordinals[k] : ordinals[k]));
            if (k) json += ',';
            if (negative) json += '-';
            if (t.kind == Tok::String) {
                json += '"';
                for (char c : t.text) {
                    unsigned char u = static_cast<unsigned char>(c);
                    if (c == '"' || c == '\\') {
                        json += '\\';
                        json += c;
                    } else if (u < 0x20) {
                        char esc[8];
                        std::snprintf(esc, sizeof esc, "\\u%04x", u);
                        json += esc;
                    } else {
                        json += c;
                    }
                }
                json += '"';
            } else if (IntegerLiteral(t.text)) {
                int64_t n = 0;
                std::from_chars(t.text.data(), t.text.data() + t.text.size(), n);
                json += std::to_string(n);
            } else {
                char num[40];
                std::snprintf(num, sizeof num, "%.17g", rules::FloatLiteral(t.text));
                json += num;
            }
        }
        return json + "]";
    }

    void Bind(sqlite3_stmt* st, const Emitted& em) {
        for (size_t i = 0; i < em.binds.size(); ++i) {
            const engine::Bind& b = em.binds[i];
            int idx = static_cast<int>(i + 1);
            switch (b.kind) {
                case engine::Bind::CallerParam: {
                    if (!params_ || b.index >= static_cast<int>(params_->size()))
                        Fail(static_cast<int32_t>(0x80040E10u), 0, "No value given for one or more required parameters.");
                    vb::Variant v = ParamValue((*params_)[static_cast<size_t>(b.index)]);
                    if (b.range != IntKind::None) CheckInt(b.range, true, v);
                    if (b.exactPrecision >= 0) v = Exact(b, v);
                    BindVariant(st, idx, v);
                    break;
                }
                case engine::Bind::Var: {
                    const Variable* v = s_.FindVar(b.name);
                    if (!v) Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + b.name + "\".", 15);
                    if (b.range != IntKind::None) CheckInt(b.range, true, v->value);
                    if (b.exactPrecision >= 0) BindVariant(st, idx, Exact(b, v->value));
                    else BindVariant(st, idx, v->value, v->type.DateOnly());
                    break;
                }
                case engine::Bind::Global: BindVariant(st, idx, s_.GlobalValue(b.name)); break;
                case engine::Bind::Literal: {
                    const Token& t = literals_->at(static_cast<size_t>(b.index));
                    if (b.exactPrecision >= 0) {
                        // read straight from the literal's text: no value built in between
                        bool money = b.exactPrecision == 0;
                        if (t.kind == Tok::Number && t.text.find_first_of("eE") != std::string::npos) {
                            // a float literal: converted as a float, its overflow refused (8115)
                            dec::Dec d = dec::FromDouble(rules::FloatLiteral(t.text));
                            BindVariant(st, idx, ExactStored(d, money, b.exactPrecision, b.exactScale, "float"));
                            break;
                        }
                        BindVariant(st, idx,
                                    ExactStored(ExactFromText(t.text, money), money, b.exactPrecision, b.exactScale, "varchar"));
                        break;
                    }
                    if (t.kind == Tok::String) {
                        // no more bytes than the size allows is no more characters either
                        if (b.fit > 0 && t.text.size() > static_cast<size_t>(b.fit)) {
                            std::string cut;
                            switch (FitText(t.text, b.fit, cut)) {
                                case TextFit::TooLong:
                                    Fail(static_cast<int32_t>(0x80040E57u), 8152, "String or binary data would be truncated.",
                                         16, "42000");
                                case TextFit::Cut:
                                    sqlite3_bind_text(st, idx, cut.data(), static_cast<int>(cut.size()), SQLITE_TRANSIENT);
                                    break;
                                case TextFit::Fits:
                                    sqlite3_bind_text(st, idx, t.text.data(), static_cast<int>(t.text.size()), SQLITE_STATIC);
                                    break;
                            }
                            break;
                        }
                        // the batch's literals outlive the statement's run; the bindings are cleared after it
                        sqlite3_bind_text(st, idx, t.text.data(), static_cast<int>(t.text.size()), SQLITE_STATIC);
                    } else if (IntegerLiteral(t.text)) {
                        int64_t n = 0;
                        std::from_chars(t.text.data(), t.text.data() + t.text.size(), n);
                        if (b.range != IntKind::None && !IntFits(static_cast<int>(b.range), n)) Overflow(b.range, true, t.text);
                        sqlite3_bind_int64(st, idx, n);
                    } else {
                        double d = rules::FloatLiteral(t.text);
                        if (b.range != IntKind::None) CheckInt(b.range, true, vb::Variant(d));
                        sqlite3_bind_double(st, idx, d);
                    }
                    break;
                }
                case engine::Bind::LiteralList: {
                    std::string json = LiteralArray(b.list);
                    sqlite3_bind_text(st, idx, json.data(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
                    break;
                }
            }
        }
    }

    struct Reset {
        sqlite3_stmt* st;
        ~Reset() {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    };

    void RunEmitted(const Emitted& em, const char* verb) {
        if (em.readsLogins) s_.RefreshLogins();
        // the statement prepared for this translation, while the cache still holds it
        sqlite3_stmt* st = em.prepared && em.preparedGeneration == s_.StmtGeneration() ? em.prepared : nullptr;
        if (!st) {
            st = s_.Prepare(em.sql);
            em.prepared = st;
            em.preparedGeneration = s_.StmtGeneration();
        }
        // a statement still stepping is the one a database function was called from
        if (sqlite3_stmt_busy(st))
            Fail(ado::Generic, 217, "Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32).");
        Reset guard{st};
        Bind(st, em);
        sqlite3* db = s_.Db();
        if (em.rowset || !em.assign.empty()) {
            // a statement that SQLite prepares again after another connection changed the
            // table shows its new columns only once stepped
            int rc = sqlite3_step(st);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), verb);
            int n = sqlite3_column_count(st);
            RowSet rs;
            std::vector<SqlType> types(static_cast<size_t>(n));
            const Emitted::Described* known = em.described.get();
            if (known && known->st == st && known->columns.size() == static_cast<size_t>(n)) {
                rs.columns = known->columns;
                types = known->types;
            }
            for (int i = rs.columns.empty() ? 0 : n; i < n; ++i) {
                ColumnInfo ci;
                const char* name = sqlite3_column_name(st, i);
                ci.name = name ? name : "";
                SqlType t;
                if (const char* decl = sqlite3_column_decltype(st, i)) t = ParseDeclaredType(decl);
                if (t.Class() == TypeClass::Unknown) t = SqlType{};
                if (t.empty() && static_cast<size_t>(i) < em.hintsUntil && static_cast<size_t>(i) < em.hints.size())
                    t = em.hints[static_cast<size_t>(i)];
                const char* tbl = sqlite3_column_table_name(st, i);
                const char* orig = sqlite3_column_origin_name(st, i);
                const char* dbn = sqlite3_column_database_name(st, i);
                ci.readOnly = true;
                if (tbl && orig) {
                    std::string schema = dbn ? dbn : "main";
                    if (const TableMeta* meta = s_.Meta(schema, tbl)) {
                        ci.baseTable = meta->name;
                        ci.baseColumn = orig;
                        ci.baseDatabase = s_.DatabaseOfSchema(schema);
                        if (const ColumnMeta* c = meta->Find(orig)) {
                            ci.baseColumn = c->name;
                            ci.isKey = c->pk;
                            ci.isIdentity = c->identity;
                            ci.nullable = !c->notNull && !c->pk;
                            ci.readOnly = c->identity || meta->view || c->type.name == "TIMESTAMP" || c->type.name == "ROWVERSION";
                            if (t.empty()) t = c->type;
                        }
                    }
                }
                types[static_cast<size_t>(i)] = t;
                rs.columns.push_back(std::move(ci));
                if (i == n - 1) {
                    auto d = std::make_shared<Emitted::Described>();
                    d->st = st;
                    d->columns = rs.columns;
                    d->types = types;
                    em.described = std::move(d);
                }
            }
            bool assigning = !em.assign.empty();
            int64_t assigned = 0;
            for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
                std::vector<vb::Variant> row;
                row.reserve(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    SqlType& t = types[static_cast<size_t>(i)];
                    if (t.empty() && sqlite3_column_type(st, i) != SQLITE_NULL) t = TypeOfValue(sqlite3_column_type(st, i));
                    row.push_back(ToVariant(st, i, t));
                }
                if (assigning) {
                    for (size_t i = 0; i < em.assign.size() && i < row.size(); ++i) Assign(em.assign[i], row[i]);
                    ++assigned;
                    continue;
                }
                rs.rows.push_back(std::move(row));
            }
            if (rc != SQLITE_DONE) RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), verb);
            bool complete = em.described && em.described->st == st && em.described->complete;
            for (int i = complete ? n : 0; i < n; ++i) {
                SqlType t = types[static_cast<size_t>(i)];
                if (t.empty()) t = TypeOfValue(SQLITE_TEXT);
                ColumnInfo& ci = rs.columns[static_cast<size_t>(i)];
                ci.type = t.Ado();
                ci.definedSize = t.DefinedSize();
                ci.precision = static_cast<uint8_t>(t.precision ? t.precision
                                                   : t.Class() == TypeClass::Integer ? 10
                                                   : t.Class() == TypeClass::Money ? 19 : t.Class() == TypeClass::Float ? 15 : 0);
                ci.scale = static_cast<uint8_t>(t.Class() == TypeClass::Money ? 4 : t.scale);
            }
            if (!complete && em.described && em.described->st == st) {
                bool typed = true;
                for (auto& t : em.described->types) typed = typed && !t.empty();
                if (typed) {
                    em.described->columns = rs.columns;
                    em.described->complete = true;
                }
            }
            s_.rowCount = assigning ? assigned : static_cast<int64_t>(rs.rows.size());
            if (!assigning) res_.rowsets.push_back(std::move(rs));
            return;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE) RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), verb);
        int64_t changes = sqlite3_changes64(db);
        const std::string_view v(verb);
        if (v == "INSERT" || v == "UPDATE" || v == "DELETE") {
            res_.recordsAffected = changes;
            s_.rowCount = changes;
        }
        if (!em.identitySql.empty() && changes > 0) {
            sqlite3_stmt* id = s_.Prepare(em.identitySql);
            Reset g2{id};
            if (sqlite3_step(id) == SQLITE_ROW) {
                SqlType t;
                t.name = "INT";
                s_.lastIdentity_ = ToVariant(id, 0, t);
            }
        }
    }

    void Assign(const std::string& name, const vb::Variant& value) {
        auto it = s_.Vars().find(Lower(name));
        if (it == s_.Vars().end()) Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + name + "\".", 15);
        it->second.value = Coerce(value, it->second.type, s_.settings.dateFormat);
    }

    vb::Variant Eval(const Expr& e, bool condition = false) {
        std::string key = Key() + (condition ? "|c" : "|v");
        auto em = s_.EmitCached(&e, key);
        if (!em) {
            em = EmitScalar(s_, e, nullptr, condition);
            s_.StoreEmitted(&e, key, em, batch_);
        }
        BatchResult scratch;
        Executor inner(s_, batch_, params_, scratch, literals_);
        inner.RunEmitted(*em, "SELECT");
        if (scratch.rowsets.empty() || scratch.rowsets[0].rows.empty()) return vb::Variant(vb::Null);
        return scratch.rowsets[0].rows[0][0];
    }

    bool Cond(const Expr& e) {
        vb::Variant v = Eval(e, true);
        return !v.IsNull() && v.ToDouble() != 0;
    }

    void RunDdl(const Stmt& st) {
        std::vector<std::string> stmts;
        if (st.kind == SK::AlterAdd) {
            stmts = EmitCreateTable(s_, st);
        } else {
            if (st.kind == SK::DropTable || st.kind == SK::DropView) {
                auto [schema, name] = s_.ResolveTable(st.table);
                const TableMeta* meta = s_.Meta(schema, name);
                if (!meta || meta->view != (st.kind == SK::DropView)) {
                    if (st.ifExists) return;
                    Fail(ado::Syntax, 3701, std::string("Cannot drop the ") + (st.kind == SK::DropView ? "view" : "table") +
                                                " '" + name + "', because it does not exist or you do not have permission.");
                }
            }
            auto em = EmitStatement(s_, st);
            stmts.push_back(em->sql);
            stmts.insert(stmts.end(), em->extra.begin(), em->extra.end());
        }
        sqlite3* db = s_.Db();
        // all or nothing, inside a transaction of the caller too
        bool own = true;
        if (own) ExecSimple(db, "SAVEPOINT tsql_ddl");
        try {
            for (auto& sql : stmts) {
                char* err = nullptr;
                int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
                if (rc != SQLITE_OK) {
                    std::string m = err ? err : sqlite3_errstr(rc);
                    sqlite3_free(err);
                    RaiseSqlite(s_, sqlite3_extended_errcode(db), m, "CREATE");
                }
            }
        } catch (...) {
            if (own) {
                sqlite3_exec(db, "ROLLBACK TO tsql_ddl", nullptr, nullptr, nullptr);
                sqlite3_exec(db, "RELEASE tsql_ddl", nullptr, nullptr, nullptr);
            }
            s_.SchemaChanged();
            throw;
        }
        if (own) {
            char* err = nullptr;
            int rc = sqlite3_exec(db, "RELEASE tsql_ddl", nullptr, nullptr, &err);
            if (rc != SQLITE_OK) {
                std::string m = err ? err : sqlite3_errstr(rc);
                sqlite3_free(err);
                sqlite3_exec(db, "ROLLBACK TO tsql_ddl", nullptr, nullptr, nullptr);
                sqlite3_exec(db, "RELEASE tsql_ddl", nullptr, nullptr, nullptr);
                s_.SchemaChanged();
                RaiseSqlite(s_, sqlite3_extended_errcode(db), m, "CREATE");
            }
        }
        s_.SchemaChanged();
    }

    void Begin() {
        if (s_.TranCountRef() == 0) {
            sqlite3* db = s_.Db();
            // The write lock of the session's own database is taken at once: two
            // transactions that each read and then write would otherwise both hold
            // a snapshot and the second could never write. Taking turns here is
            // what the server's locks give. A write that changes nothing takes it
            // for that database alone (BEGIN IMMEDIATE would also lock every
            // attached one, which other connections of the same program write).
            if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
                RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), "BEGIN TRANSACTION");
            if (sqlite3_exec(db, "DELETE FROM main.__identity WHERE 0", nullptr, nullptr, nullptr) != SQLITE_OK) {
                int rc = sqlite3_extended_errcode(db);
                std::string msg = sqlite3_errmsg(db);
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                RaiseSqlite(s_, rc, msg, "BEGIN TRANSACTION");
            }
            s_.NoteMainLocked();
        }
        ++s_.TranCountRef();
    }

    void Commit() {
        int& n = s_.TranCountRef();
        if (n == 0)
            Fail(ado::Syntax, 3902, "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        if (n == 1) {
            sqlite3* db = s_.Db();
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), "COMMIT TRANSACTION");
            s_.SyncLocks();
            s_.savepoints.clear();
            s_.tranName.clear();
        }
        --n;
    }

    void Rollback() {
        int& n = s_.TranCountRef();
        if (n == 0)
            Fail(ado::Syntax, 3903, "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        sqlite3* db = s_.Db();
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        n = 0;
        s_.SyncLocks();
        s_.savepoints.clear();
        s_.tranName.clear();
    }

    static std::string SavepointName(const std::string& name) { return QuoteId("tsql_save_" + name); }

    // SAVE TRAN: a point inside the transaction to roll back to; the nesting count stays.
    void Save(const std::string& name) {
        if (s_.TranCountRef() == 0)
            Fail(ado::Syntax, 628, "Cannot issue SAVE TRANSACTION when there is no active transaction.");
        sqlite3* db = s_.Db();
        if (sqlite3_exec(db, ("SAVEPOINT " + SavepointName(name)).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), "SAVE TRANSACTION");
        s_.savepoints.push_back(name);
    }

    // ROLLBACK TRAN name of a savepoint: undoes what followed it and keeps the transaction.
    void RollbackTo(const std::string& name) {
        auto& sp = s_.savepoints;
        auto it = std::find(sp.rbegin(), sp.rend(), name);
        if (it == sp.rend())
            Fail(ado::Syntax, 6401, "Cannot roll back " + name + ". No transaction or savepoint of that name was found.");
        sqlite3* db = s_.Db();
        NoteAllTablesChanged();
        if (sqlite3_exec(db, ("ROLLBACK TO SAVEPOINT " + SavepointName(name)).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            RaiseSqlite(s_, sqlite3_extended_errcode(db), sqlite3_errmsg(db), "ROLLBACK TRANSACTION");
        sp.erase(it.base(), sp.end());  // later savepoints are gone; this one stays
    }

    void SetOption(const Stmt& st) {
        const std::string& o = st.option;
        const std::string& v = st.value;
        auto onOff = [&]() {
            if (v != "ON" && v != "OFF") SyntaxError("Incorrect syntax near '" + v + "'.");
            return v == "ON";
        };
        if (o == "DATEFORMAT") {
            std::string f = Lower(v);
            if (f != "mdy" && f != "dmy" && f != "ymd" && f != "ydm" && f != "myd" && f != "dym")
                Fail(ado::Syntax, 2741, "SET DATEFORMAT date order '" + v + "' is invalid.");
            s_.settings.dateFormat = f;
        } else if (o == "DATEFIRST") {
            int d = std::atoi(v.c_str());
            if (d < 1 || d > 7) Fail(ado::Syntax, 2740, "SET DATEFIRST " + v + " is out of range.");
            s_.settings.dateFirst = d;
        } else if (o == "CONCAT_NULL_YIELDS_NULL") {
            s_.settings.concatNullYieldsNull = onOff();
        } else if (o == "ISOLATION") {
            // WAL readers see committed data without blocking; every level reads that way here
        } else if (o == "CONTEXT_INFO") {
            vb::Variant val = Eval(*st.where);
            std::string bytes;
            if (val.Type() == vb::VarType::ByteArray || val.Type() == vb::VarType::String) {
                bytes = val.StringRef();
            } else if (!val.IsNull()) {
                uint32_t n = static_cast<uint32_t>(val.ToLong());
                for (int i = 3; i >= 0; --i) bytes += static_cast<char>((n >> (i * 8)) & 0xFF);
            }
            if (bytes.size() > 128) Fail(ado::Syntax, 8152, "String or binary data would be truncated.");
            bytes.resize(128, '\0');
            s_.contextInfo = bytes;
        } else if (o == "IDENTITY_INSERT") {
            auto [schema, name] = s_.ResolveTable(st.table);
            const TableMeta* meta = s_.Meta(schema, name);
            if (!meta) Fail(ado::NoTable, 208, "Invalid object name '" + ShownName(name) + "'.", 16, "42S02");
            if (meta->identity < 0)
                Fail(ado::Syntax, 8106, "Table '" + meta->name + "' does not have the identity property. Cannot perform SET operation.");
            s_.identityInsert = onOff() ? meta->name : "";
        } else if (o == "LOCK_TIMEOUT") {
            s_.SetLockTimeout(Eval(*st.where).ToLong());
        } else if (o == "XACT_ABORT") {
            s_.xactAbort_ = onOff();
        } else if (o == "ROWCOUNT") {
            if (Eval(*st.where).ToLong() != 0) Unsupported("SET ROWCOUNT");
        } else if (o == "IMPLICIT_TRANSACTIONS") {
            if (onOff()) Unsupported("SET IMPLICIT_TRANSACTIONS ON");
        } else if (o == "NOCOUNT" || o == "ANSI_NULLS" || o == "ANSI_WARNINGS" || o == "ANSI_PADDING" ||
                   o == "ANSI_NULL_DFLT_ON" || o == "QUOTED_IDENTIFIER" || o == "ARITHABORT" ||
                   o == "NUMERIC_ROUNDABORT" || o == "CURSOR_CLOSE_ON_COMMIT" || o == "ANSI_DEFAULTS" ||
                   o == "NOEXEC" || o == "FMTONLY" || o == "STATISTICS") {
            // session switches with no effect on this engine's answers
        } else if (o == "LANGUAGE" || o == "DEADLOCK_PRIORITY" || o == "TEXTSIZE") {
        } else {
            Unsupported("SET " + o);
        }
    }

    std::string TextArg(const ExecArg& a) {
        vb::Variant v = Eval(*a.value);
        return v.IsNull() ? std::string() : v.ToString();
    }

    // The statements of an inner batch that ended alone are this batch's too.
    void Absorb(Executor& inner) {
        if (!inner.failed_) return;
        if (!failed_) failed_ = std::move(inner.failed_);
        else for (auto& m : inner.failed_->messages) failed_->push_back(m);
        failed_->before.resize(failed_->messages.size(), res_.rowsets.size());
    }

    // EXEC sp_prepexec @handle OUTPUT, N'declarations', N'statement', @a = value ...
    // EXEC ('...'): a batch of its own, which sees none of the caller's variables.
    void ExecText(const Stmt& st) {
        vb::Variant text = Eval(*st.exprs[0]);
        std::string sql = text.IsNull() ? "" : text.ToString();
        std::vector<Token> literals;
        auto batch = s_.GetBatch(sql, literals);
        std::map<std::string, Variable> saved;
        saved.swap(s_.Vars());
        try {
            Executor ex(s_, batch, nullptr, res_, &literals);
            ex.Run(batch->stmts);
            Absorb(ex);
        } catch (...) {
            s_.Vars().swap(saved);
            throw;
        }
        s_.Vars().swap(saved);
    }

    void PrepExec(const Stmt& st, bool withHandle) {
        size_t first = withHandle ? 1 : 0;
        if (st.args.size() < first + 1) Fail(ado::Syntax, 201, "Procedure or function expects parameter '@stmt', which was not supplied.");
        std::string decls, sql;
        if (withHandle) {
            if (st.args.size() < 3) Fail(ado::Syntax, 201, "Procedure or function 'sp_prepexec' expects parameter '@stmt', which was not supplied.");
            decls = TextArg(st.args[1]);
            sql = TextArg(st.args[2]);
            first = 3;
        } else {
            sql = TextArg(st.args[0]);
            if (st.args.size() > 1) decls = TextArg(st.args[1]);
            first = 2;
        }
        std::vector<Declaration> declared;
        if (!vb::Trim(decls).empty()) declared = ParseDeclarations(decls);
        // values are read in the caller's scope
        std::map<std::string, Variable> inner;
        for (auto& d : declared) inner[Lower(d.name)] = Variable{d.type, vb::Variant(vb::Null)};
        std::vector<std::pair<std::string, std::string>> outputs;  // inner -> outer
        size_t positional = 0;
        for (size_t i = first; i < st.args.size(); ++i) {
            const ExecArg& a = st.args[i];
            std::string target;
            if (!a.name.empty()) {
                target = Lower(a.name);
                if (!inner.count(target))
                    Fail(ado::Syntax, 8145, a.name + " is not a parameter for procedure sp_prepexec.");
            } else {
                if (positional >= declared.size()) Fail(ado::Syntax, 8144, "Procedure or function sp_prepexec has too many arguments specified.");
                target = Lower(declared[positional].name);
            }
            ++positional;
            if (a.isDefault) continue;
            inner[target].value = Coerce(Eval(*a.value), inner[target].type, s_.settings.dateFormat);
            if (a.output && a.value->kind == EK::Variable) outputs.emplace_back(target, a.value->text);
        }
        std::vector<Token> literals;
        auto batch = s_.GetBatch(sql, literals);
        std::map<std::string, Variable> saved;
        saved.swap(s_.Vars());
        s_.Vars() = std::move(inner);
        try {
            Executor ex(s_, batch, nullptr, res_, &literals);
            ex.Run(batch->stmts);
            Absorb(ex);
        } catch (...) {
            s_.Vars().swap(saved);
            throw;
        }
        std::map<std::string, Variable> done;
        done.swap(s_.Vars());
        s_.Vars().swap(saved);
        for (auto& [in, out] : outputs) Assign(out, done[in].value);
        if (withHandle && st.args[0].value && st.args[0].value->kind == EK::Variable)
            Assign(st.args[0].value->text, vb::Variant(static_cast<int32_t>(++handles_)));
    }

    void Exec(const Stmt& st) {
        if (st.table.empty()) return ExecText(st);
        std::string name = st.table.back();
        std::string lname = Lower(name);
        if (lname == "sp_addrolemember") {
            if (st.args.size() < 2) Fail(ado::Syntax, 201, "Procedure or function 'sp_addrolemember' expects parameter '@membername', which was not supplied.");
            vb::Variant role = Eval(*st.args[0].value), member = Eval(*st.args[1].value);
            s_.AddRoleMember(role.IsNull() ? "" : role.ToString(), member.IsNull() ? "" : member.ToString());
            return;
        }
        if (lname == "sp_prepexec") return PrepExec(st, true);
        if (lname == "sp_executesql") return PrepExec(st, false);
        if (lname == "sp_unprepare") return;
        ProcFn fn = FindProc(name);
        if (!fn) Fail(ado::Syntax, 2812, "Could not find stored procedure '" + name + "'.");
        std::vector<Parameter> params;
        for (auto& a : st.args) {
            Parameter p;
            p.name = a.name;
            if (a.isDefault) {
                p.value = vb::Variant(vb::Null);
            } else {
                p.value = Eval(*a.value);
                if (a.value->kind == EK::Variable) {
                    if (const Variable* v = s_.FindVar(a.value->text)) {
                        p.type = v->type.Ado();
                        p.size = v->type.size;
                    }
                }
            }
            p.direction = a.output ? Direction::InputOutput : Direction::Input;
            params.push_back(std::move(p));
        }
        BatchResult r = s_.CallProcedure(name, params);
        for (auto& rs : r.rowsets) res_.rowsets.push_back(std::move(rs));
        for (auto& m : r.messages) res_.messages.push_back(std::move(m));
        for (size_t i = 0; i < st.args.size(); ++i)
            if (st.args[i].output && st.args[i].value && st.args[i].value->kind == EK::Variable)
                Assign(st.args[i].value->text, params[i].value);
        if (!st.returnVar.empty()) Assign(st.returnVar, vb::Variant(r.returnValue));
        res_.returnValue = r.returnValue;
    }

    std::string Format(const std::vector<ExprP>& args) {
        vb::Variant first = Eval(*args[0]);
        std::string msg = first.IsNull() ? "" : first.ToString();
        std::string out;
        size_t next = 3;
        for (size_t i = 0; i < msg.size(); ++i) {
            if (msg[i] == '%' && i + 1 < msg.size()) {
                size_t j = i + 1;
                while (j < msg.size() && std::string("-+ #0123456789.").find(msg[j]) != std::string::npos) ++j;
                if (j < msg.size() && std::string("sdiuxXo").find(msg[j]) != std::string::npos) {
                    if (next < args.size()) {
                        vb::Variant v = Eval(*args[next++]);
                        out += v.IsNull() ? "(null)" : v.ToString();
                    }
                    i = j;
                    continue;
                }
                if (msg[i + 1] == '%') {
                    out += '%';
                    ++i;
                    continue;
                }
            }
            out += msg[i];
        }
        return out;
    }

    // What a database function may not do while it runs inside a statement.
    void ReadOnlyInFunction(const Stmt& st) {
        const char* op = nullptr;
        switch (st.kind) {
            case SK::Select:
                if (!Emit(st)->ddl) return;
                op = "SELECT INTO";
                break;
            case SK::Insert: op = "INSERT"; break;
            case SK::Update: op = "UPDATE"; break;
            case SK::Delete: op = "DELETE"; break;
            case SK::Truncate: op = "TRUNCATE TABLE"; break;
            case SK::CreateTable:
            case SK::CreateView:
            case SK::CreateIndex: op = "CREATE"; break;
            case SK::DropTable:
            case SK::DropView:
            case SK::DropIndex: op = "DROP"; break;
            case SK::AlterAdd: op = "ALTER TABLE"; break;
            case SK::BeginTran: op = "BEGIN TRANSACTION"; break;
            case SK::Commit: op = "COMMIT TRANSACTION"; break;
            case SK::Rollback: op = "ROLLBACK TRANSACTION"; break;
            case SK::Exec: op = "EXECUTE"; break;
            case SK::SetOption: op = "SET"; break;
            case SK::Admin: op = "CREATE"; break;
            default: return;
        }
        Fail(ado::Generic, 443, std::string("Invalid use of a side-effecting operator '") + op + "' within a function.");
    }

    // One statement. An error that ends only its statement (a duplicate key, a
    // constraint, an overflow) leaves what the statement did undone, @@ERROR
    // holding its number and any open transaction open, and the batch goes
    // on; the caller hears of it when the batch ends. With XACT_ABORT ON
    // every error ends the batch (and the transaction, as the batch's end does).
    Flow One(const Stmt& st) {
        if (s_.functionDepth > 0) return Statement(st);
        try {
            Flow f = Statement(st);
            switch (st.kind) {
                case SK::If:
                case SK::While:
                case SK::Block:
                case SK::Nop: break;  // the statements inside set @@ERROR
                default: s_.lastError = 0;
            }
            return f;
        } catch (const DbError& e) {
            if (e.Errors().empty() || !rules::EndsOnlyStatement(e.Errors()[0].native) || s_.xactAbort_) throw;
            // the engine's own transaction may have ended with the statement
            if (s_.TranCountRef() > 0 && sqlite3_get_autocommit(s_.Db())) {
                s_.TranCountRef() = 0;
                throw;
            }
            s_.lastError = e.Errors()[0].native;
            s_.rowCount = 0;
            if (!failed_) failed_.emplace(e);
            else for (auto& m : e.Errors()) failed_->push_back(m);
            failed_->before.resize(failed_->messages.size(), res_.rowsets.size());
            return Flow::Next;
        }
    }

public:
    // The errors of the statements that ended alone, raised when the batch ends.
    struct Failed {
        int32_t number;
        std::string source;
        std::vector<ServerMessage> messages;
        std::vector<size_t> before;  // rowsets the batch gave before each message
        explicit Failed(const DbError& e) : number(e.Number()), source(e.Source()), messages(e.Errors()) {}
        void push_back(const ServerMessage& m) { messages.push_back(m); }
    };
    std::optional<Failed> failed_;

private:
    Flow Statement(const Stmt& st) {
        if (s_.functionDepth > 0) ReadOnlyInFunction(st);
        switch (st.kind) {
            case SK::Select: {
                auto em = Emit(st);
                if (em->ddl) {
                    RunDdlEmitted(*em);
                } else {
                    RunEmitted(*em, "SELECT");
                }
                return Flow::Next;
            }
            case SK::Insert: LockTarget(st); RunEmitted(*Emit(st), "INSERT"); return Flow::Next;
            case SK::Update: LockTarget(st); RunEmitted(*Emit(st), "UPDATE"); return Flow::Next;
            case SK::Delete: LockTarget(st); RunEmitted(*Emit(st), "DELETE"); return Flow::Next;
            case SK::Truncate: {
                LockTarget(st);
                auto em = Emit(st);
                RunEmitted(*em, "DELETE");
                for (auto& sql : em->extra) ExecSimple(s_.Db(), sql);
                return Flow::Next;
            }
            case SK::CreateTable:
            case SK::CreateView:
            case SK::DropTable:
            case SK::DropView:
            case SK::CreateIndex:
            case SK::DropIndex:
            case SK::AlterAdd: RunDdl(st); return Flow::Next;
            case SK::Declare:
                for (auto& d : st.decls) {
                    std::string key = Lower(d.name);
                    if (s_.Vars().count(key))
                        Fail(ado::Syntax, 134, "The variable name '" + d.name +
                                                   "' has already been declared. Variable names must be unique within a query batch or stored procedure.");
                    s_.Vars()[key] = Variable{d.type, vb::Variant(vb::Null)};
                    if (d.init) Assign(d.name, Eval(*d.init));
                }
                return Flow::Next;
            case SK::SetVar: {
                const std::string& name = st.sets[0].first[0];
                if (!s_.FindVar(name)) Fail(ado::Syntax, 137, "Must declare the scalar variable \"" + name + "\".", 15);
                Assign(name, Eval(*st.sets[0].second));
                s_.rowCount = 1;  // an assignment counts one row
                return Flow::Next;
            }
            // SET options and the transaction statements leave @@ROWCOUNT at 0
            case SK::SetOption: SetOption(st); s_.rowCount = 0; return Flow::Next;
            case SK::BeginTran:
                Begin();
                if (s_.TranCountRef() == 1) s_.tranName = st.value;
                s_.rowCount = 0;
                return Flow::Next;
            case SK::Commit: Commit(); s_.rowCount = 0; return Flow::Next;
            case SK::Rollback:
                if (!st.value.empty() && s_.TranCountRef() > 0 && st.value != s_.tranName) {
                    RollbackTo(st.value);
                    s_.rowCount = 0;
                    return Flow::Next;
                }
                Rollback();
                s_.rowCount = 0;
                return Flow::Next;
            case SK::If: {
                // the condition read @@ERROR; the statements inside see the IF's own, 0
                bool yes = Cond(*st.where);
                s_.lastError = 0;
                return Run(yes ? st.body : st.elseBody);
            }
            case SK::While:
                while (Cond(*st.where)) {
                    s_.lastError = 0;
                    if (s_.PastDeadline()) Fail(ado::Timeout, 0, "Query timeout expired", 0, "HYT00");
                    Flow f = Run(st.body);
                    if (f == Flow::Break) break;
                    if (f == Flow::Return) return f;
                }
                return Flow::Next;
            case SK::Block: return Run(st.body);
            case SK::Exec: Exec(st); return Flow::Next;
            case SK::Return:
                if (st.where) {
                    vb::Variant v = Eval(*st.where);
                    res_.returnValue = v.IsNull() ? 0 : v.ToLong();
                }
                return Flow::Return;
            case SK::Print: {
                vb::Variant v = Eval(*st.exprs[0]);
                ServerMessage m;
                m.native = 0;
                m.severity = 0;
                m.text = v.IsNull() ? "" : v.ToString();
                m.sqlState = "01000";
                res_.messages.push_back(std::move(m));
                s_.rowCount = 0;
                return Flow::Next;
            }
            case SK::Break: return Flow::Break;
            case SK::Continue: return Flow::Continue;
            case SK::Raiserror: {
                if (st.exprs.size() < 3) SyntaxError("Incorrect syntax near 'RAISERROR'.");
                std::string text = Format(st.exprs);
                vb::Variant first = Eval(*st.exprs[0]);
                int native = first.IsNumericType() ? first.ToLong() : 50000;
                int severity = Eval(*st.exprs[1]).ToLong();
                int state = Eval(*st.exprs[2]).ToLong();
                if (severity <= 10) {
                    ServerMessage m;
                    m.native = native;
                    m.severity = severity;
                    m.state = state;
                    m.text = text;
                    m.sqlState = "01000";
                    res_.messages.push_back(std::move(m));
                    s_.rowCount = 0;
                    return Flow::Next;
                }
                ServerMessage m;
                m.native = native;
                m.severity = severity;
                m.state = state;
                m.text = text;
                m.sqlState = "42000";
                throw DbError(ado::Syntax, {m});
            }
            case SK::Nop: return Flow::Next;
            case SK::Admin: {
                if (st.option == "SAVE TRANSACTION") {
                    Save(st.value);
                    return Flow::Next;
                }
                std::vector<vb::Variant> values;
                for (auto& e : st.exprs) values.push_back(Eval(*e));
                s_.RunAdmin(st, values);
                return Flow::Next;
            }
        }
        return Flow::Next;
    }

    // The database a write goes to is locked before its translation reads anything of it.
    void LockTarget(const Stmt& st) {
        if (s_.TranCountRef() == 0) return;
        const std::vector<std::string>* target = &st.table;
        if (!st.from.empty() && target->size() == 1)
            for (auto& r : st.from)
                if (!r.sub && IEquals(r.alias, (*target)[0])) target = &r.name;
        if (target->size() < 3 || (*target)[0].empty()) return;  // the session's own database: locked at BEGIN
        s_.LockForWrite(s_.ResolveTable(*target).first);
    }

    void RunDdlEmitted(const Emitted& em) {
        sqlite3* db = s_.Db();
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, em.sql.c_str(), -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            try {
                Bind(st, em);
            } catch (...) {
                sqlite3_finalize(st);
                throw;
            }
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
        }
        std::string m = sqlite3_errmsg(db);
        int code = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        s_.SchemaChanged();
        if (rc != SQLITE_DONE && rc != SQLITE_OK) RaiseSqlite(s_, code, m, "SELECT");
        s_.rowCount = sqlite3_changes64(db);
    }

    int handles_ = 0;
};

BatchResult SessionImpl::Execute(std::string_view batchText, const std::vector<Parameter>& params) {
    CallClock clock(*this, timeoutSeconds_);
    BatchResult res;
    std::map<std::string, Variable> saved;
    saved.swap(vars_);
    try {
        // the outermost call keeps its literals' room from one batch to the next
        std::vector<Token> own;
        std::vector<Token>& literals = depth == 1 ? literalsBuf_ : own;
        auto batch = GetBatch(batchText, literals);
        if (batch->paramCount > static_cast<int>(params.size()))
            Fail(static_cast<int32_t>(0x80040E10u), 0, "No value given for one or more required parameters.");
        Executor ex(*this, batch, &params, res, &literals);
        ex.Run(batch->stmts);
        SyncLocks();
        if (ex.failed_) {
            // statements that ended alone: the batch ran to its end and the caller hears of them now
            DbError e(ex.failed_->number, std::move(ex.failed_->messages), ex.failed_->source);
            e.SetPartial(std::make_shared<const BatchResult>(std::move(res)), std::move(ex.failed_->before));
            throw e;
        }
        lastError = 0;
    } catch (const DbError& e) {
        vars_.swap(saved);
        lastError = e.Errors().empty() ? 0 : e.Errors().front().native;
        if (tranCount_ > 0 && sqlite3_get_autocommit(db_)) tranCount_ = 0;
        // inside a database function the calling statement fails next and ends the transaction itself
        if (xactAbort_ && tranCount_ > 0 && functionDepth == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            tranCount_ = 0;
        }
        if (tranCount_ == 0) {
            savepoints.clear();
            tranName.clear();
        }
        SyncLocks();
        throw;
    } catch (const vb::Error& e) {
        vars_.swap(saved);
        ServerMessage m;
        m.native = 8114;
        m.severity = 16;
        m.text = e.Description();
        m.sqlState = "22018";
        throw DbError(ado::CantConvert, {m});
    }
    vars_.swap(saved);
    return res;
}

// ---------------------------------------------------------------- opening

namespace {

void SetupTemp(sqlite3* db, const std::string& database) {
    std::string lit = "'";
    for (char c : database) {
        if (c == '\'') lit += '\'';
        lit += c;
    }
    lit += "'";
    ExecSimple(db,
               "CREATE TEMP TABLE IF NOT EXISTS __identity (tbl TEXT PRIMARY KEY COLLATE NOCASE, col TEXT NOT NULL, "
               "seed INTEGER NOT NULL, inc INTEGER NOT NULL, cur INTEGER NOT NULL)");
    // a table of another schema is stored as "schema$table"
    const std::string schemaOf = "CASE WHEN instr(name, '$') > 1 THEN substr(name, 1, instr(name, '$') - 1) ELSE 'dbo' END";
    const std::string tableOf = "CASE WHEN instr(name, '$') > 1 THEN substr(name, instr(name, '$') + 1) ELSE name END";
    auto on = [](std::string expr, const char* alias) {
        for (size_t p = 0; (p = expr.find("name", p)) != std::string::npos; p += 6) expr.replace(p, 4, alias + std::string(".name"));
        return expr;
    };
    ExecSimple(db, "CREATE TEMP VIEW IF NOT EXISTS INFORMATION_SCHEMA_TABLES AS SELECT " + lit +
                       " AS TABLE_CATALOG, (" + schemaOf + ") COLLATE TSQL AS TABLE_SCHEMA, (" + tableOf +
                       ") COLLATE TSQL AS TABLE_NAME, "
                       "CASE type WHEN 'view' THEN 'VIEW' ELSE 'BASE TABLE' END AS TABLE_TYPE "
                       "FROM main.sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite%' "
                       "AND name NOT LIKE '\\_\\_%' ESCAPE '\\'");
    ExecSimple(db,
               "CREATE TEMP VIEW IF NOT EXISTS INFORMATION_SCHEMA_COLUMNS AS SELECT " + lit +
                   " AS TABLE_CATALOG, (" + on(schemaOf, "m") + ") COLLATE TSQL AS TABLE_SCHEMA, (" + on(tableOf, "m") +
                   ") COLLATE TSQL AS TABLE_NAME, "
                   "p.name COLLATE TSQL AS COLUMN_NAME, p.cid + 1 AS ORDINAL_POSITION, p.dflt_value AS COLUMN_DEFAULT, "
                   "CASE WHEN p.\"notnull\" OR p.pk > 0 THEN 'NO' ELSE 'YES' END AS IS_NULLABLE, "
                   "lower(CASE WHEN instr(p.type, '(') > 0 THEN substr(p.type, 1, instr(p.type, '(') - 1) ELSE p.type END) AS DATA_TYPE, "
                   "CASE WHEN p.type LIKE '%(-1)' THEN -1 "
                   "WHEN instr(p.type, '(') > 0 AND instr(p.type, ',') = 0 AND p.type NOT LIKE 'DECIMAL%' AND p.type NOT LIKE 'NUMERIC%' "
                   "THEN CAST(substr(p.type, instr(p.type, '(') + 1) AS INTEGER) END AS CHARACTER_MAXIMUM_LENGTH "
                   "FROM main.sqlite_master m JOIN pragma_table_xinfo(m.name, 'main') p "
                   "WHERE m.type IN ('table','view') AND m.name NOT LIKE 'sqlite%' AND m.name NOT LIKE '\\_\\_%' ESCAPE '\\'");
}

}  // namespace

std::unique_ptr<Session> OpenEmbeddedSession(const ConnectOptions& o) {
    std::string folder = ServerFolder(o.server, true);
    if (!embedded::CheckLogin(o.server, o.user, o.password)) {
        ServerMessage m;
        m.native = 18456;
        m.severity = 14;
        m.text = "Login failed for user '" + o.user + "'.";
        m.sqlState = "28000";
        throw DbError(ado::LoginFailed, {m});
    }
    if (o.database.empty() || !embedded::DatabaseExists(o.server, o.database)) {
        ServerMessage a;
        a.native = 4060;
        a.severity = 11;
        a.text = "Cannot open database \"" + o.database + "\" requested by the login. The login failed.";
        a.sqlState = "42000";
        ServerMessage b;
        b.native = 18456;
        b.severity = 14;
        b.text = "Login failed for user '" + o.user + "'.";
        b.sqlState = "28000";
        throw DbError(ado::Generic, {a, b});
    }
    std::string path = DatabasePath(o.server, o.database);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string m = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        Fail(ado::Generic, 4060, "Cannot open database \"" + o.database + "\" requested by the login: " + m, 11);
    }
    sqlite3_extended_result_codes(db, 1);
    // "x" is a name, never a text, as with QUOTED_IDENTIFIER ON
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    int spid;
    try {
        spid = AllocateSpid(o.server);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    auto s = std::make_unique<SessionImpl>(db, o, spid);
    s->SetCommandTimeout(30);  // the provider's default until the caller sets its own
    RegisterFunctions(db, s.get());
    sqlite3_progress_handler(db, 20000, Progress, s.get());
    ExecSimple(db, "PRAGMA foreign_keys = ON");
    SetupTemp(db, o.database);
    // a database file made before schemas and users were kept gets their tables now; one busy
    // elsewhere gets them at its first CREATE SCHEMA or USER, without holding up the login
    sqlite3_busy_timeout(db, 2000);
    try {
        EnsureCatalogTables(db, "main");
    } catch (const vb::Error&) {
    }
    s->SetCommandTimeout(30);
    SetupCatalogViews(db);
    // other databases of the server are reachable by three-part names; attaching them
    // now keeps that possible inside a transaction
    std::error_code ec;
    int attached = 0;
    for (auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (e.path().extension() != ".db") continue;
        std::string stem = e.path().stem().string();
        if (IEquals(stem, o.database) || ++attached > 8) continue;
        try {
            s->ResolveTable({stem, "dbo", "x"});
        } catch (const DbError&) {
        }
    }
    return s;
}

}  // namespace engine
