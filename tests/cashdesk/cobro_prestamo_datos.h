#pragma once
// The rows every loan-collection test of the teller window starts from: a
// company working at 10/03/2025, its branch, cashier Ana with box 1 open,
// client Rosa Peña and a consumer loan type; and the session of that cashier.
#include <string>

#include "core/data/sesion.h"
#include "support/fixture.h"

namespace cobro_prueba {

inline void Datos_Caja(fixture::TestServer& srv) {
    srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')\n"
             "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
             "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
             "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC) VALUES (1, 'S', 'T', 'R', 365, 1, 1, 0, "
             "0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '03/10/2025')\n"
             "INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, 'PRIN', 'Principal')\n"
             "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, TIPOUSUA, ESTAUSUA) VALUES ('ANA', 'Ana Caja', 2, 'A')\n"
             "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 1, 1, 'CJ1')\n"
             "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD) "
             "VALUES (1, 1, '1', 'Caja 1', 'A', '03/10/2025', 3)\n"
             "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)\n"
             "INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('001', 'Rosa', 'Peña')\n"
             "INSERT INTO PR_TIPO (CODIEMPR, IDENTIPO, DESCTIPO, CODITIPR, DESCMONT, DIASPAGO, ESTATIPO) "
             "VALUES (1, 'CON', 'Consumo', 1, 1, 15, 'A')");
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Sucursal = 1;
    Sesion::Identificador_Sucursal = "PRIN";
    Sesion::Codigo_Usuario = 1;
    Sesion::Nombre_Usuario = "Ana Caja";
    Sesion::Tipo_Usuario = 2;
}

// A three-instalment loan of 3,000.00 at 24% with that contract number; its code.
inline int32_t Prestamo(fixture::TestServer& srv, const std::string& numero) {
    srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
             "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
             "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
             "BALAMDIS) VALUES (1, 1, 1, 1, '" + numero + "', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 3000, "
             "0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0)");
    return static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
}

}  // namespace cobro_prueba
