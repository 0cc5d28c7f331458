// Physical requirements of a loan application:
// pa_SolicitudPre_RequisitosFisicos_Registra writes a window's work rows
// (TEMP_PR_SORF of its work number) back to the application's checklist
// PR_SORF, all of it or nothing. A work row finds its stored row by CODISORF,
// else by application, loan type, party, relation kind, state and
// requirement among the active rows; it updates that row or adds one, and a
// row marked for removal (ESTABORR 1) deactivates its stored row. Stored rows
// the work table does not mention stay as they are. The folders of scanned
// files are stored as saved folders: "\REQUISITOS\TEMP\<work>\<number>\"
// becomes "\REQUISITOS\<application number>\", where the files go when the
// application is saved. The work rows get the application and their stored
// row's code, so that registering again updates instead of adding.
#include <string>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

enum { pNUMEMAQU, pCODIEMPR, pCODISOLI, pCODIUSUA, pSINCOMMIT, kParametros };

// Columns of a work row, in the order they are read.
enum {
    cCODISORF, cCODITIPO, cCODISOPE, cCODITIRL, cESTASOLI, cCODIREFI, cMARCREGI, cESCAREGI, cNOAPREGI, cREQUOBLI,
    cREQUESCA, cREQUARCH, cFECHREQU, cCODIUSUA, cUSUAAUTO, cCODINOTA, cNOMBCLIE, cAPELCLI1, cAPELCLI2, cCARPARCH,
    cCANTIMAG, cESTABORR
};

vb::Variant Cero(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? vb::Variant(int32_t{0}) : v; }

// The saved folder of a folder under a workstation's temporary tree.
std::string Carpeta_Guardada(const std::string& carpeta, const std::string& numero) {
    static const std::string kTemp = "\\REQUISITOS\\TEMP\\";
    const std::string mayus = vb::UCase(carpeta);
    const size_t i = mayus.find(kTemp);
    if (i == std::string::npos || numero.empty()) return carpeta;
    const size_t trabajo = carpeta.find('\\', i + kTemp.size());             // end of the work number
    if (trabajo == std::string::npos) return carpeta;
    const size_t solicitud = carpeta.find('\\', trabajo + 1);                 // end of the application folder
    const std::string resto = solicitud == std::string::npos ? std::string() : carpeta.substr(solicitud + 1);
    return vb::Left(carpeta.substr(0, i) + "\\REQUISITOS\\" + numero + "\\" + resto, 300);
}

// (@NUMEMAQU, @CODIEMPR, @CODISOLI, @CODIUSUA, @sinCommit)
void SolicitudPre_RequisitosFisicos_Registra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    ctx.Param(kParametros - 1);
    const int32_t numemaqu = Ent(ctx.Param(pNUMEMAQU).value);
    const int32_t solicitud = Ent(ctx.Param(pCODISOLI).value);
    const auto s = P(vb::Variant(solicitud));
    const auto w = P(vb::Variant(numemaqu));
    const auto aplicacion = Filas(db, "SELECT NUMESOLI FROM PR_SOLI WHERE CODISOLI = ?", {s});
    if (solicitud <= 0 || aplicacion.empty()) ctx.Fail(kErrorUsuario, "La solicitud de los requisitos físicos no existe.");
    const std::string numero = vb::Trim(Txt(aplicacion[0][0]));

    Atomico(db, [&] {
        const auto filas = Filas(
            db,
            "SELECT CODISORF, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, MARCREGI, ESCAREGI, NOAPREGI, "
            "REQUOBLI, REQUESCA, REQUARCH, FECHREQU, CODIUSUA, USUAAUTO, CODINOTA, NOMBCLIE, APELCLI1, APELCLI2, "
            "CARPARCH, CANTIMAG, ESTABORR FROM TEMP_PR_SORF WHERE NUMEMAQU = ? AND ISNULL(CODISOLI, 0) IN (0, ?)",
            {w, s});
        for (const auto& f : filas) {
            const std::vector<Parameter> clave = {s, P(f[cCODITIPO]), P(f[cCODISOPE]), P(f[cCODITIRL]),
                                                  P(f[cESTASOLI]), P(f[cCODIREFI])};
            int32_t codigo = 0;
            if (Ent(f[cCODISORF]) > 0 &&
                !Filas(db, "SELECT CODISORF FROM PR_SORF WHERE CODISORF = ? AND CODISOLI = ?", {P(f[cCODISORF]), s})
                     .empty())
                codigo = Ent(f[cCODISORF]);
            if (codigo == 0) {
                const auto hay = Filas(db,
                                       "SELECT CODISORF FROM PR_SORF WHERE CODISOLI = ? AND CODITIPO = ? AND "
                                       "CODISOPE = ? AND CODITIRL = ? AND ESTASOLI = ? AND CODIREFI = ? AND "
                                       "ESTAREQU = 'A' ORDER BY CODISORF",
                                       clave);
                if (!hay.empty()) codigo = Ent(hay[0][0]);
            }
            const bool borrar = Ent(f[cESTABORR]) == 1;
            if (borrar) {
                if (codigo > 0) db.Execute("UPDATE PR_SORF SET ESTAREQU = 'N' WHERE CODISORF = ?", {P(vb::Variant(codigo))});
                continue;
            }
            const vb::Variant carpeta(Carpeta_Guardada(Txt(f[cCARPARCH]), numero));
            const vb::Variant fecha = f[cFECHREQU].IsNull() ? vb::Variant(vb::Now()) : f[cFECHREQU];
            const std::vector<Parameter> valores = {
                P(Cero(f[cMARCREGI])), P(Cero(f[cESCAREGI])), P(Cero(f[cNOAPREGI])), P(Cero(f[cREQUOBLI])),
                P(Cero(f[cREQUESCA])), P(Cero(f[cREQUARCH])), P(fecha), P(f[cCODIUSUA]), P(f[cUSUAAUTO]),
                P(f[cCODINOTA]), P(f[cNOMBCLIE]), P(f[cAPELCLI1]), P(f[cAPELCLI2]), P(carpeta), P(Cero(f[cCANTIMAG]))};
            if (codigo > 0) {
                std::vector<Parameter> ps = valores;
                ps.push_back(P(vb::Variant(codigo)));
                db.Execute("UPDATE PR_SORF SET MARCREGI = ?, ESCAREGI = ?, NOAPREGI = ?, REQUOBLI = ?, REQUESCA = ?, "
                           "REQUARCH = ?, FECHREQU = ?, CODIUSUA = ?, USUAAUTO = ?, CODINOTA = ?, NOMBCLIE = ?, "
                           "APELCLI1 = ?, APELCLI2 = ?, CARPARCH = ?, CANTIMAG = ?, ESTAREQU = 'A' WHERE CODISORF = ?",
                           ps);
            } else {
                std::vector<Parameter> ps = clave;
                ps.insert(ps.end(), valores.begin(), valores.end());
                db.Execute("INSERT INTO PR_SORF (CODISOLI, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, MARCREGI, "
                           "ESCAREGI, NOAPREGI, REQUOBLI, REQUESCA, REQUARCH, FECHREQU, CODIUSUA, USUAAUTO, CODINOTA, "
                           "NOMBCLIE, APELCLI1, APELCLI2, CARPARCH, CANTIMAG, ESTAREQU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A')",
                           ps);
                codigo = Ent(db.LastIdentity());
            }
            std::vector<Parameter> ps = {s, P(vb::Variant(codigo)), w};
            ps.insert(ps.end(), clave.begin() + 1, clave.end());
            db.Execute("UPDATE TEMP_PR_SORF SET CODISOLI = ?, CODISORF = ? WHERE NUMEMAQU = ? AND CODITIPO = ? AND "
                       "CODISOPE = ? AND CODITIRL = ? AND ESTASOLI = ? AND CODIREFI = ? AND ISNULL(ESTABORR, 0) = 0",
                       ps);
        }
    });
}

}  // namespace

void Registra_Loans_requisitos() {
    engine::RegisterProcedure("pa_SolicitudPre_RequisitosFisicos_Registra", &SolicitudPre_RequisitosFisicos_Registra);
}

}  // namespace server::procs
