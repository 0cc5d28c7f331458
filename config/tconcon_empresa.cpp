// Company records: the company master (AD_EMPR), its logo (AD_LOGO) and the
// copy of the consolidated chart-of-accounts structure into a company.
#include "config/tconcon.h"

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <vector>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace config {
namespace {

using T = TConCon;

// A load clears only the name, identifier, currency and line count; the other
// variables keep what an earlier load left when the company is not found.
const Campo kEmpresa[] = {
    {"CODIEMPR", &T::EMPR_COD, Lee::Estricto, Escribe::Ninguna, Limpia::Conserva},
    {"IDENEMPR", &T::EMPR_IDE, Lee::Estricto},
    {"NOMBEMPR", &T::EMPR_NOM, Lee::Texto},
    {"DIREEMPR", &T::EMPR_DIR, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"TELEEMPR", &T::EMPR_TEL, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"RNCEMPR", &T::EMPR_RNC, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"CODIPAIS", &T::EMPR_PAI, Lee::Numero, Escribe::NuloSiNoPositivo, Limpia::Conserva},
    {"NUMELINE", &T::EMPR_LIN, Lee::NumeroNoNulo},
    {"IDENINST", &T::EMPR_IDIN, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"NUMEINST", &T::EMPR_NUIN, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"CUENINIC", &T::EMPR_CINI, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"CUENFINA", &T::EMPR_CFIN, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"RUTACART", &T::EMPR_RCAR, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"RUTAANAL", &T::EMPR_RANA, Lee::TextoRecortado, Escribe::Valor, Limpia::Conserva},
    {"SECUSUCU", &T::EMPR_SECS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"COMPFISC", &T::EMPR_CFIS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EMAIEMPR", &T::EMPR_EMA, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"IDAHPAIS", &T::EMPR_IDAHO1, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"IDAHBCSW", &T::EMPR_IDAHO2, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"IDENSUIN", &T::EMPR_IDSI, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"PORCENCA", &T::EMPR_PORENC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"IDENMONE", &T::EMPR_IDMO, Lee::Texto},
    {"COCAASSU", &T::EMPR_COCAAS, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"EMPRFINA", &T::EMPR_FINA, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ADMIEMPR", &T::EMPR_AEMP, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ADMISUCU", &T::EMPR_ASUC, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"RUTAADMI", &T::EMPR_RADM, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"ENCHDPRE", &T::EMPR_EC_DPRE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ENCHACIN", &T::EMPR_EC_ACIN, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"ENCHPAGR", &T::EMPR_EC_PAGR, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"NOREGUAF", &T::EMPR_NUAF, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"REFREUAF", &T::EMPR_RUAF, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"RFENTUAF", &T::EMPR_RENTUAF, Lee::Texto, Escribe::Valor, Limpia::Conserva},
    {"CODICLIE", &T::EMPR_CLIE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
};

std::string Sql_Empresa(int32_t codigo) { return "SELECT * FROM AD_EMPR WHERE CODIEMPR=" + N(codigo); }

// The company is looked for several times per payment by the teller window
// and its postings. A company found is kept as read while the table's mark
// on the connection it was read on stays (no row of it written by this
// process or another, no rollback, the same connection).
struct Empresa_Leida {
    ado::Connection::ChangeMark marca;
    std::vector<Columnas::Valor_Campo> campos;
};
std::map<int32_t, Empresa_Leida>& Empresas_Leidas() {
    static std::map<int32_t, Empresa_Leida> l;
    return l;
}
// False when the connection cannot say (closed): then nothing is kept.
bool Marca_Empresas(ado::Connection* con, ado::Connection::ChangeMark& marca) {
    try {
        ado::Connection& c = con ? *con : TDatCon::ConDat();
        if (c.IsNothing() || c.State() != ado::adStateOpen) return false;
        marca = c.TableChangeMark("AD_EMPR");
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Empresa_Busca(const vb::Variant& codigo, ado::Connection* con) {
    const auto t = Columnas::Enlaza(*this, kEmpresa);
    Columnas::Limpia_Campos(t);
    if (codigo.IsNull()) return false;
    bool encontrada = false;
    Rutinas::Protege("Empresa_Busca", [&] {
        // The code is written as a whole number, whatever the caller held.
        const int32_t clave = vb::CLng(codigo);
        ado::Connection::ChangeMark marca;
        const bool guarda = Marca_Empresas(con, marca);
        if (guarda) {
            const auto it = Empresas_Leidas().find(clave);
            if (it != Empresas_Leidas().end() && it->second.marca == marca) {
                Columnas::Pone_Campos(t, it->second.campos);
                encontrada = true;
                return;
            }
            if (it != Empresas_Leidas().end()) Empresas_Leidas().erase(it);
        }
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Empresa(clave), con);
        if (rs.RecordCount() > 0) {
            Columnas::Lee_Fila(t, rs);
            encontrada = true;
            // only a row read whole is kept: a company not found is looked for again
            if (guarda && Columnas::Campos_Copiables(t)) Empresas_Leidas()[clave] = Empresa_Leida{marca, Columnas::Copia_Campos(t)};
        }
        rs.Close();
    });
    return encontrada;
}

bool TConCon::Empresa_Registra(int32_t codigo) {
    bool sin_fila = false;  // the parameterised open already reported its failure
    bool ok = Rutinas::Protege("Empresa_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        if (Sesion::Usa_Parametros) {
            std::string sql = "SELECT * FROM AD_EMPR WHERE CODIEMPR=@CODIEMPR";
            std::string dec = "@CODIEMPR INT";
            std::string val = "@CODIEMPR=" + N(codigo);
            sin_fila = !Rutinas::ACCESO_PARAMETROS(rs, sql, dec, val);
            if (sin_fila) return;
        } else {
            Rutinas::Acceso_Datos(rs, Sql_Empresa(codigo));
        }
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) rs.AddNew();  // the database gives the new company its code
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kEmpresa), rs);
        edicion.Update();
        EMPR_COD = vb::CLng(rs("CODIEMPR").Value());
        rs.Close();
    });
    return ok && !sin_fila;
}

bool TConCon::Empresa_Borra(int32_t codigo) {
    bool borrada = false;
    Rutinas::Protege("Empresa_Borra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Empresa(codigo));
        if (rs.RecordCount() > 0) {
            rs.Delete();
            borrada = true;
        }
        rs.Close();
    });
    return borrada;
}

bool TConCon::Empresa_IDENT_Existe(std::string_view identificador) {
    bool existe = false;
    Rutinas::Protege("Empresa_IDENT_Existe", [&] {
        if (Sesion::Usa_Parametros)
            existe = Rutinas::Select_Existe_Parametros("SELECT IDENEMPR FROM AD_EMPR WHERE IDENEMPR = @IDENEMPR",
                                                       "@IDENEMPR VARCHAR(4000)",
                                                       "@IDENEMPR='" + Rutinas::Duplica_Comillas(identificador) + "'");
        else
            existe = Rutinas::Select_Existe("SELECT IDENEMPR FROM AD_EMPR WHERE IDENEMPR = '" +
                                            Rutinas::Duplica_Comillas(identificador) + "'");
    });
    return existe;
}

bool TConCon::Empresa_FotoRegis(int32_t codigo, std::string_view ruta) {
    std::error_code ec;
    if (ruta.empty() || !std::filesystem::is_regular_file(std::filesystem::path(ruta), ec)) return false;
    return Rutinas::Protege("Empresa_FotoRegis", [&] {
        std::ifstream f{std::filesystem::path(ruta), std::ios::binary};
        if (!f) vb::Raise(vb::err::FileNotFound, {}, "Empresa_FotoRegis");
        std::ostringstream bytes;
        bytes << f.rdbuf();
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [AD_LOGO] WHERE CODIEMPR = " + N(codigo));
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(codigo));
        }
        rs("LOGOEMPR").Value(vb::Variant::Bytes(bytes.str()));
        edicion.Update();
        rs.Close();
    });
}

bool TConCon::Empresa_IntegraCatalogo(int32_t codigo) {
    bool consolidado = false;
    ado::Recordset cuen = ado::Recordset::New();
    ado::Recordset est = ado::Recordset::New();
    const char* nombre = "Empresa_IntegraCatalogo";
    bool abierto_param = true;  // false: the parameterised open already reported its failure
    bool abierto = Rutinas::Protege(nombre, [&] {
        // Only the consolidated-catalogue switch of the installation-wide
        // settings is needed here; it is read without reloading the rest.
        ado::Recordset gen = ado::Recordset::New();
        Rutinas::Acceso_Datos(gen, "SELECT CATACONS FROM A_CONSCONF ");
        consolidado = gen.RecordCount() > 0 && LVelm::Valor_Numerico(gen("CATACONS").Value()) == 1;
        gen.Close();
        if (!consolidado) return;
        if (Sesion::Usa_Parametros) {
            std::string sql = "SELECT * FROM [CO_CUEN] WHERE CODIEMPR = @CODIEMPR";
            std::string dec = "@CODIEMPR INT";
            std::string val = "@CODIEMPR=" + N(codigo);
            if (!Rutinas::ACCESO_PARAMETROS(cuen, sql, dec, val)) {
                abierto_param = false;
                return;
            }
        } else {
            Rutinas::Acceso_Datos(cuen, "SELECT * FROM [CO_CUEN] WHERE CODIEMPR=" + N(codigo));
        }
        Rutinas::Acceso_Datos(est, "SELECT * FROM [A_CONSCUEN] ORDER BY IDENCUEN");
    });
    if (!abierto || !abierto_param) return false;
    if (!consolidado) return true;
    // One account at a time: a retry repeats only the account that failed,
    // and the accounts saved before a failure stay.
    for (; !est.Eof(); est.MoveNext()) {
        bool ok = Rutinas::Protege(nombre, [&] {
            Rutinas::Edicion edicion(cuen);
            cuen.AddNew();
            cuen("CODIEMPR").Value(vb::Variant(codigo));
            for (const char* col : {"IDENCUEN", "NOMBCUEN", "TITUCUEN", "CANTSUBC", "NIVECUEN", "NOFICUEN"})
                cuen(col).Value(est(col).Value());
            cuen("PROYCUEN").Value(vb::Variant(static_cast<int16_t>(0)));
            edicion.Update();
        });
        if (!ok) return false;
    }
    est.Close();
    cuen.Close();
    return true;
}

namespace {

// One list line: the display part in the first 40 characters, the code after.
void Agrega_Empresa(forms::ListControl& lista, std::string texto, const ado::Recordset& rs) {
    lista.AddItem(std::move(texto) + vb::Trim(LVelm::Valor_Texto(rs("CODIEMPR").Value())));
}

}  // namespace

void TConCon::Empresa_Carga(forms::ListControl& lista, std::string_view filtro) {
    lista.Clear();
    Rutinas::Protege("Empresa_Carga", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_EMPR " + std::string(filtro) + " ORDER BY IDENEMPR");
        for (; !rs.Eof(); rs.MoveNext())
            Agrega_Empresa(lista,
                           Rutinas::Alinea_Izquierda(rs("IDENEMPR").Value(), 6) +
                               Rutinas::Alinea_Izquierda(rs("NOMBEMPR").Value(), 34),
                           rs);
        rs.Close();
    });
}

void TConCon::Empresa_UsuCarga(int32_t usuario, forms::ListControl& lista, std::string_view filtro,
                               std::string& filtro_empresas) {
    lista.Clear();
    filtro_empresas.clear();
    Rutinas::Protege("Empresa_UsuCarga", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, "SELECT AD_EMPR.* FROM SE_USEM INNER JOIN AD_EMPR ON SE_USEM.CODIEMPR = "
                                  "AD_EMPR.CODIEMPR WHERE SE_USEM.CODIUSUA = " +
                                      N(usuario) + " " + std::string(filtro) + " ORDER BY NOMBEMPR");
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!filtro_empresas.empty()) filtro_empresas += " OR ";
            filtro_empresas += "CODIEMPR = " + vb::Trim(LVelm::Valor_Texto(rs("CODIEMPR").Value()));
            Agrega_Empresa(lista, Rutinas::Alinea_Izquierda(rs("NOMBEMPR").Value(), 40), rs);
        }
        rs.Close();
    });
    if (!filtro_empresas.empty()) filtro_empresas = "(" + filtro_empresas + ")";
}

bool TConCon::Empresa_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    // The grid browses a copy detached from the connection.
    return Consulta_Tabla("Empresa_Consulta", control, "SELECT * FROM AD_EMPR ", filtro, orden, "IDENEMPR");
}
