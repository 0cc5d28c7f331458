// Inter-branch charges: every branch of an entry stays balanced on its own
// through a receivable line of one branch and a payable line of the other,
// gathered in two work lists and then turned into entry lines marked "*".
#include "ledger/tcontra.h"

#include <cmath>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "ledger/cuentas_sucursal.h"
#include "ledger/tconcue.h"
#include "ledger/tcontra_int.h"
#include "vb/strings.h"

using namespace tcontra;

namespace {

// Adds a signed amount to an account line and to its (line, branch) line.
void Acumula(forms::ListControl& Lcuentas, forms::ListControl& Lsucursales, int32_t sucursal, int32_t cuenta,
             double monto) {
    int32_t fila = -1;
    for (int32_t k = 0; k < Lcuentas.ListCount(); ++k)
        if (static_cast<int32_t>(Numero(Lcuentas.List(k), Cargo::Cuenta)) == cuenta) {
            fila = k;
            break;
        }
    if (fila < 0) {
        Lcuentas.AddItem(Ajusta(std::to_string(cuenta), Cargo::Cuenta.ancho) + Ajusta("0", Cargo::Suma.ancho));
        fila = Lcuentas.ListCount() - 1;
    }
    const std::string linea = Lcuentas.List(fila);
    Lcuentas.List(fila, Campo(linea, Cargo::Cuenta) +
                            Ajusta(Texto_Numero(Rutinas::Redondea(Numero(linea, Cargo::Suma) + monto)), Cargo::Suma.ancho));
    int32_t fs = -1;
    for (int32_t k = 0; k < Lsucursales.ListCount(); ++k) {
        const std::string l = Lsucursales.List(k);
        if (static_cast<int32_t>(Numero(l, Cargo::Indice)) == fila &&
            static_cast<int32_t>(Numero(l, Cargo::Sucursal)) == sucursal) {
            fs = k;
            break;
        }
    }
    if (fs < 0) {
        Lsucursales.AddItem(Ajusta(std::to_string(fila), Cargo::Indice.ancho) +
                            Ajusta(std::to_string(sucursal), Cargo::Sucursal.ancho) + Ajusta("0", Cargo::Monto.ancho));
        fs = Lsucursales.ListCount() - 1;
    }
    const std::string ls = Lsucursales.List(fs);
    Lsucursales.List(fs, Ajusta(Campo(ls, Cargo::Indice), Cargo::Indice.ancho) +
                             Ajusta(Campo(ls, Cargo::Sucursal), Cargo::Sucursal.ancho) +
                             Ajusta(Texto_Numero(Rutinas::Redondea(Numero(ls, Cargo::Monto) + monto)), Cargo::Monto.ancho));
}

}  // namespace

bool TConTra::Asiento_CargoEntreSucursales_ValidaSucursal(int32_t EMPRESA, int16_t EMPR_COCAAS, bool automatico) {
    if (EMPR_COCAAS != 1) return true;
    bool r = false;
    Rutinas::Protege("Asiento_CargoEntreSucursales_ValidaSucursal", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CODISUCU FROM GE_SUCU WHERE CODIEMPR = " + std::to_string(EMPRESA) +
                                      " AND (CUCOCXCO IS NULL OR CUCOCXPA IS NULL)");
        const bool falta = !rs.Eof();
        rs.Close();
        if (falta) {
            Rutinas::Muestra_Mensaje("Existen sucursales sin configuración de cuentas x pagar y/o cuenta x cobrar "
                                     "para los cargos entre sucursales.",
                                     automatico);
            return;
        }
        r = true;
    });
    return r;
}

bool TConTra::BuscaCuentaSucursal(int32_t sucursal, const std::string& lado, int32_t otra, int32_t& cuenta,
                                  bool automatico) {
    cuenta = 0;
    bool r = false;
    Rutinas::Protege("Asiento_CargoEntreSucursales_BuscaCuenta", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODIEMPR, CUCOCXCO, CUCOCXPA FROM GE_SUCU WHERE CODISUCU = " +
                                      std::to_string(sucursal));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const int32_t empresa = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIEMPR").Value()));
        cuenta = static_cast<int32_t>(LVelm::Valor_Numerico(rs(lado == "C" ? "CUCOCXCO" : "CUCOCXPA").Value()));
        rs.Close();
        if (cuenta <= 0) {
            Rutinas::Muestra_Mensaje("No se ha configurado la cuenta para cargo entre sucursales", automatico);
            return;
        }
        if (otra > 0)
            cuenta = static_cast<int32_t>(LVelm::Valor_Numerico(
                LVelm::Cuenta_Sucursal(empresa, vb::Variant(cuenta), vb::Variant(otra))));
        r = true;
    });
    return r;
}

bool TConTra::Asiento_CargoEntreSucursales2(int16_t EMPR_COCAAS, int32_t SucursalCxC, int32_t SucursalCxP,
                                            int32_t& CuentaCxC, int32_t& CuentaCxP, bool automatico) {
    CuentaCxC = 0;
    CuentaCxP = 0;
    if (!(EMPR_COCAAS == 1 && SucursalCxC != SucursalCxP)) return true;
    if (SucursalCxC < 1) {
        Rutinas::Muestra_Mensaje("Debe especificar la sucursal de la cuenta x cobrar", automatico);
        return false;
    }
    if (SucursalCxP < 1) {
        Rutinas::Muestra_Mensaje("Debe especificar la sucursal de la cuenta x pagar", automatico);
        return false;
    }
    if (!BuscaCuentaSucursal(SucursalCxC, "C", SucursalCxP, CuentaCxC, automatico)) return false;
    if (!BuscaCuentaSucursal(SucursalCxP, "P", SucursalCxC, CuentaCxP, automatico)) return false;
    if (CuentaCxC < 1) {
        Rutinas::Muestra_Mensaje("Debe especificar la cuenta x cobrar", automatico);
        return false;
    }
    if (CuentaCxP < 1) {
        Rutinas::Muestra_Mensaje("Debe especificar la cuenta x pagar", automatico);
        return false;
    }
    return true;
}

bool TConTra::Asiento_CargoEntreSucursales(int16_t EMPR_COCAAS, forms::ListControl& Lcuentas,
                                           forms::ListControl& Lsucursales, int32_t SucursalCxC, int32_t SucursalCxP,
                                           double Monto, bool automatico) {
    if (!(EMPR_COCAAS == 1 && Monto > 0 && SucursalCxC != SucursalCxP)) return true;
    int32_t cxc = 0, cxp = 0;
    if (!Asiento_CargoEntreSucursales2(EMPR_COCAAS, SucursalCxC, SucursalCxP, cxc, cxp, automatico)) return false;
    bool r = false;
    Rutinas::Protege("Asiento_CargoEntreSucursales", [&] {
        Acumula(Lcuentas, Lsucursales, SucursalCxC, cxc, Monto);
        Acumula(Lcuentas, Lsucursales, SucursalCxP, cxp, -Monto);
        r = true;
    });
    return r;
}

bool TConTra::Asiento_CargoEntreSucursales_AgregaDetalle(forms::ListControl& Lcuentas,
                                                         forms::ListControl& Lsucursales, forms::ListControl& Lista,
                                                         forms::ListControl& Lsucu, forms::ListControl& Ldesu,
                                                         forms::ListControl& Lproy, forms::ListControl& Ldepr,
                                                         bool automatico, bool BuscaCuenta) {
    for (int32_t i = 0; i < Lcuentas.ListCount(); ++i) {
        Lsucu.Clear();
        Lproy.Clear();
        const std::string linea = Lcuentas.List(i);
        const int32_t cuenta = static_cast<int32_t>(Numero(linea, Cargo::Cuenta));
        const double suma = Numero(linea, Cargo::Suma);
        const double credito = suma < 0 ? std::fabs(suma) : 0;
        const double debito = suma < 0 ? 0 : std::fabs(suma);
        for (int32_t k = 0; k < Lsucursales.ListCount(); ++k) {
            const std::string ls = Lsucursales.List(k);
            if (static_cast<int32_t>(Numero(ls, Cargo::Indice)) != i) continue;
            const double monto = Rutinas::Redondea(std::fabs(Numero(ls, Cargo::Monto)));
            Lsucu.AddItem(Ajusta(std::string(Item::Vacio, ' ') + Derecha(Texto_Numero(monto), Item::MontoSimple),
                                 Item::Cabeza) +
                          vb::Trim(Campo(ls, Cargo::Sucursal)));
        }
        std::string iden, nombre;
        if (BuscaCuenta) {
            TConCue cue;
            cue.Cuenta_Busca(Sesion::Codigo_Empresa, vb::Variant(cuenta));
            iden = cue.CUE_IDE;
            nombre = cue.CUE_NOM;
        }
        int32_t indice = -1;
        if (!Transa_ListLlena(indice, cuenta, iden, nombre, Rutinas::Redondea(debito), Rutinas::Redondea(credito),
                              Lista, &Lsucu, Ldesu, &Lproy, Ldepr, "*"))
            Rutinas::Muestra_Mensaje("No se pudo cargar los datos al listbox", automatico);
    }
    return true;
}

bool TConTra::Asiento_CargoEntreSucursales_AgregaDetalleCheque(int32_t EMPRESA, int32_t CODIOPER, int32_t CODIBANC,
                                                               forms::ListControl& Lcuentas,
                                                               forms::ListControl& Lsucursales) {
    bool r = false;
    Rutinas::Protege("Asiento_CargoEntreSucursales_AgregaDetalleCheque", [&] {
        if (Lcuentas.ListCount() > 0) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT TOP 0 * FROM CH_ASIE");
            for (int32_t i = 0; i < Lcuentas.ListCount(); ++i) {
                const std::string linea = Lcuentas.List(i);
                rs.AddNew();
                rs("CODIEMPR").Value(vb::Variant(EMPRESA));
                rs("CODIOPER").Value(vb::Variant(CODIOPER));
                rs("CODIBANC").Value(vb::Variant(CODIBANC));
                rs("CODICUEN").Value(vb::Variant(static_cast<int32_t>(Numero(linea, Cargo::Cuenta))));
                rs("MONTASIE").Value(vb::Variant(Numero(linea, Cargo::Suma)));
                rs.Update();
                const std::string codiasie = rs("CODIASIE").Value().ToString();
                for (int32_t k = 0; k < Lsucursales.ListCount(); ++k) {
                    const std::string ls = Lsucursales.List(k);
                    if (static_cast<int32_t>(Numero(ls, Cargo::Indice)) != i) continue;
                    TDatCon::ConDat().Execute(
                        "INSERT INTO CH_ASIS (CODIASIE, CODISUCU, MONTSUCU) VALUES (" + codiasie + ", " +
                        std::to_string(static_cast<int32_t>(Numero(ls, Cargo::Sucursal))) + ", " +
                        Rutinas::Como_Texto(vb::Variant(Numero(ls, Cargo::Monto))) + ")");
                }
            }
            rs.Close();
        }
        TDatCon::ConDat().Execute("DELETE FROM CH_OPCS WHERE CODIOPER = " + std::to_string(CODIOPER));
        r = true;
    });
    return r;
}

bool TConTra::DetalleAsiento_CargoEntreSucursalesElimina(forms::ListControl& Lista, forms::ListControl& Ldesu,
                                                         forms::ListControl& Ldepr) {
    bool r = false;
    Rutinas::Protege("DetalleAsiento_CargoEntreSucursalesElimina", [&] {
        bool quitado = true;
        while (quitado) {
            quitado = false;
            for (int32_t i = 0; i < Lista.ListCount(); ++i) {
                if (vb::Trim(Campo(Lista.List(i), Linea::Marca)) != "*") continue;
                Lista.RemoveItem(i);
                if (i < Ldesu.ListCount()) Ldesu.RemoveItem(i);
                if (i < Ldepr.ListCount()) Ldepr.RemoveItem(i);
                quitado = true;
                break;
            }
        }
        r = true;
    });
    return r;
}

bool TConTra::DetalleAsiento_CargoEntreSucursales(int16_t EMPR_COCAAS, forms::ListControl& Lcuentas,
                                                  forms::ListControl& Lsucursales, forms::ListControl& Lista,
                                                  forms::ListControl& Ldesu, forms::ListControl& Ldepr,
                                                  int32_t SucursalCxC, bool automatico, bool /*DesdeCxP*/) {
    Lsucursales.Clear();
    Lcuentas.Clear();
    if (EMPR_COCAAS != 1 || Ldesu.ListCount() == 0 || SucursalCxC < 1) return true;
    if (!DetalleAsiento_CargoEntreSucursalesElimina(Lista, Ldesu, Ldepr)) return false;
    for (int32_t i = 0; i < Ldesu.ListCount(); ++i) {
        const std::string empacado = Ldesu.List(i);
        const int32_t n = Cuenta_Trozos(empacado);
        for (int32_t k = 0; k < n; ++k) {
            const std::string trozo = vb::Mid(empacado, 1 + int64_t{k} * Trozo::Ancho, Trozo::Ancho);
            const int32_t sucursal = static_cast<int32_t>(Numero(trozo, Trozo::Codigo));
            const double monto = Rutinas::Valor_Decimal(vb::Trim(Campo(trozo, Trozo::Monto)));
            int32_t cxc = 0, cxp = 0;
            if (!BuscaCuentaSucursal(SucursalCxC, "C", sucursal, cxc, automatico)) return false;
            if (!BuscaCuentaSucursal(sucursal, "P", SucursalCxC, cxp, automatico)) return false;
            if (cxc < 1) {
                Rutinas::Muestra_Mensaje("Debe especificar la cuenta x cobrar", automatico);
                return false;
            }
            if (cxp < 1) {
                Rutinas::Muestra_Mensaje("Debe especificar la cuenta x pagar", automatico);
                return false;
            }
            if (sucursal == SucursalCxC) continue;
            bool hecho = false;
            Rutinas::Protege("DetalleAsiento_CargoEntreSucursales", [&] {
                Acumula(Lcuentas, Lsucursales, SucursalCxC, cxc, monto);
                Acumula(Lcuentas, Lsucursales, sucursal, cxp, -monto);
                hecho = true;
            });
            if (!hecho) return false;
        }
    }
    return true;
}
