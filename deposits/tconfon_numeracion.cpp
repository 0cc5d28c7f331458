// Investment certificates: the numbers the database forms (sequence,
// identifier, standard and regulator's identifiers), the amount in transit at
// the cash desk, and the verification code: the SHA-1 of the holder's name,
// identification and contract number, digested in process from the same line
// of text (ending in CR LF) the outside digest program was given.
#include "deposits/tconfon.h"

#include "ado/ado.h"
#include "core/data/registro_sp.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/files/clssha.h"
#include "core/text/numeros.h"
#include "customers/tconcli.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

using namespace ado;

bool Hay(const vb::Variant& v) { return !v.IsNull() && !v.IsEmpty(); }

int32_t Entero(const vb::Variant& v) { return static_cast<int32_t>(vb::Fix(LVelm::Valor_Numerico(v))); }

}  // namespace

bool TConFon::Inversion_Secuencia(int32_t empresa, int32_t sucursal, int32_t tipo, int32_t& secuencia,
                                  std::string& nuevo_identificador) {
    std::vector<Rutinas::ParametroSP> p{
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODISUCU", adInteger, adParamInput, 0, vb::Variant(sucursal)},
        {"CODITIPO", adInteger, adParamInput, 0, vb::Variant(tipo)},
        {"SECU", adInteger, adParamOutput, 0, vb::Variant()},
        {"NUEVIDEN", adVarChar, adParamOutput, 10, vb::Variant()},
        // The number is taken, not only read.
        {"ACTUALIZA", adInteger, adParamInput, 0, vb::Variant(int32_t{1})},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_Secuencia", "Inversion_Secuencia", p, 0)) return false;
    if (Hay(p[3].valor)) secuencia = Entero(p[3].valor);
    if (Hay(p[4].valor)) nuevo_identificador = vb::Trim(LVelm::Valor_Texto(p[4].valor));
    return true;
}

bool TConFon::Inversion_FormaCodigo(int32_t empresa, int32_t sucursal, int32_t distrito, std::string& identificador) {
    std::vector<Rutinas::ParametroSP> p{
        {"IDENINVE", adVarChar, adParamInputOutput, 13, vb::Variant(identificador)},
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODISUCU", adInteger, adParamInput, 0, vb::Variant(sucursal)},
        {"CODIDIST", adInteger, adParamInput, 0, vb::Variant(distrito)},
        {"MODEINDE", adTinyInt, adParamInput, 0, vb::Variant(int16_t{0})},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_FormaCodigo", "Inversion_FormaCodigo", p, 0)) return false;
    if (Hay(p[0].valor)) identificador = LVelm::Valor_Texto(p[0].valor);
    return true;
}

bool TConFon::Inversion_FormaIdEstandar(int32_t empresa, const std::string& contrato, std::string& estandar,
                                        const std::string& identificador_tipo) {
    std::vector<Rutinas::ParametroSP> p{
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"NUMECONT", adVarChar, adParamInput, 15, vb::Variant(contrato)},
        {"NUEVIDEN", adVarChar, adParamInputOutput, 28, vb::Variant(estandar)},
        {"IDENTIPO", adVarChar, adParamInput, 10, vb::Variant(identificador_tipo)},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_FormaIdEstandar", "Inversion_FormaIdEstandar", p, 0)) return false;
    if (Hay(p[2].valor)) estandar = LVelm::Valor_Texto(p[2].valor);
    return true;
}

bool TConFon::Inversion_Idsuperintendencia(int32_t empresa, int32_t tipo, std::string& identificador,
                                           std::string& identificador_guion) {
    std::vector<Rutinas::ParametroSP> p{
        {"FON_IDEN", adVarChar, adParamOutput, 18, vb::Variant()},
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODITIPO", adInteger, adParamInput, 0, vb::Variant(tipo)},
        {"IDENGUION", adVarChar, adParamOutput, 18, vb::Variant()},
        {"MODEIDEN", adTinyInt, adParamInput, 0, vb::Variant(int16_t{0})},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Inversion_CodigoSuperintendencia", "Inversion_Idsuperintendencia", p, 0))
        return false;
    if (Hay(p[0].valor)) identificador = vb::Trim(LVelm::Valor_Texto(p[0].valor));
    if (Hay(p[3].valor)) identificador_guion = vb::Trim(LVelm::Valor_Texto(p[3].valor));
    return true;
}

bool TConFon::Inversion_Transito(int32_t empresa, int32_t CODIINVE, const std::string& fecha, double& monto,
                                 int32_t& numero) {
    const vb::Variant dia = vb::IsDate(vb::Variant(fecha)) ? vb::Variant(vb::CDate(vb::Variant(fecha)))
                                                           : vb::Variant(vb::Null);
    std::vector<Rutinas::ParametroSP> p{
        {"CODIEMPR", adInteger, adParamInput, 0, vb::Variant(empresa)},
        {"CODIINVE", adInteger, adParamInput, 0, vb::Variant(CODIINVE)},
        {"FECHA", adDate, adParamInput, 0, dia},
        {"MONTTRAN", adDouble, adParamOutput, 0, vb::Variant()},
        {"TRANSI", adInteger, adParamOutput, 0, vb::Variant()},
    };
    if (!Rutinas::Ejecuta_Registro("pa_inversion_Transito", "Inversion_Transito", p, 0)) return false;
    if (Hay(p[3].valor)) monto = LVelm::Valor_Numerico(p[3].valor);
    if (Hay(p[4].valor)) numero = Entero(p[4].valor);
    return true;
}

bool TConFon::Inversion_CreaCodigoVerificacion(int32_t, int32_t, int32_t cliente, const std::string& contrato,
                                               int32_t, std::string& codigo, bool silencioso) {
    codigo.clear();
    auto Avisa = [&](const std::string& texto) {
        if (!silencioso) Rutinas::Muestra_Mensaje(texto);
    };
    bool hecho = false;
    Rutinas::Protege("Inversion_CreaCodigoVerificacion", [&] {
        TConCli cli;
        if (!cli.Cliente_Busca(cliente)) {
            Avisa("El cliente no existe");
            return;
        }
        std::string nombre, identificacion;
        if (cli.CLI_TCL == "F") {
            nombre = vb::Trim(cli.CLI_NOM) + " " + vb::Trim(cli.CLI_APE) + " " + vb::Trim(cli.CLI_APE2);
            if (!cli.CLI_CED.empty() && cli.CLI_CED != "___-_______-_")
                identificacion = cli.CLI_CED;
            else if (!vb::Trim(cli.CLI_PAS).empty())
                identificacion = cli.CLI_PAS;
            else if (!vb::Trim(cli.CLI_RNC).empty())
                identificacion = cli.CLI_RNC;
        } else {
            nombre = vb::Trim(cli.CLI_NOM);
            identificacion = cli.CLI_RNC;
        }
        identificacion = vb::Trim(vb::Replace(vb::Replace(identificacion, "_", ""), "-", ""));
        if (identificacion.empty()) {
            Avisa("El cliente no tiene identificación (Rnc, Pasaporte o Cédula)");
            return;
        }
        // The program was handed a text file of one line: its line end is digested too.
        const std::string texto = vb::Trim(nombre) + identificacion + vb::Trim(contrato) + "\r\n";
        clsSHA sha;
        const std::string resultado = vb::Trim(vb::Left(sha.SHA1(texto), 40));
        if (resultado.empty()) {
            Avisa("El código no fue encontrado");
            return;
        }
        codigo = resultado;
        hecho = true;
    });
    return hecho;
}
