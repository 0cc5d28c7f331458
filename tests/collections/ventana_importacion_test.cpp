// The import window on a station: its collector list, the collector box and
// the settings panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "collections/fadmpri.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "forms/form.h"
#include "startup_entorno.h"
#include "vb/strings.h"

namespace {

class VentanaImportacion : public ::testing::Test {
protected:
    void SetUp() override {
        run.Empresa();
        Sesion::Cadena_Conexion = run.srv.MainConnectionString();
        Sesion::Base_Datos_Principal = run.srv.Names().main;
        Sesion::Servidor_Principal = run.srv.Server();
        TDatCon::ConDat().Open(Sesion::Cadena_Conexion);
        TDatCon::Parametros_PorDefecto();
        Sesion::Corrida_Importacion = true;
        Sesion::Archivo_Log_Corrida = "ventana.log";
        Sesion::Codigo_Empresa = 1;
        run.srv.Exec("INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, NOMBCOBR, IDENTRAN) VALUES (1, 'COB1', 'Juana Cobradora', 'C01')\n"
                     "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, NOMBCOBR, IDENTRAN) VALUES (1, 'COB2', 'Pedro', 'C012')\n"
                     "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, NOMBCOBR, IDENTRAN) VALUES (1, 'COB3', 'Largo', '" +
                     std::string(38, 'L') + "')\n"
                     "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, NOMBCOBR, IDENTRAN) VALUES (1, 'COB4', 'Sin equipo', '')");
        forms::Load(w);
    }
    void TearDown() override { forms::Reset(); }
    arranque::Corrida run;
    Fadmpri w;
};

TEST_F(VentanaImportacion, TheCollectorListKeepsTheCodeAt51) {
    ASSERT_EQ(w.Detalle.ListCount(), 3);  // the collector without a handheld is not listed
    for (int32_t i = 0; i < w.Detalle.ListCount(); ++i) {
        const std::string item = w.Detalle.List(i);
        EXPECT_EQ(vb::Mid(item, 41, 10), "PDA       ");
        EXPECT_GT(std::stoi(vb::Mid(item, 51, 10)), 0);
        if (vb::Left(item, 1) == "L") {
            EXPECT_EQ(vb::Left(item, 40), std::string(38, 'L') + "  ");  // the "*" is lost
        } else {
            EXPECT_EQ(vb::Trim(vb::Left(item, 40)).back(), '*');
        }
    }
}

TEST_F(VentanaImportacion, TheCollectorBoxFindsTheFirstItemThatBeginsWithTheText) {
    const int32_t primero = run.srv.Value("SELECT CODICOBR FROM PR_COBR WHERE IDENTRAN = 'C01'").ToLong();
    struct Caso {
        const char* texto;
        const char* nombre;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"C01", "Juana Cobradora", ""},
        {"", "", "Debe especificar el cobrador"},
        {"ZZ", "", "Cobrador especificado no existe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::filesystem::remove(run.programa + "/ventana.log");
        w.idecob.Text(c.texto);
        int16_t enter = 13;
        w.idecob.KeyPress(enter);
        EXPECT_EQ(w.Nomcob.Caption(), c.nombre);
        const auto log = run.Textos_Corrida();
        if (*c.mensaje) {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0], std::string(",") + c.mensaje);
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(w.idecob.Tag(), std::to_string(primero));
        }
    }
    EXPECT_EQ(Fadmpri::Primera_Pal("C01    *"), "C01");
    EXPECT_EQ(Fadmpri::Primera_Pal(" C01"), " C01");
    EXPECT_EQ(w.Cobradores_Busca_IdenCob(primero), "COB1");
}

TEST_F(VentanaImportacion, TheSettingsPanelSavesAnExistingFolder) {
    struct Caso {
        std::string ruta;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "La ruta no puede estar en blanco"},
        {run.programa + "/no-existe", "La ruta especifica no existe"},
        {run.programa, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        std::filesystem::remove(run.programa + "/ventana.log");
        w.Config.Value(1);
        EXPECT_TRUE(w.panelConf.Visible());
        w.ruta.Text(c.ruta);
        w.minutos.Text("3");
        w.BConfReg.Value(true);
        const auto log = run.Textos_Corrida();
        if (*c.mensaje) {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0], std::string(",") + c.mensaje);
            EXPECT_TRUE(w.panelConf.Visible());
        } else {
            EXPECT_FALSE(w.panelConf.Visible());
        }
    }
    EXPECT_EQ(run.srv.Rows("SELECT * FROM AD_DEFE").size(), 2u);
}

}  // namespace
