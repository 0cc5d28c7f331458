// Document series of the cash desk: CA_SECU (per kind, a branch level and a
// cash-box level) and CA_SESE (service receipts per branch), shown and saved
// through the caller's list of branches or boxes.
#include "config/tconcon.h"

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace config {
namespace {

// Item layout: description 1-40, number 41-55, code 56-65.
constexpr int32_t kNumero = 41, kAnchoNumero = 15, kCodigo = 56, kAnchoCodigo = 10;

// A row belongs to one level only; the other level's columns stay Null.
struct Nivel {
    const char* clave;
    const char* numero;
    const char* condicion;
};
Nivel Nivel_De(int16_t por_caja) {
    if (por_caja != 0) return {"CODICAJA", "NUMESECA", " AND CODISUCU IS NULL "};
    return {"CODISUCU", "NUMESECU", " AND CODICAJA IS NULL "};
}

std::string De_Tipo(std::string_view tipo) { return " AND TIPOSECU = '" + Rutinas::Duplica_Comillas(tipo) + "'"; }

int32_t Entero_En(const std::string& item, int32_t desde, int32_t ancho) {
    return vb::CLng(vb::Variant(LVelm::Valor_Subcadena(item, desde, ancho)));
}

// Puts each row's number into the first item of the same code; rows that
// match no item are skipped, a Null number shows "-".
bool Carga_Numeros(const char* nombre, forms::ListControl& lista, const std::string& sql, const char* clave,
                   const char* numero) {
    if (lista.ListCount() == 0) return false;
    return Rutinas::Protege(nombre, [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            double codigo = LVelm::Valor_Numerico(rs(clave).Value());
            for (int32_t i = 0; i < lista.ListCount(); ++i) {
                std::string item = lista.List(i);
                if (LVelm::Valor_Subcadena(item, kCodigo, kAnchoCodigo) != codigo) continue;
                vb::Variant n = rs(numero).Value();
                vb::Variant texto = n.IsNull() ? vb::Variant("-") : vb::Variant(LVelm::Valor_Texto(n));
                lista.List(i, Reemplaza_Posiciones(item, kNumero, kAnchoNumero, texto));
                break;
            }
        }
        rs.Close();
    });
}

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Carga_Secuencia(int32_t empresa, forms::ListControl& lista, std::string_view tipo, int16_t por_caja) {
    Nivel n = Nivel_De(por_caja);
    return Carga_Numeros("Carga_Secuencia", lista,
                         "SELECT * FROM CA_SECU WHERE CODIEMPR = " + N(empresa) + De_Tipo(tipo) + " " + n.condicion,
                         n.clave, n.numero);
}

bool TConCon::Carga_Secuencia_Servicios(int32_t empresa, forms::ListControl& lista) {
    return Carga_Numeros("Carga_Secuencia_Servicios", lista, "SELECT * FROM CA_SESE WHERE CODIEMPR = " + N(empresa),
                         "CODISUCU", "SECUSERV");
}

bool TConCon::Registra_Secuencia(int32_t empresa, forms::ListControl& lista, std::string_view tipo,
                                 int16_t por_caja) {
    if (lista.ListCount() == 0) return false;
    Nivel n = Nivel_De(por_caja);
    // Without a kind nothing is deleted: the rows are added beside the old ones.
    std::string borra;
    if (!tipo.empty())
        borra = "DELETE FROM CA_SECU WHERE CODIEMPR = " + N(empresa) + De_Tipo(tipo) + n.condicion;
    return Guarda_Lista("Registra_Secuencia", borra, "SELECT * FROM CA_SECU WHERE CODIEMPR = " + N(empresa),
                        lista.ListCount(), [&](ado::Recordset& rs, int32_t i) {
                            std::string item = lista.List(i);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs(n.numero).Value(vb::Variant(Entero_En(item, kNumero, kAnchoNumero)));
                            rs(n.clave).Value(vb::Variant(Entero_En(item, kCodigo, kAnchoCodigo)));
                            rs("TIPOSECU").Value(vb::Variant(std::string(tipo)));
                        });
}

bool TConCon::Registra_Secuencia_Servicios(int32_t empresa, forms::ListControl& lista) {
    if (lista.ListCount() == 0) return false;
    std::string sql = "CA_SESE WHERE CODIEMPR = " + N(empresa);
    return Guarda_Lista("Registra_Secuencia_Servicios", "DELETE FROM " + sql, "SELECT * FROM " + sql,
                        lista.ListCount(), [&](ado::Recordset& rs, int32_t i) {
                            std::string item = lista.List(i);
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("CODISUCU").Value(vb::Variant(Entero_En(item, kCodigo, kAnchoCodigo)));
                            rs("SECUSERV").Value(vb::Variant(Entero_En(item, kNumero, kAnchoNumero)));
                        });
}

bool TConCon::Registra_Secuencia_caja_Nueva(int32_t empresa, int32_t caja, std::string_view tipo, int16_t por_caja,
                                            int32_t numero) {
    if (por_caja == 0) return true;
    std::string borra;
    if (!tipo.empty())
        borra = "DELETE FROM CA_SECU WHERE CODIEMPR = " + N(empresa) + De_Tipo(tipo) + " AND CODICAJA= " + N(caja);
    return Guarda_Lista("Registra_Secuencia_caja_Nueva", borra, "SELECT TOP 0 * FROM CA_SECU WHERE CODIEMPR = " + N(empresa),
                        1, [&](ado::Recordset& rs, int32_t) {
                            rs("CODIEMPR").Value(vb::Variant(empresa));
                            rs("NUMESECA").Value(vb::Variant(numero));
                            rs("CODICAJA").Value(vb::Variant(caja));
                            rs("TIPOSECU").Value(vb::Variant(std::string(tipo)));
                        });
}
