// Loan: clearing, loading and saving the PRE_* record, and the update counter.
#include "loans/tconpre.h"

#include <map>
#include <vector>

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

using loans::N;

namespace {

// A date field as its column takes it: the date of a date or of a date text;
// Null for Null, Empty or a blank text; anything else as it stands.
vb::Variant Fecha_Columna(const vb::Variant& v) {
    if (Columnas::Es_Fecha(v)) return vb::Variant(vb::CDate(v));
    if (v.IsNull() || v.IsEmpty() || vb::Trim(LVelm::Valor_Texto(v)).empty()) return vb::Variant(vb::Null);
    return v;
}

// Same stored value: Null only with Null, numbers by value, dates by date,
// anything else by its text.
bool Mismo_Valor(const vb::Variant& a, const vb::Variant& b) {
    if (a.IsNull() || b.IsNull() || a.IsEmpty() || b.IsEmpty()) return a.Type() == b.Type();
    if (a.IsNumericType() && b.IsNumericType()) return a.ToDouble() == b.ToDouble();
    if (a.Type() == vb::VarType::Date || b.Type() == vb::VarType::Date) {
        if (!Columnas::Es_Fecha(a) || !Columnas::Es_Fecha(b)) return false;
        return vb::CDate(a) == vb::CDate(b);
    }
    return a.Type() == b.Type() && vb::CStr(a) == vb::CStr(b);
}

// The counter's bytes: a binary value as it stands, anything else as text.
std::string Bytes_Contador(const vb::Variant& v) {
    if (v.Type() == vb::VarType::ByteArray) return v.StringRef();
    return LVelm::Valor_Texto(v);
}

// The loads and saves of the loan record no name of their own: an error is
// reported under the caller's procedure.
std::string Nombre_Actual() { return Sesion::Procedimiento_Actual; }

// A loan is looked for several times per payment by the teller window (its
// overdue totals, its accounts, its panel). What a complete load by code left
// in the fields is kept while the loan table's mark on the company connection
// stays: no row of it written by this process or another, no rollback, the
// same connection.
struct Prestamo_Leido {
    ado::Connection::ChangeMark marca;
    std::vector<Columnas::Valor_Campo> campos;
};
std::map<int32_t, Prestamo_Leido>& Prestamos_Leidos() {
    static std::map<int32_t, Prestamo_Leido> l;
    return l;
}
// False when the connection cannot say (closed): then nothing is kept.
bool Marca_Prestamos(ado::Connection::ChangeMark& marca) {
    try {
        ado::Connection& c = TDatCon::ConDat();
        if (c.IsNothing() || c.State() != ado::adStateOpen) return false;
        marca = c.TableChangeMark("PR_PRES");
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace

void TConPre::Prestamo_Limpia() { Columnas::Limpia_Campos(loans::Campos_Prestamo(*this)); }

bool TConPre::Prestamo_Busca(int32_t empresa, int32_t& codigo, std::string_view identificador) {
    const auto campos = loans::Campos_Prestamo(*this);
    ado::Connection::ChangeMark marca;
    const int32_t pedido = codigo;
    const bool guarda = codigo >= 1 && Marca_Prestamos(marca);
    if (guarda) {
        const auto it = Prestamos_Leidos().find(codigo);
        if (it != Prestamos_Leidos().end() && it->second.marca == marca)
            return Rutinas::Protege(Nombre_Actual(), [&] { Columnas::Pone_Campos(campos, it->second.campos); });
        if (it != Prestamos_Leidos().end()) Prestamos_Leidos().erase(it);
    }
    Prestamo_Limpia();
    ado::Recordset rs;
    bool abierto = false;
    bool encontrado = false;
    size_t siguiente = 0;
    const std::string literal =
        codigo >= 1 ? " CODIPRES=" + N(codigo)
                    : " CODIEMPR=" + N(empresa) + " AND IDENPRES='" + Rutinas::Duplica_Comillas(identificador) + "'";
    const std::string parametrizado = codigo >= 1 ? " CODIPRES=@CODIPRES" : " CODIEMPR=@CODIEMPR AND IDENPRES=@IDENPRES";
    const std::string valores = " @CODIEMPR=" + N(empresa) + ", @CODIPRES=" + N(codigo) + ", @IDENPRES='" +
                                Rutinas::Duplica_Comillas(identificador) + "'";
    const bool sin_error = Rutinas::Protege(Nombre_Actual(), [&] {
        if (!abierto) {
            loans::Abre(rs, "SELECT * FROM PR_PRES WHERE " + literal, "SELECT * FROM PR_PRES WHERE " + parametrizado,
                        " @CODIEMPR INT, @CODIPRES INT, @IDENPRES VARCHAR(14) ", valores);
            abierto = true;
        }
        if (rs.Eof()) return;
        Columnas::Lee_Fila(campos, rs, siguiente);
        if (siguiente == campos.size()) {
            // Values derived from the row once every column is read.
            if (!Columnas::Es_Fecha(rs("FECHVENC").Value())) PRE_FVEN = PRE_FPRE;
            const vb::Variant reta = rs("FECHRETA").Value();
            PRE_FRET = Columnas::Es_Fecha(reta) ? vb::CStr(vb::Variant(vb::CDate(reta))) : std::string();
            const vb::Variant rest = rs("FECHREST").Value();
            PRE_FECHREST = Columnas::Es_Fecha(rest) ? vb::Variant(vb::CDate(rest)) : vb::Variant(vb::Null);
            const vb::Variant refi = rs("FECHREFI").Value();
            PRE_FECHREFI = Columnas::Es_Fecha(refi) ? vb::Variant(vb::CDate(refi)) : vb::Variant(vb::Null);
            ++siguiente;
        }
        const vb::Variant cod = rs("CODIPRES").Value();
        if (cod.IsNull()) vb::Raise(94, "Uso no válido de Null");
        codigo = vb::CLng(cod);
        encontrado = true;
    });
    if (abierto && rs.State() != 0) rs.Close();
    // only a row read whole, every column by its rule, is kept
    if (guarda && sin_error && encontrado && codigo == pedido && siguiente == campos.size() + 1 &&
        Columnas::Campos_Copiables(campos)) {
        if (Prestamos_Leidos().size() >= 256) Prestamos_Leidos().clear();
        Prestamos_Leidos()[codigo] = Prestamo_Leido{marca, Columnas::Copia_Campos(campos)};
    }
    return encontrado;
}

bool TConPre::Prestamo_Registra(int32_t empresa, int32_t& codigo, bool MODIPRES, bool MODICLIE, bool MODIADIC) {
    bool guardado = false;
    std::string tipo_sync = "MOD";
    int32_t codigo_guardado = codigo;
    Rutinas::Protege(Nombre_Actual(), [&] {
        tipo_sync = "MOD";
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRES WHERE CODIPRES=" + N(codigo));
        // Only the columns whose value changes are written: the row is found
        // again by its key and the values it had, and a save rarely changes
        // more than a few of its hundred columns.
        auto W = [&](const char* columna, const vb::Variant& v) {
            ado::Field f = rs(columna);
            if (rs.Eof() || !Mismo_Valor(f.Value(), v)) f.Value(v);
        };
        auto Fecha = [&](const char* columna, const vb::Variant& v) {
            W(columna, vb::Variant(vb::Null));
            if (Columnas::Es_Fecha(v)) W(columna, vb::Variant(vb::CDate(v)));
        };
        auto Si_Fecha = [&](const char* columna, const vb::Variant& v) {
            if (Columnas::Es_Fecha(v)) W(columna, vb::Variant(vb::CDate(v)));
        };
        auto Si_Fecha_Texto = [&](const char* columna, const std::string& t) {
            if (Columnas::Es_Fecha(vb::Variant(t))) W(columna, vb::Variant(t));
        };
        auto R = [](double x) { return vb::Variant(Rutinas::Redondea(x)); };
        auto F = [](float x) { return vb::Variant(static_cast<double>(x)); };

        if (MODIPRES || rs.Eof()) {
            if (!MODIPRES) rs.AddNew();
            W("CODIEMPR", vb::Variant(empresa));
            tipo_sync = "NUE";
            W("IDENPRES", vb::Variant(PRE_IDEN));
            W("FECHPRES", Fecha_Columna(PRE_FPRE));
            W("CODICLIE", vb::Variant(PRE_CLIE));
            PRE_BAUL = Rutinas::Redondea(PRE_MPRE);
            PRE_BALA = PRE_BAUL;
            PRE_ULCA = PRE_FINI;
            PRE_ULAC = PRE_FINI;
        }
        if (MODICLIE) W("CODICLIE", vb::Variant(PRE_CLIE));
        if (MODIADIC) W("FECHINIC", Fecha_Columna(PRE_FINI));

        W("CODISUCU", vb::Variant(PRE_SUCU));
        W("CODIDIST", PRE_DIST);
        W("SUCUADMI", PRE_SUAD);
        W("NUMECONT", vb::Variant(PRE_NUME));
        W("RASTINTE", vb::Variant(PRE_RAST));
        W("INTEBASE", F(PRE_INTB));
        W("PORCINTE", F(PRE_INTE));
        W("PORCCOMI", F(PRE_COMI));
        W("PORCMORA", F(PRE_MORA));
        W("TIPOCALC", vb::Variant(PRE_TCAL));
        W("TIPOACUE", vb::Variant(PRE_TACU));
        W("CODITIPR", PRE_TIPR);
        W("TIPOMORA", vb::Variant(PRE_TMOR));
        W("CODITIPO", PRE_TIPO);
        W("CODITIMO", PRE_TIMO);
        W("CUOTMENS", R(PRE_MCUO));
        W("CUOTCAPI", R(PRE_CCAP));
        W("CUOTSEGU", vb::Variant(PRE_CSEG));
        W("FECHVENC", Fecha_Columna(PRE_FVEN));
        W("CUOTCARG", vb::Variant(PRE_CCAR));
        W("CANTCUOT", vb::Variant(PRE_CMES));
        W("CODINOTA", PRE_NOTA);
        W("CODICARA", PRE_CARA);
        W("FECHCANC", Fecha_Columna(PRE_FCAN));
        W("FORMPAGO", vb::Variant(PRE_FPAG));
        W("REVITASA", vb::Variant(PRE_RETA));
        W("NUMECASO", vb::Variant(PRE_NUCA));
        W("NUMEPOLI", vb::Variant(PRE_NUPO));
        W("CODITINE", PRE_TINE);
        W("CODIAGEN", PRE_AGEN);
        W("CODICOBR", PRE_COBR);
        W("TIPODEST", PRE_TIDE);
        W("CODIDEST", PRE_CODE);
        W("CODIOFNE", PRE_OFNE);
        W("EXCLASEG", vb::Variant(PRE_EXAS));
        W("CODIGRUP", PRE_PGRU);
        W("CODITICL", PRE_TICL);
        W("FECHLLAM", Fecha_Columna(PRE_FLLA));
        W("DIASGRAC", vb::Variant(PRE_DGRA));
        Fecha("FECHINII", PRE_INII);
        Fecha("FECHINTI", PRE_FINT);
        Fecha("FECHINCA", PRE_FINC);
        Fecha("FFININCA", PRE_FFIN);
        Fecha("FECHPLSE", PRE_FPSE);
        Fecha("FECHSENT", PRE_FSEN);
        Fecha("FECHLEGA", PRE_FLEG);
        Fecha("FECHPRL1", PRE_FPL1);
        Fecha("FECHPRL2", PRE_FPL2);
        W("CLIELLAM", vb::Variant(vb::Null));
        if (Columnas::Es_Fecha(PRE_CLLA)) W("CLIELLAM", Fecha_Columna(PRE_FLLA));
        W("MONTPRES", R(PRE_MPRE));
        W("MONTAPRO", R(PRE_MAPR));
        W("BALAACTU", R(PRE_BALA));
        W("BALAULPA", R(PRE_BAUL));
        W("DIASCUOT", vb::Variant(PRE_DCUO));
        W("CODISOLI", PRE_SOLI);
        W("CUOSINAM", vb::Variant(PRE_IAMO));
        W("FINIACUE", Fecha_Columna(PRE_FIAC));

        // A loan whose balances reach zero is paid off; a credit line stays open.
        if (Rutinas::Redondea(PRE_BALA + PRE_BMDI) == 0 && PRE_ESTA == "A" && PRE_LICR == 0) PRE_ESTA = "C";

        W("ULTICALC", Fecha_Columna(PRE_ULCA));
        W("ESTAPRES", vb::Variant(PRE_ESTA));
        W("ULTIACTI", Fecha_Columna(PRE_ULAC));
        W("CODICERT", PRE_CERT);
        W("CODDESTI", PRE_DEST);
        W("CODIPROD", PRE_PROD);
        W("CUENPADE", PRE_CUPD);
        W("CODIABOG", PRE_ABOG);
        Fecha("FECHCAST", PRE_FCAS);

        // A paid-off loan without cancellation date takes its last activity's.
        const vb::Variant ulac = rs("ULTIACTI").Value();
        if (rs("FECHCANC").Value().IsNull() && LVelm::Valor_Texto(rs("ESTAPRES").Value()) == "C" &&
            Rutinas::Redondea(LVelm::Valor_Numerico(rs("BALAACTU").Value())) <= 0 && Columnas::Es_Fecha(ulac))
            W("FECHCANC", vb::Variant(vb::CDate(ulac)));

        W("PRICUOME", vb::Variant(PRE_PMAC));
        W("DIASCUOT2", vb::Variant(PRE_DCUO2));
        W("PRESPRQU", vb::Variant(PRE_PRIQU));
        W("CONVTASA", vb::Variant(PRE_CVTA));
        W("LINECRED", vb::Variant(PRE_LICR));
        Si_Fecha("FECHREES", PRE_FREE);
        W("CODIPROM", PRE_PROM);
        W("CODIANAL", PRE_ANAL);
        W("PRESFLEX", vb::Variant(PRE_FLEX));
        Si_Fecha("FEULREPR", vb::Variant(PRE_ULRP));
        W("PORCCARG", vb::Variant(PRE_PCARG));
        W("PORCSEGU", vb::Variant(PRE_PSEGU));
        W("CONCCACP", vb::Variant(PRE_CACP));
        W("TASAPLAN", vb::Variant(PRE_TAPL));
        Si_Fecha("FECHRETA", vb::Variant(PRE_FRET));
        Si_Fecha_Texto("FINIPLCM", PRE_FPCM1);
        Si_Fecha_Texto("FFINPLCM", PRE_FPCM2);
        W("CUOTPLCM", vb::Variant(PRE_CPCM));
        Fecha("FECHREST", PRE_FECHREST);
        Fecha("FECHREFI", PRE_FECHREFI);
        W("CLASREST", vb::Variant(PRE_CLASREST));
        W("ORIGREST", vb::Variant(PRE_ORIGREST));
        W("CPADREST", vb::Variant(PRE_CPADREST));
        W("TCUEAOOC", vb::Variant(PRE_TCUEAOOC));
        W("CUENAOOC", vb::Variant(PRE_CUENAOOC));
        W("ORIGREFI", vb::Variant(PRE_ORIGREFI));
        W("CLRIDEUD", vb::Variant(PRE_CLRIDEUD));
        W("FECHCOBR", Fecha_Columna(PRE_FECHCOBR));
        W("CODIFLNO", PRE_CODIFLNO);
        W("ABONRETR", vb::Variant(PRE_ABONRETR));

        rs.Update();
        codigo_guardado = vb::CLng(rs("CODIPRES").Value());
        rs.Close();
        guardado = true;
    });
    if (!guardado) return false;
    codigo = codigo_guardado;
    if (Sesion::Usa_Sincronizacion)
        Rutinas::Protege("Sync_Registra",
                         [&] { catalogs::Sincroniza(empresa, tipo_sync, "PR_PRES", vb::Variant(codigo)); });
    return true;
}

bool TConPre::Prestamo_ActualizaCampo(int32_t empresa, int32_t codigo, std::string_view columna,
                                      const vb::Variant& valor) {
    bool hecho = false;
    Rutinas::Protege(Nombre_Actual(), [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_PRES WHERE CODIPRES=" + N(codigo));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        rs(columna).Value(valor);
        rs.Update();
        rs.Close();
        hecho = true;
    });
    if (hecho && Sesion::Usa_Sincronizacion)
        Rutinas::Protege("Sync_Registra", [&] { catalogs::Sincroniza(empresa, "MOD", "PR_PRES", vb::Variant(codigo)); });
    return hecho;
}

vb::Variant TConPre::Prestamo_ContadorActu(int32_t, int32_t codigo) {
    vb::Variant contador(int32_t{0});
    Rutinas::Protege("Prestamo_ContadorActu", [&] {
        ado::Recordset rs;
        loans::Abre(rs, "SELECT CONTACTU AS CONTACTU FROM PR_PRES WHERE CODIPRES = " + N(codigo),
                    "SELECT CONTACTU AS CONTACTU FROM PR_PRES WHERE CODIPRES=@CODIPRES", " @CODIPRES INT",
                    " @CODIPRES=" + N(codigo));
        if (!rs.Eof()) contador = rs("CONTACTU").Value();
        rs.Close();
    });
    return contador;
}

bool TConPre::Prestamo_CambioContadorActu(int32_t empresa, int32_t codigo, const vb::Variant& contador) {
    bool cambiado = false;
    Rutinas::Protege("Prestamo_CambioContadorActu", [&] {
        if (contador.IsNull()) return;
        const std::string dado = Bytes_Contador(contador);
        if (vb::Trim(dado).empty()) return;
        const std::string actual = Bytes_Contador(Prestamo_ContadorActu(empresa, codigo));
        // Containment of the bytes read before, as the counter has always been tested.
        cambiado = actual.find(dado) == std::string::npos;
    });
    return cambiado;
}
