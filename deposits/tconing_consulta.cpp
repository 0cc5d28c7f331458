// Contribution certificates: the existence checks, the customer's
// certificate, the newest identifier of a branch, one-column updates, the
// combo fillers and the search grid's binding.
#include "deposits/tconing.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/cuentas.h"
#include "core/text/numeros.h"
#include "deposits/procedimiento_int.h"
#include "forms/lists.h"
#include "ledger/cuentas_sucursal.h"
#include "session/sync_registra.h"
#include "vb/strings.h"

namespace {

std::string N(long long v) { return std::to_string(v); }
int32_t Entero(const vb::Variant& v) { return static_cast<int32_t>(LVelm::Valor_Numerico(v)); }

const char* kExiste = "SELECT CE_CERT.*, CE_TIPO.CUENCERT, CE_TIPO.CUENINAC FROM CE_CERT INNER JOIN CE_TIPO ON "
                      "CE_CERT.CODITIPO = CE_TIPO.CODITIPO WHERE CE_CERT.CODIEMPR = ";

std::string Identificador(const ado::Recordset& rs) {
    return Rutinas::Formato_Cuenta(LVelm::Valor_Texto(rs("IDENCERT").Value()));
}

// The whole label goes when a name is missing.
vb::Variant Etiqueta_Carga(const ado::Recordset& rs, int16_t) {
    const vb::Variant nombre = rs("NOMBCLIE").Value(), apellido = rs("APELCLIE").Value();
    if (nombre.IsNull() || apellido.IsNull()) return vb::Variant(vb::Null);
    return vb::Variant(Identificador(rs) + " " + LVelm::Valor_Texto(nombre) + " " + LVelm::Valor_Texto(apellido));
}

}  // namespace

bool TConIng::Aportacion_ExisteIde(int32_t Empr, const std::string& IDENCERT, int32_t& cod, const std::string& Fil,
                                   int32_t& CUETIP, int32_t& CODSUC, bool TomarCuentaActiva) {
    CODSUC = 0;
    CUETIP = 0;
    cod = 0;
    if (vb::Trim(IDENCERT).empty()) return false;
    bool hay = false;
    const std::string e = N(Empr);
    const std::string sql = kExiste + e + " AND IDENCERT = '" + Rutinas::Duplica_Comillas(IDENCERT) + "' ";
    // The certificate's row: code, branch, state and ledger account.
    auto toma = [&](const ado::Recordset& rs) {
        cod = Entero(rs("CODICERT").Value());
        CODSUC = Entero(rs("CODISUCU").Value());
        CER_ESTA = LVelm::Valor_Texto(rs("ESTACERT").Value());
        CER_OTES = LVelm::Valor_Texto(rs("OTROESTA").Value());
        CUETIP = Entero(rs("CUENCERT").Value());
        if (CER_ESTA == "I" && Entero(rs("CUENINAC").Value()) > 0 && !TomarCuentaActiva)
            CUETIP = Entero(rs("CUENINAC").Value());
        if (Sesion::Cuentas_Por_Sucursal)
            CUETIP = Entero(LVelm::Cuenta_Sucursal(Empr, vb::Variant(CUETIP), vb::Variant(CODSUC)));
    };
    Rutinas::Protege("Aportacion_ExisteIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, sql + Fil);
        if (!rs.Eof()) {
            CER_CLIE = rs("CODICLIE").Value();
            CER_BACT = LVelm::Valor_Numerico(rs("BALAACTU").Value());
            CER_TIMO = vb::Variant(Entero(rs("CODITIMO").Value()));
            toma(rs);
            rs.Close();
            hay = true;
            return;
        }
        rs.Close();
        if (Fil.empty()) return;
        // The filter speaks of the relation row, as for savings accounts.
        Rutinas::Acceso_Datos(rs, "SELECT CE_RELA.* FROM CE_RELA WHERE CE_RELA.CODICERT IN (SELECT CODICERT FROM "
                                  "CE_CERT) AND CE_RELA.TIPOPERS = 'C' AND CE_RELA.CODIEMPR = " +
                                      e + Fil);
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const std::string codigo = N(Entero(rs("CODICERT").Value()));
        rs.Close();
        Rutinas::Acceso_Datos(rs, sql + " AND CODICERT = " + codigo);
        if (!rs.Eof()) {
            toma(rs);
            hay = true;
        }
        rs.Close();
    });
    return hay;
}

bool TConIng::Aportacion_Cliente_Existe(int32_t Empr, int32_t CODICLIE, std::string& IDENCERT, int16_t& ASOC,
                                        int32_t& CODICERT, int32_t& CODISUCU) {
    ASOC = 0;
    const bool ok = Rutinas::Protege("Aportacion_Cliente_Existe", [&] {
        deposits::Cliente_Existe(deposits::kAportacion, "pa_Aportacion_ClienteExiste", Empr, CODICLIE, IDENCERT, ASOC,
                                 CODICERT, CODISUCU);
    });
    return ok && CODICERT > 0;
}

bool TConIng::Aportacion_Ultima_Busca(int32_t Empr, int32_t CODISUCU, int32_t CODIDIST, int32_t& Ultima) {
    Ultima = 0;
    return Rutinas::Protege("Aportacion_Ultima_Busca", [&] {
        Ultima = deposits::Secuencia_Ultima(
            "SELECT TOP 1 CE_CERT.IDENCERT FROM CE_CERT INNER JOIN GE_DIST ON CE_CERT.CODIDIST = GE_DIST.CODIDIST AND "
            "SUBSTRING(CE_CERT.IDENCERT, 4, 3)= GE_DIST.IDENDIST WHERE CE_CERT.CODIEMPR=" +
            N(Empr) + " AND CE_CERT.CODISUCU=" + N(CODISUCU) + " AND CE_CERT.CODIDIST=" + N(CODIDIST) +
            " ORDER BY CODICERT DESC");
    });
}

bool TConIng::Aportacion_ActualizaCampo(int32_t Empr, int32_t CODICERT, const std::string& CAMPO,
                                        const vb::Variant& valor) {
    bool hecho = false;
    Rutinas::Protege("Aportacion_ActualizaCampo", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM CE_CERT WHERE CODIEMPR = " + N(Empr) + " AND CODICERT = " +
                                      N(CODICERT));
        if (!rs.Eof()) {
            rs(CAMPO).Value(valor);
            rs.Update();
            hecho = true;
        }
        rs.Close();
    });
    if (Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(Empr, "MOD", "CE_CERT", vb::Variant(CODICERT), false);
    return hecho;
}

bool TConIng::Aportacion_Carga(int32_t Empr, const std::string& Fil, forms::ListControl& Ccombo, int32_t CLIEPRIN) {
    Ccombo.Clear();
    return Rutinas::Protege("Aportacion_Carga", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT DISTINCT CODICLIE,CODICERT, IDENCERT, NOMBCLIE, APELCLIE FROM Qcecert WHERE "
                                  "CODIEMPR = " +
                                      N(Empr) + " AND ESTACERT NOT IN ('C', 'P') " + Fil + " ORDER BY CODICLIE,IDENCERT");
        deposits::Llena_Combo(Ccombo, rs, "CODICERT", CLIEPRIN, Etiqueta_Carga, 0);
        rs.Close();
    });
}

bool TConIng::Aportacion_Add(int32_t Empr, int32_t CODICERT, forms::ListControl& Ccombo, bool AceptaCancelados) {
    return Rutinas::Protege("Aportacion_Add", [&] {
        if (deposits::Selecciona_Cuenta(Ccombo, CODICERT)) return;
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT DISTINCT CODICERT, IDENCERT, NOMBCLIE, APELCLIE, CODICLIE FROM Qcecert WHERE "
                                  "CODIEMPR = " +
                                      N(Empr) + (AceptaCancelados ? "" : " AND ESTACERT <> 'C' ") +
                                      " AND ESTACERT <> 'P' AND CODICERT = " + N(CODICERT));
        if (!rs.Eof()) {
            // A missing name leaves the identifier alone.
            const vb::Variant nombre = rs("NOMBCLIE").Value(), apellido = rs("APELCLIE").Value();
            const std::string nombres = nombre.IsNull() || apellido.IsNull()
                                            ? std::string()
                                            : LVelm::Valor_Texto(nombre) + " " + LVelm::Valor_Texto(apellido);
            const vb::Variant cliente = rs("CODICLIE").Value();
            Ccombo.AddItem(deposits::Item_Cuenta(vb::Variant(Identificador(rs) + " " + nombres),
                                                 rs("CODICERT").Value(), &cliente));
            Ccombo.ListIndex(Ccombo.ListCount() - 1);
        }
        rs.Close();
    });
}

bool TConIng::Aportacion_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string& ORDER,
                                  const std::string& OtroFil, bool Consulta, bool Consulta_Tarjeta,
                                  std::string& CAMPO) {
    if (CAMPO.empty()) CAMPO = " * ";
    if (ORDER.empty()) ORDER = "IDENCERT";
    // Blocked cards are left out of the card search.
    return Rutinas::Protege("Aportacion_Consulta", [&] {
        deposits::Consulta_Cuentas(Regis,
                                   {"[Qcecert2]", "[Qcecons]", "[Qcecons2]", "Qcecert",
                                    " AND ISNULL(ESTATARJ, '') <> 'B'"},
                                   FILTRO, ORDER, OtroFil, Consulta, Consulta_Tarjeta, CAMPO);
    });
}
