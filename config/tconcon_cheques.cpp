// Banks-and-cheques settings: one CH_CONF row per company, also the store of
// the cheque-request and transfer-request numbers that their callers draw by
// loading the row, adding one and saving it.
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/errors/maneja_error.h"

namespace config {
namespace {

using T = TConCon;

// In the order the load reads them. The request, receipt and cheque counts
// must hold a value; five settings are not cleared by the load and keep
// what an earlier load left when the company has no row.
const Campo kCheques[] = {
    {"NUMESOLI", &T::CHE_NSOL, Lee::Estricto},
    {"NUMERECI", &T::CHE_NREC, Lee::Estricto},
    {"CANTCHEQ", &T::CHE_CCHE, Lee::Estricto, Escribe::Valor, Limpia::Conserva},
    {"PREFBANC", &T::CHE_BPRE, Lee::Crudo, Escribe::Valor, Limpia::Conserva},
    {"GENESECU", &T::CHE_GESE, Lee::Bandera, Escribe::Bandera},
    {"FECHCIER", &T::CHE_FCIE, Lee::Crudo, Escribe::FechaONulo},
    {"GENCRECH", &T::CHE_RECH, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"CONCRECH", &T::CHE_CORE, Lee::Crudo, Escribe::Valor, Limpia::Conserva},
    {"SECUTRAN", &T::CHE_NTRA, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"PREFCHEQ", &T::CHE_PREF, Lee::Texto},
    {"IMPRSOCH", &T::CHE_IMSO},
    {"HORACIER", &T::CHE_HCIE, Lee::Texto, Escribe::HoraONulo},
    {"IMPRSOPA", &T::CHE_IMSP},
    {"NOTAPREV", &T::CHE_NPRE, Lee::Texto},
    {"OBLIVERI", &T::CHE_OBVERI},
    {"IMPRCOMP", &T::CHE_ICOM},
};

std::string Sql_Cheques(int32_t empresa) { return "SELECT * FROM CH_CONF WHERE CODIEMPR = " + N(empresa); }

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Che_Busca(int32_t empresa) {
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kCheques));
    return Rutinas::Protege("Config_Che_Busca", [&] {
        Columnas::Carga_Fila(Columnas::Enlaza(*this, kCheques), Sql_Cheques(empresa));
    });
}

bool TConCon::Config_Che_Registra(int32_t empresa) {
    return Rutinas::Protege("Config_Che_Registra", [&] {
        Columnas::Guarda_Fila(Columnas::Enlaza(*this, kCheques), Sql_Cheques(empresa), Clave_Empresa(empresa));
    });
}
