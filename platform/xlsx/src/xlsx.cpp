#include "xlsx/xlsx.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "modelo.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace xlsx {

namespace detail {

void Falla(const std::string& descripcion) { vb::Raise(ErrAplicacion, descripcion, "Excel"); }

int Libro::Estilo_Indice(const Estilo& e) {
    for (size_t i = 0; i < estilos.size(); ++i)
        if (estilos[i] == e) return int(i);
    estilos.push_back(e);
    return int(estilos.size() - 1);
}

const Estilo& Libro::Estilo_De(const Hoja& h, int32_t fila, int32_t columna) const {
    if (auto it = h.celdas.find({fila, columna}); it != h.celdas.end() && it->second.estilo >= 0)
        return estilos[size_t(it->second.estilo)];
    if (auto it = h.columnas.find(columna); it != h.columnas.end()) return estilos[size_t(it->second.estilo)];
    return estilos[0];
}

bool Formato_Fecha(const std::string& f) {
    bool comillas = false, corchete = false;
    for (char c : f) {
        if (c == '"') comillas = !comillas;
        else if (!comillas && c == '[') corchete = true;
        else if (!comillas && c == ']') corchete = false;
        else if (!comillas && !corchete) {
            const char l = char(std::tolower(uint8_t(c)));
            if (l == 'd' || l == 'y' || l == 'm') return true;
        }
    }
    return false;
}

}  // namespace detail

using detail::Area;
using detail::Estilo;
using detail::Falla;

namespace {

std::string Mayusculas(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = char(std::toupper(uint8_t(c)));
    return out;
}

// One side of an address: letters and/or digits, "$" ignored; 0 for a part
// that is absent, -1 for one that is there but out of the sheet.
bool Parte(std::string_view s, int32_t& fila, int32_t& columna) {
    fila = 0;
    columna = 0;
    size_t i = 0;
    if (i < s.size() && s[i] == '$') ++i;
    const size_t letras = i;
    while (i < s.size() && std::isalpha(uint8_t(s[i]))) {
        columna = std::min(columna * 26 + (std::toupper(uint8_t(s[i])) - 'A' + 1), detail::kMaxColumnas + 1);
        ++i;
    }
    const bool hay_letras = i > letras;
    if (i < s.size() && s[i] == '$') ++i;
    const size_t digitos = i;
    while (i < s.size() && std::isdigit(uint8_t(s[i]))) {
        fila = std::min(fila * 10 + (s[i] - '0'), detail::kMaxFilas + 1);
        ++i;
    }
    const bool hay_digitos = i > digitos;
    if (i != s.size() || (!hay_letras && !hay_digitos)) return false;
    if (hay_letras && (columna < 1 || columna > detail::kMaxColumnas)) return false;
    if (hay_digitos && (fila < 1 || fila > detail::kMaxFilas)) return false;
    return true;
}

Area Direccion(std::string_view texto) {
    std::string t;
    for (char c : texto)
        if (c != ' ') t += c;
    const auto dos = t.find(':');
    int32_t f1, c1, f2, c2;
    const std::string_view a = std::string_view(t).substr(0, dos);
    const std::string_view b = dos == std::string::npos ? a : std::string_view(t).substr(dos + 1);
    if (!Parte(a, f1, c1) || !Parte(b, f2, c2)) Falla("Referencia de celdas no válida: " + std::string(texto));
    // Whole columns ("B:B") or whole rows ("3:3") only with both sides given.
    if (dos != std::string::npos && f1 == 0 && f2 == 0 && c1 > 0 && c2 > 0) {
        f1 = 1;
        f2 = detail::kMaxFilas;
    } else if (dos != std::string::npos && c1 == 0 && c2 == 0 && f1 > 0 && f2 > 0) {
        c1 = 1;
        c2 = detail::kMaxColumnas;
    } else if (f1 == 0 || f2 == 0 || c1 == 0 || c2 == 0) {
        Falla("Referencia de celdas no válida: " + std::string(texto));
    }
    return {std::min(f1, f2), std::min(c1, c2), std::max(f1, f2), std::max(c1, c2)};
}

bool ColumnasEnteras(int32_t r1, int32_t r2) { return r1 == 1 && r2 == detail::kMaxFilas; }

}  // namespace

std::string ColumnLetters(int32_t n) {
    std::string out;
    while (n > 0) {
        const int32_t r = (n - 1) % 26;
        out.insert(out.begin(), char('A' + r));
        n = (n - 1) / 26;
    }
    return out;
}

// ---- Range -----------------------------------------------------------------

Range::Range(std::shared_ptr<detail::App> app, std::shared_ptr<detail::Libro> libro, int32_t hoja, int32_t r1,
             int32_t c1, int32_t r2, int32_t c2)
    : app_(std::move(app)), libro_(std::move(libro)), hoja_(hoja), r1_(r1), c1_(c1), r2_(r2), c2_(c2) {}

detail::Hoja& Range::H() const {
    if (libro_->cerrado) vb::Raise(424, "El libro ya está cerrado");
    return libro_->hojas.at(size_t(hoja_));
}

vb::Variant Range::Value() const {
    const auto& h = H();
    auto it = h.celdas.find({r1_, c1_});
    return it == h.celdas.end() ? vb::Variant() : it->second.valor;
}

void Range::Value(const vb::Variant& v) {
    auto& h = H();
    if (int64_t(r2_ - r1_ + 1) * (c2_ - c1_ + 1) > 1000000) Falla("El rango es demasiado grande para asignarle un valor");
    for (int32_t r = r1_; r <= r2_; ++r)
        for (int32_t c = c1_; c <= c2_; ++c) h.celdas[{r, c}].valor = v;
    libro_->guardado = false;
}

std::string Range::Text() const {
    const vb::Variant v = Value();
    switch (v.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null: return {};
        case vb::VarType::Date: return vb::DateText(v.ToDate());
        case vb::VarType::Boolean: return v.ToBool() ? "VERDADERO" : "FALSO";
        default: return v.ToString();
    }
}

Range& Range::Select() {
    H();
    app_->sel_libro = libro_;
    app_->sel_hoja = hoja_;
    app_->sel = {r1_, c1_, r2_, c2_};
    libro_->activa = hoja_;
    for (size_t i = 0; i < app_->libros.size(); ++i)
        if (app_->libros[i] == libro_) app_->activo = int32_t(i);
    return *this;
}

std::string Range::Address() const {
    if (ColumnasEnteras(r1_, r2_))
        return "$" + ColumnLetters(c1_) + ":$" + ColumnLetters(c2_);
    std::string a = "$" + ColumnLetters(c1_) + "$" + std::to_string(r1_);
    if (r1_ != r2_ || c1_ != c2_) a += ":$" + ColumnLetters(c2_) + "$" + std::to_string(r2_);
    return a;
}

int32_t Range::Row() const { return r1_; }
int32_t Range::Column() const { return c1_; }
int32_t Range::RowCount() const { return r2_ - r1_ + 1; }
int32_t Range::ColumnCount() const { return c2_ - c1_ + 1; }

Range Range::Cells(int32_t row, int32_t column) const {
    const int32_t r = r1_ + row - 1, c = c1_ + column - 1;
    if (r < 1 || c < 1 || r > detail::kMaxFilas || c > detail::kMaxColumnas) Falla("Celda fuera de la hoja");
    return Range(app_, libro_, hoja_, r, c, r, c);
}

Range Range::EntireColumn() const { return Range(app_, libro_, hoja_, 1, c1_, detail::kMaxFilas, c2_); }
Range Range::Columns() const { return EntireColumn(); }
Worksheet Range::Parent() const { return Worksheet(app_, libro_, hoja_); }

namespace {

// Applies a change of style to every cell of a range; whole columns change
// the column's style and the cells already in it.
template <class F>
void CambiaEstilo(detail::Libro& libro, detail::Hoja& h, int32_t r1, int32_t c1, int32_t r2, int32_t c2, F cambio) {
    if (ColumnasEnteras(r1, r2)) {
        for (int32_t c = c1; c <= c2; ++c) {
            auto& col = h.columnas[c];
            Estilo e = libro.estilos[size_t(col.estilo)];
            cambio(e);
            col.estilo = libro.Estilo_Indice(e);
        }
        for (auto& [pos, celda] : h.celdas) {
            if (pos.second < c1 || pos.second > c2 || celda.estilo < 0) continue;
            Estilo e = libro.estilos[size_t(celda.estilo)];
            cambio(e);
            celda.estilo = libro.Estilo_Indice(e);
        }
    } else {
        if (int64_t(r2 - r1 + 1) * (c2 - c1 + 1) > 1000000) Falla("El rango es demasiado grande para darle formato");
        for (int32_t r = r1; r <= r2; ++r)
            for (int32_t c = c1; c <= c2; ++c) {
                Estilo e = libro.Estilo_De(h, r, c);
                cambio(e);
                h.celdas[{r, c}].estilo = libro.Estilo_Indice(e);
            }
    }
    libro.guardado = false;
}

}  // namespace

#define XLSX_PROPIEDAD(Tipo, Nombre, campo)                                                        \
    Tipo Range::Nombre() const { return libro_->Estilo_De(H(), r1_, c1_).campo; }                  \
    void Range::Nombre(Tipo v) {                                                                   \
        CambiaEstilo(*libro_, H(), r1_, c1_, r2_, c2_, [&](Estilo& e) { e.campo = v; });           \
    }

XLSX_PROPIEDAD(int32_t, HorizontalAlignment, horizontal)
XLSX_PROPIEDAD(int32_t, VerticalAlignment, vertical)
XLSX_PROPIEDAD(bool, WrapText, ajustar)
XLSX_PROPIEDAD(int32_t, Orientation, orientacion)
XLSX_PROPIEDAD(bool, AddIndent, sangria_auto)
XLSX_PROPIEDAD(int32_t, IndentLevel, sangria)
XLSX_PROPIEDAD(bool, ShrinkToFit, reducir)
XLSX_PROPIEDAD(int32_t, ReadingOrder, lectura)
XLSX_PROPIEDAD(bool, FontBold, negrita)
XLSX_PROPIEDAD(double, FontSize, tamano)
#undef XLSX_PROPIEDAD

std::string Range::NumberFormat() const { return libro_->Estilo_De(H(), r1_, c1_).formato; }
void Range::NumberFormat(std::string_view f) {
    const std::string formato(f);
    CambiaEstilo(*libro_, H(), r1_, c1_, r2_, c2_, [&](Estilo& e) { e.formato = formato; });
}

std::string Range::FontName() const {
    const std::string& f = libro_->Estilo_De(H(), r1_, c1_).fuente;
    return f.empty() ? app_->fuente : f;
}
void Range::FontName(std::string_view f) {
    const std::string fuente(f);
    CambiaEstilo(*libro_, H(), r1_, c1_, r2_, c2_, [&](Estilo& e) { e.fuente = fuente; });
}

double Range::ColumnWidth() const {
    const auto& h = H();
    auto it = h.columnas.find(c1_);
    return it == h.columnas.end() || it->second.ancho < 0 ? detail::kAnchoDefecto : it->second.ancho;
}

void Range::ColumnWidth(double ancho) {
    auto& h = H();
    if (ancho < 0 || ancho > 255) Falla("No se puede establecer el ancho de la columna");
    for (int32_t c = c1_; c <= c2_; ++c) h.columnas[c].ancho = ancho;
    libro_->guardado = false;
}

bool Range::MergeCells() const {
    for (const auto& a : H().combinadas)
        if (a.Contiene(r1_, c1_)) return true;
    return false;
}

void Range::MergeCells(bool v) {
    auto& h = H();
    const Area nueva{r1_, c1_, r2_, c2_};
    auto se_tocan = [&](const Area& a) {
        return !(a.r2 < nueva.r1 || a.r1 > nueva.r2 || a.c2 < nueva.c1 || a.c1 > nueva.c2);
    };
    std::erase_if(h.combinadas, se_tocan);
    if (v && (r1_ != r2_ || c1_ != c2_)) {
        // Only the first cell's value survives a merge.
        for (auto& [pos, celda] : h.celdas)
            if (nueva.Contiene(pos.first, pos.second) && !(pos.first == r1_ && pos.second == c1_))
                celda.valor = vb::Variant();
        h.combinadas.push_back(nueva);
    }
    libro_->guardado = false;
}

void Range::AutoFit() {
    auto& h = H();
    std::map<int32_t, size_t> largo;
    for (const auto& [pos, celda] : h.celdas) {
        if (pos.second < c1_ || pos.second > c2_ || pos.first < r1_ || pos.first > r2_) continue;
        if (celda.valor.IsEmpty() || celda.valor.IsNull()) continue;
        bool combinada = false;
        for (const auto& a : h.combinadas)
            if (a.Contiene(pos.first, pos.second) && a.c1 != a.c2) combinada = true;
        if (combinada) continue;  // merged areas do not widen their columns
        const std::string t = Range(app_, libro_, hoja_, pos.first, pos.second, pos.first, pos.second).Text();
        const size_t n = size_t(vb::Len(t));
        largo[pos.second] = std::max(largo[pos.second], n);
    }
    for (const auto& [c, n] : largo) h.columnas[c].ancho = std::min(255.0, double(n) + 1.0);
    libro_->guardado = false;
}

// ---- Worksheet -------------------------------------------------------------

std::string Worksheet::Name() const { return libro_->hojas.at(size_t(hoja_)).nombre; }

void Worksheet::Name(std::string_view nombre) {
    const std::string n(nombre);
    if (n.empty() || vb::Len(n) > 31 || n.find_first_of(":\\/?*[]") != std::string::npos)
        Falla("Nombre de hoja no válido: " + n);
    for (size_t i = 0; i < libro_->hojas.size(); ++i)
        if (int32_t(i) != hoja_ && Mayusculas(libro_->hojas[i].nombre) == Mayusculas(n))
            Falla("Ya existe una hoja con el nombre " + n);
    libro_->hojas.at(size_t(hoja_)).nombre = n;
    libro_->guardado = false;
}

int32_t Worksheet::Index() const { return hoja_ + 1; }

Range Worksheet::Cells(int32_t row, int32_t column) const {
    if (row < 1 || column < 1 || row > detail::kMaxFilas || column > detail::kMaxColumnas) Falla("Celda fuera de la hoja");
    return Range(app_, libro_, hoja_, row, column, row, column);
}

Range Worksheet::GetRange(std::string_view address) const {
    const Area a = Direccion(address);
    return Range(app_, libro_, hoja_, a.r1, a.c1, a.r2, a.c2);
}

Range Worksheet::Columns(int32_t column) const {
    if (column < 1 || column > detail::kMaxColumnas) Falla("Columna fuera de la hoja");
    return Range(app_, libro_, hoja_, 1, column, detail::kMaxFilas, column);
}

Range Worksheet::Columns(std::string_view address) const { return GetRange(address).EntireColumn(); }

void Worksheet::Activate() {
    libro_->activa = hoja_;
    for (size_t i = 0; i < app_->libros.size(); ++i)
        if (app_->libros[i] == libro_) app_->activo = int32_t(i);
    app_->sel_libro = libro_;
    app_->sel_hoja = hoja_;
    app_->sel = {1, 1, 1, 1};
}

int32_t Worksheet::UsedRows() const {
    int32_t n = 0;
    for (const auto& [pos, celda] : libro_->hojas.at(size_t(hoja_)).celdas)
        if (!celda.valor.IsEmpty()) n = std::max(n, pos.first);
    return n;
}

int32_t Worksheet::UsedColumns() const {
    int32_t n = 0;
    for (const auto& [pos, celda] : libro_->hojas.at(size_t(hoja_)).celdas)
        if (!celda.valor.IsEmpty()) n = std::max(n, pos.second);
    return n;
}

// ---- Workbook --------------------------------------------------------------

std::string Workbook::Name() const {
    return libro_->ruta.empty() ? libro_->nombre : std::filesystem::path(libro_->ruta).filename().string();
}
std::string Workbook::FullName() const { return libro_->ruta.empty() ? libro_->nombre : libro_->ruta; }
int32_t Workbook::SheetCount() const { return int32_t(libro_->hojas.size()); }

Worksheet Workbook::Worksheets(int32_t index) const {
    if (index < 1 || index > SheetCount()) vb::Raise(vb::err::SubscriptOutOfRange);
    return Worksheet(app_, libro_, index - 1);
}

Worksheet Workbook::Worksheets(std::string_view name) const {
    for (size_t i = 0; i < libro_->hojas.size(); ++i)
        if (Mayusculas(libro_->hojas[i].nombre) == Mayusculas(name)) return Worksheet(app_, libro_, int32_t(i));
    vb::Raise(vb::err::SubscriptOutOfRange);
}

Worksheet Workbook::AddSheet() {
    int n = int(libro_->hojas.size()) + 1;
    auto existe = [&](const std::string& nombre) {
        for (const auto& h : libro_->hojas)
            if (Mayusculas(h.nombre) == Mayusculas(nombre)) return true;
        return false;
    };
    while (existe("Hoja" + std::to_string(n))) ++n;
    libro_->hojas.push_back(detail::Hoja{"Hoja" + std::to_string(n), {}, {}, {}});
    libro_->guardado = false;
    Worksheet w(app_, libro_, int32_t(libro_->hojas.size() - 1));
    w.Activate();
    return w;
}

Worksheet Workbook::ActiveSheet() const { return Worksheet(app_, libro_, libro_->activa); }
bool Workbook::Saved() const { return libro_->guardado; }

void Workbook::Save() {
    if (libro_->ruta.empty()) Falla("El libro no tiene nombre de archivo todavía");
    SaveAs(libro_->ruta);
}

void Workbook::SaveAs(const std::string& path) {
    if (libro_->cerrado) vb::Raise(424, "El libro ya está cerrado");
    detail::Escribe(*app_, *libro_, path);
    std::error_code ec;
    libro_->ruta = std::filesystem::absolute(path, ec).string();
    libro_->guardado = true;
}

void Workbook::Close(bool saveChanges) {
    if (libro_->cerrado) return;
    if (saveChanges && !libro_->guardado) Save();
    libro_->cerrado = true;
    auto& v = app_->libros;
    v.erase(std::remove(v.begin(), v.end(), libro_), v.end());
    app_->activo = v.empty() ? -1 : int32_t(v.size() - 1);
    if (app_->sel_libro == libro_) {
        app_->sel_libro = v.empty() ? nullptr : v.back();
        app_->sel_hoja = v.empty() ? 0 : v.back()->activa;
        app_->sel = {1, 1, 1, 1};
    }
}

void Workbook::Activate() {
    ActiveSheet().Activate();
}

// ---- Application -----------------------------------------------------------

Application::Application() : app_(std::make_shared<detail::App>()) {}
Application::~Application() = default;

bool Application::Visible() const { return app_->visible; }
void Application::Visible(bool v) { app_->visible = v; }
bool Application::DisplayAlerts() const { return app_->alertas; }
void Application::DisplayAlerts(bool v) { app_->alertas = v; }
std::string Application::StandardFont() const { return app_->fuente; }
void Application::StandardFont(std::string_view name) { app_->fuente = std::string(name); }
double Application::StandardFontSize() const { return app_->tamano; }
void Application::StandardFontSize(double size) {
    if (size <= 0 || size > 409) Falla("Tamaño de fuente no válido");
    app_->tamano = size;
}

Workbook Application::WorkbooksAdd() {
    auto libro = std::make_shared<detail::Libro>();
    libro->nombre = "Libro" + std::to_string(++app_->contador_libros);
    libro->hojas.push_back(detail::Hoja{"Hoja1", {}, {}, {}});
    app_->libros.push_back(libro);
    Workbook w(app_, libro);
    w.Activate();
    return w;
}

Workbook Application::WorkbooksOpen(const std::string& path) {
    auto libro = std::make_shared<detail::Libro>();
    detail::Lee(path, *libro);
    std::error_code ec;
    libro->ruta = std::filesystem::absolute(path, ec).string();
    libro->guardado = true;
    if (libro->hojas.empty()) libro->hojas.push_back(detail::Hoja{"Hoja1", {}, {}, {}});
    libro->activa = std::clamp(libro->activa, 0, int32_t(libro->hojas.size()) - 1);
    app_->libros.push_back(libro);
    Workbook w(app_, libro);
    w.Activate();
    return w;
}

int32_t Application::WorkbooksCount() const { return int32_t(app_->libros.size()); }

Workbook Application::Workbooks(int32_t index) const {
    if (index < 1 || index > WorkbooksCount()) vb::Raise(vb::err::SubscriptOutOfRange);
    return Workbook(app_, app_->libros[size_t(index - 1)]);
}

void Application::WorkbooksClose() {
    while (!app_->libros.empty()) Workbook(app_, app_->libros.back()).Close(false);
}

Workbook Application::ActiveWorkbook() const {
    if (app_->activo < 0 || app_->activo >= WorkbooksCount())
        vb::Raise(91, "Object variable or With block variable not set");
    return Workbook(app_, app_->libros[size_t(app_->activo)]);
}

Worksheet Application::ActiveSheet() const { return ActiveWorkbook().ActiveSheet(); }

Range Application::Selection() const {
    if (!app_->sel_libro || app_->sel_libro->cerrado) vb::Raise(91, "Object variable or With block variable not set");
    return Range(app_, app_->sel_libro, app_->sel_hoja, app_->sel.r1, app_->sel.c1, app_->sel.r2, app_->sel.c2);
}

Range Application::GetRange(std::string_view address) const { return ActiveSheet().GetRange(address); }
Range Application::Cells(int32_t row, int32_t column) const { return ActiveSheet().Cells(row, column); }
Range Application::Columns(int32_t column) const { return ActiveSheet().Columns(column); }
Range Application::Columns(std::string_view address) const { return ActiveSheet().Columns(address); }

void Application::Quit() {
    WorkbooksClose();
    app_->sel_libro.reset();
}

}  // namespace xlsx
