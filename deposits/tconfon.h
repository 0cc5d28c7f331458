#pragma once
// TConFon: investment certificates (FO_INVE). Its public fields are the
// certificate record FON_* (the row the last load left) and the activity
// record ACT_* a caller fills before posting an activity. The families: the
// record and its lookups, the linked lists (co-holders, loans, withholdings,
// interest destinations, origins of funds), beneficiaries, notes and dossier
// grids, registration, numbering and verification code, activities and
// annulment, pledges and the product's ledger accounts.
// Methods answer true for −1; errors go to the shared handler (leave: false,
// 0 for amounts, outputs as set before the failure).
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace forms { class ListControl; class DataControl; }
class TConCon;

class TConFon {
public:
    // ---- The certificate record (defaults: Inversion_Limpia).
    vb::Variant FON_SUCU, FON_DIST;
    std::string FON_IDEN;              // identifier: district at 4..6, sequence at 8..12
    vb::Variant FON_CLIE;              // holder
    std::string FON_CONT = "0";        // contract number
    double FON_PORC = 0;               // rate, percent a year
    std::string FON_IDEN2;             // second identifier
    vb::Variant FON_TIPO, FON_FVEN, FON_FREN, FON_FINV;
    double FON_BACT = 0;               // current balance
    int32_t FON_CUOT = 0;
    std::string FON_ESTA = "A";        // "A" active, "C" cancelled, "N" annulled
    std::string FON_IDSU;              // regulator's identifier (with dashes when loaded)
    vb::Variant FON_TIMO, FON_NOTA, FON_FCAN, FON_CARA, FON_NEGO, FON_AGEN, FON_COBR;
    std::string FON_ULTC;              // last interest calculation
    vb::Variant FON_CLAS, FON_TICL;
    double FON_MONT = 0, FON_ACUM = 0, FON_IACU = 0, FON_IREI = 0, FON_IPAG = 0;
    vb::Variant FON_INBE;              // beneficiary
    vb::Variant FON_AURE = vb::Variant(int32_t{0});  // automatic renewal
    int32_t FON_DICL = 0;
    vb::Variant FON_SECT, FON_OFNE, FON_PROM, FON_TIIN;
    int32_t FON_EMCL = 0;
    std::string FON_COVE;              // verification code
    int16_t FON_CINI = 0, FON_CAAN = 0, FON_TICH = 0;
    std::string FON_REFE;
    std::string FON_OTRE;              // "E": seized
    double FON_MEMB = 0;               // amount seized
    double FON_BDIS = 0;               // balance free of seizure
    int16_t FON_VCHEQ = 0;
    std::string FON_FOCO = "F";
    int32_t FON_CODI = 31, FON_COFR = 30;  // cut-off day, of the frequency
    std::string FON_ULAP, FON_PRAP;    // last and next application (DD/MM/YYYY)
    int16_t FON_TASAPREF = 0;

    // ---- The activity record (cleared by Inversion_ActividadLimpia).
    int32_t ACT_SUCU = 0;
    std::string ACT_ESTA, ACT_TIPO;
    vb::Variant ACT_FEDO, ACT_FEEF;
    double ACT_DECR = 0;
    vb::Variant ACT_USUA, ACT_ORIG;
    double ACT_IAHO = 0;
    int32_t ACT_NUME = 0;
    int16_t ACT_RECO = 0;
    double ACT_MITP = 0, ACT_MIPA = 0, ACT_MIRE = 0, ACT_MIAC = 0;
    vb::Variant ACT_ACHE;
    double ACT_IPRE = 0;
    vb::Variant ACT_AHOR, ACT_PRES, ACT_CERT, ACT_BENE, ACT_CNOT;
    double ACT_TASA = 0, ACT_BANT = 0;
    int16_t ACT_APPA = 0;
    double ACT_DESC = 0, ACT_INME = 0, ACT_RETE = 0, ACT_PENA = 0;
    int16_t ACT_CANC = 0;

    // The ledger accounts of an investment's product (0: none).
    struct Cuentas {
        int32_t capital = 0, capital_i = 0;      // capital and its exchange companion
        int32_t pignoracion = 0, pignoracion_i = 0;  // pledge account and its companion
    };

    // ---- The record and its lookups.
    void Inversion_Limpia();
    // The company's certificate of that code (a code below 1: of that
    // identifier); `filtro` (" AND …" or "") stands between company and key.
    // The code comes back in CODIINVE. False: none (record at defaults).
    bool Inversion_Busca(int32_t empresa, int32_t& CODIINVE, const std::string& identificador = "",
                         const std::string& filtro = "");
    // The same for a caller that keeps its code (a fixed one is not written back).
    bool Inversion_Busca(int32_t empresa, const int32_t& CODIINVE, const std::string& identificador = "",
                         const std::string& filtro = "");
    // By identifier and/or contract number (blanks: any); sets the code and
    // FON_SUCU, FON_BACT, FON_CLIE, FON_ESTA, FON_BDIS only.
    bool Inversion_BuscaIde(int32_t empresa, const vb::Variant& identificador, const std::string& contrato,
                            int32_t& CODIINVE, const std::string& filtro);
    // By the identifier as typed or the contract number however its dash was
    // typed; with a filter, also through the co-holders.
    bool Inversion_ExisteIde(int32_t empresa, const std::string& texto, int32_t& CODIINVE, const std::string& filtro);
    // Whether the customer holds (or co-holds: por_asociado true) a certificate.
    bool Inversion_ExisteCliente(int32_t empresa, double cliente, std::string& identificador, bool& por_asociado);
    // The last sequence used in a branch and district (0 when none).
    bool Inversion_Ultima_Busca(int32_t empresa, int32_t sucursal, int32_t distrito, int32_t& ultimo);
    // Binds the lookup grid to the first 50 certificates of Qfoinve2 (Qfocons
    // for an inquiry, Qfoinve3 through co-holders); an empty order becomes
    // "IDENINVE" (written back). `otro_filtro` is not used.
    bool Inversion_Consulta(forms::DataControl& control, const std::string& donde, std::string& orden,
                            const std::string& otro_filtro, bool consulta, bool asociados);
    // The stored update counter (0 when the row is missing); errors pass to the caller.
    vb::Variant Inversion_ContadorActu(int32_t empresa, int32_t CODIINVE);
    // True when the counter read before no longer stands in the row (a Null
    // or blank counter: unchanged); errors pass to the caller.
    bool Inversion_CambioContadorActu(int32_t empresa, int32_t CODIINVE, const vb::Variant& contador);
    // One column of one row (the column named by code, never by a user).
    bool Inversion_ActualizaCampo(int32_t empresa, int32_t CODIINVE, const std::string& columna,
                                  const vb::Variant& valor);
    // True when another certificate of the branch carries that contract number.
    bool Inversion_ExisteNoDocumento(int32_t empresa, int32_t sucursal, const std::string& identificador,
                                     const std::string& documento);

    // ---- Linked records into lists (item layouts fixed: registration reads them back).
    bool Inversion_AsociaCarga(int32_t empresa, int32_t CODIINVE, forms::ListControl& lista);
    bool Inversion_AsociaCarga2(int32_t empresa, int32_t CODIINVE, forms::ListControl& lista);
    bool Inversion_Carga(int32_t empresa, const std::string& filtro, forms::ListControl& combo);
    bool Inversion_Add(int32_t empresa, int32_t CODIINVE, forms::ListControl& combo);
    bool Inversion_Prestamocarga(int32_t CODIINVE, forms::ListControl& lista);
    bool Inversion_RetencionCarga(int32_t CODIINVE, forms::ListControl& lista);
    double Inversion_PorcRetencion(int32_t CODIINVE);
    bool Inversion_DestinoInteresCarga(int32_t empresa, int32_t CODIINVE, forms::ListControl& lista,
                                       forms::ListControl& tipos);
    bool Inversion_OrigenCarga(int32_t empresa, int32_t CODIINVE, forms::ListControl& lista,
                               forms::ListControl& tipos);
    bool Inversion_CuentaCliente(int32_t empresa, int32_t CODIINVE, int32_t CODIAHOR);
    bool Inversion_CuentaClienteAp(int32_t empresa, int32_t CODIINVE, int32_t CODICERT);
    // "(CODICLIE = holder OR CODICLIE = co-holder …)", or "" when none.
    std::string Inversion_ClientesRela(int32_t empresa, int32_t CODIINVE);

    // ---- Beneficiaries.
    void Beneficiario_Carga(int32_t empresa, forms::ListControl& lista, const std::string& filtro);
    bool Beneficiario_Existe(int32_t empresa, const std::string& identificador);
    bool Beneficiario_Busca(int32_t& codigo, const std::string& identificador, std::string& nombre);
    bool Beneficiario_BuscaCod(int32_t& codigo, std::string& identificador, std::string& nombre, int32_t& entidad,
                               std::string& cuenta, int16_t& forma_pago, int32_t& banco, int16_t& transferencia,
                               int32_t& concepto, int32_t& moneda);
    // Inserts (code 0 or unknown) or updates; takes the beneficiary off every
    // active certificate, then puts it on those `filtro_inversiones` selects.
    bool Beneficiario_Registra(int32_t empresa, int32_t& codigo, const std::string& identificador,
                               const std::string& nombre, const std::string& filtro_inversiones, int32_t direccion,
                               int32_t correo, int32_t entidad, const std::string& cuenta, int16_t forma_pago,
                               int32_t banco, int16_t transferencia, int32_t concepto, int32_t moneda);
    bool Beneficiario_Borra(int32_t empresa, int32_t codigo);
    bool Beneficiario_Consulta(forms::DataControl& control, const std::string& donde, std::string orden);
    bool Beneficiario_Cargadeta(int32_t codigo, forms::ListControl& lista);

    // ---- Dossier grids and notes.
    bool InversionExpediente_Consulta(forms::DataControl& control, const std::string& donde, const std::string& orden);
    bool InversionExpediente_HistoricoConsulta(forms::DataControl& control, const std::string& donde,
                                               std::string orden);
    // Note code 0 adds a note; the row's code comes back in `codigo`.
    bool InversionNota_Registra(int32_t& codigo, int32_t CODIINVE, const std::string& fecha,
                                const std::string& hora, int32_t usuario, const std::string& texto);
    bool InversionNota_Borrar(int32_t codigo);

    // ---- Registration: the record and its lists staged under a batch, one
    // call of pa_Inversion_Registra. The new code comes back in CODIINVE.
    // False with the message given and no row of the batch left.
    bool Inversion_SpRegistra(int32_t lote, int32_t empresa, int32_t& CODIINVE, forms::ListControl& asociados,
                              forms::ListControl& destinos, forms::ListControl& origenes,
                              forms::ListControl& prestamos, std::string& marca_origen,
                              forms::ListControl& retenciones, forms::ListControl& politica);
    bool Inversion_Registra(int32_t empresa, int32_t& CODIINVE, const std::string& tipo);

    // ---- Numbering and verification code.
    bool Inversion_Secuencia(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& secuencia,
                             std::string& nuevo_identificador);
    bool Inversion_FormaCodigo(int32_t empresa, int32_t sucursal, int32_t distrito, std::string& identificador);
    bool Inversion_FormaIdEstandar(int32_t empresa, const std::string& contrato, std::string& estandar,
                                   const std::string& identificador_tipo);
    bool Inversion_Idsuperintendencia(int32_t empresa, int32_t tipo, std::string& identificador,
                                      std::string& identificador_guion);
    bool Inversion_Transito(int32_t empresa, int32_t CODIINVE, const std::string& fecha, double& monto,
                            int32_t& numero);
    // SHA-1 (40 hexadecimal digits) of the holder's name, identification and
    // the contract number, as one line of text. `silencioso`: no messages.
    bool Inversion_CreaCodigoVerificacion(int32_t empresa, int32_t sucursal, int32_t cliente,
                                          const std::string& contrato, int32_t usuario, std::string& codigo,
                                          bool silencioso);

    // ---- Activities and annulment.
    void Inversion_ActividadLimpia();
    // Posts the activity record through pa_Inversion_ActiRegistra with the
    // detail lines of `Lacde` (may be null); the activity code and ACT_NUME
    // come back. False with the message given.
    bool Inversion_ActividadRegis(int32_t empresa, int32_t& CODIACTI, int32_t CODIINVE, const vb::Variant& CONTACTU,
                                  int32_t SECUCAJA, forms::ListControl* Lacde = nullptr);
    bool Inversion_ActividadRegisDetalle(int32_t lote, forms::ListControl* Lacde);
    bool Inversion_ActiSecuencia(int32_t empresa, int32_t sucursal, const std::string& tipo, int32_t& secuencia,
                                 int32_t actualiza);
    bool Inversion_ActividadConsulta(forms::DataControl& control, const std::string& filtro, std::string& orden,
                                     int32_t CODIAHOR, int32_t CODICERT);
    bool Inversion_ActividadActCampo(int32_t empresa, int32_t CODIACTI, const std::string& columna,
                                     const vb::Variant& valor);
    bool Inversion_CancelaPendCarga(int32_t empresa, forms::ListControl& combo, const std::string& filtro);
    // False when the reversal would leave the pledges uncovered, or the
    // activity or its certificate is missing (no message: the caller words it).
    bool Inversion_ActividadVal_Anula(int32_t empresa, int32_t CODIACTI);
    bool Inversion_ActividadAnula(int32_t empresa, int32_t CODIACTI);
    bool Inversion_Anula(int32_t empresa, int32_t CODIINVE, int16_t reversion, int32_t CONCNCAH, int32_t CONCNCAP);

    // ---- Pledges.
    // What the investment's active pledges hold (those of an active loan or of
    // none); `filtro` an extra condition beginning with " AND " or "". 0: none.
    double Inversion_PignBala(int32_t empresa, int32_t CODIINVE, const std::string& filtro = "");
    double Inversion_PignBala2(int32_t empresa, int32_t CODIINVE, int32_t CODIPRES, const std::string& filtro);
    // `fecha` as written in SQL text (MM/DD/YYYY).
    double Inversion_PignBalaFecha(int32_t empresa, int32_t CODIINVE, const std::string& filtro,
                                   const std::string& fecha);
    // The live pledges into `lista`; método "2" adds each loan's customer line.
    bool Inversion_PignCarga(int32_t empresa, int32_t CODIINVE, forms::ListControl& lista, const std::string& metodo);
    // Stages the pledge list and calls pa_inversion_PignRegistra (PIGNCONT −1: none).
    bool Inversion_SpRegistraPign(int32_t lote, int32_t empresa, int32_t CODIINVE, int32_t usuario,
                                  forms::ListControl& pignoraciones, double PIGNCONT);
    // The part of an active investment still free to pledge: its balance less
    // the interest reinvested and the amount seized, by the company's pledge
    // percentage, less what is already pledged (never below 0). `balance`
    // receives the current balance (0 when the investment is not active) and
    // `pignorado` the pledged amount (untouched when it is not active).
    double Inversion_BalanceDisp(int32_t empresa, int32_t CODIINVE, double& balance, double& pignorado);
    // One month's interest of the investment (from its date to its first
    // monthly date) less the instalments of the other active loans it backs;
    // `CODIPRES` is never subtracted. Never below 0; 0 without the investment.
    // Defined with the loans (it reads their calendar and interest rules), so
    // a caller links the loans area.
    double Inversion_PignInteDisp(int32_t empresa, int32_t CODIINVE, int32_t& CODIPRES, const TConCon& conf);
    // The investment's ledger accounts from its product. False: the investment
    // or its product is missing (accounts 0).
    bool Inversion_CuentaContable(int32_t empresa, int32_t CODIINVE, Cuentas& cuentas);

private:
    bool Inversion_SpEjecutaOperacion(int32_t lote, int32_t empresa, int32_t& CODIINVE, const std::string& tipo,
                                      const std::string& marca_origen);
    bool Inversion_SpRegistraAsoc(int32_t empresa, int32_t lote, forms::ListControl& lista);
    bool Inversion_SpRegistraDest(int32_t empresa, int32_t lote, forms::ListControl& lista);
    bool Inversion_SpRegistraori(int32_t empresa, int32_t lote, forms::ListControl& lista);
    bool Inversion_SpRegistraPres(int32_t empresa, int32_t lote, forms::ListControl& lista);
    bool Inversion_SpRegistraRete(int32_t empresa, int32_t lote, forms::ListControl& lista);
    bool Inversion_SpRegistraPota(int32_t empresa, int32_t lote, forms::ListControl& lista);
    bool Inversion_SpRegistradeta(int32_t empresa, int32_t CODIINVE, int32_t lote, forms::ListControl& lista);
};
