#pragma once
// The company every loans-frame test of the teller window starts from.
#include <string>

#include "support/sesion_prueba.h"

namespace prueba_caja {

// Company COOP with its branch, business date 10/03/2025 under accounting
// method `metodo`, the cashier ANA (user 1) of box 1 open that day (its cash
// ledger account `cuenta_caja`, "NULL" none), the client Rosa Peña and the
// loan type CON; `conf_columnas`/`conf_valores` add ", COL" / ", VAL" to the
// company's settings. The session is ANA's at that branch.
void Empresa_Con_Caja(fixture::TestServer& srv, const std::string& metodo, const std::string& conf_columnas = "",
                      const std::string& conf_valores = "", const std::string& cuenta_caja = "NULL");

// What a collection of loan type 1 books to: capital 2, interest 3, late
// charge 4 in every age set, cash 1 (accounts 1101, 1201, 4101, 4102), and the
// cash denominations from 1000 down to 1.
void Cuentas_Cobro(fixture::TestServer& srv);

}  // namespace prueba_caja
