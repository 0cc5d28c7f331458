// The assignment users of the customer-relationship area and the suppliers
// a user works with.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

using prueba::Entorno;

TEST(UsuariosAsignacion, TheFamilyFindsSavesListsAndDeletes) {
    Entorno e;
    TConGen g;
    int32_t codigo = 0;
    ASSERT_TRUE(g.UsuarioAsignacion_Registra(1, codigo, "O'NEAL", "Ana O'Neal", 7));
    EXPECT_GT(codigo, 0);
    int32_t otro = 0;
    ASSERT_TRUE(g.UsuarioAsignacion_Registra(1, otro, "BETO", "Beto Pérez", 8));
    ASSERT_TRUE(g.UsuarioAsignacion_Registra(2, otro, "CARLA", "Carla", 9));
    int32_t mismo = codigo;
    ASSERT_TRUE(g.UsuarioAsignacion_Registra(1, mismo, "O'NEAL", "Ana O'Neal Díaz", 7));
    EXPECT_EQ(mismo, codigo);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CM_USAS").ToLong(), 3);

    std::string iden, nombre;
    int32_t usuario = 0;
    ASSERT_TRUE(g.UsuarioAsignacion_Busca(1, codigo, iden, nombre, usuario));
    EXPECT_EQ(nombre, "Ana O'Neal Díaz");
    EXPECT_EQ(usuario, 7);
    EXPECT_FALSE(g.UsuarioAsignacion_Busca(2, codigo, iden, nombre, usuario));
    EXPECT_EQ(nombre, "");

    int32_t hallado = 0;
    std::string buscado = "O'NEAL";
    ASSERT_TRUE(g.UsuarioAsignacion_BuscaIde(1, hallado, buscado, nombre, usuario));  // the quote is doubled
    EXPECT_EQ(hallado, codigo);
    std::string vacio;
    EXPECT_FALSE(g.UsuarioAsignacion_BuscaIde(1, hallado, vacio, nombre, usuario));
    EXPECT_EQ(hallado, 0);

    std::string condicion = "CODIUSAS <> " + std::to_string(codigo);
    EXPECT_FALSE(g.UsuarioAsignacion_Existe(1, "O'NEAL", condicion));
    EXPECT_EQ(condicion, " AND CODIUSAS <> " + std::to_string(codigo));
    std::string sin;
    EXPECT_TRUE(g.UsuarioAsignacion_Existe(1, "O'NEAL", sin));
    EXPECT_EQ(sin, "");

    forms::Form w("Fcmusas");
    forms::ComboBox combo(&w, "Cusuario");
    g.UsuarioAsignacion_Carga(1, combo, "", false);
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(vb::Left(combo.List(0), 40), "BETO       Beto Pérez" + std::string(19, ' '));
    EXPECT_EQ(vb::Left(combo.List(1), 25), "O'NEAL     Ana O'Neal Día");
    g.UsuarioAsignacion_Carga(1, combo, "AND CODIUSUA = 8", true);
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(vb::Left(combo.List(0), 16), "BETO Beto Pérez ");
    EXPECT_EQ(std::stoi(vb::Mid(combo.List(0), 41)), otro - 1);

    EXPECT_TRUE(g.UsuarioAsignacion_Borra(1, codigo));
    EXPECT_FALSE(g.UsuarioAsignacion_Borra(1, codigo));
}

TEST(UsuariosAsignacion, AUsersSuppliersAreReplacedByTheList) {
    Entorno e;
    e.Inserta("CP_CASU", "CODISUPL, IDENSUPL, NOMBSUPL", "(3, 'P03', 'Papelería Central'), (4, 'P04', 'Tintas')");
    e.srv.Exec("INSERT INTO CP_USSU (CODIEMPR, CODIUSUA, CODISUPL) VALUES (1, 7, 3), (1, 8, 4)");
    TConGen g;
    forms::Form w("Fseusua");
    forms::ListBox lista(&w, "Lproveedores");
    ASSERT_TRUE(g.Usuarios_Proveedor_Carga(1, 7, lista));
    ASSERT_EQ(lista.ListCount(), 1);
    EXPECT_EQ(lista.List(0), "P03         Papelería Central                     3         ");

    lista.AddItem("P04         Tintas                                4         ");
    ASSERT_TRUE(g.Usuarios_Proveedor_Regis(1, 7, lista));
    ASSERT_TRUE(g.Usuarios_Proveedor_Carga(1, 7, lista));
    EXPECT_EQ(lista.ListCount(), 2);

    lista.Clear();
    ASSERT_TRUE(g.Usuarios_Proveedor_Regis(1, 7, lista));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CP_USSU WHERE CODIUSUA = 7").ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CP_USSU WHERE CODIUSUA = 8").ToLong(), 1);
}

}  // namespace
