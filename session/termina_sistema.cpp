#include "session/termina_sistema.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "forms/form.h"
#include "vb/strings.h"

namespace Rutinas {

namespace {

void Descarga(std::string_view conservar, std::initializer_list<std::string_view> sobreviven) {
    // Each window is unloaded once, from a snapshot: unloading changes the open list.
    std::vector<std::pair<forms::Form*, std::shared_ptr<forms::Form>>> abiertas;
    for (forms::Form* f : forms::Forms()) abiertas.emplace_back(f, f->weak_from_this().lock());
    for (auto& [f, retenida] : abiertas) {
        if (!f->IsLoaded()) continue;
        if (f->Name() == conservar) continue;
        bool sobrevive = false;
        if (!conservar.empty())
            for (auto s : sobreviven) sobrevive = sobrevive || f->Name() == s;
        if (sobrevive) continue;
        Sin_Reporte([&] { forms::Unload(*f); });
    }
}

}  // namespace

void Descarga_Formularios(std::string_view conservar) { Descarga(conservar, {"Ffimenu", "Fabout", "Fadmcxc"}); }

void Descarga_Formularios_Adm(std::string_view conservar) { Descarga(conservar, {"Ffimenu", "Fadmpre", "Fabout"}); }

void Cierra_Formulario(std::string_view nombre, bool por_tag) {
    if (nombre.empty()) return;
    for (forms::Form* f : forms::Forms()) {
        const bool igual = por_tag ? vb::UCase(f->Tag()) == vb::UCase(nombre) : f->Name() == nombre;
        if (igual) {
            auto retenida = f->weak_from_this().lock();
            Sin_Reporte([&] { forms::Unload(*f); });
            return;
        }
    }
}

namespace {
bool g_terminando = false;
}  // namespace

bool Terminando() { return g_terminando; }

void Termina_Sistema(std::string_view conservar, int codigo) {
    g_terminando = true;
    struct Fin {
        ~Fin() { g_terminando = false; }  // a test's end of program returns here
    } fin;
    Descarga_Formularios(conservar);
    Sin_Reporte([] {
        if (TDatCon::ConDat().State() != ado::adStateClosed) TDatCon::ConDat().Close();
    });
    Sin_Reporte([] {
        if (TDatCon::ConRep().State() != ado::adStateClosed) TDatCon::ConRep().Close();
    });
    Termina_Programa(codigo);
}

}  // namespace Rutinas

namespace LVelm {

bool Ventana_Cargada(std::string_view nombre) {
    for (forms::Form* f : forms::Forms())
        if (f->Name() == nombre) return true;
    return false;
}

bool Otra_Ventana_Visible(std::string_view nombre) {
    for (forms::Form* f : forms::Forms())
        if (f->Name() != nombre && f->Visible()) return true;
    return false;
}

}  // namespace LVelm
