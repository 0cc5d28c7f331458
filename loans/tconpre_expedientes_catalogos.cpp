// Dossier catalogs: archive locations (PR_UBEX), instrument kinds (PR_EXIN),
// document types (PR_DOEX) with their details (PR_CODX), and the locations
// and details granted to each user (PR_USUB, PR_USDO; MARCCONT 1 grants).
// Conditions and orders come from the callers with their values quote-doubled.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/strings.h"

using loans::N;

namespace {

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string Cita(std::string_view t) { return "'" + Rutinas::Duplica_Comillas(t) + "'"; }
std::string Texto(const ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }
int16_t Bandera(const ado::Recordset& rs, const char* c) {
    return static_cast<int16_t>(LVelm::Valor_Numerico(rs(c).Value()));
}
std::string Orden(std::string_view orden, const char* defecto) {
    return orden.empty() ? std::string(defecto) : std::string(orden);
}
std::string Con_Y(std::string_view condicion) {
    return vb::Trim(condicion).empty() ? std::string() : " AND " + std::string(condicion);
}

// Clears the control and adds one item per row of the statement.
template <class F>
bool Carga(const char* procedimiento, forms::ListControl& lista, const std::string& sql, F item) {
    return Rutinas::Protege(procedimiento, [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        for (; !rs.Eof(); rs.MoveNext()) lista.AddItem(item(rs));
        rs.Close();
    });
}

bool Existe(const char* procedimiento, const std::string& sql) {
    bool hay = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        hay = !rs.Eof();
        rs.Close();
    });
    return hay;
}

// A position-list item: identifier 10, blank, description 50, blank, padded
// to 100, then the code in 4.
std::string Item_Posicion(const vb::Variant& iden, const vb::Variant& desc, const vb::Variant& codigo) {
    return Izq(vb::Variant(Izq(iden, 10) + " " + Izq(desc, 50) + " "), 100) + Izq(codigo, 4);
}

}  // namespace

bool TConPre::UBEXPRIden_Existe(std::string_view identificador, std::string_view condicion) {
    if (identificador.empty()) return false;
    return Existe("UBEXPRIden_Existe",
                  "SELECT CODIUBEX FROM PR_UBEX WHERE IDENUBEX = " + Cita(identificador) + Con_Y(condicion));
}

bool TConPre::UBEXPRIden_Registra(int32_t empresa, int32_t& codigo, std::string_view identificador,
                                  std::string_view descripcion, int16_t prestamos, int16_t ahorros,
                                  int16_t inversiones, int16_t aportaciones, int16_t custodia) {
    int32_t nuevo = codigo;
    const bool ok = Rutinas::Protege("UBEXPRIden_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_UBEX WHERE CODIUBEX = " + N(codigo));
        if (rs.Eof()) rs.AddNew();
        rs("CODIEMPR").Value(vb::Variant(empresa));
        rs("IDENUBEX").Value(vb::Variant(std::string(identificador)));
        rs("DESCUBEX").Value(vb::Variant(std::string(descripcion)));
        rs("APLIPRES").Value(vb::Variant(prestamos));
        rs("APLIAHOR").Value(vb::Variant(ahorros));
        rs("APLIINVE").Value(vb::Variant(inversiones));
        rs("APLIAPOR").Value(vb::Variant(aportaciones));
        rs("UBICCUST").Value(vb::Variant(custodia));
        rs.Update();
        nuevo = vb::CLng(rs("CODIUBEX").Value());
        rs.Close();
    });
    if (ok) codigo = nuevo;
    return ok;
}

bool TConPre::UBEXPRIden_Busca(std::string_view tabla, int32_t& codigo, std::string& identificador,
                               std::string& descripcion, int16_t& prestamos, int16_t& ahorros, int16_t& inversiones,
                               int16_t& aportaciones, int16_t& custodia, std::string_view condicion) {
    identificador.clear();
    descripcion.clear();
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("UBEXPRIden_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM " + std::string(tabla) + " WHERE CODIUBEX = " + N(codigo) +
                                      std::string(condicion));
        if (!rs.Eof()) {
            identificador = Texto(rs, "IDENUBEX");
            descripcion = Texto(rs, "DESCUBEX");
            prestamos = Bandera(rs, "APLIPRES");
            ahorros = Bandera(rs, "APLIAHOR");
            inversiones = Bandera(rs, "APLIINVE");
            aportaciones = Bandera(rs, "APLIAPOR");
            custodia = Bandera(rs, "UBICCUST");
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPre::UBEXPRIden_BuscaId(int32_t& codigo, std::string& identificador, std::string& descripcion,
                                 std::string_view condicion) {
    bool hallado = false;
    const std::string buscado = identificador;
    Rutinas::Protege("UBEXPRIden_BuscaId", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_UBEX WHERE IDENUBEX = " + Cita(buscado) + std::string(condicion));
        if (!rs.Eof()) {
            codigo = vb::CLng(rs("CODIUBEX").Value());
            identificador = Texto(rs, "IDENUBEX");
            descripcion = Texto(rs, "DESCUBEX");
            hallado = true;
        }
        rs.Close();
    });
    if (!hallado) {
        codigo = 0;
        descripcion.clear();
    }
    return hallado;
}

bool TConPre::UBEXPRIden_Buscacod(int32_t& codigo, std::string& identificador, std::string& descripcion) {
    identificador.clear();
    descripcion.clear();
    if (codigo == 0) return false;
    bool hallado = false;
    Rutinas::Protege("UBEXPRIden_Buscacod", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_UBEX WHERE CODIUBEX = " + N(codigo));
        if (!rs.Eof()) {
            identificador = vb::Trim(Texto(rs, "IDENUBEX"));
            descripcion = vb::Trim(Texto(rs, "DESCUBEX"));
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPre::UBEXPRIden_Carga(forms::ListControl& lista, std::string_view condicion, std::string_view orden) {
    return Carga("UBEXPRIden_Carga", lista,
                 "SELECT * FROM PR_UBEX " + std::string(condicion) + " ORDER BY " + Orden(orden, "CODIUBEX, DESCUBEX"),
                 [](const ado::Recordset& rs) { return Izq(rs("DESCUBEX").Value(), 40) + Izq(rs("CODIUBEX").Value(), 10); });
}

bool TConPre::DOEXPRIden_Existe(std::string_view identificador, std::string_view condicion,
                                std::string_view tipo_instrumento) {
    if (identificador.empty()) return false;
    return Existe("DOEXPRIden_Existe", "SELECT CODIDOEX FROM PR_DOEX WHERE IDENDOEX = " + Cita(identificador) +
                                           " AND TIPOINST = " + Cita(tipo_instrumento) + Con_Y(condicion));
}

bool TConPre::DOEXPRIden_Registra(int32_t& codigo, std::string_view identificador, std::string_view descripcion,
                                  std::string_view tipo_instrumento) {
    int32_t nuevo = codigo;
    const bool ok = Rutinas::Protege("DOEXPRIden_Registra", [&] {
        ado::Recordset pos;
        Rutinas::Acceso_Datos(pos, "SELECT MAX(POSIORDE) FROM PR_DOEX WHERE TIPOINST = " + Cita(tipo_instrumento));
        const double siguiente = (pos.Eof() ? 0 : LVelm::Valor_Numerico(pos(0).Value())) + 1;
        pos.Close();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_DOEX WHERE CODIDOEX = " + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            rs("POSIORDE").Value(vb::Variant(static_cast<int32_t>(siguiente)));
            rs("NOMBCARP").Value(vb::Variant(std::string(descripcion)));
        }
        rs("IDENDOEX").Value(vb::Variant(std::string(identificador)));
        rs("DESCDOEX").Value(vb::Variant(std::string(descripcion)));
        rs("TIPOINST").Value(vb::Variant(std::string(tipo_instrumento)));
        rs.Update();
        nuevo = vb::CLng(rs("CODIDOEX").Value());
        rs.Close();
    });
    if (ok) codigo = nuevo;
    return ok;
}

bool TConPre::DOEXPRIden_DetalleRegistra(int32_t tipo, forms::ListControl& lista) {
    return Rutinas::Protege("DOEXPRIden_DetalleRegistra", [&] {
        ado::Connection& db = TDatCon::ConDat();
        db.Execute("UPDATE PR_CODX SET POSIORDE = -1 WHERE CODIDOEX = " + N(tipo));
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            const std::string item = lista.List(i);
            const std::string descripcion = LVelm::Subcadena(item, 12, 50, true);
            const int32_t detalle = static_cast<int32_t>(LVelm::Valor_Subcadena(item, 101, 4));
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_CODX WHERE CODIDOEX = " + N(tipo) +
                                          " AND CODICODX = " + N(detalle));
            if (rs.Eof()) {
                rs.AddNew();
                rs("CODIDOEX").Value(vb::Variant(tipo));
                rs("NOMBCARP").Value(vb::Variant(descripcion));
            }
            rs("IDENCODX").Value(vb::Variant(LVelm::Subcadena(item, 1, 10, true)));
            rs("DESCCODX").Value(vb::Variant(descripcion));
            rs("POSIORDE").Value(vb::Variant(i));
            rs.Update();
            rs.Close();
        }
        db.Execute("DELETE FROM PR_CODX WHERE CODIDOEX = " + N(tipo) + " AND POSIORDE = -1");
    });
}

bool TConPre::DOEXPRIden_Borra(int32_t tipo) {
    if (!DOEXPRIden_DetalleBorra(tipo)) {
        Rutinas::Muestra_Mensaje("El detalle no ha podido eliminarse");
        return false;
    }
    int32_t borrados = 0;
    Rutinas::Protege("DOEXPRIden_Borra", [&] {
        TDatCon::ConDat().Execute("DELETE FROM PR_DOEX WHERE CODIDOEX = " + N(tipo), borrados);
    });
    return borrados > 0;
}

bool TConPre::DOEXPRIden_DetalleBorra(int32_t tipo) {
    int32_t borrados = 0;
    Rutinas::Protege("DOEXPRIden_DetalleBorra", [&] {
        TDatCon::ConDat().Execute("DELETE FROM PR_CODX WHERE CODIDOEX = " + N(tipo), borrados);
    });
    return borrados > 0;
}

bool TConPre::DOEXPRIden_Busca(std::string_view tabla, std::string_view, std::string_view, std::string_view,
                               int32_t codigo, std::string& identificador, std::string& descripcion,
                               std::string_view tipo_instrumento) {
    identificador.clear();
    descripcion.clear();
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("DOEXPRIden_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM " + std::string(tabla) + " WHERE CODIDOEX = " + N(codigo) +
                                      " AND TIPOINST = " + Cita(tipo_instrumento));
        if (!rs.Eof()) {
            identificador = Texto(rs, "IDENDOEX");
            descripcion = Texto(rs, "DESCDOEX");
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPre::DOEXPRIden_Carga(forms::ListControl& lista, std::string_view condicion, std::string_view orden) {
    return Carga("DOEXPRIden_Carga", lista,
                 "SELECT * FROM PR_DOEX " + std::string(condicion) + " ORDER BY " + Orden(orden, "CODIDOEX, DESCDOEX"),
                 [](const ado::Recordset& rs) {
                     return Izq(rs("DESCDOEX").Value(), 40) + Izq(rs("CODIDOEX").Value(), 10) +
                            Izq(rs("NOMBCARP").Value(), 40);
                 });
}

bool TConPre::DOEXPRIden_CargaPos(std::string_view condicion, forms::ListControl& lista) {
    return Carga("DOEXPRIden_CargaPos", lista,
                 "SELECT * FROM [PR_DOEX] " + std::string(condicion) + " ORDER BY POSIORDE ASC",
                 [](const ado::Recordset& rs) {
                     return Item_Posicion(rs("IDENDOEX").Value(), rs("DESCDOEX").Value(), rs("CODIDOEX").Value());
                 });
}

bool TConPre::DOEXPRIden_RegistraPos(int32_t tipo, int32_t posicion) {
    return Rutinas::Protege("DOEXPRIden_RegistraPos", [&] {
        TDatCon::ConDat().Execute("UPDATE PR_DOEX SET POSIORDE = " + N(posicion) + " WHERE CODIDOEX = " + N(tipo));
    });
}

bool TConPre::DOEXPRIden_DetalleCarga(int32_t tipo, forms::ListControl& lista) {
    return Carga("DOEXPRIden_DetalleCarga", lista,
                 "SELECT * FROM PR_CODX WHERE CODIDOEX = " + N(tipo) + " ORDER BY POSIORDE",
                 [](const ado::Recordset& rs) {
                     return Item_Posicion(rs("IDENCODX").Value(), rs("DESCCODX").Value(), rs("CODICODX").Value());
                 });
}

bool TConPre::DOEXPRIden_DetalleCargaCbo(forms::ListControl& lista, std::string_view condicion,
                                         std::string_view orden) {
    return Carga("DOEXPRIden_DetalleCargaCbo", lista,
                 "SELECT * FROM PR_CODX " + std::string(condicion) + " ORDER BY " + Orden(orden, "CODICODX,DESCCODX"),
                 [](const ado::Recordset& rs) {
                     return Izq(rs("DESCCODX").Value(), 40) + Izq(rs("CODICODX").Value(), 10) +
                            Izq(rs("NOMBCARP").Value(), 40);
                 });
}

bool TConPre::PrestamoExpediente_InstrumentoCarga(forms::ListControl& lista, std::string_view condicion,
                                                  std::string_view orden) {
    return Carga("PrestamoExpediente_InstrumentoCarga", lista,
                 "SELECT * FROM PR_EXIN " + std::string(condicion) + " ORDER BY " + Orden(orden, "TIPOINST, DESCINST"),
                 [](const ado::Recordset& rs) { return Texto(rs, "TIPOINST") + "-" + Izq(rs("DESCINST").Value(), 40); });
}

bool TConPre::UbicacionUsuario_Carga(int32_t empresa, int32_t usuario, std::string& ubicaciones) {
    return Rutinas::Protege("UbicacionUsuario_Carga", [&] {
        ubicaciones.clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODIUBEX FROM PR_USUB WHERE CODIEMPR = " + N(empresa) +
                                      " AND CODIUSUA = " + N(usuario) + " AND ISNULL(MARCCONT, 0) = 1");
        for (; !rs.Eof(); rs.MoveNext())
            ubicaciones += (ubicaciones.empty() ? "" : ",") + LVelm::Valor_Texto(rs(0).Value(), true);
        rs.Close();
    });
}

bool TConPre::TipoConDocUsuario_Carga(int32_t empresa, int32_t usuario, std::string_view tipo_instrumento,
                                      std::string& tipos, std::string& detalles) {
    auto junta = [](std::string& texto, const ado::Recordset& rs) {
        texto += (texto.empty() ? "" : ",") + LVelm::Valor_Texto(rs(0).Value(), true);
    };
    return Rutinas::Protege("TipoConDocUsuario_Carga", [&] {
        std::string t = tipos, d = detalles;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT DISTINCT X.CODIDOEX FROM PR_USDO U INNER JOIN PR_CODX X ON X.CODICODX = "
                                  "U.CODICODX INNER JOIN PR_DOEX D ON D.CODIDOEX = X.CODIDOEX WHERE U.CODIEMPR = " +
                                      N(empresa) + " AND U.CODIUSUA = " + N(usuario) +
                                      " AND ISNULL(U.MARCCONT, 0) = 1 AND D.TIPOINST = " + Cita(tipo_instrumento) +
                                      " ORDER BY X.CODIDOEX");
        for (; !rs.Eof(); rs.MoveNext()) junta(t, rs);
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT CODICODX FROM PR_USDO WHERE CODIEMPR = " + N(empresa) + " AND CODIUSUA = " +
                                      N(usuario) + " AND ISNULL(MARCCONT, 0) = 1");
        for (; !rs.Eof(); rs.MoveNext()) junta(d, rs);
        rs.Close();
        tipos = t;
        detalles = d;
    });
}
