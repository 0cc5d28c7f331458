// The history of entries (who did what to which record) and the extra tax
// data of a payables transaction moved to and from its work row.
#include "ledger/tcontra.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/error.h"

namespace {

// The extra columns of CP_TRAN kept in the work row "OT" of TCPTRAN.
const char* const kTextos[] = {"COMPFISCM", "COMPFSECM"};
const char* const kNumeros[] = {"MONTSERV", "ITBIRETE", "ITBISUPR", "ITBIAGCO", "RENTPERC", "RETERENT",
                                "IMPSELCO", "MONTPROP", "OTROIMPU", "IMSEPACO", "IMPRPACO", "IMOTPACO"};

// Null reads as "" for the texts and 0 for the numbers, as the work row keeps them.
void Copia_Otros(const ado::Recordset& de, ado::Recordset& a) {
    for (const char* c : kNumeros) a(c).Value(vb::Variant(LVelm::Valor_Numerico(de(c).Value())));
    for (const char* c : kTextos) a(c).Value(vb::Variant(LVelm::Valor_Texto(de(c).Value())));
}

}  // namespace

bool TConTra::CO_Historico_Registra(int32_t CODIEMPR, int32_t CODIUSUA, const std::string& TIPOHIST,
                                    const std::string& ENTIHIST, const std::string& CODITRAN,
                                    const std::string& NOTAHIST) {
    bool r = false;
    Rutinas::Protege(
        "Historico_Registra",
        [&] {
            ado::Connection& c = TDatCon::ConDat();
            ado::Command cmd = ado::Command::New();
            cmd.CommandText("pa_Historico_Registrar");
            cmd.CommandType(ado::adCmdStoredProc);
            auto entero = [&](const char* n, int32_t v) {
                ado::Parameter p = cmd.CreateParameter(n, ado::adInteger, ado::adParamInput, 0, vb::Variant(v));
                p.Precision(10);
                cmd.Parameters().Append(p);
            };
            auto texto = [&](const char* n, int32_t ancho, const std::string& v) {
                cmd.Parameters().Append(cmd.CreateParameter(n, ado::adVarChar, ado::adParamInput, ancho, vb::Variant(v)));
            };
            entero("CODIEMPR", CODIEMPR);
            entero("CODIUSUA", CODIUSUA);
            texto("TIPOHIST", 20, TIPOHIST);
            texto("ENTIHIST", 20, ENTIHIST);
            // The key travels as text and becomes the procedure's integer on the way.
            cmd.Parameters().Append(
                cmd.CreateParameter("CODITRAN", ado::adInteger, ado::adParamInput, 0, vb::Variant(vb::CLng(vb::Variant(CODITRAN)))));
            texto("NOTAHIST", 500, NOTAHIST);
            cmd.ActiveConnection(c);
            cmd.CommandTimeout(340);
            c.Errors().Clear();
            cmd.Execute();
            if (c.Errors().Count() > 0) {
                const ado::Error e = c.Errors().Item(0);
                vb::Raise(e.Number(), e.Description(), e.Source());
            }
            r = true;
        },
        [&] { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); });
    return r;
}

bool TConTra::OtrosDatosTransaccion_Inserta(int32_t NUMEMAQU, int32_t CODITRAN, const vb::Variant& definitivo) {
    // Only a flag equal to false loads; any other value, or none, saves.
    bool carga = false;
    if (!definitivo.IsEmpty() && !definitivo.IsNull()) Rutinas::Sin_Reporte([&] { carga = !vb::CBool(definitivo); });
    const std::string maquina = std::to_string(NUMEMAQU);
    const std::string codigo = std::to_string(CODITRAN);
    bool r = false;
    if (carga) {
        Rutinas::Protege("OtrosDatosTransaccion_Inserta", [&] {
            TDatCon::ConDat().Execute("DELETE FROM TCPTRAN WHERE NUMEMAQU = " + maquina + " AND TIPOREGI = 'OT'");
            ado::Recordset trabajo, tran;
            Rutinas::Acceso_Datos(trabajo, "SELECT TOP 1 * FROM TCPTRAN WHERE NUMEMAQU = " + maquina + " AND TIPOREGI = 'OT'");
            Rutinas::Acceso_Datos(tran, "SELECT TOP 1 * FROM CP_TRAN WHERE CODITRAN = " + codigo);
            if (!tran.Eof()) {
                trabajo.AddNew();
                trabajo("NUMEMAQU").Value(vb::Variant(NUMEMAQU));
                trabajo("TIPOREGI").Value(vb::Variant(std::string("OT")));
                trabajo("CODITICO").Value(tran("CODITICO").Value());
                Copia_Otros(tran, trabajo);
                trabajo.Update();
            }
            trabajo.Close();
            tran.Close();
            r = true;
        });
        return r;
    }
    if (CODITRAN < 1) return false;
    Rutinas::Protege("OtrosDatosTransaccion_Inserta", [&] {
        ado::Recordset trabajo, tran;
        Rutinas::Acceso_Datos(tran, "SELECT TOP 1 * FROM CP_TRAN WHERE CODITRAN = " + codigo);
        Rutinas::Acceso_Datos(trabajo, "SELECT * FROM TCPTRAN WHERE NUMEMAQU = " + maquina + " AND TIPOREGI = 'OT'");
        if (!tran.Eof() && !trabajo.Eof()) {
            Copia_Otros(trabajo, tran);
            tran.Update();
        }
        trabajo.Close();
        tran.Close();
        r = true;
    });
    return r;
}
