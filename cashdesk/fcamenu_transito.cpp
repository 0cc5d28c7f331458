// The in-transit operation chosen in the in-transit window, loaded into the
// teller window as a teller would have typed it: the loans frame in the shape
// its kind is posted from, its register looked up, its amount shown and its
// relation kept, so that the teller only enters the payment and presses OK.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "catalogs/registros.h"
#include "catalogs/tconconc.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "ledger/tconcue.h"
#include "loans/tconpre.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

#include <memory>

using caja_int::N;

namespace {

// A code of the chosen line by its 1-based column (ten characters).
int32_t Codigo(const std::string& linea, int32_t columna) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(linea, columna, 10));
}
std::string Texto(const std::string& linea, int32_t columna, int32_t ancho = 10) {
    return vb::Trim(vb::Mid(linea, columna, ancho));
}
// The amount of the line (columns 53-67), as the list wrote it.
std::string Monto_Linea(const std::string& linea) {
    return vb::Format(Rutinas::Valor_Decimal(vb::Trim(vb::Mid(linea, 53, 15)), true), "#,###,##0.00");
}
std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }

// The identifier and description of a movement concept.
bool Concepto(int32_t codigo, std::string& identificador, std::string& descripcion) {
    TConConc c;
    std::string origen, tipo, estado;
    vb::Variant cuenta, cargo;
    int16_t i16 = 0;
    bool b = false;
    double d = 0;
    int32_t i32 = 0;
    return c.Concepto_Busca(Sesion::Codigo_Empresa, codigo, identificador, descripcion, origen, cuenta, tipo, i16, i16,
                            i16, i16, i16, i16, b, estado, i16, i16, i16, d, d, cargo, i16, i32, i16, i16, i16, i16,
                            i16, i16, i16, i16, i16, i32, i32, i32, i16, i16, i16, i32, i32, i16, i16);
}

}  // namespace

void Fcamenu::Lreci_DblClick() {
    bool rechazo = false;
    const auto rechaza = [&](const std::string& mensaje) {
        Rutinas::Muestra_Mensaje(mensaje);
        rechazo = true;
    };
    Rutinas::Protege("Lreci_DblClick", [&] {
        rechazo = false;
        const std::string linea = Linea_Transito;
        Bactiva_Click(2);
        Presenta_Panel_Cobro(false);
        // An in-transit loan shows what it owes without the interest accrued since.
        Transito_Elegido = true;
        Linea_Transito = linea;
        Origen_Transito = 0;
        TipoOrigen_Transito.clear();
        Relacion_Transito = N(Codigo(linea, 121));
        Transaccion_Relacion = Codigo(linea, 141);
        Prestamo_Transito = Codigo(linea, 71);
        Transaccion_Transito = Codigo(linea, 81);
        Tipo_Transito = Texto(linea, 6, 4);
        const std::string clase = Tipo_Transito;
        if (clase != "PR") {
            Origen_Transito = Codigo(linea, 101);
            TipoOrigen_Transito = Texto(linea, 111);
            Btabla[0].Visible(false);
            Cver.Visible(false);
            Cver.Clear();
        }
        Fpres.Caption("Préstamos");
        Bprest.Caption("&Id Préstamo");
        CtiprB.Visible(CtiprB.Tag() != "M");
        numconB.Visible(true);
        numinvB.Visible(false);
        const int32_t relacion = Codigo(linea, 121);
        {
            ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_RELA WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                               " AND CODIRELA = " + N(relacion));
            Monto_Relacion = rs.Eof() ? 0 : LVelm::Valor_Numerico(rs("MONTREGI").Value());
        }
        Transito_Cheque = Transito_Efectivo = false;
        Tabche.TabVisible(1, clase != "FO");

        if (clase == "RV") return Recibos_Varios();
        if (clase == "RR") return Recibos_Retiros();
        // Investments and savings or contribution items are posted by modules
        // this program does not carry: they are not loaded to be refused at OK.
        if (clase == "FO") return rechaza("La carga de operaciones en tránsito de inversiones no está disponible en este programa");
        if (clase == "AP" || clase == "AH")
            return rechaza("La carga de operaciones en tránsito de " +
                           std::string(clase == "AP" ? "aportaciones" : "ahorros") +
                           " no está disponible en este programa");

        if (!pre_) pre_ = std::make_unique<TConPre>();
        int32_t prestamo = Prestamo_Transito;
        if (!pre_->Prestamo_Busca(Sesion::Codigo_Empresa, prestamo)) return rechaza("Préstamo indicado no existe");
        {
            TConCue cue;
            std::string letrero;
            Moneda_Prestamo = static_cast<int32_t>(LVelm::Valor_Numerico(pre_->PRE_TIMO));
            cue.BuscaDatos_Intercambio(Moneda_Prestamo, Fecha_Empresa, letrero, Factor_Intercambio, Tasa_Cambio);
        }
        const std::string tag = CtiprB.Tag();
        if (tag == "S" || tag == "T") {
            int32_t inicio = 41, largo = 10;
            Rutinas::Busca_ItemLista(tag == "S" ? vb::Variant(pre_->PRE_SUCU) : pre_->PRE_TIPR, CtiprB, inicio, largo);
            numconB.Text(N(static_cast<int64_t>(LVelm::Valor_Numerico(vb::Variant(vb::Right(pre_->PRE_NUME, 6))))));
        } else if (tag == "M") {
            numconB.Text(pre_->PRE_NUME);
        }

        // The common finish of the loan kinds.
        Lentrega.Visible(false);
        Montoentrega.Visible(false);
        for (int16_t i = 0; i < 3; ++i) LetrReci[i].Visible(false);
        CmdFoto[1].Visible(false);
        PanelCuota.Visible(false);
        PNotaAdic.Visible(false);
        int16_t enter = 13;
        numconB_KeyPress(enter);  // the loan is looked up as a teller's Enter does
        FdataP.Height(4050);
        Pdatcli.Height(4065);
        Nav2[0].Top(3735);
        Nav2[1].Top(3735);
        if (Panel_EnUso(0)) Rutinas::Pone_Foco(&idemon[0]);
        Ltotope.Caption(Monto_Linea(linea));
        if (clase == "CO") {
            Notas.Text("");
            Notas.Locked(true);
            ado::Recordset r = catalogs::Abre("SELECT CODIACTI FROM CA_RELA WHERE CODIRELA=" + N(relacion));
            if (!r.Eof()) {
                ado::Recordset a = catalogs::Abre("SELECT CONCRECI FROM PR_ACTI WHERE CODIACTI=" +
                                                  N(static_cast<int64_t>(LVelm::Valor_Numerico(r("CODIACTI").Value()))));
                if (!a.Eof()) Notas.Text(LVelm::Valor_Texto(a("CONCRECI").Value()));
            }
        } else {
            Lentrega.Caption("Monto a Recibir:");
            Lentrega.Visible(true);
            if (clase == "PR") {
                // A loan amount handed out: the teller only delivers.
                if (idemon[1].Visible() && idemon[1].Enabled()) Rutinas::Pone_Foco(&idemon[1]);
                Fdemo[0].Visible(false);
                Recibido_EnUso = false;
                // Cash left on the hidden side by an earlier operation would be
                // posted as received.
                Lmone[0].Clear();
                Moneda_Calcula_Total(0);
                Tabche.Enabled(false);
                Tabche.TabVisible(1, false);
                Lentrega.Caption("Monto a entregar:");
            }
            Montoentrega.Caption(Ltotope.Caption());
            Montoentrega.Visible(true);
        }
        VinculadoFocus();
    });
    if (rechazo) Bactiva_Click(8);
}

void Fcamenu::Recibos_Varios() { Carga_Recibo_Transito(false); }

void Fcamenu::Recibos_Retiros() { Carga_Recibo_Transito(true); }

// The two kinds of miscellaneous receipt load alike; an expense receipt is
// paid out (only the delivered cash counts) and shows its amount as stored.
void Fcamenu::Carga_Recibo_Transito(bool egreso) {
    Rutinas::Protege(egreso ? "Recibos_Retiros" : "Recibos_Varios", [&] {
        const std::string& linea = Linea_Transito;
        int32_t cliente = 0;
        double monto = 0;
        {
            ado::Recordset rs = catalogs::Abre(
                "SELECT * FROM CA_RELA WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) + " AND CODISUCU = " +
                N(Sesion::Codigo_Sucursal) + " AND " + (egreso ? "" : " ") + "CODIACTI = " +
                N(Transaccion_Transito) + " AND CODIREGI = " + N(Transaccion_Transito) + " AND TIPOTRAN = '" +
                Rutinas::Duplica_Comillas(Tipo_Transito) + "' AND ESTARELA = 'A' ");
            if (!rs.Eof()) {
                const vb::Variant moneda = rs("CODITIMO").Value(), codigo = rs("CODICLIE").Value();
                Clave_Transito = Izq(moneda, 10) + Izq(codigo, 10);
                const auto m = static_cast<int32_t>(LVelm::Valor_Numerico(moneda));
                if (m > 0) {
                    TConCue cue;
                    std::string letrero;
                    if (cue.Moneda_Busca(m)) Prefijo_Moneda = cue.MON_PRE;
                    cue.BuscaDatos_Intercambio(m, Fecha_Empresa, letrero, Factor_Intercambio, Tasa_Cambio);
                }
                if (!codigo.IsNull() && !codigo.IsEmpty())
                    cliente = static_cast<int32_t>(LVelm::Valor_Numerico(codigo));
                monto = LVelm::Valor_Numerico(rs("MONTREGI").Value());
            }
        }
        std::string nombre;
        {
            ado::Recordset c = catalogs::Abre("SELECT * FROM Qgeclie WHERE CODICLIE = " + N(cliente));
            nombre = c.Eof() ? vb::Mid(linea, 4, 25) : LVelm::Valor_Texto(c("NOMBAPEL").Value());
        }
        Pidepre.Visible(false);
        Fpres.Caption(egreso ? "Recibos de Retiros" : "Recibos Varios");
        Lentrega.Visible(false);
        Montoentrega.Visible(false);
        Fdesg.Visible(true);
        Desglose_EnUso = true;
        if (egreso) {
            Fdemo[0].Visible(false);
            Recibido_EnUso = false;
            Fdemo[1].Visible(true);
            Entregado_EnUso = true;
            Tabche.Enabled(false);
            LetrReci[0].Visible(false);
            LetrReci[1].Visible(false);
        } else {
            for (int16_t i = 0; i < 3; ++i) LetrReci[i].Visible(false);
        }
        CmdFoto[1].Visible(false);
        PanelCuota.Visible(false);
        Nav2[0].Visible(false);
        Nav2[1].Visible(false);
        PNotaAdic.Visible(false);
        FdataP.Height(4050);
        Pdatcli.Height(4065);
        if (egreso) Rutinas::Pone_Foco(&idemon[1]);
        else if (Panel_EnUso(0)) Rutinas::Pone_Foco(&idemon[0]);
        Ltotope.Caption(egreso ? vb::CStr(vb::Variant(monto)) : Monto_Linea(linea));
        Lentrega.Caption(egreso ? "Monto a entregar:" : "Monto a Recibir:");
        Lentrega.Visible(true);
        Montoentrega.Caption(Ltotope.Caption());
        Montoentrega.Visible(true);
        numconB.Enabled(false);
        if (FdataP.Rows() > 1) FdataP.TextMatrix(1, 0, nombre);

        TConCon emp;
        emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        ado::Recordset t = catalogs::Abre("SELECT * FROM CA_TRAN WHERE CODITRAN = " + N(Transaccion_Relacion));
        if (!t.Eof()) {
            const auto concepto = static_cast<int32_t>(LVelm::Valor_Numerico(t("CODICONC").Value()));
            std::string identificador, descripcion;
            if (concepto > 0 && Concepto(concepto, identificador, descripcion)) {
                LetrReci[0].Caption("Concepto: " + vb::Trim(identificador) + " " + vb::Trim(descripcion));
                LetrReci[0].Visible(true);
            }
            const std::string fiscal = LVelm::Valor_Texto(t("COMPFISC").Value());
            if (emp.EMPR_CFIS == 1 && !vb::Trim(fiscal).empty()) {
                LetrReci[1].Caption("NCF: " + fiscal + LVelm::Valor_Texto(t("COMPFSEC").Value()));
                LetrReci[1].Visible(true);
            }
            const std::string tarjeta = LVelm::Valor_Texto(t("NUMETARJ").Value());
            if (!vb::Trim(tarjeta).empty()) {
                LetrReci[2].Caption("No. Tarjeta: " + tarjeta);
                LetrReci[2].Visible(true);
                CmdFoto[1].Visible(true);
            }
        }
        if (egreso) Tabche.TabVisible(4, false);
        else cargaCuentasBanco();
    });
}

void Fcamenu::Datos_OperacionTransito() {
    Rutinas::Protege("Datos_OperacionTransito", [&] {
        ado::Recordset rs = catalogs::Abre(
            "SELECT * FROM CA_RELA WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) + " AND CODISUCU = " +
            N(Sesion::Codigo_Sucursal) + " AND  CODIACTI = " + N(Transaccion_Transito) + " AND CODIREGI = " +
            N(Prestamo_Transito) + " AND TIPOTRAN = '" + Tipo_Transito + "' AND ESTARELA = 'A' ");
        if (!rs.Eof()) Clave_Transito = Izq(rs("CODITIMO").Value(), 10) + Izq(rs("CODICLIE").Value(), 10);
    });
}

void Fcamenu::Limpia_ReciboTran() {
    Rutinas::Protege("Limpia_ReciboTran", [&] {
        Relacion_Transito.clear();
        Prestamo_Transito = 0;
        Transaccion_Transito = 0;
        Transaccion_Relacion = 0;
        Tipo_Transito.clear();
        Linea_Transito.clear();
        Pidepre.Visible(true);
    });
}
