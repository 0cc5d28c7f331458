#pragma once
// Which customers' records the session user may see or move money in:
// reserved customers, other employees, the user's own customer record and
// persons linked to the user's employee record, each forbidden by a switch of
// the user's configuration (GE_COUS). The instrument checks belong to the
// general catalog family; they are kept here, above the session area whose
// user configuration they read, and use the session company and user.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms { class ListControl; }

namespace Visibilidad {

// The notice of a denied access to an employee's records (view, key value,
// customer, user), registered by the notification area at start-up. Until it
// is, a refusal is still a refusal and the missing notice is reported.
using Notifica_Acceso_Denegado = void (*)(std::string_view vista, int32_t clave, int32_t cliente, int32_t usuario);
void Establece_Notificacion(Notifica_Acceso_Denegado fn);  // nullptr removes it

// May the session user see the instrument whose `campo_clave` is `clave` in
// `vista`? Blank names take the loan defaults ("QPRPRES", "CODIPRES",
// "CODICLIE") and are handed back. False: refused with a message and a
// notice, or an error the handler ended. The names are the system's own
// views and columns, never user input.
bool VisualizaInst_De_Otro_Empl(int32_t& clave, std::string& vista, std::string& campo_clave,
                                std::string& campo_cliente);
// The older check (switch NOPEVTRE, customer always in CODICLIE).
bool VisualizaIns_Otro_Empl(int32_t& clave, std::string& campo_clave, std::string& vista);

}  // namespace Visibilidad

namespace LVelm {

// Movement (`movimiento` 1) or access (`acceso` 1) to customers 1 and 2 and
// to the customers of the list items from `primera` (0-based) on, their code
// at `posicion` (0: 101), 10 characters. False with a message when the
// session user's switches forbid it.
bool Valida_Acceso_Cliente(int16_t movimiento, int16_t acceso, int32_t cliente1, int32_t cliente2,
                           forms::ListControl* lista = nullptr, int32_t posicion = 0, int32_t primera = 0);
// One of the customers is the user's own customer record. Never reports.
bool Es_Cliente_Propio(int32_t usuario, int32_t cliente1, int32_t cliente2, forms::ListControl* lista = nullptr,
                       int32_t posicion = 101, int32_t primera = 0);
// One of the customers is a person linked to the user's employee record (by
// identity number or passport). Never reports.
bool Es_Cliente_Vinculado(int32_t usuario, int32_t cliente1, int32_t cliente2, forms::ListControl* lista = nullptr,
                          int32_t posicion = 101, int32_t primera = 0);

}  // namespace LVelm
