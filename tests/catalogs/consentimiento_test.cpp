// A second person's consent: the password window (accepted, cancelled,
// closed by its close box, checked against the users) and the validation
// code window that settles an approval request with a mailed code.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/constants.h"
#include "session/clave_usuario.h"
#include "session/fgepass.h"
#include "session/fgevali.h"
#include "vb/convert.h"

namespace {

struct Consentimiento : ::testing::Test {
    prueba::Entorno e;
    forms::ScriptedUser& u = *e.usuario;
    void SetUp() override {
        Inicio_Sesion::Registra_Fgepass();
        Inicio_Sesion::Registra_Fgevali();
        Sesion::Nombre_Empresa = "COOP";
        const std::string clave = Rutinas::Duplica_Comillas(LVelm::Codifica_Clave("Secreta9"));
        e.Inserta("SE_USUA", "CODIUSUA, IDENUSUA, NOMBUSUA, CLAVUSUA",
                  "(5, 'SUPER', 'SUPERVISORA', '" + clave + "')");
    }
    std::shared_ptr<Fgepass> Pass(bool valida) {
        auto f = std::static_pointer_cast<Fgepass>(forms::Create("Fgepass"));
        f->TITULO = "Confirmación de Oficial de Caja";
        f->LETRERO = "Selección de oficial de caja para el cuadre de caja";
        f->PASS = true;
        f->ValidaUsuario = valida;
        return f;
    }
};

TEST_F(Consentimiento, LaClaveSeDevuelveSoloAlConfirmar) {
    struct Caso {
        const char* nombre;
        int accion;  // 0 Ok, 1 Cancel, 2 the close box
        const char* iden;
        const char* pass;
        int16_t cancelar;
    } casos[] = {{"aceptada", 0, "SUPER", "x,y", 0}, {"cancelada", 1, "", "", 1}, {"cerrada", 2, "", "", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = Pass(false);
        f->USU_IDEN = "SUPER";
        u.whenShown("Fgepass", [&](forms::Form& w) {
            EXPECT_EQ(w.Caption(), "Confirmación de Oficial de Caja");
            EXPECT_EQ(f->LETR.Caption(), "Selección de oficial de caja para el cuadre de caja");
            EXPECT_EQ(f->IDUSUA.Text(), "SUPER");  // pre-filled, focused
            EXPECT_EQ(w.ActiveControl(), &f->IDUSUA);
            EXPECT_EQ(f->CLAVE.PasswordChar(), "*");
            u.type(f->CLAVE, "x,y");
            if (c.accion == 0) u.click(f->Bok);
            else if (c.accion == 1) u.click(f->Bcancel);
            else u.close(w);
        });
        f->Show(forms::vbModal);
        EXPECT_EQ(f->USU_IDEN, c.iden);
        EXPECT_EQ(f->USU_PASS, c.pass);
        EXPECT_EQ(f->Cancelar, c.cancelar);
        EXPECT_EQ(f->CODCLA, 0);
    }
    // without the check, Ok closes with both boxes empty
    auto f = Pass(false);
    u.whenShown("Fgepass", [&](forms::Form&) { u.click(f->Bok); });
    f->Show(forms::vbModal);
    EXPECT_EQ(f->Cancelar, 0);
    EXPECT_EQ(f->USU_IDEN, "");
}

TEST_F(Consentimiento, ConVerificacionLaClaveErradaNoCierra) {
    auto f = Pass(true);
    u.whenShown("Fgepass", [&](forms::Form& w) {
        u.type(f->IDUSUA, "SUPER");
        u.type(f->CLAVE, "secreta9");  // letter case counts
        u.click(f->Bok);
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.ActiveControl(), &f->IDUSUA);
        EXPECT_EQ(f->CODCLA, 0);
        u.type(f->CLAVE, "Secreta9");
        u.click(f->Bok);
    });
    f->Show(forms::vbModal);
    ASSERT_EQ(u.messageTexts().size(), 1u);
    EXPECT_EQ(u.messageTexts()[0], "El usuario no existe");  // the password is in no message
    EXPECT_EQ(f->CODCLA, 5);
    EXPECT_EQ(f->USU_PASS, "Secreta9");
    EXPECT_EQ(f->Cancelar, 0);
}

TEST_F(Consentimiento, ElCodigoDeValidacion) {
    e.Inserta("SE_USUA", "CODIUSUA, IDENUSUA, NOMBUSUA", "(6, 'OTRO', 'OTRO SUPERVISOR')");
    struct Caso {
        const char* nombre;
        const char* tecleado;  // the four boxes
        int32_t solicitud;
        const char* mensaje;   // "" accepted
        int32_t autoriza;
    } casos[] = {
        {"ceros delante", "0042", 10, "", 5},
        {"en blanco", "    ", 10, "El código no puede estar en blanco", 0},
        {"todo ceros", "0000", 10, "El código no puede estar en blanco", 0},
        {"errado", "0043", 10, "Código es incorrecto", 0},
        {"de otra solicitud", "7001", 10, "Código es incorrecto", 0},
        {"del otro aprobador", "0420", 10, "", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        e.srv.Exec("DELETE FROM GE_SOLI\nDELETE FROM GE_MAIL");
        e.Inserta("GE_SOLI", "CODISOLI, CODIEMPR, TIPOSOLI, ESTASOLI, USUASOLI", "(10, 1, 16, 'S', 1), (11, 1, 16, 'S', 1)");
        e.srv.Exec("INSERT INTO GE_MAIL (CODISOLI_TISO, NUMERAND, CODIUSUA) VALUES (10, 42, 5), (10, 420, 6), (11, 7001, 5)");
        auto v = std::static_pointer_cast<Fgevali>(forms::Create("Fgevali"));
        v->CODISOLI = c.solicitud;
        v->USUASOLI = 3;
        v->FECHAUTO = "2026/05/06 10:15:00 AM";
        u.whenShown("Fgevali", [&](forms::Form& w) {
            EXPECT_EQ(w.Caption(), "Validación (COOP) ");
            for (int16_t i = 0; i < 4; ++i)
                if (c.tecleado[i] != ' ') u.type(v->txtCod[i], std::string(1, c.tecleado[i]));
            u.click(v->BValida);
            if (w.IsLoaded()) u.click(v->BSalida);
        });
        v->Show(forms::vbModal);
        const auto fila = e.srv.Rows("SELECT ESTASOLI, USUAAUTO, USUASOLI FROM GE_SOLI WHERE CODISOLI = 10");
        ASSERT_EQ(fila.size(), 1u);
        if (*c.mensaje) {
            EXPECT_FALSE(v->VALIDO);
            EXPECT_EQ(u.messageTexts().back(), c.mensaje);
            EXPECT_EQ(vb::CStr(fila[0][0]), "S");
        } else {
            EXPECT_TRUE(v->VALIDO);
            EXPECT_EQ(vb::CStr(fila[0][0]), "A");
            EXPECT_EQ(fila[0][1].ToLong(), c.autoriza);
            EXPECT_EQ(fila[0][2].ToLong(), 3);
        }
    }
    // a letter in the first box is dropped and the focus moves on
    auto v = std::static_pointer_cast<Fgevali>(forms::Create("Fgevali"));
    u.whenShown("Fgevali", [&](forms::Form& w) {
        u.type(v->txtCod[0], "A");
        EXPECT_EQ(v->txtCod[0].Text(), "");
        EXPECT_EQ(w.ActiveControl(), &v->txtCod[1]);
        u.click(v->BSalida);
    });
    v->Show(forms::vbModal);
}

}  // namespace
