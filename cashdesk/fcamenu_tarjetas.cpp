// Card payments in the teller's breakdown: one line per card with its
// approval, checked for a complete number and never twice the same card; and
// transfers into the institution's bank accounts, once per account and dated
// inside the account's open reconciliation period.
#include "cashdesk/fcamenu.h"

#include "cashdesk/fcamenu_int.h"
#include "cashdesk/desglose_acumulado.h"
#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "forms/form.h"
#include "ledger/tconche.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

constexpr int16_t kEnter = 13, kSuprimir = 46;
using caja_int::N;

std::string Monto(double v) { return vb::Format(vb::Variant(v), "#,###,##0.00"); }
double Monto_Tarjeta(const std::string& linea) { return Rutinas::Valor_Decimal(vb::Trim(vb::Mid(linea, 52, 12)), true); }

}  // namespace

bool Fcamenu::Valida_Tarjeta() {
    if (vb::Trim(tarjet.Text()).empty()) {
        Rutinas::Pone_Foco(&tarjet);
        Rutinas::Muestra_Mensaje("El Número de Tarjeta no debe estar en blanco.");
        return false;
    }
    if (vb::Len(vb::Trim(tarjet.Text())) <= 15) {
        Rutinas::Pone_Foco(&tarjet);
        Rutinas::Muestra_Mensaje("Número de Tarjeta incompleto.");
        return false;
    }
    if (vb::Trim(MonTar.Text()).empty()) {
        Rutinas::Pone_Foco(&MonTar);
        Rutinas::Muestra_Mensaje("El monto no debe estar en blanco.");
        return false;
    }
    if (Rutinas::Lectura_Numero(MonTar.Text()) <= 0) {
        Rutinas::Pone_Foco(&MonTar);
        Rutinas::Muestra_Mensaje("El monto no debe ser menor o igual a cero.");
        return false;
    }
    return true;
}

void Fcamenu::Ingresa_Tarjeta() {
    Rutinas::Protege("Ingresa_Tarjeta", [&] {
        if (!Valida_Tarjeta()) return;
        const std::string numero = vb::Trim(tarjet.Text());
        for (int32_t i = 0; i < Ltarj.ListCount(); ++i) {
            if (i == Indice_ModificaTarjeta) continue;
            if (vb::Trim(vb::Mid(Ltarj.List(i), 1, 18)) == numero) {
                Ltarj.ListIndex(i);
                return;
            }
        }
        // Number 1-18, approval 19-30, type 31-52, amount right in 53-62.
        const std::string linea = Rutinas::Alinea_Izquierda(vb::Variant(numero), 18) +
                                  Rutinas::Alinea_Izquierda(vb::Variant(vb::Trim(aproba.Text())), 12) +
                                  Rutinas::Alinea_Izquierda(vb::Variant(vb::Left(vb::Trim(tiptar.Text()), 20)), 22) +
                                  Rutinas::Alinea_Derecha(vb::Variant(vb::Trim(MonTar.Text())), 10);
        if (Indice_ModificaTarjeta >= 0 && Indice_ModificaTarjeta < Ltarj.ListCount())
            Ltarj.List(Indice_ModificaTarjeta, linea);
        else
            Ltarj.AddItem(linea);
        Rutinas::Pone_Foco(&tarjet);
        for (forms::TextBox* t : {&tarjet, &aproba, &tiptar, &MonTar}) t->Text("");
        Indice_ModificaTarjeta = -1;
        Calcula_Total_Tarjeta();
        double d = 0;
        RedondeaMontoRecibo1(false, d);
        Ltotope_Change();
    });
}

void Fcamenu::Calcula_Total_Tarjeta() {
    double total = 0;
    for (int32_t i = 0; i < Ltarj.ListCount(); ++i) total = Rutinas::Redondea(total + Monto_Tarjeta(Ltarj.List(i)));
    Ltottar.Caption(Monto(total));
    // The card total is part of what is received.
    Moneda_Calcula_Total(0);
}

void Fcamenu::Calcula_Total_Transferencia() {
    double total = 0;
    for (int32_t i = 0; i < Ldepo.ListCount(); ++i)
        total = Rutinas::Redondea(total + Rutinas::Valor_Decimal(vb::Trim(vb::Mid(Ldepo.List(i), 63, 12)), true));
    Ltotdep.Caption(Monto(total));
    Moneda_Calcula_Total(0);
}

void Fcamenu::Ltarj_DblClick() {
    const int32_t i = Ltarj.ListIndex();
    if (i < 0) return;
    const std::string l = Ltarj.List(i);
    Indice_ModificaTarjeta = static_cast<int16_t>(i);
    tarjet.Text(vb::Trim(vb::Mid(l, 1, 18)));
    aproba.Text(vb::Trim(vb::Mid(l, 19, 12)));
    tiptar.Text(vb::Trim(vb::Mid(l, 31, 20)));
    MonTar.Text(vb::Trim(vb::Mid(l, 52, 12)));
    Rutinas::Pone_Foco(&tarjet);
}

void Fcamenu::Ltarj_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode != kSuprimir) return;
    if (Indice_ModificaTarjeta >= 0) {
        Rutinas::Muestra_Mensaje("Debe terminar modificación");
        return;
    }
    const int32_t i = Ltarj.ListIndex();
    if (i < 0) return;
    Ltarj.RemoveItem(i);
    Calcula_Total_Tarjeta();
}

void Fcamenu::cargaCuentasBanco() {
    Rutinas::Protege("cargaCuentasBanco", [&] {
        TConChe che;
        int32_t ancho = 0;
        che.Banco_Carga(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, cbxCuenDepo,
                        " AND ISNULL(CODITIMO, 0) IN (" + N(Moneda_Operacion()) + ") AND PERMOPER = 0 AND INTIENTI = 0",
                        ancho);
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        FechDepo.Text(cfg.CEMP_FECH);
    });
}

void Fcamenu::cbxCuenDepo_Click() {
    if (cbxCuenDepo.ListIndex() < 0) return;
    cbxCuenDepo.Tag(N(static_cast<int64_t>(LVelm::Valor_Subcadena(cbxCuenDepo.List(cbxCuenDepo.ListIndex()), 81, 10))));
    const double operacion = Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotope.Caption(), true));
    const double recibido = Rutinas::Redondea(Rutinas::Valor_Decimal(Ltotrec.Caption(), true));
    if (operacion > recibido && Rutinas::Valor_Decimal(txtMontDepo.Text(), true) == 0)
        txtMontDepo.Text(vb::Format(vb::Variant(Rutinas::Redondea(operacion - recibido)), "0.00"));
    Rutinas::Pone_Foco(&txtMontDepo);
}

void Fcamenu::Bcuen_Click() {
    Rutinas::Protege("Bcuen_Click", [&] {
        auto busca = forms::Create("Fchbanc");
        busca->Member("BUSQUEDA", vb::Variant(true));
        busca->Member("P_CODITIMO", vb::Variant(Moneda_Operacion()));
        busca->Member("FILTRO", vb::Variant(std::string("AND PERMOPER = 0 AND INTIENTI = 0")));
        busca->Tag(Tag());
        busca->Show(forms::vbModal);
        const vb::Variant elegida = busca->HasMember("SelecCod") ? busca->Member("SelecCod") : vb::Variant();
        if (busca->IsLoaded()) forms::Unload(*busca);
        if (LVelm::Valor_Numerico(elegida) > 0) {
            int32_t inicio = 71, largo = 10;
            Rutinas::Busca_ItemLista(vb::Variant(LVelm::Valor_Numerico(elegida)), cbxCuenDepo, inicio, largo);
        }
    });
}

void Fcamenu::Ingresa_Transferencia() {
    Rutinas::Protege("Ingresa_Transferencia", [&] {
        auto rechaza = [](forms::Control* foco, const std::string& texto) {
            Rutinas::Pone_Foco(foco);
            Rutinas::Muestra_Mensaje(texto);
        };
        if (cbxCuenDepo.ListIndex() < 0) return rechaza(&cbxCuenDepo, "Debe seleccionar la cuenta.");
        const std::string item = cbxCuenDepo.List(cbxCuenDepo.ListIndex());
        const double monto = Rutinas::Redondea(Rutinas::Valor_Decimal(txtMontDepo.Text(), true));
        if (monto <= 0) return rechaza(&txtMontDepo, "Debe especificar el monto a depósitar.");
        const int64_t banco = static_cast<int64_t>(LVelm::Valor_Subcadena(item, 71, 10));
        for (int32_t i = 0; i < Ldepo.ListCount(); ++i) {
            if (i == Indice_ModificaTransferencia) continue;
            if (static_cast<int64_t>(LVelm::Valor_Subcadena(Ldepo.List(i), 101, 10)) == banco)
                return rechaza(&cbxCuenDepo, "Banco ya está seleccionado.");
        }
        const std::string fecha = FechDepo.Text();
        const auto dia = vb::ParseDate(fecha);
        if (!dia) return rechaza(&FechDepo, "Debe especificar una fecha de depósito");
        ado::Recordset rs = catalogs::Abre("SELECT * FROM Qchbanc WHERE CODIBANC = " + N(banco) +
                                           " AND CODIEMPR = " + N(Sesion::Codigo_Empresa));
        if (catalogs::Hay_Fila(rs)) {
            const vb::Variant conciliada = rs("FECHCONC").Value(), proceso = rs("FECHPROC").Value();
            catalogs::Cierra(rs);
            const auto fecha_de = [](const vb::Variant& v) -> std::optional<vb::Date> {
                if (v.IsNull() || v.IsEmpty()) return std::nullopt;
                return vb::ParseDate(vb::Format(v, "dd/MM/yyyy"));
            };
            const auto ultima = fecha_de(conciliada), en_proceso = fecha_de(proceso);
            const auto desde = ultima ? ultima : en_proceso;
            bool dentro = true;
            if (desde && !(*dia > *desde)) dentro = false;
            if (en_proceso) {
                // Strictly before the first day of the month after the processing date.
                const int32_t y = vb::Year(*en_proceso), m = vb::Month(*en_proceso);
                const vb::Date limite = vb::DateSerial(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1);
                if (!(*dia < limite)) dentro = false;
            }
            if (!dentro)
                return rechaza(&FechDepo, "El depósito debe estar entre la fecha de última conciliación (" +
                                              (desde ? vb::Format(vb::Variant(*desde), "dd/MM/yyyy") : std::string()) +
                                              ") y la fecha en proceso (" +
                                              (en_proceso ? vb::Format(vb::Variant(*en_proceso), "dd/MM/yyyy")
                                                          : std::string()) + ")");
        } else {
            catalogs::Cierra(rs);
        }
        std::string referencia;
        if (Desglose_Acumulado) {
            auto* acumulado = dynamic_cast<forms::ListBox*>(Desglose_Acumulado->FindControl("Ldepo"));
            for (int32_t i = 0; acumulado && i < acumulado->ListCount(); ++i) {
                const std::string l = acumulado->List(i);
                if (static_cast<int64_t>(LVelm::Valor_Subcadena(l, 101, 10)) != banco ||
                    vb::Trim(vb::Mid(l, 1, 15)) != vb::Trim(fecha))
                    continue;
                if (monto > Rutinas::Redondea(LVelm::Valor_Subcadena(l, 63, 12)))
                    return rechaza(&txtMontDepo, "Monto digitado sobrepasa el monto de la transacción del acumulado");
                referencia = vb::Mid(l, 201, 10);
                break;
            }
        }
        auto izq = [](const std::string& t, int32_t n) { return Rutinas::Alinea_Izquierda(vb::Variant(t), n); };
        std::string linea = izq(fecha, 15) + izq(vb::Left(item, 20), 20) + " " +
                            izq(vb::Left(vb::Trim(vb::Mid(item, 26, 44)), 25), 25) + " " +
                            Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(monto), "0.00")), 12) +
                            std::string(26, ' ') + izq(N(banco), 10) + std::string(40, ' ') + izq("0", 10) +
                            izq(cbxCuenDepo.Tag(), 10);
        if (!referencia.empty()) linea += std::string(30, ' ') + izq(referencia, 10);
        if (Indice_ModificaTransferencia >= 0 && Indice_ModificaTransferencia < Ldepo.ListCount())
            Ldepo.List(Indice_ModificaTransferencia, linea);
        else
            Ldepo.AddItem(linea);
        Indice_ModificaTransferencia = -1;
        cbxCuenDepo.ListIndex(-1);
        txtMontDepo.Text("");
        Rutinas::Pone_Foco(&cbxCuenDepo);
        Calcula_Total_Transferencia();
    });
}

void Fcamenu::Ldepo_DblClick() {
    const int32_t i = Ldepo.ListIndex();
    if (i < 0) return;
    const std::string l = Ldepo.List(i);
    int32_t inicio = 71, largo = 10;
    Rutinas::Busca_ItemLista(vb::Variant(LVelm::Valor_Subcadena(l, 101, 10)), cbxCuenDepo, inicio, largo);
    FechDepo.Text(vb::Trim(vb::Mid(l, 1, 10)));
    txtMontDepo.Text(vb::Trim(vb::Mid(l, 63, 12)));
    Indice_ModificaTransferencia = static_cast<int16_t>(i);
}

void Fcamenu::Ldepo_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode != kSuprimir) return;
    if (!vb::Trim(txtMontDepo.Text()).empty() || cbxCuenDepo.ListIndex() >= 0) {
        Rutinas::Muestra_Mensaje("Debe terminar la modificación");
        return;
    }
    const int32_t i = Ldepo.ListIndex();
    if (i < 0) return;
    Ldepo.RemoveItem(i);
    Calcula_Total_Transferencia();
}

void Fcamenu::Conecta_Transferencias() {
    txtMontDepo.MaxLength(12);
    auto tecla = [this](int16_t& k) {
        if (k == '=') {
            k = 0;
            Usar_Acumulado(3);
        } else if (k == kEnter) {
            k = 0;
            Ingresa_Transferencia();
        }
    };
    cbxCuenDepo.KeyPress = tecla;
    FechDepo.KeyPress = tecla;
    txtMontDepo.KeyPress = [this, tecla](int16_t& k) {
        tecla(k);
        if (k == 0 || k == 8 || (k >= '0' && k <= '9')) return;
        if (k == '.' && txtMontDepo.Text().find('.') == std::string::npos) return;
        k = 0;
    };
    txtMontDepo.GotFocus = [this] { Rutinas::Selecciona_Texto(&txtMontDepo); };
    cbxCuenDepo.Click = [this] { cbxCuenDepo_Click(); };
    Bcuen.Caption("Buscar Cuentas");
    Bcuen.Click = [this] { Bcuen_Click(); };
    Ldepo.DblClick = [this] { Ldepo_DblClick(); };
    Ldepo.KeyDown = [this](int16_t& k, int16_t s) { Ldepo_KeyDown(k, s); };
}
