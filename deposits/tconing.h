#pragma once
// TConIng: member contribution certificates (CE_CERT). Its public fields
// describe the certificate the last lookup of this instance loaded (CER_CODI
// 0: none). The methods read the certificate, its product, passbook and
// related persons, and its balances, computed by the database's procedures,
// the balance on a dividend date and the dates of its first and last
// movements. Methods answer true for −1; errors go to the shared handler
// (leave: false).
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace forms { class ListControl; class ComboBox; }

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

    // Every field to its empty value.
    void Aportacion_Limpia();
    // The company's certificate of that code. False: none (record empty).
    bool Aportacion_Busca(int32_t Empr, int32_t CODICERT);
    // The company's certificate of that identifier. False: blank identifier
    // or none (record empty, `cod` untouched).
    bool Aportacion_BuscaIde(int32_t Empr, const std::string& IDENCERT, int32_t& cod);
    // The newest active passbook: the certificate's identifier
    // (Identificador) or the passbook number; "" when it has none.
    std::string Aportacion_BuscaLibreta(int32_t Empr, int32_t CODICERT, bool Identificador);
    // The company's certificate's active movements not yet printed in its
    // passbook, into CANTMOVI (0 first). False: the count failed.
    bool MoviAporta_PendientePorImprimir(int32_t Empr, int32_t CODICERT, int32_t& CANTMOVI);
    // The related persons into `Lrela`, as TConAho::Ahorro_RelaCarga.
    bool Aportacion_RelaCarga(int32_t Empr, int32_t CODICERT, forms::ListControl& Lrela, forms::ComboBox& Cpers,
                              const std::string& FILTRO);
    // The product's description ("" and true when there is none).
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
