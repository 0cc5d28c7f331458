// Guarantee catalogs: types with their value ranges, states, groups,
// insurance companies and other-charge types, locations and flow origins.
#include "loans/tconpge.h"

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
std::string T(const ado::Recordset& rs, const char* c, bool recorta = false) {
    return LVelm::Valor_Texto(rs(c).Value(), recorta);
}
double D(const ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }
int32_t L(const ado::Recordset& rs, const char* c) { return vb::CLng(vb::Variant(D(rs, c))); }
int16_t I(const ado::Recordset& rs, const char* c) { return vb::CInt(vb::Variant(D(rs, c))); }
std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string Izq(const std::string& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(v), ancho); }
std::string Texto(std::string_view t) { return "'" + Rutinas::Duplica_Comillas(t) + "'"; }
std::string Y(std::string_view condicion) {
    return vb::Trim(std::string(condicion)).empty() ? std::string() : " AND " + std::string(condicion);
}

// Deletes the row the query selects; true when there was one.
bool Borra_Fila(std::string_view procedimiento, const std::string& sql) {
    bool borrada = false;
    Rutinas::Protege(procedimiento, [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        if (!rs.Eof()) {
            rs.Delete();
            borrada = true;
        }
        rs.Close();
    });
    return borrada;
}

// A number read from a fixed-position range line; a thousands separator as
// the list shows it does not stop the number.
double Numero_Linea(const std::string& linea, int32_t inicio) {
    std::string t = LVelm::Subcadena(linea, inicio, 15, true);
    std::string limpio;
    for (char c : t)
        if (c != ',') limpio += c;
    return Rutinas::Redondea(LVelm::Valor_Numerico(vb::Variant(limpio)));
}

// A guarantee type's row but its policy months.
void Lee_Tipo(const ado::Recordset& rs, TConPge::TipoGarantia& d) {
    d.IDENCLAS = T(rs, "IDENCLAS");
    d.DESCCLAS = T(rs, "DESCCLAS");
    d.CUOTMINI = L(rs, "CUOTMINI");
    d.CUOTMAXI = L(rs, "CUOTMAXI");
    d.MONTMINI = D(rs, "MONTMINI");
    d.MONTMAXI = D(rs, "MONTMAXI");
    d.PORCDESC = D(rs, "PORCDESC");
    d.PORCAPRO = D(rs, "PORCAPRO");
    d.PORCDEPR = D(rs, "PORCDEPR");
    d.PORCADMI = D(rs, "PORCADMI");
    d.CODITIGA = L(rs, "CODITIGA");
}

// Binds a register grid to "SELECT * FROM [tabla] " + filtro + " ORDER BY "
// + orden (`defecto` when empty), opened as it stands: the windows double the
// quotes of what the user types, and the record-source repair would double
// them again, so that a search for a name with an apostrophe found nothing.
void Enlaza(forms::DataControl& control, const char* tabla, std::string_view filtro, const std::string& orden,
            const char* defecto) {
    control.RecordSource = "SELECT * FROM [" + std::string(tabla) + "] " + std::string(filtro) + " ORDER BY " +
                           (orden.empty() ? std::string(defecto) : orden);
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, control.RecordSource);
    control.Recordset(rs);
    control.Recordset().ActiveConnection(ado::Connection());
}

}  // namespace

// ---------------------------------------------------------------- guarantee types

bool TConPge::TipoGaran_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden) {
    return Rutinas::Protege("TipoGaran_Consulta", [&] { Enlaza(control, "PR_CLAS", filtro, orden, "IDENCLAS"); });
}

bool TConPge::TipoGaran_Busca(int32_t codigo, TipoGarantia& d) {
    const int32_t meses = d.VIGEPOLI;
    d = TipoGarantia{};
    d.VIGEPOLI = meses;
    if (codigo <= 0) return false;
    bool hallado = false;
    Rutinas::Protege("TipoGaran_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_CLAS WHERE CODICLAS = " + N(codigo));
        if (!rs.Eof()) {
            Lee_Tipo(rs, d);
            d.VIGEPOLI = L(rs, "VIGEPOLI");
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::TipoGaran_BuscaIde(int32_t& codigo, std::string& identificador, TipoGarantia& d) {
    codigo = 0;
    TipoGarantia limpio;
    limpio.PORCADMI = d.PORCADMI;
    limpio.CODITIGA = d.CODITIGA;
    limpio.VIGEPOLI = d.VIGEPOLI;
    d = limpio;
    if (identificador.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("TipoGaran_BuscaIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_CLAS WHERE IDENCLAS = " + Texto(identificador));
        if (!rs.Eof()) {
            codigo = L(rs, "CODICLAS");
            Lee_Tipo(rs, d);
            identificador = d.IDENCLAS;
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::TipoGaran_Registra(int32_t& codigo, const TipoGarantia& d, vb::Variant& codigo_nulo) {
    int32_t nuevo = codigo;
    std::string tipo = "MOD";
    const bool ok = Rutinas::Protege("TipoGaran_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_CLAS WHERE CODICLAS = " + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            tipo = "NUE";
        }
        rs("IDENCLAS").Value(vb::Variant(d.IDENCLAS));
        rs("DESCCLAS").Value(vb::Variant(d.DESCCLAS));
        rs("CUOTMINI").Value(vb::Variant(d.CUOTMINI));
        rs("CUOTMAXI").Value(vb::Variant(d.CUOTMAXI));
        rs("MONTMINI").Value(vb::Variant(d.MONTMINI));
        rs("MONTMAXI").Value(vb::Variant(d.MONTMAXI));
        rs("PORCDESC").Value(vb::Variant(d.PORCDESC));
        rs("PORCAPRO").Value(vb::Variant(d.PORCAPRO));
        rs("PORCDEPR").Value(vb::Variant(d.PORCDEPR));
        rs("PORCADMI").Value(vb::Variant(d.PORCADMI));
        rs("CODITIGA").Value(vb::Variant(d.CODITIGA));
        rs("VIGEPOLI").Value(vb::Variant(d.VIGEPOLI));
        rs.Update();
        nuevo = vb::CLng(rs("CODICLAS").Value());
        rs.Close();
    });
    if (!ok) return false;
    codigo = nuevo;
    codigo_nulo = vb::Variant(nuevo);
    return Rutinas::Protege("TipoGaran_Registra",
                            [&] { catalogs::Sincroniza(0, tipo, "PR_CLAS", vb::Variant(nuevo)); });
}

bool TConPge::TipoGaran_RegistraRangos(forms::ListControl& lista, int32_t codigo) {
    if (codigo <= 0) return false;
    if (!Rutinas::Protege("TipoGaran_RegistraRangos",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM PR_GADE WHERE CODITIGA = " + N(codigo)); }))
        return false;
    ado::Recordset rs;
    bool abierto = false;
    int32_t i = 0;
    const bool ok = Rutinas::Protege("TipoGaran_RegistraRangos", [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GADE WHERE CODITIGA = " + N(codigo));
            abierto = true;
        }
        for (; i < lista.ListCount(); ++i) {
            const std::string linea = lista.List(i);
            rs.AddNew();
            rs("CODITIGA").Value(vb::Variant(codigo));
            rs("PORCRANG").Value(vb::Variant(Numero_Linea(linea, 1)));
            rs("REFEINIC").Value(vb::Variant(Numero_Linea(linea, 16)));
            rs("REFEFINA").Value(vb::Variant(Numero_Linea(linea, 31)));
            rs("CODIMARC").Value(vb::Variant(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(linea, 126, 15)))));
            rs("CODIMODE").Value(vb::Variant(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(linea, 141, 15)))));
            rs.Update();
        }
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return ok;
}

bool TConPge::TipoGaran_CargaRangos(forms::ListControl& lista, int32_t codigo) {
    if (codigo <= 0) return false;
    return Rutinas::Protege("TipoGaran_CargaRangos", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs,
                              "SELECT D.*, M.DESCMARC, O.DESCMODE FROM PR_GADE D INNER JOIN GE_MARC M ON M.CODIMARC = "
                              "D.CODIMARC INNER JOIN GE_MODE O ON O.CODIMODE = D.CODIMODE WHERE D.CODITIGA = " +
                                  N(codigo));
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(vb::Variant(vb::Format(D(rs, "PORCRANG"), "#,0.00")), 15) +
                          Izq(vb::Variant(LVelm::Valor_Texto(rs("REFEINIC").Value())), 15) +
                          Izq(vb::Variant(LVelm::Valor_Texto(rs("REFEFINA").Value())), 15) +
                          Izq(rs("DESCMARC").Value(), 15) + Izq(rs("DESCMODE").Value(), 15) + std::string(50, ' ') +
                          Izq(rs("CODIMARC").Value(), 15) + Izq(rs("CODIMODE").Value(), 15));
        rs.Close();
    });
}

bool TConPge::TipoGaran_Borra(int32_t codigo) {
    const bool borrado = Borra_Fila("TipoGaran_Borra", "SELECT * FROM PR_CLAS WHERE CODICLAS = " + N(codigo));
    Rutinas::Protege("TipoGaran_Borra", [&] { catalogs::Sincroniza(0, "BOR", "PR_CLAS", vb::Variant(codigo)); });
    return borrado;
}

bool TConPge::TipoGaran_Existe(std::string_view identificador, std::string_view condicion) {
    if (identificador.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM PR_CLAS WHERE IDENCLAS = " + Texto(identificador) + Y(condicion));
}

namespace {

bool Carga_Catalogo(std::string_view procedimiento, forms::ListControl& lista, const std::string& sql,
                    const char* iden, const char* desc, const char* codigo, int32_t ancho_iden) {
    return Rutinas::Protege(procedimiento, [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql);
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(Izq(rs(iden).Value(), ancho_iden) + T(rs, desc), 40) + Izq(rs(codigo).Value(), 10));
        rs.Close();
    });
}

}  // namespace

bool TConPge::TipoGaran_Carga(forms::ListControl& lista, std::string_view filtro) {
    return Carga_Catalogo("TipoGaran_Carga", lista, "SELECT * FROM PR_CLAS " + std::string(filtro) + " ORDER BY IDENCLAS",
                          "IDENCLAS", "DESCCLAS", "CODICLAS", 4);
}

bool TConPge::EstaGaran_Carga(forms::ListControl& lista, std::string_view filtro) {
    return Carga_Catalogo("EstaGaran_Carga", lista, "SELECT * FROM PR_ESTA " + std::string(filtro) + " ORDER BY IDENESTA",
                          "IDENESTA", "DESCESTA", "CODIESTA", 6);
}

// ---------------------------------------------------------------- guarantee groups

bool TConPge::GrupoGarantia_Borra(int32_t empresa, int32_t codigo) {
    return Borra_Fila("GrupoGarantia_Borra",
                      "SELECT * FROM PR_GRGA WHERE CODIEMPR = " + N(empresa) + " AND CODIGRGA = " + N(codigo));
}

bool TConPge::GrupoGarantia_Registra(int32_t empresa, int32_t& codigo, std::string_view identificador,
                                     std::string_view descripcion) {
    int32_t nuevo = codigo;
    const bool ok = Rutinas::Protege("GrupoGarantia_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GRGA WHERE CODIEMPR = " + N(empresa) + " AND CODIGRGA = " + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
        }
        rs("IDENGRGA").Value(vb::Variant(std::string(identificador)));
        rs("DESCGRGA").Value(vb::Variant(std::string(descripcion)));
        rs.Update();
        nuevo = vb::CLng(rs("CODIGRGA").Value());
        rs.Close();
    });
    if (ok) codigo = nuevo;
    return ok;
}

bool TConPge::GrupoGarantia_Busca(int32_t empresa, int32_t codigo, std::string& identificador,
                                  std::string& descripcion) {
    identificador.clear();
    descripcion.clear();
    bool hallado = false;
    Rutinas::Protege("GrupoGarantia_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GRGA WHERE CODIEMPR = " + N(empresa) + " AND CODIGRGA = " + N(codigo));
        if (!rs.Eof()) {
            identificador = T(rs, "IDENGRGA");
            descripcion = T(rs, "DESCGRGA");
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::GrupoGarantia_BuscaIde(int32_t empresa, int32_t& codigo, std::string& identificador,
                                     std::string& descripcion) {
    codigo = 0;
    descripcion.clear();
    if (identificador.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("GrupoGarantia_BuscaIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GRGA WHERE CODIEMPR = " + N(empresa) +
                                      " AND IDENGRGA = " + Texto(identificador));
        if (!rs.Eof()) {
            codigo = L(rs, "CODIGRGA");
            identificador = T(rs, "IDENGRGA", true);
            descripcion = T(rs, "DESCGRGA", true);
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::GrupoGarantia_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro, bool compacto) {
    return Rutinas::Protege("GrupoGarantia_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GRGA WHERE CODIEMPR = " + N(empresa) + " " + std::string(filtro) +
                                      " ORDER BY IDENGRGA");
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string iden = T(rs, "IDENGRGA", true);
            if (!compacto) iden = Izq(iden, 10);
            lista.AddItem(Izq(iden + " " + T(rs, "DESCGRGA", true), 40) + Izq(rs("CODIGRGA").Value(), 10));
        }
        rs.Close();
    });
}

bool TConPge::GrupoGarantia_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                     std::string orden) {
    return Rutinas::Protege("GrupoGarantia_Consulta", [&] {
        Enlaza(control, "PR_GRGA", "WHERE CODIEMPR = " + N(empresa) + " " + std::string(filtro), orden, "IDENGRGA");
    });
}

bool TConPge::GrupoGarantia_Existe(int32_t empresa, std::string_view identificador, std::string& condicion) {
    if (identificador.empty()) return false;
    if (!condicion.empty()) condicion = " AND " + condicion;
    return Rutinas::Select_Existe("SELECT * FROM PR_GRGA WHERE CODIEMPR = " + N(empresa) +
                                  " AND IDENGRGA = " + Texto(identificador) + condicion);
}

// ---------------------------------------------------------------- insurance companies and other charges

bool TConPge::Empresa_Seguro_Consulta(forms::DataControl& control, std::string& filtro, std::string& orden) {
    return Rutinas::Protege("Empresa_Seguro_Consulta",
                            [&] {
        if (orden.empty()) orden = "IDENEMSE";
        Enlaza(control, "PR_EMSE", filtro, orden, "IDENEMSE");
    });
}

bool TConPge::Empresa_Seguro_Registra(int32_t empresa, int32_t& codigo, const EmpresaSeguro& d) {
    int32_t nuevo = codigo;
    std::string tipo = "MOD";
    const bool ok = Rutinas::Protege("Empresa_Seguro_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_EMSE WHERE CODIEMPR = " + N(empresa) + " AND CODIEMSE = " + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
            tipo = "NUE";
        }
        rs("IDENEMSE").Value(vb::Variant(d.IDENEMSE));
        rs("DESCEMSE").Value(vb::Variant(d.DESCEMSE));
        rs("CUENEMSE").Value(d.CUENEMSE);
        rs("ESTAEMSE").Value(vb::Variant(d.ESTAEMSE));
        rs("DETASUCU").Value(vb::Variant(d.DETASUCU));
        rs("TIPOREGI").Value(vb::Variant(d.TIPOREGI));
        rs("TIPOINGR").Value(vb::Variant(d.TIPOINGR));
        rs("CUENFOCU").Value(d.CUENFOCU);
        rs("DESUFOCU").Value(vb::Variant(d.DESUFOCU));
        rs("ULTIPAGO").Value(Columnas::Fecha_O_Nulo(vb::Variant(d.ULTIPAGO)));
        rs("CUENCOMI").Value(d.CUENCOMI);
        rs("DESUCOMI").Value(vb::Variant(d.DESUCOMI));
        rs("PORCCOMI").Value(vb::Variant(d.PORCCOMI));
        rs("CUENINEX").Value(d.CUENINEX);
        rs("DESUINEX").Value(vb::Variant(d.DESUINEX));
        rs("GENEINEX").Value(vb::Variant(d.GENEINEX));
        rs("RNCEMPRE").Value(vb::Variant(d.RNCEMPRE));
        const bool ahorro = d.TIPOREGI == "C" && d.PARAAHOR == 1;
        rs("PARAAHOR").Value(vb::Variant(static_cast<int16_t>(ahorro ? d.PARAAHOR : 0)));
        rs("TIPODEAO").Value(vb::Variant(ahorro ? d.TIPODEAO : std::string()));
        rs("CONCNCAO").Value(vb::Variant(ahorro ? d.CONCNCAO : int32_t{0}));
        rs("CONCNDAO").Value(vb::Variant(ahorro ? d.CONCNDAO : int32_t{0}));
        const bool devengo = d.TIPOINGR == 1;
        rs("NODEVENG").Value(vb::Variant(static_cast<int16_t>(devengo ? d.NODEVENG : 0)));
        rs("TOMAULTI").Value(vb::Variant(static_cast<int16_t>(devengo ? d.TOMAULTI : 0)));
        rs("BLOQMODI").Value(vb::Variant(static_cast<int16_t>(devengo ? d.BLOQMODI : 0)));
        rs("USARLICR").Value(vb::Variant(static_cast<int16_t>(devengo ? d.USARLICR : 0)));
        rs.Update();
        nuevo = vb::CLng(rs("CODIEMSE").Value());
        rs.Close();
    });
    if (!ok) return false;
    codigo = nuevo;
    // The row is saved: a queue that fails now is reported, not the save.
    Rutinas::Protege("Empresa_Seguro_Registra",
                     [&] { catalogs::Sincroniza(empresa, tipo, "PR_EMSE", vb::Variant(nuevo)); });
    return true;
}

bool TConPge::Empresa_Seguro_Busca(int32_t empresa, int32_t codigo, EmpresaSeguro& d) {
    d.CUENFOCU = vb::Variant(vb::Null);
    d.CUENCOMI = vb::Variant(vb::Null);
    d.CUENINEX = vb::Variant(vb::Null);
    d.DESUFOCU = d.DESUCOMI = d.GENEINEX = d.DESUINEX = 0;
    d.PORCCOMI = 0;
    bool hallada = false;
    Rutinas::Protege("Empresa_Seguro_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [PR_EMSE] WHERE CODIEMPR = " + N(empresa) + " AND CODIEMSE = " + N(codigo));
        if (!rs.Eof()) {
            d.IDENEMSE = T(rs, "IDENEMSE");
            d.DESCEMSE = T(rs, "DESCEMSE");
            d.CUENEMSE = rs("CUENEMSE").Value();
            d.DETASUCU = I(rs, "DETASUCU");
            d.TIPOREGI = T(rs, "TIPOREGI");
            d.TIPOINGR = I(rs, "TIPOINGR");
            d.CUENFOCU = rs("CUENFOCU").Value();
            d.DESUFOCU = I(rs, "DESUFOCU");
            d.ULTIPAGO = Columnas::Texto_Fecha(rs("ULTIPAGO").Value());
            d.CUENCOMI = rs("CUENCOMI").Value();
            d.DESUCOMI = I(rs, "DESUCOMI");
            d.PORCCOMI = D(rs, "PORCCOMI");
            d.CUENINEX = rs("CUENINEX").Value();
            d.DESUINEX = I(rs, "DESUINEX");
            d.GENEINEX = I(rs, "GENEINEX");
            hallada = true;
        }
        rs.Close();
    });
    return hallada;
}

bool TConPge::Empresa_Seguro_Existe(int32_t empresa, std::string_view identificador, std::string_view tipo,
                                    std::string_view condicion) {
    if (identificador.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM PR_EMSE WHERE CODIEMPR = " + N(empresa) + " AND IDENEMSE = " +
                                  Texto(identificador) + " AND TIPOREGI = " + Texto(tipo) + Y(condicion));
}

bool TConPge::Empresa_Seguro_Borra(int32_t empresa, int32_t codigo) {
    const bool borrada = Borra_Fila("Empresa_Seguro_Borra", "SELECT * FROM PR_EMSE WHERE CODIEMPR = " + N(empresa) +
                                                                " AND CODIEMSE = " + N(codigo));
    Rutinas::Protege("Empresa_Seguro_Borra",
                     [&] { catalogs::Sincroniza(empresa, "BOR", "PR_EMSE", vb::Variant(codigo)); });
    return borrada;
}

bool TConPge::Empresa_Seguro_Carga(forms::ListControl& lista, std::string_view filtro, bool compacto,
                                   bool& sin_devengo) {
    sin_devengo = false;
    return Rutinas::Protege("Empresa_Seguro_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_EMSE " + std::string(filtro) + " ORDER BY IDENEMSE");
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string iden = LVelm::Valor_Texto(rs("IDENEMSE").Value());
            iden = compacto ? vb::Trim(iden) : Izq(iden, 10);
            lista.AddItem(Izq(iden + " " + T(rs, "DESCEMSE"), 40) + Izq(rs("CODIEMSE").Value(), 10) +
                          Izq(rs("TIPOREGI").Value(), 10) + Izq(rs("TIPOINGR").Value(), 10));
            if (D(rs, "NODEVENG") > 0) sin_devengo = true;
        }
        rs.Close();
    });
}

// ---------------------------------------------------------------- guarantee locations

bool TConPge::Ubica_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Rutinas::Protege("Ubica_Consulta", [&] {
        if (orden.empty()) orden = "CODIUBIC";
        Enlaza(control, "PR_UBIC", filtro, orden, "CODIUBIC");
    });
}

bool TConPge::Ubica_Busca(int32_t empresa, int32_t codigo, std::string& identificador, std::string& descripcion) {
    identificador.clear();
    descripcion.clear();
    if (codigo <= 0) return false;
    bool hallada = false;
    Rutinas::Protege("Ubica_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_UBIC WHERE CODIEMPR = " + N(empresa) + " AND CODIUBIC = " + N(codigo));
        if (!rs.Eof()) {
            identificador = T(rs, "IDENUBIC");
            descripcion = T(rs, "DESCUBIC");
            hallada = true;
        }
        rs.Close();
    });
    return hallada;
}

bool TConPge::Ubica_Existe(int32_t empresa, std::string_view identificador) {
    if (identificador.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM PR_UBIC WHERE CODIEMPR = " + N(empresa) +
                                  " AND IDENUBIC = " + Texto(identificador));
}

bool TConPge::Ubica_Registra(int32_t empresa, int32_t& codigo, std::string_view identificador,
                             std::string_view descripcion) {
    int32_t nuevo = codigo;
    std::string tipo = "MOD";
    const bool ok = Rutinas::Protege("Ubica_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_UBIC WHERE CODIEMPR = " + N(empresa) + " AND CODIUBIC = " + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
            tipo = "NUE";
        }
        rs("IDENUBIC").Value(vb::Variant(std::string(identificador)));
        rs("DESCUBIC").Value(vb::Variant(std::string(descripcion)));
        rs.Update();
        nuevo = vb::CLng(rs("CODIUBIC").Value());
        rs.Close();
    });
    if (!ok) return false;
    codigo = nuevo;
    Rutinas::Protege("Ubica_Registra", [&] { catalogs::Sincroniza(empresa, tipo, "PR_UBIC", vb::Variant(nuevo)); });
    return true;
}

bool TConPge::Ubica_Borra(int32_t empresa, int32_t codigo) {
    const bool borrada = Borra_Fila("Ubica_Borra", "SELECT * FROM PR_UBIC WHERE CODIEMPR = " + N(empresa) +
                                                       " AND CODIUBIC = " + N(codigo));
    if (borrada)
        Rutinas::Protege("Ubica_Borra", [&] { catalogs::Sincroniza(empresa, "BOR", "PR_UBIC", vb::Variant(codigo)); });
    return borrada;
}

bool TConPge::Ubica_Carga(forms::ListControl& lista, std::string_view filtro) {
    return Rutinas::Protege("Ubica_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_UBIC " + std::string(filtro) + " ORDER BY IDENUBIC");
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Izq(Izq(rs("IDENUBIC").Value(), 10) + " " + T(rs, "DESCUBIC"), 40) +
                          vb::Trim(LVelm::Valor_Texto(rs("CODIUBIC").Value())));
        rs.Close();
    });
}

// ---------------------------------------------------------------- flow origins

bool TConPge::OrigenFlujo_Consulta(forms::DataControl& control, std::string_view filtro, std::string orden) {
    return Rutinas::Protege("OrigenFlujo_Consulta",
                            [&] { Enlaza(control, "GE_ORFL", filtro, orden, "IDENORFL"); });
}

bool TConPge::OrigenFlujo_Busca(int32_t codigo, std::string& identificador, std::string& descripcion) {
    identificador.clear();
    descripcion.clear();
    bool hallado = false;
    Rutinas::Protege("OrigenFlujo_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_ORFL WHERE CODIORFL = " + N(codigo));
        if (!rs.Eof()) {
            identificador = T(rs, "IDENORFL", true);
            descripcion = T(rs, "DESCORFL", true);
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::OrigenFlujo_BuscaIde(int32_t& codigo, std::string& identificador, std::string& descripcion) {
    codigo = 0;
    descripcion.clear();
    if (identificador.empty()) return false;
    bool hallado = false;
    Rutinas::Protege("OrigenFlujo_BuscaIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_ORFL WHERE IDENORFL = " + Texto(identificador));
        if (!rs.Eof()) {
            codigo = L(rs, "CODIORFL");
            identificador = T(rs, "IDENORFL", true);
            descripcion = T(rs, "DESCORFL", true);
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::OrigenFlujo_Existe(std::string_view identificador, std::string_view condicion) {
    if (identificador.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM GE_ORFL WHERE IDENORFL = " + Texto(identificador) + Y(condicion));
}

bool TConPge::OrigenFlujo_Registra(int32_t& codigo, std::string_view identificador, std::string_view descripcion) {
    int32_t nuevo = codigo;
    const bool ok = Rutinas::Protege("OrigenFlujo_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_ORFL WHERE CODIORFL = " + N(codigo));
        if (rs.Eof()) rs.AddNew();
        rs("IDENORFL").Value(vb::Variant(std::string(identificador)));
        rs("DESCORFL").Value(vb::Variant(std::string(descripcion)));
        rs.Update();
        nuevo = vb::CLng(rs("CODIORFL").Value());
        rs.Close();
    });
    if (ok) codigo = nuevo;
    return ok;
}

bool TConPge::OrigenFlujo_Borra(int32_t codigo) {
    return Borra_Fila("OrigenFlujo_Borra", "SELECT * FROM GE_ORFL WHERE CODIORFL = " + N(codigo));
}

bool TConPge::OrigenFlujo_Carga(forms::ListControl& lista, std::string_view filtro, int16_t forma, int32_t& ancho) {
    if (ancho == 0) ancho = 40;
    const int32_t a = ancho;
    return Rutinas::Protege("OrigenFlujo_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_ORFL " + std::string(filtro) + " ORDER BY IDENORFL ");
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string iden = T(rs, "IDENORFL", true);
            const std::string desc = T(rs, "DESCORFL", true);
            const std::string cabeza = forma == 1 ? iden + " " + desc : Izq(iden, 10) + desc;
            lista.AddItem(Izq(cabeza, a) + Izq(rs("CODIORFL").Value(), 10));
        }
        rs.Close();
    });
}
