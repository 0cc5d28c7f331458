// The monthly interest of an investment still free to back another loan.
// It lives with the loans because the first monthly date and the interest of
// the period follow the loan calendar and interest rules, which sit above the
// deposits area.
#include "deposits/tconfon.h"

#include <string>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/text/numeros.h"
#include "core/errors/maneja_error.h"
#include "deposits/procedimiento_int.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "vb/strings.h"

double TConFon::Inversion_PignInteDisp(int32_t empresa, int32_t CODIINVE, int32_t& CODIPRES, const TConCon& conf) {
    double disponible = 0;
    Rutinas::Protege("Inversion_PignInteDisp", [&] {
        disponible = 0;
        const std::string empr = std::to_string(empresa), inve = std::to_string(CODIINVE);
        ado::Recordset inv;
        deposits::Abre(inv, "SELECT FECHINVE, BALAACTU, PORCINTE FROM FO_INVE WHERE CODIEMPR = " + empr +
                                " AND CODIINVE = " + inve,
                       "SELECT FECHINVE, BALAACTU, PORCINTE FROM FO_INVE WHERE CODIEMPR = @CODIEMPR AND "
                       "CODIINVE = @CODIINVE",
                       "@CODIEMPR INT, @CODIINVE INT", "@CODIEMPR=" + empr + ", @CODIINVE=" + inve);
        if (inv.Eof()) return;
        const std::string fecha = Columnas::Texto_Fecha(inv("FECHINVE").Value());
        const double balance = LVelm::Valor_Numerico(inv("BALAACTU").Value());
        const double tasa = LVelm::Valor_Numerico(inv("PORCINTE").Value());
        inv.Close();
        if (fecha.empty()) return;
        const int32_t dia = static_cast<int32_t>(std::stol(fecha.substr(0, 2)));
        const bool domingos = conf.CEMP_CDOM == 1;

        std::string primera;
        bool mismo_mes = false;
        int32_t mes = 0, ano = 0;
        LVelm::Fecha_PrimeraCuota(fecha, primera, dia, 0, "M", domingos, false, mismo_mes, mes, ano, 0, "", false, 0,
                                  0);
        double interes = 0, comision = 0, diario = 0;
        LVelm::Intereses(0, balance, fecha, primera, 0, tasa, 0, conf.CEMP_DANOI, interes, comision, conf.CEMP_TMES,
                         domingos, "M", diario, dia);
        disponible = interes;

        const std::string pres = std::to_string(CODIPRES);
        ado::Recordset otras;
        deposits::Abre(otras,
                       "SELECT CUOTMENS, CUOTCAPI FROM Qfopign WHERE CODIINVE = " + inve +
                           " AND ESTAPIGN = 'A' AND ESTAPRES = 'A' AND CODIPRES IS NOT NULL AND CODIPRES <> " + pres,
                       "SELECT CUOTMENS, CUOTCAPI FROM Qfopign WHERE CODIINVE = @CODIINVE AND ESTAPIGN = 'A' AND "
                       "ESTAPRES = 'A' AND CODIPRES IS NOT NULL AND CODIPRES <> @CODIPRES",
                       "@CODIINVE INT, @CODIPRES INT", "@CODIINVE=" + inve + ", @CODIPRES=" + pres);
        for (; !otras.Eof(); otras.MoveNext())
            disponible -= LVelm::Valor_Numerico(otras("CUOTMENS").Value()) +
                          LVelm::Valor_Numerico(otras("CUOTCAPI").Value());
        otras.Close();
        if (disponible < 0) disponible = 0;
    });
    return disponible;
}
