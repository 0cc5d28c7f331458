#include "catalogs/fgegene.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/ui/acceso.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "forms/grids.h"
#include "report/report.h"
#include "vb/convert.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

// The tables kept with an identifier; the others show the description alone.
struct TablaIden {
    const char* tabla;
    const char* columna;
};
constexpr TablaIden kConIdentificador[] = {{"GE_OCUP", "IDENOCUP"}, {"GE_TGPS", "IDENTGPS"}, {"GE_UGPS", "IDENUBIC"},
                                           {"GE_PRVI", "IDENPRVI"}, {"GE_GRCL", "DESCSIGL"}};

int32_t Entero_De(const std::string& s) { return static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(s))); }

}  // namespace

std::string Fgegene::Columna_Iden(const std::string& tabla) {
    for (const TablaIden& t : kConIdentificador)
        if (vb::UCase(tabla) == t.tabla) return t.columna;
    return {};
}

Fgegene::Fgegene() : MarcoCatalogo("Fgegene") {
    Caption("General");
    Opt[0].Caption("Identificador");
    Opt[1].Caption("Descripción");
    Marco_Opciones(Opt[0], Opt[1]);
    for (int16_t i = 0; i < 2; ++i) {
        Marco_Grilla(Dbusca[i]);
        Dbusca[i].DataSource(&Dgene);
    }
    Dgene.Container(&PanelBusca);
    Dgene.Visible(false);
    Opt[1].Value(true);
    Liden.Caption("Identif.");
    forms::LabelFor(Liden, Iden);
    Ldescri.Caption("Descripción");
    forms::LabelFor(Ldescri, Descri);
    Lgene.Caption("");
    forms::LabelFor(Lgene, CboGene);
    CboGene.Style(2);
    bntMarca.Caption("Marcas...");
    Lnota.Caption("Nota de GPS");
    forms::LabelFor(Lnota, TUbiNota);
    TUbiNota.MultiLine(true);
    lblIDENSUPE.Caption("Iden. Super.");
    forms::LabelFor(lblIDENSUPE, txtIDENSUPE);
    graba.Caption("&Grabar");
    Marco_Campos(&Codigo, &Iden, &Descri);
    textos.iden_blanco = "El identificador no puede está en blanco";
    textos.desc_blanco = "La descripción no puede estar en blanco";
    textos.cargar = "No se pudo cargar los datos";
    Expose("GENETABL", GENETABL);
    Expose("GENECODI", GENECODI);
    Expose("GENEDESC", GENEDESC);
    Expose("GENETITU", GENETITU);
    Expose("GENETITU2", GENETITU2);
    Expose("GENERPT", GENERPT);
    Expose("GENEFILTR", GENEFILTR);
    Expose("direc", direc);
    Expose("MAXLEN", MAXLEN);
    Expose("Selec", Selec);
    Expose("CodSel", CodSel);
    Expose("IdSelec", IdSelec);
    Expose("DescSelec", DescSelec);
    Opt.Wire([this](forms::OptionButton& o, int16_t) {
        o.Click = [this] { Columna_Click(); };
    });
    Dbusca.Wire([this](forms::DataGrid& g, int16_t i) {
        g.DblClick = [this, i] { Dbusca_DblClick(i); };
        g.KeyPress = [this, i](int16_t& k) {
            if (k == forms::vbKeyReturn) Dbusca_DblClick(i);
        };
    });
    // Entering the description leaves the search face for the record face.
    Descri.GotFocus = [this] {
        Rutinas::Selecciona_Texto(&Descri);
        Muestra_Busqueda(false);
    };
    txtIDENSUPE.KeyPress = [](int16_t& k) {
        if (!Rutinas::Solo_Numeros(k)) k = 0;
    };
    graba.Click = [this] { Registrar(); };
    bntMarca.Click = [this] { bntMarca_Click(); };
}

forms::DataGrid& Fgegene::Grilla() { return Dbusca[iden_col_.empty() ? 1 : 0]; }

void Fgegene::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Marco_Load();
        iden_col_ = Columna_Iden(GENETABL);
        Caption(GENETITU.empty() ? "General" : GENETITU);
        label40.Caption(vb::Trim(GENETITU2).empty() ? vb::UCase(GENETITU) : GENETITU2);
        if (MAXLEN > 0) Descri.MaxLength(MAXLEN);
        textos.archivo_reporte = GENERPT + ".rpt";
        textos.titulo_reporte = "Listado de " + GENETITU;
        textos.direccion = direc.empty() ? "Ahorros.- Sistema Dorvanesco" : direc;
        const std::string t = vb::UCase(GENETABL);
        Liden.Caption(t == "GE_GRCL" ? "Siglas" : "Identif.");
        Iden.Visible(!iden_col_.empty());
        Dbusca[0].Visible(!iden_col_.empty());
        Dbusca[1].Visible(iden_col_.empty());
        Lgene.Caption(t == "GE_MODE" ? "Marca" : "Tipo de GPS");
        CboGene.Visible(t == "GE_UGPS" || t == "GE_MODE");
        bntMarca.Visible(t == "GE_MODE");
        TUbiNota.Visible(t == "GE_UGPS");
        txtIDENSUPE.Visible(t == "GE_PRVI");
        if (t == "GE_UGPS") {
            Gen().General_Carga("GE_TGPS", "CODITGPS", "DESCTGPS", CboGene, "");
            CboGene.AddItem("", 0);
        } else if (t == "GE_MODE") {
            Carga_Marcas(0);
        }
        Ejecuta_Busqueda();
    });
}

void Fgegene::Carga_Marcas(int32_t elegida) {
    Gen().General_Carga("GE_MARC", "CODIMARC", "DESCMARC", CboGene, "");
    if (elegida > 0) {
        int32_t inicio = 41, largo = 10;
        Rutinas::Busca_ItemLista(vb::Variant(elegida), CboGene, inicio, largo);
    }
    const int32_t actual = CboGene.ListIndex();
    CboGene.AddItem("Seleccione", 0);
    CboGene.ListIndex(actual >= 0 ? actual + 1 : 0);
}

int32_t Fgegene::Codigo_Combo() const {
    if (CboGene.ListIndex() < 0) return 0;
    return static_cast<int32_t>(LVelm::Valor_Subcadena(CboGene.Text(), 41, 10));
}

// The grid shows the columns the window keeps, under Spanish headings.
void Fgegene::Columnas_Grilla() {
    forms::DataGrid& g = Grilla();
    for (int16_t i = 0; i < g.ColumnCount(); ++i) {
        forms::GridColumn& c = g.Columns(i);
        const std::string campo = vb::UCase(c.DataField);
        c.Visible = campo == vb::UCase(GENEDESC) || (!iden_col_.empty() && campo == vb::UCase(iden_col_));
        if (campo == vb::UCase(GENEDESC)) {
            c.Caption = "Descripción";
            c.Width = 5400;
        } else if (c.Visible) {
            c.Caption = vb::UCase(GENETABL) == "GE_GRCL" ? "Siglas" : "Identificador";
        }
    }
}

bool Fgegene::Busca() {
    if (GENETABL.empty()) return true;  // opened without its table: nothing to list
    std::string columna = GENEDESC;
    if (Opt[0].Value()) columna = iden_col_.empty() ? GENECODI : iden_col_;
    if (columna.empty()) columna = GENEDESC;
    std::string filtro = " WHERE " + columna + " LIKE '%" + Rutinas::Duplica_Comillas(Buscar.Text()) + "%' ";
    if (!GENEFILTR.empty()) filtro += " AND " + GENEFILTR;
    const bool bien = Gen().General_Consulta(GENETABL, Dgene, filtro, columna);
    if (bien) Columnas_Grilla();
    return bien;
}

void Fgegene::Abre_Fila() { Dbusca_DblClick(iden_col_.empty() ? 1 : 0); }

void Fgegene::Dbusca_DblClick(int16_t Index) {
    Rutinas::Protege("Dbusca_DblClick", [&] {
        if (!Hay_Fila_Actual()) return;
        const std::string t = vb::UCase(GENETABL);
        if (Index == 1 && t != "GE_PRVI" && t != "GE_GRCL") {
            Iden.Visible(false);
        }
        ado::Recordset rs = Dgene.Recordset();
        const int32_t codigo = catalogs::Entero(rs, GENECODI);
        if (BUSQUEDA) {
            if (t == "GE_OCUP") {
                IdSelec = rs("IDENOCUP").Value();
                Selec = catalogs::Texto(rs, "DESCOCUP");
                CodSel = catalogs::Entero(rs, "CODIOCUP");
            } else {
                Selec = N(codigo);
                if (t == "GE_GRCL") {
                    IdSelec = rs("DESCSIGL").Value();
                    DescSelec = catalogs::Texto(rs, "DESCGRCL");
                }
            }
            GENEFILTR.clear();
            Elige(iden_col_.empty() ? std::string() : catalogs::Texto(rs, iden_col_), N(codigo));
            return;
        }
        if (!Puede_Abrir()) return;
        std::string desc, iden, otro, nota;
        bool hallado = false;
        if (t == "GE_UGPS") {
            hallado = UbicacionGps_Busca(codigo, CboGene, desc, iden, nota);
            TUbiNota.Text(nota);
        } else if (t == "GE_TGPS") {
            hallado = Busca_TipoGps(codigo, iden, desc);
        } else if (t == "GE_MODE") {
            hallado = Gen().Modelo_Busca(codigo, CboGene, desc);
        } else {
            hallado = Gen().General_Busca(GENETABL, GENECODI, GENEDESC, codigo, desc, iden_col_, iden,
                                          t == "GE_PRVI" ? "IDENSUPE" : "", otro);
            if (t == "GE_PRVI") txtIDENSUPE.Text(otro);
        }
        if (!hallado) {
            Rutinas::Muestra_Mensaje("Error al buscar datos del registro");
            return;
        }
        Codigo.Text(N(codigo));
        Iden.Text(iden);
        Descri.Text(desc);
        Muestra_Registro();
    });
}

void Fgegene::Nuevo_Regis(bool primer_item) {
    Rutinas::Protege("Nuevo_Regis", [&] {
        if (primer_item && CboGene.ListCount() > 0) CboGene.ListIndex(0);
        if (!Crea()) {
            Rutinas::Pone_Foco(&Buscar);
            return;
        }
        Codigo.Text("");
        Descri.Text("");
        Iden.Text("");
        Iden.Enabled(true);
        Iden.BackColor(Rutinas::Color_Blanco);
        const std::string t = vb::UCase(GENETABL);
        Iden.Visible(t == "GE_OCUP");
        if (t == "GE_TGPS" || t == "GE_UGPS" || t == "GE_PRVI" || t == "GE_GRCL") {
            Iden.Visible(true);
            Liden.Caption(t == "GE_GRCL" ? "Siglas" : "Identif.");
            if (TUbiNota.Visible()) TUbiNota.Text("");
            txtIDENSUPE.Text("");
        }
        if (CboGene.Visible() && CboGene.ListCount() > 0) CboGene.ListIndex(0);
        Muestra_Busqueda(false);
        Buscar.Text("");
        Toma_Instantanea();
        Rutinas::Pone_Foco(Iden.Visible() ? &Iden : &Descri);
    });
}

bool Fgegene::Valida_Panta() {
    const std::string t = vb::UCase(GENETABL);
    if (!iden_col_.empty() && Iden.Text().empty()) {
        Rutinas::Pone_Foco(&Iden);
        Rutinas::Muestra_Mensaje(textos.iden_blanco);
        return false;
    }
    if (Descri.Text().empty()) {
        Rutinas::Pone_Foco(&Descri);
        Rutinas::Muestra_Mensaje(textos.desc_blanco);
        return false;
    }
    if (t == "GE_UGPS" && CboGene.ListIndex() <= 0) {
        Rutinas::Muestra_Mensaje("Debe seleccionar el tipo de GPS");
        Rutinas::Pone_Foco(&CboGene);
        return false;
    }
    if (t == "GE_MODE" && CboGene.ListIndex() <= 0) {
        Rutinas::Muestra_Mensaje("Debe seleccionar la marca");
        Rutinas::Pone_Foco(&CboGene);
        return false;
    }
    if (t == "GE_PRVI" && txtIDENSUPE.Text().empty()) {
        Rutinas::Muestra_Mensaje("Debe seleccionar el identificador de la superintendencia");
        Rutinas::Pone_Foco(&txtIDENSUPE);
        return false;
    }
    return true;
}

bool Fgegene::Familia_Existe(const std::string& iden) {
    if (iden_col_.empty()) return false;
    return Gen().GenIden_Existe(0, GENETABL, iden_col_, iden, "");
}

bool Fgegene::Familia_Registra(int32_t& codigo) {
    const std::string t = vb::UCase(GENETABL);
    if (t == "GE_TGPS") return Registra_TipoGps(Iden.Text(), Descri.Text());
    if (t == "GE_UGPS") return Registra_UbicacionGps(Codigo_Combo(), Iden.Text(), Descri.Text(), TUbiNota.Text());
    if (t == "GE_MODE") return Gen().Modelo_Registra(codigo, Codigo_Combo(), Descri.Text());
    return Gen().General_Registra(GENETABL, GENECODI, GENEDESC, codigo, Descri.Text(), iden_col_, Iden.Text(),
                                  t == "GE_PRVI" ? "IDENSUPE" : "", txtIDENSUPE.Text());
}

bool Fgegene::Familia_Borra(int32_t codigo) { return Gen().General_Borra(GENETABL, GENECODI, codigo); }

void Fgegene::Salida() {
    Rutinas::Protege("Salida", [&] {
        if (!En_Busqueda()) {
            Rutinas::Pone_Foco(&Buscar);
            return;
        }
        GENEFILTR.clear();
        forms::Unload(*this);
    });
}

// ---- GPS types and locations ---------------------------------------------------

bool Fgegene::Registra_TipoGps(const std::string& iden, const std::string& desc) {
    if (desc.empty()) return false;
    bool hecho = false;
    if (!Rutinas::Protege("Registra_TipoGps", [&] {
            hecho = catalogs::Guarda("Registra_TipoGps",
                                     "SELECT TOP 1 * FROM GE_TGPS WHERE CODITGPS = " + N(Entero_De(Codigo.Text())),
                                     [&](ado::Recordset& rs, bool) {
                                         rs("IDENTGPS") = iden;
                                         rs("DESCTGPS") = desc;
                                     });
        }))
        return false;
    if (hecho) Nuevo_Regis(false);
    return hecho;
}

bool Fgegene::Registra_UbicacionGps(int32_t tipo, const std::string& iden, const std::string& desc,
                                    const std::string& nota) {
    bool hecho = false;
    if (!Rutinas::Protege("Registra_UbicacionGps", [&] {
            hecho = catalogs::Guarda("Registra_UbicacionGps",
                                     "SELECT TOP 1 * FROM GE_UGPS WHERE CODIUBIC = " + N(Entero_De(Codigo.Text())),
                                     [&](ado::Recordset& rs, bool) {
                                         rs("DESCUBIC") = desc;
                                         rs("CODITGPS") = tipo;
                                         rs("IDENUBIC") = iden;
                                         rs("DESCNOTA") = nota;
                                     });
        }))
        return false;
    if (hecho) Nuevo_Regis(true);
    return hecho;
}

bool Fgegene::UbicacionGps_Busca(int32_t codigo, forms::ListControl& tipos, std::string& desc, std::string& iden,
                                 std::string& nota) {
    bool hallado = false;
    Rutinas::Protege("UbicacionGps_Busca", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM GE_UGPS WHERE CODIUBIC = " + N(codigo));
        if (catalogs::Hay_Fila(rs)) {
            desc = catalogs::Texto(rs, "DESCUBIC");
            iden = catalogs::Texto(rs, "IDENUBIC");
            nota = catalogs::Texto(rs, "DESCNOTA");
            const int32_t tipo = catalogs::Entero(rs, "CODITGPS");
            if (tipo == 0) {
                if (tipos.ListCount() > 0) tipos.ListIndex(0);
            } else {
                int32_t inicio = 41, largo = 10;
                Rutinas::Busca_ItemLista(vb::Variant(tipo), tipos, inicio, largo);
            }
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

bool Fgegene::Busca_TipoGps(int32_t codigo, std::string& iden, std::string& desc) {
    bool hallado = false;
    Rutinas::Protege("Registrar_Tele", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM GE_TGPS WHERE CODITGPS = " + N(codigo));
        if (catalogs::Hay_Fila(rs)) {
            iden = catalogs::Texto(rs, "IDENTGPS");
            desc = catalogs::Texto(rs, "DESCTGPS");
            hallado = true;
        }
        catalogs::Cierra(rs);
    });
    return hallado;
}

// ---- the brand catalog from the models ---------------------------------------

void Fgegene::bntMarca_Click() {
    Rutinas::Protege("bntMarca_Click", [&] {
        auto marcas = forms::New<Fgegene>();
        marcas->BUSQUEDA = true;
        marcas->GENETABL = "GE_MARC";
        marcas->GENECODI = "CODIMARC";
        marcas->GENEDESC = "DESCMARC";
        marcas->GENETITU = "Marcas";
        marcas->GENERPT = "gemarc";
        marcas->Tag(LVelm::Acceso_Opcion(Sesion::Codigo_Usuario, "SE_PRES", "GE_MARC"));
        marcas->Show(forms::vbModal);
        Carga_Marcas(Entero_De(marcas->Selec));
        forms::Unload(*marcas);
    });
}
