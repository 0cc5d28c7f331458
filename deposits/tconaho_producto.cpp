// Savings products: the product row (AH_TIPO) with its rows per currency
// (AH_TIPD), loaded, listed, checked, deleted and registered with the rows a
// product editor staged under its work number.
#include "deposits/tconaho.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/data/transaccion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "deposits/procedimiento_int.h"
#include "forms/lists.h"
#include "session/sync_registra.h"
#include "vb/strings.h"

#include <optional>

using Columnas::Escribe;
using Columnas::Lee;

namespace {

std::string N(long long v) { return std::to_string(v); }
using A = TConAho;
constexpr Escribe W = Escribe::Valor;

// The product row's columns kept in TIP_ members (read and registered).
const Columnas::Campo<A> kProducto[] = {
    {"ESTATIPO", &A::TIP_ESTA, Lee::Texto},
    {"TIEMINA3", &A::TIP_AHO_TIEMINA3},
    {"APAHOPRO", &A::TIP_AHO_PROGRAMADO},
    {"APMINMES", &A::TIP_AHO_PRO_MINMES},
    {"APMAXMES", &A::TIP_AHO_PRO_MAXMES},
    {"APPERRET", &A::TIP_AHO_PRO_PERRET},
    {"APPERDEP", &A::TIP_AHO_PRO_PERDEP},
    {"APREQCUE", &A::TIP_AHO_PRO_REQCUE},
    {"APOTRCUE", &A::TIP_AHO_PRO_OTRCUE},
    {"APSOLADI", &A::TIP_AHO_PRO_SOLADI},
    {"NORECUEN", &A::TIP_AHO_PRO_NRECUE},
    // The crossed names are the product's own: APCONTRA holds CONCTR, APCONCTR COTRAN.
    {"APCONTRA", &A::TIP_AHO_PRO_CONCTR},
    {"APCONCAN", &A::TIP_AHO_PRO_CONCCC},
    {"APCONCTR", &A::TIP_AHO_PRO_COTRAN},
    {"APCONINT", &A::TIP_AHO_PRO_CONINT},
    {"APPERNCM", &A::TIP_AHO_PRO_PERNCM},
    {"APPERNDM", &A::TIP_AHO_PRO_PERNDM},
    {"APPERNDT", &A::TIP_AHO_PRO_PERNDT},
    {"APTRTASA", &A::TIP_AHO_PRO_TRTASA},
    {"APCANFRE", &A::TIP_AHO_PRO_CANFRE},
    {"APCANATR", &A::TIP_AHO_PRO_CANATR},
    {"APTASNOR", &A::TIP_AHO_PRO_TASNOR},
    {"APCANCUE", &A::TIP_AHO_PRO_CANCUE},
    {"PAGPOST", &A::TIP_AHO_PRO_PAGPOST},
    {"APPAGUNI", &A::TIP_AHO_PRO_PAGUNI},
    {"PAUNACPR", &A::TIP_AHO_PRO_PAUNACPR},
    {"APPAGUPO", &A::TIP_AHO_PRO_PAGUPO},
    {"INICAPER", &A::TIP_AHO_PRO_INIAPERTURA},
    {"AHPRCAIN", &A::TIP_AHO_PRO_CAPIINTE},
    {"NOINABAN", &A::TIP_NOIN_ABAN},
    {"APINACUM", &A::TIP_AHO_APINACUM},
    {"CRMNORET", &A::TIP_CRM_NORETIRO},
    {"RETICONT", &A::TIP_AHO_CONTRETI},
    {"NOPEDEPR", &A::TIP_AHO_NOPEDEPR},
    {"NOPECOAU", &A::TIP_AHO_NOPECOAU},
    {"NOPECOPR", &A::TIP_AHO_NOPECOPR},
    {"NOPEAPCS", &A::TIP_AHO_NOPEAPCS},
    {"NOPECOCS", &A::TIP_AHO_NOPECOCS},
    {"NOPEAPCE", &A::TIP_AHO_NOPEAPCE},
    {"NOPECACE", &A::TIP_AHO_NOPECACE},
    {"NOPEPACE", &A::TIP_AHO_NOPEPACE},
    {"NOPEPANO", &A::TIP_AHO_NOPEPANO},
    {"NOPEPASU", &A::TIP_AHO_NOPEPASU},
    {"NOPEMOAH", &A::TIP_AHO_NOPEMOAH},
    {"NOPEDIDI", &A::TIP_AHO_NOPEDIDI},
    {"PEDESEMB", &A::TIP_AHO_PEDESEMB},
    {"MANEORPA", &A::TIP_AHO_MANEORPA},
    {"MUNACUEN", &A::TIP_AHO_NOMASCUENTA},
    {"CODICARA", &A::TIP_AHO_CODICARA},
    {"TIPOGARA", &A::TIP_TIPOGARA},
    {"CODIPROD", &A::TIP_PROD},
};

// The currency row's columns kept in TIP_ members. Accounts read as numbers
// hold 0 when unset; the others stay Null.
const Columnas::Campo<A> kMoneda[] = {
    {"APPORRET", &A::TIP_AHO_PRO_PORRET},
    {"APCANRET", &A::TIP_AHO_PRO_CANRET},
    {"APTASPRE", &A::TIP_AHO_PRO_TASPRE},
    {"APMONCAR", &A::TIP_AHO_PRO_MONCAR},
    {"APPORCAR", &A::TIP_AHO_PRO_PORCAR},
    {"APTASAAP", &A::TIP_AHO_PRO_TASAAP},
    {"APPORVAC", &A::TIP_AHO_PRO_PORCVACU},
    {"POLITAPL", &A::TIP_AHO_PRO_POLITAPL},
    {"CONCREOR", &A::TIP_AHO_CONCREOR, Lee::Crudo},
    {"CONCRERE", &A::TIP_AHO_CONCRERE, Lee::Crudo},
    {"RETINORM", &A::TIP_AHO_RETINORM},
    {"ORDENORM", &A::TIP_AHO_ORDENORM},
    {"RETCPLAS", &A::TIP_AHO_RETCPLAS},
    {"MINIAPER", &A::TIP_AHO_MAPE},
    {"RETIMINI", &A::TIP_AHO_RETIMIN},
    {"CMESSMON", &A::TIP_AHO_CMENSMON},
    {"CMESSPOR", &A::TIP_AHO_CMENSPOR},
    {"CMESSCON", &A::TIP_AHO_CMENSCON},
    {"CINAMON1", &A::TIP_AHO_CINAMON1},
    {"CINAMES1", &A::TIP_AHO_CINAMES1},
    {"CINACON1", &A::TIP_AHO_CINACON1},
    {"CINAMON2", &A::TIP_AHO_CINAMON2},
    {"CINAMES2", &A::TIP_AHO_CINAMES2},
    {"CINACON2", &A::TIP_AHO_CINACON2},
    {"CUENINA3", &A::TIP_AHO_CUENINA3, Lee::NumeroCortado},
    {"CUENTEM3", &A::TIP_AHO_CUETEM3, Lee::NumeroCortado},
    {"INTECPIGN", &A::TIP_AHO_iCUENPIGN},
    {"INTECAHO", &A::TIP_AHO_iCUENAHOR},
    {"INTECIN1", &A::TIP_AHO_iCUENINA1, Lee::NumeroCortado},
    {"INTECIN2", &A::TIP_AHO_iCUENINA2, Lee::NumeroCortado},
    {"CUENPIGN", &A::TIP_AHO_CUEPIG},
    {"INTECIN3", &A::TIP_AHO_iCUENINA3, Lee::Crudo},
    {"INTECGAS", &A::TIP_AHO_iCUENGAST, Lee::Crudo},
    {"INTECREV", &A::TIP_AHO_iCUENREVE, Lee::Crudo},
    {"INTECTE0", &A::TIP_AHO_iCUETEM0, Lee::Crudo},
    {"INTECTE1", &A::TIP_AHO_iCUETEM1, Lee::Crudo},
    {"INTECTE2", &A::TIP_AHO_iCUETEM2, Lee::Crudo},
    {"INTECTE3", &A::TIP_AHO_iCUETEM3, Lee::Crudo},
    {"CUENGANA", &A::TIP_CGANA, Lee::Crudo},
    {"CUENPERD", &A::TIP_CPERD, Lee::Crudo},
    {"CODITIMO", &A::TIP_TIMO, Lee::Crudo},
};

// The outputs from the product row. A setting left Null reads as empty or 0
// (a product saved half-set still loads); the period settings keep their
// cleared 0 when Null.
std::vector<Columnas::Columna> Salidas_Producto(TipoAhorro_Valores& v) {
    return {
        {"DESCTIPO", &v.DESCTIPO, Lee::Texto},
        {"MESECALC", &v.MESECALC},
        {"TIEMINAC", &v.TIEMINAC},
        {"CANTMESE", &v.CANTMESE, Lee::NumeroNoNulo, Escribe::NuloSiNoPositivo},
        {"CANTDIAS", &v.CANTDIAS, Lee::NumeroNoNulo, Escribe::NuloSiNoPositivo},
        {"DIASANOS", &v.DIASANOS, Lee::NumeroNoNulo, Escribe::NuloSiNoPositivo},
        {"FECHULTI", &v.fechulti, Lee::FechaTexto, Escribe::FechaONulo},
        {"TIPOBALA", &v.TIPOBALA, Lee::Texto},
        {"TIPOMESE", &v.TIPOMESE, Lee::Texto},
        {"ULTICALC", &v.ULTICALC, Lee::Texto, Escribe::Ninguna},
        {"DIASEVDE", &v.DIASEVDE},
        {"TARJELEC", &v.TARJELEC},
        {"RETICOMP", &v.RCOMP},
        {"TIEMINA2", &v.TIEMINA2},
        {"EVALBMNC", &v.EVALBMNC},
        {"EVALBMND", &v.EVALBMND},
    };
}

// The outputs from the first row of the currency asked for.
std::vector<Columnas::Columna> Salidas_Moneda(TipoAhorro_Valores& v) {
    return {
        {"PORCINTE", &v.PORCINTE},
        {"BALAMINI", &v.balamini},
        {"MINIINTE", &v.MININTE},
        {"CUENAHOR", &v.CUE, Lee::Crudo},
        {"CUENGAST", &v.CUE2, Lee::Crudo},
        {"CUENTEMP", &v.CUENTEMP, Lee::Crudo},
        {"LIMIRETI", &v.LIMIRETI},
        {"LIMIRESU", &v.LIMIRESU},
        {"CUENINAC", &v.cueninac, Lee::Crudo},
        {"CUENREGA", &v.cuenrega, Lee::Crudo},
        {"CARGINAC", &v.CARGINAC},
        {"CADAMESE", &v.cadan},
        {"CONCINAC", &v.CODICONC, Lee::Crudo},
        {"MONTCABA", &v.montcaba},
        {"BALACABA", &v.balacaba},
        {"CONCCABA", &v.CONCCABA},
        {"MONTCACA", &v.montcaca},
        {"DIASCACA", &v.diascaca},
        {"CONCCACA", &v.CONCCACA},
        {"RETIMONT", &v.RMONT},
        {"RETICANT", &v.RCANT},
        {"RETITRAN", &v.Rtran},
        {"CUENINA2", &v.CUENINA2, Lee::Crudo},
        {"CUENTEM1", &v.CUETEM1, Lee::Crudo},
        {"CUENTEM2", &v.CUETEM2, Lee::Crudo},
        {"APAPLCAR", &v.APAPLCAR},
        {"APCOCAIN", &v.APCOCAIN},
        {"APMONINC", &v.APMONINC},
        {"APPORINC", &v.APPORINC},
        {"RETMONCA", &v.RMONTCA},
        {"RETCANCA", &v.RCANTCA},
        {"RETTRACA", &v.RTRANCA},
    };
}

// The columns a staged currency row carries into AH_TIPD; the seven TRAN*
// ones only when the row is new.
const char* kColumnasMoneda[] = {
    "CODITIMO", "PORCINTE", "BALAMINI", "MINIINTE", "CUENAHOR", "CUENGAST", "CUENTEMP", "LIMIRESU", "CUENINAC",
    "CUENREGA", "CARGINAC", "MONTCABA", "BALACABA", "CONCCABA", "MONTCACA", "DIASCACA", "CONCCACA", "RETIMONT",
    "RETICANT", "RETITRAN", "CONCINAC", "CUENINA2", "CUENTEM1", "CUENTEM2", "APPORRET", "APCANRET", "APTASPRE",
    "APMONCAR", "APPORCAR", "APAPLCAR", "APCOCAIN", "APMONINC", "APPORINC", "CUENINA3", "CUENTEM3", "CINAMON1",
    "CINACON2", "CUENGANA", "CUENPERD", "INTECAHO", "INTECIN1", "INTECIN2", "INTECIN3", "INTECGAS", "INTECREV",
    "INTECTE0", "INTECTE1", "INTECTE2", "INTECTE3", "MINIAPER", "LIMIRETI", "CINAMON2", "CINACON1", "CINAMES1",
    "CINAMES2", "CADAMESE", "CONCREOR", "CONCRERE", "RETINORM", "ORDENORM", "RETCPLAS", "CMESSMON", "CMESSPOR",
    "CMESSCON", "RETIMINI", "APPORVAC", "TRANAUTO", "TRANDEPO", "TRANCRED", "TRANCOND", "TRANCONC", "TRANCTADE",
    "TRANCTACR", "RETMONCA", "RETCANCA", "RETTRACA", "APTASAAP", "CUENPIGN", "INTECPIGN", "POLITAPL", "BALAMAXI",
};

bool Es_Transferencia(const std::string& c) { return c.rfind("TRAN", 0) == 0; }

std::string Reemplaza(std::string s, const std::string& que, const std::string& por) {
    for (size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + por.size())) s.replace(p, que.size(), por);
    return s;
}

}  // namespace

bool TConAho::TipoAhorro_Busca(int32_t Empr, int32_t CODITIPO, TipoAhorro_Valores& v, forms::ListControl* Lclas,
                               ado::Recordset& Rdeta, int32_t CODITIMO) {
    Columnas::Limpia_Campos(Salidas_Producto(v));
    Columnas::Limpia_Campos(Salidas_Moneda(v));
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kProducto));
    Columnas::Limpia_Campos(Columnas::Enlaza(*this, kMoneda));
    return Rutinas::Protege("TipoAhorro_Busca", [&] {
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT * FROM AH_TIPO WHERE CODIEMPR = " + N(Empr) + " AND CODITIPO = " + N(CODITIPO),
                       "SELECT * FROM AH_TIPO WHERE CODIEMPR=@CODIEMPR AND CODITIPO=@CODITIPO",
                       " @CODIEMPR INT, @CODITIPO INT", " @CODIEMPR=" + N(Empr) + ", @CODITIPO=" + N(CODITIPO));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(Salidas_Producto(v), rs);
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kProducto), rs);
        rs.Close();
        const std::string filtro = CODITIMO >= 0 ? " AND ISNULL(CODITIMO,0) = " + N(CODITIMO) : std::string();
        TipoAhorro_BuscaDetalle(CODITIPO, Rdeta, filtro, Lclas);
        if (CODITIMO >= 0 && Rdeta.State() != 0 && !Rdeta.Eof()) {
            Columnas::Lee_Fila(Salidas_Moneda(v), Rdeta);
            Columnas::Lee_Fila(Columnas::Enlaza(*this, kMoneda), Rdeta);
        }
    });
}

bool TConAho::TipoAhorro_Busca(int32_t Empr, int32_t CODITIPO, int32_t CODITIMO, std::string& DESCTIPO) {
    TipoAhorro_Valores v;
    ado::Recordset detalle;
    const bool hecho = TipoAhorro_Busca(Empr, CODITIPO, v, nullptr, detalle, CODITIMO);
    DESCTIPO = v.DESCTIPO;
    return hecho;
}

bool TConAho::TipoAhorro_BuscaDetalle(int32_t CODITIPO, ado::Recordset& Rs, const std::string& FILTRO,
                                      forms::ListControl* Lclas) {
    if (Lclas) Lclas->Clear();
    return Rutinas::Protege("TipoAhorro_BuscaDetalle", [&] {
        deposits::Abre(Rs, "SELECT * FROM Qahtipd WHERE CODITIPO =  " + N(CODITIPO) + FILTRO + " ORDER BY CODITIPD ",
                       "SELECT * FROM Qahtipd WHERE CODITIPO=@CODITIPO " + FILTRO + " ORDER BY CODITIPD ",
                       " @CODITIPO INT", " @CODITIPO=" + N(CODITIPO));
        // The rows belong to the caller, apart from the connection.
        Rs.ActiveConnection(ado::Connection());
        if (!Lclas || Rs.Eof()) return;
        for (; !Rs.Eof(); Rs.MoveNext())
            Lclas->AddItem(Rutinas::Alinea_Izquierda(Rs("DESCMONE").Value(), 40) +
                           Rutinas::Alinea_Izquierda(Rs("CODITIMO").Value(), 10) +
                           N(static_cast<long long>(LVelm::Valor_Numerico(Rs("CODITIPD").Value()))));
        Rs.MoveFirst();
    });
}

bool TConAho::TipoAhorro_Carga(int32_t Empr, forms::ListControl& Ctipo, const std::string& FILTRO, int16_t& agrmone) {
    Ctipo.Clear();
    const std::string filtro = FILTRO.empty() ? std::string() : " AND " + FILTRO;
    const bool moneda = agrmone == -1;
    return Rutinas::Protege("TipoAhorro_Carga", [&] {
        const std::string base =
            std::string("SELECT * FROM AH_TIPO INNER JOIN AH_TIPD ON  AH_TIPO.CODITIPO = AH_TIPD.CODITIPO ") +
            (moneda ? "LEFT JOIN MO_TIPO ON ISNULL(AH_TIPD.CODITIMO,0) = MO_TIPO.CODITIMO " : "");
        ado::Recordset rs;
        deposits::Abre(rs, base + "WHERE CODIEMPR = " + N(Empr) + filtro, base + "WHERE CODIEMPR = @CODIEMPR" + filtro,
                       "@CODIEMPR INT", " @CODIEMPR=" + N(Empr));
        double anterior = -1;
        for (; !rs.Eof(); rs.MoveNext()) {
            const double codigo = LVelm::Valor_Numerico(rs("CODITIPO").Value());
            if (codigo == anterior) continue;
            anterior = codigo;
            std::string etiqueta = LVelm::Valor_Texto(rs("DESCTIPO").Value());
            if (moneda) {
                const std::string desc = LVelm::Valor_Texto(rs("DESCMONE").Value());
                etiqueta += desc.empty() ? "(Local)" : "(" + desc + ")";
            }
            Ctipo.AddItem(Rutinas::Alinea_Izquierda(vb::Variant(etiqueta), 40) +
                          Rutinas::Alinea_Izquierda(rs("CODITIPO").Value(), 10) +
                          Rutinas::Alinea_Izquierda(vb::Variant(LVelm::Valor_Numerico(rs("APAHOPRO").Value())), 10));
        }
        rs.Close();
    });
}

bool TConAho::TipoAhorro_Consulta(forms::DataControl& Regis, const std::string& FILTRO, std::string ORDER) {
    if (ORDER.empty()) ORDER = "DESCTIPO";
    return Rutinas::Protege("TipoAhorro_Consulta", [&] {
        deposits::Enlaza_Consulta(Regis, "SELECT * FROM AH_TIPO " + FILTRO + " ORDER BY " + ORDER);
    });
}

bool TConAho::TipoAhorro_Existe(int32_t Empr, const std::string& DESCTIPO) {
    bool hay = false;
    Rutinas::Protege("TipoAhorro_Existe", [&] {
        const std::string d = Rutinas::Duplica_Comillas(DESCTIPO);
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT * FROM AH_TIPO WHERE CODIEMPR=" + N(Empr) + " AND DESCTIPO='" + d + "'",
                       "SELECT * FROM AH_TIPO WHERE CODIEMPR=@CODIEMPR AND DESCTIPO=@DESCTIPO",
                       " @CODIEMPR INT, @DESCTIPO VARCHAR(30)", " @CODIEMPR=" + N(Empr) + ", @DESCTIPO='" + d + "'");
        hay = !rs.Eof();
        rs.Close();
    });
    return hay;
}

bool TConAho::TipoAhorro_Borra(int32_t Empr, int32_t CODITIPO) {
    // An account of any company and state keeps its product.
    if (Rutinas::Select_Existe("SELECT TOP 1 CODIAHOR FROM AH_CUEN WHERE CODITIPO = " + N(CODITIPO))) return false;
    if (!Rutinas::Protege("TipoAhorro_Borra", [&] {
            TDatCon::ConDat().Execute(" DELETE AH_TIPO WHERE CODIEMPR=" + N(Empr) + " AND CODITIPO=" + N(CODITIPO));
        }))
        return false;
    if (Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(Empr, "BOR", "AH_TIPO", vb::Variant(CODITIPO), false);
    return true;
}

bool TConAho::TipoAhorro_Registra(int32_t Empr, int32_t& CODITIPO, TipoAhorro_Valores& v, int32_t NUMEMAQU) {
    const int32_t pedido = CODITIPO;
    std::string modo = "MOD";
    ado::Connection& con = TDatCon::ConDat();
    // The product row, its currency rows and its ranges are saved together or
    // not at all: a failure after the row would otherwise leave rows marked
    // for deletion and ranges half rewritten.
    auto paso = [&](auto&& f) { return Rutinas::Protege("TipoAhorro_Registra", f); };
    std::optional<Rutinas::Transaccion> tx;
    if (!paso([&] { tx.emplace(con); })) return false;
    const bool fila = paso([&] {
        modo = "MOD";
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT * FROM AH_TIPO WHERE CODITIPO=" + N(pedido),
                       "SELECT * FROM AH_TIPO WHERE CODITIPO=@CODITIPO", " @CODITIPO INT", " @CODITIPO=" + N(pedido));
        if (rs.Eof()) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(Empr));
            modo = "NUE";
        }
        Columnas::Escribe_Fila(Salidas_Producto(v), rs);
        // A calculation date that does not read as one leaves the stored one.
        if (Columnas::Es_Fecha(vb::Variant(v.ULTICALC))) rs("ULTICALC").Value(vb::Variant(v.ULTICALC));
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kProducto), rs);
        rs.Update();
        CODITIPO = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODITIPO").Value()));
        rs.Close();
    });
    if (!fila) {
        CODITIPO = pedido;
        return false;
    }
    std::string columnas, copia, fijas;
    for (const char* c : kColumnasMoneda) {
        columnas += std::string(",") + c;
        if (!Es_Transferencia(c)) fijas += std::string(fijas.empty() ? " " : ", ") + "AH_TIPD." + c + " = TAHTIPD." + c;
    }
    const std::string lote1 = " UPDATE AH_TIPD SET MARCASTE = '*' WHERE CODITIPO = @CODITIPO; INSERT AH_TIPD(CODITIPO" +
                              columnas + ") SELECT @CODITIPO" + columnas +
                              " FROM TAHTIPD WHERE NUMEMAQU = @NUMEMAQU AND ISNULL(CODITIPD,0) <= 0 ";
    const std::string lote2 = "  UPDATE AH_TIPD   SET" + fijas +
                              ", AH_TIPD.MARCASTE = '' FROM AH_TIPD  INNER JOIN TAHTIPD   ON AH_TIPD.CODITIPD = "
                              "TAHTIPD.CODITIPD WHERE TAHTIPD.NUMEMAQU = @NUMEMAQU;  DELETE FROM AH_TIPD WHERE "
                              "CODITIPO = @CODITIPO AND MARCASTE = '*'; DELETE FROM TAHTIPD WHERE NUMEMAQU = @NUMEMAQU ";
    const std::string p = N(CODITIPO), m = N(NUMEMAQU);
    auto numeros = [&](const std::string& s) { return Reemplaza(Reemplaza(s, "@CODITIPO", p), "@NUMEMAQU", m); };
    const std::string rangos[] = {
        "DELETE AH_RACO WHERE CODITIPO=" + p,
        "DELETE AH_RINT WHERE CODITIPO=" + p,
        "DELETE AH_MOAU WHERE CODITIPO=" + p,
        "DELETE AH_RINT2 WHERE CODITIPO=" + p,
        " INSERT AH_RACO(CODITIPO,CODITIMO,PORCDESC,MONTDESC,RANGINIC,RANGFINA)  SELECT " + p +
            ",CODITIMO,PORCDESC,MONTDESC,RANGINIC,RANGFINA FROM TAHRACO WHERE TIPORACO='C' AND NUMEMAQU = " + m,
        " INSERT AH_RINT(CODITIPO,CODITIMO,PORCINTE,RANGINIC,RANGFINA, ESTAAHOR)  SELECT " + p +
            ",CODITIMO,PORCDESC,RANGINIC,RANGFINA, ESTAAHOR FROM TAHRACO WHERE TIPORACO='I' AND NUMEMAQU = " + m,
        " INSERT AH_RINT2(CODITIPO,CODITIMO,PORCINTE,PLAZINIC,PLAZFINA, IDENFORM)  SELECT " + p +
            ",CODITIMO,PORCDESC,RANGINIC,RANGFINA, ESTAAHOR FROM TAHRACO WHERE TIPORACO='P' AND NUMEMAQU = " + m,
        " INSERT AH_MOAU(CODITIPO,CODITIMO,CODIUSUA,MONTMAXI)  SELECT " + p +
            ",CODITIMO,CODIUSUA,MONTMAXI FROM TAHMOAU WHERE NUMEMAQU = " + m,
    };
    bool resto = paso([&] { con.Execute(numeros(lote1)); }) && paso([&] { con.Execute(numeros(lote2)); });
    for (const std::string& sql : rangos) resto = resto && paso([&] { con.Execute(sql); });
    if (!resto || !paso([&] { tx->Commit(); })) {
        CODITIPO = pedido;
        return false;
    }
    if (Sesion::Usa_Sincronizacion) LVelm::Sync_Registra(Empr, modo, "AH_TIPO", vb::Variant(CODITIPO), false);
    return true;
}
