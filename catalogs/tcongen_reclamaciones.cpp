// Claim types, and the listing, annulment and deletion of customers' claims
// with their follow-up entries.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/perfiles.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "core/data/columnas.h"
#include "core/data/edicion.h"
#include "core/errors/maneja_error.h"

using namespace catalogs;
using catalogs::perfiles::Familia;
using Columnas::Lee;

namespace {

const Familia kTipoReclamacion{
    .tabla = "GE_TREC", .codigo = "CODITREC", .iden = "IDENTREC", .desc = "DESCTREC",
    .guardia = perfiles::Guardia::Cero, .relleno = 5, .lee_lista = Lee::Texto,
    .extras = {{"APLIAPOR"}, {"APLIAHOR"}, {"APLIFOND"}, {"APLIPRES"}, {"APLICASE"}, {"APLISERV"}, {"APLIOTRO"},
               {"APLIDIVI"}}};

perfiles::Valores Banderas(const AplicaReclamacion& a) {
    using perfiles::D;
    return {D(a.APLIAPOR), D(a.APLIAHOR), D(a.APLIFOND), D(a.APLIPRES),
            D(a.APLICASE), D(a.APLISERV), D(a.APLIOTRO), D(a.APLIDIVI)};
}

std::string Reclamo(int32_t empresa, int32_t codigo) {
    return "SELECT * FROM GE_RECL WHERE CODIEMPR = " + N(empresa) + " AND CODIRECL = " + N(codigo);
}

bool Grilla(std::string_view metodo, forms::DataControl& control, const char* vista, std::string_view filtro,
            std::string& orden, const char* defecto) {
    if (orden.empty()) orden = defecto;
    return catalogs::Consulta(metodo, control, Lista(vista, filtro, orden));
}

}  // namespace

// ---- Claim types -----------------------------------------------------------------

bool TConGen::TipoReclamacion_Buscacod(int32_t codigo, std::string& iden, std::string& desc,
                                       AplicaReclamacion& aplica) {
    return perfiles::Busca_Codigo(kTipoReclamacion, "TipoReclamacion_Buscacod", 0, codigo, &iden, desc,
                                  Banderas(aplica));
}
bool TConGen::TipoReclamacion_Existe(const std::string& iden, std::string_view filtro) {
    return perfiles::Existe(kTipoReclamacion, "TipoReclamacion_Existe", 0, iden, filtro);
}
bool TConGen::TipoReclamacion_Registra(int32_t& codigo, const std::string& iden, const std::string& desc,
                                       const AplicaReclamacion& aplica) {
    return perfiles::Registra(kTipoReclamacion, "TipoReclamacion_Registra", 0, codigo, &iden, desc, Banderas(aplica));
}
bool TConGen::TipoReclamacion_Borra(int32_t codigo) {
    return perfiles::Borra(kTipoReclamacion, "TipoReclamacion_Borra", 0, codigo);
}
bool TConGen::TipoReclamacion_Consulta(forms::DataControl& control, std::string_view filtro,
                                       std::string_view orden) {
    return perfiles::Consulta(kTipoReclamacion, "TipoReclamacion_Consulta", 0, control, filtro, orden);
}
void TConGen::TipoReclamacion_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    perfiles::Carga(kTipoReclamacion, "TipoReclamacion_Carga", 0, lista, filtro, compacto);
}

// ---- Claims and their follow-up entries ---------------------------------------------

bool TConGen::Reclamacion_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Grilla("Reclamacion_Consulta", control, "Qgerecl", filtro, orden, "CODIRECL");
}

bool TConGen::Reclamacion_ConsultaDetalle(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Grilla("Reclamacion_ConsultaDetalle", control, "Qgerede", filtro, orden, "CODIRECL");
}

bool TConGen::ReclamacionAccion_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Grilla("ReclamacionAccion_Consulta", control, "Qgerede", filtro, orden, "FECHREDE");
}

bool TConGen::Reclamacion_Anular(int32_t empresa, int32_t codigo, int32_t) {
    bool anulada = false;
    Rutinas::Protege("Reclamacion_Anular", [&] {
        ado::Recordset rs = Abre(Reclamo(empresa, codigo));
        if (Hay_Fila(rs)) {
            Rutinas::Edicion edicion(rs);
            rs("ESTARECL") = std::string("N");
            edicion.Update();
            anulada = true;
        }
        Cierra(rs);
    });
    return anulada;
}

bool TConGen::Reclamacion_Borra(int32_t empresa, int32_t codigo) {
    const bool borrada = catalogs::Borra("Reclamacion_Borra", Reclamo(empresa, codigo));
    // Queued whatever the delete found; a failure here keeps the deletion.
    Rutinas::Protege("Reclamacion_Borra", [&] { Sincroniza(empresa, "BOR", "GE_RECL", vb::Variant(codigo)); });
    return borrada;
}

bool TConGen::Reclamacion_BuscaDetalle(int32_t codigo, int32_t& usuario, std::string& fecha, std::string& nota,
                                       std::string& estado, int32_t& asignado) {
    const Columnas::Columna t[] = {
        {"CODIUSUA", &usuario, Lee::Numero}, {"FECHREDE", &fecha, Lee::Texto},    {"DESCNOTA", &nota, Lee::Texto},
        {"ESTAREDE", &estado, Lee::Texto},   {"CODIUASI", &asignado, Lee::Numero},
    };
    Columnas::Limpia_Campos(t);
    return perfiles::Una_Fila("Reclamacion_BuscaDetalle", "SELECT * FROM GE_REDE WHERE CODIREDE = " + N(codigo), t);
}
