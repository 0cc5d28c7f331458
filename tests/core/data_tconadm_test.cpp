// The link to the administration system's databases: opening them for a
// linked company and filling the pick lists of its companies and branches.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "core/data/tconadm.h"
#include "engine/engine.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "support/sesion_prueba.h"

namespace {

class EnlaceAdministracion : public ::testing::Test {
protected:
    void SetUp() override {
        Sesion::Servidor_Principal = e.srv.Server();
        Sesion::Login_Base_Datos = e.srv.Login();
        Sesion::Clave_Base_Datos = e.srv.Password();
        e.srv.Exec("SET IDENTITY_INSERT AD_EMPR ON\n"
                   "INSERT INTO AD_EMPR (CODIEMPR, IDENEMPR, NOMBEMPR, ADMIEMPR, ADMISUCU) VALUES "
                   "(1, 'COOP', 'Cooperativa', 7, 70), (2, 'OTRA', 'Otra', NULL, NULL)\n"
                   "SET IDENTITY_INSERT AD_EMPR OFF");
        engine::admin::CreateDatabase(e.srv.Server(), "ADMIN");
        e.srv.Exec("CREATE TABLE A_EMPRESA (CODIEMPR INT, IDENEMPR VARCHAR(10), NOMBEMPR VARCHAR(80))\n"
                   "INSERT INTO A_EMPRESA VALUES (7, 'ADM7', 'Administradora de una cooperativa con nombre largo'), "
                   "(3, 'ADM3', 'Tres')\n"
                   "CREATE TABLE GE_SUCU (CODIEMPR INT, CODISUCU INT, IDENSUCU VARCHAR(10), DESCSUCU VARCHAR(60))\n"
                   "INSERT INTO GE_SUCU VALUES (7, 70, 'S70', 'Principal'), (7, 71, 'S71', 'Norte'), "
                   "(3, 30, 'S30', 'Otra')",
                   "ADMIN");
    }
    fixture::EntornoSesion e;
    forms::Form ventana{"Fchbanc"};
    forms::ComboBox combo{&ventana, "Cempresa"};
};

TEST_F(EnlaceAdministracion, NothingOpensWithoutTheReportDatabase) {
    TConAdm adm;
    EXPECT_EQ(adm.ADMIBASE(), "ADMIN");
    EXPECT_EQ(adm.ADMIBAST(), "ADMREP");
    EXPECT_EQ(adm.ADMISERV(), e.srv.Server());
    EXPECT_FALSE(adm.EstaConectada());
    adm.EmpresaAdmi_Carga(combo, "");  // before any connection: emptied, nothing read
    EXPECT_EQ(combo.ListCount(), 0);

    EXPECT_FALSE(adm.DBConect_EmprConecta(1));
    EXPECT_EQ(adm.BDConect.State(), ado::adStateOpen);  // the main one opened
    EXPECT_FALSE(adm.EstaConectada());
    combo.AddItem("viejo");
    adm.EmpresaAdmi_Carga(combo, "");
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_FALSE(e.sesion.Mensajes().empty());  // the connection routine told why
    EXPECT_FALSE(adm.DBConect_Conecta("", "ADMREP", e.srv.Server()));
    EXPECT_FALSE(adm.DBConect_Conecta("ADMIN", "ADMREP", ""));
}

TEST_F(EnlaceAdministracion, ALinkedCompanyFillsThePickLists) {
    engine::admin::CreateDatabase(e.srv.Server(), "ADMREP");
    TConAdm adm;
    EXPECT_FALSE(adm.DBConect_EmprConecta(9));  // no AD_EMPR row: nothing opens
    EXPECT_FALSE(adm.EstaConectada());
    EXPECT_EQ(adm.BDConect.State(), ado::adStateClosed);

    ado::Connection del_llamador;
    ASSERT_TRUE(adm.DBConect_EmprConecta(1, &del_llamador));
    EXPECT_TRUE(adm.EstaConectada());
    EXPECT_TRUE(del_llamador.Is(adm.BDConect));
    EXPECT_EQ(adm.Empresa_Administracion(), 7);
    EXPECT_EQ(adm.Sucursal_Administracion(), 70);

    adm.EmpresaAdmi_Carga(combo, "");
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), "ADM3 Tres                               3         ");
    EXPECT_EQ(combo.List(1).substr(0, 40), "ADM7 Administradora de una cooperativa c");
    EXPECT_EQ(combo.List(1).substr(40), "7         ");
    adm.EmpresaAdmi_Carga(combo, "WHERE CODIEMPR = 7");
    EXPECT_EQ(combo.ListCount(), 1);

    adm.SucursalAdmi_Carga(7, combo, "");
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(1), "S71 Norte                               71        ");
    adm.SucursalAdmi_Carga(7, combo, "AND CODISUCU = 70");
    EXPECT_EQ(combo.ListCount(), 1);

    TConAdm otra;
    ASSERT_TRUE(otra.DBConect_EmprConecta(2));  // linked without codes: zeros
    EXPECT_EQ(otra.Empresa_Administracion(), 0);
}

}  // namespace
