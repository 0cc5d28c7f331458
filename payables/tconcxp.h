#pragma once
// TConCxp, the payables class: one payable transaction at a time in its
// public members (TRA_ with the payment plan PLAN_), its references that
// apply payments to invoices, its withholdings and plan ranges, annulment and
// reactivation (also of what another module generated), payment requests
// (SOL_), and the payables catalogues: payment terms, transaction classes,
// zones, withholdings and the suppliers' purchase configuration.
//
// Results: true is the system's −1, false its 0. Errors go to the shared
// handler (Rutinas::Maneja_Error) under the method's name; "leave" answers
// false unless a method says otherwise.
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace ado {
class Connection;
class Recordset;
}  // namespace ado
namespace forms {
class DataControl;
class ListBox;
class ListControl;
}  // namespace forms

class TConCxp {
public:
    TConCxp();
    ~TConCxp();

    // ---- The transaction (CP_TRAN). Dates are DD/MM/YYYY text; a text that
    // is no date stands for Null.
    int32_t TRA_SUP = 0;                            // CODISUPL (written only on a new row)
    std::string TRA_DOC;                            // DOCUTRAN
    std::string TRA_FEC;                            // FECHTRAN
    std::string TRA_FCO;                            // FCONTRAN
    std::string TRA_FPL;                            // FECHPLAN
    std::string TRA_TIP;                            // TIPOTRAN: F, D owed; P, C settle
    double TRA_MON = 0;                             // MONTTRAN
    double TRA_MBR = 0;                             // MONTBRUT
    double TRA_MOT = 0;                             // MONTOTRO
    double TRA_MIT = 0;                             // MONTITBI
    double TRA_MDE = 0;                             // MONTDESC
    double TRA_MEX = 0;                             // MONTEXEN
    double TRA_MRE = 0;                             // MONTRETE
    int32_t TRA_RET = 0;                            // CODIRETE
    int32_t TRA_TRET = 0;                           // TIPORETE
    vb::Variant TRA_SUC = vb::Variant(vb::Null);    // CODISUCU
    vb::Variant TRA_CON = vb::Variant(vb::Null);    // CODICONC
    int16_t TRA_DDI = 0;                            // DEDEITBI
    double TRA_BAL = 0;                             // BALAPEND
    std::string TRA_FCA;                            // FCANTRAN
    vb::Variant TRA_TMON = vb::Variant(vb::Null);   // CODITIMO (Null: local currency)
    double TRA_TAS = 0;                             // TASATRAN
    vb::Variant TRA_ENC = vb::Variant(std::string());  // ENCONTA ("»": entry posted)
    vb::Variant TRA_TCON = vb::Variant(vb::Null);   // TRANCONT (read only)
    vb::Variant TRA_CHE = vb::Variant(vb::Null);    // TRANCHEQ
    vb::Variant TRA_AHO = vb::Variant(0);           // TRANAHOR
    vb::Variant TRA_CJC = vb::Variant(0);           // TRANCJCH
    vb::Variant TRA_RRE = vb::Variant(0);           // TRANREEG
    std::string TRA_ORIG = "A";                     // ORIGTRAN
    vb::Variant TRA_ORCO = vb::Variant(vb::Null);   // ORIGCODI
    int32_t TRA_DIA = 0;                            // DIASFACT
    double TRA_PPA = 0;                             // PRONPAGO
    vb::Variant TRA_CLTR = vb::Variant(vb::Null);   // CODICLTR
    double TRA_TASI = 0;                            // TASAITBI
    vb::Variant TRA_TCOS = vb::Variant(vb::Null);   // CODITICO
    std::string TRA_CFI;                            // COMPFISC
    std::string TRA_CSE;                            // COMPFSEC
    std::string TRA_CTI;                            // TIPOCOMP
    int32_t TRA_USUA = 0;                           // CODIUSUA
    int32_t TRA_DTPG = 0;                           // DISTPAGO
    double PLAN_MOBR = 0;                           // MPAGPLAN
    int32_t PLAN_PLAZ = 0;                          // PLAZPLAN
    double PLAN_CUOT = 0;                           // MCUOPLAN
    std::string PLAN_FEIN;                          // FINIPLAN: the next instalment date
    std::string PLAN_FREC;                          // FRECPLAN (kept by Transa_Limpia)
    int32_t TRA_PINI = 0;
    int32_t TRA_PFIN = 0;
    double TRA_MONTC = 0;
    double TRA_PORCC = 0;                           // percentage written to each plan range
    vb::Variant TRA_MONE;                           // never reset here

    void Transa_Limpia();
    // False for a code below 1 or a missing row (members left reset).
    bool Transa_Busca(int32_t EMPRESA, int32_t CODITRAN);
    // Code 0 adds a row ("NUE" history line), a code above 0 updates it
    // ("MOD"); the code of the row comes back. Never writes the state. The
    // row and its history line are saved together: false, nothing saved and
    // the code as given, when either fails.
    bool Transa_Registra(int32_t EMPRESA, int32_t& CODITRAN, bool SinHistorico = false);
    // False when the row does not exist. Errors reach the caller.
    bool Transacion_Actualiza_Origen(int32_t EMPRESA, int32_t CODITRAN, const std::string& ORIGEN);
    // Code Null/Empty/0 with an empty text: no concept (code Null), true.
    bool Transa_ConceRegis(int32_t EMPRESA, vb::Variant& CODICONC, const std::string& TEXTO);
    bool Transa_ConceBusca(int32_t EMPRESA, const vb::Variant& CODICONC, std::string& TEXTO,
                           ado::Connection* con = nullptr);
    // One payables history line through pa_Historico_Cxp.
    bool Cxp_Historico(int32_t EMPRESA, int32_t USUARIO, const std::string& TIPO, const std::string& ENTIDAD,
                       const std::string& CLAVE, const std::string& NOTA);

    // ---- References: payments applied to invoices (CP_REFE)
    // Records an applied amount; the balance is moved by Transa_ActualiPend.
    bool Transa_RefeRegis(int32_t EMPRESA, int32_t CODITRAN, int32_t SUPLIDOR, const std::string& FECHA,
                          const std::string& DOCUMENTO, double MONTO, int32_t REFECODI);
    // Applies part of the remaining payment to the invoice row `rs` (open,
    // updatable, on the row) and saves it. MONTO 0 applies as much as the
    // balance takes. False, with a message and the row unchanged, when the
    // amount would leave the balance below zero.
    bool Transa_ActualiPend(ado::Recordset& rs, double& RESTANTE, double& MONTO, const std::string& FECHA);
    // The latest active reference date of the invoice when later than FECHA.
    std::string Ultima_Fecha_Docu(int32_t SUPLIDOR, int32_t REFECODI, const std::string& FECHA);
    // The invoice's balance just before reference CODIREFE; false when the
    // invoice is not active.
    bool Transa_FactBalance(int32_t EMPRESA, int32_t CODIREFE, const std::string& FECHA, int32_t REFECODI,
                            double& MONTO, std::string& COMPFISC, std::string& COMPFSEC, std::string& TICOMFIS);
    // Each runs in one database transaction: on a refusal nothing is changed.
    // Returns the referenced amounts to the invoices and undoes the entry's
    // effect on the account balances.
    bool Transa_Deshacer(int32_t EMPRESA, int32_t CODITRAN, int32_t SUPLIDOR);
    // Returns the amounts and deletes the references; the entry is untouched.
    bool Transa_DeshacerRefe(int32_t EMPRESA, int32_t CODITRAN, int32_t SUPLIDOR);
    // Applies the active references and the entry again; refused when an
    // invoice's balance would fall below zero.
    bool Transa_DetaActivar(int32_t EMPRESA, int32_t CODITRAN, int32_t SUPLIDOR);
    bool Transa_DetaBorra(int32_t EMPRESA, int32_t CODITRAN);

    // ---- Withholdings (CP_TRRE) and plan ranges (CP_TRPP) of a transaction
    bool Transa_ReteRegis(int32_t EMPRESA, int32_t CODITRAN, forms::ListBox& Lista);
    bool Transa_ReteRegis2(int32_t EMPRESA, int32_t CODITRAN, forms::ListControl& Lista);
    bool Transa_ReteCarga(int32_t EMPRESA, int32_t CODITRAN, forms::ListControl& Lista,
                          ado::Connection* con = nullptr, forms::ListControl* Combo = nullptr);
    bool Provee_ReteCarga2(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista,
                           ado::Connection* con = nullptr, int16_t Formato = 0);
    bool Provee_ReteCarga3(int32_t EMPRESA, int32_t SUPLIDOR, int32_t CODITRAN, forms::ListControl& Lista,
                           ado::Connection* con = nullptr);
    bool Transa_PlanificacionRegistra(int32_t EMPRESA, int32_t CODITRAN, int32_t& CODITRPP, int32_t SUPLIDOR,
                                      forms::ListControl& Lista);
    bool Transa_PlanificacionCarga(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista, int32_t CODITRAN);
    // Reads one plan range line; a negative index gives 0, 0, 0. A field that
    // is no number raises 13 to the caller.
    void Rango_Linea_Saca(int32_t INDICE, forms::ListControl& Lista, double& INICIO, double& FIN, double& MONTO);

    // ---- Annulment and reactivation
    // Each runs in one database transaction.
    bool Transa_Anula(int32_t EMPRESA, int32_t CODITRAN);
    bool Transa_Activa(int32_t EMPRESA, int32_t CODITRAN);
    // Undo and annul every active transaction the record generated; a
    // transaction whose undo or annulment fails is left as it was. True once
    // all were visited.
    bool Transa_Elimina_TranCheq(int32_t EMPRESA, int32_t CODIOPER);
    bool Transa_Elimina_TranAhor(int32_t EMPRESA, int32_t CODIMOVI);
    bool Transa_Elimina_TranAhorChic(int32_t EMPRESA, int32_t CODIMOVI);
    bool Transa_Elimina_TRANREEG(int32_t EMPRESA, int32_t CODITRAN);
    // Reactivates the annulled transactions of a bank operation and applies
    // their references and entries again.
    bool Transa_Activa_TranCheq(int32_t EMPRESA, int32_t CODIOPER);

    // ---- Payment requests (SOL_)
    int32_t SOL_CODI = 0;
    int32_t SOL_SUPL = 0;
    std::string SOL_NUME;
    std::string SOL_FECH;
    std::string SOL_DESC;
    std::string SOL_FORM;
    int32_t SOL_TRAI = 0;
    int32_t SOL_ENTI = 0;
    int32_t SOL_BANC = 0;
    std::string SOL_ESTA;
    int32_t SOL_USUA = 0;
    int32_t SOL_ENPR = 0;
    std::string SOL_CUEN;
    std::string SOL_REF1;
    std::string SOL_REF2;
    int32_t SOL_ENIN = 0;
    std::string SOL_CUIN;
    std::string SOL_NOTA;
    double SOL_TASA = 0;
    std::string SOL_FEAP;
    int32_t SOL_TIMO = 0;
    int32_t SOL_DESCU = 0;
    double SOL_TOTA = 0;
    std::string SOL_INE1;
    std::string SOL_INE2;
    double SOL_MOCO = 0;
    vb::Variant SOL_SUCU = vb::Variant(vb::Null);
    double SOL_CAMO = 0;
    vb::Variant SOL_CACO = vb::Variant(vb::Null);
    int32_t SOL_CCRE = 0;
    vb::Variant SOL_CLTR = vb::Variant(vb::Null);
    vb::Variant SOL_UNIF;
    vb::Variant SOL_ALAO;

    void Solic_Limpiar();
    // Stages the selected detail lines under the batch number and registers
    // the request (a purchase prepayment with Avance); the code comes back.
    bool SPSolic_Registra(int32_t EMPRESA, int32_t NUMEMAQU, int32_t& CODISOPA, forms::ListBox& Lista, bool Avance);
    bool SPSolic_RegistraDetalle(int32_t EMPRESA, int32_t NUMEMAQU, forms::ListBox& Lista);
    // False when there is no such request. Errors reach the caller.
    bool Solic_CambiaEstado(int32_t EMPRESA, int32_t CODISOPA, const std::string& ESTADO, bool Avance);
    // Registers the cheque that pays the request.
    bool SolicPago_ChequeAvanceReg(int32_t EMPRESA, int32_t NUMEMAQU, int32_t CODISOPA, int32_t USUARIO, bool Avance);
    // Invoices paid by a cheque (CP_SOLI, keyed by the bank operation).
    bool Solic_Registra(int32_t EMPRESA, int32_t SUPLIDOR, int32_t REFECODI, const std::string& NUMEFACT,
                        int32_t CODICHEQ, double MONTO, double DESCUENTO, double RETENCION, int32_t MONEDA,
                        int32_t CLASE);
    bool Solic_Borrar(int32_t EMPRESA, int32_t CODICHEQ);
    bool Solic_ActuaPorc(int32_t EMPRESA, int32_t CODICHEQ, double PORCENTAJE, int32_t NUEVO);
    bool Solic_Existe(int32_t EMPRESA, int32_t CODICHEQ);

    // ---- Payment terms enabled for payables (CP_COND over GE_COND)
    bool Cond_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN);
    bool Cond_Registra(int32_t EMPRESA, int32_t CODICOND);
    bool Cond_Borra(int32_t EMPRESA, int32_t CODICOND);
    void Cond_Carga(int32_t EMPRESA, forms::ListControl& Combo);

    // ---- Transaction classes (CP_CLTR)
    bool ClasTran_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN);
    bool ClasTran_Busca(int32_t EMPRESA, int32_t CODICLTR, std::string& DESCRIPCION, std::string& TIPOTRAN,
                        double& RANGO1, double& RANGO2, std::string& IDENTIFICADOR, int16_t& OBLIGNCF,
                        int32_t& CUENPAGG, int32_t& CUENOTRO);
    bool ClasTran_Existe(const std::string& IDENTIFICADOR, const std::string& FILTRO);
    bool ClasTran_Registra(int32_t EMPRESA, int32_t& CODICLTR, const std::string& DESCRIPCION,
                           const std::string& TIPOTRAN, double RANGO1, double RANGO2, const std::string& IDENTIFICADOR,
                           int16_t OBLIGNCF, int32_t CUENPAGG, int32_t CUENOTRO);
    bool ClasTran_Borra(int32_t EMPRESA, int32_t CODICLTR);
    void ClasTran_Carga(int32_t EMPRESA, forms::ListControl& Combo, const std::string& FILTRO);
    void ClasTran_Carga2(int32_t EMPRESA, forms::ListControl& Combo, const std::string& FILTRO);

    // ---- Zones (CP_ZONA) and their provinces (CP_ZODE)
    bool Zona_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN);
    // A code above 0 finds by code, otherwise by identifier.
    bool Zona_Busca(int32_t& CODIZONA, std::string& IDENTIFICADOR, std::string& DESCRIPCION);
    bool Zona_Existe(const std::string& IDENTIFICADOR);
    bool Zona_Registra(int32_t& CODIZONA, const std::string& IDENTIFICADOR, const std::string& DESCRIPCION);
    bool Zona_Borra(int32_t CODIZONA);
    void Zona_Carga(forms::ListControl& Combo, const std::string& FILTRO);
    bool Zona_DetaCarga(int32_t CODIZONA, forms::ListControl& Lista);
    bool Zona_DetaRegis(int32_t CODIZONA, forms::ListControl& Lista);

    // ---- Withholdings catalogue (CP_RETE)
    bool Retenciones_Consulta(forms::DataControl& Regis, const std::string& FILTRO, const std::string& ORDEN);
    bool Retenciones_Busca(int32_t EMPRESA, int32_t CODIRETE, std::string& IDENTIFICADOR, std::string& DESCRIPCION,
                           double& PORCENTAJE, int32_t& CUENTA, double& MONTO, int16_t& TIPO, vb::Variant& CLASE,
                           int32_t& CUENGAST, int16_t& ESIMPUSR);
    // True for any non-empty identifier; a missing one leaves CODIRETE 0.
    bool Retenciones_BuscaID(int32_t EMPRESA, int32_t& CODIRETE, std::string& IDENTIFICADOR,
                             std::string& DESCRIPCION, double& PORCENTAJE, int32_t& CUENTA, double& MONTO,
                             int16_t& TIPO, vb::Variant& CLASE);
    void Retenciones_CargaCombo(forms::ListControl& Combo, int32_t EMPRESA);
    bool Retenciones_Existe(int32_t EMPRESA, const std::string& IDENTIFICADOR, const std::string& FILTRO);
    bool Retenciones_Registra(int32_t EMPRESA, int32_t& CODIRETE, const std::string& IDENTIFICADOR,
                              const std::string& DESCRIPCION, double PORCENTAJE, int32_t CUENTA, double MONTO,
                              int16_t TIPO, const vb::Variant& CLASE, int32_t CUENGAST, int16_t& ESIMPUSR);
    bool Retenciones_Borra(int32_t EMPRESA, int32_t CODIRETE);

    // ---- A supplier's purchase configuration (CP_COSU) and discounts (CP_COSD)
    bool ConfigProveedor_Busca(int32_t EMPRESA, int32_t SUPLIDOR, int16_t& BANDERA1, int16_t& BANDERA2,
                               int32_t& DIAS, double& PORCENTAJE, double& DESCUENTO, int16_t& BANDERA3,
                               int16_t& BANDERA4, int16_t& BANDERA5, int32_t& DIASAVAN, double& PORCAVAN,
                               int32_t& CONDICION);
    bool ConfigProveedor_Registra(int32_t EMPRESA, int32_t SUPLIDOR, int16_t BANDERA1, int16_t BANDERA2, int32_t DIAS,
                                  double PORCENTAJE, double DESCUENTO, int16_t BANDERA3, int16_t BANDERA4,
                                  int16_t BANDERA5, int32_t DIASAVAN, double PORCAVAN, int32_t CONDICION);
    bool ConfigProveedor_DescCarga(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista1,
                                   forms::ListControl& Lista2, forms::ListControl& Lista3);
    bool ConfigProveedor_DescRegis(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista1,
                                   forms::ListControl& Lista2, forms::ListControl& Lista3);

private:
    bool SPSolic_EjecutaOperacion(int32_t EMPRESA, int32_t NUMEMAQU, int32_t& CODISOPA, bool Avance);
    // Undo then annul every active transaction whose `columna` is `codigo`.
    bool Elimina_Origen(const char* procedimiento, const char* columna, int32_t EMPRESA, int32_t codigo);
};
