// The pieces every customer position list shares (posicion.h). The lists
// themselves read the investment and certificate balances and are defined
// with the deposit records.
#include "customers/posicion.h"

#include <algorithm>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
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
