#include "core/data/transaccion.h"

#include "ado/ado.h"

namespace Rutinas {

Transaccion::Transaccion(ado::Connection& con) : con_(con) {
    con_.BeginTrans();
    abierta_ = true;
}

Transaccion::~Transaccion() {
    if (!abierta_) return;
    try {
        con_.RollbackTrans();
    } catch (...) {
        // The connection is already without the transaction (the server ended it).
    }
}

void Transaccion::Commit() {
    con_.CommitTrans();
    abierta_ = false;
}

}  // namespace Rutinas
