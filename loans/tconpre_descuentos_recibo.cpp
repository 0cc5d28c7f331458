// What was taken from a loan when it was paid out, as its cash receipt shows
// it: one column pair per kind of discount.
#include "loans/tconpre.h"

#include <map>

#include "ado/ado.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/tconpre_int.h"

bool TConPre::Prestamos_Descuento_Llena(ado::Recordset& fila, int32_t prestamo) {
    return Rutinas::Protege("Prestamos_Descuento_Llena", [&] {
        ado::Recordset d;
        const std::string sql = "SELECT * FROM Qprdesc WHERE CODIPRES = ";
        loans::Abre(d, sql + loans::N(prestamo), sql + "@CODIPRES ", " @CODIPRES INT", " @CODIPRES=" + loans::N(prestamo));
        if (d.Eof()) {
            d.Close();
            return;
        }
        const vb::Variant contrato = d("NUMECONT").Value();
        // Savings, loans and investments show their sum; contributions the last one.
        struct Columnas {
            const char *descripcion, *monto;
        };
        const std::map<std::string, Columnas> sumadas = {
            {"AH", {"DESCDES2", "MONTDES2"}}, {"PR", {"DESCDES3", "MONTDES3"}}, {"FO", {"DESCDES4", "MONTDES4"}}};
        std::map<std::string, double> sumas;
        double retenciones = 0;
        for (; !d.Eof(); d.MoveNext()) {
            const vb::Variant monto = d("PORCDESC").Value();
            if (monto.IsNull()) continue;
            const std::string tipo = LVelm::Valor_Texto(d("TIPOTIDE").Value(), true);
            if (tipo == "AP") {
                fila("DESCDES1").Value(d("DESCTIDE").Value());
                fila("MONTDES1").Value(monto);
            } else if (const auto c = sumadas.find(tipo); c != sumadas.end()) {
                fila(c->second.descripcion).Value(d("DESCTIDE").Value());
                sumas[tipo] += LVelm::Valor_Numerico(monto);
            } else if (tipo == "RE") {
                retenciones += LVelm::Valor_Numerico(monto) + LVelm::Valor_Numerico(d("DESCOTRO").Value());
            }
        }
        d.Close();
        for (const auto& [tipo, c] : sumadas)
            if (sumas[tipo] > 0) fila(c.monto).Value(vb::Variant(sumas[tipo]));
        if (retenciones != 0) {
            fila("DESCDES5").Value(vb::Variant(std::string("RETENCIONES")));
            fila("MONTDES5").Value(vb::Variant(retenciones));
            fila("IDENCUEN").Value(contrato);
        }
    });
}
