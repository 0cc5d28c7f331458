// Savings accounts: balances through the database, garnishment, movement dates.
#include "deposits/tconaho.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "deposits/procedimiento_int.h"
#include "vb/error.h"

using deposits::Abre;
using deposits::Parametro;

namespace {

std::string N(long long v) { return std::to_string(v); }

// The first or the last movement of the account (by code).
bool Movimiento(const char* nombre, int32_t empresa, int32_t cuenta, bool ultimo, std::string& fecha) {
    bool hay = false;
    Rutinas::Protege(nombre, [&] {
        ado::Recordset rs;
        const std::string orden = ultimo ? " ORDER BY CODIMOVI DESC" : " ORDER BY CODIMOVI";
        Abre(rs,
             ultimo ? "SELECT TOP 1 * FROM AH_MOVI WHERE CODIEMPR=" + N(empresa) + " AND CODIAHOR=" + N(cuenta) +
                          " ORDER BY CODIMOVI desc"
                    : "SELECT TOP 1 * FROM AH_MOVI WHERE CODIEMPR = " + N(empresa) + " AND CODIAHOR = " + N(cuenta) +
                          " ORDER BY CODIMOVI",
             "SELECT TOP 1 * FROM AH_MOVI WHERE CODIEMPR = @CODIEMPR AND CODIAHOR = @CODIAHOR" + orden,
             " @CODIEMPR INT, @CODIAHOR INT", " @CODIEMPR=" + N(empresa) + ", @CODIAHOR=" + N(cuenta));
        if (!rs.Eof()) {
            fecha = LVelm::Valor_Texto(rs("FECHMOVI").Value());
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

}  // namespace

TConAho::TConAho() = default;
TConAho::~TConAho() = default;

bool TConAho::Ahorro_Balance(int32_t Empr, int32_t CODIAHOR, double& DISP, double& Tran, double& PIGN,
                             const std::string& fecha, int32_t CODIPRES, bool SINTRANSITO, bool SoloMovimientos,
                             bool BalanceLiquidacion) {
    return Rutinas::Protege("Ahorro_Balance", [&] {
        const std::vector<vb::Variant> r = deposits::Ejecuta(
            "pa_Ahorro_Balance",
            {{"CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(Empr)},
             {"CODIAHOR", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIAHOR)},
             {"DISP", ado::adDouble, ado::adParamInputOutput, 53, vb::Variant(DISP)},
             {"TRAN", ado::adDouble, ado::adParamInputOutput, 53, vb::Variant(Tran)},
             {"PIGN", ado::adDouble, ado::adParamInputOutput, 53, vb::Variant(PIGN)},
             {"FECHA", ado::adDBDate, ado::adParamInput, 0, deposits::Fecha_Parametro(fecha)},
             {"CODIPRES", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIPRES)},
             {"SinTransito", ado::adTinyInt, ado::adParamInput, 3, vb::Variant(int16_t{SINTRANSITO ? 1 : 0})},
             {"@SoloMovimientos", ado::adTinyInt, ado::adParamInput, 3, vb::Variant(int16_t{SoloMovimientos ? 1 : 0})},
             {"@BalanceLiquidacion", ado::adTinyInt, ado::adParamInput, 3,
              vb::Variant(int16_t{BalanceLiquidacion ? 1 : 0})}});
        deposits::Lee_Salida(r[2], DISP);
        deposits::Lee_Salida(r[3], Tran);
        deposits::Lee_Salida(r[4], PIGN);
    });
}

bool TConAho::Ahorro_BalanceEntreFecha(int32_t Empr, int32_t CODIAHOR, const std::string& Fdesde,
                                       const std::string& Fhasta, int32_t CANTDIAS, int32_t DIASEVDE,
                                       const std::string& TIPCAL, double& Balance, int16_t EVALBMNC, int16_t EVALBMND,
                                       int16_t BalanceFinPeriodo) {
    return Rutinas::Protege("Ahorro_BalanceEntreFecha", [&] {
        const std::vector<vb::Variant> r = deposits::Ejecuta(
            "pa_Ahorro_BalanceEntreFecha",
            {{"CODIEMPR", ado::adInteger, ado::adParamInput, 10, vb::Variant(Empr)},
             {"CODIAHOR", ado::adInteger, ado::adParamInput, 10, vb::Variant(CODIAHOR)},
             {"FDESDE", ado::adDBDate, ado::adParamInput, 0, deposits::Fecha_Parametro(Fdesde)},
             {"FHASTA", ado::adDBDate, ado::adParamInput, 0, deposits::Fecha_Parametro(Fhasta)},
             {"CANDIA", ado::adInteger, ado::adParamInput, 10, vb::Variant(CANTDIAS)},
             {"DIAEVA", ado::adInteger, ado::adParamInput, 10, vb::Variant(DIASEVDE)},
             {"TIPCAL", ado::adVarChar, ado::adParamInput, 0, vb::Variant(TIPCAL), 2},
             {"BALANC", ado::adDouble, ado::adParamInputOutput, 53, vb::Variant(Balance)},
             {"EVALBMNC", ado::adTinyInt, ado::adParamInput, 3, vb::Variant(EVALBMNC)},
             {"EVALBMND", ado::adTinyInt, ado::adParamInput, 3, vb::Variant(EVALBMND)},
             {"BalanceFinPeriodo", ado::adTinyInt, ado::adParamInput, 3, vb::Variant(BalanceFinPeriodo)}});
        deposits::Lee_Salida(r[7], Balance);
    });
}

bool TConAho::Ahorro_FechaPrimerMovimiento(int32_t Empr, int32_t CODIAHOR, std::string& fecha) {
    return Movimiento("Ahorro_FechaPrimerMovimiento", Empr, CODIAHOR, false, fecha);
}

bool TConAho::Ahorro_FechaUltimoMovimiento(int32_t Empr, int32_t CODIAHOR, std::string& fecha) {
    return Movimiento("Ahorro_FechaUltimoMovimiento", Empr, CODIAHOR, true, fecha);
}

bool TConAho::Ahorro_FechaPrimerUltimoMovimiento(int32_t Empr, int32_t CODIAHOR, std::string& Fecini,
                                                 std::string& Fecfin) {
    bool hay = false;
    Rutinas::Protege("Ahorro_FechaPrimerUltimoMovimiento", [&] {
        ado::Recordset rs;
        Abre(rs, "SELECT * FROM AH_MOVI WHERE CODIEMPR=" + N(Empr) + " AND CODIAHOR=" + N(CODIAHOR) + " ORDER BY CODIMOVI ",
             "SELECT * FROM AH_MOVI WHERE CODIEMPR = @CODIEMPR AND CODIAHOR = @CODIAHOR ORDER BY CODIMOVI",
             " @CODIEMPR INT, @CODIAHOR INT", " @CODIEMPR=" + N(Empr) + ", @CODIAHOR=" + N(CODIAHOR));
        if (!rs.Eof()) {
            Fecini = LVelm::Valor_Texto(rs("FECHMOVI").Value());
            rs.MoveLast();
            Fecfin = LVelm::Valor_Texto(rs("FECHMOVI").Value());
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConAho::Ahorro_Embargado_Monto(int32_t CODIAHOR, double& Montemba, std::string& NOTA_EMBA) {
    Montemba = 0;
    NOTA_EMBA.clear();
    return Rutinas::Protege("Ahorro_Embargado_Monto", [&] {
        ado::Recordset rs;
        Abre(rs, "SELECT * FROM AH_PIGN WHERE CODIAHOR=" + N(CODIAHOR) + " AND ESTAPIGN='A' AND TIPOPIGN=1 AND EMBAPIGN=1",
             "SELECT * FROM AH_PIGN WHERE CODIAHOR=@CODIAHOR AND ESTAPIGN='A' AND TIPOPIGN=1 AND EMBAPIGN=1",
             " @CODIAHOR INT", " @CODIAHOR=" + N(CODIAHOR));
        if (!rs.Eof()) {
            Montemba = LVelm::Valor_Numerico(rs("MONTPIGN").Value());
            NOTA_EMBA = LVelm::Valor_Texto(rs("NOTAESTA").Value());
        }
        rs.Close();
    });
}
