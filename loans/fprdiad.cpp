// The special distribution window: a payment split between the loan's
// irregular instalments, by hand or in the company's order of components,
// and what is left for the ordinary distribution of the teller window.
#include "loans/fprdiad.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/control_maquina.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "loans/calendario_prestamo.h"
#include "loans/distribucion_pago.h"
#include "loans/tconpre.h"
#include "session/configuracion_usuario.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

double R(double x) { return Rutinas::Redondea(x); }
double Lee(const forms::TextBox& t) { return Rutinas::Valor_Decimal(t.Text(), true); }
std::string Miles(double x) { return vb::Format(x, "#,###,##0.00"); }

// Row layout: amount owed at 16-30, assigned at 31-45, code at 101-110, the
// hand-made split from 301 (capital, interest, blank, late charge, others).
constexpr int32_t kAsignado = 31;
constexpr int32_t kCorte = 300;
constexpr int32_t kSplit[4] = {346, 316, 361, 301};  // in MONDEB order

double Debe(const std::string& fila) { return LVelm::Valor_Subcadena(fila, 16, 15); }
double Asignado(const std::string& fila) { return LVelm::Valor_Subcadena(fila, kAsignado, 15); }
int32_t Codigo(const std::string& fila) { return static_cast<int32_t>(LVelm::Valor_Subcadena(fila, 101, 10)); }

// The row padded and cut to `largo` characters.
std::string Ajusta(const std::string& fila, int32_t largo) {
    const int32_t n = static_cast<int32_t>(vb::Len(fila));
    return n >= largo ? vb::Left(fila, largo) : fila + std::string(static_cast<size_t>(largo - n), ' ');
}
// The row with its assigned amount (blank when 0), cut where the split starts.
std::string Con_Asignado(const std::string& fila, double monto) {
    const std::string base = Ajusta(fila, kCorte);
    const std::string texto = monto > 0 ? Rutinas::Alinea_Derecha(vb::Variant(Miles(monto)), 15) : std::string(15, ' ');
    return vb::Left(base, kAsignado - 1) + texto + vb::Mid(base, kAsignado + 15);
}
std::string Campo(double x) { return Rutinas::Alinea_Izquierda(vb::Variant(Rutinas::Como_Texto(vb::Variant(x))), 15); }

// Components a pass of the automatic distribution takes.
enum : int { kCap = 1, kInt = 2, kMor = 4, kSeg = 8, kOtr = 16, kTodo = 31 };

}  // namespace

// The instalment list with its label, the three totals each in its frame, the
// options, the one-instalment panel with its component boxes, and the loan's
// information lines.
void Fprdiad::Distribuye_Pantalla() {
    forms::LabelFor(Lcuot, "Cuotas Irregulares");
    const char* const montos[3] = {"A distribuir:", "Distribuido:", "Monto:"};
    for (int16_t i = 2; i >= 0; --i) {
        MONDIS[i].Container(&Fmondis[i]);
        forms::LabelFor(MONDIS[i], montos[i]);
        if (i > 0) forms::TabBefore(Fmondis[i], Fmondis[0]);
    }
    Bproyinte[0].Caption("&Distribuir");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&disdeta, &MODDIS, &Bproyinte_una, &Bok[1],
                                                                     &Cancelar[1]})
        c->Container(&Pdistcuot);
    forms::LabelFor(disdeta, "A pagar:");
    for (int16_t i = 0; i < 4; ++i) {
        MONDEB[i].Container(&Pdistcuot);
        LMONDEB[i].Container(&Pdistcuot);
        forms::TabBefore(LMONDEB[i], MONDEB[i]);
    }
    Bproyinte_una.Caption("D&istribuir");
    Bok[0].Caption("&Aceptar");
    Bok[1].Caption("&Aceptar");
    Cancelar[0].Caption("&Cancelar");
    Cancelar[1].Caption("&Cancelar");
    const char* const datos[7] = {"Préstamo:", "Cliente:", "Fecha:", "Vencimiento:", "Monto:", "Balance:", "Cuota:"};
    for (int16_t i = 0; i < 7; ++i) forms::LabelFor(LblInfogara[i], datos[i]);
    LAdicN.Container(&PNotaAdic);
    LAdicN.Caption("");
    CierraNotaAdic[0].Container(&PNotaAdic);
    CierraNotaAdic[1].Container(&PNotaAdic);
    CierraNotaAdic[0].Caption("x");
}

Fprdiad::Fprdiad() : Form("Fprdiad"), pre_(std::make_unique<TConPre>()), cfg_(std::make_unique<TConCon>()) {
    Caption("Distribución especial de cuotas irregulares");
    KeyPreview(true);
    Expose("CODIPRES", CODIPRES);
    Expose("CODICLIE", CODICLIE);
    Expose("esCaja", esCaja);
    Expose("U_PINT", U_PINT);
    Expose("U_PMOR", U_PMOR);
    Expose("U_PCAR", U_PCAR);
    Expose("U_PINCA", U_PINCA);
    Expose("U_USAR", U_USAR);
    Expose("U_NOINCADM", U_NOINCADM);

    Lcuot.Style(1);
    Fmondis[2].Caption("Total a Pagar ");
    Fmondis[1].Caption("En Cuotas Irregulares");
    Fmondis[0].Caption("Al Préstamo");
    procuo.Caption("Proyectar Cuotas");
    ckNoEvaluarCargoAdm.Caption("No evaluar cargos adm.");
    Pdistcuot.Caption(" Distribuir monto a cuota irregular ");
    MODDIS.Caption("Modificar distribución");
    const char* const etiquetas[] = {"Mora:", "Interés:", "Otros:", "Capital:"};
    for (int16_t i = 0; i < 4; ++i) LMONDEB[i].Caption(etiquetas[i]);
    CierraNotaAdic[1].Caption("+");
    PNotaAdic.Visible(false);
    Pdistcuot.Visible(false);
    Distribuye_Pantalla();

    Lcuot.Click = [this] { Lcuot_Click(); };
    Lcuot.ItemCheck = [this](int16_t i) { Lcuot_ItemCheck(i); };
    Bproyinte.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Bproyinte_Click(i); }; });
    Bproyinte_una.Click = [this] { Bproyinte_una_Click(); };
    Bok.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Bok_Click(i); }; });
    Cancelar.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Cancelar_Click(i); }; });
    MODDIS.Click = [this] { MODDIS_Click(); };
    CierraNotaAdic.Wire([this](forms::CommandButton& b, int16_t i) {
        b.Click = [this, i] {
            if (i != 1) {
                PNotaAdic.Visible(false);
                return;
            }
            Rutinas::Protege("CierraNotaAdic_Click", [&] {
                auto w = forms::Create("Fprcadic");
                w->Member("CODIPRES", vb::Variant(CODIPRES));
                w->Show(forms::vbModal);
                if (w->IsLoaded()) forms::Unload(*w);
            });
        };
    });
    MONDIS.Wire([this](forms::TextBox& t, int16_t i) {
        t.GotFocus = [&t] { Rutinas::Selecciona_Texto(&t); };
        if (i == 0) return;
        t.Change = [this] { Calcula_Resto(); };
        t.KeyPress = [this, i](int16_t& k) {
            if (k == 13) {
                if (i == 2) Bproyinte_Click(0);
                return;
            }
            if (!Rutinas::Solo_Decimal(k)) k = 0;
        };
    });
    const auto enter = [this](int16_t& k) {
        if (k != 13) return;
        k = 0;
        Bok_Click(1);
    };
    disdeta.KeyPress = enter;
    MONDEB.Wire([this, enter](forms::TextBox& t, int16_t) {
        t.KeyPress = enter;
        t.Change = [this] {
            if (MODDIS.Value() != 1) return;
            disdeta.Text(Rutinas::Como_Texto(vb::Variant(R(Componente(0) + Componente(1) + Componente(2) + Componente(3)))));
        };
    });
}

Fprdiad::~Fprdiad() = default;

double Fprdiad::Monto(int16_t i) const { return Lee(MONDIS[i]); }
double Fprdiad::Componente(int16_t i) const { return Lee(MONDEB[i]); }

void Fprdiad::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Rutinas::Formato_Formulario(*this);
        Caption(Caption() + "  (" + Sesion::Nombre_Empresa + ")");
        for (int16_t i : {0, 1}) {
            MONDIS[i].Text("");
            MONDIS[i].Locked(true);
        }
        MONDIS[2].Text("");
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg_->Config_Emp_Busca(empresa);
        trabajo_ = Rutinas::Control_Aleatorio();
        ckNoEvaluarCargoAdm.Enabled(esCaja == 0);
        ckNoEvaluarCargoAdm.Value(U_NOINCADM != 0 ? 1 : 0);
    });
}

void Fprdiad::Form_Activate() {
    if (activada_) return;
    activada_ = true;
    if (CODICLIE <= 0 || CODIPRES <= 0) return;
    Rutinas::Protege("Form_Activate", [&] {
        TConCli cli;
        if (!cli.Cliente_Busca(CODICLIE)) {
            Rutinas::Muestra_Mensaje("No se pudo buscar datos de cliente");
            return;
        }
        TConGen gen;
        std::string ide, desc, dir, tel, recpq, idensupe, rnc;
        int32_t cksol = 0, envcaj = 0;
        const auto busca = [&](const char* tabla, const char* codigo, const char* iden, const char* descripcion,
                               int32_t valor) {
            return gen.GenIden_Busca(Sesion::Codigo_Empresa, tabla, codigo, iden, descripcion, valor, ide, desc, dir,
                                     tel, cksol, envcaj, recpq, idensupe, rnc);
        };
        if (!busca("GE_SUCU", "CODISUCU", "IDENSUCU", "DESCSUCU",
                   static_cast<int32_t>(LVelm::Valor_Numerico(cli.CLI_SUC))))
            return;
        const auto distrito = static_cast<int32_t>(LVelm::Valor_Numerico(cli.CLI_DIS));
        if (distrito > 0 && Sesion::Tipo_Empresa == 1 && !busca("GE_DIST", "CODIDIST", "IDENDIST", "DESCDIST", distrito)) {
            Rutinas::Muestra_Mensaje("Error al buscar distrito");
            return;
        }
        Carga_Prestamo();
    });
}

void Fprdiad::Forma_Empresa() {
    if (U_USAR) return;
    U_PINT = cfg_->CEMP_PINT;
    U_PMOR = cfg_->CEMP_PMOR;
    U_PCAR = cfg_->CEMP_PCAR;
    U_PINCA = cfg_->CEMP_PINCA;
    incluye_proyeccion_ = cfg_->CEMP_PINCL_PROY;
    U_NOINCADM = cfg_->CEMP_NOINCADM;
}

void Fprdiad::Carga_Prestamo() {
    for (int16_t i = 0; i < 7; ++i) LblInfogara[i].Caption("");
    int32_t empresa = Sesion::Codigo_Empresa;
    cfg_->Config_Emp_Busca(empresa);
    Forma_Empresa();
    int32_t prestamo = CODIPRES;
    if (!pre_->Prestamo_Busca(empresa, prestamo)) return;
    TConCli cli;
    if (!cli.Cliente_Busca(pre_->PRE_CLIE)) return;
    LblInfogara[0].Caption(pre_->PRE_NUME);
    LblInfogara[1].Caption(vb::Trim(vb::Trim(cli.CLI_NOM) + " " + vb::Trim(cli.CLI_APE) + " " + vb::Trim(cli.CLI_APE2)));
    LblInfogara[2].Caption(loans::Texto_Fecha(pre_->PRE_FPRE));
    LblInfogara[3].Caption(loans::Texto_Fecha(pre_->PRE_FVEN));
    LblInfogara[4].Caption(Miles(pre_->PRE_MPRE));
    LblInfogara[5].Caption(Miles(pre_->PRE_BALA));
    LblInfogara[6].Caption(Miles(pre_->PRE_MCUO + pre_->PRE_CSEG + pre_->PRE_CCAR));
    std::string tipo;
    mudo_ = true;
    const bool cargada =
        pre_->Prestamo_CuotaCarga(empresa, CODIPRES, Lcuot, *pre_, *cfg_, tipo, nullptr, "A", 0, false, 1, false);
    mudo_ = false;
    if (!cargada) Rutinas::Muestra_Mensaje("No se pudo cargar   las cuotas del préstamo");
    Pdistcuot.Visible(false);
}

void Fprdiad::Lcuot_Click() {
    if (mudo_) return;
    Rutinas::Protege("Lcuot_Click", [&] {
        PNotaAdic.Visible(false);
        Linfo.Caption("");
        const int32_t fila = Lcuot.ListIndex();
        if (fila < 0) return;
        const std::string linea = Lcuot.List(fila);
        const std::string codigo = catalogs::N(Codigo(linea));
        if (vb::Mid(linea, 4, 1) == "A") {
            ado::Recordset nota = catalogs::Abre("SELECT CUADNOTA, DESCCONC FROM QPRCUAD WHERE CODICUOT = " + codigo);
            if (catalogs::Hay_Fila(nota)) {
                const std::string texto = catalogs::Texto(nota, "CUADNOTA"), concepto = catalogs::Texto(nota, "DESCCONC");
                if (!(texto + concepto).empty()) {
                    LAdicN.Caption("Concepto: " + concepto + (concepto.empty() ? "" : " ; ") + texto);
                    PNotaAdic.Visible(true);
                }
            }
        }
        ado::Recordset rs = catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODICUOT = " + codigo);
        std::string fecha, anterior, copia;
        int16_t cobro = 0;
        std::fill(std::begin(debe_), std::end(debe_), 0.0);
        mudo_ = true;
        LVelm::Parte_Inicial(rs, *pre_, *cfg_, Lcuot, fecha, anterior, copia, fila, debe_[0], debe_[1], debe_[2],
                             debe_[3], debe_[4], debe_[5], 0, debe_[6], 0, 0, 0, 0, cobro);
        mudo_ = false;
        std::string info;
        const auto agrega = [&](const char* titulo, double x) {
            if (x > 0) info += titulo + Miles(x);
        };
        agrega(" Capital: ", debe_[0]);
        agrega(" Seguro :", debe_[5]);
        agrega(" Otros :", debe_[4]);
        agrega(" Interés:", debe_[2] + debe_[3]);
        agrega(" Mora :", debe_[6]);
        Linfo.Caption(info);
    });
}

void Fprdiad::Lcuot_ItemCheck(int16_t Item) {
    if (mudo_) return;
    Rutinas::Sin_Reporte([&] {
        if (Lcuot.ListIndex() != Item) {
            mudo_ = true;
            Lcuot.ListIndex(Item);
            mudo_ = false;
        }
        Lcuot_Click();
        const std::string linea = Lcuot.List(Item);
        if (!Lcuot.Selected(Item)) {
            Desmarca(Item);
            return;
        }
        double propuesta = Debe(linea);
        if (Monto(0) < propuesta) propuesta = Monto(0);
        MODDIS.Value(0);
        const double limites[4] = {debe_[6], R(debe_[2] + debe_[3]), debe_[4], debe_[0]};
        const char* const titulos[4] = {"Mora    : ", "Interés : ", "Otros   : ", "Capital : "};
        for (int16_t i = 0; i < 4; ++i) {
            limite_[i] = limites[i];
            LMONDEB[i].Caption(titulos[i] + Rutinas::Alinea_Izquierda(vb::Variant(Miles(limites[i])), 15));
            MONDEB[i].Text("");
            MONDEB[i].Enabled(limites[i] > 0);
        }
        disdeta.Text(Rutinas::Como_Texto(vb::Variant(R(propuesta))));
        double split[4];
        for (int16_t i = 0; i < 4; ++i) split[i] = LVelm::Valor_Subcadena(linea, kSplit[i], 15);
        if (split[0] > 0 || split[1] > 0 || split[2] > 0 || split[3] > 0) {
            MODDIS.Value(1);
            for (int16_t i = 0; i < 4; ++i) MONDEB[i].Text(split[i] > 0 ? Rutinas::Como_Texto(vb::Variant(split[i])) : "");
            disdeta.Text(Rutinas::Como_Texto(vb::Variant(Asignado(linea))));
        }
        Pdistcuot.Visible(true);
        Rutinas::Pone_Foco(&disdeta);
        Totaliza();
    });
}

void Fprdiad::Desmarca(int32_t fila) {
    mudo_ = true;
    Lcuot.List(fila, Con_Asignado(Lcuot.List(fila), 0));
    if (Lcuot.Selected(fila)) Lcuot.Selected(fila, false);
    mudo_ = false;
    Cierra_Panel();
    Totaliza();
}

void Fprdiad::Cierra_Panel() { Pdistcuot.Visible(false); }

void Fprdiad::Totaliza() {
    double suma = 0;
    for (int32_t i = 0; i < Lcuot.ListCount(); ++i)
        if (Lcuot.Selected(i)) suma = R(suma + Asignado(Lcuot.List(i)));
    MONDIS[1].Text(Miles(suma));
}

void Fprdiad::Calcula_Resto() {
    const double total = Monto(2), distribuido = Monto(1);
    MONDIS[0].Text(distribuido < total ? Miles(R(total - distribuido)) : std::string());
}

void Fprdiad::MODDIS_Click() {
    const bool a_mano = MODDIS.Value() == 1;
    for (int16_t i = 0; i < 4; ++i) {
        MONDEB[i].Enabled(a_mano && limite_[i] > 0);
        if (!a_mano) MONDEB[i].Text("");
    }
    Bproyinte_una.Visible(a_mano);
}

void Fprdiad::Bproyinte_una_Click() {
    const double monto = Lee(disdeta);
    if (monto <= 0) return;
    // The boxes' change handlers rewrite disdeta as they fill: spread what it held.
    double resto = monto;
    for (int16_t i = 0; i < 4; ++i) {
        const double parte = R(std::min(resto, limite_[i]));
        resto = R(resto - parte);
        MONDEB[i].Text(parte > 0 ? Rutinas::Como_Texto(vb::Variant(parte)) : "");
    }
    disdeta.Text(Rutinas::Como_Texto(vb::Variant(R(Componente(0) + Componente(1) + Componente(2) + Componente(3)))));
}

bool Fprdiad::Confirma_Cuota() {
    const int32_t fila = Lcuot.ListIndex();
    if (fila < 0) return false;
    const std::string linea = Lcuot.List(fila);
    const double monto = Lee(disdeta), debe = Debe(linea);
    if (monto <= 0) {
        Rutinas::Muestra_Mensaje("Debe especificar el monto a pagar a esta cuota");
        Rutinas::Pone_Foco(&disdeta);
        return false;
    }
    if (monto > debe) {
        Rutinas::Muestra_Mensaje("El valor no debe ser mayor al total pendiente (" + vb::Format(debe, "#,##0.00") + ")");
        Rutinas::Pone_Foco(&disdeta);
        return false;
    }
    const bool a_mano = MODDIS.Value() == 1;
    if (a_mano) {
        for (int16_t i = 0; i < 4; ++i)
            if (Componente(i) > limite_[i]) {
                Rutinas::Muestra_Mensaje("Monto es mayor al total pendiente " + Miles(limite_[i]));
                Rutinas::Pone_Foco(&MONDEB[i]);
                return false;
            }
        if (monto != R(Componente(0) + Componente(1) + Componente(2) + Componente(3))) {
            Rutinas::Muestra_Mensaje("El valor a pagar es diferente al total distribuido");
            Rutinas::Pone_Foco(&disdeta);
            return false;
        }
    }
    std::string nueva = Con_Asignado(linea, monto);
    if (a_mano)
        nueva += Campo(Componente(3)) + Campo(Componente(1)) + std::string(15, ' ') + Campo(Componente(0)) +
                 Campo(Componente(2));
    mudo_ = true;
    Lcuot.List(fila, nueva);
    if (!Lcuot.Selected(fila)) Lcuot.Selected(fila, true);
    mudo_ = false;
    Totaliza();
    Cierra_Panel();
    Rutinas::Pone_Foco(&Lcuot);
    return true;
}

void Fprdiad::Bok_Click(int16_t Index) {
    Rutinas::Sin_Reporte([&] {
        if (Index == 1 || Pdistcuot.Visible()) {
            Confirma_Cuota();
            return;
        }
        const double total = Monto(2), distribuido = Monto(1);
        if (total <= 0) {
            Rutinas::Muestra_Mensaje("Debe especificar el monto a pagar");
            Rutinas::Pone_Foco(&MONDIS[2]);
            return;
        }
        if (distribuido > total) {
            Rutinas::Muestra_Mensaje("Monto a pagar es menor que el distribuido");
            Rutinas::Pone_Foco(&MONDIS[2]);
            return;
        }
        if (distribuido <= 0) {
            Rutinas::Muestra_Mensaje("Debe aplicar pago a cuotas irregulares");
            Rutinas::Pone_Foco(&Lcuot);
            return;
        }
        if (Rutinas::Confirma_Mensaje("Se aplicará esta distribución. Está seguro?", true)) Hide();
    });
}

void Fprdiad::Cancelar_Click(int16_t Index) {
    if (Pdistcuot.Visible()) {
        if (Lcuot.ListIndex() >= 0) Desmarca(Lcuot.ListIndex());
        Cierra_Panel();
        return;
    }
    if (Index != 0) return;
    CODIPRES = 0;
    forms::Unload(*this);
}

void Fprdiad::Form_QueryUnload(int16_t&, int16_t UnloadMode) {
    // Closed with its control box: the opener must not apply anything.
    if (UnloadMode == forms::vbFormControlMenu) CODIPRES = 0;
}

void Fprdiad::Bproyinte_Click(int16_t) {
    Rutinas::Protege("Bproyinte_Click", [&] {
        if (Monto(2) <= 0) {
            Rutinas::Muestra_Mensaje("Debe especificar el monto a distribuir");
            return;
        }
        mudo_ = true;
        for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
            if (Lcuot.Selected(i)) Lcuot.Selected(i, false);
            Lcuot.List(i, Con_Asignado(Lcuot.List(i), 0));
        }
        MONDIS[1].Text("0");
        std::vector<int> pasadas;
        if (U_PINT == 0) {
            if (U_PMOR == 1) pasadas = {kMor, kCap | kInt | kSeg | kOtr};
            else if (U_PCAR == 1) pasadas = {kSeg | kOtr, kCap | kInt | kMor};
            else if (U_PINCA == 1) pasadas = {kCap | kInt, kMor | kSeg | kOtr};
            else pasadas = {kTodo};
        } else if (U_PINT == 1) {
            pasadas = {kInt | kMor, kCap | kSeg | kOtr};
        } else if (U_PINT == 2) {
            pasadas = {kSeg | kOtr, kInt | kMor, kCap};
        }
        for (int marcas : pasadas) {
            if (R(Monto(2) - Monto(1)) == 0) continue;
            for (int32_t i = 0; i < Lcuot.ListCount(); ++i) {
                const std::string linea = Lcuot.List(i);
                double monto = Debe(linea);
                if (marcas != kTodo) {
                    ado::Recordset rs = catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODICUOT = " + catalogs::N(Codigo(linea)));
                    double v[7] = {};
                    std::string fecha, anterior, copia;
                    int16_t cobro = 0;
                    LVelm::Parte_Inicial(rs, *pre_, *cfg_, Lcuot, fecha, anterior, copia, i, v[0], v[1], v[2], v[3],
                                         v[4], v[5], 0, v[6], 0, 0, 0, 0, cobro);
                    monto = R((marcas & kCap ? v[0] : 0) + (marcas & kInt ? v[2] + v[3] : 0) +
                              (marcas & kMor ? v[6] : 0) + (marcas & kSeg ? v[5] : 0) + (marcas & kOtr ? v[4] : 0));
                }
                const double resto = R(Monto(2) - Monto(1));
                if (monto > resto) monto = resto;
                if (monto <= 0) continue;
                if (!Lcuot.Selected(i)) Lcuot.Selected(i, true);
                Lcuot.List(i, Con_Asignado(Lcuot.List(i), R(Asignado(Lcuot.List(i)) + monto)));
                MONDIS[1].Text(Miles(R(Monto(1) + monto)));
            }
        }
    });
    mudo_ = false;
}

void Fprdiad::Form_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode == 114) Cambia_Forma_Distribucion();
}

void Fprdiad::Cambia_Forma_Distribucion() {
    Rutinas::Protege("Cambia_Forma_Distribucion", [&] {
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores valores;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
        if (valores.MOFODICO != 1) {
            Rutinas::Muestra_Mensaje("El usuario no tiene acceso a modificar la forma de distribución del cobro");
            return;
        }
        Rutinas::Pone_Foco(&MONDIS[2]);
        Forma_Empresa();
        auto w = forms::Create("Fprcdco");
        const std::pair<const char*, int16_t*> valores_forma[] = {
            {"CEMP_PINT", &U_PINT},   {"CEMP_PMOR", &U_PMOR},           {"CEMP_PCAR", &U_PCAR},
            {"CEMP_PINCA", &U_PINCA}, {"CEMP_INCL_PROY", &incluye_proyeccion_}, {"CEMP_NOINCADM", &U_NOINCADM}};
        for (auto& [nombre, valor] : valores_forma) w->Member(nombre, vb::Variant(*valor));
        w->Show(forms::vbModal);
        const bool ok = vb::CBool(w->Member("Ok"));
        if (ok) {
            for (auto& [nombre, valor] : valores_forma)
                *valor = static_cast<int16_t>(LVelm::Valor_Numerico(w->Member(nombre)));
            ckNoEvaluarCargoAdm.Value(U_NOINCADM != 0 ? 1 : 0);
            U_USAR = -1;
        }
        if (w->IsLoaded()) forms::Unload(*w);
    });
}
