#include "ledger/columnas_balance.h"

#include <functional>
#include <optional>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/ui/ctrfecha.h"
#include "forms/controls.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace LVelm {
namespace {

std::string Columna(const char* tran, const char* ntra, const char* htra) {
    const std::string& t = Sesion::Tabla_Transacciones;
    if (t == "CO_TRAN") return tran;
    if (t == "CO_NTRA") return ntra;
    if (t == "CO_HTRA") return htra;
    return "NO-FOUND";
}

std::optional<vb::Date> Fecha(const std::string& texto) {
    if (vb::Trim(texto).empty()) return std::nullopt;
    return vb::ParseDate(vb::Trim(texto));
}

std::string Texto(vb::Date d) { return vb::Format(d, "dd/mm/yyyy"); }

void Pone_Par(const char* transacciones, const char* asientos) {
    Sesion::Tabla_Transacciones = transacciones;
    Sesion::Tabla_Asientos = asientos;
}

// What Valores_Iniciales does with any pair of boxes.
struct Cajas {
    std::function<std::string()> desde_lee, hasta_lee;
    std::function<void(const std::string&)> desde_pone, hasta_pone;
};

void Iniciales(const Cajas& c, int32_t empresa, const std::string& texto, bool conserva_inicio,
               vb::Variant& ultima) {
    ultima = vb::Variant(vb::Null);
    const vb::Date hoy = vb::Today();
    c.desde_pone("01" + vb::Format(hoy, "/mm/yyyy"));
    Rutinas::Protege("Valores_Iniciales", [&] {
        TConCon conta;
        if (conta.Config_Conta_Busca(empresa)) {
            if (Sesion::Tabla_Transacciones == "CO_TRAN") {
                if (auto u = Fecha(conta.CONT_UCIE)) c.desde_pone(Texto(vb::DateAdd("d", 1, *u)));
                if (conta.CONT_CMES == 0) c.desde_pone(conta.CONT_PINI);
            } else {
                if (auto u = Fecha(conta.CONT_UCIET)) c.desde_pone(Texto(vb::DateAdd("d", 1, *u)));
                if (conta.CONT_CMES == 0) {
                    if (auto f = Fecha(conta.CONT_PFIN)) c.desde_pone(Texto(vb::DateAdd("d", 1, *f)));
                }
            }
        }
        const std::string tabla = Sesion::Tabla_Transacciones;
        const std::string base = "SELECT TOP 1 FECHTRAN FROM [" + tabla + "] WHERE CODIEMPR=" + std::to_string(empresa);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, base + " ORDER BY FECHTRAN DESC");
        if (!rs.Eof() && !rs("FECHTRAN").Value().IsNull()) {
            const std::string ult = Texto(rs("FECHTRAN").Value().ToDate());
            c.hasta_pone(ult);
            ultima = vb::Variant(ult);
            rs.Close();
            if (tabla == "CO_HTRA") {
                Rutinas::Acceso_Datos(rs, base + " AND ESTATRAN='A' ORDER BY FECHTRAN DESC");
                if (!rs.Eof() && !rs("FECHTRAN").Value().IsNull()) c.desde_pone(Texto(rs("FECHTRAN").Value().ToDate()));
                rs.Close();
            }
        } else {
            rs.Close();
            if (texto.empty()) c.hasta_pone(Texto(hoy));
        }
        const auto d = Fecha(c.desde_lee());
        const auto h = Fecha(c.hasta_lee());
        if (d && h && *h < *d) c.hasta_pone(c.desde_lee());
        if (!conserva_inicio) {
            if (auto h2 = Fecha(c.hasta_lee())) c.desde_pone(Texto(vb::DateAdd("d", -1, *h2)));
        }
    });
}

}  // namespace

std::string Campo_BalanceActual() { return Columna("BALAACTU", "BALAACTUT", "BALAPASA"); }
std::string Campo_BalancePasado() { return Columna("BALAPASA", "BALAPASAT", "BALAINIC"); }
std::string Campo_DebitoAcumulado() { return Columna("DEBIACUM", "DEBIACUMT", "DEBIACUMT"); }

void Tablas_Contables(int32_t /*empresa*/, const std::string& fecha) {
    Rutinas::Protege("Tablas_Contables", [&] {
        // The session company decides: its periods are the ones the pair follows.
        TConCon conta;
        if (!conta.Config_Conta_Busca(Sesion::Codigo_Empresa)) return;
        Pone_Par("CO_TRAN", "CO_ASIE");
        const auto dia = Fecha(fecha);
        const auto inicio = Fecha(conta.CONT_PINI);
        if (conta.CONT_NPER != 0) {
            if (!dia || (inicio && *dia >= vb::DateAdd("yyyy", 1, *inicio))) Pone_Par("CO_NTRA", "CO_NASI");
            return;
        }
        if (dia && inicio && *dia < *inicio) Pone_Par("CO_HTRA", "CO_HASI");
    });
}

void Rango_Periodo_Contable(std::string& desde, std::string& hasta, int32_t empresa) {
    desde = hasta = Texto(vb::Today());
    Rutinas::Protege("Rango_Periodo_Contable", [&] {
        TConCon conta;
        if (!conta.Config_Conta_Busca(empresa)) return;
        if (auto f = Fecha(conta.CONT_PINI)) desde = Texto(*f);
        if (auto f = Fecha(conta.CONT_PFIN)) hasta = Texto(*f);
        if (Sesion::Tabla_Transacciones == "CO_HTRA") {
            hasta = desde;
            desde = "01/01/1980";
        }
        if (Sesion::Tabla_Transacciones == "CO_NTRA") {
            // By text: the day and month stay, the year moves on by one.
            const auto siguiente = [](const std::string& t) {
                if (t.size() < 10) return t;
                return t.substr(0, 6) + vb::Format(vb::Variant(std::stoi(t.substr(6, 4)) + 1), "0000");
            };
            desde = siguiente(desde);
            hasta = siguiente(hasta);
        }
    });
}

void Valores_Iniciales(CtrFecha& desde, CtrFecha& hasta, int32_t empresa, const std::string& texto,
                       bool conserva_inicio, vb::Variant& ultima) {
    Iniciales({[&] { return desde.Text(); }, [&] { return hasta.Text(); }, [&](const std::string& v) { desde.Text(v); },
               [&](const std::string& v) { hasta.Text(v); }},
              empresa, texto, conserva_inicio, ultima);
}

void Valores_Iniciales(forms::TextBox& desde, forms::TextBox& hasta, int32_t empresa, const std::string& texto,
                       bool conserva_inicio, vb::Variant& ultima) {
    Iniciales({[&] { return desde.Text(); }, [&] { return hasta.Text(); }, [&](const std::string& v) { desde.Text(v); },
               [&](const std::string& v) { hasta.Text(v); }},
              empresa, texto, conserva_inicio, ultima);
}

std::string Vista_DetalleAsientos(const std::string& tabla, int32_t sucursal) {
    std::string sufijo = tabla == "CO_HTRA" ? "H" : tabla == "CO_NTRA" ? "N" : "";
    if (sucursal > 0) sufijo = "S" + sufijo;
    return "Qcodetr" + sufijo;
}

}  // namespace LVelm
