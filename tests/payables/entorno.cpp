#include "entorno.h"

#include "core/data/sesion.h"
#include "forms/lists.h"
#include "ledger/tcontra.h"
#include "vb/variant.h"

namespace prueba {

Entorno::Entorno() {
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Usuario = 1;
    Sesion::Tabla_Transacciones = "CO_TRAN";
    Sesion::Tabla_Asientos = "CO_ASIE";
    Inserta("AD_EMPR", "CODIEMPR, IDENEMPR, NOMBEMPR, COCAASSU", "(1, 'COOP', 'COOPERATIVA', 0)");
    Inserta("CO_CUEN", "CODIEMPR, CODICUEN, IDENCUEN, NOMBCUEN, TITUCUEN, CANTSUBC, SUCUCUEN, ESTACUEN",
            "(1, 10, '1101', 'CAJA GENERAL', 0, 0, NULL, 'A'), (1, 11, '2101', 'CUENTAS POR PAGAR', 0, 0, NULL, 'A')");
    Inserta("GE_SUCU", "CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU", "(1, 1, '001', 'PRINCIPAL')");
    srv.Exec("INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (1, 1)");
}

Entorno::~Entorno() = default;

std::vector<std::string> Entorno::Mensajes() const { return usuario->messageTexts(); }

void Entorno::Inserta(const std::string& tabla, const std::string& columnas, const std::string& valores) {
    fixture::Inserta_Con_Codigos(srv, tabla, columnas, valores);
}

namespace {
std::string Q(const std::string& s) { return "'" + s + "'"; }
}  // namespace

int32_t Entorno::Factura(int32_t suplidor, const std::string& documento, double monto, const std::string& tipo) {
    srv.Exec("INSERT INTO CP_TRAN (CODIEMPR, CODISUPL, DOCUTRAN, FECHTRAN, TIPOTRAN, MONTTRAN, MONTOTRO, DIASFACT, "
             "PRONPAGO, BALAPEND, FCANTRAN, ENCONTA, ESTATRAN) VALUES (1, " + std::to_string(suplidor) + ", " +
             Q(documento) + ", '12/01/2026', " + Q(tipo) + ", " + std::to_string(monto) + ", 0, 30, 0, " +
             std::to_string(monto) + ", '12/31/2079', '', 'A')");
    return static_cast<int32_t>(Valor("SELECT MAX(CODITRAN) FROM CP_TRAN"));
}

int32_t Entorno::Pago(int32_t suplidor, const std::string& documento, double monto, int32_t asiento) {
    srv.Exec("INSERT INTO CP_TRAN (CODIEMPR, CODISUPL, DOCUTRAN, FECHTRAN, TIPOTRAN, MONTTRAN, MONTOTRO, DIASFACT, "
             "PRONPAGO, ENCONTA, TRANCONT, ESTATRAN) VALUES (1, " + std::to_string(suplidor) + ", " + Q(documento) +
             ", '12/10/2026', 'P', " + std::to_string(monto) + ", 0, 0, 0, " +
             (asiento > 0 ? "'\xC2\xBB', " + std::to_string(asiento) : std::string("'', NULL")) + ", 'A')");
    return static_cast<int32_t>(Valor("SELECT MAX(CODITRAN) FROM CP_TRAN"));
}

int32_t Entorno::Asiento(double monto) {
    TConTra tra;
    forms::ListBox lista{nullptr, "Detalle"}, lsucu{nullptr, "Lsucu"}, ldesu{nullptr, "Ldesu"},
        lproy{nullptr, "Lproy"}, ldepr{nullptr, "Ldepr"};
    tra.Transa_ListLlenaSuc(-1, kCxp, "2101", "CUENTAS POR PAGAR", monto, 0, 1, lista, lsucu, ldesu, lproy, ldepr, "");
    tra.Transa_ListLlenaSuc(-1, kCaja, "1101", "CAJA GENERAL", 0, monto, 1, lista, lsucu, ldesu, lproy, ldepr, "");
    tra.TRA_TIP = "CP";
    tra.TRA_FEC = "10/12/2026";
    int32_t numero = 0;
    tra.Transa_Registra(1, numero, "CO_TRAN", 0);
    tra.Transa_DetaRegis(1, numero, "CO_ASIE", lista, -1, 1, ldesu, ldepr);
    return numero;
}

double Entorno::Saldo_Cuenta(int32_t cuenta) {
    return Valor("SELECT BALAACTU FROM CO_CUEN WHERE CODICUEN = " + std::to_string(cuenta));
}

double Entorno::Balance(int32_t transaccion) {
    return Valor("SELECT BALAPEND FROM CP_TRAN WHERE CODITRAN = " + std::to_string(transaccion));
}

std::string Entorno::Cancelacion(int32_t transaccion) {
    return Texto("SELECT CONVERT(VARCHAR(10), FCANTRAN, 120) FROM CP_TRAN WHERE CODITRAN = " +
                 std::to_string(transaccion));
}

std::string Entorno::Estado(int32_t transaccion) {
    return Texto("SELECT ESTATRAN FROM CP_TRAN WHERE CODITRAN = " + std::to_string(transaccion));
}

double Entorno::Valor(const std::string& sql) {
    const vb::Variant v = srv.Value(sql);
    return v.IsNull() || v.IsEmpty() ? 0 : v.ToDouble();
}

std::string Entorno::Texto(const std::string& sql) {
    const vb::Variant v = srv.Value(sql);
    return v.IsNull() || v.IsEmpty() ? std::string() : v.ToString();
}

}  // namespace prueba
