#include "ledger/columnas_balance.h"

#include "core/data/sesion.h"

namespace LVelm {
namespace {

std::string Columna(const char* tran, const char* ntra, const char* htra) {
    const std::string& t = Sesion::Tabla_Transacciones;
    if (t == "CO_TRAN") return tran;
    if (t == "CO_NTRA") return ntra;
    if (t == "CO_HTRA") return htra;
    return "NO-FOUND";
}

}  // namespace

std::string Campo_BalanceActual() { return Columna("BALAACTU", "BALAACTUT", "BALAPASA"); }
std::string Campo_BalancePasado() { return Columna("BALAPASA", "BALAPASAT", "BALAINIC"); }
std::string Campo_DebitoAcumulado() { return Columna("DEBIACUM", "DEBIACUMT", "DEBIACUMT"); }

}  // namespace LVelm
