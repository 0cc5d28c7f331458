// The cash movement of a teller transaction: its header, the staging of how it
// was paid under the posting window's batch number, and the general posting
// through pa_Caja_MoviRegistra.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/letras.h"
#include "core/text/numeros.h"
#include "cashdesk/servicios/servicio_cobro.h"
#include "loans/tconpre2_filas.h"
#include <cmath>
#include <optional>
#include "vb/date.h"
#include "vb/format.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

using catalogs::N;


// "DD/MM/YYYY" text of a slice that holds a date; nullopt otherwise.
std::optional<std::string> Fecha_Texto(const std::string& texto) {
    const auto d = vb::ParseDate(vb::Trim(texto));
    if (!d) return std::nullopt;
    return vb::Format(vb::Variant(*d), "dd/MM/yyyy");
}

constexpr int kReintentosEFail = 3;

}  // namespace

void TConCaj::CajaMovi_Limpia() {
    CA_CODSUC = 0;
    CA_COCAJE = 0;
    CA_TIPMOV = vb::Variant(vb::Null);
    CA_COCAJA = 0;
    CA_FECMOV = vb::Variant(vb::Null);
    CA_NUMDOC = vb::Variant(vb::Null);
    CA_MONTRA = vb::Variant(0.0);
    CA_CODORI = 0;
    CA_ESTADO = vb::Variant(vb::Null);
    CA_CODMOV = 0;
    CA_CODTRA = 0;
    CA_CODBAN = 0;
    CA_SERINT = 0;
    CA_CODTIM = 0;
    CA_TASTIM = 0;
    CA_RELINT = 0;
    CA_RELTIP.clear();
    CA_DESTIM = 0;
    CA_DESTAS = 0;
    CA_DESMON = 0;
    CA_NUMETARJ.clear();
    CA_BALATARJ = 0;
}

bool TConCaj::CajaMovi_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC, const Desglose_Movimiento& desglose) {
    const std::string unic = N(CODIUNIC);
    if (!Rutinas::Protege("CajaMovi_SPRegistraDetalle",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TCADETR WHERE CODIUNIC=" + unic); }))
        return false;
    return Rutinas::Protege("CajaMovi_SPRegistraDetalle", [&] {
        Rutinas::Transaccion t(TDatCon::ConDat());
        ado::Recordset rs = catalogs::Abre("SELECT * FROM TCADETR WHERE CODIUNIC=" + unic);
        auto nueva = [&](const char* tipo) {
            rs.AddNew();
            rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("TIPOREGI").Value(vb::Variant(std::string(tipo)));
        };
        for (int lado = 0; lado < 2; ++lado) {
            for (const Efectivo_Desglose& e : lado == 0 ? desglose.recibido : desglose.entregado) {
                nueva("EF");
                rs("TIPODESG").Value(vb::Variant(std::string(lado == 0 ? "R" : "E")));
                rs("CODITIDI").Value(vb::Variant(e.CODITIDI));
                rs("CANTDIST").Value(vb::Variant(e.CANTDIST));
                rs.Update();
            }
        }
        for (const Cheque_Desglose& c : desglose.cheques) {
            nueva("CK");
            rs("NUMEDOCU").Value(vb::Variant(c.NUMEDOCU));
            rs("FECHCHEQ").Value(vb::Variant(c.FECHCHEQ));
            rs("MONTCHEQ").Value(vb::Variant(c.MONTCHEQ));
            rs("CODIENTI").Value(vb::Variant(c.CODIENTI));
            rs("CODIPROC").Value(vb::Variant(c.CODIPROC));
            rs("NOMBBENE").Value(vb::Variant(c.NOMBBENE));
            rs("NOMBGIRA").Value(vb::Variant(c.NOMBGIRA));
            double codigo = c.CODICDEO;
            if (codigo == 0) {
                // A cheque received now gets its code before the procedure
                // runs: a placeholder row hands it out and goes at once.
                ado::Recordset r = catalogs::Abre("SELECT TOP 0 * FROM CA_CDEO");
                r.AddNew();
                r("CODIEMPR").Value(vb::Variant(empresa));
                r.Update();
                codigo = LVelm::Valor_Numerico(r("CODICDEO").Value());
                catalogs::Cierra(r);
                TDatCon::ConDat().Execute("DELETE CA_CDEO WHERE CODICDEO=" + N(static_cast<int64_t>(codigo)));
            }
            rs("CODICDEO").Value(vb::Variant(codigo));
            rs.Update();
        }
        for (const Tarjeta_Desglose& x : desglose.tarjetas) {
            nueva("TC");
            rs("NUMETARJ").Value(vb::Variant(x.NUMETARJ));
            rs("APROTARJ").Value(vb::Variant(x.APROTARJ));
            rs("TIPOTARJ").Value(vb::Variant(x.TIPOTARJ));
            rs("MONTTARJ").Value(vb::Variant(x.MONTTARJ));
            rs.Update();
        }
        for (size_t i = 0; i < desglose.depositos.size(); ++i) {
            const Deposito_Cobro& d = desglose.depositos[i];
            const auto fecha = Fecha_Texto(d.FECHDEPO);
            if (!fecha) vb::Raise(13, "La fecha del depósito no es válida: " + vb::Trim(d.FECHDEPO));
            nueva("TR");
            rs("FECHDEPO").Value(vb::Variant(*fecha));
            rs("MONTDEPO").Value(vb::Variant(d.MONTDEPO));
            rs("CODIBANC").Value(vb::Variant(d.CODIBANC));
            rs("CODITIMO").Value(vb::Variant(d.CODITIMO));
            // The deposit's own code, or its place in the list when it has none.
            rs("CODIDEPO").Value(vb::Variant(d.CODIDEPO != 0 ? d.CODIDEPO : static_cast<double>(i)));
            rs.Update();
        }
        t.Commit();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::Depositos_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC,
                                          const std::vector<Deposito_Cobro>& depositos) {
    const std::string unic = N(CODIUNIC);
    if (!Rutinas::Protege("Depositos_SPRegistraDetalle",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TACPRDE WHERE CODIUNIC = " + unic); }))
        return false;
    return Rutinas::Protege("Depositos_SPRegistraDetalle", [&] {
        Rutinas::Transaccion t(TDatCon::ConDat());
        ado::Recordset rs = catalogs::Abre("SELECT * FROM TACPRDE WHERE CODIUNIC = " + unic);
        for (size_t i = 0; i < depositos.size(); ++i) {
            const Deposito_Cobro& d = depositos[i];
            if (d.CODIDEPO != 0) continue;  // a deposit that exists already
            rs.AddNew();
            rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("TIPOREGI").Value(vb::Variant(std::string("CD")));
            rs("TIPODEST").Value(vb::Variant(std::string("TR")));
            rs("MONTDEST").Value(vb::Variant(d.MONTDEPO));
            rs("CODIDEST").Value(vb::Variant(d.CODIBANC));
            rs("MONTLETR").Value(
                vb::Variant(vb::Left(Rutinas::Monto_Letras(Rutinas::Redondea(d.MONTDEPO), 0, 0), 100)));
            const auto fecha = Fecha_Texto(d.FECHDEPO);
            rs("FECHDEPO").Value(fecha ? vb::Variant(*fecha) : vb::Variant(vb::Null));
            rs("CODITIMO").Value(vb::Variant(d.CODITIMO));
            rs("CODIDEPO").Value(vb::Variant(static_cast<double>(i)));
            rs.Update();
        }
        t.Commit();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::ServiMovi_SPDetaPrepa(int32_t empresa, int32_t CODIUNIC,
                                    const std::vector<Servicio_Cobro>& servicios) {
    const std::string unic = N(CODIUNIC);
    if (!Rutinas::Protege("ServiMovi_SPDetaPrepa",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TCASERV WHERE CODIUNIC=" + unic); }))
        return false;
    return Rutinas::Protege("ServiMovi_SPDetaPrepa", [&] {
        Rutinas::Transaccion t(TDatCon::ConDat());
        ado::Recordset rs = catalogs::Abre("SELECT * FROM TCASERV WHERE CODIUNIC=" + unic);
        for (const Servicio_Cobro& x : servicios) {
            rs.AddNew();
            rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("CODISERV").Value(vb::Variant(x.CODISERV));
            rs("DESCSER1").Value(vb::Variant(x.DESCSER1));
            rs("DESCSER2").Value(vb::Variant(x.DESCSER2));
            rs("DESCSER3").Value(vb::Variant(x.DESCSER3));
            rs("MONTSERV").Value(vb::Variant(x.MONTSERV));
            rs("CODIINTE").Value(x.enlazado ? vb::Variant(x.CODIINTE) : vb::Variant(vb::Null));
            rs.Update();
        }
        t.Commit();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::CajaMovi_SPRegistra(int32_t empresa, int32_t CODIUNIC, int32_t NUMECUAD, double efectivo,
                                  double cheques, double tarjetas, double otros, const vb::Variant& elemento,
                                  int32_t CODIRELA, const vb::Variant& CAJACUFO, const Desglose_Movimiento& desglose,
                                  const vb::Variant& TASATRAN, int32_t CODIUSUA, const std::string& NOTAMOVI,
                                  int32_t CODIMTEX, double CA_MONDEP) {
    Sesion::Procedimiento_Actual = "CajaMovi_SPRegistra";
    if (!CajaMovi_SPRegistraDetalle(empresa, CODIUNIC, desglose)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar el detalle del movimiento caja");
        return false;
    }
    if (!Depositos_SPRegistraDetalle(empresa, CODIUNIC, desglose.depositos)) {
        Rutinas::Muestra_Mensaje("Error al registrar detalle de depósitos");
        return false;
    }

    if (CODIUSUA < 1) CODIUSUA = Sesion::Codigo_Usuario;
    TConCon con;
    int32_t emp = empresa;
    con.Config_Emp_Busca(emp);

    using Rutinas::ParametroSP;
    const vb::Variant vacio;
    auto ent = [](const char* n, vb::Variant v, int32_t dir = ado::adParamInput) {
        return ParametroSP{n, ado::adInteger, dir, 0, std::move(v)};
    };
    auto dbl = [](const char* n, vb::Variant v) { return ParametroSP{n, ado::adDouble, ado::adParamInput, 0, std::move(v)}; };
    auto txt = [](const char* n, int32_t largo, vb::Variant v) {
        return ParametroSP{n, ado::adVarChar, ado::adParamInput, largo, std::move(v)};
    };
    auto byte = [](const char* n, vb::Variant v) {
        return ParametroSP{n, ado::adTinyInt, ado::adParamInput, 0, std::move(v)};
    };
    auto si = [&](bool cond, vb::Variant v) { return cond ? std::move(v) : vacio; };
    std::vector<ParametroSP> ps = {
        ent("CODIUNIC", vb::Variant(CODIUNIC)),
        ent("NUMECUAD", vb::Variant(NUMECUAD)),
        ent("CODIEMPR", vb::Variant(empresa)),
        ent("CA_CODSUC", vb::Variant(CA_CODSUC)),
        ent("CA_COCAJE", vb::Variant(CA_COCAJE)),
        ent("CA_COCAJA", vb::Variant(CA_COCAJA)),
        ent("CA_CODELE", elemento),
        txt("CA_TIPMOV", 4, CA_TIPMOV),
        ParametroSP{"CA_FECMOV", ado::adDBTimeStamp, ado::adParamInput, 0, CA_FECMOV},
        txt("CA_NUMDOC", 15, CA_NUMDOC),
        dbl("CA_MONTRA", CA_MONTRA),
        ent("CA_CODORI", vb::Variant(CA_CODORI)),
        txt("CA_ESTMOV", 1, CA_ESTADO),
        dbl("CA_MONEFE", vb::Variant(efectivo)),
        dbl("CA_MONCHE", vb::Variant(cheques)),
        dbl("CA_MONTAR", vb::Variant(tarjetas)),
        dbl("CA_MONOTR", vb::Variant(otros)),
        ent("CA_CODMOV", vb::Variant(0), ado::adParamInputOutput),
        ent("SER_MOVI", vb::Variant(SER_MODI), ado::adParamInputOutput),
        dbl("SER_PTAS", vb::Variant(SER_PTAS)),
        byte("TIPOANUL", vb::Variant(0)),
        ent("CODIRELA", vb::Variant(CODIRELA)),
        ent("CAJACUFO", CAJACUFO),
        ent("CA_CODTRA", si(CA_CODTRA > 0, vb::Variant(CA_CODTRA))),
        dbl("TASATRAN", TASATRAN),
        ent("CODIUSUA", vb::Variant(CODIUSUA)),
        ent("ORDEPAGO", vb::Variant(0)),
        ent("CODIAHOR", vb::Variant(0)),
        ent("CODICERT", vb::Variant(0)),
        txt("NOTAMOVI", 3072, vb::Variant(NOTAMOVI)),
        ent("CA_CODBAN", si(CA_CODBAN > 0, vb::Variant(CA_CODBAN))),
        ent("CODITIMO", si(CA_CODTIM > 0, vb::Variant(CA_CODTIM))),
        dbl("TASATIMO", si(CA_CODTIM > 0, vb::Variant(CA_TASTIM))),
        ent("RELAINTE", si(CA_RELINT > 0, vb::Variant(CA_RELINT))),
        txt("RELATIPO", 2, si(CA_RELINT > 0, vb::Variant(CA_RELTIP))),
        ent("DESTTIMO", si(CA_DESTIM > 0, vb::Variant(CA_DESTIM))),
        dbl("@DESTTASA", si(CA_DESTIM > 0, vb::Variant(CA_DESTAS))),
        dbl("@DESTMONT", si(CA_DESTIM > 0, vb::Variant(CA_DESMON))),
        ent("CA_SERINT", si(CA_SERINT > 0, vb::Variant(CA_SERINT))),
        txt("DOCUREFE", 30, vb::Variant(std::string())),
        byte("sinCommit", vb::Variant(0)),
        txt("NUMETARJ", 50, vb::Variant(CA_NUMETARJ)),
        byte("TarjEstaReg", vb::Variant(0)),
        dbl("BALATARJ", vb::Variant(CA_BALATARJ)),
        ent("CODIMTEX", vb::Variant(CODIMTEX)),
        ent("CMOVORIG", vb::Variant(vb::Null)),
        dbl("CA_MONDEP", vb::Variant(CA_MONDEP)),
        byte("CA_EVASEQ_CAJA", vb::Variant(static_cast<int32_t>(con.CEMP_ESEQ))),
    };
    if (!Rutinas::Ejecuta_Registro("pa_Caja_MoviRegistra", "CajaMovi_SPEjecutaRegistro", ps, kReintentosEFail)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar el movimiento de caja");
        return false;
    }
    if (!ps[17].valor.IsNull()) CA_CODMOV = static_cast<int32_t>(LVelm::Valor_Numerico(ps[17].valor));
    if (!ps[18].valor.IsNull()) SER_MODI = static_cast<int32_t>(LVelm::Valor_Numerico(ps[18].valor));
    return true;
}

std::string TConCaj::TipoPersona(const std::string& tipo) {
    if (tipo == "A") return "Autorizada";
    if (tipo == "B") return "Beneficiaria";
    if (tipo == "C") return "Propietaria";
    if (tipo == "D") return "Apoderada";
    return "";
}

void TConCaj::ComparaActiFech(std::string& fecha_ultima, const std::string& fecha, int32_t& codigo_ultimo,
                              int32_t codigo, std::string& tipo_ultimo, const std::string& tipo) {
    const auto u = vb::ParseDate(vb::Trim(fecha_ultima));
    const auto c = vb::ParseDate(vb::Trim(fecha));
    if (!u || !c || !(c->serial > u->serial)) return;
    fecha_ultima = fecha;
    codigo_ultimo = codigo;
    tipo_ultimo = tipo;
}

bool TConCaj::Verifica_TransaccionEfecto(const std::string& fecha, int16_t& reporta, vb::Variant& tasa, double& limite,
                                         int16_t& solo_efectivo, std::string& etiqueta, int16_t omite_tasa) {
    reporta = 0;
    tasa = vb::Variant(0.0);
    bool bien = true;
    Rutinas::Protege("Verifica_TransaccionEfecto", [&] {
        TConCon con;
        if (!con.Config_Caj_Busca(Sesion::Codigo_Empresa)) return;
        if (con.CAJ_TREF == 0) return;
        reporta = -1;
        limite = con.CAJ_MOEQ;
        solo_efectivo = con.CAJ_NOCH;
        etiqueta = con.CAJ_LETE;
        const int32_t moneda = static_cast<int32_t>(LVelm::Valor_Numerico(con.CAJ_TIMO));
        if (moneda <= 0) {
            tasa = vb::Variant(1.0);
            return;
        }
        const auto dia = vb::ParseDate(vb::Trim(fecha));
        if (!dia) return;
        ado::Recordset rs = catalogs::Abre(
            "SELECT FECHEFEC, TASAMONE FROM MO_TASA WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
            " AND CODITIMO = " + N(moneda) + " AND FECHEFEC <= '" + vb::Format(vb::Variant(*dia), "MM/dd/yyyy") +
            " 23:59:59' ORDER BY FECHEFEC DESC, CODITASA DESC");
        if (!catalogs::Hay_Fila(rs)) {
            catalogs::Cierra(rs);
            return;
        }
        tasa = vb::Variant(LVelm::Valor_Numerico(rs("TASAMONE").Value()));
        const vb::Variant efectiva = rs("FECHEFEC").Value();
        catalogs::Cierra(rs);
        if (omite_tasa != 0 || con.CAJ_TADI != 1) return;
        const auto hora = vb::ParseDate(vb::Trim(con.CAJ_HOTA));
        if (hora && !vb::Trim(con.CAJ_HOTA).empty()) {
            const std::string ahora = vb::Format(vb::Variant(LVelm::Fecha_Servidor()), "HH:mm:ss");
            if (ahora < vb::Format(vb::Variant(*hora), "HH:mm:ss")) return;
        }
        if (std::floor(efectiva.ToDate().serial) < std::floor(dia->serial)) {
            Rutinas::Muestra_Mensaje("Debe actualizar la tasa del día para poder hacer esta transacción, COMINIQUESE "
                                     "CON EL DEPARTAMENTO DE CONTABILIDAD");
            bien = false;
        }
    });
    return bien;
}

