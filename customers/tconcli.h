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

namespace forms { class ListControl; class ListBox; class ListView; class FlexGrid; class DataControl; }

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
    // ---- Registration through the database (pa_Cliente_Registra with the
    // lists staged under CODIUNIC; pa_Cliente_RegistraHeader for the main
    // fields). True with the saved code in CODICLIE; false otherwise, CODICLIE
    // untouched. A refusal the procedure foresaw (ErrorEspe 1) is told and
    // written to "ERROR_REGISTRO_CLIENTE.LOG"; with MensajeAuto no box is
    // shown and the reason comes back in mensajeTexto. Nothing stays open on
    // ConDat afterwards: the caller must hold no transaction around it.
    bool Cliente_SpRegistra(int32_t CODIUNIC, int32_t CODEMP, int32_t& CODICLIE, int16_t IDMANUAL,
                            std::string& mensajeTexto, bool MensajeAuto);
    bool Cliente_SpRegistraHeader(int32_t CODIUNIC, int32_t CODEMP, int32_t& CODICLIE, bool SIN_DETALLE);

    // ---- Sub-record lists: fixed-column lines (codes from column 101) that
    // the windows show, loaded from the customer's tables and staged as
    // TGECLIE/TGECLDI rows of a batch. Each false only when the handler left.
    bool Cliente_TelefonoCarga(int32_t CODICLIE, forms::ListControl& lista);
    // Deletes the batch's TGECLIE rows first only when `limpia` is 1.
    bool Cliente_Telefono(int32_t CODIUNIC, forms::ListControl& lista, int16_t limpia);
    // The first three phones as text ("TIPO: número" with the type).
    bool Cliente_TelefonoBusca(int32_t CODICLIE, std::string& tel1, std::string& tel2, std::string& tel3,
                               int32_t con_tipo);
    bool Cliente_PersonaCarga(int32_t CODICLIE, forms::ListControl& lista);
    // Empties the control; `filtro` is calling code's extra condition.
    void Cliente_PersonaCargaRelacionado(forms::ListControl& lista, int32_t CODICLIE, std::string_view filtro);
    bool Cliente_Persona(int32_t CODIUNIC, forms::ListControl& lista);
    bool Cliente_FactorCarga(int32_t CODICLIE, forms::ListBox& factores, forms::ListBox& subclases);
    bool Cliente_FactorRiesgo(int32_t CODIUNIC, forms::ListBox& factores, forms::ListBox& subclases);
    bool Cliente_DirecEmail_Carga(int32_t CODICLIE, forms::ListControl& direcciones, forms::ListControl& correos);
    bool Cliente_DirecEmail(int32_t CODIUNIC, forms::ListControl& direcciones, forms::ListControl& correos);
    bool Cliente_Otros_Carga(int32_t CODICLIE, forms::ListControl& pasatiempos, forms::ListControl& asociaciones,
                             forms::ListControl& proyectos, forms::ListControl& emisoras,
                             forms::ListControl& programas);
    // Deletes the batch's TGECLDI rows first only when `limpia` is 1.
    bool Cliente_Otros(int32_t CODIUNIC, forms::ListControl& pasatiempos, forms::ListControl& asociaciones,
                       forms::ListControl& proyectos, forms::ListControl& emisoras, forms::ListControl& programas,
                       int16_t limpia);

    // ---- Statement lines, documents and other data, payment origins and
    // transfer accounts, between the customer's tables and the work rows of a
    // window. The definitive direction replaces the customer's rows in one
    // transaction. False for a definitive copy without a customer (code < 1)
    // or when the handler left.
    bool Flujo_Efectivo_Inserta(int32_t NUMEMAQU, int32_t CODICLIE, bool EsDefinitivo);
    bool Estado_Situacion_Inserta(int32_t NUMEMAQU, int32_t CODICLIE, bool EsDefinitivo);
    bool OtrosDatosCliente_Inserta(int32_t NUMEMAQU, int32_t CODICLIE, bool EsDefinitivo, int16_t conozcaSuCliente);
    bool Cliente_OrigenDePagoCarga(int32_t CODICLIE, int32_t NUMEMAQU);
    bool Carga_ViaTransferecia(int32_t CODICLIE, int32_t NUMEMAQU, std::string& tipo);
    // Failures reach the caller (vb::Error).
    void Limpia_Temporales_Otros(int32_t NUMEMAQU);

    // ---- State and eligibility.
    // True for states A, I, R and P; a black-listed customer ("L") may have
    // his notes shown (Fgevino) when PresentarNota asks.
    bool Cliente_VerificaEstado(int32_t CODICLIE, bool PresentarNota);
    // Through pa_Cliente_CambiaEstado; false with the database's message shown.
    bool Cliente_CambiaEstado(int32_t empresa, int32_t CODICLIE, std::string_view ESTANUEV, int32_t usuario,
                              std::string_view nota);
    // True when nothing open (balances, holdings, loans, applications,
    // investments, in-transit operations, employment) keeps him from retiring.
    bool Cliente_ValidaEstRetirado(int32_t empresa, int32_t CODICLIE);
    bool Cliente_TieneRechazo(int32_t empresa, int32_t CODICLIE, std::string& nombre, std::string& apellido1,
                              std::string& apellido2, std::string& mensaje);
    void Cliente_CantidadCodeudorGarante(int32_t empresa, int32_t CODICLIE, bool EvaluaPrestamosCliente,
                                         int32_t& cantidad, std::string& mensaje);
    void Cliente_CantidadSolicitud(int32_t empresa, int32_t CODICLIE, int32_t& cantidad, std::string& mensaje);
    bool Cliente_OcupacionNoPermitePrestamos(int32_t CODICLIE);

    // ---- Notes (GE_CLNO). The code comes back in CODICLNO.
    bool ClienteNota_Registra(int32_t& CODICLNO, int32_t CODICLIE, std::string_view FECHCLNO,
                              std::string_view HORACLNO, std::string_view ORIGCLNO, int32_t usuario,
                              std::string_view nota, int16_t PRESNOTA);
    bool ClienteNota_Borrar(int32_t& CODICLNO);

    // ---- Mail with attachments: files staged in TEMP_GE_EMAI_DA, then the
    // mail made by pa_Notificaciones_CrearMailAdjunto.
    bool GuardarAdjuntos(int32_t CODICLIE, std::string_view NUMEMAQU, std::string_view RUTADOAD,
                         int16_t LIMPIARTEMPORAL);
    bool CrearCorreosAdjuntos(int32_t CODICLIE, int32_t NUMEMAQU, std::string_view DESCORIG,
                              std::string_view TITUMAIL, std::string_view CUERMAIL, std::string_view PIEMAIL,
                              bool USARHTML, bool sinCommit, std::string_view FECHENVIO, int32_t CODIEMTR,
                              int32_t CODINOTI, const vb::Variant& CODIPRES);

    // ---- Class, dossier number and spouse.
    bool Cliente_BuscaClasificacion(int32_t CODICLIE, int32_t& clase);
    bool Cliente_ActualizaClasificacion(int32_t CODICLIE);
    // The next dossier number (13 characters); "" on failure. The running
    // number is read without a lock: the window checks it again on saving.
    std::string Cliente_ExpedienteForma(const int32_t& CODICLIE, std::string_view nombre, std::string_view apellido,
                                        std::string_view RazonSocial, std::string_view IDENUBCL);
    // "True" when another customer holds the number, else "False".
    std::string Cliente_ExpedienteExiste(int32_t CODICLIE, std::string_view UBICEXPE);
    std::string CLIENTE_CONYUGUE(int32_t CODICLIE);
    bool RELACION_CLICONYUGUE(int32_t CODICLI, int32_t Codcon);
    int16_t PARIENTE_CONYUGUE();

    // ---- Search grid, state lists and single-row changes. FILTRO and ORDER
    // are composed by calling code, user text quote-doubled.
    bool Cliente_Consulta(forms::DataControl& Regis, std::string_view FILTRO, std::string_view ORDER,
                          const vb::Variant& RETOREGI2 = vb::Variant());
    bool Cliente_ExisteIde(int32_t Empr, std::string_view IDENCLIE, std::string_view FILTRO);
    void Estado_Cliente_Carga(forms::ListControl& lista, std::string_view FILTRO, bool sinEspacio, int16_t SIN_CODIGO);
    void Carga_Estado_Clientes(forms::ListControl& Cesta, bool AgregaTodos);
    bool Cliente_ActualizaCampo(int32_t Empr, int32_t CODICLIE, std::string_view CAMPO, const vb::Variant& valor);
    bool Cliente_Borra(int32_t CODICLIE);
};
