#include "cajero_entorno.h"

#include "core/data/sesion.h"

namespace prueba_caja {

void Prepara_Cajero(fixture::TestServer& srv) {
    srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('COOP', 'Cooperativa')\n"
             "INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, '001', 'Principal')\n"
             "INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, TIPOUSUA, ESTAUSUA) VALUES ('ANA', 'Ana Caja', 2, 'A')\n"
             "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 1, 1, 'CJ1')\n"
             "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA) "
             "VALUES (1, 1, '1', 'Caja 1', 'A', '02/05/2025')\n"
             "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)");
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Sucursal = 1;
    Sesion::Identificador_Sucursal = "001";
    Sesion::Codigo_Usuario = 1;
    Sesion::Nombre_Usuario = "Ana Caja";
    Sesion::Tipo_Usuario = 2;
}

}  // namespace prueba_caja
