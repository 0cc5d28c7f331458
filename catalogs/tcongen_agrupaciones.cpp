// Small list sources beside the generic engine: the groupings of client
// payment assignments, the risk classifications and levels, the document types.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

using namespace catalogs;
using Rutinas::Alinea_Izquierda;

namespace {

std::string Empresa(int32_t empresa) { return "SELECT * FROM GE_ASAG WHERE CODIEMPR = " + N(empresa); }

// "identifier-description" in 40, the code in 10; the first item chosen.
void Carga_Riesgo(forms::ListControl& combo, const char* sql, const char* cod, const char* ide, const char* des) {
    combo.Clear();
    ado::Recordset rs = Abre(sql);
    while (Hay_Fila(rs)) {
        combo.AddItem(Alinea_Izquierda(vb::Variant(Texto(rs, ide) + "-" + Texto(rs, des)), 40) +
                      Alinea_Izquierda(rs(cod).Value(), 10));
        rs.MoveNext();
    }
    Cierra(rs);
    if (combo.ListCount() > 0) combo.ListIndex(0);
}

}  // namespace

bool TConGen::AsignacionAgrupacion_Borra(int32_t CODIEMPR, int32_t CODIASAG) {
    return Borra("AsignacionAgrupacion_Borra", Empresa(CODIEMPR) + " AND CODIASAG = " + N(CODIASAG));
}

bool TConGen::AsignacionAgrupacion_Registra(int32_t CODIEMPR, int32_t& CODIASAG, const std::string& IDENASAG,
                                            const std::string& DESCASAG) {
    return Guarda(
        "AsignacionAgrupacion_Registra", Empresa(CODIEMPR) + " AND CODIASAG = " + N(CODIASAG),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) rs("CODIEMPR") = CODIEMPR;
            rs("IDENASAG") = IDENASAG;
            rs("DESCASAG") = DESCASAG;
        },
        &CODIASAG, "CODIASAG");
}

bool TConGen::AsignacionAgrupacion_Busca(int32_t CODIEMPR, int32_t CODIASAG, std::string& IDENASAG,
                                         std::string& DESCASAG) {
    IDENASAG.clear();
    DESCASAG.clear();
    bool hallado = false;
    Rutinas::Protege("AsignacionAgrupacion_Busca", [&] {
        ado::Recordset rs = Abre(Empresa(CODIEMPR) + " AND CODIASAG = " + N(CODIASAG));
        if (Hay_Fila(rs)) {
            IDENASAG = Texto(rs, "IDENASAG");
            DESCASAG = Texto(rs, "DESCASAG");
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::AsignacionAgrupacion_BuscaIde(int32_t CODIEMPR, int32_t& CODIASAG, std::string& IDENASAG,
                                            std::string& DESCASAG) {
    DESCASAG.clear();
    CODIASAG = 0;
    if (IDENASAG.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("AsignacionAgrupacion_BuscaIde", [&] {
        ado::Recordset rs = Abre(Empresa(CODIEMPR) + " AND IDENASAG = " + Q(IDENASAG));
        if (Hay_Fila(rs)) {
            CODIASAG = Entero(rs, "CODIASAG");
            IDENASAG = Texto(rs, "IDENASAG", true);
            DESCASAG = Texto(rs, "DESCASAG");
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

void TConGen::AsignacionAgrupacion_Carga(int32_t CODIEMPR, forms::ListControl& Cagru, std::string_view FILTRO,
                                         bool sinEspacio) {
    Llena("AsignacionAgrupacion_Carga", Cagru,
          Empresa(CODIEMPR) + " " + std::string(FILTRO) + " ORDER BY IDENASAG ", [&](const ado::Recordset& rs) {
              const std::string iden = Texto(rs, "IDENASAG", true);
              const std::string mostrado =
                  (sinEspacio ? iden : Alinea_Izquierda(vb::Variant(iden), 10)) + " " + Texto(rs, "DESCASAG", true);
              return Alinea_Izquierda(vb::Variant(mostrado), 40) + Alinea_Izquierda(rs("CODIASAG").Value(), 10);
          });
}

bool TConGen::AsignacionAgrupacion_Consulta(int32_t CODIEMPR, forms::DataControl& Regis, std::string_view FILTRO,
                                            std::string ORDER) {
    if (vb::Trim(ORDER).empty()) ORDER = "IDENASAG";
    return Consulta("AsignacionAgrupacion_Consulta", Regis,
                    Empresa(CODIEMPR) + " " + std::string(FILTRO) + " ORDER BY " + ORDER);
}

bool TConGen::AsignacionAgrupacion_Existe(int32_t CODIEMPR, const std::string& IDENASAG, std::string& FILTRO) {
    if (!vb::Trim(FILTRO).empty()) FILTRO = " AND " + FILTRO;
    if (IDENASAG.empty()) return false;
    return Existe("AsignacionAgrupacion_Existe", Empresa(CODIEMPR) + " AND IDENASAG = " + Q(IDENASAG) + FILTRO);
}

void TConGen::Clasificacion_Carga(forms::ListControl& CBOX) {
    Rutinas::Protege(std::string(Sesion::Procedimiento_Actual), [&] {
        Carga_Riesgo(CBOX, "SELECT * FROM GE_RIES_CLAS ORDER BY CODICLRI", "CODICLRI", "IDENCLRI", "DESCCLRI");
    });
}

void TConGen::Nivel_Carga(forms::ListControl& CBOX) {
    Rutinas::Protege(std::string(Sesion::Procedimiento_Actual), [&] {
        Carga_Riesgo(CBOX, "SELECT * FROM GE_RIES_NIVE ORDER BY CODINVRI", "CODINVRI", "IDENNVRI", "DESCNVRI");
    });
}

void TConGen::TipoDocumento_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMDES,
                                  forms::ListControl& cgene, std::string_view FILTRO, int32_t MAXLEN,
                                  std::string CAMPORDE, bool IncluirID, const std::string& CAMPOID,
                                  int32_t MAXLENID) {
    if (!IncluirID || CAMPOID.empty()) {
        General_Carga(Tabla, CAMCOD, CAMDES, cgene, FILTRO, MAXLEN, std::move(CAMPORDE), false, CAMPOID, MAXLENID);
        return;
    }
    if (MAXLEN <= 0) MAXLEN = 40;
    if (vb::Trim(CAMPORDE).empty()) CAMPORDE = CAMDES;
    Llena("General_Carga", cgene, "SELECT * FROM " + Tabla + " " + std::string(FILTRO) + " ORDER BY " + CAMPORDE,
          [&](const ado::Recordset& rs) {
              const vb::Variant ide = rs(CAMPOID).Value();
              const vb::Variant des = rs(CAMDES).Value();
              const std::string mostrado =
                  ide.IsNull() || des.IsNull() ? std::string() : Texto(rs, CAMPOID) + " " + Texto(rs, CAMDES);
              return Alinea_Izquierda(vb::Variant(mostrado), MAXLEN) + Alinea_Izquierda(rs(CAMCOD).Value(), 10);
          });
}
