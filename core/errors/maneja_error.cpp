#include "core/errors/maneja_error.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/caja.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/reports/reporte.h"
#include "forms/constants.h"
#include "forms/dialogs.h"
#include "vb/error.h"

namespace Rutinas {

namespace {

ErrorActual g_err;
FinPrograma g_fin = nullptr;

// Messages of the errors the system knows by number.
const char* MensajePropio(int32_t numero) {
    switch (numero) {
        case 52: return "Ruta no existe o no tiene acceso.";
        case 53: return "Falta archivo o esta bloqueado.";
        case 57: return "Daños en disco o impresor off.";
        case 58: return "Archivo ya Existe.";
        case 61: return "Disco/diskette lleno.";
        case 68: return "Dispositivo no disponible.";
        case 70: return "Usuario en sección crítica";
        case 71: return "Unidad disco/diskette no lista.";
        case 75: return "Acceso denegado a ruta/archivo";
        case 76: return "Ruta no es válida";
        case 94: return "Valor de Campo no es VALIDO.";
        case 400: return "Formulario que desea activar ya esta cargado. Debe salir e intentar otra vez.";
        case 481: return "Formato de grafica no es válido";
        case 482: return "Error en Impresor";
        case 2004: return "No hay suficiente memoria.";
        case 3006: return "Tabla esta Protegida con exclusividad.";
        case 3022: return "Usuario en sección Crítica. Trate de nuevo.";
        case 3026: return "No hay espacio suficiente en Disco.";
        case 3061: return "Caracter Inválido de Búsqueda.";
        case 3078:
        case 3265: return "La base de datos no está actualizada con los últimos cambios del sistema.";
        case 3167: return "Registro ha sido borrado.";
        case 3186:
        case 3260: return "Usuario ha modificado este registro. Trate de nuevo.";
        case 3201: return "Clave no existe. Registro no puede grabarce.";
        case 20513: return "Impresor por defecto no es válida. VERIFIQUE";
        case 20520: return "Trabajo de impresión ya se esta ejecutando.";
        case 20526: return "Debe de definir un impresor para generar reportes.";
        case -2147217871: return "Servidor de base de datos no ha podido procesar operación. Intentelo de nuevo";
        case -2147024784: return "No hay espacio suficiente en dispositivo";
        default: return nullptr;
    }
}

// Report-engine errors name the report file set in the shared report control.
const char* MensajeReporte(int32_t numero) {
    switch (numero) {
        case 20504:
        case 20507:
        case 20509: return "No existe reporte con este nombre. ";
        case 20510: return "Formula no existe en reporte. ";
        case 20515: return "Reporte no está corregido.(FORMULAS). ";
        default: return nullptr;
    }
}

bool TieneErrores(ado::Connection& c) {
    try {
        return c.Errors().Count() > 0;
    } catch (...) {
        return false;
    }
}

void AnotaExcepcion() {
    try {
        throw;
    } catch (const vb::Error& e) {
        g_err.Set(e);
    } catch (const std::bad_alloc&) {
        g_err.Set(7, "Out of memory", "Dorvan");
    } catch (const std::exception& e) {
        g_err.Set(vb::err::InvalidCall, e.what(), "Dorvan");
    } catch (...) {
        g_err.Set(vb::err::InvalidCall, vb::ErrorText(vb::err::InvalidCall), "Dorvan");
    }
}

}  // namespace

void ErrorActual::Clear() {
    Number = 0;
    Description.clear();
    Source.clear();
}

void ErrorActual::Set(const vb::Error& e) {
    Number = e.Number();
    Description = e.Description();
    Source = e.Source();
}

void ErrorActual::Set(int32_t number, std::string description, std::string source) {
    Number = number;
    Description = std::move(description);
    Source = std::move(source);
}

ErrorActual& Err() { return g_err; }

bool Protege(std::string_view procedimiento, Paso paso, Paso al_fallar, Filtro filtro) {
    Sesion::Procedimiento_Actual.assign(procedimiento);
    for (int reintentos = 0;; ++reintentos) {
        try {
            paso();
            return true;
        } catch (const Fin_Programa&) {
            throw;
        } catch (...) {
            AnotaExcepcion();
        }
        // A routine called inside the step may have recorded its own name.
        Sesion::Procedimiento_Actual.assign(procedimiento);
        if (al_fallar) {
            ErrorActual guardado = g_err;
            Sin_Reporte(al_fallar);
            g_err = guardado;
        }
        if (filtro && filtro(g_err.Number)) return false;
        if (Maneja_Error(g_err.Number, reintentos)) return false;
        if (reintentos + 1 >= Reintentos_Maximos) return false;
        g_err.Clear();
    }
}

bool Protege_Reintentando(std::string_view procedimiento, int veces, Filtro pasajero, Paso paso, Paso al_fallar) {
    for (int hechas = 0;; ++hechas) {
        bool repetir = false;
        auto filtro = [&](int32_t numero) {
            repetir = hechas < veces && pasajero(numero);
            return repetir;
        };
        bool ok = Protege(procedimiento, paso, al_fallar, filtro);
        if (!repetir) return ok;
        forms::DoEvents();
        g_err.Clear();
    }
}

bool Sin_Reporte(Paso paso) {
    // The routine's own failure is forgotten; an error the caller was already
    // handling stays as it was.
    ErrorActual antes = g_err;
    try {
        paso();
        return true;
    } catch (const Fin_Programa&) {
        throw;
    } catch (...) {
        g_err = std::move(antes);
        return false;
    }
}

std::string Texto_Error() {
    const int32_t numero = g_err.Number;
    std::string texto;
    if (const char* propio = MensajePropio(numero)) texto = propio;
    else texto = "Aviso (" + g_err.Description + " " + g_err.Source + ").";
    return texto + " (error número " + std::to_string(numero) + ")";
}

bool Maneja_Error(int32_t numero, int reintentos) {
    if (numero == 0 || numero == 20000) return true;

    std::string texto = g_err.Description;
    if (const char* propio = MensajePropio(numero)) {
        texto = propio;
    } else if (const char* rep = MensajeReporte(numero)) {
        // The report control is the report runner's; until it registers, the name is unknown.
        texto = std::string(rep) + LVelm::Archivo_Reporte_Actual();
    } else {
        if (TieneErrores(TDatCon::ConRep()) || TieneErrores(TDatCon::ConDat())) {
            Mensaje_ErrorADO(numero, texto);
            Registra_Log_Error(numero, texto);
        } else {
            Registra_Log_Error(numero, g_err.Description);
            texto = "Aviso (" + g_err.Description + " " + g_err.Source + ").";
        }
        Guarda_Pantalla();
    }

    bool desatendido = Sesion::Proceso_Automatico || Sesion::Corrida_Importacion;
    if (!desatendido) {
        std::string caja = (numero >= 0 ? " " : "") + std::to_string(numero) + "  -  " + texto + "\r" + "  Cancelar ?";
        int16_t r = detalle::Caja(caja, forms::vbYesNo + forms::vbCritical + forms::vbDefaultButton1,
                                  "Condición Excepcional");
        if (numero == 3022) return true;
        if (numero == 3260) return false;
        return r == forms::vbYes;
    }

    Captura_Agrega(texto);
    if (Sesion::Corrida_Importacion) {
        // The run log is read by someone who needs the number to look the
        // error up, whatever language the server spoke.
        std::string linea = texto + " (error número " + std::to_string(numero) + ")";
        Registra_Log(numero, linea);
        // A lock another session keeps past the run's wait is not waited out
        // row after row: the run stops, and what it was writing is undone
        // with the transaction the program leaves unfinished.
        if (numero == vb::err::AdoTimeout)
            Termina_Con_Motivo(Salida_Base_Ocupada,
                               "La base de datos está ocupada: otra sesión retuvo un bloqueo más tiempo del que la "
                               "corrida espera (" + linea + ")");
    } else {
        ++Sesion::Contador_Mensajes;
        Registra_Mensaje(texto);
    }
    if (numero == 3260) return reintentos >= Reintentos_3260_Desatendido;
    return true;
}

void Mensaje_ErrorADO(int32_t, std::string& texto) {
    std::string detalles;
    bool primero = true;
    for (ado::Connection* c : {&TDatCon::ConDat(), &TDatCon::ConRep()}) {
        try {
            ado::Errors errores = c->Errors();
            for (int32_t i = 0; i < errores.Count(); ++i) {
                ado::Error e = errores.Item(i);
                if (primero) {
                    primero = false;
                    // Server errors are known by their native number.
                    int32_t n = e.NativeError() != 0 ? e.NativeError() : e.Number();
                    switch (n) {
                        case 532: texto = "El registro que trata de actualizar ya fue actualizado por otro usuario"; break;
                        case 547:
                            texto = "No se puede borrar  o modificar la clave de este registro.\r"
                                    "Este registro contiene relación con otra tabla ";
                            break;
                        case 4060:
                            texto = "El usuario especificado no tiene los permisos adecuados. Contacte el "
                                    "administrador de la base de datos.";
                            break;
                        case 15003: texto = "No se puede ejecutar el proceso. Contacte el administrador de la base de datos"; break;
                        case 15025: texto = "El usuario que intenta crear ya existe"; break;
                        case 18456: texto = "El usuario especificado no es valido.  Revise usuario y clave"; break;
                        default: break;
                    }
                }
                detalles += " ADO Error:#" + std::to_string(e.Number()) + " Description:" + e.Description() +
                            " Source:" + e.Source();
            }
        } catch (...) {
        }
    }
    if (!detalles.empty()) texto = texto + "\r(" + detalles + ")";
}

void Guarda_Pantalla() {
    if (Sesion::Salva_Imagen == 0) return;
    try {
        std::error_code ec;
        std::filesystem::create_directories(Sesion::Carpeta_Programa() + "/Temp", ec);
        // With no screen behind the windows there is no image to take; a
        // screen renderer plugged into the forms layer would supply one here.
    } catch (...) {
    }
}

void Establece_Fin_Programa(FinPrograma fn) { g_fin = fn; }

void Termina_Programa(int codigo) {
    if (g_fin) g_fin(codigo);
    std::_Exit(codigo);
}

}  // namespace Rutinas
