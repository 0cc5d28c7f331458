// The cash postings of operations other modules leave in transit for the
// teller: a loan collection or pay-out of a prepared activity, and a
// miscellaneous income or expense receipt of a prepared accounting
// transaction. Each stages the breakdown under the window's batch number and
// runs its procedure, which settles the in-transit relation with the movement.
#include "cashdesk/tconcaj.h"

#include "ado/ado.h"
#include "core/data/registro_sp.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "loans/tconpre2_filas.h"
#include "vb/strings.h"

namespace {

using Rutinas::ParametroSP;

ParametroSP Ent(const char* n, vb::Variant v, int32_t dir = ado::adParamInput) {
    return ParametroSP{n, ado::adInteger, dir, 0, std::move(v)};
}
ParametroSP Dbl(const char* n, vb::Variant v) { return ParametroSP{n, ado::adDouble, ado::adParamInput, 0, std::move(v)}; }
ParametroSP Txt(const char* n, int32_t largo, vb::Variant v) {
    return ParametroSP{n, ado::adVarChar, ado::adParamInput, largo, std::move(v)};
}
ParametroSP Byte(const char* n, bool v) {
    return ParametroSP{n, ado::adTinyInt, ado::adParamInput, 0, vb::Variant(v ? 1 : 0)};
}

// The executors commit by themselves and are not repeated: a second attempt
// of a posting that may have reached the server could post it twice.
constexpr int kSinReintento = 0;

}  // namespace

bool TConCaj::Prepara_Desglose_Transito(int32_t empresa, int32_t CODIUNIC, const Desglose_Movimiento& desglose) {
    if (!CajaMovi_SPRegistraDetalle(empresa, CODIUNIC, desglose)) {
        Rutinas::Muestra_Mensaje("Error al registrar detalle del movimiento caja");
        return false;
    }
    if (!Depositos_SPRegistraDetalle(empresa, CODIUNIC, desglose.depositos)) {
        Rutinas::Muestra_Mensaje("Error al registrar detalle de depósitos");
        return false;
    }
    return true;
}

bool TConCaj::CajaMovi_SPRegistraPrestamo(int32_t empresa, int32_t CODIUNIC, int32_t CODIPRES, int32_t CODIACTI,
                                          const vb::Variant& CAJACUFO, int32_t NUMECUAD, double efectivo,
                                          double cheques, double tarjetas, int32_t CODIRELA,
                                          const std::string& REGITIPO, const Desglose_Movimiento& desglose,
                                          const vb::Variant& TASATRAN, bool PROCASIG, const std::string& NOTAMOVI,
                                          double CA_MONDEP) {
    Sesion::Procedimiento_Actual = "CajaMovi_SPRegistraPrestamo";
    if (!Prepara_Desglose_Transito(empresa, CODIUNIC, desglose)) return false;
    if (!CajaMovi_SPEjecutaPrestamo(empresa, CODIUNIC, CODIPRES, CODIACTI, CAJACUFO, NUMECUAD, efectivo, cheques,
                                    tarjetas, CODIRELA, REGITIPO, TASATRAN, PROCASIG, NOTAMOVI, CA_MONDEP)) {
        Rutinas::Muestra_Mensaje("Error al registrar el movimiento caja");
        return false;
    }
    return true;
}

bool TConCaj::CajaMovi_SPEjecutaPrestamo(int32_t empresa, int32_t CODIUNIC, int32_t CODIPRES, int32_t CODIACTI,
                                         const vb::Variant& CAJACUFO, int32_t NUMECUAD, double efectivo,
                                         double cheques, double tarjetas, int32_t CODIRELA,
                                         const std::string& REGITIPO, const vb::Variant& TASATRAN, bool PROCASIG,
                                         const std::string& NOTAMOVI, double CA_MONDEP) {
    // The eighth parameter carries the movement kind under the sixth's name:
    // the procedure binds them by position.
    std::vector<ParametroSP> ps = {
        Ent("CODIUNIC", vb::Variant(CODIUNIC)),
        Ent("CODIEMPR", vb::Variant(empresa)),
        Ent("CODIPRES", vb::Variant(CODIPRES)),
        Ent("CODIACTI", vb::Variant(CODIACTI)),
        Ent("CAJACUFO", CAJACUFO),
        Txt("REGITIPO", 2, vb::Variant(REGITIPO)),
        Ent("NUMECUAD", vb::Variant(NUMECUAD)),
        Txt("REGITIPO", 4, CA_TIPMOV),
        Ent("CA_CODSUC", vb::Variant(CA_CODSUC)),
        Ent("CA_COCAJE", vb::Variant(CA_COCAJE)),
        Ent("CA_COCAJA", vb::Variant(CA_COCAJA)),
        ParametroSP{"CA_FECMOV", ado::adDBTimeStamp, ado::adParamInput, 0, CA_FECMOV},
        Dbl("CA_MONTRA", CA_MONTRA),
        Dbl("CA_MONEFE", vb::Variant(efectivo)),
        Dbl("CA_MONCHE", vb::Variant(cheques)),
        Dbl("CA_MONTAR", vb::Variant(tarjetas)),
        Ent("CA_CODMOV", vb::Variant(CA_CODMOV), ado::adParamInputOutput),
        Ent("CODIRELA", vb::Variant(CODIRELA)),
        Ent("CA_CODTRA", CA_CODTRA > 0 ? vb::Variant(CA_CODTRA) : vb::Variant()),
        Dbl("TASATRAN", TASATRAN),
        Byte("PROCASIG", PROCASIG),
        Txt("NOTAMOVI", 3072, vb::Variant(NOTAMOVI)),
        Dbl("CA_MONDEP", vb::Variant(CA_MONDEP)),
    };
    if (!Rutinas::Ejecuta_Registro("pa_Caja_PrestamoRegistra", "CajaMovi_SPEjecutaPrestamo", ps, kSinReintento))
        return false;
    if (!ps[16].valor.IsNull() && !ps[16].valor.IsEmpty())
        CA_CODMOV = static_cast<int32_t>(LVelm::Valor_Numerico(ps[16].valor));
    return true;
}

bool TConCaj::CajaMovi_SPRegistraRecVarios(int32_t empresa, int32_t CODIUNIC, int32_t CODITRAN,
                                           const vb::Variant& CAJACUFO, int32_t CODIRELA, int32_t NUMECUAD,
                                           double efectivo, double cheques, double tarjetas,
                                           const Desglose_Movimiento& desglose, bool ES_RECRET,
                                           const vb::Variant& TASATRAN, const std::string& NOTAMOVI,
                                           int32_t CODIMTEX, double CA_MONDEP) {
    Sesion::Procedimiento_Actual = "CajaMovi_SPRegistraRecVarios";
    if (!Prepara_Desglose_Transito(empresa, CODIUNIC, desglose)) return false;
    if (!CajaMovi_SPEjecutaRecVarios(empresa, CODIUNIC, CODITRAN, CAJACUFO, CODIRELA, NUMECUAD, efectivo, cheques,
                                     tarjetas, ES_RECRET, TASATRAN, NOTAMOVI, CODIMTEX, CA_MONDEP)) {
        Rutinas::Muestra_Mensaje("Error al registrar el movimiento caja");
        return false;
    }
    return true;
}

bool TConCaj::CajaMovi_SPEjecutaRecVarios(int32_t empresa, int32_t CODIUNIC, int32_t CODITRAN,
                                          const vb::Variant& CAJACUFO, int32_t CODIRELA, int32_t NUMECUAD,
                                          double efectivo, double cheques, double tarjetas, bool ES_RECRET,
                                          const vb::Variant& TASATRAN, const std::string& NOTAMOVI,
                                          int32_t CODIMTEX, double CA_MONDEP) {
    std::vector<ParametroSP> ps = {
        Ent("CODIUNIC", vb::Variant(CODIUNIC)),
        Ent("CODIEMPR", vb::Variant(empresa)),
        Ent("CODITRAN", vb::Variant(CODITRAN)),
        Ent("CAJACUFO", CAJACUFO),
        Ent("NUMECUAD", vb::Variant(NUMECUAD)),
        Ent("CA_CODSUC", vb::Variant(CA_CODSUC)),
        Ent("CA_COCAJE", vb::Variant(CA_COCAJE)),
        Ent("CA_COCAJA", vb::Variant(CA_COCAJA)),
        ParametroSP{"CA_FECMOV", ado::adDBTimeStamp, ado::adParamInput, 0, CA_FECMOV},
        Dbl("CA_MONTRA", CA_MONTRA),
        Dbl("CA_MONEFE", vb::Variant(efectivo)),
        Dbl("CA_MONCHE", vb::Variant(cheques)),
        Dbl("CA_MONTAR", vb::Variant(tarjetas)),
        Ent("CA_CODMOV", vb::Variant(CA_CODMOV), ado::adParamInputOutput),
        Ent("CODIRELA", vb::Variant(CODIRELA)),
        Byte("ES_RECRET", ES_RECRET),
        Dbl("TASATRAN", TASATRAN),
        Txt("NOTAMOVI", 3072, vb::Variant(NOTAMOVI)),
        Ent("CODITIMO", vb::Variant(CA_CODTIM)),
        Dbl("BALATARJ", vb::Variant(CA_BALATARJ)),
        Ent("CODIMTEX", vb::Variant(CODIMTEX)),
        Dbl("CA_MONDEP", vb::Variant(CA_MONDEP)),
    };
    if (!Rutinas::Ejecuta_Registro("pa_Caja_ReciboVariosRegistra", "CajaMovi_SPEjecutaRecVarios", ps, kSinReintento))
        return false;
    if (!ps[13].valor.IsNull() && !ps[13].valor.IsEmpty())
        CA_CODMOV = static_cast<int32_t>(LVelm::Valor_Numerico(ps[13].valor));
    return true;
}
