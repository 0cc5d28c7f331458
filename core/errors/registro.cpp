#include "core/errors/registro.h"

#include <cstdio>
#include <filesystem>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/archivo_texto.h"
#include "core/errors/caja.h"
#include "core/errors/maneja_error.h"
#include "vb/error.h"

namespace Rutinas {

using detalle::Agrega;
using detalle::Campo;
using detalle::Dos;
using detalle::FechaDMY;
using detalle::HoraHMS;
using detalle::Ruta;

namespace {

LectorContactos g_lector = nullptr;

std::string ArchivoCorrida() {
    if (Sesion::Archivo_Log_Corrida.empty()) Sesion::Archivo_Log_Corrida = "x.log";
    return Ruta(Sesion::Carpeta_Programa(), Sesion::Archivo_Log_Corrida);
}

// A lost connection ends the run with its own code; the numbers other parts
// raise to end it say the run was stopped.
[[noreturn]] void CierraCorrida(const std::string& descripcion, int codigo) {
    vb::Date ahora = vb::Now();
    std::string marca = Dos(vb::Day(ahora)) + "/" + Dos(vb::Month(ahora)) + " " + HoraHMS(ahora);
    try {
        Agrega(ArchivoCorrida(), Campo(marca + " MSG: Se ha cerrado la aplicación  " + descripcion) + "\r\n");
    } catch (...) {
    }
    Termina_Con_Motivo(codigo, codigo == Salida_Conexion_Perdida
                                   ? "Se perdió la conexión con la base de datos y no pudo restablecerse: " + descripcion
                                   : descripcion);
}

// Reopens both connections from the session strings after the provider lost
// them; false (with Err() holding the cause) when any step fails.
bool Reconecta() {
    try {
        ado::Connection prueba = ado::Connection::New();
        prueba.Open(Sesion::Cadena_Conexion);
        prueba.Close();
        for (ado::Connection* c : {&TDatCon::ConDat(), &TDatCon::ConRep()})
            if (c->State() != ado::adStateClosed) c->Close();
        TDatCon::Parametros_Iniciales();
        TDatCon::ConDat().Open(Sesion::Cadena_Conexion);
        TDatCon::ConRep().Open(Sesion::Cadena_Conexion_Reportes);
        TDatCon::Parametros_PorDefecto();
        return true;
    } catch (const vb::Error& e) {
        Err().Set(e);
    } catch (const std::exception& e) {
        Err().Set(vb::err::InvalidCall, e.what(), "Dorvan");
    }
    return false;
}

bool RegistroError(int32_t numero, std::string_view descripcion, vb::Date momento) {
    try {
        std::string linea = Campo(FechaDMY(momento)) + "," + Campo(HoraHMS(momento)) + "," + Campo(numero) + "," +
                            Campo(descripcion) + "," + Campo(Sesion::Nombre_Usuario) + "," + Campo(Err().Source) +
                            ",";
        std::string titulo;
        if (detalle::Ventana_Activa(titulo)) linea += Campo(titulo) + "\r\n";
        if (!Sesion::Procedimiento_Actual.empty()) linea += Campo(Sesion::Procedimiento_Actual) + "\r\n";
        Agrega(Ruta(Sesion::Carpeta_Programa(), "Dorvan.LOG"), linea);
        return true;
    } catch (...) {
        return false;
    }
}

// A run that cannot write its run log must not go on unrecorded, nor end
// without a trace: the line goes to the error log "Dorvan.LOG" and to standard
// error, and the program ends with its own exit code.
void AgregaCorrida(const std::string& linea) {
    std::string causa;
    try {
        Agrega(ArchivoCorrida(), linea);
        return;
    } catch (const vb::Error& e) {
        causa = e.Description();
    } catch (const std::exception& e) {
        causa = e.what();
    }
    std::string texto = linea;
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    const std::string aviso =
        "No se pudo escribir el registro de la corrida " + Sesion::Archivo_Log_Corrida + " (" + causa + "): " + texto;
    const bool en_errores = RegistroError(vb::err::PathFileAccess, aviso, vb::Now());
    std::fprintf(stderr, "dorvan: %s%s\n", aviso.c_str(), en_errores ? " (anotado en Dorvan.LOG)" : "");
    std::fflush(stderr);
    Termina_Programa(Salida_Log_Inaccesible);
}

}  // namespace

void Establece_Lector_Contactos(LectorContactos lector) { g_lector = lector; }

void Registra_Log(int32_t numero, std::string& texto) {
    if (texto.empty()) texto = Err().Description;
    vb::Date ahora = vb::Now();
    AgregaCorrida(FechaDMY(ahora) + "," + HoraHMS(ahora) + " MSG:" + texto + " MOD:" + Sesion::Procedimiento_Actual +
                  "\r\n");
    if (numero >= Error_Fin_Corrida_1 && numero <= Error_Fin_Corrida_3)
        CierraCorrida(Err().Description, Salida_Corrida_Detenida);
    if (numero == vb::err::AdoGeneric && !Sesion::Cadena_Conexion.empty()) {
        if (!Reconecta()) CierraCorrida(Err().Description, Salida_Conexion_Perdida);
    }
}

void Registra_Log(int32_t numero, std::string_view texto) {
    std::string t(texto);
    Registra_Log(numero, t);
}

void Registra_Detencion(std::string_view motivo) {
    Registra_Log(1, "Trasvolet --> Se detuvo la ejecución debido a este error: " + std::string(motivo));
}

void Termina_Con_Motivo(int codigo, std::string_view motivo, bool linea) {
    // One line each: a reason that spans lines would forge lines of its own.
    std::string una;
    for (char c : motivo) una += (c == '\r' || c == '\n') ? ' ' : c;
    if (linea && Sesion::Corrida_Importacion && !Sesion::Archivo_Log_Corrida.empty()) Registra_Detencion(una);
    std::fprintf(stderr, "dorvan: %s\n", una.c_str());
    std::fflush(stderr);
    Termina_Programa(codigo);
}

void Registra_LogCorrida(std::string_view texto, std::string_view) {
    vb::Date ahora = vb::Now();
    AgregaCorrida(FechaDMY(ahora) + "," + HoraHMS(ahora) + "," + std::string(texto) + "\r\n");
}

void Registra_Log_Error(int32_t numero, std::string_view descripcion) {
    // The caller's text is often the current error's own; asking the server
    // for the time saves and restores that error, which frees the text.
    std::string texto(descripcion);
    vb::Date momento = LVelm::Fecha_Servidor();
    if (momento.serial == 0.0) momento = vb::Now();
    RegistroError(numero, texto, momento);
}

void Registra_Log_ErrorLocal(int32_t numero, std::string_view descripcion) {
    RegistroError(numero, descripcion, vb::Now());
}

void Registra_Mensaje(std::string& texto) {
    try {
        Contactos_Mensaje c;
        if (g_lector) g_lector(c);
        std::string carpeta = c.Ruta_Errores;
        while (!carpeta.empty() && (carpeta.back() == '\\' || carpeta.back() == '/')) carpeta.pop_back();
        std::error_code ec;
        if (carpeta.find_first_not_of(' ') == std::string::npos ||
            !std::filesystem::is_directory(Ruta(carpeta, ""), ec))
            carpeta = Sesion::Carpeta_Programa();

        vb::Date ahora = vb::Now();
        std::string nombre = Dos(vb::Month(ahora)) + Dos(vb::Day(ahora)) + Dos(vb::Hour(ahora)) +
                             Dos(vb::Minute(ahora)) + ".MEN";
        std::string contador = std::to_string(Sesion::Contador_Mensajes);
        if (Sesion::Contador_Mensajes >= 0 && contador.size() < 2) contador = "0" + contador;
        texto = "[" + contador + "]: " + texto;

        std::string inicio = Campo(detalle::FechaHora(ahora)) + "," + Campo(Sesion::Contador_Mensajes) + ",";
        std::string registro;
        auto blanco = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
        for (int i = 0; i < 4; ++i)
            if (!blanco(c.Telefono[i]))
                registro += inicio + Campo(c.Telefono[i]) + "," + Campo(c.Compania[i]) + "," + Campo(c.Nombre[i]) +
                            "," + Campo(texto) + "\r\n";
        for (int i = 0; i < 2; ++i)
            if (!blanco(c.Nombre_Mail[i]))
                registro += inicio + Campo(c.Mail[i]) + "," + Campo("MAIL") + "," + Campo(c.Nombre_Mail[i]) + "," +
                            Campo(texto) + "\r\n";
        registro += "\r\n";
        Agrega(Ruta(carpeta, nombre), registro);
    } catch (...) {
    }
}

void Registra_LogDiario(std::string_view texto, std::string& nombre) {
    if (nombre.find_first_not_of(' ') == std::string::npos) nombre = "ProcesoSmartPhoneImport";
    try {
        vb::Date ahora = vb::Now();
        std::string archivo = nombre + std::to_string(vb::Year(ahora)) + Dos(vb::Month(ahora)) + Dos(vb::Day(ahora)) + ".LOG";
        std::string marca = std::to_string(vb::Year(ahora)) + "/" + Dos(vb::Month(ahora)) + "/" + Dos(vb::Day(ahora)) +
                            " " + HoraHMS(ahora);
        Agrega(Ruta(Sesion::Carpeta_Programa(), archivo), marca + "\r\n" + std::string(texto) + "\r\n---\r\n");
    } catch (...) {
    }
}

void Registra_LogDiario(std::string_view texto) {
    std::string nombre;
    Registra_LogDiario(texto, nombre);
}

}  // namespace Rutinas
