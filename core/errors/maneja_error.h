#pragma once
// The shared error handler and the one helper through which every routine
// reports a failure: record the procedure's name, catch, ask
// Rutinas::Maneja_Error, and leave or repeat the failing step as it answers.
//
// Usage (a data-access method that answers −1/0):
//
//     bool TConCli::Cliente_Busca(int32_t codigo) {
//         return Rutinas::Protege("Cliente_Busca", [&] {
//             ado::Recordset rs;
//             Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE CODICLIE = " + std::to_string(codigo));
//             ...                       // any vb::Error thrown here reaches the handler
//         });
//     }
//
// A routine with several statements may protect each one, so that a retry
// repeats only the statement that failed:
//
//     if (!Rutinas::Protege("Cuenta_Borra", [&] { Db.Execute("DELETE ..."); })) return false;
//     if (!Rutinas::Protege("Cuenta_Borra", [&] { Db.Execute("UPDATE ..."); })) return false;
//
// Routines that must undo something before the handler speaks (a transaction
// to roll back) pass a third callable, run after each failure:
//
//     Rutinas::Protege("Limpia_Tabla_Temporal", [&] { ... },
//                      [&] { TDatCon::ConRep().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); });
//
// Results the routine reached before a failure stay in the variables the
// callable captured by reference ("leave gives the result found so far").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vb { class Error; }

namespace Rutinas {

// The current error, as the original's Err object: set by Protege (and by
// routines that catch for themselves) and read by the handler and the run log.
struct ErrorActual {
    int32_t Number = 0;
    std::string Description;
    std::string Source;
    void Clear();
    void Set(const vb::Error& e);
    void Set(int32_t number, std::string description, std::string source = {});
};
ErrorActual& Err();

// A non-owning reference to a callable taking nothing and returning nothing;
// it lives only for the call it is passed to.
class Paso {
public:
    Paso() noexcept = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Paso> && std::is_invocable_v<F&>)
    Paso(F&& f) noexcept
        : obj_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o) { (*static_cast<std::remove_reference_t<F>*>(o))(); }) {}
    void operator()() const { call_(obj_); }
    explicit operator bool() const noexcept { return call_ != nullptr; }

private:
    void* obj_ = nullptr;
    void (*call_)(void*) = nullptr;
};

// A non-owning reference to a callable taking the error number and answering
// true when the routine deals with that error itself (no handler, leave).
class Filtro {
public:
    Filtro() noexcept = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Filtro> && std::is_invocable_r_v<bool, F&, int32_t>)
    Filtro(F&& f) noexcept
        : obj_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o, int32_t n) -> bool { return (*static_cast<std::remove_reference_t<F>*>(o))(n); }) {}
    bool operator()(int32_t numero) const { return call_(obj_, numero); }
    explicit operator bool() const noexcept { return call_ != nullptr; }

private:
    void* obj_ = nullptr;
    bool (*call_)(void*, int32_t) = nullptr;
};

// Consecutive retries of one statement before Protege leaves on its own, even
// when the answer is still "retry" (a scripted or absent user cannot loop it).
inline constexpr int Reintentos_Maximos = 20;
// Consecutive retries of error 3260 ("record changed by another user") that an
// unattended run makes before the handler answers leave.
inline constexpr int Reintentos_3260_Desatendido = 5;

// Runs `paso` with `procedimiento` recorded in Sesion::Procedimiento_Actual.
// On any error (vb::Error or std::exception) the error becomes Err(), then
// `al_fallar` runs when given (its own errors are ignored), then `filtro` when
// given (true: the routine has dealt with the error, leave without the
// handler), then the shared handler: leave → false; retry → `paso` runs again,
// at most Reintentos_Maximos times in a row. True when `paso` completed.
bool Protege(std::string_view procedimiento, Paso paso, Paso al_fallar = {}, Filtro filtro = {});

// A step whose failure may pass on its own (a number another station drew
// first, a row another station changed under the save): `paso` runs through
// Protege; when it fails with an error `pasajero` accepts, fewer than `veces`
// times so far, pending events run, Err() is cleared and the step runs again.
// Other errors, and a passing one after the last repeat, go to the handler as
// with Protege. True when `paso` completed.
bool Protege_Reintentando(std::string_view procedimiento, int veces, Filtro pasajero, Paso paso,
                          Paso al_fallar = {});

// Runs `paso`; any error answers false, with no message, no log and no
// handler, and Err() stays as it was before the call (routines that "never
// report").
bool Sin_Reporte(Paso paso);

// The handler: turns the number into a Spanish message, logs unexpected
// errors, asks (interactive) or writes (unattended). True = leave the
// procedure (−1), false = repeat the failed statement (0). `reintentos` is how
// many times the same statement was already retried (bounds 3260 unattended).
// Description and source are those of Err().
bool Maneja_Error(int32_t numero, int reintentos = 0);

// The current error as the logs carry it: the system's own Spanish text for
// the numbers it knows, else "Aviso (" description, blank, source ")."; then
// " (error número " and the number ")".
std::string Texto_Error();

// Replaces or extends `texto` from the error lists of ConDat and ConRep.
void Mensaje_ErrorADO(int32_t numero, std::string& texto);

// Saves a screen image under <program>/TEMP when Salva_Imagen is set; never fails.
void Guarda_Pantalla();

// Ends the program at once, without unloading windows (the run log's closing
// record is already on disk). A test may install a replacement that throws
// Fin_Programa (Protege and Sin_Reporte let it through); should a replacement
// return, the program still ends.
struct Fin_Programa {
    int codigo;
};
using FinPrograma = void (*)(int codigo);
void Establece_Fin_Programa(FinPrograma fn);  // nullptr restores the real exit
[[noreturn]] void Termina_Programa(int codigo);

}  // namespace Rutinas
