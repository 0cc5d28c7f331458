// Requirements and OCR templates, file locations, brands and models, persons,
// the spouse kinship and the small pick lists of the customer windows.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

using prueba::Pad;

struct Requisitos : prueba::Fixture {};

TEST_F(Requisitos, RequisitosFisicosYPlantillas) {
    int32_t plantilla = 0;
    ASSERT_TRUE(gen.Cocr_Registra(1, plantilla, 2));
    EXPECT_TRUE(gen.Cocr_Busca(1, plantilla));
    EXPECT_FALSE(gen.Cocr_Busca(2, plantilla));
    EXPECT_FALSE(gen.Cocr_Busca(1, 0));

    RequisitoFisico a;
    a.APLIPRES = 1;
    a.APLIVOCR = 1;
    a.CODICOCR = plantilla;
    int32_t codigo = 0;
    ASSERT_TRUE(gen.RequisitosFisicos_Registra(codigo, "COPIA DE CEDULA", 3, "A", a));
    ASSERT_GT(codigo, 0);

    std::string desc = "COPIA DE CEDULA", estado;
    int32_t hallado = 0, sode = 0;
    RequisitoFisico leido;
    ASSERT_TRUE(gen.RequisitosFisicos_Busca(hallado, desc, sode, estado, leido));
    EXPECT_EQ(hallado, codigo);
    EXPECT_EQ(sode, 3);
    EXPECT_EQ(estado, "A");
    EXPECT_EQ(std::vector<int32_t>({leido.APLIPRES, leido.APLIAHOR, leido.APLIVOCR, leido.CODICOCR}),
              std::vector<int32_t>({1, 0, 1, plantilla}));
    desc.clear();
    EXPECT_FALSE(gen.RequisitosFisicos_Busca(hallado, desc, sode, estado, leido));
    EXPECT_EQ(hallado + sode, 0);
    ASSERT_TRUE(gen.RequisitosFisicos_BuscaCod(codigo, desc, sode, estado, leido));
    EXPECT_EQ(desc, "COPIA DE CEDULA");
    EXPECT_TRUE(gen.RequisitosFisicos_Existe("COPIA DE CEDULA", ""));
    EXPECT_FALSE(gen.RequisitosFisicos_Existe("COPIA DE CEDULA", "CODIREFI <> " + std::to_string(codigo)));

    gen.RequisitosFisicos_Carga(combo, "", true);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("COPIA DE CEDULA", 100) + Pad(std::to_string(codigo), 10) + "3"});

    // Deleting a template the requirement names is the caller's business.
    ASSERT_TRUE(gen.Cocr_Borra(1, plantilla));
    EXPECT_FALSE(gen.Cocr_Borra(1, plantilla));
    std::string orden;
    ASSERT_TRUE(gen.Cocr_Consulta(datos, "", orden));
    EXPECT_EQ(orden, "IDENCOCR");
    orden = "NO_HAY";
    EXPECT_FALSE(gen.Cocr_Consulta(datos, "", orden)) << "silently";
    EXPECT_TRUE(e.Mensajes().empty());
    ASSERT_TRUE(gen.RequisitosFisicos_Borra(codigo));
}

TEST_F(Requisitos, UbicacionesDelExpediente) {
    gen.LLena_Combo_Ubcl(combo);
    EXPECT_EQ(Items(), (std::vector<std::string>{"(Todas)", "(Sin Ubicación)"}));
    EXPECT_EQ(combo.ListIndex(), 0);

    int32_t archivo = 0, boveda = 0;
    ASSERT_TRUE(gen.UBCL_Registra(archivo, "ARCH", "ARCHIVO"));
    ASSERT_TRUE(gen.UBCL_Registra(boveda, "B", "BOVEDA"));
    gen.Ubicacion_Carga(combo, "", false);
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("ARCHARCHIVO", 40) + Pad(std::to_string(archivo), 10),
                                                 Pad("B   BOVEDA", 40) + Pad(std::to_string(boveda), 10)}));
    gen.Ubicacion_Carga(combo, "WHERE IDENUBCL = 'B'", true);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("BBOVEDA", 40) + Pad(std::to_string(boveda), 10)});
    gen.LLena_Combo_Ubcl(combo);
    EXPECT_EQ(combo.ListCount(), 4);
    EXPECT_EQ(combo.List(2), Pad("ARCH      ARCHIVO", 40) + Pad(std::to_string(archivo), 10));

    std::string iden = "x", desc = "x";
    EXPECT_FALSE(gen.UBCLIden_Busca("GE_UBCL", "CODIUBCL", "IDENUBCL", "DESCUBCL", 0, iden, desc));
    EXPECT_EQ(iden + desc, "");
    ASSERT_TRUE(gen.UBCLIden_Busca("GE_UBCL", "CODIUBCL", "IDENUBCL", "DESCUBCL", boveda, iden, desc));
    EXPECT_EQ(iden + "|" + desc, "B|BOVEDA");
    EXPECT_TRUE(gen.UBCLIden_Existe("B", "CODIUBCL <> " + std::to_string(archivo)));
    EXPECT_FALSE(gen.UBCLIden_Existe("B", "CODIUBCL <> " + std::to_string(boveda)));
}

TEST_F(Requisitos, MarcasYModelos) {
    e.Inserta("GE_MARC", "CODIMARC, DESCMARC", "(1, 'TOYOTA'), (2, 'HONDA')");
    e.Inserta("GE_MODE", "CODIMODE, DESCMODE, CODIMARC", "(1, 'CIVIC', 2), (2, 'SIN MARCA', 0), (3, 'COROLLA', 1)");
    gen.General_Carga("GE_MARC", "CODIMARC", "DESCMARC", combo, "", 0, "CODIMARC");
    std::string desc = "previa";
    ASSERT_TRUE(gen.Modelo_Busca(1, combo, desc));
    EXPECT_EQ(desc, "CIVIC");
    EXPECT_EQ(combo.ListIndex(), 1);
    ASSERT_TRUE(gen.Modelo_Busca(99, combo, desc)) << "a missing model picks the first brand";
    EXPECT_EQ(desc, "CIVIC");
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_FALSE(gen.Modelo_Busca(0, combo, desc));

    ASSERT_TRUE(gen.Modelo_Registra(0, 2, "  ACCORD  "));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CODIMARC FROM GE_MODE WHERE DESCMODE = 'ACCORD'")), 2);
    ASSERT_TRUE(gen.Marca_Borra(2));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_MODE")), 2);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_MARC")), 1);
    EXPECT_FALSE(gen.Marca_Borra(0));
}

TEST_F(Requisitos, PersonasYConyuge) {
    int32_t conyuge = -1;
    EXPECT_FALSE(gen.CONYUGUE_VALIDA(conyuge));
    e.Inserta("GE_PARE", "CODIPARE, IDENPARE, DESCPARE, PARECONY", "(1, 'HI', 'HIJO', 0), (2, 'ES', 'ESPOSO', 1), "
                                                                   "(3, 'CO', 'CONCUBINO', 1)");
    ASSERT_TRUE(gen.CONYUGUE_VALIDA(conyuge));
    EXPECT_EQ(conyuge, 2);

    e.Inserta("GE_PERS", "CODIPERS, NOMBPERS, TIPOPERS", "(1, 'ZOILA', 'R'), (2, 'ANA', NULL), (3, 'BETO', NULL)");
    ASSERT_TRUE(gen.Persona_Consulta(datos, "WHERE ISNULL(TIPOPERS,'') <>'R' ", "NOMBPERS"));
    ASSERT_EQ(datos.Recordset().RecordCount(), 2);
    EXPECT_EQ(vb::CStr(datos.Recordset()("NOMBPERS").Value()), "ANA");
    ASSERT_TRUE(gen.Persona_Borra(2));
    EXPECT_FALSE(gen.Persona_Borra(2));
}

TEST_F(Requisitos, ListasDeEleccion) {
    e.Inserta("GE_TVIN", "CODITVIN, IDENTVIN, DESCTVIN", "(5, 'EMP', 'EMPLEADO')");
    e.Inserta("GE_ACCO", "CODIACCO, IDENACCO, DESCACCO", "(8, '0111', 'AGRICULTURA')");
    e.Inserta("GE_LIVE", "CODILIVE, DESCLIVE", "(2, ' CEDULA '), (1, 'REFERENCIAS')");
    e.Inserta("GE_TELE", "CODITELE, DESCTELE", "(1, 'RESIDENCIA'), (2, 'CELULAR')");
    e.Inserta("GE_TIPE", "CODITIPE, DESCTIPE", "(1, 'S.R.L.')");
    e.Inserta("GE_PROP", "CODIPROP, DESCPROP", "(4, 'CAPITAL DE TRABAJO ')");
    struct Caso {
        const char* que;
        std::function<void()> carga;
        std::vector<std::string> items;
    };
    const Caso casos[] = {
        {"vinculos con (Todos)", [&] { gen.LLena_Combo_Tvinc(combo); },
         {"(Todos)", Pad("EMP       EMPLEADO", 40) + Pad("5", 10)}},
        {"actividades con (Todas)", [&] { gen.LLena_Combo_Acti(combo); },
         {"(Todas)", Pad("0111      AGRICULTURA", 40) + Pad("8", 10)}},
        {"lista de verificacion por codigo", [&] { gen.ListaVerificacion_Carga(combo, "WHERE 1 = 0", false); },
         {Pad(" REFERENCIAS", 100) + Pad("1", 10), Pad(" CEDULA", 100) + Pad("2", 10)}},
        {"tipos de telefono por descripcion", [&] { gen.Tipotel_Carga(combo, ""); },
         {Pad("CELULAR", 40) + Pad("2", 10), Pad("RESIDENCIA", 40) + Pad("1", 10)}},
        {"tipos de empresa sin clave", [&] { gen.TipoEmpresa_Carga(combo, "no se usa"); }, {Pad("S.R.L.", 40)}},
    };
    for (const Caso& c : casos) {
        combo.AddItem("resto");
        c.carga();
        EXPECT_EQ(Items(), c.items) << c.que;
    }
    EXPECT_EQ(combo.ListIndex(), -1);
    gen.LLena_Combo_Tvinc(combo);
    EXPECT_EQ(combo.ListIndex(), 0);

    std::string desc = "x";
    ASSERT_TRUE(gen.Proposito_Busca(4, desc));
    EXPECT_EQ(desc, "CAPITAL DE TRABAJO ");
    EXPECT_FALSE(gen.Proposito_Busca(5, desc));
    EXPECT_EQ(desc, "");
}

}  // namespace
