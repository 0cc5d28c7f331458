// Whether a customer may be set to retired: nothing of his may still be
// open. Defined with the deposit records, whose balances it reads.
#include <vector>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "customers/tconcli.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"

namespace {
std::string N(long long v) { return std::to_string(v); }

std::vector<int32_t> Codigos(const std::string& sql, const char* columna) {
    std::vector<int32_t> r;
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    for (; !rs.Eof(); rs.MoveNext()) r.push_back(static_cast<int32_t>(LVelm::Valor_Numerico(rs(columna).Value())));
    rs.Close();
    return r;
}
}  // namespace

bool TConCli::Cliente_ValidaEstRetirado(int32_t empresa, int32_t CODICLIE) {
    bool puede = false;
    Rutinas::Protege("Cliente_ValidaEstRetirado", [&] {
        puede = false;
        TConCon con;
        int32_t emp = empresa;
        con.Config_Emp_Busca(emp);
        const std::string fecha = con.CEMP_FECH;
        const std::string e = N(empresa), c = N(CODICLIE);
        TConIng ing;
        for (int32_t cert : Codigos("SELECT * FROM CE_CERT WHERE ESTACERT NOT IN ('C', 'P') AND CODIEMPR = " + e +
                                        " AND CODICLIE = " + c,
                                    "CODICERT")) {
            double disp = 0, tran = 0, pign = 0, mpre = 0, real = 0, bala = 0;
            ing.Aportacion_Balance(empresa, cert, disp, tran, pign, mpre, fecha, 0, real, 0, 0, 0, false, false, bala);
            if (disp + tran + pign + mpre > 0) return;
        }
        if (Rutinas::Select_Existe("SELECT R.CODICERT FROM CE_RELA R INNER JOIN CE_CERT C ON C.CODICERT = R.CODICERT "
                                   "WHERE C.ESTACERT NOT IN ('C', 'P') AND R.CODICLIE = " + c))
            return;
        TConAho aho;
        for (int32_t cuenta : Codigos("SELECT * FROM AH_CUEN WHERE ESTAAHOR<>'C' AND CODIEMPR=" + e + " AND CODICLIE=" + c,
                                      "CODIAHOR")) {
            double disp = 0, tran = 0, pign = 0;
            aho.Ahorro_Balance(empresa, cuenta, disp, tran, pign, fecha, 0, false, false, false);
            if (disp + tran + pign > 0) return;
        }
        const std::string consultas[] = {
            "SELECT R.CODIAHOR FROM AH_RELA R INNER JOIN AH_CUEN A ON A.CODIAHOR = R.CODIAHOR WHERE A.ESTAAHOR <> 'C' "
            "AND R.CODICLIE = " + c,
            "SELECT CODIPRES FROM PR_PRES WHERE CODIEMPR = " + e + " AND CODICLIE = " + c +
                " AND ESTAPRES NOT IN ('C', 'N') AND ISNULL(BALAACTU, 0) <> 0",
            "SELECT CODISOLI FROM PR_SOLI WHERE ESTASOLI = 'P' AND CLIESOLI = " + c,
            "SELECT D.CODIPRES FROM PR_DEUD D INNER JOIN PR_PRES P ON P.CODIPRES = D.CODIPRES "
            "WHERE P.ESTAPRES NOT IN ('C', 'N') AND D.CODICLIE = " + c,
            "SELECT CODIINVE FROM FO_INVE WHERE CODIEMPR = " + e + " AND ESTAINVE NOT IN ('C', 'N') AND CODICLIE = " + c,
            "SELECT A.CODIINVE FROM FO_ASOC A INNER JOIN FO_INVE I ON I.CODIINVE = A.CODIINVE "
            "WHERE I.ESTAINVE NOT IN ('C', 'N') AND A.CODICLIE = " + c,
            "SELECT CODICLIE FROM CA_RELA WHERE ESTARELA = 'A' AND CODICLIE = " + c,
            "SELECT CODICLIE FROM NO_EMPL WHERE ESTAEMPL = 'A' AND CODICLIE = " + c,
        };
        for (const std::string& q : consultas)
            if (Rutinas::Select_Existe(q)) return;
        puede = true;
    });
    return puede;
}
