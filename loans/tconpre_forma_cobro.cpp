// How a loan activity was paid (or a disbursement delivered), as text: the
// cash desk, bank operations, cash-desk concepts, payables, contribution
// certificates, savings accounts, investments, renewals, and the credit notes
// applied to it.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

std::string Monto(double v) { return vb::Format(v, "#,###,##0.00"); }

// The four texts grown together, one entry per source found.
struct Textos {
    std::string resumen, detalle, corta, larga;
    int fuentes = 0;
    void Agrega(const std::string& r, const std::string& d, const std::string& c, const std::string& l) {
        const std::string sep = fuentes == 0 ? "" : "; ";
        resumen += sep + r;
        detalle += sep + d;
        corta += sep + c;
        larga += sep + l;
        ++fuentes;
    }
};

}  // namespace

std::string TConPre::Actividad_Forma_de_cobro(ado::Recordset& actividad, int32_t empresa, TConPre& prestamo,
                                              std::string& Forma_resu_Cobro, int16_t OmiteNumRecibo,
                                              std::string& DetaOrig, int16_t OmiteReenganche, int16_t NCRelacion) {
    Textos t;
    std::string prefijo;
    bool hay_notas = false;
    Rutinas::Protege("Actividad_Forma_de_cobro", [&] {
        t = Textos{};
        prefijo.clear();
        hay_notas = false;
        const int32_t codigo = catalogs::Entero(actividad, "CODIACTI");
        const bool desembolso = vb::Trim(catalogs::Texto(actividad, "TIPOACTI")) == "PR";
        const int32_t pres = catalogs::Entero(actividad, "CODIPRES");
        const int32_t rela = catalogs::Entero(actividad, "ACTIRELA");
        const int32_t origen = catalogs::Entero(actividad, "ACTI_CODIORIG");
        const std::string act = N(codigo);

        ado::Recordset nc = catalogs::Abre("SELECT * FROM QPRPEAC WHERE TIPOACTI = 'NC' AND ACTICOBR = 1 AND ACTIRELA = " +
                                           act);
        for (; !nc.Eof(); nc.MoveNext()) {
            hay_notas = true;
            std::string r, d;
            prefijo += Actividad_Forma_de_cobro(nc, empresa, prestamo, r, 0, d, 0, 1) + ";";
        }
        catalogs::Cierra(nc);

        auto movimientos = [&](const std::string& h) {
            return catalogs::Abre(
                "SELECT CA_" + h + "CMOV.NUMEDOCU, CA_" + h + "CDEM.MONTEFEC AS MONTEFEC1, CA_" + h +
                "CDEM.MONTCHEQ AS MONTCHEQ1, MONTTARJ AS MONTTARJ1, MONTOTRA, IDENCAJA, CA_" + h +
                "CMOV.CODICMOV FROM CA_" + h + "CDEM INNER JOIN CA_" + h + "CMOV ON CA_" + h + "CMOV.CODICMOV = CA_" + h +
                "CDEM.CODICMOV INNER JOIN CA_CAJA ON CA_CAJA.CODICAJA = CA_" + h + "CMOV.CODICAJA WHERE CA_" + h +
                "CMOV.CODIEMPR = " + N(empresa) + " AND CA_" + h + "CMOV.TIPOMOVI = '" +
                (desembolso ? "NDPR" : "RIPR") + "' AND CA_" + h + "CMOV.CODIELEM = " + N(pres) + " AND (CA_" + h +
                "CMOV.CODIORIG = " + act + " OR CA_" + h + "CMOV.CODIORIG = " + N(rela) + ")");
        };
        std::string h;
        ado::Recordset m = movimientos(h);
        if (m.Eof()) m = movimientos(h = "H");
        for (; !m.Eof(); m.MoveNext()) {
            const double efectivo = catalogs::Numero(m, "MONTEFEC1") + catalogs::Numero(m, "MONTTARJ1") +
                                    catalogs::Numero(m, "MONTOTRA");
            std::string corta, larga;
            if (efectivo > 0) corta = larga = "CAJA" + std::string(" : ") + " = " + Monto(efectivo);
            if (catalogs::Numero(m, "MONTCHEQ1") > 0) {
                const std::string sql = "SELECT NUMEDOCU,MONTCHEQ,DESCENTI  FROM CA_" + h +
                                        "CDEO INNER JOIN GE_ENTI ON CA_" + h +
                                        "CDEO.CODIENTI = GE_ENTI.CODIENTI WHERE CODICMOV =" +
                                        N(catalogs::Entero(m, "CODICMOV"));
                ado::Recordset ch = catalogs::Abre(sql);
                for (; !ch.Eof(); ch.MoveNext()) {
                    const std::string sep = corta.empty() ? "" : "; ";
                    const std::string item = "CHEQUE:" + catalogs::Texto(ch, "NUMEDOCU") + " " +
                                             Monto(catalogs::Numero(ch, "MONTCHEQ")) + " " +
                                             catalogs::Texto(ch, "DESCENTI");
                    corta += sep + item;
                    larga += sep + item;
                }
                catalogs::Cierra(ch);
            }
            t.Agrega("CAJA:" + catalogs::Texto(m, "IDENCAJA"), "EFECTIVO", corta, larga);
        }
        catalogs::Cierra(m);

        ado::Recordset b = catalogs::Abre(
            "SELECT DOCUOPER, MONTOPER, NOMBBANC, TIPOOPER FROM CH_OPER LEFT JOIN CH_BANC ON CH_BANC.CODIBANC = "
            "CH_OPER.CODIBANC WHERE MODUTRAN = '" +
            std::string(desembolso ? "PRPR" : "PRAC") + "' AND (CODIMODU = " + N(desembolso ? pres : codigo) +
            (rela > 0 ? " OR CODIMODU = " + N(rela) : std::string()) + ")");
        for (; !b.Eof(); b.MoveNext()) {
            const std::string k = vb::Trim(catalogs::Texto(b, "TIPOOPER"));
            std::string corta = k == "CK" ? "CHEQ" : k == "IN" ? "DEPO" : k == "DB" ? "DEBI" : k;
            const std::string larga_palabra = k == "CK" ? "CHEQUE" : k == "IN" ? "DEPÓSITO" : k == "DB" ? "DÉBITO" : k;
            const std::string doc = catalogs::Texto(b, "DOCUOPER"), banco = catalogs::Texto(b, "NOMBBANC");
            t.Agrega(larga_palabra, doc + "-" + banco, " " + corta + "(" + doc + ") " + banco,
                     " " + corta + "(" + doc + ") - " + Monto(catalogs::Numero(b, "MONTOPER")) + " " + banco);
        }
        catalogs::Cierra(b);

        ado::Recordset c = catalogs::Abre(
            "SELECT GE_CONC.DESCCONC, CA_TRAN.MONTTRAN FROM GE_CONC INNER JOIN CA_TRAN ON CA_TRAN.CODICONC = "
            "GE_CONC.CODICONC WHERE CA_TRAN.CODIORIG = " +
            act + " AND CA_TRAN.CODIPRES = " + N(pres) + " AND CA_TRAN.ORIGTRAN = '" + (desembolso ? "PC" : "R") + "'");
        for (; !c.Eof(); c.MoveNext()) {
            const std::string d = catalogs::Texto(c, "DESCCONC");
            t.Agrega("CONCEPTO", d, "CONC : " + d, "CONC : " + d + " - " + Monto(catalogs::Numero(c, "MONTTRAN")));
        }
        catalogs::Cierra(c);

        ado::Recordset p = catalogs::Abre("SELECT DOCUTRAN, MONTTRAN FROM CP_TRAN WHERE ORIGTRAN = '" +
                                          std::string(desembolso ? "P" : "C") + "' AND ORIGCODI = " + act);
        for (; !p.Eof(); p.MoveNext()) {
            const std::string doc = catalogs::Texto(p, "DOCUTRAN");
            const std::string sin_primero = doc.empty() ? doc : doc.substr(1);
            t.Agrega("CXPA", doc, "CXPA : " + sin_primero,
                     "CXPA : " + sin_primero + " - " + Monto(catalogs::Numero(p, "MONTTRAN")));
        }
        catalogs::Cierra(p);

        const std::string modulo = desembolso ? "PRPR" : "PRAC";
        const std::string origen_cuenta = N(desembolso ? pres : codigo);
        auto cuentas = [&](const std::string& sql, const char* columna, const char* corto, const char* resumen) {
            ado::Recordset r = catalogs::Abre(sql);
            for (; !r.Eof(); r.MoveNext()) {
                const std::string numero = Rutinas::Formato_Cuenta(catalogs::Texto(r, columna));
                const std::string item = std::string(corto) + "(" + numero + ")";
                t.Agrega(resumen, numero, item, item + " - " + Monto(catalogs::Numero(r, "MONTMOVI")));
            }
            catalogs::Cierra(r);
        };
        cuentas("SELECT IDENCERT, CE_MOVI.MONTMOVI FROM CE_CERT INNER JOIN CE_MOVI ON CE_MOVI.CODICERT = "
                "CE_CERT.CODICERT WHERE CE_MOVI.CODIORIG = " +
                    origen_cuenta + " AND CE_MOVI.TIPOORIG = '" + modulo + "'",
                "IDENCERT", "CERT", "APORTACIONES");
        cuentas("SELECT  AH_CUEN.IDENAHOR, AH_MOVI.MONTMOVI FROM AH_MOVI INNER JOIN AH_CUEN ON AH_CUEN.CODIAHOR = "
                "AH_MOVI.CODIAHOR WHERE AH_MOVI.CODIORIG = " +
                    origen_cuenta + " AND AH_MOVI.TIPOORIG = '" + modulo + "'",
                "IDENAHOR", "AHOR", "AHORROS");

        // Investment activities exist only where the investments module keeps them.
        if (Rutinas::Select_Existe("SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'FO_ACTI'")) {
            ado::Recordset f = catalogs::Abre(
                "SELECT NUMECONT, INTETOTP FROM FO_ACTI INNER JOIN FO_INVE ON FO_INVE.CODIINVE = FO_ACTI.CODIINVE "
                "WHERE FO_ACTI.CODIPRES = " +
                N(pres) + " AND (FO_ACTI.CODIORIG = " + act + (rela > 0 ? " OR FO_ACTI.CODIORIG = " + N(rela) : "") +
                ")");
            for (; !f.Eof(); f.MoveNext()) {
                const std::string contrato = catalogs::Texto(f, "NUMECONT");
                t.Agrega("INVERSIONES", contrato, "INVE(" + contrato + ")",
                         "INVE(" + contrato + ") - " + Monto(catalogs::Numero(f, "INTETOTP")));
            }
            catalogs::Cierra(f);
        }

        if (OmiteReenganche == 0) {
            const std::string donde =
                desembolso ? " WHERE CODIORIG = " + act + " AND TIPOORIG = 'PR' AND TIPOACTI='CO' "
                           : " WHERE CODIACTI = " + N(origen > 0 ? origen : -1) + " AND TIPOACTI IN ('PR', 'ND')";
            ado::Recordset r = catalogs::Abre(
                "SELECT NUMECONT,DEBICRED,MONTINTE,MONTCOMI,MONTSEGU,MONTMORA,MONTOTRO,OTROCARG,MONTDESC FROM PR_ACTI "
                "INNER JOIN PR_PRES ON PR_PRES.CODIPRES = PR_ACTI.CODIPRES" +
                donde);
            for (; !r.Eof(); r.MoveNext()) {
                double monto = 0;
                for (const char* col : {"DEBICRED", "MONTINTE", "MONTCOMI", "MONTSEGU", "MONTMORA", "MONTOTRO",
                                        "OTROCARG", "MONTDESC"})
                    monto += catalogs::Numero(r, col);
                const std::string contrato = catalogs::Texto(r, "NUMECONT");
                t.Agrega("REENGANCHE", contrato, "PRES(" + contrato + ")", "PRES(" + contrato + ") - " + Monto(monto));
            }
            catalogs::Cierra(r);
        }
        (void)OmiteNumRecibo;  // cash entries carry no document number in any case
    });
    Forma_resu_Cobro = t.resumen;
    DetaOrig = t.detalle;
    if (t.fuentes == 1 && !(hay_notas && NCRelacion != 0)) return t.corta;
    return prefijo + t.larga;
}
