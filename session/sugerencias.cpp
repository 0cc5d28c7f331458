#include "session/sugerencias.h"

#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "forms/dialogs.h"
#include "vb/date.h"
#include "vb/files.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace LVelm {

void Sugerencias() {
    const std::string texto = forms::InputBox("Sugerencia:", "Registro Sugerencias");
    if (texto.empty()) return;
    const int64_t largo = vb::Len(texto);
    if (Sesion::Usuario_Cierre && largo >= 6 && vb::Left(texto, 3) == "SQL" && vb::Right(texto, 3) == "SQL") {
        if (!Rutinas::Confirma_Mensaje("Se procederá a ejecutar Sql.?", true)) return;
        const std::string sentencia = vb::Mid(texto, 4, largo - 6);
        if (Rutinas::Protege("Sugerencias", [&] { TDatCon::ConDat().Execute(sentencia); }))
            Rutinas::Muestra_Mensaje("Todo Super Fine");
        return;
    }
    const std::string ruta = Sesion::Carpeta_Programa() + "/SUGIERE.TXT";
    int numero = 0;
    const bool escrito = Rutinas::Sin_Reporte([&] {
        numero = vb::FreeFile();
        vb::Open(ruta, vb::OpenMode::Append, numero);
        const vb::Date ahora = vb::Now();
        vb::Write(numero, {vb::Variant(Sesion::Codigo_Usuario), vb::Variant(Sesion::Nombre_Usuario),
                           vb::Variant(texto), vb::Variant(vb::Format(ahora, "hh:mm AM/PM")),
                           vb::Variant(vb::Format(ahora, "dd/mm/yyyy"))});
    });
    if (numero) vb::Close(numero);
    if (escrito) Rutinas::Muestra_Mensaje("Gracias por su cooperación");
}

}  // namespace LVelm
