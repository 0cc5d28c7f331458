#include "customers/procedimiento_cliente.h"

#include "core/data/columnas.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "forms/dialogs.h"

namespace clientes {

namespace {
int32_t Precision_Propia(int32_t tipo) {
    switch (tipo) {
        case ado::adInteger: return 10;
        case ado::adTinyInt: return 3;
        case ado::adDouble: return 53;
        default: return 0;
    }
}
}  // namespace

ado::Command Prepara(const char* procedimiento, const std::vector<Parametro>& ps) {
    ado::Command cmd = ado::Command::New();
    cmd.CommandText(procedimiento);
    cmd.CommandType(ado::adCmdStoredProc);
    for (const Parametro& p : ps) {
        ado::Parameter q = cmd.CreateParameter(p.nombre, p.tipo, p.direccion, p.tamano);
        const int32_t pr = p.precision < 0 ? Precision_Propia(p.tipo) : p.precision;
        if (pr > 0) q.Precision(pr);
        cmd.Parameters().Append(q);
    }
    for (size_t i = 0; i < ps.size(); ++i)
        if (!ps[i].valor.IsEmpty()) cmd(static_cast<int32_t>(i)).Value(ps[i].valor);
    return cmd;
}

Reporte Ejecuta(ado::Command& cmd) {
    ado::Connection& c = TDatCon::ConDat();
    cmd.ActiveConnection(c);
    cmd.CommandTimeout(340);
    c.Errors().Clear();
    cmd.Execute();
    Reporte r;
    if (c.Errors().Count() > 0) {
        const ado::Error e = c.Errors().Item(0);
        r.hay = true;
        r.numero = e.Number();
        r.descripcion = e.Description();
        c.Errors().Clear();
    }
    return r;
}

bool Ejecuta_Informando(ado::Command& cmd) {
    for (int intento = 0;; ++intento) {
        const Reporte r = Ejecuta(cmd);
        if (!r.hay) return true;
        if (r.numero == kE_FAIL && intento < kReintentos_EFAIL) {
            forms::DoEvents();
            continue;
        }
        Rutinas::Registra_Log_Error(r.numero, r.descripcion);
        Rutinas::Guarda_Pantalla();
        Rutinas::Muestra_Mensaje(r.descripcion);
        Deshace();
        return false;
    }
}

void Deshace() {
    try {
        TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
    } catch (...) {
        // The connection is gone: nothing is left open on it.
    }
}

vb::Variant Fecha_O_Nulo(const vb::Variant& v) {
    if (Columnas::Es_Fecha(v)) return Columnas::Fecha_O_Nulo(v);
    return vb::Variant(vb::Null);
}

}  // namespace clientes
