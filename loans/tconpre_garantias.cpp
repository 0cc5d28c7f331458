// Loan: co-debtors and guarantees in fixed-column list items.
#include "loans/tconpre.h"
#include "loans/tconpre2.h"

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/lists.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/strings.h"

using loans::N;

namespace {

Valor_Utilizable_Garantia g_valor_utilizable = nullptr;

std::string Izq(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Izquierda(v, ancho); }
std::string Der(const vb::Variant& v, int32_t ancho) { return Rutinas::Alinea_Derecha(v, ancho); }
std::string Blancos(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string Formato(const vb::Variant& v, const char* patron) {
    return vb::Format(LVelm::Valor_Numerico(v), patron);
}
// A date column in the platform's default text form, cut to 10 characters.
std::string Fecha_Texto(const vb::Variant& v) { return vb::Left(LVelm::Valor_Texto(v), 10); }

void Abre_Garantias(ado::Recordset& rs, int32_t prestamo, bool solo_literal) {
    const std::string literal = "SELECT * FROM Qprgara WHERE CODIPRES = " + N(prestamo);
    if (solo_literal) {
        Rutinas::Acceso_Datos(rs, literal);
        return;
    }
    loans::Abre(rs, literal, "SELECT * FROM Qprgara WHERE CODIPRES=@CODIPRES", " @CODIPRES INT",
                " @CODIPRES=" + N(prestamo));
}

}  // namespace

void Establece_Valor_Utilizable_Garantia(Valor_Utilizable_Garantia fn) { g_valor_utilizable = fn; }

bool TConPre::Prestamo_CodeudCarga(int32_t, int32_t prestamo, forms::ListControl& lista) {
    return Rutinas::Protege("Prestamo_CodeudCarga", [&] {
        lista.Clear();
        ado::Recordset rs;
        loans::Abre(rs, "SELECT * FROM Qprdeud WHERE CODIPRES=" + N(prestamo),
                    "SELECT * FROM Qprdeud WHERE CODIPRES=@CODIPRES", " @CODIPRES INT", " @CODIPRES=" + N(prestamo));
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string nombre =
                LVelm::Valor_Texto(rs("NOMBCLIE").Value()) + " " + LVelm::Valor_Texto(rs("APELCLIE").Value());
            lista.AddItem(Izq(rs("IDENCLIE").Value(), 10) + " " + Izq(vb::Variant(nombre), 25) + " " +
                          (LVelm::Valor_Numerico(rs("DEUDGARA").Value()) == 1 ? "G" : " ") + " " +
                          (LVelm::Valor_Numerico(rs("DEUDFIRM").Value()) == 1 ? "F" : " ") + Blancos(60) +
                          Izq(rs("CODICLIE").Value(), 10));
        }
        rs.Close();
    });
}

bool TConPre::Prestamo_CodeudRegis(int32_t empresa, int32_t prestamo, forms::ListControl& lista) {
    if (!Rutinas::Protege("Prestamo_CodeudRegis",
                          [&] { TDatCon::ConDat().Execute("DELETE PR_DEUD WHERE CODIPRES=" + N(prestamo)); }))
        return false;
    ado::Recordset rs;
    bool abierto = false;
    int32_t i = 0;
    const bool ok = Rutinas::Protege("Prestamo_CodeudRegis", [&] {
        if (!abierto) {
            loans::Abre(rs, "SELECT * FROM PR_DEUD WHERE CODIPRES=" + N(prestamo),
                        "SELECT * FROM PR_DEUD WHERE CODIPRES=@CODIPRES", " @CODIPRES INT",
                        " @CODIPRES=" + N(prestamo));
            abierto = true;
        }
        for (; i < lista.ListCount(); ++i) {
            const std::string item = lista.List(i);
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("CODIPRES").Value(vb::Variant(prestamo));
            rs("CODICLIE").Value(vb::Variant(vb::CLng(vb::Variant(LVelm::Valor_Subcadena(item, 101, 10)))));
            rs("DEUDGARA").Value(vb::Variant(static_cast<int16_t>(vb::Mid(item, 38, 1) == "G" ? 1 : 0)));
            rs("DEUDFIRM").Value(vb::Variant(static_cast<int16_t>(vb::Mid(item, 40, 1) == "F" ? 1 : 0)));
            rs.Update();
        }
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return ok;
}

bool TConPre::Prestamo_GarantCarga(int32_t empresa, int32_t prestamo, forms::ListControl& lista, bool NODISPO) {
    std::string fecha;
    int16_t valipoga = 0;
    if (!Rutinas::Protege("Prestamo_GarantCarga", [&] {
            lista.Clear();
            TConCon conf;
            int32_t e = empresa;
            conf.Config_Emp_Busca(e);
            fecha = conf.CEMP_FECH;
            ado::Recordset rs;
            const std::string sql =
                "SELECT PR_PRES.CODIPRES, PR_TIPO.VALIPOGA FROM dbo.PR_PRES INNER JOIN  dbo.PR_TIPO ON "
                "dbo.PR_PRES.CODITIPO = dbo.PR_TIPO.CODITIPO WHERE PR_PRES.CODIEMPR = ";
            loans::Abre(rs, sql + N(empresa) + " AND PR_PRES.CODIPRES = " + N(prestamo) +
                                " AND ISNULL(ESTAPRES, '') <> 'N'",
                        sql + "@CODIEMPR AND PR_PRES.CODIPRES = @CODIPRES AND ISNULL(ESTAPRES, '') <> 'N'",
                        " @CODIEMPR INT,  @CODIPRES INT", " @CODIEMPR=" + N(empresa) + ", @CODIPRES=" + N(prestamo));
            if (!rs.Eof()) valipoga = vb::CInt(vb::Variant(LVelm::Valor_Numerico(rs("VALIPOGA").Value())));
            rs.Close();
        }))
        return false;

    ado::Recordset rs;
    bool abierto = false;
    return Rutinas::Protege("Prestamo_GarantCarga", [&] {
        if (!abierto) {
            Abre_Garantias(rs, prestamo, true);
            abierto = true;
        }
        for (; !rs.Eof(); rs.MoveNext()) {
            double utilizable = 0;
            if (!NODISPO) {
                if (!g_valor_utilizable)
                    vb::Raise(5, "El registro de garantías no está disponible para calcular el valor utilizable.");
                utilizable = g_valor_utilizable(empresa, vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODIGARA").Value()))),
                                                prestamo, fecha, valipoga);
            }
            lista.AddItem(Izq(rs("IDENGARA").Value(), 30) + Blancos(4) + Der(vb::Variant(Formato(rs("VALOGARA").Value(), "###0.00")), 12) +
                          " " + Der(vb::Variant(vb::Format(utilizable, "###0.00")), 12) + " " +
                          Izq(vb::Variant(Fecha_Texto(rs("FECHCONG").Value())), 10) + " " +
                          Izq(vb::Variant(Fecha_Texto(rs("FECHFORG").Value())), 10) + " " +
                          Der(vb::Variant(Formato(rs("POGAADMI").Value(), "0.00")), 6) + Blancos(12) +
                          Izq(rs("RANGGARAP").Value(), 30) + Izq(vb::Variant(Fecha_Texto(rs("FECHTASAP").Value())), 10) +
                          Izq(vb::Variant(Fecha_Texto(rs("FVENTASAP").Value())), 10) + Blancos(50) +
                          Izq(rs("CODIGARA").Value(), 10) + "*" + Izq(rs("CODITIPO").Value(), 10) + Blancos(10) +
                          Izq(rs("GARAADMI").Value(), 10) + LVelm::Valor_Texto(rs("DESCGARA").Value()));
        }
        rs.Close();
    });
}

bool TConPre::Prestamo_GarantCarga2(int32_t, int32_t prestamo, forms::ListControl& lista, double& SumaGar) {
    SumaGar = 0;
    return Rutinas::Protege("Prestamo_GarantCarga2", [&] {
        lista.Clear();
        SumaGar = 0;
        ado::Recordset rs;
        Abre_Garantias(rs, prestamo, false);
        for (; !rs.Eof(); rs.MoveNext()) {
            const vb::Variant valor = rs("VALOGARA").Value();
            lista.AddItem(Izq(rs("IDENGARA").Value(), 20) + " " + Izq(rs("DESCGARA").Value(), 45) + " " +
                          Der(vb::Variant(LVelm::Valor_Texto(valor)), 10) + Blancos(23) + Izq(rs("CODIGARA").Value(), 10) +
                          "*" + Izq(rs("CODITIPO").Value(), 10));
            SumaGar += LVelm::Valor_Numerico(valor);
        }
        rs.Close();
    });
}

bool TConPre::Prestamo_GarantCarga3(int32_t, int32_t prestamo, forms::ListControl& lista) {
    return Rutinas::Protege("Prestamo_GarantCarga3", [&] {
        lista.Clear();
        ado::Recordset rs;
        Abre_Garantias(rs, prestamo, false);
        for (; !rs.Eof(); rs.MoveNext()) {
            lista.AddItem(Izq(rs("IDENGARA").Value(), 20) + Izq(rs("DESCGARA").Value(), 50) +
                          Der(vb::Variant(Formato(rs("VALOGARA").Value(), "#,###,##0.00")), 15) +
                          Der(vb::Variant(LVelm::Valor_Numerico(rs("GARAADMI").Value()) == 1 ? "S" : "N"), 10) +
                          Blancos(105) + Izq(rs("CODIGARA").Value(), 10));
        }
        rs.Close();
    });
}

bool TConPre::Prestamo_GarantConsulta(forms::DataControl& control, std::string_view filtro, std::string& orden) {
    if (orden.empty()) orden = "IDENGARA";
    return Rutinas::Protege("Prestamo_GarantConsulta", [&] {
        control.RecordSource = "SELECT TOP 50 * FROM [Qprgara] " + std::string(filtro) + " ORDER BY " + orden;
        Rutinas::Acceso_Tabla(control);
        control.Recordset().ActiveConnection(ado::Connection());
    });
}

TConPre2::TConPre2() = default;
TConPre2::~TConPre2() = default;

bool TConPre2::Prestamo_TieneGarantiasVencidas(int32_t prestamo, std::string_view fecha) {
    std::string mdy;
    if (!Rutinas::Protege("Prestamo_TieneGarantiasVencidas",
                          [&] { mdy = vb::Format(vb::CDate(vb::Variant(std::string(fecha))), "mm/dd/yyyy"); }))
        return false;
    return Rutinas::Select_Existe("SELECT TOP 1 FVENTASA FROM PR_PRGA WHERE CODIPRES = " + N(prestamo) +
                                  " AND FVENTASA < '" + mdy + "'");
}
