// Accounting settings (CO_CFG) and the numbering of journal-entry types (CO_TIPI).
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/error.h"

namespace config {
namespace {

using T = TConCon;

// Flags hold −1/0 in memory and 1/0 in the table; dates are texts in memory
// and dates (or Null) in the table.
const Campo kContabilidad[] = {
    {"ESTRCUEN", &T::CONT_ESTR, Lee::Estricto},
    {"ASIESUPE", &T::CONT_ASUP, Lee::Bandera, Escribe::Bandera},
    {"PERIINI", &T::CONT_PINI, Lee::TextoFecha, Escribe::FechaONulo},
    {"PERIFIN", &T::CONT_PFIN, Lee::TextoFecha, Escribe::FechaONulo},
    {"ULTICIER", &T::CONT_UCIE, Lee::Texto, Escribe::FechaONulo},
    {"ULTICIERT", &T::CONT_UCIET, Lee::Texto, Escribe::FechaONulo},
    {"FECHOPER", &T::CONT_FEOP, Lee::TextoFechaServidor, Escribe::FechaONulo},
    {"CIERDIAR", &T::CONT_CIDI},
    {"GENEREPO", &T::CONT_GERE},
    {"GENESECU", &T::CONT_GESE, Lee::Bandera, Escribe::Bandera},
    {"INICCONT", &T::CONT_INIC, Lee::Bandera, Escribe::Bandera},
    {"NUEVPERI", &T::CONT_NPER, Lee::Bandera, Escribe::Bandera},
    {"CIERRMES", &T::CONT_CMES, Lee::Bandera, Escribe::Bandera},
    {"CONTFEOP", &T::CONT_CFOP, Lee::Bandera, Escribe::Bandera},
    {"TIPOPRES", &T::CONT_TPRE, Lee::Estricto},
    {"NOPEMECE", &T::CONT_NPMC, Lee::Bandera, Escribe::Bandera},
};

void Clave_Empresa(ado::Recordset& rs, const void* d) {
    rs("CODIEMPR").Value(vb::Variant(*static_cast<const int32_t*>(d)));
}

std::string Sql_Contabilidad(int32_t empresa) { return "SELECT * FROM CO_CFG WHERE CODIEMPR=" + N(empresa); }

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Conta_Busca(int32_t empresa, ado::Connection* con) {
    Limpia_Grupo(*this, kContabilidad);
    return Rutinas::Protege("Config_Conta_Busca",
                            [&] { Carga_Fila(*this, kContabilidad, Sql_Contabilidad(empresa), con); });
}

bool TConCon::Config_Conta_Registra(int32_t empresa) {
    return Rutinas::Protege("Config_Conta_Registra", [&] {
        Guarda_Fila(*this, kContabilidad, Sql_Contabilidad(empresa), &Clave_Empresa, &empresa);
    });
}

int32_t TConCon::Config_ContaTipi_Secu(int32_t empresa, std::string_view tipo, bool actualiza) {
    int32_t numero = 0;
    std::string donde =
        " WHERE CODIEMPR=" + N(empresa) + " AND IDENTIPI='" + Rutinas::Duplica_Comillas(tipo) + "'";
    Rutinas::Protege("Config_ContaTipi_Secu", [&] {
        numero = 0;
        // The number is stored only when the row still holds the number read
        // (compare and set), so two sessions drawing at once never get the
        // same one: the one that loses reads again.
        for (int intento = 0; intento < 100; ++intento) {
            ado::Recordset rs = ado::Recordset::New();
            Rutinas::Acceso_Datos(rs, "SELECT SECUTIPI FROM CO_TIPI" + donde);
            if (rs.RecordCount() == 0) {
                rs.Close();
                numero = 1;  // unknown type: nothing is stored
                return;
            }
            vb::Variant leido = rs("SECUTIPI").Value();
            rs.Close();
            int32_t n = static_cast<int32_t>(LVelm::Valor_Numerico(leido)) + 1;
            if (n <= 0) n = 1;
            if (!actualiza) {
                numero = n;
                return;
            }
            std::string igual = leido.IsNull() ? " AND SECUTIPI IS NULL"
                                               : " AND SECUTIPI = " + Rutinas::Como_Texto(leido);
            int32_t filas = 0;
            TDatCon::ConDat().Execute("UPDATE CO_TIPI SET SECUTIPI = " + N(n) + donde + igual, filas, ado::adExecuteNoRecords);
            if (filas > 0) {
                numero = n;
                return;
            }
        }
        vb::Raise(static_cast<int32_t>(0x80040E38u), "No se pudo tomar el número del tipo de transacción");
    });
    return numero;
}

bool TConCon::Config_SPContaTipi_Secu(int32_t empresa, std::string_view tipo_transaccion, std::string_view tabla,
                                      int32_t& secuencia, bool actualiza, int32_t transaccion) {
    using namespace ado;
    const ParametroSP ps[] = {
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"TIPOTRAN", adVarChar, adParamInput, 2, vb::Variant(tipo_transaccion)},
        {"TABLA", adVarChar, adParamInput, 10, vb::Variant(tabla)},
        {"SECU", adInteger, adParamInputOutput, 0, vb::Variant(secuencia)},
        {"NoActualiza", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(actualiza ? 0 : 1))},
        {"CODITRAN", adInteger, adParamInput, 0, vb::Variant(transaccion)},
    };
    Llamada_SP sp("pa_Contabilidad_TipoSecuencia", ps);
    bool sin_sentencia = false;
    bool ok = Rutinas::Protege(
        "Config_SPContaTipi_Secu",
        [&] {
            if (sin_sentencia) return;
            sp.Ejecuta();
            vb::Variant v = sp.Salida("SECU");
            if (!v.IsNull()) secuencia = static_cast<int32_t>(LVelm::Valor_Numerico(v));
        },
        [&] { sin_sentencia = sp.Fallo_Por_Lista(); });
    return ok && !sin_sentencia;
}
