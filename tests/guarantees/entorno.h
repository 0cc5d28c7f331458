#pragma once
// A fresh server with the test session on it, company 1, and the company's
// configuration row when a test needs its business date or guarantee root.
#include <string>

#include "core/data/sesion.h"
#include "support/sesion_prueba.h"

namespace prueba {

struct Entorno : fixture::EntornoSesion {
    Entorno() {
        Sesion::Codigo_Empresa = 1;
        Sesion::Nombre_Empresa = "Cooperativa Prueba";
    }
    // The company's configuration: business date (MM/DD/YYYY) and guarantee root.
    void Configuracion(const std::string& fecha_mdy, const std::string& raiz) const {
        srv.Exec("SET DATEFORMAT mdy\nINSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, "
                 "DIASSENT, CALCDOMI, REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, "
                 "IDENRECI, DIASANOI, TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC, RUTAGARA) "
                 "VALUES (1, 'S', 'T', 'R', 365, 1, 1, 0, 0, 'P', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '" +
                 fecha_mdy + "', '" + raiz + "')");
    }
};

}  // namespace prueba
