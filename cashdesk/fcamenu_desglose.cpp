// The breakdown of how a teller transaction is paid: cash received and
// delivered by denomination, the totals that say what is still due, the "="
// key that fills a panel by itself (the only way a handheld run enters cash),
// the non-significant remainder booked before a posting and removed after it,
// and the rounding difference of loan receipts.
#include "cashdesk/fcamenu.h"

#include <cmath>

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "deposits/tconaho.h"
#include "ledger/tconcue.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kIgual = '=';
constexpr int16_t kArriba = 38, kAbajo = 40, kSuprimir = 46;

std::string Monto(double v) { return vb::Format(vb::Variant(v), "#,###,##0.00"); }
double Lee(const forms::Label& l) { return Rutinas::Valor_Decimal(l.Caption(), true); }
double LeeR(const forms::Label& l) { return Rutinas::Redondea(Lee(l)); }

// A cash line: value "#,##0.00" right in 1-8, quantity right in 9-16, blanks
// to 30, CODITIDI in 31-40 and "*" at 41 on a non-significant line.
std::string Linea_Efectivo(double valor, const std::string& cantidad, int32_t codigo, bool marca) {
    const std::string cabeza = Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(valor), "#,##0.00")), 8) +
                               Rutinas::Alinea_Derecha(vb::Variant(cantidad), 8);
    return Rutinas::Alinea_Izquierda(vb::Variant(cabeza), 30) + Rutinas::Alinea_Izquierda(vb::Variant(N(codigo)), 10) +
           (marca ? "*" : "");
}
double Valor_Linea(const std::string& l) { return Rutinas::Valor_Decimal(vb::Mid(l, 1, 10), true); }
double Cantidad_Linea(const std::string& l) { return Rutinas::Lectura_Numero(vb::Mid(l, 9, 8)); }
int32_t Codigo_Linea(const std::string& l) { return static_cast<int32_t>(Rutinas::Lectura_Numero(vb::Mid(l, 31, 10))); }
bool Marcada(const std::string& l) { return vb::Mid(l, 41, 1) == "*"; }

struct Denominacion {
    int32_t codigo;
    double valor;
    bool no_significativa;
};

std::vector<Denominacion> Denominaciones(int32_t moneda, const std::string& condicion = {}) {
    std::vector<Denominacion> d;
    ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_TIDI WHERE " + condicion + "ISNULL(CODITIMO, 0) = " +
                                       N(moneda) + " ORDER BY EQUIVALE desc");
    while (!rs.Eof()) {
        d.push_back({static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITIDI").Value())),
                     LVelm::Valor_Numerico(rs("EQUIVALE").Value()),
                     LVelm::Valor_Numerico(rs("NOSIGNIF").Value()) == 1});
        rs.MoveNext();
    }
    catalogs::Cierra(rs);
    return d;
}

// How many pieces of `valor` an amount takes; a cent is counted from the
// amount in cents so that binary error cannot lose one.
int32_t Piezas(double monto, double valor) {
    int32_t n = std::abs(valor - 0.01) < 1e-9 ? static_cast<int32_t>(std::llround(monto * 100))
                                                : static_cast<int32_t>(std::floor(monto / valor + 1e-9));
    return n < 1 ? 1 : n;
}

}  // namespace

bool Fcamenu::Panel_EnUso(int16_t Index) const {
    // A hidden window reports its panels as invisible: in handheld mode the
    // in-use flags say which panels count.
    if (trabajaViaSmartPhone) return Index == 0 ? Recibido_EnUso : Entregado_EnUso;
    return Fdemo[Index].Visible();
}

int32_t Fcamenu::Moneda_Operacion() {
    if (Fcaja.Visible() && Ctipo[1].ListIndex() >= 0)
        return static_cast<int32_t>(LVelm::Valor_Subcadena(Ctipo[1].List(Ctipo[1].ListIndex()), 41, 10));
    switch (Modo_Ventana) {
        case 2: {
            const std::string op = vb::UCase(vb::Left(Tipo_Transito, 2));
            if (op == "FO" || op == "RV" || op == "RR")
                return static_cast<int32_t>(LVelm::Valor_Subcadena(Clave_Transito, 1, 10));
            return pre_ ? static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIMO)) : 0;
        }
        case 1:
        case 6: return static_cast<int32_t>(LVelm::Valor_Numerico(Ahorro().AHO_TIMO));
        case 8: return static_cast<int32_t>(LVelm::Valor_Subcadena(Clave_Transito, 1, 10));
        default: return 0;
    }
}

void Fcamenu::Cambia_Moneda(int32_t moneda) {
    Rutinas::Protege("Cambia_Moneda", [&] {
        TConCon cfg;
        if (cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa))) Moneda_Presentacion = vb::Trim(cfg.EMPR_IDMO);
        LSospecha[2].Visible(false);
        if (moneda <= 0) return;
        TConCue cue;
        if (!cue.Moneda_Busca(moneda)) return;
        Moneda_Presentacion = cue.MON_PRE;
        LSospecha[2].Caption(cue.MON_PRE + " " + cue.MON_DES);
        LSospecha[2].Visible(true);
    });
}

bool Fcamenu::Moneda_Disponible(int32_t codigo, double cantidad, double& disponible) {
    disponible = 0;
    for (int32_t i = 0; i < Lcaja.ListCount(); ++i) {
        const std::string l = Lcaja.List(i);
        if (static_cast<int32_t>(LVelm::Valor_Subcadena(l, 51, 10)) == codigo) {
            disponible = LVelm::Valor_Subcadena(l, 1, 9);
            break;
        }
    }
    return disponible >= cantidad;
}

void Fcamenu::Moneda_Calcula_Total(int16_t Index) {
    double total = 0;
    for (int32_t i = 0; i < Lmone[Index].ListCount(); ++i) {
        const std::string l = Lmone[Index].List(i);
        total = Rutinas::Redondea(total + Valor_Linea(l) * Cantidad_Linea(l));
    }
    if (Index == 0 && Ldecu[4].Visible())
        for (int32_t i = 0; i < Ldecu[4].ListCount(); ++i)
            total = Rutinas::Redondea(total + Rutinas::Valor_Decimal(vb::Mid(Ldecu[4].List(i), 10, 15), true));
    Ltota[Index].Caption(Monto(total));
    // The change of a list total recomputes what is due.
    Ltotrec.Caption(Ltota[0].Caption());
    Ltotent.Caption(Ltota[1].Caption());
    const bool recibe_todo = (Modo_Ventana == 2 && Panel_EnUso(0)) ||
                             (vb::UCase(vb::Left(Coper.Text(), 2)) == "DE" && Fingr.Visible());
    if (recibe_todo) {
        Ltotrec.Caption(Monto(Rutinas::Redondea(LeeR(Ltota[0]) + LeeR(Ltotche) + LeeR(Ltottar) + LeeR(Ltotdep))));
    } else {
        const std::string clase = vb::Trim(vb::Mid(Cserv.Text(), 41, 10));
        if (clase != "C" && clase != "E")
            Ltotent.Caption(Monto(Rutinas::Redondea(LeeR(Ltota[1]) + LeeR(Ltotche))));
    }
    Calcula_Totales(true);
}

void Fcamenu::Calcula_Totales(bool sin_mensaje) {
    Rutinas::Protege("Calcula_Totales", [&] {
        Ltotdevo.Caption("0.00");
        Lcomisi.Caption("Total Comisión:");
        Lcomisi.Visible(false);
        Ltotcom.Visible(false);
        if (Totales_Congelados) return;
        if (vb::Trim(Ltotope.Caption()).empty()) Ltotope.Caption("0.00");
        if (trabajaViaSmartPhone) {
            vb::Variant movil(Monto_Movil);
            MonOpe.Text(movil);
        }
        const std::string moneda = Moneda_Presentacion;
        const double operacion = LeeR(Ltotope);
        const double recibido = LeeR(Ltotrec);
        const double entregado = LeeR(Ltotent);
        double debido = 0;

        switch (Modo_Ventana) {
            case 0:
            case 1:
            case 6: {
                const std::string op = vb::UCase(vb::Left(Coper.Text(), 2));
                const double monto = Rutinas::Redondea(MonOpe.Text());
                if (op == "DE") debido = Rutinas::Redondea(recibido - monto - entregado);
                else if (op == "RE")
                    debido = Rutinas::Redondea(monto - entregado - Rutinas::Redondea(Cargos_Pendientes[0]) -
                                               Rutinas::Redondea(Cargos_Pendientes[1]));
                if (Rutinas::Redondea(Cargos_Pendientes[0] + Cargos_Pendientes[1]) > 0) {
                    Lcomisi.Caption("Cargo Cancela.:");
                    Lcomisi.Visible(true);
                    Ltotcom.Visible(true);
                }
                break;
            }
            case 2:
                debido = Panel_EnUso(0) ? Rutinas::Redondea(recibido - operacion - entregado)
                                        : Rutinas::Redondea(operacion - entregado);
                break;
            case 3: {
                const std::string clase = vb::Trim(vb::Mid(Cserv.Text(), 41, 10));
                if (clase == "F" || clase == "S") {
                    const double ent = LeeR(Ltota[1]);
                    const double rec = Rutinas::Redondea(Lee(Ltota[0]) + LeeR(Ltotche) + LeeR(Ltottar) + LeeR(Ltotdep));
                    Ltotrec.Caption(Monto(rec));
                    Ltotent.Caption(Monto(ent));
                    debido = Rutinas::Redondea(rec - operacion - ent);
                } else if (clase == "C") {
                    const double cheques = LeeR(Ltotche);
                    const double porcentaje = LVelm::Valor_Subcadena(Cserv.Text(), 61, 10);
                    const double comision = Rutinas::Redondea(cheques * porcentaje / 100);
                    Ltotrec.Caption(Monto(cheques));
                    Ltotope.Caption(Monto(cheques));
                    Ltotcom.Caption(Monto(comision));
                    Lcomisi.Visible(true);
                    Ltotcom.Visible(true);
                    debido = Rutinas::Redondea(cheques - comision - entregado);
                } else if (clase == "R" || clase == "E") {
                    const double rec = LeeR(Ltota[0]);
                    const double ent = LeeR(Ltota[1]);
                    Ltotrec.Caption(Monto(rec));
                    Ltotent.Caption(Monto(ent));
                    debido = Rutinas::Redondea(operacion - ent - rec);
                } else if (clase == "M") {
                    debido = Rutinas::Redondea(operacion - entregado);
                    if (Rutinas::Redondea(Lee(Ltota[0])) !=
                        Rutinas::Redondea(monser.Text())) {
                        Desglose_Descuadrado = 1;
                        if (!sin_mensaje) Rutinas::Muestra_Mensaje("Le sobra o le faltan dólares por recibir.");
                        Ltotdevo.Caption(Monto(debido));
                        return;
                    }
                } else {
                    debido = Rutinas::Redondea(operacion - entregado);
                }
                break;
            }
            case 7: {
                if (!Fcaja.Visible()) return;
                const double monto = Rutinas::Redondea(MonOpec.Text());
                double rec = recibido, ent = entregado;
                if (Panel_EnUso(0) && Panel_EnUso(1)) {
                    rec = LeeR(Ltota[0]);
                    ent = LeeR(Ltota[1]);
                }
                if (vb::UCase(vb::Left(Coperc.Text(), 2)) == "RC") {
                    Ltotrec.Caption("0.00");
                    if (ent >= monto) {
                        Ldevo.Caption("Sobrante " + moneda + ":");
                        debido = Rutinas::Redondea(ent - monto);
                    } else {
                        Ldevo.Caption("Entregar " + moneda + ":");
                        debido = Rutinas::Redondea(monto - ent);
                    }
                    Ltotdevo.Caption(Monto(debido));
                    return;
                }
                rec = Rutinas::Redondea(rec - ent + LeeR(Ltotche));
                if (rec < 0) rec = 0;
                Ltotrec.Caption(Monto(rec));
                if (rec >= monto) {
                    Ldevo.Caption("Sobrante " + moneda + ":");
                    debido = Rutinas::Redondea(rec - monto);
                } else {
                    Ldevo.Caption("Faltante " + moneda + ":");
                    debido = Rutinas::Redondea(monto - rec);
                }
                Ltotdevo.Caption(Monto(debido));
                return;
            }
            default: return;
        }

        if (debido < 0 && entregado > 0) {
            Ldevo.Caption("Sobrante " + moneda + ":");
            Ltotdevo.Caption(Monto(-debido));
            Desglose_Descuadrado = 0;
            if (Panel_EnUso(0) && Panel_EnUso(1)) {
                if (idemon[1].CanFocus()) idemon[1].SetFocus();
                Desglose_Descuadrado = 1;
                if (!sin_mensaje) Rutinas::Muestra_Mensaje("Tiene monto que le sobra.");
            }
        } else if (debido < 0) {
            Ldevo.Caption("Faltante " + moneda + ":");
            Ltotdevo.Caption(Monto(-debido));
            Desglose_Descuadrado = 0;
        } else {
            Ldevo.Caption("A Devolver " + moneda + ":");
            Ltotdevo.Caption(Monto(debido));
            Desglose_Descuadrado = 0;
            if (Modo_Ventana == 3 && debido != 0) {
                Desglose_Descuadrado = 1;
                if (!sin_mensaje) Rutinas::Muestra_Mensaje("Tiene monto que le sobra o que le falta.");
            }
        }
    });
}

void Fcamenu::Limpia_Campos_Desglose(bool conserva_moneda) {
    Rutinas::Protege("Limpia_Campos_Desglose", [&] {
        Ldecu[4].Clear();  // the staged exchanges are deleted below
        for (int16_t i = 0; i < 2; ++i) {
            Fdemo[i].Enabled(true);
            Lmone[i].Clear();
            idemon[i].Text("");
            canmon[i].Text("");
            Ltota[i].Caption("0.00");
            Indice_Modifica[i] = -1;
        }
        MonOpec.Enabled(true);
        if (!conserva_moneda) {
            TConCon cfg;
            if (cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa))) Moneda_Presentacion = vb::Trim(cfg.EMPR_IDMO);
        }
        vb::Variant vacio{std::string()};
        for (forms::TextBox* t : {&ideent[0], &ideent[1], &nomben, &nomgir, &txtMontDepo, &CANTCHEQ[0], &CANTCHEQ[1],
                                  &docche, &tarjet, &aproba, &tiptar, &MonTar})
            t->Text("");
        monche.Text(vacio);
        Fecche.Text(Fecha_Caja);
        // A single origin is the origin of every cheque.
        Cproc.ListIndex(Cproc.ListCount() == 1 ? 0 : -1);
        Lcheq.Clear();
        Lcheq.Enabled(true);
        Ltarj.Clear();
        Ldepo.Clear();
        for (forms::Label* l : {&Ltotope, &Ltotrec, &Ltotent, &Ltotdevo, &Ltotcom, &Ltotche, &Ltottar, &Ltotdep})
            l->Caption("0.00");
        monser.Text(vacio);
        Notas.Text("");
        Notas.Locked(false);
        Fdemo[1].Enabled(true);
        Tabche.Enabled(true);
        Totales_Congelados = false;
        Desglose_Descuadrado = 0;
        // The next operation starts without the large-cash record of this one.
        Codigo_Lavado = 0;
        // The staged exchanges go with the breakdown they were part of.
        TDatCon::ConDat().Execute("DELETE FROM TCAMULT WHERE CODIUNIC=" + N(Numero_Multimoneda));
        TDatCon::ConDat().Execute("DELETE FROM TCAMUDE WHERE CODIUNIC=" + N(Numero_Multimoneda));
    });
}

void Fcamenu::idemon_KeyPress(int16_t Index, int16_t& KeyAscii) {
    if (KeyAscii == kIgual) {
        KeyAscii = 0;
        Auto_Genera_Distribucion(Index);
        return;
    }
    if (KeyAscii != kEnter) {
        const bool digito = KeyAscii >= '0' && KeyAscii <= '9';
        const bool punto = KeyAscii == '.' && idemon[Index].Text().find('.') == std::string::npos;
        if (!digito && !punto && KeyAscii != 8) KeyAscii = 0;
        return;
    }
    KeyAscii = 0;
    Rutinas::Protege(
        "idemon_keypress: Index = " + N(Index) + " KeyAscii = 13 " + N(Indice_Modifica[Index]) + " " +
            N(Lmone[Index].ListCount()),
        [&] {
            const double valor = Rutinas::Lectura_Numero(idemon[Index].Text());
            if (valor <= 0) {
                Rutinas::Pone_Foco(&idemon[Index]);
                Rutinas::Muestra_Mensaje("Moneda debe ser mayor que cero");
                return;
            }
            const double cantidad = Rutinas::Lectura_Numero(canmon[Index].Text());
            if (cantidad <= 0) {
                Rutinas::Pone_Foco(&canmon[Index]);
                Rutinas::Muestra_Mensaje("Cantidad no válida");
                return;
            }
            // A second entry of a value replaces that value's line.
            for (int32_t i = 0; i < Lmone[Index].ListCount(); ++i) {
                if (i == Indice_Modifica[Index]) continue;
                if (std::abs(Valor_Linea(Lmone[Index].List(i)) - valor) < 1e-9) {
                    Lmone[Index].ListIndex(i);
                    Indice_Modifica[Index] = static_cast<int16_t>(i);
                    break;
                }
            }
            const int32_t moneda = Moneda_Operacion();
            const int32_t codigo = caja_->TipoDist_Retorna_Codigo(valor, moneda);
            if (codigo < 1) {
                Rutinas::Pone_Foco(&idemon[Index]);
                Rutinas::Muestra_Mensaje("Tipo distribución de moneda no válida");
                return;
            }
            if (Index == 1 && Verifica_Disponibilidad == 1 &&
                Rutinas::Select_Existe("SELECT TOP 1 CODITIDI FROM [CA_TIDI] WHERE CODITIDI = " + N(codigo) +
                                       " AND NOSIGNIF = 0 AND ISNULL(CODITIMO, 0) = " + N(moneda))) {
                double disponible = 0;
                if (!Moneda_Disponible(codigo, cantidad, disponible)) {
                    Rutinas::Pone_Foco(&canmon[1]);
                    Rutinas::Muestra_Mensaje("No hay disponibilidad para la cantidad de esta moneda [Disponible: " +
                                             Rutinas::Como_Texto(vb::Variant(disponible)) + "] ");
                    return;
                }
            }
            const std::string linea =
                Linea_Efectivo(valor, vb::Trim(canmon[Index].Text()), codigo, canmon[Index].Tag() == "1");
            int32_t escrita;
            if (Indice_Modifica[Index] >= 0 && Indice_Modifica[Index] < Lmone[Index].ListCount()) {
                escrita = Indice_Modifica[Index];
                Lmone[Index].List(escrita, linea);
            } else {
                Lmone[Index].AddItem(linea);
                escrita = Lmone[Index].ListCount() - 1;
            }
            idemon[Index].Text("");
            canmon[Index].Text("");
            Rutinas::Pone_Foco(&idemon[Index]);
            Moneda_Calcula_Total(Index);
            Lmone[Index].ListIndex(escrita);
            Indice_Modifica[Index] = -1;
            Ordena_Lista_Moneda(Index);
        });
}

void Fcamenu::canmon_KeyPress(int16_t Index, int16_t& KeyAscii) {
    if (KeyAscii == kEnter) {
        idemon_KeyPress(Index, KeyAscii);
        return;
    }
    if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8) KeyAscii = 0;
}

void Fcamenu::Lmone_DblClick(int16_t Index) {
    const int32_t i = Lmone[Index].ListIndex();
    if (i < 0) return;
    const std::string l = Lmone[Index].List(i);
    Indice_Modifica[Index] = static_cast<int16_t>(i);
    idemon[Index].Text(vb::Format(vb::Variant(Valor_Linea(l)), "####0.00"));
    canmon[Index].Text(vb::Trim(vb::Mid(l, 9, 8)));
    Rutinas::Pone_Foco(&idemon[Index]);
}

void Fcamenu::Lmone_KeyDown(int16_t Index, int16_t& KeyCode, int16_t) {
    if (KeyCode == kEnter) {
        Bok_Click();
        return;
    }
    if (KeyCode != kSuprimir) return;
    if (Indice_Modifica[Index] >= 0) {
        Rutinas::Pone_Foco(&Lmone[Index]);
        Rutinas::Muestra_Mensaje("Debe terminar modificación");
        return;
    }
    const int32_t i = Lmone[Index].ListIndex();
    if (i < 0) return;
    Lmone[Index].RemoveItem(i);
    Indice_Modifica[Index] = -1;
    Moneda_Calcula_Total(Index);
    Rutinas::Pone_Foco(&idemon[Index]);
}

void Fcamenu::Ordena_Lista_Moneda(int16_t Index) {
    forms::ListBox& l = Lmone[Index];
    int32_t sel = l.ListIndex();
    for (int32_t i = 0; i < l.ListCount(); ++i)
        for (int32_t j = i + 1; j < l.ListCount(); ++j) {
            const std::string a = l.List(i), b = l.List(j);
            if (Valor_Linea(b) > Valor_Linea(a)) {
                l.List(i, b);
                l.List(j, a);
                if (sel == i) sel = j;
                else if (sel == j) sel = i;
            }
        }
    if (sel >= 0 && sel < l.ListCount()) l.ListIndex(sel);
}

void Fcamenu::Auto_Genera_Distribucion(int16_t Index) {
    Rutinas::Protege("Auto_Genera_Distribucion", [&] {
        if (Index == 0 && Desglose_Acumulado) {
            // The customer's accumulated payment pays the received cash.
            Usar_Acumulado(1);
            return;
        }
        double monto = Rutinas::Redondea(Lee(Ltotdevo));
        if (monto == 0 && LeeR(Ltotope) > 0) monto = LeeR(Ltotope);
        if (monto == 0) return;
        if (Lmone[Index].ListCount() > 0) {
            if (!Rutinas::Confirma_Mensaje("Confirma blanquear distribución procesada", true)) return;
            Lmone[Index].Clear();
            Moneda_Calcula_Total(Index);
            monto = Rutinas::Redondea(Lee(Ltotdevo));
        }
        Indice_Modifica[Index] = -1;
        const int32_t moneda = Moneda_Operacion();
        const std::vector<Denominacion> ds = Denominaciones(moneda);
        if (ds.empty() || !Panel_EnUso(Index)) return;
        monto = std::abs(monto);
        for (const Denominacion& d : ds) {
            if (monto <= 0) break;
            if (d.valor <= 0 || d.valor > monto + 1e-9) continue;
            int32_t n = Piezas(monto, d.valor);
            if (Index == 1 && Verifica_Disponibilidad == 1) {
                double disponible = 0;
                if (!Moneda_Disponible(d.codigo, n, disponible)) n = static_cast<int32_t>(disponible);
            }
            if (n < 1) continue;
            Lmone[Index].AddItem(Linea_Efectivo(d.valor, N(n), d.codigo, d.no_significativa));
            monto = Rutinas::Redondea(monto - d.valor * n);
        }
        Moneda_Calcula_Total(Index);
        idemon[Index].Text("");
        canmon[Index].Text("");
        Rutinas::Pone_Foco(&idemon[Index]);
    });
}

void Fcamenu::Auto_Genera_Distribucion2(double monto) {
    Rutinas::Protege("Auto_Genera_Distribucion2", [&] {
        if (Concepto_Redondeo < 1 || Rutinas::Redondea(monto) == 0) return;
        Indice_Modifica[0] = -1;
        const std::vector<Denominacion> ds = Denominaciones(Moneda_Operacion());
        if (ds.empty() || !Panel_EnUso(0)) return;
        monto = std::abs(monto);
        for (const Denominacion& d : ds) {
            if (monto <= 0) break;
            if (d.valor <= 0 || d.valor > monto + 1e-9) continue;
            const int32_t n = Piezas(monto, d.valor);
            int32_t total = n;
            int32_t linea = -1;
            for (int32_t i = 0; i < Lmone[0].ListCount(); ++i)
                if (Codigo_Linea(Lmone[0].List(i)) == d.codigo) {
                    linea = i;
                    total += static_cast<int32_t>(Cantidad_Linea(Lmone[0].List(i)));
                    break;
                }
            const std::string texto = Linea_Efectivo(d.valor, N(total), d.codigo, d.no_significativa);
            if (linea >= 0) Lmone[0].List(linea, texto);
            else Lmone[0].AddItem(texto);
            monto = Rutinas::Redondea(monto - d.valor * n);
        }
        Moneda_Calcula_Total(0);
        idemon[0].Text("");
        canmon[0].Text("");
    });
}

double Fcamenu::Unidad_Redondeo() {
    double unidad = 1;
    Rutinas::Protege("Unidad_Redondeo", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT top 1 * FROM CA_TIDI WHERE NOSIGNIF = 0 AND ISNULL(CODITIMO,0)= " +
                                           N(Moneda_Operacion()) + " ORDER BY EQUIVALE");
        if (catalogs::Hay_Fila(rs)) {
            const double v = LVelm::Valor_Numerico(rs("EQUIVALE").Value());
            if (v > 0) unidad = v;
        }
        catalogs::Cierra(rs);
    });
    return unidad;
}

void Fcamenu::Verificar_Dist_NoSignificativa() {
    Rutinas::Protege("Verificar_Dist_NoSignificativa", [&] {
        double resto = Rutinas::Redondea(Lee(Ltotdevo));
        if (resto == 0) return;
        const int32_t moneda = Moneda_Operacion();
        ado::Recordset rs = catalogs::Abre("SELECT top 1 * FROM CA_TIDI WHERE NOSIGNIF = 0 AND ISNULL(CODITIMO,0)= " +
                                           N(moneda) + " ORDER BY EQUIVALE");
        const bool hay = catalogs::Hay_Fila(rs);
        const double unidad = hay ? LVelm::Valor_Numerico(rs("EQUIVALE").Value()) : 0;
        catalogs::Cierra(rs);
        if (!hay || !(std::abs(resto) < unidad)) return;
        const int16_t lado = vb::UCase(vb::Left(Ldevo.Caption(), 10)) == "A DEVOLVER" ? 1 : 0;
        resto = std::abs(resto);
        if (!Panel_EnUso(lado)) return;
        for (const Denominacion& d : Denominaciones(moneda, "NOSIGNIF=1 AND ")) {
            if (resto <= 0) break;
            if (d.valor <= 0 || d.valor > resto + 1e-9) continue;
            int32_t n = static_cast<int32_t>(std::floor(resto / d.valor + 1e-9));
            if (n < 1) n = 1;
            int32_t total = n;
            for (int32_t i = 0; i < Lmone[lado].ListCount(); ++i)
                if (std::abs(Valor_Linea(Lmone[lado].List(i)) - d.valor) < 1e-9)
                    total += static_cast<int32_t>(Cantidad_Linea(Lmone[lado].List(i)));
            idemon[lado].Text(Rutinas::Como_Texto(vb::Variant(d.valor)));
            canmon[lado].Text(N(total));
            canmon[lado].Tag("1");
            resto = Rutinas::Redondea(resto - d.valor * n);
            int16_t enter = kEnter;
            idemon_KeyPress(lado, enter);
            canmon[lado].Tag("");
        }
    });
    canmon[0].Tag("");
    canmon[1].Tag("");
}

void Fcamenu::Elimina_Dist_NoSignificativa() {
    Rutinas::Protege("Elimina_Dist_NoSignificativa", [&] {
        for (int16_t lado = 0; lado < 2; ++lado) {
            for (int32_t i = Lmone[lado].ListCount() - 1; i >= 0; --i)
                if (Marcada(Lmone[lado].List(i))) Lmone[lado].RemoveItem(i);
            Moneda_Calcula_Total(lado);
        }
    });
}

double Fcamenu::RedondeaMontoRecibo2(double total, double unidad) {
    double resultado = 0;
    Rutinas::Protege("RedondeaMontoRecibo2", [&] {
        if (Concepto_Redondeo <= 0) return;
        if (unidad <= 0) unidad = 1;
        const int n = static_cast<int>(vb::Len(vb::Format(vb::Variant(unidad - 0.01), "#####.00"))) - 1;
        std::string digitos = vb::Format(vb::Variant(total), "####0.00");
        digitos.erase(std::remove(digitos.begin(), digitos.end(), '.'), digitos.end());
        const double t = vb::Val(vb::Right(digitos, n)) / 100;
        double d = unidad - t;
        if (d < 0) d = unidad - std::abs(d);
        if (d > 0 && d < unidad) resultado = Rutinas::Redondea(d);
    });
    return resultado;
}

double Fcamenu::RedondeaMontoRecibo23(double& diferencia) {
    diferencia = 0;
    if (Proceso_Lote || Concepto_Redondeo <= 0 || noredo.Value() == 1) return 0;
    diferencia = RedondeaMontoRecibo2(vb::Val(vb::Format(vb::Variant(Total_Operacion), "####0.00")), Unidad_Redondeo());
    return diferencia;
}

void Fcamenu::RedondeaMontoRecibo1(bool solo_calcula, double& diferencia) {
    diferencia = 0;
    Rutinas::Protege("RedondeaMontoRecibo1", [&] {
        if (Proceso_Lote || Concepto_Redondeo < 1 || noredo.Value() == 1) return;
        const double unidad = Unidad_Redondeo();
        if (Calculando) return;
        const double d = RedondeaMontoRecibo2(vb::Val(vb::Format(vb::Variant(Lee(Ltotope)), "####0.00")), unidad);
        const double tarjetas = LeeR(Ltottar), operacion = LeeR(Ltotope);
        if (tarjetas > 0 || vb::Val(tiptar.Text()) > 0) {
            // What a card pays is charged exactly; no rounding on top of it.
            if (tarjetas >= operacion || Rutinas::Redondea(tarjetas + d) == operacion) return;
        }
        if (!(d > 0 && d < unidad)) return;
        if (solo_calcula) {
            diferencia = d;
            return;
        }
        Elimina_Dist_NoSignificativa();
        Cargo_Redondeo = d;
        Lcargo.Text(Rutinas::Blanco_Si_Cero(
            vb::Variant(Rutinas::Redondea(Rutinas::Redondea(Cargo_Cuotas + Monto_Cargos_Lista) + d))));
        // The difference is smaller than the unit: it is paid in non-significant coins.
        Auto_Genera_Distribucion2(d);
        Aplica_Anticipo_Prestamo(true, false);
        diferencia = d;
        // Marked as the rounding, so that the total's change handler can take it out again.
        Lcargo.Tag(Rutinas::Como_Texto(vb::Variant(d)));
        Ltotope_Change();
    });
}

void Fcamenu::Ltotope_Change() {
    if (Ltotope.Tag() == "*") return;
    Rutinas::Protege("Ltotope_Change", [&] {
        if (Modo_Ventana == 2 && !Transito_Elegido && mondis.Tag() != "*" && Panel_EnUso(0)) {
            const double propio = Rutinas::Redondea(Cargo_Cuotas + Monto_Cargos_Lista);
            const double anterior = vb::Val(Lcargo.Tag());
            if (anterior > 0) {
                // The difference added last time goes first, never below the loan's own charges.
                Ltotope.Tag("*");
                double cargo = Rutinas::Redondea(Rutinas::Valor_Decimal(Lcargo.Text(), true) - anterior);
                if (cargo < propio) cargo = propio;
                Lcargo.Text(cargo < 0 ? std::string() : Rutinas::Blanco_Si_Cero(vb::Variant(cargo)));
                Calcula_TotalP();
                Ltotope.Tag("");
                Lcargo.Tag("0");
            }
            double d = 0;
            if (noredo.Value() != 1) RedondeaMontoRecibo1(true, d);
            Ltotope.Tag("*");
            Lcargo.Tag(Rutinas::Como_Texto(vb::Variant(d)));
            Lcargo.Text(Rutinas::Blanco_Si_Cero(
                vb::Variant(Rutinas::Redondea(Rutinas::Valor_Decimal(Lcargo.Text(), true) + d))));
            Calcula_TotalP();
            Ltotope.Tag("");
        }
        Calcula_Totales(true);
    });
}

void Fcamenu::Conecta_Desglose() {
    Fdemo[0].Caption(" Recibido ");
    Fdemo[1].Caption(" Entregado ");
    idemon.Wire([this](forms::TextBox& t, int16_t i) {
        t.MaxLength(4);
        t.KeyPress = [this, i](int16_t& k) { idemon_KeyPress(i, k); };
        t.GotFocus = [this, i] { Rutinas::Selecciona_Texto(&idemon[i]); };
        t.KeyDown = [this, i](int16_t& k, int16_t) { Mueve_Linea(i, k); };
    });
    canmon.Wire([this](forms::TextBox& t, int16_t i) {
        t.MaxLength(7);
        t.KeyPress = [this, i](int16_t& k) { canmon_KeyPress(i, k); };
        t.GotFocus = [this, i] { Rutinas::Selecciona_Texto(&canmon[i]); };
        t.KeyDown = [this, i](int16_t& k, int16_t) { Mueve_Linea(i, k); };
    });
    Lmone.Wire([this](forms::ListBox& l, int16_t i) {
        l.DblClick = [this, i] { Lmone_DblClick(i); };
        l.KeyDown = [this, i](int16_t& k, int16_t s) { Lmone_KeyDown(i, k, s); };
    });
    for (forms::Label* l : {&Ltota[0], &Ltota[1], &Ltotope, &Ltotrec, &Ltotent, &Ltotdevo, &Ltotcom, &Ltotche,
                            &Ltottar, &Ltotdep, &TotalCaja})
        l->Caption("0.00");
    Ldevo.Caption("A Devolver :");
    Ltotope.Change = [this] { Ltotope_Change(); };
    Bok.Click = [this] { Bok_Click(); };
    BSalida.Click = [this] { BSalida_Click(); };
    tarjet.MaxLength(16);
    aproba.MaxLength(10);
    tiptar.MaxLength(20);
    MonTar.MaxLength(10);
    for (forms::TextBox* t : {&tarjet, &aproba, &tiptar, &MonTar}) {
        const bool monto = t == &MonTar, texto = t == &tiptar;
        t->KeyPress = [this, t, monto, texto](int16_t& k) {
            if (k == kEnter) {
                k = 0;
                Ingresa_Tarjeta();
                return;
            }
            if (texto || k == 8 || (k >= '0' && k <= '9')) return;
            if (monto && k == '.' && t->Text().find('.') == std::string::npos) return;
            k = 0;
        };
        t->GotFocus = [t] { Rutinas::Selecciona_Texto(t); };
    }
    Ltarj.DblClick = [this] { Ltarj_DblClick(); };
    Ltarj.KeyDown = [this](int16_t& k, int16_t s) { Ltarj_KeyDown(k, s); };
    Conecta_Cheques();
    Conecta_Transferencias();
}

void Fcamenu::Mueve_Linea(int16_t Index, int16_t& KeyCode) {
    if ((KeyCode != kArriba && KeyCode != kAbajo) || Lmone[Index].ListCount() == 0) return;
    int32_t destino = Lmone[Index].ListIndex() + (KeyCode == kArriba ? -1 : 1);
    if (destino < 0) destino = 0;
    if (destino >= Lmone[Index].ListCount()) destino = Lmone[Index].ListCount() - 1;
    if (!idemon[Index].Text().empty() && !canmon[Index].Text().empty()) {
        int16_t enter = kEnter;
        idemon_KeyPress(Index, enter);
    }
    if (destino >= Lmone[Index].ListCount()) destino = Lmone[Index].ListCount() - 1;
    Lmone[Index].ListIndex(destino);
    Lmone_DblClick(Index);
    KeyCode = 0;
}
