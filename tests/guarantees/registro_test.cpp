// The guarantee record: save and reload, the duplicate questions, the image
// folder kept below the company's root and shown through the image window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forms/constants.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "guarantees/tcongar.h"
#include "entorno.h"
#include "vb/convert.h"

namespace fs = std::filesystem;

namespace {

using prueba::Entorno;

// A vehicle with most kinds of columns filled.
void Vehiculo(TConGar& g) {
    g.Garantia_Limpia();
    g.GAR_IdeGar = "VEH-001";
    g.GAR_DesGar = "TOYOTA COROLLA";
    g.GAR_codUbi = vb::Variant(int32_t{0});  // not above 0: Null
    g.GAR_FecRec = "15/03/2024";
    g.GAR_FecTas = "__/__/____";  // an empty date box
    g.GAR_CodTip = vb::Variant(int32_t{3});
    g.GAR_ValGar = 850000;
    g.GAR_RegGar = "R-778";
    g.GAR_VehPro = 1;
    g.GAR_VehCoc = 7;  // anything but 1 is "NO"
    g.GAR_MODELO = 12;
    g.GAR_MOTOR = "2ZR-123";
    g.GAR_PUERT = 4;
    g.GAR_VEHICILI = 4;
    g.GAR_POLIZA = "POL-9";
    g.GAR_NOMBVEND = std::string(130, 'N');
    g.GAR_DESGPS = "";
    g.GAR_CODTIVA = 99;
}

TEST(GarantiaRegistro, GuardaYCargaPorCodigoYPorIdentificador) {
    Entorno e;
    TConGar g;
    Vehiculo(g);
    int32_t codigo = 0;
    ASSERT_TRUE(g.Garantia_Registra(1, codigo));
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(e.srv.Value("SELECT VEHIPROP + VEHICOCR FROM PR_GARA").ToString(), "SINO");
    EXPECT_TRUE(e.srv.Value("SELECT FECHTASA FROM PR_GARA").IsNull());
    EXPECT_TRUE(e.srv.Value("SELECT CODIUBIC FROM PR_GARA").IsNull());
    EXPECT_TRUE(e.srv.Value("SELECT DESCDGPS FROM PR_GARA").IsNull());
    EXPECT_EQ(e.srv.Value("SELECT LEN(NOMBVEND) FROM PR_GARA").ToLong(), 100);  // cut, not refused

    TConGar l;
    EXPECT_FALSE(l.Garantia_BuscaCod(1, 0));
    ASSERT_TRUE(l.Garantia_BuscaCod(1, codigo));
    EXPECT_EQ(l.GAR_CodGar, codigo);
    EXPECT_EQ(l.GAR_IdeGar, "VEH-001");
    EXPECT_EQ(l.GAR_FecRec, "15/03/2024");
    EXPECT_EQ(l.GAR_FecTas, "");
    EXPECT_EQ(l.GAR_VehPro, 1);
    EXPECT_EQ(l.GAR_VehCoc, 0);
    EXPECT_EQ(vb::CLng(l.GAR_CodTip), 3);
    EXPECT_TRUE(l.GAR_codUbi.IsNull());
    EXPECT_EQ(l.GAR_MOTOR, "2ZR-123");
    EXPECT_EQ(l.GAR_PUERT, 4);
    EXPECT_EQ(l.GAR_CODTIVA, 0);  // never loaded
    EXPECT_FALSE(l.Garantia_BuscaCod(2, codigo));  // another company's

    // By identifier the vehicle's detail stays cleared.
    TConGar i;
    ASSERT_TRUE(i.Garantia_BuscaIde(1, "VEH-001"));
    EXPECT_EQ(i.GAR_CodGar, codigo);
    EXPECT_DOUBLE_EQ(i.GAR_ValGar, 850000);
    EXPECT_EQ(i.GAR_MOTOR, "");
    EXPECT_EQ(i.GAR_PUERT, 0);
    EXPECT_EQ(i.GAR_MODELO, 0);
    EXPECT_EQ(i.GAR_VEHICILI, 0);
    EXPECT_EQ(i.GAR_POLIZA, "");
    EXPECT_FALSE(i.Garantia_BuscaIde(1, ""));
    EXPECT_FALSE(i.Garantia_BuscaIde(1, "X'Y"));

    // A second save updates the same row.
    l.GAR_DesGar = "TOYOTA COROLLA 2020";
    l.GAR_FecTas = "01/02/2023";
    int32_t mismo = codigo;
    ASSERT_TRUE(l.Garantia_Registra(1, mismo));
    EXPECT_EQ(mismo, codigo);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_GARA").ToLong(), 1);
    ASSERT_TRUE(i.Garantia_BuscaCod(1, codigo));
    EXPECT_EQ(i.GAR_FecTas, "01/02/2023");
}

TEST(GarantiaRegistro, DuplicadosDeIdentificadorRegistroYGps) {
    Entorno e;
    e.srv.Exec("INSERT INTO GE_TGPS (IDENTGPS, DESCTGPS) VALUES ('SAT', 'SATELITAL')");
    e.srv.Exec("INSERT INTO GE_UGPS (IDENUBIC, DESCUBIC, CODITGPS) VALUES ('TAB', 'TABLERO', 1)");
    TConGar g;
    Vehiculo(g);
    g.GAR_DESGPS = "LVS-55";
    g.GAR_CODIGPS = 1;
    int32_t primero = 0;
    ASSERT_TRUE(g.Garantia_Registra(1, primero));
    Vehiculo(g);
    g.GAR_IdeGar = "O'NEIL";
    g.GAR_RegGar = "R-900";
    int32_t segundo = 0;
    ASSERT_TRUE(g.Garantia_Registra(1, segundo));

    struct Caso {
        const char* nombre;
        const char* identificador;
        std::string condicion;
        bool existe;
    };
    const Caso ides[] = {
        {"el mismo identificador", "VEH-001", "", true},
        {"una comilla en el identificador", "O'NEIL", "", true},
        {"su propia fila no cuenta", "VEH-001", "CODIGARA <> " + std::to_string(primero), false},
        {"otra fila con el mismo", "VEH-001", "CODIGARA <> " + std::to_string(segundo), true},
        {"vacio", "", "", false},
    };
    for (const Caso& c : ides) {
        int32_t hallado = -1;
        EXPECT_EQ(g.Garantia_ExisteIde(1, c.identificador, hallado, c.condicion), c.existe) << c.nombre;
        if (c.existe) {
            EXPECT_GT(hallado, 0) << c.nombre;
        }
    }
    int32_t x = 0;
    EXPECT_FALSE(g.Garantia_ExisteIde(2, "VEH-001", x, ""));  // other company

    EXPECT_TRUE(g.Garantia_RegistroExiste(1, "R-778", ""));
    EXPECT_FALSE(g.Garantia_RegistroExiste(1, "R-778", "CODIGARA <> " + std::to_string(primero)));
    EXPECT_TRUE(g.Garantia_RegistroExiste(1, "R-900", "  "));
    EXPECT_FALSE(g.Garantia_RegistroExiste(1, "", ""));

    EXPECT_TRUE(g.Garantia_CodigoGpsExiste("LVS-55", 1, "O'NEIL"));
    EXPECT_FALSE(g.Garantia_CodigoGpsExiste("LVS-55", 1, "VEH-001"));  // its own guarantee
    EXPECT_FALSE(g.Garantia_CodigoGpsExiste("LVS-55", 0, "O'NEIL"));
    EXPECT_FALSE(g.Garantia_CodigoGpsExiste("", 1, "O'NEIL"));

    int32_t tipo = 77;
    ASSERT_TRUE(g.Garantia_CargaComboGps(1, tipo));
    EXPECT_EQ(tipo, 1);
    ASSERT_TRUE(g.Garantia_CargaComboGps(9, tipo));
    EXPECT_EQ(tipo, 1);  // no such location: left as it was
}

TEST(GarantiaRegistro, PropiedadesYEstadosDeVivienda) {
    Entorno e;
    e.srv.Exec("INSERT INTO GE_ESVI (IDENESVI, DESCESVI, IDENSUPE) VALUES ('B', 'BUENO', 'S1')");
    forms::Form f("Fprueba");
    forms::ListBox l(&f, "Lista");
    TConGar g;
    ASSERT_TRUE(g.Garantia_EstadoVivienda_Carga(l, "", ""));
    ASSERT_EQ(l.ListCount(), 1);
    EXPECT_EQ(l.List(0), "B     " + std::string("BUENO") + std::string(29, ' ') + "1         S1        ");

    e.srv.Exec("INSERT INTO PR_GAPV (CODIGARA, CODIPRVI) VALUES (5, 1)");
    l.Clear();
    l.AddItem(std::string(40, ' ') + "3");
    l.AddItem("SIN CLAVE");
    l.AddItem(std::string(40, ' ') + "4");
    ASSERT_TRUE(g.Garantia_RegistraPropiedadesVivienda(5, l));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_GAPV WHERE CODIGARA = 5").ToLong(), 2);
    EXPECT_EQ(e.srv.Value("SELECT SUM(CODIPRVI) FROM PR_GAPV").ToLong(), 7);
}

TEST(GarantiaCarpeta, SoloUnNombreDeCarpetaBajoLaRaiz) {
    struct Caso {
        const char* carpeta;
        bool valida;
        const char* ruta;
    };
    const Caso casos[] = {
        {"VEH001", true, "/raiz/VEH001"}, {" VEH001 ", true, "/raiz/VEH001"}, {"..", false, ""},
        {"../otra", false, ""},          {"a/b", false, ""},                {"a\\b", false, ""},
        {"/etc", false, ""},             {"C:", false, ""},                 {"", false, ""},
    };
    for (const Caso& c : casos) {
        std::string ruta;
        EXPECT_EQ(Garantias::Carpeta_Imagenes("/raiz", c.carpeta, ruta), c.valida) << c.carpeta;
        if (c.valida) {
            EXPECT_EQ(ruta, c.ruta) << c.carpeta;
        }
    }
    std::string ruta;
    ASSERT_TRUE(Garantias::Carpeta_Imagenes("/raiz/", "X", ruta));
    EXPECT_EQ(ruta, "/raiz/X");
}

// The image window's stand-in: it records what the guarantee handed it.
struct Visor : forms::Form {
    static inline std::string ruta_vista, descripcion_vista;
    static inline bool agrega = false;
    std::string ruta, Descripcion;
    bool PermiteAgregar = false, PermiteBorrar = false;
    Visor() : Form("Fprimag") {
        Expose("ruta", ruta);
        Expose("Descripcion", Descripcion);
        Expose("PermiteAgregar", PermiteAgregar);
        Expose("PermiteBorrar", PermiteBorrar);
    }
    void Form_Activate() override {
        ruta_vista = ruta;
        descripcion_vista = Descripcion;
        agrega = PermiteAgregar;
        forms::Unload(*this);
    }
};

TEST(GarantiaCarpeta, RenombrarCopiaLosArchivosYElVisorRecibeLaCarpeta) {
    Entorno e;
    const fs::path raiz = fs::path(e.srv.Root()) / "garantias";
    fs::create_directories(raiz / "VIEJA");
    std::ofstream(raiz / "VIEJA" / "frente.jpg") << "x";
    e.Configuracion("01/15/2024", raiz.string());
    TConGar g;
    Vehiculo(g);
    g.GAR_CARIMG = "VIEJA";
    int32_t codigo = 0;
    ASSERT_TRUE(g.Garantia_Registra(1, codigo));

    // A folder that would leave the root is refused and nothing is saved.
    g.GAR_CARIMG = "../fuera";
    int32_t mismo = codigo;
    EXPECT_FALSE(g.Garantia_Registra(1, mismo));
    EXPECT_EQ(e.srv.Value("SELECT CARPIMAG FROM PR_GARA").ToString(), "VIEJA");
    EXPECT_FALSE(fs::exists(raiz.parent_path() / "fuera"));

    g.GAR_CARIMG = "NUEVA";
    ASSERT_TRUE(g.Garantia_Registra(1, mismo));
    EXPECT_TRUE(fs::exists(raiz / "NUEVA" / "frente.jpg"));
    EXPECT_TRUE(fs::exists(raiz / "VIEJA" / "frente.jpg"));  // the old one stays

    // Without a registered image window the viewer fails with a message.
    e.usuario->answer(forms::vbYes);  // the handler's "Cancelar ?": leave
    EXPECT_FALSE(g.Garantia_PresentaArchivos(1, codigo, false, false));
    EXPECT_NE(e.usuario->messageTexts().back().find("Fprimag"), std::string::npos);
    forms::Register<Visor>("Fprimag");
    ASSERT_TRUE(g.Garantia_PresentaArchivos(1, codigo, false, true));
    EXPECT_EQ(Visor::ruta_vista, (raiz / "NUEVA").string());
    EXPECT_EQ(Visor::descripcion_vista, "VEH-001 : TOYOTA COROLLA");
    EXPECT_FALSE(Visor::agrega);

    // An empty folder opens only when adding is allowed.
    // (a new guarantee: renaming would have copied the files in).
    g.GAR_IdeGar = "VEH-002";
    g.GAR_CARIMG = "VACIA";
    int32_t otra = 0;
    ASSERT_TRUE(g.Garantia_Registra(1, otra));
    const size_t antes = e.usuario->messageTexts().size();
    EXPECT_FALSE(g.Garantia_PresentaArchivos(1, otra, false, false));
    ASSERT_EQ(e.usuario->messageTexts().size(), antes + 1);
    EXPECT_EQ(e.usuario->messageTexts().back(), "La garantía no tiene archivos disponibles para mostrar");
    EXPECT_TRUE(g.Garantia_PresentaArchivos(1, otra, true, true));
    EXPECT_TRUE(Visor::agrega);
}

TEST(GarantiaCarpeta, MensajesCuandoFaltaLaGarantiaLaCarpetaOLaRaiz) {
    Entorno e;
    TConGar g;
    Vehiculo(g);
    int32_t codigo = 0;
    ASSERT_TRUE(g.Garantia_Registra(1, codigo));
    EXPECT_FALSE(g.Garantia_PresentaArchivos(1, codigo + 1, true, true));
    EXPECT_FALSE(g.Garantia_PresentaArchivos(1, codigo, true, true));
    g.GAR_CARIMG = "IMG";
    ASSERT_TRUE(g.Garantia_Registra(1, codigo));
    EXPECT_FALSE(g.Garantia_PresentaArchivos(1, codigo, true, true));
    const auto t = e.usuario->messageTexts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "La garantía no existe");
    EXPECT_EQ(t[1], "No existe una carpeta de imagen definida para la garantía");
    EXPECT_EQ(t[2], "La ruta de los archivos de las garantías no está configurado en el registro de configuración "
                    "de la empresa.");
}

}  // namespace

namespace {

TEST(GarantiaRegistro, LaGrillaMuestraACincuenta) {
    prueba::Entorno e;
    std::string lote;
    for (int i = 0; i < 60; ++i)
        lote += "INSERT INTO PR_GARA (CODIEMPR, IDENGARA, DESCGARA) VALUES (1, 'G" + std::to_string(100 + i) + "', 'X')\n";
    lote += "INSERT INTO PR_GARA (CODIEMPR, IDENGARA, DESCGARA) VALUES (2, 'G001', 'OTRA')\n";
    e.srv.Exec(lote);
    forms::Form f("Fprueba");
    forms::DataControl datos(&f, "Data1");
    TConGar g;
    ASSERT_TRUE(g.Garantia_Consulta(datos, "WHERE CODIEMPR = 1", ""));
    EXPECT_EQ(datos.Recordset().RecordCount(), 50);
    EXPECT_EQ(datos.Recordset()("IDENGARA").Value().ToString(), "G100");
    ASSERT_TRUE(g.Garantia_Consulta(datos, "WHERE CODIEMPR = 1 AND IDENGARA LIKE 'G15%'", "DESCGARA"));
    EXPECT_EQ(datos.Recordset().RecordCount(), 10);
}

}  // namespace
