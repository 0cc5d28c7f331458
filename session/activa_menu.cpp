#include "session/activa_menu.h"

#include <string>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "session/empresa_sucursal.h"
#include "session/ventana_modulo.h"

namespace LVelm {

void Activa_Menu(int32_t usuario, forms::Form* principal) {
    auto* modulo = dynamic_cast<Ventana_Modulo*>(principal);
    if (!modulo) return;
    forms::ControlArray<forms::Menu>* MIrA = modulo->Arreglo_Menu("MIrA");
    auto* MsIrA = dynamic_cast<forms::Menu*>(principal->FindControl("MsIrA"));
    if (!MIrA || !MsIrA) return;
    Rutinas::Protege("Activa_Menu", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TIPOMENU FROM SE_USUA WHERE CODIUSUA = " + std::to_string(usuario));
        if (rs.Eof()) return;
        const std::string tipo = Valor_Texto(rs.Fields()("TIPOMENU").Value());
        rs.Close();
        MsIrA->Visible(false);
        for (int16_t i : MIrA->Indexes())
            if (i > 0) MIrA->Unload(i);
        int16_t n = 0;
        for (size_t p = 0; p < tipo.size(); ++p) {
            if (tipo[p] != '1') continue;
            MsIrA->Visible(true);
            forms::Menu& item = (*MIrA)[n];
            item.Caption(Nombre_Modulo(static_cast<int32_t>(p) + 1));
            item.Visible(true);
            item.Tag(std::to_string(p));
            item.Checked(false);
            if (p + 1 < tipo.size()) {
                ++n;
                if (!MIrA->Exists(n)) MIrA->Load(n);
            }
        }
    });
}

}  // namespace LVelm
