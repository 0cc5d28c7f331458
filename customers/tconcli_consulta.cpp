// The customer search grid, the lists of customer states and the changes of
// one column or one whole customer row.
#include "customers/tconcli.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/auditoria.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {
std::string N(long long v) { return std::to_string(v); }
}  // namespace

bool TConCli::Cliente_Consulta(forms::DataControl& Regis, std::string_view FILTRO, std::string_view ORDER,
                               const vb::Variant& RETOREGI2) {
    return Rutinas::Protege("Cliente_Consulta", [&] {
        const long long filas = RETOREGI2.IsEmpty() || RETOREGI2.IsNull() ? 50 : LVelm::Valor_Numerico(RETOREGI2);
        const std::string orden = ORDER.empty() ? std::string("IDENCLIE") : std::string(ORDER);
        Regis.RecordSource = "SELECT TOP " + N(filas) + " * FROM Qgeclie3 " + std::string(FILTRO) + " ORDER BY " + orden;
        Rutinas::Acceso_Tabla(Regis);
        ado::Recordset rs = Regis.Recordset();
        // The grid keeps a copy of its rows: no server cursor stays open while it scrolls.
        if (rs.State() != 0) rs.ActiveConnection(ado::Connection());
    });
}

bool TConCli::Cliente_ExisteIde(int32_t Empr, std::string_view IDENCLIE, std::string_view FILTRO) {
    (void)Empr;
    if (IDENCLIE.empty()) return false;
    bool existe = false;
    Rutinas::Protege("Cliente_ExisteIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE IDENCLIE = '" + Rutinas::Duplica_Comillas(IDENCLIE) + "'" +
                                      (FILTRO.empty() ? std::string() : " AND " + std::string(FILTRO)));
        existe = !rs.Eof();
        rs.Close();
    });
    return existe;
}

void TConCli::Estado_Cliente_Carga(forms::ListControl& lista, std::string_view FILTRO, bool sinEspacio,
                                   int16_t SIN_CODIGO) {
    lista.Clear();
    ado::Recordset rs;
    bool abierto = false;
    Rutinas::Protege("Estado_Cliente_Carga", [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_ESTA " + std::string(FILTRO) + " ORDER BY IDENESTA");
            abierto = true;
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string ide = vb::Trim(LVelm::Valor_Texto(rs("IDENESTA").Value()));
            const std::string desc = vb::Trim(LVelm::Valor_Texto(rs("DESCESTA").Value()));
            if (SIN_CODIGO == 1) {
                lista.AddItem(desc);
                continue;
            }
            const std::string muestra = (sinEspacio ? ide : Rutinas::Alinea_Izquierda(vb::Variant(ide), 10)) + " " + desc;
            lista.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(muestra), 100) +
                          Rutinas::Alinea_Izquierda(vb::Variant(ide), 10));
        }
        rs.Close();
    });
}

void TConCli::Carga_Estado_Clientes(forms::ListControl& Cesta, bool AgregaTodos) {
    Estado_Cliente_Carga(Cesta, "", true, 0);
    Rutinas::Protege("Carga_Estado_Clientes", [&] {
        if (AgregaTodos) Cesta.AddItem("(Todos)", 0);
        if (Cesta.ListCount() == 0) return;
        Cesta.ListIndex(0);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM GE_ESTA WHERE DEFEFILT = 1");
        if (!rs.Eof()) {
            const std::string ide = vb::UCase(vb::Trim(LVelm::Valor_Texto(rs("IDENESTA").Value())));
            for (int32_t i = 0; i < Cesta.ListCount(); ++i)
                if (vb::UCase(LVelm::Subcadena(Cesta.List(i), 101, 10, true)) == ide) {
                    Cesta.ListIndex(i);
                    break;
                }
        }
        rs.Close();
    });
}

bool TConCli::Cliente_ActualizaCampo(int32_t Empr, int32_t CODICLIE, std::string_view CAMPO, const vb::Variant& valor) {
    bool escrito = false;
    Rutinas::Protege("Cliente_ActualizaCampo", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE CODICLIE = " + N(CODICLIE));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        rs(CAMPO).Value(valor);
        rs.Update();
        rs.Close();
        escrito = true;
        catalogs::Sincroniza(Empr, "MOD", "GE_CLIE", vb::Variant(CODICLIE));
    });
    return escrito;
}

bool TConCli::Cliente_Borra(int32_t CODICLIE) {
    bool borrado = false;
    Rutinas::Protege("Cliente_Borra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_CLIE WHERE CODICLIE = " + N(CODICLIE));
        if (!rs.Eof()) {
            Rutinas::Registra_Monitor("GE_CLIE", "B", "I");
            rs.Delete();
            borrado = true;
            Rutinas::Registra_Monitor("GE_CLIE", "B", "F");
            catalogs::Sincroniza(0, "BOR", "GE_CLIE", vb::Variant(CODICLIE));
        }
        rs.Close();
    });
    return borrado;
}
