// A processed payment assignment posted at the cash desk: customer by
// customer, one ordinary teller posting per destination (a loan receipt, a
// deposit into a savings account or a certificate, a service plan payment),
// driven through the frames as a cashier fills them, with the window in batch
// mode so that it asks nothing and prints only when told. A destination that
// cannot be posted never stops the run; the customer is marked integrated once
// his destinations were tried, the process once every customer was.
#include "cashdesk/fcamenu.h"

#include <vector>

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/tconserv.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/dialogs.h"
#include "ledger/tconcue.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

// One destination of a customer in the process.
struct Destino_Asignacion {
    int32_t CODIASDE = 0, CODIASIG = 0, CODICLIE = 0, CODIRELA = 0;
    int16_t CANCRELA = 0;
    double MONTRELA = 0;
    std::string TIPORELA;
};

namespace {

const Columnas::Campo<Destino_Asignacion> kDestino[] = {
    {"CODIASDE", &Destino_Asignacion::CODIASDE},
    {"CODIASIG", &Destino_Asignacion::CODIASIG},
    {"CODICLIE", &Destino_Asignacion::CODICLIE},
    {"TIPORELA", &Destino_Asignacion::TIPORELA, Columnas::Lee::TextoRecortado},
    {"CODIRELA", &Destino_Asignacion::CODIRELA},
    {"MONTRELA", &Destino_Asignacion::MONTRELA},
    {"CANCRELA", &Destino_Asignacion::CANCRELA},
};

// The run stops here (no exchange data for a destination's currency, a
// foreign-currency destination without a cashier): the process stays processed.
struct Corte_Asignacion {};

void Presiona(forms::Control& c, int16_t tecla) {
    if (c.KeyPress) c.KeyPress(tecla);
}

double Valor_De(forms::Control& c) {
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) return Rutinas::Valor_Decimal(t->Text(), true);
    if (auto* l = dynamic_cast<forms::Label*>(&c)) return Rutinas::Valor_Decimal(l->Caption(), true);
    return 0;
}

void Pon_Monto(forms::Control& c, double monto) {
    const std::string texto = vb::Format(vb::Variant(Rutinas::Redondea(monto)), "#,##0.00");
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) t->Text(texto);
    else if (auto* l = dynamic_cast<forms::Label*>(&c)) l->Caption(texto);
}

int32_t Moneda_De(const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); }

// The exchange factor and rate of a destination's currency at the company's
// working date; the local currency (code 0 or less) is 1. No data stops the run.
void Intercambio_Destino(int32_t moneda, const std::string& fecha, double& factor, double& tasa) {
    factor = tasa = 1;
    if (moneda <= 0) return;
    TConCue cue;
    std::string letrero;
    if (!cue.BuscaDatos_Intercambio(moneda, fecha, letrero, factor, tasa) || factor == 0) throw Corte_Asignacion{};
}

}  // namespace

void Fcamenu::ProcesarAsignacion_Cliente(int32_t CODIASIG) {
    const char* kRutina = "ProcesarAsignacion_Cliente";
    Sesion::Procedimiento_Actual = kRutina;
    std::string resumen;
    std::vector<int32_t> clientes;
    TConCon cfg;
    const bool leido = Rutinas::Protege(kRutina, [&] {
        resumen.clear();
        clientes.clear();
        ado::Recordset cab;
        Rutinas::Acceso_Datos(cab, "SELECT FECHASIG, CODIASIG, NOMBUSUA, DESCASIG, TOTAPAGO FROM Qcavias WHERE "
                                   "CODIASIG = " + N(CODIASIG));
        std::string fecha, control, usuario, descripcion, total;
        if (!cab.Eof()) {
            fecha = vb::Format(cab("FECHASIG").Value(), "dd/mm/yyyy");
            control = vb::Format(cab("CODIASIG").Value(), "000000");
            usuario = LVelm::Valor_Texto(cab("NOMBUSUA").Value(), true);
            descripcion = LVelm::Valor_Texto(cab("DESCASIG").Value(), true);
            total = vb::Format(vb::Variant(LVelm::Valor_Numerico(cab("TOTAPAGO").Value())), "#,##0.00");
        }
        resumen = "PROCESO DE ASIGNACION:\nFecha: " + fecha + "\nControl: " + control + "\nUsuario: " + usuario +
                  "\nDescripción: " + descripcion + "\nMonto a pagar: " + total;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CA_ASDC.CODICLIE FROM CA_ASDC INNER JOIN CA_ASIG ON CA_ASDC.CODIASIG = "
                                  "CA_ASIG.CODIASIG WHERE CA_ASDC.CODIASIG = " + N(CODIASIG) +
                                  " AND CA_ASIG.ESTAASIG = 'P' AND CA_ASDC.ESTAASDC = 'A' AND CA_ASDC.TOTAPAGA > 0 "
                                  "ORDER BY CA_ASDC.CODICLIE");
        for (; !rs.Eof(); rs.MoveNext())
            clientes.push_back(static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
    });
    if (!leido) return;
    if (clientes.empty()) {
        Rutinas::Muestra_Mensaje("No hay registros pendientes para integrar");
        return;
    }
    if (!Rutinas::Confirma_Mensaje(resumen + "\n\nSe procederá a registrar. Desea continuar?", true)) return;
    Imprime_Recibos_Lote = Rutinas::Confirma_Mensaje("Desea imprimir los documentos de la integración?", false);

    int32_t procesados = 0, leidos = 0;
    std::string sin_registrar;
    Proceso_Lote = true;  // the in-transit entry refuses a second run meanwhile
    bool cortado = false;
    for (const int32_t cliente : clientes) {
        ++leidos;
        bool posteado = false;
        std::vector<Destino_Asignacion> destinos;
        // A destination that already carries the cash movement of a posting
        // was posted by an earlier run that stopped before its customer was
        // marked: it is not posted twice.
        bool sigue = Rutinas::Protege(kRutina, [&] {
            destinos.clear();
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM CA_ASDE WHERE CODIASIG = " + N(CODIASIG) + " AND CODICLIE = " +
                                          N(cliente) + " AND MONTRELA > 0 AND ISNULL(CODICMOV, 0) = 0");
            for (; !rs.Eof(); rs.MoveNext()) {
                Destino_Asignacion d;
                Columnas::Lee_Fila(Columnas::Enlaza(d, kDestino), rs);
                d.CODICLIE = cliente;
                destinos.push_back(d);
            }
        });
        for (size_t i = 0; sigue && i < destinos.size(); ++i) {
            const Destino_Asignacion& d = destinos[i];
            Reintento_Lote = 0;
            sigue = Rutinas::Protege(
                kRutina,
                [&] {
                    Aplica_Automatico = true;
                    try {
                        if (d.TIPORELA == "PR") Asignacion_Prestamo(d, cfg, sin_registrar, posteado);
                        else if (d.TIPORELA == "AH" || d.TIPORELA == "AP") Asignacion_Cuenta(d, cfg, posteado);
                        else if (d.TIPORELA == "PA") Asignacion_Plan(d, cfg, posteado);
                    } catch (const Corte_Asignacion&) {
                        cortado = true;
                    }
                },
                [&] {
                    // What the handler finds before it asks: the window usable again.
                    Fserv.Enabled(true);
                    Fdesg.Enabled(true);
                    Saldo_Incompleto_Lote = false;
                    Reintento_Lote = 0;
                    Cobro_En_Lote = Cobro_Registrado = false;
                    Actividad_Registrada = 0;
                    Proceso_Asignacion.clear();
                    BSalida.Enabled(true);
                });
            if (cortado) sigue = false;
            forms::DoEvents();
        }
        if (!sigue) {
            cortado = true;
            break;
        }
        sigue = Rutinas::Protege(kRutina, [&] {
            TDatCon::ConDat().Execute("DECLARE @CODIASIG INT, @CODICLIE INT\nSET @CODIASIG =" + N(CODIASIG) +
                                      "\nSET @CODICLIE =" + N(cliente) +
                                      "\nUPDATE CA_ASDC SET ESTAASDC='I' WHERE CODIASIG=@CODIASIG AND "
                                      "CODICLIE=@CODICLIE");
        });
        if (!sigue) {
            cortado = true;
            break;
        }
        if (posteado) ++procesados;
        forms::DoEvents();
        if (cortado) break;
    }
    if (cortado) {
        // Stopped before every customer was tried: the process stays processed.
        Asignacion_Normaliza();
        Saldo_Incompleto_Lote = false;
        Reintento_Lote = 0;
        Aplica_Automatico = false;
        return;
    }
    const bool integrado = Rutinas::Protege(kRutina, [&] {
        TDatCon::ConDat().Execute("UPDATE CA_ASIG SET ESTAASIG = 'I' WHERE CODIASIG = " + N(CODIASIG));
    });
    Asignacion_Normaliza();
    if (integrado) {
        Sesion::Procedimiento_Actual = kRutina;
        Rutinas::Muestra_Mensaje(procesados == leidos ? "Fin del proceso. Se procesaron " + N(procesados) + " registros"
                                                      : "Fin del proceso. Se procesaron " + N(procesados) + " de " +
                                                            N(leidos) + " registros");
        if (!sin_registrar.empty()) Rutinas::Muestra_Mensaje("Préstamos sin registrar: " + sin_registrar);
    }
    Saldo_Incompleto_Lote = false;
    Reintento_Lote = 0;
    Aplica_Automatico = false;
}

void Fcamenu::Asignacion_Normaliza() {
    Proceso_Lote = Cobro_En_Lote = false;
    Cobro_Registrado = false;
    Actividad_Registrada = 0;
    Proceso_Asignacion.clear();
    Posteo_Asignacion = false;
    Imprime_Recibos_Lote = false;
    BSalida.Enabled(true);
    Fserv.Enabled(true);
    Fdesg.Enabled(true);
    Rutinas::Protege("ProcesarAsignacion_Cliente", [&] {
        Bactiva_Click(2);
        Presenta_Panel_Cobro(false);
        Recalcula_Efectivo_Caja();
    });
}

void Fcamenu::Asignacion_Prestamo(const Destino_Asignacion& d, const TConCon& cfg, std::string& sin_registrar,
                                  bool& posteado) {
    for (;;) {  // entered again when the loan is posted a second time
        Bactiva_Click(2);
        Presenta_Panel_Cobro(false);
        Cobro_En_Lote = true;
        Cobro_Registrado = false;
        Actividad_Registrada = 0;
        Proceso_Asignacion = N(d.CODIASIG);
        BSalida.Enabled(false);
        Fpres.Caption("Préstamos");
        Bprest.Caption("&Id Préstamo");
        CtiprB.Visible(CtiprB.Tag() != "M");
        numconB.Visible(true);
        numinvB.Visible(false);

        TConPre pre;
        int32_t codigo = d.CODIRELA;
        if (!pre.Prestamo_Busca(Sesion::Codigo_Empresa, codigo)) {
            Sesion::Procedimiento_Actual = "ProcesarAsignacion_Cliente";
            Rutinas::Muestra_Mensaje("Préstamo indicado no existe");
            return;
        }
        const std::string numero = pre.PRE_NUME;
        Posteo_Asignacion = true;
        if (pre.PRE_BALA + pre.PRE_BMDI <= 0 || pre.PRE_ESTA != "A") return;

        const std::string seis = N(static_cast<int64_t>(vb::Val(vb::Right(pre.PRE_NUME, 6))));
        auto ubica = [&](const vb::Variant& clave) {
            int32_t inicio = 41, largo = 10;
            Rutinas::Busca_ItemLista(clave, CtiprB, inicio, largo);
        };
        if (CtiprB.Tag() == "S") {
            ubica(vb::Variant(pre.PRE_SUCU));
            numconB.Text(seis);
        } else if (CtiprB.Tag() == "T") {
            ubica(pre.PRE_TIPR);
            numconB.Text(seis);
        } else if (CtiprB.Tag() == "M") {
            numconB.Text(pre.PRE_NUME);
        }
        Prestamo_Lote = d.CODIRELA;  // the lookup takes the loan by its code in batch mode
        Presiona(numconB, 13);
        Prestamo_Lote = 0;
        if (Lcuot.ListCount() == 0) return;
        if (Fdemo[0].Visible()) Rutinas::Pone_Foco(&idemon[0]);

        DISTRIB.Value(1);
        procuo.Value(Reintento_Lote == 1 ? 0 : (cfg.CEMP_PRASI == 1 ? 1 : 0));
        double factor = 1, tasa = 1;
        const int32_t moneda = Moneda_De(pre.PRE_TIMO);
        Intercambio_Destino(moneda, cfg.CEMP_FECH, factor, tasa);
        const double monto = Rutinas::Redondea(d.MONTRELA / factor);
        INCADI.Value(1);
        SOLADI.Value(0);
        mondis.Text(vb::Format(vb::Variant(monto), "0.00"));
        Presiona(mondis, 13);

        // What the distribution left below the amount goes to the loan's
        // charge when the company has a charge concept. Both sides in the
        // loan's currency.
        CargoPrestamo_Activa();
        const double total = Rutinas::Redondea(Valor_De(Ltotope));
        if (Concepto_Cargo_Adicional > 0 && monto > total)
            Pon_Monto(Lcargo, Valor_De(Lcargo) + Rutinas::Redondea(monto - total));

        if (moneda <= 0) {
            Moneda_Calcula_Total(0);
            int16_t igual = '=';
            idemon_KeyPress(0, igual);
        } else {
            Asignacion_Intercambio(d, moneda, tasa);
        }

        Lcapi.Tag("");
        if (d.CANCRELA == 1) {
            const double pagado = Rutinas::Redondea(Valor_De(Lcapi) + Valor_De(abocap));
            if (pre.PRE_BALA < monto && pre.PRE_BALA != pagado) {
                double falta = Rutinas::Redondea(pre.PRE_BALA - pagado);
                Pon_Monto(Lcapi, pre.PRE_BALA);
                Pon_Monto(abocap, 0);
                for (forms::Control* c : {static_cast<forms::Control*>(&Lmora), static_cast<forms::Control*>(&Linte),
                                          static_cast<forms::Control*>(&Lsegu)}) {
                    const double caja = Valor_De(*c);
                    if (falta > 0 && caja > 0) {
                        if (caja > falta) {
                            Pon_Monto(*c, caja - falta);
                            falta = 0;
                        } else {
                            falta = Rutinas::Redondea(falta - caja);
                            Pon_Monto(*c, 0);
                        }
                    }
                }
            }
            Lcapi.Tag("C");
        }

        Saldo_Incompleto_Lote = false;
        Bok_Click();
        if (Cobro_Registrado) {
            posteado = true;
            Asignacion_Marca_Destino(d, true);
            return;
        }
        if (Reintento_Lote == 0 && Saldo_Incompleto_Lote) {
            Saldo_Incompleto_Lote = false;
            Reintento_Lote = 1;
            continue;
        }
        sin_registrar += (sin_registrar.empty() ? "" : ", ") + numero;
        return;
    }
}

void Fcamenu::Asignacion_Cuenta(const Destino_Asignacion& d, const TConCon& cfg, bool& posteado) {
    const bool aportacion = d.TIPORELA == "AP";
    Cobro_En_Lote = true;
    Bactiva_Click(aportacion ? 0 : 1);
    std::string identificador;
    double balance = 0;
    int32_t moneda = 0;
    if (aportacion) {
        TConIng ing;
        if (!ing.Aportacion_Busca(Sesion::Codigo_Empresa, d.CODIRELA)) return;
        identificador = ing.CER_IDEN;
        balance = ing.CER_BACT;
        moneda = Moneda_De(ing.CER_TIMO);
    } else {
        TConAho aho;
        if (!aho.Ahorro_Busca(Sesion::Codigo_Empresa, d.CODIRELA)) return;
        identificador = aho.AHO_IDEN;
        balance = aho.AHO_BACT;
        moneda = Moneda_De(aho.AHO_TIMO);
    }
    numlib.Text("");
    verlib.Value(0);
    Rutinas::Descompone_Cuenta(identificador, idesuc, idedis, Idetip, idecue, digver);
    ballib.Text(vb::Format(vb::Variant(balance), "0.00"));
    Tipo_Transito.clear();
    Clave_Transito.clear();
    int32_t inicio = 1, largo = 2;
    Rutinas::Busca_ItemCombo(vb::Variant(std::string("DE")), Coper, inicio, largo);
    Coper_Click();

    double factor = 1, tasa = 1;
    Intercambio_Destino(moneda, cfg.CEMP_FECH, factor, tasa);
    vb::Variant monto(d.MONTRELA / factor);
    MonOpe.Text(monto);
    Busca_Datos_Cuenta();
    if (moneda <= 0) {
        int16_t igual = '=';
        idemon_KeyPress(0, igual);
    } else {
        Asignacion_Intercambio(d, moneda, tasa);
    }
    // Only a deposit that was posted is recorded on its destination: the
    // posting leaves the new cash movement of the box behind.
    caja_->CA_CODMOV = 0;
    Actividad_Registrada = 0;
    Bok_Click();
    if (caja_->CA_CODMOV > 0) {
        posteado = true;
        Asignacion_Marca_Destino(d, true);
    }
}

void Fcamenu::Asignacion_Plan(const Destino_Asignacion& d, const TConCon& cfg, bool& posteado) {
    Cobro_En_Lote = true;
    Bactiva_Click(3);
    Fserv.Enabled(false);
    Fdesg.Enabled(false);
    TConCli cli;
    if (cli.Cliente_Busca(d.CODICLIE)) {
        clieserv.Text(cli.CLI_IDE);
        clieserv.Tag(N(d.CODICLIE));
    }
    TConServ serv;
    std::string iden, desc, estado;
    double defecto = 0;
    int16_t balance = 0;
    vb::Variant servicio;
    if (!serv.PlanServicio_Busca(Sesion::Codigo_Empresa, d.CODIRELA, iden, desc, defecto, balance, servicio, estado))
        return;
    if (LVelm::Valor_Numerico(servicio) <= 0) return;
    int32_t inicio = 71, largo = 10;
    Rutinas::Busca_ItemCombo(servicio, Cserv, inicio, largo);
    // The service must be loaded into the services frame as a cashier loads
    // it before its amount can be taken; that frame's lookup and posting are
    // not part of this program yet, so the run stops here with its reason.
    (void)cfg;
    (void)posteado;
    vb::Raise(5, "El pago de planes de servicio de una asignación no está disponible en este programa",
              "ProcesarAsignacion_Cliente");
}

void Fcamenu::Asignacion_Intercambio(const Destino_Asignacion& d, int32_t moneda, double tasa) {
    if (Codigo_Cajero < 1) {
        Rutinas::Muestra_Mensaje("Usuario no es Cajero. No puede realizar esta opción");
        throw Corte_Asignacion{};
    }
    auto v = forms::Create("Fcainte");
    int32_t indice = 1;
    if (Ldecu[4].ListCount() > 0)
        indice = static_cast<int32_t>(vb::Val(vb::Mid(Ldecu[4].List(Ldecu[4].ListCount() - 1), 101, 10))) + 1;
    const double operacion = Fingr.Visible() ? Valor_De(MonOpe) : Valor_De(Ltotope);
    v->Member("CODICAJA", vb::Variant(CAJACODI));
    v->Member("CODICAJE", vb::Variant(Codigo_Cajero));
    v->Member("CODISUCU", vb::Variant(Sesion::Codigo_Sucursal));
    v->Member("CODIUSUA", vb::Variant(Sesion::Codigo_Usuario));
    v->Member("CODICLIE", vb::Variant(Cliente_Operacion()));
    v->Member("FechProc", vb::Variant(Fecha_Caja));
    v->Member("MULTI_NUMEMAQU", vb::Variant(Numero_Multimoneda));
    v->Member("MULTI_PROCMULT", vb::Variant(1));
    v->Member("MULTI_PROCINDI", vb::Variant(indice));
    v->Member("MULTI_NOMENSAJE", vb::Variant(true));
    v->Member("TASATIMO", vb::Variant(tasa));
    v->Member("MULTI_MONTREQU", vb::Variant(operacion - Rutinas::Redondea(Valor_De(Ltotrec))));
    v->Member("MULTI_CODITIMO", vb::Variant(moneda));
    v->Show();
    auto control = [&](const char* nombre, int16_t indice_control) -> forms::Control& {
        forms::Control* c = v->FindControl(nombre, indice_control);
        if (c == nullptr)
            vb::Raise(5, std::string("La ventana de intercambio de monedas no tiene el control \"") + nombre + "\"",
                      "ProcesarAsignacion_Cliente");
        return *c;
    };
    if (auto* t = dynamic_cast<forms::TextBox*>(&control("txtMonto", 0)))
        t->Text(vb::Format(vb::Variant(Rutinas::Redondea(d.MONTRELA)), "0.00"));
    Presiona(control("idemon", 0), '=');
    Presiona(control("idemon", 2), '=');
    forms::Control& ok = control("Bok", -1);
    if (ok.Click) ok.Click();
    Moneda_Muestra_Intercambios_Temporales();
    if (v->IsLoaded()) forms::Unload(*v);
    Moneda_Calcula_Total(0);
}

void Fcamenu::Asignacion_Marca_Destino(const Destino_Asignacion& d, bool con_movimiento_interno) {
    std::string sql = "UPDATE CA_ASDE SET CODICMOV = " + N(caja_->CA_CODMOV);
    if (con_movimiento_interno) sql += ", INTEMOVI = " + N(Actividad_Registrada);
    TDatCon::ConDat().Execute(sql + " WHERE CODIASDE = " + N(d.CODIASDE));
}
