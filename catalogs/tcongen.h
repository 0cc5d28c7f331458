#pragma once
// TConGen, the general catalogs: one method family per catalog table (the
// address hierarchy, nationalities, branches) and the generic code-table
// engine (General_*, GenIden_*) through which most small catalogs are read,
// listed and kept. A window keeps one instance for its lifetime.
//
// Results: true is the system's −1 (found, saved, deleted), false its 0. No
// method shows a message of its own; an unexpected error goes to the shared
// handler (Rutinas::Maneja_Error) under the method's name, and on "leave" the
// method answers what it had reached (false before its decisive step). The
// list fillers (_Carga) keep the items added so far.
//
// List items carry the row's code at a fixed character position (41 unless
// the caller gives other widths), read back with Rutinas::Busca_ItemLista.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogs/tconconc.h"
#include "catalogs/tconserv.h"
#include "vb/variant.h"

namespace ado { class Connection; }
namespace forms {
class DataControl;
class FlexGrid;
class ListBox;
class ListControl;
class ListView;
}  // namespace forms

// A whole branch row as Sucursal_Busca answers it and Sucursal_Registra
// writes it, in the system's order of arguments.
struct DatosSucursal {
    std::string IDENSUCU;   // identifier
    std::string DESCSUCU;   // name
    std::string DIRESUCU;   // address
    std::string TELESUCU;   // telephone 1
    int32_t CKSOSUCU = 0;   // cheques may be requested by deposit movements
    int32_t ENCADEPR = 0;   // disbursement cheques go through the cash desk
    std::string TIPORECI;   // receipt format: "P" small receipts
    int16_t GENECHEQ = 0;   // the branch prints cheques
    double MMAXCHEQ = 0;    // highest cheque amount
    int32_t DEFEPAIS = 0;   // default country, province, municipality, sector, neighbourhood
    int32_t DEFEPROV = 0;
    int32_t DEFEMUNI = 0;
    int32_t DEFESECT = 0;
    int32_t DEFEENSA = 0;
    int16_t OFICPRIN = 0;   // main office
    int16_t SUCUREMO = 0;   // remote-access branch
    int32_t CUCOCXCO = 0;   // inter-branch receivable account
    int32_t CUCOCXPA = 0;   // inter-branch payable account
    int32_t DEFEDIMU = 0;   // default municipal district
    int32_t DEFENACI = 0;   // default nationality
    std::string TELESUC2;
    std::string FAXSUCUR;
    std::string APARSUCU;   // post-office box
    std::string FECHAUTO;   // authorisation date DD/MM/YYYY, "" when none
    std::string FECHAPER;   // opening date DD/MM/YYYY, "" when none
    std::string NUMEAPRO;   // approval number
    int32_t NUMEEMPL = 0;   // employees
    double LONGITUD = 0;
    double SUCULATI = 0;    // latitude
    int32_t NUMEOFIC = 0;   // office number
    std::string NOTASUC1, NOTASUC2, NOTASUC3, NOTASUC4, NOTASUC5;
    int32_t CODTIDIR = 0;   // address type (GE_TIPDI)
};

// Movement concepts and cash-desk services are families of the general
// catalogs too: callers reach them through the same instance.
class TConGen : public TConConc, public TConServ {
public:
    TConGen();
    ~TConGen();

    // ---- Risk properties of the address families: loaded by _Busca and
    // _Buscacod from the row found (kept when nothing is found), written by
    // _Registra.
    vb::Variant Naci_CODICLRI, Naci_CODINVRI;  // countries
    vb::Variant Prov_CODICLRI, Prov_CODINVRI;
    int32_t Muni_CODICLRI = 0, Muni_CODINVRI = 0;
    vb::Variant Dimu_CODICLRI, Dimu_CODINVRI;
    // Spouse flag of a kinship (GE_PARE.PARECONY): set by GenIden_Busca, written by GenIden_Registra.
    int32_t CKPARE = 0;

    // ---- Assignment users of the customer-relationship area (CM_USAS):
    // identifier and name of a person work is assigned to, and the system user
    // it is. Busca fills the outputs untrimmed, BuscaIde trimmed (false for an
    // empty identifier). Existe turns a non-empty extra condition into
    // " AND <condition>" (written back). Registra adds the row when the code
    // has none and answers its code. Borra is true only when a row went.
    bool UsuarioAsignacion_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& nombre,
                                 int32_t& usuario);
    bool UsuarioAsignacion_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& nombre,
                                    int32_t& usuario);
    bool UsuarioAsignacion_Existe(int32_t empresa, const std::string& iden, std::string& condicion);
    bool UsuarioAsignacion_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                    const std::string& nombre, int32_t usuario);
    bool UsuarioAsignacion_Borra(int32_t empresa, int32_t codigo);
    // Items: identifier (padded to 10 unless trimmed), a blank and the name in
    // 40, then the code (position 41).
    void UsuarioAsignacion_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro,
                                 bool iden_recortado);
    bool UsuarioAsignacion_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                    std::string orden);
    // ---- Suppliers a user works with (CP_USSU). Items: identifier in 10, two
    // blanks, name in 38, then the supplier code (position 51). Regis replaces
    // the user's suppliers by every item of the list, all or nothing.
    bool Usuarios_Proveedor_Carga(int32_t empresa, int32_t usuario, forms::ListControl& lista);
    bool Usuarios_Proveedor_Regis(int32_t empresa, int32_t usuario, forms::ListControl& lista);

    // ---- Countries (GE_PAIS)
    bool Pais_Borra(int32_t codigo);
    // Code 0 (or one with no row) adds a row; its new code comes back.
    bool Pais_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                       const vb::Variant& factor_riesgo, const std::string& ltbr);
    bool Pais_Busca(int32_t& codigo, std::string& iden, std::string& desc, std::string& ltbr);
    bool Pais_Buscacod(int32_t codigo, std::string& iden, std::string& desc, int32_t& factor_riesgo,
                       std::string& ltbr);
    void Pais_Carga(forms::ListControl& lista, std::string_view filtro);
    bool Pais_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool Pais_Existe(const std::string& iden, std::string_view filtro);

    // ---- Provinces (GE_PROV, view Qgeprov)
    bool Provincia_Borra(int32_t codigo);
    // A country code of 0 or more restricts the search to it; negative: any country.
    bool Provincia_Busca(int32_t& codigo, std::string& iden, std::string& desc, std::string& iden_pais,
                         int32_t& region, std::string& iden_sup, int32_t codigo_pais);
    bool Provincia_Buscacod(int32_t codigo, std::string& iden, std::string& desc, std::string& iden_pais,
                            int32_t& region, std::string& iden_sup);
    void Provincia_Carga(forms::ListControl& lista, std::string_view filtro, bool sin_relleno = false);
    bool Provincia_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool Provincia_Existe(const std::string& iden, int32_t codigo_pais, std::string_view filtro);
    bool Provincia_Registra(int32_t& codigo, int32_t codigo_pais, const std::string& iden, const std::string& desc,
                            int32_t region, const std::string& iden_sup);

    // ---- Municipalities (GE_MUNI, view Qgemuni2)
    bool Municipio_Borra(int32_t codigo);
    bool Municipio_Busca(int32_t& codigo, std::string& iden, std::string& desc, std::string& iden_provincia,
                         std::string_view filtro, std::string& iden_sup, std::string& iden_sup_provincia);
    bool Municipio_Buscacod(int32_t codigo, std::string& iden, std::string& desc, std::string& iden_provincia,
                            std::string_view filtro, std::string& iden_sup, int32_t& codigo_provincia);
    void Municipio_Carga(forms::ListControl& lista, std::string_view filtro, bool sin_relleno = false);
    bool Municipio_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool Municipio_Existe(const std::string& iden, int32_t codigo_provincia, std::string_view filtro);
    bool Municipio_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                            const std::string& codigo_provincia, const std::string& iden_sup);

    // ---- Municipal districts (GE_DIMU, view Qgedimu2)
    bool DistritoMunicipal_Borra(int32_t codigo);
    bool Distritomunicipal_Busca(int32_t& codigo, std::string& iden, std::string& desc, std::string& iden_municipio,
                                 std::string_view filtro, std::string& iden_sup);
    bool Distritomunicipal_Buscacod(int32_t codigo, std::string& iden, std::string& desc,
                                    std::string& iden_municipio, std::string_view filtro, std::string& iden_sup,
                                    int32_t& codigo_municipio);
    void Distritomunicipal_Carga(forms::ListControl& lista, std::string_view filtro);
    bool Distritomunicipal_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool Distritomunicipal_Existe(const std::string& iden, int32_t codigo_municipio, std::string_view filtro);
    bool Distritomunicipal_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                    const std::string& codigo_municipio, const std::string& iden_sup);

    // ---- Nationalities (GE_NACI)
    bool Nacionalidad_Borra(int32_t codigo);
    // An existing nationality keeps its identifier whatever is passed.
    bool Nacionalidad_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                               int32_t codigo_pais);
    bool Nacionalidad_Busca(int32_t& codigo, std::string& iden, std::string& desc, int32_t& codigo_pais);
    bool Nacionalidad_Buscacod(int32_t codigo, std::string& iden, std::string& desc, int32_t& codigo_pais);
    void Nacionalidad_Carga(forms::ListControl& lista, std::string_view filtro, bool sin_relleno);
    bool Nacionalidad_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool Nacionalidad_Existe(const std::string& iden);

    // ---- Generic code tables with code and description (never per company).
    // Table and column names come from the calling code, never from users.
    bool General_Borra(const std::string& Tabla, const std::string& CAMCOD, int32_t CODIGENE);
    bool General_Busca(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                       int32_t CODIGENE, std::string& DESCGENE, const std::string& CAMIDEN, std::string& IDgegene,
                       const std::string& OTROcamp, std::string& OTROvalo);
    bool General_BuscaIDEN(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                           const std::string& CAMIDEN, int32_t& CODIGENE, std::string& DESCGENE,
                           std::string& IDENGENE, const std::string& OTROcamp, std::string& OTROvalo);
    bool General_Busca_Ocup(int32_t& CODIOCUP, std::string& IDENOCUP, std::string& DESCOCUP);
    // Items: description padded to MAXLEN (40 when 0 or less), code padded to
    // 10; with IncluirID and a CAMPOID the identifier padded to MAXLENID (10)
    // comes first. An empty CAMPORDE orders by CAMDES.
    void General_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                       forms::ListControl& cgene, std::string_view FILTRO, int32_t MAXLEN = 0,
                       std::string CAMPORDE = {}, bool IncluirID = false, const std::string& CAMPOID = {},
                       int32_t MAXLENID = 0);
    bool General_Consulta(const std::string& Tabla, forms::DataControl& Regis, std::string_view FILTRO,
                          std::string_view ORDER);
    bool General_Existe(const std::string& Tabla, const std::string& CAMPO, int32_t valor, std::string_view FILTRO);
    bool General_Registra(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                          int32_t& CODIGENE, const std::string& DESCGENE, const std::string& CAMIDEN,
                          const std::string& IDgegene, const std::string& OTROcamp, const std::string& OTROvalo);

    // ---- Generic code tables with identifier; a company above 0 restricts
    // every statement to CODIEMPR = company.
    bool GenIden_Consulta(const std::string& Tabla, forms::DataControl& Regis, std::string_view FILTRO,
                          std::string ORDER);
    bool GenIden_BuscaIde(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                          const std::string& CAMDES, const std::string& IDgegene, int32_t& CODIGENE,
                          std::string& DESCGENE, std::string_view Fil = {});
    bool GenIden_Borra(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD, int32_t CODIGENE);
    bool GenIden_Existe(int32_t Empr, const std::string& Tabla, const std::string& CAMIDE, const std::string& IDgegene,
                        std::string_view FILTRO);
    // One more than the largest number inside any identifier (1 when none).
    int32_t GenIden_ProxCod(int32_t Empr, const std::string& Tabla, const std::string& CAMIDE);
    // Items: NOMAXID 1 gives identifier, blank and description; otherwise the
    // identifier padded to MAXLEN_ID then the description; either padded to
    // MAXLEN (40), then the code padded to 10. Blank CAMPORDE orders by CAMIDE.
    void GenIden_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                       const std::string& CAMDES, forms::ListControl& cgene, std::string_view FILTRO,
                       int32_t MAXLEN = 0, int16_t NOMAXID = 0, std::string CAMPORDE = {}, int16_t MAXLEN_ID = 0);
    // The row of a code with its identifier, trimmed description and the
    // extra columns of a few tables (GE_SUCU, GE_PARE, PR_ENGA, EF_PERI,
    // GE_RIES_CLAS, GE_RIES_NIVE, GE_ESTA_CLIE). RncEmpr keeps the caller's
    // value unless PR_ENGA or EF_PERI is read; IDENSUPE is never touched.
    bool GenIden_Busca(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                       const std::string& CAMDES, int32_t CODIGENE, std::string& IDgegene, std::string& DESCGENE,
                       std::string& DIRESUCU, std::string& TELESUCU, int32_t& CKSOL, int32_t& ENVCAJ,
                       std::string& RECPQ, std::string& IDENSUPE, std::string& RncEmpr);
    // Updates the row of the code or adds one (CODIEMPR = Empr when above 0);
    // the description is stored cut to 60 characters and trimmed.
    bool GenIden_Registra(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD,
                          const std::string& CAMIDE, const std::string& CAMDES, int32_t& CODIGENE,
                          const std::string& IDgegene, const std::string& DESCGENE, const std::string& DIRESUCU,
                          const std::string& TELESUCU, int32_t CKSOL, int32_t ENVCAJ, const std::string& RECPQ,
                          const std::string& IDENSUPE, const std::string& rncEmpresa);

    // ---- Financial entities (GE_ENTI): the banks cheques are drawn on
    // The entity of that identifier and number; `filtro` is appended as
    // written (the caller writes its own " AND ").
    bool Entidad_Existe(const std::string& iden, int32_t numero, int32_t& codigo, int16_t& interna,
                        const std::string& filtro = {});
    // The entity of the code; every output is cleared first.
    bool Entidad_Busca(int32_t codigo, std::string& iden, int32_t& numero, std::string& descripcion,
                       int16_t& interna, int16_t& sin_transito);

    // ---- Branches (GE_SUCU and its bank accounts GE_SUBA and printers GE_SUIM)
    // Company 0 searches every company. Every output is cleared first.
    bool Sucursal_Busca(int32_t empresa, int32_t& codigo, DatosSucursal& datos);
    // Code 0 (or one with no row) adds the branch and, for a user code of 1 or
    // more, gives that user access to it; the row's code comes back.
    bool Sucursal_Registra(int32_t empresa, int32_t& codigo, const DatosSucursal& datos, int32_t usuario);
    bool Sucursal_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool Sucursal_BuscaIde(int32_t empresa, const std::string& iden, int32_t& codigo, std::string& desc);
    bool Sucursal_Borra(int32_t empresa, int32_t codigo);
    bool Sucursal_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    // The leading number of the largest identifier (text order) plus 1; 1 when none.
    int32_t Sucursal_ProxCod(int32_t empresa);
    // Items: (identifier padded to 10, or trimmed with sin_relleno, a blank
    // and the name) fitted to `ancho`, then the code in 10.
    void Sucursal_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool sin_relleno = false,
                        int32_t ancho = 40, ado::Connection* con = nullptr);
    // Bank accounts: the item's code at characters 71 to 80.
    bool Sucursal_RelaRegis(int32_t codigo, forms::ListControl& lista);
    bool Sucursal_RelaCarga(int32_t codigo, forms::ListControl& lista);
    // Printers: a 7-character default mark ("   *   ") then the name.
    bool Sucursal_ImpreRegis(int32_t codigo, forms::ListControl& lista);
    bool Sucursal_ImpreCarga(int32_t codigo, forms::ListControl& lista);

    // ---- Approval requests of special events (GE_SOLI). Date texts are the
    // working date "YYYY/MM/DD", a blank and the server's time "hh:mm:ss ampm".
    // Notes from users go into SQL with their quotes doubled.
    //
    // Binds a grid to "SELECT *, NOTACONS2 = …" over the view (Qgesoli when
    // empty) with the filter, ordered (CODISOLI when empty), as a disconnected copy.
    bool Administracionautorizaciones_Consulta(forms::DataControl& Regis, std::string_view FILTRO,
                                               std::string_view order = {}, std::string_view Tabla = {});
    // The decision ("A" or "C"); type 37 annuls its siblings, type 47 clears
    // the customer's CLIEFUTU; the request's queued messages become "X".
    // False when no row has the code.
    bool Admautorizaciones_SoliAutorizaCancela(int32_t CODIEMPR, int32_t CODISOLI, const std::string& ESTASOLI,
                                               int32_t USUAAUTO, const std::string& NOTAAUTO, int32_t SOLOUSUA,
                                               const std::string& FECHAUTO, const std::string& FECHSERV,
                                               int32_t SUCUAUTO);
    // Annuls the customer's requests of type 23 still requested; false at once
    // for a customer not above 0 or another type.
    bool AdmAutorizaciones_AnulaSinUso(int32_t CODIEMPR, const std::string& TIPOSOLI, const std::string& FechProc,
                                       int32_t CodClie, int32_t CodUsua);
    bool Admautorizaciones_Anula(int32_t CODIEMPR, int32_t CODISOLI, int32_t USUAANUL, const std::string& FECHANUL);
    // True when the type is in force for the company, with its description (untrimmed).
    bool Admautorizaciones_ValidaAplicaSolicitud(int32_t CODIEMPR, int32_t CODITISO, std::string& DESCTISO);
    // The latest request of the event; false when none or it is processed
    // (the outputs but TazInv then keep what they held).
    bool Admautorizaciones_SolicitudEstado(int32_t CODIEMPR, int32_t TIPOSOLI, int32_t CODIENTI, int32_t& CODISOLI,
                                           std::string& NOTAAUTO, std::string& ESTASOLI, int32_t& SOLOUSUA,
                                           int32_t& USUASOLI, const vb::Variant& CODIOPER, double& TazInv,
                                           int32_t CodClie);
    // Through pa_SoliciAutorizacion_registra; the new code comes back in
    // CODISOLI. A database error is shown and logged, false, nothing changed.
    bool Admautorizaciones_SoliRegistra(int32_t& CODISOLI, int32_t numesoli, int32_t TIPOSOLI,
                                        const std::string& ESTASOLI, const std::string& FECHSOLI, int32_t USUASOLI,
                                        int32_t CodClie, int32_t CODIENTI, int32_t CODIOPER,
                                        const std::string& NOTASOLI, int32_t CODIEMPR, int32_t CODISUCU,
                                        const std::string& notacons, double MontSoli, double TazaInversiones,
                                        int32_t NUMMAQ, double DESCSEGU, double DESCINTE, double DESCMORA,
                                        double DESCCARG, const std::string& XMLINFSOL);
    // Marks the request processed by the operation; true also when no row has
    // the code (CodClie then unchanged).
    bool Admautorizaciones_SoliProcesa(int32_t CODIEMPR, int32_t CODISOLI, const std::string& FechProc,
                                       int32_t USUAPROC, int32_t CODIOPER, int32_t& CodClie);
    // True when a later request of the same key is not annulled, with its state.
    bool Solicitud_Reincidente(int32_t CODIEMPR, int32_t CODISOLI, int32_t TIPOSOLI, int32_t CODIENTI,
                               const vb::Variant& CODIOPER, std::string& ESTASOLI);
    bool AdmAutorizaciones_UsuarioPuedeAutorizar(int32_t CODIUSUA, int32_t CODITISO, std::string_view FILTRO = {});
    // Through pa_Notificaciones_Autorizaciones: the approvers' messages and codes.
    bool Admautorizaciones_SoliRegistra2(int32_t CODITISO, int32_t CODISOLI, int32_t USUASOLI,
                                         const std::string& CONPAUTO, const std::string& NOTAAUTO,
                                         const std::string& NOTASOLI, int32_t NUMEMAQU);

    // ---- The approval gate of special events: true (−1) lets the caller go
    // ahead, false (0) stops it (a request is waiting, refused or just raised,
    // or an error). `accion` gets "AU", "CA" or "NO" on the way that raises a
    // request. The windows it opens (Fgenota, Fgesaso, Fgevali, Fprauto_usua)
    // are created by name.
    bool Admautorizaciones_EventoAutorizacion(
        int32_t CODIEMPR, int32_t TIPOSOLI, int32_t CODIENTI, int32_t CODIUSUA, const std::string& NOMBCLIE,
        const std::string& NUMEINST, int32_t CodClie, int32_t CODISUCU, int32_t& CODISOLI, std::string notacons,
        int32_t CODIOPER, const std::string& LabelSoli, bool SolAuto, int16_t estazaI, double& TazInv,
        double tasaOriginal, const std::string& Tusua, int16_t noMostrarForm, int32_t NUMMAQ, std::string& accion,
        double MontSoli = 0, int32_t CODITINV = 0, double MONTOINV = 0, int32_t CANTCUOT = 0, int16_t CANCANTI = 0,
        double TASAAUME = 0, double TASADISM = 0, double DESCSEGU = 0, double DESCINTE = 0, double DESCMORA = 0,
        double DESCCARG = 0, int32_t CANTUSE = 0, const std::string& informacion_Xml = {});
    // The portfolio and branch of the loan or application an event concerns,
    // and whether the approvers window is to be offered.
    void Seleccion_UsuarioAutoriza(int32_t CODITISO, int32_t CODIPRES, int32_t& CODICARA, std::string& Entidad,
                                   int32_t& CODISUCU, bool& MostrarFormUsua);

    // ---- Event types and approver configuration. Type lists are check-box
    // lists: a group heading (key 0, never saved) then its types, the type
    // code in 10 characters at position 101.
    void Admautorizaciones_CComboModulos(forms::ListControl& combo, std::string_view filtro,
                                         std::string_view modulo = {});
    void Admautorizaciones_CComboRenglones(forms::ListControl& combo, std::string_view filtro,
                                           std::string_view modulo = {});
    void Administracionautorizaciones_CargaCombo(forms::ListControl& combo, std::string_view modulo,
                                                 std::string_view filtro);
    void Administracionautorizaciones_Carga(forms::ListBox& lista, const std::string& modulo,
                                            std::string_view filtro = {});
    void Administracionautorizaciones_MarcaLST(int32_t empresa, forms::ListBox& lista, const std::string& modulo,
                                               std::string_view filtro = {});
    bool Administracionautorizaciones_Registra(int32_t empresa, forms::ListBox& lista, int32_t usuario,
                                               const std::string& fecha);
    void Administracionautorizaciones_UsuarioCarga(int32_t empresa, forms::ListBox& lista, const std::string& modulo,
                                                   std::string_view texto = {});
    void Administracionautorizaciones_UsuarioMarcaLST(int32_t empresa, int32_t usuario, forms::ListBox& lista,
                                                      const std::string& modulo, std::string_view texto = {});
    // Also drops the user's code settings of the types unchecked (every
    // company) and, when no type keeps both channels, the user's portfolios.
    bool Administracionautorizaciones_UsuarioRegistra(int32_t empresa, int32_t usuario, forms::ListBox& lista,
                                                      const std::string& fecha);
    // A customer's settings (customer above 0) in a list view whose items carry
    // the type in the first 10 characters of their tag; a user's in a grid
    // (type in column 4, "þ" marks in columns 0, 5 and 6).
    void Autorizaciones_CargaAutorizaciones(int32_t empresa, int32_t cliente, int32_t usuario,
                                            forms::ListView* lista, forms::FlexGrid* grilla);
    bool AutorizacionesPersona_RegistraAutorizaciones(int32_t empresa, int32_t cliente, int32_t usuario,
                                                      forms::ListView* lista, forms::FlexGrid* grilla);

    // ---- Free-text notes (GE_NOTA). A Null or 0 code adds a row, another
    // rewrites that row; the text is kept to 300 characters. The row's code
    // comes back; false when not saved (the handler was told).
    bool Nota_Regis(int32_t empresa, vb::Variant& codigo, const std::string& texto);
};
