#include "ledger/valida_cuenta.h"

#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/ui/navegacion.h"
#include "forms/controls.h"
#include "ledger/tconcue.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace Rutinas {

bool Valida_CuentaContable(int32_t empresa, const std::string& cuenta, int32_t& codigo, std::string& mensaje,
                           bool sin_subcuentas, bool requerida, bool no_titular, bool sin_segundo_nivel) {
    codigo = 0;
    mensaje.clear();
    const std::string iden = vb::Trim(vb::Left(cuenta, 45));
    if (requerida && iden.empty()) {
        mensaje = "Debe especificar la cuenta contable.";
        return false;
    }
    if (iden.empty()) return true;
    bool aceptada = false;
    Rutinas::Protege("Valida_CuentaContable", [&] {
        aceptada = false;
        TConCon conta;
        if (!conta.Config_Conta_Busca(empresa)) {
            mensaje = "No se pudo cargar la configuración de contabilidad.";
            return;
        }
        const bool con_subcuentas_permitidas = conta.CONT_ASUP != 0;
        TConCue cue;
        if (!cue.Cuenta_BuscaIde(empresa, vb::Variant(iden))) {
            mensaje = "La cuenta contable no existe, verifique.";
            return;
        }
        if (cue.CUE_EST != "A") {
            mensaje = "La cuenta contable no está activa.";
            return;
        }
        if (no_titular && cue.CUE_TIT) {
            mensaje = "La cuenta contable no debe ser titular.";
            return;
        }
        if (sin_subcuentas && !con_subcuentas_permitidas && cue.CUE_SUB > 0) {
            mensaje = "La cuenta contable tiene subcuentas.";
            return;
        }
        if (sin_segundo_nivel && !con_subcuentas_permitidas) {
            // LEFT rather than LIKE: an identifier's own characters are never wildcards.
            const std::string ide = Rutinas::Duplica_Comillas(cue.CUE_IDE);
            if (Rutinas::Select_Existe("SELECT TOP 1 CODICUEN FROM CO_CUEN WHERE CODIEMPR=" + std::to_string(empresa) +
                                       " AND LEFT(IDENCUEN, LEN('" + ide + "'))='" + ide +
                                       "' AND CODICUEN<>" + std::to_string(cue.CUE_COD) +
                                       " AND ISNULL(CANTSUBC,0)>0")) {
                mensaje = "La cuenta no debe tener cuentas contables con subcuentas";
                return;
            }
        }
        codigo = cue.CUE_COD;
        aceptada = true;
    });
    return aceptada;
}

bool Valida_CuentaContableCampo(int32_t empresa, forms::TextBox& campo, bool sin_subcuentas, bool requerida,
                                bool no_titular, bool sin_segundo_nivel, bool silencioso) {
    campo.Tag("");
    int32_t codigo = 0;
    std::string mensaje;
    bool aceptada = false;
    Rutinas::Protege("Valida_CuentaContableCampo", [&] {
        aceptada = Valida_CuentaContable(empresa, vb::Trim(vb::Left(campo.Text(), 45)), codigo, mensaje,
                                         sin_subcuentas, requerida, no_titular, sin_segundo_nivel);
        if (!aceptada) {
            if (silencioso) return;
            Rutinas::Pone_Foco(&campo);
            if (!mensaje.empty()) Rutinas::Muestra_Mensaje(mensaje);
            return;
        }
        campo.Tag(std::to_string(codigo));
    });
    return aceptada;
}

}  // namespace Rutinas
