#pragma once
// TConPre: the loan data class. One instance holds one loaded loan (the PRE_*
// record, table PR_PRES) and one loaded loan type (the TIP_* record, PR_TIPO
// with its currency row of Qprtimo), independently: a caller that needs both
// loads both. Each caller owns its instance; nothing is shared or cached.
// Methods answer true for −1 and report errors through the shared handler
// (leave gives false).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vb/variant.h"

namespace ado { class Recordset; class Connection; }
namespace forms { class ListControl; class DataControl; class ListBox; class ListView; }
class TConCon;
class TConTra;

// The guarantee register's usable value of a guarantee for a loan (company,
// guarantee, loan, business date DD/MM/YYYY, the type's VALIPOGA flag). The
// guarantees area registers it at start-up; until then a guarantee list that
// asks for usable values fails with a clear message.
using Valor_Utilizable_Garantia = double (*)(int32_t empresa, int32_t garantia, int32_t prestamo,
                                             const std::string& fecha, int16_t valida_porcentaje);
void Establece_Valor_Utilizable_Garantia(Valor_Utilizable_Garantia fn);  // nullptr removes it

class TConPre {
public:
    TConPre();
    ~TConPre();

    // ---- Loan type: header (PR_TIPO) and currency row (Qprtimo).
    int32_t TIP_CODI = 0;
    std::string TIP_IDEN;
    std::string TIP_DES;
    vb::Variant TIP_TIPR;
    int16_t TIP_DEMT = 0;
    int16_t TIP_DPAG = 0;
    int16_t TIP_COBD = 0;
    int16_t TIP_VAGA = 0;
    int16_t TIP_EVSC = 0;
    int16_t TIP_PMPR = 0;
    vb::Variant TIP_CLTR;
    int16_t TIP_NDES = 0;
    int16_t TIP_VPGA = 0;
    std::string TIP_ESTA;
    int16_t TIP_ZACC = 0;
    int32_t TIP_ZACM = 0;
    int16_t TIP_ZATI = 0;
    double TIP_ZADM = 0;
    double TIP_ZADE = 0;
    int16_t TIP_ZECI = 0;
    int16_t TIP_ZTID = 0;
    int16_t TIP_CCIC = 0;
    int16_t TIP_NOCACAJA = 0;
    int16_t TIP_NOPECAAN = 0;
    int16_t TIP_NOPECADP = 0;
    int16_t TIP_AUDE = 0;
    int16_t TIP_CLRE = 0;
    int16_t TIP_CLCJ = 0;
    int16_t TIP_CLNR = 0;
    int16_t TIP_MPAP = 0;
    int32_t TIP_DACA = 0;
    int32_t TIP_DILP = 0;
    int16_t TIP_LPAH = 0;
    int16_t TIP_LPFO = 0;
    std::string TIP_PTCA;
    std::string TIP_PTAC;
    std::string TIP_PTMO;
    std::string TIP_PFOR;
    int16_t TIP_CKADE = 0;
    int32_t TIP_CKACC = 0;
    int32_t TIP_CKACD = 0;
    int32_t TIP_EDCL1 = 0;
    int32_t TIP_EDCL2 = 0;
    int32_t TIP_EDGA1 = 0;
    int32_t TIP_EDGA2 = 0;
    int16_t TIP_DIAE1 = 0;
    int16_t TIP_DIAE2 = 0;
    int16_t TIP_DIAEPM = 0;
    int16_t TIP_DIAE_PER = 0;
    int32_t TIP_CARID = 0;
    int16_t TIP_AUDE_P = 0;
    int32_t TIP_CANTMESCAM = 0;
    int16_t TIP_MALEULTPRE = 0;
    int32_t TIP_CODITIOR = 0;
    int16_t TIP_CCCA = 0;
    int16_t TIP_CCCA2 = 0;
    int32_t TIP_NCCA = 0;
    int16_t TIP_DINT = 0;
    int16_t TIP_PIDI = 0;
    int16_t TIP_SOIR = 0;
    int32_t TIP_DEIR = 0;
    int16_t TIP_DDES = 0;
    int16_t TIP_COAP = 0;
    int16_t TIP_MEDP = 0;
    int16_t TIP_PERMIVAC = 0;
    int16_t TIP_AURV = 0;
    int16_t TIP_AURI = 0;
    int16_t TIP_AURT = 0;
    int32_t TIP_DCLC = 0;
    int32_t TIP_PERM = 0;
    std::string TIP_IDEX;
    int16_t TIP_VPCO = 0;
    int16_t TIP_MONV = 0;
    int16_t TIP_PLAV = 0;
    int16_t TIP_PBAV = 0;
    int16_t TIP_PTAV = 0;
    int16_t TIP_PCOV = 0;
    std::string TIP_TPDE;
    int16_t TIP_SCRE = 0;
    int16_t TIP_SCAC = 0;
    int16_t TIP_DCON = 0;
    int16_t TIP_COAB = 0;
    int16_t TIP_NOAB = 0;
    int32_t TIP_CUAB = 0;
    int16_t TIP_PDCO = 0;
    int16_t TIP_PEMO = 0;
    int16_t TIP_COBRJUDI = 0;
    int16_t TIP_CAMAAUTO = 0;
    int16_t TIP_MEVI = 0;
    int16_t TIP_CPDIA = 0;
    int16_t TIP_CPNCDIA = 0;
    int16_t TIP_NODESECK = 0;
    int16_t TIP_NODESEAH = 0;
    int16_t TIP_NODESEPV = 0;
    int16_t TIP_NODESEAP = 0;
    int16_t TIP_NODESERE = 0;
    int16_t TIP_NODESECO = 0;
    int16_t TIP_NODESETR = 0;
    int16_t TIP_REQUFISI = 0;
    double TIP_PORCINPA = 0;
    int16_t TIP_ASIGGAGA = 0;
    int16_t TIP_GAGACOSO = 0;
    int16_t TIP_GAGACODE = 0;
    int16_t TIP_GAGASOLI = 0;
    int16_t TIP_GAGAPRSO = 0;
    int32_t TIP_NOMIINTI = 0;
    int32_t TIP_TAPRENLE = 0;
    int32_t TIP_NOPECSCG = 0;
    int32_t TIP_NOPEGACG = 0;
    int32_t TIP_OTROCARG = 0;
    int32_t TIP_TIPOCARG = 0;
    int32_t TIP_RECUABRE = 0;
    std::string TIP_DESDESEM;
    std::string TIP_DESDESEMPOS;
    int32_t TIP_SECP = 0;
    int16_t TIP_SODI = 0;
    double TIP_POBA = 0;
    double TIP_POR = 0;
    vb::Variant TIP_PLG;
    double TIP_PEM = 0;
    int32_t TIP_DGRA = 0;
    double TIP_PIAH = 0;
    double TIP_MEX = 0;
    double TIP_MINB = 0;
    double TIP_MINT = 0;
    double TIP_MCOM = 0;
    double TIP_MMOR = 0;
    double TIP_INBm = 0;
    double TIP_INTm = 0;
    double TIP_COMm = 0;
    double TIP_MORm = 0;
    int32_t TIP_PLMI = 0;
    int32_t TIP_PLMA = 0;
    int16_t TIP_MAUT = 0;
    double TIP_MAUP = 0;
    double TIP_MAUM = 0;
    int16_t TIP_MIRR = 0;
    int16_t TIP_GDOG = 0;
    std::string TIP_MODCO;
    int16_t TIP_VMOS = 0;
    int16_t TIP_VMOA = 0;
    int16_t TIP_VMOD = 0;
    int16_t TIP_VMAP = 0;
    int32_t TIP_PPLA = 0;
    double TIP_PINB = 0;
    double TIP_PINT = 0;
    double TIP_PCOM = 0;
    double TIP_PMOR = 0;
    int16_t TIP_NAUS = 0;
    double TIP_NAPO = 0;
    int16_t TIP_NATI = 0;
    std::string TIP_NANO;
    int16_t TIP_REEN_ATRA = 0;
    double TIP_REEN_PORC = 0;
    int32_t TIP_REEN_ATRN = 0;
    int16_t TIP_RENE_ATRA = 0;
    double TIP_RENE_PORC = 0;
    int32_t TIP_RENE_ATRN = 0;
    int32_t TIP_REEN_CAMEEREE = 0;
    int32_t TIP_REEN_CUMINREE = 0;
    int32_t TIP_REEN_CCUMNREE = 0;
    int32_t TIP_RENE_CAMEEREN = 0;
    int32_t TIP_RENE_CUMINREN = 0;
    int32_t TIP_RENE_CCUMNREN = 0;
    int32_t TIP_GENECARG = 0;
    double TIP_MIPIGAAH = 0;
    int16_t TIP_ACMIPIGAAH = 0;
    int16_t TIP_DEMIPIGAAH = 0;
    int16_t TIP_PRMIPIGAAH = 0;
    double TIP_PODIAPDE = 0;    // Amount and term range of the requested branch and amount (PR_TICO).
    double TIP_RMOI = 0;
    double TIP_RMOF = 0;
    int32_t TIP_RPLI = 0;
    int32_t TIP_RPLF = 0;
    // Ledger accounts of the currency row (CODICUEN, Null when none).
    vb::Variant TIP_COR1;
    vb::Variant TIP_COR2;
    vb::Variant TIP_COR3;
    vb::Variant TIP_MED1;
    vb::Variant TIP_MED2;
    vb::Variant TIP_MED3;
    vb::Variant TIP_LAR1;
    vb::Variant TIP_LAR2;
    vb::Variant TIP_LAR3;
    vb::Variant TIP_INT1;
    vb::Variant TIP_INT2;
    vb::Variant TIP_INT3;
    vb::Variant TIP_COM1;
    vb::Variant TIP_COM2;
    vb::Variant TIP_COM3;
    vb::Variant TIP_MOR1;
    vb::Variant TIP_MOR2;
    vb::Variant TIP_MOR3;
    vb::Variant TIP_CAR1;
    vb::Variant TIP_CAR2;
    vb::Variant TIP_CAR3;
    vb::Variant TIP_DEV1;
    vb::Variant TIP_DEV2;
    vb::Variant TIP_DEV3;
    vb::Variant TIP_DVM1;
    vb::Variant TIP_DVM2;
    vb::Variant TIP_DVM3;
    vb::Variant TIP_DVC1;
    vb::Variant TIP_DVC2;
    vb::Variant TIP_DVC3;
    vb::Variant TIP_ORI1;
    vb::Variant TIP_ORI2;
    vb::Variant TIP_ORM1;
    vb::Variant TIP_ORM2;
    vb::Variant TIP_ORC1;
    vb::Variant TIP_ORC2;
    vb::Variant TIP_PRCA;
    vb::Variant TIP_PRCI;
    vb::Variant TIP_PRIN;
    vb::Variant TIP_PRII;
    vb::Variant TIP_PRID;
    vb::Variant TIP_PRMN;
    vb::Variant TIP_PRMI;
    vb::Variant TIP_PRMD;
    vb::Variant TIP_PRON;
    vb::Variant TIP_PROI;
    vb::Variant TIP_PROD;
    vb::Variant TIP_PRIN01_30;
    vb::Variant TIP_PRIN31_90;
    vb::Variant TIP_PRINi01_30;
    vb::Variant TIP_PRINi31_90;
    vb::Variant TIP_CAS0;
    vb::Variant TIP_CAS1;
    vb::Variant TIP_CAS2;
    vb::Variant TIP_CAS3;
    vb::Variant TIP_CAS4;
    vb::Variant TIP_CASC;
    vb::Variant TIP_CASO;
    vb::Variant TIP_CDPO;
    vb::Variant TIP_DPO1;
    vb::Variant TIP_DPO2;
    vb::Variant TIP_CPPRE;
    vb::Variant TIP_CUENANTI;
    vb::Variant TIP_COR1i;
    vb::Variant TIP_COR2i;
    vb::Variant TIP_COR3i;
    vb::Variant TIP_MED1i;
    vb::Variant TIP_MED2i;
    vb::Variant TIP_MED3i;
    vb::Variant TIP_LAR1i;
    vb::Variant TIP_LAR2i;
    vb::Variant TIP_LAR3i;
    vb::Variant TIP_DEV1i;
    vb::Variant TIP_DEV2i;
    vb::Variant TIP_DEV3i;
    vb::Variant TIP_DVM1i;
    vb::Variant TIP_DVM2i;
    vb::Variant TIP_DVM3i;
    vb::Variant TIP_DVC1i;
    vb::Variant TIP_DVC2i;
    vb::Variant TIP_DVC3i;
    vb::Variant TIP_PRCAi;
    vb::Variant TIP_PRCIi;
    vb::Variant TIP_PRINi;
    vb::Variant TIP_PRIIi;
    vb::Variant TIP_PRIDi;
    vb::Variant TIP_PRMNi;
    vb::Variant TIP_PRMIi;
    vb::Variant TIP_PRMDi;
    vb::Variant TIP_PRONi;
    vb::Variant TIP_PROIi;
    vb::Variant TIP_PRODi;
    // ---- Loan (PR_PRES).
    int16_t PRE_RANGO_CONTABLE = 0;
    int32_t PRE_SUCU = 0;
    vb::Variant PRE_DIST;
    std::string PRE_IDEN;
    int32_t PRE_CLIE = 0;
    std::string PRE_NUME;
    int16_t PRE_RAST = 0;
    float PRE_INTB = 0;
    float PRE_INTE = 0;
    float PRE_COMI = 0;
    float PRE_MORA = 0;
    std::string PRE_TCAL;
    std::string PRE_TACU;
    std::string PRE_TMOR;
    vb::Variant PRE_TIPO;
    vb::Variant PRE_TIPR;
    double PRE_MCUO = 0;
    double PRE_CCAP = 0;
    vb::Variant PRE_FVEN;
    vb::Variant PRE_FPRE;
    double PRE_BALA = 0;
    double PRE_BAUL = 0;
    int32_t PRE_CMES = 0;
    vb::Variant PRE_NOTA;
    vb::Variant PRE_FCAN;
    vb::Variant PRE_CARA;
    double PRE_BMDI = 0;
    std::string PRE_FPAG;
    vb::Variant PRE_TINE;
    vb::Variant PRE_AGEN;
    vb::Variant PRE_COBR;
    double PRE_MPRE = 0;
    double PRE_CSEG = 0;
    double PRE_CCAR = 0;
    double PRE_MAPR = 0;
    vb::Variant PRE_FLLA;
    vb::Variant PRE_INII;
    vb::Variant PRE_FINT;
    vb::Variant PRE_FPSE;
    vb::Variant PRE_FSEN;
    vb::Variant PRE_FLEG;
    int32_t PRE_DGRA = 0;
    vb::Variant PRE_FINC;
    vb::Variant PRE_FFIN;
    vb::Variant PRE_CLLA;
    int32_t PRE_DCUO = 0;
    vb::Variant PRE_TICL;
    vb::Variant PRE_SOLI;
    vb::Variant PRE_ULCA;
    std::string PRE_ESTA;
    vb::Variant PRE_ULAC;
    vb::Variant PRE_CERT;
    vb::Variant PRE_TIDE;
    vb::Variant PRE_CODE;
    int16_t PRE_EXAS = 0;
    std::string PRE_DNOT;
    double PRE_MADI = 0;
    double PRE_DESI = 0;
    vb::Variant PRE_FINI;
    int16_t PRE_TDES = 0;
    int16_t PRE_TDED = 0;
    vb::Variant PRE_DEST;
    vb::Variant PRE_PROD;
    int16_t PRE_AURE = 0;
    vb::Variant PRE_CUPD;
    int32_t PRE_OCUO = 0;
    vb::Variant PRE_TIRE;
    int16_t PRE_DICO = 0;
    std::string PRE_DIVI;
    vb::Variant PRE_OFNE;
    int16_t PRE_COMP = 0;
    double PRE_POCO = 0;
    vb::Variant PRE_PGRU;
    vb::Variant PRE_SUAD;
    vb::Variant PRE_FREE;
    vb::Variant PRE_ABOG;
    int16_t PRE_REEN = 0;
    vb::Variant PRE_FCAS;
    int16_t PRE_NOCA = 0;
    int16_t PRE_LICR = 0;
    int16_t PRE_PMAC = 0;
    std::string PRE_RETA;
    int16_t PRE_NODP = 0;
    std::string PRE_NUCA;
    std::string PRE_NUPO;
    std::string PRE_CFIS;
    std::string PRE_CFSE;
    std::string PRE_CFTI;
    int16_t PRE_NOCO = 0;
    double PRE_DEIM = 0;
    int16_t PRE_CAIV = 0;
    std::string PRE_HOVI;
    int16_t PRE_EXRS = 0;
    vb::Variant PRE_CAPD;
    int16_t PRE_APBA = 0;
    std::string PRE_REPR;
    double PRE_MCAD = 0;
    int32_t PRE_OFAB = 0;
    std::string PRE_OFAS;
    std::string PRE_ANPR;
    int32_t PRE_IAMO = 0;
    vb::Variant PRE_FIAC;
    int32_t PRE_CAST = 0;
    int32_t PRE_PCUM = 0;
    int32_t PRE_PCUA = 0;
    vb::Variant PRE_FPL1;
    vb::Variant PRE_FPL2;
    int16_t PRE_DCUO2 = 0;
    double PRE_CVTA = 0;
    int16_t PRE_PRIQU = 0;
    vb::Variant PRE_PROM;
    vb::Variant PRE_ANAL;
    int16_t PRE_FLEX = 0;
    std::string PRE_ULRP;
    int16_t PRE_PCARG = 0;
    int16_t PRE_PSEGU = 0;
    int32_t PRE_CACP = 0;
    vb::Variant PRE_TIMO;
    vb::Variant PRE_FREN;
    int32_t PRE_UREN = 0;
    int32_t PRE_CATE = 0;
    std::string PRE_FRET;
    double PRE_TAPL = 0;
    std::string PRE_FPCM1;
    std::string PRE_FPCM2;
    double PRE_CPCM = 0;
    int16_t PRE_PCON = 0;
    vb::Variant PRE_FCON;
    vb::Variant PRE_CODISUSE;
    vb::Variant PRE_DESTPROV;
    vb::Variant PRE_DESTMUNI;
    std::string PRE_LATIPRES;
    std::string PRE_LONGPRES;
    double PRE_ANTIRECI = 0;
    double PRE_ANTICOBR = 0;
    int16_t PRE_EVACAPIT = 0;
    vb::Variant PRE_FECHREST;
    std::string PRE_CLASREST;
    std::string PRE_ORIGREST;
    int32_t PRE_CPADREST = 0;
    std::string PRE_TCUEAOOC;
    int32_t PRE_CUENAOOC = 0;
    int16_t PRE_MACUECUO = 0;
    vb::Variant PRE_FECHREFI;
    std::string PRE_ORIGREFI;
    int32_t PRE_CLRIDEUD = 0;
    vb::Variant PRE_FECHCOBR;
    vb::Variant PRE_CODIFLNO;
    int16_t PRE_ABONRETR = 0;
    int32_t PRE_CODIPRMO = 0;
    int16_t PRE_PROMOCI0 = 0;
    int16_t PRE_PROMOCI1 = 0;
    int16_t PRE_PROMOCI2 = 0;
    // ---- Loan type.
    void Tipo_Limpia();
    // Loads the type (and, for a currency of 0 or more, its currency row and
    // the range of `sucursal` and `monto`); currency −1 with a work number
    // above 0 stages the sub-tables for an editing window. False for a code
    // below 1 or no PR_TIPO row (record cleared).
    bool Tipo_Busca(int32_t& empresa, int32_t& tipo, int32_t sucursal = 0, double monto = 0, int32_t moneda = 0,
                    int32_t numemaqu = 0, forms::ListControl* Ltimo = nullptr);
    // The currency rows of a type into `rs` (first row current) and, when
    // given, into the list: DESCMONE cut to 40, CODITIMO to 10, CODITIMO.
    // The loan's discounts written into the receipt row being built (an open
    // TCAMOVI row, not saved here): contributions, savings, loans,
    // investments and retentions. True also without discounts.
    bool Prestamos_Descuento_Llena(ado::Recordset& fila, int32_t prestamo);
    bool Tipo_BuscaDetalle(int32_t tipo, ado::Recordset& rs, std::string_view filtro = {},
                           forms::ListControl* Ltimo = nullptr);
    // The PR_TICO range holding `monto`; false when none does (the amount
    // outputs then hold the overall span, the term outputs 0).
    bool Tipo_BuscaConfMonto(int32_t tipo, int32_t sucursal, double monto, double& RANGMOIN, double& RANGMOFI,
                             int32_t& RANGPLIN, int32_t& RANGPLFI, int32_t moneda);
    // The stored procedures moving a type's currency rows to and from the
    // work area of `numemaqu`; on the main connection unless `con` is given.
    bool Prestamo_TipoDetalleCarga(int32_t empresa, int32_t tipo, int32_t numemaqu, ado::Connection* con = nullptr);
    bool Prestamo_TipoDetalleRegistra(int32_t empresa, int32_t tipo, int32_t numemaqu,
                                      ado::Connection* con = nullptr);

    // Replaces the type's capital and later-disbursement accounts by the
    // sub-accounts of the class (account identifier followed by the class
    // identifier) where they exist. False for a code ≤ 0 or no class row.
    bool Tipo_ClasBusca(int32_t& empresa, int32_t& clase);
    // Class items: DESCTICL cut to 40, IDENTICL to 10, CODITICL from 51. A
    // type code of 0 lists every class of the company; `filtro` starts with " AND ".
    bool Tipo_ClasCarga(int32_t empresa, int32_t tipo, forms::ListControl& Lclas, std::string_view filtro = {});
    // Saves each item as a class of the type (a new one when its code is
    // blank, 0 or unknown); classes without an item stay.
    bool Tipo_ClasRegis(int32_t empresa, int32_t tipo, forms::ListControl& Lclas);

    // ---- Ledger accounts of a loan.
    // The capital account (and its exchange account) of the loan for an
    // instalment due at `fecha_cuota` counted at `fecha_documento`: set 1, or
    // set 3 from 91 days (30 per calendar month) on; dates that are not dates
    // become today (written back), the maturity for arrangements "I" and "V".
    // False with a message when the loan's type is missing.
    bool Prestamo_BuscaCuenta(int32_t empresa, int32_t prestamo, vb::Variant& cuenta, std::string& fecha_documento,
                              std::string& fecha_cuota, vb::Variant& intercambio);
    // Every account of `pre`'s loaded type becomes its branch account (branch
    // below 1: the loan's, else the session's) while accounts go by branch.
    void Prestamo_CuentasDepSucursal(TConPre& pre, int32_t sucursal);

    // ---- Deferred income (PR_INDE): the recognition of a payment that
    // cancels `cuotas` regular instalments, staged in TPRIDMO under the work
    // number, its lines (debits to the deduction type's distribution, a credit
    // to its income account, all on the loan's branch) added through `Tran`;
    // the total is added to MONTDIFE_TOTA. True also when nothing is deferred.
    bool Prestamo_IngresoDiferido_asientoContable(TConTra& Tran, int32_t cuotas, int32_t prestamo, int32_t numemaqu,
                                                  forms::ListControl& Ldeta, forms::ListControl& Ldecu0,
                                                  forms::ListControl& Ldecu1, forms::ListControl& Ldato0,
                                                  forms::ListControl& Ldato1, const std::string& CEMP_FECH,
                                                  double& MONTDIFE_TOTA, int16_t sin_cuadro);
    // The same lines added to the CA_ASIE detail of an activity's
    // transaction; false silently without the activity, with a message when
    // the lines cannot be posted.
    bool Prestamo_EditaAsientoContableDIFERIDO(int32_t cuotas, int32_t actividad, int32_t prestamo, int32_t numemaqu,
                                               forms::ListControl& Ldeta, forms::ListControl& Ldecu0,
                                               forms::ListControl& Ldecu1, forms::ListControl& Ldato0,
                                               forms::ListControl& Ldato1, forms::ListControl& LctaSucursales0,
                                               forms::ListControl& LctaSucursales1, const std::string& CEMP_FECH,
                                               int16_t sin_cuadro);
    // pa_prestamo_ingresoDiferido (option 2 records the staged movements of
    // the work number for the activity and lowers what is pending).
    bool Prestamo_IngresoDiferido(int32_t CUALOPCI, int32_t prestamo, int32_t solicitud, int32_t cuotas,
                                  int32_t numemaqu, const std::string& FECHMOVI, int32_t actividad, int32_t cambio);

    // The loan's last active payment activity ("PR", "CO", "AJ"): its
    // document date (DD/MM/YYYY) and code; false when it has none.
    bool Prestamo_UltimoPago(int32_t empresa, int32_t prestamo, std::string& fecha, int32_t& actividad);
    // The receipt report file (REPORECI) of the loan's payment form; "" when
    // the form names none, the loan is not found, or on an error (to the
    // handler). The company is not used.
    std::string Prestamo_BuscaFormaRep(const vb::Variant& empresa, const vb::Variant& prestamo);

    // ---- Loan.
    void Prestamo_Limpia();
    // By code (≥ 1, any company) or, with code ≤ 0, by company and
    // identifier. True with the record loaded and `codigo` set to CODIPRES;
    // false with the record cleared when not found.
    bool Prestamo_Busca(int32_t empresa, int32_t& codigo, std::string_view identificador = {});
    // Saves the record into its row (a new row when none has the code); the
    // code receives the row's CODIPRES. False when not stored.
    bool Prestamo_Registra(int32_t empresa, int32_t& codigo, bool MODIPRES = false, bool MODICLIE = false,
                           bool MODIADIC = false);
    // One column of the stored loan; false when no loan has the code or the
    // column is not one of PR_PRES.
    bool Prestamo_ActualizaCampo(int32_t empresa, int32_t codigo, std::string_view columna,
                                 const vb::Variant& valor);
    // The loan's update counter CONTACTU (0 when no loan has the code).
    vb::Variant Prestamo_ContadorActu(int32_t empresa, int32_t codigo);
    // True when the stored counter no longer holds the one read before (a
    // Null or blank counter given: false, without reading).
    bool Prestamo_CambioContadorActu(int32_t empresa, int32_t codigo, const vb::Variant& contador);

    // ---- Co-debtors and guarantees. List items keep their keys at fixed
    // positions: a co-debtor's customer code at 101, a guarantee's code at 201
    // (full and administered forms) or 101 (short form).
    bool Prestamo_CodeudCarga(int32_t empresa, int32_t prestamo, forms::ListControl& lista);
    // Replaces every co-debtor of the loan by the list's items.
    bool Prestamo_CodeudRegis(int32_t empresa, int32_t prestamo, forms::ListControl& lista);
    // Full items; with NODISPO false each guarantee's usable value for the loan.
    bool Prestamo_GarantCarga(int32_t empresa, int32_t prestamo, forms::ListControl& lista, bool NODISPO = false);
    // Short items and the sum of the guarantees' values.
    bool Prestamo_GarantCarga2(int32_t empresa, int32_t prestamo, forms::ListControl& lista, double& SumaGar);
    // Administered-form items.
    bool Prestamo_GarantCarga3(int32_t empresa, int32_t prestamo, forms::ListControl& lista);
    // Binds the control to at most 50 guarantees: `filtro` a whole WHERE clause
    // built by the caller from codes or quote-doubled values, or empty; an
    // empty order becomes IDENGARA (handed back). The grid keeps a detached copy.
    bool Prestamo_GarantConsulta(forms::DataControl& control, std::string_view filtro, std::string& orden);

    // ---- Disbursements (PR_DESE): "P" pending, "E" executed, "R" out of use.
    // Items: the amount "0.00" right-aligned in 15, padded to 40, then "E"
    // when executed.
    bool Prestamo_DesembCarga(int32_t empresa, int32_t prestamo, forms::ListControl& lista);
    // Changes the disbursement of that company and code, or adds one; the
    // code receives the row's. False when not stored.
    bool Prestamo_DesembModif(int32_t empresa, int32_t& desembolso, int32_t prestamo, double monto,
                              std::string_view estado);
    // Records the paying activity and its amounts; false when no such row.
    bool Prestamo_DesembEstado(int32_t empresa, int32_t desembolso, std::string_view estado, int32_t actividad,
                               double INTEDESE, double COMIDESE, double MONTIMPU, double DINTDESE, double DCOMDESE,
                               double INTDPROY, double COMDPROY);
    // Pending ("P") or executed ("E") total; with a valid date (DD/MM/YYYY)
    // only rows whose activity is dated on or before it.
    double Prestamo_DesembTotal(int32_t empresa, int32_t prestamo, bool solo_pendientes,
                                std::string_view fecha_evaluacion = {});
    // Executed total whose activity falls between the dates that are valid.
    double Prestamo_DesembPost(int32_t empresa, int32_t prestamo, std::string_view desde, std::string_view hasta);

    // ---- Payoff checks.
    // Adds to `monto` the balances of the client's loans that the disbursement
    // lines pay off (kind "PR" at 131, loan at 101, destination type at 121);
    // with `codeudor` 1 also loans whose application's first co-applicant is
    // the client. False for no client or an empty list.
    bool ClientePrestamos_Reenganche(int32_t cliente, forms::ListControl& lista, double& monto, int16_t& codeudor);
    // True when the loan is tied to an application paid by an early cheque;
    // says so unless `sin_mensaje` is −1.
    bool Prestamo_TieneCkReenganche(int32_t empresa, int32_t prestamo, int16_t sin_mensaje);
    // ---- Instalment table (PR_PRTA) into lists. Table lines: number 1-3,
    // "*" settled at 4, "A" additional at 5, due date 6-15, opening balance
    // 17-28, principal 29-40, interest 42-52, commission 54-62, other charges
    // 63-71, insurance 72-80, closing balance 82-93, sequence 101-110, code
    // 111-120, "A" 121-130, kind 131-140, the period start at 301-310.
    bool Prestamo_TablaCarga(int32_t empresa, int32_t prestamo, forms::ListControl& lista, bool sin_apartadas,
                             int32_t cuota, int32_t& secuencia, bool sin_adicionales = false);
    // Binds the control to the loan's rows with their total (TOTACUOT).
    bool Prestamo_TablaCarga2(int32_t empresa, int32_t prestamo, forms::DataControl& control, bool sin_apartadas);
    // Instalments of the loan other than additional ones; 0 after an error.
    int32_t Prestamo_CantidadCuotasTabla(int32_t prestamo);
    // The last open regular instalment that still carries principal.
    bool Busca_CuotaCapital(int32_t prestamo, int32_t& cuota);

    // ---- Principal prepayments. Refused (with its message) once the loan is
    // past its contract maturity, unless it is paid at maturity.
    bool Valida_AbonoPrestamo(int32_t CodigoPrestamo, std::string_view FechaProceso);
    // Whether the type allows the prepayment and, when it asks for a minimum,
    // whether it covers the principal of the next TIP_CUAB instalments after
    // the last selected one of `Lcuot` (number at 1-3); the minimum in MONTPERM.
    bool Valida_Abono_Capital(const TConPre& pre, forms::ListBox& Lcuot, int32_t prestamo, double MONTABON,
                              double& MONTPERM);
    // True when MONABONO covers the open principal of the instalments after
    // secuPago up to secuPago + CANTICUOT; else that principal in MONTPASAR.
    bool Monto_Abono_Capital(int32_t prestamo, int32_t secuPago, int32_t CANTICUOT, double MONABONO,
                             double& MONTPASAR);
    // Open instalments with what each owes today (number 1-3, "A" at 4, due
    // date 5-14, amount from 16, code 101-110) and, when a list is given, the
    // loan's active outside charges.
    bool Prestamo_CuotaCarga(int32_t empresa, int32_t prestamo, forms::ListControl& Lcuot, TConPre& pre,
                             TConCon& conf, std::string& tipo, forms::ListControl* Lcarg = nullptr,
                             std::string_view tipo_cuota = {}, int16_t orden = 0, bool para_actividades = false,
                             int16_t formato = 0, bool para_cobro = false);

    // ---- Base balance of a loan backed by a contribution certificate (0
    // unless the system type is 1); `Borig` comes back 0.
    double Prestamo_BalanceBase(int32_t empresa, int32_t prestamo, int32_t certificado, double& Borig);
    double Prestamo_BalanceBase2(int32_t empresa, int32_t prestamo, int32_t certificado, double& Borig,
                                 double PagoCapital);
    // True when the company frees covered loans of late charge and the balance
    // is below the certificate's (or `Borig`) plus the pledged accounts.
    bool Prestamo_Verfica_Balance_AP_PR(int32_t certificado, int32_t prestamo, double PRESBALA,
                                        const vb::Variant& Borig = vb::Variant());
    // One month of late charge on an instalment at an annual rate (percent), unrounded.
    static double Prestamo_Calcula_Mora_Directa(double cuota, double tasa);

    // ---- Overdue totals at a date ("ESTADO": statement mode). Outputs are
    // cleared on entry; the loan is loaded into `pre`.
    void Total_Cuotas_Vencidas(int32_t empresa, int32_t CODIPRES, TConPre& pre, double& CapiVenc, double& INTEVENC,
                               double& COMIVENC, double& MORAACUM, double& SEGUVENC, double& OtrosVenc,
                               int32_t& CuotaVenc, std::string_view Fecfin, int32_t& ncapi, int32_t& NINTE,
                               int32_t& NMORA, std::string& Cuotas, std::string& Meses, std::string_view LUGAR,
                               std::string& Meses2, int16_t EVACFINA, bool EvaluarAdicional, bool EVAFCUO);

    // ---- What a loan owes at a date through the server's procedures
    // (loans/valores_fecha*.cpp). Dates DD/MM/YYYY. An output the server
    // returns Null keeps what the caller put in it. A failure goes to the
    // handler and rolls back every transaction of the main connection, so
    // callers hold none there; false when the handler left.
    // Interest, commission, late charges, other charges, insurance and
    // overdue capital; PRICUOPE nullptr when omitted (back as a number, a
    // Null as 0); CUOTVENC and SIN_ADICIONALES are not used.
    bool Determina_SPAfecha(int32_t empresa, int32_t CODIPRES, double& interes, double& comision, double& mora,
                            double& OTROC, double& seguro, std::string_view fecha, double& CapiVenc,
                            int16_t PARACANCELA, std::string& ATRAMESE, vb::Variant* PRICUOPE, int16_t CUOTCOMPL,
                            int32_t& CANTATRA, bool NO_PROYECTA_MORA, int16_t EVACFINI, ado::Connection* con = nullptr,
                            int32_t CUOTVENC = 0, int32_t SIN_ADICIONALES = 0, int32_t BUSQINTI = 0,
                            std::string* FECUVENC = nullptr, int32_t* DIASATPR = nullptr);
    // Sent as EVALUARDIACOMOCERRADO by Prestamo_CuotVencInt.
    int32_t EVALUARDIACOMOCERRADO = 0;
    // The ageing of the arrears by buckets of days (0130, 3160, 6190, 91MAS),
    // with the provision and suspense figures; PRE_EVACAPIT is sent too.
    bool Prestamo_CuotVencInt(int32_t empresa, int32_t CODIPRES, std::string_view Fecbal, double& MINTE,
                              double& MMORA, int32_t& ultcuo, std::string& FPROCUOT, int32_t& cancuo, double& INT0130,
                              double& INT3160, double& INT6190, double& INT91MAS, double& MOR0130, double& MOR3160,
                              double& MOR6190, double& MOR91MAS, double& CAP0130, double& CAP3160, double& CAP6190,
                              double& CAP91MAS, int32_t& CAN0130, int32_t& DIA0130, std::string& FEC0130,
                              int32_t& CAN3160, int32_t& DIA3160, std::string& FEC3160, int32_t& CAN6190,
                              int32_t& DIA6190, std::string& FEC6190, int32_t& CAN91MAS, int32_t& DIA91MAS,
                              std::string& FEC91MAS, int32_t& PROVCAN, int32_t& PROVDIA, std::string& PROVFEC,
                              double& PROVCAP, double& PROVINT, double& PROVMOR, int16_t METODEVE, int16_t EVAFCUO,
                              int32_t& CANTVIGE, int32_t& SUSPCAN, int32_t& SUSPDIA, std::string& SUSPFEC,
                              double& SUSPCAP, double& SUSPINT, double& SUSPMOR, double& Motro, double& OTR0130,
                              double& OTR3160, double& OTR6190, double& OTR91MAS, double& PROVOTR, double& SUSPOTR,
                              std::string_view FFILCUOT, double& CAP121MAS, double& INT121MAS, double& O121MAS,
                              double& SEG121MAS);
    // Overdue totals and buckets by component; FFILCUOT is sent only when it is a date.
    bool Prestamo_CuotasVenc(int32_t empresa, int32_t CODIPRES, std::string_view Fecbal, double& MCAPI,
                             double& MINTE, double& MCOMI, double& Motro, double& MMORA, double& MSegu,
                             int32_t& ultcuo, std::string& FPROCUOT, int32_t& cancuo, double& M0130, double& M3160,
                             double& M6190, double& M91MAS, int16_t EVAFCUO, int16_t SOLOSEGU,
                             std::string_view FFILCUOT, double& CAP0130, double& CAP3160, double& CAP6190,
                             double& CAP91MAS, double& INT0130, double& INT3160, double& INT6190, double& INT91MAS,
                             double& SEG0130, double& SEG3160, double& SEG6190, double& SEG91MAS, double& OTR0130,
                             double& OTR3160, double& OTR6190, double& OTR91MAS, double& MOR0130, double& MOR3160,
                             double& MOR6190, double& MOR91MAS, int16_t METODEVE, double& M121MAS,
                             double& CAP121MAS, double& INT121MAS, double& O121MAS, double& SEG121MAS,
                             double& MOR121MAS, int16_t EVACAPIT, int16_t evaluaMontoCero);
    // The same by months (0012M, 1224M, 2436M, 3648M, 4860M, 60MAS): `meses`
    // holds the 36 amounts, for CAP, INT, SEG, MOR, OTR and M (total) in turn.
    bool Prestamo_CuotasVenc_Mas(int32_t CODIEMPR, int32_t CODIPRES, double& MONTINTE, double& MONTCOMI,
                                 double& MONTMORA, double& MONTSEGU, double& MONTCAPI, std::string_view FECHBALA,
                                 int32_t& ULTCUOVE, std::string& FPROCUOT, int32_t& CUOTVENC, int16_t EVAFCUO,
                                 double& MONTOTRO, int16_t SOLOSEGU, std::string_view FFILCUOT, int16_t METODEVE,
                                 double (&meses)[36]);
    // Totals, overdue and in-arrears amounts and seven day buckets (001029 …
    // 180MAS; for Prestamo_Cicla 001030 … 181MAS), in `tramos`.
    bool Prestamo_CuotasVenc3(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FECHBALA,
                              std::string_view TIPOMESE, std::string_view FORMPAGO, int16_t DOMINGO, double& TOTAINTE,
                              double& TOTACOMI, double& TOTASEGU, double& TOTACAPI, double& MONTINTE,
                              double& MONTCOMI, double& MONTSEGU, double& MONTCAPI, double& ATRAINTE,
                              double& ATRACOMI, double& ATRAMORA, double& ATRASEGU, double& ATRACAPI,
                              int32_t& ULTCUOVE, std::string& FEULCUVE, std::string& FPROCUOT, int32_t& CUOTVENC,
                              double (&tramos)[7], std::string_view FFILCUOT, int16_t EVAFCUO);
    bool Prestamo_Cicla(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FECHBALA, std::string_view TIPOMESE,
                        std::string_view FORMPAGO, int16_t DOMINGO, double& TOTAINTE, double& TOTACOMI,
                        double& TOTASEGU, double& TOTACAPI, double& MONTINTE, double& MONTCOMI, double& MONTSEGU,
                        double& MONTCAPI, double& ATRAINTE, double& ATRACOMI, double& ATRAMORA, double& ATRASEGU,
                        double& ATRACAPI, int32_t& ULTCUOVE, std::string& FEULCUVE, std::string& FPROCUOT,
                        int32_t& CUOTVENC, double (&tramos)[7], std::string_view FFILCUOT);
    // Overdue capital by buckets, copied back unrounded.
    bool Prestamo_CuotVencCap(int32_t empresa, int32_t CODIPRES, std::string_view Fecbal, double& MCAPI,
                              int32_t& ultcuo, std::string& FPROCUOT, int32_t& cancuo, double& M0130, double& M3160,
                              double& M6190, double& M91MAS);

    // ---- Charges (PR_CARG) at a date: what the loan's charges, or one
    // charge, still owed then (a text that is no date: no limit); 0 when the
    // handler left. The generation of late-payment charges runs on the server.
    double Prestamo_CargoAFecha(int32_t CODIPRES, std::string_view Fecha);
    double Prestamo_Cargo_BalanceAFecha(int32_t CODICARG, std::string_view Fecha);
    bool Prestamo_GeneraCargoPorAtraso(int32_t empresa, int32_t CODIUSUA);

    // ---- Schedule totals: the whole schedule (the loan is loaded into
    // `Pres`), or the instalments due after `Fecini` up to `Fecfin`
    // ("__/__/____" for either: all). A Null amount goes to the handler.
    void Total_TablaPres(int32_t Empr, TConCon& Conf, TConPre& Pres, int32_t CODIPRES, double& inte, double& CAPI,
                         double& CAPO, double& BALA, std::string_view FILTRO, std::string_view FECHDOC,
                         double& totalOtros, double& TOTALSEGU);
    void Total_TablaPres_Afecha(int32_t Empr, TConCon& Conf, int32_t CODIPRES, double& CAPI, double& CAPO,
                                double& inte, double& COMICI, double& mora, double& SEGU, double& otros,
                                std::string_view Fecini, std::string_view Fecfin, std::string_view FORMP);
    // The statement text of an activity: the instalments it settled and paid
    // in part, or its receipt concept; `Pagado` keeps the caller's text
    // where nothing more precise is found.
    void Detalle_Cuota(int32_t empresa, int32_t CODIPRES, int32_t CodiActi, std::string& Pagado, TConCon& conf,
                       std::string_view Tipo, std::string_view formpago, std::string_view FECHEFEC);

    // ---- Balances at a date through the server. Dates DD/MM/YYYY; without
    // a connection the main one is used.
    double Prestamo_Bala_Afecha(int32_t empresa, int32_t CODIPRES, std::string_view fecha,
                                ado::Connection* con = nullptr);
    // How the positioned activity was paid (a disbursement: delivered), as
    // text: one short entry per source, or the credit notes applied to it and
    // every source with its amount when there are several (tconpre_forma_cobro.cpp).
    // `Forma_resu_Cobro` one word per source, `DetaOrig` one item per source;
    // renewals left out with `OmiteReenganche`. On an error, the text so far.
    std::string Actividad_Forma_de_cobro(ado::Recordset& actividad, int32_t empresa, TConPre& prestamo,
                                         std::string& Forma_resu_Cobro, int16_t OmiteNumRecibo,
                                         std::string& DetaOrig, int16_t OmiteReenganche, int16_t NCRelacion);
    double Prestamo_BalanceDeudaGenerada(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FechBala,
                                         int32_t CodiActi);
    bool Prestamo_Bala_Adic(int32_t empresa, int32_t CODIPRES, std::string_view fecha, double& balaresu,
                            double& BALACAPA, double& BALACOMI, bool FiltrarConceptos, int32_t NUMEMAQU);
    bool Determina_CapitalVencidofecha(int32_t empresa, int32_t CODIPRES, std::string_view fecha, double& CapiVenc,
                                       ado::Connection* con = nullptr);
    bool AcumulaValoresPresupuesto(int32_t empresa, int32_t CODIPERI, std::string_view inicio, std::string_view fin,
                                   std::string_view convagru, std::string_view Stored, ado::Connection* con = nullptr);
    // The advances the loan held at the date (received less applied); the
    // server date when the date is not one; 0 for an unknown loan.
    double Prestamo_BalanceAnticipo(int32_t CODIPRES, std::string_view fechaEvaluacion);
    bool Prestamo_BalanceCliente(int32_t empresa, int32_t CODICLIE, double& total);
    // The loan's CODICERT; Null when the loan does not exist.
    vb::Variant Prestamo_BuscaAportacion(int32_t CODIEMPR, int32_t CODIPRES);

    // ---- Release of pledged guarantees (installations of system type 1).
    // When the borrower's certificate, net of what it guarantees for other
    // loans, covers the type's PORCLIGA percent of the balance at `fecha`
    // (resolved and written back: the business date, else today), every
    // account pledged to the loan is released. `lista` is the caller's
    // scratch list. False: not system type 1, the pledge change could not be
    // recorded ("Error al registrar cambio en pignoración") or the handler
    // left. `completa`, when given, says whether every step was done (the
    // release itself goes on past a failed counter-entry).
    bool Prestamo_LiberaGarantizados(int32_t empresa, int32_t usuario, int32_t CODIPRES, std::string& fecha,
                                     forms::ListBox& lista, int32_t CODIACTI, bool* completa = nullptr);
    // Whether that release would go ahead with the loan owing `balance` (a
    // payment's balance after it, before it is posted): system type 1, the
    // loan has pledged accounts and its certificate covers the percentage.
    // `fecha` is resolved as above. False as well when the handler left.
    bool Prestamo_GarantizadosLiberables(int32_t empresa, int32_t CODIPRES, std::string& fecha, double balance);
    // One PR_CAMB row of origin "P" per pledge-change item of `lista`. False:
    // no such loan, an empty list or the handler left.
    bool Prestamo_CambioRegis_Pignoracion(int32_t empresa, int32_t CODIPRES, int32_t usuario,
                                          const std::string& fecha, forms::ListBox& lista);
    // Counter-entries of the loan's live certificate / savings pledges.
    bool Prestamo_DesmontaPignAportacion(int32_t empresa, int32_t usuario, int32_t CODIPRES, const std::string& fecha,
                                         int32_t CODIACTI, bool* completa = nullptr);
    bool Prestamo_DesmontaPignAhorros(int32_t empresa, int32_t usuario, int32_t CODIPRES, const std::string& fecha,
                                      int32_t CODIACTI, bool* completa = nullptr);
    // The loan's investment pledges deleted (queued for the branches first
    // when they are synchronised). The user is not used.
    bool Prestamo_EliminaPign(int32_t empresa, int32_t CODIPRES, int32_t usuario);

    // ---- Arrears measures.
    int32_t Prestamo_DeterminaMayorAtraso(int32_t CODIPRES, std::string_view FechProc);
    void Prestamo_DeterminaMayorAtraso2(int32_t CODIPRES, std::string_view FechProc, std::string_view tipo,
                                        int32_t& atraso);
    bool CuotaMasVieja(int32_t CODIPRES, std::string& FECHCUOT);
    int32_t Letra_CalificacionAtraso(int32_t CODIPRES, int32_t CODITIPR, int32_t CODIEMPR, std::string_view FECHEVAL,
                                     std::string& LetraAtraso, bool ConfigGen);
    int32_t Prestamo_Cuotas_Pagadas(int32_t CODIEMPR, int32_t CODIPRES, int32_t& cantidadAdicional,
                                    int32_t& cantidadPagaAdicional, int32_t& cantidadCuotas, double& porcentaje);

    // ---- Balances of flexible other charges (planned and paid are added to).
    double BalanceOtrosCargos_Flexibiizados(int32_t CODIPRES);
    double BalanceOtrosCargos_Flexibiizados_Cobro(int32_t CODIPRES, double& PLANIFICADO, double& Pagado);
    double BalanceOtrosCargos_Cobro(int32_t CODIPRES, int32_t CODITISE, int32_t CODIEMSE, double& PLANIFICADO,
                                    double& Pagado);
    double BalanceOtrosCargos_Flexibiizados_Fecha(int32_t CODIPRES, std::string_view fecha, double& PLANIFICADO,
                                                  double& Pagado);
    double OtrosCargos_Flexibiizados_Pagados(int32_t CODIPRES, int32_t NUMEMAQU, int32_t CODITISE, int32_t CODIEMSE);
    double BalanceOtrosCargos_Flexibiizados_Cuota(int32_t CODIPRES, int32_t secuPago);

    // ---- Before posting: true when the loan's balance and the seven sums of
    // applied amounts (capital, other capital, interest, commission,
    // insurance, other charges, late charges) still equal those given.
    bool Prestamo_Valida_Balance(int32_t empresa, int32_t CODIPRES, double balance, double DCAPI, double DCOTR,
                                 double DINTE, double DCOMI, double DSEGU, double DOTRO, double DMORA);
    // The cash document number of the activity (or its related one); left
    // unchanged when none.
    void Prestamo_Busca_NumDocu_tran(int32_t empresa, int32_t CODIPRES, int32_t CodiActi, int32_t& NUMDOC);
    // ---- Dossiers (PR_EXPE): the paper folder of a credit instrument, its
    // documents (PR_EXDE) and history. Document lines: type description 1-40,
    // detail description 41-80, copies 81-90, note 91-340, type code 341-350,
    // detail code 351-360, "*" at 361 when added in this edit.
    std::string EXP_EXPR;   // printed dossier number
    int32_t EXP_COUS = 0;   // registering user
    std::string EXP_FERE;   // registration date DD/MM/YYYY
    std::string EXP_ESTA;   // "A" active, "N" annulled
    int32_t EXP_CUBI = 0;   // custody location
    std::string EXP_NOTA;
    std::string EXP_HORA;
    int32_t EXP_CUBA = 0;   // current location
    std::string EXP_ESEX;   // dossier state
    int32_t EXP_EXCL = 0;   // customer
    int32_t EXP_COIN = 0;   // instrument
    int32_t EXP_SUCU = 0;   // branch
    int32_t EXP_UBAN = 0;   // previous location
    void PrestamoExpediente_Limpia();
    // False for a code ≤ 0 or no dossier of that company and kind (record kept).
    bool PrestamoExpediente_Busca(int32_t expediente, int32_t empresa, std::string_view tipo_instrumento);
    bool PrestamoExpediente_Carga(int32_t& empresa, int32_t& expediente, forms::ListControl& lista);
    // Grid bindings: `condicion` a whole WHERE built by the caller with its
    // values quote-doubled, or empty; the grid keeps a detached copy.
    bool PrestamoExpediente_Consulta(forms::DataControl& control, std::string_view condicion, std::string_view orden);
    bool PrestamoExpediente_HistoricoConsulta(forms::DataControl& control, std::string_view condicion,
                                              std::string_view orden);
    bool PrestamoExpediente_HistoricoDetaConsulta(forms::DataControl& control, std::string_view condicion,
                                                  std::string_view orden);
    // Stages the lines (unless `solo_cabecera`) and registers the record under
    // the batch; a new dossier (code 0) gets its code back. False, with the
    // batch's staged documents deleted, when it was not registered.
    bool PrestamoExpediente_SpRegistra(int32_t lote, int32_t empresa, int32_t& expediente, forms::ListControl& lista,
                                       std::string_view tipo_instrumento, bool& solo_cabecera, int16_t& referencia);
    bool PrestamoExpediente_SpRegistraDeta(int32_t& empresa, int32_t& lote, forms::ListControl& lista);
    bool PrestamoExpediente_SpEjecutaOperacion(int32_t lote, int32_t empresa, int32_t& expediente,
                                               std::string_view tipo_instrumento, int16_t& referencia);
    // The next dossier number under the scheme (0-9; see the numbering rules).
    std::string Prestamo_ExpedienteForma(int32_t instrumento, const std::string& nombre, const std::string& apellido,
                                         const std::string& texto4, const std::string& texto5,
                                         const std::string& contrato, const std::string& ubicacion, int16_t esquema,
                                         const std::string& tipo_instrumento);
    // Stages in TPRACEX, under the batch, one action per change the values
    // about to be registered make to the stored dossier. False (batch's rows
    // deleted) when the handler leaves.
    bool PrestamoExpediente_RegistraHist(int32_t lote, int32_t empresa, int32_t expediente, std::string_view fecha,
                                         int32_t usuario, std::string_view numero, int32_t custodia, int32_t actual,
                                         std::string_view estado_expediente, std::string_view estado_registro,
                                         std::string_view nota, forms::ListControl& lista, std::string_view tipo_entrega,
                                         int32_t usuario_entrega, std::string_view nombre_entrega,
                                         int32_t empleado_entrega, int32_t anterior);
    // Action kinds (PR_TIAE): DESCACEX cut to 40, TIPOACEX from 41.
    bool ExpedientesAcciones_Carga(forms::ListControl& lista, std::string_view condicion, std::string_view orden);

    // ---- Dossier locations (PR_UBEX), instrument kinds, document types
    // (PR_DOEX) and details (PR_CODX), and the users' rights on them.
    bool UBEXPRIden_Existe(std::string_view identificador, std::string_view condicion);
    bool UBEXPRIden_Registra(int32_t empresa, int32_t& codigo, std::string_view identificador,
                             std::string_view descripcion, int16_t prestamos, int16_t ahorros, int16_t inversiones,
                             int16_t aportaciones, int16_t custodia);
    bool UBEXPRIden_Busca(std::string_view tabla, int32_t& codigo, std::string& identificador, std::string& descripcion,
                          int16_t& prestamos, int16_t& ahorros, int16_t& inversiones, int16_t& aportaciones,
                          int16_t& custodia, std::string_view condicion);
    bool UBEXPRIden_BuscaId(int32_t& codigo, std::string& identificador, std::string& descripcion,
                            std::string_view condicion);
    bool UBEXPRIden_Buscacod(int32_t& codigo, std::string& identificador, std::string& descripcion);
    bool UBEXPRIden_Carga(forms::ListControl& lista, std::string_view condicion, std::string_view orden);
    bool DOEXPRIden_Existe(std::string_view identificador, std::string_view condicion, std::string_view tipo_instrumento);
    bool DOEXPRIden_Registra(int32_t& codigo, std::string_view identificador, std::string_view descripcion,
                             std::string_view tipo_instrumento);
    // Details of the type from position-list items (code at 101-104); details
    // no longer listed are deleted.
    bool DOEXPRIden_DetalleRegistra(int32_t tipo, forms::ListControl& lista);
    // Refused (with its message) when the type has no details to delete.
    bool DOEXPRIden_Borra(int32_t tipo);
    bool DOEXPRIden_DetalleBorra(int32_t tipo);
    bool DOEXPRIden_Busca(std::string_view tabla, std::string_view columna_codigo, std::string_view columna_identificador,
                          std::string_view columna_descripcion, int32_t codigo, std::string& identificador,
                          std::string& descripcion, std::string_view tipo_instrumento);
    bool DOEXPRIden_Carga(forms::ListControl& lista, std::string_view condicion, std::string_view orden);
    bool DOEXPRIden_CargaPos(std::string_view condicion, forms::ListControl& lista);
    bool DOEXPRIden_RegistraPos(int32_t tipo, int32_t posicion);
    bool DOEXPRIden_DetalleCarga(int32_t tipo, forms::ListControl& lista);
    bool DOEXPRIden_DetalleCargaCbo(forms::ListControl& lista, std::string_view condicion, std::string_view orden);
    bool PrestamoExpediente_InstrumentoCarga(forms::ListControl& lista, std::string_view condicion,
                                             std::string_view orden);
    // Codes joined with "," (appended to what the caller passes).
    bool UbicacionUsuario_Carga(int32_t empresa, int32_t usuario, std::string& ubicaciones);
    bool TipoConDocUsuario_Carga(int32_t empresa, int32_t usuario, std::string_view tipo_instrumento,
                                 std::string& tipos, std::string& detalles);

    // ---- Physical requirements of loan applications: the work copy
    // TEMP_PR_SORF of a window's work number, filled from the stored
    // checklist (PR_SORF) or the loan type's templates (PR_TIRF). Parties are
    // customer codes, or −1 applicant, −2 co-applicant, −3 spouse when typed.
    bool DocumentosFisicos_CargaRelacionados(int32_t numemaqu, int32_t solicitud);
    bool DocumentosFisicos_Cargar(int32_t numemaqu, int32_t solicitud, int32_t tipo, int32_t parte,
                                  std::string_view relacion, int16_t cargando, std::string_view estado);
    // Persons text: three blocks (code 10, names 60+20+20) and "TRUE" at 331
    // for the guarantors (co-debtor lines: "G" at 38, customer at 101).
    bool DocumentosFisicos_AgregaRequisitos_CambioEstado(int32_t numemaqu, int32_t tipo, int32_t solicitud,
                                                         std::string_view estado, forms::ListControl& codeudores,
                                                         std::string_view personas);
    bool DocumentosFisicos_EliminaRelacionado(int32_t numemaqu, int32_t tipo, int32_t parte, int32_t solicitud,
                                              bool borra_todo, std::string_view estado = {}, bool solo_marca = false);
    bool DocumentosFisicos_ActualizaNombreRelacionado(int32_t numemaqu, int32_t tipo, int32_t parte,
                                                      std::string_view nombre, std::string_view apellido1,
                                                      std::string_view apellido2);
    // pa_SolicitudPre_RequisitosFisicos_Registra; with `sin_commit` the
    // caller's transaction is left to it. False (rolled back) on failure.
    bool DocumentosFisicos_RegistraDatos(int32_t numemaqu, int32_t empresa, int32_t solicitud, bool sin_commit);
    // Gives every party on the application the rows its relation kind is
    // asked, revives a returning party's marked rows and names each new row's
    // folder of scanned files. Persons text: four blocks of 110 (code 10,
    // names 60+20+20).
    bool DocumentosFisicos_VerificaRelacionados(int32_t numemaqu, int32_t tipo, int32_t solicitud, int32_t solicitante,
                                                int32_t cosolicitante, int32_t conyuge, std::string_view estado,
                                                forms::ListControl& codeudores, bool cargando, bool carga_todo,
                                                std::string_view personas = {});
    // Walks the mandatory templates against the parties present; the
    // findings, when asked for, come back in `hallazgos`.
    bool DocumentosFisicos_VerificaRelacionadosObligatorios(int32_t tipo, std::string_view estado, bool solicitante,
                                                            bool cosolicitante, bool conyuge, bool garante,
                                                            std::vector<std::string>* hallazgos = nullptr);
    // Folders of scanned files under the company's documents root:
    // "REQUISITOS\<application number>" saved, "REQUISITOS\TEMP\<work>" while
    // edited. A folder or key that would leave the root is refused.
    bool DocumentosFisicos_ArchivosBorraTemp(int32_t numemaqu, int32_t empresa, std::string_view carpeta);
    bool DocumentosFisicos_ArchivosGuarda(int32_t numemaqu, int32_t empresa, int32_t solicitud);
    bool DocumentosFisicos_ArchivosCargaTemp(int32_t numemaqu, int32_t parte, int32_t tipo, std::string_view estado);
    // Pickers: relation kind items (DESCTIRL 40, CODITIRL 41-50, IDENTIRL
    // 51-60), party items (name 40, party 41-50, "S"/"N" excluded 51-60).
    bool DocumentosFisicos_CargarTipoRelacionados(int32_t tipo, forms::ListControl& lista, int32_t solicitud);
    bool DocumentosFisicos_CargarTipoRelacionados2(int32_t numemaqu, forms::ListControl& lista);
    bool DocumentosFisicos_CargarRelacionados2(int32_t numemaqu, int32_t relacion, int32_t solicitud,
                                               forms::ListControl& lista);
    std::string Solicitud_Relacionado_verifica_EstadoExcluido(int32_t solicitud, int32_t relacion, int32_t cliente);
    // The party's delivered and total requirements per application state.
    bool DocumentosFisicos_Inicia(int32_t parte, int32_t numemaqu, forms::ListView& lista);
    void DocumentosFisicos_Inserta(std::string_view linea, std::string_view estado_texto, double entregados,
                                   double total, forms::ListView& lista, std::string_view estado);

private:
    // The activity's PR_ACPI rows replaced by the activity items of `lista`.
    bool Prestamos_ActPignorado(int32_t CODIACTI, forms::ListBox& lista);
};
