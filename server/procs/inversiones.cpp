// Stored procedures of the investment certificates: registration of a
// certificate with the lists staged in TFOINVE, its numbers (sequence,
// identifier, standard and regulator's identifiers), the amount it has in
// transit at the cash desk, its activities (posted, numbered, annulled), its
// annulment and the registration of its pledges; and the two functions that
// write identifiers with dashes.
//
// Balances: an opening ("FO") and a credit note ("NC") raise the balance by
// the activity's amount (DEBICRED); a debit note, an interest payment and an
// adjustment ("ND", "PA", "AJ") lower it. Annulling an activity reverses that;
// an opening is annulled only with its whole certificate. Numbers drawn are
// kept in FO_SECU.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

vb::Variant V(ProcContext& ctx, size_t i) {
    const vb::Variant& v = ctx.Param(i).value;
    return v.IsEmpty() ? vb::Variant(vb::Null) : v;
}
int32_t E(ProcContext& ctx, size_t i) { return Ent(ctx.Param(i).value); }
double D(ProcContext& ctx, size_t i) { return Num(ctx.Param(i).value); }
std::string T(ProcContext& ctx, size_t i) { return vb::Trim(Txt(ctx.Param(i).value)); }
std::string S(long long n) { return std::to_string(n); }
vb::Variant Nulo_Si_Cero(int32_t n) { return n > 0 ? vb::Variant(n) : vb::Variant(vb::Null); }

// "IN0010000000001" → "IN-001-0000000001": dashes after the kind and the product.
std::string Con_Guiones(const std::string& s) {
    if (s.size() <= 5) return s;
    return s.substr(0, 2) + "-" + s.substr(2, 3) + "-" + s.substr(5);
}

vb::Variant GuionPonerIdsuperintendencia(const std::vector<vb::Variant>& args) {
    if (args.size() != 1) vb::Raise(5, "GuionPonerIdsuperintendencia espera el identificador.");
    if (args[0].IsNull() || args[0].IsEmpty()) return vb::Variant(vb::Null);
    return vb::Variant(Con_Guiones(vb::Trim(vb::CStr(args[0]))));
}

// A customer identifier with a dash after its third character.
vb::Variant GuionPonerClienteId(const std::vector<vb::Variant>& args) {
    if (args.size() != 1) vb::Raise(5, "GuionPonerClienteId espera el identificador.");
    if (args[0].IsNull() || args[0].IsEmpty()) return vb::Variant(vb::Null);
    const std::string s = vb::Trim(vb::CStr(args[0]));
    return vb::Variant(s.size() <= 3 ? s : s.substr(0, 3) + "-" + s.substr(3));
}

// The next number of a counter; taken (stored) when `toma`.
int32_t Siguiente(engine::Session& db, int32_t empresa, int32_t sucursal, int32_t tipo, const std::string& clase,
                  bool toma) {
    const std::vector<engine::Parameter> clave = {P(vb::Variant(empresa)), P(vb::Variant(sucursal)),
                                                  P(vb::Variant(tipo)), P(vb::Variant(clase))};
    const auto f = Filas(db,
                         "SELECT ULTISECU FROM FO_SECU WHERE CODIEMPR = ? AND CODISUCU = ? AND CODITIPO = ? AND "
                         "TIPOSECU = ?",
                         clave);
    const int32_t siguiente = (f.empty() ? 0 : Ent(f[0][0])) + 1;
    if (!toma) return siguiente;
    if (f.empty())
        db.Execute("INSERT INTO FO_SECU (CODIEMPR, CODISUCU, CODITIPO, TIPOSECU, ULTISECU) VALUES (?, ?, ?, ?, ?)",
                   {clave[0], clave[1], clave[2], clave[3], P(vb::Variant(siguiente))});
    else
        db.Execute("UPDATE FO_SECU SET ULTISECU = ? WHERE CODIEMPR = ? AND CODISUCU = ? AND CODITIPO = ? AND "
                   "TIPOSECU = ?",
                   {P(vb::Variant(siguiente)), clave[0], clave[1], clave[2], clave[3]});
    return siguiente;
}

std::string Identificador_Sucursal(engine::Session& db, int32_t sucursal) {
    const auto f = Filas(db, "SELECT IDENSUCU FROM GE_SUCU WHERE CODISUCU = ?", {P(vb::Variant(sucursal))});
    const std::string iden = f.empty() ? std::string() : vb::Trim(Txt(f[0][0]));
    return vb::Right(std::string(3, '0') + iden, 3);
}

// ---- Registration.

// The certificate's columns in the order of the procedure's parameters from
// the fourth on (nullptr: a parameter with no column).
const char* const kColumnas[] = {
    "CODISUCU", "CODIDIST", "ESTAINVE", "IDENINVE", "CODICLIE", "NUMECONT", "PORCINTE", "CODITIPO", "FECHVENC",
    "FECHINVE", "BALAACTU", "CANTCUOT", "CODINOTA", "FECHCANC", "CODICARA", "CODITINE", "CODIAGEN", "CODICOBR",
    "MONTINVE", "CODIBENE", "ULTICALC", "ACUMINTE", "INTEPAGA", "INTEREIN", "INTEACUM", "AUTORENO", "REGIORIG",
    "CODICLAS", "IDENSUPE", "CODITICL", "CODIDICL", "CODIEMCL", "CODIVERI", nullptr,    "CINTPDIA", "CANCANTI",
    "TIPOCHEQ", "REFEINVE", "CODISECT", "CODIPROM", "CODIOFNE", "FORMCORT", "CORTEDIA", "CORTDIFR", "FECHULAP",
    "FECHPRAP", "CODITIIN", "CODITIMO", "TASAPREF", "VIACHEQU",
};
constexpr size_t kPrimerColumna = 3;

// The staged lists of the batch become the certificate's links, each kind
// replacing what the certificate had.
void Enlaza_Listas(engine::Session& db, int32_t lote, int32_t empresa, int32_t inversion) {
    const auto i = P(vb::Variant(inversion));
    auto Filas_De = [&](const char* tipo, const char* columnas) {
        return Filas(db, std::string("SELECT ") + columnas + " FROM TFOINVE WHERE CODIUNIC = ? AND TIPOREGI = ? "
                                                             "ORDER BY CODITFOI",
                     {P(vb::Variant(lote)), P(vb::Variant(std::string(tipo)))});
    };
    db.Execute("DELETE FROM FO_ASOC WHERE CODIINVE = ?", {i});
    for (const auto& f : Filas_De("AS", "CODICLIE"))
        db.Execute("INSERT INTO FO_ASOC (CODIEMPR, CODIINVE, CODICLIE) VALUES (?, ?, ?)",
                   {P(vb::Variant(empresa)), i, P(f[0])});
    db.Execute("DELETE FROM FO_DEST WHERE CODIINVE = ?", {i});
    for (const auto& f : Filas_De("DE", "TIPOASOC, CODIASOC, CODIPRES, DESCPIGN, MONTDEST, MONTPIGN"))
        db.Execute("INSERT INTO FO_DEST (CODIINVE, TIPOASOC, CODIASOC, CODIENTI, CUENENTI, MONTDEST, PORCDEST) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {i, P(f[0]), P(f[1]), P(f[2]), P(f[3]), P(f[4]), P(f[5])});
    db.Execute("DELETE FROM FO_ORIG WHERE CODIINVE = ?", {i});
    for (const auto& f : Filas_De("OR", "TIPOASOC, CODIASOC, MONTDEST, CODIACDE, CODIPRES, CODICLIE"))
        db.Execute("INSERT INTO FO_ORIG (CODIINVE, TIPOORIG, CODICUEN, MONTORIG, CODIACDE, CODICONC, CODIUSUA) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {i, P(f[0]), P(f[1]), P(f[2]), P(f[3]), P(f[4]), P(f[5])});
    db.Execute("DELETE FROM FO_INPR WHERE CODIINVE = ?", {i});
    for (const auto& f : Filas_De("PR", "CODIRETE"))
        db.Execute("INSERT INTO FO_INPR (CODIINVE, CODIPRES) VALUES (?, ?)", {i, P(f[0])});
    db.Execute("DELETE FROM FO_INRE WHERE CODIINVE = ?", {i});
    for (const auto& f : Filas_De("RT", "CODIRETE"))
        db.Execute("INSERT INTO FO_INRE (CODIINVE, CODIRETE) VALUES (?, ?)", {i, P(f[0])});
    db.Execute("DELETE FROM FO_POTA WHERE CODIINVE = ?", {i});
    for (const auto& f : Filas_De("PT", "CANTMESE, PORCTASA"))
        db.Execute("INSERT INTO FO_POTA (CODIINVE, CANTMESE, PORCTASA) VALUES (?, ?, ?)", {i, P(f[0]), P(f[1])});
}

// (CODIUNIC, CODIINVE io, CODIEMPR, then the record's 50 values): a new
// certificate (code 0) or the one of that code rewritten; a batch other than
// 0 brings its lists, which replace the certificate's links.
void Inversion_Registra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t lote = E(ctx, 0), empresa = E(ctx, 2);
    int32_t inversion = E(ctx, 1);
    if (empresa <= 0) ctx.Fail(kErrorUsuario, "La inversión no tiene empresa.");
    const std::string identificador = T(ctx, 6);
    if (identificador.empty()) ctx.Fail(kErrorUsuario, "La inversión no tiene identificador.");
    const vb::Variant cliente = V(ctx, 7);
    if (cliente.IsNull() || Filas(db, "SELECT 1 FROM GE_CLIE WHERE CODICLIE = ?", {P(cliente)}).empty())
        ctx.Fail(kErrorUsuario, "El cliente de la inversión no existe.");
    if (!Filas(db, "SELECT 1 FROM FO_INVE WHERE CODIEMPR = ? AND IDENINVE = ? AND CODIINVE <> ?",
               {P(vb::Variant(empresa)), P(vb::Variant(identificador)), P(vb::Variant(inversion))})
             .empty())
        ctx.Fail(kErrorUsuario, "Ya existe otra inversión con el identificador " + identificador + ".");
    if (inversion > 0 && Filas(db, "SELECT 1 FROM FO_INVE WHERE CODIINVE = ? AND CODIEMPR = ?",
                               {P(vb::Variant(inversion)), P(vb::Variant(empresa))})
                             .empty())
        ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " no existe.");
    std::vector<std::string> columnas;
    std::vector<engine::Parameter> valores;
    for (size_t k = 0; k < std::size(kColumnas); ++k) {
        if (!kColumnas[k]) continue;
        columnas.push_back(kColumnas[k]);
        valores.push_back(P(V(ctx, kPrimerColumna + k)));
    }
    Atomico(db, [&] {
        if (inversion > 0) {
            std::string sets;
            for (const auto& c : columnas) sets += (sets.empty() ? "" : ", ") + c + " = ?";
            valores.push_back(P(vb::Variant(inversion)));
            db.Execute("UPDATE FO_INVE SET " + sets + " WHERE CODIINVE = ?", valores);
        } else {
            std::string nombres = "CODIEMPR", marcas = "?";
            for (const auto& c : columnas) {
                nombres += ", " + c;
                marcas += ", ?";
            }
            valores.insert(valores.begin(), P(vb::Variant(empresa)));
            db.Execute("INSERT INTO FO_INVE (" + nombres + ") VALUES (" + marcas + ")", valores);
            inversion = Ent(db.LastIdentity());
        }
        if (lote != 0) {
            Enlaza_Listas(db, lote, empresa, inversion);
            db.Execute("DELETE FROM TFOINVE WHERE CODIUNIC = ?", {P(vb::Variant(lote))});
        }
    });
    ctx.Param(1).value = vb::Variant(inversion);
}

// ---- Numbers.

// (CODIEMPR, CODISUCU, CODITIPO, SECU out, NUEVIDEN out, ACTUALIZA): the
// branch and product's next sequence and the identifier made of the branch's
// three characters and the sequence in seven digits.
void Inversion_Secuencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = E(ctx, 0), sucursal = E(ctx, 1), tipo = E(ctx, 2);
    int32_t secuencia = 0;
    Atomico(db, [&] { secuencia = Siguiente(db, empresa, sucursal, tipo, "IN", E(ctx, 5) != 0); });
    if (secuencia > 9999999) ctx.Fail(kErrorUsuario, "Se agotó la secuencia de inversiones de la sucursal.");
    ctx.Param(3).value = vb::Variant(secuencia);
    ctx.Param(4).value = vb::Variant(Identificador_Sucursal(db, sucursal) + vb::Format(secuencia, "0000000"));
}

// (IDENINVE io, CODIEMPR, CODISUCU, CODIDIST, MODEINDE): branch (3), district
// (3), "-", the district's next sequence (5) and a check digit: 13 characters.
void Inversion_FormaCodigo(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = E(ctx, 1), sucursal = E(ctx, 2), distrito = E(ctx, 3);
    const auto d = Filas(db, "SELECT IDENDIST FROM GE_DIST WHERE CODIDIST = ? AND (CODIEMPR = ? OR CODIEMPR IS NULL)",
                         {P(vb::Variant(distrito)), P(vb::Variant(empresa))});
    if (d.empty()) ctx.Fail(kErrorUsuario, "El distrito " + S(distrito) + " no existe.");
    const std::string dist = vb::Right(std::string(3, '0') + vb::Trim(Txt(d[0][0])), 3);
    int32_t ultimo = 0;
    for (const auto& f : Filas(db, "SELECT IDENINVE FROM FO_INVE WHERE CODIEMPR = ? AND CODISUCU = ? AND "
                                   "CODIDIST = ? AND SUBSTRING(IDENINVE, 4, 3) = ?",
                               {P(vb::Variant(empresa)), P(vb::Variant(sucursal)), P(vb::Variant(distrito)),
                                P(vb::Variant(dist))}))
        ultimo = std::max(ultimo, static_cast<int32_t>(vb::Val(vb::Mid(Txt(f[0]), 8, 5))));
    if (ultimo >= 99999) ctx.Fail(kErrorUsuario, "Se agotó la numeración de inversiones del distrito.");
    const std::string base = Identificador_Sucursal(db, sucursal) + dist + "-" + vb::Format(ultimo + 1, "00000");
    int suma = 0;
    for (char c : base)
        if (c >= '0' && c <= '9') suma += c - '0';
    ctx.Param(0).value = vb::Variant(base + std::to_string(suma % 10));
}

// (CODIEMPR, NUMECONT, NUEVIDEN io, IDENTIPO): the product's identifier, "-"
// and the contract without dashes in fifteen digits.
void Inversion_FormaIdEstandar(ProcContext& ctx) {
    const std::string contrato = vb::Replace(T(ctx, 1), "-", "");
    if (contrato.empty()) ctx.Fail(kErrorUsuario, "El número de contrato de la inversión está en blanco.");
    const std::string tipo = T(ctx, 3);
    if (tipo.empty()) ctx.Fail(kErrorUsuario, "El tipo de la inversión no tiene identificador.");
    ctx.Param(2).value =
        vb::Variant(vb::Left(tipo + "-" + vb::Right(std::string(15, '0') + contrato, 15), 28));
}

// (FON_IDEN out, CODIEMPR, CODITIPO, IDENGUION out, MODEIDEN): "IN", the
// product in three digits and the product's next regulator sequence in ten.
void Inversion_CodigoSuperintendencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = E(ctx, 1), tipo = E(ctx, 2);
    if (Filas(db, "SELECT 1 FROM FO_TIPO WHERE CODITIPO = ? AND CODIEMPR = ?",
              {P(vb::Variant(tipo)), P(vb::Variant(empresa))})
            .empty())
        ctx.Fail(kErrorUsuario, "El tipo de inversión " + S(tipo) + " no existe.");
    int32_t secuencia = 0;
    Atomico(db, [&] { secuencia = Siguiente(db, empresa, 0, tipo, "SU", true); });
    const std::string iden = "IN" + vb::Format(tipo % 1000, "000") + vb::Format(secuencia, "0000000000");
    ctx.Param(0).value = vb::Variant(iden);
    ctx.Param(3).value = vb::Variant(Con_Guiones(iden));
}

// (CODIEMPR, CODIINVE, FECHA, MONTTRAN out, TRANSI out): the certificate's
// receipts still pending at the cash desk up to the date (all without one),
// their amount and how many.
void Inversion_Transito(ProcContext& ctx) {
    const vb::Variant fecha = V(ctx, 2);
    const auto f = Filas(ctx.Db(),
                         "SELECT SUM(ISNULL(MONTREGI, 0)), COUNT(*) FROM CA_RELA WHERE CODIEMPR = ? AND CODIREGI = ? "
                         "AND ESTARELA = 'A' AND RIGHT(TIPOTRAN, 2) = 'FO' AND (? IS NULL OR FECHREGI < "
                         "DATEADD(day, 1, CONVERT(DATETIME, CONVERT(VARCHAR(10), ?, 101), 101)))",
                         {P(vb::Variant(E(ctx, 0))), P(vb::Variant(E(ctx, 1))), P(fecha), P(fecha)});
    ctx.Param(3).value = vb::Variant(f.empty() ? 0.0 : R2(Num(f[0][0])));
    ctx.Param(4).value = vb::Variant(f.empty() ? 0 : Ent(f[0][1]));
}

// ---- Activities.

// +1: the kind raises the certificate's balance; −1 lowers it; 0: unknown.
int Signo(const std::string& tipo) {
    if (tipo == "FO" || tipo == "NC") return 1;
    if (tipo == "ND" || tipo == "PA" || tipo == "AJ") return -1;
    return 0;
}

std::string Bytes(const vb::Variant& v) {
    if (v.Type() == vb::VarType::ByteArray) return v.StringRef();
    return Txt(v);
}

// (CODIUNIC, CODIACTI io, CODIEMPR, CODIINVE, the record's fields …, ACT_NUME
// io at 23, SECUCAJA, …, CONTACTU at 30, …): the activity with its detail
// lines of TFOACTI, its document number (drawn when none is given) and the
// certificate's balance moved, refused when the certificate changed since the
// caller read its counter.
void Inversion_ActiRegistra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t lote = E(ctx, 0), empresa = E(ctx, 2), inversion = E(ctx, 3), sucursal = E(ctx, 4);
    const std::string tipo = vb::UCase(T(ctx, 6));
    const int signo = Signo(tipo);
    if (signo == 0) ctx.Fail(kErrorUsuario, "El tipo de actividad '" + tipo + "' no es válido.");
    if (E(ctx, 1) > 0) ctx.Fail(kErrorUsuario, "La actividad " + S(E(ctx, 1)) + " ya está registrada.");
    const double monto = R2(D(ctx, 9));
    if (monto < 0) ctx.Fail(kErrorUsuario, "El monto de la actividad no puede ser negativo.");
    const auto inv = Filas(db, "SELECT ESTAINVE, BALAACTU, CONTACTU FROM FO_INVE WHERE CODIINVE = ? AND CODIEMPR = ?",
                           {P(vb::Variant(inversion)), P(vb::Variant(empresa))});
    if (inv.empty()) ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " no existe.");
    if (vb::Trim(Txt(inv[0][0])) != "A") ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " no está activa.");
    const vb::Variant contador = V(ctx, 29);
    if (!contador.IsNull() && Bytes(inv[0][2]).find(Bytes(contador)) == std::string::npos)
        ctx.Fail(kErrorUsuario, "La inversión fue modificada por otro usuario. Vuelva a cargarla.");
    const double balance = R2(Num(inv[0][1]) + signo * monto);
    if (balance < 0) ctx.Fail(kErrorUsuario, "El monto de la actividad excede el balance de la inversión.");
    int32_t actividad = 0, numero = E(ctx, 22);
    Atomico(db, [&] {
        if (numero <= 0) numero = Siguiente(db, empresa, sucursal, 0, tipo, true);
        const char* columnas =
            "CODIEMPR, CODIINVE, CODISUCU, ESTAACTI, TIPOACTI, FECHDOCU, FECHEFEC, DEBICRED, INTETOTP, INTEPAGA, "
            "INTEREIN, INTEACUM, CODIACHE, CODIAHOR, CODICERT, CODIBENE, CODIPRES, CODINOTA, CODIUSUA, CODIORIG, "
            "NUMEDOCU, RECOACTI, TASAACTI, BALAANTE, APLIPAGO, INTEAHOR, INTEPRES, MONTDESC, INTEMENS, MONTRETE, "
            "MONTPENA, CANCACTI";
        const std::string estado = T(ctx, 5).empty() ? std::string("A") : T(ctx, 5);
        db.Execute(std::string("INSERT INTO FO_ACTI (") + columnas +
                       ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)",
                   {P(vb::Variant(empresa)), P(vb::Variant(inversion)), P(Nulo_Si_Cero(sucursal)),
                    P(vb::Variant(estado)), P(vb::Variant(tipo)), P(V(ctx, 7)), P(V(ctx, 8)), P(vb::Variant(monto)),
                    P(V(ctx, 10)), P(V(ctx, 11)), P(V(ctx, 12)), P(V(ctx, 13)), P(V(ctx, 14)), P(V(ctx, 15)),
                    P(V(ctx, 16)), P(V(ctx, 17)), P(V(ctx, 18)), P(V(ctx, 19)), P(V(ctx, 20)), P(V(ctx, 21)),
                    P(vb::Variant(numero)), P(V(ctx, 24)), P(V(ctx, 25)), P(V(ctx, 26)), P(V(ctx, 27)), P(V(ctx, 28)),
                    P(V(ctx, 30)), P(V(ctx, 31)), P(V(ctx, 32)), P(V(ctx, 33)), P(V(ctx, 34)), P(V(ctx, 38))});
        actividad = Ent(db.LastIdentity());
        if (lote != 0)
            db.Execute("INSERT INTO FO_ACDE (CODIACTI, TIPOORIG, CODIORIG, CODISUCU, MONTORIG, MONTCARG, ESTAACDE) "
                       "SELECT ?, TIPOORIG, CODIORIG, CODISUCU, MONTORIG, MONTCARG, CASE WHEN TIPOORIG = 'CA' THEN "
                       "'P' ELSE 'A' END FROM TFOACTI WHERE CODIUNIC = ? ORDER BY CODITFOA",
                       {P(vb::Variant(actividad)), P(vb::Variant(lote))});
        db.Execute("UPDATE FO_INVE SET BALAACTU = ?, INTEPAGA = ISNULL(INTEPAGA, 0) + ?, INTEREIN = "
                   "ISNULL(INTEREIN, 0) + ? WHERE CODIINVE = ?",
                   {P(vb::Variant(balance)), P(vb::Variant(tipo == "PA" ? R2(D(ctx, 11)) : 0.0)),
                    P(vb::Variant(tipo == "PA" ? R2(D(ctx, 12)) : 0.0)), P(vb::Variant(inversion))});
    });
    ctx.Param(1).value = vb::Variant(actividad);
    ctx.Param(22).value = vb::Variant(numero);
}

// (CODIEMPR, CODISUCU, TIPO, SECU out, ACTUALIZA): the branch's next document
// of the kind, taken when ACTUALIZA is not 0.
void Inversion_ActiSecuencia(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const std::string tipo = vb::UCase(T(ctx, 2));
    if (tipo.empty()) ctx.Fail(kErrorUsuario, "Falta el tipo de actividad de la secuencia.");
    int32_t secuencia = 0;
    Atomico(db, [&] { secuencia = Siguiente(db, E(ctx, 0), E(ctx, 1), 0, tipo, E(ctx, 4) != 0); });
    ctx.Param(3).value = vb::Variant(secuencia);
}

// (CODIUNIC, CODIACTI, CODIEMPR, CODIUSUA): the activity annulled and its
// effect on the certificate reversed; an opening goes only with its certificate.
void Inversion_ActiAnula(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t actividad = E(ctx, 1), empresa = E(ctx, 2);
    const auto a = Filas(db,
                         "SELECT ESTAACTI, TIPOACTI, DEBICRED, CODIINVE, INTEPAGA, INTEREIN FROM FO_ACTI WHERE "
                         "CODIACTI = ? AND CODIEMPR = ?",
                         {P(vb::Variant(actividad)), P(vb::Variant(empresa))});
    if (a.empty()) ctx.Fail(kErrorUsuario, "La actividad " + S(actividad) + " no existe.");
    if (vb::Trim(Txt(a[0][0])) != "A") ctx.Fail(kErrorUsuario, "La actividad " + S(actividad) + " ya está anulada.");
    const std::string tipo = vb::UCase(vb::Trim(Txt(a[0][1])));
    if (tipo == "FO") ctx.Fail(kErrorUsuario, "La apertura de una inversión se anula anulando la inversión.");
    const int32_t inversion = Ent(a[0][3]);
    const auto inv = Filas(db, "SELECT BALAACTU FROM FO_INVE WHERE CODIINVE = ?", {P(vb::Variant(inversion))});
    if (inv.empty()) ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " no existe.");
    const double balance = R2(Num(inv[0][0]) - Signo(tipo) * Num(a[0][2]));
    if (balance < 0) ctx.Fail(kErrorUsuario, "El balance de la inversión no cubre la anulación de la actividad.");
    Atomico(db, [&] {
        db.Execute("UPDATE FO_ACTI SET ESTAACTI = 'N', USUAANUL = ?, FECHANUL = GETDATE() WHERE CODIACTI = ?",
                   {P(vb::Variant(E(ctx, 3))), P(vb::Variant(actividad))});
        db.Execute("UPDATE FO_ACDE SET ESTAACDE = 'N' WHERE CODIACTI = ?", {P(vb::Variant(actividad))});
        db.Execute("UPDATE FO_INVE SET BALAACTU = ?, INTEPAGA = ISNULL(INTEPAGA, 0) - ?, INTEREIN = "
                   "ISNULL(INTEREIN, 0) - ? WHERE CODIINVE = ?",
                   {P(vb::Variant(balance)), P(vb::Variant(tipo == "PA" ? Num(a[0][4]) : 0.0)),
                    P(vb::Variant(tipo == "PA" ? Num(a[0][5]) : 0.0)), P(vb::Variant(inversion))});
    });
}

// (CODIUNIC, CODIINVE, CODIEMPR, CODIUSUA, REVERSIO, CONCNCAH, CONCNCAP): the
// certificate and its activities annulled, its balance to 0. Refused while
// pledges hold it; giving the money back to its origin accounts (REVERSIO)
// has no postings here and is refused.
void Inversion_Anula(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t inversion = E(ctx, 1), empresa = E(ctx, 2);
    const auto inv = Filas(db, "SELECT ESTAINVE FROM FO_INVE WHERE CODIINVE = ? AND CODIEMPR = ?",
                           {P(vb::Variant(inversion)), P(vb::Variant(empresa))});
    if (inv.empty()) ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " no existe.");
    if (vb::Trim(Txt(inv[0][0])) == "N") ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " ya está anulada.");
    if (E(ctx, 4) != 0)
        ctx.Fail(kErrorUsuario, "La devolución de los fondos a sus cuentas de origen no está disponible.");
    if (!Filas(db, "SELECT 1 FROM FO_PIGN G LEFT JOIN PR_PRES P ON P.CODIPRES = G.CODIPRES WHERE G.CODIINVE = ? AND "
                   "G.ESTAPIGN = 'A' AND (P.ESTAPRES = 'A' OR P.ESTAPRES IS NULL)",
               {P(vb::Variant(inversion))})
             .empty())
        ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " tiene pignoraciones activas.");
    const auto u = P(vb::Variant(E(ctx, 3)));
    Atomico(db, [&] {
        db.Execute("UPDATE FO_ACTI SET ESTAACTI = 'N', USUAANUL = ?, FECHANUL = GETDATE() WHERE CODIINVE = ? AND "
                   "ESTAACTI = 'A'",
                   {u, P(vb::Variant(inversion))});
        db.Execute("UPDATE FO_INVE SET ESTAINVE = 'N', BALAACTU = 0, USUAANUL = ?, FECHANUL = GETDATE() WHERE "
                   "CODIINVE = ?",
                   {u, P(vb::Variant(inversion))});
    });
}

// ---- Pledges.

// (CODIUNIC, CODIINVE, CODIEMPR, CODIUSUA, PIGNCONT): each staged "PI" row of
// the batch a new active pledge of the certificate, numbered after its last;
// the active pledges may not exceed its balance.
void Inversion_PignRegistra(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t lote = E(ctx, 0), inversion = E(ctx, 1), empresa = E(ctx, 2);
    const auto inv = Filas(db, "SELECT BALAACTU FROM FO_INVE WHERE CODIINVE = ? AND CODIEMPR = ? AND ESTAINVE = 'A'",
                           {P(vb::Variant(inversion)), P(vb::Variant(empresa))});
    if (inv.empty()) ctx.Fail(kErrorUsuario, "La inversión " + S(inversion) + " no existe o no está activa.");
    const auto filas = Filas(db,
                             "SELECT DESCPIGN, MONTPIGN, FECHPIGN, CODIPRES FROM TFOINVE WHERE CODIUNIC = ? AND "
                             "TIPOREGI = 'PI' AND CODICLIE = ? ORDER BY CODITFOI",
                             {P(vb::Variant(lote)), P(vb::Variant(inversion))});
    if (filas.empty()) ctx.Fail(kErrorUsuario, "No hay pignoraciones que registrar.");
    double nuevo = 0;
    for (const auto& f : filas) {
        if (R2(Num(f[1])) <= 0) ctx.Fail(kErrorUsuario, "El monto de la pignoración debe ser mayor de cero.");
        if (!f[3].IsNull() && Filas(db, "SELECT 1 FROM PR_PRES WHERE CODIPRES = ?", {P(f[3])}).empty())
            ctx.Fail(kErrorUsuario, "El préstamo " + S(Ent(f[3])) + " de la pignoración no existe.");
        nuevo += R2(Num(f[1]));
    }
    const auto actual = Filas(db,
                              "SELECT SUM(ISNULL(G.MONTPIGN, 0)) FROM FO_PIGN G LEFT JOIN PR_PRES P ON P.CODIPRES = "
                              "G.CODIPRES WHERE G.CODIINVE = ? AND G.ESTAPIGN = 'A' AND (P.ESTAPRES = 'A' OR "
                              "P.ESTAPRES IS NULL)",
                              {P(vb::Variant(inversion))});
    if (R2((actual.empty() ? 0 : Num(actual[0][0])) + nuevo) > R2(Num(inv[0][0])))
        ctx.Fail(kErrorUsuario, "El monto pignorado excede el balance de la inversión.");
    const auto u = Filas(db, "SELECT MAX(CINTPUB) FROM FO_PIGN WHERE CODIINVE = ?", {P(vb::Variant(inversion))});
    int32_t numero = u.empty() ? 0 : Ent(u[0][0]);
    Atomico(db, [&] {
        for (const auto& f : filas)
            db.Execute("INSERT INTO FO_PIGN (CODIEMPR, CODIINVE, CODIPRES, CINTPUB, FECHPIGN, MONTPIGN, MONTDESC, "
                       "DESCPIGN, ESTAPIGN, CODIUSUA, PIGNCONT) VALUES (?, ?, ?, ?, ISNULL(?, CONVERT(DATETIME, "
                       "CONVERT(VARCHAR(10), GETDATE(), 101), 101)), ?, 0, ?, 'A', ?, ?)",
                       {P(vb::Variant(empresa)), P(vb::Variant(inversion)), P(f[3]), P(vb::Variant(++numero)),
                        P(f[2]), P(vb::Variant(R2(Num(f[1])))), P(f[0]), P(V(ctx, 3)), P(V(ctx, 4))});
        db.Execute("DELETE FROM TFOINVE WHERE CODIUNIC = ? AND TIPOREGI = 'PI'", {P(vb::Variant(lote))});
    });
}

}  // namespace

void Registra_Inversiones() {
    engine::RegisterFunction("GuionPonerIdsuperintendencia", &GuionPonerIdsuperintendencia, engine::DataType::VarChar);
    engine::RegisterFunction("GuionPonerClienteId", &GuionPonerClienteId, engine::DataType::VarChar);
    engine::RegisterProcedure("pa_Inversion_Registra", &Inversion_Registra);
    engine::RegisterProcedure("pa_Inversion_Secuencia", &Inversion_Secuencia);
    engine::RegisterProcedure("pa_Inversion_FormaCodigo", &Inversion_FormaCodigo);
    engine::RegisterProcedure("pa_Inversion_FormaIdEstandar", &Inversion_FormaIdEstandar);
    engine::RegisterProcedure("pa_Inversion_CodigoSuperintendencia", &Inversion_CodigoSuperintendencia);
    engine::RegisterProcedure("pa_inversion_Transito", &Inversion_Transito);
    engine::RegisterProcedure("pa_Inversion_ActiRegistra", &Inversion_ActiRegistra);
    engine::RegisterProcedure("pa_Inversion_ActiSecuencia", &Inversion_ActiSecuencia);
    engine::RegisterProcedure("pa_Inversion_ActiAnula", &Inversion_ActiAnula);
    engine::RegisterProcedure("pa_Inversion_Anula", &Inversion_Anula);
    engine::RegisterProcedure("pa_inversion_PignRegistra", &Inversion_PignRegistra);
}

}  // namespace server::procs
