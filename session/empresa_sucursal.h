#pragma once
// The session's company and branch: activation for a user, the stored last
// choice, and the guards windows call before they save.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace LVelm
