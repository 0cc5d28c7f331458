// Stored procedures of the deposit account records: the customer's savings
// account or certificate and membership, and the account identifiers.
//
// Identifiers are digits only. Where the installation's system type
// (A_CONSCONF.TIPOSIST) is 1: branch (3), district (3), type digit (1:
// savings, 2: debit, 3: contribution), a sequence within branch and district
// (6, shared by the kinds of one table) and the check digit; otherwise branch
// (3), sequence (6) and check digit. The check digit is the Luhn digit of
// every digit before it. The standardised identifier has the layout of a
// Dominican IBAN: "DO", two check digits (ISO 7064 modulus 97), the
// institution's four-digit code (here the company's) and the account
// identifier in 20 digits.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::Parameter;
using engine::ProcContext;

bool Vacio(const vb::Variant& v) { return v.IsNull() || v.IsEmpty(); }
double Numero(const vb::Variant& v) { return Vacio(v) ? 0.0 : vb::CDbl(v); }
int32_t Entero(ProcContext& ctx, size_t i) { return static_cast<int32_t>(Numero(ctx.Param(i).value)); }
std::string Texto(const vb::Variant& v) { return Vacio(v) ? std::string() : vb::CStr(v); }

bool Solo_Digitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Recorta(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// Weights 2, 1, 2 ... from the rightmost digit; a doubled digit above 9 counts
// as its double minus 9.
char Digito_Luhn(const std::string& digitos) {
    int suma = 0;
    bool doble = true;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it, doble = !doble) {
        int d = *it - '0';
        if (doble) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        suma += d;
    }
    return static_cast<char>('0' + (10 - suma % 10) % 10);
}

std::string Ceros(const std::string& s, size_t ancho) {
    return s.size() >= ancho ? s.substr(s.size() - ancho) : std::string(ancho - s.size(), '0') + s;
}

int16_t Tipo_Sistema(engine::Session& db) {
    const auto f = Filas(db, "SELECT TOP 1 TIPOSIST FROM A_CONSCONF", {});
    return f.empty() ? 0 : static_cast<int16_t>(Numero(f[0][0]));
}

// The three-digit identifier of the row (branch or district), or a failure.
std::string Parte(ProcContext& ctx, const std::string& sql, int32_t codigo, const char* falta) {
    const auto f = Filas(ctx.Db(), sql, {P(vb::Variant(codigo))});
    const std::string ide = f.empty() ? std::string() : Recorta(Texto(f[0][0]));
    if (!Solo_Digitos(ide) || ide.size() > 3) ctx.Fail(50000, falta);
    return Ceros(ide, 3);
}

// (IDEN io, CODIEMPR, CODISUCU, CODIDIST[, TIPOCUEN], MODEIDEN)
void Forma_Codigo(ProcContext& ctx, const std::string& tabla, const std::string& columna, bool con_tipo) {
    engine::Session& db = ctx.Db();
    const int32_t empresa = Entero(ctx, 1);
    std::string prefijo = Parte(ctx, "SELECT IDENSUCU FROM GE_SUCU WHERE CODISUCU = ?", Entero(ctx, 2),
                                "La sucursal no existe o su identificador no es de tres dígitos");
    const bool largo = Tipo_Sistema(db) == 1;
    size_t comun = 3;  // the part that names the sequence's series
    if (largo) {
        prefijo += Parte(ctx, "SELECT IDENDIST FROM GE_DIST WHERE CODIDIST = ?", Entero(ctx, 3),
                         "El distrito no existe o su identificador no es de tres dígitos");
        comun = 6;
        const std::string tipo = con_tipo ? Recorta(Texto(ctx.Param(4).value)) : "";
        prefijo += !con_tipo ? "3" : tipo == "D" ? "2" : "1";
    }
    const size_t ancho = largo ? 14 : 10;
    int64_t ultima = 0;
    for (const auto& f : Filas(db, "SELECT " + columna + " FROM " + tabla + " WHERE CODIEMPR = ? AND " + columna +
                                       " LIKE ?",
                               {P(vb::Variant(empresa)), P(vb::Variant(prefijo.substr(0, comun) + "%"))})) {
        const std::string ide = Recorta(Texto(f[0]));
        if (ide.size() != ancho || !Solo_Digitos(ide)) continue;
        ultima = std::max<int64_t>(ultima, std::stoll(ide.substr(ancho - 7, 6)));
    }
    if (ultima >= 999999) ctx.Fail(50000, "Se agotaron los números de cuenta de la sucursal y el distrito");
    std::string ide = prefijo + Ceros(std::to_string(ultima + 1), 6);
    ide += Digito_Luhn(ide);
    ctx.Param(0).value = vb::Variant(ide);
}

void Ahorro_FormaCodigo(ProcContext& ctx) { Forma_Codigo(ctx, "AH_CUEN", "IDENAHOR", true); }
void Aportacion_FormaCodigo(ProcContext& ctx) { Forma_Codigo(ctx, "CE_CERT", "IDENCERT", false); }

// (IDEN io, MODEIDEN): the typed identifier without its check digit, dashes
// allowed, comes back with it.
void DigitoVerificador_IDManual(ProcContext& ctx) {
    std::string ide;
    for (char c : Texto(ctx.Param(0).value))
        if (c != '-' && c != ' ') ide += c;
    const size_t ancho = Tipo_Sistema(ctx.Db()) == 1 ? 13 : 9;
    if (!Solo_Digitos(ide) || ide.size() != ancho)
        ctx.Fail(50000, "El identificador debe tener " + std::to_string(ancho) +
                            " dígitos sin el dígito verificador");
    ctx.Param(0).value = vb::Variant(ide + Digito_Luhn(ide));
}

// (CODIEMPR, IDENAHOR, NUEVIDEN io)
void Ahorro_FormaIdEstandar(ProcContext& ctx) {
    const std::string ide = Recorta(Texto(ctx.Param(1).value));
    const int32_t empresa = Entero(ctx, 0);
    if (!Solo_Digitos(ide) || ide.size() > 20) ctx.Fail(50000, "El identificador de la cuenta no es válido");
    if (empresa < 0 || empresa > 9999) ctx.Fail(50000, "El código de la empresa no cabe en el identificador estándar");
    const std::string bban = Ceros(std::to_string(empresa), 4) + Ceros(ide, 20);
    // "DO00" moved to the end, letters as numbers (D = 13, O = 24).
    int resto = 0;
    for (char c : bban + "132400") resto = (resto * 10 + (c - '0')) % 97;
    const int control = 98 - resto;
    ctx.Param(2).value = vb::Variant("DO" + Ceros(std::to_string(control), 2) + bban);
}

// (CODIEMPR, CODICLIE, CODIGO io, IDEN io, ASOCIADO io, CODISUCU io): the
// customer's oldest account of the table that is not cancelled (savings: of
// kind "A"), and whether the customer is a member: holds an active
// contribution certificate in the company.
void Cliente_Existe(ProcContext& ctx, const std::string& sql) {
    engine::Session& db = ctx.Db();
    const vb::Variant empresa(Entero(ctx, 0)), cliente(Entero(ctx, 1));
    const auto f = Filas(db, sql, {P(empresa), P(cliente)});
    if (!f.empty()) {
        ctx.Param(2).value = vb::Variant(static_cast<int32_t>(Numero(f[0][0])));
        ctx.Param(3).value = vb::Variant(Recorta(Texto(f[0][1])));
        ctx.Param(5).value = vb::Variant(static_cast<int32_t>(Numero(f[0][2])));
    }
    const bool socio = !Filas(db,
                              "SELECT TOP 1 CODICERT FROM CE_CERT WHERE CODIEMPR = ? AND CODICLIE = ? AND "
                              "ESTACERT = 'A'",
                              {P(empresa), P(cliente)})
                            .empty();
    ctx.Param(4).value = vb::Variant(static_cast<int16_t>(socio ? 1 : 0));
}

void Ahorro_ClienteExiste(ProcContext& ctx) {
    Cliente_Existe(ctx, "SELECT TOP 1 CODIAHOR, IDENAHOR, CODISUCU FROM AH_CUEN WHERE CODIEMPR = ? AND CODICLIE = ? "
                        "AND ESTAAHOR <> 'C' AND TIPOCUEN = 'A' ORDER BY CODIAHOR");
}
void Aportacion_ClienteExiste(ProcContext& ctx) {
    Cliente_Existe(ctx, "SELECT TOP 1 CODICERT, IDENCERT, CODISUCU FROM CE_CERT WHERE CODIEMPR = ? AND CODICLIE = ? "
                        "AND ESTACERT NOT IN ('C', 'P') ORDER BY CODICERT");
}

}  // namespace

void Registra_Deposits_cuentas() {
    engine::RegisterProcedure("pa_Ahorro_ClienteExiste", &Ahorro_ClienteExiste);
    engine::RegisterProcedure("pa_Aportacion_ClienteExiste", &Aportacion_ClienteExiste);
    engine::RegisterProcedure("pa_Ahorro_FormaCodigo", &Ahorro_FormaCodigo);
    engine::RegisterProcedure("pa_Aportacion_FormaCodigo", &Aportacion_FormaCodigo);
    engine::RegisterProcedure("pa_DigitoVerificador_IDManual", &DigitoVerificador_IDManual);
    engine::RegisterProcedure("pa_Ahorro_FormaIdEstandar", &Ahorro_FormaIdEstandar);
}

}  // namespace server::procs
