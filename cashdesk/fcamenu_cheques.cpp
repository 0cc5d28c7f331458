// Cheques in the teller's breakdown: the box's transit accounts that decide
// whether a cheque may be taken, the cheque total, the lines generated for a
// box that takes cheques without detail, and the bank control check of a
// cheque handed out.
#include "cashdesk/fcamenu.h"
#include "core/ui/acceso.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "catalogs/registros.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "core/ui/navegacion.h"
#include "catalogs/tcongen.h"
#include "cashdesk/tconcaj.h"
#include "config/tconcon.h"
#include "customers/tconcli.h"
#include "forms/form.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

vb::Variant Primera(const std::string& sql, const char* columna) {
    vb::Variant v(vb::Null);
    Rutinas::Protege("Busca_CuentaTransito", [&] {
        ado::Recordset rs = catalogs::Abre(sql);
        if (catalogs::Hay_Fila(rs)) v = rs(columna).Value();
        catalogs::Cierra(rs);
    });
    return v;
}

}  // namespace

vb::Variant Fcamenu::Busca_CuentaTransito_Interna(int32_t moneda) {
    return moneda == 0 ? Primera("SELECT CUENTRAN FROM CA_CAJA WHERE CODICAJA = " + N(CAJACODI), "CUENTRAN")
                       : Primera("SELECT CUENTRAI FROM CA_CAMO WHERE CODICAJA = " + N(CAJACODI) +
                                     " AND ISNULL(CODITIMO,0) =  " + N(moneda),
                                 "CUENTRAI");
}

vb::Variant Fcamenu::Busca_CuentaTransito_Externa(int32_t moneda) {
    return moneda == 0 ? Primera("SELECT CUENTRAE FROM CA_CAJA WHERE CODICAJA = " + N(CAJACODI), "CUENTRAE")
                       : Primera("SELECT CUENTRAE FROM CA_CAMO WHERE CODICAJA = " + N(CAJACODI) +
                                     " AND ISNULL(CODITIMO,0) =  " + N(moneda),
                                 "CUENTRAE");
}

vb::Variant Fcamenu::Busca_CuentaIntercambio(int32_t moneda) {
    if (moneda <= 0) return vb::Variant(vb::Null);
    return Primera("SELECT CUENINTE FROM CA_CAMO WHERE CODICAJA = " + N(CAJACODI) + " AND ISNULL(CODITIMO,0) =  " +
                       N(moneda),
                   "CUENINTE");
}

bool Fcamenu::ChequeEmitido_Existe(int32_t empresa, const std::string& documento, const std::string& fecha,
                                   double monto) {
    (void)empresa;
    const auto dia = vb::ParseDate(vb::Trim(fecha));
    if (!dia) return false;
    bool existe = false;
    Rutinas::Sin_Reporte([&] {
        existe = Rutinas::Select_Existe(" SELECT * FROM CH_OPER WHERE TIPOOPER='CK' AND FASEOPER='I'AND DOCUOPER='" +
                                        Rutinas::Duplica_Comillas(documento) + "' AND FECHOPER='" +
                                        vb::Format(vb::Variant(*dia), "MM/dd/yyyy") +
                                        "' AND MONTOPER = " + Rutinas::Como_Texto(vb::Variant(monto)));
    });
    return existe;
}

void Fcamenu::Calcula_Total_Cheque() {
    double total = 0;
    if (Cheques_Sin_Detalle) {
        total = Rutinas::Valor_Decimal(CANTCHEQ[1].Text(), true);
    } else {
        for (int32_t i = 0; i < Lcheq.ListCount(); ++i)
            total = Rutinas::Redondea(total + Rutinas::Valor_Decimal(vb::Trim(vb::Mid(Lcheq.List(i), 23, 15)), true));
    }
    Ltotche.Caption(vb::Format(vb::Variant(Rutinas::Redondea(total)), "#,###,##0.00"));
    Moneda_Calcula_Total(0);
    Moneda_Calcula_Total(1);
}

void Fcamenu::Genera_Lineas_Cheque() {
    Rutinas::Protege("Genera_Lineas_Cheque", [&] {
        const double monto = Rutinas::Redondea(Rutinas::Valor_Decimal(CANTCHEQ[1].Text(), true));
        if (!Cheques_Sin_Detalle || monto <= 0) return;
        int32_t cantidad = static_cast<int32_t>(Rutinas::Lectura_Numero(CANTCHEQ[0].Text()));
        if (cantidad <= 0) {
            cantidad = 1;
            CANTCHEQ[0].Text("1");
        }
        Lcheq.Clear();
        const double parte = Rutinas::Redondea(monto / cantidad);
        double suma = 0;
        for (int32_t i = 1; i <= cantidad; ++i) {
            suma = Rutinas::Redondea(suma + parte);
            // The last share takes the difference, so that the shares add up exactly.
            const double esta = i == cantidad ? Rutinas::Redondea(parte + monto - suma) : parte;
            const std::string cabeza = Rutinas::Alinea_Izquierda(vb::Variant(std::string("000000")), 10) + " " +
                                       Rutinas::Alinea_Derecha(vb::Variant(Fecha_Empresa), 10) + " " +
                                       Rutinas::Alinea_Derecha(vb::Variant(vb::Format(vb::Variant(esta), "0.00")), 15);
            Lcheq.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(cabeza), 110) +
                          Rutinas::Alinea_Izquierda(vb::Variant(N(Entidad_Cheque)), 10) +
                          Rutinas::Alinea_Izquierda(vb::Variant(N(Procedencia_Cheque)), 10) +
                          Rutinas::Alinea_Izquierda(vb::Variant(std::string("...")), 60) +
                          Rutinas::Alinea_Izquierda(vb::Variant(std::string("...")), 60));
        }
    });
}

void Fcamenu::Lcheq_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode != 46) return;
    if (Indice_ModificaCheque >= 0) {
        Rutinas::Muestra_Mensaje("Debe terminar modificación");
        return;
    }
    if (Cheques_Fijos) {
        Rutinas::Muestra_Mensaje("El cheque no puede ser borrado.");
        return;
    }
    const int32_t i = Lcheq.ListIndex();
    if (i < 0) return;
    Lcheq.RemoveItem(i);
    Calcula_Total_Cheque();
}

void Fcamenu::Anula_Tecla_Signo(int16_t& KeyAscii) {
    if (KeyAscii == '+' || KeyAscii == '-') KeyAscii = 0;
}

bool Fcamenu::Verifica_BloqCk() {
    if (Cliente_Actual <= 0) return true;
    bool puede = false;
    Rutinas::Protege("Verifica_BloqCk", [&] {
        TConCli cli;
        if (!cli.Cliente_Busca(Cliente_Actual)) {
            Rutinas::Muestra_Mensaje("No se pudo buscar los datos del cliente");
            return;
        }
        const bool retiro = vb::UCase(vb::Left(Coper.Text(), 2)) == "RE";
        if (cli.CLI_NORECKRE != 1 && !retiro && cli.CLI_BCK == 1) {
            Rutinas::Muestra_Mensaje("De este cliente no se puede recibir cheques, esta bloqueado");
            return;
        }
        if (cli.CLI_NORECKRE == 1 && Caja().Verifica_ChequeDev(Sesion::Codigo_Empresa, Cliente_Actual, false)) {
            Rutinas::Muestra_Mensaje("De este cliente no se puede recibir cheques, porque tiene cheques pendientes");
            return;
        }
        puede = true;
    });
    return puede;
}

namespace {

// The cheque line of the list: see the column readers of the breakdown.
std::string Linea_Cheque(const std::string& documento, const std::string& fecha, const std::string& monto,
                         const std::string& beneficiario, const std::string& girador, int32_t entidad,
                         int32_t procedencia) {
    auto izq = [](const std::string& t, int32_t n) { return Rutinas::Alinea_Izquierda(vb::Variant(t), n); };
    auto der = [](const std::string& t, int32_t n) { return Rutinas::Alinea_Derecha(vb::Variant(t), n); };
    const std::string cabeza = izq(documento, 10) + " " + der(fecha, 10) + " " + der(vb::Left(monto, 15), 15) + "  " +
                               izq(vb::Trim(beneficiario), 18) + ", " + izq(vb::Trim(girador), 18);
    return izq(cabeza, 110) + izq(N(entidad), 10) + izq(N(procedencia), 10) + izq(beneficiario, 60) +
           izq(girador, 60);
}

}  // namespace

void Fcamenu::Ingresa_Cheque() {
    if (!Lcheq.Visible()) return;
    Rutinas::Protege("Ingresa_Cheque", [&] {
        auto rechaza = [](forms::Control* foco, const std::string& texto) {
            Rutinas::Pone_Foco(foco);
            if (!texto.empty()) Rutinas::Muestra_Mensaje(texto);
        };
        if (!Verifica_BloqCk()) return;
        const std::string documento = vb::Trim(docche.Text());
        if (documento.empty()) return rechaza(&docche, "Documento no puede estar en blanco");
        const std::string fecha = Fecche.Text();
        if (!vb::ParseDate(fecha)) return rechaza(&Fecche, "Fecha no válida");
        const double monto = monche.Text();
        if (monto <= 0) return rechaza(&monche, "Monto cheque deber ser mayor que cero");
        if (vb::Trim(ideent[0].Text()).empty()) return rechaza(&ideent[0], "Debe indicar la entidad");
        if (vb::Trim(ideent[1].Text()).empty()) return rechaza(&ideent[1], "Debe indicar el no. de la entidad");
        TConGen gen;
        int32_t entidad = 0;
        int16_t interna = 0;
        if (!gen.Entidad_Existe(vb::Trim(ideent[0].Text()), static_cast<int32_t>(vb::Val(ideent[1].Text())), entidad,
                                interna))
            return rechaza(&ideent[0], "Entidad especificada no existe");
        if (vb::Trim(vb::Mid(Cserv.Text(), 41, 10)) == "C") {
            const int32_t pedida = static_cast<int32_t>(vb::Val(ideent[1].Tag()));
            if (interna != pedida)
                return rechaza(&ideent[0], std::string("Esta entidad no corresponde a este tipo de movimiento.") +
                                               (pedida > 0 ? " Solo entidades internas." : " Solo entidades externas."));
        }
        ideent[0].Tag(N(entidad));
        const int32_t moneda = Moneda_Operacion();
        if (interna == 1 && Busca_CuentaTransito_Interna(moneda).IsNull())
            return rechaza(&ideent[0], "Caja no tiene definida cuenta de tránsito para cheques internos");
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        if (cfg.CEMP_MECH == 1 && Busca_CuentaTransito_Externa(moneda).IsNull())
            return rechaza(&ideent[0], "Caja no tiene definida cuenta de tránsito para cheques externos");
        if (Cproc.ListIndex() < 0) return rechaza(&Cproc, "Debe seleccionar procedencia");
        const int32_t procedencia =
            static_cast<int32_t>(LVelm::Valor_Subcadena(Cproc.List(Cproc.ListIndex()), 41, 10));
        const bool retiro = vb::UCase(vb::Left(Coper.Text(), 2)) == "RE";
        const bool cuentas = Modo_Ventana == 0 || Modo_Ventana == 1 || Modo_Ventana == 6;
        std::string descripcion;
        int32_t dias = 0;
        int16_t fuera = 0;
        if (Caja().Procedencia_Busca(procedencia, descripcion, dias, fuera) && dias == 0 && cuentas && !retiro &&
            Sesion::Tipo_Usuario != 3) {
            // A same-day origin is a cash officer's decision.
            auto pass = forms::Create("Fgepass");
            pass->Member("TITULO", vb::Variant(std::string("Confirmación de Oficial de Caja")));
            pass->Member("PASS", vb::Variant(true));
            pass->Member("LETRERO",
                         vb::Variant(std::string(
                             "Procedencia con cero días de tránsito solo esta disponible para oficiales de caja.")));
            pass->Member("USU_PASS", vb::Variant(std::string()));
            pass->Show(forms::vbModal);
            const std::string usuario = vb::Trim(pass->Member("USU_IDEN").ToString());
            const std::string clave = vb::Trim(pass->Member("USU_PASS").ToString());
            if (pass->IsLoaded()) forms::Unload(*pass);
            if (usuario.empty() || clave.empty()) return rechaza(&Cproc, "");
            int32_t oficial = 0;
            if (!Es_Oficial(usuario, clave, oficial))
                return rechaza(&Cproc, "Usuario no existe o no es oficial de caja");
        }
        if (vb::Trim(nomben.Text()).empty()) return rechaza(&nomben, "Debe especificar el beneficiario");
        if (vb::Trim(nomgir.Text()).empty()) return rechaza(&nomgir, "Debe especificar el girador");
        if (cuentas && retiro && !ChequeEmitido_Existe(Sesion::Codigo_Empresa, documento, fecha, monto))
            return rechaza(&docche, "Cheque no registrado/impreso en control bancario");

        const std::string linea = Linea_Cheque(documento, fecha, vb::Trim(monche.Texto()), nomben.Text(),
                                               nomgir.Text(), entidad, procedencia);
        if (Indice_ModificaCheque >= 0 && Indice_ModificaCheque < Lcheq.ListCount())
            Lcheq.List(Indice_ModificaCheque, linea);
        else
            Lcheq.AddItem(linea);
        docche.Text("");
        vb::Variant vacio{std::string()};
        monche.Text(vacio);
        nomben.Text("");
        nomgir.Text("");
        Rutinas::Pone_Foco(&docche);
        Indice_ModificaCheque = -1;
        Lcheq.ListIndex(Lcheq.ListCount() - 1);
        Calcula_Total_Cheque();
    });
}

void Fcamenu::Lcheq_DblClick() {
    const int32_t i = Lcheq.ListIndex();
    if (i < 0) return;
    Rutinas::Protege("Lcheq_DblClick", [&] {
        const std::string l = Lcheq.List(i);
        docche.Text(vb::Trim(vb::Mid(l, 1, 10)));
        Fecche.Text(vb::Trim(vb::Mid(l, 12, 10)));
        vb::Variant monto(Rutinas::Valor_Decimal(vb::Trim(vb::Mid(l, 23, 15)), true));
        monche.Text(monto);
        TConGen gen;
        std::string iden, descripcion;
        int32_t numero = 0;
        int16_t interna = 0, sin_transito = 0;
        const int32_t entidad = static_cast<int32_t>(LVelm::Valor_Subcadena(l, 111, 10));
        if (gen.Entidad_Busca(entidad, iden, numero, descripcion, interna, sin_transito)) {
            ideent[0].Text(iden);
            ideent[1].Text(N(numero));
        }
        ideent[0].Tag(N(entidad));
        int32_t inicio = 41, largo = 10;
        Rutinas::Busca_ItemLista(vb::Variant(LVelm::Valor_Subcadena(l, 121, 10)), Cproc, inicio, largo);
        nomben.Text(vb::Trim(vb::Mid(l, 131, 60)));
        nomgir.Text(vb::Trim(vb::Mid(l, 191, 60)));
        Indice_ModificaCheque = static_cast<int16_t>(i);
        Rutinas::Pone_Foco(&docche);
    });
}

void Fcamenu::Lcheq_Click() {
    const int32_t i = Lcheq.ListIndex();
    if (i < 0) return;
    const std::string l = Lcheq.List(i);
    Lcheq.ToolTipText(vb::Trim(vb::Left(l, 37)) + " " + vb::Trim(vb::Mid(l, 131, 60)) + ", " +
                      vb::Trim(vb::Mid(l, 191, 60)));
}

void Fcamenu::Benti_Click() {
    Rutinas::Protege("Benti_Click", [&] {
        auto busca = forms::Create("Fgeenti");
        busca->Member("BUSQUEDA", vb::Variant(true));
        if (vb::Trim(vb::Mid(Cserv.Text(), 41, 10)) == "C") busca->Member("TIPOFIL", vb::Variant(ideent[1].Tag()));
        // The search window applies the user's rights on it from its tag.
        busca->Tag(LVelm::Acceso_Opcion(Sesion::Codigo_Usuario, "SE_GENE", "Fgeenti"));
        busca->Show(forms::vbModal);
        const std::string iden = busca->HasMember("SelecIde") ? busca->Member("SelecIde").ToString() : std::string();
        const std::string numero = busca->HasMember("SelecNum") ? busca->Member("SelecNum").ToString() : std::string();
        if (busca->IsLoaded()) forms::Unload(*busca);
        if (!vb::Trim(iden).empty()) {
            ideent[0].Text(vb::Trim(iden));
            ideent[1].Text(vb::Trim(numero));
        }
        Rutinas::Pone_Foco(&Cproc);
    });
}

void Fcamenu::Tabche_Click(int16_t) {
    if (Tabche.Tab() == 0) Rutinas::Pone_Foco(Cheques_Sin_Detalle ? static_cast<forms::Control*>(&CANTCHEQ[0]) : &docche);
    else if (Tabche.Tab() == 1) Rutinas::Pone_Foco(&tarjet);
}

void Fcamenu::Evalua_Cheque(int32_t CODICMOV, double MONTCHEQ, int16_t mech, double& en_transito,
                            double& sin_transito, double& internos, double& externos, int32_t& cantidad_transito,
                            int32_t& cantidad_sin_transito) {
    if (MONTCHEQ <= 0) return;
    Rutinas::Protege("Evalua_Cheque", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT * FROM QcacdeoD WHERE CODIEMPR=" + N(Sesion::Codigo_Empresa) +
                                           " AND CODICMOV=" + N(CODICMOV));
        while (!rs.Eof()) {
            const double monto = LVelm::Valor_Numerico(rs("MONTCHEQ").Value());
            const bool interna = LVelm::Valor_Numerico(rs("INTIENTI").Value()) == 1;
            const bool transito = LVelm::Valor_Numerico(rs("ENTINOTR").Value()) != 1 && (mech == 1 || interna);
            if (transito) {
                en_transito = Rutinas::Redondea(en_transito + monto);
                ++cantidad_transito;
                if (interna) internos = Rutinas::Redondea(internos + monto);
                else externos = Rutinas::Redondea(externos + monto);
            } else {
                sin_transito = Rutinas::Redondea(sin_transito + monto);
                ++cantidad_sin_transito;
            }
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
}

void Fcamenu::Conecta_Cheques() {
    docche.MaxLength(9);
    ideent[0].MaxLength(3);
    ideent[1].MaxLength(3);
    nomben.MaxLength(30);
    nomgir.MaxLength(60);
    CANTCHEQ[0].MaxLength(5);
    CANTCHEQ[1].MaxLength(15);
    constexpr int16_t kEnter = 13;
    auto decimal = [](forms::TextBox* t, int16_t& k) {
        if (k == 8 || (k >= '0' && k <= '9')) return;
        if (k == '.' && t && t->Text().find('.') == std::string::npos) return;
        k = 0;
    };
    docche.KeyPress = [this](int16_t& k) {
        if (k == '=') {
            k = 0;
            Usar_Acumulado(2);
            return;
        }
        if (k == kEnter) {
            k = 0;
            Ingresa_Cheque();
            return;
        }
        Anula_Tecla_Signo(k);
    };
    for (forms::TextBox* t : {&nomben, &nomgir, &ideent[0]})
        t->KeyPress = [this](int16_t& k) {
            if (k == kEnter) {
                k = 0;
                Ingresa_Cheque();
                return;
            }
            Anula_Tecla_Signo(k);
        };
    ideent[1].KeyPress = [this, decimal](int16_t& k) {
        if (k == kEnter) {
            k = 0;
            Ingresa_Cheque();
            return;
        }
        decimal(&ideent[1], k);
    };
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Fecche, &monche, &Cproc})
        c->KeyPress = [this](int16_t& k) {
            if (k != kEnter) return;
            k = 0;
            Ingresa_Cheque();
        };
    CANTCHEQ.Wire([this, decimal](forms::TextBox& t, int16_t i) {
        t.KeyPress = [this, i, decimal](int16_t& k) {
            if (k == kEnter) {
                k = 0;
                Bok_Click();
                return;
            }
            if (i == 0) {
                if (k != 8 && (k < '0' || k > '9')) k = 0;
            } else {
                decimal(&CANTCHEQ[1], k);
            }
        };
        t.GotFocus = [&t] { Rutinas::Selecciona_Texto(&t); };
    });
    CANTCHEQ[1].Change = [this] { Calcula_Total_Cheque(); };
    for (forms::TextBox* t : {&docche, &nomben, &nomgir, &ideent[0], &ideent[1]})
        t->GotFocus = [t] { Rutinas::Selecciona_Texto(t); };
    Lcheq.DblClick = [this] { Lcheq_DblClick(); };
    Lcheq.Click = [this] { Lcheq_Click(); };
    Lcheq.KeyDown = [this](int16_t& k, int16_t s) { Lcheq_KeyDown(k, s); };
    Benti.Click = [this] { Benti_Click(); };
    Tabche.TabClick = [this](int16_t anterior) { Tabche_Click(anterior); };
    Cproc.Click = [this] {
        Cproc.ToolTipText(Cproc.ListIndex() < 0 ? std::string("Procedencia")
                                                : vb::Trim(vb::Left(Cproc.List(Cproc.ListIndex()), 40)));
    };
}

void Fcamenu::Presenta_Panel_Cheque(bool Orden_Pago) {
    PanelChe[1].Top(PanelChe[0].Top());
    PanelChe[1].Left(PanelChe[0].Left());
    const bool retiro_cuenta = (Modo_Ventana == 0 || Modo_Ventana == 1 || Modo_Ventana == 6) &&
                               vb::UCase(vb::Left(Coper.Text(), 2)) == "RE";
    const bool solo_totales = Caja_Ajustes.NODECHEQ && !Orden_Pago && !retiro_cuenta;
    PanelChe[1].Visible(solo_totales);
    PanelChe[0].Visible(!solo_totales);
    if (solo_totales) PanelChe[1].ZOrder(0);
}
