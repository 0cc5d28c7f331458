#pragma once
// A diagnostic window: compares records of the live main database with the
// same records of its copy "DorvanCopy" on the same server, row by row and
// column by column (the live side is "REESTRUCTURADA", the copy "SIN
// REESTRUCTURAR"). Its button compares the instalments of the loans of one
// group collection; the other comparisons are operations without a control.
// The comparisons only read.
#include <cstdint>
#include <functional>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace ado { class Recordset; }

class Fcompara : public forms::Form {
public:
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::ListBox List1{this, "List1"};  // columns equal on both sides
    forms::ListBox List2{this, "List2"};  // a heading per key with a difference, then the column
    forms::ListBox List3{this, "List3"};  // one line per key compared
    forms::ListBox List4{this, "List4"};  // keys missing on a side or with other row counts
    forms::CommandButton CmdEjecutar{this, "CmdEjecutar"};

    int16_t Grupo_Cobro = 0;
    int32_t Primera_Transaccion = 0;
    int32_t Primer_Movimiento = 0;

    Fcompara();

    // Each answers true when it ran to its end; false when it stopped on a
    // different number of rows or the handler said leave.
    bool Compara_Cuotas();         // PR_PRTA of the group collection's loans
    bool Compara_Transacciones();  // CA_TRAN from the first transaction
    bool Compara_Movimientos();    // CA_CMOV from the first transaction
    bool Compara_Actividades();    // PR_ACRE of the group collection's activities
    bool Compara_Devengos();       // PR_DEVE of the group collection's loans
    bool Compara_Desglose();       // CA_CDEF of the movements from the first movement
    bool Compara_Asientos();       // CA_ASIS of the transactions from the first transaction

private:
    // How a key-driven comparison treats a key missing on a side: skipped,
    // told in a message, or noted in List4 (with a different row count too).
    enum class Ausente { Salta, Mensaje, Nota };
    struct Por_Clave {
        const char* rutina;
        std::string claves;  // the query of the keys
        const char* tabla;
        Ausente ausente;
        const char* clave_mostrada;  // the key of List3 and of the difference heading
        const char* clave_nota;      // the key of the messages and notes
        std::function<std::string(ado::Recordset&)> condicion;  // the rows of a key
    };
    bool Compara_Claves(const Por_Clave& regla);
    bool Compara_Pasada(const char* rutina, const char* tabla, const char* columna_clave);
    void CmdEjecutar_Click();
    void Encabezado();
    void Total(int32_t claves);
    // Compares the rows at the same position of both sets until the live set ends.
    void Compara_Filas(ado::Recordset& vivo, ado::Recordset& copia, bool recortado, const vb::Variant& clave,
                       const char* columna_clave = nullptr);
};

namespace Herramientas {
void Registra_Fcompara();
}  // namespace Herramientas
