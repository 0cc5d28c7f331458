// Every registered window as a person at a 1366×768 screen finds it after it
// loads in a teller's session: no internal control name on screen, nothing
// outside the window, and a label for each box where the window's labels are
// known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "cashdesk/fcamenu.h"
#include "cashdesk/fcaoptr.h"
#include "cashdesk/fcaotan.h"
#include "catalogs/autorizaciones.h"
#include "collections/fadmpri.h"
#include "core/tools/fcompara.h"
#include "forms/form.h"
#include "forms_qt/screen.h"
#include "loans/ventanas_prestamo.h"
#include "session/ffilogi.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "vb/error.h"
#include "forms/user.h"
#include "startup_entorno.h"

namespace {

std::string Lista(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// The start-up window opens the databases of a fresh server as for a person;
// the teller "ANA" is then the cashier of the open box 1 of branch 1.
class Censo : public ::testing::Test {
protected:
    arranque::Corrida run;
    std::shared_ptr<forms::ScriptedUser> usuario = std::make_shared<forms::ScriptedUser>();

    void SetUp() override {
        run.Empresa();
        run.Usuario("ANA", "clave-ana");
        run.srv.Exec("INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, 1, 1, 'CJ1')\n"
                     "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA) "
                     "VALUES (1, 1, '1', 'Caja 1', 'A', '02/05/2025')\n"
                     "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)");
        forms::SetUser(usuario);
        Ffilogi::Establece_Modo_Entrada(true);
        ASSERT_EQ(run.Ejecuta(""), std::nullopt);
        Sesion::Usuario_Login = "ANA";
        Sesion::Clave_Usuario = "clave-ana";
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 1;
        Sesion::Identificador_Sucursal = "PRIN";
        Sesion::Codigo_Usuario = 1;
        Sesion::Nombre_Usuario = "Usuario ANA";
        Sesion::Tipo_Usuario = 2;
        Cobros::Registra_Ventanas();
        Prestamo_Ventanas::Registra_Ventanas();
        Caja_Ventanas::Registra_Ventanas();
        Autorizaciones::Registra_Ventanas();
        Herramientas::Registra_Fcompara();
    }
    void TearDown() override { forms::SetUser(nullptr); }
};

TEST_F(Censo, EveryWindowShowsNoInternalNameNothingOutsideAndItsLabels) {
    // Windows whose every box has a label the system gives it: none may go unlabelled.
    const std::set<std::string> etiquetas_dadas = {"Ffilogi", "Fadmpri"};
    // Captions the system itself gives that happen to be a control's name.
    // (the words a person reads there, which the census cannot tell from a name).
    const std::map<std::string, std::set<std::string>> leyendas_dadas = {
        {"Fadmpri", {"AUTO"}}, {"Ffinota", {"Notas"}}, {"Fprdiad", {"Cancelar"}}};
    // The import and start-up windows end the program when they unload: last.
    std::vector<std::string> ventanas = forms::RegisteredNames();
    ASSERT_GE(ventanas.size(), 19u);
    std::stable_partition(ventanas.begin(), ventanas.end(),
                          [](const std::string& n) { return n != "Fadmpri" && n != "Ffilogi"; });
    for (const std::string& nombre : ventanas) {
        SCOPED_TRACE(nombre);
        std::shared_ptr<forms::Form> f = forms::Create(nombre);
        try {
            f->Show();
        } catch (const forms::ScriptError& e) {
            ADD_FAILURE() << nombre << ": " << e.what();
        } catch (const vb::Error& e) {
            ADD_FAILURE() << nombre << ": error " << e.Number() << " " << e.Description();
        } catch (const Rutinas::Fin_Programa& e) {
            ADD_FAILURE() << nombre << ": el programa terminó con " << e.codigo;
        }
        const forms_qt::Census c = forms_qt::TakeCensus(*f);
        ASSERT_TRUE(c.drawn) << nombre << " no se dibujó";
        std::printf("%-14s %4dx%-4d cajas %3d, sin etiqueta %3zu, superpuestos %3zu%s%s\n", nombre.c_str(), c.width,
                    c.height, c.inputs, c.unlabelled.size(), c.overlapping.size(),
                    c.unlabelled.empty() ? "" : "  sin etiqueta: ", Lista(c.unlabelled).c_str());
        std::vector<std::string> nombres;
        for (const std::string& n : c.namesShown) {
            const auto dadas = leyendas_dadas.find(nombre);
            const std::string texto = n.substr(n.find(": ") == std::string::npos ? 0 : n.find(": ") + 2);
            if (dadas == leyendas_dadas.end() || !dadas->second.count(texto)) nombres.push_back(n);
        }
        EXPECT_TRUE(nombres.empty()) << "nombres internos a la vista: " << Lista(nombres);
        EXPECT_TRUE(c.outside.empty()) << "fuera de la ventana (" << c.width << "x" << c.height
                                       << "): " << Lista(c.outside);
        EXPECT_LE(c.width, 1366);
        EXPECT_LE(c.height, 768);
        if (etiquetas_dadas.count(nombre)) {
            EXPECT_TRUE(c.unlabelled.empty()) << Lista(c.unlabelled);
        }
        try {
            if (f->IsLoaded()) forms::Unload(*f);
        } catch (const Rutinas::Fin_Programa&) {
            // The window's unloading ends the program, as it should.
        }
    }
}

}  // namespace
