#include "catalogs/fgegeid.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/reports/reporte.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "forms/constants.h"
#include "forms/grids.h"
#include "payroll_base/tconnom.h"
#include "report/report.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

bool Es_Riesgo(const std::string& t) { return t == "GE_RIES_CLAS" || t == "GE_RIES_NIVE"; }

}  // namespace

Fgegeid::Fgegeid() : MarcoCatalogo("Fgegeid") {
    Caption("General Con Id");
    Opc[0].Caption("&Identificador");
    Opc[0].ToolTipText("Búsqueda por identificador");
    Opc[1].Caption("Descripción");
    Opc[1].ToolTipText("Búsqueda por descripción");
    Marco_Opciones(Opc[0], Opc[1]);
    Opc[0].Value(true);
    Dgeid.Container(&PanelBusca);
    Dgeid.Visible(false);
    Marco_Grilla(Dbusca);
    Dbusca.DataSource(&Dgeid);
    Labeld.Caption("Identif.");
    forms::LabelFor(Labeld, Iden);
    Ldescri.Caption("Descripción");
    forms::LabelFor(Ldescri, Descri);
    FSUCU.Caption("Sucursal");
    Ldire.Caption("Dirección");
    Ltele.Caption("Teléfono");
    for (forms::Control* c : {static_cast<forms::Control*>(&Ldire), static_cast<forms::Control*>(&Tdire),
                              static_cast<forms::Control*>(&Ltele), static_cast<forms::Control*>(&Ttele)})
        c->Container(&FSUCU);
    forms::LabelFor(Ldire, Tdire);
    forms::LabelFor(Ltele, Ttele);
    CKCONY.Caption("Pariente tipo Cónyuge");
    cksoli.Caption("Para movimientos de AP/AH, permitir solicitar cheques");
    ENVCAJ.Caption("Enviar a caja los descuentos de préstamos");
    RecPeq.Caption("Usar recibos pequeños en caja");
    lblOtro.Caption("Otro");
    forms::LabelFor(lblOtro, txtRNC);
    Lestado.Caption("Estado");
    forms::LabelFor(Lestado, cboEstado);
    cboEstado.Style(2);
    Marco_Campos(&Codigo, &Iden, &Descri);
    Expose("GENETABL", GENETABL);
    Expose("GENECODI", GENECODI);
    Expose("GENEIDEN", GENEIDEN);
    Expose("GENEDESC", GENEDESC);
    Expose("GENETITU", GENETITU);
    Expose("GENETITU2", GENETITU2);
    Expose("GENERPT", GENERPT);
    Expose("MAXIDESC", MAXIDESC);
    Expose("MAXIIDEN", MAXIIDEN);
    Expose("CANIDE", CANIDE);
    Expose("NO_GENERA_IDEN", NO_GENERA_IDEN);
    Expose("SINEMPRESA", SINEMPRESA);
    Expose("FROMCLIENTE", FROMCLIENTE);
    Expose("Selec", Selec);
    Opc.Wire([this](forms::OptionButton& o, int16_t) {
        o.Click = [this] { Columna_Click(); };
    });
    Dbusca.DblClick = [this] { Abre_Fila(); };
    Dbusca.KeyPress = [this](int16_t& k) {
        if (k == forms::vbKeyReturn) Abre_Fila();
    };
    auto guarda_con_enter = [this](int16_t& k) {
        if (k != forms::vbKeyReturn) return;
        k = 0;
        Registrar();
    };
    for (forms::Control* c : {static_cast<forms::Control*>(&Tdire), static_cast<forms::Control*>(&Ttele),
                              static_cast<forms::Control*>(&cksoli), static_cast<forms::Control*>(&ENVCAJ),
                              static_cast<forms::Control*>(&RecPeq)})
        c->KeyPress = guarda_con_enter;
    Tdire.GotFocus = [this] { Rutinas::Selecciona_Texto(&Tdire); };
    Ttele.GotFocus = [this] { Rutinas::Selecciona_Texto(&Ttele); };
    Labeld.DblClick = [this] { Labeld_DblClick(); };
}

void Fgegeid::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Marco_Load();
        empresa_ = SINEMPRESA ? 0 : Sesion::Codigo_Empresa;
        if (!GENETITU.empty()) Caption(GENETITU + "  (" + Sesion::Nombre_Empresa + ")");
        label40.Caption(vb::Trim(GENETITU2).empty() ? vb::UCase(GENETITU) : GENETITU2);
        if (MAXIIDEN > 0) Iden.MaxLength(MAXIIDEN);
        if (MAXIDESC > 0) Descri.MaxLength(MAXIDESC);
        textos.archivo_reporte = GENERPT + ".rpt";
        textos.titulo_reporte = "Listado de " + GENETITU;
        textos.direccion = "Colocaciones.- Sistema Dorvanesco";
        const std::string t = vb::UCase(GENETABL);
        FSUCU.Visible(t == "GE_SUCU");
        CKCONY.Visible(t == "GE_PARE");
        cksoli.Visible(t == "GE_SUCU" || Es_Riesgo(t));
        if (Es_Riesgo(t)) cksoli.Caption("Requiere autorización");
        ENVCAJ.Visible(t == "GE_SUCU");
        RecPeq.Visible(t == "GE_SUCU");
        txtRNC.Visible(t == "PR_ENGA" || t == "EF_PERI");
        if (t == "PR_ENGA") lblOtro.Caption("RNC");
        cboEstado.Visible(t == "GE_ESTA_CLIE");
        cboEstado.Clear();
        if (t == "GE_ESTA_CLIE") {
            cboEstado.AddItem("A-ACTIVO");
            cboEstado.AddItem("I-INACTIVO");
            cboEstado.ListIndex(0);
        }
        condicion_.clear();
        if (FROMCLIENTE) condicion_ = " AND ESTADO ='A' ";
        Ejecuta_Busqueda();
    });
}

void Fgegeid::Form_Activate() {
    if (CANIDE <= 0) CANIDE = 3;
    MarcoCatalogo::Form_Activate();
}

void Fgegeid::Form_Unload(int16_t& Cancel) {
    CANIDE = 0;
    GENETITU2.clear();
    MarcoCatalogo::Form_Unload(Cancel);
}

void Fgegeid::Columnas_Grilla() {
    for (int16_t i = 0; i < Dbusca.ColumnCount(); ++i) {
        forms::GridColumn& c = Dbusca.Columns(i);
        const std::string campo = vb::UCase(c.DataField);
        c.Visible = campo == vb::UCase(GENEIDEN) || campo == vb::UCase(GENEDESC);
        if (campo == vb::UCase(GENEIDEN)) c.Caption = "Identificador";
        if (campo == vb::UCase(GENEDESC)) {
            c.Caption = "Descripción";
            c.Width = 5400;
        }
    }
}

bool Fgegeid::Busca() {
    if (GENETABL.empty()) return true;  // opened without its table: nothing to list
    const std::string columna = Opc[0].Value() ? GENEIDEN : GENEDESC;
    std::string filtro = empresa_ > 0 ? "WHERE CODIEMPR = " + N(empresa_) + " AND " : "WHERE ";
    filtro += columna + " LIKE '" + Rutinas::Duplica_Comillas(Buscar.Text()) + "%'" + condicion_;
    if (vb::UCase(GENETABL) == "GE_ESTA_CLIE" && !FROMCLIENTE) filtro += " AND ESTADO ='A' ";
    const bool bien = Gen().GenIden_Consulta(GENETABL, Dgeid, filtro, columna);
    if (bien) Columnas_Grilla();
    return bien;
}

void Fgegeid::Abre_Fila() {
    Rutinas::Protege("Dbusca_DblClick", [&] {
        if (!Hay_Fila_Actual()) return;
        ado::Recordset rs = Dgeid.Recordset();
        const int32_t codigo = catalogs::Entero(rs, GENECODI);
        if (BUSQUEDA) {
            Selec = catalogs::Texto(rs, GENEIDEN, true);
            Elige(Selec, N(codigo));
            return;
        }
        if (!Puede_Abrir()) return;
        std::string iden, desc, dire, tele, recpq, supe, rnc;
        int32_t cksol = 0, envcaj = 0;
        if (!Gen().GenIden_Busca(empresa_, GENETABL, GENECODI, GENEIDEN, GENEDESC, codigo, iden, desc, dire, tele,
                                 cksol, envcaj, recpq, supe, rnc)) {
            Rutinas::Muestra_Mensaje("Error al buscar datos de registro");
            return;
        }
        const std::string t = vb::UCase(GENETABL);
        Codigo.Text(N(codigo));
        Iden.Text(vb::Trim(iden));
        Descri.Text(desc);
        Tdire.Text(dire);
        Ttele.Text(tele);
        txtRNC.Text(rnc);
        CKCONY.Value(static_cast<int16_t>(t == "GE_PARE" && Gen().CKPARE == 1 ? 1 : 0));
        cksoli.Value(static_cast<int16_t>(cksol ? 1 : 0));
        ENVCAJ.Value(static_cast<int16_t>(envcaj ? 1 : 0));
        RecPeq.Value(static_cast<int16_t>(vb::Trim(recpq) == "P" ? 1 : 0));
        if (t == "GE_ESTA_CLIE") cboEstado.ListIndex(cksol == 1 ? 0 : 1);
        Muestra_Registro();
    });
}

void Fgegeid::Nuevo_Regis() {
    Rutinas::Protege("Nuevo_Regis", [&] {
        if (!Crea()) {
            Rutinas::Pone_Foco(&Buscar);
            return;
        }
        Codigo.Text("");
        Iden.Text("");
        txtRNC.Text("");
        Iden.Enabled(true);
        Iden.BackColor(Rutinas::Color_Blanco);
        if (vb::UCase(GENETABL) == "GE_ESTA_CLIE" && cboEstado.ListCount() > 0) cboEstado.ListIndex(0);
        if (!NO_GENERA_IDEN) {
            TConNom nom;
            const std::string proximo = nom.General_ProxCod(GENETABL, GENEIDEN, "");
            const int32_t digitos = CANIDE > 0 ? CANIDE : 3;
            Iden.Text(vb::Len(proximo) < digitos ? std::string(static_cast<size_t>(digitos - vb::Len(proximo)), '0') + proximo
                                                 : proximo);
        }
        Descri.Text("");
        Tdire.Text("");
        Ttele.Text("");
        CKCONY.Value(0);
        cksoli.Value(0);
        ENVCAJ.Value(0);
        RecPeq.Value(0);
        Gen().CKPARE = 0;
        FSUCU.Visible(vb::UCase(GENETABL) == "GE_SUCU");
        Muestra_Busqueda(false);
        Buscar.Text("");
        Toma_Instantanea();
        Rutinas::Pone_Foco(Iden.Text().empty() ? &Iden : &Descri);
    });
}

bool Fgegeid::Valida_Panta() {
    if (!MarcoCatalogo::Valida_Panta()) return false;
    if (vb::UCase(GENETABL) == "GE_PARE" && CKCONY.Value() == 1) {
        // Another kinship already means spouse: the record itself may keep it.
        int32_t conyuge = 0;
        const auto propio = static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(Codigo.Text())));
        if (Gen().CONYUGUE_VALIDA(conyuge) && conyuge != propio) {
            Rutinas::Muestra_Mensaje("Ya hay un pariente de tipo cónyuge asignado");
            return false;
        }
    }
    Gen().CKPARE = CKCONY.Value() == 1 ? 1 : 0;
    return true;
}

bool Fgegeid::Familia_Existe(const std::string& iden) {
    return Gen().GenIden_Existe(empresa_, GENETABL, GENEIDEN, iden, "");
}

bool Fgegeid::Familia_Registra(int32_t& codigo) {
    const std::string t = vb::UCase(GENETABL);
    int32_t cksol = cksoli.Value() == 1 ? 1 : 0;
    if (t == "GE_ESTA_CLIE") cksol = cboEstado.ListIndex() <= 0 ? 1 : 0;
    return Gen().GenIden_Registra(empresa_, GENETABL, GENECODI, GENEIDEN, GENEDESC, codigo, Iden.Text(), Descri.Text(),
                                  Tdire.Text(), Ttele.Text(), cksol, ENVCAJ.Value() == 1 ? 1 : 0,
                                  RecPeq.Value() == 1 ? "P" : "", "", txtRNC.Text());
}

bool Fgegeid::Puede_Borrar(int32_t codigo) {
    if (vb::UCase(GENETABL) != "PR_ESTA") return true;
    if (!Rutinas::Select_Existe("SELECT * FROM PR_GARA WHERE " + GENECODI + " = " + N(codigo))) return true;
    Rutinas::Muestra_Mensaje("Existen garantías relacionadas con este estado.");
    return false;
}


bool Fgegeid::Familia_Borra(int32_t codigo) { return Gen().GenIden_Borra(empresa_, GENETABL, GENECODI, codigo); }

void Fgegeid::Prepara_Reporte() {
    if (empresa_ > 0) LVelm::Reporte().SelectionFormula("{" + GENETABL + ".CODIEMPR}=" + N(empresa_));
}

void Fgegeid::Labeld_DblClick() {
    if (!Sesion::Usuario_Cierre) return;
    Iden.Locked(false);
    Iden.Enabled(true);
}

bool Fgegeid::Admautorizaciones_ValidaAplicaSolicitud(int32_t empresa, int32_t tipo, std::string& descripcion) {
    return Gen().Admautorizaciones_ValidaAplicaSolicitud(empresa, tipo, descripcion);
}
