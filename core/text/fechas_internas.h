#pragma once
// Calendar arithmetic shared by the date, calendar and words helpers: a date
// text read into its parts, day serials counted as the workstation counts them.
#include <cstdint>
#include <string>
#include <string_view>

namespace fechas {

struct Dma {
    int dia = 0, mes = 0, ano = 0;
};

bool Bisiesto(int ano);
int Dias_Del_Mes(int mes, int ano);
bool Valida(const Dma& f);
// D/M/YYYY or DD/MM/YYYY naming an existing day (blanks around allowed).
bool Lee(std::string_view texto, Dma& f);
// Reads or raises 13 (type mismatch), as a date conversion of a non-date does.
Dma Lee_O_Error(std::string_view texto);
std::string Escribe(const Dma& f);  // DD/MM/YYYY
// Days from 30/12/1899.
int64_t Serial(const Dma& f);
Dma De_Serial(int64_t serial);
Dma Suma_Dias(const Dma& f, int64_t dias);
// 1 = Monday … 7 = Sunday.
int Dia_Semana(const Dma& f);
// Day lowered until the date exists; month outside 1..12 or day below 1 raises 5.
Dma Compone(int dia, int mes, int ano);
Dma Hoy();

}  // namespace fechas
