// The payable transaction: its record, its concept and the payables history.
#include "payables/tconcxp.h"

#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "payables/tconcxp_int.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;

namespace {

using T = TConCxp;
using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

// CP_TRAN's columns in their order. The columns whose write depends on more
// than the member (DOCUTRAN, ORIGTRAN, BALAPEND, FRECPLAN, ENCONTA) are
// written by Transa_Registra itself; CODISUPL only on a new row.
const Columnas::Campo<T> kTransaccion[] = {
    {"CODISUPL", &T::TRA_SUP, Lee::Estricto, Escribe::Ninguna},
    {"DOCUTRAN", &T::TRA_DOC, Lee::Estricto, Escribe::Ninguna},
    {"FECHTRAN", &T::TRA_FEC, Lee::FechaTexto, Escribe::FechaONulo},
    {"FCONTRAN", &T::TRA_FCO, Lee::FechaTexto, Escribe::FechaONulo},
    {"FECHPLAN", &T::TRA_FPL, Lee::FechaTexto, Escribe::FechaONulo},
    {"TIPOTRAN", &T::TRA_TIP, Lee::Estricto},
    {"MONTTRAN", &T::TRA_MON, Lee::Estricto},
    {"MONTBRUT", &T::TRA_MBR, Lee::Numero},
    {"MONTOTRO", &T::TRA_MOT, Lee::Estricto},
    {"MONTITBI", &T::TRA_MIT, Lee::Numero},
    {"MONTDESC", &T::TRA_MDE, Lee::Numero},
    {"MONTEXEN", &T::TRA_MEX, Lee::Numero},
    {"MONTRETE", &T::TRA_MRE, Lee::Numero},
    {"CODIRETE", &T::TRA_RET, Lee::Numero},
    {"TIPORETE", &T::TRA_TRET, Lee::Numero},
    {"CODISUCU", &T::TRA_SUC, Lee::Crudo},
    {"CODICONC", &T::TRA_CON, Lee::Crudo},
    {"DEDEITBI", &T::TRA_DDI, Lee::Numero},
    {"BALAPEND", &T::TRA_BAL, Lee::Numero, Escribe::Ninguna},
    {"FCANTRAN", &T::TRA_FCA, Lee::FechaTexto, Escribe::FechaONulo},
    {"CODITIMO", &T::TRA_TMON, Lee::Crudo},
    {"TASATRAN", &T::TRA_TAS, Lee::Numero},
    {"ENCONTA", &T::TRA_ENC, Lee::Crudo, Escribe::Ninguna, Limpia::TextoVacio},
    {"TRANCONT", &T::TRA_TCON, Lee::Crudo, Escribe::Ninguna},
    {"TRANCHEQ", &T::TRA_CHE, Lee::Crudo},
    {"TRANAHOR", &T::TRA_AHO, Lee::Numero, Escribe::NuloSiNoPositivo, Limpia::Cero},
    {"TRANCJCH", &T::TRA_CJC, Lee::Numero, Escribe::NuloSiNoPositivo, Limpia::Cero},
    {"TRANREEG", &T::TRA_RRE, Lee::Numero, Escribe::NuloSiNoPositivo, Limpia::Cero},
    {"ORIGTRAN", &T::TRA_ORIG, Lee::Texto, Escribe::Ninguna, Limpia::Valor, "A"},
    {"ORIGCODI", &T::TRA_ORCO, Lee::Crudo},
    {"DIASFACT", &T::TRA_DIA, Lee::Estricto},
    {"PRONPAGO", &T::TRA_PPA, Lee::Estricto},
    {"CODICLTR", &T::TRA_CLTR, Lee::Crudo},
    {"TASAITBI", &T::TRA_TASI, Lee::Numero},
    {"CODITICO", &T::TRA_TCOS, Lee::Crudo},
    {"COMPFISC", &T::TRA_CFI, Lee::Texto},
    {"COMPFSEC", &T::TRA_CSE, Lee::Texto},
    {"TIPOCOMP", &T::TRA_CTI, Lee::Texto},
    {"CODIUSUA", &T::TRA_USUA, Lee::Numero},
    {"DISTPAGO", &T::TRA_DTPG, Lee::Numero},
    {"MPAGPLAN", &T::PLAN_MOBR, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"PLAZPLAN", &T::PLAN_PLAZ, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"MCUOPLAN", &T::PLAN_CUOT, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"FINIPLAN", &T::PLAN_FEIN, Lee::FechaTexto, Escribe::FechaONulo},
    {"FRECPLAN", &T::PLAN_FREC, Lee::Texto, Escribe::Ninguna, Limpia::Conserva},
    // Reset by a clear, no column.
    {nullptr, &T::TRA_PINI},
    {nullptr, &T::TRA_PFIN},
    {nullptr, &T::TRA_MONTC},
    {nullptr, &T::TRA_PORCC},
};

// The text cut to the column's defined size.
std::string Corta(const ado::Field& campo, const std::string& texto) {
    const int32_t ancho = campo.DefinedSize();
    return ancho > 0 ? vb::Left(texto, ancho) : texto;
}

}  // namespace

namespace payables {

std::string Clave_Transaccion(int32_t empresa, int32_t codigo) {
    return " WHERE CODIEMPR = " + N(empresa) + " AND CODITRAN = " + N(codigo);
}

void Deshace_Transacciones() {
    try {
        TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION");
    } catch (...) {
        // The connection itself is gone: nothing is left open on it.
    }
}

}  // namespace payables

TConCxp::TConCxp() = default;
TConCxp::~TConCxp() = default;

void TConCxp::Transa_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kTransaccion)); }

bool TConCxp::Transa_Busca(int32_t EMPRESA, int32_t CODITRAN) {
    Transa_Limpia();
    if (CODITRAN < 1) return false;
    bool hallado = false;
    Rutinas::Protege("Transa_Busca", [&] {
        Transa_Limpia();
        ado::Recordset rs = Abre("SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN));
        if (Hay_Fila(rs)) {
            Columnas::Lee_Fila(Columnas::Enlaza(*this, kTransaccion), rs);
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    if (!hallado) Transa_Limpia();
    return hallado;
}

bool TConCxp::Transa_Registra(int32_t EMPRESA, int32_t& CODITRAN, bool SinHistorico) {
    const std::string tipo = CODITRAN > 0 ? "MOD" : "NUE";
    if (TRA_ORIG.empty()) TRA_ORIG = "A";
    const int32_t pedido = CODITRAN;
    bool hecho = false;
    // The row and its history line are saved together or not at all.
    Rutinas::Protege("Transa_Registra", [&] {
        Rutinas::Transaccion tr(TDatCon::ConDat());
        CODITRAN = pedido;
        const bool guardado = catalogs::Guarda(
            "Transa_Registra", "SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN),
            [&](ado::Recordset& rs, bool nuevo) {
                if (nuevo) {
                    rs("CODIEMPR") = vb::Variant(EMPRESA);
                    rs("CODISUPL") = vb::Variant(TRA_SUP);
                }
                Columnas::Escribe_Fila(Columnas::Enlaza(*this, kTransaccion), rs);
                rs("DOCUTRAN") = vb::Variant(Corta(rs("DOCUTRAN"), TRA_DOC));
                rs("ORIGTRAN") = vb::Variant(Corta(rs("ORIGTRAN"), TRA_ORIG));
                rs("BALAPEND") = TRA_TIP == "F" || TRA_TIP == "D" || TRA_BAL > 0 ? vb::Variant(TRA_BAL)
                                                                                 : vb::Variant(vb::Null);
                if (PLAN_CUOT > 0) rs("FRECPLAN") = vb::Variant(PLAN_FREC);
                rs("ENCONTA") = vb::Variant(LVelm::Valor_Texto(TRA_ENC));
            },
            &CODITRAN, "CODITRAN");
        if (!guardado) return;
        if (!SinHistorico &&
            !Cxp_Historico(EMPRESA, Sesion::Codigo_Usuario, tipo, "CP_TRAN", vb::Format(CODITRAN, "0"), ""))
            return;
        tr.Commit();
        hecho = true;
    });
    if (!hecho) CODITRAN = pedido;
    return hecho;
}

bool TConCxp::Transacion_Actualiza_Origen(int32_t EMPRESA, int32_t CODITRAN, const std::string& ORIGEN) {
    ado::Recordset rs = Abre("SELECT * FROM CP_TRAN" + payables::Clave_Transaccion(EMPRESA, CODITRAN));
    if (!Hay_Fila(rs)) {
        catalogs::Cierra(rs);
        return false;
    }
    rs("ORIGTRAN") = vb::Variant(Corta(rs("ORIGTRAN"), ORIGEN.empty() ? std::string("A") : ORIGEN));
    rs.Update();
    catalogs::Cierra(rs);
    return true;
}

bool TConCxp::Transa_ConceRegis(int32_t EMPRESA, vb::Variant& CODICONC, const std::string& TEXTO) {
    int32_t codigo = CODICONC.IsNull() || CODICONC.IsEmpty() ? 0 : static_cast<int32_t>(LVelm::Valor_Numerico(CODICONC));
    if (codigo == 0 && TEXTO.empty()) {
        CODICONC = vb::Variant(vb::Null);
        return true;
    }
    const bool ok = catalogs::Guarda(
        "Transa_ConceRegis", "SELECT * FROM CP_CONC WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICONC = " + N(codigo),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) rs("CODIEMPR") = vb::Variant(EMPRESA);
            rs("DESCCONC") = vb::Variant(vb::Trim(Corta(rs("DESCCONC"), TEXTO)));
        },
        &codigo, "CODICONC");
    if (ok) CODICONC = vb::Variant(codigo);
    return ok;
}

bool TConCxp::Transa_ConceBusca(int32_t EMPRESA, const vb::Variant& CODICONC, std::string& TEXTO,
                                ado::Connection* con) {
    TEXTO.clear();
    if (CODICONC.IsNull() || CODICONC.IsEmpty()) return true;
    return Rutinas::Protege("Transa_ConceBusca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_CONC WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICONC = " +
                                     N(static_cast<int64_t>(LVelm::Valor_Numerico(CODICONC))),
                                 con);
        if (Hay_Fila(rs)) TEXTO = catalogs::Texto(rs, "DESCCONC");
        catalogs::Cierra(rs);
    });
}

bool TConCxp::Cxp_Historico(int32_t EMPRESA, int32_t USUARIO, const std::string& TIPO, const std::string& ENTIDAD,
                            const std::string& CLAVE, const std::string& NOTA) {
    using Rutinas::ParametroSP;
    auto txt = [](const char* n, int32_t largo, const std::string& v) {
        return ParametroSP{n, ado::adVarChar, ado::adParamInput, largo, vb::Variant(vb::Left(v, largo))};
    };
    std::vector<ParametroSP> ps = {
        {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, vb::Variant(EMPRESA)},
        {"CODIUSUA", ado::adInteger, ado::adParamInput, 0, vb::Variant(USUARIO)},
        txt("TIPOHIST", 3, TIPO),
        txt("ENTIHIST", 20, ENTIDAD),
        txt("CODIENTI", 20, CLAVE),
        txt("NOTAHIST", 1024, NOTA),
    };
    // The caller's open transaction is kept on success and ended on failure.
    if (Rutinas::Ejecuta_Registro("pa_Historico_Cxp", "Cxp_Historico", ps, 0, true)) return true;
    payables::Deshace_Transacciones();
    return false;
}
