#pragma once
// Cash-desk services (GE_SERV): the catalog behind every teller transaction
// that is not a movement on a customer's own account; their per-currency
// accounts (GE_SECU, edited through the work table TSERVCUE) and the service
// plans (GE_PLAN). The teller reads the service list back by position.
//
// Results: true is the system's −1, false its 0. Errors go to the shared
// handler under the operation's name; "leave" answers false.
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace forms {
class ListControl;
class DataControl;
}  // namespace forms

class TConServ {
public:
    // Binds the search grid to QGESERV; an empty order becomes "CODISERV".
    bool Servicio_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN);
    // Code below 1 or no row: false; the outputs not cleared first keep the caller's values.
    bool Servicio_Busca(int32_t EMPRESA, int32_t CODISERV, std::string& TIPOSERV, std::string& DESCSERV,
                        double& PORCTASA, double& PORCCOMI, vb::Variant& CUENCONT, vb::Variant& CUENINGR,
                        bool& Faltante, bool& NoCheque, std::string& ESTASERV, int16_t& DESGCUEN, double& MONTCOMI,
                        int16_t& CONTCOMI, int16_t& INTIENTI, int16_t& DECUINGR, vb::Variant& CUENINTE,
                        int32_t& CODITIMO, std::string& IDENSERV, int16_t& RELATAPR, int16_t& TOMALAVA,
                        int16_t& SERVMARB, std::string& SERVUSUA, std::string& SERVPASS, int32_t& SERVRET1,
                        int32_t& SERVRET2, int16_t& GENECOMP, vb::Variant& CONCCHEQ, vb::Variant& CUENIMPU,
                        double& PORCIMPU, double& MONTIMPU, int16_t& SERAUTOR, std::string& AUTOUSUA,
                        std::string& AUTOPASS, int32_t& AUDGIIT1, int32_t& AUDGIIT2);
    // By identifier (quotes doubled) and the caller's extra condition.
    bool Servicio_BuscaIde(int32_t EMPRESA, const std::string& IDENSERV, int32_t& CODISERV, std::string& TIPOSERV,
                           std::string& DESCSERV, double& PORCTASA, double& PORCCOMI, vb::Variant& CUENCONT,
                           vb::Variant& CUENINGR, bool& Faltante, bool& NoCheque, std::string& ESTASERV,
                           int16_t& DESGCUEN, double& MONTCOMI, int16_t& CONTCOMI, int16_t& INTIENTI,
                           int16_t& DECUINGR, vb::Variant& CUENINTE, int32_t& CODITIMO, int16_t& RELATAPR,
                           const std::string& FILTRO, int16_t& SERVMARB, std::string& SERVUSUA, std::string& SERVPASS,
                           int32_t& SERVRET1, int32_t& SERVRET2, int16_t& GENECOMP, vb::Variant& CONCCHEQ,
                           vb::Variant& CUENIMPU, double& PORCIMPU, double& MONTIMPU, int16_t& SERAUTOR,
                           std::string& AUTOUSUA, std::string& AUTOPASS, int32_t& AUDGIIT1, int32_t& AUDGIIT2);
    // Inserts (code 0 or unknown) or updates; the saved row's code comes back in CODIGUARDADO.
    bool Servicio_Registra(int32_t EMPRESA, int32_t CODISERV, const std::string& TIPOSERV, const std::string& DESCSERV,
                           double PORCTASA, double PORCCOMI, const vb::Variant& CUENCONT, const vb::Variant& CUENINGR,
                           bool Faltante, bool NoCheque, const std::string& ESTASERV, int16_t DESGCUEN,
                           double MONTCOMI, int16_t CONTCOMI, int16_t INTIENTI, int16_t DECUINGR,
                           const vb::Variant& CUENINTE, int32_t CODITIMO, const std::string& IDENSERV,
                           int16_t RELATAPR, int16_t TOMALAVA, int32_t& CODIGUARDADO, int16_t SERVMARB,
                           const std::string& SERVUSUA, const std::string& SERVPASS, int16_t GENECOMP,
                           const vb::Variant& CONCCHEQ, const vb::Variant& CUENIMPU, double MONTIMPU, double PORCIMPU,
                           int16_t SERAUTOR, const std::string& AUTOUSUA, const std::string& AUTOPASS);
    bool Servicio_Borra(int32_t EMPRESA, int32_t CODISERV);
    bool Servicio_Existe(int32_t EMPRESA, const std::string& IDENSERV);
    // One 132-character line per active service, by description.
    bool Servicio_Carga(int32_t EMPRESA, forms::ListControl& Lista, const std::string& FILTRO);
    bool Servicio_Registra_moneda(int32_t NUMEMAQU, int32_t CODISERV);
    bool Servicio_Carga_Moneda(int32_t NUMEMAQU, int32_t CODISERV);

    // ---- Service plans
    bool PlanServicio_Busca(int32_t EMPRESA, int32_t CODIPLAN, std::string& IDENPLAN, std::string& DESCPLAN,
                            double& MONTDEFE, int16_t& MANEBALA, vb::Variant& CODISERV, std::string& ESTAPLAN);
    bool PlanServicio_Registra(int32_t EMPRESA, int32_t& CODIPLAN, const std::string& IDENPLAN,
                               const std::string& DESCPLAN, double MONTDEFE, int16_t MANEBALA,
                               const vb::Variant& CODISERV, const std::string& ESTAPLAN);
    // Identifier (10), blank and description in 40, then the plan code.
    void PlanServicio_Carga(int32_t EMPRESA, forms::ListControl& Lista, const std::string& FILTRO,
                            const std::string& ORDEN);
};
