#pragma once
// Applying payments to documents, as payables and receivables both do it: a
// payment or credit note settles invoices and debit notes through reference
// rows, and each document's pending balance (BALAPEND) and settlement date
// (FCANTRAN) move by exactly the referenced amounts. The two ledgers differ
// in their tables and in the column that names the third party (supplier or
// customer); what they do differently beyond that stays in their classes.
#include <cstdint>
#include <functional>
#include <string>

namespace ado { class Recordset; }

namespace Aplicacion_Pagos {

// The tables of one ledger of third parties.
struct Libro {
    const char* transacciones;  // "CP_TRAN"
    const char* referencias;    // "CP_REFE"
    const char* vista_refe;     // "Qcpremo": the references with every column
    const char* tercero;        // "CODISUPL": the third party of a reference
};

// The settlement date of a document still owed.
inline constexpr const char* kFechaAbierta = "31/12/2079";

// The refusal of an undo whose paid document is missing or annulled.
inline constexpr const char* kSinDocumento = "TRANSACCION NO EXISTE PARA REFERENCIA";

// One application of a remaining payment R to a document whose balance is B,
// amount X (0: as much as the balance takes). R and X are moved, each step
// rounded to the cent; the answer is the document's new balance.
double Aplica(double balance, double& restante, double& monto);

// The latest active reference date of the document when later than `fecha`
// (DD/MM/YYYY), else `fecha`. Errors reach the caller.
std::string Ultima_Fecha(const Libro& libro, int32_t tercero, int32_t documento, const std::string& fecha);

// The document's amount less its active references dated up to `fecha`
// before reference `referencia` (by date, then code). False when the
// document is not active. Errors reach the caller.
bool Balance_Antes(const Libro& libro, int32_t empresa, int32_t referencia, const std::string& fecha,
                   int32_t documento, double& monto, std::string& compfisc, std::string& compfsec,
                   std::string& ticomfis);

// Walks the active references paid by transaction `pago`, with the document
// each one paid opened updatable (Recordset on no row when it is missing or
// not active). `paso` moves the document and saves it; it answers false to
// stop the walk. `filtro_documento` is added to the document query (a third
// party condition, or empty). True when every reference was visited.
using Paso_Referencia = std::function<bool(ado::Recordset& documento, const ado::Recordset& referencia)>;
bool Recorre_Referencias(const Libro& libro, int32_t empresa, int32_t pago, const std::string& filtro_documento,
                         const Paso_Referencia& paso);

// Gives the reference's amount back to the document it paid (open, on its
// row) and reopens it; the caller saves. False, with the refusal shown, when
// the document is not there.
bool Devuelve(ado::Recordset& documento, const ado::Recordset& referencia);

}  // namespace Aplicacion_Pagos
