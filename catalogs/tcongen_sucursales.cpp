// Branches (GE_SUCU) with their bank accounts (GE_SUBA) and the printers of a
// remote-access branch (GE_SUIM). The branch row, the creator's access and the
// synchronisation entry are written one after the other, each by itself.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "config/tconcon.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

using namespace catalogs;
using Rutinas::Alinea_Izquierda;

namespace {

// The company condition of the branch statements, only for a company above 0.
std::string Parte_Empresa(int32_t empresa, std::string_view antes, std::string_view despues) {
    return empresa > 0 ? std::string(antes) + N(empresa) + std::string(despues) : std::string();
}

using D = DatosSucursal;
using Columnas::Escribe;
using Columnas::Lee;

// The branch record's columns. Identifier and name are required: a Null in
// either is an error. Dates come back as DD/MM/YYYY text ("" for Null); a
// date box's text is stored as a date only when it is one (the empty mask and
// any other text store Null); the default codes store Null unless above 0.
const Columnas::Campo<D> kSucursal[] = {
    {"IDENSUCU", &D::IDENSUCU, Lee::Estricto},
    {"DESCSUCU", &D::DESCSUCU, Lee::Estricto},
    {"DIRESUCU", &D::DIRESUCU, Lee::Texto},
    {"TELESUCU", &D::TELESUCU, Lee::Texto},
    {"CKSOSUCU", &D::CKSOSUCU, Lee::NumeroNoNulo},
    {"ENCADEPR", &D::ENCADEPR, Lee::NumeroNoNulo},
    {"TIPORECI", &D::TIPORECI, Lee::TextoRecortado},
    {"GENECHEQ", &D::GENECHEQ},
    {"MMAXCHEQ", &D::MMAXCHEQ},
    {"DEFEPAIS", &D::DEFEPAIS, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DEFEPROV", &D::DEFEPROV, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DEFEMUNI", &D::DEFEMUNI, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DEFESECT", &D::DEFESECT, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DEFEENSA", &D::DEFEENSA, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"OFICPRIN", &D::OFICPRIN},
    {"SUCUREMO", &D::SUCUREMO},
    {"CUCOCXCO", &D::CUCOCXCO, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"CUCOCXPA", &D::CUCOCXPA, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DEFEDIMU", &D::DEFEDIMU, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"DEFENACI", &D::DEFENACI, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"TELESUC2", &D::TELESUC2, Lee::Texto},
    {"FAXSUCUR", &D::FAXSUCUR, Lee::Texto},
    {"APARSUCU", &D::APARSUCU, Lee::Texto},
    {"FECHAUTO", &D::FECHAUTO, Lee::FechaTexto, Escribe::FechaONulo},
    {"FECHAPER", &D::FECHAPER, Lee::FechaTexto, Escribe::FechaONulo},
    {"NUMEAPRO", &D::NUMEAPRO, Lee::Texto},
    {"NUMEEMPL", &D::NUMEEMPL},
    {"LONGITUD", &D::LONGITUD},
    {"SUCULATI", &D::SUCULATI},
    {"NUMEOFIC", &D::NUMEOFIC},
    {"NOTASUC1", &D::NOTASUC1, Lee::Texto},
    {"NOTASUC2", &D::NOTASUC2, Lee::Texto},
    {"NOTASUC3", &D::NOTASUC3, Lee::Texto},
    {"NOTASUC4", &D::NOTASUC4, Lee::Texto},
    {"NOTASUC5", &D::NOTASUC5, Lee::Texto},
    {"CODTIDIR", &D::CODTIDIR},
};

}  // namespace

bool TConGen::Sucursal_Busca(int32_t empresa, int32_t& codigo, DatosSucursal& d) {
    d = DatosSucursal{};
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("Sucursal_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_SUCU WHERE " + Parte_Empresa(empresa, " CODIEMPR = ", " And ") +
                                 " CODISUCU = " + N(codigo));
        if (!Hay_Fila(rs)) {
            Cierra(rs);
            return;
        }
        Columnas::Lee_Fila(Columnas::Enlaza(d, kSucursal), rs);
        hallado = true;
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::Sucursal_Registra(int32_t empresa, int32_t& codigo, const DatosSucursal& d, int32_t usuario) {
    std::string tipo = "MOD";
    bool enlaza_usuario = false;
    bool hecho = Guarda(
        "Sucursal_Registra", "SELECT * FROM GE_SUCU WHERE CODIEMPR = " + N(empresa) + " AND CODISUCU=" + N(codigo),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) {
                rs("CODIEMPR") = empresa;
                tipo = "NUE";
                enlaza_usuario = usuario >= 1;
            }
            Columnas::Escribe_Fila(Columnas::Enlaza(d, kSucursal), rs);
        },
        &codigo, "CODISUCU");
    if (!hecho) return false;
    // The branch is stored: what follows cannot change the answer.
    if (enlaza_usuario) {
        Rutinas::Protege("Sucursal_Registra", [&] {
            ado::Recordset rs = Abre("SELECT * FROM SE_USSU WHERE CODIUSUA = " + N(usuario));
            rs.AddNew();
            rs("CODIUSUA") = usuario;
            rs("CODISUCU") = codigo;
            rs.Update();
            Cierra(rs);
        });
    }
    Rutinas::Protege("Sucursal_Registra", [&] { Sincroniza(empresa, tipo, "GE_SUCU", vb::Variant(codigo)); });
    return true;
}

bool TConGen::Sucursal_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Consulta("Sucursal_Consulta", control,
                    "SELECT * FROM GE_SUCU " + std::string(filtro) + " ORDER BY " + std::string(orden));
}

bool TConGen::Sucursal_BuscaIde(int32_t empresa, const std::string& iden, int32_t& codigo, std::string& desc) {
    codigo = 0;
    desc.clear();
    if (vb::Trim(iden).empty()) return false;
    bool hallado = false;
    Rutinas::Protege("Sucursal_BuscaIde", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_SUCU WHERE IDENSUCU = " + Q(iden) +
                                 Parte_Empresa(empresa, " AND CODIEMPR = ", ""));
        if (Hay_Fila(rs)) {
            codigo = Entero(rs, "CODISUCU");
            desc = Texto(rs, "DESCSUCU");
            hallado = true;
        }
        Cierra(rs);
    });
    return hallado;
}

bool TConGen::Sucursal_Borra(int32_t empresa, int32_t codigo) {
    bool borrado = Borra("Sucursal_Borra", "SELECT * FROM GE_SUCU WHERE " +
                                               Parte_Empresa(empresa, "CODIEMPR = ", " AND ") +
                                               "CODISUCU = " + N(codigo));
    if (borrado) Rutinas::Protege("Sucursal_Borra", [&] { Sincroniza(empresa, "BOR", "GE_SUCU", vb::Variant(codigo)); });
    return borrado;
}

bool TConGen::Sucursal_Existe(int32_t empresa, const std::string& iden, std::string_view filtro) {
    if (vb::Trim(iden).empty()) return false;
    std::string extra = vb::Trim(filtro).empty() ? std::string() : " AND " + std::string(filtro);
    return Existe("Sucursal_Existe", "SELECT * FROM GE_SUCU WHERE IDENSUCU = " + Q(iden) +
                                         Parte_Empresa(empresa, " AND CODIEMPR = ", "") + extra);
}

int32_t TConGen::Sucursal_ProxCod(int32_t empresa) {
    int32_t proximo = 1;
    Rutinas::Protege("Sucursal_ProxCod", [&] {
        ado::Recordset rs = Abre("SELECT MAX(IDENSUCU) AS LASTIDEN FROM GE_SUCU " +
                                 Parte_Empresa(empresa, " WHERE CODIEMPR=", ""));
        if (Hay_Fila(rs) && !rs("LASTIDEN").Value().IsNull())
            proximo = vb::CLng(vb::Variant(vb::Round(Numero(rs, "LASTIDEN") + 1)));
        Cierra(rs);
    });
    return proximo;
}

void TConGen::Sucursal_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool sin_relleno,
                             int32_t ancho, ado::Connection* con) {
    std::string f = filtro.empty() ? "WHERE CODIEMPR = " + N(empresa)
                                   : std::string(filtro) + " AND CODIEMPR = " + N(empresa);
    Llena(
        "Sucursal_Carga", lista, "SELECT * FROM GE_SUCU " + f + " ORDER BY IDENSUCU",
        [&](const ado::Recordset& rs) {
            std::string i = sin_relleno ? Texto(rs, "IDENSUCU", true) : Alinea_Izquierda(rs("IDENSUCU").Value(), 10);
            return Alinea_Izquierda(i + " " + Texto(rs, "DESCSUCU"), ancho) +
                   Alinea_Izquierda(rs("CODISUCU").Value(), 10);
        },
        con);
}

bool TConGen::Sucursal_RelaRegis(int32_t codigo, forms::ListControl& lista) {
    if (!Rutinas::Protege("Sucursal_RelaRegis",
                          [&] { TDatCon::ConDat().Execute("DELETE GE_SUBA WHERE CODISUCU=" + N(codigo)); }))
        return false;
    return Rutinas::Protege("Sucursal_RelaRegis", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_SUBA WHERE CODISUCU=" + N(codigo));
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            rs.AddNew();
            rs("CODISUCU") = codigo;
            rs("CODIBANC") = vb::CLng(vb::Variant(LVelm::Valor_Subcadena(lista.List(i), 71, 10)));
            rs.Update();
        }
        Cierra(rs);
    });
}

bool TConGen::Sucursal_RelaCarga(int32_t codigo, forms::ListControl& lista) {
    bool hecho = false;
    Rutinas::Protege("Sucursal_RelaCarga", [&] {
        lista.Clear();
        ado::Recordset rs = Abre(
            "SELECT GE_SUBA.CODIBANC, CH_BANC.CTABANC, CH_BANC.NOMBBANC FROM GE_SUBA INNER JOIN CH_BANC ON "
            "GE_SUBA.CODIBANC = CH_BANC.CODIBANC WHERE GE_SUBA.CODISUCU=" +
            N(codigo));
        while (Hay_Fila(rs)) {
            std::string etiqueta = Alinea_Izquierda(rs("CTABANC").Value(), 25) + " " +
                                   Alinea_Izquierda(rs("NOMBBANC").Value(), 25);
            lista.AddItem(Alinea_Izquierda(etiqueta, 70) + Texto(rs, "CODIBANC"));
            rs.MoveNext();
        }
        Cierra(rs);
        hecho = true;
    });
    return hecho;
}

bool TConGen::Sucursal_ImpreRegis(int32_t codigo, forms::ListControl& lista) {
    if (!Rutinas::Protege("Sucursal_ImpreRegis",
                          [&] { TDatCon::ConDat().Execute("DELETE GE_SUIM WHERE CODISUCU=" + N(codigo)); }))
        return false;
    return Rutinas::Protege("Sucursal_ImpreRegis", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_SUIM WHERE CODISUCU=" + N(codigo));
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            std::string item = lista.List(i);
            rs.AddNew();
            rs("CODISUCU") = codigo;
            rs("IMPRDEFE") = vb::Trim(vb::Left(item, 7)).empty() ? 0 : 1;
            rs("NOMBIMPR") = item.size() > 7 ? vb::Trim(vb::Mid(item, 8, 100)) : std::string();
            rs.Update();
        }
        Cierra(rs);
    });
}

bool TConGen::Sucursal_ImpreCarga(int32_t codigo, forms::ListControl& lista) {
    bool hecho = false;
    Rutinas::Protege("Sucursal_ImpreCarga", [&] {
        lista.Clear();
        ado::Recordset rs = Abre("SELECT * FROM GE_SUIM WHERE CODISUCU=" + N(codigo));
        while (Hay_Fila(rs)) {
            std::string marca = Entero(rs, "IMPRDEFE") == 1 ? "   *   " : "       ";
            lista.AddItem(marca + Texto(rs, "NOMBIMPR"));
            rs.MoveNext();
        }
        Cierra(rs);
        hecho = true;
    });
    return hecho;
}

std::string TConGen::Sucursal_Filtro_Acceso(int32_t empresa, int32_t usuario, const std::string& modulo) {
    std::string filtro;
    Rutinas::Protege("Sucursal_Filtro_Acceso", [&] {
        filtro.clear();
        if (modulo == "XX") return;
        if (modulo == "AH" || modulo == "PR" || modulo == "FO" || modulo == "AP") {
            TConCon cfg;
            TConCon::Config_General g;
            cfg.Config_Gen_Busca(g);
            const int16_t activo = modulo == "AH"   ? g.ACSUAHOR
                                   : modulo == "PR" ? g.ACSUPRES
                                   : modulo == "FO" ? g.ACSUINVE
                                                    : g.ACSUCERT;
            if (activo == 0) return;
        }
        const std::string e = N(empresa), u = N(usuario);
        auto cuenta = [](const std::string& sql) {
            ado::Recordset rs = Abre(sql);
            int32_t n = 0;
            for (; !rs.Eof(); rs.MoveNext()) ++n;
            Cierra(rs);
            return n;
        };
        const int32_t de_empresa = cuenta("SELECT * FROM GE_SUCU WHERE CODIEMPR = " + e);
        const int32_t del_usuario =
            cuenta("SELECT * FROM Qadussu WHERE CODIEMPR = " + e + " AND CODIUSUA = " + u + " ORDER BY IDENSUCU ");
        if (de_empresa == del_usuario) return;
        // The shorter of the two forms: the branches denied, or those allowed.
        const bool excluye = de_empresa - del_usuario < del_usuario;
        const std::string sql =
            excluye ? "SELECT S.CODISUCU FROM GE_SUCU S LEFT OUTER JOIN (SELECT CODISUCU FROM Qadussu WHERE CODIEMPR = " +
                          e + " AND CODIUSUA = " + u +
                          ") U ON U.CODISUCU = S.CODISUCU WHERE S.CODIEMPR = " + e +
                          " AND U.CODISUCU IS NULL ORDER BY S.IDENSUCU"
                    : "SELECT CODISUCU FROM Qadussu WHERE CODIEMPR = " + e + " AND CODIUSUA = " + u +
                          " ORDER BY IDENSUCU ";
        ado::Recordset rs = Abre(sql);
        std::string texto;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!texto.empty()) texto += excluye ? " AND " : " OR ";
            texto += (excluye ? "CODISUCU <> " : "CODISUCU = ") + N(static_cast<int64_t>(Numero(rs, "CODISUCU")));
        }
        Cierra(rs);
        if (!texto.empty()) filtro = "(" + texto + ")";
    });
    return filtro;
}
