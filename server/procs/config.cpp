// Stored procedures of the configuration area: fiscal receipt numbers, the
// numbering of journal-entry types and the savings and contribution movement
// numbers. Each runs on the caller's session, inside
// its transaction, with its parameters by position.
//
// Numbers move on by compare and set: the new number is stored only where the
// row still holds the number read, so two sessions drawing at once never get
// the same one and none is skipped; the one that loses reads again.
#include <cctype>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/strings.h"

namespace server::procs {

bool Nombre_Tabla_Valido(const std::string& nombre);  // valores.h

namespace {

using engine::DataType;
using engine::Parameter;
using engine::ProcContext;

constexpr int kIntentos = 200;
constexpr int32_t kErrorUsuario = 50000;

std::string Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : vb::CStr(v); }
int32_t Entero(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return 0;
    return vb::CLng(v);
}


const std::string kLetras = "FDCVGPEB";

const char* Etiqueta(char letra) {
    switch (letra) {
    case 'F': return "(Fc)";
    case 'V': return "(Fv)";
    case 'E': return "(Fe)";
    case 'B': return "(Fg)";
    case 'D': return "(D)";
    case 'C': return "(C)";
    case 'G': return "(G)";
    default: return "(P)";
    }
}

// The customer's receipt kind for a consumer request, as the checks choose it.
char Tipo_Cliente(engine::Session& db, int32_t cliente, const std::string& defecto, const std::string& cual) {
    std::string k, rnc;
    int32_t gob = 0, imp = 0;
    if (cliente > 0) {
        auto f = Filas(db, "SELECT COMPCLIE, RNCCLIE, CLIEGOBI, NOPAGIMP FROM GE_CLIE WHERE CODICLIE = ?",
                       {P(vb::Variant(cliente))});
        if (!f.empty()) {
            k = vb::Trim(Texto(f[0][0]));
            rnc = vb::Trim(Texto(f[0][1]));
            gob = static_cast<int32_t>(vb::Val(Texto(f[0][2])));
            imp = static_cast<int32_t>(vb::Val(Texto(f[0][3])));
        }
    }
    if (cual == "GOB") return 'B';
    if (cual == "ESP") return 'E';
    if (k.empty()) k = vb::Trim(defecto);
    if (cual == "RNC" && k.empty()) {
        k = "V";
        gob = imp = 0;
    }
    if (k.empty()) k = rnc.empty() ? "F" : "V";
    if (gob == 1) return 'B';
    if (imp == 1) return 'E';
    return vb::UCase(k) == "V" ? 'V' : 'F';
}

// The sequence part: the number padded with zeros to the digits the receipt
// length leaves after the prefix (at most 10).
std::string Parte_Secuencia(int32_t numero, const std::string& prefijo, int32_t largo) {
    std::string n = std::to_string(numero);
    int64_t ancho = largo - vb::Len(prefijo);
    if (ancho > 10) ancho = 10;
    if (ancho > static_cast<int64_t>(n.size())) n = std::string(static_cast<size_t>(ancho) - n.size(), '0') + n;
    return n;
}

// pa_comprobante_fiscal: CODIEMPR, TIPOCOMP, CODISUCU, CODICLIE, COMPFISC (out),
// COMPFSEC (out), ACTUALIZA, AVISTOPE (out), TICOMFIS (out), CUALTIPO,
// CLIECXCO, sinCommit, CINTCOMP, AVISFVEN (out), COMPFEVE (out).
void Comprobante_Fiscal(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    int32_t empresa = Entero(ctx.Param(0).value);
    std::string pedido = vb::UCase(vb::Trim(Texto(ctx.Param(1).value)));
    int32_t sucursal = Entero(ctx.Param(2).value);
    int32_t cliente = Entero(ctx.Param(3).value);
    bool actualiza = Entero(ctx.Param(6).value) == 1;
    std::string cual = vb::UCase(vb::Trim(Texto(ctx.Param(9).value)));

    // A draw inside an open transaction takes the write lock before it reads
    // anything, so that a station drawing at the same moment waits for it
    // instead of working from numbers read before the other one's commit.
    if (actualiza) db.Execute("UPDATE A_COMFIS SET LONGCOMP = LONGCOMP WHERE 1 = 0");

    // The company's ranges are per branch only when its master says so.
    auto por_sucursal = Filas(db, "SELECT ISNULL(SECUSUCU, 0) FROM AD_EMPR WHERE CODIEMPR = ?", {P(vb::Variant(empresa))});
    int32_t fila_sucursal = (!por_sucursal.empty() && Entero(por_sucursal[0][0]) == 1) ? sucursal : 0;

    auto defecto = Filas(db, "SELECT COMPDEFE FROM A_COMFIS WHERE CODIEMPR = ? AND CODISUCU = ?",
                         {P(vb::Variant(empresa)), P(vb::Variant(fila_sucursal))});
    if (defecto.empty() && fila_sucursal != 0) {
        fila_sucursal = 0;
        defecto = Filas(db, "SELECT COMPDEFE FROM A_COMFIS WHERE CODIEMPR = ? AND CODISUCU = 0", {P(vb::Variant(empresa))});
    }
    if (defecto.empty())
        ctx.Fail(kErrorUsuario, "No existe configuración de comprobantes fiscales para la empresa " + std::to_string(empresa));

    char letra = 0;
    if (pedido == "F") {
        letra = Tipo_Cliente(db, cliente, Texto(defecto[0][0]), cual);
    } else if (pedido.size() == 1 && kLetras.find(pedido[0]) != std::string::npos) {
        letra = pedido[0];
    } else {
        ctx.Fail(kErrorUsuario, "Tipo de comprobante fiscal no válido: " + pedido);
    }

    const std::string L(1, letra);
    const std::string sel = "SELECT COMP" + L + "NCF, ISNULL(COMP" + L + "INI, 0), ISNULL(COMP" + L + "CAN, 0), ISNULL(COMP" +
                            L + "AVI, 0), COMP" + L + "FVE, COMP" + L + "NUM, ISNULL(LONGCOMP, 0), ISNULL(DIASAVIS, 0) " +
                            "FROM A_COMFIS WHERE CODIEMPR = ? AND CODISUCU = ?";
    const vb::Date hoy = vb::DateValue(vb::Today());

    for (int intento = 0; intento < kIntentos; ++intento) {
        auto f = Filas(db, sel, {P(vb::Variant(empresa)), P(vb::Variant(fila_sucursal))});
        if (f.empty()) ctx.Fail(kErrorUsuario, "No existe configuración de comprobantes fiscales para la empresa");
        const auto& r = f[0];
        std::string prefijo = Texto(r[0]);
        int32_t inicio = Entero(r[1]), cantidad = Entero(r[2]), aviso = Entero(r[3]);
        vb::Variant vence = r[4], ultimo = r[5];
        int32_t largo = Entero(r[6]), dias_aviso = Entero(r[7]);

        int32_t siguiente = Entero(ultimo) + 1;
        if (siguiente < inicio) siguiente = inicio;
        if (cantidad <= 0 || siguiente > inicio + cantidad - 1)
            ctx.Fail(kErrorUsuario, std::string("Se han agotado los comprobantes fiscales configurados") + Etiqueta(letra));
        int64_t dias = 0;
        bool con_fecha = !vence.IsNull() && !vence.IsEmpty();
        if (con_fecha) {
            vb::Date fv = vb::DateValue(vence.ToDate());
            dias = vb::DateDiff("d", hoy, fv);
            if (dias < 0)
                ctx.Fail(kErrorUsuario, std::string("Comprobantes fiscales ") + Etiqueta(letra) +
                                            " vencidos. Fecha de vencimiento: (" + vb::DateText(fv) + ")");
        }
        if (actualiza) {
            std::string igual = ultimo.IsNull() ? "COMP" + L + "NUM IS NULL" : "COMP" + L + "NUM = " + std::to_string(Entero(ultimo));
            auto res = db.Execute("UPDATE A_COMFIS SET COMP" + L + "NUM = ? WHERE CODIEMPR = ? AND CODISUCU = ? AND " + igual,
                                  {P(vb::Variant(siguiente)), P(vb::Variant(empresa)), P(vb::Variant(fila_sucursal))});
            if (res.recordsAffected < 1) continue;  // another session drew first: read again
        }
        int32_t queda = inicio + cantidad - 1 - siguiente;
        ctx.Param(4).value = vb::Variant(prefijo);
        ctx.Param(5).value = vb::Variant(Parte_Secuencia(siguiente, prefijo, largo));
        ctx.Param(7).value = vb::Variant(static_cast<int16_t>(aviso >= 1 && queda <= aviso ? 1 : 0));
        ctx.Param(8).value = vb::Variant(L);
        ctx.Param(13).value = vb::Variant(static_cast<int16_t>(con_fecha && dias <= dias_aviso ? 1 : 0));
        ctx.Param(14).value = con_fecha ? vb::Variant(vb::DateValue(vence.ToDate())) : vb::Variant(vb::Null);
        return;
    }
    ctx.Fail(1205, "No se pudo tomar el número de comprobante fiscal: demasiadas sesiones a la vez. Intente de nuevo");
}

// pa_CompFiscal_ExisteSecuencia: CODIEMPR, TIPOCOMP, COMPFISC, COMPFSEC,
// TABLREGI, SECUEXIS (out), NUEVFSEC (out), FILTADIC. Whether the number is
// already on a document of the table; when it is, the sequence part that
// follows the highest one used with that prefix.
void Existe_Secuencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    int32_t empresa = Entero(ctx.Param(0).value);
    std::string prefijo = Texto(ctx.Param(2).value);
    std::string secuencia = Texto(ctx.Param(3).value);
    std::string tabla = vb::Trim(Texto(ctx.Param(4).value));
    std::string filtro = vb::Trim(Texto(ctx.Param(7).value));
    // The table name becomes part of the statement: only a plain name of an existing table.
    if (!Nombre_Tabla_Valido(tabla)) ctx.Fail(kErrorUsuario, "Nombre de tabla no válido: " + tabla);
    std::vector<engine::ColumnInfo> columnas;
    try {
        columnas = db.DescribeTable(tabla);
    } catch (const vb::Error&) {
        ctx.Fail(kErrorUsuario, "No existe la tabla " + tabla);
    }
    bool por_empresa = false;
    for (auto& c : columnas)
        if (vb::UCase(c.name) == "CODIEMPR") por_empresa = true;
    std::string donde = " WHERE COMPFISC = ?";
    std::vector<Parameter> ps{P(vb::Variant(prefijo))};
    if (por_empresa) {
        donde += " AND CODIEMPR = ?";
        ps.push_back(P(vb::Variant(empresa)));
    }
    if (!filtro.empty()) donde += " AND (" + filtro + ")";
    auto con_sec = ps;
    con_sec.push_back(P(vb::Variant(secuencia)));
    auto f = Filas(db, "SELECT COUNT(*) FROM [" + tabla + "]" + donde + " AND COMPFSEC = ?", con_sec);
    bool existe = !f.empty() && Entero(f[0][0]) > 0;
    ctx.Param(5).value = vb::Variant(static_cast<int16_t>(existe ? 1 : 0));
    std::string nueva = secuencia;
    if (existe) {
        auto m = Filas(db, "SELECT MAX(COMPFSEC) FROM [" + tabla + "]" + donde, ps);
        int64_t mayor = m.empty() ? 0 : static_cast<int64_t>(vb::Val(Texto(m[0][0])));
        std::string n = std::to_string(mayor + 1);
        size_t ancho = secuencia.size() > 10 ? 10 : secuencia.size();
        if (n.size() < ancho) n = std::string(ancho - n.size(), '0') + n;
        nueva = n;
    }
    ctx.Param(6).value = vb::Variant(nueva);
}

// pa_Contabilidad_TipoSecuencia: CODIEMPR, TIPOTRAN, TABLA, SECU (out),
// NoActualiza, CODITRAN. The next number of the company's journal-entry type,
// stored unless NoActualiza is 1.
void Tipo_Secuencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    int32_t empresa = Entero(ctx.Param(0).value);
    std::string tipo = vb::Trim(Texto(ctx.Param(1).value));
    bool guarda = Entero(ctx.Param(4).value) != 1;
    for (int intento = 0; intento < kIntentos; ++intento) {
        auto f = Filas(db, "SELECT SECUTIPI FROM CO_TIPI WHERE CODIEMPR = ? AND IDENTIPI = ?",
                       {P(vb::Variant(empresa)), P(vb::Variant(tipo))});
        if (f.empty()) ctx.Fail(kErrorUsuario, "No existe el tipo de transacción contable " + tipo);
        vb::Variant leido = f[0][0];
        int32_t n = Entero(leido) + 1;
        if (n <= 0) n = 1;
        if (guarda) {
            std::string igual = leido.IsNull() ? "SECUTIPI IS NULL" : "SECUTIPI = " + std::to_string(Entero(leido));
            auto res = db.Execute("UPDATE CO_TIPI SET SECUTIPI = ? WHERE CODIEMPR = ? AND IDENTIPI = ? AND " + igual,
                                  {P(vb::Variant(n)), P(vb::Variant(empresa)), P(vb::Variant(tipo))});
            if (res.recordsAffected < 1) continue;
        }
        ctx.Param(3).value = vb::Variant(n);
        return;
    }
    ctx.Fail(1205, "No se pudo tomar el número del tipo de transacción: demasiadas sesiones a la vez. Intente de nuevo");
}

// The series column of each movement kind of the savings and contribution
// settings; nullptr for a kind that has none.
const char* Columna_Serie(const std::string& tipo) {
    static const std::pair<const char*, const char*> kSeries[] = {
        {"DE", "SECUDEPO"}, {"RE", "SECURETI"}, {"ND", "SECUDEBI"},
        {"NC", "SECUCRED"}, {"RV", "SECUREVA"}, {"IN", "SECUINTE"},
    };
    for (const auto& [k, c] : kSeries)
        if (tipo == k) return c;
    return nullptr;
}

// pa_Ahorro_MoviSecuencia (CODIEMPR, CODISUCU, TIPO, SECU out, NoActualiza,
// sinCommit) and pa_Aportacion_MoviSecuencia (the same without sinCommit):
// the next movement number of the kind for the branch, the series' last
// number plus one, stored unless NoActualiza is 1. The series is moved by
// compare and set, inside the caller's transaction: two sessions never get
// the same number, and a rollback of the caller's work gives the number back
// to the series instead of leaving a gap.
void Movimiento_Secuencia(ProcContext& ctx, const char* tabla, const char* area) {
    engine::Session& db = ctx.Db();
    int32_t empresa = Entero(ctx.Param(0).value);
    int32_t sucursal = Entero(ctx.Param(1).value);
    std::string tipo = vb::UCase(vb::Trim(Texto(ctx.Param(2).value)));
    bool guarda = Entero(ctx.Param(4).value) != 1;
    const char* columna = Columna_Serie(tipo);
    if (columna == nullptr)
        ctx.Fail(kErrorUsuario, std::string("Tipo de movimiento de ") + area + " sin secuencia: " + tipo);
    std::string col(columna), t(tabla);
    std::string donde = " FROM " + t + " WHERE CODIEMPR = ? AND CODISUCU = ?";
    for (int intento = 0; intento < kIntentos; ++intento) {
        auto f = Filas(db, "SELECT " + col + donde, {P(vb::Variant(empresa)), P(vb::Variant(sucursal))});
        if (f.empty())
            ctx.Fail(kErrorUsuario, std::string("No existe la configuración de ") + area + " de la sucursal " +
                                        std::to_string(sucursal) + " de la empresa " + std::to_string(empresa));
        vb::Variant leido = f[0][0];
        int32_t n = Entero(leido) + 1;
        if (n <= 0) n = 1;
        if (guarda) {
            std::string igual = leido.IsNull() ? col + " IS NULL" : col + " = " + std::to_string(Entero(leido));
            auto res = db.Execute("UPDATE " + t + " SET " + col + " = ? WHERE CODIEMPR = ? AND CODISUCU = ? AND " + igual,
                                  {P(vb::Variant(n)), P(vb::Variant(empresa)), P(vb::Variant(sucursal))});
            if (res.recordsAffected < 1) continue;
        }
        ctx.Param(3).value = vb::Variant(n);
        return;
    }
    ctx.Fail(1205, std::string("No se pudo tomar el número de movimiento de ") + area +
                       ": demasiadas sesiones a la vez. Intente de nuevo");
}

void Ahorro_MoviSecuencia(ProcContext& ctx) { Movimiento_Secuencia(ctx, "AH_CONF", "ahorros"); }
void Aportacion_MoviSecuencia(ProcContext& ctx) { Movimiento_Secuencia(ctx, "CE_CONF", "aportaciones"); }

}  // namespace

void Registra_Config() {
    engine::RegisterProcedure("pa_Ahorro_MoviSecuencia", &Ahorro_MoviSecuencia);
    engine::RegisterProcedure("pa_Aportacion_MoviSecuencia", &Aportacion_MoviSecuencia);
    engine::RegisterProcedure("pa_comprobante_fiscal", &Comprobante_Fiscal);
    engine::RegisterProcedure("pa_CompFiscal_ExisteSecuencia", &Existe_Secuencia);
    engine::RegisterProcedure("pa_Contabilidad_TipoSecuencia", &Tipo_Secuencia);
}

}  // namespace server::procs
