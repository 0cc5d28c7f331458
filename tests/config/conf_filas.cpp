#include "conf_filas.h"

#include <vector>

#include "vb/convert.h"
#include "vb/date.h"

namespace prueba {

namespace {

std::vector<std::pair<std::string, std::string>> Columnas(const fixture::TestServer& srv, std::string_view tabla) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& f : srv.Rows("SELECT COLUMN_NAME, DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = '" +
                                  std::string(tabla) + "' ORDER BY ORDINAL_POSITION"))
        r.emplace_back(vb::CStr(f[0]), vb::CStr(f[1]));
    return r;
}

std::string Literal(const vb::Variant& v) {
    if (v.IsNull()) return "NULL";
    if (v.Type() == vb::VarType::Date) {
        vb::Date d = v.ToDate();
        return "'" + std::to_string(vb::Month(d)) + "/" + std::to_string(vb::Day(d)) + "/" +
               std::to_string(vb::Year(d)) + "'";
    }
    if (v.Type() == vb::VarType::String) return "'" + v.StringRef() + "'";
    return vb::CStr(v);
}

}  // namespace

Fila Fila_Distinta(const fixture::TestServer& srv, std::string_view tabla, int base) {
    Fila fila;
    int i = 0;
    for (const auto& [nombre, tipo] : Columnas(srv, tabla)) {
        ++i;
        int n = base + i;
        if (tipo == "smallint" || tipo == "bit" || tipo == "tinyint")
            fila[nombre] = vb::Variant(static_cast<int16_t>(2 + n % 120));
        else if (tipo == "int")
            fila[nombre] = vb::Variant(static_cast<int32_t>(100000 + n));
        else if (tipo == "float" || tipo == "money" || tipo == "decimal")
            fila[nombre] = vb::Variant(n + 0.25);
        else if (tipo == "datetime" || tipo == "smalldatetime" || tipo == "date")
            fila[nombre] = vb::Variant(vb::DateSerial(2024, 1, 1 + n % 300));
        else
            fila[nombre] = vb::Variant("T" + std::to_string(n));
    }
    return fila;
}

void Inserta(const fixture::TestServer& srv, std::string_view tabla, const Fila& fila) {
    std::string columnas, valores;
    for (const auto& [nombre, valor] : fila) {
        if (!columnas.empty()) {
            columnas += ", ";
            valores += ", ";
        }
        columnas += nombre;
        valores += Literal(valor);
    }
    srv.Exec("INSERT INTO " + std::string(tabla) + " (" + columnas + ") VALUES (" + valores + ")");
}

Fila Lee(const fixture::TestServer& srv, std::string_view tabla, std::string_view condicion) {
    auto columnas = Columnas(srv, tabla);
    std::string lista;
    for (const auto& c : columnas) lista += (lista.empty() ? "" : ", ") + c.first;
    auto filas = srv.Rows("SELECT " + lista + " FROM " + std::string(tabla) + " WHERE " + std::string(condicion));
    Fila fila;
    if (filas.empty()) return fila;
    for (size_t i = 0; i < columnas.size(); ++i) fila[columnas[i].first] = filas[0][i];
    return fila;
}

}  // namespace prueba
