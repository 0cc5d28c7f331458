// The teller window from its creation until the cashier can post: the load
// prepares lists and settings, the cashier identification finds the user's
// cashier record and box, and the activation runs the session checks, opens
// a closed box and, in a handheld run, posts the group collection and leaves.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/fcaoptr.h"
#include "cashdesk/fcaotan.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "catalogs/tconserv.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/control_maquina.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/reports/impresoras.h"
#include "core/text/fechas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "deposits/tconaho.h"
#include "deposits/tconfon.h"
#include "deposits/tconing.h"
#include "forms/dialogs.h"
#include "loans/tconpge.h"
#include "loans/tconpre.h"
#include "loans/tconpre2.h"
#include "session/configuracion_usuario.h"
#include "session/empresa_sucursal.h"
#include "session/inicializa_sistema.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

const char* const kModos[10] = {"&Aportac.", "A&horros",   "&Préstamos", "&Servicios", "   &Cuadre       Caja",
                                "Mov. &Día", "Dé&bito",    "&Mov. Caja", " &Oper. en    Tránsito", "Intercambio"};

struct Opcion {
    const char* etiqueta;
    const char* codigo;
};
const Opcion kOpciones[] = {{"F1->Aportaciones", "APOR"},     {"F2->Ahorros", "AHOR"},
                            {"F3->Préstamos", "PRES"},        {"F4->Servicios", "SERV"},
                            {"F5->Acumular Montos", "ACUM"},  {"F6->Registrar", "REGI"},
                            {"F7->Estado de Cuenta", "ESCU"}, {"F8->Histórico Caja", "HICA"},
                            {"F9->Limpiar", "LIMP"},          {"F10->Salida", "SALI"},
                            {"F11->Externo", "EXTE"},         {"Notas del Cliente (Doble clic)", "NOCL"}};

}  // namespace

namespace caja_int {

std::string N(int64_t n) { return std::to_string(n); }

void Log_Movil(const Fcamenu& f, const char* procedimiento, const std::string& texto) {
    if (!f.trabajaViaSmartPhone) return;
    Sesion::Procedimiento_Actual = procedimiento;
    Rutinas::Registra_Log(1, texto);
}

bool Es_Fecha(const std::string& texto) { return !texto.empty() && vb::IsDate(vb::Variant(texto)); }

}  // namespace caja_int

using caja_int::N;

Fcamenu::Fcamenu() : Form("Fcamenu"), caja_(std::make_unique<TConCaj>()) {
    Caption("Opciones de Caja");
    // The window hears every key before its controls (function keys, keypad moves).
    KeyPreview(true);
    Conecta_Desglose();
    Conecta_Intercambios();
    Expose("CAJACODI", CAJACODI);
    Expose("CAJAESTA", CAJAESTA);
    Expose("trabajaViaSmartPhone", trabajaViaSmartPhone);
    Expose("trabajaViaSmartPhone_codigoGrupo", trabajaViaSmartPhone_codigoGrupo);
    Expose("trabajaViaSmartPhone_codigoCaja", trabajaViaSmartPhone_codigoCaja);
    Expose("trabajaViaSmartPhone_numeroMaquina", trabajaViaSmartPhone_numeroMaquina);
    Expose("trabajaViaSmartPhone_codigoCobrador", trabajaViaSmartPhone_codigoCobrador);
    Expose("trabajaViaSmartPhone_procesado", trabajaViaSmartPhone_procesado);

    for (int16_t i = 0; i < 4; ++i) STBAR.AddPanel();
    STBAR.PanelDblClick = [this](forms::StatusPanel& p) { STBAR_PanelDblClick(p.Index); };
    for (int16_t i = 0; i < 10; ++i) Bactiva[i].Caption(kModos[i]);
    for (int16_t i : {0, 4, 5, 7, 8, 9}) Bactiva[i].Visible(i != 0);
    Bactiva.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Bactiva_Click(i); }; });
    Bacepta[0].Caption("&Aceptar");
    Bacepta[1].Caption("Ac&tivar");
    Bacepta[2].Caption("&Cerrar");
    Bacepta.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Bacepta_Click(i); }; });
    Bcaja_consulta.Click = [this] { Bcaja_consulta_Click(); };
    Ccaja.Click = [this] { Ccaja_Click(); };
    Ccaja.KeyPress = [this](int16_t& k) {
        if (k == 13) Bacepta_Click(0);
    };
    PanelOfic.Visible(false);
    Bok.Caption("&Ok");
    Blimpia.Caption("&Limpiar");
    Blimpia.Click = [this] { Blimpia_Click(); };
    BSalida.Caption("&Salida");
    Fingr.Caption(" Aportaciones ");
    Fpres.Caption("Préstamos");
    Fserv.Caption(" Servicios ");
    Fcaja.Caption("Movimientos de Caja");
    Fpres.Visible(false);
    Fserv.Visible(false);
    Fcaja.Visible(false);
    Fdesg.Visible(false);
    PNotaAdic.Visible(false);
    Pauto2.Visible(false);
    Pcamusu.Visible(false);
    Pcamusu.Caption("Cambiar de Usuario");
    Pimpr.Visible(false);
    Lrefer.Caption("Refer:");
    Lfecha.Caption("Fecha:");
    Lballib.Caption("Bal. Libreta:");
    Lcomisi.Caption("Total Comisión:");
    Lentrega.Caption("Monto a entregar :");
    Lsospecha.Caption("F12 -> Marcar Como Sospechosa");
    LSospecha[1].Caption("TRANSACCION SOSPECHOSA");
    LSospecha[1].Visible(false);
    Binfo.Caption("Ver Autor&izaciones");
    Bprest.Caption("&Id Préstamo");
    Label25[0].Caption("PROMOCIONES");
    Label25[0].Visible(false);
    Command2[0].Caption("&Ok");
    Command2[1].Caption("C&errar");
    Command2.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Command2_Click(i); }; });
    CAMPUSUA.Wire([this](forms::TextBox& t, int16_t i) {
        t.KeyPress = [this](int16_t& k) {
            if (k == 13) Command2_Click(0);
        };
        if (i == 0) t.GotFocus = [this] { Rutinas::Selecciona_Texto(&CAMPUSUA[0]); };
    });
    CodiAnte.KeyPress = [this](int16_t& k) { CodiAnte_KeyPress(k); };
    CodiAnte.GotFocus = [this] { CodiAnte_GotFocus(); };
    CodiAnte.Change = [this] { CodiAnte_Change(); };
    nuevcodi.KeyPress = [this](int16_t& k) { nuevcodi_KeyPress(k); };
    nuevcodi.GotFocus = [this] { Rutinas::Selecciona_Texto(&nuevcodi); };
    nuevcodi.Change = [this] { nuevcodi_Change(); };
    Ldata.DblClick = [this] { Ldata_DblClick(); };
    Ldata.KeyPress = [this](int16_t& k) {
        if (k == 13) Ldata_DblClick();
    };
    Timer1.Interval(1000);
    Timpre.Interval(100);
    Timpre.Tick = [this] { Timpre_Timer(); };
    Timpre.Enabled(false);
    Timer1.Enabled(false);
    Fdata.Rows(10);
    Fdata.Cols(2);
    Conecta_Prestamos();
    Conecta_Cuentas();
    Conecta_Concepto();
    Conecta_Autorizacion();
    Conecta_Libreta();
    Distribuye_Pantalla();
}

Fcamenu::~Fcamenu() = default;

TConCaj& Fcamenu::Caja() { return *caja_; }

void Fcamenu::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        activada_ = false;
        trabajaViaSmartPhone_procesado = false;
        Ubica_Campos_Cuenta();
        FdataP_Inicia();
        Fdata_Inicia();
        Caption(Caption() + "  (" + Sesion::Titulo_Sesion + ")");
        Busca_Datos_Cajero();

        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        // The loan-number entry: a prefix (branch or loan type) and six digits, or the whole number.
        CtiprB.Clear();
        if (cfg.CEMP_AUTC == 1) {
            numconB.MaxLength(6);
            numconB.Left(2520);
            numconB.Width(720);
            CtiprB.Visible(true);
            if (cfg.CEMP_SETP == 1 || cfg.CEMP_SETP == 2) {
                TConGen gen;
                gen.Sucursal_Carga(Sesion::Codigo_Empresa, CtiprB, {}, false, 40);
                CtiprB.Tag("S");
                int32_t ini = 41, lon = 10;
                if (CtiprB.ListCount() > 0) CtiprB.ListIndex(0);
                Rutinas::Busca_ItemLista(vb::Variant(Sesion::Codigo_Sucursal), CtiprB, ini, lon);
            } else if (cfg.CEMP_SETP == 3) {
                TConPge pge;
                pge.Tipo_Prestamo_Carga(CtiprB, "WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa));
                CtiprB.Tag("T");
                if (CtiprB.ListCount() > 0) CtiprB.ListIndex(0);
            }
        } else {
            CtiprB.Visible(false);
            CtiprB.Tag("M");
            numconB.MaxLength(11);
            numconB.Left(1185);
            numconB.Width(1770);
        }
        Numero_Multimoneda = Rutinas::Control_Aleatorio();
        Modo_Ventana = 0;
        Activa_Accesos_Caja();

        TConGen gen;
        int32_t sucursal = Sesion::Codigo_Sucursal;
        DatosSucursal suc;
        if (gen.Sucursal_Busca(Sesion::Codigo_Empresa, sucursal, suc)) cksosucu_ = suc.CKSOSUCU;
        cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        Habilita_opciones();
        Carga_Tipos_Operacion();
        Limpia_Campos_Ingreso();

        Idetip.Text("2");
        idesuc.Text(Sesion::Identificador_Sucursal);
        idesuc2.Text(Sesion::Identificador_Sucursal);
        idesuc2.Tag(N(Sesion::Codigo_Sucursal));
        idesuc2.Enabled(false);
        Lsucursal.Caption(Sesion::Descripcion_Sucursal);
        clieserv.Text("");
        Tabche.TabEnabled(1, false);

        gen.General_Carga("CA_PROC", "CODIPROC", "DESCPROC", Cproc, "WHERE ESTAPROC = 'A' ");
        Bactiva[5].Enabled(true);
        Bcaja_consulta.Visible(Sesion::Tipo_Usuario == 3);

        TConServ serv;
        std::string filtro = " AND TIPOSERV <> 'I' AND TIPOSERV <> 'M'";
        if (Sesion::Tipo_Usuario != 3) filtro += " AND TIPOSERV <> 'R'";
        if (!serv.Servicio_Carga(Sesion::Codigo_Empresa, Cserv, filtro)) {
            Rutinas::Muestra_Mensaje("No se pudo cargar los datos");
            return;
        }
        Bactiva[9].Enabled(Rutinas::Select_Existe("SELECT TOP 1 CODISERV FROM GE_SERV WHERE CODIEMPR = " +
                                                  N(Sesion::Codigo_Empresa) + " AND ESTASERV = 'A' AND TIPOSERV='I'"));
        Cpers.Clear();
        for (const char* p : {"A- Autorizada", "B- Beneficiaria", "C- Propietaria", "D- Apoderada"}) Cpers.AddItem(p);

        cfg.Config_Emp_Busca(empresa);
        cargando_ = true;
        Permiso_Usuario(prescure_);
        TConCon caj_cfg;
        caj_cfg.Config_Caj_Busca(Sesion::Codigo_Empresa);
        CAJ_IMDE = caj_cfg.CAJ_IMDE;
        Carga_Ajustes_Libreta();
        caj_cfg.Nomina_Busca(Sesion::Codigo_Empresa);
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores valores;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
        cous_cacc_ = cous.COUS_CACC;
        Bactiva[4].Enabled(cous.COUS_CACC != 1);

        ListOpciones.Clear();
        for (const Opcion& o : kOpciones) {
            if (std::string(o.codigo) == "APOR" && Sesion::Tipo_Sistema != 1) continue;
            ListOpciones.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(std::string(o.etiqueta)), 100) + o.codigo);
        }
        OpcionesPermitidas();
        Ubica_Marcos_Modo();
    });
}

void Fcamenu::Escribe_Fecha_Barra() {
    if (!caja_int::Es_Fecha(Fecha_Caja)) return;
    const vb::Date d = vb::CDate(vb::Variant(Fecha_Caja));
    STBAR.Panels(4).Text = vb::Left(Rutinas::Nombre_Dia(Fecha_Caja), 3) + " " + N(vb::Day(d)) + " de " +
                         vb::Left(Rutinas::Nombre_Mes(vb::Month(d)), 3) + " " + N(vb::Year(d));
}

void Fcamenu::Busca_Datos_Cajero() {
    Rutinas::Protege("Busca_Datos_Cajero", [&] {
        Caja_Ajustes.BUSCNULI = 0;
        const std::string empresa = N(Sesion::Codigo_Empresa);
        const std::string usuario = N(Sesion::Codigo_Usuario);
        const std::string movil =
            trabajaViaSmartPhone ? " AND CODICAJA = " + N(trabajaViaSmartPhone_codigoCaja) : std::string();
        DatosCajero cajero;
        if (Sesion::Tipo_Usuario == 3) {
            ado::Recordset rs = catalogs::Abre("SELECT * FROM Qcacaje2 WHERE CODIEMPR = " + empresa +
                                               " AND CODIUSUA = " + usuario + " AND CODICAJA = " + N(CAJACODI) + movil);
            if (catalogs::Hay_Fila(rs)) {
                Codigo_Cajero = catalogs::Entero(rs, "CODICAJE");
                Identificador_Cajero = catalogs::Texto(rs, "IDENCAJE");
                caja_->Cajero_Busca(Sesion::Codigo_Empresa, Codigo_Cajero, cajero);
            }
            const bool oficial = Rutinas::Select_Existe("SELECT * FROM Qcacaja WHERE CODICAJA = " + N(CAJACODI) +
                                                        " AND CODIOFCA = " + usuario);
            if (!oficial && !Rutinas::Select_Existe("SELECT * FROM Qcacaje2 WHERE CODICAJA = " + N(CAJACODI) +
                                                    " AND CODIUSUA = " + usuario))
                CAJACODI = 0;
        } else {
            std::string sql = "SELECT * FROM Qcacaje2 WHERE CODIEMPR = " + empresa + " AND CODISUCU = " +
                              N(Sesion::Codigo_Sucursal) + " AND CODIUSUA = " + usuario + movil;
            if (Codigo_Cajero == -1 && CAJACODI > 0)
                sql = "SELECT * FROM  Qcacaje2 WHERE CODIEMPR=" + empresa + " AND CODICAJA = " + N(CAJACODI) +
                      " AND CODIUSUA = " + usuario;
            for (int16_t i = 1; i <= 4; ++i) STBAR.Panels(i).Text = "";
            ado::Recordset rs = catalogs::Abre(sql);
            if (rs.RecordCount() > 1 && CAJACODI < 1) {
                Codigo_Cajero = -1;
                return;
            }
            if (catalogs::Hay_Fila(rs)) {
                Identificador_Cajero = catalogs::Texto(rs, "IDENCAJE");
                Codigo_Cajero = catalogs::Entero(rs, "CODICAJE");
                caja_->Cajero_Busca(Sesion::Codigo_Empresa, Codigo_Cajero, cajero);
                CAJACODI = catalogs::Entero(rs, "CODICAJA");
            }
        }
        Cajero_NOBUNOAP = cajero.NOBUNOAP;
        Cajero_PDESMORA = cajero.PDESMORA;

        TConCon cfg;
        int32_t e = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(e);
        Fecha_Caja = cfg.CEMP_FECH;
        Fecha_Empresa = cfg.CEMP_FECH;

        ado::Recordset rs =
            catalogs::Abre("SELECT * FROM Qcacaja WHERE CODIEMPR = " + empresa + " AND CODICAJA = " + N(CAJACODI));
        if (catalogs::Hay_Fila(rs)) {
            auto t = [&](const char* c) { return catalogs::Texto(rs, c); };
            auto b = [&](const char* c) { return static_cast<int16_t>(catalogs::Entero(rs, c)); };
            Caja_Ajustes.DEVEFCHK = b("DEVEFCHK");
            Caja_Ajustes.SOLIREFE = b("SOLIREFE");
            Caja_Ajustes.NOBLREFE = b("NOBLREFE");
            Caja_Ajustes.NOMBIMPR = t("NOMBIMPR");
            Caja_Ajustes.IMPROPER = t("IMPROPER");
            Caja_Ajustes.IMPRDESG = t("IMPRDESG");
            Caja_Ajustes.IMPRDOCS = t("IMPRDOCS");
            Caja_Ajustes.BUSCNULI = b("BUSCNULI");
            Caja_Ajustes.CODIBOVE = rs("CODIBOVE").Value();
            Caja_Ajustes.NODECHEQ = b("NODECHEQ") == 1;
            Caja_Ajustes.ENTICHEQ = catalogs::Entero(rs, "ENTICHEQ");
            Caja_Ajustes.PROCCHEQ = catalogs::Entero(rs, "PROCCHEQ");
            Caja_Ajustes.BARRLIBR = b("BARRLIBR");
            Caja_Ajustes.IMPRAHID = t("IMPRAHID");
            Caja_Ajustes.REPOAHID = t("REPOAHID");
            Caja_Ajustes.REPOPING = t("REPOPING");
            Caja_Ajustes.REPOPINH = t("REPOPINH");
            Caja_Ajustes.REPOREXT = t("REPOREXT");
            Caja_Ajustes.REPOREXH = t("REPOREXH");

            // The printer lists: an empty first item, then the workstation's printers; each
            // list starts on the box's printer for it (the empty item when none matches).
            Rutinas::LLena_Combo_Printers(Comprin[0]);
            Comprin[0].AddItem("", 0);
            Comprin[0].ListIndex(0);
            for (int16_t i = 1; i <= 3; ++i) Rutinas::Copia_Lista(Comprin[0], Comprin[i], 0);
            const std::string impresoras[4] = {Caja_Ajustes.NOMBIMPR, Caja_Ajustes.IMPROPER, Caja_Ajustes.IMPRDESG,
                                               Caja_Ajustes.IMPRDOCS};
            for (int16_t i = 0; i < 4; ++i) {
                Comprin[i].ListIndex(0);
                if (impresoras[i].empty()) continue;
                for (int32_t k = 0; k < Comprin[i].ListCount(); ++k)
                    if (vb::InStr(vb::UCase(Comprin[i].List(k)), vb::UCase(impresoras[i])) > 0) {
                        Comprin[i].ListIndex(k);
                        break;
                    }
            }

            Caja_Ajustes.SECUCUAD = catalogs::Entero(rs, "SECUCUAD");
            Numero_Cuadre = Caja_Ajustes.SECUCUAD;
            STBAR.Panels(1).Text = vb::Trim(t("IDENCAJA") + " " + t("DESCCAJA"));
            IdeMaq.Text(t("IDENMAQU"));
            CAJACODI = catalogs::Entero(rs, "CODICAJA");
            CAJAESTA = t("ESTACAJA");
            Estado_Caja = CAJAESTA;
            DatosCaja datos;
            caja_->Caja_Busca(Sesion::Codigo_Empresa, CAJACODI, datos);
            Ctipo[1].Tag("*");
            caja_->Caja_MonedaCargaCombo(CAJACODI, Ctipo[1]);
            Ctipo[1].Tag("");
            const vb::Variant fecha = rs("FECHCAJA").Value();
            if (vb::IsDate(fecha)) Fecha_Caja = vb::Format(fecha, "dd/mm/yyyy");
            Sesion::Codigo_Sucursal = catalogs::Entero(rs, "CODISUCU");
            Sesion::Identificador_Sucursal = t("IDENSUCU");
            Sesion::Descripcion_Sucursal = t("DESCSUCU");
            Sesion::Titulo_Sesion = Sesion::Nombre_Empresa + ".- " + Sesion::Identificador_Sucursal + " " +
                                    Sesion::Descripcion_Sucursal;
            STBAR.Panels(3).Text = Sesion::Identificador_Sucursal + " " + Sesion::Descripcion_Sucursal;
            Escribe_Fecha_Barra();
            Caja_Ajustes.CODICUEN = rs("CODICUEN").Value();
            Caja_Ajustes.CUENTRAN = rs("CUENTRAN").Value();
            Caja_Ajustes.CUENTRAE = rs("CUENTRAE").Value();
            Caja_Ajustes.DISPEFEC = b("DISPEFEC");
            Caja_Ajustes.ORDEPAGO = b("ORDEPAGO");
            Caption("Opciones de Caja  (" + Sesion::Titulo_Sesion + ")");
        }
        catalogs::Cierra(rs);

        const bool referencia = Caja_Ajustes.SOLIREFE == 1;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Refreci, &FECEFE[1], &Lrefer, &Lfecha})
            c->Visible(referencia);

        std::string nombre = Sesion::Nombre_Usuario;
        if (vb::UCase(vb::Left(nombre, 3)) == "(S)") nombre = vb::Mid(nombre, 4);
        Nombre_Usuario_Caja = nombre;
        STBAR.Panels(2).Text = Sesion::Nombre_Usuario;
        CargaControldeTransacciones(CAJACODI);
        if (!caja_int::Es_Fecha(Fecha_Caja)) Fecha_Caja = vb::Format(vb::Today(), "dd/mm/yyyy");
        Escribe_Fecha_Barra();
    });
}

void Fcamenu::Abandona() {
    if (!Regresa_UsuarioAnterior()) forms::Unload(*this);
}

void Fcamenu::Form_Activate() {
    if (Omitir_Activacion) return;
    Activacion();
}

void Fcamenu::Activacion() {
    // A refusal is recorded under the activation, whatever routine ran last.
    auto Mensaje = [](const std::string& texto) {
        Sesion::Procedimiento_Actual = "Form_Activate";
        Rutinas::Muestra_Mensaje(texto);
    };
    Rutinas::Protege(
        "Form_Activate",
        [&] {
            if (!LVelm::Valida_SucursalUsuario() || !LVelm::Valida_Configuracion_Regional()) {
                Abandona();
                return;
            }
            if (!activada_) {
                activada_ = true;
                forms::DoEvents();
                Presenta_Opcion();
            }
            OpcionesPermitidas();
            if (!trabajaViaSmartPhone &&
                ((Sesion::Tipo_Usuario == 3 && CAJACODI <= 0) || Codigo_Cajero == -1)) {
                Presenta_Panel_Caja(false);
                return;
            }
            if (STBAR.Panels(2).Text.empty()) {
                Mensaje("Usuario no es cajero en esta sucursal");
                Abandona();
                return;
            }
            if (STBAR.Panels(1).Text.empty()) {
                Mensaje("Cajero no tiene caja asignada");
                Abandona();
                return;
            }
            if (!caja_int::Es_Fecha(Fecha_Caja)) {
                Mensaje("Debe asignar fecha de caja ");
                Abandona();
                return;
            }
            caja_int::Log_Movil(*this, "Form_Activate", "Cajero identificado: " + Identificador_Cajero + " (" + Nombre_Usuario_Caja +
                                           "), caja " + STBAR.Panels(1).Text + ", fecha de caja " + Fecha_Caja);
            // A box bound to a workstation opens only on it. A handheld run names its
            // workstation on the command line; an interactive session has no lasting
            // number for its workstation, so a bound box is refused there.
            if (!vb::Trim(IdeMaq.Text()).empty()) {
                const double maquina = LVelm::Valor_Numerico(vb::Variant(vb::Trim(IdeMaq.Text())));
                if (!trabajaViaSmartPhone || maquina != trabajaViaSmartPhone_numeroMaquina) {
                    const int32_t esta = trabajaViaSmartPhone ? trabajaViaSmartPhone_numeroMaquina
                                                              : Rutinas::Control_Maquina();
                    Mensaje("Máquina (" + N(esta) + ") No coincide con máquina asignada");
                    forms::Unload(*this);
                    return;
                }
            }
            if (Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM A_CONTMODU WHERE CODIEMPR = " +
                                       N(Sesion::Codigo_Empresa) + " AND CIERGENE = 1 ")) {
                Mensaje("El cierre general está en proceso de ejecución, no se pueden entrar a caja");
                forms::Unload(*this);
                return;
            }
            cargando_ = false;
            Enfoca_Entrada();
            if (CAJAESTA != "A") {
                Mensaje("Caja no está activa");
                if (!Activa_Caja()) return;
                caja_int::Log_Movil(*this, "Form_Activate", "Caja abierta: " + STBAR.Panels(1).Text + ", cuadre " +
                                               N(Numero_Cuadre));
            }
            if (Sesion::Cierre_Diario_Activo && !Sesion::Usuario_Cierre) {
                Mensaje(
                    "Se está realizando el proceso del cierre diario, no puede realizar transacciones");
                // Leaving the window during the daily closing ends the application.
                if (!Regresa_UsuarioAnterior()) forms::Unload(*this);
                return;
            }
            Filtro_Monedas = caja_->FiltroMonedas_Caja(CAJACODI);
            caja_int::Log_Movil(*this, "Form_Activate", "Caja verificada: " + STBAR.Panels(1).Text + " estado " + CAJAESTA);
            if (!trabajaViaSmartPhone) return;

            Visible(false);
            CAJACODI = trabajaViaSmartPhone_codigoCaja;
            Bactiva_Click(2);
            caja_int::Log_Movil(*this, "Form_Activate", "Modo de préstamos elegido");
            TConGen gen;
            gen.Sucursal_Carga(Sesion::Codigo_Empresa, CtiprB, {}, false, 40);
            forms::DoEvents();
            if (CAJAESTA == "A") {
                MousePointer(forms::vbHourglass);
                trabajaViaSmartPhone_procesado = Rutinas::Protege("Form_Activate", [&] {
                    Prestamo_CobroGrupoProcesa(trabajaViaSmartPhone_codigoGrupo, trabajaViaSmartPhone_numeroMaquina,
                                               trabajaViaSmartPhone_codigoCobrador);
                });
                MousePointer(forms::vbDefault);
            }
            if (IsLoaded()) forms::Unload(*this);
        });
    // A handheld run never leaves the hidden window open: whatever step gave up
    // or failed, nobody is there to close it.
    if (trabajaViaSmartPhone && IsLoaded()) Rutinas::Sin_Reporte([&] { forms::Unload(*this); });
}

void Fcamenu::Enfoca_Entrada() {
    if (!Visible()) return;
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&idedis, &idecue, &numlib, &numconB})
        if (c->CanFocus()) {
            c->SetFocus();
            return;
        }
}

namespace Caja_Ventanas {
void Registra_Ventanas() {
    forms::Register<Fcamenu>("Fcamenu");
    Registra_Fcaoptr();
    Registra_Fcaotan();
}
}  // namespace Caja_Ventanas
