// What other modules ask of a customer before he takes part in an operation:
// his state (a black-listed one may have his notes shown), whether he or a
// person of his name stands in a rejected application, in how many loans or
// open applications he is co-debtor or co-applicant, whether his occupation
// bars loans; and the change of his state through the database.
#include "customers/tconcli.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "customers/procedimiento_cliente.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {
std::string N(long long v) { return std::to_string(v); }
}  // namespace

bool TConCli::Cliente_VerificaEstado(int32_t CODICLIE, bool PresentarNota) {
    bool valido = false;
    std::string estado;
    bool hay = false;
    if (!Rutinas::Protege("Cliente_VerificaEstado", [&] {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE CODICLIE = " + N(CODICLIE));
            hay = !rs.Eof();
            if (hay) estado = vb::Trim(LVelm::Valor_Texto(rs("ESTACLIE").Value()));
            rs.Close();
        }))
        return false;
    if (!hay) return false;
    if (estado == "A" || estado == "I" || estado == "R" || estado == "P") return true;
    if (estado == "L" && PresentarNota &&
        Rutinas::Confirma_Mensaje("El cliente está en estado lista negra, desea ver notas?", true)) {
        Rutinas::Protege("Cliente_VerificaEstado", [&] {
            std::shared_ptr<forms::Form> f = forms::Create("Fgevino");
            f->Member("CODICLIE", vb::Variant(CODICLIE));
            f->Show(forms::vbModal);
            forms::Unload(*f);
        });
    }
    return valido;
}

bool TConCli::Cliente_CambiaEstado(int32_t empresa, int32_t CODICLIE, std::string_view ESTANUEV, int32_t usuario,
                                   std::string_view nota) {
    bool exito = false;
    const std::vector<clientes::Parametro> ps = {
        {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, -1, empresa},
        {"CODICLIE", ado::adInteger, ado::adParamInput, 0, -1, CODICLIE},
        {"ESTANUEV", ado::adVarChar, ado::adParamInput, 1, -1, vb::Variant(std::string(ESTANUEV))},
        {"CODIUSUA", ado::adInteger, ado::adParamInput, 0, -1, usuario},
        {"DESCNOTA", ado::adVarChar, ado::adParamInput, 3000, -1, vb::Variant(std::string(nota))},
        {"sinCommit", ado::adBoolean, ado::adParamInput, 0, -1, false},
    };
    const bool completo = Rutinas::Protege(
        "Cliente_CambiaEstado",
        [&] {
            ado::Command cmd = clientes::Prepara("pa_Cliente_CambiaEstado", ps);
            if (!clientes::Ejecuta_Informando(cmd)) return;
            cmd.ActiveConnection(ado::Connection());
            exito = true;
            clientes::Deshace();
        },
        [] { clientes::Deshace(); });
    return completo && exito;
}

bool TConCli::Cliente_TieneRechazo(int32_t empresa, int32_t CODICLIE, std::string& nombre, std::string& apellido1,
                                   std::string& apellido2, std::string& mensaje) {
    mensaje.clear();
    bool hay = false;
    Rutinas::Protege("Cliente_TieneRechazo", [&] {
        ado::Recordset rs;
        if (CODICLIE > 0) {
            Rutinas::Acceso_Datos(rs, "SELECT NOMBCLIE, APELCLI1, APELCLI2 FROM GE_CLIE WHERE CODICLIE = " + N(CODICLIE));
            if (!rs.Eof()) {
                nombre = LVelm::Valor_Texto(rs("NOMBCLIE").Value());
                apellido1 = LVelm::Valor_Texto(rs("APELCLI1").Value());
                apellido2 = LVelm::Valor_Texto(rs("APELCLI2").Value());
            }
            rs.Close();
        }
        const std::string n = Rutinas::Duplica_Comillas(nombre), a1 = Rutinas::Duplica_Comillas(apellido1),
                          a2 = Rutinas::Duplica_Comillas(apellido2);
        auto mismos = [&](const char* cn, const char* c1, const char* c2) {
            return std::string("(ISNULL(") + cn + ",'')='" + n + "' AND ISNULL(" + c1 + ",'')='" + a1 +
                   "' AND ISNULL(" + c2 + ",'')='" + a2 + "')";
        };
        std::string cond = mismos("PR_SOLI.NOMBSOLI", "PR_SOLI.APELSOL1", "PR_SOLI.APELSOL2") + " OR " +
                           mismos("PR_SOCO.NOMBCOSO", "PR_SOCO.APELCOS1", "PR_SOCO.APELCOS2") + " OR " +
                           mismos("GE_CLIE.NOMBCLIE", "GE_CLIE.APELCLI1", "GE_CLIE.APELCLI2") + " OR " +
                           mismos("Qprsocys.NOMBCONY", "Qprsocys.APELCON1", "Qprsocys.APELCON2") + " OR " +
                           mismos("Qprsocyc.NOMBCONY", "Qprsocyc.APELCON1", "Qprsocyc.APELCON2");
        if (CODICLIE > 0) {
            const std::string c = N(CODICLIE);
            cond = "ISNULL(PR_SOLI.CLIESOLI,0)=" + c + " OR ISNULL(PR_SOCO.CLIECOSO,0)=" + c +
                   " OR ISNULL(PR_SODU.CODICLIE,0)=" + c + " OR ISNULL(Qprsocys.CLIECONY,0)=" + c +
                   " OR ISNULL(Qprsocyc.CLIECONY,0)=" + c + " OR " + cond;
        }
        Rutinas::Acceso_Datos(
            rs, "SELECT DISTINCT PR_SOLI.CODISOLI, PR_SOLI.FECHSOLI FROM PR_SOLI "
                "LEFT JOIN Qprsocyc ON Qprsocyc.CODISOLI = PR_SOLI.CODISOLI "
                "LEFT JOIN Qprsocys ON Qprsocys.CODISOLI = PR_SOLI.CODISOLI "
                "LEFT JOIN PR_SODU ON PR_SODU.CODISOLI = PR_SOLI.CODISOLI "
                "LEFT JOIN GE_CLIE ON GE_CLIE.CODICLIE = PR_SODU.CODICLIE "
                "LEFT JOIN PR_SOCO ON PR_SOCO.CODISOLI = PR_SOLI.CODISOLI "
                "WHERE PR_SOLI.CODIEMPR = " + N(empresa) + " AND PR_SOLI.ESTASOLI = 'R' AND (" + cond +
                ") ORDER BY PR_SOLI.FECHSOLI DESC");
        for (; !rs.Eof(); rs.MoveNext()) {
            hay = true;
            ado::Recordset s;
            Rutinas::Acceso_Datos(s, "SELECT TOP 1 * FROM Qprsoli WHERE CODISOLI = " +
                                         N(static_cast<long long>(LVelm::Valor_Numerico(rs("CODISOLI").Value()))));
            if (!s.Eof()) {
                const vb::Variant f = s("FECHSOLI").Value();
                mensaje += std::string(mensaje.empty() ? "" : "\r\n") + "Solicitud No.: " +
                           LVelm::Valor_Texto(s("NUMESOLI").Value()) + " Fecha: " +
                           (f.IsNull() ? std::string() : vb::Format(vb::CDate(f), "dd/mm/yyyy"));
                const std::string razon = vb::Trim(LVelm::Valor_Texto(s("DESCRECH").Value()));
                if (!razon.empty()) mensaje += " Razón de Rechazo: " + razon;
            }
            s.Close();
        }
        rs.Close();
    });
    return hay;
}

namespace {
// Counts the rows of `sql` and lists one column of them, joined by ", ".
void Cuenta_Y_Lista(const char* rutina, const std::string& sql, const char* columna, int32_t& cantidad,
                    std::string& mensaje) {
    mensaje.clear();
    cantidad = 0;
    Rutinas::Protege(rutina, [&] {
        cantidad = 0;
        mensaje.clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            ++cantidad;
            mensaje += (mensaje.empty() ? "" : ", ") + LVelm::Valor_Texto(rs(columna).Value());
        }
        rs.Close();
    });
}
}  // namespace

void TConCli::Cliente_CantidadCodeudorGarante(int32_t empresa, int32_t CODICLIE, bool EvaluaPrestamosCliente,
                                              int32_t& cantidad, std::string& mensaje) {
    const std::string c = N(CODICLIE);
    Cuenta_Y_Lista("Cliente_CantidadCodeudorGarante",
                   "SELECT NUMECONT FROM Qprcode WHERE CODIEMPR = " + N(empresa) + " AND (CLIEDEUD = " + c +
                       " OR CLIECOSO = " + c + (EvaluaPrestamosCliente ? " OR CLIESOLI = " + c : std::string()) + ")",
                   "NUMECONT", cantidad, mensaje);
}

void TConCli::Cliente_CantidadSolicitud(int32_t empresa, int32_t CODICLIE, int32_t& cantidad, std::string& mensaje) {
    const std::string c = N(CODICLIE);
    Cuenta_Y_Lista("Cliente_CantidadSolicitud",
                   "SELECT * FROM QPRCODE1 WHERE CODIEMPR = " + N(empresa) + " AND ESTASOLI <> 'I' AND (CLIECOSO = " +
                       c + " OR CLIEDEUD = " + c + ")",
                   "NUMESOLI", cantidad, mensaje);
}

bool TConCli::Cliente_OcupacionNoPermitePrestamos(int32_t CODICLIE) {
    return Rutinas::Select_Existe(
        "SELECT TOP 1 GE_CLIE.CODICLIE FROM GE_CLIE INNER JOIN GE_OCUP ON GE_OCUP.CODIOCUP = GE_CLIE.CODIOCUP WHERE "
        "GE_CLIE.CODICLIE = " + N(CODICLIE) + " AND ISNULL(GE_OCUP.NOPEPRES, 0) = 1");
}
