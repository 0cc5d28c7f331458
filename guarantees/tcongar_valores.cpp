// What a guarantee is still worth to a loan: depreciation by its type, the
// share that may be lent, the other active loans it secures; whether it may
// be handed back; its movements of state and location.
#include "guarantees/tcongar.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/fechas.h"
#include "core/text/numeros.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
std::string Texto(std::string_view t) { return "'" + Rutinas::Duplica_Comillas(t) + "'"; }

// The balances of the active loans on the guarantee other than `prestamo`.
double Saldos_Otros(int32_t empresa, const std::string& condicion_garantia, int32_t prestamo) {
    double suma = 0;
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT BALAACTU FROM Qprgara WHERE CODIEMPR = " + N(empresa) +
                                  " AND ESTAPRES = 'A' AND " + condicion_garantia + " AND CODIPRES <> " + N(prestamo));
    for (; !rs.Eof(); rs.MoveNext())
        if (!rs("BALAACTU").Value().IsNull()) suma += LVelm::Valor_Numerico(rs("BALAACTU").Value());
    rs.Close();
    return suma;
}

}  // namespace

double TConGar::Garantia_Depreciacion(std::string_view proceso, std::string_view tasacion, double monto,
                                      double porcentaje) {
    const vb::Variant p{std::string(proceso)}, t{std::string(tasacion)};
    if (!vb::IsDate(p) || !vb::IsDate(t)) return 0;
    const vb::Date hasta = vb::CDate(p);
    const vb::Date desde = vb::CDate(t);
    const int dia = vb::Day(desde), mes = vb::Month(desde);
    double restante = monto, acumulada = 0;
    for (int ano = vb::Year(desde) + 1;; ++ano) {
        const vb::Date aniversario = vb::CDate(vb::Variant(Rutinas::Arma_Fecha(dia, mes, ano)));
        if (aniversario > hasta) break;
        const double depreciacion = restante * porcentaje / 100;
        restante -= depreciacion;
        if (restante < 0) restante = 0;
        acumulada += depreciacion;
    }
    return acumulada;
}

bool TConGar::Garantia_Verifica2(int32_t empresa, int32_t codigo, int32_t prestamo, std::string_view fecha,
                                 int16_t valida, double& utilizable) {
    utilizable = 0;
    return Rutinas::Protege("Garantia_Verifica2", [&] {
        std::string tasacion;
        double depreciacion = 0, aprobacion = 0;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qprgara WHERE CODIEMPR = " + N(empresa) + " AND CODIGARA = " + N(codigo));
        if (!rs.Eof()) {
            utilizable = LVelm::Valor_Numerico(rs("VALOGARA").Value());
            const vb::Variant f = rs("FECHTASA").Value();
            tasacion = f.IsNull() ? std::string() : vb::Format(f, "DD/MM/YYYY");
            depreciacion = LVelm::Valor_Numerico(rs("PORCDEPR").Value());
            aprobacion = LVelm::Valor_Numerico(rs("PORCAPRO").Value());
        }
        rs.Close();
        if (valida == 1) {
            if (depreciacion > 0) utilizable -= Garantia_Depreciacion(fecha, tasacion, utilizable, depreciacion);
            utilizable = utilizable * aprobacion / 100;
        }
        utilizable -= Saldos_Otros(empresa, "CODIGARA = " + N(codigo), prestamo);
        utilizable = Rutinas::Valor_Positivo(utilizable);
    });
}

double TConGar::Garantia_MontoGara(int32_t empresa, std::string_view identificador, int32_t prestamo) {
    double suma = 0;
    Rutinas::Protege("Garantia_MontoGara",
                     [&] { suma = Saldos_Otros(empresa, "IDENGARA = " + Texto(identificador), prestamo); });
    return suma;
}

std::string TConGar::Garantia_Verifica(int32_t empresa, std::string_view identificador, int32_t prestamo,
                                       double monto, double valor, double& restante) {
    std::string fragmento;
    restante = valor;
    Rutinas::Protege("Garantia_Verifica", [&] {
        restante = valor - Saldos_Otros(empresa, "IDENGARA = " + Texto(identificador), prestamo);
        if (restante < monto) fragmento = " " + std::string(identificador) + " (" + vb::Format(valor, "#,##0.00") + ")";
    });
    return fragmento;
}

bool TConGar::Garantia_PuedeEntregar(int32_t empresa, int32_t codigo) {
    bool asegura = true;
    if (!Rutinas::Protege("Garantia_PuedeEntregar", [&] {
            asegura = Rutinas::Select_Existe("SELECT CODIPRES FROM Qprgara WHERE ESTAPRES = 'A' AND CODIEMPR = " +
                                             N(empresa) + " AND CODIGARA = " + N(codigo));
        }))
        return false;
    return !asegura;
}

bool TConGar::Garantia_MoviTiene(int32_t empresa, int32_t codigo) {
    return Rutinas::Select_Existe("SELECT CODIGAHI FROM PR_GAHI WHERE CODIEMPR = " + N(empresa) +
                                  " AND CODIGARA = " + N(codigo));
}

bool TConGar::Garantia_MoviRegis(int32_t empresa, int32_t codigo, std::string_view tipo, const vb::Variant& fecha,
                                 std::string_view documento, int32_t& movimiento, const vb::Variant& estado,
                                 const vb::Variant& ubicacion, const vb::Variant& nota, forms::ListBox& prestamos) {
    bool existe = false;
    int32_t mov = 0;
    // Each step is its own write, as the register always did: the history row
    // first, then the guarantee, then the loans it concerns.
    if (!Rutinas::Protege("Garantia_MoviRegis", [&] {
            ado::Recordset g;
            Rutinas::Acceso_Datos(g, "SELECT * FROM PR_GARA WHERE CODIGARA = " + N(codigo));
            if (g.Eof()) {
                g.Close();
                return;
            }
            existe = true;
            ado::Recordset h;
            Rutinas::Acceso_Datos(h, "SELECT * FROM PR_GAHI WHERE CODIGAHI = 0");
            h.AddNew();
            h("CODIEMPR").Value(vb::Variant(empresa));
            h("CODIGARA").Value(vb::Variant(codigo));
            h("TIPOMOVI").Value(vb::Variant(std::string(tipo)));
            h("FECHMOVI").Value(fecha);
            h("NUMEDOCU").Value(vb::Variant(std::string(documento)));
            h("CODINOTA").Value(nota);
            h("VIEJESTA").Value(g("ESTAGARA").Value());
            h("NUEVESTA").Value(estado);
            h("VIEJUBIC").Value(g("CODIUBIC").Value());
            h("NUEVUBIC").Value(ubicacion);
            h.Update();
            mov = vb::CLng(h("CODIGAHI").Value());
            h.Close();
            movimiento = mov;
            if (!estado.IsNull() || !ubicacion.IsNull()) {
                if (!estado.IsNull()) {
                    g("ESTAGARA").Value(estado);
                    g.Update();
                }
                if (!ubicacion.IsNull()) {
                    g("CODIUBIC").Value(ubicacion);
                    g.Update();
                }
                catalogs::Sincroniza(empresa, "MOD", "PR_GARA", vb::Variant(codigo));
            }
            g.Close();
        }))
        return false;
    if (!existe) return false;
    int32_t i = 0;
    if (!Rutinas::Protege("Garantia_MoviRegis", [&] {
            for (; i < prestamos.ListCount(); ++i) {
                if (!prestamos.Selected(i)) continue;
                const double clave = LVelm::Valor_Subcadena(prestamos.List(i), 101, 10);
                TDatCon::ConDat().Execute("INSERT INTO PR_GADP (CODIGAHI, CODIPRES) VALUES (" + N(mov) + ", " +
                                          N(vb::CLng(vb::Variant(clave))) + ")");
            }
            catalogs::Sincroniza(empresa, "NUE", "PR_GAHI", vb::Variant(mov));
        }))
        return false;
    return true;
}
