#include "core/files/modexcel.h"

#include "core/errors/maneja_error.h"
#include "core/files/columnas_excel.h"
#include "vb/strings.h"
#include "xlsx/xlsx.h"

namespace ModExcel {

bool CombinarCentrarExcel(std::string primera, std::string ultima, xlsx::Application& excel, int32_t alineacion) {
    if (primera.empty() || ultima.empty()) return true;
    primera = vb::Replace(primera, "$", "");
    ultima = vb::Replace(ultima, "$", "");
    return Rutinas::Protege("CombinarCentrarExcel", [&] {
        excel.GetRange(primera + ":" + ultima).Select();
        auto sel = excel.Selection();
        switch (alineacion) {
            case 0: sel.HorizontalAlignment(xlsx::xlCenter); break;
            case 1: sel.HorizontalAlignment(xlsx::xlLeft); break;
            case 2: sel.HorizontalAlignment(xlsx::xlRight); break;
            default: break;
        }
        sel.VerticalAlignment(xlsx::xlCenter);
        sel.WrapText(false);
        sel.Orientation(0);
        sel.AddIndent(false);
        sel.IndentLevel(0);
        sel.ShrinkToFit(false);
        sel.ReadingOrder(xlsx::xlContext);
        sel.MergeCells(true);
        excel.GetRange("A1").Select();
    });
}

void Formato_Columna_Excel(int32_t& columna, xlsx::Application& excel, double ancho, std::string_view formato) {
    const std::string letras = LVelm::Letras_Columna(columna);
    excel.Columns(letras + ":" + letras).Select();
    excel.Selection().ColumnWidth(ancho);
    excel.Selection().NumberFormat(formato);
    ++columna;
}

void Ajusta_Columnas_Excel(xlsx::Application& excel) {
    excel.Columns("A:IV").Select();
    excel.Selection().Columns().AutoFit();
    excel.GetRange("A1:A1").Select();
}

int32_t Contador_Siguiente(int32_t& contador) {
    if (contador <= 0) contador = 1;
    return contador++;
}

}  // namespace ModExcel
