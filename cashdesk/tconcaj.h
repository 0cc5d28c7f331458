#pragma once
// The cash-desk business class: cash boxes (CA_CAJA) with their currencies
// (CA_CAMO), cashiers (CA_CAJE) and the box's relations (allowed cashiers,
// bank accounts, per-operation controls, receipt report per payment form).
// Caja_Busca also fills the CAJ_* settings that the teller window, the cash
// count and the limit checks read afterwards.
//
// Results: true is the system's −1, false its 0. Every method records its
// name and hands errors to the shared handler; "leave" answers false (a
// filling method keeps the items added so far).
#include <cstdint>
#include <string>
#include <vector>

#include "vb/variant.h"

namespace ado {
class Connection;
class Recordset;
}  // namespace ado

namespace forms {
class ComboBox;
class DataControl;
class Form;
class ListControl;
}  // namespace forms

class TConCon;
struct Desglose_Movimiento;
struct Deposito_Cobro;
struct Servicio_Cobro;

// What Caja_Busca gives back besides the CAJ_* fields, and what Caja_Registra
// writes. Codes that may be Null travel as variants.
struct DatosCaja {
    int32_t CODISUCU = 0;
    std::string IDENCAJA, DESCCAJA, IDENMAQU;
    vb::Variant CODICUEN;
    std::string ESTACAJA;
    double FONDCAJA = 0;
    vb::Variant CODIOFCA;
    int16_t DEVEFCHK = 0, SOLIREFE = 0;
    int32_t SECUCUAD = 0;
    vb::Variant CODIBANC;
    std::string FECHCAJA;  // DD/MM/YYYY, "" when none
    int16_t DEPOCHEQ = 0;
    std::string NOMBIMPR, IMPROPER;
    int32_t CODIAHOR = 0;
    vb::Variant CUENTRAN, CUENTRAE;
    std::string LIBRREPO;
    int16_t DISPEFEC = 0, GENEREPO = 0;
    std::string IMPRDESG;
    // Receipt report files, by receipt kind.
    std::string REPRCOBR, REPRRVRE, REPRNCND, REPORVRV, REPORVRR, REPOAHAP, REPOFOFO, REPOFONC, REPOFOND, REPOSECH,
        REPOSEFA, REPOCACA, REPOCAFO;
    int16_t BUSCNULI = 0;
    std::string IMPRDOCS;
    vb::Variant CODIBOVE;
    int16_t ORDEPAGO = 0, DEBICXCO = 0, CAJENOIN = 0, EVALESTA = 0, MOSTNOTA = 0, AUTOCAJA = 0;
    std::string PUERCAJA;
    int16_t NODECHEQ = 0, NOTICHEQ = 0, TIARCHEQ = 0;
    int32_t ENTICHEQ = 0, PROCCHEQ = 0;
    std::string RUTACHEQ;
    int16_t BARRLIBR = 0;
    std::string REPOAHID, IMPRAHID;
    int16_t RAZOANUL = 0, RESUBANC = 0;
    int16_t DETACXCO = 0;  // written by Caja_Registra from here; Caja_Busca fills the field of TConCaj
};

// A cashier row as Cajero_Busca and Cajero_BuscaIde give it back.
struct DatosCajero {
    int32_t CODISUCU = 0;
    int32_t CODIUSUA = 0;
    std::string IDENCAJE;
    std::string NOMBUSUA;  // Cajero_BuscaIde only
    std::string ESTACAJE;
    int16_t NOBUNOAP = 0, PERMSORE = 0, PDESMORA = 0;
};

class TConCaj {
public:
    // ---- Cash movement header: cleared by CajaMovi_Limpia, filled by the
    // caller, read by the posting; CA_CODMOV holds the new movement afterwards.
    int32_t CA_CODSUC = 0;
    int32_t CA_COCAJE = 0;
    vb::Variant CA_TIPMOV;  // four letters: operation and area
    int32_t CA_COCAJA = 0;
    vb::Variant CA_FECMOV;  // "DD/MM/YYYY HH:MM:SS": the box date with the clock's time
    vb::Variant CA_NUMDOC;
    vb::Variant CA_MONTRA;
    int32_t CA_CODORI = 0;
    vb::Variant CA_ESTADO;
    int32_t CA_CODMOV = 0;
    int32_t CA_CODTRA = 0;
    int32_t CA_CODBAN = 0;
    int32_t CA_SERINT = 0;
    int32_t CA_CODTIM = 0;
    double CA_TASTIM = 0;
    int32_t CA_RELINT = 0;
    std::string CA_RELTIP;
    int32_t CA_DESTIM = 0;
    double CA_DESTAS = 0;
    double CA_DESMON = 0;
    std::string CA_NUMETARJ;
    double CA_BALATARJ = 0;
    // Travel with the header; CajaMovi_Limpia leaves them as they are.
    int32_t SER_MODI = 0;
    double SER_PTAS = 0;

    // ---- Box settings filled by Caja_Busca (written back by Caja_Registra)
    int16_t CAJ_SABA = 0;
    double CAJ_MMSB = 0;
    int16_t CAJ_NOBREF = 0, CAJ_TRCE = 0, CAJ_PDMORA = 0;
    int16_t DETACXCO = 0;
    int16_t CAJ_CAJACOPR = 0, CAJ_CAJACOSE = 0, CAJ_CAJACORV = 0, CAJ_CAJAAPFO = 0, CAJ_CAJAREAP = 0,
            CAJ_CAJARECA = 0, CAJ_CAJACAMO = 0, CAJ_CAJAFOCA = 0, CAJ_CAJACORR = 0, CAJ_CAJAINMO = 0,
            CAJ_CAJADEAH = 0, CAJ_CAJAREAH = 0, CAJ_CAJADEDB = 0, CAJ_CAJAREDB = 0, CAJ_CAJADEAP = 0;
    int16_t CAJ_CONTOPER = 0;
    double CAJ_BALAMAXI2 = 0;
    int16_t CAJ_PERMCERR = 0, CAJ_CONTOPERM = 0;
    int16_t CAJ_CAJACOTR = 0, CAJ_BUSCINST = 0, CAJ_VISUINFO = 0, CAJ_CONFREGI = 0, CAJ_OBLIBOVE = 0,
            CAJ_DESGCAMO = 0, CAJ_DESGDEPO = 0;
    int16_t CAJ_SOLIFIRMA = 0;

    // ---- Boxes
    // Box below 1: false without reading (the cleared outputs stay cleared).
    // A Null in a column read as it stands is an error (94, to the handler).
    bool Caja_Busca(int32_t empresa, int32_t caja, DatosCaja& d);
    // Creates (unknown code) or updates the box; `caja` comes back with its code.
    bool Caja_Registra(int32_t empresa, int32_t& caja, const DatosCaja& d);
    // Binds a search grid to Qcacaja (officer 0) or to the officer's boxes of Qcacaje2.
    bool Caja_Consulta(forms::DataControl& Regis, const std::string& Filtro, std::string Order, int32_t CODIOFCA);
    bool Caja_Existe(int32_t empresa, const std::string& IDENCAJA, const std::string& filtro);
    bool Caja_Maquina_Existe(const std::string& IDENMAQU, const std::string& filtro);
    bool Caja_Borra(int32_t empresa, int32_t caja);
    // Fills the combo with boxes of `DESDE` (CA_CAJA when empty); FilCaj comes
    // back as "(CODICAJA = a OR CODICAJA = b)", empty when none.
    bool Caja_Carga(forms::ListControl& Ccaja, const std::string& Filtro, std::string DESDE, std::string& FilCaj);
    bool Caja_Carga2(forms::ListControl& Ccaja, const std::string& Filtro, std::string DESDE, std::string& FilCaj);
    // The next identifier of a branch's boxes: 1 and false when the branch has none.
    bool Caja_BuscaUltima_Secuencia(int32_t SucCod, int32_t& siguiente);
    bool Caja_Act_Fecha(int32_t empresa, const std::string& FechProc);
    // Opens the box for a new cash count; false (nothing changed) when the box does not exist.
    bool Caja_Activar(int32_t empresa, int32_t caja, int32_t cajero);
    // SECUCUAD + 1, skipping count numbers already in the history.
    int32_t Caja_ProxSecuencia(int32_t empresa, int32_t caja);

    // ---- Cashiers
    bool Cajero_Consulta(forms::DataControl& Regis, const std::string& Filtro, std::string Order);
    bool Cajero_Existe(int32_t empresa, const std::string& idencaje);
    bool Cajero_Borra(int32_t empresa, int32_t cajero);
    bool Cajero_Registra(int32_t empresa, int32_t& cajero, const DatosCajero& d);
    // Code 0 or less: false without reading.
    bool Cajero_Busca(int32_t empresa, int32_t cajero, DatosCajero& d);
    // By identifier, in the branch given when it is above 0 (written back).
    bool Cajero_BuscaIde(int32_t empresa, int32_t& cajero, const std::string& idencaje, DatosCajero& d);
    bool Cajero_Carga(forms::ListControl& Ccaje, const std::string& filtro);
    bool Cajero_Carga2(forms::ListControl& Ccaje, const std::string& filtro, bool sinEspacios);
    bool Cajero_Carga3(forms::ListControl& Ccaje, const std::string& filtro, bool sinEspacios);
    // The marker that a cashier holds a box: false when it was already there.
    bool Cajero_Caja_Activa(int32_t caja, int32_t cajero);
    bool Cajero_Caja_Desactiva(int32_t caja, int32_t cajero);
    bool Usuario_Carga(forms::ListControl& combo, const std::string& filtro);
    // Credentials of a user; with noVerificaOficial false also a cash officer
    // (TIPOUSUA 3), whose code comes back. Blank input: false without a query.
    bool Es_Oficial(const std::string& Idusu, const std::string& Clave, int32_t& CODIUSUA, bool noVerificaOficial);

    // ---- Relations, currencies, controls, receipt reports
    bool Caja_Registra_Relacion(int32_t caja, forms::ListControl& Lcaje);
    bool Caja_Carga_Relacion(int32_t caja, forms::ListControl& lista);
    // True when the cashier is already allowed on another box.
    bool Caja_Existe_Relacion(int32_t caja, int32_t cajero);
    bool Caja_RelaRegis(int32_t caja, forms::ListControl& Lbanc);
    bool Caja_RelaCarga(int32_t caja, forms::ListControl& lista);
    // The box's bank accounts; without any, those of the session user.
    bool Caja_RelabancoCarga(int32_t empresa, int32_t caja, forms::ListControl& combo, const std::string& filtro);
    bool Caja_MonedaPermitida(int32_t caja, int32_t moneda);
    struct MonedaCaja {
        double CUENCAJA = 0, CUENTRAI = 0, CUENTRAE = 0, CUENINTE = 0, CUENGANA = 0, CUENPERD = 0;
        double FONDCAJA = 0, CODIBANC = 0;
        std::string TIPOCUEN;
        double CODIAHOR = 0, MOMISABA = 0, MONEDEFE = 0;
    };
    bool Caja_MonedaBusca(int32_t caja, int32_t moneda, MonedaCaja& m);
    // "(0, a, b)"; "" when the query failed.
    std::string Caja_MonedaRelacionadas(int32_t caja);
    // "AND ISNULL(CODITIMO,0) IN (0, a, b)".
    std::string FiltroMonedas_Caja(int32_t caja);
    bool Caja_MonedaCargaCombo(int32_t caja, forms::ComboBox& combo);
    // One fixed-column line per currency row of the box, and back.
    bool Caja_MonedaCarga(int32_t caja, forms::ListControl& lista);
    bool Caja_MonedaRegistra(int32_t caja, forms::ListControl& lista);
    bool Caja_ControlesCarga(int32_t caja, forms::ListControl& Lcontroles, forms::ListControl& Loperaciones);
    bool Caja_Registra_Controles(int32_t empresa, int32_t caja, forms::ListControl& Lcontroles);
    bool Caja_Carga_Reporte(int32_t caja, forms::ListControl& lista);
    // The box's own report file for a receipt kind ("PRCO", "PRRV", "PRDC",
    // "RVRV", "RVRR", "FOFO", "FONC", "FOND", "AHAP", "SECH", "SEFA", "CACA",
    // "CAFO"), without extension; for "PRCO" with a loan, the box's report of
    // the loan's payment form first. "" when none is set, its file is not in
    // the report folder, or on an error (to the handler).
    std::string Caja_BuscaReporte(int32_t caja, const std::string& tipo, int32_t prestamo);
    bool Caja_Registra_Reporte(int32_t caja, forms::ListControl& lista);

    // ---- Cash movement posting (tconcaj_movimiento.cpp)
    void CajaMovi_Limpia();
    // Stages the breakdown, then runs pa_Caja_MoviRegistra. False, with its
    // message shown, when a staging step or the procedure failed; the header
    // is then unchanged (CA_CODMOV keeps its value).
    [[nodiscard]] bool CajaMovi_SPRegistra(int32_t empresa, int32_t CODIUNIC, int32_t NUMECUAD, double efectivo,
                                           double cheques, double tarjetas, double otros, const vb::Variant& elemento,
                                           int32_t CODIRELA, const vb::Variant& CAJACUFO,
                                           const Desglose_Movimiento& desglose, const vb::Variant& TASATRAN,
                                           int32_t CODIUSUA, const std::string& NOTAMOVI, int32_t CODIMTEX,
                                           double CA_MONDEP);
    // The postings of an operation left in transit (tconcaj_transito.cpp):
    // the breakdown staged, then the procedure, which settles the relation
    // CODIRELA with the movement. False, with its message shown, when a step
    // failed; nothing is posted then and CA_CODMOV keeps its value. A loan's
    // (pa_Caja_PrestamoRegistra) takes the movement kind from CA_TIPMOV and
    // the in-transit kind in REGITIPO; a receipt's (pa_Caja_ReciboVariosRegistra)
    // is an expense with ES_RECRET.
    [[nodiscard]] bool CajaMovi_SPRegistraPrestamo(int32_t empresa, int32_t CODIUNIC, int32_t CODIPRES,
                                                   int32_t CODIACTI, const vb::Variant& CAJACUFO, int32_t NUMECUAD,
                                                   double efectivo, double cheques, double tarjetas, int32_t CODIRELA,
                                                   const std::string& REGITIPO, const Desglose_Movimiento& desglose,
                                                   const vb::Variant& TASATRAN, bool PROCASIG,
                                                   const std::string& NOTAMOVI, double CA_MONDEP);
    [[nodiscard]] bool CajaMovi_SPRegistraRecVarios(int32_t empresa, int32_t CODIUNIC, int32_t CODITRAN,
                                                    const vb::Variant& CAJACUFO, int32_t CODIRELA, int32_t NUMECUAD,
                                                    double efectivo, double cheques, double tarjetas,
                                                    const Desglose_Movimiento& desglose, bool ES_RECRET,
                                                    const vb::Variant& TASATRAN, const std::string& NOTAMOVI,
                                                    int32_t CODIMTEX, double CA_MONDEP);
    // TCADETR rows of the batch: the earlier ones deleted, then "EF" cash
    // received "R" and delivered "E", "CK" cheques (a line without a cheque
    // code gets a fresh CA_CDEO code), "TC" cards, "TR" transfers. False when
    // the rows could not be written (the batch is then left without rows).
    [[nodiscard]] bool CajaMovi_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC,
                                                  const Desglose_Movimiento& desglose);
    // TACPRDE rows of kind "CD": the deposit lines without a code of their own.
    [[nodiscard]] bool Depositos_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC,
                                                   const std::vector<Deposito_Cobro>& depositos);
    // The service lines of a payment into TCASERV under the batch number.
    [[nodiscard]] bool ServiMovi_SPDetaPrepa(int32_t empresa, int32_t CODIUNIC,
                                             const std::vector<Servicio_Cobro>& servicios);
    static std::string TipoPersona(const std::string& tipo);
    // Keeps the most recent of two dated transactions; invalid dates change nothing.
    static void ComparaActiFech(std::string& fecha_ultima, const std::string& fecha, int32_t& codigo_ultimo,
                                int32_t codigo, std::string& tipo_ultimo, const std::string& tipo);

    // The cash-report settings of the session company for a DD/MM/YYYY date;
    // false (with its message) only when the day's rate is required and missing.
    bool Verifica_TransaccionEfecto(const std::string& fecha, int16_t& reporta, vb::Variant& tasa, double& limite,
                                    int16_t& solo_efectivo, std::string& etiqueta, int16_t omite_tasa);

    // ---- Receipt document of a movement (tconcaj_documento.cpp): rows of the
    // report database's TCAMOVI and TCADESG under the work number.
    // Breakdown texts of a movement: 35 characters per line (value in 15,
    // pieces in 20), received "R" and the rest apart, with their totals.
    // `historico` "" reads the day's lines, "h" the history's.
    bool CajaMovi_Genera_Deta_Tran(int32_t empresa, int32_t movimiento, std::string& recibido,
                                   std::string& entregado, const std::string& historico, double& total_recibido,
                                   double& total_entregado);
    // The receipt row of a movement. The delivered side of an exchange is
    // documented as its received side (`movimiento` comes back changed);
    // `vista` "" is the day's view and comes back "Qcacmov"; `operacion` comes
    // back as the kind's first two letters. True also when the movement does
    // not exist (no row then). The cash, card and cheque amounts are not used.
    // The receipt row of a miscellaneous income receipt, or with `egreso` an
    // expense voucher, of one accounting cash transaction: what the caller
    // knows of it and the amounts of the movement that settled it (current or
    // historic; none yet: zeros and the transaction's currency), then its
    // journal lines and cash breakdown by the company's settings.
    void Crea_DatosRV(int32_t maquina, int32_t transaccion, const std::string& concepto, double monto,
                      const std::string& aparclie, const std::string& cliente_ide, const std::string& documento,
                      bool egreso, const std::string& otra, const std::string& fiscal,
                      const std::string& fiscal_secuencia, const std::string& fiscal_tipo, const std::string& recibido,
                      const std::string& entregado, double total_recibido, double total_entregado,
                      const std::string& registra_ide, const std::string& registra_nombre, const std::string& fecha,
                      const std::string& cliente, const std::string& usuario, const std::string& fiscal_vence = "");
    bool CajaMovi_Genera_Documento(int32_t empresa, int32_t maquina, int32_t caja, int32_t& movimiento,
                                   std::string& vista, std::string& operacion, const std::string& cajero,
                                   const std::string& recibido, const std::string& entregado, int32_t cheques_cant,
                                   double efectivo, double tarjetas, double cheques, double total_recibido,
                                   double total_entregado, int16_t reimpresion, const std::string& entregado_destino,
                                   int32_t depositos_cant);
    // TCADESG rows of one movement's cash lines (one "O" row when it has
    // none); false, nothing written, when the movement does not exist.
    bool CajaMovi_Desgloce_imprime(int32_t empresa, int32_t maquina, int32_t movimiento, bool historico);
    // The breakdown of the movement that settled a module operation ("PR",
    // "AH", "AP", "FO", "CA"; see Desglose_Movimiento::Entidad_Llena): the work
    // number's rows are replaced. True also when no movement settled it.
    bool CajaMovi_ImprimeDesgloseEntidad(int32_t empresa, int32_t maquina, const std::string& modulo, int32_t origen,
                                         int32_t entidad, int32_t otro_origen);
    // The breakdown printout "Desglose de efectivo" of one movement with the
    // report file `reporte` (no folder, no extension) on the printer item
    // given (name 1-100, driver 101-150, port 151-200; "" the default), or on
    // screen; its rows are removed after the run. False, nothing printed,
    // for a blank report name or a movement that does not exist.
    bool CajaMovi_ImprimeDesglose(int32_t empresa, int32_t maquina, int32_t movimiento, const std::string& reporte,
                                  const std::string& impresora, bool pantalla, bool historico,
                                  forms::Form* ventana = nullptr);

    // ---- Denominations and cheque origins (tconcaj_denominaciones.cpp)
    // Origins: Procedencia_Registra hands the code back; lookups answer false
    // (outputs cleared) when nothing is found.
    // The grids' data: filter as written, order DESCPROC / EQUIVALE when empty.
    bool Procedencia_Consulta(forms::DataControl& control, const std::string& filtro, std::string orden);
    bool TipoDist_Consulta(forms::DataControl& control, const std::string& filtro, std::string orden);
    bool Procedencia_Registra(int32_t& codigo, const std::string& descripcion, int32_t dias, int16_t fuera_plaza);
    bool Procedencia_Busca(int32_t codigo, std::string& descripcion, int32_t& dias, int16_t& fuera_plaza);
    int32_t Procedencia_BuscaPorDia(int32_t dias);
    bool Procedencia_Borra(int32_t codigo);
    bool Procedencia_Existe(const std::string& descripcion, const std::string& filtro);
    bool Procedencia_Carga(forms::ListControl& lista, const std::string& filtro);
    // Denominations of a currency (0: the local one, stored as Null).
    bool TipoDist_Registra(int32_t codigo, double valor, int16_t no_significativa, int16_t billete, int32_t moneda);
    bool TipoDist_Busca(int32_t codigo, double& valor, int16_t& no_significativa, int16_t& billete, int32_t& moneda);
    bool TipoDist_Borra(int32_t codigo);
    bool TipoDist_Existe(int32_t moneda, double valor, const std::string& filtro);
    // Largest value first.
    bool TipoDist_Carga(int32_t moneda, forms::ListControl& lista, const std::string& filtro);
    // The code of exactly that value in that currency; 0 when none.
    int32_t TipoDist_Retorna_Codigo(double valor, int32_t moneda);

    // ---- Large and suspicious cash operations (tconcaj_lavado.cpp)
    // Whether the client's cash operations of the period with this one reach
    // the reporting threshold (or the operation is suspicious); then the
    // right to report (own, or a cash officer's confirmation) and the capture
    // of the report, whose CA_LAVA code comes back in `CODILAVA`. False: the
    // operation must not be posted (cancelled, refused, or an error). With
    // `solo_evalua` 1 nothing is shown: true when it must be reported.
    bool Valida_ClienteSobrePasaMonto(int32_t cliente, const std::string& fecha, double monto, int32_t& CODILAVA,
                                      int32_t caja, int16_t solo_efectivo, double limite, double tasa,
                                      int16_t reporta, int16_t sospechosa, const std::string& etiqueta,
                                      int32_t cuenta, int32_t certificado, int32_t prestamo, int32_t inversion,
                                      forms::ComboBox* impresoras, int32_t cliente_reporte, int16_t con_empresa,
                                      int16_t modo, int32_t solo_evalua, double& total_periodo,
                                      int16_t& marcada_sospechosa, int16_t deposito_nocturno = 0);
    // ",code" for every person related to the first product given (loan
    // debtors other than guarantors, account, investment, certificate).
    std::string Relacionados_Busca(int32_t prestamo, int32_t cuenta, int32_t inversion, int32_t certificado);
    // Up to three related persons of a product ("AH", "AP", "PR", "FO") into
    // the current row of a receipt work table; the caller saves the row.
    void Registra_Relacionado(int32_t codigo, const std::string& modulo, ado::Recordset& rs);
    std::string Relacion_Clientes_Lavado(int32_t cliente);
    // Adds the client and every client sharing a savings account, a
    // certificate (system type 1) or a loan with it to `codigos` (1-based,
    // 0 a free slot, grown to 501 slots), each code once; it all ends when
    // the first free slot is slot 500.
    void Evaluar_Mas(std::vector<int32_t>& codigos, int32_t cliente);
    // The client's latest counted transaction of a date (DD/MM/YYYY), with the
    // settings loaded into `cfg`: history first, then the day's cash
    // movements and services, then each module the settings count. `codigo`
    // holds the code of the last row found in that order; `tipo` is empty, or
    // "AH" once the savings movements were searched.
    void Evaluar_Ultima_Transc(TConCon& cfg, int32_t cliente, std::string& tipo, const std::string& fecha,
                               int32_t& codigo);
    // The TCALAVA row of a record's report form for a work number (the work
    // number's earlier rows removed first); true also when the record does not
    // exist (no row then).
    bool Lavado_Genera_Docu(int32_t registro, int32_t maquina);
    // The company's next report sequence number; false leaves `secuencia` as it was.
    bool CajaUAF_Secuencia(int32_t empresa, int32_t& secuencia);

    // ---- Returned cheques and in-transit items (tconcaj_cheques.cpp)
    // The customer has a returned cheque pending (or, with `todos`, any not annulled).
    bool Verifica_ChequeDev(int32_t empresa, int32_t cliente, bool todos);
    // True when the item changed since `contador` was read; a blank counter never changed.
    bool Recibo_CambioContadorActu(int32_t empresa, int32_t CODITRAN, const vb::Variant& contador);

    // ---- Supervisor approval requests (CA_SOTR), the requester's side
    // Creates the request when `CODISOTR` names none of the company's, else
    // asks for it again; either way it is pending ("N") with this description,
    // amount and user, and `CODISOTR` comes back with its code. Instrument
    // codes of 0 or less are not written. The count is not stored.
    bool SoliTran_Solicita(int32_t Empr, int32_t& CODISOTR, int32_t CODISUCU, int32_t CODIAHOR, int32_t CODIPRES,
                           int32_t CODIINVE, const std::string& ORIGSOTR, const std::string& DESCSOTR,
                           double MONTSOTR, int32_t CODIUSUA, int16_t ESTASOMA, int32_t& CODICERT,
                           int32_t CANTCUOT = 0);
    // Binds a queue's data control to the requests of the view Qcasotr that
    // FILTRO (a whole WHERE clause built from codes and fixed letters) lets
    // through, ordered by ORDER ("FECHSOTR, CODISOTR" when empty); the rows are
    // a snapshot until the next call. False: the handler left.
    bool SoliTran_Consulta(forms::DataControl& Regis, const std::string& FILTRO, const std::string& ORDER);
    // The state letter; "" (outputs untouched) when the company has no such request.
    std::string SoliTran_BuscaEstado(int32_t Empr, int32_t CODISOTR, double& MONTAUTO, int32_t& CANTCUOT,
                                     std::string& ORIGSOTR);
    // Withdraws the request ("D"), or with SOLODESA only stops using it; false when there is none.
    bool SoliTran_CancelaUsuario(int32_t CODISOTR, bool SOLODESA);
    // Back to pending and open for use; false when there is no such request.
    bool SoliTran_Pendiente(int32_t CODISOTR);
    // A supervisor's decision on a request of the company: cancelled ("C"), or
    // authorised ("A") with the amount, the count and, for the transit kinds,
    // the cheques released (items: approved amount at 60-74, the movement's
    // code at 101-110, the cheque's at 111-120). The note is saved apart; a
    // note that cannot be saved leaves CODINOTA Null. False when there is no
    // such request.
    bool SoliTran_Cancelar(int32_t Empr, int32_t& CODISOTR, int32_t USUAAUTO, const std::string& DescNota);
    bool SoliTran_Autoriza(int32_t Empr, int32_t CODISOTR, int32_t USUAAUTO, double MONTAUTO,
                           const std::string& DescNota, int32_t CANTCUOT, forms::ListControl* cheques,
                           const std::string& TIPOSOTR);
    // Applies a grant's cheque detail (CA_STDE): each cheque, of the day or of
    // history, authorised for at least its amount is released ("P"); then the
    // account's ("AH") or certificate's ("AP") amount in transit is computed
    // again at the company's business date. All of it or nothing; false when
    // the handler left.
    bool SoliTrans_ActualizaEstado(int32_t Empr, int32_t& CODISOTR, int32_t& CODIINST, const std::string& AREA);

    // ---- Accounting cash transactions (CA_TRAN, tconcaj_transacciones.cpp).
    // The record a module prepares and registers; nullable codes are variants
    // (Null after a clear), texts are empty after a clear.
    vb::Variant TRA_SUCU, TRA_SCON;
    std::string TRA_DOCU;
    vb::Variant TRA_FECH;
    std::string TRA_DESC, TRA_TORI;
    vb::Variant TRA_CLIE;
    std::string TRA_ORDE;
    vb::Variant TRA_CONC;
    double TRA_MONT = 0;
    vb::Variant TRA_CORI, TRA_PRES, TRA_INVE, TRA_CONT;
    vb::Variant TRA_ESTA;  // "A", "N"; empty text after a clear
    vb::Variant TRA_AHOR, TRA_CERT;
    vb::Variant TRA_ENCO, TRA_TRCO;
    std::string TRA_TIRE;  // "RV", "RR" or empty
    vb::Variant TRA_CAJA;  // Null: no box; -1: left in transit for a teller
    std::string TRA_DEOT;
    vb::Variant TRA_CDES, TRA_TASA;
    std::string TRA_CFIS, TRA_CFSE, TRA_CFTI, TRA_RNC;
    int16_t TRA_SOSP = 0;
    vb::Variant TRA_TIMO;
    int32_t TRA_CXPA = 0, TRA_CXCO = 0;
    std::string TRA_PASA, TRA_CEDU;
    int32_t TRA_CLAV = 0;  // sent at registration, never loaded
    std::string TRA_NUMETARJ;

    void TransConta_Limpia();
    // pa_Caja_TransContaRegistra with the record; `CODITRAN` comes back with the
    // new code. False (the server's text shown and logged) when it failed.
    bool TransConta_Registra(int32_t empresa, int32_t& CODITRAN, bool en_transaccion, bool genera_debito_cxc,
                             bool genera_debito_cxp, bool genera_deposito, int32_t CODIBANC);
    // True also when the transaction does not exist (nothing changes).
    bool TransConta_ActualizaCaja(int32_t CODITRAN, const vb::Variant& caja);
    // Sets one column of the first transaction of the company matching the
    // condition; false when none matched.
    bool TransConta_Actualiza(int32_t empresa, const std::string& condicion, const std::string& columna,
                              const vb::Variant& valor);
    // The box's cash account on the lines without account of a prepared
    // transaction of kind "FO", "PR", "RE" or "CO".
    void TransConta_ActuCuenCaja(int32_t empresa, const std::string& tipo, int32_t codigo, int32_t origen,
                                 const vb::Variant& cuenta);
    // Loads the record (active or annulled); false, the record cleared, when
    // the code is below 1 or there is no such transaction.
    bool TransConta_Busca(int32_t empresa, int32_t CODITRAN, ado::Connection* con = nullptr);
    // True when a later active transaction of the same account exists; its
    // origin comes back in `posterior` (0 otherwise).
    bool TransConta_Existe(int32_t empresa, int32_t codigo, int32_t origen, const std::string& tipo,
                           int32_t& posterior);
    // The update counter of the first in-transit item of that transaction; 0 when none.
    vb::Variant Recibo_ContadorActu(int32_t CODITRAN);
    // Annuls an active transaction by its code with the payable it generated
    // (and, for an expense receipt, the payables it paid). False, after saying
    // why, when it is not active, a generated payable has payments applied, or
    // it generated a receivable (not annulled by this program).
    bool TransConta_AnularCod(int32_t empresa, int32_t CODITRAN, int32_t usuario);
    // True when an open box of the session branch may take the operation;
    // otherwise false with the reason shown.
    bool ValidaCajasAbierta(int32_t moneda, const std::string& tipo, const std::string& modulo, int32_t grupo);

private:
    [[nodiscard]] bool Prepara_Desglose_Transito(int32_t empresa, int32_t CODIUNIC,
                                                 const Desglose_Movimiento& desglose);
    bool CajaMovi_SPEjecutaPrestamo(int32_t empresa, int32_t CODIUNIC, int32_t CODIPRES, int32_t CODIACTI,
                                    const vb::Variant& CAJACUFO, int32_t NUMECUAD, double efectivo, double cheques,
                                    double tarjetas, int32_t CODIRELA, const std::string& REGITIPO,
                                    const vb::Variant& TASATRAN, bool PROCASIG, const std::string& NOTAMOVI,
                                    double CA_MONDEP);
    bool CajaMovi_SPEjecutaRecVarios(int32_t empresa, int32_t CODIUNIC, int32_t CODITRAN,
                                     const vb::Variant& CAJACUFO, int32_t CODIRELA, int32_t NUMECUAD,
                                     double efectivo, double cheques, double tarjetas, bool ES_RECRET,
                                     const vb::Variant& TASATRAN, const std::string& NOTAMOVI, int32_t CODIMTEX,
                                     double CA_MONDEP);
};
