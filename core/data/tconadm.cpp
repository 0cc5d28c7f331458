#include "core/data/tconadm.h"

#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

std::string Item(const ado::Recordset& rs, const char* iden, const char* nombre, const char* codigo) {
    const std::string texto = LVelm::Valor_Texto(rs.Fields()(iden).Value()) + " " +
                              LVelm::Valor_Texto(rs.Fields()(nombre).Value());
    return Rutinas::Alinea_Izquierda(vb::Variant(texto), 40) + Rutinas::Alinea_Izquierda(rs.Fields()(codigo).Value(), 10);
}

}  // namespace

TConAdm::TConAdm() : BDConect(ado::Connection::New()), temporal_(ado::Connection::New()) {}

TConAdm::~TConAdm() {
    Rutinas::Sin_Reporte([&] {
        if (BDConect.State() != ado::adStateClosed) BDConect.Close();
    });
    Rutinas::Sin_Reporte([&] {
        if (temporal_.State() != ado::adStateClosed) temporal_.Close();
    });
}

std::string TConAdm::ADMISERV() const { return Sesion::Servidor_Principal; }

bool TConAdm::DBConect_Conecta(std::string_view base, std::string_view temporal, std::string_view servidor) {
    conectada_ = false;
    if (vb::Trim(base).empty() || vb::Trim(servidor).empty()) return false;
    bool abierta = false;
    Rutinas::Sin_Reporte([&] {
        if (!Rutinas::Conecta_Base(BDConect, base, servidor, false)) return;
        if (!Rutinas::Conecta_Base(temporal_, temporal, servidor, false)) return;
        abierta = true;
    });
    conectada_ = abierta;
    return abierta;
}

bool TConAdm::DBConect_EmprConecta(int32_t empresa, ado::Connection* conexion) {
    bool hecho = false;
    Rutinas::Protege("DBConect_EmprConecta", [&] {
        hecho = false;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM AD_EMPR WHERE CODIEMPR = " + std::to_string(empresa));
        if (rs.Eof()) return;
        const vb::Variant emp = rs.Fields()("ADMIEMPR").Value();
        const vb::Variant suc = rs.Fields()("ADMISUCU").Value();
        rs.Close();
        if (!DBConect_Conecta(ADMIBASE(), ADMIBAST(), ADMISERV())) return;
        empresa_admi_ = static_cast<int32_t>(LVelm::Valor_Numerico(emp));
        sucursal_admi_ = static_cast<int32_t>(LVelm::Valor_Numerico(suc));
        if (conexion) *conexion = BDConect;
        hecho = true;
    });
    return hecho;
}

void TConAdm::EmpresaAdmi_Carga(forms::ListControl& lista, std::string_view filtro) {
    lista.Clear();
    if (!conectada_) return;
    Rutinas::Protege("EmpresaAdmi_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM A_EMPRESA " + std::string(filtro) + " ORDER BY IDENEMPR", &BDConect);
        for (; !rs.Eof(); rs.MoveNext()) lista.AddItem(Item(rs, "IDENEMPR", "NOMBEMPR", "CODIEMPR"));
        rs.Close();
    });
}

void TConAdm::SucursalAdmi_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro) {
    lista.Clear();
    if (!conectada_) return;
    Rutinas::Protege("SucursalAdmi_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT * FROM GE_SUCU WHERE CODIEMPR = " + std::to_string(empresa) + " " +
                                  std::string(filtro) + " ORDER BY IDENSUCU",
                              &BDConect);
        for (; !rs.Eof(); rs.MoveNext()) lista.AddItem(Item(rs, "IDENSUCU", "DESCSUCU", "CODISUCU"));
        rs.Close();
    });
}
