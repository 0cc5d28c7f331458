#pragma once
// Where our own code opens a transaction, this guard rolls it back unless
// Commit was reached, so an early return or an error never leaves one open
// and nothing is half-written.
namespace ado { class Connection; }

namespace Rutinas {

class Transaccion {
public:
    explicit Transaccion(ado::Connection& con);  // BeginTrans; its errors reach the caller
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void Commit();

private:
    ado::Connection& con_;
    bool abierta_ = false;
};

}  // namespace Rutinas
