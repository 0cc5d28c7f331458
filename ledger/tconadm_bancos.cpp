// The administration system's banks, deposits and cheques, reached through the
// link's own connection (BDConect). The two systems number their banks and
// ledger accounts apart: banks are matched by account number, accounts by
// identifier. No step spans both databases in one transaction: each row is
// saved by itself.
#include "core/data/tconadm.h"

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/letras.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "ledger/tconadm_int.h"
#include "ledger/tcontra.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using Rutinas::Alinea_Izquierda;
using tconadm::Entero;
using tconadm::Fecha;

namespace tconadm {

int32_t Entero(const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); }

vb::Variant Fecha(const std::string& texto) {
    if (vb::IsDate(vb::Variant(texto))) return vb::Variant(vb::CDate(vb::Variant(texto)));
    return vb::Variant(texto);
}

}  // namespace tconadm

namespace {

std::string N(int64_t n) { return std::to_string(n); }
std::string Q(const std::string& s) { return "'" + Rutinas::Duplica_Comillas(s) + "'"; }

// The text cut to the column's defined size.
std::string Corta(const ado::Field& campo, const std::string& texto) {
    const int32_t ancho = campo.DefinedSize();
    return ancho > 0 ? vb::Left(texto, ancho) : texto;
}


// The columns a deposit written by this system has, in the operations and in their work rows.
void Escribe_Deposito(ado::Recordset& rs, int32_t empresa, int32_t sucursal, const std::string& fecha, int32_t banco,
                      const std::string& descripcion, double monto, const std::string& alaorden, int32_t origen,
                      double tasa) {
    rs("CODIEMPR").Value(vb::Variant(empresa));
    rs("FASEOPER").Value(vb::Variant(std::string("D")));
    rs("TIPOOPER").Value(vb::Variant(std::string("IN")));
    rs("FECHOPER").Value(Fecha(fecha));
    rs("CODIBANC").Value(vb::Variant(banco));
    rs("CARAOPER").Value(vb::Variant(descripcion));
    rs("MONTOPER").Value(vb::Variant(monto));
    rs("CODISUCU").Value(vb::Variant(sucursal));
    rs("ALAORDEN").Value(vb::Variant(Corta(rs("ALAORDEN"), alaorden)));
    rs("MONTLETR").Value(vb::Variant(Rutinas::Monto_Letras(monto, 0, 0, "")));
    rs("ENCONTA").Value(vb::Variant(std::string()));
    rs("ORIGTRAN").Value(vb::Variant(std::string("F")));
    rs("ORIGCODI").Value(vb::Variant(origen));
    rs("TASAOPER").Value(vb::Variant(tasa));
}

}  // namespace

void TConAdm::Banco_Carga(forms::ListControl& combo, std::string_view condicion) {
    Rutinas::Protege("Banco_Carga", [&] {
        combo.Clear();
        const std::string empresa =
            empresa_admi_ != 0 ? " WHERE CODIEMPR = " + N(empresa_admi_) : std::string(" WHERE CODIEMPR <> 0 ");
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qchbanc " + empresa + std::string(condicion) + " ORDER BY CTABANC",
                              &BDConect);
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string banco =
                LVelm::Valor_Texto(rs("CTABANC").Value()) + " " + LVelm::Valor_Texto(rs("NOMBBANC").Value());
            combo.AddItem(Alinea_Izquierda(vb::Variant(banco), 70) +
                          Alinea_Izquierda(vb::Variant(vb::Trim(LVelm::Valor_Texto(rs("CODIBANC").Value()))), 10) +
                          Alinea_Izquierda(vb::Variant(Entero(rs("CODITIMO").Value())), 10) +
                          Alinea_Izquierda(rs("IDENCUEN").Value(), 30) + Alinea_Izquierda(rs("CODISUCU").Value(), 10));
        }
        rs.Close();
    });
}

bool TConAdm::Banco_Busca(const vb::Variant& banco, int32_t& cuenta, int32_t& cuenta_moneda) {
    cuenta_moneda = 0;
    if (banco.IsNull()) return false;
    bool r = false;
    Rutinas::Protege("Banco_Busca", [&] {
        r = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT * FROM CH_BANC INNER JOIN CO_CUEN ON CO_CUEN.CODICUEN = CH_BANC.CTACONT "
                              "WHERE CH_BANC.CODIEMPR = " + N(empresa_admi_) + " AND CODIBANC = " +
                                  N(Entero(banco)),
                              &BDConect);
        if (rs.Eof()) return;
        const std::string iden = LVelm::Valor_Texto(rs("IDENCUEN").Value());
        const int32_t moneda = Entero(rs("CODIMONE").Value());
        rs.Close();
        Busca_CuentaF(iden, cuenta);
        if (moneda > 0) {
            Rutinas::Acceso_Datos(rs,
                                  "SELECT CO_CUEN.IDENCUEN FROM dbo.MO_CMON INNER JOIN dbo.CO_CUEN ON "
                                  "dbo.MO_CMON.INGRCAJA = dbo.CO_CUEN.CODICUEN WHERE CODIMONE = " + N(moneda),
                                  &BDConect);
            if (!rs.Eof()) {
                const std::string iden_moneda = LVelm::Valor_Texto(rs("IDENCUEN").Value());
                rs.Close();
                Busca_CuentaF(iden_moneda, cuenta_moneda);
            }
        }
        r = true;
    });
    return r;
}

void TConAdm::Busca_CuentaF(const std::string& iden, int32_t& codigo) {
    codigo = -1;
    Rutinas::Protege("Busca_CuentaF", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODICUEN FROM CO_CUEN WHERE IDENCUEN = " + Q(iden));
        if (!rs.Eof()) codigo = Entero(rs("CODICUEN").Value());
        rs.Close();
    });
}

namespace {

// A code of this system translated into the other's through a key both keep
// (the bank's account number, the account's identifier): the key read here
// with `local`, the code read there with `ajeno` followed by the quoted key.
// 0 when either side has no row. Throws.
int32_t Traduce(const std::string& local, const char* clave, const std::string& ajeno, const char* codigo,
                ado::Connection& admi) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, local);
    if (rs.Eof()) return 0;
    const std::string valor = LVelm::Valor_Texto(rs(clave).Value());
    rs.Close();
    Rutinas::Acceso_Datos(rs, ajeno + Q(valor), &admi);
    const int32_t r = rs.Eof() ? 0 : Entero(rs(codigo).Value());
    rs.Close();
    return r;
}

}  // namespace

bool TConAdm::Busca_banco(int32_t banco, int32_t& banco_admi) {
    banco_admi = 0;
    Rutinas::Protege("Busca_banco", [&] {
        banco_admi = Traduce("SELECT CTABANC FROM CH_BANC WHERE CODIBANC = " + N(banco), "CTABANC",
                             "SELECT CODIBANC FROM CH_BANC WHERE CTABANC = ", "CODIBANC", BDConect);
    });
    return true;
}

void TConAdm::Busca_CodiCuenA(int32_t cuenta, int32_t& cuenta_admi) {
    cuenta_admi = 0;
    Rutinas::Protege("Busca_CodiCuenA", [&] {
        cuenta_admi = Traduce("SELECT IDENCUEN FROM CO_CUEN WHERE CODICUEN = " + N(cuenta), "IDENCUEN",
                              "SELECT CODICUEN FROM CO_CUEN WHERE IDENCUEN = ", "CODICUEN", BDConect);
    });
}

void TConAdm::Registra_ConceptoCh(const std::string& texto, int32_t& concepto, int32_t banco) {
    Rutinas::Protege("Registra_ConceptoCh", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CH_CONC WHERE CODICONC = 0", &BDConect);
        rs.AddNew();
        rs("CODIBANC").Value(banco > 0 ? vb::Variant(banco) : vb::Variant(vb::Null));
        rs("CODIEMPR").Value(vb::Variant(empresa_admi_));
        rs("CONCOPER").Value(vb::Variant(texto));
        rs.Update();
        concepto = Entero(rs("CODICONC").Value());
        rs.Close();
    });
}

bool TConAdm::Registra_Deposito(const std::string& fecha, int32_t banco, const std::string& descripcion, double& monto,
                                const std::string& alaorden, int32_t origen, double tasa, const std::string& concepto) {
    bool r = false;
    Rutinas::Protege("Registra_Deposito", [&] {
        std::string documento = "0000000";
        ado::Recordset rs;
        // The number is read and written back on the bank row: a station that
        // changed the row meanwhile makes this save fail, never reuse a number.
        // The key comes along so that the row can be written back.
        Rutinas::Acceso_Datos(rs, "SELECT CODIBANC, SECUINGR FROM CH_BANC WHERE CODIBANC = " + N(banco), &BDConect);
        if (!rs.Eof()) {
            const int32_t numero = Entero(rs("SECUINGR").Value()) + 1;
            rs("SECUINGR").Value(vb::Variant(numero));
            rs.Update();
            documento = vb::Format(vb::Variant(numero), "0000000");
        }
        rs.Close();
        int32_t moneda = -1;
        Rutinas::Acceso_Datos(rs, " SELECT CODIMONE FROM CH_BANC WHERE CODIBANC = " + N(banco), &BDConect);
        if (!rs.Eof()) moneda = Entero(rs("CODIMONE").Value());
        if (moneda == 0) moneda = -1;
        rs.Close();
        if (tasa > 0 && moneda > 0) monto = Rutinas::Redondea(monto / tasa);

        Rutinas::Acceso_Datos(rs, "SELECT * FROM CH_OPER WHERE CODIOPER = 0", &BDConect);
        rs.AddNew();
        Escribe_Deposito(rs, empresa_admi_, sucursal_admi_, fecha, banco, descripcion, monto, alaorden, origen, tasa);
        rs("DOCUOPER").Value(vb::Variant(documento));
        rs("CODIMONE").Value(moneda < 1 ? vb::Variant(vb::Null) : vb::Variant(moneda));
        if (!concepto.empty()) {
            int32_t codigo = 0;
            Registra_ConceptoCh(concepto, codigo, banco);
            rs("CODICONC").Value(vb::Variant(codigo));
        }
        rs.Update();
        rs.Close();
        r = true;
    });
    return r;
}

bool TConAdm::Registra_DepositoTemporal(int32_t NUMEMAQU, const std::string& fecha, int32_t banco,
                                        const std::string& descripcion, double& monto, const std::string& alaorden,
                                        int32_t origen, double tasa, const std::string& concepto) {
    bool r = false;
    Rutinas::Protege("Registra_DepositoTemporal", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM TCHOPER WHERE NUMEMAQU = " + N(NUMEMAQU) + " AND 1 = 0", &BDConect);
        rs.AddNew();
        rs("NUMEMAQU").Value(vb::Variant(NUMEMAQU));
        Escribe_Deposito(rs, empresa_admi_, sucursal_admi_, fecha, banco, descripcion, monto, alaorden, origen, tasa);
        rs("DOCUOPER").Value(vb::Variant(std::string()));
        rs("CODIMONE").Value(vb::Variant(vb::Null));
        rs("CONCOPER").Value(vb::Variant(concepto));
        rs.Update();
        rs.Close();
        r = true;
    });
    return r;
}

bool TConAdm::Anula_Deposito(int32_t empresa, int32_t operacion, const std::string& /*motivo*/) {
    bool r = false;
    Rutinas::Protege("Anula_Deposito", [&] {
        r = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT  * FROM CH_OPER WHERE codiempr= " + N(empresa) +
                                  " AND ORIGTRAN='F' AND CODIOPER=" + N(operacion),
                              &BDConect);
        if (rs.Eof()) return;
        // An annulled deposit is "OM" (its phase stays "D"): refused as one
        // whose phase says so, or its journal undo and its effect on the
        // closing balances would run a second time.
        if (vb::Trim(LVelm::Valor_Texto(rs("FASEOPER").Value())) == "A" ||
            vb::Trim(LVelm::Valor_Texto(rs("TIPOOPER").Value())) == "OM") {
            Rutinas::Muestra_Mensaje("El deposito está Nulo");
            return;
        }
        const vb::Variant transaccion = rs("TRANCONT").Value();
        if (!transaccion.IsNull() && LVelm::Valor_Texto(rs("ENCONTA").Value()) == "\u00BB") {
            const int32_t numero = Entero(transaccion);
            TConTra tra;
            // An entry already annulled here (an earlier annulment stopped
            // before the deposit was marked) keeps its balances as they are.
            const bool activa = !Rutinas::Select_Existe("SELECT CODITRAN FROM " + Sesion::Tabla_Transacciones +
                                                        " WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                                        " AND CODITRAN = " + N(numero) + " AND ESTATRAN = 'N'");
            if (activa) {
                if (!tra.Transa_DetaDeshacer(Sesion::Codigo_Empresa, numero, Sesion::Tabla_Asientos)) {
                    Rutinas::Muestra_Mensaje("No se pudo deshacer detalle de transacción");
                    return;
                }
                if (!tra.Transa_CambiaEstado(Sesion::Codigo_Empresa, numero, Sesion::Tabla_Transacciones, "N")) {
                    Rutinas::Muestra_Mensaje("No se pudo anular transacción");
                    return;
                }
            }
        }
        rs("CODIUSUA").Value(vb::Variant(Sesion::Codigo_Usuario));
        rs("TIPOOPER").Value(vb::Variant(std::string("OM")));
        rs.Update();
        const int32_t banco = Entero(rs("CODIBANC").Value());
        double monto = -LVelm::Valor_Numerico(rs("MONTOPER").Value());
        const vb::Variant fecha = rs("FECHOPER").Value();
        rs.Close();
        const std::string dia = vb::IsDate(fecha) ? vb::Format(fecha.ToDate(), "dd/mm/yyyy") : LVelm::Valor_Texto(fecha);
        Banco_ActualizaBC(empresa, banco, "OM", monto, dia, false);
        r = true;
    });
    return r;
}

bool TConAdm::Banco_ActualizaBC(int32_t empresa, int32_t banco, const std::string& tipo, double& monto,
                                const std::string& fecha, bool anula) {
    bool r = false;
    Rutinas::Protege("Banco_ActualizaBC", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT * FROM CH_OPER WHERE CODIEMPR = " + N(empresa) + " AND CODIBANC = " + N(banco) +
                                  " AND TIPOOPER = 'BC' AND FECHOPER > '" +
                                  vb::Format(vb::CDate(vb::Variant(fecha)), "mm/dd/yyyy") + "'",
                              &BDConect);
        const std::string t = vb::Trim(tipo);
        if (anula ? (t == "IN" || t == "CR") : (t == "CK" || t == "DB")) monto = -monto;
        for (; !rs.Eof(); rs.MoveNext()) {
            rs("MONTOPER").Value(vb::Variant(Rutinas::Redondea(LVelm::Valor_Numerico(rs("MONTOPER").Value()) + monto)));
            rs.Update();
        }
        rs.Close();
        r = true;
    });
    return r;
}

bool TConAdm::Registra_Cheque(int32_t operacion) {
    bool r = false;
    Rutinas::Protege("Registra_Cheque", [&] {
        ado::Recordset local;
        Rutinas::Acceso_Datos(local, "SELECT * FROM CH_OPER WHERE CODIOPER = " + N(operacion));
        int32_t banco = 0;
        int32_t nueva = 0;
        // Nothing to copy: the lines of an operation that is not there would
        // belong to no operation on the other side.
        if (local.Eof()) return;
        {
            if (!local("CODIBANC").Value().IsNull()) Busca_banco(Entero(local("CODIBANC").Value()), banco);
            int32_t concepto = 0;
            if (!local("CODICONC").Value().IsNull()) {
                ado::Recordset c;
                Rutinas::Acceso_Datos(c, "SELECT CONCOPER FROM CH_CONC WHERE CODICONC = " +
                                             N(Entero(local("CODICONC").Value())) +
                                             " AND CODIEMPR = " + N(Sesion::Codigo_Empresa));
                if (!c.Eof()) {
                    const std::string texto = LVelm::Valor_Texto(c("CONCOPER").Value());
                    c.Close();
                    Registra_ConceptoCh(texto, concepto, banco);
                }
            }
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM CH_OPER WHERE CODIOPER = 0", &BDConect);
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa_admi_));
            rs("CODIBANC").Value(banco > 0 ? vb::Variant(banco) : vb::Variant(vb::Null));
            for (const char* col : {"TIPOOPER", "FASEOPER", "FECHOPER", "DOCUOPER", "MONTOPER", "ALAORDEN", "CARAOPER",
                                    "MONTLETR", "ENCONTA", "ORIGTRAN", "COMPFISC", "COMPFSEC", "TIPOCOMP"})
                rs(col).Value(local(col).Value());
            rs("CODICONC").Value(vb::Variant(concepto));
            rs("FREGOPER").Value(vb::Variant(LVelm::Fecha_Servidor()));
            rs.Update();
            nueva = Entero(rs("CODIOPER").Value());
            rs.Close();
        }
        local.Close();
        ado::Recordset lineas;
        Rutinas::Acceso_Datos(lineas, "SELECT * FROM CH_ASIE WHERE CODIOPER = " + N(operacion));
        if (!lineas.Eof()) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM CH_ASIE WHERE CODIOPER = 0 AND 1 = 0", &BDConect);
            for (; !lineas.Eof(); lineas.MoveNext()) {
                rs.AddNew();
                rs("CODIEMPR").Value(vb::Variant(empresa_admi_));
                rs("CODIOPER").Value(vb::Variant(nueva));
                rs("CODIBANC").Value(banco > 0 ? vb::Variant(banco) : vb::Variant(vb::Null));
                rs("MONTASIE").Value(lineas("MONTASIE").Value());
                const int32_t cuenta = Entero(lineas("CODICUEN").Value());
                int32_t cuenta_admi = 0;
                if (cuenta > 0) Busca_CodiCuenA(cuenta, cuenta_admi);
                rs("CODICUEN").Value(cuenta > 0 ? vb::Variant(cuenta_admi) : vb::Variant(vb::Null));
                rs.Update();
            }
            rs.Close();
        }
        lineas.Close();
        r = true;
    });
    return r;
}
