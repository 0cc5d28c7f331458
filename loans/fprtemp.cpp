// The payment distribution window: the instalments a payment reaches, with
// what each part of every instalment receives.
#include "loans/fprtemp.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "customers/tconcli.h"
#include "loans/calendario_prestamo.h"
#include "loans/tconpre.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

double Parte(const std::string& linea, int32_t desde, int32_t ancho) {
    return LVelm::Valor_Subcadena(linea, desde, ancho);
}
std::string Monto(double x) { return vb::Format(x, "#,###,##0.00"); }

constexpr int32_t kGris = 0xE0E0E0;  // light grey (224, 224, 224)

struct Columna {
    const char* titulo;
    float ancho;
    int16_t alineacion;
};
constexpr Columna kColumnas[] = {
    {"Cuota", 460, forms::flexAlignLeftCenter},     {"E", 220, forms::flexAlignLeftCenter},
    {"Fecha", 855, forms::flexAlignLeftCenter},     {"T", 240, forms::flexAlignLeftCenter},
    {"Capital", 1160, forms::flexAlignRightCenter}, {"Interés", 950, forms::flexAlignRightCenter},
    {"Seg/Otro", 800, forms::flexAlignRightCenter}, {"Mora", 1160, forms::flexAlignRightCenter},
    {"Total", 1160, forms::flexAlignRightCenter},   {"Concepto / Notas", 0, forms::flexAlignLeftCenter},
};
constexpr int32_t kColumnaNotas = 9;

}  // namespace

Fprtemp::Fprtemp() : Form("Fprtemp") {
    Caption("Distribución de pago");
    Expose("CODIPRES", CODIPRES);
    Ldeta.Visible(false);
    Bsalida.Caption("Salida");
    // It closes the window as the exit button does: it reads so.
    Command1.Caption("&Cerrar");
    const char* titulos[] = {"Capital:", "Interés:", "Seguro/Otro:", "Mora:", "Total", "Original:", "Pendiente:",
                             "Totales:", ""};
    for (int16_t i = 0; i < 9; ++i) Ltota[i].Caption(titulos[i]);
    Bsalida.Click = [this] { forms::Unload(*this); };
    Command1.Click = [this] { forms::Unload(*this); };
}

Fprtemp::~Fprtemp() = default;

void Fprtemp::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        Rutinas::Formato_Formulario(*this);
        Caption(Caption() + "  (" + Sesion::Nombre_Empresa + ")");
    });
}

void Fprtemp::Mdeta_Inicia() {
    Mdeta.Clear();
    Mdeta.Rows(2);
    Mdeta.Cols(16);
    Mdeta.FixedRows(1);
    Mdeta.FixedCols(1);
    Mdeta.Rows(1);
    for (int32_t c = 0; c < Mdeta.Cols(); ++c) {
        Mdeta.ColWidth(c, 0);
        Mdeta.ColAlignment(c, forms::flexAlignRightCenter);
    }
    int32_t c = 0;
    for (const Columna& k : kColumnas) {
        Mdeta.TextMatrix(0, c, k.titulo);
        Mdeta.ColWidth(c, k.ancho);
        Mdeta.ColAlignment(c, k.alineacion);
        ++c;
    }
}

void Fprtemp::Carga_Tabla() {
    Rutinas::Protege("Carga_Tabla", [&] {
        Mdeta_Inicia();
        TConCon cfg;
        int32_t empresa = Sesion::Codigo_Empresa;
        cfg.Config_Emp_Busca(empresa);
        TConPre pre;
        int32_t prestamo = CODIPRES;
        if (!pre.Prestamo_Busca(empresa, prestamo)) return;
        TConCli cli;
        if (!cli.Cliente_Busca(pre.PRE_CLIE)) return;
        Caption("Distribución pago a préstamo: " + pre.PRE_NUME + " <> Cliente: " +
                vb::Trim(vb::Trim(cli.CLI_NOM) + " " + vb::Trim(cli.CLI_APE) + " " + vb::Trim(cli.CLI_APE2)));
        ado::Recordset rs = catalogs::Abre("SELECT * FROM PR_PRTA WHERE CODIPRES = " + catalogs::N(CODIPRES) +
                                           (cfg.CEMP_CACODE2 == 1 ? "  ORDER BY TIPOCUOT DESC, FECHCUOT, SECUPAGO "
                                                                  : "  ORDER BY FECHCUOT, SECUPAGO "));
        if (!catalogs::Hay_Fila(rs)) return;
        int32_t primera_abierta = 0;
        for (int32_t i = 0; i < Ldeta.ListCount(); ++i) {
            const std::string l = Ldeta.List(i);
            const int32_t codigo = static_cast<int32_t>(Parte(l, 1, 10));
            rs.MoveFirst();
            while (!rs.Eof() && catalogs::Entero(rs, "CODICUOT") != codigo) rs.MoveNext();
            if (rs.Eof()) continue;
            const double capital = Parte(l, 11, 20) + Parte(l, 121, 20);
            const double interes = Parte(l, 41, 10) + Parte(l, 51, 10);
            const double otros = Parte(l, 61, 10) + Parte(l, 141, 10) + Parte(l, 161, 10);
            const double mora = Parte(l, 71, 10);
            const std::string estado = catalogs::Texto(rs, "ESTACUOT");
            Mdeta.AddItem(catalogs::Texto(rs, "NUMECUOT") + "\t" + estado + "\t" +
                          loans::Texto_Fecha(rs("FECHCUOT").Value()) + "\t\t" + Monto(capital) + "\t" +
                          Monto(interes) + "\t" + Monto(otros) + "\t" + Monto(mora) + "\t" +
                          Monto(capital + interes + otros + mora));
            const int32_t fila = Mdeta.Rows() - 1;
            if (primera_abierta == 0 && estado != "C") primera_abierta = fila;
            if (catalogs::Texto(rs, "TIPOCUOT") != "A") continue;
            Mdeta.ColWidth(kColumnaNotas, 10000);
            ado::Recordset ad = catalogs::Abre("SELECT CUADPMOR,CUADDGRA,CUADNOTA,DESCCONC FROM QPRCUAD WHERE CODICUOT = " +
                                               catalogs::N(codigo));
            if (!catalogs::Hay_Fila(ad)) continue;
            const std::string nota = catalogs::Texto(ad, "CUADNOTA");
            const std::string concepto = catalogs::Texto(ad, "DESCCONC");
            if (nota.empty() && concepto.empty()) continue;
            std::string texto;
            if (catalogs::Numero(ad, "CUADPMOR") > 0)
                texto = "% Mora: " + catalogs::Texto(ad, "CUADPMOR") + ", Dias Gracia: " +
                        catalogs::Texto(ad, "CUADDGRA") + ", ";
            if (!concepto.empty()) texto += "Concepto: " + concepto + " ; ";
            Mdeta.TextMatrix(fila, kColumnaNotas, texto + nota);
        }
        for (int32_t f = 1; f < Mdeta.Rows(); ++f)
            for (int32_t c = 1; c <= 8; ++c) {
                Mdeta.Row(f);
                Mdeta.Col(c);
                Mdeta.CellBackColor(kGris);
            }
        if (Mdeta.Rows() > 1) Mdeta.TopRow(primera_abierta > 0 ? primera_abierta : 1);
    });
}
