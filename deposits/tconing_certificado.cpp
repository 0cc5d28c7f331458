// Contribution certificates: the certificate record, its lookups, its newest
// passbook and its related persons.
#include "deposits/tconing.h"

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "deposits/procedimiento_int.h"
#include "vb/strings.h"

using Columnas::Lee;

namespace {

std::string N(long long v) { return std::to_string(v); }

const Columnas::Campo<TConIng> kCertificado[] = {
    {"CODISUCU", &TConIng::CER_SUCU, Lee::Crudo},
    {"CODIDIST", &TConIng::CER_DIST, Lee::NumeroCortado},
    {"CODICLIE", &TConIng::CER_CLIE, Lee::Crudo},
    {"IDENCERT", &TConIng::CER_IDEN, Lee::Texto},
    {"FECHAPER", &TConIng::CER_FECH, Lee::Crudo},
    {"ESTACERT", &TConIng::CER_ESTA, Lee::Texto},
    {nullptr, &TConIng::CER_CODI, Lee::Ninguna},
    {"CODITIPO", &TConIng::CER_TIPO, Lee::Crudo},
    {"ULTILINE", &TConIng::CER_ULLI},
    {"ULTIPAGI", &TConIng::CER_ULPA},
    {"ULTIACTI", &TConIng::CER_ULAC, Lee::Crudo},
    {"BALATEMP", &TConIng::CER_BATE, Lee::Crudo},
    {"FECHESTA", &TConIng::CER_FEES, Lee::Crudo},
    {"NOTAESTA", &TConIng::CER_NOES, Lee::Crudo},
    {nullptr, &TConIng::CER_DNOES, Lee::Ninguna},
    {"BALAACTU", &TConIng::CER_BACT},
    {"BALATRAN", &TConIng::CER_BTRA},
    {"BALAPIGN", &TConIng::CER_BPIG},
    {"NUMETARJ", &TConIng::CER_NUTA, Lee::Texto},
    {"ULTIOPER", &TConIng::CER_ULOP, Lee::Crudo},
    {"PAGATRAN", &TConIng::CER_PATR},
    {"LIMIRETI", &TConIng::CER_LIRE},
    {"OTROESTA", &TConIng::CER_OTES, Lee::Texto},
    {"AUTOUNIF", &TConIng::CER_AUNI},
    {"REFECUEN", &TConIng::CER_RECU, Lee::Texto},
    {"EXONCARG", &TConIng::CER_EXCA},
    {"LIMIRESU", &TConIng::CER_LIRS},
    {"CERTTARJ", &TConIng::CER_CETA},
    {"CUENLIBR", &TConIng::CER_CULI},
    {"CUENTARJ", &TConIng::CER_CUPL},
    {"USUAESTA", &TConIng::CER_USES, Lee::Crudo},
    {"LIBRPLAS", &TConIng::CER_LIPL},
    {"CODIEJEC", &TConIng::CER_EJEC},
    {"CODIPROM", &TConIng::CER_PROM},
    {"CODITIMO", &TConIng::CER_TIMO, Lee::Crudo},
    {"MANEORPA", &TConIng::CER_MAOP},
    {"EXCLDIVI", &TConIng::CER_EDIV},
    {"EXCLAPLI", &TConIng::CER_EAPL},
};

}  // namespace

void TConIng::Aportacion_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kCertificado)); }

bool TConIng::Aportacion_Busca(int32_t Empr, int32_t CODICERT) {
    Aportacion_Limpia();
    bool hay = false;
    Rutinas::Protege("Aportacion_Busca", [&] {
        ado::Recordset rs;
        deposits::Abre(rs, "SELECT * FROM CE_CERT WHERE CODIEMPR = " + N(Empr) + " AND CODICERT = " + N(CODICERT),
                       "SELECT * FROM CE_CERT WHERE CODIEMPR=@CODIEMPR AND CODICERT=@CODICERT ",
                       " @CODIEMPR INT, @CODICERT INT", " @CODIEMPR=" + N(Empr) + ", @CODICERT=" + N(CODICERT));
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kCertificado), rs);
        CER_CODI = CODICERT;
        hay = true;
        rs.Close();
    });
    return hay;
}

bool TConIng::Aportacion_BuscaIde(int32_t Empr, const std::string& IDENCERT, int32_t& cod) {
    Aportacion_Limpia();
    if (vb::Trim(IDENCERT).empty()) return false;
    bool hay = false;
    Rutinas::Protege("Aportacion_BuscaIde", [&] {
        ado::Recordset rs;
        const std::string ide = Rutinas::Duplica_Comillas(IDENCERT);
        deposits::Abre(rs, "SELECT * FROM CE_CERT WHERE CODIEMPR = " + N(Empr) + " AND IDENCERT = '" + ide + "' ",
                       "SELECT * FROM CE_CERT WHERE CODIEMPR=@CODIEMPR AND IDENCERT=@IDENCERT ",
                       " @CODIEMPR INT, @IDENCERT varchar(20) ", " @CODIEMPR=" + N(Empr) + ", @IDENCERT='" + ide + "'");
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        Columnas::Lee_Fila(Columnas::Enlaza(*this, kCertificado), rs);
        CER_TIMO = vb::Variant(static_cast<int32_t>(LVelm::Valor_Numerico(CER_TIMO)));
        CER_CODI = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODICERT").Value()));
        cod = CER_CODI;
        hay = true;
        rs.Close();
    });
    return hay;
}

std::string TConIng::Aportacion_BuscaLibreta(int32_t Empr, int32_t CODICERT, bool Identificador) {
    std::string libreta;
    Rutinas::Protege("Aportacion_BuscaLibreta", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 CE_CERT.IDENCERT, CE_LIBR.NUMELIBR FROM CE_LIBR INNER JOIN CE_CERT ON "
                                  "CE_LIBR.CODICERT = CE_CERT.CODICERT WHERE CE_CERT.CODIEMPR = " +
                                      N(Empr) + " AND CE_CERT.CODICERT = " + N(CODICERT) +
                                      " AND CE_LIBR.ESTALIBR = 'A' ORDER BY CE_LIBR.CODILIBR DESC");
        if (!rs.Eof()) libreta = LVelm::Valor_Texto(rs(Identificador ? "IDENCERT" : "NUMELIBR").Value(), true);
        rs.Close();
    });
    return libreta;
}

bool TConIng::MoviAporta_PendientePorImprimir(int32_t Empr, int32_t CODICERT, int32_t& CANTMOVI) {
    CANTMOVI = 0;
    return Rutinas::Protege("MoviAporta_PendientePorImprimir", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT COUNT(CODIMOVI) AS CANTMOVI FROM CE_MOVI WHERE CODIEMPR = " + N(Empr) +
                                      " AND CODICERT = " + N(CODICERT) + " AND ESTAMOVI = 'A' AND MOVIIMPR = 0 ");
        if (!rs.Eof()) CANTMOVI = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CANTMOVI").Value()));
        rs.Close();
    });
}

bool TConIng::Aportacion_RelaCarga(int32_t Empr, int32_t CODICERT, forms::ListControl& Lrela, forms::ComboBox& Cpers,
                                   const std::string& FILTRO) {
    return Rutinas::Protege("Aportacion_RelaCarga", [&] {
        deposits::Carga_Relacionados("Qcerela", "CODICERT", Empr, CODICERT, Lrela, Cpers, FILTRO);
    });
}
