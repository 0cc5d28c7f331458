// Savings accounts: the existence checks, the customer's account, the newest
// identifier of a branch, one-column updates, the combo fillers and the
// search grid's binding.
#include "deposits/tconaho.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "deposits/procedimiento_int.h"
#include "forms/control.h"
#include "forms/lists.h"
#include "session/sync_registra.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
std::string Q(const std::string& s) { return Rutinas::Duplica_Comillas(s); }
int32_t Entero(const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); }

const char* kExiste = "SELECT AH_CUEN.* FROM AH_CUEN INNER JOIN AH_TIPO ON AH_CUEN.CODITIPO = AH_TIPO.CODITIPO ";

// The label of a combo item: the identifier with dashes, the separator and
// the holder's names, joined so that a missing name leaves no label at all.
vb::Variant Etiqueta(const ado::Recordset& rs, int16_t tipo, const std::string& sin_tipo) {
    const vb::Variant nombre = rs("NOMBCLIE").Value(), apellido = rs("APELCLIE").Value();
    if (nombre.IsNull() || apellido.IsNull()) return vb::Variant(vb::Null);
    const std::string separador =
        tipo != 0 ? " " + LVelm::Valor_Texto(rs("TIPOCUEN").Value()) + " " : sin_tipo;
    return vb::Variant(Rutinas::Formato_Cuenta(LVelm::Valor_Texto(rs("IDENAHOR").Value())) + separador +
                       LVelm::Valor_Texto(nombre) + " " + LVelm::Valor_Texto(apellido));
}
vb::Variant Etiqueta_Carga(const ado::Recordset& rs, int16_t tipo) { return Etiqueta(rs, tipo, " "); }

}  // namespace

bool TConAho::Ahorro_ExisteIde(int32_t Empr, const std::string& IDENAHOR, int32_t& cod, const std::string& Fil,
                               int32_t& CUETIP, int32_t& CODSUC, bool TomarCuentaActiva) {
    CODSUC = 0;
    cod = 0;
    CUETIP = 0;
    if (vb::Trim(IDENAHOR).empty()) return false;
    bool hay = false;
    const std::string e = N(Empr), ide = Q(IDENAHOR);
    auto cuenta_contable = [&] {
        int32_t inte = 0;
        CUETIP = Entero(Ahorro_CuentaContable(Empr, cod, nullptr, TomarCuentaActiva, nullptr, nullptr, inte, false));
    };
    Rutinas::Protege("Ahorro_ExisteIde", [&] {
        ado::Recordset rs;
        deposits::Abre(rs, std::string(kExiste) + "WHERE AH_CUEN.CODIEMPR = " + e + " AND IDENAHOR = '" + ide + "' " + Fil,
                       std::string(kExiste) + "WHERE AH_CUEN.CODIEMPR = @CODIEMPR AND IDENAHOR = @IDENAHOR " + Fil,
                       " @CODIEMPR INT, @IDENAHOR VARCHAR(14)", " @CODIEMPR=" + e + ", @IDENAHOR='" + ide + "'");
        if (!rs.Eof()) {
            cod = Entero(rs("CODIAHOR").Value());
            CODSUC = Entero(rs("CODISUCU").Value());
            AHO_CLIE = rs("CODICLIE").Value();
            AHO_BACT = LVelm::Valor_Numerico(rs("BALAACTU").Value());
            AHO_ESTA = LVelm::Valor_Texto(rs("ESTAAHOR").Value());
            AHO_OTES = LVelm::Valor_Texto(rs("OTROESTA").Value());
            AHO_TIMO = vb::Variant(Entero(rs("CODITIMO").Value()));
            rs.Close();
            cuenta_contable();
            hay = true;
            return;
        }
        rs.Close();
        if (Fil.empty()) return;
        // A co-owner's account: the first co-owner row the filter matches. The
        // filter speaks of the relation row (" AND CODICLIE=" the customer):
        // the accounts are asked apart so that its columns stay unambiguous.
        const std::string rela = "SELECT AH_RELA.* FROM AH_RELA WHERE AH_RELA.CODIAHOR IN (SELECT CODIAHOR FROM "
                                 "AH_CUEN) AND AH_RELA.TIPOPERS = 'C' AND AH_RELA.CODIEMPR = ";
        deposits::Abre(rs, rela + e + Fil, rela + "@CODIEMPR" + Fil, " @CODIEMPR INT", " @CODIEMPR=" + e);
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const vb::Variant cliente = rs("CODICLIE").Value();
        const std::string cuenta = N(Entero(rs("CODIAHOR").Value()));
        rs.Close();
        const std::string base = "SELECT AH_CUEN.*  FROM AH_CUEN INNER JOIN AH_TIPO ON AH_CUEN.CODITIPO = "
                                 "AH_TIPO.CODITIPO WHERE CODIAHOR = ";
        deposits::Abre(rs, base + cuenta + " AND AH_CUEN.CODIEMPR = " + e + " AND IDENAHOR = '" + ide + "'",
                       base + "@CODIAHOR AND AH_CUEN.CODIEMPR = @CODIEMPR AND IDENAHOR = @IDENAHOR ",
                       " @CODIEMPR INT, @CODIAHOR INT, @IDENAHOR VARCHAR(14)",
                       " @CODIEMPR=" + e + ", @CODIAHOR=" + cuenta + ", @IDENAHOR='" + ide + "'");
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        cod = Entero(rs("CODIAHOR").Value());
        CODSUC = Entero(rs("CODISUCU").Value());
        AHO_ESTA = LVelm::Valor_Texto(rs("ESTAAHOR").Value());
        AHO_OTES = LVelm::Valor_Texto(rs("OTROESTA").Value());
        AHO_CLIE = cliente;
        // The relation row carries no balance: the account's own is taken.
        AHO_BACT = LVelm::Valor_Numerico(rs("BALAACTU").Value());
        rs.Close();
        cuenta_contable();
        hay = true;
    });
    return hay;
}

bool TConAho::Ahorro_Cliente_Existe(int32_t Empr, int32_t CODICLIE, std::string& IDENAHOR, int16_t& ASOC,
                                    int32_t& CODIAHOR, int32_t& CODISUCU) {
    ASOC = 0;
    const bool ok = Rutinas::Protege("Ahorro_Cliente_Existe", [&] {
        deposits::Cliente_Existe(deposits::kAhorro, "pa_Ahorro_ClienteExiste", Empr, CODICLIE, IDENAHOR, ASOC,
                                 CODIAHOR, CODISUCU);
    });
    return ok && CODIAHOR > 0;
}

bool TConAho::Ahorro_Ultima_Busca(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, int32_t& Ultima) {
    Ultima = 0;
    return Rutinas::Protege("Ahorro_Ultima_Busca", [&] {
        const std::string base = "SELECT TOP 1 AH_CUEN.IDENAHOR FROM AH_CUEN INNER JOIN GE_DIST ON AH_CUEN.CODIDIST = "
                                 "GE_DIST.CODIDIST AND SUBSTRING(AH_CUEN.IDENAHOR, 4, 3)= GE_DIST.IDENDIST WHERE "
                                 "AH_CUEN.CODIEMPR=";
        if (!Sesion::Usa_Parametros) {
            Ultima = deposits::Secuencia_Ultima(base + N(Empr) + " AND AH_CUEN.CODISUCU=" + N(CODISUCU) +
                                                " AND AH_CUEN.CODIDIST=" + N(CODIDIST) + " ORDER BY CODIAHOR DESC");
            return;
        }
        ado::Recordset rs;
        deposits::Abre(rs, "", base + "@CODIEMPR AND AH_CUEN.CODISUCU=@CODISUCU AND AH_CUEN.CODIDIST=@CODIDIST ORDER BY "
                               "CODIAHOR DESC",
                       " @CODIEMPR INT, @CODISUCU INT, @CODIDIST INT",
                       " @CODIEMPR=" + N(Empr) + ", @CODISUCU=" + N(CODISUCU) + ", @CODIDIST=" + N(CODIDIST));
        if (!rs.Eof()) {
            const std::string ide = LVelm::Valor_Texto(rs("IDENAHOR").Value());
            const int32_t largo = static_cast<int32_t>(vb::Len(ide));
            if (largo >= 7) Ultima = Entero(vb::Variant(vb::Mid(ide, largo - 6, 6)));
        }
        rs.Close();
    });
}

bool TConAho::Ahorro_ObtenerDatos(int32_t Emp_cod, std::string& codigoCuenta, std::string& IdCuenta,
                                  std::string& cliente) {
    bool hay = false;
    Rutinas::Protege("Ahorro_ObtenerDatos", [&] {
        // The code goes into the statement as the number it reads as, never as typed.
        const int32_t codigo = Entero(vb::Variant(codigoCuenta));
        const std::string condicion = codigo == 0 ? " AND IDENAHOR = '" + Q(Rutinas::Quita_Guion(IdCuenta)) + "'"
                                                  : " AND CODIAHOR = " + N(codigo);
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT CODIAHOR, IDENAHOR, (NOMBCLIE + ' ' + APELCLIE) AS NOMBRE,* FROM Qahcuen "
                                  "WHERE CODIEMPR = " +
                                      N(Emp_cod) + " AND ESTAAHOR <> 'C' " + condicion);
        if (!rs.Eof()) {
            IdCuenta = Rutinas::Formato_Cuenta(LVelm::Valor_Texto(rs("IDENAHOR").Value()));
            cliente = LVelm::Valor_Texto(rs("NOMBRE").Value());
            codigoCuenta = N(Entero(rs("CODIAHOR").Value()));
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConAho::Ahorro_ActualizaCampo(int32_t Empr, int32_t CODIAHOR, const std::string& CAMPO,
                                    const vb::Variant& valor) {
    bool hecho = false;
    Rutinas::Protege("Ahorro_ActualizaCampo", [&] {
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT * FROM AH_CUEN WHERE CODIAHOR=" + N(CODIAHOR),
                       "SELECT * FROM AH_CUEN WHERE CODIAHOR=@CODIAHOR", " @CODIAHOR INT",
                       " @CODIAHOR=" + N(CODIAHOR));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        rs(CAMPO).Value(valor);
        rs.Update();
        rs.Close();
        hecho = true;
    });
    if (hecho && Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(Empr, "MOD", "AH_CUEN", vb::Variant(CODIAHOR), false);
    return hecho;
}

bool TConAho::Ahorro_Carga(int32_t Empr, const std::string& Fil, forms::ListControl& Ccombo, int16_t Tipo,
                           int32_t CLIEPRIN) {
    Ccombo.Clear();
    return Rutinas::Protege("Ahorro_Carga", [&] {
        const std::string columnas = "SELECT DISTINCT CODICLIE,CODIAHOR, IDENAHOR, NOMBCLIE, APELCLIE, TIPOCUEN FROM Qahcuen ";
        ado::Recordset rs;
        deposits::Abre(rs,
                       columnas + "WHERE CODIEMPR = " + N(Empr) + " AND ESTAAHOR <> 'C' " + Fil +
                           " ORDER BY CODICLIE,IDENAHOR",
                       columnas + "WHERE CODIEMPR=@CODIEMPR AND ESTAAHOR <> 'C' " + Fil + " ORDER BY CODICLIE,IDENAHOR",
                       " @CODIEMPR INT", " @CODIEMPR=" + N(Empr));
        deposits::Llena_Combo(Ccombo, rs, "CODIAHOR", CLIEPRIN, Etiqueta_Carga, Tipo);
        rs.Close();
    });
}

bool TConAho::Ahorro_Add(int32_t Empr, int32_t CODIAHOR, forms::ListControl& Ccombo, bool AceptaCancelados,
                         int16_t Tipo, const std::string& FILTRO) {
    return Rutinas::Protege("Ahorro_Add", [&] {
        if (deposits::Selecciona_Cuenta(Ccombo, CODIAHOR)) return;
        const std::string resto = std::string(AceptaCancelados ? "" : " AND ESTAAHOR <> 'C' ") + FILTRO;
        ado::Recordset rs;
        deposits::Abre(rs,
                       "SELECT DISTINCT CODIAHOR, IDENAHOR, NOMBCLIE, APELCLIE, TIPOCUEN,CODICLIE FROM Qahcuen WHERE "
                       "CODIAHOR = " +
                           N(CODIAHOR) + " AND CODIEMPR = " + N(Empr) + resto,
                       "SELECT DISTINCT CODIAHOR, IDENAHOR, NOMBCLIE, APELCLIE, TIPOCUEN, CODICLIE FROM Qahcuen WHERE "
                       "CODIAHOR=@CODIAHOR AND CODIEMPR=@CODIEMPR " +
                           resto,
                       " @CODIAHOR INT, @CODIEMPR INT", " @CODIAHOR=" + N(CODIAHOR) + ", @CODIEMPR=" + N(Empr));
        if (!rs.Eof()) {
            const vb::Variant cliente = rs("CODICLIE").Value();
            Ccombo.AddItem(deposits::Item_Cuenta(Etiqueta(rs, Tipo, "  "), rs("CODIAHOR").Value(), &cliente));
            Ccombo.ListIndex(Ccombo.ListCount() - 1);
        }
        rs.Close();
    });
}

bool TConAho::Ahorro_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDER,
                              const std::string& OtroFil, bool Consulta, bool Consulta_Tarjeta, std::string& CAMPO) {
    if (CAMPO.empty()) CAMPO = " * ";
    if (ORDER.empty()) ORDER = "IDENAHOR";
    return Rutinas::Protege("Ahorro_Consulta", [&] {
        deposits::Consulta_Cuentas(Regis, {"[Qahcuen2]", "[Qahcons]", "[Qahcons2]", "Qahcuen", ""}, FILTRO, ORDER,
                                   OtroFil, Consulta, Consulta_Tarjeta, CAMPO);
    });
}

void TConAho::EscondeObjeto(forms::Control& PanelBusca, forms::Control& Panel2) {
    Rutinas::Sin_Reporte([&] {
        PanelBusca.Left(Panel2.Left() - 30);
        PanelBusca.Top(Panel2.Top() + Panel2.Height() + 80);
    });
}

void TConAho::EscondeObjeto2(forms::Control& PanelBusca, forms::Control& Panel2) {
    Rutinas::Sin_Reporte([&] {
        PanelBusca.Left(0);
        PanelBusca.Top(Panel2.Top() + Panel2.Height() + 80);
    });
}

std::string TConAho::Ahorro_EstadoDescripcion(const std::string& estado) {
    if (estado == "A") return "A-ACTIVA";
    if (estado == "I") return "I-INACTIVA";
    if (estado == "C") return "C-CANCELADA";
    return "";
}
