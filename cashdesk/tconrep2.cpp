// The cash desk's receipts printed through the shared report control.
#include "cashdesk/tconrep2.h"

#include "ado/ado.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/letras.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "loans/tconpge.h"
#include "loans/tconpre.h"
#include "report/report.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

// What every receipt prints in its heading, and the branch's receipt prefix
// that report names start with.
struct Encabezado {
    std::string empresa, direccion, telefono, prefijo, rnc;
};

Encabezado Lee_Encabezado(TConCon& cfg) {
    Encabezado e;
    cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
    e.empresa = Sesion::Nombre_Empresa;
    e.rnc = cfg.EMPR_RNC;
    TConGen gen;
    DatosSucursal s;
    int32_t sucursal = Sesion::Codigo_Sucursal;
    if (gen.Sucursal_Busca(Sesion::Codigo_Empresa, sucursal, s)) {
        e.direccion = s.DIRESUCU;
        e.telefono = s.TELESUCU;
        e.prefijo = vb::Trim(s.TIPORECI);
    }
    return e;
}

std::string Hora() { return vb::Format(vb::Now(), "hh:mm:ss AM/PM"); }

// The common end of every receipt: copies, report file, destination,
// printer, and the run for the calling window.
void Ejecuta(report::ReportControl& r, const std::string& archivo, const std::string& impresora, int16_t destino,
             int32_t copias, forms::Form& ventana) {
    if (copias > 0) r.CopiesToPrinter(static_cast<int16_t>(copias));
    r.ReportFileName(vb::Trim(Sesion::Ruta_Reportes + archivo));
    r.Destination(destino == 1 ? report::crptToPrinter : report::crptToWindow);
    if (!impresora.empty()) {
        r.PrinterName(vb::Trim(vb::Mid(impresora, 1, 100)));
        r.PrinterDriver(vb::Trim(vb::Mid(impresora, 101, 50)));
        r.PrinterPort(vb::Trim(vb::Mid(impresora, 151, 50)));
    }
    LVelm::Ejecuta_Reporte(ventana);
}

// The window title: the caller's when it gives one.
std::string Titulo(const std::string& titulo) {
    return vb::Trim(titulo).empty() ? std::string("Impresión Movimiento Caja") : titulo;
}

// The start of a receipt whose heading is written as plain texts: the
// control reset for the report database, the title and formulas 0 to 3.
// `i` is left at the next free formula index.
report::ReportControl& Empieza(const std::string& titulo, const Encabezado& e, int16_t& i) {
    LVelm::Limpia_Reporte(true);
    report::ReportControl& r = LVelm::Reporte();
    r.WindowTitle(Titulo(titulo));
    i = 0;
    r.Formulas(i++, "HORA='" + Hora() + "'");
    r.Formulas(i++, "EMPRESA='" + e.empresa + "'");
    r.Formulas(i++, "DIRECCION='" + e.direccion + "'");
    r.Formulas(i++, "DIRECCIO2='" + e.telefono + "'");
    return r;
}

// The box's own report of a receipt kind in place of `archivo`, when it has one.
void Propio_De_Caja(int32_t caja, const char* clase, std::string& archivo) {
    if (caja <= 0) return;
    TConCaj cajas;
    const std::string propio = cajas.Caja_BuscaReporte(caja, clase, 0);
    if (!propio.empty()) archivo = propio + ".rpt";
}

}  // namespace

bool TConRep2::Rep_Recibo_Prestamo(const std::string& cliente, const std::string& tipo, int32_t maquina,
                                   const std::string& impresora, int16_t destino, double, double,
                                   const std::string& notas, const std::string& titulo, const std::string& lugar,
                                   bool actividad_cobro, const std::string& reporte, int32_t prestamo, int32_t caja,
                                   int32_t copias, forms::Form& ventana, int32_t caracteristica) {
    return Rutinas::Protege("Rep_Recibo_Prestamo", [&] {
        TConCon cfg;
        Encabezado e = Lee_Encabezado(cfg);
        // A portfolio run for another party prints under its own header.
        if (caracteristica > 0) {
            TConPge pge;
            pge.Caracteristicas_BuscaDireccion(Sesion::Codigo_Empresa, caracteristica, e.empresa, e.direccion,
                                               e.telefono, e.rnc);
        }
        cfg.Config_Pre_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Sucursal);
        LVelm::Limpia_Reporte(true);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle(Titulo(titulo));
        int16_t i = 0;
        r.Formulas(i++, "HORA='" + Hora() + "'");
        r.Formulas(i++, "EMPRESA = " + Rutinas::Texto_Formula(vb::Variant(e.empresa)));
        r.Formulas(i++, "DIRECCION = " + Rutinas::Texto_Formula(vb::Variant(e.direccion)));
        r.Formulas(i++, "DIRECCIO2 = " + Rutinas::Texto_Formula(vb::Variant(e.telefono)));
        const std::string trabajo = N(maquina);
        std::string seleccion = "{TCAMOVI.NUMEMAQU} = " + trabajo;
        std::string archivo = e.prefijo + cliente + "prre.rpt";
        TConCaj cajas;
        // A box's own report of a kind, with its extension; "" when none.
        const auto de_caja = [&](const char* clase) {
            if (caja <= 0) return std::string();
            const std::string propio = cajas.Caja_BuscaReporte(caja, clase, prestamo);
            return propio.empty() ? propio : propio + ".rpt";
        };
        const auto de_forma = [&] {
            TConPre pre;
            const std::string forma = vb::Trim(pre.Prestamo_BuscaFormaRep(vb::Variant(Sesion::Codigo_Empresa),
                                                                          vb::Variant(prestamo)));
            return forma.empty() ? forma : forma + ".rpt";
        };
        const auto reemplaza = [&](const std::string& nombre) {
            if (!nombre.empty()) archivo = nombre;
        };
        if (tipo == "CO") {
            r.Formulas(i++, "CAJA = 1");
            r.Formulas(i++, "RNC = " + Rutinas::Texto_Formula(vb::Variant(e.rnc)));
            seleccion = "{TPRRECI.NUMEMAQU} = " + trabajo;
            r.Formulas(i++, "LEGENDA = '" + (notas.empty() ? vb::Trim(cfg.PRE_RLEG) : notas) + "'");
            archivo = e.prefijo + cliente + "prco.rpt";
            reemplaza(de_forma());
            reemplaza(vb::Trim(reporte).empty() ? std::string() : vb::Trim(reporte) + ".rpt");
            reemplaza(de_caja("PRCO"));
        } else if (tipo == "RV" || tipo == "RE") {
            r.Formulas(i++, "CAJA = 1");
            archivo = cliente + "dere.rpt";
            reemplaza(de_caja("PRRV"));
        } else if (tipo == "NC" || tipo == "ND") {
            if (lugar == "CAJA") {
                reemplaza(de_caja("PRDC"));
            } else {
                seleccion = "{TPRRECI.NUMEMAQU} = " + trabajo;
                archivo = cliente + "prmo.rpt";
                if (tipo == "ND") {
                    r.Formulas(i++, "TITULO = 'NOTA DE DEBITO'");
                } else if (!actividad_cobro) {
                    r.Formulas(i++, "TITULO = 'NOTA DE CREDITO'");
                } else {
                    archivo = e.prefijo + cliente + "prco.rpt";
                    reemplaza(de_forma());
                }
            }
        }
        r.SelectionFormula(seleccion);
        Ejecuta(r, archivo, impresora, destino, copias, ventana);
    });
}

bool TConRep2::Rep_Recibo_Servicios(const std::string& cliente, const std::string& tipo, int32_t maquina,
                                    const std::string& impresora, int16_t destino, double monto,
                                    const std::string& referencia, bool desglose_mostrado,
                                    const std::string& operacion, const std::string& titulo, int32_t caja,
                                    int32_t copias, forms::Form& ventana, int32_t operacion_banco) {
    const bool ok = Rutinas::Protege("Rep_Recibo_Servicios", [&] {
        TConCon cfg;
        const Encabezado e = Lee_Encabezado(cfg);
        int16_t i = 0;
        report::ReportControl& r = Empieza(titulo, e, i);
        if (e.prefijo.empty()) r.Formulas(i++, "MONTLET='" + Rutinas::Monto_Letras(monto) + "'");
        if (!referencia.empty()) r.Formulas(i++, "CLIEREF='" + referencia + "'");
        const std::string trabajo = N(maquina);
        std::string seleccion = "{TCAMOVI.NUMEMAQU} = " + trabajo;
        std::string archivo = e.prefijo + cliente + "serv.rpt";
        TConCaj cajas;
        const auto propio = [&](const char* clase) {
            return caja > 0 ? cajas.Caja_BuscaReporte(caja, clase, 0) : std::string();
        };
        const auto con_caja = [&](const std::string& defecto, const char* clase) {
            const std::string p = propio(clase);
            archivo = p.empty() ? defecto : p + ".rpt";
        };
        if (tipo == "M") {
            archivo = e.prefijo + cliente + "camo.rpt";
        } else if (tipo == "C") {
            con_caja(e.prefijo + cliente + "cack.rpt", "SECH");
        } else if (tipo == "CA" || tipo == "FO" || tipo == "RC") {
            con_caja(e.prefijo + cliente + "camo2.rpt", "CACA");
            if (operacion == "FO" || operacion == "RC") con_caja(e.prefijo + cliente + "camo3.rpt", "CAFO");
        } else if (tipo == "F") {
            r.Formulas(i++, "LABEL=' SE RECIBIO LA SUMA DE: '");
            std::string nombre = propio("SEFA");
            ado::Recordset s;
            Rutinas::Acceso_Datos(s, " SELECT TOP 1 NUMEMAQU FROM TCASEMA WHERE NUMEMAQU=" + trabajo,
                                  &TDatCon::ConRep());
            if (!s.Eof()) {
                // Service requests paid with the invoice print on the request layout.
                if (vb::Trim(nombre).empty() || nombre == "serv" + cliente) nombre = "servM" + cliente;
                seleccion = "{Qtcasema.NUMEMAQU} = " + trabajo;
            }
            catalogs::Cierra(s);
            if (!vb::Trim(nombre).empty()) archivo = nombre + ".rpt";
        } else if (tipo == "R") {
            r.Formulas(i++, desglose_mostrado ? "LABEL=' SE ENTREGO LA SUMA DE: '" : "LABEL=' SE RECIBIO LA SUMA DE: '");
            const std::string p = propio("SEFA");
            if (!p.empty()) archivo = p + ".rpt";
        } else if (tipo == "I") {
            archivo = e.prefijo + cliente + "serv_Inte.rpt";
        } else if (tipo == "S") {
            archivo = e.prefijo + cliente + "serv_Soli.rpt";
        }
        if (!e.prefijo.empty()) {
            if (operacion == "FO") r.Formulas(i++, "TIPO='1'");
            if (operacion == "RC") r.Formulas(i++, "TIPO='0'");
        }
        r.SelectionFormula(seleccion);
        Ejecuta(r, archivo, impresora, destino, copias, ventana);
    });
    if (ok && tipo == "S") Imprime_Solicitud(operacion_banco);
    return ok;
}

bool TConRep2::Rep_Recibo_AhAp(const std::string& cliente, const std::string& tipo, int32_t maquina,
                               const std::string& impresora, int16_t destino, double, const std::string& referencia,
                               const std::string& titulo, int32_t caja, int32_t copias, forms::Form& ventana) {
    return Rutinas::Protege("Rep_Recibo_AhAp", [&] {
        TConCon cfg;
        const Encabezado e = Lee_Encabezado(cfg);
        int16_t i = 0;
        report::ReportControl& r = Empieza(titulo, e, i);
        if (tipo == "DE" || tipo == "RV") r.Formulas(i++, "CAJA=1");
        if (!referencia.empty()) r.Formulas(i++, "CLIEREF='" + referencia + "'");
        r.SelectionFormula("{TCAMOVI.NUMEMAQU}=" + N(maquina));
        std::string archivo = e.prefijo + cliente + "dere.rpt";
        Propio_De_Caja(caja, "AHAP", archivo);
        Ejecuta(r, archivo, impresora, destino, copias, ventana);
    });
}

bool TConRep2::Rep_Recibo_Varios(const std::string& cliente, int32_t maquina, const std::string& impresora,
                                 int16_t destino, const std::string& titulo, bool egreso, int32_t caja,
                                 int32_t copias, forms::Form& ventana) {
    return Rutinas::Protege("Rep_Recibo_Varios", [&] {
        TConCon cfg;
        const Encabezado e = Lee_Encabezado(cfg);
        int16_t i = 0;
        report::ReportControl& r = Empieza(titulo, e, i);
        if (egreso) r.Formulas(i++, "LETRERO1='ENTREGAMOS A:'");
        r.SelectionFormula("{TCAMOVI.NUMEMAQU} = " + N(maquina));
        std::string archivo = e.prefijo + cliente + "oreva.rpt";
        Propio_De_Caja(caja, egreso ? "RVRR" : "RVRV", archivo);
        Ejecuta(r, archivo, impresora, destino, copias, ventana);
    });
}

bool TConRep2::Imprime_Solicitud(int32_t operacion) {
    if (operacion == 0) return true;
    bool impreso = false;
    Rutinas::Protege("Imprime_Solicitud", [&] {
        forms::DoEvents();
        LVelm::Limpia_Reporte(false);
        TConCon cfg;
        if (!cfg.Config_Che_Busca(Sesion::Codigo_Empresa)) {
            Rutinas::Muestra_Mensaje("Error al buscar configuración contabilidad");
            return;
        }
        if (!Rutinas::Confirma_Mensaje("Se procederá a imprimir solicitud de los cheques seleccionados?"))
            return;
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle("Impresión de Solicitud");
        r.Formulas(0, "EMPRESA='" + Sesion::Nombre_Empresa + "'");
        r.Formulas(1, "HORA='" + Hora() + "'");
        r.SelectionFormula("{Qchcheq.CODIEMPR}=" + N(Sesion::Codigo_Empresa) + " AND ({Qchcheq.CODIOPER}=" +
                           N(operacion) + ")");
        r.ReportFileName(Sesion::Ruta_Reportes + Rutinas::Codigo_Cliente + "soli.rpt");
        forms::Form* activa = forms::Screen.ActiveForm();
        LVelm::Ejecuta_Reporte(activa ? *activa : *r.Parent());
        impreso = true;
        if (!cfg.Config_Che_Registra(Sesion::Codigo_Empresa))
            Rutinas::Muestra_Mensaje("Error al registrar configuración contabilidad");
    });
    return impreso;
}
