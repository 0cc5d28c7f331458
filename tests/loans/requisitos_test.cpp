// Physical requirements of loan applications: the work table loaded per
// party, kept in line with the parties on the application, registered back
// to the stored checklist; the folders of scanned files saved, discarded and
// reopened, a key that would leave the documents folder refused; the pickers
// and the per-state summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "cuotas_entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "vb/convert.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kTrabajo = 50;

// Loan type 1 asks for physical requirements: of the applicant an identity
// card (1) and a work letter (2) in process and a title (3) once accepted, of
// the co-applicant and each guarantor an identity card in process. Loan type
// 2 does not use them. Application 1 (number 0000123) is of type 1 for
// customer 20; 30 and 31 are guarantors, 32 a co-debtor who only signs.
struct Requisitos : prueba::Entorno {
    fs::path raiz;
    forms::Form f{"Fprsoli"};
    forms::ListBox codeudores{&f, "Lcode"};
    TConPre p;

    Requisitos() {
        raiz = fs::path(srv.Root()) / "documentos";
        fs::create_directories(raiz);
        prueba::Empresa(*this, "R", 365, 0, "12/17/2026", ", RUTAGARA", ", '" + raiz.string() + "'");
        fixture::Inserta_Con_Codigos(srv, "PR_TIPO", "CODITIPO, CODIEMPR, IDENTIPO, REQUFISI",
                                     "(1, 1, 'CONS', 1), (2, 1, 'HIPO', 0)");
        srv.Exec("INSERT INTO PR_TIRL (CODITIRL, IDENTIRL, DESCTIRL) VALUES (1, 'SOLI', 'SOLICITANTE'), "
                 "(2, 'COSO', 'COSOLICITANTE'), (3, 'CYSO', 'CONYUGE'), (4, 'GARA', 'GARANTE')");
        fixture::Inserta_Con_Codigos(srv, "GE_REFI", "CODIREFI, DESCREFI",
                                     "(1, 'CEDULA'), (2, 'CARTA DE TRABAJO'), (3, 'TITULO')");
        srv.Exec("INSERT INTO PR_TIRF (CODITIPO, CODITIRL, ESTASOLI, CODIREFI, REQUOBLI, REQUESCA) VALUES "
                 "(1, 1, 'P', 1, 1, 1), (1, 1, 'P', 2, 0, 0), (1, 1, 'A', 3, 1, 0), (1, 2, 'P', 1, 0, 0), "
                 "(1, 4, 'P', 1, 1, 0)");
        fixture::Inserta_Con_Codigos(srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1, APELCLI2",
                                     "(20, 'C20', 'ANA', 'PEREZ', 'DIAZ'), (30, 'C30', 'JOSE', 'MARTE', ''), "
                                     "(31, 'C31', 'RITA', 'CRUZ', ''), (32, 'C32', 'LEO', 'VEGA', ''), "
                                     "(40, 'C40', 'EVA', 'LUNA', '')");
        fixture::Inserta_Con_Codigos(srv, "PR_SOLI", "CODISOLI, CODIEMPR, NUMESOLI, CLIESOLI, CODITIPO, ESTASOLI",
                                     "(1, 1, '0000123', 20, 1, 'P')");
        srv.Exec("INSERT INTO GE_COUS (CODIEMPR, CODIUSUA, REFIDIGI) VALUES (1, 3, 1)");
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Usuario = 3;
    }

    void Codeudor(int32_t cliente, char clase) {
        std::string l(110, ' ');
        l[37] = clase;
        const std::string c = std::to_string(cliente);
        l.replace(100, c.size(), c);
        codeudores.AddItem(l);
    }

    std::string Carpeta(const std::string& resto) const { return raiz.string() + "\\" + resto; }

    std::vector<std::vector<vb::Variant>> Filas(const std::string& condicion = "") {
        return srv.Rows("SELECT CODISOPE, CODIREFI, ESTASOLI, ISNULL(ESTABORR, 0), CARPARCH, NOMBCLIE, APELCLI1, "
                        "USUAAUTO, MARCREGI FROM TEMP_PR_SORF WHERE NUMEMAQU = " +
                        std::to_string(kTrabajo) + condicion + " ORDER BY CODITIRL, CODISOPE, ESTASOLI, CODIREFI");
    }
    int Cuenta(const std::string& sql) { return vb::CLng(srv.Value(sql)); }
};

// Parties in 110-character blocks: code 10, first name 60, two surnames 20
// each; "TRUE" at 331 brings the guarantors in.
std::string Personas(std::initializer_list<std::tuple<int, const char*, const char*>> partes, bool garantes = false) {
    std::string t;
    for (const auto& [codigo, nombre, apellido] : partes) {
        std::string b(110, ' ');
        const std::string c = codigo ? std::to_string(codigo) : "0";
        b.replace(0, c.size(), c);
        b.replace(10, std::string(nombre).size(), nombre);
        b.replace(70, std::string(apellido).size(), apellido);
        t += b;
    }
    t.resize(330, ' ');
    return t + (garantes ? "TRUE      " : "          ");
}

std::string Texto(const vb::Variant& v) { return v.IsNull() ? "Null" : vb::CStr(v); }

TEST(Requisitos, SincronizacionConLosRelacionadosYRegistro) {
    Requisitos e;
    e.Codeudor(30, 'G');
    e.Codeudor(32, 'F');
    e.Codeudor(31, 'G');
    const std::string tipeado = Personas({{0, "LUIS", "GOMEZ"}, {0, "", ""}, {0, "", ""}});
    auto sincroniza = [&](int32_t solicitud, int32_t cosolicitante) {
        return e.p.DocumentosFisicos_VerificaRelacionados(kTrabajo, 1, solicitud, 0, cosolicitante, 0, "P",
                                                         e.codeudores, false, false, tipeado);
    };

    // A typed applicant and two guarantors of a new application.
    ASSERT_TRUE(sincroniza(0, 0));
    auto filas = e.Filas();
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(vb::CLng(filas[0][0]), -1);
    EXPECT_EQ(Texto(filas[0][4]), e.Carpeta("REQUISITOS\\TEMP\\50\\0\\En proceso\\Solicitante\\-1\\CEDULA"));
    EXPECT_EQ(Texto(filas[0][5]), "LUIS");
    EXPECT_EQ(Texto(filas[0][6]), "GOMEZ");
    EXPECT_EQ(vb::CLng(filas[0][7]), 3);  // the user may authorise digital requirements
    EXPECT_EQ(vb::CLng(filas[2][0]), 30);
    EXPECT_EQ(Texto(filas[2][4]), e.Carpeta("REQUISITOS\\TEMP\\50\\0\\En proceso\\Garante\\C30\\CEDULA"));
    EXPECT_EQ(Texto(filas[2][5]), "JOSE");
    EXPECT_EQ(vb::CLng(filas[3][0]), 31);

    // Again: nothing to add.
    ASSERT_TRUE(sincroniza(0, 0));
    EXPECT_EQ(e.Filas().size(), 4u);

    // A guarantor marked for removal comes back with its marks when it returns.
    e.srv.Exec("UPDATE TEMP_PR_SORF SET MARCREGI = 1 WHERE CODISOPE = 31");
    ASSERT_TRUE(e.p.DocumentosFisicos_EliminaRelacionado(kTrabajo, 1, 31, 0, false, "", true));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE CODISOPE = 31 AND ESTABORR = 1"), 1);
    ASSERT_TRUE(sincroniza(0, 0));
    filas = e.Filas(" AND CODISOPE = 31");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(vb::CLng(filas[0][3]), 0);
    EXPECT_EQ(vb::CLng(filas[0][8]), 1);

    // Taken off the application it stays marked; a co-applicant who is a
    // customer joins with the customer's names and identification.
    ASSERT_TRUE(e.p.DocumentosFisicos_EliminaRelacionado(kTrabajo, 1, 31, 0, false, "", true));
    e.codeudores.RemoveItem(2);
    ASSERT_TRUE(sincroniza(0, 40));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE CODISOPE = 31 AND ESTABORR = 1"), 1);
    filas = e.Filas(" AND CODISOPE = 40");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(Texto(filas[0][4]), e.Carpeta("REQUISITOS\\TEMP\\50\\0\\En proceso\\Cosolicitante\\C40\\CEDULA"));
    EXPECT_EQ(Texto(filas[0][5]), "EVA");

    // A loan type without physical requirements touches nothing.
    ASSERT_TRUE(e.p.DocumentosFisicos_VerificaRelacionados(kTrabajo, 2, 0, 20, 0, 0, "P", e.codeudores, true, false));
    EXPECT_EQ(e.Filas().size(), 5u);

    // Registered for application 1: live rows stored with their saved
    // folders, the guarantor taken off not stored; registering again adds nothing.
    e.srv.Exec("UPDATE TEMP_PR_SORF SET MARCREGI = 1 WHERE CODISOPE = -1 AND CODIREFI = 1");
    ASSERT_TRUE(e.p.DocumentosFisicos_RegistraDatos(kTrabajo, 1, 1, false));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM PR_SORF WHERE CODISOLI = 1 AND ESTAREQU = 'A'"), 4);
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM PR_SORF WHERE CODISOPE = 31"), 0);
    EXPECT_EQ(Texto(e.srv.Value("SELECT CARPARCH FROM PR_SORF WHERE CODISOPE = -1 AND CODIREFI = 1")),
              e.Carpeta("REQUISITOS\\0000123\\En proceso\\Solicitante\\-1\\CEDULA"));
    EXPECT_EQ(e.Cuenta("SELECT MARCREGI FROM PR_SORF WHERE CODISOPE = -1 AND CODIREFI = 1"), 1);
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE CODISOLI = 1 AND CODISORF > 0"), 4);
    e.srv.Exec("UPDATE TEMP_PR_SORF SET MARCREGI = 1 WHERE CODISOPE = 30");
    ASSERT_TRUE(e.p.DocumentosFisicos_RegistraDatos(kTrabajo, 1, 1, false));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM PR_SORF"), 4);
    EXPECT_EQ(e.Cuenta("SELECT MARCREGI FROM PR_SORF WHERE CODISOPE = 30"), 1);

    // The co-applicant taken off the registered application: its stored row
    // is deactivated. Inside the caller's transaction the caller's rollback
    // undoes it.
    ASSERT_TRUE(e.p.DocumentosFisicos_EliminaRelacionado(kTrabajo, 1, 40, 1, false, "", true));
    TDatCon::ConDat().BeginTrans();
    ASSERT_TRUE(e.p.DocumentosFisicos_RegistraDatos(kTrabajo, 1, 1, true));
    EXPECT_EQ(vb::CLng(TDatCon::ConDat().Execute("SELECT @@TRANCOUNT")(0).Value()), 1);
    TDatCon::ConDat().RollbackTrans();
    EXPECT_EQ(Texto(e.srv.Value("SELECT ESTAREQU FROM PR_SORF WHERE CODISOPE = 40")), "A");
    ASSERT_TRUE(e.p.DocumentosFisicos_RegistraDatos(kTrabajo, 1, 1, false));
    EXPECT_EQ(Texto(e.srv.Value("SELECT ESTAREQU FROM PR_SORF WHERE CODISOPE = 40")), "N");

    // An application that does not exist fails, and the work rows stay.
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    EXPECT_FALSE(e.p.DocumentosFisicos_RegistraDatos(kTrabajo, 1, 99, false));
    EXPECT_EQ(e.Filas().size(), 5u);

    // Clearing the work number leaves nothing.
    ASSERT_TRUE(e.p.DocumentosFisicos_EliminaRelacionado(kTrabajo, 0, 0, 0, true));
    EXPECT_EQ(e.Filas().size(), 0u);
}

TEST(Requisitos, CargaPorRelacionadoYCambioDeEstado) {
    Requisitos e;
    // Stored checklist of application 1: the applicant's card delivered.
    e.srv.Exec("INSERT INTO PR_SORF (CODISOLI, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, ESTAREQU, MARCREGI, "
               "ESCAREGI, CODINOTA, CARPARCH) VALUES (1, 1, 20, 1, 'P', 1, 'A', 1, 1, 7, NULL), "
               "(1, 1, 20, 1, 'P', 2, 'A', 0, 0, NULL, 'X'), (1, 1, 20, 1, 'P', 3, 'N', 1, 0, NULL, NULL)");
    // A party of an application with stored rows gets its stored marks; a
    // kind without stored rows gets the templates with every mark 0; a kind
    // without templates nothing.
    ASSERT_TRUE(e.p.DocumentosFisicos_Cargar(kTrabajo, 1, 1, 20, "SOLI", 0, "P"));
    ASSERT_TRUE(e.p.DocumentosFisicos_Cargar(kTrabajo, 1, 1, 30, "GARA", 0, "P"));
    ASSERT_TRUE(e.p.DocumentosFisicos_Cargar(kTrabajo, 1, 1, -3, "CYSO", 0, "P"));
    auto filas = e.Filas();
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(vb::CLng(filas[0][8]), 1);
    EXPECT_EQ(Texto(filas[1][4]), "X");
    EXPECT_EQ(vb::CLng(filas[2][0]), 30);
    EXPECT_EQ(vb::CLng(filas[2][8]), 0);
    EXPECT_EQ(vb::CLng(filas[2][7]), 3);

    // Reloading the application replaces the work rows by its active stored rows.
    ASSERT_TRUE(e.p.DocumentosFisicos_CargaRelacionados(kTrabajo, 1));
    filas = e.Filas();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(Texto(filas[0][4]), "");  // a Null folder reads empty

    // Accepted: the templates of "A" for each party of the persons text;
    // guarantors only with "TRUE" at 331.
    e.srv.Exec("INSERT INTO PR_TIRF (CODITIPO, CODITIRL, ESTASOLI, CODIREFI) VALUES (1, 4, 'A', 3)");
    e.Codeudor(30, 'G');
    e.Codeudor(32, 'F');
    ASSERT_TRUE(e.p.DocumentosFisicos_AgregaRequisitos_CambioEstado(
        kTrabajo, 1, 1, "A", e.codeudores, Personas({{20, "", ""}, {0, "", ""}, {0, "RAUL", "PIA"}}, false)));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE NUMEMAQU = 50 AND ESTASOLI = 'A'"), 1);
    ASSERT_TRUE(e.p.DocumentosFisicos_AgregaRequisitos_CambioEstado(
        kTrabajo, 1, 1, "A", e.codeudores, Personas({{0, "", ""}, {0, "", ""}, {0, "", ""}}, true)));
    filas = e.Filas(" AND ESTASOLI = 'A'");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CLng(filas[1][0]), 30);
    EXPECT_EQ(Texto(filas[1][5]), "JOSE");

    // A typed applicant named later; removing one state of a party.
    ASSERT_TRUE(e.p.DocumentosFisicos_Cargar(kTrabajo, 0, 1, -1, "SOLI", 0, "P"));
    ASSERT_TRUE(e.p.DocumentosFisicos_ActualizaNombreRelacionado(kTrabajo, 1, -1, "O'NEIL", "ROSA", ""));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE CODISOPE = -1 AND NOMBCLIE = 'O''NEIL'"), 2);
    ASSERT_TRUE(e.p.DocumentosFisicos_EliminaRelacionado(kTrabajo, 1, 20, 1, false, "A"));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE CODISOPE = 20"), 2);
}

TEST(Requisitos, ObligatoriosDeLosRelacionadosAusentes) {
    Requisitos e;
    std::vector<std::string> hallazgos;
    ASSERT_TRUE(e.p.DocumentosFisicos_VerificaRelacionadosObligatorios(1, "P", true, false, false, false, &hallazgos));
    EXPECT_EQ(hallazgos, (std::vector<std::string>{
                             "Existen requisitos físicos obligatorios para el garante. Debe indicar el mismo."}));
    ASSERT_TRUE(e.p.DocumentosFisicos_VerificaRelacionadosObligatorios(1, "P", false, true, true, true, &hallazgos));
    EXPECT_EQ(hallazgos,
              (std::vector<std::string>{
                  "Existen requisitos físicos obligatorios para el solicitante. Debe indicar el mismo.",
                  "Existen requisitos físicos obligatorios posteriores  para el solicitante. Debe indicar el mismo."}));
}

TEST(Requisitos, SelectoresYResumenPorEstado) {
    Requisitos e;
    forms::Form f("Fprsoli_refi");
    forms::ComboBox tipos(&f, "Ctirl");
    forms::ComboBox partes(&f, "Cpart");
    forms::ListView resumen(&f, "Lresu");
    for (int i = 0; i < 5; ++i) resumen.AddColumn();

    ASSERT_TRUE(e.p.DocumentosFisicos_CargarTipoRelacionados(1, tipos, 0));
    ASSERT_EQ(tipos.ListCount(), 3);  // SOLI, COSO, GARA have templates
    EXPECT_EQ(tipos.List(2).substr(40), "4         GARA      ");
    ASSERT_TRUE(e.p.DocumentosFisicos_CargarTipoRelacionados(1, tipos, 1));
    EXPECT_EQ(tipos.ListCount(), 0);  // application 1 has no stored rows yet

    // Party 20: five rows in process, three delivered; a typed applicant;
    // guarantor 30 marked for removal.
    e.srv.Exec("INSERT INTO TEMP_PR_SORF (NUMEMAQU, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, MARCREGI, "
               "ESTABORR, NOMBCLIE, APELCLI1, APELCLI2) VALUES (50, 1, 20, 1, 'P', 1, 1, 0, NULL, NULL, NULL), "
               "(50, 1, 20, 1, 'P', 2, 1, 0, NULL, NULL, NULL), (50, 1, 20, 1, 'P', 3, 1, NULL, NULL, NULL, NULL), "
               "(50, 1, 20, 1, 'P', 4, 0, 0, NULL, NULL, NULL), (50, 1, 20, 1, 'P', 5, 0, 0, NULL, NULL, NULL), "
               "(50, 1, -1, 1, 'P', 1, 0, 0, 'LUIS', 'GOMEZ', 'SOTO'), (50, 1, 30, 4, 'P', 1, 1, 1, NULL, NULL, NULL)");
    ASSERT_TRUE(e.p.DocumentosFisicos_Inicia(20, kTrabajo, resumen));
    ASSERT_EQ(resumen.ItemCount(), 1);
    const forms::ListItem& l = resumen.Item(1);
    EXPECT_EQ(l.Text, "1");
    EXPECT_EQ(l.SubItems(1), "En proceso");
    EXPECT_EQ(l.SubItems(2), "3");
    EXPECT_EQ(l.SubItems(3), "5");
    EXPECT_EQ(l.SubItems(4), "P");
    EXPECT_EQ(resumen.Column(5).Width, 0);
    ASSERT_TRUE(e.p.DocumentosFisicos_Inicia(30, kTrabajo, resumen));
    EXPECT_EQ(resumen.ItemCount(), 0);  // marked for removal

    ASSERT_TRUE(e.p.DocumentosFisicos_CargarTipoRelacionados2(kTrabajo, tipos));
    ASSERT_EQ(tipos.ListCount(), 2);
    ASSERT_TRUE(e.p.DocumentosFisicos_CargarRelacionados2(kTrabajo, 1, 1, partes));
    ASSERT_EQ(partes.ListCount(), 2);
    EXPECT_EQ(partes.List(0), std::string("LUIS GOMEZ SOTO") + std::string(25, ' ') + "-1        N         ");
    EXPECT_EQ(partes.List(1).substr(0, 15), "ANA PEREZ DIAZ ");
    EXPECT_EQ(partes.List(1).substr(40), "20        N         ");
    ASSERT_TRUE(e.p.DocumentosFisicos_CargarRelacionados2(kTrabajo, 4, 1, partes));
    ASSERT_EQ(partes.ListCount(), 1);  // still listed, and no guarantor of the application any more
    EXPECT_EQ(partes.List(0).substr(40), "30        S         ");

    // The applicant replaced by another customer is shown as excluded.
    e.srv.Exec("UPDATE PR_SOLI SET CLIESOLI = 21 WHERE CODISOLI = 1");
    EXPECT_EQ(e.p.Solicitud_Relacionado_verifica_EstadoExcluido(1, 1, 20), "S");
    EXPECT_EQ(e.p.Solicitud_Relacionado_verifica_EstadoExcluido(1, 1, 21), "N");
    e.srv.Exec("INSERT INTO PR_SOCY (CODISOLI, CLIECONY, ORIGREFE) VALUES (1, 40, 'N')");
    EXPECT_EQ(e.p.Solicitud_Relacionado_verifica_EstadoExcluido(1, 3, 40), "S");
    EXPECT_EQ(e.p.Solicitud_Relacionado_verifica_EstadoExcluido(1, 3, -3), "N");
}

TEST(Requisitos, CarpetasDeArchivosEscaneados) {
    Requisitos e;
    const fs::path temporal = e.raiz / "REQUISITOS" / "TEMP" / "50";
    auto archivo = [](const fs::path& carpeta, const char* nombre, const char* texto) {
        fs::create_directories(carpeta);
        std::ofstream(carpeta / nombre) << texto;
    };
    const fs::path requisito = fs::path("En proceso") / "Solicitante" / "-1" / "CEDULA";

    // Nothing gathered yet: nothing to save, nothing to discard.
    EXPECT_FALSE(e.p.DocumentosFisicos_ArchivosGuarda(kTrabajo, 1, 1));
    EXPECT_TRUE(e.p.DocumentosFisicos_ArchivosBorraTemp(kTrabajo, 1, ""));

    // Files gathered before the application had its number go to its saved
    // folder, and the workstation's tree goes.
    archivo(temporal / "0" / requisito, "cedula.pdf", "frente");
    ASSERT_TRUE(e.p.DocumentosFisicos_ArchivosGuarda(kTrabajo, 1, 1));
    const fs::path guardada = e.raiz / "REQUISITOS" / "0000123";
    EXPECT_TRUE(fs::exists(guardada / requisito / "cedula.pdf"));
    EXPECT_FALSE(fs::exists(temporal));

    // Reopened by another workstation: the saved folder is copied into its
    // tree and the work rows point there; a second reopening changes nothing.
    e.srv.Exec("INSERT INTO PR_SORF (CODISOLI, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, ESTAREQU, MARCREGI, "
               "CARPARCH) VALUES (1, 1, -1, 1, 'P', 1, 'A', 1, '" +
               e.Carpeta("REQUISITOS\\0000123\\En proceso\\Solicitante\\-1\\CEDULA") + "')");
    ASSERT_TRUE(e.p.DocumentosFisicos_CargaRelacionados(60, 1));
    ASSERT_TRUE(e.p.DocumentosFisicos_ArchivosCargaTemp(60, 0, 1, "P"));
    const fs::path otra = e.raiz / "REQUISITOS" / "TEMP" / "60";
    EXPECT_TRUE(fs::exists(otra / "0000123" / requisito / "cedula.pdf"));
    const std::string apuntada = e.Carpeta("REQUISITOS\\TEMP\\60\\0000123\\En proceso\\Solicitante\\-1\\CEDULA");
    EXPECT_EQ(Texto(e.srv.Value("SELECT CARPARCH FROM TEMP_PR_SORF WHERE NUMEMAQU = 60")), apuntada);
    ASSERT_TRUE(e.p.DocumentosFisicos_ArchivosCargaTemp(60, 0, 1, "P"));
    EXPECT_EQ(Texto(e.srv.Value("SELECT CARPARCH FROM TEMP_PR_SORF WHERE NUMEMAQU = 60")), apuntada);

    // A new scan saved under the number overwrites the saved copy of the same name.
    archivo(otra / "0000123" / requisito, "cedula.pdf", "frente y dorso");
    ASSERT_TRUE(e.p.DocumentosFisicos_ArchivosGuarda(60, 1, 1));
    std::ifstream leido(guardada / requisito / "cedula.pdf");
    std::string contenido;
    std::getline(leido, contenido);
    EXPECT_EQ(contenido, "frente y dorso");

    // Discarded when the window closes.
    archivo(otra / "0000123", "borrador.pdf", "x");
    ASSERT_TRUE(e.p.DocumentosFisicos_ArchivosBorraTemp(60, 1, ""));
    EXPECT_FALSE(fs::exists(otra));
    EXPECT_TRUE(fs::exists(guardada));

    // A blank documents root: nothing to save.
    archivo(temporal / "0", "x.pdf", "x");
    e.srv.Exec("UPDATE AD_CONF SET RUTAGARA = '  ' WHERE CODIEMPR = 1");
    EXPECT_TRUE(e.p.DocumentosFisicos_ArchivosGuarda(kTrabajo, 1, 1));
    EXPECT_TRUE(fs::exists(temporal / "0" / "x.pdf"));
}

TEST(Requisitos, UnaClaveQueSaleDeLaCarpetaSeRechaza) {
    Requisitos e;
    const fs::path fuera = fs::path(e.srv.Root()) / "fuera";
    fs::create_directories(fuera);
    std::ofstream(fuera / "nomina.xls") << "x";
    fs::create_directories(e.raiz / "REQUISITOS" / "TEMP" / "50" / "0");

    // An application number that climbs out of the folder.
    e.srv.Exec("UPDATE PR_SOLI SET NUMESOLI = '..\\..\\fuera' WHERE CODISOLI = 1");
    EXPECT_FALSE(e.p.DocumentosFisicos_ArchivosGuarda(kTrabajo, 1, 1));
    ASSERT_FALSE(e.sesion.Mensajes().empty());
    EXPECT_NE(e.sesion.Mensajes().back().find("queda fuera de la carpeta de requisitos"), std::string::npos)
        << e.sesion.Mensajes().back();
    EXPECT_TRUE(fs::exists(e.raiz / "REQUISITOS" / "TEMP" / "50" / "0"));
    EXPECT_EQ(fs::directory_iterator(fuera)->path().filename(), "nomina.xls");

    // A folder to discard outside the requisites tree.
    for (const std::string& carpeta : {e.Carpeta("REQUISITOS\\TEMP\\..\\..\\..\\fuera"), e.Carpeta("REQUISITOS"),
                                       (fuera).string()}) {
            EXPECT_FALSE(e.p.DocumentosFisicos_ArchivosBorraTemp(kTrabajo, 1, carpeta)) << carpeta;
    }
    EXPECT_TRUE(fs::exists(fuera / "nomina.xls"));
    EXPECT_TRUE(fs::exists(e.raiz / "REQUISITOS"));

    // A stored folder naming the application through a climbing key.
    e.srv.Exec("INSERT INTO TEMP_PR_SORF (NUMEMAQU, CODISOLI, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, "
               "ESTAREQU, ESTABORR, CARPARCH) VALUES (70, 1, 1, 20, 1, 'P', 1, 'A', 0, '" +
               e.Carpeta("REQUISITOS\\..\\..\\fuera\\x") + "')");
    EXPECT_FALSE(e.p.DocumentosFisicos_ArchivosCargaTemp(70, 0, 1, "P"));
    EXPECT_TRUE(fs::exists(fuera / "nomina.xls"));
    EXPECT_EQ(std::distance(fs::directory_iterator(fuera), fs::directory_iterator()), 1);

    // A requirement whose description would climb gets no folder and no row.
    e.srv.Exec("UPDATE PR_SOLI SET NUMESOLI = '0000123' WHERE CODISOLI = 1");
    e.srv.Exec("UPDATE GE_REFI SET DESCREFI = '..\\..\\..\\..\\fuera' WHERE CODIREFI = 2");
    EXPECT_FALSE(e.p.DocumentosFisicos_VerificaRelacionados(80, 1, 1, 20, 0, 0, "P", e.codeudores, false, false));
    EXPECT_EQ(e.Cuenta("SELECT COUNT(*) FROM TEMP_PR_SORF WHERE NUMEMAQU = 80 AND CODIREFI = 2"), 0);
}

}  // namespace
