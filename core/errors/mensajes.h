#pragma once
// Information messages and Yes/No questions of every window. Interactive
// sessions see a box; unattended runs write the message to the run log or a
// message file and answer every question Yes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vb { class Variant; }
namespace forms { class Form; class ListBox; }

namespace Rutinas {

// Shows (box titled "Mensaje"), or in unattended runs records, an information
// message. `sin_caja` keeps the box away in an interactive session; `lista`
// receives the text as a new item in automatic processes. Only a run log that
// cannot be written is thrown to the caller.
void Muestra_Mensaje(const vb::Variant& mensaje, bool sin_caja = false, forms::ListBox* lista = nullptr);
void Muestra_Mensaje(std::string_view mensaje, bool sin_caja = false, forms::ListBox* lista = nullptr);
void Muestra_Mensaje(const std::string& mensaje, bool sin_caja = false, forms::ListBox* lista = nullptr);
void Muestra_Mensaje(const char* mensaje, bool sin_caja = false, forms::ListBox* lista = nullptr);

// While alive, keeps every message shown or recorded (information messages,
// and errors the shared handler recorded in an unattended run), so that a
// batch driving a window can name the refusal it met by what the window said.
// One capture at a time; a nested one takes over until it ends.
class Captura_Mensajes {
public:
    Captura_Mensajes();
    ~Captura_Mensajes();
    Captura_Mensajes(const Captura_Mensajes&) = delete;
    Captura_Mensajes& operator=(const Captura_Mensajes&) = delete;
    const std::vector<std::string>& Textos() const { return textos_; }
    // What the messages said, in order, joined into one text.
    std::string Texto() const;

private:
    friend void Captura_Agrega(std::string_view texto);
    std::vector<std::string> textos_;
    Captura_Mensajes* anterior_;
};
// Hands a message to the capture in force, if any.
void Captura_Agrega(std::string_view texto);

// Yes/No question: true (−1) Yes, false (0) No. With `omitir` answers
// `respuesta_omitida` at once; unattended runs answer Yes without asking.
// Default button Yes when `por_defecto_si`, else No; title " Confirmación "
// unless `titulo` is given; exclamation icon with `exclamacion`, else question.
bool Confirma_Mensaje(std::string_view pregunta, bool por_defecto_si = false, bool omitir = false,
                      bool respuesta_omitida = false, std::string_view titulo = {}, bool exclamacion = false);

// True (−1) when the user chooses to stay on a form holding more than
// `limite` filled text boxes; false otherwise and in unattended runs.
bool Confirma_Salida(forms::Form& forma, int32_t limite);

// Tells the user a customer could not be registered and appends a record to
// "ERROR_REGISTRO_CLIENTE.LOG" in the program folder; failures are ignored.
void Registra_ErrorCliente(const vb::Variant& codigo, std::string_view identificador, std::string_view nombre,
                           std::string_view cedula, std::string_view rnc, std::string_view pasaporte,
                           std::string_view origen);

}  // namespace Rutinas
