// Which special events need approval per company, who may authorise them and
// how approvers receive codes: the combos and check-box lists the supervisor's
// and the configuration windows fill, mark and save.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/grids.h"
#include "forms/lists.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Cierra;
using catalogs::Entero;
using catalogs::Hay_Fila;
using catalogs::N;
using catalogs::Texto;

namespace {

const char* const kMarca = "þ";
const char* const kSinMarca = "¨";

std::string Izq(const std::string& s, int32_t ancho) { return Rutinas::Alinea_Izquierda(vb::Variant(s), ancho); }

// The type code of a check-box list line (0 for a group heading).
int32_t Clave(const forms::ListBox& lista, int32_t i) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(lista.List(i), 101, 10));
}

std::string Encabezado(const std::string& grupo) { return Izq(vb::Trim(grupo), 100) + Izq("0", 10); }

std::string Linea_Tipo(const ado::Recordset& rs) {
    return Izq("   " + Texto(rs, "DESCTISO"), 100) + Izq(Texto(rs, "CODITISO", true), 10);
}

// Group headings of a module, each checked and followed by the types `tipos` gives.
void Carga_Grupos(const char* rutina, forms::ListBox& lista, const std::string& modulo,
                  const std::function<std::string(const std::string& grupo)>& tipos) {
    Rutinas::Protege(rutina, [&] {
        lista.Clear();
        ado::Recordset grupos =
            Abre("SELECT DISTINCT RENGMODU FROM GE_TISO WHERE DESCMODU = '" + Rutinas::Duplica_Comillas(modulo) + "'");
        for (; Hay_Fila(grupos); grupos.MoveNext()) {
            const std::string grupo = Texto(grupos, "RENGMODU");
            lista.AddItem(Encabezado(grupo));
            lista.Selected(lista.NewIndex(), true);
            ado::Recordset rs = Abre(tipos(grupo));
            for (; Hay_Fila(rs); rs.MoveNext()) lista.AddItem(Linea_Tipo(rs));
            Cierra(rs);
        }
        Cierra(grupos);
    });
}

// Checks each type line by its row of `sql`: checked when `marca` reads above 0.
void Marca(const char* rutina, forms::ListBox& lista, const std::string& sql, const char* marca) {
    Rutinas::Protege(rutina, [&] {
        ado::Recordset rs = Abre(sql);
        if (!Hay_Fila(rs)) {
            Cierra(rs);
            return;
        }
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            const int32_t clave = Clave(lista, i);
            if (clave == 0) continue;
            rs.MoveFirst();
            rs.Find("CODITISO = " + N(clave));
            lista.Selected(i, !rs.Eof() && catalogs::Numero(rs, marca) > 0);
        }
        Cierra(rs);
    });
}

}  // namespace

void TConGen::Admautorizaciones_CComboModulos(forms::ListControl& combo, std::string_view filtro, std::string_view) {
    catalogs::Llena("Admautorizaciones_CComboModulos", combo,
                    "SELECT DISTINCT DESCMODU FROM Qgetius " + std::string(filtro) + " ORDER BY DESCMODU",
                    [](const ado::Recordset& rs) { return Izq(Texto(rs, "DESCMODU", true), 60); });
}

void TConGen::Admautorizaciones_CComboRenglones(forms::ListControl& combo, std::string_view filtro, std::string_view) {
    catalogs::Llena("Admautorizaciones_CComboRenglones", combo,
                    "SELECT DISTINCT RENGMODU+'-'+DESCMODU AS RENGMODU1,DESCMODU,RENGMODU FROM Qgetius " +
                        std::string(filtro) + " ORDER BY DESCMODU",
                    [](const ado::Recordset& rs) {
                        return Izq(Texto(rs, "RENGMODU1", true), 60) + Izq(Texto(rs, "RENGMODU", true), 60);
                    });
}

void TConGen::Administracionautorizaciones_CargaCombo(forms::ListControl& combo, std::string_view,
                                                      std::string_view filtro) {
    catalogs::Llena("Administracionautorizaciones_CargaCombo", combo,
                    "SELECT * FROM Qgetius WHERE ISNULL(MARCUSUA,0) = 1 " + std::string(filtro) +
                        " ORDER BY DESCMODU,DESCTISO",
                    [](const ado::Recordset& rs) {
                        return Izq(Texto(rs, "DESCTISO", true), 60) + Izq(Texto(rs, "DESCMODU", true), 40) +
                               Izq(Texto(rs, "CODITISO", true), 10);
                    });
}

void TConGen::Administracionautorizaciones_Carga(forms::ListBox& lista, const std::string& modulo, std::string_view) {
    const std::string m = Rutinas::Duplica_Comillas(modulo);
    Carga_Grupos("Administracionautorizaciones_Carga", lista, modulo, [&](const std::string& grupo) {
        return "SELECT * FROM GE_TISO WHERE DESCMODU = '" + m + "' AND RENGMODU = '" +
               Rutinas::Duplica_Comillas(grupo) + "' ORDER BY DESCMODU,RENGMODU";
    });
}

void TConGen::Administracionautorizaciones_MarcaLST(int32_t empresa, forms::ListBox& lista, const std::string& modulo,
                                                    std::string_view) {
    Marca("Administracionautorizaciones_MarcaLST", lista,
          "SELECT * FROM Qgetiso WHERE DESCMODU = '" + Rutinas::Duplica_Comillas(modulo) +
              "' AND CODIEMPR = " + N(empresa) + " ORDER BY RENGMODU",
          "MARCCONT");
}

bool TConGen::Administracionautorizaciones_Registra(int32_t empresa, forms::ListBox& lista, int32_t usuario,
                                                    const std::string& fecha) {
    for (int32_t i = 0; i < lista.ListCount(); ++i) {
        const int32_t clave = Clave(lista, i);
        if (clave == 0) continue;
        const bool marcado = lista.Selected(i);
        if (!catalogs::Guarda("Administracionautorizaciones_Registra",
                              "SELECT * FROM GE_TIEM WHERE CODIEMPR = " + N(empresa) + " AND CODITISO = " + N(clave),
                              [&](ado::Recordset& rs, bool nuevo) {
                                  if (nuevo) {
                                      rs("CODIEMPR").Value(vb::Variant(empresa));
                                      rs("CODITISO").Value(vb::Variant(clave));
                                  }
                                  rs("MARCCONT").Value(vb::Variant(int16_t{marcado ? int16_t{1} : int16_t{0}}));
                                  rs("CODIUSUA").Value(vb::Variant(usuario));
                                  rs("FECHULMO").Value(vb::Variant(fecha));
                              }))
            return false;
    }
    return true;
}

void TConGen::Administracionautorizaciones_UsuarioCarga(int32_t empresa, forms::ListBox& lista,
                                                        const std::string& modulo, std::string_view) {
    const std::string m = Rutinas::Duplica_Comillas(modulo);
    Carga_Grupos("Administracionautorizaciones_UsuarioCarga", lista, modulo, [&](const std::string& grupo) {
        return "SELECT * FROM Qgetiso WHERE DESCMODU = '" + m + "' AND RENGMODU = '" +
               Rutinas::Duplica_Comillas(grupo) + "' AND CODIEMPR = " + N(empresa) +
               " AND ISNULL(MARCCONT,0) = 1 ORDER BY DESCMODU,RENGMODU";
    });
}

void TConGen::Administracionautorizaciones_UsuarioMarcaLST(int32_t empresa, int32_t usuario, forms::ListBox& lista,
                                                           const std::string& modulo, std::string_view) {
    Marca("Administracionautorizaciones_UsuarioMarcaLST", lista,
          "SELECT * FROM Qgetius WHERE DESCMODU = '" + Rutinas::Duplica_Comillas(modulo) +
              "' AND CODIEMPR = " + N(empresa) + " AND CODIUSUA = " + N(usuario) + " ORDER BY RENGMODU",
          "MARCUSUA");
}

bool TConGen::Administracionautorizaciones_UsuarioRegistra(int32_t empresa, int32_t usuario, forms::ListBox& lista,
                                                           const std::string& fecha) {
    const char* rutina = "Administracionautorizaciones_UsuarioRegistra";
    for (int32_t i = 0; i < lista.ListCount(); ++i) {
        const int32_t clave = Clave(lista, i);
        if (clave == 0) continue;
        const bool marcado = lista.Selected(i);
        if (!catalogs::Guarda(rutina,
                              "SELECT * FROM GE_TIUS WHERE CODIEMPR = " + N(empresa) + " AND CODITISO = " + N(clave) +
                                  " AND CODIUSUA = " + N(usuario),
                              [&](ado::Recordset& rs, bool nuevo) {
                                  if (nuevo) {
                                      rs("CODIEMPR").Value(vb::Variant(empresa));
                                      rs("CODITISO").Value(vb::Variant(clave));
                                      rs("CODIUSUA").Value(vb::Variant(usuario));
                                  }
                                  rs("MARCCONT").Value(vb::Variant(int16_t{marcado ? int16_t{1} : int16_t{0}}));
                                  // a type the user no longer authorises takes its code setting with it
                                  if (!marcado)
                                      TDatCon::ConDat().Execute("DELETE FROM GE_AUCL WHERE CODIUSUA = " + N(usuario) +
                                                                " AND CODITISO = " + N(clave));
                                  rs("FECHULMO").Value(vb::Variant(fecha));
                              }))
            return false;
        if (!Rutinas::Protege(rutina, [&] {
                if (!Rutinas::Select_Existe("SELECT * FROM GE_AUCL WHERE CODIUSUA = " + N(usuario) +
                                            " AND AUTEMAIL = 1 AND AUTORSMS = 1"))
                    TDatCon::ConDat().Execute("DELETE FROM GE_CAUS WHERE CODIUSUA = " + N(usuario));
            }))
            return false;
    }
    return true;
}

void TConGen::Autorizaciones_CargaAutorizaciones(int32_t empresa, int32_t cliente, int32_t usuario,
                                                 forms::ListView* lista, forms::FlexGrid* grilla) {
    Rutinas::Protege("Autorizaciones_CargaAutorizaciones", [&] {
        if (cliente > 0 && lista)
            for (int32_t i = 1; i <= lista->ItemCount(); ++i) lista->Item(i).Checked = false;
        ado::Recordset rs = Abre("SELECT * FROM GE_AUCL WHERE CODIEMPR = " + N(empresa) +
                                 " AND ISNULL(CODICLIE, 0) = " + N(cliente) + " AND ISNULL(CODIUSUA, 0) = " +
                                 N(usuario));
        for (; Hay_Fila(rs); rs.MoveNext()) {
            const int32_t tipo = Entero(rs, "CODITISO");
            if (cliente > 0) {
                if (!lista) continue;
                for (int32_t i = 1; i <= lista->ItemCount(); ++i)
                    if (static_cast<int32_t>(LVelm::Valor_Subcadena(lista->Item(i).Tag, 1, 10)) == tipo) {
                        lista->Item(i).Checked = true;
                        break;
                    }
            } else if (grilla) {
                for (int32_t r = 0; r < grilla->Rows(); ++r)
                    if (static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(grilla->TextMatrix(r, 4)))) == tipo) {
                        grilla->TextMatrix(r, 0, kMarca);
                        grilla->TextMatrix(r, 5, Entero(rs, "AUTEMAIL") == 1 ? kMarca : kSinMarca);
                        grilla->TextMatrix(r, 6, Entero(rs, "AUTORSMS") == 1 ? kMarca : kSinMarca);
                        break;
                    }
            }
        }
        Cierra(rs);
    });
}

bool TConGen::AutorizacionesPersona_RegistraAutorizaciones(int32_t empresa, int32_t cliente, int32_t usuario,
                                                           forms::ListView* lista, forms::FlexGrid* grilla) {
    return Rutinas::Protege("AutorizacionesPersona_RegistraAutorizaciones", [&] {
        TDatCon::ConDat().Execute("DELETE FROM GE_AUCL WHERE CODIEMPR = " + N(empresa) +
                                  " AND ISNULL(CODICLIE, 0) = " + N(cliente) + " AND ISNULL(CODIUSUA, 0) = " +
                                  N(usuario));
        ado::Recordset rs = Abre("SELECT TOP 0 * FROM GE_AUCL ");
        auto agrega = [&](const char* relacion, int32_t tipo, int16_t email, int16_t sms) {
            rs.AddNew();
            Rutinas::Edicion edicion(rs);
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("TIPORELA").Value(vb::Variant(relacion));
            rs("CODICLIE").Value(vb::Variant(cliente));
            rs("CODIUSUA").Value(vb::Variant(usuario));
            rs("CODITISO").Value(vb::Variant(tipo));
            if (email >= 0) rs("AUTEMAIL").Value(vb::Variant(email));
            if (sms >= 0) rs("AUTORSMS").Value(vb::Variant(sms));
            edicion.Update();
        };
        if (cliente > 0) {
            if (lista)
                for (int32_t i = 1; i <= lista->ItemCount(); ++i)
                    if (lista->Item(i).Checked)
                        agrega("CL", static_cast<int32_t>(LVelm::Valor_Subcadena(lista->Item(i).Tag, 1, 10)), -1, -1);
        } else if (grilla) {
            for (int32_t r = 0; r < grilla->Rows(); ++r)
                if (grilla->TextMatrix(r, 0) == kMarca)
                    agrega("US", static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(grilla->TextMatrix(r, 4)))),
                           grilla->TextMatrix(r, 5) == kMarca ? 1 : 0, grilla->TextMatrix(r, 6) == kMarca ? 1 : 0);
        }
        Cierra(rs);
    });
}
