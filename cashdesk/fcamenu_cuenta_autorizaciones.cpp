// The account panel's information menu and the approval requests panel: the
// requests of one account or of every account of the mode's kind, and the
// transit information of the loaded account.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "vb/format.h"
#include "vb/strings.h"

#include <algorithm>

namespace {

// Pending requests, and those decided while still in use.
const char* kVigentes = " AND ( ESTASOTR = 'N' OR ( (ESTASOTR = 'A' OR ESTASOTR = 'C') AND ESTASOMA = 1) ) ";

// The cheques of one account or certificate still in transit: first those of
// the closed days, with the days their view already counted, then those of
// the day's movements, counted in working days (company holidays skipped) up
// to the processing date.
void Cheques_Transito(const char* rutina, const char* historia, const char* dia, const char* columna,
                      int32_t empresa, int32_t cuenta, const std::string& fecha, forms::ListBox& lista) {
    Rutinas::Protege(rutina, [&] {
        lista.Clear();
        const std::string hasta = "'" + vb::Mid(fecha, 4, 2) + "/" + vb::Left(fecha, 2) + "/" + vb::Mid(fecha, 7, 4) + "'";
        const std::string filtro = " WHERE Q.CODIEMPR = " + std::to_string(empresa) + " AND Q." + columna + " = " +
                                   std::to_string(cuenta) + " AND Q.TRANSACCION = 'DE' ";
        const std::string laborables = "(DATEDIFF(day, Q.FECHMOVI, " + hasta +
                                       ") - (SELECT COUNT(*) FROM AD_LIBR L WHERE L.CODIEMPR = Q.CODIEMPR AND "
                                       "L.FECHLIBR > Q.FECHMOVI AND L.FECHLIBR <= " + hasta + "))";
        const std::string consultas[2] = {
            "SELECT Q.*, ISNULL(Q.DIASTRCH, 0) AS CANTDIAS, Q.DIASTRAN - ISNULL(Q.DIASTRCH, 0) AS RESTDIAS FROM " +
                std::string(historia) + " Q" + filtro + " AND Q.ESTACHEQ = 'A' ORDER BY Q.FECHCHEQ, Q.NUMEDOCU",
            "SELECT Q.*, " + laborables + " AS CANTDIAS, Q.DIASTRAN - " + laborables + " AS RESTDIAS FROM " +
                std::string(dia) + " Q" + filtro + " AND (Q.ESTACHEQ = 'D' OR (Q.ESTACHEQ = 'A' AND " + laborables +
                " < Q.DIASTRAN)) ORDER BY Q.FECHCHEQ, Q.NUMEDOCU"};
        for (const std::string& sql : consultas) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, sql);
            for (; !rs.Eof(); rs.MoveNext()) {
                const int64_t resta = std::max<int64_t>(0, static_cast<int64_t>(LVelm::Valor_Numerico(rs("RESTDIAS").Value())));
                const int64_t pasados = std::max<int64_t>(0, static_cast<int64_t>(LVelm::Valor_Numerico(rs("CANTDIAS").Value())));
                const vb::Variant fecha_cheque = rs("FECHCHEQ").Value();
                std::string item =
                    Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Texto(fecha_cheque, true)), 10) + " " +
                    Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Texto(rs("NUMEDOCU").Value(), true)), 20) + " " +
                    Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(LVelm::Valor_Numerico(rs("MONTCHEQ").Value())),
                                                                   "#,###,##0.00")),
                                            15) +
                    " " + Rutinas::Alinea_Derecha(vb::Variant(std::to_string(pasados)), 5) + " " +
                    Rutinas::Alinea_Derecha(vb::Variant(std::to_string(resta)), 5);
                lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(item), 100) +
                              Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Texto(rs("CODICDEM").Value(), true)), 10));
            }
            rs.Close();
        }
    });
}

std::string Estado(const std::string& e) {
    if (e == "A") return "Autorizada";
    if (e == "C") return "Cancelada";
    return "Pendiente";
}

}  // namespace

namespace {

void Carga_Solicitudes(Fcamenu& w, const char* nombre, const std::string& sql, const char* identificador) {
    Rutinas::Protege(nombre, [&] {
        w.LautoI.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string linea = Rutinas::Alinea_Izquierda(rs(identificador).Value(), 16) + " " +
                                      Rutinas::Alinea_Izquierda(vb::Variant(Estado(LVelm::Valor_Texto(
                                                                    rs("ESTASOTR").Value(), true))),
                                                                10) +
                                      " " + LVelm::Valor_Texto(rs("DESCSOTR").Value());
            w.LautoI.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(linea), 100) +
                             Rutinas::Alinea_Izquierda(rs("CODISOTR").Value(), 10));
        }
        rs.Close();
        if (w.LautoI.ListCount() > 0) {
            w.LautoI.ListIndex(0);
            w.LautoI_Click();
        }
        w.pautoI.Top(2250);
        w.pautoI.Left(1470);
        w.pautoI.Visible(true);
        w.pautoI.ZOrder(0);
        Rutinas::Pone_Foco(&w.LautoI);
    });
}

}  // namespace

void Fcamenu::Carga_infoAutorizacion(int32_t CODIAHOR) {
    std::string sql = "SELECT * FROM Qcasotr WHERE CODIEMPR = " + std::to_string(Sesion::Codigo_Empresa) +
                      " AND NOT (CODIAHOR IS NULL) AND TIPOCUEN = '" + vb::Replace(Tipo_Cuenta, "'", "''") + "'" +
                      kVigentes;
    if (CODIAHOR > 0) sql += " AND CODIAHOR = " + std::to_string(CODIAHOR);
    Carga_Solicitudes(*this, "Carga_infoAutorizacion", sql, "IDENAHOR");
}

void Fcamenu::Carga_infoAutorizacionAp(int32_t CODICERT) {
    std::string sql = "SELECT * FROM Qcasotr WHERE CODIEMPR = " + std::to_string(Sesion::Codigo_Empresa) +
                      " AND NOT (CODICERT IS NULL)" + kVigentes;
    if (CODICERT > 0) sql += " AND CODICERT = " + std::to_string(CODICERT);
    Carga_Solicitudes(*this, "Carga_infoAutorizacionAp", sql, "IDENCERT");
}

void Fcamenu::LautoI_Click() {
    LetautoI.Text("");
    if (LautoI.ListIndex() >= 0) LetautoI.Text(vb::Trim(vb::Mid(LautoI.List(LautoI.ListIndex()), 29, 71)));
}

void Fcamenu::BautcerI_Click() {
    pautoI.Visible(false);
    LautoI.Clear();
}

void Fcamenu::Binfo_Click() {
    if (pautoI.Visible()) {
        pautoI.Visible(false);
        return;
    }
    if (Modo_Ventana == 1 || Modo_Ventana == 6)
        Carga_infoAutorizacion(0);
    else if (Modo_Ventana == 0)
        Carga_infoAutorizacionAp(0);
}

void Fcamenu::mnutra01_Click(int16_t Index) {
    mnutra.Visible(false);
    Rutinas::Protege("mnutra01_Click", [&] {
        const bool certificado = Modo_Ventana == 0;
        if (Index == 2) {
            if (certificado)
                Carga_infoAutorizacionAp(Aportacion().CER_CODI);
            else
                Carga_infoAutorizacion(Ahorro().AHO_CODI);
            return;
        }
        if (Index != 1) return;
        // The account read again, apart from the one on screen.
        int16_t paga_transito = 0;
        if (certificado) {
            TConIng ing;
            if (!ing.Aportacion_Busca(Sesion::Codigo_Empresa, Aportacion().CER_CODI)) return;
            paga_transito = ing.CER_PATR;
        } else {
            TConAho aho;
            if (!aho.Ahorro_Busca(Sesion::Codigo_Empresa, Ahorro().AHO_CODI)) return;
            paga_transito = aho.AHO_PATR;
        }
        Lbltran.Caption(paga_transito == 1 ? "Cuenta permite pagar tránsito" : "Cuenta no permite pagar tránsito");
        if (certificado)
            Documento_CargaAp(Sesion::Codigo_Empresa, Aportacion().CER_CODI, Fecha_Caja, Ltran);
        else
            Documento_Carga(Sesion::Codigo_Empresa, Ahorro().AHO_CODI, Fecha_Caja, Ltran);
        Ptran.Move(1620, 2805);
        Ptran.Visible(true);
        Ptran.ZOrder(0);
        Rutinas::Pone_Foco(&Ltran);
    });
}

void Fcamenu::Documento_Carga(int32_t Empresa, int32_t CODIAHOR, const std::string& Fecha, forms::ListBox& Lista) {
    Cheques_Transito("Documento_Carga", "Qcahcdeo", "Qcacdeo", "CODIAHOR", Empresa, CODIAHOR, Fecha, Lista);
}

void Fcamenu::Documento_CargaAp(int32_t Empresa, int32_t CODICERT, const std::string& Fecha, forms::ListBox& Lista) {
    Cheques_Transito("Documento_CargaAp", "Qcahcdeo2", "Qcacdeo2", "CODICERT", Empresa, CODICERT, Fecha, Lista);
}
