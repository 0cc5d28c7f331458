// The users' list, lookups and password history.
#include <gtest/gtest.h>

#include <string>

#include "core/data/tdatcon.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "session/clave_usuario.h"
#include "session/usuarios.h"
#include "startup_entorno.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace {

struct Fgeauto : forms::Form {
    forms::ComboBox Cusua{this, "Cusua"};
    Fgeauto() : Form("Fgeauto") {}
};

class Usuarios : public ::testing::Test {
protected:
    void SetUp() override {
        run.Empresa();
        TDatCon::ConDat().Open(run.srv.MainConnectionString());
        TDatCon::Parametros_PorDefecto();
        maestro = run.Usuario("ADMIN", "m");
        largo = run.Usuario(std::string(12, 'L'), "x");  // name "Usuario " + 12 letters
        run.srv.Exec("UPDATE SE_USUA SET NOMBUSUA = '" + std::string(45, 'N') + "' WHERE CODIUSUA = " +
                     std::to_string(largo));
        cajero = run.Usuario("CAJ'ERO", "cl'ave");
    }
    arranque::Corrida run;
    int32_t maestro = 0, largo = 0, cajero = 0;
};

TEST_F(Usuarios, TheListLeavesOutTheMasterAndKeepsTheCodeAt41) {
    Fgeauto w;
    TConUsu u;
    for (int16_t con_login : {0, 1}) {
        SCOPED_TRACE(con_login);
        u.Usuario_Carga(w.Cusua, "WHERE CODIEMPR = 1", "NOMBUSUA", con_login);
        ASSERT_EQ(w.Cusua.ListCount(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            const std::string item = w.Cusua.List(i);
            const int32_t codigo = std::stoi(vb::Trim(vb::Mid(item, 41, 10)));
            EXPECT_NE(codigo, maestro);
            if (con_login == 0) {
                EXPECT_EQ(vb::Len(item), 50);
            }
            if (codigo == largo) {
                EXPECT_EQ(vb::Left(item, 40), std::string(40, 'N'));
            }
            if (con_login == 1 && codigo == cajero) {
                EXPECT_EQ(vb::Mid(item, 51), "CAJ'ERO");
            }
        }
    }
}

TEST_F(Usuarios, LookupsByCodeAndByLoginAndPassword) {
    TConUsu u;
    u.Usuario_Informacion(vb::Variant(cajero));
    EXPECT_EQ(u.USU_NOM, "Usuario CAJ'ERO");
    EXPECT_EQ(u.USU_TIPO, 2);
    u.Usuario_Informacion(vb::Variant(vb::Null));
    EXPECT_EQ(u.USU_NOM, "");
    std::string login, nombre;
    u.Busca_DatosUsuario(cajero + 50, login, nombre);
    EXPECT_EQ(login, "");
    u.Busca_DatosUsuario(cajero, login, nombre);
    EXPECT_EQ(login, "CAJ'ERO");
    // The stored password of a quote is sought in its doubled form, the other search in its plain form.
    EXPECT_EQ(u.Usuario_BuscaClav("CAJ'ERO", "cl'ave"), 0);
    run.srv.Exec("UPDATE SE_USUA SET CLAVUSUA = '" + [] {
        std::string s = LVelm::Codifica_Clave("cl''ave"), out;
        for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
        return out;
    }() + "' WHERE CODIUSUA = " + std::to_string(largo));
    int16_t supervisor = 9;
    EXPECT_EQ(LVelm::Busca_Usuario_2("CAJ'ERO", "cl'ave", supervisor, ""), cajero);
    EXPECT_EQ(supervisor, 0);
    EXPECT_EQ(u.Usuario_BuscaClav(std::string(12, 'L'), "cl'ave"), largo);
}

TEST_F(Usuarios, APasswordChangeIsKeptAsGiven) {
    TConUsu u;
    EXPECT_TRUE(u.HistoricoCambioClave_Registra("CAJ'ERO", "nueva", "vieja", "16/12/2026"));
    auto f = run.srv.Rows("SELECT IDENUSUA, CLAVUSUA, CLAVANTE, FECHCARE FROM SE_HCLU");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].ToString(), "CAJ'ERO");
    EXPECT_EQ(f[0][2].ToString(), "vieja");
    EXPECT_EQ(f[0][3].ToString(), "16/12/2026");
}

}  // namespace
