#pragma once
// The one holder of the two process-wide database connections: ConDat (main
// database) and ConRep (report and work database). Opened at start-up from
// Sesion::Cadena_Conexion and Sesion::Cadena_Conexion_Reportes, alive until the
// program ends. Reached by the class's name: TDatCon::ConDat().Execute(...).
namespace ado { class Connection; }

class TDatCon {
public:
    // Created empty (closed) on first access.
    static ado::Connection& ConDat();
    static ado::Connection& ConRep();

    // On ConDat then ConRep: client-side cursors, connect timeout 60, command
    // timeout 1700. A failure stops the sequence and is cleared, no message.
    static void Parametros_Iniciales();
    // The three session statements on ConDat (errors cleared), then on ConRep.
    // A failure stops the sequence and is cleared, no message.
    static void Parametros_PorDefecto();

    // Tests: closes both connections and drops them.
    static void Reinicia();

    static constexpr int Tiempo_Conexion = 60;     // seconds, every connection
    static constexpr int Tiempo_Comando = 1700;    // seconds, ConDat and ConRep
};
