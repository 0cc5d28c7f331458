// The generic code-table engine: General_* (code and description, never per
// company) and GenIden_* (code, identifier and description, optionally per
// company). Table and column names come from the calling code and are placed
// in the statements unchanged; identifiers typed by users are quote-doubled.
// These statements are always sent as literal text.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "catalogs/registros.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

using namespace catalogs;
using Rutinas::Alinea_Izquierda;

namespace {

// " CODIEMPR = <company> And " when the company is above 0.
std::string Parte_Empresa(int32_t empr) { return empr > 0 ? " CODIEMPR = " + N(empr) + " And " : std::string(); }

// A non-blank filter becomes " AND " and the filter.
std::string Parte_Filtro(std::string_view filtro) {
    return vb::Trim(filtro).empty() ? std::string() : " AND " + std::string(filtro);
}

}  // namespace

// ---- General_* ------------------------------------------------------------------

bool TConGen::General_Borra(const std::string& Tabla, const std::string& CAMCOD, int32_t CODIGENE) {
    bool borrado = false;
    if (!Rutinas::Protege("General_Borra", [&] {
            ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + CAMCOD + "=" + N(CODIGENE));
            if (Hay_Fila(rs)) {
                rs.Delete();
                borrado = true;
            }
            Cierra(rs);
        }))
        return borrado;
    if (borrado) Rutinas::Protege("General_Borra", [&] { Sincroniza(0, "BOR", Tabla, vb::Variant(CODIGENE)); });
    return borrado;
}

bool TConGen::General_Busca(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                            int32_t CODIGENE, std::string& DESCGENE, const std::string& CAMIDEN,
                            std::string& IDgegene, const std::string& OTROcamp, std::string& OTROvalo) {
    DESCGENE.clear();
    IDgegene.clear();
    if (CODIGENE <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("General_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + CAMCOD + "=" + N(CODIGENE));
        if (Hay_Fila(rs)) {
            DESCGENE = vb::CStr(rs(CAMDES).Value());
            if (!CAMIDEN.empty()) IDgegene = vb::CStr(rs(CAMIDEN).Value());
            if (!OTROcamp.empty()) OTROvalo = Texto(rs, OTROcamp);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::General_BuscaIDEN(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                                const std::string& CAMIDEN, int32_t& CODIGENE, std::string& DESCGENE,
                                std::string& IDENGENE, const std::string& OTROcamp, std::string& OTROvalo) {
    DESCGENE.clear();
    CODIGENE = 0;
    bool hallado = false;
    Rutinas::Protege("General_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + CAMIDEN + "=" + Q(IDENGENE));
        if (Hay_Fila(rs)) {
            DESCGENE = vb::CStr(rs(CAMDES).Value());
            IDENGENE = vb::CStr(rs(CAMIDEN).Value());
            CODIGENE = Entero(rs, CAMCOD);
            if (!OTROcamp.empty()) OTROvalo = Texto(rs, OTROcamp);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::General_Busca_Ocup(int32_t& CODIOCUP, std::string& IDENOCUP, std::string& DESCOCUP) {
    CODIOCUP = 0;
    DESCOCUP.clear();
    if (IDENOCUP.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("General_Busca_Ocup", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_OCUP WHERE IDENOCUP=" + Q(IDENOCUP));
        if (Hay_Fila(rs)) {
            CODIOCUP = Entero(rs, "CODIOCUP");
            DESCOCUP = Texto(rs, "DESCOCUP");
            IDENOCUP = Texto(rs, "IDENOCUP");
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

void TConGen::General_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                            forms::ListControl& cgene, std::string_view FILTRO, int32_t MAXLEN, std::string CAMPORDE,
                            bool IncluirID, const std::string& CAMPOID, int32_t MAXLENID) {
    if (CAMPORDE.empty()) CAMPORDE = CAMDES;
    if (MAXLEN <= 0) MAXLEN = 40;
    if (MAXLENID <= 0) MAXLENID = 10;
    const bool con_id = IncluirID && !CAMPOID.empty();
    Llena("General_Carga", cgene, "SELECT * FROM " + Tabla + " " + std::string(FILTRO) + " ORDER BY " + CAMPORDE,
          [&](const ado::Recordset& rs) {
              std::string item;
              if (con_id) item = Alinea_Izquierda(rs(CAMPOID).Value(), MAXLENID);
              return item + Alinea_Izquierda(rs(CAMDES).Value(), MAXLEN) + Alinea_Izquierda(rs(CAMCOD).Value(), 10);
          });
}

bool TConGen::General_Consulta(const std::string& Tabla, forms::DataControl& Regis, std::string_view FILTRO,
                               std::string_view ORDER) {
    std::string orden = ORDER.empty() ? std::string() : " ORDER BY " + std::string(ORDER);
    return Consulta("General_Consulta", Regis, "SELECT * FROM " + Tabla + std::string(FILTRO) + orden);
}

bool TConGen::General_Existe(const std::string& Tabla, const std::string& CAMPO, int32_t valor,
                             std::string_view FILTRO) {
    if (CAMPO.empty() || Tabla.empty()) return false;
    return Existe("General_Existe",
                  "SELECT * FROM " + Tabla + " WHERE " + CAMPO + "=" + N(valor) + Parte_Filtro(FILTRO));
}

bool TConGen::General_Registra(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                               int32_t& CODIGENE, const std::string& DESCGENE, const std::string& CAMIDEN,
                               const std::string& IDgegene, const std::string& OTROcamp,
                               const std::string& OTROvalo) {
    std::string tipo = "MOD";
    bool hecho = Guarda(
        "General_Registra", "SELECT * FROM " + Tabla + " WHERE " + CAMCOD + "=" + N(CODIGENE),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) tipo = "NUE";
            rs(CAMDES) = DESCGENE;
            if (!CAMIDEN.empty()) rs(CAMIDEN) = IDgegene;
            if (!OTROcamp.empty()) rs(OTROcamp) = OTROvalo;
        },
        &CODIGENE, CAMCOD.c_str());
    if (hecho) Rutinas::Protege("General_Registra", [&] { Sincroniza(0, tipo, Tabla, vb::Variant(CODIGENE)); });
    return hecho;
}

// ---- GenIden_* ------------------------------------------------------------------

bool TConGen::GenIden_Consulta(const std::string& Tabla, forms::DataControl& Regis, std::string_view FILTRO,
                               std::string ORDER) {
    // The risk tables are always shown in the order of their codes.
    if (Tabla == "GE_RIES_CLAS") ORDER = "CODICLRI";
    if (Tabla == "GE_RIES_NIVE") ORDER = "CODINVRI";
    return Consulta("GenIden_Consulta", Regis, Lista(Tabla, FILTRO, ORDER));
}

bool TConGen::GenIden_BuscaIde(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD,
                               const std::string& CAMIDE, const std::string& CAMDES, const std::string& IDgegene,
                               int32_t& CODIGENE, std::string& DESCGENE, std::string_view Fil) {
    CODIGENE = 0;
    DESCGENE.clear();
    if (IDgegene.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("GenIden_BuscaIde", [&] {
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + Parte_Empresa(Empr) + CAMIDE + "=" +
                                 Q(IDgegene) + std::string(Fil));
        if (Hay_Fila(rs)) {
            CODIGENE = Entero(rs, CAMCOD);
            DESCGENE = Texto(rs, CAMDES);
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::GenIden_Borra(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD, int32_t CODIGENE) {
    bool borrado = false;
    if (!Rutinas::Protege("GenIden_Borra", [&] {
            ado::Recordset rs =
                Abre("SELECT * FROM " + Tabla + " WHERE " + Parte_Empresa(Empr) + CAMCOD + " = " + N(CODIGENE));
            if (Hay_Fila(rs)) {
                rs.Delete();
                borrado = true;
            }
            Cierra(rs);
        }))
        return borrado;
    if (borrado) Rutinas::Protege("GenIden_Borra", [&] { Sincroniza(Empr, "BOR", Tabla, vb::Variant(CODIGENE)); });
    return borrado;
}

bool TConGen::GenIden_Existe(int32_t Empr, const std::string& Tabla, const std::string& CAMIDE,
                             const std::string& IDgegene, std::string_view FILTRO) {
    if (IDgegene.empty()) return false;
    return Existe("GenIden_Existe", "SELECT * FROM " + Tabla + " WHERE " + Parte_Empresa(Empr) + CAMIDE + "=" +
                                        Q(IDgegene) + " " + Parte_Filtro(FILTRO));
}

int32_t TConGen::GenIden_ProxCod(int32_t Empr, const std::string& Tabla, const std::string& CAMIDE) {
    int32_t proximo = 1;
    Rutinas::Protege("GenIden_ProxCod", [&] {
        std::string empresa = Empr > 0 ? " WHERE CODIEMPR=" + N(Empr) : std::string();
        ado::Recordset rs =
            Abre("SELECT MAX(DBO.SOLO_NUMEROS(" + CAMIDE + ")) AS LASTIDEN FROM " + Tabla + empresa);
        if (Hay_Fila(rs) && !rs("LASTIDEN").Value().IsNull())
            proximo = vb::CLng(vb::Variant(Numero(rs, "LASTIDEN") + 1));
        Cierra(rs);
    });
    return proximo;
}

void TConGen::GenIden_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                            const std::string& CAMDES, forms::ListControl& cgene, std::string_view FILTRO,
                            int32_t MAXLEN, int16_t NOMAXID, std::string CAMPORDE, int16_t MAXLEN_ID) {
    if (MAXLEN <= 0) {
        MAXLEN = 40;
        if (MAXLEN_ID <= 0) MAXLEN_ID = 10;
    }
    if (vb::Trim(CAMPORDE).empty()) CAMPORDE = CAMIDE;
    Llena("GenIden_Carga", cgene, Lista(Tabla, FILTRO, CAMPORDE), [&](const ado::Recordset& rs) {
        vb::Variant iden = rs(CAMIDE).Value();
        vb::Variant desc = rs(CAMDES).Value();
        std::string muestra;
        if (NOMAXID == 1) {
            muestra = LVelm::Valor_Texto(iden) + " " + LVelm::Valor_Texto(desc);
        } else if (!desc.IsNull()) {
            // The padded mode joins with Null propagation: no description, no text.
            muestra = Alinea_Izquierda(iden, MAXLEN_ID) + LVelm::Valor_Texto(desc);
        }
        return Alinea_Izquierda(muestra, MAXLEN) + Alinea_Izquierda(rs(CAMCOD).Value(), 10);
    });
}

bool TConGen::GenIden_Busca(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD,
                            const std::string& CAMIDE, const std::string& CAMDES, int32_t CODIGENE,
                            std::string& IDgegene, std::string& DESCGENE, std::string& DIRESUCU,
                            std::string& TELESUCU, int32_t& CKSOL, int32_t& ENVCAJ, std::string& RECPQ,
                            std::string& /*IDENSUPE*/, std::string& RncEmpr) {
    IDgegene.clear();
    DESCGENE.clear();
    DIRESUCU.clear();
    TELESUCU.clear();
    RECPQ.clear();
    CKSOL = 0;
    ENVCAJ = 0;
    if (CODIGENE <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("GenIden_Busca", [&] {
        ado::Recordset rs =
            Abre("SELECT * FROM " + Tabla + " WHERE " + Parte_Empresa(Empr) + CAMCOD + " = " + N(CODIGENE));
        if (!Hay_Fila(rs)) {
            Cierra(rs);
            return;
        }
        IDgegene = Texto(rs, CAMIDE);
        DESCGENE = vb::Trim(Texto(rs, CAMDES));
        auto no_nulo = [&](const char* c) { return !rs(c).Value().IsNull(); };
        if (Tabla == "GE_PARE") CKPARE = Entero(rs, "PARECONY");
        if (Tabla == "PR_ENGA") RncEmpr = Texto(rs, "RNCENGA");
        if (Tabla == "GE_RIES_CLAS") CKSOL = Entero(rs, "REQUAUTO");
        if (Tabla == "GE_RIES_NIVE") CKSOL = Entero(rs, "REQUAUTO");
        if (Tabla == "EF_PERI") RncEmpr = Texto(rs, "IDENENVI");
        if (Tabla == "GE_ESTA_CLIE") CKSOL = Texto(rs, "ESTADO") == "A" ? 1 : 0;
        if (Tabla == "GE_SUCU") {
            DIRESUCU = Texto(rs, "DIRESUCU");
            TELESUCU = Texto(rs, "TELESUCU");
            if (no_nulo("CKSOSUCU")) CKSOL = vb::CLng(rs("CKSOSUCU").Value());
            if (no_nulo("ENCADEPR")) ENVCAJ = vb::CLng(rs("ENCADEPR").Value());
            if (no_nulo("TIPORECI")) RECPQ = vb::CStr(rs("TIPORECI").Value());
        }
        Cierra(rs);
        hallado = true;
    });
    return hallado;
}

bool TConGen::GenIden_Registra(int32_t Empr, const std::string& Tabla, const std::string& CAMCOD,
                               const std::string& CAMIDE, const std::string& CAMDES, int32_t& CODIGENE,
                               const std::string& IDgegene, const std::string& DESCGENE,
                               const std::string& DIRESUCU, const std::string& TELESUCU, int32_t CKSOL,
                               int32_t ENVCAJ, const std::string& RECPQ, const std::string& /*IDENSUPE*/,
                               const std::string& rncEmpresa) {
    std::string tipo = "MOD";
    bool hecho = Guarda(
        "GenIden_Registra",
        "SELECT * FROM " + Tabla + " WHERE " + Parte_Empresa(Empr) + CAMCOD + " = " + N(CODIGENE),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) {
                tipo = "NUE";
                if (Empr > 0) rs("CODIEMPR") = Empr;
            }
            rs(CAMIDE) = IDgegene;
            rs(CAMDES) = vb::Trim(vb::Left(DESCGENE, 60));
            if (Tabla == "GE_PARE") rs("PARECONY") = CKPARE;
            if (Tabla == "GE_SUCU") {
                rs("DIRESUCU") = DIRESUCU;
                rs("TELESUCU") = TELESUCU;
                rs("CKSOSUCU") = CKSOL;
                rs("ENCADEPR") = ENVCAJ;
                rs("TIPORECI") = RECPQ;
            }
            if (Tabla == "PR_ENGA") rs("RNCENGA") = rncEmpresa;
            if (Tabla == "EF_PERI") rs("IDENENVI") = vb::Trim(rncEmpresa);
            if (Tabla == "GE_RIES_CLAS") {
                rs("REQUAUTO") = CKSOL;
                if (nuevo) rs("ESTACLRI") = "A";
            }
            if (Tabla == "GE_RIES_NIVE") {
                rs("REQUAUTO") = CKSOL;
                if (nuevo) rs("ESTANVRI") = "A";
            }
            if (Tabla == "GE_ESTA_CLIE") rs("ESTADO") = CKSOL == 1 ? "A" : "I";
        },
        &CODIGENE, CAMCOD.c_str());
    if (hecho) Rutinas::Protege("GenIden_Registra", [&] { Sincroniza(Empr, tipo, Tabla, vb::Variant(CODIGENE)); });
    return hecho;
}
