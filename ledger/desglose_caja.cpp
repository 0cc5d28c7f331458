// The cash breakdown rows of a posted movement in the work table TCADESG.
#include "ledger/desglose_caja.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "ledger/tconcue.h"
#include "vb/format.h"
#include "vb/variant.h"

using catalogs::N;

namespace {

std::string Fecha(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? "" : vb::Format(v, "dd/MM/yyyy"); }
std::string Hora(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? "" : vb::Format(v, "hh:mm:ss AM/PM"); }

std::string Moneda(int32_t codigo) {
    std::string ide = "RD$";
    TConCue cue;
    if (codigo > 0 && cue.Moneda_Busca(codigo)) ide = cue.MON_IDE;
    return ide;
}

}  // namespace

namespace Desglose_Caja {

bool Movimiento_Llena(int32_t empresa, int32_t maquina, int32_t& movimiento, bool historico, bool impresion) {
    bool hallado = false;
    const std::string h = historico ? "H" : "";
    const int32_t pedido = movimiento;
    const bool ok = Rutinas::Protege("CajaMovi_ImprimeDesglose", [&] {
        hallado = false;
        movimiento = pedido;
        ado::Connection& rep = TDatCon::ConRep();
        const auto borra = [&] {
            rep.Execute("DELETE FROM TCADESG WHERE NUMEMAQU = " + N(maquina) + " AND CODICMOV = " + N(movimiento));
        };
        const auto lee = [&] {
            return catalogs::Abre("SELECT * FROM CA_" + h + "CMOV WHERE " +
                                  (impresion ? "CODIEMPR = " + N(empresa) + " AND " : std::string()) +
                                  "CODICMOV = " + N(movimiento));
        };
        borra();
        ado::Recordset m = lee();
        // The delivered side of an exchange is shown as its received side.
        while (!m.Eof() && catalogs::Texto(m, "TIPOMOVI") == "SC_E") {
            const int32_t relacionado = catalogs::Entero(m, "RELAINTE");
            if (relacionado <= 0) break;
            movimiento = relacionado;
            if (impresion) borra();
            m = lee();
        }
        if (m.Eof()) return;
        const std::string documento = catalogs::Texto(m, "NUMEDOCU");
        const vb::Variant fecha = m("FECHMOVI").Value();
        ado::Recordset d;
        Rutinas::Acceso_Datos(d, "SELECT * FROM TCADESG WHERE NUMEMAQU = " + N(maquina) + " AND CODICMOV = " +
                                     N(movimiento), &rep);
        auto fila = [&](int32_t codigo, const std::string& tipo, double valor, double piezas, const std::string& otra,
                        const std::string& moneda) {
            d.AddNew();
            d("CODICMOV").Value(vb::Variant(codigo));
            d("NUMEMAQU").Value(vb::Variant(maquina));
            d("CODIEMPR").Value(vb::Variant(empresa));
            d("NUMEDOCU").Value(vb::Variant(documento));
            d("FECHMOVI").Value(vb::Variant(Fecha(fecha)));
            d("HORAMOVI").Value(vb::Variant(Hora(fecha)));
            d("TIPODESG").Value(vb::Variant(tipo));
            d("MONTMONE").Value(vb::Variant(valor));
            d("CANTMONE").Value(vb::Variant(piezas));
            d("DESCOTRA").Value(vb::Variant(otra));
            d("IDENMONE").Value(vb::Variant(moneda));
            d.Update();
        };
        auto lineas = [&](int32_t codigo) {
            return catalogs::Abre("SELECT * FROM Qca" + h + "cdef WHERE CODIEMPR = " + N(empresa) +
                                  " AND CODICMOV = " + N(codigo) + " ORDER BY TIPODESG, EQUIVALE DESC");
        };
        std::string moneda = Moneda(catalogs::Entero(m, "CODITIMO"));
        ado::Recordset l = lineas(movimiento);
        if (l.Eof()) fila(movimiento, "O", 0, 0, "Sin desglose de efectivo", moneda);
        for (; !l.Eof(); l.MoveNext())
            fila(movimiento, catalogs::Texto(l, "TIPODESG"), catalogs::Numero(l, "EQUIVALE"),
                 catalogs::Numero(l, "CANTDIST"), "", moneda);
        catalogs::Cierra(l);
        if (catalogs::Texto(m, "TIPOMOVI") == "SC_R") {
            ado::Recordset e = catalogs::Abre(" SELECT CODITIMO, CODICMOV FROM CA_" + h +
                                              "CMOV WHERE RELAINTE = " + N(movimiento));
            if (!e.Eof()) {
                moneda = Moneda(catalogs::Entero(e, "CODITIMO"));
                const int32_t entregado = catalogs::Entero(e, "CODICMOV");
                ado::Recordset le = lineas(entregado);
                for (; !le.Eof(); le.MoveNext())
                    fila(impresion ? movimiento : entregado, impresion ? "I" : catalogs::Texto(le, "TIPODESG"),
                         catalogs::Numero(le, "EQUIVALE"), catalogs::Numero(le, "CANTDIST"), "", moneda);
                catalogs::Cierra(le);
            }
            catalogs::Cierra(e);
        }
        catalogs::Cierra(d);
        catalogs::Cierra(m);
        hallado = true;
    });
    return ok && hallado;
}

bool Entidad_Llena(int32_t empresa, int32_t maquina, const std::string& modulo, int32_t origen, int32_t entidad,
                   int32_t otro_origen) {
    std::string filtro;
    const std::string base = "WHERE CODIEMPR = " + N(empresa);
    if (modulo == "PR") {
        filtro = base + " AND CODIPRES = " + N(entidad) + " AND (CODIORIG = " + N(origen);
        if (otro_origen > 0) filtro += " OR CODIORIG = " + N(otro_origen);
        filtro += ")";
    } else if (modulo == "AH" || modulo == "AP" || modulo == "FO") {
        const char* columna = modulo == "AH" ? " AND CODIAHOR = " : modulo == "AP" ? " AND CODICERT = " : " AND CODIINVE = ";
        filtro = base + columna + N(entidad) + " AND CODIORIG = " + N(origen);
    } else if (modulo == "CA") {
        filtro = base + " AND CODITRAN = " + N(origen);
    } else {
        return false;
    }
    int32_t movimiento = 0;
    bool historico = false;
    const bool ok = Rutinas::Protege("CajaMovi_ImprimeDesgloseEntidad", [&] {
        TDatCon::ConRep().Execute("DELETE FROM TCADESG WHERE NUMEMAQU = " + N(maquina));
        ado::Recordset t = catalogs::Abre("SELECT TOP 1 CODITRAN FROM CA_TRAN " + filtro);
        if (t.Eof()) return;
        const int32_t transaccion = catalogs::Entero(t, "CODITRAN");
        catalogs::Cierra(t);
        historico = false;
        ado::Recordset m = catalogs::Abre("SELECT TOP 1 CODICMOV FROM CA_CMOV WHERE CODIEMPR = " + N(empresa) +
                                          " AND CODITRAN = " + N(transaccion));
        if (m.Eof()) {
            historico = true;
            m = catalogs::Abre("SELECT TOP 1 CODICMOV FROM CA_HCMOV WHERE CODIEMPR = " + N(empresa) +
                               " AND CODITRAN = " + N(transaccion));
        }
        movimiento = m.Eof() ? -1 : catalogs::Entero(m, "CODICMOV");
        catalogs::Cierra(m);
    });
    if (!ok) return false;
    // Whether the movement could be written does not change the answer: a
    // receipt without breakdown rows still prints.
    if (movimiento != 0) Movimiento_Llena(empresa, maquina, movimiento, historico);
    return true;
}

}  // namespace Desglose_Caja
