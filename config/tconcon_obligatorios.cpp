// Required fields of loan applications (PR_COSO: a row per loan class, class
// 0 or Null the company's general row), the know-your-customer switches
// (GE_COCC) and the required fields of savings accounts (AH_OBLI). The flags
// travel in the caller's structures; the general loader also fills members.
#include "config/tconcon.h"

#include <vector>

#include "ado/ado.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"

namespace config {
namespace {

using T = TConCon;

// Two fields of the applicant loader keep what the caller passed, and the
// days of the loan loader too, when the class has no row.
const Columnas::Campo<TConCon::Obligatorios_Personas> kPersonas[] = {
    {"SOLIINGR", &TConCon::Obligatorios_Personas::SOLIINGR},
    {"SOLIESSI", &TConCon::Obligatorios_Personas::SOLIESSI},
    {"SOLIRPER", &TConCon::Obligatorios_Personas::SOLIRPER},
    {"SOLIRCOM", &TConCon::Obligatorios_Personas::SOLIRCOM},
    {"SOLIRFAM", &TConCon::Obligatorios_Personas::SOLIRFAM},
    {"SOLIRBAN", &TConCon::Obligatorios_Personas::SOLIRBAN},
    {"SOLICYIN", &TConCon::Obligatorios_Personas::SOLICYIN},
    {"SOLICYFN", &TConCon::Obligatorios_Personas::SOLICYFN},
    {"SOLICYCE", &TConCon::Obligatorios_Personas::SOLICYCE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"SOLINETI", &TConCon::Obligatorios_Personas::SOLINETI},
    {"SOLINEDA", &TConCon::Obligatorios_Personas::SOLINEDA},
    {"SOLIEMDA", &TConCon::Obligatorios_Personas::SOLIEMDA},
    {"SOLICADE", &TConCon::Obligatorios_Personas::SOLICADE},
    {"SOLICREP", &TConCon::Obligatorios_Personas::SOLICREP},
    {"SOLICREC", &TConCon::Obligatorios_Personas::SOLICREC},
    {"SOLICREF", &TConCon::Obligatorios_Personas::SOLICREF},
    {"SOLICREB", &TConCon::Obligatorios_Personas::SOLICREB},
    {"COSOINGR", &TConCon::Obligatorios_Personas::COSOINGR},
    {"COSOESSI", &TConCon::Obligatorios_Personas::COSOESSI},
    {"COSORPER", &TConCon::Obligatorios_Personas::COSORPER},
    {"COSORFAM", &TConCon::Obligatorios_Personas::COSORFAM},
    {"COSORBAN", &TConCon::Obligatorios_Personas::COSORBAN},
    {"COSOCYIN", &TConCon::Obligatorios_Personas::COSOCYIN},
    {"COSOCYFN", &TConCon::Obligatorios_Personas::COSOCYFN},
    {"COSOCYCE", &TConCon::Obligatorios_Personas::COSOCYCE, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"COSONETI", &TConCon::Obligatorios_Personas::COSONETI},
    {"COSONEDA", &TConCon::Obligatorios_Personas::COSONEDA},
    {"COSOEMDA", &TConCon::Obligatorios_Personas::COSOEMDA},
    {"COSOCADE", &TConCon::Obligatorios_Personas::COSOCADE},
    {"COSOCREP", &TConCon::Obligatorios_Personas::COSOCREP},
    {"COSOCREF", &TConCon::Obligatorios_Personas::COSOCREF},
    {"COSOCREB", &TConCon::Obligatorios_Personas::COSOCREB},
    {"SOLITICU", &TConCon::Obligatorios_Personas::SOLITICU},
    {"SOLINUCU", &TConCon::Obligatorios_Personas::SOLINUCU},
    {"COSOTICU", &TConCon::Obligatorios_Personas::COSOTICU},
    {"COSONUCU", &TConCon::Obligatorios_Personas::COSONUCU},
};
const Columnas::Campo<TConCon::Obligatorios_Prestamo> kPrestamo[] = {
    {"PRESPROP", &TConCon::Obligatorios_Prestamo::PRESPROP},
    {"PRESREFE", &TConCon::Obligatorios_Prestamo::PRESREFE},
    {"PRESGARA", &TConCon::Obligatorios_Prestamo::PRESGARA},
    {"PRESTIRE", &TConCon::Obligatorios_Prestamo::PRESTIRE},
    {"PRESDICO", &TConCon::Obligatorios_Prestamo::PRESDICO},
    {"PRESHOVI", &TConCon::Obligatorios_Prestamo::PRESHOVI},
    {"PRESDIVI", &TConCon::Obligatorios_Prestamo::PRESDIVI},
    {"PRESCARA", &TConCon::Obligatorios_Prestamo::PRESCARA},
    {"PRESTINE", &TConCon::Obligatorios_Prestamo::PRESTINE},
    {"PRESOFNE", &TConCon::Obligatorios_Prestamo::PRESOFNE},
    {"PRESREPR", &TConCon::Obligatorios_Prestamo::PRESREPR},
    {"PRESCOBR", &TConCon::Obligatorios_Prestamo::PRESCOBR},
    {"PRESGRUP", &TConCon::Obligatorios_Prestamo::PRESGRUP},
    {"PRESDEST", &TConCon::Obligatorios_Prestamo::PRESDEST},
    {"PRESANAL", &TConCon::Obligatorios_Prestamo::PRESANAL},
    {"PRESPROM", &TConCon::Obligatorios_Prestamo::PRESPROM},
    {"APLIRCRS", &TConCon::Obligatorios_Prestamo::APLIRCRS},
    {"APLIRCRC", &TConCon::Obligatorios_Prestamo::APLIRCRC},
    {"APLICFHA", &TConCon::Obligatorios_Prestamo::APLICFHA},
    {"APLIPOLI", &TConCon::Obligatorios_Prestamo::APLIPOLI},
    {"APLIRETA", &TConCon::Obligatorios_Prestamo::APLIRETA},
    {"OBLIDIRE", &TConCon::Obligatorios_Prestamo::OBLIDIRE},
    {"OBLIDIR1", &TConCon::Obligatorios_Prestamo::OBLIDIR1},
    {"OBLIDIR2", &TConCon::Obligatorios_Prestamo::OBLIDIR2},
    {"OBLIOCUP", &TConCon::Obligatorios_Prestamo::OBLIOCUP},
    {"OBLITIPO", &TConCon::Obligatorios_Prestamo::OBLITIPO},
    {"DIASSOLI", &TConCon::Obligatorios_Prestamo::DIASSOLI, Lee::Numero, Escribe::Valor, Limpia::Conserva},
    {"GARAPCON", &TConCon::Obligatorios_Prestamo::GARAPCON},
    {"GARAPFOR", &TConCon::Obligatorios_Prestamo::GARAPFOR},
    {"GARAPGAD", &TConCon::Obligatorios_Prestamo::GARAPGAD},
    {"GARAPRGA", &TConCon::Obligatorios_Prestamo::GARAPRGA},
    {"GARAPFPO", &TConCon::Obligatorios_Prestamo::GARAPFPO},
    {"GARAPFVP", &TConCon::Obligatorios_Prestamo::GARAPFVP},
    {"PRESCURE", &TConCon::Obligatorios_Prestamo::PRESCURE},
    {"PRESCOME", &TConCon::Obligatorios_Prestamo::PRESCOME},
    {"PRESREFP", &TConCon::Obligatorios_Prestamo::PRESREFP},
    {"PRESNORE", &TConCon::Obligatorios_Prestamo::PRESNORE},
    {"PRESFACR", &TConCon::Obligatorios_Prestamo::PRESFACR},
    {"PRESCUPI", &TConCon::Obligatorios_Prestamo::PRESCUPI},
    {"PRESFERE", &TConCon::Obligatorios_Prestamo::PRESFERE},
    {"PRESORCR", &TConCon::Obligatorios_Prestamo::PRESORCR},
    {"PRESSUSE", &TConCon::Obligatorios_Prestamo::PRESSUSE},
    {"PRESPRUS", &TConCon::Obligatorios_Prestamo::PRESPRUS},
    {"PRESMUUS", &TConCon::Obligatorios_Prestamo::PRESMUUS},
    {"GARAPRVI", &TConCon::Obligatorios_Prestamo::GARAPRVI},
    {"PRESTIIN", &TConCon::Obligatorios_Prestamo::PRESTIIN},
    {"PRESRARD", &TConCon::Obligatorios_Prestamo::PRESRARD},
    {"CANTGAPF", &TConCon::Obligatorios_Prestamo::CANTGAPF},
    {"CANTFIPF", &TConCon::Obligatorios_Prestamo::CANTFIPF},
    {"CANTGAPJ", &TConCon::Obligatorios_Prestamo::CANTGAPJ},
    {"CANTFIPJ", &TConCon::Obligatorios_Prestamo::CANTFIPJ},
};
const Columnas::Campo<TConCon::Obligatorios_Clase> kClase[] = {
    {"SOLIINGR", &TConCon::Obligatorios_Clase::SOLIINGR},
    {"SOLIESSI", &TConCon::Obligatorios_Clase::SOLIESSI},
    {"SOLIRPER", &TConCon::Obligatorios_Clase::SOLIRPER},
    {"SOLIRCOM", &TConCon::Obligatorios_Clase::SOLIRCOM},
    {"SOLIRFAM", &TConCon::Obligatorios_Clase::SOLIRFAM},
    {"SOLIRBAN", &TConCon::Obligatorios_Clase::SOLIRBAN},
    {"SOLICYIN", &TConCon::Obligatorios_Clase::SOLICYIN},
    {"SOLICYFN", &TConCon::Obligatorios_Clase::SOLICYFN},
    {"SOLICYCE", &TConCon::Obligatorios_Clase::SOLICYCE},
    {"SOLINETI", &TConCon::Obligatorios_Clase::SOLINETI},
    {"SOLINEDA", &TConCon::Obligatorios_Clase::SOLINEDA},
    {"SOLIEMDA", &TConCon::Obligatorios_Clase::SOLIEMDA},
    {"SOLICADE", &TConCon::Obligatorios_Clase::SOLICADE},
    {"SOLITICU", &TConCon::Obligatorios_Clase::SOLITICU},
    {"SOLINUCU", &TConCon::Obligatorios_Clase::SOLINUCU},
    {"SOLIOBDI", &TConCon::Obligatorios_Clase::SOLIOBDI},
    {"SOLIOBCA", &TConCon::Obligatorios_Clase::SOLIOBCA},
    {"SOLIOBCS", &TConCon::Obligatorios_Clase::SOLIOBCS},
    {"COSOINGR", &TConCon::Obligatorios_Clase::COSOINGR},
    {"COSOESSI", &TConCon::Obligatorios_Clase::COSOESSI},
    {"COSORPER", &TConCon::Obligatorios_Clase::COSORPER},
    {"COSORFAM", &TConCon::Obligatorios_Clase::COSORFAM},
    {"COSORBAN", &TConCon::Obligatorios_Clase::COSORBAN},
    {"COSOCYIN", &TConCon::Obligatorios_Clase::COSOCYIN},
    {"COSOCYFN", &TConCon::Obligatorios_Clase::COSOCYFN},
    {"COSOCYCE", &TConCon::Obligatorios_Clase::COSOCYCE},
    {"COSONETI", &TConCon::Obligatorios_Clase::COSONETI},
    {"COSONEDA", &TConCon::Obligatorios_Clase::COSONEDA},
    {"COSOEMDA", &TConCon::Obligatorios_Clase::COSOEMDA},
    {"COSOCADE", &TConCon::Obligatorios_Clase::COSOCADE},
    {"COSOTICU", &TConCon::Obligatorios_Clase::COSOTICU},
    {"COSONUCU", &TConCon::Obligatorios_Clase::COSONUCU},
    {"COSOOBDI", &TConCon::Obligatorios_Clase::COSOOBDI},
    {"COSOOBCA", &TConCon::Obligatorios_Clase::COSOOBCA},
    {"COSOOBCS", &TConCon::Obligatorios_Clase::COSOOBCS},
    {"CANTGAPF", &TConCon::Obligatorios_Clase::CANTGAPF},
    {"CANTFIPF", &TConCon::Obligatorios_Clase::CANTFIPF},
    {"CANTGAPJ", &TConCon::Obligatorios_Clase::CANTGAPJ},
    {"CANTFIPJ", &TConCon::Obligatorios_Clase::CANTFIPJ},
    {"PRESPROP", &TConCon::Obligatorios_Clase::PRESPROP},
    {"PRESREFE", &TConCon::Obligatorios_Clase::PRESREFE},
    {"PRESGARA", &TConCon::Obligatorios_Clase::PRESGARA},
    {"PRESTIRE", &TConCon::Obligatorios_Clase::PRESTIRE},
    {"PRESDICO", &TConCon::Obligatorios_Clase::PRESDICO},
    {"PRESHOVI", &TConCon::Obligatorios_Clase::PRESHOVI},
    {"PRESDIVI", &TConCon::Obligatorios_Clase::PRESDIVI},
    {"PRESCARA", &TConCon::Obligatorios_Clase::PRESCARA},
    {"PRESTINE", &TConCon::Obligatorios_Clase::PRESTINE},
    {"PRESOFNE", &TConCon::Obligatorios_Clase::PRESOFNE},
    {"PRESREPR", &TConCon::Obligatorios_Clase::PRESREPR},
    {"PRESCOBR", &TConCon::Obligatorios_Clase::PRESCOBR},
    {"PRESGRUP", &TConCon::Obligatorios_Clase::PRESGRUP},
    {"PRESDEST", &TConCon::Obligatorios_Clase::PRESDEST},
    {"PRESANAL", &TConCon::Obligatorios_Clase::PRESANAL},
    {"PRESPROM", &TConCon::Obligatorios_Clase::PRESPROM},
    {"APLIRCRS", &TConCon::Obligatorios_Clase::APLIRCRS},
    {"APLIRCRC", &TConCon::Obligatorios_Clase::APLIRCRC},
    {"APLICFHA", &TConCon::Obligatorios_Clase::APLICFHA},
    {"APLIPOLI", &TConCon::Obligatorios_Clase::APLIPOLI},
    {"APLIRETA", &TConCon::Obligatorios_Clase::APLIRETA},
    {"OBLIDIRE", &TConCon::Obligatorios_Clase::OBLIDIRE},
    {"OBLIDIR1", &TConCon::Obligatorios_Clase::OBLIDIR1},
    {"OBLIDIR2", &TConCon::Obligatorios_Clase::OBLIDIR2},
    {"OBLIOCUP", &TConCon::Obligatorios_Clase::OBLIOCUP},
    {"OBLITIPO", &TConCon::Obligatorios_Clase::OBLITIPO},
    {"DIASSOLI", &TConCon::Obligatorios_Clase::DIASSOLI},
    {"GARAPCON", &TConCon::Obligatorios_Clase::GARAPCON},
    {"GARAPFOR", &TConCon::Obligatorios_Clase::GARAPFOR},
    {"GARAPGAD", &TConCon::Obligatorios_Clase::GARAPGAD},
    {"GARAPRGA", &TConCon::Obligatorios_Clase::GARAPRGA},
    {"GARAPFPO", &TConCon::Obligatorios_Clase::GARAPFPO},
    {"GARAPFVP", &TConCon::Obligatorios_Clase::GARAPFVP},
    {"OBLINOVE", &TConCon::Obligatorios_Clase::OBLINOVE},
    {"OBLIDIVE", &TConCon::Obligatorios_Clase::OBLIDIVE},
    {"OBLICEVE", &TConCon::Obligatorios_Clase::OBLICEVE},
    {"GARAPRVI", &TConCon::Obligatorios_Clase::GARAPRVI},
    {"PRESCURE", &TConCon::Obligatorios_Clase::PRESCURE},
    {"PRESCOME", &TConCon::Obligatorios_Clase::PRESCOME},
    {"PRESREFP", &TConCon::Obligatorios_Clase::PRESREFP},
    {"PRESNORE", &TConCon::Obligatorios_Clase::PRESNORE},
    {"PRESFACR", &TConCon::Obligatorios_Clase::PRESFACR},
    {"PRESCUPI", &TConCon::Obligatorios_Clase::PRESCUPI},
    {"PRESFERE", &TConCon::Obligatorios_Clase::PRESFERE},
    {"PRESORCR", &TConCon::Obligatorios_Clase::PRESORCR},
    {"CATEMOBS", &TConCon::Obligatorios_Clase::CATEMOBS},
    {"CATEFOBS", &TConCon::Obligatorios_Clase::CATEFOBS},
    {"CATEROBS", &TConCon::Obligatorios_Clase::CATEROBS},
    {"CATEMOBC", &TConCon::Obligatorios_Clase::CATEMOBC},
    {"CATEFOBC", &TConCon::Obligatorios_Clase::CATEFOBC},
    {"CATEROBC", &TConCon::Obligatorios_Clase::CATEROBC},
    {"BLDASOLI", &TConCon::Obligatorios_Clase::BLDASOLI},
    {"BLDACOSO", &TConCon::Obligatorios_Clase::BLDACOSO},
    {"PRESSUSE", &TConCon::Obligatorios_Clase::PRESSUSE},
    {"PRESPRUS", &TConCon::Obligatorios_Clase::PRESPRUS},
    {"PRESMUUS", &TConCon::Obligatorios_Clase::PRESMUUS},
    {"PRESTIIN", &TConCon::Obligatorios_Clase::PRESTIIN},
    {"PRESRARD", &TConCon::Obligatorios_Clase::PRESRARD},
    {"SOLIORIP", &TConCon::Obligatorios_Clase::SOLIORIP},
};
const Columnas::Campo<TConCon::Obligatorios_Generales> kGenerales[] = {
    {"GARAREGI", &TConCon::Obligatorios_Generales::GARAREGI},
    {"GARAFETA", &TConCon::Obligatorios_Generales::GARAFETA},
    {"GARAFEVT", &TConCon::Obligatorios_Generales::GARAFEVT},
    {"GARAUBIC", &TConCon::Obligatorios_Generales::GARAUBIC},
    {"GARACLAS", &TConCon::Obligatorios_Generales::GARACLAS},
    {"GARAFEAD", &TConCon::Obligatorios_Generales::GARAFEAD},
    {"GARAFERE", &TConCon::Obligatorios_Generales::GARAFERE},
    {"GARAANCO", &TConCon::Obligatorios_Generales::GARAANCO},
    {"GARAFEPO", &TConCon::Obligatorios_Generales::GARAFEPO},
    {"GARAFEVP", &TConCon::Obligatorios_Generales::GARAFEVP},
    {"GARAENEM", &TConCon::Obligatorios_Generales::GARAENEM},
    {"GARAIDEN", &TConCon::Obligatorios_Generales::GARAIDEN},
    {"GARARAGA", &TConCon::Obligatorios_Generales::GARARAGA},
    {"GARAPROP", &TConCon::Obligatorios_Generales::GARAPROP},
    {"GARAGARA", &TConCon::Obligatorios_Generales::GARAGARA},
    {"GARANOTA", &TConCon::Obligatorios_Generales::GARANOTA},
    {"GARAVTIP", &TConCon::Obligatorios_Generales::GARAVTIP},
    {"GARAVMAR", &TConCon::Obligatorios_Generales::GARAVMAR},
    {"GARAVMOD", &TConCon::Obligatorios_Generales::GARAVMOD},
    {"GARAVCOL", &TConCon::Obligatorios_Generales::GARAVCOL},
    {"GARAVANO", &TConCon::Obligatorios_Generales::GARAVANO},
    {"GARAVCHA", &TConCon::Obligatorios_Generales::GARAVCHA},
    {"GARAVNMO", &TConCon::Obligatorios_Generales::GARAVNMO},
    {"GARAVNSE", &TConCon::Obligatorios_Generales::GARAVNSE},
    {"GARAVPLA", &TConCon::Obligatorios_Generales::GARAVPLA},
    {"GARAVPUE", &TConCon::Obligatorios_Generales::GARAVPUE},
    {"GARAVPAS", &TConCon::Obligatorios_Generales::GARAVPAS},
    {"GARAVDUE", &TConCon::Obligatorios_Generales::GARAVDUE},
    {"GARAVPOL", &TConCon::Obligatorios_Generales::GARAVPOL},
    {"GARASNSO", &TConCon::Obligatorios_Generales::GARASNSO},
    {"GARASNMA", &TConCon::Obligatorios_Generales::GARASNMA},
    {"GARASPOR", &TConCon::Obligatorios_Generales::GARASPOR},
    {"GARASNLI", &TConCon::Obligatorios_Generales::GARASNLI},
    {"GARASNFO", &TConCon::Obligatorios_Generales::GARASNFO},
    {"GARASMUN", &TConCon::Obligatorios_Generales::GARASMUN},
    {"GARASEXT", &TConCon::Obligatorios_Generales::GARASEXT},
    {"GARASPAR", &TConCon::Obligatorios_Generales::GARASPAR},
    {"GARASDCA", &TConCon::Obligatorios_Generales::GARASDCA},
    {"GARASLIM", &TConCon::Obligatorios_Generales::GARASLIM},
    {"GARASVTE", &TConCon::Obligatorios_Generales::GARASVTE},
    {"GARASATE", &TConCon::Obligatorios_Generales::GARASATE},
    {"GARASVCO", &TConCon::Obligatorios_Generales::GARASVCO},
    {"GARASACO", &TConCon::Obligatorios_Generales::GARASACO},
    {"GARASPRO", &TConCon::Obligatorios_Generales::GARASPRO},
    {"SOLINACI", &TConCon::Obligatorios_Generales::SOLINACI},
    {"SOLIDIRE", &TConCon::Obligatorios_Generales::SOLIDIRE},
    {"SOLIMAIL", &TConCon::Obligatorios_Generales::SOLIMAIL},
    {"SOLITELE", &TConCon::Obligatorios_Generales::SOLITELE},
    {"SOLIFENA", &TConCon::Obligatorios_Generales::SOLIFENA},
    {"SOLIPASA", &TConCon::Obligatorios_Generales::SOLIPASA},
    {"SOLIASOC", &TConCon::Obligatorios_Generales::SOLIASOC},
    {"SOLIPROY", &TConCon::Obligatorios_Generales::SOLIPROY},
    {"SOLIEMIS", &TConCon::Obligatorios_Generales::SOLIEMIS},
    {"SOLIPRTV", &TConCon::Obligatorios_Generales::SOLIPRTV},
    {"SOLIFEPR", &TConCon::Obligatorios_Generales::SOLIFEPR},
    {"CARAMINI", &TConCon::Obligatorios_Generales::CARAMINI},
    {"GARAPRVI", &TConCon::Obligatorios_Generales::GARAPRVI},
    {"PRESTIIN", &TConCon::Obligatorios_Generales::PRESTIIN},
};
const Columnas::Campo<TConCon::Obligatorios_General> kGeneral[] = {
    {"CARAMINI", &TConCon::Obligatorios_General::CARAMINI},
    {"GARAREGI", &TConCon::Obligatorios_General::GARAREGI},
    {"GARAFETA", &TConCon::Obligatorios_General::GARAFETA},
    {"GARAFEVT", &TConCon::Obligatorios_General::GARAFEVT},
    {"GARAUBIC", &TConCon::Obligatorios_General::GARAUBIC},
    {"GARACLAS", &TConCon::Obligatorios_General::GARACLAS},
    {"GARAFEAD", &TConCon::Obligatorios_General::GARAFEAD},
    {"GARAFERE", &TConCon::Obligatorios_General::GARAFERE},
    {"GARAANCO", &TConCon::Obligatorios_General::GARAANCO},
    {"GARAFEPO", &TConCon::Obligatorios_General::GARAFEPO},
    {"GARAFEVP", &TConCon::Obligatorios_General::GARAFEVP},
    {"GARAENEM", &TConCon::Obligatorios_General::GARAENEM},
    {"GARAIDEN", &TConCon::Obligatorios_General::GARAIDEN},
    {"GARARAGA", &TConCon::Obligatorios_General::GARARAGA},
    {"GARAPROP", &TConCon::Obligatorios_General::GARAPROP},
    {"GARAGARA", &TConCon::Obligatorios_General::GARAGARA},
    {"GARANOTA", &TConCon::Obligatorios_General::GARANOTA},
    {"GARAVTIP", &TConCon::Obligatorios_General::GARAVTIP},
    {"GARAVMAR", &TConCon::Obligatorios_General::GARAVMAR},
    {"GARAVMOD", &TConCon::Obligatorios_General::GARAVMOD},
    {"GARAVCOL", &TConCon::Obligatorios_General::GARAVCOL},
    {"GARAVANO", &TConCon::Obligatorios_General::GARAVANO},
    {"GARAVCHA", &TConCon::Obligatorios_General::GARAVCHA},
    {"GARAVNMO", &TConCon::Obligatorios_General::GARAVNMO},
    {"GARAVNSE", &TConCon::Obligatorios_General::GARAVNSE},
    {"GARAVPLA", &TConCon::Obligatorios_General::GARAVPLA},
    {"GARAVPUE", &TConCon::Obligatorios_General::GARAVPUE},
    {"GARAVPAS", &TConCon::Obligatorios_General::GARAVPAS},
    {"GARAVDUE", &TConCon::Obligatorios_General::GARAVDUE},
    {"GARAVPOL", &TConCon::Obligatorios_General::GARAVPOL},
    {"GARASNSO", &TConCon::Obligatorios_General::GARASNSO},
    {"GARASNMA", &TConCon::Obligatorios_General::GARASNMA},
    {"GARASPOR", &TConCon::Obligatorios_General::GARASPOR},
    {"GARASNLI", &TConCon::Obligatorios_General::GARASNLI},
    {"GARASNFO", &TConCon::Obligatorios_General::GARASNFO},
    {"GARASMUN", &TConCon::Obligatorios_General::GARASMUN},
    {"GARASEXT", &TConCon::Obligatorios_General::GARASEXT},
    {"GARASPAR", &TConCon::Obligatorios_General::GARASPAR},
    {"GARASDCA", &TConCon::Obligatorios_General::GARASDCA},
    {"GARASLIM", &TConCon::Obligatorios_General::GARASLIM},
    {"GARASVTE", &TConCon::Obligatorios_General::GARASVTE},
    {"GARASATE", &TConCon::Obligatorios_General::GARASATE},
    {"GARASVCO", &TConCon::Obligatorios_General::GARASVCO},
    {"GARASACO", &TConCon::Obligatorios_General::GARASACO},
    {"GARASPRO", &TConCon::Obligatorios_General::GARASPRO},
    {"GARACAIM", &TConCon::Obligatorios_General::GARACAIM},
    {"GARAPRVI", &TConCon::Obligatorios_General::GARAPRVI},
    {"SOLINACI", &TConCon::Obligatorios_General::SOLINACI},
    {"SOLIDIRE", &TConCon::Obligatorios_General::SOLIDIRE},
    {"SOLIMAIL", &TConCon::Obligatorios_General::SOLIMAIL},
    {"SOLIFENA", &TConCon::Obligatorios_General::SOLIFENA},
    {"SOLITELE", &TConCon::Obligatorios_General::SOLITELE},
    {"SOLIPASA", &TConCon::Obligatorios_General::SOLIPASA},
    {"SOLIASOC", &TConCon::Obligatorios_General::SOLIASOC},
    {"SOLIPROY", &TConCon::Obligatorios_General::SOLIPROY},
    {"SOLIEMIS", &TConCon::Obligatorios_General::SOLIEMIS},
    {"SOLIPRTV", &TConCon::Obligatorios_General::SOLIPRTV},
    {"SOLIFEPR", &TConCon::Obligatorios_General::SOLIFEPR},
    {"SOLIFEVI", &TConCon::Obligatorios_General::SOLIFEVI},
    {"SOLITIVI", &TConCon::Obligatorios_General::SOLITIVI},
    {"SOLIAÑVI", &TConCon::Obligatorios_General::SOLIAÑVI},
    {"SOLIPEAP", &TConCon::Obligatorios_General::SOLIPEAP},
    {"SOLIMOAP", &TConCon::Obligatorios_General::SOLIMOAP},
    {"SOLIEFEC", &TConCon::Obligatorios_General::SOLIEFEC},
    {"SOLIPREG", &TConCon::Obligatorios_General::SOLIPREG},
    {"SOLIINVE", &TConCon::Obligatorios_General::SOLIINVE},
    {"SOLIPURE", &TConCon::Obligatorios_General::SOLIPURE},
    {"SOLIOTDI", &TConCon::Obligatorios_General::SOLIOTDI},
    {"PRESSUSE", &TConCon::Obligatorios_General::PRESSUSE},
    {"PRESPRUS", &TConCon::Obligatorios_General::PRESPRUS},
    {"PRESMUUS", &TConCon::Obligatorios_General::PRESMUUS},
    {"PRESTIIN", &TConCon::Obligatorios_General::PRESTIIN},
    {"SOLIORIP", &TConCon::Obligatorios_General::SOLIORIP},
};

// The members the general loader fills, in its order: the first ten and
// GEN_SOLIORIP are cleared first, the others keep their values without a row.
const Campo kMiembrosGenerales[] = {
    {"SOLIFEVI", &T::SOLIFEVI},
    {"SOLITIVI", &T::SOLITIVI},
    {"SOLIAÑVI", &T::SOLIAÑVI},
    {"SOLIPEAP", &T::SOLIPEAP},
    {"SOLIMOAP", &T::SOLIMOAP},
    {"BLDASOLI", &T::GEN_BLDASOLI, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"SOLIEFEC", &T::SOLIEFEC},
    {"BLDACOSO", &T::GEN_BLDACOSO, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"SOLIPREG", &T::SOLIPREG},
    {"SOLIINVE", &T::SOLIINVE},
    {"SOLIPURE", &T::SOLIPURE},
    {"SOLIOTDI", &T::SOLIOTDI},
    {"COSOOBDI", &T::GEN_OBCOSODI, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"COSOOBCA", &T::GEN_OBCOSOCA, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"COSOOBCS", &T::GEN_OBCOSOCS, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"SOLIOBDI", &T::GEN_OBSOLIDI, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"SOLIOBCA", &T::GEN_OBSOLICA, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"SOLIOBCS", &T::GEN_OBSOLICS, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"GARACAIM", &T::GEN_OBGARACAIM, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"OBLINOVE", &T::GEN_OBLINOVE, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"OBLIDIVE", &T::GEN_OBLIDIVE, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"OBLICEVE", &T::GEN_OBLICEVE, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CATEMOBS", &T::GEN_CATEMOBS, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CATEFOBS", &T::GEN_CATEFOBS, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CATEROBS", &T::GEN_CATEROBS, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CATEMOBC", &T::GEN_CATEMOBC, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CATEFOBC", &T::GEN_CATEFOBC, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CATEROBC", &T::GEN_CATEROBC, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"SOLIORIP", &T::GEN_SOLIORIP},
    {"CANTGAPF", &T::CANTGAPF, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CANTFIPF", &T::CANTFIPF, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CANTGAPJ", &T::CANTGAPJ, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
    {"CANTFIPJ", &T::CANTFIPJ, Lee::Numero, Escribe::Ninguna, Limpia::Conserva},
};

std::string Sql_Clase(int32_t empresa, int32_t clase) {
    return "SELECT * FROM PR_COSO WHERE CODIEMPR = " + N(empresa) + " AND CODICLAS = " + N(clase);
}
std::string Sql_General(int32_t empresa) {
    return "SELECT * FROM PR_COSO WHERE CODIEMPR = " + N(empresa) + " AND isnull(CODICLAS, 0) = 0 ";
}

Columnas::Claves Claves_Clase(int32_t empresa, int32_t clase) {
    return [empresa, clase](ado::Recordset& rs) {
        rs("CODIEMPR").Value(vb::Variant(empresa));
        rs("CODICLAS").Value(vb::Variant(clase));
    };
}

void Junta(std::vector<Columnas::Columna>& a, const std::vector<Columnas::Columna>& b) { a.insert(a.end(), b.begin(), b.end()); }

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Pre_CarCamposObli1(int32_t empresa, int32_t clase, Obligatorios_Personas& o) {
    auto t = Columnas::Enlaza(o, kPersonas);
    Columnas::Limpia_Campos(t);
    return Rutinas::Protege("Config_Pre_CarCamposObli1", [&] { Columnas::Carga_Fila(t, Sql_Clase(empresa, clase)); });
}

bool TConCon::Config_Pre_CarCamposObli2(int32_t empresa, int32_t clase, Obligatorios_Prestamo& o) {
    auto t = Columnas::Enlaza(o, kPrestamo);
    t.push_back({"SOLIORIP", &GEN_SOLIORIP});
    Columnas::Limpia_Campos(t);
    return Rutinas::Protege("Config_Pre_CarCamposObli2", [&] { Columnas::Carga_Fila(t, Sql_Clase(empresa, clase)); });
}

bool TConCon::Config_Pre_CarCamposObliGenerales(int32_t empresa, Obligatorios_Generales& o) {
    auto t = Columnas::Enlaza(o, kGenerales);
    Junta(t, Columnas::Enlaza(*this, kMiembrosGenerales));
    Columnas::Limpia_Campos(t);
    return Rutinas::Protege("Config_Pre_CarCamposObliGenerales", [&] { Columnas::Carga_Fila(t, Sql_General(empresa)); });
}

bool TConCon::Config_Pre_RegCamposObligatorios(int32_t empresa, int32_t clase, const Obligatorios_Clase& o) {
    // The counts are stored as the number the text begins with (none: 0).
    const std::string* textos[] = {&o.SOLICREP, &o.SOLICREC, &o.SOLICREF, &o.SOLICREB,
                                   &o.COSOCREP, &o.COSOCREF, &o.COSOCREB};
    const char* columnas[] = {"SOLICREP", "SOLICREC", "SOLICREF", "SOLICREB", "COSOCREP", "COSOCREF", "COSOCREB"};
    double cuentas[7];
    auto t = Columnas::Enlaza(o, kClase);
    for (int i = 0; i < 7; ++i) {
        cuentas[i] = Rutinas::Lectura_Numero(*textos[i]);
        t.push_back({columnas[i], &cuentas[i]});
    }
    return Rutinas::Protege("Config_Pre_RegCamposObligatorios", [&] {
        Columnas::Guarda_Fila(t, Sql_Clase(empresa, clase), Claves_Clase(empresa, clase));
    });
}

bool TConCon::Config_Pre_RegCamposObligatoriosGeneral(int32_t empresa, const Obligatorios_General& o) {
    return Rutinas::Protege("Config_Pre_RegCamposObligatoriosGeneral", [&] {
        Columnas::Guarda_Fila(Columnas::Enlaza(o, kGeneral), Sql_General(empresa), Claves_Clase(empresa, 0));
    });
}

bool TConCon::Config_Pre_RegCamposObligatoriosConozca(int32_t empresa, const std::vector<int16_t>& valores,
                                                      const std::vector<std::string>& identificadores) {
    const size_t n = std::min(valores.size(), identificadores.size());
    for (size_t i = 0; i < n; ++i) {
        bool ok = Rutinas::Protege("Config_Pre_RegCamposObligatoriosConozca", [&] {
            ado::Recordset rs = ado::Recordset::New();
            Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_COCC WHERE CODIEMPR = " + N(empresa) + " AND IDENCOCC = '" +
                                          Rutinas::Duplica_Comillas(identificadores[i]) + "'");
            // A switch never stored and off stays without a row.
            if (rs.RecordCount() == 0 && valores[i] == 0) return;
            Rutinas::Edicion edicion(rs);
            if (rs.RecordCount() == 0) {
                rs.AddNew();
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("IDENCOCC").Value(vb::Variant(identificadores[i]));
            }
            rs("VALORCON").Value(vb::Variant(valores[i]));
            edicion.Update();
            rs.Close();
        });
        if (!ok) return false;
    }
    return true;
}

namespace {

std::vector<Columnas::Columna> Columnas_Ahorro(int16_t* v) {
    static const char* kNombres[] = {"CONTRCL0", "CONTRCL1", "CONTRCL2", "CONTRCL3", "CONTRCL4", "CONTRCL5", "CONTRCL6"};
    std::vector<Columnas::Columna> t;
    for (int i = 0; i < 7; ++i) t.push_back({kNombres[i], &v[i], Lee::Numero, Escribe::Valor, Limpia::Conserva});
    return t;
}

}  // namespace

bool TConCon::Config_Aho_CamposObligatorios(int32_t empresa, int32_t clase, int16_t (&obligatorios)[7],
                                            int16_t& existe) {
    existe = 0;
    return Rutinas::Protege("Config_Aho_CamposObligatorios", [&] {
        // Without a row the flags stay as the caller passed them.
        if (Columnas::Carga_Fila(Columnas_Ahorro(obligatorios), "SELECT * FROM AH_OBLI WHERE CODIEMPR = " + N(empresa) +
                                                                    " AND CODICLAS = " + N(clase)))
            existe = -1;
    });
}

bool TConCon::Config_Aho_RegCamposObligatorios(int32_t empresa, int32_t clase, const int16_t (&obligatorios)[7]) {
    return Rutinas::Protege("Config_Aho_RegCamposObligatorios", [&] {
        Columnas::Guarda_Fila(Columnas_Ahorro(const_cast<int16_t*>(obligatorios)),
                              "SELECT * FROM AH_OBLI WHERE CODIEMPR = " + N(empresa) +
                                  " AND isnull(CODICLAS, 0) = " + N(clase),
                              Claves_Clase(empresa, clase));
    });
}
