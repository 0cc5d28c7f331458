// Movement concepts: lookups by code and identifier, the concept lists read
// back by position, the laundering switch, the search grid and deletion.
#include "catalogs/tconconc.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

std::string E(int32_t n) { return std::to_string(n); }

double Num(const ado::Recordset& rs, const char* col) { return LVelm::Valor_Numerico(rs(col).Value()); }
int16_t N16(const ado::Recordset& rs, const char* col) { return static_cast<int16_t>(Num(rs, col)); }
int32_t N32(const ado::Recordset& rs, const char* col) { return static_cast<int32_t>(Num(rs, col)); }
std::string Txt(const ado::Recordset& rs, const char* col) { return LVelm::Valor_Texto(rs(col).Value()); }

// Configuration columns naming the concepts the system keeps for its own
// automatic movements: users may not pick them by hand.
constexpr const char* kConceptosReservados[] = {
    "CONCCODH", "CONCCORH", "CONCCOIH", "CONDREAH", "CONCREAH", "CONCCAAH", "CONDDAAH", "NCAHFOCU", "CONDPRAH",
    "NDDEEPAH", "CONCAHNP", "CONDFOAH", "CONCFOAH", "NCCAFOAH", "NCRIFOAH", "NCAHCXPA", "CONCCODD", "CONCCORD",
    "CONCCOID", "CONDREDE", "CONCREDE", "CONCCADE", "CONDDAAD", "NCDEFOCU", "CONDPRDE", "NDDEEPDE", "CONCDENP",
    "CONDFODE", "CONCFODE", "NCCAFODE", "NCDECXPA", "CONCCODA", "CONCCORA", "CONCDIAP", "CONDREAP", "CONCREAP",
    "CONCCAAP", "CONDDAAP", "NCAPFOCU", "CONDPRAP", "NDDEEPAP", "CONCAPNP", "CONDFOAP", "CONCFOAP", "NCCAFOAP",
    "NCRIFOAP", "CONDFORE", "CONDFOD2", "PRESCOCA"};

}  // namespace

void TConConc::Limpia_Propiedades() {
    CONC_TRAMOVI = CONC_NOTICRM = CONC_NOTIMSJ = CONC_RELATAPR = CONC_TOMALAVA = CONC_DEPONOCT = 0;
    CONC_NOUSMOPI = CONC_CONCANTI = CONC_COBRAUTO = CONC_CARGSUCU = CONC_EXCECARG = 0;
    CONC_CODITING = CONC_CODISTCA = 0;
}

bool TConConc::Concepto_Busca(int32_t EMPRESA, int32_t CODICONC, std::string& IDENCONC, std::string& DESCCONC,
                              std::string& ORIGCONC, vb::Variant& CUENCONC, std::string& TIPOCONC, int16_t& RETICANC,
                              int16_t& AGENEXTE, int16_t& REQUAUTO, int16_t& ACTULIBR, int16_t& TIPOAHOR,
                              int16_t& CHEQREVE, bool& DESGCUEN, std::string& ESTACONC, int16_t& NOININGR,
                              int16_t& DEFECARG, int16_t& GENECARG, double& PORCCARG, double& MONTCARG,
                              vb::Variant& CONCCARG, int16_t& DETACUEN, int32_t& USACOMPF, int16_t& CAPRINGR,
                              int16_t& COMPNODE, int16_t& DESEPRES, int16_t& RETEIMPU, int16_t& TRANBANC,
                              int16_t& CUOTADIC, int16_t& CAPIADIC, int16_t& CODIADIC, int16_t& PRESCAST,
                              int32_t& CUENCXCC, int32_t& CUEADJUN, int32_t& CUEADJDO, int16_t& USARDOCU,
                              int16_t& DEBICXPA, int16_t& DEBICXCO, int32_t& CLTRCXPA, int32_t& CLTRCXCO,
                              int16_t& CANCTRAN, int16_t& SOLOMODI) {
    IDENCONC.clear();
    DESCCONC.clear();
    ORIGCONC.clear();
    TIPOCONC.clear();
    ESTACONC.clear();
    CUENCONC = vb::Variant(int32_t{0});
    CONCCARG = vb::Variant(vb::Null);
    DESGCUEN = false;
    RETICANC = AGENEXTE = REQUAUTO = ACTULIBR = TIPOAHOR = CHEQREVE = NOININGR = DEFECARG = GENECARG = 0;
    DETACUEN = CAPRINGR = COMPNODE = DESEPRES = RETEIMPU = TRANBANC = CUOTADIC = CAPIADIC = CODIADIC = 0;
    PRESCAST = USARDOCU = DEBICXPA = DEBICXCO = CANCTRAN = SOLOMODI = 0;
    PORCCARG = MONTCARG = 0;
    USACOMPF = CUENCXCC = CUEADJUN = CUEADJDO = CLTRCXPA = CLTRCXCO = 0;
    Limpia_Propiedades();
    if (CODICONC < 1) return false;
    bool r = false;
    Rutinas::Protege("Concepto_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CONC WHERE CODIEMPR = " + E(EMPRESA) +
                                      " AND CODICONC = " + E(CODICONC));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        IDENCONC = Txt(rs, "IDENCONC");
        DESCCONC = Txt(rs, "DESCCONC");
        ORIGCONC = Txt(rs, "ORIGCONC");
        CUENCONC = vb::Variant(N32(rs, "CUENCONC"));
        TIPOCONC = Txt(rs, "TIPOCONC");
        RETICANC = N16(rs, "RETICANC");
        AGENEXTE = N16(rs, "AGENEXTE");
        REQUAUTO = N16(rs, "REQUAUTO");
        ACTULIBR = N16(rs, "ACTULIBR");
        TIPOAHOR = N16(rs, "TIPOAHOR");
        CHEQREVE = N16(rs, "CHEQREVE");
        DESGCUEN = N16(rs, "DESGCUEN") == 1;
        ESTACONC = Txt(rs, "ESTACONC");
        NOININGR = N16(rs, "NOININGR");
        DEFECARG = N16(rs, "DEFECARG");
        GENECARG = N16(rs, "GENECARG");
        PORCCARG = Num(rs, "PORCCARG");
        MONTCARG = Num(rs, "MONTCARG");
        CONCCARG = rs("CONCCARG").Value();
        DETACUEN = N16(rs, "DETACUEN");
        USACOMPF = N32(rs, "USACOMPF");
        CAPRINGR = N16(rs, "CAPRINGR");
        COMPNODE = N16(rs, "COMPNODE");
        DESEPRES = N16(rs, "DESEPRES");
        RETEIMPU = N16(rs, "RETEIMPU");
        TRANBANC = N16(rs, "TRANBANC");
        CUOTADIC = N16(rs, "CUOTADIC");
        CAPIADIC = N16(rs, "CAPIADIC");
        CODIADIC = N16(rs, "CODIADIC");
        PRESCAST = N16(rs, "PRESCAST");
        CUENCXCC = N32(rs, "CUENCXCC");
        CUEADJUN = N32(rs, "CUEADJUN");
        CUEADJDO = N32(rs, "CUEADJDO");
        USARDOCU = N16(rs, "USARDOCU");
        DEBICXPA = N16(rs, "DEBICXPA");
        DEBICXCO = N16(rs, "DEBICXCO");
        CLTRCXPA = N32(rs, "CLTRCXPA");
        CLTRCXCO = N32(rs, "CLTRCXCO");
        CANCTRAN = N16(rs, "CANCTRAN");
        SOLOMODI = N16(rs, "SOLOMODI");
        CONC_TRAMOVI = N16(rs, "TRANMOVI");
        CONC_NOTICRM = N16(rs, "NOTIFCRM");
        CONC_NOTIMSJ = N16(rs, "NOTIFMSJ");
        CONC_RELATAPR = N16(rs, "RELATAPR");
        CONC_TOMALAVA = N16(rs, "TOMALAVA");
        CONC_DEPONOCT = N16(rs, "DEPONOCT");
        CONC_NOUSMOPI = N16(rs, "NOUSMOPI");
        CONC_CONCANTI = N16(rs, "CONCANTI");
        CONC_CODITING = N32(rs, "CODITING");
        CONC_COBRAUTO = N16(rs, "COBRAUTO");
        CONC_CODISTCA = N32(rs, "CODISTCA");
        CONC_CARGSUCU = N16(rs, "CARGSUCU");
        CONC_EXCECARG = N16(rs, "EXCECARG");
        rs.Close();
        r = true;
    });
    return r;
}

bool TConConc::Concepto_BuscaIde(int32_t EMPRESA, std::string& IDENCONC, int32_t& CODICONC, std::string& DESCCONC,
                                 std::string& ORIGCONC, vb::Variant& CUENCONC, std::string& TIPOCONC,
                                 int16_t& RETICANC, int16_t& AGENEXTE, int16_t& REQUAUTO, int16_t& ACTULIBR,
                                 int16_t& TIPOAHOR, int16_t& CHEQREVE, int16_t& DESGCUEN, int16_t& NOININGR,
                                 int16_t& DEFECARG, int16_t& GENECARG, double& PORCCARG, double& MONTCARG,
                                 vb::Variant& CONCCARG, int16_t& DETACUEN, int16_t& CAPRINGR, int16_t& DESEPRES,
                                 int16_t& RETEIMPU, int16_t& TRANBANC, int16_t& DEBICXPA, int16_t& DEBICXCO,
                                 int32_t& CLTRCXPA, int32_t& CLTRCXCO, int16_t& CANCTRAN) {
    CODICONC = 0;
    DESCCONC.clear();
    ORIGCONC.clear();
    TIPOCONC.clear();
    CUENCONC = vb::Variant(vb::Null);
    CONCCARG = vb::Variant(vb::Null);
    RETICANC = AGENEXTE = REQUAUTO = ACTULIBR = TIPOAHOR = CHEQREVE = DESGCUEN = NOININGR = DEFECARG = 0;
    GENECARG = DETACUEN = CAPRINGR = DESEPRES = RETEIMPU = TRANBANC = DEBICXPA = DEBICXCO = CANCTRAN = 0;
    PORCCARG = MONTCARG = 0;
    CLTRCXPA = CLTRCXCO = 0;
    CONC_TRAMOVI = CONC_CARGSUCU = CONC_CONCANTI = CONC_DEPONOCT = CONC_EXCECARG = 0;
    CONC_CODITING = CONC_CODISTCA = 0;
    if (IDENCONC.empty()) return false;
    bool r = false;
    Rutinas::Protege("Concepto_BuscaIDE", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CONC WHERE CODIEMPR = " + E(EMPRESA) + " AND IDENCONC = '" +
                                      Rutinas::Duplica_Comillas(IDENCONC) + "'");
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        IDENCONC = Txt(rs, "IDENCONC");
        CODICONC = N32(rs, "CODICONC");
        DESCCONC = Txt(rs, "DESCCONC");
        ORIGCONC = Txt(rs, "ORIGCONC");
        CUENCONC = rs("CUENCONC").Value();
        TIPOCONC = Txt(rs, "TIPOCONC");
        RETICANC = N16(rs, "RETICANC");
        AGENEXTE = N16(rs, "AGENEXTE");
        REQUAUTO = N16(rs, "REQUAUTO");
        ACTULIBR = N16(rs, "ACTULIBR");
        TIPOAHOR = N16(rs, "TIPOAHOR");
        CHEQREVE = N16(rs, "CHEQREVE");
        DESGCUEN = N16(rs, "DESGCUEN");
        NOININGR = N16(rs, "NOININGR");
        DEFECARG = N16(rs, "DEFECARG");
        GENECARG = N16(rs, "GENECARG");
        PORCCARG = Num(rs, "PORCCARG");
        MONTCARG = Num(rs, "MONTCARG");
        CONCCARG = rs("CONCCARG").Value();
        DETACUEN = N16(rs, "DETACUEN");
        CAPRINGR = N16(rs, "CAPRINGR");
        DESEPRES = N16(rs, "DESEPRES");
        RETEIMPU = N16(rs, "RETEIMPU");
        TRANBANC = N16(rs, "TRANBANC");
        DEBICXPA = N16(rs, "DEBICXPA");
        DEBICXCO = N16(rs, "DEBICXCO");
        CLTRCXPA = N32(rs, "CLTRCXPA");
        CLTRCXCO = N32(rs, "CLTRCXCO");
        CANCTRAN = N16(rs, "CANCTRAN");
        CONC_TRAMOVI = N16(rs, "TRANMOVI");
        CONC_CARGSUCU = N16(rs, "CARGSUCU");
        CONC_CONCANTI = N16(rs, "CONCANTI");
        CONC_CODITING = N32(rs, "CODITING");
        CONC_DEPONOCT = N16(rs, "DEPONOCT");
        CONC_CODISTCA = N32(rs, "CODISTCA");
        CONC_EXCECARG = N16(rs, "EXCECARG");
        rs.Close();
        r = true;
    });
    return r;
}

bool TConConc::Concepto_Existe(int32_t EMPRESA, std::string& CONDICION, int32_t& CODICONC) {
    CODICONC = 0;
    bool r = false;
    Rutinas::Protege("Concepto_Existe", [&] {
        std::string sql = "SELECT TOP 1 CODICONC FROM GE_CONC WHERE CODIEMPR = " + E(EMPRESA);
        if (!vb::Trim(CONDICION).empty()) sql += " AND (" + CONDICION + ")";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        if (!rs.Eof()) {
            CODICONC = N32(rs, "CODICONC");
            r = true;
        }
        rs.Close();
    });
    return r;
}

bool TConConc::Concepto_Lavado(int32_t EMPRESA, int32_t CODICONC) {
    if (CODICONC < 1) return false;
    bool r = false;
    Rutinas::Protege("Concepto_Lavado", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOMALAVA FROM GE_CONC WHERE CODIEMPR = " + E(EMPRESA) +
                                      " AND CODICONC = " + E(CODICONC));
        r = !rs.Eof() && N16(rs, "TOMALAVA") == 1;
        rs.Close();
    });
    return r;
}

bool TConConc::Concepto_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN) {
    if (ORDEN.empty()) ORDEN = "CODICONC";
    return catalogs::Consulta("Concepto_Consulta", Regis, "SELECT * FROM [GE_CONC] " + FILTRO + " ORDER BY " + ORDEN);
}

void TConConc::Concepto_Carga(int32_t EMPRESA, forms::ListControl& Lista, std::string FILTRO, bool QuitaDefecto,
                              int32_t ANCHO, bool& IncluyeCastigados) {
    if (!FILTRO.empty()) FILTRO = " AND " + FILTRO;
    if (!IncluyeCastigados) FILTRO += " AND ISNULL(PRESCAST,0)<>1 ";
    if (ANCHO == 0) ANCHO = 40;
    Rutinas::Protege("Concepto_Carga", [&] {
        std::string excluidos;
        if (QuitaDefecto) {
            ado::Recordset cf;
            Rutinas::Acceso_Datos(cf, "SELECT * FROM AD_CONF WHERE CODIEMPR = " + E(EMPRESA));
            if (cf.Eof()) {
                cf.Close();
                return;  // no configuration: the list is left as it was
            }
            for (const char* col : kConceptosReservados) {
                const vb::Variant v = cf(col).Value();
                if (!v.IsNull()) excluidos += " AND CODICONC <> " + Rutinas::Como_Texto(v);
            }
            cf.Close();
        }
        Lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CONC WHERE CODIEMPR = " + E(EMPRESA) + " AND ESTACONC = 'A' " +
                                      FILTRO + excluidos + " ORDER BY DESCCONC");
        static constexpr const char* campos[] = {"CODICONC", "TIPOCONC", "ORIGCONC", "RETICANC", "REQUAUTO", "ACTULIBR",
                                                 "TIPOAHOR", "CHEQREVE", "GENECARG", "USACOMPF", "TRANBANC", "CAPIADIC",
                                                 "CODIADIC", "CUENCONC", "CUENCXCC", "CARGSUCU"};
        while (!rs.Eof()) {
            std::string item = Rutinas::Alinea_Izquierda(
                vb::Variant(Rutinas::Alinea_Izquierda(vb::Variant(Txt(rs, "IDENCONC")), 5) + " " + Txt(rs, "DESCCONC")),
                ANCHO);
            for (const char* c : campos) {
                const vb::Variant v = rs(c).Value();
                const std::string t = (v.IsNull() ? std::string("0") : Rutinas::Como_Texto(v));
                item += Rutinas::Alinea_Izquierda(vb::Variant(t), 10);
            }
            Lista.AddItem(item);
            rs.MoveNext();
        }
        rs.Close();
    });
}

bool TConConc::Concepto_Borra(int32_t EMPRESA, int32_t CODICONC) {
    bool r = false;
    Rutinas::Protege("Concepto_Borra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CONC WHERE CODIEMPR = " + E(EMPRESA) +
                                      " AND CODICONC = " + E(CODICONC));
        if (!rs.Eof()) {
            rs.Delete();
            r = true;
        }
        rs.Close();
        catalogs::Sincroniza(0, "BOR", "GE_CONC", vb::Variant(CODICONC));
    });
    return r;
}
