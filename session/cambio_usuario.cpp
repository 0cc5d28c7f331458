#include "session/cambio_usuario.h"

#include <string>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "forms/bars.h"
#include "forms/form.h"
#include "session/clave_usuario.h"
#include "session/inicializa_sistema.h"
#include "session/ventana_modulo.h"

namespace LVelm {
namespace {

bool marca_cambio = false;

// Panel `n` (1-based) of the window's status bar, when it has one that far.
void Panel(forms::Form& ventana, int16_t n, std::string texto) {
    auto* barra = dynamic_cast<forms::StatusBar*>(ventana.FindControl("Sbarra"));
    if (barra && barra->PanelCount() >= n) barra->Panels(n).Text = std::move(texto);
}

}  // namespace

bool Marca_Cambio_Usuario() { return marca_cambio; }

bool Toma_Marca_Cambio_Usuario() {
    const bool habia = marca_cambio;
    marca_cambio = false;
    return habia;
}

bool Cambio_Usuario(std::string_view login, std::string_view clave, forms::Form* principal) {
    // Without a window to reload the session would change users under a
    // window still set up for the previous one: refuse before touching it.
    auto* modulo = dynamic_cast<Ventana_Modulo*>(principal);
    if (!modulo || !principal->IsLoaded()) {
        Rutinas::Muestra_Mensaje("No hay una ventana principal del módulo abierta para el cambio de usuario");
        return false;
    }
    bool cambiado = false;
    Rutinas::Protege("Cambio_Usuario", [&] {
        cambiado = false;
        Panel(*principal, 1, "");
        ado::Recordset rs;
        if (!Valida_Usuario(rs, login, Codifica_Clave(clave)) || rs.IsNothing() || rs.Eof()) {
            Rutinas::Muestra_Mensaje("El usuario es incorrecto");
            return;
        }
        rs.Close();
        Sesion::Usuario_Login = std::string(login);
        Sesion::Clave_Usuario = std::string(clave);
        marca_cambio = true;
        modulo->Recarga();
        Panel(*principal, 1, Sesion::Titulo_Sesion);
        Panel(*principal, 3, Sesion::Usuario_Login);
        cambiado = true;
        Rutinas::Contexto_Sesion();
    });
    return cambiado;
}

}  // namespace LVelm
