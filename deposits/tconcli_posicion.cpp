// The customer position lists that ask the database for a certificate's
// balances (the real available balance, what loans hold of it): members of
// TConCli, kept here beside the certificate record they call.
#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "customers/posicion.h"
#include "customers/tconcli.h"
#include "deposits/tconing.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "vb/format.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
std::string F(double v, const std::string& formato) { return vb::Format(v, formato); }

using Posicion::Del_Cliente;
using Posicion::Del_Cliente_Prestamo;

}  // namespace

bool TConCli::Cliente_Datos_Relacion_Empresa_OTR(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                 bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool) {
    TConCon cfg;
    int32_t e = empresa;
    if (!cfg.Config_Emp_Busca(e)) return false;
    bool fallo = false;
    return Rutinas::Protege("Cliente_Datos_Relacion_Empresa_OTR", [&] {
        vista.ClearItems();
        const std::string formato = FORMATEA ? "#,###,##0.00" : "0.00";
        const std::string donde = "CODIEMPR = " + N(empresa);
        Posicion::Recorre(
            "SELECT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN, DESCTIPO FROM Qcecert_s "
            "WHERE " +
                donde + " AND ESTACERT NOT IN ('C', 'P') AND " + Del_Cliente(cliente) + " ORDER BY IDENCERT",
            "IDENCERT", [&](ado::Recordset& rs) {
                if (fallo) return;
                // The certificate's real available balance at the business date,
                // without transit, for no customer and no loan.
                double disponible = 0;
                if (CONBALANCE) {
                    TConIng ing;
                    double disp = 0, tran = 0, pign = 0, mpre = 0, real = 0, bala = 0;
                    if (!ing.Aportacion_Balance(empresa, static_cast<int32_t>(Posicion::Numero(rs, "CODICERT")), disp,
                                                tran, pign, mpre, cfg.CEMP_FECH, 0, real, 0, 0, 1, false, false,
                                                bala)) {
                        fallo = true;  // the handler has told the user; the list stops here
                        return;
                    }
                    disponible = real + (CONPIGNORACION ? Posicion::Numero(rs, "BALAPIGN") : 0);
                }
                Posicion::Agrega_Vista(vista, Posicion::Marca_Deposito(rs, cliente) + "AP",
                                       Posicion::Cuenta(rs, "IDENCERT"), F(Posicion::Numero(rs, "BALAACTU"), formato),
                                       F(disponible, formato), Posicion::Clave(rs, "CODICERT"),
                                       Posicion::Texto(rs, "DESCTIPO"), "");
            });
        if (fallo) return;
        Posicion::Recorre("SELECT CODIAHOR,TIPOCUEN,IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN, "
                          "DESCTIPO FROM Qahcuen_s WHERE " +
                              donde + " AND ESTAAHOR <> 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENAHOR",
                          "CODIAHOR", [&](ado::Recordset& rs) {
                              Posicion::Agrega_Vista(
                                  vista, Posicion::Marca_Deposito(rs, cliente) + Posicion::Clase_Cuenta(rs),
                                  Posicion::Cuenta(rs, "IDENAHOR"), F(Posicion::Numero(rs, "BALAACTU"), formato),
                                  F(Posicion::Disponible(rs, CONBALANCE, CONPIGNORACION), formato),
                                  Posicion::Clave(rs, "CODIAHOR"), Posicion::Texto(rs, "DESCTIPO"), "");
                          });
        Posicion::Recorre("SELECT CODIPRES, NUMECONT, IDENPRES, BALAACTU, CODICLIE2, DESCTIPR, DESCTIPO FROM Qprpres_s "
                          "WHERE " +
                              donde + " AND ESTAPRES = 'A' AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                          "NUMECONT", [&](ado::Recordset& rs) {
                              const bool codeudor = Posicion::Numero(rs, "CODICLIE2") == cliente;
                              Posicion::Agrega_Vista(vista, codeudor ? "d PR" : "PR", Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "BALAACTU"), formato), " ",
                                                     Posicion::Clave(rs, "CODIPRES"),
                                                     Posicion::Texto(rs, "DESCTIPR") + "-" +
                                                         Posicion::Texto(rs, "DESCTIPO"),
                                                     "");
                          });
    }) && !fallo;
}

bool TConCli::Cliente_Datos_Relacion_Empresa2_2(int32_t empresa, int32_t cliente, forms::FlexGrid& malla) {
    bool fallo = false;
    return Rutinas::Protege("Cliente_Datos_Relacion_Empresa2_2", [&] {
        malla.Rows(1);
        const std::string formato = "#,##0.00";
        const std::string donde = "CODIEMPR = " + N(empresa);
        Posicion::Recorre(
            "SELECT DISTINCT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALAPIGN, BALATRAN, DESCTIPO FROM "
            "Qcecert_s WHERE " +
                donde + " AND ESTACERT NOT IN ('C', 'P') AND " + Del_Cliente(cliente) + " ORDER BY IDENCERT",
            "IDENCERT", [&](ado::Recordset& rs) {
                if (fallo) return;
                // What loans hold of the certificate is not available to a new one.
                TConIng ing;
                double prestamos = 0;
                if (!ing.Aportacion_BalancePres(Sesion::Codigo_Empresa,
                                                static_cast<int32_t>(Posicion::Numero(rs, "CODICERT")), prestamos, 0)) {
                    fallo = true;  // the handler has told the user; the grid stops here
                    return;
                }
                Posicion::Agrega_Malla(malla, Posicion::Marca_Deposito(rs, cliente) + "AP",
                                       Posicion::Cuenta(rs, "IDENCERT"), F(Posicion::Numero(rs, "BALAACTU"), formato),
                                       F(Posicion::Disponible(rs, true, false) - prestamos, formato),
                                       Posicion::Texto(rs, "DESCTIPO"), Posicion::Clave(rs, "CODICERT"), "CE");
            });
        if (fallo) return;
        Posicion::Recorre("SELECT DISTINCT CODIAHOR,TIPOCUEN,IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, "
                          "BALAPIGN, DESCTIPO FROM Qahcuen_s WHERE " +
                              donde + " AND ESTAAHOR <> 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENAHOR",
                          "CODIAHOR", [&](ado::Recordset& rs) {
                              Posicion::Agrega_Malla(
                                  malla, Posicion::Marca_Deposito(rs, cliente) + Posicion::Clase_Cuenta(rs),
                                  Posicion::Cuenta(rs, "IDENAHOR"), F(Posicion::Numero(rs, "BALAACTU"), formato),
                                  F(Posicion::Disponible(rs, true, false), formato), Posicion::Texto(rs, "DESCTIPO"),
                                  Posicion::Clave(rs, "CODIAHOR"), "AH");
                          });
        Posicion::Recorre("SELECT DISTINCT CODIPRES, NUMECONT, IDENPRES, BALAACTU, CODICLIE2, IDENTIPR, DESCTIPR, "
                          "DESCTIPO FROM Qprpres_s3 WHERE " +
                              donde + " AND ESTAPRES = 'A' AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                          "NUMECONT", [&](ado::Recordset& rs) {
                              const bool codeudor = Posicion::Numero(rs, "CODICLIE2") == cliente;
                              Posicion::Agrega_Malla(malla, codeudor ? "d PR" : "PR", Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "BALAACTU"), formato), "-",
                                                     Posicion::Clase_Prestamo(rs), Posicion::Clave(rs, "CODIPRES"),
                                                     "PR");
                          });
    }) && !fallo;
}

bool TConCli::Asigna_Balance(double& disponible, double& comprometido, int32_t CODICERT) {
    TConIng ing;
    comprometido = 0;
    if (!ing.Aportacion_BalancePres(Sesion::Codigo_Empresa, CODICERT, comprometido, 0)) return false;
    if (!ing.Aportacion_Busca(Sesion::Codigo_Empresa, CODICERT)) return false;
    disponible = Rutinas::Redondea(ing.CER_BACT - ing.CER_BTRA - ing.CER_BPIG - comprometido);
    return true;
}
