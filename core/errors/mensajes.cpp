#include "core/errors/mensajes.h"

#include <unistd.h>

#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/errors/archivo_texto.h"
#include "core/errors/caja.h"
#include "core/errors/registro.h"
#include "core/text/textos.h"
#include "forms/constants.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "vb/convert.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace Rutinas {

namespace {

bool Desatendido() { return Sesion::Proceso_Automatico || Sesion::Corrida_Importacion; }

std::string NombreEquipo() {
    char nombre[256] = {};
    if (gethostname(nombre, sizeof nombre - 1) != 0) return {};
    return nombre;
}

Captura_Mensajes* g_captura = nullptr;

}  // namespace

Captura_Mensajes::Captura_Mensajes() : anterior_(g_captura) { g_captura = this; }

Captura_Mensajes::~Captura_Mensajes() { g_captura = anterior_; }

std::string Captura_Mensajes::Texto() const {
    std::string t;
    for (const std::string& m : textos_) {
        if (m.empty()) continue;
        if (!t.empty()) t += (t.back() == '.' ? " " : ". ");
        t += m;
    }
    return t;
}

void Captura_Agrega(std::string_view texto) {
    if (g_captura) g_captura->textos_.emplace_back(texto);
}

void Muestra_Mensaje(std::string_view mensaje, bool sin_caja, forms::ListBox* lista) {
    std::string texto(mensaje);
    Captura_Agrega(texto);
    bool al_log = Sesion::Modo_Caja_Movil || Sesion::Corrida_Importacion;
    if (Sesion::Proceso_Automatico) {
        ++Sesion::Contador_Mensajes;
        if (!al_log) {
            std::string registro = texto;  // the file's record carries the counter; the list does not
            Registra_Mensaje(registro);
        }
        if (lista) detalle::Agrega_A_Lista(*lista, texto);
        if (al_log) Registra_Log(1, texto);
        return;
    }
    Sesion::Ultimo_Mensaje = texto;
    if (al_log) {
        Registra_LogCorrida(texto);
    } else if (!sin_caja) {
        detalle::Caja(texto, forms::vbInformation, "Mensaje");
    }
}

void Muestra_Mensaje(const vb::Variant& mensaje, bool sin_caja, forms::ListBox* lista) {
    std::string texto = mensaje.IsNull() || mensaje.IsEmpty() ? std::string() : vb::CStr(mensaje);
    Muestra_Mensaje(std::string_view(texto), sin_caja, lista);
}

void Muestra_Mensaje(const std::string& mensaje, bool sin_caja, forms::ListBox* lista) {
    Muestra_Mensaje(std::string_view(mensaje), sin_caja, lista);
}

void Muestra_Mensaje(const char* mensaje, bool sin_caja, forms::ListBox* lista) {
    Muestra_Mensaje(std::string_view(mensaje ? mensaje : ""), sin_caja, lista);
}

bool Confirma_Mensaje(std::string_view pregunta, bool por_defecto_si, bool omitir, bool respuesta_omitida,
                      std::string_view titulo, bool exclamacion) {
    if (omitir) return respuesta_omitida;
    if (Desatendido()) return true;
    int32_t botones = forms::vbYesNo + (exclamacion ? forms::vbExclamation : forms::vbQuestion) +
                      (por_defecto_si ? forms::vbDefaultButton1 : forms::vbDefaultButton2);
    std::string t = titulo.empty() ? std::string(" Confirmación ") : std::string(titulo);
    return detalle::Caja(pregunta, botones, t) == forms::vbYes;
}

bool Confirma_Salida(forms::Form& forma, int32_t limite) {
    if (Desatendido()) return false;
    int32_t llenos = 0;
    for (forms::Control* c : forma.Controls())
        if (auto* t = dynamic_cast<forms::TextBox*>(c); t && !t->Text().empty()) ++llenos;
    if (llenos == 0 || llenos <= limite) return false;
    return !Confirma_Mensaje("Se perderán los datos digitados. ¿Desea Continuar?", true);
}

void Registra_ErrorCliente(const vb::Variant& codigo, std::string_view identificador, std::string_view nombre,
                           std::string_view cedula, std::string_view rnc, std::string_view pasaporte,
                           std::string_view origen) {
    try {
        std::string carpeta = Sesion::Carpeta_Programa();
        std::string ident = Formato_Guion(identificador);
        Muestra_Mensaje("NO SE PUEDO REGISTRAR LA INFORMACION DEL CLIENTE [" + ident + " " + std::string(nombre) +
                        "] FAVOR DE COMUNICARSE CON EL DEPARTAMENTO DE TECNOLOGIA, Y NOTIFICARLE ESTA SITUACION. "
                        "PARA QUE BUSQUE EN LA SIGUIENTE RUTA ESTE ARCHIVO :" +
                        carpeta + "/ERROR_REGISTRO_CLIENTE.LOG \r\n\r\n"
                        "FAVOR DE ENVIAR EL ARCHIVO LO MAS PRONTO POSIBLE VELMARCO PARA DETERMINAR LA SITUACION "
                        "QUE LO HA PROVOCADO");
        std::string equipo = NombreEquipo();
        vb::Date fecha = LVelm::Fecha_Servidor();
        if (fecha.serial == 0.0) fecha = vb::Now();
        std::string cod = codigo.IsNull() || codigo.IsEmpty() ? std::string() : vb::CStr(codigo);

        std::string r;
        auto linea = [&r](const std::string& s) { r += detalle::Campo(s) + "\r\n"; };
        linea("Error al registra datos del Cliente");
        linea("CODIGO CLIENTE :" + cod);
        linea("IDENTIFICADOR  :" + ident);
        linea("CLIENTE        :" + std::string(nombre));
        if (!cedula.empty()) linea("CEDULA         :" + std::string(cedula));
        if (!pasaporte.empty()) linea("PASAPORTE      :" + std::string(pasaporte));
        if (!rnc.empty()) linea("RNC            :" + std::string(rnc));
        linea("FECHA          :" + detalle::FechaDMY(fecha));
        linea("HORA           :" + detalle::HoraHMS(fecha));
        linea("USUARIO        :" + Sesion::Nombre_Usuario);
        linea("TERMINAL       :" + equipo);
        linea("ORIGEN         :" + std::string(origen));
        std::string titulo;
        if (detalle::Ventana_Activa(titulo)) linea("FORMULARIO     :" + titulo);
        r += "\r\n";
        detalle::Agrega(detalle::Ruta(carpeta, "ERROR_REGISTRO_CLIENTE.LOG"), r);
    } catch (...) {
    }
}

}  // namespace Rutinas
