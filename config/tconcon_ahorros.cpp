// Savings (AH_*) and contribution (CE_*) settings: the movement series of a
// branch, the movement number drawn on the server, the passbook kinds of the
// account types and the passbook number ranges of a branch. The two areas
// keep the same tables under their own prefix; one code serves both.
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace config {
namespace {

using T = TConCon;

// In the order the load reads them; the key is written by the save's key
// columns only. Contribution series read negative stored values as 0.
const Campo kAhorros[] = {
    {"CODIEMPR", &T::AHO_EMP, Lee::Estricto, Escribe::Ninguna},
    {"CODISUCU", &T::AHO_SUC, Lee::Estricto, Escribe::Ninguna},
    {"SECUDEPO", &T::AHO_SDE},
    {"SECURETI", &T::AHO_SRE},
    {"SECUDEBI", &T::AHO_SND},
    {"SECUCRED", &T::AHO_SNC},
    {"SECUREVA", &T::AHO_SRV},
    {"IDENREVA", &T::AHO_IRV, Lee::Texto},
    {"IDENDEPO", &T::AHO_IDE, Lee::Texto},
    {"IDENRETI", &T::AHO_IRE, Lee::Texto},
    {"IDENDEBI", &T::AHO_IND, Lee::Texto},
    {"IDENCRED", &T::AHO_INC, Lee::Texto},
    {"SECUINTE", &T::AHO_SIN},
    {"IDENINTE", &T::AHO_IIN, Lee::Texto},
};
const Campo kAportaciones[] = {
    {"CODIEMPR", &T::CER_EMP, Lee::Estricto, Escribe::Ninguna},
    {"CODISUCU", &T::CER_SUC, Lee::Estricto, Escribe::Ninguna},
    {"SECUDEPO", &T::CER_SDE, Lee::NumeroTrasCero},
    {"SECURETI", &T::CER_SRE, Lee::NumeroTrasCero},
    {"SECUDEBI", &T::CER_SND, Lee::NumeroTrasCero},
    {"SECUCRED", &T::CER_SNC, Lee::NumeroTrasCero},
    {"SECUREVA", &T::CER_SRV, Lee::NumeroTrasCero},
    {"IDENREVA", &T::CER_IRV, Lee::Texto},
    {"IDENDEPO", &T::CER_IDE, Lee::Texto},
    {"IDENRETI", &T::CER_IRE, Lee::Texto},
    {"IDENDEBI", &T::CER_IND, Lee::Texto},
    {"IDENCRED", &T::CER_INC, Lee::Texto},
    {"SECUINTE", &T::CER_SIN, Lee::NumeroTrasCero},
    {"IDENINTE", &T::CER_IIN, Lee::Texto},
};

// What tells the two areas apart.
struct Area {
    const char* conf;      // AH_CONF / CE_CONF
    const char* tipos;     // the account types
    const char* clases;    // the passbook kinds
    const char* rangos;    // the passbook ranges
    const char* filtro;    // the types left out of the passbook tree
    const char* procedimiento;
    bool sin_commit;       // the procedure takes sinCommit
};
const Area kAh{"AH_CONF", "AH_TIPO", "AH_LITI", "AH_LISE", " AND ISNULL(AH_TIPO.TARJELEC, 0) = 0",
               "pa_Ahorro_MoviSecuencia", true};
const Area kCe{"CE_CONF", "CE_TIPO", "CE_LITI", "CE_LISE", "", "pa_Aportacion_MoviSecuencia", false};

std::string Sql_Conf(const Area& a, int32_t empresa, int32_t sucursal) {
    return std::string("SELECT * FROM ") + a.conf + " WHERE CODIEMPR=" + N(empresa) + " AND CODISUCU=" + N(sucursal);
}

bool Busca(TConCon& r, std::span<const Campo> campos, const Area& a, const char* nombre, int32_t empresa,
           int32_t sucursal) {
    return Rutinas::Protege(nombre, [&] {
        Columnas::Carga_Fila(Columnas::Enlaza(r, campos), Sql_Conf(a, empresa, sucursal));
    });
}

bool Registra(const TConCon& r, std::span<const Campo> campos, const Area& a, const char* nombre, int32_t empresa,
              int32_t sucursal) {
    return Rutinas::Protege(nombre, [&] {
        Verifica_Sincronizacion();
        bool nuevo = Columnas::Guarda_Fila(Columnas::Enlaza(r, campos), Sql_Conf(a, empresa, sucursal),
                                           Claves_Sucursal(empresa, sucursal));
        Sincroniza(empresa, nuevo ? "NUE" : "MOD", a.conf, vb::Variant(sucursal));
    });
}

bool Busca_Actu_Secu(const Area& a, const char* nombre, int32_t empresa, int32_t sucursal, std::string_view tipo,
                     int32_t& numero, bool no_actualiza) {
    using namespace ado;
    const ParametroSP ps[] = {
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODISUCU", adInteger, adParamInput, 0, vb::Variant(sucursal)},
        {"TIPO", adVarChar, adParamInput, 2, vb::Variant(std::string(tipo))},
        {"SECU", adInteger, adParamInputOutput, 0, vb::Variant(numero)},
        {"NoActualiza", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(no_actualiza ? 1 : 0))},
        {"sinCommit", adTinyInt, adParamInput, 0, vb::Variant(static_cast<int16_t>(0))},
    };
    Llamada_SP sp(a.procedimiento, std::span<const ParametroSP>(ps, a.sin_commit ? 6 : 5));
    // A failure reported through the error list has no statement to repeat:
    // it ends the call with 0, as a leave does.
    bool sin_sentencia = false;
    bool ok = Rutinas::Protege(
        nombre,
        [&] {
            if (sin_sentencia) return;
            sp.Ejecuta();
            vb::Variant v = sp.Salida("SECU");
            if (!v.IsNull()) numero = vb::CLng(vb::Variant(LVelm::Valor_Numerico(v)));
        },
        [&] { sin_sentencia = sp.Fallo_Por_Lista(); });
    return ok && !sin_sentencia;
}

// ---- Passbook ranges ----------------------------------------------------------

bool Sec_Libreta(const Area& a, const char* nombre, int32_t empresa, int32_t sucursal, int32_t tipo,
                 int32_t& inicial, int32_t& final_, int32_t& secuencia) {
    inicial = final_ = secuencia = 0;
    int32_t dueno = 0;
    return Rutinas::Protege(nombre, [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, std::string("SELECT ISNULL(CODIORIG, CODITIPO) AS CODITIP2 FROM ") + a.clases +
                                      " WHERE CODIEMPR = " + N(empresa) + " AND CODITIPO = " + N(tipo));
        if (rs.RecordCount() > 0) dueno = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODITIP2").Value())));
        rs.Close();
        Rutinas::Acceso_Datos(rs, std::string("SELECT * FROM ") + a.rangos + " WHERE CODIEMPR = " + N(empresa) +
                                      " AND CODISUCU = " + N(sucursal) + " AND CODITIPO = " + N(dueno));
        if (rs.RecordCount() > 0) {
            inicial = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("LIBRINIC").Value())));
            final_ = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("LIBRFINA").Value())));
            secuencia = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("LIBRSECU").Value())));
        }
        rs.Close();
    });
}

// A kind placed under another shares its numbers and has no range of its own.
bool Tiene_Numeros(const forms::Node& n) { return n.Children() > 0 || n.Parent() == nullptr; }

int32_t Tipo_De(const forms::Node& n) { return vb::CLng(vb::Variant(LVelm::Valor_Numerico(vb::Variant(n.Tag)))); }

constexpr int32_t kTexto = 20, kNumero = 10;

bool Sec_Libreta_Busca(const Area& a, const char* nombre, int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Rutinas::Protege(nombre, [&] {
        for (int32_t i = 1; i <= arbol.NodeCount(); ++i) {
            forms::Node& n = arbol.NodeAt(i);
            if (!Tiene_Numeros(n)) continue;
            vb::Variant v[3] = {vb::Variant(int32_t(0)), vb::Variant(int32_t(0)), vb::Variant(int32_t(0))};
            ado::Recordset rs = ado::Recordset::New();
            Rutinas::Acceso_Datos(rs, std::string("SELECT * FROM ") + a.rangos + " WHERE CODIEMPR = " + N(empresa) +
                                          " AND CODISUCU = " + N(sucursal) + " AND CODITIPO = " + N(Tipo_De(n)));
            if (rs.RecordCount() > 0) {
                const char* cols[3] = {"LIBRINIC", "LIBRFINA", "LIBRSECU"};
                for (int k = 0; k < 3; ++k) v[k] = vb::Variant(LVelm::Valor_Numerico(rs(cols[k]).Value()));
            }
            rs.Close();
            n.Text = Rutinas::Alinea_Izquierda(vb::Variant(n.Text), kTexto) +
                     Rutinas::Alinea_Derecha(v[0], kNumero) + Rutinas::Alinea_Derecha(v[1], kNumero) +
                     Rutinas::Alinea_Derecha(v[2], kNumero);
        }
    });
}

bool Sec_Libreta_Registra(const Area& a, const char* nombre, int32_t empresa, int32_t sucursal,
                          forms::TreeView& arbol) {
    std::vector<forms::Node*> duenos;
    for (int32_t i = 1; i <= arbol.NodeCount(); ++i)
        if (Tiene_Numeros(arbol.NodeAt(i))) duenos.push_back(&arbol.NodeAt(i));
    std::string donde = " WHERE CODIEMPR = " + N(empresa) + " AND CODISUCU = " + N(sucursal);
    return Guarda_Lista(nombre, std::string("DELETE FROM ") + a.rangos + donde,
                        std::string("SELECT * FROM ") + a.rangos + donde, static_cast<int32_t>(duenos.size()),
                        [&](ado::Recordset& rs, int32_t i) {
                            const forms::Node& n = *duenos[static_cast<size_t>(i)];
                            auto numero = [&](int32_t desde) {
                                return vb::Variant(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(n.Text, desde, kNumero))));
                            };
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("CODISUCU").Value(vb::Variant(sucursal));
                            rs("CODITIPO").Value(vb::Variant(Tipo_De(n)));
                            rs("LIBRINIC").Value(numero(21));
                            rs("LIBRFINA").Value(numero(31));
                            rs("LIBRSECU").Value(numero(41));
                        });
}

// ---- Passbook kinds -------------------------------------------------------------

bool Libr_Carga(const Area& a, const char* nombre, int32_t empresa, forms::TreeView& arbol) {
    std::string c(a.clases), t(a.tipos);
    return Rutinas::Protege(nombre, [&] {
        arbol.ClearNodes();  // a retry starts the tree again
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT " + c + ".*, " + t + ".CODITIPO AS CODITIP2, " + t +
                                      ".DESCTIPO AS DESCTIPO FROM " + c + " RIGHT OUTER JOIN " + t + " ON " + c +
                                      ".CODITIPO = " + t + ".CODITIPO WHERE " + t + ".CODIEMPR = " + N(empresa) +
                                      a.filtro + " ORDER BY CODILITI");
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string codigo = Rutinas::Como_Texto(vb::Variant(LVelm::Valor_Numerico(rs("CODITIP2").Value())));
            std::string tipo = LVelm::Valor_Texto(rs("DESCTIPO").Value());
            forms::Node* n = nullptr;
            if (rs("CODILITI").Value().IsNull()) {
                n = &arbol.AddNode({}, forms::tvwLast, "R" + codigo, tipo);
            } else if (rs("CODIORIG").Value().IsNull()) {
                // The session's company, as the window that shows the tree works on it.
                bool origen = Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM " + c + " WHERE CODIEMPR = " +
                                                     N(Sesion::Codigo_Empresa) + " AND CODIORIG = " + codigo);
                n = origen ? &arbol.AddNode({}, forms::tvwLast, "U" + codigo, LVelm::Valor_Texto(rs("DESCLITI").Value()))
                           : &arbol.AddNode({}, forms::tvwLast, "R" + codigo, tipo);
            } else {
                std::string padre = "U" + Rutinas::Como_Texto(rs("CODIORIG").Value());
                n = &arbol.AddNode(padre, forms::tvwChild, "R" + codigo, tipo);
                if (n->Parent() != nullptr) n->Parent()->Expanded(true);
            }
            n->Tag = codigo;
        }
        rs.Close();
    });
}

bool Libr_Registra(const Area& a, const char* nombre, int32_t empresa, forms::TreeView& arbol) {
    // Each root, then the nodes directly under it: deeper nodes are not kept.
    struct Fila {
        const forms::Node* nodo;
        const forms::Node* raiz;  // nullptr for a root
    };
    std::vector<Fila> filas;
    for (int32_t i = 1; i <= arbol.NodeCount(); ++i) {
        const forms::Node& r = arbol.NodeAt(i);
        if (r.Parent() != nullptr) continue;
        filas.push_back({&r, nullptr});
        if (r.Children() == 0) continue;
        for (int32_t j = 1; j <= arbol.NodeCount(); ++j) {
            const forms::Node& h = arbol.NodeAt(j);
            if (h.Parent() != nullptr && h.Parent()->Key == r.Key) filas.push_back({&h, &r});
        }
    }
    std::string donde = std::string(a.clases) + " WHERE CODIEMPR = " + N(empresa);
    return Guarda_Lista(nombre, "DELETE FROM " + donde, "SELECT * FROM " + donde, static_cast<int32_t>(filas.size()),
                        [&](ado::Recordset& rs, int32_t i) {
                            const Fila& f = filas[static_cast<size_t>(i)];
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("CODITIPO").Value(vb::Variant(Tipo_De(*f.nodo)));
                            rs("DESCLITI").Value(vb::Variant(vb::Trim(vb::Left(f.nodo->Text, 250))));
                            rs("CODIORIG").Value(f.raiz ? vb::Variant(Tipo_De(*f.raiz)) : vb::Variant(vb::Null));
                        });
}

}  // namespace
}  // namespace config

using namespace config;

void TConCon::Config_Aho_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kAhorros)); }
void TConCon::Config_Cer_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kAportaciones)); }

bool TConCon::Config_Aho_Busca(int32_t empresa, int32_t sucursal) {
    Config_Aho_Limpia();
    return Busca(*this, kAhorros, kAh, "Config_Aho_Busca", empresa, sucursal);
}
bool TConCon::Config_Cer_Busca(int32_t empresa, int32_t sucursal) {
    Config_Cer_Limpia();
    return Busca(*this, kAportaciones, kCe, "Config_Cer_Busca", empresa, sucursal);
}
bool TConCon::Config_Aho_Registra(int32_t empresa, int32_t sucursal) {
    return Registra(*this, kAhorros, kAh, "Config_Aho_Registra", empresa, sucursal);
}
bool TConCon::Config_Cer_Registra(int32_t empresa, int32_t sucursal) {
    return Registra(*this, kAportaciones, kCe, "Config_Cer_Registra", empresa, sucursal);
}

bool TConCon::Config_Aho_BuscaActuSecu(int32_t empresa, int32_t sucursal, std::string_view tipo, int32_t& numero,
                                       bool no_actualiza) {
    return Busca_Actu_Secu(kAh, "Config_Aho_BuscaActuSecu", empresa, sucursal, tipo, numero, no_actualiza);
}
bool TConCon::Config_Cer_BuscaActuSecu(int32_t empresa, int32_t sucursal, std::string_view tipo, int32_t& numero,
                                       bool no_actualiza) {
    return Busca_Actu_Secu(kCe, "Config_Cer_BuscaActuSecu", empresa, sucursal, tipo, numero, no_actualiza);
}

bool TConCon::Config_Aho_SecLibreta(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& inicial,
                                    int32_t& final_, int32_t& secuencia) {
    return Sec_Libreta(kAh, "Config_Aho_SecLibreta", empresa, sucursal, tipo, inicial, final_, secuencia);
}
bool TConCon::Config_Cer_SecLibreta(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& inicial,
                                    int32_t& final_, int32_t& secuencia) {
    return Sec_Libreta(kCe, "Config_Cer_SecLibreta", empresa, sucursal, tipo, inicial, final_, secuencia);
}
bool TConCon::Config_Apo_SecLibreta(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& inicial,
                                    int32_t& final_, int32_t& secuencia) {
    return Sec_Libreta(kCe, "Config_Apo_SecLibreta", empresa, sucursal, tipo, inicial, final_, secuencia);
}

bool TConCon::Config_Aho_SecLibretaBusca(int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Sec_Libreta_Busca(kAh, "Config_Aho_SecLibretaBusca", empresa, sucursal, arbol);
}
bool TConCon::Config_Cer_SecLibretaBusca(int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Sec_Libreta_Busca(kCe, "Config_Cer_SecLibretaBusca", empresa, sucursal, arbol);
}
bool TConCon::Config_Apo_SecLibretaBusca(int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Sec_Libreta_Busca(kCe, "Config_Apo_SecLibretaBusca", empresa, sucursal, arbol);
}
bool TConCon::Config_Aho_SecLibretaRegistra(int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Sec_Libreta_Registra(kAh, "Config_Aho_SecLibretaRegistra", empresa, sucursal, arbol);
}
bool TConCon::Config_Cer_SecLibretaRegistra(int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Sec_Libreta_Registra(kCe, "Config_Cer_SecLibretaRegistra", empresa, sucursal, arbol);
}
bool TConCon::Config_Apo_SecLibretaRegistra(int32_t empresa, int32_t sucursal, forms::TreeView& arbol) {
    return Sec_Libreta_Registra(kCe, "Config_Apo_SecLibretaRegistra", empresa, sucursal, arbol);
}

bool TConCon::Config_Caj_LibrCarga(int32_t empresa, forms::TreeView& arbol) {
    return Libr_Carga(kAh, "Config_Caj_LibrCarga", empresa, arbol);
}
bool TConCon::Config_Caj_LibrRegistra(int32_t empresa, forms::TreeView& arbol) {
    return Libr_Registra(kAh, "Config_Caj_LibrRegistra", empresa, arbol);
}
bool TConCon::Config_Apo_LibrCarga(int32_t empresa, forms::TreeView& arbol) {
    return Libr_Carga(kCe, "Config_Apo_LibrCarga", empresa, arbol);
}
bool TConCon::Config_Apo_LibrRegistra(int32_t empresa, forms::TreeView& arbol) {
    return Libr_Registra(kCe, "Config_Apo_LibrRegistra", empresa, arbol);
}
