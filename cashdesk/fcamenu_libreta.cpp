// The passbook of the account on the deposits frame: where the next print
// starts (page and line), the panel of the movements not yet printed with
// their running balance, and its button, which stages the lines of the job in
// TCALIBR, marks the movements printed, stores the new position on the account
// and prints the job on the box's passbook printer. Savings accounts and
// contribution certificates work alike, over their own tables.
#include "cashdesk/fcamenu.h"

#include <cmath>
#include <filesystem>

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "report/report.h"
#include "session/termina_sistema.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;
using Columnas::Escribe;
using Columnas::Lee;

namespace {

// What tells the savings passbook from the certificate's.
struct Lado {
    const char* movimientos;   // the movement table
    const char* clave;         // the account's key column
    const char* orden_trabajo; // the order of a job's lines
    const char* imprime;       // names recorded for the error handler
    const char* balance;
    const char* actualiza;
    const char* presenta;
};

const Lado kAhorro{"AH_MOVI", "CODIAHOR", "FECHMAQU, CODIMOVI", "MoviAhorro_ImprimePendiente", "MoviAhorro_Balaante",
                   "MoviAhorro_ActualizaLibreta", "MoviAhorro_PresentaImprPend"};
const Lado kAporte{"CE_MOVI", "CODICERT", "FECHMOVI, CODIMOVI", "MoviAporta_ImprimePendiente", "MoviAporta_Balaante",
                   "MoviAporta_ActualizaLibreta", "MoviAporta_PresentaImprPend"};

// Withdrawals and debit notes take from the balance; every other kind adds.
double Signo(const std::string& tipo) { return tipo == "RE" || tipo == "ND" ? -1.0 : 1.0; }

std::string Descripcion_Tipo(const std::string& tipo) {
    if (tipo == "DE") return "Depósito";
    if (tipo == "RE") return "Retiro";
    if (tipo == "R2") return "Retiro de empleado";
    if (tipo == "NC") return "Nota de Crédito";
    if (tipo == "ND") return "Nota de Débito";
    if (tipo == "IN") return "Interés";
    return tipo;  // a kind the passbook does not name shows its code
}

std::string Monto(double v) { return vb::Format(v, "#,##0.00"); }
std::string Fecha_Sql(const vb::Variant& v) { return vb::Format(v, "mm/dd/yyyy"); }
std::string Dia(const vb::Variant& v) { return vb::Format(v, "yyyymmdd"); }

// One line of a print job. A line that only holds the keys moves the
// printout down past the lines of the page printed before.
struct Linea_Libreta {
    int32_t CODIEMPR = 0, NUMEMAQU = 0;
    vb::Variant CODIAHOR, CODICERT, LINEIMPR;
    std::string TIPOMOVI;
    vb::Variant MONTMOVI, FECHMOVI, BALAMOVI;
    std::string IDENCAJE;
};

const Columnas::Campo<Linea_Libreta> kLinea[] = {
    {"CODIEMPR", &Linea_Libreta::CODIEMPR},
    {"NUMEMAQU", &Linea_Libreta::NUMEMAQU},
    {"CODIAHOR", &Linea_Libreta::CODIAHOR, Lee::Crudo, Escribe::NuloSiVacio},
    {"CODICERT", &Linea_Libreta::CODICERT, Lee::Crudo, Escribe::NuloSiVacio},
    {"LINEIMPR", &Linea_Libreta::LINEIMPR, Lee::Crudo, Escribe::NuloSiVacio},
    {"TIPOMOVI", &Linea_Libreta::TIPOMOVI, Lee::Texto, Escribe::TextoONulo},
    {"MONTMOVI", &Linea_Libreta::MONTMOVI, Lee::Crudo, Escribe::NuloSiVacio},
    {"FECHMOVI", &Linea_Libreta::FECHMOVI, Lee::Crudo, Escribe::NuloSiVacio},
    {"BALAMOVI", &Linea_Libreta::BALAMOVI, Lee::Crudo, Escribe::NuloSiVacio},
    {"IDENCAJE", &Linea_Libreta::IDENCAJE, Lee::Texto, Escribe::TextoONulo},
};

double Balance_Anterior(const Lado& l, int32_t cuenta, int32_t movimiento, const vb::Variant& fecha) {
    double suma = 0;
    Rutinas::Protege(l.balance, [&] {
        suma = 0;
        ado::Recordset rs = catalogs::Abre("SELECT FECHMOVI, CODIMOVI, MONTMOVI, TIPOMOVI FROM " +
                                           std::string(l.movimientos) + " WHERE " + l.clave + " = " + N(cuenta) +
                                           " AND ESTAMOVI = 'A' AND FECHMOVI <= '" + Fecha_Sql(fecha) +
                                           "' ORDER BY FECHMOVI, CODIMOVI");
        const std::string dia = Dia(fecha);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (Dia(rs("FECHMOVI").Value()) == dia && catalogs::Entero(rs, "CODIMOVI") >= movimiento) break;
            suma = Rutinas::Redondea(suma + Signo(catalogs::Texto(rs, "TIPOMOVI")) * catalogs::Numero(rs, "MONTMOVI"));
        }
        catalogs::Cierra(rs);
    });
    return suma;
}

// The position stored on the account: the savings row by its code, the
// certificate by company and code.
bool Actualiza_Posicion(const Lado& l, int32_t empresa, int32_t cuenta, int32_t pagina, int32_t linea) {
    return Rutinas::Protege(l.actualiza, [&] {
        const bool ahorro = &l == &kAhorro;
        ado::Recordset rs = catalogs::Abre(
            ahorro ? "SELECT CODIAHOR, ULTILINE, ULTIPAGI FROM AH_CUEN WHERE CODIAHOR = " + N(cuenta)
                   : "SELECT CODICERT, ULTILINE, ULTIPAGI FROM CE_CERT WHERE CODIEMPR = " + N(empresa) +
                         " AND CODICERT = " + N(cuenta));
        if (!rs.Eof()) {
            int32_t ultima_linea = linea, ultima_pagina = pagina;
            const Columnas::Columna posicion[] = {{"ULTILINE", &ultima_linea}, {"ULTIPAGI", &ultima_pagina}};
            Columnas::Escribe_Fila(posicion, rs);
            rs.Update();
        }
        catalogs::Cierra(rs);
    });
}

bool Imprime_Pendiente(const Lado& l, int32_t maquina, int32_t empresa, int32_t cuenta, int32_t pagina,
                       int32_t linea, int32_t paginas, int32_t lineas, const std::string& cajero, int32_t movimiento,
                       const std::string& resumen) {
    bool preparado = false;
    Rutinas::Protege(l.imprime, [&] {
        preparado = false;
        ado::Connection& rep = TDatCon::ConRep();
        const std::string trabajo = "FROM TCALIBR WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                    " AND NUMEMAQU = " + N(maquina) + " AND " + l.clave + " = " + N(cuenta);
        rep.Execute("DELETE " + trabajo);
        int32_t P = pagina, L = linea;
        if (L > lineas) {
            ++P;
            L = 1;
        }
        if (P > paginas) {
            Rutinas::Muestra_Mensaje("Cambio de Libreta");
            return;
        }
        const vb::Variant fecha_resumen = Columnas::Fecha_O_Nulo(vb::Variant(resumen));
        const bool con_resumen = !fecha_resumen.IsNull();
        std::string sql = "SELECT CODIMOVI, FECHMOVI, TIPOMOVI, MONTMOVI, MOVIIMPR FROM " +
                          std::string(l.movimientos) + " WHERE CODIEMPR = " + N(empresa) + " AND " + l.clave +
                          " = " + N(cuenta) + " AND ESTAMOVI = 'A' AND (MOVIIMPR = 0 OR (MOVIIMPR = 1 AND CODIMOVI = " +
                          N(movimiento) + "))";
        if (con_resumen) sql += " AND FECHMOVI <= '" + Fecha_Sql(fecha_resumen) + "'";
        sql += " ORDER BY " + std::string(l.orden_trabajo);
        ado::Recordset mv = catalogs::Abre(sql);
        double balance = 0;
        if (!mv.Eof())
            balance = Balance_Anterior(l, cuenta, catalogs::Entero(mv, "CODIMOVI"), mv("FECHMOVI").Value());
        const double anterior = balance;

        ado::Recordset t = catalogs::Abre("SELECT * " + trabajo, &rep);
        Linea_Libreta fila;
        fila.CODIEMPR = empresa;
        fila.NUMEMAQU = maquina;
        (&l == &kAhorro ? fila.CODIAHOR : fila.CODICERT) = vb::Variant(cuenta);
        auto escribe = [&](const Linea_Libreta& f) {
            t.AddNew();
            Columnas::Escribe_Fila(Columnas::Enlaza(f, kLinea), t);
            t.Update();
        };
        for (int32_t k = 1; k < L; ++k) escribe(fila);
        int32_t n = L;
        auto linea_movimiento = [&](const std::string& tipo, double monto, const vb::Variant& fecha, double saldo) {
            Linea_Libreta f = fila;
            f.LINEIMPR = vb::Variant(n);
            f.TIPOMOVI = tipo;
            f.MONTMOVI = vb::Variant(monto);
            f.FECHMOVI = fecha;
            f.BALAMOVI = vb::Variant(saldo);
            f.IDENCAJE = cajero;
            escribe(f);
            ++n;
        };
        double creditos = 0, debitos = 0;
        int32_t impreso = 1;
        const Columnas::Columna marca[] = {{"MOVIIMPR", &impreso}};
        for (; !mv.Eof(); mv.MoveNext()) {
            if (!con_resumen && n > lineas) break;  // the page is full: the rest waits for the next print
            const std::string tipo = catalogs::Texto(mv, "TIPOMOVI");
            const double monto = catalogs::Numero(mv, "MONTMOVI");
            if (Signo(tipo) < 0)
                debitos = Rutinas::Redondea(debitos + monto);
            else
                creditos = Rutinas::Redondea(creditos + monto);
            if (!con_resumen) {
                balance = Rutinas::Redondea(balance + Signo(tipo) * monto);
                linea_movimiento(tipo, monto, mv("FECHMOVI").Value(), balance);
            }
            Columnas::Escribe_Fila(marca, mv);
            mv.Update();
        }
        catalogs::Cierra(mv);
        if (con_resumen) {
            const double base = std::fabs(anterior);
            if (creditos != debitos) {
                const double saldo = Rutinas::Redondea(base + creditos - debitos);
                if (creditos < debitos)
                    linea_movimiento("ND", Rutinas::Redondea(debitos - creditos), fecha_resumen, saldo);
                else
                    linea_movimiento("NC", Rutinas::Redondea(creditos - debitos), fecha_resumen, saldo);
            } else if (creditos > 0) {
                linea_movimiento("NC", creditos, fecha_resumen, Rutinas::Redondea(base + creditos));
                if (debitos > 0)
                    linea_movimiento("ND", debitos, fecha_resumen, Rutinas::Redondea(base + creditos - debitos));
            }
        }
        catalogs::Cierra(t);
        if (!Actualiza_Posicion(l, empresa, cuenta, P, n - 1)) return;
        preparado = true;
    });
    return preparado;
}

// The next line and page after the stored ones.
void Siguiente_Posicion(int32_t lineas, int32_t ultima_linea, int32_t ultima_pagina, int32_t& linea,
                        int32_t& pagina) {
    pagina = ultima_pagina <= 0 ? 1 : ultima_pagina;
    if (lineas > ultima_linea) {
        linea = ultima_linea + 1;
    } else {
        linea = 1;
        ++pagina;
    }
}

// A passbook is printed for this account: it is not card-only, and a box
// that prints only passbook accounts does not print it for another one.
bool Imprime_Libreta(int16_t LIPL, int16_t CULI, int16_t seleccion) {
    return LIPL != 3 && !(CULI == 0 && seleccion == 1 && LIPL > 0);
}

}  // namespace

void Fcamenu::Carga_Ajustes_Libreta() {
    Rutinas::Protege("Carga_Ajustes_Libreta", [&] {
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        Resumen_Libreta = cfg.CEMP_PREL == 1;
        TConCon caj;
        caj.Config_Caj_Busca(Sesion::Codigo_Empresa);
        Libreta_SEAH = caj.CAJ_SEAH;
        Libreta_SEAP = caj.CAJ_SEAP;
    });
}

void Fcamenu::Campo_libreta(bool visible) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lultpag, &lultlin, &ultpag, &ultlin})
        c->Visible(visible);
    if (Libreta_Pagina <= 0) Libreta_Pagina = 1;
    if (Libreta_Linea <= 0) Libreta_Linea = 1;
    ultpag.Text(N(Libreta_Pagina));
    ultlin.Text(N(Libreta_Linea));
}

namespace {

// The concept chosen for the operation updates the passbook.
bool Concepto_Actualiza(const Fcamenu& f) {
    return !f.idecon.Tag().empty() && vb::Trim(LVelm::Subcadena(f.descon.Tag(), 41, 10)) == "1";
}

}  // namespace

void Fcamenu::Presenta_ImprimeLibreta() {
    Rutinas::Protege("Presenta_ImprimeLibreta", [&] {
        Pimpr.Visible(false);
        Campo_libreta(false);
        if (Tipo_Cuenta != "A" || !Concepto_Actualiza(*this)) return;
        const int32_t empresa = Sesion::Codigo_Empresa;
        TConAho a;
        std::string tipo = Tipo_Cuenta;
        int32_t codigo = 0;
        const std::string ide = Rutinas::Compone_Cuenta(idesuc, idedis, Idetip, idecue, digver, Tipo_Cuenta);
        if (!a.Ahorro_BuscaIde(empresa, ide, tipo, codigo, -1, 0)) {
            Campo_libreta(true);
            return;
        }
        if (!Imprime_Libreta(a.AHO_LIPL, a.AHO_CULI, Libreta_SEAH)) return;
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        Evalua_AbonoCuota();
        Siguiente_Posicion(cfg.CEMP_LIPA, a.AHO_ULLI, a.AHO_ULPA, Libreta_Linea, Libreta_Pagina);
        Pendiente_PorImprimir(empresa, a.AHO_CODI);
        Campo_libreta(true);
    });
}

void Fcamenu::Presenta_ImprimeLibretaAp() {
    Rutinas::Protege("Presenta_ImprimeLibretaAp", [&] {
        Pimpr.Visible(false);
        Campo_libreta(false);
        if (!Concepto_Actualiza(*this)) return;
        const int32_t empresa = Sesion::Codigo_Empresa;
        TConIng c;
        int32_t codigo = 0;
        const std::string ide = Rutinas::Compone_Cuenta(idesuc, idedis, Idetip, idecue, digver, "C");
        if (!c.Aportacion_BuscaIde(empresa, ide, codigo)) {
            Campo_libreta(true);
            return;
        }
        if (!Imprime_Libreta(c.CER_LIPL, c.CER_CULI, Libreta_SEAP)) return;
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        Evalua_AbonoCuota();
        Siguiente_Posicion(cfg.CEMP_LIPA, c.CER_ULLI, c.CER_ULPA, Libreta_Linea, Libreta_Pagina);
        Pendiente_PorImprimirAp(empresa, c.CER_CODI);
        Campo_libreta(true);
    });
}

void Fcamenu::Pendiente_PorImprimir(int32_t Empresa, int32_t CODIAHOR) {
    Rutinas::Protege("Pendiente_PorImprimir", [&] {
        Pimpr.Visible(false);
        TConAho a;
        int32_t cantidad = 0;
        if (!a.MoviAhorro_PendientePorImprimir(Empresa, CODIAHOR, cantidad) || cantidad == 0) return;
        // A company that sends passbooks to the passbook window keeps this panel closed.
        TConCon cfg;
        int32_t e = Empresa;
        cfg.Config_Emp_Busca(e);
        if (LVelm::Valor_Numerico(cfg.CEMP_AHRESIAL) != 0) return;
        Limpr[0].Caption("La cuenta tiene [" + N(cantidad) + "] movimientos pendientes por imprimir");
        Bimpr.Caption(Caja_Ajustes.NOMBIMPR.empty() ? "Actual&izar Manualmente" : "&Imprimir Libreta");
        MoviAhorro_PresentaImprPend(Empresa, CODIAHOR);
        Ajusta_Panel_Libreta();
        Pimpr.Top(4500);
        Pimpr.Left(1570);
        Pimpr.Visible(true);
        Pimpr.ZOrder(0);
        if (FECHRELI.Visible() && FECHRELI.Enabled()) Rutinas::Pone_Foco(&FECHRELI);
    });
}

void Fcamenu::Pendiente_PorImprimirAp(int32_t Empresa, int32_t CODICERT) {
    Rutinas::Protege("Pendiente_PorImprimirAp", [&] {
        Pimpr.Visible(false);
        TConIng c;
        int32_t cantidad = 0;
        if (!c.MoviAporta_PendientePorImprimir(Empresa, CODICERT, cantidad) || cantidad == 0) return;
        Limpr[0].Caption("La cuenta tiene [" + N(cantidad) + "] movimientos pendientes por imprimir");
        Bimpr.Caption(Caja_Ajustes.NOMBIMPR.empty() ? "Actual&izar Manualmente" : "&Imprimir Libreta");
        MoviAporta_PresentaImprPend(Empresa, CODICERT);
        Ajusta_Panel_Libreta();
        Pimpr.Top(2250);
        Pimpr.Left(1470);
        Pimpr.Visible(true);
        Pimpr.ZOrder(0);
        if (FECHRELI.Visible() && FECHRELI.Enabled()) Rutinas::Pone_Foco(&FECHRELI);
    });
}

void Fcamenu::Ajusta_Panel_Libreta() {
    Dimpr.Height(Resumen_Libreta ? 1635 : 2085);
    Limpr[1].Visible(Resumen_Libreta);
    FECHRELI.Visible(Resumen_Libreta);
    FECHRELI.Limpiar();
}

namespace {

bool Presenta_Pendientes(const Lado& l, forms::ListBox& lista, int32_t cuenta) {
    return Rutinas::Protege(l.presenta, [&] {
        lista.Clear();
        // Movements without a branch are listed too, with the branch blank:
        // the print takes them all, and the running balance counts them.
        ado::Recordset rs = catalogs::Abre(
            "SELECT M.CODIMOVI, M.FECHMOVI, M.TIPOMOVI, M.MONTMOVI, S.IDENSUCU FROM " + std::string(l.movimientos) +
            " M LEFT JOIN GE_SUCU S ON S.CODISUCU = M.CODISUCU WHERE M." + l.clave + " = " + N(cuenta) +
            " AND M.ESTAMOVI = 'A' AND M.MOVIIMPR = 0 ORDER BY M.FECHMOVI, M.CODIMOVI");
        double balance = 0;
        if (!rs.Eof()) balance = Balance_Anterior(l, cuenta, catalogs::Entero(rs, "CODIMOVI"), rs("FECHMOVI").Value());
        lista.AddItem(Rutinas::Alinea_Derecha(vb::Variant(std::string("Balance Anterior")), 48) + " " +
                      Rutinas::Alinea_Derecha(vb::Variant(Monto(balance)), 15));
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string tipo = catalogs::Texto(rs, "TIPOMOVI");
            const double monto = catalogs::Numero(rs, "MONTMOVI");
            balance = Rutinas::Redondea(balance + Signo(tipo) * monto);
            lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(vb::Format(rs("FECHMOVI").Value(), "dd/mm/yyyy")), 10) +
                          " " + Rutinas::Alinea_Izquierda(vb::Variant(catalogs::Texto(rs, "IDENSUCU")), 5) + " " +
                          Rutinas::Alinea_Izquierda(vb::Variant(Descripcion_Tipo(tipo)), 15) + " " +
                          Rutinas::Alinea_Derecha(vb::Variant(Monto(monto)), 15) + " " +
                          Rutinas::Alinea_Derecha(vb::Variant(Monto(balance)), 15));
        }
        catalogs::Cierra(rs);
        if (lista.ListCount() > 0) lista.ListIndex(0);
    });
}

}  // namespace

bool Fcamenu::MoviAhorro_PresentaImprPend(int32_t, int32_t CODIAHOR) {
    return Presenta_Pendientes(kAhorro, Dimpr, CODIAHOR);
}

bool Fcamenu::MoviAporta_PresentaImprPend(int32_t, int32_t CODICERT) {
    return Presenta_Pendientes(kAporte, Dimpr, CODICERT);
}

double Fcamenu::MoviAhorro_Balaante(int32_t CODIAHOR, int32_t CODIMOVI, const vb::Variant& FECHMOVI) {
    return Balance_Anterior(kAhorro, CODIAHOR, CODIMOVI, FECHMOVI);
}

double Fcamenu::MoviAporta_Balaante(int32_t CODICERT, int32_t CODIMOVI, const vb::Variant& FECHMOVI) {
    return Balance_Anterior(kAporte, CODICERT, CODIMOVI, FECHMOVI);
}

bool Fcamenu::MoviAhorro_ImprimePendiente(int32_t Maquina, int32_t Empresa, int32_t CODIAHOR, int32_t Pagina,
                                          int32_t Linea, int32_t Paginas, int32_t Lineas, std::string& IDENCAJE,
                                          int32_t& CODIMOVI, const std::string& Fecha_Resumen) {
    return Imprime_Pendiente(kAhorro, Maquina, Empresa, CODIAHOR, Pagina, Linea, Paginas, Lineas, IDENCAJE, CODIMOVI,
                             Fecha_Resumen);
}

bool Fcamenu::MoviAporta_ImprimePendiente(int32_t Maquina, int32_t Empresa, int32_t CODICERT, int32_t Pagina,
                                          int32_t Linea, int32_t Paginas, int32_t Lineas, std::string& IDENCAJE,
                                          int32_t& CODIMOVI, const std::string& Fecha_Resumen) {
    return Imprime_Pendiente(kAporte, Maquina, Empresa, CODICERT, Pagina, Linea, Paginas, Lineas, IDENCAJE, CODIMOVI,
                             Fecha_Resumen);
}

bool Fcamenu::MoviAhorro_ActualizaLibreta(int32_t Empresa, int32_t CODIAHOR, int32_t Pagina, int32_t Linea) {
    return Actualiza_Posicion(kAhorro, Empresa, CODIAHOR, Pagina, Linea);
}

bool Fcamenu::MoviAporta_ActualizaLibreta(int32_t Empresa, int32_t CODICERT, int32_t Pagina, int32_t Linea) {
    return Actualiza_Posicion(kAporte, Empresa, CODICERT, Pagina, Linea);
}

void Fcamenu::Imprimir_Libreta(int32_t Maquina, int32_t Empresa, int32_t CODIAHOR, int32_t CODICERT) {
    Rutinas::Protege("Imprimir_Libreta", [&] {
        if (!Caja_Ajustes.NOMBIMPR.empty()) {
            LVelm::Limpia_Reporte(true);
            report::ReportControl& r = LVelm::Reporte();
            r.WindowTitle("Libreta");
            std::string seleccion = "{TCALIBR.CODIEMPR} = " + N(Empresa) + " AND {TCALIBR.NUMEMAQU} = " + N(Maquina);
            if (CODIAHOR > 0) seleccion += " AND {TCALIBR.CODIAHOR} = " + N(CODIAHOR);
            if (CODICERT > 0) seleccion += " AND {TCALIBR.CODICERT} = " + N(CODICERT);
            r.SelectionFormula(seleccion);
            DatosCaja caja;
            if (!Caja().Caja_Busca(Sesion::Codigo_Empresa, CAJACODI, caja)) {
                Rutinas::Muestra_Mensaje("No se pudo buscar datos de la caja");
                return;
            }
            const std::string propio = Sesion::Ruta_Reportes + vb::Trim(caja.LIBRREPO) + ".rpt";
            r.ReportFileName(!vb::Trim(caja.LIBRREPO).empty() && std::filesystem::exists(propio)
                                 ? propio
                                 : Sesion::Ruta_Reportes + Rutinas::Codigo_Cliente + "libr.rpt");
            if (Comprin[0].ListIndex() >= 0) {
                const std::string item = Comprin[0].List(Comprin[0].ListIndex());
                const std::string impresora = LVelm::Subcadena(item, 1, 100, true);
                if (!impresora.empty()) {
                    r.PrinterName(impresora);
                    r.PrinterDriver(LVelm::Subcadena(item, 101, 50, true));
                    r.PrinterPort(LVelm::Subcadena(item, 151, 50, true));
                }
            }
            r.Destination(report::crptToPrinter);
            forms::DoEvents();
            LVelm::Ejecuta_Reporte(*this);
        }
        TDatCon::ConRep().Execute("DELETE FROM TCALIBR WHERE CODIEMPR = " + N(Empresa) + " AND NUMEMAQU = " +
                                  N(Maquina) + (CODIAHOR > 0 ? " AND CODIAHOR = " + N(CODIAHOR)
                                                             : " AND CODICERT = " + N(CODICERT)));
    });
}

void Fcamenu::Bimpr_Click() {
    if (Modo_Ventana == 0)
        Bimpr2();
    else
        Bimpr1();
}

void Fcamenu::Bimpr1() {
    Rutinas::Protege("Bimpr1", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        auto a = std::make_unique<TConAho>();
        auto termina = [&] {
            a.reset();
            if (MonOpe.Enabled() && MonOpe.Visible()) Rutinas::Pone_Foco(&MonOpe);
        };
        std::string tipo = Tipo_Cuenta;
        int32_t codigo = 0;
        const std::string ide = Rutinas::Compone_Cuenta(idesuc, idedis, Idetip, idecue, digver, Tipo_Cuenta);
        if (!a->Ahorro_BuscaIde(empresa, ide, tipo, codigo, -1, 0)) return termina();
        TConCon cfg;
        int32_t e = empresa;
        if (!cfg.Config_Emp_Busca(e)) return;
        Evalua_AbonoCuota();
        const std::string resumen = FECHRELI.Text();
        if (Resumen_Libreta && resumen != "__/__/____" && !caja_int::Es_Fecha(resumen)) {
            Rutinas::Pone_Foco(&FECHRELI);
            Rutinas::Muestra_Mensaje("La fecha del resumen no es válida");
            return;
        }
        const bool con_impresora = !Caja_Ajustes.NOMBIMPR.empty();
        const std::string pregunta = con_impresora ? "Se procederá a imprimir la libreta en la página " +
                                                         ultpag.Text() + ", línea " + ultlin.Text() + " ?"
                                                   : std::string("Se procederá a actualizar los valores de impresión?");
        if (!Rutinas::Confirma_Mensaje(pregunta)) return;
        std::string cajero = Identificador_Cajero;
        int32_t movimiento = 0;
        if (!MoviAhorro_ImprimePendiente(Numero_Multimoneda, empresa, a->AHO_CODI,
                                         static_cast<int32_t>(vb::Val(ultpag.Text())),
                                         static_cast<int32_t>(vb::Val(ultlin.Text())), cfg.CEMP_PALI, cfg.CEMP_LIPA,
                                         cajero, movimiento, resumen))
            return;
        if (con_impresora) Imprimir_Libreta(Numero_Multimoneda, empresa, a->AHO_CODI, 0);
        tipo = Tipo_Cuenta;
        if (!a->Ahorro_BuscaIde(empresa, ide, tipo, codigo, -1, 0)) return termina();
        Siguiente_Posicion(cfg.CEMP_LIPA, a->AHO_ULLI, a->AHO_ULPA, Libreta_Linea, Libreta_Pagina);
        if (ultpag.Visible()) Campo_libreta(true);
        Pendiente_PorImprimir(empresa, a->AHO_CODI);
        if (Fingr.Visible()) Rutinas::Pone_Foco(&MonOpe);
        termina();
    });
}

void Fcamenu::Bimpr2() {
    Rutinas::Protege("Bimpr2", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        auto c = std::make_unique<TConIng>();
        auto termina = [&] {
            c.reset();
            if (MonOpe.Enabled() && MonOpe.Visible()) Rutinas::Pone_Foco(&MonOpe);
        };
        int32_t codigo = 0;
        const std::string ide = Rutinas::Compone_Cuenta(idesuc, idedis, Idetip, idecue, digver, "C");
        if (!c->Aportacion_BuscaIde(empresa, ide, codigo)) return termina();
        TConCon cfg;
        int32_t e = empresa;
        if (!cfg.Config_Emp_Busca(e)) return;
        Evalua_AbonoCuota();
        const std::string resumen = FECHRELI.Text();
        if (Resumen_Libreta && resumen != "__/__/____" && !caja_int::Es_Fecha(resumen)) {
            Rutinas::Pone_Foco(&FECHRELI);
            Rutinas::Muestra_Mensaje("La fecha del resumen no es válida");
            return;
        }
        const bool con_impresora = !Caja_Ajustes.NOMBIMPR.empty();
        const std::string pregunta = con_impresora ? "Se procederá a imprimir la libreta en la página " +
                                                         ultpag.Text() + ", línea " + ultlin.Text() + " ?"
                                                   : std::string("Se procederá a actualizar los valores de impresión?");
        if (!Rutinas::Confirma_Mensaje(pregunta)) return;
        std::string cajero = Identificador_Cajero;
        int32_t movimiento = 0;
        if (!MoviAporta_ImprimePendiente(Numero_Multimoneda, empresa, c->CER_CODI,
                                         static_cast<int32_t>(vb::Val(ultpag.Text())),
                                         static_cast<int32_t>(vb::Val(ultlin.Text())), cfg.CEMP_PALI, cfg.CEMP_LIPA,
                                         cajero, movimiento, resumen))
            return;
        if (con_impresora) Imprimir_Libreta(Numero_Multimoneda, empresa, 0, c->CER_CODI);
        if (!c->Aportacion_BuscaIde(empresa, ide, codigo)) return termina();
        Siguiente_Posicion(cfg.CEMP_LIPA, c->CER_ULLI, c->CER_ULPA, Libreta_Linea, Libreta_Pagina);
        if (ultpag.Visible()) Campo_libreta(true);
        Pendiente_PorImprimirAp(empresa, c->CER_CODI);
        if (Fingr.Visible()) Rutinas::Pone_Foco(&MonOpe);
        termina();
    });
}

void Fcamenu::Bimplib_Click() {
    Rutinas::Protege("Bimplib_Click", [&] {
        if (Codigo_Cajero <= 0) {
            Rutinas::Muestra_Mensaje("Usuario no es Cajero. No puede realizar esta opción");
            return;
        }
        const bool ahorro = Modo_Ventana != 0;
        const char* nombre = ahorro ? "Fahimli" : "Fceimli";
        Rutinas::Cierra_Formulario(nombre);
        auto ventana = forms::Create(nombre);
        if (ahorro) ventana->Member("NOBUNOAP", vb::Variant(Cajero_NOBUNOAP == 1));
        ventana->Member("CODICAJA", vb::Variant(CAJACODI));
        ventana->Member("CODICAJE", vb::Variant(Codigo_Cajero));
        ventana->Show(forms::vbModal);
    });
}

void Fcamenu::verlib_Click() { Presenta_Idenahor(verlib.Value() == 0); }

void Fcamenu::Conecta_Libreta() {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Limpr[0], &Dimpr, &Limpr[1], &Limpr[2], &FECHRELI,
                                                                     &Bimpr, &Comprin[0]})
        c->Container(&Pimpr);
    Limpr[1].Caption("Fecha      Suc.  Movimiento                Monto         Balance");
    Limpr[2].Caption("Resumir movimientos hasta la fecha:");
    Bimpr.Caption("&Imprimir Libreta");
    Bimplib.Caption("Impresión de &Libreta");
    Bimpr.Click = [this] { Bimpr_Click(); };
    Bimplib.Click = [this] { Bimplib_Click(); };
    verlib.Click = [this] { verlib_Click(); };
    numlib.Change = [this] {
        if (!numlib.Visible()) return;
        Cuenta_Cambia(idecue);
        Rutinas::Pone_Foco(&numlib);
        numlib.SelStart(static_cast<int32_t>(vb::Len(numlib.Text())));
    };
    numlib.KeyPress = [this](int16_t& k) {
        if (k == 13) return idesuc_KeyPress(k);
        if (!Rutinas::Solo_Numeros(k)) k = 0;
    };
    for (forms::TextBox* t : {&ultlin, &ultpag})
        t->KeyPress = [this](int16_t& k) {
            if (k == 13) {
                k = 0;
                return Bok_Click();
            }
            if (!Rutinas::Solo_Numeros(k)) k = 0;
        };
    ballib.KeyPress = [this](int16_t& k) {
        if (k == 13) {
            k = 0;
            return Bok_Click();
        }
        if (!Rutinas::Solo_Decimal(k)) k = 0;
    };
    for (forms::TextBox* t : {&numlib, &ultlin, &ultpag, &ballib}) t->GotFocus = [t] { Rutinas::Selecciona_Texto(t); };
    FECHRELI.GotFocus = [this] { Bok.Enabled(false); };
    FECHRELI.LostFocus = [this] { Bok.Enabled(true); };
    FECHRELI.KeyDown = [this](int16_t& k, int16_t) {
        if (k == 13) Bimpr_Click();
    };
}
