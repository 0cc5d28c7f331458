#include "core/data/cifrado_login.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/data/cifrado_login_int.h"
#include "core/data/origen_datos_ajustes.h"
#include "core/errors/maneja_error.h"
#include "forms/dialogs.h"
#include "vb/error.h"
#include "vb/strings.h"

std::string TConLDe::Login_Desencriptar_DesrellenarTODO(const std::string& ruta, std::string_view key,
                                                        int16_t relleno) {
    using namespace cifrado_int;
    std::string resultado;
    Rutinas::Protege("Login_Desencriptar_DesrellenarTODO", [&] {
        resultado.clear();
        std::ifstream in(ruta, std::ios::binary);
        if (!in) vb::Raise(vb::err::FileNotFound, "File not found: " + ruta);
        const std::string datos((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) vb::Raise(vb::err::DeviceIO, "Device I/O error: " + ruta);
        if (datos.size() < 8 || datos.compare(0, 3, "enc") != 0) return;
        const int algoritmo = uint8_t(datos[3]);
        const int b = TamanoBloque(algoritmo);
        if (b == 0) return;
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t(uint8_t(datos[4 + size_t(i)])) << (8 * i);
        const auto n = int32_t(bits);
        // The check block tells a wrong key or a damaged file from a good one.
        if (datos.size() < size_t(8 + b) || datos.compare(8, size_t(b), BytesDigest(algoritmo, Semilla(key, n))) != 0)
            return;

        std::string padded;
        padded.reserve(datos.size() - size_t(8 + b));
        int32_t contador = ~n;
        for (size_t pos = size_t(8 + b); pos < datos.size(); pos += size_t(b)) {
            const size_t largo = std::min(size_t(b), datos.size() - pos);
            const std::string flujo = BytesDigest(algoritmo, Semilla(key, contador));
            for (size_t i = 0; i < largo; ++i) padded += char(datos[pos + i] ^ flujo[i]);
            ++contador;
            forms::DoEvents();
        }
        // Character i (from 1) stands after P + i - 1 random ones.
        std::string plano;
        const int64_t p = relleno;
        for (int64_t i = 1;; ++i) {
            const int64_t posicion = i * p + i * (i + 1) / 2 - 1;
            if (posicion < 0 || posicion >= int64_t(padded.size())) break;
            plano += padded[size_t(posicion)];
        }
        resultado = vb::FromCp1252(plano);
    });
    return resultado;
}

void TConLDe::Desencriptar_Desrellenar(const std::string& ruta, std::string_view key, int16_t relleno,
                                       std::string& linea1, std::string& linea2) {
    const std::string texto = Login_Desencriptar_DesrellenarTODO(ruta, key, relleno);
    if (texto.empty()) return;
    const auto lineas = vb::Split(texto, vb::vbCrLf);
    linea1 = vb::Trim(lineas[0]);
    // A file of a single line has no password: it stays as it was.
    if (lineas.size() > 1) linea2 = vb::Trim(lineas[1]);
}

bool TConLDe::Login_BuscarLogin(std::string& usuario, std::string& clave) {
    usuario.clear();
    clave.clear();
    if (!Login_ExisteArchivo()) return false;
    Desencriptar_Desrellenar(cifrado_int::RutaPrograma(cifrado_int::kArchivoLogin),
                             AjustesInstalacion::Clave_Cifrado(), cifrado_int::kRelleno, usuario, clave);
    return true;
}

std::string TConLDe::Archivo_BuscarDatos(const std::string& archivo) {
    const std::string ruta = archivo.empty() ? cifrado_int::RutaPrograma(cifrado_int::kArchivoLogin) : archivo;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) return {};
    return Login_Desencriptar_DesrellenarTODO(ruta, AjustesInstalacion::Clave_Cifrado(), cifrado_int::kRelleno);
}

bool TConLDe::Login_ExisteArchivo() {
    std::error_code ec;
    return std::filesystem::is_regular_file(cifrado_int::RutaPrograma(cifrado_int::kArchivoLogin), ec);
}
