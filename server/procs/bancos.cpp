// The bank side of the cash postings, and the amount in words the bank
// operations keep (dbo.Fu_NumeroALetra).
#include "bancos.h"

#include <cmath>
#include <string>
#include <vector>

#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

constexpr int32_t kErrorUsuario = 50000;

// 0 to 999 in upper-case Spanish words; `corto` gives "UN" for one ("UN MIL"
// is not said, but "VEINTIUN MIL" and "UN MILLON" are).
std::string Centenas(int n, bool corto) {
    static const char* unidades[] = {"",      "UNO",   "DOS",   "TRES",  "CUATRO",
                                     "CINCO", "SEIS",  "SIETE", "OCHO",  "NUEVE"};
    static const char* diez[] = {"DIEZ",    "ONCE",      "DOCE",       "TRECE",     "CATORCE",
                                 "QUINCE",  "DIECISEIS", "DIECISIETE", "DIECIOCHO", "DIECINUEVE"};
    static const char* veinte[] = {"VEINTE",     "VEINTIUNO", "VEINTIDOS", "VEINTITRES", "VEINTICUATRO",
                                   "VEINTICINCO", "VEINTISEIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"};
    static const char* decenas[] = {"", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA",
                                    "OCHENTA", "NOVENTA"};
    static const char* cientos[] = {"",           "CIENTO",      "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS",
                                    "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};
    std::string t;
    if (n == 100) return "CIEN";
    if (n >= 100) t = cientos[n / 100];
    const int r = n % 100;
    std::string d;
    if (r >= 30) {
        d = decenas[r / 10];
        if (r % 10) d += std::string(" Y ") + unidades[r % 10];
    } else if (r >= 20) {
        d = veinte[r - 20];
    } else if (r >= 10) {
        d = diez[r - 10];
    } else {
        d = unidades[r];
    }
    if (corto && r % 10 == 1 && r != 11) d = d.substr(0, d.size() - 1);  // UNO -> UN, VEINTIUNO -> VEINTIUN
    if (!d.empty()) t += (t.empty() ? "" : " ") + d;
    return t;
}

std::string Entero_Letras(int64_t n) {
    if (n == 0) return "CERO";
    std::string t;
    const int64_t millones = n / 1000000, miles = (n / 1000) % 1000, resto = n % 1000;
    if (millones > 0)
        t = millones == 1 ? "UN MILLON" : Entero_Letras(millones) + " MILLONES";
    if (miles > 0) {
        if (!t.empty()) t += " ";
        t += miles == 1 ? "MIL" : Centenas(static_cast<int>(miles), true) + " MIL";
    }
    if (resto > 0) {
        if (!t.empty()) t += " ";
        t += Centenas(static_cast<int>(resto), false);
    }
    return t;
}

// Fu_NumeroALetra(amount, cents): the amount's whole part in words and, when
// cents is 1, " CON nn/100".
vb::Variant Fu_NumeroALetra(const std::vector<vb::Variant>& args) {
    if (args.empty() || args.size() > 2) vb::Raise(5, "Fu_NumeroALetra espera el monto y la forma");
    if (args[0].IsNull() || args[0].IsEmpty()) return vb::Variant(vb::Null);
    const double monto = std::fabs(R2(Num(args[0])));
    if (monto >= 1e15) vb::Raise(5, "Fu_NumeroALetra: monto fuera de rango");
    const auto entero = static_cast<int64_t>(std::floor(monto + 1e-9));
    const auto centavos = static_cast<int>(std::llround((monto - static_cast<double>(entero)) * 100));
    std::string t = Entero_Letras(entero);
    if (args.size() < 2 || Ent(args[1]) == 1)
        t += " CON " + std::string(centavos < 10 ? "0" : "") + std::to_string(centavos) + "/100";
    return vb::Variant(t);
}

// A deposit date staged as "dd/MM/yyyy"; Null when it is none.
vb::Variant Fecha_Deposito(const vb::Variant& v) {
    const std::string t = vb::Trim(Txt(v));
    if (t.size() < 10 || t[2] != '/' || t[5] != '/') return vb::Variant(vb::Null);
    const int d = static_cast<int>(vb::Val(t.substr(0, 2))), m = static_cast<int>(vb::Val(t.substr(3, 2))),
              y = static_cast<int>(vb::Val(t.substr(6, 4)));
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 1900) return vb::Variant(vb::Null);
    return vb::Variant(vb::DateSerial(y, m, d));
}

}  // namespace
void Desglose_Movimiento_Registra(engine::Session& db, int32_t movimiento, int32_t unic, double efectivo,
                                  double cheques, double tarjetas, double otros) {
    const auto m = P(vb::Variant(movimiento));
    const auto u = P(vb::Variant(unic));
    db.Execute("INSERT INTO CA_CDEM (CODICMOV, MONTEFEC, MONTCHEQ, MONTTARJ, MONTOTRA) VALUES (?, ?, ?, ?, ?)",
               {m, P(vb::Variant(efectivo)), P(vb::Variant(cheques)), P(vb::Variant(tarjetas)),
                P(vb::Variant(otros))});
    db.Execute("INSERT INTO CA_CDEF (CODICMOV, CODITIDI, TIPODESG, CANTDIST) SELECT ?, CODITIDI, TIPODESG, CANTDIST "
               "FROM TCADETR WHERE CODIUNIC = ? AND TIPOREGI = 'EF'",
               {m, u});
    // Received cheques keep the code the staging reserved for them; a cheque
    // staged without one gets a new code here.
    db.Execute("SET IDENTITY_INSERT CA_CDEO ON");
    db.Execute("INSERT INTO CA_CDEO (CODICDEO, CODICMOV, CODIEMPR, NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIENTI, CODIPROC, "
               "NOMBBENE, NOMBGIRA) SELECT CODICDEO, ?, CODIEMPR, NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIENTI, CODIPROC, "
               "NOMBBENE, NOMBGIRA FROM TCADETR WHERE CODIUNIC = ? AND TIPOREGI = 'CK' AND CODICDEO IS NOT NULL",
               {m, u});
    db.Execute("SET IDENTITY_INSERT CA_CDEO OFF");
    db.Execute("INSERT INTO CA_CDEO (CODICMOV, CODIEMPR, NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIENTI, CODIPROC, NOMBBENE, "
               "NOMBGIRA) SELECT ?, CODIEMPR, NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIENTI, CODIPROC, NOMBBENE, NOMBGIRA "
               "FROM TCADETR WHERE CODIUNIC = ? AND TIPOREGI = 'CK' AND CODICDEO IS NULL",
               {m, u});
    db.Execute("INSERT INTO CA_CDET (CODICMOV, TIPOREGI, NUMETARJ, APROTARJ, TIPOTARJ, MONTDETA, FECHDEPO, CODIBANC, "
               "CODITIMO, CODIDEPO) SELECT ?, TIPOREGI, NUMETARJ, APROTARJ, TIPOTARJ, CASE WHEN TIPOREGI = 'TC' THEN "
               "MONTTARJ ELSE MONTDEPO END, FECHDEPO, CODIBANC, CODITIMO, CODIDEPO FROM TCADETR WHERE CODIUNIC = ? "
               "AND TIPOREGI IN ('TC', 'TR')",
               {m, u});
}


void Depositos_Caja_Registra(engine::ProcContext& ctx, int32_t unic, int32_t empresa, int32_t movimiento) {
    engine::Session& db = ctx.Db();
    const auto u = P(vb::Variant(unic));
    const auto m = P(vb::Variant(movimiento));
    for (const auto& f : Filas(db, "SELECT FECHDEPO, MONTDEPO, CODIBANC, CODITIMO, CODIDEPO FROM TCADETR "
                                   "WHERE CODIUNIC = ? AND TIPOREGI = 'TR'",
                               {u})) {
        const double monto = R2(Num(f[1]));
        const int32_t banco = Ent(f[2]);
        const int32_t deposito = Ent(f[4]);
        const bool nuevo = !Filas(db, "SELECT 1 FROM TACPRDE WHERE CODIUNIC = ? AND TIPOREGI = 'CD' AND "
                                      "TIPODEST = 'TR' AND CODIDEPO = ?",
                                  {u, P(vb::Variant(deposito))})
                                .empty();
        int32_t operacion = deposito;
        if (nuevo) {
            if (banco <= 0) ctx.Fail(kErrorUsuario, "Falta la cuenta de banco de la transferencia/depósito.");
            const vb::Variant letras = Fu_NumeroALetra({vb::Variant(monto), vb::Variant(1)});
            db.Execute("INSERT INTO CH_OPER (CODIEMPR, CODIBANC, TIPOOPER, FASEOPER, FECHOPER, MONTOPER, MONTORIG, "
                       "MONTLETR, CARAOPER, CODITIMO, CODIMODU) VALUES (?, ?, 'IN', 'D', ?, ?, ?, ?, 'CAJA', ?, ?)",
                       {P(vb::Variant(empresa)), P(vb::Variant(banco)), P(Fecha_Deposito(f[0])),
                        P(vb::Variant(monto)), P(vb::Variant(monto)), P(letras),
                        P(Ent(f[3]) > 0 ? vb::Variant(Ent(f[3])) : vb::Variant(vb::Null)), m});
            operacion = Ent(db.LastIdentity());
        } else if (Filas(db, "SELECT 1 FROM CH_OPER WHERE CODIOPER = ? AND ISNULL(FASEOPER, '') <> 'A'",
                         {P(vb::Variant(deposito))})
                       .empty()) {
            ctx.Fail(kErrorUsuario, "La operación bancaria " + std::to_string(deposito) +
                                        " de la transferencia/depósito no existe o está anulada.");
        }
        db.Execute("INSERT INTO CA_CDTR (CODIEMPR, CODICMOV, CODIOPER, CODIBANC, FECHDEPO, MONTDEPO, CODITIMO) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {P(vb::Variant(empresa)), m, P(vb::Variant(operacion)),
                    P(banco > 0 ? vb::Variant(banco) : vb::Variant(vb::Null)), P(f[0]), P(vb::Variant(monto)),
                    P(Ent(f[3]) > 0 ? vb::Variant(Ent(f[3])) : vb::Variant(vb::Null))});
    }
}

void Registra_Bancos() { engine::RegisterFunction("Fu_NumeroALetra", &Fu_NumeroALetra, engine::DataType::VarChar); }

}  // namespace server::procs
