// The register photo shown in a picture control.
#include "core/identity/identidad.h"

#include <cstdio>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/teclas.h"
#include "forms/controls.h"
#include "vb/strings.h"

namespace {

std::string Comillas(std::string_view s) { return Rutinas::Duplica_Comillas(s); }

// The picture travels through the file "GraTemp" of the program folder, which
// the control then shows. The file stays until the next photo replaces it, so
// that whatever draws the control later still finds it.
void Muestra_Imagen(const vb::Variant& imagen, forms::Control* control) {
    if (imagen.IsNull() || imagen.IsEmpty()) return;
    const std::string& bytes = imagen.StringRef();
    if (imagen.Type() != vb::VarType::ByteArray && imagen.Type() != vb::VarType::String) return;
    if (bytes.empty()) return;
    std::string ruta = Sesion::Carpeta_Programa() + "/GraTemp";
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return;
    size_t escritos = std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (escritos != bytes.size()) return;
    if (auto* p = dynamic_cast<forms::PictureBox*>(control)) p->Picture(ruta);
    else if (auto* i = dynamic_cast<forms::Image*>(control)) i->Picture(ruta);
}

}  // namespace

namespace Rutinas {

void Foto_Padron(std::string_view cedula, forms::Control* picture) {
    Sin_Reporte([&] {
        ado::Connection& con = Conexion_Fotos_Padron();
        if (con.IsNothing() || con.State() != ado::adStateOpen) return;
        std::string c = Limpia_Mascara(cedula);
        if (vb::Len(c) != 11) return;
        ado::Recordset rs = ado::Recordset::New();
        rs.Open("SELECT IMAGEN FROM FOTOS WHERE MUN_CED = '" + Comillas(vb::Mid(c, 1, 3)) + "' AND SEQ_CED = '" +
                    Comillas(vb::Mid(c, 4, 7)) + "' AND VER_CED = '" + Comillas(vb::Mid(c, 11, 1)) + "'",
                con);
        if (rs.State() != ado::adStateOpen) return;
        if (!rs.Eof()) Muestra_Imagen(rs.Fields()["IMAGEN"].Value(), picture);
        rs.Close();
    });
}

}  // namespace Rutinas
