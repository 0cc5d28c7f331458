#pragma once
// Unpacking of the handheld collector's archives.
#include <cstdint>
#include <string>

namespace ModUnZip {

// Extracts every member of the archive into the folder, quietly, overwriting
// existing files and matching names without regard to case. Answers the
// unzip result code (0 success, 1 warning, 2 damaged member, 9 no archive,
// 50 disk error); callers do not look at it, so a failure of the call itself
// is shown as "Unzip: " and the error's description, answering 0.
int32_t Unzip(const std::string& archivo, const std::string& carpeta);

}  // namespace ModUnZip
