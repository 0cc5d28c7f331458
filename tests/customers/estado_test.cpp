// A customer's state and eligibility, his notes and their viewer, his class,
// dossier number and spouse, and his photos.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "customers/fgevino.h"
#include "customers/fotos_cliente.h"
#include "customers/tconcli.h"
#include "entorno.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

struct CasoEstado {
    const char* estado;  // nullptr: no customer
    bool presenta;
    bool esperado;
    size_t preguntas;
};

TEST(ClienteEstado, VerificaEstado) {
    const CasoEstado casos[] = {
        {"A", true, true, 0}, {"I", true, true, 0}, {"P", true, true, 0}, {"R", true, true, 0},
        {"L", false, false, 0}, {"L", true, false, 1}, {"X", true, false, 0}, {nullptr, true, false, 0},
    };
    for (const CasoEstado& c : casos) {
        SCOPED_TRACE(c.estado ? c.estado : "sin cliente");
        prueba::Entorno e;
        if (c.estado) e.srv.Exec(std::string("INSERT INTO GE_CLIE (IDENCLIE, ESTACLIE) VALUES ('1', '") + c.estado + "')");
        if (c.preguntas) e.usuario->answer(forms::vbNo);  // no notes: nothing opens
        TConCli cli;
        EXPECT_EQ(cli.Cliente_VerificaEstado(1, c.presenta), c.esperado);
        EXPECT_EQ(e.sesion.Mensajes().size(), c.preguntas);
        EXPECT_EQ(cli.Cliente_OcupacionNoPermitePrestamos(1), false);
    }
}

TEST(ClienteEstado, CambioDeEstadoConSuNota) {
    prueba::Entorno e;
    e.srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, ESTACLIE) VALUES ('1', 'A')");
    TConCli cli;
    ASSERT_TRUE(cli.Cliente_CambiaEstado(1, 1, "L", 3, "Fraude comprobado"));
    EXPECT_EQ(e.srv.Value("SELECT ESTACLIE FROM GE_CLIE").ToString(), "L");
    EXPECT_EQ(e.srv.Value("SELECT ORIGCLNO FROM GE_CLNO").ToString(), "ES");
    e.usuario->answer(forms::vbYes);  // the handler's question: leave
    EXPECT_FALSE(cli.Cliente_CambiaEstado(1, 1, "Z", 3, ""));
    EXPECT_EQ(e.srv.Value("SELECT ESTACLIE FROM GE_CLIE").ToString(), "L");
    ASSERT_EQ(e.sesion.Mensajes().size(), 1u);
    EXPECT_NE(e.sesion.Mensajes()[0].find("no es un estado de cliente"), std::string::npos);
}

TEST(ClienteEstado, CodeudorSolicitudesRechazosYOcupacion) {
    prueba::Entorno e;
    e.srv.Exec(R"(
INSERT INTO GE_OCUP (DESCOCUP, NOPEPRES) VALUES ('MILITAR', 1)
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, CODIOCUP) VALUES ('1', 'ANA', 'PEREZ', 1)
INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1) VALUES ('2', 'LUIS', 'GOMEZ')
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, ESTAPRES) VALUES (1, 2, 'P-0001', 'A')
INSERT INTO PR_DEUD (CODIEMPR, CODIPRES, CODICLIE) VALUES (1, 1, 1)
INSERT INTO PR_PRES (CODIEMPR, CODICLIE, NUMECONT, ESTAPRES) VALUES (1, 1, 'P-0002', 'A')
INSERT INTO PR_SOLI (CODIEMPR, NUMESOLI, ESTASOLI, CLIESOLI, FECHSOLI, DESCRECH, NOMBSOLI, APELSOL1, APELSOL2)
    VALUES (1, 'S-9', 'R', 2, '03/04/2026', 'SIN CAPACIDAD', 'ANA', 'PEREZ', NULL)
)");
    TConCli cli;
    int32_t cantidad = 0;
    std::string mensaje;
    cli.Cliente_CantidadCodeudorGarante(1, 1, false, cantidad, mensaje);
    EXPECT_EQ(cantidad, 1);
    EXPECT_EQ(mensaje, "P-0001");
    cli.Cliente_CantidadCodeudorGarante(1, 1, true, cantidad, mensaje);
    EXPECT_EQ(cantidad, 2);
    EXPECT_TRUE(cli.Cliente_OcupacionNoPermitePrestamos(1));
    EXPECT_FALSE(cli.Cliente_OcupacionNoPermitePrestamos(2));
    // By names only: an empty second surname matches a Null one.
    std::string n = "ANA", a1 = "PEREZ", a2;
    EXPECT_TRUE(cli.Cliente_TieneRechazo(1, 0, n, a1, a2, mensaje));
    EXPECT_EQ(mensaje, "Solicitud No.: S-9 Fecha: 04/03/2026 Razón de Rechazo: SIN CAPACIDAD");
    std::string x = "O'NEIL", y, z;
    EXPECT_FALSE(cli.Cliente_TieneRechazo(1, 0, x, y, z, mensaje));
    EXPECT_EQ(mensaje, "");
}

TEST(ClienteNotas, RegistroBorradoYVisor) {
    prueba::Entorno e;
    Clientes_Ventanas::Registra_Ventanas();
    e.srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA) VALUES ('ANA', 'Ana Pérez')\n"
               "INSERT INTO GE_CLIE (IDENCLIE, NOMBCLIE, APELCLI1, PASACLIE, ESTACLIE, CEDUCLIE) "
               "VALUES ('0000001', 'LUIS', 'GOMEZ', 'P123', 'A', '___-_______-_')");
    TConCli cli;
    int32_t nota = 0;
    ASSERT_TRUE(cli.ClienteNota_Registra(nota, 1, "01/03/2026", "08:00:00", "RE", 1, "primera", 1));
    EXPECT_GT(nota, 0);
    int32_t segunda = 0, oculta = 0;
    ASSERT_TRUE(cli.ClienteNota_Registra(segunda, 1, "02/03/2026", "09:30:15", "LN", 1, "segunda", 1));
    ASSERT_TRUE(cli.ClienteNota_Registra(oculta, 1, "03/03/2026", "10:00:00", "XX", 1, "oculta", 0));
    EXPECT_EQ(e.srv.Value("SELECT FECHCLNO FROM GE_CLNO WHERE CODICLNO = " + N(segunda)).ToString(),
              "2026/03/02 09:30:15");
    const int32_t antes = nota;
    ASSERT_TRUE(cli.ClienteNota_Registra(nota, 1, "01/03/2026", "08:00:00", "RE", 1, "primera corregida", 1));
    EXPECT_EQ(nota, antes);  // rewritten in place

    for (bool todo : {false, true}) {
        std::shared_ptr<forms::Form> f = forms::Create("Fgevino");
        auto& v = dynamic_cast<Fgevino&>(*f);
        v.CODICLIE = 1;
        v.PresentarTodo = todo;
        forms::Load(v);
        ASSERT_EQ(v.LvNota.ItemCount(), todo ? 3 : 2);
        EXPECT_EQ(v.LvNota.Item(1).Text, todo ? "03/03/2026 10:00:00" : "02/03/2026 09:30:15");
        EXPECT_EQ(v.LvNota.Item(todo ? 2 : 1).SubItems(1), "Lista Negra");
        EXPECT_EQ(v.LvNota.Item(1).SubItems(2), "Ana Pérez");
        EXPECT_EQ(v.DESNOT.Text(), todo ? "oculta" : "segunda");
        EXPECT_EQ(v.CAMPINFO[0].Text(), "000-0001 LUIS GOMEZ");
        EXPECT_EQ(v.CAMPINFO[1].Text(), "Pasaporte: P123");
        EXPECT_EQ(v.CAMPINFO[2].Text(), "ACTIVO");
        forms::Unload(v);
    }
    EXPECT_TRUE(cli.ClienteNota_Borrar(oculta));
    int32_t ninguna = 999;
    EXPECT_FALSE(cli.ClienteNota_Borrar(ninguna));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLNO").ToLong(), 2);
}

struct CasoClase {
    int16_t modo;          // CA_CONF.CLATOFIL (-1: no row)
    const char* clases;    // GE_CLTI rows
    const char* esperada;  // DESCTIPO, or "" for none
};

// A customer without loans: total, average and count 0.
TEST(ClienteClasificacion, ClaseExpedienteYConyuge) {
    const CasoClase casos[] = {
        {1, "('A-SIN RANGO', 0, 0, 0, 0, 0, 0), ('B-CERO', 0, 10, 0, 0, 0, 0)", "A-SIN RANGO"},
        {0, "('A-SIN RANGO', 0, 0, 0, 0, 0, 0), ('B-CERO', 0, 10, 0, 0, 0, 0)", "B-CERO"},
        {-1, "('A-UNO', 1, 10, 0, 0, 0, 0)", ""},
        {1, "('A-UNO', 1, 10, 0, 0, 0, 0), ('B-CERO', 0, 0, 0, 5, 0, 0)", "B-CERO"},
    };
    for (const CasoClase& c : casos) {
        SCOPED_TRACE(c.esperada);
        prueba::Entorno e;
        e.srv.Exec("INSERT INTO GE_CLIE (IDENCLIE, CODITIPO) VALUES ('1', 99)");
        if (c.modo >= 0) e.srv.Exec("INSERT INTO CA_CONF (CODIEMPR, CLATOFIL) VALUES (1, " + N(c.modo) + ")");
        e.srv.Exec(std::string("INSERT INTO GE_CLTI (DESCTIPO, MONTPRO1, MONTPRO2, CANTPLA1, CANTPLA2, CANTPRE1, "
                               "CANTPRE2) VALUES ") + c.clases);
        TConCli cli;
        int32_t clase = -5;
        ASSERT_TRUE(cli.Cliente_BuscaClasificacion(1, clase));
        const std::string desc =
            clase ? e.srv.Value("SELECT DESCTIPO FROM GE_CLTI WHERE CODITIPO = " + N(clase)).ToString() : "";
        EXPECT_EQ(desc, c.esperada);
        ASSERT_TRUE(cli.Cliente_ActualizaClasificacion(1));
        EXPECT_EQ(e.srv.Value("SELECT CODITIPO FROM GE_CLIE").IsNull(), clase == 0);
    }

    prueba::Entorno e;
    e.srv.Exec(R"(
INSERT INTO GE_CLIE (IDENCLIE, UBICEXPE) VALUES ('1', '007P000000041')
INSERT INTO GE_CLIE (IDENCLIE, UBICEXPE) VALUES ('2', '007P000000007')
INSERT INTO GE_CLIE (IDENCLIE, UBICEXPE) VALUES ('3', '007P000000050')
INSERT INTO GE_PARE (IDENPARE, DESCPARE, PARECONY) VALUES ('H', 'HIJO', 0)
INSERT INTO GE_PARE (IDENPARE, DESCPARE, PARECONY) VALUES ('E', 'ESPOSO', 1)
)");
    TConCli cli;
    // CONFEXPE 0 (no configuration row): location and the surname's initial;
    // the customer's own number is not counted.
    int32_t tres = 3;
    EXPECT_EQ(cli.Cliente_ExpedienteForma(tres, "Juan", "Pérez", "", "7"), "007P000000042");
    int32_t nuevo = 0;
    EXPECT_EQ(cli.Cliente_ExpedienteForma(nuevo, "Juan", "Ramos", "", "7"), "007R000000001");
    EXPECT_EQ(cli.Cliente_ExpedienteExiste(1, "007P000000041"), "False");
    EXPECT_EQ(cli.Cliente_ExpedienteExiste(2, "007P000000041"), "True");
    EXPECT_EQ(cli.PARIENTE_CONYUGUE(), 2);
    EXPECT_EQ(cli.CLIENTE_CONYUGUE(1), "");
    ASSERT_TRUE(cli.RELACION_CLICONYUGUE(1, 2));
    ASSERT_TRUE(cli.RELACION_CLICONYUGUE(1, 2));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_CLPE").ToLong(), 1);
    EXPECT_EQ(cli.CLIENTE_CONYUGUE(1), "2");
}

class Fotos : public forms::Form {
public:
    Fotos() : forms::Form("Fotos") {}
    forms::PictureBox Foto{this, "Foto"};
};

std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(ClienteFotos, GuardaYMuestraEnTrozos) {
    prueba::Entorno e;
    const std::string dir = e.srv.Root() + "/imagenes";
    std::filesystem::create_directories(dir);
    Fotos f;
    for (size_t tamano : {size_t{1}, size_t{16384}, size_t{16385}, size_t{1638 * 3 + 7}}) {
        SCOPED_TRACE(tamano);
        std::string bytes(tamano, '\0');
        for (size_t i = 0; i < tamano; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
        const std::string ruta = dir + "/f.bin";
        std::ofstream(ruta, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLFO WHERE CINTPUB = 0");
        rs.AddNew();
        rs("CODICLIE").Value(vb::Variant(int32_t{1}));
        rs("TIPOFOTO").Value(vb::Variant("F"));
        ado::Field campo = rs("FOTOCLIE");
        Rutinas::GuardaFoto(campo, ruta);
        rs.Update();
        rs.Close();
        EXPECT_EQ(e.srv.Value("SELECT DATALENGTH(FOTOCLIE) FROM GE_CLFO WHERE CINTPUB = (SELECT MAX(CINTPUB) FROM GE_CLFO)")
                      .ToLong(),
                  static_cast<int32_t>(tamano));
        int32_t secuencia = 0;
        Rutinas::Busca_FotoCliente(1, "F", 0, f.Foto, secuencia, false, false);
        ASSERT_FALSE(f.Foto.Picture().empty());
        EXPECT_EQ(Lee(f.Foto.Picture()), bytes);
        EXPECT_EQ(f.Foto.Picture().find(Sesion::Carpeta_Programa()), std::string::npos);
    }
    // The newest first; browsing back to the first, then past it.
    int32_t secuencia = 0;
    Rutinas::Busca_FotoCliente(1, "F", 0, f.Foto, secuencia, false, false);
    EXPECT_EQ(secuencia, 4);
    for (int32_t esperada : {3, 2, 1, 1}) {
        Rutinas::Busca_FotoCliente(1, "F", 0, f.Foto, secuencia, true, false);
        EXPECT_EQ(secuencia, esperada);
    }
    ASSERT_EQ(e.sesion.Mensajes().size(), 1u);
    EXPECT_EQ(e.sesion.Mensajes()[0], "No más fotos");
    // A missing file leaves the field Null.
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLFO WHERE CINTPUB = 1");
    ado::Field campo = rs("FOTOCLIE");
    Rutinas::GuardaFoto(campo, dir + "/no-existe.jpg");
    EXPECT_TRUE(campo.Value().IsNull());
    rs.CancelUpdate();
    rs.Close();
}

TEST(ClienteFotos, ServidorDeFotosInalcanzable) {
    prueba::Entorno e;
    Sesion::Servidor_Fotos = "NO_EXISTE";
    Sesion::Base_Datos_Fotos = "Fotos";
    Sesion::Usuario_Fotos = "fotos";
    Sesion::Clave_Fotos = "secreto-fotos";
    Fotos f;
    f.Foto.Picture("");
    Rutinas::Muestra_FotoCliente(1, "C", 2, f.Foto);
    EXPECT_TRUE(f.Foto.Picture().empty());
    const auto m = e.sesion.Mensajes();
    ASSERT_FALSE(m.empty());
    EXPECT_NE(m.back().find("No se pudo lograr la conexión para las fotos del padrón. NO_EXISTE.Fotos"),
              std::string::npos);
    for (const auto& t : m) EXPECT_EQ(t.find("secreto-fotos"), std::string::npos);
    Sesion::Servidor_Fotos.clear();
    Sesion::Base_Datos_Fotos.clear();
    Sesion::Usuario_Fotos.clear();
    Sesion::Clave_Fotos.clear();
}

}  // namespace
