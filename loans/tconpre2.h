#pragma once
// TConPre2: the loan-activity class. Its families answer questions the
// posting routines ask about a loan; each caller owns its instance.
// Methods answer true for −1; errors go to the shared handler (leave: false
// or 0, outputs as reached).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vb/variant.h"

namespace ado { class Recordset; class Connection; }
namespace forms { class DataControl; class ListBox; class ListControl; class ListView; }
class TConCon;
class TConPre;
// The typed rows of a posting: loans/tconpre2_filas.h.
struct Distribucion_Cobro;
struct Desglose_Movimiento;
struct Deposito_Cobro;
class Registro_Detalle_Caja;

class TConPre2 {
public:
    TConPre2();
    ~TConPre2();

    // ---- Group collection batches (PR_COGR): state and numbering.
    // Annulment ("N") and any state letter; true when the header exists,
    // false without a message when it does not or the handler leaves.
    bool CobroGrupo_Anula(int32_t empresa, int32_t grupo);
    bool CobroGrupo_CambiaEstado(int32_t empresa, int32_t grupo, std::string_view estado);
    // The filters a batch was built with; 0 and "" for a filter not used.
    struct Filtros_CobroGrupo {
        int32_t CODISUCU = 0, CODICARA = 0, CODIGRUP = 0, CODITINE = 0, CODIOFNE = 0, CODIAGEN = 0, CODICOBR = 0,
                CODIPROV = 0, CODIMUNI = 0, CODISECT = 0, CODIENSA = 0, DIACOBRO = 0;
        std::string TIPOCALC, FORMPAGO, TIPOACUE;
        int32_t CODICLIE = 0, CODITIPR = 0, CODITIPO = 0, CODITICL = 0;
    };
    // Saves the batch built under the work number (a new one when `grupo` is
    // 0, whose key comes back): header, detail rows with their group receipt
    // numbers and their instalments, all or nothing; then empties the work
    // tables. Dates DD/MM/YYYY. False when the handler left (nothing saved).
    bool CobroGrupo_Registra(int32_t numemaqu, int32_t empresa, int32_t& grupo, const std::string& fecha,
                             int32_t usuario, int32_t sucursal, const Filtros_CobroGrupo& filtros,
                             const std::string& fecha_evaluacion, const std::string& fecha_recibo, int32_t COBRCOGR,
                             int32_t maquina, const std::string& referencia);
    // The next batch number of a company and owning branch (highest by value
    // plus 1, annulled batches counted; at least 1). Nothing is written; 1
    // when the handler leaves.
    int32_t CobroGrupo_ProxSecuencia(int32_t empresa, int32_t sucursal);
    // The next group receipt number of a company and branch, consumed at once
    // in the loan configuration; 1 when the handler leaves.
    int32_t CobroGrupo_ReciProxSecuencia(int32_t empresa, int32_t sucursal);

    // ---- Cash-desk in-transit items (CA_RELA, tconpre2_recibos_caja.cpp).
    // A new item, "A" or, with `nulo` 1, "N"; codes of 0 leave CODITRAN and
    // the origin Null.
    bool Recibo_CajaRegistra(int32_t empresa, const std::string& TIPOTRAN, int32_t CODISUCU, int32_t CODICLIE,
                             int32_t CODIREGI, int32_t CODIACTI, const vb::Variant& CODIDOCU,
                             const std::string& FECHREGI, double monto, int32_t CODIUSUA, const std::string& ALAORDEN,
                             int32_t CODIORIG, const std::string& TIPOORIG, int32_t CODITRAN, int32_t CODITIMO,
                             int16_t nulo);
    // The active item of a movement (branch 0: any branch); CODIRELA 0 when none.
    bool Recibo_CajaExiste(int32_t empresa, int32_t sucursal, int32_t CODIACTI, const std::string& TIPOTRAN,
                           int32_t& CODIRELA);
    bool Recibo_CajaExiste2(int32_t empresa, int32_t CODIRELA);
    // One fixed-column line per active item; codes from column 71 on.
    bool Recibo_CajaCarga(int32_t empresa, int32_t sucursal, forms::ListControl& lista, const std::string& filtro,
                          int32_t caja, std::string orden);
    // Annuls the active item; true also when there was none.
    bool Recibo_CajaBorra(int32_t empresa, int32_t CODIRELA, int32_t usuario, const std::string& filtro);
    // The journal lines of a cash transaction copied for its printed receipt
    // (TPRRECIA of the work number, replaced). Errors go to the shared
    // handler (leave: false, the lines copied so far stay).
    bool Recibo_ImprimeCodificacion(int32_t empresa, int32_t transaccion, int32_t maquina);

    // ---- The printable receipt of a posted loan activity (tconpre2_recibo*.cpp):
    // TPRRECI, TPRRECI_C and, when the company asks for it, TPRRECIA of the
    // work number, emptied first and built whole, for a first print and a
    // reprint alike. Dates DD/MM/YYYY. `interes_pendiente` above 0 is the
    // interest pending before the activity (what it paid is taken off); on
    // return the value written. `recibo` is printed when the cash movement has
    // no number; `distribucion`/`distribucion2` above 0 ask for a projection,
    // stored with the activity. False when the activity or its related one is
    // missing, when the pending totals fail or when the handler left.
    bool Actividad_ReciboGenera(int32_t empresa, int32_t actividad, const std::string& fecha_proceso,
                                int32_t maquina, double& interes_pendiente, int32_t& recibo, std::string& tipo,
                                const std::string& detalle, const std::string& detalle2, double recibido,
                                double entregado, int16_t reimpresion, int32_t& caracteristica, double& distribucion,
                                double distribucion2);
    // The same with the caller's optional values left at their defaults.
    bool Actividad_ReciboGenera(int32_t empresa, int32_t actividad, const std::string& fecha_proceso,
                                int32_t maquina);
    // What a collection did, in words: the main concept (returned) and the
    // interest/principal, regular instalments, additional instalments and
    // charges, and remainder lines. All empty when the activity is missing.
    std::string Recibo_CreaConceptoCobro(int32_t actividad, std::string& interes_capital, std::string& cuotas,
                                         std::string& adicionales_cargos, std::string& resta);
    // What the loan still owes on its open instalments at `fecha` ("" or not a
    // date: the business date), all of them and the overdue ones, by
    // component with their counts. False when the loan is not found.
    struct Totales_Pendientes {
        double capital = 0, capital_otro = 0, interes = 0, comision = 0, seguro = 0, otros = 0, mora = 0, total = 0;
        int32_t cuotas = 0;
    };
    bool Prestamo_TotalesPendientes(int32_t empresa, int32_t prestamo, const std::string& fecha,
                                    Totales_Pendientes& vencido, Totales_Pendientes& pendiente);
    // How the server would distribute `monto` over the loan (with `monto2` a
    // further amount): the seven components, the concept, the last month paid
    // and partly paid, the instalments paid. False after the server's message.
    struct Proyeccion {
        double capital = 0, interes = 0, comision = 0, mora = 0, seguro = 0, otros = 0, administrativos = 0;
        std::string concepto, mes_pagado, mes_abonado, cuotas_pagadas;
    };
    bool Prestamo_SPProyeccion_Distribucion(int32_t prestamo, double monto, Proyeccion& p, std::string& error_codigo,
                                            std::string& error_descripcion, double monto2);
    // The projection kept with an activity (PR_PRAN): `leer` true reads it
    // back into the arguments (untouched when none is kept), false stores them.
    bool Prestamo_SPProyeccion_DistribucionRecibo(bool leer, int32_t prestamo, int32_t actividad, double& monto,
                                                  Proyeccion& p, double& monto_total, Proyeccion& total);
    // What an amount received ahead would pay on the loan, as the receipt's
    // three texts. False after the handler left.
    bool Prestamo_AplicaCobroMonto_Valores(int32_t prestamo, double monto, std::string& valores,
                                           std::string& cuotas, std::string& siguiente);

    // True when a guarantee link of the loan expired strictly before `fecha`
    // (DD/MM/YYYY). Errors go to the shared handler (leave: false).
    bool Prestamo_TieneGarantiasVencidas(int32_t prestamo, std::string_view fecha);

    // ---- Interest period of an instalment (dates DD/MM/YYYY).
    // The positioned row of a set of the loan's instalments ordered by payment
    // sequence: its period start and due date. False at either end of the set.
    bool Determina_IniCuota(ado::Recordset& cuota, std::string_view inicio_prestamo, std::string& inicio,
                            std::string& fin);
    // The same for a loan and payment sequence; kind "A" asks for an
    // additional instalment. False when no such instalment exists.
    bool Determina_IniCuota2(int32_t prestamo, int32_t secuencia, std::string_view inicio_prestamo,
                             std::string& inicio, std::string& fin, std::string_view tipo = {});
    // Every instalment's start as 40-character items (code 1-10, sequence
    // 11-20, due date 21-30, start 31-40), one more slot left empty.
    bool Cuotas_GeneraListaFechaInicio(int32_t prestamo, std::string_view inicio_prestamo,
                                       std::vector<std::string>& lista);
    // The start of one instalment from that list; "" when absent.
    std::string Cuotas_FechaInicio(const std::vector<std::string>& lista, int32_t cuota);

    // ---- The anticipated part of a collection over the instalments selected
    // in `Lcuot` (code at 101): each part capped by what the payment brings
    // for it (in: the six budgets; out: what pays due or accrued debt), the
    // part paid ahead added to `montoAnticipo`. False, after "No hay cuotas
    // pendientes.", when the loan has no open instalment.
    bool DeterminaMontoAnticipo(int32_t prestamo, std::string_view FechProc, double balanceBase, const TConPre& pre,
                                const TConCon& conf, forms::ListBox& Lcuot, double& capital, double& Interes,
                                double& comision, double& mora, double& Seguro, double& otroCargos,
                                double& montoAnticipo, double& montoOtroDestino, bool& CALCULANDO, bool desmarcar,
                                std::string& fechaEfectiva, std::string& ABON_NORM, std::string& SALD_NORM,
                                std::string& ABON_IRRE, std::string& SALD_IRRE, bool vieneDesdeCaja,
                                double& MontoTotalCobrado);

    // ---- Base balance of loans backed by a contribution certificate.
    // Counted balance of the active loans on the certificate: with a loan
    // code above 0 that loan only (`solo_este`) or those with a lower code.
    double Balance_Prestamosaportaciones(int32_t empresa, int32_t certificado, int32_t prestamo, bool solo_este);
    double Cliente_BalanceBase(int32_t empresa, int32_t prestamo, int32_t certificado, std::string_view Fecha,
                               double& Borig, double montoPrestamoGarantizar, double noIncluirBalance,
                               int32_t BALACLIE);
    // The same with a principal payment taken off the loan first.
    double Cliente_BalanceBase2(int32_t empresa, int32_t prestamo, int32_t certificado, std::string_view Fecha,
                                double& Borig, double montoPrestamoGarantizar, double noIncluirBalance,
                                int32_t BALACLIE, double PagoCapital);

    // ---- The loan activity record (one PR_ACTI row; only the posting
    // procedures write it). Codes and dates are empty (Null) until set, so
    // that the posting sends them as Null; amounts 0, texts "".
    vb::Variant ACT_SUCU, ACT_PRES;
    std::string ACT_ESTA, ACT_TIPO;
    vb::Variant ACT_RELA, ACT_FECH, ACT_FEFE;
    double ACT_DECR = 0, ACT_INTE = 0, ACT_COMI = 0, ACT_MORA = 0, ACT_OTRO = 0, ACT_CARG = 0, ACT_DESC = 0;
    int16_t ACT_NCUO = 0;
    double ACT_SEGU = 0;
    vb::Variant ACT_NOTA, ACT_CDEC, ACT_CREC, ACT_USUA, ACT_CODI;
    double ACT_INPE = 0, ACT_BARE = 0;
    vb::Variant ACT_COOR;
    std::string ACT_TIOR;
    double ACT_MOPE = 0;
    std::string DES_NOTA;
    double ACT_CAVE = 0, ACT_CAMO = 0, ACT_INVE = 0, ACT_INMO = 0;
    int16_t ACT_OPER = 0;
    double ACT_SADM = 0;
    int16_t ACT_ACCO = 0;
    double ACT_IMPU = 0, ACT_DEGE = 0;
    int16_t ACT_ADIC = 0;
    std::string ACT_CONC;
    int16_t ACT_RENE = 0;
    double ACT_ANRE = 0, ACT_ANCO = 0;
    int16_t ACT_BANK = 0;

    void Actividad_Limpia();
    // Loads the activity (the company is not used). False for a code below 1
    // or not found, the record left empty; errors to the handler (leave: false).
    bool Actividad_Busca(int32_t empresa, int32_t codigo);
    // Binds the control to the activities of `filtro` (a clause the window
    // composes) ordered by `orden` ("" is CODIACTI); the rows stay detached.
    bool Actividad_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden);
    bool Actividad_Borra(int32_t empresa, int32_t codigo);

    // ---- Posting. The detail of the activity staged in TACPRDE under the
    // batch number: the distribution's charges, instalments, settled charges
    // and destinations, and the new transfers of `depositos` (null: none).
    // False after a rolled-back staging (the handler was told).
    [[nodiscard]] bool Actividad_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC,
                                                   const Distribucion_Cobro& distribucion, double TASAIMPU,
                                                   const std::vector<Deposito_Cobro>* depositos);
    // Stages and posts through pa_prestamo_acti_registra; the new code in
    // `actividad`. False after a message ("Error al registrar detalle de
    // actividad" or the server's text and "Error al registrar la actividad de préstamo").
    [[nodiscard]] bool Actividad_SPRegistra(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                            const vb::Variant& CONTACTU, const Distribucion_Cobro& distribucion,
                                            double TASAIMPU, bool NO_ASIGNAR_COMPROBANTE, int16_t SOSPTRAN,
                                            int16_t GENECFCR, double& CAS_DIS_CAP, double& CAS_DIS_OTR,
                                            int16_t& DEPOADMI, double& TOTADEPO, int32_t& CUENDEPO,
                                            std::string& CODOTMO);
    [[nodiscard]] bool Actividad_SPEjecutaRegistro(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                                   const vb::Variant& CONTACTU, bool NO_ASIGNAR_COMPROBANTE,
                                                   int16_t SOSPTRAN, int16_t GENECFCR, double& CAS_DIS_CAP,
                                                   double& CAS_DIS_OTR, int16_t& DEPOADMI, double& TOTADEPO,
                                                   int32_t& CUENDEPO, std::string& CODOTMO, std::string_view PROCDESC);

    // The teller's posting: activity and cash movement in one call of
    // pa_Caja_ActiPrestamo_Registra after both stagings under CODIUNIC.
    struct Caja_Posteo {
        int16_t RealizaCobro = 0;
        double AbonoCapital = 0;
        int16_t AsignaNota = 0;
        double montoCargo = 0;
        int32_t CAJACODI = 0;
        int16_t TransaccionSospechosa = 0;
        int32_t CODICAJE = 0;
        int32_t NUMECUAD = 0;
        double MONTOEFEC = 0;
        double Totalcheques = 0;
        double TotalTarjetas = 0;
        vb::Variant CAJACUFO;
        int32_t CODILAVA = 0;
        vb::Variant TasaEquivalenteCaja;
        int32_t LASTCUOT = 0;     // in and out
        int32_t CodigoAbono = 0;  // out
        int32_t NUM_REC = 0;      // out
        int32_t CodigoMovCaja = 0;
        int32_t CODITRAN = 0;
        std::string OrigenTransaccion;
        double Totaldepositos = 0;
    };
    // The breakdown staged by the cash desk's `detalle_caja` (TCADETR), the
    // distribution and the new transfers in TACPRDE, then one call of
    // pa_Caja_ActiPrestamo_Registra. False after a message naming the step.
    [[nodiscard]] bool CajaMovi_ActiPrestamo_Registra(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                                      const vb::Variant& CONTACTU,
                                                      const Distribucion_Cobro& distribucion,
                                                      const Desglose_Movimiento& desglose, double TASAIMPU,
                                                      bool NO_ASIGNAR_COMPROBANTE, int16_t SOSPTRAN, int16_t GENECFCR,
                                                      double& CAS_DIS_CAP, double& CAS_DIS_OTR, int16_t& DEPOADMI,
                                                      double& TOTADEPO, int32_t& CUENDEPO, std::string& CODOTMO,
                                                      Caja_Posteo& caja, Registro_Detalle_Caja& detalle_caja);
    [[nodiscard]] bool CajaMovi_ActiPrestamoEjecutaRegistro(int32_t empresa, int32_t CODIUNIC, int32_t& actividad,
                                                            const vb::Variant& CONTACTU, bool NO_ASIGNAR_COMPROBANTE,
                                                            int16_t SOSPTRAN, int16_t GENECFCR, double& CAS_DIS_CAP,
                                                            double& CAS_DIS_OTR, int16_t& DEPOADMI, double& TOTADEPO,
                                                            int32_t& CUENDEPO, std::string& CODOTMO, Caja_Posteo& caja);

    // ---- A collection laid over the instalment rows (a set of the loan's
    // PR_PRTA rows in SECUPAGO order, detached: the changes stay in it). The
    // amounts come in as the distribution gave them and go out as what is
    // left; the detail lines (one per instalment touched) go to `Ldeta` for
    // the staging. The journal lines of each amount are the loan accounting's
    // routines and are not made here.
    struct Cobro_Tabla {
        double DEBCREn = 0, CAPOTRn = 0, INTACTn = 0, COMACTn = 0, OTRCARn = 0, SEGACTn = 0;
        double DESINTn = 0, DESCOMn = 0, DESSEGn = 0, CAROTRn = 0, MORACTn = 0, DESMORn = 0, DESOTRn = 0;
        int32_t RES_ULTMOR = 0;       // last instalment number whose late charge the payment covers
        std::string Fecdoc;           // DD/MM/YYYY
        double MONTDEGE = 0;          // generated debt, first instalment only
        double DIST_C_ADIC_CAP = 0, DIST_C_ADIC_INT = 0, DIST_C_ADIC_COM = 0, DIST_C_ADIC_MOR = 0,
               DIST_C_ADIC_OTR = 0;
        bool NC_COBRO = false, esParaCastigo = false;
        int32_t NUMEMAQU = 0;
        // Out.
        int32_t LASTCUOT = 0;
        double TMORA = 0;
        bool PRE_SUSP_INT = false;
        std::string sald, abon, FechEfe;
        int32_t DIAS_EN_ATRASO = 0;
        int32_t CANT_CUOTAS_CANC_tipoP = 0;
        double MONT_NO_CODIF = 0;
        // Journal lines: with Lcuen and Lsucu given, the loan accounting
        // books every amount applied (Lotcu: the participants of a shared
        // loan); the flags and totals are handed through to its routines.
        forms::ListControl* Lcuen = nullptr;
        forms::ListControl* Lsucu = nullptr;
        forms::ListControl* Lotcu = nullptr;
        double factor = 1;  // currency exchange factor; 0 or less is 1
        bool Renegociacion = false, esParaCancelar = false, ReversarMontosSuspensos = false,
             CapiinteReestruReenganche = false;
        bool PRE_SUSP_CAP = false;    // in/out
        double MONT_NO_CODIF_SUS = 0;  // in/out
        // Out: current and overdue capital and interest as the routines split
        // them, and the insurance administered.
        double DIS_CAPVEN = 0, DIS_CAPMOR = 0, DIS_INTVEN = 0, DIS_INTMOR = 0, SEGA_ACTI = 0;
    };
    void Actividad_TablaActual(int32_t empresa, ado::Recordset& cuotas, forms::ListBox& Lcuot, forms::ListBox& Ldeta,
                               const TConPre& Pres, const TConCon& Conf, std::string_view TIPACT, Cobro_Tabla& c,
                               forms::ListBox* Lcuot2 = nullptr);
    // A capital note ("NC" lowers, "ND" raises DEBICRED) on the instalment the
    // document date falls in. False after an error.
    bool Actividad_TablaActual_OTR(ado::Recordset& cuotas, const vb::Variant& PRE_FINI, int32_t& LASTCUOT,
                                   forms::ListBox& Lcuot, forms::ListBox& Ldeta, std::string_view TIPACT,
                                   double DEBCREn, double CAPOTRn, std::string_view Fecdoc, bool UsarUltimo,
                                   bool esdeConciliacion, bool AjusteEspecialMigracion);

    // ---- Collection requests (PR_SCOB), posted later by the automatic
    // application of collections. Codes and amounts of 0 or less, and texts
    // that are not dates, are left Null.
    struct Solicitud_Cobro {
        int32_t empresa = 0, prestamo = 0;
        double concepto = 0;
        std::string fecha;  // process date, DD/MM/YYYY
        double monto = 0;
        std::string nota, origen;
        double origen_codigo = 0;
        int16_t PROYCOBR = 0, EVALIRRE = 0, SOLOIRRE = 0, NOEVCARG = 0;
        double actividad = 0;
        int16_t TIPOCOBR = 0;
        double CODIESPE = 0;
        int32_t CONCCARG = 0;
        double MONTCAPI = 0, MONTOTRO = 0, CONCCAOT = 0;
        int16_t NOINCARG = 0;
        double ABONCAPI = 0;
        std::string REFECOBR, REFEFECH;
        int16_t CAMBMEDI = 0, PRIMINTE = 0, PRIMMORA = 0, PRIMCARG = 0, PRIMINCA = 0, PRINPROY = 0, PERMABON = 0,
                CONSANTI = 0;
        double usuario = 0, caja = 0, MONTCHEQ = 0;
        std::string FECHCHEQ;
        double CODIENTI = 0;
        std::string NUMEDOCU;
        double CODIPROC = 0;
        std::string NOMBBENE, NOMBGIRA;
    };
    // A new pending request; its CODISCOB in `codigo`. False after an error (nothing written).
    bool SolicitudCobroAutomatico_Registra(int32_t numemaqu, int32_t& codigo, const Solicitud_Cobro& s);
    // The request's new state through pa_Prestamo_SolicitudCobroActualiza.
    bool SolicitudCobro_ActualizaEstado(int32_t codigo, std::string_view estado, int32_t actividad);

    // ---- Promotions granted on a collection as credit-note requests; the
    // window `ventana` then applies the requests of the work number (not at
    // closing). False after an error.
    bool Promociones_ProcesaNotaCredito(int32_t empresa, int32_t promocion, int16_t promocion1, int16_t promocion2,
                                        int32_t prestamo, double monto_prestamo, int32_t numemaqu,
                                        const std::string& fecha, int32_t cuotas_originales, std::string_view ventana,
                                        bool& EJECUTA_ACTI, bool esCierre);
    // Offers to grant "Exonerar última cuota" again when instalments reopen.
    bool Promociones_ReactivaPromocion(int32_t prestamo);

    // ---- Early payoff: the discount on (or the interest to charge for) the
    // instalments after `USELE`, by the loan type's rule. The charge when
    // positive, −1 on the rule's own exits, else 0.
    double Cancelacion_Anticipada(int32_t prestamo, int32_t& USELE, const TConPre& pre, const TConCon& conf,
                                  double BALBAS, double& MONTDESC, double& INTE_MAS, double& COMI_MAS);

    // ---- Schedule rebuild: the open part of the loan's regular instalments
    // computed again from the running principal balance after a change of
    // principal or terms; settled instalments are kept. One transaction
    // unless the caller holds one (NOTRANSA). −1 (true) when rebuilt.
    struct Regenera_Opciones {
        int32_t LASTCUOT = 0;       // current instalment's code, 0 when unknown
        double DESMON = 0;          // a disbursement entering the schedule, and its date
        std::string DESFEC;
        double CAPPROG = 0;         // out: principal of a settled restart line
        bool NOTRANSA = false;      // the caller holds the transaction
        bool NoPres = false;        // the loan record is already loaded
        std::string TIPACT;         // activity causing the rebuild ("ND" debit note)
        bool UsLasC = false;        // in/out: a last active instalment is known
        std::string FREGTAB;        // guards overdue principal (with NO_CAP_CUOTAVENC)
        forms::ListBox* Lprog = nullptr;  // scheduled principal payments, or PR_PRAB
        int32_t PRI_DIA = 0;        // first-day days
        bool NO_CAP_CUOTAVENC = false;
        int32_t MesCuot1 = 0, AnoCuot1 = 0;
        bool noEvaluarUlticalc = false;
        bool DESDE_REPRO = false;   // due dates from the company date
        std::string FULTICUOT;      // out: due date of the last instalment built
        bool debeAutorenovar = false;
        bool EsdeReprogramacion = false;
        // Insurance or charges changed from instalment INICUOT on; NUEVCARG
        // in/out; the loan's insurance and charge lines, and its edited
        // additional instalments (null: the records of the loan, and the
        // additional instalments only re-sequenced).
        bool CAMBSEGU = false, CAMBCARG = false;
        int32_t INICUOT = 0;
        double NUEVCARG = 0;
        forms::ListBox* Lsegu = nullptr;
        forms::ListBox* Ladic = nullptr;
        // Check the loan's generated debt and spread its charges again from
        // the first rebuilt instalment.
        bool Verifica_DeudaGenerada = false;
        bool TIENE_DEUDAGENERADA = false;
        // Recount the accrued interest of the first rebuilt instalment; a
        // date interest runs from; the rebuild follows a rate change; the
        // loan had interest paid ahead; a disbursement's interest is paid apart.
        bool REINIACUM = false;
        std::string Finiinte;
        bool desdeCambioDetasaReprogramacion = false;
        bool Tiene_IntXade2 = false;
        bool PAGAINTE = false;
        // Interest and commission of a disbursement to place on the first
        // rebuilt instalment; out: what was placed, first-day figures included.
        double DESEINTE = 0, DESECOMI = 0;
        double DINTDESE = 0, DCOMDESE = 0;
        // The loan's instalment agreements as the window shows them (null: PR_PCUA).
        forms::ListView* lvAcuerdo = nullptr;
    };
    bool ReGenera_Tabla(int32_t empresa, int32_t prestamo, forms::ListBox& Ltabl, TConPre& pre, const TConCon& conf,
                        Regenera_Opciones& o);
    // The agreed amount of instalment `numero` (the first range holding it,
    // from the list view when it has rows, else from the rows of PR_PCUA);
    // `monto` is left as it was when no range holds it.
    void Obtener_Cuota(ado::Recordset* acuerdos, double& monto, int32_t numero, forms::ListView* vista);
    void Obtener_Cuota_Vista(forms::ListView& vista, double& monto, int32_t numero);
    static bool Esta_Entre(double valor, double bajo, double alto) { return bajo <= valor && valor <= alto; }
    // The insurance and other charges of instalment `cuotaActual` on the base
    // amount, from the lines of `Lsegu` or the loan's records (Qprtise).
    void Regenera_Seguro_Cargo(int32_t prestamo, double& TOTSEG, double& TOTCAR, double PRE_MONT,
                               forms::ListBox* Lsegu, int32_t cuotaActual, double CapitalCuota);
    // Additional instalments after the last regular sequence `ultima`, in
    // due-date order, with their dates, amounts and terms from the edited
    // lines (code at 161-170); a settled one is kept as it is. An overdue one
    // that has just been given a late-charge rate gets its late charge (the
    // loan's kind `PRE_TMOR`, the company's arrears settings).
    bool Regenera_CuotaAdicional(int32_t empresa, int32_t prestamo, int32_t ultima, std::string_view fecha_proceso,
                                 forms::ListBox& Ladic, std::string_view PRE_TMOR, const TConCon& conf);

    // ---- The late charge of one instalment. Dates DD/MM/YYYY.
    struct Mora_Cuota {
        std::string Fecdoc;            // evaluation date
        int32_t PRE_DCUO = 0, PRE_DCUO2 = 0;  // payment days
        int32_t PRE_DGRA = 0;          // grace days
        std::string PRE_FPAG;          // frequency
        double PRE_MCUO = 0;           // in/out: instalment-amount base (late charge on late charge added)
        double PRE_MORA = 0;           // late-charge rate, percent a year
        std::string PRE_TMOR;          // kind: A, B, C, T, D (M and others earn nothing here)
        double PRE_BAL = 0;            // loan balance (kinds T and D)
        std::string F_INICUO;          // start of the instalment's period
        std::string FULTMOR;           // in/out: last late-charge date
        bool ULTICUOT = false;         // the loan's last instalment
        bool Proyectando = false;      // count from the row's ULTICALC
        std::string NFECMDIR;          // out: charged through this date, when the rules set it
        bool NoEvalua_Gracia = false;
        double INTEPROY = 0, COMIPROY = 0;  // projected interest and commission
        bool EvaluarConFecha = false;  // keep the start moved by the last late-charge date
        bool Siempre_Ulti_Mora = false;
        double PRES_TASAINTE = 0;      // the loan's interest rate
    };
    // The late charge the current row has earned at `m.Fecdoc` (not rounded,
    // except kind "B"); writes nothing. 0 after an error (handler told).
    double Calcula_Mora_Cuota(ado::Recordset& cuota, const TConCon& conf, Mora_Cuota& m);
    // Charges the loan's overdue instalments that have no late charge yet
    // with what they earned up to their last calculation date (`pre` holds
    // the loan). True also when nothing is due; false after an error, with
    // the rows updated so far kept. Reports under the caller's name.
    bool ReGenera_Cacula_Mora(int32_t empresa, int32_t prestamo, TConPre& pre, const TConCon& conf);
    bool Regenera_CuotaAdicionalOrden(int32_t empresa, int32_t prestamo);
    // Has the database re-evaluate the loan's number of instalments.
    bool ReGenera_Tabla_ActualizaUltimaCuota(int32_t prestamo, bool actualiza, int32_t ultima);
    // Spreads the loan's other charges again from payment sequence F on: a
    // new charge entry replaces the active one, each charge placed instalment
    // by instalment with what is left to collect. False when the loan has no
    // active charge entry, or after an error (the caller's transaction holds
    // what was changed).
    bool Prestamo_MueveCargo(int32_t empresa, int32_t prestamo, int32_t usuario, int32_t F, bool TIENE_DEUDAGENERADA);
    // What of a charge is still owed on instalments outside its spread
    // (database procedure, mode 1 preview or 2); the outputs stay 0 unless the
    // type and the provider are both given. False after an error.
    bool ReGenera_Tabla_RelacionSeguroCargoVerifica(int32_t prestamo, int32_t no_usado, int32_t modo, int32_t CODITISE,
                                                    int32_t CODIEMSE, double& MCERPEND, double& CANTCUAB,
                                                    double& CANTCUCE);

    // ---- A payment on a loan with generated debt (company option ABONDEGE):
    // the part for the loan and, in whole units of the debt, for its charges.
    bool Actividad_AbonoDeudaGenerada(int32_t empresa, int32_t prestamo, double monto, double& parte_prestamo,
                                      double& parte_cargos);
    // ---- Journal-line lists of loan accounting. The account list `Lcuen`
    // holds the account in columns 1-10 and the signed amount (a debit
    // positive) in 11-30; `Lsucu` its branch shares (account-line position
    // 1-10, branch 11-20, absolute amount 21-35); `Lotcu` the participants of a
    // shared loan (entity account 1-10, amount 11-25, an amount ≥ 0 credited).
    // Adds the amount (rounded in the caller's variable) times FACSUM (0 is 1)
    // to the account's line of the same sign (any sign with UNIFSIG; a new line
    // always with NOUNIF); an account of 0 or Null or an amount of 0 adds nothing.
    bool Agrega_Cuenta(forms::ListControl& Lcuen, const vb::Variant& cuenta, double& monto,
                       forms::ListControl& Lsucu, int32_t sucursal, bool NOUNIF = false, double FACSUM = 0,
                       bool UNIFSIG = false);
    // Keeps the (account line, branch) share at the line's absolute total.
    void Agrega_CuentaSucursal(forms::ListControl& Lsucu, int32_t sucursal, int32_t PosCue, double cambio,
                               double Montcuen);
    // The amount in local currency (factor ≤ 0 is 1); with an exchange account
    // (> 0, or −2) the account keeps the loan-currency amount and the
    // exchange account the difference.
    bool Agrega_Cuenta_Moneda(double factor, const vb::Variant& cuenta_intercambio, forms::ListControl& Lcuen,
                              const vb::Variant& cuenta, double monto, forms::ListControl& Lsucu, int32_t sucursal,
                              bool NOUNIF = false, double FACSUM = 0, bool UNIFSIG = false);
    // The institution's own share of the amount (PRESCOMP 1: PORCCOMP %).
    static double Prestamo_PorcPart(int32_t PRESCOMP, double PORCCOMP, double monto);
    // Each participant's share (PR_PEIF) to its account (column CAMPCUEN of
    // PR_EMIF) in `Lotcu`; the own remainder is left in `monto`.
    bool Distribuye_PresCompartido(int32_t prestamo, const std::string& CAMPCUEN, double& monto,
                                   forms::ListControl* Lotcu);
    // Absorbs a difference of 0.01 to 0.99 between the debits (55-71) and the
    // credits (74-90) of a journal detail list into its first debit (first
    // credit with CuadraCredito); false when nothing was squared.
    bool Valida_Cuadre_Db_Cr(forms::ListControl& Ldeta, int32_t& cuentaCuadrada, double& MontoCuentaCuadrada,
                             double& diferenciaCuentaCuadrada, int32_t& PosicionModificada, bool CuadraCredito);
    void Cuadra_Asientos_Sucursal_Proyectos(forms::ListControl& ListaDetalle, int32_t PosicionModificada,
                                            double diferencia);
    void Cuadra_Asientos_Detalle(forms::ListControl& ListaDetalle, int32_t cuentACuadrar, double MontoCuadre);
    // Marks in a reversal detail list (account 1-10, branch 11-20, amount
    // 21-34, excluded 35-48) what the activity's disbursement destinations
    // (PR_DEAS) account for; true when something was excluded.
    bool Excluye_CuentasDestino(int32_t CODIACTI, forms::ListControl& lista, double& excluido);

    // ---- Accrual rows of an instalment (PR_DEVE, work copy TPRDEVE2). The
    // instalment row is an open row of PR_PRTA or TPRPRTA2. Readers leave
    // their outputs as accumulated when the handler says leave.
    // The first accrual row's amounts and state; with `actividad`, for a
    // reinstated row, the reinstating activity when it is dated after the date.
    void Determina_DevengoCuota(ado::Recordset& cuota, double& interes, double& mora, double& otro, std::string& estado,
                                std::string& desmontada, vb::Variant* actividad, const std::string& fecha_evaluacion);
    // Adds the unpaid accrued ("D") and suspended amounts of a kind ("MORA",
    // "OTRO", else interest with its prepaid part) to the bucket of the days
    // late (0-30, 31-90, over 90); paid amounts consume accrued first.
    void Determina_DevengoPend(ado::Recordset& cuota, const std::string& fecha_evaluacion, double& dev0130,
                               double& dev3190, double& dev90, double& sus0130, double& sus3190, double& sus90,
                               int16_t& tieneDevengo, int16_t& tieneSuspenso, std::string_view tipo,
                               std::string& desmontada, bool sin_restar, int32_t dias_atraso);
    // The same on the work copy, bucketed by calendar months after the due month.
    void Determina_DevengoPendTmp(ado::Recordset& cuota, const std::string& fecha_evaluacion, double& vigente,
                                  double& meses12, double& meses3, std::string& estado, std::string_view tipo,
                                  std::string& desmontada, bool sin_restar, int32_t numemaqu);
    // Current or overdue (due month before the evaluation month) amounts.
    void ContabilizaIntereses_Determina_DevengoPend(ado::Recordset& cuota, const std::string& fecha_evaluacion,
                                                    double& vigente, double& vencido, std::string& estado,
                                                    std::string_view tipo, std::string& desmontada, bool sin_restar);
    // Reinstates the instalment's first accrual row ("D"/"S"), with its
    // PR_ACRE line when an activity is given.
    void CambiaEstado_DevengoPend(ado::Recordset& cuota, int32_t actividad);
    // Stages the same for one accrual row in TPRDEVE ("DV" and "HI" rows).
    void CambiaEstado_DevengoPendTMP(int32_t empresa, int32_t numemaqu, int32_t prestamo, int32_t cuota,
                                     int32_t devengo);
    // The next date of the monthly accrual calendar after the date.
    std::string Prestamo_FechaProximoMes(const std::string& fecha, const std::string& dia_pago,
                                         std::string_view frecuencia, bool domingo);
    void Devengo_AgregaPeriodo(ado::Recordset& rs, int32_t numemaqu, bool trabajo, int32_t empresa, int32_t prestamo,
                               int32_t cuota, const std::string& inicio, const std::string& fin,
                               const std::string& tipo, int32_t dia_pago);
    // Registers a day's accrual of an instalment in its newest period row
    // (opening the monthly periods begun since), recognising prepaid interest
    // first; `interes` comes back as what went to MONTDEVE. One TPRASIE row.
    void Devengo_RegistraCuotaDiario(int32_t numemaqu, bool trabajo, ado::Recordset& asientos, ado::Recordset& cuota,
                                     int32_t empresa, int32_t prestamo, int32_t sucursal, const vb::Variant& PRE_TIMO,
                                     const vb::Variant& PRE_TIPO, const vb::Variant& PRE_TICL,
                                     const std::string& fecha, double& interes, double otros, double mora,
                                     const std::string& tipo, bool castigado, int32_t dia_pago,
                                     std::string_view frecuencia, int32_t fondo, int32_t tipo_fondo, bool domingo,
                                     int16_t PRE_COMP, double PRE_POCO, double balance, double tasa_interes,
                                     double tasa_comision);
    // Evaluation rows of TPRASIE: a day's accrual (accrued amounts in the
    // 0-30 or 31-90 columns by the days late), and a recognition by ranges.
    void Devengo_AgregaAsiento(int32_t numemaqu, ado::Recordset& rs, int32_t prestamo, const std::string& fecha,
                               int32_t sucursal, const vb::Variant& PRE_TIMO, const vb::Variant& PRE_TIPO,
                               const vb::Variant& PRE_TICL, double int_dev, double int_sus, double mora_dev,
                               double mora_sus, double otro_dev, double otro_sus, int32_t fondo, int32_t tipo_fondo,
                               int32_t dias, ado::Recordset* cuota, double balance, double interes_calculado,
                               double tasa_interes, double tasa_comision);
    void Devengo_AgregaAsientoRangos(int32_t numemaqu, ado::Recordset& rs, int32_t prestamo, const std::string& fecha,
                                     double i0130, double i3190, double i90, double isus, double m0130, double m3190,
                                     double m90, double msus, double o0130, double o3190, double o90, double osus);

    // ---- Distribution of a payment under accrual method "D", per
    // instalment (`cuota`, an open row of the schedule or its work copy) and
    // component; nothing unless CEMP_METO is "D" and the amount is above 0.
    // Lines carry the loan's branch. The per-activity totals and the suspense
    // flags accumulate in the caller over the activity's instalments.
    // Interest (campo "INTECUOT") or commission: accrued 0-30/31-90/over 90,
    // suspended, and the rest as income; `monto` comes back as the own share.
    void Distribuye_Cuentas(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                            forms::ListControl& Lcuen, double& monto, const std::string& campo,
                            const std::string& fecha, forms::ListControl& Lsucu, forms::ListControl* Lotcu,
                            double factor, bool& PRE_SUSP_INT, bool NC_COBRO, bool esParaCastigo, double& MONT_NO_CODIF,
                            bool ReversarMontosSuspensos, double& MONT_NO_CODIF_SUS, bool CapiinteReestruReenganche,
                            int32_t numemaqu, ado::Recordset& asientos, double& DIS_INTVEN, double& DIS_INTMOR);
    void Distribuye_CuentasMora(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                forms::ListControl& Lcuen, double& monto, const std::string& fecha,
                                forms::ListControl& Lsucu, forms::ListControl* Lotcu, double factor, bool& PRE_SUSP_INT,
                                bool NC_COBRO, bool esParaCastigo, double& MONT_NO_CODIF, bool CapiinteReestruReenganche,
                                int32_t numemaqu, ado::Recordset& asientos);
    // Other charges; answers the accrued-receivable account it credited last (0: none).
    vb::Variant Distribuye_CuentasOtros(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                        forms::ListControl& Lcuen, double& monto, const std::string& fecha,
                                        forms::ListControl& Lsucu, forms::ListControl* Lotcu, double& factor,
                                        bool PRE_SUSP_INT, bool NC_COBRO, bool esParaCastigo, double& MONT_NO_CODIF,
                                        bool CapiinteReestruReenganche, int32_t numemaqu, ado::Recordset& asientos);
    // The instalment's row of TPRACDE (added when missing) gets the paid
    // parts of the kind: "INT" accrued, suspended, income; "MOR", "OTR" the first two.
    void RelacionPagoDevengo_RegistraTemporal(int32_t numemaqu, int32_t cuota, int32_t prestamo, std::string_view tipo,
                                              double devengado, double suspenso, double ingreso);
    // The capital paid to the capital set of the instalment's age (set 3 once
    // PRE_SUSP_CAP is up, except under the whole-loan method "S").
    vb::Variant Distribuye_Capital(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                   forms::ListControl& Lcuen, double& capital, const std::string& fecha,
                                   forms::ListControl& Lsucu, bool& PRE_SUSP_CAP, double& DIS_CAPVEN,
                                   double& DIS_CAPMOR, forms::ListControl* Lotcu, std::string& fecha_referencia,
                                   double factor);
    // Discounts as debits merged into the income lines of the instalment's age.
    void Distribuye_CuentasDesc(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                forms::ListControl& Lcuen, double descInte, double descComi, double descMora,
                                const std::string& fecha, forms::ListControl& Lsucu, double factor);

    // ---- Method "PC": an instalment is accrued when its accrual rows stood
    // "D" at the end of the month before the document date. Nothing unless
    // CEMP_METO is "PC" and the amount is above 0. With the credit-note or
    // the write-off flag, income goes to the uncoded total instead.
    void ContabilizaIntereses_Distribuye_Cuentas(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                                 forms::ListControl& Lcuen, forms::ListControl& Lsucu,
                                                 forms::ListControl* Lotcu, const std::string& fecha, double factor,
                                                 double monto, const std::string& campo, double& pagado_devengado,
                                                 bool NC, double& no_codificado, bool castigo);
    void ContabilizaIntereses_Distribuye_CuentasDesc(int32_t empresa, ado::Recordset& cuota, TConCon& conf,
                                                     TConPre& pre, forms::ListControl& Lcuen,
                                                     forms::ListControl& Lsucu, const std::string& fecha,
                                                     double factor, double& descInte, double& descComi,
                                                     double& descMora);
    void ContabilizaIntereses_Distribuye_CuentasMora(int32_t empresa, ado::Recordset& cuota, TConCon& conf,
                                                     TConPre& pre, forms::ListControl& Lcuen,
                                                     forms::ListControl& Lsucu, forms::ListControl* Lotcu,
                                                     const std::string& fecha, double factor, double monto, bool NC,
                                                     double& no_codificado, bool castigo);
    // Capital to the current set when due after the cut-off, else the overdue one.
    bool ContabilizaIntereses_Distribuye_Capital(int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                                 forms::ListControl& Lcuen, forms::ListControl& Lsucu,
                                                 forms::ListControl* Lotcu, const std::string& fecha, double factor,
                                                 double monto, double& capital_vencido);

    // ---- One-pass lines of a receipt (method "P", written-off loans): the
    // credits of each component by the age of the oldest instalment paid
    // (30 a month: set 1 none, set 2 up to 60 days, set 3 beyond), the tax
    // included in interest and commission apart, the recovery of a written-off
    // loan. Empty (failure) when the loan's last payment cannot be found.
    vb::Variant Busca_Cuentas(int32_t empresa, int32_t prestamo, const std::string& fecha, TConPre& pre, TConCon& conf,
                              forms::ListControl& Lcuen, forms::ListControl& Lsucu, double MONMORA, double MONINTE,
                              double MONCOMI, double MONDEBI, int32_t sucursal, double& DIS_CAPVEN, double& DIS_CAPMOR,
                              double& DIS_INTVEN, double& DIS_INTMOR, double OTROCARG,
                              const vb::Variant& cuenta_impuesto, double& impuesto, const std::string& TIPACT,
                              forms::ListBox* Lcuot, double& MONSEGU, double& CAS_DIS_CAP, double& CAS_DIS_OTR,
                              double& CARG_PROG, bool& NC_COBRO, double& MONT_NO_CODIF, bool esNotaDebito,
                              bool& Renegociacion, double factor);
    // An instalment's additional concept takes the other charges it still
    // owes (its receivable account, else its account, else TIP_INT1) and the
    // capital that belongs to it; `monto` is lowered by what it took. Debit
    // note "ND" debits, anything else credits; `solo_calcula` adds no line.
    void Codifica_OtrosCargosAdicional(double& monto, int32_t cuota, forms::ListControl& Lcuen,
                                       forms::ListControl& Lsucu, int32_t sucursal, const std::string& TIPACT,
                                       TConPre& pre, bool solo_calcula, double factor);
    void Codifica_CapitalAdicional(double& monto, int32_t cuota, forms::ListControl& Lcuen, forms::ListControl& Lsucu,
                                   int32_t sucursal, const std::string& TIPACT, bool solo_calcula);

    // ---- The activity accrual snapshot in TPRDEVX under the work number:
    // line 1 from the loan's table and accrual rows at the date (before a
    // receipt), line 2 from the work copy with an activity applied (a
    // reversal). -1/true when every step succeeded.
    bool Devengo_Prepara_Linea_Actividad(int32_t prestamo, int32_t numemaqu, const std::string& fecha,
                                         int16_t CEMP_MDEV, const std::string& tipo, bool desde_temporal,
                                         const std::string& metodo, double ajuste);
    // The 24 bucket amounts of line 1 or 2 (0-30, 31-60, 61-90, over 90).
    bool Devengo_Prepara_Rangos(ado::Recordset& prestamo, ado::Recordset& devx, int32_t numemaqu,
                                const std::string& fecha, int16_t CEMP_MDEV, const std::string& tipo);
    bool Devengo_Prepara_RangosTemporal(ado::Recordset& prestamo, ado::Recordset& devx, int32_t numemaqu,
                                        const std::string& fecha, int16_t CEMP_MDEV, const std::string& tipo);
    // The unpaid capital by arrears range (up to 30, 31-90, over 90 days).
    bool Devengo_Prepara_Capital(ado::Recordset& prestamo, int32_t numemaqu, const std::string& fecha,
                                 const std::string& tipo, const std::string& metodo);
    bool Devengo_Prepara_CapitalTemporal(ado::Recordset& prestamo, ado::Recordset& devx, int32_t numemaqu,
                                         const std::string& fecha, const std::string& tipo, const std::string& metodo,
                                         double ajuste);
    bool Devengo_Registra_Linea(int32_t prestamo, int32_t numemaqu, ado::Recordset& rs, const double montos[24],
                                const std::string& tipo, int32_t linea);
    // The payment day an instalment's days late count with.
    int32_t Determina_DiaCuota(ado::Recordset& prestamo, ado::Recordset& cuota);
    // An instalment's accrued (reinstated on or before the date) and
    // suspended amounts, with the date limit when `a_fecha`.
    void Determina_DevengoCuota2(ado::Recordset& cuota, const std::string& fecha, double& interes, double& mora,
                                 double& otro, int16_t& tieneDevengo, bool a_fecha);
    void Determina_SuspensoCuota(ado::Recordset& cuota, const std::string& fecha, double& interes, double& mora,
                                 double& otro, int16_t& tieneSuspenso, bool a_fecha);
    // The due date moved on by that many monthly periods.
    std::string Fecha_CuotaPosterior(const std::string& fecha, int32_t periodos, int32_t dia_pago,
                                     const std::string& fecha_empresa);

    // ---- The schedule as it will stand after an activity: the work copy
    // TPRPRTA2 of the work number with the detail lines (instalment key 1-10,
    // paid amounts at their fixed positions) added and the states settled by
    // the server. False after the message when the states cannot be set.
    bool CopiaTablaAmortizacion(int32_t empresa, int32_t numemaqu, int32_t prestamo, forms::ListControl* detalle,
                                double pagoACapital, const std::string& FECHACTI, std::string TipoActi,
                                forms::ListControl* pagos);
    bool Actualiza_Estado_Cuotas_Tmp(int32_t empresa, int32_t numemaqu, const std::string& FECHACTI, int16_t ANULANDO,
                                     int16_t NoCancelarUltima, int32_t prestamo, double pagoACapital,
                                     const std::string& TipoActi, ado::Connection* con = nullptr);

    // ---- Reposition after a teller receipt (method "D" only). Lines go to
    // the account list with the loan's branch; the loan record is reloaded
    // (PRE_BALA lowered by the capital paid for capital and interest).
    struct Montos {
        double IntDevengado0130 = 0, IntDevengado3190 = 0, IntSuspenso0130 = 0, IntSuspenso31Mas = 0;
        double MoraDevengada0130 = 0, MoraDevengada3190 = 0, MoraSuspenso0130 = 0, MoraSuspenso31Mas = 0;
        double OtrosDevengado0130 = 0, OtrosDevengado3190 = 0, OtrosSuspenso0130 = 0, OtrosSuspenso31Mas = 0;
    };
    Montos Montos_Reposicion;
    // Outstanding capital out of set 3 (or, by whole loan, the overdue set)
    // into the current and overdue sets; nothing while an open instalment is
    // over 90 days late. A factor of 0 or less becomes 1 in the caller's variable.
    void Reposicion_Capital(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf, forms::ListControl& Lcuen,
                            const std::string& fecha, forms::ListControl& Lsucu, double capital_vigente_pagado,
                            int32_t actividad, double capital_anticipado, double capital_pagado, int32_t numemaqu,
                            forms::ListControl* detalle, int32_t dias_atraso, double& factor);
    // Accrued receivables back to sets 1 and 2 with their provisions
    // released, suspended amounts recognised (evaluation rows in TPRASIE,
    // reinstatements staged in TPRDEVE).
    void Reposicion_Intereses(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf, forms::ListControl& Lcuen,
                              const std::string& fecha, forms::ListControl& Lsucu, double capital_vigente_pagado,
                              int32_t actividad, double capital_anticipado, double capital_pagado, int32_t numemaqu,
                              forms::ListControl* detalle, double factor);
    // The remaining flexible other-charges balance to the younger set.
    void Reposicion_InteresesFlexibilizados(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf,
                                            forms::ListControl& Lcuen, const std::string& fecha,
                                            forms::ListControl& Lsucu, double capital_pagado, int32_t numemaqu,
                                            forms::ListControl* detalle, double factor);
    // The flexible other-charges balance as one instalment's accrued or
    // suspended amount by its newest accrual row in the work copy, what the
    // receipt pays of it consumed first; only for the copy's first open
    // instalment. Arguments at the positions of the accrual reposition of an
    // instalment, the flexible charges paid in place of the other charges.
    void Reposicion_DevengoSuspensoFlexibilizados(int32_t numemaqu, int32_t prestamo, int32_t cuota,
                                                  const std::string& fecha, int32_t dia, int32_t edad, bool mas_90,
                                                  const std::string& limite, int16_t CEMP_MDEV, double mora_pagada,
                                                  double flexibles_pagados, double interes_pagado, Montos& m);

    // ---- Insurance and other charges paid on an instalment, split over the
    // set in force for its payment sequence (PR_PRHS "S" or "C"); each part
    // credited to its insurer, custody-fund, excess-income or income account
    // and recorded in TEMP_PR_DPSC. False when no set (or no insurance) is found.
    bool Distribuye_CuentasSegu(int32_t empresa, ado::Recordset& cuota, double monto, TConPre& pre, TConCon& conf,
                                forms::ListControl& Lcuen, forms::ListControl& Lsucu, bool NC_COBRO,
                                double& MONT_NO_CODIF, bool esParaCastigo, double factor, int32_t numemaqu,
                                bool CapiinteReestruReenganche, double& administrado, bool vencida);
    bool Distribuye_CuentasCargos(int32_t empresa, ado::Recordset& cuota, double monto, TConPre& pre, TConCon& conf,
                                  forms::ListControl& Lcuen, forms::ListControl& Lsucu, bool NC_COBRO,
                                  double& MONT_NO_CODIF, bool esParaCastigo, double factor, int32_t numemaqu,
                                  bool CapiinteReestruReenganche, bool esParaCancelar, bool PRE_SUSP_INT,
                                  const std::string& fecha, forms::ListControl* Lotcu, ado::Recordset& asientos);
    void Relacion_Actividad_Cargo_Seguro(int32_t numemaqu, const std::string& tipo, int32_t conjunto,
                                         const vb::Variant& CODIPRSE, int32_t cuota, int32_t secuencia,
                                         const vb::Variant& CODITISE, const vb::Variant& CODIEMSE,
                                         const vb::Variant& cuenta, double monto);

private:
    void Reposicion_Limpia();
    void Devengo_CopiaTrabajo(int32_t numemaqu, int32_t prestamo);
    bool Reposicion_Marco(int32_t empresa, int32_t prestamo, TConPre& pre, TConCon& conf, const std::string& fecha,
                          double capital_pagado, int32_t numemaqu, forms::ListControl* detalle, bool rebaja_balance,
                          int32_t& dia);
    void Reposicion_DevengoSuspenso(int32_t numemaqu, int32_t prestamo, int32_t cuota, const std::string& fecha,
                                    int32_t dia, int32_t edad, bool mas_90, const std::string& limite,
                                    int16_t CEMP_MDEV, double mora_pagada, double otros_pagados,
                                    double interes_pagado, Montos& m);
    void CambiaEstado_SuspensoCuotasPagadas(int32_t numemaqu, int32_t prestamo, forms::ListControl* detalle);
    bool Devengo_Capital(ado::Recordset& prestamo, ado::Recordset* devx, int32_t numemaqu, const std::string& fecha,
                         const std::string& tipo, const std::string& metodo, double ajuste, bool temporal);
    std::string Estado_DevengoPC(ado::Recordset& cuota, const std::string& fecha);
    vb::Variant Distribuye_Componente(int k, int32_t empresa, ado::Recordset& cuota, TConCon& conf, TConPre& pre,
                                      forms::ListControl& Lcuen, double& monto, const std::string& campo,
                                      const std::string& fecha, forms::ListControl& Lsucu, forms::ListControl* Lotcu,
                                      double factor, bool& PRE_SUSP_INT, bool NC_COBRO, bool esParaCastigo,
                                      double& MONT_NO_CODIF, bool ReversarMontosSuspensos, double& MONT_NO_CODIF_SUS,
                                      bool CapiinteReestruReenganche, int32_t numemaqu, ado::Recordset& asientos,
                                      double& DIS_INTVEN, double& DIS_INTMOR);
};

namespace LVelm {
// The day after the loan start, or the latest due date of the instalments
// before the sequence.
std::string Prestamo_InicioCuota(int32_t empresa, int32_t prestamo, int32_t secuencia,
                                 std::string_view inicio_prestamo);
}  // namespace LVelm
