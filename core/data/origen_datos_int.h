#pragma once
// Shared by the loaders that compose connection strings.
#include <string>
#include <string_view>

namespace origen_int {

// A value as it goes into a connection string: unchanged, unless it holds a
// ';' or starts with a quote or a blank, which would end or change it; then it
// goes in double quotes with its own double quotes doubled.
std::string ValorConexion(std::string_view valor);

}  // namespace origen_int
