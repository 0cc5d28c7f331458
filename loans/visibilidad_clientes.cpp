#include "loans/visibilidad_clientes.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "forms/lists.h"
#include "session/configuracion_usuario.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

Visibilidad::Notifica_Acceso_Denegado g_notifica = nullptr;

std::string N(long long v) { return std::to_string(v); }

void Notifica(std::string_view vista, int32_t clave, int32_t cliente) {
    Rutinas::Protege("NotificacionAccesoEmpleadoDenegado", [&] {
        if (!g_notifica) vb::Raise(5, "No está disponible el aviso de acceso denegado a registros de empleados.");
        g_notifica(vista, clave, cliente, Sesion::Codigo_Usuario);
    });
}

// The customer codes to look at: the two given and those of the list items.
std::vector<int32_t> Clientes(int32_t c1, int32_t c2, forms::ListControl* lista, int32_t posicion, int32_t primera) {
    std::vector<int32_t> r{c1, c2};
    if (lista)
        for (int32_t i = primera < 0 ? 0 : primera; i < lista->ListCount(); ++i)
            r.push_back(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(lista->List(i), posicion, 10))));
    return r;
}

struct Comprobacion {
    const char* permiso;           // the GE_COUS switch
    const char* mensaje_reservado;
    const char* mensaje_empleado;
    bool parametros;               // the session's parameterised statements are honoured
    bool cliente_en_codiclie;      // the older check reads CODICLIE whatever the caller says
};

bool Comprueba(const Comprobacion& c, const char* procedimiento, int32_t clave, const std::string& vista,
               const std::string& campo_clave, const std::string& campo_cliente) {
    bool permitido = false;
    Rutinas::Protege(procedimiento, [&] {
        permitido = false;
        Configuracion_Usuario conf;
        Configuracion_Usuario::Valores valores;
        conf.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, valores);
        const bool prohibido = std::string_view(c.permiso) == "NOPEVINE" ? conf.COUS_NOPEVINE == 1 : valores.NOPEVTRE == 1;

        int32_t cliente = 0;
        if (campo_clave == "CODICLIE" && !c.cliente_en_codiclie) {
            cliente = clave;
        } else {
            ado::Recordset rs;
            const std::string col = c.cliente_en_codiclie ? "CODICLIE" : campo_cliente;
            Rutinas::Acceso_Datos(rs, "SELECT " + col + " FROM " + vista + " WHERE " + campo_clave + " = " + N(clave));
            if (!rs.Eof()) cliente = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs(0).Value())));
            rs.Close();
        }

        if (prohibido && Rutinas::Select_Existe("SELECT 1 FROM GE_CLIE WHERE ACCEEMPL = 1 AND CODICLIE = " + N(cliente))) {
            Notifica(vista, clave, cliente);
            Rutinas::Muestra_Mensaje(c.mensaje_reservado);
            return;
        }

        ado::Recordset rs;
        if (c.parametros && Sesion::Usa_Parametros) {
            std::string sql = "SELECT * FROM QNOEMPL WHERE CODIUSUA = @CODIUSUA";
            std::string decl = "@CODIUSUA INT";
            std::string val = "@CODIUSUA=" + N(Sesion::Codigo_Usuario);
            if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) vb::Raise(0);
        } else {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM QNOEMPL WHERE CODIUSUA = " + N(Sesion::Codigo_Usuario));
        }
        if (rs.Eof()) {  // not an employee
            rs.Close();
            permitido = true;
            return;
        }
        const int32_t propio = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
        rs.Close();
        if (!prohibido || cliente <= 0) {
            permitido = true;
            return;
        }
        bool otro_empleado = false;
        if (c.parametros && Sesion::Usa_Parametros) {
            std::string sql =
                "SELECT * FROM QNOEMPL WHERE ESTAEMPL <> @ESTAEMPL AND CODICLIE = @CODICLIE AND CODICLIE <> @CLIEUSUA";
            std::string decl = "@ESTAEMPL VARCHAR(1), @CODICLIE INT, @CLIEUSUA INT";
            std::string val = "@ESTAEMPL='L', @CODICLIE=" + N(cliente) + ", @CLIEUSUA=" + N(propio);
            if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) vb::Raise(0);
            otro_empleado = !rs.Eof();
            rs.Close();
        } else {
            otro_empleado = Rutinas::Select_Existe("SELECT * FROM QNOEMPL WHERE ESTAEMPL <> 'L' AND CODICLIE = " +
                                                   N(cliente) + " AND CODICLIE <> " + N(propio));
        }
        if (otro_empleado) {
            Notifica(vista, clave, cliente);
            Rutinas::Muestra_Mensaje(c.mensaje_empleado);
            return;
        }
        permitido = true;
    });
    return permitido;
}

}  // namespace

namespace Visibilidad {

void Establece_Notificacion(Notifica_Acceso_Denegado fn) { g_notifica = fn; }

bool VisualizaInst_De_Otro_Empl(int32_t& clave, std::string& vista, std::string& campo_clave,
                                std::string& campo_cliente) {
    if (vb::Trim(vista).empty()) {
        campo_clave = "CODIPRES";
        vista = "QPRPRES";
    }
    if (vb::Trim(campo_cliente).empty()) campo_cliente = "CODICLIE";
    static const Comprobacion c{"NOPEVINE", "No tiene permisos a ver, modificar o crear instrumentos de este cliente.",
                                "No tiene permisos a ver, modificar o crear instrumentos de otros empleados.", true,
                                false};
    return Comprueba(c, "VisualizaInst_De_Otro_Empl", clave, vista, campo_clave, campo_cliente);
}

bool VisualizaIns_Otro_Empl(int32_t& clave, std::string& campo_clave, std::string& vista) {
    if (vb::Trim(vista).empty()) {
        vista = "QPRPRES";
        campo_clave = "CODIPRES";
    }
    static const Comprobacion c{"NOPEVTRE", "No tiene permitido ver información de este cliente.",
                                "No tiene permitido ver información de empleados", false, true};
    return Comprueba(c, "VisualizaIns_Otro_Empl", clave, vista, campo_clave, "CODICLIE");
}

}  // namespace Visibilidad

namespace LVelm {

bool Valida_Acceso_Cliente(int16_t movimiento, int16_t acceso, int32_t cliente1, int32_t cliente2,
                           forms::ListControl* lista, int32_t posicion, int32_t primera) {
    if (posicion == 0) posicion = 101;
    // Without a check asked for nothing is read.
    if (movimiento != 1 && acceso != 1) return true;
    Configuracion_Usuario conf;
    Configuracion_Usuario::Valores v;
    if (!conf.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, v)) return false;
    const int32_t usuario = Sesion::Codigo_Usuario;
    if (movimiento == 1) {
        if (v.NOPERTRA == 1 && Es_Cliente_Propio(usuario, cliente1, cliente2, lista, posicion, primera)) {
            Rutinas::Muestra_Mensaje("Usuario no tiene permiso para movimientos en este registro(Cliente propio)");
            return false;
        }
        if (v.NOPERTRV == 1 && Es_Cliente_Vinculado(usuario, cliente1, cliente2, lista, posicion, primera)) {
            Rutinas::Muestra_Mensaje("Usuario no tiene permiso para movimientos en este registro(Cliente Vinculado)");
            return false;
        }
    }
    if (acceso != 1) return true;
    if (v.NOPECREG == 1 && Es_Cliente_Propio(usuario, cliente1, cliente2, lista, posicion, primera)) {
        Rutinas::Muestra_Mensaje("Usuario no tiene permiso para este registro(Cliente propio)");
        return false;
    }
    if (v.NOPECREV == 1 && Es_Cliente_Vinculado(usuario, cliente1, cliente2, lista, posicion, primera)) {
        Rutinas::Muestra_Mensaje("Usuario no tiene permiso para este registro(Cliente Vinculado)");
        return false;
    }
    return true;
}

bool Es_Cliente_Propio(int32_t usuario, int32_t cliente1, int32_t cliente2, forms::ListControl* lista,
                       int32_t posicion, int32_t primera) {
    bool propio = false;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODICLIE FROM NO_EMPL WHERE CODIUSUA=" + N(usuario) +
                                      " AND ISNULL(CODICLIE,0)>0 ");
        if (rs.Eof()) return;
        const int32_t suyo = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
        rs.Close();
        for (int32_t c : Clientes(cliente1, cliente2, lista, posicion, primera))
            if (c == suyo) propio = true;
    });
    return propio;
}

bool Es_Cliente_Vinculado(int32_t usuario, int32_t cliente1, int32_t cliente2, forms::ListControl* lista,
                          int32_t posicion, int32_t primera) {
    bool vinculado = false;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODIEMPL FROM NO_EMPL WHERE CODIUSUA=" + N(usuario));
        if (rs.Eof()) return;
        const int32_t empleado = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODIEMPL").Value())));
        rs.Close();
        std::string condicion;
        std::vector<int32_t> todos = Clientes(cliente1, cliente2, lista, posicion, primera);
        for (size_t i = 0; i < todos.size(); ++i) {
            if (i < 2 && todos[i] <= 0) continue;
            condicion += (condicion.empty() ? "CODICLIE=" : " OR CODICLIE=") + N(todos[i]);
        }
        if (condicion.empty()) return;
        Rutinas::Acceso_Datos(rs, "SELECT CEDUCLIE, PASACLIE FROM GE_CLIE WHERE " + condicion);
        std::string grupos;
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string g = "((NOMBVINC = '-1') ";
            const std::string cedula = LVelm::Valor_Texto(rs("CEDUCLIE").Value());
            const std::string pasaporte = LVelm::Valor_Texto(rs("PASACLIE").Value());
            if (!cedula.empty() && cedula != "___-_______-_")
                g += " OR CEDUVINC = '" + Rutinas::Duplica_Comillas(cedula) + "'";
            if (!pasaporte.empty()) g += " OR PASAVINC = '" + Rutinas::Duplica_Comillas(pasaporte) + "'";
            g += ")";
            grupos += (grupos.empty() ? "" : " OR ") + g;
        }
        rs.Close();
        if (grupos.empty()) return;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 1 FROM Qnoemvi2 WHERE CODIEMPL=" + N(empleado) + " AND (" + grupos + ")");
        vinculado = !rs.Eof();
        rs.Close();
    });
    return vinculado;
}

}  // namespace LVelm
