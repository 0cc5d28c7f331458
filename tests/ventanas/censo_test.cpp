// Every registered window as a person at a 1366×768 screen finds it after it
// loads in a teller's session: no internal control name on screen, nothing
// outside the window, and a label for each box where the window's labels are
// known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "cashdesk/fcamenu.h"
#include "cashdesk/fcaoptr.h"
#include "cashdesk/fcaotan.h"
#include "catalogs/autorizaciones.h"
#include "customers/fgevino.h"
#include "catalogs/ventanas_catalogo.h"
#include "collections/fadmpri.h"
#include "core/tools/fcompara.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms_qt/screen.h"
#include "guarantees/tcongar.h"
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
        // A customer with two notes, for the notes viewer.
        run.srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, CEDUCLIE, ESTACLIE) "
                     "VALUES ('0000001', 'LUIS', 'GOMEZ', '00100000001', 'L')\n"
                     "INSERT INTO GE_CLNO (CODICLIE, FECHCLNO, CODIUSUA, DESCNOTA, ORIGCLNO, PRESNOTA) "
                     "VALUES (1, '2025/05/01 09:15:00', 1, 'Cheques devueltos en abril.', 'LN', 1)\n"
                     "INSERT INTO GE_CLNO (CODICLIE, FECHCLNO, CODIUSUA, DESCNOTA, ORIGCLNO, PRESNOTA) "
                     "VALUES (1, '2025/05/02 10:00:00', 1, 'Pasó a lista negra.', 'ES', 1)");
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
        Clientes_Ventanas::Registra_Ventanas();
        Catalogos::Registra_Ventanas();
        Herramientas::Registra_Fcompara();
        Garantias::Registra_Ventanas();
    }
    void TearDown() override { forms::SetUser(nullptr); }
};

TEST_F(Censo, EveryWindowShowsNoInternalNameNothingOutsideAndItsLabels) {
    // Windows whose every box has a label the system gives it: none may go unlabelled.
    const std::set<std::string> etiquetas_dadas = {"Ffilogi", "Fadmpri"};
    // Captions the system itself gives that happen to be a control's name.
    // (the words a person reads there, which the census cannot tell from a name).
    const std::map<std::string, std::set<std::string>> leyendas_dadas = {
        {"Fadmpri", {"AUTO"}}, {"Ffinota", {"Notas"}}, {"Fprdiad", {"Cancelar"}},
        {"Fgegene", {"Buscar"}}, {"Fgegeid", {"Buscar"}}, {"Fprgrga", {"Buscar"}}};
    // The import and start-up windows end the program when they unload: last.
    std::vector<std::string> ventanas = forms::RegisteredNames();
    ASSERT_GE(ventanas.size(), 19u);
    std::stable_partition(ventanas.begin(), ventanas.end(),
                          [](const std::string& n) { return n != "Fadmpri" && n != "Ffilogi"; });
    for (const std::string& nombre : ventanas) {
        SCOPED_TRACE(nombre);
        std::shared_ptr<forms::Form> f = forms::Create(nombre);
        if (nombre == "Fgevino") f->Member("CODICLIE", vb::Variant(int32_t{1}));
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
        if (const char* carpeta = std::getenv("DORVAN_CAPTURAS"); carpeta && nombre == "Fgevino") {
            std::string error;
            forms_qt::Capture(*f, std::string(carpeta) + "/fgevino.png", error);
        }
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
        if (nombre == "Fadmpri") {
            // The settings panel holds its boxes and buttons: shown with them, hidden with them.
            auto& importa = static_cast<Fadmpri&>(*f);
            usuario->click(importa.Config);
            const forms_qt::Census abierto = forms_qt::TakeCensus(*f);
            EXPECT_TRUE(abierto.outside.empty()) << Lista(abierto.outside);
            EXPECT_TRUE(abierto.unlabelled.empty()) << Lista(abierto.unlabelled);
            EXPECT_EQ(abierto.inputs, c.inputs + 2);
            usuario->click(importa.BConfSal);
            EXPECT_FALSE(importa.BConfReg.Shown());
            EXPECT_EQ(forms_qt::TakeCensus(*f).inputs, c.inputs);
        }
        try {
            if (f->IsLoaded()) forms::Unload(*f);
        } catch (const Rutinas::Fin_Programa&) {
            // The window's unloading ends the program, as it should.
        }
    }
}

}  // namespace

namespace {

// The teller window's four mode frames share one place and show one at a
// time as the mode buttons switch them; each mode, and the loans frame with a
// loan's panels and the breakdown beside it, fits the screen.
TEST_F(Censo, TheTellerShowsOneModeFrameAtATimeInOnePlace) {
    auto f = forms::New<Fcamenu>();
    f->Show();
    ASSERT_TRUE(f->IsLoaded());
    forms::Frame* const marcos[] = {&f->Fingr, &f->Fpres, &f->Fserv, &f->Fcaja};
    for (forms::Frame* m : marcos) {
        EXPECT_EQ(m->Left(), f->Fingr.Left());
        EXPECT_EQ(m->Top(), f->Fingr.Top());
    }
    const char* const carpeta = std::getenv("DORVAN_CAPTURAS");
    struct Modo {
        int16_t boton;
        forms::Frame* marco;
    } modos[] = {{1, &f->Fingr}, {2, &f->Fpres}, {3, &f->Fserv}, {7, &f->Fcaja}};
    for (const Modo& m : modos) {
        SCOPED_TRACE(f->Bactiva[m.boton].Caption());
        usuario->click(f->Bactiva[m.boton]);
        int vistos = 0;
        for (forms::Frame* x : marcos) vistos += x->Shown() ? 1 : 0;
        EXPECT_EQ(vistos, 1);
        EXPECT_TRUE(m.marco->Shown());
        if (m.marco == &f->Fpres) {
            // As with a loan in hand: its information, its collection panel and the breakdown.
            for (forms::Control* c : std::initializer_list<forms::Control*>{&f->Pdatcli, &f->PanelCuota, &f->Fdesg})
                c->Visible(true);
        }
        const forms_qt::Census c = forms_qt::TakeCensus(*f);
        std::printf("Fcamenu modo %d: %dx%d, cajas %d, sin etiqueta %zu%s%s\n", m.boton, c.width, c.height, c.inputs,
                    c.unlabelled.size(), c.unlabelled.empty() ? "" : ": ", Lista(c.unlabelled).c_str());
        EXPECT_TRUE(c.namesShown.empty()) << Lista(c.namesShown);
        EXPECT_TRUE(c.outside.empty()) << Lista(c.outside);
        EXPECT_LE(c.height, 768);
        if (carpeta) {
            std::string error;
            forms_qt::Capture(*f, std::string(carpeta) + "/fcamenu_" + std::to_string(m.boton) + ".png", error);
        }
    }
    forms::Unload(*f);
}

}  // namespace
