// Cash-desk settings: one CA_CONF row per company.
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"

namespace config {
namespace {

using T = TConCon;

// In column order: numbers through Valor_Numerico (CODITIMO too: a Null there
// reads 0), texts joined to "". The currency is saved only when it names one.
const Campo kCaja[] = {
    {"TRANEFEC", &T::CAJ_TREF},
    {"CODITIMO", &T::CAJ_TIMO, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"MONTEQUI", &T::CAJ_MOEQ},
    {"TASADIAR", &T::CAJ_TADI},
    {"HORATASA", &T::CAJ_HOTA, Lee::Ninguna, Escribe::Ninguna},  // read and written by its own rule
    {"LETRTREF", &T::CAJ_LETE, Lee::Texto},
    {"IMPRDESG", &T::CAJ_IMDE},
    {"NOMOCHEQ", &T::CAJ_NOCH},
    {"ACAHCAJA", &T::CAJ_AAHC},
    {"ACAHAHOR", &T::CAJ_AAHA},
    {"ACAHPRES", &T::CAJ_AAHP},
    {"ACAHPAIN", &T::CAJ_AAIN},
    {"ACAHINVE", &T::CAJ_AAHI},
    {"ACAHUTIL", &T::CAJ_AAHU},
    {"RUTAPDAE", &T::CAJ_RPDAE, Lee::Texto},
    {"RUTAPDAI", &T::CAJ_RPDAI, Lee::Texto},
    {"ACAPCAJA", &T::CAJ_AAPC},
    {"ACAPAPOR", &T::CAJ_AAPA},
    {"ACAPPRES", &T::CAJ_AAPP},
    {"ACAPINVE", &T::CAJ_AAPI},
    {"ACAPUTIL", &T::CAJ_AAPU},
    {"SELIAHOR", &T::CAJ_SEAH},
    {"SELIAPOR", &T::CAJ_SEAP},
    {"ITBICUEN", &T::CAJ_ITBC},
    {"TMAPBALA", &T::CAJ_APBALA},
    {"TMAPBAME", &T::CAJ_APBAME},
    {"TMAPNMES", &T::CAJ_APNMES},
    {"TMAHBALA", &T::CAJ_AHBALA},
    {"TMAHNCUE", &T::CAJ_AHNCUE},
    {"TMAHBAME", &T::CAJ_AHBAME},
    {"TMAHNMES", &T::CAJ_AHNMES},
    {"TMFOBALA", &T::CAJ_FOBALA},
    {"TMFOPLAZ", &T::CAJ_FOPLAZ},
    {"TMFONINV", &T::CAJ_FONINV},
    {"TMPRMONT", &T::CAJ_PRMONT},
    {"TMPRNPRE", &T::CAJ_PRNPRE},
    {"TMPRGARA", &T::CAJ_PRGARA},
    {"TMPREVPA", &T::CAJ_PREVPA},
    {"TMPREPCA", &T::CAJ_PREPCA},
    {"TMPRMON2", &T::CAJ_PRMON2},
    {"VENOPRPR", &T::CAJ_VNPRPR},
    {"VENOPRCA", &T::CAJ_VNPRCA},
    {"CRACPRPR", &T::CAJ_CAPRPR},
    {"CRACPRCA", &T::CAJ_CAPRCA},
    {"TMAUTCLA", &T::CAJ_AUTCLA},
    {"CLATOFIL", &T::CAJ_AUTCLT},
    {"TISEPRUS", &T::CAJ_TSPU},
    {"TRANRETI", &T::CAJ_TRRE},
    {"TRANOPER", &T::CAJ_TROP},
    {"DEFETVIN", &T::CAJ_TVIN},
    {"DESGASIG", &T::CAJ_DASIG},
    {"REFECEDU", &T::CAJ_REFCED},
    {"DESGSOBR", &T::CAJ_DSOBR},
    {"LAVOIDEN", &T::CAJ_LVOIDE},
    {"LAVOCEDU", &T::CAJ_LVOCED},
    {"LAVONOM1", &T::CAJ_LVONOM},
    {"LAVOAPE1", &T::CAJ_LVOAP1},
    {"LAVOAPE2", &T::CAJ_LVOAP2},
    {"LAVOPASA", &T::CAJ_LVOPAS},
    {"LAVOFNAC", &T::CAJ_LVOFNA},
    {"LAVONACI", &T::CAJ_LVONAC},
    {"LAVONAAD", &T::CAJ_LVONAA},
    {"LAVOTELE", &T::CAJ_LVOTEL},
    {"LAVOTCAS", &T::CAJ_LVOTCA},
    {"LAVOTOFI", &T::CAJ_LVOTOF},
    {"LAVOTCEL", &T::CAJ_LVOTCE},
    {"LAVODIRE", &T::CAJ_LVODIR},
    {"LAVOCDIR", &T::CAJ_LVOCDI},
    {"LAVOACTE", &T::CAJ_LVOACE},
    {"LAVOTPER", &T::CAJ_LVOTPE},
    {"LAVOPAIS", &T::CAJ_LVOPAI},
    {"LAVOPROV", &T::CAJ_LVOPRO},
    {"LAVOMUNI", &T::CAJ_LVOMUN},
    {"LAVODIMU", &T::CAJ_LVODMU},
    {"LAVOSECT", &T::CAJ_LVOSEC},
    {"LAVOENSA", &T::CAJ_LVOENS},
    {"LAVAREVA", &T::CAJ_LAREVA},
    {"LAVAEGRE", &T::CAJ_LAEGRE},
    {"LAVASERV", &T::CAJ_LASERV},
    {"LAVASECL", &T::CAJ_LASERV_C},
    {"LAVAPRES", &T::CAJ_LAPRES},
    {"LAVAINVE", &T::CAJ_LAINVE},
    {"LAVAAHOR", &T::CAJ_LAAHOR},
    {"LAVAAPOR", &T::CAJ_LAAPOR},
    {"EVLISASI", &T::CAJ_EVALISTAASIG},
    {"LAVOBSER", &T::CAJ_LOBSER},
    {"RELASUPE", &T::CAJ_RELASUPE},
    {"RELAANFI", &T::CAJ_RELAANFI},
    {"RESOSUPE", &T::CAJ_RESOSUPE},
    {"RESOANFI", &T::CAJ_RESOANFI},
    {"CODITING", &T::CAJ_TINGR},
    {"MOMIFACO", &T::CAJ_MOMIFACO},
    {"LAVTRAHO", &T::CAJ_LAVTRAHO},
    {"LAVTRCAN", &T::CAJ_LAVTRCAN},
};

constexpr size_t kAntesHora = 4;  // HORATASA is the fifth column

std::string Sql_Caja(int32_t empresa) { return "SELECT * FROM CA_CONF WHERE CODIEMPR = " + N(empresa); }

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Caj_Busca(int32_t empresa) {
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kCaja));
    return Rutinas::Protege("Config_Caj_Busca", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Caja(empresa));
        if (rs.RecordCount() > 0) {
            Campos campos(kCaja);
            Columnas::Lee_Fila(Columnas::Enlaza(*this, campos.first(kAntesHora)), rs);
            // The hour is kept as stored, only when it reads as a date or time.
            std::string hora = LVelm::Valor_Texto(rs("HORATASA").Value());
            CAJ_HOTA = Columnas::Es_Fecha_U_Hora(hora) ? hora : std::string();
            Columnas::Lee_Fila(Columnas::Enlaza(*this, campos.subspan(kAntesHora + 1)), rs);
        }
        rs.Close();
    });
}

bool TConCon::Config_Caj_Registra(int32_t empresa) {
    return Rutinas::Protege("Config_Caj_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Caja(empresa));
        // Nothing half-written stays pending on the recordset.
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
        }
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kCaja), rs, Columnas::Modo::Cambiadas);
        // The hour is kept only when it reads as a date or time; the load
        // reads back an empty text for anything else.
        std::string hora = Columnas::Es_Fecha_U_Hora(CAJ_HOTA) ? CAJ_HOTA : std::string();
        if (rs.EditMode() == ado::adEditAdd || !Mismo_Valor(rs("HORATASA").Value(), vb::Variant(hora)))
            rs("HORATASA").Value(vb::Variant(hora));
        edicion.Update();
        rs.Close();
    });
}
