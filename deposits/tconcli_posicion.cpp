// The customer's position in one company: his contribution certificates,
// savings and debit accounts, loans and investments, those he holds and those
// where he is a related person (co-holder, authorised person, co-debtor), into
// a list box, a list view or a grid. Members of TConCli, kept here beside the
// certificate and investment records whose balances they ask for; the shared
// pieces are in customers/posicion.h.
#include <algorithm>

#include "ado/ado.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "customers/posicion.h"
#include "customers/tconcli.h"
#include "deposits/tconfon.h"
#include "deposits/tconing.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "core/text/textos.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(int64_t v) { return std::to_string(v); }
std::string F(double v, const std::string& formato) { return vb::Format(v, formato); }

using Posicion::Del_Cliente;
using Posicion::Del_Cliente_Prestamo;

// The investments of the customer in a state ("A" or "C"), as holder or
// co-holder, in contract order; with `sucursales`, only those of the branches
// the session's user may see.
std::string Inversiones(const std::string& columnas, int32_t empresa, int32_t cliente, const char* estado,
                        bool sucursales) {
    std::string sql = columnas + "FROM Qfoinve_s2 WHERE CODIEMPR = " + N(empresa) + " AND ESTAINVE = '" + estado +
                      "' AND " + Del_Cliente_Prestamo(cliente) + " ";
    if (sucursales) {
        TConGen gen;
        const std::string filtro = gen.Sucursal_Filtro_Acceso(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, "");
        if (!filtro.empty()) sql += " AND " + filtro;
    }
    return sql + " ORDER BY NUMECONT";
}

// "i " in front of the kind when the customer is the investment's co-holder.
bool Cotitular(ado::Recordset& rs, int32_t cliente) { return Posicion::Numero(rs, "CODICLIE2") == cliente; }

// The part of the row's investment still free to pledge, and through the
// arguments its balance and what is pledged.
double Pignorable(int32_t empresa, ado::Recordset& rs, double& balance, double& pignorado) {
    TConFon fon;
    pignorado = 0;
    return fon.Inversion_BalanceDisp(empresa, static_cast<int32_t>(Posicion::Numero(rs, "CODIINVE")), balance,
                                     pignorado);
}
double Pignorable(int32_t empresa, ado::Recordset& rs) {
    double balance = 0, pignorado = 0;
    return Pignorable(empresa, rs, balance, pignorado);
}

std::string Clase_Inversion(ado::Recordset& rs) {
    return Posicion::Texto(rs, "IDENTIPO") + " " + Posicion::Texto(rs, "DESCTIPO");
}

// The fixed-width list of the teller's client search (active) and its twin for
// the cancelled instruments: kind at 1-4, number from 6, amount, key from 101.
bool Lista_Fija_Empresa(const char* nombre, int32_t empresa, int32_t cliente, forms::ListControl& lista,
                        bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU, bool canceladas) {
    if (canceladas) lista.Clear();
    TConCon cfg;
    int32_t e = empresa;
    if (!cfg.Config_Emp_Busca(e)) return false;
    return Rutinas::Protege(nombre, [&] {
        lista.Clear();
        Posicion::Lista_Fija filas(lista);
        const std::string formato = FORMATEA ? "#,###,##0.00" : "0.00";
        const int32_t ancho = Sesion::Tipo_Sistema == 1 ? 17 : 15;
        const int32_t monto = Sesion::Tipo_Sistema == 1 ? 12 : 13;
        const std::string donde = "CODIEMPR = " + N(empresa);
        auto texto = [&](const std::string& tipo, const std::string& numero, double importe) {
            return Rutinas::Alinea_Derecha(vb::Variant(tipo), 4) + " " +
                   Rutinas::Alinea_Izquierda(vb::Variant(numero), ancho) +
                   Rutinas::Alinea_Derecha(vb::Variant(F(importe, formato)), monto);
        };
        auto deposito = [&](ado::Recordset& rs, const std::string& clase, const char* numero, const char* clave) {
            const std::string marca = Posicion::Marca_Deposito(rs, cliente);
            filas.Agrega(texto(marca.empty() ? "  " + clase : marca + clase, Posicion::Cuenta(rs, numero),
                               Posicion::Disponible(rs, CONBALANCE, CONPIGNORACION)),
                         Posicion::Clave(rs, clave), !marca.empty());
        };
        const std::string estado_cert = canceladas ? " AND ESTACERT = 'C'" : " AND ESTACERT NOT IN ('C', 'P')";
        Posicion::Recorre(
            "SELECT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN FROM Qcecert_s WHERE " +
                donde + estado_cert + " AND " + Del_Cliente(cliente) + " ORDER BY IDENCERT",
            "IDENCERT", [&](ado::Recordset& rs) { deposito(rs, "AP", "IDENCERT", "CODICERT"); });
        const std::string estado_cuenta = canceladas ? " AND ESTAAHOR = 'C'" : " AND ESTAAHOR <> 'C'";
        Posicion::Recorre(std::string(canceladas ? "SELECT TIPOCUEN,CODIAHOR," : "SELECT CODIAHOR,TIPOCUEN,") +
                              "IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN FROM Qahcuen_s WHERE " +
                              donde + estado_cuenta + " AND " + Del_Cliente(cliente) + " ORDER BY IDENAHOR",
                          "CODIAHOR", [&](ado::Recordset& rs) {
                              deposito(rs, Posicion::Clase_Cuenta(rs), "IDENAHOR", "CODIAHOR");
                          });
        if (canceladas) {
            // Cancelled loans: every distinct loan, no marker, at the end, with its amount lent.
            Posicion::Recorre("SELECT DISTINCT CODIPRES, NUMECONT, IDENPRES, MONTPRES FROM Qprpres_s WHERE "
                              "ESTAPRES = 'C' AND " +
                                  donde + " AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                              nullptr, [&](ado::Recordset& rs) {
                                  filas.Agrega_Final(texto("  PR", Posicion::Texto(rs, "NUMECONT"),
                                                           Posicion::Numero(rs, "MONTPRES")),
                                                     Posicion::Clave(rs, "CODIPRES"));
                              });
            // Cancelled investments likewise, with the amount invested and nothing left to pledge.
            Posicion::Recorre(Inversiones("SELECT DISTINCT CODIINVE, NUMECONT, IDENINVE, MONTINVE ", empresa, cliente,
                                          "C", FIL_SUC_USU),
                              nullptr, [&](ado::Recordset& rs) {
                                  filas.Agrega_Final(texto("  FO", Posicion::Texto(rs, "NUMECONT"),
                                                           Posicion::Numero(rs, "MONTINVE")) +
                                                         " " + Rutinas::Alinea_Derecha(vb::Variant("0.00"), 10),
                                                     Posicion::Clave(rs, "CODIINVE"));
                              });
        } else {
            Posicion::Recorre(
                "SELECT CODIPRES, NUMECONT, IDENPRES, BALAACTU, CODICLIE2 FROM Qprpres_s WHERE " + donde +
                    " AND ESTAPRES = 'A' AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                "NUMECONT", [&](ado::Recordset& rs) {
                    const bool codeudor = Posicion::Numero(rs, "CODICLIE2") == cliente;
                    filas.Agrega(texto(codeudor ? "d PR" : "  PR", Posicion::Texto(rs, "NUMECONT"),
                                       Posicion::Numero(rs, "BALAACTU")),
                                 Posicion::Clave(rs, "CODIPRES"), codeudor);
                });
            Posicion::Recorre(Inversiones("SELECT CODIINVE, NUMECONT, IDENINVE, BALAACTU, CODICLIE2 ", empresa, cliente,
                                          "A", FIL_SUC_USU),
                              "NUMECONT", [&](ado::Recordset& rs) {
                                  const bool cotitular = Cotitular(rs, cliente);
                                  filas.Agrega(texto(cotitular ? "i FO" : "  FO", Posicion::Texto(rs, "NUMECONT"),
                                                     Posicion::Numero(rs, "BALAACTU")) +
                                                   " " +
                                                   Rutinas::Alinea_Derecha(
                                                       vb::Variant(F(Pignorable(empresa, rs), formato)), 10),
                                               Posicion::Clave(rs, "CODIINVE"), cotitular);
                              });
        }
    });
}

// The list-view members over the cancelled instruments; the active one needs
// the certificate balances and lives with the deposit records.
bool Vista_Canceladas(const char* nombre, int32_t empresa, int32_t cliente, forms::ListView& vista,
                      bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU, bool historica) {
    if (!historica) vista.ClearItems();
    TConCon cfg;
    int32_t e = empresa;
    if (!cfg.Config_Emp_Busca(e)) return false;
    return Rutinas::Protege(nombre, [&] {
        if (!historica) vista.ClearItems();
        const std::string formato = FORMATEA ? "#,###,##0.00" : "0.00";
        const std::string etiqueta = historica ? "HI" : "";
        const std::string donde = "CODIEMPR = " + N(empresa);
        auto deposito = [&](ado::Recordset& rs, const std::string& clase, const char* numero, const char* clave) {
            Posicion::Agrega_Vista(vista, Posicion::Marca_Deposito(rs, cliente) + clase, Posicion::Cuenta(rs, numero),
                                   F(Posicion::Numero(rs, "BALAACTU"), formato),
                                   F(Posicion::Disponible(rs, CONBALANCE, CONPIGNORACION), formato),
                                   Posicion::Clave(rs, clave), Posicion::Texto(rs, "DESCTIPO"), etiqueta);
        };
        Posicion::Recorre("SELECT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN, DESCTIPO "
                          "FROM Qcecert_s WHERE " +
                              donde + " AND ESTACERT = 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENCERT",
                          "IDENCERT", [&](ado::Recordset& rs) { deposito(rs, "AP", "IDENCERT", "CODICERT"); });
        Posicion::Recorre("SELECT TIPOCUEN,CODIAHOR,IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN, "
                          "DESCTIPO FROM Qahcuen_s WHERE " +
                              donde + " AND ESTAAHOR = 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENAHOR",
                          "CODIAHOR", [&](ado::Recordset& rs) {
                              deposito(rs, Posicion::Clase_Cuenta(rs), "IDENAHOR", "CODIAHOR");
                          });
        Posicion::Recorre("SELECT DISTINCT CODIPRES, NUMECONT, IDENPRES, MONTPRES, DESCTIPR, DESCTIPO FROM Qprpres_s "
                          "WHERE ESTAPRES = 'C' AND " +
                              donde + " AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                          nullptr, [&](ado::Recordset& rs) {
                              Posicion::Agrega_Vista(vista, "PR", Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "MONTPRES"), formato), " ",
                                                     Posicion::Clave(rs, "CODIPRES"),
                                                     Posicion::Texto(rs, "DESCTIPR") + "-" +
                                                         Posicion::Texto(rs, "DESCTIPO"),
                                                     etiqueta);
                          });
        Posicion::Recorre(Inversiones("SELECT DISTINCT CODIINVE, NUMECONT, IDENINVE, MONTINVE, DESCTIPO ", empresa,
                                      cliente, "C", FIL_SUC_USU),
                          nullptr, [&](ado::Recordset& rs) {
                              Posicion::Agrega_Vista(vista, "FO", Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "MONTINVE"), formato), "0.00",
                                                     Posicion::Clave(rs, "CODIINVE"), Posicion::Texto(rs, "DESCTIPO"),
                                                     etiqueta);
                          });
    });
}

}  // namespace

bool TConCli::Cliente_Datos_Relacion_Empresa(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                             bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
    return Lista_Fija_Empresa("Cliente_Datos_Relacion_Empresa", empresa, cliente, lista, CONBALANCE, CONPIGNORACION,
                              FORMATEA, FIL_SUC_USU, false);
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                               bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
    return Lista_Fija_Empresa("Cliente_Datos_Relacion_Empresa_C", empresa, cliente, lista, CONBALANCE,
                              CONPIGNORACION, FORMATEA, FIL_SUC_USU, true);
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C_OTR(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                   bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
    return Vista_Canceladas("Cliente_Datos_Relacion_Empresa_C_OTR", empresa, cliente, vista, CONBALANCE,
                            CONPIGNORACION, FORMATEA, FIL_SUC_USU, false);
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C_OTR_Hist(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                        bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
    return Vista_Canceladas("Cliente_Datos_Relacion_Empresa_C_OTR_Hist", empresa, cliente, vista, CONBALANCE,
                            CONPIGNORACION, FORMATEA, FIL_SUC_USU, true);
}

bool TConCli::Cliente_Datos_Relacion_Empresa2(int32_t empresa, int32_t cliente, forms::ListControl& lista) {
    TConCon cfg;
    int32_t e = empresa;
    if (!cfg.Config_Emp_Busca(e)) return false;
    return Rutinas::Protege("Cliente_Datos_Relacion_Empresa2", [&] {
        lista.Clear();
        Posicion::Lista_Fija filas(lista);
        const std::string donde = "CODIEMPR = " + N(empresa);
        auto monto = [](double v) { return Rutinas::Alinea_Derecha(vb::Variant(F(v, "0.00")), 10); };
        auto texto = [&](const std::string& tipo, const std::string& numero, double balance) {
            return Rutinas::Alinea_Derecha(vb::Variant(tipo), 4) + "  " +
                   Rutinas::Alinea_Izquierda(vb::Variant(numero), 18) + monto(balance);
        };
        auto deposito = [&](ado::Recordset& rs, const std::string& clase, const char* numero, const char* clave) {
            const std::string marca = Posicion::Marca_Deposito(rs, cliente);
            filas.Agrega(texto(marca.empty() ? "  " + clase : marca + clase, Posicion::Cuenta(rs, numero),
                               Posicion::Numero(rs, "BALAACTU")) +
                             " " + monto(Posicion::Disponible(rs, true, false)),
                         Posicion::Clave(rs, clave), !marca.empty());
        };
        Posicion::Recorre(
            "SELECT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN FROM Qcecert_s WHERE " +
                donde + " AND ESTACERT NOT IN ('C', 'P') AND " + Del_Cliente(cliente) + " ORDER BY IDENCERT",
            "IDENCERT", [&](ado::Recordset& rs) { deposito(rs, "AP", "IDENCERT", "CODICERT"); });
        Posicion::Recorre("SELECT CODIAHOR,TIPOCUEN,IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN FROM "
                          "Qahcuen_s WHERE " +
                              donde + " AND ESTAAHOR <> 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENAHOR",
                          "CODIAHOR", [&](ado::Recordset& rs) {
                              deposito(rs, Posicion::Clase_Cuenta(rs), "IDENAHOR", "CODIAHOR");
                          });
        Posicion::Recorre("SELECT CODIPRES, NUMECONT, IDENPRES, BALAACTU, CODICLIE2 FROM Qprpres_s WHERE " + donde +
                              " AND ESTAPRES = 'A' AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                          "NUMECONT", [&](ado::Recordset& rs) {
                              const bool codeudor = Posicion::Numero(rs, "CODICLIE2") == cliente;
                              filas.Agrega(texto(codeudor ? "d PR" : "  PR", Posicion::Texto(rs, "NUMECONT"),
                                                 Posicion::Numero(rs, "BALAACTU")),
                                           Posicion::Clave(rs, "CODIPRES"), codeudor);
                          });
        Posicion::Recorre(
            Inversiones("SELECT CODIINVE, NUMECONT, IDENINVE, BALAACTU, CODICLIE2 ", empresa, cliente, "A", false),
            "NUMECONT", [&](ado::Recordset& rs) {
                const bool cotitular = Cotitular(rs, cliente);
                filas.Agrega(texto(cotitular ? "i FO" : "  FO", Posicion::Texto(rs, "NUMECONT"),
                                   Posicion::Numero(rs, "BALAACTU")) +
                                 " " + monto(Pignorable(empresa, rs)),
                             Posicion::Clave(rs, "CODIINVE"), cotitular);
            });
    });
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C_2(int32_t empresa, int32_t cliente, forms::FlexGrid& malla,
                                                 bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
    return Rutinas::Protege("Cliente_Datos_Relacion_Empresa_C_2", [&] {
        malla.Rows(1);
        const std::string formato = FORMATEA ? "#,###,##0.00" : "0.00";
        const std::string donde = "CODIEMPR = " + N(empresa);
        auto deposito = [&](ado::Recordset& rs, const std::string& clase, const char* numero, const char* clave,
                            const char* codigo) {
            Posicion::Agrega_Malla(malla, Posicion::Marca_Deposito(rs, cliente) + clase, Posicion::Cuenta(rs, numero),
                                   F(Posicion::Disponible(rs, CONBALANCE, CONPIGNORACION), formato), "0.00",
                                   Posicion::Texto(rs, "DESCTIPO"), Posicion::Clave(rs, clave), codigo);
        };
        Posicion::Recorre("SELECT CODICERT, IDENCERT, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN, DESCTIPO "
                          "FROM Qcecert_s WHERE " +
                              donde + " AND ESTACERT = 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENCERT",
                          "IDENCERT", [&](ado::Recordset& rs) { deposito(rs, "AP", "IDENCERT", "CODICERT", "AP"); });
        Posicion::Recorre("SELECT TIPOCUEN,CODIAHOR,IDENAHOR, TIPOPERS, CODICLIE2, BALAACTU, BALATRAN, BALAPIGN, "
                          "DESCTIPO FROM Qahcuen_s WHERE " +
                              donde + " AND ESTAAHOR = 'C' AND " + Del_Cliente(cliente) + " ORDER BY IDENAHOR",
                          "CODIAHOR", [&](ado::Recordset& rs) {
                              deposito(rs, Posicion::Clase_Cuenta(rs), "IDENAHOR", "CODIAHOR", "AH");
                          });
        Posicion::Recorre("SELECT DISTINCT CODIPRES, NUMECONT, IDENPRES, MONTPRES, IDENTIPR, DESCTIPR, DESCTIPO FROM "
                          "Qprpres_s3 WHERE ESTAPRES = 'C' AND " +
                              donde + " AND " + Del_Cliente_Prestamo(cliente) + " ORDER BY NUMECONT",
                          nullptr, [&](ado::Recordset& rs) {
                              Posicion::Agrega_Malla(malla, "PR", Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "MONTPRES"), formato), "0.00",
                                                     Posicion::Clase_Prestamo(rs), Posicion::Clave(rs, "CODIPRES"),
                                                     "PR");
                          });
        Posicion::Recorre(Inversiones("SELECT DISTINCT CODIINVE, NUMECONT, IDENINVE, MONTINVE, IDENTIPO, DESCTIPO ",
                                      empresa, cliente, "C", FIL_SUC_USU),
                          nullptr, [&](ado::Recordset& rs) {
                              Posicion::Agrega_Malla(malla, "FO", Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "MONTINVE"), formato), "0.00",
                                                     Clase_Inversion(rs), Posicion::Clave(rs, "CODIINVE"), "FO");
                          });
    });
}

bool TConCli::Cliente_Datos_RelaPres(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                     bool CargaNumecont) {
    return Rutinas::Protege("Cliente_Datos_RelaPres", [&] {
        lista.Clear();
        Posicion::Lista_Fija filas(lista);
        auto monto = [](double v) { return Rutinas::Alinea_Derecha(vb::Variant(F(v, "0.00")), 10); };
        Posicion::Recorre("  SELECT CODIPRES, IDENPRES, MONTPRES, BALAACTU, CODICLIE2, ESTAPRES, NUMECONT FROM "
                          "Qprpres_s2 WHERE CODIEMPR = " +
                              N(empresa) + " AND ESTAPRES <> 'N' AND " + Del_Cliente_Prestamo(cliente) +
                              "  ORDER BY IDENPRES desc ",
                          "IDENPRES", [&](ado::Recordset& rs) {
                              // A co-debtor's row is marked "d", or "x" when the loan is cancelled.
                              const bool codeudor = Posicion::Numero(rs, "CODICLIE2") == cliente;
                              const std::string tipo =
                                  !codeudor ? "  PR" : Posicion::Texto(rs, "ESTAPRES") == "C" ? "x PR" : "d PR";
                              const std::string numero = CargaNumecont ? Posicion::Texto(rs, "NUMECONT")
                                                                       : Posicion::Cuenta(rs, "IDENPRES");
                              filas.Agrega(Rutinas::Alinea_Derecha(vb::Variant(tipo), 4) + "  " +
                                               Rutinas::Alinea_Izquierda(vb::Variant(numero), 18) +
                                               monto(Posicion::Numero(rs, "MONTPRES")) +
                                               monto(Posicion::Numero(rs, "BALAACTU")),
                                           Rutinas::Alinea_Izquierda(vb::Variant(Posicion::Clave(rs, "CODIPRES")), 10),
                                           codeudor);
                          });
    });
}

bool TConCli::Cliente_Datos_Relacion_Empresa_OTR(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                 bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool FIL_SUC_USU) {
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
        Posicion::Recorre(Inversiones("SELECT CODIINVE, NUMECONT, IDENINVE, BALAACTU, CODICLIE2, DESCTIPO ", empresa,
                                      cliente, "A", FIL_SUC_USU),
                          "NUMECONT", [&](ado::Recordset& rs) {
                              // Available: the balance less what is pledged.
                              double balance = 0, pignorado = 0;
                              Pignorable(empresa, rs, balance, pignorado);
                              Posicion::Agrega_Vista(vista, Cotitular(rs, cliente) ? "i FO" : "FO",
                                                     Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "BALAACTU"), formato),
                                                     F(Rutinas::Redondea(balance - pignorado), formato),
                                                     Posicion::Clave(rs, "CODIINVE"), Posicion::Texto(rs, "DESCTIPO"),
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
        Posicion::Recorre(Inversiones("SELECT DISTINCT CODIINVE, NUMECONT, IDENINVE, BALAACTU, CODICLIE2, IDENTIPO, "
                                      "DESCTIPO ",
                                      empresa, cliente, "A", false),
                          "NUMECONT", [&](ado::Recordset& rs) {
                              Posicion::Agrega_Malla(malla, Cotitular(rs, cliente) ? "i FO" : "FO",
                                                     Posicion::Texto(rs, "NUMECONT"),
                                                     F(Posicion::Numero(rs, "BALAACTU"), formato),
                                                     F(Pignorable(empresa, rs), formato), Clase_Inversion(rs),
                                                     Posicion::Clave(rs, "CODIINVE"), "FO");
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
