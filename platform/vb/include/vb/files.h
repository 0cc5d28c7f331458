#pragma once
// Files by number, as the original wrote them. Text modes keep Windows-1252 on
// disk and UTF-8 in memory, write CR LF and read CR LF, LF or CR as a line end;
// Binary mode moves bytes untouched. Paths are plain paths of this machine.
// Every failure raises vb::Error with the original number: 52 bad file number
// or name, 53 file not found, 54 bad file mode, 55 file already open, 57 device
// I/O, 58 file already exists, 61 disk full, 62 input past end, 67 too many
// files, 70 permission denied, 75 path/file access error, 76 path not found.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vb/date.h"
#include "vb/variant.h"

namespace vb {

enum class OpenMode { Input, Output, Append, Binary };

// Attribute bits of Dir.
inline constexpr int vbNormal = 0;
inline constexpr int vbHidden = 2;
inline constexpr int vbDirectory = 16;

int FreeFile();  // the lowest free number (1..255); none left raises 67
// Open path For mode As #fileNumber. Input of a missing file raises 53, a
// missing folder 76, a number in use 55, a number outside 1..511 52. Output
// empties the file, Append writes at its end, Binary creates it when absent.
void Open(std::string_view path, OpenMode mode, int fileNumber);
void Close(int fileNumber);  // a number not open is ignored, as the original did
void Close();                // every open file (the Close and Reset statements)

bool Eof(int fileNumber);      // EOF(n): Input at the end, Binary after a read past the end
int64_t LOF(int fileNumber);   // length in bytes
int64_t Seek(int fileNumber);  // next byte position, 1-based
void Seek(int fileNumber, int64_t position);  // position < 1 raises 63

std::string LineInput(int fileNumber);  // Line Input #: past the end raises 62
// Print #: the text and CR LF; lineEnd false is the trailing ";".
void Print(int fileNumber, std::string_view text = {}, bool lineEnd = true);
// Write #: texts quoted, numbers as CStr, dates #yyyy-mm-dd#, booleans #TRUE#,
// Null #NULL#, Empty as nothing; comma-separated, CR LF at the end.
void Write(int fileNumber, const std::vector<Variant>& values);

// Binary Get/Put of bytes at a 1-based position (0: the current one). Get
// answers fewer bytes when the file ends first.
std::string Get(int fileNumber, int64_t position, int64_t count);
void Put(int fileNumber, int64_t position, std::string_view bytes);

// Dir(pattern, attributes) answers the first name (no folder) matching the
// pattern's * and ? (case ignored, as the original's file system did), Dir()
// the next one, "" when there are no more. A missing folder answers "".
std::string Dir(std::string_view pattern, int attributes = vbNormal);
std::string Dir();  // without a previous Dir(pattern) raises 5

void Kill(std::string_view pattern);  // wildcards allowed; nothing matched raises 53, an open file 75
void FileCopy(std::string_view source, std::string_view destination);  // an open file raises 70
void Name(std::string_view oldPath, std::string_view newPath);  // Name ... As: destination present raises 58
void MkDir(std::string_view path);   // already there raises 75, parent missing 76
void RmDir(std::string_view path);   // not empty raises 75, missing 76
int64_t FileLen(std::string_view path);     // missing raises 53
Date FileDateTime(std::string_view path);   // last written, local time; missing raises 53
bool FileExists(std::string_view path);     // a file (not a folder) is there
bool FolderExists(std::string_view path);

// Whole folders, as the file-system object copies and deletes them.
// CopyFolder copies the folder's files and sub-folders into `destination`
// (made when missing), replacing files of the same name when `overwrite`, else
// raising 58 at the first; links are not followed. A missing source raises 76.
void CopyFolder(std::string_view source, std::string_view destination, bool overwrite = true);
// DeleteFolder removes the folder and everything below it (links themselves,
// never what they point to); a missing folder raises 76, a file 76 too.
void DeleteFolder(std::string_view path);

// Files that hold rows, logins, settings or logs are not for every local
// account: CreatePrivate makes the file (empty) with exactly `mode`, whatever
// the umask, when it is not there yet; an existing file keeps its own mode.
// False when it could not be made; the caller's own open then says why.
bool CreatePrivate(std::string_view path, unsigned mode = 0600);

}  // namespace vb
