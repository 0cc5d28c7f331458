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
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"

class Fadmpri : public forms::Form {
public:
    forms::Label Lidecob{this, "Lidecob"};
    forms::TextBox idecob{this, "idecob"};
    forms::Label Nomcob{this, "Nomcob"};
    forms::Label Ldetalle{this, "Ldetalle"};
    forms::ListBox Detalle{this, "Detalle"};
    forms::CommandButton Bregistra{this, "Bregistra"};
    forms::CommandButton BSalida{this, "BSalida"};
    forms::CommandButton SSCommand7{this, "SSCommand7"};
    forms::CheckBox AUTO{this, "AUTO"};
    forms::CheckBox AUTO_SMART{this, "AUTO_SMART"};
    forms::CheckBox Config{this, "Config"};
    forms::Frame panelConf{this, "panelConf"};
    forms::Label Lminutos{this, "Lminutos"};
    forms::TextBox minutos{this, "minutos"};
    forms::Label Lruta{this, "Lruta"};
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

    // Exit code of the program when an import run did not visit every listed company.
    static constexpr int Salida_Corrida_Incompleta = 4;
    // Exit code of a program whose import run an error stopped (the run log says which).
    static constexpr int Salida_Corrida_Detenida = 5;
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
    bool corrida_fallida_ = false;  // the last registration did not visit every company
    std::string ruta_descarga_;
    vb::Variant ultima_espera_;
    int32_t ticks_ = 0;
    bool cargando_ = false;  // the handheld database load is running
};

namespace Cobros {
// Registers the import window by its name.
void Registra_Ventanas();
}  // namespace Cobros
