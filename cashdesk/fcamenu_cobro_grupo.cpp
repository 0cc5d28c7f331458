// The group collection: every pending row of a batch a collector brought back
// is posted through the loans frame exactly as a teller posts one payment
// (loan looked up, amount typed and distributed, cash received equal to the
// total, OK pressed). A row that cannot be posted never stops the batch: a
// handheld row whose amount the loan cannot take is closed as a miscellaneous
// receipt so that the collector's cash balances; a row the posting refuses
// keeps its reason in the row and the run log and stays pending.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/registro_sp.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

// One detail row of the batch as the driver uses it.
struct Detalle_Lote {
    int32_t CODICGDE = 0, CODICOGR = 0, CODIPRES = 0, CANCEDIA = 0;
    double MONTPAGO = 0;
    std::string REFECOGR, NUMERPDA, MENSERRO, NUMEDOCU;
};

namespace {

const Columnas::Campo<Detalle_Lote> kDetalle[] = {
    {"CODICGDE", &Detalle_Lote::CODICGDE},
    {"CODICOGR", &Detalle_Lote::CODICOGR},
    {"CODIPRES", &Detalle_Lote::CODIPRES},
    {"MONTPAGO", &Detalle_Lote::MONTPAGO},
    {"CANCEDIA", &Detalle_Lote::CANCEDIA},
    {"REFECOGR", &Detalle_Lote::REFECOGR, Columnas::Lee::TextoRecortado},
    {"NUMERPDA", &Detalle_Lote::NUMERPDA, Columnas::Lee::Texto},
    {"MENSERRO", &Detalle_Lote::MENSERRO, Columnas::Lee::Texto},
    {"NUMEDOCU", &Detalle_Lote::NUMEDOCU, Columnas::Lee::Texto},
};

// A row that cannot be posted now: its reason is carried to the run log and
// the row is left as it is.
struct Fila_No_Registrada {
    std::string motivo;
};
// A row closed as a miscellaneous receipt: integrated, the next row follows.
struct Fila_Cerrada {};
// A row another session integrated or changed since the batch was read: it
// is left as that session left it.
struct Fila_Omitida {};

// Whether the connection still holds a transaction: a failed step of the
// posting path may have ended the row's transaction on the server.
bool Transaccion_Abierta() {
    ado::Recordset r;
    Rutinas::Acceso_Datos(r, "SELECT @@TRANCOUNT AS N");
    return !r.Eof() && LVelm::Valor_Numerico(r("N").Value()) > 0;
}

// What the handheld wrote that the row cannot be posted with: an amount that
// is missing, zero or negative, or a receipt reference that is not a number.
// Empty when the row can be posted.
std::string Dato_Invalido(ado::Recordset& fila, const Detalle_Lote& d) {
    const vb::Variant monto = fila("MONTPAGO").Value();
    if (monto.IsNull() || monto.IsEmpty()) return "El registro no tiene monto cobrado";
    if (Rutinas::Redondea(d.MONTPAGO) <= 0)
        return "El monto cobrado (" + vb::Format(vb::Variant(d.MONTPAGO), "#,##0.00") +
               ") no es válido: debe ser mayor que cero";
    const std::string ref = vb::Trim(d.REFECOGR);
    for (char c : ref)
        if (c < '0' || c > '9')
            return "La referencia del recibo (" + ref + ") no es un número";
    return {};
}


}  // namespace

bool Fcamenu::ActualizarCobrador(ado::Recordset& detalle, int16_t cobrador, const std::string& sufijo) {
    return Rutinas::Protege("ActualizarCobrador", [&] {
        ado::Connection& con = TDatCon::ConDat();
        const vb::Variant prestamo = detalle("CODIPRES").Value();
        con.Execute("UPDATE PR_PRES SET NOTISPDA = 0 WHERE CODIPRES = " + N(prestamo.ToLong()));
        const std::string referencia = vb::Trim(detalle("REFECOGR").Value().ToString());
        if (!referencia.empty())
            con.Execute("UPDATE PR_COBR SET ULTICOBR = " + N(static_cast<int64_t>(vb::Val(referencia))) +
                        " WHERE CODICOBR = " + N(cobrador));
        con.Execute("UPDATE PR_CGDE" + sufijo + " SET MENSERRO = NULL WHERE CODICGDE = " +
                    N(detalle("CODICGDE").Value().ToLong()));
    });
}

namespace {

// The controls of the loan collection panel, reached by their names as the
// scripted user reaches them: a window that lacks one cannot post a loan
// payment, and the row says which one is missing.
template <class C>
C& Control_Cobro(Fcamenu& f, const char* nombre, int16_t indice = -1) {
    C* c = dynamic_cast<C*>(f.FindControl(nombre, indice));
    if (c == nullptr)
        throw Fila_No_Registrada{std::string("la ventana de caja no tiene el control \"") + nombre +
                                 "\" del panel de cobro de préstamos"};
    return *c;
}

void Presiona(forms::Control& c, int16_t tecla) {
    if (c.KeyPress) c.KeyPress(tecla);
}

void Pulsa(forms::Control& c) {
    if (c.Click) c.Click();
}

double Valor_De(forms::Control& c) {
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) return Rutinas::Valor_Decimal(t->Text(), true);
    if (auto* l = dynamic_cast<forms::Label*>(&c)) return Rutinas::Valor_Decimal(l->Caption(), true);
    return 0;
}

}  // namespace

void Fcamenu::Prestamo_CobroGrupoProcesa(int32_t grupo, int32_t maquina, int16_t cobrador) {
    const bool movil = trabajaViaSmartPhone;
    // The batch's configuration never outlives the call, however it ends.
    struct Suelta {
        std::shared_ptr<TConCon>& c;
        ~Suelta() { c.reset(); }
    } suelta{config_lote_};
    auto log = [&](const char* procedimiento, const std::string& texto) {
        if (movil) caja_int::Log_Movil(*this, procedimiento, texto);
    };
    const std::string empresa = N(Sesion::Codigo_Empresa);
    const std::string clave = N(grupo);

    // An interrupted batch is never taken for done by the import run.
    auto Interrumpido = [&] {
        if (movil) vb::Raise(5, "Cobro en grupo " + clave + " interrumpido", "Prestamo_CobroGrupoProcesa");
    };
    auto termina_con_error = [&] {
        config_lote_.reset();
        Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
        Proceso_Lote = Cobro_En_Lote = false;
        Cobro_Registrado = false;
        Actividad_Registrada = 0;
        BSalida.Enabled(true);
        Saldo_Incompleto_Lote = false;
        Reintento_Lote = 0;
    };

    // Rows left pending, in the collector's copy and in the main tables.
    bool pendientes[2] = {false, false};
    // The header is integrated only when no row is left pending without a
    // no-collection reason.
    auto Integra_Cabecera = [&](const std::string& s) {
        bool& quedan_pendientes = pendientes[s.empty() ? 1 : 0];
        Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
            quedan_pendientes = Rutinas::Select_Existe("SELECT TOP 1 CODICOGR FROM PR_CGDE" + s +
                                                       " WHERE CODICOGR = " + clave +
                                                       " AND ESTADETA = 'A' AND ISNULL(CODIMOTI,0) = 0 ");
            if (quedan_pendientes) return;
            ado::Recordset h;
            Rutinas::Acceso_Datos(h, "SELECT * FROM PR_COGR" + s + " WHERE CODICOGR = " + clave);
            // Only a processed batch ("P") is integrated.
            if (h.Eof() || vb::Trim(h("ESTACOGR").Value().IsNull() ? "" : h("ESTACOGR").Value().ToString()) != "P")
                return;
            h("ESTACOGR").Value(vb::Variant(std::string("I")));
            h.Update();
            log("Prestamo_CobroGrupoProcesa", "Inicio Actualizar PR_COGR. CODICOGR: " + clave);
        });
    };

    std::string sufijo, S;
    bool copias = false;
    std::string resumen;
    if (!Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
            // The collector's copies of the batch are named after its handheld.
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT IDENTRAN FROM PR_COBR WHERE CODICOBR = " + N(cobrador));
            if (!rs.Eof()) sufijo = "_" + vb::Trim(rs("IDENTRAN").Value().ToString());
            copias = Rutinas::Select_Existe(
                "SELECT TOP 1 TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'PR_CGDE" +
                Rutinas::Duplica_Comillas(sufijo) + "' ");
            if (copias) S = sufijo;

            ado::Recordset r;
            Rutinas::Acceso_Datos(r, movil ? "SELECT * FROM Qprvicg WHERE CODIEMPR = " + empresa +
                                                 " AND CODICOGR = " + clave
                                           : "SELECT * FROM Qprvicg WHERE CODICOGR = " + clave);
            if (!r.Eof()) {
                auto texto = [&](const char* c) {
                    const vb::Variant v = r(c).Value();
                    return v.IsNull() || v.IsEmpty() ? std::string() : vb::CStr(v);
                };
                auto numero = [&](const char* c) {
                    const vb::Variant v = r(c).Value();
                    return vb::Variant(v.IsNull() || v.IsEmpty() ? 0.0 : vb::Val(vb::CStr(v)));
                };
                const vb::Variant fecha = r("FECHCOGR").Value();
                resumen = "Fecha: " + (fecha.IsNull() ? std::string() : vb::Format(fecha, "dd/MM/yyyy")) + "\n" +
                          "Número: " + vb::Format(numero("NUMECOGR"), "000000") + "\n" +
                          "Usuario: " + texto("NOMBUSUA") + "\n" + "Cobrador: " + texto("DESCCOBR") + "\n" +
                          "Cantidad de préstamos: " + vb::Format(numero("CANTPRES"), "#,##0") + "\n" +
                          "Monto a pagar: " + vb::Format(numero("MONTPAGO"), "#,##0.00");
                const double cuadre = numero("SECUCUAD").ToDouble();
                ado::Recordset m;
                // A receipt reference the handheld wrote wrong cannot be
                // counted; the summary then goes without its ranges, and the
                // row itself says why it is not posted.
                const bool rangos = Rutinas::Sin_Reporte([&] {
                    Rutinas::Acceso_Datos(m,
                                          "SELECT MIN(ISNULL(SECUCUAD,0)) AS MINICUAD, MAX(ISNULL(SECUCUAD,0)) AS MAXICUAD, "
                                          "MIN(CAST(ISNULL(REFECOGR, 0) AS INT)) AS MINIRECO, MAX(CAST(ISNULL(REFECOGR, 0) "
                                          "AS INT)) AS MAXIRECO FROM PR_CGDE WHERE CODICOGR = " + clave);
                });
                if (rangos && !m.Eof() && cuadre > 0) {
                    auto rango = [&](const char* a, const char* b) {
                        const std::string mi = N(m(a).Value().IsNull() ? 0 : m(a).Value().ToLong());
                        const std::string ma = N(m(b).Value().IsNull() ? 0 : m(b).Value().ToLong());
                        return (mi != ma ? mi + "-" : std::string()) + ma;
                    };
                    resumen += "\nCuadres: " + rango("MINICUAD", "MAXICUAD") + "\nRecibos: " +
                               rango("MINIRECO", "MAXIRECO") + "\n";
                }
            }
        })) {
        termina_con_error();
        Interrumpido();
        return;
    }

    bool segunda = false;  // the pass over the main tables after one over the copies
    bool orden_componentes = false, solo_interes = false;  // for the whole call, across passes
    int32_t leidos = 0, registrados = 0;
    std::string sin_registrar;
    bool hubo_filas = false;

    for (;;) {
        const std::string s = segunda ? std::string() : S;
        log("Prestamo_CobroGrupoProcesa", "Inicio búsqueda de datos.");
        ado::Recordset rs;
        bool leido = Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
            std::string sql;
            if (movil)
                sql = " SELECT PR_CGDE" + s + ".* " + " FROM PR_CGDE" + s + " INNER JOIN PR_COGR" + s + " ON PR_CGDE" +
                      s + ".CODICOGR = PR_COGR" + s + ".CODICOGR " + " WHERE PR_COGR" + s +
                      ".NUMEROMAQUINA = " + N(maquina) + " AND PR_CGDE" + s + ".CODIEMPR = " + empresa +
                      " AND PR_CGDE" + s + ".CODICOGR = " + clave + " AND PR_CGDE" + s +
                      ".ESTADETA = 'A' AND (PR_COGR" + s + ".ESTACOGR = 'P')  AND ISNULL(PR_CGDE" + s +
                      ".INTERCVR, 0) = 0 " + " ORDER BY PR_CGDE" + s + ".NUMERPDA";
            else
                sql = std::string(" SELECT PR_CGDE.* ") +
                      " FROM PR_CGDE INNER JOIN PR_COGR ON PR_CGDE.CODICOGR = PR_COGR.CODICOGR " +
                      " WHERE PR_CGDE.CODICOGR = " + clave + " AND PR_CGDE.ESTADETA = 'A' AND (PR_COGR.ESTACOGR = 'P')" +
                      " ORDER BY PR_CGDE.CODIPRES";
            Rutinas::Acceso_Datos(rs, sql);
        });
        if (!leido) {
            termina_con_error();
            return;
        }
        const bool otra_pasada = movil && copias && !segunda && !S.empty();
        if (rs.Eof()) {
            // A run stopped after its last row and before the header leaves
            // the batch processed with every row integrated: it is closed now.
            Integra_Cabecera(s);
            if (segunda) break;
            Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
            Rutinas::Muestra_Mensaje("No hay registros pendientes para integrar");
            log("Prestamo_CobroGrupoProcesa", "NO hay registros pendientes para integrar.");
            if (movil && copias && !segunda) {
                segunda = true;
                continue;
            }
            if (hubo_filas) break;
            return;
        }
        hubo_filas = true;

        // Fiscal receipt numbers for every row that needs one: in a handheld
        // run a row that can get none is closed and the pass starts again
        // without it.
        log("Valida_NCF_CGrupo", "Validacion NCF en grupo.");
        {
            bool cerro = false;
            if (!Valida_NCF_CGrupo(Sesion::Codigo_Empresa, grupo, s, cerro)) {
                if (movil && cerro) continue;
                Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
                Rutinas::Muestra_Mensaje(
                    "No se pudo generar el cobro en grupo, verifique los números de comprobantes fiscales");
                termina_con_error();
                Interrumpido();
                return;
            }
        }

        {
            // each pass starts from the configuration as stored now
            TConCon::Config_Emp_Olvida();
            auto con = std::make_shared<TConCon>();
            int32_t e = Sesion::Codigo_Empresa;
            Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] { con->Config_Emp_Busca(e); });
            config_lote_ = con;
        }
        Imprime_Recibos_Lote = false;
        if (!movil) {
            if (!Rutinas::Confirma_Mensaje("COBRO EN GRUPO:\n" + resumen + "\n\nSe procederá a registrar el cobro en grupo?",
                                           true))
                return;
            Imprime_Recibos_Lote = Rutinas::Confirma_Mensaje("Desea imprimir los recibos de cobro?", false);
        }
        leidos = registrados = 0;
        sin_registrar.clear();
        log("Prestamo_CobroGrupoProcesa", "Hay registros pendientes para integrar.");

        const int32_t total = rs.RecordCount();
        Proceso_Lote = true;
        int32_t posicion = 0;
        const bool completo = Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
            while (!rs.Eof()) {
                Detalle_Lote d;
                Columnas::Lee_Fila(Columnas::Enlaza(d, kDetalle), rs);
                ++posicion;
                ++leidos;
                Reintento_Lote = 0;
                std::string numero_prestamo;
                try {
                    if (movil)
                        Registra_Fila_Movil(d, posicion, total, cobrador, s, numero_prestamo, registrados,
                                            orden_componentes, solo_interes);
                    else
                        Registra_Fila_Lote(rs, d, posicion, total, cobrador, s, numero_prestamo, registrados,
                                           orden_componentes, solo_interes);
                } catch (const Fila_Omitida&) {
                    // Another session changed the row since it was read; already logged.
                } catch (const Fila_Cerrada&) {
                    // Integrated as a miscellaneous receipt; already logged.
                } catch (const Fila_No_Registrada& f) {
                    Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
                    const std::string texto = "Préstamo no registrado. CODIPRES: " + N(d.CODIPRES) +
                                              " Referencia Pda: " + d.NUMERPDA + ". Motivo: " + f.motivo;
                    if (movil) Rutinas::Registra_Log(1, texto);
                    else Rutinas::Muestra_Mensaje(texto);
                    // A handheld row keeps its reason until it is integrated:
                    // whoever looks at the batch sees why it is still pending.
                    if (movil) Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
                        TDatCon::ConDat().Execute("UPDATE PR_CGDE" + s + " SET MENSERRO = '" +
                                                  Rutinas::Duplica_Comillas(vb::Left(f.motivo, 500)) +
                                                  "' WHERE CODICGDE = " + N(d.CODICGDE));
                    });
                }
                forms::DoEvents();
                if (!numero_prestamo.empty())
                    sin_registrar += (sin_registrar.empty() ? "" : ", ") + numero_prestamo;
                rs.MoveNext();
            }
        });
        if (!completo) {
            termina_con_error();
            Interrumpido();
            return;
        }

        Integra_Cabecera(s);
        if (otra_pasada) {
            segunda = true;
            continue;
        }
        break;
    }

    // End of the batch: the window is handed back as a teller finds it.
    config_lote_.reset();
    Proceso_Lote = Cobro_En_Lote = false;
    Caption("Opciones de Caja  (" + Sesion::Titulo_Sesion + ")");
    Cobro_Registrado = false;
    Actividad_Registrada = 0;
    BSalida.Enabled(true);
    Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
        Bactiva_Click(2);
        // The last row's loan leaves the panel shown and the lookup locked.
        Presenta_Panel_Cobro(false);
        Recalcula_Efectivo_Caja();
    });
    const std::string fin = leidos == registrados
                                ? "Fin del proceso. Se registraron " + N(registrados) + " registros"
                                : "Fin del proceso. Se registraron " + N(registrados) + " de " + N(leidos) +
                                      " registros";
    Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
    // In an import run the message itself is the run log's line.
    Rutinas::Muestra_Mensaje(fin);
    if (movil && !Sesion::Corrida_Importacion) log("Prestamo_CobroGrupoProcesa", fin);
    if (!vb::Trim(sin_registrar).empty()) {
        Rutinas::Muestra_Mensaje("Préstamos sin registrar: " + sin_registrar);
        log("Prestamo_CobroGrupoProcesa", "Fin del proceso. Préstamos sin registrar: " + sin_registrar);
    }
    Saldo_Incompleto_Lote = false;
    Reintento_Lote = 0;
    // The run is taken for done only when no row is left pending: a row is
    // posted or closed as a miscellaneous receipt.
    if (movil && (pendientes[0] || pendientes[1]))
        vb::Raise(5, "Cobro en grupo " + clave + ": " + N(leidos - registrados) + " de " + N(leidos) +
                         " registros quedaron pendientes",
                  "Prestamo_CobroGrupoProcesa");
}


namespace {

double Monto_Control(forms::Control& c) { return Rutinas::Redondea(Valor_De(c)); }

void Pon_Monto(forms::TextBox& t, double monto) {
    t.Text(vb::Format(vb::Variant(Rutinas::Redondea(monto)), "#,##0.00"));
}

// The loan's highest activity before a posting is attempted: an interrupted
// run finds by it whether the row was posted before the run stopped.
int32_t Ultima_Actividad(int32_t prestamo) {
    ado::Recordset r;
    Rutinas::Acceso_Datos(r, "SELECT MAX(CODIACTI) AS ULTIMA FROM PR_ACTI WHERE CODIPRES = " + N(prestamo));
    return r.Eof() || r("ULTIMA").Value().IsNull() ? 0 : static_cast<int32_t>(r("ULTIMA").Value().ToLong());
}

std::string Tabla_Marca(const std::string& sufijo) { return "'PR_CGDE" + Rutinas::Duplica_Comillas(sufijo) + "'"; }

}  // namespace

bool Fcamenu::CobroGrupo_MarcaNoIntegrado(const std::string& mensaje, ado::Recordset& detalle, bool copias,
                                          const std::string& sufijo, double monto, int16_t& nulo) {
    (void)copias;  // the suffix already names the table the row lives in
    const int32_t fila = static_cast<int32_t>(detalle("CODICGDE").Value().ToLong());
    int32_t prestamo = static_cast<int32_t>(LVelm::Valor_Numerico(detalle("CODIPRES").Value()));
    const vb::Variant pda = detalle("NUMERPDA").Value();
    const std::string referencia = pda.IsNull() ? std::string() : pda.ToString();
    const vb::Variant error = detalle("MENSERRO").Value();
    const std::string pagador = error.IsNull() ? std::string() : error.ToString();
    const vb::Variant refe = detalle("REFECOGR").Value();
    const std::string recibo = refe.IsNull() ? std::string() : vb::Trim(refe.ToString());
    int32_t tran = 0;
    // The receipt and the row's mark are one: a run stopped between them would
    // otherwise leave a receipt whose row the next run closes again.
    const bool ok = Rutinas::Protege("CobroGrupo_MarcaNoIntegrado", [&] {
        ado::Connection& con = TDatCon::ConDat();
        Rutinas::Transaccion t(con);
        recibo_en_transaccion_ = true;
        std::string m = mensaje;
        try {
            ReciboVario_Registra(monto, prestamo, m, referencia, pagador, tran, nulo);
        } catch (...) {
            recibo_en_transaccion_ = false;
            throw;
        }
        recibo_en_transaccion_ = false;
        if (tran == 0) return;
        con.Execute("UPDATE PR_CGDE" + sufijo + " SET MENSERRO = '" + Rutinas::Duplica_Comillas(mensaje) +
                    "', INTERCVR = 1, ESTADETA = 'I' WHERE CODICGDE = " + N(fila));
        con.Execute("UPDATE PR_COBR SET ULTICOBR = " + N(static_cast<int64_t>(vb::Val(recibo))) +
                    " WHERE CODICOBR = " + N(trabajaViaSmartPhone_codigoCobrador));
        con.Execute("DELETE FROM PR_CGIN WHERE TABLCGDE = " + Tabla_Marca(sufijo) + " AND CODICGDE = " + N(fila));
        t.Commit();
    });
    if (ok && tran > 0) {
        Sesion::Procedimiento_Actual = "CobroGrupo_MarcaNoIntegrado";
        if (trabajaViaSmartPhone)
            Rutinas::Registra_Log(1, "Cierre como recibo vario. CODIPRES: " + N(prestamo) + " Referencia Pda: " +
                                         referencia + " Monto: " + vb::Format(vb::Variant(monto), "0.00") +
                                         " CODITRAN: " + N(tran) + ". Motivo: " + mensaje);
        return true;
    }
    return false;
}

bool Fcamenu::AplicaDescuento(double& descuento) {
    if (descuento <= 0) return true;
    const double disponible =
        Rutinas::Redondea(Monto_Control(Lmora) + Monto_Control(Lsegu) + Monto_Control(Linte) + Monto_Control(Lcomi));
    return !(Rutinas::Redondea(descuento) > disponible);
}

std::string Fcamenu::CobroGrupo_AplicaAjuste(ado::Recordset& detalle) {
    Cargo_Agregado_Lote = 0;
    Descuento_Autorizado = 0;
    Cargo_Agregado_Aplicado = 0;
    Redondeo_Lote = 0;
    const int32_t prestamo = static_cast<int32_t>(LVelm::Valor_Numerico(detalle("CODIPRES").Value()));
    const int32_t grupo = static_cast<int32_t>(LVelm::Valor_Numerico(detalle("CODICOGR").Value()));
    const double pago = Rutinas::Redondea(LVelm::Valor_Numerico(detalle("MONTPAGO").Value()));
    ado::Recordset a;
    Rutinas::Acceso_Datos(a, "SELECT * FROM PR_AUCO WHERE CODIPRES = " + N(prestamo) + " AND CODICOGR = " +
                                 N(grupo) + " AND (TIPOORIG = 'P' OR TIPOORIG = 'G')");
    std::string resultado;
    double distribuir = pago;
    if (!a.Eof()) {
        const std::string accion = vb::Trim(a("TIPOACCI").Value().IsNull() ? "" : a("TIPOACCI").Value().ToString());
        const double autorizado = LVelm::Valor_Numerico(a("MONTAUTO").Value());
        if (accion == "I") {
            distribuir = Rutinas::Redondea(pago - autorizado);
            Cargo_Agregado_Lote = autorizado;
            resultado = "I";
        } else if (accion == "D") {
            distribuir = Rutinas::Redondea(pago + autorizado);
            Descuento_Autorizado = vb::CLng(vb::Variant(autorizado));
            resultado = "D";
        }
    }
    const double redondeo = LVelm::Valor_Numerico(detalle("MONTREDO").Value());
    // The added charge is already out of the amount to distribute; only the
    // rounding is taken off here (both go to the charges below).
    if (redondeo > 0) {
        Redondeo_Lote = redondeo;
        distribuir = Rutinas::Redondea(distribuir - Redondeo_Lote);
    }
    mondis.Text(vb::Format(vb::Variant(distribuir), "0.00"));
    Presiona(mondis, 13);
    Pon_Monto(Lcargo, Valor_De(Lcargo) + Cargo_Agregado_Lote + Redondeo_Lote);
    Cargo_Agregado_Aplicado = Cargo_Agregado_Lote;
    Calcula_TotalDescuento();

    return resultado;
}

void Fcamenu::CobroGrupo_DistribuyeComponentes(double monto) {
    DISTRIB.Value(0);
    for (int32_t i = 0; i < Lcuot.ListCount(); ++i) Lcuot.Selected(i, false);
    for (int32_t i = 0; i < Lcuot.ListCount(); ++i) Lcuot.Selected(i, true);
    double mora = Monto_Control(Lmora), interes = Monto_Control(Linte), seguro = Monto_Control(Lsegu);
    double comision = Monto_Control(Lcomi), cargos = Monto_Control(Lcargo), capital = Monto_Control(Lcapi);
    DISTRIB.Value(1);
    procuo.Value(1);
    double queda = Rutinas::Redondea(monto - Cargo_Agregado_Lote - Redondeo_Lote);
    for (double* c : {&cargos, &mora, &interes, &comision, &seguro, &capital}) {
        if (*c > queda) {
            *c = queda;
            queda = 0;
        } else {
            queda = Rutinas::Redondea(queda - *c);
        }
    }
    Pon_Monto(Lmora, mora);
    Pon_Monto(Linte, interes);
    Lsegu.Caption(vb::Format(vb::Variant(Rutinas::Redondea(seguro)), "#,##0.00"));
    Pon_Monto(Lcomi, comision);
    Pon_Monto(Lcapi, capital);
    Pon_Monto(Lcargo, cargos + Cargo_Agregado_Lote + Redondeo_Lote);
}

// What follows a posted row, all at once: the row integrated with its
// activity, the collector's bookkeeping, and the shortfall of the posted cash
// closed as a miscellaneous receipt.
void Fcamenu::Completa_Fila_Lote(ado::Recordset& detalle, const Detalle_Lote& d, int16_t cobrador,
                                 const std::string& sufijo, int32_t actividad) {
    const bool movil = trabajaViaSmartPhone;
    const std::string empresa = N(Sesion::Codigo_Empresa);
    double posteado = 0;
    bool hay_transaccion = false;
    {
        ado::Connection& con = TDatCon::ConDat();
        Rutinas::Transaccion t(con);
        detalle("ESTADETA").Value(vb::Variant(std::string("I")));
        detalle("CODIACTI").Value(vb::Variant(actividad));
        detalle.Update();
        if (movil) {
            Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa ";
            Rutinas::Registra_Log(1, "Actualizar Detalle Cobro en grupo. CODIPRES: " + N(d.CODIPRES) + " CODIEMPR:" +
                                         empresa + " CODIACTI:" + N(actividad));
            Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
            Rutinas::Registra_Log(1, "ActualizarCobrador. cobradorCodigo: " + N(cobrador));
            ActualizarCobrador(detalle, cobrador, sufijo);
            ado::Recordset r;
            if (Sesion::Usa_Parametros) {
                std::string sql = "SELECT TOP 1 MONTTRAN FROM CA_TRAN WHERE CODIORIG = @CODIORIG AND CODIPRES = @CODIPRES";
                std::string decl = " @CODIORIG INT, @CODIPRES INT";
                std::string val = " @CODIORIG = " + N(actividad) + ", @CODIPRES = " + N(d.CODIPRES);
                if (!Rutinas::ACCESO_PARAMETROS(r, sql, decl, val)) vb::Raise(5, "No se pudo leer la transacción de caja");
            } else {
                Rutinas::Acceso_Datos(r, "SELECT TOP 1 MONTTRAN FROM CA_TRAN WHERE CODIORIG = " + N(actividad) +
                                             " AND CODIPRES = " + N(d.CODIPRES));
            }
            // A transaction without its amount tells nothing of a shortfall.
            if (!r.Eof() && !r("MONTTRAN").Value().IsNull()) {
                hay_transaccion = true;
                posteado = r("MONTTRAN").Value().ToDouble();
            }
        }
        con.Execute("DELETE FROM PR_CGIN WHERE TABLCGDE = " + Tabla_Marca(sufijo) + " AND CODICGDE = " +
                    N(d.CODICGDE));
        t.Commit();
    }
    const double diferencia = Rutinas::Redondea(d.MONTPAGO - posteado);
    if (hay_transaccion && d.MONTPAGO - posteado > 1) {
        Sesion::Procedimiento_Actual = "ActualizarCobrador";
        Rutinas::Registra_Log(1, "Verificación diferencia Monto enviado vs integrados. Prestamo:" + N(d.CODIPRES) +
                                     " MONTPAGO:" + vb::Format(vb::Variant(d.MONTPAGO), "0.00") + " MONTTRAN:" +
                                     vb::Format(vb::Variant(posteado), "0.00") + " CODIACTI:" + N(actividad));
        int16_t nulo = 0;
        if (!CobroGrupo_MarcaNoIntegrado("Integracion de monto faltante a RV", detalle, !sufijo.empty(), sufijo,
                                         diferencia, nulo)) {
            // In a handheld run the row's transaction takes the posting back
            // with it: cash is never posted without the receipt of its rest.
            if (movil)
                throw Fila_No_Registrada{"el faltante de " + vb::Format(vb::Variant(diferencia), "0.00") +
                                         " no se pudo integrar como recibo vario; el cobro no se registró"};
            Rutinas::Registra_Log(1, "El faltante de " + vb::Format(vb::Variant(d.MONTPAGO - posteado), "0.00") +
                                         " del préstamo " + N(d.CODIPRES) +
                                         " no se pudo integrar como recibo vario; la fila queda integrada con su "
                                         "actividad " + N(actividad));
        }
    } else if (movil && hay_transaccion && diferencia != 0) {
        // A difference small enough to let pass still leaves its trace.
        Sesion::Procedimiento_Actual = "ActualizarCobrador";
        Rutinas::Registra_Log(1, "Diferencia tolerada entre el monto enviado y el integrado. CODICGDE: " +
                                     N(d.CODICGDE) + " Referencia Pda: " + d.NUMERPDA + " Prestamo:" + N(d.CODIPRES) +
                                     " MONTPAGO:" + vb::Format(vb::Variant(d.MONTPAGO), "0.00") + " MONTTRAN:" +
                                     vb::Format(vb::Variant(posteado), "0.00") + " Diferencia:" +
                                     vb::Format(vb::Variant(diferencia), "0.00") + " CODIACTI:" + N(actividad));
    }
}

void Fcamenu::Registra_Fila_Movil(Detalle_Lote& d, int32_t posicion, int32_t total, int16_t cobrador,
                                  const std::string& sufijo, std::string& numero_prestamo, int32_t& registrados,
                                  bool& orden_componentes, bool& solo_interes) {
    ado::Connection& con = TDatCon::ConDat();
    const std::string tabla = "PR_CGDE" + sufijo;
    bool cerrada = false;
    {
        Rutinas::Transaccion t(con);
        // The posting procedures run inside this transaction and leave it to us.
        Rutinas::En_Transaccion_Del_Llamador compartida;
        // Writing the row first takes it for this run: a run of the same batch
        // elsewhere waits here until this row is committed, then reads it
        // integrated.
        con.Execute("UPDATE " + tabla + " SET ESTADETA = ESTADETA WHERE CODICGDE = " + N(d.CODICGDE));
        ado::Recordset fila;
        Rutinas::Acceso_Datos(fila, "SELECT * FROM " + tabla + " WHERE CODICGDE = " + N(d.CODICGDE));
        const auto texto = [&](const char* c) {
            const vb::Variant v = fila(c).Value();
            return v.IsNull() || v.IsEmpty() ? std::string() : vb::Trim(v.ToString());
        };
        if (fila.Eof() || texto("ESTADETA") != "A" || LVelm::Valor_Numerico(fila("INTERCVR").Value()) != 0) {
            Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
            Rutinas::Registra_Log(1, "Registro omitido: cambió desde que se leyó el grupo. CODICGDE: " + N(d.CODICGDE) +
                                         " CODIPRES: " + N(d.CODIPRES) + " Referencia Pda: " + d.NUMERPDA +
                                         (fila.Eof() ? std::string(" (ya no existe)")
                                                     : " ESTADETA: " + texto("ESTADETA") +
                                                           " INTERCVR: " + texto("INTERCVR")));
            t.Commit();
            throw Fila_Omitida{};
        }
        // The row as it stands now is what is posted.
        Columnas::Lee_Fila(Columnas::Enlaza(d, kDetalle), fila);
        try {
            Registra_Fila_Lote(fila, d, posicion, total, cobrador, sufijo, numero_prestamo, registrados,
                               orden_componentes, solo_interes);
        } catch (const Fila_Cerrada&) {
            cerrada = true;
        }
        if (!Transaccion_Abierta())
            throw Fila_No_Registrada{"la transacción del registro se deshizo en el servidor; nada de él quedó "
                                     "registrado"};
        t.Commit();
    }
    if (cerrada) throw Fila_Cerrada{};
}

void Fcamenu::Registra_Fila_Lote(ado::Recordset& detalle, const Detalle_Lote& d, int32_t posicion, int32_t total,
                                 int16_t cobrador, const std::string& sufijo, std::string& numero_prestamo,
                                 int32_t& registrados, bool& orden_componentes, bool& solo_interes) {
    const bool movil = trabajaViaSmartPhone;
    const std::string empresa = N(Sesion::Codigo_Empresa);
    const double pago = Rutinas::Redondea(d.MONTPAGO);
    if (!config_lote_) {
        config_lote_ = std::make_shared<TConCon>();
        int32_t e = Sesion::Codigo_Empresa;
        config_lote_->Config_Emp_Busca(e);
    }
    const TConCon& con = *config_lote_;

    // What cannot be read is not guessed at: the row waits, with its reason,
    // for someone to correct it.
    if (const std::string invalido = Dato_Invalido(detalle, d); !invalido.empty())
        throw Fila_No_Registrada{invalido};

    // A handheld row is closed as a miscellaneous receipt of its amount so
    // that the collector's cash still balances; an attended row is skipped.
    auto cierra = [&](const std::string& mensaje, double monto, const std::string& motivo_atendido) {
        if (!movil) throw Fila_No_Registrada{motivo_atendido};
        int16_t nulo = 0;
        if (CobroGrupo_MarcaNoIntegrado(mensaje, detalle, !sufijo.empty(), sufijo, monto, nulo)) throw Fila_Cerrada{};
        throw Fila_No_Registrada{mensaje + " (el recibo vario que cierra la fila no se pudo registrar; la fila "
                                           "queda pendiente)"};
    };

    // A posting an interrupted run started: when its activity exists the row
    // is only completed, never posted a second time.
    {
        ado::Recordset m;
        Rutinas::Acceso_Datos(m, "SELECT ULTIACTI FROM PR_CGIN WHERE TABLCGDE = " + Tabla_Marca(sufijo) +
                                     " AND CODICGDE = " + N(d.CODICGDE));
        if (!m.Eof()) {
            const int64_t antes = static_cast<int64_t>(LVelm::Valor_Numerico(m("ULTIACTI").Value()));
            ado::Recordset a;
            Rutinas::Acceso_Datos(a, "SELECT TOP 1 CODIACTI FROM PR_ACTI WHERE CODIPRES = " + N(d.CODIPRES) +
                                         " AND CODIACTI > " + N(antes) + " ORDER BY CODIACTI");
            if (!a.Eof()) {
                const int32_t actividad = static_cast<int32_t>(a("CODIACTI").Value().ToLong());
                Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
                Rutinas::Registra_Log(1, "El cobro del préstamo " + N(d.CODIPRES) + " (Referencia Pda: " +
                                             d.NUMERPDA + ") ya estaba registrado con la actividad " + N(actividad) +
                                             " por una corrida interrumpida: no se registra de nuevo.");
                Completa_Fila_Lote(detalle, d, cobrador, sufijo, actividad);
                ++registrados;
                return;
            }
            TDatCon::ConDat().Execute("DELETE FROM PR_CGIN WHERE TABLCGDE = " + Tabla_Marca(sufijo) +
                                      " AND CODICGDE = " + N(d.CODICGDE));
        }
    }

    if (movil && con.CEMP_CAGAPO > 0) {
        TConPre2 p2;
        // The collector took the cash all the same: a receipt of nothing would
        // leave it out of the box.
        if (p2.Prestamo_TieneGarantiasVencidas(d.CODIPRES, con.CEMP_FECH))
            cierra("No se puede realizar un cobro a un préstamo que tiene al menos una póliza de garantía vencida.",
                   pago, "");
    }
    Caption(N(posicion) + " - " + N(total) + " [" +
            vb::Format(vb::Variant(total > 0 ? static_cast<double>(posicion) / total * 100 : 0.0), "0.00") +
            " %] COBROS DE PRESTAMOS POR COBRO ESP. EN GRUPO");

    for (;;) {  // a row is entered again here when it is posted a second time
        Bactiva_Click(2);
        Presenta_Panel_Cobro(false);
        Monto_Cobro_Lote = 0;
        Cancela_Dia_Lote = 0;
        Cobro_En_Lote = true;
        Cobro_Registrado = false;
        Actividad_Registrada = 0;
        BSalida.Enabled(false);
        Fpres.Caption("Préstamos");
        Bprest.Caption("&Id Préstamo");
        CtiprB.Visible(CtiprB.Tag() != "M");
        numconB.Visible(true);
        numinvB.Visible(false);

        TConPre pre;
        int32_t codigo = d.CODIPRES;
        if (!pre.Prestamo_Busca(Sesion::Codigo_Empresa, codigo)) {
            Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
            Rutinas::Muestra_Mensaje("Préstamo indicado no existe");
            cierra("Préstamo indicado no existe. Referencia Pda:", pago, "Préstamo indicado no existe");
        }
        if (movil && Rutinas::Select_Existe(
                         "SELECT TOP 1 GE_SUCU.DESCSUCU FROM CA_RELA INNER JOIN GE_SUCU ON CA_RELA.CODISUCU = "
                         "GE_SUCU.CODISUCU WHERE CODIREGI = " + N(d.CODIPRES) +
                         " AND CA_RELA.ESTARELA = 'A' AND (TIPOTRAN = 'CO' OR TIPOTRAN = 'PR') ORDER BY CODIRELA")) {
            // The amount collected is what the receipt carries: the collector's
            // cash balances only so.
            cierra("Préstamo indicado con actividades en transito", pago, "");
        }
        if (pre.PRE_BALA + pre.PRE_BMDI <= 0 || pre.PRE_ESTA != "A")
            cierra("El balance del préstamo es cero, o no está activo", pago,
                   "El balance del préstamo es cero, o no está activo");

        // From here on the loan is named among those not registered unless it posts.
        numero_prestamo = pre.PRE_NUME;
        auto ultimos_seis = [&] { return N(static_cast<int64_t>(vb::Val(vb::Right(pre.PRE_NUME, 6)))); };
        auto ubica = [&](const vb::Variant& clave) {
            int32_t inicio = 41, largo = 10;
            Rutinas::Busca_ItemLista(clave, CtiprB, inicio, largo);
        };
        if (CtiprB.Tag() == "S") {
            ubica(vb::Variant(pre.PRE_SUCU));
            numconB.Text(ultimos_seis());
        } else if (CtiprB.Tag() == "T") {
            ubica(pre.PRE_TIPR);
            numconB.Text(ultimos_seis());
        } else if (CtiprB.Tag() == "M") {
            numconB.Text(pre.PRE_NUME);
        }

        // The panel's lookup takes the loan code from the batch.
        Prestamo_Lote = d.CODIPRES;
        Presiona(numconB, 13);
        Monto_Cobro_Lote = pago;
        Cancela_Dia_Lote = d.CANCEDIA;
        if (Lcuot.ListCount() == 0)
            cierra("El préstamo no tiene cuotas pendientes", pago, "El préstamo no tiene cuotas pendientes");
        if (Fdemo[0].Visible()) Rutinas::Pone_Foco(&idemon[0]);

        auto ajusta = [&] {
            const std::string r = CobroGrupo_AplicaAjuste(detalle);
            if (r == "I" && LVelm::Valor_Numerico(con.CEMP_COCAPDA) <= 0)
                cierra("No existe Concepto para cargos integrados por SmartPhone configurado para la empresa", pago, "");
            double queda = Descuento_Autorizado;
            if (!AplicaDescuento(queda)) cierra("No se pudo aplicar el descuento", pago, "");
        };
        if (d.CANCEDIA == 1) {
            Pulsa(Bdeuda);
            if (movil) ajusta();
        } else {
            DISTRIB.Value(1);
            procuo.Value(Reintento_Lote == 1 ? 0 : 1);
            INCADI.Value(1);
            SOLADI.Value(0);
            mondis.Text(vb::Format(vb::Variant(pago), "0.00"));
            Monto_Cobro_Lote = pago;
            if (movil) ajusta();
            else Presiona(mondis, 13);
        }

        // Top-up: what the distribution left below the collected amount.
        if (Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope.Caption(), true)) < pago) {
            if (pre.PRE_BALA <= Valor_De(Lcapi)) Pulsa(Bdeuda);
            const double falta =
                Rutinas::Redondea(pago - Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope.Caption(), true)));
            if (LVelm::Valor_Numerico(con.CEMP_COCA) > 0) Pon_Monto(Lcargo, Valor_De(Lcargo) + falta);
            else if (!movil) Pon_Monto(Linte, Valor_De(Linte) + falta);
        }
        if (Refreci.Visible()) Refreci.Text(d.REFECOGR);
        if (orden_componentes) CobroGrupo_DistribuyeComponentes(d.MONTPAGO);

        // What the collector brought must be what the loan takes, as far as
        // a receipt can make up the rest: an amount the loan cannot take at
        // all, or a payoff larger than the cash collected, would post money
        // the collector never handed in. Such a row is closed as a receipt
        // for a teller to apply.
        if (movil) {
            const double operacion = Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope.Caption(), true));
            if (operacion <= 0)
                cierra(Abono_Cuota == 1 ? "El monto cobrado no se pudo aplicar a las cuotas del préstamo"
                                        : "El monto cobrado no alcanza para pagar una cuota completa y la empresa "
                                          "no permite abonos a cuotas",
                       pago, "");
            if (d.CANCEDIA == 1 && Rutinas::Redondea(operacion - pago) > 1)
                cierra("El monto cobrado (" + vb::Format(vb::Variant(pago), "#,##0.00") +
                           ") no cubre la deuda para cancelar el préstamo al día (" +
                           vb::Format(vb::Variant(operacion), "#,##0.00") + ")",
                       pago, "");
        }

        // The cash received becomes the operation total: the received list
        // and the totals are brought up to the distribution first, so that
        // "=" fills what is still to receive and not what an earlier
        // selection, or the attempt before a retry, left there.
        Moneda_Calcula_Total(0);
        int16_t igual = '=';
        idemon_KeyPress(0, igual);

        // The mark an interrupted run reads back before it posts the row again.
        TDatCon::ConDat().Execute("DELETE FROM PR_CGIN WHERE TABLCGDE = " + Tabla_Marca(sufijo) +
                                  " AND CODICGDE = " + N(d.CODICGDE));
        TDatCon::ConDat().Execute("INSERT INTO PR_CGIN (TABLCGDE, CODICGDE, CODIPRES, ULTIACTI) VALUES (" +
                                  Tabla_Marca(sufijo) + ", " + N(d.CODICGDE) + ", " + N(d.CODIPRES) + ", " +
                                  N(Ultima_Actividad(d.CODIPRES)) + ")");
        if (movil) {
            Sesion::Procedimiento_Actual = "Registra_Actividad_Prestamo";
            Rutinas::Registra_Log(1, "Inicio registra actividad. CODIPRES: " + N(d.CODIPRES) + " CODIEMPR:" + empresa);
        }
        // The window names a refusal by what it said while OK ran; the
        // incomplete payoff flag speaks of this attempt only.
        Saldo_Incompleto_Lote = false;
        std::string dicho;
        {
            Rutinas::Captura_Mensajes captura;
            Bok_Click();
            dicho = captura.Texto();
        }
        if (movil) {
            Sesion::Procedimiento_Actual = "Registra_Actividad_Prestamo";
            Rutinas::Registra_Log(1, "Fin registra actividad. CODIPRES: " + N(d.CODIPRES) + " CODIEMPR:" + empresa);
        }
        if (Cobro_Registrado && Actividad_Registrada > 0) {
            numero_prestamo.clear();
            ++registrados;
            Completa_Fila_Lote(detalle, d, cobrador, sufijo, Actividad_Registrada);
            return;
        }
        TDatCon::ConDat().Execute("DELETE FROM PR_CGIN WHERE TABLCGDE = " + Tabla_Marca(sufijo) +
                                  " AND CODICGDE = " + N(d.CODICGDE));

        // A balance the distribution could not complete is tried once more.
        if (!movil) {
            if (Saldo_Incompleto_Lote && Reintento_Lote == 0) {
                Saldo_Incompleto_Lote = false;
                Reintento_Lote = 1;
                continue;
            }
        } else if (!orden_componentes && Saldo_Incompleto_Lote && Reintento_Lote == 0) {
            Saldo_Incompleto_Lote = false;
            ado::Recordset c;
            Rutinas::Acceso_Datos(c, "SELECT TOP 1 * FROM PR_PRTA WHERE ESTACUOT <> 'C' AND CODIPRES = " +
                                         N(d.CODIPRES));
            if (!c.Eof()) {
                ado::Recordset s;
                Rutinas::Acceso_Datos(s, " SELECT SUM(CAPICUOT-DCAPICUOT) AS CAPITAL, SUM(INTECUOT-DINTECUOT) AS "
                                         "INTERES FROM PR_PRTA WHERE ESTACUOT <> 'C' AND CODICUOT <> " +
                                             N(static_cast<int64_t>(LVelm::Valor_Numerico(c("CODICUOT").Value()))) +
                                             " AND CODIPRES = " + N(d.CODIPRES));
                if (!s.Eof() && LVelm::Valor_Numerico(s("CAPITAL").Value()) == 0 &&
                    LVelm::Valor_Numerico(s("INTERES").Value()) > 0)
                    solo_interes = true;
            }
            if (solo_interes) {
                Reintento_Lote = 0;
                orden_componentes = true;
            } else {
                Reintento_Lote = 1;
            }
            // A second attempt is made only inside the row's own transaction.
            if (!Transaccion_Abierta())
                throw Fila_No_Registrada{"la transacción del registro se deshizo en el servidor antes del segundo "
                                         "intento"};
            continue;
        }
        // The validation refuses a batch's payoff that leaves interest or
        // late charge unpaid without a message; any other refusal said why.
        if (!dicho.empty()) throw Fila_No_Registrada{dicho};
        if (Saldo_Incompleto_Lote)
            throw Fila_No_Registrada{"El monto salda el capital del préstamo pero no los intereses, la comisión o la "
                                     "mora pendientes"};
        throw Fila_No_Registrada{"el botón Aceptar no registró el cobro del préstamo"};
    }
}
