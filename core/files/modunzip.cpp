#include "core/files/modunzip.h"

#include "forms/constants.h"
#include "forms/dialogs.h"
#include "vb/error.h"
#include "zipio/zipio.h"

namespace ModUnZip {

int32_t Unzip(const std::string& archivo, const std::string& carpeta) {
    try {
        return zipio::Extrae(archivo, carpeta);
    } catch (const vb::Error& e) {
        forms::MsgBox("Unzip: " + e.Description(), forms::vbExclamation);
    } catch (const std::exception& e) {
        forms::MsgBox(std::string("Unzip: ") + e.what(), forms::vbExclamation);
    }
    return 0;
}

}  // namespace ModUnZip
