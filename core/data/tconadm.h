#pragma once
// The link to the administration system of an installation: its main
// database "ADMIN" and its report database "ADMREP" on the main server, and
// the company and branch of that system a company of this one is linked to
// (AD_EMPR.ADMIEMPR, ADMISUCU). A window that needs the link creates its own
// TConAdm and keeps it while it is open.
#include <cstdint>
#include <string>
#include <string_view>

#include "ado/ado.h"
#include "vb/variant.h"

namespace forms { class ListControl; }

class TConAdm {
public:
    TConAdm();
    ~TConAdm();
    TConAdm(const TConAdm&) = delete;
    TConAdm& operator=(const TConAdm&) = delete;

    // The administration main database.
    ado::Connection BDConect;

    std::string ADMIBASE() const { return "ADMIN"; }
    std::string ADMIBAST() const { return "ADMREP"; }
    std::string ADMISERV() const;  // the session's main server

    // Opens BDConect to `base` and the report connection to `temporal` on
    // `servidor` (Rutinas::Conecta_Base, with its messages). −1 only when both
    // opened; a blank name or server answers 0 at once. Never throws.
    bool DBConect_Conecta(std::string_view base, std::string_view temporal, std::string_view servidor);
    // Opens the administration databases for a company of this system that
    // has its AD_EMPR row and keeps its administration company and branch; a
    // caller's connection, when given, is replaced by BDConect. 0 without the
    // row or when the databases do not open. Errors go to the handler under
    // "DBConect_EmprConecta" (leave: 0).
    bool DBConect_EmprConecta(int32_t empresa, ado::Connection* conexion = nullptr);
    bool EstaConectada() const { return conectada_; }
    int32_t Empresa_Administracion() const { return empresa_admi_; }
    int32_t Sucursal_Administracion() const { return sucursal_admi_; }

    // Pick lists of the administration system's companies (A_EMPRESA) and of
    // a company's branches (GE_SUCU): identifier, a blank and the name in 40,
    // then the code in 10. `filtro` is SQL text of the calling window, put in
    // as it stands. The list is emptied first and stays empty while not
    // connected. Errors go to the handler under the routine's name.
    void EmpresaAdmi_Carga(forms::ListControl& lista, std::string_view filtro);
    void SucursalAdmi_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro);

    // ---- Banks, deposits and cheques of the administration system, and its
    // suppliers, payables and sales financing. Defined in the ledger library
    // (ledger/tconadm_*.cpp), which links what they need: a caller of these
    // links the ledger. Each assumes a connected object; none opens a
    // transaction (each row is saved by itself, on two databases). Errors go
    // to the handler under the routine's name; leave answers 0.
    //
    // Items of 130: account number, a blank and the bank in 70, CODIBANC in 10,
    // CODITIMO in 10, IDENCUEN in 30, CODISUCU in 10. `condicion` is SQL text
    // of the calling code.
    void Banco_Carga(forms::ListControl& combo, std::string_view condicion);
    // The administration bank's ledger account and its currency's cash income
    // account, as this system's account codes (by identifier). 0: not found.
    bool Banco_Busca(const vb::Variant& banco, int32_t& cuenta, int32_t& cuenta_moneda);
    // This system's code of an account identifier; −1 when there is none.
    void Busca_CuentaF(const std::string& iden, int32_t& codigo);
    // The administration bank of this system's bank (by account number); 0 when none.
    bool Busca_banco(int32_t banco, int32_t& banco_admi);
    // The administration account of this system's account (by identifier); 0 when none.
    void Busca_CodiCuenA(int32_t cuenta, int32_t& cuenta_admi);
    void Registra_ConceptoCh(const std::string& texto, int32_t& concepto, int32_t banco);
    // A deposit "IN" of the bank with its next document number; with a rate
    // and a bank in another currency the amount is converted (handed back).
    bool Registra_Deposito(const std::string& fecha, int32_t banco, const std::string& descripcion, double& monto,
                           const std::string& alaorden, int32_t origen, double tasa, const std::string& concepto);
    // The same as a work row of TCHOPER: no number, no conversion, the concept in the row.
    bool Registra_DepositoTemporal(int32_t NUMEMAQU, const std::string& fecha, int32_t banco,
                                   const std::string& descripcion, double& monto, const std::string& alaorden,
                                   int32_t origen, double tasa, const std::string& concepto);
    // Annuls a deposit this system wrote: its journal entry here is undone
    // and annulled when it was posted here, the operation becomes "OM" and
    // the later closing balances drop by its amount. An annulled deposit is
    // refused with "El deposito está Nulo". `motivo` is not stored.
    bool Anula_Deposito(int32_t empresa, int32_t operacion, const std::string& motivo);
    // Moves the bank's closing balances ("BC") dated after `fecha`
    // (DD/MM/YYYY) by the amount, signed by the type (handed back).
    bool Banco_ActualizaBC(int32_t empresa, int32_t banco, const std::string& tipo, double& monto,
                           const std::string& fecha, bool anula);
    // Copies this system's bank operation and its accounting lines.
    bool Registra_Cheque(int32_t operacion);

    // The administration supplier of an identifier; 0 when none.
    int32_t ProveedorAdmin_Busca(const std::string& iden);
    // The supplier's open invoices: document in 40, CODITRAN in 15, BALAPEND in 15.
    bool ProveedorFact_Busca(int32_t proveedor, forms::ListControl& combo);
    // A payment "P" of the supplier, new for a code not found (its code comes
    // back) or rewritten; a concept row is written on every call.
    bool CxPTransa_Registra(int32_t& transaccion, const std::string& documento, const std::string& fecha, double monto,
                            int32_t origen, int32_t proveedor, const std::string& concepto);
    // Applies the payment to the invoice; 0 when the invoice does not exist.
    bool CxPTransa_RefeRegis(int32_t pago, int32_t proveedor, const std::string& fecha, double monto, int32_t factura);
    // Shows the financing record in the sales-financing window "Fvefina"
    // (opened by name); 0 for a code of 0 or less, a record not found, or a
    // window that cannot be opened or loaded.
    bool Financiamiento_Presenta(int32_t financiamiento, bool solo_ver);

private:
    ado::Connection temporal_;
    bool conectada_ = false;
    int32_t empresa_admi_ = 0;
    int32_t sucursal_admi_ = 0;
};
