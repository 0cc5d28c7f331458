#pragma once
// The teller window "Opciones de Caja": where a cashier works a cash box. It
// identifies the cashier and the box, checks and opens the box session, and
// works in one mode at a time (contributions, savings, loans, services, cash
// count, the day's movements, debit, box movements, in-transit operations,
// exchange). The unattended import opens it hidden in handheld mode for a
// collector's box: it then identifies, checks and opens the box, switches to
// loans, posts the group collection and unloads itself.
//
// The source is split by family: fcamenu_inicio.cpp (load, cashier
// identification, activation), fcamenu_caja.cpp (box choice, activation,
// checks before posting), fcamenu_modos.cpp (modes, option enabling,
// operation controls), fcamenu_usuario.cpp (cash officer, user switch),
// fcamenu_cliente.cpp (client search panel), fcamenu_limpia.cpp (clearing
// and closing), fcamenu_cobro_grupo.cpp (the group collection of a handheld run),
// fcamenu_cuentas.cpp (the account boxes and lookup), fcamenu_cuenta_panel.cpp
// (the account information panel).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ctrfecha.h"
#include "core/ui/ctrnumer.h"
#include "forms/bars.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/lists.h"

class TConAho;
class TConCaj;
class TConCli;
class TConIng;
class TConPre;
class TConCon;
class TConFon;
class TConPre2;
namespace ado { class Recordset; }
struct Detalle_Lote;  // a row of a group collection being posted
struct Destino_Asignacion;  // a destination of a payment assignment being posted

class Fcamenu : public forms::Form {
public:
    // ---- Status bar, option list, box panel
    forms::StatusBar STBAR{this, "STBAR"};
    forms::ListBox ListOpciones{this, "ListOpciones"};
    forms::Panel SSPanel3{this, "SSPanel3"};  // the mode buttons
    forms::ControlArray<forms::CommandButton> Bactiva{this, "Bactiva", 10};
    forms::Panel SSPanel4{this, "SSPanel4"};  // OK, clear, exit
    forms::CommandButton Bok{this, "Bok"};
    forms::CommandButton Blimpia{this, "Blimpia"};
    forms::CommandButton BSalida{this, "BSalida"};
    forms::CommandButton Bayuda{this, "Bayuda"};
    forms::Panel PanelOfic{this, "PanelOfic"};
    forms::ComboBox Ccaja{this, "Ccaja"};
    forms::Label Lcajinfo{this, "Lcajinfo"};
    forms::ControlArray<forms::CommandButton> Bacepta{this, "Bacepta", 3};
    forms::CommandButton Bcaja_consulta{this, "Bcaja_consulta"};
    forms::TextBox IdeMaq{this, "IdeMaq"};
    forms::ControlArray<forms::ComboBox> Comprin{this, "Comprin", 4};
    forms::ControlArray<forms::ComboBox> Ctipo{this, "Ctipo", 2};
    forms::ComboBox Cpers{this, "Cpers"};
    forms::ComboBox Cproc{this, "Cproc"};
    forms::TextBox Refreci{this, "Refreci"};
    forms::ControlArray<CtrFecha> FECEFE{this, "FECEFE", 2};
    forms::Label Lrefer{this, "Lrefer"};
    forms::Label Lfecha{this, "Lfecha"};

    // ---- Client search panel
    forms::Panel PanelCliente{this, "PanelCliente"};
    forms::TextBox CodiAnte{this, "CodiAnte"};
    forms::TextBox nuevcodi{this, "nuevcodi"};
    forms::ListBox Ldata{this, "Ldata"};
    forms::Panel PNotaAdic{this, "PNotaAdic"};

    // ---- Deposits and withdrawals frame
    forms::Frame Fingr{this, "Fingr"};
    forms::TextBox idesuc{this, "idesuc"};
    forms::TextBox idesuc2{this, "idesuc2"};
    forms::Label Lsucursal{this, "Lsucursal"};
    forms::TextBox idedis{this, "idedis"};
    forms::TextBox Idetip{this, "Idetip"};
    forms::TextBox idecue{this, "idecue"};
    forms::TextBox digver{this, "digver"};
    forms::Label Lcuenta{this, "Lcuenta"};
    forms::TextBox numlib{this, "numlib"};
    forms::CheckBox verlib{this, "verlib"};
    forms::TextBox ballib{this, "ballib"};
    forms::Label Lballib{this, "Lballib"};
    forms::ComboBox Coper{this, "Coper"};
    // The movement concept: its identifier (the accepted concept's code in
    // the tag) and its description (the tag holds the concept's kind, origin,
    // cancels-account, needs-approval and passbook flags, 10 characters each).
    forms::TextBox idecon{this, "idecon"};
    forms::TextBox descon{this, "descon"};
    forms::CommandButton Command1{this, "Command1"};  // the concept picker
    CtrNumer MonOpe{this, "MonOpe"};
    forms::Label Lcomisi{this, "Lcomisi"};
    forms::TextBox ultpag{this, "ultpag"};
    forms::TextBox ultlin{this, "ultlin"};
    forms::TextBox ordenp{this, "ordenp"};
    forms::CommandButton Binfo{this, "Binfo"};
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton SSCommand2{this, "SSCommand2"};
    forms::CommandButton Bimplib{this, "Bimplib"};  // the passbook printing windows
    forms::FlexGrid Fdata{this, "Fdata"};
    forms::TextBox docche{this, "docche"};
    CtrFecha Fecche{this, "Fecche"};
    CtrNumer monche{this, "monche"};
    forms::TextBox nomben{this, "nomben"};
    forms::TextBox nomgir{this, "nomgir"};
    // The cheque's entity: identifier and number; the Tag of 0 keeps its
    // CODIENTI, the Tag of 1 the internal flag a cheque service asks for.
    forms::ControlArray<forms::TextBox> ideent{this, "ideent", 2};
    forms::CommandButton Benti{this, "Benti"};
    forms::Panel Pimpr{this, "Pimpr"};

    // ---- Loans frame
    forms::Frame Fpres{this, "Fpres"};
    forms::ComboBox CtiprB{this, "CtiprB"};
    forms::TextBox numconB{this, "numconB"};
    forms::TextBox numinvB{this, "numinvB"};
    forms::CommandButton Bprest{this, "Bprest"};
    forms::ControlArray<forms::CommandButton> CmdFoto{this, "CmdFoto", 2};
    forms::ComboBox Cver{this, "Cver"};
    forms::ControlArray<forms::CommandButton> Btabla{this, "Btabla", 4};
    forms::Panel PanelPrestamo{this, "PanelPrestamo"};
    // The loan-identifier panel, and the receipt lines of an in-transit
    // miscellaneous receipt (concept, fiscal number, card).
    forms::Panel Pidepre{this, "Pidepre"};
    forms::ControlArray<forms::Label> LetrReci{this, "LetrReci", 3};
    forms::ControlArray<forms::Label> Label25{this, "Label25", 1};
    forms::TextBox comfis{this, "comfis"};
    forms::CheckBox NoRedondear{this, "NoRedondear"};
    forms::TextBox clipre{this, "clipre"};
    CtrNumer moncar{this, "moncar"};
    CtrNumer moncap{this, "moncap"};
    CtrNumer monint{this, "monint"};
    CtrNumer monmor{this, "monmor"};
    CtrNumer monabo{this, "monabo"};
    CtrNumer moncom{this, "moncom"};
    forms::Label Lseguro{this, "Lseguro"};
    forms::ListBox Lcuotas{this, "Lcuotas"};
    forms::TextBox Refere{this, "Refere"};
    // The loan collection panel (fcamenu_prestamos*.cpp).
    forms::SSTab Pdatcli{this, "Pdatcli", 1};
    forms::FlexGrid FdataP{this, "FdataP"};
    forms::ListBox Ldeud{this, "Ldeud"};
    forms::ControlArray<forms::CommandButton> Nav2{this, "Nav2", 2};
    forms::Panel PanelCuota{this, "PanelCuota"};
    forms::ListBox Lcuot{this, "Lcuot"};
    forms::ListBox Lcarg{this, "Lcarg"};
    forms::ListBox Lcuot2{this, "Lcuot2"};
    forms::TextBox Lcapi{this, "Lcapi"};
    forms::TextBox Linte{this, "Linte"};
    forms::TextBox Lcomi{this, "Lcomi"};
    forms::TextBox Lmora{this, "Lmora"};
    forms::Label Lsegu{this, "Lsegu"};
    forms::TextBox Lcargo{this, "Lcargo"};
    forms::TextBox balaresu{this, "balaresu"};
    forms::TextBox abocap{this, "abocap"};
    forms::TextBox mondis{this, "mondis"};
    forms::CheckBox DISTRIB{this, "DISTRIB"};
    forms::CheckBox SOLADI{this, "SOLADI"};
    forms::CheckBox INCADI{this, "INCADI"};
    forms::CommandButton Bdistadic{this, "Bdistadic"};
    forms::TextBox AdicInicia{this, "AdicInicia"};
    forms::CheckBox noredo{this, "noredo"};
    forms::CheckBox procuo{this, "procuo"};
    forms::CheckBox ckNoConsumirAnticipo{this, "ckNoConsumirAnticipo"};
    forms::CommandButton Bdiahoy{this, "Bdiahoy"};
    forms::CommandButton Bdeuda{this, "Bdeuda"};
    forms::ControlArray<forms::Label> CUMPLE{this, "CUMPLE", 2};
    forms::ControlArray<forms::Label> Label10{this, "Label10", {20}};
    forms::Label Cliente{this, "Cliente"};
    forms::TextBox Notas{this, "Notas"};
    forms::ControlArray<forms::TextBox> txtAnticipo{this, "txtAnticipo", 6};

    // ---- Services, box movements, breakdown
    forms::Frame Fserv{this, "Fserv"};
    forms::ComboBox Cserv{this, "Cserv"};
    forms::TextBox clieserv{this, "clieserv"};
    forms::Frame Fcaja{this, "Fcaja"};
    forms::ComboBox Coperc{this, "Coperc"};
    CtrNumer MonOpec{this, "MonOpec"};
    forms::Frame Fdesg{this, "Fdesg"};
    forms::ControlArray<forms::Frame> Fdemo{this, "Fdemo", 2};
    forms::ControlArray<forms::ListBox> Lmone{this, "Lmone", 2};
    forms::ControlArray<forms::ListBox> Ldecu{this, "Ldecu", {0, 1, 2, 3, 4}};
    forms::Label Lentrega{this, "Lentrega"};
    forms::Label Montoentrega{this, "Montoentrega"};
    forms::SSTab Tabche{this, "Tabche", 5};
    forms::ListBox Lcaja{this, "Lcaja"};
    forms::Label TotalCaja{this, "TotalCaja"};
    forms::Label Lsospecha{this, "Lsospecha"};
    bool Transaccion_Sospechosa = false;  // the teller marked the operation as suspicious (F12)
    forms::ControlArray<forms::TextBox> idemon{this, "idemon", 2};
    forms::ControlArray<forms::TextBox> canmon{this, "canmon", 2};
    forms::ControlArray<forms::Label> Ltota{this, "Ltota", 2};
    forms::Label Ltotope{this, "Ltotope"};
    forms::Label Ltotrec{this, "Ltotrec"};
    forms::Label Ltotent{this, "Ltotent"};
    forms::Label Ldevo{this, "Ldevo"};
    forms::Label Ltotdevo{this, "Ltotdevo"};
    forms::Label Ltotcom{this, "Ltotcom"};
    forms::Label Ltotche{this, "Ltotche"};
    forms::Label Ltottar{this, "Ltottar"};
    forms::Label Ltotdep{this, "Ltotdep"};
    forms::ListBox Lcheq{this, "Lcheq"};
    forms::ListBox Ltarj{this, "Ltarj"};
    forms::ListBox Ldepo{this, "Ldepo"};
    // The transfer tab: deposit date, the institution's bank account, amount.
    CtrFecha FechDepo{this, "FechDepo"};
    forms::ComboBox cbxCuenDepo{this, "cbxCuenDepo"};
    forms::TextBox txtMontDepo{this, "txtMontDepo"};
    forms::CommandButton Bcuen{this, "Bcuen"};
    CtrNumer monser{this, "monser"};
    forms::ControlArray<forms::TextBox> CANTCHEQ{this, "CANTCHEQ", 2};  // cheques without detail: count, amount
    // The cheque tab's two panels: one line per cheque (0), or count and total only (1).
    forms::ControlArray<forms::Panel> PanelChe{this, "PanelChe", 2};
    forms::TextBox tarjet{this, "tarjet"};
    forms::TextBox aproba{this, "aproba"};
    forms::TextBox tiptar{this, "tiptar"};
    forms::TextBox MonTar{this, "MonTar"};

    // ---- User switch and approvals
    forms::Frame Pcamusu{this, "Pcamusu"};
    forms::ControlArray<forms::TextBox> CAMPUSUA{this, "CAMPUSUA", 2};
    forms::ControlArray<forms::CommandButton> Command2{this, "Command2", 2};
    forms::Panel Pauto2{this, "Pauto2"};
    forms::Frame Fauto{this, "Fauto"};
    forms::CommandButton Bauto3{this, "Bauto3"};
    forms::CommandButton Command4{this, "Command4"};
    forms::CommandButton Bcanaut{this, "Bcanaut"};
    forms::Label Lauto{this, "Lauto"};
    forms::TextBox USUOFIC{this, "USUOFIC"};
    forms::TextBox CLAVOFIC{this, "CLAVOFIC"};
    forms::Timer Timer1{this, "Timer1"};

    // ---- Public members set by the opener
    int32_t CAJACODI = 0;
    std::string CAJAESTA;
    bool trabajaViaSmartPhone = false;
    int32_t trabajaViaSmartPhone_codigoGrupo = 0;
    int32_t trabajaViaSmartPhone_codigoCaja = 0;
    int32_t trabajaViaSmartPhone_numeroMaquina = 0;
    int16_t trabajaViaSmartPhone_codigoCobrador = 0;
    // Read by the opener after the show: the group collection was posted. A
    // refusal or a failure leaves it false, so that the upload is not taken for done.
    bool trabajaViaSmartPhone_procesado = false;

    // ---- Window state read by the other families
    int16_t Modo_Ventana = 0;
    int32_t Cliente_Actual = 0;
    bool Omitir_Relacion = false;
    bool Omitir_Activacion = false;
    bool Desglose_EnUso = false, Recibido_EnUso = false, Entregado_EnUso = false;
    bool Totales_Congelados = false;
    bool Proceso_Lote = false;
    int32_t Usuario_Anterior = 0;
    int32_t Caja_Anterior = 0;
    std::string Filtro_Monedas;
    int32_t Codigo_Cajero = 0;
    std::string Identificador_Cajero;
    int16_t Cajero_NOBUNOAP = 0, Cajero_PDESMORA = 0;
    std::string Estado_Caja;
    int32_t Numero_Cuadre = 0;
    std::string Fecha_Caja;
    std::string Fecha_Empresa;
    std::string Nombre_Usuario_Caja;  // without the leading "(S)"
    int32_t Numero_Multimoneda = 0;   // the window's work number
    std::string Relacion_Transito;    // the in-transit relation chosen
    double Cargos_Pendientes[3] = {0, 0, 0};  // withheld from a withdrawal: cancellation, product, third
    // ---- The breakdown being entered
    int16_t Indice_Modifica[2] = {-1, -1};
    int16_t Indice_ModificaTarjeta = -1;
    int16_t Indice_ModificaCheque = -1;
    int16_t Indice_ModificaTransferencia = -1;
    // The box takes cheques without detail, with this entity and origin.
    bool Cheques_Sin_Detalle = false;
    int32_t Entidad_Cheque = 0, Procedencia_Cheque = 0;
    bool Cheques_Fijos = false;  // the cheques came with an in-transit operation
    int16_t Desglose_Descuadrado = 0;  // 1: the OK button recomputes with messages and posts nothing
    std::string Moneda_Presentacion;
    int16_t Verifica_Disponibilidad = 0;  // the box's DISPEFEC: check the drawer before delivering
    double Monto_Movil = 0;               // handheld mode: the amount of the row being posted
    int32_t Concepto_Redondeo = 0;        // the company's rounding charge concept; below 1: no rounding
    bool Calculando = false;
    double Total_Operacion = 0;
    std::string Clave_Transito;  // currency (1-10) and customer (11-20) of the in-transit item
    std::string Tipo_Transito;   // kind of the selected in-transit item: "RV", "RR" or another
    // ---- The in-transit operation loaded (fcamenu_transito.cpp)
    std::string Linea_Transito;       // the line chosen in the in-transit window (160 columns)
    int32_t Origen_Transito = 0;      // its origin code and kind (none for a loan pay-out)
    std::string TipoOrigen_Transito;
    double Monto_Relacion = 0;        // MONTREGI of its relation
    int32_t Transaccion_Relacion = 0; // the accounting cash transaction it was prepared with
    bool Transito_Cheque = false, Transito_Efectivo = false;  // how a savings or contribution item is paid
    int32_t Codigo_Transaccion = 0;  // the accounting transaction in hand
    // The operation-control table: kind, currency, minimum, maximum, maximum count, counted.
    std::vector<std::array<std::string, 6>> ControldeTransacciones;
    // Box settings kept at identification.
    struct Ajustes_Caja {
        int16_t DEVEFCHK = 0, SOLIREFE = 0, NOBLREFE = 0, BUSCNULI = 0, BARRLIBR = 0, DISPEFEC = 0, ORDEPAGO = 0;
        bool NODECHEQ = false;
        std::string NOMBIMPR, IMPROPER, IMPRDESG, IMPRDOCS, IMPRAHID, REPOAHID;
        std::string REPOPING, REPOPINH, REPOREXT, REPOREXH;
        vb::Variant CODIBOVE, CODICUEN, CUENTRAN, CUENTRAE;
        int32_t ENTICHEQ = 0, PROCCHEQ = 0, SECUCUAD = 0;
    } Caja_Ajustes;

    Fcamenu();
    ~Fcamenu() override;

    // ---- Start-up (fcamenu_inicio.cpp)
    void Busca_Datos_Cajero();

    // ---- Box choice, activation and checks (fcamenu_caja.cpp)
    void Presenta_Panel_Caja(bool Enabled);
    bool Activa_Caja();
    bool Verifica_Caja();
    bool Valida_CargosEntreSucursales();

    // ---- Modes (fcamenu_modos.cpp)
    void Bactiva_Click(int16_t Index);
    void Habilita_opciones();
    void CargaControldeTransacciones(int32_t caja);
    void Activa_Accesos_Caja();
    void Ubica_Campos_Cuenta();
    void Carga_Tipos_Operacion();
    bool Operacionespermitidas(int16_t modo, bool recarga);
    void OpcionesPermitidas();
    void Presenta_Opcion();
    void BuscaBalance_cantidad(const std::string& tipo, int32_t caja, int32_t moneda, int32_t& cantidad,
                               double& minimo, double& maximo, int32_t& maximo_cantidad);
    bool ActualizaControldeTransacciones(const std::string& operacion, int32_t caja, int32_t moneda,
                                         const std::string& modulo);
    void Limpia_Campos_Prestamo();

    // ---- Cash officer and user switch (fcamenu_usuario.cpp)
    bool Es_Oficial(const std::string& Idusu, const std::string& Clave, int32_t& CODIUSUA);
    std::string CODIFICA(const std::string& texto);
    bool Regresa_UsuarioAnterior();
    void Permiso_Usuario(int16_t& PRESCURE);

    // ---- Client search (fcamenu_cliente.cpp)
    void CodiAnte_KeyPress(int16_t& KeyAscii);
    void Limpia_Busqueda_Cliente();
    int32_t Cliente_Operacion();

    // ---- Clearing and closing (fcamenu_limpia.cpp)
    void Blimpia_Click();
    // Forgets the in-transit relation and the withheld charges; closes the linked-employees window.
    void Olvida_Relacion_Cargos();
    void Limpia_Campos_Ingreso();
    // The services frame back to no service, customer or amount, the
    // company's currency and an empty breakdown.
    void Limpia_Campos_Servicio();
    vb::Variant Limpia_Promocion();

    // ---- Breakdown entry, change and rounding (fcamenu_desglose.cpp)
    int32_t Moneda_Operacion();
    // The operation's currency on screen: its short name in the captions, and
    // for a foreign one its name beside the breakdown.
    void Cambia_Moneda(int32_t moneda);
    bool Moneda_Disponible(int32_t codigo, double cantidad, double& disponible);
    void Moneda_Calcula_Total(int16_t Index);
    void Calcula_Totales(bool sin_mensaje);
    void Limpia_Campos_Desglose(bool conserva_moneda);
    void idemon_KeyPress(int16_t Index, int16_t& KeyAscii);
    void canmon_KeyPress(int16_t Index, int16_t& KeyAscii);
    void Lmone_DblClick(int16_t Index);
    void Lmone_KeyDown(int16_t Index, int16_t& KeyCode, int16_t Shift);
    void Ordena_Lista_Moneda(int16_t Index);
    void Auto_Genera_Distribucion(int16_t Index);
    void Auto_Genera_Distribucion2(double monto);
    void Verificar_Dist_NoSignificativa();
    void Elimina_Dist_NoSignificativa();
    // The difference that raises `total` to a multiple of `unidad`; 0 without a rounding concept.
    double RedondeaMontoRecibo2(double total, double unidad);
    double RedondeaMontoRecibo23(double& diferencia);
    // The loan receipt's rounding: computed only, or added to the charges
    // and paid in non-significant coins.
    void RedondeaMontoRecibo1(bool solo_calcula, double& diferencia);
    // Keeps the rounding difference in the loan charges while the total changes.
    void Ltotope_Change();
    double Unidad_Redondeo();
    bool Panel_EnUso(int16_t Index) const;

    // ---- Exchanges staged to pay in another currency (fcamenu_intercambios.cpp)
    // Lists the exchanges staged under the window's work number in Ldecu(4).
    void Moneda_Muestra_Intercambios_Temporales();
    // Opens a staged exchange again in the exchange window, for a cashier only.
    void Ldecu_DblClick(int16_t Index);
    // Delete: the exchange and its lines are removed once the teller confirms.
    void Ldecu_KeyDown(int16_t Index, int16_t& KeyCode, int16_t Shift);
    void Conecta_Intercambios();

    // ---- Cards and transfers in the breakdown (fcamenu_tarjetas.cpp)
    bool Valida_Tarjeta();
    void Ingresa_Tarjeta();
    void Calcula_Total_Tarjeta();
    void Calcula_Total_Transferencia();
    void Ltarj_DblClick();
    void Ltarj_KeyDown(int16_t& KeyCode, int16_t Shift);
    // The bank accounts the user may take transfers into, in the operation's currency.
    void cargaCuentasBanco();
    void cbxCuenDepo_Click();
    void Bcuen_Click();
    // Enter in a transfer box: every check, then the line added or replaced.
    void Ingresa_Transferencia();
    void Ldepo_DblClick();
    void Ldepo_KeyDown(int16_t& KeyCode, int16_t Shift);

    // ---- Cheques in the breakdown (fcamenu_cheques.cpp)
    vb::Variant Busca_CuentaTransito_Interna(int32_t moneda);
    vb::Variant Busca_CuentaTransito_Externa(int32_t moneda);
    vb::Variant Busca_CuentaIntercambio(int32_t moneda);
    // The bank control holds the printed cheque; a failed lookup counts as not found.
    bool ChequeEmitido_Existe(int32_t empresa, const std::string& documento, const std::string& fecha, double monto);
    void Calcula_Total_Cheque();
    void Genera_Lineas_Cheque();
    void Lcheq_KeyDown(int16_t& KeyCode, int16_t Shift);
    static void Anula_Tecla_Signo(int16_t& KeyAscii);
    // Cheques may be taken from the customer of the operation.
    bool Verifica_BloqCk();
    // Enter in a cheque box: every check, then the line added or replaced.
    void Ingresa_Cheque();
    void Lcheq_DblClick();
    void Lcheq_Click();
    void Benti_Click();
    void Tabche_Click(int16_t tab_anterior);
    // Shows the cheque panel that fits the box and the operation; a payment
    // order always takes the panel of one line per cheque.
    void Presenta_Panel_Cheque(bool Orden_Pago);
    // Adds the movement's received cheques to the drawer's totals: in transit
    // (internal or external) or not, with their counts.
    // `mech` is the company's CEMP_MECH (external cheques held in transit).
    void Evalua_Cheque(int32_t CODICMOV, double MONTCHEQ, int16_t mech, double& en_transito, double& sin_transito, double& internos,
                       double& externos, int32_t& cantidad_transito, int32_t& cantidad_sin_transito);

    // ---- Drawer and box limits (fcamenu_limites.cpp)
    void Recalcula_Efectivo_Caja();
    void Valores_caja(int32_t caja, int32_t moneda, double& balance, double balance_maximo);
    bool ValidaControlesOperaciones(const std::string& operacion, double monto, int32_t caja, int32_t moneda,
                                    forms::Control* foco, const std::string& area);

    // ---- OK, movement header and box movements (fcamenu_ok.cpp)
    void Bok_Click();
    // Cancels the transaction in progress, steps back in the mode, or leaves.
    void BSalida_Click();
    void Llena_Datos_Caja(int32_t numero_documento, int32_t origen, const std::string& tipo);
    void Recalcula_Efectivo_Caja2();
    bool ValidaEstadoSolicitud(std::string& NOMBUSUA, std::string& FechMovi);
    void Limpia_Monto_MovCaja();
    // The box's cash ledger account for a currency (CA_CAJA for the local one,
    // CA_CAMO for another, which also gives its interchange account); Null when none.
    vb::Variant Busca_Cuenta_Caja(int32_t moneda, vb::Variant* cuenta_intercambio = nullptr);
    // Postings of the frames; each validates its own screen before posting.
    void Registra_OtrasOperaciones();
    void Registra_RV();
    void Registra_RR();
    void Registra_Ingreso();
    void Registra_Servicio();
    void Registra_Movimiento_Fondo();
    // The loaded in-transit operation posted (fcamenu_transito_registra.cpp):
    // true when the movement was posted and its relation settled; a refusal
    // is said and posts nothing.
    bool Registra_Transito_prestamo();
    bool Registra_Transito_ReciboVarioPrestamo();
    void Registra_Recibo_Transito(bool egreso);
    // The exchanges made inside the operation (origin minus the batch
    // number) point to the posted movement.
    void Reenlaza_Intercambio(int32_t movimiento);
    // Received less delivered cash; the delivered cash alone when the
    // delivered breakdown is not in use.
    double Efectivo_Transito();

    // ---- The group collection (fcamenu_cobro_grupo.cpp): every pending row
    // of a batch posted through the loans frame as a teller would post it.
    void Prestamo_CobroGrupoProcesa(int32_t grupo, int32_t maquina, int16_t cobrador);
    // After a posted row: the loan's handheld notice, the collector's last
    // receipt and the row's message. False when the handler left.
    bool ActualizarCobrador(ado::Recordset& detalle, int16_t cobrador, const std::string& sufijo);
    // Batch values the posting path reads while a batch drives the window.
    bool Cobro_Registrado = false;     // set by the posting when the last loan payment was posted
    int32_t Actividad_Registrada = 0;  // the activity that posting created
    bool Imprime_Recibos_Lote = false;
    double Monto_Cobro_Lote = 0;
    int32_t Cancela_Dia_Lote = 0;
    int16_t Reintento_Lote = 0;
    bool Saldo_Incompleto_Lote = false;
    // The row's authorised adjustment: the charge added to the payment, its
    // copy the validation counts with the charges, and the row's rounding.
    double Cargo_Agregado_Lote = 0, Cargo_Agregado_Aplicado = 0, Redondeo_Lote = 0;
    // Closes a row that is not posted as a loan payment (handheld run): a
    // miscellaneous receipt of `monto` and the row integrated with its
    // message, together or not at all. False (the row left pending, the
    // reason in the run log) when the receipt could not be registered.
    bool CobroGrupo_MarcaNoIntegrado(const std::string& mensaje, ado::Recordset& detalle, bool copias,
                                     const std::string& sufijo, double monto, int16_t& nulo);
    // Applies the row's adjustment and rounding and distributes the amount:
    // "I" (a charge added), "D" (a discount) or "".
    std::string CobroGrupo_AplicaAjuste(ado::Recordset& detalle);
    // False when the discount left exceeds late charge, insurance, interest
    // and commission together.
    bool AplicaDescuento(double& descuento);
    // Spreads the amount over charges, late charge, interest, commission,
    // insurance and capital, in that order.
    void CobroGrupo_DistribuyeComponentes(double monto);

    // ---- Miscellaneous receipts (fcamenu_recibo_vario.cpp). The entry lines
    // of the receipt in hand and their branch and project splits.
    forms::ListBox Detalle{this, "Detalle"};
    // A miscellaneous income receipt ("RV") of an amount collected on a loan
    // and not applied to it; `CODITRAN` is 0 unless everything was registered.
    void ReciboVario_Registra(double monto, int32_t& CODIPRES, std::string& mensaje, const std::string& referencia,
                              const std::string& pagador, int32_t& CODITRAN, int16_t nulo);
    // The breakdown of an in-transit income or expense receipt against its
    // amount, and the teller's confirmation; false (said) when it is not to post.
    bool Valida_ReciboIngEgr();

    // ---- Loading the in-transit operation chosen in Fcaoptr
    // (fcamenu_transito.cpp). A refusal is said and the list opened again.
    void Lreci_DblClick();
    void Recibos_Varios();
    void Recibos_Retiros();
    void Datos_OperacionTransito();
    void Limpia_ReciboTran();
    void Carga_Recibo_Transito(bool egreso);

    // ---- The loan collection panel (fcamenu_prestamos.cpp: panel and
    // lookup). Window values describing the loan now in the panel.
    int32_t Prestamo_Actual = 0;
    std::string Operacion_Prestamo;
    bool Cobro_En_Lote = false;
    int32_t Prestamo_Lote = 0;
    int32_t Prestamo_Transito = 0;
    bool Transito_Elegido = false;
    int32_t Transaccion_Transito = 0;
    std::string Fecha_Efectiva;  // DD/MM/YYYY
    double DCAPI = 0, DCOTR = 0, DINTE = 0, DCOMI = 0, DSEGU = 0, DOTRO = 0, DMORA = 0;
    double Balance_Base = 0;
    std::string Fecha_Primera_Cuota;
    bool Cuotas_Adicionales_Activas = false;
    vb::Variant Contador_Prestamo;
    int32_t Moneda_Prestamo = 0;
    int32_t Cliente_Prestamo = 0;
    bool Usa_Anticipo = false;
    double Anticipo_Acumulado = 0;
    int16_t Codeudor_Actual = 0;
    bool Panel_Cobro_Visible = false;
    bool U_USAR = false;
    int16_t U_PINT = 0, U_PMOR = 0, U_PCAR = 0, U_PINCA = 0, U_NOINCADM = 0;
    double Interes_Pendiente = 0, Comision_Pendiente = 0, Mora_Pendiente = 0, Capital_Pendiente = 0;
    double Capital_Atrasado = 0, Capital_Adicional = 0;
    int16_t Cuotas_Atrasadas = 0;
    int32_t Ultima_Cuota_Periodica = 0, Secuencia_Ultima_Cuota = 0;
    bool Tiene_Cuota_Interes = false;
    int32_t Concepto_Cargo_Adicional = 0;
    int16_t Cargo_Cuenta_Moneda = 0;
    // All the loan's instalment rows in SECUPAGO order, kept from the load.
    std::unique_ptr<ado::Recordset> Tabla_Cuotas;
    // The window's investment record: the investment of an in-transit
    // investment receipt, loaded when the item is chosen (created on first use).
    TConFon& Inversion();

    void FdataP_Inicia();
    void Presenta_Panel_Cobro(bool visible);
    void Restablece_Distribucion_Cobro();
    // The teller changes the distribution rules for the operation in hand only
    // (window Fprcdco, opened by name); refusals are messages.
    void Cambia_Forma_Distribucion();
    void Presenta_Nota();
    void Lcuot_Focus();
    // The distribution rules in force: the override while U_USAR, else the company's.
    int16_t Metodo_Distribucion();
    int16_t Mora_Primero();
    int16_t Cargos_Primero();
    int16_t Interes_Capital_Primero();
    int16_t Sin_Cargos_Admin();
    void Busca_Datos_Prestamo();
    bool Prestamo_BuscaDatosTipo(int32_t CODITIPO, int32_t CODITICL);
    void CargoPrestamo_Activa();
    void Verifica_CuotaInteres(int32_t CODIPRES);
    int16_t Busca_Cuotas_Atrasadas(const std::string& fecha);
    void Limpia_Anticipo(bool todo);
    void numconB_KeyPress(int16_t& KeyAscii);
    void Nav2_Click(int16_t Index);
    // The loan search window while a loan picked in it is loaded; else null.
    std::shared_ptr<forms::Form> Busqueda_Prestamo;
    int32_t Ultima_Cuota_Capital = 0;  // last principal instalment of a loan picked in the search
    void Bprest_Click();
    // A loan picked in the search window into the number boxes, then Enter there.
    void Carga_Prestamo(int32_t CODITIPR, int32_t CODIPRES, const std::string& NUMECONT);
    bool Prestamo_GrupoCaja_Valida(int32_t Selec);
    bool Prestamo_AnticipoCuotas_Valida(int32_t CODIPRES);
    void CmdFoto_Click(int16_t Index);
    // Totals of the collection and the charges list (fcamenu_prestamos_totales.cpp).
    double Cargo_Cuotas = 0;        // other charges of the chosen instalments, in Lcargo
    double Monto_Cargos_Lista = 0;  // collected on the selected charge lines
    double Cargo_Redondeo = 0;      // the receipt's rounding charge
    double Descuento_Autorizado = 0;
    double Descuento_Mora = 0, Descuento_Seguro = 0, Descuento_Interes = 0, Descuento_Comision = 0;
    double Anticipo_Recibido = 0, Anticipo_Usado = 0;
    void Calcula_TotalP();
    void Recalcula_Total(int16_t cual);
    void Calcula_TotalDescuento();
    void Lcarg_Totaliza();
    void Selecciona_Cargos(bool valor, bool todos);
    bool Aplica_Monto_Cargos(double& monto);
    void Escribe_Balance_Resultante();

    // ---- Validating and posting a loan collection (fcamenu_cobro_valida.cpp,
    // fcamenu_cobro_cuentas.cpp, fcamenu_cobro_registra.cpp,
    // fcamenu_cobro_asientos.cpp, fcamenu_cobro_fiscal.cpp).
    forms::ListBox Ldeta{this, "Ldeta"};    // distribution detail of the activity
    forms::ListBox Lcuen{this, "Lcuen"};    // account lines: account 1-10, signed amount 11-30
    forms::ListBox Lsucu{this, "Lsucu"};    // their branch shares
    forms::ListBox Lotcu{this, "Lotcu"};    // participants' accounts of a shared loan
    forms::ListBox List{this, "List"};      // scratch list of the pledge release
    forms::ListBox Lcuot3{this, "Lcuot3"};  // the instalment list as posted
    forms::ListBox LcargT{this, "LcargT"};  // charges of an extra-capital note (none)
    forms::ControlArray<forms::ListBox> Ldeta2{this, "Ldeta2", {0, 1, 3, 4}};  // entry, destinations, pledges
    forms::ControlArray<forms::ListBox> Ldato{this, "Ldato", {0, 1, 2, 3}};  // branch and project splits
    forms::ControlArray<forms::ListBox> LctaSucursales{this, "LctaSucursales", 2};
    forms::Label Label29{this, "Label29"};
    forms::TextBox COMPFISC{this, "COMPFISC"};  // Tag "*": the next number is drawn at posting
    bool Abono_Excede_Capital = false;  // the extra capital is posted as capital
    double Abono_Deuda_Generada = 0;    // part of the extra capital that settles generated debt
    int32_t Primera_Cuota_Vigente = 0;
    int32_t Solicitud_Actual = 0;
    vb::Variant Cuenta_Impuesto;        // tax account of interest, kept by the checks
    int32_t Codigo_Lavado = 0;          // large-cash record of the operation
    int32_t Actividad_Posteada = 0;     // the last loan activity this window posted
    bool Valida_Panta_Prestamo();
    bool Valida_CobroCuotaVencida();
    int16_t CantidadCuotasFuturasSeleccionadas();
    bool Anticipo_Excede_Valida(forms::ListBox& lista);
    bool Cuotas_Sucesivas_Valida();
    void Evalua_AbonoCuota();
    bool PanelAuto_PresentaPr(const std::string& tipo, int32_t cantidad);
    bool Valida_CuentasPrestamos();
    bool Valida_Cargo(int32_t CODISUCU);
    bool Valida_Registro_Prestamo(int16_t& sin_comprobante);
    bool Caso_Abono_Capital(int32_t& prestamo, const std::string& pregunta, std::string& texto);
    bool Actividad_ValidaReversionCuota(int32_t prestamo, int16_t CEMP_NCFR, int16_t PRESCURE, bool& con_reversion);
    bool RecTrans_ExistenAnteriores(int32_t prestamo, const std::string& tipo, int32_t relacion);
    bool Valida_Coneccion_Tabla(int32_t prestamo);
    bool Registra_Actividad_Prestamo();
    bool Reprograma_Prestamo(int32_t prestamo);
    void AbonoCapital_RegeneraTabla(double monto, int32_t ultima, int32_t actividad);
    // The panel's extra capital posted alone as a capital credit note; shows
    // its own messages (a changed loan, a failed posting) and posts nothing then.
    void Abono_Capital(int32_t& ultima, int32_t& relacionada, bool sin_comprobante);
    // -1 (true) when the entry was written to the work tables of the work number.
    bool Genera_Asientos_Contables(int32_t maquina, int32_t& sucursal, int32_t cuotas);
    void Inserta_Ldeta2_Destino(int32_t cuenta, double monto, const std::string& tipo, int32_t origen, int32_t sucursal);
    void Inserta_Ldeta2_DestinoMoneda(double factor, int32_t intercambio, int32_t cuenta, double monto,
                                      const std::string& tipo, int32_t origen, int32_t sucursal);
    bool Pignoracion_Libera(double capital);
    // The entry of the payment being posted releases the loan's pledges.
    bool Pignoracion_Liberada = false;
    void Pignoracion_AgregaDetalle();
    void ComprobanteFiscal_Busca(int32_t prestamo, bool desde_registro);
    void Ver_comprobante(int16_t sin_comprobante);
    bool ComprobanteFiscal_Valida(int32_t prestamo);
    // False on a shortage; `fila_cerrada` says whether a row was closed for it.
    bool Valida_NCF_CGrupo(int32_t empresa, int32_t grupo, const std::string& sufijo, bool& fila_cerrada);
    // ---- Choosing what the collection pays: the instalment selection and the
    // distribution of a typed amount (fcamenu_prestamos_seleccion.cpp,
    // fcamenu_prestamos_distribucion.cpp), the "first" scans and the interest
    // day (fcamenu_prestamos_mora.cpp), the debt to date, the payoff and the
    // amount buttons (fcamenu_prestamos_deuda.cpp). Reset with each loan.
    double Monto_Distribuir = 0;  // the amount typed in mondis
    double Monto_Adicional = 0, Adicional_Aplicado = 0;
    double Adicional_Capital = 0, Adicional_Interes = 0, Adicional_Comision = 0, Adicional_Mora = 0,
           Adicional_Cargos = 0;
    double Total_Mora = 0, Total_Cargos = 0, Total_Seguro = 0, Total_Capital = 0;
    double Mora_Adeudada = 0;
    std::string Fecha_Cobro;         // the business date the collection is made at
    std::string Fecha_Cuota_Actual;  // the collection's effective date
    std::string Cuota_Interes;       // code (10) and interest (15) of the last instalment with interest
    bool En_Calculo = false, Distribucion_En_Uso = false, Pago_Total = false, Detener_Seleccion = false;
    bool Guarda_Click = false, Recalcula_Al_Click = true, Segunda_Pasada_Interes = false;
    bool Anticipo_Diferido = false, Anticipo_Suspendido = false, Incluye_Todas_Cuotas = false;
    int16_t Cuotas_Vencidas = 0;
    int16_t Abono_Cuota = 0;  // 1: an instalment may be paid in part
    int32_t Ultima_Cuota_Mora = 0, Ultima_Cuota_Cargo = 0;
    std::vector<std::string> Lista_Inicio_Cuotas;  // period starts, built at load
    double Anticipo_Disponible = 0;
    bool Mondis_Retenido = false;  // the panel is writing mondis: its Change does nothing
    forms::ControlArray<forms::Label> Label12{this, "Label12", 2};
    forms::Label LAdicN{this, "LAdicN"};
    double Montos_Cobro[6] = {0, 0, 0, 0, 0, 0};
    void Lcuot_Click();
    void Selecciona_cuota_automa();
    void Selecciona_Cuotas();
    void Selecciona_Cuotas_Prim();
    void Selecciona_Cuotas_PrimTipoI();
    void Muestra_Totales_Cobro(double capital, double otro_capital, double parcial, double interes, double comision,
                               double cargos, double seguro, bool mora_mostrada, const std::string& enteras,
                               const std::string& parciales, bool cargos_contados, bool seguro_contado,
                               bool capital_contado);
    int32_t Determina_UltimaCuotaCap();
    void Aplica_Cargos_Monto(double& monto, bool devuelve);
    void Selecciona_Todas(bool valor, bool adicionales, bool todas);
    void ActDes_Abocap(bool que, int16_t quien);
    void ActDes_Dist(bool que, int16_t quien);
    void Evaluar_Abonar_Inicio();
    // Distribution-mode handlers of the panel.
    void DISTRIB_Click();
    void mondis_Change();
    void mondis_KeyPress(int16_t& KeyAscii);
    void AdicInicia_KeyPress(int16_t& KeyAscii);
    void SOLADI_Click();
    void INCADI_Click();
    // What the posting would do to the instalment table, shown and not written.
    void Pre_Distribucion();
    // The scans that take a part of all instalments first (amount by reference).
    double Calcula_mora(double& monto, bool& agotado, bool cuenta_interes);
    double Calcula_Mora_MetodoCargoMoraInteresPrimero(double& monto, bool& agotado, double& cargos, double& seguro);
    bool Calcula_Capital_Primero(double& monto, bool& agotado, double& capital);
    double Calcula_CargoCuota(double& monto, bool& agotado, const std::string& fecha, const std::string& inicio);
    void Busca_DiaInteres(int32_t prestamo, int32_t cuota, double interes);
    // Debt to date, payoff and prepayment.
    void Deudaaldiadehoy(bool pago_total, int16_t incluye_no_vencidas);
    bool Suma_TotalSeg(int32_t prestamo, const std::string& fecha);
    void Posiciona_Lugar_Capital();
    // Whether the interest and late charge typed leave room for extra capital;
    // it only asks ActDes_Abocap, as requester 1.
    void Prio_Pago(bool ambos);
    bool Aplica_Anticipo_Prestamo(bool conserva, bool lista);
    void Notas_Anticipo();
    // Instalment lists of the prepayment split (", n" each): paid in part and paid, ordinary and irregular.
    std::string Abono_Normal, Saldo_Normal, Abono_Irregular, Saldo_Irregular;
    void Bdiahoy_Click();
    void Bdeuda_Click();
    void Bdistadic_Click();
    double Total_CuotasAdicionales(int32_t cuota);

    // ---- Supervisor approvals (fcamenu_autorizacion.cpp). The request in
    // hand and, per request kind, whether it was granted for the operation in hand.
    int32_t Codigo_Solicitud = 0;
    std::string Tipo_Solicitud, Descripcion_Solicitud;
    double Monto_Solicitado = 0, Monto_Autorizado = 0;
    int16_t Cantidad_Solicitada = 0;
    int32_t Cuotas_Autorizadas = 0;
    std::string Ultima_Solicitud_Tipo;
    int32_t Ultima_Solicitud_Codigo = 0;
    int16_t Autorizaciones_Concedidas[28] = {};
    // The first active request (open for use and not refused) of that kind
    // for that key of the company; 0 when none. TIPOSOTR is not filled.
    int32_t Busca_Solicitud(const std::string& ORIGSOTR, const std::string& CAMPO, int32_t valor,
                            std::string* TIPOSOTR = nullptr);
    void Autorizacion_Limpia();
    // After a posting: the granted requests it used (the kinds granted for
    // the operation in hand and, for a loan, its overdue-instalment and
    // extra-capital approvals) are closed for use, each grant serving once.
    void Actualiza_Autorizaciones(int32_t CODIAHOR, int32_t CODIPRES, int32_t CODIINVE, int32_t CODICERT);
    // Asks for the request of the kind in hand (found again or raised) and
    // waits for it with the window locked; Bcanaut's tag says how the wait ends.
    void Autorizacion_Pedir();
    void Bcanaut_Click();
    void Timer1_Timer();
    void Bauto3_Click();
    bool PanelAuto_PresentaFo(const std::string& tipo, double monto);

    // ---- The account lookup and the account information panel of the
    // deposits and withdrawals frame (fcamenu_cuentas.cpp, fcamenu_cuenta_panel.cpp).
    forms::Panel PanelClie{this, "PanelClie"};
    forms::ListBox Lclie{this, "Lclie"};
    forms::Label Lpers{this, "Lpers"};
    forms::ControlArray<forms::CommandButton> Nav{this, "Nav", 2};
    forms::CommandButton Bfoto{this, "Bfoto"};
    forms::CommandButton BVerNota2{this, "BVerNota2"};
    forms::ControlArray<forms::CommandButton> Btran{this, "Btran", 2};
    forms::Menu mnutra{this, "mnutra"};
    forms::ControlArray<forms::Menu> mnutra01{this, "mnutra01", {1, 2}};
    forms::Panel Ptran{this, "Ptran"};
    forms::ListBox Ltran{this, "Ltran"};
    forms::Label Lbltran{this, "Lbltran"};
    forms::CommandButton Btracer{this, "Btracer"};
    forms::Panel pautoI{this, "pautoI"};
    forms::ListBox LautoI{this, "LautoI"};
    forms::TextBox LetautoI{this, "LetautoI"};
    forms::CommandButton BautcerI{this, "BautcerI"};
    forms::ControlArray<forms::Label> LSospecha{this, "LSospecha", {1, 2}};
    forms::Label Label3{this, "Label3"};
    forms::Label Lordenp{this, "Lordenp"};
    forms::Label lultpag{this, "lultpag"};
    forms::Label lultlin{this, "lultlin"};
    forms::TextBox Txttarjeta{this, "Txttarjeta"};
    forms::TextBox TxtBalaTarj{this, "TxtBalaTarj"};
    forms::ControlArray<forms::TextBox> desser1{this, "desser1", 3};
    // What the lookup leaves for the checks, validation and posting of the frame.
    std::string Tipo_Cuenta = "A";  // "A" savings, "D" debit, "C" contribution certificate
    int32_t Cliente_Cuenta = 0;
    int16_t Orden_Pago_Activa = 0;
    double Monto_Pignorado = 0, Monto_Transito = 0, Balance_Total = 0, Balance_Disponible = 0;
    std::string Estado_Cuenta;  // state and second state of the account
    double Cargo_Cancelacion = 0, Cargo_Apertura = 0;
    struct AhorroProgramado {
        int16_t Es_Programado = 0;
        std::string Descripcion;
        bool Permite_Retiro = false, Permite_Deposito = false;
        int32_t Cantidad_Retiros = 0;
        double Porcentaje_Retiro = 0, Monto_Cargo = 0, Porcentaje_Cargo = 0;
        int32_t Concepto_Cargo = 0;
    } Datos_AhorroProgramado;
    std::string Prefijo_Moneda;
    double Factor_Intercambio = 0, Tasa_Cambio = 0;
    // The exchange rate of the cash-report settings the OK button read last;
    // the cash count takes it.
    double CAJA_TASAEQUI = 0;
    // The in-transit operation to choose by itself when the in-transit window
    // opens next (an investment withdrawal just approved), and the relation's
    // update counter read when an operation was chosen there.
    int32_t Codi_OPTR = 0;
    vb::Variant Contador_Transito = vb::Variant(0);
    // The group-collection (1) or payment-assignment launcher of the in-transit mode.
    void Bcogr_Click(int16_t Index);
    // A processed payment assignment posted destination by destination
    // through the frames (fcamenu_asignacion.cpp).
    void ProcesarAsignacion_Cliente(int32_t CODIASIG);
    std::string Proceso_Asignacion;  // the process of the loan destination being posted, as text
    int32_t Cliente_Preseleccionado = 0;
    bool Usa_Cliente_Preseleccionado = false;
    int16_t Indice_Titular = 0;
    // Set while a payment assignment posts in batch; its messages then go without a box.
    bool Posteo_Asignacion = false, Aplica_Automatico = false;
    TConAho& Ahorro();
    TConIng& Aportacion();
    void Busca_Datos_Cuenta2();
    void Asigna_Balance(double& Disponible, double& Transito, double& Pignorado, double& Prestamo,
                        const vb::Variant& Certificado);
    void Limpia_Panel_Cuenta();
    // A changed concept identifier drops the accepted concept and any
    // pending approval; leaving the box checks the typed concept against the
    // mode and the operation and accepts it, or says why not.
    void idecon_Change();
    void idecon_LostFocus();
    static std::string Formato_Identificacion(const std::string& Cedula, const std::string& Rnc,
                                              const std::string& Pasaporte);
    int16_t Carga_AhorroProgramado(int32_t CODITIPO, bool Programado);
    void Presenta_OrdenPago();
    // The operation and concept of the deposits frame (fcamenu_concepto.cpp).
    void Coper_Click();
    void Coper_KeyPress(int16_t& KeyAscii);
    void idecon_KeyPress(int16_t& KeyAscii);
    void Command1_Click();
    // The account loaded for the operation typed in the frame, the first step
    // of every deposit and withdrawal.
    void Busca_Datos_Cuenta();
    void Fdata_Inicia();
    void Nav_Click(int16_t Index);
    void Btran_Click(int16_t Index);
    void mnutra01_Click(int16_t Index);
    void Btracer_Click();
    void Binfo_Click();
    // The approval requests of the savings or debit accounts of the mode's
    // kind (0: all of them) or of the certificates, pending or still active,
    // into the requests panel, which is shown even when the list is empty.
    void Carga_infoAutorizacion(int32_t CODIAHOR);
    void Carga_infoAutorizacionAp(int32_t CODICERT);
    // The account's (certificate's) deposited cheques still in transit into
    // `Lista`, as of the processing date `Fecha` (DD/MM/YYYY).
    void Documento_Carga(int32_t Empresa, int32_t CODIAHOR, const std::string& Fecha, forms::ListBox& Lista);
    void Documento_CargaAp(int32_t Empresa, int32_t CODICERT, const std::string& Fecha, forms::ListBox& Lista);
    void LautoI_Click();
    void BautcerI_Click();
    void Bfoto_Click();
    void BVerNota2_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void Muestra_Notas_Cliente();
    void Presenta_Idenahor(bool Valor);
    void Presenta_Vinculado(int32_t CODICLIE, const std::string& Quien);
    void VinculadoFocus();
    void Limpia_Tarjeta();

    // ---- The passbook of the account on screen (fcamenu_libreta.cpp): the
    // next page and line, the panel of movements pending print and its button.
    forms::ListBox Dimpr{this, "Dimpr"};
    forms::ControlArray<forms::Label> Limpr{this, "Limpr", 3};
    CtrFecha FECHRELI{this, "FECHRELI"};  // summarise the pending movements up to this date
    forms::CommandButton Bimpr{this, "Bimpr"};
    int32_t Libreta_Pagina = 0, Libreta_Linea = 0;  // where the next print starts
    bool Resumen_Libreta = false;                   // the company lets the teller summarise
    int16_t Libreta_SEAH = 0, Libreta_SEAP = 0;     // the cash-desk passbook rules of savings and certificates
    void Carga_Ajustes_Libreta();
    void Campo_libreta(bool visible);
    void Presenta_ImprimeLibreta();
    void Presenta_ImprimeLibretaAp();
    void Pendiente_PorImprimir(int32_t Empresa, int32_t CODIAHOR);
    void Pendiente_PorImprimirAp(int32_t Empresa, int32_t CODICERT);
    void Ajusta_Panel_Libreta();
    bool MoviAhorro_PresentaImprPend(int32_t Empresa, int32_t CODIAHOR);
    bool MoviAporta_PresentaImprPend(int32_t Empresa, int32_t CODICERT);
    // The balance of the account before that movement of that date.
    double MoviAhorro_Balaante(int32_t CODIAHOR, int32_t CODIMOVI, const vb::Variant& FECHMOVI);
    double MoviAporta_Balaante(int32_t CODICERT, int32_t CODIMOVI, const vb::Variant& FECHMOVI);
    // Stages a print job in TCALIBR from page and line on, marks its
    // movements printed and stores the new position; false when the passbook
    // is full ("Cambio de Libreta") or the handler left.
    bool MoviAhorro_ImprimePendiente(int32_t Maquina, int32_t Empresa, int32_t CODIAHOR, int32_t Pagina,
                                     int32_t Linea, int32_t Paginas, int32_t Lineas, std::string& IDENCAJE,
                                     int32_t& CODIMOVI, const std::string& Fecha_Resumen);
    bool MoviAporta_ImprimePendiente(int32_t Maquina, int32_t Empresa, int32_t CODICERT, int32_t Pagina,
                                     int32_t Linea, int32_t Paginas, int32_t Lineas, std::string& IDENCAJE,
                                     int32_t& CODIMOVI, const std::string& Fecha_Resumen);
    bool MoviAhorro_ActualizaLibreta(int32_t Empresa, int32_t CODIAHOR, int32_t Pagina, int32_t Linea);
    bool MoviAporta_ActualizaLibreta(int32_t Empresa, int32_t CODICERT, int32_t Pagina, int32_t Linea);
    void Imprimir_Libreta(int32_t Maquina, int32_t Empresa, int32_t CODIAHOR, int32_t CODICERT);
    void Bimpr_Click();
    void Bimpr1();
    void Bimpr2();
    void Bimplib_Click();
    void verlib_Click();

    // ---- The accumulated payment of a customer (fcamenu_acumulado.cpp): the
    // breakdown window holding it while open, else null; the transaction on
    // screen takes its payment from it, and what a posting used is deducted.
    std::shared_ptr<forms::Form> Desglose_Acumulado;
    void Usar_Acumulado(int16_t origen);
    void Actualiza_Desglose_Restante();
    void Deduce_Depositos(forms::ListBox& acumulados);
    void Concepto_Deposito(int64_t operacion, int64_t banco);

    // ---- After a posting (fcamenu_documento.cpp): the receipt document of
    // the movement in CA_CODMOV, the large-cash record linked to it (unless
    // `sin_enlace`: the posting linked it itself) and its form printed.
    void Genera_Documento_Movimiento(double efectivo, bool sin_enlace);
    void Genera_Reporte_Lavado();
    // The receipt's breakdown texts and totals as the document step left them.
    std::string Recibo_Detalle_Recibido, Recibo_Detalle_Entregado;
    double Recibo_Total_Recibido = 0, Recibo_Total_Entregado = 0;
    // The company prints the cash breakdown slip of a teller's loan payment
    // (its cash-desk setting, kept when the window loads), and the movement
    // whose slip the deferred receipt printing is to print (0: none).
    int16_t CAJ_IMDE = 0;
    int32_t Movimiento_Desglose = 0;
    // The loan receipt of the last collection: its number as the posting gave
    // it, built into the receipt work tables, printed when Timpre fires.
    int32_t Recibo_Prestamo = 0;
    forms::Timer Timpre{this, "Timpre"};
    void Genera_Recibo_Prestamo(int32_t actividad);
    // Prints the loan receipt built for the timer (fcamenu_impresion.cpp),
    // the exchange receipts of the posted movement and the remembered
    // movement's breakdown slip; runs once per posting.
    void Timpre_Timer();
    // The receipts of the exchange movements ("SC_R") that the movement
    // originated, when the company prints them; false when the detail of one
    // could not be built (the rest are not printed).
    bool Imprime_Recibos_Intercambio(int32_t movimiento);
    // The receipt of the operation just posted, printed at once by the frame
    // in use and the company's print settings of its area; a loan receipt
    // under a portfolio characteristic's header when one is given.
    void Imprimir_Recibo(int32_t caracteristica);

    TConCaj& Caja();
    // The function keys (F1 to F12, Ctrl with F12), only while OK is enabled.
    void Tecla_Funcion(int16_t KeyCode, int16_t Shift);

protected:
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void Activacion();
    void Conecta_Desglose();  // the events of the breakdown area and the OK button
    void Conecta_Cheques();   // the events of the cheque tab
    void Conecta_Transferencias();  // the events of the transfer tab
    void Mueve_Linea(int16_t Index, int16_t& KeyCode);
    void Abandona();  // switch back to the previous user, or unload
    void Ccaja_Click();
    void Bacepta_Click(int16_t Index);
    void Bcaja_consulta_Click();
    void CodiAnte_GotFocus();
    void nuevcodi_KeyPress(int16_t& KeyAscii);
    void CodiAnte_Change();
    void nuevcodi_Change();
    void Ldata_DblClick();
    void Command2_Click(int16_t Index);
    void STBAR_PanelDblClick(int16_t panel);
    void Escribe_Fecha_Barra();
    void Enfoca_Entrada();
    // One pending row of a group collection, posted as a teller would post it;
    // a row that cannot be posted throws its reason (see fcamenu_cobro_grupo.cpp).
    void Registra_Fila_Lote(ado::Recordset& detalle, const Detalle_Lote& d, int32_t posicion, int32_t total,
                            int16_t cobrador, const std::string& sufijo, std::string& numero_prestamo,
                            int32_t& registrados, bool& orden_componentes, bool& solo_interes);
    // The same for a handheld run, in one transaction with the row claimed and
    // read again first: the posting, the row's mark and its shortfall receipt
    // are committed together or not at all.
    void Registra_Fila_Movil(Detalle_Lote& d, int32_t posicion, int32_t total, int16_t cobrador,
                             const std::string& sufijo, std::string& numero_prestamo, int32_t& registrados,
                             bool& orden_componentes, bool& solo_interes);
    // A posted row integrated with its activity, the collector's bookkeeping
    // and the shortfall of the posted cash, at once.
    void Completa_Fila_Lote(ado::Recordset& detalle, const Detalle_Lote& d, int16_t cobrador,
                            const std::string& sufijo, int32_t actividad);
    void Conecta_Prestamos();  // the events of the loan collection panel
    void Conecta_Cuentas();    // the events of the account boxes and the account panel
    void idesuc_KeyPress(int16_t& KeyAscii);
    void Cuenta_Cambia(forms::TextBox& caja);
    void Resuelve_Libreta(bool& seguir);
    void Busca_Cuenta(const char* ventana);
    std::unique_ptr<TConAho> aho_;
    std::unique_ptr<TConIng> ing_;
    bool buscando_cuenta_ = false;
    void Conecta_Autorizacion();  // the waiting panel of a supervisor request
    int16_t Arrastrando_Panel = 0;  // a panel is being dragged with the mouse
    float Arrastre_X = 0, Arrastre_Y = 0;
    void Clave_Solicitud(std::string& campo, int32_t& valor) const;
    void Habilita_Espera(bool habilita);
    void Autoriza_Oficial();
    void Conecta_Distribucion();  // the amount, selection and distribution controls
    // The not-yet-due instalment positioned in Tabla_Cuotas collects only its accrued interest.
    bool Regla_Devengo(int32_t numero_linea);
    // Its accrued interest and commission in place of its parts; false when its period has not started.
    bool Toma_Devengado(double v[7]);
    // The scans' filters of distribution mode: whether the line takes part.
    bool Filtro_Linea(const std::string& linea);
    int16_t Lee_Cuotas_Vencidas();  // overdue instalments at Fecha_Cobro
    bool En_Periodo(ado::Recordset& cuota, const std::string& fecha);
    bool Lee_Linea_Distribucion(int32_t fila, const TConCon& cfg, int32_t ultima_capital, bool prim, int16_t metodo,
                                double mora_antes, double v[7], bool& sigue);
    void Prepara_Seleccion();  // the values a fresh loan starts the selection with
    bool Inicia_Pasadas();

    // Loan collection posting helpers (fcamenu_cobro_*.cpp).
    bool Valida_Saldo_Prestamo(TConCon& cfg);
    bool Valida_Efectivo_Cliente();
    void Abre_Cargos();
    // Steps after the posting up to the pledge release; false only when the
    // release failed (the caller then undoes the payment with it).
    bool Despues_Del_Registro(int32_t actividad, int32_t movimiento, int32_t abono, int32_t transaccion, int32_t ultima,
                              int32_t cuotas_diferido);
    // The steps that follow the release: documents, receipt, rescheduling, promotion.
    void Concluye_Registro(int32_t actividad, int32_t transaccion, double efectivo, bool reprograma,
                           int32_t cuotas_antes, bool sin_comprobante);
    bool Libera_Garantizados(int32_t actividad);
    void Promocion_Aplica(int32_t actividad);
    int32_t Cantidad_Cuotas_Prestamo();
    int32_t Numero_Cuota(int32_t codigo);
    void PuertoCaja_Evento();
    bool Config_Empresa_Fiscal();
    double Factor_Cambio();
    TConPre2& Actividad();
    std::unique_ptr<TConPre2> actividad_;
    std::unique_ptr<TConCaj> caja_;
    std::unique_ptr<TConCli> cli_;
    std::unique_ptr<TConPre> pre_;
    std::unique_ptr<TConFon> fon_;
    void Noredo_Presenta();
    // The display end of a load: client, co-debtors, grid, panel, promotion,
    // charges and receipt; `inversion` for an in-transit investment receipt.
    void Presenta_Prestamo(TConCli& cli, TConCon& cfg, bool inversion, bool en_transito);
    bool activada_ = false;   // the first activation after a load ran
    bool cargando_ = false;   // the load mark, cleared by the activation
    int16_t prescure_ = 0;
    int16_t cous_cacc_ = 0;
    int32_t cksosucu_ = 0;
    bool recibo_en_transaccion_ = false;  // a row's closing holds the transaction
    // The steps of a payment assignment's destinations.
    void Asignacion_Normaliza();
    void Asignacion_Prestamo(const Destino_Asignacion& d, const TConCon& cfg, std::string& sin_registrar,
                             bool& posteado);
    void Asignacion_Cuenta(const Destino_Asignacion& d, const TConCon& cfg, bool& posteado);
    void Asignacion_Plan(const Destino_Asignacion& d, const TConCon& cfg, bool& posteado);
    void Asignacion_Intercambio(const Destino_Asignacion& d, int32_t moneda, double tasa);
    void Asignacion_Marca_Destino(const Destino_Asignacion& d, bool con_movimiento_interno);
    void Conecta_Concepto();  // the events of the operation and concept boxes
    void Conecta_Libreta();   // the events of the passbook boxes and panel
    // The company configuration read once per pass of a batch; empty outside one.
    std::shared_ptr<TConCon> config_lote_;
    // The overdue count a batch row last read, with the database's mark of
    // every table when it was read (Lee_Cuotas_Vencidas).
    struct Vencidas_Lote {
        bool hay = false;
        int32_t empresa = 0, prestamo = 0;
        std::string fecha;
        uint64_t sesion = 0, version = 0;
        int16_t cuenta = 0;
    } vencidas_lote_;
};

namespace Caja_Ventanas {
// Registers the teller window by its name.
void Registra_Ventanas();
}  // namespace Caja_Ventanas
