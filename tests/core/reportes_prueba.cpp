#include "reportes_prueba.h"

#include <cstdio>

namespace prueba {

std::string Salida(const std::string& comando) {
    std::string out;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::string Texto_Pdf(const std::string& pdf) { return Salida("pdftotext -layout '" + pdf + "' - 2>/dev/null"); }

}  // namespace prueba
