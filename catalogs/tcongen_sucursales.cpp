// Branches (GE_SUCU) with their bank accounts (GE_SUBA) and the printers of a
// remote-access branch (GE_SUIM). The branch row, the creator's access and the
// synchronisation entry are written one after the other, each by itself.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "catalogs/registros.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

using namespace catalogs;
using Rutinas::Alinea_Izquierda;

namespace {

// The company condition of the branch statements, only for a company above 0.
std::string Parte_Empresa(int32_t empresa, std::string_view antes, std::string_view despues) {
    return empresa > 0 ? std::string(antes) + N(empresa) + std::string(despues) : std::string();
}

// Dates come back as DD/MM/YYYY text ("" for Null).
std::string Texto_Fecha(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return {};
    if (v.Type() == vb::VarType::Date) return vb::Format(v, "dd/mm/yyyy");
    return vb::CStr(v);
}

// A date box's text is stored as a date only when it is one; the empty mask
// "__/__/____" and any other text store Null.
vb::Variant Fecha_O_Nulo(const std::string& texto) {
    if (!vb::IsDate(vb::Variant(texto))) return vb::Variant(vb::Null);
    return vb::Variant(vb::CDate(vb::Variant(texto)));
}

vb::Variant Nulo_Si_No_Positivo(int32_t v) { return v > 0 ? vb::Variant(v) : vb::Variant(vb::Null); }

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
        auto num = [&](const char* c) { return Numero(rs, c); };
        auto ent = [&](const char* c) { return Entero(rs, c); };
        auto txt = [&](const char* c) { return Texto(rs, c); };
        // Identifier and name are required: a Null in either is an error.
        d.IDENSUCU = vb::CStr(rs("IDENSUCU").Value());
        d.DESCSUCU = vb::CStr(rs("DESCSUCU").Value());
        d.DIRESUCU = txt("DIRESUCU");
        d.TELESUCU = txt("TELESUCU");
        if (!rs("CKSOSUCU").Value().IsNull()) d.CKSOSUCU = vb::CLng(rs("CKSOSUCU").Value());
        if (!rs("ENCADEPR").Value().IsNull()) d.ENCADEPR = vb::CLng(rs("ENCADEPR").Value());
        if (!rs("TIPORECI").Value().IsNull()) d.TIPORECI = vb::Trim(vb::CStr(rs("TIPORECI").Value()));
        d.GENECHEQ = static_cast<int16_t>(ent("GENECHEQ"));
        d.MMAXCHEQ = num("MMAXCHEQ");
        d.DEFEPAIS = ent("DEFEPAIS");
        d.DEFEPROV = ent("DEFEPROV");
        d.DEFEMUNI = ent("DEFEMUNI");
        d.DEFESECT = ent("DEFESECT");
        d.DEFEENSA = ent("DEFEENSA");
        d.OFICPRIN = static_cast<int16_t>(ent("OFICPRIN"));
        d.SUCUREMO = static_cast<int16_t>(ent("SUCUREMO"));
        d.CUCOCXCO = ent("CUCOCXCO");
        d.CUCOCXPA = ent("CUCOCXPA");
        d.DEFEDIMU = ent("DEFEDIMU");
        d.DEFENACI = ent("DEFENACI");
        d.TELESUC2 = txt("TELESUC2");
        d.FAXSUCUR = txt("FAXSUCUR");
        d.APARSUCU = txt("APARSUCU");
        d.FECHAUTO = Texto_Fecha(rs("FECHAUTO").Value());
        d.FECHAPER = Texto_Fecha(rs("FECHAPER").Value());
        d.NUMEAPRO = txt("NUMEAPRO");
        d.NUMEEMPL = ent("NUMEEMPL");
        d.LONGITUD = num("LONGITUD");
        d.SUCULATI = num("SUCULATI");
        d.NUMEOFIC = ent("NUMEOFIC");
        d.NOTASUC1 = txt("NOTASUC1");
        d.NOTASUC2 = txt("NOTASUC2");
        d.NOTASUC3 = txt("NOTASUC3");
        d.NOTASUC4 = txt("NOTASUC4");
        d.NOTASUC5 = txt("NOTASUC5");
        d.CODTIDIR = ent("CODTIDIR");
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
            rs("IDENSUCU") = d.IDENSUCU;
            rs("DESCSUCU") = d.DESCSUCU;
            rs("DIRESUCU") = d.DIRESUCU;
            rs("TELESUCU") = d.TELESUCU;
            rs("CKSOSUCU") = d.CKSOSUCU;
            rs("ENCADEPR") = d.ENCADEPR;
            rs("GENECHEQ") = d.GENECHEQ;
            rs("MMAXCHEQ") = d.MMAXCHEQ;
            rs("TIPORECI") = d.TIPORECI;
            rs("OFICPRIN") = d.OFICPRIN;
            rs("DEFEPAIS") = Nulo_Si_No_Positivo(d.DEFEPAIS);
            rs("DEFEPROV") = Nulo_Si_No_Positivo(d.DEFEPROV);
            rs("DEFEMUNI") = Nulo_Si_No_Positivo(d.DEFEMUNI);
            rs("DEFESECT") = Nulo_Si_No_Positivo(d.DEFESECT);
            rs("DEFEENSA") = Nulo_Si_No_Positivo(d.DEFEENSA);
            rs("DEFEDIMU") = Nulo_Si_No_Positivo(d.DEFEDIMU);
            rs("SUCUREMO") = d.SUCUREMO;
            rs("CUCOCXCO") = Nulo_Si_No_Positivo(d.CUCOCXCO);
            rs("CUCOCXPA") = Nulo_Si_No_Positivo(d.CUCOCXPA);
            rs("DEFENACI") = Nulo_Si_No_Positivo(d.DEFENACI);
            rs("TELESUC2") = d.TELESUC2;
            rs("FAXSUCUR") = d.FAXSUCUR;
            rs("APARSUCU") = d.APARSUCU;
            rs("FECHAUTO") = Fecha_O_Nulo(d.FECHAUTO);
            rs("FECHAPER") = Fecha_O_Nulo(d.FECHAPER);
            rs("NUMEAPRO") = d.NUMEAPRO;
            rs("NUMEEMPL") = LVelm::Valor_Numerico(vb::Variant(d.NUMEEMPL));
            rs("LONGITUD") = LVelm::Valor_Numerico(vb::Variant(d.LONGITUD));
            rs("SUCULATI") = LVelm::Valor_Numerico(vb::Variant(d.SUCULATI));
            rs("NUMEOFIC") = d.NUMEOFIC;
            rs("NOTASUC1") = d.NOTASUC1;
            rs("NOTASUC2") = d.NOTASUC2;
            rs("NOTASUC3") = d.NOTASUC3;
            rs("NOTASUC4") = d.NOTASUC4;
            rs("NOTASUC5") = d.NOTASUC5;
            rs("CODTIDIR") = d.CODTIDIR;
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
