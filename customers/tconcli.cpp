#include "customers/tconcli.h"

#include <array>
#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "customers/registro_campos.h"
#include "vb/convert.h"

using Registro::Campo;
using Registro::Lee;
using Registro::Limpia;

namespace {

// The record's fields in declaration order, with their columns and rules.
std::vector<Campo> Campos_Cliente(TConCli& r) {
    return {
        {"IDENCLIE", &r.CLI_IDE, Lee::Texto, Limpia::Defecto},
        {"NOMBCLIE", &r.CLI_NOM, Lee::Texto, Limpia::Defecto},
        {"APELCLI1", &r.CLI_APE, Lee::Texto, Limpia::Defecto},
        {"APELCLI2", &r.CLI_APE2, Lee::Texto, Limpia::Defecto},
        {"CEDUCLIE", &r.CLI_CED, Lee::Texto, Limpia::Defecto},
        {"PASACLIE", &r.CLI_PAS, Lee::Texto, Limpia::Defecto},
        {"RNCCLIE", &r.CLI_RNC, Lee::Texto, Limpia::Defecto},
        {"ESTACLIE", &r.CLI_EST, Lee::Texto, Limpia::TextoA},
        {"FECHNACI", &r.CLI_FNA, Lee::Crudo, Limpia::Defecto},
        {"CODISUCU", &r.CLI_SUC, Lee::Crudo, Limpia::Defecto},
        {"CODIDIST", &r.CLI_DIS, Lee::Crudo, Limpia::Defecto},
        {"DIRECLIE", &r.CLI_DIR, Lee::Texto, Limpia::Defecto},
        {"DIREOTRA", &r.CLI_DIR2, Lee::Texto, Limpia::Defecto},
        {"DIREEDIF", &r.CLI_DIREEDIF, Lee::Texto, Limpia::Defecto},
        {nullptr, &r.CLI_PER, Lee::Ninguna, Limpia::Defecto},
        {"EMAICLIE", &r.CLI_EMA, Lee::Texto, Limpia::Defecto},
        {"APARCLIE", &r.CLI_APA, Lee::Texto, Limpia::Defecto},
        {"CODIPAIS", &r.CLI_CPAI, Lee::Crudo, Limpia::Defecto},
        {"CODIPROV", &r.CLI_CPRO, Lee::Crudo, Limpia::Defecto},
        {"CODINACI", &r.CLI_NAC, Lee::Numero, Limpia::Defecto},
        {"CODIMUNI", &r.CLI_CMUN, Lee::Crudo, Limpia::Defecto},
        {"CODITIPO", &r.CLI_TIP, Lee::Crudo, Limpia::Defecto},
        {"CODIOCUP", &r.CLI_OCU, Lee::Crudo, Limpia::Defecto},
        {"CODITITU", &r.CLI_TIT, Lee::Crudo, Limpia::Defecto},
        {"CODIGRAD", &r.CLI_GRA, Lee::Crudo, Limpia::Defecto},
        {"FECHAPER", &r.CLI_FAP, Lee::Crudo, Limpia::Defecto},
        {"FECHRETI", &r.CLI_FRE, Lee::Crudo, Limpia::Defecto},
        {"CODINOTA", &r.CLI_NOT, Lee::Crudo, Limpia::Defecto},
        {nullptr, &r.CLI_DNOT, Lee::Ninguna, Limpia::Defecto},
        {"ESTACIVI", &r.CLI_ECI, Lee::Texto, Limpia::Defecto},
        {"SEXOCLIE", &r.CLI_SEX, Lee::Texto, Limpia::Defecto},
        {"TIPOCLIE", &r.CLI_TCL, Lee::Texto, Limpia::Defecto},
        {"SIGLCLIE", &r.CLI_SIG, Lee::Texto, Limpia::Defecto},
        {"CATERIES", &r.CLI_CRI, Lee::Texto, Limpia::Defecto},
        {"BLOQCHEQ", &r.CLI_BCK, Lee::Numero, Limpia::Defecto},
        {"NOTAESTA", &r.CLI_NOE, Lee::Crudo, Limpia::Defecto},
        {nullptr, &r.CLI_DNOE, Lee::Ninguna, Limpia::Defecto},
        {"FECHESTA", &r.CLI_FEE, Lee::Crudo, Limpia::Defecto},
        {"CODISECT", &r.CLI_CSEC, Lee::Crudo, Limpia::Defecto},
        {"CODIENSA", &r.CLI_CENS, Lee::Crudo, Limpia::Defecto},
        {"MENOCLIE", &r.CLI_MEN, Lee::Numero, Limpia::Defecto},
        {"CODIDIMU", &r.CLI_CDISM, Lee::Crudo, Limpia::Defecto},
        {"CODITVIN", &r.CLI_CTVI, Lee::Crudo, Limpia::Defecto},
        {"CODITDEU", &r.CLI_CTDE, Lee::Crudo, Limpia::Defecto},
        {"CODIACCO", &r.CLI_CACC, Lee::Crudo, Limpia::Defecto},
        {"USUACLIE", &r.CLI_USU, Lee::Texto, Limpia::Defecto},
        {"CLAVCLIE", &r.CLI_CLA, Lee::Texto, Limpia::Defecto},
        {"NACIEXTR", &r.CLI_EXT, Lee::Numero, Limpia::Defecto},
        {"CODICOHI", &r.CLI_COH, Lee::Crudo, Limpia::Defecto},
        {"REFECLIE", &r.CLI_REF, Lee::Texto, Limpia::Defecto},
        {"NOVERPRE", &r.CLI_NPR, Lee::Numero, Limpia::Defecto},
        {"ACCEEMPL", &r.CLI_AEM, Lee::Numero, Limpia::Defecto},
        {"NOVERFON", &r.CLI_NFO, Lee::Numero, Limpia::Defecto},
        {"UBICEXPE", &r.CLI_UBEX, Lee::Texto, Limpia::Defecto},
        {"CLIEGOBI", &r.CLI_GOB, Lee::Numero, Limpia::Cero},
        {"NOPAGIMP", &r.CLI_IMP, Lee::Numero, Limpia::Cero},
        {"CODIUBCL", &r.CLI_UBCL, Lee::Numero, Limpia::Defecto},
        {"COMPCLIE", &r.CLI_COM, Lee::Texto, Limpia::Defecto},
        {"NOPEPRES", &r.CLI_NPP, Lee::Numero, Limpia::Defecto},
        {"FOLICLIE", &r.CLI_FOL, Lee::Texto, Limpia::Defecto},
        {"LIBRCLIE", &r.CLI_LIB, Lee::Texto, Limpia::Defecto},
        {"ACTACLIE", &r.CLI_ACT, Lee::Texto, Limpia::Defecto},
        {"SOSPCLIE", &r.CLI_SOSP, Lee::Numero, Limpia::Defecto},
        {"PROVEXPU", &r.CLI_PEX, Lee::Numero, Limpia::Defecto},
        {"PROVCUBI", &r.CLI_PCU, Lee::Numero, Limpia::Defecto},
        {"SOSPFECH", &r.CLI_SOSF, Lee::Crudo, Limpia::Defecto},
        {"SOSPUSUA", &r.CLI_SOSU, Lee::Crudo, Limpia::Defecto},
        {"SOSPNOTA", &r.CLI_SOSN, Lee::Texto, Limpia::Defecto},
        {"DIREREFE", &r.CLI_DREF, Lee::Texto, Limpia::Defecto},
        {"PAISEXTR", &r.CLI_CPAE, Lee::Crudo, Limpia::Defecto},
        {"REGIMERC", &r.CLI_RMER, Lee::Texto, Limpia::Defecto},
        {"VENCMERC", &r.CLI_VMER, Lee::Texto, Limpia::Defecto},
        {"IDESWIFT", &r.CLI_BSWT, Lee::Texto, Limpia::Defecto},
        {"CODITCLI", &r.CLI_TCLI, Lee::Numero, Limpia::Defecto},
        {"CLIEPEPS", &r.CLI_PEPS, Lee::Numero, Limpia::Defecto},
        {"CLIECAPO", &r.CLI_CAPO, Lee::Texto, Limpia::Defecto},
        {"CLIEINPO", &r.CLI_INPO, Lee::Texto, Limpia::Defecto},
        {"CODIUSUA", &r.CLI_USRE, Lee::Numero, Limpia::Defecto},
        {"FECHREGI", &r.CLI_FERE, Lee::Crudo, Limpia::Defecto},
        {"CODILURE", &r.CLI_LURE, Lee::Numero, Limpia::Defecto},
        {"CODISIRE", &r.CLI_SIRE, Lee::Numero, Limpia::Defecto},
        {"CODISIFA", &r.CLI_SIFA, Lee::Numero, Limpia::Defecto},
        {nullptr, &r.CLI_FMOD, Lee::Ninguna, Limpia::Defecto},
        {nullptr, &r.CLI_MORE, Lee::Ninguna, Limpia::Defecto},
        {"NORECKRE", &r.CLI_NORECKRE, Lee::Numero, Limpia::Defecto},
        {"LIMICRED", &r.CLI_LICR, Lee::Numero, Limpia::Defecto},
        {"DIRCASNU", &r.CLI_DIRCASNU, Lee::Texto, Limpia::Defecto},
        {"DIRCALNU", &r.CLI_DIRCALNU, Lee::Texto, Limpia::Defecto},
        {"CODINAAD", &r.CLI_CODINAAD, Lee::Numero, Limpia::Defecto},
        {"CODIOFNE", &r.CLI_OFNE, Lee::Numero, Limpia::Defecto},
        {"CODICOBR", &r.CLI_COBR, Lee::Numero, Limpia::Defecto},
        {"CLASDEUD", &r.CLI_CLDE, Lee::Texto, Limpia::Defecto},
        {"VENCDEJU", &r.CLI_VDJU, Lee::Texto, Limpia::Defecto},
        {"ESTADEJU", &r.CLI_ESDJ, Lee::Texto, Limpia::Defecto},
        {"ACTAASAM", &r.CLI_AASA, Lee::Texto, Limpia::Defecto},
        {"VENCASAM", &r.CLI_VASA, Lee::Texto, Limpia::Defecto},
        {"VENCESSI", &r.CLI_VESI, Lee::Texto, Limpia::Defecto},
        {"CODIGRCL", &r.CLI_GRCL, Lee::Numero, Limpia::Defecto},
        {"SIFINOCO", &r.CLI_SIFINOCO, Lee::Numero, Limpia::Defecto},
        {"CODIENTI", &r.CLI_CODIENTI, Lee::Numero, Limpia::Defecto},
        {"CLIEFUTU", &r.CLI_CLIEFUTU, Lee::Numero, Limpia::Defecto},
        {"NUMEDEPE", &r.CLI_NUMEDEPE, Lee::Numero, Limpia::Defecto},
        {"LBTREXCA", &r.CLI_LBTREXCA, Lee::Numero, Limpia::Defecto},
        {"LBTREXIM", &r.CLI_LBTREXIM, Lee::Numero, Limpia::Defecto},
        {"CODICLRI", &r.CLI_CODICLRI, Lee::Numero, Limpia::Defecto},
        {"CODINVRI", &r.CLI_CODINVRI, Lee::Numero, Limpia::Defecto},
        {"CODIESTA", &r.CLI_CODIESTA, Lee::Numero, Limpia::Defecto},
        {"DESDFECH", &r.CLI_DESDFECH, Lee::Crudo, Limpia::Defecto},
        {"CODDIRE2", &r.CLI_CODDIRE2, Lee::Numero, Limpia::Defecto},
        {"CODITPEP", &r.CLI_CODITPEP, Lee::Numero, Limpia::Defecto},
        {"FINIPEPS", &r.CLI_FINIPEPS, Lee::Crudo, Limpia::Defecto},
        {"FFINPEPS", &r.CLI_FFINPEPS, Lee::Crudo, Limpia::Defecto},
        {"EXPTIMPU", &r.CLI_EXPTIMPU, Lee::Numero, Limpia::Defecto},
        {"CODITGDI", &r.CLI_CODITGDI, Lee::Numero, Limpia::Defecto},
        {"CIERRFIS", &r.CLI_CIERRFIS, Lee::Texto, Limpia::Defecto},    };
}

// What the identifier lookup leaves at their cleared values.
constexpr std::array<const char*, 5> kNoLeidosPorIde{"CODICLRI", "CODINVRI", "CODIESTA", "CODITGDI", "CIERRFIS"};

bool Excluido_Por_Ide(const Campo& c) {
    if (!c.columna) return false;
    for (const char* n : kNoLeidosPorIde)
        if (std::string_view(n) == c.columna) return true;
    return false;
}

}  // namespace

TConCli::TConCli() { Cliente_Limpia(); }
TConCli::~TConCli() = default;

void TConCli::Cliente_Limpia() {
    Rutinas::Protege("Cliente_Limpia", [&] { Registro::Limpia_Campos(Campos_Cliente(*this)); });
}

bool TConCli::Cliente_Busca(int32_t CODICLIE) {
    Cliente_Limpia();
    if (CODICLIE < 1) return false;
    bool encontrado = false;
    const std::vector<Campo> campos = Campos_Cliente(*this);
    ado::Recordset rs;
    bool abierto = false;
    size_t siguiente = 0;
    Rutinas::Protege("Cliente_Busca", [&] {
        if (!abierto) {
            if (Sesion::Usa_Parametros) {
                std::string sql = "SELECT * FROM GE_CLIE WHERE CODICLIE=@CODICLIE";
                std::string decl = " @CODICLIE INT";
                std::string val = " @CODICLIE=" + std::to_string(CODICLIE);
                if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) return;
            } else {
                Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE CODICLIE = " + std::to_string(CODICLIE));
            }
            abierto = true;
        }
        if (rs.Eof()) return;
        Registro::Lee_Campos(campos, rs, siguiente);
        encontrado = true;
    });
    if (abierto && rs.State() != 0) rs.Close();
    return encontrado;
}

bool TConCli::Cliente_BuscaIde(std::string_view IDENCLIE, int32_t& cod, std::string_view CEDUCLIE, int32_t CODIDIST,
                               bool IncluirClientesFuturos) {
    if (IDENCLIE.empty() && CEDUCLIE.empty()) return false;
    Cliente_Limpia();
    std::vector<Campo> campos = Campos_Cliente(*this);
    for (Campo& c : campos) {
        if (Excluido_Por_Ide(c)) c.lee = Lee::Ninguna;
        if (c.columna && std::string_view(c.columna) == "CODIDIMU") c.lee = Lee::Numero;
    }
    const std::string futuros = IncluirClientesFuturos ? "" : " AND ISNULL(CLIEFUTU,0)=0";
    bool encontrado = false;
    ado::Recordset rs;
    bool abierto = false;
    size_t siguiente = 0;
    Rutinas::Protege("Cliente_BuscaIde", [&] {
        if (!abierto) {
            if (Sesion::Usa_Parametros) {
                std::string cond = !CEDUCLIE.empty() ? "CEDUCLIE=@CEDUCLIE"
                                   : CODIDIST > 0    ? "IDENCLIE=@IDENCLIE AND CODIDIST=@CODIDIST"
                                                     : "IDENCLIE=@IDENCLIE";
                std::string sql = "SELECT * FROM GE_CLIE WHERE " + cond + futuros;
                std::string decl = " @IDENCLIE VARCHAR(10), @CODIDIST INT, @CEDUCLIE VARCHAR(13)";
                std::string val = " @IDENCLIE='" + Rutinas::Duplica_Comillas(IDENCLIE) +
                                  "', @CODIDIST=" + std::to_string(CODIDIST > 0 ? CODIDIST : 0) + ", @CEDUCLIE='" +
                                  Rutinas::Duplica_Comillas(CEDUCLIE) + "'";
                if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) return;
            } else {
                std::string cond = !CEDUCLIE.empty()
                                       ? "CEDUCLIE='" + Rutinas::Duplica_Comillas(CEDUCLIE) + "'"
                                       : "IDENCLIE='" + Rutinas::Duplica_Comillas(IDENCLIE) + "'" +
                                             (CODIDIST > 0 ? " AND CODIDIST=" + std::to_string(CODIDIST) : "");
                Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE " + cond + futuros);
            }
            abierto = true;
        }
        if (rs.Eof()) return;
        Registro::Lee_Campos(campos, rs, siguiente);
        cod = vb::CLng(rs("CODICLIE").Value());
        encontrado = true;
    });
    if (abierto && rs.State() != 0) rs.Close();
    return encontrado;
}
