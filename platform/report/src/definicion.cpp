#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "reporte_int.h"
#include "report/formula.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace report::detail {

namespace {

bool EsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::vector<std::string> Partes(const std::string& valor, char sep) {
    std::vector<std::string> out;
    for (auto& p : vb::Split(valor, std::string(1, sep))) out.push_back(vb::Trim(p));
    return out;
}

[[noreturn]] void Mala(const std::string& ruta, int linea, const std::string& motivo) {
    vb::Raise(kErrorFormula, motivo + " (" + ruta + ", línea " + std::to_string(linea) + ")", "Reporte");
}

}  // namespace

std::string Texto_Seguro(const std::string& s) { return EsUtf8(s) ? s : vb::FromCp1252(s); }

bool Columna_Interna(const std::string& campo) {
    std::string c = vb::UCase(vb::Trim(campo));
    return c == "NUMEMAQU" || c.rfind("CODI", 0) == 0;
}

namespace {

// The fields a template names: {CAMPO} and {CAMPO|formato}; {@FORMULA} is not a field.
std::vector<std::string> Campos_Plantilla(const std::string& plantilla) {
    std::vector<std::string> out;
    for (size_t i = plantilla.find('{'); i != std::string::npos; i = plantilla.find('{', i + 1)) {
        size_t fin = plantilla.find('}', i);
        if (fin == std::string::npos) break;
        std::string dentro = plantilla.substr(i + 1, fin - i - 1);
        if (!dentro.empty() && dentro[0] != '@') out.push_back(vb::Trim(dentro.substr(0, dentro.find('|'))));
    }
    return out;
}

// "A4", "carta", "media carta", "oficio" or "<ancho>x<alto>" in millimetres.
bool Papel(const std::string& valor, double& ancho, double& alto) {
    std::string v = vb::UCase(vb::Trim(valor));
    if (v == "A4") { ancho = 210; alto = 297; return true; }
    if (v == "CARTA") { ancho = 215.9; alto = 279.4; return true; }
    if (v == "MEDIA CARTA") { ancho = 215.9; alto = 139.7; return true; }
    if (v == "OFICIO") { ancho = 215.9; alto = 355.6; return true; }
    auto x = v.find('X');
    if (x == std::string::npos) return false;
    char* fin = nullptr;
    std::string a = vb::Trim(v.substr(0, x)), b = vb::Trim(v.substr(x + 1));
    ancho = std::strtod(a.c_str(), &fin);
    if (a.empty() || *fin) return false;
    alto = std::strtod(b.c_str(), &fin);
    if (b.empty() || *fin) return false;
    return ancho >= 40 && ancho <= 600 && alto >= 40 && alto <= 1200;
}

double Numero(const std::string& ruta, int linea, const std::string& v, double minimo, double maximo) {
    char* fin = nullptr;
    double n = std::strtod(v.c_str(), &fin);
    if (v.empty() || *fin || n < minimo || n > maximo) Mala(ruta, linea, "Valor no válido: " + v);
    return n;
}

void Lee(const std::string& ruta, Definicion& d, int profundidad);

void Aplica(const std::string& ruta, Definicion& d, const std::string& clave, const std::string& v, int linea,
            int profundidad) {
    if (clave == "TITULO") {
        d.titulo = v;
    } else if (clave == "TABLA") {
        d.tabla = v;
    } else if (clave == "TIPO") {
        std::string t = vb::UCase(v);
        if (t == "LISTA") d.tipo = Tipo::Lista;
        else if (t == "FICHA") d.tipo = Tipo::Ficha;
        else if (t == "LINEAS") d.tipo = Tipo::Lineas;
        else Mala(ruta, linea, "Tipo de reporte no válido: " + v);
    } else if (clave == "FORMULA") {
        for (auto& nombre : Partes(v, ','))
            if (!nombre.empty()) d.formulas.push_back(vb::UCase(nombre));
    } else if (clave == "ENCABEZADO") {
        for (auto& campo : Campos_Plantilla(v))
            if (Columna_Interna(campo)) Mala(ruta, linea, "Campo interno que no se imprime: " + campo);
        d.encabezado.push_back(v);
    } else if (clave == "COLUMNA") {
        auto c = Partes(v, '|');
        if (c.empty() || c[0].empty()) Mala(ruta, linea, "Columna sin campo");
        for (auto& parte : vb::Split(c[0], "*"))
            if (Columna_Interna(parte)) Mala(ruta, linea, "Columna interna que no se imprime: " + c[0]);
        Columna col;
        col.campo = c[0];
        col.titulo = c.size() > 1 ? c[1] : c[0];
        if (c.size() > 2 && !c[2].empty()) col.ancho = static_cast<int>(Numero(ruta, linea, c[2], 1, 200));
        if (c.size() > 3) col.formato = c[3];
        d.columnas.push_back(std::move(col));
    } else if (clave == "FICHA" || clave == "TEXTO") {
        Renglon r;
        r.libre = clave == "TEXTO";
        if (r.libre) {
            r.plantilla = v;
        } else {
            auto p = v.find('|');
            if (p == std::string::npos) Mala(ruta, linea, "Ficha sin valor: " + v);
            r.etiqueta = vb::Trim(v.substr(0, p));
            r.plantilla = vb::Trim(v.substr(p + 1));
        }
        for (auto& campo : Campos_Plantilla(r.plantilla))
            if (Columna_Interna(campo)) Mala(ruta, linea, "Campo interno que no se imprime: " + campo);
        d.ficha.push_back(std::move(r));
    } else if (clave == "PIE") {
        for (auto& campo : Campos_Plantilla(v))
            if (Columna_Interna(campo)) Mala(ruta, linea, "Campo interno que no se imprime: " + campo);
        d.pie.push_back(v);
    } else if (clave == "GRUPO") {
        auto c = Partes(v, '|');
        d.grupo = c.empty() ? "" : c[0];
        d.grupo_titulo = c.size() > 1 ? c[1] : d.grupo;
    } else if (clave == "TOTAL") {
        for (auto& campo : Partes(v, ','))
            if (!campo.empty()) d.totales.push_back(campo);
    } else if (clave == "ORDEN") {
        for (auto& campo : Partes(v, ',')) {
            if (campo.empty()) continue;
            d.orden.push_back(campo[0] == '+' || campo[0] == '-' ? campo : "+" + campo);
        }
    } else if (clave == "LINEA") {
        d.linea = v;
    } else if (clave == "ORIENTACION") {
        std::string o = vb::UCase(v);
        if (o != "HORIZONTAL" && o != "VERTICAL") Mala(ruta, linea, "Orientación no válida: " + v);
        d.horizontal = o == "HORIZONTAL";
    } else if (clave == "PAPEL") {
        if (!Papel(v, d.papel_ancho, d.papel_alto)) Mala(ruta, linea, "Papel no válido: " + v);
    } else if (clave == "MARGEN") {
        d.margen = Numero(ruta, linea, v, 0, 50);
    } else if (clave == "INTERLINEADO") {
        d.interlineado = Numero(ruta, linea, v, 4, 72);
    } else if (clave == "INCLUYE") {
        // Another definition of the same folder (or of the folder above a
        // customer's sub-folder) read first; what follows adds to it or
        // replaces it.
        if (profundidad >= 4) Mala(ruta, linea, "Demasiadas inclusiones");
        if (v.find('/') != std::string::npos || v.find('\\') != std::string::npos || v.empty())
            Mala(ruta, linea, "Nombre de reporte no válido: " + v);
        std::filesystem::path carpeta = std::filesystem::path(ruta).parent_path();
        std::filesystem::path otra = carpeta / v;
        if (!std::filesystem::is_regular_file(otra)) otra = carpeta.parent_path() / v;
        if (!std::filesystem::is_regular_file(otra)) Mala(ruta, linea, "No existe el reporte incluido " + v);
        Lee(otra.string(), d, profundidad + 1);
    } else {
        Mala(ruta, linea, "Clave desconocida en la definición del reporte: " + (clave.empty() ? v : clave));
    }
}

void Lee(const std::string& ruta, Definicion& d, int profundidad) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) vb::Raise(20504, "No se puede abrir el reporte " + ruta, "Reporte");
    std::stringstream ss;
    ss << f.rdbuf();
    std::string bruto = ss.str();
    if (bruto.find('\0') != std::string::npos) return;  // a design of another engine
    std::string texto = Texto_Seguro(bruto);
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);

    static const char* const claves[] = {"TITULO", "TABLA",  "FORMULA", "ENCABEZADO", "COLUMNA", "GRUPO",
                                         "TOTAL",  "ORDEN",  "ORIENTACION", "TIPO",   "FICHA",   "TEXTO",
                                         "PIE",    "LINEA",  "PAPEL",  "MARGEN",     "INTERLINEADO", "INCLUYE"};
    struct Par {
        std::string clave, valor;
        int linea;
    };
    std::vector<Par> pares;
    int conocidas = 0, n = 0;
    for (auto& cruda : vb::Split(texto, "\n")) {
        ++n;
        std::string l = vb::Trim(vb::Replace(cruda, "\r", ""));
        if (l.empty() || l[0] == '#') continue;
        auto igual = l.find('=');
        std::string clave = igual == std::string::npos ? l : vb::UCase(vb::Trim(l.substr(0, igual)));
        std::string valor = igual == std::string::npos ? "" : vb::Trim(l.substr(igual + 1));
        // A foot or free line keeps the blanks that place it, after the one that follows "=".
        if ((clave == "PIE" || clave == "TEXTO") && igual != std::string::npos) {
            std::string crudo = vb::RTrim(l.substr(igual + 1));
            valor = crudo.rfind(' ', 0) == 0 ? crudo.substr(1) : crudo;
        }
        bool conocida = false;
        for (const char* c : claves) conocida = conocida || clave == c;
        if (conocida) ++conocidas;
        pares.push_back({igual == std::string::npos ? "" : clave, igual == std::string::npos ? l : valor, n});
    }
    if (conocidas == 0) return;
    d.propia = true;
    for (const Par& p : pares) Aplica(ruta, d, p.clave, p.valor, p.linea, profundidad);
}

}  // namespace

Definicion Lee_Definicion(const std::string& ruta) {
    Definicion d;
    Lee(ruta, d, 0);
    if (!d.propia) return d;
    if (d.tipo == Tipo::Ficha && d.ficha.empty())
        vb::Raise(kErrorFormula, "Un reporte de tipo ficha necesita líneas de ficha (" + ruta + ")", "Reporte");
    if (d.tipo == Tipo::Lineas && d.linea.empty())
        vb::Raise(kErrorFormula, "Un reporte de tipo lineas necesita el campo de la línea (" + ruta + ")", "Reporte");
    return d;
}

}  // namespace report::detail
