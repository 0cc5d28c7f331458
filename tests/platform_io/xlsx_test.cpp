#include "temporal.h"
#include "vb/date.h"
#include "vb/error.h"
#include "xlsx/xlsx.h"

using XlsxIo = CarpetaTemporal;

TEST_F(XlsxIo, WrittenReopenedAndReadBack) {
    {
        xlsx::Application app;
        app.StandardFont("Arial");
        app.StandardFontSize(10);
        auto libro = app.WorkbooksAdd();
        auto hoja = app.ActiveSheet();
        EXPECT_EQ(hoja.Name(), "Hoja1");
        hoja.Name("Asignación");

        app.Columns(1).Select();
        app.Selection().ColumnWidth(15);
        app.Selection().NumberFormat("@");
        app.GetRange("B:B").Select();
        app.Selection().ColumnWidth(40);
        app.Selection().NumberFormat("#,##0.00");

        hoja.Cells(1, 1).Value(vb::Variant("IDENTIFICADOR"));
        hoja.Cells(1, 2).Value(vb::Variant("MONTO"));
        hoja.Cells(2, 1).Value(vb::Variant("001-0042"));
        hoja.Cells(2, 2).Value(vb::Variant(1500.75));
        hoja.Cells(3, 1).Value(vb::Variant("Peña Ñúñez"));
        hoja.Cells(3, 2).Value(vb::Variant(-3.5));
        hoja.Cells(4, 3).Value(vb::Variant(vb::DateSerial(2024, 2, 29)));
        hoja.Cells(5, 3).Value(vb::Variant(true));

        app.GetRange("$D$7").Value(vb::Variant("Título del reporte"));
        app.GetRange("D7:F7").Select();
        auto sel = app.Selection();
        sel.HorizontalAlignment(xlsx::xlCenter);
        sel.VerticalAlignment(xlsx::xlCenter);
        sel.MergeCells(true);
        EXPECT_FALSE(libro.Saved());
        libro.SaveAs(Ruta("asignacion.xlsx"));
        EXPECT_TRUE(libro.Saved());
        app.Quit();
    }

    xlsx::Application app;
    auto libro = app.WorkbooksOpen(Ruta("asignacion.xlsx"));
    EXPECT_EQ(libro.Name(), "asignacion.xlsx");
    auto hoja = libro.Worksheets(1);
    EXPECT_EQ(hoja.Name(), "Asignación");
    struct Celda {
        int fila, columna;
        vb::Variant esperado;
    };
    const Celda celdas[] = {
        {1, 1, vb::Variant("IDENTIFICADOR")}, {2, 1, vb::Variant("001-0042")}, {2, 2, vb::Variant(1500.75)},
        {3, 1, vb::Variant("Peña Ñúñez")},    {3, 2, vb::Variant(-3.5)},       {5, 3, vb::Variant(true)},
        {7, 4, vb::Variant("Título del reporte")},
    };
    for (const auto& c : celdas) {
        const vb::Variant v = hoja.Cells(c.fila, c.columna).Value();
        EXPECT_EQ(v.Type(), c.esperado.Type()) << c.fila << "," << c.columna;
        EXPECT_TRUE(v == c.esperado) << c.fila << "," << c.columna << ": " << v.ToString();
    }
    const vb::Variant fecha = hoja.Cells(4, 3).Value();
    ASSERT_EQ(fecha.Type(), vb::VarType::Date);
    EXPECT_EQ(fecha.ToDate(), vb::DateSerial(2024, 2, 29));
    EXPECT_EQ(hoja.Cells(4, 3).Text(), "29/02/2024");
    EXPECT_TRUE(hoja.Cells(6, 1).Value().IsEmpty());
    EXPECT_EQ(hoja.UsedRows(), 7);

    EXPECT_DOUBLE_EQ(hoja.Columns(1).ColumnWidth(), 15);
    EXPECT_DOUBLE_EQ(hoja.Columns("B:B").ColumnWidth(), 40);
    EXPECT_EQ(hoja.Cells(2, 1).NumberFormat(), "@");
    EXPECT_EQ(hoja.Cells(2, 2).NumberFormat(), "#,##0.00");
    EXPECT_EQ(hoja.Cells(2, 1).FontName(), "Arial");
    EXPECT_DOUBLE_EQ(hoja.Cells(2, 1).FontSize(), 10);
    EXPECT_TRUE(hoja.GetRange("E7").MergeCells());
    EXPECT_FALSE(hoja.GetRange("G7").MergeCells());
    EXPECT_EQ(hoja.GetRange("D7").HorizontalAlignment(), xlsx::xlCenter);
    EXPECT_EQ(hoja.GetRange("D7").VerticalAlignment(), xlsx::xlCenter);
}

TEST_F(XlsxIo, SelectionMergeAutofitAndSave) {
    xlsx::Application app;
    auto libro = app.WorkbooksAdd();
    auto hoja = libro.ActiveSheet();
    hoja.Cells(1, 1).Value(vb::Variant("uno"));
    hoja.Cells(1, 2).Value(vb::Variant("se pierde al combinar"));
    hoja.Cells(2, 3).Value(vb::Variant("una descripción larga"));
    hoja.Cells(3, 3).Value(vb::Variant(12345.5));

    app.GetRange("A1:B1").Select();
    EXPECT_EQ(app.Selection().Address(), "$A$1:$B$1");
    app.Selection().MergeCells(true);
    EXPECT_EQ(hoja.Cells(1, 1).Value().ToString(), "uno");
    EXPECT_TRUE(hoja.Cells(1, 2).Value().IsEmpty());

    app.Columns("A:IV").Select();
    EXPECT_EQ(app.Selection().Address(), "$A:$IV");
    app.Selection().AutoFit();
    app.GetRange("A1:A1").Select();
    EXPECT_DOUBLE_EQ(hoja.Columns(3).ColumnWidth(), 22);  // 21 characters and a margin
    EXPECT_DOUBLE_EQ(hoja.Columns(1).ColumnWidth(), 8.43);  // only a merged cell: untouched

    // The extension does not decide the format written; reading tells it from the content.
    libro.SaveAs(Ruta("CHEQUE01000000.XLS"));
    libro.Close();
    EXPECT_EQ(app.WorkbooksCount(), 0);
    EXPECT_THROW(app.ActiveWorkbook(), vb::Error);
    auto otra = app.WorkbooksOpen(Ruta("CHEQUE01000000.XLS"));
    EXPECT_DOUBLE_EQ(otra.ActiveSheet().Cells(3, 3).Value().ToDouble(), 12345.5);
    EXPECT_DOUBLE_EQ(otra.ActiveSheet().Columns(3).ColumnWidth(), 22);
}

TEST_F(XlsxIo, AddressesAndErrors) {
    xlsx::Application app;
    auto hoja = app.WorkbooksAdd().ActiveSheet();
    struct Caso {
        const char* direccion;
        const char* esperada;
    };
    const Caso casos[] = {{"a1", "$A$1"},     {"$B$2:$C$3", "$B$2:$C$3"}, {"C3:B2", "$B$2:$C$3"},
                          {"BG:BG", "$BG:$BG"}, {"AA10", "$AA$10"}};
    for (const auto& c : casos) EXPECT_EQ(hoja.GetRange(c.direccion).Address(), c.esperada) << c.direccion;
    for (const char* mala : {"", "A", "1A", "A0", "A1:", "XFE1"}) {
        try {
            hoja.GetRange(mala);
            ADD_FAILURE() << "accepted " << mala;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), xlsx::ErrAplicacion) << mala;
        }
    }
    EXPECT_THROW(app.WorkbooksOpen(Ruta("no_existe.xlsx")), vb::Error);
    Escribe(Ruta("texto.xlsx"), "no es un libro");
    EXPECT_THROW(app.WorkbooksOpen(Ruta("texto.xlsx")), vb::Error);
    Escribe(Ruta("zip.xlsx"), std::string("PK\x03\x04", 4) + "roto");
    EXPECT_THROW(app.WorkbooksOpen(Ruta("zip.xlsx")), vb::Error);
    EXPECT_EQ(xlsx::ColumnLetters(703), "AAA");
    EXPECT_EQ(xlsx::ColumnLetters(0), "");
}

TEST_F(XlsxIo, OlderXlsWorkbookIsRead) {
    // Written by another program in the .xls format; copied so the test works on its own folder.
    std::filesystem::copy_file(std::string(PLATFORM_IO_DATOS) + "/pagos.xls", Ruta("PAGOS.XLS"));
    xlsx::Application app;
    auto libro = app.WorkbooksOpen(Ruta("PAGOS.XLS"));
    ASSERT_EQ(libro.SheetCount(), 2);
    auto hoja = libro.Worksheets(1);
    EXPECT_EQ(hoja.Name(), "Pagos");
    EXPECT_EQ(libro.Worksheets(2).Name(), "Otra");
    EXPECT_EQ(hoja.Cells(1, 1).Value().ToString(), "REFERENCIA");
    EXPECT_EQ(hoja.Cells(2, 1).Value().ToString(), "001-0042");
    EXPECT_DOUBLE_EQ(hoja.Cells(2, 2).Value().ToDouble(), 1500.75);
    EXPECT_EQ(hoja.Cells(3, 1).Value().ToString(), "Peña Ñúñez");
    EXPECT_DOUBLE_EQ(hoja.Cells(3, 2).Value().ToDouble(), 7);
    const vb::Variant fecha = hoja.Cells(2, 3).Value();
    ASSERT_EQ(fecha.Type(), vb::VarType::Date);
    EXPECT_EQ(fecha.ToDate(), vb::DateSerial(2024, 2, 29));
    // The first empty identifier cell ends a payer's list.
    EXPECT_TRUE(hoja.Cells(4, 1).Value().IsEmpty());

    // Saved again, it becomes an .xlsx workbook with the same cells.
    libro.SaveAs(Ruta("pagos_copia.xlsx"));
    auto copia = app.WorkbooksOpen(Ruta("pagos_copia.xlsx"));
    EXPECT_EQ(copia.Worksheets(1).Cells(3, 1).Value().ToString(), "Peña Ñúñez");
    EXPECT_EQ(copia.Worksheets(1).Cells(2, 3).Value().ToDate(), vb::DateSerial(2024, 2, 29));
}
