// The administration system's suppliers and payables (a payment written there
// and applied to an invoice) and its sales-financing records, shown in the
// sales-financing window. Concept, payment, reference and balance are saved
// one by one: no transaction spans them.
#include "core/data/tconadm.h"

#include <cstdio>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "ledger/tconadm_int.h"
#include "ledger/ventana_financiamiento.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using Rutinas::Alinea_Izquierda;
using tconadm::Entero;
using tconadm::Fecha;

namespace {

std::string N(int64_t n) { return std::to_string(n); }

// An amount as SQL text: a point for the decimals whatever the locale says.
std::string Numero_Sql(double monto) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.4f", monto);
    return texto;
}


}  // namespace

int32_t TConAdm::ProveedorAdmin_Busca(const std::string& iden) {
    int32_t r = 0;
    Rutinas::Protege("ProveedorAdmin_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODISUPL FROM CP_CASU WHERE IDENSUPL = '" + Rutinas::Duplica_Comillas(iden) + "'",
                              &BDConect);
        r = rs.Eof() ? 0 : Entero(rs("CODISUPL").Value());
        rs.Close();
    });
    return r;
}

bool TConAdm::ProveedorFact_Busca(int32_t proveedor, forms::ListControl& combo) {
    bool r = false;
    Rutinas::Protege("ProveedorFact_Busca", [&] {
        combo.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT CODITRAN, DOCUTRAN, BALAPEND FROM CP_TRAN WHERE ESTATRAN <> 'N' AND TIPOTRAN = 'F' "
                              "AND BALAPEND > 0 AND CODISUPL = " + N(proveedor) + " AND CODIEMPR = " + N(empresa_admi_),
                              &BDConect);
        for (; !rs.Eof(); rs.MoveNext())
            combo.AddItem(Alinea_Izquierda(vb::Variant(vb::Left(LVelm::Valor_Texto(rs("DOCUTRAN").Value()), 11)), 40) +
                          Alinea_Izquierda(rs("CODITRAN").Value(), 15) +
                          Alinea_Izquierda(vb::Variant(LVelm::Valor_Numerico(rs("BALAPEND").Value())), 15));
        rs.Close();
        r = true;
    });
    return r;
}

bool TConAdm::CxPTransa_Registra(int32_t& transaccion, const std::string& documento, const std::string& fecha,
                                 double monto, int32_t origen, int32_t proveedor, const std::string& concepto) {
    bool r = false;
    Rutinas::Protege("CxPTransa_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CP_CONC WHERE CODICONC = 0", &BDConect);
        rs.AddNew();
        rs("CODIEMPR").Value(vb::Variant(empresa_admi_));
        rs("DESCCONC").Value(vb::Variant(concepto));
        rs.Update();
        const int32_t codigo_concepto = Entero(rs("CODICONC").Value());
        rs.Close();

        int32_t clase = 0;
        Rutinas::Acceso_Datos(rs, "SELECT ISNULL(FINACLAS,0) AS FINACLAS FROM CP_CONF WHERE CODIEMPR = " + N(empresa_admi_),
                              &BDConect);
        if (!rs.Eof()) clase = Entero(rs("FINACLAS").Value());
        rs.Close();

        Rutinas::Acceso_Datos(rs,
                              "SELECT * FROM CP_TRAN WHERE CODIEMPR = " + N(empresa_admi_) + " AND CODITRAN = " +
                                  N(transaccion),
                              &BDConect);
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa_admi_));
        }
        const vb::Variant dia = Fecha(fecha);
        const vb::Variant nulo(vb::Null);
        rs("CODISUPL").Value(vb::Variant(proveedor));
        rs("DOCUTRAN").Value(vb::Variant(documento));
        rs("FECHTRAN").Value(dia);
        rs("FCONTRAN").Value(dia);
        rs("MONTTRAN").Value(vb::Variant(monto));
        rs("MONTBRUT").Value(vb::Variant(monto));
        rs("CODISUCU").Value(vb::Variant(sucursal_admi_));
        if (clase > 0) rs("CODICLTR").Value(vb::Variant(clase));
        rs("ORIGCODI").Value(vb::Variant(origen));
        rs("CODICONC").Value(vb::Variant(codigo_concepto));
        rs("ORIGTRAN").Value(vb::Variant(std::string("C")));
        rs("TIPOTRAN").Value(vb::Variant(std::string("P")));
        rs("BALAPEND").Value(vb::Variant(0.0));
        rs("FCANTRAN").Value(Fecha("31/12/2079"));
        for (const char* c : {"MONTITBI", "MONTDESC", "MONTOTRO", "DIASFACT", "TASAITBI", "PRONPAGO", "DEDEITBI",
                              "MONTRETE", "DIASPRPA"})
            rs(c).Value(vb::Variant(int32_t{0}));
        for (const char* c : {"COMPFISC", "COMPFSEC", "TICOMFIS"}) rs(c).Value(vb::Variant(std::string()));
        for (const char* c : {"CODIMONE", "TASATRAN", "TRANCHEQ", "ENCONTA", "FECHPLAN", "CODITICO", "MONTEXEN",
                              "CODIRETE", "FECHAVAN", "DIASAVAN", "PORCAVAN"})
            rs(c).Value(nulo);
        rs.Update();
        transaccion = Entero(rs("CODITRAN").Value());
        rs.Close();
        r = true;
    });
    return r;
}

bool TConAdm::CxPTransa_RefeRegis(int32_t pago, int32_t proveedor, const std::string& fecha, double monto,
                                  int32_t factura) {
    bool r = false;
    Rutinas::Protege("CxPTransa_RefeRegis", [&] {
        r = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT  DOCUTRAN FROM CP_TRAN WHERE CODITRAN  = " + N(factura), &BDConect);
        if (rs.Eof()) return;
        const vb::Variant documento = rs("DOCUTRAN").Value();
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT TOP 0 * FROM CP_REFE WHERE CODIEMPR = " + N(empresa_admi_) + " AND CODITRAN = 0 ",
                              &BDConect);
        rs.AddNew();
        rs("CODIEMPR").Value(vb::Variant(empresa_admi_));
        rs("CODISUPL").Value(vb::Variant(proveedor));
        rs("DOCUREFE").Value(documento);
        rs("FECHREFE").Value(Fecha(fecha));
        rs("CODITRAN").Value(vb::Variant(pago));
        rs("MONTREFE").Value(vb::Variant(monto));
        rs("REFECODI").Value(vb::Variant(factura));
        rs.Update();
        rs.Close();
        BDConect.Execute("UPDATE CP_TRAN SET BALAPEND = BALAPEND - " + Numero_Sql(monto) + " WHERE CODITRAN = " + N(factura));
        r = true;
    });
    return r;
}

bool TConAdm::Financiamiento_Presenta(int32_t financiamiento, bool solo_ver) {
    if (financiamiento <= 0) return false;
    bool r = false;
    Rutinas::Protege("Financiamiento_Presenta", [&] {
        r = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM FI_FINA WHERE CODIFINA = " + N(financiamiento), &BDConect);
        if (rs.Eof()) return;
        if (!forms::IsRegistered("Fvefina")) {
            rs.Close();
            Rutinas::Muestra_Mensaje("La ventana de financiamiento (Fvefina) no está disponible en este sistema.");
            return;
        }
        std::shared_ptr<forms::Form> w = forms::Create("Fvefina");
        auto* ventana = dynamic_cast<Ventana_Financiamiento*>(w.get());
        if (!ventana) {
            rs.Close();
            Rutinas::Muestra_Mensaje("La ventana de financiamiento (Fvefina) no puede mostrar un financiamiento.");
            return;
        }
        const int32_t moneda = Entero(rs("CODITIMO").Value());
        const vb::Variant fecha = rs("FECHTRAN").Value();
        w->Member("CODIUNIC", vb::Variant(financiamiento));
        w->Member("TRAN_ORIG", vb::Variant(LVelm::Valor_Texto(rs("ORIGFINA").Value())));
        w->Member("TRAN_CODICLIE", vb::Variant(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
        w->Member("TRAN_CODICLFU", vb::Variant(LVelm::Valor_Numerico(rs("CODICLFU").Value())));
        w->Member("TRAN_FECHTRAN",
                  vb::Variant(vb::IsDate(fecha) ? vb::Format(fecha.ToDate(), "dd/mm/yyyy") : LVelm::Valor_Texto(fecha)));
        w->Member("TRAN_TIPOTRAN", vb::Variant(LVelm::Valor_Texto(rs("TIPOTRAN").Value())));
        w->Member("TRAN_CODITIMO", vb::Variant(moneda > 0 ? moneda : 0));
        w->Member("TRAN_TASATIMO", vb::Variant(moneda > 0 ? LVelm::Valor_Numerico(rs("TASATRAN").Value()) : 0.0));
        w->Member("TRAN_MONTTRAN", vb::Variant(LVelm::Valor_Numerico(rs("MONTTRAN").Value())));
        w->Member("TRAN_MONTABAP", vb::Variant(0.0));
        w->Member("TRAN_MONTCRCP", vb::Variant(0.0));
        rs.Close();
        const auto descarga = [&] {
            if (w->IsLoaded()) forms::Unload(*w);
        };
        if (solo_ver) {
            forms::Load(*w);
            ventana->Fvefina_Actualiza();
            if (!ventana->Fvefina_Carga(financiamiento)) return descarga();
            w->Member("ModalidadVisualizacion", vb::Variant(true));
        } else {
            w->Show();
            ventana->Fvefina_Actualiza();
            w->Hide();
            if (!ventana->Fvefina_Carga(financiamiento)) return descarga();
        }
        Rutinas::Acceso_Datos(rs, "SELECT NUMEFACT FROM VE_FACT WHERE CODIFINA = " + N(financiamiento), &BDConect);
        if (!rs.Eof()) w->Member("FACTORIG", rs("NUMEFACT").Value());
        rs.Close();
        w->Show(forms::vbModal);
        if (w->HasMember("Salir")) w->Member("Salir", vb::Variant(true));
        descarga();
        r = true;
    });
    return r;
}
