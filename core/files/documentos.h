#pragma once
// Documents, files and folders: opening a document with the program the
// desktop associates with it (copied first from a template folder when asked),
// picking a folder, and checking or creating folders. Paths may use the
// original's backslashes; both separators are read.
#include <string>
#include <string_view>

namespace forms { class Form; }

namespace Rutinas {

// Opens `archivo` of `carpeta`, copying it first from `origen` (when given)
// unless the folder holds it already. −1 after an attempt to open, with the
// message of what failed; 0 when the template is missing ("Documento original
// no existe "), when the name is not a plain file name (it may not leave its
// folder), or when the handler says leave (under "Abrir_Documento").
bool Abrir_Documento(std::string_view carpeta, std::string_view archivo, std::string_view origen);
// Opens the file with its program; without one a picture goes to the picture
// editor, and with `puede_crear` the user may create the file empty. −1 after
// an attempt (or when the file may not be created); 0 for an empty path, a
// refused creation or an error ("Archivo no pudo ser cargado").
bool Abre_Archivo(std::string_view ruta, forms::Form* dueno, bool puede_crear);
// The folder the user picks in the folder dialog, "" when cancelled; failures are ignored.
std::string Busca_Carpeta(forms::Form* dueno);
// −1 when the folder exists; otherwise 0 after "El directorio no existe o el
// usuario no tiene acceso " and the folder between apostrophes.
bool Dir_Existe(std::string_view carpeta);
// −1 when every folder level of the path exists. Errors go to the handler
// under "Valida_Ruta" (leave: 0).
bool Valida_Ruta(std::string_view ruta);

}  // namespace Rutinas

namespace LVelm {

// Copies every file of `origen` into `destino` (created level by level),
// replacing files of the same name; nothing when the source holds no file.
// Errors are cleared; the answer is always 0.
bool Copia_Carpeta(std::string_view origen, std::string_view destino);
// −1 when the folder holds at least one file; 0 otherwise and on any error.
bool Carpeta_Tiene_Archivos(std::string_view carpeta);
// The text without / \ : ? " < > |, each CR LF pair a blank: usable as a file name.
std::string Limpia_NombreArchivo(std::string_view texto);
// The text before the path's last separator, "" when it has none.
std::string Carpeta_De_Ruta(std::string_view ruta);
// −1 when the folder exists (or a file of that path does) or was created level
// by level; 0 for a blank path or on error. A path that begins with a
// separator is taken from the root.
bool Crea_Carpeta(std::string_view carpeta);

}  // namespace LVelm
