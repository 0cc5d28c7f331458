// The receipt document of a cash movement: the rows of the report database's
// work tables (TCAMOVI, TCADESG) under the printing window's work number, from
// which the receipt report files print. The only posted data touched is the
// movement's reprint counter.
#include "cashdesk/tconcaj.h"

#include <optional>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/letras.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/reports/reporte.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "ledger/desglose_caja.h"
#include "ledger/tconcue.h"
#include "report/report.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

std::string Texto(ado::Recordset& rs, const char* columna) { return LVelm::Valor_Texto(rs(columna).Value()); }
double Numero(ado::Recordset& rs, const char* columna) { return LVelm::Valor_Numerico(rs(columna).Value()); }
int32_t Entero(ado::Recordset& rs, const char* columna) {
    return static_cast<int32_t>(LVelm::Valor_Numerico(rs(columna).Value()));
}

std::string Fecha(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? "" : vb::Format(v, "dd/MM/yyyy"); }
std::string Hora(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? "" : vb::Format(v, "hh:mm:ss AM/PM"); }

// The branch heading of a receipt row, with the district's when the branch
// works with districts.
void Pon_Sucursal(ado::Recordset& t) {
    t("IDENSUCU").Value(vb::Variant(Sesion::Identificador_Sucursal));
    t("DESCSUCU").Value(vb::Variant(Sesion::Descripcion_Sucursal));
    if (Sesion::Subdistrito != 1) return;
    // The district's own record holds no address or telephone.
    ado::Recordset d = catalogs::Abre("SELECT IDENDIST, DESCDIST FROM GE_DIST WHERE CODIEMPR = " +
                                      N(Sesion::Codigo_Empresa) + " AND CODIDIST = " + N(Sesion::Codigo_Distrito));
    if (!d.Eof()) {
        Sesion::Identificador_Distrito = Texto(d, "IDENDIST");
        Sesion::Descripcion_Distrito = Texto(d, "DESCDIST");
    }
    catalogs::Cierra(d);
    t("IDENDIST").Value(vb::Variant(Sesion::Identificador_Distrito));
    t("DESCDIST").Value(vb::Variant(Sesion::Descripcion_Distrito));
}

// How the receipt of a movement kind is titled and which rows it gets.
enum class Grupo { Ninguno, Servicio, Caja, Producto };

}  // namespace

bool TConCaj::CajaMovi_Genera_Deta_Tran(int32_t empresa, int32_t movimiento, std::string& recibido,
                                        std::string& entregado, const std::string& historico, double& total_recibido,
                                        double& total_entregado) {
    return Rutinas::Protege("CajaMovi_Genera_Deta_Tran", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TIPODESG,EQUIVALE,CANTDIST FROM Qca" + historico +
                                           "cdef WHERE CODIEMPR=" + N(empresa) + " AND CODICMOV=" + N(movimiento) +
                                           " ORDER BY EQUIVALE DESC");
        recibido.clear();
        entregado.clear();
        total_recibido = total_entregado = 0;
        while (!rs.Eof()) {
            const std::string valor = vb::Trim(Texto(rs, "EQUIVALE"));
            const std::string piezas = vb::Trim(Texto(rs, "CANTDIST"));
            const std::string entrada = Rutinas::Alinea_Izquierda(vb::Variant(valor), 15) +
                                        Rutinas::Alinea_Izquierda(vb::Variant(piezas), 20);
            const double monto = vb::Val(valor) * vb::Val(piezas);
            if (Texto(rs, "TIPODESG") == "R") {
                recibido += entrada;
                total_recibido += monto;
            } else {
                entregado += entrada;
                total_entregado += monto;
            }
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCaj::CajaMovi_Desgloce_imprime(int32_t empresa, int32_t maquina, int32_t movimiento, bool historico) {
    return Desglose_Caja::Movimiento_Llena(empresa, maquina, movimiento, historico);
}

bool TConCaj::CajaMovi_ImprimeDesgloseEntidad(int32_t empresa, int32_t maquina, const std::string& modulo,
                                              int32_t origen, int32_t entidad, int32_t otro_origen) {
    return Desglose_Caja::Entidad_Llena(empresa, maquina, modulo, origen, entidad, otro_origen);
}

bool TConCaj::CajaMovi_ImprimeDesglose(int32_t empresa, int32_t maquina, int32_t movimiento,
                                       const std::string& reporte, const std::string& impresora, bool pantalla,
                                       bool historico, forms::Form* ventana) {
    if (vb::Trim(reporte).empty()) return false;
    if (!Desglose_Caja::Movimiento_Llena(empresa, maquina, movimiento, historico, true)) return false;
    return Rutinas::Protege("CajaMovi_ImprimeDesglose", [&] {
        LVelm::Limpia_Reporte(true);
        report::ReportControl& r = LVelm::Reporte();
        r.WindowTitle("Desglose de efectivo");
        r.SelectionFormula("{TCADESG.CODICMOV} = " + N(movimiento) + " AND {TCADESG.NUMEMAQU} = " + N(maquina));
        r.ReportFileName(Sesion::Ruta_Reportes + reporte + ".rpt");
        if (!impresora.empty()) {
            r.PrinterName(vb::Trim(vb::Mid(impresora, 1, 100)));
            r.PrinterDriver(vb::Trim(vb::Mid(impresora, 101, 50)));
            r.PrinterPort(vb::Trim(vb::Mid(impresora, 151, 50)));
        }
        r.Destination(pantalla ? report::crptToWindow : report::crptToPrinter);
        // The report runs for the active window when the caller gave one;
        // otherwise for the window that holds the shared control.
        forms::Form* activa = ventana ? forms::Screen.ActiveForm() : nullptr;
        LVelm::Ejecuta_Reporte(activa ? *activa : ventana ? *ventana : *r.Parent());
        TDatCon::ConRep().Execute("DELETE FROM TCADESG WHERE NUMEMAQU = " + N(maquina) +
                                  " AND CODICMOV = " + N(movimiento));
    });
}

bool TConCaj::CajaMovi_Genera_Documento(int32_t empresa, int32_t maquina, int32_t caja, int32_t& movimiento,
                                        std::string& vista, std::string& operacion, const std::string& cajero,
                                        const std::string& recibido, const std::string& entregado,
                                        int32_t cheques_cant, double, double, double, double total_recibido,
                                        double total_entregado, int16_t reimpresion,
                                        const std::string& entregado_destino, int32_t depositos_cant) {
    return Rutinas::Protege("CajaMovi_Genera_Documento", [&] {
        ado::Connection& rep = TDatCon::ConRep();
        const std::string trabajo = N(maquina);
        rep.Execute("DELETE TCAMOVI WHERE NUMEMAQU=" + trabajo);
        rep.Execute("DELETE TCADESG WHERE NUMEMAQU=" + trabajo);
        rep.Execute("DELETE TCASEMA WHERE NUMEMAQU=" + trabajo);
        std::string personas;
        double balance = 0;
        if (vista.empty()) vista = "Qcacmov";
        const std::string vista_mayus = vb::UCase(vista);
        const bool actual = vista_mayus == "QCACMOV";

        ado::Recordset m = catalogs::Abre("SELECT * FROM " + vista + " WHERE CODICMOV=" + N(movimiento));
        while (!m.Eof() && Texto(m, "TIPOMOVI") == "SC_E") {
            const int32_t relacionado = Entero(m, "RELAINTE");
            movimiento = relacionado;
            if (relacionado <= 0) break;
            m = catalogs::Abre("SELECT * FROM " + vista + " WHERE CODICMOV=" + N(movimiento));
        }
        int32_t cantidad_reimpresa = 0;
        // The cash transaction whose journal lines the receipt may carry.
        const int32_t transaccion =
            !m.Eof() && (actual || vista_mayus == "QCAHMOV") ? Entero(m, "CODITRAN") : 0;

        if (!m.Eof()) {
            TConCon emp;
            emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
            TConCue moneda;
            moneda.Moneda_Busca(Entero(m, "CODITIMO"));
            if (moneda.MON_IDE.empty()) moneda.MON_IDE = emp.EMPR_IDMO;

            ado::Recordset t;
            Rutinas::Acceso_Datos(t, "SELECT * FROM TCAMOVI WHERE CODIEMPR=0", &rep);
            t.AddNew();
            auto pon = [&](const char* columna, const vb::Variant& v) { t(columna).Value(v); };
            auto pon_texto = [&](const char* columna, const std::string& v) { t(columna).Value(vb::Variant(v)); };

            // Head.
            const vb::Variant fecha = m("FECHMOVI").Value();
            pon("CODIEMPR", vb::Variant(empresa));
            pon("NUMEMAQU", vb::Variant(maquina));
            pon("ESTAMOVI", m("ESTAMOVI").Value());
            pon("REIMPRIM", vb::Variant(static_cast<int32_t>(reimpresion)));
            pon("CODICAJA", vb::Variant(caja));
            pon("CODIMOVI", vb::Variant(movimiento));
            pon_texto("FECHMOVI", Fecha(fecha));
            Pon_Sucursal(t);
            pon_texto("NOTAMCAJ", Texto(m, "NOTAMOVI"));
            if (!cajero.empty()) pon_texto("IDENCAJE", cajero);
            pon_texto("NOMBUSUA", Texto(m, "NOMBUSUA"));
            pon_texto("DATOCAJA",
                      vb::Left(Rutinas::Alinea_Izquierda(m("IDENCAJA").Value(), 5) +
                                   Rutinas::Alinea_Izquierda(m("DESCCAJA").Value(), 13) + " " +
                                   Rutinas::Alinea_Izquierda(m("IDENCAJE").Value(), 5) +
                                   Rutinas::Alinea_Izquierda(m("NOMBUSUA").Value(), 20),
                               42));
            pon_texto("IDENUSRE", vb::Left(Sesion::Usuario_Login, 30));
            pon_texto("NOMBUSRE", vb::Left(Sesion::Nombre_Usuario, 60));

            cantidad_reimpresa = Entero(m, "CANTREIM") + (reimpresion == 1 ? 1 : 0);
            pon("CANTREIM", vb::Variant(cantidad_reimpresa));

            // Amounts.
            if (!recibido.empty()) pon_texto("DETATRAN", recibido);
            if (!entregado.empty()) pon_texto("DETATRAN2", entregado);
            pon("MONTRECI", vb::Variant(total_recibido));
            pon("MONTENTR", vb::Variant(total_entregado));
            if (cheques_cant > 0) pon("CANTCHEQ", vb::Variant(cheques_cant));
            if (depositos_cant > 0) pon("CANTDEPO", vb::Variant(depositos_cant));
            const double monto = Numero(m, "MONTTRAN");
            pon("MONTEFEC", vb::Variant(Numero(m, "MONTEFEC")));
            pon("MONTCHEQ", vb::Variant(Numero(m, "MONTDCHE")));
            pon("MONTTARJ", m("MONTTARJ").Value());
            pon("MONTDEPO", m("MONTDEPO").Value());
            pon_texto("HORAMOVI", Hora(fecha));
            pon("MONTTRAN", m("MONTTRAN").Value());
            pon_texto("NUMELETR", Rutinas::Monto_Letras(monto, 0, 0, ""));

            // Texts.
            pon_texto("IDENCUEN", Texto(m, "NUMECHEQ"));
            pon_texto("DESCSER1", Texto(m, "DESCENTI"));
            pon_texto("DESCSER2", Texto(m, "DESCPROC"));
            pon("NUMEDOCU", vb::Variant(vb::Val(Texto(m, "NUMEDOCU"))));
            pon_texto("IDENMONE", moneda.MON_IDE);
            pon_texto("PRESMONE", moneda.MON_PRE);
            pon_texto("NUMETARJ", Texto(m, "NUMETARJ"));
            std::string titulo = " SERVICIO ";

            // Other description: the cash transaction's, when it has one. The
            // service movements' own description lines are not kept here.
            const int32_t origen = Entero(m, "CODIORIG");
            {
                ado::Recordset ct = catalogs::Abre("SELECT * FROM CA_TRAN WHERE ISNULL(CODICAJA ,0)>0 and  CODIORIG=" +
                                                   N(origen));
                if (!ct.Eof() && !Texto(ct, "DESCOTRA").empty()) pon_texto("DESCOTRA", Texto(ct, "DESCOTRA"));
                catalogs::Cierra(ct);
            }

            const std::string tipo = Texto(m, "TIPOMOVI");
            const std::string dos = vb::Left(tipo, 2);
            std::optional<std::string> columna_operacion;
            if (dos != "SE" && dos != "SC") {
                titulo = " RETIRO ";
                columna_operacion = "RE";
                if (dos == "DE") {
                    titulo = " DEPOSITO ";
                    columna_operacion = "DE";
                }
            } else if (!m("CODIELEM").Value().IsNull()) {
                ado::Recordset c = catalogs::Abre("SELECT * FROM GE_CLIE WHERE CODICLIE=" + N(Entero(m, "CODIELEM")));
                if (!c.Eof()) {
                    pon_texto("NOMBCLIE", Texto(c, "NOMBCLIE"));
                    pon_texto("APELCLIE", Texto(c, "APELCLI1") + " " + Texto(c, "APELCLI2"));
                    pon_texto("IDENCLIE", Texto(c, "IDENCLIE"));
                    pon_texto("APARCLIE", Texto(c, "APARCLIE"));
                    pon_texto("CEDUCLIE", Texto(c, "CEDUCLIE"));
                    pon_texto("RNCCLIE", Texto(c, "RNCCLIE"));
                    pon_texto("PASACLIE", Texto(c, "PASACLIE"));
                }
                catalogs::Cierra(c);
            }

            if (Numero(m, "ORDEPAGO") > 0) {
                ado::Recordset o = catalogs::Abre("SELECT * FROM CA_ORPD WHERE CODICMOV = " + N(movimiento));
                if (!o.Eof()) {
                    pon("NUMEORDE", o("NUMEORDE").Value());
                    pon("FECHORDE", o("FECHORDE").Value());
                    pon("BENEORDE", o("NOMBBENE").Value());
                    pon("GIRAORDE", o("NOMBGIRA").Value());
                    pon("MONTORDE", o("MONTORDE").Value());
                    pon("NOTAORDE", o("NOTAORDE").Value());
                }
                catalogs::Cierra(o);
            }

            operacion = vb::Trim(dos);
            const std::string area = vb::Trim(vb::Mid(tipo, 3, 2));
            Grupo grupo = Grupo::Ninguno;
            const std::string ingreso = operacion == "NC" ? " INGRESOS " : " EGRESOS ";
            ado::Recordset producto;
            // The persons the receipt names, an account's with their role.
            // A Null in any piece blanks the whole entry.
            const auto agrega_personas = [&](ado::Recordset& p, bool con_tipo) {
                for (; !p.Eof(); p.MoveNext()) {
                    const vb::Variant& a = p("IDENCLIE").Value();
                    const vb::Variant& b = p("NOMBCLIE").Value();
                    const vb::Variant& c = p("APELCLIE").Value();
                    std::string entrada;
                    if (!(a.IsNull() || b.IsNull() || c.IsNull())) {
                        entrada = a.ToString() + " " + b.ToString() + " " + c.ToString();
                        if (con_tipo) entrada += " " + TipoPersona(Texto(p, "TIPOPERS"));
                    }
                    personas += Rutinas::Alinea_Izquierda(vb::Variant(entrada), 100);
                }
                catalogs::Cierra(p);
            };
            const int32_t elemento = Entero(m, "CODIELEM");
            if (area == "AP") {
                titulo += " APORTACIONES ";
                grupo = Grupo::Producto;
                if (elemento > 0) {
                    Registra_Relacionado(elemento, "AP", t);
                    producto = catalogs::Abre("SELECT * FROM QCECERT WHERE CODICERT=" + N(elemento));
                }
                ado::Recordset p = catalogs::Abre("SELECT * FROM Qcerela2 WHERE CODIMOVI=" + N(origen));
                agrega_personas(p, true);
            } else if (area == "AH") {
                titulo += " AHORROS ";
                grupo = Grupo::Producto;
                if (elemento > 0) producto = catalogs::Abre("SELECT * FROM QAHCUEN WHERE CODIAHOR=" + N(elemento));
                ado::Recordset p = catalogs::Abre("SELECT * FROM QAHRELA WHERE CODIAHOR = " + N(elemento));
                if (!p.Eof()) Registra_Relacionado(Entero(p, "CODIAHOR"), "AH", t);
                agrega_personas(p, true);
            } else if (area == "FO") {
                titulo = ingreso + " FONDO INVERSIONES ";
                columna_operacion = operacion == "NC" ? "DE" : "RE";
                grupo = Grupo::Producto;
                producto = catalogs::Abre("SELECT * FROM QFOINVE WHERE CODIINVE = " + N(elemento));
                if (!producto.Eof()) {
                    pon("IDENCLIE", producto("IDENCLIE").Value());
                    pon("NUMECONT", producto("NUMECONT").Value());
                }
                ado::Recordset p = catalogs::Abre("SELECT * FROM Qfoasoc WHERE CODIINVE = " + N(elemento));
                if (!p.Eof()) Registra_Relacionado(Entero(p, "CODIINVE"), "FO", t);
                agrega_personas(p, false);
            } else if (area == "PR") {
                titulo = ingreso + " PRESTAMOS ";
                columna_operacion = operacion == "NC" ? "DE" : "RE";
                grupo = Grupo::Producto;
                // The loan, its holders and the persons the receipt names.
                const int32_t prestamo = Entero(m, "CODIELEM");
                producto = catalogs::Abre("SELECT * FROM QPRPRES WHERE CODIPRES = " + N(prestamo));
                if (!producto.Eof()) {
                    pon("MONTPRES", producto("MONTPRES").Value());
                    pon("APARCLIE", producto("APARCLIE").Value());
                }
                if (!TConPre().Prestamos_Descuento_Llena(t, prestamo))
                    Rutinas::Muestra_Mensaje("Error al registrar los descuentos del préstamo");
                ado::Recordset p = catalogs::Abre(
                    "SELECT CODIPRES,IDENCLIE,NOMBCLIE,APELCLIE FROM Qprdeud WHERE CODIPRES = " + N(prestamo));
                if (!p.Eof()) Registra_Relacionado(Entero(p, "CODIPRES"), "PR", t);
                agrega_personas(p, false);
            } else if (area == "_C") {
                titulo += " CAMBIO CHEQUE ";
                grupo = Grupo::Servicio;
            } else if (area == "_M") {
                titulo += " CAMBIO MONEDA ";
                grupo = Grupo::Servicio;
            } else if (area == "_E") {
                titulo += Texto(m, "NUMETARJ").empty() ? " CAMBIO MONEDA " : " SERVICIO DE EGRESO ";
                grupo = Grupo::Servicio;
            } else if (area == "_F") {
                titulo += " COBRO FACTURA ";
                grupo = Grupo::Servicio;
            } else if (area == "_S") {
                titulo += " SOLICITUD CHEQUE ";
                grupo = Grupo::Servicio;
            } else if (area == "_R") {
                titulo += tipo == "SC_R" ? " CAMBIO MONEDA" : " SOBRAN/FALTAN ";
                grupo = Grupo::Servicio;
            } else if (area == "CA") {
                titulo = operacion == "FO" ? " INGRESO FONDO DE CAJA "
                         : operacion == "RC" ? " RETIRO FONDO DE CAJA "
                                             : " CAMBIO MONEDA ";
                grupo = Grupo::Caja;
            }
            if (columna_operacion) pon_texto("OPERACION", *columna_operacion);
            pon_texto("TIPOMOVI", titulo);
            pon("BALARESU", vb::Variant(balance));

            pon("CODITIMO", vb::Variant(0));
            pon("TASATIMO", vb::Variant(1.0));
            if (Entero(m, "CODITIMO") > 0) {
                pon("CODITIMO", m("CODITIMO").Value());
                pon("TASATIMO", m("TASATIMO").Value());
            }
            if (tipo == "SC_R") {
                pon_texto("DESCSERV", "INTERCAMBIO");
                pon("MONTTRAN_E", m("DESTMONT").Value());
                pon_texto("NUMELETR_E", Rutinas::Monto_Letras(Numero(m, "DESTMONT"), 0, 0, ""));
                if (!entregado_destino.empty()) pon_texto("DETATRAN_E", entregado_destino);
                pon_texto("IDENMONE_E", "RD$");
                pon_texto("PRESMONE_E", "Pesos");
                pon("CODITIMO_E", m("DESTTIMO").Value());
                pon("TASATIMO_E", m("DESTTASA").Value());
                if (Entero(m, "DESTTIMO") > 0) {
                    TConCue destino;
                    destino.Moneda_Busca(Entero(m, "DESTTIMO"));
                    pon_texto("IDENMONE_E", destino.MON_IDE);
                    pon_texto("PRESMONE_E", destino.MON_PRE);
                }
            }
            // Two authorised persons per column; later ones are not shown.
            const char* columnas_personas[] = {"PERSAUT1", "PERSAUT2", "PERSAUT3"};
            for (int k = 0; k < 3; ++k) {
                std::string junto;
                for (int j = 0; j < 2; ++j) {
                    const std::string e = vb::Trim(vb::Mid(personas, (2 * k + j) * 100 + 1, 100));
                    if (e.empty()) continue;
                    junto += (junto.empty() ? "" : " - ") + e;
                }
                if (!junto.empty()) pon_texto(columnas_personas[k], junto);
            }

            // A service receipt is its single row. A product receipt completes
            // the row from the product's own movement (savings and contribution
            // movements, loan activities); investments keep no activities here,
            // so theirs take the document number of their cash transaction.
            bool guarda = grupo != Grupo::Ninguno;
            if (grupo == Grupo::Producto) {
                bool hallada = false;
                if (area == "AH" || area == "AP") {
                    const bool ahorro = area == "AH";
                    ado::Recordset v = catalogs::Abre(std::string(" SELECT * FROM ") +
                                                      (ahorro ? " Qahmovi " : " Qcemovi ") + " WHERE  CODIMOVI=" +
                                                      N(origen));
                    if (!v.Eof()) {
                        hallada = true;
                        pon("IDENCUEN", v(ahorro ? "IDENAHOR2" : "IDENCERT2").Value());
                        for (const char* c : {"DESCCONC", "NOMBCLIE", "APELCLIE", "APARCLIE"}) pon(c, v(c).Value());
                        if (ahorro) {
                            pon_texto("TIPOCUEN", Texto(v, "TIPOCUEN"));
                            pon_texto("NUMELIBR", Texto(v, "IDENLIBR"));
                            pon_texto("AHORIDBC", Texto(v, "AHORIDBC"));
                        }
                        pon_texto("DESCCLAS", Texto(v, "DESCTIPO"));
                        for (const char* c : {"CEDUCLIE", "RNCCLIE", "PASACLIE"}) pon_texto(c, Texto(v, c));
                        if (!v("NUMEDOCU").Value().IsNull()) pon("NUMEDOCU", v("NUMEDOCU").Value());
                        if (!producto.IsNothing() && !producto.Eof()) pon("IDENCLIE", producto("IDENCLIE").Value());
                    }
                    catalogs::Cierra(v);
                } else if (area == "PR") {
                    ado::Recordset v = catalogs::Abre(" SELECT * FROM  Qpracti  WHERE  CODIACTI=" + N(origen));
                    if (!v.Eof()) {
                        hallada = true;
                        pon("IDENCUEN", v("NUMECONT").Value());
                        pon("DESCCONC", v("DESCCONC").Value());
                        pon("NOMBCLIE", v("NOMBCLIE").Value());
                        pon("APELCLIE", v("APELCLIE").Value());
                        pon_texto("CEDUCLIE", Texto(v, "CEDUCLIE"));
                        pon_texto("RNCCLIE", Texto(v, "RNCCLIE"));
                        pon_texto("PASACLIE", Texto(v, "PASACLIE"));
                        pon("APARCLIE", v("APARCLIE").Value());
                        if (Numero(v, "NUMERECI") > 0) pon("NUMEDOCU", v("NUMERECI").Value());
                        if (!producto.IsNothing() && !producto.Eof()) pon("IDENCLIE", producto("IDENCLIE").Value());
                    }
                    catalogs::Cierra(v);
                }
                if (!hallada) {
                    ado::Recordset ct = catalogs::Abre("SELECT * FROM CA_TRAN WHERE CODIORIG=" + N(origen));
                    if (!ct.Eof() && !ct("NUMEDOCU").Value().IsNull()) pon("NUMEDOCU", ct("NUMEDOCU").Value());
                    catalogs::Cierra(ct);
                }
                pon_texto("NUMELETR", Rutinas::Monto_Letras(monto, 0, 0, ""));
            }
            if (!producto.IsNothing()) catalogs::Cierra(producto);
            if (guarda) t.Update();
            else t.CancelUpdate();
            catalogs::Cierra(t);
        }
        catalogs::Cierra(m);

        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        if (cfg.CEMP_IMCO == 1) {
            rep.Execute("DELETE FROM TPRRECIA WHERE NUMEMAQU = " + trabajo);
            if (transaccion > 0) TConPre2().Recibo_ImprimeCodificacion(empresa, transaccion, maquina);
        }
        if (cfg.CEMP_ETDC == 1) CajaMovi_Desgloce_imprime(empresa, maquina, movimiento, !actual);
        if (reimpresion == 1) {
            for (const char* tabla : {"CA_CMOV", "CA_HCMOV"}) {
                ado::Recordset r;
                Rutinas::Acceso_Datos(r, std::string("SELECT * FROM ") + tabla + " WHERE CODICMOV=" + N(movimiento));
                if (!r.Eof()) {
                    r("CANTREIM").Value(vb::Variant(cantidad_reimpresa));
                    r.Update();
                }
                catalogs::Cierra(r);
            }
        }
    });
}

void TConCaj::Crea_DatosRV(int32_t maquina, int32_t transaccion, const std::string& concepto, double monto,
                           const std::string& aparclie, const std::string& cliente_ide, const std::string& documento,
                           bool egreso, const std::string& otra, const std::string& fiscal,
                           const std::string& fiscal_secuencia, const std::string& fiscal_tipo,
                           const std::string& recibido, const std::string& entregado, double total_recibido,
                           double total_entregado, const std::string& registra_ide, const std::string& registra_nombre,
                           const std::string& fecha, const std::string& cliente, const std::string& usuario,
                           const std::string& fiscal_vence) {
    Rutinas::Protege("Crea_DatosRV", [&] {
        ado::Connection& rep = TDatCon::ConRep();
        const std::string trabajo = N(maquina);
        rep.Execute("DELETE FROM TCAMOVI WHERE NUMEMAQU=" + trabajo);
        ado::Recordset t;
        Rutinas::Acceso_Datos(t, "SELECT * FROM TCAMOVI WHERE NUMEMAQU=" + trabajo, &rep);
        double efectivo = 0, cheques = 0, tarjetas = 0, depositos = 0;
        int32_t movimiento = 0, caja = 0, moneda = 0;
        std::string tarjeta, ide_moneda = "RD$", des_moneda = "PESO DOMINICANO";
        const std::string tran = N(transaccion);
        ado::Recordset m = catalogs::Abre(
            "SELECT CA_CDEM.*, CA_CMOV.CODICAJA, CA_CMOV.NUMETARJ,CA_CMOV.CODITIMO,ISNULL(MO_TIPO.IDENMONE,'RD$')AS "
            "IDENMONE,ISNULL(MO_TIPO.DESCMONE,'PESO DOMINICANO') AS DESCMONE FROM CA_CMOV INNER JOIN CA_CDEM ON "
            "CA_CMOV.CODICMOV = CA_CDEM.CODICMOV LEFT JOIN MO_TIPO ON CA_CMOV.CODITIMO=MO_TIPO.CODITIMO WHERE "
            "CA_CMOV.CODITRAN = " + tran);
        if (m.Eof())
            m = catalogs::Abre(
                "SELECT CA_HCDEM.*, CA_HCMOV.CODICAJA, CA_HCMOV.NUMETARJ,ISNULL(MO_TIPO.IDENMONE,'RD$')AS IDENMONE,"
                "ISNULL(MO_TIPO.DESCMONE,'PESO DOMINICANO') AS DESCMONE ,CA_HCMOV.CODITIMO FROM CA_HCMOV INNER JOIN "
                "CA_HCDEM ON CA_HCMOV.CODICMOV = CA_HCDEM.CODICMOV LEFT JOIN MO_TIPO ON CA_HCMOV.CODITIMO= "
                "MO_TIPO.CODITIMO WHERE CA_HCMOV.CODITRAN = " + tran);
        if (!m.Eof()) {
            efectivo = Numero(m, "MONTEFEC");
            cheques = Numero(m, "MONTCHEQ");
            tarjetas = Numero(m, "MONTTARJ");
            // A movement's breakdown keeps transfers and deposits as its one
            // other form of payment, as every receipt of the cash desk reads it.
            depositos = Numero(m, "MONTOTRA");
            movimiento = Entero(m, "CODICMOV");
            caja = Entero(m, "CODICAJA");
            tarjeta = Texto(m, "NUMETARJ");
            moneda = Entero(m, "CODITIMO");
            ide_moneda = Texto(m, "IDENMONE");
            des_moneda = Texto(m, "DESCMONE");
        } else {
            // Not settled yet: the transaction's own currency.
            ado::Recordset c = catalogs::Abre(
                "SELECT CA_TRAN.CODITIMO, ISNULL(MO_TIPO.IDENMONE,'RD$')AS IDENMONE,ISNULL(MO_TIPO.DESCMONE,'PESO "
                "DOMINICANO') AS DESCMONE FROM CA_TRAN  LEFT JOIN MO_TIPO ON CA_TRAN.CODITIMO= MO_TIPO.CODITIMO "
                "WHERE CA_TRAN.CODITRAN= " + tran);
            if (!c.Eof()) {
                moneda = Entero(c, "CODITIMO");
                ide_moneda = Texto(c, "IDENMONE");
                des_moneda = Texto(c, "DESCMONE");
            }
            catalogs::Cierra(c);
        }
        catalogs::Cierra(m);
        if (t.Eof()) {
            t.AddNew();
            auto pon = [&](const char* columna, const vb::Variant& v) { t(columna).Value(v); };
            auto texto = [&](const char* columna, const std::string& v) { t(columna).Value(vb::Variant(v)); };
            pon("NUMEMAQU", vb::Variant(maquina));
            Pon_Sucursal(t);
            pon("CODIEMPR", vb::Variant(Sesion::Codigo_Empresa));
            pon("CODICAJA", vb::Variant(caja));
            pon("CODIMOVI", vb::Variant(movimiento));
            texto("FECHMOVI", Fecha(vb::Variant(fecha)));
            texto("HORAMOVI", Hora(vb::Now()));
            texto("NOMBCLIE", cliente);
            texto("IDENCLIE", cliente_ide);
            texto("APARCLIE", aparclie);
            texto("TIPOMOVI", egreso ? "RRRE" : "RVRE");
            texto("DESCCONC", concepto);
            pon("MONTTRAN", vb::Variant(monto));
            texto("NUMELETR", Rutinas::Monto_Letras(monto, 0, 0, ""));
            if (!documento.empty()) texto("NUMEDOCU", documento);
            texto("DESCOTRA", otra);
            texto("NOMBUSUA", usuario);
            texto("COMPFISC", fiscal);
            texto("COMPFSEC", fiscal_secuencia);
            texto("TIPOCOMP", fiscal_tipo);
            pon("MONTEFEC", vb::Variant(efectivo));
            pon("MONTCHEQ", vb::Variant(cheques));
            pon("MONTDEPO", vb::Variant(depositos));
            pon("MONTTARJ", vb::Variant(tarjetas));
            pon("MONTOTRA", vb::Variant(0.0));
            if (!recibido.empty()) texto("DETATRAN", recibido);
            if (!entregado.empty()) texto("DETATRAN2", entregado);
            pon("MONTRECI", vb::Variant(total_recibido));
            pon("MONTENTR", vb::Variant(total_entregado));
            texto("IDEUSREG", registra_ide);
            texto("NOMUSREG", registra_nombre);
            texto("NUMETARJ", tarjeta);
            pon("COFIFVEN", !fiscal.empty() && !fiscal_vence.empty() ? vb::Variant(fiscal_vence) : vb::Variant(vb::Null));
            pon("CODITIMO", vb::Variant(moneda));
            texto("IDENMONE", ide_moneda);
            texto("DESCMONE", des_moneda);
            t.Update();
        }
        catalogs::Cierra(t);
        TConCon cfg;
        int32_t e = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(e);
        if (cfg.CEMP_IMCO == 1) TConPre2().Recibo_ImprimeCodificacion(Sesion::Codigo_Empresa, transaccion, maquina);
        if (cfg.CEMP_ETDC == 1) CajaMovi_ImprimeDesgloseEntidad(Sesion::Codigo_Empresa, maquina, "CA", transaccion, 0, 0);
    });
}
