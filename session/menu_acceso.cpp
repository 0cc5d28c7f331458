#include "session/menu_acceso.h"

#include <optional>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "session/empresa_sucursal.h"
#include "session/modulos.h"
#include "session/ventana_modulo.h"
#include "vb/strings.h"

namespace LVelm {

namespace {

struct Espejo {
    int16_t boton;     // Toolbar1 button
    int16_t elemento;  // entry of the array whose state it takes
};

struct Arreglo {
    const char* nombre;
    const char* prefijo;
    bool salta_separador;  // entries captioned "-" are skipped
    std::vector<Espejo> espejos;
};

struct Ventana {
    const char* nombre;
    std::vector<Arreglo> arreglos;
};

// The main windows of the suite's modules, their menu arrays in order with the
// column prefix of each, and the toolbar buttons that follow an entry.
const std::vector<Ventana>& Tabla_Menus() {
    static const std::vector<Ventana> tabla = {
        {"FADMAPO", {{"OPE1", "OP00", false, {{2, 2}, {3, 3}, {4, 6}}},
                     {"OPE2", "OP01", true, {{6, 3}, {7, 4}}},
                     {"OPE3", "OP02", false, {}}}},
        {"FADMAHO", {{"OPE1", "OP10", false, {{2, 2}, {3, 2}, {4, 3}, {5, 6}}},
                     {"OPE2", "OP11", false, {{8, 4}}},
                     {"OPE3", "OP12", false, {}},
                     {"OPE4", "OP13", false, {{7, 2}}},
                     {"OPE5", "OP14", false, {}}}},
        {"FADMPRE", {{"OPR1", "OP20", false, {{2, 5}, {3, 6}, {4, 1}, {5, 2}}},
                     {"OPR2", "OP21", false, {{6, 1}}},
                     {"OPR3", "OP22", false, {{7, 1}}},
                     {"OPR4", "OP23", false, {}},
                     {"OPR5", "OP24", false, {}},
                     {"OPR6", "OP25", false, {}}}},
        {"FADMFON", {{"OPF1", "OP30", false, {{2, 2}, {3, 1}}},
                     {"OPF2", "OP31", false, {{6, 2}, {7, 3}}},
                     {"OPF3", "OP32", false, {{4, 1}}}}},
        {"FADMCON", {{"OPC1", "OP40", false, {{2, 2}, {3, 1}}},
                     {"Opc2", "OP41", false, {{4, 1}}},
                     {"OPC3", "OP42", false, {{6, 1}, {7, 2}}},
                     {"OPC4", "OP43", false, {}},
                     {"OPC5", "OP44", false, {}}}},
        {"FADMBAN", {{"OPB1", "OP50", false, {{2, 1}, {3, 2}}},
                     {"OPB2", "OP51", false, {{4, 2}}},
                     {"OPB3", "OP52", false, {{6, 2}, {7, 1}}}}},
        {"FADMCXP", {{"OPP1", "OP60", false, {{2, 2}, {3, 1}}},
                     {"OPP2", "OP61", false, {{4, 1}, {6, 2}, {7, 3}}},
                     {"OPP3", "OP62", false, {}},
                     {"OPP4", "OP63", false, {}}}},
        {"FADMINV", {{"OPI1", "OP70", false, {{2, 2}, {3, 1}}},
                     {"OPI2", "OP71", false, {{4, 1}, {6, 3}, {7, 2}}},
                     {"OPI3", "OP72", false, {}}}},
        {"FADMACT", {{"OPA1", "OP80", false, {{2, 1}, {3, 2}, {4, 4}}},
                     {"OPA2", "OP81", false, {{6, 1}, {7, 2}}},
                     {"OPA3", "OP82", false, {}}}},
        {"FADMNOM", {{"OPF1", "OP90", false, {{3, 1}}},
                     {"OPF2", "OP91", false, {{2, 1}}},
                     {"OPF3", "OP92", false, {}},
                     {"OPF4", "OP93", false, {}}}},
        {"FADMGEN", {{"OPO1", "OP100", false, {{2, 11}, {3, 5}}},
                     {"OPP1", "OP101", false, {}},
                     {"Opg1", "OP102", false, {}}}},
        {"FADMCOB", {{"OPR2", "OP110", false, {}},
                     {"OPR4", "OP111", false, {{4, 1}}},
                     {"OPR3", "OP112", false, {{5, 1}}}}},
        {"FADMSER", {{"OPI1", "OP120", false, {{3, 1}, {4, 2}, {5, 3}, {7, 4}, {8, 5}, {9, 6}}},
                     {"OPI2", "OP121", false, {{2, 1}}}}},
        {"FADMPSU", {{"OPF1", "OP130", false, {{2, 1}}},
                     {"OPF2", "OP131", false, {{4, 1}}},
                     {"OPF3", "OP132", false, {}}}},
    };
    return tabla;
}

std::string Fila_Usuario(int32_t usuario) { return "SELECT * FROM SE_USUA WHERE CODIUSUA = " + std::to_string(usuario); }

// A digit above 0 grants the module of that position; anything else denies it.
bool Concede(char c) { return c >= '1' && c <= '9'; }

std::string Nombre_De(int32_t modulo) {
    std::string nombre, titulo, programa;
    Datos_Modulo(modulo, nombre, titulo, programa);
    return nombre;
}

}  // namespace

void Usuario_Acceso(forms::Form& principal, bool sucursal) {
    Sesion::Usuario_Cierre = false;
    Rutinas::Protege("Usuario_Acceso", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM SE_USUA WHERE CODIUSUA=" + std::to_string(Sesion::Codigo_Usuario));
        if (rs.Eof()) return;
        Sesion::Nombre_Usuario = Valor_Texto(rs.Fields()("NOMBUSUA").Value());
        Sesion::Codigo_Usuario = static_cast<int32_t>(Valor_Numerico(rs.Fields()("CODIUSUA").Value()));
        const vb::Variant ultima_empresa = rs.Fields()("ULTIEMPR").Value();
        const vb::Variant ultima_sucursal = rs.Fields()("ULTISUCU").Value();
        rs.Close();
        std::optional<int32_t> empresa;
        if (!ultima_empresa.IsNull() && !ultima_empresa.IsEmpty())
            empresa = static_cast<int32_t>(Valor_Numerico(ultima_empresa));
        Activa_Empresa(Sesion::Codigo_Usuario, empresa);
        if (sucursal) {
            std::optional<int32_t> suc;
            if (!ultima_sucursal.IsNull() && !ultima_sucursal.IsEmpty())
                suc = static_cast<int32_t>(Valor_Numerico(ultima_sucursal));
            Activa_Sucursal(Sesion::Codigo_Usuario, suc);
        }
        if (vb::Left(Sesion::Nombre_Usuario, 3) == "(S)") Sesion::Usuario_Cierre = true;
        Activa_Acceso_Usuario(principal);
    });
}

void Activa_Acceso_Usuario(forms::Form& principal) {
    const std::string nombre = vb::UCase(principal.Name());
    const Ventana* ventana = nullptr;
    for (const Ventana& v : Tabla_Menus())
        if (nombre == v.nombre) ventana = &v;
    auto* modulo = dynamic_cast<Ventana_Modulo*>(&principal);
    if (!ventana || !modulo) return;
    auto* barra = dynamic_cast<forms::Toolbar*>(principal.FindControl("Toolbar1"));
    Rutinas::Protege("Activa_Acceso_Usuario", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, Fila_Usuario(Sesion::Codigo_Usuario));
        for (const Arreglo& a : ventana->arreglos) {
            forms::ControlArray<forms::Menu>* menu = modulo->Arreglo_Menu(a.nombre);
            if (!menu) continue;
            for (int16_t i : menu->Indexes()) {
                if (i < 1) continue;
                forms::Menu& entrada = (*menu)[i];
                if (a.salta_separador && entrada.Caption() == "-") continue;
                // A missing row or column fails here, into the handler.
                const vb::Variant v = rs.Fields()(std::string(a.prefijo) + std::to_string(i)).Value();
                entrada.Enabled(Rutinas::Valor_Logico(v));
                entrada.Tag(Valor_Texto(v));
            }
            if (!barra) continue;
            for (const Espejo& e : a.espejos) barra->Buttons(e.boton).Enabled = (*menu)[e.elemento].Enabled();
        }
        rs.Close();
    });
}

int16_t Activa_ModuMenu(int32_t usuario, std::string_view modulo_actual, forms::Form& principal) {
    int16_t cuenta = 0;
    auto* modulo = dynamic_cast<Ventana_Modulo*>(&principal);
    forms::ControlArray<forms::Menu>* Mmodu = modulo ? modulo->Arreglo_Menu("Mmodu") : nullptr;
    auto* Msmodu = dynamic_cast<forms::Menu*>(principal.FindControl("Msmodu"));
    Rutinas::Protege("Activa_ModuMenu", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, Fila_Usuario(usuario));
        if (rs.Eof()) return;
        const std::string tipo = Valor_Texto(rs.Fields()("TIPOMENU").Value());
        rs.Close();
        if (!Mmodu) return;
        const std::vector<int16_t> indices = Mmodu->Indexes();
        for (auto it = indices.rbegin(); it != indices.rend(); ++it)
            if (*it >= 1) Mmodu->Unload(*it);
        for (size_t p = 2; p <= tipo.size(); ++p) {
            const int32_t m = static_cast<int32_t>(p) - 2;
            const std::string nombre = Nombre_De(m);
            if (!Concede(tipo[p - 1])) {
                if (nombre == modulo_actual) return;
                continue;
            }
            if (nombre.empty() || nombre == modulo_actual) continue;
            auto pone = [&] {
                if (cuenta > 0) {
                    if (Mmodu->Exists(cuenta)) Mmodu->Unload(cuenta);
                    Mmodu->Load(cuenta);
                }
                forms::Menu& e = (*Mmodu)[cuenta];
                e.Caption(nombre);
                e.Visible(true);
                e.Tag(std::to_string(m));
                e.Checked(false);
            };
            // Once the menu has its first module, a failing entry no longer stops the others.
            if (cuenta == 0) pone();
            else if (!Rutinas::Sin_Reporte(pone)) continue;
            ++cuenta;
            if (Msmodu) Msmodu->Visible(true);
        }
    });
    return cuenta;
}

bool Acceso_ModuMenu(int32_t usuario, std::string_view modulo) {
    bool acceso = false;
    Rutinas::Protege("Acceso_ModuMenu", [&] {
        acceso = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, Fila_Usuario(usuario));
        if (rs.Eof()) return;
        const std::string tipo = Valor_Texto(rs.Fields()("TIPOMENU").Value());
        rs.Close();
        for (size_t p = 2; p <= tipo.size(); ++p)
            if (!Concede(tipo[p - 1]) && Nombre_De(static_cast<int32_t>(p) - 2) == modulo) return;
        acceso = true;
    });
    return acceso;
}

}  // namespace LVelm
