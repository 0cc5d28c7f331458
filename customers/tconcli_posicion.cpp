// The customer's position in one company for the teller's client search: his
// instruments, his own first and then those where he is a related person.
#include "customers/tconcli.h"

#include <functional>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/format.h"
#include "vb/strings.h"

bool TConCli::Cliente_Datos_Relacion_Empresa(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                             bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
    (void)FIL_SUC_USU;  // it narrows the investments, which this program does not keep
    TConCon cfg;
    int32_t e = empresa;
    if (!cfg.Config_Emp_Busca(e)) return false;
    return Rutinas::Protege("Cliente_Datos_Relacion_Empresa", [&] {
        lista.Clear();
        int32_t relacionadas = 0;
        const std::string formato = FORMATEA ? "#,###,##0.00" : "0.00";
        const int32_t ancho = Sesion::Tipo_Sistema == 1 ? 17 : 15;
        const int32_t monto = Sesion::Tipo_Sistema == 1 ? 12 : 13;
        const std::string c = std::to_string(cliente);
        const std::string donde = "CODIEMPR = " + std::to_string(empresa);

        // Each instrument once (a view repeats it per related person): the first
        // row of a run of the same identity stands for it. Holder rows go before
        // every related row, which keep the order they were met in.
        auto Lista = [&](const std::string& sql, const char* identidad,
                         const std::function<void(ado::Recordset&, std::string& tipo, std::string& numero,
                                                  double& importe, const char*& clave, bool& relacionada)>& fila) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, sql);
            std::string anterior;
            bool primera = true;
            for (; !rs.Eof(); rs.MoveNext()) {
                const std::string actual = LVelm::Valor_Texto(rs(identidad).Value());
                if (!primera && actual == anterior) continue;
                primera = false;
                anterior = actual;
                std::string tipo, numero;
                double importe = 0;
                const char* clave = "";
                bool relacionada = false;
                fila(rs, tipo, numero, importe, clave, relacionada);
                std::string linea = Rutinas::Alinea_Derecha(vb::Variant(tipo), 4) + " " +
                                    Rutinas::Alinea_Izquierda(vb::Variant(numero), ancho) +
                                    Rutinas::Alinea_Derecha(vb::Variant(vb::Format(importe, formato)), monto);
                linea = Rutinas::Alinea_Izquierda(vb::Variant(linea), 100) +
                        std::to_string(static_cast<int64_t>(LVelm::Valor_Numerico(rs(clave).Value())));
                int32_t indice = lista.ListCount();
                if (relacionada)
                    ++relacionadas;
                else
                    indice = std::max(0, lista.ListCount() - relacionadas);
                lista.AddItem(linea, indice);
            }
            rs.Close();
        };
        // A deposit's related row carries the relation kind in lower case in front of its kind.
        auto Deposito = [&](ado::Recordset& rs, const std::string& clase, std::string& tipo, bool& relacionada) {
            const vb::Variant persona = rs("TIPOPERS").Value();
            relacionada = LVelm::Valor_Numerico(rs("CODICLIE2").Value()) == cliente && !persona.IsNull();
            tipo = relacionada ? vb::LCase(LVelm::Valor_Texto(persona)) + " " + clase : "  " + clase;
        };
        auto Disponible = [&](ado::Recordset& rs) {
            if (!CONBALANCE) return 0.0;
            const double pignorado = LVelm::Valor_Numerico(rs("BALAPIGN").Value());
            return Rutinas::Redondea(LVelm::Valor_Numerico(rs("BALAACTU").Value()) -
                                     LVelm::Valor_Numerico(rs("BALATRAN").Value()) - pignorado +
                                     (CONPIGNORACION ? pignorado : 0));
        };

        Lista("SELECT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN FROM Qcecert_s WHERE " +
                  donde + " AND ESTACERT NOT IN ('C', 'P') AND (CODICLIE = " + c + " OR (ISNULL(CODICLIE2,0) = " + c +
                  ")) ORDER BY IDENCERT",
              "IDENCERT", [&](ado::Recordset& rs, std::string& tipo, std::string& numero, double& importe,
                              const char*& clave, bool& relacionada) {
                  Deposito(rs, "AP", tipo, relacionada);
                  numero = Rutinas::Formato_Cuenta(LVelm::Valor_Texto(rs("IDENCERT").Value()));
                  importe = Disponible(rs);
                  clave = "CODICERT";
              });
        Lista("SELECT CODIAHOR,TIPOCUEN,IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN FROM Qahcuen_s "
              "WHERE " +
                  donde + " AND ESTAAHOR <> 'C' AND (CODICLIE = " + c + " OR (ISNULL(CODICLIE2,0) = " + c +
                  ")) ORDER BY IDENAHOR",
              "CODIAHOR", [&](ado::Recordset& rs, std::string& tipo, std::string& numero, double& importe,
                              const char*& clave, bool& relacionada) {
                  Deposito(rs, LVelm::Valor_Texto(rs("TIPOCUEN").Value()) == "A" ? "AH" : "DB", tipo, relacionada);
                  numero = Rutinas::Formato_Cuenta(LVelm::Valor_Texto(rs("IDENAHOR").Value()));
                  importe = Disponible(rs);
                  clave = "CODIAHOR";
              });
        Lista("SELECT CODIPRES, NUMECONT, IDENPRES, BALAACTU, CODICLIE2 FROM Qprpres_s WHERE " + donde +
                  " AND ESTAPRES = 'A' AND (CODICLIE = " + c + " OR ISNULL(CODICLIE2,0) = " + c + ") ORDER BY NUMECONT",
              "NUMECONT", [&](ado::Recordset& rs, std::string& tipo, std::string& numero, double& importe,
                              const char*& clave, bool& relacionada) {
                  relacionada = LVelm::Valor_Numerico(rs("CODICLIE2").Value()) == cliente;
                  tipo = relacionada ? "d PR" : "  PR";
                  numero = LVelm::Valor_Texto(rs("NUMECONT").Value());
                  importe = LVelm::Valor_Numerico(rs("BALAACTU").Value());
                  clave = "CODIPRES";
              });
    });
}
