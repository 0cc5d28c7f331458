#pragma once
// The institution's own accounts at banks (CH_BANC): the account being worked
// on is held in the BAN_* fields; the Banco_* family loads, saves, deletes,
// tests and lists those rows.
//
// Results: true is the system's −1, false its 0. Every method records its
// name and hands errors to the shared handler; "leave" answers false.
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace ado { class Connection; }
namespace forms { class DataControl; class ListControl; }

class TConChe {
public:
    std::string BAN_CTA, BAN_NOM, BAN_DR1, BAN_DR2, BAN_DR3, BAN_RU1;
    int16_t BAN_OPE = 0;  // 1: the account takes no operations
    vb::Variant BAN_APE, BAN_DCO, BAN_CAT, BAN_TAS, BAN_RTA;
    std::string BAN_RU2;
    int32_t BAN_ULC = 0;
    std::string BAN_FCH;
    int32_t BAN_CUE = 0;  // ledger account
    std::string BAN_FCO, BAN_FPR, BAN_PCO, BAN_FPC;
    int16_t BAN_MOD = 0, BAN_REI = 0, BAN_IDI = 0;
    std::string BAN_FOR;
    vb::Variant BAN_SUC;
    int16_t BAN_BLOQ = 0;
    vb::Variant BAN_ENC;
    int32_t BAN_SIN = 0, BAN_SDB = 0, BAN_SCR = 0, BAN_SBC = 0;
    int16_t BAN_NOCH = 0, BAN_NOML = 0, BAN_COMP = 0;
    vb::Variant BAN_ENT;
    int16_t BAN_GENCODSEG = 0;
    int32_t BEN_CODSEG = 0;
    std::string BAN_IMP, BAN_ENO, BAN_ETE, BAN_EEM, BAN_FTR;
    std::string BAN_FRECONC = "M";
    vb::Variant BAN_TIMO, BAN_CINTE, BAN_CGANA, BAN_CPERD, BAN_TIOP;
    int16_t BAN_INEN = 0;

    void Banco_Limpia();
    // A Null code: false without reading; a missing row: false with the fields cleared.
    bool Banco_Busca(int32_t empresa, const vb::Variant& codigo);
    // Inserts (code 0 or unknown) or updates; `codigo` comes back with the row's code.
    bool Banco_Registra(int32_t empresa, int32_t& codigo);
    bool Banco_Borra(int32_t empresa, int32_t codigo);
    bool Banco_Existe(int32_t empresa, const vb::Variant& codigo);
    // The currency may still change: no reconciled operation other than a void.
    bool Banco_CambiaMoneda(int32_t empresa, int32_t codigo);
    // Items: label in 1..ancho (account number in 25, or whole with LIMITIDE 1,
    // a blank, the bank), CODIBANC in 10, currency in 10, ledger identifier in
    // 30, branch in 10. An `ancho` of 0 becomes 70 and is handed back.
    void Banco_Carga(int32_t empresa, int32_t usuario, forms::ListControl& combo, const std::string& filtro,
                     int32_t& ancho, int16_t LIMITIDE = 0);
    // The account of the company whose ledger identifier is `cuenta`; its
    // CODIBANC comes back in `codigo`. A Null `codigo` answers false unsearched.
    bool Banco_ExisteCta(int32_t empresa, const std::string& cuenta, vb::Variant& codigo);
    // Binds the grid's data to the current user's accounts; the completed
    // filter and order are handed back.
    bool Banco_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden);
    // Items: account number, two blanks and the bank in 70, then CODIBANC.
    void Banco_Carga2(int32_t empresa, int32_t usuario, forms::ListControl& combo, const std::string& filtro,
                      ado::Connection* con = nullptr);
    // Moves every balance point of the account dated after `fecha`
    // (DD/MM/YYYY) by the amount, negated for money out ("DB", "CK").
    bool Banco_ActualizaBC(int32_t empresa, int32_t codigo, const std::string& tipo, double monto,
                           const std::string& fecha);

    // The long concept text of a bank operation (CH_CONC), added or changed;
    // its CODICONC comes back in `concepto`. A Null or 0 code with a blank
    // text writes nothing and gives Null back.
    bool Opera_Regis_Conc(int32_t empresa, vb::Variant& concepto, const std::string& texto, int32_t operacion,
                          const vb::Variant& banco);
};
