// Loan: what a loan owes at a date, component by component, and the ageing
// of its arrears, each asked of one procedure of the database.
#include "loans/tconpre.h"

#include "ado/ado.h"
#include "loans/valores_fecha_int.h"

using namespace loans::valores;

namespace {

std::string D(const char* prefijo, const char* tramo) { return std::string(prefijo) + tramo; }

}  // namespace

bool TConPre::Determina_SPAfecha(int32_t empresa, int32_t CODIPRES, double& interes, double& comision, double& mora,
                                 double& OTROC, double& seguro, std::string_view fecha, double& CapiVenc,
                                 int16_t PARACANCELA, std::string& ATRAMESE, vb::Variant* PRICUOPE,
                                 int16_t CUOTCOMPL, int32_t& CANTATRA, bool NO_PROYECTA_MORA, int16_t EVACFINI,
                                 ado::Connection* con, int32_t, int32_t, int32_t BUSQINTI, std::string* FECUVENC,
                                 int32_t* DIASATPR) {
    vb::Variant pricuope = PRICUOPE ? *PRICUOPE : vb::Variant(vb::Null);
    std::string fecuvenc = FECUVENC ? *FECUVENC : std::string();
    int32_t diasatpr = DIASATPR ? *DIASATPR : 0;
    Arg atramese{"ATRAMESE", ado::adVarChar, ado::adParamInputOutput, 0, 1024, vb::Variant(ATRAMESE),
                 Vuelta::TextoSinRecortar, &ATRAMESE};
    Arg primera{"PRICUOPE", ado::adInteger, ado::adParamInputOutput, 10, 0,
                pricuope.IsEmpty() ? vb::Variant(vb::Null) : pricuope, Vuelta::Numero, &pricuope};
    Arg cantatra = Cuenta("CANTATRA", CANTATRA);
    cantatra.valor = vb::Variant();
    int32_t cuotvenc = 0;
    Arg vencidas = Cuenta("CUOTVENC", cuotvenc, Vuelta::Nada);
    vencidas.valor = vb::Variant();
    Arg fecha_venc{"FECUVENC", ado::adDBDate, ado::adParamInputOutput, 0, 0, vb::Variant(), Vuelta::FechaTexto,
                   &fecuvenc};
    Arg dias = Cuenta("DIASATPR", diasatpr);
    dias.valor = vb::Variant();
    std::vector<Arg> args{Entero("CODIEMPR", empresa),
                          Entero("CODIPRES", CODIPRES),
                          Monto("MONTINTE", interes, false),
                          Monto("MONTCOMI", comision, false),
                          Monto("MONTMORA", mora, false),
                          Monto("MONTSEGU", seguro, false),
                          Monto("CAPIVENC", CapiVenc, false),
                          Fecha("FECHBALA", fecha),
                          Switch("PARACANC", PARACANCELA),
                          atramese,
                          primera,
                          Switch("CUOTCOMP", CUOTCOMPL != 0 ? 1 : 0),
                          cantatra,
                          Switch("CALMOR", NO_PROYECTA_MORA ? 0 : 1),
                          Monto("MONTOTRO", OTROC, false),
                          Switch("EVACFINI", EVACFINI),
                          vencidas,
                          Entra("SIN_ADICIONALES", ado::adTinyInt, 3, vb::Variant()),
                          Entra("BUSQINTI", ado::adTinyInt, 3,
                                BUSQINTI == 1 ? vb::Variant(int16_t{1}) : vb::Variant()),
                          fecha_venc,
                          dias};
    const bool r = Ejecuta("Determina_SPAfecha", "pa_prestamo_valoresafecha", args, con);
    if (PRICUOPE) *PRICUOPE = pricuope;
    if (FECUVENC) *FECUVENC = fecuvenc;
    if (DIASATPR) *DIASATPR = diasatpr;
    return r;
}

bool TConPre::Prestamo_CuotVencInt(
    int32_t empresa, int32_t CODIPRES, std::string_view Fecbal, double& MINTE, double& MMORA, int32_t& ultcuo,
    std::string& FPROCUOT, int32_t& cancuo, double& INT0130, double& INT3160, double& INT6190, double& INT91MAS,
    double& MOR0130, double& MOR3160, double& MOR6190, double& MOR91MAS, double& CAP0130, double& CAP3160,
    double& CAP6190, double& CAP91MAS, int32_t& CAN0130, int32_t& DIA0130, std::string& FEC0130, int32_t& CAN3160,
    int32_t& DIA3160, std::string& FEC3160, int32_t& CAN6190, int32_t& DIA6190, std::string& FEC6190,
    int32_t& CAN91MAS, int32_t& DIA91MAS, std::string& FEC91MAS, int32_t& PROVCAN, int32_t& PROVDIA,
    std::string& PROVFEC, double& PROVCAP, double& PROVINT, double& PROVMOR, int16_t METODEVE, int16_t EVAFCUO,
    int32_t& CANTVIGE, int32_t& SUSPCAN, int32_t& SUSPDIA, std::string& SUSPFEC, double& SUSPCAP, double& SUSPINT,
    double& SUSPMOR, double& Motro, double& OTR0130, double& OTR3160, double& OTR6190, double& OTR91MAS,
    double& PROVOTR, double& SUSPOTR, std::string_view FFILCUOT, double& CAP121MAS, double& INT121MAS,
    double& O121MAS, double& SEG121MAS) {
    double mor121 = 0;
    Arg mora121 = Monto("MOR121MAS", mor121);
    mora121.valor = vb::Variant(0.0);
    mora121.vuelta = Vuelta::Nada;
    // Unlike the other dates, the bucket dates are sent with no value and keep the caller's text until one comes back.
    auto fecha_tramo = [](const char* nombre, std::string& v) {
        return Arg{nombre, ado::adDBDate, ado::adParamInputOutput, 0, 0, vb::Variant(), Vuelta::FechaTexto, &v};
    };
    std::vector<Arg> args{Entero("CODIEMPR", empresa),
                          Entero("CODIPRES", CODIPRES),
                          Monto("MONTINTE", MINTE),
                          Monto("MONTMORA", MMORA),
                          Fecha("FECHBALA", Fecbal),
                          Cuenta("ULTCUOVE", ultcuo, Vuelta::EnteroRedondeado),
                          Fecha_Sale("FPROCUOT", FPROCUOT),
                          Cuenta("CUOTVENC", cancuo),
                          Monto("INT0130", INT0130),
                          Monto("INT3160", INT3160),
                          Monto("INT6190", INT6190),
                          Monto("INT91MAS", INT91MAS),
                          Monto("MOR0130", MOR0130),
                          Monto("MOR3160", MOR3160),
                          Monto("MOR6190", MOR6190),
                          Monto("MOR91MAS", MOR91MAS),
                          Monto("CAP0130", CAP0130),
                          Monto("CAP3160", CAP3160),
                          Monto("CAP6190", CAP6190),
                          Monto("CAP91MAS", CAP91MAS),
                          Cuenta("CAN0130", CAN0130),
                          Cuenta("DIA0130", DIA0130),
                          fecha_tramo("FEC0130", FEC0130),
                          Cuenta("CAN3160", CAN3160),
                          Cuenta("DIA3160", DIA3160),
                          fecha_tramo("FEC3160", FEC3160),
                          Cuenta("CAN6190", CAN6190),
                          Cuenta("DIA6190", DIA6190),
                          fecha_tramo("FEC6190", FEC6190),
                          Cuenta("CAN91MAS", CAN91MAS),
                          Cuenta("DIA91MAS", DIA91MAS),
                          fecha_tramo("FEC91MAS", FEC91MAS),
                          Cuenta("PROVCAN", PROVCAN),
                          Cuenta("PROVDIA", PROVDIA),
                          fecha_tramo("PROVFEC", PROVFEC),
                          Monto("PROVCAP", PROVCAP),
                          Monto("PROVINT", PROVINT),
                          Monto("PROVMOR", PROVMOR),
                          Switch("METODEVE", METODEVE),
                          Switch("EVAFCUO", EVAFCUO),
                          Cuenta("CANTVIGE", CANTVIGE),
                          Cuenta("SUSPCAN", SUSPCAN),
                          Cuenta("SUSPDIA", SUSPDIA),
                          Arg{"SUSPFEC", ado::adDBDate, ado::adParamInputOutput, 0, 0, vb::Variant(vb::Null),
                              Vuelta::FechaTexto, &SUSPFEC},
                          Monto("SUSPCAP", SUSPCAP),
                          Monto("SUSPINT", SUSPINT),
                          Monto("SUSPMOR", SUSPMOR),
                          Monto("MONTOTRO", Motro),
                          Monto("OTR0130", OTR0130),
                          Monto("OTR3160", OTR3160),
                          Monto("OTR06190", OTR6190),
                          Monto("OTR091MAS", OTR91MAS),
                          Monto("PROVOTR", PROVOTR),
                          Monto("SUSPOTR", SUSPOTR),
                          Fecha_Si("FFILCUOT", FFILCUOT),
                          Monto("CAP121MAS", CAP121MAS),
                          Monto("INT121MAS", INT121MAS),
                          Monto("O121MAS", O121MAS),
                          Monto("SEG121MAS", SEG121MAS),
                          mora121,
                          Switch("EVACAPIT", PRE_EVACAPIT),
                          Switch("EVALUARDIACOMOCERRADO", EVALUARDIACOMOCERRADO)};
    return Ejecuta("Prestamo_CuotVencInt", "pa_prestamo_cuotavenc_int", args);
}

namespace {

// An in/out amount sent with no value, read back rounded.
Arg Tramo_Sin_Valor(std::string nombre, double& v) {
    Arg a = Monto(std::move(nombre), v);
    a.valor = vb::Variant();
    return a;
}

}  // namespace

bool TConPre::Prestamo_CuotasVenc(int32_t empresa, int32_t CODIPRES, std::string_view Fecbal, double& MCAPI,
                                  double& MINTE, double& MCOMI, double& Motro, double& MMORA, double& MSegu,
                                  int32_t& ultcuo, std::string& FPROCUOT, int32_t& cancuo, double& M0130,
                                  double& M3160, double& M6190, double& M91MAS, int16_t EVAFCUO, int16_t SOLOSEGU,
                                  std::string_view FFILCUOT, double& CAP0130, double& CAP3160, double& CAP6190,
                                  double& CAP91MAS, double& INT0130, double& INT3160, double& INT6190,
                                  double& INT91MAS, double& SEG0130, double& SEG3160, double& SEG6190,
                                  double& SEG91MAS, double& OTR0130, double& OTR3160, double& OTR6190,
                                  double& OTR91MAS, double& MOR0130, double& MOR3160, double& MOR6190,
                                  double& MOR91MAS, int16_t METODEVE, double& M121MAS, double& CAP121MAS,
                                  double& INT121MAS, double& O121MAS, double& SEG121MAS, double& MOR121MAS,
                                  int16_t EVACAPIT, int16_t evaluaMontoCero) {
    std::vector<Arg> args{Entero("CODIEMPR", empresa),
                          Entero("CODIPRES", CODIPRES),
                          Monto("MONTINTE", MINTE),
                          Monto("MONTCOMI", MCOMI),
                          Monto("MONTMORA", MMORA),
                          Monto("MONTSEGU", MSegu),
                          Monto("MONTCAPI", MCAPI),
                          Fecha("FECHBALA", Fecbal),
                          Cuenta("ULTCUOVE", ultcuo),
                          Fecha_Sale("FPROCUOT", FPROCUOT),
                          Cuenta("CUOTVENC", cancuo),
                          Monto("M0130", M0130),
                          Monto("M3160", M3160),
                          Monto("M6190", M6190),
                          Monto("M91MAS", M91MAS),
                          Switch("EVAFCUO", EVAFCUO),
                          Monto("MONTOTRO", Motro),
                          Switch("SOLOSEGU", SOLOSEGU),
                          Fecha_Si("FFILCUOT", FFILCUOT)};
    double* tramos[] = {&CAP0130, &CAP3160, &CAP6190, &CAP91MAS, &INT0130, &INT3160, &INT6190,
                        &INT91MAS, &SEG0130, &SEG3160, &SEG6190, &SEG91MAS, &OTR0130, &OTR3160,
                        &OTR6190, &OTR91MAS, &MOR0130, &MOR3160, &MOR6190, &MOR91MAS};
    const char* prefijos[] = {"CAP", "INT", "SEG", "OTR", "MOR"};
    const char* sufijos[] = {"0130", "3160", "6190", "91MAS"};
    for (int i = 0; i < 20; ++i) args.push_back(Tramo_Sin_Valor(D(prefijos[i / 4], sufijos[i % 4]), *tramos[i]));
    args.push_back(Switch("METODEVE", METODEVE));
    args.push_back(Monto("M121MAS", M121MAS));
    args.push_back(Monto("CAP121MAS", CAP121MAS));
    args.push_back(Monto("INT121MAS", INT121MAS));
    args.push_back(Monto("O121MAS", O121MAS));
    args.push_back(Monto("SEG121MAS", SEG121MAS));
    args.push_back(Monto("MOR121MAS", MOR121MAS));
    args.push_back(Switch("EVACAPIT", EVACAPIT));
    args.push_back(Switch("evaluaMontoCero", evaluaMontoCero));
    return Ejecuta("Prestamo_CuotasVenc", "pa_prestamo_cuotavencidas", args);
}

bool TConPre::Prestamo_CuotasVenc_Mas(int32_t CODIEMPR, int32_t CODIPRES, double& MONTINTE, double& MONTCOMI,
                                      double& MONTMORA, double& MONTSEGU, double& MONTCAPI,
                                      std::string_view FECHBALA, int32_t& ULTCUOVE, std::string& FPROCUOT,
                                      int32_t& CUOTVENC, int16_t EVAFCUO, double& MONTOTRO, int16_t SOLOSEGU,
                                      std::string_view FFILCUOT, int16_t METODEVE, double (&meses)[36]) {
    std::vector<Arg> args{Entero("CODIEMPR", CODIEMPR),
                          Entero("CODIPRES", CODIPRES),
                          Monto("MONTINTE", MONTINTE),
                          Monto("MONTCOMI", MONTCOMI),
                          Monto("MONTMORA", MONTMORA),
                          Monto("MONTSEGU", MONTSEGU),
                          Monto("MONTCAPI", MONTCAPI),
                          Fecha("FECHBALA", FECHBALA),
                          Cuenta("ULTCUOVE", ULTCUOVE),
                          Fecha_Sale("FPROCUOT", FPROCUOT),
                          Cuenta("CUOTVENC", CUOTVENC),
                          Switch("EVAFCUO", EVAFCUO),
                          Monto("MONTOTRO", MONTOTRO),
                          Switch("SOLOSEGU", SOLOSEGU),
                          Fecha_Si("FFILCUOT", FFILCUOT),
                          Switch("METODEVE", METODEVE)};
    const char* prefijos[] = {"CAP", "INT", "SEG", "MOR", "OTR", "M"};
    const char* sufijos[] = {"0012M#", "1224M#", "2436M#", "3648M#", "4860M#", "60MAS#"};
    for (int i = 0; i < 36; ++i) args.push_back(Tramo_Sin_Valor(D(prefijos[i / 6], sufijos[i % 6]), meses[i]));
    return Ejecuta("Prestamo_CuotasVenc_Mas", "pa_prestamo_cuotavencidas_mas", args);
}

namespace {

// The common list of pa_prestamo_cuotavencidas3 and pa_prestamo_cicla.
std::vector<Arg> Siete_Tramos(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FECHBALA,
                              std::string_view TIPOMESE, std::string_view FORMPAGO, int16_t DOMINGO,
                              double* montos[13], int32_t& ULTCUOVE, std::string& FEULCUVE, std::string& FPROCUOT,
                              int32_t& CUOTVENC, double (&tramos)[7], const char* const nombres[7],
                              std::string_view FFILCUOT) {
    std::vector<Arg> args{Entero("CODIEMPR", CODIEMPR), Entero("CODIPRES", CODIPRES), Fecha("FECHBALA", FECHBALA),
                          Entra("TIPOMESE", ado::adVarChar, 0, vb::Variant(std::string(TIPOMESE))),
                          Entra("FORMPAGO", ado::adVarChar, 0, vb::Variant(std::string(FORMPAGO))),
                          Switch("DOMINGO", DOMINGO)};
    args[3].tamano = args[4].tamano = 1;
    const char* const nombres_montos[] = {"TOTAINTE", "TOTACOMI", "TOTASEGU", "TOTACAPI", "MONTINTE",
                                          "MONTCOMI", "MONTSEGU", "MONTCAPI", "ATRAINTE", "ATRACOMI",
                                          "ATRAMORA", "ATRASEGU", "ATRACAPI"};
    for (int i = 0; i < 13; ++i) args.push_back(Monto(nombres_montos[i], *montos[i]));
    args.push_back(Cuenta("ULTCUOVE", ULTCUOVE));
    args.push_back(Fecha_Sale("FEULCUVE", FEULCUVE));
    args.push_back(Fecha_Sale("FPROCUOT", FPROCUOT));
    args.push_back(Cuenta("CUOTVENC", CUOTVENC));
    for (int i = 0; i < 7; ++i) args.push_back(Monto(nombres[i], tramos[i]));
    args.push_back(Fecha_Si("FFILCUOT", FFILCUOT));
    return args;
}

}  // namespace

bool TConPre::Prestamo_CuotasVenc3(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FECHBALA,
                                   std::string_view TIPOMESE, std::string_view FORMPAGO, int16_t DOMINGO,
                                   double& TOTAINTE, double& TOTACOMI, double& TOTASEGU, double& TOTACAPI,
                                   double& MONTINTE, double& MONTCOMI, double& MONTSEGU, double& MONTCAPI,
                                   double& ATRAINTE, double& ATRACOMI, double& ATRAMORA, double& ATRASEGU,
                                   double& ATRACAPI, int32_t& ULTCUOVE, std::string& FEULCUVE,
                                   std::string& FPROCUOT, int32_t& CUOTVENC, double (&tramos)[7],
                                   std::string_view FFILCUOT, int16_t EVAFCUO) {
    double* montos[13] = {&TOTAINTE, &TOTACOMI, &TOTASEGU, &TOTACAPI, &MONTINTE, &MONTCOMI, &MONTSEGU,
                          &MONTCAPI, &ATRAINTE, &ATRACOMI, &ATRAMORA, &ATRASEGU, &ATRACAPI};
    static const char* const nombres[7] = {"M001029", "M030059", "M060089", "M090119",
                                           "M120149", "M150179", "M180MAS"};
    auto args = Siete_Tramos(CODIEMPR, CODIPRES, FECHBALA, TIPOMESE, FORMPAGO, DOMINGO, montos, ULTCUOVE, FEULCUVE,
                             FPROCUOT, CUOTVENC, tramos, nombres, FFILCUOT);
    args.push_back(Switch("EVAFCUO", EVAFCUO));
    return Ejecuta("Prestamo_CuotasVenc3", "pa_prestamo_cuotavencidas3", args);
}

bool TConPre::Prestamo_Cicla(int32_t CODIEMPR, int32_t CODIPRES, std::string_view FECHBALA, std::string_view TIPOMESE,
                             std::string_view FORMPAGO, int16_t DOMINGO, double& TOTAINTE, double& TOTACOMI,
                             double& TOTASEGU, double& TOTACAPI, double& MONTINTE, double& MONTCOMI,
                             double& MONTSEGU, double& MONTCAPI, double& ATRAINTE, double& ATRACOMI,
                             double& ATRAMORA, double& ATRASEGU, double& ATRACAPI, int32_t& ULTCUOVE,
                             std::string& FEULCUVE, std::string& FPROCUOT, int32_t& CUOTVENC, double (&tramos)[7],
                             std::string_view FFILCUOT) {
    double* montos[13] = {&TOTAINTE, &TOTACOMI, &TOTASEGU, &TOTACAPI, &MONTINTE, &MONTCOMI, &MONTSEGU,
                          &MONTCAPI, &ATRAINTE, &ATRACOMI, &ATRAMORA, &ATRASEGU, &ATRACAPI};
    static const char* const nombres[7] = {"M001030", "M031060", "M061090", "M091120",
                                           "M121150", "M151180", "M181MAS"};
    auto args = Siete_Tramos(CODIEMPR, CODIPRES, FECHBALA, TIPOMESE, FORMPAGO, DOMINGO, montos, ULTCUOVE, FEULCUVE,
                             FPROCUOT, CUOTVENC, tramos, nombres, FFILCUOT);
    return Ejecuta("Prestamo_Cicla", "pa_prestamo_cicla", args);
}

bool TConPre::Prestamo_CuotVencCap(int32_t empresa, int32_t CODIPRES, std::string_view Fecbal, double& MCAPI,
                                   int32_t& ultcuo, std::string& FPROCUOT, int32_t& cancuo, double& M0130,
                                   double& M3160, double& M6190, double& M91MAS) {
    std::vector<Arg> args{Entero("CODIEMPR", empresa),
                          Entero("CODIPRES", CODIPRES),
                          Monto("MONTCAPI", MCAPI, false),
                          Fecha("FECHBALA", Fecbal),
                          Cuenta("ULTCUOVE", ultcuo),
                          Fecha_Sale("FPROCUOT", FPROCUOT),
                          Cuenta("CUOTVENC", cancuo),
                          Monto("M0130", M0130, false),
                          Monto("M3160", M3160, false),
                          Monto("M6190", M6190, false),
                          Monto("M91MAS", M91MAS, false)};
    return Ejecuta("Prestamo_CuotVencCap", "pa_prestamo_cuotavenc_cap", args);
}
