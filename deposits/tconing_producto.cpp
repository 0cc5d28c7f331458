// Contribution products: one CE_TIPO row each, loaded, listed, checked,
// deleted and registered.
#include "deposits/tconing.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "deposits/procedimiento_int.h"
#include "forms/lists.h"
#include "session/sync_registra.h"
#include "vb/strings.h"

using Columnas::Escribe;
using Columnas::Lee;

namespace {

std::string N(long long v) { return std::to_string(v); }
using I = TConIng;

const Columnas::Campo<I> kProducto[] = {
    {"CONCCAOR", &I::TIP_CER_CARORDE},
    {"CONCRCAO", &I::TIP_CER_CARREOR},
    {"CARERNOR", &I::TIP_CER_CARRRNO},
    {"CAREORPA", &I::TIP_CER_CARROPA},
    {"CARECUPL", &I::TIP_CER_CARRCPL},
    {"EXLUATRA", &I::TIP_CER_EXCLUYEAT},
    {"EXCAPORT", &I::TIP_CER_EXCLUYEAP},
    {"DIASATRA", &I::TIP_CER_DIASATRASO},
    {"MONTCABA", &I::TIP_CER_MONTCABA},
    {"BALACABA", &I::TIP_CER_BALACABA},
    {"CONCCABA", &I::TIP_CER_CONCCABA},
    {"CMESSMON", &I::TIP_CER_CMESSMON},
    {"CMESSPOR", &I::TIP_CER_CMESSPOR},
    {"CMESSCON", &I::TIP_CER_CMESSCON},
    {"EXPRATRA", &I::TIP_CER_EXPRATRA},
    {"DIAPRATR", &I::TIP_CER_DIAPRATR},
    {"EVALRANG", &I::TIP_CER_EVALRANG},
    {"CREAPRDE", &I::TIP_CER_CREAPRDE},
    {"PIDEMOAP", &I::TIP_CER_PIDEMOAP},
    {"MONTMIAP", &I::TIP_CER_MONTMIAP},
    {"PERMVMAP", &I::TIP_CER_PERMVMAP},
    {"TIPOCLIE", &I::TIP_CER_TIPOCLIE},
};

// The outputs. An account given empty clears the stored one, except the
// certificates' own account, which only a given account replaces.
std::vector<Columnas::Columna> Salidas(TipoAporta_Valores& v) {
    return {
        {"DESCTIPO", &v.DESCTIPO, Lee::Texto},
        {"CUENCERT", &v.CUENCERT, Lee::Crudo, Escribe::Ninguna},
        {"CUENINAC", &v.cueninac, Lee::Crudo, Escribe::NuloSiNoPositivo},
        {"CUENGAST", &v.CUENGAST, Lee::Crudo, Escribe::NuloSiNoPositivo},
        {"BALAMINI", &v.balamini},
        {"MINIINTE", &v.MiniInte},
        {"TIEMINAC", &v.TIEMINAC},
        {"LIMIRETI", &v.LIMIRETI},
        {"LIMIRESU", &v.LIMIRESU},
        {"CUENDIFE", &v.CUENDIFE, Lee::Crudo, Escribe::NuloSiNoPositivo},
        {"DIVAPOCA", &v.DIVAPOCA},
        {"NOPRCAST", &v.NOPRCAST},
        {"NOAPPRVE", &v.NoApPrVe},
        {"MONTCAAP", &v.montCaap},
        {"CONCCAAP", &v.ConcCaap},
        {"CONCRCAA", &v.ConcRcaa},
        {"EXCLAPOR", &v.EXCLAPOR},
        {"NOAPCLIN", &v.NOAPCLIN},
        {"BALATOPE", &v.BALATOPE},
        {"CUENPROV", &v.CUENPROV},
    };
}

}  // namespace

bool TConIng::TipoAporta_Busca(int32_t Empr, int32_t CODITIPO, TipoAporta_Valores& v) {
    Columnas::Limpia_Campos(Salidas(v));
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kProducto));
    bool hay = false;
    Rutinas::Protege("TipoAporta_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CE_TIPO WHERE CODIEMPR = " + N(Empr) + " AND CODITIPO = " +
                                      N(CODITIPO));
        if (!rs.Eof()) {
            Columnas::Lee_Fila(Salidas(v), rs);
            Columnas::Lee_Fila(Columnas::Enlaza(*this, kProducto), rs);
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConIng::TipoAporta_Busca(int32_t Empr, int32_t CODITIPO, std::string& DESCTIPO) {
    TipoAporta_Valores v;
    const bool hay = TipoAporta_Busca(Empr, CODITIPO, v);
    DESCTIPO = v.DESCTIPO;
    return hay;
}

bool TConIng::TipoAporta_Carga(int32_t Empr, forms::ListControl& Ctipo, const std::string& FILTRO) {
    Ctipo.Clear();
    return Rutinas::Protege("TipoAporta_Carga", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CE_TIPO WHERE CODIEMPR = " + N(Empr) +
                                      (FILTRO.empty() ? std::string() : " AND " + FILTRO));
        for (; !rs.Eof(); rs.MoveNext())
            Ctipo.AddItem(Rutinas::Alinea_Izquierda(rs("DESCTIPO").Value(), 40) +
                          Rutinas::Alinea_Izquierda(rs("CODITIPO").Value(), 10) +
                          Rutinas::Alinea_Izquierda(rs("TIPOCLIE").Value(), 10));
        rs.Close();
    });
}

bool TConIng::TipoAporta_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string ORDER) {
    if (ORDER.empty()) ORDER = "DESCTIPO";
    return Rutinas::Protege("TipoAporta_Consulta", [&] {
        deposits::Enlaza_Consulta(Regis, "SELECT * FROM CE_TIPO " + FILTRO + " ORDER BY " + ORDER);
    });
}

bool TConIng::TipoAporta_Existe(int32_t Empr, const std::string& DESCTIPO, const std::string& FILTRO) {
    bool hay = false;
    Rutinas::Protege("TipoAporta_Existe", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CE_TIPO WHERE CODIEMPR = " + N(Empr) + " AND DESCTIPO = '" +
                                      Rutinas::Duplica_Comillas(DESCTIPO) + "'" +
                                      (vb::Trim(FILTRO).empty() ? std::string() : " AND " + FILTRO));
        hay = !rs.Eof();
        rs.Close();
    });
    return hay;
}

bool TConIng::TipoAporta_Borra(int32_t Empr, int32_t CODITIPO) {
    if (!Rutinas::Protege("TipoAporta_Borra", [&] {
            TDatCon::ConDat().Execute(" DELETE CE_TIPO WHERE CODIEMPR=" + N(Empr) + " AND CODITIPO=" + N(CODITIPO));
        }))
        return false;
    if (Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(Empr, "BOR", "CE_TIPO", vb::Variant(CODITIPO), false);
    return true;
}

bool TConIng::TipoAporta_Registra(int32_t Empr, int32_t& CODITIPO, const TipoAporta_Valores& v) {
    std::string modo;
    const int32_t pedido = CODITIPO;
    const bool hecho = Rutinas::Protege("TipoAporta_Registra", [&] {
        modo = "MOD";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CE_TIPO WHERE CODITIPO = " + N(pedido));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(Empr));
            modo = "NUE";
        }
        TipoAporta_Valores& w = const_cast<TipoAporta_Valores&>(v);  // written from, never changed
        Columnas::Escribe_Fila(Salidas(w), rs);
        if (LVelm::Valor_Numerico(v.CUENCERT) > 0) rs("CUENCERT").Value(v.CUENCERT);
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kProducto), rs);
        rs.Update();
        CODITIPO = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITIPO").Value()));
        rs.Close();
    });
    if (!hecho) return false;
    if (Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(Empr, modo, "CE_TIPO", vb::Variant(CODITIPO), false);
    return true;
}
