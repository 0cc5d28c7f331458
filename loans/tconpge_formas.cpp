// Payment forms, the agreement kinds whose interest is projected, and the
// agreement-generation kinds.
#include "loans/tconpge.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "loans/tconpge_int.h"
#include "vb/strings.h"

namespace loans {

void Consulta(forms::DataControl& control, std::string_view tabla, std::string_view filtro, std::string& orden,
              std::string_view defecto) {
    if (orden.empty()) orden = std::string(defecto);
    control.RecordSource = "SELECT * FROM [" + std::string(tabla) + "] " + std::string(filtro) + " ORDER BY " + orden;
    Rutinas::Acceso_Tabla(control);
    control.Recordset().ActiveConnection(ado::Connection());
}

vb::Variant Cuenta_O_Nulo(const vb::Variant& v) {
    const double n = LVelm::Valor_Numerico(v);
    return n > 0 ? vb::Variant(n) : vb::Variant(vb::Null);
}

}  // namespace loans

namespace {

std::string Q(std::string_view t) { return Rutinas::Duplica_Comillas(t); }

}  // namespace

bool TConPge::FormaPago_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Rutinas::Protege("FormaPago_Consulta", [&] { loans::Consulta(control, "PR_FOPA", filtro, orden, "IDENFORM"); });
}

bool TConPge::FormaPago_Busca(std::string_view forma, std::string& descripcion, std::string& supervisor,
                              vb::Variant& reporte) {
    descripcion.clear();
    if (forma.empty()) return false;
    bool hallada = false;
    Rutinas::Protege("FormaPago_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [PR_FOPA] WHERE IDENFORM='" + Q(forma) + "'");
        if (!rs.Eof()) {
            descripcion = LVelm::Valor_Texto(rs("DESCFORM").Value());
            supervisor = LVelm::Valor_Texto(rs("IDENSUPE").Value());
            reporte = vb::Variant(LVelm::Valor_Texto(rs("REPORECI").Value()));
            hallada = true;
        }
        rs.Close();
    });
    return hallada;
}

bool TConPge::FormaPago_Registra(std::string_view forma, std::string_view descripcion, std::string_view supervisor,
                                 const vb::Variant& reporte) {
    return Rutinas::Protege("FormaPago_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_FOPA WHERE IDENFORM='" + Q(forma) + "'");
        if (rs.Eof()) {
            rs.AddNew();
            rs("IDENFORM").Value(vb::Variant(std::string(forma)));
        }
        rs("REPORECI").Value(reporte);
        rs("DESCFORM").Value(vb::Variant(std::string(descripcion)));
        rs("IDENSUPE").Value(vb::Variant(std::string(supervisor)));
        rs.Update();
        rs.Close();
    });
}

bool TConPge::FormaPago_Existe(std::string_view forma) {
    if (forma.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM [PR_FOPA] WHERE IDENFORM='" + Q(forma) + "'");
}

bool TConPge::FormaPago_Carga(forms::ListControl& combo, std::string_view filtro) {
    return Rutinas::Protege("FormaPago_Carga", [&] {
        combo.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_FOPA " + std::string(filtro));
        for (; !rs.Eof(); rs.MoveNext())
            combo.AddItem(Rutinas::Alinea_Izquierda(rs("IDENFORM").Value(), 3) + LVelm::Valor_Texto(rs("DESCFORM").Value()));
        rs.Close();
    });
}

bool TConPge::FormaPago_ProyectaInt_Registra(std::string_view forma, forms::ListBox& lista) {
    if (!Rutinas::Protege("FormaPago_ProyectaInt_Registra", [&] {
            TDatCon::ConDat().Execute("DELETE FROM PR_FPTA WHERE FORMPAGO = '" + Q(forma) + "' ");
        }))
        return false;
    int32_t i = 0;
    ado::Recordset rs;
    bool abierto = false;
    const bool ok = Rutinas::Protege("FormaPago_ProyectaInt_Registra", [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_FPTA WHERE FORMPAGO = '" + Q(forma) + "' ");
            abierto = true;
        }
        for (; i < lista.ListCount(); ++i) {
            if (!lista.Selected(i)) continue;
            rs.AddNew();
            rs("FORMPAGO").Value(vb::Variant(std::string(forma)));
            rs("TIPOACUE").Value(vb::Variant(vb::Mid(lista.List(i), 101, 1)));
            rs.Update();
        }
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return ok;
}

bool TConPge::FormaPago_ProyectaInt_Carga(std::string_view forma, forms::ListBox& lista) {
    return Rutinas::Protege("FormaPago_ProyectaInt_Carga", [&] {
        for (int32_t i = 0; i < lista.ListCount(); ++i) lista.Selected(i, false);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_FPTA WHERE FORMPAGO = '" + Q(forma) + "' ");
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string tipo = LVelm::Valor_Texto(rs("TIPOACUE").Value());
            for (int32_t i = 0; i < lista.ListCount(); ++i)
                if (vb::Mid(lista.List(i), 101, 1) == tipo) lista.Selected(i, true);
        }
        rs.Close();
    });
}

bool TConPge::FormaPago_ProyectaInt(std::string_view forma, std::string_view tipo_acuerdo, int32_t prestamo) {
    if (prestamo > 0)
        return Rutinas::Select_Existe(
            "SELECT TOP 1 PR_FPTA.FORMPAGO FROM PR_FPTA INNER JOIN PR_PRES ON PR_FPTA.FORMPAGO = PR_PRES.FORMPAGO "
            "AND PR_FPTA.TIPOACUE = PR_PRES.TIPOACUE WHERE PR_PRES.CODIPRES = " + std::to_string(prestamo));
    return Rutinas::Select_Existe("SELECT TOP 1 FORMPAGO FROM PR_FPTA WHERE FORMPAGO = '" + Q(forma) +
                                  "' AND TIPOACUE = '" + Q(tipo_acuerdo) + "' ");
}

bool TConPge::TipoGeneracionAcuerdo_Carga(forms::ListControl& combo, std::string_view filtro, std::string orden) {
    if (orden.empty()) orden = " CODICATG";
    return Rutinas::Protege("TipoGeneracionAcuerdo_Carga", [&] {
        combo.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_CATG " + std::string(filtro) + " ORDER BY " + orden);
        for (; !rs.Eof(); rs.MoveNext())
            combo.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Texto(rs("DESCCATG").Value())), 100) +
                          Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Numerico(rs("CODICATG").Value())), 10));
        rs.Close();
    });
}
