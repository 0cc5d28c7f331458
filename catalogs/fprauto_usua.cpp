#include "catalogs/fprauto_usua.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/data/edicion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "vb/strings.h"

using catalogs::N;

namespace {
std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
int32_t Usuario_Item(const std::string& item) { return static_cast<int32_t>(LVelm::Valor_Subcadena(item, 121, 10)); }
}  // namespace

Fprauto_usua::Fprauto_usua() : Form("Fprauto_usua") {
    Caption("Form1");
    Label1.Caption("Usuarios a enviar notificación de autorización vía Email/SMS:");
    Lusua.Style(1);
    Lusua.MultiSelect(1);
    BtnSolicitar.Caption("Solicitar");
    BtnSolicitar.Enabled(false);
    btnCancelar.Caption("Cancelar");
    Expose("CODICARA", CODICARA);
    Expose("CODISUCU", CODISUCU);
    Expose("CODITISO", CODITISO);
    Expose("NUMMAQ", NUMMAQ);
    Expose("Confirmacion", Confirmacion);
    Lusua.ItemCheck = [this](int16_t) { Lusua_ItemCheck(); };
    BtnSolicitar.Click = [this] { BtnSolicitar_Click(); };
    btnCancelar.Click = [this] { btnCancelar_Click(); };
}

void Fprauto_usua::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Lusua.Clear();
        Lusua.AddItem("(Todos)");
        Lusua.ListIndex(0);
        Llena_Usuarios();
        Lusua.ListIndex(0);
    });
}

bool Fprauto_usua::Llena_Usuarios() {
    bool alguno = false;
    Rutinas::Protege("Llena_Usuarios", [&] {
        ado::Recordset rs = catalogs::Abre(
            "SELECT * FROM SE_USUA A LEFT JOIN GE_CAUS B ON A.CODIUSUA = B.CODIUSUA LEFT JOIN GE_AUCL C ON "
            "A.CODIUSUA = C.CODIUSUA WHERE B.CODICARA = " +
            N(CODICARA) + "  AND B.CODISUCU = " + N(CODISUCU) + " AND C.CODITISO = " + N(CODITISO));
        for (; catalogs::Hay_Fila(rs); rs.MoveNext()) {
            Lusua.AddItem(Izq(vb::Variant(catalogs::Texto(rs, "NOMBUSUA", true)), 100) +
                          Izq(rs("CODICARA").Value(), 10) + Izq(rs("CODISUCU").Value(), 10) +
                          Izq(rs("CODIUSUA").Value(), 10));
            alguno = true;
        }
        catalogs::Cierra(rs);
    });
    if (Lusua.ListCount() > 0) Lusua.ListIndex(0);
    return alguno;
}

std::string Fprauto_usua::Filtro_Usuarios() const {
    if (Lusua.ListCount() <= 1 || Lusua.SelCount() == 0) return {};
    std::string codigos;
    for (int32_t i = 0; i < Lusua.ListCount(); ++i) {
        if (!Lusua.Selected(i)) continue;
        if (!codigos.empty()) codigos += " , ";
        codigos += N(Usuario_Item(Lusua.List(i)));
    }
    return "AND CODIUSUA IN (" + codigos + ")";
}

void Fprauto_usua::Lusua_ItemCheck() {
    Rutinas::Selecciona_Todos(Lusua);
    BtnSolicitar.Enabled(Lusua.ListCount() > 1 && Lusua.SelCount() > 0);
}

void Fprauto_usua::BtnSolicitar_Click() {
    Rutinas::Protege(
        "BtnSolicitar_Click",
        [&] {
            TDatCon::ConDat().Execute("DELETE FROM TMP_FILT WHERE NUMEMAQU = " + N(NUMMAQ));
            ado::Recordset rs = catalogs::Abre("SELECT TOP 0 * FROM TMP_FILT");
            for (int32_t i = 0; i < Lusua.ListCount(); ++i) {
                if (!Lusua.Selected(i)) continue;
                rs.AddNew();
                Rutinas::Edicion edicion(rs);
                rs("NUMEMAQU").Value(vb::Variant(NUMMAQ));
                rs("CODIRELA").Value(vb::Variant(i == 0 ? 0 : Usuario_Item(Lusua.List(i))));
                edicion.Update();
            }
            catalogs::Cierra(rs);
            Confirmacion = -1;
            Hide();
        },
        [&] { Confirmacion = 0; });
}

void Fprauto_usua::btnCancelar_Click() {
    Rutinas::Muestra_Mensaje(
        "No se enviará notificación para solicitar código de autorización. Se procede con el método de autorización "
        "de eventos de forma manual.");
    Confirmacion = 0;
    Hide();
}
