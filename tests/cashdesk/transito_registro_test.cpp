// An operation another module left in transit, chosen in the in-transit list,
// loaded into the teller window, paid and posted with OK: the movement, its
// breakdown, the prepared activity or transaction and the settled relation
// read back; each refusal leaves everything as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cashdesk/fcamenu.h"
#include "cashdesk/tconcaj.h"
#include "core/data/sesion.h"
#include "entorno_prestamos.h"
#include "forms/constants.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/sesion_prueba.h"

namespace {

double Num(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? 0 : v.ToDouble(); }
std::string S(int64_t n) { return std::to_string(n); }

class TransitoRegistro : public ::testing::Test {
protected:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<forms::ScriptedUser> usuario = sesion.usuario;
    std::shared_ptr<Fcamenu> f;
    int32_t prestamo = 0;

    void SetUp() override {
        Caja_Ventanas::Registra_Ventanas();
        prueba_caja::Empresa_Con_Caja(srv, "P", "", "", "1");
        prueba_caja::Cuentas_Cobro(srv);
        srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                 "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, "
                 "CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, "
                 "BALAMDIS, FECHVENC) VALUES (1, 1, 1, 1, 'P-000123', 0, 0, 24, 0, 5, 'S', 'C', 'C', 1200, 1000, 3000, "
                 "0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0, '04/15/2025')");
        prestamo = static_cast<int32_t>(srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, CAPICUOT, "
                 "INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, DCAPIOTRO, "
                 "SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " +
                 S(prestamo) + ", 1, 1, 'P', 'A', '04/15/2025', 1000, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                 "0, 0)");
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    int64_t Ultimo_Codigo(const std::string& tabla, const std::string& columna) {
        return srv.Value("SELECT MAX(" + columna + ") FROM " + tabla).ToLong();
    }
    // A prepared accounting transaction of `monto` whose cash line waits for
    // the box's account (the other line is income).
    int32_t Transaccion(const std::string& tipo_recibo, const std::string& origen, int32_t actividad, double monto,
                        int32_t sucursal = 1, int32_t documento = 0) {
        srv.Exec("INSERT INTO CA_TRAN (CODIEMPR, ESTATRAN, TIPORECI, ORIGTRAN, CODIORIG, CODIPRES, MONTTRAN, CODICAJA, "
                 "CODISUCU, NUMEDOCU, DESCTRAN, ALAORDEN, CODICLIE) VALUES (1, 'A', " +
                 (tipo_recibo.empty() ? std::string("NULL") : "'" + tipo_recibo + "'") + ", '" + origen + "', " +
                 S(actividad) + ", " + S(prestamo) + ", " + std::to_string(monto) + ", -1, " + S(sucursal) + ", " +
                 S(documento) + ", 'Recibo', 'Rosa Peña', 1)");
        const auto t = static_cast<int32_t>(Ultimo_Codigo("CA_TRAN", "CODITRAN"));
        srv.Exec("INSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, " + S(t) + ", NULL, " +
                 std::to_string(monto) + ")\nINSERT INTO CA_ASIE (CODIEMPR, CODITRAN, CODICUEN, MONTASIE) VALUES (1, " +
                 S(t) + ", 3, -" + std::to_string(monto) + ")");
        return t;
    }
    int32_t Actividad(const std::string& tipo, double monto) {
        srv.Exec("INSERT INTO PR_ACTI (CODIEMPR, CODIPRES, FECHDOCU, TIPOACTI, ESTAACTI, CODIRECI, DEBICRED) VALUES (1, " +
                 S(prestamo) + ", '03/10/2025', '" + tipo + "', 'A', 77, " + std::to_string(monto) + ")");
        return static_cast<int32_t>(Ultimo_Codigo("PR_ACTI", "CODIACTI"));
    }
    int32_t Relacion(const std::string& tipo, int32_t registro, int32_t actividad, double monto, int32_t tran) {
        srv.Exec("INSERT INTO CA_RELA (CODIEMPR, ESTARELA, CODISUCU, TIPOTRAN, CODICLIE, CODIREGI, CODIACTI, MONTREGI, "
                 "ALAORDEN, CODIUSUA, CODITIMO, CODITRAN) VALUES (1, 'A', 1, '" + tipo + "', 1, " + S(registro) +
                 ", " + S(actividad) + ", " + std::to_string(monto) + ", 'Rosa Peña', 1, 0, " +
                 (tran > 0 ? S(tran) : std::string("NULL")) + ")");
        return static_cast<int32_t>(Ultimo_Codigo("CA_RELA", "CODIRELA"));
    }
    // The teller opens the in-transit list, which chooses the relation by
    // itself, and the teller window loads it.
    void Elige(int32_t relacion) {
        if (!f) {
            f = forms::New<Fcamenu>();
            f->Show();
            ASSERT_TRUE(f->IsLoaded());
        }
        f->Bactiva[8].Visible(true);
        f->Codi_OPTR = relacion;
        f->Bactiva_Click(8);
        ASSERT_EQ(f->Relacion_Transito, S(relacion)) << Mensajes();
    }
    // The cash counted in full in the breakdown of one side.
    void Cuenta(int16_t lado) {
        f->Lmone[lado].Clear();
        f->Moneda_Calcula_Total(lado);
        int16_t igual = '=';
        f->idemon_KeyPress(lado, igual);
    }
    std::string Mensajes() const {
        std::string t;
        for (const auto& m : usuario->messageTexts()) t += m + "\n";
        return t;
    }
    std::string Ultimo() const {
        const auto m = usuario->messageTexts();
        return m.empty() ? std::string() : m.back();
    }
    std::string Estado(int32_t relacion) {
        return srv.Value("SELECT ESTARELA FROM CA_RELA WHERE CODIRELA = " + S(relacion)).ToString();
    }
    int64_t Filas(const std::string& tabla) { return srv.Value("SELECT COUNT(*) FROM " + tabla).ToLong(); }
};

TEST_F(TransitoRegistro, ALoanCollectionOrPayOutIsPostedWithItsActivityAndTheRelationSettled) {
    struct Caso {
        const char* clase;      // in-transit kind and activity kind
        const char* actividad;
        int16_t lado;           // the breakdown the teller fills: received, or delivered for a pay-out
        const char* movimiento;
    };
    for (const Caso& c : {Caso{"CO", "CO", 0, "RIPR"}, Caso{"PR", "PR", 1, "NDPR"}}) {
        SCOPED_TRACE(c.clase);
        const int32_t a = Actividad(c.actividad, 500);
        const int32_t t = Transaccion("", c.clase == std::string("PR") ? "P" : "R", a, 500);
        const int32_t r = Relacion(c.clase, prestamo, a, 500, t);
        Elige(r);
        EXPECT_EQ(f->Fdemo[0].Visible(), c.lado == 0);
        Cuenta(c.lado);
        // An exchange made inside this operation, and one of another window.
        srv.Exec("INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, CMOVORIG) VALUES (1, 1, 'SC_R', " +
                 S(-static_cast<int64_t>(f->Numero_Multimoneda)) + ")\n"
                 "INSERT INTO CA_CMOV (CODIEMPR, CODICAJA, TIPOMOVI, CMOVORIG) VALUES (1, 1, 'SC_E', -4242)");
        usuario->answer(forms::vbYes);  // "Se procederá a registrar recibo tránsito de préstamo ..."
        usuario->click(f->Bok);

        const auto m = srv.Rows("SELECT CODICMOV, TIPOMOVI, CODIELEM, CODIORIG, NUMEDOCU, CODIRELA, MONTMOVI, "
                                "CODITRAN FROM CA_CMOV WHERE TIPOMOVI IN ('RIPR', 'NDPR') AND CODIORIG = " + S(a));
        ASSERT_EQ(m.size(), 1u) << Mensajes();
        const int64_t mov = m[0][0].ToLong();
        EXPECT_EQ(m[0][1].ToString(), c.movimiento);
        EXPECT_EQ(m[0][2].ToLong(), prestamo);
        EXPECT_EQ(m[0][4].ToLong(), 77) << "the activity's receipt number";
        EXPECT_EQ(m[0][5].ToLong(), r);
        EXPECT_EQ(Num(m[0][6]), 500);
        EXPECT_EQ(m[0][7].ToLong(), t);
        // The cash is positive whichever way it went; its pieces are the breakdown's.
        EXPECT_EQ(Num(srv.Value("SELECT MONTEFEC FROM CA_CDEM WHERE CODICMOV = " + S(mov))), 500);
        EXPECT_EQ(Num(srv.Value("SELECT SUM(CANTDIST * EQUIVALE) FROM CA_CDEF D JOIN CA_TIDI T ON T.CODITIDI = "
                                "D.CODITIDI WHERE CODICMOV = " + S(mov))),
                  500);
        EXPECT_EQ(Estado(r), "C");
        const auto act = srv.Rows("SELECT CODICMOV, CODICAJA, CODITRAN FROM PR_ACTI WHERE CODIACTI = " + S(a));
        EXPECT_EQ(act[0][0].ToLong(), mov);
        EXPECT_EQ(act[0][1].ToLong(), 1);
        EXPECT_EQ(act[0][2].ToLong(), t);
        // The prepared entry is the box's now, its cash line on the box's account.
        EXPECT_EQ(srv.Value("SELECT CODICAJA FROM CA_TRAN WHERE CODITRAN = " + S(t)).ToLong(), 1);
        EXPECT_EQ(srv.Value("SELECT CODICMOV FROM CA_TRAN WHERE CODITRAN = " + S(t)).ToLong(), mov);
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODITRAN = " + S(t) + " AND CODICUEN = 1").ToLong(), 1);
        // Only this window's exchange points to the movement.
        EXPECT_EQ(srv.Value("SELECT CMOVORIG FROM CA_CMOV WHERE TIPOMOVI = 'SC_R' AND CMOVORIG > 0").ToLong(), mov);
        EXPECT_EQ(srv.Value("SELECT CMOVORIG FROM CA_CMOV WHERE TIPOMOVI = 'SC_E'").ToLong(), -4242);
        srv.Exec("DELETE FROM CA_CMOV WHERE TIPOMOVI IN ('SC_R', 'SC_E')");
        // The printable receipt of the activity, built for the print timer.
        const auto recibo = srv.Rows("SELECT CODIACTI, CODIPRES FROM TPRRECI WHERE NUMEMAQU = " +
                                         S(f->Numero_Multimoneda),
                                     srv.Names().report);
        ASSERT_EQ(recibo.size(), 1u) << Mensajes();
        EXPECT_EQ(recibo[0][0].ToLong(), a);
        EXPECT_EQ(recibo[0][1].ToLong(), prestamo);
        EXPECT_TRUE(f->Timpre.Enabled());
        f->Timpre.Enabled(false);
        EXPECT_FALSE(f->Panel_Cobro_Visible) << "the frame is cleared after a posting";
    }
}

TEST_F(TransitoRegistro, AnOperationThatCannotBePostedLeavesEverythingAsItWas) {
    const int32_t a = Actividad("CO", 500);
    const int32_t t = Transaccion("", "R", a, 500);
    const int32_t r = Relacion("CO", prestamo, a, 500, t);
    const auto intacto = [&](const std::string& que) {
        SCOPED_TRACE(que);
        EXPECT_EQ(Filas("CA_CMOV"), 0);
        EXPECT_EQ(Filas("CA_CDEM"), 0);
        EXPECT_EQ(Filas("CA_CDEF"), 0);
        EXPECT_TRUE(srv.Value("SELECT CODICMOV FROM PR_ACTI WHERE CODIACTI = " + S(a)).IsNull());
        EXPECT_EQ(srv.Value("SELECT CODICAJA FROM CA_TRAN WHERE CODITRAN = " + S(t)).ToLong(), -1);
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODICUEN IS NULL").ToLong(), 1);
    };

    // The box has no cash account for the entry's open line: the procedure
    // fails after it settled the relation, and that goes back too.
    srv.Exec("UPDATE CA_CAJA SET CODICUEN = NULL");
    Elige(r);
    Cuenta(0);
    usuario->answer(forms::vbYes);  // post it
    usuario->answer(forms::vbYes);  // the error handler's "Cancelar ?"
    usuario->click(f->Bok);
    EXPECT_NE(Mensajes().find("Error al registrar el movimiento caja"), std::string::npos) << Mensajes();
    EXPECT_EQ(Estado(r), "A");
    intacto("failed procedure");

    // Annulled in the in-transit list after it was loaded: refused before anything.
    srv.Exec("UPDATE CA_CAJA SET CODICUEN = 1\nUPDATE CA_RELA SET ESTARELA = 'N' WHERE CODIRELA = " + S(r));
    usuario->click(f->Bok);
    EXPECT_EQ(Ultimo(), "La operación en tránsito no existe, verifique");
    EXPECT_EQ(usuario->pendingAnswers(), 0u) << "refused before the teller is asked";
    intacto("annulled relation");
    // Called directly (the OK's own check passed a moment before), it refuses too.
    usuario->answer(forms::vbYes);
    EXPECT_FALSE(f->Registra_Transito_prestamo());
    EXPECT_EQ(Ultimo(), "La operación en tránsito no existe, verifique");
    intacto("annulled relation, posting routine");
}

TEST_F(TransitoRegistro, OlderPendingItemsOfTheLoanHoldAPayOutOrCollectionBack) {
    f = forms::New<Fcamenu>();
    f->Show();
    srv.Exec("SET IDENTITY_INSERT GE_SUCU ON\nINSERT INTO GE_SUCU (CODIEMPR, CODISUCU, IDENSUCU, DESCSUCU) VALUES "
             "(1, 2, 'NORTE', 'Norte')\nSET IDENTITY_INSERT GE_SUCU OFF");
    const int32_t antigua = Relacion("PR", prestamo, 1, 100, 0);
    srv.Exec("UPDATE CA_RELA SET CODISUCU = 2 WHERE CODIRELA = " + S(antigua));
    const int32_t recibo = Relacion("RE", prestamo, 2, 10, 0);
    const int32_t cobro = Relacion("CO", prestamo, 3, 100, 0);
    struct Caso {
        const char* clase;
        int32_t relacion;
        bool toma;
    };
    // A collection waits for the pay-out before it (collections and pay-outs
    // of a loan go in order); a receipt waits only for receipts.
    for (const Caso& c : {Caso{"CO", cobro, false}, Caso{"PR", cobro, false}, Caso{"RE", recibo, true},
                          Caso{"CO", antigua, true}}) {
        SCOPED_TRACE(std::string(c.clase) + " " + S(c.relacion));
        EXPECT_EQ(f->RecTrans_ExistenAnteriores(prestamo, c.clase, c.relacion), c.toma);
        if (!c.toma)
            EXPECT_EQ(Ultimo(), "Existen transacciones en tránsito pendientes para este préstamo en la sucursal Norte");
    }
    f->Cobro_En_Lote = true;  // a group collection is never held back
    EXPECT_TRUE(f->RecTrans_ExistenAnteriores(prestamo, "CO", cobro));
}

TEST_F(TransitoRegistro, ALoanMiscellaneousReceiptIsPostedUnderItsTransactionsDocument) {
    struct Caso {
        bool con_transaccion;
        int64_t documento;
    };
    for (const Caso& c : {Caso{false, 0}, Caso{true, 4321}}) {
        SCOPED_TRACE(c.documento);
        const int32_t t = c.con_transaccion ? Transaccion("", "R", 9, 40, 1, 4321) : 0;
        const int32_t r = Relacion("RE", prestamo, 9, 40, t);
        Elige(r);
        Cuenta(0);
        usuario->answer(forms::vbYes);  // "Se procederá a registrar el recibo vario de préstamo ..."
        usuario->click(f->Bok);
        const auto m = srv.Rows("SELECT NUMEDOCU, CODIELEM, CODIORIG, CODITRAN, MONTMOVI FROM CA_CMOV WHERE "
                                "TIPOMOVI = 'RVPR' AND CODIRELA = " + S(r));
        ASSERT_EQ(m.size(), 1u) << Mensajes();
        EXPECT_EQ(m[0][0].ToLong(), c.documento);
        EXPECT_EQ(m[0][1].ToLong(), prestamo);
        EXPECT_EQ(m[0][2].ToLong(), 9);
        EXPECT_EQ(Num(m[0][4]), 40);
        EXPECT_EQ(Estado(r), "C");
        if (c.con_transaccion) {
            EXPECT_EQ(m[0][3].ToLong(), t) << "the movement joins the prepared transaction";
            EXPECT_EQ(srv.Value("SELECT CODICAJA FROM CA_TRAN WHERE CODITRAN = " + S(t)).ToLong(), 1);
            EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODICUEN IS NULL").ToLong(), 0);
        }
    }
}

// Miscellaneous income ("RV") and expense ("RR") receipts prepared as
// accounting transactions of branch 2, kept for this box.
class ReciboTransito : public TransitoRegistro {
protected:
    struct Caso {
        const char* clase;
        int16_t lado;
        int64_t sucursal;  // the movement's branch
        const char* movimiento;
        const char* cambiado;
        const char* anulado;  // an annulment changes the relation's counter too
    };
    static constexpr Caso kCasos[] = {
        {"RV", 0, 2, "RVRE", "Hay actividades y/o cambios en el Recibo Varios, Verifique.",
         "Hay actividades y/o cambios en el Recibo Varios, Verifique."},
        {"RR", 1, 1, "RRRE", "Hay actividades y/o cambios en recibos de egresos, Verifique.",
         "El recibo de retiro no existe, verifique"},
    };
    int32_t Recibo(const Caso& c, int32_t& relacion) {
        const int32_t t = Transaccion(c.clase, "AH", 0, 80, 2, 6060);
        if (!srv.Value("SELECT COUNT(*) FROM SE_USUA WHERE IDENUSUA = 'mperez'").ToLong())
            srv.Exec("INSERT INTO SE_USUA (IDENUSUA, NOMBUSUA) VALUES ('mperez', 'María Pérez')");
        srv.Exec("UPDATE CA_TRAN SET CODIPRES = NULL, COMPFISC = 'B0100000009', CODIUSUA = (SELECT CODIUSUA FROM "
                 "SE_USUA WHERE IDENUSUA = 'mperez') WHERE CODITRAN = " + S(t));
        relacion = Relacion(c.clase, t, t, 80, t);
        return t;
    }
};

TEST_F(ReciboTransito, AnIncomeOrExpenseReceiptIsPostedAndItsTransactionTakenByTheBox) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.clase);
        int32_t r = 0;
        const int32_t t = Recibo(c, r);
        Elige(r);
        Cuenta(c.lado);
        usuario->click(f->Bok);
        const auto m = srv.Rows("SELECT CODICMOV, TIPOMOVI, CODIORIG, CODITRAN, NUMEDOCU, CODISUCU, MONTMOVI FROM "
                                "CA_CMOV WHERE CODIRELA = " + S(r));
        ASSERT_EQ(m.size(), 1u) << Mensajes();
        EXPECT_EQ(m[0][1].ToString(), c.movimiento);
        EXPECT_EQ(m[0][2].ToLong(), t);
        EXPECT_EQ(m[0][3].ToLong(), t);
        EXPECT_EQ(m[0][4].ToLong(), 6060);
        EXPECT_EQ(m[0][5].ToLong(), c.sucursal) << "an income receipt goes under its transaction's branch";
        EXPECT_EQ(Num(m[0][6]), 80);
        EXPECT_EQ(Num(srv.Value("SELECT MONTEFEC FROM CA_CDEM WHERE CODICMOV = " + S(m[0][0].ToLong()))), 80);
        EXPECT_EQ(Estado(r), "C");
        EXPECT_EQ(srv.Value("SELECT CODICAJA FROM CA_TRAN WHERE CODITRAN = " + S(t)).ToLong(), 1);
        EXPECT_EQ(srv.Value("SELECT CODICMOV FROM CA_TRAN WHERE CODITRAN = " + S(t)).ToLong(), m[0][0].ToLong());
        EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM CA_ASIE WHERE CODITRAN = " + S(t) + " AND CODICUEN = 1").ToLong(), 1);
        EXPECT_TRUE(f->Tipo_Transito.empty() && f->Relacion_Transito.empty()) << "the item is forgotten after a posting";
        // The receipt row the report prints: the settling movement's amounts,
        // the user who prepared it, and a fiscal receipt only on income.
        const auto d = srv.Rows("SELECT TIPOMOVI, CODIMOVI, MONTTRAN, MONTEFEC, DESCCONC, IDEUSREG, NOMUSREG, "
                                "COMPFISC, NUMEDOCU, IDENMONE FROM TCAMOVI WHERE NUMEMAQU = " +
                                    S(f->Numero_Multimoneda),
                                srv.Names().report);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0][0].ToString(), c.movimiento);
        EXPECT_EQ(d[0][1].ToLong(), m[0][0].ToLong());
        EXPECT_EQ(Num(d[0][2]), 80);
        EXPECT_EQ(Num(d[0][3]), 80);
        EXPECT_EQ(d[0][4].ToString(), "Recibo");
        EXPECT_EQ(d[0][5].ToString() + "/" + d[0][6].ToString(), "mperez/María Pérez");
        EXPECT_EQ(d[0][7].IsNull() ? "" : d[0][7].ToString(), std::string(c.clase) == "RV" ? "B0100000009" : "");
        EXPECT_EQ(d[0][8].ToString(), "6060");
        EXPECT_EQ(d[0][9].ToString(), "RD$");
    }
}

// A receipt reprinted before any movement settled its transaction still gets
// its row: no movement or amounts, the transaction's own currency.
TEST_F(ReciboTransito, AReceiptRowWithoutASettlingMovementTakesTheTransactionsCurrency) {
    srv.Exec("INSERT INTO MO_TIPO (IDENMONE, DESCMONE) VALUES ('US$', 'DOLAR')");
    const int32_t t = Transaccion("RV", "AH", 0, 80);
    srv.Exec("UPDATE CA_TRAN SET CODITIMO = (SELECT MAX(CODITIMO) FROM MO_TIPO) WHERE CODITRAN = " + S(t));
    TConCaj caja;
    caja.Crea_DatosRV(77, t, "Cuota club", 80, "", "", "", false, "", "", "", "", "", "", 0, 0, "", "", "15/03/2025",
                      "Rosa Peña", "Ana Caja", "31/12/2025");
    const auto d = srv.Rows("SELECT CODIMOVI, MONTEFEC, IDENMONE, DESCMONE, COFIFVEN, FECHMOVI FROM TCAMOVI "
                            "WHERE NUMEMAQU = 77",
                            srv.Names().report);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0][0].ToLong(), 0);
    EXPECT_EQ(Num(d[0][1]), 0);
    EXPECT_EQ(d[0][2].ToString() + " " + d[0][3].ToString(), "US$ DOLAR");
    EXPECT_TRUE(d[0][4].IsNull()) << "an expiry without a fiscal receipt is not kept";
    EXPECT_EQ(d[0][5].ToString(), "15/03/2025");
}

// An income receipt looks at the counter first, an expense receipt at the
// relation first.
TEST_F(ReciboTransito, AReceiptChangedOrAnnulledSinceItWasChosenIsRefused) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.clase);
        struct Cambio {
            const char* sql;
            bool cambiado;
        };
        for (const Cambio& x : {Cambio{"UPDATE CA_RELA SET ALAORDEN = 'Otro' WHERE CODIRELA = ", true},
                                Cambio{"UPDATE CA_RELA SET ESTARELA = 'N' WHERE CODIRELA = ", false}}) {
            SCOPED_TRACE(x.sql);
            int32_t r = 0;
            Recibo(c, r);
            Elige(r);
            Cuenta(c.lado);
            srv.Exec(x.sql + S(r));
            usuario->click(f->Bok);
            EXPECT_EQ(Ultimo(), x.cambiado ? c.cambiado : c.anulado);
            EXPECT_EQ(Filas("CA_CMOV"), 0);
            EXPECT_EQ(Filas("CA_CDEM"), 0);
            EXPECT_EQ(Estado(r), x.cambiado ? "A" : "N");
            f->Blimpia_Click();
        }
    }
}

}  // namespace
