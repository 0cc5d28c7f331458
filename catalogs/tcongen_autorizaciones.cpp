// Approval requests of special events (GE_SOLI): registration and the
// approvers' notification through the database's procedures, the state
// lookup, the decision, processing, annulment and the small questions the
// gate and the windows ask.
#include "catalogs/tcongen.h"

#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/edicion.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/conexiones.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Cierra;
using catalogs::Entero;
using catalogs::Hay_Fila;
using catalogs::N;
using catalogs::Texto;

namespace {

std::string Por_Codigo(int32_t empresa, int32_t solicitud) {
    return "SELECT * FROM GE_SOLI WHERE CODIEMPR = " + N(empresa) + " AND CODISOLI = " + N(solicitud);
}

// A date text of the decision as the callers compose it; an empty one stores Null.
vb::Variant Fecha(const std::string& texto) {
    return vb::Trim(texto).empty() ? vb::Variant(vb::Null) : vb::Variant(texto);
}

// Opens the request; when it is there lets `cambia` write it and saves it.
// True when the row was found and saved; errors go to the handler under `rutina`.
template <class Cambio>
bool Cambia(const char* rutina, const std::string& sql, Cambio cambia) {
    bool hecho = false;
    Rutinas::Protege(rutina, [&] {
        ado::Recordset rs = Abre(sql);
        if (!Hay_Fila(rs)) {
            Cierra(rs);
            return;
        }
        Rutinas::Edicion edicion(rs);
        cambia(rs);
        edicion.Update();
        Cierra(rs);
        hecho = true;
    });
    return hecho;
}

Rutinas::ParametroSP Par(std::string nombre, int32_t tipo, vb::Variant valor, int32_t tamano = 0,
                         int32_t direccion = ado::adParamInput) {
    Rutinas::ParametroSP p;
    p.nombre = std::move(nombre);
    p.tipo = tipo;
    p.direccion = direccion;
    p.tamano = tamano;
    p.valor = std::move(valor);
    return p;
}

}  // namespace

bool TConGen::Administracionautorizaciones_Consulta(forms::DataControl& Regis, std::string_view FILTRO,
                                                    std::string_view order, std::string_view Tabla) {
    const std::string vista = Tabla.empty() ? "Qgesoli" : std::string(Tabla);
    const std::string orden = order.empty() ? "CODISOLI" : std::string(order);
    Rutinas::Protege("Administracionautorizaciones_Consulta", [&] {
        catalogs::Enlaza(Regis, "SELECT *, NOTACONS2 = REPLACE(NOTACONS, '|', '; ') FROM " + vista + " " +
                                    std::string(FILTRO) + " ORDER BY " + orden);
    });
    return true;
}

bool TConGen::Admautorizaciones_SoliAutorizaCancela(int32_t CODIEMPR, int32_t CODISOLI, const std::string& ESTASOLI,
                                                    int32_t USUAAUTO, const std::string& NOTAAUTO, int32_t SOLOUSUA,
                                                    const std::string& FECHAUTO, const std::string& FECHSERV,
                                                    int32_t SUCUAUTO) {
    bool hecho = false;
    Rutinas::Protege("Admautorizaciones_SoliAutorizaCancela", [&] {
        ado::Recordset rs = Abre(Por_Codigo(CODIEMPR, CODISOLI));
        if (!Hay_Fila(rs)) {
            Cierra(rs);
            return;
        }
        const int32_t tipo = Entero(rs, "TIPOSOLI");
        ado::Connection& db = TDatCon::ConDat();
        if (tipo == 37) {
            // the requests raised with it for one operation go with its decision
            auto mdy = [](const std::string& texto) {
                auto d = vb::ParseDate(vb::Replace(vb::Left(vb::Trim(texto), 10), "/", "-"));
                return d ? vb::Format(*d, "mm/dd/yyyy") : std::string();
            };
            db.Execute("UPDATE GE_SOLI SET FECHAUTO = '" + mdy(FECHAUTO) + "', FECHSERV = '" + mdy(FECHSERV) +
                       "', ESTASOLI = 'N', USUAAUTO = " + N(USUAAUTO) + ", SOLOUSUA = 0, SUCUAUTO = " + N(SUCUAUTO) +
                       ", NOTAAUTO ='" + Rutinas::Duplica_Comillas(NOTAAUTO) +
                       "', NOTACONS = '|Anulado automaticamente por proceso especial, puede ver los datos de la "
                       "acción original en " +
                       Rutinas::Duplica_Comillas(Sesion::Nombre_Empresa) + "' WHERE CODISOLI <> " + N(CODISOLI) +
                       " AND TIPOSOLI = 37 AND CODIOPER = " + N(Entero(rs, "CODIOPER")) +
                       " AND  SECUACCI = " + N(Entero(rs, "SECUACCI")));
        }
        if (tipo == 47) db.Execute("UPDATE GE_CLIE SET CLIEFUTU = 0 WHERE CODICLIE = " + N(Entero(rs, "CODICLIE")));
        {
            Rutinas::Edicion edicion(rs);
            rs("ESTASOLI").Value(vb::Variant(ESTASOLI));
            rs("FECHAUTO").Value(Fecha(FECHAUTO));
            rs("FECHSERV").Value(Fecha(FECHSERV));
            rs("NOTAAUTO").Value(vb::Variant(NOTAAUTO));
            rs("USUAAUTO").Value(vb::Variant(USUAAUTO));
            rs("SOLOUSUA").Value(vb::Variant(SOLOUSUA));
            rs("SUCUAUTO").Value(vb::Variant(SUCUAUTO));
            ado::Recordset mail = Abre("SELECT * FROM GE_MAIL WHERE CODISOLI_TISO = " + N(CODISOLI));
            while (Hay_Fila(mail)) {
                Rutinas::Edicion em(mail);
                mail("ESTAMAIL").Value(vb::Variant("X"));
                em.Update();
                mail.MoveNext();
            }
            Cierra(mail);
            edicion.Update();
        }
        Cierra(rs);
        hecho = true;
    });
    return hecho;
}

bool TConGen::AdmAutorizaciones_AnulaSinUso(int32_t CODIEMPR, const std::string& TIPOSOLI, const std::string& FechProc,
                                            int32_t CodClie, int32_t CodUsua) {
    if (CodClie <= 0) return false;
    const double tipo = LVelm::Valor_Numerico(vb::Variant(TIPOSOLI));
    if (tipo != 23) return false;
    return Rutinas::Protege("AdmAutorizaciones_AnulaSinUso", [&] {
        std::string fecha = FechProc;
        if (auto d = vb::ParseDate(FechProc)) fecha = vb::Format(*d, "yyyy/mm/dd");
        fecha += " " + vb::Format(LVelm::Fecha_Servidor(), "hh:mm:ss ampm");
        ado::Recordset rs = Abre("SELECT * FROM Qgesoliesta WHERE CODIEMPR = " + N(CODIEMPR) + " AND CODICLIE = " +
                                 N(CodClie) + " AND TIPOSOLI = " + N(static_cast<int64_t>(tipo)) +
                                 " AND ESTASOLI = 'S' ORDER BY CODISOLI DESC");
        std::vector<int32_t> codigos;
        for (; Hay_Fila(rs); rs.MoveNext()) codigos.push_back(Entero(rs, "CODISOLI"));
        Cierra(rs);
        for (int32_t codigo : codigos) {
            ado::Recordset s = Abre(Por_Codigo(CODIEMPR, codigo));
            if (Hay_Fila(s)) {
                Rutinas::Edicion edicion(s);
                s("ESTASOLI").Value(vb::Variant("N"));
                s("FECHANUL").Value(Fecha(fecha));
                s("USUAANUL").Value(vb::Variant(CodUsua));
                s("NOTASOLI").Value(vb::Variant(
                    vb::Trim(vb::Left(Texto(s, "NOTASOLI") + " (ANULADA AUTOMATICAMENTE POR NO UTILIZAR)", 250))));
                edicion.Update();
            }
            Cierra(s);
        }
    });
}

bool TConGen::Admautorizaciones_Anula(int32_t CODIEMPR, int32_t CODISOLI, int32_t USUAANUL,
                                      const std::string& FECHANUL) {
    return Cambia("Admautorizaciones_Anula", Por_Codigo(CODIEMPR, CODISOLI), [&](ado::Recordset& rs) {
        rs("ESTASOLI").Value(vb::Variant("N"));
        rs("FECHANUL").Value(Fecha(FECHANUL));
        rs("USUAANUL").Value(vb::Variant(USUAANUL));
    });
}

bool TConGen::Admautorizaciones_ValidaAplicaSolicitud(int32_t CODIEMPR, int32_t CODITISO, std::string& DESCTISO) {
    bool aplica = false;
    Rutinas::Protege("Admautorizaciones_ValidaAplicaSolicitud", [&] {
        ado::Recordset rs =
            Abre("SELECT * FROM Qgetiem WHERE CODIEMPR = " + N(CODIEMPR) + " AND CODITISO = " + N(CODITISO));
        if (Hay_Fila(rs)) {
            DESCTISO = Texto(rs, "DESCTISO");
            aplica = true;
        }
        Cierra(rs);
    });
    return aplica;
}

bool TConGen::Admautorizaciones_SolicitudEstado(int32_t CODIEMPR, int32_t TIPOSOLI, int32_t CODIENTI,
                                                int32_t& CODISOLI, std::string& NOTAAUTO, std::string& ESTASOLI,
                                                int32_t& SOLOUSUA, int32_t& USUASOLI, const vb::Variant& CODIOPER,
                                                double& TazInv, int32_t CodClie) {
    TazInv = 0;
    bool hay = false;
    Rutinas::Protege("Admautorizaciones_SolicitudEstado", [&] {
        const double operacion = LVelm::Valor_Numerico(CODIOPER);
        std::string filtro;
        if (operacion > 0)
            filtro = " AND CODIOPER = " + vb::CStr(vb::Variant(operacion));
        else if (operacion == -1 && TIPOSOLI == 37)
            filtro = " AND CODIOPER = -1";
        if ((TIPOSOLI == 23 || TIPOSOLI == 39 || TIPOSOLI == 40) && CodClie > 0)
            filtro += " AND CODICLIE = " + N(CodClie);
        ado::Recordset rs = Abre("SELECT TOP 1 * FROM Qgesoliesta WHERE CODIEMPR = " + N(CODIEMPR) +
                                 " AND TIPOSOLI = " + N(TIPOSOLI) + " AND CODIENTI = " + N(CODIENTI) + filtro +
                                 " ORDER BY CODISOLI DESC");
        // a processed request counts as none: its approval is used up
        if (Hay_Fila(rs) && vb::Trim(Texto(rs, "ESTASOLI")) != "P") {
            CODISOLI = Entero(rs, "CODISOLI");
            NOTAAUTO = Texto(rs, "NOTAAUTO");
            ESTASOLI = Texto(rs, "ESTASOLI");
            SOLOUSUA = Entero(rs, "SOLOUSUA");
            USUASOLI = Entero(rs, "USUASOLI");
            TazInv = catalogs::Numero(rs, "TAZAINVE");
            hay = true;
        }
        Cierra(rs);
    });
    return hay;
}

bool TConGen::Admautorizaciones_SoliRegistra(int32_t& CODISOLI, int32_t numesoli, int32_t TIPOSOLI,
                                             const std::string& ESTASOLI, const std::string& FECHSOLI,
                                             int32_t USUASOLI, int32_t CodClie, int32_t CODIENTI, int32_t CODIOPER,
                                             const std::string& NOTASOLI, int32_t CODIEMPR, int32_t CODISUCU,
                                             const std::string& notacons, double MontSoli, double TazaInversiones,
                                             int32_t NUMMAQ, double DESCSEGU, double DESCINTE, double DESCMORA,
                                             double DESCCARG, const std::string& XMLINFSOL) {
    using V = vb::Variant;
    std::vector<Rutinas::ParametroSP> p{
        Par("CODISOLI", ado::adInteger, V(CODISOLI), 0, ado::adParamInputOutput),
        Par("NUMESOLI", ado::adInteger, V(numesoli)),
        Par("TIPOSOLI", ado::adInteger, V(TIPOSOLI)),
        Par("ESTASOLI", ado::adVarChar, V(ESTASOLI), 1),
        Par("FECHSOLI", ado::adDBTimeStamp, V(FECHSOLI)),
        Par("USUASOLI", ado::adInteger, V(USUASOLI)),
        Par("CODICLIE", ado::adInteger, V(CodClie)),
        Par("CODIENTI", ado::adInteger, V(CODIENTI)),
        Par("CODIOPER", ado::adInteger, V(CODIOPER)),
        Par("NOTASOLI", ado::adVarChar, V(NOTASOLI), 250),
        Par("CODEMPR", ado::adInteger, V(CODIEMPR)),
        Par("CODISUCU", ado::adInteger, V(CODISUCU)),
        Par("NOTACONS", ado::adVarChar, V(notacons), 4000),
        Par("TAZAINVE", ado::adDouble, V(TazaInversiones)),
        Par("SECUACCI", ado::adInteger, V(NUMMAQ)),
        Par("MONTSOLI", ado::adDouble, V(MontSoli)),
        Par("DESCSEGU", ado::adDouble, V(DESCSEGU)),
        Par("DESCINTE", ado::adDouble, V(DESCINTE)),
        Par("DESCMORA", ado::adDouble, V(DESCMORA)),
        Par("DESCCARG", ado::adDouble, V(DESCCARG)),
        Par("XMLINFSOL", ado::adLongVarChar, V(XMLINFSOL), 999999),
    };
    if (!Rutinas::Ejecuta_Registro("pa_SoliciAutorizacion_registra", "Admautorizaciones_SoliRegistra", p, 0))
        return false;
    if (!p[0].valor.IsNull() && !p[0].valor.IsEmpty()) CODISOLI = vb::CLng(p[0].valor);
    return true;
}

bool TConGen::Admautorizaciones_SoliProcesa(int32_t CODIEMPR, int32_t CODISOLI, const std::string& FechProc,
                                            int32_t USUAPROC, int32_t CODIOPER, int32_t& CodClie) {
    return Rutinas::Protege("Admautorizaciones_SoliProcesa", [&] {
        ado::Recordset rs = Abre(Por_Codigo(CODIEMPR, CODISOLI));
        if (Hay_Fila(rs)) {
            Rutinas::Edicion edicion(rs);
            rs("FECHPROC").Value(Fecha(FechProc));
            rs("USUAPROC").Value(vb::Variant(USUAPROC));
            rs("ESTASOLI").Value(vb::Variant("P"));
            rs("CODIOPER").Value(vb::Variant(CODIOPER));
            edicion.Update();
            CodClie = Entero(rs, "CODICLIE");
        }
        Cierra(rs);
    });
}

bool TConGen::Solicitud_Reincidente(int32_t CODIEMPR, int32_t CODISOLI, int32_t TIPOSOLI, int32_t CODIENTI,
                                    const vb::Variant& CODIOPER, std::string& ESTASOLI) {
    bool hay = false;
    Rutinas::Protege("Solicitud_Reincidente", [&] {
        const double operacion = LVelm::Valor_Numerico(CODIOPER);
        std::string sql = "SELECT * FROM GE_SOLI WHERE CODIEMPR = " + N(CODIEMPR) + " AND CODISOLI > " +
                          N(CODISOLI) + " AND ESTASOLI <> 'N' AND TIPOSOLI = " + N(TIPOSOLI) +
                          " AND CODIENTI = " + N(CODIENTI);
        if (operacion != 0) sql += " AND CODIOPER = " + vb::CStr(vb::Variant(operacion));
        ado::Recordset rs = Abre(sql);
        if (Hay_Fila(rs)) {
            ESTASOLI = Texto(rs, "ESTASOLI");
            hay = true;
        }
        Cierra(rs);
    });
    return hay;
}

bool TConGen::AdmAutorizaciones_UsuarioPuedeAutorizar(int32_t CODIUSUA, int32_t CODITISO, std::string_view) {
    return catalogs::Existe("AdmAutorizaciones_UsuarioPuedeAutorizar",
                            "SELECT CODITIUS FROM GE_TIUS WHERE CODIUSUA = " + N(CODIUSUA) + " AND CODITISO = " +
                                N(CODITISO) + " AND ISNULL(MARCCONT,0) = 1");
}

bool TConGen::Admautorizaciones_SoliRegistra2(int32_t CODITISO, int32_t CODISOLI, int32_t USUASOLI,
                                              const std::string& CONPAUTO, const std::string& NOTAAUTO,
                                              const std::string& NOTASOLI, int32_t NUMEMAQU) {
    using V = vb::Variant;
    std::vector<Rutinas::ParametroSP> p{
        Par("CODITISO", ado::adInteger, V(CODITISO)),
        Par("CODISOLI", ado::adInteger, V(CODISOLI)),
        Par("USUASOLI", ado::adInteger, V(USUASOLI)),
        Par("CONPAUTO", ado::adVarChar, V(CONPAUTO), 350),
        Par("NOTAAUTO", ado::adVarChar, V(NOTAAUTO), 6000),
        Par("NOTASOLI", ado::adVarChar, V(NOTASOLI), 6000),
        Par("sinCommit", ado::adInteger, V(int32_t{1})),
        Par("NUMEMAQU", ado::adInteger, V(NUMEMAQU)),
    };
    return Rutinas::Ejecuta_Registro("pa_Notificaciones_Autorizaciones", "Admautorizaciones_SoliRegistra2", p, 0);
}
