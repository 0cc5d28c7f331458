// The generic code-table windows on screen with a table and its extras, on
// their search face and on their record face: no internal name shown,
// nothing outside the window, every box labelled. With DORVAN_CAPTURAS set
// each face is drawn into that folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "catalogs/fgegeid.h"
#include "catalogs/fgegene.h"
#include "catalogs/ventanas_catalogo.h"
#include "core/data/sesion.h"
#include "forms/user.h"
#include "forms_qt/screen.h"
#include "session/ffilogi.h"
#include "startup_entorno.h"

namespace {

class Catalogos_Pantalla : public ::testing::Test {
protected:
    arranque::Corrida run;
    std::shared_ptr<forms::ScriptedUser> usuario = std::make_shared<forms::ScriptedUser>();
    void SetUp() override {
        run.Empresa();
        run.Usuario("ANA", "clave-ana");
        forms::SetUser(usuario);
        Ffilogi::Establece_Modo_Entrada(true);
        ASSERT_EQ(run.Ejecuta(""), std::nullopt);
        Sesion::Codigo_Empresa = 1;
        Sesion::Nombre_Empresa = "Cooperativa de Prueba";
        Catalogos::Registra_Ventanas();
    }
    void TearDown() override { forms::SetUser(nullptr); }
    void Revisa(forms::Form& f, const std::string& archivo) {
        const forms_qt::Census c = forms_qt::TakeCensus(f);
        ASSERT_TRUE(c.drawn);
        EXPECT_EQ(c.namesShown.size(), 1u);  // "Buscar", the label the system gives its search box
        EXPECT_TRUE(c.outside.empty());
        EXPECT_TRUE(c.unlabelled.empty());
        EXPECT_LE(c.width, 1366);
        EXPECT_LE(c.height, 768);
        if (const char* carpeta = std::getenv("DORVAN_CAPTURAS")) {
            std::string error;
            EXPECT_TRUE(forms_qt::Capture(f, std::string(carpeta) + "/" + archivo, error)) << error;
        }
    }
};

TEST_F(Catalogos_Pantalla, GeneralYGeneralConIdEnSusDosCaras) {
    run.srv.Exec("INSERT INTO GE_TGPS (IDENTGPS, DESCTGPS) VALUES ('CAS', 'CASA')\n"
                 "INSERT INTO GE_UGPS (IDENUBIC, DESCUBIC, CODITGPS, DESCNOTA) VALUES ('U1', 'FRENTE AL PARQUE', 1, 'PORTON')");
    auto g = std::static_pointer_cast<Fgegene>(forms::Create("Fgegene"));
    g->GENETABL = "GE_UGPS";
    g->GENECODI = "CODIUBIC";
    g->GENEDESC = "DESCUBIC";
    g->GENETITU = "Registro Ubicación GPS";
    g->Tag("227");
    g->Show();
    Revisa(*g, "fgegene.png");
    usuario->dblclick(g->Dbusca[0], 0);
    ASSERT_FALSE(g->En_Busqueda());
    Revisa(*g, "fgegene_registro.png");
    forms::Unload(*g);

    run.srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU, DIRESUCU, TELESUCU) "
                 "VALUES (1, '001', 'OFICINA PRINCIPAL', 'C/ DUARTE 1', '809-555-0101')");
    auto d = std::static_pointer_cast<Fgegeid>(forms::Create("Fgegeid"));
    d->GENETABL = "GE_SUCU";
    d->GENECODI = "CODISUCU";
    d->GENEIDEN = "IDENSUCU";
    d->GENEDESC = "DESCSUCU";
    d->GENETITU = "Sucursales";
    d->Tag("227");
    d->Show();
    Revisa(*d, "fgegeid.png");
    usuario->dblclick(d->Dbusca, 0);
    ASSERT_FALSE(d->En_Busqueda());
    EXPECT_EQ(d->Tdire.Text(), "C/ DUARTE 1");
    Revisa(*d, "fgegeid_registro.png");
    forms::Unload(*d);
}

}  // namespace
