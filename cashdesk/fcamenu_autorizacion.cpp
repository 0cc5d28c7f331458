// Supervisor approvals at the teller window: finding the active request of an
// operation again, asking for one and waiting for the decision (polled once a
// second, or taken at once by a cash officer at the teller's side), and
// forgetting the request in hand.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

int32_t Fcamenu::Busca_Solicitud(const std::string& ORIGSOTR, const std::string& CAMPO, int32_t valor,
                                 std::string* /*TIPOSOTR: not filled*/) {
    int32_t codigo = 0;
    Rutinas::Protege("Busca_Solicitud", [&] {
        // CAMPO is always one of the key columns named by the calling code.
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_SOTR WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                           " AND ORIGSOTR = '" + Rutinas::Duplica_Comillas(ORIGSOTR) + "' AND " +
                                           CAMPO + " = " + N(valor) + " AND ESTASOMA = 1 AND ESTASOTR<>'C' ");
        if (catalogs::Hay_Fila(rs)) codigo = catalogs::Entero(rs, "CODISOTR");
        catalogs::Cierra(rs);
    });
    return codigo;
}

void Fcamenu::Autorizacion_Limpia() {
    Codigo_Solicitud = 0;
    Tipo_Solicitud.clear();
    Descripcion_Solicitud.clear();
    Ultima_Solicitud_Tipo.clear();
    Monto_Autorizado = 0;
    Monto_Solicitado = 0;
    Cuotas_Autorizadas = 0;
    Cantidad_Solicitada = 0;
    for (auto& f : Autorizaciones_Concedidas) f = 0;
    Pauto2.Visible(false);
    Fauto.Visible(false);
    Timer1.Enabled(false);
}

namespace {

// The request kinds in the order of their flags in Autorizaciones_Concedidas.
const char* const kTiposSolicitud[28] = {"AHDE", "AHRE", "AHRC", "AHTR", "AHIN", "AHLI", "PRCU", "AHLS", "AHR2", "FORE",
                                         "AHI2", "APDE", "APRE", "APRC", "APTR", "APIN", "APLI", "APLS", "APR2", "API2",
                                         "AHLM", "AHCT", "APCT", "AHRT", "AHRM", "AHRX", "AHMC", "APMC"};

// The flag of a request kind in Autorizaciones_Concedidas; -1 for another kind.
int Indice_Solicitud(const std::string& tipo) {
    for (int i = 0; i < 28; ++i)
        if (tipo == kTiposSolicitud[i]) return i;
    return -1;
}

std::string Segundo_Actual() { return std::to_string(static_cast<int>(vb::Second(vb::Now()))); }

constexpr int16_t kCruz = 2;  // the cross-hair pointer of a dragged panel

}  // namespace

void Fcamenu::Actualiza_Autorizaciones(int32_t CODIAHOR, int32_t CODIPRES, int32_t CODIINVE, int32_t CODICERT) {
    Rutinas::Protege("Actualiza_Autorizaciones", [&] {
        std::string clave;
        if (CODIAHOR > 0) clave = " AND CODIAHOR = " + N(CODIAHOR);
        if (CODICERT > 0) clave = " AND CODICERT = " + N(CODICERT);
        if (CODIPRES > 0) clave = " AND CODIPRES = " + N(CODIPRES);
        if (CODIINVE > 0) clave = " AND CODIINVE = " + N(CODIINVE);
        std::string tipos;
        auto agrega = [&](const std::string& tipo) {
            tipos += (tipos.empty() ? "" : " OR ") + ("ORIGSOTR = '" + tipo + "'");
        };
        for (int i = 0; i < 28; ++i)
            if (Autorizaciones_Concedidas[i] != 0) agrega(kTiposSolicitud[i]);
        if (CODIPRES > 0) {
            agrega("PRCU");
            agrega("PRAB");
        }
        // Without an instrument nothing is closed: never every grant of a kind.
        if (tipos.empty() || clave.empty()) return;
        TDatCon::ConDat().Execute("UPDATE CA_SOTR SET ESTASOMA = 0 WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                  " AND ESTASOMA = 1 AND ESTASOTR = 'A' " + clave + " AND (" + tipos + ")");
    });
}

void Fcamenu::Conecta_Autorizacion() {
    Fauto.Caption("Esperando autorización");
    Bauto3.Caption("Pedir Autorización");
    Command4.Caption("P&endiente");
    Bcanaut.Caption("&Cancelar");
    Lauto.Caption("Tipo de autorización");
    Timer1.Tick = [this] { Timer1_Timer(); };
    Bcanaut.Click = [this] { Bcanaut_Click(); };
    Bauto3.Click = [this] { Bauto3_Click(); };
    Command4.Click = [this] {
        Bcanaut.Tag("P");
        Bcanaut_Click();
    };
    // The information and transit panels can be dragged about the window.
    for (forms::Panel* p : {&pautoI, &Ptran}) {
        p->MouseDown = [this, p](int16_t, int16_t, float x, float y) {
            Arrastre_X = x;
            Arrastre_Y = y;
            Arrastrando_Panel = -1;
            p->MousePointer(kCruz);
            p->ZOrder(0);
        };
        p->MouseMove = [this, p](int16_t, int16_t, float x, float y) {
            Rutinas::Arrastra_Control(Arrastrando_Panel, *p, nullptr, Arrastre_Y, y, Arrastre_X, x);
        };
        p->MouseUp = [this, p](int16_t, int16_t, float, float) {
            Arrastrando_Panel = 0;
            p->MousePointer(forms::vbDefault);
        };
    }
    for (forms::TextBox* t : {&USUOFIC, &CLAVOFIC}) {
        t->KeyPress = [this](int16_t& k) {
            if (k != 13) return;
            k = 0;
            Autoriza_Oficial();
        };
        t->GotFocus = [t] { Rutinas::Selecciona_Texto(t); };
    }
}

// The key of the operation in hand for the request's area.
void Fcamenu::Clave_Solicitud(std::string& campo, int32_t& valor) const {
    const std::string area = Tipo_Solicitud.substr(0, 2);
    campo = area == "PR" ? "CODIPRES" : area == "FO" ? "CODIINVE" : area == "AP" ? "CODICERT" : "CODIAHOR";
    valor = area == "PR" ? Prestamo_Actual : area == "FO" ? Prestamo_Transito : 0;
}

void Fcamenu::Autorizacion_Pedir() {
    Rutinas::Protege("Autorizacion_Pedir", [&] {
        std::string campo;
        int32_t valor = 0;
        Clave_Solicitud(campo, valor);
        Codigo_Solicitud = valor > 0 ? Busca_Solicitud(Tipo_Solicitud, campo, valor) : 0;
        if (Codigo_Solicitud > 0) {
            double autorizado = 0;
            int32_t cuotas = 0;
            std::string origen;
            const std::string estado =
                caja_->SoliTran_BuscaEstado(Sesion::Codigo_Empresa, Codigo_Solicitud, autorizado, cuotas, origen);
            if (estado == "C" || estado == "A") {
                Bcanaut.Tag(estado);
                Bcanaut_Click();
                return;
            }
        } else {
            int32_t codigo = 0, certificado = 0;
            if (!caja_->SoliTran_Solicita(Sesion::Codigo_Empresa, codigo, Sesion::Codigo_Sucursal,
                                          campo == "CODIAHOR" ? valor : 0, campo == "CODIPRES" ? valor : 0,
                                          campo == "CODIINVE" ? valor : 0, Tipo_Solicitud,
                                          Descripcion_Solicitud + " [" + Fecha_Caja + "]", Monto_Solicitado,
                                          Sesion::Codigo_Usuario, 1, certificado, Cantidad_Solicitada)) {
                Rutinas::Muestra_Mensaje("No se pudo pedir la autorización");
                return;
            }
            Codigo_Solicitud = codigo;
        }
        Lauto.Caption(Descripcion_Solicitud);
        Pauto2.Top(2250);
        Pauto2.Left(1470);
        if (Tipo_Solicitud.substr(0, 2) == "PR") {
            Fauto.Top(705);
            Fauto.Left(1860);
        }
        Bauto3.Visible(Tipo_Solicitud.substr(0, 2) == "PR");
        Pauto2.Visible(true);
        Fauto.Visible(true);
        Timer1.Tag(Segundo_Actual());
        Timer1.Enabled(true);
        Habilita_Espera(false);
    });
}

void Fcamenu::Habilita_Espera(bool habilita) {
    for (int16_t i : Bactiva.Indexes()) Bactiva[i].Enabled(habilita);
    Bok.Enabled(habilita);
    Blimpia.Enabled(habilita);
    Fingr.Enabled(habilita);
    PanelCliente.Enabled(habilita);
}

void Fcamenu::Bcanaut_Click() {
    Rutinas::Protege("Bcanaut_Click", [&] {
        const std::string tag = Bcanaut.Tag();
        Bcanaut.Tag("");
        bool reanuda = false;
        if (tag.empty()) {
            if (!Rutinas::Confirma_Mensaje("Está seguro de cancelar la solicitud de autorización?")) return;
            if (!caja_->SoliTran_CancelaUsuario(Codigo_Solicitud, false))
                Rutinas::Muestra_Mensaje("No se pudo cancelar solicitud de autorización");
        } else if (tag == "P") {
            if (!Rutinas::Confirma_Mensaje("Está seguro de dejar como pendiente la solicitud de autorización?")) return;
            caja_->SoliTran_Pendiente(Codigo_Solicitud);
        } else if (tag == "A") {
            const int i = Indice_Solicitud(Tipo_Solicitud);
            if (i >= 0) Autorizaciones_Concedidas[i] = 1;
            reanuda = true;
        }
        Habilita_Espera(true);
        Pauto2.Visible(false);
        Timer1.Enabled(false);
        if (!reanuda) return;
        const std::string area = Tipo_Solicitud.substr(0, 2);
        if (area == "AH" || area == "AP") Rutinas::Pone_Foco(&MonOpe);
        else Bok_Click();
    });
}

void Fcamenu::Timer1_Timer() {
    if (Timer1.Tag() == Segundo_Actual()) return;
    Timer1.Tag(Segundo_Actual());
    Rutinas::Protege("Timer1_Timer", [&] {
        double autorizado = 0;
        int32_t cuotas = 0;
        std::string origen;
        const std::string estado =
            caja_->SoliTran_BuscaEstado(Sesion::Codigo_Empresa, Codigo_Solicitud, autorizado, cuotas, origen);
        const std::string& t = Tipo_Solicitud;
        if (t == "AHTR" || t == "AHCT" || t == "APTR" || t == "APCT" || t == "AHLI") {
            Monto_Autorizado = autorizado;
            if (Codigo_Solicitud > 0) {
                Ultima_Solicitud_Tipo = t;
                Ultima_Solicitud_Codigo = Codigo_Solicitud;
            }
        } else if (t == "PRCU") {
            Cuotas_Autorizadas = cuotas;
        }
        if (estado == "C") {
            Bcanaut.Tag("C");
            Rutinas::Muestra_Mensaje("La solicitud fue rechazada");
            Bcanaut_Click();
        } else if (estado == "A") {
            Bcanaut.Tag("A");
            Bcanaut_Click();
        }
    });
}

void Fcamenu::Bauto3_Click() {
    Rutinas::Protege("Bauto3_Click", [&] {
        int32_t codigo = 0, certificado = 0;
        if (!caja_->SoliTran_Solicita(Sesion::Codigo_Empresa, codigo, Sesion::Codigo_Sucursal, 0, Prestamo_Actual, 0,
                                      Tipo_Solicitud, Descripcion_Solicitud + " [" + Fecha_Caja + "]", 0,
                                      Sesion::Codigo_Usuario, 1, certificado, 0)) {
            Rutinas::Muestra_Mensaje("No se pudo pedir la autorización");
            return;
        }
        Codigo_Solicitud = codigo;
        Timer1.Enabled(false);
        Pauto2.Visible(false);
        Habilita_Espera(true);
    });
}

bool Fcamenu::PanelAuto_PresentaFo(const std::string& tipo, double monto) {
    Tipo_Solicitud.clear();
    Codigo_Solicitud = 0;
    Monto_Solicitado = monto;
    TConCon cfg;
    int32_t e = Sesion::Codigo_Empresa;
    cfg.Config_Emp_Busca(e);
    USUOFIC.Visible(cfg.CEMP_OFAI != 0);
    CLAVOFIC.Visible(cfg.CEMP_OFAI != 0);
    if (tipo != "RE") return false;
    if (Autorizaciones_Concedidas[9] != 0) return false;
    Tipo_Solicitud = "FORE";
    Descripcion_Solicitud = "Solicitud de autorizar Retiro " +
                            (monto != 0 ? "de:" + vb::Format(vb::Variant(monto), "#,###,##0.00") : std::string());
    Lauto.Caption(Descripcion_Solicitud);
    Autorizacion_Pedir();
    return true;
}

// A cash officer at the teller's side decides at once in the supervisors'
// queue window of the request's area; the next poll reads the decision.
void Fcamenu::Autoriza_Oficial() {
    Rutinas::Protege("Autoriza_Oficial", [&] {
        if (vb::Trim(USUOFIC.Text()).empty()) {
            Rutinas::Pone_Foco(&USUOFIC);
            Rutinas::Muestra_Mensaje("El oficial de caja debe entrar su id de usuario");
            return;
        }
        if (CLAVOFIC.Text().empty()) {
            Rutinas::Pone_Foco(&CLAVOFIC);
            Rutinas::Muestra_Mensaje("El oficial de caja debe entrar su clave de acceso");
            return;
        }
        int32_t oficial = 0;
        if (!Es_Oficial(USUOFIC.Text(), CLAVOFIC.Text(), oficial)) {
            Rutinas::Pone_Foco(&CLAVOFIC);
            Rutinas::Muestra_Mensaje("El usuario no existe o no es oficial de caja");
            return;
        }
        Timer1.Enabled(false);
        const std::string por_codigo = "SELECT TOP 1 CODISOTR FROM CA_SOTR WHERE CODISOTR = " + N(Codigo_Solicitud);
        std::string ventana;
        bool autoriza = false;
        if (Rutinas::Select_Existe(por_codigo + " AND LEFT(ORIGSOTR, 2) = 'FO' ")) {
            ventana = "Ffosoau";
        } else if (Modo_Ventana != 0) {
            ventana = "Fahsotr";
            autoriza = Rutinas::Select_Existe(por_codigo + " AND ORIGSOTR = 'AHR2'");
        } else {
            ventana = "Fcesotr";
            autoriza = Rutinas::Select_Existe(por_codigo + " AND ORIGSOTR = 'APR2'");
        }
        for (forms::Form* abierta : forms::Forms())
            if (abierta->Name() == ventana) forms::Unload(*abierta);
        auto w = forms::Create(ventana);
        w->Member("Codi", vb::Variant(Codigo_Solicitud));
        w->Member("Autoriza", vb::Variant(autoriza));
        w->Member("USUAAUTO", vb::Variant(oficial));
        w->Tag("227");
        w->Show(forms::vbModal);
        if (w->IsLoaded()) forms::Unload(*w);
        USUOFIC.Text("");
        CLAVOFIC.Text("");
        Timer1.Tag(std::to_string((static_cast<int>(vb::Second(vb::Now())) + 2) % 60));
        Timer1.Enabled(true);
        Timer1_Timer();
    });
}

