// The account boxes of the deposits and withdrawals frame: a complete account
// number, or a passbook number, loads the account (savings, debit or
// contribution certificate) with its holder, holders list and balances into
// the information grid, for the checks and the posting that follow.
#include "cashdesk/fcamenu.h"

#include "ado/ado.h"
#include "cashdesk/fcamenu_int.h"
#include "cashdesk/tconcaj.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/caja.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "deposits/tconaho.h"
#include "deposits/tconing.h"
#include "ledger/tconcue.h"
#include "loans/tconpge.h"
#include "loans/visibilidad_clientes.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

namespace {

std::string Monto(double v) { return vb::Format(v, "#,###,##0.00"); }

bool Modo_Cuenta(int16_t modo) { return modo == 1 || modo == 6; }

// Zeros in front up to the width (a box left with fewer digits).
void Rellena(forms::TextBox& t, int32_t ancho) {
    const std::string texto = t.Text();
    if (static_cast<int32_t>(vb::Len(texto)) < ancho) t.Text(std::string(ancho - vb::Len(texto), '0') + texto);
}

}  // namespace

TConAho& Fcamenu::Ahorro() {
    if (!aho_) aho_ = std::make_unique<TConAho>();
    return *aho_;
}

TConIng& Fcamenu::Aportacion() {
    if (!ing_) ing_ = std::make_unique<TConIng>();
    return *ing_;
}

void Fcamenu::Conecta_Cuentas() {
    idesuc.MaxLength(3);
    idedis.MaxLength(3);
    Idetip.MaxLength(1);
    idecue.MaxLength(6);
    digver.MaxLength(1);
    numlib.MaxLength(12);
    ballib.MaxLength(12);
    for (forms::TextBox* t : {&idesuc, &idedis, &idecue, &digver}) {
        t->GotFocus = [t] { Rutinas::Selecciona_Texto(t); };
        t->Change = [this, t] { Cuenta_Cambia(*t); };
        t->KeyPress = [this, t](int16_t& k) {
            if (k == 13) {
                if (t == &idesuc) return idesuc_KeyPress(k);
                int16_t enter = 13;
                idesuc_KeyPress(enter);
                k = 0;
                return;
            }
            if (k != 8 && (k < '0' || k > '9')) k = 0;
        };
    }
    idecon.MaxLength(5);
    idecon.Change = [this] { idecon_Change(); };
    idecon.LostFocus = [this] { idecon_LostFocus(); };
    descon.Locked(true);
    idesuc.LostFocus = [this] {
        if (!idesuc.Text().empty())
            idesuc.Text(vb::Format(vb::Variant(idesuc.Text()), "000"));
    };
    idedis.LostFocus = [this] {
        if (!idedis.Text().empty()) Rellena(idedis, idedis.MaxLength());
    };
    idecue.LostFocus = [this] {
        if (LVelm::Valor_Numerico(vb::Variant(idecue.Text())) > 0) Rellena(idecue, idecue.MaxLength());
    };
    digver.LostFocus = [this] {
        Rutinas::Sin_Reporte([&] {
            if (ballib.Visible()) Rutinas::Pone_Foco(&ballib);
        });
    };
    Nav.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Nav_Click(i); }; });
    Btran.Wire([this](forms::CommandButton& b, int16_t i) { b.Click = [this, i] { Btran_Click(i); }; });
    Btran[0].Caption("&Información");
    Btran[1].Caption("Imprimir Id estandarizado");
    Btracer.Caption("C&errar");
    Btracer.Click = [this] { Btracer_Click(); };
    Bfoto.Click = [this] { Bfoto_Click(); };
    BVerNota2.Click = [this] { BVerNota2_Click(); };
    SSCommand1.Click = [this] { SSCommand1_Click(); };
    SSCommand2.Click = [this] { SSCommand2_Click(); };
    mnutra01[1].Caption("Información de Cheques en tránsito");
    mnutra01[2].Caption("Información de Autorizaciones");
    mnutra01.Wire([this](forms::Menu& m, int16_t i) { m.Click = [this, i] { mnutra01_Click(i); }; });
    Binfo.Click = [this] { Binfo_Click(); };
    LautoI.Click = [this] { LautoI_Click(); };
    BautcerI.Caption("C&errar");
    BautcerI.Click = [this] { BautcerI_Click(); };
    mnutra.Visible(false);
    PanelClie.Visible(false);
    Ptran.Visible(false);
    pautoI.Visible(false);
    Lordenp.Caption("# Orden:");
}

// What every change of a number box does: the account shown is dropped, and
// the focus moves on once a box is full.
void Fcamenu::Cuenta_Cambia(forms::TextBox& caja) {
    Rutinas::Sin_Reporte([&] {
        const bool cuenta = Modo_Cuenta(Modo_Ventana);
        const bool lleno = caja.MaxLength() > 0 && static_cast<int32_t>(vb::Len(caja.Text())) >= caja.MaxLength();
        if (&caja == &idecue && !numlib.Visible()) {
            numlib.Text("");
            Orden_Pago_Activa = 0;
        }
        if (cuenta || (&caja == &idesuc && Modo_Ventana == 0)) Binfo.Visible(true);
        if (cuenta) SSCommand1.Visible(true);
        if (&caja == &idesuc && Modo_Ventana == 0) SSCommand2.Visible(true);
        PanelClie.Visible(false);
        if (&caja == &idecue) {
            Pimpr.Visible(false);
            pautoI.Visible(false);
            Ptran.Visible(false);
            BVerNota2.Visible(false);
            Autorizacion_Limpia();
            Libreta_Pagina = 0;
            Libreta_Linea = 0;
            if (Tipo_Cuenta == "A" && ultpag.Visible()) Campo_libreta(true);
            digver.Text("");
            if (lleno) Rutinas::Pone_Foco(&digver);
        }
        Orden_Pago_Activa = 0;
        Presenta_OrdenPago();
        if (&caja == &idesuc && idesuc.Visible() && lleno && PanelCliente.Tag().empty()) {
            if (idedis.Visible())
                Rutinas::Pone_Foco(&idedis);
            else if (idecue.Visible() && idecue.Enabled())
                Rutinas::Pone_Foco(&idecue, &numlib);
        } else if (&caja == &idedis && lleno) {
            Rutinas::Pone_Foco(&idecue);
        } else if (&caja == &digver && vb::Len(digver.Text()) == 1) {
            Busca_Datos_Cuenta2();
            if (ballib.Visible()) Rutinas::Pone_Foco(&ballib);
        }
    });
}

// A passbook number typed in `numlib` becomes the account number of the boxes.
void Fcamenu::Resuelve_Libreta(bool& seguir) {
    seguir = false;
    const std::string empresa = N(Sesion::Codigo_Empresa);
    const std::string texto = Rutinas::Duplica_Comillas(numlib.Text());
    const std::string recortado = Rutinas::Duplica_Comillas(vb::Trim(numlib.Text()));
    const bool por_barras = Caja_Ajustes.BARRLIBR != 0;
    ado::Recordset rs;
    if (Modo_Ventana == 0) {
        rs = catalogs::Abre("SELECT IDENCERT AS IDEN FROM CE_CERT WHERE CODIEMPR = " + empresa + " AND IDENCERT = '" +
                            recortado + "'");
    } else if (por_barras) {
        rs = catalogs::Abre("SELECT AH_CUEN.IDENAHOR AS IDEN, AH_LIBR.ESTALIBR FROM AH_LIBR INNER JOIN AH_CUEN ON "
                            "AH_LIBR.CODIAHOR = AH_CUEN.CODIAHOR WHERE AH_CUEN.CODIEMPR = " +
                            empresa + " AND AH_LIBR.IDENLIBR = '" + texto + "'");
    } else {
        rs = catalogs::Abre("SELECT IDENAHOR AS IDEN FROM AH_CUEN WHERE CODIEMPR = " + empresa + " AND IDENAHOR = '" +
                            recortado + "'");
    }
    if (!catalogs::Hay_Fila(rs)) {
        Rutinas::Muestra_Mensaje("El número de libreta no existe");
        return;
    }
    if (Modo_Ventana != 0 && Caja_Ajustes.BARRLIBR == 1 && catalogs::Texto(rs, "ESTALIBR") != "A") {
        Rutinas::Muestra_Mensaje("La libreta no está activa");
        return;
    }
    const std::string identificador = vb::Trim(catalogs::Texto(rs, "IDEN"));
    catalogs::Cierra(rs);
    Rutinas::Descompone_Cuenta(identificador, idesuc, idedis, Idetip, idecue, digver);
    seguir = true;
}

void Fcamenu::idesuc_KeyPress(int16_t& KeyAscii) {
    const int16_t tecla = KeyAscii;
    KeyAscii = 0;
    if (tecla != 13) return;
    Rutinas::Protege("idesuc_KeyPress", [&] {
        if (PanelClie.Visible()) {
            Bok_Click();
            return;
        }
        if (numlib.Visible() && !vb::Trim(numlib.Text()).empty()) {
            bool seguir = false;
            Resuelve_Libreta(seguir);
            if (!seguir) return;
        }
        Busca_Datos_Cuenta2();
        verlib.Value(0);
        if (PanelClie.Visible())
            Rutinas::Pone_Foco(&MonOpe);
        else
            Rutinas::Pone_Foco(&idecue, &numlib);
    });
}

void Fcamenu::Busca_Datos_Cuenta2() {
    // Completing the number from inside the lookup types into the boxes again;
    // the account is already being looked up.
    if (buscando_cuenta_) return;
    buscando_cuenta_ = true;
    Rutinas::Protege("Busca_Datos_Cuenta2", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        const bool aportaciones = Modo_Ventana == 0;
        const bool en_transito = LVelm::Valor_Numerico(vb::Variant(Relacion_Transito)) >= 1;
        const std::string clase = Tipo_Cuenta == "A" ? "ahorros" : "débito";
        Orden_Pago_Activa = 0;
        Fdata.TextMatrix(6, 1, "");
        Libreta_Pagina = 0;
        Libreta_Linea = 0;
        CUMPLE[0].Visible(false);
        CUMPLE[1].Visible(false);
        BVerNota2.Visible(false);
        LSospecha[1].Visible(false);
        if (aportaciones) Tipo_Cuenta = "C";

        auto Muestra_Notas = [&] {
            if (!BVerNota2.Visible()) return;
            ado::Recordset rs = catalogs::Abre("SELECT MOSTNOTA FROM CA_CAJA WHERE CODICAJA = " + N(CAJACODI) +
                                               " AND CODIEMPR = " + N(empresa));
            const bool abre = catalogs::Hay_Fila(rs) && catalogs::Entero(rs, "MOSTNOTA") == 1;
            catalogs::Cierra(rs);
            if (abre) BVerNota2_Click();
        };
        auto No_Hallada = [&] {
            Fdata.TextMatrix(0, 1, "");
            Fdata.TextMatrix(2, 1, "0.00");
            Balance_Total = 0;
            Btran[1].Visible(false);
            Fdata.TextMatrix(8, 1, "");
            Binfo.Visible(Modo_Cuenta(Modo_Ventana));
            SSCommand1.Visible(Modo_Cuenta(Modo_Ventana));
            PanelClie.Visible(false);
            Orden_Pago_Activa = 0;
            Presenta_OrdenPago();
            SSCommand2.Visible(aportaciones);
            Muestra_Notas();
        };

        const std::string identificador =
            Rutinas::Compone_Cuenta(idesuc, idedis, Idetip, idecue, digver, Tipo_Cuenta);
        Btran[1].Visible(false);
        if (identificador.empty()) return No_Hallada();

        bool conjunta = false;
        if (!aportaciones) {
            TConAho& a = Ahorro();
            int32_t codigo = 0;
            std::string tipo = Tipo_Cuenta;
            if (!a.Ahorro_BuscaIde(empresa, identificador, tipo, codigo, -1, 0)) return No_Hallada();
            {
                int32_t clave = codigo;
                std::string vista = "QAHCUEN", campo = "CODIAHOR", campo_cliente;
                if (!Visibilidad::VisualizaInst_De_Otro_Empl(clave, vista, campo, campo_cliente)) {
                    Rutinas::detalle::Procesa_Eventos();
                    return;
                }
            }
            const int32_t moneda = static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_TIMO));
            if (moneda > 0) {
                TConCue cue;
                if (cue.Moneda_Busca(moneda)) Prefijo_Moneda = cue.MON_PRE;
            }
            if (!caja_->Caja_MonedaPermitida(CAJACODI, moneda)) {
                Rutinas::Muestra_Mensaje("Cuenta de " + clase + " en moneda no permitida por caja.");
                return No_Hallada();
            }
            {
                TConCue cue;
                std::string letrero;
                if (!cue.BuscaDatos_Intercambio(moneda, Fecha_Empresa, letrero, Factor_Intercambio, Tasa_Cambio))
                    return No_Hallada();
            }
            Carga_AhorroProgramado(static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_TIPO)), a.AHO_AP_AHOPRO == 1);
            conjunta = a.AHO_AUNI == 1;
            if (Caja_Ajustes.BUSCNULI > 0) numlib.Text(a.Ahorro_BuscaLibreta(empresa, codigo, true));
            if (a.AHO_ESTA == "C" && !en_transito) {
                Rutinas::Pone_Foco(&idesuc, &numlib);
                Rutinas::Muestra_Mensaje("Cuenta de " + clase + " en estado cancelada");
                return;
            }
            Cliente_Cuenta = static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_CLIE));
            Presenta_ImprimeLibreta();
            if (Rutinas::Select_Existe("SELECT TOP 1 CODIAHOR FROM AH_AHNO WHERE CODIAHOR = " + N(codigo) +
                                       " AND DISPMOVI = 1")) {
                BVerNota2.Visible(true);
                BVerNota2.ZOrder(0);
            }
            if (a.AHO_MAOP == 1 && Rutinas::Select_Existe("SELECT TOP 1 CODIAHOR FROM CA_ORPA WHERE CODIAHOR = " +
                                                          N(codigo) + " AND ESTAORDE = 'A'"))
                Orden_Pago_Activa = 1;
            if (a.AHO_AP_AHOPRO == 1 && caja_int::Es_Fecha(LVelm::Valor_Texto(a.AHO_AP_PRIPAG)))
                Fdata.TextMatrix(8, 1, vb::Format(a.AHO_AP_PRIPAG, "dd/mm/yyyy"));
            if (!vb::Trim(a.AHO_IDEN2).empty() &&
                (!Caja_Ajustes.IMPRAHID.empty() || !Caja_Ajustes.REPOAHID.empty())) {
                const bool con_fecha = !Fdata.TextMatrix(8, 1).empty();
                Btran[1].Tag(N(codigo));
                Btran[1].Width(con_fecha ? 250 : 2325);
                Btran[1].Caption(con_fecha ? "i" : "Imprimir Id estandarizado");
                Btran[1].Visible(true);
            }
        } else {
            TConIng& c = Aportacion();
            int32_t codigo = 0;
            if (!c.Aportacion_BuscaIde(empresa, identificador, codigo)) return No_Hallada();
            {
                int32_t clave = codigo;
                std::string vista = "QCECERT", campo = "CODICERT", campo_cliente;
                if (!Visibilidad::VisualizaInst_De_Otro_Empl(clave, vista, campo, campo_cliente)) {
                    Rutinas::detalle::Procesa_Eventos();
                    return;
                }
            }
            if (Caja_Ajustes.BUSCNULI > 0) numlib.Text(c.Aportacion_BuscaLibreta(empresa, codigo, true));
            conjunta = c.CER_AUNI == 1;
            if (c.CER_ESTA == "C" && !en_transito) {
                Rutinas::Pone_Foco(&idesuc, &numlib);
                Rutinas::Muestra_Mensaje("Cuenta de aportaciones está en estado cancelada");
                return;
            }
            Cliente_Cuenta = static_cast<int32_t>(LVelm::Valor_Numerico(c.CER_CLIE));
            Presenta_ImprimeLibretaAp();
            if (Rutinas::Select_Existe("SELECT TOP 1 CODICERT FROM CE_CENO WHERE CODICERT = " + N(codigo) +
                                       " AND DISPMOVI = 1")) {
                BVerNota2.Visible(true);
                BVerNota2.ZOrder(0);
            }
            if (Rutinas::Select_Existe("SELECT TOP 1 CODICERT FROM CA_ORPA WHERE CODICERT = " + N(codigo) +
                                       " AND ESTAORDE = 'A'"))
                Orden_Pago_Activa = 1;
        }

        TConCli cli;
        if (!cli.Cliente_Busca(Cliente_Cuenta)) return;
        CUMPLE[0].Visible(false);
        {
            std::string aviso;
            cli.Cliente_Cumple(Cliente_Cuenta, empresa, aviso);
            if (!aviso.empty()) {
                CUMPLE[0].Caption(aviso);
                CUMPLE[0].Visible(true);
            }
        }
        if (!Posteo_Asignacion) {
            const bool cargados =
                aportaciones ? Aportacion().Aportacion_RelaCarga(empresa, Aportacion().CER_CODI, Lclie, Cpers,
                                                                 "TIPOPERS <> 'B'")
                             : Ahorro().Ahorro_RelaCarga(empresa, Ahorro().AHO_CODI, Lclie, Cpers, "TIPOPERS <> 'B'");
            if (!cargados) {
                Rutinas::Muestra_Mensaje("No se pudo cargar los datos");
                return;
            }
        }
        if (Orden_Pago_Activa == 1) Presenta_OrdenPago();
        Fdata.TextMatrix(0, 1, cli.CLI_NOM + " " + cli.CLI_APE + " " + cli.CLI_APE2);
        Fdata.TextMatrix(1, 1, Formato_Identificacion(cli.CLI_CED, cli.CLI_RNC, cli.CLI_PAS));
        double disponible = 0, transito = 0, pignorado = 0, prestamo = 0;
        Asigna_Balance(disponible, transito, pignorado, prestamo,
                       aportaciones ? vb::Variant(Aportacion().CER_CODI) : vb::Variant());
        // The cancellation and opening charges are computed by the first OK,
        // which reads the operation and amount the teller has yet to enter.
        Cargo_Cancelacion = 0;
        Cargo_Apertura = 0;
        Estado_Cuenta = aportaciones ? Aportacion().CER_ESTA + Aportacion().CER_OTES
                                     : Ahorro().AHO_ESTA + Ahorro().AHO_OTES;
        Monto_Pignorado = pignorado;
        Monto_Transito = transito;
        if (pignorado != 0 || transito != 0 || prestamo != 0)
            Fdata.TextMatrix(5, 1,
                             Monto(LVelm::Valor_Numerico(vb::Variant(vb::Replace(Fdata.TextMatrix(2, 1), ",", ""))) -
                                   transito - pignorado - prestamo));
        Nav[0].Visible(Lclie.ListCount() > 0);
        Nav[1].Visible(Lclie.ListCount() > 0);
        Cliente_Preseleccionado = Cliente_Cuenta;
        Usa_Cliente_Preseleccionado = true;
        {
            int16_t enter = 13;
            CodiAnte_KeyPress(enter);
        }
        Limpia_Campos_Desglose(false);
        if (!aportaciones && LVelm::Valor_Numerico(Ahorro().AHO_TIMO) > 0) {
            TConCue cue;
            if (cue.Moneda_Busca(static_cast<int32_t>(LVelm::Valor_Numerico(Ahorro().AHO_TIMO))))
                Prefijo_Moneda = cue.MON_PRE;
        }
        if (Modo_Cuenta(Modo_Ventana)) SSCommand1.Visible(false);
        Binfo.Visible(false);
        PanelClie.Visible(true);
        Indice_Titular = 0;
        if (conjunta) Rutinas::Muestra_Mensaje("La cuenta es Mancomunada", Aplica_Automatico);
        Muestra_Notas();
    });
    buscando_cuenta_ = false;
}

void Fcamenu::Asigna_Balance(double& Disponible, double& Transito, double& Pignorado, double& Prestamo,
                             const vb::Variant& Certificado) {
    Rutinas::Protege("Asigna_Balance", [&] {
        const int32_t empresa = Sesion::Codigo_Empresa;
        int32_t oficial = 0;
        std::string producto;
        if (Modo_Ventana != 0) {
            TConAho& a = Ahorro();
            Disponible = Rutinas::Redondea(a.AHO_BACT - a.AHO_BTRA - a.AHO_BPIG);
            Transito = a.AHO_BTRA;
            Pignorado = a.AHO_BPIG;
            Prestamo = 0;
            Estado_Cuenta = a.AHO_ESTA + a.AHO_OTES;
            const int32_t moneda = static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_TIMO));
            if (moneda > 0) {
                TConCue cue;
                if (cue.Moneda_Busca(moneda)) {
                    LSospecha[2].Caption(cue.MON_DES + " " + cue.MON_PRE);
                    LSospecha[2].Visible(true);
                    Prefijo_Moneda = cue.MON_PRE;
                }
            }
            // The officer lookup below serves every mode through the certificate's field.
            Aportacion().CER_EJEC = static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_EJEC));
            a.TipoAhorro_Busca(empresa, static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_TIPO)), moneda, producto);
        } else {
            TConIng& c = Aportacion();
            Prestamo = 0;
            c.Aportacion_BalancePres(empresa, static_cast<int32_t>(LVelm::Valor_Numerico(Certificado)), Prestamo, 0);
            Disponible = Rutinas::Redondea(c.CER_BACT - c.CER_BTRA - c.CER_BPIG - Prestamo);
            Transito = c.CER_BTRA;
            Pignorado = c.CER_BPIG;
            Estado_Cuenta = c.CER_ESTA + c.CER_OTES;
            c.TipoAporta_Busca(empresa, static_cast<int32_t>(LVelm::Valor_Numerico(c.CER_TIPO)), producto);
        }
        oficial = Aportacion().CER_EJEC;
        const double total = Rutinas::Redondea(Disponible + Transito + Pignorado + Prestamo);
        Fdata.TextMatrix(2, 1, Monto(total));
        {
            TConPge pge;
            Datos_OficialNegocio of;
            Fdata.TextMatrix(9, 1, pge.OficialNegocio_Busca(empresa, oficial, of) ? of.descofne : std::string());
        }
        Balance_Total = total;
        Fdata.TextMatrix(4, 1, Monto(Pignorado + Prestamo));
        Fdata.TextMatrix(3, 1, Monto(Transito));
        Fdata.TextMatrix(5, 1, Monto(Disponible));
        Balance_Disponible = Disponible;
        Fdata.TextMatrix(7, 1, producto);
        OpcionesPermitidas();
    });
}

void Fcamenu::Limpia_Panel_Cuenta() {
    Rutinas::Sin_Reporte([&] {
        const bool cuenta = Modo_Cuenta(Modo_Ventana);
        Fdata.TextMatrix(0, 1, "");
        Fdata.TextMatrix(2, 1, "0.00");
        Balance_Total = 0;
        Autorizacion_Limpia();
        Btran[1].Visible(false);
        LSospecha[2].Visible(false);
        {
            TConCon cfg;
            if (cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa))) Prefijo_Moneda = vb::Trim(cfg.EMPR_IDMO);
        }
        Fdata.TextMatrix(8, 1, "");
        MonOpe.Enabled(true);
        ordenp.Enabled(true);
        idecon.Enabled(true);
        Fdesg.Visible(false);
        Desglose_EnUso = false;
        Binfo.Visible(cuenta);
        SSCommand1.Visible(cuenta);
        PanelClie.Visible(false);
        Orden_Pago_Activa = 0;
        Presenta_OrdenPago();
        for (forms::Control* c : std::initializer_list<forms::Control*>{&idesuc, &idedis, &idecue, &digver, &verlib,
                                                                         &numlib})
            c->Enabled(true);
        SSCommand2.Visible(Modo_Ventana == 0);
        Fdemo[0].Visible(true);
        Recibido_EnUso = true;
        Coper.Enabled(true);
        if (PanelCliente.Tag().empty()) Rutinas::Pone_Foco(&idesuc, &numlib);
    });
}

std::string Fcamenu::Formato_Identificacion(const std::string& Cedula, const std::string& Rnc,
                                            const std::string& Pasaporte) {
    auto presente = [](const std::string& n) { return !vb::Trim(Rutinas::Limpia_Mascara(n)).empty(); };
    std::string texto;
    if (presente(Rnc)) texto += "RNC- " + Rnc;
    if (presente(Cedula)) {
        if (!vb::Trim(texto).empty()) texto += " => ";
        texto += " Céd- " + Cedula;
    }
    if (presente(Pasaporte)) {
        if (!vb::Trim(texto).empty()) texto += " => ";
        texto += " Pas- " + Pasaporte;
    }
    return texto;
}

int16_t Fcamenu::Carga_AhorroProgramado(int32_t CODITIPO, bool Programado) {
    int16_t resultado = 0;
    Rutinas::Protege("Carga_AhorroProgramado", [&] {
        TConAho& a = Ahorro();
        AhorroProgramado& d = Datos_AhorroProgramado;
        a.TipoAhorro_Busca(Sesion::Codigo_Empresa, CODITIPO, static_cast<int32_t>(LVelm::Valor_Numerico(a.AHO_TIMO)),
                           d.Descripcion);
        d.Es_Programado = Programado ? 1 : 0;
        d.Permite_Retiro = a.TIP_AHO_PRO_PERRET == 1;
        d.Permite_Deposito = a.TIP_AHO_PRO_PERDEP == 1;
        d.Cantidad_Retiros = a.TIP_AHO_PRO_CANRET;
        d.Porcentaje_Retiro = a.TIP_AHO_PRO_PORRET;
        d.Monto_Cargo = a.TIP_AHO_PRO_MONCAR;
        d.Porcentaje_Cargo = a.TIP_AHO_PRO_PORCAR;
        d.Concepto_Cargo = a.TIP_AHO_PRO_CONCCC;
        resultado = -1;
    });
    return resultado;
}

void Fcamenu::Presenta_OrdenPago() {
    const bool visible =
        Caja_Ajustes.ORDEPAGO != 0 && Orden_Pago_Activa == 1 && vb::UCase(vb::Left(Coper.Text(), 2)) == "RE";
    ordenp.Visible(visible);
    Lordenp.Visible(visible);
    if (visible) {
        lultpag.Caption("P:");
        lultpag.Left(30);
        ultpag.Left(180);
        lultlin.Caption("L:");
        lultlin.Left(615);
        ultlin.Left(780);
    } else {
        lultpag.Caption("Página:");
        lultpag.Left(540);
        ultpag.Left(1170);
        lultlin.Caption("Línea:");
        lultlin.Left(1845);
        ultlin.Left(2340);
    }
}
