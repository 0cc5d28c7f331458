#include "loans/tconpre2_lineas.h"

#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace Lineas_Cobro {

namespace {

// The loan lines are read as numbers by columns (blank: 0) ...
double Num(const std::string& linea, int32_t inicio, int32_t ancho) {
    return LVelm::Valor_Subcadena(linea, inicio, ancho);
}
std::string Texto(const std::string& linea, int32_t inicio, int32_t ancho) {
    return vb::Trim(LVelm::Subcadena(linea, inicio, ancho));
}
// ... the breakdown lines by their leading number, "." as decimal point.
double Inicial(const std::string& linea, int32_t desde, int32_t largo) { return vb::Val(vb::Mid(linea, desde, largo)); }
std::string Recorte(const std::string& linea, int32_t desde, int32_t largo) {
    return vb::Trim(vb::Mid(linea, desde, largo));
}

std::vector<Efectivo_Desglose> Efectivo(forms::ListControl& l) {
    std::vector<Efectivo_Desglose> v;
    for (int32_t i = 0; i < l.ListCount(); ++i) {
        const std::string linea = l.List(i);
        v.push_back({Inicial(linea, 31, 10), Inicial(linea, 9, 8)});
    }
    return v;
}

}  // namespace

Distribucion_Cobro Distribucion(forms::ListBox& Lcarg, forms::ListControl& Ldeta, forms::ListBox* Lpago,
                                forms::ListControl* Ldest) {
    Distribucion_Cobro d;
    for (int32_t i = 0; i < Lcarg.ListCount(); ++i) {
        if (!Lcarg.Selected(i)) continue;
        const std::string l = Lcarg.List(i);
        d.cargos.push_back({Num(l, 101, 10), Num(l, 176, 15), Num(l, 191, 15), Num(l, 11, 13)});
    }
    for (int32_t i = 0; i < Ldeta.ListCount(); ++i) {
        const std::string l = Ldeta.List(i);
        Cuota_Cobrada c;
        c.CODICUOT = Num(l, 1, 10);
        c.PAGOCAPI = Num(l, 11, 20);
        c.PAGOCAPO = Num(l, 31, 10);
        c.PAGOINTE = Num(l, 41, 10);
        c.PAGOCOMI = Num(l, 51, 10);
        c.PAGOSEGU = Num(l, 61, 10);
        c.PAGOMORA = Num(l, 71, 10);
        c.DESCINTE = Num(l, 81, 10);
        c.DESCCOMI = Num(l, 91, 10);
        c.DESCMORA = Num(l, 101, 10);
        c.DESCSEGU = Num(l, 111, 10);
        c.PAGODECR = Num(l, 121, 20);
        c.PAGOOTRO = Num(l, 141, 10);
        c.PAGODEGE = Num(l, 151, 10);
        c.DESCOTRO = Num(l, 161, 10);
        d.cuotas.push_back(c);
    }
    if (Lpago)
        for (int32_t i = 0; i < Lpago->ListCount(); ++i)
            if (Lpago->Selected(i)) d.cargos_pagados.push_back(Num(Lpago->List(i), 151, 10));
    if (Ldest)
        for (int32_t i = 0; i < Ldest->ListCount(); ++i) {
            const std::string l = Ldest->List(i);
            Destino_Cobro x;
            x.TIPODEST = vb::Left(l, 2);
            x.MONTDEST = Num(l, 36, 12);
            x.CODIDEST = Num(l, 61, 10);
            x.PAGOIMPU = Num(l, 151, 10);
            x.FECHDEPO = Texto(l, 71, 20);
            x.CODISUPL = Num(l, 91, 10);
            x.CODITIMO = Num(l, 161, 10);
            x.TIPOTRAN = Num(l, 201, 10);
            x.CODICONC = Num(l, 211, 10);
            d.destinos.push_back(std::move(x));
        }
    return d;
}

std::vector<Deposito_Cobro> Depositos(forms::ListControl* Ldepo) {
    std::vector<Deposito_Cobro> v;
    if (!Ldepo) return v;
    for (int32_t i = 0; i < Ldepo->ListCount(); ++i) {
        const std::string l = Ldepo->List(i);
        Deposito_Cobro d;
        d.FECHDEPO = vb::Mid(l, 1, 10);
        d.MONTDEPO = Num(l, 63, 12);
        d.CODIBANC = Num(l, 101, 10);
        d.PAGOIMPU = Num(l, 151, 10);
        d.CODITIMO = Num(l, 161, 10);
        d.CODIDEPO = Num(l, 201, 10);
        v.push_back(std::move(d));
    }
    return v;
}

Desglose_Movimiento Desglose(forms::ListControl& recibido, forms::ListControl& entregado, forms::ListControl& cheque,
                       forms::ListControl& tarjeta, forms::ListControl* depositos) {
    Desglose_Movimiento d;
    d.recibido = Efectivo(recibido);
    d.entregado = Efectivo(entregado);
    for (int32_t i = 0; i < cheque.ListCount(); ++i) {
        const std::string l = cheque.List(i);
        d.cheques.push_back({Recorte(l, 1, 10), Recorte(l, 12, 10), Inicial(l, 23, 15), Inicial(l, 111, 10),
                             Inicial(l, 121, 10), Recorte(l, 131, 60), Recorte(l, 191, 60), Inicial(l, 251, 10)});
    }
    for (int32_t i = 0; i < tarjeta.ListCount(); ++i) {
        const std::string l = tarjeta.List(i);
        d.tarjetas.push_back({Recorte(l, 1, 18), Inicial(l, 19, 12), Recorte(l, 31, 20), Inicial(l, 52, 12)});
    }
    d.depositos = Depositos(depositos);
    return d;
}

}  // namespace Lineas_Cobro
