// Collector, business officer and agent lookups: outputs reset or kept as
// their table says, and each column read by its rule.
#include <gtest/gtest.h>

#include "entorno.h"
#include "loans/tconpge.h"
#include "vb/convert.h"

namespace {

const char* kPersonal = R"(
INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, DESCCOBR, PORRMOIN, CUENMOIN, CLAVCOBR, IDENTRAN, CODICAJA, ESTACOBR,
    CLAVSUPE, CODISUCU, SPAUDESC, CANTREIM, SMARTGPS)
VALUES (1, '  C01 ', ' JUAN COBRADOR ', NULL, NULL, ' ab ', ' TEL-1 ', 4, 'A', 'sup  ', 2, 1, 3, 1)
INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, DESCCOBR, SPAUDESC) VALUES (1, 'C02', 'OTRO', NULL)
INSERT INTO PR_OFNE (CODIEMPR, IDENOFNE, DESCOFNE, PORRMOIN, CUENMOEM, MODUPRES, CONFMET1, CONFMET2, CONFMET3, FECHASIG)
VALUES (1, ' OF1', 'OFICIAL', NULL, NULL, 1, 'G', 'g', ' G ', NULL)
INSERT INTO PR_AGEN (CODIEMPR, IDENAGEN, DESCAGEN, PORRMOEM, CODIUSUA, CONFMET1, CONFMET2, CONFMET3)
VALUES (1, 'AG1', 'AGENTE', 2.5, 8, 'G', 'C', NULL)
)";

TEST(CobradorBusca, LecturaYValoresConservados) {
    prueba::Entorno e;
    e.srv.Exec(kPersonal);
    TConPge g;
    Datos_Cobrador d;
    ASSERT_TRUE(g.Cobrador_Busca(1, 1, d));
    EXPECT_EQ(d.idencobr, "C01");  // trimmed
    EXPECT_EQ(d.desccobr, "JUAN COBRADOR");
    EXPECT_EQ(d.clavcobr, " ab ");  // passwords exactly as stored
    EXPECT_EQ(d.clavsupe, "sup  ");
    EXPECT_EQ(d.identran, "TEL-1");
    EXPECT_EQ(d.codicaja, 4);
    EXPECT_EQ(d.codisucu, 2);
    EXPECT_TRUE(d.porenga1.IsNull());  // raw: Null stays Null
    EXPECT_TRUE(d.cuenmoin.IsNull());
    EXPECT_EQ(g.COBR_SPAUDESC, 1);
    EXPECT_EQ(g.COBR_CANTREIM, 3);
    EXPECT_EQ(g.COBR_SMARTGPS, 1);

    // The next collector leaves no setting of the first one.
    ASSERT_TRUE(g.Cobrador_Busca(1, 2, d));
    EXPECT_EQ(g.COBR_SPAUDESC, 0);
    EXPECT_EQ(g.COBR_SMARTGPS, 0);
    EXPECT_EQ(d.codisucu, 0);

    // Not found: the reset outputs are cleared, the kept ones stay the caller's.
    Datos_Cobrador otro;
    otro.idencobr = "X";
    otro.codicaja = 77;
    otro.ulticobr = 12;
    otro.estacobr = "I";
    otro.clavsupe = "previa";
    otro.codisucu = 5;
    EXPECT_FALSE(g.Cobrador_Busca(2, 1, otro));  // code of another company
    EXPECT_EQ(otro.idencobr, "");
    EXPECT_EQ(otro.codisucu, 0);
    EXPECT_EQ(otro.codicaja, 77);
    EXPECT_EQ(otro.ulticobr, 12);
    EXPECT_EQ(otro.estacobr, "I");
    EXPECT_EQ(otro.clavsupe, "previa");
    EXPECT_EQ(g.COBR_CANTREIM, 0);
}

TEST(OficialYAgente, LecturaPorReglas) {
    prueba::Entorno e;
    e.srv.Exec(kPersonal);
    TConPge g;
    Datos_OficialNegocio o;
    ASSERT_TRUE(g.OficialNegocio_Busca(1, 1, o));
    EXPECT_EQ(o.idenofne, "OF1");
    EXPECT_EQ(o.modupres, 1);
    EXPECT_TRUE(prueba::Igual(o.porenga1, 0));  // a number here, not Null
    EXPECT_TRUE(o.cuenmoem.IsNull());
    EXPECT_EQ(o.conf1, 1);  // only an exact "G" is general
    EXPECT_EQ(o.conf2, 0);
    EXPECT_EQ(o.conf3, 0);
    EXPECT_EQ(o.fechasig, "");

    Datos_Agente a;
    a.conf3 = 9;  // kept: a Null column still reads as not general
    ASSERT_TRUE(g.Agente_Busca(1, 1, a));
    EXPECT_EQ(a.descagen, "AGENTE");
    EXPECT_TRUE(prueba::Igual(a.porenga2, 2.5));
    EXPECT_EQ(a.codiusua, 8);
    EXPECT_EQ(a.conf1, 1);
    EXPECT_EQ(a.conf2, 0);
    EXPECT_EQ(a.conf3, 0);

    Datos_Agente vacio;
    vacio.nomoeval = 3;
    EXPECT_FALSE(g.Agente_Busca(1, 99, vacio));
    EXPECT_EQ(vacio.nomoeval, 3);
    EXPECT_EQ(vacio.idenagen, "");
}

}  // namespace
