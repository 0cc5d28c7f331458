#pragma once
// What the writer and the reader of the enciphered files share.
#include <cstdint>
#include <string>
#include <string_view>

namespace cifrado_int {

inline constexpr std::string_view kArchivoLogin = "config.rut.enc";
inline constexpr int16_t kRelleno = 9;

// Block size of an algorithm number (16, 20, 32), 0 for an unknown one.
int TamanoBloque(int algoritmo);
// D(s): the digest's hexadecimal text read as bytes, pairs from the second digit.
std::string BytesDigest(int algoritmo, std::string_view texto);
// key + "?" + the signed decimal number.
std::string Semilla(std::string_view clave, int32_t n);
std::string RutaPrograma(std::string_view nombre);

}  // namespace cifrado_int
