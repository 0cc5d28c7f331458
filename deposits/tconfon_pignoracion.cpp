// Investment certificates: what their pledges hold now, at a date and for
// one loan, the list of live pledges, and the registration of pledges.
#include "deposits/tconfon.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "deposits/procedimiento_int.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

double Primer_Valor(ado::Recordset& rs, const char* columna) {
    const double v = rs.Eof() ? 0 : LVelm::Valor_Numerico(rs(columna).Value());
    rs.Close();
    return v;
}

// A date as DD/MM/YYYY (what the pledge stager reads back), anything else as text.
std::string Texto_Fecha(const vb::Variant& v) {
    const std::string f = Columnas::Es_Fecha(v) ? Columnas::Texto_Fecha(v) : std::string();
    return f.empty() ? LVelm::Valor_Texto(v) : f;
}

}  // namespace

double TConFon::Inversion_PignBala(int32_t empresa, int32_t CODIINVE, const std::string& filtro) {
    double pignorado = 0;
    Rutinas::Protege("Inversion_PignBala", [&] {
        pignorado = 0;
        const std::string cola = " AND (ESTAPRES = 'A' OR ESTAPRES IS NULL) " + filtro +
                                 " GROUP BY FO_PIGN.CODIEMPR, FO_PIGN.CODIINVE";
        const std::string cabeza =
            "SELECT SUM(MONTPIGN) AS BALANPIGN FROM FO_PIGN LEFT JOIN PR_PRES ON FO_PIGN.CODIPRES = PR_PRES.CODIPRES "
            "WHERE ESTAPIGN = 'A' AND FO_PIGN.CODIEMPR = ";
        ado::Recordset rs;
        deposits::Abre(rs, cabeza + N(empresa) + " AND FO_PIGN.CODIINVE = " + N(CODIINVE) + cola,
                       cabeza + "@CODIEMPR AND FO_PIGN.CODIINVE = @CODIINVE" + cola, "@CODIEMPR INT, @CODIINVE INT",
                       "@CODIEMPR=" + N(empresa) + ", @CODIINVE=" + N(CODIINVE));
        pignorado = Primer_Valor(rs, "BALANPIGN");
    });
    return pignorado;
}

double TConFon::Inversion_PignBala2(int32_t empresa, int32_t CODIINVE, int32_t CODIPRES, const std::string& filtro) {
    double valor = 0;
    Rutinas::Protege("Inversion_PignBala2", [&] {
        valor = 0;
        const std::string sql =
            "SELECT ISNULL(Q.MONTPIGN ,0) + ISNULL(Q.MONTDESC,0) AS VALORPIGN, (SELECT ISNULL(SUM(MONTPIGN),0) "
            "FROM FO_PIGN INNER JOIN PR_ACTI ON PR_ACTI.CODIACTI = FO_PIGN.CODIACTI "
            "INNER JOIN PR_PRES ON PR_ACTI.CODIPRES = PR_PRES.CODIPRES WHERE FO_PIGN.CODIEMPR = " +
            N(empresa) + " AND FO_PIGN.CODIINVE = " + N(CODIINVE) + " AND PR_ACTI.CODIPRES = " + N(CODIPRES) +
            " AND FO_PIGN.ESTAPIGN = 'B' " + filtro +
            " GROUP BY FO_PIGN.CODIEMPR, FO_PIGN.CODIINVE) AS VALORDESMON "
            "FROM QFOPIGNENCABEZADO AS Q WHERE Q.CODIINVE = " +
            N(CODIINVE) + " AND Q.ESTAPIGN = 'A' " + filtro + " AND Q.CODIPRES = " + N(CODIPRES);
        ado::Recordset rs;
        deposits::Abre(rs, sql, sql, "@CODIEMPR INT, @CODIINVE INT, @CODIPRES INT",
                       "@CODIEMPR=" + N(empresa) + ", @CODIINVE=" + N(CODIINVE) + ", @CODIPRES=" + N(CODIPRES));
        if (!rs.Eof())
            valor = LVelm::Valor_Numerico(rs("VALORPIGN").Value()) - LVelm::Valor_Numerico(rs("VALORDESMON").Value());
        rs.Close();
    });
    return valor;
}

double TConFon::Inversion_PignBalaFecha(int32_t empresa, int32_t CODIINVE, const std::string& filtro,
                                        const std::string& fecha) {
    double valor = 0;
    Rutinas::Protege("Inversion_PignBalaFecha", [&] {
        valor = 0;
        auto Sql = [&](const std::string& e, const std::string& i, const std::string& f) {
            return "SELECT SUM(ISNULL(MONTPIGN,0) + ISNULL(MONTDESC,0)) - ISNULL((SELECT SUM(ISNULL(MONTPIGN,0)) FROM "
                   "FO_PIGN WHERE CODIEMPR = " +
                   e + " AND CODIINVE = " + i + " AND FECHPIGN <= " + f + " AND ESTAPIGN = 'B' " + filtro +
                   "), 0) AS BALANPIGN FROM QFOPIGNENCABEZADO WHERE CODIEMPR = " + e + " AND CODIINVE = " + i +
                   " AND FECHPIGN <= " + f + " AND ESTAPIGN = 'A' " + filtro + " HAVING COUNT(*) > 0";
        };
        ado::Recordset rs;
        deposits::Abre(rs, Sql(N(empresa), N(CODIINVE), "'" + Rutinas::Duplica_Comillas(fecha) + "'"),
                       Sql("@CODIEMPR", "@CODIINVE", "@FECHAPIGN"), "@CODIEMPR INT, @CODIINVE INT, @FECHAPIGN DATETIME ",
                       "@CODIEMPR=" + N(empresa) + ", @CODIINVE=" + N(CODIINVE) + ", @FECHAPIGN='" +
                           Rutinas::Duplica_Comillas(fecha) + "'");
        valor = Primer_Valor(rs, "BALANPIGN");
    });
    return valor;
}

bool TConFon::Inversion_PignCarga(int32_t, int32_t CODIINVE, forms::ListControl& lista, const std::string& metodo) {
    return Rutinas::Protege("Inversion_PignCarga", [&] {
        lista.Clear();
        ado::Recordset rs = catalogs::Abre(
            "SELECT DISTINCT CODIEMPR,CODIINVE,FECHPIGN,MONTPIGN,DESCPIGN,CODIPRES,CINTPUB FROM Qfopign WHERE CODIINVE=" +
            N(CODIINVE) +
            " AND ESTAPIGN = 'A' AND ((CODIPRES IS NOT NULL AND (ESTAPRES='A')) OR CODIPRES IS NULL) GROUP BY "
            "CODIEMPR,CODIINVE,FECHPIGN,MONTPIGN,DESCPIGN,CODIPRES,CINTPUB");
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string item =
                Rutinas::Alinea_Izquierda(rs("DESCPIGN").Value(), 51) +
                Rutinas::Alinea_Izquierda(vb::Variant(Texto_Fecha(rs("FECHPIGN").Value())), 11) +
                Rutinas::Alinea_Derecha(vb::Variant(Rutinas::Redondea(catalogs::Numero(rs, "MONTPIGN"))), 15);
            lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(item), 100) +
                          Rutinas::Alinea_Izquierda(rs("CODIPRES").Value(), 10) +
                          Rutinas::Alinea_Izquierda(rs("CINTPUB").Value(), 10));
            const vb::Variant prestamo = rs("CODIPRES").Value();
            if (metodo != "2" || prestamo.IsNull()) continue;
            ado::Recordset c = catalogs::Abre("SELECT * FROM Qprpres3 WHERE CODIPRES = " +
                                              N(catalogs::Entero(rs, "CODIPRES")));
            if (!c.Eof())
                lista.AddItem(Rutinas::Alinea_Izquierda(
                    vb::Variant("   A:" + catalogs::Texto(c, "IDENCLIE") + " " + catalogs::Texto(c, "IDENPRES") + " " +
                                catalogs::Texto(c, "NOMBCLIE") + " " + catalogs::Texto(c, "APELCLIE")),
                    60));
            c.Close();
        }
        rs.Close();
    });
}

bool TConFon::Inversion_SpRegistraPign(int32_t lote, int32_t empresa, int32_t CODIINVE, int32_t usuario,
                                       forms::ListControl& pignoraciones, double PIGNCONT) {
    if (!Inversion_SpRegistradeta(Sesion::Codigo_Empresa, CODIINVE, lote, pignoraciones)) {
        Rutinas::Muestra_Mensaje("Error al registrar detalle de pignoración");
        return false;
    }
    using namespace ado;
    std::vector<Rutinas::ParametroSP> p{
        {"CODIUNIC", adInteger, adParamInput, 0, vb::Variant(lote)},
        {"CODIINVE", adInteger, adParamInput, 0, vb::Variant(CODIINVE)},
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODIUSUA", adInteger, adParamInput, 0, vb::Variant(usuario)},
        {"PIGNCONT", adDouble, adParamInput, 0, PIGNCONT == -1 ? vb::Variant(vb::Null) : vb::Variant(PIGNCONT)},
    };
    // The generic provider error is tried again a few times before it is reported.
    return Rutinas::Ejecuta_Registro("pa_inversion_PignRegistra", "Inversion_SpRegistraPign", p, 3);
}
