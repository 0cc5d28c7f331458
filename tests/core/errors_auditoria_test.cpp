// Audit marks: the special-audit XML text and the loading of permission
// captions into the audit database's column descriptions.
#include <gtest/gtest.h>

#include <cstdio>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/errors/auditoria.h"
#include "data_entorno.h"
#include "engine/engine.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

TEST(Auditoria, XmlAttributes) {
    struct Caso {
        const char* nombre;
        const char* valor;
        const char* xml;
        bool cierra;
        const char* xml_sale;
        const char* valor_sale;
    } casos[] = {
        {"EVENTO", "USUARIO DESACTIVO", "", false, "<root><ESPE  EVENTO=\"USUARIO DESACTIVO\"", "USUARIO DESACTIVO"},
        {"NUMERO DE LOTE", "A&B \"7\"", "<root><ESPE ", true, "<root><ESPE  NUMERO_DE_LOTE=\"AB '7'\"/></root>",
         "AB '7'"},
        {"", "x&y", "", true, "<root><ESPE /></root>", "xy"},  // no name: only the value changes
    };
    for (const auto& c : casos) {
        std::string valor = c.valor, xml = c.xml;
        EXPECT_EQ(Rutinas::Agrega_AtributoXML(c.nombre, valor, xml, c.cierra), c.xml_sale);
        EXPECT_EQ(xml, c.xml_sale);
        EXPECT_EQ(valor, c.valor_sale);
    }
}

class Permisos : public forms::Form {
public:
    Permisos() : forms::Form("Fsepermi") {}
    forms::CheckBox Chkcaja{this, "Chkcaja"};
    forms::CheckBox Chkanul{this, "Chkanul"};
    forms::CheckBox Chksinf{this, "Chksinf"};  // not in the configuration file
    forms::TextBox Text1{this, "Text1"};
};

void Escribe(const std::string& ruta, const std::string& texto) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::string bytes = vb::ToCp1252(texto);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST(Auditoria, ColumnDescriptionsFromCheckBoxCaptions) {
    prueba::Entorno env;
    engine::admin::CreateDatabase(prueba::Entorno::Servidor, "VelmarcoDataAuditDb");
    Sesion::Login_Base_Datos = prueba::Entorno::Login;
    Sesion::Clave_Base_Datos = prueba::Entorno::Clave;
    Sesion::Servidor_Auditoria = prueba::Entorno::Servidor;
    ado::Connection aud;
    ASSERT_TRUE(Rutinas::Conecta_Base(aud, "VelmarcoDataAuditDb", prueba::Entorno::Servidor, true));
    aud.Execute("CREATE SCHEMA Auditorias");
    aud.Execute("CREATE TABLE Auditorias.TablaColumnaNombre (Tabla VARCHAR(30), Columna VARCHAR(30), Descripcion VARCHAR(100))");
    aud.Execute("INSERT INTO Auditorias.TablaColumnaNombre VALUES ('GE_COUS', 'ACCECAJA', 'ACCECAJA'), "
                "('GE_COUS', 'ANULRECI', 'Ya descrita'), ('GE_COUS', 'SINFONDO', 'SINFONDO')");

    Escribe(env.programa + "/CARGACONFIG.TXT",
            "Permiso chkCAJA.Value = Gene.ACCECAJA: caja\r\n"
            "Permiso Chkanul.Value = Gene.ANULRECI%)\r\n");
    Escribe(env.programa + "/CARGACAMPO.TXT",
            "  ACCECAJA = rs!\"ACCECAJA\"\r\n"
            "  ANULRECI = rs!\"ANULRECI\"\r\n");

    Permisos f;
    f.Chkcaja.Caption("Acceso a caja d'oro");
    f.Chkanul.Caption("Anular recibos");
    f.Chksinf.Caption("Sin fondo");
    Rutinas::Carga_DescripcionAuditoria(f);

    ado::Recordset rs = aud.Execute("SELECT Columna, Descripcion FROM Auditorias.TablaColumnaNombre ORDER BY Columna");
    std::vector<std::string> vistos;
    for (; !rs.Eof(); rs.MoveNext())
        vistos.push_back(rs("Columna").Value().ToString() + "=" + rs("Descripcion").Value().ToString());
    EXPECT_EQ(vistos, (std::vector<std::string>{"ACCECAJA=Acceso a caja d'oro", "ANULRECI=Ya descrita",
                                                 "SINFONDO=SINFONDO"}));
    EXPECT_TRUE(forms::ShownMessages().empty());
}

}  // namespace
