#pragma once
// TConCli: the customer record (GE_CLIE). Its public fields form the record;
// the fiscal receipt fields (CLI_COM, CLI_RNC, CLI_GOB, CLI_IMP) come from the
// record the fiscal checks read. Customers are shared by every company: the
// lookups select by code, identifier or cédula alone.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/registro_fiscal.h"
#include "vb/variant.h"

namespace forms { class ListControl; class ListView; class FlexGrid; }

class TConCli : public Datos_Fiscales_Cliente {
public:
    TConCli();
    ~TConCli();

    std::string CLI_IDE;
    std::string CLI_NOM;
    std::string CLI_APE;
    std::string CLI_APE2;
    std::string CLI_CED;
    std::string CLI_PAS;
    std::string CLI_EST;
    vb::Variant CLI_FNA;
    vb::Variant CLI_SUC;
    vb::Variant CLI_DIS;
    std::string CLI_DIR;
    std::string CLI_DIR2;
    std::string CLI_DIREEDIF;
    std::string CLI_PER;
    std::string CLI_EMA;
    std::string CLI_APA;
    vb::Variant CLI_CPAI;
    vb::Variant CLI_CPRO;
    int32_t CLI_NAC = 0;
    vb::Variant CLI_CMUN;
    vb::Variant CLI_TIP;
    vb::Variant CLI_OCU;
    vb::Variant CLI_TIT;
    vb::Variant CLI_GRA;
    vb::Variant CLI_FAP;
    vb::Variant CLI_FRE;
    vb::Variant CLI_NOT;
    vb::Variant CLI_DNOT;
    std::string CLI_ECI;
    std::string CLI_SEX;
    std::string CLI_TCL;
    std::string CLI_SIG;
    std::string CLI_CRI;
    int16_t CLI_BCK = 0;
    vb::Variant CLI_NOE;
    vb::Variant CLI_DNOE;
    vb::Variant CLI_FEE;
    vb::Variant CLI_CSEC;
    vb::Variant CLI_CENS;
    int16_t CLI_MEN = 0;
    vb::Variant CLI_CDISM;
    vb::Variant CLI_CTVI;
    vb::Variant CLI_CTDE;
    vb::Variant CLI_CACC;
    std::string CLI_USU;
    std::string CLI_CLA;
    int16_t CLI_EXT = 0;
    vb::Variant CLI_COH;
    std::string CLI_REF;
    int16_t CLI_NPR = 0;
    int16_t CLI_AEM = 0;
    int16_t CLI_NFO = 0;
    std::string CLI_UBEX;
    int32_t CLI_UBCL = 0;
    int16_t CLI_NPP = 0;
    std::string CLI_FOL;
    std::string CLI_LIB;
    std::string CLI_ACT;
    int16_t CLI_SOSP = 0;
    double CLI_PEX = 0;
    double CLI_PCU = 0;
    vb::Variant CLI_SOSF;
    vb::Variant CLI_SOSU;
    std::string CLI_SOSN;
    std::string CLI_DREF;
    vb::Variant CLI_CPAE;
    std::string CLI_RMER;
    std::string CLI_VMER;
    std::string CLI_BSWT;
    int32_t CLI_TCLI = 0;
    int16_t CLI_PEPS = 0;
    std::string CLI_CAPO;
    std::string CLI_INPO;
    int32_t CLI_USRE = 0;
    vb::Variant CLI_FERE;
    int32_t CLI_LURE = 0;
    int32_t CLI_SIRE = 0;
    int32_t CLI_SIFA = 0;
    std::string CLI_FMOD;
    int16_t CLI_MORE = 0;
    int16_t CLI_NORECKRE = 0;
    double CLI_LICR = 0;
    std::string CLI_DIRCASNU;
    std::string CLI_DIRCALNU;
    int32_t CLI_CODINAAD = 0;
    int32_t CLI_OFNE = 0;
    int32_t CLI_COBR = 0;
    std::string CLI_CLDE;
    std::string CLI_VDJU;
    std::string CLI_ESDJ;
    std::string CLI_AASA;
    std::string CLI_VASA;
    std::string CLI_VESI;
    int32_t CLI_GRCL = 0;
    int16_t CLI_SIFINOCO = 0;
    int32_t CLI_CODIENTI = 0;
    int16_t CLI_CLIEFUTU = 0;
    int32_t CLI_NUMEDEPE = 0;
    int16_t CLI_LBTREXCA = 0;
    int16_t CLI_LBTREXIM = 0;
    int32_t CLI_CODICLRI = 0;
    int32_t CLI_CODINVRI = 0;
    int32_t CLI_CODIESTA = 0;
    vb::Variant CLI_DESDFECH;
    int32_t CLI_CODDIRE2 = 0;
    int32_t CLI_CODITPEP = 0;
    vb::Variant CLI_FINIPEPS;
    vb::Variant CLI_FFINPEPS;
    int16_t CLI_EXPTIMPU = 0;
    int32_t CLI_CODITGDI = 0;
    std::string CLI_CIERRFIS;

    // Every field to its cleared value (CLI_EST "A", CLI_GOB = CLI_IMP = 0).
    void Cliente_Limpia();
    // Loads the customer of that code; false (record cleared) for a code
    // below 1, no row, or an error the handler ends.
    bool Cliente_Busca(int32_t CODICLIE);
    // Finds the customer by identifier (and district when above 0) or, when
    // given, by cédula; future customers only when asked. True with the record
    // loaded and `cod` set; false when both texts are empty (nothing touched),
    // no row matches (record cleared) or an error the handler ends.
    bool Cliente_BuscaIde(std::string_view IDENCLIE, int32_t& cod, std::string_view CEDUCLIE = {},
                          int32_t CODIDIST = 0, bool IncluirClientesFuturos = false);

    // The birthday ("cumpleaños", a natural person "F") or anniversary notice
    // of the customer, today or earlier this month, when the company asks for
    // it (CUMPCLIE); "" otherwise. False only when the handler left.
    bool Cliente_Cumple(int32_t cliente, int32_t empresa, std::string& mensaje);

    // ---- The customer's position in a company: his contribution
    // certificates, savings and debit accounts and loans, those he holds and
    // those where he is a related person (marked with the relation kind in
    // lower case, "d " for a co-debtor, "i " for an investment's co-holder),
    // and his investments; FIL_SUC_USU narrows only the investments to the
    // branches the session's user may see. All are defined with the deposit
    // records (deposits library), whose balances they read.
    // Each returns false on an error the handler ends (rows added so far kept).
    //
    // The teller's client search: one fixed-width line per active instrument
    // (kind at 1-4, number from 6, amount, key from 101), his own first.
    // False (list untouched) when the company has no configuration.
    bool Cliente_Datos_Relacion_Empresa(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                        bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU);
    // The same lines for the cancelled instruments; cancelled loans carry no
    // marker, come last and show the amount lent. The list is cleared first.
    bool Cliente_Datos_Relacion_Empresa_C(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                          bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU);
    // The customer statement's list view (TIP, Id, Balance, Disponible,
    // CODIGO, Tipo-Clasf), active instruments in query order; a certificate's
    // available amount is the database's real available balance. Defined with
    // the deposit records (deposits library).
    bool Cliente_Datos_Relacion_Empresa_OTR(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                            bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU);
    // The list view with the cancelled instruments (cleared first); the _Hist
    // twin appends to what is there and tags its items "HI".
    bool Cliente_Datos_Relacion_Empresa_C_OTR(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                              bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU);
    bool Cliente_Datos_Relacion_Empresa_C_OTR_Hist(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                   bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA,
                                                   bool FIL_SUC_USU);
    // A second fixed-width layout: kind, number in 18, balance and available
    // in 10 each ("0.00"), key from 101.
    bool Cliente_Datos_Relacion_Empresa2(int32_t empresa, int32_t cliente, forms::ListControl& lista);
    // The loan application's grid (rows after the header): kind, number,
    // balance, available less what loans hold of a certificate, class, key in
    // column 6, the instrument code in 8. Defined with the deposit records.
    bool Cliente_Datos_Relacion_Empresa2_2(int32_t empresa, int32_t cliente, forms::FlexGrid& malla);
    // The same grid with the cancelled instruments.
    bool Cliente_Datos_Relacion_Empresa_C_2(int32_t empresa, int32_t cliente, forms::FlexGrid& malla,
                                            bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU);
    // Loans only, every state but annulled, newest identifier first: number
    // (the contract with CargaNumecont), amount lent and balance; a co-debtor's
    // row marked "d ", "x " when the loan is cancelled.
    bool Cliente_Datos_RelaPres(int32_t empresa, int32_t cliente, forms::ListControl& lista, bool CargaNumecont);
    // A certificate of the session's company: what loans hold of it
    // (`comprometido`) and what is left (balance − transit − pledge − that).
    // Defined with the deposit records.
    bool Asigna_Balance(double& disponible, double& comprometido, int32_t CODICERT);
};
