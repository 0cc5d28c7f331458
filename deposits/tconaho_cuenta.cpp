// Savings accounts: the account record, its lookups, its newest passbook, its
// related persons.
#include "deposits/tconaho.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "deposits/procedimiento_int.h"
#include "vb/strings.h"

using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

namespace {

std::string N(long long v) { return std::to_string(v); }

constexpr Escribe W = Escribe::Valor;

const Columnas::Campo<TConAho> kCuenta[] = {
    {"CODISUCU", &TConAho::AHO_SUCU, Lee::Crudo},
    {"CODIDIST", &TConAho::AHO_DIST, Lee::Crudo},
    {"CODICLIE", &TConAho::AHO_CLIE, Lee::Crudo},
    {"IDENAHOR", &TConAho::AHO_IDEN, Lee::Texto},
    {"FECHAPER", &TConAho::AHO_FECH, Lee::Crudo},
    {"ESTAAHOR", &TConAho::AHO_ESTA, Lee::Texto},
    {nullptr, &TConAho::AHO_CODI, Lee::Ninguna},
    {"CODITIPO", &TConAho::AHO_TIPO, Lee::Crudo},
    {"CODISECT", &TConAho::AHO_SECT, Lee::Crudo},
    {"ULTILINE", &TConAho::AHO_ULLI},
    {"ULTIPAGI", &TConAho::AHO_ULPA},
    {"ULTIACTI", &TConAho::AHO_ULAC, Lee::Crudo},
    {"BALATEMP", &TConAho::AHO_BATE, Lee::Crudo, W, Limpia::Cero},
    {"FECHESTA", &TConAho::AHO_FEES, Lee::Crudo},
    {"NOTAESTA", &TConAho::AHO_NOES, Lee::Crudo},
    {nullptr, &TConAho::AHO_DNOES, Lee::Ninguna},
    {"BALAACTU", &TConAho::AHO_BACT},
    {"BALATRAN", &TConAho::AHO_BTRA},
    {"BALAPIGN", &TConAho::AHO_BPIG},
    {"TIPOCUEN", &TConAho::AHO_TICU, Lee::Texto},
    {"NUMETARJ", &TConAho::AHO_NUTA, Lee::Texto},
    {"TASAPREF", &TConAho::AHO_TAPR},
    {"ULTIOPER", &TConAho::AHO_ULOP, Lee::Crudo},
    {"INTEACUM", &TConAho::AHO_INAC},
    {"PAGATRAN", &TConAho::AHO_PATR},
    {"LIMIRETI", &TConAho::AHO_LIRE},
    {"OTROESTA", &TConAho::AHO_OTES, Lee::Texto},
    {"AUTOUNIF", &TConAho::AHO_AUNI},
    {"REFECUEN", &TConAho::AHO_RECU, Lee::Texto},
    {"EXONCARG", &TConAho::AHO_EXCA},
    {"LIMIRESU", &TConAho::AHO_LIRS},
    {"AHORTARJ", &TConAho::AHO_AHTA},
    {"CUENLIBR", &TConAho::AHO_CULI},
    {"CUENTARJ", &TConAho::AHO_CUPL},
    {"LIBRPLAS", &TConAho::AHO_LIPL},
    // The ledger's inactivity level survives a clear: only a lookup replaces it.
    {"INACMAYO", &TConAho::AHO_INMA, Lee::Numero, W, Limpia::Conserva},
    {"CODIEJEC", &TConAho::AHO_EJEC, Lee::Crudo},
    {"CODIPROM", &TConAho::AHO_PROM, Lee::Crudo},
    {"CODICARA", &TConAho::AHO_CARA},
    {"APAHOPRO", &TConAho::AHO_AP_AHOPRO},
    {"APMONACU", &TConAho::AHO_AP_ACUERDO},
    {"APMONTOT", &TConAho::AHO_AP_TOTAL},
    {"APCANCUO", &TConAho::AHO_AP_CANCUO},
    {"APFORPAG", &TConAho::AHO_AP_FORPAG, Lee::Texto},
    {"APPRIPAG", &TConAho::AHO_AP_PRIPAG, Lee::Crudo},
    {"APULTPAG", &TConAho::AHO_AP_ULTPAG, Lee::Crudo},
    {"APCUEORI", &TConAho::AHO_AP_CUEORI},
    {"APCANRET", &TConAho::AHO_AP_CANRET},
    {"AHORIDBC", &TConAho::AHO_IDEN2, Lee::Texto},
    {"CODITIMO", &TConAho::AHO_TIMO, Lee::NumeroCortado},
    {"TACUEDES", &TConAho::AHO_TA_CUEDES},
    {"TAMONTRA", &TConAho::AHO_TA_MONTRA},
    {"TAPORTRA", &TConAho::AHO_TA_PORTRA},
    {"CODITIIN", &TConAho::AHO_TIIN, Lee::Crudo},
    {"RETIMINI", &TConAho::AHO_LIRM},
    {"FECHINI", &TConAho::AHO_FECHINI, Lee::Crudo},
    {"CUMPACUO", &TConAho::AHO_CUMPACUO, Lee::Numero, W, Limpia::Valor, "1"},
    {"CODICONC", &TConAho::AHO_CONCEPTO_NC},
    {"CODICOND", &TConAho::AHO_CONCEPTO_ND},
    {"FRECTRAN", &TConAho::AHO_FREC_TRANF, Lee::Texto},
    {"INICTRAN", &TConAho::AHO_FECHA_INICIO, Lee::Texto},
    {"TRANAPOR", &TConAho::AHO_TIPO_DESTINO},
    {"CCUEDEST", &TConAho::AHO_CUE_DESTINO},
    {"TAUTOCUEN", &TConAho::AHOR_TRANS_AUT2},
    {"MANEORPA", &TConAho::AHO_MAOP},
};

}  // namespace

void TConAho::Ahorro_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kCuenta)); }

bool TConAho::Ahorro_Busca(int32_t Empr, int32_t CODIAHOR) {
    (void)Empr;  // the code alone names the account
    Ahorro_Limpia();
    bool hay = false;
    Rutinas::Protege("Ahorro_Busca", [&] {
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT * FROM AH_CUEN WHERE CODIAHOR=" + N(CODIAHOR),
                       "SELECT * FROM AH_CUEN WHERE CODIAHOR=@CODIAHOR", " @CODIAHOR INT",
                       " @CODIAHOR=" + N(CODIAHOR));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kCuenta), rs);
        AHO_DIST = vb::Variant(LVelm::Valor_Numerico(AHO_DIST));
        AHO_CODI = CODIAHOR;
        hay = true;
        rs.Close();
    });
    return hay;
}

bool TConAho::Ahorro_BuscaIde(int32_t Empr, const std::string& IDENAHOR, std::string& TIPOCUEN, int32_t& cod,
                              int32_t CODITIMO, int16_t incluyeLocal) {
    if (vb::Trim(TIPOCUEN).empty()) TIPOCUEN = "A";
    Ahorro_Limpia();
    if (vb::Trim(IDENAHOR).empty()) return false;
    bool hay = false;
    Rutinas::Protege("Ahorro_BuscaIde", [&] {
        std::string moneda, moneda_p;
        if (CODITIMO >= 0) {
            moneda = incluyeLocal != 0 ? " AND ISNULL(CODITIMO, 0) IN (0," + N(CODITIMO) + ")"
                                       : " AND ISNULL(CODITIMO, 0) = " + N(CODITIMO);
            moneda_p = incluyeLocal != 0 ? " AND ISNULL(CODITIMO, 0) IN (0, @CODITIMO)"
                                         : " AND ISNULL(CODITIMO, 0)=@CODITIMO ";
        }
        ado::Recordset rs;
        deposits::Abre(rs,
                       "SELECT * FROM AH_CUEN WHERE CODIEMPR = " + N(Empr) + " AND IDENAHOR = '" +
                           Rutinas::Duplica_Comillas(IDENAHOR) + "' AND TIPOCUEN = '" +
                           Rutinas::Duplica_Comillas(TIPOCUEN) + "' " + moneda,
                       "SELECT * FROM AH_CUEN WHERE CODIEMPR=@CODIEMPR AND IDENAHOR=@IDENAHOR AND TIPOCUEN=@TIPOCUEN" +
                           moneda_p,
                       " @CODIEMPR INT, @IDENAHOR VARCHAR(14), @TIPOCUEN VARCHAR(1), @CODITIMO INT ",
                       " @CODIEMPR=" + N(Empr) + ", @IDENAHOR='" + Rutinas::Duplica_Comillas(IDENAHOR) +
                           "', @TIPOCUEN='" + Rutinas::Duplica_Comillas(TIPOCUEN) + "', @CODITIMO=" + N(CODITIMO));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kCuenta), rs);
        AHO_CODI = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIAHOR").Value()));
        cod = AHO_CODI;
        hay = true;
        rs.Close();
    });
    return hay;
}

std::string TConAho::Ahorro_BuscaLibreta(int32_t Empr, int32_t CODIAHOR, bool Identificador) {
    std::string libreta;
    Rutinas::Protege("Ahorro_BuscaLibreta", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 AH_CUEN.IDENAHOR, AH_LIBR.IDENLIBR FROM AH_LIBR INNER JOIN AH_CUEN ON "
                                  "AH_LIBR.CODIAHOR = AH_CUEN.CODIAHOR WHERE AH_CUEN.CODIEMPR = " +
                                      N(Empr) + " AND AH_CUEN.CODIAHOR = " + N(CODIAHOR) +
                                      " AND AH_LIBR.ESTALIBR = 'A' ORDER BY AH_LIBR.CODILIBR DESC");
        if (!rs.Eof()) libreta = LVelm::Valor_Texto(rs(Identificador ? "IDENAHOR" : "IDENLIBR").Value(), true);
        rs.Close();
    });
    return libreta;
}

bool TConAho::MoviAhorro_PendientePorImprimir(int32_t, int32_t CODIAHOR, int32_t& CANTMOVI) {
    CANTMOVI = 0;
    return Rutinas::Protege("MoviAhorro_PendientePorImprimir", [&] {
        ado::Recordset rs;
        deposits::Abre(rs,
                       "SELECT COUNT(CODIMOVI) AS CANTMOVI FROM AH_MOVI WHERE CODIAHOR = " + N(CODIAHOR) +
                           " AND ESTAMOVI = 'A' AND MOVIIMPR = 0 ",
                       "SELECT COUNT(CODIMOVI) AS CANTMOVI FROM AH_MOVI WHERE CODIAHOR=@CODIAHOR AND ESTAMOVI = 'A' "
                       "AND MOVIIMPR = 0 ",
                       " @CODIAHOR INT", " @CODIAHOR=" + N(CODIAHOR));
        if (!rs.Eof()) CANTMOVI = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CANTMOVI").Value()));
        rs.Close();
    });
}

bool TConAho::Ahorro_RelaCarga(int32_t Empr, int32_t CODIAHOR, forms::ListControl& Lrela, forms::ComboBox& Cpers,
                               const std::string& FILTRO) {
    return Rutinas::Protege("Ahorro_RelaCarga", [&] {
        deposits::Carga_Relacionados("Qahrela", "CODIAHOR", Empr, CODIAHOR, Lrela, Cpers, FILTRO);
    });
}
