// Contribution certificates: the rules only certificates have (the product's
// top balance, and the instruments that keep a member from cancelling), their
// identifiers formed by the database, and their holders and related persons.
#include "deposits/tconing.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "deposits/procedimiento_int.h"
#include "forms/lists.h"
#include "vb/format.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

}  // namespace

bool TConIng::Valida_SobrepasaTopeAportacion(int32_t codigoAportacion, double montoMovimiento, int32_t CodigoUsuario,
                                             const vb::Variant& NoAportacion) {
    if (montoMovimiento <= 0 || codigoAportacion <= 0) return true;
    double tope = 0, balance = 0;
    if (!Rutinas::Protege("Valida_SobrepasaTopeAportacion", [&] {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT ISNULL(TI.BALATOPE,0) AS BALATOPE, CE.BALAACTU FROM CE_TIPO TI INNER JOIN "
                                      "CE_CERT CE ON TI.CODITIPO = CE.CODITIPO AND CE.CODICERT = " +
                                          N(codigoAportacion));
            if (!rs.Eof()) {
                tope = LVelm::Valor_Numerico(rs("BALATOPE").Value());
                balance = LVelm::Valor_Numerico(rs("BALAACTU").Value());
            }
            rs.Close();
        }))
        return false;
    if (tope <= 0) return true;
    // Only a permission record that denies it holds the user to the top.
    if (!Rutinas::Select_Existe("SELECT TOP 1 CODIUSUA, PERMTOPE FROM GE_COUS WHERE ISNULL(PERMTOPE, 0) = 0 AND "
                                "CODIUSUA = " +
                                N(CodigoUsuario)))
        return true;
    const double nuevo = Rutinas::Redondea(balance + montoMovimiento);
    if (nuevo <= tope) return true;
    Rutinas::Muestra_Mensaje(
        "No se puede realizar el movimiento porque sobrepasa el balance tope de la Aportación. " +
        LVelm::Valor_Texto(NoAportacion) + "\r\nBalance Tope: " + vb::Format(tope, "#,###,##0.00") +
        " y  balance posterior al movimiento: " + vb::Format(nuevo, "#,###,##0.00"));
    return false;
}

bool TConIng::Aportacion_ValidaCancelacion(int32_t CODEMP, int32_t CODCER, std::string& Msg) {
    Msg.clear();
    bool tiene = false;
    std::string separador;
    TConCon conf;
    int32_t empresa = Sesion::Codigo_Empresa;
    conf.Config_Emp_Busca(empresa);
    Aportacion_Busca(CODEMP, CODCER);
    const std::string miembro = N(static_cast<long long>(LVelm::Valor_Numerico(CER_CLIE)));
    struct Atadura {
        int16_t ajuste;
        const char *tabla, *columna, *filtro, *texto;
    };
    // The member's instruments of every company count: the filters name none.
    const Atadura ataduras[] = {
        {conf.CEMP_PRRAP, "PR_PRES", "NUMECONT", " WHERE ESTAPRES = 'A' AND CODICLIE = ",
         "El cliente tiene préstamos vinculados "},
        {conf.CEMP_AHRAP, "AH_CUEN", "IDENAHOR", " WHERE ESTAAHOR <> 'C' AND CODICLIE = ",
         "El cliente tiene cuentas de ahorros vinculadas "},
        {conf.CEMP_INRAP, "FO_INVE", "IDENINVE", " WHERE ESTAINVE = 'A' AND CODICLIE = ",
         "El cliente tiene inversiones vinculadas "},
    };
    for (const Atadura& a : ataduras) {
        if (a.ajuste == 0) continue;
        std::string lista;
        if (!Aportacion_InstrumentoBusca(a.tabla, a.columna, a.filtro + miembro, lista)) continue;
        Msg += separador + a.texto + lista;
        separador = "\r\n";
        tiene = true;
    }
    return tiene;
}

bool TConIng::Aportacion_InstrumentoBusca(const std::string& Tabla, const std::string& CAMPO,
                                          const std::string& FILTRO, std::string& CTAS) {
    CTAS.clear();
    bool hay = false;
    Rutinas::Protege("Aportacion_InstrumentoBusca", [&] {
        CTAS.clear();
        std::string separador;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT " + CAMPO + " FROM " + Tabla + FILTRO);
        const bool cuenta = CAMPO == "IDENAHOR" || CAMPO == "IDENINVE";
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string valor = LVelm::Valor_Texto(rs(CAMPO).Value());
            if (cuenta) valor = Rutinas::Formato_Cuenta(valor);
            CTAS += separador + valor;
            separador = "<>";
        }
        rs.Close();
        hay = !CTAS.empty();
    });
    return hay;
}

bool TConIng::Aportacion_FormaCodigo(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, std::string& IDENCERT) {
    using namespace ado;
    return deposits::Forma_Identificador(
        "Aportacion_FormaCodigo", "pa_Aportacion_FormaCodigo",
        {{"IDENCERT", adVarChar, adParamInputOutput, 0, vb::Variant(IDENCERT), 14},
         {"CODIEMPR", adInteger, adParamInput, 10, vb::Variant(Empr)},
         {"CODISUCU", adInteger, adParamInput, 10, vb::Variant(CODISUCU)},
         {"CODIDIST", adInteger, adParamInput, 10, vb::Variant(CODIDIST)},
         {"MODEIDEN", adTinyInt, adParamInput, 3, vb::Variant(static_cast<int16_t>(0))}},
        IDENCERT);
}

bool TConIng::Aportacion_FormaCodigoManual(std::string& IDENCERT, const std::string& TIPOCUEN) {
    using namespace ado;
    (void)TIPOCUEN;  // the check digit is the same for every kind of account
    return deposits::Forma_Identificador(
        "Aportacion_FormaCodigoManual", "pa_DigitoVerificador_IDManual",
        {{"IDENCERT", adVarChar, adParamInputOutput, 0, vb::Variant(IDENCERT), 14},
         {"MODEIDEN", adTinyInt, adParamInput, 3, vb::Variant(static_cast<int16_t>(0))}},
        IDENCERT);
}

bool TConIng::Aportacion_RelaCarga2(int32_t Empr, int32_t CODICERT, forms::ListControl& Lclie,
                                    forms::ListControl& Lrela, forms::ComboBox& Cpers) {
    bool hay = false;
    Rutinas::Protege("Aportacion_RelaCarga2", [&] {
        hay = deposits::Carga_Titulares(deposits::kAportacion, Empr, CODICERT,
                                        "Select * FROM Qcecert WHERE CODIEMPR = " + N(Empr) +
                                            " AND CODICERT = " + N(CODICERT),
                                        Lclie, Lrela, Cpers);
    });
    return hay;
}

bool TConIng::Aportacion_SpRegistraRela(int32_t CODEMP, int32_t CODIUNIC, forms::ListControl& Deta, int16_t Quien) {
    return deposits::Registra_Relacionados(deposits::kAportacion, "Aportacion_SpRegistraRela", CODEMP, CODIUNIC, Deta,
                                           Quien);
}

bool TConIng::Aportacion_ClieAutoriza(int32_t Empr, int32_t CODICERT, int32_t CODICLIE) {
    bool puede = false;
    Rutinas::Protege("Aportacion_ClieAutoriza", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CE_CERT WHERE CODIEMPR = " + N(Empr) + " AND CODICERT = " +
                                      N(CODICERT));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const bool dueno = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())) == CODICLIE;
        rs.Close();
        puede = dueno || Rutinas::Select_Existe("SELECT * FROM CE_RELA WHERE CODIEMPR = " + N(Empr) +
                                                " AND CODICERT = " + N(CODICERT) + " AND CODICLIE = " +
                                                N(CODICLIE) + " AND TIPOPERS = 'A' ");
    });
    return puede;
}
