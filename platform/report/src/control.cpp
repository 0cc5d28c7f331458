#include "report/report.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "ado/ado.h"
#include "forms/user.h"
#include "report/formula.h"
#include "report/printers.h"
#include "reporte_int.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

extern char** environ;

namespace fs = std::filesystem;

namespace report {

using namespace detail;

struct ReportControl::State {
    std::string ReportFileName, WindowTitle, SelectionFormula, GroupSelectionFormula, PrintFileName;
    std::string PrinterName, PrinterDriver, PrinterPort, Connect, UserName, Password;
    int16_t Destination = crptToWindow;
    int16_t CopiesToPrinter = 1;
    bool DiscardSavedData = false;
    bool WindowShowRefreshBtn = false;
    std::map<int16_t, std::string> Formulas, SortFields, DataFiles, StoredProcParam, ParameterFields;
    int32_t LastErrorNumber = 0;
    std::string LastErrorString, LastDocument;
    int32_t LastRecordCount = 0;
};

namespace {

std::string g_vistas;
Viewer g_visor;
DataSourceLookup g_origenes = nullptr;

[[noreturn]] void Error(int32_t n, const std::string& texto) { vb::Raise(n, texto, "Reporte"); }

std::string Indexado(const std::map<int16_t, std::string>& m, int16_t i) {
    auto it = m.find(i);
    return it == m.end() ? std::string() : it->second;
}

void Pon(std::map<int16_t, std::string>& m, int16_t i, std::string v) {
    if (i < 0) vb::Raise(vb::err::SubscriptOutOfRange);
    if (v.empty())
        m.erase(i);
    else
        m[i] = std::move(v);
}

std::string Mayus(std::string_view s) { return vb::UCase(vb::Trim(s)); }

// The last part of a table location ("DorvRep.dbo.TGEPAIS" → "TGEPAIS").
std::string NombreTabla(const std::string& ubicacion) {
    std::string t = ubicacion;
    auto p = t.rfind('.');
    if (p != std::string::npos) t = t.substr(p + 1);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    return t;
}

// A table location goes into the query only when it is made of plain names.
// "RepSur..TX" (database, default schema, table) is how an installation whose
// configuration leaves the schema blank names its work tables: the blank middle
// part stays blank, as the server reads it.
std::string UbicacionSegura(const std::string& ubicacion) {
    auto partes = vb::Split(vb::Trim(ubicacion), ".");
    if (partes.empty() || partes.size() > 3) Error(kErrorFormula, "Ubicación de tabla no válida: " + ubicacion);
    std::string out;
    for (size_t i = 0; i < partes.size(); ++i) {
        std::string n = vb::Trim(partes[i]);
        if (n.size() >= 2 && n.front() == '[' && n.back() == ']') n = n.substr(1, n.size() - 2);
        bool esquema_en_blanco = n.empty() && partes.size() == 3 && i == 1;
        bool ok = esquema_en_blanco ||
                  (!n.empty() && (std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_' || n[0] == '#'));
        for (char c : n) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#' || c == '$');
        if (!ok) Error(kErrorFormula, "Ubicación de tabla no válida: " + ubicacion);
        out += (i == 0 ? "" : ".") + n;
    }
    return out;
}

// "DSN = DorvRep;UID = sa; PWD=x; DSQ = DorvRep"
std::map<std::string, std::string> Conexion(const std::string& texto) {
    std::map<std::string, std::string> out;
    for (auto& p : vb::Split(texto, ";")) {
        auto igual = p.find('=');
        if (igual == std::string::npos) continue;
        out[Mayus(p.substr(0, igual))] = vb::Trim(p.substr(igual + 1));
    }
    return out;
}

struct Datos {
    std::string tabla;  // upper case name
    std::vector<std::string> columnas;
    std::vector<int> tipos;  // 1 number, 2 date, 0 other (from the first non-null value)
    std::map<std::string, size_t> indice;  // upper case column → position
    std::vector<std::vector<vb::Variant>> filas;
};

class Contexto : public FormulaContext {
public:
    Contexto(const Datos& d, const std::map<std::string, vb::Variant>& formulas) : d_(d), f_(formulas) {}
    const std::vector<vb::Variant>* fila = nullptr;

    bool Field(const FieldRef& ref, vb::Variant& value) const override {
        if (!ref.table.empty() && Mayus(NombreTabla(ref.table)) != d_.tabla) return false;
        auto it = d_.indice.find(Mayus(ref.field));
        if (it == d_.indice.end()) return false;
        value = fila ? (*fila)[it->second] : vb::Variant(vb::Null);
        return true;
    }
    bool NamedFormula(std::string_view name, vb::Variant& value) const override {
        auto it = f_.find(Mayus(name));
        if (it == f_.end()) return false;
        value = it->second;
        return true;
    }

private:
    const Datos& d_;
    const std::map<std::string, vb::Variant>& f_;
};

bool PersonaEnPantalla() {
    forms::User& u = forms::CurrentUser();
    if (dynamic_cast<forms::Nobody*>(&u) || dynamic_cast<forms::ScriptedUser*>(&u)) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void VisorEscritorio(const std::string& pdf) {
    if (!PersonaEnPantalla()) return;
    // Started and left alone: the viewer outlives nothing of ours and is
    // never waited for (the intermediate child is reaped at once).
    pid_t hijo = fork();
    if (hijo < 0) return;
    if (hijo == 0) {
        setsid();
        pid_t nieto = fork();
        if (nieto == 0) {
            execlp("xdg-open", "xdg-open", pdf.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
}

std::string NombreDocumento(const std::string& reporte) {
    std::string base = fs::path(vb::Replace(reporte, "\\", "/")).stem().string();
    if (base.empty()) base = "reporte";
    vb::Date ahora = vb::Now();
    return base + "_" + vb::Format(vb::Variant(ahora), "yyyymmdd_hhnnss");
}

std::string Unico(const fs::path& carpeta, const std::string& base) {
    fs::path p = carpeta / (base + ".pdf");
    for (int n = 2; fs::exists(p); ++n) p = carpeta / (base + "_" + std::to_string(n) + ".pdf");
    return p.string();
}

}  // namespace

// ---------------------------------------------------------------- settings

void SetPreviewFolder(std::string folder) { g_vistas = std::move(folder); }

std::string PreviewFolder() {
    if (!g_vistas.empty()) return g_vistas;
    const char* home = std::getenv("HOME");
    fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    return (base / "Dorvan" / "Reportes").string();
}

void SetViewer(Viewer v) { g_visor = std::move(v); }
void SetDataSourceLookup(DataSourceLookup lookup) { g_origenes = lookup; }

// ---------------------------------------------------------------- control

ReportControl::ReportControl(forms::Form* owner, std::string name)
    : Control(owner, std::move(name), "CrystalReport"), st_(std::make_unique<State>()) {
    Visible(false);
}
ReportControl::~ReportControl() = default;

#define REPORT_TEXT(Name)                                                           \
    const std::string& ReportControl::Name() const { return st_->Name; }           \
    void ReportControl::Name(std::string v) {                                      \
        Touch();                                                                   \
        st_->Name = std::move(v);                                                  \
    }
REPORT_TEXT(ReportFileName)
REPORT_TEXT(WindowTitle)
REPORT_TEXT(SelectionFormula)
REPORT_TEXT(GroupSelectionFormula)
REPORT_TEXT(PrintFileName)
REPORT_TEXT(PrinterName)
REPORT_TEXT(PrinterDriver)
REPORT_TEXT(PrinterPort)
REPORT_TEXT(Connect)
REPORT_TEXT(UserName)
REPORT_TEXT(Password)
#undef REPORT_TEXT

int16_t ReportControl::Destination() const { return st_->Destination; }
void ReportControl::Destination(int16_t v) {
    Touch();
    st_->Destination = v;
}
int16_t ReportControl::CopiesToPrinter() const { return st_->CopiesToPrinter; }
void ReportControl::CopiesToPrinter(int16_t v) {
    Touch();
    st_->CopiesToPrinter = v;
}
bool ReportControl::DiscardSavedData() const { return st_->DiscardSavedData; }
void ReportControl::DiscardSavedData(bool v) { st_->DiscardSavedData = v; }
bool ReportControl::WindowShowRefreshBtn() const { return st_->WindowShowRefreshBtn; }
void ReportControl::WindowShowRefreshBtn(bool v) { st_->WindowShowRefreshBtn = v; }

std::string ReportControl::Formulas(int16_t i) const { return Indexado(st_->Formulas, i); }
void ReportControl::Formulas(int16_t i, std::string v) {
    Touch();
    Pon(st_->Formulas, i, std::move(v));
}
std::string ReportControl::SortFields(int16_t i) const { return Indexado(st_->SortFields, i); }
void ReportControl::SortFields(int16_t i, std::string v) {
    Touch();
    Pon(st_->SortFields, i, std::move(v));
}
std::string ReportControl::DataFiles(int16_t i) const {
    std::string v = Indexado(st_->DataFiles, i);
    if (!v.empty() || i != 0) return v;
    try {
        std::string ruta = st_->ReportFileName;
        if (!ruta.empty() && fs::is_regular_file(ruta)) return Lee_Definicion(ruta).tabla;
    } catch (const vb::Error&) {
    }
    return {};
}
void ReportControl::DataFiles(int16_t i, std::string v) {
    Touch();
    Pon(st_->DataFiles, i, std::move(v));
}
std::string ReportControl::StoredProcParam(int16_t i) const { return Indexado(st_->StoredProcParam, i); }
void ReportControl::StoredProcParam(int16_t i, std::string v) { Pon(st_->StoredProcParam, i, std::move(v)); }
std::string ReportControl::ParameterFields(int16_t i) const { return Indexado(st_->ParameterFields, i); }
void ReportControl::ParameterFields(int16_t i, std::string v) { Pon(st_->ParameterFields, i, std::move(v)); }

int16_t ReportControl::GetNReportTables() {
    try {
        if (st_->ReportFileName.empty() || !fs::is_regular_file(st_->ReportFileName)) return 0;
        return Lee_Definicion(st_->ReportFileName).tabla.empty() ? 0 : 1;
    } catch (const vb::Error&) {
        return 0;
    }
}

int32_t ReportControl::LastErrorNumber() const { return st_->LastErrorNumber; }
const std::string& ReportControl::LastErrorString() const { return st_->LastErrorString; }
const std::string& ReportControl::LastDocument() const { return st_->LastDocument; }
int32_t ReportControl::LastRecordCount() const { return st_->LastRecordCount; }

std::shared_ptr<void> ReportControl::SaveOwn() const { return std::make_shared<State>(*st_); }
void ReportControl::RestoreOwn(const void* state) {
    if (state) *st_ = *static_cast<const State*>(state);
}

void ReportControl::Action(int16_t v) {
    if (v == 1) PrintReport();
}

// ---------------------------------------------------------------- the run

namespace {

struct Orden {
    size_t columna;
    bool descendente;
};

int ComparaValores(const vb::Variant& a, const vb::Variant& b) {
    bool na = a.IsNull() || a.IsEmpty(), nb = b.IsNull() || b.IsEmpty();
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    if (a.Type() == vb::VarType::String && b.Type() == vb::VarType::String) {
        std::string x = vb::FoldCase(vb::RTrim(a.StringRef())), y = vb::FoldCase(vb::RTrim(b.StringRef()));
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    try {
        return vb::Compare(a, b);
    } catch (const vb::Error&) {
        std::string x = ToText(a), y = ToText(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
}

std::string TextoCelda(const vb::Variant& v, const std::string& formato) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (!formato.empty()) return vb::Format(v, formato);
    if (v.Type() == vb::VarType::Currency || v.Type() == vb::VarType::Double)
        return vb::Format(v, "#,##0.00");
    return ToText(v);
}

bool Numerico(const vb::Variant& v) { return v.IsNumericType() && v.Type() != vb::VarType::Boolean; }

// A line of the page that is no row: a group heading, a note, a page break.
Linea Marca(Linea_Tipo tipo, std::string texto) {
    Linea l;
    l.tipo = tipo;
    l.texto = std::move(texto);
    return l;
}

}  // namespace

void ReportControl::PrintReport() {
    State& s = *st_;
    s.LastErrorNumber = 0;
    s.LastErrorString.clear();
    if (running_) Error(20520, "Trabajo de impresión ya se esta ejecutando.");
    running_ = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{running_};
    try {
        // ---- the report file and its definition
        if (vb::Trim(s.ReportFileName).empty()) Error(20507, "Falta el nombre del archivo de reporte");
        std::string ruta = s.ReportFileName;
        if (!fs::is_regular_file(ruta)) Error(20504, "No existe el archivo de reporte " + ruta);
        Definicion def = Lee_Definicion(ruta);

        // ---- formula fields, in index order
        std::map<std::string, vb::Variant> formulas;
        std::vector<std::string> orden_formulas;
        Datos vacio;
        for (auto& [i, texto] : s.Formulas) {
            auto igual = texto.find('=');
            if (igual == std::string::npos || Mayus(texto.substr(0, igual)).empty())
                Error(kErrorFormula, "Fórmula mal escrita: " + texto);
            std::string nombre = Mayus(texto.substr(0, igual));
            if (def.propia && std::find(def.formulas.begin(), def.formulas.end(), nombre) == def.formulas.end())
                Error(20510, "El reporte no tiene la fórmula " + nombre);
            Contexto ctx(vacio, formulas);
            formulas[nombre] = EvaluateConstant(texto.substr(igual + 1), &ctx);
            orden_formulas.push_back(nombre);
        }

        // ---- selection formula and sort fields
        Formula seleccion = Formula::Parse(s.SelectionFormula);
        // Reports here have no group conditions: one set would print rows it excludes.
        if (!vb::Trim(s.GroupSelectionFormula).empty())
            Error(kErrorFormula, "El reporte no admite fórmula de selección de grupos");
        std::vector<std::pair<FieldRef, bool>> orden_campos;
        for (auto& [i, texto] : s.SortFields) {
            std::string t = vb::Trim(texto);
            bool desc = !t.empty() && t[0] == '-';
            if (!t.empty() && (t[0] == '-' || t[0] == '+')) t = vb::Trim(t.substr(1));
            auto campos = Formula::Parse(t).Fields();
            if (campos.size() != 1) Error(kErrorFormula, "Campo de orden no válido: " + texto);
            orden_campos.push_back({campos[0], desc});
        }

        // ---- the table
        std::string ubicacion = Indexado(s.DataFiles, 0);
        if (ubicacion.empty()) ubicacion = def.tabla;
        if (ubicacion.empty()) {
            for (auto& r : seleccion.Fields())
                if (!r.table.empty()) {
                    ubicacion = r.table;
                    break;
                }
        }
        if (ubicacion.empty())
            for (auto& [r, d] : orden_campos)
                if (!r.table.empty()) {
                    ubicacion = r.table;
                    break;
                }

        Datos datos;
        if (!ubicacion.empty()) {
            std::string consulta = "SELECT * FROM " + UbicacionSegura(ubicacion);
            datos.tabla = Mayus(NombreTabla(ubicacion));
            auto c = Conexion(s.Connect);
            std::string fuente = c.count("DSN") ? c["DSN"] : "";
            std::string base = c.count("DSQ") && !c["DSQ"].empty() ? c["DSQ"] : fuente;
            std::string servidor = g_origenes && !fuente.empty() ? g_origenes(fuente) : "";
            std::string usuario = c.count("UID") && !c["UID"].empty() ? c["UID"] : s.UserName;
            std::string clave = c.count("PWD") && !c["PWD"].empty() ? c["PWD"] : s.Password;
            if (base.empty() || servidor.empty())
                Error(20599, "No se puede abrir la base de datos del reporte (origen de datos \"" + fuente + "\")");
            ado::Connection con = ado::Connection::New();
            ado::Recordset rs = ado::Recordset::New();
            try {
                con.CursorLocation(ado::adUseClient);
                con.Open("Provider=SQLOLEDB.1;Persist Security Info=False;Initial Catalog=" + base +
                             ";Data Source=" + servidor,
                         usuario, clave);
                con.Execute("SET DATEFORMAT mdy ");
            } catch (const vb::Error& e) {
                Error(20599, "No se puede abrir la base de datos del reporte: " + e.Description());
            }
            rs.Open(consulta, con, ado::adOpenStatic, ado::adLockReadOnly);
            ado::Fields campos = rs.Fields();
            for (int32_t k = 0; k < campos.Count(); ++k) {
                datos.columnas.push_back(campos.Item(k).Name());
                datos.indice[Mayus(campos.Item(k).Name())] = static_cast<size_t>(k);
            }
            while (!rs.Eof()) {
                std::vector<vb::Variant> fila;
                for (int32_t k = 0; k < campos.Count(); ++k) {
                    vb::Variant v = campos.Item(k).Value();
                    if (v.Type() == vb::VarType::String) v = vb::Variant(Texto_Seguro(v.StringRef()));
                    fila.push_back(std::move(v));
                }
                datos.filas.push_back(std::move(fila));
                rs.MoveNext();
            }
            rs.Close();
            con.Close();
        }

        // ---- selection
        Contexto ctx(datos, formulas);
        vb::Variant prueba;
        // A field the table lacks is an error even when no row reaches it.
        for (auto& r : seleccion.Fields())
            if (!ctx.Field(r, prueba))
                Error(kErrorFormula, "Campo desconocido {" + (r.table.empty() ? "" : r.table + ".") + r.field + "}");
        std::vector<const std::vector<vb::Variant>*> filas;
        for (auto& f : datos.filas) {
            ctx.fila = &f;
            if (seleccion.Selects(ctx)) filas.push_back(&f);
        }

        // ---- order: the group, the control's sort fields, the report's own
        auto columna = [&](const std::string& campo) -> size_t {
            auto it = datos.indice.find(Mayus(campo));
            if (it == datos.indice.end()) Error(kErrorFormula, "El reporte usa el campo " + campo + " que la tabla no tiene");
            return it->second;
        };
        std::vector<Orden> orden;
        if (!datos.columnas.empty()) {
            if (!def.grupo.empty()) orden.push_back({columna(def.grupo), false});
            for (auto& [r, d] : orden_campos) {
                if (!ctx.Field(r, prueba))
                    Error(kErrorFormula, "Campo de orden desconocido {" + r.table + "." + r.field + "}");
                orden.push_back({columna(r.field), d});
            }
            for (auto& o : def.orden) orden.push_back({columna(o.substr(1)), o[0] == '-'});
        }
        std::stable_sort(filas.begin(), filas.end(), [&](auto* a, auto* b) {
            for (const Orden& o : orden) {
                int c = ComparaValores((*a)[o.columna], (*b)[o.columna]);
                if (c != 0) return o.descendente ? c > 0 : c < 0;
            }
            return false;
        });

        // ---- the document
        Documento doc;
        doc.tipo = def.tipo;
        doc.horizontal = def.horizontal;
        doc.papel_ancho = def.papel_ancho;
        doc.papel_alto = def.papel_alto;
        doc.margen = def.margen;
        doc.interlineado = def.interlineado;
        doc.titulo = !def.titulo.empty() ? def.titulo : s.WindowTitle;
        // A template's {CAMPO}, {CAMPO|formato} and {@FORMULA}; a formula the
        // window did not set prints empty.
        auto expande = [&](const std::string& plantilla, const std::vector<vb::Variant>* fila, bool* lleno = nullptr) {
            std::string out;
            bool campos = false, alguno = false;
            size_t i = 0;
            while (i < plantilla.size()) {
                size_t a = plantilla.find('{', i);
                size_t b = a == std::string::npos ? a : plantilla.find('}', a);
                if (a == std::string::npos || b == std::string::npos) {
                    out += plantilla.substr(i);
                    break;
                }
                out += plantilla.substr(i, a - i);
                std::string dentro = plantilla.substr(a + 1, b - a - 1);
                if (!dentro.empty() && dentro[0] == '@') {
                    auto it = formulas.find(Mayus(dentro.substr(1)));
                    std::string t = it != formulas.end() ? ToText(it->second) : "";
                    campos = true;
                    alguno = alguno || !vb::Trim(t).empty();
                    out += t;
                } else {
                    auto barra = dentro.find('|');
                    std::string campo = vb::Trim(dentro.substr(0, barra));
                    std::string formato = barra == std::string::npos ? "" : vb::Trim(dentro.substr(barra + 1));
                    size_t k = columna(campo);
                    std::string t = fila ? TextoCelda((*fila)[k], formato) : "";
                    campos = true;
                    alguno = alguno || !vb::Trim(t).empty();
                    out += t;
                }
                i = b + 1;
            }
            if (lleno) *lleno = !campos || alguno;
            return out;
        };
        if (def.propia && !def.encabezado.empty()) {
            // Fields in a heading or foot line are the first row's.
            for (const std::string& linea : def.encabezado) {
                bool lleno = true;
                std::string t = expande(linea, filas.empty() ? nullptr : filas.front(), &lleno);
                if (lleno) doc.encabezado.push_back(t);
            }
        } else {
            for (auto& nombre : orden_formulas) {
                std::string t = ToText(formulas[nombre]);
                if (!vb::Trim(t).empty()) doc.encabezado.push_back(t);
            }
        }
        for (const std::string& linea : def.pie) {
            bool lleno = true;
            std::string t = expande(linea, filas.empty() ? nullptr : filas.front(), &lleno);
            if (lleno) doc.pie.push_back(t);
        }

        std::vector<Columna> cols = def.columnas;
        if (cols.empty() && def.tipo != Tipo::Ficha)
            for (auto& c : datos.columnas)
                if (!Columna_Interna(c)) cols.push_back({c, c, 0, ""});
        // A column may be the product of two fields (a denomination by its count).
        auto partes = [&](const std::string& campo) {
            std::vector<size_t> out;
            for (auto& p : vb::Split(campo, "*")) out.push_back(columna(vb::Trim(p)));
            return out;
        };
        auto valor = [&](const std::vector<vb::Variant>& f, const std::vector<size_t>& ps) -> vb::Variant {
            if (ps.size() == 1) return f[ps[0]];
            double x = 1;
            for (size_t p : ps) {
                if (!Numerico(f[p])) return vb::Variant(vb::Null);
                x *= f[p].ToDouble();
            }
            return vb::Variant(x);
        };
        std::vector<std::vector<size_t>> pos;
        for (auto& c : cols) pos.push_back(partes(c.campo));
        for (size_t k = 0; k < cols.size(); ++k) {
            bool derecha = false;
            int ancho = cols[k].ancho;
            int medido = vb::Len(cols[k].titulo);
            for (auto* f : filas) {
                const vb::Variant v = valor(*f, pos[k]);
                derecha = derecha || Numerico(v);
                medido = std::max<int>(medido, vb::Len(TextoCelda(v, cols[k].formato)));
            }
            doc.titulos.push_back(cols[k].titulo);
            doc.anchos.push_back(ancho > 0 ? ancho : std::min(medido, 40));
            doc.derecha.push_back(derecha);
        }
        auto celdas = [&](const std::vector<vb::Variant>& f) {
            std::vector<Celda> out;
            for (size_t k = 0; k < cols.size(); ++k) out.push_back({TextoCelda(valor(f, pos[k]), cols[k].formato), doc.derecha[k]});
            return out;
        };

        if (def.tipo == Tipo::Ficha) {
            // One form per row, each on a page of its own.
            bool primera = true;
            for (auto* f : filas) {
                if (!primera) doc.lineas.push_back(Marca(Linea_Tipo::Salto, ""));
                primera = false;
                for (const Renglon& r : def.ficha) {
                    // A line whose fields are all empty is left out.
                    Linea l;
                    bool lleno = true;
                    l.tipo = Linea_Tipo::Ficha;
                    l.etiqueta = r.libre ? "" : r.etiqueta;
                    l.texto = expande(r.plantilla, f, &lleno);
                    if (lleno) doc.lineas.push_back(std::move(l));
                }
            }
        } else if (def.tipo == Tipo::Lineas) {
            // Each row on the line of the page its field gives; a row that
            // only carries the keys prints blank and holds its line.
            size_t k = columna(def.linea);
            for (auto* f : filas) {
                const vb::Variant& v = (*f)[k];
                Linea l;
                l.renglon = Numerico(v) ? static_cast<int>(v.ToDouble()) : 0;
                if (l.renglon < 1) Error(kErrorFormula, "Línea de impresión no válida en el campo " + def.linea);
                l.celdas = celdas(*f);
                doc.lineas.push_back(std::move(l));
            }
        } else {
            std::vector<std::vector<size_t>> sumados;
            for (auto& t : def.totales) sumados.push_back(partes(t));
            auto lineaTotal = [&](Linea_Tipo tipo, const std::string& rotulo, const std::vector<double>& sumas) {
                Linea l;
                l.tipo = tipo;
                for (size_t k = 0; k < cols.size(); ++k) {
                    Celda c;
                    c.texto = k == 0 ? rotulo : "";
                    for (size_t t = 0; t < sumados.size(); ++t)
                        if (sumados[t] == pos[k]) {
                            c.texto = TextoCelda(vb::Variant(sumas[t]), cols[k].formato.empty() ? "#,##0.00" : cols[k].formato);
                            c.derecha = true;
                        }
                    l.celdas.push_back(c);
                }
                doc.lineas.push_back(std::move(l));
            };
            std::vector<double> total(sumados.size(), 0), subtotal(sumados.size(), 0);
            size_t grupo = def.grupo.empty() ? SIZE_MAX : columna(def.grupo);
            std::string grupo_actual;
            bool hay_grupo = false;
            for (auto* f : filas) {
                if (grupo != SIZE_MAX) {
                    std::string g = ToText((*f)[grupo]);
                    if (!hay_grupo || g != grupo_actual) {
                        if (hay_grupo && !sumados.empty()) lineaTotal(Linea_Tipo::Subtotal, "Total " + grupo_actual, subtotal);
                        std::fill(subtotal.begin(), subtotal.end(), 0);
                        doc.lineas.push_back(Marca(Linea_Tipo::Grupo, def.grupo_titulo + ": " + g));
                        grupo_actual = g;
                        hay_grupo = true;
                    }
                }
                Linea l;
                l.celdas = celdas(*f);
                doc.lineas.push_back(std::move(l));
                for (size_t t = 0; t < sumados.size(); ++t) {
                    const vb::Variant v = valor(*f, sumados[t]);
                    double x = Numerico(v) ? v.ToDouble() : 0;
                    total[t] += x;
                    subtotal[t] += x;
                }
            }
            if (hay_grupo && !sumados.empty()) lineaTotal(Linea_Tipo::Subtotal, "Total " + grupo_actual, subtotal);
            if (!sumados.empty()) lineaTotal(Linea_Tipo::Total, "Total general", total);
            doc.lineas.push_back(Marca(Linea_Tipo::Nota, ""));
            doc.lineas.push_back(Marca(Linea_Tipo::Nota, "Registros: " + std::to_string(filas.size())));
        }

        // ---- where it goes
        switch (s.Destination) {
            case crptToPrinter: {
                Printer impresora;
                if (!s.PrinterName.empty()) {
                    if (!FindPrinter(s.PrinterName, impresora))
                        Error(20513, "La impresora " + s.PrinterName + " no existe en este equipo");
                } else {
                    impresora = CurrentPrinter();
                    if (impresora.DeviceName.empty()) Error(20526, "Debe de definir un impresor para generar reportes.");
                }
                fs::path tmp = fs::temp_directory_path() / ("dorvan-" + std::to_string(getpid()) + "-" +
                                                             NombreDocumento(ruta) + ".pdf");
                Escribe_Pdf(doc, tmp.string());
                try {
                    Spooler().PrintPdf(impresora.DeviceName, tmp.string(), doc.titulo.empty() ? fs::path(ruta).stem().string() : doc.titulo,
                                       std::max<int>(1, s.CopiesToPrinter));
                } catch (...) {
                    std::error_code ec;
                    fs::remove(tmp, ec);
                    throw;
                }
                std::error_code ec;
                fs::remove(tmp, ec);
                s.LastDocument.clear();
                break;
            }
            case crptToFile: {
                if (vb::Trim(s.PrintFileName).empty()) Error(vb::err::PathNotFound, "Falta el nombre del archivo de salida");
                Escribe_Pdf(doc, s.PrintFileName);
                s.LastDocument = s.PrintFileName;
                break;
            }
            default: {
                fs::path carpeta = PreviewFolder();
                std::error_code ec;
                fs::create_directories(carpeta, ec);
                if (ec) Error(vb::err::PathFileAccess, "No se puede crear la carpeta " + carpeta.string());
                std::string doc_ruta = Unico(carpeta, NombreDocumento(ruta));
                Escribe_Pdf(doc, doc_ruta);
                s.LastDocument = doc_ruta;
                if (g_visor)
                    g_visor(doc_ruta);
                else
                    VisorEscritorio(doc_ruta);
            }
        }
        s.LastRecordCount = static_cast<int32_t>(filas.size());
    } catch (const vb::Error& e) {
        s.LastErrorNumber = e.Number();
        s.LastErrorString = e.Description();
        throw;
    }
}

}  // namespace report
