#include "customers/fotos_cliente.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/identity/identidad.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kTrozoGuarda = 16384;
constexpr int32_t kTrozoMuestra = 1638;

std::string N(long long v) { return std::to_string(v); }

// The private folder of this process's picture files, made 0700 on first use
// and removed when the program ends. Its name lives in plain static storage,
// which nothing destroys before the removal runs at exit.
char g_carpeta[4096] = "";

void Borra_Carpeta() {
    std::error_code e;
    if (g_carpeta[0]) fs::remove_all(g_carpeta, e);
}

std::string Carpeta_Privada() {
    static const bool hecha = [] {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string plantilla = (base / "dorvan-fotos-XXXXXX").string();
        if (plantilla.size() >= sizeof g_carpeta || !mkdtemp(plantilla.data())) return false;
        std::snprintf(g_carpeta, sizeof g_carpeta, "%s", plantilla.c_str());
        std::atexit(&Borra_Carpeta);
        return true;
    }();
    return hecha ? std::string(g_carpeta) : std::string();
}

// The file each control shows now, removed when the control shows another.
std::map<const forms::Control*, std::string>& Archivos() {
    static std::map<const forms::Control*, std::string> m;
    return m;
}

void Olvida_Archivo(const forms::Control& control) {
    auto it = Archivos().find(&control);
    if (it == Archivos().end()) return;
    std::remove(it->second.c_str());
    Archivos().erase(it);
}

void Pon_Imagen(forms::Control& control, const std::string& ruta) {
    if (auto* p = dynamic_cast<forms::PictureBox*>(&control)) p->Picture(ruta);
    else if (auto* i = dynamic_cast<forms::Image*>(&control)) i->Picture(ruta);
}

void Limpia_Control(forms::Control& control) {
    Pon_Imagen(control, "");
    control.Tag("");
    Olvida_Archivo(control);
}

std::string Orden(int32_t secuencia, bool atras, bool adelante) {
    if (adelante) return " AND CINTPUB > " + N(secuencia) + " ORDER BY CINTPUB";
    if (atras) return " AND CINTPUB < " + N(secuencia) + " ORDER BY CINTPUB DESC";
    return " AND CINTPUB > " + N(secuencia) + " ORDER BY CINTPUB DESC ";
}

std::string Consulta(int32_t cliente, std::string_view tipo) {
    return "SELECT TOP 1 * FROM [GE_CLFO] WHERE CODICLIE = " + N(cliente) + " AND TIPOFOTO = '" +
           Rutinas::Duplica_Comillas(tipo) + "'";
}

// The image of the first row shown and its sequence taken; without a row,
// the end of the browsing told when the caller was browsing.
void Muestra_Primera(ado::Recordset& rs, forms::Control& control, int32_t& secuencia) {
    if (!rs.Eof()) {
        Limpia_Control(control);
        ado::Field f = rs("FOTOCLIE");
        Rutinas::MuestraFoto(f, control);
        secuencia = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CINTPUB").Value()));
    } else if (secuencia > 0) {
        Rutinas::Muestra_Mensaje("No más fotos");
    }
}

void Foto_Del_Padron(int32_t cliente, forms::Control& control) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT CEDUCLIE FROM GE_CLIE WHERE CODICLIE = " + N(cliente));
    const std::string cedula = rs.Eof() ? std::string() : LVelm::Valor_Texto(rs("CEDUCLIE").Value());
    rs.Close();
    if (vb::Len(Rutinas::Limpia_Mascara(cedula)) != 11) return;
    Rutinas::Conecta_Padron();
    Rutinas::Foto_Padron(cedula, &control);
}

}  // namespace

namespace Rutinas {

void GuardaFoto(ado::Field& campo, std::string_view ruta) {
    Protege("GuardaFoto", [&] {
        campo.Value(vb::Variant(vb::Null));
        std::ifstream f{std::string(ruta), std::ios::binary};
        if (!f) return;
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (bytes.empty()) return;
        const size_t resto = bytes.size() % kTrozoGuarda;
        if (resto > 0) campo.AppendChunk(vb::Variant::Bytes(bytes.substr(0, resto)));
        for (size_t i = resto; i < bytes.size(); i += kTrozoGuarda)
            campo.AppendChunk(vb::Variant::Bytes(bytes.substr(i, kTrozoGuarda)));
    });
}

void MuestraFoto(ado::Field& campo, forms::Control& control) {
    const int32_t tamano = campo.ActualSize();
    if (tamano <= 0) return;
    std::string bytes;
    const int32_t resto = tamano % kTrozoMuestra;
    for (int32_t pedido = resto > 0 ? resto : kTrozoMuestra; static_cast<int32_t>(bytes.size()) < tamano;
         pedido = kTrozoMuestra) {
        const vb::Variant trozo = campo.GetChunk(pedido);
        if (trozo.IsNull() || trozo.IsEmpty()) break;
        bytes += trozo.StringRef();
    }
    const std::string carpeta = Carpeta_Privada();
    if (carpeta.empty()) vb::Raise(75, "No se pudo crear la carpeta temporal de las fotos.");
    std::string ruta = carpeta + "/fotoXXXXXX";
    const int fd = mkstemp(ruta.data());
    if (fd < 0) vb::Raise(75, "No se pudo crear el archivo temporal de la foto.");
    fchmod(fd, 0600);
    size_t escritos = 0;
    while (escritos < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + escritos, bytes.size() - escritos);
        if (n <= 0) break;
        escritos += static_cast<size_t>(n);
    }
    close(fd);
    if (escritos != bytes.size()) {
        std::remove(ruta.c_str());
        vb::Raise(61, "No se pudo escribir la foto en el archivo temporal.");
    }
    Olvida_Archivo(control);
    Archivos()[&control] = ruta;
    Pon_Imagen(control, ruta);
}

ado::Connection& Conexion_Fotos() {
    static ado::Connection con;
    return con;
}

void Conecta_Fotos() {
    Protege("Conecta_Fotos", [&] {
        Conexion_Fotos() = ado::Connection::New();
        if (vb::Trim(Sesion::Base_Datos_Fotos).empty() || vb::Trim(Sesion::Servidor_Fotos).empty()) return;
        forms::DoEvents();
        if (!Conecta_Base(Conexion_Fotos(), Sesion::Base_Datos_Fotos, Sesion::Servidor_Fotos, false,
                          Sesion::Usuario_Fotos, Sesion::Clave_Fotos))
            Muestra_Mensaje("No se pudo lograr la conexión para las fotos del padrón. " + Sesion::Servidor_Fotos + "." +
                            Sesion::Base_Datos_Fotos);
    });
}

void Busca_FotoServidor(int32_t cliente, forms::Control& control, std::string_view tipo, int32_t& secuencia,
                        bool atras) {
    Sin_Reporte([&] {
        ado::Connection& con = Conexion_Fotos();
        if (con.IsNothing() || con.State() != ado::adStateOpen) return;
        ado::Recordset rs;
        Acceso_Datos(rs,
                     "SELECT * FROM [GE_CLFO] WHERE CODICLIE = " + N(cliente) + " AND TIPOFOTO = '" +
                         Duplica_Comillas(tipo) + "'" +
                         (atras ? " AND CINTPUB < " + N(secuencia) + " ORDER BY CINTPUB DESC"
                                : " AND CINTPUB > " + N(secuencia) + " ORDER BY CINTPUB "),
                     &con);
        Muestra_Primera(rs, control, secuencia);
        rs.Close();
    });
}

void Busca_FotoCliente(int32_t cliente, std::string_view tipo, int16_t origen, forms::Control& control,
                       int32_t& secuencia, bool atras, bool adelante) {
    Protege("Busca_FotoCliente", [&] {
        if (origen == 1) Limpia_Control(control);
        if (cliente <= 0) return;
        if (origen == 0 || (origen == 1 && tipo == "F")) {
            ado::Recordset rs;
            Acceso_Datos(rs, Consulta(cliente, tipo) + Orden(secuencia, atras, adelante));
            Muestra_Primera(rs, control, secuencia);
            rs.Close();
        } else if (origen == 1) {
            Foto_Del_Padron(cliente, control);
        } else if (origen == 2) {
            Conecta_Fotos();
            Busca_FotoServidor(cliente, control, tipo, secuencia, atras);
        }
    });
}

void Muestra_FotoCliente(int32_t cliente, std::string_view tipo, int16_t origen, forms::Control& control) {
    Protege("Muestra_FotoCliente", [&] {
        Limpia_Control(control);
        if (cliente <= 0) return;
        if (origen == 0 || (origen == 1 && tipo == "F")) {
            ado::Recordset rs;
            Acceso_Datos(rs, Consulta(cliente, tipo));
            if (!rs.Eof()) {
                ado::Field f = rs("FOTOCLIE");
                MuestraFoto(f, control);
            }
            rs.Close();
        } else if (origen == 1 && tipo == "C") {
            Foto_Del_Padron(cliente, control);
        } else if (origen == 2) {
            Conecta_Fotos();
            int32_t secuencia = 0;
            Busca_FotoServidor(cliente, control, tipo, secuencia, false);
        }
    });
}

}  // namespace Rutinas
