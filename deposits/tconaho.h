#pragma once
// TConAho: savings and debit accounts (AH_CUEN). Its public fields describe
// the account the last lookup of this instance loaded (AHO_CODI 0: none) and
// the savings product last loaded (TIP_*). The methods look accounts up and
// list them, form their identifiers, read and stage their holders and related
// persons, keep the savings products, and read the passbook, the balances
// computed by the database's procedures, the active garnishment and the dates
// of the first and last movements. Methods answer true for −1; errors go to
// the shared handler (leave: false, outputs as set before the failure).
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace ado { class Recordset; }
namespace forms { class ListControl; class ComboBox; class Control; class DataControl; }

// What TipoAhorro_Busca gives back of a savings product besides its TIP_
// members, named as its outputs (and what TipoAhorro_Registra stores of the
// product row from them): the product row's settings and, of the currency
// asked for, its first row's rates, limits, charges and ledger accounts.
struct TipoAhorro_Valores {
    std::string DESCTIPO;
    double PORCINTE = 0, balamini = 0, MININTE = 0;
    vb::Variant CUE, CUE2;
    int32_t CANTMESE = 0;
    std::string fechulti;  // DD/MM/YYYY or ""
    int32_t CANTDIAS = 0;
    std::string TIPOBALA, TIPOMESE;
    int32_t DIASANOS = 0, MESECALC = 0;
    std::string ULTICALC;
    double TIEMINAC = 0;
    int32_t DIASEVDE = 0;
    double LIMIRETI = 0;
    int16_t TARJELEC = 0;
    vb::Variant CUENTEMP;
    double LIMIRESU = 0;
    vb::Variant cueninac, cuenrega;
    double CARGINAC = 0;
    int32_t cadan = 0;
    vb::Variant CODICONC;
    double montcaba = 0, balacaba = 0;
    int32_t CONCCABA = 0;
    double montcaca = 0;
    int32_t diascaca = 0, CONCCACA = 0;
    double RMONT = 0;
    int32_t RCANT = 0;
    double Rtran = 0;
    int16_t RCOMP = 0;
    double TIEMINA2 = 0;
    vb::Variant CUENINA2, CUETEM1, CUETEM2;
    int16_t EVALBMNC = 0, EVALBMND = 0;
    int16_t APAPLCAR = 0;
    int32_t APCOCAIN = 0;
    double APMONINC = 0, APPORINC = 0;
    double RMONTCA = 0;
    int32_t RCANTCA = 0;
    double RTRANCA = 0;
};

class TConAho {
public:
    TConAho();
    ~TConAho();

    // ---- The savings product last loaded (TipoAhorro_Busca) or staged for
    // its registration: the product row's rules and, of the currency row
    // asked for, the rules kept per currency. Accounts are Null when none.
    int16_t TIP_AHO_PROGRAMADO = 0;
    int32_t TIP_AHO_PRO_MINMES = 0;
    int16_t TIP_AHO_PRO_PERRET = 0;
    double TIP_AHO_PRO_PORRET = 0;
    int32_t TIP_AHO_PRO_CANRET = 0;
    int16_t TIP_AHO_PRO_PERDEP = 0;
    int16_t TIP_AHO_PRO_REQCUE = 0, TIP_AHO_PRO_OTRCUE = 0;
    double TIP_AHO_PRO_TASPRE = 0;
    int16_t TIP_AHO_PRO_SOLADI = 0;
    double TIP_AHO_PRO_MONCAR = 0;
    double TIP_AHO_PRO_PORCAR = 0;
    int32_t TIP_AHO_PRO_CONCTR = 0;
    int16_t TIP_AHO_PRO_NRECUE = 0;
    int32_t TIP_AHO_PRO_CONCCC = 0;
    int16_t TIP_AHO_PRO_PERNCM = 0, TIP_AHO_PRO_PERNDM = 0, TIP_AHO_PRO_PERNDT = 0;
    int32_t TIP_AHO_PRO_TRTASA = 0, TIP_AHO_PRO_CANFRE = 0, TIP_AHO_PRO_CANATR = 0, TIP_AHO_PRO_TASNOR = 0;
    int32_t TIP_AHO_PRO_CANCUE = 0, TIP_AHO_PRO_COTRAN = 0, TIP_AHO_PRO_CONINT = 0;
    double TIP_AHO_PRO_TASAAP = 0;
    int32_t TIP_PROD = 0, TIP_TIPOGARA = 0;
    // The pledge account and its exchange companion (0: none); also set by
    // Ahorro_CuentaContable.
    int32_t TIP_AHO_CUEPIG = 0;
    int32_t TIP_AHO_MANEORPA = 0;
    int32_t TIP_AHO_iCUENPIGN = 0;
    int16_t TIP_AHO_PRO_POLITAPL = 0;
    double TIP_AHO_TIEMINA3 = 0;
    vb::Variant TIP_AHO_CUENINA3, TIP_AHO_CUETEM3;
    double TIP_AHO_CINAMON1 = 0;
    int32_t TIP_AHO_CINAMES1 = 0, TIP_AHO_CINACON1 = 0;
    double TIP_AHO_CINAMON2 = 0;
    int32_t TIP_AHO_CINAMES2 = 0, TIP_AHO_CINACON2 = 0;
    vb::Variant TIP_TIMO;
    // The exchange companion of the account's own ledger account (0: none);
    // also set by Ahorro_CuentaContable.
    int32_t TIP_AHO_iCUENAHOR = 0;
    vb::Variant TIP_AHO_iCUENINA1, TIP_AHO_iCUENINA2, TIP_AHO_iCUENINA3, TIP_AHO_iCUENGAST, TIP_AHO_iCUENREVE;
    vb::Variant TIP_AHO_iCUETEM0, TIP_AHO_iCUETEM1, TIP_AHO_iCUETEM2, TIP_AHO_iCUETEM3;
    vb::Variant TIP_CGANA, TIP_CPERD;
    double TIP_AHO_MAPE = 0;
    std::string TIP_ESTA;
    int16_t TIP_NOIN_ABAN = 0, TIP_AHO_APINACUM = 0, TIP_CRM_NORETIRO = 0;
    vb::Variant TIP_AHO_CONCREOR, TIP_AHO_CONCRERE;
    int16_t TIP_AHO_RETINORM = 0, TIP_AHO_ORDENORM = 0, TIP_AHO_RETCPLAS = 0;
    double TIP_AHO_PRO_PORCVACU = 0;
    int16_t TIP_AHO_PRO_PAGPOST = 0, TIP_AHO_CONTRETI = 0, TIP_AHO_NOPEDIDI = 0;
    int32_t TIP_AHO_PRO_MAXMES = 0;
    int16_t TIP_AHO_PRO_PAGUNI = 0;
    double TIP_AHO_PRO_PAGUPO = 0;
    double TIP_AHO_RETIMIN = 0;
    int32_t TIP_AHO_PRO_PAUNACPR = 0;
    double TIP_AHO_CMENSMON = 0, TIP_AHO_CMENSPOR = 0;
    int32_t TIP_AHO_CMENSCON = 0;
    int16_t TIP_AHO_PRO_INIAPERTURA = 0, TIP_AHO_PRO_CAPIINTE = 0;
    int16_t TIP_AHO_NOPEDEPR = 0, TIP_AHO_NOPECOAU = 0, TIP_AHO_NOPECOPR = 0, TIP_AHO_NOPEAPCS = 0;
    int16_t TIP_AHO_NOPECOCS = 0, TIP_AHO_NOPEAPCE = 0, TIP_AHO_NOPECACE = 0, TIP_AHO_NOPEPACE = 0;
    int16_t TIP_AHO_NOPEPANO = 0, TIP_AHO_NOPEPASU = 0, TIP_AHO_NOPEMOAH = 0;
    int16_t TIP_AHO_PEDESEMB = 0, TIP_AHO_NOMASCUENTA = 0;
    int32_t TIP_AHO_CODICARA = 0;

    // ---- The account record.
    vb::Variant AHO_SUCU, AHO_DIST, AHO_CLIE;
    std::string AHO_IDEN;
    vb::Variant AHO_FECH;
    std::string AHO_ESTA;
    int32_t AHO_CODI = 0;
    vb::Variant AHO_TIPO, AHO_SECT;
    int16_t AHO_ULLI = 0, AHO_ULPA = 0;
    vb::Variant AHO_ULAC, AHO_BATE, AHO_FEES, AHO_NOES, AHO_DNOES;
    double AHO_BACT = 0, AHO_BTRA = 0, AHO_BPIG = 0;
    std::string AHO_TICU, AHO_NUTA;
    double AHO_TAPR = 0;
    vb::Variant AHO_ULOP;
    double AHO_INAC = 0;
    int16_t AHO_PATR = 0;
    double AHO_LIRE = 0;
    std::string AHO_OTES;
    int16_t AHO_AUNI = 0;
    std::string AHO_RECU;
    int16_t AHO_EXCA = 0;
    double AHO_LIRS = 0;
    int16_t AHO_AHTA = 0, AHO_CULI = 0, AHO_CUPL = 0, AHO_LIPL = 0, AHO_INMA = 0;
    vb::Variant AHO_EJEC, AHO_PROM;
    int32_t AHO_CARA = 0;
    int16_t AHO_AP_AHOPRO = 0;
    double AHO_AP_ACUERDO = 0, AHO_AP_TOTAL = 0;
    int32_t AHO_AP_CANCUO = 0;
    std::string AHO_AP_FORPAG;
    vb::Variant AHO_AP_PRIPAG, AHO_AP_ULTPAG;
    int32_t AHO_AP_CUEORI = 0, AHO_AP_CANRET = 0;
    std::string AHO_IDEN2;
    vb::Variant AHO_TIMO;
    int32_t AHO_TA_CUEDES = 0;
    double AHO_TA_MONTRA = 0, AHO_TA_PORTRA = 0;
    vb::Variant AHO_TIIN;
    double AHO_LIRM = 0;
    vb::Variant AHO_FECHINI;
    int16_t AHO_CUMPACUO = 1;
    int32_t AHO_CONCEPTO_NC = 0, AHO_CONCEPTO_ND = 0;
    std::string AHO_FREC_TRANF;
    vb::Variant AHO_FECHA_INICIO;
    int16_t AHO_TIPO_DESTINO = 0;
    int32_t AHO_CUE_DESTINO = 0;
    int16_t AHOR_TRANS_AUT2 = 0;
    int16_t AHO_MAOP = 0;

    // Every field to its empty value (AHO_BATE 0, AHO_CUMPACUO 1; AHO_INMA kept).
    void Ahorro_Limpia();
    // The account of that code, whatever its company. False: none (record empty).
    bool Ahorro_Busca(int32_t Empr, int32_t CODIAHOR);
    // The company's account of that identifier and kind (blank kind: "A",
    // written back); CODITIMO below 0: any currency; incluyeLocal widens a
    // currency to it or the local one. False: blank identifier or none
    // (record empty, `cod` untouched).
    bool Ahorro_BuscaIde(int32_t Empr, const std::string& IDENAHOR, std::string& TIPOCUEN, int32_t& cod,
                         int32_t CODITIMO, int16_t incluyeLocal);
    // Checks an identifier of the company (Fil: " AND ..." or ""; with a
    // filter, a co-owner's account is looked for too) and gives its code, its
    // ledger account (CUETIP) and branch; sets only AHO_CLIE, AHO_BACT,
    // AHO_ESTA, AHO_OTES and AHO_TIMO. False: blank identifier or none (0s).
    bool Ahorro_ExisteIde(int32_t Empr, const std::string& IDENAHOR, int32_t& cod, const std::string& Fil,
                          int32_t& CUETIP, int32_t& CODSUC, bool TomarCuentaActiva);
    // The customer's savings account and whether the customer is a member
    // (ASOC −1), through pa_Ahorro_ClienteExiste; an output the procedure
    // leaves Null keeps the caller's value. True: the account code is above 0.
    bool Ahorro_Cliente_Existe(int32_t Empr, int32_t CODICLIE, std::string& IDENAHOR, int16_t& ASOC,
                               int32_t& CODIAHOR, int32_t& CODISUCU);
    // The sequence of the newest identifier of a branch and district (0: none).
    bool Ahorro_Ultima_Busca(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, int32_t& Ultima);
    // A non-cancelled account by code (codigoCuenta, "0": by IdCuenta, dashes
    // allowed): its code, identifier with dashes and holder. False: none
    // (arguments untouched).
    bool Ahorro_ObtenerDatos(int32_t Emp_cod, std::string& codigoCuenta, std::string& IdCuenta,
                             std::string& cliente);
    // One column of the account row. False: no such account.
    bool Ahorro_ActualizaCampo(int32_t Empr, int32_t CODIAHOR, const std::string& CAMPO, const vb::Variant& valor);
    // The company's accounts that are not cancelled into a combo (label at 1,
    // code at 41), the first account of CLIEPRIN first; Tipo shows the kind.
    // False only after an error.
    bool Ahorro_Carga(int32_t Empr, const std::string& Fil, forms::ListControl& Ccombo, int16_t Tipo,
                      int32_t CLIEPRIN);
    // Selects the account in the combo, adding it (holder's code at 51) when
    // missing. True unless an error occurs (nothing selected when not found).
    bool Ahorro_Add(int32_t Empr, int32_t CODIAHOR, forms::ListControl& Ccombo, bool AceptaCancelados, int16_t Tipo,
                    const std::string& FILTRO);
    // Binds the search grid's data control to at most 50 accounts; an empty
    // CAMPO becomes " * " and an empty ORDER "IDENAHOR" (written back).
    bool Ahorro_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDER,
                         const std::string& OtroFil, bool Consulta, bool Consulta_Tarjeta, std::string& CAMPO);
    // Places a search panel below another one (errors ignored).
    void EscondeObjeto(forms::Control& PanelBusca, forms::Control& Panel2);
    void EscondeObjeto2(forms::Control& PanelBusca, forms::Control& Panel2);

    // ---- Identifiers. A new account's identifier (pa_Ahorro_FormaCodigo), a
    // typed one completed with its check digit (pa_DigitoVerificador_IDManual),
    // the standardised one (pa_Ahorro_FormaIdEstandar; it leaves no
    // transaction open on the main connection). False: the call failed, the
    // caller's text unchanged.
    bool Ahorro_FormaCodigo(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, const std::string& TIPOCUEN,
                            std::string& IDENAHOR);
    bool Ahorro_FormaCodigoManual(std::string& IDENAHOR, const std::string& TIPOCUEN);
    bool Ahorro_FormaIdEstandar(int32_t Empr, const std::string& IDENAHOR, std::string& NUEVIDEN);

    // ---- Holders and related persons. The holders (owner first, then
    // co-owners) and the other related persons in their 120-character lines;
    // false when the account does not exist.
    bool Ahorro_RelaCarga2(int32_t Empr, int32_t CODIAHOR, forms::ListControl& Lclie, forms::ListControl& Lrela,
                           forms::ComboBox& Cpers);
    // Stages a list's lines as "RE" rows of the batch in TAHCUEN; Quien 1 (the
    // holders) first drops the batch's earlier rows and skips the owner. On an
    // error the batch's rows are dropped and false comes back.
    bool Ahorro_SpRegistraRela(int32_t CODEMP, int32_t CODIUNIC, forms::ListControl& Deta, int16_t Quien);
    // The customer may operate the account: its owner or an authorised person.
    bool Ahorro_ClieAutoriza(int32_t Empr, int32_t CODIAHOR, int32_t CODICLIE);

    // ---- Savings products. The product into `v` and the TIP_ members (all
    // cleared first); CODITIMO 0 or above also reads that currency's first
    // row. Rdeta receives the currency rows (Lclas lists them when given).
    // True also when the product does not exist.
    bool TipoAhorro_Busca(int32_t Empr, int32_t CODITIPO, TipoAhorro_Valores& v, forms::ListControl* Lclas,
                          ado::Recordset& Rdeta, int32_t CODITIMO);
    // The product's currency rows (view Qahtipd) under FILTRO, by row key.
    bool TipoAhorro_BuscaDetalle(int32_t CODITIPO, ado::Recordset& Rs, const std::string& FILTRO,
                                 forms::ListControl* Lclas);
    // One item per product that has a currency row (code at 41, scheduled
    // flag at 51); agrmone −1 labels it with its currency.
    bool TipoAhorro_Carga(int32_t Empr, forms::ListControl& Ctipo, const std::string& FILTRO, int16_t& agrmone);
    bool TipoAhorro_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string ORDER);
    // True when the company has a product of exactly that description.
    bool TipoAhorro_Existe(int32_t Empr, const std::string& DESCTIPO);
    // False, without a message, while any account (of any state) names it.
    bool TipoAhorro_Borra(int32_t Empr, int32_t CODITIPO);
    // Saves the product row from `v` and the TIP_ members (CODITIPO 0: a new
    // one, its code written back), then its currency rows, ranges and
    // authorisation amounts staged under NUMEMAQU. False: the row was not saved.
    bool TipoAhorro_Registra(int32_t Empr, int32_t& CODITIPO, TipoAhorro_Valores& v, int32_t NUMEMAQU);

    // The newest active passbook of the account: the account's identifier
    // (Identificador) or the passbook's own; "" when it has none.
    std::string Ahorro_BuscaLibreta(int32_t Empr, int32_t CODIAHOR, bool Identificador);
    // The account's active movements not yet printed in its passbook, into
    // CANTMOVI (0 first; the company is not asked). False: the count failed.
    bool MoviAhorro_PendientePorImprimir(int32_t Empr, int32_t CODIAHOR, int32_t& CANTMOVI);
    // The related persons of the account into `Lrela`, one 100-character line
    // each (identity, relation text of `Cpers` at 41, share at 56, customer at
    // 81, kind at 91); FILTRO an extra condition or "".
    bool Ahorro_RelaCarga(int32_t Empr, int32_t CODIAHOR, forms::ListControl& Lrela, forms::ComboBox& Cpers,
                          const std::string& FILTRO);
    // TipoAhorro_Busca for a caller that needs only the TIP_ members and the
    // description.
    bool TipoAhorro_Busca(int32_t Empr, int32_t CODITIPO, int32_t CODITIMO, std::string& DESCTIPO);

    // Available, in transit and pledged parts (in/out: a part the procedure
    // leaves Null keeps the caller's value). A `fecha` that is not a date asks
    // for the current balance.
    bool Ahorro_Balance(int32_t Empr, int32_t CODIAHOR, double& DISP, double& Tran, double& PIGN,
                        const std::string& fecha, int32_t CODIPRES, bool SINTRANSITO, bool SoloMovimientos,
                        bool BalanceLiquidacion);
    // The balance of the account over a period, as TIPCAL asks.
    bool Ahorro_BalanceEntreFecha(int32_t Empr, int32_t CODIAHOR, const std::string& Fdesde,
                                  const std::string& Fhasta, int32_t CANTDIAS, int32_t DIASEVDE,
                                  const std::string& TIPCAL, double& Balance, int16_t EVALBMNC, int16_t EVALBMND,
                                  int16_t BalanceFinPeriodo);
    // Dates of the first and last movement (any state); false with the
    // outputs untouched when the account has none.
    bool Ahorro_FechaPrimerMovimiento(int32_t Empr, int32_t CODIAHOR, std::string& fecha);
    bool Ahorro_FechaUltimoMovimiento(int32_t Empr, int32_t CODIAHOR, std::string& fecha);
    bool Ahorro_FechaPrimerUltimoMovimiento(int32_t Empr, int32_t CODIAHOR, std::string& Fecini, std::string& Fecfin);
    // The active garnishment: its amount and note (0 and "" when none).
    bool Ahorro_Embargado_Monto(int32_t CODIAHOR, double& Montemba, std::string& NOTA_EMBA);

    // One pledge (TIPOPIGN 1) or release (−1) through pa_Ahorro_PignRegistra2;
    // CODIPRES, PIGNCONT, CODIORIG and CodiActi are sent only when above 0 (0 or
    // more for PIGNCONT, not 0 for CODIORIG). False: the call failed (its
    // message given, nothing of it written).
    bool Ahorro_SpRegistraPign2(int32_t CODIUNIC, int32_t CODEMP, int32_t CODIAHOR, int32_t CODIUSUA,
                                const std::string& FechPign, double MontPign, int32_t TIPOPIGN,
                                const std::string& DescPign, const std::string& NOTAESTA, int32_t CODIPRES,
                                double PIGNCONT, int32_t CODIORIG, const vb::Variant& CodiActi);
    // The account's ledger account from its product row for its currency (or
    // its product-sector row where the company keeps savings by sector), the
    // inactive account's by level unless TomarCuentaActiva, the branch's own
    // account where accounts are kept per branch (unless sinSucursal); sets
    // TIP_AHO_iCUENAHOR, TIP_AHO_CUEPIG and TIP_AHO_iCUENPIGN. Null: no account
    // or no product row (the fields then keep what they held).
    vb::Variant Ahorro_CuentaContable(int32_t Empr, int32_t CODIAHOR, vb::Variant* CUENGAST, bool TomarCuentaActiva,
                                      vb::Variant* CUENTEMP, vb::Variant* cuenrega, int32_t& Cueninte,
                                      bool sinSucursal = false);

private:
    // "A-ACTIVA", "I-INACTIVA", "C-CANCELADA"; "" for any other state.
    static std::string Ahorro_EstadoDescripcion(const std::string& estado);
};
