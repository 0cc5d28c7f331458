#include "session/fcacaus.h"

#include <cstdio>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "session/cambio_usuario.h"
#include "session/clave_usuario.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace {

// The amount as it goes into the caller's query: a plain number.
std::string Numero(double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", x);
    return b;
}

}  // namespace

Fcacaus::Fcacaus() : Form("Fcacaus") {
    Caption("Cambio de Usuario");
    Label1.Caption("Usuario");
    Label2.Caption("Contraseña");
    Label3.Caption("Valor");
    Label4.Caption("Notas");
    Clave.PasswordChar("*");
    cmdOK.Caption("OK");
    cmdOK.Default(true);
    cmdCancel.Caption("Cancelar");
    cmdCancel.Cancel(true);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label1, &Usua, &Label2, &Clave, &Label3, &valor,
                                                                    &Label4, &Notas, &Image1, &cmdOK, &cmdCancel})
        c->Container(&Frame1);
    Usua.TabIndex(0);
    Clave.TabIndex(1);
    valor.TabIndex(2);
    Notas.TabIndex(3);
    cmdOK.TabIndex(4);
    cmdCancel.TabIndex(5);
    // Each label reads just before its box.
    forms::TabBefore(Label1, Usua);
    forms::TabBefore(Label2, Clave);
    forms::TabBefore(Label3, valor);
    forms::TabBefore(Label4, Notas);
    Expose("SOLO_AUTO", SOLO_AUTO);
    Expose("SOLO_AUTO_SOLI", SOLO_AUTO_SOLI);
    Expose("AUTO_SOLI_FILTRO", AUTO_SOLI_FILTRO);
    Expose("AUTO_SOLI_CAPTION", AUTO_SOLI_CAPTION);
    Expose("AUTO_SOLI_VALOR", AUTO_SOLI_VALOR);
    Expose("AUTO_SOLI_NOTAS", AUTO_SOLI_NOTAS);
    Expose("NOMB_USUA", NOMB_USUA);
    Expose("USUA_CODI", USUA_CODI);
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { forms::Unload(*this); };
}

void Fcacaus::Form_Load() {
    if (SOLO_AUTO == 1) Caption("Autorización");
    Move(Left(), Top(), 5010, 2925);
    Frame1.Move(Frame1.Left(), Frame1.Top(), 4545, 2265);
    cmdOK.Top(1635);
    cmdCancel.Top(1635);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label3, &valor, &Label4, &Notas}) {
        c->Visible(false);
        c->Enabled(false);
    }
    if (SOLO_AUTO_SOLI > 0 && SOLO_AUTO_SOLI != 3) {
        Move(Left(), Top(), 5010, 4500);
        Frame1.Move(Frame1.Left(), Frame1.Top(), 4545, 3800);
        cmdOK.Top(3170);
        cmdCancel.Top(3170);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label3, &valor, &Label4, &Notas}) {
            c->Visible(true);
            c->Enabled(true);
        }
        if (!AUTO_SOLI_CAPTION.empty()) Caption(AUTO_SOLI_CAPTION);
        vb::Variant v(AUTO_SOLI_VALOR.empty() ? std::string("0.00") : AUTO_SOLI_VALOR);
        valor.Text(v);
    }
    autorizado_ = 0;
}

void Fcacaus::Form_Unload(int16_t& Cancel) {
    (void)Cancel;
    SOLO_AUTO = 0;
}

bool Fcacaus::Califica(int32_t codigo, int32_t clase) {
    const std::string usuario = " AND CODIUSUA=" + std::to_string(codigo);
    const std::string monto = Numero(valor.Text());
    switch (SOLO_AUTO_SOLI) {
        case -1: return true;
        case 0:
            return Rutinas::Select_Existe("SELECT TOP 1 1 FROM SE_CXPA WHERE CODICLAS = " + std::to_string(clase) +
                                          " AND SUPEUSUA = 1");
        case 1:
            return !vb::Trim(AUTO_SOLI_FILTRO).empty() && Rutinas::Select_Existe(AUTO_SOLI_FILTRO + monto + usuario);
        case 2:
            return !vb::Trim(AUTO_SOLI_FILTRO).empty() &&
                   Rutinas::Select_Existe(AUTO_SOLI_FILTRO + " AND TASAMINI<=" + monto + " AND TASAMAXI>=" + monto +
                                          usuario);
        case 3: return !vb::Trim(AUTO_SOLI_FILTRO).empty() && Rutinas::Select_Existe(AUTO_SOLI_FILTRO + usuario);
        default: return false;
    }
}

void Fcacaus::cmdOK_Click() {
    Rutinas::Protege("cmdOK_Click", [&] {
        if (vb::Trim(Usua.Text()).empty()) {
            Rutinas::Muestra_Mensaje("Usuario no puede estar en blanco");
            Rutinas::Pone_Foco(&Usua);
            return;
        }
        if (Clave.Text().empty()) {
            Rutinas::Muestra_Mensaje("La clave no debe estar en blanco");
            Rutinas::Pone_Foco(&Clave);
            return;
        }
        if (SOLO_AUTO == 0) {
            if (LVelm::Cambio_Usuario(Usua.Text(), Clave.Text(), Formu))
                Rutinas::Muestra_Mensaje("Su nuevo usuario es " + Sesion::Nombre_Usuario);
            else
                Rutinas::Muestra_Mensaje("No se puedo cambiar de usuario");
            forms::Unload(*this);
            return;
        }
        if (SOLO_AUTO_SOLI == 1) {
            if (vb::Trim(valor.Texto()).empty() || valor.Text() <= 0) {
                Rutinas::Muestra_Mensaje("Debe especificar el valor a aprobar.");
                Rutinas::Pone_Foco(&valor);
                return;
            }
            if (vb::Trim(Notas.Text()).empty()) {
                Rutinas::Muestra_Mensaje("Debe especificar las notas.");
                Rutinas::Pone_Foco(&Notas);
                return;
            }
        }
        ado::Recordset rs;
        if (!LVelm::Valida_Usuario(rs, Usua.Text(), LVelm::Codifica_Clave(Clave.Text()))) {
            Rutinas::Muestra_Mensaje("El usuario no existe");
            Rutinas::Pone_Foco(&Usua);
            return;
        }
        if (rs.IsNothing() || rs.Eof()) {
            Rutinas::Muestra_Mensaje("El usuario no existe");
            Rutinas::Pone_Foco(&Clave);
            return;
        }
        const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs.Fields()("CODIUSUA").Value()));
        const int32_t clase = static_cast<int32_t>(LVelm::Valor_Numerico(rs.Fields()("CODICLAS").Value()));
        const std::string nombre = LVelm::Valor_Texto(rs.Fields()("NOMBUSUA").Value());
        rs.Close();
        if (!Califica(codigo, clase)) {
            Rutinas::Muestra_Mensaje("Usuario no tiene privilegios para autorizar");
            Rutinas::Pone_Foco(&Usua);
            return;
        }
        if (SOLO_AUTO_SOLI == 1 || SOLO_AUTO_SOLI == 2) {
            AUTO_SOLI_NOTAS = Notas.Text();
            AUTO_SOLI_VALOR = valor.Texto();
        }
        NOMB_USUA = nombre;
        USUA_CODI = codigo;
        autorizado_ = 1;
        forms::Unload(*this);
    });
}

namespace Inicio_Sesion {
void Registra_Fcacaus() { forms::Register<Fcacaus>("Fcacaus"); }
}  // namespace Inicio_Sesion
