// Loan type: clearing and loading the TIP_* record, its currency rows, the
// amount range and the staging of the sub-tables for an editing window.
#include "loans/tconpre.h"

#include <array>
#include <map>
#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"

using loans::N;

namespace {

// A loan type is looked for several times per payment (the teller window,
// the accounts, the posting). What a complete load left in the type's fields
// is kept by what was asked, while no row of the tables it reads can have
// changed: the marks of the company connection stay (rows written by this
// process or another, a rollback, another connection all move them).
constexpr const char* kTablasTipo[] = {"PR_TIPO", "PR_TIMO", "MO_TIPO", "PR_TICO"};
using Marcas_Tipo = std::array<ado::Connection::ChangeMark, std::size(kTablasTipo)>;
struct Clave_Tipo {
    int32_t empresa, tipo, sucursal, moneda;
    double monto;
    auto operator<=>(const Clave_Tipo&) const = default;
};
struct Tipo_Leido {
    Marcas_Tipo marcas;
    std::vector<Columnas::Valor_Campo> campos;
};
std::map<Clave_Tipo, Tipo_Leido>& Tipos_Leidos() {
    static std::map<Clave_Tipo, Tipo_Leido> t;
    return t;
}
// False when the connection cannot say (closed): then nothing is kept.
bool Marcas(Marcas_Tipo& m) {
    try {
        ado::Connection& c = TDatCon::ConDat();
        if (c.IsNothing() || c.State() != ado::adStateOpen) return false;
        for (size_t i = 0; i < m.size(); ++i) m[i] = c.TableChangeMark(kTablasTipo[i]);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}
// Every field a load of the type clears or fills.
std::vector<Columnas::Columna> Campos_Tipo(TConPre& r) {
    std::vector<Columnas::Columna> t = loans::Campos_Tipo_Cabecera(r);
    for (auto&& parte : {loans::Campos_Tipo_Moneda(r), loans::Campos_Tipo_Rango(r)})
        t.insert(t.end(), parte.begin(), parte.end());
    return t;
}

bool Busca_ConfMonto(int32_t tipo, int32_t sucursal, double monto, double& RANGMOIN, double& RANGMOFI,
                     int32_t& RANGPLIN, int32_t& RANGPLFI, int32_t moneda, bool* leido);

}  // namespace

TConPre::TConPre() {
    Tipo_Limpia();
    Prestamo_Limpia();
}
TConPre::~TConPre() = default;

void TConPre::Tipo_Limpia() {
    Columnas::Limpia_Campos(loans::Campos_Tipo_Cabecera(*this));
    Columnas::Limpia_Campos(loans::Campos_Tipo_Moneda(*this));
    Columnas::Limpia_Campos(loans::Campos_Tipo_Rango(*this));
}

bool TConPre::Tipo_Busca(int32_t& empresa, int32_t& tipo, int32_t sucursal, double monto, int32_t moneda,
                         int32_t numemaqu, forms::ListControl* Ltimo) {
    Tipo_Limpia();
    if (tipo < 1) return false;

    // a load that fills a list or stages the sub-tables does more than fill the fields
    const bool guardable = Ltimo == nullptr && !(numemaqu > 0 && moneda == -1);
    const Clave_Tipo clave{empresa, tipo, sucursal, moneda, monto};
    Marcas_Tipo marcas;
    const bool guarda = guardable && Marcas(marcas);
    if (guarda) {
        const auto it = Tipos_Leidos().find(clave);
        if (it != Tipos_Leidos().end() && it->second.marcas == marcas)
            return Rutinas::Protege("Tipo_Busca", [&] { Columnas::Pone_Campos(Campos_Tipo(*this), it->second.campos); });
        if (it != Tipos_Leidos().end()) Tipos_Leidos().erase(it);
    }

    ado::Recordset rs;
    bool abierto = false;
    bool hay_fila = false;
    if (!Rutinas::Protege("Tipo_Busca", [&] {
            loans::Abre(rs, "SELECT * FROM [PR_TIPO] WHERE CODIEMPR=" + N(empresa) + " AND CODITIPO=" + N(tipo),
                        "SELECT * FROM PR_TIPO WHERE CODIEMPR=@CODIEMPR AND CODITIPO=@CODITIPO",
                        " @CODIEMPR INT, @CODITIPO INT", " @CODIEMPR=" + N(empresa) + ", @CODITIPO=" + N(tipo));
            abierto = true;
            hay_fila = !rs.Eof();
        }))
        return false;
    if (!hay_fila) {
        rs.Close();
        return false;
    }

    const auto cabecera = loans::Campos_Tipo_Cabecera(*this);
    size_t siguiente = 0;
    if (!Rutinas::Protege("Tipo_Busca", [&] {
            Columnas::Lee_Fila(cabecera, rs, siguiente);
            // A type saved without identifier is shown by its code.
            if (rs("IDENTIPO").Value().IsNull()) TIP_IDEN = vb::Format(vb::Variant(TIP_CODI), "000");
        }))
        return false;
    rs.Close();
    (void)abierto;

    const std::string filtro = moneda >= 0 ? " AND ISNULL(CODITIMO,0) = " + N(moneda) : std::string();
    ado::Recordset detalle;
    bool completo = Tipo_BuscaDetalle(tipo, detalle, filtro, Ltimo);

    if (moneda >= 0 && detalle.State() != 0 && !detalle.Eof()) {
        const auto campos = loans::Campos_Tipo_Moneda(*this);
        size_t sig = 0;
        if (!Rutinas::Protege("Tipo_Busca", [&] { Columnas::Lee_Fila(campos, detalle, sig); })) return false;
        const int32_t sucursal_rango = TIP_MODCO == "S" ? sucursal : 0;
        Busca_ConfMonto(tipo, sucursal_rango, monto, TIP_RMOI, TIP_RMOF, TIP_RPLI, TIP_RPLF, moneda, &completo);
    }
    if (detalle.State() != 0) detalle.Close();
    if (guarda && completo) {
        const auto campos = Campos_Tipo(*this);
        if (Tipos_Leidos().size() >= 256) Tipos_Leidos().clear();
        if (Columnas::Campos_Copiables(campos)) Tipos_Leidos()[clave] = Tipo_Leido{marcas, Columnas::Copia_Campos(campos)};
    }

    if (numemaqu > 0 && moneda == -1) {
        Prestamo_TipoDetalleCarga(Sesion::Codigo_Empresa, tipo, numemaqu);
        const std::string n = N(numemaqu);
        const std::string t = N(tipo);
        const std::string pasos[] = {
            "DELETE TPRTIMO2 WHERE NUMEMAQU=" + n,
            "DELETE FROM TEMP_PR_POSE WHERE NUMEMAQU=" + n,
            "DELETE TEMP_PR_TICL WHERE NUMEMAQU=" + n,
            "INSERT INTO TPRTIMO2 ([NUMEMAQU] ,[CODITIMO],[TIPOREGI],[CODISUCU],[MONTDESD],[MONTHAST],[PLAZDESD],"
            "[PLAZHAST]) SELECT " + n +
                " ,[CODITIMO],'C',[CODISUCU],[MONTDESD],[MONTHAST],[PLAZDESD],[PLAZHAST]  FROM PR_TICO WHERE "
                "CODITIPO=" + t,
            "INSERT INTO TPRTIMO2 ([NUMEMAQU] ,[CODITIMO],[TIPOREGI],[RANGINIC],[RANGFINA],[TASAINTE],[PLAZINIC],"
            "[PLAZFINA],[MONTINIC],[MONTFINA],[TASACOMI]) SELECT " + n +
                " ,[CODITIMO],'R',[RANGINIC],[RANGFINA],[TASAINTE],[PLAZINIC],[PLAZFINA],[MONTINIC],[MONTFINA],"
                "[TASACOMI]  FROM PR_TIRA WHERE CODITIPO=" + t,
            "INSERT INTO TEMP_PR_POSE (NUMEMAQU, CODITIMO, CODIEMSE, CODITISE, RANGINIC, RANGFINA, PORCDEFE, "
            "PAGODEFE)SELECT " + n +
                ", CODITIMO, CODIEMSE, CODITISE, RANGINIC, RANGFINA, PORCDEFE, PAGODEFE FROM PR_POSE WHERE CODITIPO = " +
                t,
            "INSERT INTO TEMP_PR_TICL (NUMEMAQU, CODIEMPR, CODITICL, DESCTICL, IDENTICL, ESTABORR)  SELECT " + n +
                ", CODIEMPR, CODITICL, DESCTICL, IDENTICL, 0 FROM PR_TICL WHERE CODITIPO =" + t,
        };
        for (const std::string& sql : pasos)
            if (!Rutinas::Protege("Tipo_Busca", [&] { TDatCon::ConDat().Execute(sql); })) return false;
    }
    return true;
}

bool TConPre::Tipo_BuscaDetalle(int32_t tipo, ado::Recordset& rs, std::string_view filtro,
                                forms::ListControl* Ltimo) {
    return Rutinas::Protege("Tipo_BuscaDetalle", [&] {
        if (Ltimo) Ltimo->Clear();
        if (Sesion::Usa_Parametros && filtro.empty()) {
            std::string sql = "SELECT * FROM Qprtimo WHERE CODITIPO=@CODITIPO ORDER BY CODITIMO ";
            std::string decl = " @CODITIPO INT";
            std::string val = " @CODITIPO=" + N(tipo);
            if (!Rutinas::ACCESO_PARAMETROS(rs, sql, decl, val)) vb::Raise(0);
        } else {
            Rutinas::Acceso_Datos(rs, "SELECT * FROM Qprtimo WHERE CODITIPO =  " + N(tipo) + std::string(filtro) +
                                          " ORDER BY CODITIMO ");
        }
        if (Ltimo && !rs.Eof()) {
            for (; !rs.Eof(); rs.MoveNext()) {
                const vb::Variant codigo = rs("CODITIMO").Value();
                Ltimo->AddItem(Rutinas::Alinea_Izquierda(rs("DESCMONE").Value(), 40) +
                               Rutinas::Alinea_Izquierda(codigo, 10) + LVelm::Valor_Texto(codigo));
            }
            rs.MoveFirst();
        }
    });
}

bool TConPre::Tipo_BuscaConfMonto(int32_t tipo, int32_t sucursal, double monto, double& RANGMOIN, double& RANGMOFI,
                                  int32_t& RANGPLIN, int32_t& RANGPLFI, int32_t moneda) {
    return Busca_ConfMonto(tipo, sucursal, monto, RANGMOIN, RANGMOFI, RANGPLIN, RANGPLFI, moneda, nullptr);
}

namespace {
bool Busca_ConfMonto(int32_t tipo, int32_t sucursal, double monto, double& RANGMOIN, double& RANGMOFI,
                     int32_t& RANGPLIN, int32_t& RANGPLFI, int32_t moneda, bool* leido) {
    RANGMOIN = RANGMOFI = 0;
    RANGPLIN = RANGPLFI = 0;
    bool hallado = false;
    const std::string donde =
        " WHERE CODITIPO =" + N(tipo) + " AND CODISUCU = " + N(sucursal) + " AND CODITIMO = " + N(moneda);
    const bool ok = Rutinas::Protege("Tipo_BuscaConfMonto", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT ISNULL(MIN(MONTDESD),0) AS MONTDESD, ISNULL(MAX(MONTHAST),0) AS MONTHAST "
                                  "FROM PR_TICO" + donde);
        if (!rs.Eof()) {
            RANGMOIN = LVelm::Valor_Numerico(rs("MONTDESD").Value());
            RANGMOFI = LVelm::Valor_Numerico(rs("MONTHAST").Value());
        }
        rs.Close();
        Rutinas::Acceso_Datos(rs, "SELECT * FROM [PR_TICO] WHERE CODITIPO = " + N(tipo) + " AND CODISUCU = " +
                                      N(sucursal) + " AND CODITIMO = " + N(moneda) + " AND " +
                                      loans::Numero_Sql(monto) + " BETWEEN MONTDESD AND MONTHAST");
        if (!rs.Eof()) {
            RANGMOIN = LVelm::Valor_Numerico(rs("MONTDESD").Value());
            RANGMOFI = LVelm::Valor_Numerico(rs("MONTHAST").Value());
            RANGPLIN = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("PLAZDESD").Value())));
            RANGPLFI = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("PLAZHAST").Value())));
            hallado = true;
        }
        rs.Close();
    });
    if (leido && !ok) *leido = false;
    return hallado;
}

bool Detalle_SP(const char* procedimiento, int32_t tipo, int32_t numemaqu, ado::Connection* con) {
    return Rutinas::Protege(
        procedimiento + 3,  // the method's name is the procedure's without "pa_"
        [&] {
            ado::Connection& c = con ? *con : TDatCon::ConDat();
            ado::Command cmd = ado::Command::New();
            cmd.ActiveConnection(c);
            cmd.CommandText(procedimiento);
            cmd.CommandType(ado::adCmdStoredProc);
            cmd.CommandTimeout(340);
            ado::Parameter p1 = cmd.CreateParameter("NUMEMAQU", ado::adInteger, ado::adParamInput, 0, vb::Variant(numemaqu));
            p1.Precision(10);
            ado::Parameter p2 = cmd.CreateParameter("CODITIPO", ado::adInteger, ado::adParamInput, 0, vb::Variant(tipo));
            p2.Precision(10);
            cmd.Parameters().Append(p1);
            cmd.Parameters().Append(p2);
            c.Errors().Clear();
            cmd.Execute();
            if (c.Errors().Count() > 0) {
                const ado::Error e = c.Errors().Item(0);
                vb::Raise(e.Number(), e.Description(), e.Source());
            }
        },
        [&] { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); });
}

}  // namespace

bool TConPre::Prestamo_TipoDetalleCarga(int32_t, int32_t tipo, int32_t numemaqu, ado::Connection* con) {
    return Detalle_SP("pa_Prestamo_TipoDetalleCarga", tipo, numemaqu, con);
}

bool TConPre::Prestamo_TipoDetalleRegistra(int32_t, int32_t tipo, int32_t numemaqu, ado::Connection* con) {
    return Detalle_SP("pa_Prestamo_TipoDetalleRegistra", tipo, numemaqu, con);
}
