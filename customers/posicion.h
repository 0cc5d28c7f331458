#pragma once
// The pieces every customer position list shares: the run over a view that
// repeats an instrument once per related person, the kind and marker of a row,
// the available amount of a deposit, and the three ways a row is laid into a
// control (fixed-width list box with the holder's rows first, list view item,
// flex grid row). The lists themselves are TConCli's; those that need the
// certificate balances are defined with the deposit records.
#include <cstdint>
#include <functional>
#include <string>

namespace ado { class Recordset; }
namespace forms { class ListControl; class ListView; class FlexGrid; }

namespace Posicion {

// Runs `sql` and hands every row to `fila`; with `identidad`, consecutive rows
// with the same value in that column stand for one instrument and only the
// first is handed over.
void Recorre(const std::string& sql, const char* identidad, const std::function<void(ado::Recordset&)>& fila);

double Numero(ado::Recordset& rs, const char* columna);
std::string Texto(ado::Recordset& rs, const char* columna);
// The column's number written as the accounts are shown (with dashes).
std::string Cuenta(ado::Recordset& rs, const char* columna);
// The column read as plain digits (an internal key).
std::string Clave(ado::Recordset& rs, const char* columna);

// Marker of a deposit row: the relation kind in lower case and a blank when the
// customer is the related person of a known kind; "" for a holder row.
std::string Marca_Deposito(ado::Recordset& rs, int32_t cliente);
// "AH" for a savings account, "DB" for any other kind of account.
std::string Clase_Cuenta(ado::Recordset& rs);
// A loan's class as the grids show it: type identifier, a blank, type
// description, ", ", classification (each trimmed).
std::string Clase_Prestamo(ado::Recordset& rs);
// Balance less transit and pledge (the pledge added back with `pignoracion`);
// 0 without `balance`.
double Disponible(ado::Recordset& rs, bool balance, bool pignoracion);
// The condition that keeps the instruments of the customer, as holder or as
// their related person (deposit views and the loan view).
std::string Del_Cliente(int32_t cliente);
std::string Del_Cliente_Prestamo(int32_t cliente);

// A list box filled with fixed-width rows: the holder's rows before every
// related row, which keep the order they were met in.
class Lista_Fija {
public:
    explicit Lista_Fija(forms::ListControl& lista);
    // `texto` is the row before its key: padded or cut to 100, then `clave`.
    void Agrega(const std::string& texto, const std::string& clave, bool relacionada);
    // At the end, outside the holder-first order.
    void Agrega_Final(const std::string& texto, const std::string& clave);

private:
    forms::ListControl& lista_;
    int32_t relacionadas_ = 0;
};

// One list-view item at the end: kind, number, balance, available, key, class
// (the "TIP", "Id", "Balance", "Disponible", "CODIGO", "Tipo-Clasf" columns).
void Agrega_Vista(forms::ListView& vista, const std::string& tipo, const std::string& numero,
                  const std::string& balance, const std::string& disponible, const std::string& clave,
                  const std::string& clase, const std::string& etiqueta);

// One grid row at the end: columns 0 kind, 2 number, 3 and 4 amounts, 5 class,
// 6 the key, 8 the instrument code; column 1 (the selection mark) stays empty.
void Agrega_Malla(forms::FlexGrid& malla, const std::string& tipo, const std::string& numero,
                  const std::string& monto, const std::string& disponible, const std::string& clase,
                  const std::string& clave, const std::string& codigo);

}  // namespace Posicion
