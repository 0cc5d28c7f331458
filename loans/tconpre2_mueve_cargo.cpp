// Moving a loan's other charges between instalments after a rebuild: the
// generated debts, owed in full, are spread again over the instalments from
// the first rebuilt one, under a new charge entry.
#include "loans/tconpre2.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/tconpre.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
double R(double x) { return Rutinas::Redondea(x); }
// A number as SQL text: a point, no grouping, whatever the workstation shows.
std::string Sql(double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%.6f", x);
    return b;
}
double Col(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
std::string Txt(ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }

double Primero(const std::string& sql, const char* columna) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    const double r = rs.Eof() ? 0 : Col(rs, columna);
    rs.Close();
    return r;
}

}  // namespace

bool TConPre2::ReGenera_Tabla_RelacionSeguroCargoVerifica(int32_t prestamo, int32_t, int32_t modo, int32_t CODITISE,
                                                          int32_t CODIEMSE, double& MCERPEND, double& CANTCUAB,
                                                          double& CANTCUCE) {
    MCERPEND = CANTCUAB = CANTCUCE = 0;
    const auto tiny = [](int32_t v) { return vb::Variant(static_cast<int16_t>(v)); };
    std::vector<Rutinas::ParametroSP> ps = {
        {"@CODIPRES", ado::adInteger, ado::adParamInput, 0, vb::Variant(prestamo)},
        {"@Segu", ado::adTinyInt, ado::adParamInput, 0, tiny(1)},
        {"@Otro", ado::adTinyInt, ado::adParamInput, 0, tiny(1)},
        {"@CODITISE", ado::adInteger, ado::adParamInput, 0, vb::Variant(CODITISE)},
        {"@CODIEMSE", ado::adInteger, ado::adParamInput, 0, vb::Variant(CODIEMSE)},
        {"@sinCommit", ado::adTinyInt, ado::adParamInput, 0, vb::Variant()},
        {"@PREVISUALIZAR", ado::adTinyInt, ado::adParamInput, 0, tiny(modo)},
        {"@ActualizarTodas", ado::adTinyInt, ado::adParamInput, 0, tiny(0)}};
    std::vector<ado::Recordset> filas;
    if (!Rutinas::Ejecuta_Consulta("pa_Prestamo_RelacionSeguroCargoVerifica",
                                   "ReGenera_Tabla_RelacionSeguroCargoVerifica", ps, 2, filas))
        return false;
    if (CODITISE < 1 || CODIEMSE < 1) return true;
    const size_t cual = modo == 1 ? 1 : 0;
    if (cual >= filas.size()) return true;
    ado::Recordset& rs = filas[cual];
    for (; !rs.Eof(); rs.MoveNext()) {
        if (static_cast<int32_t>(Col(rs, "CODITISE")) != CODITISE ||
            static_cast<int32_t>(Col(rs, "CODIEMSE")) != CODIEMSE)
            continue;
        MCERPEND = Col(rs, "MCERPEND");
        CANTCUAB = Col(rs, "CANTCUAB");
        CANTCUCE = Col(rs, "CANTCUCE");
        break;
    }
    return true;
}

bool TConPre2::Prestamo_MueveCargo(int32_t empresa, int32_t prestamo, int32_t usuario, int32_t F, bool) {
    bool hecho = false;
    const std::string pres = N(prestamo);
    Rutinas::Protege("Prestamo_MueveCargo", [&] {
        ado::Connection con = TDatCon::ConDat();
        const double G = Primero("SELECT * FROM Qprdege2 WHERE CODIPRES = " + pres, "MONTSEGU");

        ado::Recordset hs;
        Rutinas::Acceso_Datos(hs, "SELECT TOP 1 * FROM PR_PRHS WHERE CODIPRES = " + pres +
                                      " AND TIPOREGI = 'C' AND ESTAHISE = 'A' ");
        if (hs.Eof()) {
            hs.Close();
            return;
        }
        const int32_t anterior = static_cast<int32_t>(Col(hs, "CODIHISE"));
        const int32_t c0 = static_cast<int32_t>(Col(hs, "CUOTINIC"));
        hs("ESTAHISE").Value(vb::Variant(std::string("N")));
        hs.Update();
        hs.Close();
        if (F < c0) F = c0;

        con.Execute("INSERT INTO PR_PRHS (CODIEMPR, CODIPRES, ESTAHISE, CODIUSUA, CUOTINIC, TIPOREGI, FECHHISE) "
                    "VALUES (" + N(empresa) + ", " + pres + ", 'A', " + N(usuario) + ", " + N(F) + ", 'C', '" +
                    vb::Format(vb::Variant(LVelm::Fecha_Servidor()), "mm/dd/yyyy") + "')");
        const int32_t nueva = static_cast<int32_t>(
            Primero("SELECT MAX(CODIHISE) AS CODIHISE FROM PR_PRHS WHERE CODIPRES = " + pres, "CODIHISE"));

        ado::Recordset cf;
        Rutinas::Acceso_Datos(cf, "SELECT TOP 1 ABONDEGE FROM AD_CONF WHERE CODIEMPR = " + N(empresa) +
                                      " AND ISNULL(ABONDEGE, 0) = 1 ");
        const bool ABONDEGE = !cf.Eof();
        cf.Close();

        con.Execute("UPDATE PR_PRTA SET OTROCUOT = 0 FROM PR_PRTA WHERE CODIPRES = " + pres +
                    " AND TIPOCUOT <> 'I' AND TIPOCUOT <> 'A' AND ESTACUOT = 'A' AND SECUPAGO >= " + N(F));
        con.Execute("UPDATE PR_PRTA SET OTROCUOT = 0 FROM PR_PRTA WHERE CODIPRES = " + pres +
                    " AND ESTACUOT <> 'C' AND SECUPAGO >= " + N(F) + " AND TIPOCUOT = 'I' ");
        con.Execute("UPDATE PR_PRTA SET OTROCUOT = DOTROCUOT FROM PR_PRTA WHERE CODIPRES = " + pres +
                    " AND ESTACUOT <> 'C' AND SECUPAGO >= " + N(F) +
                    " AND TIPOCUOT = 'I' AND ISNULL(OTROCUOT, 0) <= 0 AND ISNULL(DOTROCUOT, 0) > 0 ");
        const double W = Primero("SELECT SUM(OTROCUOT) AS OTROCUOT FROM PR_PRTA WHERE CODIPRES = " + pres +
                                     " AND TIPOCUOT = 'I' AND SECUPAGO >= " + N(c0) + " AND ESTACUOT <> 'C'",
                                 "OTROCUOT");

        // The last regular instalment receives whatever a limited charge has left.
        const std::string regulares =
            "SELECT * FROM PR_PRTA WHERE CODIPRES = " + pres + " AND TIPOCUOT <> 'I' AND TIPOCUOT <> 'A' AND SECUPAGO >= " + N(F);
        int32_t ultima = 0;
        {
            ado::Recordset u;
            Rutinas::Acceso_Datos(u, regulares + " ORDER BY SECUPAGO DESC");
            if (!u.Eof()) {
                ultima = static_cast<int32_t>(Col(u, "CODICUOT"));
                const double otro = static_cast<int32_t>(Col(u, "NUMECUOT")) == F ? 0 : R(Col(u, "OTROCUOT") - G);
                u("OTROCUOT").Value(vb::Variant(otro < 0 ? 0.0 : otro));
                u.Update();
            }
            u.Close();
        }

        TConPre pre;
        ado::Recordset cargos;
        Rutinas::Acceso_Datos(cargos, "SELECT * FROM PR_PRSE WHERE CODIPRES = " + pres + " AND CODIHISE = " +
                                          N(anterior));
        for (; !cargos.Eof(); cargos.MoveNext()) {
            int32_t H = static_cast<int32_t>(Col(cargos, "HASTCUOT"));
            if (H < 0) H = 0;
            double A = Col(cargos, "MONTSEGU");
            if (H == 0) A = R(A);
            double T = Col(cargos, "MONTTOTA");
            const double O = Col(cargos, "MONTORIG");
            const int32_t tise = static_cast<int32_t>(Col(cargos, "CODITISE"));
            const int32_t emse = static_cast<int32_t>(Col(cargos, "CODIEMSE"));
            if (Primero("SELECT TOP 1 1 AS ES FROM Qprprse3 WHERE ISNULL(DEUDGENE,0) = 1 AND CINTPUB = " +
                            N(static_cast<int64_t>(Col(cargos, "CINTPUB"))),
                        "ES") == 1) {
                double planificado = 0, pagado = 0;
                T = pre.BalanceOtrosCargos_Cobro(prestamo, tise, emse, planificado, pagado);
                double pendiente = 0, ab = 0, ce = 0;
                if (ReGenera_Tabla_RelacionSeguroCargoVerifica(prestamo, 0, 2, tise, emse, pendiente, ab, ce))
                    T = R(T - pendiente);
            }
            if (H == 0 || T < 0) T = 0;
            con.Execute("INSERT INTO PR_PRSE (CODIEMPR, CODIHISE, CODIPRES, CODITISE, CODIEMSE, MONTSEGU, HASTCUOT, "
                        "MONTTOTA, MONTORIG) VALUES (" + N(static_cast<int64_t>(Col(cargos, "CODIEMPR"))) + ", " +
                        N(nueva) + ", " + pres + ", " + N(tise) + ", " + N(emse) + ", " + Sql(A) + ", " +
                        N(H) + ", " + Sql(T) + ", " + Sql(O) + ")");
            T = R(T - W);
            if (T < 0) T = 0;

            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, regulares + (H > 0 ? " AND SECUPAGO <= " + N(H) : std::string()) +
                                          " ORDER BY SECUPAGO ");
            int32_t visitada = 0;
            for (; !rs.Eof(); rs.MoveNext()) {
                visitada = static_cast<int32_t>(Col(rs, "CODICUOT"));
                const double otro = Col(rs, "OTROCUOT");
                const auto pon = [&](double v) {
                    rs("OTROCUOT").Value(vb::Variant(R(v)));
                    rs.Update();
                };
                if (visitada == ultima) {
                    pon(otro + (H == 0 ? A : T));
                    T = 0;
                    continue;
                }
                if (Txt(rs, "ESTACUOT") == "A") {
                    if (H == 0) {
                        pon(otro + A);
                    } else if (R(T - A) > 0) {
                        pon(otro + A);
                        T = R(T - A);
                    } else {
                        pon(otro + T);
                        T = 0;
                        break;
                    }
                } else if (ABONDEGE && Col(rs, "DOTROCUOT") > 0) {
                    if (otro > 0 && R(otro - A) >= 0) {
                        T = R(T - otro);
                    } else if (otro > 0) {
                        if (R(T - A) > 0) {
                            pon(A);
                            T = R(T - A);
                        } else {
                            pon(T);
                            T = 0;
                        }
                    } else {
                        T = R(T - Col(rs, "DOTROCUOT"));
                        pon(Col(rs, "DOTROCUOT"));
                    }
                } else if (otro > 0 && R(otro - A) >= 0) {
                    T = R(T - A);
                } else if (R(T - A) > 0) {
                    pon(A);
                    T = R(T - A);
                } else {
                    pon(T);
                    T = 0;
                }
            }
            rs.Close();
            if (R(T) > 0.001 && visitada > 0)
                con.Execute("UPDATE PR_PRTA SET OTROCUOT = DBO.FNR(OTROCUOT + ROUND(" + Sql(T) +
                            ", 2 ) ) FROM PR_PRTA WHERE CODIPRES = " + pres + " AND CODICUOT = " + N(visitada));
        }
        cargos.Close();
        hecho = true;
    });
    return hecho;
}
