// The group collection: every pending row of a batch a collector brought back
// is posted through the loans frame exactly as a teller posts one payment
// (loan looked up, amount typed and distributed, cash received equal to the
// total, OK pressed). A row that cannot be posted never stops the batch: its
// reason goes to the run log and the row stays pending for the next run.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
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

std::string Sql_Texto(const std::string& s) {
    std::string r;
    for (char c : s) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r;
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
        Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
        Proceso_Lote = Cobro_En_Lote = false;
        Cobro_Registrado = false;
        Actividad_Registrada = 0;
        BSalida.Enabled(true);
        Saldo_Incompleto_Lote = false;
        Reintento_Lote = 0;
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
                Sql_Texto(sufijo) + "' ");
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
                Rutinas::Acceso_Datos(m,
                                      "SELECT MIN(ISNULL(SECUCUAD,0)) AS MINICUAD, MAX(ISNULL(SECUCUAD,0)) AS MAXICUAD, "
                                      "MIN(CAST(ISNULL(REFECOGR, 0) AS INT)) AS MINIRECO, MAX(CAST(ISNULL(REFECOGR, 0) "
                                      "AS INT)) AS MAXIRECO FROM PR_CGDE WHERE CODICOGR = " + clave);
                if (!m.Eof() && cuadre > 0) {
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
            if (segunda && hubo_filas) break;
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

        // Fiscal receipt numbers are taken by the posting itself; a row whose
        // number cannot be drawn fails there and stays pending with its reason.
        log("Valida_NCF_CGrupo", "Validacion NCF en grupo.");

        {
            TConCon con;
            int32_t e = Sesion::Codigo_Empresa;
            Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] { con.Config_Emp_Busca(e); });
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
                    Registra_Fila_Lote(rs, d, posicion, total, cobrador, s, numero_prestamo, registrados);
                } catch (const Fila_No_Registrada& f) {
                    Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
                    const std::string texto = "Préstamo no registrado. CODIPRES: " + N(d.CODIPRES) +
                                              " Referencia Pda: " + d.NUMERPDA + ". Motivo: " + f.motivo;
                    if (movil) Rutinas::Registra_Log(1, texto);
                    else Rutinas::Muestra_Mensaje(texto);
                }
                forms::DoEvents();
                if (!numero_prestamo.empty())
                    sin_registrar += (sin_registrar.empty() ? "" : ", ") + numero_prestamo;
                rs.MoveNext();
            }
        });
        if (!completo) {
            termina_con_error();
            return;
        }

        // The header is integrated only when no row is left pending without a
        // no-collection reason.
        Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
            if (Rutinas::Select_Existe("SELECT TOP 1 CODICOGR FROM PR_CGDE" + s + " WHERE CODICOGR = " + clave +
                                       " AND ESTADETA = 'A' AND ISNULL(CODIMOTI,0) = 0 "))
                return;
            ado::Recordset h;
            Rutinas::Acceso_Datos(h, "SELECT * FROM PR_COGR" + s + " WHERE CODICOGR = " + clave);
            if (h.Eof()) return;
            h("ESTACOGR").Value(vb::Variant(std::string("I")));
            h.Update();
            log("Prestamo_CobroGrupoProcesa", "Inicio Actualizar PR_COGR. CODICOGR: " + clave);
        });
        if (otra_pasada) {
            segunda = true;
            continue;
        }
        break;
    }

    // End of the batch: the window is handed back as a teller finds it.
    Proceso_Lote = Cobro_En_Lote = false;
    Caption("Opciones de Caja  (" + Sesion::Titulo_Sesion + ")");
    Cobro_Registrado = false;
    Actividad_Registrada = 0;
    BSalida.Enabled(true);
    Rutinas::Protege("Prestamo_CobroGrupoProcesa", [&] {
        Bactiva_Click(2);
        Recalcula_Efectivo_Caja();
    });
    const std::string fin = leidos == registrados
                                ? "Fin del proceso. Se registraron " + N(registrados) + " registros"
                                : "Fin del proceso. Se registraron " + N(registrados) + " de " + N(leidos) +
                                      " registros";
    Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
    Rutinas::Muestra_Mensaje(fin);
    log("Prestamo_CobroGrupoProcesa", fin);
    if (!vb::Trim(sin_registrar).empty()) {
        Rutinas::Muestra_Mensaje("Préstamos sin registrar: " + sin_registrar);
        log("Prestamo_CobroGrupoProcesa", "Fin del proceso. Préstamos sin registrar: " + sin_registrar);
    }
    Saldo_Incompleto_Lote = false;
    Reintento_Lote = 0;
    // The run is taken for done only when every row read was posted.
    if (movil && leidos != registrados)
        vb::Raise(5, "Cobro en grupo " + clave + ": " + N(leidos - registrados) + " de " + N(leidos) +
                         " registros quedaron pendientes",
                  "Prestamo_CobroGrupoProcesa");
}

// A row that is not posted as a loan payment is closed, in a handheld run, as
// a miscellaneous receipt of its amount so that the collector's cash still
// balances. That receipt is not part of this program yet: the row keeps its
// state and the reason is carried to the run log.
[[noreturn]] static void No_Integrado(const std::string& mensaje, double monto) {
    throw Fila_No_Registrada{mensaje + " (monto " + vb::Format(vb::Variant(monto), "#,##0.00") +
                             "; el recibo vario que cierra la fila no está disponible, la fila queda pendiente)"};
}

void Fcamenu::Registra_Fila_Lote(ado::Recordset& detalle, const Detalle_Lote& d, int32_t posicion, int32_t total,
                                 int16_t cobrador, const std::string& sufijo, std::string& numero_prestamo,
                                 int32_t& registrados) {
    const bool movil = trabajaViaSmartPhone;
    const std::string empresa = N(Sesion::Codigo_Empresa);
    const double pago = Rutinas::Redondea(d.MONTPAGO);
    TConCon con;
    int32_t e = Sesion::Codigo_Empresa;
    con.Config_Emp_Busca(e);

    if (movil && con.CEMP_CAGAPO > 0) {
        TConPre2 p2;
        if (p2.Prestamo_TieneGarantiasVencidas(d.CODIPRES, con.CEMP_FECH))
            No_Integrado("No se puede realizar un cobro a un préstamo que tiene al menos una póliza de garantía "
                         "vencida.",
                         0);
    }
    Caption(N(posicion) + " - " + N(total) + " [" +
            vb::Format(vb::Variant(total > 0 ? static_cast<double>(posicion) / total * 100 : 0.0), "0.00") +
            " %] COBROS DE PRESTAMOS POR COBRO ESP. EN GRUPO");

    Bactiva_Click(2);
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
        if (movil) No_Integrado("Préstamo indicado no existe. Referencia Pda:", pago);
        throw Fila_No_Registrada{"Préstamo indicado no existe"};
    }
    if (movil && Rutinas::Select_Existe(
                     "SELECT TOP 1 GE_SUCU.DESCSUCU FROM CA_RELA INNER JOIN GE_SUCU ON CA_RELA.CODISUCU = "
                     "GE_SUCU.CODISUCU WHERE CODIREGI = " + N(d.CODIPRES) +
                     " AND CA_RELA.ESTARELA = 'A' AND (TIPOTRAN = 'CO' OR TIPOTRAN = 'PR') ORDER BY CODIRELA"))
        No_Integrado("Préstamo indicado con actividades en transito", pago);
    if (pre.PRE_BALA + pre.PRE_BMDI <= 0 || pre.PRE_ESTA != "A") {
        if (movil) No_Integrado("El balance del préstamo es cero, o no está activo", pago);
        throw Fila_No_Registrada{"El balance del préstamo es cero, o no está activo"};
    }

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
    forms::Control& panel = Control_Cobro<forms::ListBox>(*this, "Lcuot");
    Prestamo_Lote = d.CODIPRES;
    Presiona(numconB, 13);
    Monto_Cobro_Lote = pago;
    Cancela_Dia_Lote = d.CANCEDIA;
    auto& Lcuot = dynamic_cast<forms::ListBox&>(panel);
    if (Lcuot.ListCount() == 0) {
        if (movil) No_Integrado("El préstamo no tiene cuotas pendientes", pago);
        throw Fila_No_Registrada{"El préstamo no tiene cuotas pendientes"};
    }

    auto& mondis = Control_Cobro<forms::TextBox>(*this, "mondis");
    if (d.CANCEDIA == 1) {
        Pulsa(Control_Cobro<forms::CommandButton>(*this, "Bdeuda"));
    } else {
        Control_Cobro<forms::CheckBox>(*this, "DISTRIB").Value(1);
        Control_Cobro<forms::CheckBox>(*this, "procuo").Value(Reintento_Lote == 1 ? 0 : 1);
        Control_Cobro<forms::CheckBox>(*this, "INCADI").Value(1);
        Control_Cobro<forms::CheckBox>(*this, "SOLADI").Value(0);
        mondis.Text(vb::Format(vb::Variant(pago), "0.00"));
        Monto_Cobro_Lote = pago;
        Presiona(mondis, 13);
    }
    if (movil) {
        // An authorised adjustment of the row changes what is distributed.
        ado::Recordset a;
        Rutinas::Acceso_Datos(a, "SELECT * FROM PR_AUCO WHERE CODIPRES = " + N(d.CODIPRES) + " AND CODICOGR = " +
                                     N(d.CODICOGR) + " AND (TIPOORIG = 'P' OR TIPOORIG = 'G')");
        const double redondeo = detalle("MONTREDO").Value().IsNull() ? 0 : detalle("MONTREDO").Value().ToDouble();
        if (!a.Eof() || redondeo > 0)
            throw Fila_No_Registrada{"el ajuste autorizado o el redondeo de la fila no puede aplicarse en este programa"};
    }

    // Top-up: what the distribution left below the collected amount.
    auto& Ltotope_ = Ltotope;
    if (Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope_.Caption(), true)) < pago) {
        if (pre.PRE_BALA <= Valor_De(Control_Cobro<forms::Control>(*this, "Lcapi")))
            Pulsa(Control_Cobro<forms::CommandButton>(*this, "Bdeuda"));
        const double falta =
            Rutinas::Redondea(pago - Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope_.Caption(), true)));
        const bool concepto = !con.CEMP_COCA.IsNull() && !con.CEMP_COCA.IsEmpty() && con.CEMP_COCA.ToDouble() > 0;
        if (concepto) {
            auto& Lcargo = Control_Cobro<forms::TextBox>(*this, "Lcargo");
            Lcargo.Text(vb::Format(vb::Variant(Rutinas::Redondea(Valor_De(Lcargo) + falta)), "#,##0.00"));
        } else if (!movil) {
            auto& Linte = Control_Cobro<forms::TextBox>(*this, "Linte");
            Linte.Text(vb::Format(vb::Variant(Rutinas::Redondea(Valor_De(Linte) + falta)), "#,##0.00"));
        }
    }
    if (Refreci.Visible()) Refreci.Text(d.REFECOGR);

    // The cash received becomes the operation total.
    int16_t igual = '=';
    idemon_KeyPress(0, igual);

    if (movil) {
        Sesion::Procedimiento_Actual = "Registra_Actividad_Prestamo";
        Rutinas::Registra_Log(1, "Inicio registra actividad. CODIPRES: " + N(d.CODIPRES) + " CODIEMPR:" + empresa);
    }
    Bok_Click();
    if (movil) {
        Sesion::Procedimiento_Actual = "Registra_Actividad_Prestamo";
        Rutinas::Registra_Log(1, "Fin registra actividad. CODIPRES: " + N(d.CODIPRES) + " CODIEMPR:" + empresa);
    }
    if (!Cobro_Registrado || Actividad_Registrada < 1)
        throw Fila_No_Registrada{"el botón Aceptar no registró el cobro del préstamo"};

    numero_prestamo.clear();
    detalle("ESTADETA").Value(vb::Variant(std::string("I")));
    detalle("CODIACTI").Value(vb::Variant(Actividad_Registrada));
    detalle.Update();
    ++registrados;
    if (!movil) return;
    Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa ";
    Rutinas::Registra_Log(1, "Actualizar Detalle Cobro en grupo. CODIPRES: " + N(d.CODIPRES) + " CODIEMPR:" +
                                 empresa + " CODIACTI:" + N(Actividad_Registrada));
    Sesion::Procedimiento_Actual = "Prestamo_CobroGrupoProcesa";
    Rutinas::Registra_Log(1, "ActualizarCobrador. cobradorCodigo: " + N(cobrador));
    ActualizarCobrador(detalle, cobrador, sufijo);
    ado::Recordset t;
    Rutinas::Acceso_Datos(t, "SELECT TOP 1 MONTTRAN FROM CA_TRAN WHERE CODIORIG = " + N(Actividad_Registrada) +
                                 " AND CODIPRES = " + N(d.CODIPRES));
    if (!t.Eof()) {
        const double posteado = t("MONTTRAN").Value().IsNull() ? 0 : t("MONTTRAN").Value().ToDouble();
        if (d.MONTPAGO - posteado > 1) {
            Sesion::Procedimiento_Actual = "ActualizarCobrador";
            Rutinas::Registra_Log(1, "Verificación diferencia Monto enviado vs integrados. Prestamo:" +
                                         N(d.CODIPRES) + " MONTPAGO:" + vb::Format(vb::Variant(d.MONTPAGO), "0.00") +
                                         " MONTTRAN:" + vb::Format(vb::Variant(posteado), "0.00") +
                                         " CODIACTI:" + N(Actividad_Registrada));
            // The payment is posted; its shortfall cannot be closed as a
            // miscellaneous receipt here, so the row says so.
            const std::string m = "Integracion de monto faltante a RV pendiente: " +
                                  vb::Format(vb::Variant(Rutinas::Redondea(d.MONTPAGO - posteado)), "0.00");
            TDatCon::ConDat().Execute("UPDATE PR_CGDE" + sufijo + " SET MENSERRO = '" + Sql_Texto(m) +
                                      "' WHERE CODICGDE = " + N(d.CODICGDE));
            Rutinas::Registra_Log(1, m);
        }
    }
}
