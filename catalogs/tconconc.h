#pragma once
// Movement concepts (GE_CONC): the reason of every money movement, its ledger
// account and its switches. The lookups, the concept lists that windows read
// back by position, and deletion. Thirteen columns travel through the CONC_*
// properties: a lookup sets them.
//
// Results: true is the system's −1, false its 0. Database errors go to the
// shared handler under the operation's name; "leave" ends the operation with
// the result reached so far. A missing concept is no error: false, outputs cleared.
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/variant.h"

namespace forms {
class ListControl;
class DataControl;
}  // namespace forms

class TConConc {
public:
    // ---- Concept properties, in declaration order
    int16_t CONC_TRAMOVI = 0;   // TRANMOVI
    int16_t CONC_NOTICRM = 0;   // NOTIFCRM
    int16_t CONC_NOTIMSJ = 0;   // NOTIFMSJ
    int16_t CONC_RELATAPR = 0;  // RELATAPR
    int16_t CONC_TOMALAVA = 0;  // TOMALAVA
    int16_t CONC_DEPONOCT = 0;  // DEPONOCT
    int16_t CONC_NOUSMOPI = 0;  // NOUSMOPI
    int16_t CONC_CONCANTI = 0;  // CONCANTI
    int32_t CONC_CODITING = 0;  // CODITING
    int16_t CONC_COBRAUTO = 0;  // COBRAUTO
    int32_t CONC_CODISTCA = 0;  // CODISTCA
    int16_t CONC_CARGSUCU = 0;  // CARGSUCU
    int16_t CONC_EXCECARG = 0;  // EXCECARG

    // By code: 40 outputs and every property; code below 1: false without a query.
    bool Concepto_Busca(int32_t EMPRESA, int32_t CODICONC, std::string& IDENCONC, std::string& DESCCONC,
                        std::string& ORIGCONC, vb::Variant& CUENCONC, std::string& TIPOCONC, int16_t& RETICANC,
                        int16_t& AGENEXTE, int16_t& REQUAUTO, int16_t& ACTULIBR, int16_t& TIPOAHOR,
                        int16_t& CHEQREVE, bool& DESGCUEN, std::string& ESTACONC, int16_t& NOININGR,
                        int16_t& DEFECARG, int16_t& GENECARG, double& PORCCARG, double& MONTCARG,
                        vb::Variant& CONCCARG, int16_t& DETACUEN, int32_t& USACOMPF, int16_t& CAPRINGR,
                        int16_t& COMPNODE, int16_t& DESEPRES, int16_t& RETEIMPU, int16_t& TRANBANC,
                        int16_t& CUOTADIC, int16_t& CAPIADIC, int16_t& CODIADIC, int16_t& PRESCAST,
                        int32_t& CUENCXCC, int32_t& CUEADJUN, int32_t& CUEADJDO, int16_t& USARDOCU,
                        int16_t& DEBICXPA, int16_t& DEBICXCO, int32_t& CLTRCXPA, int32_t& CLTRCXCO,
                        int16_t& CANCTRAN, int16_t& SOLOMODI);
    // By identifier (written back as stored); CUENCONC comes back Null when
    // the concept has none, DESGCUEN as its stored 0 or 1.
    bool Concepto_BuscaIde(int32_t EMPRESA, std::string& IDENCONC, int32_t& CODICONC, std::string& DESCCONC,
                           std::string& ORIGCONC, vb::Variant& CUENCONC, std::string& TIPOCONC, int16_t& RETICANC,
                           int16_t& AGENEXTE, int16_t& REQUAUTO, int16_t& ACTULIBR, int16_t& TIPOAHOR,
                           int16_t& CHEQREVE, int16_t& DESGCUEN, int16_t& NOININGR, int16_t& DEFECARG,
                           int16_t& GENECARG, double& PORCCARG, double& MONTCARG, vb::Variant& CONCCARG,
                           int16_t& DETACUEN, int16_t& CAPRINGR, int16_t& DESEPRES, int16_t& RETEIMPU,
                           int16_t& TRANBANC, int16_t& DEBICXPA, int16_t& DEBICXCO, int32_t& CLTRCXPA,
                           int32_t& CLTRCXCO, int16_t& CANCTRAN);
    // The first concept of the company meeting the caller's SQL condition
    // (text a user typed must come with its quotes doubled); empty: any.
    bool Concepto_Existe(int32_t EMPRESA, std::string& CONDICION, int32_t& CODICONC);
    // Whether the concept enters the anti-money-laundering capture.
    bool Concepto_Lavado(int32_t EMPRESA, int32_t CODICONC);
    // The filter carries its own WHERE; an empty order becomes "CODICONC".
    bool Concepto_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN);
    // Active concepts: identifier (5), blank and description in the width,
    // then ten-character fields from the code on (code at 41 by default).
    void Concepto_Carga(int32_t EMPRESA, forms::ListControl& Lista, std::string FILTRO, bool QuitaDefecto,
                        int32_t ANCHO, bool& IncluyeCastigados);
    bool Concepto_Borra(int32_t EMPRESA, int32_t CODICONC);

private:
    void Limpia_Propiedades();
};
