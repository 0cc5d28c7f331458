#pragma once
// A staffed teller session on a fresh server: company 1, branch 1 (identifier
// "001"), user 1 "ANA" who is the cashier of the open box 1 dated 02/05/2025.
#include "support/fixture.h"

namespace prueba_caja {

void Prepara_Cajero(fixture::TestServer& srv);

}  // namespace prueba_caja
