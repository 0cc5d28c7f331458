// Workbooks read back: .xlsx through libzip and libxml2, .xls through libfreexl.
#include <freexl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

#include "modelo.h"
#include "vb/date.h"
#include "vb/error.h"

namespace xlsx::detail {

namespace {

// ---- .xlsx ------------------------------------------------------------------

struct ZipCierra {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct DocCierra {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocCierra>;

bool Entrada(zip_t* za, const std::string& nombre, std::string& out) {
    zip_stat_t st;
    if (zip_stat(za, nombre.c_str(), ZIP_FL_NOCASE, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    zip_file_t* f = zip_fopen(za, nombre.c_str(), ZIP_FL_NOCASE);
    if (!f) return false;
    out.assign(size_t(st.size), '\0');
    const zip_int64_t n = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    return n == zip_int64_t(st.size);
}

Doc Parse(const std::string& texto) {
    return Doc(xmlReadMemory(texto.data(), int(texto.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
}

bool Es(const xmlNode* n, const char* local) {
    return n->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(n->name)) == local;
}

std::string Attr(const xmlNode* n, const char* nombre) {
    for (xmlAttr* a = n->properties; a; a = a->next)
        if (std::string(reinterpret_cast<const char*>(a->name)) == nombre) {
            xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNode*>(a));
            std::string s = v ? reinterpret_cast<const char*>(v) : "";
            xmlFree(v);
            return s;
        }
    return {};
}

const xmlNode* Hijo(const xmlNode* n, const char* local) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (Es(c, local)) return c;
    return nullptr;
}

std::string Contenido(const xmlNode* n) {
    xmlChar* v = xmlNodeGetContent(n);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

// The text of a shared or inline string: its <t> pieces, phonetic runs left out.
void Textos(const xmlNode* n, std::string& out) {
    for (const xmlNode* c = n->children; c; c = c->next) {
        if (Es(c, "rPh")) continue;
        if (Es(c, "t")) out += Contenido(c);
        else if (c->type == XML_ELEMENT_NODE) Textos(c, out);
    }
}

bool Referencia(const std::string& ref, int32_t& fila, int32_t& columna) {
    fila = columna = 0;
    size_t i = 0;
    while (i < ref.size() && std::isalpha(uint8_t(ref[i]))) columna = columna * 26 + (std::toupper(uint8_t(ref[i++])) - 'A' + 1);
    while (i < ref.size() && std::isdigit(uint8_t(ref[i]))) fila = fila * 10 + (ref[i++] - '0');
    return i == ref.size() && fila > 0 && columna > 0 && fila <= kMaxFilas && columna <= kMaxColumnas;
}

int32_t Horizontal(const std::string& h) {
    if (h == "center") return xlCenter;
    if (h == "left") return xlLeft;
    if (h == "right") return xlRight;
    return xlGeneral;
}

int32_t Vertical(const std::string& v) {
    if (v == "center") return xlCenter;
    if (v == "top") return xlTop;
    return xlBottom;
}

std::string FormatoIntegrado(int id) {
    static const std::map<int, std::string> f = {
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
        {11, "0.00E+00"}, {14, "dd/mm/yyyy"}, {15, "d-mmm-yy"}, {16, "d-mmm"}, {17, "mmm-yy"}, {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"}, {22, "dd/mm/yyyy hh:mm"}, {45, "mm:ss"},
        {46, "[h]:mm:ss"}, {47, "mm:ss.0"}, {49, "@"}};
    auto it = f.find(id);
    return it == f.end() ? "General" : it->second;
}

// The file keeps the width with the cell padding of the standard font
// (7-pixel digits, 5 pixels of margin); the application shows it without.
double AnchoUsuario(double guardado) {
    const double pixeles = std::round(guardado * 7);
    if (pixeles <= 12) return std::round(pixeles / 12 * 100) / 100;
    return std::round((pixeles - 5) / 7 * 100) / 100;
}

}  // namespace

void Lee_Xlsx(const std::string& ruta, Libro& libro) {
    int err = 0;
    std::unique_ptr<zip_t, ZipCierra> za(zip_open(ruta.c_str(), ZIP_RDONLY, &err));
    if (!za) Falla("No se pudo abrir el libro " + ruta);
    std::string texto;
    if (!Entrada(za.get(), "xl/workbook.xml", texto)) Falla("El archivo no es un libro de hoja de cálculo: " + ruta);
    Doc wb = Parse(texto);
    if (!wb) Falla("El libro está dañado: " + ruta);

    // Relationship ids → sheet parts.
    std::map<std::string, std::string> destinos;
    if (Entrada(za.get(), "xl/_rels/workbook.xml.rels", texto))
        if (Doc rels = Parse(texto))
            for (const xmlNode* r = xmlDocGetRootElement(rels.get())->children; r; r = r->next)
                if (Es(r, "Relationship")) {
                    std::string t = Attr(r, "Target");
                    if (!t.empty() && t[0] == '/') t = t.substr(1);
                    else t = "xl/" + t;
                    destinos[Attr(r, "Id")] = t;
                }

    std::vector<std::string> compartidas;
    if (Entrada(za.get(), "xl/sharedStrings.xml", texto))
        if (Doc ss = Parse(texto))
            for (const xmlNode* si = xmlDocGetRootElement(ss.get())->children; si; si = si->next)
                if (Es(si, "si")) {
                    std::string s;
                    Textos(si, s);
                    compartidas.push_back(std::move(s));
                }

    // Cell styles: each xf becomes one of the workbook's styles.
    std::vector<int> xf_estilo;
    if (Entrada(za.get(), "xl/styles.xml", texto))
        if (Doc st = Parse(texto)) {
            const xmlNode* raiz = xmlDocGetRootElement(st.get());
            std::map<int, std::string> propios;
            if (const xmlNode* nf = Hijo(raiz, "numFmts"))
                for (const xmlNode* f = nf->children; f; f = f->next)
                    if (Es(f, "numFmt")) propios[std::atoi(Attr(f, "numFmtId").c_str())] = Attr(f, "formatCode");
            std::vector<std::string> fuentes;
            std::vector<double> tamanos;
            std::vector<bool> negritas;
            if (const xmlNode* fs = Hijo(raiz, "fonts"))
                for (const xmlNode* f = fs->children; f; f = f->next)
                    if (Es(f, "font")) {
                        const xmlNode* nombre = Hijo(f, "name");
                        const xmlNode* tam = Hijo(f, "sz");
                        fuentes.push_back(nombre ? Attr(nombre, "val") : "");
                        tamanos.push_back(tam ? std::atof(Attr(tam, "val").c_str()) : 0);
                        negritas.push_back(Hijo(f, "b") != nullptr);
                    }
            if (const xmlNode* xfs = Hijo(raiz, "cellXfs"))
                for (const xmlNode* xf = xfs->children; xf; xf = xf->next) {
                    if (!Es(xf, "xf")) continue;
                    Estilo e;
                    const int id = std::atoi(Attr(xf, "numFmtId").c_str());
                    e.formato = propios.count(id) ? propios[id] : FormatoIntegrado(id);
                    if (const xmlNode* al = Hijo(xf, "alignment")) {
                        e.horizontal = Horizontal(Attr(al, "horizontal"));
                        e.vertical = Vertical(Attr(al, "vertical"));
                        e.ajustar = Attr(al, "wrapText") == "1" || Attr(al, "wrapText") == "true";
                        e.orientacion = std::atoi(Attr(al, "textRotation").c_str());
                        if (e.orientacion > 90 && e.orientacion <= 180) e.orientacion = 90 - e.orientacion;
                        e.sangria = std::atoi(Attr(al, "indent").c_str());
                        e.reducir = Attr(al, "shrinkToFit") == "1" || Attr(al, "shrinkToFit") == "true";
                        const int ro = std::atoi(Attr(al, "readingOrder").c_str());
                        e.lectura = ro == 1 ? xlLTR : ro == 2 ? xlRTL : xlContext;
                    }
                    const size_t fid = size_t(std::atoi(Attr(xf, "fontId").c_str()));
                    if (fid > 0 && fid < fuentes.size()) {
                        e.fuente = fuentes[fid];
                        e.tamano = tamanos[fid];
                        e.negrita = negritas[fid];
                    } else if (fid == 0 && !negritas.empty()) {
                        e.negrita = negritas[0];
                    }
                    xf_estilo.push_back(libro.Estilo_Indice(e));
                }
        }
    auto estilo_de = [&](const std::string& s) {
        if (s.empty()) return -1;
        const size_t i = size_t(std::atoi(s.c_str()));
        return i < xf_estilo.size() ? xf_estilo[i] : -1;
    };

    const xmlNode* hojas = Hijo(xmlDocGetRootElement(wb.get()), "sheets");
    if (const xmlNode* vistas = Hijo(xmlDocGetRootElement(wb.get()), "bookViews"))
        if (const xmlNode* v = Hijo(vistas, "workbookView")) libro.activa = std::atoi(Attr(v, "activeTab").c_str());
    for (const xmlNode* s = hojas ? hojas->children : nullptr; s; s = s->next) {
        if (!Es(s, "sheet")) continue;
        Hoja h;
        h.nombre = Attr(s, "name");
        std::string rid;
        for (xmlAttr* a = s->properties; a; a = a->next)
            if (std::string(reinterpret_cast<const char*>(a->name)) == "id")
                rid = Contenido(reinterpret_cast<xmlNode*>(a));
        const std::string parte = destinos.count(rid) ? destinos[rid] : "";
        if (parte.empty() || !Entrada(za.get(), parte, texto)) Falla("Falta la hoja " + h.nombre + " en " + ruta);
        Doc hd = Parse(texto);
        if (!hd) Falla("La hoja " + h.nombre + " está dañada");
        const xmlNode* raiz = xmlDocGetRootElement(hd.get());
        if (const xmlNode* cols = Hijo(raiz, "cols"))
            for (const xmlNode* c = cols->children; c; c = c->next) {
                if (!Es(c, "col")) continue;
                const int a = std::atoi(Attr(c, "min").c_str()), b = std::atoi(Attr(c, "max").c_str());
                const std::string ancho = Attr(c, "width");
                const int est = estilo_de(Attr(c, "style"));
                for (int k = std::max(a, 1); k <= std::min(b, kMaxColumnas); ++k) {
                    Columna& col = h.columnas[k];
                    if (!ancho.empty() && Attr(c, "customWidth") != "0") col.ancho = AnchoUsuario(std::atof(ancho.c_str()));
                    if (est > 0) col.estilo = est;
                }
            }
        if (const xmlNode* datos = Hijo(raiz, "sheetData"))
            for (const xmlNode* fila = datos->children; fila; fila = fila->next) {
                if (!Es(fila, "row")) continue;
                for (const xmlNode* c = fila->children; c; c = c->next) {
                    if (!Es(c, "c")) continue;
                    int32_t r, k;
                    if (!Referencia(Attr(c, "r"), r, k)) continue;
                    Celda celda;
                    celda.estilo = estilo_de(Attr(c, "s"));
                    const std::string t = Attr(c, "t");
                    const xmlNode* v = Hijo(c, "v");
                    const std::string valor = v ? Contenido(v) : "";
                    if (t == "s") {
                        const size_t i = size_t(std::atoi(valor.c_str()));
                        if (v && i < compartidas.size()) celda.valor = vb::Variant(compartidas[i]);
                    } else if (t == "inlineStr") {
                        std::string s;
                        if (const xmlNode* is = Hijo(c, "is")) Textos(is, s);
                        celda.valor = vb::Variant(s);
                    } else if (t == "str" || t == "e") {
                        if (v) celda.valor = vb::Variant(valor);
                    } else if (t == "b") {
                        if (v) celda.valor = vb::Variant(valor == "1");
                    } else if (v && !valor.empty()) {
                        const double d = std::strtod(valor.c_str(), nullptr);
                        const std::string& formato =
                            libro.estilos[size_t(celda.estilo >= 0 ? celda.estilo : 0)].formato;
                        celda.valor = Formato_Fecha(formato) ? vb::Variant(vb::Date(d)) : vb::Variant(d);
                    }
                    if (celda.valor.IsEmpty() && celda.estilo < 0) continue;
                    h.celdas[{r, k}] = std::move(celda);
                }
            }
        if (const xmlNode* mc = Hijo(raiz, "mergeCells"))
            for (const xmlNode* m = mc->children; m; m = m->next) {
                if (!Es(m, "mergeCell")) continue;
                const std::string ref = Attr(m, "ref");
                const auto dos = ref.find(':');
                int32_t r1, c1, r2, c2;
                if (dos != std::string::npos && Referencia(ref.substr(0, dos), r1, c1) &&
                    Referencia(ref.substr(dos + 1), r2, c2))
                    h.combinadas.push_back({r1, c1, r2, c2});
            }
        libro.hojas.push_back(std::move(h));
    }
}

// ---- .xls -------------------------------------------------------------------

void Lee_Xls(const std::string& ruta, Libro& libro) {
    const void* h = nullptr;
    if (freexl_open(ruta.c_str(), &h) != FREEXL_OK) {
        if (h) freexl_close(h);
        Falla("No se pudo abrir el libro " + ruta);
    }
    struct Cierra {
        const void* h;
        ~Cierra() { freexl_close(h); }
    } cierra{h};
    unsigned int hojas = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK) Falla("El libro está dañado: " + ruta);
    Estilo e;
    e.formato = "dd/mm/yyyy";
    const int fecha = libro.Estilo_Indice(e);
    e.formato = "dd/mm/yyyy hh:mm:ss";
    const int fecha_hora = libro.Estilo_Indice(e);
    for (unsigned short i = 0; i < hojas; ++i) {
        Hoja hoja;
        const char* nombre = nullptr;
        if (freexl_get_worksheet_name(h, i, &nombre) == FREEXL_OK && nombre) hoja.nombre = nombre;
        else hoja.nombre = "Hoja" + std::to_string(i + 1);
        if (freexl_select_active_worksheet(h, i) != FREEXL_OK) Falla("El libro está dañado: " + ruta);
        unsigned int filas = 0;
        unsigned short columnas = 0;
        if (freexl_worksheet_dimensions(h, &filas, &columnas) != FREEXL_OK) Falla("El libro está dañado: " + ruta);
        for (unsigned int r = 0; r < filas; ++r)
            for (unsigned short c = 0; c < columnas; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;
                Celda celda;
                switch (v.type) {
                    case FREEXL_CELL_INT: celda.valor = vb::Variant(double(v.value.int_value)); break;
                    case FREEXL_CELL_DOUBLE: celda.valor = vb::Variant(v.value.double_value); break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT: celda.valor = vb::Variant(std::string(v.value.text_value)); break;
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME: {
                        // Dates come as "YYYY-MM-DD[ HH:MM:SS]" or "HH:MM:SS".
                        std::string t = v.value.text_value;
                        if (v.type == FREEXL_CELL_TIME) t = "1899-12-30 " + t;
                        if (auto d = vb::ParseDate(t)) {
                            celda.valor = vb::Variant(*d);
                            celda.estilo = v.type == FREEXL_CELL_DATE ? fecha : fecha_hora;
                        } else {
                            celda.valor = vb::Variant(t);
                        }
                        break;
                    }
                    default: continue;
                }
                hoja.celdas[{int32_t(r + 1), int32_t(c + 1)}] = std::move(celda);
            }
        libro.hojas.push_back(std::move(hoja));
    }
}

void Lee(const std::string& ruta, Libro& libro) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) Falla("No se encontró el archivo " + ruta);
    char firma[4] = {};
    in.read(firma, 4);
    in.close();
    if (firma[0] == 'P' && firma[1] == 'K') return Lee_Xlsx(ruta, libro);
    if (uint8_t(firma[0]) == 0xD0 && uint8_t(firma[1]) == 0xCF && uint8_t(firma[2]) == 0x11 && uint8_t(firma[3]) == 0xE0)
        return Lee_Xls(ruta, libro);
    Falla("El archivo no tiene un formato de hoja de cálculo reconocido: " + ruta);
}

}  // namespace xlsx::detail
