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
#include "forms/lists.h"
#include "loans/tconpre2.h"
#include <cmath>
#include <optional>
#include "vb/date.h"
#include "vb/format.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

using catalogs::N;

// The leading number of a slice, "." as decimal point; blank gives 0.
double Inicial(const std::string& linea, int32_t desde, int32_t largo) {
    return vb::Val(vb::Mid(linea, desde, largo));
}
std::string Recorte(const std::string& linea, int32_t desde, int32_t largo) {
    return vb::Trim(vb::Mid(linea, desde, largo));
}
// "DD/MM/YYYY" text of a slice that holds a date; nullopt otherwise.
std::optional<std::string> Fecha_Texto(const std::string& texto) {
    const auto d = vb::ParseDate(vb::Trim(texto));
    if (!d) return std::nullopt;
    return vb::Format(vb::Variant(*d), "dd/MM/yyyy");
}
// The deposit's own code, or its place in the list when it has none.
double Codigo_Deposito(const std::string& linea, int32_t indice) {
    const double c = LVelm::Valor_Subcadena(linea, 201, 10);
    return c != 0 ? c : indice;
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

bool TConCaj::CajaMovi_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC, forms::ListControl& recibido,
                                          forms::ListControl& entregado, forms::ListControl& cheque,
                                          forms::ListControl& tarjeta, forms::ListControl* depositos) {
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
            forms::ListControl& l = lado == 0 ? recibido : entregado;
            for (int32_t i = 0; i < l.ListCount(); ++i) {
                const std::string linea = l.List(i);
                nueva("EF");
                rs("TIPODESG").Value(vb::Variant(std::string(lado == 0 ? "R" : "E")));
                rs("CODITIDI").Value(vb::Variant(Inicial(linea, 31, 10)));
                rs("CANTDIST").Value(vb::Variant(Inicial(linea, 9, 8)));
                rs.Update();
            }
        }
        for (int32_t i = 0; i < cheque.ListCount(); ++i) {
            const std::string linea = cheque.List(i);
            nueva("CK");
            rs("NUMEDOCU").Value(vb::Variant(Recorte(linea, 1, 10)));
            rs("FECHCHEQ").Value(vb::Variant(Recorte(linea, 12, 10)));
            rs("MONTCHEQ").Value(vb::Variant(Inicial(linea, 23, 15)));
            rs("CODIENTI").Value(vb::Variant(Inicial(linea, 111, 10)));
            rs("CODIPROC").Value(vb::Variant(Inicial(linea, 121, 10)));
            rs("NOMBBENE").Value(vb::Variant(Recorte(linea, 131, 60)));
            rs("NOMBGIRA").Value(vb::Variant(Recorte(linea, 191, 60)));
            double codigo = Inicial(linea, 251, 10);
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
        for (int32_t i = 0; i < tarjeta.ListCount(); ++i) {
            const std::string linea = tarjeta.List(i);
            nueva("TC");
            rs("NUMETARJ").Value(vb::Variant(Recorte(linea, 1, 18)));
            rs("APROTARJ").Value(vb::Variant(Inicial(linea, 19, 12)));
            rs("TIPOTARJ").Value(vb::Variant(Recorte(linea, 31, 20)));
            rs("MONTTARJ").Value(vb::Variant(Inicial(linea, 52, 12)));
            rs.Update();
        }
        if (depositos) {
            for (int32_t i = 0; i < depositos->ListCount(); ++i) {
                const std::string linea = depositos->List(i);
                const auto fecha = Fecha_Texto(vb::Mid(linea, 1, 10));
                if (!fecha) vb::Raise(13, "La fecha del depósito no es válida: " + vb::Trim(vb::Mid(linea, 1, 10)));
                nueva("TR");
                rs("FECHDEPO").Value(vb::Variant(*fecha));
                rs("MONTDEPO").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 63, 12)));
                rs("CODIBANC").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 101, 10)));
                rs("CODITIMO").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 161, 10)));
                rs("CODIDEPO").Value(vb::Variant(Codigo_Deposito(linea, i)));
                rs.Update();
            }
        }
        t.Commit();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::Depositos_SPRegistraDetalle(int32_t empresa, int32_t CODIUNIC, forms::ListControl* depositos) {
    const std::string unic = N(CODIUNIC);
    if (!Rutinas::Protege("Depositos_SPRegistraDetalle",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TACPRDE WHERE CODIUNIC = " + unic); }))
        return false;
    return Rutinas::Protege("Depositos_SPRegistraDetalle", [&] {
        Rutinas::Transaccion t(TDatCon::ConDat());
        ado::Recordset rs = catalogs::Abre("SELECT * FROM TACPRDE WHERE CODIUNIC = " + unic);
        if (depositos) {
            for (int32_t i = 0; i < depositos->ListCount(); ++i) {
                const std::string linea = depositos->List(i);
                if (LVelm::Valor_Subcadena(linea, 201, 10) != 0) continue;  // a deposit that exists already
                const double monto = LVelm::Valor_Subcadena(linea, 63, 12);
                rs.AddNew();
                rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("TIPOREGI").Value(vb::Variant(std::string("CD")));
                rs("TIPODEST").Value(vb::Variant(std::string("TR")));
                rs("MONTDEST").Value(vb::Variant(monto));
                rs("CODIDEST").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 101, 10)));
                rs("MONTLETR").Value(
                    vb::Variant(vb::Left(Rutinas::Monto_Letras(Rutinas::Redondea(monto), 0, 0), 100)));
                const auto fecha = Fecha_Texto(vb::Mid(linea, 1, 10));
                rs("FECHDEPO").Value(fecha ? vb::Variant(*fecha) : vb::Variant(vb::Null));
                rs("CODITIMO").Value(vb::Variant(LVelm::Valor_Subcadena(linea, 161, 10)));
                rs("CODIDEPO").Value(vb::Variant(static_cast<double>(i)));
                rs.Update();
            }
        }
        t.Commit();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::ServiMovi_SPDetaPrepa(int32_t empresa, int32_t CODIUNIC, forms::ListControl& servicios) {
    const std::string unic = N(CODIUNIC);
    if (!Rutinas::Protege("ServiMovi_SPDetaPrepa",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM TCASERV WHERE CODIUNIC=" + unic); }))
        return false;
    return Rutinas::Protege("ServiMovi_SPDetaPrepa", [&] {
        Rutinas::Transaccion t(TDatCon::ConDat());
        ado::Recordset rs = catalogs::Abre("SELECT * FROM TCASERV WHERE CODIUNIC=" + unic);
        for (int32_t i = 0; i < servicios.ListCount(); ++i) {
            const std::string linea = servicios.List(i);
            rs.AddNew();
            rs("CODIUNIC").Value(vb::Variant(CODIUNIC));
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("CODISERV").Value(vb::Variant(Inicial(linea, 81, 10)));
            rs("DESCSER1").Value(vb::Variant(Recorte(linea, 101, 20)));
            rs("DESCSER2").Value(vb::Variant(Recorte(linea, 121, 20)));
            rs("DESCSER3").Value(vb::Variant(Recorte(linea, 141, 20)));
            rs("MONTSERV").Value(vb::Variant(Inicial(linea, 60, 12)));
            // The linked element only when the line says it has one.
            rs("CODIINTE").Value(Recorte(linea, 181, 1) == "S" ? vb::Variant(Inicial(linea, 161, 20))
                                                                 : vb::Variant(vb::Null));
            rs.Update();
        }
        t.Commit();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::CajaMovi_SPRegistra(int32_t empresa, int32_t CODIUNIC, int32_t NUMECUAD, double efectivo,
                                  double cheques, double tarjetas, double otros, const vb::Variant& elemento,
                                  int32_t CODIRELA, const vb::Variant& CAJACUFO, forms::ListControl& recibido,
                                  forms::ListControl& entregado, forms::ListControl& cheque,
                                  forms::ListControl& tarjeta, const vb::Variant& TASATRAN, int32_t CODIUSUA,
                                  const std::string& NOTAMOVI, int32_t CODIMTEX, forms::ListControl* depositos,
                                  double CA_MONDEP) {
    Sesion::Procedimiento_Actual = "CajaMovi_SPRegistra";
    if (!CajaMovi_SPRegistraDetalle(empresa, CODIUNIC, recibido, entregado, cheque, tarjeta, depositos)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar el detalle del movimiento caja");
        return false;
    }
    if (!Depositos_SPRegistraDetalle(empresa, CODIUNIC, depositos)) {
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

namespace {
// A loan payment posted at the teller stages its breakdown through the cash
// desk (the loan area sits below this one and calls back through this).
bool Detalle_Caja_Prestamo(int32_t empresa, int32_t CODIUNIC, forms::ListControl& recibido,
                           forms::ListControl& entregado, forms::ListControl& cheque, forms::ListControl& tarjeta,
                           forms::ListControl* depositos) {
    TConCaj caja;
    return caja.CajaMovi_SPRegistraDetalle(empresa, CODIUNIC, recibido, entregado, cheque, tarjeta, depositos);
}
const bool kDetalleCajaPrestamo = (TConPre2::Establece_Registro_Caja(&Detalle_Caja_Prestamo), true);
}  // namespace
