// Loan dossiers: numbering, registration with documents, the history of every
// registration (moves, returns, document changes, annulment), the catalogs
// and the users' rights on locations and document details.
#include <gtest/gtest.h>

#include "core/data/sesion.h"
#include "entorno.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "loans/tconpre.h"
#include "vb/convert.h"

namespace {

// Locations 5 (archive) and 7 (legal department); document types 1 and 2 of
// kind "PR" with details 11, 12 (type 1) and 21 (type 2); customer 20.
void Catalogos(prueba::Entorno& e) {
    fixture::Inserta_Con_Codigos(e.srv, "PR_UBEX", "CODIUBEX, CODIEMPR, IDENUBEX, DESCUBEX, UBICCUST",
                                 "(5, 1, 'ARCH', 'ARCHIVO CENTRAL', 1), (7, 1, 'LEGAL', 'DEPARTAMENTO LEGAL', 0)");
    fixture::Inserta_Con_Codigos(e.srv, "PR_DOEX", "CODIDOEX, IDENDOEX, DESCDOEX, TIPOINST, POSIORDE, NOMBCARP",
                                 "(1, 'ID', 'IDENTIDAD', 'PR', 1, 'IDENTIDAD'), (2, 'ING', 'INGRESOS', 'PR', 2, "
                                 "'INGRESOS')");
    fixture::Inserta_Con_Codigos(e.srv, "PR_CODX", "CODICODX, CODIDOEX, IDENCODX, DESCCODX, POSIORDE",
                                 "(11, 1, 'CED', 'CEDULA', 0), (12, 1, 'PAS', 'PASAPORTE', 1), (21, 2, 'NOM', "
                                 "'CARTA DE TRABAJO', 0)");
    e.srv.Exec("INSERT INTO PR_EXIN (TIPOINST, DESCINST) VALUES ('PR', 'SOLICITUDES DE PRESTAMO')");
    fixture::Inserta_Con_Codigos(e.srv, "GE_CLIE", "CODICLIE, IDENCLIE, NOMBCLIE, APELCLI1", "(20, 'C20', 'ANA', 'PEREZ')");
    Sesion::Codigo_Empresa = 1;
    Sesion::Codigo_Usuario = 3;
}

// A document line as the dossier window keeps it.
std::string Linea(const char* tipo_desc, const char* det_desc, int copias, const char* nota, int tipo, int detalle,
                  bool nueva) {
    auto pad = [](std::string t, size_t n) {
        t.resize(n, ' ');
        return t;
    };
    return pad(tipo_desc, 40) + pad(det_desc, 40) + pad(std::to_string(copias), 10) + pad(nota, 250) +
           pad(std::to_string(tipo), 10) + pad(std::to_string(detalle), 10) + (nueva ? "*" : "");
}

std::vector<int> Acciones(prueba::Entorno& e, int32_t expediente, int desde) {
    std::vector<int> r;
    for (const auto& f : e.srv.Rows("SELECT TIPOACEX FROM PR_HIEX WHERE CODIEXPE = " + std::to_string(expediente) +
                                    " AND CODIHIEX > " + std::to_string(desde) + " ORDER BY CODIHIEX"))
        r.push_back(vb::CLng(f[0]));
    return r;
}

int Ultima_Accion(prueba::Entorno& e) {
    const vb::Variant v = e.srv.Value("SELECT MAX(CODIHIEX) FROM PR_HIEX");
    return v.IsNull() || v.IsEmpty() ? 0 : vb::CLng(v);
}

struct Edicion {
    int32_t custodia, actual, anterior;
    const char* estado_registro;
    const char* nota;
};

// The window's save: the history is staged against the stored dossier, then
// the record and its lines are registered under the same batch.
bool Registra(prueba::Entorno& e, TConPre& p, int32_t& expediente, forms::ListBox& lista, const Edicion& ed,
              int32_t lote) {
    p.EXP_CUBI = ed.custodia;
    p.EXP_CUBA = ed.actual;
    p.EXP_UBAN = ed.anterior;
    p.EXP_ESTA = ed.estado_registro;
    p.EXP_NOTA = ed.nota;
    if (!p.PrestamoExpediente_RegistraHist(lote, 1, expediente, "17/12/2026", 3, p.EXP_EXPR, ed.custodia, ed.actual,
                                           p.EXP_ESEX, ed.estado_registro, ed.nota, lista, "E", 4, "JUAN SOTO", 9,
                                           ed.anterior))
        return false;
    bool solo_cabecera = false;
    int16_t referencia = 0;
    (void)e;
    return p.PrestamoExpediente_SpRegistra(lote, 1, expediente, lista, "PR", solo_cabecera, referencia);
}

TEST(Expedientes, NumeracionPorEsquema) {
    struct Caso {
        int16_t esquema;
        const char* esperado;
    };
    const Caso antes[] = {{2, "PA0000001"}, {3, "AP0000001"}, {5, "0000001"}, {6, ""}, {9, "K-77"}, {8, "HIP0000001"}};
    const Caso despues[] = {{2, "PA0000002"}, {0, "P0000002"}, {3, "AP0000001"}, {5, "0000002"}};
    prueba::Entorno e;
    Catalogos(e);
    TConPre p;
    for (const auto& c : antes)
        EXPECT_EQ(p.Prestamo_ExpedienteForma(0, "ANA", "PEREZ", "HIPOTECARIO", "CONSUMO", "K-77", "N1", c.esquema, "PR"),
                  c.esperado)
            << c.esquema;
    e.srv.Exec("INSERT INTO PR_EXPE (CODIEMPR, TIPOINST, IDENEXPE) VALUES (1, 'PR', 'PA0000001')");
    e.srv.Exec("INSERT INTO PR_EXPE (CODIEMPR, TIPOINST, IDENEXPE) VALUES (1, 'AH', 'PA0000009')");  // another kind
    for (const auto& c : despues)
        EXPECT_EQ(p.Prestamo_ExpedienteForma(0, "ANA", "PEREZ", "", "", "", "", c.esquema, "PR"), c.esperado)
            << c.esquema;
}

TEST(Expedientes, RegistroMovimientoDevolucionYAnulacionConSuHistorial) {
    prueba::Entorno e;
    Catalogos(e);
    forms::Form f("Fprexpe");
    forms::ListBox lista(&f, "Ldocu");
    TConPre p;
    p.EXP_COIN = 10;
    p.EXP_EXCL = 20;
    p.EXP_SUCU = 1;
    p.EXP_COUS = 3;
    p.EXP_FERE = "17/12/2026";
    p.EXP_ESEX = "R";
    p.EXP_EXPR = p.Prestamo_ExpedienteForma(10, "ANA", "PEREZ", "", "", "", "", 2, "PR");
    lista.AddItem(Linea("IDENTIDAD", "CEDULA", 1, "", 1, 11, true));
    lista.AddItem(Linea("IDENTIDAD", "PASAPORTE", 2, "", 1, 12, true));
    lista.AddItem(Linea("INGRESOS", "CARTA DE TRABAJO", 1, "", 2, 21, true));

    // First registration: the dossier is born with its three documents.
    int32_t expediente = 0;
    ASSERT_TRUE(Registra(e, p, expediente, lista, {5, 5, 0, "A", "EN ARCHIVO"}, 100));
    ASSERT_EQ(expediente, 1);
    EXPECT_EQ(Acciones(e, expediente, 0), (std::vector<int>{0, 6, 6, 6}));
    auto cab = e.srv.Rows("SELECT IDENEXPE, CODIINST, UBICCUST, UBICACTU, ESTAREGI, CODICLIE, TIPOINST, FECHREGI "
                          "FROM PR_EXPE WHERE CODIEXPE = 1");
    EXPECT_EQ(vb::CStr(cab[0][0]), "PA0000001");
    EXPECT_EQ(vb::CLng(cab[0][1]), 10);
    EXPECT_EQ(vb::CLng(cab[0][3]), 5);
    EXPECT_EQ(vb::CStr(cab[0][6]), "PR");
    EXPECT_EQ(vb::CStr(cab[0][7]), "17/12/2026");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_EXDE WHERE CODIEXPE = 1")), 3);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPREXDE")), 0);  // the batch was consumed
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPRACEX")), 0);
    EXPECT_FALSE(e.srv.Value("SELECT FECHPROC FROM PR_HIEX WHERE CODIHIEX = 1").IsNull());

    // Loading it again: the record and the lines without the edit mark.
    TConPre q;
    q.EXP_EXPR = "viejo";
    EXPECT_FALSE(q.PrestamoExpediente_Busca(0, 1, "PR"));
    EXPECT_FALSE(q.PrestamoExpediente_Busca(1, 1, "AH"));
    EXPECT_EQ(q.EXP_EXPR, "viejo");  // a failed load leaves the record as it was
    ASSERT_TRUE(q.PrestamoExpediente_Busca(1, 1, "PR"));
    EXPECT_EQ(q.EXP_EXPR, "PA0000001");
    EXPECT_EQ(q.EXP_CUBA, 5);
    EXPECT_EQ(q.EXP_NOTA, "EN ARCHIVO");
    EXPECT_EQ(q.EXP_EXCL, 20);
    int32_t empresa = 1;
    ASSERT_TRUE(q.PrestamoExpediente_Carga(empresa, expediente, lista));
    ASSERT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.List(1), Linea("IDENTIDAD", "PASAPORTE", 2, "", 1, 12, false));

    // Moved to the legal department: the passport counted twice more, the
    // work letter taken out, a new document with a note, the note changed.
    lista.List(1, Linea("IDENTIDAD", "PASAPORTE", 3, "", 1, 12, false));
    lista.RemoveItem(2);
    lista.AddItem(Linea("INGRESOS", "CARTA DE TRABAJO", 1, "COPIA", 2, 21, true));
    int ultima = Ultima_Accion(e);
    ASSERT_TRUE(Registra(e, q, expediente, lista, {5, 7, 5, "A", "EN LEGAL"}, 101));
    EXPECT_EQ(expediente, 1);
    EXPECT_EQ(Acciones(e, expediente, ultima), (std::vector<int>{4, 5, 6, 10, 8}));
    const auto mov = e.srv.Rows("SELECT TIPOENTR, USUAENTR, NOMBENTR, EMPLENTR, UBICANTE, UBICACTU FROM PR_HIEX "
                                "WHERE TIPOACEX = 4");
    ASSERT_EQ(mov.size(), 1u);
    EXPECT_EQ(vb::CStr(mov[0][0]), "E");
    EXPECT_EQ(vb::CLng(mov[0][1]), 4);
    EXPECT_EQ(vb::CStr(mov[0][2]), "JUAN SOTO");
    EXPECT_EQ(vb::CLng(mov[0][3]), 9);
    EXPECT_EQ(vb::CLng(mov[0][4]), 5);
    EXPECT_EQ(vb::CLng(mov[0][5]), 7);
    EXPECT_TRUE(e.srv.Value("SELECT UBICANTE FROM PR_HIEX WHERE TIPOACEX = 5").IsNull());
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT CANTDOCU FROM PR_EXDE WHERE CODIEXPE = 1 AND CODICODX = 12")), 3);
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT NOTAEXDE FROM PR_EXDE WHERE CODIEXPE = 1 AND CODICODX = 21")), "COPIA");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT UBICACTU FROM PR_EXPE WHERE CODIEXPE = 1")), 7);

    // Returned to the archive with one passport less and a stored document
    // dropped: the move back, then copies down and removed.
    ASSERT_TRUE(q.PrestamoExpediente_Carga(empresa, expediente, lista));
    ASSERT_EQ(lista.ListCount(), 3);
    lista.List(1, Linea("IDENTIDAD", "PASAPORTE", 2, "", 1, 12, false));
    lista.RemoveItem(0);
    ultima = Ultima_Accion(e);
    ASSERT_TRUE(Registra(e, q, expediente, lista, {5, 5, 7, "A", "EN LEGAL"}, 102));
    EXPECT_EQ(Acciones(e, expediente, ultima), (std::vector<int>{4, 7, 9}));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_EXDE WHERE CODIEXPE = 1")), 2);

    // A header-only registration keeps the documents; annulling twice writes
    // action 12 twice, reactivating writes 13.
    for (const char* estado : {"N", "N", "A"}) {
        ultima = Ultima_Accion(e);
        q.EXP_ESTA = estado;
        ASSERT_TRUE(q.PrestamoExpediente_RegistraHist(103, 1, expediente, "18/12/2026", 3, q.EXP_EXPR, 5, 5, "R",
                                                      estado, "EN LEGAL", lista, "", 0, "", 0, 0));
        bool solo_cabecera = true;
        int16_t referencia = 0;
        ASSERT_TRUE(q.PrestamoExpediente_SpRegistra(103, 1, expediente, lista, "PR", solo_cabecera, referencia));
        const std::vector<int> esperado = std::string(estado) == "N" ? std::vector<int>{12} : std::vector<int>{13};
        EXPECT_EQ(Acciones(e, expediente, ultima), esperado) << estado;
    }
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT ESTAREGI FROM PR_EXPE WHERE CODIEXPE = 1")), "A");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_EXDE WHERE CODIEXPE = 1")), 2);

    // The history grid shows every action of the dossier.
    forms::DataControl datos(&f, "Dhist");
    ASSERT_TRUE(q.PrestamoExpediente_HistoricoConsulta(datos, "WHERE CODIEXPE = 1", ""));
    EXPECT_EQ(datos.Recordset().RecordCount(), 4 + 5 + 3 + 3);
}

TEST(Expedientes, UnaRegistracionFallidaNoDejaNadaPreparado) {
    prueba::Entorno e;
    Catalogos(e);
    forms::Form f("Fprexpe");
    forms::ListBox lista(&f, "Ldocu");
    lista.AddItem(Linea("IDENTIDAD", "CEDULA", 1, "", 1, 11, true));
    TConPre p;
    p.EXP_ESTA = "A";
    int32_t expediente = 99;  // no such dossier
    bool solo_cabecera = false;
    int16_t referencia = 0;
    e.usuario->answer(forms::vbYes);  // the handler asks: leave
    EXPECT_FALSE(p.PrestamoExpediente_SpRegistra(200, 1, expediente, lista, "PR", solo_cabecera, referencia));
    EXPECT_EQ(expediente, 99);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM TPREXDE WHERE CODIUNIC = 200")), 0);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_EXDE")), 0);
}

TEST(Expedientes, DerechosDelUsuarioSobreUbicacionesYDocumentos) {
    prueba::Entorno e;
    Catalogos(e);
    // User 3 may keep folders in the archive (5) and the location 9 but not
    // in the legal department (7: right withdrawn); user 4 has none.
    e.srv.Exec("INSERT INTO PR_USUB (CODIEMPR, CODIUSUA, CODIUBEX, MARCCONT) VALUES (1, 3, 5, 1), (1, 3, 7, 0), "
               "(1, 3, 9, 1), (2, 3, 7, 1)");
    e.srv.Exec("INSERT INTO PR_USDO (CODIEMPR, CODIUSUA, CODICODX, MARCCONT) VALUES (1, 3, 11, 1), (1, 3, 12, 1), "
               "(1, 3, 21, NULL)");
    TConPre p;
    std::string ubicaciones;
    ASSERT_TRUE(p.UbicacionUsuario_Carga(1, 3, ubicaciones));
    EXPECT_EQ(ubicaciones, "5,9");
    ASSERT_TRUE(p.UbicacionUsuario_Carga(1, 4, ubicaciones));
    EXPECT_EQ(ubicaciones, "");
    std::string tipos, detalles;
    ASSERT_TRUE(p.TipoConDocUsuario_Carga(1, 3, "PR", tipos, detalles));
    EXPECT_EQ(tipos, "1");
    EXPECT_EQ(detalles, "11,12");

    // Locations: the identifier check (with an extra condition), lookups and the list.
    EXPECT_TRUE(p.UBEXPRIden_Existe("LEGAL", ""));
    EXPECT_FALSE(p.UBEXPRIden_Existe("LEGAL", "CODIUBEX <> 7"));
    EXPECT_FALSE(p.UBEXPRIden_Existe("", ""));
    int32_t codigo = 0;
    ASSERT_TRUE(p.UBEXPRIden_Registra(1, codigo, "BOV", "BOVEDA", 1, 0, 0, 0, 1));
    EXPECT_EQ(codigo, 8);
    std::string iden = "LEGAL", desc;
    int32_t hallado = 0;
    ASSERT_TRUE(p.UBEXPRIden_BuscaId(hallado, iden, desc, ""));
    EXPECT_EQ(hallado, 7);
    EXPECT_EQ(desc, "DEPARTAMENTO LEGAL");
    forms::Form f("Fprubex");
    forms::ComboBox combo(&f, "Cubic");
    ASSERT_TRUE(p.UBEXPRIden_Carga(combo, "WHERE UBICCUST = 1", ""));
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(1).substr(0, 6), "BOVEDA");
    EXPECT_EQ(combo.List(1).substr(40), "8         ");
}

TEST(Expedientes, TiposDeDocumentoYSusDetalles) {
    prueba::Entorno e;
    Catalogos(e);
    fixture::Inserta_Con_Codigos(e.srv, "PR_DOEX", "CODIDOEX, IDENDOEX, DESCDOEX, TIPOINST, POSIORDE",
                                 "(3, 'GAR', 'GARANTIAS', 'PR', 3), (4, 'SEG', 'SEGUROS', 'PR', 4)");
    TConPre p;
    int32_t tipo = 0;
    ASSERT_TRUE(p.DOEXPRIden_Registra(tipo, "LEG", "LEGALES", "PR"));
    EXPECT_EQ(tipo, 5);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT POSIORDE FROM PR_DOEX WHERE CODIDOEX = 5")), 5);
    ASSERT_TRUE(p.DOEXPRIden_Registra(tipo, "LEG", "DOCUMENTOS LEGALES", "PR"));
    EXPECT_EQ(vb::CStr(e.srv.Value("SELECT NOMBCARP FROM PR_DOEX WHERE CODIDOEX = 5")), "LEGALES");
    EXPECT_TRUE(p.DOEXPRIden_Existe("LEG", "", "PR"));
    EXPECT_FALSE(p.DOEXPRIden_Existe("LEG", "", "AH"));

    // Three details, then the list drops the second: two left, at 0 and 1.
    forms::Form f("Fprdoex");
    forms::ListBox lista(&f, "Ldeta");
    auto item = [](const char* iden, const char* desc, const char* codigo) {
        std::string t = iden;
        t.resize(10, ' ');
        std::string d = desc;
        d.resize(50, ' ');
        std::string r = t + " " + d + " ";
        r.resize(100, ' ');
        return r + codigo;
    };
    lista.AddItem(item("A", "ACTA", "0"));
    lista.AddItem(item("B", "PODER", "0"));
    lista.AddItem(item("C", "CONTRATO", "0"));
    ASSERT_TRUE(p.DOEXPRIden_DetalleRegistra(5, lista));
    ASSERT_TRUE(p.DOEXPRIden_DetalleCarga(5, lista));
    ASSERT_EQ(lista.ListCount(), 3);
    lista.RemoveItem(1);
    ASSERT_TRUE(p.DOEXPRIden_DetalleRegistra(5, lista));
    const auto filas = e.srv.Rows("SELECT DESCCODX, POSIORDE, NOMBCARP FROM PR_CODX WHERE CODIDOEX = 5 ORDER BY POSIORDE");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(vb::CStr(filas[0][0]), "ACTA");
    EXPECT_EQ(vb::CStr(filas[1][0]), "CONTRATO");
    EXPECT_EQ(vb::CLng(filas[1][1]), 1);

    // A type without details is kept, with the message; one with details goes.
    EXPECT_FALSE(p.DOEXPRIden_Borra(4));
    EXPECT_EQ(e.sesion.Mensajes().back(), "El detalle no ha podido eliminarse");
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_DOEX WHERE CODIDOEX = 4")), 1);
    EXPECT_TRUE(p.DOEXPRIden_Borra(5));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM PR_CODX WHERE CODIDOEX = 5")), 0);
}

}  // namespace
