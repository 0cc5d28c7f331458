#include "session/usuarios.h"

#include <string>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "session/clave_usuario.h"
#include "vb/strings.h"
#include "vb/variant.h"

int32_t TConUsu::UsuMaster() {
    int32_t codigo = 0;
    Rutinas::Protege("UsuMaster", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM SE_USUA ORDER BY CODIUSUA ");
        if (!rs.Eof()) codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs.Fields()("CODIUSUA").Value()));
    });
    return codigo;
}

void TConUsu::Usuario_Carga(forms::ComboBox& combo, std::string_view filtro, std::string_view orden,
                            int16_t agrega_login) {
    const std::string por = orden.empty() ? std::string("CODIUSUA, NOMBUSUA") : std::string(orden);
    const int32_t maestro = UsuMaster();
    combo.Clear();
    Rutinas::Protege("Usuario_Carga", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qausuemp " + std::string(filtro) + " ORDER BY " + por);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs.Fields()("CODIUSUA").Value()));
            if (codigo == maestro) continue;
            std::string item = Rutinas::Alinea_Izquierda(rs.Fields()("NOMBUSUA").Value(), 40) +
                               Rutinas::Alinea_Izquierda(vb::Variant(std::to_string(codigo)), 10);
            if (agrega_login == 1) item += LVelm::Valor_Texto(rs.Fields()("IDENUSUA").Value());
            combo.AddItem(item);
        }
    });
}

bool TConUsu::Usuario_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    std::string por = vb::Trim(orden);
    if (por.empty()) por = "IDENUSUA, NOMBUSUA";
    return Rutinas::Protege("Usuario_Consulta", [&] {
        control.RecordSource = "SELECT * FROM Qadusem " + std::string(filtro) + " ORDER BY " + por;
        Rutinas::Acceso_Tabla(control);
        ado::Recordset rs = control.Recordset();
        if (!rs.IsNothing()) rs.ActiveConnection(ado::Connection());
    });
}

void TConUsu::Usuario_Informacion(const vb::Variant& codigo) {
    USU_NOM.clear();
    USU_TIPO = 0;
    const int32_t n = static_cast<int32_t>(LVelm::Valor_Numerico(codigo));
    Rutinas::Protege("Usuario_Informacion", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM SE_USUA WHERE CODIUSUA=" + std::to_string(n));
        if (rs.Eof()) return;
        USU_NOM = LVelm::Valor_Texto(rs.Fields()("NOMBUSUA").Value());
        USU_TIPO = static_cast<int16_t>(LVelm::Valor_Numerico(rs.Fields()("TIPOUSUA").Value()));
    });
}

void TConUsu::Busca_DatosUsuario(int32_t codigo, std::string& login, std::string& nombre) {
    login.clear();
    nombre.clear();
    Rutinas::Protege("Busca_DatosUsuario", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM SE_USUA WHERE CODIUSUA = " + std::to_string(codigo));
        if (rs.Eof()) return;
        login = LVelm::Valor_Texto(rs.Fields()("IDENUSUA").Value());
        nombre = LVelm::Valor_Texto(rs.Fields()("NOMBUSUA").Value());
    });
}

int32_t TConUsu::Usuario_BuscaClav(std::string_view login, std::string_view clave) {
    int32_t codigo = 0;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs;
        std::string sql = "SELECT CODIUSUA FROM SE_USUA WHERE IDENUSUA = @IDENUSUA AND CLAVUSUA = @CLAVUSUA";
        std::string decl = "@IDENUSUA VARCHAR(60), @CLAVUSUA VARCHAR(60)";
        std::string valores = "@IDENUSUA='" + Rutinas::Duplica_Comillas(login) + "', @CLAVUSUA='" +
                              Rutinas::Duplica_Comillas(LVelm::Codifica_Clave(Rutinas::Duplica_Comillas(clave))) + "'";
        Rutinas::Acceso_Datos(rs, Rutinas::Lote_Parametros(sql, decl, valores, false));
        if (!rs.Eof()) codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs.Fields()("CODIUSUA").Value()));
    });
    Rutinas::Err().Clear();
    return codigo;
}

bool TConUsu::HistoricoCambioClave_Registra(std::string_view login, std::string_view clave, std::string_view anterior,
                                            std::string_view fecha) {
    return Rutinas::Protege("HistoricoCambioClave_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 0 * FROM SE_HCLU ");
        rs.AddNew();
        rs.Fields()("IDENUSUA").Value(vb::Variant(std::string(login)));
        rs.Fields()("CLAVUSUA").Value(vb::Variant(std::string(clave)));
        rs.Fields()("CLAVANTE").Value(vb::Variant(std::string(anterior)));
        rs.Fields()("FECHCARE").Value(vb::Variant(std::string(fecha)));
        rs.Update();
    });
}
