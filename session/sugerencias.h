#pragma once
// The suggestion box of the help menu.
namespace LVelm {

// Asks for a suggestion ("Registro Sugerencias") and appends it to
// "SUGIERE.TXT" in the program folder (user code, user name, text, time
// "hh:mm AM/PM", date "dd/mm/yyyy"), then thanks the user; a file that cannot
// be written is skipped silently. A user who may work during the daily
// closing may instead run a statement written between "SQL" and "SQL" on the
// main database, after confirming; its failure goes to the handler under
// "Sugerencias".
void Sugerencias();

}  // namespace LVelm
