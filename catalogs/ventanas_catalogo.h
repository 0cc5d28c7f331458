#pragma once
// The catalog windows of this area, registered by name so that the windows
// of every area open them through the registry.
namespace Catalogos {

// Registers Fgegene and Fgegeid.
void Registra_Ventanas();

}  // namespace Catalogos
