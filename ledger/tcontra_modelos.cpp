// Entry models (CO_MTRA): headers a user keeps under an identifier and recalls
// to prefill a new entry; their lines live in CO_MASI and travel with the
// detail operations. Entry notes (CO_NOTA): the free text of an entry header.
#include "ledger/tcontra.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

using T = TConTra;
using Columnas::Escribe;
using Columnas::Lee;

constexpr int32_t kViolacionIntegridad = static_cast<int32_t>(0x80040E2F);
constexpr int kReintentosNumero = 3;

// The model's own columns; the date is handled apart (only a real date loads).
const Columnas::Campo<T> kModelo[] = {
    {"TIPOTRAN", &T::TRA_TIP, Lee::Texto},  {"DESCTRAN", &T::TRA_DES, Lee::Texto},
    {"DESCOTRA", &T::TRA_DES2, Lee::Texto}, {"MONTTRAN", &T::TRA_MON, Lee::Numero},
    {"TIPOCOMP", &T::TRA_CFT, Lee::Texto},  {"COMPFISC", &T::TRA_CFI, Lee::Texto},
    {"COMPFSEC", &T::TRA_CFS, Lee::Texto},  {"CODITICO", &T::TRA_TCO, Lee::Crudo},
};

std::string Clave(int32_t empresa, int32_t numero) {
    return " WHERE CODIEMPR=" + std::to_string(empresa) + " AND CODITRAN=" + std::to_string(numero);
}

}  // namespace

bool TConTra::TranMode_Busca(int32_t EMPRESA, int32_t CODITRAN, std::string& IDENTRAN) {
    IDENTRAN.clear();
    Transa_Limpia();
    if (CODITRAN <= 0) return false;
    bool r = false;
    Rutinas::Protege("TranMode_Busca", [&] {
        r = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [CO_MTRA]" + Clave(EMPRESA, CODITRAN));
        if (rs.Eof()) return;
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kModelo), rs);
        TRA_SEC = LVelm::Valor_Texto(rs("SECUTRAN").Value());
        const vb::Variant fecha = rs("FECHTRAN").Value();
        TRA_FEC = vb::IsDate(fecha) ? vb::Format(fecha.ToDate(), "dd/mm/yyyy") : std::string();
        IDENTRAN = LVelm::Valor_Texto(rs("IDENTRAN").Value());
        rs.Close();
        r = true;
    });
    return r;
}

bool TConTra::TranMode_Registra(int32_t EMPRESA, int32_t& CODITRAN, const std::string& IDENTRAN) {
    bool r = false;
    const int32_t pedido = CODITRAN;
    // Another station that saved a new model with the same number first: draw again.
    auto colision = [&](int32_t n) { return n == kViolacionIntegridad && pedido <= 0; };
    Rutinas::Protege_Reintentando("TranMode_Registra", kReintentosNumero, colision, [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CO_MTRA" + Clave(EMPRESA, CODITRAN));
        if (rs.Eof()) {
            const vb::Variant nuevo = Transa_Prox_Cod(EMPRESA, "CO_MTRA");
            if (nuevo.IsEmpty()) vb::Raise(5, "No se pudo obtener el número del modelo.", "TranMode_Registra");
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(EMPRESA));
            rs("CODITRAN").Value(vb::Variant(nuevo.ToLong()));
        }
        rs("IDENTRAN").Value(vb::Variant(IDENTRAN));
        rs("TIPOTRAN").Value(vb::Variant(TRA_TIP));
        const int32_t ancho = rs("SECUTRAN").DefinedSize();
        rs("SECUTRAN").Value(vb::Variant(vb::Trim(ancho > 0 ? vb::Left(TRA_SEC, ancho) : TRA_SEC)));
        rs("FECHTRAN").Value(vb::IsDate(vb::Variant(TRA_FEC)) ? vb::Variant(vb::CDate(vb::Variant(TRA_FEC)))
                                                             : vb::Variant(vb::Null));
        rs("DESCTRAN").Value(vb::Variant(TRA_DES));
        rs("DESCOTRA").Value(vb::Variant(TRA_DES2));
        rs("MONTTRAN").Value(vb::Variant(TRA_MON));
        rs("TIPOCOMP").Value(vb::Variant(TRA_CFT));
        rs("COMPFISC").Value(vb::Variant(TRA_CFI));
        rs("COMPFSEC").Value(vb::Variant(TRA_CFS));
        rs("CODITICO").Value(TRA_TCO);
        rs.Update();
        CODITRAN = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITRAN").Value()));
        rs.Close();
        r = true;
    });
    return r;
}

bool TConTra::TranMode_Borra(int32_t EMPRESA, int32_t CODITRAN) {
    bool r = false;
    Rutinas::Protege("TranMode_Borra", [&] {
        r = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CO_MTRA" + Clave(EMPRESA, CODITRAN));
        if (rs.Eof()) return;
        rs.Delete();
        rs.Close();
        r = true;
    });
    return r;
}

bool TConTra::TranNota_Busca(const vb::Variant& CODINOTA, std::string& texto) {
    texto.clear();
    if (CODINOTA.IsNull()) return true;
    bool r = false;
    Rutinas::Protege("TranNota_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CO_NOTA WHERE CODINOTA = " +
                                      std::to_string(static_cast<int64_t>(LVelm::Valor_Numerico(CODINOTA))));
        if (!rs.Eof()) texto = LVelm::Valor_Texto(rs("DESCNOTA").Value());
        rs.Close();
        r = true;
    });
    return r;
}

bool TConTra::TranNota_Regis(vb::Variant& CODINOTA, const std::string& texto, ado::Connection* con) {
    int64_t codigo = CODINOTA.IsNull() || CODINOTA.IsEmpty() ? 0 : static_cast<int64_t>(LVelm::Valor_Numerico(CODINOTA));
    if (codigo == 0 && texto.empty()) {
        CODINOTA = vb::Variant(vb::Null);
        return true;
    }
    bool r = false;
    Rutinas::Protege("TranNota_Regis", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CO_NOTA WHERE CODINOTA = " + std::to_string(codigo), con);
        if (rs.Eof()) rs.AddNew();
        rs("DESCNOTA").Value(vb::Variant(texto));
        rs.Update();
        CODINOTA = vb::Variant(static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODINOTA").Value())));
        rs.Close();
        r = true;
    });
    return r;
}

vb::Variant TConTra::TranNota_Intercambia(const std::string& TABLA, int32_t CODITRAN, const vb::Variant& CODINOTA) {
    if (CODINOTA.IsNull() || CODINOTA.IsEmpty() || LVelm::Valor_Texto(CODINOTA).empty()) return CODINOTA;
    vb::Variant r;
    Rutinas::Protege("TranNota_Intercambia", [&] {
        // Entry numbers are counted per company: only the session company's entry loses its note.
        TDatCon::ConDat().Execute("UPDATE " + TABLA + " SET CODINOTA = NULL WHERE CODIEMPR = " +
                                  std::to_string(Sesion::Codigo_Empresa) + " AND CODITRAN = " + std::to_string(CODITRAN));
        r = CODINOTA;
    });
    return r;
}
