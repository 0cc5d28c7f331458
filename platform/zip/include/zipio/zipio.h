#pragma once
// Packing and unpacking zip archives as the system asks of them: a list of
// files or a folder packed into one archive (members of the same name
// replaced, others kept), and one archive unpacked into a folder quietly,
// overwriting without asking, matching names without regard to case.
// Member names are UTF-8; names written by Windows tools in the OEM code
// page (850) are read as such.
#include <string>
#include <vector>

namespace zipio {

// Result codes of an unpacking, as the unzip library numbered them.
namespace codigo {
constexpr int Ok = 0;
constexpr int Aviso = 1;           // some member name was unsafe and was cut back into the folder
constexpr int Error = 2;           // some member could not be read (damaged archive)
constexpr int SinArchivo = 9;      // the archive is missing or is not a zip archive
constexpr int ErrorDisco = 50;     // a file or folder could not be written
}  // namespace codigo

// Packs each file under its own name (no folder). Raises vb::Error 53 for a
// missing file and 75 when the archive cannot be written; nothing is left
// half-written in either case.
void Comprime(const std::string& archivo, const std::vector<std::string>& ficheros);

// Packs every file under the folder, with paths relative to it ("a/b.txt").
void ComprimeCarpeta(const std::string& archivo, const std::string& carpeta);

// Unpacks every member into the folder (created when missing). A file that
// exists under the same name in another case is overwritten in place.
// Never raises: answers one of the codes above.
int Extrae(const std::string& archivo, const std::string& carpeta);

// Member names in archive order; raises vb::Error 53 when the archive cannot be opened.
std::vector<std::string> Miembros(const std::string& archivo);

}  // namespace zipio
