// The fiscal receipt number of a loan collection: whether the collection
// earns income that needs one, the number it will carry, and whether the
// company's sequences can still supply it (one payment, or every pending row
// of a group collection). The number itself is drawn by the posting.
#include <map>
#include <string>
#include <utility>

#include "ado/ado.h"
#include "cashdesk/fcamenu.h"
#include "cashdesk/fcamenu_int.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "session/empresa_sucursal.h"
#include "vb/format.h"
#include "vb/strings.h"

using caja_int::N;

void Fcamenu::Ver_comprobante(int16_t sin_comprobante) {
    TConCon emp;
    emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
    const bool visible = emp.EMPR_CFIS != 0 && sin_comprobante != 1;
    Label29.Visible(visible);
    COMPFISC.Visible(visible);
}

void Fcamenu::ComprobanteFiscal_Busca(int32_t prestamo, bool) {
    Rutinas::Protege("ComprobanteFiscal_Busca", [&] {
        TConCon emp;
        emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        COMPFISC.Text("");
        COMPFISC.Tag("");
        int16_t sin = LVelm::Valor_Numerico(vb::Variant(Linte.Text())) + LVelm::Valor_Numerico(vb::Variant(Lcomi.Text())) +
                                  LVelm::Valor_Numerico(vb::Variant(Lmora.Text())) ==
                              0
                          ? 1
                          : 0;
        if (emp.EMPR_CFIS == 1 && sin == 1) {
            if (Rutinas::Valor_Decimal(Lcargo.Text()) > 0)
                for (int32_t i = 0; i < Lcarg.ListCount(); ++i) {
                    if (!Lcarg.Selected(i)) continue;
                    Concepto_Cobro c;
                    if (c.Busca(static_cast<int32_t>(LVelm::Valor_Subcadena(Lcarg.List(i), 111, 10))) && c.USACOMPF == 1) {
                        sin = 0;
                        break;
                    }
                }
            if (sin == 1 && Rutinas::Valor_Decimal(Lsegu.Caption()) > 0)
                for (int32_t i = 0; i < Lcuot.ListCount() && Lcuot.Selected(i); ++i) {
                    const auto cuota = static_cast<int32_t>(LVelm::Valor_Subcadena(Lcuot.List(i), 1, 3));
                    ado::Recordset h;
                    Rutinas::Acceso_Datos(h, " SELECT TOP 1 CODIHISE AS CODIHISE FROM PR_PRHS WHERE CODIPRES = " +
                                                 N(prestamo) + " AND CUOTINIC <= " + N(cuota) +
                                                 " ORDER BY CUOTINIC DESC, CODIHISE DESC ");
                    if (h.Eof()) continue;
                    if (Rutinas::Select_Existe(
                            "SELECT TOP 1 PR_PRSE.CODITISE  FROM PR_PRSE INNER JOIN PR_TISE ON PR_PRSE.CODITISE = "
                            "PR_TISE.CODITISE LEFT OUTER JOIN PR_EMSE ON PR_PRSE.CODIEMSE = PR_EMSE.CODIEMSE WHERE "
                            "CODIHISE = " + N(static_cast<int64_t>(LVelm::Valor_Numerico(h("CODIHISE").Value()))) +
                            " AND PR_TISE.CAPRINGR = 1  ")) {
                        sin = 0;
                        break;
                    }
                }
        }
        Ver_comprobante(sin);
        if (emp.EMPR_CFIS != 1 || sin == 1) return;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRES WHERE CODIPRES = " + N(prestamo));
        if (rs.Eof()) return;
        const std::string propio = vb::Trim(LVelm::Valor_Texto(rs("COMPFISC").Value(), false));
        if (propio.empty()) {
            TConCon f;
            std::string prefijo, secuencia, usado, fecha;
            int16_t tope = 0, vence = 0;
            // A number is to be drawn even when the sequence cannot show the
            // next one: the check before posting then says why.
            COMPFISC.Tag("*");
            if (f.Config_Fiscal_Secuencia(Sesion::Codigo_Empresa,
                                          static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODISUCU").Value())), "F",
                                          static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())), prefijo,
                                          secuencia, 0, tope, usado, "", 0, vence, fecha))
                COMPFISC.Text(vb::Trim(prefijo + secuencia));
        } else {
            COMPFISC.Text(vb::Trim(propio + LVelm::Valor_Texto(rs("COMPFSEC").Value(), false)));
        }
    });
}

bool Fcamenu::ComprobanteFiscal_Valida(int32_t prestamo) {
    if (Cobro_En_Lote) return true;
    bool ok = false;
    Rutinas::Protege("ComprobanteFiscal_Valida", [&] {
        TConCon emp;
        emp.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        if (emp.EMPR_CFIS == 0 || vb::Trim(COMPFISC.Tag()).empty()) {
            ok = true;
            return;
        }
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRES WHERE CODIPRES = " + N(prestamo));
        if (rs.Eof()) {
            ok = true;
            return;
        }
        TConCli cli;
        cli.Cliente_Busca(static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value())));
        int32_t empresa = Sesion::Codigo_Empresa, restante = 0;
        std::string tipo = "F", mensaje, fecha;
        bool silencioso = false;
        ok = emp.Config_Fiscal_Validar(empresa, emp, static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODISUCU").Value())),
                                       tipo, cli, "", mensaje, restante, fecha, silencioso);
    });
    return ok;
}

bool Fcamenu::Valida_NCF_CGrupo(int32_t empresa, int32_t grupo, const std::string& sufijo, bool& fila_cerrada) {
    fila_cerrada = false;
    bool ok = false;
    Rutinas::Protege("Valida_NCF_CGrupo", [&] {
        TConCon cfg, emp;
        int32_t e = empresa;
        cfg.Config_Emp_Busca(e);
        emp.Empresa_Busca(vb::Variant(empresa));
        if (emp.EMPR_CFIS == 0) {
            ok = true;
            return;
        }
        const std::string s = sufijo;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(
            rs, "SELECT PR_PRES.COMPFISC, PR_PRES.CODISUCU, GE_CLIE.CLIEGOBI, GE_CLIE.NOPAGIMP, GE_CLIE.RNCCLIE , "
                "GE_CLIE.CODICLIE, PR_CGDE" + s + ".* FROM PR_CGDE" + s + " INNER JOIN PR_COGR" + s + " ON PR_CGDE" +
                s + ".CODICOGR = PR_COGR" + s + ".CODICOGR INNER JOIN PR_PRES ON PR_CGDE" + s +
                ".CODIPRES = PR_PRES.CODIPRES INNER JOIN GE_CLIE ON PR_PRES.CODICLIE = GE_CLIE.CODICLIE WHERE PR_CGDE" +
                s + ".CODICOGR = " + N(grupo) + " AND PR_CGDE" + s + ".ESTADETA = 'A' AND (PR_COGR" + s +
                ".ESTACOGR = 'P') ORDER BY PR_CGDE" + s + ".CODIPRES ");
        // The last number handed out per kind and branch key during this check.
        std::map<std::pair<char, int32_t>, int64_t> contadores;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!vb::Trim(LVelm::Valor_Texto(rs("COMPFISC").Value(), false)).empty()) continue;
            const int32_t sucursal = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODISUCU").Value()));
            TConCon f;
            const int32_t clave = LVelm::Sucursal_Secuencia(f, empresa, sucursal);
            f.Config_Fiscal_Busca(empresa, clave);
            char tipo = 'F';
            if (LVelm::Valor_Numerico(rs("CLIEGOBI").Value()) == 1) tipo = 'B';
            else if (LVelm::Valor_Numerico(rs("NOPAGIMP").Value()) == 1) tipo = 'E';
            else if (!vb::Trim(LVelm::Valor_Texto(rs("RNCCLIE").Value(), false)).empty()) tipo = 'V';
            struct Rango {
                std::string prefijo;
                int32_t ultimo, inicio, cantidad;
                const char* marca;
            };
            const Rango r = tipo == 'B'   ? Rango{f.COMP_BNCF, f.COMP_BULT, f.COMP_BNUM, f.COMP_BCAN, "(Fg)"}
                            : tipo == 'E' ? Rango{f.COMP_ENCF, f.COMP_EULT, f.COMP_ENUM, f.COMP_ECAN, "(Fe)"}
                            : tipo == 'V' ? Rango{f.COMP_VNCF, f.COMP_VULT, f.COMP_VNUM, f.COMP_VCAN, "(Fv)"}
                                          : Rango{f.COMP_FNCF, f.COMP_FULT, f.COMP_FNUM, f.COMP_FCAN, "(Fc)"};
            auto [it, nuevo] = contadores.try_emplace({tipo, clave}, r.ultimo);
            int64_t n = it->second + 1;
            const std::string de_sucursal = clave > 0 ? " AND CODISUCU = " + N(clave) : std::string();
            if (Rutinas::Select_Existe_Parametros(
                    "SELECT TOP 1 CODIPRES FROM PR_PRES WHERE CODIEMPR = @CODIEMPR AND COMPFISC = @COMPFISC AND "
                    "COMPFSEC = @COMPFSEC " + de_sucursal,
                    " @CODIEMPR INT, @COMPFISC varchar(10), @COMPFSEC varchar(15) ",
                    " @CODIEMPR=" + N(empresa) + ", @COMPFISC='" + Rutinas::Duplica_Comillas(r.prefijo) +
                        "', @COMPFSEC='" + vb::Format(vb::Variant(static_cast<double>(n)), "00000000") + "'")) {
                ado::Recordset m;
                Rutinas::Acceso_Datos(m, "SELECT TOP 1 COMPFSEC FROM PR_PRES WHERE CODIEMPR = " + N(empresa) +
                                             " AND COMPFISC = '" + Rutinas::Duplica_Comillas(r.prefijo) + "'" +
                                             de_sucursal + " ORDER BY CONVERT(BIGINT, COMPFSEC) DESC ");
                if (!m.Eof()) n = static_cast<int64_t>(LVelm::Valor_Numerico(m("COMPFSEC").Value())) + 1;
            }
            it->second = n;
            if (static_cast<int64_t>(r.cantidad) + r.inicio - n - 1 > 0) continue;
            const std::string mensaje = std::string("Los comprobantes fiscales configurados ") + r.marca +
                                        " no son suficientes para esta operación";
            if (!trabajaViaSmartPhone) {
                Rutinas::Muestra_Mensaje(mensaje);
                return;
            }
            // The row is closed as a miscellaneous receipt of its amount; the
            // driver then checks the batch again without it.
            int16_t nulo = 0;
            fila_cerrada = CobroGrupo_MarcaNoIntegrado("No se pudo obtener el NCF", rs, !sufijo.empty(), sufijo,
                                                       LVelm::Valor_Numerico(rs("MONTPAGO").Value()), nulo);
            Sesion::Procedimiento_Actual = "Valida_NCF_CGrupo";
            Rutinas::Registra_Log(1, "Validacion NCF en grupo." +
                                         (tipo == 'B' ? mensaje + ". CODICLIE: " +
                                                            N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODICLIE").Value()))) +
                                                            " CODIPRES: " +
                                                            N(static_cast<int64_t>(LVelm::Valor_Numerico(rs("CODIPRES").Value())))
                                                      : mensaje));
            return;
        }
        ok = true;
    });
    return ok;
}
