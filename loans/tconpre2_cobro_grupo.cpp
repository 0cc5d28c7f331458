// Loan activity: the state and the numbering of group collection batches.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/tconpre_int.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

using loans::N;

namespace {

// The header of a batch gets its state letter; false when there is none.
bool Cambia_Estado(const char* procedimiento, int32_t empresa, int32_t grupo, std::string_view estado) {
    bool hay = false;
    if (!Rutinas::Protege(procedimiento, [&] {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_COGR WHERE CODIEMPR = " + N(empresa) +
                                          " AND CODICOGR = " + N(grupo));
            hay = !rs.Eof();
            if (!hay) return;
            rs("ESTACOGR").Value(vb::Variant(std::string(estado)));
            rs.Update();
        }))
        return false;
    return hay;
}

// The next batch number of a branch; nothing is written.
int32_t Proximo_Lote(int32_t empresa, int32_t sucursal) {
    ado::Recordset rs;
    // By value, so that a seven-digit number sorts above the six-digit ones.
    Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CONVERT(BIGINT, NUMECOGR) AS NUMECOGR FROM PR_COGR WHERE CODIEMPR = " +
                                  N(empresa) + " AND SUCUCOGR = " + N(sucursal) +
                                  " ORDER BY CONVERT(BIGINT, NUMECOGR) DESC");
    long long n = rs.Eof() || rs("NUMECOGR").Value().IsNull() ? 0 : rs("NUMECOGR").Value().ToLong();
    return static_cast<int32_t>(n + 1 < 1 ? 1 : n + 1);
}

// The next group receipt number of a branch, consumed.
int32_t Proximo_Recibo(int32_t empresa, int32_t sucursal) {
    TConCon con;
    // Saving a configuration that did not load would overwrite the branch's settings.
    if (!con.Config_Pre_Busca(empresa, sucursal))
        vb::Raise(5, "No se pudo leer la configuración de préstamos de la sucursal " + N(sucursal),
                  "CobroGrupo_ReciProxSecuencia");
    const int32_t proximo = con.PRE_SRCG + 1 < 1 ? 1 : con.PRE_SRCG + 1;
    con.PRE_SRCG = proximo;
    con.Config_Pre_Registra(empresa, sucursal);
    return proximo;
}

}  // namespace

bool TConPre2::CobroGrupo_Anula(int32_t empresa, int32_t grupo) {
    return Cambia_Estado("CobroGrupo_Anula", empresa, grupo, "N");
}

bool TConPre2::CobroGrupo_CambiaEstado(int32_t empresa, int32_t grupo, std::string_view estado) {
    return Cambia_Estado("CobroGrupo_CambiaEstado", empresa, grupo, estado);
}

int32_t TConPre2::CobroGrupo_ProxSecuencia(int32_t empresa, int32_t sucursal) {
    int32_t proximo = 1;
    Rutinas::Protege("CobroGrupo_ProxSecuencia", [&] { proximo = Proximo_Lote(empresa, sucursal); });
    return proximo;
}

int32_t TConPre2::CobroGrupo_ReciProxSecuencia(int32_t empresa, int32_t sucursal) {
    int32_t proximo = 1;
    Rutinas::Protege("CobroGrupo_ReciProxSecuencia", [&] { proximo = Proximo_Recibo(empresa, sucursal); });
    return proximo;
}

bool TConPre2::CobroGrupo_Registra(int32_t numemaqu, int32_t empresa, int32_t& grupo, const std::string& fecha,
                                   int32_t usuario, int32_t sucursal, const Filtros_CobroGrupo& filtros,
                                   const std::string& fecha_evaluacion, const std::string& fecha_recibo,
                                   int32_t COBRCOGR, int32_t maquina, const std::string& referencia) {
    int32_t clave = grupo;
    const std::string trabajo = " WHERE CODIEMPR = " + N(empresa) + " AND NUMEMAQU = " + N(numemaqu);
    // The detail rows are replaced: header, rows and instalments go in
    // together, so a failure midway never leaves a batch without its rows.
    const bool ok = Rutinas::Protege("CobroGrupo_Registra", [&] {
        ado::Connection& con = TDatCon::ConDat();
        Rutinas::Transaccion t(con);
        ado::Recordset h;
        Rutinas::Acceso_Datos(h, "SELECT * FROM PR_COGR WHERE CODIEMPR = " + N(empresa) + " AND CODICOGR = " +
                                     N(clave));
        if (h.Eof()) {
            h.AddNew();
            h("CODIEMPR").Value(vb::Variant(empresa));
            h("ESTACOGR").Value(vb::Variant(std::string("A")));
            h("FECHCOGR").Value(Columnas::Fecha_O_Nulo(vb::Variant(fecha)));
            h("NUMECOGR").Value(
                vb::Variant(vb::Format(vb::Variant(Proximo_Lote(empresa, sucursal)), "000000")));
        }
        h("FECHEVAL").Value(Columnas::Fecha_O_Nulo(vb::Variant(fecha_evaluacion)));
        h("FECHRECI").Value(Columnas::Fecha_O_Nulo(vb::Variant(fecha_recibo)));
        h("CODIUSUA").Value(vb::Variant(usuario));
        h("SUCUCOGR").Value(vb::Variant(sucursal));
        auto entero = [&](const char* c, int32_t v) {
            h(c).Value(vb::Variant(vb::Null));
            if (v > 0) h(c).Value(vb::Variant(v));
        };
        auto texto = [&](const char* c, const std::string& v) {
            h(c).Value(vb::Variant(vb::Null));
            if (!v.empty()) h(c).Value(vb::Variant(v));
        };
        entero("CODISUCU", filtros.CODISUCU);
        entero("CODICARA", filtros.CODICARA);
        entero("CODIGRUP", filtros.CODIGRUP);
        entero("CODITINE", filtros.CODITINE);
        entero("CODIOFNE", filtros.CODIOFNE);
        entero("CODIAGEN", filtros.CODIAGEN);
        entero("CODICOBR", filtros.CODICOBR);
        entero("COBRCOGR", COBRCOGR);
        entero("CODIPROV", filtros.CODIPROV);
        entero("CODIMUNI", filtros.CODIMUNI);
        entero("CODISECT", filtros.CODISECT);
        entero("CODIENSA", filtros.CODIENSA);
        entero("DIACOBRO", filtros.DIACOBRO);
        texto("TIPOCALC", filtros.TIPOCALC);
        texto("FORMPAGO", filtros.FORMPAGO);
        texto("TIPOACUE", filtros.TIPOACUE);
        entero("CODICLIE", filtros.CODICLIE);
        entero("CODITIPR", filtros.CODITIPR);
        entero("CODITIPO", filtros.CODITIPO);
        entero("CODITICL", filtros.CODITICL);
        entero("NUMEROMAQUINA", maquina);
        texto("REFMOVIO", referencia);
        h.Update();
        clave = static_cast<int32_t>(h("CODICOGR").Value().ToLong());

        // The instalments of the rows replaced go with them.
        con.Execute("DELETE FROM PR_CGCU WHERE CODICGDE IN (SELECT CODICGDE FROM PR_CGDE WHERE CODICOGR = " +
                    N(clave) + ")");
        con.Execute("DELETE FROM PR_CGDE WHERE CODICOGR = " + N(clave));
        ado::Recordset w;
        Rutinas::Acceso_Datos(w, "SELECT * FROM TPRCOGR" + trabajo + " ORDER BY NUMECONT", &TDatCon::ConRep());
        ado::Recordset d;
        Rutinas::Acceso_Datos(d, "SELECT TOP 0 * FROM PR_CGDE");
        for (; !w.Eof(); w.MoveNext()) {
            const std::string estado = vb::Trim(w("ESTATEMP").Value().IsNull() ? "" : w("ESTATEMP").Value().ToString());
            vb::Variant numero = w("NUMEDOCU").Value();
            // Only an included loan without a number draws one; a number once
            // given stays with its row when the batch is saved again. A number
            // that cannot be drawn stops the registration: the methods' own
            // answer then (1) would hand the same number to every row.
            if (estado == "A" && vb::Trim(numero.IsNull() ? "" : numero.ToString()).empty())
                numero = vb::Variant(vb::Format(vb::Variant(Proximo_Recibo(empresa, sucursal)), "000000"));
            d.AddNew();
            d("CODIEMPR").Value(vb::Variant(empresa));
            d("CODICOGR").Value(vb::Variant(clave));
            d("NUMEDOCU").Value(numero);
            d("CODIPRES").Value(w("CODIPRES").Value());
            d("MONTDEUD").Value(w("MONTDEUD").Value());
            d("MONTPAGO").Value(w("MONTPAGO").Value());
            d("CODIACTI").Value(w("CODIACTI").Value());
            d("ESTADETA").Value(w("ESTATEMP").Value());
            d("CANCEDIA").Value(vb::Variant(static_cast<int32_t>(LVelm::Valor_Numerico(w("CANCEDIA").Value()))));
            d("NUMERPDA").Value(w("NUMERPDA").Value());
            d("FECHRPDA").Value(w("FECHRPDA").Value());
            d("SECUCUAD").Value(w("SECUCUAD").Value());
            d("REFECOGR").Value(w("REFECOGR").Value());
            d.Update();
            const std::string fila = N(d("CODICGDE").Value().ToLong());
            ado::Recordset c;
            Rutinas::Acceso_Datos(c, "SELECT CODICUOT, MONTCUOT, CUOTVENC FROM TPRDECG" + trabajo + " AND CODIPRES = " +
                                         N(w("CODIPRES").Value().ToLong()),
                                  &TDatCon::ConRep());
            for (; !c.Eof(); c.MoveNext())
                con.Execute("INSERT INTO PR_CGCU (CODICGDE, CODICUOT, MONTCUOT, CUOTVENC) VALUES (" + fila + ", " +
                            N(static_cast<int64_t>(LVelm::Valor_Numerico(c("CODICUOT").Value()))) + ", " +
                            vb::Format(vb::Variant(LVelm::Valor_Numerico(c("MONTCUOT").Value())), "0.00") + ", " +
                            N(static_cast<int64_t>(LVelm::Valor_Numerico(c("CUOTVENC").Value()))) + ")");
        }
        t.Commit();
        TDatCon::ConRep().Execute("DELETE FROM TPRCOGR" + trabajo);
        TDatCon::ConRep().Execute("DELETE FROM TPRDECG" + trabajo);
    });
    if (ok) grupo = clave;
    return ok;
}
