#pragma once
// The workbooks held in memory, shared by the object model, the writer and
// the two readers.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vb/variant.h"
#include "xlsx/xlsx.h"

namespace xlsx::detail {

constexpr int32_t kMaxFilas = 1048576;
constexpr int32_t kMaxColumnas = 16384;
constexpr double kAnchoDefecto = 8.43;

struct Estilo {
    std::string formato = "General";
    int32_t horizontal = xlGeneral;
    int32_t vertical = xlBottom;
    bool ajustar = false;
    int32_t orientacion = 0;
    bool sangria_auto = false;
    int32_t sangria = 0;
    bool reducir = false;
    int32_t lectura = xlContext;
    bool negrita = false;
    std::string fuente;      // empty: the application's standard font
    double tamano = 0;       // 0: the standard size
    bool operator==(const Estilo&) const = default;
};

struct Celda {
    vb::Variant valor;
    int estilo = -1;  // -1: the column's style
};

struct Columna {
    double ancho = -1;  // -1: default width
    int estilo = 0;
};

struct Area {
    int32_t r1, c1, r2, c2;
    bool Contiene(int32_t r, int32_t c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
};

struct Hoja {
    std::string nombre;
    std::map<std::pair<int32_t, int32_t>, Celda> celdas;  // (row, column)
    std::map<int32_t, Columna> columnas;
    std::vector<Area> combinadas;
};

struct Libro {
    std::string ruta;    // empty before the first save
    std::string nombre;  // "Libro1" …
    std::vector<Hoja> hojas;
    std::vector<Estilo> estilos{Estilo{}};  // 0 is the default style
    int32_t activa = 0;
    bool guardado = true;
    bool cerrado = false;

    int Estilo_Indice(const Estilo& e);
    const Estilo& Estilo_De(const Hoja& h, int32_t fila, int32_t columna) const;
};

struct App {
    std::vector<std::shared_ptr<Libro>> libros;
    int32_t activo = -1;
    int32_t contador_libros = 0;
    bool visible = false;
    bool alertas = true;
    std::string fuente = "Calibri";
    double tamano = 11;
    // The selection.
    std::shared_ptr<Libro> sel_libro;
    int32_t sel_hoja = 0;
    Area sel{1, 1, 1, 1};
};

[[noreturn]] void Falla(const std::string& descripcion);

// Writes the workbook as .xlsx at `ruta`.
void Escribe(const App& app, const Libro& libro, const std::string& ruta);
// Reads .xlsx or .xls (told from the content) into `libro`.
void Lee(const std::string& ruta, Libro& libro);
void Lee_Xlsx(const std::string& ruta, Libro& libro);
void Lee_Xls(const std::string& ruta, Libro& libro);

// A format that shows dates (d, m, y outside quotes and brackets; h alone is time).
bool Formato_Fecha(const std::string& formato);

}  // namespace xlsx::detail
