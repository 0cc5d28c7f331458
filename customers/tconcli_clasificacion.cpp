// Attributes of a customer derived rather than typed: his class from his loan
// history, his physical dossier number and his spouse among his relations.
#include "customers/tconcli.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {
std::string N(long long v) { return std::to_string(v); }
double Num(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }

// A configured range (lower plus upper above 0) and whether it holds.
struct Rango {
    bool configurado;
    bool cumple;
};
Rango Evalua(double bajo, double alto, double valor) {
    return {bajo + alto > 0, valor >= bajo && valor <= alto};
}
}  // namespace

bool TConCli::Cliente_BuscaClasificacion(int32_t CODICLIE, int32_t& clase) {
    clase = 0;
    return Rutinas::Protege("Cliente_BuscaClasificacion", [&] {
        clase = 0;
        ado::Recordset rs;
        const std::string c = N(CODICLIE);
        Rutinas::Acceso_Datos(
            rs, "SELECT SUM(MONTPRES) AS SUMAMONT, AVG(CANTCUOT) AS PROMCUOT, COUNT(CODIPRES) AS CANTIDAD From "
                "dbo.PR_PRES INNER JOIN PR_SOCO ON PR_SOCO.CODISOLI = PR_PRES.CODISOLI WHERE (PR_PRES.ESTAPRES = 'A' OR "
                "PR_PRES.ESTAPRES = 'C') AND (PR_PRES.CODICLIE = " + c + " OR PR_SOCO.CLIECOSO = " + c + ")");
        double monto = 0;
        int32_t cuotas = 0, cantidad = 0;
        if (!rs.Eof()) {
            monto = Num(rs, "SUMAMONT");
            cuotas = static_cast<int32_t>(Num(rs, "PROMCUOT"));
            cantidad = static_cast<int32_t>(Num(rs, "CANTIDAD"));
        }
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT CLATOFIL FROM CA_CONF");
        const bool todos = !rs.Eof() && Num(rs, "CLATOFIL") == 1;
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLTI ORDER BY DESCTIPO");
        for (; !rs.Eof(); rs.MoveNext()) {
            const Rango r[] = {Evalua(Num(rs, "MONTPRO1"), Num(rs, "MONTPRO2"), monto),
                               Evalua(Num(rs, "CANTPLA1"), Num(rs, "CANTPLA2"), cuotas),
                               Evalua(Num(rs, "CANTPRE1"), Num(rs, "CANTPRE2"), cantidad)};
            bool cabe = todos;
            for (const Rango& x : r) {
                if (!x.configurado) continue;
                if (todos && !x.cumple) cabe = false;
                if (!todos && x.cumple) cabe = true;
            }
            if (cabe) {
                clase = static_cast<int32_t>(Num(rs, "CODITIPO"));
                break;
            }
        }
        rs.Close();
    });
}

bool TConCli::Cliente_ActualizaClasificacion(int32_t CODICLIE) {
    int32_t clase = 0;
    if (!Cliente_BuscaClasificacion(CODICLIE, clase)) return false;
    return Rutinas::Protege("Cliente_ActualizaClasificacion", [&] {
        TDatCon::ConDat().Execute(clase > 0 ? "UPDATE GE_CLIE SET CODITIPO = " + N(clase) + " WHERE CODICLIE = " + N(CODICLIE)
                                            : "UPDATE GE_CLIE SET CODITIPO = NULL WHERE CODICLIE = " + N(CODICLIE));
    });
}

std::string TConCli::Cliente_ExpedienteForma(const int32_t& CODICLIE, std::string_view nombre,
                                             std::string_view apellido, std::string_view RazonSocial,
                                             std::string_view IDENUBCL) {
    std::string resultado;
    Rutinas::Protege("Cliente_ExpedienteForma", [&] {
        std::string n(nombre), a(apellido);
        if (!vb::Trim(std::string(RazonSocial)).empty()) n = a = std::string(RazonSocial);
        TConCon con;
        TConCon::Config_General g;
        con.Config_Gen_Busca(g);
        const std::string ubic = vb::Format(vb::Val(std::string(IDENUBCL)), "000");
        const std::string in = vb::UCase(vb::Left(vb::Trim(n), 1)), ia = vb::UCase(vb::Left(vb::Trim(a), 1));
        std::string base;
        switch (g.CONFEXPE) {
            case 0: base = ubic + ia; break;
            case 1: base = ubic + in; break;
            case 2: base = ubic + ia + in; break;
            case 3: base = ubic + in + ia; break;
            case 4: base = ubic; break;
            case 5:
            case 6: base = "000"; break;
            default: break;
        }
        const std::string prefijo = vb::Left(base + "00000", 5);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CONVERT(BIGINT, Right(UBICEXPE, 8)) AS SECU FROM GE_CLIE  WHERE CODICLIE <> " +
                                      N(CODICLIE) + " AND LEFT(UBICEXPE, " + N(static_cast<long long>(vb::Len(base))) +
                                      ") = '" + Rutinas::Duplica_Comillas(base) +
                                      "'  ORDER BY CONVERT(BIGINT, Right(UBICEXPE, 8)) DESC ");
        double siguiente = rs.Eof() ? 0 : LVelm::Valor_Numerico(rs("SECU").Value()) + 1;
        rs.Close();
        if (siguiente <= 0) siguiente = 1;
        resultado = prefijo + vb::Format(siguiente, "00000000");
    });
    return resultado;
}

std::string TConCli::Cliente_ExpedienteExiste(int32_t CODICLIE, std::string_view UBICEXPE) {
    std::string r = "False";
    Rutinas::Protege("Cliente_ExpedienteExiste", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM GE_CLIE WHERE CODICLIE <> " + N(CODICLIE) + " AND UBICEXPE = '" +
                                      Rutinas::Duplica_Comillas(UBICEXPE) + "' ");
        r = rs.Eof() ? "False" : "True";
        rs.Close();
    });
    return r;
}

std::string TConCli::CLIENTE_CONYUGUE(int32_t CODICLIE) {
    std::string r;
    Rutinas::Protege("CLIENTE_CONYUGUE", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 GE_CLIE.IDENCLIE AS IDENCONY FROM GE_CLPE LEFT JOIN GE_PARE ON "
                                  "GE_CLPE.CODIPARE = GE_PARE.CODIPARE LEFT JOIN GE_CLIE ON GE_CLPE.CLIERELA = "
                                  "GE_CLIE.CODICLIE WHERE GE_PARE.PARECONY = 1 AND GE_CLPE.CODICLIE = " + N(CODICLIE));
        if (!rs.Eof()) r = LVelm::Valor_Texto(rs("IDENCONY").Value());
        rs.Close();
    });
    return r;
}

int16_t TConCli::PARIENTE_CONYUGUE() {
    int16_t r = 0;
    Rutinas::Protege("PARIENTE_CONYUGUE", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_PARE WHERE PARECONY = 1");
        if (!rs.Eof()) r = static_cast<int16_t>(LVelm::Valor_Numerico(rs("CODIPARE").Value()));
        rs.Close();
    });
    return r;
}

bool TConCli::RELACION_CLICONYUGUE(int32_t CODICLI, int32_t Codcon) {
    return Rutinas::Protege("RELACION_CLICONYUGUE", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLPE WHERE CODIPARE = (SELECT CODIPARE FROM GE_PARE WHERE PARECONY = "
                                  "1) AND CODICLIE = " + N(CODICLI) + " AND CLIERELA = " + N(Codcon));
        if (rs.Eof()) {
            const int16_t pariente = PARIENTE_CONYUGUE();
            rs.AddNew();
            rs("CODICLIE").Value(vb::Variant(CODICLI));
            rs("CODIPERS").Value(vb::Variant(0));
            rs("CLIERELA").Value(vb::Variant(Codcon));
            rs("TIPORELA").Value(vb::Variant("R"));
            rs("CODIPARE").Value(vb::Variant(pariente));
            rs.Update();
        }
        rs.Close();
    });
}
