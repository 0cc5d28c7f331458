// Company configuration: one AD_CONF row per company. The table below is the
// one place that says how each column is read and written; Config_Emp_Limpia,
// Config_Emp_Busca and Config_Emp_Registra only walk it.
#include "config/tconcon.h"

#include <map>
#include <vector>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/conexiones.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/calendario.h"
#include "core/text/numeros.h"
#include "vb/error.h"

namespace config {
namespace {

using T = TConCon;

// In column order. Defaults: numbers through Valor_Numerico, texts joined to
// "", nullable values as stored; every column written as held.
// FECHPROC is written only into a new row and ULTIACAH only when CEMP_ULAC
// reads as a date: both are written by hand below.
const Campo kEmpresaConf[] = {
    {"TIPOCALC", &T::CEMP_TCAL, Lee::Estricto},
    {"TIPOACUE", &T::CEMP_TACU, Lee::Estricto},
    {"TIPOMESE", &T::CEMP_TMES, Lee::Estricto},
    {"DIASANO", &T::CEMP_DANO, Lee::Estricto},
    {"MESEINTI", &T::CEMP_MESI, Lee::Estricto},
    {"DIASSENT", &T::CEMP_DSEN, Lee::Estricto},
    {"CALCDOMI", &T::CEMP_CDOM, Lee::Estricto},
    {"REDOCUOT", &T::CEMP_RCUO, Lee::Estricto},
    {"TIPOMETO", &T::CEMP_METO, Lee::Estricto},
    {"TIPOSUSC", &T::CEMP_METO_SUS_CAP, Lee::Texto},
    {"NODEPROV", &T::CEMP_NODEPROV},
    {"NOREVSUS", &T::CEMP_NOREVSUS},
    {"DIASREST", &T::CEMP_DIASARESTAR},
    {"CUOTREST", &T::CEMP_CUOTASARESTAR},
    {"MESEREST", &T::CEMP_MESESARESTAR},
    {"SUCUPRES", &T::CEMP_SUPR},
    {"PMEDIINI", &T::CEMP_PMEI},
    {"PMEDIFIN", &T::CEMP_PMEF},
    {"FULTDEVE", &T::CEMP_UDEV, Lee::Crudo},
    {"PROINTVE", &T::CEMP_PIVE},
    {"REVITASA", &T::CEMP_REVT, Lee::Texto},
    {"IBASMETO", &T::CEMP_IBASME},
    {"REDOCUOI", &T::CEMP_RCUI},
    {"PQUI2DIA", &T::CEMP_PQAMDIAS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"NOUSFEDE", &T::CEMP_NUFEDE},
    {"RCUOSIZQ", &T::CEMP_RCUOSIZ},
    {"RCUOIIZQ", &T::CEMP_RCUOIIZ},
    {"RCUOSEMI", &T::CEMP_RCUOSEMI},
    {"RCUOIEMI", &T::CEMP_RCUOIEMI},
    {"RCUOSREP", &T::CEMP_RCUOSREP},
    {"RCUOIREP", &T::CEMP_RCUOIREP},
    {"FECHDEFE", &T::CEMP_FECHDEFE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"TIPOMORA", &T::CEMP_TMOR, Lee::Estricto},
    {"MORADIRE", &T::CEMP_MDIR, Lee::Estricto},
    {"NOMORPR", &T::CEMP_NOMR, Lee::Crudo},
    {"MORNOFER", &T::CEMP_MNFE},
    {"MORCALIN", &T::CEMP_MCIN},
    {"MORVENIN", &T::CEMP_MVIN},
    {"TIPMESMO", &T::CEMP_MTME, Lee::Texto},
    {"DIAANOMO", &T::CEMP_MDIA},
    {"DEVENGMO", &T::CEMP_MDEV},
    {"GRACSIEM", &T::CEMP_GRAS},
    {"MORACAPI", &T::CEMP_MCAP},
    {"CAMOULCB", &T::CEMP_CMUB},
    {"CAMOULCD", &T::CEMP_CMUD},
    {"VACATODE", &T::CEMP_VACD},
    {"CASTCAIN", &T::CEMP_CASCI},
    {"CASTCAMO", &T::CEMP_CASCM},
    {"CAMOOTCA", &T::CEMP_CALCMORAOTCA},
    {"USTAINMC", &T::CEMP_USATASAINTCA},
    {"CAMOSEGU", &T::CEMP_CALCMORASEGU},
    {"USTAINMS", &T::CEMP_USATASAINTSE},
    {"PROVINTC", &T::CEMP_PROVINTC},
    {"PROVNOTA", &T::CEMP_PROVNOTA, Lee::Texto},
    {"PROVTIPO", &T::CEMP_PROVTIPO},
    {"PROVCONV", &T::CEMP_PROVCONV},
    {"PROVCLTR", &T::CEMP_PROVCLTR},
    {"REREMORA", &T::CEMP_REREMORA},
    {"RERESEGU", &T::CEMP_RERESEGU},
    {"REREOTCA", &T::CEMP_REREOTCA},
    {"PRIMINTE", &T::CEMP_PINT, Lee::Estricto},
    {"CARGADMI", &T::CEMP_CARGADM},
    {"PRIMINCA", &T::CEMP_PINCA},
    {"PRINPROY", &T::CEMP_PINCL_PROY},
    {"CALCIMIN", &T::CEMP_IMIN},
    {"TASAIMIN", &T::CEMP_TAIM},
    {"PRIMMORA", &T::CEMP_PMOR, Lee::Estricto},
    {"NCUOTA", &T::CEMP_NMCT, Lee::NumeroNoNulo},
    {"MODICUOT", &T::CEMP_MODC, Lee::NumeroNoNulo},
    {"REDAMONE", &T::CEMP_REMO, Lee::NumeroTrasCero},
    {"MONEUSAR", &T::CEMP_MOUS, Lee::NumeroTrasCero},
    {"PRESREAP", &T::CEMP_PRRAP},
    {"CUOTPEPA", &T::CEMP_CUPE},
    {"AUCUPEPA", &T::CEMP_ACUPE},
    {"NCATCAPR", &T::CEMP_NCACP},
    {"PDESCOBR", &T::CEMP_PDCOB},
    {"PERMABCU", &T::CEMP_ABCU},
    {"INTALDIA", &T::CEMP_IADI},
    {"COGRATRA", &T::CEMP_CGAT},
    {"COGRSOAT", &T::CEMP_CGSA},
    {"COGRINVI", &T::CEMP_CGVI},
    {"COGRIMRE", &T::CEMP_CGIR},
    {"SOLOUNAV", &T::CEMP_SOLOUNAV},
    {"EVACFINI", &T::CEMP_EVFI},
    {"ASIGDEFE", &T::CEMP_ASDE},
    {"LLEMOCUO", &T::CEMP_LCUO},
    {"COMINORM", &T::CEMP_COMINO},
    {"COBRMOCA", &T::CEMP_COMOCA},
    {"COMOCAMA", &T::CEMP_CMCM},
    {"NOCFREVE", &T::CEMP_NCFR},
    {"SOLRECOB", &T::CEMP_SOLR},
    {"CAMEZCUE", &T::CEMP_CAMEZ},
    {"NOEVDIGR", &T::CEMP_NEDG},
    {"PROYASIG", &T::CEMP_PRASI},
    {"ABONDEGE", &T::CEMP_ABDG},
    {"COGRPRMO", &T::CEMP_CGPRMO},
    {"PRGECAR0", &T::CEMP_GENCAR0},
    {"PRGECAR1", &T::CEMP_GENCAR1},
    {"PRGECAR2", &T::CEMP_GENCAR2},
    {"CONCUOT0", &T::CEMP_CACODE0},
    {"CONCUOT1", &T::CEMP_CACODE1},
    {"ORDCUOAD", &T::CEMP_CACODE2},
    {"FEVENCAR", &T::CEMP_FEVENCAR},
    {"CAJGARPO", &T::CEMP_CAGAPO},
    {"ACTGARPO", &T::CEMP_ACGAPO},
    {"CONCUOT3", &T::CEMP_CACODE3},
    {"CONCUOT4", &T::CEMP_CACODE4},
    {"CONCUOT5", &T::CEMP_CACODE5},
    {"COBRAUT0", &T::CEMP_COBAUT0},
    {"COBRAUT1", &T::CEMP_COBAUT1},
    {"COBRAUT2", &T::CEMP_COBAUT2},
    {"PRIMCARG", &T::CEMP_PCAR},
    {"SUGEMOCU", &T::CEMP_SUMOC},
    {"NFALCOAU", &T::CEMP_NFALCAU},
    {"NFALCOAU2", &T::CEMP_NFALCAU2},
    {"COBAUTCC", &T::CEMP_COBAUTCOCUO},
    {"NORESUPA", &T::CEMP_PNRPAG},
    {"CONCUOT6", &T::CEMP_CACODE6},
    {"CONCUOT7", &T::CEMP_CACODE7},
    {"AVINTEAD", &T::CEMP_AVINTEAD},
    {"COBAUTCA", &T::CEMP_COBAUT_P},
    {"COBAUTSU", &T::CEMP_COBAUT_SUCU},
    {"COBANTSU", &T::CEMP_COBANT_SUCU},
    {"TRABANTI", &T::CEMP_TRABANTI},
    {"NOANPRAM", &T::CEMP_NOANPRAM},
    {"NOINCADM", &T::CEMP_NOINCADM},
    {"NOINCADMAU", &T::CEMP_NOINCADMAUTO},
    {"PERCOVEN", &T::CEMP_PERCOVEN},
    {"PAPRORDE", &T::CEMP_PAPRORDE},
    {"PAPRINDE", &T::CEMP_PAPRINDE},
    {"PAPRORCA", &T::CEMP_PAPRORCA},
    {"INCAUTA_CONTROL", &T::CEMP_INCAUTA_CONTROL, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"CACUFUPE", &T::CEMP_CACUFUPE},
    {"OTROESTA", &T::CEMP_OTROESTA, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"ORDEPRES", &T::CEMP_ORDEPRES, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"COBROANU", &T::PRE_ANULA_ACTI},
    {"SOLIPRPR", &T::CEMP_SOLIPRPR},
    {"EXPEPRES", &T::CEMP_EXPP},
    {"REVATAPR", &T::CEMP_REVATAPR},
    {"REFECHTV", &T::CEMP_REFECHTV},
    {"REFECHVP", &T::CEMP_REFECHVP},
    {"CAMOBAGA", &T::CEMP_CAMOBAGA},
    {"VALITELE", &T::CEMP_VALITELE},
    {"RUTAGARA", &T::CEMP_RUGA, Lee::Texto},
    {"DEFBPRES", &T::CEMP_DBPR},
    {"PRESREAH", &T::CEMP_PRRAH},
    {"FORMPAGO", &T::CEMP_FOPA, Lee::TextoRecortado},
    {"MENOPRES", &T::CEMP_MENPR},
    {"NOPRPRES", &T::CEMP_NPRPR},
    {"DESEPRCO", &T::CEMP_DEPC},
    {"DIREDESE", &T::CEMP_DIRED},
    {"LICRED", &T::CEMP_LICRED},
    {"ORIPAGO", &T::CEMP_ORIPAG},
    {"TIPOPRES", &T::CEMP_TPRE, Lee::Crudo},
    {"CLASPRES", &T::CEMP_TCLA, Lee::Crudo},
    {"CODITIPR", &T::CEMP_TIPR, Lee::Crudo},
    {"MARCPRES", &T::CEMP_MARCPRES},
    {"OBLIDEST", &T::CEMP_OBLFD},
    {"OBLDESCO", &T::CEMP_OBLCD},
    {"CODIDEST", &T::CEMP_DEST, Lee::Crudo},
    {"DUPLREFE", &T::CEMP_DREF},
    {"PRMEZCUE", &T::CEMP_PRMEZ},
    {"NOREGARA", &T::CEMP_NOREGA},
    {"NOREAPPR", &T::CEMP_NRAPPR},
    {"CODITREL", &T::CEMP_COTREL},
    {"CONTUSSO", &T::CEMP_COUS},
    {"PRESRAHD", &T::CEMP_PRAHD},
    {"PRESRAPD", &T::CEMP_PRAPD},
    {"VALIRECL", &T::CEMP_VRECL},
    {"RENEPRCR", &T::CEMP_RNPCR},
    {"PRESCADI", &T::CEMP_PADI},
    {"CAPRUSLO", &T::CEMP_CPUSLO},
    {"CAPRDICL", &T::CEMP_CPDICL},
    {"CAPROBLO", &T::CEMP_CPOBLO},
    {"CAPROBPA", &T::CEMP_CPOBPA},
    {"CAPROBPR", &T::CEMP_CPOBPR},
    {"CAPROBMU", &T::CEMP_CPOBMU},
    {"CAPROBSE", &T::CEMP_CPOBSE},
    {"CAPROBEN", &T::CEMP_CPOBEN},
    {"CAPROBDI", &T::CEMP_CPOBDI},
    {"INFOREQ0", &T::CEMP_INFENT0},
    {"INFOREQ1", &T::CEMP_INFENT1},
    {"INFOREQ2", &T::CEMP_INFENT2},
    {"PRSUPRSW", &T::CEMP_PRSUSWIC},
    {"CANTCODE", &T::CEMP_CACODE},
    {"RUTASOLI", &T::CEMP_RUSO, Lee::Texto},
    {"TIPADESC", &T::CEMP_TPDE, Lee::Texto},
    {"NOPRNORE", &T::CEMP_NPNORE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"NOCYGARA", &T::CEMP_NOCYGA, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"CODEEVGA", &T::CEMP_CDEVGA, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"NOPEMUPR", &T::CEMP_NPMUPR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"PORCMUPR", &T::CEMP_POMUPR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"NOPREMPL", &T::CEMP_NPEMPL, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"NOPRREEM", &T::CEMP_NPREEM, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"DEFPRCON", &T::CEMP_DFPR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"DEFPRMOD", &T::CEMP_DFMOD, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"CACLPRDD", &T::CEMP_CCPDD},
    {"CACLDDOB", &T::CEMP_CCPOBL},
    {"CAOBCLPR", &T::CEMP_CAOBCLPR},
    {"PRSOCIRI", &T::CEMP_PSCIRI},
    {"CANTNPRE", &T::CEMP_CANPRE},
    {"NOPESODI", &T::CEMP_NOPESODI},
    {"DIASPERM", &T::CEMP_DIASPERM},
    {"COREPRUS", &T::CEMP_REPRUS},
    {"ACTISCPR", &T::CEMP_ACTISCPR},
    {"ACTISCDC", &T::CEMP_ACTISCDR},
    {"NOMOSOLI", &T::CEMP_NMOSOL},
    {"REENGANC", &T::CEMP_PREENG_NC},
    {"LCRCONTR", &T::CEMP_LCRCONTR},
    {"LCRMONSO", &T::CEMP_LCRMONSO},
    {"LCRACESO", &T::CEMP_LCRACESO},
    {"LCRDESSO", &T::CEMP_LCRDESSO},
    {"LCRCODEU", &T::CEMP_LCRCODEU},
    {"LCRSOBSO", &T::CEMP_LCRSOBSO},
    {"SOLICOP1", &T::CEMP_SOLICOP1},
    {"SOLICOP2", &T::CEMP_SOLICOP2},
    {"SOLICOP3", &T::CEMP_SOLICOP3},
    {"SOLICOP4", &T::CEMP_SOLICOP4},
    {"SOLICOP5", &T::CEMP_SOLICOP5},
    {"SOLICOP6", &T::CEMP_SOLICOP6},
    {"COSOCOP1", &T::CEMP_COSOCOP1},
    {"COSOCOP2", &T::CEMP_COSOCOP2},
    {"COSOCOP3", &T::CEMP_COSOCOP3},
    {"COSOCOP4", &T::CEMP_COSOCOP4},
    {"COSOCOP5", &T::CEMP_COSOCOP5},
    {"COSOCOP6", &T::CEMP_COSOCOP6},
    {"VERIPAPE", &T::CEMP_VERIPAPE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"VERIESCU", &T::CEMP_VERIESCU, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ARCHNOVO", &T::CEMP_ARCHNOVO, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"RECHCODD", &T::CEMP_RECHCODD, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"RESTPLAZ", &T::CEMP_RESTPLAZ},
    {"RESTTASA", &T::CEMP_RESTTASA},
    {"RESTREEN", &T::CEMP_RESTREEN},
    {"CODICOND", &T::CEMP_CODICOND},
    {"CANTDIEV", &T::CEMP_CANTDIEV},
    {"GARAADMI", &T::CEMP_GARAADMI},
    {"GAADAUTO", &T::CEMP_GAADAUTO},
    {"MANEGRPR", &T::CEMP_MAGP},
    {"ACEPGRUP", &T::CEMP_ACGR},
    {"OFNESINF", &T::CEMP_OFNESINF},
    {"REPRSINF", &T::CEMP_REPRSINF},
    {"COBRSINF", &T::CEMP_COBRSINF},
    {"DDIABOFN", &T::CEMP_DDIA_BOFNE},
    {"DDIABREP", &T::CEMP_DDIA_BREPR},
    {"DDIABCOB", &T::CEMP_DDIA_BCOBR},
    {"CONTTASA", &T::CEMP_CONTROLTASA},
    {"CONTPLAZ", &T::CEMP_CONTROLPLAZO},
    {"PRCOMAEV", &T::CEMP_COMA_EVAL},
    {"PRCOMADI", &T::CEMP_COMA_DIST},
    {"PRCOMAAC", &T::CEMP_COMA_ACTI},
    {"PRCOMAAH", &T::CEMP_COMA_SIAH},
    {"PRCOMAAP", &T::CEMP_COMA_SIAP},
    {"PRCOMACP", &T::CEMP_COMA_SICP},
    {"PRCOMACH", &T::CEMP_COMA_SICH},
    {"PRCOMAPY", &T::CEMP_COMA_CPRO},
    {"PRCOMASIGC", &T::CEMP_COMA_SIGC},
    {"PRCOMAABOC", &T::CEMP_COMA_ABOC},
    {"PRCOMAICAR", &T::CEMP_COMA_ICAR},
    {"PRCOMACCHE", &T::CEMP_COMA_CCHE},
    {"PRCOMACCXP", &T::CEMP_COMA_CCXP},
    {"PRCOMAOMCO", &T::CEMP_COMA_OMCO},
    {"PRCOMADI_M", &T::CEMP_COMA_MANU_DIST},
    {"PRCOMAAC_M", &T::CEMP_COMA_MANU_ACTI},
    {"PRCOMAPY_M", &T::CEMP_COMA_MANU_CPRO},
    {"PRCOMASIGC_M", &T::CEMP_COMA_MANU_SIGC},
    {"PRCOMASCAR", &T::CEMP_COMA_SCAR},
    {"PRCOMAINCO", &T::CEMP_COMA_INCO},
    {"PRCOMAPPMC", &T::CEMP_COMA_PPMC},
    {"AUTOCOMA", &T::CEMP_AUTOCOMA},
    {"DIASCOMA", &T::CEMP_DIASCOMA},
    {"CARACOMA", &T::CEMP_CARACOMA},
    {"CAJAAUIN", &T::CEMP_AUIN},
    {"OFICAUIN", &T::CEMP_OFAI},
    {"AUTODEIN", &T::CEMP_AUDI},
    {"CJCHBAL", &T::CEMP_CHCJ, Lee::Crudo},
    {"CAINPRVE", &T::CEMP_INVE, Lee::Estricto},
    {"AUTOEMPL", &T::CEMP_AUTEMP},
    {"CAINPRVC", &T::CEMP_INVEC},
    {"CAINAUTO", &T::CEMP_CAIAU},
    {"CIERINEG", &T::CEMP_CIIE},
    {"ANULAHOR", &T::CEMP_ANAH},
    {"CAJESOLI", &T::CEMP_CASO},
    {"OFICAUTO", &T::CEMP_OFAU},
    {"CREAFOND", &T::CEMP_CRFO},
    {"EVALCHEQ", &T::CEMP_MECH},
    {"DEPORESU", &T::CEMP_DERE},
    {"CAJAARQU", &T::CEMP_ARQU},
    {"FUEFORPA", &T::CEMP_FUEFORD},
    {"EXPIORPA", &T::CEMP_EXPIORP},
    {"ENTODECA", &T::CEMP_ETDC},
    {"NOREAPCA", &T::CEMP_NRAPCA},
    {"PESOCUAD", &T::CEMP_PSAD},
    {"DIEVCUAD", &T::CEMP_DECA},
    {"DIEVSCAD", &T::CEMP_DSCA},
    {"NOAUATRA", &T::CEMP_NAUATR},
    {"DDIACOTR", &T::CEMP_DDIACOTR},
    {"VATRBOPE", &T::CEMP_VTBP},
    {"SUPRCHEQ", &T::CEMP_SUPRCK},
    {"CHREGNOT", &T::CEMP_CHRN},
    {"PAGOCHEQ", &T::CEMP_PAGOCHEQ},
    {"PAGOTRAN", &T::CEMP_PAGOTRAN},
    {"PAGOCHBA", &T::CEMP_PAGOCHBA},
    {"PAGOCRCU", &T::CEMP_PAGOCRCU},
    {"PAGOCJCH", &T::CEMP_PAGOCJCH},
    {"PAGOREEG", &T::CEMP_PAGOREEG},
    {"PAGONCRE", &T::CEMP_PAGONCRE},
    {"NOCARCHE", &T::CEMP_NOCARCHE},
    {"PEREORPA", &T::CEMP_PEREORPA},
    {"NOCIFRSI", &T::CEMP_NOCIFRSI, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"GRUPVINC", &T::CEMP_GRUPVINC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"DIATRMAY", &T::CEMP_DIATRMAY},
    {"MOATRPRE", &T::CEMP_MOATRPRE},
    {"NOPEEFNE", &T::CEMP_NOPEEFNE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EVALSEQU", &T::CEMP_ESEQ},
    {"CAINRERE", &T::CEMP_CAINRERE},
    {"IMPRCODI", &T::CEMP_IMCO},
    {"RECIUNIF", &T::CEMP_RUNI, Lee::Estricto},
    {"IDENRECI", &T::CEMP_IREC, Lee::Estricto},
    {"IMPRINTC", &T::CEMP_IMPRINTC},
    {"TIPORESU", &T::CEMP_TIRC, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"IDENRESU", &T::CEMP_IDRC, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"DESCRESU", &T::CEMP_DERC, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"DESCRESU2", &T::CEMP_DERC2, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"MOGAIMPR", &T::CEMP_MGIM},
    {"IMATDOC", &T::CEMP_IMRE_AH},
    {"IMATDODE", &T::CEMP_IMRE_DE},
    {"IMATDOPR", &T::CEMP_IMRE_PR},
    {"IMATDOSE", &T::CEMP_IMRE_SE},
    {"IMATDOAP", &T::CEMP_IMRE_AP},
    {"IMPRTRAH", &T::CEMP_IMT_AH},
    {"IMPRTRDE", &T::CEMP_IMT_DE},
    {"IMPRTRAP", &T::CEMP_IMT_AP},
    {"IMPRTRPR", &T::CEMP_IMT_PR},
    {"IMPRTRSE", &T::CEMP_IMT_SE},
    {"COPITRAH", &T::CEMP_COP_AH},
    {"COPITRDE", &T::CEMP_COP_DE},
    {"COPITRPR", &T::CEMP_COP_PR},
    {"COPITRSE", &T::CEMP_COP_SE},
    {"COPITRAP", &T::CEMP_COP_AP},
    {"COPICONT", &T::CEMP_COPC},
    {"IMPACTPE", &T::CEMP_ACIM},
    {"UNIFCOFI", &T::CEMP_UNIFCP, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"RCCADETA", &T::CEMP_RCDE},
    {"PRNCNDCO", &T::CEMP_IMCO_NCND},
    {"PIGAHMON", &T::PRE_PIAH},
    {"EXPEAHOR", &T::CEMP_EXAH},
    {"EXPEAPOR", &T::CEMP_EXCE},
    {"AHGEGAME", &T::CEMP_AHGEGAME},
    {"LIBRPLAS", &T::CEMP_LIPL},
    {"ENCKAHOR", &T::CEMP_ENAH, Lee::NumeroNoNulo},
    {"ENCKAPOR", &T::CEMP_ENAP, Lee::NumeroNoNulo},
    {"PAGILIBR", &T::CEMP_PALI},
    {"LINEPAGI", &T::CEMP_LIPA},
    {"LIBRPLA2", &T::CEMP_LIPL2},
    {"CRAHAPOR", &T::CEMP_CRAAP},
    {"AHUSAORD", &T::CEMP_AHUSORD},
    {"DBUSAORD", &T::CEMP_DBUSORD},
    {"APUSAORD", &T::CEMP_APUSORD},
    {"INVEACCE", &T::CEMP_INAC},
    {"AHRESIAL", &T::CEMP_AHRESIAL},
    {"AHORREAP", &T::CEMP_AHRAP},
    {"AHMEZCUE", &T::CEMP_AHMEZ},
    {"APMEZCUE", &T::CEMP_APMEZ},
    {"NOREAPAP", &T::CEMP_NRAPAP},
    {"APORREAH", &T::CEMP_APRAH},
    {"PERMRELI", &T::CEMP_PREL},
    {"ULTIACAH", &T::CEMP_ULAC, Lee::FechaTexto, Escribe::Ninguna},
    {"AHOFORMALIBRETA", &T::CEMP_FORLIB_MET},
    {"AHOFORMALIBRVER", &T::CEMP_FORLIB_VER},
    {"AHOFORMACODIF", &T::CEMP_AHCODIF},
    {"PAINNOAC", &T::CEMP_PNOAC},
    {"AHORAHBC", &T::CEMP_AHIDBC},
    {"AHSUPRSW", &T::CEMP_AHSUSWIC},
    {"CESUPRSW", &T::CEMP_CESUSWIC},
    {"AHTRAUTO", &T::CEMP_AH_TRANAUTO},
    {"AHTRDEPO", &T::CEMP_AH_TRANAUTO_DP},
    {"AHTRNDEB", &T::CEMP_AH_TRANAUTO_ND},
    {"DESCINAC", &T::CEMP_DESCINAC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"DESCINRE", &T::CEMP_DESCINRE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"SOPOCRED", &T::CEMP_SOPOCRED},
    {"SOPODEBI", &T::CEMP_SOPODEBI},
    {"HIAH_CONCNDEB", &T::CEMP_HIAH_CONCNDEB},
    {"HIAH_CONCNCRE", &T::CEMP_HIAH_CONCNCRE},
    {"HIAH_MESEJECU", &T::CEMP_HIAH_MESEJECU},
    {"HIAH_MESEHIST", &T::CEMP_HIAH_MESEHIST},
    {"HIAH_FPROEJEC", &T::CEMP_HIAH_FPROEJEC, Lee::Crudo},
    {"HIAH_FINAHIST", &T::CEMP_HIAH_FINAHIST, Lee::Crudo},
    {"COBRPDDC", &T::CEMP_AH_COBRPDDC},
    {"NOACCUAP", &T::CEMP_NOACCUAP},
    {"NOCARAHO", &T::CEMP_NOCARAHO},
    {"DIDICCRE", &T::CEMP_DIDICCRE},
    {"DIDICDEB", &T::CEMP_DIDICDEB},
    {"PEPACLAH", &T::CEMP_PEPACLAH},
    {"APTRAHOR", &T::CEMP_APTRAHOR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"APTRAAPO", &T::CEMP_APTRAAPO, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"AHTRAHOR", &T::CEMP_AHTRAHOR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"AHTRAAPO", &T::CEMP_AHTRAAPO, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EXPEINVE", &T::CEMP_EXFO},
    {"INTEFOGM", &T::CEMP_FOGM},
    {"FOGMSUCF", &T::CEMP_FOGMSUCF},
    {"FOGEGAME", &T::CEMP_FOGEGAME},
    {"FOINAUTO", &T::CEMP_FINAU},
    {"DIASANOI", &T::CEMP_DANOI, Lee::Estricto},
    {"TIPOMESEI", &T::CEMP_TMESI, Lee::Estricto},
    {"INVEREAH", &T::CEMP_INRAH},
    {"INVEREAP", &T::CEMP_INRAP},
    {"PRIDINVE", &T::CEMP_INPD},
    {"DISMINPI", &T::CEMP_DISIP},
    {"GARINVCU", &T::CEMP_GARIC},
    {"PORPIGIN", &T::CEMP_PPIGI},
    {"DESCDIIN", &T::CEMP_DEDI},
    {"NODESUDI", &T::CEMP_DEDN},
    {"CODITIPO", &T::CEMP_TIIN, Lee::Crudo},
    {"CODICLAS", &T::CEMP_FPIN, Lee::Crudo},
    {"HORAINVE", &T::CEMP_INPDH, Lee::Texto},
    {"INVCONIM", &T::CEMP_FINIM},
    {"FOMEZCUE", &T::CEMP_FOMEZ},
    {"NOREAPFO", &T::CEMP_NRAPFO},
    {"INVRECEPDINERO", &T::CEMP_INV_recepDineroCaja},
    {"INVCONTROLTRANS", &T::CEMP_INV_controlTransito},
    {"INVFORMACODIF", &T::CEMP_INVCODIF},
    {"FONDAHBC", &T::CEMP_FOIDBC},
    {"FOSUPRSW", &T::CEMP_FOSUSWIC},
    {"PAGAINPE", &T::CEMP_PAGAINPE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"CONCCOIH", &T::CEMP_COIH, Lee::Crudo},
    {"CONCCOID", &T::CEMP_COID, Lee::Crudo},
    {"CONDPRAH", &T::CEMP_DPAH, Lee::Crudo},
    {"CONDPRDE", &T::CEMP_DPDE, Lee::Crudo},
    {"CONCCODH", &T::CEMP_CODH, Lee::Crudo},
    {"CONCCODD", &T::CEMP_CODD, Lee::Crudo},
    {"CONCCORH", &T::CEMP_CORH, Lee::Crudo},
    {"CONCCORD", &T::CEMP_CORD, Lee::Crudo},
    {"CONDFOAH", &T::CEMP_CNAH, Lee::Crudo},
    {"CONDFODE", &T::CEMP_CNDE, Lee::Crudo},
    {"CONCFOAH", &T::CEMP_CCAH, Lee::Crudo},
    {"CONCFODE", &T::CEMP_CCDE, Lee::Crudo},
    {"CONCCAAH", &T::CEMP_NCCAAH, Lee::Crudo},
    {"CONCCADE", &T::CEMP_NCCADE, Lee::Crudo},
    {"NCAHFOCU", &T::CEMP_NCAHFC, Lee::Crudo},
    {"NCDEFOCU", &T::CEMP_NCDEFC, Lee::Crudo},
    {"NCAHANTI", &T::CEMP_NCAHAN, Lee::Crudo, Escribe::Valor, Limpia::Conserva},
    {"NCDEANTI", &T::CEMP_NCDEAN, Lee::Crudo, Escribe::Valor, Limpia::Conserva},
    {"PRESCPDA", &T::CEMP_COCAPDA, Lee::Crudo},
    {"CONCPEAH", &T::CEMP_NCPEAH},
    {"CONCPEDE", &T::CEMP_NCPEDE},
    {"PRESCOCA", &T::CEMP_COCA, Lee::Crudo},
    {"NCRIFOAH", &T::CEMP_NCRIFA, Lee::Crudo},
    {"NCRIFODE", &T::CEMP_NCRIFD, Lee::Crudo},
    {"NCCAFOAH", &T::CEMP_NCCAFA, Lee::Crudo},
    {"NCCAFODE", &T::CEMP_NCCAFD, Lee::Crudo},
    {"CONCAHNP", &T::CEMP_AHNP, Lee::Crudo},
    {"CONCDENP", &T::CEMP_DENP, Lee::Crudo},
    {"CONCREAH", &T::CEMP_NCRAH},
    {"CONCREDE", &T::CEMP_NCRDE},
    {"CONDREAH", &T::CEMP_NDRAH},
    {"CONDREDE", &T::CEMP_NDRDE},
    {"NDDEEPAH", &T::CEMP_NDEPAH},
    {"NDDEEPDE", &T::CEMP_NDEPDE},
    {"CONDDAAH", &T::CEMP_DAAH, Lee::Crudo},
    {"CONDDAAD", &T::CEMP_DAAD, Lee::Crudo},
    {"CONDFORE", &T::CEMP_FORE, Lee::Crudo},
    {"CONDFOD2", &T::CEMP_FODE, Lee::Crudo},
    {"CONCCODA", &T::CEMP_CODA, Lee::Crudo},
    {"CONCCORA", &T::CEMP_CORA, Lee::Crudo},
    {"CONDPRAP", &T::CEMP_DPAP, Lee::Crudo},
    {"CONDFOAP", &T::CEMP_CNAP, Lee::Crudo},
    {"CONCDIAP", &T::CEMP_DIAP, Lee::Crudo},
    {"CONCAPNP", &T::CEMP_APNP, Lee::Crudo},
    {"CONDREAP", &T::CEMP_NDRAP, Lee::Crudo},
    {"CONCREAP", &T::CEMP_NCRAP, Lee::Crudo},
    {"CONCCAAP", &T::CEMP_NCCAAP, Lee::Crudo},
    {"CONDDAAP", &T::CEMP_DAAP, Lee::Crudo},
    {"NCAPFOCU", &T::CEMP_NCAPFC, Lee::Crudo},
    {"NDDEEPAP", &T::CEMP_NDEPAP, Lee::Crudo},
    {"NCCAFOAP", &T::CEMP_NCCAFAP, Lee::Crudo},
    {"NCRIFOAP", &T::CEMP_NCRIFAP, Lee::Crudo},
    {"CONCFOAP", &T::CEMP_CCAP, Lee::Crudo},
    {"NCAHCXPA", &T::CEMP_NCAHCP, Lee::Crudo},
    {"NCDECXPA", &T::CEMP_NCDECP, Lee::Crudo},
    {"RENECONC", &T::CEMP_RNCNC, Lee::Crudo},
    {"RENECOND", &T::CEMP_RNCND, Lee::Crudo},
    {"PREDESCONND", &T::CEMP_DTCON},
    {"CONCFOTR", &T::CEMP_FOTR, Lee::Crudo, Escribe::Valor, Limpia::Conserva},
    {"NCAHPRAC_DEP", &T::CEMP_NCAHPRAC_DEP},
    {"AHTRNDCO", &T::CEMP_AH_TRANAUTO_CONC_ND},
    {"AHTRNCCO", &T::CEMP_AH_TRANAUTO_CONC_NC},
    {"CONCTRAN", &T::CEMP_CONTRA},
    {"CONCINVE", &T::CEMP_CONINV},
    {"CONCINTR", &T::CEMP_CONITR},
    {"CONCINCK", &T::CEMP_CONICK},
    {"CONCANTI", &T::CEMP_CONCANTI, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"CONCANT2", &T::CEMP_CONCANT2, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"CONCSCOB", &T::CEMP_CONCSCOB},
    {"AUTOCONT", &T::CEMP_AUTC, Lee::Estricto},
    {"SECULAVA", &T::CEMP_SECULAVA, Lee::Numero, Escribe::Ninguna},
    {"ASIGIDEX", &T::CEMP_EXIP},
    {"AUTOSECI", &T::CEMP_AUSCI, Lee::Estricto},
    {"AHSECTIP", &T::CEMP_AHST},
    {"TIPSECPR", &T::CEMP_SETP},
    {"TIPSECSO", &T::CEMP_SETS},
    {"TIPSECIN", &T::CEMP_SETI},
    {"SECUPRES", &T::CEMP_SEPR},
    {"SECUSOLI", &T::CEMP_SESO},
    {"SECUINVE", &T::CEMP_SEIN},
    {"SECUMGAH", &T::CEMP_SMGAH},
    {"SECURESU", &T::CEMP_SERC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"COLOSEAU", &T::CEMP_SEAUC},
    {"COLOTISE", &T::CEMP_TISEC},
    {"COLOSECU", &T::CEMP_SECUC},
    {"SECUMGAP", &T::CEMP_SMGAP},
    {"CUENCAEX", &T::CEMP_CCEX, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DESUCAEX", &T::CEMP_DSCE},
    {"NUMEAFIL", &T::CEMP_NUAF, Lee::Texto},
    {"PROGEXPO", &T::CEMP_PREX, Lee::Texto},
    {"PROGIMPO", &T::CEMP_PRIM, Lee::Texto},
    {"HORAPEND", &T::CEMP_HOPE, Lee::Texto},
    {"CODICOME", &T::CEMP_COME, Lee::Texto},
    {"MONELOCA", &T::CEMP_MOLO, Lee::Texto},
    {"RUTADEBI", &T::CEMP_RUDE, Lee::Texto},
    {"NUMEDBIN", &T::CEMP_NUBI, Lee::Texto},
    {"VIGEDEBI", &T::CEMP_VIDE},
    {"DEBIAUTO", &T::CEMP_DEAU},
    {"MODEIDEN", &T::CEMP_MOID},
    {"DIDIAUTO", &T::CEMP_DIDAU},
    {"NUMEDBI2", &T::CEMP_NUBI2, Lee::Texto},
    {"VIGEDEB2", &T::CEMP_VIDE2},
    {"DEBIAUT2", &T::CEMP_DEAU2},
    {"NUMEAFI2", &T::CEMP_NUAF2, Lee::Texto},
    {"MODEIDE2", &T::CEMP_MOID2},
    {"PROGEXP2", &T::CEMP_PREX2, Lee::Texto},
    {"PROGIMP2", &T::CEMP_PRIM2, Lee::Texto},
    {"HORAPEN2", &T::CEMP_HOPE2, Lee::Texto},
    {"CODICOM2", &T::CEMP_COME2, Lee::Texto},
    {"MONELOC2", &T::CEMP_MOLO2, Lee::Texto},
    {"RUTADEB2", &T::CEMP_RUDE2, Lee::Texto},
    {"CUENCAE2", &T::CEMP_CCEX2, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DESUCAE2", &T::CEMP_DSCE2},
    {"TELEMNOT", &T::CEMP_TELEN},
    {"TELEMPRO", &T::CEMP_TELEP},
    {"TELEMRES", &T::CEMP_TELER},
    {"BANKCOND", &T::CEMP_BANKCOND},
    {"LBTRUSAR", &T::CEMP_LBTRUSAR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRAHND", &T::CEMP_LBTRAHND, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRAHNC", &T::CEMP_LBTRAHNC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRCCND", &T::CEMP_LBTRCCND, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRCCNC", &T::CEMP_LBTRCCNC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRPRNC", &T::CEMP_LBTRPRNC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRTICA", &T::CEMP_LBTRTICA, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRCARG", &T::CEMP_LBTRCARG, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRCAND", &T::CEMP_LBTRCAND, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"LBTRUSUA", &T::CEMP_LBTRUSUA, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"FECHPROC", &T::CEMP_FECH, Lee::TextoFecha, Escribe::Ninguna},
    {"VIIMACUE", &T::CEMP_VIIMACUE},
    {"PEDECHIN", &T::CEMP_PEDECHIN},
    {"ESTRGEDO", &T::CEMP_ESTRGEDO, Lee::Texto, Escribe::Ninguna},
    {"INTECOGM", &T::CEMP_COGM},
    {"USARCOCO", &T::CEMP_USARCOCO},
    {"VACUINME", &T::CEMP_VACUINME},
    {"COCUAUT1", &T::CEMP_CCAU1},
    {"COCUAUT2", &T::CEMP_CCAU2},
    {"DIGRCAAN", &T::CEMP_DIGC},
    {"DIGRPECA", &T::CEMP_DIGP},
    {"RASTTIPC", &T::CEMP_RTIC, Lee::Estricto},
    {"RASTTIPT", &T::CEMP_RTIT, Lee::Estricto},
    {"CUMPCLIE", &T::CEMP_NOCU},
    {"MODIDIGR", &T::CEMP_MODG},
    {"TASAITBI", &T::CEMP_ITBI},
    {"NOREAPCS", &T::CEMP_NRAPCS},
    {"DESEADCH", &T::CEMP_DADCH},
    {"DESEADAH", &T::CEMP_DADAH},
    {"DESEADPR", &T::CEMP_DADPR},
    {"DESEADAP", &T::CEMP_DADAP},
    {"DESEADRE", &T::CEMP_DADRE},
    {"DESEADCO", &T::CEMP_DADCO},
    {"DIAMEMIS", &T::CEMP_DEMI},
    {"MARDIACE", &T::CEMP_MARDIA},
    {"CLASCLGE", &T::CEMP_CLCGEN},
    {"PORCMADE", &T::CEMP_POMADE},
    {"COSUPRSW", &T::CEMP_COSUSWIC},
    {"CLIESIGU", &T::CEMP_CECLIESIGU},
    {"SALTSELE", &T::CEMP_SALS},
    {"CONTFCAS", &T::CEMP_CONTFCAS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"CONTFLEG", &T::CEMP_CONTFLEG, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ITBISEGU", &T::CEMP_SITBI},
    {"DIVITIPO", &T::CEMP_DITIP},
    {"EFINAUTO", &T::CEMP_EFINAUTO},
    {"AUXICONT", &T::CEMP_AUXICONT, Lee::Texto},
    {"CODIENCA", &T::CEMP_CODIENCA},
    {"OTRAEMPR", &T::CEMP_OTRAEMPR},
    {"MULTISUC", &T::CEMP_MULTISUC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EVRIWEBS", &T::CEMP_EVRIWEBS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EVRIREGI", &T::CEMP_EVRIREGI, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EVRIPEPS", &T::CEMP_EVRIPEPS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"SUBDESCO", &T::CEMP_SUBDESCO, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"SUBCONCR", &T::CEMP_SUBCONCR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ESTASIT", &T::CEMP_ESTASIT},
    {"NESTASIT", &T::CEMP_NESTASIT},
    {nullptr, &T::CEMP_IDER, Lee::Ninguna, Escribe::Ninguna},
};

// The business date goes in with a new row only; an existing company's date
// moves through Config_Emp_FechaProcesoActualiza.
void Claves(ado::Recordset& rs, const TConCon& r) { rs("FECHPROC").Value(Fecha_O_Nulo(vb::Variant(r.CEMP_FECH))); }

std::string Sql_Conf(int32_t empresa) { return "SELECT * FROM AD_CONF WHERE CODIEMPR=" + N(empresa); }

// The configuration is read many times per payment by the teller window and
// the posting; it is kept per company as last read, while the table's mark on
// the company connection stays (no row of it written by this process or
// another, no rollback, the same connection). What is kept is every field of
// the table as the clear and the read left it (the read rules depend on the
// row only), put back as it was; the business date's fallback to the
// server's date is applied on every call.
struct Leida {
    ado::Connection::ChangeMark marca;
    std::vector<Columnas::Valor_Campo> campos;
};
std::map<int32_t, Leida>& Leidas() {
    static std::map<int32_t, Leida> l;
    return l;
}
// False when the connection cannot say (closed): then nothing is kept.
bool Marca(ado::Connection::ChangeMark& marca) {
    try {
        ado::Connection& c = TDatCon::ConDat();
        if (c.IsNothing() || c.State() != ado::adStateOpen) return false;
        marca = c.TableChangeMark("AD_CONF");
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

bool Carga_Dias_Ano(int32_t empresa, int16_t& dias_ano) {
    TConCon con;
    if (!con.Config_Emp_Busca(empresa)) return false;
    dias_ano = con.CEMP_DANO;
    return true;
}

}  // namespace

// Used by Registra_Lectores_Configuracion.
void Registra_Carga_Dias_Ano() { Rutinas::Establece_Carga_Dias_Ano(&Carga_Dias_Ano); }

}  // namespace config

using namespace config;

namespace {
// The clear of Config_Emp_Limpia on the table already bound to `r`.
void Limpia_Conf(TConCon& r, Columnas::Tabla t) {
    Columnas::Limpia_Campos(t);
    r.CEMP_METO = "D";
    for (vb::Variant TConCon::*m : {&T::CEMP_NOMR, &T::CEMP_NCPEAH, &T::CEMP_NCPEDE, &T::CEMP_NDEPAH, &T::CEMP_NDEPDE,
                                    &T::CEMP_ORIPAG, &T::CEMP_AHRESIAL, &T::CEMP_LCUO, &T::CEMP_NCAHPRAC_DEP})
        r.*m = vb::Variant(static_cast<int16_t>(0));
}
}  // namespace

void TConCon::Config_Emp_Limpia() { Limpia_Conf(*this, Columnas::Enlaza(*this, kEmpresaConf)); }

void TConCon::Config_Emp_Olvida() { Leidas().clear(); }

bool TConCon::Config_Emp_Busca(int32_t& empresa) {
    ado::Connection::ChangeMark marca;
    const bool guarda = Marca(marca);
    if (guarda) {
        const auto it = Leidas().find(empresa);
        if (it != Leidas().end() && it->second.marca == marca) {
            // every field the clear touches is a field of the table: all are put back
            const bool ok = Rutinas::Protege("Config_Emp_Busca", [&] {
                Columnas::Pone_Campos(*this, std::span<const Campo>(kEmpresaConf), it->second.campos);
            });
            if (!ok) return false;
            if (!Es_Fecha(vb::Variant(CEMP_FECH))) CEMP_FECH = Texto_Fecha(vb::Variant(LVelm::Fecha_Servidor()));
            return true;
        }
        Leidas().erase(empresa);
    }
    const auto t = Columnas::Enlaza(*this, kEmpresaConf);
    Limpia_Conf(*this, t);
    bool abierta = true;
    bool ok = Rutinas::Protege("Config_Emp_Busca", [&] {
        ado::Recordset rs = ado::Recordset::New();
        if (Sesion::Usa_Parametros) {
            std::string sql = "SELECT * FROM AD_CONF WHERE CODIEMPR = @CODIEMPR";
            std::string declaraciones = "@CODIEMPR INT";
            std::string valores = "@CODIEMPR=" + N(empresa);
            // A failure there has gone through the handler under its own name.
            abierta = Rutinas::ACCESO_PARAMETROS(rs, sql, declaraciones, valores);
            if (!abierta) return;
        } else {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_CONF WHERE CODIEMPR = " + N(empresa));
        }
        if (rs.RecordCount() > 0) {
            Columnas::Lee_Fila(t, rs);
            // only a row read whole is kept: a company without one is looked for again
            if (guarda && Columnas::Campos_Copiables(t)) Leidas()[empresa] = Leida{marca, Columnas::Copia_Campos(t)};
        }
        rs.Close();
    });
    if (!ok || !abierta) return false;
    if (!Es_Fecha(vb::Variant(CEMP_FECH))) CEMP_FECH = Texto_Fecha(vb::Variant(LVelm::Fecha_Servidor()));
    return true;
}

bool TConCon::Config_Emp_Registra(int32_t& empresa) {
    return Rutinas::Protege("Config_Emp_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Conf(empresa));
        // Nothing half-written stays pending on the recordset.
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            Claves(rs, *this);
        }
        if (!Mismo_Valor(rs("CODIEMPR").Value(), vb::Variant(empresa))) rs("CODIEMPR").Value(vb::Variant(empresa));
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kEmpresaConf), rs, Columnas::Modo::Cambiadas);
        if (Es_Fecha(vb::Variant(CEMP_ULAC))) {
            vb::Variant fecha = Fecha_O_Nulo(vb::Variant(CEMP_ULAC));
            if (!Mismo_Valor(rs("ULTIACAH").Value(), fecha)) rs("ULTIACAH").Value(fecha);
        }
        edicion.Update();
        rs.Close();
        Config_Emp_Olvida();
    });
}

bool TConCon::Config_Emp_FechaProcesoActualiza(int32_t empresa, std::string_view fecha) {
    bool hay = false;
    bool ok = Rutinas::Protege("Config_Emp_FechaProcesoActualiza", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_CONF WHERE CODIEMPR = " + N(empresa));
        hay = rs.RecordCount() > 0;
        if (hay) {
            Rutinas::Edicion edicion(rs);
            // A text that is no date would wipe the business date: refused.
            if (!Es_Fecha(vb::Variant(std::string(fecha))))
                vb::Raise(vb::err::TypeMismatch, "La fecha de proceso no es una fecha válida: " + std::string(fecha));
            rs("FECHPROC").Value(Fecha_O_Nulo(vb::Variant(std::string(fecha))));
            edicion.Update();
            Config_Emp_Olvida();
        }
        rs.Close();
    });
    return ok && hay;
}
