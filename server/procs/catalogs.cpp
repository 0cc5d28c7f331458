// Functions of the database that the general catalogs call.
//
// SOLO_NUMEROS keeps only the digits of a text and answers them as a number,
// so that MAX over it compares numbers ("9" below "10") and the next
// identifier is one more than the largest number found in any identifier. A
// text without digits (or Null) answers Null, which MAX passes over.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

vb::Variant Solo_Numeros(const std::vector<vb::Variant>& args) {
    if (args.size() != 1) vb::Raise(5, "SOLO_NUMEROS espera un argumento");
    const vb::Variant& v = args[0];
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    std::string digitos;
    for (char c : vb::CStr(v))
        if (c >= '0' && c <= '9') digitos += c;
    if (digitos.empty()) return vb::Variant(vb::Null);
    // Long runs of digits still compare as numbers, beyond 64 bits as doubles.
    return vb::Variant(vb::Val(digitos));
}

}  // namespace

void Registra_Catalogs() { engine::RegisterFunction("SOLO_NUMEROS", &Solo_Numeros, engine::DataType::Double); }

}  // namespace server::procs
