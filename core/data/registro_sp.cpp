#include "core/data/registro_sp.h"

#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"

namespace Rutinas {

namespace {

constexpr int32_t kE_FAIL = static_cast<int32_t>(0x80004005);

void Deshace() {
    try {
        TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
    } catch (...) {
        // The connection itself is gone: there is nothing left open on it.
    }
}

int32_t Precision(int32_t tipo) {
    switch (tipo) {
        case ado::adInteger: return 10;
        case ado::adDouble: return 15;
        case ado::adTinyInt:
        case ado::adUnsignedTinyInt: return 3;
        default: return 0;
    }
}

int g_en_transaccion = 0;

bool Ejecuta(std::string_view procedimiento, std::string_view rutina, std::vector<ParametroSP>& parametros,
             int reintentos_efail, std::vector<ado::Recordset>* resultados, bool deja_transaccion) {
    if (g_en_transaccion > 0) {
        deja_transaccion = true;
        reintentos_efail = 0;
    }
    const bool deshace = resultados == nullptr && !deja_transaccion;
    ado::Command cmd = ado::Command::New();
    cmd.CommandText(procedimiento);
    cmd.CommandType(ado::adCmdStoredProc);
    for (const ParametroSP& p : parametros) {
        ado::Parameter q = cmd.CreateParameter(p.nombre, p.tipo, p.direccion, p.tamano);
        if (const int32_t pr = Precision(p.tipo)) q.Precision(pr);
        cmd.Parameters().Append(q);
    }
    for (size_t i = 0; i < parametros.size(); ++i)
        if (!parametros[i].valor.IsEmpty()) cmd(static_cast<int32_t>(i)).Value(parametros[i].valor);

    bool aviso = false;
    std::string texto;
    const bool ok = Protege_Reintentando(
        rutina, reintentos_efail, [](int32_t numero) { return numero == kE_FAIL; },
        [&] {
            ado::Connection& c = TDatCon::ConDat();
            cmd.ActiveConnection(c);
            cmd.CommandTimeout(340);
            c.Errors().Clear();
            ado::Recordset rs = cmd.Execute();
            if (resultados) {
                resultados->clear();
                for (; rs.State() != ado::adStateClosed; rs = rs.NextRecordset()) resultados->push_back(rs);
            }
            if (c.Errors().Count() > 0) {
                const ado::Error e = c.Errors().Item(0);
                aviso = true;
                texto = e.Description();
                Registra_Log_Error(e.Number(), e.Description());
                Guarda_Pantalla();
                c.Errors().Clear();
            }
        },
        [&] {
            if (deshace) Deshace();
        });
    if (deshace) Deshace();
    if (!ok) return false;
    if (aviso) {
        Muestra_Mensaje(texto);
        return false;
    }
    for (size_t i = 0; i < parametros.size(); ++i) {
        if (parametros[i].direccion != ado::adParamOutput && parametros[i].direccion != ado::adParamInputOutput)
            continue;
        const vb::Variant v = cmd(static_cast<int32_t>(i)).Value();
        if (!v.IsNull()) parametros[i].valor = v;
    }
    cmd.ActiveConnection(ado::Connection());
    return true;
}

}  // namespace

En_Transaccion_Del_Llamador::En_Transaccion_Del_Llamador() { ++g_en_transaccion; }
En_Transaccion_Del_Llamador::~En_Transaccion_Del_Llamador() { --g_en_transaccion; }

bool Ejecuta_Registro(std::string_view procedimiento, std::string_view rutina, std::vector<ParametroSP>& parametros,
                      int reintentos_efail, bool deja_transaccion) {
    return Ejecuta(procedimiento, rutina, parametros, reintentos_efail, nullptr, deja_transaccion);
}

bool Ejecuta_Consulta(std::string_view procedimiento, std::string_view rutina, std::vector<ParametroSP>& parametros,
                      int reintentos_efail, std::vector<ado::Recordset>& resultados) {
    return Ejecuta(procedimiento, rutina, parametros, reintentos_efail, &resultados, false);
}

}  // namespace Rutinas
