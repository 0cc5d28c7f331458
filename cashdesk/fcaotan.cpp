// The reason dialog of an in-transit annulment: a note always, a reason when
// the fiscal settings of the relation's branch require one.
#include "cashdesk/fcaotan.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "catalogs/tcongen.h"
#include "config/tconcon.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/ui/navegacion.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::N;

Fcaotan::Fcaotan() : Form("Fcaotan") {
    Caption("Anular Transacción En Tránsito");
    Label1.Caption("Razón");
    Label2.Caption("Notas");
    SSCommand1.Caption("Anular");
    SSCommand2.Caption("Cancelar");
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&Label1, &Ctanu, &Label2, &Concepto, &SSCommand1, &SSCommand2})
        c->Container(&Frazo);
    Expose("CODIRELA", CODIRELA);
    Expose("RESULT", RESULT);
    Expose("CODITANU", CODITANU);
    Expose("TEXTNOTA", TEXTNOTA);
    SSCommand1.Click = [this] { SSCommand1_Click(); };
    SSCommand2.Click = [this] {
        RESULT = false;
        forms::Unload(*this);
    };
}

void Fcaotan::Form_Load() {
    Rutinas::Protege("Form_Load", [&] {
        ado::Recordset rs = catalogs::Abre("SELECT TOP 1  * FROM Qcarela  WHERE CODIEMPR = " +
                                           N(Sesion::Codigo_Empresa) + " AND CODIRELA = " + N(CODIRELA) +
                                           " AND ESTARELA = 'A' ");
        if (!rs.Eof())
            Frazo.Caption("Operación:" + LVelm::Valor_Texto(rs("TIPOTRAN").Value()) + " " +
                          LVelm::Valor_Texto(rs("NOMBCLIE").Value()) + " " +
                          LVelm::Valor_Texto(rs("APELCLIE").Value()) + " " +
                          vb::Format(LVelm::Valor_Numerico(rs("MONTREGI").Value()), "#,###,##0.00"));
        TConGen gen;
        gen.GenIden_Carga("GE_TANU", "CODITANU", "IDENTANU", "DESCTANU", Ctanu, "");
        Ctanu.AddItem("", 0);
        Ctanu.ListIndex(0);
        Concepto.Text("");
    });
}

void Fcaotan::SSCommand1_Click() {
    Rutinas::Protege("SSCommand1_Click", [&] {
        if (vb::Trim(Concepto.Text()).empty()) {
            Rutinas::Pone_Foco(&Concepto);
            Rutinas::Muestra_Mensaje("Debe especificar las notas");
            return;
        }
        TConCon con;
        con.Empresa_Busca(vb::Variant(Sesion::Codigo_Empresa));
        if (Ctanu.ListIndex() <= 0) {
            int32_t sucursal = 0;
            ado::Recordset rs = catalogs::Abre("SELECT * FROM CA_RELA WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                               " AND CODIRELA = " + N(CODIRELA) + " AND ESTARELA = 'A'");
            if (!rs.Eof()) sucursal = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODISUCU").Value()));
            if (con.EMPR_SECS == 0) sucursal = 0;
            if (!con.Config_Fiscal_Busca(Sesion::Codigo_Empresa, sucursal)) {
                Rutinas::Muestra_Mensaje("No se pudo buscar configuración");
                return;
            }
            if (con.COMP_RAOB > 0) {
                Rutinas::Muestra_Mensaje("Debe especificar la razón de anulación");
                if (Ctanu.ListCount() > 1) Ctanu.ListIndex(1);
                Rutinas::Pone_Foco(&Ctanu);
                return;
            }
        }
        const int32_t i = Ctanu.ListIndex();
        CODITANU = i < 0 ? 0 : static_cast<int32_t>(LVelm::Valor_Numerico(vb::Variant(vb::Mid(Ctanu.List(i), 41, 10))));
        TEXTNOTA = Concepto.Text();
        RESULT = true;
        forms::Unload(*this);
    });
}

namespace Caja_Ventanas {
void Registra_Fcaotan() { forms::Register<Fcaotan>("Fcaotan"); }
}  // namespace Caja_Ventanas
