// The exchanges a customer makes to pay part of a teller transaction in
// another currency: staged by the exchange window under the teller window's
// work number, listed among the received cash (their delivered cash counts as
// received), opened again for correction, or removed with their lines.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "ledger/tconcue.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

constexpr int16_t kSuprimir = 46;

// The exchange's number within the transaction, at 101 of its line.
int32_t Numero_Intercambio(const std::string& linea) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10));
}

}  // namespace

void Fcamenu::Moneda_Muestra_Intercambios_Temporales() {
    Rutinas::Protege("Moneda_Muestra_Intercambios_Temporales", [&] {
        Ldecu[4].Clear();
        ado::Recordset rs = catalogs::Abre("SELECT * FROM TCAMULT WHERE CODIUNIC=" + N(Numero_Multimoneda) +
                                           " ORDER BY PROCINDI");
        TConCue cue;
        while (!rs.Eof()) {
            // Short name of the received currency, "(Local)" without one; then
            // the cash delivered in the transaction's currency.
            std::string moneda = "(Local)";
            const int32_t recibida = static_cast<int32_t>(LVelm::Valor_Numerico(rs("RCODITIMO").Value()));
            if (recibida > 0 && cue.Moneda_Busca(recibida)) moneda = cue.MON_PRE;
            const std::string monto =
                vb::Format(vb::Variant(LVelm::Valor_Numerico(rs("EMONTEFEC").Value())), "#,###,##0.00");
            Ldecu[4].AddItem(Rutinas::Alinea_Izquierda(vb::Variant(moneda), 7) + " @ " +
                             Rutinas::Alinea_Izquierda(vb::Variant(monto), 90) +
                             N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("PROCINDI").Value()))));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

void Fcamenu::Ldecu_DblClick(int16_t Index) {
    if (Index != 4) return;
    Rutinas::Protege("Ldecu_DblClick", [&] {
        const int32_t i = Ldecu[4].ListIndex();
        if (i < 0) return;
        const int32_t numero = Numero_Intercambio(Ldecu[4].List(i));
        if (numero <= 0) return;
        if (Codigo_Cajero < 1) {
            Rutinas::Muestra_Mensaje("Usuario no es Cajero. No puede realizar esta opción");
            return;
        }
        // The amount still required: the deposits frame's amount, or in the
        // other frames the operation total, less what is already received.
        const double operacion = Fingr.Visible() ? Rutinas::Redondea(MonOpe.Text())
                                                 : Rutinas::Valor_Decimal(Ltotope.Caption(), true);
        auto v = forms::Create("Fcainte");
        v->Member("CODICAJA", vb::Variant(CAJACODI));
        v->Member("CODICAJE", vb::Variant(Codigo_Cajero));
        v->Member("CODISUCU", vb::Variant(Sesion::Codigo_Sucursal));
        v->Member("CODIUSUA", vb::Variant(Sesion::Codigo_Usuario));
        v->Member("CODICLIE", vb::Variant(Cliente_Operacion()));
        v->Member("FechProc", vb::Variant(Fecha_Caja));
        v->Member("MULTI_NUMEMAQU", vb::Variant(Numero_Multimoneda));
        v->Member("MULTI_PROCMULT", vb::Variant(1));
        v->Member("MULTI_PROCINDI", vb::Variant(numero));
        v->Member("MULTI_MONTREQU",
                  vb::Variant(Rutinas::Redondea(operacion - Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotrec.Caption(), true)))));
        v->Member("MULTI_CODITIMO", vb::Variant(Moneda_Operacion()));
        v->Member("TASATIMO", vb::Variant(Tasa_Cambio));
        v->Show(forms::vbModal);
        Moneda_Muestra_Intercambios_Temporales();
        if (v->IsLoaded()) forms::Unload(*v);
        Moneda_Calcula_Total(0);
    });
}

void Fcamenu::Ldecu_KeyDown(int16_t Index, int16_t& KeyCode, int16_t) {
    if (Index != 4 || KeyCode != kSuprimir) return;
    Rutinas::Protege("Ldecu_KeyDown", [&] {
        const int32_t i = Ldecu[4].ListIndex();
        if (i < 0) return;
        if (!Rutinas::Confirma_Mensaje("Desea eliminar este intercambio temporal?")) return;
        const std::string donde =
            " WHERE CODIUNIC=" + N(Numero_Multimoneda) + " AND PROCINDI=" + N(Numero_Intercambio(Ldecu[4].List(i)));
        {
            // The exchange and its lines go together or not at all.
            ado::Connection& con = TDatCon::ConDat();
            Rutinas::Transaccion t(con);
            con.Execute("DELETE FROM TCAMUDE" + donde);
            con.Execute("DELETE FROM TCAMULT" + donde);
            t.Commit();
        }
        Ldecu[4].RemoveItem(i);
        Moneda_Calcula_Total(0);
    });
}

void Fcamenu::Conecta_Intercambios() {
    Ldecu[4].DblClick = [this] { Ldecu_DblClick(4); };
    Ldecu[4].KeyDown = [this](int16_t& k, int16_t s) { Ldecu_KeyDown(4, k, s); };
}
