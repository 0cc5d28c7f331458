// The customer profile catalogs: sixteen small code tables of one shape,
// served by one implementation (catalogs/perfiles.h) from the table of their
// differences below. The methods only choose their family.
#include "catalogs/tcongen.h"

#include "catalogs/perfiles.h"

using namespace catalogs::perfiles;
using Columnas::Lee;
using Columnas::Limpia;

namespace {

// The company-scoped families differ only in their table and columns.
constexpr Familia Por_Empresa(const char* tabla, const char* codigo, const char* iden, const char* desc) {
    return Familia{.tabla = tabla, .codigo = codigo, .iden = iden, .desc = desc, .empresa = true,
            .existe = Union::ConAnd, .lee_codigo = Lee::Texto};
}

// Code and description only; the description is the key.
constexpr Familia Solo_Descripcion(const char* tabla, const char* codigo, const char* desc) {
    return Familia{.tabla = tabla, .codigo = codigo, .iden = nullptr, .desc = desc, .consulta = Union::ConWhere,
            .existe = Union::ConAnd, .guardia = Guardia::NoPositivo, .lee_codigo = Lee::Texto,
            .rotulo = Rotulo::Descripcion, .lee_lista = Lee::Texto};
}

const Familia kOcupacion{.tabla = "GE_OCUP", .codigo = "CODIOCUP", .iden = "IDENOCUP", .desc = "DESCOCUP",
                         .vacio = Vacio::Blanco, .rotulo = Rotulo::Ocupacion, .relleno = 6,
                         .lee_lista = Lee::Texto,
                         .extras = {{"NOPEPRES", Lee::Numero},
                                    {"CLASOCUP", Lee::TextoRecortado, Limpia::Conserva, Limpia::Conserva}}};
const Familia kProfesion{.tabla = "GE_PROF", .codigo = "CODIPROF", .iden = "IDENPROF", .desc = "DESCPROF",
                         .seleccion = "*, CASE WHEN TIPOCLIE = 'J' THEN 'Jurídico' ELSE 'Físico' END AS DESCTICL",
                         .vacio = Vacio::Blanco, .rotulo = Rotulo::Profesion, .lee_lista = Lee::Texto,
                         .extras = {{"TIPOCLIE", Lee::TextoRecortado}}};
const Familia kLugarResidencia = Por_Empresa("GE_LURE", "CODILURE", "IDENLURE", "DESCLURE");
const Familia kSituacionResidencia = Por_Empresa("GE_SIRE", "CODISIRE", "IDENSIRE", "DESCSIRE");
const Familia kSituacionFamiliar = Por_Empresa("GE_SIFA", "CODISIFA", "IDENSIFA", "DESCSIFA");
const Familia kEmpresaRemesadora = Por_Empresa("GE_EMRE", "CODIEMRE", "IDENEMRE", "DESCEMRE");
const Familia kEncuestador = Por_Empresa("GE_ENCU", "CODIENCU", "IDENENCU", "NOMBENCU");
const Familia kAsesorFinanciero = Por_Empresa("GE_ASSE", "CODIASSE", "IDENASSE", "NOMBASSE");
const Familia kTipoCliente{.tabla = "GE_TCLI", .codigo = "CODITCLI", .iden = "IDENTCLI", .desc = "DESCTCLI",
                           .existe = Union::ConAnd, .lee_codigo = Lee::Texto, .lee_ide = Lee::Texto,
                           .vacio = Vacio::Consulta, .devuelve_ide = false};
const Familia kTipoDireccion = Solo_Descripcion("GE_TDIR", "CODITDIR", "DESCTDIR");
const Familia kTipoEmail = Solo_Descripcion("GE_TMAI", "CODITMAI", "DESCTMAI");
const Familia kFormaPropiedad = Solo_Descripcion("GE_FPRO", "CODIFPRO", "DESCFPRO");
const Familia kTipoPropiedad{.tabla = "GE_TPRP", .codigo = "CODITPRP", .iden = "IDENTPRP", .desc = "DESCTPRP",
                             .fuente = "QGETPRP", .guardia = Guardia::Cero,
                             .extras = {{"CODIFPRO", Lee::Numero, Limpia::Conserva, Limpia::Defecto}}};
const Familia kCargoPolitico{.tabla = "GE_CAPO", .codigo = "CODICAPO", .iden = "IDENCAPO", .desc = "DESCCAPO",
                             .guardia = Guardia::Cero};
const Familia kPuestoTrabajo{.tabla = "GE_PUTR", .codigo = "CODIPUTR", .iden = "IDENPUTR", .desc = "DESCPUTR",
                             .existe = Union::ConAnd, .guardia = Guardia::Cero, .relleno = 3, .ancho = 100,
                             .extras = {{"ESTAPUTR", Lee::TextoRecortado, Limpia::Conserva, Limpia::Conserva}}};
const Familia kVinculacion{.tabla = "GE_TVIN", .codigo = "CODITVIN", .iden = "IDENTVIN", .desc = "DESCTVIN",
                           .guardia = Guardia::Cero, .ide_fijo = true, .rotulo = Rotulo::Pegado, .ancho = 50,
                           .sufijo = "NOVITVIN", .extras = {{"NOVITVIN", Lee::Numero}}};

}  // namespace

// ---- Occupations ------------------------------------------------------------

bool TConGen::Ocupacion_BuscaCod(int32_t codigo, std::string& iden, std::string& desc, int16_t& NOPEPRES,
                                 std::string& CLASOCUP) {
    return Busca_Codigo(kOcupacion, "Ocupacion_BuscaCod", 0, codigo, &iden, desc, {&NOPEPRES, &CLASOCUP});
}
bool TConGen::Ocupacion_BuscaIde(std::string& iden, int32_t& codigo, std::string& desc, int16_t& NOPEPRES,
                                 std::string& CLASOCUP) {
    return Busca_Ide(kOcupacion, "Ocupacion_BuscaIde", 0, iden, codigo, desc, {&NOPEPRES, &CLASOCUP});
}
void TConGen::Ocupacion_Carga(forms::ListControl& lista, std::string_view filtro, bool solo_descripcion) {
    Carga(kOcupacion, "Ocupacion_Carga", 0, lista, filtro, solo_descripcion);
}
bool TConGen::Ocupacion_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta(kOcupacion, "Ocupacion_Consulta", 0, control, filtro, orden);
}
bool TConGen::Ocupacion_Existe(const std::string& iden, std::string_view filtro) {
    return Existe(kOcupacion, "Ocupacion_Existe", 0, iden, filtro);
}
bool TConGen::Ocupacion_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                 int16_t NOPEPRES, const std::string& CLASOCUP) {
    return Registra(kOcupacion, "Ocupacion_Registra", 0, codigo, &iden, desc, {&NOPEPRES, D(CLASOCUP)});
}
bool TConGen::Ocupacion_Borra(int32_t codigo) { return Borra(kOcupacion, "Ocupacion_Borra", 0, codigo); }

// ---- Professions ------------------------------------------------------------

bool TConGen::Profesion_BuscaCod(int32_t codigo, std::string& iden, std::string& desc, std::string& TIPOCLIE) {
    return Busca_Codigo(kProfesion, "Profesion_BuscaCod", 0, codigo, &iden, desc, {&TIPOCLIE});
}
bool TConGen::Profesion_BuscaIde(std::string& iden, int32_t& codigo, std::string& desc, std::string& TIPOCLIE) {
    return Busca_Ide(kProfesion, "Profesion_BuscaIde", 0, iden, codigo, desc, {&TIPOCLIE});
}
void TConGen::Profesion_Carga(forms::ListControl& lista, std::string_view filtro, bool solo_descripcion) {
    Carga(kProfesion, "Profesion_Carga", 0, lista, filtro, solo_descripcion);
}
bool TConGen::Profesion_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta(kProfesion, "Profesion_Consulta", 0, control, filtro, orden);
}
bool TConGen::Profesion_Existe(const std::string& iden, std::string_view filtro) {
    return Existe(kProfesion, "Profesion_Existe", 0, iden, filtro);
}
bool TConGen::Profesion_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                 const std::string& TIPOCLIE) {
    return Registra(kProfesion, "Profesion_Registra", 0, codigo, &iden, desc, {D(TIPOCLIE)});
}
bool TConGen::Profesion_Borra(int32_t codigo) { return Borra(kProfesion, "Profesion_Borra", 0, codigo); }

// ---- The company-scoped families ------------------------------------------------

#define DORVAN_FAMILIA_EMPRESA(F, k)                                                                              \
    bool TConGen::F##_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& desc) {              \
        return Busca_Codigo(k, #F "_Busca", empresa, codigo, &iden, desc);                                         \
    }                                                                                                              \
    bool TConGen::F##_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& desc) {          \
        return Busca_Ide(k, #F "_BuscaIde", empresa, iden, codigo, desc);                                          \
    }                                                                                                              \
    void TConGen::F##_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool compacto) {  \
        Carga(k, #F "_Carga", empresa, lista, filtro, compacto);                                                   \
    }                                                                                                              \
    bool TConGen::F##_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,            \
                               std::string_view orden) {                                                           \
        return Consulta(k, #F "_Consulta", empresa, control, filtro, orden);                                       \
    }                                                                                                              \
    bool TConGen::F##_Existe(int32_t empresa, const std::string& iden, std::string_view filtro) {                \
        return Existe(k, #F "_Existe", empresa, iden, filtro);                                                     \
    }                                                                                                              \
    bool TConGen::F##_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,                        \
                               const std::string& desc) {                                                          \
        return Registra(k, #F "_Registra", empresa, codigo, &iden, desc);                                          \
    }                                                                                                              \
    bool TConGen::F##_Borra(int32_t empresa, int32_t codigo) { return Borra(k, #F "_Borra", empresa, codigo); }

DORVAN_FAMILIA_EMPRESA(LugarResidencia, kLugarResidencia)
DORVAN_FAMILIA_EMPRESA(SituacionResidencia, kSituacionResidencia)
DORVAN_FAMILIA_EMPRESA(SituacionFamiliar, kSituacionFamiliar)
DORVAN_FAMILIA_EMPRESA(EmpresaRemesadora, kEmpresaRemesadora)
DORVAN_FAMILIA_EMPRESA(Encuestador, kEncuestador)
DORVAN_FAMILIA_EMPRESA(AsesorFinanciero, kAsesorFinanciero)
#undef DORVAN_FAMILIA_EMPRESA

// ---- Customer types ---------------------------------------------------------------

bool TConGen::TipoCliente_Busca(int32_t codigo, std::string& iden, std::string& desc) {
    return Busca_Codigo(kTipoCliente, "TipoCliente_Busca", 0, codigo, &iden, desc);
}
bool TConGen::TipoCliente_BuscaIde(const std::string& iden, int32_t& codigo, std::string& desc) {
    std::string buscado = iden;
    return Busca_Ide(kTipoCliente, "TipoCliente_BuscaIde", 0, buscado, codigo, desc);
}
void TConGen::TipoCliente_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    Carga(kTipoCliente, "TipoCliente_Carga", 0, lista, filtro, compacto);
}
bool TConGen::TipoCliente_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta(kTipoCliente, "TipoCliente_Consulta", 0, control, filtro, orden);
}
bool TConGen::TipoCliente_Existe(const std::string& iden, std::string_view filtro) {
    return Existe(kTipoCliente, "TipoCliente_Existe", 0, iden, filtro);
}
bool TConGen::TipoCliente_Registra(int32_t& codigo, const std::string& iden, const std::string& desc) {
    return Registra(kTipoCliente, "TipoCliente_Registra", 0, codigo, &iden, desc);
}
bool TConGen::TipoCliente_Borra(int32_t codigo) { return Borra(kTipoCliente, "TipoCliente_Borra", 0, codigo); }
std::string TConGen::TipoCliente_ProximoIde() { return Proximo_Ide("TipoCliente_ProximoIde", "GE_TCLI", "IDENTCLI"); }

// ---- Address types, e-mail types, forms of property --------------------------------

#define DORVAN_FAMILIA_DESCRIPCION(F, k)                                                                          \
    bool TConGen::F##_Busca(int32_t codigo, std::string& desc) {                                                   \
        return Busca_Codigo(k, #F "_Busca", 0, codigo, nullptr, desc);                                             \
    }                                                                                                              \
    bool TConGen::F##_Carga(forms::ListControl& lista, std::string_view condicion) {                             \
        return Carga(k, #F "_Carga", 0, lista, condicion, false);                                                  \
    }                                                                                                              \
    bool TConGen::F##_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {   \
        return Consulta(k, #F "_Consulta", 0, control, filtro, orden);                                             \
    }                                                                                                              \
    bool TConGen::F##_Existe(const std::string& desc, std::string_view filtro) {                                  \
        return Existe(k, #F "_Existe", 0, desc, filtro);                                                           \
    }                                                                                                              \
    bool TConGen::F##_Registra(int32_t& codigo, const std::string& desc) {                                        \
        return Registra(k, #F "_Registra", 0, codigo, nullptr, desc);                                              \
    }                                                                                                              \
    bool TConGen::F##_Borra(int32_t codigo) { return Borra(k, #F "_Borra", 0, codigo); }

DORVAN_FAMILIA_DESCRIPCION(TipoDireccion, kTipoDireccion)
DORVAN_FAMILIA_DESCRIPCION(TipoEmail, kTipoEmail)
DORVAN_FAMILIA_DESCRIPCION(FormaPropiedad, kFormaPropiedad)
#undef DORVAN_FAMILIA_DESCRIPCION

// ---- Types of property, political offices, job positions ----------------------------

bool TConGen::TipoPropiedad_Buscacod(int32_t codigo, std::string& iden, std::string& desc, int32_t& CODIFPRO) {
    return Busca_Codigo(kTipoPropiedad, "TipoPropiedad_Buscacod", 0, codigo, &iden, desc, {&CODIFPRO});
}
bool TConGen::TipoPropiedad_Busca(int32_t& codigo, std::string& iden, std::string& desc, int32_t& CODIFPRO) {
    return Busca_Ide(kTipoPropiedad, "TipoPropiedad_Busca", 0, iden, codigo, desc, {&CODIFPRO});
}
void TConGen::TipoPropiedad_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    Carga(kTipoPropiedad, "TipoPropiedad_Carga", 0, lista, filtro, compacto);
}
bool TConGen::TipoPropiedad_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta(kTipoPropiedad, "TipoPropiedad_Consulta", 0, control, filtro, orden);
}
bool TConGen::TipoPropiedad_Existe(const std::string& iden, std::string_view filtro) {
    return Existe(kTipoPropiedad, "TipoPropiedad_Existe", 0, iden, filtro);
}
bool TConGen::TipoPropiedad_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                     int32_t CODIFPRO) {
    return Registra(kTipoPropiedad, "TipoPropiedad_Registra", 0, codigo, &iden, desc, {&CODIFPRO});
}
bool TConGen::TipoPropiedad_Borra(int32_t codigo) { return Borra(kTipoPropiedad, "TipoPropiedad_Borra", 0, codigo); }

bool TConGen::CargoPolitico_Buscacod(int32_t codigo, std::string& iden, std::string& desc) {
    return Busca_Codigo(kCargoPolitico, "CargoPolitico_Buscacod", 0, codigo, &iden, desc);
}
bool TConGen::CargoPolitico_Busca(int32_t& codigo, std::string& iden, std::string& desc) {
    return Busca_Ide(kCargoPolitico, "CargoPolitico_Busca", 0, iden, codigo, desc);
}
void TConGen::CargoPolitico_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    Carga(kCargoPolitico, "CargoPolitico_Carga", 0, lista, filtro, compacto);
}
bool TConGen::CargoPolitico_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta(kCargoPolitico, "CargoPolitico_Consulta", 0, control, filtro, orden);
}
bool TConGen::CargoPolitico_Existe(const std::string& iden, std::string_view filtro) {
    return Existe(kCargoPolitico, "CargoPolitico_Existe", 0, iden, filtro);
}
bool TConGen::CargoPolitico_Registra(int32_t& codigo, const std::string& iden, const std::string& desc) {
    return Registra(kCargoPolitico, "CargoPolitico_Registra", 0, codigo, &iden, desc);
}
bool TConGen::CargoPolitico_Borra(int32_t codigo) { return Borra(kCargoPolitico, "CargoPolitico_Borra", 0, codigo); }

bool TConGen::PuestoTrabajo_BuscaCod(int32_t codigo, std::string& iden, std::string& desc, std::string& ESTAPUTR) {
    return Busca_Codigo(kPuestoTrabajo, "PuestoTrabajo_BuscaCod", 0, codigo, &iden, desc, {&ESTAPUTR});
}
bool TConGen::PuestoTrabajo_Busca(int32_t& codigo, std::string& iden, std::string& desc, std::string& ESTAPUTR) {
    return Busca_Ide(kPuestoTrabajo, "PuestoTrabajo_Busca", 0, iden, codigo, desc, {&ESTAPUTR});
}
void TConGen::PuestoTrabajo_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    Carga(kPuestoTrabajo, "PuestoTrabajo_Carga", 0, lista, filtro, compacto);
}
bool TConGen::PuestoTrabajo_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta(kPuestoTrabajo, "PuestoTrabajo_Consulta", 0, control, filtro, orden);
}
bool TConGen::PuestoTrabajo_Existe(const std::string& iden, std::string_view filtro) {
    return Existe(kPuestoTrabajo, "PuestoTrabajo_Existe", 0, iden, filtro);
}
bool TConGen::PuestoTrabajo_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                     const std::string& ESTAPUTR) {
    return Registra(kPuestoTrabajo, "PuestoTrabajo_Registra", 0, codigo, &iden, desc, {D(ESTAPUTR)});
}
bool TConGen::PuestoTrabajo_Borra(int32_t codigo) { return Borra(kPuestoTrabajo, "PuestoTrabajo_Borra", 0, codigo); }

// ---- Customer link types ------------------------------------------------------------

bool TConGen::Vinculacioncliente_Buscacod(int32_t codigo, std::string& iden, std::string& desc,
                                          int16_t& NOVITVIN) {
    return Busca_Codigo(kVinculacion, "Vinculacioncliente_Buscacod", 0, codigo, &iden, desc, {&NOVITVIN});
}
bool TConGen::Vinculacioncliente_Busca(int32_t& codigo, std::string& iden, std::string& desc, int16_t& NOVITVIN) {
    return Busca_Ide(kVinculacion, "Vinculacioncliente_Busca", 0, iden, codigo, desc, {&NOVITVIN});
}
void TConGen::Vinculacioncliente_Carga(forms::ListControl& lista, std::string_view filtro, int32_t ancho,
                                       bool compacto) {
    Carga(kVinculacion, "Vinculacioncliente_Carga", 0, lista, filtro, compacto, ancho);
}
bool TConGen::Vinculacioncliente_Consulta(forms::DataControl& control, std::string_view filtro,
                                          std::string_view orden) {
    return Consulta(kVinculacion, "Vinculacioncliente_Consulta", 0, control, filtro, orden);
}
bool TConGen::Vinculacioncliente_Existe(const std::string& iden) {
    return Existe(kVinculacion, "Vinculacioncliente_Existe", 0, iden, {});
}
bool TConGen::Vinculacioncliente_Registra(int32_t codigo, const std::string& iden, const std::string& desc,
                                          int16_t NOVITVIN) {
    return Registra(kVinculacion, "Vinculacioncliente_Registra", 0, codigo, &iden, desc, {&NOVITVIN});
}
bool TConGen::Vinculacioncliente_Borra(int32_t codigo) {
    return Borra(kVinculacion, "Vinculacioncliente_Borra", 0, codigo);
}
