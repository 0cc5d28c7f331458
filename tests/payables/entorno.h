#pragma once
// A fresh server with the session's main connection open on it: company 1
// with a cash and a payables account, branch 1, user 1, the current journal
// pair, and a scripted user in front of the message boxes. Payable
// transactions and posted entries are added as the tests need them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/user.h"
#include "support/fixture.h"
#include "support/sesion_prueba.h"

namespace prueba {

class Entorno {
public:
    Entorno();
    ~Entorno();
    fixture::TestServer srv{{"AD", "GE", "CH", "SE", "CO", "MO", "EF", "CA", "CP", "CC", "T", "TSERVCUE", "IN"}};
    fixture::SesionPrueba sesion{srv};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::vector<std::string> Mensajes() const;
    void Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores);

    // An active invoice ("F") or debit note of supplier `suplidor` owed whole.
    int32_t Factura(int32_t suplidor, const std::string& documento, double monto, const std::string& tipo = "F");
    // A payment of the supplier; with `asiento` its posted entry.
    int32_t Pago(int32_t suplidor, const std::string& documento, double monto, int32_t asiento = 0);
    // Posts an entry debiting payables (2101) and crediting cash (1101) by
    // `monto`; its code in CO_TRAN.
    int32_t Asiento(double monto);
    double Saldo_Cuenta(int32_t cuenta);  // BALAACTU
    double Balance(int32_t transaccion);  // BALAPEND (0 for Null)
    std::string Cancelacion(int32_t transaccion);  // FCANTRAN as YYYY-MM-DD ("" for Null)
    std::string Estado(int32_t transaccion);
    double Valor(const std::string& sql);
    std::string Texto(const std::string& sql);
};

inline constexpr int32_t kCaja = 10;
inline constexpr int32_t kCxp = 11;

}  // namespace prueba
