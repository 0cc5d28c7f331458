#pragma once
// A collector's batch ready for the import run, for the tests of the group
// collection: the company, the users, the collector with its cash box, the
// upload row of workstation 7 and batches 44 and 45, and helpers that add
// loans, batch rows and the accounts a posting needs.
#include <cstdint>
#include <string>

#include "cashdesk/fcamenu.h"
#include "collections/fadmpri.h"
#include "startup_entorno.h"
#include "support/sesion_prueba.h"

namespace lote_prueba {

// A collector's batch 44 (and another, 45) ready for the import run.
struct Escenario {
    Escenario() {
        Cobros::Registra_Ventanas();
        Caja_Ventanas::Registra_Ventanas();
        run.Empresa();
        run.Usuario("COBROS", "clave-1");
        const int32_t cajero = run.Usuario("CAJERA", "clave-2");
        run.srv.Exec(
            "INSERT INTO CA_CAJA (CODIEMPR, CODISUCU, IDENCAJA, DESCCAJA, ESTACAJA, FECHCAJA, SECUCUAD) "
            "VALUES (1, 1, 'C01', 'Caja del cobrador', 'A', '03/14/2025', 4)\n"
            "INSERT INTO CA_CAJE (CODIEMPR, CODIUSUA, CODISUCU, IDENCAJE) VALUES (1, " + std::to_string(cajero) +
            ", 1, 'CJ7')\n"
            "INSERT INTO CA_CARE (CODICAJA, CODICAJE) VALUES (1, 1)\n"
            "INSERT INTO PR_COBR (CODIEMPR, IDENCOBR, CODICAJA, IDENTRAN, ESTACOBR, DESCCOBR) "
            "VALUES (1, 'COB', 1, 'C01', 'A', 'Cobrador de la ruta')\n"
            "INSERT INTO TPRPDA_CARGA (NUMEROMAQUINA, CODIEMPR, ESTADO) VALUES (7, 1, 'A')");
        run.srv.Exec("INSERT INTO AD_PDAF (NOMBBDAT, NOMBSERV, NOMBEMPR, CODIEMPR) VALUES ('" + run.srv.Names().main +
                     "', '" + run.srv.Server() + "', 'Empresa', 1)");
        fixture::Inserta_Con_Codigos(run.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA, "
                                     "COBRCOGR, SUCUCOGR", "(44, 1, '000001', 'P', 7, 1, 1)");
        fixture::Inserta_Con_Codigos(run.srv, "PR_COGR", "CODICOGR, CODIEMPR, NUMECOGR, ESTACOGR, NUMEROMAQUINA, "
                                     "COBRCOGR, SUCUCOGR", "(45, 1, '000002', 'P', 7, 1, 1)");
    }
    // An active loan that loads; its code.
    int32_t Prestamo(const std::string& numero, double balance, const std::string& estado = "A") {
        run.srv.Exec(
            "INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, NUMECONT, RASTINTE, INTEBASE, PORCINTE, PORCCOMI, "
            "PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, BALAULPA, CANTCUOT, FORMPAGO, "
            "MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, LINECRED, MONTADIC, BALAMDIS) VALUES "
            "(1, 1, 1, '" + numero + "', 0, 0, 18, 0, 5, 'F', 'M', 'C', 500, 0, " + std::to_string(balance) +
            ", 0, 12, 'M', 6000, 6000, 0, 30, '" + estado + "', '01/15/2025', 0, 0, 0)");
        return static_cast<int32_t>(run.srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
    }
    void Fila(int32_t grupo, int32_t prestamo, const std::string& recibo, const std::string& estado = "A",
              const std::string& intercvr = "NULL", double monto = 500, int cancedia = 0) {
        run.srv.Exec("INSERT INTO PR_CGDE (CODIEMPR, CODICOGR, CODIPRES, MONTPAGO, ESTADETA, NUMERPDA, REFECOGR, "
                     "INTERCVR, CANCEDIA) VALUES (1, " + std::to_string(grupo) + ", " + std::to_string(prestamo) + ", " +
                     std::to_string(monto) + ", '" + estado + "', '" + recibo + "', '" + recibo + "', " + intercvr +
                     ", " + std::to_string(cancedia) + ")");
    }
    // The ledger accounts a teller's loan posting needs: the box's cash
    // account, the loan type's capital, interest and late-charge accounts, and bills.
    void Cuentas() {
        run.srv.Exec("UPDATE AD_CONF SET TIPOMETO = 'P'\nUPDATE CA_CAJA SET CODICUEN = 1\n"
                     "INSERT INTO PR_TIPO (CODIEMPR, IDENTIPO, DESCTIPO, CODITIPR, DESCMONT, DIASPAGO, ESTATIPO) "
                     "VALUES (1, 'CON', 'Consumo', 1, 1, 15, 'A')\n"
                     "INSERT INTO PR_TIMO (CODITIPO, CODITIMO, MAXIINTB, MAXIINTE, MAXICOMI, MAXIMORA, MINIINTB, "
                     "MINIINTE, MINICOMI, MINIMORA, CAPIVIGE, CAPIVEN1, CAPIVEN2, INTEVIGE, INTEVEN1, INTEVEN2, "
                     "MORAVIGE, MORAVEN1, MORAVEN2) VALUES (1, NULL, 99, 99, 99, 99, 0, 0, 0, 0, 2, 2, 2, 3, 3, 3, 4, 4, "
                     "4)");
        for (const char* c : {"'1101', 'CAJA'", "'1201', 'PRESTAMOS'", "'4101', 'INTERESES'", "'4102', 'MORA'"})
            run.srv.Exec(std::string("INSERT INTO CO_CUEN (CODIEMPR, IDENCUEN, NOMBCUEN) VALUES (1, ") + c + ")");
        for (const char* d : {"1000", "500", "100", "50", "25", "10", "5", "1"})
            run.srv.Exec(std::string("INSERT INTO CA_TIDI (EQUIVALE, NOSIGNIF, TIDIBILL) VALUES (") + d + ", 0, 1)");
    }
    // An active loan of 3,000.00 with three instalments of 1,000.00: two overdue at the box date, one to come.
    int32_t Prestamo_Con_Cuotas(const std::string& numero) {
        run.srv.Exec("INSERT INTO PR_PRES (CODIEMPR, CODISUCU, CODICLIE, CODITIPO, NUMECONT, RASTINTE, INTEBASE, "
                     "PORCINTE, PORCCOMI, PORCMORA, TIPOCALC, TIPOACUE, TIPOMORA, CUOTMENS, CUOTCAPI, BALAACTU, "
                     "BALAULPA, CANTCUOT, FORMPAGO, MONTPRES, MONTAPRO, DIASGRAC, DIASCUOT, ESTAPRES, FECHINIC, "
                     "LINECRED, MONTADIC, BALAMDIS, FECHVENC) VALUES (1, 1, 1, 1, '" + numero + "', 0, 0, 24, 0, 5, "
                     "'S', 'C', 'C', 1200, 1000, 3000, 0, 3, 'M', 3000, 3000, 0, 15, 'A', '12/15/2024', 0, 0, 0, "
                     "'04/15/2025')");
        const auto codigo = static_cast<int32_t>(run.srv.Value("SELECT MAX(CODIPRES) FROM PR_PRES").ToLong());
        const char* cuotas[][3] = {{"01/15/2025", "200", "25"}, {"02/15/2025", "180", "0"}, {"04/15/2025", "160", "0"}};
        for (int i = 0; i < 3; ++i)
            run.srv.Exec("INSERT INTO PR_PRTA (CODIEMPR, CODIPRES, NUMECUOT, SECUPAGO, TIPOCUOT, ESTACUOT, FECHCUOT, "
                         "CAPICUOT, INTECUOT, ACUMINTE, ACUMMORA, DCAPICUOT, DINTECUOT, DCOMICUOT, MORACUOT, CAPIOTRO, "
                         "DCAPIOTRO, SEGUCUOT, DSEGUCUOT, OTROCUOT, DOTROCUOT, ACUMCOMI, COMICUOT, DEBICRED) VALUES (1, " +
                         std::to_string(codigo) + ", " + std::to_string(i + 1) + ", " + std::to_string(i + 1) +
                         ", 'P', 'A', '" + cuotas[i][0] + "', 1000, " + cuotas[i][1] + ", " + cuotas[i][1] + ", " +
                         cuotas[i][2] + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        return codigo;
    }
    int Corre() { return run.Ejecuta("COBROS,clave-1,1,C01,9,44,7").value_or(-1); }
    // The concept and accounts a posting needs, with or without part payments of an instalment.
    void Prepara(bool abonos) {
        Concepto();
        Cuentas();
        if (abonos) run.srv.Exec("UPDATE AD_CONF SET PERMABCU = 1");
    }
    // A concept for handheld charges with its ledger account, and a customer for the loans.
    void Concepto() {
        run.srv.Exec("INSERT INTO GE_CLIE (NOMBCLIE, APELCLI1, APELCLI2) VALUES ('Ana', 'Pérez', 'Gil')\n"
                     "INSERT INTO GE_CONC (CODIEMPR, DESCCONC, TIPOCONC, ORIGCONC, CUENCONC, DESGCUEN) "
                     "VALUES (1, 'Cobros por SmartPhone', 'PR', 'CA', 77, 0)\n"
                     "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, "
                     "CALCDOMI, REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, "
                     "IDENRECI, DIASANOI, TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT, FECHPROC, PRESCPDA) "
                     "VALUES (1, 'S', 'T', 'C', 365, 1, 1, 0, 0, 'D', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2, "
                     "'03/14/2025', 1)");
    }

    arranque::Corrida run;
};


}  // namespace lote_prueba
