#include <zip.h>

#include <algorithm>

#include "temporal.h"
#include "vb/error.h"
#include "zipio/zipio.h"

namespace fs = std::filesystem;

using ZipIo = CarpetaTemporal;

namespace {

// An archive written member by member with raw names, as other tools write them.
void ArchivoCrudo(const std::string& ruta, const std::vector<std::pair<std::string, std::string>>& miembros) {
    int err = 0;
    zip_t* za = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [nombre, contenido] : miembros) {
        zip_source_t* src = zip_source_buffer(za, contenido.data(), contenido.size(), 0);
        ASSERT_GE(zip_file_add(za, nombre.c_str(), src, ZIP_FL_ENC_RAW), 0) << nombre;
    }
    ASSERT_EQ(zip_close(za), 0);
}

std::vector<std::string> Archivos(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST_F(ZipIo, FileListPackedAndUnpackedWithAccentedNames) {
    const std::vector<std::pair<std::string, std::string>> ficheros = {
        {"EX_CLIE.txt", "1|Juan Pérez|809-555-0101|\r\n"},
        {"Año_Señal_Ñandú.txt", "cobro|100.50|\r\n"},
        {"vacío.txt", ""},
    };
    std::vector<std::string> rutas;
    for (const auto& [n, c] : ficheros) {
        Escribe(Ruta("origen/" + n), c);
        rutas.push_back(Ruta("origen/" + n));
    }
    zipio::Comprime(Ruta("export.Zip"), rutas);
    EXPECT_EQ(zipio::Miembros(Ruta("export.Zip")),
              (std::vector<std::string>{"EX_CLIE.txt", "Año_Señal_Ñandú.txt", "vacío.txt"}));

    ASSERT_EQ(zipio::Extrae(Ruta("export.Zip"), Ruta("destino/nuevo")), zipio::codigo::Ok);
    for (const auto& [n, c] : ficheros) EXPECT_EQ(Lee(Ruta("destino/nuevo/" + n)), c) << n;
    EXPECT_EQ(Archivos(dir_ / "destino" / "nuevo").size(), ficheros.size());
}

TEST_F(ZipIo, FolderPackedWithRelativePaths) {
    Escribe(Ruta("carpeta/a.txt"), "A");
    Escribe(Ruta("carpeta/sub/más.txt"), "B");
    zipio::ComprimeCarpeta(Ruta("carpeta/todo.zip"), Ruta("carpeta"));
    EXPECT_EQ(zipio::Miembros(Ruta("carpeta/todo.zip")), (std::vector<std::string>{"a.txt", "sub/más.txt"}));
    ASSERT_EQ(zipio::Extrae(Ruta("carpeta/todo.zip"), Ruta("salida")), zipio::codigo::Ok);
    EXPECT_EQ(Archivos(dir_ / "salida"), (std::vector<std::string>{"a.txt", "sub/más.txt"}));
    EXPECT_EQ(Lee(Ruta("salida/sub/más.txt")), "B");
}

TEST_F(ZipIo, PackingAgainReplacesSameNamesAndKeepsTheRest) {
    Escribe(Ruta("v1/EX_CLIE.txt"), "viejo");
    Escribe(Ruta("v1/EX_CONF.txt"), "conf");
    zipio::Comprime(Ruta("a.zip"), {Ruta("v1/EX_CLIE.txt"), Ruta("v1/EX_CONF.txt")});
    Escribe(Ruta("v2/EX_CLIE.txt"), "nuevo");
    zipio::Comprime(Ruta("a.zip"), {Ruta("v2/EX_CLIE.txt")});
    ASSERT_EQ(zipio::Extrae(Ruta("a.zip"), Ruta("x")), zipio::codigo::Ok);
    EXPECT_EQ(Lee(Ruta("x/EX_CLIE.txt")), "nuevo");
    EXPECT_EQ(Lee(Ruta("x/EX_CONF.txt")), "conf");

    // A missing file leaves the archive as it was.
    try {
        zipio::Comprime(Ruta("a.zip"), {Ruta("v2/EX_CLIE.txt"), Ruta("no_existe.txt")});
        ADD_FAILURE() << "a missing file must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::FileNotFound);
    }
    EXPECT_EQ(zipio::Miembros(Ruta("a.zip")).size(), 2u);
}

TEST_F(ZipIo, UnpackingOverwritesWithoutAskingAndMatchesNamesWithoutCase) {
    ArchivoCrudo(Ruta("in.zip"), {{"EX_CLIE.TXT", "del archivo"}, {"Sub/Dato.txt", "dato nuevo"}});
    Escribe(Ruta("dest/ex_clie.txt"), "local viejo");
    Escribe(Ruta("dest/SUB/dato.TXT"), "dato viejo");
    ASSERT_EQ(zipio::Extrae(Ruta("in.zip"), Ruta("dest")), zipio::codigo::Ok);
    EXPECT_EQ(Archivos(dir_ / "dest"), (std::vector<std::string>{"SUB/dato.TXT", "ex_clie.txt"}));
    EXPECT_EQ(Lee(Ruta("dest/ex_clie.txt")), "del archivo");
    EXPECT_EQ(Lee(Ruta("dest/SUB/dato.TXT")), "dato nuevo");
}

TEST_F(ZipIo, NamesFromWindowsToolsAndUnsafeNames) {
    ArchivoCrudo(Ruta("w.zip"), {{"A\xA4o\\Se\xA4" "al.txt", "oem"},      // "Año\Señal.txt" in code page 850
                                 {"../fuera.txt", "escapa"},
                                 {"/raiz.txt", "raiz"},
                                 {"C:\\datos\\x.txt", "unidad"}});
    EXPECT_EQ(zipio::Miembros(Ruta("w.zip"))[0], "Año/Señal.txt");
    EXPECT_EQ(zipio::Extrae(Ruta("w.zip"), Ruta("d")), zipio::codigo::Aviso);
    EXPECT_EQ(Archivos(dir_ / "d"), (std::vector<std::string>{"Año/Señal.txt", "datos/x.txt", "fuera.txt", "raiz.txt"}));
    EXPECT_FALSE(fs::exists(dir_ / "fuera.txt"));
}

TEST_F(ZipIo, MissingOrForeignArchive) {
    EXPECT_EQ(zipio::Extrae(Ruta("no_existe.zip"), Ruta("d")), zipio::codigo::SinArchivo);
    Escribe(Ruta("texto.zip"), "esto no es un zip");
    EXPECT_EQ(zipio::Extrae(Ruta("texto.zip"), Ruta("d")), zipio::codigo::SinArchivo);
    EXPECT_THROW(zipio::Miembros(Ruta("texto.zip")), vb::Error);
}
