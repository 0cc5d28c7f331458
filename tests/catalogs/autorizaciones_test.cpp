// The approval of special events: the gate a window asks before it goes
// ahead, the request's life (requested, authorised by a code, used once,
// cancelled, annulled), the decisions' side effects, the requester's window
// and the configuration of which events need approval and who approves them.
#include <gtest/gtest.h>

#include "ado/ado.h"
#include "catalogs/autorizaciones.h"
#include "catalogs/fgesaso.h"
#include "catalogs/fgesoes.h"
#include "catalogs/fprauto_usua.h"
#include "catalogs/tcongen.h"
#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "session/fgevali.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

using forms::Form;

struct Aprobaciones : ::testing::Test {
    prueba::Entorno e;
    TConGen gen;
    forms::ScriptedUser& u = *e.usuario;

    void SetUp() override {
        Autorizaciones::Registra_Ventanas();
        forms::Register<Fgevali>("Fgevali");
        Sesion::Codigo_Empresa = 1;
        Sesion::Codigo_Sucursal = 10;
        Sesion::Codigo_Usuario = 1;
        Sesion::Nombre_Empresa = "COOP. O'HIGGINS";
        e.Inserta("SE_USUA", "CODIUSUA, IDENUSUA, NOMBUSUA",
                  "(1, 'CAJ', 'CAJERO'), (2, 'SUP', 'SUPERVISOR'), (3, 'OTRO', 'OTRO CAJERO')");
        e.srv.Exec(
            "INSERT INTO GE_TISO (CODITISO, DESCTISO, DESCMODU, RENGMODU, TIPOENTI, TIPOOPER) VALUES "
            "(16, 'RETIRO MAYOR AL LIMITE', 'CAJA', 'VISUALIZACION', 'CA_CMOV', ''), "
            "(23, 'OPERACION CLIENTE RESTRINGIDO', 'GENERALES', 'CLIENTES', 'GE_CLIE', ''), "
            "(37, 'IMPRESION ESPECIAL', 'GENERALES', 'CLIENTES', 'GE_CLIE', ''), "
            "(38, 'SOLICITUD SOBRE CLASIFICACION', 'PRESTAMOS', 'APROBACION', 'PR_PRES', 'PR_SOLI'), "
            "(47, 'CLIENTE FUTURO', 'GENERALES', 'CLIENTES', 'GE_CLIE', ''), "
            "(54, 'DEPOSITO ESPECIAL', 'CAJA', 'VISUALIZACION', 'CA_CMOV', '')");
        e.srv.Exec("INSERT INTO GE_TIEM (CODIEMPR, CODITISO, MARCCONT) VALUES (1, 16, 1), (1, 23, 1), (1, 37, 1), "
                   "(1, 38, 1), (1, 47, 1), (1, 54, 0), (2, 54, 1)");
        e.srv.Exec("INSERT INTO GE_TIUS (CODIEMPR, CODITISO, CODIUSUA, MARCCONT) VALUES (1, 16, 2, 1), (1, 38, 2, 1)");
        e.srv.Exec("INSERT INTO GE_AUCL (CODIEMPR, TIPORELA, CODICLIE, CODIUSUA, CODITISO, AUTEMAIL, AUTORSMS) VALUES "
                   "(1, 'US', 0, 2, 16, 1, 0), (1, 'US', 0, 2, 38, 1, 1)");
    }

    // The gate as a cash window asks it: entity 500, no operation, work number 77.
    bool Puerta(int32_t tipo, int32_t& solicitud, std::string& accion, int32_t usuario = 1, int32_t entidad = 500) {
        double tasa = 0;
        return gen.Admautorizaciones_EventoAutorizacion(1, tipo, entidad, usuario, "JUAN PEREZ", "0010000123", 0, 10,
                                                        solicitud, "Monto: 90,000.00|Límite: 50,000.00", 0, "",
                                                        false, 0, tasa, 0, "", 0, 77, accion, 90000);
    }
    // The requester confirms the dialog with a note.
    void Solicita(const std::string& nota) {
        u.whenShown("Fgesaso", [this, nota](Form& f) {
            auto& d = static_cast<Fgesaso&>(f);
            EXPECT_EQ(d.dessol.Text(), "RETIRO MAYOR AL LIMITE");
            EXPECT_EQ(d.notacons.Text(), "Monto: 90,000.00\r\nLímite: 50,000.00");
            u.type(d.Notasol, nota);
            u.click(d.Bautoriza);
        });
    }
    // Types the four digits into the code window and validates.
    void Teclea(Fgevali& v, const std::string& codigo) {
        for (int16_t i = 0; i < 4; ++i) u.type(v.txtCod[i], codigo.substr(static_cast<size_t>(i), 1));
        u.click(v.BValida);
    }
    std::string Estado(int32_t solicitud) {
        return vb::CStr(e.srv.Value("SELECT ESTASOLI FROM GE_SOLI WHERE CODISOLI = " + std::to_string(solicitud)));
    }
    int32_t Codigo_Enviado(int32_t solicitud) {
        return vb::CLng(e.srv.Value("SELECT TOP 1 NUMERAND FROM GE_MAIL WHERE CODISOLI_TISO = " +
                                    std::to_string(solicitud) + " ORDER BY CODIMAIL DESC"));
    }
    int64_t Cuenta(const std::string& sql) { return e.srv.Value(sql).ToLong(); }
};

TEST_F(Aprobaciones, UnaSolicitudSeAutorizaPorCodigoYSirveUnaSolaVez) {
    int32_t codigo = 0;
    std::string accion;
    Solicita("Cliente de confianza");
    EXPECT_FALSE(Puerta(16, codigo, accion));
    EXPECT_EQ(accion, "AU");
    ASSERT_GT(codigo, 0);
    auto fila = e.srv.Rows("SELECT ESTASOLI, TIPOSOLI, CODIENTI, USUASOLI, NOTASOLI, NOTACONS, SECUACCI, MONTSOLI, "
                           "CODISUCU FROM GE_SOLI WHERE CODISOLI = " + std::to_string(codigo));
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(vb::CStr(fila[0][0]), "S");
    EXPECT_EQ(fila[0][1].ToLong(), 16);
    EXPECT_EQ(fila[0][2].ToLong(), 500);
    EXPECT_EQ(fila[0][3].ToLong(), 1);
    EXPECT_EQ(vb::CStr(fila[0][4]), "Cliente de confianza");
    EXPECT_EQ(vb::CStr(fila[0][5]), "Monto: 90,000.00|Límite: 50,000.00");
    EXPECT_EQ(fila[0][6].ToLong(), 77);
    EXPECT_EQ(fila[0][7].ToDouble(), 90000);
    // the approver marked for the type got a four-digit code
    const int32_t enviado = Codigo_Enviado(codigo);
    EXPECT_GE(enviado, 1000);
    EXPECT_LE(enviado, 9999);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GE_MAIL WHERE CODIUSUA = 2 AND CODISOLI_TISO = " + std::to_string(codigo)), 1);

    // asked again, the gate wants the code: blank, wrong, then the right one
    const std::string bueno = std::to_string(enviado);
    const std::string malo = std::to_string(enviado == 9999 ? 1000 : enviado + 1);
    u.whenShown("Fgevali", [&](Form& f) {
        auto& v = static_cast<Fgevali&>(f);
        u.click(v.BValida);
        Teclea(v, malo);
        EXPECT_EQ(v.txtCod[0].Text(), "");
        Teclea(v, bueno);
    });
    int32_t otra = 0;
    EXPECT_TRUE(Puerta(16, otra, accion));
    EXPECT_EQ(otra, codigo);
    auto msgs = e.Mensajes();
    ASSERT_GE(msgs.size(), 2u);
    EXPECT_EQ(msgs[msgs.size() - 2], "El código no puede estar en blanco");
    EXPECT_EQ(msgs.back(), "Código es incorrecto");
    EXPECT_EQ(Estado(codigo), "A");
    EXPECT_EQ(e.srv.Value("SELECT USUAAUTO FROM GE_SOLI WHERE CODISOLI = " + std::to_string(codigo)).ToLong(), 2);
    EXPECT_FALSE(e.srv.Value("SELECT FECHAUTO FROM GE_SOLI WHERE CODISOLI = " + std::to_string(codigo)).IsNull());

    // authorised: every call goes through until the operation is posted
    EXPECT_TRUE(Puerta(16, otra, accion));
    int32_t cliente = -5;
    EXPECT_TRUE(gen.Admautorizaciones_SoliProcesa(1, codigo, "2026/05/06 10:15:00 AM", 1, 4321, cliente));
    EXPECT_EQ(cliente, 0);
    EXPECT_EQ(Estado(codigo), "P");
    EXPECT_EQ(e.srv.Value("SELECT CODIOPER FROM GE_SOLI WHERE CODISOLI = " + std::to_string(codigo)).ToLong(), 4321);

    // used up: the gate raises a new request instead (here the requester cancels the dialog)
    u.whenShown("Fgesaso", [this](Form& f) { u.click(static_cast<Fgesaso&>(f).Bcancela); });
    EXPECT_FALSE(Puerta(16, otra, accion));
    EXPECT_EQ(accion, "CA");
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GE_SOLI"), 1);

    // nor does the old code open the processed request again
    auto v = forms::New<Fgevali>();
    v->CODISOLI = codigo;
    v->USUASOLI = 1;
    u.whenShown("Fgevali", [&](Form& f) {
        Teclea(static_cast<Fgevali&>(f), bueno);
        u.click(static_cast<Fgevali&>(f).BSalida);
    });
    v->Show(forms::vbModal);
    EXPECT_FALSE(v->VALIDO);
    EXPECT_EQ(e.Mensajes().back(), "Código es incorrecto");
    EXPECT_EQ(Estado(codigo), "P");
    EXPECT_EQ(u.pendingScripts(), 0u);
}

TEST_F(Aprobaciones, LoQueLaPuertaHaceSegunLaSolicitudHallada) {
    auto inserta = [&](const std::string& estado, int32_t usuario, int32_t solo, const std::string& nota) {
        e.srv.Exec("INSERT INTO GE_SOLI (CODIEMPR, TIPOSOLI, ESTASOLI, USUASOLI, CODIENTI, CODIOPER, SOLOUSUA, "
                   "NOTAAUTO, CODISUCU) VALUES (1, 16, '" + estado + "', " + std::to_string(usuario) + ", 500, 0, " +
                   std::to_string(solo) + ", '" + nota + "', 10)");
        return vb::CLng(e.srv.Value("SELECT MAX(CODISOLI) FROM GE_SOLI"));
    };
    int32_t codigo = 0;
    std::string accion = "sin tocar";

    // not in force for the company: through, nothing read or raised
    EXPECT_TRUE(Puerta(54, codigo, accion));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(accion, "sin tocar");

    // waiting with no message queued for it
    const int32_t esperando = inserta("S", 1, 0, "");
    EXPECT_FALSE(Puerta(16, codigo, accion));
    EXPECT_EQ(codigo, esperando);
    EXPECT_EQ(e.Mensajes().back(), "La autorización del evento [RETIRO MAYOR AL LIMITE] todavia está en estado Solicitada");

    // authorised for its requester alone, with the supervisor's note shown first
    const int32_t solo = inserta("A", 1, 1, "Solo hoy");
    int notas = 0;
    auto nota = [&](Form& f) {
        EXPECT_EQ(static_cast<forms::TextBox*>(f.FindControl("notacons"))->Text(), "Solo hoy");
        ++notas;
        u.click(*f.FindControl("BSalida"));
    };
    u.whenShown("Fgenota", nota);
    EXPECT_FALSE(Puerta(16, codigo, accion, 3));
    EXPECT_EQ(e.Mensajes().back(),
              "La autorización del evento [RETIRO MAYOR AL LIMITE] solo podrá ser procesada por el usuario que la solicitó");
    u.whenShown("Fgenota", nota);
    EXPECT_TRUE(Puerta(16, codigo, accion, 1));
    EXPECT_EQ(codigo, solo);
    EXPECT_EQ(notas, 2);

    // cancelled: No raises nothing; Yes raises a new one
    const int32_t cancelada = inserta("C", 1, 0, "");
    u.answer(forms::vbNo);
    EXPECT_FALSE(Puerta(16, codigo, accion));
    EXPECT_EQ(Cuenta("SELECT MAX(CODISOLI) FROM GE_SOLI"), cancelada);
    u.answer(forms::vbYes);
    Solicita("otra vez");
    EXPECT_FALSE(Puerta(16, codigo, accion));
    EXPECT_GT(codigo, cancelada);
    EXPECT_EQ(Estado(codigo), "S");

    // annulled: as if there were none
    EXPECT_TRUE(gen.Admautorizaciones_Anula(1, codigo, 1, "2026/05/06 11:00:00 AM"));
    EXPECT_EQ(Estado(codigo), "N");
    const int32_t anulada = codigo;
    Solicita("tercera");
    EXPECT_FALSE(Puerta(16, codigo, accion));
    EXPECT_GT(codigo, anulada);
    EXPECT_FALSE(gen.Admautorizaciones_Anula(1, 99999, 1, "2026/05/06 11:00:00 AM"));
    EXPECT_EQ(u.pendingScripts(), 0u);
    EXPECT_EQ(u.pendingAnswers(), 0u);
}

TEST_F(Aprobaciones, ElSolicitanteEligeALosAprobadores) {
    e.srv.Exec("INSERT INTO PR_SOLI (CODIEMPR, NUMESOLI, CODICARA, CODISUCU) VALUES (1, '0000088', 3, 10)");
    e.srv.Exec("INSERT INTO GE_CAUS (CODICARA, CODISUCU, CODIUSUA) VALUES (3, 10, 2)");
    const int32_t aplicacion = vb::CLng(e.srv.Value("SELECT MAX(CODISOLI) FROM PR_SOLI"));
    u.whenShown("Fgesaso", [this](Form& f) { u.click(static_cast<Fgesaso&>(f).Bautoriza); });
    u.whenShown("Fprauto_usua", [this](Form& f) {
        auto& w = static_cast<Fprauto_usua&>(f);
        ASSERT_EQ(w.Lusua.ListCount(), 2);
        EXPECT_EQ(w.Lusua.List(0), "(Todos)");
        EXPECT_EQ(vb::Trim(w.Lusua.List(1).substr(0, 100)), "SUPERVISOR");
        EXPECT_FALSE(w.BtnSolicitar.Enabled());
        u.choose(w.Lusua, 1);
        EXPECT_TRUE(w.Lusua.Selected(1));
        EXPECT_TRUE(w.Lusua.Selected(0));  // every user chosen: "(Todos)" too
        EXPECT_EQ(w.Filtro_Usuarios(), "AND CODIUSUA IN (0 , 2)");
        u.click(w.BtnSolicitar);
    });
    int32_t codigo = 0;
    std::string accion;
    double tasa = 0;
    EXPECT_FALSE(gen.Admautorizaciones_EventoAutorizacion(1, 38, aplicacion, 1, "JUAN", "0000088", 0, 10, codigo,
                                                          "Monto sobre la clasificacion", 0, "Solicitud:", false, 0,
                                                          tasa, 0, "", 0, 91, accion));
    EXPECT_EQ(u.pendingScripts(), 0u);
    // a message after the registration and one more for the approver chosen, with the concept
    auto filas = e.srv.Rows("SELECT CODIUSUA, ASUNMAIL FROM GE_MAIL WHERE CODISOLI_TISO = " + std::to_string(codigo) +
                            " ORDER BY CODIMAIL");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1][0].ToLong(), 2);
    EXPECT_NE(vb::CStr(filas[1][1]).find("Solicitud:0000088"), std::string::npos);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TMP_FILT"), 0);  // the choice is read once

    std::string entidad;
    int32_t cartera = 0, sucursal = 0;
    bool mostrar = true;
    gen.Seleccion_UsuarioAutoriza(16, 500, cartera, entidad, sucursal, mostrar);
    EXPECT_FALSE(mostrar);  // the entity of a cash event is no loan
}

TEST_F(Aprobaciones, DecisionesAnulacionesYConsultas) {
    e.Inserta("GE_CLIE", "CODICLIE, NOMBCLIE, CLIEFUTU", "(40, 'ANA', 1)");
    e.srv.Exec(
        "INSERT INTO GE_SOLI (CODIEMPR, TIPOSOLI, ESTASOLI, CODIENTI, CODIOPER, SECUACCI, CODICLIE, NOTASOLI, CODISUCU) "
        "VALUES (1, 37, 'S', 9, 600, 5, 0, '', 10), (2, 37, 'S', 9, 600, 5, 0, '', 10), (1, 37, 'S', 9, 601, 5, 0, '', 10), "
        "(1, 47, 'S', 40, 0, 0, 40, '', 10), (1, 23, 'S', 40, 0, 0, 40, '" + std::string(240, 'x') + "', 10), "
        "(1, 23, 'A', 40, 0, 0, 40, '', 10), (1, 23, 'S', 40, 0, 0, 41, '', 10)");
    e.srv.Exec("INSERT INTO GE_MAIL (CODISOLI_TISO, CODIUSUA, NUMERAND, ESTAMAIL) VALUES (1, 2, 1234, 'P'), (4, 2, 5678, 'P')");

    // deciding one of type 37 annuls its siblings of the same operation in every company
    EXPECT_TRUE(gen.Admautorizaciones_SoliAutorizaCancela(1, 1, "A", 2, "Visto", 0, "2026/05/06 09:00:00 AM",
                                                          "2026/05/06 09:00:05 AM", 10));
    EXPECT_EQ(Estado(1), "A");
    EXPECT_EQ(Estado(2), "N");
    EXPECT_EQ(Estado(3), "S");  // another operation
    EXPECT_NE(vb::CStr(e.srv.Value("SELECT NOTACONS FROM GE_SOLI WHERE CODISOLI = 2")).find("COOP. O'HIGGINS"),
              std::string::npos);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTAMAIL FROM GE_MAIL WHERE CODISOLI_TISO = 1")), "X");
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTAMAIL FROM GE_MAIL WHERE CODISOLI_TISO = 4")), "P");

    // type 47 clears the customer's flag, refused as well as authorised
    EXPECT_TRUE(gen.Admautorizaciones_SoliAutorizaCancela(1, 4, "C", 2, "No", 0, "", "", 10));
    EXPECT_EQ(e.srv.Value("SELECT CLIEFUTU FROM GE_CLIE WHERE CODICLIE = 40").ToLong(), 0);
    EXPECT_FALSE(gen.Admautorizaciones_SoliAutorizaCancela(1, 99999, "A", 2, "", 0, "", "", 10));

    // the unused type-23 requests of one customer, notes kept within 250 characters
    EXPECT_FALSE(gen.AdmAutorizaciones_AnulaSinUso(1, "23", "06/05/2026", 0, 1));
    EXPECT_FALSE(gen.AdmAutorizaciones_AnulaSinUso(1, "47", "06/05/2026", 40, 1));
    EXPECT_TRUE(gen.AdmAutorizaciones_AnulaSinUso(1, "23", "06/05/2026", 40, 1));
    EXPECT_EQ(Estado(5), "N");
    EXPECT_EQ(Estado(6), "A");
    EXPECT_EQ(Estado(7), "S");
    const std::string nota = vb::CStr(e.srv.Value("SELECT NOTASOLI FROM GE_SOLI WHERE CODISOLI = 5"));
    EXPECT_EQ(nota, std::string(240, 'x') + " (ANULADA");  // cut to 250, then trimmed

    // the lookup sees the latest request of the key only; 23 filters by customer
    int32_t codigo = 0, solo = 0, usuario = 0;
    std::string notaauto, estado;
    double tasa = 3;
    EXPECT_TRUE(gen.Admautorizaciones_SolicitudEstado(1, 23, 40, codigo, notaauto, estado, solo, usuario,
                                                      vb::Variant(0), tasa, 40));
    EXPECT_EQ(codigo, 6);
    EXPECT_EQ(tasa, 0);
    EXPECT_TRUE(gen.Admautorizaciones_SolicitudEstado(1, 23, 40, codigo, notaauto, estado, solo, usuario,
                                                      vb::Variant(0), tasa, 0));
    EXPECT_EQ(codigo, 7);
    int32_t cliente = 0;
    gen.Admautorizaciones_SoliProcesa(1, 7, "", 1, 0, cliente);
    EXPECT_EQ(cliente, 41);
    codigo = -1;
    EXPECT_FALSE(gen.Admautorizaciones_SolicitudEstado(1, 23, 40, codigo, notaauto, estado, solo, usuario,
                                                       vb::Variant(0), tasa, 0));
    EXPECT_EQ(codigo, -1);  // processed counts as none, the outputs keep what they held

    // a later request of the key that is not annulled
    std::string siguiente;
    EXPECT_TRUE(gen.Solicitud_Reincidente(1, 5, 23, 40, vb::Variant(0), siguiente));
    EXPECT_EQ(siguiente, "A");
    EXPECT_FALSE(gen.Solicitud_Reincidente(1, 7, 23, 40, vb::Variant(0), siguiente));
    EXPECT_TRUE(gen.AdmAutorizaciones_UsuarioPuedeAutorizar(2, 16));
    EXPECT_FALSE(gen.AdmAutorizaciones_UsuarioPuedeAutorizar(3, 16));
    std::string desc;
    EXPECT_TRUE(gen.Admautorizaciones_ValidaAplicaSolicitud(1, 16, desc));
    EXPECT_EQ(desc, "RETIRO MAYOR AL LIMITE");
    EXPECT_FALSE(gen.Admautorizaciones_ValidaAplicaSolicitud(1, 54, desc));
}

TEST_F(Aprobaciones, VentanaDelSolicitantePorEstado) {
    e.srv.Exec(
        "INSERT INTO GE_SOLI (CODIEMPR, TIPOSOLI, ESTASOLI, USUASOLI, CODIENTI, CODIOPER, SOLOUSUA, CODISUCU, NOTAAUTO) "
        "VALUES (1, 16, 'S', 1, 500, 0, 0, 10, ''), (1, 16, 'A', 1, 501, 7, 0, 10, 'Aprobado'), "
        "(1, 16, 'C', 1, 502, 0, 0, 10, ''), (1, 16, 'P', 1, 503, 0, 0, 10, ''), (1, 16, 'N', 1, 504, 0, 0, 10, ''), "
        "(1, 16, 'A', 3, 505, 0, 1, 10, ''), (1, 16, 'A', 1, 506, 0, 0, 20, ''), (1, 16, 'S', 3, 507, 0, 0, 10, '')");
    auto w = forms::New<Fgesoes>();
    w->Enproceso = -1;
    w->FILTRO = " AND DESCMODU = 'CAJA'";
    u.whenShown("Fgesoes", [&](Form&) {
        // opens on the authorised ones of this branch that this user may see
        EXPECT_EQ(w->Cesta.Text(), "A-Autorizadas");
        EXPECT_EQ(w->Dbusca.RowCount(), 1);
        u.choose(w->Cesta, "(Todas)");
        EXPECT_EQ(w->Dbusca.RowCount(), 6);
        u.choose(w->Cesta, "P-Procesadas");
        w->Dbusca.UserRowClick(0);
        u.click(w->Belige);
        EXPECT_EQ(e.Mensajes().back(), "Esta solicitud ya se procesó");
        // another user's waiting request cannot be cancelled from here; one's own can
        u.choose(w->Cesta, "S-Solicitadas");
        ASSERT_EQ(w->Dbusca.RowCount(), 2);
        w->Dbusca.UserRowClick(1);
        u.click(w->Bcancela);
        EXPECT_EQ(e.Mensajes().back(), "Solicitud Solo podrá ser cancelada por el usuario que la solicitó");
        w->Dbusca.UserRowClick(0);
        u.click(w->Belige);
        EXPECT_EQ(e.Mensajes().back(), "Esta solicitud todavía está en estado Solicitada");
        u.answer(forms::vbYes);
        u.click(w->Bcancela);
        EXPECT_EQ(w->Dbusca.RowCount(), 1);
        // the authorised one is chosen once its detail was shown
        u.choose(w->Cesta, "A-Autorizadas");
        w->Dbusca.UserRowClick(0);
        EXPECT_EQ(w->notaut.Text(), "Aprobado");
        u.click(w->Belige);
    });
    w->Show(forms::vbModal);
    EXPECT_EQ(u.pendingScripts(), 0u);
    EXPECT_EQ(w->CODIENTI, 501);
    EXPECT_EQ(w->TIPOSOLI, 16);
    EXPECT_EQ(w->CODIOPER, 7);
    EXPECT_EQ(Estado(1), "C");
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT NOTAAUTO FROM GE_SOLI WHERE CODISOLI = 1")),
              "Solicitud cancelada por el usuario");
    EXPECT_EQ(e.srv.Value("SELECT SOLOUSUA FROM GE_SOLI WHERE CODISOLI = 1").ToLong(), 1);
}

TEST_F(Aprobaciones, ConfiguracionDeEventosYAprobadores) {
    auto f = std::make_shared<Form>("Fconfig");
    forms::ListBox lista{f.get(), "Lista"};
    lista.Style(1);
    lista.MultiSelect(1);
    gen.Administracionautorizaciones_Carga(lista, "CAJA");
    ASSERT_EQ(lista.ListCount(), 3);  // the group heading, then its two types
    EXPECT_EQ(prueba::Pad("VISUALIZACION", 100) + prueba::Pad("0", 10), lista.List(0));
    EXPECT_TRUE(lista.Selected(0));
    gen.Administracionautorizaciones_MarcaLST(1, lista, "CAJA");
    EXPECT_TRUE(lista.Selected(1));   // 16 in force
    EXPECT_FALSE(lista.Selected(2));  // 54 not for this company
    lista.Selected(1, false);
    lista.Selected(2, true);
    EXPECT_TRUE(gen.Administracionautorizaciones_Registra(1, lista, 2, "2026/05/06 08:00:00 AM"));
    EXPECT_EQ(Cuenta("SELECT MARCCONT FROM GE_TIEM WHERE CODIEMPR = 1 AND CODITISO = 16"), 0);
    EXPECT_EQ(Cuenta("SELECT MARCCONT FROM GE_TIEM WHERE CODIEMPR = 1 AND CODITISO = 54"), 1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GE_TIEM"), 7);

    // a user who no longer authorises a type loses its code setting, and with
    // no type left on both channels, the portfolios the user attended
    e.srv.Exec("INSERT INTO GE_CAUS (CODICARA, CODISUCU, CODIUSUA) VALUES (3, 10, 2)");
    gen.Administracionautorizaciones_UsuarioCarga(1, lista, "PRESTAMOS");
    ASSERT_EQ(lista.ListCount(), 2);
    gen.Administracionautorizaciones_UsuarioMarcaLST(1, 2, lista, "PRESTAMOS");
    EXPECT_TRUE(lista.Selected(1));
    lista.Selected(1, false);
    EXPECT_TRUE(gen.Administracionautorizaciones_UsuarioRegistra(1, 2, lista, "2026/05/06 08:00:00 AM"));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GE_AUCL WHERE CODIUSUA = 2 AND CODITISO = 38"), 0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GE_AUCL WHERE CODIUSUA = 2 AND CODITISO = 16"), 1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GE_CAUS"), 0);

    // the code settings of a user, shown in and saved from a grid
    forms::FlexGrid grilla{f.get(), "Grilla"};
    grilla.Cols(7);
    grilla.Rows(2);
    grilla.TextMatrix(0, 4, "16");
    grilla.TextMatrix(1, 4, "54");
    gen.Autorizaciones_CargaAutorizaciones(1, 0, 2, nullptr, &grilla);
    EXPECT_EQ(grilla.TextMatrix(0, 0), "þ");
    EXPECT_EQ(grilla.TextMatrix(0, 5), "þ");
    EXPECT_EQ(grilla.TextMatrix(0, 6), "¨");
    EXPECT_EQ(grilla.TextMatrix(1, 0), "");
    grilla.TextMatrix(1, 0, "þ");
    grilla.TextMatrix(1, 6, "þ");
    EXPECT_TRUE(gen.AutorizacionesPersona_RegistraAutorizaciones(1, 0, 2, nullptr, &grilla));
    auto filas = e.srv.Rows("SELECT CODITISO, AUTEMAIL, AUTORSMS, TIPORELA FROM GE_AUCL WHERE CODIUSUA = 2 ORDER BY CODITISO");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1][0].ToLong(), 54);
    EXPECT_EQ(filas[1][1].ToLong(), 0);
    EXPECT_EQ(filas[1][2].ToLong(), 1);
    EXPECT_EQ(vb::CStr(filas[1][3]), "US");
}

}  // namespace
