#include "startup_entorno.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/origen_datos_ajustes.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "forms/form.h"
#include "session/clave_usuario.h"
#include "session/ffilogi.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace fs = std::filesystem;

namespace arranque {

namespace {

[[noreturn]] void FinDePrueba(int codigo) { throw Rutinas::Fin_Programa{codigo}; }

std::vector<std::string> Lineas(const std::string& ruta) {
    std::vector<std::string> out;
    std::ifstream f(ruta, std::ios::binary);
    std::string l;
    while (std::getline(f, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(vb::FromCp1252(l));
    }
    return out;
}

std::string Literal(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return "'" + out + "'";
}

}  // namespace

Vista_Importacion g_vista;

FadmpriDePrueba::FadmpriDePrueba() : Form("Fadmpri") {
    Expose("codigoCobrador", codigoCobrador);
    Expose("codigoGrupo", codigoGrupo);
    Expose("numeroMaquina", numeroMaquina);
    Expose("BaseDeDatosDefault", BaseDeDatosDefault);
    Expose("ServidorDefault", ServidorDefault);
    Bregistra.Click = [this] {
        g_vista = {codigoCobrador, codigoGrupo, numeroMaquina, Sesion::Codigo_Empresa, idecob.Text(),
                   BaseDeDatosDefault.ToString(), ServidorDefault, g_vista.registros + 1};
    };
}

Corrida::Corrida() {
    Sesion::Reinicia();
    TDatCon::Reinicia();
    forms::Reset();
    AjustesInstalacion::Reinicia();
    AjustesInstalacion::Establece_Servidor_Defecto(srv.Server());
    AjustesInstalacion::Establece_Login_Defecto(srv.Login());
    AjustesInstalacion::Establece_Clave_Defecto(srv.Password());
    programa = srv.Root() + "/programa";
    fs::create_directories(programa);
    Sesion::Ruta_Programa = programa;
    setenv("DORVAN_AJUSTES_USUARIO", (programa + "/usuario").c_str(), 1);
    Rutinas::Establece_Fin_Programa(&FinDePrueba);
    Inicio_Sesion::Registra_Ventanas();
    Ffilogi::Establece_Modo_Entrada(false);
}

Corrida::~Corrida() {
    forms::Reset();
    TDatCon::Reinicia();
    Rutinas::Establece_Fin_Programa(nullptr);
    AjustesInstalacion::Reinicia();
    Ffilogi::Establece_Linea_Comandos("");
    unsetenv("DORVAN_AJUSTES_USUARIO");
    Sesion::Reinicia();
}

void Corrida::Empresa() {
    srv.Exec("SET IDENTITY_INSERT AD_EMPR ON\nINSERT INTO AD_EMPR (CODIEMPR, IDENEMPR, NOMBEMPR) VALUES (1, 'COOP', "
             "'Cooperativa Uno')\nSET IDENTITY_INSERT AD_EMPR OFF\n"
             "SET IDENTITY_INSERT GE_SUCU ON\nINSERT INTO GE_SUCU (CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU) VALUES (1, 1, "
             "'PRIN', 'Principal')\nSET IDENTITY_INSERT GE_SUCU OFF");
}

int32_t Corrida::Usuario(const std::string& login, const std::string& clave, const std::string& estado,
                         const std::string& bloqueo, int automatico) {
    srv.AddLogin(login, clave);
    srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA, CLAVUSUA, TIPOUSUA, ESTAUSUA, ESTABLOQ, USUAAUTO, ULTIEMPR, "
             "ULTISUCU) VALUES (" + Literal(login) + ", 'Usuario ' + " + Literal(login) + ", " +
             Literal(LVelm::Codifica_Clave(clave)) + ", 2, " + Literal(estado) + ", " + Literal(bloqueo) + ", " +
             std::to_string(automatico) + ", 1, 1)");
    const int32_t codigo = srv.Value("SELECT MAX(CODIUSUA) FROM SE_USUA").ToLong();
    srv.Exec("INSERT INTO SE_USEM (CODIUSUA, CODIEMPR) VALUES (" + std::to_string(codigo) + ", 1)\n"
             "INSERT INTO SE_USSU (CODIUSUA, CODISUCU) VALUES (" + std::to_string(codigo) + ", 1)");
    return codigo;
}

std::optional<int> Corrida::Ejecuta(const std::string& linea) {
    Ffilogi::Establece_Linea_Comandos(linea);
    try {
        auto ventana = forms::Create("Ffilogi");
        forms::Load(*ventana);
        return std::nullopt;
    } catch (const Rutinas::Fin_Programa& fin) {
        return fin.codigo;
    }
}

std::vector<std::string> Corrida::Log_Corrida() const {
    if (Sesion::Archivo_Log_Corrida.empty()) return {};
    return Lineas(programa + "/" + Sesion::Archivo_Log_Corrida);
}

std::vector<std::string> Corrida::Log_Movil() const {
    return Lineas(programa + "/ProcesoSmartPhoneImport" + vb::Format(vb::Today(), "yyyymmdd") + ".LOG");
}

std::vector<std::string> Corrida::Textos_Corrida() const {
    std::vector<std::string> out;
    for (const auto& l : Log_Corrida()) {
        // "DD/MM/YYYY,HH:MM:SS MSG:texto MOD:proc" or "DD/MM/YYYY,HH:MM:SS,texto"
        if (l.size() > 20 && l[2] == '/' && l[10] == ',') out.push_back(l.substr(19));
        else out.push_back(l);
    }
    return out;
}

}  // namespace arranque
