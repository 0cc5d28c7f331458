// The guarantee groups' register window.
#include "guarantees/fprgrga.h"

#include "core/data/sesion.h"
#include "core/errors/mensajes.h"
#include "core/ui/navegacion.h"
#include "vb/strings.h"

namespace {

Marco_Registro::Ajustes Ajustes_Grupos() {
    Marco_Registro::Ajustes a;
    a.caption = "Registro de Grupo de Garantía";
    a.anexa_empresa = false;
    a.titulo = "GRUPO DE GARANTIA";
    a.columna_iden = "IDENGRGA";
    a.columna_desc = "DESCGRGA";
    a.columna_codigo = "CODIGRGA";
    a.titulo_reporte = "Listado de Grupo de Garantía";
    a.archivo_reporte = "PRTIG2.rpt";
    a.largo_iden = 10;
    a.largo_desc = 100;
    return a;
}

}  // namespace

Fprgrga::Fprgrga() : Marco_Registro("Fprgrga", Ajustes_Grupos()) {}

TConPge& Fprgrga::Pge() {
    if (!pge_) pge_ = std::make_unique<TConPge>();
    return *pge_;
}

bool Fprgrga::Consulta(const std::string& filtro, const std::string& orden) {
    if (!Pge().GrupoGarantia_Consulta(Sesion::Codigo_Empresa, Data1, filtro, orden)) return false;
    for (int16_t i = 0; i < Dbusca.ColumnCount(); ++i) {
        forms::GridColumn& c = Dbusca.Columns(i);
        const std::string campo = vb::UCase(c.DataField);
        c.Visible = campo == "IDENGRGA" || campo == "DESCGRGA";
        if (campo == "IDENGRGA") {
            c.Caption = "Identificador";
            c.Width = 2000;
        }
        if (campo == "DESCGRGA") {
            c.Caption = "Descripción";
            c.Width = 6800;
        }
    }
    return true;
}

bool Fprgrga::Busca(int32_t codigo, std::string& identificador) {
    if (!Pge().GrupoGarantia_Busca(Sesion::Codigo_Empresa, codigo, iden_, desc_)) return false;
    identificador = iden_;
    return true;
}

void Fprgrga::Muestra() {
    Iden.Text(iden_);
    Descri.Text(desc_);
}

bool Fprgrga::Existe(const std::string& identificador, const std::string& condicion) {
    std::string c = condicion;
    return Pge().GrupoGarantia_Existe(Sesion::Codigo_Empresa, identificador, c);
}

bool Fprgrga::Registra(int32_t& codigo) {
    return Pge().GrupoGarantia_Registra(Sesion::Codigo_Empresa, codigo, vb::Trim(Iden.Text()), vb::Trim(Descri.Text()));
}

bool Fprgrga::Borra(int32_t codigo) { return Pge().GrupoGarantia_Borra(Sesion::Codigo_Empresa, codigo); }

bool Fprgrga::Valida_Panta() {
    if (vb::Trim(Iden.Text()).empty()) {
        Rutinas::Pone_Foco(&Iden);
        Rutinas::Muestra_Mensaje("Identificador no puede estar en blanco");
        return false;
    }
    if (vb::Trim(Descri.Text()).empty()) {
        Rutinas::Pone_Foco(&Descri);
        Rutinas::Muestra_Mensaje("Descripción no puede estar en blanco");
        return false;
    }
    return true;
}
