// Dossiers of credit instruments: pa_PrestamoExpediente_Registra writes one
// registration of a dossier from what the caller staged under its batch
// number: the header from the parameters, the documents from the batch's
// TPREXDE rows ("TD") and the history from its TPRACEX rows. Everything is
// written or nothing is, and the staged rows of the batch are consumed.
#include <string>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

enum {
    pCODIUNIC, pCODIEMPR, pCODIEXPE, pCODISUCU, pCODIUSUA, pCODICLIE, pTIPOINST, pCODIINST, pFECHREGI, pUBICCUST,
    pUBICACTU, pNOTAEXPE, pESTAREGI, pESTAEXPE, pIDENEXPE, pUBICANTE, pREGIREFE, kParametros
};

vb::Variant Codigo(const vb::Variant& v) {
    const int32_t n = Ent(v);
    return n > 0 ? vb::Variant(n) : vb::Variant(vb::Null);
}

vb::Variant Texto(const vb::Variant& v, size_t largo) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    return vb::Variant(vb::Left(Txt(v), static_cast<int64_t>(largo)));
}

vb::Variant Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    if (v.Type() == vb::VarType::Date) return v;
    const std::string t = vb::Trim(Txt(v));
    if (t.empty()) return vb::Variant(vb::Null);
    try {
        return vb::Variant(vb::CDate(vb::Variant(t)));
    } catch (...) {
        return vb::Variant(vb::Null);
    }
}

// The history's process stamp as the caller writes it: "MM/DD/YYYY hh:mm:ss AM".
vb::Variant Sello(const vb::Variant& v) {
    const std::string t = vb::Trim(Txt(v));
    if (t.size() < 10) return vb::Variant(vb::Null);
    const int mes = static_cast<int>(vb::Val(t.substr(0, 2)));
    const int dia = static_cast<int>(vb::Val(t.substr(3, 2)));
    const int ano = static_cast<int>(vb::Val(t.substr(6, 4)));
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31 || ano < 1900 || t[2] != '/' || t[5] != '/')
        return vb::Variant(vb::Null);
    int hh = 0, mi = 0, ss = 0;
    if (t.size() >= 19 && t[13] == ':' && t[16] == ':') {
        hh = static_cast<int>(vb::Val(t.substr(11, 2)));
        mi = static_cast<int>(vb::Val(t.substr(14, 2)));
        ss = static_cast<int>(vb::Val(t.substr(17, 2)));
        const std::string resto = vb::UCase(vb::Trim(t.substr(19)));
        if (resto == "PM" && hh < 12) hh += 12;
        if (resto == "AM" && hh == 12) hh = 0;
    }
    try {
        return vb::Variant(vb::Date(vb::DateSerial(ano, mes, dia).serial + vb::TimeSerial(hh, mi, ss).serial));
    } catch (...) {
        return vb::Variant(vb::Null);
    }
}

// (@CODIUNIC, @CODIEMPR, @CODIEXPE in/out, @CODISUCU, @CODIUSUA, @CODICLIE,
//  @TIPOINST, @CODIINST, @FECHREGI, @UBICCUST, @UBICACTU, @NOTAEXPE,
//  @ESTAREGI, @ESTAEXPE, @IDENEXPE, @UBICANTE, @REGIREFE)
void PrestamoExpediente_Registra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    auto V = [&](size_t i) -> const vb::Variant& { return ctx.Param(i).value; };
    ctx.Param(kParametros - 1);  // all of them, or the server's missing-parameter error

    const int32_t lote = Ent(V(pCODIUNIC));
    const int32_t empresa = Ent(V(pCODIEMPR));
    const std::string tipo = vb::UCase(vb::Trim(Txt(V(pTIPOINST))));
    if (tipo.empty() || tipo.size() > 2) ctx.Fail(kErrorUsuario, "Falta el tipo de instrumento del expediente.");
    const std::string estado = vb::UCase(vb::Trim(Txt(V(pESTAREGI))));
    if (estado != "A" && estado != "N") ctx.Fail(kErrorUsuario, "El estado del registro del expediente no es válido.");
    const auto u = P(vb::Variant(lote));

    const std::vector<Parameter> cabecera = {
        P(vb::Variant(tipo)),          P(Codigo(V(pCODIINST))),         P(Texto(V(pIDENEXPE), 14)),
        P(Codigo(V(pCODIUSUA))),       P(Fecha(V(pFECHREGI))),          P(vb::Variant(estado)),
        P(Codigo(V(pUBICCUST))),       P(Texto(V(pNOTAEXPE), 300)),     P(Codigo(V(pUBICACTU))),
        P(Texto(V(pESTAEXPE), 1)),     P(Codigo(V(pCODICLIE))),         P(Codigo(V(pCODISUCU))),
        P(Codigo(V(pUBICANTE)))};

    Atomico(db, [&] {
        int32_t expediente = Ent(V(pCODIEXPE));
        if (expediente <= 0) {
            std::vector<Parameter> ps = {P(vb::Variant(empresa))};
            ps.insert(ps.end(), cabecera.begin(), cabecera.end());
            db.Execute("INSERT INTO PR_EXPE (CODIEMPR, TIPOINST, CODIINST, IDENEXPE, CODIUSUA, FECHREGI, ESTAREGI, "
                       "UBICCUST, NOTAEXPE, UBICACTU, ESTAEXPE, CODICLIE, CODISUCU, UBICANTE) VALUES (?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       ps);
            expediente = Ent(db.LastIdentity());
        } else {
            if (Filas(db, "SELECT CODIEXPE FROM PR_EXPE WHERE CODIEMPR = ? AND CODIEXPE = ? AND TIPOINST = ?",
                      {P(vb::Variant(empresa)), P(vb::Variant(expediente)), P(vb::Variant(tipo))})
                    .empty())
                ctx.Fail(kErrorUsuario, "El expediente no existe.");
            std::vector<Parameter> ps = cabecera;
            ps.push_back(P(vb::Variant(expediente)));
            db.Execute("UPDATE PR_EXPE SET TIPOINST = ?, CODIINST = ?, IDENEXPE = ?, CODIUSUA = ?, FECHREGI = ?, "
                       "ESTAREGI = ?, UBICCUST = ?, NOTAEXPE = ?, UBICACTU = ?, ESTAEXPE = ?, CODICLIE = ?, "
                       "CODISUCU = ?, UBICANTE = ? WHERE CODIEXPE = ?",
                       ps);
        }
        const auto e = P(vb::Variant(expediente));

        // A header-only registration stages no documents and keeps the stored
        // ones; documents staged, or stored documents the history says were
        // taken out, mean the staged list is the dossier's whole list now.
        const bool con_documentos =
            !Filas(db, "SELECT 1 FROM TPREXDE WHERE CODIUNIC = ? AND TIPOREGI = 'TD'", {u}).empty() ||
            !Filas(db, "SELECT 1 FROM TPRACEX WHERE CODIUNIC = ? AND TIPOACEX = 7", {u}).empty();
        if (con_documentos) {
            db.Execute("DELETE FROM PR_EXDE WHERE CODIEXPE = ?", {e});
            db.Execute("INSERT INTO PR_EXDE (CODIEXPE, CODIDOEX, CODICODX, CANTDOCU, NOTAEXDE) SELECT ?, CODIDOEX, "
                       "CODICODX, CANTDOCU, NOTAEXDE FROM TPREXDE WHERE CODIUNIC = ? AND TIPOREGI = 'TD'",
                       {e, u});
        }

        for (const auto& h : Filas(db,
                                   "SELECT TIPOACEX, FECHPROC, CODIUSUA, UBICCUST, UBICACTU, NOTAACEX, CODIDOEX, "
                                   "CODICODX, TIPOENTR, USUAENTR, NOMBENTR, NOTACODX, ESTAREGI, ESTAEXPE, EMPLENTR, "
                                   "UBICANTE FROM TPRACEX WHERE CODIUNIC = ?",
                                   {u})) {
            db.Execute("INSERT INTO PR_HIEX (CODIEMPR, CODIEXPE, TIPOACEX, FECHPROC, CODIUSUA, UBICCUST, UBICACTU, "
                       "NOTAACEX, CODIDOEX, CODICODX, TIPOENTR, USUAENTR, NOMBENTR, NOTACODX, ESTAREGI, ESTAEXPE, "
                       "EMPLENTR, UBICANTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {P(vb::Variant(empresa)), e, P(h[0]), P(Sello(h[1])), P(h[2]), P(h[3]), P(h[4]), P(h[5]),
                        P(h[6]), P(h[7]), P(h[8]), P(h[9]), P(h[10]), P(h[11]), P(h[12]), P(h[13]), P(h[14]),
                        P(h[15])});
        }
        db.Execute("DELETE FROM TPREXDE WHERE CODIUNIC = ?", {u});
        db.Execute("DELETE FROM TPRACEX WHERE CODIUNIC = ?", {u});
        ctx.Param(pCODIEXPE).value = vb::Variant(expediente);
    });
}

}  // namespace

void Registra_Loans_expedientes() {
    engine::RegisterProcedure("pa_PrestamoExpediente_Registra", &PrestamoExpediente_Registra);
}

}  // namespace server::procs
