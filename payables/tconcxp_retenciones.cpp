// Withholdings and payment plan of a transaction, exchanged with the capture
// windows as fixed-column lines.
#include "payables/tconcxp.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;
using Rutinas::Alinea_Derecha;
using Rutinas::Alinea_Izquierda;

namespace {

vb::Variant V(const std::string& s) { return vb::Variant(s); }

// A transaction withholding line: description, amount withheld, then the
// withholding's code, kind, percentage, fixed amount and one more field.
std::string Linea_Retencion(const std::string& descripcion, double monto, const vb::Variant& codigo,
                            const vb::Variant& tipo, const vb::Variant& porcentaje, const vb::Variant& fijo,
                            const vb::Variant& ultimo) {
    return Alinea_Izquierda(V(descripcion), 25) + Alinea_Derecha(V(vb::Format(monto, "0.00")), 11) +
           std::string(4, ' ') + Alinea_Izquierda(codigo, 10) + Alinea_Izquierda(tipo, 10) +
           Alinea_Izquierda(porcentaje, 10) + Alinea_Izquierda(fijo, 10) + Alinea_Izquierda(ultimo, 10);
}

std::string Descripcion(const ado::Recordset& rs) {
    return catalogs::Texto(rs, "IDENRETE") + " " + catalogs::Texto(rs, "DESCRETE");
}

vb::Variant Numero(const ado::Recordset& rs, const char* columna) {
    return vb::Variant(catalogs::Numero(rs, columna));
}

// Adds one CP_TRRE row, pending.
void Agrega_Retencion(int32_t empresa, int32_t transaccion, int32_t codigo, double monto) {
    ado::Recordset rs = Abre("SELECT * FROM CP_TRRE WHERE CODITRRE = 0");
    rs.AddNew();
    rs("CODIEMPR") = vb::Variant(empresa);
    rs("CODITRAN") = vb::Variant(transaccion);
    rs("CODIRETE") = vb::Variant(codigo);
    rs("MONTRETE") = vb::Variant(Rutinas::Redondea(monto));
    rs("ESTARETE") = V("P");
    rs.Update();
    catalogs::Cierra(rs);
}

void Borra_Retenciones(int32_t transaccion) {
    TDatCon::ConDat().Execute("DELETE FROM CP_TRRE WHERE CODITRAN = " + N(transaccion));
}

}  // namespace

bool TConCxp::Transa_ReteRegis(int32_t EMPRESA, int32_t CODITRAN, forms::ListBox& Lista) {
    return Rutinas::Protege("Transa_ReteRegis", [&] {
        Borra_Retenciones(CODITRAN);
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            if (!Lista.Selected(i)) continue;
            const std::string linea = Lista.List(i);
            Agrega_Retencion(EMPRESA, CODITRAN, static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 41, 10)),
                             LVelm::Valor_Subcadena(linea, 151, 10));
        }
    });
}

bool TConCxp::Transa_ReteRegis2(int32_t EMPRESA, int32_t CODITRAN, forms::ListControl& Lista) {
    return Rutinas::Protege("Transa_ReteRegis2", [&] {
        Borra_Retenciones(CODITRAN);
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            const std::string linea = Lista.List(i);
            Agrega_Retencion(EMPRESA, CODITRAN, static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 41, 10)),
                             LVelm::Valor_Subcadena(linea, 26, 11));
        }
    });
}

bool TConCxp::Transa_ReteCarga(int32_t /*EMPRESA*/, int32_t CODITRAN, forms::ListControl& Lista, ado::Connection* con,
                               forms::ListControl* Combo) {
    if (CODITRAN <= 0) return false;
    return Rutinas::Protege("Transa_ReteCarga", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_TRRE WHERE CODITRAN = " + N(CODITRAN) + " ORDER BY CODITRRE", con);
        while (Hay_Fila(rs)) {
            const int32_t codigo = catalogs::Entero(rs, "CODIRETE");
            const double monto = catalogs::Numero(rs, "MONTRETE");
            if (Combo) {
                int32_t inicio = 41, largo = 10;
                Combo->ListIndex(-1);
                Rutinas::Busca_ItemLista(vb::Variant(codigo), *Combo, inicio, largo);
                if (Combo->ListIndex() >= 0) {
                    const std::string item = Combo->List(Combo->ListIndex());
                    Lista.AddItem(Linea_Retencion(LVelm::Subcadena(item, 1, 40), monto, vb::Variant(codigo),
                                                  V(LVelm::Subcadena(item, 51, 10)), V(LVelm::Subcadena(item, 61, 10)),
                                                  V(LVelm::Subcadena(item, 71, 10)),
                                                  V(LVelm::Subcadena(item, 91, 10))));
                }
            } else {
                std::string descripcion = "-";
                ado::Recordset cat = Abre("SELECT * FROM CP_RETE WHERE CODIRETE = " + N(codigo), con);
                if (Hay_Fila(cat)) descripcion = Descripcion(cat);
                catalogs::Cierra(cat);
                Lista.AddItem(Linea_Retencion(descripcion, monto, vb::Variant(codigo), V(""), vb::Variant(0),
                                              vb::Variant(0), vb::Variant(0)));
            }
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCxp::Provee_ReteCarga2(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista, ado::Connection* con,
                                int16_t Formato) {
    if (SUPLIDOR <= 0) return false;
    return Rutinas::Protege("Provee_ReteCarga2", [&] {
        Lista.Clear();
        ado::Recordset rs = Abre("SELECT * FROM Qcpsure WHERE CODIEMPR = " + N(EMPRESA) + " AND CODISUPL = " +
                                     N(SUPLIDOR),
                                 con);
        while (Hay_Fila(rs)) {
            const std::string iden = catalogs::Texto(rs, "IDENRETE");
            const std::string descripcion =
                (Formato == 0 ? Alinea_Izquierda(V(iden), 12) : iden) + " " + catalogs::Texto(rs, "DESCRETE");
            Lista.AddItem(Alinea_Izquierda(V(descripcion), 40) + Alinea_Izquierda(rs("CODIRETE").Value(), 10) +
                          Alinea_Izquierda(rs("TIPORETE").Value(), 10) + Alinea_Izquierda(rs("PORCRETE").Value(), 10) +
                          Alinea_Izquierda(rs("MONTRETE").Value(), 10) + Alinea_Izquierda(Numero(rs, "INCLSIEM"), 10) +
                          Alinea_Izquierda(Numero(rs, "ESIMPUSR"), 10));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCxp::Provee_ReteCarga3(int32_t EMPRESA, int32_t SUPLIDOR, int32_t CODITRAN, forms::ListControl& Lista,
                                ado::Connection* con) {
    if (SUPLIDOR <= 0) return false;
    return Rutinas::Protege("Provee_ReteCarga3", [&] {
        Lista.Clear();
        ado::Recordset rs = Abre("SELECT * FROM Qcpsure WHERE CODIEMPR = " + N(EMPRESA) + " AND CODISUPL = " +
                                     N(SUPLIDOR),
                                 con);
        while (Hay_Fila(rs)) {
            const int32_t codigo = catalogs::Entero(rs, "CODIRETE");
            double aplicado = 0;
            ado::Recordset suma = Abre("SELECT SUM(MONTRETE) AS MONTO FROM CP_TRRE WHERE CODITRAN = " + N(CODITRAN) +
                                           " AND CODIRETE = " + N(codigo),
                                       con);
            if (Hay_Fila(suma)) aplicado = catalogs::Numero(suma, "MONTO");
            catalogs::Cierra(suma);
            Lista.AddItem(Linea_Retencion(Descripcion(rs), aplicado, rs("CODIRETE").Value(), rs("TIPORETE").Value(),
                                          rs("PORCRETE").Value(), rs("MONTRETE").Value(), Numero(rs, "INCLSIEM")));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

void TConCxp::Rango_Linea_Saca(int32_t INDICE, forms::ListControl& Lista, double& INICIO, double& FIN,
                               double& MONTO) {
    INICIO = 0;
    FIN = 0;
    MONTO = 0;
    if (INDICE < 0) return;
    const std::string linea = Lista.List(INDICE);
    INICIO = vb::CDbl(vb::Variant(LVelm::Subcadena(linea, 1, 15, true)));
    FIN = vb::CDbl(vb::Variant(LVelm::Subcadena(linea, 16, 16, true)));
    MONTO = vb::CDbl(vb::Variant(LVelm::Subcadena(linea, 31, 50, true)));
}

bool TConCxp::Transa_PlanificacionRegistra(int32_t EMPRESA, int32_t CODITRAN, int32_t& CODITRPP, int32_t SUPLIDOR,
                                           forms::ListControl& Lista) {
    return Rutinas::Protege("Transa_PlanificacionRegistra", [&] {
        TDatCon::ConDat().Execute("DELETE FROM CP_TRPP WHERE CODITRAN = " + N(CODITRAN));
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            double inicio = 0, fin = 0, monto = 0;
            Rango_Linea_Saca(i, Lista, inicio, fin, monto);
            ado::Recordset rs = Abre("SELECT * FROM CP_TRPP WHERE CODITRPP = 0");
            rs.AddNew();
            rs("CODIEMPR") = vb::Variant(EMPRESA);
            rs("CODITRAN") = vb::Variant(CODITRAN);
            rs("PLAZOINI") = vb::Variant(inicio);
            rs("PLAZOFIN") = vb::Variant(fin);
            rs("MONTCUOT") = vb::Variant(Rutinas::Redondea(monto));
            rs("PORCCUOT") = vb::Variant(TRA_PORCC);
            rs("CODISUPL") = vb::Variant(SUPLIDOR);
            rs.Update();
            CODITRPP = catalogs::Entero(rs, "CODITRPP");
            catalogs::Cierra(rs);
        }
    });
}

bool TConCxp::Transa_PlanificacionCarga(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista,
                                        int32_t CODITRAN) {
    if (SUPLIDOR <= 0) return false;
    return Rutinas::Protege("Transa_PlanificacionCarga", [&] {
        Lista.Clear();
        ado::Recordset rs = Abre("SELECT * FROM CP_TRPP WHERE CODIEMPR = " + N(EMPRESA) + " AND CODISUPL = " +
                                 N(SUPLIDOR) + " AND CODITRAN = " + N(CODITRAN) + " ORDER BY CODITRPP");
        while (Hay_Fila(rs)) {
            Lista.AddItem(Alinea_Derecha(rs("PLAZOINI").Value(), 15) + Alinea_Derecha(rs("PLAZOFIN").Value(), 15) +
                          Alinea_Derecha(V(vb::Format(catalogs::Numero(rs, "MONTCUOT"), "#,###,##0.00")), 15));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}
