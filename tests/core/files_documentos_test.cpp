// Documents opened with the desktop's program, copied from their templates,
// and the folder helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/files/documentos.h"
#include "core/files/escritorio.h"
#include "forms/dialogs.h"
#include "forms/user.h"

namespace fs = std::filesystem;

namespace {

// The desktop of a test: which program it associates, and what was started.
struct Escritorio_Prueba : Escritorio::Shell {
    std::string asociado;
    bool ejecuta_ok = true, abre_ok = true;
    std::vector<std::string> hechos;
    std::string Programa_Asociado(const std::string&) override { return asociado; }
    bool Ejecuta(const std::string& programa, const std::string& archivo, bool) override {
        hechos.push_back(programa + " " + archivo);
        return ejecuta_ok && programa == asociado;
    }
    bool Abre(const std::string& archivo, bool) override {
        hechos.push_back("abre " + archivo);
        return abre_ok;
    }
};

class Documentos : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = fs::temp_directory_path() / ("documentos_" + std::to_string(::getpid()));
        fs::remove_all(raiz);
        fs::create_directories(raiz / "Plantillas");
        std::ofstream(raiz / "Plantillas" / "Contrato.doc") << "modelo";
        std::ofstream(raiz / "Plantillas" / "Foto.jpg") << "jpg";
        escritorio = std::make_shared<Escritorio_Prueba>();
        Escritorio::Establece(escritorio);
        forms::ClearShownMessages();
        usuario = std::make_shared<forms::ScriptedUser>();
        forms::SetUser(usuario);
    }
    void TearDown() override {
        Escritorio::Establece(nullptr);
        forms::SetUser(nullptr);
        fs::remove_all(raiz);
    }
    std::string R(const std::string& p) const { return (raiz / p).string(); }
    std::string Ultimo() const { return usuario->messageTexts().empty() ? "" : usuario->messageTexts().back(); }
    fs::path raiz;
    std::shared_ptr<Escritorio_Prueba> escritorio;
    std::shared_ptr<forms::ScriptedUser> usuario;
};

TEST_F(Documentos, ADocumentIsCopiedOnceFromItsTemplateAndOpened) {
    escritorio->asociado = "lowriter";
    EXPECT_TRUE(Rutinas::Abrir_Documento(R("Cartas/2026"), "Contrato.doc", R("Plantillas")));
    EXPECT_EQ(escritorio->hechos, std::vector<std::string>{"lowriter " + R("Cartas/2026/Contrato.doc")});
    // The copy in the folder is kept: the template is not copied over it again.
    std::ofstream(R("Cartas/2026/Contrato.doc")) << "editado";
    EXPECT_TRUE(Rutinas::Abrir_Documento(R("Cartas/2026"), "Contrato.doc", R("Plantillas")));
    std::ifstream f(R("Cartas/2026/Contrato.doc"));
    std::string contenido;
    f >> contenido;
    EXPECT_EQ(contenido, "editado");
    EXPECT_TRUE(usuario->messageTexts().empty());

    EXPECT_FALSE(Rutinas::Abrir_Documento(R("Cartas"), "Falta.doc", R("Plantillas")));
    EXPECT_EQ(Ultimo(), "Documento original no existe Falta.doc");
}

TEST_F(Documentos, ANameThatLeavesItsFolderIsRefused) {
    escritorio->asociado = "lowriter";
    for (const char* nombre : {"../secreto.doc", "..\\secreto.doc", "..", "sub/Contrato.doc", ""}) {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(Rutinas::Abrir_Documento(R("Cartas"), nombre, R("Plantillas")));
    }
    EXPECT_TRUE(escritorio->hechos.empty());
    EXPECT_FALSE(fs::exists(raiz / "secreto.doc"));
}

TEST_F(Documentos, WhenTheProgramFailsAPictureGoesToTheDesktopAndTheRestToTheWordProcessor) {
    escritorio->asociado = "visor";
    escritorio->ejecuta_ok = false;
    EXPECT_TRUE(Rutinas::Abrir_Documento(R("Fotos"), "Foto.jpg", R("Plantillas")));
    EXPECT_EQ(escritorio->hechos.back(), "abre " + R("Fotos/Foto.jpg"));
    EXPECT_TRUE(usuario->messageTexts().empty()) << Ultimo();
    EXPECT_TRUE(Rutinas::Abrir_Documento(R("Cartas"), "Contrato.doc", R("Plantillas")));
    EXPECT_EQ(escritorio->hechos.back(), Escritorio::Procesador_Texto() + " " + R("Cartas/Contrato.doc"));
    EXPECT_EQ(Ultimo(), "Archivo no pudo ser abierto.");

    escritorio->asociado.clear();
    EXPECT_TRUE(Rutinas::Abrir_Documento(R("Cartas"), "Contrato.doc", ""));
    EXPECT_EQ(Ultimo(), "No puedo encontrar el programa asociado a este archivo.");
}

TEST_F(Documentos, AFileWithoutProgramMayBeCreatedOnlyWhenAllowed) {
    const std::string imagen = R("Fotos/cara.JPG");
    EXPECT_TRUE(Rutinas::Abre_Archivo(imagen, nullptr, false));
    EXPECT_EQ(Ultimo(), "No puedo encontrar el programa asociado a este archivo " + imagen);
    EXPECT_EQ(usuario->pendingAnswers(), 0u);
    EXPECT_FALSE(Rutinas::Abre_Archivo("", nullptr, true));

    const std::string nota = R("nota.txt");
    usuario->answer(forms::vbNo);
    EXPECT_FALSE(Rutinas::Abre_Archivo(nota, nullptr, true));
    EXPECT_FALSE(fs::exists(nota));
    usuario->answer(forms::vbYes);
    EXPECT_TRUE(Rutinas::Abre_Archivo(nota, nullptr, true));
    EXPECT_TRUE(fs::exists(nota));

    escritorio->asociado = "C:\\WINDOWS\\system32\\shimgvw.dll";
    EXPECT_TRUE(Rutinas::Abre_Archivo(nota, nullptr, false));
    EXPECT_EQ(escritorio->hechos.back(), "C:\\WINDOWS\\system32\\mspaint.exe " + nota);
    EXPECT_EQ(Ultimo(), "Archivo no pudo ser abierto");
}

TEST_F(Documentos, FolderHelpers) {
    EXPECT_EQ(LVelm::Limpia_NombreArchivo("Carta: \"Juan\"/<2026>|?\r\nsegunda"), "Carta Juan2026 segunda");
    EXPECT_EQ(LVelm::Carpeta_De_Ruta("C:\\Docs\\Cartas\\"), "C:\\Docs\\Cartas");
    EXPECT_EQ(LVelm::Carpeta_De_Ruta("C:\\Docs\\carta.doc"), "C:\\Docs");
    EXPECT_EQ(LVelm::Carpeta_De_Ruta("carta.doc"), "");

    EXPECT_FALSE(LVelm::Crea_Carpeta("  "));
    EXPECT_TRUE(LVelm::Crea_Carpeta(R("a\\b\\c")));
    EXPECT_TRUE(fs::is_directory(raiz / "a" / "b" / "c"));
    EXPECT_TRUE(LVelm::Crea_Carpeta(R("Plantillas/Contrato.doc")));  // an existing file
    EXPECT_TRUE(Rutinas::Valida_Ruta(R("a/b/c")));
    EXPECT_FALSE(Rutinas::Valida_Ruta(R("a/x/c")));

    EXPECT_FALSE(LVelm::Carpeta_Tiene_Archivos(R("a")));
    EXPECT_TRUE(LVelm::Carpeta_Tiene_Archivos(R("Plantillas")));
    EXPECT_FALSE(LVelm::Carpeta_Tiene_Archivos(R("no/existe")));
    EXPECT_FALSE(LVelm::Copia_Carpeta(R("a/b"), R("copia")));  // empty source: nothing made
    EXPECT_FALSE(fs::exists(raiz / "copia"));
    std::ofstream(R("destino.doc"));
    EXPECT_FALSE(LVelm::Copia_Carpeta(R("Plantillas"), R("copia/dentro")));
    EXPECT_TRUE(fs::exists(raiz / "copia" / "dentro" / "Contrato.doc"));
    EXPECT_TRUE(fs::exists(raiz / "copia" / "dentro" / "Foto.jpg"));

    EXPECT_TRUE(Rutinas::Dir_Existe(R("a")));
    EXPECT_FALSE(Rutinas::Dir_Existe(R("zz")));
    EXPECT_EQ(Ultimo(), "El directorio no existe o el usuario no tiene acceso \r\n\r\n'" + R("zz") + "'");

    usuario->answerDialog(R("a/b"));
    EXPECT_EQ(Rutinas::Busca_Carpeta(nullptr), R("a/b"));
    usuario->answerDialog(std::nullopt);
    EXPECT_EQ(Rutinas::Busca_Carpeta(nullptr), "");
}

}  // namespace
