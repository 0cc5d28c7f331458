// Loan products with their arrears ranges and micro-business types, and the
// intermediation entities.
#include "loans/tconpge.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "loans/tconpge_int.h"
#include "vb/convert.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
std::string T(const ado::Recordset& rs, const char* c, bool recorta = false) {
    return LVelm::Valor_Texto(rs(c).Value(), recorta);
}
double D(const ado::Recordset& rs, const char* c) { return LVelm::Valor_Numerico(rs(c).Value()); }

void Lee_Entidad(const ado::Recordset& rs, TConPge::EntidadIntermediacion& e) {
    e.DESCEMIF = T(rs, "DESCEMIF", true);
    e.PORCPART = D(rs, "PORCPART");
    e.CUENDESE = rs("CUENDESE").Value();
    e.CUENCAPI = rs("CUENCAPI").Value();
    e.CUENINTE = rs("CUENINTE").Value();
    e.CUENCOMI = rs("CUENCOMI").Value();
    e.CUENMORA = rs("CUENMORA").Value();
    e.CUENINPA = rs("CUENINPA").Value();
}

}  // namespace

bool TConPge::Tipo_Prestamo_Consulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    return Rutinas::Protege("Tipo_Prestamo_Consulta", [&] { loans::Consulta(control, "PR_TIPR", filtro, orden, "IDENTIPR"); });
}

bool TConPge::Tipo_Prestamo_Registra(int32_t empresa, int32_t& producto, const Producto& d) {
    int32_t codigo = producto;
    const bool ok = Rutinas::Protege("Tipo_Prestamo_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TIPR WHERE CODIEMPR=" + N(empresa) + " AND CODITIPR=" + N(producto));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
        }
        rs("IDENTIPR").Value(vb::Variant(d.IDENTIPR));
        rs("DESCTIPR").Value(vb::Variant(d.DESCTIPR));
        rs("IDENSUPE").Value(vb::Variant(d.IDENSUPE));
        rs("SECUPRES").Value(vb::Variant(d.SECUPRES));
        rs("RANGMADE").Value(vb::Variant(d.RANGMADE));
        rs("RANGMICR").Value(vb::Variant(d.RANGMICR));
        rs("MAXIASEG").Value(vb::Variant(d.MAXIASEG));
        rs("CUENCAST").Value(loans::Cuenta_O_Nulo(d.CUENCAST));
        rs("CONTCAST").Value(loans::Cuenta_O_Nulo(d.CONTCAST));
        rs("CUENIMIN").Value(loans::Cuenta_O_Nulo(d.CUENIMIN));
        rs("IDENEXPE").Value(vb::Variant(d.IDENEXPE));
        rs("RANGMDDE").Value(vb::Variant(d.RANGMDDE));
        rs("TIPOOPMA").Value(vb::Variant(d.TIPOOPMA));
        rs("TIPOOPMD").Value(vb::Variant(d.TIPOOPMD));
        rs("TIPOOPME").Value(vb::Variant(d.TIPOOPME));
        rs("TIPOOPMI").Value(vb::Variant(d.TIPOOPMI));
        rs("PRATHIAT").Value(vb::Variant(d.PRATHIAT));
        rs.Update();
        codigo = vb::CLng(rs("CODITIPR").Value());
        rs.Close();
    });
    if (ok) producto = codigo;
    return ok;
}

bool TConPge::Tipo_Prestamo_Busca(int32_t empresa, int32_t producto, Producto& d) {
    bool hallado = false;
    Rutinas::Protege("Tipo_Prestamo_Busca", [&] {
        d.MAXIASEG = 0;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TIPR WHERE CODIEMPR=" + N(empresa) + " AND CODITIPR=" + N(producto));
        if (!rs.Eof()) {
            d.IDENTIPR = T(rs, "IDENTIPR");
            d.DESCTIPR = T(rs, "DESCTIPR");
            d.IDENSUPE = T(rs, "IDENSUPE", true);
            d.SECUPRES = vb::CLng(vb::Variant(D(rs, "SECUPRES")));
            d.CUENCAST = rs("CUENCAST").Value();
            d.CONTCAST = rs("CONTCAST").Value();
            d.CUENIMIN = rs("CUENIMIN").Value();
            d.MAXIASEG = D(rs, "MAXIASEG");
            d.RANGMDDE = D(rs, "RANGMDDE");
            d.TIPOOPMA = T(rs, "TIPOOPMA");
            d.TIPOOPMD = T(rs, "TIPOOPMD");
            d.TIPOOPME = T(rs, "TIPOOPME");
            d.TIPOOPMI = T(rs, "TIPOOPMI");
            hallado = true;
        }
        rs.Close();
    });
    return hallado;
}

bool TConPge::Tipo_Prestamo_Existe(int32_t empresa, std::string_view identificador) {
    if (identificador.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM PR_TIPR WHERE CODIEMPR=" + N(empresa) + " AND IDENTIPR='" +
                                  Rutinas::Duplica_Comillas(identificador) + "'");
}

bool TConPge::Tipo_Prestamo_Borra(int32_t empresa, int32_t producto) {
    bool borrado = false;
    Rutinas::Protege("Tipo_Prestamo_Borra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TIPR WHERE CODIEMPR=" + N(empresa) + " AND CODITIPR=" + N(producto));
        if (!rs.Eof()) {
            rs.Delete();
            borrado = true;
        }
        rs.Close();
    });
    return borrado;
}

bool TConPge::Tipo_Prestamo_Carga(forms::ListControl& combo, std::string_view filtro) {
    return Rutinas::Protege("Tipo_Prestamo_Carga", [&] {
        combo.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TIPR " + std::string(filtro) + " ORDER BY IDENTIPR");
        for (; !rs.Eof(); rs.MoveNext())
            combo.AddItem(Rutinas::Alinea_Izquierda(rs("DESCTIPR").Value(), 40) +
                          Rutinas::Alinea_Izquierda(rs("CODITIPR").Value(), 10));
        rs.Close();
    });
}

bool TConPge::Tipo_Prestamo_MorosidaRegis(int32_t producto, forms::ListControl& lista) {
    if (!Rutinas::Protege("Tipo_Prestamo_MorosidaRegis", [&] {
            TDatCon::ConDat().Execute("DELETE FROM PR_ZTIM WHERE CODITIPR = " + N(producto));
        }))
        return false;
    ado::Recordset rs;
    bool abierto = false;
    int32_t i = 0;
    const bool ok = Rutinas::Protege("Tipo_Prestamo_MorosidaRegis", [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_ZTIM WHERE CODITIPR = " + N(producto));
            abierto = true;
        }
        for (; i < lista.ListCount(); ++i) {
            const std::string l = lista.List(i);
            rs.AddNew();
            rs("CODITIPR").Value(vb::Variant(producto));
            rs("IDENMORO").Value(vb::Variant(vb::Trim(vb::Left(l, 5))));
            rs("RANGINIC").Value(vb::Variant(LVelm::Valor_Subcadena(l, 16, 12)));
            rs("RANGFINA").Value(vb::Variant(LVelm::Valor_Subcadena(l, 28, 12)));
            rs.Update();
        }
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return ok;
}

bool TConPge::Tipo_Prestamo_MorosidaCarga(int32_t producto, forms::ListControl& lista) {
    return Rutinas::Protege("Tipo_Prestamo_MorosidaCarga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_ZTIM WHERE CODITIPR=" + N(producto) + " ORDER BY IDENMORO");
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Rutinas::Alinea_Izquierda(rs("IDENMORO").Value(), 15) +
                          Rutinas::Alinea_Derecha(rs("RANGINIC").Value(), 12) +
                          Rutinas::Alinea_Derecha(rs("RANGFINA").Value(), 12));
        rs.Close();
    });
}

bool TConPge::Tipo_Prestamo_MicroEmpresaCarga(int32_t producto, forms::ListControl& lista) {
    return Rutinas::Protege("Tipo_Prestamo_MicroEmpresaCarga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT PR_TIPO.DESCTIPO, PR_TIMC.* FROM PR_TIMC INNER JOIN PR_TIPO ON "
                                  "PR_TIPO.CODITIPO = PR_TIMC.CODITIPO WHERE PR_TIMC.CODITIPR=" + N(producto) +
                                      " ORDER BY PR_TIMC.CODITIPO");
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Rutinas::Alinea_Izquierda(rs("DESCTIPO").Value(), 100) + T(rs, "CODITIPO"));
        rs.Close();
    });
}

bool TConPge::Tipo_Prestamo_MicroEmpresaRegistra(int32_t producto, forms::ListControl& lista) {
    if (producto <= 0) return true;
    if (!Rutinas::Protege("Tipo_Prestamo_MicroEmpresaRegistra", [&] {
            TDatCon::ConDat().Execute("DELETE FROM PR_TIMC WHERE CODITIPR = " + N(producto));
        }))
        return false;
    ado::Recordset rs;
    bool abierto = false;
    int32_t i = 0;
    const bool ok = Rutinas::Protege("Tipo_Prestamo_MicroEmpresaRegistra", [&] {
        if (!abierto) {
            Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM PR_TIMC WHERE CODITIPR =" + N(producto));
            abierto = true;
        }
        for (; i < lista.ListCount(); ++i) {
            rs.AddNew();
            rs("CODITIPR").Value(vb::Variant(producto));
            rs("CODITIPO").Value(vb::Variant(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(lista.List(i), 101, 10)))));
            rs.Update();
        }
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return ok;
}

bool TConPge::EmprInterFinan_Borra(int32_t empresa, int32_t entidad) {
    bool borrado = false;
    Rutinas::Protege("EmprInterFinan_Borra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_EMIF WHERE CODIEMPR = " + N(empresa) + " AND CODIEMIF = " + N(entidad));
        if (!rs.Eof()) {
            rs.Delete();
            borrado = true;
        }
        rs.Close();
    });
    return borrado;
}

bool TConPge::EmprInterFinan_Registra(int32_t empresa, int32_t& entidad, const EntidadIntermediacion& d) {
    int32_t codigo = entidad;
    const bool ok = Rutinas::Protege("EmprInterFinan_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_EMIF WHERE CODIEMPR = " + N(empresa) + " AND CODIEMIF = " + N(entidad));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
        }
        rs("IDENEMIF").Value(vb::Variant(d.IDENEMIF));
        rs("DESCEMIF").Value(vb::Variant(d.DESCEMIF));
        rs("PORCPART").Value(vb::Variant(d.PORCPART));
        rs("CUENDESE").Value(loans::Cuenta_O_Nulo(d.CUENDESE));
        rs("CUENCAPI").Value(loans::Cuenta_O_Nulo(d.CUENCAPI));
        rs("CUENINTE").Value(loans::Cuenta_O_Nulo(d.CUENINTE));
        rs("CUENCOMI").Value(loans::Cuenta_O_Nulo(d.CUENCOMI));
        rs("CUENMORA").Value(loans::Cuenta_O_Nulo(d.CUENMORA));
        rs("CUENINPA").Value(loans::Cuenta_O_Nulo(d.CUENINPA));
        rs.Update();
        codigo = vb::CLng(rs("CODIEMIF").Value());
        rs.Close();
    });
    if (ok) entidad = codigo;
    return ok;
}

bool TConPge::EmprInterFinan_Busca(int32_t empresa, int32_t entidad, EntidadIntermediacion& d) {
    d = EntidadIntermediacion{};
    bool hallada = false;
    Rutinas::Protege("EmprInterFinan_Busca", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [PR_EMIF] WHERE CODIEMPR = " + N(empresa) + " AND CODIEMIF = " + N(entidad));
        if (!rs.Eof()) {
            d.IDENEMIF = T(rs, "IDENEMIF", true);
            Lee_Entidad(rs, d);
            hallada = true;
        }
        rs.Close();
    });
    return hallada;
}

bool TConPge::EmprInterFinan_BuscaIde(int32_t empresa, std::string_view identificador, int32_t& entidad,
                                      EntidadIntermediacion& d) {
    const std::string iden(identificador);
    d = EntidadIntermediacion{};
    d.IDENEMIF = iden;
    entidad = 0;
    if (iden.empty()) return false;
    bool hallada = false;
    Rutinas::Protege("EmprInterFinan_BuscaIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [PR_EMIF] WHERE CODIEMPR = " + N(empresa) + " AND IDENEMIF = '" +
                                      Rutinas::Duplica_Comillas(iden) + "'");
        if (!rs.Eof()) {
            entidad = vb::CLng(vb::Variant(D(rs, "CODIEMIF")));
            d.IDENEMIF = T(rs, "IDENEMIF", true);
            Lee_Entidad(rs, d);
            hallada = true;
        }
        rs.Close();
    });
    return hallada;
}

bool TConPge::EmprInterFinan_Carga(int32_t empresa, forms::ListControl& combo, std::string_view filtro) {
    return Rutinas::Protege("EmprInterFinan_Carga", [&] {
        combo.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_EMIF WHERE CODIEMPR = " + N(empresa) + " " + std::string(filtro) +
                                      " ORDER BY IDENEMIF ");
        for (; !rs.Eof(); rs.MoveNext())
            combo.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(T(rs, "DESCEMIF", true)), 40) +
                          Rutinas::Alinea_Izquierda(rs("CODIEMIF").Value(), 10));
        rs.Close();
    });
}

bool TConPge::EmprInterFinan_Consulta(int32_t empresa, forms::DataControl& control, std::string_view filtro,
                                      std::string& orden) {
    return Rutinas::Protege("EmprInterFinan_Consulta", [&] {
        loans::Consulta(control, "PR_EMIF", "WHERE CODIEMPR = " + N(empresa) + " " + std::string(filtro), orden,
                        "IDENEMIF");
    });
}

bool TConPge::EmprInterFinan_Existe(int32_t empresa, std::string_view identificador, std::string& condicion) {
    if (identificador.empty()) return false;
    if (!condicion.empty()) condicion = " AND " + condicion;
    return Rutinas::Select_Existe("SELECT * FROM [PR_EMIF] WHERE CODIEMPR = " + N(empresa) + " AND IDENEMIF = '" +
                                  Rutinas::Duplica_Comillas(identificador) + "' " + condicion);
}

bool TConPge::Caracteristicas_BuscaDireccion(int32_t empresa, int32_t codigo, std::string& nombre,
                                            std::string& direccion, std::string& telefono, std::string& rnc) {
    bool hallada = false;
    Rutinas::Protege("Caracteristicas_BuscaDireccion", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [PR_CARA] WHERE CODIEMPR = " + N(empresa) +
                                      " AND CODICARA = " + N(codigo));
        if (rs.Eof()) return;
        const auto pone = [&](const char* columna, std::string& destino) {
            const std::string v = T(rs, columna, true);
            if (!v.empty()) destino = v;
        };
        pone("TITUEMPR", nombre);
        pone("TITUDIRE", direccion);
        pone("TITUTELE", telefono);
        pone("TITULRNC", rnc);
        hallada = true;
    });
    return hallada;
}
