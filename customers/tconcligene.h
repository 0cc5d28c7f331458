#pragma once
// TConCliGene: the contact and profile lists an owner's window edits in work
// tables under its work number NUMEMAQU (addresses, phones, e-mails and
// employments; social networks, related persons, housing, goods, other data
// and identity documents), loaded from the saved tables, written back, and
// emptied. It keeps no state: each call works on the rows of the number it
// is given. Table names and prefixes come from calling code; anything but a
// plain name (letters, digits, underscore) is refused as an error.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms { class FlexGrid; }

class TConCliGene {
public:
    // Loads: the work number's rows replaced by the saved ones that meet the
    // filter (a condition over the saved table, without WHERE). False when
    // the handler left.
    bool General_DireccionCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view filtro);
    bool General_TelefonoCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view filtro);
    bool General_EmailCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view filtro);
    // Employments of the owner from the prefix's "_CLTR" table.
    bool General_ClientesEmpleosCarga(int32_t NUMEMAQU, int32_t propietario, std::string_view SufijoTabla);

    // The filter of an owner's rows listed in `tabla` under `condicion`
    // ("CODIDTEL=12 OR CODIDTEL=15"; " CODIDTEL=-1 " when none).
    bool General_DireccionPreparaFiltro(std::string_view tabla, std::string_view condicion, std::string& RES_FILTRO);
    bool General_TelefonoPreparaFiltro(std::string_view tabla, std::string_view condicion, std::string& RES_FILTRO);
    bool General_EmailPreparaFiltro(std::string_view tabla, std::string_view condicion, std::string& RES_FILTRO);

    // Through the database's procedures; the saved code comes back in the
    // in/out argument (unchanged when the procedure gives none). False with
    // the provider's message shown.
    bool General_DireccionRegistra(int32_t NUMEMAQU, std::string_view TABLORIG, int16_t Borra_Detalle,
                                   int32_t& CODI_DIRE, std::string& referencia);
    bool General_TelefonoRegistra(int32_t NUMEMAQU, std::string_view TABLORIG, int16_t Borra_Detalle,
                                  int32_t& CODI_TELE, std::string& NUMETELE);
    bool General_EmailRegistra(int32_t NUMEMAQU, std::string_view TABLORIG, int16_t Borra_Detalle, int32_t& CODI_EMAI);
    // The owner's employments replaced by the session's rows not marked
    // deleted. Not atomic by itself: a caller that needs it encloses the call.
    bool General_ClientesEmpleosRegistra(int32_t NUMEMAQU, int32_t propietario, std::string_view SufijoTabla);

    bool Cliente_LimpiaTablas_Temporales(int32_t NUMEMAQU);

    // ---- Profile lists.
    bool General_RedesSocialesPreparaFiltro(std::string_view tabla, std::string_view condicion, std::string& RES_FILTRO);
    bool General_RedesSocialesCarga(int32_t NUMEMAQU, std::string_view origen, std::string_view FIL_RedesSociales,
                                    std::string_view SufijoTabla);
    bool General_ClientesRelacionadosCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla);
    bool General_ClientesViviendasCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla);
    bool General_ClientesInverarioCarga(int32_t NUMEMAQU, int32_t CODIGOPRINCIPAL, bool EsNegocio,
                                        std::string_view SufijoTabla);
    bool General_ClientesOtrosCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla);
    // Adds (does not replace) the identity documents.
    bool General_ClientesInformacionCarga(int32_t NUMEMAQU, int32_t CODICLIE, std::string_view SufijoTabla);
    // The answers of GE_CLPR (or, from the work table, TPRSOAS of the batch)
    // written into the grid rows whose question they answer.
    bool Cliente_Preguntas(int32_t codigo, forms::FlexGrid& Mpreguntas, int32_t DR_respuesta, int32_t DR_codigo,
                           bool temporal);
};
