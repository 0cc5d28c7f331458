#pragma once
// TConPge: the loan-parameter and loan-staff catalog class. One family of
// operations per table. The staff lookups hand a register's row back in one
// record per table (the outputs in their fixed order); a lookup resets the
// outputs its table marks and leaves the others as the caller passed them,
// so a caller that finds nothing still holds its own values there.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace forms { class ListControl; class ListBox; class DataControl; class Label; }

// Collector (PR_COBR), as Cobrador_Busca hands it back.
struct Datos_Cobrador {
    std::string idencobr;
    std::string desccobr;
    double porcmoin = 0;
    double porcmoem = 0;
    vb::Variant cuenmoin{vb::Null};
    vb::Variant cuenmoem{vb::Null};
    vb::Variant porenga1{vb::Null};
    vb::Variant porenga2{vb::Null};
    double porenoin = 0;
    double porenomo = 0;
    std::string clavcobr;
    std::string identran;
    int32_t codicaja = 0;
    int32_t ulticobr = 0;
    int32_t ultireen = 0;
    int32_t ultiactu = 0;
    int16_t pordepda = 0;
    int32_t ultirenu = 0;
    int32_t ultiacti = 0;
    int32_t exclcobr = 0;
    int32_t exclperm = 0;
    int32_t movipres = 0;  // accepted, never written
    int32_t cuotatra = 0;  // accepted, never written
    int32_t supervis = 0;
    int32_t solonoti = 0;
    int32_t defecirc = 0;
    int32_t usacircu = 0;
    int32_t actucirc = 0;
    int32_t actudire = 0;
    int32_t autocirc = 0;
    int32_t ultiplan = 0;
    int32_t filtcobr = 0;
    int32_t gerecobr = 0;
    int32_t ultiauco = 0;
    int32_t confredo = 0;
    int32_t nodepend = 0;
    int32_t codisucu = 0;
    int32_t metadese = 0;
    int32_t metacobr = 0;
    std::string estacobr;
    int32_t codiusua = 0;
    int16_t permlicr = 0;
    int16_t accidefe = 0;
    int32_t limicuot = 0;
    int16_t incluirintimado = 0;
    int16_t incluirsentenciado = 0;
    int16_t incluirlegal = 0;
    int16_t incluircastigado = 0;
    int16_t registranota = 0;
    int16_t nopevicu = 0;
    int16_t nopemoco = 0;
    std::string clavsupe;
};

// Business officer (PR_OFNE), as OficialNegocio_Busca hands it back.
struct Datos_OficialNegocio {
    std::string idenofne;
    std::string descofne;
    double porcmoin = 0;
    double porcmoem = 0;
    vb::Variant cuenmoin{vb::Null};
    vb::Variant cuenmoem{vb::Null};
    vb::Variant porenga1{vb::Null};
    vb::Variant porenga2{vb::Null};
    double porenoin = 0;
    double porenomo = 0;
    int32_t codiusua = 0;
    int32_t codisucu = 0;
    int32_t metadese = 0;
    int32_t metacobr = 0;
    std::string estaofic;
    int16_t moduahor = 0;
    int16_t modupres = 0;
    int16_t moduinve = 0;
    int32_t codiempl = 0;
    double rangmoin = 0;
    double rangmofi = 0;
    int16_t valimoso = 0;
    int16_t valimoac = 0;
    int16_t valimode = 0;
    int16_t valimoap = 0;
    double montmaxi = 0;
    double montcart = 0;
    int16_t conf1 = 0;
    int16_t conf2 = 0;
    int16_t conf3 = 0;
    int16_t moduapor = 0;
    std::string fechasig;
    int16_t nomoeval = 0;
};

// Agent, called representative in the windows (PR_AGEN), as Agente_Busca hands it back.
struct Datos_Agente {
    std::string idenagen;
    std::string descagen;
    double porcmoin = 0;
    double porcmoem = 0;
    vb::Variant cuenmoin{vb::Null};
    vb::Variant cuenmoem{vb::Null};
    vb::Variant porenga1{vb::Null};
    vb::Variant porenga2{vb::Null};
    double porenoin = 0;
    double porenomo = 0;
    int32_t codisucu = 0;
    int32_t metadese = 0;
    int32_t metacobr = 0;
    std::string estaagen;
    int32_t codiusua = 0;
    double rangmoin = 0;
    double rangmofi = 0;
    int16_t valimoso = 0;
    int16_t valimoac = 0;
    int16_t valimode = 0;
    int16_t valimoap = 0;
    double montmaxi = 0;
    double montcart = 0;
    int16_t conf1 = 0;
    int16_t conf2 = 0;
    int16_t conf3 = 0;
    int16_t nomoeval = 0;
};

// What the promotion choice needs of the date input box of a window (the
// system's date box): its text DD/MM/YYYY or the empty mask, a new text
// (taken only when it is a valid date), its enabled state and clearing.
class Caja_Fecha {
public:
    virtual ~Caja_Fecha() = default;
    virtual std::string Texto() const = 0;
    virtual void Texto(const std::string& fecha) = 0;
    virtual void Habilitada(bool si) = 0;
    virtual void Limpiar() = 0;
};

// The due date (DD/MM/YYYY) of the first instalment after `inicio` for a
// payment day, payment form and Sunday rule, as the schedule rules give it;
// the schedule area registers it at start-up. Until then a promotion that
// defers the first instalment by periods fails with a clear message.
using Fecha_Primera_Cuota = std::string (*)(const std::string& inicio, int32_t dia_pago, std::string_view forma,
                                            int16_t regla_domingo);
void Establece_Fecha_Primera_Cuota(Fecha_Primera_Cuota fn);  // nullptr removes it

class TConPge {
public:
    TConPge();
    ~TConPge();

    // The printed header of a portfolio characteristic's documents: each of
    // its company name, address, telephone and RNC that is not blank replaces
    // the text passed in. False, with nothing changed, when it does not exist.
    bool Caracteristicas_BuscaDireccion(int32_t empresa, int32_t codigo, std::string& nombre, std::string& direccion,
                                        std::string& telefono, std::string& rnc);

    // Collector settings kept by the last Cobrador_Busca (all 0 when it found nothing).
    int16_t COBR_NOPEVICA = 0;
    int16_t COBR_USARCOAU = 0;
    int16_t COBR_SPAUDESC = 0;
    int16_t COBR_SPAUINCR = 0;
    int16_t COBR_SPAUANUL = 0;
    int16_t COBR_SPAUREIM = 0;
    int16_t COBR_SPAUCLAV = 0;
    int16_t COBR_SPAUCUAD = 0;
    int16_t COBR_SPAUINTI = 0;
    int16_t COBR_SPAUSENT = 0;
    int16_t COBR_SPAULEGA = 0;
    int16_t COBR_SPAUCAST = 0;
    int16_t COBR_SMARTGPS = 0;
    int16_t COBR_GPSNOPCO = 0;
    int16_t COBR_GPSNOPRU = 0;
    int16_t COBR_NOMOEVAL = 0;
    int32_t COBR_CANTREIM = 0;
    int16_t COBR_NOEVALCO = 0;
    int32_t COBR_CODICARA = 0;
    int32_t COBR_CODIGRUP = 0;

    // Promotion record (PR_PRMO), loaded by Promociones_Busca.
    vb::Variant PRM_FECHCREA{vb::Null};
    std::string PRM_IDENPRMO;
    std::string PRM_DESCPRMO;
    std::string PRM_ESTAPRMO;
    vb::Variant PRM_FECHINIC{vb::Null};
    vb::Variant PRM_FECHFINA{vb::Null};
    double PRM_MONTOINI = 0;
    double PRM_MONTOFIN = 0;
    double PRM_PLAZOINI = 0;
    double PRM_PLAZOFIN = 0;
    double PRM_TASAINIC = 0;
    double PRM_TASAFINA = 0;
    int16_t PRM_PROMOCI0 = 0;
    int32_t PRM_CANTPERI = 0;
    int32_t PRM_HASTAMES = 0;
    int32_t PRM_HASTAANO = 0;
    int16_t PRM_PROMOCI1 = 0;
    double PRM_PORCMON1 = 0;
    int16_t PRM_PORMON_1 = 0;
    int16_t PRM_CUOTMONT = 0;
    double PRM_MAXCUB_1 = 0;
    int32_t PRM_CODCONC1 = 0;
    int16_t PRM_PROMOCI2 = 0;
    double PRM_PORCMON2 = 0;
    int16_t PRM_PORMON_2 = 0;
    double PRM_MAXCUB_2 = 0;
    int32_t PRM_CODCONC2 = 0;
    int32_t PRM_MAXATRAS = 0;
    int16_t PRM_CUOTODIA = 0;

    // One row by company and internal code; true when found and read.
    bool Cobrador_Busca(int32_t empresa, int32_t codigo, Datos_Cobrador& d);
    bool OficialNegocio_Busca(int32_t empresa, int32_t codigo, Datos_OficialNegocio& d);
    bool Agente_Busca(int32_t empresa, int32_t codigo, Datos_Agente& d);

    // ---- Payment forms (PR_FOPA, shared by every company) and the agreement
    // kinds whose future interest is projected (PR_FPTA). Texts placed in SQL
    // literals are quote-doubled.
    bool FormaPago_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    // Not found: false with the description emptied and the other outputs untouched.
    bool FormaPago_Busca(std::string_view forma, std::string& descripcion, std::string& supervisor,
                         vb::Variant& reporte);
    bool FormaPago_Registra(std::string_view forma, std::string_view descripcion, std::string_view supervisor,
                            const vb::Variant& reporte);
    bool FormaPago_Existe(std::string_view forma);
    // Items: IDENFORM in 3 characters, then DESCFORM.
    bool FormaPago_Carga(forms::ListControl& combo, std::string_view filtro = {});
    // Agreement kinds at character 101 of the items; every item counts, the first too.
    bool FormaPago_ProyectaInt_Registra(std::string_view forma, forms::ListBox& lista);
    bool FormaPago_ProyectaInt_Carga(std::string_view forma, forms::ListBox& lista);
    // With a loan code above 0 the loan's own form and kind decide.
    bool FormaPago_ProyectaInt(std::string_view forma, std::string_view tipo_acuerdo, int32_t prestamo);
    // Items: DESCCATG in 100 characters, CODICATG from 101.
    bool TipoGeneracionAcuerdo_Carga(forms::ListControl& combo, std::string_view filtro, std::string orden);

    // ---- Loan products (PR_TIPR) with their arrears ranges (PR_ZTIM) and
    // micro-business loan types (PR_TIMC).
    struct Producto {
        std::string IDENTIPR, DESCTIPR, IDENSUPE;
        int32_t SECUPRES = 0;
        double RANGMADE = 0, RANGMICR = 0, MAXIASEG = 0, RANGMDDE = 0;
        vb::Variant CUENCAST{vb::Null}, CONTCAST{vb::Null}, CUENIMIN{vb::Null};  // Null when none
        std::string IDENEXPE, TIPOOPMA, TIPOOPMD, TIPOOPME, TIPOOPMI;
        int16_t PRATHIAT = 0;
    };
    bool Tipo_Prestamo_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    // Account codes not above 0 are stored as Null.
    bool Tipo_Prestamo_Registra(int32_t empresa, int32_t& producto, const Producto& datos);
    // Found: every output but RANGMADE, RANGMICR, IDENEXPE and PRATHIAT;
    // not found: false with only MAXIASEG set to 0.
    bool Tipo_Prestamo_Busca(int32_t empresa, int32_t producto, Producto& datos);
    bool Tipo_Prestamo_Existe(int32_t empresa, std::string_view identificador);
    bool Tipo_Prestamo_Borra(int32_t empresa, int32_t producto);
    // Items: DESCTIPR in 40 characters, CODITIPR from 41 (callers pass " WHERE CODIEMPR = " and the company).
    bool Tipo_Prestamo_Carga(forms::ListControl& combo, std::string_view filtro);
    // Lines: IDENMORO in 15, RANGINIC and RANGFINA right-aligned in 12 each.
    bool Tipo_Prestamo_MorosidaRegis(int32_t producto, forms::ListControl& lista);
    bool Tipo_Prestamo_MorosidaCarga(int32_t producto, forms::ListControl& lista);
    // Lines: DESCTIPO in 100, CODITIPO from 101.
    bool Tipo_Prestamo_MicroEmpresaCarga(int32_t producto, forms::ListControl& lista);
    bool Tipo_Prestamo_MicroEmpresaRegistra(int32_t producto, forms::ListControl& lista);

    // ---- Intermediation entities (PR_EMIF).
    struct EntidadIntermediacion {
        std::string IDENEMIF, DESCEMIF;
        double PORCPART = 0;
        vb::Variant CUENDESE{vb::Null}, CUENCAPI{vb::Null}, CUENINTE{vb::Null}, CUENCOMI{vb::Null},
            CUENMORA{vb::Null}, CUENINPA{vb::Null};
    };
    bool EmprInterFinan_Borra(int32_t empresa, int32_t entidad);
    bool EmprInterFinan_Registra(int32_t empresa, int32_t& entidad, const EntidadIntermediacion& datos);
    bool EmprInterFinan_Busca(int32_t empresa, int32_t entidad, EntidadIntermediacion& datos);
    // By identifier (handed back trimmed in datos.IDENEMIF); `entidad` receives the code.
    bool EmprInterFinan_BuscaIde(int32_t empresa, std::string_view identificador, int32_t& entidad,
                                 EntidadIntermediacion& datos);
    bool EmprInterFinan_Carga(int32_t empresa, forms::ListControl& combo, std::string_view filtro = {});
    bool EmprInterFinan_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                 std::string& orden);
    // A non-empty condition gets " AND " in front (written back).
    bool EmprInterFinan_Existe(int32_t empresa, std::string_view identificador, std::string& condicion);

    // ---- Promotions (PR_PRMO) with their loan types (PR_PCLA) and branches
    // (PR_PSUC). Link lists skip item 0; a loan-type item carries CODITIPR at
    // 101 and CODITIPO at 111, a branch item CODISUCU at 101.
    bool Promociones_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    void Promociones_Limpia();
    bool Promociones_Busca(int32_t empresa, int32_t promocion);
    // The row of the code, or a new one (FECHCREA written only then).
    bool Promociones_Registra(int32_t empresa, int32_t& promocion);
    bool Promociones_TipoRegis(int32_t promocion, forms::ListBox& lista);
    bool Promociones_SucuRegis(int32_t promocion, forms::ListBox& lista);
    bool Promociones_TipoCarga(int32_t promocion, forms::ListBox& lista);
    bool Promociones_SucuCarga(int32_t promocion, forms::ListBox& lista);
    bool Promociones_Borra(int32_t empresa, int32_t promocion);
    // Chooses the active promotion (lowest code) whose dates, amount, term,
    // rate, loan type and branch windows hold the new loan; shows it in the
    // banner (Caption, Tag = its code or "0", Visible) and moves the first
    // instalment as it says. True when it ran to the end, found or not.
    bool Promociones_VerificaCualAplica(int32_t empresa, const vb::Variant& fecha, double monto, int32_t plazo,
                                        double tasa, int32_t sucursal, int32_t tipo, Caja_Fecha& primera_cuota,
                                        int32_t dia_pago, int16_t COUS_PESEFECO, forms::Label& letrero,
                                        std::string_view inicio, std::string_view forma, int16_t CEMP_CDOM,
                                        int32_t& mes, int32_t& ano);
    // The promotion of an active loan, by its application (when not 0) or by
    // the loan; false with an empty description and code 0 when none.
    bool Promociones_Letrero(int32_t& promocion, std::string& descripcion, int32_t solicitud, int32_t prestamo,
                             int16_t& promocion2);

    // ---- Guarantee catalogs: types (PR_CLAS, shared by every company) with
    // their value ranges (PR_GADE) and the guarantee states (PR_ESTA);
    // guarantee groups (PR_GRGA), insurance companies and other-charge types
    // (PR_EMSE, told apart by TIPOREGI "S"/"C"), guarantee locations (PR_UBIC)
    // and flow origins (GE_ORFL). Identifiers placed in SQL literals are
    // quote-doubled. Each answers false when the shared handler left.
    struct TipoGarantia {
        std::string IDENCLAS, DESCCLAS;
        int32_t CUOTMINI = 0, CUOTMAXI = 0;
        double MONTMINI = 0, MONTMAXI = 0, PORCDESC = 0, PORCAPRO = 0, PORCDEPR = 0, PORCADMI = 0;
        int32_t CODITIGA = 0;
        int32_t VIGEPOLI = 0;  // months a policy runs
    };
    bool TipoGaran_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    // Not found (or code not above 0): false, every output cleared but VIGEPOLI.
    bool TipoGaran_Busca(int32_t codigo, TipoGarantia& d);
    // Not found: false, code 0, outputs cleared but PORCADMI, CODITIGA and VIGEPOLI.
    bool TipoGaran_BuscaIde(int32_t& codigo, std::string& identificador, TipoGarantia& d);
    bool TipoGaran_Registra(int32_t& codigo, const TipoGarantia& d, vb::Variant& codigo_nulo);
    // Range lines: PORCRANG "#,0.00" at 1, REFEINIC at 16, REFEFINA at 31,
    // brand and model descriptions at 46 and 61, CODIMARC at 126, CODIMODE at
    // 141 (15 characters each). Code not above 0: false, nothing touched.
    bool TipoGaran_RegistraRangos(forms::ListControl& lista, int32_t codigo);
    bool TipoGaran_CargaRangos(forms::ListControl& lista, int32_t codigo);  // appends
    bool TipoGaran_Borra(int32_t codigo);  // the type's ranges stay
    bool TipoGaran_Existe(std::string_view identificador, std::string_view condicion);
    // Items: identifier in 4 (types) or 6 (states) and the description in 40, code from 41.
    bool TipoGaran_Carga(forms::ListControl& lista, std::string_view filtro);
    bool EstaGaran_Carga(forms::ListControl& lista, std::string_view filtro);

    bool GrupoGarantia_Borra(int32_t empresa, int32_t codigo);
    bool GrupoGarantia_Registra(int32_t empresa, int32_t& codigo, std::string_view identificador,
                                std::string_view descripcion);
    bool GrupoGarantia_Busca(int32_t empresa, int32_t codigo, std::string& identificador, std::string& descripcion);
    bool GrupoGarantia_BuscaIde(int32_t empresa, int32_t& codigo, std::string& identificador,
                                std::string& descripcion);
    // Items: identifier (padded to 10 unless compact), a blank and the
    // description in 40, code from 41.
    bool GrupoGarantia_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool compacto);
    bool GrupoGarantia_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                std::string orden);
    // A non-empty condition gets " AND " in front (written back).
    bool GrupoGarantia_Existe(int32_t empresa, std::string_view identificador, std::string& condicion);

    struct EmpresaSeguro {
        std::string IDENEMSE, DESCEMSE;
        vb::Variant CUENEMSE{vb::Null};
        std::string ESTAEMSE;
        int16_t DETASUCU = 0;
        std::string TIPOREGI;
        int16_t TIPOINGR = 0;
        vb::Variant CUENFOCU{vb::Null};
        int16_t DESUFOCU = 0;
        std::string ULTIPAGO;  // DD/MM/YYYY, stored Null unless it reads as a date
        vb::Variant CUENCOMI{vb::Null};
        int16_t DESUCOMI = 0;
        double PORCCOMI = 0;
        vb::Variant CUENINEX{vb::Null};
        int16_t DESUINEX = 0, GENEINEX = 0;
        std::string RNCEMPRE;
        int16_t PARAAHOR = 0;
        std::string TIPODEAO;
        int32_t CONCNCAO = 0, CONCNDAO = 0;
        int16_t NODEVENG = 0, TOMAULTI = 0, BLOQMODI = 0, USARLICR = 0;
    };
    // The whole condition in `filtro` (from its WHERE); an empty order becomes "IDENEMSE", written back.
    bool Empresa_Seguro_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden);
    // The savings destination only for kind "C" with PARAAHOR 1, the accrual
    // controls only with TIPOINGR 1. True once the row is written, even when
    // the synchronisation queue fails afterwards.
    bool Empresa_Seguro_Registra(int32_t empresa, int32_t& codigo, const EmpresaSeguro& d);
    // Found: identifier to GENEINEX (state, RNC and the savings and accrual
    // controls are not read). The three custody accounts and their flags are
    // reset first; not found leaves the rest as the caller had it.
    bool Empresa_Seguro_Busca(int32_t empresa, int32_t codigo, EmpresaSeguro& d);
    bool Empresa_Seguro_Existe(int32_t empresa, std::string_view identificador, std::string_view tipo,
                               std::string_view condicion);
    bool Empresa_Seguro_Borra(int32_t empresa, int32_t codigo);
    // Items: identifier (10, or trimmed when compact), a blank and the
    // description in 40; CODIEMSE, TIPOREGI and TIPOINGR in 10 each from 41.
    bool Empresa_Seguro_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto, bool& sin_devengo);

    bool Ubica_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden);
    bool Ubica_Busca(int32_t empresa, int32_t codigo, std::string& identificador, std::string& descripcion);
    bool Ubica_Existe(int32_t empresa, std::string_view identificador);
    bool Ubica_Registra(int32_t empresa, int32_t& codigo, std::string_view identificador, std::string_view descripcion);
    bool Ubica_Borra(int32_t empresa, int32_t codigo);
    // Items: identifier in 10, a blank and the description in 40, then the code unpadded.
    bool Ubica_Carga(forms::ListControl& lista, std::string_view filtro);

    bool OrigenFlujo_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden);
    bool OrigenFlujo_Busca(int32_t codigo, std::string& identificador, std::string& descripcion);
    bool OrigenFlujo_BuscaIde(int32_t& codigo, std::string& identificador, std::string& descripcion);
    bool OrigenFlujo_Existe(std::string_view identificador, std::string_view condicion);
    bool OrigenFlujo_Registra(int32_t& codigo, std::string_view identificador, std::string_view descripcion);
    bool OrigenFlujo_Borra(int32_t codigo);
    // Items in `ancho` characters (0 becomes 40, written back), code in 10
    // after them: form 1 "identifier description", any other form the
    // identifier in 10 followed by the description.
    bool OrigenFlujo_Carga(forms::ListControl& lista, std::string_view filtro, int16_t forma, int32_t& ancho);
};
