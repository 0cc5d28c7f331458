// A customer's statement lines, identity documents and other data, payment
// origins and transfer accounts, moved between his tables and the work rows
// of the window that edits them: loaded when he is shown, copied back
// (definitive) after he was saved. The work rows of the statements and other
// data live in the report database; each copy is one INSERT … SELECT on the
// main connection naming them by database, schema and table.
#include "customers/tconcli.h"

#include <functional>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

std::string Tabla_Trabajo(const char* tabla) {
    if (Sesion::Base_Datos_Reportes.empty()) return tabla;
    return Sesion::Base_Datos_Reportes + "." + (Sesion::Esquema_Temporal.empty() ? "dbo" : Sesion::Esquema_Temporal) +
           "." + tabla;
}

// The customer's rows replaced by the work rows: the delete and the insert
// stand or fall together, so a failed copy never leaves him without lines.
void Reemplaza(const std::string& borra, const std::string& inserta) {
    ado::Connection& con = TDatCon::ConDat();
    Rutinas::Transaccion t(con);
    con.Execute(borra);
    con.Execute(inserta);
    t.Commit();
}

bool Lineas(const char* rutina, const char* tabla, const char* trabajo, const std::string& columnas,
            int32_t maquina, int32_t cliente, bool definitivo) {
    if (definitivo && cliente <= 0) return false;
    return Rutinas::Protege(rutina, [&] {
        if (definitivo) {
            Reemplaza("DELETE FROM " + std::string(tabla) + " WHERE CODICLIE = " + N(cliente),
                      "INSERT INTO " + std::string(tabla) + " (CODICLIE, " + columnas + ") SELECT " + N(cliente) +
                          ", " + columnas + " FROM " + Tabla_Trabajo(trabajo) + " WHERE NUMEMAQU = " + N(maquina));
            return;
        }
        TDatCon::ConRep().Execute("DELETE FROM " + std::string(trabajo) + " WHERE NUMEMAQU = " + N(maquina));
        TDatCon::ConDat().Execute("INSERT INTO " + Tabla_Trabajo(trabajo) + " (NUMEMAQU, " + columnas + ") SELECT " +
                                  N(maquina) + ", " + columnas + " FROM " + tabla + " WHERE CODICLIE = " + N(cliente));
    });
}

const char* kDocumentos = "TIPODOCU, NUMEDOCU, FECHEXPE, CODIPAIS, CODIMUNI, CODIPROV, FECHVENC, NACIADQU";
const char* kNumeros[] = {"CODIPANA", "CODIPRNA", "CODIMUNA", "CODIBANC", "ADMINPEP", "CUENEXTE", "PROFATCA"};
const char* kTextos[] = {"CLIENNSS", "CLIEIDTR", "DESPOBOX"};

void Copia_Otros(ado::Recordset& de, ado::Recordset& a) {
    for (const char* c : kNumeros) a(c).Value(vb::Variant(LVelm::Valor_Numerico(de(c).Value())));
    for (const char* c : kTextos) a(c).Value(vb::Variant(LVelm::Valor_Texto(de(c).Value())));
}

}  // namespace

bool TConCli::Flujo_Efectivo_Inserta(int32_t NUMEMAQU, int32_t CODICLIE, bool EsDefinitivo) {
    return Lineas("Flujo_Efectivo_Inserta", "GE_CLFE", "TGECLFE", "CODITIMO, CODIFEDE, VALOFEDE", NUMEMAQU, CODICLIE,
                  EsDefinitivo);
}

bool TConCli::Estado_Situacion_Inserta(int32_t NUMEMAQU, int32_t CODICLIE, bool EsDefinitivo) {
    return Lineas("Estado_Situacion_Inserta", "GE_CLST", "TGECLST",
                  "CODITIMO, CODIESDE, VALOESDE, CODIESDR, CODIESDD, CODIESSI", NUMEMAQU, CODICLIE, EsDefinitivo);
}

bool TConCli::OtrosDatosCliente_Inserta(int32_t NUMEMAQU, int32_t CODICLIE, bool EsDefinitivo, int16_t conozcaSuCliente) {
    if (EsDefinitivo && CODICLIE < 1) return false;
    const std::string maestra = conozcaSuCliente ? "GE_HCLJ" : "GE_CLIE";
    const std::string documentos = conozcaSuCliente ? "GE_HCLJ_CLCO" : "GE_CLCO";
    const std::string clave = conozcaSuCliente ? "CODIHCLJ" : "CODICLIE";
    const std::string m = N(NUMEMAQU), c = N(CODICLIE);
    return Rutinas::Protege("OtrosDatosCliente_Inserta", [&] {
        ado::Recordset fila, otros;
        if (!EsDefinitivo) {
            TDatCon::ConRep().Execute("DELETE FROM TGECLOT WHERE NUMEMAQU = " + m);
            Rutinas::Acceso_Datos(otros, "SELECT TOP 1 * FROM TGECLOT WHERE NUMEMAQU = " + m, &TDatCon::ConRep());
            TDatCon::ConDat().Execute("INSERT INTO " + Tabla_Trabajo("TGECLOT") + " (NUMEMAQU, TIPOREGI, " + kDocumentos +
                                      ") SELECT " + m + ", 'DOC', " + kDocumentos + " FROM " + documentos + " WHERE " +
                                      clave + " = " + c);
            Rutinas::Acceso_Datos(fila, "SELECT TOP 1 * FROM " + maestra + " WHERE " + clave + " = " + c);
            if (!fila.Eof()) {
                otros.AddNew();
                otros("NUMEMAQU").Value(vb::Variant(NUMEMAQU));
                otros("TIPOREGI").Value(vb::Variant("OTR"));
                Copia_Otros(fila, otros);
                otros.Update();
            }
            fila.Close();
            otros.Close();
            return;
        }
        ado::Connection& con = TDatCon::ConDat();
        Rutinas::Transaccion t(con);
        con.Execute("DELETE FROM " + documentos + " WHERE " + clave + " = " + c);
        con.Execute("INSERT INTO " + documentos + " (" + clave + ", " + kDocumentos + ") SELECT " + c + ", " +
                    kDocumentos + " FROM " + Tabla_Trabajo("TGECLOT") + " WHERE NUMEMAQU = " + m +
                    " AND TIPOREGI = 'DOC'");
        Rutinas::Acceso_Datos(fila, "SELECT TOP 1 * FROM " + maestra + " WHERE " + clave + " = " + c);
        Rutinas::Acceso_Datos(otros, "SELECT * FROM TGECLOT WHERE NUMEMAQU = " + m + " AND TIPOREGI = 'OTR'",
                              &TDatCon::ConRep());
        if (!fila.Eof() && !otros.Eof()) {
            Copia_Otros(otros, fila);
            fila.Update();
        }
        fila.Close();
        otros.Close();
        t.Commit();
    });
}

bool TConCli::Cliente_OrigenDePagoCarga(int32_t CODICLIE, int32_t NUMEMAQU) {
    return Rutinas::Protege("Cliente_OrigenDePagoCarga", [&] {
        ado::Connection& con = TDatCon::ConDat();
        con.Execute(" DELETE FROM TPRSOAS WHERE CODIUNIC = " + N(NUMEMAQU));
        con.Execute("INSERT INTO TPRSOAS (CODIUNIC, CODIEMPR, TIPOREGI, CODIASOC, TIPOASOC, MONTGARA, PORCDEAU, "
                    "CUENENTI, VIPATCUE, VIPADUEN, VIPAVENC) SELECT " + N(NUMEMAQU) +
                    ", CODIEMPR, 'DT', CODIDESC, TIPOASOC, MONTDEAU, PORCDEAU, CUENENTI, VIPATCUE, VIPADUEN, VIPAVENC "
                    "FROM GE_CLIE_SODA WHERE CODICLIE = " + N(CODICLIE) + " ORDER BY CINTPUB");
    });
}

bool TConCli::Carga_ViaTransferecia(int32_t CODICLIE, int32_t NUMEMAQU, std::string& tipo) {
    return Rutinas::Protege("Carga_ViaTransferecia", [&] {
        ado::Connection& con = TDatCon::ConDat();
        const std::string t = "'" + Rutinas::Duplica_Comillas(tipo) + "'";
        con.Execute("DELETE FROM TEMP_PR_CUTR WHERE NUMEMAQU = " + N(NUMEMAQU) + " AND ISNULL(TIPOREGI, '') = " + t);
        con.Execute("INSERT INTO TEMP_PR_CUTR (NUMEMAQU, ESTABORR, CODICUTR, CODICLIE, CODIENTI, CUTRCUEN, CUTRTCUE, "
                    "CUTRCNOT, CUTRDUEN, CUTRVENC, CUTRPRIN, CLIEPROP, CUTRNOTA, TIPOREGI) SELECT " + N(NUMEMAQU) +
                    ", 0, C.CODICUTR, C.CODICLIE, C.CODIENTI, C.CUTRCUEN, C.CUTRTCUE, C.CUTRCNOT, C.CUTRDUEN, "
                    "C.CUTRVENC, C.CUTRPRIN, C.CLIEPROP, N.DESCNOTA, " + t +
                    " FROM GE_CLIE_CUTR C LEFT JOIN GE_NOTA N ON N.CODINOTA = C.CUTRCNOT WHERE C.CODICLIE = " +
                    N(CODICLIE) + " ORDER BY C.CODICUTR");
    });
}

void TConCli::Limpia_Temporales_Otros(int32_t NUMEMAQU) {
    ado::Connection& con = TDatCon::ConDat();
    con.Execute(" DELETE FROM TEMP_PR_CUTR WHERE  NUMEMAQU = " + N(NUMEMAQU));
    con.Execute(" DELETE FROM TPRSOAS WHERE CODIUNIC = " + N(NUMEMAQU));
}
