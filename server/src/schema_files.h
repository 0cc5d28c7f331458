#pragma once
// The schema files as the build embedded them (generated source).
#include <cstddef>

namespace server::detail {

struct EmbeddedFile {
    const char* name;  // "GE.sql"; nullptr ends the list
    const unsigned char* text;
    size_t size;
};

extern const EmbeddedFile kSchemaFiles[];

}  // namespace server::detail
