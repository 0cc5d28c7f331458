#pragma once
// TConPge: the loan-parameter and loan-staff catalog class. One family of
// operations per table. The staff lookups hand a register's row back in one
// record per table (the outputs in their fixed order); a lookup resets the
// outputs its table marks and leaves the others as the caller passed them,
// so a caller that finds nothing still holds its own values there.
#include <cstdint>
#include <string>

#include "vb/variant.h"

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

class TConPge {
public:
    TConPge();
    ~TConPge();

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

    // One row by company and internal code; true when found and read.
    bool Cobrador_Busca(int32_t empresa, int32_t codigo, Datos_Cobrador& d);
    bool OficialNegocio_Busca(int32_t empresa, int32_t codigo, Datos_OficialNegocio& d);
    bool Agente_Busca(int32_t empresa, int32_t codigo, Datos_Agente& d);
};
