// Pickers of the physical-requirements screens: relation kinds, the parties
// of a kind with their excluded mark (a party taken off the application
// keeps its rows), and the per-state summary of one party's requirements.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/tconpre_int.h"
#include "vb/format.h"
#include "vb/strings.h"

using loans::N;

namespace {

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }

bool Tipos_Relacion(const char* procedimiento, forms::ListControl& lista, const std::string& sql) {
    return Rutinas::Protege(procedimiento, [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(rs("DESCTIRL").Value(), 40) + Izq(rs("CODITIRL").Value(), 10) +
                          Izq(rs("IDENTIRL").Value(), 10));
        rs.Close();
    });
}

}  // namespace

bool TConPre::DocumentosFisicos_CargarTipoRelacionados(int32_t tipo, forms::ListControl& lista, int32_t solicitud) {
    std::string sql = "SELECT L.CODITIRL, L.IDENTIRL, L.DESCTIRL FROM PR_TIRL L WHERE EXISTS (SELECT 1 FROM PR_TIRF T "
                      "WHERE T.CODITIRL = L.CODITIRL AND T.CODITIPO = " +
                      N(tipo) + ")";
    if (solicitud > 0)
        sql += " AND EXISTS (SELECT 1 FROM PR_SORF S WHERE S.CODISOLI = " + N(solicitud) + " AND S.CODITIPO = " +
               N(tipo) + ")";
    return Tipos_Relacion("DocumentosFisicos_CargarTipoRelacionados", lista, sql + " ORDER BY L.CODITIRL");
}

bool TConPre::DocumentosFisicos_CargarTipoRelacionados2(int32_t numemaqu, forms::ListControl& lista) {
    return Tipos_Relacion("DocumentosFisicos_CargarTipoRelacionados2", lista,
                          "SELECT L.CODITIRL, L.IDENTIRL, L.DESCTIRL FROM PR_TIRL L WHERE EXISTS (SELECT 1 FROM "
                          "TEMP_PR_SORF T WHERE T.CODITIRL = L.CODITIRL AND T.NUMEMAQU = " +
                              N(numemaqu) + ") ORDER BY L.CODITIRL");
}

bool TConPre::DocumentosFisicos_CargarRelacionados2(int32_t numemaqu, int32_t relacion, int32_t solicitud,
                                                    forms::ListControl& lista) {
    struct Parte {
        int32_t codigo;
        std::string nombre;
    };
    std::vector<Parte> partes;
    if (!Rutinas::Protege("DocumentosFisicos_CargarRelacionados2", [&] {
            lista.Clear();
            partes.clear();
            ado::Recordset rs;
            Rutinas::Acceso_Datos(
                rs, "SELECT DISTINCT CASE WHEN C.CODICLIE IS NULL THEN -T.CODITIRL ELSE C.CODICLIE END AS CODIGO, "
                    "CASE WHEN C.CODICLIE IS NULL THEN ISNULL(T.NOMBCLIE, '') + ' ' + ISNULL(T.APELCLI1, '') + ' ' + "
                    "ISNULL(T.APELCLI2, '') ELSE ISNULL(C.NOMBCLIE, '') + ' ' + ISNULL(C.APELCLI1, '') + ' ' + "
                    "ISNULL(C.APELCLI2, '') END AS NOMBRE FROM TEMP_PR_SORF T LEFT JOIN GE_CLIE C ON C.CODICLIE = "
                    "T.CODISOPE WHERE T.NUMEMAQU = " +
                        N(numemaqu) + " AND T.CODITIRL = " + N(relacion) + " ORDER BY 1");
            for (; !rs.Eof(); rs.MoveNext())
                partes.push_back({static_cast<int32_t>(LVelm::Valor_Numerico(rs(0).Value())),
                                  LVelm::Valor_Texto(rs(1).Value())});
            rs.Close();
        }))
        return false;
    for (const Parte& p : partes)
        lista.AddItem(Izq(vb::Variant(p.nombre), 40) + Izq(vb::Variant(p.codigo), 10) +
                      Izq(vb::Variant(Solicitud_Relacionado_verifica_EstadoExcluido(solicitud, relacion, p.codigo)),
                          10));
    return true;
}

std::string TConPre::Solicitud_Relacionado_verifica_EstadoExcluido(int32_t solicitud, int32_t relacion,
                                                                   int32_t cliente) {
    if (cliente <= 0) return "N";
    std::string sql;
    const std::string s = N(solicitud), c = N(cliente);
    switch (relacion) {
        case 1: sql = "SELECT CODISOLI FROM PR_SOLI WHERE CODISOLI = " + s + " AND CLIESOLI = " + c; break;
        case 2: sql = "SELECT CODISOLI FROM PR_SOCO WHERE CODISOLI = " + s + " AND CLIECOSO = " + c; break;
        case 3:
            sql = "SELECT CODISOLI FROM PR_SOCY WHERE CODISOLI = " + s + " AND CLIECONY = " + c + " AND ORIGREFE = 'S'";
            break;
        case 4: sql = "SELECT CODISOLI FROM PR_SODU WHERE CODISOLI = " + s + " AND CODICLIE = " + c; break;
        default: return "N";
    }
    bool presente = true;
    Rutinas::Protege("Solicitud_Relacionado_verifica_EstadoExcluido", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        presente = !rs.Eof();
        rs.Close();
    });
    return presente ? "N" : "S";
}

bool TConPre::DocumentosFisicos_Inicia(int32_t parte, int32_t numemaqu, forms::ListView& lista) {
    return Rutinas::Protege("DocumentosFisicos_Inicia", [&] {
        lista.ClearItems();
        if (parte == 0) return;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(
            rs, "SELECT ESTASOLI, CASE ESTASOLI WHEN 'P' THEN 1 WHEN 'A' THEN 2 WHEN 'I' THEN 3 ELSE 4 END AS ORDEN, "
                "CASE ESTASOLI WHEN 'P' THEN 'En proceso' WHEN 'A' THEN 'Aceptada' WHEN 'I' THEN 'Desembolsada' ELSE "
                "'Otro' END AS TEXTO, SUM(ISNULL(MARCREGI, 0)) AS ENTREGADOS, COUNT(*) AS TOTAL FROM TEMP_PR_SORF "
                "WHERE NUMEMAQU = " +
                    N(numemaqu) + " AND CODISOPE = " + N(parte) +
                    " AND ISNULL(ESTABORR, 0) = 0 GROUP BY ESTASOLI ORDER BY 2");
        for (int32_t linea = 1; !rs.Eof(); rs.MoveNext(), ++linea)
            DocumentosFisicos_Inserta(N(linea), LVelm::Valor_Texto(rs("TEXTO").Value()),
                                      LVelm::Valor_Numerico(rs("ENTREGADOS").Value()),
                                      LVelm::Valor_Numerico(rs("TOTAL").Value()), lista,
                                      LVelm::Valor_Texto(rs("ESTASOLI").Value()));
        rs.Close();
        if (lista.ColumnCount() >= 5) lista.Column(5).Width = 0;
        if (lista.ItemCount() > 0) lista.SelectedItem(&lista.Item(1));
    });
}

void TConPre::DocumentosFisicos_Inserta(std::string_view linea, std::string_view estado_texto, double entregados,
                                        double total, forms::ListView& lista, std::string_view estado) {
    forms::ListItem& item = lista.AddItem(-1, {}, std::string(linea));
    item.Tag.clear();
    item.SubItems(1, std::string(estado_texto));
    item.SubItems(2, vb::Format(entregados, "#,##0"));
    item.SubItems(3, vb::Format(total, "#,##0"));
    item.SubItems(4, std::string(estado));
    item.Selected = true;
}
