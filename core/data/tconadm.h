#pragma once
// The link to the administration system of an installation: its main
// database "ADMIN" and its report database "ADMREP" on the main server, and
// the company and branch of that system a company of this one is linked to
// (AD_EMPR.ADMIEMPR, ADMISUCU). A window that needs the link creates its own
// TConAdm and keeps it while it is open.
#include <cstdint>
#include <string>
#include <string_view>

#include "ado/ado.h"

namespace forms { class ListControl; }

class TConAdm {
public:
    TConAdm();
    ~TConAdm();
    TConAdm(const TConAdm&) = delete;
    TConAdm& operator=(const TConAdm&) = delete;

    // The administration main database.
    ado::Connection BDConect;

    std::string ADMIBASE() const { return "ADMIN"; }
    std::string ADMIBAST() const { return "ADMREP"; }
    std::string ADMISERV() const;  // the session's main server

    // Opens BDConect to `base` and the report connection to `temporal` on
    // `servidor` (Rutinas::Conecta_Base, with its messages). −1 only when both
    // opened; a blank name or server answers 0 at once. Never throws.
    bool DBConect_Conecta(std::string_view base, std::string_view temporal, std::string_view servidor);
    // Opens the administration databases for a company of this system that
    // has its AD_EMPR row and keeps its administration company and branch; a
    // caller's connection, when given, is replaced by BDConect. 0 without the
    // row or when the databases do not open. Errors go to the handler under
    // "DBConect_EmprConecta" (leave: 0).
    bool DBConect_EmprConecta(int32_t empresa, ado::Connection* conexion = nullptr);
    bool EstaConectada() const { return conectada_; }
    int32_t Empresa_Administracion() const { return empresa_admi_; }
    int32_t Sucursal_Administracion() const { return sucursal_admi_; }

    // Pick lists of the administration system's companies (A_EMPRESA) and of
    // a company's branches (GE_SUCU): identifier, a blank and the name in 40,
    // then the code in 10. `filtro` is SQL text of the calling window, put in
    // as it stands. The list is emptied first and stays empty while not
    // connected. Errors go to the handler under the routine's name.
    void EmpresaAdmi_Carga(forms::ListControl& lista, std::string_view filtro);
    void SucursalAdmi_Carga(int32_t empresa, forms::ListControl& lista, std::string_view filtro);

private:
    ado::Connection temporal_;
    bool conectada_ = false;
    int32_t empresa_admi_ = 0;
    int32_t sucursal_admi_ = 0;
};
