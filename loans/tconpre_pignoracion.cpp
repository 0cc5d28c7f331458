// Loan: release of the accounts pledged to a loan once the borrower's own
// certificate covers enough of its balance: the pledge change recorded, the
// released associations kept per activity, the certificate and savings
// pledges countered, the associations deleted and the investment pledges
// removed. All associations go at once, or none.
#include "loans/tconpre.h"

#include <algorithm>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "deposits/tconaho.h"
#include "deposits/tconfon.h"
#include "deposits/tconing.h"
#include "forms/lists.h"
#include "loans/tconpre_int.h"
#include "session/sync_registra.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using Columnas::Escribe;
using Columnas::Lee;
using loans::N;

namespace {

const char* kNotaDesmonta = "DESMONTANDO PIGNORACION DE PRESTAMO";

int32_t Entero(const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); }

bool Es_Fecha(const std::string& t) { return !vb::Trim(t).empty() && Columnas::Es_Fecha(vb::Variant(t)); }

// The loan's associations, in the table's order, optionally of one kind.
void Lee_Asociaciones(ado::Recordset& rs, int32_t prestamo, const char* tipo = nullptr) {
    const std::string filtro = tipo ? std::string(" AND TIPOASOC = '") + tipo + "'" : std::string();
    loans::Abre(rs, "SELECT * FROM PR_ASOC WHERE CODIPRES = " + N(prestamo) + filtro,
                "SELECT * FROM PR_ASOC WHERE CODIPRES = @CODIPRES" + filtro, " @CODIPRES INT",
                " @CODIPRES=" + N(prestamo));
}

// The counter-entries of one kind of pledge ("AP" certificates, "AH" savings).
bool Desmonta(const char* rutina, const char* tipo, const char* tabla, const char* columna, int32_t empresa,
              int32_t usuario, int32_t prestamo, const std::string& fecha, int32_t actividad, bool* completa) {
    return Rutinas::Protege(rutina, [&] {
        ado::Recordset as;
        Lee_Asociaciones(as, prestamo, tipo);
        for (; !as.Eof(); as.MoveNext()) {
            const int32_t cuenta = Entero(as("CODIASOC").Value());
            const std::string base = std::string("SELECT TOP 1 * FROM ") + tabla + " G WHERE G.CODIPRES = ";
            const std::string resto = std::string(" AND ISNULL(G.TIPOPIGN, 1) = 1 AND G.") + columna +
                                      " = %C AND NOT EXISTS (SELECT 1 FROM " + tabla +
                                      " R WHERE R.CODIORIG = G.CODIPIGN)";
            auto con = [&](std::string s, const std::string& valor) {
                const auto k = s.find("%C");
                return s.replace(k, 2, valor);
            };
            ado::Recordset pg;
            loans::Abre(pg, base + N(prestamo) + con(resto, N(cuenta)), base + "@CODIPRES" + con(resto, "@CODICUEN"),
                        " @CODIPRES INT, @CODICUEN INT", " @CODIPRES=" + N(prestamo) + ", @CODICUEN=" + N(cuenta));
            if (pg.Eof()) {
                pg.Close();
                continue;
            }
            const double monto = LVelm::Valor_Numerico(pg("MONTPIGN").Value());
            const std::string desc = LVelm::Valor_Texto(pg("DESCPIGN").Value(), true);
            const int32_t origen = Entero(pg("CODIPIGN").Value());
            pg.Close();
            bool ok = false;
            if (std::string(tipo) == "AP") {
                TConIng ing;
                ok = ing.Aportacion_SpRegistraPign2(0, empresa, cuenta, usuario, fecha, monto, -1, desc, kNotaDesmonta,
                                                    prestamo, -1, origen, vb::Variant(actividad));
            } else {
                TConAho aho;
                ok = aho.Ahorro_SpRegistraPign2(0, empresa, cuenta, usuario, fecha, monto, -1, desc, kNotaDesmonta,
                                                prestamo, -1, origen, vb::Variant(actividad));
            }
            if (!ok && completa) *completa = false;
        }
        as.Close();
    });
}


// The loan type's threshold and the certificate's coverage of the balance at
// the date (resolved and written back); `saldo` below 0: the loan's own
// balance at the date. Errors reach the caller's handler.
bool Cobertura_Alcanza(TConPre& pre, int32_t empresa, int32_t CODIPRES, std::string& fecha, double saldo) {
    ado::Recordset pr;
    const std::string sql =
        "SELECT PR_PRES.CODICERT, ISNULL(PR_TIMO.PORCLIGA, 0) AS PORCLIGA FROM PR_PRES INNER JOIN PR_TIMO ON "
        "PR_PRES.CODITIPO = PR_TIMO.CODITIPO AND ISNULL(PR_PRES.CODITIMO, 0) = ISNULL(PR_TIMO.CODITIMO, 0) WHERE "
        "PR_PRES.CODIPRES = ";
    loans::Abre(pr, sql + N(CODIPRES), sql + "@CODIPRES", " @CODIPRES INT", " @CODIPRES=" + N(CODIPRES));
    if (pr.Eof()) {
        pr.Close();
        return false;
    }
    const double porcentaje = LVelm::Valor_Numerico(pr("PORCLIGA").Value());
    const int32_t certificado = Entero(pr("CODICERT").Value());
    pr.Close();
    if (porcentaje == 0) return false;
    if (!Es_Fecha(fecha)) {
        TConCon cfg;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        fecha = Es_Fecha(cfg.CEMP_FECH) ? cfg.CEMP_FECH : vb::Format(vb::Variant(vb::Today()), "dd/mm/yyyy");
    }
    TConIng ing;
    double disp = 0, tran = 0, pign = 0, mpre = 0, real = 0, bala = 0;
    ing.Aportacion_Balance(empresa, certificado, disp, tran, pign, mpre, fecha, 0, real, 0, 0, 0, false, false,
                           bala);
    const double certificado_bal = disp + tran + pign + mpre;
    const double balance = Rutinas::Redondea(saldo < 0 ? pre.Prestamo_Bala_Afecha(empresa, CODIPRES, fecha) : saldo);
    const std::string dia = vb::Format(Columnas::Fecha_O_Nulo(vb::Variant(fecha)), "mm/dd/yyyy");
    const std::string otras =
        "SELECT SUM(MONTPIGN) AS MONTPIGN FROM QCEPIGN WHERE CODIEMPR = %E AND CODICERT = %C AND FECHPIGN <= %F "
        "AND ((CODIPRES IS NOT NULL AND ESTAPRES = 'A' AND CODIPRES <> %P) OR CODIPRES IS NULL)";
    auto pone = [](std::string s, const std::string& marca, const std::string& valor) {
        for (auto k = s.find(marca); k != std::string::npos; k = s.find(marca, k + valor.size()))
            s.replace(k, marca.size(), valor);
        return s;
    };
    auto llena = [&](const std::string& e, const std::string& c, const std::string& f, const std::string& p) {
        return pone(pone(pone(pone(otras, "%E", e), "%C", c), "%F", f), "%P", p);
    };
    ado::Recordset og;
    loans::Abre(og, llena(N(empresa), N(certificado), "'" + dia + "'", N(CODIPRES)),
                llena("@CODIEMPR", "@CODICERT", "@FECHPIGN", "@CODIPRES"),
                " @CODIEMPR INT, @CODICERT INT, @FECHPIGN DATETIME, @CODIPRES INT",
                " @CODIEMPR=" + N(empresa) + ", @CODICERT=" + N(certificado) + ", @FECHPIGN='" + dia +
                    "', @CODIPRES=" + N(CODIPRES));
    const double otros = og.Eof() ? 0 : LVelm::Valor_Numerico(og("MONTPIGN").Value());
    og.Close();
    double libre = certificado_bal - otros;
    if (libre < 0) libre = 0;
    const double cobertura = balance == 0 ? 99999 : libre / balance * 100;
    return cobertura >= porcentaje;
}

}  // namespace

bool TConPre::Prestamo_CambioRegis_Pignoracion(int32_t empresa, int32_t CODIPRES, int32_t usuario,
                                               const std::string& fecha, forms::ListBox& lista) {
    bool escrita = false;
    Rutinas::Protege("Prestamo_CambioRegis_Pignoracion", [&] {
        escrita = false;
        if (lista.ListCount() == 0) return;
        if (!Rutinas::Select_Existe("SELECT CODIPRES FROM PR_PRES WHERE CODIPRES = " + N(CODIPRES))) return;
        const vb::Variant efectiva = Columnas::Fecha_O_Nulo(vb::Variant(fecha));
        const vb::Variant cambio =
            efectiva.IsNull() ? efectiva : vb::Variant(vb::Date(efectiva.ToDate().serial + vb::TimeNow().serial));
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            const std::string l = lista.List(i);
            const std::string tipo = vb::Trim(vb::Mid(l, 1, 2));
            const int32_t codigo = static_cast<int32_t>(LVelm::Valor_Subcadena(l, 61, 10));
            double monto = Rutinas::Redondea(LVelm::Valor_Subcadena(l, 31, 10));
            std::string accion = vb::Trim(vb::Mid(l, 71, 1));
            vb::Variant cliente, identificador;
            if (tipo == "FO") {
                TConFon fon;
                if (fon.Inversion_Busca(empresa, codigo)) {
                    cliente = fon.FON_CLIE;
                    identificador = vb::Variant(fon.FON_CONT);
                }
            } else if (tipo == "AP") {
                TConIng ing;
                if (ing.Aportacion_Busca(Sesion::Codigo_Empresa, codigo)) {
                    cliente = ing.CER_CLIE;
                    identificador = vb::Variant(ing.CER_IDEN);
                }
            } else if (tipo == "AH") {
                TConAho aho;
                if (aho.Ahorro_Busca(Sesion::Codigo_Empresa, codigo)) {
                    cliente = aho.AHO_CLIE;
                    identificador = vb::Variant(aho.AHO_IDEN);
                }
            }
            int32_t emp = empresa, usu = usuario, pres = CODIPRES;
            std::string origen = "P", estado = "A", kind = tipo;
            vb::Variant fefe = efectiva, fcam = cambio;
            const Columnas::Columna fila[] = {
                {"CODIEMPR", &emp},
                {"CODIUSUA", &usu},
                {"TIPOORIG", &origen, Lee::Texto},
                {"ESTACAMB", &estado, Lee::Texto},
                {"FECHEFEC", &fefe, Lee::Crudo},
                {"FECHCAMB", &fcam, Lee::Crudo},
                {"CODIPRES", &pres},
                {"TIPOPIGN", &kind, Lee::Texto},
                {"MONTPIGN", &monto},
                {"CLIEPIGN", &cliente, Lee::Crudo, Escribe::NuloSiVacio},
                {"IDENCUEN", &identificador, Lee::Crudo, Escribe::NuloSiVacio},
                {"ACCIPIGN", &accion, Lee::Texto},
            };
            Columnas::Guarda_Fila(fila, "SELECT * FROM PR_CAMB WHERE CODICAMB = 0");
            escrita = true;
        }
    });
    return escrita;
}

bool TConPre::Prestamos_ActPignorado(int32_t CODIACTI, forms::ListBox& lista) {
    return Rutinas::Protege("Prestamos_ActPignorado", [&] {
        TDatCon::ConDat().Execute("DELETE FROM PR_ACPI WHERE CODIACTI = " + N(CODIACTI));
        for (int32_t i = 0; i < lista.ListCount(); ++i) {
            const std::string l = lista.List(i);
            int32_t acti = CODIACTI;
            std::string tipo = vb::Trim(vb::Mid(l, 1, 10));
            int32_t codigo = static_cast<int32_t>(LVelm::Valor_Subcadena(l, 11, 10));
            double monto = LVelm::Valor_Subcadena(l, 21, 15);
            const Columnas::Columna fila[] = {
                {"CODIACTI", &acti}, {"TIPOASOC", &tipo, Lee::Texto}, {"CODIASOC", &codigo}, {"MONTGARA", &monto}};
            Columnas::Guarda_Fila(fila, "SELECT * FROM PR_ACPI WHERE 1 = 0");
        }
    });
}

bool TConPre::Prestamo_DesmontaPignAportacion(int32_t empresa, int32_t usuario, int32_t CODIPRES,
                                              const std::string& fecha, int32_t CODIACTI, bool* completa) {
    return Desmonta("Prestamo_DesmontaPignAportacion", "AP", "CE_PIGN", "CODICERT", empresa, usuario, CODIPRES, fecha,
                    CODIACTI, completa);
}

bool TConPre::Prestamo_DesmontaPignAhorros(int32_t empresa, int32_t usuario, int32_t CODIPRES,
                                           const std::string& fecha, int32_t CODIACTI, bool* completa) {
    return Desmonta("Prestamo_DesmontaPignAhorros", "AH", "AH_PIGN", "CODIAHOR", empresa, usuario, CODIPRES, fecha,
                    CODIACTI, completa);
}

bool TConPre::Prestamo_EliminaPign(int32_t empresa, int32_t CODIPRES, int32_t) {
    return Rutinas::Protege("Prestamo_EliminaPign", [&] {
        if (Sesion::Usa_Sincronizacion) {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT CODIINVE FROM FO_PIGN WHERE CODIPRES = " + N(CODIPRES));
            for (; !rs.Eof(); rs.MoveNext()) {
                const vb::Variant inversion = rs("CODIINVE").Value();
                if (!LVelm::Sync_Registra(empresa, "BOR", "FO_PIGN", inversion, true) ||
                    !LVelm::Sync_Registra(empresa, "NUE", "FO_PIGN", inversion, true))
                    vb::Raise(0);
            }
            rs.Close();
        }
        TDatCon::ConDat().Execute("DELETE FROM FO_PIGN WHERE CODIPRES = " + N(CODIPRES));
    });
}

bool TConPre::Prestamo_LiberaGarantizados(int32_t empresa, int32_t usuario, int32_t CODIPRES, std::string& fecha,
                                          forms::ListBox& lista, int32_t CODIACTI, bool* completa) {
    if (completa) *completa = true;
    if (Sesion::Tipo_Sistema != 1) return false;
    bool r = false;
    const bool ok = Rutinas::Protege("Prestamo_LiberaGarantizados", [&] {
        r = true;
        lista.Clear();
        ado::Recordset as;
        Lee_Asociaciones(as, CODIPRES);
        if (as.Eof()) {
            as.Close();
            return;
        }
        as.Close();
        if (!Cobertura_Alcanza(*this, empresa, CODIPRES, fecha, -1)) return;

        Lee_Asociaciones(as, CODIPRES);
        for (; !as.Eof(); as.MoveNext())
            lista.AddItem(Rutinas::Alinea_Izquierda(as("TIPOASOC").Value(), 15) + std::string(15, ' ') +
                          Rutinas::Alinea_Derecha(vb::Variant(vb::Format(as("MONTGARA").Value(), "0.00")), 10) +
                          std::string(20, ' ') + Rutinas::Alinea_Izquierda(as("CODIASOC").Value(), 10) + "B");
        as.Close();
        if (!Prestamo_CambioRegis_Pignoracion(empresa, CODIPRES, usuario, fecha, lista)) {
            Rutinas::Muestra_Mensaje("Error al registrar cambio en pignoración");
            r = false;
            if (completa) *completa = false;
            return;
        }
        lista.Clear();
        Lee_Asociaciones(as, CODIPRES);
        for (; !as.Eof(); as.MoveNext())
            lista.AddItem(Rutinas::Alinea_Izquierda(as("TIPOASOC").Value(), 10) +
                          Rutinas::Alinea_Izquierda(as("CODIASOC").Value(), 10) +
                          Rutinas::Alinea_Izquierda(
                              vb::Variant(LVelm::Valor_Texto(vb::Variant(Rutinas::Redondea(
                                  LVelm::Valor_Numerico(as("MONTGARA").Value()))))),
                              15));
        as.Close();
        auto paso = [&](bool hecho) {
            if (!hecho && completa) *completa = false;
        };
        paso(Prestamos_ActPignorado(CODIACTI, lista));
        paso(Prestamo_DesmontaPignAportacion(empresa, usuario, CODIPRES, fecha, CODIACTI, completa));
        paso(Prestamo_DesmontaPignAhorros(empresa, usuario, CODIPRES, fecha, CODIACTI, completa));
        TDatCon::ConDat().Execute("DELETE FROM PR_ASOC WHERE CODIPRES = " + N(CODIPRES));
        paso(Prestamo_EliminaPign(empresa, CODIPRES, usuario));
    });
    if (!ok) {
        if (completa) *completa = false;
        return false;
    }
    return r;
}

bool TConPre::Prestamo_GarantizadosLiberables(int32_t empresa, int32_t CODIPRES, std::string& fecha, double balance) {
    if (Sesion::Tipo_Sistema != 1) return false;
    bool alcanza = false;
    Rutinas::Protege("Prestamo_GarantizadosLiberables", [&] {
        alcanza = false;
        if (!Rutinas::Select_Existe("SELECT TOP 1 CODIPRES FROM PR_ASOC WHERE CODIPRES = " + N(CODIPRES))) return;
        alcanza = Cobertura_Alcanza(*this, empresa, CODIPRES, fecha, std::max(0.0, balance));
    });
    return alcanza;
}
