// The local configuration file and its enciphered companion.
#include <gtest/gtest.h>

#include "core/data/cifrado_login.h"
#include "core/data/config_local.h"
#include "ado/ado.h"
#include "engine/engine.h"
#include "vb/variant.h"
#include "forms/dialogs.h"
#include "settings_entorno.h"

using settings_prueba::Carpeta;

namespace {

std::string Plano(const std::string& cuerpo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<configuracion>\r\n" + cuerpo + "</configuracion>\r\n";
}

}  // namespace

TEST(SettingsConfigLocal, WrittenByteForByte) {
    Carpeta c;
    clsConfig cfg;
    cfg.ServidorDefinitivo = "SRV-PRINCIPAL";
    cfg.ServidorTemporal = "SRV-REPORTES";
    cfg.BaseDeDatosDefinitiva = "Dorvan";
    cfg.BaseDeDatosTemporal = "DorvRep";
    cfg.EsquemaTemporal = "dbo";
    cfg.URLApi = "https://api.cooperativa.do/cobros?año=2024";
    cfg.Reconectar = true;
    cfg.LoginDefinitivo = "  dorvan_app ";
    cfg.clave = "Clave#Segura1";
    std::vector<double> progreso;
    ASSERT_TRUE(cfg.Archivo_Crear([&](double f) { progreso.push_back(f); }));
    EXPECT_FALSE(progreso.empty());

    EXPECT_EQ(c.Lee("Korbeltaviran.config"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<configuracion>\r\n"
              "    <ServidorDefinitivo>SRV-PRINCIPAL</ServidorDefinitivo>\r\n"
              "    <ServidorTemporal>SRV-REPORTES</ServidorTemporal>\r\n"
              "    <BaseDeDatosDefinitiva>Dorvan</BaseDeDatosDefinitiva>\r\n"
              "    <BaseDeDatosTemporal>DorvRep</BaseDeDatosTemporal>\r\n"
              "    <EsquemaTemporal>dbo</EsquemaTemporal>\r\n"
              "    <Unificado>False</Unificado>\r\n"
              "    <URLApi>https://api.cooperativa.do/cobros?a\xF1o=2024</URLApi>\r\n"
              "    <Reconectar>False</Reconectar>\r\n"
              "</configuracion>\r\n");
    const std::string plano = c.Lee("Korbeltaviran.config");
    EXPECT_EQ(plano.find("dorvan_app"), std::string::npos);
    EXPECT_EQ(plano.find("Clave#Segura1"), std::string::npos);
    // The companion: login, password, the report login (the same one here), password.
    EXPECT_EQ(TConLDe().Archivo_BuscarDatos(c.Ruta("Korbeltaviran.config.encrip")),
              "dorvan_app\r\nClave#Segura1\r\ndorvan_app\r\nClave#Segura1");
    EXPECT_EQ(c.Lee("Korbeltaviran.config.encrip").substr(0, 4), std::string("enc\x03", 4));
}

TEST(SettingsConfigLocal, WrittenAndLoadedBackInTheUnifiedLayout) {
    Carpeta c;
    {
        clsConfig cfg;
        cfg.ServidorDefinitivo = cfg.ServidorTemporal = "SRV";
        cfg.BaseDeDatosDefinitiva = cfg.BaseDeDatosTemporal = "Dorvan";
        cfg.EsquemaTemporal = cfg.EsquemaUnificado();
        cfg.LoginDefinitivo = "operador";
        cfg.clave = "p4ss";
        ASSERT_TRUE(cfg.Archivo_Crear());
        EXPECT_TRUE(cfg.Unificado);
        EXPECT_EQ(cfg.LoginTemporal, "operadorTEMP");
    }
    clsConfig leida;
    ASSERT_TRUE(leida.Archivo_Existe());
    ASSERT_TRUE(leida.Archivo_Cargar());
    EXPECT_EQ(leida.ServidorDefinitivo, "SRV");
    EXPECT_EQ(leida.BaseDeDatosTemporal, "Dorvan");
    EXPECT_EQ(leida.EsquemaTemporal, "temprep");
    EXPECT_TRUE(leida.Unificado);
    EXPECT_FALSE(leida.Reconectar);
    EXPECT_EQ(leida.LoginDefinitivo, "operador");
    EXPECT_EQ(leida.LoginTemporal, "operadorTEMP");
    EXPECT_EQ(leida.clave, "p4ss");
}

TEST(SettingsConfigLocal, HandWrittenFilesAndTheCompanionWins) {
    Carpeta c;
    c.Escribe("Korbeltaviran.config",
              Plano("<ServidorDefinitivo> SRV1 </ServidorDefinitivo><ServidorDefinitivo>otro</ServidorDefinitivo>"
                    "<BaseDeDatosDefinitiva>Coop</BaseDeDatosDefinitiva>"
                    "<LoginDefinitivo>del_plano</LoginDefinitivo><Clave>clave_plana</Clave>"
                    "<LoginTemporal>temporal_plano</LoginTemporal>"
                    "<EsquemaTemporal>sin cierre"
                    "<URLApi>Pe\xF1" "as</URLApi>"));  // the file is Windows-1252
    clsConfig sin_companero;
    ASSERT_TRUE(sin_companero.Archivo_Cargar());
    EXPECT_EQ(sin_companero.ServidorDefinitivo, " SRV1 ");  // first occurrence, untrimmed
    EXPECT_EQ(sin_companero.ServidorTemporal, "");
    EXPECT_EQ(sin_companero.EsquemaTemporal, "");           // opening tag only
    EXPECT_EQ(sin_companero.URLApi, "Peñas");
    EXPECT_EQ(sin_companero.LoginDefinitivo, "del_plano");
    EXPECT_EQ(sin_companero.clave, "clave_plana");

    struct Caso {
        const char* que;
        std::string companero;
        std::string login, clave, temporal;
    };
    const Caso casos[] = {
        {"four lines", "cifrado\r\nclave1\r\ncifradoTEMP\r\nclave2", "cifrado", "clave2", "cifradoTEMP"},
        {"two lines", " cifrado \r\n clave1 ", "cifrado", "clave1", "temporal_plano"},
        {"one line", "solo", "solo", "clave_plana", "temporal_plano"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        c.Cifra("Korbeltaviran.config.encrip", k.companero);
        clsConfig cfg;
        ASSERT_TRUE(cfg.Archivo_Cargar());
        EXPECT_EQ(cfg.LoginDefinitivo, k.login);
        EXPECT_EQ(cfg.clave, k.clave);
        EXPECT_EQ(cfg.LoginTemporal, k.temporal);
    }
    // A companion written with another key changes nothing.
    c.Escribe("Korbeltaviran.config.encrip", "enc\x03\x01\x02\x03\x04" + std::string(40, 'x'));
    clsConfig otra_clave;
    ASSERT_TRUE(otra_clave.Archivo_Cargar());
    EXPECT_EQ(otra_clave.LoginDefinitivo, "del_plano");
    EXPECT_EQ(otra_clave.clave, "clave_plana");
}

TEST(SettingsConfigLocal, MissingFileKeepsTheFields) {
    Carpeta c;
    clsConfig cfg;
    cfg.ServidorDefinitivo = "antes";
    EXPECT_FALSE(cfg.Archivo_Existe());
    EXPECT_FALSE(cfg.Archivo_Cargar());
    EXPECT_EQ(cfg.ServidorDefinitivo, "antes");
    // The companion alone is not read.
    c.Cifra("Korbeltaviran.config.encrip", "a\r\nb\r\nc\r\nd");
    EXPECT_FALSE(cfg.Archivo_Cargar());
    EXPECT_EQ(cfg.LoginDefinitivo, "");
}

TEST(SettingsConfigLocal, Booleans) {
    Carpeta c;
    struct Caso {
        std::string valor;
        bool esperado;
    };
    const Caso casos[] = {{"True", true},   {"TRUE", true},  {"true", true}, {"1", true},  {" true", false},
                          {"yes", false},   {"-1", false},   {"", false},    {"False", false}};
    for (const auto& k : casos) {
        c.Escribe("Korbeltaviran.config",
                  Plano("<Unificado>" + k.valor + "</Unificado><Reconectar>" + k.valor + "</Reconectar>"));
        clsConfig cfg;
        ASSERT_TRUE(cfg.Archivo_Cargar());
        EXPECT_EQ(cfg.Unificado, k.esperado) << "[" << k.valor << "]";
        EXPECT_EQ(cfg.Reconectar, k.esperado) << "[" << k.valor << "]";
    }
    c.Escribe("Korbeltaviran.config", Plano(""));
    clsConfig vacia;
    vacia.Unificado = true;
    ASSERT_TRUE(vacia.Archivo_Cargar());
    EXPECT_FALSE(vacia.Unificado);
}

TEST(SettingsConfigLocal, UnifiedLayoutDecision) {
    Carpeta c;
    struct Caso {
        const char* que;
        std::string srv1, srv2, bd1, bd2, esquema;
        bool previo, resultado, unificado_despues;
        std::string temporal;
    };
    const Caso casos[] = {
        {"same place, own schema", "S", "S", "D", "D", "temprep", false, true, true, "opTEMP"},
        {"same place, dbo", "S", "S", "D", "D", "dbo", false, false, false, "op"},
        {"other report server", "S", "R", "D", "D", "temprep", false, false, false, "op"},
        {"other report database keeps earlier flag", "S", "S", "D", "DorvRep", "temprep", true, false, true, "op"},
        {"names compared exactly", "S", "s", "D", "D", "temprep", false, false, false, "op"},
    };
    for (const auto& k : casos) {
        clsConfig cfg;
        cfg.ServidorDefinitivo = k.srv1;
        cfg.ServidorTemporal = k.srv2;
        cfg.BaseDeDatosDefinitiva = k.bd1;
        cfg.BaseDeDatosTemporal = k.bd2;
        cfg.EsquemaTemporal = k.esquema;
        cfg.Unificado = k.previo;
        cfg.LoginDefinitivo = "op";
        cfg.LoginTemporal = "otro";
        EXPECT_EQ(cfg.Unificado_Determinar(), k.resultado) << k.que;
        EXPECT_EQ(cfg.Unificado, k.unificado_despues) << k.que;
        EXPECT_EQ(cfg.LoginTemporal, k.temporal) << k.que;
    }
}

TEST(SettingsConfigLocal, DefaultSchemaIsNeverDropped) {
    Carpeta c;
    clsConfig cfg;
    cfg.EsquemaTemporal = "dbo";
    cfg.ServidorDefinitivo = "no-existe";
    EXPECT_FALSE(cfg.Unificado_DorvRepEliminar());
    ASSERT_EQ(forms::ShownMessages().size(), 1u);
    EXPECT_EQ(forms::ShownMessages()[0].Prompt, "No se debe eliminar el esquema por defecto (dbo)");
    EXPECT_TRUE(cfg.Unificado_DorvRepPrepararScript());
    EXPECT_EQ(cfg.NombreArchivo(), "Korbeltaviran.config");
    EXPECT_EQ(cfg.NombreArchivoEncriptado(), "Korbeltaviran.config.encrip");
    EXPECT_EQ(cfg.EsquemaDefecto(), "dbo");
}

namespace {

// Stands in for the database's procedure: drops nothing, answers whether the
// schema named was one it knows.
void BorrarEsquemaDePrueba(engine::ProcContext& ctx) {
    engine::RowSet rs;
    engine::ColumnInfo col;
    col.name = "Exitoso";
    col.type = engine::DataType::Integer;
    rs.columns.push_back(col);
    const std::string esquema = ctx.Param(0).value.ToString();
    rs.rows.push_back({vb::Variant(int32_t(esquema == "temp'rep" ? 1 : 0))});
    ctx.AddRowSet(std::move(rs));
}

}  // namespace

TEST(SettingsConfigLocal, ReportSchemaDroppedOnlyWhenTheServerSaysSo) {
    Carpeta c;
    const std::string datos = (c.raiz / "datos").string();
    engine::SetDataRoot(datos);
    engine::admin::CreateServer("SRVPRUEBA");
    engine::admin::CreateDatabase("SRVPRUEBA", "Coop");
    engine::admin::CreateLogin("SRVPRUEBA", "dueno", "Cl4ve;segura", true);
    if (!engine::ProcedureExists("pa_Sistema_BorrarEsquema"))
        engine::RegisterProcedure("pa_Sistema_BorrarEsquema", BorrarEsquemaDePrueba);

    struct Caso {
        const char* que;
        std::string esquema, clave;
        bool resultado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"dropped", "temp'rep", "Cl4ve;segura", true, "Esquema temporal eliminado con exito"},
        {"the procedure says it failed", "otro", "Cl4ve;segura", false, "No se pudo eliminar el esquema temporal"},
        {"wrong password: no message, false", "temp'rep", "mala", false, nullptr},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        forms::ClearShownMessages();
        clsConfig cfg;
        cfg.ServidorDefinitivo = "SRVPRUEBA";
        cfg.BaseDeDatosDefinitiva = "Coop";
        cfg.LoginDefinitivo = "dueno";
        cfg.clave = k.clave;
        cfg.EsquemaTemporal = k.esquema;
        EXPECT_EQ(cfg.Unificado_DorvRepEliminar(), k.resultado);
        if (k.mensaje) {
            ASSERT_EQ(forms::ShownMessages().size(), 1u);
            EXPECT_EQ(forms::ShownMessages()[0].Prompt, k.mensaje);
        } else {
            EXPECT_TRUE(forms::ShownMessages().empty());
        }
    }
    engine::SetDataRoot({});
}

TEST(SettingsConfigLocal, PreparingTheUnifiedLayoutReportsAServerFailure) {
    Carpeta c;
    // A connection that is closed fails at the first statement.
    auto cerrada = ado::Connection::New();
    clsConfig cfg;
    cfg.LoginDefinitivo = "dueno";
    cfg.LoginTemporal = "duenoTEMP";
    cfg.clave = "clave";
    cfg.EsquemaTemporal = "temprep";
    forms::ClearShownMessages();
    EXPECT_FALSE(cfg.Unificado_PreparaTemporal(cerrada, cerrada));
    ASSERT_FALSE(forms::ShownMessages().empty());
    EXPECT_EQ(forms::ShownMessages()[0].Prompt.rfind("Error al verificar la estructura unificada \r\n", 0), 0u)
        << forms::ShownMessages()[0].Prompt;
}

TEST(SettingsConfigLocal, CreatingFailsWhenTheCompanionCannotBeWritten) {
    Carpeta c;
    // A folder where the companion file should go: the plain file is written, the companion is not.
    std::filesystem::create_directories(c.Ruta("Korbeltaviran.config.encrip/x"));
    clsConfig cfg;
    cfg.LoginDefinitivo = "op";
    cfg.clave = "c";
    EXPECT_FALSE(cfg.Archivo_Crear());
}
