// The recognised text of a scanned document: read from the spreadsheet the
// OCR tool leaves, and labelled values and dates cut out of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/variant.h"
#include "xlsx/xlsx.h"

namespace {

struct Ocr : ::testing::Test {
    prueba::Entorno e;
    std::shared_ptr<forms::Form> f = std::make_shared<forms::Form>("Fprueba");
    forms::ListBox lista{f.get(), "Lineas"};
    TConGen gen;
    std::string carpeta = e.srv.Root() + "/ocr/";

    // A document of the kind: its lines from row 1 down ("" an empty cell).
    void Escribe(const std::string& tipo, const std::string& referencia, const std::vector<std::string>& lineas) {
        std::filesystem::create_directories(carpeta + tipo);
        xlsx::Application excel;
        xlsx::Workbook libro = excel.WorkbooksAdd();
        for (size_t i = 0; i < lineas.size(); ++i)
            if (!lineas[i].empty()) libro.ActiveSheet().Cells(static_cast<int32_t>(i + 1), 1).Value(vb::Variant(lineas[i]));
        libro.SaveAs(carpeta + tipo + "/" + referencia + ".xls");
        libro.Close();
    }
    std::vector<std::string> Lineas() const {
        std::vector<std::string> v;
        for (int32_t i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
        return v;
    }
};

TEST_F(Ocr, LeeLasLineasYCortaLosValores) {
    Escribe("CÉDULA", "001-0000001-1",
            {"REPUBLICA DOMINICANA", "NOMBRES: JUAN", "", "FECHA DE NACIMIENTO: 15  ENERO  1980 NACIONALIDAD: DOM",
             "SEGUNDO APELLIDO:", "PEREZ", "", "", "", "", "", "PERDIDA TRAS CINCO VACIAS"});
    std::string texto;
    ASSERT_TRUE(gen.OCR_Leer_Excel(carpeta, "CÉDULA", "001-0000001-1", texto, lista));
    // An empty row inside the text does not stop the read; five in a row do,
    // and they stay in the list.
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"REPUBLICA DOMINICANA", "NOMBRES: JUAN", "",
                                                  "FECHA DE NACIMIENTO: 15  ENERO  1980 NACIONALIDAD: DOM",
                                                  "SEGUNDO APELLIDO:", "PEREZ", "", "", "", "", ""}));
    EXPECT_EQ(texto, " REPUBLICA DOMINICANA NOMBRES: JUAN  FECHA DE NACIMIENTO: 15  ENERO  1980 NACIONALIDAD: DOM "
                     "SEGUNDO APELLIDO: PEREZ     ");

    EXPECT_EQ(gen.OCR_Texto_Medio("NOMBRES:", "FECHA", texto), " JUAN  ");
    std::string fecha = gen.OCR_Texto_Medio("FECHA DE NACIMIENTO:", "NACIONALIDAD:", texto);
    EXPECT_EQ(gen.OCR_RetornaFecha(fecha), "15/01/1980");
    EXPECT_EQ(fecha, " 15 01 1980 ");
    EXPECT_EQ(gen.OCR_Linea_Vecina(lista, "SEGUNDO APELLIDO:", false), "PEREZ");
    EXPECT_EQ(gen.OCR_Linea_Vecina(lista, "NOMBRES:", true), "REPUBLICA DOMINICANA");

    // A second read on the same object takes the new document whole.
    Escribe("LICENCIA", "L1", {"NOMBRE DEL TITULAR", "DIRECCION: C/ 1"});
    ASSERT_TRUE(gen.OCR_Leer_Excel(carpeta, "LICENCIA", "L1", texto, lista));
    EXPECT_EQ(texto, " NOMBRE DEL TITULAR DIRECCION: C/ 1     ");
    EXPECT_EQ(gen.OCR_Linea_Vecina(lista, "DIRECCION:", true), "NOMBRE DEL TITULAR");
}

TEST_F(Ocr, EtiquetasQueFaltanYFechasMalFormadas) {
    const std::string texto = " NOMBRES: ANA SEXO: F FECHA: 3 marzo 1990 FIN:";
    struct Caso {
        const char* inicio;
        const char* fin;
        const char* valor;
    };
    const Caso cortes[] = {
        {"NOMBRES:", "SEXO:", " ANA "},
        {"SANGRE:", "SEXO:", ""},          // the start label is missing
        {"SEXO:", "SANGRE:", ""},          // the end label is missing
        {"SEXO:", "NOMBRES:", ""},         // the end label only before the start
        {"FIN:", "NOMBRES:", ""},          // the start label at the very end
        {"nombres:", "SEXO:", ""},         // labels keep their case
        {"ANA", "SEXO:", ""},              // a blank value
    };
    for (const Caso& c : cortes) EXPECT_EQ(gen.OCR_Texto_Medio(c.inicio, c.fin, texto), c.valor) << c.inicio;

    struct Fecha {
        const char* entrada;
        const char* salida;
    };
    const Fecha fechas[] = {
        {"3 marzo 1990", "3/marzo/1990"},           // small letters are no month name
        {" 1 MARZO   O FEBRERO ", "1/MARZO/O/02"},  // only the earlier month of the calendar
        {"31 DE JUNIOS 2001", "31/DE/06S/2001"},    // a name inside a word is still replaced
        {"", ""},
    };
    for (const Fecha& f : fechas) {
        std::string fecha = f.entrada;
        EXPECT_EQ(gen.OCR_RetornaFecha(fecha), f.salida) << f.entrada;
    }

    lista.AddItem("PRIMERA ETIQUETA:");
    lista.AddItem("ULTIMA ETIQUETA:");
    EXPECT_EQ(gen.OCR_Linea_Vecina(lista, "PRIMERA", true), "");
    EXPECT_EQ(gen.OCR_Linea_Vecina(lista, "ULTIMA", false), "");
    EXPECT_EQ(gen.OCR_Linea_Vecina(lista, "NO ESTA", false), "");
}

TEST_F(Ocr, SinArchivoNoSeTocaNada) {
    lista.AddItem("ANTERIOR");
    std::string texto = "ANTERIOR";
    std::filesystem::create_directories(carpeta + "SEGURO");
    EXPECT_FALSE(gen.OCR_Leer_Excel(carpeta, "SEGURO", "NO-EXISTE", texto, lista));
    // A reference that would name another folder is not looked for.
    Escribe("SEGURO", "P1", {"POLIZA: 1"});
    EXPECT_FALSE(gen.OCR_Leer_Excel(carpeta, "TÍTULO", "../SEGURO/P1", texto, lista));
    EXPECT_EQ(texto, "ANTERIOR");
    EXPECT_EQ(Lineas(), std::vector<std::string>{"ANTERIOR"});
    EXPECT_TRUE(e.Mensajes().empty());

    // A file that is no spreadsheet is an error for the handler.
    std::ofstream(carpeta + "SEGURO/ROTO.xls") << "no es una hoja";
    e.usuario->answer(6);
    EXPECT_FALSE(gen.OCR_Leer_Excel(carpeta, "SEGURO", "ROTO", texto, lista));
    EXPECT_EQ(texto, "ANTERIOR");
    EXPECT_EQ(e.Mensajes().size(), 1u);
}

}  // namespace
