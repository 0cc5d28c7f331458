#pragma once
// The import window "Importación de PDA - Dorvan". Its main job runs hidden:
// given the collector of a handheld upload, it visits every company database
// the installation serves (AD_PDAF), finds the collector's cash box and its
// cashier there and opens the teller window ("Fcamenu", reached by name)
// hidden in handheld mode for that box, stamping the upload's row of
// TPRPDA_CARGA at the start and the end. Every message goes to the run log or
// the handheld log, never to a box.
#include <cstdint>
#include <string>

#include "ado/ado.h"
#include "core/errors/registro.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

class Fadmpri : public forms::Form {
public:
    forms::TextBox idecob{this, "idecob"};
    forms::Label Nomcob{this, "Nomcob"};
    forms::ListBox Detalle{this, "Detalle"};
    forms::CommandButton Bregistra{this, "Bregistra"};
    forms::CommandButton BSalida{this, "BSalida"};
    forms::CommandButton SSCommand7{this, "SSCommand7"};
    forms::CheckBox AUTO{this, "AUTO"};
    forms::CheckBox AUTO_SMART{this, "AUTO_SMART"};
    forms::CheckBox Config{this, "Config"};
    forms::Frame panelConf{this, "panelConf"};
    forms::TextBox minutos{this, "minutos"};
    forms::TextBox ruta{this, "ruta"};
    forms::CommandButton BConfReg{this, "BConfReg"};
    forms::CommandButton BConfSal{this, "BConfSal"};
    forms::Timer Tsalida{this, "Tsalida"};
    forms::Timer Tauto{this, "Tauto"};
    // Pending items of an upload (receipts, collector updates …).
    forms::ListBox Lreci{this, "Lreci"};
    forms::ListBox LReen{this, "LReen"};
    forms::ListBox LActu{this, "LActu"};
    forms::ListBox LActi{this, "LActi"};
    forms::ListBox LAuco{this, "LAuco"};

    // Set by the caller before the run.
    int16_t codigoCobrador = 0;
    int32_t codigoGrupo = 0;
    int32_t numeroMaquina = 0;
    vb::Variant BaseDeDatosDefault;
    std::string ServidorDefault;
    bool AUTOMATICO = false;

    Fadmpri();

    // Exit code of the program when an import run left its upload unintegrated.
    static constexpr int Salida_Corrida_Incompleta = Rutinas::Salida_Corrida_Incompleta;
    // Exit code of a program whose import run an error stopped (the run log says which).
    static constexpr int Salida_Corrida_Detenida = Rutinas::Salida_Corrida_Detenida;

    // The run: true when every listed company was visited.
    bool Registra_Cobros();
    // The connection strings of a company database (the report database keeps its name).
    void Busca_Rut_Datos(const std::string& base, const std::string& servidor);
    // Reopens ConDat and ConRep on those strings; false (no log) on any error.
    bool Conecta_Base_Datos();
    // Re-reads the session user and company; false after its message.
    bool Inicializa_Utilitario(bool sin_cierre);

    // The text before the first blank; the whole text without one or when it begins with one.
    static std::string Primera_Pal(const std::string& texto);
    // IDENCOBR of the collector with that code; "" when none.
    std::string Cobradores_Busca_IdenCob(int32_t codigo);
    // A message of the window: shown, or with AUTO checked a record of the run log.
    void Mue_Mensaje(const std::string& texto);

    // The window's own connection to the start-up database.
    ado::Connection& Conexion() { return conexion_; }

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    void Bregistra_Click();
    bool ValidaCaja();
    // After the handler answered "leave" to an error of the run: the stop line
    // with the error's description, and the program ends at once.
    [[noreturn]] void Detiene_Corrida();
    // A failure that ends the run with that exit code: the reason is logged. False.
    bool Falla(int salida, const std::string& motivo);
    // The upload row of the command line's workstation (and company) exists
    // and is of the command line's batch; otherwise Falla.
    bool Valida_Carga();
    // The collector is registered in a listed company and the batch is its own
    // in at least one; otherwise Falla.
    bool Valida_Grupo();
    bool Hay_Empresas();
    // 1 when the batch exists in the company and is the collector's; 0 when it
    // does not exist, -1 when it is another collector's (with the reason).
    int Grupo_Del_Cobrador(int32_t empresa, int32_t cobrador, std::string* motivo);
    // Claims the upload row for this run (one run per collector and batch);
    // false with Falla when another live run holds it.
    bool Reclama_Carga();
    void Libera_Carga();
    std::string Carga_Condicion() const;
    // False when the teller window could not be opened or failed.
    bool CargaFormCaja(int32_t caja);
    void Carga_Valores_Defecto();
    void Cobradores_Carga_Detalle();
    void Config_Click();
    void BConfReg_Click();
    void BConfSal_Click();
    void idecob_LostFocus();
    void BSalida_Click();
    void idecob_KeyPress(int16_t& KeyAscii);
    void Detalle_DblClick();
    void AUTO_Click();
    void Tsalida_Timer();
    void En_Auto();
    bool RegistrarCobrosEnGrupo();
    void AUTO_SMART_Click();

    ado::Connection conexion_;
    int salida_ = 0;          // exit code the last registration asks for
    std::string motivo_;      // and its reason
    std::string reclamo_;     // this run's claim on the upload row, while held
    bool carga_con_empresa_ = true;   // columns of the upload table this database has
    bool carga_con_grupo_ = true;
    bool carga_con_reclamo_ = true;
    int32_t empresa_carga_ = 0;
    std::string ruta_descarga_;
    vb::Variant ultima_espera_;
    int32_t ticks_ = 0;
    bool cargando_ = false;  // the handheld database load is running
};

namespace Cobros {
// Registers the import window by its name.
void Registra_Ventanas();
}  // namespace Cobros
