// The accounting codification a printed receipt carries: the journal lines of
// the cash transaction it documents, copied into the report database.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/tdatcon.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"

bool TConPre2::Recibo_ImprimeCodificacion(int32_t /*empresa*/, int32_t transaccion, int32_t maquina) {
    return Rutinas::Protege("Recibo_ImprimeCodificacion", [&] {
        const std::string trabajo = catalogs::N(maquina);
        TDatCon::ConRep().Execute("DELETE FROM TPRRECIA WHERE NUMEMAQU = " + trabajo);
        ado::Recordset t;
        Rutinas::Acceso_DatosRep(t, "SELECT * FROM TPRRECIA WHERE NUMEMAQU = " + trabajo);
        ado::Recordset a = catalogs::Abre("SELECT CODIASIE, CODICUEN, IDENCUEN, NOMBCUEN, MONTASIE FROM Qcaasie WHERE "
                                          "CODITRAN = " +
                                          catalogs::N(transaccion));
        for (; !a.Eof(); a.MoveNext()) {
            t.AddNew();
            t("NUMEMAQU").Value(vb::Variant(maquina));
            t("CODITRAN").Value(vb::Variant(transaccion));
            for (const char* c : {"CODIASIE", "CODICUEN", "IDENCUEN", "NOMBCUEN", "MONTASIE"})
                t(c).Value(a(c).Value());
            t.Update();
        }
        catalogs::Cierra(a);
        catalogs::Cierra(t);
    });
}
