#include <gtest/gtest.h>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/identity/identidad.h"
#include "data_entorno.h"
#include "engine/engine.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "vb/error.h"

namespace {

TEST(IdentityDigitos, CheckDigitMethods) {
    struct Caso {
        const char* cifras;
        int16_t metodo;
        const char* digito;
    } casos[] = {
        {"1234567890", 0, "3"}, {"1234567890", 1, "3"}, {"1234567890", 2, "7"}, {"0000000000", 0, "0"},
        {"0000000000", 1, "0"}, {"0000000000", 2, "11"}, {"4022334455", 0, "3"}, {"4022334455", 2, "2"},
        {"0010045678", 1, "9"}, {"0000000001", 2, "9"},  {"1234567890", 3, "0"}, {"A", 0, "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cifras) + " metodo " + std::to_string(c.metodo));
        EXPECT_EQ(Rutinas::Digito_Verificador(c.cifras, c.metodo), c.digito);
    }
    for (int16_t metodo : {int16_t{1}, int16_t{2}}) {
        try {
            Rutinas::Digito_Verificador("12A4", metodo);
            ADD_FAILURE() << "method " << metodo << " takes digits only";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
        }
    }
}

TEST(IdentityDigitos, TaxNumberCheckDigit) {
    struct Caso {
        const char* numero;
        int16_t modulo;
        const char* digito;
        const char* escrito;
    } casos[] = {
        {"12345678", 12, "6", "12345678"}, {"12345678", 11, "6", "12345678"}, {"12345678", 10, "0", "12345678"},
        {"13100001", 12, "11", "13100001"}, {"13100001", 11, "0", "13100001"}, {"1234567", 11, "6", "01234567"},
        {"40100012", 11, "1", "40100012"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " mod " + std::to_string(c.modulo));
        std::string numero = c.numero;
        int16_t modulo = c.modulo;
        EXPECT_EQ(Rutinas::Digito_RNC(numero, modulo), c.digito);
        EXPECT_EQ(numero, c.escrito);
    }
    std::string letras = "DO123456";
    int16_t m = 11;
    EXPECT_THROW(Rutinas::Digito_RNC(letras, m), vb::Error);
}

TEST(IdentityDigitos, CedulaMaskConversions) {
    EXPECT_EQ(Rutinas::Cedula_SinMascara("___-_______-_"), "");
    EXPECT_EQ(Rutinas::Cedula_SinMascara("001-0045678-9"), "001-0045678-9");
    EXPECT_EQ(Rutinas::Cedula_ConMascara(vb::Variant(vb::Null)), "___-_______-_");
    EXPECT_EQ(Rutinas::Cedula_ConMascara(vb::Variant("   ")), "___-_______-_");
    EXPECT_EQ(Rutinas::Cedula_ConMascara(vb::Variant("00100456789")), "00100456789");
    EXPECT_EQ(LVelm::Valor_Cedula(vb::Variant(" 001 "), false, false), "001");
    EXPECT_EQ(LVelm::Valor_Cedula(vb::Variant("___-_______-_"), false, false), "___-_______-_");
    EXPECT_EQ(LVelm::Valor_Cedula(vb::Variant(""), true, false), "___-_______-_");
    EXPECT_EQ(LVelm::Valor_Cedula(vb::Variant("___-_______-_"), false, true), "");
}

// Validations with the country catalog and the accepted-number list on the
// engine; messages read from the scripted user's boxes.
class IdentityValida : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>();
        entorno_->Abre_Conexiones();
        usuario_ = &entorno_->Usuario();
        ado::Connection& db = TDatCon::ConDat();
        db.Execute("CREATE TABLE GE_PAIS (CODIPAIS INT PRIMARY KEY, IDENPAIS VARCHAR(2), DESCPAIS VARCHAR(40))");
        db.Execute("INSERT INTO GE_PAIS VALUES (1, 'DO', 'REPUBLICA DOMINICANA')");
        db.Execute("INSERT INTO GE_PAIS VALUES (2, 'US', 'ESTADOS UNIDOS')");
        db.Execute("CREATE TABLE GE_RNCI (RNC VARCHAR(20) PRIMARY KEY)");
        db.Execute("INSERT INTO GE_RNCI VALUES ('123456780')");
    }
    void TearDown() override { entorno_.reset(); }
    // The messages shown since the last call.
    std::vector<std::string> Mensajes() {
        std::vector<std::string> todos = usuario_->messageTexts();
        std::vector<std::string> nuevos(todos.begin() + static_cast<long>(vistos_), todos.end());
        vistos_ = todos.size();
        return nuevos;
    }
    std::unique_ptr<prueba::Entorno> entorno_;
    forms::ScriptedUser* usuario_ = nullptr;
    size_t vistos_ = 0;
};

TEST_F(IdentityValida, Cedula) {
    struct Caso {
        const char* texto;
        int16_t metodo;
        bool requerida, prueba, valida;
        const char* mensaje;
    } casos[] = {
        {"001-0045678-9", 0, true, true, true, nullptr},
        {"00100456789", 1, true, true, true, nullptr},
        {"12345678903", 0, true, true, true, nullptr},
        {"12345678903", 2, true, true, false, "El dígito verificador de la cédula no coincide"},
        {"00000000000", 2, true, true, false, "El dígito verificador de la cédula no coincide"},
        {"00100456785", 0, true, true, false, "El dígito verificador de la cédula no coincide"},
        {"00100456785", 0, true, false, true, nullptr},
        {"", 0, false, true, true, nullptr},
        {"___-_______-_", 0, false, true, true, nullptr},
        {"___-_______-_", 0, true, true, false, "Debe especificar la cédula"},
        {"001-004567-8", 0, true, true, false, "La longitud de la cédula es incorrecta, debe contener 11 dígitos"},
        {"0010045678A", 0, true, true, false, "La cédula solo debe contener números"},
        {"001E0045678", 0, true, false, false, "La cédula solo debe contener números"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " metodo " + std::to_string(c.metodo));
        EXPECT_EQ(Rutinas::Valida_Cedula(c.texto, c.metodo, c.requerida, c.prueba), c.valida);
        std::vector<std::string> esperados;
        if (c.mensaje) esperados.push_back(c.mensaje);
        EXPECT_EQ(Mensajes(), esperados);
    }
}

TEST_F(IdentityValida, TaxNumber) {
    struct Caso {
        const char* texto;
        bool prefijo;
        int16_t metodo;
        bool requerido, prueba, valido;
        const char* mensaje;
    } casos[] = {
        {"123456786", false, 2, true, true, true, nullptr},
        {"1-23-45678-6", false, 3, true, true, true, nullptr},
        {"123456787", false, 2, true, true, false, "El dígito verificador del rnc no coincide"},
        {"123456786", false, 1, true, true, false, "El dígito verificador del rnc no coincide"},
        {"123456780", false, 2, true, true, true, nullptr},  // listed as accepted
        {"123456787", false, 2, true, false, true, nullptr},
        {"", false, 2, false, true, true, nullptr},
        {"--", false, 2, true, true, false, "Debe especificar el rnc"},
        {"12345678", false, 2, true, true, false, "La longitud del rnc es incorrecto"},
        {"12345678A", false, 2, true, true, false, "El rnc solo debe contener números"},
        {"DO98765", true, 2, true, false, true, nullptr},
        {"XX98765", true, 2, true, false, false, "Debe especificar el país del rnc en los 2 primeros caracteres"},
        {"'D98765", true, 2, true, false, false, "Debe especificar el país del rnc en los 2 primeros caracteres"},
        {"US12345678", true, 2, true, true, false, "El dígito verificador del rnc no coincide"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Rutinas::Valida_RNC(c.texto, c.prefijo, c.metodo, c.requerido, c.prueba), c.valido);
        std::vector<std::string> esperados;
        if (c.mensaje) esperados.push_back(c.mensaje);
        EXPECT_EQ(Mensajes(), esperados);
    }
}

TEST_F(IdentityValida, Passport) {
    struct Caso {
        const char* texto;
        bool req1, req2, valido;
        const char* mensaje;
    } casos[] = {
        {"", false, false, true, nullptr},
        {"", false, true, false, "Debe especificar el pasaporte"},
        {"DO1234567", true, true, true, nullptr},
        {"DO", false, false, false, "La longitud del Pasaporte es incorrecta"},
        {"XX1234567", false, false, false, "Debe especificar el país del pasaporte en los 2 primeros caracteres"},
        {"D'1234567", false, false, false, "Debe especificar el país del pasaporte en los 2 primeros caracteres"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Rutinas::Valida_Pasaporte(c.texto, c.req1, c.req2), c.valido);
        std::vector<std::string> esperados;
        if (c.mensaje) esperados.push_back(c.mensaje);
        EXPECT_EQ(Mensajes(), esperados);
    }
}

// The outside registers: the national register and its photos on a server of
// their own with their own login; the tax register beside the main database.
class IdentityRegistros : public ::testing::Test {
protected:
    void SetUp() override {
        entorno_ = std::make_unique<prueba::Entorno>();
        entorno_->Abre_Conexiones();
        usuario_ = &entorno_->Usuario();
        namespace admin = engine::admin;
        admin::CreateServer("JCE");
        admin::CreateDatabase("JCE", "Padron");
        admin::CreateDatabase("JCE", "FotosPadron");
        admin::CreateLogin("JCE", "consulta", "jce-2024", true);
        admin::CreateDatabase(prueba::Entorno::Servidor, "DGII");

        ado::Connection padron = ado::Connection::New();
        padron.Open(Cadena("JCE", "Padron", "consulta", "jce-2024"));
        padron.Execute("CREATE TABLE CEDULADOS (MUN_CED VARCHAR(3), SEQ_CED VARCHAR(7), VER_CED VARCHAR(1), "
                       "NOMBRES VARCHAR(60))");
        padron.Execute("INSERT INTO CEDULADOS VALUES ('001', '0045678', '9', 'JUAN PEREZ')");
        padron.Close();
        ado::Connection dgii = ado::Connection::New();
        dgii.Open(prueba::Cadena("DGII"));
        dgii.Execute("CREATE TABLE DGII_RNC (RNCEMPR VARCHAR(11), RAZOSOCI VARCHAR(60))");
        dgii.Execute("INSERT INTO DGII_RNC VALUES ('101000011', 'EMPRESA MODELO SRL')");
        dgii.Close();

        Sesion::Servidor_Padron = "JCE";
        Sesion::Base_Datos_Padron = "Padron";
        Sesion::Base_Datos_Fotos_Padron = "FotosPadron";
        Sesion::Usuario_Padron = "consulta";
        Sesion::Clave_Padron = "jce-2024";
        Sesion::Servidor_Impuestos = prueba::Entorno::Servidor;
        Sesion::Base_Datos_Impuestos = "DGII";
    }
    void TearDown() override {
        Rutinas::Conexion_Padron() = ado::Connection();
        Rutinas::Conexion_Fotos_Padron() = ado::Connection();
        entorno_.reset();
    }
    static std::string Cadena(const std::string& servidor, const std::string& base, const std::string& login,
                              const std::string& clave) {
        return "Provider=SQLOLEDB.1;User ID=" + login + ";Password=" + clave + ";Initial Catalog=" + base +
               ";Data Source=" + servidor;
    }
    std::unique_ptr<prueba::Entorno> entorno_;
    forms::ScriptedUser* usuario_ = nullptr;
};

TEST_F(IdentityRegistros, LookupsAnswerWhetherTheRegisterHoldsTheNumber) {
    EXPECT_TRUE(LVelm::Existe_Cedula("00100456789"));
    EXPECT_FALSE(LVelm::Existe_Cedula("00100456785"));
    EXPECT_FALSE(LVelm::Existe_Cedula("001'0045678"));
    EXPECT_TRUE(LVelm::Existe_RNC("101000011"));
    EXPECT_FALSE(LVelm::Existe_RNC("101000012"));
    EXPECT_FALSE(LVelm::Existe_RNC("1' OR '1'='1"));
    EXPECT_TRUE(usuario_->messageTexts().empty());
}

TEST_F(IdentityRegistros, AnUnreachableRegisterAnswersNoWithConnectionMessage) {
    Sesion::Clave_Padron = "otra";
    EXPECT_FALSE(LVelm::Existe_Cedula("00100456789"));
    Sesion::Base_Datos_Impuestos = "NoExiste";
    EXPECT_FALSE(LVelm::Existe_RNC("101000011"));
    EXPECT_EQ(usuario_->messageTexts().size(), 2u);
}

TEST_F(IdentityRegistros, ConnectingTheRegister) {
    Rutinas::Conecta_Padron();
    EXPECT_EQ(Rutinas::Conexion_Padron().State(), ado::adStateOpen);
    EXPECT_EQ(Rutinas::Conexion_Fotos_Padron().State(), ado::adStateOpen);

    Sesion::Base_Datos_Fotos_Padron = "";
    Rutinas::Conecta_Padron();
    EXPECT_EQ(Rutinas::Conexion_Padron().State(), ado::adStateClosed);
    EXPECT_EQ(Rutinas::Conexion_Fotos_Padron().State(), ado::adStateClosed);
    EXPECT_TRUE(usuario_->messageTexts().empty()) << "an unconfigured register is no error";

    Sesion::Base_Datos_Fotos_Padron = "SinFotos";
    Rutinas::Conecta_Padron();
    EXPECT_EQ(Rutinas::Conexion_Fotos_Padron().State(), ado::adStateClosed);
    EXPECT_EQ(Rutinas::Conexion_Padron().State(), ado::adStateClosed);
    std::vector<std::string> esperados = {"No se pudo lograr la conexión para las fotos del padrón. JCE.SinFotos"};
    EXPECT_EQ(usuario_->messageTexts(), esperados);
}

class Ffoto : public forms::Form {
public:
    Ffoto() : Form("Ffoto") {}
    forms::PictureBox Foto{this, "Foto"};
};

TEST_F(IdentityRegistros, RegisterPhotoShownInThePictureControl) {
    const std::string imagen("\x89PNG\r\n\x1a\n\0\x01imagen", 16);
    ado::Connection fotos = ado::Connection::New();
    fotos.Open(Cadena("JCE", "FotosPadron", "consulta", "jce-2024"));
    fotos.Execute("CREATE TABLE FOTOS (MUN_CED VARCHAR(3), SEQ_CED VARCHAR(7), VER_CED VARCHAR(1), IMAGEN IMAGE)");
    ado::Command cmd = ado::Command::New();
    cmd.ActiveConnection(fotos);
    cmd.CommandText("INSERT INTO FOTOS VALUES ('001', '0045678', '9', ?)");
    cmd.Parameters().Append(cmd.CreateParameter("", ado::adLongVarBinary, ado::adParamInput,
                                                static_cast<int32_t>(imagen.size()), vb::Variant::Bytes(imagen)));
    cmd.Execute();
    fotos.Close();

    auto f = forms::New<Ffoto>();
    forms::Load(*f);
    Rutinas::Foto_Padron("001-0045678-9", &f->Foto);
    EXPECT_EQ(f->Foto.Picture(), "") << "nothing before the register is connected";

    Rutinas::Conecta_Padron();
    Rutinas::Foto_Padron("001-0045678", &f->Foto);
    EXPECT_EQ(f->Foto.Picture(), "") << "not 11 digits";
    Rutinas::Foto_Padron("001-0045678-5", &f->Foto);
    EXPECT_EQ(f->Foto.Picture(), "") << "no photo leaves the control as it was";
    Rutinas::Foto_Padron("001-0045678-9", &f->Foto);
    ASSERT_FALSE(f->Foto.Picture().empty());
    EXPECT_EQ(prueba::Lee(f->Foto.Picture()), imagen);

    Rutinas::Conexion_Fotos_Padron().Execute("DROP TABLE FOTOS");
    Rutinas::Foto_Padron("001-0045678-9", &f->Foto);  // silent on errors
    EXPECT_TRUE(usuario_->messageTexts().empty());
}

}  // namespace
