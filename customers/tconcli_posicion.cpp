// The customer's position in one company: his contribution certificates,
// savings and debit accounts and loans, those he holds and those where he is a
// related person (co-holder, authorised person, co-debtor), into a list box, a
// list view or a grid. Investments are not kept by this program: no list shows
// them. The shared pieces are in posicion.h; the lists that ask the database
// for a certificate's balances are defined with the deposit records.
#include "customers/posicion.h"

#include <algorithm>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "customers/tconcli.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace Posicion {

void Recorre(const std::string& sql, const char* identidad, const std::function<void(ado::Recordset&)>& fila) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    std::string anterior;
    bool primera = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (identidad) {
            const std::string actual = LVelm::Valor_Texto(rs(identidad).Value());
            if (!primera && actual == anterior) continue;
            primera = false;
            anterior = actual;
        }
        fila(rs);
    }
    rs.Close();
}

double Numero(ado::Recordset& rs, const char* columna) { return LVelm::Valor_Numerico(rs(columna).Value()); }
std::string Texto(ado::Recordset& rs, const char* columna) { return LVelm::Valor_Texto(rs(columna).Value()); }
std::string Cuenta(ado::Recordset& rs, const char* columna) { return Rutinas::Formato_Cuenta(Texto(rs, columna)); }
std::string Clave(ado::Recordset& rs, const char* columna) {
    return std::to_string(static_cast<int64_t>(Numero(rs, columna)));
}

std::string Marca_Deposito(ado::Recordset& rs, int32_t cliente) {
    const vb::Variant persona = rs("TIPOPERS").Value();
    if (Numero(rs, "CODICLIE2") != cliente || persona.IsNull()) return "";
    return vb::LCase(LVelm::Valor_Texto(persona)) + " ";
}

std::string Clase_Cuenta(ado::Recordset& rs) { return Texto(rs, "TIPOCUEN") == "A" ? "AH" : "DB"; }

std::string Clase_Prestamo(ado::Recordset& rs) {
    return vb::Trim(Texto(rs, "IDENTIPR")) + " " + vb::Trim(Texto(rs, "DESCTIPR")) + ", " +
           vb::Trim(Texto(rs, "DESCTIPO"));
}

double Disponible(ado::Recordset& rs, bool balance, bool pignoracion) {
    if (!balance) return 0;
    const double pignorado = Numero(rs, "BALAPIGN");
    return Rutinas::Redondea(Numero(rs, "BALAACTU") - Numero(rs, "BALATRAN") - pignorado +
                             (pignoracion ? pignorado : 0));
}

Lista_Fija::Lista_Fija(forms::ListControl& lista) : lista_(lista) {}

void Lista_Fija::Agrega(const std::string& texto, const std::string& clave, bool relacionada) {
    int32_t indice = lista_.ListCount();
    if (relacionada)
        ++relacionadas_;
    else
        indice = std::max(0, lista_.ListCount() - relacionadas_);
    lista_.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(texto), 100) + clave, indice);
}

void Lista_Fija::Agrega_Final(const std::string& texto, const std::string& clave) {
    lista_.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(texto), 100) + clave);
}

void Agrega_Vista(forms::ListView& vista, const std::string& tipo, const std::string& numero,
                  const std::string& balance, const std::string& disponible, const std::string& clave,
                  const std::string& clase, const std::string& etiqueta) {
    forms::ListItem& item = vista.AddItem(-1, {}, tipo);
    item.SubItems(1, numero);
    item.SubItems(2, balance);
    item.SubItems(3, disponible);
    item.SubItems(4, clave);
    item.SubItems(5, clase);
    if (!etiqueta.empty()) item.Tag = etiqueta;
}

void Agrega_Malla(forms::FlexGrid& malla, const std::string& tipo, const std::string& numero,
                  const std::string& monto, const std::string& disponible, const std::string& clase,
                  const std::string& clave, const std::string& codigo) {
    malla.Rows(malla.Rows() + 1);
    const int32_t f = malla.Rows() - 1;
    malla.TextMatrix(f, 0, tipo);
    malla.TextMatrix(f, 1, "");
    malla.TextMatrix(f, 2, numero);
    malla.TextMatrix(f, 3, monto);
    malla.TextMatrix(f, 4, disponible);
    malla.TextMatrix(f, 5, clase);
    malla.TextMatrix(f, 6, clave);
    malla.TextMatrix(f, 8, codigo);
}

std::string Del_Cliente(int32_t cliente) {
    const std::string c = std::to_string(cliente);
    return "(CODICLIE = " + c + " OR (ISNULL(CODICLIE2,0) = " + c + "))";
}
std::string Del_Cliente_Prestamo(int32_t cliente) {
    const std::string c = std::to_string(cliente);
    return "(CODICLIE = " + c + " OR ISNULL(CODICLIE2,0) = " + c + ")";
}

}  // namespace Posicion

namespace {

std::string N(int64_t v) { return std::to_string(v); }
std::string F(double v, const std::string& formato) { return vb::Format(v, formato); }

using Posicion::Del_Cliente;
using Posicion::Del_Cliente_Prestamo;

// The fixed-width list of the teller's client search (active) and its twin for
// the cancelled instruments: kind at 1-4, number from 6, amount, key from 101.
bool Lista_Fija_Empresa(const char* nombre, int32_t empresa, int32_t cliente, forms::ListControl& lista,
                        bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool canceladas) {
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
        }
    });
}

// The list-view members over the cancelled instruments; the active one needs
// the certificate balances and lives with the deposit records.
bool Vista_Canceladas(const char* nombre, int32_t empresa, int32_t cliente, forms::ListView& vista,
                      bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool historica) {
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
    });
}

}  // namespace

bool TConCli::Cliente_Datos_Relacion_Empresa(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                             bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool) {
    return Lista_Fija_Empresa("Cliente_Datos_Relacion_Empresa", empresa, cliente, lista, CONBALANCE, CONPIGNORACION,
                              FORMATEA, false);
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C(int32_t empresa, int32_t cliente, forms::ListControl& lista,
                                               bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool) {
    return Lista_Fija_Empresa("Cliente_Datos_Relacion_Empresa_C", empresa, cliente, lista, CONBALANCE,
                              CONPIGNORACION, FORMATEA, true);
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C_OTR(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                   bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool) {
    return Vista_Canceladas("Cliente_Datos_Relacion_Empresa_C_OTR", empresa, cliente, vista, CONBALANCE,
                            CONPIGNORACION, FORMATEA, false);
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C_OTR_Hist(int32_t empresa, int32_t cliente, forms::ListView& vista,
                                                        bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool) {
    return Vista_Canceladas("Cliente_Datos_Relacion_Empresa_C_OTR_Hist", empresa, cliente, vista, CONBALANCE,
                            CONPIGNORACION, FORMATEA, true);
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
    });
}

bool TConCli::Cliente_Datos_Relacion_Empresa_C_2(int32_t empresa, int32_t cliente, forms::FlexGrid& malla,
                                                 bool CONBALANCE, bool CONPIGNORACION, bool FORMATEA, bool) {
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
