// The customer's sub-record lists: fixed-column lines (what the user sees on
// the left, the codes from column 101 in ten-column fields) loaded from the
// customer's tables, and staged as rows of TGECLIE and TGECLDI under the
// caller's batch number for the registration procedure.
#include "customers/tconcli.h"

#include <string>

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
std::string A(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string A(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }
std::string A(const char* s, int32_t ancho) { return A(std::string(s), ancho); }
// A code as plain digits in its field; Null as 0.
std::string Codigo(const vb::Variant& v, int32_t ancho = 10) {
    return A(N(static_cast<long long>(LVelm::Valor_Numerico(v))), ancho);
}
std::string Texto(ado::Recordset& rs, const char* campo) { return LVelm::Valor_Texto(rs(campo).Value()); }
int32_t Numero_En(const std::string& linea, int32_t desde, int32_t largo = 10) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(linea, desde, largo));
}
vb::Variant Positivo_O_Nulo(int32_t n) { return n > 0 ? vb::Variant(n) : vb::Variant(vb::Null); }

// Adds the rows of a staging table from the lines of a list; `siguiente`
// keeps the line reached, so that a retry of the handler goes on from there.
template <class Llena>
bool Escenifica(const char* rutina, const std::string& sql, forms::ListControl& lista, Llena&& llena) {
    int32_t siguiente = 0;
    return Rutinas::Protege(rutina, [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        for (; siguiente < lista.ListCount(); ++siguiente) {
            rs.AddNew();
            llena(rs, lista.List(siguiente));
            rs.Update();
        }
        rs.Close();
    });
}

std::string Linea_Persona(ado::Recordset& rs, bool con_director) {
    const std::string tipo = vb::Trim(Texto(rs, "TIPORELA"));
    std::string palabra = tipo == "R" ? "Relacionado" : (tipo == "P" || !con_director) ? "Representante" : "Director";
    const bool es_cliente = LVelm::Valor_Numerico(rs("CLIERELA").Value()) > 0;
    return A(es_cliente ? "C-" : "P-", 2) + A(rs("NOMBPERS").Value(), 58) +
           A(Texto(rs, "IDENPARE") + " " + Texto(rs, "DESCPARE"), 20) + " " + A(palabra, 15) + A("", 4) +
           Codigo(rs("CODIPERS").Value()) + A(Texto(rs, "TIPORELA"), 1) + A("", 9) + Codigo(rs("CLIERELA").Value()) +
           Codigo(rs("CODIPARE").Value());
}

const char* kPersonas =
    "SELECT dbo.GE_CLPE.*, ISNULL(dbo.GE_PERS.NOMBPERS, dbo.GE_CLIE.NOMBCLIE + ' ' + dbo.GE_CLIE.APELCLI1 + ' ' + "
    "dbo.GE_CLIE.APELCLI2)  AS NOMBPERS, dbo.GE_PARE.IDENPARE, dbo.GE_PARE.DESCPARE FROM  dbo.GE_CLPE LEFT OUTER "
    "JOIN dbo.GE_PARE ON dbo.GE_CLPE.CODIPARE = dbo.GE_PARE.CODIPARE LEFT OUTER JOIN dbo.GE_PERS ON "
    "dbo.GE_CLPE.CODIPERS = dbo.GE_PERS.CODIPERS LEFT OUTER JOIN dbo.GE_CLIE ON dbo.GE_CLPE.CLIERELA = "
    "dbo.GE_CLIE.CODICLIE WHERE GE_CLPE.CODICLIE = ";

// Lines of a list loaded from one statement, `siguiente` kept across retries.
template <class Linea>
bool Carga(const char* rutina, const std::string& sql, forms::ListControl& lista, Linea&& linea) {
    ado::Recordset rs;
    bool abierto = false;
    return Rutinas::Protege(rutina, [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, sql);
            abierto = true;
        }
        for (; !rs.Eof(); rs.MoveNext()) lista.AddItem(linea(rs));
        rs.Close();
    });
}

std::string Linea_Catalogo(ado::Recordset& rs, const char* iden, const char* desc, int32_t ancho_desc,
                           const char* codigo) {
    return A(rs(iden).Value(), 10) + " " + A(rs(desc).Value(), ancho_desc) + A("", 89 - ancho_desc) +
           Codigo(rs(codigo).Value());
}

}  // namespace

bool TConCli::Cliente_TelefonoCarga(int32_t CODICLIE, forms::ListControl& lista) {
    return Carga("Cliente_TelefonoCarga",
                 "SELECT * FROM GE_CLTE INNER JOIN GE_TELE ON GE_CLTE.CODITELE = GE_TELE.CODITELE LEFT JOIN GE_TITE ON "
                 "GE_CLTE.CODITITE = GE_TITE.CODITITE WHERE CODICLIE = " + N(CODICLIE),
                 lista, [](ado::Recordset& rs) {
                     const std::string ext = vb::Trim(Texto(rs, "EXTETELE"));
                     return A(rs("NUMETELE").Value(), 14) + A(ext.empty() ? std::string() : "-" + ext, 6) + A("", 4) +
                            A(rs("IDENTITE").Value(), 2) + A("", 2) + A(rs("DESCTELE").Value(), 30) + A("", 42) +
                            Codigo(rs("CODITELE").Value()) + Codigo(rs("CODITITE").Value());
                 });
}

bool TConCli::Cliente_Telefono(int32_t CODIUNIC, forms::ListControl& lista, int16_t limpia) {
    if (limpia == 1 &&
        !Rutinas::Protege("Cliente_Telefono", [&] { TDatCon::ConDat().Execute("DELETE TGECLIE WHERE CODIUNIC = " + N(CODIUNIC)); }))
        return false;
    return Escenifica("Cliente_Telefono", "SELECT * FROM TGECLIE WHERE CODIUNIC = " + N(CODIUNIC), lista,
                      [&](ado::Recordset& rs, const std::string& l) {
                          rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
                          rs("NUMETELE").Value(vb::Variant(vb::Left(l, 14)));
                          rs("EXTETELE").Value(vb::Variant(vb::Mid(l, 16, 5)));
                          rs("CODITELE").Value(vb::Variant(Numero_En(l, 101)));
                          rs("CODITITE").Value(vb::Variant(Numero_En(l, 111)));
                          rs("TIPOTELE").Value(vb::Variant("T"));
                      });
}

bool TConCli::Cliente_TelefonoBusca(int32_t CODICLIE, std::string& tel1, std::string& tel2, std::string& tel3,
                                    int32_t con_tipo) {
    tel1.clear();
    tel2.clear();
    tel3.clear();
    return Rutinas::Protege("Cliente_TelefonoBusca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, con_tipo ? "SELECT TOP 3 NUMETELE, DESCTELE FROM Qgeclte WHERE CODICLIE = " + N(CODICLIE)
                                           : "SELECT TOP 3 NUMETELE, '' AS DESCTELE FROM GE_CLTE WHERE CODICLIE = " +
                                                 N(CODICLIE));
        std::string* salida[] = {&tel1, &tel2, &tel3};
        for (int i = 0; i < 3 && !rs.Eof(); ++i, rs.MoveNext()) {
            const std::string tipo = Texto(rs, "DESCTELE");
            *salida[i] = (con_tipo && !tipo.empty() ? tipo + ": " : std::string()) + vb::Trim(Texto(rs, "NUMETELE"));
        }
        rs.Close();
    });
}

bool TConCli::Cliente_PersonaCarga(int32_t CODICLIE, forms::ListControl& lista) {
    return Carga("Cliente_PersonaCarga", kPersonas + N(CODICLIE), lista,
                 [](ado::Recordset& rs) { return Linea_Persona(rs, true); });
}

void TConCli::Cliente_PersonaCargaRelacionado(forms::ListControl& lista, int32_t CODICLIE, std::string_view filtro) {
    lista.Clear();
    Carga("Cliente_PersonaCargaRelacionado", kPersonas + N(CODICLIE) + std::string(filtro), lista,
          [](ado::Recordset& rs) { return Linea_Persona(rs, false); });
}

bool TConCli::Cliente_Persona(int32_t CODIUNIC, forms::ListControl& lista) {
    return Escenifica("Cliente_Persona", "SELECT * FROM TGECLIE WHERE CODIUNIC = " + N(CODIUNIC), lista,
                      [&](ado::Recordset& rs, const std::string& l) {
                          rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
                          rs("EXTETELE").Value(vb::Variant(vb::Mid(l, 111, 1)));
                          rs("CODITELE").Value(vb::Variant(Numero_En(l, 101)));
                          rs("TIPOTELE").Value(vb::Variant("P"));
                          rs("CODICLIE").Value(vb::Variant(Numero_En(l, 121)));
                          rs("CODIPARE").Value(vb::Variant(Numero_En(l, 131)));
                      });
}

bool TConCli::Cliente_FactorCarga(int32_t CODICLIE, forms::ListBox& factores, forms::ListBox& subclases) {
    return Rutinas::Protege("Cliente_FactorCarga", [&] {
        ado::Recordset rs;
        std::string filtro;
        Rutinas::Acceso_Datos(rs, "SELECT DISTINCT CODIFACT FROM GE_CLFA WHERE CODICLIE = " + N(CODICLIE));
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t factor = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIFACT").Value()));
            // Only the factors the list offers: the others cannot be shown.
            bool en_lista = false;
            for (int32_t i = 0; i < factores.ListCount(); ++i)
                if (Numero_En(factores.List(i), 41) == factor) {
                    factores.Selected(i, true);
                    en_lista = true;
                }
            if (en_lista) filtro += (filtro.empty() ? "" : " OR ") + std::string(" CODIFACT=") + N(factor);
        }
        rs.Close();
        subclases.Clear();
        if (factores.ListCount() > 0) factores.TopIndex(0);
        if (factores.ListCount() == 0 || filtro.empty()) return;
        ado::Recordset suyas, todas;
        Rutinas::Acceso_Datos(suyas, "SELECT * FROM GE_CLFA WHERE CODICLIE=" + N(CODICLIE));
        Rutinas::Acceso_Datos(todas, "SELECT * FROM Qgefacl WHERE (" + filtro + ") ORDER BY IDENFACT, IDENFACL");
        int32_t anterior = 0;
        for (; !todas.Eof(); todas.MoveNext()) {
            const int32_t factor = static_cast<int32_t>(LVelm::Valor_Numerico(todas("CODIFACT").Value()));
            const int32_t sub = static_cast<int32_t>(LVelm::Valor_Numerico(todas("CODIFACL").Value()));
            if (factor != anterior)
                subclases.AddItem(A(Texto(todas, "IDENFACT") + "  " + Texto(todas, "DESCFACT"), 100) + N(factor));
            subclases.AddItem(A("", 4) + A(todas("DESCFACL").Value(), 96) + Codigo(vb::Variant(factor)) +
                              Codigo(vb::Variant(sub)));
            if (suyas.RecordCount() > 0) {
                suyas.MoveFirst();
                suyas.Find("CODIFACL=" + N(sub));
                if (!suyas.Eof()) subclases.Selected(subclases.NewIndex(), true);
            }
            anterior = factor;
        }
        suyas.Close();
        todas.Close();
        if (subclases.ListCount() > 0) subclases.TopIndex(0);
    });
}

bool TConCli::Cliente_FactorRiesgo(int32_t CODIUNIC, forms::ListBox& factores, forms::ListBox& subclases) {
    return Rutinas::Protege("Cliente_FactorRiesgo", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM TGECLIE WHERE CODIUNIC = " + N(CODIUNIC) + " AND TIPOTELE='F' ");
        auto agrega = [&](int32_t factor, const vb::Variant& sub) {
            rs.AddNew();
            rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
            rs("CODITELE").Value(vb::Variant(factor));
            rs("CODICLIE").Value(sub);
            rs("TIPOTELE").Value(vb::Variant("F"));
            rs.Update();
        };
        for (int32_t i = 0; i < subclases.ListCount(); ++i) {
            const std::string l = subclases.List(i);
            if (subclases.Selected(i) && Numero_En(l, 111) > 0) agrega(Numero_En(l, 101), vb::Variant(Numero_En(l, 111)));
        }
        for (int32_t i = 0; i < factores.ListCount(); ++i) {
            if (!factores.Selected(i)) continue;
            const int32_t factor = Numero_En(factores.List(i), 41);
            bool hay = false;
            if (rs.RecordCount() > 0) {
                rs.MoveFirst();
                rs.Find("CODITELE=" + N(factor));
                hay = !rs.Eof();
            }
            if (!hay) agrega(factor, vb::Variant(vb::Null));
        }
        rs.Close();
    });
}

bool TConCli::Cliente_DirecEmail_Carga(int32_t CODICLIE, forms::ListControl& direcciones, forms::ListControl& correos) {
    if (!Carga("Cliente_DirecEmail_Carga", "SELECT * FROM GE_CLDI WHERE CODICLIE=" + N(CODICLIE), direcciones,
               [](ado::Recordset& rs) {
                   return A(rs("IDENDIRE").Value(), 15) + A(rs("DIRECLIE").Value(), 100) + A("", 10) +
                          Codigo(rs("CODIPAIS").Value(), 5) + A("", 10) + Codigo(rs("CODIPROV").Value(), 5) + A("", 10) +
                          Codigo(rs("CODIMUNI").Value(), 5) + A("", 10) + Codigo(rs("CODISECT").Value(), 5) + A("", 10) +
                          Codigo(rs("CODIENSA").Value(), 5) + A(Texto(rs, "DIREREFE"), 250) + A("", 10) +
                          A(Texto(rs, "CODIDIMU"), 5) + A(rs("DIRCASNU").Value(), 50) + A(rs("DIRCALNU").Value(), 50) +
                          A("", 45) + Codigo(rs("CODIDIRE").Value()) + Codigo(rs("CODICLIE").Value());
               }))
        return false;
    return Carga("Cliente_DirecEmail_Carga", "SELECT * FROM GE_CLEM WHERE CODICLIE=" + N(CODICLIE), correos,
                 [](ado::Recordset& rs) {
                     return A(rs("EMAICLIE").Value(), 60) + A("", 40) + Codigo(rs("CODIEMAI").Value()) +
                            Codigo(rs("CODICLIE").Value());
                 });
}

bool TConCli::Cliente_DirecEmail(int32_t CODIUNIC, forms::ListControl& direcciones, forms::ListControl& correos) {
    const std::string sql = "SELECT * FROM TGECLDI WHERE CODIUNIC = " + N(CODIUNIC);
    if (!Escenifica("Cliente_DirecEmail", sql, direcciones, [&](ado::Recordset& rs, const std::string& l) {
            rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
            rs("TIPOREGI").Value(vb::Variant("DI"));
            rs("IDENDIRE").Value(vb::Variant(LVelm::Subcadena(l, 1, 15, true)));
            rs("DIRECLIE").Value(vb::Variant(LVelm::Subcadena(l, 16, 100, true)));
            rs("DIREREFE").Value(vb::Variant(LVelm::Subcadena(l, 191, 250, true)));
            const std::pair<const char*, int32_t> codigos[] = {{"CODIPAIS", 126}, {"CODIPROV", 141},
                                                               {"CODIMUNI", 156}, {"CODISECT", 171},
                                                               {"CODIENSA", 186}, {"CODIDIMU", 451}};
            for (const auto& [campo, desde] : codigos) rs(campo).Value(Positivo_O_Nulo(Numero_En(l, desde, 5)));
            rs("DIRCASNU").Value(vb::Variant(LVelm::Subcadena(l, 456, 50, true)));
            rs("DIRCALNU").Value(vb::Variant(LVelm::Subcadena(l, 506, 50, true)));
        }))
        return false;
    return Escenifica("Cliente_DirecEmail", sql, correos, [&](ado::Recordset& rs, const std::string& l) {
        rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
        rs("TIPOREGI").Value(vb::Variant("EM"));
        rs("EMAICLIE").Value(vb::Variant(LVelm::Subcadena(l, 1, 60, true)));
    });
}

bool TConCli::Cliente_Otros_Carga(int32_t CODICLIE, forms::ListControl& pasatiempos, forms::ListControl& asociaciones,
                                  forms::ListControl& proyectos, forms::ListControl& emisoras,
                                  forms::ListControl& programas) {
    pasatiempos.Clear();
    asociaciones.Clear();
    proyectos.Clear();
    emisoras.Clear();
    programas.Clear();
    const std::string c = N(CODICLIE);
    return Carga("Cliente_Otros_Carga", "SELECT * FROM Qgeclho WHERE CODICLIE=" + c, pasatiempos,
                 [](ado::Recordset& rs) { return Linea_Catalogo(rs, "IDENHOBI", "DESCHOBI", 89, "CODIHOBI"); }) &&
           Carga("Cliente_Otros_Carga", "SELECT * FROM Qgeclas WHERE CODICLIE=" + c, asociaciones,
                 [](ado::Recordset& rs) { return Linea_Catalogo(rs, "IDENASOC", "DESCASOC", 89, "CODIASOC"); }) &&
           Carga("Cliente_Otros_Carga", "SELECT * FROM GE_CLPY WHERE CODICLIE=" + c, proyectos,
                 [](ado::Recordset& rs) {
                     const vb::Variant f = rs("FECHPROY").Value();
                     return A(rs("DESCPROY").Value(), 80) + (Columnas::Es_Fecha(f) ? Columnas::Texto_Fecha(f) : "");
                 }) &&
           Carga("Cliente_Otros_Carga", "SELECT * FROM Qgecler WHERE CODICLIE = " + c + " ORDER BY CODICLER", emisoras,
                 [](ado::Recordset& rs) { return Linea_Catalogo(rs, "IDENEMRA", "DESCEMRA", 50, "CODIEMRA"); }) &&
           Carga("Cliente_Otros_Carga", "SELECT * FROM Qgeclpt WHERE CODICLIE = " + c + " ORDER BY CODICLPT", programas,
                 [](ado::Recordset& rs) { return Linea_Catalogo(rs, "IDENPRTV", "DESCPRTV", 50, "CODIPRTV"); });
}

bool TConCli::Cliente_Otros(int32_t CODIUNIC, forms::ListControl& pasatiempos, forms::ListControl& asociaciones,
                            forms::ListControl& proyectos, forms::ListControl& emisoras, forms::ListControl& programas,
                            int16_t limpia) {
    if (limpia == 1 &&
        !Rutinas::Protege("Cliente_Otros", [&] { TDatCon::ConDat().Execute("DELETE TGECLDI WHERE CODIUNIC = " + N(CODIUNIC)); }))
        return false;
    const std::string sql = "SELECT * FROM TGECLDI WHERE CODIUNIC = " + N(CODIUNIC);
    auto por_codigo = [&](forms::ListControl& lista, const char* tipo, const char* campo, bool solo_positivos) {
        int32_t siguiente = 0;
        return Rutinas::Protege("Cliente_Otros", [&] {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, sql);
            for (; siguiente < lista.ListCount(); ++siguiente) {
                const int32_t codigo = Numero_En(lista.List(siguiente), 101);
                if (solo_positivos && codigo <= 0) continue;
                rs.AddNew();
                rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
                rs("TIPOREGI").Value(vb::Variant(tipo));
                rs(campo).Value(vb::Variant(codigo));
                rs.Update();
            }
            rs.Close();
        });
    };
    return por_codigo(pasatiempos, "PA", "CODIPAIS", true) && por_codigo(asociaciones, "AS", "CODIPAIS", true) &&
           Escenifica("Cliente_Otros", sql, proyectos,
                      [&](ado::Recordset& rs, const std::string& l) {
                          rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
                          rs("TIPOREGI").Value(vb::Variant("PY"));
                          rs("DIRECLIE").Value(vb::Variant(LVelm::Subcadena(l, 1, 80, true)));
                          const std::string f = LVelm::Subcadena(l, 81, 10, true);
                          if (Columnas::Es_Fecha(vb::Variant(f))) rs("FECHPROY").Value(Columnas::Fecha_O_Nulo(vb::Variant(f)));
                      }) &&
           por_codigo(emisoras, "ER", "CODIEMRA", false) && por_codigo(programas, "PT", "CODIPRTV", false);
}
