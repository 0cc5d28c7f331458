// What the drawer holds during the day, computed from the box's active
// movements, and the box's limits per operation checked before a posting.
#include "cashdesk/fcamenu.h"

#include <map>

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/caja.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::Area_Modo;
using caja_int::N;

void Fcamenu::Recalcula_Efectivo_Caja() {
    Rutinas::Protege("Recalcula_Efectivo_Caja", [&] {
        Lcaja.Clear();
        if (Proceso_Lote) return;  // the group collection rebuilds it once at its end
        struct Linea {
            double cantidad = 0;
            double valor = 0;
        };
        std::vector<std::pair<int32_t, Linea>> lineas;  // in the order the denominations first appear
        ado::Recordset mov = catalogs::Abre("SELECT CODICMOV, TIPOMOVI FROM CA_CMOV WHERE CODICAJA = " + N(CAJACODI) +
                                            " AND ESTAMOVI = 'A'");
        while (!mov.Eof()) {
            const std::string tipo = LVelm::Valor_Texto(mov("TIPOMOVI").Value(), true);
            ado::Recordset d = catalogs::Abre(
                "SELECT CODITIDI, TIPODESG, EQUIVALE, CANTDIST FROM Qcacdef WHERE CODICMOV = " +
                N(static_cast<int64_t>(LVelm::Valor_Numerico(mov("CODICMOV").Value()))));
            while (!d.Eof()) {
                const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Numerico(d("CODITIDI").Value()));
                const bool recibido = LVelm::Valor_Texto(d("TIPODESG").Value(), true) == "R";
                if (!(tipo == "SE_M" && recibido)) {
                    auto it = std::find_if(lineas.begin(), lineas.end(), [&](const auto& p) { return p.first == codigo; });
                    if (it == lineas.end()) {
                        lineas.push_back({codigo, {}});
                        it = std::prev(lineas.end());
                    }
                    const double n = LVelm::Valor_Numerico(d("CANTDIST").Value());
                    it->second.cantidad += recibido ? n : -n;
                    it->second.valor = LVelm::Valor_Numerico(d("EQUIVALE").Value());
                }
                d.MoveNext();
            }
            catalogs::Cierra(d);
            mov.MoveNext();
        }
        catalogs::Cierra(mov);
        double total = 0;
        for (const auto& [codigo, l] : lineas) {
            const std::string cabeza = Rutinas::Alinea_Derecha(vb::Variant(Rutinas::Como_Texto(vb::Variant(l.cantidad))), 9) +
                                       Rutinas::Alinea_Derecha(vb::Variant(Rutinas::Como_Texto(vb::Variant(l.valor))), 9);
            Lcaja.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(cabeza), 50) + N(codigo));
            total = Rutinas::Redondea(total + l.cantidad * l.valor);
        }
        TotalCaja.Caption(vb::Format(vb::Variant(total), "#,###,##0.00"));
    });
}

void Fcamenu::Valores_caja(int32_t caja, int32_t moneda, double& balance, double balance_maximo) {
    Rutinas::Protege("Valores_caja", [&] {
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        if (caja_->CAJ_CONTOPERM == 0 && balance_maximo == 0) return;
        double entra = 0, sale = 0, fondo = 0, servicios = 0, tarjetas = 0;
        std::map<std::string, int32_t> cuenta;
        struct Detalle {
            double efectivo, tarjetas, cheques;
        };
        double en_transito = 0, sin_transito = 0, internos = 0, externos = 0;
        int32_t cantidad_transito = 0, cantidad_sin_transito = 0;
        std::map<int64_t, Detalle> detalle;
        {
            ado::Recordset d = catalogs::Abre(
                "SELECT ISNULL(D.CODICMOV,0) AS CODICMOV, ISNULL(D.MONTEFEC,0) AS MONTEFEC, ISNULL(D.MONTTARJ,0) AS "
                "MONTTARJ, ISNULL(D.MONTCHEQ,0) AS MONTCHEQ FROM CA_CDEM D INNER JOIN CA_CMOV M ON M.CODICMOV = "
                "D.CODICMOV WHERE M.CODIEMPR = " +
                N(Sesion::Codigo_Empresa));
            while (!d.Eof()) {
                detalle[static_cast<int64_t>(LVelm::Valor_Numerico(d("CODICMOV").Value()))] = {
                    LVelm::Valor_Numerico(d("MONTEFEC").Value()), LVelm::Valor_Numerico(d("MONTTARJ").Value()),
                    LVelm::Valor_Numerico(d("MONTCHEQ").Value())};
                d.MoveNext();
            }
            catalogs::Cierra(d);
        }
        // Debit accounts are savings accounts of their own kind.
        std::map<int64_t, std::string> tipo_cuenta;
        {
            ado::Recordset a = catalogs::Abre(
                "SELECT QcavimoAh.CODICMOV, QcavimoAh.TIPOCUEN FROM QcavimoAh WHERE QcavimoAh.CODICAJA = " + N(caja) +
                " AND QcavimoAh.ESTAMOVI = 'A' ");
            for (; !a.Eof(); a.MoveNext())
                tipo_cuenta[static_cast<int64_t>(LVelm::Valor_Numerico(a("CODICMOV").Value()))] =
                    LVelm::Valor_Texto(a("TIPOCUEN").Value(), true);
            catalogs::Cierra(a);
        }
        const auto ahorro = [&](int64_t movimiento) {
            const auto t = tipo_cuenta.find(movimiento);
            return t == tipo_cuenta.end() || t->second == "A";
        };
        ado::Recordset m = catalogs::Abre("SELECT CODICMOV, TIPOMOVI, CODIORIG, ORDEPAGO, SERVINTE FROM CA_CMOV WHERE "
                                          "CODICAJA = " +
                                          N(caja) + " AND ESTAMOVI = 'A' AND ISNULL(CODITIMO, 0) = " + N(moneda));
        while (!m.Eof()) {
            const std::string tipo = LVelm::Valor_Texto(m("TIPOMOVI").Value(), true);
            const std::string op = vb::Left(tipo, 2), area = vb::Mid(tipo, 3, 2);
            const auto it = detalle.find(static_cast<int64_t>(LVelm::Valor_Numerico(m("CODICMOV").Value())));
            if (it == detalle.end()) {
                Rutinas::Muestra_Mensaje("Movimiento no tiene detalle");
                m.MoveNext();
                continue;
            }
            const double ef = it->second.efectivo;
            const int64_t documento = static_cast<int64_t>(LVelm::Valor_Numerico(m("CODIORIG").Value()));
            const int32_t movimiento = static_cast<int32_t>(it->first);
            auto cheques = [&] {
                Evalua_Cheque(movimiento, it->second.cheques, cfg.CEMP_MECH, en_transito, sin_transito, internos,
                              externos, cantidad_transito, cantidad_sin_transito);
            };
            auto suma = [](double& t, double v) { t = Rutinas::Redondea(t + v); };
            auto deposito = [&] {
                if (ef < 0) suma(sale, -ef);
                else suma(entra, ef);
            };
            if (tipo == "SC_R") {
                suma(entra, ef);
                cheques();
                ++cuenta["CACA"];
            } else if (tipo == "SC_E") {
                suma(sale, ef);
                ++cuenta["CACA"];
            } else if (area == "AP" && op == "DE") {
                deposito();
                cheques();
                ++cuenta["DEAP"];
            } else if (area == "AP" && op == "RE") {
                suma(sale, ef);
                ++cuenta["REAP"];
            } else if (area == "AH" && op == "DE") {
                deposito();
                cheques();
                ++cuenta[ahorro(movimiento) ? "DEAH" : "DEDB"];
            } else if (area == "AH" && op == "RE") {
                suma(sale, ef);
                ++cuenta[ahorro(movimiento) ? "REAH" : "REDB"];
            } else if (area == "_C") {
                // A cheque exchange whose service keeps its cheques out of the
                // drawer leaves the drawer as it was.
                if (!Rutinas::Select_Existe(
                        "SELECT TOP 1 GE_SERV.CODISERV FROM GE_SERV INNER JOIN GE_SDMO ON GE_SERV.CODISERV = "
                        "GE_SDMO.CODISERV WHERE GE_SDMO.CODISMOV = " +
                        N(documento) + " AND GE_SERV.NOCUCHEQ = 1 ")) {
                    suma(servicios, -ef);
                    cheques();
                }
                ++cuenta["COSE"];
            } else if (area == "_S") {
                ado::Recordset s = catalogs::Abre(
                    "SELECT SUM(GE_SERV.NOCUCHEQ) AS NOCUCHEQ FROM GE_SDMO INNER JOIN GE_SERV ON GE_SDMO.CODISERV = "
                    "GE_SERV.CODISERV WHERE GE_SDMO.CODISMOV = " +
                    N(documento));
                const double excluidos = s.Eof() ? 0 : LVelm::Valor_Numerico(s("NOCUCHEQ").Value());
                catalogs::Cierra(s);
                if (excluidos != 1) {
                    suma(servicios, -ef);
                    cheques();
                }
            } else if (area == "_M") {
                suma(servicios, -ef);
                ++cuenta["COSE"];
            } else if (area == "_F") {
                suma(servicios, ef);
                ado::Recordset s = catalogs::Abre(
                    "SELECT DISTINCT GE_SDMO.CODISMOV, GE_SERV.CODISERV, GE_SERV.DESCSERV, GE_SERV.NOCUCHEQ FROM GE_SDMO "
                    "INNER JOIN GE_SERV ON GE_SDMO.CODISERV = GE_SERV.CODISERV WHERE GE_SDMO.CODISMOV = " +
                    N(documento));
                const bool cuenta_cheques = !s.Eof() && LVelm::Valor_Numerico(s("NOCUCHEQ").Value()) == 0;
                catalogs::Cierra(s);
                if (cuenta_cheques) {
                    cheques();
                    suma(tarjetas, it->second.tarjetas);
                }
                ++cuenta["COSE"];
            } else if (area == "_R") {
                // A shortage takes cash out of the drawer, a surplus puts it in.
                ado::Recordset s = catalogs::Abre("SELECT DESCSER1, MONTSERV, TIPOREST FROM Qgesdmo WHERE CODISMOV = " +
                                                  N(documento));
                for (; !s.Eof(); s.MoveNext()) {
                    const double monto = LVelm::Valor_Numerico(s("MONTSERV").Value());
                    suma(servicios, LVelm::Valor_Numerico(s("TIPOREST").Value()) == 1 ? -monto : monto);
                }
                catalogs::Cierra(s);
                ++cuenta["COSE"];
            } else if (area == "_E") {
                if (Rutinas::Select_Existe("SELECT DESCSERV FROM Qgesdmo WHERE CODISMOV = " + N(documento)))
                    suma(servicios, -ef);
                ++cuenta["COSE"];
            } else if (area == "CA" && op == "FO") {
                suma(fondo, ef);
                ++cuenta["FOCA"];
            } else if (area == "CA" && op == "RC") {
                suma(sale, ef);
                ++cuenta["RCCA"];
            } else if (area == "PR" && (op == "RI" || op == "NC")) {
                suma(entra, ef);
                cheques();
                suma(tarjetas, it->second.tarjetas);
                ++cuenta["COPR"];
            } else if ((area == "PR" || area == "FO") && op == "ND") {
                suma(sale, ef);
            } else if ((area == "PR" || area == "RE") && op == "RV") {
                suma(entra, ef);
                cheques();
                suma(tarjetas, it->second.tarjetas);
                ++cuenta["RVCO"];
            } else if (area == "FO" && op == "NC") {
                suma(entra, ef);
                cheques();
                suma(tarjetas, it->second.tarjetas);
                ++cuenta["FOCO"];
            } else if (area == "RE") {
                suma(sale, ef);
                ++cuenta["RRCO"];
            }
            m.MoveNext();
        }
        catalogs::Cierra(m);
        entra = Rutinas::Redondea(entra + servicios);
        sale = Rutinas::Redondea(sale);
        DatosCaja d;
        if (!caja_->Caja_Busca(Sesion::Codigo_Empresa, caja, d)) Rutinas::Muestra_Mensaje("No se pudo cargar la caja");
        balance = Rutinas::Redondea(fondo + entra - sale);
        if (sin_transito > 0) balance = Rutinas::Redondea(balance + sin_transito);
        if (tarjetas > 0) balance = Rutinas::Redondea(balance + tarjetas);
        for (auto& fila : ControldeTransacciones) {
            if (static_cast<int32_t>(Rutinas::Lectura_Numero(fila[1])) != moneda) continue;
            if (fila[0] == "BAMA") fila[5] = Rutinas::Como_Texto(vb::Variant(balance));
            else if (fila[0] != "INMO") fila[5] = N(cuenta[fila[0]]);
        }
    });
}

bool Fcamenu::ValidaControlesOperaciones(const std::string& operacion, double monto, int32_t caja, int32_t moneda,
                                         forms::Control* foco, const std::string& area) {
    bool bien = false;
    Rutinas::Protege("ValidaControlesOperaciones", [&] {
        std::string zona = Area_Modo(Modo_Ventana);
        if (!vb::Trim(area).empty()) zona = vb::Trim(area);
        const std::string codigo = vb::Left(operacion + zona, 4);
        Rutinas::detalle::Procesa_Eventos();
        int32_t cantidad = 0, maximo_cantidad = 0;
        double minimo = 0, maximo = 0;
        BuscaBalance_cantidad(codigo, caja, moneda, cantidad, minimo, maximo, maximo_cantidad);
        auto rechaza = [&](const std::string& texto) {
            Rutinas::Pone_Foco(foco);
            Rutinas::Muestra_Mensaje(texto);
        };
        const auto texto = [](double v) { return Rutinas::Como_Texto(vb::Variant(v)); };
        if (minimo > 0 && minimo > monto)
            return rechaza("Monto de la transacción no puede ser menor a " + texto(minimo));
        if (maximo > 0 && monto > maximo)
            return rechaza("Monto de la transacción no puede ser mayor a " + texto(maximo));
        if (maximo_cantidad > 0 && maximo_cantidad < cantidad)
            return rechaza(" Ya la caja llegó al límite de operacione para este tipo de transacción:  " +
                           N(maximo_cantidad) + " transacciones ");
        ado::Recordset rs = catalogs::Abre(
            moneda > 0 ? "SELECT * FROM CA_CAMO WHERE CODICAJA=" + N(caja) + " AND ISNULL(CODITIMO,0)=" + N(moneda) +
                             " AND  BALAMAXI>0"
                       : "SELECT * FROM CA_CAJA WHERE CODICAJA=" + N(caja) + "  AND  BALAMAXI>0");
        const bool hay = catalogs::Hay_Fila(rs);
        const double balamaxi = hay ? LVelm::Valor_Numerico(rs("BALAMAXI").Value()) : 0;
        catalogs::Cierra(rs);
        if (hay) {
            double balance = 0;
            Valores_caja(caja, moneda, balance, balamaxi);
            if (balamaxi > 0 && balance >= balamaxi)
                return rechaza(" El balance de la caja llego a su límite   :  " + texto(balamaxi) +
                               " $ .  Debe de realizar cuadre de caja");
        }
        bien = true;
    });
    return bien;
}
