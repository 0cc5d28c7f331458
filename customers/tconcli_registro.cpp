// Customer registration: the record travels as the parameters of
// pa_Cliente_Registra (the whole record, the lists staged under the batch
// number) or pa_Cliente_RegistraHeader (the main fields). The procedure gives
// the code back in CODICLIE and sets ErrorEspe to 1 when it refuses the
// customer for a reason it foresaw.
#include "customers/tconcli.h"

#include <vector>

#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "customers/procedimiento_cliente.h"
#include "forms/dialogs.h"
#include "vb/error.h"
#include "vb/strings.h"

using clientes::Parametro;

namespace {

constexpr int32_t I = ado::adInteger;
constexpr int32_t V = ado::adVarChar;
constexpr int32_t D = ado::adDate;
constexpr int32_t B = ado::adTinyInt;
constexpr int32_t F = ado::adDouble;
constexpr int32_t E = ado::adParamInput;
constexpr int32_t ES = ado::adParamInputOutput;

vb::Variant T(const std::string& s) { return vb::Variant(s); }
vb::Variant Corta(const std::string& s, int32_t n) { return vb::Variant(vb::Left(s, n)); }
vb::Variant Nota(const vb::Variant& v) {
    if (v.IsNull()) return v;
    return vb::Variant(vb::Left(LVelm::Valor_Texto(v), 3000));
}
vb::Variant Fecha(const vb::Variant& v) { return clientes::Fecha_O_Nulo(v); }
vb::Variant Fecha(const std::string& s) { return clientes::Fecha_O_Nulo(vb::Variant(s)); }
// A variant field as it is held: Null goes as Null.
vb::Variant Tal(const vb::Variant& v) { return v.IsEmpty() ? vb::Variant(vb::Null) : v; }

std::string Nombre_Completo(const TConCli& c) {
    return vb::Trim(vb::Trim(c.CLI_NOM) + " " + vb::Trim(c.CLI_APE) + " " + vb::Trim(c.CLI_APE2));
}

std::vector<Parametro> Parametros_Registra(const TConCli& c, int32_t unic, int32_t emp, int32_t codigo,
                                           int16_t manual) {
    const std::string ced = vb::Trim(c.CLI_CED);
    return {
        {"CODIUNIC", I, E, 0, -1, unic},
        {"CODICLIE", I, ES, 0, -1, codigo},
        {"CODIEMPR", I, E, 0, -1, emp},
        {"CLI_IDE", V, E, 10, -1, T(c.CLI_IDE)},
        {"CLI_NOM", V, E, 60, -1, T(vb::Trim(c.CLI_NOM))},
        {"CLI_APE", V, E, 30, -1, T(vb::Trim(c.CLI_APE))},
        {"CLI_CED", V, E, 13, -1, T(vb::Right(ced, 13))},
        {"CLI_PAS", V, E, 30, -1, T(c.CLI_PAS)},
        {"CLI_RNC", V, E, 15, -1, T(c.CLI_RNC)},
        {"CLI_ECI", V, E, 1, -1, T(c.CLI_ECI)},
        {"CLI_SEX", V, E, 1, -1, T(c.CLI_SEX)},
        {"CLI_FNA", D, E, 0, -1, Tal(c.CLI_FNA)},
        {"CLI_SUC", I, E, 0, -1, Tal(c.CLI_SUC)},
        {"CLI_DIS", I, E, 0, -1, Tal(c.CLI_DIS)},
        {"CLI_DIR", V, E, 100, -1, T(c.CLI_DIR)},
        {"CLI_EMA", V, E, 60, -1, T(c.CLI_EMA)},
        {"CLI_APA", V, E, 15, -1, T(c.CLI_APA)},
        {"CLI_PAI", I, E, 0, -1, Tal(c.CLI_CPAI)},
        {"CLI_PRO", I, E, 0, -1, Tal(c.CLI_CPRO)},
        {"CLI_MUN", I, E, 0, -1, Tal(c.CLI_CMUN)},
        {"CLI_TIP", I, E, 0, -1, Tal(c.CLI_TIP)},
        {"CLI_OCU", I, E, 0, -1, Tal(c.CLI_OCU)},
        {"CLI_TIT", I, E, 0, -1, Tal(c.CLI_TIT)},
        {"CLI_GRA", I, E, 0, -1, Tal(c.CLI_GRA)},
        {"CLI_FAP", D, E, 0, -1, Tal(c.CLI_FAP)},
        {"CLI_FRE", D, E, 0, -1, Tal(c.CLI_FRE)},
        {"CLI_DNOT", V, E, 3000, -1, Nota(c.CLI_DNOT)},
        {"CLI_APE2", V, E, 30, -1, T(vb::Trim(c.CLI_APE2))},
        {"CLI_TCL", V, E, 1, -1, T(c.CLI_TCL)},
        {"CLI_SIG", V, E, 30, -1, T(c.CLI_SIG)},
        {"CLI_MEN", B, E, 0, -1, c.CLI_MEN},
        {"CLI_SEC", I, E, 0, -1, Tal(c.CLI_CSEC)},
        {"CLI_ENS", I, E, 0, -1, Tal(c.CLI_CENS)},
        {"CLI_TVI", I, E, 0, -1, Tal(c.CLI_CTVI)},
        {"CLI_TDE", I, E, 0, -1, Tal(c.CLI_CTDE)},
        {"CLI_DIR2", V, E, 100, -1, T(c.CLI_DIR2)},
        {"CLI_USU", V, E, 15, -1, T(c.CLI_USU)},
        {"CLI_CLA", V, E, 15, -1, T(c.CLI_CLA)},
        {"CLI_EXT", B, E, 0, -1, c.CLI_EXT},
        {"CLI_NAC", I, E, 0, -1, c.CLI_NAC},
        {"CLI_CACC", I, E, 0, -1, Tal(c.CLI_CACC)},
        {"CLI_REF", V, E, 15, -1, T(c.CLI_REF)},
        {"CLI_NPR", B, E, 0, -1, c.CLI_NPR},
        {"CLI_NFO", B, E, 0, -1, c.CLI_NFO},
        {"CLI_UBEX", V, E, 13, -1, T(c.CLI_UBEX)},
        {"CLI_IMP", B, E, 0, -1, Tal(c.CLI_IMP)},
        {"CLI_GOB", B, E, 0, -1, Tal(c.CLI_GOB)},
        {"CLI_UBCL", I, E, 0, -1, c.CLI_UBCL > 0 ? vb::Variant(c.CLI_UBCL) : vb::Variant()},
        {"CLI_BCK", B, E, 0, 0, c.CLI_BCK},
        {"CLI_CRI", V, E, 2, -1, T(c.CLI_CRI)},
        {"CLI_COM", V, E, 1, -1, T(c.CLI_COM)},
        {"CODIUSUA", I, E, 0, -1, Sesion::Codigo_Usuario},
        {"CLI_NPP", B, E, 0, -1, c.CLI_NPP},
        {"CLI_FOL", V, E, 10, -1, T(c.CLI_FOL)},
        {"CLI_LIB", V, E, 10, -1, T(c.CLI_LIB)},
        {"CLI_ACT", V, E, 10, -1, T(c.CLI_ACT)},
        {"CLI_SOSP", B, E, 0, -1, c.CLI_SOSP},
        {"CLI_PEX", F, E, 0, -1, c.CLI_PEX},
        {"CLI_PCU", F, E, 0, -1, c.CLI_PCU},
        {"SOSPUSUA", I, E, 0, -1, Tal(c.CLI_SOSU)},
        {"SOSPFECH", D, E, 0, -1, Tal(c.CLI_SOSF)},
        {"SOSPNOTA", V, E, 1024, -1, T(c.CLI_SOSN)},
        {"CLI_DREF", V, E, 250, -1, T(c.CLI_DREF)},
        {"PAISEXTR", I, E, 0, -1, Tal(c.CLI_CPAE)},
        {"CLI_RMER", V, E, 25, -1, T(c.CLI_RMER)},
        {"CLI_DISM", I, E, 0, -1, Tal(c.CLI_CDISM)},
        {"CLI_BSWT", V, E, 25, -1, T(c.CLI_BSWT)},
        {"CLI_TCLI", I, E, 0, -1, c.CLI_TCLI},
        {"CLI_PEPS", I, E, 0, -1, static_cast<int32_t>(c.CLI_PEPS)},
        {"CLI_CAPO", V, E, 60, -1, T(c.CLI_CAPO)},
        {"CLI_INPO", V, E, 60, -1, T(c.CLI_INPO)},
        {"CLI_USRE", I, E, 0, -1, c.CLI_USRE},
        {"CLI_LURE", I, E, 0, -1, c.CLI_LURE},
        {"CLI_SIRE", I, E, 0, -1, c.CLI_SIRE},
        {"CLI_SIFA", I, E, 0, -1, c.CLI_SIFA},
        {"sinCommit", B, E, 0, -1, static_cast<int16_t>(0)},
        {"CLI_NORECKRE", I, E, 0, -1, static_cast<int32_t>(c.CLI_NORECKRE)},
        {"FECHMODI", D, E, 0, -1, Fecha(c.CLI_FMOD)},
        {"REGICAMB", I, E, 0, -1, static_cast<int32_t>(c.CLI_MORE)},
        {"CLI_LICR", F, E, 0, -1, c.CLI_LICR},
        {"IDEMANU", B, E, 0, -1, manual},
        {"CLI_OFNE", I, E, 0, -1, c.CLI_OFNE},
        {"CLI_COBR", I, E, 0, -1, c.CLI_COBR},
        {"ErrorEspe", I, ES, 0, 0, 0},
        {"CLI_CLDE", V, E, 3, -1, T(c.CLI_CLDE)},
        {"CLI_VMER", D, E, 0, -1, Fecha(c.CLI_VMER)},
        {"CLI_VDJU", D, E, 0, -1, Fecha(c.CLI_VDJU)},
        {"CLI_AASA", V, E, 20, -1, Corta(c.CLI_AASA, 20)},
        {"CLI_VASA", D, E, 0, -1, Fecha(c.CLI_VASA)},
        {"CLI_VESI", D, E, 0, -1, Fecha(c.CLI_VESI)},
        {"CLI_DIRCASNU", V, E, 50, -1, T(c.CLI_DIRCASNU)},
        {"CLI_DIRCALNU", V, E, 50, -1, T(c.CLI_DIRCALNU)},
        {"CLI_CODINAAD", I, E, 0, -1, c.CLI_CODINAAD},
        {"CLI_CODIGRCL", I, E, 0, -1, c.CLI_GRCL},
        {"CLI_SIFINOCO", B, E, 0, -1, c.CLI_SIFINOCO},
        {"CLI_CODIENTI", I, E, 0, -1, c.CLI_CODIENTI},
        {"CLI_ESDJ", V, E, 1, -1, T(c.CLI_ESDJ)},
        {"CLI_CLIEFUTU", B, E, 0, -1, c.CLI_CLIEFUTU},
        {"CLI_NUMEDEPE", I, E, 0, 3, c.CLI_NUMEDEPE},
        {"CLI_LBTREXCA", I, E, 0, 3, static_cast<int32_t>(c.CLI_LBTREXCA)},
        {"CLI_LBTREXIM", I, E, 0, 3, static_cast<int32_t>(c.CLI_LBTREXIM)},
        {"CODICLRI", I, E, 0, -1, c.CLI_CODICLRI},
        {"CODINVRI", I, E, 0, -1, c.CLI_CODINVRI},
        {"CODIESTA", I, E, 0, -1, c.CLI_CODIESTA},
        {"CLI_AEM", B, E, 0, -1, c.CLI_AEM},
        {"CLI_DIREEDIF", V, E, 100, -1, T(c.CLI_DIREEDIF)},
        {"CLI_DESDFECH", D, E, 0, -1, Fecha(c.CLI_DESDFECH)},
        {"CLI_CODDIRE2", I, E, 0, 0, c.CLI_CODDIRE2},
        {"CLI_CODITPEP", I, E, 0, 0, c.CLI_CODITPEP},
        {"CLI_FINIPEPS", D, E, 0, -1, Fecha(c.CLI_FINIPEPS)},
        {"CLI_FFINPEPS", D, E, 0, -1, Fecha(c.CLI_FFINPEPS)},
        {"CLI_EXPTIMPU", B, E, 0, -1, c.CLI_EXPTIMPU},
        {"CLI_CODITGDI", I, E, 0, -1, c.CLI_CODITGDI},
        {"CLI_CIERRFIS", V, E, 10, -1, T(c.CLI_CIERRFIS)},
    };
}

std::vector<Parametro> Parametros_Cabecera(const TConCli& c, int32_t unic, int32_t emp, int32_t codigo,
                                           bool sin_detalle) {
    return {
        {"CODIUNIC", I, E, 0, -1, unic},
        {"CODICLIE", I, ES, 0, -1, codigo},
        {"CODIEMPR", I, E, 0, -1, emp},
        {"CLI_IDE", V, E, 10, -1, T(c.CLI_IDE)},
        {"CLI_NOM", V, E, 60, -1, T(c.CLI_NOM)},
        {"CLI_APE", V, E, 30, -1, T(c.CLI_APE)},
        {"CLI_CED", V, E, 13, -1, T(c.CLI_CED)},
        {"CLI_PAS", V, E, 30, -1, T(c.CLI_PAS)},
        {"CLI_RNC", V, E, 15, -1, Corta(c.CLI_RNC, 15)},
        {"CLI_ECI", V, E, 1, -1, T(c.CLI_ECI)},
        {"CLI_SEX", V, E, 1, -1, T(c.CLI_SEX)},
        {"CLI_FNA", D, E, 0, -1, Tal(c.CLI_FNA)},
        {"CLI_SUC", I, E, 0, -1, Tal(c.CLI_SUC)},
        {"CLI_DIS", I, E, 0, -1, Tal(c.CLI_DIS)},
        {"CLI_DIR", V, E, 100, -1, T(c.CLI_DIR)},
        {"CLI_EMA", V, E, 60, -1, T(c.CLI_EMA)},
        {"CLI_APA", V, E, 15, -1, T(c.CLI_APA)},
        {"CLI_PAI", I, E, 0, -1, Tal(c.CLI_CPAI)},
        {"CLI_PRO", I, E, 0, -1, Tal(c.CLI_CPRO)},
        {"CLI_MUN", I, E, 0, -1, Tal(c.CLI_CMUN)},
        {"CLI_TIP", I, E, 0, -1, Tal(c.CLI_TIP)},
        {"CLI_OCU", I, E, 0, -1, Tal(c.CLI_OCU)},
        {"CLI_TIT", I, E, 0, -1, Tal(c.CLI_TIT)},
        {"CLI_GRA", I, E, 0, -1, Tal(c.CLI_GRA)},
        {"CLI_FAP", D, E, 0, -1, Tal(c.CLI_FAP)},
        {"CLI_FRE", D, E, 0, -1, Tal(c.CLI_FRE)},
        {"CLI_DNOT", V, E, 3000, -1, Nota(c.CLI_DNOT)},
        {"CLI_APE2", V, E, 30, -1, T(c.CLI_APE2)},
        {"CLI_TCL", V, E, 1, -1, T(c.CLI_TCL)},
        {"CLI_SIG", V, E, 30, -1, T(c.CLI_SIG)},
        {"CLI_MEN", B, E, 0, -1, c.CLI_MEN},
        {"CLI_SEC", I, E, 0, -1, Tal(c.CLI_CSEC)},
        {"CLI_ENS", I, E, 0, -1, Tal(c.CLI_CENS)},
        {"CLI_TVI", I, E, 0, -1, Tal(c.CLI_CTVI)},
        {"CLI_TDE", I, E, 0, -1, Tal(c.CLI_CTDE)},
        {"CLI_DIR2", V, E, 100, -1, T(c.CLI_DIR2)},
        {"CLI_USU", V, E, 15, -1, T(c.CLI_USU)},
        {"CLI_CLA", V, E, 15, -1, T(c.CLI_CLA)},
        {"CLI_EXT", B, E, 0, -1, c.CLI_EXT},
        {"CLI_NAC", V, E, 20, -1, T(std::to_string(c.CLI_NAC))},
        {"SINDET", B, E, 0, 0, static_cast<int16_t>(sin_detalle ? 1 : 0)},
        {"CODIUSUA", I, E, 0, -1, Sesion::Codigo_Usuario},
        {"CLI_DREF", V, E, 250, -1, T(c.CLI_DREF)},
        {"CLI_DISM", I, E, 0, -1, Tal(c.CLI_CDISM)},
        {"CLI_USRE", I, E, 0, -1, c.CLI_USRE},
        {"CLI_LURE", I, E, 0, -1, c.CLI_LURE},
        {"CLI_SIRE", I, E, 0, -1, c.CLI_SIRE},
        {"CLI_SIFA", I, E, 0, -1, c.CLI_SIFA},
        {"FECHCAMB", D, E, 0, -1, Fecha(c.CLI_FMOD)},
        {"ErrorEspe", I, ES, 0, -1, 0},
        {"CLI_DIRCALNU", V, E, 50, -1, T(c.CLI_DIRCALNU)},
        {"CLI_DIRCASNU", V, E, 50, -1, T(c.CLI_DIRCASNU)},
        {"CLI_CODINAAD", I, E, 0, -1, c.CLI_CODINAAD},
        {"CLI_NUMEDEPE", I, E, 0, 3, c.CLI_NUMEDEPE},
        {"CLI_LICR", F, E, 0, -1, c.CLI_LICR},
        {"CLI_CLIEFUTU", B, E, 0, -1, c.CLI_CLIEFUTU},
    };
}

constexpr int kRegistra_CODICLIE = 1;
constexpr int kRegistra_ErrorEspe = 83;
constexpr int kCabecera_ErrorEspe = 49;

bool Rechazo_Previsto(ado::Command& cmd, int indice) {
    const vb::Variant v = cmd(indice).Value();
    return !v.IsNull() && !v.IsEmpty() && LVelm::Valor_Numerico(v) == 1;
}

void Toma_Codigo(ado::Command& cmd, int32_t& CODICLIE) {
    const vb::Variant v = cmd(kRegistra_CODICLIE).Value();
    if (!v.IsNull() && !v.IsEmpty()) CODICLIE = static_cast<int32_t>(LVelm::Valor_Numerico(v));
}

void Anota_Rechazo(const TConCli& c, int32_t codigo, const char* origen) {
    Rutinas::Registra_ErrorCliente(vb::Variant(codigo), c.CLI_IDE, Nombre_Completo(c), c.CLI_CED, c.CLI_RNC,
                                   c.CLI_PAS, origen);
}

// The whole record with its lists. A failure never leaves a transaction open
// on ConDat, with MensajeAuto too: the caller saves the statement lines next,
// and they must not land in a transaction nobody ends.
bool Cliente_SpEjecutaOperacion(const TConCli& c, int32_t unic, int32_t emp, int32_t& CODICLIE, int16_t manual,
                                std::string& mensajeTexto, bool MensajeAuto) {
    constexpr const char* kRutina = "Cliente_SpEjecutaOperacion";
    bool exito = false;
    const std::vector<Parametro> ps = Parametros_Registra(c, unic, emp, CODICLIE, manual);
    const bool completo = Rutinas::Protege(
        kRutina,
        [&] {
            ado::Command cmd = clientes::Prepara("pa_Cliente_Registra", ps);
            for (int intento = 0;; ++intento) {
                const clientes::Reporte r = clientes::Ejecuta(cmd);
                if (!r.hay) {
                    Toma_Codigo(cmd, CODICLIE);
                    cmd.ActiveConnection(ado::Connection());
                    exito = true;
                    clientes::Deshace();
                    return;
                }
                if (Rechazo_Previsto(cmd, kRegistra_ErrorEspe)) {
                    Anota_Rechazo(c, CODICLIE, kRutina);
                    if (MensajeAuto) mensajeTexto.clear();
                    clientes::Deshace();
                    return;
                }
                if (r.numero == clientes::kE_FAIL && intento < clientes::kReintentos_EFAIL) {
                    forms::DoEvents();
                    continue;
                }
                Rutinas::Registra_Log_Error(r.numero, r.descripcion);
                Rutinas::Guarda_Pantalla();
                clientes::Deshace();
                if (MensajeAuto) {
                    mensajeTexto = r.descripcion;
                } else {
                    Rutinas::Muestra_Mensaje(r.descripcion);
                }
                return;
            }
        },
        [] { clientes::Deshace(); },
        [&](int32_t) {
            if (!MensajeAuto) return false;
            mensajeTexto = Rutinas::Err().Description;
            return true;
        });
    return completo && exito;
}

}  // namespace

bool TConCli::Cliente_SpRegistra(int32_t CODIUNIC, int32_t CODEMP, int32_t& CODICLIE, int16_t IDMANUAL,
                                 std::string& mensajeTexto, bool MensajeAuto) {
    if (Cliente_SpEjecutaOperacion(*this, CODIUNIC, CODEMP, CODICLIE, IDMANUAL, mensajeTexto, MensajeAuto))
        return true;
    if (MensajeAuto) return false;
    Rutinas::Muestra_Mensaje("Error al registrar el cliente");
    return false;
}

bool TConCli::Cliente_SpRegistraHeader(int32_t CODIUNIC, int32_t CODEMP, int32_t& CODICLIE, bool SIN_DETALLE) {
    constexpr const char* kRutina = "Cliente_SpRegistraHeader";
    bool exito = false;
    const std::vector<Parametro> ps = Parametros_Cabecera(*this, CODIUNIC, CODEMP, CODICLIE, SIN_DETALLE);
    const bool completo = Rutinas::Protege(
        kRutina,
        [&] {
            ado::Command cmd = clientes::Prepara("pa_Cliente_RegistraHeader", ps);
            const clientes::Reporte r = clientes::Ejecuta(cmd);
            if (r.hay) {
                if (Rechazo_Previsto(cmd, kCabecera_ErrorEspe)) Anota_Rechazo(*this, CODICLIE, kRutina);
                // The reported error goes to the handler as the current one.
                vb::Raise(r.numero, r.descripcion);
            }
            Toma_Codigo(cmd, CODICLIE);
            cmd.ActiveConnection(ado::Connection());
            exito = true;
        },
        [] { clientes::Deshace(); });
    return completo && exito;
}
