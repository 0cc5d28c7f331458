// The general switches of the settings row, the disbursement and bank locks,
// the closing history, module control and the security questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

using prueba::Entorno;

std::string Fila(Entorno& e, const std::string& sql) {
    std::string r;
    for (const auto& fila : e.srv.Rows(sql)) {
        for (const auto& v : fila) r += prueba::Muestra(v) + "|";
        r += ";";
    }
    return r;
}

TEST(Interruptores, TheSettingsRowSwitchesAreSetAndRead) {
    Entorno e;
    TConCon r;
    // Without a row: Busca2 answers with both switches cleared and the rest as passed.
    int16_t titulo = 5, grado = 5, subagente = 3;
    std::string ruta = "C:\\EXPE";
    ASSERT_TRUE(r.Config_Gen_Busca2(titulo, grado, ruta, subagente));
    EXPECT_EQ(titulo, 0);
    EXPECT_EQ(grado, 0);
    EXPECT_EQ(ruta, "C:\\EXPE");
    EXPECT_EQ(subagente, 3);
    // The closing switches change nothing while the table is empty.
    EXPECT_TRUE(r.Config_Gen_CierreAutomatico(true));
    EXPECT_TRUE(r.Config_Gen_ProcesoCierre(true));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM A_CONSCONF").ToLong(), 0);
    EXPECT_FALSE(r.Config_Gen_EsProcesoCierre());

    // Actualiza creates the row with the automatic closing unavailable...
    ASSERT_TRUE(r.Config_Gen_Actualiza(-1, "#-##-###", 1, 0));
    EXPECT_EQ(Fila(e, "SELECT CATACONS, ESTRCATA, DATASYNC, BOCIEDIA, CIERDISP FROM A_CONSCONF"),
              "1|#-##-###|1|0|0|;");
    // ...and on an existing row changes only its four columns.
    e.srv.Exec("UPDATE A_CONSCONF SET CIERDISP = 1, OBLITITU = 1, OBLIGRAC = 1, RUTAEXPE = 'D:\\X', SUBAGENT = 1");
    ASSERT_TRUE(r.Config_Gen_Actualiza(0, "##", 0, 1));
    EXPECT_EQ(Fila(e, "SELECT CATACONS, ESTRCATA, DATASYNC, BOCIEDIA, CIERDISP, COUNT(*) FROM A_CONSCONF "
                      "GROUP BY CATACONS, ESTRCATA, DATASYNC, BOCIEDIA, CIERDISP"),
              "0|##|0|1|1|1|;");
    ASSERT_TRUE(r.Config_Gen_Busca2(titulo, grado, ruta, subagente));
    EXPECT_EQ(titulo, 1);
    EXPECT_EQ(grado, 1);
    EXPECT_EQ(ruta, "D:\\X");
    EXPECT_EQ(subagente, 1);

    ASSERT_TRUE(r.Config_Gen_ProcesoCierre(true));
    EXPECT_TRUE(r.Config_Gen_EsProcesoCierre());
    ASSERT_TRUE(r.Config_Gen_ProcesoCierre(false));
    EXPECT_FALSE(r.Config_Gen_EsProcesoCierre());

    struct Caso {
        int auto_, disp, caja;
        bool due;
    };
    for (const Caso& c : {Caso{1, 0, 0, false}, Caso{1, 0, 1, true}, Caso{1, 1, 0, true}, Caso{0, 1, 1, false}}) {
        e.srv.Exec("UPDATE A_CONSCONF SET CIERAUTO = " + std::to_string(c.auto_) + ", CIAUCAJA = " +
                   std::to_string(c.caja));
        ASSERT_TRUE(r.Config_Gen_CierreAutomatico(c.disp != 0));
        EXPECT_EQ(r.Config_Gen_EsCierreAuto(), c.due) << c.auto_ << c.disp << c.caja;
    }
}

TEST(Interruptores, TheDisbursementLockBelongsToWhoTookIt) {
    Entorno e;
    TConCon r;
    e.srv.Exec("INSERT INTO A_CONTMODU (CODIEMPR, BLOQDESE) VALUES (1, 0), (2, 0)");
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Usuario = 9;
    EXPECT_TRUE(r.Config_Gen_BloqueoDesembolso("V", 0));
    ASSERT_TRUE(r.Config_Gen_BloqueoDesembolso("B", 0));
    EXPECT_EQ(e.srv.Value("SELECT BLOQDESE FROM A_CONTMODU WHERE CODIEMPR = 1").ToLong(), 9);
    EXPECT_EQ(e.srv.Value("SELECT BLOQDESE FROM A_CONTMODU WHERE CODIEMPR = 2").ToLong(), 0);
    // Any company's lock is seen from another one.
    Sesion::Codigo_Empresa = 2;
    EXPECT_FALSE(r.Config_Gen_BloqueoDesembolso("V", 0));
    Sesion::Codigo_Empresa = 1;
    ASSERT_TRUE(r.Config_Gen_BloqueoDesembolso("D", 7));  // another user's release leaves it
    EXPECT_FALSE(r.Config_Gen_BloqueoDesembolso("V", 0));
    ASSERT_TRUE(r.Config_Gen_BloqueoDesembolso("D", 9));
    EXPECT_TRUE(r.Config_Gen_BloqueoDesembolso("V", 0));
    ASSERT_TRUE(r.Config_Gen_BloqueoDesembolso("B", 0));
    ASSERT_TRUE(r.Config_Gen_BloqueoDesembolso("D", 0));  // 0: any lock of the company
    EXPECT_TRUE(r.Config_Gen_BloqueoDesembolso("V", 0));
    EXPECT_TRUE(r.Config_Gen_BloqueoDesembolso("X", 0));
}

TEST(Interruptores, ABankIsLockedAndUnlocked) {
    Entorno e;
    TConCon r;
    e.Inserta("CH_BANC", "INSERT INTO CH_BANC (CODIBANC, NOMBBANC, BLOQUSUA) VALUES (4, 'Banco', 0)");
    EXPECT_TRUE(r.Config_Gen_BloqueoBanco("V", 4));
    ASSERT_TRUE(r.Config_Gen_BloqueoBanco("B", 4));
    EXPECT_FALSE(r.Config_Gen_BloqueoBanco("V", 4));
    ASSERT_TRUE(r.Config_Gen_BloqueoBanco("D", 4));
    EXPECT_TRUE(r.Config_Gen_BloqueoBanco("V", 4));
    for (const char* accion : {"V", "B", "D"}) EXPECT_TRUE(r.Config_Gen_BloqueoBanco(accion, 99)) << accion;
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM CH_BANC").ToLong(), 1);
    EXPECT_EQ(e.srv.Value("SELECT BLOQUSUA FROM CH_BANC").ToLong(), 0);
}

TEST(HistoricoCierre, ARunIsRecordedWithItsTimesAndARerunTakesItOver) {
    Entorno e;
    TConCon r;
    int32_t anulada = 0;
    bool anulado = false;
    ASSERT_TRUE(r.Historico_Cierre_Guarda(501, anulada, "15/03/2026", "16/03/2026", 7, anulado));
    EXPECT_FALSE(anulado);
    EXPECT_EQ(anulada, 0);
    EXPECT_EQ(Fila(e, "SELECT NUMEMAQU, ESTACIER, CONVERT(VARCHAR(10), FECHPROC, 103), "
                      "CONVERT(VARCHAR(10), FECHCIER, 103), CODIUSUA, HORAFINA, TIEMCIER FROM GE_HICI"),
              "501|A|15/03/2026|16/03/2026|7||0|;");
    const std::string inicio = e.srv.Value("SELECT HORAINIC FROM GE_HICI").ToString();
    ASSERT_EQ(inicio.size(), 13u) << inicio;  // "HH:MM:SS a.m."
    EXPECT_TRUE(inicio.substr(9) == "a.m." || inicio.substr(9) == "p.m.") << inicio;
    EXPECT_EQ(inicio[2], ':');

    // Another run of the same date annuls the first and keeps its work number.
    ASSERT_TRUE(r.Historico_Cierre_Guarda(502, anulada, "15/03/2026", "16/03/2026", 8, anulado));
    EXPECT_TRUE(anulado);
    EXPECT_EQ(anulada, 501);
    EXPECT_EQ(Fila(e, "SELECT NUMEMAQU, ESTACIER, CODIUSUA FROM GE_HICI ORDER BY CODHICIE"),
              "501|N|7|;501|A|8|;");

    // The annulled run's end finds nothing; the running one completes.
    ASSERT_TRUE(r.Historico_Cierre_Actualiza(502, "15/03/2026", 3.0));
    EXPECT_EQ(Fila(e, "SELECT ESTACIER FROM GE_HICI ORDER BY CODHICIE"), "N|;A|;");
    ASSERT_TRUE(r.Historico_Cierre_Actualiza(501, "15/03/2026", 12.3456));
    EXPECT_EQ(Fila(e, "SELECT ESTACIER, TIEMCIER FROM GE_HICI ORDER BY CODHICIE"), "N|0|;C|12.35|;");
    EXPECT_FALSE(e.srv.Value("SELECT SERVNOMB FROM GE_HICI WHERE ESTACIER = 'C'").ToString().empty());
    EXPECT_FALSE(e.srv.Value("SELECT SERVVERS FROM GE_HICI WHERE ESTACIER = 'C'").ToString().empty());
    EXPECT_EQ(e.srv.Value("SELECT LEN(HORAFINA) FROM GE_HICI WHERE ESTACIER = 'C'").ToLong(), 13);

    // A completed run of the date is not touched by a new one.
    anulado = false;
    anulada = 0;
    ASSERT_TRUE(r.Historico_Cierre_Guarda(600, anulada, "15/03/2026", "17/03/2026", 7, anulado));
    EXPECT_FALSE(anulado);
    EXPECT_EQ(Fila(e, "SELECT NUMEMAQU, ESTACIER FROM GE_HICI ORDER BY CODHICIE"), "501|N|;501|C|;600|A|;");
    // Another date is a run of its own.
    ASSERT_TRUE(r.Historico_Cierre_Guarda(601, anulada, "16/03/2026", "17/03/2026", 7, anulado));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM GE_HICI WHERE ESTACIER = 'A'").ToLong(), 2);
}

TEST(ControlModulo, TheRowIsLoadedAndSavedWithTheInstallationsCrmLock) {
    Entorno e;
    TConCon r;
    r.COMO_AHMGA = 5;
    r.COMO_BCRM = 1;
    ASSERT_TRUE(r.ControlModulo_Busca(1));  // no row: nothing changes
    EXPECT_EQ(r.COMO_AHMGA, 5);
    EXPECT_EQ(r.COMO_BCRM, 1);

    // Without the settings row the company's row is saved and the CRM lock is not.
    ASSERT_TRUE(r.ControlModulo_Registra(1));
    EXPECT_EQ(e.srv.Value("SELECT AHORMGRA FROM A_CONTMODU WHERE CODIEMPR = 1").ToLong(), 5);
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM A_CONSCONF").ToLong(), 0);

    e.srv.Exec("INSERT INTO A_CONSCONF (BLOQCRM) VALUES (0)");
    TConCon a;
    int32_t TConCon::*campos[] = {&TConCon::COMO_AHMGA, &TConCon::COMO_AHMGD, &TConCon::COMO_AHVMG,
                                  &TConCon::COMO_AHAI,  &TConCon::COMO_AHCI,  &TConCon::COMO_CIGE,
                                  &TConCon::COMO_INPGR, &TConCon::COMO_CEMGR, &TConCon::COMO_CEVMG,
                                  &TConCon::COMO_CEDID, &TConCon::COMO_BDESE};
    int32_t n = 11;
    for (auto c : campos) a.*c = n++;
    a.COMO_BCRM = 1;
    ASSERT_TRUE(a.ControlModulo_Registra(1));
    EXPECT_EQ(Fila(e, "SELECT AHORMGRA, AHORMGRD, AHORVIMG, AHORAPIN, AHORCAIN, CIERGENE, INVEPAGR, CERTMGRU, "
                      "CERTVIMG, CERTDIDI, BLOQDESE FROM A_CONTMODU WHERE CODIEMPR = 1"),
              "11|12|13|14|15|16|17|18|19|20|21|;");
    // The CRM lock is the installation's: company 2 reads it too.
    e.srv.Exec("INSERT INTO A_CONTMODU (CODIEMPR, AHORMGRA) VALUES (2, NULL)");
    TConCon b;
    b.COMO_AHMGA = 3;
    ASSERT_TRUE(b.ControlModulo_Busca(2));
    EXPECT_EQ(b.COMO_AHMGA, 0);
    EXPECT_EQ(b.COMO_BCRM, 1);
    TConCon c;
    ASSERT_TRUE(c.ControlModulo_Busca(1));
    n = 11;
    for (auto m : campos) EXPECT_EQ(c.*m, n++);
}

class PreguntasSeguridad : public ::testing::Test {
protected:
    void SetUp() override {
        e.srv.Exec("SET IDENTITY_INSERT A_CONSCONF_PREG ON\n"
                   "INSERT INTO A_CONSCONF_PREG (CODIPREG, CODIEMPR, PREGUNTA, ESTAPREG) VALUES "
                   "(1, 1, '¿Nombre de su madre?', 'A'), (2, 1, '¿Ciudad natal?', 'A'), "
                   "(3, 1, '¿Primera escuela?', 'I'), (4, 1, '¿Mascota?', 'A'), (5, 2, '¿Otra empresa?', 'A')\n"
                   "SET IDENTITY_INSERT A_CONSCONF_PREG OFF");
    }
    static std::string Item(const std::string& pregunta, int codigo) {
        std::string p = pregunta;
        while (vb::Len(p) < 150) p += " ";
        std::string c = std::to_string(codigo);
        return p + std::string(10 - c.size(), ' ') + c;
    }
    Entorno e;
    forms::Form ventana{"Fadconf"};
    forms::ListBox lista{&ventana, "Lpreguntas"};
    TConCon r;
};

TEST_F(PreguntasSeguridad, TheListShowsTheQuestionsOfOneState) {
    ASSERT_TRUE(r.Seguridad_BuscaTablaPreguntas(1, "A", lista));
    ASSERT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.List(0), Item("¿Nombre de su madre?", 1));
    ASSERT_TRUE(r.Seguridad_BuscaTablaPreguntas(1, "I", lista));
    ASSERT_EQ(lista.ListCount(), 1);
    EXPECT_EQ(lista.List(0), Item("¿Primera escuela?", 3));
    ASSERT_TRUE(r.Seguridad_BuscaTablaPreguntas(1, "A' OR 'x'='x", lista));
    EXPECT_EQ(lista.ListCount(), 0);
}

TEST_F(PreguntasSeguridad, SavingKeepsExactlyTheListedQuestionsActive) {
    lista.AddItem(Item("¿Ciudad natal?", 2));
    lista.AddItem(Item("¿Primera escuela, de verdad?", 3));  // an inactive one edited back into the list
    lista.AddItem(Item("¿Color favorito?", -1));
    ASSERT_TRUE(r.Seguridad_RegistraTablaPreguntas(1, lista));
    EXPECT_EQ(Fila(e, "SELECT CODIPREG, RTRIM(PREGUNTA), ESTAPREG FROM A_CONSCONF_PREG ORDER BY CODIPREG"),
              "1|¿Nombre de su madre?|I|;2|¿Ciudad natal?|A|;3|¿Primera escuela, de verdad?|A|;"
              "4|¿Mascota?|I|;5|¿Otra empresa?|A|;6|¿Color favorito?|A|;");

    // A code that does not exist fails the save and changes nothing.
    lista.Clear();
    lista.AddItem(Item("¿Nueva?", -1));
    lista.AddItem(Item("¿Perdida?", 77));
    const std::string antes = Fila(e, "SELECT * FROM A_CONSCONF_PREG ORDER BY CODIPREG");
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(r.Seguridad_RegistraTablaPreguntas(1, lista));
    EXPECT_EQ(Fila(e, "SELECT * FROM A_CONSCONF_PREG ORDER BY CODIPREG"), antes);

    // An empty list makes every active question of the company inactive.
    lista.Clear();
    ASSERT_TRUE(r.Seguridad_RegistraTablaPreguntas(1, lista));
    EXPECT_EQ(e.srv.Value("SELECT COUNT(*) FROM A_CONSCONF_PREG WHERE CODIEMPR = 1 AND ESTAPREG = 'A'").ToLong(), 0);
    EXPECT_EQ(e.srv.Value("SELECT ESTAPREG FROM A_CONSCONF_PREG WHERE CODIEMPR = 2").ToString(), "A");
}

}  // namespace
