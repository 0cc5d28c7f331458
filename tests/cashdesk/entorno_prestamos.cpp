#include "entorno_prestamos.h"

#include "core/data/sesion.h"

namespace prueba_caja {

void Empresa_Con_Caja(fixture::TestServer& srv, const std::string& metodo, const std::string& conf_columnas,
                      const std::string& conf_valores, const std::string& cuenta_caja) {
    srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')\n"
             "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
             "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
             "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC" + conf_columnas +
             ") VALUES (1, 'S', 'T', 'R', 365, 1, 1, 0, 0, '" + metodo +
             "', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, '03/10/2025'" + conf_valores + ")\n"
             "INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, 'PRIN', 'Principal')\n"
             "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, TIPOUSUA, ESTAUSUA) VALUES ('ANA', 'Ana Caja', 2, 'A')\n"
             "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 1, 1, 'CJ1')\n"
             "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD, CODICUEN) "
             "VALUES (1, 1, '1', 'Caja 1', 'A', '03/10/2025', 3, " + cuenta_caja + ")\n"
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

void Cuentas_Cobro(fixture::TestServer& srv) {
    srv.Exec("INSERT INTO PR_TIMO (CODITIPO, CODITIMO, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, MINIINTE, "
             "MINICOMI, MINIMORA, CAPIVIGE, CAPIVEN1, CAPIVEN2, INTEVIGE, INTEVEN1, INTEVEN2, MORAVIGE, MORAVEN1, "
             "MORAVEN2) VALUES (1, NULL, 99, 99, 99, 99, 0, 0, 0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4)");
    for (const char* c : {"'1101', 'CAJA'", "'1201', 'PRESTAMOS'", "'4101', 'INTERESES'", "'4102', 'MORA'"})
        srv.Exec(std::string("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, ") + c + ")");
    for (const char* d : {"1000", "500", "100", "50", "25", "10", "5", "1"})
        srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + d + ", 0, 1)");
}

}  // namespace prueba_caja
