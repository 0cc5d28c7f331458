// Loan activity class: the historical summary of a loan at a date, filled
// from the outputs of the database's procedure.
#include "loans/tconpre2_historico.h"

#include <variant>
#include <vector>

#include "ado/ado.h"
#include "core/text/numeros.h"
#include "loans/valores_fecha_int.h"

using namespace loans::valores;

namespace {

using H = TConPre2_Historico;

enum class Tipo { Long, LongRedondeado, Integer, Monto, Fecha, FechaVariant, Texto, TextoSinRecortar };

struct Campo {
    const char* parametro;
    Tipo tipo;
    std::variant<int32_t H::*, int16_t H::*, double H::*, std::string H::*, vb::Variant H::*> campo;
};

// Positions 4 to 141 of the procedure, in order, with the field each fills.
const std::vector<Campo>& Campos() {
    static const std::vector<Campo> campos{
        {"CODITIPR", Tipo::Long, &H::PRHIS_CODITIPR},
        {"CODITIPO", Tipo::Long, &H::PRHIS_CODITIPO},
        {"CODITICL", Tipo::Long, &H::PRHIS_CODITICL},
        {"CLASCLIE", Tipo::Texto, &H::PRHIS_CLASCLIE},
        {"MONTAPRO", Tipo::Monto, &H::PRHIS_MONTAPRO},
        {"TOTMPRES", Tipo::Monto, &H::PRHIS_TOTMPRES},
        {"DISPDESE", Tipo::Monto, &H::PRHIS_DISPDESE},
        {"BALAACTU", Tipo::Monto, &H::PRHIS_BALAACTU},
        {"MONTCAPI", Tipo::Monto, &H::PRHIS_MONTCAPI},
        {"MONTINTE", Tipo::Monto, &H::PRHIS_MONTINTE},
        {"MONTCOMI", Tipo::Monto, &H::PRHIS_MONTCOMI},
        {"MONTMORA", Tipo::Monto, &H::PRHIS_MONTMORA},
        {"MONTOTRO", Tipo::Monto, &H::PRHIS_MONTOTRO},
        {"ULTCUOVE", Tipo::Long, &H::PRHIS_ULTCUOVE},
        {"FPRICUOT", Tipo::Fecha, &H::PRHIS_FPRICUOT},
        {"CUOTVENC", Tipo::Long, &H::PRHIS_CUOTVENC},
        {"CAPVIGE", Tipo::Monto, &H::PRHIS_CAPVIGE},
        {"CAP0130", Tipo::Monto, &H::PRHIS_CAP0130},
        {"CAP3160", Tipo::Monto, &H::PRHIS_CAP3160},
        {"CAP6190", Tipo::Monto, &H::PRHIS_CAP6190},
        {"CAP91MAS", Tipo::Monto, &H::PRHIS_CAP91MAS},
        {"INTVIGE", Tipo::Monto, &H::PRHIS_INTVIGE},
        {"INT0130", Tipo::Monto, &H::PRHIS_INT0130},
        {"INT3160", Tipo::Monto, &H::PRHIS_INT3160},
        {"INT6190", Tipo::Monto, &H::PRHIS_INT6190},
        {"INT91MAS", Tipo::Monto, &H::PRHIS_INT91MAS},
        {"MOR0130", Tipo::Monto, &H::PRHIS_MOR0130},
        {"MOR3160", Tipo::Monto, &H::PRHIS_MOR3160},
        {"MOR6190", Tipo::Monto, &H::PRHIS_MOR6190},
        {"MOR91MAS", Tipo::Monto, &H::PRHIS_MOR91MAS},
        {"OTRO0130", Tipo::Monto, &H::PRHIS_OTR0130},
        {"OTR3160", Tipo::Monto, &H::PRHIS_OTR3160},
        {"OTR6190", Tipo::Monto, &H::PRHIS_OTR6190},
        {"OTR91MAS", Tipo::Monto, &H::PRHIS_OTR91MAS},
        {"PROVINT", Tipo::Monto, &H::PRHIS_PROVINT},
        {"PROVMOR", Tipo::Monto, &H::PRHIS_PROVMOR},
        {"PROVOTR", Tipo::Monto, &H::PRHIS_PROVOTR},
        {"SUSPINT", Tipo::Monto, &H::PRHIS_SUSPINT},
        {"SUSPMOR", Tipo::Monto, &H::PRHIS_SUSPMOR},
        {"SUSPOTR", Tipo::Monto, &H::PRHIS_SUSPOTR},
        {"PAGOCAPI", Tipo::Monto, &H::PRHIS_PAGOCAPI},
        {"PAGOINTE", Tipo::Monto, &H::PRHIS_PAGOINTE},
        {"PAGOCOMI", Tipo::Monto, &H::PRHIS_PAGOCOMI},
        {"PAGOMORA", Tipo::Monto, &H::PRHIS_PAGOMORA},
        {"PAGOSEGU", Tipo::Monto, &H::PRHIS_PAGOSEGU},
        {"PAGOOTRO", Tipo::Monto, &H::PRHIS_PAGOOTRO},
        {"ANTIRECI", Tipo::Monto, &H::PRHIS_ANTIRECI},
        {"ANTICOBR", Tipo::Monto, &H::PRHIS_ANTICOBR},
        {"INTEBASE", Tipo::Monto, &H::PRHIS_INTEBASE},
        {"PORCINTE", Tipo::Monto, &H::PRHIS_PORCINTE},
        {"PORCCOMI", Tipo::Monto, &H::PRHIS_PORCCOMI},
        {"PORCMORA", Tipo::Monto, &H::PRHIS_PORCMORA},
        {"TACUINTE", Tipo::Monto, &H::PRHIS_TACUINTE},
        {"TACUCOMI", Tipo::Monto, &H::PRHIS_TACUCOMI},
        {"TACUMORA", Tipo::Monto, &H::PRHIS_TACUMORA},
        {"TACUSEGU", Tipo::Monto, &H::PRHIS_TACUSEGU},
        {"TACUOTRO", Tipo::Monto, &H::PRHIS_TACUOTRO},
        {"SEG0130", Tipo::Monto, &H::PRHIS_SEG0130},
        {"SEG3160", Tipo::Monto, &H::PRHIS_SEG3160},
        {"SEG6190", Tipo::Monto, &H::PRHIS_SEG6190},
        {"SEG91MAS", Tipo::Monto, &H::PRHIS_SEG91MAS},
        {"CAP_H_0130", Tipo::Monto, &H::PRHIS_CAP_H_0130},
        {"CAP_H_3160", Tipo::Monto, &H::PRHIS_CAP_H_3160},
        {"CAP_H_6190", Tipo::Monto, &H::PRHIS_CAP_H_6190},
        {"CAP_H_91120", Tipo::Monto, &H::PRHIS_CAP_H_91120},
        {"CAP_H_121150", Tipo::Monto, &H::PRHIS_CAP_H_121150},
        {"CAP_H_151180", Tipo::Monto, &H::PRHIS_CAP_H_151180},
        {"CAP_H_181MA", Tipo::Monto, &H::PRHIS_CAP_H_181MA},
        {"INT_H_0130", Tipo::Monto, &H::PRHIS_INT_H_0130},
        {"INT_H_3160", Tipo::Monto, &H::PRHIS_INT_H_3160},
        {"INT_H_6190", Tipo::Monto, &H::PRHIS_INT_H_6190},
        {"INT_H_91120", Tipo::Monto, &H::PRHIS_INT_H_91120},
        {"INT_H_121150", Tipo::Monto, &H::PRHIS_INT_H_121150},
        {"INT_H_151180", Tipo::Monto, &H::PRHIS_INT_H_151180},
        {"INT_H_181MA", Tipo::Monto, &H::PRHIS_INT_H_181MA},
        {"COM_H_0130", Tipo::Monto, &H::PRHIS_COM_H_0130},
        {"COM_H_3160", Tipo::Monto, &H::PRHIS_COM_H_3160},
        {"COM_H_6190", Tipo::Monto, &H::PRHIS_COM_H_6190},
        {"COM_H_91120", Tipo::Monto, &H::PRHIS_COM_H_91120},
        {"COM_H_121150", Tipo::Monto, &H::PRHIS_COM_H_121150},
        {"COM_H_151180", Tipo::Monto, &H::PRHIS_COM_H_151180},
        {"COM_H_181MA", Tipo::Monto, &H::PRHIS_COM_H_181MA},
        {"MOR_H_0130", Tipo::Monto, &H::PRHIS_MOR_H_0130},
        {"MOR_H_3160", Tipo::Monto, &H::PRHIS_MOR_H_3160},
        {"MOR_H_6190", Tipo::Monto, &H::PRHIS_MOR_H_6190},
        {"MOR_H_91120", Tipo::Monto, &H::PRHIS_MOR_H_91120},
        {"MOR_H_121150", Tipo::Monto, &H::PRHIS_MOR_H_121150},
        {"MOR_H_151180", Tipo::Monto, &H::PRHIS_MOR_H_151180},
        {"MOR_H_181MA", Tipo::Monto, &H::PRHIS_MOR_H_181MA},
        {"OTR_H_0130", Tipo::Monto, &H::PRHIS_OTR_H_0130},
        {"OTR_H_3160", Tipo::Monto, &H::PRHIS_OTR_H_3160},
        {"OTR_H_6190", Tipo::Monto, &H::PRHIS_OTR_H_6190},
        {"OTR_H_91120", Tipo::Monto, &H::PRHIS_OTR_H_91120},
        {"OTR_H_121150", Tipo::Monto, &H::PRHIS_OTR_H_121150},
        {"OTR_H_151180", Tipo::Monto, &H::PRHIS_OTR_H_151180},
        {"OTR_H_181MA", Tipo::Monto, &H::PRHIS_OTR_H_181MA},
        {"SEG_H_0130", Tipo::Monto, &H::PRHIS_SEG_H_0130},
        {"SEG_H_3160", Tipo::Monto, &H::PRHIS_SEG_H_3160},
        {"SEG_H_6190", Tipo::Monto, &H::PRHIS_SEG_H_6190},
        {"SEG_H_91120", Tipo::Monto, &H::PRHIS_SEG_H_91120},
        {"SEG_H_121150", Tipo::Monto, &H::PRHIS_SEG_H_121150},
        {"SEG_H_151180", Tipo::Monto, &H::PRHIS_SEG_H_151180},
        {"SEG_H_181MA", Tipo::Monto, &H::PRHIS_SEG_H_181MA},
        {"ESTADEVE", Tipo::TextoSinRecortar, &H::PRHIS_ESTADEVE},
        {"DIASVENC", Tipo::Long, &H::PRHIS_DIASVENC},
        {"ATRACAPI", Tipo::Monto, &H::PRHIS_ATRACAPI},
        {"PRHIS_INTEDEVE", Tipo::Monto, &H::PRHIS_INTEDEVE},
        {"PRHIS_INTESUSP", Tipo::Monto, &H::PRHIS_INTESUSP},
        {"PRHIS_MORADEVE", Tipo::Monto, &H::PRHIS_MORADEVE},
        {"PRHIS_MORASUSP", Tipo::Monto, &H::PRHIS_MORASUSP},
        {"PRHIS_OTRODEVE", Tipo::Monto, &H::PRHIS_OTRODEVE},
        {"PRHIS_OTROSUSP", Tipo::Monto, &H::PRHIS_OTROSUSP},
        {"PRHIS_INTEPROV", Tipo::Monto, &H::PRHIS_INTEPROV},
        {"MONTSEGU_VIGE", Tipo::Monto, &H::PRHIS_SEGUVIGE},
        {"MONTOTRO_VIGE", Tipo::Monto, &H::PRHIS_OTROVIGE},
        {"MONTSEGU_CONT", Tipo::Monto, &H::PRHIS_MONTSEGU_CONT},
        {"MONTOTRO_CONT", Tipo::Monto, &H::PRHIS_MONTOTRO_CONT},
        {"NCUOTPROC", Tipo::LongRedondeado, &H::PRHIS_NCUOTPROC},
        {"CCUOTPROC", Tipo::LongRedondeado, &H::PRHIS_CCUOTPROC},
        {"FCUOTPROC", Tipo::FechaVariant, &H::PRHIS_FCUOTPROC},
        {"PROVINT_2", Tipo::Monto, &H::PRHIS_PROVINT_2},
        {"PROVMORA", Tipo::Monto, &H::PRHIS_PROVMORA},
        {"PROVOTRO", Tipo::Monto, &H::PRHIS_PROVOTRO},
        {"MAYORD90", Tipo::Integer, &H::PRHIS_MAYORD90},
        {"PORCPROV", Tipo::Monto, &H::PRHIS_PORCPROV},
        {"PROVTODO", Tipo::Integer, &H::PRHIS_PROVTODO},
        {"PROVREQU", Tipo::Monto, &H::PRHIS_PROVREQU},
        {"MONTINTE_RANG1", Tipo::Monto, &H::PRHIS_MONTINTE_RANG1},
        {"MONTINTE_RANG2", Tipo::Monto, &H::PRHIS_MONTINTE_RANG2},
        {"MONTINTE_RANG3", Tipo::Monto, &H::PRHIS_MONTINTE_RANG3},
        {"MONTINTE_RANG4", Tipo::Monto, &H::PRHIS_MONTINTE_RANG4},
        {"FECHREST", Tipo::FechaVariant, &H::PRHIS_FECHREST},
        {"GARAADM3", Tipo::Monto, &H::PRHIS_GARAADM3},
        {"PORCCUBI", Tipo::Monto, &H::PRHIS_PORCCUBI},
        {"MONTCOMI_RANG1", Tipo::Monto, &H::PRHIS_MONTCOMI_RANG1},
        {"MONTCOMI_RANG2", Tipo::Monto, &H::PRHIS_MONTCOMI_RANG2},
        {"MONTCOMI_RANG3", Tipo::Monto, &H::PRHIS_MONTCOMI_RANG3},
        {"MONTCOMI_RANG4", Tipo::Monto, &H::PRHIS_MONTCOMI_RANG4},
    };
    return campos;
}

}  // namespace

void TConPre2_Historico::Prestamo_Historico_Limpiar() {
    PRHIS_CODITIPR = 0;
    PRHIS_CODITIPO = 0;
    PRHIS_CODITICL = 0;
    PRHIS_CLASCLIE.clear();
    PRHIS_MONTAPRO = 0;
    PRHIS_TOTMPRES = 0;
    PRHIS_DISPDESE = 0;
    PRHIS_BALAACTU = 0;
    PRHIS_MONTCAPI = 0;
    PRHIS_MONTINTE = 0;
    PRHIS_MONTCOMI = 0;
    PRHIS_MONTMORA = 0;
    PRHIS_MONTOTRO = 0;
    PRHIS_ULTCUOVE = 0;
    PRHIS_FPRICUOT.clear();
    PRHIS_CUOTVENC = 0;
    PRHIS_CAPVIGE = 0;
    PRHIS_CAP0130 = 0;
    PRHIS_CAP3160 = 0;
    PRHIS_CAP6190 = 0;
    PRHIS_CAP91MAS = 0;
    PRHIS_INTVIGE = 0;
    PRHIS_INT0130 = 0;
    PRHIS_INT3160 = 0;
    PRHIS_INT6190 = 0;
    PRHIS_INT91MAS = 0;
    PRHIS_MOR0130 = 0;
    PRHIS_MOR3160 = 0;
    PRHIS_MOR6190 = 0;
    PRHIS_MOR91MAS = 0;
    PRHIS_OTR0130 = 0;
    PRHIS_OTR3160 = 0;
    PRHIS_OTR6190 = 0;
    PRHIS_OTR91MAS = 0;
    PRHIS_SEG0130 = 0;
    PRHIS_SEG3160 = 0;
    PRHIS_SEG6190 = 0;
    PRHIS_SEG91MAS = 0;
    PRHIS_PROVINT = 0;
    PRHIS_PROVMOR = 0;
    PRHIS_PROVOTR = 0;
    PRHIS_SUSPINT = 0;
    PRHIS_SUSPMOR = 0;
    PRHIS_SUSPOTR = 0;
    PRHIS_INTEDEVE = 0;
    PRHIS_INTESUSP = 0;
    PRHIS_MORADEVE = 0;
    PRHIS_MORASUSP = 0;
    PRHIS_OTRODEVE = 0;
    PRHIS_OTROSUSP = 0;
    PRHIS_DIASVENC = 0;
    PRHIS_ATRACAPI = 0;
    PRHIS_PAGOCAPI = 0;
    PRHIS_PAGOINTE = 0;
    PRHIS_PAGOCOMI = 0;
    PRHIS_PAGOMORA = 0;
    PRHIS_PAGOSEGU = 0;
    PRHIS_PAGOOTRO = 0;
    PRHIS_INTEPROV = 0;
    PRHIS_SEGUVIGE = 0;
    PRHIS_OTROVIGE = 0;
    PRHIS_ANTIRECI = 0;
    PRHIS_ANTICOBR = 0;
    PRHIS_INTEBASE = 0;
    PRHIS_PORCINTE = 0;
    PRHIS_PORCCOMI = 0;
    PRHIS_PORCMORA = 0;
    PRHIS_TACUINTE = 0;
    PRHIS_TACUCOMI = 0;
    PRHIS_TACUMORA = 0;
    PRHIS_TACUSEGU = 0;
    PRHIS_TACUOTRO = 0;
    PRHIS_MONTSEGU_CONT = 0;
    PRHIS_MONTOTRO_CONT = 0;
    PRHIS_NCUOTPROC = 0;
    PRHIS_CCUOTPROC = 0;
    PRHIS_FCUOTPROC = vb::Variant(vb::Null);
    PRHIS_PROVINT_2 = 0;
    PRHIS_PROVMORA = 0;
    PRHIS_PROVOTRO = 0;
    PRHIS_MAYORD90 = 0;
    PRHIS_PORCPROV = 0;
    PRHIS_PROVTODO = 0;
    PRHIS_PROVREQU = 0;
    PRHIS_MONTINTE_RANG1 = 0;
    PRHIS_MONTINTE_RANG2 = 0;
    PRHIS_MONTINTE_RANG3 = 0;
    PRHIS_MONTINTE_RANG4 = 0;
    PRHIS_MONTCOMI_RANG1 = 0;
    PRHIS_MONTCOMI_RANG2 = 0;
    PRHIS_MONTCOMI_RANG3 = 0;
    PRHIS_MONTCOMI_RANG4 = 0;
    PRHIS_FECHREST = vb::Variant(vb::Null);
}

bool TConPre2_Historico::Prestamo_Historico_Resumen(int32_t empresa, int32_t CODIPRES, std::string_view fecha) {
    Prestamo_Historico_Limpiar();
    std::vector<Arg> args{Entero("CODIEMPR", empresa), Entero("CODIPRES", CODIPRES), Fecha("FECHBALA", fecha)};
    for (const Campo& c : Campos()) {
        Arg a;
        a.nombre = c.parametro;
        a.direccion = ado::adParamInputOutput;
        switch (c.tipo) {
            case Tipo::Long:
            case Tipo::LongRedondeado: a.tipo = ado::adInteger; a.precision = 10; break;
            case Tipo::Integer: a.tipo = ado::adTinyInt; a.precision = 3; break;
            case Tipo::Monto: a.tipo = ado::adDouble; a.precision = 15; break;
            case Tipo::Fecha:
            case Tipo::FechaVariant: a.tipo = ado::adDBDate; break;
            case Tipo::Texto:
            case Tipo::TextoSinRecortar: a.tipo = ado::adVarChar; a.tamano = 1; break;
        }
        a.vuelta = c.tipo == Tipo::Long            ? Vuelta::Entero
                   : c.tipo == Tipo::LongRedondeado ? Vuelta::EnteroRedondeado
                   : c.tipo == Tipo::Integer        ? Vuelta::Entero
                   : c.tipo == Tipo::Monto          ? Vuelta::Redondeado
                   : c.tipo == Tipo::Fecha || c.tipo == Tipo::FechaVariant ? Vuelta::FechaTexto
                                                                           : Vuelta::TextoSinRecortar;
        // The two dates of the summary that are texts in the record always go Null.
        std::visit(
            [&](auto m) {
                auto& v = this->*m;
                using T = std::remove_reference_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    a.valor = c.tipo == Tipo::Fecha ? vb::Variant(vb::Null) : vb::Variant(v);
                } else if constexpr (std::is_same_v<T, vb::Variant>) {
                    a.valor = c.tipo == Tipo::FechaVariant && std::string_view(c.parametro) == "FCUOTPROC"
                                  ? vb::Variant(vb::Null)
                                  : (v.IsEmpty() ? vb::Variant(vb::Null) : v);
                } else {
                    a.valor = vb::Variant(v);
                }
                a.destino = &v;
            },
            c.campo);
        args.push_back(std::move(a));
    }
    return Ejecuta("Prestamo_Historico_Resumen", "pa_prestamo_historico_resumen", args);
}
