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
#include <memory>
#include <string>
#include <string_view>

#include "catalogs/tconconc.h"
#include "catalogs/tconserv.h"
#include "vb/variant.h"

namespace ado { class Connection; }
namespace Rutinas { class Lector_Hoja; }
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

// The product areas a claim type applies to (16-bit flags, 0 = no), in the
// system's order of arguments.
struct AplicaReclamacion {
    int16_t APLIAPOR = 0;  // contributions
    int16_t APLIAHOR = 0;  // savings
    int16_t APLIFOND = 0;
    int16_t APLIPRES = 0;  // loans
    int16_t APLICASE = 0;
    int16_t APLISERV = 0;  // services
    int16_t APLIOTRO = 0;  // other
    int16_t APLIDIVI = 0;
};

// What a physical requirement applies to and how its document is checked.
struct RequisitoFisico {
    int16_t APLIPRES = 0;  // loans
    int16_t APLIAHOR = 0;  // savings
    int16_t APLIINVE = 0;  // investments
    int16_t APLIAPOR = 0;  // contributions
    int16_t APLIVOCR = 0;  // its scanned document is checked by OCR
    int32_t CODICOCR = 0;  // against this template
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

    // ---- Assignment groupings of a company (GE_ASAG); every statement keeps
    // to the company. Items of _Carga: the trimmed identifier (in 10 unless
    // sinEspacio), a blank and the trimmed description, fitted to 40, the code
    // in 10. _Carga's filter begins with AND; _Existe's is a bare condition,
    // written back as " AND <condition>".
    bool AsignacionAgrupacion_Borra(int32_t CODIEMPR, int32_t CODIASAG);
    bool AsignacionAgrupacion_Registra(int32_t CODIEMPR, int32_t& CODIASAG, const std::string& IDENASAG,
                                       const std::string& DESCASAG);
    bool AsignacionAgrupacion_Busca(int32_t CODIEMPR, int32_t CODIASAG, std::string& IDENASAG, std::string& DESCASAG);
    bool AsignacionAgrupacion_BuscaIde(int32_t CODIEMPR, int32_t& CODIASAG, std::string& IDENASAG,
                                       std::string& DESCASAG);
    void AsignacionAgrupacion_Carga(int32_t CODIEMPR, forms::ListControl& Cagru, std::string_view FILTRO,
                                    bool sinEspacio);
    bool AsignacionAgrupacion_Consulta(int32_t CODIEMPR, forms::DataControl& Regis, std::string_view FILTRO,
                                       std::string ORDER);
    bool AsignacionAgrupacion_Existe(int32_t CODIEMPR, const std::string& IDENASAG, std::string& FILTRO);
    // The risk classifications and levels ("identifier-description", the code
    // at 41) in code order, the first selected when there is one.
    void Clasificacion_Carga(forms::ListControl& CBOX);
    void Nivel_Carga(forms::ListControl& CBOX);
    // As General_Carga; with IncluirID and a CAMPOID the display part is the
    // identifier, a blank and the description (blank when either is Null).
    void TipoDocumento_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                             forms::ListControl& cgene, std::string_view FILTRO, int32_t MAXLEN = 0,
                             std::string CAMPORDE = {}, bool IncluirID = false, const std::string& CAMPOID = {},
                             int32_t MAXLENID = 0);

    // ---- Departments of a company (GE_DEPA), each with its ledger and
    // expense accounts and its printed header. BuscaIde ends quietly (false)
    // on any error and never fills the header or the two last values.
    bool Depart_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc, int32_t& encabezado,
                      std::string& cuenta, std::string& cuenta_gasto, int16_t& marca_cuenta, int16_t& marca_gasto);
    bool Depart_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc,
                         std::string& encabezado, std::string& cuenta, std::string& cuenta_gasto, vb::Variant& valor1,
                         vb::Variant& valor2);
    // A header code of 0 or less stores none; an account that does not read
    // as a number above 0 leaves the stored one as it is.
    bool Depart_Registra(int32_t empresa, int32_t& codigo, const std::string& iden, const std::string& desc,
                         int32_t encabezado, const vb::Variant& cuenta, const vb::Variant& cuenta_gasto,
                         int16_t marca_cuenta, int16_t marca_gasto);
    // Items: the identifier in 10, a blank and the description, cut to 40,
    // the code in 10. The filter is a bare condition.
    void Depart_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro);

    // ---- Printed headers (GE_ENCA), worked through these properties.
    int32_t ENC_COD = 0;
    std::string ENC_IDE, ENC_NOM, ENC_DIR, ENC_TEL, ENC_RNC;
    // Ends quietly (false) on any error.
    bool Enca_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    // Writes the five texts into the header of the code (a new one when
    // none); its code comes back in ENC_COD.
    bool Enca_Registra(int32_t codigo);
    bool Enca_Busca_Cod(const vb::Variant& codigo);
    bool Enca_Busca_Ide(const std::string& iden);
    bool Enca_Borra(int32_t codigo);
    // The filter is a bare condition; empty asks whether any header exists.
    bool Enca_Existe(std::string_view filtro);
    // Items: the identifier in 6, the name in 34, then the code trimmed. The
    // filter carries its own WHERE.
    void Enca_Carga(forms::ListControl& lista, std::string_view filtro);

    // ---- Conditions (GE_COND): a description and a number of days.
    bool Cond_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool Cond_Busca(int32_t codigo, std::string& desc, int32_t& dias);
    bool Cond_Registra(int32_t& codigo, const std::string& desc, int32_t dias);
    bool Cond_Borra(int32_t codigo);
    // Items in order of days: the description in 40, the code in 10, the
    // days in 10. The filter is a bare condition.
    void Cond_Carga(forms::ListControl& lista, std::string_view filtro);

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
    // The SQL condition over CODISUCU that keeps the branches the user may
    // see in the company, in parentheses; "" when no limit applies (the
    // module's switch is off, module "XX", or the user has every branch).
    // Modules "AH", "PR", "FO", "AP" follow their general switch; any other
    // text, "" included, always limits.
    std::string Sucursal_Filtro_Acceso(int32_t empresa, int32_t usuario, const std::string& modulo);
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

    // ---- Customer profile catalogs. Every family keeps one small code table
    // (a code the database gives, an identifier users type, a description);
    // "Busca" is the lookup by code in the company-scoped, customer-type and
    // description-only families and the lookup by identifier in the others.
    // Lookups clear their outputs first (a few keep an extra column, said
    // below) and read texts trimmed unless "as stored" is said. Filters and
    // orders are statement fragments built by the calling code. A save of a
    // code that no longer exists inserts a new row; a delete checks no
    // references. List items: the display part fitted to 40 characters, then
    // the code in 10 (other widths are said).
    //
    // Occupations (GE_OCUP): NOPEPRES 1 refuses loans, CLASOCUP the national
    // classification (kept when nothing is found). Items: with `solo_descripcion`
    // the description, else the identifier in 6, a blank and the description.
    bool Ocupacion_BuscaCod(int32_t codigo, std::string& iden, std::string& desc, int16_t& NOPEPRES,
                            std::string& CLASOCUP);
    // An identifier of blanks answers false without reading.
    bool Ocupacion_BuscaIde(std::string& iden, int32_t& codigo, std::string& desc, int16_t& NOPEPRES,
                            std::string& CLASOCUP);
    void Ocupacion_Carga(forms::ListControl& lista, std::string_view filtro, bool solo_descripcion);
    bool Ocupacion_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    // The filter carries its own leading AND (" AND CODIOCUP <> " and the edited code).
    bool Ocupacion_Existe(const std::string& iden, std::string_view filtro);
    bool Ocupacion_Registra(int32_t& codigo, const std::string& iden, const std::string& desc, int16_t NOPEPRES,
                            const std::string& CLASOCUP);
    bool Ocupacion_Borra(int32_t codigo);

    // Professions (GE_PROF): TIPOCLIE "J" for legal persons. Items: with
    // `solo_descripcion` the description (ordered by it), else the identifier
    // as stored, a blank and the description. The grid adds DESCTICL
    // ("Jurídico" or "Físico").
    bool Profesion_BuscaCod(int32_t codigo, std::string& iden, std::string& desc, std::string& TIPOCLIE);
    bool Profesion_BuscaIde(std::string& iden, int32_t& codigo, std::string& desc, std::string& TIPOCLIE);
    void Profesion_Carga(forms::ListControl& lista, std::string_view filtro, bool solo_descripcion);
    bool Profesion_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool Profesion_Existe(const std::string& iden, std::string_view filtro);
    bool Profesion_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                            const std::string& TIPOCLIE);
    bool Profesion_Borra(int32_t codigo);

    // Per company: places of residence (GE_LURE), residence situations
    // (GE_SIRE), family situations (GE_SIFA), remittance companies (GE_EMRE),
    // surveyors (GE_ENCU, the description is the name NOMBENCU) and financial
    // advisers (GE_ASSE, NOMBASSE). Every statement keeps to the company; a
    // new row takes it, an existing one keeps its own. _Busca reads as
    // stored; filters of _Carga and _Consulta begin with "AND"; the filter of
    // _Existe is a bare condition. Items: the identifier trimmed (compact) or
    // in 10, a blank and the description.
    bool LugarResidencia_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc);
    bool LugarResidencia_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc);
    void LugarResidencia_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool LugarResidencia_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                  std::string_view orden);
    bool LugarResidencia_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    bool LugarResidencia_Registra(int32_t empresa, int32_t& codigo, const std::string& iden, const std::string& desc);
    bool LugarResidencia_Borra(int32_t empresa, int32_t codigo);
    bool SituacionResidencia_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc);
    bool SituacionResidencia_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc);
    void SituacionResidencia_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro,
                                   bool compacto);
    bool SituacionResidencia_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                      std::string_view orden);
    bool SituacionResidencia_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    bool SituacionResidencia_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                      const std::string& desc);
    bool SituacionResidencia_Borra(int32_t empresa, int32_t codigo);
    bool SituacionFamiliar_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc);
    bool SituacionFamiliar_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc);
    void SituacionFamiliar_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro,
                                 bool compacto);
    bool SituacionFamiliar_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                    std::string_view orden);
    bool SituacionFamiliar_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    bool SituacionFamiliar_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                    const std::string& desc);
    bool SituacionFamiliar_Borra(int32_t empresa, int32_t codigo);
    bool EmpresaRemesadora_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc);
    bool EmpresaRemesadora_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc);
    void EmpresaRemesadora_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro,
                                 bool compacto);
    bool EmpresaRemesadora_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                    std::string_view orden);
    bool EmpresaRemesadora_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    bool EmpresaRemesadora_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                    const std::string& desc);
    bool EmpresaRemesadora_Borra(int32_t empresa, int32_t codigo);
    bool Encuestador_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& nombre);
    bool Encuestador_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& nombre);
    void Encuestador_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool Encuestador_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                              std::string_view orden);
    bool Encuestador_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    bool Encuestador_Registra(int32_t empresa, int32_t& codigo, const std::string& iden, const std::string& nombre);
    bool Encuestador_Borra(int32_t empresa, int32_t codigo);
    bool AsesorFinanciero_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& nombre);
    bool AsesorFinanciero_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& nombre);
    void AsesorFinanciero_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool AsesorFinanciero_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                   std::string_view orden);
    bool AsesorFinanciero_Existe(int32_t empresa, const std::string& iden, std::string_view filtro);
    bool AsesorFinanciero_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                   const std::string& nombre);
    bool AsesorFinanciero_Borra(int32_t empresa, int32_t codigo);

    // Customer types (GE_TCLI), shaped as the company-scoped families without
    // the company. Lookups read as stored; _BuscaIde looks up an empty
    // identifier too and does not give the identifier back.
    bool TipoCliente_Busca(int32_t codigo, std::string& iden, std::string& desc);
    bool TipoCliente_BuscaIde(const std::string& iden, int32_t& codigo, std::string& desc);
    void TipoCliente_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool TipoCliente_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool TipoCliente_Existe(const std::string& iden, std::string_view filtro);
    bool TipoCliente_Registra(int32_t& codigo, const std::string& iden, const std::string& desc);
    bool TipoCliente_Borra(int32_t codigo);
    // The greatest numeric identifier (compared as text) plus one, at least
    // three digits: "001" when none or after an error.
    std::string TipoCliente_ProximoIde();

    // Address types (GE_TDIR), e-mail types (GE_TMAI), forms of property
    // (GE_FPRO): code and description only, the description is the key.
    // _Busca answers false for a code of 0 or less without reading; lists in
    // the database's order, the description as stored; _Carga is false after
    // an error. Filters are bare conditions.
    bool TipoDireccion_Busca(int32_t codigo, std::string& desc);
    bool TipoDireccion_Carga(forms::ListControl& lista, std::string_view condicion);
    bool TipoDireccion_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool TipoDireccion_Existe(const std::string& desc, std::string_view filtro);
    bool TipoDireccion_Registra(int32_t& codigo, const std::string& desc);
    bool TipoDireccion_Borra(int32_t codigo);
    bool TipoEmail_Busca(int32_t codigo, std::string& desc);
    bool TipoEmail_Carga(forms::ListControl& lista, std::string_view condicion);
    bool TipoEmail_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool TipoEmail_Existe(const std::string& desc, std::string_view filtro);
    bool TipoEmail_Registra(int32_t& codigo, const std::string& desc);
    bool TipoEmail_Borra(int32_t codigo);
    bool FormaPropiedad_Busca(int32_t codigo, std::string& desc);
    bool FormaPropiedad_Carga(forms::ListControl& lista, std::string_view condicion);
    bool FormaPropiedad_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool FormaPropiedad_Existe(const std::string& desc, std::string_view filtro);
    bool FormaPropiedad_Registra(int32_t& codigo, const std::string& desc);
    bool FormaPropiedad_Borra(int32_t codigo);

    // Types of property (GE_TPRP, grid over QGETPRP) with their form of
    // property, political offices (GE_CAPO) and job positions (GE_PUTR, state
    // "A"/"I", never cleared by a lookup; items: identifier in 3, fitted to
    // 100, code at 101). _Buscacod answers false for code 0 without reading;
    // the form of property is kept when nothing is found by code.
    bool TipoPropiedad_Buscacod(int32_t codigo, std::string& iden, std::string& desc, int32_t& CODIFPRO);
    bool TipoPropiedad_Busca(int32_t& codigo, std::string& iden, std::string& desc, int32_t& CODIFPRO);
    void TipoPropiedad_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool TipoPropiedad_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool TipoPropiedad_Existe(const std::string& iden, std::string_view filtro);
    bool TipoPropiedad_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                int32_t CODIFPRO);
    bool TipoPropiedad_Borra(int32_t codigo);
    bool CargoPolitico_Buscacod(int32_t codigo, std::string& iden, std::string& desc);
    bool CargoPolitico_Busca(int32_t& codigo, std::string& iden, std::string& desc);
    void CargoPolitico_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool CargoPolitico_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool CargoPolitico_Existe(const std::string& iden, std::string_view filtro);
    bool CargoPolitico_Registra(int32_t& codigo, const std::string& iden, const std::string& desc);
    bool CargoPolitico_Borra(int32_t codigo);
    bool PuestoTrabajo_BuscaCod(int32_t codigo, std::string& iden, std::string& desc, std::string& ESTAPUTR);
    bool PuestoTrabajo_Busca(int32_t& codigo, std::string& iden, std::string& desc, std::string& ESTAPUTR);
    void PuestoTrabajo_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool PuestoTrabajo_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    // The filter is a bare condition ("CODIPUTR <> " and the edited code).
    bool PuestoTrabajo_Existe(const std::string& iden, std::string_view filtro);
    bool PuestoTrabajo_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                const std::string& ESTAPUTR);
    bool PuestoTrabajo_Borra(int32_t codigo);

    // Customer link types (GE_TVIN): NOVITVIN 1 stands for "no link". A saved
    // row keeps its identifier, and the save does not give a new row's code
    // back. Items: the identifier and a blank (compact) or in 10, then the
    // description, fitted to `ancho` (50 when 0 or less), the code in 10 and
    // NOVITVIN in 10.
    bool Vinculacioncliente_Buscacod(int32_t codigo, std::string& iden, std::string& desc, int16_t& NOVITVIN);
    bool Vinculacioncliente_Busca(int32_t& codigo, std::string& iden, std::string& desc, int16_t& NOVITVIN);
    void Vinculacioncliente_Carga(forms::ListControl& lista, std::string_view filtro, int32_t ancho, bool compacto);
    bool Vinculacioncliente_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool Vinculacioncliente_Existe(const std::string& iden);
    bool Vinculacioncliente_Registra(int32_t codigo, const std::string& iden, const std::string& desc,
                                     int16_t NOVITVIN);
    bool Vinculacioncliente_Borra(int32_t codigo);

    // ---- Reading the text of scanned documents: the OCR tool leaves one
    // spreadsheet per document, <carpeta><tipo>\<referencia>.xls, its
    // recognised lines in the first column. Labels and month names are
    // matched with their exact case.
    //
    // True when the file was read: `lista` then holds one item per row read
    // (empty rows included) and `texto` every item, each after one blank.
    // False, with both untouched, when there is no such file (or the kind or
    // reference holds a path separator) or after an error.
    bool OCR_Leer_Excel(const std::string& carpeta, const std::string& tipo, const std::string& referencia,
                        std::string& texto, forms::ListControl& lista);
    // What stands between the first `inicio` and the first `fin` after it,
    // blanks included; "" when a label is missing or the value is blank.
    std::string OCR_Texto_Medio(const std::string& inicio, const std::string& fin, const std::string& texto);
    // The item before (`antes`) or after the first item holding `etiqueta`;
    // "" when none holds it or the neighbour lies beyond the list.
    std::string OCR_Linea_Vecina(const forms::ListControl& lista, const std::string& etiqueta, bool antes);
    // Double blanks folded, the first month name of the calendar found
    // (capitals) turned into its two digits everywhere (kept in `fecha`),
    // then trimmed with every blank a "/": "15 ENERO 1980" gives 15/01/1980.
    std::string OCR_RetornaFecha(std::string& fecha);

    // ---- Risk factors (GE_FACT) and their sub-classifications (GE_FACL),
    // each with its exclusion list (GE_FACT2, GE_FACL2: partners that must not
    // be chosen together with the owner). A saved factor keeps its
    // identifier, and a new one's code is not given back (find it by
    // identifier). Items of _Carga: the identifier in 10 then the description,
    // fitted to 50, the code in 10. The exclusion lists are read from and
    // marked in a list box whose items carry the partner's code at 101 (111
    // for sub-classifications); a rewrite replaces the whole list or nothing.
    bool Factor_Busca(int32_t& codigo, std::string& iden, std::string& desc);
    bool Factor_Buscacod(int32_t codigo, std::string& iden, std::string& desc);
    // A filter that is not blank becomes " AND " and the filter, in place.
    bool Factor_Existe(const std::string& iden, std::string& filtro);
    bool Factor_Registra(int32_t codigo, const std::string& iden, const std::string& desc);
    bool Factor_Borra(int32_t codigo);
    bool Factor_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    void Factor_Carga(forms::ListControl& lista, std::string_view filtro);
    bool Factor_RelaRegis(int32_t codigo, const forms::ListBox& lista);
    void Factor_RelaCarga(int32_t codigo, forms::ListBox& lista);
    // The owning factor comes back as stored (Null first) and is written on every save.
    bool FactorClas_Busca(int32_t& codigo, std::string& iden, std::string& desc, vb::Variant& factor);
    bool FactorClas_Buscacod(int32_t codigo, std::string& iden, std::string& desc, vb::Variant& factor);
    bool FactorClas_Existe(const std::string& iden, std::string& filtro);
    bool FactorClas_Registra(int32_t codigo, const std::string& iden, const std::string& desc,
                             const vb::Variant& factor);
    bool FactorClas_Borra(int32_t codigo);
    bool FactorClas_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    void FactorClas_Carga(forms::ListControl& lista, std::string_view filtro);
    bool FactorClas_RelaRegis(int32_t codigo, const forms::ListBox& lista);
    void FactorClas_RelaCarga(int32_t codigo, forms::ListBox& lista);

    // ---- Customer classes (GE_CLTI): the ranges of amount, instalments and
    // loans the classifier compares a customer with. No identifier: the
    // description is checked for duplicates. A code of 0 or less is not read.
    bool Clas_Cliente_Busca(int32_t codigo, std::string& desc, double& monto_desde, double& monto_hasta,
                            int32_t& plazo_desde, int32_t& plazo_hasta, int32_t& prestamos_desde,
                            int32_t& prestamos_hasta);
    bool Clas_Cliente_Registra(int32_t& codigo, const std::string& desc, double monto_desde, double monto_hasta,
                               int32_t plazo_desde, int32_t plazo_hasta, int32_t prestamos_desde,
                               int32_t prestamos_hasta);
    // Filters are bare conditions, rewritten in place with their " AND " or
    // " WHERE "; a blank order becomes the description.
    bool Clas_Cliente_Existe(const std::string& desc, std::string& filtro);
    bool Clas_Cliente_Borra(int32_t codigo);
    bool Clas_Cliente_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden);
    // Description in 40, code in 10, in the table's order; false after an error.
    bool Clas_Cliente_Carga(forms::ListControl& lista, std::string_view filtro);

    // ---- Customer categories of a company (GE_CLCA) with their range and
    // flag. A lookup that finds nothing clears only the description.
    bool Cate_Cliente_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc,
                            int32_t& rango_desde, int32_t& rango_hasta, bool& evalua_atraso);
    bool Cate_Cliente_Registra(int32_t empresa, int32_t& codigo, const std::string& iden, const std::string& desc,
                               int32_t rango_desde, int32_t rango_hasta, bool evalua_atraso);
    // Among the session company's categories: by identifier when one is
    // given, else by description. The whole condition is left in `filtro`.
    bool Cate_Cliente_Existe(const std::string& iden, const std::string& desc, std::string& filtro);
    bool Cate_Cliente_Borra(int32_t codigo);
    bool Cate_Cliente_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden);
    bool Cate_Cliente_Carga(forms::ListControl& lista, std::string_view filtro);
    // As TipoCliente_ProximoIde, over the categories of every company.
    std::string Cate_Cliente_ProximoIde(int32_t empresa);

    // ---- Claim types (GE_TREC) with the product areas they apply to, and the
    // claims (GE_RECL, per company) with their follow-up entries (GE_REDE).
    // Items of TipoReclamacion_Carga: the identifier (in 5 unless compact), a
    // blank and the description, fitted to 40, the code in 10.
    bool TipoReclamacion_Buscacod(int32_t codigo, std::string& iden, std::string& desc, AplicaReclamacion& aplica);
    bool TipoReclamacion_Existe(const std::string& iden, std::string_view filtro);
    bool TipoReclamacion_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                  const AplicaReclamacion& aplica);
    bool TipoReclamacion_Borra(int32_t codigo);
    bool TipoReclamacion_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    void TipoReclamacion_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    // Grids over the views Qgerecl and Qgerede; an empty order is written back
    // (CODIRECL; FECHREDE for the entries of one claim in date order).
    bool Reclamacion_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    bool Reclamacion_ConsultaDetalle(forms::DataControl& control, std::string_view filtro, std::string& orden);
    bool ReclamacionAccion_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    // State "N", from any state; false for a claim the company does not have.
    // The annulling user is not recorded.
    bool Reclamacion_Anular(int32_t empresa, int32_t codigo, int32_t usuario);
    // Deletes the claim (its follow-up entries stay) and, with branch
    // synchronisation on, queues its deletion whether or not a row went.
    bool Reclamacion_Borra(int32_t empresa, int32_t codigo);
    // Users 0 and texts empty when the entry does not exist.
    bool Reclamacion_BuscaDetalle(int32_t codigo, int32_t& usuario, std::string& fecha, std::string& nota,
                                  std::string& estado, int32_t& asignado);

    // ---- Physical requirements (GE_REFI), looked up by description, with
    // the product areas they apply to and the OCR template that checks them.
    bool RequisitosFisicos_Busca(int32_t& codigo, std::string& desc, int32_t& APLISODE, std::string& estado,
                                 RequisitoFisico& aplica);
    bool RequisitosFisicos_BuscaCod(int32_t codigo, std::string& desc, int32_t& APLISODE, std::string& estado,
                                    RequisitoFisico& aplica);
    bool RequisitosFisicos_Existe(const std::string& desc, std::string_view filtro);
    bool RequisitosFisicos_Registra(int32_t& codigo, const std::string& desc, int32_t APLISODE,
                                    const std::string& estado, const RequisitoFisico& aplica);
    bool RequisitosFisicos_Borra(int32_t codigo);
    bool RequisitosFisicos_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    // Items: the description in 100, the code in 10, then APLISODE.
    void RequisitosFisicos_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);

    // ---- OCR templates of a company (GE_COCR). _Busca and _Consulta answer
    // false after an error without reporting it.
    bool Cocr_Busca(int32_t empresa, int32_t codigo);
    bool Cocr_Registra(int32_t empresa, int32_t& codigo, int32_t paginas);
    bool Cocr_Borra(int32_t empresa, int32_t codigo);
    bool Cocr_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);

    // ---- Locations of a customer's paper file (GE_UBCL). UBCLIden_Busca
    // always reads GE_UBCL's columns; the column names are accepted as the
    // callers pass them.
    bool UBCLIden_Busca(const std::string& tabla, const std::string& col_codigo, const std::string& col_iden,
                        const std::string& col_desc, int32_t codigo, std::string& iden, std::string& desc);
    bool UBCLIden_Existe(const std::string& iden, std::string_view filtro);
    bool UBCL_Registra(int32_t& codigo, const std::string& iden, const std::string& desc);
    // Items: the identifier (in 4 unless compact) and the description with no
    // blank between, fitted to 40, the code in 10.
    void Ubicacion_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    // The locations, then "(Todas)" first and "(Sin Ubicación)" second, the first selected.
    void LLena_Combo_Ubcl(forms::ListControl& combo);

    // ---- Brands and their models (GE_MARC, GE_MODE).
    // Selects the model's brand in the combo (key at 41), or its first item.
    bool Modelo_Busca(int32_t codigo, forms::ListControl& marcas, std::string& desc);
    bool Modelo_Registra(int32_t codigo, int32_t marca, const std::string& desc);
    // The brand and its models.
    bool Marca_Borra(int32_t marca);

    // ---- Persons (GE_PERS) and the kinship that means spouse (GE_PARE).
    bool Persona_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool Persona_Borra(int32_t codigo);
    // The first kinship marked as spouse.
    bool CONYUGUE_VALIDA(int32_t& codigo);

    // ---- Pick-list fillers and the loan purpose.
    void LLena_Combo_Tvinc(forms::ListControl& combo);  // "(Todos)" first
    void LLena_Combo_Acti(forms::ListControl& combo);   // "(Todas)" first
    // A blank and the description in 100, the code in 10; the filter and the
    // flag are not used.
    void ListaVerificacion_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    void ListaOrigenOpe_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto);
    void Tipotel_Carga(forms::ListControl& lista, std::string_view filtro);
    // The descriptions in 40 with no code; the filter is not used.
    void TipoEmpresa_Carga(forms::ListControl& lista, std::string_view filtro);
    bool Proposito_Busca(int32_t codigo, std::string& desc);

    // ---- Free-text notes (GE_NOTA). A Null or 0 code adds a row, another
    // rewrites that row; the text is kept to 300 characters. The row's code
    // comes back; false when not saved (the handler was told).
    bool Nota_Regis(int32_t empresa, vb::Variant& codigo, const std::string& texto);

private:
    // The spreadsheet application of the OCR reads, from the first to the object's end.
    std::shared_ptr<Rutinas::Lector_Hoja> lector_ocr_;
};
