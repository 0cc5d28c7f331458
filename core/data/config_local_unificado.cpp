// The unified layout on the server: the report schema inside the main
// database and the second login whose default schema it is.
#include "core/data/config_local.h"

#include "ado/ado.h"
#include "core/data/origen_datos_int.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "forms/constants.h"
#include "forms/dialogs.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

constexpr int32_t kEdicionNube = 5;

// [name] with closing brackets doubled.
std::string Id(std::string_view nombre) { return "[" + vb::Replace(nombre, "]", "]]") + "]"; }
// N'text' with single quotes doubled.
std::string Lit(std::string_view texto) { return "N'" + Rutinas::Duplica_Comillas(texto) + "'"; }

void Mensaje(std::string_view texto) { forms::MsgBox(texto, forms::vbOKOnly); }

}  // namespace

bool clsConfig::Unificado_PreparaTemporal(ado::Connection& Bd_Coneccion, ado::Connection& Bd_ConeccionMaster) {
    // The password of the new login is part of one statement: it is kept out
    // of every text that is shown or logged.
    auto al_fallar = [&] {
        std::string descripcion = Rutinas::Err().Description;
        if (!clave.empty()) descripcion = vb::Replace(descripcion, clave, "****");
        Rutinas::Err().Description = descripcion;
        Mensaje("Error al verificar la estructura unificada \r\n" + descripcion);
    };
    auto paso = [&](auto&& f) { return Rutinas::Protege("Unificado_PreparaTemporal", f, al_fallar); };

    int32_t edicion = 0;
    int32_t filas = 0;
    if (!paso([&] {
            ado::Recordset rs = Bd_Coneccion.Execute(
                "SELECT CASE CAST(SERVERPROPERTY('EngineEdition') AS INT) "
                "WHEN 1 THEN 'Personal' WHEN 2 THEN 'Standard' WHEN 3 THEN 'Enterprise' WHEN 4 THEN 'Express' "
                "WHEN 5 THEN 'SQL Database' WHEN 6 THEN 'Azure Synapse Analytics' "
                "WHEN 8 THEN 'Azure SQL Managed Instance' WHEN 9 THEN 'Azure SQL Edge' "
                "WHEN 11 THEN 'Azure Synapse serverless SQL pool' ELSE 'Unknown' END AS EngineEdition, "
                "CAST(SERVERPROPERTY('EngineEdition') AS INT) AS EngineEditionNumero");
            filas = rs.RecordCount();
            if (filas == 1) edicion = vb::CLng(rs.Fields()["EngineEditionNumero"].Value());
        }))
        return false;
    if (filas != 1) {
        Mensaje("No se pudo detectar la edicion del servidor de base de datos");
        return false;
    }
    const bool nube = edicion == kEdicionNube;

    // The login that prepares the layout must be able to create logins and schemas.
    const std::string rol = nube ? "db_owner" : "sysadmin";
    bool tiene_rol = false;
    if (!paso([&] {
            const std::string sql =
                nube ? "SELECT m.name FROM sys.database_role_members rm "
                       "INNER JOIN sys.database_principals r ON r.principal_id = rm.role_principal_id "
                       "INNER JOIN sys.database_principals m ON m.principal_id = rm.member_principal_id "
                       "WHERE r.name = 'db_owner' AND m.name = " + Lit(LoginDefinitivo)
                     : "SELECT m.name FROM master.sys.server_role_members rm "
                       "INNER JOIN master.sys.server_principals r ON r.principal_id = rm.role_principal_id "
                       "INNER JOIN master.sys.server_principals m ON m.principal_id = rm.member_principal_id "
                       "WHERE r.name = 'sysadmin' AND m.name = " + Lit(LoginDefinitivo);
            ado::Recordset rs = Bd_Coneccion.Execute(sql);
            tiene_rol = rs.RecordCount() > 0;
        }))
        return false;
    if (!tiene_rol) {
        Mensaje("El login " + LoginDefinitivo + " no posee el rol de " + rol);
        return false;
    }

    ado::Connection& logins = nube ? Bd_ConeccionMaster : Bd_Coneccion;
    const std::string crear_esquema = "CREATE SCHEMA " + Id(EsquemaTemporal);
    const std::string pasos[] = {
        "IF NOT EXISTS (SELECT 1 FROM sys.schemas WHERE name = " + Lit(EsquemaTemporal) + ") EXEC(" +
            Lit(crear_esquema) + ")",
        "IF EXISTS (SELECT 1 FROM sys.database_principals WHERE name = " + Lit(LoginTemporal) + ") DROP USER " +
            Id(LoginTemporal),
    };
    for (const auto& sql : pasos)
        if (!paso([&] { Bd_Coneccion.Execute(sql); })) return false;
    if (!paso([&] {
            logins.Execute("IF EXISTS (SELECT 1 FROM sys.sql_logins WHERE name = " + Lit(LoginTemporal) +
                           ") DROP LOGIN " + Id(LoginTemporal));
        }))
        return false;
    if (!paso([&] {
            std::string sql = "IF NOT EXISTS (SELECT 1 FROM sys.sql_logins WHERE name = " + Lit(LoginTemporal) +
                              ") CREATE LOGIN " + Id(LoginTemporal) + " WITH PASSWORD = " + Lit(clave) +
                              ", DEFAULT_DATABASE = " + Id(BaseDeDatosTemporal);
            if (edicion < kEdicionNube) sql += ", CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF";
            logins.Execute(sql);
        }))
        return false;
    if (!paso([&] {
            Bd_Coneccion.Execute("IF NOT EXISTS (SELECT 1 FROM sys.database_principals WHERE name = " +
                                 Lit(LoginTemporal) + ") CREATE USER " + Id(LoginTemporal) + " FOR LOGIN " +
                                 Id(LoginTemporal) + " WITH DEFAULT_SCHEMA = " + Id(EsquemaTemporal));
        }))
        return false;
    if (!paso([&] {
            std::string sql;
            for (const char* r : {"db_datareader", "db_datawriter", "db_ddladmin"}) {
                if (nube) sql += "EXEC sp_addRoleMember '" + std::string(r) + "', " + Lit(LoginTemporal) + "; ";
                else sql += "ALTER ROLE " + std::string(r) + " ADD MEMBER " + Id(LoginTemporal) + "; ";
            }
            Bd_Coneccion.Execute(sql);
        }))
        return false;
    return true;
}

bool clsConfig::Unificado_DorvRepEliminar() {
    if (EsquemaTemporal == EsquemaDefecto()) {
        Mensaje("No se debe eliminar el esquema por defecto (dbo)");
        return false;
    }
    int32_t filas = -1;
    bool exitoso = false;
    ado::Connection con;
    const bool ok = Rutinas::Sin_Reporte([&] {
        con = ado::Connection::New();
        con.CursorLocation(ado::adUseClient);
        con.ConnectionTimeout(30);
        con.CommandTimeout(30);
        using origen_int::ValorConexion;
        con.Open("Provider=SQLOLEDB;Persist Security Info=False;User ID=" + ValorConexion(LoginDefinitivo) +
                 ";Password=" + ValorConexion(clave) + ";Initial Catalog=" + ValorConexion(BaseDeDatosDefinitiva) +
                 ";Data Source=" + ValorConexion(ServidorDefinitivo) + ";Connect Timeout=30");
        con.Execute("SET DATEFORMAT mdy ");
        con.Execute("SET CONCAT_NULL_YIELDS_NULL OFF ");
        con.Execute("SET DATEFIRST 7");
        con.Errors().Clear();
        ado::Recordset rs =
            con.Execute("EXEC pa_Sistema_BorrarEsquema '" + Rutinas::Duplica_Comillas(EsquemaTemporal) + "', 0");
        filas = rs.State() == ado::adStateOpen ? rs.RecordCount() : 0;
        if (filas == 1) exitoso = vb::CLng(rs.Fields()["Exitoso"].Value()) == 1;
    });
    if (!con.IsNothing()) Rutinas::Sin_Reporte([&] {
            if (con.State() == ado::adStateOpen) con.Close();
        });
    if (!ok) return false;
    // Success is told only when the procedure says so.
    if (filas == 1 && exitoso) {
        Mensaje("Esquema temporal eliminado con exito");
        return true;
    }
    Mensaje("No se pudo eliminar el esquema temporal");
    return false;
}

bool clsConfig::Unificado_DorvRepPrepararScript() { return true; }
