#pragma once
// What the report control's own files share: the report definition read from
// a report file, the page model the runner fills and the PDF writer draws.
#include <string>
#include <vector>

namespace report::detail {

struct Columna {
    std::string campo;         // field of the table, as the rows name it
    std::string titulo;        // column heading
    int ancho = 0;             // characters; 0: from the data
    std::string formato;       // a Format pattern ("#,##0.00", "dd/mm/yyyy"); "" plain
};

// A line of a form: a label with its value ("Préstamo:  P-000101"), or a
// free line of text. The value is a template: {CAMPO}, {CAMPO|formato} and
// {@FORMULA} take the row's field and the formula's value.
struct Renglon {
    std::string etiqueta;      // "" for a free line
    std::string plantilla;
    bool libre = false;
};

// How the rows are laid out: a list under column headings, one form per row
// (receipts, slips), or one row per printed line at the line number a field
// gives (a passbook page, whose headings are printed on the paper).
enum class Tipo { Lista, Ficha, Lineas };

// A report file in the declarative format (see report.h for every key).
// A file that holds none of the keys (a design of another engine, an empty
// file) is a report without a definition of its own.
struct Definicion {
    bool propia = false;
    Tipo tipo = Tipo::Lista;
    std::string titulo;
    std::string tabla;
    std::vector<std::string> formulas;    // upper case
    std::vector<std::string> encabezado;
    std::vector<Columna> columnas;
    std::vector<Renglon> ficha;
    std::vector<std::string> pie;         // lines after the rows
    std::string grupo;
    std::string grupo_titulo;
    std::vector<std::string> totales;
    std::vector<std::string> orden;       // "+CAMPO" / "-CAMPO"
    std::string linea;                    // Lineas: the field with the line number
    bool horizontal = false;
    double papel_ancho = 210, papel_alto = 297;  // millimetres, upright
    double margen = 12.7;                        // millimetres
    double interlineado = 0;                     // points; 0: from the type size
};

// Reads the report file; raises 20504 when it cannot be read and 20515 when
// a definition of ours is malformed or names the work number.
Definicion Lee_Definicion(const std::string& ruta);

// Columns a printed report never shows: the work number that keys a
// window's rows in the work tables and the internal codes of the records.
bool Columna_Interna(const std::string& campo);

// Text read from a file or a database: kept when it is UTF-8, read as
// Windows-1252 otherwise.
std::string Texto_Seguro(const std::string& s);

// ---- the page model
struct Celda {
    std::string texto;
    bool derecha = false;
};

enum class Linea_Tipo { Fila, Grupo, Subtotal, Total, Nota, Ficha, Salto };

struct Linea {
    Linea_Tipo tipo = Linea_Tipo::Fila;
    std::vector<Celda> celdas;  // Fila, Subtotal, Total: one per column
    std::string texto;          // Grupo, Nota, Ficha (the value)
    std::string etiqueta;       // Ficha ("" for a free line)
    int renglon = 0;            // Lineas: the line of the page, from 1
};

struct Documento {
    Tipo tipo = Tipo::Lista;
    std::vector<std::string> encabezado;  // lines above the title
    std::string titulo;
    std::vector<std::string> titulos;     // column headings
    std::vector<int> anchos;              // characters per column
    std::vector<bool> derecha;
    std::vector<Linea> lineas;
    std::vector<std::string> pie;
    bool horizontal = false;
    double papel_ancho = 210, papel_alto = 297, margen = 12.7, interlineado = 0;
};

// Draws the document as PDF into `ruta`; raises 75 when the file cannot be written.
void Escribe_Pdf(const Documento& doc, const std::string& ruta);

}  // namespace report::detail
