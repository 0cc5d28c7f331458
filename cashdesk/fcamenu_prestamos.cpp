// The loan collection panel of the teller window: its grid, showing and
// hiding it, the one-operation distribution override, and bringing one loan
// into it (typed, chosen, handed in by a batch or carried by an in-transit
// item), refusing the loans the cash desk may not collect.
#include <cctype>
#include <cmath>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/caja.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "deposits/tconfon.h"
#include "ledger/tconcue.h"
#include "loans/calendario_prestamo.h"
#include "loans/intereses.h"
#include "loans/tconpge.h"
#include "loans/tconpre.h"
#include "loans/visibilidad_clientes.h"
#include "session/configuracion_usuario.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

double Num(ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
std::string Txt(ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }
double R(double x) { return Rutinas::Redondea(x); }
std::string Dos(double x) { return vb::Format(x, "0.00"); }
bool Tiene_Fecha(const vb::Variant& v) { return !v.IsNull() && caja_int::Es_Fecha(LVelm::Valor_Texto(v)); }

// The numeric last six characters of a contract number, or -1 when they are not all digits.
int64_t Numero_Contrato(const std::string& numecont) {
    if (numecont.size() < 6) return -1;
    const std::string cola = numecont.substr(numecont.size() - 6);
    for (char c : cola)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoll(cola);
}

void Item_Vista(forms::ComboBox& c, const char* etiqueta, int clave) {
    c.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(std::string(etiqueta)), 40) + std::to_string(clave));
}

}  // namespace

void Fcamenu::Conecta_Prestamos() {
    if (!pre_) pre_ = std::make_unique<TConPre>();
    numconB.KeyPress = [this](int16_t& k) { numconB_KeyPress(k); };
    numconB.GotFocus = [this] {
        Rutinas::Selecciona_Texto(&numconB);
        numconB.Tag("*");
    };
    numconB.LostFocus = [this] { numconB.Tag(""); };
    // Another loan or investment: an authorisation asked for the previous one no longer holds.
    numconB.Change = [this] { Autorizacion_Limpia(); };
    numinvB.Change = [this] {
        numinvB.Tag("");
        Autorizacion_Limpia();
    };
    numinvB.GotFocus = [this] { Rutinas::Selecciona_Texto(&numinvB); };
    numinvB.KeyPress = [this](int16_t& k) {
        if (k != 13) return;
        k = 0;
        Bok.Value(true);
    };
    Refreci.KeyPress = [this](int16_t& k) {
        if (k == 13) {
            k = 0;
            Bok.Value(true);
        } else if (k == '+' || k == '-') {
            k = 0;
        }
    };
    CtiprB.KeyPress = [this](int16_t& k) {
        if (k == 13) numconB_KeyPress(k);
    };
    CtiprB.Click = [this] {
        const std::string tag = CtiprB.Tag();
        if (tag != "S" && tag != "T") return;
        const std::string base = tag == "S" ? "Sucursal del préstamo" : "Tipo de préstamo";
        if (CtiprB.ListIndex() < 0) {
            CtiprB.ToolTipText(base);
        } else {
            CtiprB.ToolTipText(base + " (" + vb::Trim(vb::Left(CtiprB.Text(), 40)) + ")");
        }
    };
    Nav2.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Nav2_Click(i); }; });
    Bprest.Click = [this] { Bprest_Click(); };
    CmdFoto.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { CmdFoto_Click(i); }; });
    Lcuot.MultiSelect(1);
    Lcarg.MultiSelect(1);
    balaresu.Text("0.00");
    DISTRIB.Caption("Distribuir cobro");
    noredo.Caption("No Redondear");
    procuo.Caption("Proyectar Cuota");
    SOLADI.Caption("S. A.");
    INCADI.Caption("Adi.");
    ckNoConsumirAnticipo.Caption("No consumir anticipo");
    Pdatcli.Visible(false);
    PanelCuota.Visible(false);
    // The amount boxes keep the operation total in step; they take decimals only.
    auto solo_decimal = [](int16_t& k) {
        if (!Rutinas::Solo_Decimal(k)) k = 0;
    };
    Lcapi.Change = [this] {
        if (abocap.Tag() != "-1") Calcula_TotalP();
    };
    Lcomi.Change = [this] { Calcula_TotalP(); };
    Linte.Change = [this] {
        Calcula_TotalP();
        Prio_Pago(!Linte.Text().empty() && !Lcapi.Text().empty());
    };
    Lmora.Change = [this] {
        Calcula_TotalP();
        Prio_Pago(false);
    };
    Lsegu.Change = [this] { Calcula_TotalP(); };
    for (forms::TextBox* t : {&Lcapi, &Lcomi, &Lcargo, &abocap}) t->KeyPress = solo_decimal;
    for (forms::TextBox* t : {&Linte, &Lmora}) {
        t->KeyPress = [this](int16_t& k) {
            if (!Rutinas::Solo_Decimal(k)) k = 0;
            Prio_Pago(false);
        };
        t->LostFocus = [this] { Prio_Pago(false); };
    }
    noredo.Click = [this] { Calcula_TotalP(); };
    Conecta_Distribucion();
}

void Fcamenu::FdataP_Inicia() {
    static const char* const kEtiquetas[] = {"Cliente:",  "Balance:", "No.Contrato:", "Monto prestado:", "% Interes:",
                                             "Monto Cuota:", "Cobrador:", "Clasif:",      "Oficial:"};
    FdataP.Rows(9);
    FdataP.Cols(2);
    FdataP.ColAlignment(0, 1);
    FdataP.ColAlignment(1, 1);
    FdataP.ColWidth(1, static_cast<float>(std::lround(0.93 * FdataP.Width())));
    FdataP.ColWidth(0, static_cast<float>(std::lround(0.3 * FdataP.Width())));
    for (int32_t i = 0; i < 9; ++i) FdataP.TextMatrix(i, 0, kEtiquetas[i]);
    for (int32_t i = 0; i < 9; ++i) {
        FdataP.Row(i);
        FdataP.Col(1);
        FdataP.CellFontBold(true);
    }
}

void Fcamenu::Restablece_Distribucion_Cobro() {
    U_USAR = false;
    U_PINT = U_PMOR = U_PCAR = U_PINCA = U_NOINCADM = 0;
}

namespace {
int16_t Valor_Empresa(int16_t TConCon::*campo) {
    TConCon cfg;
    int32_t empresa = Sesion::Codigo_Empresa;
    cfg.Config_Emp_Busca(empresa);
    return cfg.*campo;
}
}  // namespace

int16_t Fcamenu::Metodo_Distribucion() { return U_USAR ? U_PINT : Valor_Empresa(&TConCon::CEMP_PINT); }
int16_t Fcamenu::Mora_Primero() { return U_USAR ? U_PMOR : Valor_Empresa(&TConCon::CEMP_PMOR); }
int16_t Fcamenu::Cargos_Primero() { return U_USAR ? U_PCAR : Valor_Empresa(&TConCon::CEMP_PCAR); }
int16_t Fcamenu::Interes_Capital_Primero() { return U_USAR ? U_PINCA : Valor_Empresa(&TConCon::CEMP_PINCA); }
int16_t Fcamenu::Sin_Cargos_Admin() { return U_USAR ? U_NOINCADM : Valor_Empresa(&TConCon::CEMP_NOINCADM); }

void Fcamenu::Cambia_Forma_Distribucion() {
    Rutinas::Protege("Cambia_Forma_Distribucion", [&] {
        if (Prestamo_Actual > 0 && LVelm::Valor_Numerico(vb::Variant(Relacion_Transito)) > 0) {
            Rutinas::Muestra_Mensaje("La operación no está permitida");
            return;
        }
        if (Prestamo_Actual <= 0) {
            Rutinas::Muestra_Mensaje("Debe seleccionar el préstamo");
            return;
        }
        {
            Configuracion_Usuario cous;
            Configuracion_Usuario::Valores valores;
            cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
            if (valores.PERMCONO == 0) {
                Rutinas::Muestra_Mensaje("El usuario no tiene acceso a modificar la forma de distribución del cobro");
                return;
            }
        }
        // A second opening starts from the override already made.
        if (!U_USAR) {
            TConCon cfg;
            int32_t empresa = Sesion::Codigo_Empresa;
            cfg.Config_Emp_Busca(empresa);
            U_PINT = cfg.CEMP_PINT;
            U_PMOR = cfg.CEMP_PMOR;
            U_PCAR = cfg.CEMP_PCAR;
            U_PINCA = cfg.CEMP_PINCA;
            U_NOINCADM = cfg.CEMP_NOINCADM;
        }
        std::shared_ptr<forms::Form> w = forms::Create("Fprcdco");
        const std::pair<const char*, int16_t*> reglas[] = {{"CEMP_PINT", &U_PINT},
                                                           {"CEMP_PMOR", &U_PMOR},
                                                           {"CEMP_PCAR", &U_PCAR},
                                                           {"CEMP_PINCA", &U_PINCA},
                                                           {"CEMP_NOINCADM", &U_NOINCADM}};
        w->Member("Ok", vb::Variant(false));
        for (const auto& [nombre, valor] : reglas) w->Member(nombre, vb::Variant(*valor));
        w->Show(forms::vbModal);
        if (vb::CBool(w->Member("Ok"))) {
            for (const auto& [nombre, valor] : reglas)
                *valor = static_cast<int16_t>(LVelm::Valor_Numerico(w->Member(nombre)));
            U_USAR = true;
            // The amount is distributed again under the new rules: distribution
            // mode is switched off through its own click handling.
            if (DISTRIB.Value() == 0) DISTRIB.Value(1);
            DISTRIB.Value(0);
        }
        if (w->IsLoaded()) forms::Unload(*w);
    });
}

void Fcamenu::Presenta_Nota() {
    if (Cobro_En_Lote) return;
    const std::string p = N(Prestamo_Actual);
    const bool notas =
        Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_PRNO WHERE CODIPRES = " + p + " AND DISPCOBR = 1 ") ||
        Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_ACCO WHERE CODIPRES = " + p + " AND ESTAACTI = 'A'");
    if (notas) Item_Vista(Cver, "Notas", 4);
    Btabla[0].Tag(notas ? "1" : "0");
}

TConFon& Fcamenu::Inversion() {
    if (!fon_) fon_ = std::make_unique<TConFon>();
    return *fon_;
}

void Fcamenu::Lcuot_Focus() {
    if (Lcuot.Visible() && Lcuot.Enabled()) {
        Rutinas::Pone_Foco(&Lcuot);
    } else {
        Rutinas::Pone_Foco(&idemon[0]);
    }
    Rutinas::Err().Clear();
}

void Fcamenu::Presenta_Panel_Cobro(bool visible) {
    Pdatcli.Visible(visible);
    Rutinas::detalle::Procesa_Eventos();
    if (!visible) Transito_Elegido = false;
    Btabla[0].Visible(true);
    Cver.Visible(true);
    Cver.Clear();
    // An investment receipt has no loan views.
    if (visible && vb::UCase(vb::Trim(Tipo_Transito)) != "FO") {
        Item_Vista(Cver, "Tabla", 1);
        Item_Vista(Cver, "Estado", 2);
        Item_Vista(Cver, "Prest.", 3);
        Item_Vista(Cver, "Cobro", 6);
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores valores;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
        if (cous.COUS_VGACA == 1) Item_Vista(Cver, "Garantía", 7);
        TConCon caj;
        caj.Config_Caj_Busca(Sesion::Codigo_Empresa);
        Presenta_Nota();
        if (caj.CAJ_CAPRCA == 1) Item_Vista(Cver, "Acuerdo", 5);
    }
    PanelCuota.Visible(visible);
    if (visible) {
        FdataP.Height(1890);
        Pdatcli.Height(1905);
        Nav2[0].Top(1605);
        Nav2[1].Top(1605);
    }
    Rutinas::detalle::Procesa_Eventos();
    Fdesg.Visible(visible);
    Panel_Cobro_Visible = visible;
    CtiprB.Enabled(!visible);
    numconB.Enabled(!visible);
    Fdemo[0].Visible(true);
    Fdemo[1].Visible(true);
    Tabche.Visible(true);
    DISTRIB.Value(0);
    ckNoConsumirAnticipo.Value(1);
    mondis.Text("");
    FECEFE[0].Enabled(false);
    if (Modo_Ventana == 2 && Bactiva[9].Visible() && Bactiva[9].Enabled()) {
        Ldecu[4].Visible(true);
        Ldecu[4].Clear();
        Lmone[0].Height(960);
        Btabla[3].Visible(true);
    } else {
        Ldecu[4].Visible(false);
        Ldecu[4].Clear();
        Btabla[3].Visible(false);
    }
    Restablece_Distribucion_Cobro();
    if (!visible) PNotaAdic.Visible(false);
}

void Fcamenu::Limpia_Anticipo(bool todo) {
    if (todo) {
        Tabche.Tab(0);
        if (Tabche.TabVisible(3)) Tabche.TabVisible(3, false);
        Usa_Anticipo = false;
        Anticipo_Acumulado = 0;
        for (double& m : Montos_Cobro) m = 0;
        Anticipo_Diferido = Anticipo_Suspendido = false;
        Label10[20].Caption("");
    }
    for (int16_t i = 0; i < 6; ++i) txtAnticipo[i].Text("0.00");
    Anticipo_Recibido = Anticipo_Usado = 0;
}

void Fcamenu::numconB_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        Bok.Value(true);
        return;
    }
    if (CtiprB.Tag() == "M") return;
    if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
}

void Fcamenu::CargoPrestamo_Activa() {
    Rutinas::Protege("CargoPrestamo_Activa", [&] {
        Concepto_Cargo_Adicional = 0;
        Cargo_Cuenta_Moneda = 0;
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        Concepto_Cargo_Adicional = static_cast<int32_t>(LVelm::Valor_Numerico(cfg.CEMP_COCA));
        Cargo_Cuenta_Moneda = cfg.CEMP_CMCM;
        Lcargo.Locked(true);
        Noredo_Presenta();
    });
}

void Fcamenu::Noredo_Presenta() {
    // "No Redondear" only means something when there is a concept to book the rounding under.
    if (Concepto_Cargo_Adicional > 0) {
        noredo.Visible(true);
    } else {
        noredo.Visible(false);
        noredo.Value(0);
    }
}

bool Fcamenu::Prestamo_BuscaDatosTipo(int32_t CODITIPO, int32_t CODITICL) {
    bool ok = false;
    Rutinas::Protege("Prestamo_BuscaDatosTipo", [&] {
        int32_t empresa = Sesion::Codigo_Empresa, tipo = CODITIPO;
        if (!pre_->Tipo_Busca(empresa, tipo, 0, 0, Moneda_Prestamo)) {
            Rutinas::Muestra_Mensaje("No se pudo buscar el tipo de préstamo");
            return;
        }
        if (CODITICL > 0) {
            int32_t clase = CODITICL;
            if (!pre_->Tipo_ClasBusca(empresa, clase)) return;
        }
        ok = true;
    });
    return ok;
}

void Fcamenu::Verifica_CuotaInteres(int32_t CODIPRES) {
    Rutinas::Protege("Verifica_CuotaInteres", [&] {
        Ultima_Cuota_Periodica = Secuencia_Ultima_Cuota = 0;
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1 CODICUOT, SECUPAGO FROM PR_PRTA WHERE CODIPRES = " +
                                           N(CODIPRES) + " AND TIPOCUOT = 'P' ORDER BY SECUPAGO DESC");
        if (catalogs::Hay_Fila(rs)) {
            Ultima_Cuota_Periodica = static_cast<int32_t>(Num(rs, "CODICUOT"));
            Secuencia_Ultima_Cuota = static_cast<int32_t>(Num(rs, "SECUPAGO"));
        }
        Tiene_Cuota_Interes = Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_PRTA WHERE CODIPRES = " +
                                                     N(CODIPRES) + " AND TIPOCUOT = 'I' AND ESTACUOT <> 'C'");
    });
}

int16_t Fcamenu::Busca_Cuotas_Atrasadas(const std::string& fecha) {
    int16_t cuenta = 0;
    Rutinas::Protege("Busca_Cuotas_Atrasadas", [&] {
        Capital_Atrasado = Capital_Adicional = 0;
        if (!Tabla_Cuotas) return;
        ado::Recordset& rs = *Tabla_Cuotas;
        int64_t limite = 0;
        loans::Serial_Fecha(fecha, limite);
        if (!(rs.Bof() && rs.Eof())) rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string estado = Txt(rs, "ESTACUOT");
            if (estado == "D" || estado == "C") continue;
            const double capital = Num(rs, "CAPICUOT") - Num(rs, "DCAPICUOT");
            int64_t vence = 0;
            if (loans::Serial_Fecha(loans::Texto_Fecha(rs("FECHCUOT").Value()), vence) && vence < limite) {
                ++cuenta;
                Capital_Atrasado = R(Capital_Atrasado + capital);
            }
            if (Txt(rs, "TIPOCUOT") == "A") Capital_Adicional = R(Capital_Adicional + capital);
        }
        if (!(rs.Bof() && rs.Eof())) rs.MoveFirst();
    });
    return cuenta;
}

void Fcamenu::Nav2_Click(int16_t Index) {
    FdataP.TextMatrix(0, 1, "");
    if (Index == 0) {
        --Codeudor_Actual;
    } else if (Codeudor_Actual == 0) {
        Codeudor_Actual = 1;
    }
    int32_t cliente = 0;
    if (Codeudor_Actual < 0) {
        Codeudor_Actual = 0;
        cliente = pre_->PRE_CLIE;
    } else {
        if (Codeudor_Actual >= Ldeud.ListCount()) Codeudor_Actual = static_cast<int16_t>(Ldeud.ListCount() - 1);
        if (Codeudor_Actual < 0) return;
        const std::string linea = Ldeud.List(Codeudor_Actual);
        FdataP.TextMatrix(0, 1, LVelm::Subcadena(linea, 12, 28, true));
        cliente = static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10));
    }
    TConCli cli;
    if (cliente > 0 && cli.Cliente_Busca(cliente)) {
        FdataP.TextMatrix(0, 1, vb::Trim(cli.CLI_NOM + " " + cli.CLI_APE + " " + cli.CLI_APE2));
        Cliente_Actual = cliente;
    }
    if (Index == 1 && Codeudor_Actual < Ldeud.ListCount() - 1) ++Codeudor_Actual;
}

void Fcamenu::Busca_Datos_Prestamo() {
    Rutinas::Protege("Busca_Datos_Prestamo", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const bool en_transito = LVelm::Valor_Numerico(vb::Variant(Relacion_Transito)) >= 1;
        Btabla[0].Visible(false);
        Cver.Visible(false);
        Cver.Clear();
        CUMPLE[0].Visible(false);
        CUMPLE[1].Visible(false);
        Lsospecha.Visible(false);
        LSospecha[1].Visible(false);
        LSospecha[2].Visible(false);
        const auto seleccion = [&]() -> int32_t {
            if (!Busqueda_Prestamo || !Busqueda_Prestamo->HasMember("Selec")) return 0;
            return static_cast<int32_t>(LVelm::Valor_Numerico(Busqueda_Prestamo->Member("Selec")));
        };
        Prestamo_Actual = seleccion();

        Operacion_Prestamo = "CO";
        Interes_Pendiente = Comision_Pendiente = Mora_Pendiente = Capital_Pendiente = 0;
        Cargo_Cuotas = Monto_Cargos_Lista = 0;
        for (forms::TextBox* t : {&Lcapi, &Linte, &Lcomi, &Lcargo, &Lmora}) t->Text("");
        Lsegu.Caption("");
        Cliente.Caption("");
        Lcarg.Clear();

        TConCon cfg;
        int32_t emp = empresa;
        cfg.Config_Emp_Busca(emp);
        const bool sin_componentes = cfg.CEMP_NMCT > 0;
        Linte.Enabled(!sin_componentes);
        Lcomi.Enabled(!sin_componentes);
        Lmora.Enabled(!sin_componentes);
        Restablece_Distribucion_Cobro();
        if (Fecha_Efectiva.empty()) Fecha_Efectiva = !Fecha_Caja.empty() ? Fecha_Caja : Fecha_Empresa;

        // An investment receipt brings only the investment's client: there is
        // no loan to look up or to refuse.
        if (vb::UCase(vb::Trim(Tipo_Transito)) == "FO") {
            TConCli cli;
            Cliente_Prestamo = static_cast<int32_t>(LVelm::Valor_Numerico(Inversion().FON_CLIE));
            cli.Cliente_Busca(Cliente_Prestamo);
            Presenta_Prestamo(cli, cfg, true, en_transito);
            return;
        }

        const std::string numero = vb::Trim(numconB.Text());
        auto Rechaza = [&](forms::Control* foco, const std::string& mensaje) {
            if (foco) Rutinas::Pone_Foco(foco);
            Rutinas::Muestra_Mensaje(mensaje);
        };
        if (Prestamo_Lote > 0 && Cobro_En_Lote) {
            if (numero.empty()) return Rechaza(&numconB, "Debe especificar el número de contrato");
            Prestamo_Actual = Prestamo_Lote;
            Prestamo_Lote = 0;
        } else if (Prestamo_Transito > 0) {
            Prestamo_Actual = Prestamo_Transito;
        } else {
            const std::string tag = CtiprB.Tag();
            if (tag == "S" || tag == "T") {
                if (CtiprB.ListIndex() < 0)
                    return Rechaza(&CtiprB, tag == "S" ? "Debe seleccionar la sucursal del préstamo"
                                                       : "Debe seleccionar el tipo de préstamo");
                if (numero.empty()) return Rechaza(&numconB, "Debe especificar el número de contrato");
                if (seleccion() > 0) {
                    Prestamo_Actual = seleccion();
                    Busqueda_Prestamo->Member("Selec", vb::Variant(std::string()));
                    if (Busqueda_Prestamo->HasMember("SelecIde"))
                        Busqueda_Prestamo->Member("SelecIde", vb::Variant(std::string()));
                } else {
                const std::string item = CtiprB.List(CtiprB.ListIndex());
                const int32_t clave = static_cast<int32_t>(LVelm::Valor_Subcadena(item, 41, 10));
                const int64_t buscado = static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(numero)));
                std::string prefijo;
                if (tag == "S") {
                    prefijo = vb::Left(item, 3);
                } else {
                    ado::Recordset t =
                        catalogs::Abre("SELECT IDENSUPE FROM PR_TIPR WHERE CODITIPR = " + N(clave));
                    if (catalogs::Hay_Fila(t)) prefijo = vb::Trim(Txt(t, "IDENSUPE"));
                }
                // The number typed is matched in code, never spliced into the statement.
                ado::Recordset rs = catalogs::Abre(
                    "SELECT CODIPRES, NUMECONT, CODISUCU, CODITIPR FROM PR_PRES WHERE CODIEMPR = " + N(empresa) +
                    " ORDER BY CODIPRES");
                int32_t por_prefijo = 0, por_clave = 0;
                for (; !rs.Eof(); rs.MoveNext()) {
                    const std::string numecont = Txt(rs, "NUMECONT");
                    if (Numero_Contrato(numecont) != buscado) continue;
                    const int32_t codigo = static_cast<int32_t>(Num(rs, "CODIPRES"));
                    // Compared as the database compares text: letter case aside.
                    const bool prefijo_igual =
                        !prefijo.empty() && vb::UCase(vb::Left(numecont, vb::Len(prefijo))) ==
                                                vb::UCase(prefijo);
                    if (por_prefijo == 0 && prefijo_igual) por_prefijo = codigo;
                    const int32_t propia = static_cast<int32_t>(Num(rs, tag == "S" ? "CODISUCU" : "CODITIPR"));
                    if (por_clave == 0 && propia == clave) por_clave = codigo;
                }
                Prestamo_Actual = por_prefijo > 0 ? por_prefijo : por_clave;
                if (Prestamo_Actual <= 0)
                    return Rechaza(&numconB, "El número de contrato de préstamo no existe");
                }
            } else if (tag == "M") {
                if (numero.empty()) return Rechaza(&numconB, "Debe especificar el número de contrato");
                ado::Recordset rs = catalogs::Abre("SELECT TOP 1 CODIPRES FROM PR_PRES WHERE CODIEMPR = " +
                                                   N(empresa) + " AND NUMECONT = '" +
                                                   Rutinas::Duplica_Comillas(numconB.Text()) + "'");
                if (!catalogs::Hay_Fila(rs)) return Rechaza(&numconB, "El número de contrato de préstamo no existe");
                Prestamo_Actual = static_cast<int32_t>(Num(rs, "CODIPRES"));
            }
        }

        {
            int32_t clave = Prestamo_Actual;
            std::string vista = "QPRPRES", campo = "CODIPRES", campo_cliente;
            if (!Visibilidad::VisualizaInst_De_Otro_Empl(clave, vista, campo, campo_cliente)) {
                Rutinas::detalle::Procesa_Eventos();
                return;
            }
        }
        CargoPrestamo_Activa();
        int32_t codigo = Prestamo_Actual;
        if (codigo <= 0 || !pre_->Prestamo_Busca(empresa, codigo))
            return Rechaza(&numconB, "El número de contrato de préstamo no existe");
        Moneda_Prestamo = static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIMO));
        if (!caja_->Caja_MonedaPermitida(CAJACODI, Moneda_Prestamo))
            return Rechaza(nullptr, "Préstamo está en moneda no permitida por caja.");
        Evalua_AbonoCuota();
        if (pre_->PRE_ESTA == "N") return Rechaza(&numconB, "Este préstamo esta anulado");
        {
            TConCue cue;
            std::string letrero;
            if (!cue.BuscaDatos_Intercambio(Moneda_Prestamo, Fecha_Empresa, letrero, Factor_Intercambio, Tasa_Cambio))
                return;
        }

        if (Prestamo_Actual > 0 && !en_transito) {
            if (cfg.CEMP_INCAUTA_CONTROL == 1 && (Tiene_Fecha(pre_->PRE_FINC) || Tiene_Fecha(pre_->PRE_FFIN)))
                return Rechaza(&numconB, "Este préstamo está incautado, no puede hacerle actividad por caja");
            if (Tiene_Fecha(pre_->PRE_FLEG))
                return Rechaza(&numconB, "Este préstamo está en legal, no puede hacerle actividad por caja");
            if (Tiene_Fecha(pre_->PRE_FSEN))
                return Rechaza(&numconB, "Este préstamo está en sentencia, no puede hacerle actividad por caja");
            if (Tiene_Fecha(pre_->PRE_FINT))
                return Rechaza(&numconB, "Este préstamo está intimado, no puede hacerle actividad por caja");
            if (pre_->PRE_CAST != 0 || Tiene_Fecha(pre_->PRE_FCAS))
                return Rechaza(&numconB, "Este préstamo está castigado, no puede hacerle actividad por caja");
            if (pre_->Prestamo_TieneCkReenganche(empresa, Prestamo_Actual, 0)) {
                Rutinas::Pone_Foco(&numconB);
                return;
            }
        }

        Limpia_Anticipo(true);
        // CEMP_NOANPRAM other than 0 and 1 keeps the prepaid balance out.
        const bool anticipo_permitido = cfg.CEMP_NOANPRAM == 0 || cfg.CEMP_NOANPRAM == 1;
        if (cfg.CEMP_TRABANTI == 1 && pre_->PRE_CAST == 0 && !en_transito && anticipo_permitido) {
            Usa_Anticipo = true;
            Anticipo_Acumulado = R(pre_->PRE_ANTIRECI - pre_->PRE_ANTICOBR);
            Label10[20].Caption("Balance Acumulado de Anticipo: " + vb::Format(Anticipo_Acumulado, "#,##0.00"));
            Tabche.TabVisible(3, true);
        }

        if (pre_->PRE_BALA + pre_->PRE_BMDI <= 0 && Prestamo_Transito < 1)
            return Rechaza(&numconB, "Préstamo tiene estado de cancelado");
        if (Prestamo_Transito < 1 && pre_->PRE_NOCO == 1) return Rechaza(nullptr, "El préstamo no permite cobros");
        if (Prestamo_Transito < 1 && pre_->PRE_NOCA == 1)
            return Rechaza(nullptr, "El préstamo no permite cobros por caja.");
        if (!Cobro_En_Lote) {
            // The co-debtors count as the loan's clients for the user's rights; the
            // list is filled again for display below.
            Ldeud.Clear();
            pre_->Prestamo_CodeudCarga(empresa, Prestamo_Actual, Ldeud);
            if (!LVelm::Valida_Acceso_Cliente(1, 1, pre_->PRE_CLIE, 0, &Ldeud, 101)) return;
        }

        TConCon cpre;
        cpre.Config_Pre_Busca(empresa, pre_->PRE_SUCU);
        double borig = 0;
        Balance_Base = pre_->Prestamo_BalanceBase(empresa, Prestamo_Actual,
                                                  static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_CERT)), borig);
        Lcarg.Tag("*");
        std::string tacu = pre_->PRE_TACU;
        if (!pre_->Prestamo_CuotaCarga(empresa, Prestamo_Actual, Lcuot, *pre_, cfg, tacu, &Lcarg, {},
                                       cfg.CEMP_CACODE2, false, 0, true) &&
            Prestamo_Transito < 1)
            return Rechaza(nullptr, "Error al cargar cuotas del préstamo");
        Verifica_CuotaInteres(Prestamo_Actual);
        Cuotas_Adicionales_Activas = Rutinas::Select_Existe(
            "SELECT TOP 1 CODICUOT FROM PR_PRTA WHERE CODIPRES = " + N(Prestamo_Actual) +
            " AND TIPOCUOT = 'A' AND ESTACUOT <> 'C' ");
        Lcarg.Tag("");
        Lcuot2.Clear();
        Bdistadic.Visible(Cuotas_Adicionales_Activas);
        if (Lcuot.ListCount() > 0) Fecha_Primera_Cuota = vb::Trim(LVelm::Subcadena(Lcuot.List(0), 5, 10));
        Contador_Prestamo = pre_->Prestamo_ContadorActu(empresa, Prestamo_Actual);
        if (!Prestamo_BuscaDatosTipo(static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIPO)),
                                     static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TICL))))
            return;
        if (Moneda_Prestamo > 0) {
            TConCue cue;
            if (cue.Moneda_Busca(Moneda_Prestamo)) Prefijo_Moneda = cue.MON_PRE;
        }

        Tabla_Cuotas = std::make_unique<ado::Recordset>(
            catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODIPRES = " + N(Prestamo_Actual) + " ORDER BY SECUPAGO"));
        DCAPI = DCOTR = DINTE = DCOMI = DSEGU = DOTRO = DMORA = 0;
        {
            ado::Recordset s = catalogs::Abre(
                "SELECT SUM(DCAPICUOT) AS A, SUM(DCAPIOTRO) AS B, SUM(DINTECUOT) AS C, SUM(DCOMICUOT) AS D, "
                "SUM(DSEGUCUOT) AS E, SUM(DOTROCUOT) AS F, SUM(MORACUOT) AS G FROM PR_PRTA WHERE CODIPRES = " +
                N(Prestamo_Actual));
            if (catalogs::Hay_Fila(s)) {
                DCAPI = Num(s, "A"), DCOTR = Num(s, "B"), DINTE = Num(s, "C"), DCOMI = Num(s, "D");
                DSEGU = Num(s, "E"), DOTRO = Num(s, "F"), DMORA = Num(s, "G");
            }
        }
        if (Tabla_Cuotas->Bof() && Tabla_Cuotas->Eof())
            vb::Raise(9003, "El préstamo no tiene tabla de cuotas", "Busca_Datos_Prestamo");
        Cuotas_Atrasadas = Busca_Cuotas_Atrasadas(Fecha_Efectiva);
        Prepara_Seleccion();
        Evaluar_Abonar_Inicio();

        TConCli cli;
        cli.Cliente_Busca(pre_->PRE_CLIE);
        Cliente_Prestamo = pre_->PRE_CLIE;

        Presenta_Prestamo(cli, cfg, false, en_transito);
    });
}

void Fcamenu::Presenta_Prestamo(TConCli& cli, TConCon& cfg, bool inversion, bool en_transito) {
    const int32_t empresa = Sesion::Codigo_Empresa;
    CUMPLE[1].Visible(false);
    Ldeud.Clear();
    if (!Cobro_En_Lote) {
        // An investment has no co-debtors.
        if (!inversion) pre_->Prestamo_CodeudCarga(empresa, Prestamo_Actual, Ldeud);
        std::string aviso;
        cli.Cliente_Cumple(Cliente_Prestamo, empresa, aviso);
        if (!aviso.empty()) {
            CUMPLE[1].Caption(aviso);
            CUMPLE[1].Visible(true);
        }
    }
    Nav2[0].Visible(Ldeud.ListCount() > 0);
    Nav2[1].Visible(Ldeud.ListCount() > 0);
    Ldeud.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(Rutinas::Alinea_Izquierda(vb::Variant(cli.CLI_IDE), 11) +
                                                        cli.CLI_NOM + " " + cli.CLI_APE),
                                            100) +
                  N(Cliente_Prestamo));
    Codeudor_Actual = 0;

    FdataP.TextMatrix(0, 1, vb::Trim(cli.CLI_NOM + " " + cli.CLI_APE + " " + cli.CLI_APE2));
    for (int32_t fila = 1; fila < 9; ++fila) FdataP.TextMatrix(fila, 1, "");
    FdataP.TextMatrix(6, 0, "Cobrador:");
    FdataP.TextMatrix(7, 0, "Clasif:");
    // The loan rows describe a loan; an investment receipt leaves them blank
    // rather than show the loan the window held before.
    if (!inversion) {
        {
            TConPge pge;
            Datos_OficialNegocio of;
            if (pge.OficialNegocio_Busca(empresa, static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_OFNE)), of))
                FdataP.TextMatrix(8, 1, of.descofne);
        }
        FdataP.TextMatrix(1, 1, Dos(pre_->PRE_BALA));
        FdataP.TextMatrix(4, 1, Dos(pre_->PRE_INTE));
        FdataP.TextMatrix(3, 1, Dos(pre_->PRE_MPRE + pre_->Prestamo_DesembTotal(empresa, Prestamo_Actual, false)));
        FdataP.TextMatrix(2, 1, pre_->PRE_NUME);
        const int32_t cobrador = static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_COBR));
        if (cobrador > 0) {
            TConGen gen;
            std::string ide, desc, dir, tel, recpq, idensupe, rnc;
            int32_t cksol = 0, envcaj = 0;
            if (gen.GenIden_Busca(empresa, "PR_COBR", "CODICOBR", "IDENCOBR", "DESCCOBR", cobrador, ide, desc, dir,
                                  tel, cksol, envcaj, recpq, idensupe, rnc))
                FdataP.TextMatrix(6, 1, desc);
        }
        {
            Configuracion_Usuario cous;
            Configuracion_Usuario::Valores valores;
            cous.Usuario_Conf_Busca(empresa, Sesion::Codigo_Usuario, valores);
            if (cous.COUS_PRAC_MOSDAT == 1) {
                TConPge pge;
                TConPge::Producto prod;
                FdataP.TextMatrix(6, 0, "Tipo:");
                FdataP.TextMatrix(6, 1, pge.Tipo_Prestamo_Busca(
                                            empresa, static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIPR)), prod)
                                            ? prod.DESCTIPR
                                            : std::string());
                FdataP.TextMatrix(7, 0, "Clasificación:");
                FdataP.TextMatrix(7, 1, pre_->TIP_DES);
            }
        }
        double cuota = 0;
        if (pre_->PRE_CCAP != 0) {
            cuota = pre_->PRE_CCAP + pre_->PRE_CSEG + pre_->PRE_CCAR;
        } else if (pre_->PRE_MCUO != 0) {
            cuota = pre_->PRE_MCUO + pre_->PRE_CSEG + pre_->PRE_CCAR;
        }
        FdataP.TextMatrix(5, 1, Dos(cuota));
    }

    Pdatcli.Visible(true);
    PanelCliente.Tag("");
    CodiAnte.Text(cli.CLI_APA);
    if (!inversion) Deudaaldiadehoy(false, cfg.CEMP_IADI);
    {
        int16_t enter = 13;
        CodiAnte_KeyPress(enter);
    }
    Presenta_Panel_Cobro(true);
    Rutinas::Pone_Foco(&idemon[0]);
    if (inversion) {
        Presenta_Vinculado(Cliente_Prestamo, "FO");
    } else if (!Cobro_En_Lote) {
        Presenta_Vinculado(pre_->PRE_CLIE, "PR");
    }

    if (!en_transito) {
        int32_t p = Prestamo_Actual;
        double mora = 0;
        bool ultima = false;
        LVelm::Interes_Acumulado_Pend(p, Interes_Pendiente, mora, Comision_Pendiente, ultima);
        Mora_Pendiente = LVelm::Valor_Numerico(vb::Variant(Lmora.Text()));
        Capital_Pendiente = LVelm::Valor_Numerico(vb::Variant(Lcapi.Text()));
    }
    int16_t exonera_ultima = 0;
    {
        TConPge pge;
        int32_t promocion = 0;
        std::string descripcion;
        if (pge.Promociones_Letrero(promocion, descripcion, 0, Prestamo_Actual, exonera_ultima) && promocion > 0) {
            Label25[0].Caption(descripcion);
            Label25[0].Tag(N(promocion));
            Label25[0].Visible(true);
        } else {
            Limpia_Promocion();
        }
    }
    if (Lcarg.ListCount() > 0) {
        Btabla[1].Enabled(true);
        Selecciona_Cargos(true, false);
        if (LVelm::Valor_Numerico(vb::Variant(Label25[0].Tag())) > 0 && exonera_ultima == 1)
            Rutinas::Muestra_Mensaje(
                "Préstamo tiene promoción de exoneración de última cuota activa y también tiene cargos "
                "administrativos, si los cargos administrativos aún están activos al momento de aplicar la "
                "promoción, esta no procederá.");
    } else {
        Btabla[1].Enabled(false);
    }
    Calcula_TotalP();
    Ltotope_Change();
    if (Btabla[0].Tag() == "1") {
        ado::Recordset nota = catalogs::Abre("SELECT MOSTNOTA FROM CA_CAJA WHERE CODICAJA = " + N(CAJACODI) +
                                            " AND CODIEMPR = " + N(empresa));
        if (catalogs::Hay_Fila(nota) && Num(nota, "MOSTNOTA") == 1) {
            for (int32_t i = 0; i < Cver.ListCount(); ++i)
                if (LVelm::Valor_Subcadena(Cver.List(i), 41, 1) == 4) Cver.ListIndex(i);
            if (Cver.ListIndex() >= 0 && LVelm::Valor_Subcadena(Cver.Text(), 41, 1) == 4 && Btabla[0].Click)
                Btabla[0].Click();
        }
    }
    ComprobanteFiscal_Busca(Prestamo_Actual, false);
    cargaCuentasBanco();
}

void Fcamenu::Carga_Prestamo(int32_t CODITIPR, int32_t CODIPRES, const std::string& NUMECONT) {
    int32_t tipo = CODITIPR, sucursal = 0;
    std::string contrato = NUMECONT;
    for (const char* union_tipo : {"SUBSTRING(PR_PRES.NUMECONT, 1, 1) = PR_TIPR.IDENSUPE",
                                   "PR_PRES.CODITIPR = PR_TIPR.CODITIPR"}) {
        ado::Recordset rs = catalogs::Abre(
            std::string("SELECT PR_TIPR.CODITIPR, PR_PRES.CODISUCU, PR_PRES.NUMECONT FROM PR_PRES INNER JOIN PR_TIPR ON ") +
            union_tipo + " WHERE PR_PRES.CODIPRES = " + N(CODIPRES));
        if (!catalogs::Hay_Fila(rs)) continue;
        tipo = static_cast<int32_t>(Num(rs, "CODITIPR"));
        sucursal = static_cast<int32_t>(Num(rs, "CODISUCU"));
        contrato = Txt(rs, "NUMECONT");
        break;
    }
    const std::string tag = CtiprB.Tag();
    if (tag == "S" || tag == "T") {
        const int32_t clave = tag == "S" ? sucursal : tipo;
        for (int32_t i = 0; i < CtiprB.ListCount(); ++i)
            if (static_cast<int32_t>(LVelm::Valor_Subcadena(CtiprB.List(i), 41, 10)) == clave) CtiprB.ListIndex(i);
        const std::string cola = vb::Right(contrato, 6);
        numconB.Text(N(static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(cola)))));
    } else if (tag == "M") {
        CtiprB.ListIndex(-1);
        numconB.Text(contrato);
    }
    Tipo_Transito.clear();
    int16_t enter = 13;
    numconB_KeyPress(enter);
}

bool Fcamenu::Prestamo_GrupoCaja_Valida(int32_t Selec) {
    TConPre pre;
    int32_t codigo = Selec;
    if (!pre.Prestamo_Busca(Sesion::Codigo_Empresa, codigo)) return true;
    const auto grupo = static_cast<int32_t>(LVelm::Valor_Numerico(pre.PRE_PGRU));
    if (grupo <= 0) return true;
    ado::Recordset g = catalogs::Abre("SELECT DESCGRUP, CODICAJA FROM PR_GRUP WHERE CODIGRUP = " + N(grupo) +
                                      " AND CODIEMPR = " + N(Sesion::Codigo_Empresa));
    if (!catalogs::Hay_Fila(g)) return true;
    const auto caja = static_cast<int32_t>(Num(g, "CODICAJA"));
    if (caja <= 0 || caja == CAJACODI) return true;
    DatosCaja datos;
    TConCaj cajas;
    cajas.Caja_Busca(Sesion::Codigo_Empresa, caja, datos);
    TConGen gen;
    DatosSucursal sucursal;
    int32_t suc = static_cast<int32_t>(LVelm::Valor_Numerico(pre.PRE_SUCU));
    gen.Sucursal_Busca(Sesion::Codigo_Empresa, suc, sucursal);
    Rutinas::Muestra_Mensaje("El préstamo [" + pre.PRE_NUME + "] debe cobrarse en:\nCaja: " + datos.DESCCAJA +
                             "\nGrupo: " + Txt(g, "DESCGRUP") + "\nsucursal: " + sucursal.DESCSUCU);
    return false;
}

bool Fcamenu::Prestamo_AnticipoCuotas_Valida(int32_t CODIPRES) {
    if (CODIPRES <= 0) return true;
    ado::Recordset a =
        catalogs::Abre("SELECT ANTIRECI - ANTICOBR AS ANTICIPO FROM PR_PRES WHERE CODIPRES = " + N(CODIPRES));
    if (!catalogs::Hay_Fila(a) || R(Num(a, "ANTICIPO")) <= 0) return true;
    int64_t hoy = 0;
    const std::string& f = Fecha_Empresa;  // DD/MM/YYYY
    if (!loans::Serial_Fecha(f, hoy) || f.size() != 10) return true;
    ado::Recordset c = catalogs::Abre(
        "SELECT TOP 1 FECHCUOT FROM PR_PRTA WHERE TIPOCUOT = 'P' AND ESTACUOT <> 'C' AND FECHCUOT < '" +
        f.substr(3, 2) + "/" + f.substr(0, 2) + "/" + f.substr(6, 4) + "' AND CODIPRES = " + N(CODIPRES) +
        " ORDER BY FECHCUOT ASC");
    int64_t vence = 0;
    if (!catalogs::Hay_Fila(c) || !loans::Serial_Fecha(loans::Texto_Fecha(c("FECHCUOT").Value()), vence) ||
        vence >= hoy)
        return true;
    Rutinas::Muestra_Mensaje(
        "El préstamo tiene monto de Anticipo Acumulado Y valores de Cuotas Pendientes. Para poder realizar el cobro "
        "debe pasar por operaciones a Consumir el Anticipo.");
    return false;
}

void Fcamenu::Bprest_Click() {
    if (!numconB.Enabled() || !numconB.Visible()) return;
    Rutinas::Protege("Bprest_Click", [&] {
        Busqueda_Prestamo = forms::Create("Fprcons");
        forms::Form& w = *Busqueda_Prestamo;
        w.Member("filtroMoneda2", vb::Variant(Filtro_Monedas));
        w.Member("NOBUNOAP", vb::Variant(Cajero_NOBUNOAP == 1));
        w.Show(forms::vbModal);
        Rutinas::detalle::Procesa_Eventos();
        Rutinas::Pone_Foco(&numconB);
        const auto texto = [&](const char* n) {
            return w.HasMember(n) ? LVelm::Valor_Texto(w.Member(n)) : std::string();
        };
        if (texto("SelecIde").empty()) return;
        const auto prestamo = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(texto("Selec"))));
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        if (cfg.CEMP_GRUPVINC == 1 && !Prestamo_GrupoCaja_Valida(prestamo)) return;
        if (!Prestamo_AnticipoCuotas_Valida(prestamo)) return;
        Carga_Prestamo(static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(texto("SelecTip")))), prestamo,
                       texto("SelecNum"));
        TConCue cue;
        std::string letrero;
        if (!cue.BuscaDatos_Intercambio(Moneda_Prestamo, Fecha_Empresa, letrero, Factor_Intercambio, Tasa_Cambio))
            vb::Raise(5, "No se pudo obtener la tasa de cambio del préstamo", "Bprest_Click");
        if (pre_->PRE_TACU == "V" || pre_->PRE_TACU == "I") {
            int32_t cuota = 0;
            if (!pre_->Busca_CuotaCapital(prestamo, cuota)) {
                Rutinas::Muestra_Mensaje("No se pudo obtener la cuota de capital del préstamo");
                vb::Raise(5, "No se pudo obtener la cuota de capital del préstamo", "Bprest_Click");
            }
            Ultima_Cuota_Capital = cuota;
        }
        if (cfg.CEMP_METO == "D" && Fdesg.Visible() && Tabche.TabVisible(3)) Tabche.Tab(3);
        if (cfg.CEMP_AVINTEAD == 1 && pre_->PRE_LICR == 1) {
            auto aviso = forms::Create("Fprinad");
            aviso->Member("CODIGPRES", vb::Variant(prestamo));
            if (LVelm::Valor_Numerico(aviso->Member("MUESTRAA")) != 0) aviso->Show(forms::vbModal);
            if (aviso->IsLoaded()) forms::Unload(*aviso);
        }
    });
    // The search window is released whatever happened.
    if (Busqueda_Prestamo && Busqueda_Prestamo->IsLoaded()) forms::Unload(*Busqueda_Prestamo);
    Busqueda_Prestamo.reset();
}

void Fcamenu::CmdFoto_Click(int16_t Index) {
    Rutinas::Protege("CmdFoto_Click", [&] {
        auto cliente = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(clieserv.Tag())));
        if (Index == 1 && Transaccion_Transito > 0) {
            ado::Recordset t = catalogs::Abre("SELECT * FROM CA_TRAN WHERE CODIEMPR=" + N(Sesion::Codigo_Empresa) +
                                              " AND CODITRAN = " + N(Transaccion_Transito));
            if (catalogs::Hay_Fila(t)) cliente = static_cast<int32_t>(Num(t, "CODICLIE"));
        }
        if (cliente <= 0) {
            Rutinas::Muestra_Mensaje("Debe especificar un cliente");
            return;
        }
        auto foto = forms::Create("Fgefot2");
        foto->Member("codcli", vb::Variant(cliente));
        foto->Show(forms::vbModal);
        if (foto->IsLoaded()) forms::Unload(*foto);
    });
}
