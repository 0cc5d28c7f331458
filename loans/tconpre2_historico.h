#pragma once
// The historical summary of a loan at a date: the record the provisioning
// calculations read when they work from historical figures. The database
// computes every figure (pa_prestamo_historico_resumen); the record is
// filled from the procedure's outputs. Amounts and rates are rounded to the
// cent. The admissible guarantee, its covered percentage, the accrual state
// and the seven-range buckets (_H_) survive a reset: they keep what the
// previous summary on the same object left when the server returns none.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

class TConPre2_Historico {
public:
    int32_t PRHIS_CODITIPR = 0;
    int32_t PRHIS_CODITIPO = 0;
    int32_t PRHIS_CODITICL = 0;
    std::string PRHIS_CLASCLIE;
    double PRHIS_MONTAPRO = 0;
    double PRHIS_TOTMPRES = 0;
    double PRHIS_DISPDESE = 0;
    double PRHIS_BALAACTU = 0;
    double PRHIS_MONTCAPI = 0;
    double PRHIS_MONTINTE = 0;
    double PRHIS_MONTCOMI = 0;
    double PRHIS_MONTMORA = 0;
    double PRHIS_MONTOTRO = 0;
    int32_t PRHIS_ULTCUOVE = 0;
    std::string PRHIS_FPRICUOT;
    int32_t PRHIS_CUOTVENC = 0;
    double PRHIS_CAPVIGE = 0;
    double PRHIS_CAP0130 = 0;
    double PRHIS_CAP3160 = 0;
    double PRHIS_CAP6190 = 0;
    double PRHIS_CAP91MAS = 0;
    double PRHIS_GARAADM3 = 0;
    double PRHIS_PORCCUBI = 0;
    double PRHIS_INTVIGE = 0;
    double PRHIS_INT0130 = 0;
    double PRHIS_INT3160 = 0;
    double PRHIS_INT6190 = 0;
    double PRHIS_INT91MAS = 0;
    double PRHIS_MOR0130 = 0;
    double PRHIS_MOR3160 = 0;
    double PRHIS_MOR6190 = 0;
    double PRHIS_MOR91MAS = 0;
    double PRHIS_OTR0130 = 0;
    double PRHIS_OTR3160 = 0;
    double PRHIS_OTR6190 = 0;
    double PRHIS_OTR91MAS = 0;
    double PRHIS_SEG0130 = 0;
    double PRHIS_SEG3160 = 0;
    double PRHIS_SEG6190 = 0;
    double PRHIS_SEG91MAS = 0;
    double PRHIS_PROVINT = 0;
    double PRHIS_PROVMOR = 0;
    double PRHIS_PROVOTR = 0;
    double PRHIS_SUSPINT = 0;
    double PRHIS_SUSPMOR = 0;
    double PRHIS_SUSPOTR = 0;
    double PRHIS_INTEDEVE = 0;
    double PRHIS_INTESUSP = 0;
    double PRHIS_MORADEVE = 0;
    double PRHIS_MORASUSP = 0;
    double PRHIS_OTRODEVE = 0;
    double PRHIS_OTROSUSP = 0;
    int32_t PRHIS_DIASVENC = 0;
    double PRHIS_ATRACAPI = 0;
    double PRHIS_PAGOCAPI = 0;
    double PRHIS_PAGOINTE = 0;
    double PRHIS_PAGOCOMI = 0;
    double PRHIS_PAGOMORA = 0;
    double PRHIS_PAGOSEGU = 0;
    double PRHIS_PAGOOTRO = 0;
    double PRHIS_INTEPROV = 0;
    double PRHIS_SEGUVIGE = 0;
    double PRHIS_OTROVIGE = 0;
    double PRHIS_ANTIRECI = 0;
    double PRHIS_ANTICOBR = 0;
    double PRHIS_INTEBASE = 0;
    double PRHIS_PORCINTE = 0;
    double PRHIS_PORCCOMI = 0;
    double PRHIS_PORCMORA = 0;
    double PRHIS_TACUINTE = 0;
    double PRHIS_TACUCOMI = 0;
    double PRHIS_TACUMORA = 0;
    double PRHIS_TACUSEGU = 0;
    double PRHIS_TACUOTRO = 0;
    double PRHIS_CAP_H_0130 = 0;
    double PRHIS_CAP_H_3160 = 0;
    double PRHIS_CAP_H_6190 = 0;
    double PRHIS_CAP_H_91120 = 0;
    double PRHIS_CAP_H_121150 = 0;
    double PRHIS_CAP_H_151180 = 0;
    double PRHIS_CAP_H_181MA = 0;
    double PRHIS_INT_H_0130 = 0;
    double PRHIS_INT_H_3160 = 0;
    double PRHIS_INT_H_6190 = 0;
    double PRHIS_INT_H_91120 = 0;
    double PRHIS_INT_H_121150 = 0;
    double PRHIS_INT_H_151180 = 0;
    double PRHIS_INT_H_181MA = 0;
    double PRHIS_COM_H_0130 = 0;
    double PRHIS_COM_H_3160 = 0;
    double PRHIS_COM_H_6190 = 0;
    double PRHIS_COM_H_91120 = 0;
    double PRHIS_COM_H_121150 = 0;
    double PRHIS_COM_H_151180 = 0;
    double PRHIS_COM_H_181MA = 0;
    double PRHIS_MOR_H_0130 = 0;
    double PRHIS_MOR_H_3160 = 0;
    double PRHIS_MOR_H_6190 = 0;
    double PRHIS_MOR_H_91120 = 0;
    double PRHIS_MOR_H_121150 = 0;
    double PRHIS_MOR_H_151180 = 0;
    double PRHIS_MOR_H_181MA = 0;
    double PRHIS_OTR_H_0130 = 0;
    double PRHIS_OTR_H_3160 = 0;
    double PRHIS_OTR_H_6190 = 0;
    double PRHIS_OTR_H_91120 = 0;
    double PRHIS_OTR_H_121150 = 0;
    double PRHIS_OTR_H_151180 = 0;
    double PRHIS_OTR_H_181MA = 0;
    double PRHIS_SEG_H_0130 = 0;
    double PRHIS_SEG_H_3160 = 0;
    double PRHIS_SEG_H_6190 = 0;
    double PRHIS_SEG_H_91120 = 0;
    double PRHIS_SEG_H_121150 = 0;
    double PRHIS_SEG_H_151180 = 0;
    double PRHIS_SEG_H_181MA = 0;
    std::string PRHIS_ESTADEVE;
    double PRHIS_MONTSEGU_CONT = 0;
    double PRHIS_MONTOTRO_CONT = 0;
    int32_t PRHIS_NCUOTPROC = 0;
    int32_t PRHIS_CCUOTPROC = 0;
    vb::Variant PRHIS_FCUOTPROC;
    double PRHIS_PROVINT_2 = 0;
    double PRHIS_PROVMORA = 0;
    double PRHIS_PROVOTRO = 0;
    int16_t PRHIS_MAYORD90 = 0;
    double PRHIS_PORCPROV = 0;
    int16_t PRHIS_PROVTODO = 0;
    double PRHIS_PROVREQU = 0;
    double PRHIS_MONTINTE_RANG1 = 0;
    double PRHIS_MONTINTE_RANG2 = 0;
    double PRHIS_MONTINTE_RANG3 = 0;
    double PRHIS_MONTINTE_RANG4 = 0;
    double PRHIS_MONTCOMI_RANG1 = 0;
    double PRHIS_MONTCOMI_RANG2 = 0;
    double PRHIS_MONTCOMI_RANG3 = 0;
    double PRHIS_MONTCOMI_RANG4 = 0;
    vb::Variant PRHIS_FECHREST;

    // Resets the record, asks the server for the loan's summary at the date
    // and fills it. False when the handler left (every transaction of the
    // main connection is rolled back on a failure).
    bool Prestamo_Historico_Resumen(int32_t empresa, int32_t CODIPRES, std::string_view fecha);
    // The reset values; what the reset keeps is left alone. Cannot fail.
    void Prestamo_Historico_Limpiar();
};
