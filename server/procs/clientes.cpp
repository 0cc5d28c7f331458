// Stored procedures of the customer records: registration of a customer with
// the lists its caller staged (TGECLIE, TGECLDI, TEMP_PR_CUTR, TPRSOAS under
// the batch number), the header registration, the change of state with its
// note, the registration of the addresses, phones and e-mails an owner's
// window edited (TEMP_GE_DIRE, TEMP_GE_DTEL, TEMP_GE_EMAI under its work
// number) and the mail with attachments made for a customer.
//
// A refusal foreseen (an identifier or cédula another customer holds, a
// customer to change that does not exist) sets ErrorEspe to 1 and leaves the
// reason in the connection's messages; nothing is written then.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "procs.h"
#include "valores.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace server::procs {
namespace {

using engine::ProcContext;

constexpr int32_t kErrorUsuario = 50000;

vb::Variant V(ProcContext& ctx, size_t i) {
    const vb::Variant& v = ctx.Param(i).value;
    return v.IsEmpty() ? vb::Variant(vb::Null) : v;
}
int32_t E(ProcContext& ctx, size_t i) { return Ent(ctx.Param(i).value); }
vb::Variant N(int32_t n) { return vb::Variant(n); }

void Exige(ProcContext& ctx, size_t n, const char* nombre) {
    if (ctx.ParamCount() != n)
        ctx.Fail(8144, std::string("El procedimiento ") + nombre + " espera " + std::to_string(n) +
                           " parámetros y recibió " + std::to_string(ctx.ParamCount()) + ".");
}

// Dates the customer keeps as text (due dates of the trade register, the
// sworn declaration, the shareholders' minutes and the social security).
vb::Variant Fecha_Texto(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return vb::Variant(vb::Null);
    return vb::Variant(vb::Format(vb::CDate(v), "dd/mm/yyyy"));
}

struct Columna {
    size_t parametro;
    const char* nombre;
    bool fecha_texto = false;
};

// pa_Cliente_Registra: the parameter of each GE_CLIE column.
const Columna kRegistra[] = {
    {3, "IDENCLIE"},  {4, "NOMBCLIE"},  {5, "APELCLI1"},  {6, "CEDUCLIE"},  {7, "PASACLIE"},   {8, "RNCCLIE"},
    {9, "ESTACIVI"},  {10, "SEXOCLIE"}, {11, "FECHNACI"}, {12, "CODISUCU"}, {13, "CODIDIST"},  {14, "DIRECLIE"},
    {15, "EMAICLIE"}, {16, "APARCLIE"}, {17, "CODIPAIS"}, {18, "CODIPROV"}, {19, "CODIMUNI"},  {20, "CODITIPO"},
    {21, "CODIOCUP"}, {22, "CODITITU"}, {23, "CODIGRAD"}, {24, "FECHAPER"}, {25, "FECHRETI"},  {27, "APELCLI2"},
    {28, "TIPOCLIE"}, {29, "SIGLCLIE"}, {30, "MENOCLIE"}, {31, "CODISECT"}, {32, "CODIENSA"},  {33, "CODITVIN"},
    {34, "CODITDEU"}, {35, "DIREOTRA"}, {36, "USUACLIE"}, {37, "CLAVCLIE"}, {38, "NACIEXTR"},  {39, "CODINACI"},
    {40, "CODIACCO"}, {41, "REFECLIE"}, {42, "NOVERPRE"}, {43, "NOVERFON"}, {44, "UBICEXPE"},  {45, "NOPAGIMP"},
    {46, "CLIEGOBI"}, {47, "CODIUBCL"}, {48, "BLOQCHEQ"}, {49, "CATERIES"}, {50, "COMPCLIE"},  {52, "NOPEPRES"},
    {53, "FOLICLIE"}, {54, "LIBRCLIE"}, {55, "ACTACLIE"}, {56, "SOSPCLIE"}, {57, "PROVEXPU"},  {58, "PROVCUBI"},
    {59, "SOSPUSUA"}, {60, "SOSPFECH"}, {61, "SOSPNOTA"}, {62, "DIREREFE"}, {63, "PAISEXTR"},  {64, "REGIMERC"},
    {65, "CODIDIMU"}, {66, "IDESWIFT"}, {67, "CODITCLI"}, {68, "CLIEPEPS"}, {69, "CLIECAPO"},  {70, "CLIEINPO"},
    {72, "CODILURE"}, {73, "CODISIRE"}, {74, "CODISIFA"}, {76, "NORECKRE"}, {79, "LIMICRED"},  {81, "CODIOFNE"},
    {82, "CODICOBR"}, {84, "CLASDEUD"}, {85, "VENCMERC", true}, {86, "VENCDEJU", true}, {87, "ACTAASAM"},
    {88, "VENCASAM", true}, {89, "VENCESSI", true}, {90, "DIRCASNU"}, {91, "DIRCALNU"}, {92, "CODINAAD"},
    {93, "CODIGRCL"}, {94, "SIFINOCO"}, {95, "CODIENTI"}, {96, "ESTADEJU"}, {97, "CLIEFUTU"}, {98, "NUMEDEPE"},
    {99, "LBTREXCA"}, {100, "LBTREXIM"}, {101, "CODICLRI"}, {102, "CODINVRI"}, {103, "CODIESTA"},
    {104, "ACCEEMPL"}, {105, "DIREEDIF"}, {106, "DESDFECH"}, {107, "CODDIRE2"}, {108, "CODITPEP"},
    {109, "FINIPEPS"}, {110, "FFINPEPS"}, {111, "EXPTIMPU"}, {112, "CODITGDI"}, {113, "CIERRFIS"},
};
// pa_Cliente_RegistraHeader.
const Columna kCabecera[] = {
    {3, "IDENCLIE"},  {4, "NOMBCLIE"},  {5, "APELCLI1"},  {6, "CEDUCLIE"},  {7, "PASACLIE"},  {8, "RNCCLIE"},
    {9, "ESTACIVI"},  {10, "SEXOCLIE"}, {11, "FECHNACI"}, {12, "CODISUCU"}, {13, "CODIDIST"}, {14, "DIRECLIE"},
    {15, "EMAICLIE"}, {16, "APARCLIE"}, {17, "CODIPAIS"}, {18, "CODIPROV"}, {19, "CODIMUNI"}, {20, "CODITIPO"},
    {21, "CODIOCUP"}, {22, "CODITITU"}, {23, "CODIGRAD"}, {24, "FECHAPER"}, {25, "FECHRETI"}, {27, "APELCLI2"},
    {28, "TIPOCLIE"}, {29, "SIGLCLIE"}, {30, "MENOCLIE"}, {31, "CODISECT"}, {32, "CODIENSA"}, {33, "CODITVIN"},
    {34, "CODITDEU"}, {35, "DIREOTRA"}, {36, "USUACLIE"}, {37, "CLAVCLIE"}, {38, "NACIEXTR"}, {39, "CODINACI"},
    {42, "DIREREFE"}, {43, "CODIDIMU"}, {45, "CODILURE"}, {46, "CODISIRE"}, {47, "CODISIFA"}, {50, "DIRCALNU"},
    {51, "DIRCASNU"}, {52, "CODINAAD"}, {53, "NUMEDEPE"}, {54, "LIMICRED"}, {55, "CLIEFUTU"},
};

// Refuses, through ErrorEspe, an identifier or cédula that another customer
// (not a future one) already holds. True when refused.
bool Rechaza_Duplicado(ProcContext& ctx, size_t error_espe, int32_t cliente, const std::string& ide,
                       const std::string& ced) {
    engine::Session& db = ctx.Db();
    std::string motivo;
    if (!ide.empty() && !Filas(db, "SELECT 1 FROM GE_CLIE WHERE IDENCLIE = ? AND CODICLIE <> ?",
                               {P(vb::Variant(ide)), P(N(cliente))})
                             .empty())
        motivo = "Ya existe otro cliente con el código " + ide + ".";
    else if (!ced.empty() && !Filas(db, "SELECT 1 FROM GE_CLIE WHERE CEDUCLIE = ? AND CODICLIE <> ? "
                                        "AND ISNULL(CLIEFUTU, 0) = 0",
                                    {P(vb::Variant(ced)), P(N(cliente))})
                                  .empty())
        motivo = "Ya existe otro cliente con la cédula " + ced + ".";
    else if (cliente > 0 && Filas(db, "SELECT 1 FROM GE_CLIE WHERE CODICLIE = ?", {P(N(cliente))}).empty())
        motivo = "El cliente " + std::to_string(cliente) + " no existe.";
    if (motivo.empty()) return false;
    ctx.Param(error_espe).value = N(1);
    ctx.Message({kErrorUsuario, 16, 1, motivo, "42000"});
    return true;
}

// The customer's note text, kept in GE_NOTA under CODINOTA.
void Guarda_Nota(engine::Session& db, int32_t cliente, int32_t empresa, const vb::Variant& texto) {
    if (texto.IsNull()) return;
    const auto f = Filas(db, "SELECT CODINOTA FROM GE_CLIE WHERE CODICLIE = ?", {P(N(cliente))});
    const int32_t nota = f.empty() ? 0 : Ent(f[0][0]);
    if (nota > 0 && !Filas(db, "SELECT 1 FROM GE_NOTA WHERE CODINOTA = ?", {P(N(nota))}).empty()) {
        db.Execute("UPDATE GE_NOTA SET DESCNOTA = ? WHERE CODINOTA = ?", {P(texto), P(N(nota))});
        return;
    }
    db.Execute("INSERT INTO GE_NOTA (CODIEMPR, DESCNOTA) VALUES (?, ?)", {P(N(empresa)), P(texto)});
    const vb::Variant nueva = db.LastIdentity();
    db.Execute("UPDATE GE_CLIE SET CODINOTA = ? WHERE CODICLIE = ?", {P(nueva), P(N(cliente))});
}

// Writes the record's columns: a new row (cliente 0) or the existing one.
int32_t Escribe_Cliente(ProcContext& ctx, int32_t cliente, const Columna* cols, size_t n,
                        const std::vector<std::pair<std::string, vb::Variant>>& extra) {
    engine::Session& db = ctx.Db();
    std::vector<std::string> nombres;
    std::vector<engine::Parameter> valores;
    for (size_t k = 0; k < n; ++k) {
        vb::Variant v = V(ctx, cols[k].parametro);
        if (cols[k].fecha_texto) v = Fecha_Texto(v);
        nombres.push_back(cols[k].nombre);
        valores.push_back(P(v));
    }
    for (const auto& [c, v] : extra) {
        nombres.push_back(c);
        valores.push_back(P(v));
    }
    if (cliente > 0) {
        std::string sets;
        for (const auto& c : nombres) sets += (sets.empty() ? "" : ", ") + c + " = ?";
        valores.push_back(P(N(cliente)));
        db.Execute("UPDATE GE_CLIE SET " + sets + " WHERE CODICLIE = ?", valores);
        return cliente;
    }
    std::string cols_sql = "ESTACLIE, FECHREGI", marcas = "'A', GETDATE()";
    for (const auto& c : nombres) {
        cols_sql += ", " + c;
        marcas += ", ?";
    }
    db.Execute("INSERT INTO GE_CLIE (" + cols_sql + ") VALUES (" + marcas + ")", valores);
    return Ent(db.LastIdentity());
}

void Reemplaza_Telefonos(engine::Session& db, int32_t lote, int32_t cliente) {
    db.Execute("DELETE FROM GE_CLTE WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLTE (CODICLIE, CODITELE, CODITITE, NUMETELE, EXTETELE) "
               "SELECT ?, CODITELE, CODITITE, RTRIM(NUMETELE), RTRIM(EXTETELE) FROM TGECLIE "
               "WHERE CODIUNIC = ? AND TIPOTELE = 'T' ORDER BY CODITGCL",
               {P(N(cliente)), P(N(lote))});
}

void Reemplaza_Personas_Y_Factores(engine::Session& db, int32_t lote, int32_t cliente) {
    const std::vector<engine::Parameter> ps = {P(N(cliente)), P(N(lote))};
    db.Execute("DELETE FROM GE_CLPE WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLPE (CODICLIE, CODIPERS, TIPORELA, CLIERELA, CODIPARE) "
               "SELECT ?, CASE WHEN ISNULL(CODITELE, 0) > 0 THEN CODITELE ELSE NULL END, LEFT(EXTETELE, 1), "
               "CASE WHEN ISNULL(CODICLIE, 0) > 0 THEN CODICLIE ELSE NULL END, "
               "CASE WHEN ISNULL(CODIPARE, 0) > 0 THEN CODIPARE ELSE NULL END "
               "FROM TGECLIE WHERE CODIUNIC = ? AND TIPOTELE = 'P' ORDER BY CODITGCL",
               ps);
    db.Execute("DELETE FROM GE_CLFA WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLFA (CODICLIE, CODIFACT, CODIFACL) "
               "SELECT ?, CODITELE, CODICLIE FROM TGECLIE WHERE CODIUNIC = ? AND TIPOTELE = 'F' ORDER BY CODITGCL",
               ps);
}

void Reemplaza_Direcciones_Y_Correos(engine::Session& db, int32_t lote, int32_t cliente) {
    const std::vector<engine::Parameter> ps = {P(N(cliente)), P(N(lote))};
    db.Execute("DELETE FROM GE_CLDI WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLDI (CODICLIE, IDENDIRE, DIRECLIE, CODIPAIS, CODIPROV, CODIMUNI, CODISECT, "
               "CODIENSA, CODIDIMU, DIREREFE, DIRCASNU, DIRCALNU) "
               "SELECT ?, IDENDIRE, DIRECLIE, CODIPAIS, CODIPROV, CODIMUNI, CODISECT, CODIENSA, CODIDIMU, "
               "DIREREFE, DIRCASNU, DIRCALNU FROM TGECLDI WHERE CODIUNIC = ? AND TIPOREGI = 'DI' ORDER BY CODITGCD",
               ps);
    db.Execute("DELETE FROM GE_CLEM WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLEM (CODICLIE, EMAICLIE) SELECT ?, EMAICLIE FROM TGECLDI "
               "WHERE CODIUNIC = ? AND TIPOREGI = 'EM' ORDER BY CODITGCD",
               ps);
}

void Reemplaza_Otros(engine::Session& db, int32_t lote, int32_t cliente) {
    const std::vector<engine::Parameter> ps = {P(N(cliente)), P(N(lote))};
    const std::vector<engine::Parameter> c = {P(N(cliente))};
    db.Execute("DELETE FROM GE_CLHO WHERE CODICLIE = ?", c);
    db.Execute("INSERT INTO GE_CLHO (CODICLIE, CODIHOBI) SELECT ?, CODIPAIS FROM TGECLDI "
               "WHERE CODIUNIC = ? AND TIPOREGI = 'PA' ORDER BY CODITGCD", ps);
    db.Execute("DELETE FROM GE_CLAS WHERE CODICLIE = ?", c);
    db.Execute("INSERT INTO GE_CLAS (CODICLIE, CODIASOC) SELECT ?, CODIPAIS FROM TGECLDI "
               "WHERE CODIUNIC = ? AND TIPOREGI = 'AS' ORDER BY CODITGCD", ps);
    db.Execute("DELETE FROM GE_CLPY WHERE CODICLIE = ?", c);
    db.Execute("INSERT INTO GE_CLPY (CODICLIE, DESCPROY, FECHPROY) SELECT ?, DIRECLIE, FECHPROY FROM TGECLDI "
               "WHERE CODIUNIC = ? AND TIPOREGI = 'PY' ORDER BY CODITGCD", ps);
    db.Execute("DELETE FROM GE_CLER WHERE CODICLIE = ?", c);
    db.Execute("INSERT INTO GE_CLER (CODICLIE, CODIEMRA) SELECT ?, CODIEMRA FROM TGECLDI "
               "WHERE CODIUNIC = ? AND TIPOREGI = 'ER' ORDER BY CODITGCD", ps);
    db.Execute("DELETE FROM GE_CLPT WHERE CODICLIE = ?", c);
    db.Execute("INSERT INTO GE_CLPT (CODICLIE, CODIPRTV) SELECT ?, CODIPRTV FROM TGECLDI "
               "WHERE CODIUNIC = ? AND TIPOREGI = 'PT' ORDER BY CODITGCD", ps);
}

// The transfer accounts and payment origins the customer window keeps under
// its number: the rows not marked deleted replace the customer's.
void Reemplaza_Cuentas_Y_Origenes(engine::Session& db, int32_t lote, int32_t cliente) {
    const std::vector<engine::Parameter> ps = {P(N(cliente)), P(N(lote))};
    db.Execute("DELETE FROM GE_CLIE_CUTR WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLIE_CUTR (CODICLIE, CODIENTI, CUTRCUEN, CUTRTCUE, CUTRCNOT, CUTRDUEN, CUTRVENC, "
               "CUTRPRIN, CLIEPROP) SELECT ?, CODIENTI, CUTRCUEN, CUTRTCUE, CUTRCNOT, CUTRDUEN, CUTRVENC, CUTRPRIN, "
               "CLIEPROP FROM TEMP_PR_CUTR WHERE NUMEMAQU = ? AND ISNULL(ESTABORR, 0) = 0 "
               "AND ISNULL(TIPOREGI, '') = '' ORDER BY TEMPCUTR",
               ps);
    db.Execute("DELETE FROM GE_CLIE_SODA WHERE CODICLIE = ?", {P(N(cliente))});
    db.Execute("INSERT INTO GE_CLIE_SODA (CODICLIE, CODIEMPR, CODIDESC, TIPOASOC, MONTDEAU, PORCDEAU, CUENENTI, "
               "VIPATCUE, VIPADUEN, VIPAVENC) SELECT ?, CODIEMPR, CODIASOC, TIPOASOC, MONTGARA, PORCDEAU, CUENENTI, "
               "VIPATCUE, VIPADUEN, VIPAVENC FROM TPRSOAS WHERE CODIUNIC = ? AND TIPOREGI = 'DT' ORDER BY CODITPSO",
               ps);
}

// (114 parameters: CODIUNIC, CODICLIE io, CODIEMPR, the record …, ErrorEspe
// io at 84 …): the customer written whole, his lists taken from the batch.
void Cliente_Registra(ProcContext& ctx) {
    Exige(ctx, 114, "pa_Cliente_Registra");
    engine::Session& db = ctx.Db();
    const int32_t lote = E(ctx, 0), empresa = E(ctx, 2);
    int32_t cliente = E(ctx, 1);
    ctx.Param(83).value = N(0);
    if (Rechaza_Duplicado(ctx, 83, cliente, vb::Trim(Txt(V(ctx, 3))), vb::Trim(Txt(V(ctx, 6))))) return;
    std::vector<std::pair<std::string, vb::Variant>> extra;
    // The registering user: the record's own, else the session's.
    const int32_t usuario = E(ctx, 71) > 0 ? E(ctx, 71) : E(ctx, 51);
    extra.emplace_back("CODIUSUA", N(usuario));
    Atomico(db, [&] {
        cliente = Escribe_Cliente(ctx, cliente, kRegistra, std::size(kRegistra), extra);
        Guarda_Nota(db, cliente, empresa, V(ctx, 26));
        Reemplaza_Telefonos(db, lote, cliente);
        Reemplaza_Personas_Y_Factores(db, lote, cliente);
        Reemplaza_Direcciones_Y_Correos(db, lote, cliente);
        Reemplaza_Otros(db, lote, cliente);
        Reemplaza_Cuentas_Y_Origenes(db, lote, cliente);
    });
    ctx.Param(1).value = N(cliente);
}

// (56 parameters, SINDET at 41, ErrorEspe io at 50): the main fields; without
// SINDET the phones and the other lists staged under the batch too.
void Cliente_RegistraHeader(ProcContext& ctx) {
    Exige(ctx, 56, "pa_Cliente_RegistraHeader");
    engine::Session& db = ctx.Db();
    const int32_t lote = E(ctx, 0), empresa = E(ctx, 2);
    int32_t cliente = E(ctx, 1);
    ctx.Param(49).value = N(0);
    if (Rechaza_Duplicado(ctx, 49, cliente, vb::Trim(Txt(V(ctx, 3))), vb::Trim(Txt(V(ctx, 6))))) return;
    std::vector<std::pair<std::string, vb::Variant>> extra;
    if (cliente == 0) extra.emplace_back("CODIUSUA", N(E(ctx, 44) > 0 ? E(ctx, 44) : E(ctx, 41)));
    Atomico(db, [&] {
        cliente = Escribe_Cliente(ctx, cliente, kCabecera, std::size(kCabecera), extra);
        Guarda_Nota(db, cliente, empresa, V(ctx, 26));
        if (E(ctx, 40) == 0) {
            Reemplaza_Telefonos(db, lote, cliente);
            Reemplaza_Otros(db, lote, cliente);
        }
    });
    ctx.Param(1).value = N(cliente);
}

// (CODIEMPR, CODICLIE, ESTANUEV, CODIUSUA, DESCNOTA, sinCommit): the state,
// its date and a note of origin "ES" presented by default.
void Cliente_CambiaEstado(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t cliente = E(ctx, 1), usuario = E(ctx, 3);
    const std::string estado = vb::UCase(vb::Trim(Txt(V(ctx, 2))));
    if (estado != "A" && estado != "I" && estado != "P" && estado != "R" && estado != "L")
        ctx.Fail(kErrorUsuario, "El estado " + estado + " no es un estado de cliente.");
    if (Filas(db, "SELECT 1 FROM GE_CLIE WHERE CODICLIE = ?", {P(N(cliente))}).empty())
        ctx.Fail(kErrorUsuario, "El cliente " + std::to_string(cliente) + " no existe.");
    const std::string nota = Txt(V(ctx, 4));
    Atomico(db, [&] {
        db.Execute("INSERT INTO GE_CLNO (CODICLIE, FECHCLNO, CODIUSUA, DESCNOTA, ORIGCLNO, PRESNOTA) "
                   "VALUES (?, CONVERT(VARCHAR(10), GETDATE(), 111) + ' ' + CONVERT(VARCHAR(8), GETDATE(), 108), "
                   "?, ?, 'ES', 1)",
                   {P(N(cliente)), P(N(usuario)), P(vb::Variant(nota))});
        const vb::Variant codigo = db.LastIdentity();
        db.Execute("UPDATE GE_CLIE SET ESTACLIE = ?, FECHESTA = GETDATE(), NOTAESTA = ? WHERE CODICLIE = ?",
                   {P(vb::Variant(estado)), P(codigo), P(N(cliente))});
    });
}

// ---- Addresses, phones and e-mails of an owner's window.

struct Contacto {
    const char* temporal;  // work table
    const char* fila;      // its row number column
    const char* tabla;     // saved table
    const char* codigo;    // its code column
    const char* principal; // principal flag
    std::vector<const char*> columnas;
};

const Contacto kDireccion{"TEMP_GE_DIRE", "TEMPDIRE", "GE_DIRE", "CODIDIRE", "DIREPRIN",
                          {"CODITDIR", "DIREPRIN", "NOMBCALL", "NUMECALL", "NOMBEDIF", "NUMEPISO", "NUMEAPAR",
                           "DIRECLIE", "DIREREFE", "CODIPAIS", "CODIPROV", "CODIMUNI", "CODISECT", "CODIENSA",
                           "CODIDIMU", "APARPOST", "DESCNOTA", "RESIPERM"}};
const Contacto kTelefono{"TEMP_GE_DTEL", "TEMPDTEL", "GE_DTEL", "CODIDTEL", "TELEPRIN",
                         {"NUMETELE", "PREFTELE", "AREATELE", "SECUNUME", "EXTETELE", "TELEPRIN", "DESCNOTA",
                          "CODICOTE", "CODITITE"}};
const Contacto kCorreo{"TEMP_GE_EMAI", "TEMPEMAI", "GE_EMAI", "CODIEMAI", "EMAIPRIN",
                       {"DESCEMAI", "CODITMAI", "EMAIPRIN", "DESCNOTA"}};

// The session's rows saved as the owner's: a row with a saved code rewrites
// that row, a new one is added and its work row takes the new code. Rows
// marked deleted are left out (their saved row removed when BORRDETA is 1).
// Answers the code of the principal row, else of the first one; 0 for none,
// and the column `devuelve` of that row.
int32_t Registra_Contactos(engine::Session& db, const Contacto& k, int32_t maquina, bool borra,
                           const char* devuelve, vb::Variant& devuelto) {
    std::string lista;
    for (const char* c : k.columnas) lista += std::string(lista.empty() ? "" : ", ") + c;
    const std::string base = std::string("SELECT ") + k.fila + ", ISNULL(" + k.codigo + ", 0), ISNULL(ESTABORR, 0), " +
                             lista + " FROM " + k.temporal + " WHERE NUMEMAQU = ? ORDER BY " + k.fila;
    int32_t elegido = 0, primero = 0;
    for (const auto& f : Filas(db, base, {P(N(maquina))})) {
        const int32_t fila = Ent(f[0]);
        int32_t codigo = Ent(f[1]);
        const bool borrado = Ent(f[2]) == 1;
        if (borrado) {
            if (borra && codigo > 0)
                db.Execute(std::string("DELETE FROM ") + k.tabla + " WHERE " + k.codigo + " = ?", {P(N(codigo))});
            continue;
        }
        std::vector<engine::Parameter> vals;
        for (size_t i = 0; i < k.columnas.size(); ++i) vals.push_back(P(f[3 + i]));
        const bool existe = codigo > 0 && !Filas(db, std::string("SELECT 1 FROM ") + k.tabla + " WHERE " + k.codigo +
                                                         " = ?", {P(N(codigo))}).empty();
        if (existe) {
            std::string sets;
            for (const char* c : k.columnas) sets += std::string(sets.empty() ? "" : ", ") + c + " = ?";
            vals.push_back(P(N(codigo)));
            db.Execute(std::string("UPDATE ") + k.tabla + " SET " + sets + " WHERE " + k.codigo + " = ?", vals);
        } else {
            std::string marcas;
            for (size_t i = 0; i < k.columnas.size(); ++i) marcas += marcas.empty() ? "?" : ", ?";
            db.Execute(std::string("INSERT INTO ") + k.tabla + " (" + lista + ") VALUES (" + marcas + ")", vals);
            codigo = Ent(db.LastIdentity());
            db.Execute(std::string("UPDATE ") + k.temporal + " SET " + k.codigo + " = ? WHERE " + k.fila + " = ?",
                       {P(N(codigo)), P(N(fila))});
        }
        if (primero == 0) primero = codigo;
        size_t ip = 0;
        while (ip < k.columnas.size() && std::string(k.columnas[ip]) != k.principal) ++ip;
        if (elegido == 0 && ip < k.columnas.size() && Ent(f[3 + ip]) == 1) elegido = codigo;
    }
    if (elegido == 0) elegido = primero;
    devuelto = vb::Variant(std::string());
    if (devuelve && elegido > 0) {
        const auto d = Filas(db, std::string("SELECT ") + devuelve + " FROM " + k.tabla + " WHERE " + k.codigo + " = ?",
                             {P(N(elegido))});
        if (!d.empty() && !d[0][0].IsNull()) devuelto = d[0][0];
    }
    return elegido;
}

void Valida_Origen(ProcContext& ctx) {
    const std::string origen = vb::UCase(vb::Trim(Txt(V(ctx, 1))));
    if (origen != "GE_CLIE" && origen != "GE_HCLJ" && origen != "GE_EMTR")
        ctx.Fail(kErrorUsuario, "La tabla de origen " + origen + " no guarda direcciones, teléfonos ni correos.");
}

// (NUMEMAQU, TABLORIG, BORRDETA, CODIDIRE io, DIREREFE io).
void General_DireccionRegistra(ProcContext& ctx) {
    Valida_Origen(ctx);
    engine::Session& db = ctx.Db();
    vb::Variant referencia;
    int32_t codigo = 0;
    Atomico(db, [&] { codigo = Registra_Contactos(db, kDireccion, E(ctx, 0), E(ctx, 2) == 1, "DIREREFE", referencia); });
    ctx.Param(3).value = N(codigo);
    ctx.Param(4).value = vb::Variant(vb::Left(Txt(referencia), 20));
}

// (NUMEMAQU, TABLORIG, BORRDETA, CODIDTEL io, NUMETELE io).
void General_TelefonoRegistra(ProcContext& ctx) {
    Valida_Origen(ctx);
    engine::Session& db = ctx.Db();
    vb::Variant numero;
    int32_t codigo = 0;
    Atomico(db, [&] { codigo = Registra_Contactos(db, kTelefono, E(ctx, 0), E(ctx, 2) == 1, "NUMETELE", numero); });
    ctx.Param(3).value = N(codigo);
    ctx.Param(4).value = vb::Variant(vb::Left(Txt(numero), 33));
}

// (NUMEMAQU, TABLORIG, BORRDETA, CODIEMAI io).
void General_EmailRegistra(ProcContext& ctx) {
    Valida_Origen(ctx);
    engine::Session& db = ctx.Db();
    vb::Variant nada;
    int32_t codigo = 0;
    Atomico(db, [&] { codigo = Registra_Contactos(db, kCorreo, E(ctx, 0), E(ctx, 2) == 1, nullptr, nada); });
    ctx.Param(3).value = N(codigo);
}

// (CODICLIE, NUMEMAQU, DESCORIG, TITUMAIL, CUERMAIL, PIEMAIL, USARHTML,
// sinCommit, CODIEMTR, FECHENVIO, CODINOTI, CODIPRES): one queued mail
// ("P", kind "A") for the customer with his staged attachments, which leave
// the work table.
void Notificaciones_CrearMailAdjunto(ProcContext& ctx) {
    engine::Session& db = ctx.Db();
    const int32_t cliente = E(ctx, 0), maquina = E(ctx, 1);
    if (Filas(db, "SELECT 1 FROM GE_CLIE WHERE CODICLIE = ?", {P(N(cliente))}).empty())
        ctx.Fail(kErrorUsuario, "El cliente " + std::to_string(cliente) + " no existe.");
    const std::string cuerpo = Txt(V(ctx, 4)) + (Txt(V(ctx, 5)).empty() ? "" : "\r\n" + Txt(V(ctx, 5)));
    Atomico(db, [&] {
        db.Execute("INSERT INTO GE_MAIL_CLIE (CODICLIE, DESCORIG, TITUMAIL, CUERMAIL, USARHTML, CODIEMTR, FECHENVI, "
                   "CODINOTI, CODIPRES, ESTAMAIL, FECHMAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'P', GETDATE())",
                   {P(N(cliente)), P(V(ctx, 2)), P(V(ctx, 3)), P(vb::Variant(cuerpo)),
                    P(N(Ent(V(ctx, 6)) != 0 ? 1 : 0)), P(V(ctx, 8)), P(V(ctx, 9)), P(V(ctx, 10)), P(V(ctx, 11))});
        const vb::Variant correo = db.LastIdentity();
        db.Execute("INSERT INTO GE_MAIL_ADJU (CODIMACL, RUTADOAD, ARCHIVO) SELECT ?, RUTADOAD, ARCHIVO "
                   "FROM TEMP_GE_EMAI_DA WHERE NUMEMAQU = ? AND CODICLIE = ? ORDER BY CODIADJU",
                   {P(correo), P(vb::Variant(std::to_string(maquina))), P(N(cliente))});
        db.Execute("DELETE FROM TEMP_GE_EMAI_DA WHERE NUMEMAQU = ? AND CODICLIE = ?",
                   {P(vb::Variant(std::to_string(maquina))), P(N(cliente))});
    });
}

}  // namespace

void Registra_Clientes() {
    engine::RegisterProcedure("pa_Cliente_Registra", &Cliente_Registra);
    engine::RegisterProcedure("pa_Cliente_RegistraHeader", &Cliente_RegistraHeader);
    engine::RegisterProcedure("pa_Cliente_CambiaEstado", &Cliente_CambiaEstado);
    engine::RegisterProcedure("pa_General_DireccionRegistra", &General_DireccionRegistra);
    engine::RegisterProcedure("pa_General_TelefonoRegistra", &General_TelefonoRegistra);
    engine::RegisterProcedure("pa_General_EmailRegistra", &General_EmailRegistra);
    engine::RegisterProcedure("pa_Notificaciones_CrearMailAdjunto", &Notificaciones_CrearMailAdjunto);
}

}  // namespace server::procs
