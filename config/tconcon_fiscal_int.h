#pragma once
// Internal to config/: the eight fiscal receipt kinds and their variables,
// shared by the settings and the numbering files.
#include <cstdint>
#include <string>

#include "config/tconcon.h"

namespace config {

struct Rango_Fiscal {
    char letra;
    std::string TConCon::*ncf;  // prefix
    int32_t TConCon::*num;      // first number of the range
    int32_t TConCon::*can;      // quantity
    int32_t TConCon::*avi;      // warning level
    int32_t TConCon::*ult;      // last number issued
    vb::Variant TConCon::*fve;  // expiry date
    const char* etiqueta;        // label of the exhausted and expiry messages
    const char* etiqueta_aviso;  // label of the quantity warning (none for G and P)
};

// The kind of a letter; nullptr for a letter that is none of the eight.
const Rango_Fiscal* Rango_De(char letra);

}  // namespace config
