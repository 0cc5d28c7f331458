// The cash desk's small reference tables: where a received cheque comes from
// (CA_PROC, with its days in transit) and the bill and coin values counted per
// currency (CA_TIDI). Origins are common to every company, so their changes
// travel to the branches when synchronisation is on.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "session/sync_registra.h"
#include "vb/format.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace {

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;

// A number in the SQL text in its invariant form.
std::string Numero_SQL(double v) {
    std::string s = vb::Format(vb::Variant(v), "0.######");
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}
void Sincroniza(const char* tipo, int32_t codigo) {
    if (Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(0, tipo, "CA_PROC", vb::Variant(codigo), false);
}
std::string Pad(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }

}  // namespace

bool TConCaj::Procedencia_Registra(int32_t& codigo, const std::string& descripcion, int32_t dias,
                                   int16_t fuera_plaza) {
    return Rutinas::Protege("Procedencia_Registra", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CA_PROC WHERE CODIPROC=" + N(codigo));
        const bool nueva = !Hay_Fila(rs);
        if (nueva) {
            rs.AddNew();
            rs("ESTAPROC").Value(vb::Variant(std::string("A")));
        }
        rs("DESCPROC").Value(vb::Variant(descripcion));
        rs("DIASTRAN").Value(vb::Variant(dias));
        rs("FUERPLAZ").Value(vb::Variant(fuera_plaza));
        rs.Update();
        codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIPROC").Value()));
        catalogs::Cierra(rs);
        Sincroniza(nueva ? "NUE" : "MOD", codigo);
    });
}

bool TConCaj::Procedencia_Busca(int32_t codigo, std::string& descripcion, int32_t& dias, int16_t& fuera_plaza) {
    descripcion.clear();
    dias = 0;
    fuera_plaza = 0;
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("Procedencia_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM [CA_PROC] WHERE CODIPROC=" + N(codigo));
        if (Hay_Fila(rs)) {
            descripcion = vb::Trim(vb::CStr(rs("DESCPROC").Value().IsNull() ? vb::Variant(std::string()) : rs("DESCPROC").Value()));
            dias = static_cast<int32_t>(LVelm::Valor_Numerico(rs("DIASTRAN").Value()));
            fuera_plaza = static_cast<int16_t>(LVelm::Valor_Numerico(rs("FUERPLAZ").Value()));
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

int32_t TConCaj::Procedencia_BuscaPorDia(int32_t dias) {
    int32_t codigo = 0;
    Rutinas::Protege("Procedencia_BuscaPorDia", [&] {
        ado::Recordset rs = Abre("SELECT CODIPROC FROM CA_PROC WHERE DIASTRAN = " + N(dias) + " AND ESTAPROC = 'A'");
        if (Hay_Fila(rs)) codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIPROC").Value()));
        catalogs::Cierra(rs);
    });
    return codigo;
}

bool TConCaj::Procedencia_Borra(int32_t codigo) {
    bool borrado = false;
    Rutinas::Protege("Procedencia_Borra", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CA_PROC WHERE CODIPROC=" + N(codigo));
        if (Hay_Fila(rs)) {
            rs.Delete();
            borrado = true;
        }
        catalogs::Cierra(rs);
        if (borrado) Sincroniza("BOR", codigo);
    });
    return borrado;
}

bool TConCaj::Procedencia_Existe(const std::string& descripcion, const std::string& filtro) {
    if (descripcion.empty()) return false;
    bool existe = false;
    Rutinas::Protege("Procedencia_Existe", [&] {
        std::string sql = "SELECT * FROM CA_PROC WHERE DESCPROC = '" + Rutinas::Duplica_Comillas(descripcion) + "'";
        if (!vb::Trim(filtro).empty()) sql += " AND " + filtro;
        ado::Recordset rs = Abre(sql);
        existe = Hay_Fila(rs);
        catalogs::Cierra(rs);
    });
    return existe;
}

bool TConCaj::Procedencia_Carga(forms::ListControl& lista, const std::string& filtro) {
    lista.Clear();
    return Rutinas::Protege("Procedencia_Carga", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CA_PROC " + filtro + " ORDER BY DESCPROC");
        while (!rs.Eof()) {
            const vb::Variant d = rs("DESCPROC").Value();
            const std::string texto = N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("DIASTRAN").Value()))) + " " +
                                      (d.IsNull() ? std::string() : vb::Trim(vb::CStr(d)));
            lista.AddItem(Pad(texto, 40) +
                          Pad(N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIPROC").Value()))), 10));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

bool TConCaj::TipoDist_Registra(int32_t codigo, double valor, int16_t no_significativa, int16_t billete,
                                int32_t moneda) {
    return Rutinas::Protege("TipoDist_Registra", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CA_TIDI WHERE CODITIDI=" + N(codigo));
        if (!Hay_Fila(rs)) {
            rs.AddNew();
            rs("CODITIMO").Value(moneda >= 1 ? vb::Variant(moneda) : vb::Variant(vb::Null));
        }
        rs("EQUIVALE").Value(vb::Variant(valor));
        rs("NOSIGNIF").Value(vb::Variant(no_significativa));
        rs("TIDIBILL").Value(vb::Variant(billete));
        rs.Update();
        catalogs::Cierra(rs);
    });
}

bool TConCaj::TipoDist_Busca(int32_t codigo, double& valor, int16_t& no_significativa, int16_t& billete,
                             int32_t& moneda) {
    valor = 0;
    no_significativa = 0;
    billete = 0;
    moneda = 0;
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("TipoDist_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM [CA_TIDI] WHERE CODITIDI = " + N(codigo));
        if (Hay_Fila(rs)) {
            valor = vb::Val(Numero_SQL(LVelm::Valor_Numerico(rs("EQUIVALE").Value())));
            no_significativa = static_cast<int16_t>(LVelm::Valor_Numerico(rs("NOSIGNIF").Value()));
            billete = static_cast<int16_t>(LVelm::Valor_Numerico(rs("TIDIBILL").Value()));
            moneda = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITIMO").Value()));
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

bool TConCaj::TipoDist_Borra(int32_t codigo) {
    bool borrado = false;
    Rutinas::Protege("TipoDist_Borra", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CA_TIDI WHERE CODITIDI=" + N(codigo));
        if (Hay_Fila(rs)) {
            rs.Delete();
            borrado = true;
        }
        catalogs::Cierra(rs);
    });
    return borrado;
}

bool TConCaj::TipoDist_Existe(int32_t moneda, double valor, const std::string& filtro) {
    if (valor <= 0) return false;
    bool existe = false;
    Rutinas::Protege("TipoDist_Existe", [&] {
        ado::Recordset rs = Abre("SELECT * FROM [CA_TIDI] WHERE ISNULL(CODITIMO, 0) = " + N(moneda) +
                                 " AND EQUIVALE = " + Numero_SQL(valor) + " " + filtro);
        existe = Hay_Fila(rs);
        catalogs::Cierra(rs);
    });
    return existe;
}

bool TConCaj::TipoDist_Carga(int32_t moneda, forms::ListControl& lista, const std::string& filtro) {
    lista.Clear();
    return Rutinas::Protege("TipoDist_Carga", [&] {
        std::string sql = "SELECT * FROM CA_TIDI WHERE ISNULL(CODITIMO, 0) = " + N(moneda);
        if (!filtro.empty()) sql += " AND " + filtro;
        ado::Recordset rs = Abre(sql + " ORDER BY EQUIVALE desc");
        while (!rs.Eof()) {
            lista.AddItem(Pad(Numero_SQL(LVelm::Valor_Numerico(rs("EQUIVALE").Value())), 40) +
                          Pad(N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODITIDI").Value()))), 10));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

int32_t TConCaj::TipoDist_Retorna_Codigo(double valor, int32_t moneda) {
    int32_t codigo = 0;
    Rutinas::Protege("TipoDist_Retorna_Codigo", [&] {
        ado::Recordset rs = Abre("SELECT CODITIDI FROM CA_TIDI WHERE ISNULL(CODITIMO, 0) = " + N(moneda) +
                                 " AND EQUIVALE = " + Numero_SQL(valor) + " ORDER BY CODITIDI");
        if (Hay_Fila(rs)) codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITIDI").Value()));
        catalogs::Cierra(rs);
    });
    return codigo;
}

bool TConCaj::Procedencia_Consulta(forms::DataControl& control, const std::string& filtro, std::string orden) {
    if (orden.empty()) orden = "DESCPROC";
    return catalogs::Consulta("Procedencia_Consulta", control,
                              "SELECT * FROM [CA_PROC] " + filtro + " ORDER BY " + orden);
}

bool TConCaj::TipoDist_Consulta(forms::DataControl& control, const std::string& filtro, std::string orden) {
    if (orden.empty()) orden = "EQUIVALE";
    return catalogs::Consulta("TipoDist_Consulta", control,
                              "SELECT *, case when CODITIMO IS NULL THEN '(Local)' else PRESMONE END AS PRESMONE2 "
                              "FROM Qcatidi " + filtro + " ORDER BY " + orden);
}
