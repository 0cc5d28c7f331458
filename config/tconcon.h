#pragma once
// TConCon: the configuration record. Public variables mirror one settings row
// per table (grouped by prefix); each table has its family of methods, one
// source file per family (config/tconcon_<family>.cpp). There is no shared
// instance: every owner keeps its own record and loads what it needs.
//
// Results follow the system: true is −1 (done), false is 0 (the shared error
// handler said leave). A load answers true also when no row exists, leaving
// the group at its reset values, unless its comment says otherwise.
//
// Adding a family: declare its variables and methods here, describe its
// columns in one table of config::Campo (config/tconcon_marco.h) in its own
// source file, and let config::Carga_Fila (reset, open, read) and
// config::Guarda_Fila (open by key, add when missing, write, update) do the
// reading and writing, inside Rutinas::Protege under the method's name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registro_fiscal.h"
#include "vb/variant.h"

namespace ado { class Connection; }
namespace forms { class ListControl; class ListBox; class ComboBox; class ListView; class TextBox; class DataControl; class TreeView; }

class TConCon {
public:
    TConCon();
    ~TConCon();

    // ---- EMPR_: company master (AD_EMPR) ---------------------------------
    int32_t EMPR_COD = 0;
    std::string EMPR_IDE;
    std::string EMPR_NOM;
    std::string EMPR_DIR;
    std::string EMPR_TEL;
    std::string EMPR_RNC;
    int32_t EMPR_PAI = 0;
    int16_t EMPR_LIN = 0;
    std::string EMPR_IDIN;
    std::string EMPR_NUIN;
    std::string EMPR_CINI;
    std::string EMPR_CFIN;
    std::string EMPR_RCAR;
    std::string EMPR_RANA;
    int16_t EMPR_SECS = 0;  // 1: fiscal and document sequences kept per branch
    int16_t EMPR_CFIS = 0;  // not 0: the company issues fiscal receipts
    std::string EMPR_EMA;
    std::string EMPR_IDAHO1;
    std::string EMPR_IDAHO2;
    std::string EMPR_IDSI;
    double EMPR_PORENC = 0;
    std::string EMPR_IDMO;
    int16_t EMPR_COCAAS = 0;
    int16_t EMPR_FINA = 0;
    int32_t EMPR_AEMP = 0;
    int32_t EMPR_ASUC = 0;
    std::string EMPR_RADM;
    int16_t EMPR_EC_DPRE = 0;
    int16_t EMPR_EC_ACIN = 0;
    int16_t EMPR_EC_PAGR = 0;
    std::string EMPR_NUAF;
    std::string EMPR_RUAF;
    std::string EMPR_RENTUAF;
    int32_t EMPR_CLIE = 0;

    // ---- CEMP_: company configuration (AD_CONF); the family that loads it
    // declares the rest of the group.
    std::string CEMP_FECH;  // the company's business date, DD/MM/YYYY
    int16_t CEMP_DANO = 0;  // days per year

    // ---- CONT_: accounting settings (CO_CFG); flags hold −1/0 ------------
    std::string CONT_ESTR;  // account mask
    int16_t CONT_ASUP = 0;
    std::string CONT_PINI;
    std::string CONT_PFIN;
    std::string CONT_UCIE;
    std::string CONT_UCIET;
    std::string CONT_FEOP;
    int16_t CONT_CIDI = 0;
    int16_t CONT_GERE = 0;
    int16_t CONT_GESE = 0;
    int16_t CONT_INIC = 0;
    int16_t CONT_NPER = 0;
    int16_t CONT_CMES = 0;
    int16_t CONT_CFOP = 0;
    int32_t CONT_TPRE = 0;
    int16_t CONT_NPMC = 0;

    // ---- PRE_: loan settings (PR_CONF) -----------------------------------
    double PRE_INTB = 0;
    double PRE_INTE = 0;
    double PRE_COMI = 0;
    double PRE_MORA = 0;
    int32_t PRE_SSOL = 0;
    int32_t PRE_SPRE = 0;
    int32_t PRE_SREC = 0;
    int32_t PRE_SRCG = 0;
    int32_t PRE_SPOD = 0;
    int32_t PRE_SREV = 0;
    int32_t PRE_SDEB = 0;
    int32_t PRE_SCRE = 0;
    std::string PRE_IDER;
    std::string PRE_IDRV;
    std::string PRE_IDND;
    std::string PRE_IDNC;
    std::string PRE_RLEG;
    vb::Variant PRE_SUCU;  // the stored CODISUCU of the row found; never saved
    int32_t PRE_CCUO = 0;
    int32_t PRE_SGAR = 0;
    int32_t PRE_REFR = 0;
    int32_t PRE_CCUV = 0;
    int32_t PRE_DGRA = 0;
    std::string PRE_IDEX;
    int32_t PRE_SPEX = 0;
    int32_t PRE_SREC2 = 0;
    std::string PRE_IDER2;
    int32_t PRE_ROJO = 0;
    int16_t PRE_GECO = 0;
    int32_t PRE_SREE = 0;
    int16_t PRE_UsarSecRE = 0;
    int32_t PRE_DPAG = 0;
    int16_t PRE_PIAH = 0;        // kept with the company configuration
    int16_t PRE_ANULA_ACTI = 0;  // kept with the company configuration

    // ---- COMP_: fiscal receipt ranges (A_COMFIS). Per kind: prefix, first
    // number, quantity, warning level, last issued; expiry dates below.
    std::string COMP_FNCF;
    int32_t COMP_FNUM = 0, COMP_FCAN = 0, COMP_FAVI = 0, COMP_FULT = 0;
    std::string COMP_DNCF;
    int32_t COMP_DNUM = 0, COMP_DCAN = 0, COMP_DAVI = 0, COMP_DULT = 0;
    std::string COMP_CNCF;
    int32_t COMP_CNUM = 0, COMP_CCAN = 0, COMP_CAVI = 0, COMP_CULT = 0;
    std::string COMP_VNCF;
    int32_t COMP_VNUM = 0, COMP_VCAN = 0, COMP_VAVI = 0, COMP_VULT = 0;
    std::string COMP_GNCF;
    int32_t COMP_GNUM = 0, COMP_GCAN = 0, COMP_GAVI = 0, COMP_GULT = 0;
    std::string COMP_PNCF;
    int32_t COMP_PNUM = 0, COMP_PCAN = 0, COMP_PAVI = 0, COMP_PULT = 0;
    std::string COMP_ENCF;
    int32_t COMP_ENUM = 0, COMP_ECAN = 0, COMP_EAVI = 0, COMP_EULT = 0;
    std::string COMP_BNCF;
    int32_t COMP_BNUM = 0, COMP_BCAN = 0, COMP_BAVI = 0, COMP_BULT = 0;
    int16_t COMP_CFAC = 0;
    int16_t COMP_PEDU = 0;
    std::string COMP_CODE;  // default receipt kind for customers without one
    int16_t COMP_PGCR = 0;
    int16_t COMP_RAOB = 0;  // > 0: annulments require a reason
    vb::Variant COMP_FFVE, COMP_DFVE, COMP_CFVE, COMP_VFVE, COMP_GFVE, COMP_PFVE, COMP_EFVE, COMP_BFVE;
    int32_t COMP_LONGCOMP = 0;
    int32_t COMP_DIASAVIS = 0;

    // ---- NOM_: payroll settings (NO_CONF). Rates and caps are texts ------
    std::string NOM_SEMPL;
    std::string NOM_SEMPR;
    std::string NOM_TSAL;
    std::string NOM_AEMPL;
    std::string NOM_AEMPR;
    std::string NOM_TAFP;
    std::string NOM_TDSEG;
    std::string NOM_PSEG;
    std::string NOM_FCIE;  // DD/MM/YYYY, or "__/__/____"
    double NOM_DIEX = 0;
    double NOM_POHE = 0;
    double NOM_POHF = 0;
    double NOM_POHD = 0;
    double NOM_POHA = 0;
    int16_t NOM_HEAF = 0;
    int16_t NOM_HESF = 0;
    int16_t NOM_HERE = 0;
    int16_t NOM_TISE = 0;
    int16_t NOM_EXAA = 0;
    int16_t NOM_IDPO = 0;
    double NOM_DMES = 0;
    double NOM_DMESN = 0;
    vb::Variant NOM_AFP;
    vb::Variant NOM_ARS;
    int16_t NOM_RFER = 0;
    int16_t NOM_SABM = 0;
    int16_t NOM_ASMU = 0;
    vb::Variant NOM_CUEL;
    int32_t NOM_SECC = 0;
    double NOM_DILI = 0;
    int16_t NOM_LICE = 0;
    int16_t NOM_LIPR = 0;
    int16_t NOM_LIVA = 0;
    int16_t NOM_LPRS = 0;
    int16_t NOM_LCES = 0;
    int16_t NOM_LVAS = 0;
    int16_t NOM_CCAU = 0;
    int16_t NOM_VIAH = 0;
    int16_t NOM_VIDE = 0;
    int16_t NOM_VIPR = 0;
    int16_t NOM_VIIN = 0;
    int16_t NOM_VICE = 0;
    int16_t NOM_SOLP = 0;
    int16_t NOM_MEZCUE = 0;
    int16_t NOM_ENVCOPDF = 0;
    int16_t NOM_COAP = 0;
    int16_t NOM_IPDI = 0;
    std::string NOM_CMES, NOM_EXC, NOM_RA1, NOM_MO1, NOM_RA2, NOM_MO2, NOM_RA3, NOM_MO3;
    int32_t NOM_PRRA1 = 0, NOM_PRRA2 = 0, NOM_PRRA3 = 0, NOM_PRRA4 = 0;
    int32_t NOM_PRDI1 = 0, NOM_PRDI2 = 0, NOM_PRDI3 = 0, NOM_PRDI4 = 0;

    // ---- Kept by no method: they stay 0 ------------------------------------
    int32_t CODIF_CUEAVA = 0, CODIF_ORDESC = 0, CODIF_DESCCR = 0;

    // ======================================================================
    // Company configuration (AD_CONF): its family is config/tconcon_empresa_conf.cpp.
    // Answers what it last read of a company while the table cannot have
    // changed; Olvida drops what it keeps (every write of the configuration
    // here, and the start of each import pass).
    bool Config_Emp_Busca(int32_t& empresa);
    static void Config_Emp_Olvida();

    // Accounting settings (CO_CFG) and journal-entry types (CO_TIPI).
    bool Config_Conta_Busca(int32_t empresa, ado::Connection* con = nullptr);
    bool Config_Conta_Registra(int32_t empresa);
    // The next number of a journal-entry type (1 for an unknown type, nothing
    // stored); with `actualiza` the number is stored. 0 on failure.
    int32_t Config_ContaTipi_Secu(int32_t empresa, std::string_view tipo, bool actualiza);
    // The company's journal-entry types in their fixed-column list layout, and
    // the list saved back (every type receives a new code).
    bool Config_ContaTipi_Carga(int32_t empresa, forms::ListBox& lista);
    void Config_ContaTipi_CargaCombo(int32_t empresa, forms::ComboBox& combo);
    bool Config_ContaTipi_Regis(int32_t empresa, forms::ListBox& lista);
    // Transaction concepts (CM_COTR) shown in and saved from a list view.
    bool Conceptos_Transaccion_Carga(int32_t empresa, forms::ListView& lista);
    bool Conceptos_Transaccion_Registra(int32_t empresa, forms::ListView& lista);
    // Draws on the server (pa_Contabilidad_TipoSecuencia); `secuencia` receives the number.
    bool Config_SPContaTipi_Secu(int32_t empresa, std::string_view tipo_transaccion, std::string_view tabla,
                                 int32_t& secuencia, bool actualiza, int32_t transaccion);

    // Loan settings (PR_CONF). Branch 0 loads the company's first row.
    bool Config_Pre_Busca(int32_t empresa, int32_t sucursal);
    bool Config_Pre_Registra(int32_t empresa, int32_t sucursal);

    // Fiscal receipt settings (A_COMFIS). The load always reads branch 0.
    bool Config_Fiscal_Busca(int32_t empresa, int32_t sucursal);
    bool Config_Fiscal_Registra(int32_t empresa, int32_t sucursal);
    bool Config_Fiscal_Registra_Historico(int32_t empresa, int32_t sucursal);
    // Draws (actualiza 1) or reads (0) the next fiscal receipt number on the
    // server; outputs that come back Null leave their argument unchanged.
    // On failure every open transaction of the main connection is rolled back.
    bool Config_Fiscal_Secuencia(int32_t empresa, int32_t sucursal, std::string_view tipo, int32_t cliente,
                                 std::string& prefijo, std::string& secuencia, int32_t actualiza,
                                 int16_t& aviso_tope, std::string& tipo_usado, std::string_view tipo_identificacion,
                                 int32_t cliente_cxc, int16_t& aviso_vencimiento, std::string& fecha_vencimiento);
    bool Config_Fiscal_ExisteSecuencia(int32_t empresa, std::string_view tipo, std::string_view prefijo,
                                       std::string_view secuencia, std::string_view tabla, int16_t& existe,
                                       std::string& nueva_secuencia, std::string& filtro);
    // true: the document may be issued; false: refused (message shown or kept).
    bool Config_Fiscal_Validar(int32_t& empresa, TConCon& con, int32_t sucursal, std::string& tipo,
                               Datos_Fiscales_Cliente& cliente, std::string_view tipo_identificacion,
                               std::string& mensaje, int32_t& restante, std::string& fecha_registro,
                               bool& silencioso);
    bool Config_Fiscal_ValidarCxc(int32_t& empresa, TConCon& con, int32_t sucursal, std::string& tipo,
                                  Datos_Fiscales_Cxc& cxc, std::string_view tipo_identificacion);
    // Warnings after a document was issued (range near its end or expiry).
    void Config_Fiscal_Aviso_Tope(int32_t empresa, TConCon& con, int32_t sucursal, std::string prefijo,
                                  int32_t solicitud, int32_t prestamo, int32_t actividad, int32_t transaccion,
                                  std::string& fecha_registro, bool& silencioso);
    // Length of a fiscal receipt number: 11 without a row.
    int32_t Config_Fiscal_LongitudComprobante(int32_t empresa, int32_t sucursal);
    // Limits the box to that length (the company row unless sequences are kept
    // per branch). Never reports: false leaves the box as it was.
    bool Config_Fiscal_LongitudComprobanteAsigna(forms::TextBox& caja, int32_t empresa, int32_t sucursal,
                                                 int32_t moneda, std::string_view tipo_factura);

    // Company master (AD_EMPR). Busca answers false for a Null or unknown code.
    bool Empresa_Busca(const vb::Variant& codigo, ado::Connection* con = nullptr);
    bool Empresa_Registra(int32_t codigo);
    bool Empresa_Borra(int32_t codigo);
    bool Empresa_IDENT_Existe(std::string_view identificador);
    bool Empresa_FotoRegis(int32_t codigo, std::string_view ruta);
    bool Empresa_IntegraCatalogo(int32_t codigo);
    // Company lists: identifier and name, the code from character 41. The
    // filters are SQL fragments composed (and quote-doubled) by the caller.
    void Empresa_Carga(forms::ListControl& lista, std::string_view filtro);
    // The user's companies; `filtro_empresas` receives "(CODIEMPR = 2 OR CODIEMPR = 7)".
    void Empresa_UsuCarga(int32_t usuario, forms::ListControl& lista, std::string_view filtro,
                          std::string& filtro_empresas);
    // Binds a data control to a disconnected copy of the companies; an empty
    // order becomes "IDENEMPR" (written back).
    bool Empresa_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);

    // Stored default values (AD_DEFE) and small checks.
    bool ValDef_Busca(int32_t empresa, std::string_view indice, std::string& valor, ado::Connection* con = nullptr);
    bool ValDef_Regis(int32_t empresa, std::string_view indice, std::string_view valor,
                      ado::Connection* con = nullptr);
    bool Busca_RelacionCliente(std::string_view modulo, int32_t cliente, int32_t& codigo, std::string& identificador,
                               std::string_view tipo);
    // No error trap of their own: a failure reaches the caller as vb::Error.
    bool Valida_Acceso_Metodo_Interes(int32_t usuario);
    bool Valida_Acceso_Metodo_Dist_Capi(int32_t usuario);

    // Payroll settings (NO_CONF).
    bool Nomina_Busca(int32_t empresa);
    bool Nomina_Registra(int32_t empresa);

    // ==== General, cash-desk and company configuration ======================
    // (kept together; the families are config/tconcon_general.cpp,
    // config/tconcon_caja.cpp and config/tconcon_empresa_conf*.cpp)

    // ---- GEN_, AD_, RETE_: general configuration (A_CONSCONF), installation-wide
    int16_t CIEAUTCAJA = 0, GEN_oDirec = 0, GEN_oDirec1 = 0, GEN_oDirec2 = 0, GEN_oDirec3 = 0, PADRON_CLFO = 0;
    int16_t GEN_oCHEQ_CIERR = 0, GEN_AUTORI_CIERR = 0;
    int32_t GEN_SEGU_LONGI = 0;
    int16_t GEN_SEGU_SENSI = 0, GEN_SEGU_NUMER = 0, GEN_SEGU_LETRA = 0, GEN_PRES_LIMSUC1 = 0, GEN_PRES_LIMSUC2 = 0;
    std::string AD_BASEHIST, AD_REPOHIST, AD_SERVHIST, GEN_RUTAEXPE;
    int16_t GEN_SEGU_MAYU = 0, GEN_SEGU_MINU = 0;
    int32_t GEN_SEGU_INFA = 0, GEN_SEGU_VACL = 0;
    int16_t GEN_OBLITICL = 0;
    int32_t GEN_VINCDEF4 = 0, GEN_DIASVICO = 0, GEN_PREGUSUA = 0;
    int16_t GEN_AUTODESB = 0;
    int32_t GEN_MINUAUDE = 0, GEN_CANTAUDE = 0;
    int16_t GEN_CPANOM = 0, GEN_CPAAP1 = 0, GEN_CPAAP2 = 0, GEN_CPAFEN = 0, GEN_CPASEX = 0, GEN_CPAESC = 0;
    int16_t GEN_CPADIR = 0, GEN_CPATEL = 0, GEN_CDGRAZ = 0, GEN_CDGNOC = 0, GEN_CDGDI1 = 0, GEN_CDGDI2 = 0;
    int16_t GEN_CDGFEF = 0, GEN_CDGTEL = 0, GEN_ACTITARJ = 0, GEN_RUTADSUC = 0;
    std::string GEN_ENPDOM;
    int16_t GEN_FORMBUSQ = 0, GEN_VALIDAML = 0, GEN_OBLIGARNC = 0, GEN_BLOQUEO_SUBAGENT = 0, GEN_CLI_DEFE0 = 0;
    int16_t GEN_CLI_DEFE1 = 0, GEN_ASIGPERFISJUR = 0;
    std::string GEN_RUTDOCR;
    int16_t GEN_OBCANUME = 0, GEN_OBCSNUME = 0, GEN_CFUSAOCR = 0, GEN_USAOCRRG = 0, GEN_USAOCRRC = 0;
    int16_t GEN_USAOCRRF = 0;
    int32_t GEN_CATEMOOB = 0, GEN_CATEFIOB = 0, GEN_CATEREOB = 0;
    int16_t GEN_SEPADIRE = 0;
    std::string GEN_RUTARECI, GEN_RUTARNOVO;
    int16_t GEN_OBGRCOPA = 0, GEN_CONOCLIE = 0, GEN_ACTUOFIC = 0;
    std::string RETE_RUTAPERF, RETE_ARCHPERF, RETE_RUTAPERJ, RETE_ARCHPERJ;
    int16_t AD_CAMBCLAV = 0;
    int32_t GEN_MAYOEDAD = 0, GEN_ANOSTOPE = 0;
    int16_t GEN_RECLACANC = 0;
    int32_t GEN_BNGLYEMP = 0, GEN_BNGLYSUC = 0, GEN_BNGLYCNC = 0, GEN_BNGLYCND = 0, GEN_BNGLYUSU = 0;
    int16_t GEN_UTILUNIF = 0;  // written by the save only
    // Telephone minimums of loan applications: cleared by the general load,
    // filled with the mandatory fields of loan applications.
    int32_t GEN_CATEMOBS = 0, GEN_CATEFOBS = 0, GEN_CATEROBS = 0, GEN_CATEMOBC = 0, GEN_CATEFOBC = 0;
    int32_t GEN_CATEROBC = 0;

    // The general load's out-values and the save's arguments, by column.
    // OBLITITU and OBLIGRAC are saved but not loaded (Config_Gen_Busca2 reads
    // them); TIPOSIST and CUENDESU are loaded but not saved.
    struct Config_General {
        int16_t CATACONS = 0;  // −1 when the column holds 1
        std::string ESTRCATA;
        int16_t DATASYNC = 0, BOCIEDIA = 0, TIPOSIST = 0, CIERAUTO = 0;
        std::string HORACIER;  // "HH:MM AM/PM"
        int32_t TIEMESP1 = 0, TIEMESP2 = 0, CANTMENS = 0;
        std::string RUTAERRO;
        std::string TELECON[4], COMPTEL[4], NOMBCON[4];  // contacts 1 to 4
        int16_t CONFEXPE = 0, ACSUAHOR = 0, ACSUPRES = 0, ACSUINVE = 0, OBLICEDU = 0, OBLIRNC = 0, OBLIPASA = 0;
        int16_t OBLITVIN = 0, OBLITDEU = 0, OBLIACCO = 0, VALICEDU = 0, VALIRNC = 0, VALIPASA = 0, METOCEDU = 0;
        int16_t METORNC = 0, DUPLCEDU = 0, DUPLRNC = 0, INVECUCL = 0;
        std::string NOCOMAI[2], MAILCON[2];  // mail contacts 1 and 2, trimmed
        int16_t SALVIMAG = 0, ACSUCERT = 0;
        vb::Variant VINCDEF[4];  // as stored both ways; the load leaves them as passed when there is no row
        int16_t BLOQUSUA = 0;
        int32_t MINUINAC = 0;
        std::string RUTAORIG, RUTADOCU;
        int16_t CUENDESU = 1;
        int16_t OBLIOCUP = 0, OBLICLAS = 0;
        std::string RUTAPLAN;
        int16_t OBLITITU = 0, OBLIGRAC = 0;
    };

    // ---- CAJ_: cash-desk settings (CA_CONF), one row per company ----------
    int16_t CAJ_TREF = 0;
    vb::Variant CAJ_TIMO;
    double CAJ_MOEQ = 0;
    int16_t CAJ_TADI = 0;
    std::string CAJ_HOTA, CAJ_LETE;
    int16_t CAJ_IMDE = 0, CAJ_NOCH = 0, CAJ_AAHC = 0, CAJ_AAHA = 0, CAJ_AAHP = 0, CAJ_AAIN = 0, CAJ_AAHI = 0;
    int16_t CAJ_AAHU = 0;
    std::string CAJ_RPDAE, CAJ_RPDAI;
    int16_t CAJ_AAPC = 0, CAJ_AAPA = 0, CAJ_AAPP = 0, CAJ_AAPI = 0, CAJ_AAPU = 0, CAJ_SEAH = 0, CAJ_SEAP = 0;
    int32_t CAJ_ITBC = 0;
    double CAJ_APBALA = 0, CAJ_APBAME = 0;
    int32_t CAJ_APNMES = 0;
    double CAJ_AHBALA = 0;
    int32_t CAJ_AHNCUE = 0;
    double CAJ_AHBAME = 0;
    int32_t CAJ_AHNMES = 0;
    double CAJ_FOBALA = 0;
    int32_t CAJ_FOPLAZ = 0, CAJ_FONINV = 0;
    double CAJ_PRMONT = 0;
    int32_t CAJ_PRNPRE = 0;
    int16_t CAJ_PRGARA = 0, CAJ_PREVPA = 0;
    int32_t CAJ_PREPCA = 0;
    double CAJ_PRMON2 = 0;
    int16_t CAJ_VNPRPR = 0, CAJ_VNPRCA = 0, CAJ_CAPRPR = 0, CAJ_CAPRCA = 0, CAJ_AUTCLA = 0, CAJ_AUTCLT = 0;
    int16_t CAJ_TSPU = 0, CAJ_TRRE = 0, CAJ_TROP = 0;
    int32_t CAJ_TVIN = 0;
    int16_t CAJ_DASIG = 0, CAJ_REFCED = 0, CAJ_DSOBR = 0, CAJ_LVOIDE = 0, CAJ_LVOCED = 0, CAJ_LVONOM = 0;
    int16_t CAJ_LVOAP1 = 0, CAJ_LVOAP2 = 0, CAJ_LVOPAS = 0, CAJ_LVOFNA = 0, CAJ_LVONAC = 0, CAJ_LVONAA = 0;
    int16_t CAJ_LVOTEL = 0, CAJ_LVOTCA = 0, CAJ_LVOTOF = 0, CAJ_LVOTCE = 0, CAJ_LVODIR = 0, CAJ_LVOCDI = 0;
    int16_t CAJ_LVOACE = 0, CAJ_LVOTPE = 0, CAJ_LVOPAI = 0, CAJ_LVOPRO = 0, CAJ_LVOMUN = 0, CAJ_LVODMU = 0;
    int16_t CAJ_LVOSEC = 0, CAJ_LVOENS = 0, CAJ_LAREVA = 0, CAJ_LAEGRE = 0, CAJ_LASERV = 0, CAJ_LASERV_C = 0;
    int16_t CAJ_LAPRES = 0, CAJ_LAINVE = 0, CAJ_LAAHOR = 0, CAJ_LAAPOR = 0, CAJ_EVALISTAASIG = 0, CAJ_LOBSER = 0;
    int16_t CAJ_RELASUPE = 0, CAJ_RELAANFI = 0, CAJ_RESOSUPE = 0, CAJ_RESOANFI = 0;
    int32_t CAJ_TINGR = 0;
    double CAJ_MOMIFACO = 0;
    int16_t CAJ_LAVTRAHO = 0;
    int32_t CAJ_LAVTRCAN = 0;

    // ---- CEMP_: company configuration (AD_CONF), one row per company -------
    // CEMP_FECH and CEMP_DANO are declared above, PRE_PIAH and PRE_ANULA_ACTI
    // with the loan settings. CEMP_IDER has no column.
    int16_t CEMP_CDOM = 0, CEMP_RCUO = 0, CEMP_NODEPROV = 0, CEMP_NOREVSUS = 0, CEMP_SUPR = 0, CEMP_PIVE = 0;
    int16_t CEMP_IBASME = 0, CEMP_RCUI = 0, CEMP_PQAMDIAS = 0, CEMP_NUFEDE = 0, CEMP_RCUOSIZ = 0, CEMP_RCUOIIZ = 0;
    int16_t CEMP_RCUOSEMI = 0, CEMP_RCUOIEMI = 0, CEMP_RCUOSREP = 0, CEMP_RCUOIREP = 0, CEMP_MDIR = 0;
    int16_t CEMP_MNFE = 0, CEMP_MCIN = 0, CEMP_MVIN = 0, CEMP_MDIA = 0, CEMP_MDEV = 0, CEMP_GRAS = 0;
    int16_t CEMP_MCAP = 0, CEMP_CMUB = 0, CEMP_CMUD = 0, CEMP_VACD = 0, CEMP_CASCI = 0, CEMP_CASCM = 0;
    int16_t CEMP_CALCMORAOTCA = 0, CEMP_USATASAINTCA = 0, CEMP_CALCMORASEGU = 0, CEMP_USATASAINTSE = 0;
    int16_t CEMP_PROVINTC = 0, CEMP_REREMORA = 0, CEMP_RERESEGU = 0, CEMP_REREOTCA = 0, CEMP_PINT = 0;
    int16_t CEMP_CARGADM = 0, CEMP_PINCA = 0, CEMP_PINCL_PROY = 0, CEMP_IMIN = 0, CEMP_PMOR = 0, CEMP_MODC = 0;
    int16_t CEMP_REMO = 0, CEMP_PRRAP = 0, CEMP_ACUPE = 0, CEMP_PDCOB = 0, CEMP_ABCU = 0, CEMP_IADI = 0;
    int16_t CEMP_CGAT = 0, CEMP_CGSA = 0, CEMP_CGVI = 0, CEMP_CGIR = 0, CEMP_SOLOUNAV = 0, CEMP_EVFI = 0;
    int16_t CEMP_ASDE = 0, CEMP_COMINO = 0, CEMP_COMOCA = 0, CEMP_CMCM = 0, CEMP_NCFR = 0, CEMP_SOLR = 0;
    int16_t CEMP_CAMEZ = 0, CEMP_NEDG = 0, CEMP_PRASI = 0, CEMP_ABDG = 0, CEMP_CGPRMO = 0, CEMP_GENCAR0 = 0;
    int16_t CEMP_GENCAR1 = 0, CEMP_GENCAR2 = 0, CEMP_CACODE0 = 0, CEMP_CACODE1 = 0, CEMP_CACODE2 = 0;
    int16_t CEMP_FEVENCAR = 0, CEMP_CAGAPO = 0, CEMP_ACGAPO = 0, CEMP_CACODE3 = 0, CEMP_CACODE4 = 0;
    int16_t CEMP_CACODE5 = 0, CEMP_COBAUT0 = 0, CEMP_COBAUT1 = 0, CEMP_COBAUT2 = 0, CEMP_PCAR = 0, CEMP_SUMOC = 0;
    int16_t CEMP_NFALCAU = 0, CEMP_NFALCAU2 = 0, CEMP_COBAUTCOCUO = 0, CEMP_PNRPAG = 0, CEMP_CACODE6 = 0;
    int16_t CEMP_CACODE7 = 0, CEMP_AVINTEAD = 0, CEMP_COBAUT_P = 0, CEMP_COBAUT_SUCU = 0, CEMP_COBANT_SUCU = 0;
    int16_t CEMP_TRABANTI = 0, CEMP_NOANPRAM = 0, CEMP_NOINCADM = 0, CEMP_NOINCADMAUTO = 0, CEMP_PERCOVEN = 0;
    int16_t CEMP_PAPRORDE = 0, CEMP_PAPRINDE = 0, CEMP_PAPRORCA = 0, CEMP_INCAUTA_CONTROL = 0, CEMP_CACUFUPE = 0;
    int16_t CEMP_SOLIPRPR = 0, CEMP_EXPP = 0, CEMP_REVATAPR = 0, CEMP_REFECHTV = 0, CEMP_REFECHVP = 0;
    int16_t CEMP_CAMOBAGA = 0, CEMP_VALITELE = 0, CEMP_DBPR = 0, CEMP_PRRAH = 0, CEMP_MENPR = 0, CEMP_NPRPR = 0;
    int16_t CEMP_DEPC = 0, CEMP_DIRED = 0, CEMP_LICRED = 0, CEMP_MARCPRES = 0, CEMP_OBLFD = 0, CEMP_OBLCD = 0;
    int16_t CEMP_DREF = 0, CEMP_PRMEZ = 0, CEMP_NOREGA = 0, CEMP_NRAPPR = 0, CEMP_COTREL = 0, CEMP_COUS = 0;
    int16_t CEMP_PRAHD = 0, CEMP_PRAPD = 0, CEMP_VRECL = 0, CEMP_RNPCR = 0, CEMP_PADI = 0, CEMP_CPUSLO = 0;
    int16_t CEMP_CPDICL = 0, CEMP_CPOBLO = 0, CEMP_CPOBPA = 0, CEMP_CPOBPR = 0, CEMP_CPOBMU = 0, CEMP_CPOBSE = 0;
    int16_t CEMP_CPOBEN = 0, CEMP_CPOBDI = 0, CEMP_INFENT0 = 0, CEMP_INFENT1 = 0, CEMP_INFENT2 = 0;
    int16_t CEMP_PRSUSWIC = 0, CEMP_NPNORE = 0, CEMP_NOCYGA = 0, CEMP_CDEVGA = 0, CEMP_NPMUPR = 0, CEMP_NPEMPL = 0;
    int16_t CEMP_NPREEM = 0, CEMP_CCPDD = 0, CEMP_CCPOBL = 0, CEMP_CAOBCLPR = 0, CEMP_PSCIRI = 0, CEMP_CANPRE = 0;
    int16_t CEMP_NOPESODI = 0, CEMP_DIASPERM = 0, CEMP_REPRUS = 0, CEMP_ACTISCPR = 0, CEMP_ACTISCDR = 0;
    int16_t CEMP_NMOSOL = 0, CEMP_PREENG_NC = 0, CEMP_LCRCONTR = 0, CEMP_LCRMONSO = 0, CEMP_LCRACESO = 0;
    int16_t CEMP_LCRDESSO = 0, CEMP_LCRCODEU = 0, CEMP_LCRSOBSO = 0, CEMP_SOLICOP1 = 0, CEMP_SOLICOP2 = 0;
    int16_t CEMP_SOLICOP3 = 0, CEMP_SOLICOP4 = 0, CEMP_SOLICOP5 = 0, CEMP_SOLICOP6 = 0, CEMP_COSOCOP1 = 0;
    int16_t CEMP_COSOCOP2 = 0, CEMP_COSOCOP3 = 0, CEMP_COSOCOP4 = 0, CEMP_COSOCOP5 = 0, CEMP_COSOCOP6 = 0;
    int16_t CEMP_ARCHNOVO = 0, CEMP_RECHCODD = 0, CEMP_RESTPLAZ = 0, CEMP_RESTTASA = 0, CEMP_RESTREEN = 0;
    int16_t CEMP_GARAADMI = 0, CEMP_GAADAUTO = 0, CEMP_MAGP = 0, CEMP_ACGR = 0, CEMP_OFNESINF = 0;
    int16_t CEMP_REPRSINF = 0, CEMP_COBRSINF = 0, CEMP_DDIA_BOFNE = 0, CEMP_DDIA_BREPR = 0, CEMP_DDIA_BCOBR = 0;
    int16_t CEMP_CONTROLTASA = 0, CEMP_CONTROLPLAZO = 0, CEMP_COMA_EVAL = 0, CEMP_COMA_DIST = 0;
    int16_t CEMP_COMA_ACTI = 0, CEMP_COMA_SIAH = 0, CEMP_COMA_SIAP = 0, CEMP_COMA_SICP = 0, CEMP_COMA_SICH = 0;
    int16_t CEMP_COMA_SIGC = 0, CEMP_COMA_ABOC = 0, CEMP_COMA_ICAR = 0, CEMP_COMA_OMCO = 0;
    int16_t CEMP_COMA_MANU_DIST = 0, CEMP_COMA_MANU_ACTI = 0, CEMP_COMA_MANU_SIGC = 0, CEMP_COMA_SCAR = 0;
    int16_t CEMP_COMA_INCO = 0, CEMP_COMA_PPMC = 0, CEMP_AUIN = 0, CEMP_OFAI = 0, CEMP_AUDI = 0, CEMP_INVE = 0;
    int16_t CEMP_AUTEMP = 0, CEMP_INVEC = 0, CEMP_CAIAU = 0, CEMP_CIIE = 0, CEMP_ANAH = 0, CEMP_CASO = 0;
    int16_t CEMP_OFAU = 0, CEMP_CRFO = 0, CEMP_MECH = 0, CEMP_DERE = 0, CEMP_ARQU = 0, CEMP_FUEFORD = 0;
    int16_t CEMP_ETDC = 0, CEMP_NRAPCA = 0, CEMP_PSAD = 0, CEMP_DECA = 0, CEMP_DSCA = 0, CEMP_NAUATR = 0;
    int16_t CEMP_DDIACOTR = 0, CEMP_VTBP = 0, CEMP_SUPRCK = 0, CEMP_CHRN = 0, CEMP_PEREORPA = 0, CEMP_NOPEEFNE = 0;
    int16_t CEMP_ESEQ = 0, CEMP_CAINRERE = 0, CEMP_IMCO = 0, CEMP_RUNI = 0, CEMP_IMPRINTC = 0, CEMP_MGIM = 0;
    int16_t CEMP_IMRE_AH = 0, CEMP_IMRE_DE = 0, CEMP_IMRE_PR = 0, CEMP_IMRE_SE = 0, CEMP_IMRE_AP = 0;
    int16_t CEMP_IMT_AH = 0, CEMP_IMT_DE = 0, CEMP_IMT_AP = 0, CEMP_IMT_PR = 0, CEMP_IMT_SE = 0, CEMP_ACIM = 0;
    int16_t CEMP_UNIFCP = 0, CEMP_RCDE = 0, CEMP_IMCO_NCND = 0, CEMP_EXAH = 0, CEMP_EXCE = 0, CEMP_AHGEGAME = 0;
    int16_t CEMP_LIPL = 0, CEMP_ENAH = 0, CEMP_ENAP = 0, CEMP_PALI = 0, CEMP_LIPA = 0, CEMP_LIPL2 = 0;
    int16_t CEMP_CRAAP = 0, CEMP_AHUSORD = 0, CEMP_DBUSORD = 0, CEMP_APUSORD = 0, CEMP_INAC = 0, CEMP_AHRAP = 0;
    int16_t CEMP_AHMEZ = 0, CEMP_APMEZ = 0, CEMP_NRAPAP = 0, CEMP_APRAH = 0, CEMP_PREL = 0, CEMP_FORLIB_MET = 0;
    int16_t CEMP_FORLIB_VER = 0, CEMP_AHCODIF = 0, CEMP_PNOAC = 0, CEMP_AHIDBC = 0, CEMP_AHSUSWIC = 0;
    int16_t CEMP_CESUSWIC = 0, CEMP_AH_TRANAUTO = 0, CEMP_AH_TRANAUTO_DP = 0, CEMP_AH_TRANAUTO_ND = 0;
    int16_t CEMP_DESCINAC = 0, CEMP_DESCINRE = 0, CEMP_SOPOCRED = 0, CEMP_SOPODEBI = 0, CEMP_AH_COBRPDDC = 0;
    int16_t CEMP_EXFO = 0, CEMP_FOGM = 0, CEMP_FOGEGAME = 0, CEMP_FINAU = 0, CEMP_INRAH = 0, CEMP_INRAP = 0;
    int16_t CEMP_INPD = 0, CEMP_DISIP = 0, CEMP_GARIC = 0, CEMP_DEDI = 0, CEMP_DEDN = 0, CEMP_FINIM = 0;
    int16_t CEMP_FOMEZ = 0, CEMP_NRAPFO = 0, CEMP_INV_recepDineroCaja = 0, CEMP_INV_controlTransito = 0;
    int16_t CEMP_INVCODIF = 0, CEMP_FOIDBC = 0, CEMP_FOSUSWIC = 0, CEMP_PAGAINPE = 0, CEMP_AUTC = 0, CEMP_EXIP = 0;
    int16_t CEMP_AHST = 0, CEMP_SETP = 0, CEMP_SETS = 0, CEMP_SETI = 0, CEMP_SEAUC = 0, CEMP_TISEC = 0;
    int16_t CEMP_DSCE = 0, CEMP_DEAU = 0, CEMP_MOID = 0, CEMP_DIDAU = 0, CEMP_DEAU2 = 0, CEMP_MOID2 = 0;
    int16_t CEMP_DSCE2 = 0, CEMP_TELEN = 0, CEMP_TELEP = 0, CEMP_TELER = 0, CEMP_VIIMACUE = 0, CEMP_PEDECHIN = 0;
    int16_t CEMP_COGM = 0, CEMP_VACUINME = 0, CEMP_CCAU1 = 0, CEMP_CCAU2 = 0, CEMP_RTIC = 0, CEMP_RTIT = 0;
    int16_t CEMP_NOCU = 0, CEMP_MODG = 0, CEMP_NRAPCS = 0, CEMP_DADCH = 0, CEMP_DADAH = 0, CEMP_DADPR = 0;
    int16_t CEMP_DADAP = 0, CEMP_DADRE = 0, CEMP_DADCO = 0, CEMP_MARDIA = 0, CEMP_CLCGEN = 0, CEMP_COSUSWIC = 0;
    int16_t CEMP_CECLIESIGU = 0, CEMP_SALS = 0, CEMP_CONTFCAS = 0, CEMP_CONTFLEG = 0, CEMP_DITIP = 0;
    int16_t CEMP_EFINAUTO = 0, CEMP_ESTASIT = 0, CEMP_NESTASIT = 0;
    int32_t CEMP_MESI = 0, CEMP_DSEN = 0, CEMP_DIASARESTAR = 0, CEMP_CUOTASARESTAR = 0, CEMP_MESESARESTAR = 0;
    int32_t CEMP_PMEI = 0, CEMP_PMEF = 0, CEMP_FECHDEFE = 0, CEMP_PROVTIPO = 0, CEMP_PROVCONV = 0;
    int32_t CEMP_PROVCLTR = 0, CEMP_NMCT = 0, CEMP_CUPE = 0, CEMP_NCACP = 0, CEMP_OTROESTA = 0, CEMP_ORDEPRES = 0;
    int32_t CEMP_CACODE = 0, CEMP_DFPR = 0, CEMP_DFMOD = 0, CEMP_VERIPAPE = 0, CEMP_VERIESCU = 0;
    int32_t CEMP_CODICOND = 0, CEMP_CANTDIEV = 0, CEMP_COMA_CPRO = 0, CEMP_COMA_CCHE = 0, CEMP_COMA_CCXP = 0;
    int32_t CEMP_COMA_MANU_CPRO = 0, CEMP_AUTOCOMA = 0, CEMP_DIASCOMA = 0, CEMP_CARACOMA = 0, CEMP_EXPIORP = 0;
    int32_t CEMP_PAGOCHEQ = 0, CEMP_PAGOTRAN = 0, CEMP_PAGOCHBA = 0, CEMP_PAGOCRCU = 0, CEMP_PAGOCJCH = 0;
    int32_t CEMP_PAGOREEG = 0, CEMP_PAGONCRE = 0, CEMP_NOCARCHE = 0, CEMP_NOCIFRSI = 0, CEMP_GRUPVINC = 0;
    int32_t CEMP_DIATRMAY = 0, CEMP_COP_AH = 0, CEMP_COP_DE = 0, CEMP_COP_PR = 0, CEMP_COP_SE = 0, CEMP_COP_AP = 0;
    int32_t CEMP_COPC = 0, CEMP_HIAH_CONCNDEB = 0, CEMP_HIAH_CONCNCRE = 0, CEMP_HIAH_MESEJECU = 0;
    int32_t CEMP_HIAH_MESEHIST = 0, CEMP_NOACCUAP = 0, CEMP_NOCARAHO = 0, CEMP_DIDICCRE = 0, CEMP_DIDICDEB = 0;
    int32_t CEMP_PEPACLAH = 0, CEMP_APTRAHOR = 0, CEMP_APTRAAPO = 0, CEMP_AHTRAHOR = 0, CEMP_AHTRAAPO = 0;
    int32_t CEMP_FOGMSUCF = 0, CEMP_DANOI = 0, CEMP_DTCON = 0, CEMP_AH_TRANAUTO_CONC_ND = 0;
    int32_t CEMP_AH_TRANAUTO_CONC_NC = 0, CEMP_CONTRA = 0, CEMP_CONINV = 0, CEMP_CONITR = 0, CEMP_CONICK = 0;
    int32_t CEMP_CONCANTI = 0, CEMP_CONCANT2 = 0, CEMP_CONCSCOB = 0, CEMP_SECULAVA = 0, CEMP_AUSCI = 0;
    int32_t CEMP_SEPR = 0, CEMP_SESO = 0, CEMP_SEIN = 0, CEMP_SMGAH = 0, CEMP_SERC = 0, CEMP_SECUC = 0;
    int32_t CEMP_SMGAP = 0, CEMP_CCEX = 0, CEMP_VIDE = 0, CEMP_VIDE2 = 0, CEMP_CCEX2 = 0, CEMP_BANKCOND = 0;
    int32_t CEMP_LBTRUSAR = 0, CEMP_LBTRAHND = 0, CEMP_LBTRAHNC = 0, CEMP_LBTRCCND = 0, CEMP_LBTRCCNC = 0;
    int32_t CEMP_LBTRPRNC = 0, CEMP_LBTRTICA = 0, CEMP_LBTRCAND = 0, CEMP_LBTRUSUA = 0, CEMP_USARCOCO = 0;
    int32_t CEMP_DIGC = 0, CEMP_DIGP = 0, CEMP_DEMI = 0, CEMP_CODIENCA = 0, CEMP_OTRAEMPR = 0, CEMP_MULTISUC = 0;
    int32_t CEMP_EVRIWEBS = 0, CEMP_EVRIREGI = 0, CEMP_EVRIPEPS = 0, CEMP_SUBDESCO = 0, CEMP_SUBCONCR = 0;
    double CEMP_TAIM = 0, CEMP_MOUS = 0, CEMP_POMUPR = 0, CEMP_MOATRPRE = 0, CEMP_PPIGI = 0, CEMP_LBTRCARG = 0;
    double CEMP_ITBI = 0, CEMP_POMADE = 0, CEMP_SITBI = 0;
    std::string CEMP_TCAL, CEMP_TACU, CEMP_TMES, CEMP_METO, CEMP_METO_SUS_CAP, CEMP_REVT, CEMP_TMOR, CEMP_MTME;
    std::string CEMP_PROVNOTA, CEMP_RUGA, CEMP_FOPA, CEMP_RUSO, CEMP_TPDE, CEMP_IREC, CEMP_TIRC, CEMP_IDRC;
    std::string CEMP_DERC, CEMP_DERC2, CEMP_ULAC, CEMP_TMESI, CEMP_INPDH, CEMP_NUAF, CEMP_PREX, CEMP_PRIM;
    std::string CEMP_HOPE, CEMP_COME, CEMP_MOLO, CEMP_RUDE, CEMP_NUBI, CEMP_NUBI2, CEMP_NUAF2, CEMP_PREX2;
    std::string CEMP_PRIM2, CEMP_HOPE2, CEMP_COME2, CEMP_MOLO2, CEMP_RUDE2, CEMP_ESTRGEDO, CEMP_AUXICONT;
    std::string CEMP_IDER;
    vb::Variant CEMP_UDEV, CEMP_NOMR, CEMP_LCUO, CEMP_ORIPAG, CEMP_TPRE, CEMP_TCLA, CEMP_TIPR, CEMP_DEST;
    vb::Variant CEMP_CHCJ, CEMP_AHRESIAL, CEMP_HIAH_FPROEJEC, CEMP_HIAH_FINAHIST, CEMP_TIIN, CEMP_FPIN, CEMP_COIH;
    vb::Variant CEMP_COID, CEMP_DPAH, CEMP_DPDE, CEMP_CODH, CEMP_CODD, CEMP_CORH, CEMP_CORD, CEMP_CNAH, CEMP_CNDE;
    vb::Variant CEMP_CCAH, CEMP_CCDE, CEMP_NCCAAH, CEMP_NCCADE, CEMP_NCAHFC, CEMP_NCDEFC, CEMP_NCAHAN, CEMP_NCDEAN;
    vb::Variant CEMP_COCAPDA, CEMP_NCPEAH, CEMP_NCPEDE, CEMP_COCA, CEMP_NCRIFA, CEMP_NCRIFD, CEMP_NCCAFA;
    vb::Variant CEMP_NCCAFD, CEMP_AHNP, CEMP_DENP, CEMP_NCRAH, CEMP_NCRDE, CEMP_NDRAH, CEMP_NDRDE, CEMP_NDEPAH;
    vb::Variant CEMP_NDEPDE, CEMP_DAAH, CEMP_DAAD, CEMP_FORE, CEMP_FODE, CEMP_CODA, CEMP_CORA, CEMP_DPAP;
    vb::Variant CEMP_CNAP, CEMP_DIAP, CEMP_APNP, CEMP_NDRAP, CEMP_NCRAP, CEMP_NCCAAP, CEMP_DAAP, CEMP_NCAPFC;
    vb::Variant CEMP_NDEPAP, CEMP_NCCAFAP, CEMP_NCRIFAP, CEMP_CCAP, CEMP_NCAHCP, CEMP_NCDECP, CEMP_RNCNC;
    vb::Variant CEMP_RNCND, CEMP_FOTR, CEMP_NCAHPRAC_DEP;

    // General configuration. Busca answers true also without a row (out-values
    // at their defaults, CUENDESU 1); it switches Sesion::Usa_Parametros off and
    // back on when ACCEPARA is 1. False: the shared handler said leave.
    bool Config_Gen_Busca(Config_General& g);
    // Writes the one row (inserts it, with CIERDISP 0 and CUENDESU 1, when the
    // table is empty). False: the handler said leave; nothing was written.
    bool Config_Gen_Registra(const Config_General& g);
    // OBLITITU, OBLIGRAC, RUTAEXPE and SUBAGENT of the row (the first two start
    // at 0, the others stay without a row); false only on leave.
    bool Config_Gen_Busca2(int16_t& oblititu, int16_t& obligrac, std::string& rutaexpe, int16_t& subagent);
    // CIERDISP of the existing row (nothing without a row); false only on leave.
    bool Config_Gen_CierreAutomatico(bool disponible);
    // Automatic closing on and available (or per cash box); false on error.
    bool Config_Gen_EsCierreAuto();
    // CATACONS (1 when `consolidado` is not 0), ESTRCATA, DATASYNC and BOCIEDIA
    // of the row; an empty table gets the row, with CIERDISP 0. False only on leave.
    bool Config_Gen_Actualiza(int16_t consolidado, std::string_view estructura, int16_t sincronizacion,
                              int16_t cierre_diario);
    // PROCCIER of the existing row (nothing without a row); false only on leave.
    bool Config_Gen_ProcesoCierre(bool en_proceso);
    // The closing process is running; false also on error.
    bool Config_Gen_EsProcesoCierre();
    // The disbursement lock (A_CONTMODU.BLOQDESE): "V" answers false while any
    // company holds it; "B" takes it for the session user in the session
    // company; "D" releases the session company's lock (with `usuario` not 0
    // only that user's). Any other action answers true. False also on leave.
    bool Config_Gen_BloqueoDesembolso(std::string_view accion, int32_t usuario);
    // The lock of a bank (CH_BANC.BLOQUSUA): "V" answers false while it is
    // locked, "B" locks, "D" unlocks; an unknown bank or action answers true
    // and writes nothing. False also on leave.
    bool Config_Gen_BloqueoBanco(std::string_view accion, int32_t banco);

    // The closing history (GE_HICI). Guarda opens a run of the process date
    // ('A'); a running entry of that date is annulled ('N') and its work
    // number handed back in `anulada` with `anulado` true, and the new entry
    // keeps it. Actualiza completes the latest running entry of that work
    // number and date ('C'; none: true, nothing written). Dates DD/MM/YYYY.
    // False only on leave.
    bool Historico_Cierre_Guarda(int32_t maquina, int32_t& anulada, std::string_view fecha_proceso,
                                 std::string_view fecha_cierre, int32_t usuario, bool& anulado);
    bool Historico_Cierre_Actualiza(int32_t maquina, std::string_view fecha_proceso, double duracion);

    // Module control of a company (A_CONTMODU, the user holding each module
    // process, 0 free; BLOQDESE the disbursement lock) and the installation's
    // CRM lock (A_CONSCONF.BLOQCRM). Busca clears nothing and leaves every
    // value as it was without a row; Registra inserts the row when missing and
    // stores BLOQCRM only when A_CONSCONF has its row. False only on leave.
    bool ControlModulo_Busca(int32_t empresa);
    bool ControlModulo_Registra(int32_t empresa);
    int32_t COMO_AHMGA = 0, COMO_AHMGD = 0, COMO_AHVMG = 0, COMO_AHAI = 0, COMO_AHCI = 0, COMO_CIGE = 0;
    int32_t COMO_INPGR = 0, COMO_CEMGR = 0, COMO_CEVMG = 0, COMO_CEDID = 0, COMO_BDESE = 0;
    int16_t COMO_BCRM = 0;

    // The company's security questions as list items: the question in 150
    // characters, its code right-aligned in 10 (-1 for a new one). Busca lists
    // those of one state ("A", "I"); Registra keeps exactly the listed ones
    // active (new ones added) and makes the company's other active ones
    // inactive. False only on leave.
    bool Seguridad_BuscaTablaPreguntas(int32_t empresa, std::string_view estado, forms::ListBox& lista);
    bool Seguridad_RegistraTablaPreguntas(int32_t empresa, forms::ListBox& lista);

    // Cash-desk settings. Busca answers true also without a row; both answer
    // false when the shared handler said leave (a save then wrote nothing).
    bool Config_Caj_Busca(int32_t empresa);
    bool Config_Caj_Registra(int32_t empresa);

    // Company configuration (Config_Emp_Busca above). Registra inserts the row
    // with FECHPROC from CEMP_FECH, and never moves the date of an existing row.
    bool Config_Emp_Registra(int32_t& empresa);
    // No failure of its own. The 55 settings that a found row always sets
    // (bank transfers, receipt summary, …) keep their values.
    void Config_Emp_Limpia();
    // Moves the business date of an existing company; false without a row.
    bool Config_Emp_FechaProcesoActualiza(int32_t empresa, std::string_view fecha);

    // Hands the readers of these records to the core routines that wait for
    // them (days per year, message contacts, document folders). The start-up
    // calls it once, before the first login.
    static void Registra_Lectores_Configuracion();
    // ==== end of general, cash-desk and company configuration ================

    // ==== Cash-desk lists, savings and contribution settings, company dates,
    // directory, chart structure, currencies, banks =========================

    // Document series (CA_SECU, CA_SESE). The caller's list items hold the
    // description (1-40), the number (41-55) and the branch or box code
    // (56-65); a per-box flag not 0 works on the box rows, 0 on the branch
    // rows. Carga answers false for an empty list; Registra replaces the
    // rows of the kind and level (an empty kind deletes nothing).
    bool Carga_Secuencia(int32_t empresa, forms::ListControl& lista, std::string_view tipo, int16_t por_caja);
    bool Registra_Secuencia(int32_t empresa, forms::ListControl& lista, std::string_view tipo, int16_t por_caja);
    // Creates (or replaces) the row of one box; nothing with the flag 0.
    bool Registra_Secuencia_caja_Nueva(int32_t empresa, int32_t caja, std::string_view tipo, int16_t por_caja,
                                       int32_t numero);
    bool Carga_Secuencia_Servicios(int32_t empresa, forms::ListControl& lista);
    bool Registra_Secuencia_Servicios(int32_t empresa, forms::ListControl& lista);

    // Savings passbook kinds (AH_LITI) in a tree: roots "R"/"U" + type code,
    // children (types sharing a root's numbers) under their "U" root.
    bool Config_Caj_LibrCarga(int32_t empresa, forms::TreeView& arbol);
    bool Config_Caj_LibrRegistra(int32_t empresa, forms::TreeView& arbol);
    // Breakdown order (CA_DASI): description 1-40, product kind 41-50, kind of
    // distribution 51-60; saved in the list's order.
    bool Config_Caj_AsigDesglose_Carga(int32_t empresa, forms::ListControl& lista, std::string_view tipo);
    bool Config_Caj_AsigDesglose_Registra(int32_t empresa, forms::ListControl& lista, std::string_view tipo);
    // Arrears ratings (PR_CAAT): Busca answers false (rating "") when no
    // range holds the average, rounded to whole days.
    bool Config_Caj_CalificacionAtraso_Busca(int32_t empresa, double dias, std::string& calificacion);
    bool Config_Caj_CalificacionAtraso_Carga(int32_t empresa, forms::ListControl& lista);
    bool Config_Caj_CalificacionAtraso_Registra(int32_t empresa, forms::ListControl& lista);
    // Vault typification (CA_BOTI): typification 41-55, movement kind 56-65.
    // Busca answers false without a row; "-" or empty reads "BO".
    bool Carga_Tipificacion_Boveda(int32_t empresa, forms::ListControl& lista);
    bool Registra_Tipificacion_Boveda(int32_t empresa, forms::ListControl& lista);
    bool Busca_Tipificacion_Boveda(int32_t empresa, std::string_view tipo, std::string& tipificacion);

    // ---- AHO_: savings settings (AH_CONF), per company and branch ----------
    int32_t AHO_EMP = 0, AHO_SUC = 0, AHO_SDE = 0, AHO_SRE = 0, AHO_SND = 0, AHO_SNC = 0, AHO_SRV = 0;
    std::string AHO_IRV, AHO_IDE, AHO_IRE, AHO_IND, AHO_INC;
    int32_t AHO_SIN = 0;
    std::string AHO_IIN;
    // ---- CER_: contribution settings (CE_CONF), the same columns -----------
    int32_t CER_EMP = 0, CER_SUC = 0, CER_SDE = 0, CER_SRE = 0, CER_SND = 0, CER_SNC = 0, CER_SRV = 0;
    std::string CER_IRV, CER_IDE, CER_IRE, CER_IND, CER_INC;
    int32_t CER_SIN = 0;
    std::string CER_IIN;

    bool Config_Aho_Busca(int32_t empresa, int32_t sucursal);
    bool Config_Aho_Registra(int32_t empresa, int32_t sucursal);
    bool Config_Cer_Busca(int32_t empresa, int32_t sucursal);
    bool Config_Cer_Registra(int32_t empresa, int32_t sucursal);
    // The movement number of a kind, drawn on the server in one call (with
    // no_actualiza the series is not advanced). A Null answer leaves
    // `numero` as passed.
    bool Config_Aho_BuscaActuSecu(int32_t empresa, int32_t sucursal, std::string_view tipo, int32_t& numero,
                                  bool no_actualiza);
    bool Config_Cer_BuscaActuSecu(int32_t empresa, int32_t sucursal, std::string_view tipo, int32_t& numero,
                                  bool no_actualiza);
    // Passbook ranges of a kind (through the kind whose numbers it shares).
    bool Config_Aho_SecLibreta(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& inicial, int32_t& final_,
                               int32_t& secuencia);
    bool Config_Cer_SecLibreta(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& inicial, int32_t& final_,
                               int32_t& secuencia);
    bool Config_Apo_SecLibreta(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& inicial, int32_t& final_,
                               int32_t& secuencia);
    // The ranges of a branch on the passbook tree: each node owning numbers
    // shows its first 20 characters and the three numbers (10 each).
    bool Config_Aho_SecLibretaBusca(int32_t empresa, int32_t sucursal, forms::TreeView& arbol);
    bool Config_Aho_SecLibretaRegistra(int32_t empresa, int32_t sucursal, forms::TreeView& arbol);
    bool Config_Cer_SecLibretaBusca(int32_t empresa, int32_t sucursal, forms::TreeView& arbol);
    bool Config_Cer_SecLibretaRegistra(int32_t empresa, int32_t sucursal, forms::TreeView& arbol);
    bool Config_Apo_SecLibretaBusca(int32_t empresa, int32_t sucursal, forms::TreeView& arbol);
    bool Config_Apo_SecLibretaRegistra(int32_t empresa, int32_t sucursal, forms::TreeView& arbol);
    // Contribution passbook kinds (CE_LITI), as the savings tree.
    bool Config_Apo_LibrCarga(int32_t empresa, forms::TreeView& arbol);
    bool Config_Apo_LibrRegistra(int32_t empresa, forms::TreeView& arbol);

    // Company holidays (AD_LIBR): long items ("Diciembre, 25 del 2024" in
    // 1-30, the date in 31-40) in date order, short items DD/MM/YYYY;
    // FechaRegis replaces the holidays by the long list's dates.
    bool Config_Emp_FechaCarga(int32_t empresa, forms::ListControl& lista);
    bool Config_Emp_FechaCarga2(int32_t empresa, forms::ListControl& lista);
    bool Config_Emp_FechaRegis(int32_t empresa, forms::ListControl& lista);
    // Supplier withholdings (Qadsure, AD_SURE): identifier and description
    // 1-40, "X" at 41 when always included, code 56-65.
    bool Config_Emp_BuscaRetencionesSuplidores(int32_t empresa, forms::ListControl& lista,
                                               ado::Connection* con = nullptr);
    bool Config_Emp_RegistraRetencionesSuplidores(int32_t empresa, forms::ListControl& lista);

    // ---- DIR_: one entry of the telephone directory (A_TELEDIRE) -----------
    std::string DIR_NOM, DIR_CON, DIR_DIR, DIR_TEL, DIR_APA, DIR_EMA, DIR_CEL, DIR_FAX, DIR_RNC;
    vb::Variant DIR_PRO;  // province code or Null
    std::string DIR_NOT;
    // Busca answers false for an empty or unknown code (an empty code changes nothing).
    bool Directo_Busca(std::string_view codigo);
    bool Directo_Registra(std::string_view codigo);
    bool Directo_Existe(std::string_view codigo);
    bool Directo_Borra(std::string_view codigo);
    // An empty order becomes "NOMBDIRE" (written back); the filter is a WHERE
    // clause composed by the caller with its values quote-doubled.
    bool Directo_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);

    // ---- CAT_: one entry of the shared chart structure (A_CONSCUEN) --------
    std::string CAT_NOM;
    vb::Variant CAT_TIT;  // Boolean: a heading account
    int16_t CAT_SUB = 0, CAT_NIV = 0, CAT_NFI = 0;
    void Catalog_Limpia();
    // Busca and Existe answer false for Null; Registra records the change for
    // the branches only when `sincroniza` is set (a deletion always).
    bool Catalog_Busca(const vb::Variant& identificador);
    bool Catalog_Registra(std::string_view identificador, bool sincroniza);
    bool Catalog_Existe(const vb::Variant& identificador);
    bool Catalog_Borra(std::string_view identificador);
    bool Catalog_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);

    // Currencies enabled per company and module (AD_COMO). The caller's list
    // items hold the currency code at 41-50; the combo's at 101-110.
    bool Config_Moneda_TiposCarga(int32_t empresa, std::string_view modulo, forms::ListBox& lista);
    bool Config_Moneda_TiposRegis(int32_t empresa, std::string_view modulo, forms::ListBox& lista);
    // `condicion` is SQL composed by the caller ("AND TIPOMODU = 'PR'").
    void Moneda_Instrumento_Carga(int32_t empresa, forms::ComboBox& combo, std::string_view condicion,
                                  bool agrega_local, bool sin_relleno);
    bool Verifica_Uso_Moneda(int32_t empresa, std::string_view modulo);

    // ---- CHE_: banks-and-cheques settings (CH_CONF) ------------------------
    int32_t CHE_NSOL = 0, CHE_NREC = 0, CHE_CCHE = 0;
    vb::Variant CHE_BPRE;
    int16_t CHE_GESE = 0;  // −1/0
    vb::Variant CHE_FCIE;
    int16_t CHE_RECH = 0;
    vb::Variant CHE_CORE;
    int32_t CHE_NTRA = 0;
    std::string CHE_PREF;
    int16_t CHE_IMSO = 0;
    vb::Variant CHE_HCIE;
    int16_t CHE_IMSP = 0;
    std::string CHE_NPRE;
    int16_t CHE_OBVERI = 0, CHE_ICOM = 0;
    // Busca clears part of the group (CHE_CCHE, CHE_BPRE, CHE_RECH, CHE_CORE
    // and CHE_NTRA keep earlier values) and answers true also without a row.
    bool Config_Che_Busca(int32_t empresa);
    bool Config_Che_Registra(int32_t empresa);

    // ---- Required fields of loan applications (PR_COSO), know-your-customer
    // switches (GE_COCC) and required fields of savings accounts (AH_OBLI).
    // A flag is 1 when the field is required.
    // Loader of a class row, applicant and co-applicant: 1 required, counts as numbers.
    struct Obligatorios_Personas {
        int16_t SOLIINGR = 0, SOLIESSI = 0, SOLIRPER = 0, SOLIRCOM = 0, SOLIRFAM = 0, SOLIRBAN = 0, SOLICYIN = 0, SOLICYFN = 0;
        int16_t SOLICYCE = 0, SOLINETI = 0, SOLINEDA = 0, SOLIEMDA = 0, SOLICADE = 0, SOLICREP = 0, SOLICREC = 0, SOLICREF = 0;
        int16_t SOLICREB = 0, COSOINGR = 0, COSOESSI = 0, COSORPER = 0, COSORFAM = 0, COSORBAN = 0, COSOCYIN = 0, COSOCYFN = 0;
        int16_t COSOCYCE = 0, COSONETI = 0, COSONEDA = 0, COSOEMDA = 0, COSOCADE = 0, COSOCREP = 0, COSOCREF = 0, COSOCREB = 0;
        int16_t SOLITICU = 0, SOLINUCU = 0, COSOTICU = 0, COSONUCU = 0;
    };
    // Loader of a class row, the loan, its guarantees and guarantors.
    struct Obligatorios_Prestamo {
        int16_t PRESPROP = 0, PRESREFE = 0, PRESGARA = 0, PRESTIRE = 0, PRESDICO = 0, PRESHOVI = 0, PRESDIVI = 0, PRESCARA = 0;
        int16_t PRESTINE = 0, PRESOFNE = 0, PRESREPR = 0, PRESCOBR = 0, PRESGRUP = 0, PRESDEST = 0, PRESANAL = 0, PRESPROM = 0;
        int16_t APLIRCRS = 0, APLIRCRC = 0, APLICFHA = 0, APLIPOLI = 0, APLIRETA = 0, OBLIDIRE = 0, OBLIDIR1 = 0, OBLIDIR2 = 0;
        int16_t OBLIOCUP = 0, OBLITIPO = 0;
        int32_t DIASSOLI = 0;
        int16_t GARAPCON = 0, GARAPFOR = 0, GARAPGAD = 0, GARAPRGA = 0, GARAPFPO = 0, GARAPFVP = 0, PRESCURE = 0, PRESCOME = 0;
        int16_t PRESREFP = 0, PRESNORE = 0, PRESFACR = 0, PRESCUPI = 0, PRESFERE = 0, PRESORCR = 0, PRESSUSE = 0, PRESPRUS = 0;
        int16_t PRESMUUS = 0, GARAPRVI = 0, PRESTIIN = 0, PRESRARD = 0, CANTGAPF = 0, CANTFIPF = 0, CANTGAPJ = 0, CANTFIPJ = 0;
    };
    // Writer of a class row; the counts are the texts the window holds.
    struct Obligatorios_Clase {
        int16_t SOLIINGR = 0, SOLIESSI = 0, SOLIRPER = 0, SOLIRCOM = 0, SOLIRFAM = 0, SOLIRBAN = 0, SOLICYIN = 0, SOLICYFN = 0;
        int16_t SOLICYCE = 0, SOLINETI = 0, SOLINEDA = 0, SOLIEMDA = 0, SOLICADE = 0, SOLITICU = 0, SOLINUCU = 0, SOLIOBDI = 0;
        int16_t SOLIOBCA = 0, SOLIOBCS = 0, COSOINGR = 0, COSOESSI = 0, COSORPER = 0, COSORFAM = 0, COSORBAN = 0, COSOCYIN = 0;
        int16_t COSOCYFN = 0, COSOCYCE = 0, COSONETI = 0, COSONEDA = 0, COSOEMDA = 0, COSOCADE = 0, COSOTICU = 0, COSONUCU = 0;
        int16_t COSOOBDI = 0, COSOOBCA = 0, COSOOBCS = 0;
        std::string SOLICREP, SOLICREC, SOLICREF, SOLICREB, COSOCREP, COSOCREF, COSOCREB;
        int16_t CANTGAPF = 0, CANTFIPF = 0, CANTGAPJ = 0, CANTFIPJ = 0, PRESPROP = 0, PRESREFE = 0, PRESGARA = 0, PRESTIRE = 0;
        int16_t PRESDICO = 0, PRESHOVI = 0, PRESDIVI = 0, PRESCARA = 0, PRESTINE = 0, PRESOFNE = 0, PRESREPR = 0, PRESCOBR = 0;
        int16_t PRESGRUP = 0, PRESDEST = 0, PRESANAL = 0, PRESPROM = 0, APLIRCRS = 0, APLIRCRC = 0, APLICFHA = 0, APLIPOLI = 0;
        int16_t APLIRETA = 0, OBLIDIRE = 0, OBLIDIR1 = 0, OBLIDIR2 = 0, OBLIOCUP = 0, OBLITIPO = 0;
        int32_t DIASSOLI = 0;
        int16_t GARAPCON = 0, GARAPFOR = 0, GARAPGAD = 0, GARAPRGA = 0, GARAPFPO = 0, GARAPFVP = 0, OBLINOVE = 0, OBLIDIVE = 0;
        int16_t OBLICEVE = 0, GARAPRVI = 0, PRESCURE = 0, PRESCOME = 0, PRESREFP = 0, PRESNORE = 0, PRESFACR = 0, PRESCUPI = 0;
        int16_t PRESFERE = 0, PRESORCR = 0;
        int32_t CATEMOBS = 0, CATEFOBS = 0, CATEROBS = 0, CATEMOBC = 0, CATEFOBC = 0, CATEROBC = 0;
        int16_t BLDASOLI = 0, BLDACOSO = 0, PRESSUSE = 0, PRESPRUS = 0, PRESMUUS = 0, PRESTIIN = 0, PRESRARD = 0, SOLIORIP = 0;
    };
    // Loader of the general row (class 0 or Null).
    struct Obligatorios_Generales {
        int16_t GARAREGI = 0, GARAFETA = 0, GARAFEVT = 0, GARAUBIC = 0, GARACLAS = 0, GARAFEAD = 0, GARAFERE = 0, GARAANCO = 0;
        int16_t GARAFEPO = 0, GARAFEVP = 0, GARAENEM = 0, GARAIDEN = 0, GARARAGA = 0, GARAPROP = 0, GARAGARA = 0, GARANOTA = 0;
        int16_t GARAVTIP = 0, GARAVMAR = 0, GARAVMOD = 0, GARAVCOL = 0, GARAVANO = 0, GARAVCHA = 0, GARAVNMO = 0, GARAVNSE = 0;
        int16_t GARAVPLA = 0, GARAVPUE = 0, GARAVPAS = 0, GARAVDUE = 0, GARAVPOL = 0, GARASNSO = 0, GARASNMA = 0, GARASPOR = 0;
        int16_t GARASNLI = 0, GARASNFO = 0, GARASMUN = 0, GARASEXT = 0, GARASPAR = 0, GARASDCA = 0, GARASLIM = 0, GARASVTE = 0;
        int16_t GARASATE = 0, GARASVCO = 0, GARASACO = 0, GARASPRO = 0, SOLINACI = 0, SOLIDIRE = 0, SOLIMAIL = 0, SOLITELE = 0;
        int16_t SOLIFENA = 0, SOLIPASA = 0, SOLIASOC = 0, SOLIPROY = 0, SOLIEMIS = 0, SOLIPRTV = 0, SOLIFEPR = 0;
        int32_t CARAMINI = 0;
        int16_t GARAPRVI = 0, PRESTIIN = 0;
    };
    // Writer of the general row: only these columns of it.
    struct Obligatorios_General {
        int32_t CARAMINI = 0;
        int16_t GARAREGI = 0, GARAFETA = 0, GARAFEVT = 0, GARAUBIC = 0, GARACLAS = 0, GARAFEAD = 0, GARAFERE = 0, GARAANCO = 0;
        int16_t GARAFEPO = 0, GARAFEVP = 0, GARAENEM = 0, GARAIDEN = 0, GARARAGA = 0, GARAPROP = 0, GARAGARA = 0, GARANOTA = 0;
        int16_t GARAVTIP = 0, GARAVMAR = 0, GARAVMOD = 0, GARAVCOL = 0, GARAVANO = 0, GARAVCHA = 0, GARAVNMO = 0, GARAVNSE = 0;
        int16_t GARAVPLA = 0, GARAVPUE = 0, GARAVPAS = 0, GARAVDUE = 0, GARAVPOL = 0, GARASNSO = 0, GARASNMA = 0, GARASPOR = 0;
        int16_t GARASNLI = 0, GARASNFO = 0, GARASMUN = 0, GARASEXT = 0, GARASPAR = 0, GARASDCA = 0, GARASLIM = 0, GARASVTE = 0;
        int16_t GARASATE = 0, GARASVCO = 0, GARASACO = 0, GARASPRO = 0, GARACAIM = 0, GARAPRVI = 0, SOLINACI = 0, SOLIDIRE = 0;
        int16_t SOLIMAIL = 0, SOLIFENA = 0, SOLITELE = 0, SOLIPASA = 0, SOLIASOC = 0, SOLIPROY = 0, SOLIEMIS = 0, SOLIPRTV = 0;
        int16_t SOLIFEPR = 0, SOLIFEVI = 0, SOLITIVI = 0, SOLIAÑVI = 0, SOLIPEAP = 0, SOLIMOAP = 0, SOLIEFEC = 0, SOLIPREG = 0;
        int16_t SOLIINVE = 0, SOLIPURE = 0, SOLIOTDI = 0, PRESSUSE = 0, PRESPRUS = 0, PRESMUUS = 0, PRESTIIN = 0, SOLIORIP = 0;
    };

    // Members filled by the general loader (the flags of the general row
    // that the application and customer windows read from the record).
    int16_t SOLIFEVI = 0, SOLITIVI = 0, SOLIAÑVI = 0, SOLIPEAP = 0, SOLIMOAP = 0, SOLIEFEC = 0, SOLIPREG = 0;
    int16_t SOLIINVE = 0, SOLIPURE = 0, SOLIOTDI = 0, CANTGAPF = 0, CANTFIPF = 0, CANTGAPJ = 0, CANTFIPJ = 0;
    int16_t GEN_BLDASOLI = 0, GEN_BLDACOSO = 0, GEN_OBSOLIDI = 0, GEN_OBSOLICA = 0, GEN_OBSOLICS = 0;
    int16_t GEN_OBCOSODI = 0, GEN_OBCOSOCA = 0, GEN_OBCOSOCS = 0, GEN_OBLINOVE = 0, GEN_OBLIDIVE = 0, GEN_OBLICEVE = 0;
    vb::Variant GEN_OBGARACAIM;  // the number read (never Null after a load)
    int16_t GEN_SOLIORIP = 0;

    // Loaders of a class row: true also without a row (everything 0 but
    // SOLICYCE and COSOCYCE, and DIASSOLI, which keep what was passed).
    // Class 0 finds only a row stored with 0.
    bool Config_Pre_CarCamposObli1(int32_t empresa, int32_t clase, Obligatorios_Personas& o);
    bool Config_Pre_CarCamposObli2(int32_t empresa, int32_t clase, Obligatorios_Prestamo& o);  // and GEN_SOLIORIP
    // The general row (class 0 or Null) into `o` and the members above.
    bool Config_Pre_CarCamposObliGenerales(int32_t empresa, Obligatorios_Generales& o);
    // Writers: each writes only its own columns of the row, adding it when missing.
    bool Config_Pre_RegCamposObligatorios(int32_t empresa, int32_t clase, const Obligatorios_Clase& o);
    bool Config_Pre_RegCamposObligatoriosGeneral(int32_t empresa, const Obligatorios_General& o);
    // One switch per identifier; a switch without a row and off adds none.
    bool Config_Pre_RegCamposObligatoriosConozca(int32_t empresa, const std::vector<int16_t>& valores,
                                                 const std::vector<std::string>& identificadores);
    // Savings class: `existe` −1 when the class has a row; without one the
    // flags stay as passed. The writer treats a Null class as 0.
    bool Config_Aho_CamposObligatorios(int32_t empresa, int32_t clase, int16_t (&obligatorios)[7], int16_t& existe);
    bool Config_Aho_RegCamposObligatorios(int32_t empresa, int32_t clase, const int16_t (&obligatorios)[7]);

private:
    void Config_Aho_Limpia();
    void Config_Cer_Limpia();
    void Config_Pre_Limpia();
    bool Config_Pre_Guarda(int32_t empresa, int32_t sucursal);
};
