#include "core/data/tdatcon.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"

namespace {
ado::Connection& Dat() {
    static ado::Connection c;
    return c;
}
ado::Connection& Rep() {
    static ado::Connection c;
    return c;
}
ado::Connection& Creada(ado::Connection& c) {
    if (c.IsNothing()) c = ado::Connection::New();
    return c;
}
}  // namespace

ado::Connection& TDatCon::ConDat() { return Creada(Dat()); }
ado::Connection& TDatCon::ConRep() { return Creada(Rep()); }

void TDatCon::Parametros_Iniciales() {
    try {
        for (ado::Connection* c : {&ConDat(), &ConRep()}) {
            c->CursorLocation(ado::adUseClient);
            c->ConnectionTimeout(Tiempo_Conexion);
            c->CommandTimeout(Tiempo_Comando);
        }
    } catch (...) {
    }
}

void TDatCon::Parametros_PorDefecto() {
    try {
        Rutinas::Sentencias_Sesion(ConDat());
        Rutinas::Sentencias_Sesion(ConRep());
    } catch (...) {
    }
}

void TDatCon::Reinicia() {
    for (ado::Connection* c : {&Dat(), &Rep()}) {
        try {
            if (!c->IsNothing() && c->State() != ado::adStateClosed) c->Close();
        } catch (...) {
        }
        *c = ado::Connection();
    }
}
