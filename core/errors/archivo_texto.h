#pragma once
// Internal to the logging family: appending Windows-1252 text lines and the
// write-record field forms the log files use.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/date.h"

namespace Rutinas::detalle {

// <carpeta>/<nombre>, with the original's backslashes read as separators.
std::string Ruta(std::string_view carpeta, std::string_view nombre);

// Appends `utf8` (already holding its line ends) converted to Windows-1252;
// creates the file when missing. Throws vb::Error 75/76 when it cannot.
void Agrega(const std::string& ruta, std::string_view utf8);

// Write-record fields: a quoted text (the text as it stands between double
// quotes) and a bare number.
std::string Campo(std::string_view texto);
std::string Campo(int64_t numero);

std::string Dos(int n);  // "05"
std::string FechaDMY(vb::Date d);       // "DD/MM/YYYY"
std::string HoraHMS(vb::Date d);        // "HH:MM:SS"
std::string FechaHora(vb::Date d);      // "DD/MM/YYYY HH:MM:SS"

}  // namespace Rutinas::detalle
