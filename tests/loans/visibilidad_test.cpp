// Which customers' records the session user may see or move money in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/sesion.h"
#include "loans/visibilidad_clientes.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

// Customers: 1 reserved, 2 the user's own record, 3 another employee, 4 an
// employee no longer active, 5 the user's sister (by cédula), 6 a tie known
// by passport only, 7 nobody. Loans 11 to 17 belong to customers 1 to 7.
// User 50 is employee 1; user 60 is no employee.
const char* kDatos = R"(
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('RESERVADO', 1, '001-0000001-1', NULL)
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('PROPIO', 0, '001-0000002-1', NULL)
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('COMPANERO', 0, '001-0000003-1', NULL)
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('EXEMPLEADO', 0, '001-0000004-1', NULL)
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('HERMANA', 0, '001-0000005-1', NULL)
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('SOCIO', 0, '___-_______-_', 'P-66')
INSERT INTO GE_CLIE (NOMBCLIE, ACCEEMPL, CEDUCLIE, PASACLIE) VALUES ('CUALQUIERA', 0, '', NULL)
INSERT INTO NO_EMPL (CODIUSUA, CODICLIE, ESTAEMPL) VALUES (50, 2, 'A')
INSERT INTO NO_EMPL (CODIUSUA, CODICLIE, ESTAEMPL) VALUES (51, 3, 'A')
INSERT INTO NO_EMPL (CODIUSUA, CODICLIE, ESTAEMPL) VALUES (52, 4, 'L')
INSERT INTO NO_EMVI (CODIEMPL, NOMBVINC, CEDUVINC, PASAVINC) VALUES (1, 'HERMANA', '001-0000005-1', NULL)
INSERT INTO NO_EMVI (CODIEMPL, NOMBVINC, CEDUVINC, PASAVINC) VALUES (1, 'SOCIO', '___-_______-_', 'P-66')
)";

void Prestamos(prueba::Entorno& e) {
    for (int c = 1; c <= 7; ++c)
        e.srv.Exec("SET IDENTITY_INSERT PR_PRES ON\nINSERT INTO PR_PRES (CODIPRES, CODIEMPR, CODICLIE) VALUES (" +
                   std::to_string(10 + c) + ", 1, " + std::to_string(c) + ")\nSET IDENTITY_INSERT PR_PRES OFF");
}

// The user's configuration row with the named switches on.
void Permisos(prueba::Entorno& e, int usuario, const std::vector<std::string>& activas) {
    std::string columnas, valores;
    for (const auto& a : activas) {
        columnas += ", " + a;
        valores += ", 1";
    }
    e.srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA" + columnas + ") VALUES (1, " + std::to_string(usuario) +
               valores + ")");
}

TEST(VisualizaInstrumento, EmpleadoRestringido) {
    struct Caso {
        const char* nombre;
        int32_t usuario;
        bool restringido;
        int32_t prestamo;
        bool permitido;
        const char* mensaje;  // "" when none
    };
    const Caso casos[] = {
        {"cliente reservado", 50, true, 11, false, "No tiene permisos a ver, modificar o crear instrumentos de este cliente."},
        {"prestamo de otro empleado", 50, true, 13, false,
         "No tiene permisos a ver, modificar o crear instrumentos de otros empleados."},
        {"su propio prestamo", 50, true, 12, true, ""},
        {"empleado ya no activo", 50, true, 14, true, ""},
        {"prestamo inexistente", 50, true, 99, true, ""},
        {"sin la restriccion", 50, false, 13, true, ""},
        {"no empleado, cliente reservado", 60, true, 11, false,
         "No tiene permisos a ver, modificar o crear instrumentos de este cliente."},
        {"no empleado, otro empleado", 60, true, 13, true, ""},
    };
    for (bool parametros : {false, true}) {
        for (const auto& c : casos) {
            prueba::Entorno e;
            e.srv.Exec(kDatos);
            Prestamos(e);
            if (c.restringido) Permisos(e, c.usuario, {"NOPEVINE"});
            Sesion::Codigo_Empresa = 1;
            Sesion::Codigo_Usuario = c.usuario;
            Sesion::Usa_Parametros = parametros;
            if (!c.permitido) e.usuario->answer(forms::vbYes);  // the missing notice is reported: leave
            int32_t clave = c.prestamo;
            std::string vista, campo, cliente;
            EXPECT_EQ(Visibilidad::VisualizaInst_De_Otro_Empl(clave, vista, campo, cliente), c.permitido) << c.nombre;
            EXPECT_EQ(vista, "QPRPRES");
            EXPECT_EQ(campo, "CODIPRES");
            EXPECT_EQ(cliente, "CODICLIE");
            const auto m = e.usuario->messageTexts();
            if (*c.mensaje) {
                ASSERT_FALSE(m.empty()) << c.nombre;
                EXPECT_EQ(m.back(), c.mensaje) << c.nombre;
            } else {
                EXPECT_TRUE(m.empty()) << c.nombre;
            }
        }
    }
}

int g_avisos = 0;
void Aviso(std::string_view, int32_t, int32_t, int32_t) { ++g_avisos; }

TEST(VisualizaInstrumento, AvisoYVersionAnterior) {
    prueba::Entorno e;
    e.srv.Exec(kDatos);
    Prestamos(e);
    Permisos(e, 50, {"NOPEVINE", "NOPEVTRE"});
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Usuario = 50;
    Visibilidad::Establece_Notificacion(&Aviso);
    g_avisos = 0;
    int32_t clave = 3;
    std::string vista = "QGECLIE", campo = "CODICLIE", cliente = "CODICLIE";
    EXPECT_FALSE(Visibilidad::VisualizaInst_De_Otro_Empl(clave, vista, campo, cliente));
    EXPECT_EQ(g_avisos, 1);
    clave = 11;
    std::string campo2, vista2;
    EXPECT_FALSE(Visibilidad::VisualizaIns_Otro_Empl(clave, campo2, vista2));
    EXPECT_EQ(e.usuario->messageTexts().back(), "No tiene permitido ver información de este cliente.");
    clave = 13;
    EXPECT_FALSE(Visibilidad::VisualizaIns_Otro_Empl(clave, campo2, vista2));
    EXPECT_EQ(e.usuario->messageTexts().back(), "No tiene permitido ver información de empleados");
    EXPECT_EQ(g_avisos, 3);
    Visibilidad::Establece_Notificacion(nullptr);
}

TEST(ValidaAccesoCliente, PropiosYVinculados) {
    struct Caso {
        const char* nombre;
        int16_t movimiento, acceso;
        int32_t cliente1, cliente2;
        const char* en_lista;  // a customer code in a list item at 101, or ""
        bool permitido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"movimiento a su cliente", 1, 0, 2, 0, "", false,
         "Usuario no tiene permiso para movimientos en este registro(Cliente propio)"},
        {"movimiento a su hermana", 1, 0, 0, 5, "", false,
         "Usuario no tiene permiso para movimientos en este registro(Cliente Vinculado)"},
        {"acceso a su cliente por la lista", 0, 1, 7, 0, "2", false,
         "Usuario no tiene permiso para este registro(Cliente propio)"},
        {"acceso a un vinculo por pasaporte", 0, 1, 6, 0, "", false,
         "Usuario no tiene permiso para este registro(Cliente Vinculado)"},
        {"acceso a otro cliente", 1, 1, 7, 3, "7", true, ""},
        {"sin nada que comprobar", 0, 0, 2, 5, "", true, ""},
    };
    for (const auto& c : casos) {
        prueba::Entorno e;
        e.srv.Exec(kDatos);
        Permisos(e, 50, {"NOPERTRA", "NOPERTRV", "NOPECREG", "NOPECREV"});
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Usuario = 50;
        forms::Form f("Fprueba");
        forms::ListBox lista(&f, "Lclientes");
        lista.AddItem(std::string(100, ' ') + "2");  // before the first row examined
        if (*c.en_lista) lista.AddItem(std::string(100, ' ') + c.en_lista);
        EXPECT_EQ(LVelm::Valida_Acceso_Cliente(c.movimiento, c.acceso, c.cliente1, c.cliente2, &lista, 0, 1),
                  c.permitido)
            << c.nombre;
        const auto m = e.usuario->messageTexts();
        if (*c.mensaje) {
            ASSERT_FALSE(m.empty()) << c.nombre;
            EXPECT_EQ(m.back(), c.mensaje) << c.nombre;
        } else {
            EXPECT_TRUE(m.empty()) << c.nombre;
        }
    }
}

}  // namespace
