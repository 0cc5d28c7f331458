#pragma once
// Formatting helpers for a spreadsheet the caller has started: they act on
// the application's current selection.
#include <cstdint>
#include <string>
#include <string_view>

namespace xlsx { class Application; }

namespace ModExcel {

// Merges primera:ultima ("$" removed) and aligns it: 0 centre, 1 left,
// 2 right, other values leave the horizontal alignment; centred vertically;
// then selects A1. True also when a cell text is empty (nothing done);
// false when the shared handler says leave.
bool CombinarCentrarExcel(std::string primera, std::string ultima, xlsx::Application& excel, int32_t alineacion);
// Selects the whole column, sets its width and number format; the caller's
// column grows by one. Errors go to the caller.
void Formato_Columna_Excel(int32_t& columna, xlsx::Application& excel, double ancho, std::string_view formato);
// Selects "A:IV", fits every column to its contents, then selects "A1:A1".
void Ajusta_Columnas_Excel(xlsx::Application& excel);
// The counter (1 when it was 0 or less); the caller's counter then grows by one.
int32_t Contador_Siguiente(int32_t& contador);

}  // namespace ModExcel
