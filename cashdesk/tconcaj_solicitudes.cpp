// Supervisor approval requests as the requester sees them: raising one (or
// asking again for an old one), polling its state, withdrawing it, stopping to
// use it and leaving it pending. Each change reads the single row into an
// updatable recordset and writes it back with one Update.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/text/numeros.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"

namespace {

using catalogs::N;

std::string Por_Codigo(int32_t CODISOTR) { return "SELECT * FROM CA_SOTR WHERE CODISOTR = " + N(CODISOTR); }
std::string Por_Empresa(int32_t Empr, int32_t CODISOTR) {
    return "SELECT * FROM CA_SOTR WHERE CODIEMPR = " + N(Empr) + " AND CODISOTR = " + N(CODISOTR);
}

// The request's moment: the company's business date (today when it holds no
// date) with the clock's time of day, as the supervisors' queues order them.
vb::Date Momento_Solicitud(int32_t empresa) {
    TConCon cfg;
    int32_t e = empresa;
    cfg.Config_Emp_Busca(e);
    vb::Date dia = vb::Today();
    if (auto d = vb::ParseDate(cfg.CEMP_FECH)) dia = vb::DateValue(*d);
    return vb::Date(dia.serial + vb::TimeValue(vb::Now()).serial);
}

// Reads the one row, lets `cambia` set its fields and writes it back; false
// (nothing written) when there is no such row or the handler left.
template <class Cambio>
bool Cambia_Solicitud(const char* procedimiento, const std::string& sql, Cambio cambia) {
    bool hecho = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs = catalogs::Abre(sql);
        if (!catalogs::Hay_Fila(rs)) {
            catalogs::Cierra(rs);
            return;
        }
        Rutinas::Edicion edicion(rs);
        cambia(rs);
        edicion.Update();
        catalogs::Cierra(rs);
        hecho = true;
    });
    return hecho;
}

}  // namespace

bool TConCaj::SoliTran_Solicita(int32_t Empr, int32_t& CODISOTR, int32_t CODISUCU, int32_t CODIAHOR, int32_t CODIPRES,
                                int32_t CODIINVE, const std::string& ORIGSOTR, const std::string& DESCSOTR,
                                double MONTSOTR, int32_t CODIUSUA, int16_t ESTASOMA, int32_t& CODICERT,
                                int32_t /*CANTCUOT: not stored*/) {
    bool hecho = false;
    Rutinas::Protege("SoliTran_Solicita", [&] {
        const vb::Date momento = Momento_Solicitud(Empr);
        ado::Recordset rs = catalogs::Abre(Por_Empresa(Empr, CODISOTR));
        Rutinas::Edicion edicion(rs);
        if (!catalogs::Hay_Fila(rs)) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(Empr));
            rs("CODISUCU").Value(vb::Variant(CODISUCU));
            if (CODIAHOR > 0) rs("CODIAHOR").Value(vb::Variant(CODIAHOR));
            if (CODIPRES > 0) rs("CODIPRES").Value(vb::Variant(CODIPRES));
            if (CODIINVE > 0) rs("CODIINVE").Value(vb::Variant(CODIINVE));
            if (CODICERT > 0) rs("CODICERT").Value(vb::Variant(CODICERT));
            rs("ORIGSOTR").Value(vb::Variant(ORIGSOTR));
            rs("MONTAUTO").Value(vb::Variant(0.0));
            rs("ESTASOMA").Value(vb::Variant(ESTASOMA));
        }
        rs("FECHSOTR").Value(vb::Variant(momento));
        rs("ESTASOTR").Value(vb::Variant(std::string("N")));
        rs("DESCSOTR").Value(vb::Variant(DESCSOTR));
        rs("MONTSOTR").Value(vb::Variant(MONTSOTR));
        rs("CODIUSUA").Value(vb::Variant(CODIUSUA));
        edicion.Update();
        CODISOTR = catalogs::Entero(rs, "CODISOTR");
        catalogs::Cierra(rs);
        hecho = true;
    });
    return hecho;
}

std::string TConCaj::SoliTran_BuscaEstado(int32_t Empr, int32_t CODISOTR, double& MONTAUTO, int32_t& CANTCUOT,
                                          std::string& ORIGSOTR) {
    std::string estado;
    Rutinas::Protege("SoliTran_BuscaEstado", [&] {
        ado::Recordset rs = catalogs::Abre(Por_Empresa(Empr, CODISOTR));
        if (catalogs::Hay_Fila(rs)) {
            MONTAUTO = catalogs::Numero(rs, "MONTAUTO");
            CANTCUOT = catalogs::Entero(rs, "CANTCUOT");
            ORIGSOTR = catalogs::Texto(rs, "ORIGSOTR");
            estado = catalogs::Texto(rs, "ESTASOTR");
        }
        catalogs::Cierra(rs);
    });
    return estado;
}

bool TConCaj::SoliTran_CancelaUsuario(int32_t CODISOTR, bool SOLODESA) {
    return Cambia_Solicitud("SoliTran_CancelaUsuario", Por_Codigo(CODISOTR), [&](ado::Recordset& rs) {
        if (!SOLODESA) rs("ESTASOTR").Value(vb::Variant(std::string("D")));
        rs("ESTASOMA").Value(vb::Variant(int16_t{0}));
    });
}

bool TConCaj::SoliTran_Pendiente(int32_t CODISOTR) {
    return Cambia_Solicitud("SoliTran_Pendiente", Por_Codigo(CODISOTR), [&](ado::Recordset& rs) {
        rs("ESTASOTR").Value(vb::Variant(std::string("N")));
        rs("ESTASOMA").Value(vb::Variant(int16_t{1}));
    });
}

namespace {

// The decision's note, saved apart; its code, or Null when it was not saved.
vb::Variant Nota_Decision(int32_t empresa, const std::string& texto) {
    TConGen gen;
    vb::Variant codigo(vb::Null);
    if (!gen.Nota_Regis(empresa, codigo, texto)) return vb::Variant(vb::Null);
    return codigo;
}

}  // namespace

bool TConCaj::SoliTran_Cancelar(int32_t Empr, int32_t& CODISOTR, int32_t USUAAUTO, const std::string& DescNota) {
    return Cambia_Solicitud("SoliTran_Cancelar", Por_Empresa(Empr, CODISOTR), [&](ado::Recordset& rs) {
        rs("ESTASOTR").Value(vb::Variant(std::string("C")));
        rs("USUAAUTO").Value(vb::Variant(USUAAUTO));
        rs("ESTASOMA").Value(vb::Variant(int16_t{0}));
        rs("CODINOTA").Value(Nota_Decision(Empr, DescNota));
    });
}

bool TConCaj::SoliTran_Autoriza(int32_t Empr, int32_t CODISOTR, int32_t USUAAUTO, double MONTAUTO,
                                const std::string& DescNota, int32_t CANTCUOT, forms::ListControl* cheques,
                                const std::string& TIPOSOTR) {
    const bool hecho = Cambia_Solicitud("SoliTran_Autoriza", Por_Empresa(Empr, CODISOTR), [&](ado::Recordset& rs) {
        rs("ESTASOTR").Value(vb::Variant(std::string("A")));
        rs("USUAAUTO").Value(vb::Variant(USUAAUTO));
        rs("CANTCUOT").Value(vb::Variant(CANTCUOT));
        rs("MONTAUTO").Value(vb::Variant(MONTAUTO));
        rs("TIPOSOTR").Value(vb::Variant(TIPOSOTR));
        rs("CODINOTA").Value(Nota_Decision(Empr, DescNota));
    });
    if (!hecho || cheques == nullptr) return hecho;
    return Rutinas::Protege("SoliTran_Autoriza", [&] {
        ado::Connection& con = TDatCon::ConDat();
        con.Execute("DELETE FROM CA_STDE WHERE CODISOTR = " + N(CODISOTR));
        for (int32_t i = 0; i < cheques->ListCount(); ++i) {
            const std::string l = cheques->List(i);
            con.Execute("INSERT INTO CA_STDE (CODIEMPR, CODISOTR, CODICDEM, CODICDEO, CANTAUTO) VALUES (" + N(Empr) +
                        ", " + N(CODISOTR) + ", " + N(static_cast<int64_t>(LVelm::Valor_Subcadena(l, 101, 10))) +
                        ", " + N(static_cast<int64_t>(LVelm::Valor_Subcadena(l, 111, 10))) + ", " +
                        Rutinas::Como_Texto(vb::Variant(LVelm::Valor_Subcadena(l, 60, 15))) + ")");
        }
    });
}

bool TConCaj::SoliTrans_ActualizaEstado(int32_t Empr, int32_t& CODISOTR, int32_t& CODIINST, const std::string& AREA) {
    return Rutinas::Protege("SoliTrans_ActualizaEstado", [&] {
        TConCon cfg;
        int32_t e = Empr;
        cfg.Config_Emp_Busca(e);
        vb::Date dia = vb::Today();
        if (auto d = vb::ParseDate(cfg.CEMP_FECH)) dia = vb::DateValue(*d);
        const std::string fecha = vb::Format(vb::Variant(dia), "MM/DD/YYYY");
        ado::Connection& con = TDatCon::ConDat();
        // a cheque released while the balance keeps it in transit would hold the funds twice
        Rutinas::Transaccion tx(con);
        ado::Recordset det = catalogs::Abre("SELECT CODICDEO, CANTAUTO FROM CA_STDE WHERE CODISOTR = " + N(CODISOTR) +
                                            " ORDER BY CODICDEM");
        while (catalogs::Hay_Fila(det)) {
            const int32_t cheque = catalogs::Entero(det, "CODICDEO");
            const double autorizado = Rutinas::Redondea(catalogs::Numero(det, "CANTAUTO"));
            for (const char* tabla : {"CA_CDEO", "CA_HCDEO"}) {
                ado::Recordset ch = catalogs::Abre(std::string("SELECT CODICDEO, MONTCHEQ FROM ") + tabla +
                                                   " WHERE CODICDEO = " + N(cheque));
                if (catalogs::Hay_Fila(ch) && !ch("MONTCHEQ").Value().IsNull() &&
                    autorizado >= Rutinas::Redondea(catalogs::Numero(ch, "MONTCHEQ")))
                    con.Execute(std::string("UPDATE ") + tabla + " SET ESTACHEQ = 'P' WHERE CODICDEO = " + N(cheque));
                catalogs::Cierra(ch);
            }
            det.MoveNext();
        }
        catalogs::Cierra(det);
        if (AREA == "AH")
            con.Execute(" UPDATE AH_CUEN SET BALATRAN =     dbo.Ahorro_CalculaTransito(" + N(CODIINST) + ", '" + fecha +
                        "') " " WHERE CODIEMPR = " + N(Empr) + " AND CODIAHOR = " + N(CODIINST));
        else if (AREA == "AP")
            con.Execute(" UPDATE CE_CERT SET BALATRAN = dbo.Aportacion_CalculaTransito(" + N(CODIINST) + ", '" + fecha +
                        "') " " WHERE CODIEMPR = " + N(Empr) + " AND CODICERT = " + N(CODIINST));
        tx.Commit();
    });
}

bool TConCaj::SoliTran_Consulta(forms::DataControl& Regis, const std::string& FILTRO, const std::string& ORDER) {
    return Rutinas::Protege("SoliTran_Consulta", [&] {
        Regis.RecordSource =
            "SELECT * FROM [Qcasotr] " + FILTRO + " ORDER BY " + (ORDER.empty() ? std::string("FECHSOTR, CODISOTR") : ORDER);
        Rutinas::Acceso_Tabla(Regis);
        // The grid keeps what it was given until the next call.
        ado::Recordset rs = Regis.Recordset();
        rs.ActiveConnection(ado::Connection());
    });
}
