// A supplier's purchase configuration and its discount lines, kept for the
// purchase windows of the suite.
#include "payables/tconcxp.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;
using Columnas::Lee;
using Rutinas::Alinea_Izquierda;

namespace {

std::string Clave(int32_t empresa, int32_t suplidor) {
    return " WHERE CODIEMPR = " + N(empresa) + " AND CODISUPL = " + N(suplidor);
}

// A discount line: percentage in 1-7, amount in 9-18, "*" in 20 when the
// discount affects the cost; a zero figure is left blank.
std::string Linea_Descuento(double porcentaje, double monto, bool afecta_costo) {
    auto cifra = [](double v, int32_t ancho) {
        return Alinea_Izquierda(v > 0 ? vb::Variant(v) : vb::Variant(std::string()), ancho);
    };
    return cifra(porcentaje, 7) + " " + cifra(monto, 10) + " " + (afecta_costo ? "*" : " ");
}

}  // namespace

bool TConCxp::ConfigProveedor_Busca(int32_t EMPRESA, int32_t SUPLIDOR, int16_t& BANDERA1, int16_t& BANDERA2,
                                    int32_t& DIAS, double& PORCENTAJE, double& DESCUENTO, int16_t& BANDERA3,
                                    int16_t& BANDERA4, int16_t& BANDERA5, int32_t& DIASAVAN, double& PORCAVAN,
                                    int32_t& CONDICION) {
    BANDERA1 = BANDERA2 = BANDERA3 = BANDERA4 = BANDERA5 = 0;
    DIAS = 0;
    PORCENTAJE = DESCUENTO = 0;
    bool hallado = false;
    Rutinas::Protege("ConfigProveedor_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_COSU WHERE CODIEMPR=" + N(EMPRESA) + " AND CODISUPL=" + N(SUPLIDOR));
        if (Hay_Fila(rs)) {
            const Columnas::Columna columnas[] = {
                {"CREDORDE", &BANDERA1, Lee::Estricto}, {"CALCITBI", &BANDERA2, Lee::Estricto},
                {"DIASFACT", &DIAS, Lee::Estricto},     {"PORCPPAG", &PORCENTAJE, Lee::Estricto},
                {"DESCPPAG", &DESCUENTO, Lee::Estricto}, {"AFCOPPAG", &BANDERA3, Lee::Estricto},
                {"NOCONTAD", &BANDERA4, Lee::Numero},   {"NOCREDIT", &BANDERA5, Lee::Numero},
                {"DIASAVAN", &DIASAVAN, Lee::Numero},   {"PORCAVAN", &PORCAVAN, Lee::Numero},
                {"CODICOND", &CONDICION, Lee::Numero},
            };
            Columnas::Lee_Fila(columnas, rs);
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

bool TConCxp::ConfigProveedor_Registra(int32_t EMPRESA, int32_t SUPLIDOR, int16_t BANDERA1, int16_t BANDERA2,
                                       int32_t DIAS, double PORCENTAJE, double DESCUENTO, int16_t BANDERA3,
                                       int16_t BANDERA4, int16_t BANDERA5, int32_t DIASAVAN, double PORCAVAN,
                                       int32_t CONDICION) {
    return catalogs::Guarda("ConfigProveedor_Registra",
                            "SELECT * FROM CP_COSU WHERE CODIEMPR=" + N(EMPRESA) + " AND CODISUPL=" + N(SUPLIDOR),
                            [&](ado::Recordset& rs, bool nuevo) {
                                if (nuevo) {
                                    rs("CODIEMPR") = vb::Variant(EMPRESA);
                                    rs("CODISUPL") = vb::Variant(SUPLIDOR);
                                }
                                rs("CREDORDE") = vb::Variant(BANDERA1);
                                rs("CALCITBI") = vb::Variant(BANDERA2);
                                rs("DIASFACT") = vb::Variant(DIAS);
                                rs("PORCPPAG") = vb::Variant(PORCENTAJE);
                                rs("DESCPPAG") = vb::Variant(DESCUENTO);
                                rs("AFCOPPAG") = vb::Variant(BANDERA3);
                                rs("NOCONTAD") = vb::Variant(BANDERA4);
                                rs("NOCREDIT") = vb::Variant(BANDERA5);
                                rs("DIASAVAN") = vb::Variant(DIASAVAN);
                                rs("PORCAVAN") = vb::Variant(PORCAVAN);
                                rs("CODICOND") = vb::Variant(CONDICION);
                            });
}

bool TConCxp::ConfigProveedor_DescCarga(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista1,
                                        forms::ListControl& Lista2, forms::ListControl& Lista3) {
    return Rutinas::Protege("ConfigProveedor_DescCarga", [&] {
        Lista1.Clear();
        Lista2.Clear();
        Lista3.Clear();
        ado::Recordset rs = Abre("SELECT * FROM CP_COSD" + Clave(EMPRESA, SUPLIDOR) + " ORDER BY CODICOSD ");
        while (Hay_Fila(rs)) {
            const std::string linea = Linea_Descuento(catalogs::Numero(rs, "PORCDESC"), catalogs::Numero(rs, "MONTDESC"),
                                                      catalogs::Numero(rs, "AFECCOST") == 1);
            const int32_t grupo = catalogs::Entero(rs, "ANTEITBI");
            (grupo == 1 ? Lista1 : grupo == 2 ? Lista3 : Lista2).AddItem(linea);
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCxp::ConfigProveedor_DescRegis(int32_t EMPRESA, int32_t SUPLIDOR, forms::ListControl& Lista1,
                                        forms::ListControl& Lista2, forms::ListControl& Lista3) {
    return Rutinas::Protege("ConfigProveedor_DescRegis", [&] {
        TDatCon::ConDat().Execute("DELETE FROM CP_COSD" + Clave(EMPRESA, SUPLIDOR));
        const std::pair<forms::ListControl*, int16_t> grupos[] = {{&Lista1, 1}, {&Lista2, 0}, {&Lista3, 2}};
        for (const auto& [lista, grupo] : grupos) {
            for (int32_t i = 0; i < lista->ListCount(); ++i) {
                const std::string linea = lista->List(i);
                ado::Recordset rs = Abre("SELECT * FROM CP_COSD WHERE CODICOSD = 0");
                rs.AddNew();
                rs("CODIEMPR") = vb::Variant(EMPRESA);
                rs("CODISUPL") = vb::Variant(SUPLIDOR);
                rs("ANTEITBI") = vb::Variant(grupo);
                rs("PORCDESC") = vb::Variant(LVelm::Valor_Subcadena(linea, 1, 7));
                rs("MONTDESC") = vb::Variant(LVelm::Valor_Subcadena(linea, 9, 10));
                rs("AFECCOST") = vb::Variant(static_cast<int16_t>(LVelm::Subcadena(linea, 20, 1) == "*" ? 1 : 0));
                rs.Update();
                catalogs::Cierra(rs);
            }
        }
    });
}
