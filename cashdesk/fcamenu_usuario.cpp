// Another person's credentials at the teller window: the cash officer check,
// taking over the window as another user and switching back, and the user's
// right to fiscal receipts.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "session/clave_usuario.h"
#include "session/configuracion_usuario.h"
#include "session/inicializa_sistema.h"
#include "session/termina_sistema.h"
#include "vb/strings.h"

using caja_int::N;

std::string Fcamenu::CODIFICA(const std::string& texto) { return LVelm::Codifica_Clave(texto); }

bool Fcamenu::Es_Oficial(const std::string& Idusu, const std::string& Clave, int32_t& CODIUSUA) {
    return caja_->Es_Oficial(Idusu, Clave, CODIUSUA, false);
}

void Fcamenu::Permiso_Usuario(int16_t& PRESCURE) {
    Rutinas::Sin_Reporte([&] {
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores v;
        if (cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, v)) PRESCURE = v.PRESCURE;
    });
}

bool Fcamenu::Regresa_UsuarioAnterior() {
    bool regreso = false;
    Rutinas::Protege("Regresa_UsuarioAnterior", [&] {
        if (Usuario_Anterior <= 0) return;
        ado::Recordset rs = catalogs::Abre("SELECT * FROM SE_USUA WHERE CODIUSUA=" + N(Usuario_Anterior));
        if (!catalogs::Hay_Fila(rs)) {
            Usuario_Anterior = 0;
            Caja_Anterior = 0;
            return;
        }
        Usuario_Anterior = 0;
        Sesion::Codigo_Usuario = catalogs::Entero(rs, "CODIUSUA");
        Sesion::Usuario_Login = catalogs::Texto(rs, "IDENUSUA");
        Sesion::Clave_Usuario = LVelm::Decodifica_Clave(catalogs::Texto(rs, "CLAVUSUA"));
        catalogs::Cierra(rs);
        LVelm::Inicializa_Sistema(false);
        Rutinas::Descarga_Formularios(Name());
        Command2_Click(1);
        if (Omitir_Activacion) Form_Load();
        forms::DoEvents();
        Omitir_Activacion = false;
        Activacion();
        forms::DoEvents();
        Rutinas::Muestra_Mensaje("Se realizó el cambio al usuario anterior");
        Usuario_Anterior = 0;
        Caja_Anterior = 0;
        regreso = true;
    });
    return regreso;
}

void Fcamenu::Command2_Click(int16_t Index) {
    Rutinas::Protege("Command2_Click", [&] {
        if (Index == 1) {
            Pcamusu.Visible(false);
            return;
        }
        const std::string usuario = vb::Trim(CAMPUSUA[0].Text());
        const std::string clave = CAMPUSUA[1].Text();
        if (usuario.empty()) {
            Rutinas::Pone_Foco(&CAMPUSUA[0]);
            Rutinas::Muestra_Mensaje("El usuario no debe estar en blanco");
            return;
        }
        if (vb::Trim(clave).empty()) {
            Rutinas::Pone_Foco(&CAMPUSUA[1]);
            Rutinas::Muestra_Mensaje("La clave no debe estar en blanco");
            return;
        }
        ado::Recordset rs;
        if (!LVelm::Valida_Usuario(rs, usuario, CODIFICA(clave))) {
            Rutinas::Pone_Foco(&CAMPUSUA[0]);
            Rutinas::Muestra_Mensaje("El usuario no existe");
            return;
        }
        // The new user works on the server under his own login: one that
        // cannot log in there does not take the window over.
        if (!LVelm::Valida_Login_Servidor(usuario, clave)) {
            Rutinas::Pone_Foco(&CAMPUSUA[0]);
            Rutinas::Muestra_Mensaje("El usuario no tiene acceso");
            return;
        }
        if (!catalogs::Hay_Fila(rs)) {
            Rutinas::Pone_Foco(&CAMPUSUA[1]);
            Rutinas::Muestra_Mensaje("El usuario no existe");
            return;
        }
        if (Usuario_Anterior == 0) {
            Usuario_Anterior = Sesion::Codigo_Usuario;
            Caja_Anterior = CAJACODI;
        }
        Sesion::Codigo_Usuario = catalogs::Entero(rs, "CODIUSUA");
        Sesion::Usuario_Login = catalogs::Texto(rs, "IDENUSUA");
        Sesion::Clave_Usuario = clave;
        catalogs::Cierra(rs);
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores v;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, v);
        LVelm::Inicializa_Sistema(false);
        Rutinas::Descarga_Formularios(Name());
        Pcamusu.Visible(false);
        CAJACODI = 0;
        Codigo_Cajero = 0;
        Form_Load();
        Activacion();
    });
}

void Fcamenu::STBAR_PanelDblClick(int16_t panel) {
    if (panel != 2) return;
    CAMPUSUA[0].Text("");
    CAMPUSUA[1].Text("");
    Pcamusu.Move(2962, 2663);
    Pcamusu.Visible(true);
    Pcamusu.ZOrder(0);
    Rutinas::Pone_Foco(&CAMPUSUA[0]);
}
