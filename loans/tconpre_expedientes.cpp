// Loan dossiers: the record (EXP_*), its documents as list lines, the grid
// bindings, the numbering, the history staged before a registration and the
// registration through pa_PrestamoExpediente_Registra. Staged rows carry the
// batch number the caller drew; every failure deletes them.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using loans::N;

namespace {

using Columnas::Campo;
using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

// What a load reads and what a clear resets: the instrument, the record state
// and the customer are loaded but survive a clear.
const Campo<TConPre> kExpediente[] = {
    {"IDENEXPE", &TConPre::EXP_EXPR, Lee::Texto, Escribe::Ninguna},
    {"CODIINST", &TConPre::EXP_COIN, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"UBICCUST", &TConPre::EXP_CUBI, Lee::Numero, Escribe::Ninguna},
    {"UBICACTU", &TConPre::EXP_CUBA, Lee::Numero, Escribe::Ninguna},
    {"ESTAREGI", &TConPre::EXP_ESTA, Lee::Texto, Escribe::Ninguna, Limpia::Conserva},
    {"ESTAEXPE", &TConPre::EXP_ESEX, Lee::Texto, Escribe::Ninguna},
    {"NOTAEXPE", &TConPre::EXP_NOTA, Lee::Texto, Escribe::Ninguna},
    {"UBICANTE", &TConPre::EXP_UBAN, Lee::Numero, Escribe::Ninguna},
    {"CODICLIE", &TConPre::EXP_EXCL, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
};

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string Cita(std::string_view t) { return "'" + Rutinas::Duplica_Comillas(t) + "'"; }

bool Consulta(const char* procedimiento, const char* vista, forms::DataControl& control, std::string_view condicion,
              std::string_view orden) {
    return Rutinas::Protege(procedimiento, [&] {
        control.RecordSource =
            std::string("SELECT * FROM ") + vista + " " + std::string(condicion) + " ORDER BY " + std::string(orden);
        Rutinas::Acceso_Tabla(control);
        control.Recordset().ActiveConnection(ado::Connection());
    });
}

void Borra_Lote(const char* tabla, int32_t lote, const char* extra = "") {
    Rutinas::Sin_Reporte([&] {
        TDatCon::ConDat().Execute(std::string("DELETE FROM ") + tabla + " WHERE CODIUNIC = " + N(lote) + extra);
    });
}

// A line's fields.
double Numero_En(const std::string& linea, int32_t desde, int32_t largo) {
    return LVelm::Valor_Subcadena(linea, desde, largo);
}
std::string Texto_En(const std::string& linea, int32_t desde, int32_t largo) {
    return LVelm::Subcadena(linea, desde, largo, true);
}

struct Accion {
    int32_t tipo = 0;
    int32_t documento = 0;
    int32_t detalle = 0;
    std::string nota_documento;
    bool entrega = false;  // action 4 carries the delivery and the previous location
};

}  // namespace

void TConPre::PrestamoExpediente_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kExpediente)); }

bool TConPre::PrestamoExpediente_Busca(int32_t expediente, int32_t empresa, std::string_view tipo_instrumento) {
    if (expediente <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("PrestamoExpediente_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_EXPE WHERE CODIEXPE = " + N(expediente) + " AND CODIEMPR = " +
                                      N(empresa) + " AND TIPOINST = " + Cita(vb::Left(std::string(tipo_instrumento), 2)));
        if (!rs.Eof()) {
            const auto t = Columnas::Enlaza(*this, kExpediente);
            Columnas::Limpia_Campos(t);
            Columnas::Lee_Fila(t, rs);
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPre::PrestamoExpediente_Carga(int32_t&, int32_t& expediente, forms::ListControl& lista) {
    return Rutinas::Protege("PrestamoExpediente_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM Qprexde WHERE CODIEXPE = " + N(expediente) + " ORDER BY CODIEXDE");
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(rs("DESCDOEX").Value(), 40) + Izq(rs("DESCCODX").Value(), 40) +
                          Izq(rs("CANTDOCU").Value(), 10) + Izq(rs("NOTAEXDE").Value(), 250) +
                          Izq(rs("CODIDOEX").Value(), 10) + Izq(rs("CODICODX").Value(), 10));
        rs.Close();
    });
}

bool TConPre::PrestamoExpediente_Consulta(forms::DataControl& control, std::string_view condicion,
                                          std::string_view orden) {
    return Consulta("PrestamoExpediente_Consulta", "Qprexpr", control, condicion, orden);
}

bool TConPre::PrestamoExpediente_HistoricoConsulta(forms::DataControl& control, std::string_view condicion,
                                                   std::string_view orden) {
    return Consulta("PrestamoExpediente_HistoricoConsulta", "Qprhiex", control, condicion,
                    orden.empty() ? std::string_view("CODIEXPE ASC") : orden);
}

bool TConPre::PrestamoExpediente_HistoricoDetaConsulta(forms::DataControl& control, std::string_view condicion,
                                                       std::string_view orden) {
    return Consulta("PrestamoExpediente_HistoricoDetaConsulta", "Qprexde", control, condicion,
                    orden.empty() ? std::string_view("CODIEXPE ASC") : orden);
}

bool TConPre::PrestamoExpediente_SpRegistra(int32_t lote, int32_t empresa, int32_t& expediente,
                                            forms::ListControl& lista, std::string_view tipo_instrumento,
                                            bool& solo_cabecera, int16_t& referencia) {
    Sesion::Procedimiento_Actual = "PrestamoExpediente_SpRegistra";
    if (!solo_cabecera && !PrestamoExpediente_SpRegistraDeta(empresa, lote, lista)) {
        Rutinas::Muestra_Mensaje("No se pudo registrar el detalle del expediente");
        Borra_Lote("TPREXDE", lote);
        return false;
    }
    if (PrestamoExpediente_SpEjecutaOperacion(lote, empresa, expediente, tipo_instrumento, referencia)) return true;
    Borra_Lote("TPREXDE", lote);
    return false;
}

bool TConPre::PrestamoExpediente_SpRegistraDeta(int32_t& empresa, int32_t& lote, forms::ListControl& lista) {
    return Rutinas::Protege(
        "PrestamoExpediente_SpRegistraDeta",
        [&] {
            TDatCon::ConDat().Execute("DELETE FROM TPREXDE WHERE CODIUNIC = " + N(lote) + " AND TIPOREGI = 'TD'");
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM TPREXDE WHERE CODIUNIC = " + N(lote) + " AND TIPOREGI = 'TD'");
            for (int32_t i = 0; i < lista.ListCount(); ++i) {
                const std::string linea = lista.List(i);
                const double detalle = Numero_En(linea, 351, 10);
                rs.AddNew();
                rs("CODIUNIC").Value(vb::Variant(lote));
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("TIPOREGI").Value(vb::Variant(std::string("TD")));
                rs("CODIDOEX").Value(vb::Variant(vb::CLng(vb::Variant(Numero_En(linea, 341, 10)))));
                rs("CODICODX").Value(Texto_En(linea, 351, 10).empty() ? vb::Variant(vb::Null)
                                                                     : vb::Variant(vb::CLng(vb::Variant(detalle))));
                rs("CANTDOCU").Value(vb::Variant(vb::CLng(vb::Variant(Numero_En(linea, 81, 10)))));
                rs("NOTAEXDE").Value(vb::Variant(Texto_En(linea, 91, 250)));
                rs.Update();
            }
            rs.Close();
        },
        [&] { Borra_Lote("TPREXDE", lote, " AND TIPOREGI = 'TD'"); });
}

bool TConPre::PrestamoExpediente_SpEjecutaOperacion(int32_t lote, int32_t empresa, int32_t& expediente,
                                                    std::string_view tipo_instrumento, int16_t& referencia) {
    auto codigo = [](int32_t v) { return vb::Variant(v); };
    std::vector<Rutinas::ParametroSP> p{
        {"CODIUNIC", ado::adInteger, ado::adParamInput, 0, codigo(lote)},
        {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, codigo(empresa)},
        {"CODIEXPE", ado::adInteger, ado::adParamInputOutput, 0, codigo(expediente)},
        {"CODISUCU", ado::adInteger, ado::adParamInput, 0, codigo(EXP_SUCU)},
        {"CODIUSUA", ado::adInteger, ado::adParamInput, 0, codigo(EXP_COUS)},
        {"CODICLIE", ado::adInteger, ado::adParamInput, 0, codigo(EXP_EXCL)},
        {"TIPOINST", ado::adVarChar, ado::adParamInput, 2, vb::Variant(std::string(tipo_instrumento))},
        {"CODIINST", ado::adInteger, ado::adParamInput, 0, codigo(EXP_COIN)},
        {"FECHREGI", ado::adDBTimeStamp, ado::adParamInput, 0, Columnas::Fecha_O_Nulo(vb::Variant(EXP_FERE))},
        {"UBICCUST", ado::adInteger, ado::adParamInput, 0, codigo(EXP_CUBI)},
        {"UBICACTU", ado::adInteger, ado::adParamInput, 0, codigo(EXP_CUBA)},
        {"NOTAEXPE", ado::adVarChar, ado::adParamInput, 300, vb::Variant(EXP_NOTA)},
        {"ESTAREGI", ado::adVarChar, ado::adParamInput, 1, vb::Variant(EXP_ESTA)},
        {"ESTAEXPE", ado::adVarChar, ado::adParamInput, 1, vb::Variant(EXP_ESEX)},
        {"IDENEXPE", ado::adVarChar, ado::adParamInput, 14, vb::Variant(EXP_EXPR)},
        {"UBICANTE", ado::adInteger, ado::adParamInput, 0, codigo(EXP_UBAN)},
        {"REGIREFE", ado::adTinyInt, ado::adParamInput, 0, vb::Variant(referencia)},
    };
    if (!Rutinas::Ejecuta_Registro("pa_PrestamoExpediente_Registra", "PrestamoExpediente_SpEjecutaOperacion", p, 0))
        return false;
    expediente = static_cast<int32_t>(LVelm::Valor_Numerico(p[2].valor));
    return true;
}

std::string TConPre::Prestamo_ExpedienteForma(int32_t, const std::string& nombre, const std::string& apellido,
                                              const std::string& texto4, const std::string& texto5,
                                              const std::string& contrato, const std::string& ubicacion,
                                              int16_t esquema, const std::string& tipo_instrumento) {
    std::string prefijo;
    switch (esquema) {
        case 0: prefijo = vb::Left(apellido, 1); break;
        case 1: prefijo = vb::Left(nombre, 1); break;
        case 2: prefijo = vb::Left(apellido, 1) + vb::Left(nombre, 1); break;
        case 3: prefijo = vb::Left(nombre, 1) + vb::Left(apellido, 1); break;
        case 4: prefijo = ubicacion; break;
        case 6: return {};
        case 7: prefijo = vb::Left(texto5, 3); break;
        case 8: prefijo = vb::Left(texto4, 3); break;
        case 9: return contrato;
        default: break;
    }
    prefijo = vb::Trim(prefijo);
    std::string resultado;
    Rutinas::Protege("Prestamo_ExpedienteForma", [&] {
        std::string sql = "SELECT MAX(DBO.SOLO_NUMEROS(RIGHT(IDENEXPE, 7))) FROM PR_EXPE WHERE TIPOINST = " +
                          Cita(tipo_instrumento);
        if (!prefijo.empty())
            sql += " AND LEFT(IDENEXPE, " + N(vb::Len(prefijo)) + ") = " + Cita(prefijo);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        const double mayor = rs.Eof() ? 0 : LVelm::Valor_Numerico(rs(0).Value());
        rs.Close();
        resultado = prefijo + vb::Format(mayor + 1, "0000000");
    });
    return resultado;
}

bool TConPre::PrestamoExpediente_RegistraHist(int32_t lote, int32_t empresa, int32_t expediente,
                                              std::string_view fecha, int32_t usuario, std::string_view numero,
                                              int32_t custodia, int32_t actual, std::string_view estado_expediente,
                                              std::string_view estado_registro, std::string_view nota,
                                              forms::ListControl& lista, std::string_view tipo_entrega,
                                              int32_t usuario_entrega, std::string_view nombre_entrega,
                                              int32_t empleado_entrega, int32_t anterior) {
    return Rutinas::Protege(
        "PrestamoExpediente_RegistraHist",
        [&] {
            const vb::Variant dia = Columnas::Fecha_O_Nulo(vb::Variant(std::string(fecha)));
            const std::string sello = (dia.IsNull() ? std::string(fecha) : vb::Format(dia, "mm/dd/yyyy")) + " " +
                                      vb::Format(vb::Variant(LVelm::Fecha_Servidor()), "hh:mm:ss AM/PM");
            ado::Connection& db = TDatCon::ConDat();
            db.Execute("DELETE FROM TPRACEX WHERE CODIUNIC = " + N(lote));

            std::vector<Accion> acciones;
            auto agrega = [&](int32_t tipo) { acciones.push_back({tipo}); };
            std::vector<std::string> lineas;
            for (int32_t i = 0; i < lista.ListCount(); ++i) lineas.push_back(lista.List(i));
            auto de_linea = [&](int32_t tipo, const std::string& l) {
                acciones.push_back({tipo, static_cast<int32_t>(Numero_En(l, 341, 10)),
                                    static_cast<int32_t>(Numero_En(l, 351, 10)), Texto_En(l, 91, 250)});
            };

            ado::Recordset docs, cab;
            Rutinas::Acceso_Datos(docs, "SELECT * FROM PR_EXDE WHERE CODIEXPE = " + N(expediente) + " ORDER BY CODIEXDE");
            Rutinas::Acceso_Datos(cab, "SELECT * FROM PR_EXPE WHERE CODIEMPR = " + N(empresa) +
                                           " AND CODIEXPE = " + N(expediente));
            if (cab.Eof()) {
                agrega(0);
                for (const auto& l : lineas) de_linea(6, l);
            } else {
                const double custodia_antes = LVelm::Valor_Numerico(cab("UBICCUST").Value());
                const double actual_antes = LVelm::Valor_Numerico(cab("UBICACTU").Value());
                if (custodia_antes == 0 && custodia > 0) agrega(1);
                if (vb::Trim(LVelm::Valor_Texto(cab("IDENEXPE").Value())).empty() && !vb::Trim(numero).empty())
                    agrega(2);
                if (actual_antes > 0 && actual > 0 && actual_antes != actual) {
                    agrega(4);
                    acciones.back().entrega = true;
                }
                if (LVelm::Valor_Texto(cab("NOTAEXPE").Value()) != nota) agrega(5);
                for (const auto& l : lineas) {
                    if (vb::Mid(l, 361, 1) != "*") continue;
                    de_linea(6, l);
                    if (!Texto_En(l, 91, 250).empty()) de_linea(10, l);
                }
                for (; !docs.Eof(); docs.MoveNext()) {
                    const double tipo = LVelm::Valor_Numerico(docs("CODIDOEX").Value());
                    const double detalle = LVelm::Valor_Numerico(docs("CODICODX").Value());
                    const std::string* igual = nullptr;
                    for (const auto& l : lineas)
                        if (Numero_En(l, 341, 10) == tipo && Numero_En(l, 351, 10) == detalle) igual = &l;
                    int32_t accion = 0;
                    const double copias = LVelm::Valor_Numerico(docs("CANTDOCU").Value());
                    if (!igual)
                        accion = 7;
                    else if (Numero_En(*igual, 81, 10) > copias)
                        accion = 8;
                    else if (Numero_En(*igual, 81, 10) < copias)
                        accion = 9;
                    if (accion)
                        acciones.push_back({accion, static_cast<int32_t>(tipo), static_cast<int32_t>(detalle)});
                }
                if (LVelm::Valor_Texto(cab("ESTAEXPE").Value()) != estado_expediente) agrega(11);
                if (estado_registro == "N") agrega(12);
                if (LVelm::Valor_Texto(cab("ESTAREGI").Value()) == "N" && estado_registro == "A") agrega(13);
            }
            docs.Close();
            cab.Close();

            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM TPRACEX WHERE CODIUNIC = " + N(lote));
            for (const Accion& a : acciones) {
                rs.AddNew();
                rs("CODIUNIC").Value(vb::Variant(lote));
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("CODIEXPE").Value(vb::Variant(expediente));
                rs("TIPOACEX").Value(vb::Variant(a.tipo));
                rs("FECHPROC").Value(vb::Variant(sello));
                rs("CODIUSUA").Value(vb::Variant(usuario));
                rs("UBICCUST").Value(vb::Variant(custodia));
                rs("UBICACTU").Value(vb::Variant(actual));
                rs("NOTAACEX").Value(vb::Variant(std::string(nota)));
                rs("CODIDOEX").Value(vb::Variant(a.documento));
                rs("CODICODX").Value(vb::Variant(a.detalle));
                rs("TIPOENTR").Value(vb::Variant(a.entrega ? std::string(tipo_entrega) : std::string()));
                rs("USUAENTR").Value(vb::Variant(a.entrega ? usuario_entrega : 0));
                rs("NOMBENTR").Value(vb::Variant(a.entrega ? std::string(nombre_entrega) : std::string()));
                rs("NOTACODX").Value(vb::Variant(a.nota_documento));
                rs("ESTAREGI").Value(vb::Variant(std::string(estado_registro)));
                rs("ESTAEXPE").Value(vb::Variant(std::string(estado_expediente)));
                rs("EMPLENTR").Value(vb::Variant(a.entrega ? empleado_entrega : 0));
                rs("UBICANTE").Value(a.entrega && anterior > 0 ? vb::Variant(anterior) : vb::Variant(vb::Null));
                rs.Update();
            }
            rs.Close();
        },
        [&] { Borra_Lote("TPRACEX", lote); });
}

bool TConPre::ExpedientesAcciones_Carga(forms::ListControl& lista, std::string_view condicion, std::string_view orden) {
    return Rutinas::Protege("ExpedientesAcciones_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TIAE " + std::string(condicion) + " ORDER BY " +
                                      (orden.empty() ? std::string("TIPOACEX, DESCACEX") : std::string(orden)));
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(rs("DESCACEX").Value(), 40) + Izq(rs("TIPOACEX").Value(), 10));
        rs.Close();
    });
}
