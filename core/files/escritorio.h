#pragma once
// The workstation's desktop as the document routines use it: the program it
// associates with a file, starting a program on a file without waiting for
// it, and its own opening of a file. The default asks the desktop's opener
// (xdg-open) and only when a person sits at a screen; tests install their own.
#include <memory>
#include <string>

namespace Escritorio {

class Shell {
public:
    virtual ~Shell();
    // The program that opens the file, "" when the desktop knows none.
    virtual std::string Programa_Asociado(const std::string& archivo) = 0;
    // Starts `programa` with the file as its argument; false when it could not start.
    virtual bool Ejecuta(const std::string& programa, const std::string& archivo, bool visible) = 0;
    // The desktop opens the file itself; false when it could not.
    virtual bool Abre(const std::string& archivo, bool visible) = 0;
};

// nullptr puts the default back.
void Establece(std::shared_ptr<Shell> shell);
Shell& Actual();

// The installation's word processor and picture editor, the programs the
// document routines fall back on: DORVAN_PROCESADOR_TEXTO ("WINWORD.EXE") and
// DORVAN_EDITOR_IMAGENES ("C:\WINDOWS\system32\mspaint.exe").
std::string Procesador_Texto();
std::string Editor_Imagenes();

}  // namespace Escritorio
