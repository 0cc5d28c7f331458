#include "zipio/zipio.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "vb/error.h"
#include "vb/strings.h"

namespace zipio {

namespace fs = std::filesystem;

namespace {

// Code page 850, 0x80 to 0xFF: what Spanish Windows tools wrote in archives
// without the UTF-8 flag.
constexpr char32_t kCp850[128] = {
    0xc7, 0xfc, 0xe9, 0xe2, 0xe4, 0xe0, 0xe5, 0xe7, 0xea, 0xeb, 0xe8, 0xef, 0xee, 0xec, 0xc4, 0xc5,
    0xc9, 0xe6, 0xc6, 0xf4, 0xf6, 0xf2, 0xfb, 0xf9, 0xff, 0xd6, 0xdc, 0xf8, 0xa3, 0xd8, 0xd7, 0x192,
    0xe1, 0xed, 0xf3, 0xfa, 0xf1, 0xd1, 0xaa, 0xba, 0xbf, 0xae, 0xac, 0xbd, 0xbc, 0xa1, 0xab, 0xbb,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0xc1, 0xc2, 0xc0, 0xa9, 0x2563, 0x2551, 0x2557, 0x255d, 0xa2, 0xa5, 0x2510,
    0x2514, 0x2534, 0x252c, 0x251c, 0x2500, 0x253c, 0xe3, 0xc3, 0x255a, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256c, 0xa4,
    0xf0, 0xd0, 0xca, 0xcb, 0xc8, 0x131, 0xcd, 0xce, 0xcf, 0x2518, 0x250c, 0x2588, 0x2584, 0xa6, 0xcc, 0x2580,
    0xd3, 0xdf, 0xd4, 0xd2, 0xf5, 0xd5, 0xb5, 0xfe, 0xde, 0xda, 0xdb, 0xd9, 0xfd, 0xdd, 0xaf, 0xb4,
    0xad, 0xb1, 0x2017, 0xbe, 0xb6, 0xa7, 0xf7, 0xb8, 0xb0, 0xa8, 0xb7, 0xb9, 0xb3, 0xb2, 0x25a0, 0xa0};

bool EsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = uint8_t(s[i]);
        size_t n;
        if (c < 0x80) n = 0;
        else if ((c >> 5) == 6) n = 1;
        else if ((c >> 4) == 14) n = 2;
        else if ((c >> 3) == 30) n = 3;
        else return false;
        for (size_t k = 1; k <= n; ++k)
            if (i + k >= s.size() || (uint8_t(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

std::string DesdeCp850(const std::string& s) {
    std::string out;
    for (char ch : s) {
        const auto c = uint8_t(ch);
        out += c < 0x80 ? std::string(1, ch) : vb::ChrW(int32_t(kCp850[c - 0x80]));
    }
    return out;
}

std::string NombreMiembro(zip_t* za, zip_uint64_t i) {
    const char* crudo = zip_get_name(za, i, ZIP_FL_ENC_RAW);
    if (!crudo) return {};
    std::string nombre = crudo;
    if (!EsUtf8(nombre)) nombre = DesdeCp850(nombre);
    std::replace(nombre.begin(), nombre.end(), '\\', '/');
    return nombre;
}

struct Cierra {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, Cierra>;

void Agrega(zip_t* za, const fs::path& fichero, const std::string& nombre) {
    std::error_code ec;
    if (!fs::is_regular_file(fichero, ec)) vb::Raise(vb::err::FileNotFound, "File not found: " + fichero.string());
    zip_source_t* src = zip_source_file(za, fichero.c_str(), 0, -1);
    if (!src) vb::Raise(vb::err::PathFileAccess, "Path/File access error: " + fichero.string());
    const zip_int64_t idx = zip_file_add(za, nombre.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (idx < 0) {
        zip_source_free(src);
        vb::Raise(vb::err::PathFileAccess, std::string("Path/File access error: ") + zip_strerror(za));
    }
    const auto mtime = fs::last_write_time(fichero, ec);
    if (!ec) {
        const auto sys = fs::file_time_type::clock::to_sys(mtime);
        zip_file_set_mtime(za, zip_uint64_t(idx), time_t(std::chrono::system_clock::to_time_t(sys)), 0);
    }
}

void Empaca(const std::string& archivo, const std::vector<std::pair<fs::path, std::string>>& lista) {
    int err = 0;
    Zip za(zip_open(archivo.c_str(), ZIP_CREATE, &err));
    if (!za) vb::Raise(vb::err::PathFileAccess, "Path/File access error: " + archivo);
    for (const auto& [ruta, nombre] : lista) Agrega(za.get(), ruta, nombre);
    if (zip_close(za.get()) != 0) {
        const std::string why = zip_strerror(za.get());
        vb::Raise(vb::err::PathFileAccess, "Path/File access error: " + archivo + " (" + why + ")");
    }
    za.release();
}

// Cuts a member's path back into the extraction folder: no root, no drive,
// no "." or "..". Says whether anything was cut.
std::vector<std::string> PartesSeguras(const std::string& nombre, bool& recortado) {
    std::vector<std::string> partes;
    size_t inicio = 0;
    if (nombre.size() >= 2 && nombre[1] == ':') {
        inicio = 2;
        recortado = true;
    }
    if (inicio < nombre.size() && nombre[inicio] == '/') recortado = true;
    for (const auto& p : vb::Split(nombre.substr(inicio), "/")) {
        if (p.empty()) continue;
        if (p == "." || p == "..") {
            recortado = true;
            continue;
        }
        partes.push_back(p);
    }
    return partes;
}

// The entry of `dir` whose name matches `parte` without regard to case, or `parte` itself.
std::string NombreExistente(const fs::path& dir, const std::string& parte) {
    std::error_code ec;
    if (fs::exists(dir / parte, ec)) return parte;
    const std::string buscado = vb::FoldCase(parte);
    for (fs::directory_iterator it(dir, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (vb::FoldCase(n) == buscado && n.size() == parte.size()) return n;
    }
    return parte;
}

}  // namespace

void Comprime(const std::string& archivo, const std::vector<std::string>& ficheros) {
    std::vector<std::pair<fs::path, std::string>> lista;
    for (const auto& f : ficheros) lista.emplace_back(fs::path(f), fs::path(f).filename().string());
    Empaca(archivo, lista);
}

void ComprimeCarpeta(const std::string& archivo, const std::string& carpeta) {
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec)) vb::Raise(vb::err::PathNotFound, "Path not found: " + carpeta);
    std::vector<std::pair<fs::path, std::string>> lista;
    const fs::path propio = fs::weakly_canonical(archivo, ec);
    for (fs::recursive_directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        if (fs::weakly_canonical(it->path(), ec) == propio) continue;  // the archive itself may sit in the folder
        lista.emplace_back(it->path(), fs::relative(it->path(), carpeta, ec).generic_string());
    }
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    Empaca(archivo, lista);
}

int Extrae(const std::string& archivo, const std::string& carpeta) {
    int err = 0;
    Zip za(zip_open(archivo.c_str(), ZIP_RDONLY, &err));
    if (!za) return codigo::SinArchivo;
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (!fs::is_directory(carpeta, ec)) return codigo::ErrorDisco;

    int resultado = codigo::Ok;
    auto peor = [&](int c) { resultado = std::max(resultado, c); };
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_uint64_t i = 0; i < zip_uint64_t(n); ++i) {
        const std::string nombre = NombreMiembro(za.get(), i);
        bool recortado = false;
        const auto partes = PartesSeguras(nombre, recortado);
        if (recortado) peor(codigo::Aviso);
        if (partes.empty()) continue;
        const bool es_carpeta = !nombre.empty() && nombre.back() == '/';

        fs::path destino = carpeta;
        for (size_t k = 0; k < partes.size(); ++k) {
            destino /= NombreExistente(destino, partes[k]);
            if (k + 1 < partes.size() || es_carpeta) {
                fs::create_directories(destino, ec);
                if (!fs::is_directory(destino, ec)) {
                    peor(codigo::ErrorDisco);
                    break;
                }
            }
        }
        if (es_carpeta || resultado == codigo::ErrorDisco) continue;

        zip_file_t* zf = zip_fopen_index(za.get(), i, 0);
        if (!zf) {
            peor(codigo::Error);
            continue;
        }
        // Written beside the target first, so a damaged member never leaves half a file.
        const fs::path temporal = destino.string() + ".zipio-tmp";
        bool ok = true;
        {
            std::ofstream out(temporal, std::ios::binary | std::ios::trunc);
            if (!out) {
                ok = false;
                peor(codigo::ErrorDisco);
            }
            char buf[65536];
            zip_int64_t leidos;
            while (ok && (leidos = zip_fread(zf, buf, sizeof buf)) > 0) out.write(buf, std::streamsize(leidos));
            if (ok && leidos < 0) {
                ok = false;
                peor(codigo::Error);
            }
            if (ok && !out) {
                ok = false;
                peor(codigo::ErrorDisco);
            }
        }
        zip_fclose(zf);
        if (!ok) {
            fs::remove(temporal, ec);
            continue;
        }
        fs::rename(temporal, destino, ec);
        if (ec) {
            fs::remove(temporal, ec);
            peor(codigo::ErrorDisco);
            continue;
        }
        zip_stat_t st;
        if (zip_stat_index(za.get(), i, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME)) {
            const auto t = fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(st.mtime));
            fs::last_write_time(destino, t, ec);
        }
    }
    return resultado;
}

std::vector<std::string> Miembros(const std::string& archivo) {
    int err = 0;
    Zip za(zip_open(archivo.c_str(), ZIP_RDONLY, &err));
    if (!za) vb::Raise(vb::err::FileNotFound, "File not found: " + archivo);
    std::vector<std::string> out;
    const zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_uint64_t i = 0; i < zip_uint64_t(n); ++i) out.push_back(NombreMiembro(za.get(), i));
    return out;
}

}  // namespace zipio
