// The approval gate of special events: whether the event needs approval for
// the company, what the latest request of the event allows, and the raising
// of a new request with its dialog, notification and approvers.
#include "catalogs/tcongen.h"

#include <memory>

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "config/tconcon.h"
#include "core/data/conexiones.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/format.h"
#include "vb/strings.h"

using catalogs::Abre;
using catalogs::Cierra;
using catalogs::Entero;
using catalogs::Hay_Fila;
using catalogs::N;

namespace Autorizaciones {

std::string Fecha_Decision(const std::string& fecha_trabajo) {
    std::string dia;
    if (auto d = vb::ParseDate(fecha_trabajo)) dia = vb::Format(*d, "yyyy/mm/dd");
    else dia = vb::Format(vb::Today(), "yyyy/mm/dd");
    return dia + " " + vb::Format(LVelm::Fecha_Servidor(), "hh:mm:ss ampm");
}

}  // namespace Autorizaciones

namespace {

const char* kRutina = "Admautorizaciones_EventoAutorizacion";

std::string Solicitada(const std::string& desctiso) {
    return "La autorización del evento [" + desctiso + "] todavia está en estado Solicitada";
}

// Shows a window by name, modal, with its members set; the window is released
// when the returned pointer goes.
std::shared_ptr<forms::Form> Modal(std::string_view nombre,
                                   std::initializer_list<std::pair<const char*, vb::Variant>> miembros) {
    std::shared_ptr<forms::Form> f = forms::Create(nombre);
    for (auto& [n, v] : miembros) f->Member(n, v);
    f->Show(forms::vbModal);
    return f;
}

}  // namespace

bool TConGen::Admautorizaciones_EventoAutorizacion(
    int32_t CODIEMPR, int32_t TIPOSOLI, int32_t CODIENTI, int32_t CODIUSUA, const std::string& NOMBCLIE,
    const std::string& NUMEINST, int32_t CodClie, int32_t CODISUCU, int32_t& CODISOLI, std::string notacons,
    int32_t CODIOPER, const std::string& LabelSoli, bool SolAuto, int16_t estazaI, double& TazInv,
    double tasaOriginal, const std::string& Tusua, int16_t noMostrarForm, int32_t NUMMAQ, std::string& accion,
    double MontSoli, int32_t CODITINV, double MONTOINV, int32_t CANTCUOT, int16_t CANCANTI, double TASAAUME,
    double TASADISM, double DESCSEGU, double DESCINTE, double DESCMORA, double DESCCARG, int32_t CANTUSE,
    const std::string& informacion_Xml) {
    bool resultado = false;
    // Each step is protected on its own, so that "leave" stops the gate with
    // 0 and a repeat runs only the step that failed.
    CODISOLI = 0;
    TazInv = 0;
    TConCon cfg;
    int32_t empresa = CODIEMPR;
    if (!Rutinas::Protege(kRutina, [&] { cfg.Config_Emp_Busca(empresa); })) return false;

    std::string DESCTISO;
    if (!Admautorizaciones_ValidaAplicaSolicitud(CODIEMPR, TIPOSOLI, DESCTISO)) return true;

    std::string NOTAAUTO, ESTASOLI;
    int32_t SOLOUSUA = 0, USUASOLI = 0;
    const int32_t cliente = (TIPOSOLI == 23 || TIPOSOLI == 39 || TIPOSOLI == 40) ? CodClie : 0;
    if (Admautorizaciones_SolicitudEstado(CODIEMPR, TIPOSOLI, CODIENTI, CODISOLI, NOTAAUTO, ESTASOLI, SOLOUSUA,
                                          USUASOLI, vb::Variant(CODIOPER), TazInv, cliente)) {
        bool nueva = false;
        bool sale = Rutinas::Protege(kRutina, [&] {
            if (!vb::Trim(NOTAAUTO).empty())
                Modal("Fgenota", {{"DESCTISO", vb::Variant(DESCTISO)}, {"NOTAUTO", vb::Variant(NOTAAUTO)}});
            const std::string estado = vb::Trim(ESTASOLI);
            if (estado == "S") {
                if (!Rutinas::Select_Existe("SELECT TOP 1 1 FROM GE_MAIL WHERE CODISOLI_TISO = " + N(CODISOLI))) {
                    Rutinas::Muestra_Mensaje(Solicitada(DESCTISO));
                    return;
                }
                ado::Recordset aucl = Abre("SELECT * FROM GE_AUCL WHERE CODITISO = " + N(TIPOSOLI));
                if (!Hay_Fila(aucl)) {
                    Cierra(aucl);
                    Rutinas::Muestra_Mensaje(Solicitada(DESCTISO));
                    return;
                }
                const int32_t aprobador = Entero(aucl, "CODIUSUA");
                const bool por_codigo = Entero(aucl, "AUTORSMS") == 1 || Entero(aucl, "AUTEMAIL") == 1;
                Cierra(aucl);
                if (!Rutinas::Select_Existe("SELECT * FROM GE_TIUS WHERE CODIEMPR = " + N(Sesion::Codigo_Empresa) +
                                            " AND CODITISO = " + N(TIPOSOLI) + " AND CODIUSUA = " + N(aprobador) +
                                            " AND MARCCONT = 1 ")) {
                    Rutinas::Muestra_Mensaje(Solicitada(DESCTISO));
                    return;
                }
                if (!por_codigo) {
                    Rutinas::Muestra_Mensaje(Solicitada(DESCTISO));
                    return;
                }
                auto vali = Modal("Fgevali", {{"CODISOLI", vb::Variant(CODISOLI)},
                                              {"AUTOUSUA", vb::Variant(aprobador)},
                                              {"USUASOLI", vb::Variant(USUASOLI)},
                                              {"FECHAUTO", vb::Variant(Autorizaciones::Fecha_Decision(cfg.CEMP_FECH))}});
                resultado = vali->Member("VALIDO").ToBool();
                return;
            }
            if (estado == "A" && SOLOUSUA == 1 && USUASOLI != CODIUSUA) {
                Rutinas::Muestra_Mensaje("La autorización del evento [" + DESCTISO +
                                         "] solo podrá ser procesada por el usuario que la solicitó");
                return;
            }
            if (estado == "C") {
                nueva = Rutinas::Confirma_Mensaje("Existe una solicitud para el evento [" + DESCTISO +
                                                      "] que está cancelada. Desea Crear otra solicitud?",
                                                  true);
                return;
            }
            if (estado == "N") {
                nueva = true;
                return;
            }
            resultado = true;  // authorised
        });
        if (!sale || !nueva) return sale && resultado;
    }

    // A new request.
    std::string nota;
    double tasa = 0;
    if (SolAuto || noMostrarForm) {
        accion = "AU";
    } else {
        std::string respuesta;
        if (!Rutinas::Protege(kRutina, [&] {
                std::shared_ptr<forms::Form> f = forms::Create("Fgesaso");
                forms::Load(*f);
                // the dialog's labels take the caller's captions
                if (auto* l = dynamic_cast<forms::Label*>(f->FindControl("lins")); l && !LabelSoli.empty())
                    l->Caption(LabelSoli);
                if (auto* l = dynamic_cast<forms::Label*>(f->FindControl("Lclie")); l && !Tusua.empty())
                    l->Caption(Tusua);
                f->Member("descsoli", vb::Variant(DESCTISO));
                f->Member("notaconse", vb::Variant(notacons));
                f->Member("idenpres", vb::Variant(NUMEINST));
                f->Member("NOMBCLIE", vb::Variant(NOMBCLIE));
                f->Member("Enproceso", vb::Variant(int16_t{-1}));
                f->Member("estaza", vb::Variant(estazaI));
                f->Member("CODITINV", vb::Variant(CODITINV));
                f->Member("MONTOINV", vb::Variant(MONTOINV));
                f->Member("CANTCUOT", vb::Variant(CANTCUOT));
                f->Member("CANCANTI", vb::Variant(CANCANTI));
                f->Member("TASAAUME", vb::Variant(TASAAUME));
                f->Member("TASADISM", vb::Variant(TASADISM));
                f->Member("tasaOriginal", vb::Variant(tasaOriginal));
                f->Show(forms::vbModal);
                respuesta = vb::CStr(f->Member("Accion"));
                tasa = f->Member("tazainV").ToDouble();
                nota = vb::CStr(f->Member("NOTSOL"));
            }))
            return false;
        accion = respuesta;
    }
    if (accion != "AU") return false;
    if (tasa > 0) notacons += "|Tasa: " + vb::Format(tasa, "#,###,##0.00");
    const std::string fecha = Autorizaciones::Fecha_Decision(cfg.CEMP_FECH);

    std::string concepto;  // the first request's first notice goes without one
    const int32_t veces = CANTUSE > 0 ? CANTUSE : 1;
    for (int32_t i = 0; i < veces; ++i) {
        // A request that could not be registered stops the raising: its
        // message is already shown, and nothing is queued for a code of 0.
        if (!Admautorizaciones_SoliRegistra(CODISOLI, 0, TIPOSOLI, "S", fecha, CODIUSUA, CodClie, CODIENTI, CODIOPER,
                                            nota, CODIEMPR, CODISUCU, notacons, MontSoli, tasa, NUMMAQ, DESCSEGU,
                                            DESCINTE, DESCMORA, DESCCARG, informacion_Xml))
            return false;
        Admautorizaciones_SoliRegistra2(TIPOSOLI, CODISOLI, CODIUSUA, concepto, notacons, nota, NUMMAQ);
        concepto = LabelSoli + NUMEINST;
        if (TIPOSOLI == 49 && CODIOPER > 0 &&
            !catalogs::Guarda(kRutina,
                              "SELECT * FROM CH_AUCH WHERE CODIOPER=" + N(CODIOPER) + " AND CODISOLI=" + N(CODISOLI),
                              [&](ado::Recordset& rs, bool) {
                                  rs("CODIOPER").Value(vb::Variant(CODIOPER));
                                  rs("CODISOLI").Value(vb::Variant(CODISOLI));
                              }))
            return false;
        int32_t cartera = 0, sucursal = 0;
        std::string entidad;
        bool mostrar = false;
        Seleccion_UsuarioAutoriza(TIPOSOLI, CODIENTI, cartera, entidad, sucursal, mostrar);
        if (mostrar) {
            bool confirmado = false;
            if (!Rutinas::Protege(kRutina, [&] {
                    auto f = Modal("Fprauto_usua", {{"CODICARA", vb::Variant(cartera)},
                                                    {"CODISUCU", vb::Variant(sucursal)},
                                                    {"CODITISO", vb::Variant(TIPOSOLI)},
                                                    {"NUMMAQ", vb::Variant(NUMMAQ)}});
                    confirmado = f->Member("Confirmacion").ToBool();
                }))
                return false;
            if (confirmado)
                Admautorizaciones_SoliRegistra2(TIPOSOLI, CODISOLI, CODIUSUA, concepto, notacons, nota, NUMMAQ);
        }
    }
    return false;  // raised: the caller waits for the decision
}

void TConGen::Seleccion_UsuarioAutoriza(int32_t CODITISO, int32_t CODIPRES, int32_t& CODICARA, std::string& Entidad,
                                        int32_t& CODISUCU, bool& MostrarFormUsua) {
    MostrarFormUsua = false;
    Rutinas::Protege(
        "Seleccion_UsuarioAutoriza",
        [&] {
            ado::Recordset tipo = Abre("SELECT * FROM GE_TISO WHERE CODITISO = " + N(CODITISO));
            if (!Hay_Fila(tipo)) {
                Cierra(tipo);
                return;
            }
            const std::string enti = vb::Trim(catalogs::Texto(tipo, "TIPOENTI"));
            const std::string oper = vb::Trim(catalogs::Texto(tipo, "TIPOOPER"));
            Cierra(tipo);
            if (enti == "PR_PRES" && (oper.empty() || oper == "PR_PRES" || oper == "PR_ACTI"))
                Entidad = (CODITISO == 5 || CODITISO == 38 || CODITISO == 48) ? "PR_SOLI" : "PR_PRES";
            else if (enti == "PR_PRES" && oper == "PR_SOLI")
                Entidad = "PR_SOLI";
            else
                return;
            std::string sql;
            if (Entidad == "PR_PRES")
                sql = "SELECT * FROM PR_PRES WHERE CODIPRES = " + N(CODIPRES);
            else if (CODITISO == 38 || CODITISO == 48)
                sql = "SELECT * FROM PR_SOLI WHERE CODISOLI = " + N(CODIPRES);
            else
                sql = "SELECT * FROM PR_SOLI WHERE NUMESOLI = " + N(CODIPRES);
            ado::Recordset rs = Abre(sql);
            if (Hay_Fila(rs)) {
                CODICARA = static_cast<int32_t>(catalogs::Numero(rs, "CODICARA"));
                CODISUCU = static_cast<int32_t>(catalogs::Numero(rs, "CODISUCU"));
            }
            Cierra(rs);
            MostrarFormUsua = true;
            if (!Rutinas::Select_Existe("SELECT TOP 1 1 FROM GE_CAUS WHERE CODICARA = " + N(CODICARA) +
                                        " AND CODISUCU = " + N(CODISUCU)))
                MostrarFormUsua = false;
        },
        [&] { MostrarFormUsua = false; });
}
