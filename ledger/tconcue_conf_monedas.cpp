// Configured currencies of a company (MO_CMON): the accounts where exchange
// gains, losses and income are booked, for the cash desk and for payables,
// and which modules may use the currency; with the accounts and supplier types
// related to it (MO_CMRE, kept per configured currency, not per company).
#include "ledger/tconcue.h"

#include <algorithm>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/lists.h"
#include "vb/strings.h"

using Columnas::Escribe;
using Columnas::Lee;
using Rutinas::Alinea_Izquierda;

namespace {

std::string N(int64_t n) { return std::to_string(n); }

const Columnas::Campo<TConCue> kConfMoneda[] = {
    {"DESCTIMO", &TConCue::CMON_DESC, Lee::Texto},
    {"CODITIMO", &TConCue::CMON_TIMO, Lee::Numero},
    {"GANACAJA", &TConCue::CMON_GCAJ, Lee::Crudo},
    {"GANACXPA", &TConCue::CMON_GCXP, Lee::Crudo},
    {"PERDCAJA", &TConCue::CMON_PCAJ, Lee::Crudo},
    {"PERDCXPA", &TConCue::CMON_PCXP, Lee::Crudo},
    {"INGRCAJA", &TConCue::CMON_ICAJ, Lee::Crudo},
    {"INGRCXPA", &TConCue::CMON_ICXP, Lee::Crudo},
    {"MODUBANC", &TConCue::CMON_MBAN, Lee::Numero},
    {"MODUCXP", &TConCue::CMON_MCXP, Lee::Numero},
};

vb::Variant Numero_O_Nulo(bool hay, double n) { return hay ? vb::Variant(static_cast<int32_t>(n)) : vb::Variant(vb::Null); }

}  // namespace

bool TConCue::ConfMone_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden) {
    if (orden.empty()) orden = "DESCTIMO";
    bool r = false;
    Rutinas::Protege("ConfMone_Consulta", [&] {
        catalogs::Enlaza(control, "SELECT * FROM [MO_CMON] " + std::string(filtro) + " ORDER BY " + orden);
        r = true;
    });
    return r;
}

bool TConCue::ConfMone_Busca(int32_t empresa, int32_t codigo) {
    const auto t = Columnas::Enlaza(*this, kConfMoneda);
    Columnas::Limpia_Campos(t);
    if (codigo <= 0) return false;
    bool r = false;
    Rutinas::Protege("ConfMone_Busca", [&] {
        r = Columnas::Carga_Fila(t, "SELECT * FROM [MO_CMON] WHERE CODIEMPR=" + N(empresa) + " AND CODIMONE=" + N(codigo));
    });
    return r;
}

bool TConCue::ConfMone_Registra(int32_t empresa, int32_t& codigo) {
    bool r = false;
    std::string tipo = "MOD";
    Rutinas::Protege("ConfMone_Registra", [&] {
        tipo = "MOD";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM MO_CMON WHERE CODIEMPR=" + N(empresa) + " AND CODIMONE=" + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
            tipo = "NUE";
        }
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kConfMoneda), rs);
        rs.Update();
        codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIMONE").Value()));
        rs.Close();
        r = true;
    });
    if (r) Rutinas::Protege("ConfMone_Registra", [&] { catalogs::Sincroniza(empresa, tipo, "MO_CMON", vb::Variant(codigo)); });
    return r;
}

bool TConCue::ConfMone_Borra(int32_t empresa, int32_t codigo) {
    bool r = false;
    Rutinas::Protege("ConfMone_Borra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM MO_CMON WHERE CODIEMPR=" + N(empresa) + " AND CODIMONE=" + N(codigo));
        if (rs.Eof()) return;
        rs.Delete();
        rs.Close();
        r = true;
    });
    if (r) Rutinas::Protege("ConfMone_Borra", [&] { catalogs::Sincroniza(empresa, "BOR", "MO_CMON", vb::Variant(codigo)); });
    return r;
}

void TConCue::ConfMone_Carga(int32_t empresa, forms::ListControl& cMone, std::string& FIL_MODULO) {
    Rutinas::Protege("ConfMone_Carga", [&] {
        cMone.Clear();
        if (!vb::Trim(FIL_MODULO).empty() && FIL_MODULO.rfind(" AND ", 0) != 0) FIL_MODULO = " AND " + FIL_MODULO;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qmocmon WHERE CODIEMPR=" + N(empresa) + FIL_MODULO + " ORDER BY DESCTIMO");
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string etiqueta =
                LVelm::Valor_Texto(rs("PRESMONE").Value()) + "  " + LVelm::Valor_Texto(rs("DESCTIMO").Value());
            cMone.AddItem(Alinea_Izquierda(vb::Variant(etiqueta), 40) + Alinea_Izquierda(rs("CODIMONE").Value(), 10) +
                          Alinea_Izquierda(rs("CODITIMO").Value(), 10) + std::string(10, ' '));
        }
        rs.Close();
    });
}

bool TConCue::ConfMone_RelaRegis(int32_t /*empresa*/, int32_t codigo, forms::ListControl& Lcuen,
                                 forms::ListBox& Ltipr) {
    bool r = false;
    Rutinas::Protege("ConfMone_RelaRegis", [&] {
        const int32_t n = std::max(Lcuen.ListCount(), Ltipr.ListCount());
        TDatCon::ConDat().Execute("DELETE MO_CMRE WHERE CODIMONE=" + N(codigo));
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM MO_CMRE WHERE CODIMONE=" + N(codigo));
        for (int32_t i = 0; i < n; ++i) {
            const bool hay_cuenta = i < Lcuen.ListCount();
            const double cuenta = hay_cuenta ? LVelm::Valor_Subcadena(Lcuen.List(i), 41, 10) : 0;
            const bool hay_tipo = i < Ltipr.ListCount() && Ltipr.Selected(i);
            const double tipo = hay_tipo ? LVelm::Valor_Subcadena(Ltipr.List(i), 41, 10) : 0;
            if (cuenta + tipo <= 0) continue;
            rs.AddNew();
            rs("CODIMONE").Value(vb::Variant(codigo));
            rs("CUENCAJA").Value(Numero_O_Nulo(hay_cuenta, cuenta));
            rs("TIPOCLIE").Value(vb::Variant(vb::Null));
            rs("TIPOPROV").Value(Numero_O_Nulo(hay_tipo, tipo));
            rs.Update();
        }
        rs.Close();
        r = true;
    });
    return r;
}

bool TConCue::ConfMone_RelaBusca(int32_t /*empresa*/, int32_t codigo, forms::ListControl& Lcuen,
                                 forms::ListBox& Ltipr) {
    bool r = false;
    Rutinas::Protege("ConfMone_RelaBusca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT MO_CMRE.*, CO_CUEN.IDENCUEN FROM MO_CMRE LEFT OUTER JOIN CO_CUEN ON "
                              "MO_CMRE.CUENCAJA = CO_CUEN.CODICUEN WHERE CODIMONE=" + N(codigo));
        for (; !rs.Eof(); rs.MoveNext()) {
            const vb::Variant cuenta = rs("CUENCAJA").Value();
            if (!cuenta.IsNull())
                Lcuen.AddItem(Alinea_Izquierda(vb::Variant(LVelm::Valor_Texto(rs("IDENCUEN").Value())), 40) +
                              LVelm::Valor_Texto(cuenta));
            Ltipr.ListIndex(-1);
            int32_t inicio = 41, largo = 10;
            Rutinas::Busca_ItemLista(rs("TIPOPROV").Value(), Ltipr, inicio, largo);
            if (Ltipr.ListIndex() >= 0) Ltipr.Selected(Ltipr.ListIndex(), true);
        }
        rs.Close();
        r = true;
    });
    return r;
}

bool TConCue::ConfMone_RelaValida(int32_t codigo, int32_t valor, const std::string& CAMPO) {
    bool r = false;
    Rutinas::Protege("ConfMone_RelaValida", [&] {
        r = Rutinas::Select_Existe("SELECT * FROM MO_CMRE WHERE CODIMONE=" + N(codigo) + " AND " + CAMPO + "=" + N(valor));
    });
    return r;
}

void TConCue::ConfMone_RelaTipPro(int32_t codigo, forms::ListControl& Ctipo) {
    Rutinas::Protege("ConfMone_RelaTipPro", [&] {
        Ctipo.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT CP_TIPO.CODITIPO,CP_TIPO.DESCTIPO FROM MO_CMRE INNER JOIN CP_TIPO ON "
                              "MO_CMRE.TIPOPROV = CP_TIPO.CODITIPO WHERE CODIMONE=" + N(codigo) + " ORDER BY DESCTIPO");
        for (; !rs.Eof(); rs.MoveNext())
            Ctipo.AddItem(Alinea_Izquierda(rs("DESCTIPO").Value(), 40) + vb::Trim(LVelm::Valor_Texto(rs("CODITIPO").Value())));
        rs.Close();
    });
}
