#pragma once
// The installation's local configuration: "Korbeltaviran.config" beside the
// program (servers, databases, report schema, unified layout, web-service
// address) and its enciphered companion "Korbeltaviran.config.encrip" (the
// two database logins and their password). The loader of the data-source
// settings copies the fields into the session. Also sets up and removes the
// unified layout on the server (report work tables in a schema of the main
// database, reached through a second login).
#include <memory>
#include <string>

#include "core/data/cifrado_login.h"

namespace ado { class Connection; }

class clsConfig {
public:
    clsConfig();
    ~clsConfig();

    std::string ServidorDefinitivo;
    std::string ServidorTemporal;
    std::string BaseDeDatosDefinitiva;
    std::string BaseDeDatosTemporal;
    std::string EsquemaTemporal;
    bool Unificado = false;
    std::string LoginDefinitivo;
    std::string LoginTemporal;  // in the unified layout LoginDefinitivo + "TEMP"
    std::string clave;          // shared by both logins; a setting, never logged
    std::string URLApi;
    bool Reconectar = false;

    std::string NombreArchivo() const;            // "Korbeltaviran.config"
    std::string NombreArchivoEncriptado() const;  // "Korbeltaviran.config.encrip"
    std::string EsquemaDefecto() const;           // "dbo"
    std::string EsquemaUnificado() const;         // "temprep"

    // True (and Unificado set, LoginTemporal = LoginDefinitivo + "TEMP") when
    // both sides name the same server and database with a schema other than dbo.
    bool Unificado_Determinar();
    // Writes both files from the fields; false on any error (no message).
    bool Archivo_Crear(const Progreso_Archivo& Progreso = {});
    bool Archivo_Existe();
    // Fills the fields from both files; false only when the plain file is missing.
    bool Archivo_Cargar();
    // Creates the schema, the second login and its user on the server. A
    // failure shows "Error al verificar la estructura unificada" and goes to
    // the shared handler; false when it says leave or a check fails.
    bool Unificado_PreparaTemporal(ado::Connection& Bd_Coneccion, ado::Connection& Bd_ConeccionMaster);
    // Drops the report schema from the main database through
    // pa_Sistema_BorrarEsquema; never for "dbo". False on any failure.
    bool Unificado_DorvRepEliminar();
    bool Unificado_DorvRepPrepararScript();  // True, nothing else

private:
    bool Archivo_CargarEncriptado();
    std::string Archivo_Leer(const std::string& ruta);
    std::string Archivo_LeerValor(const std::string& texto, const std::string& clave_xml);
    bool Archivo_LeerValorBooleano(const std::string& texto, const std::string& clave_xml);
    std::string Ruta(const std::string& nombre) const;

    std::unique_ptr<TConLEn> encriptador_;
    std::unique_ptr<TConLDe> desencriptador_;
};

// The one instance the program keeps for the whole process.
clsConfig& Configuracion_Local();
// Tests start each case from an empty instance.
void Reinicia_Configuracion_Local();
