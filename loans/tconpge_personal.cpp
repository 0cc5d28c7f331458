// Loan staff registers: collector, business officer and agent lookups.
#include "loans/tconpge.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "customers/registro_campos.h"

using Registro::Campo;
using Registro::Lee;
using Registro::Limpia;

namespace {

std::vector<Campo> Campos(Datos_Cobrador& d) {
    return {
        {"IDENCOBR", &d.idencobr, Lee::TextoRecortado, Limpia::Defecto},
        {"DESCCOBR", &d.desccobr, Lee::TextoRecortado, Limpia::Defecto},
        {"PORCMOIN", &d.porcmoin, Lee::Numero, Limpia::Defecto},
        {"PORCMOEM", &d.porcmoem, Lee::Numero, Limpia::Defecto},
        {"CUENMOIN", &d.cuenmoin, Lee::Crudo, Limpia::Defecto},
        {"CUENMOEM", &d.cuenmoem, Lee::Crudo, Limpia::Defecto},
        {"PORRMOIN", &d.porenga1, Lee::Crudo, Limpia::Conserva},
        {"PORRMOEM", &d.porenga2, Lee::Crudo, Limpia::Conserva},
        {"PORENOIN", &d.porenoin, Lee::Numero, Limpia::Defecto},
        {"PORENOMO", &d.porenomo, Lee::Numero, Limpia::Defecto},
        {"CLAVCOBR", &d.clavcobr, Lee::Texto, Limpia::Defecto},
        {"IDENTRAN", &d.identran, Lee::TextoRecortado, Limpia::Defecto},
        {"CODICAJA", &d.codicaja, Lee::Numero, Limpia::Conserva},
        {"ULTICOBR", &d.ulticobr, Lee::Numero, Limpia::Conserva},
        {"ULTIREEN", &d.ultireen, Lee::Numero, Limpia::Conserva},
        {"ULTIACTU", &d.ultiactu, Lee::Numero, Limpia::Conserva},
        {"PORDEPDA", &d.pordepda, Lee::Numero, Limpia::Conserva},
        {"ULTIRENU", &d.ultirenu, Lee::Numero, Limpia::Conserva},
        {"ULTIACTI", &d.ultiacti, Lee::Numero, Limpia::Conserva},
        {"EXCLCOBR", &d.exclcobr, Lee::Numero, Limpia::Conserva},
        {"EXCLPERM", &d.exclperm, Lee::Numero, Limpia::Conserva},
        {"SUPERVIS", &d.supervis, Lee::Numero, Limpia::Conserva},
        {"SOLONOTI", &d.solonoti, Lee::Numero, Limpia::Conserva},
        {"DEFECIRC", &d.defecirc, Lee::Numero, Limpia::Conserva},
        {"USACIRCU", &d.usacircu, Lee::Numero, Limpia::Conserva},
        {"ACTUCIRC", &d.actucirc, Lee::Numero, Limpia::Conserva},
        {"ACTUDIRE", &d.actudire, Lee::Numero, Limpia::Conserva},
        {"AUTOCIRC", &d.autocirc, Lee::Numero, Limpia::Conserva},
        {"ULTIPLAN", &d.ultiplan, Lee::Numero, Limpia::Conserva},
        {"FILTCOBR", &d.filtcobr, Lee::Numero, Limpia::Conserva},
        {"GERECOBR", &d.gerecobr, Lee::Numero, Limpia::Conserva},
        {"ULTIAUCO", &d.ultiauco, Lee::Numero, Limpia::Conserva},
        {"CONFREDO", &d.confredo, Lee::Numero, Limpia::Conserva},
        {"NODEPEND", &d.nodepend, Lee::Numero, Limpia::Conserva},
        {"CODISUCU", &d.codisucu, Lee::Numero, Limpia::Defecto},
        {"METADESE", &d.metadese, Lee::Numero, Limpia::Defecto},
        {"METACOBR", &d.metacobr, Lee::Numero, Limpia::Defecto},
        {"ESTACOBR", &d.estacobr, Lee::Texto, Limpia::Conserva},
        {"CODIUSUA", &d.codiusua, Lee::Numero, Limpia::Defecto},
        {"PERMLICR", &d.permlicr, Lee::Numero, Limpia::Conserva},
        {"ACCIDEFE", &d.accidefe, Lee::Numero, Limpia::Conserva},
        {"LIMICUOT", &d.limicuot, Lee::Numero, Limpia::Conserva},
        {"incluirIntimado", &d.incluirintimado, Lee::Numero, Limpia::Conserva},
        {"incluirSentenciado", &d.incluirsentenciado, Lee::Numero, Limpia::Conserva},
        {"incluirLegal", &d.incluirlegal, Lee::Numero, Limpia::Conserva},
        {"incluirCastigado", &d.incluircastigado, Lee::Numero, Limpia::Conserva},
        {"REGISTRANOTA", &d.registranota, Lee::Numero, Limpia::Conserva},
        {"NOPEVICU", &d.nopevicu, Lee::Numero, Limpia::Defecto},
        {"NOPEMOCO", &d.nopemoco, Lee::Numero, Limpia::Defecto},
        {"CLAVSUPE", &d.clavsupe, Lee::Texto, Limpia::Conserva},
    };
}

std::vector<Campo> Campos_Configuracion(TConPge& r) {
    return {
        {"NOPEVICA", &r.COBR_NOPEVICA, Lee::Numero, Limpia::Defecto},
        {"USARCOAU", &r.COBR_USARCOAU, Lee::Numero, Limpia::Defecto},
        {"SPAUDESC", &r.COBR_SPAUDESC, Lee::Numero, Limpia::Defecto},
        {"SPAUINCR", &r.COBR_SPAUINCR, Lee::Numero, Limpia::Defecto},
        {"SPAUANUL", &r.COBR_SPAUANUL, Lee::Numero, Limpia::Defecto},
        {"SPAUREIM", &r.COBR_SPAUREIM, Lee::Numero, Limpia::Defecto},
        {"SPAUCLAV", &r.COBR_SPAUCLAV, Lee::Numero, Limpia::Defecto},
        {"SPAUCUAD", &r.COBR_SPAUCUAD, Lee::Numero, Limpia::Defecto},
        {"SPAUINTI", &r.COBR_SPAUINTI, Lee::Numero, Limpia::Defecto},
        {"SPAUSENT", &r.COBR_SPAUSENT, Lee::Numero, Limpia::Defecto},
        {"SPAULEGA", &r.COBR_SPAULEGA, Lee::Numero, Limpia::Defecto},
        {"SPAUCAST", &r.COBR_SPAUCAST, Lee::Numero, Limpia::Defecto},
        {"SMARTGPS", &r.COBR_SMARTGPS, Lee::Numero, Limpia::Defecto},
        {"GPSNOPCO", &r.COBR_GPSNOPCO, Lee::Numero, Limpia::Defecto},
        {"GPSNOPRU", &r.COBR_GPSNOPRU, Lee::Numero, Limpia::Defecto},
        {"NOMOEVAL", &r.COBR_NOMOEVAL, Lee::Numero, Limpia::Defecto},
        {"CANTREIM", &r.COBR_CANTREIM, Lee::Numero, Limpia::Defecto},
        {"NOEVALCO", &r.COBR_NOEVALCO, Lee::Numero, Limpia::Defecto},
        {"CODICARA", &r.COBR_CODICARA, Lee::Numero, Limpia::Defecto},
        {"CODIGRUP", &r.COBR_CODIGRUP, Lee::Numero, Limpia::Defecto},
    };
}

std::vector<Campo> Campos(Datos_OficialNegocio& d) {
    return {
        {"IDENOFNE", &d.idenofne, Lee::TextoRecortado, Limpia::Defecto},
        {"DESCOFNE", &d.descofne, Lee::TextoRecortado, Limpia::Defecto},
        {"PORCMOIN", &d.porcmoin, Lee::Numero, Limpia::Defecto},
        {"PORCMOEM", &d.porcmoem, Lee::Numero, Limpia::Defecto},
        {"CUENMOIN", &d.cuenmoin, Lee::Crudo, Limpia::Defecto},
        {"CUENMOEM", &d.cuenmoem, Lee::Crudo, Limpia::Defecto},
        {"PORRMOIN", &d.porenga1, Lee::Numero, Limpia::Cero},
        {"PORRMOEM", &d.porenga2, Lee::Numero, Limpia::Cero},
        {"PORENOIN", &d.porenoin, Lee::Numero, Limpia::Defecto},
        {"PORENOMO", &d.porenomo, Lee::Numero, Limpia::Defecto},
        {"CODIUSUA", &d.codiusua, Lee::Numero, Limpia::Conserva},
        {"CODISUCU", &d.codisucu, Lee::Numero, Limpia::Defecto},
        {"METADESE", &d.metadese, Lee::Numero, Limpia::Defecto},
        {"METACOBR", &d.metacobr, Lee::Numero, Limpia::Defecto},
        {"ESTAOFIC", &d.estaofic, Lee::Texto, Limpia::Conserva},
        {"MODUAHOR", &d.moduahor, Lee::Numero, Limpia::Defecto},
        {"MODUPRES", &d.modupres, Lee::Numero, Limpia::Defecto},
        {"MODUINVE", &d.moduinve, Lee::Numero, Limpia::Defecto},
        {"CODIEMPL", &d.codiempl, Lee::Numero, Limpia::Conserva},
        {"RANGMOIN", &d.rangmoin, Lee::Numero, Limpia::Conserva},
        {"RANGMOFI", &d.rangmofi, Lee::Numero, Limpia::Conserva},
        {"VALIMOSO", &d.valimoso, Lee::Numero, Limpia::Conserva},
        {"VALIMOAC", &d.valimoac, Lee::Numero, Limpia::Conserva},
        {"VALIMODE", &d.valimode, Lee::Numero, Limpia::Conserva},
        {"VALIMOAP", &d.valimoap, Lee::Numero, Limpia::Conserva},
        {"MONTMAXI", &d.montmaxi, Lee::Numero, Limpia::Conserva},
        {"PORCCART", &d.montcart, Lee::Numero, Limpia::Conserva},
        {"CONFMET1", &d.conf1, Lee::BanderaG, Limpia::Conserva},
        {"CONFMET2", &d.conf2, Lee::BanderaG, Limpia::Conserva},
        {"CONFMET3", &d.conf3, Lee::BanderaG, Limpia::Conserva},
        {"MODUAPOR", &d.moduapor, Lee::Numero, Limpia::Conserva},
        {"FECHASIG", &d.fechasig, Lee::Texto, Limpia::Defecto},
        {"NOMOEVAL", &d.nomoeval, Lee::Numero, Limpia::Conserva},
    };
}

std::vector<Campo> Campos(Datos_Agente& d) {
    return {
        {"IDENAGEN", &d.idenagen, Lee::TextoRecortado, Limpia::Defecto},
        {"DESCAGEN", &d.descagen, Lee::TextoRecortado, Limpia::Defecto},
        {"PORCMOIN", &d.porcmoin, Lee::Numero, Limpia::Defecto},
        {"PORCMOEM", &d.porcmoem, Lee::Numero, Limpia::Defecto},
        {"CUENMOIN", &d.cuenmoin, Lee::Crudo, Limpia::Defecto},
        {"CUENMOEM", &d.cuenmoem, Lee::Crudo, Limpia::Defecto},
        {"PORRMOIN", &d.porenga1, Lee::Numero, Limpia::Cero},
        {"PORRMOEM", &d.porenga2, Lee::Numero, Limpia::Cero},
        {"PORENOIN", &d.porenoin, Lee::Numero, Limpia::Defecto},
        {"PORENOMO", &d.porenomo, Lee::Numero, Limpia::Defecto},
        {"CODISUCU", &d.codisucu, Lee::Numero, Limpia::Defecto},
        {"METADESE", &d.metadese, Lee::Numero, Limpia::Defecto},
        {"METACOBR", &d.metacobr, Lee::Numero, Limpia::Defecto},
        {"ESTAAGEN", &d.estaagen, Lee::Texto, Limpia::Conserva},
        {"CODIUSUA", &d.codiusua, Lee::Numero, Limpia::Defecto},
        {"RANGMOIN", &d.rangmoin, Lee::Numero, Limpia::Defecto},
        {"RANGMOFI", &d.rangmofi, Lee::Numero, Limpia::Defecto},
        {"VALIMOSO", &d.valimoso, Lee::Numero, Limpia::Defecto},
        {"VALIMOAC", &d.valimoac, Lee::Numero, Limpia::Defecto},
        {"VALIMODE", &d.valimode, Lee::Numero, Limpia::Defecto},
        {"VALIMOAP", &d.valimoap, Lee::Numero, Limpia::Defecto},
        {"MONTMAXI", &d.montmaxi, Lee::Numero, Limpia::Defecto},
        {"PORCCART", &d.montcart, Lee::Numero, Limpia::Conserva},
        {"CONFMET1", &d.conf1, Lee::BanderaG, Limpia::Conserva},
        {"CONFMET2", &d.conf2, Lee::BanderaG, Limpia::Conserva},
        {"CONFMET3", &d.conf3, Lee::BanderaG, Limpia::Conserva},
        {"NOMOEVAL", &d.nomoeval, Lee::Numero, Limpia::Conserva},
    };
}

// The shared steps of a staff lookup: reset, read the row, fill the outputs.
bool Busca_Registro(const char* procedimiento, const std::string& sql, const std::vector<Campo>& salidas,
                    const std::vector<Campo>& extra = {}) {
    Registro::Limpia_Campos(salidas);
    Registro::Limpia_Campos(extra);
    bool hallado = false;
    ado::Recordset rs;
    bool abierto = false;
    size_t siguiente = 0, siguiente_extra = 0;
    Rutinas::Protege(procedimiento, [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, sql);
            abierto = true;
        }
        if (rs.Eof()) return;
        Registro::Lee_Campos(salidas, rs, siguiente);
        Registro::Lee_Campos(extra, rs, siguiente_extra);
        hallado = true;
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return hallado;
}

}  // namespace

TConPge::TConPge() = default;
TConPge::~TConPge() = default;

bool TConPge::Cobrador_Busca(int32_t empresa, int32_t codigo, Datos_Cobrador& d) {
    return Busca_Registro("Cobrador_Busca",
                          "SELECT * FROM [PR_COBR] WHERE CODIEMPR = " + std::to_string(empresa) +
                              " AND CODICOBR = " + std::to_string(codigo),
                          Campos(d), Campos_Configuracion(*this));
}

bool TConPge::OficialNegocio_Busca(int32_t empresa, int32_t codigo, Datos_OficialNegocio& d) {
    return Busca_Registro("OficialNegocio_Busca",
                          "SELECT * FROM [PR_OFNE] WHERE CODIEMPR = " + std::to_string(empresa) +
                              " AND CODIOFNE = " + std::to_string(codigo),
                          Campos(d));
}

bool TConPge::Agente_Busca(int32_t empresa, int32_t codigo, Datos_Agente& d) {
    return Busca_Registro("Agente_Busca",
                          "SELECT * FROM [PR_AGEN] WHERE CODIEMPR = " + std::to_string(empresa) +
                              " AND CODIAGEN = " + std::to_string(codigo),
                          Campos(d));
}
