#include "customers/tconcligene.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "customers/procedimiento_cliente.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

// Names put into a statement's text: plain names only.
std::string Nombre(std::string_view n) {
    if (n.empty()) vb::Raise(5, "Falta el nombre de la tabla.");
    for (char ch : n)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'))
            vb::Raise(5, "Nombre de tabla no válido: " + std::string(n));
    return std::string(n);
}

ado::Connection& Con() { return TDatCon::ConDat(); }

// Deletes the work number's rows and copies in those of `origen`.
void Copia(int32_t maquina, const char* trabajo, const std::string& columnas_destino,
           const std::string& columnas_origen, const std::string& desde) {
    Con().Execute("DELETE " + std::string(trabajo) + " WHERE NUMEMAQU=" + N(maquina));
    Con().Execute("INSERT INTO " + std::string(trabajo) + " (NUMEMAQU, ESTABORR, " + columnas_destino + ") SELECT " +
                  N(maquina) + ", 0, " + columnas_origen + " FROM " + desde);
}

bool Carga_Contacto(const char* rutina, int32_t maquina, const char* trabajo, const char* tabla, const char* columnas,
                    std::string_view filtro) {
    bool ok = false;
    Rutinas::Protege(
        rutina,
        [&] {
            Copia(maquina, trabajo, columnas, columnas, std::string(tabla) + " WHERE " + std::string(filtro));
            ok = true;
        },
        [] { clientes::Deshace(); }, [](int32_t) { return false; });
    return ok;
}

const char* kDireccion =
    "CODIDIRE, CODITDIR, DIREPRIN, NOMBCALL, NUMECALL, NOMBEDIF, NUMEPISO, NUMEAPAR, DIRECLIE, DIREREFE, CODIPAIS, "
    "CODIPROV, CODIMUNI, CODISECT, CODIENSA, CODIDIMU, APARPOST, DESCNOTA, RESIPERM";
const char* kTelefono =
    "CODIDTEL, NUMETELE, PREFTELE, AREATELE, SECUNUME, EXTETELE, TELEPRIN, DESCNOTA, CODICOTE, CODITITE";
const char* kCorreo = "CODIEMAI, DESCEMAI, CODITMAI, EMAIPRIN, DESCNOTA";
const char* kEmpleo =
    "CODIEMTR, JEFEINME, CODIPUTR, FECHINGR, FECHSALI, ANOSEXPE, CODIACCO, %P, EMPLPRIV, TEMPFIJO, DESCNOTA, DESCNOTR, "
    "MONTINRD, MONTINUS, CANTACCI, NEGOPROP, MONTRENT, MONTREME, MONTOTRO";

std::string Empleo(const char* principal) {
    std::string s = kEmpleo;
    s.replace(s.find("%P"), 2, principal);
    return s;
}

std::string Clave_Empleo(std::string_view prefijo) { return prefijo == "GE_HCLJ" ? "CODIHCLJ" : "CODICLIE"; }

bool Prepara_Filtro(const char* rutina, const char* clave, std::string_view tabla, std::string_view condicion,
                    std::string& filtro) {
    filtro.clear();
    return Rutinas::Protege(
        rutina,
        [&] {
            filtro.clear();
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT " + std::string(clave) + " FROM " + Nombre(tabla) + " WHERE " +
                                          std::string(condicion));
            for (; !rs.Eof(); rs.MoveNext())
                filtro += " OR " + std::string(clave) + "=" +
                          N(static_cast<long long>(LVelm::Valor_Numerico(rs(clave).Value())));
            rs.Close();
            filtro = filtro.empty() ? " " + std::string(clave) + "=-1 " : vb::Trim(filtro.substr(3));
        },
        {}, [](int32_t) { return false; });
}

// One registration procedure: (NUMEMAQU, TABLORIG, BORRDETA, code io[, text io]).
bool Registra(const char* rutina, const char* procedimiento, int32_t maquina, std::string_view origen, int16_t borra,
              const char* codigo, int32_t& cod, const char* texto, int32_t tamano, std::string* salida) {
    std::vector<clientes::Parametro> ps = {
        {"NUMEMAQU", ado::adInteger, ado::adParamInput, 0, -1, maquina},
        {"TABLORIG", ado::adVarChar, ado::adParamInput, 20, -1, vb::Variant(std::string(origen))},
        {"BORRDETA", ado::adTinyInt, ado::adParamInput, 0, -1, borra},
        {codigo, ado::adInteger, ado::adParamInputOutput, 0, -1, cod},
    };
    if (texto) ps.push_back({texto, ado::adVarChar, ado::adParamInputOutput, tamano, -1, vb::Variant(std::string())});
    bool exito = false;
    const bool completo = Rutinas::Protege_Reintentando(
        rutina, clientes::kReintentos_EFAIL, [](int32_t n) { return n == clientes::kE_FAIL; },
        [&] {
            ado::Command cmd = clientes::Prepara(procedimiento, ps);
            if (!clientes::Ejecuta_Informando(cmd)) return;
            const vb::Variant c = cmd(3).Value();
            if (!c.IsNull() && !c.IsEmpty()) cod = static_cast<int32_t>(LVelm::Valor_Numerico(c));
            if (texto && salida) {
                const vb::Variant t = cmd(4).Value();
                if (!t.IsNull() && !t.IsEmpty()) *salida = LVelm::Valor_Texto(t);
            }
            cmd.ActiveConnection(ado::Connection());
            exito = true;
        },
        [] { clientes::Deshace(); });
    return completo && exito;
}

bool Carga_Simple(const char* rutina, std::string_view prefijo, const char* sufijo, int32_t maquina,
                  const char* trabajo, const std::string& destino, const std::string& origen, const std::string& donde) {
    return Rutinas::Protege(
        rutina,
        [&] { Copia(maquina, trabajo, destino, origen, Nombre(std::string(prefijo) + sufijo) + " WHERE " + donde); },
        {}, [](int32_t) { return false; });
}

}  // namespace

bool TConCliGene::General_DireccionCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view filtro) {
    (void)origen;
    return Carga_Contacto("General_DireccionCarga", NUMEMAQU, "TEMP_GE_DIRE", "GE_DIRE", kDireccion, filtro);
}

bool TConCliGene::General_TelefonoCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view filtro) {
    (void)origen;
    return Carga_Contacto("General_TelefonoCarga", NUMEMAQU, "TEMP_GE_DTEL", "GE_DTEL", kTelefono, filtro);
}

bool TConCliGene::General_EmailCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view filtro) {
    (void)origen;
    return Carga_Contacto("General_EmailCarga", NUMEMAQU, "TEMP_GE_EMAI", "GE_EMAI", kCorreo, filtro);
}

bool TConCliGene::General_ClientesEmpleosCarga(int32_t NUMEMAQU, int32_t propietario, std::string_view SufijoTabla) {
    return Carga_Simple("General_ClientesEmpleosCarga", SufijoTabla, "_CLTR", NUMEMAQU, "TEMP_GE_TRAB",
                        Empleo("TRABPRIN"), Empleo("TRABPRIM"), Clave_Empleo(SufijoTabla) + " = " + N(propietario));
}

bool TConCliGene::General_DireccionPreparaFiltro(std::string_view tabla, std::string_view condicion,
                                                 std::string& RES_FILTRO) {
    return Prepara_Filtro("General_DireccionPreparaFiltro", "CODIDIRE", tabla, condicion, RES_FILTRO);
}
bool TConCliGene::General_TelefonoPreparaFiltro(std::string_view tabla, std::string_view condicion,
                                                std::string& RES_FILTRO) {
    return Prepara_Filtro("General_TelefonoPreparaFiltro", "CODIDTEL", tabla, condicion, RES_FILTRO);
}
bool TConCliGene::General_EmailPreparaFiltro(std::string_view tabla, std::string_view condicion, std::string& RES_FILTRO) {
    return Prepara_Filtro("General_EmailPreparaFiltro", "CODIEMAI", tabla, condicion, RES_FILTRO);
}

bool TConCliGene::General_DireccionRegistra(int32_t NUMEMAQU, std::string_view TABLORIG, int16_t Borra_Detalle,
                                            int32_t& CODI_DIRE, std::string& referencia) {
    return Registra("General_DireccionRegistra", "pa_General_DireccionRegistra", NUMEMAQU, TABLORIG, Borra_Detalle,
                    "CODIDIRE", CODI_DIRE, "DIREREFE", 20, &referencia);
}

bool TConCliGene::General_TelefonoRegistra(int32_t NUMEMAQU, std::string_view TABLORIG, int16_t Borra_Detalle,
                                           int32_t& CODI_TELE, std::string& NUMETELE) {
    return Registra("General_TelefonoRegistra", "pa_General_TelefonoRegistra", NUMEMAQU, TABLORIG, Borra_Detalle,
                    "CODIDTEL", CODI_TELE, "NUMETELE", 33, &NUMETELE);
}

bool TConCliGene::General_EmailRegistra(int32_t NUMEMAQU, std::string_view TABLORIG, int16_t Borra_Detalle,
                                        int32_t& CODI_EMAI) {
    return Registra("General_EmailRegistra", "pa_General_EmailRegistra", NUMEMAQU, TABLORIG, Borra_Detalle, "CODIEMAI",
                    CODI_EMAI, nullptr, 0, nullptr);
}

bool TConCliGene::General_ClientesEmpleosRegistra(int32_t NUMEMAQU, int32_t propietario, std::string_view SufijoTabla) {
    return Rutinas::Protege(
        "General_ClientesEmpleosRegistra",
        [&] {
            const std::string tabla = Nombre(std::string(SufijoTabla) + "_CLTR");
            const std::string clave = Clave_Empleo(SufijoTabla);
            Con().Execute("DELETE FROM " + tabla + " WHERE " + clave + " = " + N(propietario));
            Con().Execute("INSERT INTO " + tabla + " (" + clave + ", " + Empleo("TRABPRIM") + ") SELECT " +
                          N(propietario) + ", " + Empleo("TRABPRIN") + " FROM TEMP_GE_TRAB WHERE NUMEMAQU = " +
                          N(NUMEMAQU) + " AND ISNULL(ESTABORR, 0) = 0 ORDER BY TEMPTRAB");
        },
        {}, [](int32_t) { return false; });
}

bool TConCliGene::Cliente_LimpiaTablas_Temporales(int32_t NUMEMAQU) {
    int paso = 0;
    const char* tablas[] = {"TEMP_GE_DIRE", "TEMP_GE_DTEL", "TEMP_GE_EMAI", "TEMP_GE_TRAB"};
    return Rutinas::Protege("Cliente_LimpiaTablas_Temporales", [&] {
        for (; paso < 4; ++paso) Con().Execute("DELETE FROM " + std::string(tablas[paso]) + " WHERE NUMEMAQU = " + N(NUMEMAQU));
    });
}

bool TConCliGene::General_RedesSocialesPreparaFiltro(std::string_view tabla, std::string_view condicion,
                                                     std::string& RES_FILTRO) {
    return Prepara_Filtro("General_RedesSocialesPreparaFiltro", "CODICLRS", tabla, condicion, RES_FILTRO);
}

bool TConCliGene::General_RedesSocialesCarga(int32_t NUMEMAQU, std::string_view origen,
                                             std::string_view FIL_RedesSociales, std::string_view SufijoTabla) {
    (void)origen;
    return Carga_Simple("General_RedesSocialesCarga", SufijoTabla, "_CLRS", NUMEMAQU, "TEMP_GE_RESO",
                        "CODIRESO, CODITIRS, DESCRESO, RESOPRIN, DESCNOTA",
                        "CODICLRS, CODITIRS, DESCRESO, RESOPRIN, DESCNOTA", std::string(FIL_RedesSociales));
}

bool TConCliGene::General_ClientesRelacionadosCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla) {
    return Carga_Simple("General_ClientesRelacionadosCarga", SufijoTabla, "_CLPE", NUMEMAQU, "TEMP_GE_PERS",
                        "CODICLIE, CODIPARE, TIPORELA, NOTAREFE", "CLIERELA, CODIPARE, TIPORELA, ISNULL(NOTAREFE, '')",
                        "CODICLIE = " + N(CODICLIE));
}

bool TConCliGene::General_ClientesViviendasCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla) {
    const std::string c = "FECHVIVI, TIPOVIVI, MONTALQU, CANTDEPE, CANTPERS, CANTPEAP, MONTAPOR, VIVIPRIN";
    return Carga_Simple("General_ClientesViviendasCarga", SufijoTabla, "_CLVI", NUMEMAQU, "TEMP_GE_VIVI", c, c,
                        "CODICLIE = " + N(CODICLIE));
}

bool TConCliGene::General_ClientesInverarioCarga(int32_t NUMEMAQU, int32_t CODIGOPRINCIPAL, bool EsNegocio,
                                                 std::string_view SufijoTabla) {
    const std::string c = "TIPOINVE, CANTARTI, CODIARTI, SERIARTI, MODEARTI, VALOARTI, ANUSARTI, CONDARTI, VALOADEC";
    return Carga_Simple("General_ClientesInverarioCarga", SufijoTabla, EsNegocio ? "_CLNE_INVE" : "_CLIN", NUMEMAQU,
                        "TEMP_GE_INVE", c, c, (EsNegocio ? "CODICLNE = " : "CODICLIE = ") + N(CODIGOPRINCIPAL));
}

bool TConCliGene::General_ClientesOtrosCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla) {
    return Rutinas::Protege(
        "General_ClientesOtrosCarga",
        [&] {
            const std::string p(SufijoTabla), c = N(CODICLIE), m = N(NUMEMAQU);
            Con().Execute("DELETE TEMP_GE_OTRO WHERE NUMEMAQU=" + m);
            struct Tipo {
                const char* tipo;
                std::string tabla;
                const char* origen;
            };
            const Tipo tipos[] = {
                {"ASOC", p + "_CLA" + (p == "PR" ? "N" : "S"), "CODIASOC, '', NULL"},
                {"PASA", p + "_CLHO", "CODIHOBI, '', NULL"},
                {"PROY", p + "_CLPY", "NULL, DESCPROY, FECHPROY"},
                {"EMIS", p + "_CLER", "CODIEMRA, '', NULL"},
                {"PROG", p + "_CLPT", "CODIPRTV, '', NULL"},
            };
            for (const Tipo& t : tipos)
                Con().Execute("INSERT INTO TEMP_GE_OTRO (NUMEMAQU, ESTABORR, TIPOOTRO, CODIORIG, DESCPROY, FECHPROY) "
                              "SELECT " + m + ", 0, '" + t.tipo + "', " + t.origen + " FROM " + Nombre(t.tabla) +
                              " WHERE CODICLIE = " + c);
        },
        {}, [](int32_t) { return false; });
}

bool TConCliGene::General_ClientesInformacionCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla) {
    return Rutinas::Protege(
        "General_ClientesInformacionCarga",
        [&] {
            Con().Execute("INSERT INTO TEMP_GE_DOCU (NUMEMAQU, ESTABORR, CODITIDO, CODIPAIS, CODIPROV, CODIMUNI, "
                          "FECHEXPE, DESCNOTA) SELECT " + N(NUMEMAQU) +
                          ", 0, TIPODOCU, CODIPAIS, CODIPROV, CODIMUNI, FECHEXPE, NULL FROM " +
                          Nombre(std::string(SufijoTabla) + "_CLCO") + " WHERE CODICLIE = " + N(CODICLIE));
        },
        {}, [](int32_t) { return false; });
}

bool TConCliGene::Cliente_Preguntas(int32_t codigo, forms::FlexGrid& Mpreguntas, int32_t DR_respuesta, int32_t DR_codigo,
                                    bool temporal) {
    return Rutinas::Protege("Cliente_Preguntas", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, std::string("SELECT * FROM ") + (temporal ? "TPRSOAS WHERE CODIUNIC = " : "GE_CLPR WHERE CODICLIE = ") +
                                      N(codigo) + " ORDER BY CODIPREG");
        if (rs.RecordCount() > 0) {
            for (int32_t fila = 1; fila < Mpreguntas.Rows(); ++fila) {
                const long long pregunta = static_cast<long long>(LVelm::Valor_Numerico(vb::Variant(Mpreguntas.TextMatrix(fila, DR_codigo))));
                rs.MoveFirst();
                rs.Find("CODIPREG=" + N(pregunta));
                if (!rs.Eof()) Mpreguntas.TextMatrix(fila, DR_respuesta, LVelm::Valor_Texto(rs("DESCRESP").Value()));
            }
        }
        rs.Close();
    });
}
