#include "catalogs/fgesoes.h"

#include "ado/ado.h"
#include "catalogs/autorizaciones.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "forms/dialogs.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

// The current row of the list, or nothing.
bool Fila(forms::DataControl& d, ado::Recordset& rs) {
    rs = d.Recordset();
    return !rs.IsNothing() && rs.State() != 0 && !rs.Eof() && !rs.Bof();
}

std::string T(const ado::Recordset& rs, const char* c) { return catalogs::Texto(rs, c); }
double V(const ado::Recordset& rs, const char* c) { return catalogs::Numero(rs, c); }

}  // namespace

Fgesoes::Fgesoes() : Form("Fgesoes") {
    Caption("Estado de solicitudes de autorización");
    Label1.Caption("Estado");
    Cesta.Style(2);
    Label2.Caption("Cliente:");
    LINSTTRUMENTO.Caption("Instrumento:");
    Label3.Caption("Nota de Autorización");
    cliente.Locked(true);
    codins.Locked(true);
    notaut.Locked(true);
    notaut.MultiLine(true);
    Dbusca.DataSource(&Deven);
    Belige.Caption("&Elegir");
    Bcancela.Caption("&Cancelar solicitud");
    BSalida.Caption("Salida");
    Bayuda.Caption("Ayuda");
    Expose("Enproceso", Enproceso);
    Expose("FILTRO", FILTRO);
    Expose("TIPOSOLI", TIPOSOLI);
    Expose("CODIENTI", CODIENTI);
    Expose("CODISOLI", CODISOLI);
    Expose("CODIOPER", CODIOPER);
    Expose("numero", numero);
    Cesta.Click = [this] { Forma_filtro(); };
    Dbusca.Click = [this] { Detalle(); };
    Dbusca.RowColChange = [this] { Detalle(); };
    Dbusca.DblClick = [this] { Procesa(); };
    Belige.Click = [this] { Procesa(); };
    Bcancela.Click = [this] { Bcancela_Click(); };
    BSalida.Click = [this] { BSalida_Click(); };
}

void Fgesoes::Form_Load() {
    Rutinas::Protege(
        "Form_Load",
        [&] {
            Rutinas::Formato_Formulario(*this);
            Caption("Estado de solicitudes de autorización (" + Sesion::Nombre_Empresa + ") ");
            TConCon cfg;
            int32_t empresa = Sesion::Codigo_Empresa;
            cfg.Config_Emp_Busca(empresa);
            fecha_trabajo_ = cfg.CEMP_FECH;
            Cesta.Clear();
            for (const char* e : {"(Todas)", "S-Solicitadas", "A-Autorizadas", "C-Canceladas", "P-Procesadas", "N-Nulas"})
                Cesta.AddItem(e);
            Cesta.ListIndex(2);  // its Click reads the list
        },
        {}, [](int32_t n) { return n == 94; });
}

void Fgesoes::Form_Activate() {
    if (!Enproceso) return;
    forms::DoEvents();
    Forma_filtro();
}

void Fgesoes::Forma_filtro() {
    Rutinas::Protege("Forma_filtro", [&] {
        cliente.Text("");
        codins.Text("");
        notaut.Text("");
        LINSTTRUMENTO.Caption("Instrumento:");
        std::string filtro = " WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) + " AND CODISUCU = " +
                             N(Sesion::Codigo_Sucursal) + " AND (ISNULL(SOLOUSUA,0) = 0 OR (SOLOUSUA = 1 AND USUASOLI = " +
                             N(Sesion::Codigo_Usuario) + "))";
        if (Cesta.ListIndex() > 0) filtro += " AND ESTASOLI = '" + vb::Left(Cesta.Text(), 1) + "'";
        filtro += FILTRO;
        TConGen gen;
        gen.Administracionautorizaciones_Consulta(Deven, filtro, "CODISOLI", "Qgesoli2");
        Columnas_Lista();
    });
}

// The view carries every request column and the instrument columns the detail
// reads; the list shows a requester only what tells one request from another,
// under Spanish headings.
void Fgesoes::Columnas_Lista() {
    static const std::pair<const char*, const char*> kVisibles[] = {
        {"CODISOLI", "Solicitud"}, {"FECHSOLI", "Fecha"}, {"DESCTISO", "Evento"}, {"ESTASOLI", "Estado"},
        {"NOMBCLIE", "Nombre"},    {"APELCLI1", "Apellido"}, {"MONTSOLI", "Monto"}, {"NOTASOLI", "Nota"}};
    for (int16_t i = 0; i < Dbusca.ColumnCount(); ++i) {
        forms::GridColumn& c = Dbusca.Columns(i);
        c.Visible = false;
        for (const auto& [campo, titulo] : kVisibles) {
            if (vb::UCase(c.DataField) != campo) continue;
            c.Caption = titulo;
            c.Visible = true;
        }
    }
}

void Fgesoes::Detalle() {
    Rutinas::Protege("Dbusca_Click", [&] {
        ado::Recordset rs;
        if (!Fila(Deven, rs)) return;
        struct Clase {
            const char* tipo;
            const char* columna;
            const char* titulo;
            bool cuenta;
        };
        static const Clase clases[] = {
            {"AH", "IDENAHOR", "Cta Ahorros:", true}, {"AD", "IDENAHOR2", "Cta débito:", true},
            {"PS", "NUMSOLPR", "Solicitud Prés.:", false}, {"PR", "NUMECONT", "Préstamo:", false},
            {"FO", "NUMECONF", "Inversión:", false},      {"CE", "IDENCERT", "Aportación:", true},
        };
        tipo_instrumento_ = "OT";
        LINSTTRUMENTO.Caption("Instrumento:");
        codins.Text("");
        for (const Clase& c : clases) {
            if (V(rs, c.columna) <= 0) continue;
            tipo_instrumento_ = c.tipo;
            LINSTTRUMENTO.Caption(c.titulo);
            const std::string valor = c.cuenta ? Rutinas::Formato_Cuenta(T(rs, c.columna)) : catalogs::Texto(rs, c.columna, true);
            codins.Text(valor);
            numero = valor;
            break;
        }
        cliente.Text(Rutinas::Formato_Guion(T(rs, "IDENCLIE")) + "  " + T(rs, "NOMBCLIE") + " " + T(rs, "APELCLI1") +
                     " " + T(rs, "APELCLI2"));
        notaut.Text(T(rs, "NOTAAUTO"));
        Bcancela.Enabled(vb::Trim(T(rs, "ESTASOLI")) == "S");
    });
}

void Fgesoes::Procesa() {
    Rutinas::Protege("Procesa", [&] {
        ado::Recordset rs;
        if (!Fila(Deven, rs)) return;
        const std::string estado = vb::Trim(T(rs, "ESTASOLI"));
        const int32_t solicitud = catalogs::Entero(rs, "CODISOLI");
        if (estado == "S") {
            if (!Rutinas::Select_Existe("SELECT * FROM GE_MAIL WHERE CODISOLI_TISO = " + N(solicitud))) {
                Rutinas::Muestra_Mensaje("Esta solicitud todavía está en estado Solicitada");
                return;
            }
            // the request keeps its requester, and the decision gets its date as the gate records it
            auto vali = forms::Create("Fgevali");
            vali->Member("CODISOLI", vb::Variant(solicitud));
            vali->Member("USUASOLI", vb::Variant(catalogs::Entero(rs, "USUASOLI")));
            vali->Member("FECHAUTO", vb::Variant(Autorizaciones::Fecha_Decision(fecha_trabajo_)));
            vali->Show(forms::vbModal);
            return;
        }
        if (estado == "A") {
            if (tipo_instrumento_.empty()) return;
            TIPOSOLI = catalogs::Entero(rs, "TIPOSOLI");
            CODIENTI = catalogs::Entero(rs, "CODIENTI");
            CODIOPER = catalogs::Entero(rs, "CODIOPER");
            CODISOLI = solicitud;
            forms::Unload(*this);
            return;
        }
        if (estado == "C") Rutinas::Muestra_Mensaje("Esta solicitud esta en estado Cancelada");
        else if (estado == "P") Rutinas::Muestra_Mensaje("Esta solicitud ya se procesó");
        else if (estado == "N") Rutinas::Muestra_Mensaje("Solicitud anulada");
    });
}

void Fgesoes::Bcancela_Click() {
    Rutinas::Protege("Bcancela_Click", [&] {
        ado::Recordset rs;
        if (!Fila(Deven, rs)) return;
        const std::string fecha = Autorizaciones::Fecha_Decision(fecha_trabajo_);
        const std::string servidor = vb::Format(LVelm::Fecha_Servidor(), "yyyy/mm/dd hh:mm:ss ampm");
        if (catalogs::Entero(rs, "USUASOLI") != Sesion::Codigo_Usuario) {
            Rutinas::Muestra_Mensaje("Solicitud Solo podrá ser cancelada por el usuario que la solicitó");
            return;
        }
        if (!Rutinas::Confirma_Mensaje("Se procederá a Cancelar la solicitud?", true)) return;
        TConGen gen;
        if (gen.Admautorizaciones_SoliAutorizaCancela(Sesion::Codigo_Empresa, catalogs::Entero(rs, "CODISOLI"), "C",
                                                      Sesion::Codigo_Usuario, "Solicitud cancelada por el usuario", 1,
                                                      fecha, servidor, Sesion::Codigo_Sucursal))
            Forma_filtro();
        else
            Rutinas::Muestra_Mensaje("Error al cancelar la solicitud");
    });
}

void Fgesoes::BSalida_Click() {
    tipo_instrumento_.clear();
    numero.clear();
    forms::Unload(*this);
}
