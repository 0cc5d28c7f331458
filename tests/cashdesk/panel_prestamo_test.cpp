// The loans frame of the teller window, driven as a teller drives it: a loan
// number typed and looked up, refused with its reason or brought into the
// collection panel with its instalments, charges and figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/numeros.h"
#include "deposits/tconfon.h"
#include "forms/form.h"
#include "forms/user.h"
#include "entorno_prestamos.h"
#include "support/sesion_prueba.h"
#include "vb/date.h"

namespace {

class PanelPrestamo : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    int32_t prestamo = 0;

    void SetUp() override {
        prueba_caja::Empresa_Con_Caja(srv, "D");
        prestamo = Prestamo("P-000123", "");
        // Two overdue instalments and one to come; one pending charge.
        Cuota(1, "01/15/2025", 1000, 200, 25);
        Cuota(2, "02/15/2025", 1000, 180, 0);
        Cuota(3, "04/15/2025", 1000, 160, 0);
        srv.Exec("INSERT INTO PR_CARG (CODIEMPR, CODIPRES, FECHCARG, BALACARG, PAGOACUM, PAGOCARG, MONTCARG, "
                 "MORAACUM, ESTACARG, DESCCARG, CODICONC) VALUES (1, " + std::to_string(prestamo) +
                 ", '02/01/2025', 150, 0, 0, 150, 0, 'A', 'Gasto legal', 1)");
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    int32_t Prestamo(const std::string& numero, const std::string& extra) {
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS) VALUES (1, 1, 1, 1, '" + numero + "', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 3000, "
                 "0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0)");
        const auto codigo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        if (!extra.empty()) srv.Exec("UPDATE PR_PRES SET " + extra + " WHERE CODIPRES = " + std::to_string(codigo));
        return codigo;
    }
    void Cuota(int numero, const std::string& fecha, double capital, double interes, double mora,
               int32_t de = 0) {
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                 "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                 "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI) VALUES (1, " +
                 std::to_string(de ? de : prestamo) + ", " + std::to_string(numero) + ", " + std::to_string(numero) +
                 ", 'P', 'A', '" + fecha + "', " + std::to_string(capital) + ", " + std::to_string(interes) + ", " +
                 std::to_string(interes) + ", " + std::to_string(mora) + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    }
    void Abre() {
        f = forms::New<Fcamenu>();
        f->Show();
        ASSERT_TRUE(f->IsLoaded());
        usuario->click(f->Bactiva[2]);
        ASSERT_TRUE(f->Fpres.Visible());
    }
    // The teller types the contract number; the OK's first press looks it up.
    void Busca(const std::string& numero) {
        usuario->type(f->numconB, numero);
        f->Busca_Datos_Prestamo();
    }
};

TEST_F(PanelPrestamo, ATypedLoanIsLoadedWithItsInstalmentsChargesAndFigures) {
    Abre();
    EXPECT_EQ(f->CtiprB.Tag(), "M");
    // The suspicious mark and the currency of a previous operation do not carry over.
    f->LSospecha[1].Visible(true);
    f->LSospecha[2].Visible(true);
    Busca("P-000123");
    EXPECT_FALSE(f->LSospecha[1].Visible());
    EXPECT_FALSE(f->LSospecha[2].Visible());

    ASSERT_EQ(f->Prestamo_Actual, prestamo);
    EXPECT_TRUE(f->Panel_Cobro_Visible);
    EXPECT_TRUE(f->PanelCuota.Visible());
    EXPECT_FALSE(f->numconB.Enabled()) << "the loan cannot change while its panel is open";
    EXPECT_FALSE(f->CtiprB.Enabled());
    EXPECT_EQ(f->Operacion_Prestamo, "CO");

    ASSERT_EQ(f->Lcuot.ListCount(), 3);
    const std::string primera = f->Lcuot.List(0);
    EXPECT_EQ(primera.substr(0, 3), "1  ");
    EXPECT_EQ(primera.substr(4, 10), "15/01/2025");
    EXPECT_EQ(primera.substr(100, 10).find_first_not_of(' ') != std::string::npos, true);
    EXPECT_EQ(f->Fecha_Primera_Cuota, "15/01/2025");
    EXPECT_EQ(f->Lcarg.ListCount(), 1);
    EXPECT_TRUE(f->Btabla[1].Enabled());
    EXPECT_EQ(f->Lcarg.Tag(), "");

    EXPECT_EQ(f->Cuotas_Atrasadas, 2);
    EXPECT_DOUBLE_EQ(f->Capital_Atrasado, 2000);
    EXPECT_EQ(f->Ultima_Cuota_Periodica > 0, true);
    EXPECT_FALSE(f->Tiene_Cuota_Interes);
    EXPECT_FALSE(f->Cuotas_Adicionales_Activas);
    EXPECT_FALSE(f->Bdistadic.Visible());

    EXPECT_EQ(f->FdataP.TextMatrix(0, 0), "Cliente:");
    EXPECT_EQ(f->FdataP.TextMatrix(0, 1), "Rosa Peña");
    EXPECT_EQ(f->FdataP.TextMatrix(1, 1), "3000.00");
    EXPECT_EQ(f->FdataP.TextMatrix(2, 1), "P-000123");
    EXPECT_EQ(f->FdataP.TextMatrix(5, 1), "1000.00") << "capital instalment when there is one";
    EXPECT_EQ(f->FdataP.TextMatrix(8, 0), "Oficial:");

    // The client's own line closes the co-debtor list, his code at 101.
    ASSERT_EQ(f->Ldeud.ListCount(), 1);
    EXPECT_EQ(LVelm::Valor_Subcadena(f->Ldeud.List(0), 101, 10), 1);
    ASSERT_GE(f->Cver.ListCount(), 4);
    EXPECT_EQ(f->Cver.List(0), std::string("Tabla") + std::string(35, ' ') + "1");
    EXPECT_EQ(f->Cver.List(3).substr(40), "6");
    EXPECT_FALSE(f->U_USAR);
}

TEST_F(PanelPrestamo, LoansTheCashDeskMayNotCollectAreRefusedWithTheirReason) {
    struct Caso {
        const char* numero;
        const char* ajuste;  // SET clause of the loan's row; empty: no such loan
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "", "Debe especificar el número de contrato"},
        {"NO-EXISTE", "", "El número de contrato de préstamo no existe"},
        {"X-ANULADO", "ESTAPRES = 'N'", "Este préstamo esta anulado"},
        {"X-LEGAL", "FECHLEGA = '01/01/2025'", "Este préstamo está en legal, no puede hacerle actividad por caja"},
        {"X-SENTENCIA", "FECHSENT = '01/01/2025'",
         "Este préstamo está en sentencia, no puede hacerle actividad por caja"},
        {"X-INTIMADO", "FECHINTI = '01/01/2025'", "Este préstamo está intimado, no puede hacerle actividad por caja"},
        {"X-CASTIGADO", "CODICAST = 1", "Este préstamo está castigado, no puede hacerle actividad por caja"},
        {"X-CASTFECHA", "FECHCAST = '01/01/2025'",
         "Este préstamo está castigado, no puede hacerle actividad por caja"},
        {"X-SALDADO", "BALAACTU = 0", "Préstamo tiene estado de cancelado"},
        {"X-NOCOBRO", "NOCOPRES = 1", "El préstamo no permite cobros"},
        {"X-NOCAJA", "NOCOCAJA = 1", "El préstamo no permite cobros por caja."},
        {"X-MONEDA", "CODITIMO = 2", "Préstamo está en moneda no permitida por caja."},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        if (*c.ajuste) Prestamo(c.numero, c.ajuste);
        f->numconB.Text("");
        Busca(c.numero);
        ASSERT_FALSE(usuario->messageTexts().empty());
        EXPECT_EQ(usuario->messageTexts().back(), c.mensaje);
        EXPECT_FALSE(f->Panel_Cobro_Visible);
        EXPECT_TRUE(f->numconB.Enabled());
    }
}

TEST_F(PanelPrestamo, SeizedLoansAreRefusedOnlyWhenTheCompanyControlsSeizures) {
    Cuota(1, "04/15/2025", 1000, 100, 0, Prestamo("X-INCAUTA", "FECHINCA = '01/01/2025'"));
    Abre();
    Busca("X-INCAUTA");
    EXPECT_TRUE(f->Panel_Cobro_Visible) << "without the seizure control the loan is collected";

    f->Presenta_Panel_Cobro(false);
    srv.Exec("UPDATE AD_CONF SET INCAUTA_CONTROL = 1");
    f->numconB.Text("");
    Busca("X-INCAUTA");
    EXPECT_EQ(usuario->messageTexts().back(), "Este préstamo está incautado, no puede hacerle actividad por caja");
    EXPECT_FALSE(f->Panel_Cobro_Visible);
}

TEST_F(PanelPrestamo, ABatchHandsInItsLoanAndSeesNoCoDebtors) {
    Abre();
    f->Cobro_En_Lote = true;
    f->Prestamo_Lote = prestamo;
    f->numconB.Text("");
    f->Busca_Datos_Prestamo();
    EXPECT_EQ(usuario->messageTexts().back(), "Debe especificar el número de contrato");
    EXPECT_EQ(f->Prestamo_Lote, prestamo) << "a refused load keeps the loan for the next try";

    f->numconB.Text("123");
    f->Busca_Datos_Prestamo();
    EXPECT_EQ(f->Prestamo_Actual, prestamo);
    EXPECT_EQ(f->Prestamo_Lote, 0) << "the load consumes the handed-in loan";
    EXPECT_TRUE(f->Panel_Cobro_Visible);
    EXPECT_EQ(f->Ldeud.ListCount(), 1) << "only the client's own line";
}

// A batch row asks its loan's overdue count several times while the panel is
// filled: whatever is written in between, by this run or by another
// connection, is in the next answer.
TEST_F(PanelPrestamo, ABatchRowCountsTheOverdueInstalmentsAsTheyStandAfterAnyWrite) {
    Abre();
    Busca("P-000123");
    ASSERT_EQ(f->Prestamo_Actual, prestamo);
    f->Proceso_Lote = true;
    const std::string cuota = " WHERE CODIPRES = " + std::to_string(prestamo) + " AND NUMECUOT = ";
    struct Paso {
        const char* que;
        std::string sql;
        bool propia;  // on the window's own connection
        int esperado;
    } pasos[] = {
        {"as loaded", "", false, 2},
        {"asked again", "", false, 2},
        {"another connection brings the third due date forward", "UPDATE PR_PRTA SET FECHCUOT = '03/01/2025'" + cuota + "3",
         false, 3},
        {"this run closes the first", "UPDATE PR_PRTA SET ESTACUOT = 'C'" + cuota + "1", true, 2},
        {"another connection reopens it", "UPDATE PR_PRTA SET ESTACUOT = 'A'" + cuota + "1", false, 3},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.que);
        if (!p.sql.empty()) {
            if (p.propia) TDatCon::ConDat().Execute(p.sql);
            else srv.Exec(p.sql);
        }
        f->Cuotas_Vencidas = -1;
        f->Evaluar_Abonar_Inicio();
        EXPECT_EQ(f->Cuotas_Vencidas, p.esperado);
    }
    f->Proceso_Lote = false;
}

TEST_F(PanelPrestamo, TheFocusGoesToTheInstalmentsOrElseToTheCashReceived) {
    Abre();
    Busca("P-000123");
    f->Lcuot_Focus();
    EXPECT_EQ(f->ActiveControl(), &f->Lcuot);
    f->Lcuot.Enabled(false);
    f->Lcuot_Focus();
    EXPECT_EQ(f->ActiveControl(), &f->idemon[0]);
}

TEST_F(PanelPrestamo, HidingThePanelUnlocksTheNumberAndForgetsTheOverride) {
    Abre();
    Busca("P-000123");
    f->U_USAR = true;
    f->U_PINT = 3;
    EXPECT_EQ(f->Metodo_Distribucion(), 3);
    f->Presenta_Panel_Cobro(false);
    EXPECT_FALSE(f->U_USAR);
    EXPECT_EQ(f->U_PINT, 0);
    EXPECT_EQ(f->Metodo_Distribucion(), 0) << "the company's method again";
    EXPECT_TRUE(f->numconB.Enabled());
    EXPECT_FALSE(f->PanelCuota.Visible());
    EXPECT_FALSE(f->Btabla[3].Visible());
    EXPECT_EQ(f->Cver.ListCount(), 0);
}

TEST_F(PanelPrestamo, TheNumberBoxTakesDigitsOnlyUnlessNumbersAreWrittenWhole) {
    Abre();
    f->CtiprB.Tag("S");
    f->numconB.Text("");
    usuario->type(f->numconB, "12a3");
    EXPECT_EQ(f->numconB.Text(), "123");
    f->CtiprB.Tag("M");
    f->numconB.Text("");
    usuario->type(f->numconB, "P-1");
    EXPECT_EQ(f->numconB.Text(), "P-1");
}

TEST_F(PanelPrestamo, TheLoadedChargeIsCollectedAndTheTotalsFollowTheBoxes) {
    Abre();
    Busca("P-000123");
    ASSERT_EQ(f->Lcarg.ListCount(), 1);
    EXPECT_TRUE(f->Lcarg.Selected(0)) << "pending charges are selected at load";
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(f->Lcarg.List(0), 176, 15), 150);
    EXPECT_DOUBLE_EQ(f->Monto_Cargos_Lista, 150);
    EXPECT_EQ(f->Lcargo.Text(), "150");

    f->Lmora.Text("");
    f->Lcomi.Text("");
    f->Lcapi.Text("1000");
    f->Linte.Text("200.5");
    EXPECT_EQ(f->Ltotope.Caption(), "1,350.50");
    EXPECT_EQ(f->balaresu.Text(), "2,000.00");

    // A discount of 30.00 over late charge 20.00, insurance 5.00 and interest.
    f->Lmora.Text("20");
    f->Lsegu.Caption("5");
    f->Descuento_Autorizado = 30;
    f->Calcula_TotalDescuento();
    EXPECT_DOUBLE_EQ(f->Descuento_Mora, 20);
    EXPECT_DOUBLE_EQ(f->Descuento_Seguro, 5);
    EXPECT_DOUBLE_EQ(f->Descuento_Interes, 5);
    EXPECT_DOUBLE_EQ(f->Descuento_Comision, 0);
    EXPECT_EQ(f->Ltotope.Caption(), "1,345.50");
}

TEST_F(PanelPrestamo, AnAmountAppliedToTheChargesTakesTheirLateChargeFirst) {
    srv.Exec("UPDATE PR_CARG SET MONTCARG = 50, BALACARG = 50, MORAACUM = 10");
    Abre();
    Busca("P-000123");
    double monto = 35;
    EXPECT_TRUE(f->Aplica_Monto_Cargos(monto));
    EXPECT_DOUBLE_EQ(monto, 0);
    const std::string linea = f->Lcarg.List(0);
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(linea, 191, 15), 10);
    EXPECT_DOUBLE_EQ(LVelm::Valor_Subcadena(linea, 176, 15), 25);
    EXPECT_TRUE(f->Lcarg.Selected(0));

    f->Selecciona_Cargos(false, false);
    EXPECT_FALSE(f->Lcarg.Selected(0));
    EXPECT_DOUBLE_EQ(f->Monto_Cargos_Lista, 0);
    EXPECT_EQ(f->Lcargo.Text(), "");
    f->Selecciona_Cargos(true, false);
    EXPECT_DOUBLE_EQ(f->Monto_Cargos_Lista, 60) << "the charge and its late charge";
}

}  // namespace

// The loan search window as far as the teller reads it.
struct BusquedaPrestamo : forms::Form {
    std::string Selec, SelecIde, SelecTip, SelecNum, filtroMoneda2;
    bool NOBUNOAP = false;
    BusquedaPrestamo() : Form("Fprcons") {
        Expose("Selec", Selec);
        Expose("SelecIde", SelecIde);
        Expose("SelecTip", SelecTip);
        Expose("SelecNum", SelecNum);
        Expose("filtroMoneda2", filtroMoneda2);
        Expose("NOBUNOAP", NOBUNOAP);
    }
};

TEST_F(PanelPrestamo, ALoanPickedInTheSearchWindowIsLoadedUnlessItMustBeCollectedElsewhere) {
    forms::Register<BusquedaPrestamo>("Fprcons");
    srv.Exec("INSERT INTO PR_TIPR (CODIEMPR, IDENSUPE, DESCTIPR) VALUES (1, 'P', 'Personal')\n"
             "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA) VALUES (1, 1, '2', 'Caja 2', 'A')\n"
             "INSERT INTO PR_GRUP (CODIEMPR, IDENGRUP, DESCGRUP, CODICAJA) VALUES (1, 'N', 'Cobro norte', 2)");
    struct Caso {
        const char* nombre;
        const char* prepara;
        bool elegido, cargado;
        const char* mensaje;
    } casos[] = {
        {"picked", "", true, true, ""},
        {"nothing picked", "", false, false, ""},
        {"group of another box", "UPDATE PR_PRES SET CODIGRUP = 1\nUPDATE AD_CONF SET GRUPVINC = 1", true, false,
         "El préstamo [P-000123] debe cobrarse en:\nCaja: Caja 2\nGrupo: Cobro norte\nsucursal: Principal"},
        {"group checked only when the company links groups to boxes", "UPDATE PR_PRES SET CODIGRUP = 1", true, true,
         ""},
        {"prepaid balance and instalments due", "UPDATE PR_PRES SET ANTIRECI = 500, ANTICOBR = 100", true, false,
         "El préstamo tiene monto de Anticipo Acumulado Y valores de Cuotas Pendientes. Para poder realizar el "
         "cobro debe pasar por operaciones a Consumir el Anticipo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("UPDATE PR_PRES SET CODIGRUP = NULL, ANTIRECI = 0, ANTICOBR = 0\nUPDATE AD_CONF SET GRUPVINC = 0");
        if (*c.prepara) srv.Exec(c.prepara);
        Abre();
        usuario->whenShown("Fprcons", [&](forms::Form& w) {
            auto& b = static_cast<BusquedaPrestamo&>(w);
            if (c.elegido) {
                b.Selec = std::to_string(prestamo);
                b.SelecIde = "P-000123";
                b.SelecTip = "1";
                b.SelecNum = "P-000123";
            }
            w.Hide();
        });
        const size_t antes = sesion.Mensajes().size();
        usuario->click(f->Bprest);
        EXPECT_EQ(f->Panel_Cobro_Visible, c.cargado);
        if (c.cargado) {
            EXPECT_EQ(f->Prestamo_Actual, prestamo);
            EXPECT_EQ(f->numconB.Text(), "P-000123");
        }
        if (*c.mensaje) {
            ASSERT_GT(sesion.Mensajes().size(), antes);
            EXPECT_EQ(sesion.Mensajes().back(), c.mensaje);
        }
        EXPECT_FALSE(f->Busqueda_Prestamo) << "the search window is released";
        forms::Unload(*f);
    }
}

TEST_F(PanelPrestamo, ThePhotoButtonAsksForAClient) {
    Abre();
    usuario->click(f->CmdFoto[1]);
    EXPECT_EQ(sesion.Mensajes().back(), "Debe especificar un cliente");
}

TEST_F(PanelPrestamo, ALoanNumberIsReadByBranchTypeOrWholeContract) {
    srv.Exec("INSERT INTO GE_SUCU (CODIEMPR, IDENSUCU, DESCSUCU) VALUES (1, 'NORT', 'Norte')\n"
             "INSERT INTO PR_TIPR (CODIEMPR, IDENSUPE, DESCTIPR) VALUES (1, 'P', 'Personal')\n"
             "INSERT INTO PR_TIPR (CODIEMPR, IDENSUPE, DESCTIPR) VALUES (1, 'V', 'Vivienda')");
    const auto codigo = [&](const char* tabla, const char* desc) {
        return static_cast<int32_t>(srv.Value(std::string("SELECT MAX(") + (tabla[3] == 'S' ? "CODISUCU" : "CODITIPR") +
                                              ") FROM " + tabla + " WHERE " +
                                              (tabla[3] == 'S' ? "DESCSUCU" : "DESCTIPR") + " = '" + desc + "'")
                                        .ToLong());
    };
    const int32_t norte = codigo("GE_SUCU", "Norte"), personal = codigo("PR_TIPR", "Personal"),
                  vivienda = codigo("PR_TIPR", "Vivienda");
    srv.Exec("UPDATE PR_PRES SET CODITIPR = " + std::to_string(personal));
    // Contract prefixes are upper case while branch names are not: the prefix
    // is matched as the database compares text.
    const int32_t por_prefijo = Prestamo("PRI000045", "CODISUCU = " + std::to_string(norte));
    const int32_t por_sucursal = Prestamo("ZZZ000077", "CODISUCU = " + std::to_string(norte));
    const int32_t por_tipo = Prestamo("Q-000055", "CODITIPR = " + std::to_string(vivienda));
    const int32_t con_comilla = Prestamo("O''B-000009", "");
    Prestamo("PRI00088A", "");
    for (int32_t p : {por_prefijo, por_sucursal, por_tipo, con_comilla}) Cuota(1, "04/15/2025", 1000, 100, 0, p);

    const auto item = [](const std::string& texto, int32_t clave) {
        return texto + std::string(40 - texto.size(), ' ') + std::to_string(clave);
    };
    struct Caso {
        const char* tag;
        int elegido;  // item of CtiprB, -1 none
        const char* numero;
        int32_t hallado;  // 0: refused
        const char* mensaje;
    };
    const Caso casos[] = {
        {"S", -1, "45", 0, "Debe seleccionar la sucursal del préstamo"},
        {"S", 0, "", 0, "Debe especificar el número de contrato"},
        {"S", 0, "45", por_prefijo, ""},
        {"S", 1, "77", por_sucursal, ""},
        {"S", 0, "88", 0, "El número de contrato de préstamo no existe"},
        {"T", -1, "123", 0, "Debe seleccionar el tipo de préstamo"},
        {"T", 0, "123", prestamo, ""},
        {"T", 1, "55", por_tipo, ""},
        {"T", 1, "123", 0, "El número de contrato de préstamo no existe"},
        {"M", -1, "O'B-000009", con_comilla, ""},
        {"M", -1, "PRI00088", 0, "El número de contrato de préstamo no existe"},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.numero);
        f->Presenta_Panel_Cobro(false);
        f->Prestamo_Actual = 0;
        f->CtiprB.Clear();
        if (std::string(c.tag) == "S") {
            f->CtiprB.AddItem(item("Principal", 1));
            f->CtiprB.AddItem(item("Norte", norte));
        } else if (std::string(c.tag) == "T") {
            f->CtiprB.AddItem(item("Personal", personal));
            f->CtiprB.AddItem(item("Vivienda", vivienda));
        }
        f->CtiprB.Tag(c.tag);
        f->CtiprB.ListIndex(c.elegido);
        f->numconB.Text("");
        const size_t antes = usuario->messageTexts().size();
        Busca(c.numero);
        if (c.hallado) {
            EXPECT_EQ(f->Prestamo_Actual, c.hallado);
            EXPECT_TRUE(f->Panel_Cobro_Visible);
            EXPECT_EQ(usuario->messageTexts().size(), antes);
        } else {
            EXPECT_FALSE(f->Panel_Cobro_Visible);
            ASSERT_GT(usuario->messageTexts().size(), antes);
            EXPECT_EQ(usuario->messageTexts().back(), c.mensaje);
        }
    }
}

// The window listing the employees linked to a client, as far as the teller
// window hands it the client.
struct VinculadosPrueba : forms::Form {
    int32_t CODICLIE = 0;
    VinculadosPrueba() : Form("Fnopevi") { Expose("CODICLIE", CODICLIE); }
};

TEST_F(PanelPrestamo, TheLoadTellsBirthdayLinkedPeoplePromotionAndNotesToTheTellerOnly) {
    forms::Register<VinculadosPrueba>("Fnopevi");
    const vb::Date hoy = vb::Now();
    srv.Exec("UPDATE AD_CONF SET CUMPCLIE = 1\n"
             "UPDATE GE_CLIE SET TIPOCLIE = 'F', FECHNACI = '" + std::to_string(vb::Month(hoy)) + "/" +
             std::to_string(vb::Day(hoy)) + "/1980'\n"
             "INSERT INTO NO_CONF (CODIEMPR, VINCPRES) VALUES (1, 1)\n"
             "INSERT INTO PR_PRMO (CODIEMPR, DESCPRMO, PROMOCI2) VALUES (1, 'Última cuota gratis', 1)\n"
             "UPDATE CA_CAJA SET MOSTNOTA = 1\n"
             "INSERT INTO PR_PRNO (CODIPRES, DESCNOTA, DISPCOBR) VALUES (" + std::to_string(prestamo) +
             ", 'Llamar antes', 1)");
    const std::string promocion = srv.Value("SELECT MAX(CODIPRMO) FROM PR_PRMO").ToString();
    const std::string aviso =
        "Préstamo tiene promoción de exoneración de última cuota activa y también tiene cargos administrativos, si "
        "los cargos administrativos aún están activos al momento de aplicar la promoción, esta no procederá.";
    struct Caso {
        const char* nombre;
        const char* prepara;
        bool lote, avisa_promocion;
    };
    const Caso casos[] = {
        {"teller", "", false, true},
        {"batch", "", true, true},
        {"promotion without the last-instalment flag", "UPDATE PR_PRMO SET PROMOCI2 = 0", false, false},
        {"promotion and no charges", "DELETE FROM PR_CARG", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        srv.Exec("UPDATE PR_PRES SET CODIPRMO = " + promocion);
        if (*c.prepara) srv.Exec(c.prepara);
        Abre();
        int notas = 0;
        f->Btabla[0].Click = [&] { ++notas; };
        f->Cobro_En_Lote = c.lote;
        if (c.lote) f->Prestamo_Lote = prestamo;
        const size_t antes = sesion.Mensajes().size();
        Busca("P-000123");
        ASSERT_TRUE(f->Panel_Cobro_Visible);

        EXPECT_EQ(f->CUMPLE[1].Visible(), !c.lote);
        if (!c.lote) EXPECT_EQ(f->CUMPLE[1].Caption(), "Hoy es su cumpleaños");
        forms::Form* vinculados = nullptr;
        for (forms::Form* w : forms::Forms())
            if (w->Name() == "Fnopevi" && w->IsLoaded()) vinculados = w;
        EXPECT_EQ(vinculados != nullptr, !c.lote);
        if (vinculados) {
            EXPECT_EQ(static_cast<VinculadosPrueba*>(vinculados)->CODICLIE, 1);
            forms::Unload(*vinculados);
        }
        EXPECT_TRUE(f->Label25[0].Visible());
        EXPECT_EQ(f->Label25[0].Caption(), "Última cuota gratis");
        EXPECT_EQ(f->Label25[0].Tag(), promocion);
        const auto m = sesion.Mensajes();
        EXPECT_EQ(std::count(m.begin() + static_cast<std::ptrdiff_t>(antes), m.end(), aviso),
                  c.avisa_promocion ? 1 : 0);
        EXPECT_EQ(notas, c.lote ? 0 : 1) << "the notes are opened for the teller when the box shows them";
        forms::Unload(*f);
    }
    // A loan without promotion hides the banner a previous loan left.
    srv.Exec("UPDATE PR_PRES SET CODIPRMO = NULL");
    Abre();
    f->Label25[0].Visible(true);
    Busca("P-000123");
    EXPECT_FALSE(f->Label25[0].Visible());
}

// The client photo window, as far as the teller window hands it the client.
struct FotoPrueba : forms::Form {
    int32_t codcli = 0;
    FotoPrueba() : Form("Fgefot2") { Expose("codcli", codcli); }
};

TEST_F(PanelPrestamo, ThePhotoButtonShowsTheClientOfTheChosenInTransitItem) {
    forms::Register<FotoPrueba>("Fgefot2");
    srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, CODICLIE) VALUES (1, 7)");
    const auto transaccion = static_cast<int32_t>(srv.Value("SELECT MAX(CODITRAN) FROM CA_TRAN").ToLong());
    struct Caso {
        const char* nombre;
        int32_t transaccion;
        const char* cliente_servicios;
        int32_t mostrado;  // 0: refused
    };
    const Caso casos[] = {
        {"in-transit item", transaccion, "", 7},
        {"item without movement falls back to the services client", transaccion + 1, "3", 3},
        {"no client", 0, "", 0},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        f->Transaccion_Transito = c.transaccion;
        f->clieserv.Tag(c.cliente_servicios);
        int32_t mostrado = 0;
        if (c.mostrado)
            usuario->whenShown("Fgefot2", [&](forms::Form& w) {
                mostrado = static_cast<FotoPrueba&>(w).codcli;
                w.Hide();
            });
        const size_t antes = sesion.Mensajes().size();
        usuario->click(f->CmdFoto[1]);
        EXPECT_EQ(mostrado, c.mostrado);
        if (!c.mostrado) {
            ASSERT_GT(sesion.Mensajes().size(), antes);
            EXPECT_EQ(sesion.Mensajes().back(), "Debe especificar un cliente");
        }
    }
}

TEST_F(PanelPrestamo, TypingInterestOrLateChargeTakesDecimalsAndLeavesTheExtraCapitalBoxAlone) {
    Abre();
    Busca("P-000123");
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        f->abocap.Visible(visible);
        f->abocap.Text(visible ? "50" : "");
        for (forms::TextBox* t : {&f->Linte, &f->Lmora}) {
            t->Text("");
            usuario->type(*t, "1x2.5");
            EXPECT_EQ(t->Text(), "12.5");
            usuario->click(f->Lcomi);
        }
        EXPECT_EQ(f->abocap.Visible(), visible) << "the payment priority never shows or hides the box";
        EXPECT_EQ(f->abocap.Text(), visible ? "50" : "");
    }
}

// The options window of the distribution rules, as the teller window reads it.
struct FormaDistribucionPrueba : forms::Form {
    bool Ok = false;
    int16_t CEMP_PINT = 0, CEMP_PMOR = 0, CEMP_PCAR = 0, CEMP_PINCA = 0, CEMP_NOINCADM = 0;
    FormaDistribucionPrueba() : Form("Fprcdco") {
        Expose("Ok", Ok);
        Expose("CEMP_PINT", CEMP_PINT);
        Expose("CEMP_PMOR", CEMP_PMOR);
        Expose("CEMP_PCAR", CEMP_PCAR);
        Expose("CEMP_PINCA", CEMP_PINCA);
        Expose("CEMP_NOINCADM", CEMP_NOINCADM);
    }
};

TEST_F(PanelPrestamo, TheDistributionRulesChangeForTheOperationInHandOnly) {
    forms::Register<FormaDistribucionPrueba>("Fprcdco");
    srv.Exec("UPDATE AD_CONF SET PRIMINTE = 2, PRIMMORA = 1, PRIMCARG = 0, PRIMINCA = 1, NOINCADM = 0");
    srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, PERMCONO) VALUES (1, 1, 0)");
    Abre();
    // Refusals, each before the window opens.
    struct Rechazo {
        const char* nombre;
        bool cargado;
        const char* relacion;
        int16_t permiso;
        const char* mensaje;
    };
    const Rechazo rechazos[] = {
        {"no loan", false, "", 1, "Debe seleccionar el préstamo"},
        {"in-transit item", true, "5", 1, "La operación no está permitida"},
        {"user without the right", true, "", 0,
         "El usuario no tiene acceso a modificar la forma de distribución del cobro"},
    };
    for (const Rechazo& r : rechazos) {
        SCOPED_TRACE(r.nombre);
        srv.Exec("UPDATE GE_COUS SET PERMCONO = " + std::to_string(r.permiso));
        f->Presenta_Panel_Cobro(false);
        f->Prestamo_Actual = 0;
        f->numconB.Text("");
        if (r.cargado) Busca("P-000123");
        f->Relacion_Transito = r.relacion;
        f->Cambia_Forma_Distribucion();
        EXPECT_EQ(usuario->messageTexts().back(), r.mensaje);
        EXPECT_FALSE(f->U_USAR);
        f->Relacion_Transito = "";
    }

    srv.Exec("UPDATE GE_COUS SET PERMCONO = 1");
    std::vector<int16_t> recibido;
    const auto decide = [&](bool acepta, int16_t metodo) {
        usuario->whenShown("Fprcdco", [&, acepta, metodo](forms::Form& w) {
            auto& v = static_cast<FormaDistribucionPrueba&>(w);
            recibido = {v.CEMP_PINT, v.CEMP_PMOR, v.CEMP_PCAR, v.CEMP_PINCA, v.CEMP_NOINCADM};
            v.CEMP_PINT = metodo;
            v.CEMP_NOINCADM = 1;
            v.Ok = acepta;
            w.Hide();
        });
        f->Cambia_Forma_Distribucion();
    };
    decide(false, 4);
    EXPECT_EQ(recibido, (std::vector<int16_t>{2, 1, 0, 1, 0})) << "the company's rules to start from";
    EXPECT_FALSE(f->U_USAR) << "a cancelled window changes nothing";
    EXPECT_EQ(f->Metodo_Distribucion(), 2);

    usuario->click(f->DISTRIB);
    ASSERT_EQ(f->DISTRIB.Value(), 1);
    decide(true, 4);
    EXPECT_TRUE(f->U_USAR);
    EXPECT_EQ(f->Metodo_Distribucion(), 4);
    EXPECT_EQ(f->Sin_Cargos_Admin(), 1);
    EXPECT_EQ(f->Mora_Primero(), 1);
    EXPECT_EQ(f->DISTRIB.Value(), 0) << "the collection is chosen again under the new rules";
    EXPECT_TRUE(f->mondis.Locked());

    decide(true, 3);
    EXPECT_EQ(recibido, (std::vector<int16_t>{4, 1, 0, 1, 1})) << "a second opening starts from the override";
    EXPECT_EQ(f->Metodo_Distribucion(), 3);
    f->Presenta_Panel_Cobro(false);
    EXPECT_EQ(f->Metodo_Distribucion(), 2) << "the override never outlives the operation";
}

TEST_F(PanelPrestamo, TheNumberAndReferenceBoxesKeys) {
    Abre();
    int ok = 0;
    f->Bok.Click = [&] { ++ok; };
    struct Caso {
        const char* nombre;
        forms::TextBox* caja;
        const char* tecleado;
        const char* queda;
    };
    const Caso casos[] = {
        {"reference: signs discarded, Enter presses OK", &f->Refreci, "A+1-2", "A12"},
        {"investment number: Enter presses OK", &f->numinvB, "77", "77"},
        {"loan number: Enter presses OK", &f->numconB, "P-9", "P-9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.caja->Visible(true);
        c.caja->Enabled(true);
        c.caja->Text("");
        ok = 0;
        f->Codigo_Solicitud = 5;
        usuario->type(*c.caja, c.tecleado);
        usuario->press(13);
        EXPECT_EQ(c.caja->Text(), c.queda);
        EXPECT_EQ(ok, 1);
        if (c.caja != &f->Refreci)
            EXPECT_EQ(f->Codigo_Solicitud, 0) << "another number forgets the authorisation asked for the last";
    }
    // The branch box names the branch chosen, whole characters only.
    f->CtiprB.Clear();
    f->CtiprB.Tag("S");
    f->CtiprB.Visible(true);
    f->CtiprB.Enabled(true);
    f->CtiprB.AddItem("Peñalver" + std::string(32, ' ') + "1");
    usuario->choose(f->CtiprB, 0);
    EXPECT_EQ(f->CtiprB.ToolTipText(), "Sucursal del préstamo (Peñalver)");
}

// An in-transit investment receipt, chosen as the in-transit loader chooses it,
// brings only the investment's client into the panel: no loan is looked up or
// refused, and nothing of the loan the window held before is shown.
TEST_F(PanelPrestamo, AnInvestmentReceiptShowsItsClientWithoutLoanChecks) {
    forms::Register<VinculadosPrueba>("Fnopevi");
    srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, APARCLIE) VALUES ('002', 'Luis', 'Mota', 'R-9')\n"
             "INSERT INTO NO_CONF (CODIEMPR, VINCINVE) VALUES (1, 1)");
    const std::string cliente = srv.Value("SELECT MAX(CODICLIE) FROM GE_CLIE").ToString();
    srv.Exec("INSERT INTO FO_INVE (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, ESTAINVE, BALAACTU) VALUES (1, 1, " +
             cliente + ", 'INV-77', 'A', 5000)");
    const auto inversion = static_cast<int32_t>(srv.Value("SELECT MAX(CODIINVE) FROM FO_INVE").ToLong());
    // The loan in the window before is written off: its refusal must not apply.
    srv.Exec("UPDATE PR_PRES SET CODICAST = 1");
    Abre();
    f->Prestamo_Actual = prestamo;
    f->Lcarg.AddItem("cargo de otro préstamo");
    f->FdataP.TextMatrix(1, 1, "3000.00");

    f->Tipo_Transito = "FO";
    f->Prestamo_Transito = inversion;
    f->Transaccion_Transito = 3;
    f->Relacion_Transito = "4";
    f->Transito_Elegido = true;
    ASSERT_TRUE(f->Inversion().Inversion_Busca(1, inversion));
    const size_t antes = sesion.Mensajes().size();
    f->Busca_Datos_Prestamo();

    EXPECT_EQ(sesion.Mensajes().size(), antes) << "no refusal for an investment";
    EXPECT_EQ(f->Prestamo_Actual, 0);
    EXPECT_EQ(std::to_string(f->Cliente_Prestamo), cliente);
    EXPECT_TRUE(f->Panel_Cobro_Visible);
    EXPECT_TRUE(f->Pdatcli.Visible());
    EXPECT_EQ(f->Cver.ListCount(), 0) << "an investment has no loan views";
    ASSERT_EQ(f->Ldeud.ListCount(), 1);
    EXPECT_EQ(f->Ldeud.List(0).substr(0, 15), "002        Luis");
    EXPECT_EQ(std::to_string(static_cast<int32_t>(LVelm::Valor_Subcadena(f->Ldeud.List(0), 101, 10))), cliente);
    EXPECT_FALSE(f->Nav2[0].Visible());
    EXPECT_EQ(f->FdataP.TextMatrix(0, 1), "Luis Mota");
    for (int32_t fila = 1; fila < 9; ++fila) EXPECT_EQ(f->FdataP.TextMatrix(fila, 1), "") << "row " << fila;
    EXPECT_EQ(f->CodiAnte.Text(), "R-9");
    EXPECT_EQ(f->Lcarg.ListCount(), 0);
    EXPECT_FALSE(f->Btabla[1].Enabled());

    forms::Form* vinculados = nullptr;
    for (forms::Form* w : forms::Forms())
        if (w->Name() == "Fnopevi" && w->IsLoaded()) vinculados = w;
    ASSERT_NE(vinculados, nullptr) << "the investment's linked employees are shown";
    EXPECT_EQ(std::to_string(static_cast<VinculadosPrueba*>(vinculados)->CODICLIE), cliente);
    forms::Unload(*vinculados);
}

// A loan chosen as an in-transit item settles an operation prepared elsewhere:
// the cash desk's refusals do not hold it back, and its debt to date is still
// computed for the teller.
TEST_F(PanelPrestamo, AnInTransitLoanIsLoadedDespiteTheCashDeskRefusals) {
    struct Caso {
        const char* ajuste;
        const char* capital;  // the debt to date's capital; a settled loan owes none
    };
    const Caso casos[] = {{"CODICAST = 1", "2000.00"},
                          {"BALAACTU = 0", ""},
                          {"NOCOPRES = 1", "2000.00"},
                          {"NOCOCAJA = 1", "2000.00"},
                          {"FECHLEGA = '01/01/2025'", "2000.00"}};
    for (const Caso& c : casos) {
        const char* ajuste = c.ajuste;
        SCOPED_TRACE(ajuste);
        srv.Exec("UPDATE PR_PRES SET CODICAST = NULL, BALAACTU = 3000, NOCOPRES = 0, NOCOCAJA = 0, FECHLEGA = NULL");
        srv.Exec(std::string("UPDATE PR_PRES SET ") + ajuste);
        Abre();
        f->Tipo_Transito = "CO";
        f->Prestamo_Transito = prestamo;
        f->Relacion_Transito = "9";
        f->Transito_Elegido = true;
        const size_t antes = sesion.Mensajes().size();
        f->Busca_Datos_Prestamo();
        EXPECT_EQ(sesion.Mensajes().size(), antes);
        EXPECT_EQ(f->Prestamo_Actual, prestamo);
        EXPECT_TRUE(f->Panel_Cobro_Visible);
        EXPECT_EQ(f->Lcuot.ListCount(), 3);
        EXPECT_EQ(f->Lcapi.Text(), c.capital) << "the overdue capital, as for a typed loan";
        forms::Unload(*f);
    }
}
