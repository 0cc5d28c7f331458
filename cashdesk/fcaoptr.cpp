// The in-transit operations window: the active in-transit items of the
// branch and the box, filtered and ordered, one chosen for the teller window.
#include "cashdesk/fcaoptr.h"

#include <initializer_list>

#include "ado/ado.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "deposits/tconaho.h"
#include "loans/tconpre2.h"
#include "session/clave_usuario.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }

// A code of a list line, by its 1-based column (ten characters).
int32_t Codigo(const std::string& linea, int32_t columna) {
    return static_cast<int32_t>(vb::Val(vb::Mid(linea, columna, 10)));
}
std::string Texto(const std::string& linea, int32_t columna, int32_t ancho = 10) {
    return vb::Trim(vb::Mid(linea, columna, ancho));
}

const char* const kTipos[] = {"(Todos)",         "AH -Ahorros", "AP -Aportación",    "CO -Cobros",
                              "FO -Fondos",      "PR -Préstamo", "RR -Recibo Egreso", "RV -Recibo Vario"};

}  // namespace

Fcaoptr::Fcaoptr() : Form("Fcaoptr") {
    Caption("Operaciones en tránsito");
    Expose("CAJACODI", CAJACODI);
    Expose("filtroMonedasCaja", filtroMonedasCaja);
    Expose("USUAANTE", USUAANTE);
    Expose("Codi_OPTR", Codi_OPTR);
    Expose("LreciText", LreciText);
    Expose("BcogrIndex", BcogrIndex);
    Expose("cambiaUsua", cambiaUsua);
    Expose("CONTREVA", CONTREVA);

    Foper.Caption("Listado de Operaciones en Tránsito");
    NomusuR.Locked(true);
    NomusuR.ToolTipText("Nombre de usuario del recibo en tránsito seleccionado");
    Bcogr[0].Caption("Cobro en Grupo");
    Bcogr[0].ToolTipText("Integrar cobro en grupo");
    Bcogr[1].Caption("Procesar asignaciones");
    Bcogr[1].ToolTipText("Integra un proceso de asignación de clientes");
    Refrescar.Caption(" Refrescar");
    Anular.Caption("Anular");
    LabelTransito[0].Caption("Recibos en tránsito                                    Monto");
    LabelTransito[1].Caption("Space:= Para marcar la transacción que se desea anular");
    LabelTransito[2].Caption("Nombre de usuario del recibo seleccionado");
    LabelTransito[4].Caption("Rango de Montos   Tipo de Operación   Nombre del cliente   Mínimo   Máximo   Orden:");
    List.Visible(false);
    // The search boxes in their frame, each with the words of the header line
    // over them; the receipts list under its heading, the selected receipt's
    // user under its own.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&cbxOperBus[0], &txtOperBus[0], &txtOperBus[1],
                                                                     &txtOperBus[2], &cbxOperBus[1]})
        c->Container(&Foper);
    forms::TabBefore(cbxOperBus[0], txtOperBus[0]);
    forms::LabelFor(cbxOperBus[0], "Tipo de Operación");
    forms::LabelFor(txtOperBus[0], "Nombre del cliente");
    forms::LabelFor(txtOperBus[1], "Mínimo");
    forms::LabelFor(txtOperBus[2], "Máximo");
    forms::LabelFor(cbxOperBus[1], "Orden:");
    LabelTransito[4].Visible(false);
    PanelRec.Visible(false);
    forms::TabBefore(LabelTransito[0], Lreci);
    forms::TabAfter(NomusuR, Lreci);
    forms::TabBefore(LabelTransito[2], NomusuR);
    forms::TabAfter(LabelTransito[1], NomusuR);

    Bcogr.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Bcogr_Click(i); }; });
    Refrescar.Click = [this] {
        Limpia_Campos_Operaciones();
        Rutinas::Pone_Foco(&Lreci);
    };
    Anular.Click = [this] { Anular_Click(); };
    Lreci.Click = [this] { Lreci_Click(); };
    Lreci.DblClick = [this] { Lreci_DblClick(); };
    Lreci.KeyPress = [this](int16_t& k) { Lreci_KeyPress(k); };
    txtOperBus.Wire([this](forms::TextBox& t, int16_t i) {
        t.KeyPress = [i](int16_t& k) {
            if (i > 0 && !Rutinas::Solo_Numeros(k)) k = 0;
        };
        t.KeyUp = [this](int16_t&, int16_t) { Limpia_Campos_Operaciones(); };
    });
    cbxOperBus.Wire([this](forms::ComboBox& c, int16_t) { c.Click = [this] { Limpia_Campos_Operaciones(); }; });
}

Fcaoptr::~Fcaoptr() = default;

TConCaj& Fcaoptr::Caja_En_Uso() {
    if (Caja) return *Caja;
    if (!caja_propia_) {
        caja_propia_ = std::make_unique<TConCaj>();
        DatosCaja d;
        if (CAJACODI > 0) caja_propia_->Caja_Busca(Sesion::Codigo_Empresa, CAJACODI, d);
    }
    return *caja_propia_;
}

void Fcaoptr::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Caption(Caption() + "  (" + Sesion::Nombre_Empresa + ")");
        // Only a user of type 3 may mark and annul; the others just choose.
        Anular.Enabled(true);
        Anular.Visible(false);
        LabelTransito[1].Visible(false);
        if (Sesion::Tipo_Usuario == 3) {
            Anular.Visible(true);
            LabelTransito[1].Visible(true);
        } else if (Sesion::Tipo_Usuario == 2) {
            Anular.Enabled(false);
        }
        for (const char* t : kTipos) cbxOperBus[0].AddItem(t);
        cbxOperBus[0].ListIndex(0);
        auto orden = [](const std::string& etiqueta, const std::string& expresion) {
            return Rutinas::Alinea_Izquierda(vb::Variant(etiqueta), 12) +
                   Rutinas::Alinea_Izquierda(vb::Variant(expresion), 128);
        };
        cbxOperBus[1].AddItem("");
        cbxOperBus[1].AddItem(orden("Nombre A-Z",
                                    "CASE WHEN NOMBCLIE IS NULL AND APELCLIE IS NULL THEN ALAORDEN ELSE NOMBCLIE END ASC"));
        cbxOperBus[1].AddItem(orden("Nombre Z-A",
                                    "CASE WHEN NOMBCLIE IS NULL AND APELCLIE IS NULL THEN ALAORDEN ELSE NOMBCLIE END DESC"));
        cbxOperBus[1].AddItem(orden("Monto Asc", "MONTREGI ASC"));
        cbxOperBus[1].AddItem(orden("Monto Desc", "MONTREGI DESC"));
        cbxOperBus[1].AddItem(orden("Tipo", "TIPOTRAN"));
        Bcogr[1].Enabled(Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM CA_ASIG WHERE CODIEMPR = " +
                                                N(Sesion::Codigo_Empresa) + " AND ESTAASIG = 'P'"));
        for (int16_t i = 0; i < 3; ++i) txtOperBus[i].Text("");
        cbxOperBus[1].ListIndex(0);
        Limpia_Campos_Operaciones();
        Rutinas::Pone_Foco(&Lreci);
    });
    if (Codi_OPTR > 0) Bcanaut_FO();
}

void Fcaoptr::Limpia_Campos_Operaciones() {
    NomusuR.Text("");
    Lreci.Clear();
    TConCaj& caja = Caja_En_Uso();
    std::string filtro;
    if (caja.CAJ_CONTOPER == 1) {
        if (caja.CAJ_CAJACORV == 1) filtro += " AND TIPOTRAN != 'RV' ";
        if (caja.CAJ_CAJACORR == 1) filtro += " AND TIPOTRAN != 'RR' ";
        if (caja.CAJ_CAJAAPFO == 1) filtro += " AND TIPOTRAN != 'FO' ";
        if (caja.CAJ_CAJACOTR == 1) filtro += " AND TIPOTRAN != 'CO' AND TIPOTRAN != 'PR' ";
        if (caja.CAJ_CAJAREAP == 1) filtro += " AND TIPOTRAN != 'AP' ";
        if (caja.CAJ_CAJAREAH == 1) filtro += " AND TIPOTRAN != 'AH' ";
    }
    filtro += filtroMonedasCaja;
    const std::string nombre = vb::Trim(txtOperBus[0].Text());
    if (!nombre.empty())
        filtro += " AND (LOWER(NOMBCLIE + ' ' + APELCLIE + ' ' + APELCLI2) LIKE LOWER('%" + Rutinas::Duplica_Comillas(nombre) +
                  "%') OR LOWER(ALAORDEN) LIKE LOWER('%" + Rutinas::Duplica_Comillas(nombre) + "%'))";
    // The amount boxes take digits only; what they hold is written as a number.
    const double minimo = vb::Val(txtOperBus[1].Text()), maximo = vb::Val(txtOperBus[2].Text());
    if (minimo > 0) filtro += " AND MONTREGI >= " + vb::CStr(vb::Variant(minimo));
    if (maximo > 0) filtro += " AND MONTREGI <= " + vb::CStr(vb::Variant(maximo));
    if (cbxOperBus[0].ListIndex() > 0) filtro += " AND TIPOTRAN = '" + vb::Left(cbxOperBus[0].Text(), 2) + "'";
    std::string orden;
    if (cbxOperBus[1].ListIndex() > 0) orden = vb::Trim(vb::Mid(cbxOperBus[1].List(cbxOperBus[1].ListIndex()), 13));
    TConPre2 p;
    if (!p.Recibo_CajaCarga(Sesion::Codigo_Empresa, Sesion::Codigo_Sucursal, Lreci, filtro, CAJACODI, orden))
        Rutinas::Muestra_Mensaje("Error al cargar recibos en tránsito");
    if (Lreci.ListCount() > 0) Lreci.ListIndex(0);
}

void Fcaoptr::Lreci_Click() {
    if (Lreci.ListIndex() < 0) {
        NomusuR.Text("");
        return;
    }
    NomusuR.Text(LVelm::Usuario_Nombre(Codigo(Lreci.List(Lreci.ListIndex()), 131)));
}

void Fcaoptr::Lreci_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != 32 || Lreci.ListIndex() < 0 || !Anular.Visible()) return;
    const int32_t i = Lreci.ListIndex();
    std::string linea = Lreci.List(i);
    const std::string marca = vb::Mid(linea, 3, 1) == "*" ? " " : "*";
    linea = vb::Left(linea, 2) + marca + vb::Mid(linea, 4);
    Lreci.List(i, linea);
}

bool Fcaoptr::Rela_Existe(int32_t registro, int32_t actividad, const std::string& tipo, int16_t direccion) {
    bool hay = false;
    Rutinas::Protege("Rela_Existe", [&] {
        const char* comparaciones[] = {" = ", " < ", " > ", " <= ", " >= "};
        const std::string compara = comparaciones[direccion >= 0 && direccion <= 4 ? direccion : 0];
        const std::string t = Rutinas::Duplica_Comillas(vb::Trim(tipo));
        const std::string condicion_tipo =
            t == "FO" || t == "AH" || t == "AP"
                ? " AND TIPOTRAN = '" + t + "'"
                : " AND (TIPOTRAN = '" + t + "' OR TIPOTRAN = 'CO' OR TIPOTRAN = 'PR' OR TIPOTRAN = 'RE')";
        const std::string extra = direccion == 1 && t == "CO" ? " AND CODIACTI>0 " : "";
        hay = Rutinas::Select_Existe("SELECT * FROM CA_RELA WHERE CODIREGI = " + N(registro) + " AND CODIACTI " +
                                     compara + N(actividad) + " AND ESTARELA = 'A' " + condicion_tipo + extra);
    });
    return hay;
}

bool Fcaoptr::RecTrans_ExistenAnteriores(int32_t registro, const std::string& tipo, int32_t relacion) {
    bool libre = true;
    Rutinas::Protege("RecTrans_ExistenAnteriores", [&] {
        const std::string t = vb::Trim(tipo);
        std::string condicion = relacion > 0 ? " AND CODIRELA < " + N(relacion) : std::string();
        condicion += t == "CO" || t == "PR" ? std::string(" AND (TIPOTRAN = 'CO' OR TIPOTRAN = 'PR')")
                                            : " AND (TIPOTRAN = '" + Rutinas::Duplica_Comillas(t) + "')";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 GE_SUCU.DESCSUCU FROM CA_RELA INNER JOIN GE_SUCU ON CA_RELA.CODISUCU = "
                                  "GE_SUCU.CODISUCU WHERE CODIREGI = " + N(registro) + " AND CA_RELA.ESTARELA = 'A' " +
                                      condicion + " ORDER BY CODIRELA");
        if (rs.Eof()) return;
        libre = false;
        const vb::Variant s = rs("DESCSUCU").Value();
        Rutinas::Muestra_Mensaje("Existen transacciones en tránsito pendientes para este préstamo en la sucursal " +
                                 (s.IsNull() ? std::string() : vb::Trim(s.ToString())));
    });
    return libre;
}

void Fcaoptr::Lreci_DblClick() {
    LreciText.clear();
    if (Lreci.ListIndex() < 0) return;
    Rutinas::Protege("Lreci_DblClick", [&] {
        const std::string linea = Lreci.List(Lreci.ListIndex());
        TConPre2 p;
        if (!p.Recibo_CajaExiste2(Sesion::Codigo_Empresa, Codigo(linea, 121))) {
            Rutinas::Pone_Foco(&Lreci);
            Rutinas::Muestra_Mensaje("La operación en tránsito no existe");
            return;
        }
        const std::string clase = Texto(linea, 6, 4);
        if ((clase == "PR" || clase == "CO") &&
            !RecTrans_ExistenAnteriores(Codigo(linea, 71), Texto(linea, 91), Codigo(linea, 121)))
            return;
        CONTREVA = Caja_En_Uso().Recibo_ContadorActu(Codigo(linea, 71));
        if (!Rela_Existe(Codigo(linea, 71), Codigo(linea, 81), clase, 0)) {
            Rutinas::Muestra_Mensaje("Este recibo no existe");
            Limpia_Campos_Operaciones();
            return;
        }
        if (Rela_Existe(Codigo(linea, 71), Codigo(linea, 81), clase, 1)) {
            Rutinas::Muestra_Mensaje("Existen actividades anteriores");
            return;
        }
        LreciText = linea;
        forms::Unload(*this);
    });
}

void Fcaoptr::Bcogr_Click(int16_t Index) {
    Rutinas::Protege("Bcogr_Click", [&] {
        BcogrIndex = Index + 1;
        forms::Unload(*this);
    });
}

void Fcaoptr::Anular_Click() {
    if (!Anular.Enabled() || Lreci.ListIndex() < 0) return;
    int32_t marcadas = 0;
    for (int32_t i = 0; i < Lreci.ListCount(); ++i)
        if (vb::Mid(Lreci.List(i), 3, 1) == "*") ++marcadas;
    if (marcadas == 0) {
        Rutinas::Pone_Foco(&Lreci);
        Rutinas::Muestra_Mensaje("Debe marcar las transacciones a anular");
        return;
    }
    if (!Rutinas::Confirma_Mensaje("Está seguro de anular el o los recibos?")) return;
    Lreci.Enabled(false);
    bool sigue = true;
    Rutinas::Protege("Anular_Click", [&] {
        // The list is not reloaded before the end: the line positions hold.
        for (int32_t i = 0; i < Lreci.ListCount() && sigue; ++i) {
            Lreci.ListIndex(i);
            const std::string linea = Lreci.List(i);
            if (vb::Mid(linea, 3, 1) != "*") continue;
            sigue = Anula_Linea(linea);
        }
    });
    // Never left disabled, whatever happened in the run.
    Lreci.Enabled(true);
    if (!sigue) return;
    Rutinas::Pone_Foco(&Lreci);
    Limpia_Campos_Operaciones();
    if (USUAANTE > 0) cambiaUsua = true;
    if (IsLoaded()) forms::Unload(*this);
}

namespace {

// The undo of an item that this program has no module for: said, never
// reported as done; the relation stays active.
bool Sin_Anulacion(const std::string& que, bool& mensaje) {
    Rutinas::Muestra_Mensaje("La anulación de " + que + " en tránsito no está disponible en este programa");
    mensaje = true;
    return false;
}

bool Relacion_Activa(int32_t relacion, forms::Control& foco) {
    TConPre2 p;
    if (p.Recibo_CajaExiste2(Sesion::Codigo_Empresa, relacion)) return true;
    Rutinas::Pone_Foco(&foco);
    Rutinas::Muestra_Mensaje("La operación en tránsito no existe");
    return false;
}

}  // namespace

bool Fcaoptr::Anula_Linea(const std::string& linea) {
    const int32_t relacion = Codigo(linea, 121), transaccion = Codigo(linea, 141);
    int32_t registro = Codigo(linea, 71), actividad = Codigo(linea, 81);
    const std::string tipo = Texto(linea, 91);
    const std::string empresa = N(Sesion::Codigo_Empresa);
    if (!Relacion_Activa(relacion, Anular)) return true;
    int32_t razon = 0;
    std::string nota;
    if (tipo == "CO") {
        auto dialogo = forms::Create("Fcaotan");
        dialogo->Member("CODIRELA", vb::Variant(relacion));
        dialogo->Show(forms::vbModal);
        const bool confirmado = dialogo->Member("RESULT").ToBool();
        razon = static_cast<int32_t>(LVelm::Valor_Numerico(dialogo->Member("CODITANU")));
        nota = dialogo->Member("TEXTNOTA").ToString();
        if (dialogo->IsLoaded()) forms::Unload(*dialogo);
        if (!confirmado) {
            Rutinas::Muestra_Mensaje("No especificó la razón para la operación:");
            return true;
        }
    }
    if (Rela_Existe(registro, actividad, tipo, 2)) {
        Rutinas::Muestra_Mensaje("Existen actividades posteriores a esta actividad");
        return true;
    }
    if (tipo == "FO" || tipo == "PR" || tipo == "CO") {
        int32_t posterior = 0;
        if (Caja_En_Uso().TransConta_Existe(Sesion::Codigo_Empresa, registro, actividad, tipo, posterior)) {
            Rutinas::Muestra_Mensaje("Existen actividades posteriores a esta transacción");
            return true;
        }
    }
    if (tipo == "FO") {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_TRAN WHERE CODIEMPR = " + empresa +
                                           " AND CODITRAN = " + N(transaccion));
        if (!rs.Eof()) {
            registro = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIINVE").Value()));
            actividad = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIORIG").Value()));
        }
    }
    bool mensaje = false;
    if (tipo == "AP" || tipo == "AH") {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_RELA WHERE CODIEMPR = " + empresa + " AND CODIRELA = " +
                                           N(relacion) + " AND ESTARELA = 'A' ");
        if (rs.Eof()) return true;
        const bool cheque = LVelm::Valor_Numerico(rs("CODIDOCU").Value()) > 0;
        if (!Relacion_Activa(relacion, Anular)) return true;
        if (tipo == "AH" && !cheque) {
            TConAho aho;
            if (!aho.Ahorro_Busca(Sesion::Codigo_Empresa, registro)) {
                // The run stops here: the later lines keep their mark.
                Rutinas::Pone_Foco(&Anular);
                Rutinas::Muestra_Mensaje("No se encontró la cuenta");
                return false;
            }
        }
        Sin_Anulacion(tipo == "AP" ? "movimientos de aportaciones" : "movimientos de ahorros", mensaje);
        return true;
    }
    if (tipo == "RV" || tipo == "RR") {
        if (!Relacion_Activa(relacion, Anular)) return true;
        if (!Caja_En_Uso().TransConta_AnularCod(Sesion::Codigo_Empresa, actividad, Sesion::Codigo_Usuario)) {
            Rutinas::Muestra_Mensaje("No se pudo anular el recibo");
            return true;
        }
    }
    if (!Cancelar_TranPendientes(registro, actividad, tipo, relacion, mensaje, razon, nota) && !mensaje)
        Rutinas::Muestra_Mensaje("No se pudo anular el recibo");
    return true;
}

bool Fcaoptr::Cancelar_TranPendientes(int32_t registro, int32_t actividad, const std::string& tipo,
                                      int32_t relacion, bool& mensaje, int32_t razon, const std::string& nota) {
    (void)registro, (void)actividad, (void)razon, (void)nota;
    mensaje = false;
    bool hecho = false;
    Rutinas::Protege("Cancelar_TranPendientes", [&] {
        // Loan activities, savings and contribution movements, investments and
        // loan discounts are undone by their own modules, not carried here.
        if (tipo == "PR") return void(Sin_Anulacion("desembolsos de préstamos", mensaje));
        if (tipo == "CO") return void(Sin_Anulacion("cobros de préstamos", mensaje));
        if (tipo == "AP") return void(Sin_Anulacion("movimientos de aportaciones", mensaje));
        if (tipo == "AH") return void(Sin_Anulacion("movimientos de ahorros", mensaje));
        if (tipo == "FO") return void(Sin_Anulacion("operaciones de inversiones", mensaje));
        if (tipo == "RE") return void(Sin_Anulacion("recibos varios de préstamos", mensaje));
        TConPre2 p;
        if (!p.Recibo_CajaBorra(Sesion::Codigo_Empresa, relacion, Sesion::Codigo_Usuario, ""))
            Rutinas::Muestra_Mensaje("Error al eliminar esta transacción");
        hecho = true;
    });
    return hecho;
}

void Fcaoptr::Bcanaut_FO() {
    for (int32_t i = 0; i < Lreci.ListCount(); ++i) {
        if (Codigo(Lreci.List(i), 121) != Codi_OPTR) continue;
        Lreci.ListIndex(i);
        Lreci_DblClick();
        break;
    }
    if (IsLoaded()) forms::Unload(*this);
}

namespace Caja_Ventanas {
void Registra_Fcaoptr() { forms::Register<Fcaoptr>("Fcaoptr"); }
}  // namespace Caja_Ventanas
