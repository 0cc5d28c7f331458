#pragma once
// Whole rows for the configuration record tests: every column of a table
// filled with a value of its own, and a row read back by column name.
#include <map>
#include <string>
#include <string_view>

#include "support/fixture.h"
#include "vb/variant.h"

namespace prueba {

using Fila = std::map<std::string, vb::Variant>;

// Every column of `tabla` (its declared order) with a value that no other
// column has: small integers, large integers, decimals, texts and dates by
// the column's type. `base` shifts the values so that two rows differ.
Fila Fila_Distinta(const fixture::TestServer& srv, std::string_view tabla, int base);
void Inserta(const fixture::TestServer& srv, std::string_view tabla, const Fila& fila);
// The row that `condicion` selects, every column by name.
Fila Lee(const fixture::TestServer& srv, std::string_view tabla, std::string_view condicion);

}  // namespace prueba
