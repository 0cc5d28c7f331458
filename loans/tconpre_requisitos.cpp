// Physical requirements of loan applications: the work copy TEMP_PR_SORF of
// a window's work number, filled from the application's stored checklist
// PR_SORF or from the loan type's templates PR_TIRF, kept in line with the
// parties on the application, and written back by
// pa_SolicitudPre_RequisitosFisicos_Registra. Typed names reach the
// statements quote-doubled; codes and state letters come from the system.
#include "loans/tconpre.h"

#include <algorithm>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/registro_sp.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/requisitos_int.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

using loans::N;

namespace {

std::string Cita(std::string_view t) { return "'" + Rutinas::Duplica_Comillas(t) + "'"; }
std::string Letra(std::string_view estado) { return Cita(vb::Left(std::string(estado), 1)); }

// The work table's columns in the order every insert into it names them.
const char* const kColumnas =
    "NUMEMAQU, CODISORF, CODISOLI, CODITIPO, CODISOPE, CODITIRL, ESTASOLI, CODIREFI, ESTAREQU, MARCREGI, ESCAREGI, "
    "NOAPREGI, REQUOBLI, REQUESCA, REQUARCH, FECHREQU, CODIUSUA, USUAAUTO, CODINOTA, NOMBCLIE, APELCLI1, APELCLI2, "
    "CARPARCH, CANTIMAG, ESTABORR";

// Stored rows copied into the work table: `parte` and `tipo` are the SQL of
// the party and loan type to file them under; images are carried or left Null.
std::string Copia_Guardadas(int32_t numemaqu, const std::string& parte, const std::string& tipo, bool imagenes,
                            const std::string& condicion) {
    return std::string("INSERT INTO TEMP_PR_SORF (") + kColumnas + ") SELECT " + N(numemaqu) +
           ", CODISORF, CODISOLI, " + tipo + ", " + parte +
           ", CODITIRL, ESTASOLI, CODIREFI, ESTAREQU, MARCREGI, ESCAREGI, ISNULL(NOAPREGI, 0), REQUOBLI, REQUESCA, "
           "ISNULL(REQUARCH, 0), FECHREQU, CODIUSUA, USUAAUTO, CODINOTA, NOMBCLIE, APELCLI1, APELCLI2, "
           "ISNULL(CARPARCH, ''), " +
           (imagenes ? "ISNULL(CANTIMAG, 0)" : "NULL") + ", 0 FROM PR_SORF WHERE " + condicion;
}

// The session user when it may authorise digital requirements, else Null.
std::string Autoriza() {
    const std::string u = N(Sesion::Codigo_Usuario);
    return "CASE WHEN EXISTS (SELECT 1 FROM GE_COUS WHERE CODIUSUA = " + u + " AND REFIDIGI = 1) THEN " + u +
           " ELSE NULL END";
}

// Template rows of one party into the work table. `autoriza`, `nombres` (the
// three name values as SQL) and `carpeta` (SQL) complete each row.
std::string Desde_Plantillas(int32_t numemaqu, int32_t solicitud, int32_t tipo, int32_t parte,
                             const std::string& usuario_autoriza, const std::string& nombres,
                             const std::string& carpeta, const std::string& condicion) {
    return std::string("INSERT INTO TEMP_PR_SORF (") + kColumnas + ") SELECT " + N(numemaqu) + ", NULL, " +
           N(solicitud) + ", " + N(tipo) + ", " + N(parte) +
           ", CODITIRL, ESTASOLI, CODIREFI, 'A', 0, 0, 0, REQUOBLI, REQUESCA, ISNULL(REQUARCH, 0), "
           "[dbo].[ObtenerFecha](), " +
           N(Sesion::Codigo_Usuario) + ", " + usuario_autoriza + ", NULL, " + nombres + ", " + carpeta +
           ", 0, 0 FROM PR_TIRF WHERE CODITIPO = " + N(tipo) + " AND " + condicion;
}

std::string Nombres_Sql(const std::string& bloque) {
    return Cita(LVelm::Subcadena(bloque, 1, 60, true)) + ", " + Cita(LVelm::Subcadena(bloque, 61, 20, true)) + ", " +
           Cita(LVelm::Subcadena(bloque, 81, 20, true));
}

void Ejecuta(const std::string& sql) { TDatCon::ConDat().Execute(sql); }

bool Hay(const std::string& sql) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    const bool hay = !rs.Eof();
    rs.Close();
    return hay;
}

// A customer's names as a 100-character block (60, 20, 20).
std::string Bloque_Cliente(int32_t cliente) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, "SELECT NOMBCLIE, APELCLI1, APELCLI2 FROM GE_CLIE WHERE CODICLIE = " + N(cliente));
    std::string bloque;
    if (!rs.Eof())
        bloque = Rutinas::Alinea_Izquierda(rs("NOMBCLIE").Value(), 60) +
                 Rutinas::Alinea_Izquierda(rs("APELCLI1").Value(), 20) +
                 Rutinas::Alinea_Izquierda(rs("APELCLI2").Value(), 20);
    rs.Close();
    return bloque;
}

// The loan type asks for physical requirements.
bool Usa_Requisitos(int32_t tipo) {
    return Hay("SELECT CODITIPO FROM PR_TIPO WHERE CODITIPO = " + N(tipo) + " AND REQUFISI = 1");
}

}  // namespace

namespace loans {

int32_t Relacion_Codigo(std::string_view identificador) {
    const std::string id = vb::UCase(vb::Trim(identificador));
    if (id == "SOLI") return 1;
    if (id == "COSO") return 2;
    if (id == "CYSO") return 3;
    if (id == "GARA") return 4;
    return 0;
}

std::string Rol_Relacion(int32_t clase) {
    switch (clase) {
        case 1: return "Solicitante";
        case 2: return "Cosolicitante";
        case 3: return "Cónyugue Solicitante";
        case 4: return "Garante";
        default: return {};
    }
}

std::string Raiz_Documentos(int32_t empresa) {
    TConCon conf;
    conf.Config_Emp_Busca(empresa);
    std::string raiz = vb::Trim(conf.CEMP_RUGA);
    if (!raiz.empty() && raiz.back() != '\\' && raiz.back() != '/') raiz += "\\";
    return raiz;
}

bool Sale_De_Carpeta(std::string_view texto) {
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find_first_of("\\/", inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        if (vb::Trim(texto.substr(inicio, fin - inicio)) == "..") return true;
        inicio = fin + 1;
    }
    return false;
}

}  // namespace loans

bool TConPre::DocumentosFisicos_CargaRelacionados(int32_t numemaqu, int32_t solicitud) {
    return Rutinas::Protege("DocumentosFisicos_CargaRelacionados", [&] {
        Ejecuta("DELETE FROM TEMP_PR_SORF WHERE NUMEMAQU = " + N(numemaqu));
        Ejecuta(Copia_Guardadas(numemaqu, "CODISOPE", "CODITIPO", true,
                                "CODISOLI = " + N(solicitud) + " AND ESTAREQU = 'A'"));
    });
}

bool TConPre::DocumentosFisicos_Cargar(int32_t numemaqu, int32_t solicitud, int32_t tipo, int32_t parte,
                                       std::string_view relacion, int16_t, std::string_view estado) {
    const int32_t clase = loans::Relacion_Codigo(relacion);
    return Rutinas::Protege("DocumentosFisicos_Cargar", [&] {
        const std::string guardadas = "CODISOLI = " + N(solicitud) + " AND CODITIPO = " + N(tipo) +
                                      " AND CODITIRL = " + N(clase) + " AND ESTASOLI = " + Letra(estado) +
                                      " AND ESTAREQU = 'A'";
        if (Hay("SELECT CODISORF FROM PR_SORF WHERE " + guardadas))
            Ejecuta(Copia_Guardadas(numemaqu, N(parte), N(tipo), true, guardadas + " AND CODISOPE = " + N(parte)));
        else
            Ejecuta(Desde_Plantillas(numemaqu, solicitud, tipo, parte, Autoriza(), "NULL, NULL, NULL", "''",
                                     "CODITIRL = " + N(clase) + " AND ESTASOLI = " + Letra(estado)));
    });
}

bool TConPre::DocumentosFisicos_AgregaRequisitos_CambioEstado(int32_t numemaqu, int32_t tipo, int32_t solicitud,
                                                              std::string_view estado,
                                                              forms::ListControl& codeudores,
                                                              std::string_view personas) {
    return Rutinas::Protege("DocumentosFisicos_AgregaRequisitos_CambioEstado", [&] {
        std::vector<int32_t> clases;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT DISTINCT CODITIRL FROM PR_TIRF WHERE CODITIPO = " + N(tipo) +
                                      " AND ESTASOLI = " + Letra(estado) + " ORDER BY CODITIRL");
        for (; !rs.Eof(); rs.MoveNext()) clases.push_back(static_cast<int32_t>(LVelm::Valor_Numerico(rs(0).Value())));
        rs.Close();
        if (clases.empty()) return;

        // The persons text: three parties (code 10, names 100) and the guarantor flag.
        const std::string texto(personas);
        int32_t codigos[3];
        std::string bloques[3];
        for (int i = 0; i < 3; ++i) {
            codigos[i] = static_cast<int32_t>(LVelm::Valor_Subcadena(texto, 1 + 110 * i, 10));
            bloques[i] = LVelm::Subcadena(texto, 11 + 110 * i, 100);
        }
        const bool garantes = LVelm::Subcadena(texto, 331, 10, true) == "TRUE";

        auto inserta = [&](int32_t clase, int32_t parte, const std::string& bloque) {
            Ejecuta(Desde_Plantillas(numemaqu, solicitud, tipo, parte, "NULL", Nombres_Sql(bloque), "''",
                                     "CODITIRL = " + N(clase) + " AND ESTASOLI = " + Letra(estado)));
        };
        for (int32_t clase : clases) {
            if (clase >= 1 && clase <= 3) {
                const int i = clase - 1;
                if (codigos[i] > 0 || !vb::Trim(bloques[i]).empty())
                    inserta(clase, codigos[i] > 0 ? codigos[i] : -clase, bloques[i]);
            } else if (clase == 4 && garantes) {
                for (int32_t j = 0; j < codeudores.ListCount(); ++j) {
                    const std::string linea = codeudores.List(j);
                    if (vb::Mid(linea, 38, 1) != "G") continue;
                    const int32_t cliente = static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10));
                    inserta(clase, cliente, Bloque_Cliente(cliente));
                }
            }
        }
    });
}

bool TConPre::DocumentosFisicos_EliminaRelacionado(int32_t numemaqu, int32_t tipo, int32_t parte, int32_t,
                                                   bool borra_todo, std::string_view estado, bool solo_marca) {
    return Rutinas::Protege("DocumentosFisicos_EliminaRelacionado", [&] {
        if (borra_todo) {
            Ejecuta("DELETE FROM TEMP_PR_SORF WHERE NUMEMAQU = " + N(numemaqu));
            return;
        }
        std::string donde = " WHERE NUMEMAQU = " + N(numemaqu) + " AND CODITIPO = " + N(tipo) +
                            " AND CODISOPE = " + N(parte);
        if (!estado.empty()) donde += " AND ESTASOLI = " + Letra(estado);
        Ejecuta(solo_marca ? "UPDATE TEMP_PR_SORF SET ESTABORR = 1" + donde : "DELETE FROM TEMP_PR_SORF" + donde);
    });
}

bool TConPre::DocumentosFisicos_ActualizaNombreRelacionado(int32_t numemaqu, int32_t tipo, int32_t parte,
                                                           std::string_view nombre, std::string_view apellido1,
                                                           std::string_view apellido2) {
    return Rutinas::Protege("DocumentosFisicos_ActualizaNombreRelacionado", [&] {
        Ejecuta("UPDATE TEMP_PR_SORF SET NOMBCLIE = " + Cita(nombre) + ", APELCLI1 = " + Cita(apellido1) +
                ", APELCLI2 = " + Cita(apellido2) + " WHERE NUMEMAQU = " + N(numemaqu) + " AND CODITIPO = " +
                N(tipo) + " AND CODISOPE = " + N(parte));
    });
}

bool TConPre::DocumentosFisicos_RegistraDatos(int32_t numemaqu, int32_t empresa, int32_t solicitud, bool sin_commit) {
    std::vector<Rutinas::ParametroSP> p{
        {"NUMEMAQU", ado::adInteger, ado::adParamInput, 0, vb::Variant(numemaqu)},
        {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, vb::Variant(empresa)},
        {"CODISOLI", ado::adInteger, ado::adParamInput, 0, vb::Variant(solicitud)},
        {"CODIUSUA", ado::adInteger, ado::adParamInput, 0, vb::Variant(Sesion::Codigo_Usuario)},
        {"sinCommit", ado::adInteger, ado::adParamInput, 0, vb::Variant(int32_t{sin_commit ? 1 : 0})},
    };
    if (Rutinas::Ejecuta_Registro("pa_SolicitudPre_RequisitosFisicos_Registra", "DocumentosFisicos_RegistraDatos", p,
                                  0, sin_commit))
        return true;
    // The caller's own registration cannot stand without its requirements.
    Rutinas::Sin_Reporte([] { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); });
    return false;
}

bool TConPre::DocumentosFisicos_VerificaRelacionados(int32_t numemaqu, int32_t tipo, int32_t solicitud,
                                                     int32_t solicitante, int32_t cosolicitante, int32_t conyuge,
                                                     std::string_view estado, forms::ListControl& codeudores,
                                                     bool cargando, bool carga_todo, std::string_view personas) {
    return Rutinas::Protege("DocumentosFisicos_VerificaRelacionados", [&] {
        const std::string raiz = loans::Raiz_Documentos(Sesion::Codigo_Empresa);
        const std::string letra = vb::Left(std::string(estado), 1);
        std::string estados = "('" + letra + "')";
        if (letra == "A") estados = "('P', 'A')";
        if (letra == "I") estados = "('P', 'A', 'I')";

        std::string numero = "0";
        if (solicitud > 0) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT NUMESOLI FROM PR_SOLI WHERE CODISOLI = " + N(solicitud));
            if (!rs.Eof()) numero = LVelm::Valor_Texto(rs(0).Value(), true);
            rs.Close();
        }

        // Typed parties of the persons text: applicant, co-applicant, spouse.
        int32_t codigos[3] = {solicitante, cosolicitante, conyuge};
        std::string bloques[3];
        const std::string texto(personas);
        if (!texto.empty() && !vb::Trim(LVelm::Subcadena(texto, 11, 60)).empty())
            for (int i = 0; i < 3; ++i) bloques[i] = LVelm::Subcadena(texto, 11 + 110 * i, 100);

        if (!Usa_Requisitos(tipo)) return;
        if (carga_todo) {
            Ejecuta(Copia_Guardadas(numemaqu, "CODISOPE", "CODITIPO", false,
                                    "CODISOLI = " + N(solicitud) + " AND CODITIPO = " + N(tipo) +
                                        " AND ESTAREQU = 'A'"));
            return;
        }

        struct Plantilla {
            int32_t clase;
            std::string identificador, estado, descripcion;
            int32_t requisito;
        };
        std::vector<Plantilla> plantillas;
        {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(
                rs, "SELECT T.CODITIRL, L.IDENTIRL, T.ESTASOLI, T.CODIREFI, R.DESCREFI FROM PR_TIRF T INNER JOIN "
                    "PR_TIRL L ON L.CODITIRL = T.CODITIRL LEFT JOIN GE_REFI R ON R.CODIREFI = T.CODIREFI WHERE "
                    "T.CODITIPO = " +
                        N(tipo) + " AND T.ESTASOLI IN " + (cargando ? estados : "('" + letra + "')") +
                        " ORDER BY T.CODITIRL, T.CODITIRF");
            for (; !rs.Eof(); rs.MoveNext())
                plantillas.push_back({static_cast<int32_t>(LVelm::Valor_Numerico(rs(0).Value())),
                                      vb::UCase(LVelm::Valor_Texto(rs(1).Value(), true)),
                                      LVelm::Valor_Texto(rs(2).Value(), true), LVelm::Valor_Texto(rs(4).Value()),
                                      static_cast<int32_t>(LVelm::Valor_Numerico(rs(3).Value()))});
            rs.Close();
        }

        const auto procesa = [&](const Plantilla& p, int32_t parte, const std::string& bloque) {
            const std::string base = " FROM TEMP_PR_SORF WHERE NUMEMAQU = " + N(numemaqu) + " AND CODITIPO = " +
                                     N(tipo) + " AND ISNULL(CODISOLI, 0) = " + N(solicitud) + " AND ESTASOLI = " +
                                     Cita(p.estado) + " AND CODIREFI = " + N(p.requisito) +
                                     " AND ISNULL(CODISOPE, 0) = " + N(parte);
            if (Hay("SELECT CODIREFI" + base + " AND ISNULL(ESTABORR, 0) = 0")) return;
            if (Hay("SELECT CODIREFI" + base + " AND ESTABORR = 1")) {
                Ejecuta("UPDATE TEMP_PR_SORF SET ESTABORR = 0" + base.substr(std::string(" FROM TEMP_PR_SORF").size()) +
                        " AND ESTABORR = 1");
                return;
            }
            const std::string guardada = "CODISOLI = " + N(solicitud) + " AND CODITIPO = " + N(tipo) +
                                         " AND CODITIRL = " + N(p.clase) + " AND ESTASOLI = " + Cita(p.estado) +
                                         " AND CODIREFI = " + N(p.requisito) + " AND ESTAREQU = 'A'";
            if (cargando && Hay("SELECT CODISORF FROM PR_SORF WHERE " + guardada)) {
                // The party's own stored row: by its code, or, for a customer
                // that was typed when the row was stored, as that typed party.
                std::string suya = guardada + " AND CODISOPE = " + N(parte);
                if (!Hay("SELECT CODISORF FROM PR_SORF WHERE " + suya) && parte > 0 && p.clase <= 3)
                    suya = guardada + " AND CODISOPE = " + N(-p.clase);
                if (Hay("SELECT CODISORF FROM PR_SORF WHERE " + suya)) {
                    Ejecuta(Copia_Guardadas(numemaqu, N(parte), N(tipo), false, suya));
                    return;
                }
            }
            // Names and identification of the party.
            std::string nombres = "NULL, NULL, NULL", identificacion = N(parte);
            if (parte < 0) {
                nombres = Nombres_Sql(bloque);
            } else {
                ado::Recordset rs;
                Rutinas::Acceso_Datos(rs, "SELECT NOMBCLIE, APELCLI1, APELCLI2, IDENCLIE FROM GE_CLIE WHERE CODICLIE = " +
                                              N(parte));
                identificacion.clear();
                if (!rs.Eof()) {
                    nombres = Cita(vb::Left(LVelm::Valor_Texto(rs(0).Value(), true), 60)) + ", " +
                              Cita(vb::Left(LVelm::Valor_Texto(rs(1).Value(), true), 20)) + ", " +
                              Cita(vb::Left(LVelm::Valor_Texto(rs(2).Value(), true), 20));
                    identificacion = LVelm::Valor_Texto(rs(3).Value(), true);
                }
                rs.Close();
            }
            std::string carpeta;
            if (!raiz.empty()) {
                const char* carpeta_estado = p.estado == "P"   ? "\\En proceso\\"
                                             : p.estado == "A" ? "\\Aceptada\\"
                                             : p.estado == "I" ? "\\Desembolsada\\"
                                                               : nullptr;
                carpeta = raiz;
                if (carpeta_estado)
                    carpeta += "REQUISITOS\\TEMP\\" + N(numemaqu) + "\\" + numero + carpeta_estado +
                               loans::Rol_Relacion(p.clase) + "\\" + identificacion + "\\" + p.descripcion;
                carpeta = vb::Left(carpeta, 300);
                if (loans::Sale_De_Carpeta(std::string_view(carpeta).substr(std::min(raiz.size(), carpeta.size())))) {
                    Rutinas::Muestra_Mensaje("La carpeta \"" + carpeta +
                                             "\" queda fuera de la carpeta de requisitos de la empresa.");
                    vb::Raise(20000);  // said: the handler leaves without another message
                }
            }
            Ejecuta(Desde_Plantillas(numemaqu, solicitud, tipo, parte, Autoriza(), nombres, Cita(carpeta),
                                     "CODITIRL = " + N(p.clase) + " AND ESTASOLI = " + Cita(p.estado) +
                                         " AND CODIREFI = " + N(p.requisito)));
        };

        int32_t partes[3] = {0, 0, 0};
        for (const Plantilla& p : plantillas) {
            const int32_t clase = loans::Relacion_Codigo(p.identificador);
            if (clase >= 1 && clase <= 3) {
                const int i = clase - 1;
                const bool escrito = !vb::Trim(bloques[i]).empty();
                if (codigos[i] <= 0 && !escrito) continue;
                if (partes[i] != -clase) partes[i] = codigos[i] == 0 && escrito ? -clase : codigos[i];
                procesa(p, partes[i], bloques[i]);
            } else if (clase == 4) {
                for (int32_t j = 0; j < codeudores.ListCount(); ++j) {
                    const std::string linea = codeudores.List(j);
                    if (vb::Mid(linea, 38, 1) == "G")
                        procesa(p, static_cast<int32_t>(LVelm::Valor_Subcadena(linea, 101, 10)), {});
                }
            }
        }
    });
}

bool TConPre::DocumentosFisicos_VerificaRelacionadosObligatorios(int32_t tipo, std::string_view estado,
                                                                 bool solicitante, bool cosolicitante, bool conyuge,
                                                                 bool garante, std::vector<std::string>* hallazgos) {
    return Rutinas::Protege("DocumentosFisicos_VerificaRelacionadosObligatorios", [&] {
        if (hallazgos) hallazgos->clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(
            rs, "SELECT T.ESTASOLI, L.IDENTIRL FROM PR_TIRF T INNER JOIN PR_TIRL L ON L.CODITIRL = T.CODITIRL LEFT "
                "JOIN GE_REFI R ON R.CODIREFI = T.CODIREFI WHERE T.CODITIPO = " +
                    N(tipo) +
                    " AND (ISNULL(T.REQUOBLI, 0) = 1 OR ISNULL(T.REQUESCA, 0) = 1) ORDER BY T.CODITIRF, L.IDENTIRL, "
                    "R.DESCREFI");
        const std::string letra = vb::Left(std::string(estado), 1);
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string id = vb::UCase(LVelm::Valor_Texto(rs(1).Value(), true));
            const std::string inicio = std::string("Existen requisitos físicos obligatorios") +
                                       (LVelm::Valor_Texto(rs(0).Value(), true) != letra ? " posteriores " : "");
            std::string hallazgo;
            if (id == "SOLI") {
                if (!solicitante) hallazgo = inicio + " para el solicitante. Debe indicar el mismo.";
            } else if (id == "COSO") {
                if (!cosolicitante) hallazgo = inicio + " para el cosolicitante. Debe indicar el mismo.";
            } else if (id == "GARA") {
                if (!garante) hallazgo = inicio + " para el garante. Debe indicar el mismo.";
            } else if (id == "CYSO") {
                if (!conyuge) hallazgo = inicio + " para el cónyugue del solicitante. Debe indicar el mismo.";
            } else {
                hallazgo = "Existen requisitos físicos obligatorios para un relacionado no especificado";
            }
            if (!hallazgo.empty() && hallazgos) hallazgos->push_back(hallazgo);
        }
        rs.Close();
    });
}
