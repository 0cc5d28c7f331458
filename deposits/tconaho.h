#pragma once
// TConAho: savings and debit accounts (AH_CUEN). Its public fields describe
// the account the last lookup of this instance loaded (AHO_CODI 0: none) and
// the savings product last loaded (TIP_*). The methods read the account, its
// product, passbook and related persons, and its balances, computed by the
// database's procedures, the active garnishment and the dates of its first
// and last movements. Methods answer true for −1; errors go to the shared
// handler (leave: false, outputs as set before the failure).
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace forms { class ListControl; class ComboBox; }

class TConAho {
public:
    TConAho();
    ~TConAho();

    // ---- The savings product last loaded (its scheduled-savings rules).
    int16_t TIP_AHO_PROGRAMADO = 0;
    int16_t TIP_AHO_PRO_PERRET = 0;
    double TIP_AHO_PRO_PORRET = 0;
    int32_t TIP_AHO_PRO_CANRET = 0;
    int16_t TIP_AHO_PRO_PERDEP = 0;
    double TIP_AHO_PRO_MONCAR = 0;
    double TIP_AHO_PRO_PORCAR = 0;
    int32_t TIP_AHO_PRO_CONCCC = 0;
    vb::Variant TIP_TIMO;
    std::string TIP_ESTA;
    // Set by Ahorro_CuentaContable: the exchange companion of the account's
    // own ledger account, the pledge account and its companion (0: none).
    int32_t TIP_AHO_iCUENAHOR = 0;
    int32_t TIP_AHO_CUEPIG = 0;
    int32_t TIP_AHO_iCUENPIGN = 0;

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
    // The product into the TIP_ fields and its description; CODITIMO 0 or
    // above also reads that currency's row. True also when there is none
    // (everything cleared).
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
};
