// Savings accounts and certificates: one pledge or release registered for
// the loan side, and the ledger accounts of a savings account (its own and
// its pledge account) taken from its product.
#include "deposits/tconaho.h"
#include "deposits/tconing.h"

#include "ado/ado.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "deposits/procedimiento_int.h"
#include "ledger/cuentas_sucursal.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

// The fourteen parameters of pa_Ahorro_PignRegistra2 / pa_Aportacion_PignRegistra2;
// the optional ones go unset (Null) as the callers' rules say.
bool Registra_Pign2(const char* procedimiento, const char* rutina, const char* columna, int32_t CODIUNIC,
                    int32_t CODEMP, int32_t cuenta, int32_t CODIUSUA, const std::string& FechPign, double MontPign,
                    int32_t TIPOPIGN, const std::string& DescPign, const std::string& NOTAESTA, int32_t CODIPRES,
                    double PIGNCONT, int32_t CODIORIG, const vb::Variant& CodiActi) {
    using namespace ado;
    const vb::Variant nulo(vb::Null);
    const double acti = LVelm::Valor_Numerico(CodiActi);
    std::vector<Rutinas::ParametroSP> p{
        {"CODIUNIC", adInteger, adParamInput, 0, vb::Variant(CODIUNIC)},
        {columna, adInteger, adParamInput, 0, vb::Variant(cuenta)},
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(CODEMP)},
        {"CODIUSUA", adInteger, adParamInput, 0, vb::Variant(CODIUSUA)},
        {"FECHPIGN", adDate, adParamInput, 0, deposits::Fecha_Parametro(FechPign)},
        {"MONTPIGN", adDouble, adParamInput, 0, vb::Variant(MontPign)},
        {"TIPOPIGN", adInteger, adParamInput, 0, vb::Variant(TIPOPIGN)},
        {"DESCPIGN", adVarChar, adParamInput, 75, vb::Variant(vb::Left(DescPign, 75))},
        {"NOTAESTA", adVarChar, adParamInput, 50, vb::Variant(vb::Left(NOTAESTA, 50))},
        {"CODIPRES", adInteger, adParamInput, 0, CODIPRES > 0 ? vb::Variant(CODIPRES) : nulo},
        {"PIGNCONT", adDouble, adParamInput, 0, PIGNCONT >= 0 ? vb::Variant(PIGNCONT) : nulo},
        {"CODIORIG", adInteger, adParamInput, 0, CODIORIG != 0 ? vb::Variant(CODIORIG) : nulo},
        {"CODIACTI", adInteger, adParamInput, 0, acti > 0 ? vb::Variant(static_cast<int32_t>(acti)) : nulo},
        {"sinCommit", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(0))},
    };
    return Rutinas::Ejecuta_Registro(procedimiento, rutina, p, 0);
}

int32_t Cuenta(const ado::Recordset& rs, const char* columna) {
    return static_cast<int32_t>(LVelm::Valor_Numerico(rs(columna).Value()));
}

}  // namespace

bool TConAho::Ahorro_SpRegistraPign2(int32_t CODIUNIC, int32_t CODEMP, int32_t CODIAHOR, int32_t CODIUSUA,
                                     const std::string& FechPign, double MontPign, int32_t TIPOPIGN,
                                     const std::string& DescPign, const std::string& NOTAESTA, int32_t CODIPRES,
                                     double PIGNCONT, int32_t CODIORIG, const vb::Variant& CodiActi) {
    return Registra_Pign2("pa_Ahorro_PignRegistra2", "Ahorro_SpRegistraPign2", "CODIAHOR", CODIUNIC, CODEMP,
                          CODIAHOR, CODIUSUA, FechPign, MontPign, TIPOPIGN, DescPign, NOTAESTA, CODIPRES, PIGNCONT,
                          CODIORIG, CodiActi);
}

bool TConIng::Aportacion_SpRegistraPign2(int32_t CODIUNIC, int32_t CODEMP, int32_t CODICERT, int32_t CODIUSUA,
                                         const std::string& FechPign, double MontPign, int32_t TIPOPIGN,
                                         const std::string& DescPign, const std::string& NOTAESTA, int32_t CODIPRES,
                                         double PIGNCONT, int32_t CODIORIG, const vb::Variant& CodiActi) {
    return Registra_Pign2("pa_Aportacion_PignRegistra2", "Aportacion_SpRegistraPign2", "CODICERT", CODIUNIC,
                          CODEMP, CODICERT, CODIUSUA, FechPign, MontPign, TIPOPIGN, DescPign, NOTAESTA, CODIPRES,
                          PIGNCONT, CODIORIG, CodiActi);
}

vb::Variant TConAho::Ahorro_CuentaContable(int32_t Empr, int32_t CODIAHOR, vb::Variant* CUENGAST,
                                           bool TomarCuentaActiva, vb::Variant* CUENTEMP, vb::Variant* cuenrega,
                                           int32_t& Cueninte, bool sinSucursal) {
    vb::Variant principal(vb::Null);
    if (CUENGAST) *CUENGAST = vb::Variant(vb::Null);
    Cueninte = 0;
    Rutinas::Protege("Ahorro_CuentaContable", [&] {
        principal = vb::Variant(vb::Null);
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT TOP 1 CODIEMPR FROM AD_CONF WHERE CODIEMPR=" + N(Empr) + " AND AHOFORMACODIF = 1 ",
                       "SELECT CODIEMPR FROM AD_CONF WHERE CODIEMPR=@CODIEMPR AND AHOFORMACODIF = 1 ",
                       " @CODIEMPR INT", " @CODIEMPR=" + N(Empr));
        const bool por_sector = !rs.Eof();
        rs.Close();
        const std::string cols = "SELECT AH_CUEN.ESTAAHOR, ISNULL(AH_CUEN.INACMAYO, 0) AS INACMAYO, AH_CUEN.CODISUCU, ";
        const std::string sql =
            por_sector
                ? cols + "AH_SETI.* FROM AH_CUEN INNER JOIN AH_TIPO ON AH_CUEN.CODITIPO = AH_TIPO.CODITIPO INNER JOIN "
                         "AH_SECT ON AH_CUEN.CODISECT = AH_SECT.CODISECT INNER JOIN AH_SETI ON (AH_CUEN.CODITIPO = "
                         "AH_SETI.CODITIPO AND AH_CUEN.CODISECT = AH_SETI.CODISECT AND ISNULL(AH_CUEN.CODITIMO,0) = "
                         "ISNULL(AH_SETI.CODITIMO,0)) WHERE AH_CUEN.CODIAHOR = "
                : cols + "AH_TIPD.* FROM AH_CUEN INNER JOIN AH_TIPD ON (AH_CUEN.CODITIPO = AH_TIPD.CODITIPO AND "
                         "ISNULL(AH_CUEN.CODITIMO,0) = ISNULL(AH_TIPD.CODITIMO,0)) WHERE CODIAHOR = ";
        deposits::Abre(rs, sql + N(CODIAHOR), sql + "@CODIAHOR", " @CODIAHOR INT", " @CODIAHOR=" + N(CODIAHOR));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        principal = rs("CUENAHOR").Value();
        vb::Variant temporal = rs("CUENTEMP").Value();
        TIP_AHO_iCUENAHOR = Cuenta(rs, "INTECAHO");
        if (vb::Trim(LVelm::Valor_Texto(rs("ESTAAHOR").Value(), true)) == "I" && !TomarCuentaActiva) {
            const int32_t nivel = Cuenta(rs, "INACMAYO");
            if (Cuenta(rs, "CUENINAC") > 0) {
                principal = rs("CUENINAC").Value();
                TIP_AHO_iCUENAHOR = Cuenta(rs, "INTECIN1");
                if (Cuenta(rs, "CUENINA2") > 0 && nivel == 1) principal = rs("CUENINA2").Value();
                if (Cuenta(rs, "CUENINA3") > 0 && nivel == 2) principal = rs("CUENINA3").Value();
                if (Cuenta(rs, "INTECIN2") > 0 && nivel == 1) TIP_AHO_iCUENAHOR = Cuenta(rs, "INTECIN2");
                if (Cuenta(rs, "INTECIN3") > 0 && nivel == 2) TIP_AHO_iCUENAHOR = Cuenta(rs, "INTECIN3");
            }
            if (Cuenta(rs, "CUENTEM1") > 0) {
                temporal = rs("CUENTEM1").Value();
                if (Cuenta(rs, "CUENTEM2") > 0 && nivel == 1) temporal = rs("CUENTEM2").Value();
                if (Cuenta(rs, "CUENTEM3") > 0 && nivel == 2) temporal = rs("CUENTEM3").Value();
            }
        }
        vb::Variant gasto = rs("CUENGAST").Value(), regala = rs("CUENREGA").Value();
        TIP_AHO_CUEPIG = Cuenta(rs, "CUENPIGN");
        TIP_AHO_iCUENPIGN = Cuenta(rs, "INTECPIGN");
        const vb::Variant sucursal = rs("CODISUCU").Value();
        rs.Close();
        if (!sinSucursal && Sesion::Cuentas_Por_Sucursal) {
            auto suc = [&](const vb::Variant& c) { return LVelm::Cuenta_Sucursal(Empr, c, sucursal); };
            auto suc_n = [&](int32_t c) {
                return static_cast<int32_t>(LVelm::Valor_Numerico(suc(vb::Variant(c))));
            };
            gasto = suc(gasto);
            principal = suc(principal);
            TIP_AHO_iCUENAHOR = suc_n(TIP_AHO_iCUENAHOR);
            if (!temporal.IsNull()) temporal = suc(temporal);
            if (!regala.IsNull()) regala = suc(regala);
            TIP_AHO_CUEPIG = suc_n(TIP_AHO_CUEPIG);
            TIP_AHO_iCUENPIGN = suc_n(TIP_AHO_iCUENPIGN);
        }
        if (CUENGAST) *CUENGAST = gasto;
        if (CUENTEMP) *CUENTEMP = temporal;
        if (cuenrega) *cuenrega = regala;
    });
    return principal;
}
