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
    for (forms::Frame* f : {&Fingr, &Fpres, &Fserv, &Fcaja}) Lugar(*f, 160, 4, 640, 714);
    Ubica_Marcos_Modo();

    // Deposits and withdrawals.
    En(Fingr, {&Lcuenta, &idesuc, &idedis, &Idetip, &idecue, &digver, &idesuc2, &Lsucursal, &verlib, &numlib,
               &Lballib, &ballib, &Coper, &Command1, &idecon, &descon, &MonOpe, &Cpers, &Lpers, &Label3,
               &Lordenp, &ordenp, &lultpag, &ultpag, &lultlin, &ultlin, &Txttarjeta, &TxtBalaTarj, &Fdata,
               &CUMPLE[0], &CUMPLE[1], &Binfo, &SSCommand1, &SSCommand2, &Bimplib, &Bfoto, &BVerNota2, &Nav[0],
               &Nav[1], &Btran[0], &Btran[1], &Lbltran});
    Lcuenta.Caption("Cuenta:");
    Lcuenta.TabIndex(idesuc.TabIndex());
    // The account number: branch, district, kind, number and check digit side by side.
    idesuc.Move(1170, 360, 540, 315);
    idedis.Move(1710, 360, 540, 315);
    Idetip.Move(2250, 360, 300, 315);
    idecue.Move(2550, 360, 1080, 315);
    digver.Move(3630, 360, 300, 315);
    // The second branch box (never editable) reads after the account number.
    idedis.TabIndex(idesuc.TabIndex() + 1);
    Idetip.TabIndex(idedis.TabIndex() + 1);
    idecue.TabIndex(Idetip.TabIndex() + 1);
    digver.TabIndex(idecue.TabIndex() + 1);
    forms::LabelFor(idesuc2, "Sucursal");
    Lsucursal.Caption("");
    verlib.Caption("Libreta");
    forms::LabelFor(numlib, "No. Libreta");
    // The branch's name reads beside its box, the passbook check before its number.
    verlib.TabIndex(numlib.TabIndex() - 1);
    Lballib.TabIndex(ballib.TabIndex());
    forms::LabelFor(Coper, "Operación");
    forms::LabelFor(idecon, "Concepto");
    forms::LabelFor(descon, "Descripción");
    forms::LabelFor(MonOpe, "Monto");
    forms::LabelFor(Cpers, "Persona");
    Lpers.Caption("");
    Label3.Caption("");
    Lordenp.Caption("Orden de pago");
    Lordenp.TabIndex(ordenp.TabIndex());
    lultpag.Caption("Última página");
    lultpag.TabIndex(ultpag.TabIndex());
    lultlin.Caption("Última línea");
    lultlin.TabIndex(ultlin.TabIndex());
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
        forms::LabelFor(desser1[i], i == 0 ? "Referencia" : i == 1 ? "Descripción" : "Detalle");
    }

    // Loans: the loan in hand, its information tab and the collection panel.
    En(Fpres, {&CtiprB, &numconB, &numinvB, &Lrefer, &Refreci, &Lfecha, &FECEFE[1], &Cver, &Bprest, &CmdFoto[0],
               &CmdFoto[1], &Btabla[0], &Btabla[1], &Btabla[2], &Btabla[3], &Pidepre, &PanelPrestamo, &Pdatcli,
               &PanelCuota, &Cliente, &Label25[0]});
    forms::LabelFor(CtiprB, "Sucursal o tipo");
    numconB.Move(1185, 240, 1770, 315);
    forms::LabelFor(numconB, "Préstamo");
    forms::LabelFor(numinvB, "Inversión");
    Lrefer.TabIndex(Refreci.TabIndex());
    Lfecha.TabIndex(FECEFE[1].TabIndex());
    forms::LabelFor(Cver, "Ver");
    CmdFoto[0].Caption("&Foto");
    CmdFoto[1].Caption("Foto del &cliente");
    Btabla[0].Caption("&Ver");
    Btabla[1].Caption("Car&gos");
    Btabla[2].Caption("&Descuento");
    Btabla[3].Caption("Ca&mbio");
    Cliente.Caption("");
    Montoentrega.Caption("");
    En(Pidepre, {&LetrReci[0], &LetrReci[1], &LetrReci[2]});
    for (int16_t i = 0; i < 3; ++i) LetrReci[i].Caption("");
    En(PanelPrestamo, {&comfis, &NoRedondear, &clipre, &moncap, &monint, &moncom, &monmor, &moncar, &monabo,
                       &Lseguro, &Lcuotas, &Refere});
    forms::LabelFor(comfis, "Comprobante fiscal");
    NoRedondear.Caption("No Redondear");
    forms::LabelFor(clipre, "Cliente");
    forms::LabelFor(moncap, "Capital");
    forms::LabelFor(monint, "Interés");
    forms::LabelFor(moncom, "Comisión");
    forms::LabelFor(monmor, "Mora");
    forms::LabelFor(moncar, "Cargos");
    forms::LabelFor(monabo, "Abono");
    Lseguro.Caption("");
    forms::LabelFor(Lcuotas, "Cuotas");
    forms::LabelFor(Refere, "Referencia");
    Pdatcli.TabCaption(0, "Datos del Préstamo");
    En(Pdatcli, {&FdataP, &Ldeud, &Nav2[0], &Nav2[1]}, 0);
    forms::LabelFor(Ldeud, "Codeudores");
    Nav2[0].Caption("<");
    Nav2[1].Caption(">");
    En(PanelCuota, {&Lcuot, &Lcarg, &Lcapi, &Linte, &Lcomi, &Lmora, &Lsegu, &Lcargo, &balaresu, &abocap, &FECEFE[0],
                    &mondis, &DISTRIB, &SOLADI, &INCADI, &AdicInicia, &noredo, &procuo, &ckNoConsumirAnticipo,
                    &Label29, &COMPFISC, &Bdistadic, &Bdiahoy, &Bdeuda, &Label12[0], &Label12[1],
                    &Label10[20], &Notas});
    forms::LabelFor(Lcuot, "Cuotas pendientes");
    forms::LabelFor(Lcarg, "Cargos pendientes");
    forms::LabelFor(Lcapi, "Capital");
    forms::LabelFor(Linte, "Interés");
    forms::LabelFor(Lcomi, "Comisión");
    forms::LabelFor(Lmora, "Mora");
    forms::LabelFor(Lsegu, "Seguro");
    Lsegu.Caption("");
    forms::LabelFor(Lcargo, "Otros cargos");
    forms::LabelFor(balaresu, "Resultante");
    forms::LabelFor(abocap, "Abono Cap.");
    forms::LabelFor(FECEFE[0], "Fecha efectiva");
    forms::LabelFor(mondis, "Monto a distribuir");
    DISTRIB.Caption("Distribuir cobro");
    SOLADI.Caption("S. A.");
    INCADI.Caption("Adi.");
    forms::LabelFor(AdicInicia, "Cuota adicional inicial");
    noredo.Caption("No Redondear");
    procuo.Caption("Proyectar Cuota");
    ckNoConsumirAnticipo.Caption("No consumir anticipo");
    Label29.Caption("NCF");
    Label29.TabIndex(COMPFISC.TabIndex());
    Bdistadic.Caption("Distribuir &adicionales");
    Bdiahoy.Caption("Deuda al &día");
    Bdeuda.Caption("&Saldo total");
    Label12[0].Caption("");
    Label12[1].Caption("");
    LAdicN.Caption("");
    Label10[20].Caption("");
    forms::LabelFor(Notas, "Notas");
    for (int16_t i = 0; i < 6; ++i) {
        txtAnticipo[i].Container(&Tabche, 3);
        static const char* const kAnticipo[6] = {"Anticipo", "Monto", "Disponible", "Aplicado", "A aplicar", "Restante"};
        forms::LabelFor(txtAnticipo[i], kAnticipo[i]);
    }

    // Services and box movements.
    En(Fserv, {&Cserv, &clieserv, &monser});
    forms::LabelFor(Cserv, "Servicio");
    forms::LabelFor(clieserv, "Cliente");
    forms::LabelFor(monser, "Monto");
    En(Fcaja, {&Coperc, &MonOpec, &Ctipo[1], &Ctipo[0], &Lcaja, &TotalCaja});
    forms::LabelFor(Lcaja, "Efectivo en caja");
    TotalCaja.Caption("");
    forms::LabelFor(Coperc, "Operación");
    forms::LabelFor(MonOpec, "Monto");
    forms::LabelFor(Ctipo[1], "Moneda");
    forms::LabelFor(Ctipo[0], "Bóveda");

    // ---- Right: the client search and the breakdown.
    Lugar(PanelCliente, 806, 4, 536, 170);
    En(PanelCliente, {&CodiAnte, &nuevcodi, &Ldata});
    forms::LabelFor(CodiAnte, "&Ref. Cliente");
    forms::LabelFor(nuevcodi, "Código");
    forms::LabelFor(Ldata, "Productos");
    Lugar(PNotaAdic, 806, 4, 536, 170);
    LAdicN.Container(&PNotaAdic);

    Lugar(Fdesg, 806, 178, 536, 540);
    Fdesg.Caption(" Desglose ");
    En(Fdesg, {&Fdemo[0], &Fdemo[1], &Tabche, &Lsospecha, &LSospecha[1], &LSospecha[2], &Ltotrec, &Ltotent,
               &Ltotope, &Ldevo, &Ltotdevo, &Lcomisi, &Ltotcom, &Ltotche, &Ltottar, &Ltotdep, &Lentrega,
               &Montoentrega});
    Fdemo[0].Caption(" Recibido ");
    Fdemo[1].Caption(" Entregado ");
    for (int16_t i = 0; i < 2; ++i) {
        En(Fdemo[i], {&idemon[i], &canmon[i], &Lmone[i], &Ltota[i]});
        forms::LabelFor(idemon[i], "Denominación");
        forms::LabelFor(canmon[i], "Cantidad");
        Ltota[i].Caption("");
        forms::LabelFor(Ltota[i], "Total");
    }
    Ldecu[4].Container(&Fdemo[0]);
    forms::LabelFor(Ldecu[4], "Intercambios");
    Tabche.TabCaption(0, "Cheques");
    Tabche.TabCaption(1, "Tarjetas");
    Tabche.TabCaption(2, "Transferencias");
    Tabche.TabCaption(3, "Anticipos");
    Tabche.TabCaption(4, "Intercambios");
    PanelChe[0].Container(&Tabche, 0);
    PanelChe[1].Container(&Tabche, 0);
    En(PanelChe[0], {&docche, &Fecche, &monche, &ideent[0], &ideent[1], &Benti, &Cproc, &nomben, &nomgir, &Lcheq});
    forms::LabelFor(docche, "Documento");
    forms::LabelFor(Fecche, "Fecha");
    forms::LabelFor(monche, "Monto");
    forms::LabelFor(ideent[0], "Entidad");
    forms::LabelFor(ideent[1], "Número de entidad");
    Benti.Caption("&Entidades");
    forms::LabelFor(Cproc, "Procedencia");
    forms::LabelFor(nomben, "Beneficiario");
    forms::LabelFor(nomgir, "Girador");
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
    Ltotrec.Caption("");
    forms::LabelFor(Ltotrec, "Total Recibido :");
    Ltotent.Caption("");
    forms::LabelFor(Ltotent, "Total Entregado :");
    Ltotope.Caption("");
    forms::LabelFor(Ltotope, "Total Operación :");
    Ldevo.Caption("A Devolver");
    Ldevo.TabIndex(Ltotdevo.TabIndex());
    Ltotdevo.Caption("");
    Lcomisi.TabIndex(Ltotcom.TabIndex());
    Ltotcom.Caption("");
    Lentrega.TabIndex(Montoentrega.TabIndex());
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
    Lugar(Pauto2, 98, 150, 460, 240);
    Fauto.Container(&Pauto2);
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
    Lugar(PanelClie, 806, 178, 536, 220);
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
    for (forms::Frame* f : {&Fpres, &Fcaja, &Fserv, &Fingr}) f->Move(160 * kPx, 4 * kPx);
}
