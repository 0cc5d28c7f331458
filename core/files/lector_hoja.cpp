#include "core/files/lector_hoja.h"

#include "vb/convert.h"
#include "vb/variant.h"
#include "xlsx/xlsx.h"

namespace Rutinas {

namespace {
constexpr int32_t kUltimaFila = 65000;
constexpr int kVaciasSeguidas = 5;
}  // namespace

Lector_Hoja::Lector_Hoja() = default;
Lector_Hoja::~Lector_Hoja() = default;

std::vector<std::string> Lector_Hoja::Primera_Columna(const std::string& ruta) {
    if (!excel_) {
        excel_ = std::make_unique<xlsx::Application>();
        // Nobody is to see the workbook or be asked anything on this path.
        excel_->Visible(false);
        excel_->DisplayAlerts(false);
    }
    std::vector<std::string> lineas;
    excel_->WorkbooksOpen(ruta);
    try {
        const xlsx::Worksheet hoja = excel_->ActiveSheet();
        int vacias = 0;
        for (int32_t fila = 1; fila <= kUltimaFila && vacias < kVaciasSeguidas; ++fila) {
            const vb::Variant valor = hoja.Cells(fila, 1).Value();
            if (valor.IsNull()) break;
            std::string texto = vb::CStr(valor);
            vacias = texto.empty() ? vacias + 1 : 0;
            lineas.push_back(std::move(texto));
        }
    } catch (...) {
        excel_->WorkbooksClose();
        throw;
    }
    excel_->WorkbooksClose();
    return lineas;
}

}  // namespace Rutinas
