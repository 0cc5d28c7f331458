// The families that fill a window's lists and save them back: companies,
// journal-entry types, transaction concepts, and the fiscal number box.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/text/textos.h"
#include "entorno.h"
#include "forms/controls.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

using prueba::Entorno;

class Fconfig : public forms::Form {
public:
    Fconfig() : Form("Fconfig") {}
    forms::ListBox Lista{this, "Lista"};
    forms::ComboBox Combo{this, "Combo"};
    forms::ListView Vista{this, "Vista"};
    forms::TextBox Numero{this, "Numero"};
    forms::DataControl Datos{this, "Datos"};
};

struct ConVentana : Entorno {
    ConVentana() {
        f = forms::New<Fconfig>();
        forms::Load(*f);
    }
    ~ConVentana() { f.reset(); }
    std::shared_ptr<Fconfig> f;
};

TEST(Listas, Empresas) {
    ConVentana e;
    e.Asegura_Tabla("SE_USEM", "CODIUSUA INT NOT NULL, CODIEMPR INT NOT NULL");
    e.srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('ZZ', 'Alfa'), ('AA', 'Zeta'), ('MM', 'Media')");
    e.srv.Exec("INSERT INTO SE_USEM (CODIUSUA, CODIEMPR) VALUES (4, 2), (4, 1)");
    TConCon con;
    auto& l = e.f->Lista;
    l.AddItem("previo");
    con.Empresa_Carga(l, "WHERE IDENEMPR <> 'MM'");
    ASSERT_EQ(l.ListCount(), 2);
    EXPECT_EQ(l.List(0), Rutinas::Alinea_Izquierda(vb::Variant("AA"), 6) +
                             Rutinas::Alinea_Izquierda(vb::Variant("Zeta"), 34) + "2");
    EXPECT_EQ(l.List(1).substr(40), "1");

    std::string filtro = "x";
    con.Empresa_UsuCarga(4, e.f->Combo, "", filtro);
    ASSERT_EQ(e.f->Combo.ListCount(), 2);
    EXPECT_EQ(e.f->Combo.List(0), Rutinas::Alinea_Izquierda(vb::Variant("Alfa"), 40) + "1");
    EXPECT_EQ(filtro, "(CODIEMPR = 1 OR CODIEMPR = 2)");  // in the order of the names
    con.Empresa_UsuCarga(5, e.f->Combo, "", filtro);
    EXPECT_EQ(e.f->Combo.ListCount(), 0);
    EXPECT_EQ(filtro, "");

    std::string orden;
    ASSERT_TRUE(con.Empresa_Consulta(e.f->Datos, "", orden));
    EXPECT_EQ(orden, "IDENEMPR");
    ado::Recordset rs = e.f->Datos.Recordset();
    EXPECT_TRUE(rs.ActiveConnection().IsNothing());
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(vb::CStr(rs("IDENEMPR").Value()), "AA");
}

TEST(Listas, TiposDeTransaccion) {
    ConVentana e;
    e.srv.Exec("INSERT INTO CO_TIPI (CODIEMPR, IDENTIPI, DESCTIPI, SECUTIPI) VALUES "
               "(1, 'DG', 'Diario general', 41), (1, 'NC', 'Notas de crédito', 7), (2, 'XX', 'Otra', 1)");
    TConCon con;
    auto& l = e.f->Lista;
    ASSERT_TRUE(con.Config_ContaTipi_Carga(1, l));
    ASSERT_EQ(l.ListCount(), 2);
    std::string dg = l.List(0);
    EXPECT_EQ(dg.substr(0, 16), "DG  41          ");
    EXPECT_EQ(vb::Trim(LVelm::Subcadena(dg, 17, 30)), "Diario general");
    EXPECT_EQ(vb::Trim(LVelm::Subcadena(dg, 81, 10)), "1");

    con.Config_ContaTipi_CargaCombo(1, e.f->Combo);
    ASSERT_EQ(e.f->Combo.ListCount(), 2);
    std::string nc = e.f->Combo.List(1);
    EXPECT_EQ(nc.substr(0, 5), "NC   ");
    EXPECT_EQ(vb::Trim(LVelm::Subcadena(nc, 91, 10)), "7");

    // Saved back from the list: same types and numbers, new codes.
    l.List(1, "NC  8           " + Rutinas::Alinea_Izquierda(vb::Variant("Notas"), 30));
    ASSERT_TRUE(con.Config_ContaTipi_Regis(1, l));
    auto filas = e.srv.Rows("SELECT IDENTIPI, SECUTIPI, DESCTIPI, CODITIPI FROM CO_TIPI WHERE CODIEMPR = 1 ORDER BY IDENTIPI");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CLng(filas[0][1]), 41);
    EXPECT_EQ(vb::CStr(filas[1][0]), "NC");
    EXPECT_EQ(vb::CLng(filas[1][1]), 8);
    EXPECT_EQ(vb::CStr(filas[1][2]), "Notas");
    EXPECT_GT(vb::CLng(filas[0][3]), 3);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CO_TIPI WHERE CODIEMPR = 2")), 1);
}

TEST(Listas, ConceptosDeTransaccion) {
    ConVentana e;
    e.Asegura_Tabla("CM_TITR", "CODITITR VARCHAR(10) PRIMARY KEY, DESCTITR VARCHAR(60)");
    e.Asegura_Tabla("GE_CONC", "CODICONC INT PRIMARY KEY, IDENCONC VARCHAR(10), DESCCONC VARCHAR(60)");
    e.srv.Exec("INSERT INTO CM_TITR VALUES ('TR', 'Transferencia'), ('PG', 'Pago')");
    e.srv.Exec("SET IDENTITY_INSERT GE_CONC ON\n"
               "INSERT INTO GE_CONC (CODIEMPR, CODICONC, IDENCONC, DESCCONC) VALUES (1, 10, 'C10', 'Retiro'), (1, 20, 'C20', 'Depósito')\n"
               "SET IDENTITY_INSERT GE_CONC OFF");
    e.srv.Exec("SET IDENTITY_INSERT AH_CUEN ON\n"
               "INSERT INTO AH_CUEN (CODIEMPR, CODIAHOR, IDENAHOR) VALUES (1, 5, '1001')\n"
               "SET IDENTITY_INSERT AH_CUEN OFF");
    e.srv.Exec("INSERT INTO CM_COTR VALUES (1, 'TR', 10, 20, 5), (1, 'PG', 20, 10, 0), (2, 'TR', 10, 10, 0)");
    TConCon con;
    auto& v = e.f->Vista;
    ASSERT_TRUE(con.Conceptos_Transaccion_Carga(1, v));
    ASSERT_EQ(v.ItemCount(), 2);  // never the rows of another company
    forms::ListItem* tr = nullptr;
    for (int32_t i = 1; i <= v.ItemCount(); ++i)
        if (v.Item(i).SubItems(4) == "TR") tr = &v.Item(i);
    ASSERT_NE(tr, nullptr);
    EXPECT_EQ(tr->Text, "Transferencia");
    EXPECT_EQ(tr->SubItems(1), "C10 Retiro");
    EXPECT_EQ(tr->SubItems(2), "C20 Depósito");
    EXPECT_FALSE(tr->SubItems(3).empty());
    EXPECT_EQ(tr->SubItems(7), "5");
    for (int32_t i = 1; i <= v.ItemCount(); ++i) {
        if (v.Item(i).SubItems(4) == "PG") {
            EXPECT_EQ(v.Item(i).SubItems(3), "");  // no related account
        }
    }
    EXPECT_EQ(v.SelectedItem(), &v.Item(1));

    // Saved back; an item without a transaction type is skipped.
    forms::ListItem& nuevo = v.AddItem(-1, {}, "sin tipo");
    nuevo.SubItems(5, "10");
    ASSERT_TRUE(con.Conceptos_Transaccion_Registra(1, v));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CM_COTR WHERE CODIEMPR = 1")), 2);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CUENRELA FROM CM_COTR WHERE CODIEMPR = 1 AND CODITITR = 'PG'")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CM_COTR WHERE CODIEMPR = 2")), 1);
}

TEST(Listas, LargoDelNumeroFiscal) {
    ConVentana e;
    e.srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, SECUSUCU) VALUES ('A', 0), ('B', 1)");
    e.srv.Exec("INSERT INTO A_COMFIS (CODIEMPR, CODISUCU, LONGCOMP) VALUES (1, 0, 13), (1, 4, 19), (2, 0, 11), "
               "(2, 4, 19), (3, 0, NULL)");
    struct Caso {
        int32_t empresa, sucursal, largo;
    };
    TConCon con;
    for (const Caso& c : {Caso{1, 4, 13}, Caso{2, 4, 19}, Caso{2, 5, 11}}) {
        e.f->Numero.MaxLength(99);
        EXPECT_TRUE(con.Config_Fiscal_LongitudComprobanteAsigna(e.f->Numero, c.empresa, c.sucursal, 1, "F"));
        EXPECT_EQ(e.f->Numero.MaxLength(), c.largo) << c.empresa << "/" << c.sucursal;
    }
}

}  // namespace
