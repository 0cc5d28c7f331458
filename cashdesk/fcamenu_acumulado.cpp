// A customer's accumulated payment: the breakdown window that holds what the
// customer handed over for several transactions. The transaction on screen
// takes from it as much as it needs, and once posted what it used is deducted
// there; the window closes itself when nothing is left.
#include "cashdesk/fcamenu.h"

#include <cmath>

#include "cashdesk/desglose_acumulado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "ledger/tconche.h"
#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "loans/tconpre.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

forms::ListBox* Lista(forms::Form& f, const char* nombre, int16_t indice = -1) {
    auto* l = dynamic_cast<forms::ListBox*>(f.FindControl(nombre, indice));
    if (!l) vb::Raise(5, std::string("La ventana del desglose acumulado no tiene la lista ") + nombre);
    return l;
}

Operaciones_Desglose& Operaciones(forms::Form& f) {
    auto* o = dynamic_cast<Operaciones_Desglose*>(&f);
    if (!o) vb::Raise(5, "La ventana del desglose acumulado no ofrece sus totales");
    return *o;
}

double Total_Etiqueta(forms::Form& f, const char* nombre, int16_t indice = -1) {
    auto* l = dynamic_cast<forms::Label*>(f.FindControl(nombre, indice));
    return l ? Rutinas::Redondea(Rutinas::Valor_Decimal(l->Caption(), true)) : 0;
}

// A number written into a statement as the database reads it.
std::string Numero_Sql(double v) { return Rutinas::Como_Texto(vb::Variant(Rutinas::Redondea(v))); }

std::string Der(double v, const char* formato, int32_t ancho) {
    return Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(v), formato)), ancho);
}

}  // namespace

void Fcamenu::Usar_Acumulado(int16_t origen) {
    Rutinas::Protege("Usar_Acumulado", [&] {
        if (!Desglose_Acumulado) return;
        double resto = Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope.Caption(), true));
        if (resto <= 0) return;
        forms::Form& a = *Desglose_Acumulado;
        if (origen == 1) {
            Lmone[0].Clear();
            forms::ListBox* fuente = Lista(a, "Lmone", 0);
            for (int32_t i = 0; i < fuente->ListCount() && resto > 0; ++i) {
                const std::string l = fuente->List(i);
                const double valor = Rutinas::Valor_Decimal(vb::Mid(l, 1, 8), true);
                const double cantidad = Rutinas::Lectura_Numero(vb::Mid(l, 9, 8));
                double toma = cantidad;
                if (valor > 0 && resto < valor * cantidad) toma = std::min(cantidad, std::ceil(resto / valor - 1e-9));
                if (toma <= 0) continue;
                Lmone[0].AddItem(vb::Left(l, 8) + Rutinas::Alinea_Derecha(vb::Variant(N(static_cast<int64_t>(toma))), 8) +
                                 vb::Mid(l, 17));
                resto = Rutinas::Redondea(resto - valor * toma);
                Moneda_Calcula_Total(0);
            }
        } else if (origen == 2) {
            Lcheq.Clear();
            forms::ListBox* fuente = Lista(a, "Lcheq");
            for (int32_t i = 0; i < fuente->ListCount() && resto > 0; ++i) {
                const std::string l = fuente->List(i);
                const double monto = std::min(resto, Rutinas::Redondea(LVelm::Valor_Subcadena(l, 23, 15)));
                if (monto <= 0) continue;
                Lcheq.AddItem(vb::Left(l, 22) + Der(monto, "0.00", 15) + vb::Mid(l, 38));
                resto = Rutinas::Redondea(resto - monto);
                Calcula_Total_Cheque();
            }
        } else if (origen == 3) {
            Ldepo.Clear();
            forms::ListBox* fuente = Lista(a, "Ldepo");
            for (int32_t i = 0; i < fuente->ListCount() && resto > 0; ++i) {
                const std::string l = fuente->List(i);
                const int64_t banco = static_cast<int64_t>(LVelm::Valor_Subcadena(l, 101, 10));
                bool cuenta = false;
                for (int32_t j = 0; j < cbxCuenDepo.ListCount() && !cuenta; ++j)
                    cuenta = static_cast<int64_t>(LVelm::Valor_Subcadena(cbxCuenDepo.List(j), 71, 10)) == banco;
                if (!cuenta) continue;
                const double monto = std::min(resto, Rutinas::Redondea(LVelm::Valor_Subcadena(l, 63, 12)));
                if (monto <= 0) continue;
                Ldepo.AddItem(vb::Left(Rutinas::Alinea_Izquierda(vb::Variant(l), 62), 62) + Der(monto, "0.00", 12) +
                              vb::Mid(l, 75));
                resto = Rutinas::Redondea(resto - monto);
                Calcula_Total_Transferencia();
            }
        }
    });
}

void Fcamenu::Actualiza_Desglose_Restante() {
    Rutinas::Protege("Actualiza_Desglose_Restante", [&] {
        if (!Desglose_Acumulado) return;
        forms::Form& a = *Desglose_Acumulado;
        forms::ListBox* efectivo = Lista(a, "Lmone", 0);
        // Received cash leaves the accumulated payment; change given goes back into it.
        for (int16_t lado = 0; lado < 2; ++lado) {
            const int32_t signo = lado == 0 ? -1 : 1;
            for (int32_t i = 0; i < Lmone[lado].ListCount(); ++i) {
                const std::string l = Lmone[lado].List(i);
                const int64_t codigo = static_cast<int64_t>(LVelm::Valor_Subcadena(l, 31, 10));
                const double cantidad = Rutinas::Lectura_Numero(vb::Mid(l, 9, 8));
                int32_t hallada = -1;
                for (int32_t j = 0; j < efectivo->ListCount() && hallada < 0; ++j)
                    if (static_cast<int64_t>(LVelm::Valor_Subcadena(efectivo->List(j), 31, 10)) == codigo) hallada = j;
                auto linea = [&](double n, const std::string& cola) {
                    return Rutinas::Alinea_Izquierda(
                               vb::Variant(vb::Left(l, 8) +
                                           Rutinas::Alinea_Derecha(vb::Variant(N(static_cast<int64_t>(n))), 8)),
                               30) +
                           cola;
                };
                if (hallada >= 0) {
                    const std::string acumulada = efectivo->List(hallada);
                    const double n = Rutinas::Lectura_Numero(vb::Mid(acumulada, 9, 8)) + signo * cantidad;
                    efectivo->List(hallada, linea(n, vb::Mid(acumulada, 31)));
                } else {
                    efectivo->AddItem(linea(signo * cantidad, vb::Mid(l, 31)));
                }
            }
        }
        for (int32_t j = efectivo->ListCount() - 1; j >= 0; --j)
            if (Rutinas::Lectura_Numero(vb::Mid(efectivo->List(j), 9, 8)) == 0) efectivo->RemoveItem(j);

        forms::ListBox* cheques = Lista(a, "Lcheq");
        for (int32_t i = 0; i < Lcheq.ListCount(); ++i) {
            const std::string l = Lcheq.List(i);
            const std::string numero = vb::Trim(vb::Mid(l, 1, 10));
            for (int32_t j = 0; j < cheques->ListCount(); ++j) {
                const std::string acumulado = cheques->List(j);
                if (vb::Trim(vb::Mid(acumulado, 1, 10)) != numero) continue;
                const double queda = Rutinas::Redondea(LVelm::Valor_Subcadena(acumulado, 23, 15) -
                                                       LVelm::Valor_Subcadena(l, 23, 15));
                if (queda == 0) cheques->RemoveItem(j);
                else cheques->List(j, vb::Left(acumulado, 22) + Der(queda, "0.00", 15) + vb::Mid(acumulado, 38));
                break;
            }
        }
        Operaciones_Desglose& op = Operaciones(a);
        op.atachar(false, 0);
        if (Ldepo.ListCount() > 0) Deduce_Depositos(*Lista(a, "Ldepo"));

        op.Moneda_Calcula_Total(0);
        op.LLamar_Ltota_Change(0);
        if (Lcheq.ListCount() > 0) {
            op.Calcula_Total_Cheque();
            op.LLamar_Ltota_Change(0);
        }
        if (Ldepo.ListCount() > 0) {
            op.Calcula_Total_Transferencia();
            op.LLamar_Ltota_Change(0);
        }
        if (Rutinas::Redondea(Total_Etiqueta(a, "Ltota", 0) + Total_Etiqueta(a, "Ltotche") + Total_Etiqueta(a, "Ltotdep")) == 0) {
            if (a.IsLoaded()) forms::Unload(a);
            Desglose_Acumulado.reset();
        }
    });
}

// The transfers and deposits the posting took from the accumulated payment:
// the posted movement's transfer rows pair in order with the posting's lines.
// The accumulated line keeps what is left and takes the bank operation the
// posting went to, so that the next transaction adds to the same operation;
// an operation a line was already attached to grows by the amount, and its
// payee and concept list every movement paid into it.
void Fcamenu::Deduce_Depositos(forms::ListBox& acumulados) {
    TConCaj& caja = Caja();
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM CA_CDTR WHERE CODICMOV = " + N(caja.CA_CODMOV) +
                                  " ORDER BY CODICDTR ASC");
    ado::Connection& con = TDatCon::ConDat();
    for (int32_t i = 0; i < Ldepo.ListCount(); ++i) {
        if (rs.Eof()) {
            Rutinas::Muestra_Mensaje("Error en la busqueda de detalle de transferencias/depósitos.");
            continue;
        }
        const std::string l = Ldepo.List(i);
        const double monto = LVelm::Valor_Subcadena(l, 63, 12);
        const int64_t banco = static_cast<int64_t>(LVelm::Valor_Subcadena(l, 101, 10));
        const int64_t adjunta = static_cast<int64_t>(LVelm::Valor_Subcadena(l, 201, 10));
        const std::string fecha = vb::Trim(vb::Mid(l, 1, 15));
        const int64_t operacion = static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIOPER").Value()));
        for (int32_t j = 0; j < acumulados.ListCount(); ++j) {
            const std::string acumulado = acumulados.List(j);
            if (static_cast<int64_t>(LVelm::Valor_Subcadena(acumulado, 101, 10)) != banco ||
                vb::Trim(vb::Mid(acumulado, 1, 15)) != fecha ||
                static_cast<int64_t>(LVelm::Valor_Subcadena(acumulado, 201, 10)) != adjunta)
                continue;
            const double queda = Rutinas::Redondea(LVelm::Valor_Subcadena(acumulado, 63, 12) - monto);
            const std::string inicial = vb::Mid(acumulado, 211, 20);
            const std::string nueva =
                Rutinas::Alinea_Izquierda(vb::Variant(vb::Left(acumulado, 62) + Der(queda, "0.00", 12) +
                                                      vb::Mid(acumulado, 75)),
                                          200)
                    .substr(0, 200) +
                Rutinas::Alinea_Izquierda(vb::Variant(N(operacion)), 10) +
                Rutinas::Alinea_Izquierda(vb::Variant(inicial), 20);
            con.Execute("UPDATE CH_OPER SET MONTORIG = " + Numero_Sql(LVelm::Valor_Numerico(vb::Variant(inicial))) +
                        " WHERE CODIOPER = " + N(operacion));
            if (queda == 0) acumulados.RemoveItem(j);
            else acumulados.List(j, nueva);
            if (adjunta > 0) {
                con.Execute("UPDATE CH_OPER SET CARAOPER = 'TR-ACUM-MULTIPLE', MONTOPER = MONTOPER + " +
                            Numero_Sql(monto) + " WHERE CODIOPER = " + N(adjunta));
                con.Execute("UPDATE CH_OPER SET MONTLETR = dbo.Fu_NumeroALetra(MONTOPER, 1) WHERE CODIOPER = " +
                            N(adjunta));
                Concepto_Deposito(adjunta, static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIBANC").Value())));
            }
            break;
        }
        rs.MoveNext();
    }
    rs.Close();
}

// The payee and concept of a bank operation that several movements paid
// into: "DEPOSITO DE: " the first customer, and one entry per movement.
void Fcamenu::Concepto_Deposito(int64_t operacion, int64_t banco) {
    const std::string sel = " SELECT CMOV.CODICMOV, RELACION, ISNULL(NOMBCLIE, '') + ' ' + ISNULL(APELCLI1, '') + ' ' + "
                            "ISNULL(APELCLI2, '') AS NOMBCLIE, CDTR.MONTDEPO, CDTR.CODIOPER, CDTR.CODIBANC, "
                            "OPER.CODICONC";
    const std::string resto = "   INNER JOIN CH_OPER AS OPER ON CDTR.CODIOPER = OPER.CODIOPER \n"
                              "   LEFT JOIN GE_CLIE AS CLIE ON CMOV.CODICLIE = CLIE.CODICLIE\n"
                              " WHERE CMOV.ESTAMOVI = 'A' AND CDTR.CODIOPER = " + N(operacion);
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM (\n" + sel + "\n FROM CA_CDTR AS CDTR \n"
                              "   INNER JOIN Qcavimo1 AS CMOV ON CDTR.CODICMOV = CMOV.CODICMOV \n" + resto +
                              "\n UNION\n" + sel + "\n FROM CA_HCDTR AS CDTR \n"
                              "   INNER JOIN Qcavimh1 AS CMOV ON CDTR.CODICMOV = CMOV.CODICMOV \n" + resto +
                              "\n) AS T ORDER BY CODICMOV ASC");
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    ado::Connection& con = TDatCon::ConDat();
    con.Execute("UPDATE CH_OPER SET ALAORDEN = 'DEPOSITO DE: " +
                Rutinas::Duplica_Comillas(LVelm::Valor_Texto(rs("NOMBCLIE").Value())) + "' WHERE CODIOPER = " +
                N(operacion));
    vb::Variant concepto = rs("CODICONC").Value();
    std::string texto;
    for (; !rs.Eof(); rs.MoveNext())
        texto += LVelm::Valor_Texto(rs("RELACION").Value()) + "; " + LVelm::Valor_Texto(rs("NOMBCLIE").Value()) +
                 "; " + vb::Format(rs("MONTDEPO").Value(), "#,##0.00") + "| ";
    rs.Close();
    TConChe banco_;
    if (banco_.Opera_Regis_Conc(Sesion::Codigo_Empresa, concepto, texto, static_cast<int32_t>(operacion),
                                vb::Variant(static_cast<double>(banco))) &&
        !concepto.IsNull())
        con.Execute("UPDATE CH_OPER SET CODICONC = " + LVelm::Valor_Texto(concepto) + " WHERE CODIOPER = " +
                    N(operacion));
}

// The instalment-payment mode of a loan payment (Abono_Cuota).
void Fcamenu::Evalua_AbonoCuota() {
    // A failure leaves the mode as far as it was set, without a message.
    Rutinas::Sin_Reporte([&] {
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        Abono_Cuota = cfg.CEMP_ABCU;
        if (std::string(Rutinas::Codigo_Cliente) == "PIVA" && pre_ && vb::Left(pre_->PRE_DIVI, 1) == "S")
            Abono_Cuota = 1;
        if (U_USAR && U_PINT != 0) Abono_Cuota = 1;
    });
    Rutinas::Err().Clear();
}
