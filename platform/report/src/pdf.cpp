// The document drawn through cairo's PDF surface on the report's paper: the
// table in a monospaced face so that widths in characters hold, headings on
// every page, and "Página n de m" at the foot. The document is laid out twice:
// once to count the pages, once to draw them with that count.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "reporte_int.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace report::detail {

namespace {

constexpr double kPuntosPorMm = 72.0 / 25.4;
constexpr double kProporcion = 0.6;  // advance of DejaVu Sans Mono per point of size

std::string Corta(const std::string& s, int ancho) {
    std::string t = Texto_Seguro(s);
    return vb::Len(t) > ancho ? vb::Left(t, ancho) : t;
}

// The text cut in lines of at most `ancho` characters, at blanks where it can.
std::vector<std::string> Parte(const std::string& s, int ancho) {
    std::vector<std::string> out;
    std::string resto = vb::RTrim(Texto_Seguro(s));
    ancho = std::max(ancho, 8);
    while (vb::Len(resto) > ancho) {
        std::string trozo = vb::Left(resto, ancho + 1);
        int64_t corte = vb::InStrRev(trozo, " ");
        if (corte <= ancho / 3) corte = ancho + 1;
        out.push_back(vb::RTrim(vb::Left(resto, corte - 1)));
        resto = vb::LTrim(vb::Mid(resto, corte));
    }
    out.push_back(resto);
    return out;
}

class Pagina {
public:
    Pagina(const Documento& d, const std::string& ruta, bool dibuja) : d_(d), dibuja_(dibuja) {
        double a = d.papel_ancho * kPuntosPorMm, b = d.papel_alto * kPuntosPorMm;
        ancho_ = d.horizontal ? std::max(a, b) : a;
        alto_ = d.horizontal ? std::min(a, b) : b;
        margen_ = d.margen * kPuntosPorMm;
        util_ = ancho_ - 2 * margen_;
        int caracteres = 0;
        for (size_t i = 0; i < d.anchos.size(); ++i) caracteres += d.anchos[i] + (i ? 1 : 0);
        tam_ = 8;
        if (caracteres > 0) tam_ = std::clamp(util_ / (caracteres * kProporcion), 4.0, 9.0);
        if (d.tipo == Tipo::Ficha) {
            // Labels and values of a form, a readable size on narrow paper too.
            etiqueta_ = 0;
            for (const Linea& l : d.lineas)
                if (l.tipo == Linea_Tipo::Ficha) etiqueta_ = std::max<int>(etiqueta_, vb::Len(l.etiqueta));
            if (etiqueta_ > 0) etiqueta_ += 2;
            tam_ = std::clamp(util_ / ((etiqueta_ + 30) * kProporcion), 6.0, 9.0);
        }
        paso_ = d.interlineado > 0 ? d.interlineado : tam_ * 1.35;
        if (!dibuja_) return;
        sup_ = cairo_pdf_surface_create(ruta.c_str(), ancho_, alto_);
        if (cairo_surface_status(sup_) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(sup_);
            sup_ = nullptr;
            vb::Raise(75, "No se puede escribir el reporte en " + ruta, "Reporte");
        }
        cr_ = cairo_create(sup_);
    }
    ~Pagina() {
        if (cr_) cairo_destroy(cr_);
        if (sup_) cairo_surface_destroy(sup_);
    }

    // Lays the document out (and draws it when asked); answers the pages.
    int Dibuja(int total) {
        total_ = total;
        if (d_.tipo == Tipo::Lineas)
            Lineas();
        else
            Renglones();
        if (dibuja_) {
            cairo_surface_finish(sup_);
            if (cairo_surface_status(sup_) != CAIRO_STATUS_SUCCESS)
                vb::Raise(75, "No se pudo terminar el documento del reporte", "Reporte");
        }
        return pagina_;
    }

private:
    double Fondo() const { return alto_ - margen_ - paso_ * 1.5; }

    void Renglones() {
        Nueva();
        std::string grupo;  // the group whose rows are being printed
        for (size_t i = 0; i < d_.lineas.size(); ++i) {
            const Linea& l = d_.lineas[i];
            if (l.tipo == Linea_Tipo::Salto) {
                Cierra();
                Nueva();
                continue;
            }
            std::vector<std::string> partes;
            double alto = paso_;
            if (l.tipo == Linea_Tipo::Grupo) alto = paso_ * 1.6;
            if (l.tipo == Linea_Tipo::Ficha) {
                int libre = static_cast<int>(util_ / (tam_ * kProporcion)) - (l.etiqueta.empty() ? 0 : etiqueta_);
                partes = Parte(l.texto, libre);
                alto = paso_ * static_cast<double>(partes.size());
            }
            if (y_ + alto > Fondo()) {
                Cierra();
                Nueva();
                // A group that goes on over the page says so under the headings.
                if (!grupo.empty() && l.tipo != Linea_Tipo::Grupo) {
                    y_ += paso_ * 0.6;
                    Texto(margen_, y_, grupo + " (continuación)", true, tam_);
                    y_ += paso_;
                }
            }
            switch (l.tipo) {
                case Linea_Tipo::Grupo:
                    grupo = l.texto;
                    y_ += paso_ * 0.6;
                    Texto(margen_, y_, l.texto, true, tam_);
                    y_ += paso_;
                    break;
                case Linea_Tipo::Nota:
                    grupo.clear();
                    Texto(margen_, y_, l.texto, false, tam_);
                    y_ += paso_;
                    break;
                case Linea_Tipo::Ficha: {
                    double x = margen_;
                    if (!l.etiqueta.empty()) {
                        Texto(x, y_, l.etiqueta + (vb::Right(l.etiqueta, 1) == ":" ? "" : ":"), true, tam_);
                        x += etiqueta_ * tam_ * kProporcion;
                    }
                    for (const std::string& p : partes) {
                        Texto(x, y_, p, false, tam_);
                        y_ += paso_;
                    }
                    break;
                }
                default: {
                    bool negrita = l.tipo != Linea_Tipo::Fila;
                    if (negrita) Raya(y_ - paso_ * 0.8);
                    Fila(l.celdas, negrita);
                    if (l.tipo != Linea_Tipo::Fila) grupo.clear();
                    y_ += paso_;
                }
            }
        }
        if (!d_.pie.empty()) {
            int ancho = static_cast<int>(util_ / (tam_ * kProporcion));
            std::vector<std::string> lineas;
            for (const std::string& p : d_.pie)
                for (const std::string& l : Parte(p, ancho)) lineas.push_back(l);
            double alto = paso_ * (static_cast<double>(lineas.size()) + 1);
            if (y_ + alto > Fondo()) {
                Cierra();
                Nueva();
            }
            y_ += paso_;
            for (const std::string& l : lineas) {
                Texto(margen_, y_, l, false, tam_);
                y_ += paso_;
            }
        }
        Cierra();
    }

    // A passbook page: each row on its own line, nothing else printed (the
    // paper carries the headings). A line past the page goes on the next one.
    void Lineas() {
        int por_pagina = std::max(1, static_cast<int>(std::floor((alto_ - 2 * margen_) / paso_)));
        int hoja = 0;
        bool abierta = false;
        for (const Linea& l : d_.lineas) {
            int h = (l.renglon - 1) / por_pagina;
            while (!abierta || hoja < h) {
                if (abierta) {
                    Cierra(false);
                    ++hoja;
                }
                ++pagina_;
                abierta = true;
            }
            int r = (l.renglon - 1) % por_pagina;
            y_ = margen_ + paso_ * (r + 1) - paso_ * 0.25;
            Fila(l.celdas, false);
        }
        if (!abierta) ++pagina_;
        Cierra(false);
    }

    void Texto(double x, double y, const std::string& s, bool negrita, double tam, bool mono = true) {
        if (!dibuja_ || s.empty()) return;
        cairo_select_font_face(cr_, mono ? "DejaVu Sans Mono" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               negrita ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, tam);
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, Texto_Seguro(s).c_str());
    }

    void Raya(double y) {
        if (!dibuja_) return;
        cairo_set_line_width(cr_, 0.5);
        cairo_move_to(cr_, margen_, y);
        cairo_line_to(cr_, ancho_ - margen_, y);
        cairo_stroke(cr_);
    }

    void Fila(const std::vector<Celda>& celdas, bool negrita) {
        double x = margen_, car = tam_ * kProporcion;
        for (size_t i = 0; i < d_.anchos.size() && i < celdas.size(); ++i) {
            int ancho = d_.anchos[i];
            // A text aligned left may run on over the empty cells after it
            // (the label of a total line).
            int espacio = ancho;
            if (!celdas[i].derecha)
                for (size_t j = i + 1; j < d_.anchos.size() && j < celdas.size() && celdas[j].texto.empty(); ++j)
                    espacio += d_.anchos[j] + 1;
            std::string t = Corta(celdas[i].texto, espacio);
            double dx = celdas[i].derecha ? (ancho - vb::Len(t)) * car : 0;
            Texto(x + dx, y_, t, negrita, tam_);
            x += (ancho + 1) * car;
        }
    }

    void Nueva() {
        ++pagina_;
        y_ = margen_ + 10;
        double grande = std::min(12.0, tam_ + 3), chico = std::min(9.0, tam_ + 1);
        // Headings wrap on narrow paper (a receipt roll) instead of running off it.
        for (const std::string& l : d_.encabezado)
            for (const std::string& p : Parte(l, static_cast<int>(util_ / (chico * 0.55)))) {
                Texto(margen_, y_, p, false, chico, false);
                y_ += chico * 1.35;
            }
        if (!d_.titulo.empty()) {
            y_ += 4;
            for (const std::string& p : Parte(d_.titulo, static_cast<int>(util_ / (grande * 0.68)))) {
                Texto(margen_, y_, p, true, grande, false);
                y_ += grande * 1.3;
            }
            y_ += grande * 0.2;
        }
        if (d_.tipo == Tipo::Ficha) {
            Raya(y_ - grande * 0.6);
            y_ += paso_ * 0.6;
            return;
        }
        std::vector<Celda> cab;
        for (size_t i = 0; i < d_.titulos.size(); ++i) cab.push_back({d_.titulos[i], d_.derecha[i]});
        y_ += paso_ * 0.5;
        Fila(cab, true);
        Raya(y_ + paso_ * 0.35);
        y_ += paso_ * 1.4;
    }

    void Cierra(bool pie = true) {
        if (!dibuja_) return;
        if (pie) {
            std::string t = "Página " + std::to_string(pagina_) + " de " + std::to_string(std::max(total_, pagina_));
            double tam = std::min(8.0, tam_);
            Texto(ancho_ - margen_ - vb::Len(t) * tam * 0.55, alto_ - margen_ / 2 - 2, t, false, tam, false);
        }
        cairo_show_page(cr_);
    }

    const Documento& d_;
    bool dibuja_;
    double ancho_, alto_, margen_, util_, tam_, paso_, y_ = 0;
    int etiqueta_ = 0;
    int pagina_ = 0, total_ = 0;
    cairo_surface_t* sup_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace

void Escribe_Pdf(const Documento& doc, const std::string& ruta) {
    // cairo and fontconfig keep the faces and the font configuration they
    // found for the process's life; they are given back at exit so that a
    // leak check sees only what the program itself lost.
    static const bool liberar = [] {
        return std::atexit([] {
            cairo_debug_reset_static_data();
            FcFini();
        }) == 0;
    }();
    (void)liberar;
    int paginas = Pagina(doc, ruta, false).Dibuja(0);
    Pagina(doc, ruta, true).Dibuja(paginas);
}

}  // namespace report::detail
