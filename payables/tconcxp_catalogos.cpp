// The payables catalogues: payment terms enabled for payables, transaction
// classes, zones with their provinces, and the withholdings catalogue.
#include "payables/tconcxp.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/tdatcon.h"
#include "core/errors/auditoria.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Hay_Fila;
using catalogs::N;
using catalogs::Q;
using Rutinas::Alinea_Izquierda;
using Columnas::Lee;

namespace {

vb::Variant V(const std::string& s) { return vb::Variant(s); }

// Digits of a code column as trimmed text ("0" for Null).
std::string Digitos(const ado::Recordset& rs, const char* columna) {
    return vb::Format(catalogs::Numero(rs, columna), "0");
}

// "<sql> ORDER BY <orden>", the default order written back when empty.
bool Consulta_Ordenada(const char* procedimiento, forms::DataControl& Regis, const std::string& sql,
                       const std::string& FILTRO, std::string& ORDEN, const char* defecto) {
    if (ORDEN.empty()) ORDEN = defecto;
    return catalogs::Consulta(procedimiento, Regis, sql + FILTRO + " ORDER BY " + ORDEN);
}

std::string Clase_Item(const ado::Recordset& rs) {
    return Alinea_Izquierda(V(catalogs::Texto(rs, "IDENCLTR") + "  " + catalogs::Texto(rs, "DESCCLTR")), 40);
}

}  // namespace

// ---- Payment terms --------------------------------------------------------------

bool TConCxp::Cond_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN) {
    return Consulta_Ordenada("Cond_Consulta", Regis,
                             "SELECT CP_COND.*, GE_COND.DESCCOND, GE_COND.DIASFACT FROM CP_COND INNER JOIN GE_COND ON "
                             "CP_COND.CODICOND = GE_COND.CODICOND ",
                             FILTRO, ORDEN, "DESCCOND");
}

bool TConCxp::Cond_Registra(int32_t EMPRESA, int32_t CODICOND) {
    return catalogs::Guarda("Cond_Registra",
                            "SELECT * FROM CP_COND WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICOND = " + N(CODICOND),
                            [&](ado::Recordset& rs, bool) {
                                rs("CODIEMPR") = vb::Variant(EMPRESA);
                                rs("CODICOND") = vb::Variant(CODICOND);
                            });
}

bool TConCxp::Cond_Borra(int32_t EMPRESA, int32_t CODICOND) {
    return catalogs::Borra("Cond_Borra",
                           "SELECT * FROM CP_COND WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICOND = " + N(CODICOND));
}

void TConCxp::Cond_Carga(int32_t EMPRESA, forms::ListControl& Combo) {
    catalogs::Llena("Cond_Carga", Combo,
                    "SELECT CP_COND.*, GE_COND.DESCCOND, GE_COND.DIASFACT FROM CP_COND INNER JOIN GE_COND ON "
                    "CP_COND.CODICOND = GE_COND.CODICOND WHERE CP_COND.CODIEMPR = " +
                        N(EMPRESA) + " ORDER BY GE_COND.DIASFACT",
                    [](const ado::Recordset& rs) {
                        return Alinea_Izquierda(rs("DESCCOND").Value(), 40) + Digitos(rs, "CODICOND");
                    });
}

// ---- Transaction classes --------------------------------------------------------

bool TConCxp::ClasTran_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN) {
    return Consulta_Ordenada("ClasTran_Consulta", Regis, "SELECT * FROM [CP_CLTR] ", FILTRO, ORDEN, "DESCCLTR");
}

bool TConCxp::ClasTran_Busca(int32_t EMPRESA, int32_t CODICLTR, std::string& DESCRIPCION, std::string& TIPOTRAN,
                             double& RANGO1, double& RANGO2, std::string& IDENTIFICADOR, int16_t& OBLIGNCF,
                             int32_t& CUENPAGG, int32_t& CUENOTRO) {
    DESCRIPCION.clear();
    TIPOTRAN.clear();
    if (CODICLTR <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("ClasTran_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_CLTR WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICLTR = " +
                                 N(CODICLTR));
        if (Hay_Fila(rs)) {
            const Columnas::Columna columnas[] = {
                {"DESCCLTR", &DESCRIPCION, Lee::Texto}, {"TIPOTRAN", &TIPOTRAN, Lee::Texto},
                {"RANGMON1", &RANGO1, Lee::Numero},     {"RANGMON2", &RANGO2, Lee::Numero},
                {"IDENCLTR", &IDENTIFICADOR, Lee::Texto}, {"OBLIGNCF", &OBLIGNCF, Lee::Numero},
                {"CUENPAGG", &CUENPAGG, Lee::Numero},   {"CUENOTRO", &CUENOTRO, Lee::Numero},
            };
            Columnas::Lee_Fila(columnas, rs);
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

bool TConCxp::ClasTran_Existe(const std::string& IDENTIFICADOR, const std::string& FILTRO) {
    if (IDENTIFICADOR.empty()) return false;
    const std::string condicion = vb::Trim(FILTRO).empty() ? std::string() : " AND " + FILTRO;
    return catalogs::Existe("ClasTran_Existe",
                            "SELECT * FROM CP_CLTR WHERE IDENCLTR = " + Q(IDENTIFICADOR) + " " + condicion);
}

bool TConCxp::ClasTran_Registra(int32_t EMPRESA, int32_t& CODICLTR, const std::string& DESCRIPCION,
                                const std::string& TIPOTRAN, double RANGO1, double RANGO2,
                                const std::string& IDENTIFICADOR, int16_t OBLIGNCF, int32_t CUENPAGG,
                                int32_t CUENOTRO) {
    return catalogs::Guarda("ClasTran_Registra",
                            "SELECT * FROM CP_CLTR WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICLTR = " + N(CODICLTR),
                            [&](ado::Recordset& rs, bool nuevo) {
                                if (nuevo) rs("CODIEMPR") = vb::Variant(EMPRESA);
                                rs("IDENCLTR") = V(IDENTIFICADOR);
                                rs("DESCCLTR") = V(DESCRIPCION);
                                rs("TIPOTRAN") = V(TIPOTRAN);
                                rs("RANGMON1") = vb::Variant(RANGO1);
                                rs("RANGMON2") = vb::Variant(RANGO2);
                                rs("OBLIGNCF") = vb::Variant(OBLIGNCF);
                                rs("CUENPAGG") = vb::Variant(CUENPAGG);
                                rs("CUENOTRO") = vb::Variant(CUENOTRO);
                            });
}

bool TConCxp::ClasTran_Borra(int32_t EMPRESA, int32_t CODICLTR) {
    return catalogs::Borra("ClasTran_Borra",
                           "SELECT * FROM CP_CLTR WHERE CODIEMPR = " + N(EMPRESA) + " AND CODICLTR = " + N(CODICLTR));
}

void TConCxp::ClasTran_Carga(int32_t EMPRESA, forms::ListControl& Combo, const std::string& FILTRO) {
    catalogs::Llena("ClasTran_Carga", Combo,
                    "SELECT * FROM CP_CLTR WHERE CODIEMPR = " + N(EMPRESA) + FILTRO + " ORDER BY IDENCLTR",
                    [](const ado::Recordset& rs) { return Clase_Item(rs) + Digitos(rs, "CODICLTR"); });
}

void TConCxp::ClasTran_Carga2(int32_t EMPRESA, forms::ListControl& Combo, const std::string& FILTRO) {
    catalogs::Llena("ClasTran_Carga2", Combo,
                    "SELECT * FROM CP_CLTR WHERE CODIEMPR = " + N(EMPRESA) + FILTRO + " ORDER BY IDENCLTR",
                    [](const ado::Recordset& rs) {
                        return Clase_Item(rs) + Alinea_Izquierda(V(Digitos(rs, "CODICLTR")), 10) +
                               Alinea_Izquierda(V(Digitos(rs, "OBLIGNCF")), 10) +
                               Alinea_Izquierda(V(Digitos(rs, "CUENPAGG")), 10) +
                               Alinea_Izquierda(V(Digitos(rs, "CUENOTRO")), 10);
                    });
}

// ---- Zones ----------------------------------------------------------------------

bool TConCxp::Zona_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDEN) {
    return Consulta_Ordenada("Zona_Consulta", Regis, "SELECT * FROM [CP_ZONA] ", FILTRO, ORDEN, "CODIZONA");
}

bool TConCxp::Zona_Busca(int32_t& CODIZONA, std::string& IDENTIFICADOR, std::string& DESCRIPCION) {
    DESCRIPCION.clear();
    bool hallado = false;
    Rutinas::Protege("Zona_Busca", [&] {
        ado::Recordset rs = Abre(CODIZONA > 0 ? "SELECT * FROM CP_ZONA WHERE CODIZONA = " + N(CODIZONA)
                                              : "SELECT * FROM CP_ZONA WHERE IDENZONA = " + Q(IDENTIFICADOR));
        if (Hay_Fila(rs)) {
            const Columnas::Columna columnas[] = {
                {"CODIZONA", &CODIZONA, Lee::Numero},
                {"IDENZONA", &IDENTIFICADOR, Lee::Texto},
                {"DESCZONA", &DESCRIPCION, Lee::Texto},
            };
            Columnas::Lee_Fila(columnas, rs);
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

bool TConCxp::Zona_Existe(const std::string& IDENTIFICADOR) {
    if (IDENTIFICADOR.empty()) return false;
    return catalogs::Existe("Zona_Existe", "SELECT * FROM CP_ZONA WHERE IDENZONA = " + Q(IDENTIFICADOR));
}

bool TConCxp::Zona_Registra(int32_t& CODIZONA, const std::string& IDENTIFICADOR, const std::string& DESCRIPCION) {
    return catalogs::Guarda(
        "Zona_Registra", "SELECT * FROM CP_ZONA WHERE CODIZONA = " + N(CODIZONA),
        [&](ado::Recordset& rs, bool) {
            rs("IDENZONA") = V(IDENTIFICADOR);
            rs("DESCZONA") = V(DESCRIPCION);
        },
        &CODIZONA, "CODIZONA");
}

bool TConCxp::Zona_Borra(int32_t CODIZONA) {
    const std::string sql = "SELECT * FROM CP_ZONA WHERE CODIZONA = " + N(CODIZONA);
    if (!catalogs::Existe("Zona_Borra", sql)) return false;
    Rutinas::Registra_Monitor("CP_ZONA", "B", "I");
    const bool r = catalogs::Borra("Zona_Borra", sql);
    Rutinas::Registra_Monitor("CP_ZONA", "B", "F");
    return r;
}

void TConCxp::Zona_Carga(forms::ListControl& Combo, const std::string& FILTRO) {
    catalogs::Llena("Zona_Carga", Combo, "SELECT * FROM CP_ZONA " + FILTRO + " ORDER BY IDENZONA",
                    [](const ado::Recordset& rs) {
                        return Alinea_Izquierda(rs("IDENZONA").Value(), 10) +
                               Alinea_Izquierda(rs("DESCZONA").Value(), 50) + catalogs::Texto(rs, "CODIZONA");
                    });
}

bool TConCxp::Zona_DetaCarga(int32_t CODIZONA, forms::ListControl& Lista) {
    catalogs::Llena("Zona_DetaCarga", Lista, "SELECT * FROM Qcpdezo WHERE CODIZONA = " + N(CODIZONA),
                    [](const ado::Recordset& rs) {
                        return Alinea_Izquierda(V(Alinea_Izquierda(V(catalogs::Texto(rs, "IDENPROV", true)), 10) +
                                                  Alinea_Izquierda(V(catalogs::Texto(rs, "DESCPROV", true)), 30)),
                                                100) +
                               Alinea_Izquierda(rs("CODIPROV").Value(), 10);
                    });
    return true;
}

bool TConCxp::Zona_DetaRegis(int32_t CODIZONA, forms::ListControl& Lista) {
    return Rutinas::Protege("Zona_DetaRegis", [&] {
        TDatCon::ConDat().Execute("DELETE FROM CP_ZODE WHERE CODIZONA=" + N(CODIZONA));
        ado::Recordset rs = Abre("SELECT * FROM CP_ZODE WHERE CODIZONA = " + N(CODIZONA));
        for (int32_t i = 0; i < Lista.ListCount(); ++i) {
            rs.AddNew();
            rs("CODIZONA") = vb::Variant(CODIZONA);
            // The ten characters from position 100: a blank, then the code.
            rs("CODIPROV") = vb::Variant(vb::Val(LVelm::Subcadena(Lista.List(i), 100, 10)));
            rs.Update();
        }
        catalogs::Cierra(rs);
    });
}

// ---- Withholdings catalogue -----------------------------------------------------

bool TConCxp::Retenciones_Consulta(forms::DataControl& Regis, const std::string& FILTRO, const std::string& ORDEN) {
    return catalogs::Consulta("Retenciones_Consulta", Regis,
                              "SELECT * FROM CP_RETE " + FILTRO + (ORDEN.empty() ? "" : " ORDER BY " + ORDEN));
}

bool TConCxp::Retenciones_Busca(int32_t EMPRESA, int32_t CODIRETE, std::string& IDENTIFICADOR,
                                std::string& DESCRIPCION, double& PORCENTAJE, int32_t& CUENTA, double& MONTO,
                                int16_t& TIPO, vb::Variant& CLASE, int32_t& CUENGAST, int16_t& ESIMPUSR) {
    IDENTIFICADOR.clear();
    DESCRIPCION.clear();
    PORCENTAJE = 0;
    CUENTA = 0;
    MONTO = 0;
    TIPO = 0;
    CLASE = vb::Variant(vb::Null);
    if (CODIRETE <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("Retenciones_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_RETE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODIRETE = " +
                                 N(CODIRETE));
        if (Hay_Fila(rs)) {
            const Columnas::Columna columnas[] = {
                {"IDENRETE", &IDENTIFICADOR, Lee::Texto}, {"DESCRETE", &DESCRIPCION, Lee::Texto},
                {"PORCRETE", &PORCENTAJE, Lee::Numero},   {"CUENRETE", &CUENTA, Lee::Numero},
                {"MONTRETE", &MONTO, Lee::Numero},        {"TIPORETE", &TIPO, Lee::Numero},
                {"CODICLTR", &CLASE, Lee::Crudo},         {"CUENGAST", &CUENGAST, Lee::Numero},
                {"ESIMPUSR", &ESIMPUSR, Lee::Numero},
            };
            Columnas::Lee_Fila(columnas, rs);
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

bool TConCxp::Retenciones_BuscaID(int32_t EMPRESA, int32_t& CODIRETE, std::string& IDENTIFICADOR,
                                  std::string& DESCRIPCION, double& PORCENTAJE, int32_t& CUENTA, double& MONTO,
                                  int16_t& TIPO, vb::Variant& CLASE) {
    CODIRETE = 0;
    DESCRIPCION.clear();
    PORCENTAJE = 0;
    CUENTA = 0;
    MONTO = 0;
    TIPO = 0;
    CLASE = vb::Variant(vb::Null);
    if (IDENTIFICADOR.empty()) return false;
    return Rutinas::Protege("Retenciones_BuscaID", [&] {
        ado::Recordset rs = Abre("SELECT * FROM CP_RETE WHERE CODIEMPR = " + N(EMPRESA) + " AND IDENRETE = " +
                                 Q(IDENTIFICADOR));
        if (Hay_Fila(rs)) {
            const Columnas::Columna columnas[] = {
                {"CODIRETE", &CODIRETE, Lee::Numero},   {"IDENRETE", &IDENTIFICADOR, Lee::Texto},
                {"DESCRETE", &DESCRIPCION, Lee::Texto}, {"PORCRETE", &PORCENTAJE, Lee::Numero},
                {"CUENRETE", &CUENTA, Lee::Numero},     {"MONTRETE", &MONTO, Lee::Numero},
                {"TIPORETE", &TIPO, Lee::Numero},       {"CODICLTR", &CLASE, Lee::Crudo},
            };
            Columnas::Lee_Fila(columnas, rs);
        }
        catalogs::Cierra(rs);
    });
}

void TConCxp::Retenciones_CargaCombo(forms::ListControl& Combo, int32_t EMPRESA) {
    catalogs::Llena("Retenciones_CargaCombo", Combo,
                    "SELECT * FROM CP_RETE " + (EMPRESA > 0 ? "WHERE CODIEMPR = " + N(EMPRESA) : std::string()) +
                        " ORDER BY DESCRETE",
                    [](const ado::Recordset& rs) {
                        return Alinea_Izquierda(V(catalogs::Texto(rs, "IDENRETE") + " " +
                                                  catalogs::Texto(rs, "DESCRETE")),
                                                40) +
                               Alinea_Izquierda(V(" " + Digitos(rs, "CODIRETE")), 10);
                    });
}

bool TConCxp::Retenciones_Existe(int32_t /*EMPRESA*/, const std::string& IDENTIFICADOR, const std::string& FILTRO) {
    if (IDENTIFICADOR.empty()) return false;
    return catalogs::Existe("Retenciones_Existe",
                            "SELECT * FROM [CP_RETE] WHERE IDENRETE = " + Q(IDENTIFICADOR) + " " + FILTRO);
}

bool TConCxp::Retenciones_Registra(int32_t EMPRESA, int32_t& CODIRETE, const std::string& IDENTIFICADOR,
                                   const std::string& DESCRIPCION, double PORCENTAJE, int32_t CUENTA, double MONTO,
                                   int16_t TIPO, const vb::Variant& CLASE, int32_t CUENGAST, int16_t& ESIMPUSR) {
    return catalogs::Guarda("Retenciones_Registra",
                            "SELECT * FROM CP_RETE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODIRETE = " + N(CODIRETE),
                            [&](ado::Recordset& rs, bool) {
                                rs("CODIEMPR") = vb::Variant(EMPRESA);
                                rs("IDENRETE") = V(IDENTIFICADOR);
                                rs("DESCRETE") = V(DESCRIPCION);
                                rs("PORCRETE") = vb::Variant(PORCENTAJE);
                                rs("CUENRETE") = vb::Variant(CUENTA);
                                rs("MONTRETE") = vb::Variant(MONTO);
                                rs("TIPORETE") = vb::Variant(TIPO);
                                rs("CODICLTR") = CLASE.IsEmpty() ? vb::Variant(vb::Null) : CLASE;
                                rs("CUENGAST") = vb::Variant(CUENGAST);
                                rs("ESIMPUSR") = vb::Variant(ESIMPUSR);
                            });
}

bool TConCxp::Retenciones_Borra(int32_t EMPRESA, int32_t CODIRETE) {
    return catalogs::Borra("Retenciones_Borra",
                           "SELECT * FROM CP_RETE WHERE CODIEMPR = " + N(EMPRESA) + " AND CODIRETE = " + N(CODIRETE));
}
