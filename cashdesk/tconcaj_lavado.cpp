// Large and suspicious cash operations: before a cash operation is posted, the
// client's counted operations of the period (the client and the persons related
// to the product, current and historic cash movements, services and module
// movements as the settings ask) are added to it; reaching the threshold, or a
// suspicious operation, needs the report captured before anything is posted.
#include "cashdesk/tconcaj.h"

#include <cmath>
#include <vector>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/registro_sp.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/listas.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "session/configuracion_usuario.h"
#include "session/usuarios.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

namespace {

constexpr int kReintentosEFail = 3;

std::string Numero(double v) { return Rutinas::Como_Texto(vb::Variant(v)); }

// Counted rows: the movement code, the amount in the threshold's currency and in local currency.
struct Fila {
    int64_t codigo;
    double convertido, total;
};

std::vector<Fila> Lee_Filas(const std::string& sql) {
    std::vector<Fila> filas;
    ado::Recordset rs = catalogs::Abre(sql);
    while (!rs.Eof()) {
        filas.push_back({static_cast<int64_t>(LVelm::Valor_Numerico(rs(0L).Value())),
                         LVelm::Valor_Numerico(rs("MONTTRAN").Value()), LVelm::Valor_Numerico(rs("TOTAL").Value())});
        rs.MoveNext();
    }
    catalogs::Cierra(rs);
    return filas;
}

}  // namespace

std::string TConCaj::Relacionados_Busca(int32_t prestamo, int32_t cuenta, int32_t inversion, int32_t certificado) {
    std::string lista;
    Rutinas::Protege("Relacionados_Busca", [&] {
        std::string sql;
        if (prestamo != 0) sql = "SELECT CODICLIE FROM PR_DEUD WHERE CODIPRES = " + N(prestamo) + " AND ISNULL(DEUDGARA, 0) <> 1";
        else if (cuenta != 0) sql = "SELECT CODICLIE FROM AH_RELA WHERE CODIAHOR = " + N(cuenta);
        else if (inversion != 0) sql = "SELECT CODICLIE FROM FO_ASOC WHERE CODIINVE = " + N(inversion);
        else if (certificado != 0) sql = "SELECT CODICLIE FROM CE_RELA WHERE CODICERT = " + N(certificado);
        else return;
        ado::Recordset rs = catalogs::Abre(sql);
        while (!rs.Eof()) {
            lista += "," + N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
            rs.MoveNext();
        }
        catalogs::Cierra(rs);
    });
    return lista;
}

void TConCaj::Registra_Relacionado(int32_t codigo, const std::string& modulo, ado::Recordset& destino) {
    Rutinas::Protege("Registra_Relacionado", [&] {
        std::string sql;
        if (modulo == "AH") sql = "SELECT * FROM QAHRELA WHERE CODIAHOR = ";
        else if (modulo == "AP") sql = "SELECT * FROM QCERELA WHERE CODICERT = ";
        else if (modulo == "PR") sql = "SELECT * FROM Qprdeud WHERE CODIPRES = ";
        else if (modulo == "FO") sql = "SELECT * FROM Qfoasoc WHERE CODIINVE = ";
        else return;
        ado::Recordset rs = catalogs::Abre(sql + N(codigo));
        for (int n = 1; n <= 3 && !rs.Eof(); ++n, rs.MoveNext()) {
            const std::string i = N(n);
            auto texto = [&](const char* c) { return LVelm::Valor_Texto(rs(c).Value()); };
            destino("IDENRELA" + i).Value(vb::Variant(texto("IDENCLIE")));
            destino("NOMBRELA" + i).Value(vb::Variant(texto("NOMBCLIE")));
            destino("APELRELA" + i)
                .Value(vb::Variant(modulo == "FO" ? texto("APELCLIE") : texto("APELCLIE") + " " + texto("APELCLI2")));
            if (modulo != "AP") destino("CEDURELA" + i).Value(vb::Variant(texto("CEDUCLIE")));
        }
        catalogs::Cierra(rs);
    });
}

std::string TConCaj::Relacion_Clientes_Lavado(int32_t) { return {}; }

bool TConCaj::CajaUAF_Secuencia(int32_t empresa, int32_t& secuencia) {
    using Rutinas::ParametroSP;
    std::vector<ParametroSP> ps = {
        {"CODIEMPR", ado::adInteger, ado::adParamInput, 0, vb::Variant(empresa)},
        {"SECULAVA", ado::adInteger, ado::adParamInputOutput, 0, vb::Variant(secuencia)},
        {"sinCommit", ado::adInteger, ado::adParamInput, 0, vb::Variant(0)},
    };
    if (!Rutinas::Ejecuta_Registro("pa_Caja_UAFSecuencia", "CajaUAF_Secuencia", ps, kReintentosEFail)) return false;
    if (!ps[1].valor.IsNull() && !ps[1].valor.IsEmpty())
        secuencia = static_cast<int32_t>(LVelm::Valor_Numerico(ps[1].valor));
    return true;
}

bool TConCaj::Valida_ClienteSobrePasaMonto(int32_t cliente, const std::string& fecha, double monto, int32_t& CODILAVA,
                                           int32_t caja, int16_t solo_efectivo, double limite, double tasa,
                                           int16_t reporta, int16_t sospechosa, const std::string& etiqueta,
                                           int32_t cuenta, int32_t certificado, int32_t prestamo, int32_t inversion,
                                           forms::ComboBox* impresoras, int32_t cliente_reporte, int16_t con_empresa,
                                           int16_t modo, int32_t solo_evalua, double& total_periodo,
                                           int16_t& marcada_sospechosa, int16_t deposito_nocturno) {
    if (reporta != -1 || cliente == 0) return true;
    if (!(Rutinas::Redondea(monto) > 0) && solo_evalua < 1) return true;
    bool resultado = false;
    Rutinas::Protege("Valida_ClienteSobrePasaMonto", [&] {
        if (cliente_reporte < 1) cliente_reporte = cliente;
        const int32_t empresa_reg = con_empresa == -1 ? Sesion::Codigo_Empresa : 0;
        const int32_t sucursal_reg = con_empresa == -1 ? Sesion::Codigo_Sucursal : 0;
        if (!(tasa > 0)) tasa = 1;
        double convertido = Rutinas::Redondea(monto / tasa);
        double total = Rutinas::Redondea(monto);
        std::string movimientos, modulos;
        marcada_sospechosa = 0;

        TConCon cfg;
        cfg.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        cfg.Config_Caj_Busca(Sesion::Codigo_Empresa);
        const std::string clientes = N(cliente) + Relacionados_Busca(prestamo, cuenta, inversion, certificado);
        const std::string en = " IN (" + clientes + ")";

        const auto dia = vb::ParseDate(vb::Trim(fecha));
        if (!dia) vb::Raise(13, "Fecha de proceso no válida: " + fecha, "Valida_ClienteSobrePasaMonto");
        const vb::Date ahora = LVelm::Fecha_Servidor();
        const vb::Date referencia(std::floor(dia->serial) + (ahora.serial - std::floor(ahora.serial)));
        auto sql_fecha = [](vb::Date d) { return vb::Format(vb::Variant(d), "MM/dd/yyyy HH:mm:ss"); };
        // The period: a rolling window of hours, or the calendar day of the operation.
        auto periodo = [&](const std::string& columna) {
            if (cfg.CAJ_LAVTRAHO == 1)
                return " AND " + columna + " BETWEEN '" +
                       sql_fecha(vb::Date(referencia.serial - cfg.CAJ_LAVTRCAN / 24.0)) + "' AND '" +
                       sql_fecha(referencia) + "'";
            return " AND " + columna + " >= '" + vb::Format(vb::Variant(*dia), "MM/dd/yyyy") + "' AND " + columna +
                   " < '" + vb::Format(vb::Variant(vb::Date(std::floor(dia->serial) + 1)), "MM/dd/yyyy") + "'";
        };
        auto acumula = [&](const std::vector<Fila>& filas, std::string* lista) {
            for (const Fila& f : filas) {
                convertido = Rutinas::Redondea(convertido + f.convertido);
                total = Rutinas::Redondea(total + f.total);
                if (lista && f.convertido > 0) *lista += "," + N(f.codigo);
            }
        };
        const std::string tasa_sql = Numero(tasa);

        // Cash movements of the counted kinds, current and then historic.
        for (const char* h : {"", "H"}) {
            const std::string mov = std::string("CA_") + h + "CMOV", dem = std::string("CA_") + h + "CDEM";
            std::string tipos =
                "(M.TIPOMOVI = 'DEAH' AND (T.CODICLIE" + en + " OR AR.CODICLIE" + en + "))"
                " OR (M.TIPOMOVI = 'DEAP' AND (T.CODICLIE" + en + " OR CR.CODICLIE" + en + "))"
                " OR (M.TIPOMOVI = 'RIPR' AND (T.CODICLIE" + en + " OR PD.CODICLIE" + en + "))"
                " OR (M.TIPOMOVI = 'NCFO' AND (T.CODICLIE" + en + " OR FA.CODICLIE" + en + "))";
            if (cfg.CAJ_TRRE == 1)
                tipos += " OR (M.TIPOMOVI = 'REAH' AND (T.CODICLIE" + en + " OR AR.CODICLIE" + en + "))"
                         " OR (M.TIPOMOVI = 'REAP' AND (T.CODICLIE" + en + " OR CR.CODICLIE" + en + "))"
                         " OR (M.TIPOMOVI = 'NDFO' AND (T.CODICLIE" + en + " OR FA.CODICLIE" + en + "))";
            if (cfg.CAJ_LAREVA == 1) tipos += " OR (M.TIPOMOVI = 'RVRE' AND GC.TOMALAVA = 1 AND T.CODICLIE" + en + ")";
            if (cfg.CAJ_LAEGRE == 1) tipos += " OR (M.TIPOMOVI = 'RRRE' AND GC.TOMALAVA = 1 AND T.CODICLIE" + en + ")";
            const std::string monto_sql = solo_efectivo == 1 ? "ISNULL(D.MONTEFEC, 0)" : "ISNULL(M.MONTMOVI, 0)";
            const std::string sql =
                "SELECT DISTINCT M.CODICMOV, " + monto_sql + " / (CASE WHEN ISNULL(T.TASATRAN, 0) = 0 THEN " +
                tasa_sql + " ELSE T.TASATRAN END) AS MONTTRAN, " + monto_sql + " AS TOTAL FROM " + mov +
                " M INNER JOIN CA_TRAN T ON T.CODITRAN = M.CODITRAN INNER JOIN " + dem +
                " D ON D.CODICMOV = M.CODICMOV LEFT OUTER JOIN CE_RELA CR ON CR.CODICERT = T.CODICERT LEFT OUTER JOIN "
                "AH_RELA AR ON AR.CODIAHOR = T.CODIAHOR LEFT OUTER JOIN FO_ASOC FA ON FA.CODIINVE = T.CODIINVE LEFT "
                "OUTER JOIN PR_DEUD PD ON PD.CODIPRES = T.CODIPRES LEFT OUTER JOIN GE_CONC GC ON GC.CODICONC = "
                "T.CODICONC WHERE M.ESTAMOVI = 'A'" + periodo("M.FECHMOVI") + " AND (" + tipos + ")";
            acumula(Lee_Filas(sql), solo_efectivo == 1 ? &movimientos : nullptr);
        }
        // Services marked for the report, paid by the client or a related person.
        if (cfg.CAJ_LASERV == 1) {
            for (const char* h : {"", "H"}) {
                const std::string mov = std::string("CA_") + h + "CMOV", dem = std::string("CA_") + h + "CDEM";
                const std::string monto_sql = solo_efectivo == 1 ? "ISNULL(D.MONTEFEC, 0)" : "ISNULL(M.MONTMOVI, 0)";
                const std::string t = "(CASE WHEN ISNULL(M.TASATIMO, 0) = 0 THEN " + tasa_sql + " ELSE M.TASATIMO END)";
                const std::string comun = " FROM " + mov + " M INNER JOIN " + dem + " D ON D.CODICMOV = M.CODICMOV ";
                const std::string donde = " WHERE M.ESTAMOVI = 'A'" + periodo("M.FECHMOVI") + " AND M.CODIELEM" + en;
                const std::string sql =
                    "SELECT M.CODICMOV, CASE WHEN ISNULL(M.CODITIMO, 0) = 0 THEN " + monto_sql + " / " + t + " ELSE " +
                    monto_sql + " END AS MONTTRAN, CASE WHEN ISNULL(M.CODITIMO, 0) = 0 THEN " + monto_sql + " ELSE " +
                    monto_sql + " * " + t + " END AS TOTAL" + comun +
                    "INNER JOIN Qgesmov S ON S.CODISMOV = M.CODIORIG" + donde +
                    " AND M.TIPOMOVI IN ('SE_F', 'SE_C', 'SE_E', 'SE_I') AND S.TOMALAVA = 1 UNION SELECT M.CODICMOV, " +
                    monto_sql + " * ISNULL(M.TASATIMO, 0) / " + tasa_sql + " AS MONTTRAN, " + monto_sql +
                    " * ISNULL(M.TASATIMO, 0) AS TOTAL" + comun + "INNER JOIN GE_SERV G ON G.CODISERV = M.SERVINTE" +
                    donde + " AND M.TIPOMOVI = 'SC_R' AND G.TOMALAVA = 1";
                acumula(Lee_Filas(sql), solo_efectivo == 1 ? &movimientos : nullptr);
            }
        }
        // Module movements, each module with its marker even when it has none.
        struct Modulo {
            int16_t activo;
            const char *marca, *vista, *codigo, *monto, *fecha, *relacionado;
        } const modulos_[] = {
            {cfg.CAJ_LAAHOR, "!AH", "Qahlava", "CODIMOVI", "MONTMOVI", "FECHMOVI", "CODCLIER"},
            {cfg.CAJ_LAAPOR, "!AP", "Qcelava", "CODIMOVI", "MONTMOVI", "FECHMOVI", "CODCLIER"},
            {cfg.CAJ_LAPRES, "!PR", "Qprlava", "CODIACTI", "MONTTRAN", "FECHTRAN", "CODICLIER"},
            {cfg.CAJ_LAINVE, "!FO", "Qfolava", "CODIACTI", "MONTTRAN", "FECHTRAN", "CODICLIER"},
        };
        for (const Modulo& m : modulos_) {
            if (m.activo != 1) continue;
            modulos += m.marca;
            const std::string fecha_col = cfg.CAJ_LAVTRAHO == 1
                                              ? std::string("CONVERT(DATETIME, CONVERT(VARCHAR(10), ") + m.fecha +
                                                    ", 101) + ' ' + CONVERT(VARCHAR(8), FECHREGI, 108))"
                                              : std::string(m.fecha);
            // A movement shows once for each related person: counted once.
            const std::string sql = std::string("SELECT DISTINCT ") + m.codigo + ", ISNULL(" + m.monto +
                                    ", 0) / (CASE WHEN ISNULL(TASATRAN, 0) = 0 THEN " + tasa_sql +
                                    " ELSE TASATRAN END) AS MONTTRAN, ISNULL(" + m.monto + ", 0) AS TOTAL FROM " +
                                    m.vista + " WHERE (CODICLIE" + en + " OR " + m.relacionado + en + ")" + periodo(fecha_col);
            for (const Fila& f : Lee_Filas(sql)) {
                convertido = Rutinas::Redondea(convertido + f.convertido);
                total = Rutinas::Redondea(total + f.total);
                modulos += "," + N(f.codigo);
            }
        }
        total_periodo = Rutinas::Redondea(total);
        const bool supera = Rutinas::Redondea(limite) <= Rutinas::Redondea(convertido);
        if (solo_evalua == 1) {
            resultado = supera || sospechosa != 0;
            return;
        }
        if (!supera && sospechosa == 0 && deposito_nocturno == 0) {
            resultado = true;
            return;
        }

        // The right to report: the user's own, or a cash officer's confirmation.
        TConUsu usuarios;
        usuarios.Usuario_Informacion(vb::Variant(Sesion::Codigo_Usuario));
        Configuracion_Usuario cous;
        Configuracion_Usuario::Valores permisos;
        cous.Usuario_Conf_Busca(Sesion::Codigo_Empresa, Sesion::Codigo_Usuario, permisos);
        if (cous.COUS_LLENALAVA != 1 && usuarios.USU_TIPO != 3) {
            auto pass = forms::Create("Fgepass");
            pass->Member("TITULO", vb::Variant(std::string("Confirmación de Oficial de Caja")));
            pass->Member("PASS", vb::Variant(true));
            pass->Member("LETRERO", vb::Variant(etiqueta));
            pass->Member("USU_PASS", vb::Variant(std::string()));
            pass->Show(forms::vbModal);
            const bool cancelado = LVelm::Valor_Numerico(pass->Member("Cancelar")) == 1;
            const std::string usuario = vb::Trim(pass->Member("USU_IDEN").ToString());
            const std::string clave = vb::Trim(pass->Member("USU_PASS").ToString());
            if (pass->IsLoaded()) forms::Unload(*pass);
            if (cancelado) return;
            if (usuario.empty() || clave.empty()) {
                Rutinas::Muestra_Mensaje("Debe Especificar el Usuario");
                return;
            }
            int32_t oficial = 0;
            if (!Es_Oficial(usuario, clave, oficial, modo != 0)) {
                Rutinas::Muestra_Mensaje(modo != 0 ? "El usuario no tiene acceso" : "El usuario no es oficial de caja");
                return;
            }
        }

        auto captura = forms::Create("Fgelava");
        captura->Member("LETRERO", vb::Variant(std::string("CAPTURA DE DATOS PARA IMPRESION DE REPORTE LAVADO DE ACTIVOS")));
        captura->Member("FIL_MOVI", vb::Variant(movimientos));
        if (impresoras) captura->Member("IMPRDEFE", vb::Variant(vb::Left(impresoras->Text(), 100)));
        captura->Member("CLIEORIG", vb::Variant(cliente_reporte));
        captura->Member("CODICAJA", vb::Variant(caja));
        captura->Member("Monto", vb::Variant(total));
        captura->Member("fecha", vb::Variant(fecha));
        captura->Member("CODILAVA", vb::Variant(CODILAVA));
        captura->Member("EsSospechosa", vb::Variant(static_cast<int32_t>(sospechosa)));
        captura->Member("Sobrepasamonto", vb::Variant(supera));
        captura->Member("CODEMP", vb::Variant(empresa_reg));
        captura->Member("CODSUC", vb::Variant(sucursal_reg));
        captura->Member("Operac", vb::Variant(static_cast<int32_t>(modo)));
        captura->Member("FIL_TRAN", vb::Variant(modulos));
        // The person who performs the operation, from the client's latest know-your-customer revision.
        ado::Recordset r = catalogs::Abre("SELECT TOP 1 CODIHCLJ FROM GE_HCLJ WHERE CODICLIE = " + N(cliente_reporte) +
                                          " ORDER BY CODIHCLJ DESC");
        if (catalogs::Hay_Fila(r)) {
            const std::string revision = N(static_cast<int64_t>(LVelm::Valor_Numerico(r("CODIHCLJ").Value())));
            catalogs::Cierra(r);
            ado::Recordset p = catalogs::Abre("SELECT * FROM GE_HCLR WHERE CODIHCLJ = " + revision);
            if (catalogs::Hay_Fila(p)) {
                const std::string cedula = vb::Trim(LVelm::Valor_Texto(p("CEDUPERS").Value()));
                if (auto* nombre = dynamic_cast<forms::TextBox*>(captura->FindControl("nomcli", 3)))
                    nombre->Text(LVelm::Valor_Texto(p("NOMBPERS").Value()));
                if (auto* cedula_box = dynamic_cast<forms::TextBox*>(captura->FindControl("MaskCedu")))
                    cedula_box->Text(cedula.empty() ? std::string("___-_______-_") : cedula);
            }
            catalogs::Cierra(p);
        } else {
            catalogs::Cierra(r);
        }
        captura->Show(forms::vbModal);
        const bool cancelada = LVelm::Valor_Numerico(captura->Member("Cancelar")) == 1;
        const vb::Variant codigo = captura->Member("CODILAVA");
        const vb::Variant marcada = captura->Member("EsSospechosa");
        const std::string impresora = captura->HasMember("IMPRDEFE") ? captura->Member("IMPRDEFE").ToString() : "";
        if (captura->IsLoaded()) forms::Unload(*captura);
        if (cancelada) return;
        if (impresoras) {
            int32_t inicio = 1, largo = 100;
            Rutinas::Busca_ItemCombo(vb::Variant(vb::Left(impresora, 100)), *impresoras, inicio, largo);
        }
        CODILAVA = static_cast<int32_t>(LVelm::Valor_Numerico(codigo));
        marcada_sospechosa = static_cast<int16_t>(LVelm::Valor_Numerico(marcada));
        resultado = true;
    });
    return resultado;
}

void TConCaj::Evaluar_Ultima_Transc(TConCon& cfg, int32_t cliente, std::string& tipo, const std::string& fecha,
                                    int32_t& codigo) {
    Rutinas::Protege("Evaluar_Ultima_Transc", [&] {
        const auto dia = vb::ParseDate(vb::Trim(fecha));
        if (!dia) return;
        const double inicio = std::floor(dia->serial);
        // The running latest starts the day before, so that any row of the date is later.
        std::string ultima = vb::Format(vb::Variant(vb::Date(inicio - 1)), "dd/MM/yyyy");
        int32_t ultimo = 0;
        std::string tipo_ultimo;
        cfg.Config_Caj_Busca(Sesion::Codigo_Empresa);
        const auto en_dia = [&](const std::string& columna) {
            return " AND " + columna + " >= '" + vb::Format(vb::Variant(vb::Date(inicio)), "MM/dd/yyyy") + "' AND " +
                   columna + " < '" + vb::Format(vb::Variant(vb::Date(inicio + 1)), "MM/dd/yyyy") + "'";
        };
        // The date and time of a row as the comparison reads them.
        const auto momento = [](const vb::Variant& v) { return vb::Format(v, "dd/MM/yyyy HH:mm:ss"); };
        // Offers the first row of `sql` (code, date-time) as the latest.
        const auto ofrece = [&](const std::string& sql, const std::string& clase) {
            ado::Recordset rs = catalogs::Abre(sql);
            if (!rs.Eof()) {
                codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs(0L).Value()));
                ComparaActiFech(ultima, momento(rs(1L).Value()), ultimo, codigo, tipo_ultimo, clase);
            }
            catalogs::Cierra(rs);
        };
        std::string tipos = "M.TIPOMOVI IN ('NCFO', 'RIPR', 'DEAH', 'DEAP'";
        if (cfg.CAJ_TRRE == 1) tipos += ", 'REAH', 'REAP', 'NDFO'";
        tipos += ")";
        if (cfg.CAJ_LAREVA == 1) tipos += " OR (M.TIPOMOVI = 'RVRE' AND GC.TOMALAVA = 1)";
        if (cfg.CAJ_LAEGRE == 1) tipos += " OR (M.TIPOMOVI = 'RRRE' AND GC.TOMALAVA = 1)";
        const std::string cli = N(cliente);
        for (const char* h : {"H", ""}) {
            const std::string mov = std::string("CA_") + h + "CMOV";
            tipo.clear();
            // The transaction keeps no registration time of its own: the movement's stands for it.
            ofrece("SELECT TOP 1 M.CODICMOV, M.FECHMOVI FROM " + mov +
                       " M INNER JOIN CA_TRAN T ON T.CODITRAN = M.CODITRAN LEFT OUTER JOIN GE_CONC GC ON "
                       "GC.CODICONC = T.CODICONC WHERE T.CODICLIE = " + cli + en_dia("T.FECHTRAN") + " AND (" + tipos +
                       ") ORDER BY M.FECHMOVI DESC",
                   "");
            ofrece("SELECT TOP 1 M.CODICMOV, M.FECHMOVI FROM " + mov +
                       " M WHERE M.TIPOMOVI IN ('SE_F', 'SE_C', 'SE_E', 'SE_I') AND M.CODIELEM = " + cli +
                       en_dia("M.FECHMOVI") + " ORDER BY M.FECHMOVI DESC",
                   "");
        }
        struct Modulo {
            int16_t activo;
            const char *clase, *vista, *codigo, *fecha;
        } const modulos[] = {
            {cfg.CAJ_LAAHOR, "AH", "Qahlava", "CODIMOVI", "FECHMOVI"},
            {cfg.CAJ_LAAPOR, "AP", "Qcelava", "CODIMOVI", "FECHMOVI"},
            {cfg.CAJ_LAPRES, "PR", "Qprlava", "CODIACTI", "FECHTRAN"},
            {cfg.CAJ_LAINVE, "FO", "Qfolava", "CODIACTI", "FECHTRAN"},
        };
        for (const Modulo& m : modulos) {
            if (m.activo != 1) continue;
            if (std::string(m.clase) == "AH") tipo = "AH";
            ofrece(std::string("SELECT TOP 1 ") + m.codigo + ", FECHREGI FROM " + m.vista + " WHERE CODICLIE = " + cli +
                       en_dia(m.fecha) + " ORDER BY FECHREGI DESC",
                   m.clase);
        }
    });
}

void TConCaj::Evaluar_Mas(std::vector<int32_t>& codigos, int32_t cliente) {
    // Slot 0 is not used; slots 1 to 499 hold codes, reaching slot 500 ends it all.
    if (codigos.size() < 501) codigos.resize(501, 0);
    bool lleno = false;
    auto agrega = [&](int32_t x) {
        if (x == 0 || lleno) return;
        for (size_t i = 1; i < codigos.size(); ++i) {
            if (codigos[i] == x) return;
            if (codigos[i] == 0) {
                if (i == 500) {
                    lleno = true;
                    return;
                }
                codigos[i] = x;
                return;
            }
        }
    };
    Rutinas::Protege("Evaluar_Mas", [&] {
        agrega(cliente);
        struct Producto {
            const char *producto, *relacion, *clave;
            bool activo;
        } const productos[] = {
            {"AH_CUEN", "AH_RELA", "CODIAHOR", true},
            {"CE_CERT", "CE_RELA", "CODICERT", Sesion::Tipo_Sistema == 1},
            {"PR_PRES", "PR_DEUD", "CODIPRES", true},
            // Investments are not kept by this program.
        };
        const std::string c = N(cliente);
        for (const Producto& p : productos) {
            if (!p.activo || lleno) continue;
            const std::string pr = p.producto, re = p.relacion, k = p.clave;
            ado::Recordset rs = catalogs::Abre(
                "SELECT DISTINCT P.CODICLIE, R.CODICLIE AS CLIERELA FROM " + pr + " P LEFT JOIN " + re + " R ON R." +
                k + " = P." + k + " WHERE P." + k + " IN (SELECT " + k + " FROM " + pr + " WHERE CODICLIE = " + c +
                " UNION SELECT " + k + " FROM " + re + " WHERE CODICLIE = " + c + ") ORDER BY 1, 2");
            for (; !rs.Eof() && !lleno; rs.MoveNext()) {
                agrega(static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
                agrega(static_cast<int32_t>(LVelm::Valor_Numerico(rs("CLIERELA").Value())));
            }
            catalogs::Cierra(rs);
        }
    });
}
