#pragma once
// Customers' photographs ("C") and signatures ("F"): stored from image files
// into binary fields, shown in picture or image controls, looked up and
// browsed by sequence (CINTPUB) in GE_CLFO of the main database, the national
// register (photographs) or a separate photo server.
#include <cstdint>
#include <string_view>

namespace ado { class Connection; class Field; }
namespace forms { class Control; }

namespace Rutinas {

// The field receives the file's bytes; Null when the file is missing or empty.
void GuardaFoto(ado::Field& campo, std::string_view ruta);
// The control shows the field's picture; an empty field leaves it as it was.
// The bytes go through a private file of this process (mode 0600, a unique
// name in a folder of its own under the temporary folder), never a fixed file
// of the program folder, which sessions would share and a read-only
// installation refuse; the file lives while the control shows it.
void MuestraFoto(ado::Field& campo, forms::Control& control);
// Opens the photo-server connection from the session's settings.
void Conecta_Fotos();
ado::Connection& Conexion_Fotos();
// One image of the customer from the source (0 main database, 1 national
// register except signatures, 2 photo server); `secuencia` in/out.
void Busca_FotoCliente(int32_t cliente, std::string_view tipo, int16_t origen, forms::Control& control,
                       int32_t& secuencia, bool atras, bool adelante);
void Busca_FotoServidor(int32_t cliente, forms::Control& control, std::string_view tipo, int32_t& secuencia,
                        bool atras);
// The customer's first image of the type.
void Muestra_FotoCliente(int32_t cliente, std::string_view tipo, int16_t origen, forms::Control& control);

}  // namespace Rutinas
