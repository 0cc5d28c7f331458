#pragma once
// Internal to loans/: what the catalog families of TConPge share.
#include <string>
#include <string_view>

namespace vb { class Variant; }
namespace ado { class Recordset; }
namespace forms { class DataControl; }

namespace loans {

// Binds a search grid to "SELECT * FROM [tabla] " + filtro + " ORDER BY " +
// orden (an empty order becomes `defecto`, handed back) and detaches its
// recordset. Throws.
void Consulta(forms::DataControl& control, std::string_view tabla, std::string_view filtro, std::string& orden,
              std::string_view defecto);

// An account argument as stored: Null unless its number is above 0.
vb::Variant Cuenta_O_Nulo(const vb::Variant& v);

}  // namespace loans
