#pragma once
// The session's company and branch: activation for a user, the stored last
// choice, and the guards windows call before they save.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms { class ComboBox; class ListBox; }
class TConCon;

namespace LVelm {

// Activates a company of the user (the first by IDENEMPR when `empresa` is
// empty, written back). Codigo_Empresa stays −1 when the company master has
// no row. Errors go to the handler under "Activa_Empresa".
void Activa_Empresa(int32_t usuario, std::optional<int32_t>& empresa);
// Activates a branch of Codigo_Empresa (the user's first listed branch in
// synchronisation when `sucursal` is empty or no longer exists, written
// back), with its district. Errors go to the handler under "Activa_Sucursal".
void Activa_Sucursal(int32_t usuario, std::optional<int32_t>& sucursal);

// Store the user's last company or branch for the next login.
void Cambia_UsuaEmpr(int32_t usuario, int32_t empresa);
void Cambia_UsuaSucu(int32_t usuario, int32_t sucursal);

// "Gerencial", "Cobros" … by number (1 to 10); "" for any other.
std::string Nombre_Modulo(int32_t numero);
// "Age&ncia"/"Agencia", "&Distrito"/"Distrito" by Tipo_Sistema; "NO DEFINIDO" otherwise.
std::string Titulo_Agencia(bool simple);

// −1 when the session has a company / a branch; otherwise the message and 0.
bool Valida_EmpresaUsuario();
bool Valida_SucursalUsuario();
// −1 (after its message) when that branch of the session company is out of
// synchronisation; 0 otherwise, also for an unknown branch.
bool Sucursal_FueraSync(std::string_view identificador);

// Fills the combo with the user's companies (identifier in 6, with the name
// in 50, then the code) and selects the session company; enabled only with
// more than one. Errors go to the handler under "Activa_Empresa_Combo".
void Activa_Empresa_Combo(int32_t usuario, forms::ComboBox& combo);
// "MENU PRINCIPAL" (0), "GERENCIAL" (16) and the suite's modules (index + 1),
// each name in 50 characters followed by its number. Errors are ignored.
void Lista_Modulos(forms::ListBox& lista);
// The branch of the certificate ("AP"), savings account ("AH"), loan ("PR")
// or investment ("FO") with that code; "SE" gives 0; no row leaves it as it was.
void Busca_SucursalEntidad(int32_t codigo, std::string_view area, int32_t& sucursal);
// The branch when the company loaded into `configuracion` keeps its document
// sequences per branch (EMPR_SECS = 1), else 0.
int32_t Sucursal_Secuencia(TConCon& configuracion, int32_t empresa, int32_t sucursal);
// Always sets the flag: fields under special control stay locked.
void Control_Especial(bool& bloqueado, std::string_view modulo, std::string_view configuracion);

}  // namespace LVelm
