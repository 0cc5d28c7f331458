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
// source file, and let config::Busca_Grupo / config::Registra_Grupo do the
// reading and writing.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/registro_fiscal.h"
#include "vb/variant.h"

namespace ado { class Connection; }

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
    // Company configuration (AD_CONF). Built with its own family; until then
    // the call fails through the shared handler under "Config_Emp_Busca".
    bool Config_Emp_Busca(int32_t& empresa);

    // Accounting settings (CO_CFG) and journal-entry types (CO_TIPI).
    bool Config_Conta_Busca(int32_t empresa, ado::Connection* con = nullptr);
    bool Config_Conta_Registra(int32_t empresa);
    // The next number of a journal-entry type (1 for an unknown type, nothing
    // stored); with `actualiza` the number is stored. 0 on failure.
    int32_t Config_ContaTipi_Secu(int32_t empresa, std::string_view tipo, bool actualiza);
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

    // Company master (AD_EMPR). Busca answers false for a Null or unknown code.
    bool Empresa_Busca(const vb::Variant& codigo, ado::Connection* con = nullptr);
    bool Empresa_Registra(int32_t codigo);
    bool Empresa_Borra(int32_t codigo);
    bool Empresa_IDENT_Existe(std::string_view identificador);
    bool Empresa_FotoRegis(int32_t codigo, std::string_view ruta);
    bool Empresa_IntegraCatalogo(int32_t codigo);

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

private:
    void Config_Pre_Limpia();
    bool Config_Pre_Guarda(int32_t empresa, int32_t sucursal);
};
