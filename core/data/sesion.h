#pragma once
// The session state: the process-wide values that start-up, login and the
// general configuration write once and every window, class and run reads.
// They live here and nowhere else; tests call Sesion::Reinicia() between cases.
#include <cstdint>
#include <string>

namespace Sesion {

// ---- Data sources (filled by the data-source loader and the start-up window)
extern std::string Servidor_Principal;
extern std::string Servidor_Reportes;
extern std::string Base_Datos_Principal;
extern std::string Base_Datos_Reportes;
extern std::string Base_Datos_Importacion;  // copy of Base_Datos_Principal for the import window
extern std::string Servidor_Auditoria;
extern std::string Base_Datos_Auditoria;
extern std::string Login_Base_Datos;        // also the default login of Rutinas::Conecta_Base
extern std::string Clave_Base_Datos;
extern std::string Login_Base_Reportes;
extern std::string Clave_Base_Reportes;
extern std::string Esquema_Temporal;        // schema of the report work tables in unified mode
extern bool Modo_Unificado;                 // report work tables live in the main database
extern std::string Cadena_Conexion;         // main database
extern std::string Cadena_Conexion_Reportes;

// ---- Folders
extern std::string Ruta_Reportes;           // with trailing separator
extern std::string Ruta_Documentos;
extern std::string Ruta_Documentos_Origen;
extern std::string Ruta_Cartas;
extern std::string Ruta_Inversiones;
extern std::string Ruta_Ahorros;
extern std::string Ruta_Aportaciones;
extern std::string Ruta_Nomina;
extern std::string Ruta_CRM;
extern std::string Ruta_Contratos;
extern std::string Ruta_CajaSeguridad;

// The program folder (the original's App.Path): Ruta_Programa when a caller or
// a test has set it, else $DORVAN_HOME, else the folder of the executable.
// Never ends with a separator.
extern std::string Ruta_Programa;
std::string Carpeta_Programa();

// ---- Run modes (set by the start-up and import windows)
extern std::string Procedimiento_Actual;    // name of the procedure now running
extern bool Proceso_Automatico;             // automatic process: no boxes
extern bool Corrida_Importacion;            // unattended import run: errors to the run log
extern bool Modo_Caja_Movil;                // teller window unattended for a handheld collection
extern std::string Archivo_Log_Corrida;     // run-log name, relative to the program folder
extern int32_t Contador_Mensajes;           // messages raised in automatic mode
extern std::string Ultimo_Mensaje;          // last information message of an interactive session
extern int16_t Salva_Imagen;                // nonzero: screen image with every unexpected error
extern std::string Ultimo_Acceso_Datos;     // "DD/MM/YYYY HH:MM:SS" of the last recordset opened

// ---- User
extern int32_t Codigo_Usuario;
extern std::string Usuario_Login;
extern std::string Clave_Usuario;
extern std::string Nombre_Usuario;
extern int16_t Tipo_Usuario;
extern std::string Tipo_Menu;
extern int16_t Usuario_Remoto;              // 1 for a remote user
extern bool Usuario_Cierre;

// ---- Company and branch
extern int32_t Codigo_Empresa;
extern std::string Nombre_Empresa;
extern std::string Titulo_Sesion;
extern int32_t Codigo_Sucursal;
extern std::string Identificador_Sucursal;
extern std::string Descripcion_Sucursal;
extern int16_t Sucursal_Remota;
extern int32_t Codigo_Distrito;
extern std::string Identificador_Distrito;
extern std::string Descripcion_Distrito;
extern int16_t Subdistrito;

// ---- Configuration switches read at start
extern bool Usa_Parametros;                 // statements sent as parameterised batches
extern int32_t Tipo_Sistema;
extern int32_t Tipo_Empresa;
extern bool Usa_Sincronizacion;
extern bool Cuentas_Por_Sucursal;
extern bool Cierre_Diario_Activo;
extern int32_t Minutos_Inactividad;
extern int16_t Reportes_Con_Usuario;
extern int16_t Obliga_Padron;               // customers must be checked against the national register
extern int16_t Obliga_Impuestos;            // and against the tax register
extern int16_t Auditoria_Pantallas;
extern std::string Tabla_Transacciones;     // "CO_TRAN" or "CO_NTRA"
extern std::string Tabla_Asientos;          // "CO_ASIE" or "CO_NASI"
extern int32_t Tipo_Cuenta_Sesion;
extern int32_t Oficina_Cuentas;             // office of the accounts; 0 after each session start

// ---- Outside registers and photo database (general configuration)
extern std::string Servidor_Padron;
extern std::string Base_Datos_Padron;
extern std::string Base_Datos_Fotos_Padron;
extern std::string Usuario_Padron;
extern std::string Clave_Padron;
extern std::string Servidor_Impuestos;
extern std::string Base_Datos_Impuestos;
extern std::string Usuario_Impuestos;
extern std::string Clave_Impuestos;
extern std::string Servidor_Fotos;
extern std::string Base_Datos_Fotos;
extern std::string Usuario_Fotos;
extern std::string Clave_Fotos;

// ---- Reports and character printers
extern int16_t Cantidad_Formulas;           // highest formula index the report reset empties (at least 20)
extern std::string Codigo_Reinicio_Impresora;
extern std::string Codigo_Doble_Ancho;
extern std::string Codigo_Condensado;
extern std::string Codigo_Enfatizado;
extern std::string Codigo_Doble_Golpe;
extern std::string Codigo_Salto_Pagina;
extern int16_t Columna_Fecha_Impresion;
extern int16_t Columna_Hora_Impresion;

// Puts every value above back to its start-of-program state (texts empty,
// numbers 0, switches off) and clears the current error (Rutinas::Err()).
// Tests call it before each case.
void Reinicia();

}  // namespace Sesion
