// In-transit items of the cash desk (CA_RELA): a receipt prepared outside the
// cash desk waits here, tied to the register and movement that produced it,
// until a teller settles it with cash or somebody annuls it.
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/sincronizacion.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

using catalogs::N;

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
// A code of a list line: Null written as 0.
std::string Codigo(const ado::Recordset& rs, const char* c) {
    const vb::Variant v = rs(c).Value();
    return v.IsNull() || v.IsEmpty() ? std::string("0") : Rutinas::Como_Texto(v);
}
std::string Texto(const ado::Recordset& rs, const char* c) {
    const vb::Variant v = rs(c).Value();
    return v.IsNull() || v.IsEmpty() ? std::string() : vb::Trim(v.ToString());
}

}  // namespace

bool TConPre2::Recibo_CajaRegistra(int32_t empresa, const std::string& TIPOTRAN, int32_t CODISUCU, int32_t CODICLIE,
                                   int32_t CODIREGI, int32_t CODIACTI, const vb::Variant& CODIDOCU,
                                   const std::string& FECHREGI, double monto, int32_t CODIUSUA,
                                   const std::string& ALAORDEN, int32_t CODIORIG, const std::string& TIPOORIG,
                                   int32_t CODITRAN, int32_t CODITIMO, int16_t nulo) {
    vb::Variant codigo;
    const bool ok = Rutinas::Protege("Recibo_CajaRegistra", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 0 * FROM CA_RELA WHERE CODIEMPR = 0");
        rs.AddNew();
        rs("CODIEMPR").Value(vb::Variant(empresa));
        rs("ESTARELA").Value(vb::Variant(std::string(nulo == 1 ? "N" : "A")));
        rs("CODISUCU").Value(vb::Variant(CODISUCU));
        rs("TIPOTRAN").Value(vb::Variant(TIPOTRAN));
        rs("CODICLIE").Value(vb::Variant(CODICLIE));
        rs("CODIREGI").Value(vb::Variant(CODIREGI));
        rs("CODIACTI").Value(vb::Variant(CODIACTI));
        rs("CODIDOCU").Value(CODIDOCU.IsEmpty() ? vb::Variant(vb::Null) : CODIDOCU);
        rs("FECHREGI").Value(Columnas::Fecha_O_Nulo(vb::Variant(FECHREGI)));
        rs("MONTREGI").Value(vb::Variant(Rutinas::Redondea(monto)));
        rs("ALAORDEN").Value(vb::Variant(vb::Trim(vb::Left(ALAORDEN, 70))));
        rs("CODIUSUA").Value(vb::Variant(CODIUSUA));
        rs("CODITIMO").Value(vb::Variant(CODITIMO));
        if (CODITRAN > 0) rs("CODITRAN").Value(vb::Variant(CODITRAN));
        if (CODIORIG != 0) {
            rs("CODIORIG").Value(vb::Variant(CODIORIG));
            rs("TIPOORIG").Value(vb::Variant(TIPOORIG));
        }
        rs.Update();
        codigo = rs("CODIRELA").Value();
    });
    if (!ok) return false;
    if (Sesion::Usa_Sincronizacion) catalogs::Sincroniza(empresa, "NUE", "CA_RELA", codigo);
    return true;
}

bool TConPre2::Recibo_CajaExiste(int32_t empresa, int32_t sucursal, int32_t CODIACTI, const std::string& TIPOTRAN,
                                 int32_t& CODIRELA) {
    CODIRELA = 0;
    bool hay = false;
    const bool ok = Rutinas::Protege("Recibo_CajaExiste", [&] {
        const std::string q = Rutinas::Duplica_Comillas(TIPOTRAN);
        ado::Recordset rs = catalogs::Abre("SELECT CODIRELA FROM CA_RELA WHERE CODIEMPR = " + N(empresa) +
                                           " AND CODIACTI = " + N(CODIACTI) + " AND TIPOTRAN = '" + q +
                                           "' AND ESTARELA = 'A'" +
                                           (sucursal > 0 ? " AND CODISUCU = " + N(sucursal) : std::string()));
        if (rs.Eof()) return;
        CODIRELA = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIRELA").Value()));
        hay = true;
    });
    return ok && hay;
}

bool TConPre2::Recibo_CajaExiste2(int32_t empresa, int32_t CODIRELA) {
    return Rutinas::Select_Existe("SELECT TOP 1 CODIEMPR FROM CA_RELA WHERE CODIEMPR = " + N(empresa) +
                                  " AND CODIRELA = " + N(CODIRELA) + " AND ESTARELA = 'A' ");
}

bool TConPre2::Recibo_CajaCarga(int32_t empresa, int32_t sucursal, forms::ListControl& lista,
                                const std::string& filtro, int32_t caja, std::string orden) {
    return Rutinas::Protege("Recibo_CajaCarga", [&] {
        lista.Clear();
        std::string extra;
        if (sucursal > 0 && caja > 0)
            extra = " AND (CODISUCU = " + N(sucursal) + " OR CODICAJA =" + N(caja) + ")";
        else if (sucursal > 0)
            extra = " AND CODISUCU = " + N(sucursal);
        if (!vb::Trim(filtro).empty()) extra += " " + filtro;
        if (vb::Trim(orden).empty()) orden = "CODIACTI";
        ado::Recordset rs;
        if (Sesion::Usa_Parametros) {
            std::string sql = "SELECT * FROM Qcarela WHERE CODIEMPR = @CODIEMPR AND ESTARELA = @ESTARELA" + extra +
                              " ORDER BY " + orden;
            std::string decl = "@CODIEMPR INT, @ESTARELA VARCHAR(4)";
            std::string val = "@CODIEMPR = " + N(empresa) + ", @ESTARELA = 'A'";
            if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) vb::Raise(0);
        } else {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM Qcarela WHERE CODIEMPR = " + N(empresa) +
                                          " AND ESTARELA = 'A'" + extra + " ORDER BY " + orden);
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            const double su_caja = LVelm::Valor_Numerico(rs("CODICAJA").Value());
            if (caja > 0 && su_caja > 0 && su_caja != caja) continue;
            const double moneda = LVelm::Valor_Numerico(rs("CODITIMO").Value());
            const std::string prefijo = moneda > 0 ? Texto(rs, "IDENMONE") : std::string("RD$");
            const std::string nombre = !Texto(rs, "NOMBCLIE").empty() && !Texto(rs, "APELCLIE").empty()
                                           ? Texto(rs, "NOMBCLIE") + " " + Texto(rs, "APELCLIE") + " " +
                                                 Texto(rs, "APELCLI2")
                                           : Texto(rs, "ALAORDEN");
            std::string linea = Izq(vb::Variant(prefijo), 5) + Izq(rs("TIPOTRAN").Value(), 4) +
                                Izq(vb::Variant(nombre), 43) +
                                Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(LVelm::Valor_Numerico(
                                                                                   rs("MONTREGI").Value())),
                                                                               "#,###,##0.00")),
                                                        15);
            linea = Izq(vb::Variant(linea), 70);
            linea += Izq(vb::Variant(Codigo(rs, "CODIREGI")), 10) + Izq(vb::Variant(Codigo(rs, "CODIACTI")), 10) +
                     Izq(vb::Variant(Texto(rs, "TIPOTRAN")), 10) + Izq(vb::Variant(Codigo(rs, "CODIORIG")), 10) +
                     Izq(vb::Variant(Texto(rs, "TIPOORIG")), 10);
            linea = Izq(vb::Variant(linea), 120);
            linea += Izq(vb::Variant(Codigo(rs, "CODIRELA")), 10) + Izq(vb::Variant(Codigo(rs, "CODIUSUA")), 10) +
                     Izq(vb::Variant(Codigo(rs, "CODITRAN")), 10) + Izq(vb::Variant(Codigo(rs, "CODISUCU")), 10);
            lista.AddItem(linea);
        }
    });
}

bool TConPre2::Recibo_CajaBorra(int32_t empresa, int32_t CODIRELA, int32_t usuario, const std::string& filtro) {
    const bool ok = Rutinas::Protege("Recibo_CajaBorra", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_RELA WHERE CODIEMPR = " + N(empresa) +
                                           " AND CODIRELA = " + N(CODIRELA) + " AND ESTARELA = 'A'" +
                                           (vb::Trim(filtro).empty() ? std::string() : " " + filtro));
        if (!rs.Eof()) {
            rs("ESTARELA").Value(vb::Variant(std::string("N")));
            rs("USUAANUL").Value(vb::Variant(usuario));
            rs("FECHANUL").Value(vb::Variant(LVelm::Fecha_Servidor()));
            rs.Update();
        }
    });
    if (!ok) return false;
    if (Sesion::Usa_Sincronizacion) catalogs::Sincroniza(empresa, "BOR", "CA_RELA", vb::Variant(CODIRELA));
    return true;
}
