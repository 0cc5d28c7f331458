#include "session/ffilogi.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/cifrado_login.h"
#include "core/data/origen_datos_ajustes.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/conexiones.h"
#include "core/data/tdatcon.h"
#include "core/errors/auditoria.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "session/ajustes_usuario.h"
#include "session/clave_usuario.h"
#include "session/fabout.h"
#include "session/fcacaus.h"
#include "session/fgemarb.h"
#include "session/fgepass.h"
#include "session/fgevali.h"
#include "session/ffimens.h"
#include "session/ffinota.h"
#include "session/fmensage.h"
#include "session/inicializa_sistema.h"
#include "session/termina_sistema.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/files.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace fs = std::filesystem;

namespace {

std::string& Linea() {
    static std::string linea;
    return linea;
}

bool& Modo_Entrada() {
    static bool interactivo = false;
    return interactivo;
}

std::string Cadena(std::string_view login, std::string_view clave, std::string_view base, std::string_view servidor) {
    using Rutinas::Valor_Conexion;
    return "Provider = SQLOLEDB.1; Persist Security Info = False; User ID = " + Valor_Conexion(login) +
           "; Password = " + Valor_Conexion(clave) + "; Initial Catalog = " + Valor_Conexion(base) +
           "; Data Source = " + Valor_Conexion(servidor) +
           "; Connect Timeout = 60; Application Name = 'Sistema Dorvanesco'";
}

std::string Programa(std::string_view nombre) {
    return (fs::path(Sesion::Carpeta_Programa()) / std::string(nombre)).string();
}

// Whole numbers of the command line: digits with an optional sign, in range.
std::optional<int64_t> Entero(const std::string& s, int64_t minimo, int64_t maximo) {
    if (s.empty()) return std::nullopt;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size() || s.size() > 12) return std::nullopt;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return std::nullopt;
    const int64_t v = std::stoll(s);
    if (v < minimo || v > maximo) return std::nullopt;
    return v;
}

// The collector identifier as part of the run log's file name: it comes from
// outside, so a separator or a character no file name may hold becomes "_"
// (the log stays inside its folder), and it is cut so that the name stays
// within what a file system accepts. A byte above 0x7F is kept only as part of
// a whole, well-formed character: a lead byte without its continuation bytes
// becomes "_" alone and the bytes after it are looked at one by one.
std::string Parte_Nombre_Archivo(std::string_view texto) {
    constexpr size_t kMaximo = 120;
    std::string out;
    for (size_t i = 0; i < texto.size();) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        for (size_t k = 1; n > 1 && k < n; ++k)
            if (i + k >= texto.size() || (static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) n = 0;
        const size_t ancho = n == 0 ? 1 : n;
        if (out.size() + ancho > kMaximo) break;
        if (n == 0 || (n == 1 && (c < 32 || c == 127 ||
                                  std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)))
            out += '_';
        else
            out.append(texto.substr(i, n));
        i += ancho;
    }
    return out;
}

// A command-line field as it may reach a log: a control character (a line
// break would start a line of its own) becomes "?".
std::string Sin_Controles(std::string_view texto) {
    std::string out(texto);
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) c = '?';
    }
    return out;
}

// How long the unattended run waits for a lock another session holds before
// it stops: DORVAN_ESPERA_BLOQUEO seconds, 60 unless set to a whole number
// from 1 to 1700.
int Espera_Bloqueo() {
    const char* v = std::getenv("DORVAN_ESPERA_BLOQUEO");
    if (v == nullptr) return 60;
    const auto n = Entero(v, 1, 1700);
    return n ? static_cast<int>(*n) : 60;
}

}  // namespace

void Ffilogi::Establece_Linea_Comandos(std::string linea) { Linea() = std::move(linea); }
void Ffilogi::Establece_Modo_Entrada(bool interactivo) { Modo_Entrada() = interactivo; }

Ffilogi::Ffilogi() : Form("Ffilogi") {
    Caption("Control Entrada.-");
    Frame1.Visible(true);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Lusua, &Usua, &Lclave, &Clave, &cmdOK, &cmdCancel,
                                                                     &Bempresas})
        c->Container(&Frame1);
    Lusua.Caption("Usuario");
    Lclave.Caption("Contraseña");
    // It does nothing: a person is not offered it.
    Bempresas.Visible(false);
    cmdOK.Caption("&Aceptar");
    cmdOK.Default(true);
    cmdCancel.Caption("&Cancelar");
    cmdCancel.Cancel(true);
    Clave.PasswordChar("*");
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    Usua.GotFocus = [this] { Rutinas::Selecciona_Texto(&Usua); };
    Clave.GotFocus = [this] { Rutinas::Selecciona_Texto(&Clave); };
}

void Ffilogi::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        termina_al_descargar_ = true;
        Visible(false);
        std::string login, clave;
        Busca_Ruta_Datos(login, clave);
        int16_t tipo = 0;
        if (!Valida_Base_Datos(tipo)) {
            Rutinas::Muestra_Mensaje("Base de datos no pudo abrirse. VERIFIQUE");
            Sale(Rutinas::Salida_Base_No_Abre, "Base de datos no pudo abrirse. VERIFIQUE");
        }
        Sesion::Proceso_Automatico = false;
        std::string ultimo;
        Rutinas::Ultimo_Usuario("B", ultimo);
        Usua.Text(ultimo);
        Busca_Usuario();
    });
}

void Ffilogi::Form_Activate() {
    Usua.Locked(false);
    if (!Usua.Text().empty() && Frame1.Visible()) Rutinas::Pone_Foco(&Clave, nullptr);
}

void Ffilogi::Form_Unload(int16_t& Cancel) {
    (void)Cancel;
    Rutinas::Sin_Reporte([] {
        if (TDatCon::ConRep().State() != ado::adStateClosed) TDatCon::ConRep().Close();
    });
    if (termina_al_descargar_ && !Rutinas::Terminando()) Termina(codigo_salida_, motivo_salida_);
}

void Ffilogi::Sale(int codigo, const std::string& motivo) {
    codigo_salida_ = codigo;
    motivo_salida_ = motivo;
    forms::Unload(*this);
    Termina(codigo, motivo);
}

void Ffilogi::Termina(int codigo, const std::string& motivo) {
    if (codigo == 0 || motivo.empty()) Rutinas::Termina_Programa(codigo);
    // The login's refusals have their own line in the run log already.
    Rutinas::Termina_Con_Motivo(codigo, motivo, codigo != 1);
}

void Ffilogi::Busca_Ruta_Datos(std::string& login, std::string& clave) {
    using namespace Sesion;
    // Error 5 skips the failing step; any other goes to the handler.
    auto paso = [](auto&& f) {
        return Rutinas::Protege("Busca_Ruta_Datos", f, {}, [](int32_t n) { return n == 5; });
    };
    paso([&] {
        if (login.empty() || clave.empty()) {
            std::string l, c;
            Inicio_Sesion::Login_Instalacion(l, c);
            if (login.empty()) login = l;
            if (clave.empty()) clave = c;
        }
        Servidor_Principal = AjustesInstalacion::Servidor_Defecto();
        Servidor_Reportes = Servidor_Principal;
        Base_Datos_Principal = "Dorvan";
        Base_Datos_Reportes = "DorvRep";
    });
    bool leido = true;
    paso([&] {
        const std::string ruta = Programa("RREMOTA.RUT");
        std::error_code ec;
        if (!fs::is_regular_file(ruta, ec)) return;
        std::ifstream f(ruta, std::ios::binary);
        std::vector<std::string> lineas;
        std::string l;
        while (lineas.size() < 4 && std::getline(f, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lineas.push_back(vb::FromCp1252(l));
        }
        if (lineas.empty()) {
            leido = false;
            throw vb::Error(62, "Se ha intentado leer más allá del final del archivo: RREMOTA.RUT", "Busca_Ruta_Datos");
        }
        Servidor_Principal = lineas[0];
        if (lineas.size() > 1) Servidor_Reportes = lineas[1];
        if (lineas.size() > 2 && !vb::Trim(lineas[2]).empty()) Base_Datos_Principal = vb::Trim(lineas[2]);
        if (lineas.size() > 3 && !vb::Trim(lineas[3]).empty()) Base_Datos_Reportes = vb::Trim(lineas[3]);
    });
    if (!leido) return;  // the handler left: no connection string is built
    paso([&] {
        Base_Datos_Importacion = Base_Datos_Principal;
        Base_Datos_Defecto = Base_Datos_Principal;
        Servidor_Defecto = Servidor_Principal;
        Login_Base_Datos.clear();
        Clave_Base_Datos.clear();
        Cadena_Conexion = Cadena(login, clave, Base_Datos_Principal, Servidor_Principal);
        Cadena_Conexion_Reportes = Cadena(login, clave, Base_Datos_Reportes, Servidor_Reportes);
        Ruta_Reportes = Programa("rpt") + "/";
        Ruta_Documentos = Programa("Document") + "/";
        Ruta_Cartas = Ruta_Documentos + "Cartas/";
        Ruta_Contratos = Ruta_Documentos + "Contratos/";
    });
}

bool Ffilogi::Valida_Base_Datos(int16_t& tipo) {
    tipo = 0;
    if (Sesion::Cadena_Conexion.empty()) return false;
    try {
        {
            ado::Connection prueba = ado::Connection::New();
            prueba.ConnectionTimeout(TDatCon::Tiempo_Conexion);
            prueba.Open(Sesion::Cadena_Conexion);
            prueba.Close();
        }
        if (TDatCon::ConDat().State() != ado::adStateClosed) TDatCon::ConDat().Close();
        if (TDatCon::ConRep().State() != ado::adStateClosed) TDatCon::ConRep().Close();
        TDatCon::Parametros_Iniciales();
        TDatCon::ConDat().Open(Sesion::Cadena_Conexion);
        TDatCon::ConRep().Open(Sesion::Cadena_Conexion_Reportes);
        TDatCon::Parametros_PorDefecto();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CODIUSUA FROM SE_USUA ORDER BY CODIUSUA");
        return true;
    } catch (...) {
        Rutinas::Err().Clear();
        return false;
    }
}

void Ffilogi::Busca_Usuario() {
    const std::string linea = vb::Trim(Linea());
    if (linea.empty()) {
        if (Modo_Entrada()) return;  // a person will type the login
        // A scheduler that lost the argument must not take the run for done.
        Sale(Rutinas::Salida_Linea_Comandos,
             "falta la línea de comandos (USUARIO,CLAVE,EMPRESA,COBRADOR,CODCOBR,GRUPO,MAQUINA) y no hay una "
             "terminal donde entrar; no se hizo nada");
    }
    // Fields 1 to 6 up to the next comma; field 7 the rest of the line.
    std::vector<std::string> campos;
    size_t desde = 0;
    while (campos.size() < 6) {
        const size_t coma = linea.find(',', desde);
        if (coma == std::string::npos) break;
        campos.push_back(vb::Trim(linea.substr(desde, coma - desde)));
        desde = coma + 1;
    }
    campos.push_back(vb::Trim(linea.substr(desde)));
    // Every field but the password can reach a log (the password never does,
    // and must stay as typed to be checked).
    for (size_t i = 0; i < campos.size(); ++i)
        if (i != 1) campos[i] = Sin_Controles(campos[i]);

    Sesion::Corrida_Importacion = true;
    ado::SetWaitLimit(Espera_Bloqueo());
    std::error_code ec;
    fs::create_directories(Programa("LogDescarga"), ec);
    const std::string cobrador = Parte_Nombre_Archivo(campos.size() > 3 ? campos[3] : std::string());
    Sesion::Archivo_Log_Corrida = "LogDescarga/Descarga_" + vb::Format(vb::Today(), "ddmmyyyy") + "_" + cobrador + ".log";
    {
        vb::CreatePrivate(Programa(Sesion::Archivo_Log_Corrida), 0640);
        std::ofstream f(Programa(Sesion::Archivo_Log_Corrida), std::ios::app | std::ios::binary);
        f << " \r\n--------------------------------\r\n";
    }
    // The password never reaches the log: the second field is left empty.
    std::string registrada = campos[0];
    if (campos.size() > 1) {
        const size_t primera = linea.find(',');
        const size_t segunda = linea.find(',', primera + 1);
        registrada = linea.substr(0, primera) + ",";
        if (segunda != std::string::npos) registrada += linea.substr(segunda);
    }
    Sesion::Procedimiento_Actual = "Busca_Usuario";
    Rutinas::Registra_Log(1, "Inicio TRASVOLET: Filogi. " + Sin_Controles(registrada));

    // Seven fields, none empty (nobody can type a missing login or password
    // into an unattended run); the numbers whole numbers in range.
    bool bien = campos.size() == 7;
    for (size_t i = 0; bien && i < campos.size(); ++i) bien = !campos[i].empty();
    std::optional<int64_t> empresa, cob, grupo, maquina;
    if (bien) {
        empresa = Entero(campos[2], INT32_MIN, INT32_MAX);
        cob = Entero(campos[4], INT16_MIN, INT16_MAX);
        grupo = Entero(campos[5], INT32_MIN, INT32_MAX);
        maquina = Entero(campos[6], INT32_MIN, INT32_MAX);
        bien = empresa && cob && grupo && maquina;
    }
    if (!bien) {
        Sesion::Procedimiento_Actual = "Busca_Usuario";
        const std::string motivo =
            "Línea de comandos inválida: se esperan siete campos separados por comas (usuario, clave, empresa, "
            "cobrador, código de cobrador, grupo, máquina), ninguno vacío y los numéricos con números enteros";
        Rutinas::Err().Set(5, motivo, "Busca_Usuario");
        Rutinas::Maneja_Error(5);
        Sale(Rutinas::Salida_Linea_Comandos, motivo);
    }
    Empresa_Importacion = static_cast<int32_t>(*empresa);
    Cobrador_Importacion = campos[3];
    Codigo_Cobrador = static_cast<int16_t>(*cob);
    Codigo_Grupo = static_cast<int32_t>(*grupo);
    Numero_Maquina = static_cast<int32_t>(*maquina);
    Usua.Text(campos[0]);
    Clave.Text(campos[1]);
    cmdOK_Click();
}

void Ffilogi::cmdOK_Click() {
    if (Usua.Text().empty() || Clave.Text().empty()) return;
    bool sigue = false;
    Rutinas::Protege("cmdOK_Click", [&] {
        Sesion::Corrida_Importacion = true;
        const std::string login = Usua.Text();
        const std::string clave = Clave.Text();
        ado::Recordset rs;
        if (!LVelm::Valida_Usuario(rs, login, LVelm::Codifica_Clave(clave))) {
            Rutinas::Auditoria_Espe_Reg("USU", "EVENTO", "ENTRADA FALLIDA", login, "", "", "", "", "", "");
            Rutinas::Pone_Foco(&Clave, nullptr);
            Sale(1, "la entrada fue rechazada: la clave no pasó la verificación");
        }
        // The users of the system are logins of the server too: both must accept the password.
        if (rs.Eof() || !LVelm::Valida_Login_Servidor(login, clave)) {
            Clave.Text("");
            Rutinas::Pone_Foco(&Clave, nullptr);
            Rutinas::Registra_Log(1, "Usuario o clave incorrecta, verifique las credenciales");
            Sale(1, "Usuario o clave incorrecta, verifique las credenciales");
        }
        auto f = [&](const char* c) { return rs.Fields()(c).Value(); };
        if (LVelm::Valor_Texto(f("ESTAUSUA")) != "A") {
            Rutinas::Auditoria_Espe_Reg("USU", "EVENTO", "USUARIO DESACTIVO", login, "", "", "", "", "", "");
            Clave.Text("");
            Rutinas::Registra_Log(1, "Usuario está incactivo");
            Rutinas::Pone_Foco(&Clave, nullptr);
            return;
        }
        const int32_t automatico = static_cast<int32_t>(LVelm::Valor_Numerico(f("USUAAUTO")));
        if (automatico == 1 && !Sesion::Proceso_Automatico) {
            Rutinas::Registra_Log(1, "Se inició con un usuario para procesos automáticos y no existe ningún proceso automático");
            Sale(1, "Se inició con un usuario para procesos automáticos y no existe ningún proceso automático");
        }
        if (Sesion::Proceso_Automatico && automatico == 0) {
            Rutinas::Registra_Log(1, "Usuario no es de procesos automáticos");
            Sale(1, "Usuario no es de procesos automáticos");
        }
        Sesion::Usuario_Login = login;
        Sesion::Clave_Usuario = clave;
        Sesion::Nombre_Usuario = LVelm::Valor_Texto(f("NOMBUSUA"));
        Sesion::Codigo_Usuario = static_cast<int32_t>(LVelm::Valor_Numerico(f("CODIUSUA")));
        rs.Close();
        sigue = true;
    });
    if (!sigue) return;
    Inicia_Importacion();
    Rutinas::Sin_Reporte([&] {
        Visible(false);
        Tag("NO");
    });
}

void Ffilogi::Inicia_Importacion() {
    std::shared_ptr<forms::Form> importa;
    bool cargada = Rutinas::Protege("Inicia_Importacion", [&] {
        importa = forms::Create("Fadmpri");
        forms::Load(*importa);
    });
    if (!cargada || !importa) {
        Sale(Rutinas::Salida_Corrida_Detenida, "la ventana de importación no pudo cargarse: " + Rutinas::Texto_Error());
    }
    if (!LVelm::Inicializa_Sistema(false)) {
        Sale(1, "la sesión no pudo iniciarse (vea el registro de la corrida)");
    }
    // A company the installation does not have would leave the run working
    // in whichever company the session opened in: nothing is done for it. A
    // person who logged in at the window named none.
    bool empresa_existe = Modo_Entrada();
    const bool leida = empresa_existe || Rutinas::Protege("Inicia_Importacion", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODIEMPR FROM AD_EMPR WHERE CODIEMPR = " + std::to_string(Empresa_Importacion));
        empresa_existe = !rs.Eof();
    });
    if (!leida || !empresa_existe) {
        const std::string motivo = !leida ? "no se pudo leer la empresa " + std::to_string(Empresa_Importacion) + ": " +
                                                Rutinas::Texto_Error()
                                          : "La empresa " + std::to_string(Empresa_Importacion) +
                                                " de la línea de comandos no existe; no se importó nada";
        Sesion::Procedimiento_Actual = "Inicia_Importacion";
        // The import window is not unloaded: its unloading ends the run as one that went through.
        Rutinas::Termina_Con_Motivo(leida ? Rutinas::Salida_Dato_Desconocido : Rutinas::Salida_Corrida_Detenida,
                                    motivo);
    }
    Rutinas::Protege("Inicia_Importacion", [&] {
        Sesion::Codigo_Empresa = Empresa_Importacion;
        auto* idecob = dynamic_cast<forms::TextBox*>(importa->FindControl("idecob"));
        if (idecob) idecob->Text(Cobrador_Importacion);
        importa->Member("codigoCobrador", vb::Variant(Codigo_Cobrador));
        importa->Member("codigoGrupo", vb::Variant(Codigo_Grupo));
        importa->Member("numeroMaquina", vb::Variant(Numero_Maquina));
        importa->Member("BaseDeDatosDefault", vb::Variant(Base_Datos_Defecto));
        importa->Member("ServidorDefault", vb::Variant(Servidor_Defecto));
        auto* registra = dynamic_cast<forms::CommandButton*>(importa->FindControl("Bregistra"));
        if (registra) registra->Value(true);
    });
    // Unloading the import window ends the program.
    forms::Unload(*importa);
    Termina(0);
}

bool Ffilogi::Valida_proceso() {
    int encontrados = 0;
    bool otro = false;
    std::error_code ec;
    for (const auto& d : fs::directory_iterator("/proc", ec)) {
        std::ifstream f(d.path() / "comm");
        std::string nombre;
        if (!f || !std::getline(f, nombre)) continue;
        if (vb::LCase(vb::Trim(nombre)).find("pda_import_dorvan") == std::string::npos) continue;
        if (++encontrados < 2) continue;
        otro = true;
        vb::CreatePrivate(Programa("Descarga.log"), 0640);
        std::ofstream log(Programa("Descarga.log"), std::ios::app | std::ios::binary);
        log << vb::Format(vb::Now(), "dd/mm/yyyy") << "  " << vb::Format(vb::Now(), "hh:nn:ss") << "  "
            << vb::ToCp1252("El proceso ya se está ejecutando") << "\r\n";
    }
    return otro;
}

void Ffilogi::cmdCancel_Click() {
    termina_al_descargar_ = true;
    forms::Unload(*this);
}

namespace Inicio_Sesion {
void Login_Instalacion(std::string& login, std::string& clave) {
    login = AjustesInstalacion::Login_Defecto();
    clave = AjustesInstalacion::Clave_Defecto();
    if (!login.empty()) return;
    std::string l, c;
    TConLDe lector;
    if (lector.Login_BuscarLogin(l, c) && !l.empty()) {
        login = l;
        clave = c;
    }
}

void Registra_Ventanas() {
    forms::Register<Ffilogi>("Ffilogi");
    Registra_Fabout();
    Registra_Fgevali();
    Registra_Fgepass();
    Registra_Fcacaus();
    Registra_Ffimens();
    Registra_Fmensage();
    Registra_Ffinota();
    Registra_Fgemarb();
}

void Oculta_Clave(int argc, char** argv) {
    std::string linea;
    std::vector<size_t> inicio;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) linea += ' ';
        inicio.push_back(linea.size());
        linea += argv[i];
    }
    const size_t primera = linea.find(',');
    if (primera == std::string::npos) return;
    size_t segunda = linea.find(',', primera + 1);
    if (segunda == std::string::npos) segunda = linea.size();
    for (int i = 1; i < argc; ++i) {
        const size_t desde = inicio[static_cast<size_t>(i - 1)];
        for (size_t k = 0; argv[i][k] != '\0'; ++k)
            if (desde + k > primera && desde + k < segunda) argv[i][k] = 'x';
    }
}
}  // namespace Inicio_Sesion
