// Loan type classes: their list, their save and the sub-accounts a class
// gives the type's capital accounts.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "ledger/tconcue.h"
#include "loans/tconpre_int.h"
#include "vb/convert.h"
#include "vb/strings.h"

using loans::N;

bool TConPre::Tipo_ClasBusca(int32_t& empresa, int32_t& clase) {
    if (clase <= 0) return false;
    bool hallada = false;
    std::string sufijo;
    if (!Rutinas::Protege("Tipo_ClasBusca", [&] {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TICL WHERE CODIEMPR=" + N(empresa) + " AND CODITICL=" + N(clase));
            hallada = !rs.Eof();
            if (hallada) sufijo = LVelm::Valor_Texto(rs("IDENTICL").Value());
            rs.Close();
        }))
        return false;
    if (!hallada) return false;

    vb::Variant* campos[] = {&TIP_COR1,  &TIP_COR2,  &TIP_COR3,  &TIP_MED1,  &TIP_MED2,  &TIP_MED3,  &TIP_LAR1,
                             &TIP_LAR2,  &TIP_LAR3,  &TIP_COR1i, &TIP_COR2i, &TIP_COR3i, &TIP_MED1i, &TIP_MED2i,
                             &TIP_MED3i, &TIP_LAR1i, &TIP_LAR2i, &TIP_LAR3i, &TIP_DPO1,  &TIP_DPO2};
    TConCue cuentas;
    size_t i = 0;
    return Rutinas::Protege("Tipo_ClasBusca", [&] {
        for (; i < std::size(campos); ++i) {
            vb::Variant& campo = *campos[i];
            if (!cuentas.Cuenta_Busca(empresa, campo)) continue;
            const std::string sub = cuentas.CUE_IDE + sufijo;
            if (cuentas.Cuenta_BuscaIde(empresa, vb::Variant(sub))) campo = vb::Variant(cuentas.CUE_COD);
        }
    });
}

bool TConPre::Tipo_ClasCarga(int32_t empresa, int32_t tipo, forms::ListControl& Lclas, std::string_view filtro) {
    return Rutinas::Protege("Tipo_ClasCarga", [&] {
        std::string donde = "WHERE CODIEMPR = " + N(empresa);
        if (tipo > 0) donde += " AND CODITIPO = " + N(tipo);
        donde += std::string(filtro);
        Lclas.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_TICL " + donde);
        for (; !rs.Eof(); rs.MoveNext())
            Lclas.AddItem(Rutinas::Alinea_Izquierda(rs("DESCTICL").Value(), 40) +
                          Rutinas::Alinea_Izquierda(rs("IDENTICL").Value(), 10) +
                          LVelm::Valor_Texto(rs("CODITICL").Value()));
        rs.Close();
    });
}

bool TConPre::Tipo_ClasRegis(int32_t empresa, int32_t tipo, forms::ListControl& Lclas) {
    ado::Recordset rs;
    bool abierto = false;
    int32_t i = 0;
    const bool ok = Rutinas::Protege("Tipo_ClasRegis", [&] {
        if (!abierto) {
            loans::Abre(rs, "SELECT * FROM PR_TICL WHERE CODIEMPR=" + N(empresa) + " AND CODITIPO=" + N(tipo),
                        "SELECT * FROM PR_TICL WHERE CODIEMPR=@CODIEMPR AND CODITIPO=@CODITIPO",
                        " @CODIEMPR INT, @CODITIPO INT", " @CODIEMPR=" + N(empresa) + ", @CODITIPO=" + N(tipo));
            abierto = true;
        }
        for (; i < Lclas.ListCount(); ++i) {
            const std::string item = Lclas.List(i);
            const int32_t codigo = vb::CLng(vb::Variant(LVelm::Valor_Subcadena(item, 51, 10)));
            bool existe = false;
            if (rs.RecordCount() > 0) {
                rs.MoveFirst();
                rs.Find("CODITICL=" + N(codigo));
                existe = !rs.Eof();
            }
            if (!existe) {
                rs.AddNew();
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("CODITIPO").Value(vb::Variant(tipo));
            }
            rs("DESCTICL").Value(vb::Variant(vb::Trim(vb::Left(item, 30))));
            rs("IDENTICL").Value(vb::Variant(vb::Trim(vb::Mid(item, 41, 5))));
            rs.Update();
        }
    });
    if (abierto) Rutinas::Sin_Reporte([&] { rs.Close(); });
    return ok;
}
