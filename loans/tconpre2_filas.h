// What a loan payment posts, as typed rows: the distribution over charges,
// instalments and destinations, and how the money came in (cash by
// denomination, cheques, cards, transfers). The posting routines take these;
// a window that still holds them as fixed-column list lines reads them
// through loans/tconpre2_lineas.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A charge the payment covers (TACPRDE "CA"). `saldo` is what the charge owed
// before: a charge paid in full is "P", in part "B".
struct Cargo_Cobrado {
    double CODICARG = 0, CACAPAGA = 0, CAMOPAGA = 0, saldo = 0;
};

// What the payment lays on one instalment (TACPRDE "DC").
struct Cuota_Cobrada {
    double CODICUOT = 0, PAGOCAPI = 0, PAGOCAPO = 0, PAGOINTE = 0, PAGOCOMI = 0, PAGOSEGU = 0, PAGOMORA = 0,
           DESCINTE = 0, DESCCOMI = 0, DESCMORA = 0, DESCSEGU = 0, PAGODECR = 0, PAGOOTRO = 0, PAGODEGE = 0,
           DESCOTRO = 0;
};

// A destination of the money (TACPRDE "CD"): TIPODEST as the line gives it,
// FECHDEPO as typed (DD/MM/YYYY or blank); CODISUPL counts only for "PE"/"PI".
struct Destino_Cobro {
    std::string TIPODEST;
    double MONTDEST = 0, CODIDEST = 0, PAGOIMPU = 0;
    std::string FECHDEPO;
    double CODISUPL = 0, CODITIMO = 0, TIPOTRAN = 0, CODICONC = 0;
};

// A bank transfer the payment came with. `CODIDEPO` is the deposit's own code
// when it exists already (0: a new one, numbered by its place in the list);
// FECHDEPO as typed.
struct Deposito_Cobro {
    std::string FECHDEPO;
    double MONTDEPO = 0, CODIBANC = 0, PAGOIMPU = 0, CODITIMO = 0, CODIDEPO = 0;
};

// The distribution a loan activity posts. `cargos_pagados`: the codes of
// the charges the payment form settles (TACPRDE "PA").
struct Distribucion_Cobro {
    std::vector<Cargo_Cobrado> cargos;
    std::vector<Cuota_Cobrada> cuotas;
    std::vector<double> cargos_pagados;
    std::vector<Destino_Cobro> destinos;
};

// Cash by denomination, received or given back (TCADETR "EF").
struct Efectivo_Desglose {
    double CODITIDI = 0, CANTDIST = 0;
};
// A cheque received (TCADETR "CK"); CODICDEO 0: a cheque not yet numbered.
struct Cheque_Desglose {
    std::string NUMEDOCU, FECHCHEQ;
    double MONTCHEQ = 0, CODIENTI = 0, CODIPROC = 0;
    std::string NOMBBENE, NOMBGIRA;
    double CODICDEO = 0;
};
// A card payment (TCADETR "TC").
struct Tarjeta_Desglose {
    std::string NUMETARJ;
    double APROTARJ = 0;
    std::string TIPOTARJ;
    double MONTTARJ = 0;
};

// How the money of a teller movement came in and went out.
struct Desglose_Movimiento {
    std::vector<Efectivo_Desglose> recibido, entregado;
    std::vector<Cheque_Desglose> cheques;
    std::vector<Tarjeta_Desglose> tarjetas;
    std::vector<Deposito_Cobro> depositos;
};

// The cash desk's staging of a movement's breakdown (TCADETR), handed to a
// loan posting by its caller: the cash desk sits above the loans area, so it
// lends the routine instead of the loans area calling up into it.
class Registro_Detalle_Caja {
public:
    // False when the rows could not be written (the handler has reported why).
    [[nodiscard]] virtual bool Registra_Detalle(int32_t empresa, int32_t CODIUNIC,
                                                const Desglose_Movimiento& desglose) = 0;

protected:
    ~Registro_Detalle_Caja() = default;
};
