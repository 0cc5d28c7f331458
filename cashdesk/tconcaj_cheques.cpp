// Cheques that came back unpaid, as the teller asks about a customer, and the
// change counter that tells whether an in-transit item moved since it was listed.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "vb/strings.h"

using catalogs::N;

bool TConCaj::Verifica_ChequeDev(int32_t empresa, int32_t cliente, bool todos) {
    return catalogs::Existe("Verifica_ChequeDev", "SELECT * FROM CA_CHDE WHERE CODIEMPR = " + N(empresa) +
                                                      " AND CODICLIE = " + N(cliente) +
                                                      (todos ? " AND ESTACHEQ <> 'N' " : " AND ESTACHEQ = 'P' "));
}

bool TConCaj::Recibo_CambioContadorActu(int32_t empresa, int32_t CODITRAN, const vb::Variant& contador) {
    if (contador.IsNull() || vb::Trim(LVelm::Valor_Texto(contador)).empty()) return false;
    bool cambio = false;
    Rutinas::Protege("Recibo_CambioContadorActu", [&] {
        (void)empresa;  // the transaction code is unique across companies
        const std::string ahora = LVelm::Valor_Texto(Recibo_ContadorActu(CODITRAN));
        cambio = ahora.find(LVelm::Valor_Texto(contador)) == std::string::npos;
    });
    return cambio;
}
