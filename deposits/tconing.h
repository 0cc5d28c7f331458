#pragma once
// TConIng: member contribution certificates (CE_CERT). Its public fields
// describe the certificate the last lookup of this instance loaded (CER_CODI
// 0: none) and the contribution product last loaded (TIP_CER_*). The methods
// are the savings class's twins (lookups, lists, identifiers, holders,
// products), the certificate's own rules (top balance, what blocks a
// cancellation), the passbook, the balances computed by the database's
// procedures, the balance on a dividend date and the dates of the first and
// last movements. Methods answer true for −1; errors go to the shared handler
// (leave: false).
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace forms { class ListControl; class ComboBox; class DataControl; }

// What TipoAporta_Busca gives back of a contribution product besides its
// TIP_CER_ members, named as its outputs; TipoAporta_Registra stores them.
struct TipoAporta_Valores {
    std::string DESCTIPO;
    vb::Variant CUENCERT, cueninac, CUENGAST;
    double balamini = 0, MiniInte = 0;
    int32_t TIEMINAC = 0;
    double LIMIRETI = 0, LIMIRESU = 0;
    vb::Variant CUENDIFE;
    int16_t DIVAPOCA = 0, NOPRCAST = 0;
    int32_t NoApPrVe = 0;
    double montCaap = 0;
    int32_t ConcCaap = 0, ConcRcaa = 0;
    int16_t EXCLAPOR = 0, NOAPCLIN = 0;
    double BALATOPE = 0;
    int32_t CUENPROV = 0;
};

class TConIng {
public:
    TConIng();
    ~TConIng();

    // ---- The certificate record.
    vb::Variant CER_SUCU, CER_DIST, CER_CLIE;
    std::string CER_IDEN;
    vb::Variant CER_FECH;
    std::string CER_ESTA;
    int32_t CER_CODI = 0;
    vb::Variant CER_TIPO;
    int16_t CER_ULLI = 0, CER_ULPA = 0;
    vb::Variant CER_ULAC, CER_BATE, CER_FEES, CER_NOES, CER_DNOES;
    double CER_BACT = 0, CER_BTRA = 0, CER_BPIG = 0;
    std::string CER_NUTA;
    vb::Variant CER_ULOP;
    int16_t CER_PATR = 0;
    double CER_LIRE = 0;
    std::string CER_OTES;
    int16_t CER_AUNI = 0;
    std::string CER_RECU;
    int16_t CER_EXCA = 0;
    double CER_LIRS = 0;
    int16_t CER_CETA = 0, CER_CULI = 0, CER_CUPL = 0;
    vb::Variant CER_USES;
    int16_t CER_LIPL = 0;
    int32_t CER_EJEC = 0, CER_PROM = 0;
    vb::Variant CER_TIMO;
    int16_t CER_MAOP = 0, CER_EDIV = 0, CER_EAPL = 0;

    // ---- The contribution product last loaded (TipoAporta_Busca) or staged
    // for its registration.
    int32_t TIP_CER_CARORDE = 0, TIP_CER_CARREOR = 0;
    int16_t TIP_CER_CARRRNO = 0, TIP_CER_CARROPA = 0, TIP_CER_CARRCPL = 0, TIP_CER_EXCLUYEAT = 0, TIP_CER_EXCLUYEAP = 0;
    int32_t TIP_CER_DIASATRASO = 0;
    double TIP_CER_MONTCABA = 0, TIP_CER_BALACABA = 0;
    int32_t TIP_CER_CONCCABA = 0;
    double TIP_CER_CMESSMON = 0, TIP_CER_CMESSPOR = 0;
    int32_t TIP_CER_CMESSCON = 0, TIP_CER_EXPRATRA = 0, TIP_CER_DIAPRATR = 0, TIP_CER_EVALRANG = 0;
    int32_t TIP_CER_CREAPRDE = 0, TIP_CER_PIDEMOAP = 0;
    double TIP_CER_MONTMIAP = 0;
    int32_t TIP_CER_PERMVMAP = 0;
    int16_t TIP_CER_TIPOCLIE = 0;

    // Every field to its empty value.
    void Aportacion_Limpia();
    // The company's certificate of that code. False: none (record empty).
    bool Aportacion_Busca(int32_t Empr, int32_t CODICERT);
    // The company's certificate of that identifier. False: blank identifier
    // or none (record empty, `cod` untouched).
    bool Aportacion_BuscaIde(int32_t Empr, const std::string& IDENCERT, int32_t& cod);
    // Checks an identifier of the company (Fil: " AND ..." or ""; with a
    // filter a co-owner's certificate too): its code, ledger account (the
    // product's, the inactive one for an inactive certificate unless
    // TomarCuentaActiva; the branch's where accounts are kept by branch) and
    // branch; sets only CER_CLIE, CER_BACT, CER_ESTA, CER_OTES and CER_TIMO.
    bool Aportacion_ExisteIde(int32_t Empr, const std::string& IDENCERT, int32_t& cod, const std::string& Fil,
                              int32_t& CUETIP, int32_t& CODSUC, bool TomarCuentaActiva);
    // The customer's certificate and membership (pa_Aportacion_ClienteExiste).
    bool Aportacion_Cliente_Existe(int32_t Empr, int32_t CODICLIE, std::string& IDENCERT, int16_t& ASOC,
                                   int32_t& CODICERT, int32_t& CODISUCU);
    bool Aportacion_Ultima_Busca(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, int32_t& Ultima);
    // One column of the company's certificate row. False: none (the change
    // is still queued for synchronisation).
    bool Aportacion_ActualizaCampo(int32_t Empr, int32_t CODICERT, const std::string& CAMPO, const vb::Variant& valor);
    // The company's certificates, neither cancelled nor "P", into a combo.
    bool Aportacion_Carga(int32_t Empr, const std::string& Fil, forms::ListControl& Ccombo, int32_t CLIEPRIN);
    bool Aportacion_Add(int32_t Empr, int32_t CODICERT, forms::ListControl& Ccombo, bool AceptaCancelados);
    bool Aportacion_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDER,
                             const std::string& OtroFil, bool Consulta, bool Consulta_Tarjeta, std::string& CAMPO);

    // ---- Rules of certificates. A movement adding montoMovimiento may take
    // the certificate above its product's top balance only for a user allowed
    // to; false after showing the refusal.
    bool Valida_SobrepasaTopeAportacion(int32_t codigoAportacion, double montoMovimiento, int32_t CodigoUsuario,
                                        const vb::Variant& NoAportacion);
    // True when the member still holds loans, savings accounts or investments
    // the company ties to the contribution; Msg lists them.
    bool Aportacion_ValidaCancelacion(int32_t CODEMP, int32_t CODCER, std::string& Msg);
    // The values of one column of the matching rows, joined by "<>".
    bool Aportacion_InstrumentoBusca(const std::string& Tabla, const std::string& CAMPO, const std::string& FILTRO,
                                     std::string& CTAS);

    // ---- Identifiers (as TConAho's).
    bool Aportacion_FormaCodigo(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, std::string& IDENCERT);
    bool Aportacion_FormaCodigoManual(std::string& IDENCERT, const std::string& TIPOCUEN);

    // ---- Holders and related persons (as TConAho's).
    bool Aportacion_RelaCarga2(int32_t Empr, int32_t CODICERT, forms::ListControl& Lclie, forms::ListControl& Lrela,
                               forms::ComboBox& Cpers);
    bool Aportacion_SpRegistraRela(int32_t CODEMP, int32_t CODIUNIC, forms::ListControl& Deta, int16_t Quien);
    bool Aportacion_ClieAutoriza(int32_t Empr, int32_t CODICERT, int32_t CODICLIE);

    // ---- Contribution products (CE_TIPO). False when the product does not
    // exist (everything cleared).
    bool TipoAporta_Busca(int32_t Empr, int32_t CODITIPO, TipoAporta_Valores& v);
    // Every product of the company (code at 41, customer type at 51).
    bool TipoAporta_Carga(int32_t Empr, forms::ListControl& Ctipo, const std::string& FILTRO);
    bool TipoAporta_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string ORDER);
    bool TipoAporta_Existe(int32_t Empr, const std::string& DESCTIPO, const std::string& FILTRO);
    // Deletes the product; the database decides whether certificates keep it.
    bool TipoAporta_Borra(int32_t Empr, int32_t CODITIPO);
    // Saves the product from `v` and the TIP_CER_ members (CODITIPO 0: new;
    // its code written back). An empty CUENCERT keeps the stored one.
    bool TipoAporta_Registra(int32_t Empr, int32_t& CODITIPO, const TipoAporta_Valores& v);

    // The newest active passbook: the certificate's identifier
    // (Identificador) or the passbook number; "" when it has none.
    std::string Aportacion_BuscaLibreta(int32_t Empr, int32_t CODICERT, bool Identificador);
    // The company's certificate's active movements not yet printed in its
    // passbook, into CANTMOVI (0 first). False: the count failed.
    bool MoviAporta_PendientePorImprimir(int32_t Empr, int32_t CODICERT, int32_t& CANTMOVI);
    // The related persons into `Lrela`, as TConAho::Ahorro_RelaCarga.
    bool Aportacion_RelaCarga(int32_t Empr, int32_t CODICERT, forms::ListControl& Lrela, forms::ComboBox& Cpers,
                              const std::string& FILTRO);
    // TipoAporta_Busca for a caller that needs the description only.
    bool TipoAporta_Busca(int32_t Empr, int32_t CODITIPO, std::string& DESCTIPO);

    // Available, in transit, pledged and committed-to-loans parts, the real
    // available and the account's balance (in/out: a part the procedure
    // leaves Null keeps the caller's value; MONTCAN is only sent).
    bool Aportacion_Balance(int32_t Empr, int32_t CODICERT, double& DISP, double& Tran, double& PIGN, double& MPRE,
                            const std::string& fecha, int32_t CODICLIE, double& REALDISP, double MONTCAN,
                            int32_t CODIPRES, int16_t SINTRANSITO, bool SoloMovimientos, bool BalanceLiquidacion,
                            double& BALACUEN);
    // The same through the procedure that takes the amount on loans as given.
    bool Aportacion_Balance2(int32_t Empr, int32_t CODICERT, double& DISP, double& Tran, double& PIGN, double& MPRE,
                             const std::string& fecha, int32_t CODICLIE, double& REALDISP, double MONTCAN,
                             int32_t CODIPRES, int16_t SINTRANSITO, bool SoloMovimientos, bool BalanceLiquidacion,
                             double& BALACUEN);
    // The part committed to loans (starts from 0).
    bool Aportacion_BalancePres(int32_t CODIEMPR, int32_t CODICERT, double& MONTPRES, int32_t CODIPRES);
    // Balance over a period, rounded to cents, and whether it was cancelled.
    bool Aportacion_BalanceEntreFecha(int32_t Empr, int32_t CODICERT, const std::string& Fdesde,
                                      const std::string& Fhasta, double& Balance, int16_t& Cancelada,
                                      int16_t rangoFechasCompleto);
    // The accumulated balance on a dividend date (given MM/DD/YYYY); false
    // when that date has no row.
    bool Aportacion_BalanceNEW(int32_t Cod_Emp, int32_t CODICERT, double& DISPO, const std::string& fecha);
    bool Aportacion_FechaPrimerMovimiento(int32_t Empr, int32_t CODICERT, std::string& fecha);
    bool Aportacion_FechaUltimoMovimiento(int32_t Empr, int32_t CODICERT, std::string& fecha);
    bool Aportacion_FechaPrimerUltimoMovimiento(int32_t Empr, int32_t CODICERT, std::string& Fecini,
                                                std::string& Fecfin);

    // One pledge or release of the certificate through
    // pa_Aportacion_PignRegistra2, as TConAho::Ahorro_SpRegistraPign2.
    bool Aportacion_SpRegistraPign2(int32_t CODIUNIC, int32_t CODEMP, int32_t CODICERT, int32_t CODIUSUA,
                                    const std::string& FechPign, double MontPign, int32_t TIPOPIGN,
                                    const std::string& DescPign, const std::string& NOTAESTA, int32_t CODIPRES,
                                    double PIGNCONT, int32_t CODIORIG, const vb::Variant& CodiActi);
};
