// Savings accounts: identifiers formed by the database (a new account's, a
// typed one completed with its check digit, the standardised one) and the
// holders and related persons of an account.
#include "deposits/tconaho.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "deposits/procedimiento_int.h"
#include "forms/lists.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
const char* kDeshace = "WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION";

}  // namespace

bool TConAho::Ahorro_FormaCodigo(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, const std::string& TIPOCUEN,
                                 std::string& IDENAHOR) {
    using namespace ado;
    return deposits::Forma_Identificador(
        "Ahorro_FormaCodigo", "pa_Ahorro_FormaCodigo",
        {{"IDENAHOR", adVarChar, adParamInputOutput, 0, vb::Variant(IDENAHOR), 14},
         {"CODIEMPR", adInteger, adParamInput, 10, vb::Variant(Empr)},
         {"CODISUCU", adInteger, adParamInput, 10, vb::Variant(CODISUCU)},
         {"CODIDIST", adInteger, adParamInput, 10, vb::Variant(CODIDIST)},
         {"TIPOCUEN", adVarChar, adParamInput, 0, vb::Variant(TIPOCUEN), 1},
         {"MODEIDEN", adTinyInt, adParamInput, 3, vb::Variant(static_cast<int16_t>(0))}},
        IDENAHOR);
}

bool TConAho::Ahorro_FormaCodigoManual(std::string& IDENAHOR, const std::string& TIPOCUEN) {
    using namespace ado;
    (void)TIPOCUEN;  // the check digit is the same for every kind of account
    return deposits::Forma_Identificador(
        "Ahorro_FormaCodigoManual", "pa_DigitoVerificador_IDManual",
        {{"IDENAHOR", adVarChar, adParamInputOutput, 0, vb::Variant(IDENAHOR), 14},
         {"MODEIDEN", adTinyInt, adParamInput, 3, vb::Variant(static_cast<int16_t>(0))}},
        IDENAHOR);
}

bool TConAho::Ahorro_FormaIdEstandar(int32_t Empr, const std::string& IDENAHOR, std::string& NUEVIDEN) {
    using namespace ado;
    // The procedure may leave a transaction of its own open on failure, and
    // nothing of it must outlive the call: the rollback goes out either way.
    const bool hecho = Rutinas::Protege(
        "Ahorro_FormaIdEstandar",
        [&] {
            const std::vector<vb::Variant> s = deposits::Ejecuta(
                "pa_Ahorro_FormaIdEstandar", {{"CODIEMPR", adInteger, adParamInput, 10, vb::Variant(Empr)},
                                              {"IDENAHOR", adVarChar, adParamInput, 0, vb::Variant(IDENAHOR), 15},
                                              {"NUEVIDEN", adVarChar, adParamInputOutput, 0, vb::Variant(NUEVIDEN), 28}});
            if (!s[2].IsNull() && !s[2].IsEmpty()) NUEVIDEN = LVelm::Valor_Texto(s[2]);
        },
        [&] { TDatCon::ConDat().Execute(kDeshace); });
    if (hecho) Rutinas::Sin_Reporte([&] { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); });
    return hecho;
}

bool TConAho::Ahorro_RelaCarga2(int32_t Empr, int32_t CODIAHOR, forms::ListControl& Lclie, forms::ListControl& Lrela,
                                forms::ComboBox& Cpers) {
    bool hay = false;
    Rutinas::Protege("Ahorro_RelaCarga2", [&] {
        hay = deposits::Carga_Titulares(deposits::kAhorro, Empr, CODIAHOR,
                                        "SELECT * FROM Qahcuen WHERE CODIAHOR = " + N(CODIAHOR), Lclie, Lrela, Cpers);
    });
    return hay;
}

bool TConAho::Ahorro_SpRegistraRela(int32_t CODEMP, int32_t CODIUNIC, forms::ListControl& Deta, int16_t Quien) {
    return deposits::Registra_Relacionados(deposits::kAhorro, "Ahorro_SpRegistraRela", CODEMP, CODIUNIC, Deta, Quien);
}

bool TConAho::Ahorro_ClieAutoriza(int32_t Empr, int32_t CODIAHOR, int32_t CODICLIE) {
    bool puede = false;
    Rutinas::Protege("Ahorro_ClieAutoriza", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AH_CUEN WHERE CODIAHOR=" + N(CODIAHOR));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const bool dueno = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())) == CODICLIE;
        rs.Close();
        puede = dueno || Rutinas::Select_Existe("SELECT * FROM AH_RELA WHERE CODIEMPR=" + N(Empr) +
                                                " AND CODIAHOR=" + N(CODIAHOR) + " AND CODICLIE=" + N(CODICLIE) +
                                                " AND TIPOPERS='A'");
    });
    return puede;
}
