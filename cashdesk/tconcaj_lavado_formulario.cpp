// The large-cash report form: one row of the report database's TCALAVA per
// record and work number (the institution, the client and the beneficiary,
// the person who performed the operation, the client's operations of the
// day with their counters and products, the regulator's operation and account
// codes), and its printing by the record's flags and the cash-desk settings.
#include "cashdesk/tconcaj.h"

#include <string>
#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "customers/tconcli.h"
#include "loans/tconpge.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

std::string Texto(ado::Recordset& rs, const char* c) { return LVelm::Valor_Texto(rs(c).Value()); }
int32_t Entero(ado::Recordset& rs, const char* c) { return static_cast<int32_t>(LVelm::Valor_Numerico(rs(c).Value())); }

// The row being built, with the column sizes of TCALAVA for the cut texts.
struct Fila {
    ado::Recordset& rs;
    void Pon(const std::string& c, const vb::Variant& v) { rs(c).Value(v); }
    void Texto(const std::string& c, const std::string& v, int32_t ancho) { rs(c).Value(vb::Variant(vb::Left(v, ancho))); }
};

// What the listed operations add up to.
struct Listado {
    int32_t lineas = -1;
    double total = 0;
    int32_t deposito = 0, retiros = 0, apertura = 0, compdivi = 0, ventcheq = 0, tranbanc = 0;
    int16_t deponoct = 0;
    std::string ahorros, inversi, prestam, otros;
};

void Agrega(std::string& lista, const std::string& documento) {
    const std::string d = vb::Trim(documento);
    if (d.empty()) return;
    if (vb::InStr(lista + ",", "," + d + ",") > 0) return;
    lista += "," + d;
}

// One line of the form: the client's name in 50, the kind in 2, the document
// in 14 and the amount in 15 ("* NULO *" for an operation not active).
std::string Linea(int32_t cliente, const std::string& tipo, const std::string& documento, double monto, bool activo) {
    TConCli cli;
    cli.Cliente_Busca(cliente);
    const std::string nombre = cli.CLI_NOM + " " + cli.CLI_APE + " " + cli.CLI_APE2;
    const std::string importe = activo ? vb::Format(vb::Variant(monto), "#,###,##0.00") : std::string("* NULO *");
    return Rutinas::Alinea_Izquierda(vb::Variant(nombre), 50) + " " + Rutinas::Alinea_Izquierda(vb::Variant(tipo), 2) +
           " " + Rutinas::Alinea_Izquierda(vb::Variant(documento), 14) +
           Rutinas::Alinea_Derecha(vb::Variant(importe), 15);
}

// The client block (prefix "" for the client, "B" for the beneficiary).
void Bloque_Cliente(Fila& f, const std::string& b, int32_t cliente) {
    ado::Recordset c = catalogs::Abre("SELECT * FROM QGECLIE WHERE CODICLIE = " + N(cliente));
    if (!c.Eof()) {
        const std::string nombre = Texto(c, "NOMBCLIE");
        const std::string primero = Rutinas::Primera_Palabra(nombre);
        const std::string nomb1 = vb::Len(primero) > 2 ? primero : nombre;
        f.Texto(b + "TIPOCLIE", Texto(c, "TIPOCLIE"), 1);
        f.Texto(b + "NOMBCLI1", nomb1, 60);
        f.Texto(b + "NOMBCLI2", vb::Trim(vb::Mid(nombre, vb::Len(nomb1) + 1)), 60);
        for (const char* col : {"APELCLI1", "APELCLI2", "PASACLIE", "RNCCLIE"}) f.Texto(b + col, Texto(c, col), 60);
        f.Texto(b + "SEXOCLIE", Texto(c, "SEXOCLIE"), 1);
        f.Pon(b + "FECHNACI", c("FECHNACI").Value());
        f.Texto(b + "CEDUCLIE", Texto(c, "CEDUCLIE"), 13);
        for (const char* col : {"DESCACCO", "DIRECLIE", "DIREREFE", "DIREOTRA"}) f.Texto(b + col, Texto(c, col), 250);
        for (const char* col : {"DESCPAIS", "DESCPROV", "DESCMUNI", "DESCSECT", "DESCENSA", "DESCDIMU", "DESCTDEU"})
            f.Texto(b + col, Texto(c, col), 60);
        f.Texto(b + "NACICLIE", Texto(c, "DESCNACI"), 60);
        f.Texto(b + "IDENPROV", Texto(c, "IDENPROV"), 10);
        f.Texto(b + "IDENTDEU", Texto(c, "IDENTDEU"), 10);
        // One phone of each kind, by its type's description; a later one
        // of the same kind wins.
        ado::Recordset t = catalogs::Abre("SELECT DESCTELE, NUMETELE FROM Qgeclte WHERE CODICLIE = " + N(cliente));
        for (; !t.Eof(); t.MoveNext()) {
            const std::string clase = vb::UCase(Texto(t, "DESCTELE"));
            const std::string numero = vb::Trim(Texto(t, "NUMETELE"));
            if (vb::InStr(clase, "CASA") > 0) f.Texto(b + "TELCLICA", numero, 30);
            if (vb::InStr(clase, "TRAB") > 0) f.Texto(b + "TELCLITR", numero, 30);
            if (vb::InStr(clase, "CEL") > 0) f.Texto(b + "TELCLICE", numero, 30);
        }
        catalogs::Cierra(t);
        // Politically exposed: the client itself, or (a person, not a
        // company) through a related customer or person who is.
        int16_t expuesto = 0, por_relacion = 0;
        if (LVelm::Valor_Numerico(c("CLIEPEPS").Value()) == 1) {
            expuesto = 1;
        } else if (Texto(c, "TIPOCLIE") != "J" &&
                   Rutinas::Select_Existe("SELECT TOP 1 CODICLIE FROM Qgeclpe WHERE CODICLIE = " + N(cliente) +
                                          " AND (CLIEPEPS = 1 OR PERSPEPS = 1)")) {
            expuesto = por_relacion = 1;
        }
        f.Pon(b + "CLIEPEPS", vb::Variant(expuesto));
        if (expuesto == 1) f.Pon(b + "POLITIPO", vb::Variant(por_relacion));
    }
    catalogs::Cierra(c);
}

}  // namespace

bool TConCaj::Lavado_Genera_Docu(int32_t registro, int32_t maquina) {
    return Rutinas::Protege("Lavado_Genera_Docu", [&] {
        ado::Connection& rep = TDatCon::ConRep();
        rep.Execute("DELETE FROM TCALAVA WHERE NUMEMAQU = " + N(maquina));
        TConCon cfg;
        cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        cfg.Config_Caj_Busca(Sesion::Codigo_Empresa);
        const bool solo_efectivo = cfg.CAJ_NOCH == 1;

        ado::Recordset l = catalogs::Abre("SELECT * FROM Qcalava WHERE CODILAVA = " + N(registro));
        if (l.Eof()) {
            catalogs::Cierra(l);
            return;
        }
        // The record's own movement and the products of its transaction.
        const int32_t propio_codigo = Entero(l, "CODITRAN");
        std::string propio_tipo;
        int32_t propio_elemento = 0;
        bool hay_propio = false;
        int32_t prestamo = 0, cuenta = 0, inversion = 0, certificado = 0;
        for (const char* tabla : {"CA_CMOV", "CA_HCMOV"}) {
            ado::Recordset m = catalogs::Abre(std::string("SELECT CODITRAN, CODICMOV, TIPOMOVI, CODIELEM FROM ") +
                                              tabla + " WHERE CODICMOV = " + N(propio_codigo));
            if (!m.Eof()) {
                hay_propio = true;
                propio_tipo = Texto(m, "TIPOMOVI");
                propio_elemento = Entero(m, "CODIELEM");
                ado::Recordset t = catalogs::Abre(
                    "SELECT CODIPRES, CODIAHOR, CODIINVE, CODICERT FROM CA_TRAN WHERE CODITRAN = " +
                    N(Entero(m, "CODITRAN")));
                if (!t.Eof()) {
                    prestamo = Entero(t, "CODIPRES");
                    cuenta = Entero(t, "CODIAHOR");
                    inversion = Entero(t, "CODIINVE");
                    certificado = Entero(t, "CODICERT");
                }
                catalogs::Cierra(t);
            }
            catalogs::Cierra(m);
            if (hay_propio) break;
        }

        ado::Recordset r;
        Rutinas::Acceso_Datos(r, "SELECT * FROM TCALAVA WHERE NUMEMAQU = " + N(maquina), &rep);
        r.AddNew();
        Fila f{r};
        Listado lst;
        f.Pon("NUMEMAQU", vb::Variant(maquina));
        for (const char* c : {"NOTALAVA", "NOTASOSP", "OBSERVAC"}) f.Texto(c, Texto(l, c), 1000);
        f.Texto("ORIGDEST", Texto(l, "ORIGDEST"), 250);
        f.Texto("PRIODEOT", Texto(l, "PRIODEOT"), 250);
        for (const char* c : {"PRIONARC", "PRIOCORR", "PRIOFITE", "PRIOOTRO", "TASATRAN", "SOSPECHA", "MONTTOTA"})
            f.Pon(c, l(c).Value());
        f.Texto("DESCNAAD", Texto(l, "NAADCLIE"), 250);
        f.Texto("EMPRNOMB", cfg.EMPR_NOM, 100);
        f.Texto("NUMEINST", cfg.EMPR_NUAF, 30);
        f.Texto("DESCSUCU", Texto(l, "DESCSUCU"), 60);
        f.Texto("PROVSUCU", Texto(l, "PROVSUCU"), 60);
        f.Pon("FECHLAVA", l("FECHPROC").Value());
        const vb::Variant captura = l("FECHLAVA").Value();
        if (!captura.IsNull()) {
            f.Pon("HORALAVA", vb::Variant(vb::Format(captura, "hh:mm AM/PM")));
            f.Pon("FECHREAL", vb::Variant(vb::Format(captura, "dd/MM/yyyy")));
        }
        f.Pon("TIPOSECT", vb::Variant(std::string(Sesion::Tipo_Sistema == 1 ? "No financiero" : "Financiero")));
        const std::string representante = vb::Trim(Texto(l, "REPRECED"));
        f.Pon("REPRECED", vb::Variant(representante.empty() ? std::string("___-_______-_") : representante));
        f.Texto("REPRENOM", Texto(l, "REPRENOM"), 100);

        const int32_t cliente = Entero(l, "CODICLIE");
        const int32_t beneficiario = Entero(l, "CLIEBENE");
        Bloque_Cliente(f, "", cliente);
        Bloque_Cliente(f, "B", beneficiario > 0 ? beneficiario : cliente);

        const int32_t oficial = Entero(l, "CODIOFNE");
        f.Pon("CODIOFNE", vb::Variant(oficial));
        {
            TConPge pge;
            Datos_OficialNegocio d;
            if (oficial > 0 && pge.OficialNegocio_Busca(Sesion::Codigo_Empresa, oficial, d))
                f.Texto("DESCOFNE", d.descofne, 60);
        }
        const int32_t actividad = static_cast<int32_t>(LVelm::Valor_Numerico(l("CODIACCO").Value()));
        if (actividad > 0) {
            ado::Recordset a = catalogs::Abre("SELECT DESCACCO FROM GE_ACCO WHERE CODIACCO = " + N(actividad));
            if (!a.Eof()) f.Texto("ACTIPERS", Texto(a, "DESCACCO"), 60);
            catalogs::Cierra(a);
        }
        for (const char* c : {"NOMBPER1", "NOMBPER2", "APELPER1", "APELPER2", "SEXOPERS", "FNACPERS", "CEDUPERS",
                              "PASAPERS", "TDEUPERS"})
            f.Pon(c, l(c).Value());
        f.Texto("DIREPERS", Texto(l, "DIREPERS"), 250);
        for (const char* c : {"PAISPERS", "PROVPERS", "MUNIPERS", "SECTPERS", "ENSAPERS", "NACIPERS", "NACIADQU"})
            f.Texto(c, Texto(l, c), 60);
        f.Texto("DIREPERO", Texto(l, "DIREOTRA"), 250);
        f.Pon("TELPERCA", l("TELECASA").Value());
        f.Pon("TELPERTR", l("TELEOFIC").Value());
        f.Pon("TELPERCE", l("TELECELU").Value());
        f.Pon("TIDDEUPER", l("IDENTDEU").Value());
        f.Pon("PEPSPERS", l("POLIEXPU").Value());
        f.Pon("POLIPERS", l("POLITIPO").Value());
        f.Pon("SECULAVA", vb::Variant(Texto(l, "SECULAVA")));

        // The client and the persons related to the own movement's product.
        std::string clientes = Relacion_Clientes_Lavado(cliente);
        if (clientes.empty()) clientes = N(cliente);
        clientes += Relacionados_Busca(prestamo, cuenta, inversion, certificado);
        const std::string en = " IN (" + clientes + ")";
        const std::string tipo_rela = vb::Trim(Texto(l, "TIPORELA"));

        auto linea = [&](int32_t cli, const std::string& tipo, const std::string& doc, double monto, bool activo,
                         bool guarda_cero) {
            if (cli <= 0 || lst.lineas >= 40) return;
            ++lst.lineas;
            if (activo) lst.total = Rutinas::Redondea(lst.total + monto);
            if (monto > 0 || guarda_cero)
                f.Texto("DATOTRA" + N(lst.lineas), Linea(cli, tipo, doc, monto, activo), 83);
        };
        auto producto = [&](const std::string& sql, int32_t& cli, std::string& doc, const char* col_doc) {
            ado::Recordset p = catalogs::Abre(sql);
            if (!p.Eof()) {
                cli = Entero(p, "CODICLIE");
                doc = Texto(p, col_doc);
            }
            catalogs::Cierra(p);
        };
        // One cash movement of the day: counters, products, and its line.
        auto lista = [&](ado::Recordset& m) {
            const int32_t codigo = Entero(m, "CODICMOV");
            if (tipo_rela.empty() && codigo > propio_codigo) return;
            const std::string tipo = Texto(m, "TIPOMOVI");
            const std::string elem = N(Entero(m, "CODIELEM"));
            int32_t cli = 0;
            std::string doc, clase = vb::Right(tipo, 2);
            if (tipo == "RIPR") {
                producto("SELECT CODICLIE, NUMECONT FROM PR_PRES WHERE CODIPRES = " + elem, cli, doc, "NUMECONT");
                Agrega(lst.prestam, doc);
            } else if (tipo == "DEAH" || tipo == "REAH") {
                (tipo == "DEAH" ? lst.deposito : lst.retiros)++;
                if (tipo == "DEAH" && LVelm::Valor_Numerico(m("DEPONOCT").Value()) == 1) lst.deponoct = 1;
                producto("SELECT CODICLIE, IDENAHOR FROM AH_CUEN WHERE CODIAHOR = " + elem, cli, doc, "IDENAHOR");
                Agrega(lst.ahorros, doc);
            } else if (tipo == "DEAP" || tipo == "REAP") {
                (tipo == "DEAP" ? lst.deposito : lst.retiros)++;
                producto("SELECT CODICLIE, IDENCERT FROM CE_CERT WHERE CODICERT = " + elem, cli, doc, "IDENCERT");
                Agrega(lst.ahorros, doc);
            } else if (tipo == "RVRE" || tipo == "RRRE") {
                clase = vb::Left(tipo, 2);
                producto("SELECT CODICLIE, NUMEDOCU FROM CA_TRAN WHERE CODITRAN = " + N(Entero(m, "CODITRAN")), cli,
                         doc, "NUMEDOCU");
                Agrega(lst.otros, doc);
            } else if (tipo == "SC_E" || tipo == "SC_R") {
                clase = "SC";
                cli = Entero(m, "CODIELEM");
                ado::Recordset s = catalogs::Abre("SELECT IDENSERV FROM GE_SERV WHERE CODISERV = " +
                                                  N(Entero(m, "SERVINTE")));
                doc = "SC-" + (s.Eof() ? std::string() : Texto(s, "IDENSERV"));
                catalogs::Cierra(s);
                Agrega(lst.otros, doc);
            } else if (tipo == "SE_F" || tipo == "SE_C" || tipo == "SE_I" || tipo == "SE_E") {
                if (tipo == "SE_E") lst.compdivi++;
                clase = vb::Left(tipo, 2);
                ado::Recordset s = catalogs::Abre(
                    "SELECT TOP 1 C.CODIELEM, C.TIPOMOVI, G.IDENSERV FROM Qgesmov G INNER JOIN CA_CMOV C ON "
                    "C.CODICMOV = G.CODICMOV WHERE G.CODISMOV = " +
                    N(Entero(m, "CODIORIG")));
                if (!s.Eof()) {
                    cli = Entero(s, "CODIELEM");
                    doc = Texto(s, "TIPOMOVI") + "-" + Texto(s, "IDENSERV");
                }
                catalogs::Cierra(s);
                Agrega(lst.otros, doc);
            } else {
                // Investment movements are not kept by this program.
                return;
            }
            const vb::Variant sel = m("MONTOSELEC").Value();
            const double monto = LVelm::Valor_Numerico(sel.IsNull() ? m("MONTTRAN").Value() : sel);
            linea(cli, clase, doc, monto, Texto(m, "ESTAMOVI") == "A", false);
        };

        // The operations of the day, current then historic.
        const std::string filtro_movi = Texto(l, "FILTMOVI");
        const bool por_lista = !l("FILTMOVI").Value().IsNull();
        std::string tipos = "'DEAH','DEAP','RIPR','NCFO'";
        if (cfg.CAJ_TRRE == 1) tipos += ",'REAH','REAP','NDFO'";
        for (const char* h : {"", "H"}) {
            const std::string mov = std::string("CA_") + h + "CMOV", dem = std::string("CA_") + h + "CDEM";
            std::string donde;
            if (por_lista) {
                donde = "M.CODICMOV IN (" + (tipo_rela.empty() ? N(propio_codigo) : std::string("-1")) +
                        filtro_movi + ")";
            } else {
                donde = "M.ESTAMOVI = 'A' AND CONVERT(VARCHAR(10), M.FECHMOVI, 101) = '" +
                        vb::Format(l("FECHPROC").Value(), "MM/dd/yyyy") + "' AND ((M.TIPOMOVI IN (" + tipos +
                        ") AND (T.CODICLIE" + en + " OR AR.CODICLIE" + en + " OR CR.CODICLIE" + en +
                        " OR FA.CODICLIE" + en + " OR PD.CODICLIE" + en + "))";
                if (cfg.CAJ_LAREVA == 1) donde += " OR (M.TIPOMOVI = 'RVRE' AND GC.TOMALAVA = 1 AND T.CODICLIE" + en + ")";
                if (cfg.CAJ_LAEGRE == 1) donde += " OR (M.TIPOMOVI = 'RRRE' AND GC.TOMALAVA = 1 AND T.CODICLIE" + en + ")";
                donde += ")";
            }
            ado::Recordset m = catalogs::Abre(
                "SELECT DISTINCT M.*, M.MONTMOVI AS MONTTRAN, " +
                std::string(solo_efectivo ? "D.MONTEFEC" : "M.MONTMOVI") + " AS MONTOSELEC, GC.DEPONOCT FROM " + mov +
                " M INNER JOIN CA_TRAN T ON T.CODITRAN = M.CODITRAN INNER JOIN " + dem +
                " D ON D.CODICMOV = M.CODICMOV LEFT OUTER JOIN CE_RELA CR ON CR.CODICERT = T.CODICERT LEFT OUTER "
                "JOIN AH_RELA AR ON AR.CODIAHOR = T.CODIAHOR LEFT OUTER JOIN FO_ASOC FA ON FA.CODIINVE = T.CODIINVE "
                "LEFT OUTER JOIN PR_DEUD PD ON PD.CODIPRES = T.CODIPRES LEFT OUTER JOIN GE_CONC GC ON GC.CODICONC = "
                "T.CODICONC WHERE " + donde + " ORDER BY M.CODICMOV");
            for (; !m.Eof(); m.MoveNext()) lista(m);
            catalogs::Cierra(m);
        }
        // Service receipts of the day marked for the report.
        if (cfg.CAJ_LASERV == 1) {
            for (const char* h : {"", "H"}) {
                const std::string mov = std::string("CA_") + h + "CMOV", dem = std::string("CA_") + h + "CDEM";
                ado::Recordset m = catalogs::Abre(
                    "SELECT M.*, M.MONTMOVI AS MONTTRAN, " + std::string(solo_efectivo ? "D.MONTEFEC" : "M.MONTMOVI") +
                    " AS MONTOSELEC, 0 AS DEPONOCT FROM " + mov + " M INNER JOIN " + dem +
                    " D ON D.CODICMOV = M.CODICMOV INNER JOIN GE_SERV G ON G.CODISERV = M.SERVINTE WHERE "
                    "M.TIPOMOVI IN ('SC_E', 'SC_R') AND ISNULL(M.CODITIMO, 0) = 0 AND G.TOMALAVA = 1 AND "
                    "M.ESTAMOVI = 'A' AND M.CODIELEM" + en + " AND CONVERT(VARCHAR(10), M.FECHMOVI, 101) = '" +
                    vb::Format(l("FECHPROC").Value(), "MM/dd/yyyy") + "' ORDER BY M.CODICMOV");
                for (; !m.Eof(); m.MoveNext()) lista(m);
                catalogs::Cierra(m);
                // Service payments whose service is marked for the report.
                m = catalogs::Abre(
                    "SELECT M.*, M.MONTMOVI AS MONTTRAN, " +
                    std::string(solo_efectivo ? "ISNULL(D.MONTEFEC, M.MONTMOVI)" : "M.MONTMOVI") +
                    " AS MONTOSELEC, 0 AS DEPONOCT FROM " + mov + " M INNER JOIN " + dem +
                    " D ON D.CODICMOV = M.CODICMOV WHERE M.TIPOMOVI IN ('SE_F', 'SE_C', 'SE_E', 'SE_I') AND "
                    "M.CODIORIG IN (SELECT CODISMOV FROM Qgesmov WHERE TOMALAVA = 1) AND M.ESTAMOVI = 'A' AND "
                    "M.CODIELEM" + en + " AND CONVERT(VARCHAR(10), M.FECHMOVI, 101) = '" +
                    vb::Format(l("FECHPROC").Value(), "MM/dd/yyyy") + "' ORDER BY M.CODICMOV");
                for (; !m.Eof(); m.MoveNext()) lista(m);
                catalogs::Cierra(m);
            }
        }

        // Module movements the record lists, by marker.
        const std::string filtro_tran = Texto(l, "FILTTRAN");
        if (!vb::Trim(filtro_tran).empty()) {
            std::vector<std::string> partes;
            for (const std::string& p : vb::Split(filtro_tran, "!"))
                if (!p.empty()) partes.push_back(p);
            for (const std::string& p : partes) {
                const std::string marca = vb::Left(p, 2);
                const std::string codigos = vb::Mid(p, 4);
                if (vb::Trim(codigos).empty() && marca != "SC") continue;
                auto modulo = [&](const std::string& sql, const char* col_doc, const char* col_monto,
                                  std::string& lista_prod, bool cuenta_tipos) {
                    ado::Recordset x = catalogs::Abre(sql);
                    for (; !x.Eof(); x.MoveNext()) {
                        const std::string doc = Texto(x, col_doc);
                        Agrega(lista_prod, doc);
                        if (cuenta_tipos) {
                            const std::string t = Texto(x, "TIPOMOVI");
                            if (t == "ND") ++lst.retiros;
                            else if (t == "NC" || (marca == "AH" && t == "RE")) ++lst.deposito;
                            const std::string o = Texto(x, "TIPOORIG");
                            if (o == "CHCK") ++lst.ventcheq;
                            else if (o == "TRBA") ++lst.tranbanc;
                        }
                        linea(Entero(x, "CODICLIE"), marca, doc, LVelm::Valor_Numerico(x(col_monto).Value()), true,
                              true);
                    }
                    catalogs::Cierra(x);
                };
                if (marca == "AP" && cfg.CAJ_LAAPOR == 1)
                    modulo("SELECT * FROM QCEMOVI WHERE CODIMOVI IN (" + codigos + ")", "IDENCERT", "MONTMOVI",
                           lst.ahorros, true);
                else if (marca == "AH" && cfg.CAJ_LAAHOR == 1)
                    modulo("SELECT * FROM QAHMOVI WHERE CODIMOVI IN (" + codigos + ")", "IDENAHOR", "MONTMOVI",
                           lst.ahorros, true);
                else if (marca == "PR" && cfg.CAJ_LAPRES == 1)
                    modulo("SELECT * FROM QPRACTI WHERE CODIACTI IN (" + codigos + ")", "NUMECONT", "MONTMOVI2",
                           lst.prestam, false);
                else if (marca == "SC") {
                    std::string resto = vb::Mid(filtro_tran, vb::InStr(filtro_tran, "SC!") + 3);
                    const std::string lista_sc = vb::Trim(resto).empty() ? N(propio_codigo)
                                                                          : resto + "," + N(propio_codigo);
                    ado::Recordset x = catalogs::Abre("SELECT * FROM CA_CMOV WHERE CODICMOV IN (" + lista_sc + ")");
                    if (x.Eof()) x = catalogs::Abre("SELECT * FROM CA_HCMOV WHERE CODICMOV IN (" + lista_sc + ")");
                    for (; !x.Eof(); x.MoveNext()) {
                        const double monto = LVelm::Valor_Numerico(x("MONTMOVI").Value()) *
                                             LVelm::Valor_Numerico(x("TASATIMO").Value());
                        if (LVelm::Valor_Numerico(x("MONTMOVI").Value()) > 0)
                            linea(Entero(x, "CODIELEM"), "SC", "", monto, Texto(x, "ESTAMOVI") == "A", false);
                        else if (Entero(x, "CODIELEM") > 0 && lst.lineas < 40)
                            ++lst.lineas;
                    }
                    catalogs::Cierra(x);
                }
                // Investment activities are not kept by this program.
            }
        }

        f.Pon("DEPONOCT", vb::Variant(lst.deponoct));
        f.Pon("DEPOSITO", vb::Variant(lst.deposito));
        f.Pon("RETIROS", vb::Variant(lst.retiros));
        f.Pon("APERTURA", vb::Variant(lst.apertura));
        f.Pon("COMPDIVI", vb::Variant(lst.compdivi));
        f.Pon("VENTCHEQ", vb::Variant(lst.ventcheq));
        f.Pon("TRANBANC", vb::Variant(lst.tranbanc));
        f.Texto("AHORROS", vb::Mid(lst.ahorros, 2), 250);
        f.Texto("INVERSI", vb::Mid(lst.inversi, 2), 250);
        f.Texto("PRESTAM", vb::Mid(lst.prestam, 2), 250);
        f.Texto("OTROSINS", vb::Mid(lst.otros, 2), 250);
        f.Pon("TOTATRAN", vb::Variant(lst.total));

        // The regulator's codes of the own movement's operation and account.
        if (hay_propio) {
            auto producto_iden = [&](const std::string& sql, const char* defecto) -> vb::Variant {
                ado::Recordset p = catalogs::Abre(sql);
                vb::Variant v;
                if (!p.Eof()) v = p(0L).Value().IsNull() ? vb::Variant(std::string(defecto)) : p(0L).Value();
                catalogs::Cierra(p);
                return v;
            };
            const std::string e = N(propio_elemento);
            int16_t tipo_oper = -1;
            vb::Variant tipo_cuen;
            const std::string& t = propio_tipo;
            if (t == "DEAH" || t == "NCAH") {
                tipo_oper = 1;
                // The savings products' catalogue is not kept: no account kind.
            } else if (t == "DEAP" || t == "NCAP") {
                tipo_oper = 1;
                if (t == "DEAP") tipo_cuen = vb::Variant(std::string("291"));
            } else if (t == "REAH" || t == "NDAH" || t == "REAP" || t == "NDAP") {
                const bool ah = t == "REAH" || t == "NDAH";
                ado::Recordset o = catalogs::Abre(std::string("SELECT * FROM ") + (ah ? "AH_MOVI" : "CE_MOVI") +
                                                  " WHERE CODIMOVI = " + e);
                // The savings and contribution movements keep no origin here.
                const std::string origen = !o.Eof() && o.Fields().Exists("TIPOORIG") ? Texto(o, "TIPOORIG") : "";
                catalogs::Cierra(o);
                tipo_oper = origen == "CHCK" ? 7 : origen == "TRBA" ? 3 : 12;
                if (t == "REAP") tipo_cuen = vb::Variant(std::string("291"));
            } else if (t == "RIPR") {
                tipo_oper = 8;
                tipo_cuen = producto_iden("SELECT CODIPROD FROM PR_PRES WHERE CODIPRES = " + e, "111");
            } else if (t == "RVRE" || t == "RRRE" || t == "SE_F" || t == "SE_C" || t == "SE_I") {
                tipo_oper = 8;
                tipo_cuen = vb::Variant(std::string("620"));
            } else if (t == "SE_E") {
                tipo_oper = 6;
                tipo_cuen = vb::Variant(std::string("620"));
            } else if (t == "SC_E" || t == "SC_R") {
                tipo_cuen = vb::Variant(std::string("620"));
            }
            if (tipo_oper >= 0) f.Pon("TIPOOPER", vb::Variant(tipo_oper));
            if (!tipo_cuen.IsEmpty() && !tipo_cuen.IsNull()) f.Texto("TIPOCUEN", LVelm::Valor_Texto(tipo_cuen), 10);
        }
        r.Update();
        catalogs::Cierra(r);
        catalogs::Cierra(l);
    });
}
