// The company configuration (AD_CONF) and the cash-desk settings (CA_CONF):
// whole rows loaded and saved back column by column, a missing row, the read
// and write rules that differ from a plain copy, strict columns holding Null.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>

#include "conf_filas.h"
#include "core/data/clave_ajustes.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/text/calendario.h"
#include "entorno.h"
#include "vb/convert.h"
#include "vb/date.h"

namespace {

using prueba::Entorno;
using prueba::Fila;
using prueba::Ref;
using T = TConCon;

const vb::Variant kNulo{vb::Null};

std::string Hoy_Servidor() {
    vb::Date d = LVelm::Fecha_Servidor();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", vb::Day(d), vb::Month(d), vb::Year(d));
    return buf;
}

// Differences between two rows, column by column, as readable text.
std::string Diferencias(const Fila& esperado, const Fila& real) {
    std::string r;
    for (const auto& [col, v] : esperado) {
        auto it = real.find(col);
        if (it == real.end()) r += col + " falta; ";
        else if (!prueba::Igual(it->second, v))
            r += col + ": " + prueba::Muestra(it->second) + " en vez de " + prueba::Muestra(v) + "; ";
    }
    return r;
}

// ---- Company configuration ---------------------------------------------------

// A row read into the record and saved for another company gives the same
// row: every column goes to one variable and comes back from it. The four
// columns never saved stay as the new row got them.
TEST(ConfEmpresa, FilaCompletaCargadaYGuardadaEnOtraEmpresa) {
    Entorno e;
    Fila origen = prueba::Fila_Distinta(e.srv, "AD_CONF", 0);
    origen["CODIEMPR"] = vb::Variant(int32_t(1));
    prueba::Inserta(e.srv, "AD_CONF", origen);
    T r;
    int32_t empresa = 1;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    int32_t otra = 2;
    ASSERT_TRUE(r.Config_Emp_Registra(otra));
    Fila esperado = origen;
    esperado["CODIEMPR"] = vb::Variant(int32_t(2));
    for (const char* col : {"ESTRGEDO", "SECULAVA", "OTROESTA", "ORDEPRES"}) esperado[col] = kNulo;
    EXPECT_EQ(Diferencias(esperado, prueba::Lee(e.srv, "AD_CONF", "CODIEMPR = 2")), "");

    // Columns whose variable is not named after them.
    struct Caso {
        const char* columna;
        Ref ref;
    };
    const Caso casos[] = {
        {"PIGAHMON", &T::PRE_PIAH},      {"COBROANU", &T::PRE_ANULA_ACTI}, {"ORDCUOAD", &T::CEMP_CACODE2},
        {"CONCUOT0", &T::CEMP_CACODE0},  {"CANTCODE", &T::CEMP_CACODE},    {"DIASANO", &T::CEMP_DANO},
        {"TIPOMESE", &T::CEMP_TMES},     {"CONCCODH", &T::CEMP_CODH},      {"MONEUSAR", &T::CEMP_MOUS},
    };
    for (const Caso& c : casos)
        EXPECT_TRUE(prueba::Igual(prueba::Toma(r, c.ref), origen[c.columna])) << c.columna;
    EXPECT_TRUE(prueba::Igual(vb::Variant(r.CEMP_FECH), vb::Variant(vb::DateText(origen["FECHPROC"].ToDate()))));
}

TEST(ConfEmpresa, FilaAusenteDejaElRegistroLimpioConLaFechaDelServidor) {
    Entorno e;
    Fila origen = prueba::Fila_Distinta(e.srv, "AD_CONF", 0);
    origen["CODIEMPR"] = vb::Variant(int32_t(1));
    prueba::Inserta(e.srv, "AD_CONF", origen);
    T r;
    int32_t empresa = 1;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    r.CEMP_IDER = "X";
    // Another company without a row leaves nothing of the first one.
    empresa = 9;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    const std::pair<Ref, vb::Variant> despues[] = {
        {&T::CEMP_METO, "D"},
        {&T::CEMP_TCAL, ""},
        {&T::CEMP_IDER, ""},
        {&T::CEMP_DANO, int16_t(0)},
        {&T::CEMP_MESI, int32_t(0)},
        {&T::CEMP_MOUS, 0.0},
        {&T::CEMP_CODH, kNulo},
        {&T::CEMP_UDEV, kNulo},
        {&T::PRE_PIAH, int16_t(0)},
        {&T::CEMP_NOMR, int16_t(0)},
        {&T::CEMP_NCPEAH, int16_t(0)},
        {&T::CEMP_NCAHPRAC_DEP, int16_t(0)},
        {&T::CEMP_FECH, vb::Variant(Hoy_Servidor())},
    };
    for (const auto& [ref, valor] : despues) {
        vb::Variant real = prueba::Toma(r, ref);
        EXPECT_TRUE(prueba::Igual(real, valor)) << prueba::Muestra(real) << " en vez de " << prueba::Muestra(valor);
    }
    EXPECT_FALSE(r.CEMP_NOMR.IsNull());
}

// Columns read strictly must hold a value in any usable row.
std::string Fila_Minima(int32_t empresa, const std::string& extra_columnas, const std::string& extra_valores) {
    return "INSERT INTO AD_CONF (CODIEMPR, TIPOCALC, TIPOACUE, TIPOMESE, DIASANO, MESEINTI, DIASSENT, CALCDOMI, "
           "REDOCUOT, TIPOMETO, TIPOMORA, MORADIRE, PRIMINTE, PRIMMORA, CAINPRVE, RECIUNIF, IDENRECI, DIASANOI, "
           "TIPOMESEI, AUTOCONT, AUTOSECI, RASTTIPC, RASTTIPT" + extra_columnas + ") VALUES (" +
           std::to_string(empresa) +
           ", 'F', 'A', 'C', 360, 1, 1, 0, 0, 'PC', 'M', 0, 0, 0, 0, 0, 'RC', 365, 'R', 0, 0, 1, 2" +
           extra_valores + ")";
}

TEST(ConfEmpresa, ReglasDeLectura) {
    struct Caso {
        const char* descripcion;
        const char* columna;
        const char* valor;  // SQL literal
        Ref ref;
        vb::Variant esperado;
    };
    const Caso casos[] = {
        {"fecha de proceso guardada", "FECHPROC", "'03/15/2024'", &T::CEMP_FECH, "15/03/2024"},
        {"fecha de proceso Null: la del servidor", "FECHPROC", "NULL", &T::CEMP_FECH, vb::Variant(Hoy_Servidor())},
        {"REDAMONE Null lee 0", "REDAMONE", "NULL", &T::CEMP_REMO, int16_t(0)},
        {"REDAMONE 1", "REDAMONE", "1", &T::CEMP_REMO, int16_t(1)},
        {"MONEUSAR 25", "MONEUSAR", "25", &T::CEMP_MOUS, 25.0},
        {"solo si no es Null: Null deja 0", "ENCKAHOR", "NULL", &T::CEMP_ENAH, int16_t(0)},
        {"concepto numérico Null lee el número 0", "CONCPEAH", "NULL", &T::CEMP_NCPEAH, int16_t(0)},
        {"concepto Null queda Null", "CONCCODH", "NULL", &T::CEMP_CODH, kNulo},
        {"concepto guardado tal cual", "CONCCODH", "41", &T::CEMP_CODH, int32_t(41)},
        {"texto recortado", "TIPORESU", "'  RX  '", &T::CEMP_TIRC, "RX"},
        {"texto sin recortar", "REVITASA", "' R '", &T::CEMP_REVT, " R "},
        {"número Null lee 0", "CUOTREST", "NULL", &T::CEMP_CUOTASARESTAR, int32_t(0)},
        {"fecha en un texto", "ULTIACAH", "'01/31/2024'", &T::CEMP_ULAC, "31/01/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Entorno e;
        e.srv.Exec(Fila_Minima(1, std::string(", ") + c.columna, std::string(", ") + c.valor));
        T r;
        int32_t empresa = 1;
        ASSERT_TRUE(r.Config_Emp_Busca(empresa));
        vb::Variant real = prueba::Toma(r, c.ref);
        EXPECT_TRUE(prueba::Igual(real, c.esperado)) << prueba::Muestra(real);
        EXPECT_FALSE(real.IsNull() != c.esperado.IsNull());
    }
}

// A Null in a strict column goes to the shared handler ("Valor de Campo no es
// VALIDO."); when it says leave, the load answers false with what it read so
// far and no server-date default.
TEST(ConfEmpresa, NuloEnColumnaEstrictaPasaPorElManejador) {
    for (const char* columna : {"DIASANO", "TIPOMETO", "IDENRECI"}) {
        SCOPED_TRACE(columna);
        Entorno e;
        e.srv.Exec(Fila_Minima(1, "", ""));
        e.srv.Exec(std::string("UPDATE AD_CONF SET ") + columna + " = NULL");
        e.usuario->answer(forms::vbYes);
        T r;
        int32_t empresa = 1;
        EXPECT_FALSE(r.Config_Emp_Busca(empresa));
        EXPECT_EQ(r.CEMP_TCAL, "F");  // the first column was read
        EXPECT_EQ(r.CEMP_FECH, "");
        bool visto = false;
        for (const std::string& m : e.Mensajes()) visto = visto || m.find("Valor de Campo no es VALIDO.") != std::string::npos;
        EXPECT_TRUE(visto);
    }
}

TEST(ConfEmpresa, ConParametrosLeeLaMismaFila) {
    Entorno e;
    e.srv.Exec(Fila_Minima(4, ", CUOTREST", ", 12"));
    Sesion::Usa_Parametros = true;
    T r;
    int32_t empresa = 4;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    EXPECT_EQ(r.CEMP_DANO, 360);
    EXPECT_EQ(r.CEMP_CUOTASARESTAR, 12);
}

TEST(ConfEmpresa, ReglasDeEscritura) {
    Entorno e;
    Fila base = prueba::Fila_Distinta(e.srv, "AD_CONF", 0);
    base["CODIEMPR"] = vb::Variant(int32_t(1));
    base["FECHPROC"] = vb::Variant(vb::DateSerial(2024, 3, 15));
    base["ULTIACAH"] = vb::Variant(vb::DateSerial(2024, 2, 1));
    base["OTROESTA"] = vb::Variant(int32_t(7));
    base["ESTRGEDO"] = vb::Variant("EG");
    base["CUENCAEX"] = vb::Variant(int32_t(55));
    prueba::Inserta(e.srv, "AD_CONF", base);
    T r;
    int32_t empresa = 1;
    ASSERT_TRUE(r.Config_Emp_Busca(empresa));
    auto fila = [&] { return prueba::Lee(e.srv, "AD_CONF", "CODIEMPR = 1"); };
    struct Caso {
        const char* descripcion;
        std::function<void(T&)> cambia;
        const char* columna;
        vb::Variant esperado;
    };
    const Caso casos[] = {
        {"la fecha de proceso de una fila existente no se mueve", [](T& t) { t.CEMP_FECH = "20/03/2024"; },
         "FECHPROC", vb::DateSerial(2024, 3, 15)},
        {"ULTIACAH vacío se conserva", [](T& t) { t.CEMP_ULAC = ""; }, "ULTIACAH", vb::DateSerial(2024, 2, 1)},
        {"ULTIACAH que no es fecha se conserva", [](T& t) { t.CEMP_ULAC = "ayer"; }, "ULTIACAH",
         vb::DateSerial(2024, 2, 1)},
        {"ULTIACAH con fecha se escribe", [](T& t) { t.CEMP_ULAC = "15/03/2024"; }, "ULTIACAH",
         vb::DateSerial(2024, 3, 15)},
        {"cuenta 0 guarda Null", [](T& t) { t.CEMP_CCEX = 0; }, "CUENCAEX", kNulo},
        {"cuenta negativa guarda Null", [](T& t) { t.CEMP_CCEX = -5; }, "CUENCAEX", kNulo},
        {"cuenta positiva se guarda", [](T& t) { t.CEMP_CCEX = 1203; }, "CUENCAEX", int32_t(1203)},
        {"OTROESTA no se escribe", [](T& t) { t.CEMP_OTROESTA = 99; }, "OTROESTA", int32_t(7)},
        {"ESTRGEDO no se escribe", [](T& t) { t.CEMP_ESTRGEDO = "otra"; }, "ESTRGEDO", "EG"},
        {"texto vacío se guarda vacío, no Null", [](T& t) { t.CEMP_REVT = ""; }, "REVITASA", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        T copia = r;
        c.cambia(copia);
        ASSERT_TRUE(copia.Config_Emp_Registra(empresa));
        vb::Variant real = fila()[c.columna];
        EXPECT_TRUE(prueba::Igual(real, c.esperado) && real.IsNull() == c.esperado.IsNull()) << prueba::Muestra(real);
    }
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM AD_CONF")), 1);

    // A new company gets its business date from the record.
    T nueva;
    nueva.CEMP_FECH = "10/05/2024";
    int32_t otra = 5;
    ASSERT_TRUE(nueva.Config_Emp_Registra(otra));
    EXPECT_TRUE(prueba::Igual(prueba::Lee(e.srv, "AD_CONF", "CODIEMPR = 5")["FECHPROC"], vb::DateSerial(2024, 5, 10)));
}

TEST(ConfEmpresa, FechaDeProcesoActualiza) {
    Entorno e;
    e.srv.Exec(Fila_Minima(1, ", FECHPROC", ", '03/15/2024'"));
    T r;
    EXPECT_TRUE(r.Config_Emp_FechaProcesoActualiza(1, "16/03/2024"));
    EXPECT_TRUE(prueba::Igual(e.srv.Value("SELECT FECHPROC FROM AD_CONF WHERE CODIEMPR = 1"), vb::DateSerial(2024, 3, 16)));
    EXPECT_FALSE(r.Config_Emp_FechaProcesoActualiza(2, "16/03/2024"));  // no row
    // A text that is no date never wipes the business date.
    e.usuario->answer(forms::vbYes);
    EXPECT_FALSE(r.Config_Emp_FechaProcesoActualiza(1, "mañana"));
    EXPECT_TRUE(prueba::Igual(e.srv.Value("SELECT FECHPROC FROM AD_CONF WHERE CODIEMPR = 1"), vb::DateSerial(2024, 3, 16)));
}

// The configuration read is kept while it cannot have changed: whatever way
// a row is written, the next read sees it; a rollback undoes what it showed.
TEST(ConfEmpresa, EscrituraVistaPorLaLecturaSiguiente) {
    Entorno e;
    e.srv.Exec(Fila_Minima(1, "", ""));
    e.srv.Exec(Fila_Minima(2, "", ""));
    auto dias = [](int32_t empresa) {
        T r;
        EXPECT_TRUE(r.Config_Emp_Busca(empresa));
        return r.CEMP_DANO;
    };
    ado::Connection& propia = TDatCon::ConDat();
    ado::Connection otra = e.srv.Connect();
    const std::string archivo = e.srv.Root() + "/" + e.srv.Server() + "/" + e.srv.Names().main + ".db";
    auto update = [](int16_t d) { return "UPDATE AD_CONF SET DIASANO = " + std::to_string(d) + " WHERE CODIEMPR = 1"; };
    struct Caso {
        const char* como;
        std::function<void(int16_t)> escribe;
    };
    const Caso casos[] = {
        {"por el registro",
         [](int16_t d) {
             T r;
             int32_t empresa = 1;
             ASSERT_TRUE(r.Config_Emp_Busca(empresa));
             r.CEMP_DANO = d;
             ASSERT_TRUE(r.Config_Emp_Registra(empresa));
         }},
        {"en la conexión de la empresa", [&](int16_t d) { propia.Execute(update(d)); }},
        {"en otra conexión", [&](int16_t d) { otra.Execute(update(d)); }},
        {"por otro programa",
         [&](int16_t d) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(archivo.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, update(d).c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
             sqlite3_close(db);
         }},
        {"fila borrada y vuelta a insertar",
         [&](int16_t d) {
             propia.Execute("DELETE FROM AD_CONF WHERE CODIEMPR = 1");
             propia.Execute(Fila_Minima(1, "", ""));
             propia.Execute(update(d));
         }},
    };
    int16_t d = 300;
    for (const Caso& c : casos) {
        dias(1);
        dias(1);
        c.escribe(++d);
        EXPECT_EQ(dias(1), d) << c.como;
        EXPECT_EQ(dias(2), 360) << c.como;
    }
    // A new business date is the next read's.
    T r;
    ASSERT_TRUE(r.Config_Emp_FechaProcesoActualiza(1, "16/03/2024"));
    int32_t uno = 1;
    ASSERT_TRUE(r.Config_Emp_Busca(uno));
    EXPECT_EQ(r.CEMP_FECH, "16/03/2024");

    // Read inside a transaction, then rolled back: whole, or to a savepoint.
    propia.BeginTrans();
    propia.Execute(update(999));
    EXPECT_EQ(dias(1), 999);
    propia.RollbackTrans();
    EXPECT_EQ(dias(1), d);
    propia.BeginTrans();
    propia.Execute("SAVE TRANSACTION antes");
    propia.Execute(update(998));
    EXPECT_EQ(dias(1), 998);
    propia.Execute("ROLLBACK TRANSACTION antes");
    EXPECT_EQ(dias(1), d);
    propia.CommitTrans();

    // A row gone is no longer found: the record is left clear.
    otra.Execute("DELETE FROM AD_CONF WHERE CODIEMPR = 1");
    EXPECT_EQ(dias(1), 0);
}

// The company read is kept while it cannot have changed: whatever way its
// row is written, the next read sees it; a rollback undoes what it showed; a
// read on another connection is that connection's.
TEST(ConfEmpresa, EmpresaLeidaVeLaEscrituraSiguiente) {
    Entorno e;
    e.srv.Exec("INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('UNO', 'Primera')\n"
               "INSERT INTO AD_EMPR (IDENEMPR, NOMBEMPR) VALUES ('DOS', 'Segunda')");
    ado::Connection& propia = TDatCon::ConDat();
    ado::Connection otra = e.srv.Connect();
    auto nombre = [](int32_t empresa, ado::Connection* con = nullptr) {
        T r;
        return r.Empresa_Busca(vb::Variant(empresa), con) ? r.EMPR_NOM : std::string("(no está)");
    };
    const std::string archivo = e.srv.Root() + "/" + e.srv.Server() + "/" + e.srv.Names().main + ".db";
    auto update = [](const std::string& n) { return "UPDATE AD_EMPR SET NOMBEMPR = '" + n + "' WHERE CODIEMPR = 1"; };
    struct Caso {
        const char* como;
        std::function<void(const std::string&)> escribe;
    };
    const Caso casos[] = {
        {"por el registro",
         [](const std::string& n) {
             T r;
             ASSERT_TRUE(r.Empresa_Busca(vb::Variant(int32_t(1))));
             r.EMPR_NOM = n;
             ASSERT_TRUE(r.Empresa_Registra(1));
         }},
        {"en la conexión de la empresa", [&](const std::string& n) { propia.Execute(update(n)); }},
        {"en otra conexión", [&](const std::string& n) { otra.Execute(update(n)); }},
        {"por otro programa",
         [&](const std::string& n) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(archivo.c_str(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, update(n).c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
             sqlite3_close(db);
         }},
        {"fila borrada y vuelta a insertar",
         [&](const std::string& n) {
             propia.Execute("DELETE FROM AD_EMPR WHERE CODIEMPR = 1");
             propia.Execute("SET IDENTITY_INSERT AD_EMPR ON");
             propia.Execute("INSERT INTO AD_EMPR (CODIEMPR, IDENEMPR, NOMBEMPR) VALUES (1, 'UNO', '" + n + "')");
             propia.Execute("SET IDENTITY_INSERT AD_EMPR OFF");
         }},
    };
    int k = 0;
    for (const Caso& c : casos) {
        nombre(1);
        nombre(1);
        const std::string n = "Nombre " + std::to_string(++k);
        c.escribe(n);
        EXPECT_EQ(nombre(1), n) << c.como;
        EXPECT_EQ(nombre(2), "Segunda") << c.como;
        EXPECT_EQ(nombre(1, &otra), n) << c.como;
    }
    const std::string ultimo = nombre(1);

    // Read inside a transaction, then rolled back: whole, or to a savepoint.
    propia.BeginTrans();
    propia.Execute(update("Provisional"));
    EXPECT_EQ(nombre(1), "Provisional");
    EXPECT_EQ(nombre(1, &otra), ultimo);  // not committed: the other connection still sees the old one
    propia.RollbackTrans();
    EXPECT_EQ(nombre(1), ultimo);
    propia.BeginTrans();
    propia.Execute("SAVE TRANSACTION antes");
    propia.Execute(update("Provisional 2"));
    EXPECT_EQ(nombre(1), "Provisional 2");
    propia.Execute("ROLLBACK TRANSACTION antes");
    EXPECT_EQ(nombre(1), ultimo);
    propia.CommitTrans();

    // A row gone is no longer found.
    otra.Execute("DELETE FROM AD_EMPR WHERE CODIEMPR = 1");
    EXPECT_EQ(nombre(1), "(no está)");
    EXPECT_EQ(nombre(2), "Segunda");
}

TEST(ConfEmpresa, DiasDelAnoParaElCalendario) {
    Entorno e;
    e.srv.Exec(Fila_Minima(1, "", ""));
    e.srv.Exec(Fila_Minima(2, "", ""));
    e.srv.Exec("UPDATE AD_CONF SET DIASANO = 0 WHERE CODIEMPR = 2");
    T::Registra_Lectores_Configuracion();
    EXPECT_TRUE(Rutinas::Valida_DiaAno(1));
    EXPECT_FALSE(Rutinas::Valida_DiaAno(2));
    Rutinas::Establece_Carga_Dias_Ano(nullptr);
}

// ---- Cash-desk settings -------------------------------------------------------

TEST(ConfCaja, FilaCompletaCargadaYGuardadaEnOtraEmpresa) {
    Entorno e;
    Fila origen = prueba::Fila_Distinta(e.srv, "CA_CONF", 0);
    origen["CODIEMPR"] = vb::Variant(int32_t(1));
    origen["HORATASA"] = vb::Variant("17:30");
    prueba::Inserta(e.srv, "CA_CONF", origen);
    T r;
    ASSERT_TRUE(r.Config_Caj_Busca(1));
    EXPECT_EQ(r.CAJ_HOTA, "17:30");
    ASSERT_TRUE(r.Config_Caj_Registra(2));
    Fila esperado = origen;
    esperado["CODIEMPR"] = vb::Variant(int32_t(2));
    EXPECT_EQ(Diferencias(esperado, prueba::Lee(e.srv, "CA_CONF", "CODIEMPR = 2")), "");
    // A second save changes that row.
    r.CAJ_TREF = 1;
    ASSERT_TRUE(r.Config_Caj_Registra(2));
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT COUNT(*) FROM CA_CONF WHERE CODIEMPR = 2")), 1);
    EXPECT_EQ(vb::CLng(e.srv.Value("SELECT TRANEFEC FROM CA_CONF WHERE CODIEMPR = 2")), 1);
}

TEST(ConfCaja, FilaAusenteYReglasDeLectura) {
    Entorno e;
    T r;
    r.CAJ_TIMO = vb::Variant(int32_t(3));
    r.CAJ_LETE = "x";
    ASSERT_TRUE(r.Config_Caj_Busca(9));
    EXPECT_TRUE(r.CAJ_TIMO.IsNull());
    EXPECT_EQ(r.CAJ_LETE, "");

    struct Caso {
        const char* descripcion;
        const char* columnas;
        const char* valores;
        Ref ref;
        vb::Variant esperado;
    };
    const Caso casos[] = {
        {"moneda Null lee 0, no Null", "CODITIMO", "NULL", &T::CAJ_TIMO, int16_t(0)},
        {"hora válida tal como está", "HORATASA", "'9:05'", &T::CAJ_HOTA, "9:05"},
        {"hora que no es hora queda vacía", "HORATASA", "'tarde'", &T::CAJ_HOTA, ""},
        {"monto con centavos sin redondear", "MONTEQUI", "1234.567", &T::CAJ_MOEQ, 1234.567},
        {"texto sin recortar", "LETRTREF", "' RTE '", &T::CAJ_LETE, " RTE "},
        {"entero Null lee 0", "LAVTRCAN", "NULL", &T::CAJ_LAVTRCAN, int32_t(0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        e.srv.Exec("DELETE FROM CA_CONF");
        e.srv.Exec(std::string("INSERT INTO CA_CONF (CODIEMPR, ") + c.columnas + ") VALUES (1, " + c.valores + ")");
        T t;
        ASSERT_TRUE(t.Config_Caj_Busca(1));
        vb::Variant real = prueba::Toma(t, c.ref);
        EXPECT_TRUE(prueba::Igual(real, c.esperado) && !real.IsNull()) << prueba::Muestra(real);
    }
}

// A value that does not fit its setting goes to the shared handler; when it
// says leave, the load answers false and keeps what it read before.
TEST(ConfCaja, ValorQueNoCabeEnSuTipoPasaPorElManejador) {
    Entorno e;
    // the server refuses 40000 in a smallint: the file is written past it, as a
    // database changed by another tool would be
    std::string file = e.srv.Root() + "/" + e.srv.Server() + "/" + e.srv.Names().main + ".db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO CA_CONF (CODIEMPR, TRANEFEC, MONTEQUI, LAVTRAHO) VALUES (1, 1, 500, 40000)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    e.usuario->answer(forms::vbYes);
    T r;
    EXPECT_FALSE(r.Config_Caj_Busca(1));
    EXPECT_EQ(r.CAJ_TREF, 1);
    EXPECT_EQ(r.CAJ_MOEQ, 500.0);
    EXPECT_EQ(r.CAJ_LAVTRAHO, 0);
    EXPECT_EQ(r.CAJ_LAVTRCAN, 0);
}

}  // namespace
