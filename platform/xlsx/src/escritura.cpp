// Workbooks written as .xlsx through libxlsxwriter.
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "modelo.h"
#include "vb/error.h"

namespace xlsx::detail {

namespace {

uint8_t Horizontal(int32_t v) {
    switch (v) {
        case xlCenter: return LXW_ALIGN_CENTER;
        case xlLeft: return LXW_ALIGN_LEFT;
        case xlRight: return LXW_ALIGN_RIGHT;
        default: return LXW_ALIGN_NONE;
    }
}

uint8_t Vertical(int32_t v) {
    switch (v) {
        case xlCenter: return LXW_ALIGN_VERTICAL_CENTER;
        case xlTop: return LXW_ALIGN_VERTICAL_TOP;
        default: return LXW_ALIGN_NONE;  // bottom is the default
    }
}

class Formatos {
public:
    Formatos(lxw_workbook* wb, const App& app, const Libro& libro) : wb_(wb), app_(app), libro_(libro) {}

    // The format of a style; dates without a date format are shown DD/MM/YYYY.
    lxw_format* De(int estilo, bool fecha, bool con_hora) {
        const Estilo& e = libro_.estilos[size_t(estilo)];
        const bool formato_fecha = fecha && !Formato_Fecha(e.formato);
        const int clave = estilo * 4 + (formato_fecha ? (con_hora ? 2 : 1) : 0);
        if (auto it = cache_.find(clave); it != cache_.end()) return it->second;
        const bool fuente_std = app_.fuente == "Calibri" && app_.tamano == 11;
        if (estilo == 0 && !formato_fecha && fuente_std) return cache_[clave] = nullptr;

        lxw_format* f = workbook_add_format(wb_);
        if (formato_fecha) format_set_num_format(f, con_hora ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy");
        else if (e.formato != "General") format_set_num_format(f, e.formato.c_str());
        if (uint8_t h = Horizontal(e.horizontal)) format_set_align(f, h);
        if (uint8_t v = Vertical(e.vertical)) format_set_align(f, v);
        if (e.ajustar) format_set_text_wrap(f);
        if (e.orientacion >= -90 && e.orientacion <= 90 && e.orientacion != 0) format_set_rotation(f, int16_t(e.orientacion));
        if (e.sangria > 0) format_set_indent(f, uint8_t(std::min(e.sangria, 250)));
        if (e.reducir) format_set_shrink(f);
        if (e.lectura == xlLTR) format_set_reading_order(f, 1);
        if (e.lectura == xlRTL) format_set_reading_order(f, 2);
        if (e.negrita) format_set_bold(f);
        const std::string& fuente = e.fuente.empty() ? app_.fuente : e.fuente;
        if (fuente != "Calibri") format_set_font_name(f, fuente.c_str());
        const double tam = e.tamano > 0 ? e.tamano : app_.tamano;
        if (tam != 11) format_set_font_size(f, tam);
        return cache_[clave] = f;
    }

private:
    lxw_workbook* wb_;
    const App& app_;
    const Libro& libro_;
    std::map<int, lxw_format*> cache_;
};

void Comprueba(lxw_error e, const std::string& que) {
    if (e != LXW_NO_ERROR) Falla("No se pudo escribir la hoja de cálculo (" + que + "): " + lxw_strerror(e));
}

}  // namespace

void Escribe(const App& app, const Libro& libro, const std::string& ruta) {
    // Written beside the target and moved over it, so that a failure never
    // leaves half a workbook where the old one was.
    const std::string temporal = ruta + ".tmp-xlsx";
    lxw_workbook* wb = workbook_new(temporal.c_str());
    if (!wb) Falla("No se pudo crear el archivo " + ruta);
    Formatos formatos(wb, app, libro);
    try {
        for (size_t i = 0; i < libro.hojas.size(); ++i) {
            const Hoja& h = libro.hojas[i];
            lxw_worksheet* ws = workbook_add_worksheet(wb, h.nombre.c_str());
            if (!ws) Falla("Nombre de hoja no válido: " + h.nombre);
            for (const auto& [c, col] : h.columnas) {
                if (col.ancho < 0 && col.estilo == 0) continue;
                Comprueba(worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1),
                                               col.ancho < 0 ? LXW_DEF_COL_WIDTH : col.ancho,
                                               col.estilo ? formatos.De(col.estilo, false, false) : nullptr),
                          "columna");
            }
            for (const auto& a : h.combinadas) {
                const Celda* primera = nullptr;
                if (auto it = h.celdas.find({a.r1, a.c1}); it != h.celdas.end()) primera = &it->second;
                int estilo = primera && primera->estilo >= 0 ? primera->estilo : 0;
                Comprueba(worksheet_merge_range(ws, lxw_row_t(a.r1 - 1), lxw_col_t(a.c1 - 1), lxw_row_t(a.r2 - 1),
                                                lxw_col_t(a.c2 - 1), "", formatos.De(estilo, false, false)),
                          "celdas combinadas");
            }
            for (const auto& [pos, celda] : h.celdas) {
                const lxw_row_t r = lxw_row_t(pos.first - 1);
                const lxw_col_t c = lxw_col_t(pos.second - 1);
                int estilo = celda.estilo;
                if (estilo < 0) {
                    auto it = h.columnas.find(pos.second);
                    estilo = it == h.columnas.end() ? 0 : it->second.estilo;
                }
                const vb::Variant& v = celda.valor;
                switch (v.Type()) {
                    case vb::VarType::Empty:
                    case vb::VarType::Null:
                        if (lxw_format* f = formatos.De(estilo, false, false)) Comprueba(worksheet_write_blank(ws, r, c, f), "celda");
                        break;
                    case vb::VarType::String:
                        Comprueba(worksheet_write_string(ws, r, c, v.StringRef().c_str(), formatos.De(estilo, false, false)),
                                  "celda");
                        break;
                    case vb::VarType::Boolean:
                        Comprueba(worksheet_write_boolean(ws, r, c, v.ToBool(), formatos.De(estilo, false, false)), "celda");
                        break;
                    case vb::VarType::Date: {
                        const double s = v.ToDate().serial;
                        Comprueba(worksheet_write_number(ws, r, c, s, formatos.De(estilo, true, s != std::floor(s))),
                                  "celda");
                        break;
                    }
                    case vb::VarType::ByteArray:
                        Falla("Una celda no puede guardar datos binarios");
                    default:
                        Comprueba(worksheet_write_number(ws, r, c, v.ToDouble(), formatos.De(estilo, false, false)), "celda");
                        break;
                }
            }
            if (int32_t(i) == libro.activa) worksheet_activate(ws);
            if (app.sel_libro.get() == &libro && app.sel_hoja == int32_t(i) && app.sel.r2 < kMaxFilas)
                worksheet_set_selection(ws, lxw_row_t(app.sel.r1 - 1), lxw_col_t(app.sel.c1 - 1),
                                        lxw_row_t(app.sel.r2 - 1), lxw_col_t(app.sel.c2 - 1));
        }
    } catch (...) {
        // Nothing of it is kept: the half-built workbook is written to the
        // temporary name and removed.
        workbook_close(wb);
        std::remove(temporal.c_str());
        throw;
    }
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        std::remove(temporal.c_str());
        Falla("No se pudo guardar el archivo " + ruta + ": " + lxw_strerror(e));
    }
    std::error_code ec;
    std::filesystem::rename(temporal, ruta, ec);
    if (ec) {
        std::filesystem::remove(temporal, ec);
        Falla("No se pudo guardar el archivo " + ruta);
    }
}

}  // namespace xlsx::detail
