// Physical requirements and OCR templates, the locations of a customer's
// paper file, brands and models, persons, the spouse kinship, and the small
// pick lists of the customer windows.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/perfiles.h"
#include "catalogs/registros.h"
#include "core/data/columnas.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/lists.h"
#include "vb/strings.h"

using namespace catalogs;
using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;
using Rutinas::Alinea_Izquierda;

namespace {

std::string Con_And(std::string_view filtro) {
    return vb::Trim(filtro).empty() ? std::string() : " AND " + std::string(filtro);
}

// The columns a requirement's lookups fill beyond code and description.
std::vector<Columnas::Columna> Requisito(int32_t& APLISODE, std::string& estado, RequisitoFisico& a) {
    return {
        {"ESTAREFI", &estado, Lee::TextoRecortado}, {"APLISODE", &APLISODE, Lee::Numero},
        {"APLIPRES", &a.APLIPRES, Lee::Numero},     {"APLIAHOR", &a.APLIAHOR, Lee::Numero},
        {"APLIINVE", &a.APLIINVE, Lee::Numero},     {"APLIAPOR", &a.APLIAPOR, Lee::Numero},
        {"APLIVOCR", &a.APLIVOCR, Lee::Numero},     {"CODICOCR", &a.CODICOCR, Lee::Numero},
    };
}

// A combo of identifier and description that offers "all" first.
void Combo_Con_Todos(std::string_view metodo, forms::ListControl& combo, const char* tabla, const char* codigo,
                     const char* iden, const char* desc, const char* todos) {
    Llena(metodo, combo, "SELECT * FROM " + std::string(tabla), [&](const ado::Recordset& rs) {
        return Alinea_Izquierda(Alinea_Izquierda(rs(iden).Value(), 10) + Texto(rs, desc), 40) +
               Alinea_Izquierda(rs(codigo).Value(), 10);
    });
    Rutinas::Protege(metodo, [&] {
        combo.AddItem(todos, 0);
        combo.ListIndex(0);
    });
}

// A blank and the description in 100, the code in 10.
void Lista_Con_Blanco(std::string_view metodo, forms::ListControl& lista, const char* tabla, const char* codigo,
                      const char* desc) {
    Llena(metodo, lista, "SELECT * FROM " + std::string(tabla) + " ORDER BY " + codigo + " ",
          [&](const ado::Recordset& rs) {
              return Alinea_Izquierda(" " + Texto(rs, desc, true), 100) + Alinea_Izquierda(rs(codigo).Value(), 10);
          });
}

}  // namespace

// ---- Physical requirements --------------------------------------------------------

bool TConGen::RequisitosFisicos_Busca(int32_t& codigo, std::string& desc, int32_t& APLISODE, std::string& estado,
                                      RequisitoFisico& aplica) {
    APLISODE = 0;
    codigo = 0;
    if (desc.empty()) return false;
    std::vector<Columnas::Columna> t = Requisito(APLISODE, estado, aplica);
    t.push_back({"CODIREFI", &codigo, Lee::Numero});
    t.push_back({"DESCREFI", &desc, Lee::TextoRecortado});
    return perfiles::Una_Fila("RequisitosFisicos_Busca", "SELECT * FROM [GE_REFI] WHERE DESCREFI=" + Q(desc), t);
}

bool TConGen::RequisitosFisicos_BuscaCod(int32_t codigo, std::string& desc, int32_t& APLISODE, std::string& estado,
                                         RequisitoFisico& aplica) {
    APLISODE = 0;
    desc.clear();
    if (codigo == 0) return false;
    std::vector<Columnas::Columna> t = Requisito(APLISODE, estado, aplica);
    t.push_back({"DESCREFI", &desc, Lee::TextoRecortado});
    return perfiles::Una_Fila("RequisitosFisicos_BuscaCod", "SELECT * FROM [GE_REFI] WHERE CODIREFI= " + N(codigo), t);
}

bool TConGen::RequisitosFisicos_Existe(const std::string& desc, std::string_view filtro) {
    if (desc.empty()) return false;
    return catalogs::Existe("RequisitosFisicos_Existe",
                            "SELECT * FROM [GE_REFI] WHERE DESCREFI=" + Q(desc) + " " + Con_And(filtro));
}

bool TConGen::RequisitosFisicos_Registra(int32_t& codigo, const std::string& desc, int32_t APLISODE,
                                         const std::string& estado, const RequisitoFisico& aplica) {
    using perfiles::D;
    const Columnas::Columna t[] = {
        {"DESCREFI", D(desc), Lee::Ninguna},           {"APLISODE", &APLISODE, Lee::Ninguna},
        {"APLIPRES", D(aplica.APLIPRES), Lee::Ninguna}, {"APLIAHOR", D(aplica.APLIAHOR), Lee::Ninguna},
        {"APLIINVE", D(aplica.APLIINVE), Lee::Ninguna}, {"APLIAPOR", D(aplica.APLIAPOR), Lee::Ninguna},
        {"APLIVOCR", D(aplica.APLIVOCR), Lee::Ninguna}, {"CODICOCR", D(aplica.CODICOCR), Lee::Ninguna},
        {"ESTAREFI", D(estado), Lee::Ninguna},
    };
    return Guarda(
        "RequisitosFisicos_Registra", "SELECT * FROM GE_REFI WHERE CODIREFI = " + N(codigo),
        [&](ado::Recordset& rs, bool) { Columnas::Escribe_Fila(t, rs); }, &codigo, "CODIREFI");
}

bool TConGen::RequisitosFisicos_Borra(int32_t codigo) {
    return catalogs::Borra("RequisitosFisicos_Borra", "SELECT * FROM GE_REFI WHERE CODIREFI= " + N(codigo));
}

bool TConGen::RequisitosFisicos_Consulta(forms::DataControl& control, std::string_view filtro,
                                         std::string_view orden) {
    return catalogs::Consulta("RequisitosFisicos_Consulta", control,
                              Lista("[GE_REFI]", filtro, orden.empty() ? "DESCREFI" : orden));
}

void TConGen::RequisitosFisicos_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    Llena("RequisitosFisicos_Carga", lista, Lista("GE_REFI", filtro, "DESCREFI"), [&](const ado::Recordset& rs) {
        return Alinea_Izquierda(Texto(rs, "DESCREFI", compacto), 100) + Alinea_Izquierda(rs("CODIREFI").Value(), 10) +
               std::to_string(Entero(rs, "APLISODE"));
    });
}

// ---- OCR templates ----------------------------------------------------------------

bool TConGen::Cocr_Busca(int32_t empresa, int32_t codigo) {
    if (codigo <= 0) return false;
    bool hay = false;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs = Abre("SELECT * FROM [GE_COCR] WHERE CODIEMPR = " + N(empresa) +
                                 " AND CODICOCR = " + N(codigo));
        hay = Hay_Fila(rs);
        Cierra(rs);
    });
    return hay;
}

bool TConGen::Cocr_Registra(int32_t empresa, int32_t& codigo, int32_t paginas) {
    return Guarda(
        "Cocr_Registra", "SELECT * FROM GE_COCR WHERE CODIEMPR=" + N(empresa) + " AND CODICOCR=" + N(codigo),
        [&](ado::Recordset& rs, bool nuevo) {
            if (nuevo) rs("CODIEMPR") = empresa;
            rs("NUMEPAGI") = paginas;
        },
        &codigo, "CODICOCR");
}

bool TConGen::Cocr_Borra(int32_t empresa, int32_t codigo) {
    return catalogs::Borra("Cocr_Borra",
                           "SELECT * FROM GE_COCR WHERE CODIEMPR=" + N(empresa) + " AND CODICOCR=" + N(codigo));
}

bool TConGen::Cocr_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    if (orden.empty()) orden = "IDENCOCR";
    return Rutinas::Sin_Reporte([&] { Enlaza(control, Lista("[GE_COCR]", filtro, orden)); });
}

// ---- File locations -----------------------------------------------------------------

bool TConGen::UBCLIden_Busca(const std::string& tabla, const std::string&, const std::string&, const std::string&,
                             int32_t codigo, std::string& iden, std::string& desc) {
    iden.clear();
    desc.clear();
    if (codigo <= 0) return false;
    const Columnas::Columna t[] = {{"IDENUBCL", &iden, Lee::Texto}, {"DESCUBCL", &desc, Lee::Texto}};
    return perfiles::Una_Fila("UBCLIden_Busca", "SELECT * FROM " + tabla + " WHERE CODIUBCL=" + N(codigo), t);
}

bool TConGen::UBCLIden_Existe(const std::string& iden, std::string_view filtro) {
    if (iden.empty()) return false;
    return catalogs::Existe("UBCLIden_Existe", "SELECT * FROM GE_UBCL WHERE IDENUBCL=" + Q(iden) + " " + Con_And(filtro));
}

bool TConGen::UBCL_Registra(int32_t& codigo, const std::string& iden, const std::string& desc) {
    return Guarda(
        "UBCL_Registra", "SELECT * FROM GE_UBCL WHERE CODIUBCL= " + N(codigo),
        [&](ado::Recordset& rs, bool) {
            rs("IDENUBCL") = iden;
            rs("DESCUBCL") = desc;
        },
        &codigo, "CODIUBCL");
}

void TConGen::Ubicacion_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto) {
    Llena("Ubicacion_Carga", lista, Lista("GE_UBCL", filtro, "IDENUBCL"), [&](const ado::Recordset& rs) {
        const std::string iden = Texto(rs, "IDENUBCL", true);
        return Alinea_Izquierda((compacto ? iden : Alinea_Izquierda(iden, 4)) + Texto(rs, "DESCUBCL", true), 40) +
               Alinea_Izquierda(rs("CODIUBCL").Value(), 10);
    });
}

void TConGen::LLena_Combo_Ubcl(forms::ListControl& combo) {
    Combo_Con_Todos("LLena_Combo_Ubcl", combo, "GE_UBCL", "CODIUBCL", "IDENUBCL", "DESCUBCL", "(Todas)");
    Rutinas::Protege("LLena_Combo_Ubcl", [&] {
        combo.AddItem("(Sin Ubicación)", 1);
        combo.ListIndex(0);
    });
}

// ---- Brands and models ----------------------------------------------------------------

bool TConGen::Modelo_Busca(int32_t codigo, forms::ListControl& marcas, std::string& desc) {
    if (codigo <= 0) return false;
    return Rutinas::Protege("Modelo_Busca", [&] {
        int32_t marca = 0;
        ado::Recordset rs = Abre("SELECT TOP 1 * FROM GE_MODE WHERE CODIMODE = " + N(codigo));
        if (Hay_Fila(rs)) {
            desc = Texto(rs, "DESCMODE");
            marca = Entero(rs, "CODIMARC");
        }
        Cierra(rs);
        if (marca != 0) {
            int32_t inicio = 41, largo = 10;
            Rutinas::Busca_ItemLista(vb::Variant(marca), marcas, inicio, largo);
        } else if (marcas.ListCount() > 0) {
            marcas.ListIndex(0);
        }
    });
}

bool TConGen::Modelo_Registra(int32_t codigo, int32_t marca, const std::string& desc) {
    return Guarda("Modelo_Registra", "SELECT TOP 1 * FROM GE_MODE WHERE CODIMODE = " + N(codigo),
                  [&](ado::Recordset& rs, bool) {
                      rs("DESCMODE") = vb::Trim(desc);
                      rs("CODIMARC") = marca;
                  });
}

bool TConGen::Marca_Borra(int32_t marca) {
    if (marca <= 0) return false;
    return Rutinas::Protege("Marca_Borra", [&] {
        // A brand is never left without the models it had unless it goes too.
        Rutinas::Transaccion tx(TDatCon::ConDat());
        TDatCon::ConDat().Execute("DELETE GE_MODE WHERE CODIMARC = " + N(marca));
        TDatCon::ConDat().Execute("DELETE GE_MARC WHERE CODIMARC = " + N(marca));
        tx.Commit();
    });
}

// ---- Persons and the spouse kinship ---------------------------------------------------

bool TConGen::Persona_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return catalogs::Consulta("Persona_Consulta", control,
                              Lista("[GE_PERS]", filtro, vb::Trim(orden).empty() ? "NOMBPERS" : orden));
}

bool TConGen::Persona_Borra(int32_t codigo) {
    return catalogs::Borra("Persona_Borra", "SELECT * FROM GE_PERS WHERE CODIPERS= " + N(codigo));
}

bool TConGen::CONYUGUE_VALIDA(int32_t& codigo) {
    const Columnas::Columna t[] = {{"CODIPARE", &codigo, Lee::Numero, Escribe::Valor, Limpia::Conserva}};
    return perfiles::Una_Fila("CONYUGUE_VALIDA", "SELECT * FROM GE_PARE WHERE PARECONY = 1", t);
}

// ---- Pick lists and the loan purpose ----------------------------------------------------

void TConGen::LLena_Combo_Tvinc(forms::ListControl& combo) {
    Combo_Con_Todos("LLena_Combo_Tvinc", combo, "GE_TVIN", "CODITVIN", "IDENTVIN", "DESCTVIN", "(Todos)");
}

void TConGen::LLena_Combo_Acti(forms::ListControl& combo) {
    Combo_Con_Todos("LLena_Combo_Acti", combo, "GE_ACCO", "CODIACCO", "IDENACCO", "DESCACCO", "(Todas)");
}

void TConGen::ListaVerificacion_Carga(forms::ListControl& lista, std::string_view, bool) {
    Lista_Con_Blanco("ListaVerificacion_Carga", lista, "GE_LIVE", "CODILIVE", "DESCLIVE");
}

void TConGen::ListaOrigenOpe_Carga(forms::ListControl& lista, std::string_view, bool) {
    Lista_Con_Blanco("ListaOrigenOpe_Carga", lista, "GE_OROP", "CODIOROP", "DESCOROP");
}

void TConGen::Tipotel_Carga(forms::ListControl& lista, std::string_view filtro) {
    Llena("Tipotel_Carga", lista, Lista("GE_TELE", filtro, "DESCTELE"), [](const ado::Recordset& rs) {
        return Alinea_Izquierda(Texto(rs, "DESCTELE", true), 40) + Alinea_Izquierda(rs("CODITELE").Value(), 10);
    });
}

void TConGen::TipoEmpresa_Carga(forms::ListControl& lista, std::string_view) {
    Llena("TipoEmpresa_Carga", lista, "SELECT * FROM GE_TIPE ",
          [](const ado::Recordset& rs) { return Alinea_Izquierda(Texto(rs, "DESCTIPE", true), 40); });
}

bool TConGen::Proposito_Busca(int32_t codigo, std::string& desc) {
    desc.clear();
    const Columnas::Columna t[] = {{"DESCPROP", &desc, Lee::Texto}};
    return perfiles::Una_Fila("Proposito_Busca", "SELECT * FROM [GE_PROP] WHERE CODIPROP = " + N(codigo), t);
}
