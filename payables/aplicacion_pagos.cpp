#include "payables/aplicacion_pagos.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "vb/date.h"
#include "vb/format.h"

namespace Aplicacion_Pagos {

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;

double Aplica(double balance, double& restante, double& monto) {
    if (monto == 0) {
        if (balance <= restante) {
            restante = Rutinas::Redondea(restante - balance);
            monto = balance;
            return 0;
        }
        monto = restante;
        restante = 0;
        return Rutinas::Redondea(balance - monto);
    }
    if (monto > restante) {
        monto = restante;
        restante = 0;
    } else {
        restante = Rutinas::Redondea(restante - monto);
    }
    return Rutinas::Redondea(balance - monto);
}

std::string Ultima_Fecha(const Libro& libro, int32_t tercero, int32_t documento, const std::string& fecha) {
    ado::Recordset rs = Abre("SELECT MAX(FECHREFE) AS FEC FROM " + std::string(libro.referencias) + " WHERE " +
                             libro.tercero + "=" + N(tercero) + " AND REFECODI=" + N(documento) +
                             " AND ESTAREFE='A' ");
    std::string r = fecha;
    if (Hay_Fila(rs)) {
        const vb::Variant max = rs("FEC").Value();
        const auto dada = vb::ParseDate(fecha);
        if (Columnas::Es_Fecha(max)) {
            const std::string texto = Columnas::Texto_Fecha(max);
            const auto ultima = vb::ParseDate(texto);
            if (ultima && (!dada || ultima->serial > dada->serial)) r = texto;
        }
    }
    catalogs::Cierra(rs);
    return r;
}

bool Balance_Antes(const Libro& libro, int32_t empresa, int32_t referencia, const std::string& fecha,
                   int32_t documento, double& monto, std::string& compfisc, std::string& compfsec,
                   std::string& ticomfis) {
    monto = 0;
    ado::Recordset rs = Abre("SELECT * FROM " + std::string(libro.transacciones) + " WHERE CODIEMPR = " +
                             N(empresa) + " AND ESTATRAN = 'A' AND CODITRAN = " + N(documento));
    if (!Hay_Fila(rs)) {
        catalogs::Cierra(rs);
        return false;
    }
    const Columnas::Columna columnas[] = {
        {"MONTTRAN", &monto, Columnas::Lee::Numero},
        {"COMPFISC", &compfisc, Columnas::Lee::Texto},
        {"COMPFSEC", &compfsec, Columnas::Lee::Texto},
        {"TICOMFIS", &ticomfis, Columnas::Lee::Texto},
    };
    Columnas::Lee_Fila(columnas, rs);
    catalogs::Cierra(rs);
    const auto d = vb::ParseDate(fecha);
    const std::string hasta = d ? vb::Format(*d, "mm/dd/yyyy") : std::string();
    ado::Recordset refs = Abre("SELECT * FROM " + std::string(libro.vista_refe) + " WHERE CODIEMPR = " + N(empresa) +
                               " AND ESTAREFE = 'A' AND REFECODI = " + N(documento) + " AND FECHREFE <= '" + hasta +
                               "' ORDER BY FECHREFE, CODIREFE");
    while (Hay_Fila(refs)) {
        if (catalogs::Entero(refs, "CODIREFE") == referencia) break;
        monto = Rutinas::Redondea(monto - catalogs::Numero(refs, "MONTREFE"));
        refs.MoveNext();
    }
    catalogs::Cierra(refs);
    return true;
}

bool Recorre_Referencias(const Libro& libro, int32_t empresa, int32_t pago, const std::string& filtro_documento,
                         const Paso_Referencia& paso) {
    ado::Recordset refs = Abre("SELECT * FROM " + std::string(libro.vista_refe) + " WHERE CODIEMPR=" + N(empresa) +
                               " AND ESTAREFE='A' AND CODITRAN=" + N(pago) + " ORDER BY CODIREFE");
    while (Hay_Fila(refs)) {
        ado::Recordset doc = Abre("SELECT * FROM " + std::string(libro.transacciones) + " WHERE CODIEMPR = " +
                                  N(empresa) + " AND ESTATRAN = 'A'" + filtro_documento +
                                  " AND CODITRAN = " + N(catalogs::Entero(refs, "REFECODI")));
        const bool sigue = paso(doc, refs);
        catalogs::Cierra(doc);
        if (!sigue) {
            catalogs::Cierra(refs);
            return false;
        }
        refs.MoveNext();
    }
    catalogs::Cierra(refs);
    return true;
}

bool Devuelve(ado::Recordset& documento, const ado::Recordset& referencia) {
    if (!Hay_Fila(documento)) {
        Rutinas::Muestra_Mensaje(kSinDocumento);
        return false;
    }
    documento("BALAPEND") = vb::Variant(Rutinas::Redondea(catalogs::Numero(documento, "BALAPEND") +
                                                          catalogs::Numero(referencia, "MONTREFE")));
    documento("FCANTRAN") = Columnas::Fecha_O_Nulo(vb::Variant(std::string(kFechaAbierta)));
    return true;
}

}  // namespace Aplicacion_Pagos
