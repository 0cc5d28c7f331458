// Collection requests (PR_SCOB), posted later by the automatic application of
// collections, and the loan promotions granted on a collection as such
// requests: a cashback while the first instalment is open, or the last
// instalment forgiven when the borrower reaches it without too much arrears.
#include <string>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }
double R(double x) { return Rutinas::Redondea(x); }
double V(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }

bool Es_Fecha(const std::string& t) {
    int64_t s = 0;
    return loans::Serial_Fecha(vb::Trim(t), s);
}

}  // namespace

bool TConPre2::SolicitudCobroAutomatico_Registra(int32_t numemaqu, int32_t& codigo, const Solicitud_Cobro& s) {
    codigo = 0;
    return Rutinas::Protege("SolicitudCobroAutomatico_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 0 * FROM PR_SCOB ");
        rs.AddNew();
        auto pon = [&](const char* c, const vb::Variant& v) { rs(c).Value(v); };
        auto si_positivo = [&](const char* c, double v) {
            if (v > 0) pon(c, vb::Variant(v));
        };
        auto si_fecha = [&](const char* c, const std::string& f) {
            if (Es_Fecha(f)) pon(c, vb::Variant(vb::Date(static_cast<double>([&] {
                                                 int64_t x = 0;
                                                 loans::Serial_Fecha(vb::Trim(f), x);
                                                 return x;
                                             }()))));
        };
        pon("NUMEMAQU", vb::Variant(numemaqu));
        pon("CODIEMPR", vb::Variant(s.empresa));
        pon("CODIPRES", vb::Variant(s.prestamo));
        si_positivo("CODICONC", s.concepto);
        si_fecha("FECHPROC", s.fecha);
        pon("FECHREAL", vb::Variant(LVelm::Fecha_Servidor()));
        pon("MONTACTI", vb::Variant(s.monto));
        pon("ESTASCOB", vb::Variant(std::string("P")));
        pon("DESCNOTA", vb::Variant(s.nota));
        pon("ORIGSCOB", vb::Variant(s.origen));
        si_positivo("ORIGCODI", s.origen_codigo);
        pon("PROYCOBR", vb::Variant(s.PROYCOBR));
        pon("EVALIRRE", vb::Variant(s.EVALIRRE));
        pon("SOLOIRRE", vb::Variant(s.SOLOIRRE));
        pon("NOEVCARG", vb::Variant(s.NOEVCARG));
        si_positivo("CODIACTI", s.actividad);
        pon("TIPOCOBR", vb::Variant(s.TIPOCOBR));
        si_positivo("CODIESPE", s.CODIESPE);
        if (s.CONCCARG >= 1) {
            pon("CONCCARG", vb::Variant(s.CONCCARG));
            pon("ESTACARG", vb::Variant(std::string("P")));
        }
        pon("MONTCAPI", vb::Variant(s.MONTCAPI));
        pon("MONTOTRO", vb::Variant(s.MONTOTRO));
        si_positivo("CONCCAOT", s.CONCCAOT);
        pon("NOINCARG", vb::Variant(s.NOINCARG));
        pon("ABONCAPI", vb::Variant(s.ABONCAPI));
        pon("REFECOBR", vb::Variant(s.REFECOBR));
        si_fecha("REFEFECH", s.REFEFECH);
        pon("CAMBMEDI", vb::Variant(s.CAMBMEDI));
        pon("PRIMINTE", vb::Variant(s.PRIMINTE));
        pon("PRIMMORA", vb::Variant(s.PRIMMORA));
        pon("PRIMCARG", vb::Variant(s.PRIMCARG));
        pon("PRIMINCA", vb::Variant(s.PRIMINCA));
        pon("PRINPROY", vb::Variant(s.PRINPROY));
        pon("PERMABON", vb::Variant(s.PERMABON));
        pon("CONSANTI", vb::Variant(s.CONSANTI));
        si_positivo("CODIUSUA", s.usuario);
        si_positivo("CODICAJA", s.caja);
        si_positivo("MONTCHEQ", s.MONTCHEQ);
        si_fecha("FECHCHEQ", s.FECHCHEQ);
        si_positivo("CODIENTI", s.CODIENTI);
        if (!vb::Trim(s.NUMEDOCU).empty() && vb::Val(s.NUMEDOCU) > 0) pon("NUMEDOCU", vb::Variant(s.NUMEDOCU));
        si_positivo("CODIPROC", s.CODIPROC);
        if (!s.NOMBBENE.empty()) pon("NOMBBENE", vb::Variant(s.NOMBBENE));
        if (!s.NOMBGIRA.empty()) pon("NOMBGIRA", vb::Variant(s.NOMBGIRA));
        rs.Update();
        codigo = static_cast<int32_t>(V(rs, "CODISCOB"));
        rs.Close();
    });
}

bool TConPre2::SolicitudCobro_ActualizaEstado(int32_t codigo, std::string_view estado, int32_t actividad) {
    std::vector<Rutinas::ParametroSP> p{
        {"CODISCOB", ado::adInteger, ado::adParamInput, 0, vb::Variant(codigo)},
        {"@ESTASCOB", ado::adVarChar, ado::adParamInput, 1, vb::Variant(std::string(estado))},
        {"@CODIACTI", ado::adInteger, ado::adParamInput, 0, vb::Variant(actividad)},
        {"@errorDescripcion", ado::adVarChar, ado::adParamInputOutput, 250, vb::Variant(std::string())},
        {"@sinCommit", ado::adTinyInt, ado::adParamInput, 0, vb::Variant(int16_t{0})},
    };
    return Rutinas::Ejecuta_Registro("pa_Prestamo_SolicitudCobroActualiza", "SolicitudCobro_ActualizaEstado", p, 2);
}

bool TConPre2::Promociones_ProcesaNotaCredito(int32_t empresa, int32_t promocion, int16_t promocion1,
                                              int16_t promocion2, int32_t prestamo, double monto_prestamo,
                                              int32_t numemaqu, const std::string& fecha, int32_t cuotas_originales,
                                              std::string_view ventana, bool& EJECUTA_ACTI, bool esCierre) {
    return Rutinas::Protege("Promociones_ProcesaNotaCredito", [&] {
        auto registra = [&](double concepto, double monto, const char* nota, const char* bandera) {
            Solicitud_Cobro s;
            s.empresa = empresa;
            s.prestamo = prestamo;
            s.concepto = concepto;
            s.fecha = fecha;
            s.monto = monto;
            s.nota = nota;
            s.origen = "Promoción";
            s.PROYCOBR = s.EVALIRRE = s.NOEVCARG = s.TIPOCOBR = s.CAMBMEDI = s.PERMABON = s.CONSANTI = 1;
            int32_t codigo = 0;
            if (!SolicitudCobroAutomatico_Registra(numemaqu, codigo, s)) return;
            TDatCon::ConDat().Execute(std::string("UPDATE PR_PRES SET ") + bandera + " = 1 WHERE CODIPRES = " +
                                      N(prestamo));
            EJECUTA_ACTI = true;
        };
        auto beneficio = [&](double base, int16_t porcentaje, double valor, double maximo) {
            if (porcentaje != 1) return R(valor);
            double m = R(base * valor / 100);
            if (maximo > 0 && m > R(maximo)) m = R(maximo);
            return m;
        };
        while (!(promocion1 == 1 && promocion2 == 1) && promocion >= 1) {
            ado::Recordset d;
            Rutinas::Acceso_Datos(d, "SELECT PROMOCI1 AS PROMO_1_ACTIVA,\nPORMON_1 AS CUAL_PORCMONT_1,\nPORCMON1 AS "
                                     "PORCMONT_1,\nMAXCUB_1 AS MAXIMO_A_CUBIR_1,\nCODCONC1 AS "
                                     "CODIGO_CONCEPTO_NC_1,\nCUOTMONT AS CUAL_CUOTA_MONTO_1,\nPROMOCI2 AS "
                                     "PROMO_2_ACTIVA,\nPORMON_2 AS CUAL_PORCMONT_2,\nPORCMON2 AS PORCMONT_2,\nMAXCUB_2 "
                                     "AS MAXIMO_A_CUBIR_2,\nCODCONC2 AS CODIGO_CONCEPTO_NC_2,\nMAXATRAS AS "
                                     "MAXIMO_ATRASO,\nCUOTODIA AS CUOTAS_O_DIAS\nFROM PR_PRMO WHERE CODIPRMO = " +
                                         N(promocion));
            if (d.Eof()) break;
            const std::string cuota_monto = "(CAPICUOT + CAPIOTRO + INTECUOT + COMICUOT + SEGUCUOT + OTROCUOT)";
            if (promocion1 == 0 && V(d, "PROMO_1_ACTIVA") == 1) {
                ado::Recordset c;
                Rutinas::Acceso_Datos(c, "SELECT " + cuota_monto + " AS MONTO_CUOTA FROM PR_PRTA WHERE CODIPRES = " +
                                             N(prestamo) +
                                             " AND TIPOCUOT = 'P' AND ESTACUOT IN ('A', 'B') AND NUMECUOT = 1");
                if (!c.Eof()) {
                    const double base = V(d, "CUAL_CUOTA_MONTO_1") == 1 ? V(c, "MONTO_CUOTA") : monto_prestamo;
                    const double m = beneficio(base, static_cast<int16_t>(V(d, "CUAL_PORCMONT_1")), V(d, "PORCMONT_1"),
                                               V(d, "MAXIMO_A_CUBIR_1"));
                    if (m >= 0.01) {
                        registra(V(d, "CODIGO_CONCEPTO_NC_1"), m, "Promoción exonerar monto (cashback)", "PROMOCI1");
                        break;
                    }
                }
            }
            if (promocion2 != 0 || V(d, "PROMO_2_ACTIVA") != 1) break;
            if (V(d, "MAXIMO_ATRASO") > 0) {
                TConPre pre;
                int32_t atraso = 0;
                pre.Prestamo_DeterminaMayorAtraso2(prestamo, fecha, V(d, "CUOTAS_O_DIAS") == 1 ? "CUOTAS" : "DIAS",
                                                   atraso);
                if (atraso >= V(d, "MAXIMO_ATRASO")) break;
            }
            ado::Recordset c;
            Rutinas::Acceso_Datos(c, "SELECT NUMECUOT, " + cuota_monto + " AS MONTO_CUOTA FROM PR_PRTA WHERE CODIPRES = " +
                                         N(prestamo) +
                                         " AND TIPOCUOT = 'P' AND ESTACUOT IN ('A', 'B') ORDER BY NUMECUOT DESC");
            if (c.Eof() || c.RecordCount() != 1 || V(c, "NUMECUOT") != cuotas_originales) break;
            const double m = beneficio(V(c, "MONTO_CUOTA"), static_cast<int16_t>(V(d, "CUAL_PORCMONT_2")),
                                       V(d, "PORCMONT_2"), V(d, "MAXIMO_A_CUBIR_2"));
            if (m >= 0.01) registra(V(d, "CODIGO_CONCEPTO_NC_2"), m, "Exonerar última cuota", "PROMOCI2");
            break;
        }
        if (esCierre || !EJECUTA_ACTI) return;
        // The window that applies the pending requests of this work number.
        auto w = forms::Create(ventana);
        w->Member("APLIAUTO", vb::Variant(true));
        w->Member("CUALAPLI", vb::Variant(int16_t{5}));
        w->Member("CUALAPLI_NUMEMAQU", vb::Variant(numemaqu));
        w->Member("Externo", vb::Variant(false));
        w->Member("permiteDescargar", vb::Variant(true));
        w->Tag("227");
        w->Show(forms::vbModal);
        if (w->IsLoaded()) forms::Unload(*w);
    });
}

bool TConPre2::Promociones_ReactivaPromocion(int32_t prestamo) {
    bool ok = false;
    Rutinas::Protege("Promociones_ReactivaPromocion", [&] {
        ado::Recordset p;
        Rutinas::Acceso_Datos(p, "SELECT PROMOCI2 FROM PR_PRES WHERE CODIPRES = " + N(prestamo));
        if (p.Eof()) return;
        ado::Recordset c;
        Rutinas::Acceso_Datos(c, "SELECT NUMECUOT FROM PR_PRTA WHERE CODIPRES = " + N(prestamo) +
                                     " AND TIPOCUOT = 'P' AND ESTACUOT IN ('A', 'B') ORDER BY NUMECUOT DESC");
        if (c.Eof() || c.RecordCount() == 1) return;
        if (V(p, "PROMOCI2") == 1 &&
            Rutinas::Confirma_Mensaje("¿Desea reactivar la promoción \"Exonerar última cuota\"?", true))
            TDatCon::ConDat().Execute("UPDATE PR_PRES SET PROMOCI2 = 0 WHERE CODIPRES = " + N(prestamo));
        ok = true;
    });
    return ok;
}
