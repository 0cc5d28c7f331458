// Folders of scanned requirement files under the company's documents root:
// root + "REQUISITOS\" + application number holds an application's saved
// files, root + "REQUISITOS\TEMP\" + work number a workstation's files while
// an application is edited. The folder texts keep the system's backslashes;
// on disk a backslash is a separator. Paths come from the settings and the
// record keys only, and every folder touched must stay under the root's
// REQUISITOS folder: a key or stored folder that would leave it is refused.
#include "loans/tconpre.h"

#include <filesystem>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "loans/requisitos_int.h"
#include "loans/tconpre_int.h"
#include "vb/error.h"
#include "vb/files.h"
#include "vb/strings.h"

using loans::N;

namespace {

constexpr int32_t kSinMensaje = 20000;  // the handler leaves without a word

// The folder text as a path of this machine.
std::string Local(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        if (c == '\\') c = '/';
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    return r;
}

// Refused with its own message; the operation then leaves without another.
[[noreturn]] void Rechaza(std::string_view carpeta) {
    Rutinas::Muestra_Mensaje("La carpeta \"" + std::string(carpeta) +
                             "\" queda fuera de la carpeta de requisitos de la empresa.");
    vb::Raise(kSinMensaje);
}

// Refuses a folder that is not strictly below `base` (both folder texts).
void Exige_Dentro(std::string_view carpeta, std::string_view base) {
    namespace fs = std::filesystem;
    const fs::path c = fs::path(Local(carpeta)).lexically_normal();
    const fs::path b = fs::path(Local(base)).lexically_normal();
    auto ic = c.begin(), ib = b.begin();
    for (; ib != b.end(); ++ib, ++ic) {
        if (ib->empty()) continue;  // the trailing separator of a normalised folder
        if (ic == c.end() || *ic != *ib) Rechaza(carpeta);
    }
    while (ic != c.end() && ic->empty()) ++ic;
    if (ic == c.end()) Rechaza(carpeta);
}

// An application number used as a folder name: one plain component.
void Exige_Clave(const std::string& clave, std::string_view carpeta) {
    const std::string t = vb::Trim(clave);
    if (t.empty() || t == "." || t == ".." || t.find_first_of("\\/:") != std::string::npos) Rechaza(carpeta);
}

void Crea_Carpeta(const std::string& carpeta) {
    std::error_code ec;
    std::filesystem::create_directories(Local(carpeta), ec);
    if (ec) vb::Raise(vb::err::PathNotFound, "No se pudo crear la carpeta \"" + carpeta + "\".");
}

bool Existe(std::string_view carpeta) { return vb::FolderExists(Local(carpeta)); }

// Position of `clave` in `texto`, letter case ignored; npos when absent.
size_t Busca(std::string_view texto, std::string_view clave) { return vb::UCase(texto).find(vb::UCase(clave)); }

}  // namespace

bool TConPre::DocumentosFisicos_ArchivosBorraTemp(int32_t numemaqu, int32_t empresa, std::string_view carpeta) {
    return Rutinas::Protege(
        "DocumentosFisicos_ArchivosBorraTemp",
        [&] {
            const std::string raiz = loans::Raiz_Documentos(empresa);
            std::string folder(carpeta);
            if (folder.empty()) {
                if (raiz.empty()) return;
                folder = raiz + "REQUISITOS\\TEMP\\" + N(numemaqu);
            }
            if (raiz.empty()) Rechaza(folder);
            Exige_Dentro(folder, raiz + "REQUISITOS");
            if (Existe(folder)) vb::DeleteFolder(Local(folder));
        },
        {},
        [](int32_t numero) {
            if (numero != vb::err::BadFileNameOrNumber) return false;
            Rutinas::Err().Clear();
            return true;
        });
}

bool TConPre::DocumentosFisicos_ArchivosGuarda(int32_t numemaqu, int32_t empresa, int32_t solicitud) {
    bool guardado = true;
    const bool ok = Rutinas::Protege("DocumentosFisicos_ArchivosGuarda", [&] {
        std::string numero = "0";
        int32_t tipo = 0;
        {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT NUMESOLI, CODITIPO FROM PR_SOLI WHERE CODISOLI = " + N(solicitud));
            if (!rs.Eof()) {
                numero = LVelm::Valor_Texto(rs(0).Value(), true);
                tipo = static_cast<int32_t>(LVelm::Valor_Numerico(rs(1).Value()));
            }
            rs.Close();
        }
        if (!Rutinas::Select_Existe("SELECT CODITIPO FROM PR_TIPO WHERE CODITIPO = " + N(tipo) + " AND REQUFISI = 1"))
            return;
        const std::string raiz = loans::Raiz_Documentos(empresa);
        if (raiz.empty()) return;
        const std::string guardada = raiz + "REQUISITOS\\" + numero;
        const std::string temporal = raiz + "REQUISITOS\\TEMP\\" + N(numemaqu);
        Exige_Clave(numero, guardada);
        const bool sin_numero = Existe(temporal + "\\0");
        const bool con_numero = Existe(temporal + "\\" + numero);
        if (!sin_numero && !con_numero) {
            guardado = false;
            return;
        }
        // Files gathered before the application had its number go first, so
        // that those gathered under the number win a name they share.
        if (sin_numero) vb::CopyFolder(Local(temporal + "\\0"), Local(guardada), true);
        if (con_numero && numero != "0") vb::CopyFolder(Local(temporal + "\\" + numero), Local(guardada), true);
        if (!DocumentosFisicos_ArchivosBorraTemp(numemaqu, Sesion::Codigo_Empresa, temporal))
            vb::Raise(vb::err::PathFileAccess, "No se pudo borrar la carpeta temporal \"" + temporal + "\".");
    });
    return ok && guardado;
}

bool TConPre::DocumentosFisicos_ArchivosCargaTemp(int32_t numemaqu, int32_t, int32_t tipo, std::string_view estado) {
    return Rutinas::Protege("DocumentosFisicos_ArchivosCargaTemp", [&] {
        std::string carpeta, numero;
        {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT CARPARCH, NUMESOLI FROM QPRTIRF WHERE NUMEMAQU = " + N(numemaqu) +
                                          " AND CODITIPO = " + N(tipo) + " AND ESTASOLI = '" +
                                          Rutinas::Duplica_Comillas(vb::Left(std::string(estado), 1)) +
                                          "' AND ISNULL(ESTABORR, 0) = 0 AND ESTAREQU = 'A' ORDER BY ORDENEST, "
                                          "DESCREFI");
            if (rs.Eof()) {
                rs.Close();
                return;
            }
            carpeta = LVelm::Valor_Texto(rs(0).Value());
            numero = LVelm::Valor_Texto(rs(1).Value(), true);
            rs.Close();
        }
        const std::string raiz = loans::Raiz_Documentos(Sesion::Codigo_Empresa);
        if (raiz.empty() || !Existe(raiz)) return;
        Crea_Carpeta(raiz + "REQUISITOS");
        Crea_Carpeta(raiz + "REQUISITOS\\TEMP");

        // The first row names the application's folder for all of them.
        const std::string clave = "\\REQUISITOS\\" + numero;
        const size_t en = Busca(carpeta, clave);
        const size_t fin = en + clave.size();
        if (en == std::string::npos || Busca(carpeta, "\\REQUISITOS\\TEMP\\") != std::string::npos ||
            (fin < carpeta.size() && carpeta[fin] != '\\'))
            return;
        Exige_Clave(numero, carpeta);
        const std::string guardada = carpeta.substr(0, fin);
        const std::string previo = carpeta.substr(0, en);
        const std::string estacion = previo + "\\REQUISITOS\\TEMP\\" + N(numemaqu);
        const std::string copia = estacion + "\\" + numero;
        Exige_Dentro(guardada, raiz + "REQUISITOS");
        Exige_Dentro(copia, raiz + "REQUISITOS\\TEMP");
        if (Existe(copia)) vb::DeleteFolder(Local(copia));
        if (!Existe(estacion)) Crea_Carpeta(estacion);
        if (!Existe(copia)) Crea_Carpeta(copia);
        if (Existe(guardada)) vb::CopyFolder(Local(guardada), Local(copia), true);
        TDatCon::ConDat().Execute("UPDATE TEMP_PR_SORF SET CARPARCH = REPLACE(CARPARCH, '\\REQUISITOS\\', "
                                  "'\\REQUISITOS\\TEMP\\" +
                                  N(numemaqu) + "\\') WHERE NUMEMAQU = " + N(numemaqu) + " AND CODITIPO = " + N(tipo) +
                                  " AND ESTAREQU = 'A' AND ISNULL(ESTABORR, 0) = 0");
    });
}
