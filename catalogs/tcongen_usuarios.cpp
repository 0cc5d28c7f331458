// Two registers that complete the user data: the assignment users of the
// customer-relationship area (CM_USAS) and the suppliers each user works with
// in payables (CP_USSU, view Qcpussu).
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

using namespace catalogs;

using Rutinas::Alinea_Izquierda;

namespace {
std::string Por_Codigo(int32_t empresa, int32_t codigo) {
    return "SELECT * FROM [CM_USAS] WHERE CODIEMPR = " + N(empresa) + " AND CODIUSAS = " + N(codigo);
}
}  // namespace

bool TConGen::UsuarioAsignacion_Busca(int32_t empresa, int32_t codigo, std::string& iden, std::string& nombre,
                                      int32_t& usuario) {
    iden.clear();
    nombre.clear();
    usuario = 0;
    bool hallado = false;
    Rutinas::Protege("UsuarioAsignacion_Busca", [&] {
        ado::Recordset rs = Abre(Por_Codigo(empresa, codigo));
        if (Hay_Fila(rs)) {
            iden = Texto(rs, "IDENUSAS");
            nombre = Texto(rs, "NOMBUSAS");
            usuario = Entero(rs, "CODIUSUA");
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::UsuarioAsignacion_BuscaIde(int32_t empresa, int32_t& codigo, std::string& iden, std::string& nombre,
                                         int32_t& usuario) {
    nombre.clear();
    codigo = 0;
    if (iden.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("UsuarioAsignacion_BuscaIde", [&] {
        ado::Recordset rs = Abre("SELECT * FROM [CM_USAS] WHERE CODIEMPR = " + N(empresa) + " AND IDENUSAS=" + Q(iden));
        if (Hay_Fila(rs)) {
            codigo = Entero(rs, "CODIUSAS");
            iden = Texto(rs, "IDENUSAS", true);
            nombre = Texto(rs, "NOMBUSAS", true);
            usuario = Entero(rs, "CODIUSUA");
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::UsuarioAsignacion_Existe(int32_t empresa, const std::string& iden, std::string& condicion) {
    if (iden.empty()) return false;
    if (!condicion.empty()) condicion = " AND " + condicion;
    return Existe("UsuarioAsignacion_Existe",
                  "SELECT * FROM [CM_USAS] WHERE CODIEMPR = " + N(empresa) + " AND IDENUSAS=" + Q(iden) + " " + condicion);
}

bool TConGen::UsuarioAsignacion_Registra(int32_t empresa, int32_t& codigo, const std::string& iden,
                                         const std::string& nombre, int32_t usuario) {
    return Guarda(
        "UsuarioAsignacion_Registra",
        "SELECT * FROM CM_USAS WHERE CODIEMPR = " + N(empresa) + " AND CODIUSAS = " + N(codigo),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) rs("CODIEMPR") = empresa;
            rs("IDENUSAS") = iden;
            rs("NOMBUSAS") = nombre;
            rs("CODIUSUA") = usuario;
        },
        &codigo, "CODIUSAS");
}

bool TConGen::UsuarioAsignacion_Borra(int32_t empresa, int32_t codigo) {
    return Borra("UsuarioAsignacion_Borra", Por_Codigo(empresa, codigo));
}

void TConGen::UsuarioAsignacion_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro,
                                      bool iden_recortado) {
    Llena("UsuarioAsignacion_Carga", lista,
          "SELECT * FROM CM_USAS WHERE CODIEMPR = " + N(empresa) + " " + std::string(filtro) + " ORDER BY IDENUSAS ",
          [iden_recortado](const ado::Recordset& rs) {
              const std::string iden = iden_recortado ? Texto(rs, "IDENUSAS", true)
                                                      : Alinea_Izquierda(Texto(rs, "IDENUSAS"), 10);
              return Alinea_Izquierda(iden + " " + Texto(rs, "NOMBUSAS", true), 40) +
                     Alinea_Izquierda(rs("CODIUSAS").Value(), 10);
          });
}

bool TConGen::UsuarioAsignacion_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                         std::string orden) {
    if (orden.empty()) orden = "IDENUSAS";
    return Consulta("UsuarioAsignacion_Consulta", control,
                    "SELECT * FROM [CM_USAS] WHERE CODIEMPR = " + N(empresa) + " " + std::string(filtro) +
                        " ORDER BY " + orden);
}

bool TConGen::Usuarios_Proveedor_Carga(int32_t empresa, int32_t usuario, forms::ListControl& lista) {
    lista.Clear();
    Llena("Usuarios_Proveedor_Carga", lista,
          "SELECT * FROM Qcpussu WHERE CODIEMPR = " + N(empresa) + " AND CODIUSUA = " + N(usuario) +
              " ORDER BY IDENSUPL",
          [](const ado::Recordset& rs) {
              return Alinea_Izquierda(Texto(rs, "IDENSUPL"), 10) + "  " + Alinea_Izquierda(Texto(rs, "NOMBSUPL"), 38) +
                     Alinea_Izquierda(rs("CODISUPL").Value(), 10);
          });
    return true;
}

bool TConGen::Usuarios_Proveedor_Regis(int32_t empresa, int32_t usuario, forms::ListControl& lista) {
    // One transaction: a failure half-way leaves the user's list as it was.
    return Rutinas::Protege("Usuarios_Proveedor_Regis", [&] {
        ado::Connection& db = TDatCon::ConDat();
        Rutinas::Transaccion tr(db);
        db.Execute("DELETE FROM CP_USSU WHERE CODIEMPR = " + N(empresa) + " AND CODIUSUA = " + N(usuario));
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            const double proveedor = LVelm::Valor_Subcadena(lista.List(i), 51, 10);
            db.Execute("INSERT INTO CP_USSU (CODIEMPR, CODIUSUA, CODISUPL) VALUES (" + N(empresa) + ", " + N(usuario) +
                       ", " + N(static_cast<int64_t>(proveedor)) + ")");
        }
        tr.Commit();
    });
}
