#include "customers/fgevino.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string Palabra_Estado(const std::string& e) {
    if (e == "A") return "ACTIVO";
    if (e == "I") return "INACTIVO";
    if (e == "P") return "PASIVO";
    if (e == "R") return "RETIRADO";
    if (e == "L") return "LISTA NEGRA";
    return "OTRO";
}

std::string Palabra_Origen(const std::string& o) {
    if (o == "RE") return "Registro de Nota";
    if (o == "ES") return "Cambio de Estado";
    if (o == "LN") return "Lista Negra";
    return "Indeterminado";
}

// "YYYY/MM/DD HH:MM:SS" as stored → "DD/MM/YYYY hh:mm:ss".
std::string Fecha_Vista(const std::string& f) {
    if (f.size() < 10) return f;
    std::string r = f.substr(8, 2) + "/" + f.substr(5, 2) + "/" + f.substr(0, 4);
    if (f.size() > 11) r += " " + f.substr(11);
    return r;
}

}  // namespace

Fgevino::Fgevino() : Form("Fgevino") {
    Caption("Visualización de notas del cliente");
    Width(9600);
    Height(6600);
    forms::LabelFor(CAMPINFO[0], "Cliente:");
    forms::LabelFor(CAMPINFO[1], "Identificación:");
    forms::LabelFor(CAMPINFO[2], "Estado:");
    for (int16_t i = 0; i < 3; ++i) CAMPINFO[i].Locked(true);
    LvNota.View(3);
    LvNota.Width(8400);
    LvNota.Height(3000);
    LvNota.FullRowSelect(true);
    LvNota.AddColumn(-1, "", "Fecha y Hora", 2200);
    LvNota.AddColumn(-1, "", "Origen", 2100);
    LvNota.AddColumn(-1, "", "Nombre del Usuario", 2000);
    forms::LabelFor(DESNOT, "Nota:");
    DESNOT.MultiLine(true);
    DESNOT.Width(8400);
    DESNOT.Height(1500);
    DESNOT.Locked(true);
    Command1.Caption("Salida");
    Command1.Cancel(true);
    Label1.Caption("Presione la tecla <ESC> para salir.");
    Expose("CODICLIE", CODICLIE);
    Expose("PresentarTodo", PresentarTodo);
    LvNota.Click = [this] { Muestra_Nota(); };
    LvNota.KeyUp = [this](int16_t&, int16_t) { Muestra_Nota(); };
    Command1.Click = [this] { forms::Unload(*this); };
}

void Fgevino::Muestra_Nota() {
    Rutinas::Protege("LvNota_Click", [&] {
        if (LvNota.ItemCount() == 0) return;
        if (forms::ListItem* it = LvNota.SelectedItem()) DESNOT.Text(vb::Trim(it->Tag));
    });
}

void Fgevino::Form_Load() {
    bool cerrar = false;
    Rutinas::Protege("Form_Load", [&] {
        Rutinas::Formato_Formulario(*this);
        Caption("Visualización de notas del cliente  (" + Sesion::Nombre_Empresa + ")");
        TConCli cli;
        if (!cli.Cliente_Busca(CODICLIE)) {
            Rutinas::Muestra_Mensaje("No se pudo buscar el cliente");
            cerrar = true;
            return;
        }
        std::string estado = Palabra_Estado(vb::Trim(cli.CLI_EST));
        if (Columnas::Es_Fecha(cli.CLI_FEE)) estado += " DESDE EL " + vb::Format(vb::CDate(cli.CLI_FEE), "dd/mm/yyyy");
        CAMPINFO[2].Text(estado);
        std::string ide;
        auto parte = [&](const std::string& s) { ide += (ide.empty() ? "" : "; ") + s; };
        const std::string ced = vb::Trim(cli.CLI_CED);
        if (!ced.empty() && ced != "___-_______-_") parte("Cédula: " + cli.CLI_CED);
        if (!vb::Trim(cli.CLI_RNC).empty()) parte("RNC: " + cli.CLI_RNC);
        if (!vb::Trim(cli.CLI_PAS).empty()) parte("Pasaporte: " + cli.CLI_PAS);
        CAMPINFO[1].Text(ide);
        CAMPINFO[0].Text(Rutinas::Formato_Guion(cli.CLI_IDE) + " " +
                         vb::Trim(vb::Trim(cli.CLI_NOM) + " " + vb::Trim(cli.CLI_APE) + " " + vb::Trim(cli.CLI_APE2)));
        LvNota.ClearItems();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qgeclno WHERE CODICLIE = " + std::to_string(CODICLIE) +
                                      (PresentarTodo ? "" : " AND ISNULL(PRESNOTA, 0) = 1") + " ORDER BY FECHCLNO DESC ");
        for (; !rs.Eof(); rs.MoveNext()) {
            forms::ListItem& it = LvNota.AddItem(-1, "", Fecha_Vista(LVelm::Valor_Texto(rs("FECHCLNO").Value())));
            it.Tag = LVelm::Valor_Texto(rs("DESCNOTA").Value());
            it.SubItems(1, Palabra_Origen(vb::Trim(LVelm::Valor_Texto(rs("ORIGCLNO").Value()))));
            it.SubItems(2, LVelm::Valor_Texto(rs("NOMBUSUA").Value()));
        }
        rs.Close();
        if (LvNota.ItemCount() > 0) {
            LvNota.SelectedItem(&LvNota.Item(1));
            DESNOT.Text(vb::Trim(LvNota.Item(1).Tag));
        }
    });
    if (cerrar) forms::Unload(*this);
}

void Fgevino::Form_Unload(int16_t& Cancel) { (void)Cancel; }

namespace Clientes_Ventanas {
void Registra_Ventanas() { forms::Register<Fgevino>("Fgevino"); }
}  // namespace Clientes_Ventanas
