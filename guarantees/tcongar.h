#pragma once
// TConGar: one guarantee (PR_GARA) in its public fields, loaded by code or by
// identifier, cleared and saved; the questions the guarantee window and the
// loan modules ask of guarantees (duplicates, GPS devices, housing states and
// features, the image folder); the usable value of a guarantee for a loan,
// its depreciation, whether it may be handed back, and its movement history.
// Methods answer true (−1) or false (0); a method the shared handler left
// answers false.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace forms { class ListControl; class ListBox; class DataControl; }

class TConGar {
public:
    int32_t GAR_CodEmp = 0;
    int32_t GAR_CodGar = 0;
    std::string GAR_IdeGar;
    std::string GAR_DesGar;
    vb::Variant GAR_codUbi{vb::Null};
    std::string GAR_FecRec;  // date texts DD/MM/YYYY; stored Null unless a date
    int32_t GAR_CodUsu = 0;
    int32_t GAR_CodNot = 0;
    vb::Variant GAR_CodTip{vb::Null};
    double GAR_ValGar = 0;
    int32_t GAR_MarGar = 0;
    std::string GAR_AnoGar;
    std::string GAR_ChaGar;
    std::string GAR_RegGar;
    std::string GAR_ColGar;
    std::string GAR_GarTip;
    int16_t GAR_AseGar = 0;
    std::string GAR_PolFec;
    std::string GAR_PolVen;
    std::string GAR_FecHec;
    std::string GAR_EstGar;
    double GAR_VehMon = 0;
    std::string GAR_VehFin;
    std::string GAR_VehTef;
    int32_t GAR_VehPro = 0;  // stored "SI" for 1, else "NO"
    int32_t GAR_VehCoc = 0;  // the same
    std::string GAR_NumSol;
    std::string GAR_NumMan;
    std::string GAR_NumPor;
    std::string GAR_IdeMun;
    std::string GAR_NomPro;
    double GAR_CanMet = 0;
    std::string GAR_NumLib;
    std::string GAR_NumFol;
    int32_t GAR_CodLim = 0;
    std::string GAR_FecTas;
    vb::Variant GAR_IdeEnt{vb::Null};
    std::string GAR_RanGar;
    std::string GAR_NumPar;
    std::string GAR_DisCat;
    vb::Variant GAR_CodCla{vb::Null};
    std::string GAR_FecAdj;
    double GAR_ValTer = 0;
    std::string GAR_AreTer;
    double GAR_ValCon = 0;
    std::string GAR_AreCon;
    std::string GAR_DirGar;
    vb::Variant GAR_CliGar{vb::Null};
    std::string GAR_Placa;
    std::string GAR_NOMARC;
    std::string GAR_FveTas;
    int32_t GAR_MODELO = 0;
    std::string GAR_MOTOR;
    std::string GAR_SERIA;
    int32_t GAR_PUERT = 0;
    std::string GAR_DUENO;
    int32_t GAR_PASAJ = 0;
    int16_t GAR_USADO = 0;
    std::string GAR_POLIZA;
    vb::Variant GAR_CODEST{vb::Null};
    int32_t GAR_codpro = 0;
    std::string GAR_CARIMG;  // image folder below the company's CEMP_RUGA
    std::string GAR_FecEmiM;
    std::string GAR_CeduD;
    vb::Variant GAR_CodTva{vb::Null};
    std::string GAR_idealt;
    double GAR_valoEndo = 0;
    int16_t GAR_garaFidu = 0;
    std::string GAR_otroDesc;
    int32_t GAR_codTasad = 0;
    double GAR_monProrr = 0;
    int32_t GAR_codEmAse = 0;
    int32_t GAR_codiOrfl = 0;
    std::string GAR_FECHVAGA;
    int32_t GAR_CODTIVA = 0;  // kept for callers; neither loaded nor saved
    std::string GAR_RNCVEND;
    std::string GAR_CEDUVEND;
    std::string GAR_NOMBVEND;  // stored cut to the column, then trimmed
    std::string GAR_DIREVEND;  // the same
    vb::Variant GAR_CODIESVI{int32_t{0}};
    int32_t GAR_CODIGPS = 0;
    double GAR_NUMELVS = 0;
    int32_t GAR_CODIUBICGPS = 0;
    int16_t GAR_VEHOPO = 0;
    vb::Variant GAR_VALDGI{int32_t{0}};
    vb::Variant GAR_VALVEN{int32_t{0}};
    std::string GAR_DESGPS;
    std::string GAR_FECHVERI;
    int32_t GAR_VEHICILI = 0;

    // The guarantee window's grid: the first 50 rows of Qprgara2 under the
    // caller's whole condition (from its WHERE), ordered by `orden` (IDENGARA).
    bool Garantia_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    // The GPS type of a GPS location; nothing changes when it does not exist.
    bool Garantia_CargaComboGps(int32_t ubicacion, int32_t& tipo);
    // True when another guarantee (not `identificador`) holds the device.
    bool Garantia_CodigoGpsExiste(std::string_view dispositivo, int32_t tipo, std::string_view identificador);
    void Garantia_Limpia();
    // Saves PR_GARA only and gives back the row's code. A changed image folder
    // has the old folder's files copied into it (the old one stays). An image
    // folder that is not one plain folder name below the root is refused with
    // a message and nothing is saved.
    bool Garantia_Registra(int32_t empresa, int32_t& codigo);
    // Replaces the housing features by the items whose key (position 41) is above 0.
    bool Garantia_RegistraPropiedadesVivienda(int32_t codigo, forms::ListControl& lista);
    bool Garantia_RegistroExiste(int32_t empresa, std::string_view registro, std::string_view condicion);
    bool Garantia_ExisteIde(int32_t empresa, std::string_view identificador, int32_t& codigo,
                            std::string_view condicion);
    bool Garantia_BuscaCod(int32_t empresa, int32_t codigo);
    // As by code, but the vehicle's detail (model, engine, serial, doors,
    // owner, passengers, used, policy, status, opposition, cylinders) stays cleared.
    bool Garantia_BuscaIde(int32_t empresa, std::string_view identificador);
    // True when no active loan is secured by the guarantee.
    bool Garantia_PuedeEntregar(int32_t empresa, int32_t codigo);
    // Items: IDENESVI in 5, a blank, DESCESVI in 34; CODIESVI at 41, IDENSUPE at 51.
    bool Garantia_EstadoVivienda_Carga(forms::ListControl& lista, std::string_view filtro, std::string_view orden);
    // A history row (state and location before and after), the guarantee
    // moved to the new state and location that are not Null, and one row per
    // selected loan (key at position 101). False, nothing written, when the
    // guarantee does not exist.
    bool Garantia_MoviRegis(int32_t empresa, int32_t codigo, std::string_view tipo, const vb::Variant& fecha,
                            std::string_view documento, int32_t& movimiento, const vb::Variant& estado,
                            const vb::Variant& ubicacion, const vb::Variant& nota, forms::ListBox& prestamos);
    bool Garantia_MoviTiene(int32_t empresa, int32_t codigo);
    // The balances of the other active loans the guarantee secures.
    double Garantia_MontoGara(int32_t empresa, std::string_view identificador, int32_t prestamo);
    // "" when what is left of `valor` after the other loans covers `monto`,
    // else " IDEN (valor)"; `restante` receives what is left in both cases.
    std::string Garantia_Verifica(int32_t empresa, std::string_view identificador, int32_t prestamo, double monto,
                                  double valor, double& restante);
    // The value still free to secure the loan (0 for an application): the
    // appraised value, with validation (flag 1) less the type's yearly
    // depreciation and times its lending share; less the other active loans'
    // balances; never below 0.
    bool Garantia_Verifica2(int32_t empresa, int32_t codigo, int32_t prestamo, std::string_view fecha,
                            int16_t valida, double& utilizable);
    // Declining balance, once a year on each anniversary of the appraisal up
    // to the processing date; 0 when either text is not a date.
    double Garantia_Depreciacion(std::string_view proceso, std::string_view tasacion, double monto,
                                 double porcentaje);
    // Opens the image window "Fprimag" on the guarantee's folder; false after
    // a message when the guarantee, its folder or the root is missing, or
    // there is nothing to show and adding is not allowed.
    bool Garantia_PresentaArchivos(int32_t empresa, int32_t codigo, bool agregar, bool borrar);
};

namespace Garantias {

// The folder of a guarantee's images: the root, a separator when it lacks
// one, then the folder. False when the folder is not one plain folder name
// (empty, ".", "..", a separator or a drive), so that it cannot leave the root.
bool Carpeta_Imagenes(std::string_view raiz, std::string_view carpeta, std::string& ruta);

// The guarantees area at start-up: its windows by name, and the usable value
// that the loan records ask of the register.
void Registra_Ventanas();

}  // namespace Garantias
