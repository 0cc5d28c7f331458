#pragma once
// TConTra, the journal-entry engine: every posting module composes its entry
// as fixed-column text lines in list controls (the entry list, and beside it
// the hidden branch and project split lists, index-aligned with it), checks
// it, writes its header and lines, and undoes or re-applies its balance
// effect. Inter-branch charge lines and the workstation's temporary entry
// rows (TCAASIE, TPRDEAS) are built from the same lists.
//
// Results: true is the system's −1, false its 0. Errors go to the shared
// handler (Rutinas::Maneja_Error) under the method's name; "leave" answers
// false unless a method says otherwise.
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace ado { class Connection; }
namespace forms {
class ListControl;
class DataControl;
class TreeView;
}  // namespace forms

class TConTra {
public:
    TConTra();
    ~TConTra();

    // ---- The header loaded or set last (transaction table columns)
    std::string TRA_TIP;                         // TIPOTRAN
    std::string TRA_SEC;                         // SECUTRAN
    std::string TRA_FEC;                         // FECHTRAN, DD/MM/YYYY
    std::string TRA_DES;                         // DESCTRAN
    std::string TRA_DES2;                        // DESCOTRA
    double TRA_MON = 0;                          // MONTTRAN
    vb::Variant TRA_MONE = vb::Variant(vb::Null);  // CODIMONE
    double TRA_TAS = 0;                          // TASATRAN
    int32_t TRA_FIN = 0;                         // NOFITRAN
    std::string TRA_ZORI;                        // ORIGTRAN
    int32_t TRA_ZCOR = 0;                        // CODIORIG
    vb::Variant TRA_SUC = vb::Variant(vb::Null);   // CODISUCU
    vb::Variant TRA_NOT = vb::Variant(vb::Null);   // CODINOTA
    std::string TRA_CFI;                         // COMPFISC
    std::string TRA_CFS;                         // COMPFSEC
    std::string TRA_CFT;                         // TIPOCOMP
    vb::Variant TRA_TCO = vb::Variant(vb::Null);   // CODITICO
    vb::Variant TRA_TIMO = vb::Variant(vb::Null);  // CODITIMO

    // ---- Entry lines. `Lsucu`/`Lproy` are the display lists of one line
    // (nullptr: none); `Ldesu`/`Ldepr` the hidden split lists.
    // Adds (MODILIN −1: its new index comes back) or replaces a line.
    bool Transa_ListLlena(int32_t& MODILIN, int32_t CODICUEN, const std::string& IDENCUEN,
                          const std::string& NOMBCUEN, double DEBITO, double CREDITO, forms::ListControl& Lista,
                          forms::ListControl* Lsucu, forms::ListControl& Ldesu, forms::ListControl* Lproy,
                          forms::ListControl& Ldepr, const std::string& MarcaEspecial);
    // A foreign-currency line converted by the factor (0 counts as 1); with an
    // exchange account (above 0, or −2) the difference goes to a second line.
    bool Transa_ListLlenaSucMoneda(int32_t MODILIN, int32_t CODICUEN, std::string& IDENCUEN,
                                   const std::string& NOMBCUEN, double DEBITO, double CREDITO, int32_t SUCURSAL,
                                   int32_t CUENINTE, double FACTOR, forms::ListControl& Lista,
                                   forms::ListControl& Lsucu, forms::ListControl& Ldesu, forms::ListControl& Lproy,
                                   forms::ListControl& Ldepr, const std::string& MarcaEspecial);
    // Reads one line; a blank line leaves code and identifier as they were.
    bool Transa_ListDatos(int32_t& CODICUEN, std::string& IDENCUEN, double& DEBITO, double& CREDITO,
                          const std::string& LINEA, forms::ListControl* Lsucu, const std::string& DESGSUCU,
                          forms::ListControl* Lproy, const std::string& DESGPROY);
    // Credit lines first, each side by identifier; line 0 keeps its place.
    bool Transa_ListOrdena(int32_t EMPRESA, forms::ListControl& Lista, forms::ListControl& Ldesu,
                           forms::ListControl& Ldepr);
    // A line with its whole amount on one branch (0 or less: no branch split).
    // True even when the line could not be written (the message says so).
    bool Transa_ListLlenaSuc(int32_t MODILIN, int32_t CODICUEN, const std::string& IDENCUEN,
                             const std::string& NOMBCUEN, double DEBITO, double CREDITO, int32_t SUCURSAL,
                             forms::ListControl& Lista, forms::ListControl& Lsucu, forms::ListControl& Ldesu,
                             forms::ListControl& Lproy, forms::ListControl& Ldepr, const std::string& MarcaEspecial);

    // ---- Checks
    // The split of one line while it is edited; no message.
    bool Transa_ValiDeta(double DEBITO, double CREDITO, forms::ListControl& Lsucu, int32_t SUCURSAL);
    // The whole entry before posting: false (the line selected, a message)
    // when a split does not add up or a branch may not take the account.
    bool Transa_ValiDetaFinal(int32_t EMPRESA, forms::ListControl& Lista, forms::ListControl& Ldesu,
                              forms::ListControl& Ldepr, int32_t SUCURSAL);

    // ---- Header, numbering and state. None opens a transaction.
    bool Transa_Consulta(forms::DataControl& Regis, const std::string& TABLA, const std::string& FILTRO,
                         std::string& ORDEN);
    bool Transa_Busca(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABLA, ado::Connection* con = nullptr);
    void Transa_Limpia();
    // A number that does not exist inserts a new header with a newly drawn
    // number, which comes back in CODITRAN.
    bool Transa_Registra(int32_t EMPRESA, int32_t& CODITRAN, const std::string& TABLA, int16_t REG_INME,
                         ado::Connection* con = nullptr);
    // Highest CODITRAN + 1 (1 for the first); Empty when the query fails.
    vb::Variant Transa_Prox_Cod(int32_t EMPRESA, const std::string& TABLA, ado::Connection* con = nullptr);
    bool Transa_CambiaEstado(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABLA, const std::string& NUEEST);
    bool Transa_Borra(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABLA, ado::Connection* con = nullptr);

    // ---- Detail posting and balance effects
    // Replaces (or, with soloAnade −1, extends) the entry's lines in one
    // transaction: a failure leaves nothing of this call written.
    bool Transa_DetaRegis(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABASIE, forms::ListControl& Lista,
                          int16_t ACTULI, int32_t SUCURSAL, forms::ListControl& Ldesu, forms::ListControl& Ldepr,
                          ado::Connection* con = nullptr, int32_t CodiSucu2 = 0, int16_t soloAnade = 0);
    bool Transa_DetaDeshacer(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABASIE);
    bool Transa_DetaActivar(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABASIE);
    bool Transa_DetaCarga(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABASIE, int16_t& SiProy,
                          forms::ListControl& Lista, forms::ListControl& Ldesu, forms::ListControl& Ldepr,
                          ado::Connection* con = nullptr);
    // The stored entry as a tree: a root per line, its projects and branches below.
    bool Transa_DetaVisu(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABASIE, forms::TreeView& Arbol);

    // ---- Inter-branch charges. `automatico`: messages go to the run log.
    bool Asiento_CargoEntreSucursales(int16_t EMPR_COCAAS, forms::ListControl& Lcuentas,
                                      forms::ListControl& Lsucursales, int32_t SucursalCxC, int32_t SucursalCxP,
                                      double Monto, bool automatico);
    bool Asiento_CargoEntreSucursales2(int16_t EMPR_COCAAS, int32_t SucursalCxC, int32_t SucursalCxP,
                                       int32_t& CuentaCxC, int32_t& CuentaCxP, bool automatico);
    // Always true; failures inside reach the caller.
    bool Asiento_CargoEntreSucursales_AgregaDetalle(forms::ListControl& Lcuentas, forms::ListControl& Lsucursales,
                                                    forms::ListControl& Lista, forms::ListControl& Lsucu,
                                                    forms::ListControl& Ldesu, forms::ListControl& Lproy,
                                                    forms::ListControl& Ldepr, bool automatico, bool BuscaCuenta);
    bool Asiento_CargoEntreSucursales_AgregaDetalleCheque(int32_t EMPRESA, int32_t CODIOPER, int32_t CODIBANC,
                                                          forms::ListControl& Lcuentas,
                                                          forms::ListControl& Lsucursales);
    bool Asiento_CargoEntreSucursales_ValidaSucursal(int32_t EMPRESA, int16_t EMPR_COCAAS, bool automatico);
    bool DetalleAsiento_CargoEntreSucursales(int16_t EMPR_COCAAS, forms::ListControl& Lcuentas,
                                             forms::ListControl& Lsucursales, forms::ListControl& Lista,
                                             forms::ListControl& Ldesu, forms::ListControl& Ldepr,
                                             int32_t SucursalCxC, bool automatico, bool DesdeCxP);
    bool DetalleAsiento_CargoEntreSucursalesElimina(forms::ListControl& Lista, forms::ListControl& Ldesu,
                                                    forms::ListControl& Ldepr);

    // ---- Temporary entries
    // Replaces the TCAASIE rows of the work number (and the TPRDEAS rows when
    // a distribution list is given) in one transaction.
    bool TransaTemporal_DetaRegis(int32_t EMPRESA, int32_t NUMEMAQU, forms::ListControl& Lista, int32_t SUCURSAL,
                                  forms::ListControl& Ldesu, forms::ListControl& Ldepr,
                                  forms::ListControl* Ldistribucion = nullptr, ado::Connection* con = nullptr);
    // The header with the caller's own number, inserted or updated in place.
    bool Transa_RegistraTemp(int32_t EMPRESA, int32_t CODITRAN, const std::string& TABLA);

    // ---- Entry models (CO_MTRA) and entry notes (CO_NOTA)
    // A model's header travels in TRA_*; currency, rate, branch, origin and
    // note are not kept in a model. Code 0 or less: false, fields cleared.
    bool TranMode_Busca(int32_t EMPRESA, int32_t CODITRAN, std::string& IDENTRAN);
    // A code not found inserts a model with the company's next number, which
    // comes back in CODITRAN.
    bool TranMode_Registra(int32_t EMPRESA, int32_t& CODITRAN, const std::string& IDENTRAN);
    // The header only: the caller removes the model's lines.
    bool TranMode_Borra(int32_t EMPRESA, int32_t CODITRAN);
    // A Null code, or one no note has: true with an empty text.
    bool TranNota_Busca(const vb::Variant& CODINOTA, std::string& texto);
    // A new note with an empty text is not created: the code becomes Null.
    // Otherwise the note is written (created when the code has none) and its
    // code comes back.
    bool TranNota_Regis(vb::Variant& CODINOTA, const std::string& texto, ado::Connection* con = nullptr);
    // Detaches the note from the session company's entry of that number in
    // the header table TABLA (a name from the calling code) when the code is
    // neither Null nor empty; answers the code unchanged (Empty on failure).
    vb::Variant TranNota_Intercambia(const std::string& TABLA, int32_t CODITRAN, const vb::Variant& CODINOTA);

    // ---- Entry history and the extra data of a payables transaction
    // One event through pa_Historico_Registrar on the main connection; a
    // failure rolls back what the connection holds open and answers false.
    bool CO_Historico_Registra(int32_t CODIEMPR, int32_t CODIUSUA, const std::string& TIPOHIST,
                               const std::string& ENTIHIST, const std::string& CODITRAN, const std::string& NOTAHIST);
    // `definitivo` false loads the transaction's extra tax columns into the
    // work row "OT" of TCPTRAN (none when the transaction does not exist);
    // anything else saves the work row back into the transaction (code below
    // 1: false). No transaction of its own.
    bool OtrosDatosTransaccion_Inserta(int32_t NUMEMAQU, int32_t CODITRAN, const vb::Variant& definitivo = vb::Variant());

private:
    // Total debits equal total credits to the cent; otherwise the message
    // "El asiento no cuadra ..." and false.
    bool Entrada_Cuadrada(forms::ListControl& Lista);
    bool BuscaCuentaSucursal(int32_t sucursal, const std::string& lado, int32_t otra, int32_t& cuenta,
                             bool automatico);
};
