#pragma once
// Shapes of deposit account numbers, customer identifiers, one-line addresses
// and national identity numbers. The account layout follows
// Sesion::Tipo_Sistema: 1 gives BBB-DDD-TAAAAAA-C (14 digits), any other
// value BBB-AAAAAA-C (10 digits); C is the method-0 check digit.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms { class TextBox; }

namespace LVelm {

// Lays out the five boxes of an account number for the session's system type.
void Coloca_Campos_Cuenta(forms::TextBox& branch, forms::TextBox& district, forms::TextBox& type,
                          forms::TextBox& account, forms::TextBox& digit);
// The next identifier of the branch (not reserved). A failing query raises to
// the caller.
std::string Forma_CodCliente(std::string_view unused, std::string_view branch_identifier);
std::string Forma_Direccion(std::string_view street, std::string_view number, std::string_view building,
                            int32_t floor, std::string_view apartment, std::string_view neighbourhood,
                            std::string_view sector, std::string_view municipal_district,
                            std::string_view municipality, std::string_view province);

}  // namespace LVelm

namespace Rutinas {

// The account number from the boxes (zero-padded in place); an empty digit
// box gets the check digit.
std::string Compone_Cuenta(forms::TextBox& branch, forms::TextBox& district, forms::TextBox& type,
                           forms::TextBox& account, forms::TextBox& digit, std::string_view account_type = {});
void Descompone_Cuenta(std::string_view number, forms::TextBox& branch, forms::TextBox& district,
                       forms::TextBox& type, forms::TextBox& account, forms::TextBox& digit);
std::string Formato_Cuenta(std::string_view number);
std::string Compone_CodigoCliente(forms::TextBox& branch, forms::TextBox& customer);
// 0 valid, 1 empty, 2 not a number, 3 not 11 digits, 4 wrong check digit.
int16_t Verifica_Cedula(std::string_view text, int16_t method);

}  // namespace Rutinas
