// The teller window as a teller sees it on a 1366×768 screen: the mode and
// action buttons down the left, the frame of the mode in hand beside them
// (the four mode frames share one place and the window shows one at a time),
// the client search and the breakdown on the right, and the panels the window
// raises on demand (box choice, approvals, user switch, passbook, transit)
// floating where its code puts them. Positions are in twips (15 a pixel).
#include <initializer_list>

#include "cashdesk/fcamenu.h"

namespace {

constexpr float kPx = 15;

void En(forms::Control& contenedor, std::initializer_list<forms::Control*> hijos, int16_t pestana = -1) {
    for (forms::Control* c : hijos) c->Container(&contenedor, pestana);
}

void Lugar(forms::Control& c, int x, int y, int ancho, int alto) {
    c.Move(x * kPx, y * kPx, ancho * kPx, alto * kPx);
}

}  // namespace

void Fcamenu::Distribuye_Pantalla() {
    Width(1362 * kPx);
    Height(760 * kPx);

    // ---- Left: modes, actions, options.
    Lugar(SSPanel3, 4, 4, 150, 449);
    for (int16_t i = 0; i < 10; ++i) {
        Bactiva[i].Container(&SSPanel3);
        // One slot a button: the window moves them all up one slot when the
        // contributions button is not offered.
        Bactiva[i].Move(90, 90 + i * 665.0f, 2070, 570);
    }
    Lugar(SSPanel4, 4, 457, 150, 126);
    En(SSPanel4, {&Bok, &Blimpia, &BSalida, &Bayuda});
    Bok.Move(90, 90, 2070, 480);
    Blimpia.Move(90, 660, 2070, 480);
    BSalida.Move(90, 1230, 2070, 480);
    Bayuda.Move(90, 1800, 2070, 480);
    // It has nothing to do: a teller is not offered it.
    Bayuda.Visible(false);
    Lugar(ListOpciones, 4, 587, 150, 131);

    // ---- The mode frames, one place for the four.
    for (forms::Frame* f : {&Fingr, &Fpres, &Fserv, &Fcaja}) Lugar(*f, 160, 158, 748, 560);
    Ubica_Marcos_Modo();

    // Deposits and withdrawals.
    En(Fingr, {&Lcuenta, &idesuc, &idedis, &Idetip, &idecue, &digver, &idesuc2, &Lsucursal, &verlib, &numlib,
               &Lballib, &ballib, &Coper, &Command1, &idecon, &descon, &MonOpe, &Cpers, &Lpers, &Label3,
               &Lordenp, &ordenp, &lultpag, &ultpag, &lultlin, &ultlin, &Txttarjeta, &TxtBalaTarj, &Fdata,
               &CUMPLE[0], &CUMPLE[1], &Binfo, &SSCommand1, &SSCommand2, &Bimplib, &Bfoto, &BVerNota2, &Nav[0],
               &Nav[1], &Btran[0], &Btran[1], &Lbltran});
    Lcuenta.Caption("Cuenta:");
    forms::LabelFor(Lcuenta, idesuc);
    // The account number: branch, district, kind, number and check digit side by side.
    idesuc.Move(1170, 360, 540, 315);
    idedis.Move(1710, 360, 540, 315);
    Idetip.Move(2250, 360, 300, 315);
    idecue.Move(2550, 360, 1080, 315);
    digver.Move(3630, 360, 300, 315);
    // The second branch box (never editable) reads after the account number.
    forms::TabAfter(idedis, idesuc);
    forms::TabAfter(Idetip, idedis);
    forms::TabAfter(idecue, Idetip);
    forms::TabAfter(digver, idecue);
    forms::LabelFor(idesuc2, "Sucursal");
    Lsucursal.Caption("");
    verlib.Caption("Libreta");
    forms::LabelFor(numlib, "No. Libreta");

    forms::LabelFor(Lballib, ballib);
    forms::LabelFor(Coper, "Operación");
    forms::LabelFor(idecon, "Concepto");
    forms::LabelFor(descon, "Descripción");
    forms::LabelFor(MonOpe, "Monto");
    forms::LabelFor(Cpers, "Persona");
    Lpers.Caption("");
    Label3.Caption("");
    Lordenp.Caption("Orden de pago");
    forms::LabelFor(Lordenp, ordenp);
    lultpag.Caption("Última página");
    forms::LabelFor(lultpag, ultpag);
    lultlin.Caption("Última línea");
    forms::LabelFor(lultlin, ultlin);
    forms::LabelFor(Txttarjeta, "Tarjeta");
    forms::LabelFor(TxtBalaTarj, "Balance de la tarjeta");
    CUMPLE[0].Caption("");
    CUMPLE[1].Caption("");
    Lbltran.Caption("");
    SSCommand1.Caption("Ver &Cuenta");
    SSCommand2.Caption("&Retenciones");
    Bimplib.Caption("Imprimir &Libreta");
    Bfoto.Caption("&Foto y Firma");
    BVerNota2.Caption("Ver &notas");
    Nav[0].Caption("<");
    Nav[1].Caption(">");
    Btran[0].Caption("&Tránsito");
    Btran[1].Caption("Tr&ánsito pagado");
    for (int16_t i = 0; i < 3; ++i) {
        desser1[i].Container(&Fserv);
        forms::LabelFor(desser1[i], i == 0 ? "Referencia" : i == 1 ? "Descripción" : "Detalle:");
    }

    // Loans: the loan in hand on two lines at the top, the in-transit receipt
    // lines, the loan's information tab on the left and the collection panel
    // on the right (the window's code sets the tab's height as the panel shows).
    En(Fpres, {&CtiprB, &numconB, &numinvB, &Lrefer, &Refreci, &Lfecha, &FECEFE[1], &Cver, &Bprest, &CmdFoto[0],
               &CmdFoto[1], &Btabla[0], &Btabla[1], &Btabla[2], &Btabla[3], &Pidepre, &PanelPrestamo, &Pdatcli,
               &PanelCuota, &Cliente, &Label25[0]});
    // The loan number: a branch or loan-type prefix (when the company asks for one) and the number.
    Lugar(forms::LabelFor(numconB, "Préstamo"), 8, 22, 68, 22);
    Lugar(CtiprB, 79, 22, 87, 22);
    Lugar(numconB, 79, 22, 118, 22);
    Lugar(Bprest, 224, 20, 100, 26);
    Lugar(forms::LabelFor(numinvB, "Inversión"), 332, 22, 62, 22);
    Lugar(numinvB, 396, 22, 90, 22);
    Lugar(forms::LabelFor(Cver, "Ver"), 494, 22, 30, 22);
    Lugar(Cver, 526, 22, 110, 22);
    Lugar(Btabla[0], 640, 20, 100, 26);
    Lugar(Lrefer, 8, 52, 68, 22);
    forms::LabelFor(Lrefer, Refreci);
    Lugar(Refreci, 79, 52, 137, 22);
    Lugar(Lfecha, 224, 52, 45, 22);
    forms::LabelFor(Lfecha, FECEFE[1]);
    Lugar(FECEFE[1], 271, 52, 100, 22);
    Lugar(Btabla[1], 380, 50, 110, 26);
    Lugar(Btabla[2], 494, 50, 120, 26);
    Lugar(Btabla[3], 618, 50, 122, 26);
    Lugar(CmdFoto[0], 8, 80, 110, 26);
    Lugar(CmdFoto[1], 122, 80, 140, 26);
    Lugar(Label25[0], 270, 84, 470, 20);
    Lugar(Cliente, 8, 110, 732, 20);
    Lugar(Pidepre, 8, 130, 732, 24);
    Lugar(PanelPrestamo, 8, 158, 736, 380);
    Pdatcli.Container(&PanelPrestamo);
    PanelCuota.Container(&PanelPrestamo);
    Lugar(Pdatcli, 4, 4, 300, 270);
    Lugar(PanelCuota, 308, 4, 424, 372);
    CmdFoto[0].Caption("&Foto");
    CmdFoto[1].Caption("Foto del &cliente");
    Btabla[0].Caption("&Ver");
    Btabla[1].Caption("Car&gos");
    Btabla[2].Caption("&Descuento");
    Btabla[3].Caption("Ca&mbio");
    Cliente.Caption("");
    En(Pidepre, {&LetrReci[0], &LetrReci[1], &LetrReci[2]});
    for (int16_t i = 0; i < 3; ++i) {
        LetrReci[i].Caption("");
        Lugar(LetrReci[i], 4 + i * 242, 4, 238, 16);
    }
    En(PanelPrestamo, {&comfis, &NoRedondear, &clipre, &moncap, &monint, &moncom, &monmor, &moncar, &monabo,
                       &Lseguro, &Lcuotas, &Refere});
    // Boxes of the panel that no posting of the window reads: a teller is not offered them.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&comfis, &NoRedondear, &clipre, &moncap, &monint,
                                                                     &moncom, &monmor, &moncar, &monabo, &Lseguro,
                                                                     &Lcuotas, &Refere})
        c->Visible(false);
    Lseguro.Caption("");
    Pdatcli.TabCaption(0, "Datos del Préstamo");
    // The window grows the tab (and its grid) when an in-transit item brings
    // its co-debtors; collecting, the tab shows the grid alone.
    En(Pdatcli, {&FdataP, &Ldeud, &Nav2[0], &Nav2[1]}, 0);
    Lugar(FdataP, 2, 2, 292, 124);
    Lugar(forms::LabelFor(Ldeud, "Codeudores"), 2, 128, 120, 16);
    Lugar(Ldeud, 2, 144, 292, 60);
    Lugar(Nav2[0], 2, 208, 40, 22);
    Lugar(Nav2[1], 46, 208, 40, 22);
    Nav2[0].Caption("<");
    Nav2[1].Caption(">");

    // The collection panel: the instalment and charge lists side by side, the
    // amounts collected now three to a line, the options, the fiscal number,
    // the notes and the panel's buttons together at its foot.
    En(PanelCuota, {&Lcuot, &Lcarg, &Lcapi, &Linte, &Lcomi, &Lmora, &Lsegu, &Lcargo, &balaresu, &abocap, &FECEFE[0],
                    &mondis, &DISTRIB, &SOLADI, &INCADI, &AdicInicia, &noredo, &procuo, &ckNoConsumirAnticipo,
                    &Label29, &COMPFISC, &Bdistadic, &Bdiahoy, &Bdeuda, &Label12[0], &Label12[1], &Label10[20],
                    &Notas});
    Lugar(forms::LabelFor(Lcuot, "Cuotas pendientes"), 8, 18, 200, 16);
    Lugar(Lcuot, 8, 34, 204, 104);
    Lugar(forms::LabelFor(Lcarg, "Cargos pendientes"), 216, 18, 200, 16);
    Lugar(Lcarg, 216, 34, 200, 104);
    struct Monto {
        forms::Control* caja;
        const char* etiqueta;
    };
    const Monto montos[] = {{&Lcapi, "Capital"},       {&Linte, "Interés"},        {&Lcomi, "Comisión"},
                            {&Lmora, "Mora"},          {&Lsegu, "Seguro"},         {&Lcargo, "Otros cargos"},
                            {&balaresu, "Resultante"}, {&abocap, "Abono Cap."},    {&COMPFISC, nullptr},
                            {&FECEFE[0], "Fecha efect."}, {&mondis, "A distribuir"}, {&AdicInicia, "Cuota adic."}};
    for (int i = 0; i < 12; ++i) {
        const int x = 8 + (i % 3) * 138, y = 144 + (i / 3) * 26;
        forms::Label& l = montos[i].etiqueta ? forms::LabelFor(*montos[i].caja, montos[i].etiqueta) : Label29;
        Lugar(l, x, y, 78, 22);
        Lugar(*montos[i].caja, x + 78, y, 56, 22);
    }
    Lsegu.Caption("");
    Label29.Caption("NCF");
    forms::LabelFor(Label29, COMPFISC);
    DISTRIB.Caption("Distribuir cobro");
    SOLADI.Caption("S. A.");
    INCADI.Caption("Adi.");
    noredo.Caption("No Redondear");
    procuo.Caption("Proyectar Cuota");
    ckNoConsumirAnticipo.Caption("No consumir anticipo");
    Lugar(DISTRIB, 8, 250, 130, 20);
    Lugar(SOLADI, 142, 250, 60, 20);
    Lugar(INCADI, 206, 250, 60, 20);
    Lugar(noredo, 270, 250, 146, 20);
    Lugar(procuo, 8, 272, 130, 20);
    Lugar(ckNoConsumirAnticipo, 142, 272, 200, 20);
    Label12[0].Caption("");
    Label12[1].Caption("");
    Label10[20].Caption("");
    Lugar(Label12[0], 8, 294, 200, 16);
    Lugar(Label12[1], 212, 294, 204, 16);
    Lugar(Label10[20], 8, 310, 408, 16);
    Lugar(forms::LabelFor(Notas, "Notas:"), 8, 318, 50, 22);
    Lugar(Notas, 60, 318, 356, 22);
    Bdistadic.Caption("Distribuir &adicionales");
    Bdiahoy.Caption("Deuda al &día");
    Bdeuda.Caption("&Saldo total");
    Lugar(Bdistadic, 8, 344, 140, 24);
    Lugar(Bdiahoy, 152, 344, 132, 24);
    Lugar(Bdeuda, 288, 344, 128, 24);
    for (int16_t i = 0; i < 6; ++i) {
        txtAnticipo[i].Container(&Tabche, 3);
        static const char* const kAnticipo[6] = {"Anticipo", "Monto", "Disponible", "Aplicado", "A aplicar", "Restante"};
        forms::LabelFor(txtAnticipo[i], kAnticipo[i]);
    }

    // Services and box movements.
    En(Fserv, {&Cserv, &clieserv, &monser});
    forms::LabelFor(Cserv, "Servicio");
    forms::LabelFor(clieserv, "Cliente:");
    forms::LabelFor(monser, "Monto");
    En(Fcaja, {&Coperc, &MonOpec, &Ctipo[1], &Ctipo[0], &Lcaja, &TotalCaja});
    forms::LabelFor(Lcaja, "Efectivo en caja");
    TotalCaja.Caption("");
    forms::LabelFor(Coperc, "Operación");
    forms::LabelFor(MonOpec, "Monto");
    forms::LabelFor(Ctipo[1], "Moneda");
    forms::LabelFor(Ctipo[0], "Bóveda");

    // ---- The client search over the mode frames, the breakdown on the right.
    Lugar(PanelCliente, 160, 4, 748, 150);
    En(PanelCliente, {&CodiAnte, &nuevcodi, &Ldata});
    forms::LabelFor(CodiAnte, "&Ref. Cliente");
    forms::LabelFor(nuevcodi, "Código");
    forms::LabelFor(Ldata, "Productos");
    Lugar(PNotaAdic, 160, 4, 748, 150);
    LAdicN.Container(&PNotaAdic);

    Lugar(Fdesg, 912, 4, 430, 714);
    Fdesg.Caption(" Desglose ");
    En(Fdesg, {&Fdemo[0], &Fdemo[1], &Tabche, &Lsospecha, &LSospecha[1], &LSospecha[2], &Ltotrec, &Ltotent,
               &Ltotope, &Ldevo, &Ltotdevo, &Lcomisi, &Ltotcom, &Ltotche, &Ltottar, &Ltotdep, &Lentrega,
               &Montoentrega});
    Fdemo[0].Caption(" Recibido ");
    Fdemo[1].Caption(" Entregado ");
    Lugar(Fdemo[0], 8, 26, 204, 290);
    Lugar(Fdemo[1], 216, 26, 204, 290);
    // Each cash panel: its lines, the denomination and quantity being typed, its total.
    for (int16_t i = 0; i < 2; ++i) {
        En(Fdemo[i], {&idemon[i], &canmon[i], &Lmone[i], &Ltota[i]});
        Lugar(Lmone[i], 6, 20, 192, 118);
        Lugar(forms::LabelFor(idemon[i], "Denominación"), 6, 144, 90, 22);
        Lugar(idemon[i], 98, 144, 100, 22);
        Lugar(forms::LabelFor(canmon[i], "Cantidad"), 6, 170, 90, 22);
        Lugar(canmon[i], 98, 170, 100, 22);
        Ltota[i].Caption("");
        Lugar(forms::LabelFor(Ltota[i], "Total"), 6, 196, 90, 20);
        Lugar(Ltota[i], 98, 196, 100, 20);
    }
    Ldecu[4].Container(&Fdemo[0]);
    Lugar(forms::LabelFor(Ldecu[4], "Intercambios"), 6, 218, 192, 16);
    Lugar(Ldecu[4], 6, 234, 192, 50);
    Lugar(Tabche, 8, 320, 412, 250);
    Tabche.TabCaption(0, "Cheques");
    Tabche.TabCaption(1, "Tarjetas");
    Tabche.TabCaption(2, "Transferencias");
    Tabche.TabCaption(3, "Anticipos");
    Tabche.TabCaption(4, "Intercambios");
    PanelChe[0].Container(&Tabche, 0);
    PanelChe[1].Container(&Tabche, 0);
    Lugar(PanelChe[0], 4, 4, 400, 206);
    Lugar(PanelChe[1], 4, 4, 400, 206);
    // One cheque: document, date and amount, the issuing entity (identifier and
    // number) with its search, origin, payee and drawer, then the cheques entered.
    En(PanelChe[0], {&docche, &Fecche, &monche, &ideent[0], &ideent[1], &Benti, &Cproc, &nomben, &nomgir, &Lcheq});
    Lugar(forms::LabelFor(docche, "Documento"), 6, 6, 76, 22);
    Lugar(docche, 84, 6, 84, 22);
    Lugar(forms::LabelFor(Fecche, "Fecha"), 176, 6, 40, 22);
    Lugar(Fecche, 218, 6, 90, 22);
    Lugar(forms::LabelFor(monche, "Monto"), 6, 32, 76, 22);
    Lugar(monche, 84, 32, 84, 22);
    Lugar(forms::LabelFor(ideent[0], "Entidad"), 176, 32, 50, 22);
    Lugar(ideent[0], 228, 32, 40, 22);
    Lugar(ideent[1], 272, 32, 40, 22);
    Benti.Caption("&Entidades");
    Lugar(Benti, 316, 30, 78, 26);
    Lugar(forms::LabelFor(Cproc, "Procedencia"), 6, 58, 76, 22);
    Lugar(Cproc, 84, 58, 310, 22);
    Lugar(forms::LabelFor(nomben, "Beneficiario"), 6, 84, 76, 22);
    Lugar(nomben, 84, 84, 310, 22);
    Lugar(forms::LabelFor(nomgir, "Girador"), 6, 110, 76, 22);
    Lugar(nomgir, 84, 110, 310, 22);
    Lugar(Lcheq, 6, 136, 388, 64);
    En(PanelChe[1], {&CANTCHEQ[0], &CANTCHEQ[1]});
    PanelChe[1].Visible(false);
    forms::LabelFor(CANTCHEQ[0], "Cantidad");
    forms::LabelFor(CANTCHEQ[1], "Monto");
    En(Tabche, {&tarjet, &aproba, &tiptar, &MonTar, &Ltarj}, 1);
    forms::LabelFor(tarjet, "Tarjeta");
    forms::LabelFor(aproba, "Aprobación");
    forms::LabelFor(tiptar, "Tipo de tarjeta");
    forms::LabelFor(MonTar, "Monto");
    En(Tabche, {&FechDepo, &cbxCuenDepo, &Bcuen, &txtMontDepo, &Ldepo}, 2);
    forms::LabelFor(FechDepo, "Fecha del depósito");
    forms::LabelFor(cbxCuenDepo, "Cuenta de banco");
    Bcuen.Caption("Buscar Cuentas");
    forms::LabelFor(txtMontDepo, "Monto");
    // The totals, each beside its caption, two to a line.
    struct Total {
        forms::Label* valor;
        forms::Label* leyenda;  // nullptr: one made for it
        const char* texto;
    };
    const Total totales[] = {{&Ltotope, nullptr, "Total Operación :"}, {&Ltotcom, &Lcomisi, nullptr},
                             {&Ltotrec, nullptr, "Total Recibido :"},  {&Montoentrega, &Lentrega, nullptr},
                             {&Ltotent, nullptr, "Total Entregado :"}, {&Ltotdevo, &Ldevo, nullptr}};
    for (int i = 0; i < 6; ++i) {
        const int x = 8 + (i % 2) * 208, y = 576 + (i / 2) * 24;
        totales[i].valor->Caption("");
        forms::Label& l = totales[i].leyenda ? *totales[i].leyenda : forms::LabelFor(*totales[i].valor, totales[i].texto);
        if (totales[i].leyenda) forms::LabelFor(l, *totales[i].valor);
        Lugar(l, x, y, 112, 20);
        Lugar(*totales[i].valor, x + 114, y, 90, 20);
    }
    Ldevo.Caption("A Devolver");
    Lugar(LSospecha[2], 8, 650, 200, 20);
    Lugar(Lsospecha, 216, 650, 204, 20);
    Lugar(LSospecha[1], 8, 674, 412, 20);
    // Totals the breakdown keeps for itself.
    for (forms::Label* l : {&Ltotche, &Ltottar, &Ltotdep}) l->Visible(false);
    LSospecha[2].Caption("");

    // ---- Panels raised on demand; the window's code places them.
    Lugar(PanelOfic, 202, 204, 440, 170);
    En(PanelOfic, {&Ccaja, &Lcajinfo, &Bacepta[0], &Bacepta[1], &Bacepta[2], &Bcaja_consulta});
    forms::LabelFor(Ccaja, "Caja");
    Lcajinfo.Caption("");
    Bcaja_consulta.Caption("Consu&ltar");
    Lugar(Pcamusu, 197, 178, 320, 150);
    En(Pcamusu, {&CAMPUSUA[0], &CAMPUSUA[1], &Command2[0], &Command2[1]});
    forms::LabelFor(CAMPUSUA[0], "Usuario");
    forms::LabelFor(CAMPUSUA[1], "Contraseña");
    CAMPUSUA[1].PasswordChar("*");
    Lugar(Pauto2, 98, 150, 480, 270);
    Fauto.Container(&Pauto2);
    // The window moves the frame within its panel when an officer may decide at once.
    Fauto.Move(120, 120, 5000, 3000);
    Fauto.Caption("Esperando autorización");
    En(Fauto, {&Lauto, &USUOFIC, &CLAVOFIC, &Bauto3, &Command4, &Bcanaut});
    Lauto.Caption("Tipo de autorización");
    forms::LabelFor(USUOFIC, "Oficial de Caja");
    forms::LabelFor(CLAVOFIC, "Contraseña");
    CLAVOFIC.PasswordChar("*");
    Bauto3.Caption("Pedir Autorización");
    Command4.Caption("P&endiente");
    Bcanaut.Caption("&Cancelar");
    Lugar(pautoI, 98, 150, 520, 260);
    En(pautoI, {&LautoI, &LetautoI, &BautcerI});
    forms::LabelFor(LautoI, "Cuenta           Estado     Autorización");
    forms::LabelFor(LetautoI, "Autorización");
    BautcerI.Caption("C&errar");
    Lugar(Ptran, 108, 187, 460, 220);
    En(Ptran, {&Ltran, &Btracer});
    forms::LabelFor(Ltran, "Fondos en tránsito");
    Btracer.Caption("C&errar");
    Lugar(Pimpr, 98, 150, 620, 300);
    En(Pimpr, {&Limpr[0], &Limpr[1], &Dimpr, &Limpr[2], &FECHRELI, &Bimpr});
    Limpr[0].Caption("");
    Limpr[1].Caption("Fecha      Suc.  Movimiento                Monto         Balance");
    Limpr[2].Caption("Resumir movimientos hasta la fecha:");
    Bimpr.Caption("&Imprimir");
    Lugar(PanelClie, 912, 4, 430, 220);
    En(PanelClie, {&Lclie});
    forms::LabelFor(Lclie, "Personas de la cuenta");
    mnutra.Caption("&Tránsito");
    mnutra.Visible(false);

    // The window's working lists and boxes: a teller never sees them.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Detalle, &Ldeta, &Lcuen, &Lsucu, &Lotcu, &List, &Lcuot3, &LcargT, &Lcuot2, &IdeMaq, &Ldecu[0],
             &Ldecu[1], &Ldecu[2], &Ldecu[3], &LctaSucursales[0], &LctaSucursales[1], &Comprin[0], &Comprin[1],
             &Comprin[2], &Comprin[3]})
        c->Visible(false);
    for (int16_t i : Ldeta2.Indexes()) Ldeta2[i].Visible(false);
    for (int16_t i : Ldato.Indexes()) Ldato[i].Visible(false);
}

void Fcamenu::Ubica_Marcos_Modo() {
    for (forms::Frame* f : {&Fpres, &Fcaja, &Fserv, &Fingr}) f->Move(160 * kPx, 158 * kPx);
}
