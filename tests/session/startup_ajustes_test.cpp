// The per-user settings store and the move of both session connections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "session/ajustes_usuario.h"
#include "startup_entorno.h"

namespace {

TEST(Ajustes, TheLastLoginNameIsKeptPerUser) {
    arranque::Corrida run;
    std::string valor = "previo";
    Rutinas::Ultimo_Usuario("B", valor);
    EXPECT_EQ(valor, "");  // nothing stored yet
    valor = "CAJERO";
    Rutinas::Ultimo_Usuario("G", valor);
    std::string otra = "x";
    Rutinas::Valor_Registro("G", "Otros", "Tema", otra);
    std::string leido;
    Rutinas::Ultimo_Usuario("B", leido);
    EXPECT_EQ(leido, "CAJERO");
    Rutinas::Valor_Registro("B", "Otros", "Tema", leido);
    EXPECT_EQ(leido, "x");
}

TEST(Ajustes, BothSessionConnectionsMoveToAnotherPairOfDatabases) {
    arranque::Corrida run;
    run.srv.Exec("CREATE TABLE MARCA (N INT)\nINSERT INTO MARCA (N) VALUES (7)", run.srv.Names().audit);
    const std::string otra = run.srv.ConnectionString(run.srv.Names().audit);
    EXPECT_TRUE(Rutinas::Conecta_Bases(otra, otra, "Historica", "SRVH"));
    EXPECT_EQ(TDatCon::ConDat().Execute("SELECT N FROM MARCA").Fields()(0).Value().ToLong(), 7);
    EXPECT_EQ(TDatCon::ConRep().Execute("SELECT N FROM MARCA").Fields()(0).Value().ToLong(), 7);
    EXPECT_EQ(Sesion::Base_Datos_Reportes, "Historica");
    EXPECT_EQ(Sesion::Servidor_Reportes, "SRVH");
}

}  // namespace
