// The payroll class's generic code tables. Statements are literal text; table,
// column, filter and order fragments come from the calling code as written.
#include "payroll_base/tconnom.h"

#include <cmath>
#include <cstdio>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

using Rutinas::Alinea_Izquierda;

namespace {

ado::Recordset Abre(const std::string& sql) {
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, sql);
    return rs;
}

bool Hay_Fila(const ado::Recordset& rs) { return !rs.IsNothing() && rs.State() != 0 && !rs.Eof() && !rs.Bof(); }

void Cierra(ado::Recordset& rs) {
    try {
        if (!rs.IsNothing() && rs.State() != 0) rs.Close();
    } catch (...) {
    }
}

// A bare condition joined with `union_` when not blank.
std::string Une(std::string_view filtro, const char* union_) {
    return vb::Trim(filtro).empty() ? std::string() : union_ + std::string(filtro);
}

// A number as the system writes it in text: plain digits for a whole number.
std::string Numero_Texto(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    return vb::CStr(vb::Variant(v));
}

}  // namespace

bool TConNom::General_BuscaIde(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                               const std::string& CAMDES, const std::string& IDENGENE, int32_t& CODIGENE,
                               std::string& DESCGENE, std::string_view FILTRO) {
    CODIGENE = 0;
    DESCGENE.clear();
    if (IDENGENE.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("General_BuscaIde", [&] {
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + CAMIDE + "='" +
                                 Rutinas::Duplica_Comillas(IDENGENE) + "' " + Une(FILTRO, " AND "));
        if (Hay_Fila(rs)) {
            CODIGENE = vb::CLng(rs(CAMCOD).Value());
            DESCGENE = vb::CStr(rs(CAMDES).Value());  // a Null description is an error
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConNom::General_BuscaIde2(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                                const std::string& CAMDES, int32_t& CODIGENE, std::string& IDENGENE,
                                std::string& DESCGENE) {
    DESCGENE.clear();
    IDENGENE.clear();
    if (CODIGENE <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("General_BuscaIde2", [&] {
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + CAMCOD + "=" + std::to_string(CODIGENE));
        if (Hay_Fila(rs)) {
            CODIGENE = vb::CLng(rs(CAMCOD).Value());
            DESCGENE = vb::CStr(rs(CAMDES).Value());
            IDENGENE = vb::CStr(rs(CAMIDE).Value());
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConNom::General_Consulta(forms::DataControl& Regis, const std::string& Tabla, std::string_view FILTRO,
                               std::string_view ORDER) {
    return Rutinas::Protege("General_Consulta", [&] {
        Regis.RecordSource = "SELECT * FROM " + Tabla + " " + std::string(FILTRO) + " ORDER BY " + std::string(ORDER);
        Rutinas::Acceso_Tabla(Regis);
        // The grid keeps its rows; later changes in the database do not reach it.
        Regis.Recordset().ActiveConnection(ado::Connection());
    });
}

bool TConNom::General_Existe(const std::string& Tabla, const std::string& CAMPO, const std::string& Valor,
                             std::string_view FILTRO, bool NUMERICO) {
    if (Valor.empty() || Tabla.empty() || CAMPO.empty()) return false;
    bool existe = false;
    Rutinas::Protege("General_Existe", [&] {
        const std::string valor = NUMERICO ? Valor : "'" + Rutinas::Duplica_Comillas(Valor) + "'";
        ado::Recordset rs =
            Abre("SELECT * FROM " + Tabla + " WHERE " + CAMPO + "=" + valor + " " + Une(FILTRO, " AND "));
        existe = Hay_Fila(rs);
        Cierra(rs);
    });
    return existe;
}

bool TConNom::General_Borra(const std::string& Tabla, const std::string& CAMPO, const std::string& Valor) {
    if (Valor.empty()) return false;
    bool borrado = false;
    Rutinas::Protege("General_Borra", [&] {
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " WHERE " + CAMPO + "=" + Valor);
        if (Hay_Fila(rs)) {
            rs.Delete();  // the current row only
            borrado = true;
        }
        Cierra(rs);
    });
    return borrado;
}

void TConNom::Gen_Carga(const std::string& Tabla, const std::string& CAMCOD, const std::string& CAMIDE,
                        const std::string& CAMDES, forms::ListControl& cgene, std::string_view FILTRO) {
    Rutinas::Protege("Gen_Carga", [&] {
        cgene.Clear();
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + " " + std::string(FILTRO) + " ORDER BY " + CAMIDE);
        while (Hay_Fila(rs)) {
            cgene.AddItem(Alinea_Izquierda(rs(CAMIDE).Value(), 10) + Alinea_Izquierda(rs(CAMDES).Value(), 30) +
                          vb::Trim(vb::CStr(rs(CAMCOD).Value())));
            rs.MoveNext();
        }
        Cierra(rs);
    });
}

std::string TConNom::General_ProxCod(const std::string& Tabla, const std::string& CAMPO, std::string_view filtro) {
    std::string resultado = "1";
    Rutinas::Protege("General_ProxCod", [&] {
        ado::Recordset rs = Abre("SELECT MAX(CONVERT(FLOAT," + CAMPO + ")) AS LASTIDEN FROM " + Tabla + " WHERE ISNUMERIC(" +
                                 CAMPO + ")=1 " + Une(filtro, " AND "));
        if (Hay_Fila(rs)) {
            const double mayor = LVelm::Valor_Numerico(rs("LASTIDEN").Value());
            // Compared as text, as it always was: ten nines and every text
            // sorting after it start the numbering again.
            if (Numero_Texto(mayor) < std::string("9999999999")) resultado = Numero_Texto(mayor + 1);
        }
        Cierra(rs);
    });
    return resultado;
}

bool TConNom::General_CargaCombo(forms::ListControl& combo, const std::string& Tabla, const std::string& DESCCAMP,
                                 const std::string& CODICAMP, const std::string& IDENCAMP, std::string_view FILTRO) {
    bool hecho = false;
    Rutinas::Protege("General_CargaCombo", [&] {
        combo.Clear();
        ado::Recordset rs = Abre("SELECT * FROM " + Tabla + Une(FILTRO, " WHERE "));
        while (Hay_Fila(rs)) {
            if (IDENCAMP.empty())
                combo.AddItem(Alinea_Izquierda(rs(DESCCAMP).Value(), 40) + Alinea_Izquierda(rs(CODICAMP).Value(), 10));
            else
                combo.AddItem(Alinea_Izquierda(rs(IDENCAMP).Value(), 10) + Alinea_Izquierda(rs(DESCCAMP).Value(), 30) +
                              Alinea_Izquierda(rs(CODICAMP).Value(), 10));
            rs.MoveNext();
        }
        Cierra(rs);
        hecho = true;
    });
    return hecho;
}
