// What a guarantee is still worth to a loan, whether it may be handed back,
// and its movements; the loan's guarantee list asking the register.
#include <gtest/gtest.h>

#include <string>

#include "core/data/sesion.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "guarantees/tcongar.h"
#include "loans/tconpre.h"
#include "entorno.h"
#include "vb/convert.h"

namespace {

// A guarantee worth 100,000.00 appraised on 15/03/2020, of a type with 10 %
// yearly depreciation and 70 % lending share, securing loans 1 (active,
// 20,000.00), 2 (active, 15,000.00), 3 (cancelled) and 4 (active, no balance).
struct Entorno : prueba::Entorno {
    Entorno() {
        srv.Exec(
            "SET DATEFORMAT mdy\n"
            "INSERT INTO PR_CLAS (IDENCLAS, DESCCLAS, PORCDEPR, PORCAPRO) VALUES ('VEH', 'VEHICULOS', 10, 70)\n"
            "INSERT INTO PR_GARA (CODIEMPR, IDENGARA, DESCGARA, CODITIPO, VALOGARA, FECHTASA, ESTAGARA, CODIUBIC) "
            "VALUES (1, 'G1', 'CAMION', 1, 100000, '03/15/2020', 'A', 4)\n"
            "INSERT INTO PR_PRES (CODIEMPR, ESTAPRES, BALAACTU) VALUES (1, 'A', 20000)\n"
            "INSERT INTO PR_PRES (CODIEMPR, ESTAPRES, BALAACTU) VALUES (1, 'A', 15000)\n"
            "INSERT INTO PR_PRES (CODIEMPR, ESTAPRES, BALAACTU) VALUES (1, 'C', 50000)\n"
            "INSERT INTO PR_PRES (CODIEMPR, ESTAPRES, BALAACTU) VALUES (1, 'A', NULL)\n"
            "INSERT INTO PR_PRGA (CODIPRES, CODIGARA) VALUES (1, 1)\n"
            "INSERT INTO PR_PRGA (CODIPRES, CODIGARA) VALUES (2, 1)\n"
            "INSERT INTO PR_PRGA (CODIPRES, CODIGARA) VALUES (3, 1)\n"
            "INSERT INTO PR_PRGA (CODIPRES, CODIGARA) VALUES (4, 1)\n");
    }
};

TEST(GarantiaValor, UtilizableComoTablaDeCasos) {
    Entorno e;
    struct Caso {
        const char* nombre;
        int32_t garantia;
        int32_t prestamo;
        const char* fecha;
        int16_t valida;
        double esperado;
    };
    // 100,000 − 10,000 (one anniversary) = 90,000 × 70 % = 63,000; a second
    // anniversary adds 9,000: 81,000 × 70 % = 56,700.
    const Caso casos[] = {
        {"solicitud: todos los activos restan", 1, 0, "14/03/2022", 1, 63000 - 35000},
        {"el prestamo no se resta a si mismo", 1, 1, "14/03/2022", 1, 63000 - 15000},
        {"segundo aniversario", 1, 1, "15/03/2022", 1, 56700 - 15000},
        {"antes del primer aniversario", 1, 2, "14/03/2021", 1, 70000 - 20000},
        {"sin validar: el valor entero", 1, 2, "14/03/2022", 0, 100000 - 20000},
        {"otra bandera tampoco valida", 1, 2, "14/03/2022", 2, 100000 - 20000},
        {"fecha de proceso invalida: sin depreciacion", 1, 2, "no es fecha", 1, 70000 - 20000},
        {"garantia inexistente", 9, 0, "14/03/2022", 1, 0},
    };
    TConGar g;
    for (const Caso& c : casos) {
        double utilizable = -1;
        EXPECT_TRUE(g.Garantia_Verifica2(1, c.garantia, c.prestamo, c.fecha, c.valida, utilizable)) << c.nombre;
        EXPECT_NEAR(utilizable, c.esperado, 1e-6) << c.nombre;
    }
    // Balances beyond the guarantee never give a negative value.
    e.srv.Exec("UPDATE PR_PRES SET BALAACTU = 90000 WHERE CODIPRES = 2");
    double utilizable = -1;
    ASSERT_TRUE(g.Garantia_Verifica2(1, 1, 0, "14/03/2022", 1, utilizable));
    EXPECT_EQ(utilizable, 0);
}

TEST(GarantiaValor, DepreciacionPorAniversarios) {
    struct Caso {
        const char* proceso;
        const char* tasacion;
        double porcentaje;
        double esperado;
    };
    const Caso casos[] = {
        {"14/03/2021", "15/03/2020", 10, 0},
        {"15/03/2021", "15/03/2020", 10, 10000},
        {"15/03/2023", "15/03/2020", 10, 27100},
        {"28/02/2021", "29/02/2020", 10, 10000},  // 29 February: the 28th in other years
        {"27/02/2021", "29/02/2020", 10, 0},
        {"15/03/2023", "", 10, 0},
        {"", "15/03/2020", 10, 0},
    };
    TConGar g;
    for (const Caso& c : casos)
        EXPECT_NEAR(g.Garantia_Depreciacion(c.proceso, c.tasacion, 100000, c.porcentaje), c.esperado, 1e-6)
            << c.proceso << " " << c.tasacion;
}

TEST(GarantiaValor, OtrosPrestamosYEntrega) {
    Entorno e;
    TConGar g;
    EXPECT_DOUBLE_EQ(g.Garantia_MontoGara(1, "G1", 0), 35000);
    EXPECT_DOUBLE_EQ(g.Garantia_MontoGara(1, "G1", 2), 20000);
    EXPECT_DOUBLE_EQ(g.Garantia_MontoGara(1, "O'X", 0), 0);
    double restante = 0;
    EXPECT_EQ(g.Garantia_Verifica(1, "G1", 0, 60000, 100000, restante), "");
    EXPECT_DOUBLE_EQ(restante, 65000);
    EXPECT_EQ(g.Garantia_Verifica(1, "G1", 0, 70000, 100000, restante), " G1 (100,000.00)");
    EXPECT_DOUBLE_EQ(restante, 65000);

    EXPECT_FALSE(g.Garantia_PuedeEntregar(1, 1));
    e.srv.Exec("UPDATE PR_PRES SET ESTAPRES = 'C'");
    EXPECT_TRUE(g.Garantia_PuedeEntregar(1, 1));
    EXPECT_TRUE(g.Garantia_PuedeEntregar(1, 8));  // secures nothing
}

TEST(GarantiaMovimientos, HistoriaConSusPrestamos) {
    Entorno e;
    forms::Form f("Fprueba");
    forms::ListBox prestamos(&f, "Lprestamos");
    prestamos.MultiSelect(1);
    prestamos.AddItem(std::string(100, ' ') + "1");
    prestamos.AddItem(std::string(100, ' ') + "2");
    prestamos.AddItem(std::string(100, ' ') + "4");
    prestamos.Selected(0, true);
    prestamos.Selected(2, true);
    TConGar g;
    EXPECT_FALSE(g.Garantia_MoviTiene(1, 1));
    int32_t mov = 0;
    ASSERT_TRUE(g.Garantia_MoviRegis(1, 1, "SAL", vb::Variant(std::string("10/05/2024")), "DOC-1", mov,
                                     vb::Variant(std::string("E")), vb::Variant(int32_t{7}), vb::Variant(vb::Null),
                                     prestamos));
    EXPECT_GT(mov, 0);
    EXPECT_TRUE(g.Garantia_MoviTiene(1, 1));
    EXPECT_EQ(e.srv.Value("SELECT VIEJESTA + NUEVESTA FROM PR_GAHI").ToString(), "AE");
    EXPECT_EQ(e.srv.Value("SELECT VIEJUBIC * 10 + NUEVUBIC FROM PR_GAHI").ToLong(), 47);
    EXPECT_EQ(e.srv.Value("SELECT ESTAGARA FROM PR_GARA").ToString(), "E");
    EXPECT_EQ(e.srv.Value("SELECT CODIUBIC FROM PR_GARA").ToLong(), 7);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_GADP WHERE CODIGAHI = " + std::to_string(mov)).ToLong(), 2);
    EXPECT_EQ(e.srv.Value("SELECT SUM(CODIPRES) FROM PR_GADP").ToLong(), 5);

    // Neither state nor location: history only, the guarantee untouched.
    prestamos.Selected(0, false);
    prestamos.Selected(2, false);
    ASSERT_TRUE(g.Garantia_MoviRegis(1, 1, "REV", vb::Variant(std::string("11/05/2024")), "", mov, vb::Variant(vb::Null),
                                     vb::Variant(vb::Null), vb::Variant(vb::Null), prestamos));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_GAHI").ToLong(), 2);
    EXPECT_EQ(e.srv.Value("SELECT ESTAGARA FROM PR_GARA").ToString(), "E");
    EXPECT_EQ(e.srv.Value("SELECT VIEJESTA FROM PR_GAHI WHERE CODIGAHI = " + std::to_string(mov)).ToString(), "E");

    // A guarantee that does not exist records nothing.
    EXPECT_FALSE(g.Garantia_MoviRegis(1, 99, "SAL", vb::Variant(vb::Null), "", mov, vb::Variant(std::string("E")),
                                      vb::Variant(vb::Null), vb::Variant(vb::Null), prestamos));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM PR_GAHI").ToLong(), 2);
}

TEST(GarantiaValor, ElPrestamoPideElValorUtilizableAlRegistro) {
    Entorno e;
    e.Configuracion("03/14/2022", "");
    e.srv.Exec("UPDATE PR_PRES SET CODITIPO = 1");
    e.srv.Exec("INSERT INTO PR_TIPO (CODIEMPR, VALIPOGA) VALUES (1, 1)");
    Garantias::Registra_Ventanas();
    forms::Form f("Fprueba");
    forms::ListBox lista(&f, "Lgarantias");
    TConPre p;
    ASSERT_TRUE(p.Prestamo_GarantCarga(1, 1, lista, false));
    ASSERT_EQ(lista.ListCount(), 1);
    // 63,000 less loan 2's 15,000, shown after the appraised value.
    EXPECT_NE(lista.List(0).find("48000.00"), std::string::npos) << lista.List(0);
    Establece_Valor_Utilizable_Garantia(nullptr);
}

}  // namespace
