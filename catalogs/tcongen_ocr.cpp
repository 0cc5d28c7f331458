// The recognised text of scanned documents: the lines the OCR tool left in a
// spreadsheet, and the values cut out of them by their printed labels.
#include "catalogs/tcongen.h"

#include "core/errors/maneja_error.h"
#include "core/files/lector_hoja.h"
#include "forms/lists.h"
#include "vb/files.h"
#include "vb/strings.h"

namespace {

// The file as the OCR tool names it; the original's "\" is a separator here.
// Empty when the kind or the reference would name another folder.
std::string Ruta_Ocr(const std::string& carpeta, const std::string& tipo, const std::string& referencia) {
    for (const std::string* parte : {&tipo, &referencia})
        if (parte->find_first_of("/\\") != std::string::npos) return {};
    std::string ruta = vb::Trim(carpeta + tipo + "\\" + referencia + ".xls");
    for (char& c : ruta)
        if (c == '\\') c = '/';
    return ruta;
}

}  // namespace

bool TConGen::OCR_Leer_Excel(const std::string& carpeta, const std::string& tipo, const std::string& referencia,
                             std::string& texto, forms::ListControl& lista) {
    const std::string ruta = Ruta_Ocr(carpeta, tipo, referencia);
    if (ruta.empty() || !(vb::FileExists(ruta) || vb::FolderExists(ruta))) return false;
    return Rutinas::Protege("OCR_Leer_Excel", [&] {
        if (!lector_ocr_) lector_ocr_ = std::make_shared<Rutinas::Lector_Hoja>();
        std::vector<std::string> lineas = lector_ocr_->Primera_Columna(ruta);
        lista.Clear();
        texto.clear();
        for (std::string& linea : lineas) lista.AddItem(std::move(linea));
        for (int32_t i = 0; i < lista.ListCount(); ++i) texto += " " + lista.List(i);
    });
}

std::string TConGen::OCR_Texto_Medio(const std::string& inicio, const std::string& fin, const std::string& texto) {
    std::string valor;
    Rutinas::Protege("OCR_Texto_Medio", [&] {
        const size_t a = texto.find(inicio);
        if (a == std::string::npos) return;
        const std::string resto = texto.substr(a + inicio.size());
        const size_t b = resto.find(fin);
        if (b == std::string::npos) return;
        std::string medio = resto.substr(0, b);
        if (!vb::Trim(medio).empty()) valor = std::move(medio);
    });
    return valor;
}

std::string TConGen::OCR_Linea_Vecina(const forms::ListControl& lista, const std::string& etiqueta, bool antes) {
    for (int32_t i = 0; i < lista.ListCount(); ++i) {
        if (lista.List(i).find(etiqueta) == std::string::npos) continue;
        const int32_t vecina = antes ? i - 1 : i + 1;
        return vecina >= 0 && vecina < lista.ListCount() ? lista.List(vecina) : std::string();
    }
    return {};
}

std::string TConGen::OCR_RetornaFecha(std::string& fecha) {
    static const char* const kMeses[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                         "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    while (fecha.find("  ") != std::string::npos) fecha = vb::Replace(fecha, "  ", " ");
    for (int mes = 0; mes < 12; ++mes) {
        if (fecha.find(kMeses[mes]) == std::string::npos) continue;
        fecha = vb::Replace(fecha, kMeses[mes], (mes < 9 ? "0" : "") + std::to_string(mes + 1));
        break;
    }
    return vb::Replace(vb::Trim(fecha), " ", "/");
}
