// The string builder, column letters, spreadsheet formatting, XML and unzip helpers.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/files/clsstringbuilder.h"
#include "core/files/columnas_excel.h"
#include "core/files/modexcel.h"
#include "core/files/modunzip.h"
#include "core/files/xml_modulo.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "settings_entorno.h"
#include "vb/error.h"
#include "xlsx/xlsx.h"
#include "zipio/zipio.h"

namespace fs = std::filesystem;

TEST(FilesStringBuilder, AppendGrowsInWholeMebibytes) {
    constexpr int64_t MiB = 1048576;
    clsStringBuilder sb;
    EXPECT_EQ(sb.Capacidad(), MiB);
    EXPECT_EQ(sb.length(), 0);
    // 1 MiB free and a text of 3 MiB (1.5 M two-byte characters).
    sb.Append(std::string(size_t(3 * MiB / 2), 'x'));
    EXPECT_EQ(sb.Capacidad(), MiB + 3 * MiB + MiB);
    EXPECT_EQ(sb.length(), 3 * MiB / 2);

    sb.Clear();
    EXPECT_EQ(sb.Capacidad(), MiB);
    EXPECT_EQ(sb.ToString(), "");
    for (const char* pieza : {"Peña", " ", "€", "😀", "x"}) sb.Append(pieza);
    EXPECT_EQ(sb.ToString(), "Peña €😀x");
    EXPECT_EQ(sb.length(), 9);  // the emoji counts two, as it always did
    EXPECT_EQ(sb.valor(0, sb.length()), sb.ToString());
    EXPECT_EQ(sb.valor(2, 2), "ña");
    EXPECT_THROW(sb.valor(8, 2), vb::Error);
}

TEST(FilesColumnas, LettersAndRanges) {
    struct Caso {
        int32_t columna;
        const char* letras;
    };
    const Caso casos[] = {{-1, ""}, {0, ""},   {1, "A"},   {26, "Z"},    {27, "AA"}, {28, "AB"},
                          {52, "AZ"}, {53, "BA"}, {59, "BG"}, {702, "ZZ"}, {703, "AAA"}, {256, "IV"}};
    for (const auto& c : casos) EXPECT_EQ(LVelm::Letras_Columna(c.columna), c.letras) << c.columna;

    int32_t col = 3;
    EXPECT_EQ(LVelm::Rango_Columna(col), "C:C");
    EXPECT_EQ(col, 4);

    struct CasoExcel {
        int32_t columna;
        bool letras;
        const char* esperado;
    };
    const CasoExcel excel[] = {{28, false, "AB:AB"}, {28, true, "AB"}, {1, false, "A:A"},
                               {59, true, "BG"},    {60, false, ""},   {0, true, ""}};
    for (const auto& c : excel) {
        int32_t n = c.columna;
        bool solo = c.letras;
        EXPECT_EQ(Rutinas::Columna_Excel(n, solo), c.esperado) << c.columna;
        EXPECT_EQ(n, c.columna);
    }
    int32_t contador = -3;
    EXPECT_EQ(ModExcel::Contador_Siguiente(contador), 1);
    EXPECT_EQ(contador, 2);
    EXPECT_EQ(ModExcel::Contador_Siguiente(contador), 2);
    EXPECT_EQ(contador, 3);
}

TEST(FilesModExcel, FormattingThroughTheSelection) {
    settings_prueba::Carpeta c;
    xlsx::Application excel;
    excel.WorkbooksAdd();
    auto hoja = excel.ActiveSheet();
    hoja.Cells(1, 1).Value(vb::Variant("ASIGNACIÓN DE COBROS"));
    hoja.Cells(2, 2).Value(vb::Variant("una descripción de veinticinco"));

    EXPECT_TRUE(ModExcel::CombinarCentrarExcel("$A$1", "$C$1", excel, 0));
    EXPECT_TRUE(hoja.GetRange("B1").MergeCells());
    EXPECT_FALSE(hoja.GetRange("D1").MergeCells());
    EXPECT_EQ(hoja.GetRange("A1").HorizontalAlignment(), xlsx::xlCenter);
    EXPECT_EQ(hoja.GetRange("C1").VerticalAlignment(), xlsx::xlCenter);
    EXPECT_EQ(excel.Selection().Address(), "$A$1");

    struct Caso {
        int32_t alineacion, esperada;
    };
    const Caso casos[] = {{1, xlsx::xlLeft}, {2, xlsx::xlRight}, {7, xlsx::xlGeneral}};
    int32_t fila = 3;
    for (const auto& k : casos) {
        const std::string f = std::to_string(fila++);
        EXPECT_TRUE(ModExcel::CombinarCentrarExcel("A" + f, "B" + f, excel, k.alineacion));
        EXPECT_EQ(hoja.GetRange("A" + f).HorizontalAlignment(), k.esperada);
    }
    // An empty cell text does nothing and still answers True.
    EXPECT_TRUE(ModExcel::CombinarCentrarExcel("", "C9", excel, 0));
    EXPECT_FALSE(hoja.GetRange("C9").MergeCells());
    // A bad reference goes to the shared handler, which says leave.
    EXPECT_FALSE(ModExcel::CombinarCentrarExcel("A1", "1A", excel, 0));

    int32_t columna = 2;
    ModExcel::Formato_Columna_Excel(columna, excel, 40, "@");
    EXPECT_EQ(columna, 3);
    EXPECT_EQ(excel.Selection().Address(), "$B:$B");
    EXPECT_DOUBLE_EQ(hoja.Columns(2).ColumnWidth(), 40);
    EXPECT_EQ(hoja.Cells(50, 2).NumberFormat(), "@");

    ModExcel::Ajusta_Columnas_Excel(excel);
    EXPECT_EQ(excel.Selection().Address(), "$A$1");
    EXPECT_DOUBLE_EQ(hoja.Columns(2).ColumnWidth(), 31);  // 30 characters and a margin
}

TEST(FilesXml, ReadingHelpers) {
    settings_prueba::Carpeta c;
    xml::Document d;
    ASSERT_TRUE(d.loadXML(R"(<?xml version="1.0" encoding="windows-1252"?>
<AH_MOVI>
  <CODIAHOR>00123</CODIAHOR>
  <ACT_MONMOV>1500.50</ACT_MONMOV>
  <Persona tipo="C" id="001-0000001-1"><Nombre>José Peña</Nombre><Edad>40</Edad></Persona>
  <Persona tipo="P" id="AB123"><Nombre>Ana</Nombre></Persona>
</AH_MOVI>)"));
    EXPECT_EQ(XMl::Lee_Nodo(d, "AH_MOVI/CODIAHOR"), "00123");
    EXPECT_EQ(XMl::Lee_Nodo(d.documentElement(), "ACT_MONMOV"), "1500.50");
    EXPECT_EQ(XMl::Lee_Nodo(d, "AH_MOVI/NO_EXISTE"), "");
    EXPECT_EQ(XMl::Lee_Nodo(d, "///"), "");

    struct Caso {
        const char* que;
        std::string obtenido, esperado;
    };
    const Caso casos[] = {
        {"tag 0", XMl::Lee_Etiqueta(d, "Nombre", 0), "José Peña"},
        {"tag 1", XMl::Lee_Etiqueta(d, "Nombre", 1), "Ana"},
        {"tag out of range", XMl::Lee_Etiqueta(d, "Nombre", 2), ""},
        {"attribute 1 of element 0", XMl::Lee_Atributo(d, "Persona", 1, 0), "001-0000001-1"},
        {"attribute 0 of element 1", XMl::Lee_Atributo(d, "Persona", 0, 1), "P"},
        {"missing attribute", XMl::Lee_Atributo(d, "Persona", 5, 0), ""},
        {"indexes the other way", XMl::Lee_AtributoElemento(d, "Persona", 1, 0), "P"},
        {"child by text index", XMl::Lee_Hijo(d, "Persona", 0, "1"), "40"},
        {"child through a path", XMl::Lee_Hijo(d, "AH_MOVI/Persona", 1, "0"), "Ana"},
    };
    for (const auto& k : casos) EXPECT_EQ(k.obtenido, k.esperado) << k.que;

    // Reporting helpers go to the shared handler, which says leave: empty text.
    forms::ClearShownMessages();
    EXPECT_EQ(XMl::Lee_Hijo(d, "Persona", 1, "5"), "");
    EXPECT_EQ(XMl::Lee_AtributoElemento(d, "Nada", 0, 0), "");
    EXPECT_FALSE(forms::ShownMessages().empty());
}

TEST(FilesXml, BuildingHelpers) {
    settings_prueba::Carpeta c;
    xml::Document d;
    auto raiz = d.appendChild(d.createElement("CH_OPER"));
    auto asientos = XMl::Crea_Nodo(raiz, "ASIENTOS", "   ", "no se usa");
    ASSERT_FALSE(asientos.IsNothing());
    EXPECT_EQ(asientos.attributes().length(), 0);
    auto asie = XMl::Crea_Nodo(asientos, "CH_ASIE", "linea", "1");
    EXPECT_EQ(asie.getAttribute("linea"), "1");
    XMl::Agrega_SubElemento(d.AsNode(), asie, "CUENTA", "1101-01");
    XMl::Agrega_Elemento(asie, "MONTO", "150 & más");
    EXPECT_EQ(XMl::Lee_Hijo(d, "CH_OPER/ASIENTOS/CH_ASIE", 0, "0"), "1101-01");
    EXPECT_EQ(XMl::Lee_Hijo(d, "CH_ASIE", 0, "1"), "150 & más");
    EXPECT_EQ(asie.childNodes().length(), 2);
    // A bad element name: the handler says leave and nothing is created.
    EXPECT_TRUE(XMl::Crea_Nodo(raiz, "no valido", "", "").IsNothing());
    EXPECT_EQ(raiz.childNodes().length(), 1);
}

TEST(FilesUnzip, ArchiveUnpackedIntoAFolder) {
    settings_prueba::Carpeta c;
    c.Escribe("EX_CLIE.txt", "1|Peña|\r\n");
    c.Escribe("Año.txt", "2024|\r\n");
    zipio::Comprime(c.Ruta("carga.Zip"), {c.Ruta("EX_CLIE.txt"), c.Ruta("Año.txt")});
    fs::create_directories(c.Ruta("subida"));
    c.Escribe("subida/ex_clie.TXT", "viejo");
    EXPECT_EQ(ModUnZip::Unzip(c.Ruta("carga.Zip"), c.Ruta("subida")), 0);
    EXPECT_EQ(c.Lee("subida/ex_clie.TXT"), "1|Peña|\r\n");
    EXPECT_EQ(c.Lee("subida/Año.txt"), "2024|\r\n");
    EXPECT_FALSE(fs::exists(c.Ruta("subida/EX_CLIE.txt")));
    EXPECT_EQ(ModUnZip::Unzip(c.Ruta("no_existe.zip"), c.Ruta("subida")), zipio::codigo::SinArchivo);
}
