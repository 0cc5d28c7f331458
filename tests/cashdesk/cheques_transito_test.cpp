// The cheques deposited into an account that are still in transit: those of
// the closed days with the days their view counted, then the day's deposits
// counted in working days up to the processing date; released, annulled,
// withdrawn and other accounts' cheques are left out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cashdesk/fcamenu.h"
#include "core/data/sesion.h"
#include "forms/form.h"
#include "forms/user.h"
#include "cajero_entorno.h"
#include "support/sesion_prueba.h"

namespace {

class ChequesTransito : public ::testing::Test {
public:
    fixture::TestServer srv;
    fixture::SesionPrueba sesion{srv, true};
    std::shared_ptr<Fcamenu> f;
    int32_t movimiento = 0;

    void SetUp() override {
        prueba_caja::Prepara_Cajero(srv);
        srv.Exec("INSERT INTO CA_PROC (DESCPROC, DIASTRAN, ESTAPROC) VALUES ('Compensación local', 3, 'A')\n"
                 "INSERT INTO AD_LIBR (CODIEMPR, FECHLIBR) VALUES (1, '03/11/2025')");
        f = forms::New<Fcamenu>();
    }
    void TearDown() override {
        if (f && f->IsLoaded()) forms::Unload(*f);
    }
    // A cash movement of the day (or of a closed day) with one cheque.
    void Cheque(const std::string& tabla, const std::string& tipo, int32_t cuenta, const std::string& fecha_movimiento,
                const std::string& estado, const std::string& fecha_cheque, const std::string& numero, double monto) {
        ++movimiento;
        const bool del_dia = tabla == "CA_CMOV";
        srv.Exec(std::string(del_dia ? "SET IDENTITY_INSERT CA_CMOV ON\n" : "") + "INSERT INTO " + tabla +
                 " (CODICMOV, CODIEMPR, CODICAJA, TIPOMOVI, FECHMOVI, ESTAMOVI, CODIELEM) VALUES (" +
                 std::to_string(1000 + movimiento) + ", 1, 1, '" + tipo + "', " + fecha_movimiento + ", '" + estado +
                 "', " + std::to_string(cuenta) + ")" + (del_dia ? "\nSET IDENTITY_INSERT CA_CMOV OFF" : ""));
        srv.Exec("INSERT INTO CA_CDEO (CODICMOV, CODIEMPR, NUMEDOCU, FECHCHEQ, MONTCHEQ, CODIPROC) VALUES (" +
                 std::to_string(1000 + movimiento) + ", 1, '" + numero + "', '" + fecha_cheque + "', " +
                 std::to_string(monto) + ", 1)");
    }
};

TEST_F(ChequesTransito, TheAccountsChequesStillInTransitAreListedWithTheirDays) {
    // Of the day's movements, deposited on 10/03 and read on 12/03: one
    // working day passed (11/03 is a holiday), two to go.
    Cheque("CA_CMOV", "DEAH", 7, "'03/10/2025 09:30'", "A", "09/03/2025", "1002", 1500);
    Cheque("CA_CMOV", "DEAH", 7, "'03/10/2025 10:00'", "A", "09/03/2025", "1001", 20);
    Cheque("CA_CMOV", "DEAH", 7, "'03/06/2025'", "A", "05/03/2025", "0900", 100);   // its transit is over
    Cheque("CA_CMOV", "DEAH", 7, "'03/10/2025'", "N", "09/03/2025", "0901", 100);   // annulled
    Cheque("CA_CMOV", "REAH", 7, "'03/10/2025'", "A", "09/03/2025", "0902", 100);   // not a deposit
    Cheque("CA_CMOV", "DEAH", 8, "'03/10/2025'", "A", "09/03/2025", "0903", 100);   // another account
    Cheque("CA_CMOV", "DEAP", 7, "'03/10/2025'", "A", "09/03/2025", "0904", 100);   // a certificate
    // Of a closed day: deposited yesterday, one day counted; one long released.
    Cheque("CA_HCMOV", "DEAH", 7, "DATEADD(day, -1, GETDATE())", "A", "01/03/2025", "7000", 2500);
    Cheque("CA_HCMOV", "DEAH", 7, "DATEADD(day, -10, GETDATE())", "A", "01/02/2025", "7001", 50);

    f->Documento_Carga(1, 7, "12/03/2025", f->Ltran);
    ASSERT_EQ(f->Ltran.ListCount(), 3);
    const std::string pad(100, ' ');
    auto linea = [&](const std::string& texto, int32_t codigo) {
        std::string l = texto + pad.substr(texto.size());
        const std::string c = std::to_string(codigo);
        return l + c + std::string(10 - c.size(), ' ');
    };
    EXPECT_EQ(f->Ltran.List(0),
              linea("01/03/2025 7000                        2,500.00     1     2", 1008));
    EXPECT_EQ(f->Ltran.List(1), linea("09/03/2025 1001                           20.00     1     2", 1002));
    EXPECT_EQ(f->Ltran.List(2), linea("09/03/2025 1002                        1,500.00     1     2", 1001));

    // The certificate's list reads the same movements of its own kind.
    f->Documento_CargaAp(1, 7, "12/03/2025", f->Ltran);
    ASSERT_EQ(f->Ltran.ListCount(), 1);
    EXPECT_EQ(f->Ltran.List(0).substr(11, 4), "0904");
}

TEST_F(ChequesTransito, AnAccountWithoutChequesGivesAnEmptyList) {
    f->Ltran.AddItem("de antes");
    f->Documento_Carga(1, 7, "12/03/2025", f->Ltran);
    EXPECT_EQ(f->Ltran.ListCount(), 0);
}

}  // namespace
