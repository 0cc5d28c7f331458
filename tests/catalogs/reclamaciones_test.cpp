// Claim types, and a claim annulled and deleted with its follow-up entries.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"

namespace {

using prueba::Pad;

struct Reclamaciones : prueba::Fixture {};

TEST_F(Reclamaciones, TiposDeReclamacion) {
    AplicaReclamacion a;
    a.APLIAHOR = 1;
    a.APLIPRES = 1;
    a.APLIDIVI = 1;
    int32_t codigo = 0;
    ASSERT_TRUE(gen.TipoReclamacion_Registra(codigo, "COB", "COBRO INDEBIDO", a));
    ASSERT_GT(codigo, 0);
    int32_t otro = 0;
    ASSERT_TRUE(gen.TipoReclamacion_Registra(otro, "ATENCIONX", "MALA ATENCION", AplicaReclamacion{}));

    std::string iden, desc;
    AplicaReclamacion leido;
    ASSERT_TRUE(gen.TipoReclamacion_Buscacod(codigo, iden, desc, leido));
    EXPECT_EQ(iden + "|" + desc, "COB|COBRO INDEBIDO");
    EXPECT_EQ(std::vector<int16_t>({leido.APLIAPOR, leido.APLIAHOR, leido.APLIFOND, leido.APLIPRES, leido.APLICASE,
                                    leido.APLISERV, leido.APLIOTRO, leido.APLIDIVI}),
              std::vector<int16_t>({0, 1, 0, 1, 0, 0, 0, 1}));
    EXPECT_FALSE(gen.TipoReclamacion_Buscacod(0, iden, desc, leido));
    EXPECT_EQ(iden + desc, "");
    EXPECT_EQ(leido.APLIPRES, 0) << "the flags are cleared too";

    EXPECT_TRUE(gen.TipoReclamacion_Existe("COB", ""));
    EXPECT_FALSE(gen.TipoReclamacion_Existe("COB", " AND CODITREC <> " + std::to_string(codigo)));
    EXPECT_FALSE(gen.TipoReclamacion_Existe("", ""));

    gen.TipoReclamacion_Carga(combo, "", false);
    EXPECT_EQ(Items(), (std::vector<std::string>{Pad("ATENC MALA ATENCION", 40) + Pad(std::to_string(otro), 10),
                                                 Pad("COB   COBRO INDEBIDO", 40) + Pad(std::to_string(codigo), 10)}));
    gen.TipoReclamacion_Carga(combo, "WHERE APLIPRES = 1", true);
    EXPECT_EQ(Items(), std::vector<std::string>{Pad("COB COBRO INDEBIDO", 40) + Pad(std::to_string(codigo), 10)});

    ASSERT_TRUE(gen.TipoReclamacion_Borra(otro));
    EXPECT_FALSE(gen.TipoReclamacion_Borra(otro));
}

TEST_F(Reclamaciones, AnuladaYBorradaConSuSeguimiento) {
    e.Inserta("GE_RECL", "CODIEMPR, CODIRECL, NUMERECL, ESTARECL, CODITREC",
              "(1, 10, '0000001', 'D', NULL), (2, 11, '0000001', 'D', NULL)");
    e.Inserta("GE_REDE", "CODIREDE, CODIEMPR, CODIRECL, CODIUSUA, FECHREDE, DESCNOTA, ESTAREDE, CODIUASI",
              "(1, 1, 10, 3, '2026-03-02', 'LLAMADO EL CLIENTE', 'P', 4), "
              "(2, 1, 10, 4, '2026-03-01', 'RECIBIDA', 'A', NULL)");

    // Another company's claim and a missing one are left alone.
    EXPECT_FALSE(gen.Reclamacion_Anular(1, 11, 3));
    EXPECT_FALSE(gen.Reclamacion_Anular(1, 99, 3));
    ASSERT_TRUE(gen.Reclamacion_Anular(1, 10, 3));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTARECL FROM GE_RECL WHERE CODIRECL = 10")), "N");
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTARECL FROM GE_RECL WHERE CODIRECL = 11")), "D");

    // The annulled claim is listed with its state and its entries in date order.
    std::string orden;
    ASSERT_TRUE(gen.Reclamacion_Consulta(datos, "WHERE CODIEMPR = 1", orden));
    EXPECT_EQ(orden, "CODIRECL");
    EXPECT_EQ(vb::CStr(datos.Recordset()("ESTARECL").Value()), "N");
    orden.clear();
    ASSERT_TRUE(gen.ReclamacionAccion_Consulta(datos, "WHERE CODIRECL = 10", orden));
    EXPECT_EQ(orden, "FECHREDE");
    ado::Recordset rs = datos.Recordset();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(vb::CStr(rs("DESCNOTA").Value()), "RECIBIDA");
    EXPECT_EQ(vb::CStr(rs("ESTARECL").Value()), "N");
    orden.clear();
    ASSERT_TRUE(gen.Reclamacion_ConsultaDetalle(datos, "", orden));
    EXPECT_EQ(orden, "CODIRECL");

    int32_t usuario = 9, asignado = 9;
    std::string fecha = "x", nota = "x", estado = "x";
    ASSERT_TRUE(gen.Reclamacion_BuscaDetalle(1, usuario, fecha, nota, estado, asignado));
    EXPECT_EQ(usuario, 3);
    EXPECT_EQ(asignado, 4);
    EXPECT_EQ(nota + "|" + estado, "LLAMADO EL CLIENTE|P");
    EXPECT_NE(fecha.find("2026"), std::string::npos) << fecha;
    EXPECT_FALSE(gen.Reclamacion_BuscaDetalle(99, usuario, fecha, nota, estado, asignado));
    EXPECT_EQ(usuario + asignado, 0);
    EXPECT_EQ(fecha + nota + estado, "");

    // Deleting keeps the follow-up and queues the deletion, even of a claim
    // that is not there.
    e.Registra_Sincronizacion();
    ASSERT_TRUE(gen.Reclamacion_Borra(1, 10));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_RECL")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM GE_REDE WHERE CODIRECL = 10")), 2);
    EXPECT_FALSE(gen.Reclamacion_Borra(1, 10));
    EXPECT_EQ(prueba::Entorno::Sincronizados(), (std::vector<std::string>{"1|BOR|GE_RECL|10", "1|BOR|GE_RECL|10"}));
}

}  // namespace
