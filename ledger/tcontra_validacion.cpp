// Entry checks: a line's branch and project splits against its amount, and
// each split branch against the branches the line's account may be booked at.
#include "ledger/tcontra.h"

#include <cmath>

#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "forms/lists.h"
#include "ledger/tconcue.h"
#include "ledger/tcontra_int.h"
#include "vb/strings.h"

using namespace tcontra;

bool TConTra::Transa_ValiDeta(double DEBITO, double CREDITO, forms::ListControl& Lsucu, int32_t SUCURSAL) {
    bool r = false;
    Rutinas::Protege("Transa_ValiDeta", [&] {
        double suma = 0;
        int32_t ultima = 0;
        for (int32_t k = 0; k < Lsucu.ListCount(); ++k) {
            const std::string item = Lsucu.List(k);
            suma = Rutinas::Redondea(suma + Rutinas::Valor_Decimal(vb::Trim(Campo(item, Item::Monto)), true));
            ultima = static_cast<int32_t>(Numero(item, Item::Codigo));
        }
        const double total = Rutinas::Redondea(DEBITO + CREDITO);
        if (SUCURSAL > 0 && Lsucu.ListCount() == 1 && ultima == SUCURSAL && total != Rutinas::Redondea(suma)) {
            // A stale amount on the entry's own branch: the whole line goes there.
            Lsucu.Clear();
            r = true;
            return;
        }
        r = !(Rutinas::Redondea(suma) != total && Lsucu.ListCount() > 0);
    });
    return r;
}

bool TConTra::Entrada_Cuadrada(forms::ListControl& Lista) {
    double debitos = 0, creditos = 0;
    bool leido = Rutinas::Protege("Entrada_Cuadrada", [&] {
        debitos = 0;
        creditos = 0;
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            int32_t codigo = 0;
            std::string iden;
            double deb = 0, cre = 0;
            if (!Transa_ListDatos(codigo, iden, deb, cre, Lista.List(i), nullptr, "", nullptr, "")) continue;
            debitos = Rutinas::Redondea(debitos + deb);
            creditos = Rutinas::Redondea(creditos + cre);
        }
    });
    if (!leido) return false;
    if (debitos == creditos) return true;
    // An entry that does not balance would leave the ledger out of balance:
    // refused, never forced.
    Rutinas::Muestra_Mensaje("El asiento no cuadra: débitos " + Formato_Monto(debitos) + " y créditos " +
                             Formato_Monto(creditos));
    return false;
}

bool TConTra::Transa_ValiDetaFinal(int32_t EMPRESA, forms::ListControl& Lista, forms::ListControl& Ldesu,
                                   forms::ListControl& Ldepr, int32_t SUCURSAL) {
    bool r = false;
    Rutinas::Protege("Transa_ValiDetaFinal", [&] {
        if (Lista.ListCount() == 0) return;
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            int32_t codigo = 0;
            std::string iden;
            double deb = 0, cre = 0;
            if (!Transa_ListDatos(codigo, iden, deb, cre, Lista.List(i), nullptr, "", nullptr, "")) continue;
            TConCue cue;
            if (codigo > 0) cue.Cuenta_Busca(EMPRESA, vb::Variant(codigo));
            const std::string propio = Ldesu.List(i);
            std::string sucursales = propio;
            if (sucursales.empty() && SUCURSAL > 0) sucursales = Trozo_Texto(SUCURSAL, deb + cre);
            double suma = 0;
            const int32_t n = Cuenta_Trozos(sucursales);
            for (int32_t k = 0; k < n; ++k) {
                const std::string trozo = vb::Mid(sucursales, 1 + int64_t{k} * Trozo::Ancho, Trozo::Ancho);
                const int32_t sucursal = static_cast<int32_t>(Numero(trozo, Trozo::Codigo));
                if (codigo > 0 && !cue.Cuenta_ValRelacion(sucursal, cue, SUCURSAL)) {
                    Lista.ListIndex(i);
                    return;
                }
                suma = Rutinas::Redondea(suma + Rutinas::Valor_Decimal(vb::Trim(Campo(trozo, Trozo::Monto)), true));
            }
            const double total = Rutinas::Redondea(std::fabs(deb + cre));
            if (Rutinas::Redondea(std::fabs(suma)) != total) {
                if (vb::Len(propio) < 26 && static_cast<int32_t>(Numero(propio, Trozo::Codigo)) == SUCURSAL) {
                    Ldesu.List(i, "");
                } else {
                    Lista.ListIndex(i);
                    Rutinas::Muestra_Mensaje("Desglose de monto sucursal no corresponde al asiento");
                    return;
                }
            }
            const std::string proyectos = Ldepr.List(i);
            double suma_proy = 0;
            const int32_t np = Cuenta_Trozos(proyectos);
            for (int32_t k = 0; k < np; ++k) {
                const std::string trozo = vb::Mid(proyectos, 1 + int64_t{k} * Trozo::Ancho, Trozo::Ancho);
                suma_proy =
                    Rutinas::Redondea(suma_proy + Rutinas::Valor_Decimal(vb::Trim(Campo(trozo, Trozo::Monto)), true));
            }
            if (!proyectos.empty() && Rutinas::Redondea(std::fabs(suma_proy)) != total) {
                Lista.ListIndex(i);
                Rutinas::Muestra_Mensaje("Desglose de monto proyecto no corresponde al asiento");
                return;
            }
        }
        r = Entrada_Cuadrada(Lista);
    });
    return r;
}
