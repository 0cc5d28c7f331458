#pragma once
// TConCue, the ledger class: one ledger account (CUE_*), one currency (MON_*)
// and one exchange rate (TAS_*) at a time, with their lookups, lists and
// maintenance. Every posting module creates its own instance.
//
// Results: true is the system's −1, false its 0. Errors go to the shared
// handler (Rutinas::Maneja_Error) and answer false on "leave", except
// Cuenta_BuscaIde and Cuenta_Titular, which answer false silently.
//
// Currency code 0 or less is the local currency: no catalog row, no rate,
// factor 1, label "(Local)". A foreign amount becomes local multiplied by the
// factor: the rate in effect, or 1 / rate when that rate row's TIPOCALC is "D".
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace ado { class Connection; class Recordset; }
namespace forms {
class DataControl;
class ListBox;
class ListControl;
}  // namespace forms

class TConCue {
public:
    TConCue();
    ~TConCue();

    // ---- The account loaded last (cleared by every lookup)
    std::string CUE_IDE;   // IDENCUEN
    std::string CUE_NOM;   // NOMBCUEN
    bool CUE_TIT = false;  // title account (TITUCUEN = 1)
    int32_t CUE_SUB = 0;   // sub-accounts
    int32_t CUE_NIV = 0;   // level
    bool CUE_PRO = false;  // split by project
    int32_t CUE_NFI = 0;   // 1 non-financial account
    double CUE_BPER = 0;   // current balance of the journal pair in use
    double CUE_BPAS = 0;   // previous balance of the journal pair in use
    int32_t CUE_COD = 0;   // CODICUEN
    vb::Variant CUE_SUC = vb::Variant(vb::Null);  // the one branch it serves, Null: any
    std::string CUE_EST = "A";
    int16_t CUE_ORI = 0;   // ORIGDBCR; kept by Cuenta_Limpia

    // ---- The currency loaded last
    std::string MON_PRE;       // prefix
    std::string MON_DES;       // description
    std::string MON_IDE;       // identifier
    std::string MON_ACC;       // "D": the rate divides
    std::string MON_INT;       // international identifier
    std::string MON_IDP;       // template identifier
    std::string MON_ESTRGECO;
    std::string MON_SIMBMONE;  // symbol
    std::string MON_IDENDGII;  // identifier in tax-authority files

    // ---- The rate loaded last
    std::string TAS_TIMO;  // currency code as text
    std::string TAS_ACC;   // "D": factor = 1 / rate
    std::string TAS_FEC;   // effective date DD/MM/YYYY
    double TAS_TAS = 0;    // the rate
    std::string TAS_OBS;   // note

    // ---- Ledger accounts (CO_CUEN)
    // An empty order becomes "IDENCUEN"; SOLOTOPS 1 lists every row, else the first 50.
    bool Cuenta_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden, int16_t SOLOTOPS);
    // By code (0, Null, empty or not a number: false without a query); `con`
    // reads another company database the caller holds open.
    bool Cuenta_Busca(int32_t empresa, const vb::Variant& codigo, ado::Connection* con = nullptr);
    bool Cuenta_Titular(int32_t empresa, const std::string& iden);
    bool Cuenta_BuscaIde(int32_t empresa, const vb::Variant& iden, ado::Connection* con = nullptr);
    void Cuenta_Limpia();
    // Updates the account of the code or adds it with zero balances; the row's
    // code comes back. `sincroniza` queues the change while synchronisation is on.
    bool Cuenta_Registra(int32_t empresa, int32_t& codigo, bool sincroniza);
    bool Cuenta_Borra(int32_t empresa, int32_t codigo);
    // Items: IDENCUEN fitted to 40, then CODICUEN in 10. The filter begins with " AND".
    void Cuenta_Carga(int32_t empresa, forms::ListControl& combo, std::string_view filtro);
    // Whether a line of branch `sucursal_linea` may be booked on the account
    // loaded in `cuenta` within an entry of branch SUCUTRAN; shows why not.
    bool Cuenta_ValRelacion(int32_t sucursal_linea, const TConCue& cuenta, int32_t SUCUTRAN);

    // ---- Balances (Cuenta_ActBala and the three readers: false on leave).
    // Moves the account of the identifier, every account above it and their
    // branch rows (CO_CUSU, one per chunk of the packed branch text: code in
    // 10, amount in 15, taking the line's sign) by the signed amount; undo
    // flag −1 for an annulled line. Columns by the journal pair in use.
    bool Cuenta_ActBala(int32_t& empresa, const std::string& iden, double monto, int16_t deshacer,
                        const std::string& DESGSUCU, ado::Connection* con = nullptr);
    // Opening balance plus the signed lines of the account and its
    // sub-accounts up to the date (DD/MM/YYYY), and their debits.
    bool Cuenta_Balance_AlOrig(int32_t empresa, const std::string& iden, double inicial, const std::string& fecha,
                               double& balance, double& DACUM, int32_t CODSUC);
    // The same through the server (pa_bala): the identifier is trimmed in
    // place; whole units when REDOND_DECIMALES (the debits stay in cents).
    bool Cuenta_Balance_Al(int32_t empresa, std::string& iden, double inicial, const std::string& fecha,
                           double& balance, double& DACUM, int32_t CODSUC, int16_t SOLOBALA = 0,
                           const std::string& FILOTR = {}, int16_t REDOND_DECIMALES = 0);
    // Debits, credits and net between the dates that are dates (either side
    // open otherwise), through pa_contabilidad_DebCre.
    bool Cuenta_Calcula_DebCre(int32_t empresa, const std::string& iden, const std::string& FECHINIC,
                               const std::string& hasta, int32_t sucursal, double& debitos, double& creditos,
                               double& neto, const std::string& FILOTRO = {}, int16_t REDOND_DECIMALES = 0);
    // Debits and credits of the account and its sub-accounts between the
    // dates; with `rresu` the period's totals of every account are read once
    // into it and kept open for the caller's next accounts. Always true.
    bool Cuenta_Calcula_Movi(int32_t empresa, const std::string& iden, const std::string& desde,
                             const std::string& hasta, double& debitos, double& creditos, int32_t sucursal,
                             ado::Recordset* rresu = nullptr);
    // The entry-line view of a journal pair (one row per line and branch).
    static std::string Vista_DetalleAsientos(const std::string& tabla_transacciones, int32_t sucursal);

    // ---- Projects (CO_PROY), the PRO_* record.
    int32_t PRO_COD = 0;   // CODIPROY
    std::string PRO_IDE;   // IDENPROY
    std::string PRO_DES;   // DESCPROY
    std::string PRO_APE;   // APERPROY, DD/MM/YYYY or ""
    double PRO_BIN = 0;    // BALAINIC
    double PRO_BTE = 0;    // BALATEMP
    // At most 50 rows; an empty order becomes "IDENPROY" (handed back).
    bool Proyec_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    // Code 0 or less: false without a query (PRO_COD kept, the rest cleared).
    bool Proyec_Busca(int32_t empresa, int32_t codigo);
    bool Proyec_BuscaIde(int32_t empresa, const std::string& iden);
    // Saves PRO_* into the row of the code, or a new row; PRO_COD gets its code.
    bool Proyec_Registra(int32_t empresa, int32_t codigo);
    bool Proyec_Borra(int32_t empresa, int32_t codigo);
    bool Proyec_Existe(int32_t empresa, const std::string& iden);

    // ---- Currencies (MO_TIPO) and rates (MO_TASA)
    bool Moneda_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    bool Moneda_Busca(int32_t codigo);
    bool Moneda_Busca2(const std::string& iden_internacional, int32_t& codigo);
    bool Moneda_Registra(int32_t& codigo);
    bool Moneda_Borra(int32_t codigo);
    // Items: label fitted to 40, the code as " <digits>" in 10, PRESMONE in 10,
    // TIPOCALC in 10 (identifier-first items add DESCMONE in 40). Module "AH",
    // "PR", "FO": the currencies of the module (filter beginning with " AND");
    // "CA": those of the cash box; any other: every currency.
    void Moneda_Carga(forms::ListControl& cMone, bool agregaLocal, std::string_view MODULO, bool AgregaTotal,
                      bool usaIdInternacional, bool usaIdPlantilla, int32_t caja, int16_t identificador_primero,
                      std::string_view filtro, ado::Connection* con = nullptr);
    bool Moneda_TasaRegistra(const std::string& tabla, int32_t empresa, int32_t& CODITASA);
    // The newest rate on or before the date (DD/MM/YYYY); a text that is not a date finds nothing.
    bool Moneda_TasaBusca(const std::string& tabla, int32_t empresa, int32_t moneda, const std::string& fecha);
    bool Moneda_TasaBusca2(int32_t empresa, int32_t moneda, const std::string& fecha);
    // Rate and factor of the session company's rate at the date; local currency:
    // true with both 0. No rate, or a rate of 0: message and false.
    bool Moneda_BuscaTasa(int32_t moneda, const std::string& fecha, double& TASATIMO, double& TASACALC);
    // 1 / rate for type "D", else the rate; a rate of 0 counts as 1.
    double Moneda_TasaCalculo(const std::string& tipo, double tasa);
    // True whether or not the row existed.
    bool Moneda_TasaBorrar(const std::string& tabla, int32_t empresa, int32_t CODITASA);
    // Exchange data of a posting class: rate read to three decimals.
    void InformacionTasaCambio_Actualiza(int32_t empresa, int32_t moneda, const std::string& fecha,
                                         double& factorIntercambio, double& TasaDeCambio,
                                         std::string& descripcionMoneda);
    // Exchange data of a window: rate rounded to four decimals.
    bool BuscaDatos_Intercambio(int32_t moneda, const std::string& FechaProceso, std::string& LETRERO,
                                double& factorIntercambio, double& TasaDeCambio);

    // ---- Configured currencies of a company (MO_CMON) and their relations
    // (MO_CMRE: accounts and supplier types of the configured currency).
    std::string CMON_DESC;                            // DESCTIMO
    int32_t CMON_TIMO = 0;                            // CODITIMO, the currency
    vb::Variant CMON_GCAJ = vb::Variant(vb::Null);    // GANACAJA, exchange gain, cash desk
    vb::Variant CMON_GCXP = vb::Variant(vb::Null);    // GANACXPA, exchange gain, payables
    vb::Variant CMON_PCAJ = vb::Variant(vb::Null);    // PERDCAJA, exchange loss, cash desk
    vb::Variant CMON_PCXP = vb::Variant(vb::Null);    // PERDCXPA, exchange loss, payables
    vb::Variant CMON_ICAJ = vb::Variant(vb::Null);    // INGRCAJA, income, cash desk
    vb::Variant CMON_ICXP = vb::Variant(vb::Null);    // INGRCXPA, income, payables
    int16_t CMON_MBAN = 0;                            // MODUBANC, usable by banks (1/0)
    int16_t CMON_MCXP = 0;                            // MODUCXP, usable by payables (1/0)
    // An empty order becomes "DESCTIMO".
    bool ConfMone_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden = "DESCTIMO");
    // Code 0 or less: false with the fields cleared, no query.
    bool ConfMone_Busca(int32_t empresa, int32_t codigo);
    // A code not found inserts; the row's code comes back.
    bool ConfMone_Registra(int32_t empresa, int32_t& codigo);
    bool ConfMone_Borra(int32_t empresa, int32_t codigo);
    // Items: PRESMONE, two blanks and DESCTIMO in 40, CODIMONE in 10, CODITIMO
    // in 10, 10 blanks. A filter that is not blank gets " AND " in front
    // (handed back so).
    void ConfMone_Carga(int32_t empresa, forms::ListControl& cMone, std::string& FIL_MODULO);
    // Rewrites the relations of the configured currency from the account list
    // (every item) and the supplier-type list (selected items), keys at 41.
    // No transaction: a failure part-way leaves what was rewritten by then.
    bool ConfMone_RelaRegis(int32_t empresa, int32_t codigo, forms::ListControl& Lcuen, forms::ListBox& Ltipr);
    // Adds the related accounts to Lcuen and selects the related supplier
    // types of Ltipr; neither list is emptied first.
    bool ConfMone_RelaBusca(int32_t empresa, int32_t codigo, forms::ListControl& Lcuen, forms::ListBox& Ltipr);
    // A relation row whose column CAMPO (a name from the calling code, never
    // from the user) holds the value.
    bool ConfMone_RelaValida(int32_t codigo, int32_t valor, const std::string& CAMPO);
    // The supplier types of the configured currency: DESCTIPO in 40, the code.
    void ConfMone_RelaTipPro(int32_t codigo, forms::ListControl& Ctipo);

private:
    bool Cuenta_ActBalaCuentas(int32_t empresa, const std::string& filtro, double monto, bool periodo_siguiente,
                               int16_t deshacer, const std::string& DESGSUCU, ado::Connection* con);
    bool Cuenta_ActBalaSucursal(int32_t empresa, int32_t cuenta, int32_t sucursal, double& parte,
                                bool periodo_siguiente, int16_t deshacer, double monto);
};
