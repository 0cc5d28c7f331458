#include "collections/fadmpri.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "session/clave_usuario.h"
#include "session/ffilogi.h"
#include "session/empresa_sucursal.h"
#include "session/inicializa_sistema.h"
#include "session/termina_sistema.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace fs = std::filesystem;

namespace {

const char* const kListaEmpresas = "SELECT NOMBBDAT, NOMBSERV, NOMBEMPR, CODIEMPR FROM AD_PDAF ORDER BY NOMBSERV, NOMBBDAT";

std::string Texto(const ado::Recordset& rs, const char* campo) { return LVelm::Valor_Texto(rs.Fields()(campo).Value()); }
int32_t Numero(const ado::Recordset& rs, const char* campo) {
    return static_cast<int32_t>(LVelm::Valor_Numerico(rs.Fields()(campo).Value()));
}

void Log(std::string_view texto) { Rutinas::Registra_Log(1, texto); }

}  // namespace

Fadmpri::Fadmpri() : Form("Fadmpri") {
    Caption("Importación de PDA - Dorvan");
    Bregistra.Caption("&Registrar");
    BSalida.Caption("&Salida");
    SSCommand7.Caption("&Cobrador");
    AUTO.Caption("AUTO");
    AUTO.ToolTipText("Hace las revisiones e integraciones automaticamente.");
    AUTO_SMART.Caption("AUTO");
    AUTO_SMART.ToolTipText("Hace las integraciones automaticamente.");
    Config.Caption("CONFIGURACION");
    Config.ToolTipText("Permite modificar los parámetros de trabajo");
    panelConf.Visible(false);
    minutos.Text("5");
    BConfReg.Caption("Registrar");
    BConfSal.Caption("Salida");
    Tsalida.Interval(1000);
    Tsalida.Enabled(false);
    Tauto.Interval(1000);
    Tauto.Enabled(false);
    Expose("codigoCobrador", codigoCobrador);
    Expose("codigoGrupo", codigoGrupo);
    Expose("numeroMaquina", numeroMaquina);
    Expose("BaseDeDatosDefault", BaseDeDatosDefault);
    Expose("ServidorDefault", ServidorDefault);
    Expose("AUTOMATICO", AUTOMATICO);
    Bregistra.Click = [this] { Bregistra_Click(); };
    BSalida.Click = [this] { BSalida_Click(); };
    Config.Click = [this] { Config_Click(); };
    BConfReg.Click = [this] { BConfReg_Click(); };
    BConfSal.Click = [this] { BConfSal_Click(); };
    AUTO_SMART.Click = [this] { AUTO_SMART_Click(); };
    Tauto.Tick = [this] { RegistrarCobrosEnGrupo(); };
    idecob.LostFocus = [this] { idecob_LostFocus(); };
    idecob.KeyPress = [this](int16_t& k) { idecob_KeyPress(k); };
    Detalle.DblClick = [this] { Detalle_DblClick(); };
    AUTO.Click = [this] { AUTO_Click(); };
    Tsalida.Tick = [this] { Tsalida_Timer(); };
}

void Fadmpri::Form_Load() {
    Sesion::Procedimiento_Actual = "Form_Load";
    Log("Inicio Formulario: Fadmpri");
    Rutinas::Protege("Form_Load", [&] {
        if (conexion_.IsNothing()) conexion_ = ado::Connection::New();
        if (conexion_.State() != ado::adStateClosed) conexion_.Close();
        conexion_.Open(Sesion::Cadena_Conexion);
        std::string login, clave;
        Inicio_Sesion::Login_Instalacion(login, clave);
        Rutinas::Conecta_Base(conexion_, Sesion::Base_Datos_Principal, Sesion::Servidor_Principal, false, login, clave);
    });
    Inicializa_Utilitario(true);
    Carga_Valores_Defecto();
    Cobradores_Carga_Detalle();
    if (AUTOMATICO) AUTO.Value(1);
}

bool Fadmpri::Inicializa_Utilitario(bool sin_cierre) {
    (void)sin_cierre;
    using namespace Sesion;
    bool listo = false;
    Usuario_Cierre = false;
    Rutinas::Protege("Inicializa_Utilitario", [&] {
        ado::Recordset rs;
        if (!LVelm::Valida_Usuario(rs, Usuario_Login, LVelm::Codifica_Clave(Clave_Usuario)) || rs.IsNothing() ||
            rs.Eof()) {
            Rutinas::Muestra_Mensaje("Usuario no ha sido encontrado para este módulo");
            return;
        }
        if (Numero(rs, "USUAAUTO") == 1) {
            Rutinas::Muestra_Mensaje("Usuario disponible solo para procesos automáticos");
            return;
        }
        Nombre_Usuario = Texto(rs, "NOMBUSUA");
        Codigo_Usuario = Numero(rs, "CODIUSUA");
        Tipo_Usuario = static_cast<int16_t>(Numero(rs, "TIPOUSUA"));
        Tipo_Menu = Texto(rs, "TIPOMENU");
        ado::Recordset em;
        Rutinas::Acceso_Datos(em, "SELECT * FROM Qadusem WHERE CODIUSUA = " + std::to_string(Codigo_Usuario) +
                                      " ORDER BY IDENEMPR");
        const int32_t empresa = em.Eof() ? 0 : Numero(em, "CODIEMPR");
        TConCon cfg;
        if (cfg.Empresa_Busca(vb::Variant(empresa))) {
            Codigo_Empresa = cfg.EMPR_COD;
            Nombre_Empresa = cfg.EMPR_NOM;
            Titulo_Sesion = cfg.EMPR_NOM;
        }
        std::optional<int32_t> sucursal = empresa;
        LVelm::Activa_Sucursal(Codigo_Usuario, sucursal);
        TConCon conta;
        conta.Config_Conta_Busca(Codigo_Empresa);
        TConCon general;
        TConCon::Config_General g;
        general.Config_Gen_Busca(g);
        Usa_Sincronizacion = g.DATASYNC == 1;
        Cierre_Diario_Activo = g.BOCIEDIA == 1;
        Tabla_Transacciones = conta.CONT_NPER != 0 ? "CO_NTRA" : "CO_TRAN";
        Tabla_Asientos = conta.CONT_NPER != 0 ? "CO_NASI" : "CO_ASIE";
        LVelm::Valida_Configuracion_Regional();
        listo = true;
    });
    return listo;
}

void Fadmpri::Carga_Valores_Defecto() {
    TConCon cfg;
    std::string valor;
    if (cfg.ValDef_Busca(1, "PDARUTDESC", valor, &conexion_)) {
        ruta_descarga_ = valor;
        ruta.Text(valor);
    }
    valor.clear();
    if (cfg.ValDef_Busca(1, "PDAMIN", valor, &conexion_)) minutos.Text(valor);
}

void Fadmpri::Cobradores_Carga_Detalle() {
    Rutinas::Protege("Cobradores_Carga_Detalle", [&] {
        Detalle.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT IDENTRAN, MAX(CODICOBR) AS CODICOBR FROM PR_COBR WHERE IDENTRAN IS NOT NULL AND "
                              "IDENTRAN <> '' GROUP BY IDENTRAN",
                              &conexion_);
        for (; !rs.Eof(); rs.MoveNext())
            Detalle.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(Texto(rs, "IDENTRAN") + "    *"), 40) +
                            Rutinas::Alinea_Izquierda(vb::Variant(std::string("PDA")), 10) +
                            std::to_string(Numero(rs, "CODICOBR")));
    });
}

void Fadmpri::Bregistra_Click() {
    // Until the run answers, it has not visited every company: an error that
    // leaves this handler must not end the program as a completed run.
    salida_ = Rutinas::Salida_Corrida_Incompleta;
    motivo_ = "la corrida no terminó su trabajo";
    Rutinas::Protege(
        "Bregistra_Click",
        [&] {
            if (Registra_Cobros()) {
                salida_ = 0;
                motivo_.clear();
            } else {
                Lreci.Clear();
                LAuco.Clear();
            }
            Tsalida.Enabled(true);
        },
        [&] {
            Tsalida.Enabled(true);
            MousePointer(0);
        });
    Libera_Carga();
}

bool Fadmpri::Falla(int salida, const std::string& motivo) {
    salida_ = salida;
    motivo_ = motivo;
    Sesion::Procedimiento_Actual = "Registra_Cobros";
    Log(motivo);
    return false;
}

namespace {

// Who holds a claim on an upload: this machine's name, the process and the
// moment the process started, so that a process number the system has
// handed on to another program is never taken for the run that claimed.
std::string Inicio_Proceso(long pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    if (!std::getline(f, linea)) return {};
    const auto cierre = linea.rfind(')');
    if (cierre == std::string::npos) return {};
    std::istringstream resto(linea.substr(cierre + 2));
    std::string campo;
    // Fields after the name: state is the 3rd of the line; the start time the 22nd.
    for (int i = 3; i <= 22 && resto >> campo; ++i)
        if (i == 22) return campo;
    return {};
}

std::string Maquina_Local() {
    char nombre[256] = {};
    if (gethostname(nombre, sizeof nombre - 1) != 0) return "?";
    return nombre;
}

std::string Corrida_Propia() {
    const long pid = static_cast<long>(getpid());
    return Maquina_Local() + " " + std::to_string(pid) + " " + Inicio_Proceso(pid);
}

// A claim of a run that can no longer be running: on this machine, a process
// that is gone (or another program under its number); on another, a claim
// older than the longest run the installation expects.
constexpr double kVigencia_Otra_Maquina = 3600;  // seconds

bool Corrida_Viva(const std::string& duenio, const vb::Variant& desde) {
    std::istringstream in(duenio);
    std::string maquina, pid, inicio;
    in >> maquina >> pid >> inicio;
    if (maquina == Maquina_Local()) {
        char* fin = nullptr;
        const long n = std::strtol(pid.c_str(), &fin, 10);
        if (pid.empty() || *fin != '\0' || n <= 0) return false;
        return !inicio.empty() && Inicio_Proceso(n) == inicio;
    }
    if (desde.IsNull() || desde.IsEmpty()) return false;
    const double segundos = (vb::Now().serial - desde.ToDate().serial) * 86400.0;
    return segundos < kVigencia_Otra_Maquina;
}

}  // namespace

std::string Fadmpri::Carga_Condicion() const {
    return "NUMEROMAQUINA = " + std::to_string(numeroMaquina) +
           (carga_con_empresa_ ? " AND CODIEMPR = " + std::to_string(empresa_carga_) : std::string()) +
           (carga_con_grupo_ ? " AND (CODICOGR IS NULL OR CODICOGR = " + std::to_string(codigoGrupo) + ")"
                             : std::string());
}

bool Fadmpri::Valida_Carga() {
    empresa_carga_ = Sesion::Codigo_Empresa;
    bool bien = false;
    bool leida = Rutinas::Protege("Valida_Carga", [&] {
        auto columna = [&](const char* nombre) {
            return Rutinas::Select_Existe("SELECT TOP 1 * FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = "
                                          "'TPRPDA_CARGA' AND COLUMN_NAME ='" + std::string(nombre) + "'",
                                          &conexion_);
        };
        carga_con_empresa_ = columna("CODIEMPR");
        carga_con_grupo_ = columna("CODICOGR");
        carga_con_reclamo_ = columna("CORRPROC") && columna("CORRFECH");
        const std::string maquina = std::to_string(numeroMaquina);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, std::string(carga_con_grupo_ ? "SELECT CODICOGR" : "SELECT NULL AS CODICOGR") +
                                      " FROM TPRPDA_CARGA WHERE NUMEROMAQUINA = " + maquina +
                                      (carga_con_empresa_ ? " AND CODIEMPR = " + std::to_string(empresa_carga_)
                                                          : std::string()),
                              &conexion_);
        if (rs.Eof()) {
            Falla(Rutinas::Salida_Dato_Desconocido,
                  "No existe la carga de la máquina " + maquina +
                      (carga_con_empresa_ ? " en la empresa " + std::to_string(empresa_carga_) : std::string()) +
                      "; no se importó nada");
            return;
        }
        std::string otros;
        for (; !rs.Eof(); rs.MoveNext()) {
            const vb::Variant g = rs("CODICOGR").Value();
            if (g.IsNull() || g.IsEmpty() || static_cast<int32_t>(LVelm::Valor_Numerico(g)) == codigoGrupo) {
                bien = true;
                return;
            }
            otros += (otros.empty() ? "" : ", ") + std::to_string(static_cast<int32_t>(LVelm::Valor_Numerico(g)));
        }
        Falla(Rutinas::Salida_Dato_Desconocido, "La carga de la máquina " + maquina + " es del grupo " + otros +
                                                    ", no del grupo " + std::to_string(codigoGrupo) +
                                                    " de la línea de comandos; no se importó nada");
    });
    if (!leida) return Falla(Rutinas::Salida_Corrida_Detenida, "No se pudo leer la carga: " + Rutinas::Texto_Error());
    return bien;
}

bool Fadmpri::Reclama_Carga() {
    if (!carga_con_reclamo_) {
        // A database not brought up to date keeps no claim: each row is still
        // taken under its own lock, so nothing is posted twice, but a second
        // run is not turned away at the door.
        Sesion::Procedimiento_Actual = "Reclama_Carga";
        Log("La tabla TPRPDA_CARGA no tiene las columnas CORRPROC y CORRFECH: la carga no se reserva para esta "
            "corrida (actualice la base con dorvan-db upgrade)");
        return true;
    }
    const std::string yo = Corrida_Propia();
    bool reclamada = false;
    std::string ocupada;
    bool hecho = Rutinas::Protege("Reclama_Carga", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CORRPROC, CORRFECH FROM TPRPDA_CARGA WHERE " + Carga_Condicion() +
                                      " AND CORRPROC IS NOT NULL",
                              &conexion_);
        std::string visto;
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string duenio = LVelm::Valor_Texto(rs("CORRPROC").Value());
            if (Corrida_Viva(duenio, rs("CORRFECH").Value())) {
                const vb::Variant desde = rs("CORRFECH").Value();
                ocupada = duenio + (desde.IsNull() ? std::string() : " desde " + vb::Format(desde, "dd/mm/yyyy hh:nn:ss"));
                return;
            }
            visto = duenio;  // a claim left by a run that ended without releasing it
        }
        // One statement takes the claim, or finds that another run took it
        // between the read and now: whoever writes first holds it.
        ado::Connection& con = conexion_;
        Rutinas::Transaccion t(con);
        int32_t filas = 0;
        con.Execute("UPDATE TPRPDA_CARGA SET CORRPROC = '" + Rutinas::Duplica_Comillas(yo) +
                        "', CORRFECH = [dbo].[ObtenerFecha]() WHERE " + Carga_Condicion() + " AND (CORRPROC IS NULL" +
                        (visto.empty() ? std::string() : " OR CORRPROC = '" + Rutinas::Duplica_Comillas(visto) + "'") +
                        ")",
                    filas);
        t.Commit();
        reclamada = filas > 0;
        if (!reclamada) ocupada = "otra corrida que la reclamó al mismo tiempo";
    });
    if (!hecho) return Falla(Rutinas::Salida_Corrida_Detenida, "No se pudo reclamar la carga: " + Rutinas::Texto_Error());
    if (!reclamada)
        return Falla(Rutinas::Salida_Corrida_En_Curso,
                     "Otra corrida del cobrador " + idecob.Text() + " (grupo " + std::to_string(codigoGrupo) +
                         ", máquina " + std::to_string(numeroMaquina) + ") está en curso: " + ocupada +
                         ". Esta corrida se detiene sin importar nada");
    reclamo_ = yo;
    return true;
}

void Fadmpri::Libera_Carga() {
    if (reclamo_.empty()) return;
    const std::string yo = reclamo_;
    reclamo_.clear();
    Rutinas::Sin_Reporte([&] {
        conexion_.Execute("UPDATE TPRPDA_CARGA SET CORRPROC = NULL, CORRFECH = NULL WHERE CORRPROC = '" +
                          Rutinas::Duplica_Comillas(yo) + "'");
    });
}

bool Fadmpri::Registra_Cobros() {
    if (!ValidaCaja()) {
        salida_ = Rutinas::Salida_Corrida_Incompleta;
        motivo_ = "la revisión de las cajas del cobrador falló en alguna empresa (vea el registro del modo móvil)";
        return false;
    }
    // The unattended run of one upload checks what its command line names
    // and holds the upload for itself; the automatic pass over every
    // collector works on what it finds.
    const bool por_carga = AUTO.Value() != 1 && !AUTOMATICO;
    if (por_carga && (!Valida_Carga() || !Valida_Grupo() || !Reclama_Carga())) return false;
    Sesion::Procedimiento_Actual = "Registra_Cobros";
    Log("Inicio Formulario: Fadmpri.");
    int32_t empresa_inicio = 0;
    const std::string maquina = std::to_string(numeroMaquina);
    const char* const kColumna =
        "SELECT TOP 1 * FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TPRPDA_CARGA' AND COLUMN_NAME ='CODIEMPR'";
    if (Conecta_Base_Datos()) {
        empresa_inicio = Sesion::Codigo_Empresa;
        if (Rutinas::Select_Existe(kColumna)) {
            if (!Rutinas::Protege("Registra_Cobros", [&] {
                    TDatCon::ConDat().Execute(
                        "UPDATE TPRPDA_CARGA SET FECHINIC = [dbo].[ObtenerFecha]() WHERE NUMEROMAQUINA = " + maquina +
                        " AND CODIEMPR = " + std::to_string(empresa_inicio));
                }))
                Detiene_Corrida();
        }
    }
    bool visitadas = false;
    bool cajas_abiertas = true;
    std::string sin_integrar;
    bool completo = Rutinas::Protege("Registra_Cobros", [&] {
        ado::Recordset lista;
        Rutinas::Acceso_Datos(lista, kListaEmpresas, &conexion_);
        for (; !lista.Eof(); lista.MoveNext()) {
            const std::string base = Texto(lista, "NOMBBDAT");
            const std::string servidor = Texto(lista, "NOMBSERV");
            Busca_Rut_Datos(base, servidor);
            if (!Conecta_Base_Datos()) {
                Rutinas::Registra_LogDiario("No se conectó con la base de datos. " + base + "," + servidor + "," +
                                            std::to_string(codigoGrupo));
                motivo_ = "No se conectó con la base de datos " + base + " del servidor " + servidor;
                return;
            }
            Sesion::Codigo_Empresa = Numero(lista, "CODIEMPR");
            ado::Recordset cob;
            Rutinas::Acceso_Datos(cob, "SELECT CODICOBR, ISNULL(CODICAJA,0) AS CODICAJA, IDENTRAN FROM PR_COBR WHERE IDENTRAN = '" +
                                           Rutinas::Duplica_Comillas(idecob.Text()) +
                                           "' AND CODIEMPR = " + std::to_string(Sesion::Codigo_Empresa));
            if (cob.Eof()) continue;
            codigoCobrador = static_cast<int16_t>(Numero(cob, "CODICOBR"));
            // The batch of the command line is posted only where it is this collector's.
            if (por_carga && Grupo_Del_Cobrador(Sesion::Codigo_Empresa, codigoCobrador, nullptr) != 1) continue;
            const int32_t caja = Numero(cob, "CODICAJA");
            ado::Recordset suc;
            Rutinas::Acceso_Datos(suc, "SELECT CODISUCU FROM CA_CAJA WHERE CODICAJA = " + std::to_string(caja));
            if (!suc.Eof()) Sesion::Codigo_Sucursal = Numero(suc, "CODISUCU");
            ado::Recordset caje;
            Rutinas::Acceso_Datos(caje, "SELECT CODIUSUA FROM CA_CAJE WHERE CODICAJE IN (SELECT TOP 1 CODICAJE FROM "
                                        "CA_CARE WHERE CODICAJA = " + std::to_string(caja) + ")");
            if (!caje.Eof()) Sesion::Codigo_Usuario = Numero(caje, "CODIUSUA");
            if (!CargaFormCaja(caja)) cajas_abiertas = false;
            // Whatever the teller window said, the batch itself tells whether
            // every row of it was integrated.
            ado::Recordset h;
            Rutinas::Acceso_Datos(h, "SELECT ESTACOGR FROM PR_COGR WHERE CODICOGR = " + std::to_string(codigoGrupo) +
                                         " AND CODIEMPR = " + std::to_string(Sesion::Codigo_Empresa));
            if (por_carga && (h.Eof() || vb::Trim(Texto(h, "ESTACOGR")) != "I"))
                sin_integrar += (sin_integrar.empty() ? "" : ", ") + std::to_string(Sesion::Codigo_Empresa);
        }
        visitadas = true;
    });
    if (!completo) Detiene_Corrida();
    if (!visitadas) {
        salida_ = Rutinas::Salida_Corrida_Incompleta;
        return false;
    }
    Busca_Rut_Datos(BaseDeDatosDefault.ToString(), ServidorDefault);
    // An upload whose teller window failed in some company, or whose batch
    // kept rows pending, was not integrated: it keeps its state, so that it
    // is not taken for done.
    if (!cajas_abiertas || !sin_integrar.empty()) {
        Conecta_Base_Datos();
        if (!cajas_abiertas)
            return Falla(Rutinas::Salida_Corrida_Incompleta,
                         "Carga sin integrar: la ventana de caja no pudo completar su trabajo en todas las empresas");
        return Falla(Rutinas::Salida_Corrida_Incompleta,
                     "Carga sin integrar: el grupo " + std::to_string(codigoGrupo) +
                         " quedó con registros pendientes en la empresa " + sin_integrar +
                         " (cada uno con su motivo en este registro)");
    }
    if (Conecta_Base_Datos()) {
        const bool con_empresa = Rutinas::Select_Existe(kColumna);
        if (!Rutinas::Protege("Registra_Cobros", [&] {
                if (con_empresa)
                    TDatCon::ConDat().Execute(
                        "UPDATE TPRPDA_CARGA SET ESTADO = 'I', FECHFINA = [dbo].[ObtenerFecha]() WHERE NUMEROMAQUINA = " +
                        maquina + " AND CODIEMPR = " + std::to_string(empresa_inicio));
                else
                    TDatCon::ConDat().Execute("UPDATE TPRPDA_CARGA SET ESTADO = 'I' WHERE NUMEROMAQUINA = " + maquina);
            }))
            Detiene_Corrida();
    }
    Sesion::Procedimiento_Actual = "Registra_Cobros";
    Log("Fin Formulario: Fadmpri: Registra_Cobros");
    return true;
}

int Fadmpri::Grupo_Del_Cobrador(int32_t empresa, int32_t cobrador, std::string* motivo) {
    ado::Recordset g;
    Rutinas::Acceso_Datos(g, "SELECT COBRCOGR, NUMEROMAQUINA FROM PR_COGR WHERE CODICOGR = " +
                                 std::to_string(codigoGrupo) + " AND CODIEMPR = " + std::to_string(empresa));
    const std::string grupo = "El grupo de cobro " + std::to_string(codigoGrupo);
    if (g.Eof()) {
        if (motivo) *motivo = grupo + " no existe en la empresa " + std::to_string(empresa);
        return 0;
    }
    const vb::Variant de = g("COBRCOGR").Value();
    if (!de.IsNull() && !de.IsEmpty() && static_cast<int32_t>(LVelm::Valor_Numerico(de)) != cobrador) {
        if (motivo)
            *motivo = grupo + " de la empresa " + std::to_string(empresa) + " es del cobrador " +
                      std::to_string(static_cast<int32_t>(LVelm::Valor_Numerico(de))) + ", no del cobrador " +
                      idecob.Text() + " (" + std::to_string(cobrador) + ")";
        return -1;
    }
    return 1;
}

bool Fadmpri::Valida_Grupo() {
    int empresas = 0, con_grupo = 0;
    std::string motivos;
    const bool leida = Rutinas::Protege("Valida_Grupo", [&] {
        ado::Recordset lista;
        Rutinas::Acceso_Datos(lista, kListaEmpresas, &conexion_);
        for (; !lista.Eof(); lista.MoveNext()) {
            Busca_Rut_Datos(Texto(lista, "NOMBBDAT"), Texto(lista, "NOMBSERV"));
            if (!Conecta_Base_Datos()) continue;  // the pre-check has already said so
            const int32_t empresa = Numero(lista, "CODIEMPR");
            ado::Recordset cob;
            Rutinas::Acceso_Datos(cob, "SELECT CODICOBR FROM PR_COBR WHERE IDENTRAN = '" +
                                           Rutinas::Duplica_Comillas(idecob.Text()) +
                                           "' AND CODIEMPR = " + std::to_string(empresa));
            if (cob.Eof()) continue;
            ++empresas;
            std::string motivo;
            if (Grupo_Del_Cobrador(empresa, Numero(cob, "CODICOBR"), &motivo) == 1) {
                ++con_grupo;
            } else {
                Sesion::Procedimiento_Actual = "Valida_Grupo";
                Log(motivo);
                motivos += (motivos.empty() ? "" : "; ") + motivo;
            }
        }
    });
    if (!leida) return Falla(Rutinas::Salida_Corrida_Detenida, "No se pudo revisar el grupo: " + Rutinas::Texto_Error());
    // An empty list of companies has nothing to post: the run goes on and stamps as before.
    if (!Hay_Empresas()) return true;
    if (empresas == 0)
        return Falla(Rutinas::Salida_Dato_Desconocido,
                     "El cobrador " + idecob.Text() +
                         " no está registrado en ninguna de las empresas de la importación; no se importó nada");
    if (con_grupo == 0) return Falla(Rutinas::Salida_Dato_Desconocido, motivos + "; no se importó nada");
    return true;
}

bool Fadmpri::Hay_Empresas() {
    bool hay = false;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset lista;
        Rutinas::Acceso_Datos(lista, kListaEmpresas, &conexion_);
        hay = !lista.Eof();
    });
    return hay;
}

void Fadmpri::Detiene_Corrida() {
    Sesion::Procedimiento_Actual = "Registra_Cobros";
    Libera_Carga();
    Rutinas::Termina_Con_Motivo(Rutinas::Salida_Corrida_Detenida, Rutinas::Texto_Error());
}

bool Fadmpri::ValidaCaja() {
    bool bien = true;
    bool leida = Rutinas::Protege("ValidaCaja", [&] {
        ado::Recordset lista;
        Rutinas::Acceso_Datos(lista, kListaEmpresas, &conexion_);
        for (; !lista.Eof(); lista.MoveNext()) {
            const std::string base = Texto(lista, "NOMBBDAT");
            const std::string servidor = Texto(lista, "NOMBSERV");
            const int32_t empresa = Numero(lista, "CODIEMPR");
            Busca_Rut_Datos(base, servidor);
            if (!Conecta_Base_Datos()) {
                Rutinas::Registra_LogDiario("No se conecto con la base de datos." + base + "," + servidor +
                                            ", validando la caja " + std::to_string(codigoGrupo));
                bien = false;
            }
            if (idecob.Text().empty()) continue;
            // The collector query runs on the main connection as the attempt left it: a
            // database that could not be reached answers nothing more here.
            std::optional<int32_t> cobrador;
            Rutinas::Sin_Reporte([&] {
                ado::Recordset cob;
                Rutinas::Acceso_Datos(cob, "SELECT CODICOBR FROM PR_COBR WHERE IDENTRAN = '" +
                                               Rutinas::Duplica_Comillas(idecob.Text()) +
                                               "' AND CODIEMPR = " + std::to_string(empresa));
                if (!cob.Eof()) cobrador = Numero(cob, "CODICOBR");
            });
            if (!cobrador) continue;
            ado::Recordset caja;
            Rutinas::Acceso_Datos(caja, "SELECT ISNULL(CODICAJA,0) AS CODICAJA FROM PR_COBR WHERE CODIEMPR = " +
                                            std::to_string(empresa) + " AND CODICOBR = " + std::to_string(*cobrador));
            if (caja.Eof()) {
                Rutinas::Registra_LogDiario("No encontro caja para el cobrador " + std::to_string(*cobrador) +
                                            "en la empresa " + std::to_string(empresa));
                bien = false;
            } else if (Numero(caja, "CODICAJA") <= 0) {
                Rutinas::Registra_LogDiario("Cobrador " + std::to_string(*cobrador) +
                                            " No tiene caja asignada en la empresa " + std::to_string(empresa));
                bien = false;
            }
        }
    });
    return leida && bien;
}

void Fadmpri::Busca_Rut_Datos(const std::string& base, const std::string& servidor) {
    std::string sin_tab;
    for (char c : servidor)
        if (c != '\t') sin_tab += c;
    Sesion::Servidor_Principal = sin_tab;
    std::string login, clave;
    Inicio_Sesion::Login_Instalacion(login, clave);
    auto cadena = [&](const std::string& bd) {
        using Rutinas::Valor_Conexion;
        return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + Valor_Conexion(login) +
               "; Password = " + Valor_Conexion(clave) + ";Initial Catalog=" + Valor_Conexion(bd) +
               ";Data Source=" + Valor_Conexion(sin_tab) + ";Connect Timeout=60";
    };
    Sesion::Cadena_Conexion = cadena(base);
    Sesion::Cadena_Conexion_Reportes = cadena(Sesion::Base_Datos_Reportes);
}

bool Fadmpri::Conecta_Base_Datos() {
    if (Sesion::Cadena_Conexion.empty()) return false;
    try {
        if (TDatCon::ConDat().State() != ado::adStateClosed) TDatCon::ConDat().Close();
        if (TDatCon::ConRep().State() != ado::adStateClosed) TDatCon::ConRep().Close();
        TDatCon::Parametros_Iniciales();
        TDatCon::ConDat().Open(Sesion::Cadena_Conexion);
        TDatCon::ConRep().Open(Sesion::Cadena_Conexion_Reportes);
        TDatCon::Parametros_PorDefecto();
        return true;
    } catch (...) {
        Rutinas::Err().Clear();
        return false;
    }
}

bool Fadmpri::CargaFormCaja(int32_t caja) {
    Sesion::Proceso_Automatico = true;
    Sesion::Modo_Caja_Movil = true;
    Sesion::Corrida_Importacion = true;
    auto datos = [&] {
        return " CODIEMPR:" + std::to_string(Sesion::Codigo_Empresa) + " CODICOBR:" + std::to_string(codigoCobrador) +
               " CODICAJA:" + std::to_string(caja) + " CODIUSUA:" + std::to_string(Sesion::Codigo_Usuario);
    };
    Sesion::Procedimiento_Actual = "CargaFormCaja";
    Log("Inicio CargaFormCaja." + datos());
    bool completo = true;
    const bool corrio = Rutinas::Protege(
        "CargaFormCaja",
        [&] {
            auto caja_ventana = forms::Create("Fcamenu");
            caja_ventana->Member("CAJACODI", vb::Variant(caja));
            caja_ventana->Member("trabajaViaSmartPhone", vb::Variant(true));
            caja_ventana->Member("trabajaViaSmartPhone_codigoGrupo", vb::Variant(codigoGrupo));
            caja_ventana->Member("trabajaViaSmartPhone_codigoCaja", vb::Variant(caja));
            caja_ventana->Member("trabajaViaSmartPhone_numeroMaquina", vb::Variant(numeroMaquina));
            caja_ventana->Member("trabajaViaSmartPhone_codigoCobrador", vb::Variant(codigoCobrador));
            caja_ventana->Show(forms::vbModal);
            // A teller window that says whether it posted the group is believed; one that
            // refused the box or failed has left its reason in the run log.
            if (caja_ventana->HasMember("trabajaViaSmartPhone_procesado") &&
                !caja_ventana->Member("trabajaViaSmartPhone_procesado").ToBool()) {
                Sesion::Procedimiento_Actual = "CargaFormCaja";
                Log("La ventana de caja no registró la cobranza del grupo." + datos());
                completo = false;
            }
        },
        [&] { Log("Error no especificado." + datos()); });
    return corrio && completo;
}

void Fadmpri::Form_Unload(int16_t& Cancel) {
    Sesion::Corrida_Importacion = true;
    if (AUTO.Value() == 1) {
        Cancel = 1;
        return;
    }
    Rutinas::Sin_Reporte([&] {
        if (!conexion_.IsNothing() && conexion_.State() != ado::adStateClosed) conexion_.Close();
    });
    Libera_Carga();
    // The caller of the run learns from the exit code that it did not
    // complete, and why from the last line of the run log and standard error.
    if (salida_ != 0) {
        Rutinas::Sin_Reporte([&] { Rutinas::Registra_Detencion(motivo_); });
        std::fprintf(stderr, "dorvan: %s\n", motivo_.c_str());
        std::fflush(stderr);
    }
    Rutinas::Termina_Sistema(Name(), salida_);
}

void Fadmpri::Config_Click() {
    if (Config.Value() == 1) {
        panelConf.Move(0, 0, Width(), Height());
        panelConf.Visible(true);
        Rutinas::Pone_Foco(&ruta, nullptr);
    } else {
        panelConf.Visible(false);
    }
}

void Fadmpri::BConfReg_Click() {
    if (ruta.Text().empty()) {
        Rutinas::Pone_Foco(&ruta, nullptr);
        Rutinas::Muestra_Mensaje("La ruta no puede estar en blanco");
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(ruta.Text(), ec)) {
        Rutinas::Pone_Foco(&ruta, nullptr);
        Rutinas::Muestra_Mensaje("La ruta especifica no existe");
        return;
    }
    Rutinas::Protege("Bconfreg_Click", [&] {
        TConCon cfg;
        cfg.ValDef_Regis(1, "PDARUTDESC", ruta.Text(), &conexion_);
        cfg.ValDef_Regis(1, "PDAMIN", minutos.Text(), &conexion_);
        ultima_espera_ = vb::Variant(LVelm::Valor_Numerico(vb::Variant(minutos.Text())));
        ruta_descarga_ = ruta.Text();
    });
    BConfSal_Click();
}

void Fadmpri::BConfSal_Click() { Config.Value(0); }

void Fadmpri::idecob_LostFocus() {
    if (idecob.Text().empty()) return;
    const std::string buscado = idecob.Text();
    int32_t codigo = 0;
    for (int32_t i = 0; i < Detalle.ListCount(); ++i) {
        const std::string item = Detalle.List(i);
        if (vb::Left(item, vb::Len(buscado)) != buscado) continue;
        codigo = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(vb::Mid(item, 51, 10))));
        Detalle.ListIndex(i);
        break;
    }
    if (codigo <= 0) return;
    // The collector of the session company, as the loan staff register reads it.
    Rutinas::Protege("idecob_LostFocus", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT NOMBCOBR FROM PR_COBR WHERE CODIEMPR = " + std::to_string(Sesion::Codigo_Empresa) +
                                      " AND CODICOBR = " + std::to_string(codigo));
        if (rs.Eof()) return;
        Nomcob.Caption(Texto(rs, "NOMBCOBR"));
        idecob.Tag(std::to_string(codigo));
    });
}

void Fadmpri::idecob_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != 13) return;
    Nomcob.Caption("");
    idecob_LostFocus();
    if (idecob.Text().empty()) {
        Mue_Mensaje("Debe especificar el cobrador");
        Rutinas::Pone_Foco(&idecob, nullptr);
    } else if (Nomcob.Caption().empty()) {
        Mue_Mensaje("Cobrador especificado no existe");
        Rutinas::Pone_Foco(&idecob, nullptr);
    }
}

void Fadmpri::Detalle_DblClick() {
    if (Detalle.ListIndex() < 0 || cargando_) return;
    idecob.Text(Primera_Pal(Detalle.List(Detalle.ListIndex())));
    int16_t enter = 13;
    idecob_KeyPress(enter);
}

std::string Fadmpri::Primera_Pal(const std::string& texto) {
    const auto p = texto.find(' ');
    if (p == std::string::npos || p == 0) return texto;
    return texto.substr(0, p);
}

std::string Fadmpri::Cobradores_Busca_IdenCob(int32_t codigo) {
    std::string iden;
    Rutinas::Protege("Cobradores_Busca_IdenCob", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT IDENCOBR FROM PR_COBR WHERE CODICOBR =" + std::to_string(codigo));
        for (; !rs.Eof(); rs.MoveNext()) iden = Texto(rs, "IDENCOBR");
    });
    return iden;
}

void Fadmpri::Mue_Mensaje(const std::string& texto) {
    if (AUTO.Value() != 1) {
        Rutinas::Muestra_Mensaje(texto);
        return;
    }
    auto cita = [](const std::string& v) { return "\"" + v + "\""; };
    const vb::Date ahora = vb::Now();
    const std::string cobrador = vb::Left(vb::PadRight(idecob.Text(), 5), 5);
    Rutinas::Registra_LogCorrida(cita(vb::Format(ahora, "dd/mm/yyyy")) + "," + cita(vb::Format(ahora, "hh:nn:ss")) + "," +
                                 cita(cobrador) + "," + cita(texto));
}

void Fadmpri::AUTO_Click() {
    if (Config.Value() == 1) return;
    const bool libre = AUTO.Value() != 1;
    SSCommand7.Enabled(libre);
    idecob.Enabled(libre);
    Detalle.Enabled(libre);
    Config.Enabled(libre);
    if (!libre) {
        idecob.Text("");
        En_Auto();
        Sesion::Corrida_Importacion = true;
    } else {
        Sesion::Corrida_Importacion = false;
    }
}

void Fadmpri::Tsalida_Timer() {
    if (AUTO.Value() != 1) {
        Tsalida.Enabled(false);
        ticks_ = 0;
        return;
    }
    const double espera = LVelm::Valor_Numerico(vb::Variant(minutos.Text()));
    if (espera > 0 && (ultima_espera_.IsEmpty() || espera != ultima_espera_.ToDouble())) {
        ultima_espera_ = vb::Variant(espera);
        TConCon cfg;
        cfg.ValDef_Regis(1, "PDAMIN", minutos.Text());
    }
    if (++ticks_ >= espera) En_Auto();
}

void Fadmpri::En_Auto() {
    Rutinas::Protege("En_Auto", [&] {
        Sesion::Corrida_Importacion = true;
        std::error_code ec;
        fs::remove(fs::path(Sesion::Carpeta_Programa()) / "MonitDescarga.mon", ec);
        Tsalida.Enabled(false);
        ticks_ = 0;
        for (int32_t i = 0; i < Detalle.ListCount(); ++i) {
            Detalle.ListIndex(i);
            Detalle_DblClick();
            if (AUTO.Value() != 1) return;
            const bool pendiente = Lreci.ListCount() > 0 || LReen.ListCount() > 0 || LActu.ListCount() > 0 ||
                                   LActi.ListCount() > 0 || LAuco.ListCount() > 0;
            if (!Nomcob.Caption().empty() && pendiente) {
                Bregistra_Click();
                if (AUTO.Value() != 1) return;
            }
        }
        if (AUTOMATICO) {
            AUTO.Value(0);
            forms::Unload(*this);
        } else {
            Tsalida.Enabled(true);
        }
    });
}

void Fadmpri::BSalida_Click() {
    if (AUTO.Value() == 1) {
        AUTO.Value(0);
        return;
    }
    forms::Unload(*this);
}

void Fadmpri::AUTO_SMART_Click() {
    Tauto.Interval(1000);
    Tauto.Enabled(!Tauto.Enabled());
}

bool Fadmpri::RegistrarCobrosEnGrupo() {
    Tauto.Enabled(false);
    bool bien = false;
    bool conectadas = true;
    Rutinas::Protege(
        "RegistrarCobrosEnGrupo",
        [&] {
            ado::Recordset lista;
            Rutinas::Acceso_Datos(lista, kListaEmpresas, &conexion_);
            for (; !lista.Eof(); lista.MoveNext()) {
                const std::string base = Texto(lista, "NOMBBDAT");
                const std::string servidor = Texto(lista, "NOMBSERV");
                Busca_Rut_Datos(base, servidor);
                if (!Conecta_Base_Datos()) {
                    Rutinas::Registra_LogDiario("No se conectó con la base de datos. " + base + "," + servidor + "," +
                                                std::to_string(codigoGrupo));
                    conectadas = false;
                    return;
                }
                Sesion::Codigo_Empresa = Numero(lista, "CODIEMPR");
                ado::Recordset cob;
                Rutinas::Acceso_Datos(cob, "SELECT CODICOBR, ISNULL(CODICAJA,0) AS CODICAJA, IDENCOBR, CODIUSUA FROM "
                                           "PR_COBR WHERE ESTACOBR='A' AND CODIEMPR = " +
                                               std::to_string(Sesion::Codigo_Empresa));
                for (; !cob.Eof(); cob.MoveNext()) {
                    codigoCobrador = static_cast<int16_t>(Numero(cob, "CODICOBR"));
                    idecob.Text(Texto(cob, "IDENCOBR"));
                    idecob_LostFocus();
                    const int32_t caja = Numero(cob, "CODICAJA");
                    Sesion::Codigo_Usuario = Numero(cob, "CODIUSUA");
                    ado::Recordset suc;
                    Rutinas::Acceso_Datos(suc, "SELECT CODISUCU FROM CA_CAJA WHERE CODICAJA = " + std::to_string(caja));
                    if (!suc.Eof()) Sesion::Codigo_Sucursal = Numero(suc, "CODISUCU");
                    ado::Recordset grupos;
                    Rutinas::Acceso_Datos(grupos, "SELECT CODICOGR, NUMEROMAQUINA, ESTACOGR FROM Qprvicg WHERE CODICOBR = " +
                                                      std::to_string(codigoCobrador));
                    for (; !grupos.Eof(); grupos.MoveNext()) {
                        codigoGrupo = Numero(grupos, "CODICOGR");
                        numeroMaquina = Numero(grupos, "NUMEROMAQUINA");
                        CargaFormCaja(caja);
                    }
                }
            }
            bien = true;
        },
        [&] {
            Tauto.Interval(1000);
            Tauto.Enabled(true);
        });
    if (bien) {
        Tauto.Interval(1000);
        Tauto.Enabled(true);
    }
    (void)conectadas;
    return bien;
}

namespace Cobros {
void Registra_Ventanas() { forms::Register<Fadmpri>("Fadmpri"); }
}  // namespace Cobros
