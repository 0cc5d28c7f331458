// General configuration: the one installation-wide A_CONSCONF row. Its
// columns go to the caller's out-values, to properties of the record and to
// session values; the table below binds each column to its variable and rule.
#include "config/tconcon.h"

#include <vector>

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "config/tconcon_marco.h"
#include "core/data/edicion.h"
#include "core/data/origen_datos.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/registro.h"
#include "core/text/numeros.h"
#include "vb/error.h"

namespace config {

void Registra_Carga_Dias_Ano();  // tconcon_empresa_conf.cpp

namespace {

constexpr const char* kSql = "SELECT * FROM A_CONSCONF ";

using L = Columnas::Lee;
using E = Columnas::Escribe;
using Columnas::Columna;
using Columnas::Limpia;

// Out-values, then properties, then session values, in the order the load
// reads them. Session values are never cleared: a load without a row leaves
// what an earlier load gave them.
std::vector<Columna> Columnas_General(TConCon::Config_General& g, TConCon& c) {
    return {
        {"CATACONS", &g.CATACONS, L::Bandera, E::Bandera},
        {"ACCEPARA", &Sesion::Usa_Parametros, L::EsUno, E::Ninguna, Limpia::Conserva},
        {"ESTRCATA", &g.ESTRCATA, L::Texto},
        {"DATASYNC", &g.DATASYNC},
        {"BOCIEDIA", &g.BOCIEDIA},
        {"TIPOSIST", &g.TIPOSIST, L::Numero, E::Ninguna},
        {"CIERAUTO", &g.CIERAUTO},
        {"HORACIER", &g.HORACIER, L::Hora12, E::HoraONulo},
        {"TIEMESP1", &g.TIEMESP1},
        {"TIEMESP2", &g.TIEMESP2},
        {"CANTMENS", &g.CANTMENS},
        {"RUTAERRO", &g.RUTAERRO, L::Texto},
        {"TELECON1", &g.TELECON[0], L::Texto},
        {"COMPTEL1", &g.COMPTEL[0], L::Texto},
        {"NOMBCON1", &g.NOMBCON[0], L::Texto},
        {"TELECON2", &g.TELECON[1], L::Texto},
        {"COMPTEL2", &g.COMPTEL[1], L::Texto},
        {"NOMBCON2", &g.NOMBCON[1], L::Texto},
        {"TELECON3", &g.TELECON[2], L::Texto},
        {"COMPTEL3", &g.COMPTEL[2], L::Texto},
        {"NOMBCON3", &g.NOMBCON[2], L::Texto},
        {"TELECON4", &g.TELECON[3], L::Texto},
        {"COMPTEL4", &g.COMPTEL[3], L::Texto},
        {"NOMBCON4", &g.NOMBCON[3], L::Texto},
        {"CONFEXPE", &g.CONFEXPE},
        {"ACSUAHOR", &g.ACSUAHOR},
        {"ACSUPRES", &g.ACSUPRES},
        {"ACSUINVE", &g.ACSUINVE},
        {"OBLICEDU", &g.OBLICEDU},
        {"OBLIRNC", &g.OBLIRNC},
        {"OBLIPASA", &g.OBLIPASA},
        {"OBLITVIN", &g.OBLITVIN},
        {"OBLITDEU", &g.OBLITDEU},
        {"OBLIACCO", &g.OBLIACCO},
        {"VALICEDU", &g.VALICEDU},
        {"VALIRNC", &g.VALIRNC},
        {"VALIPASA", &g.VALIPASA},
        {"METOCEDU", &g.METOCEDU},
        {"METORNC", &g.METORNC},
        {"DUPLCEDU", &g.DUPLCEDU},
        {"DUPLRNC", &g.DUPLRNC},
        {"INVECUCL", &g.INVECUCL},
        {"NOCOMAI1", &g.NOCOMAI[0], L::TextoRecortado},
        {"NOCOMAI2", &g.NOCOMAI[1], L::TextoRecortado},
        {"MAILCON1", &g.MAILCON[0], L::TextoRecortado},
        {"MAILCON2", &g.MAILCON[1], L::TextoRecortado},
        {"SALVIMAG", &g.SALVIMAG},
        {"ACSUCERT", &g.ACSUCERT},
        {"VINCDEF0", &g.VINCDEF[0], L::CrudoNumero, E::Valor, Limpia::Conserva},
        {"VINCDEF1", &g.VINCDEF[1], L::CrudoNumero, E::Valor, Limpia::Conserva},
        {"VINCDEF2", &g.VINCDEF[2], L::CrudoNumero, E::Valor, Limpia::Conserva},
        {"VINCDEF3", &g.VINCDEF[3], L::CrudoNumero, E::Valor, Limpia::Conserva},
        {"BLOQUSUA", &g.BLOQUSUA},
        {"MINUINAC", &g.MINUINAC},
        {"RUTAORIG", &g.RUTAORIG, L::Texto},
        {"RUTADOCU", &g.RUTADOCU, L::Texto},
        {"CUENDESU", &g.CUENDESU, L::Numero, E::Ninguna},  // 1 into a new row only
        {"OBLIOCUP", &g.OBLIOCUP},
        {"OBLICLAS", &g.OBLICLAS},
        {"RUTAPLAN", &g.RUTAPLAN, L::Texto},
        {"OBLITITU", &g.OBLITITU, L::Ninguna, E::Valor, Limpia::Conserva},
        {"OBLIGRAC", &g.OBLIGRAC, L::Ninguna, E::Valor, Limpia::Conserva},

        {"CIAUCAJA", &c.CIEAUTCAJA},
        {"OBLIDIRE", &c.GEN_oDirec},
        {"OBLIDIR1", &c.GEN_oDirec1},
        {"OBLIDIR2", &c.GEN_oDirec2},
        {"OBLIDIR3", &c.GEN_oDirec3},
        {"CLIEFOPA", &c.PADRON_CLFO},
        {"CIERCHEQ", &c.GEN_oCHEQ_CIERR},
        {"AUTORICI", &c.GEN_AUTORI_CIERR},
        {"SEGUMINI", &c.GEN_SEGU_LONGI},
        {"SEGUCASE", &c.GEN_SEGU_SENSI},
        {"SEGUNUME", &c.GEN_SEGU_NUMER},
        {"SEGULETR", &c.GEN_SEGU_LETRA},
        {"PRLISUC1", &c.GEN_PRES_LIMSUC1},
        {"PRLISUC2", &c.GEN_PRES_LIMSUC2},
        {"BASEHIST", &c.AD_BASEHIST, L::Texto},
        {"REPOHIST", &c.AD_REPOHIST, L::Texto},
        {"SERVHIST", &c.AD_SERVHIST, L::Texto},
        {"RUTAEXPE", &c.GEN_RUTAEXPE, L::Texto},
        {"SEGUMAYU", &c.GEN_SEGU_MAYU},
        {"SEGUMINU", &c.GEN_SEGU_MINU},
        {"SEGUINFA", &c.GEN_SEGU_INFA},
        {"VALICLAT", &c.GEN_SEGU_VACL},
        {"OBLITICL", &c.GEN_OBLITICL},
        {"VINCDEF4", &c.GEN_VINCDEF4},
        {"DIASVICO", &c.GEN_DIASVICO},
        {"PREGUSUA", &c.GEN_PREGUSUA},
        {"AUTODESB", &c.GEN_AUTODESB},
        {"MINUAUDE", &c.GEN_MINUAUDE},
        {"CANTAUDE", &c.GEN_CANTAUDE},
        {"CPADNOMB", &c.GEN_CPANOM},
        {"CPADAPE1", &c.GEN_CPAAP1},
        {"CPADAPE2", &c.GEN_CPAAP2},
        {"CPADFECN", &c.GEN_CPAFEN},
        {"CPADSEXO", &c.GEN_CPASEX},
        {"CPADESCI", &c.GEN_CPAESC},
        {"CPADDIRE", &c.GEN_CPADIR},
        {"CPADTELE", &c.GEN_CPATEL},
        {"CDGIRAZS", &c.GEN_CDGRAZ},
        {"CDGINOMC", &c.GEN_CDGNOC},
        {"CDGIDIR1", &c.GEN_CDGDI1},
        {"CDGIDIR2", &c.GEN_CDGDI2},
        {"CDGIFECF", &c.GEN_CDGFEF},
        {"CDGITELE", &c.GEN_CDGTEL},
        {"ACTITARJ", &c.GEN_ACTITARJ},
        {"RUTADSUC", &c.GEN_RUTADSUC},
        {"ENVIPDOM", &c.GEN_ENPDOM, L::Texto},
        {"FORMBUSQ", &c.GEN_FORMBUSQ},
        {"VALIDAML", &c.GEN_VALIDAML},
        {"OBLIGRNC", &c.GEN_OBLIGARNC},
        {"SUBAGENT", &c.GEN_BLOQUEO_SUBAGENT},
        {"CLIDEFE0", &c.GEN_CLI_DEFE0},
        {"CLIDEFE1", &c.GEN_CLI_DEFE1},
        {"ASIGFIJU", &c.GEN_ASIGPERFISJUR},
        {"RUTDOCR", &c.GEN_RUTDOCR, L::Texto},
        {"OBCANUME", &c.GEN_OBCANUME},
        {"OBCSNUME", &c.GEN_OBCSNUME},
        {"CFUSAOCR", &c.GEN_CFUSAOCR},
        {"USAOCRRG", &c.GEN_USAOCRRG},
        {"USAOCRRC", &c.GEN_USAOCRRC},
        {"USAOCRRF", &c.GEN_USAOCRRF},
        {"CATEMOOB", &c.GEN_CATEMOOB},
        {"CATEFIOB", &c.GEN_CATEFIOB},
        {"CATEREOB", &c.GEN_CATEREOB},
        {"SEPADIRE", &c.GEN_SEPADIRE},
        {"RUTARECI", &c.GEN_RUTARECI, L::Texto},
        {"RUTARNOVO", &c.GEN_RUTARNOVO, L::Texto},
        {"OBGRCOPA", &c.GEN_OBGRCOPA},
        {"CONOCLIE", &c.GEN_CONOCLIE},
        {"ACTUOFIC", &c.GEN_ACTUOFIC},
        {"RUTAPERF", &c.RETE_RUTAPERF, L::Texto},
        {"ARCHPERF", &c.RETE_ARCHPERF, L::Texto},
        {"RUTAPERJ", &c.RETE_RUTAPERJ, L::Texto},
        {"ARCHPERJ", &c.RETE_ARCHPERJ, L::Texto},
        {"CAMBCLAV", &c.AD_CAMBCLAV},
        {"MAYOEDAD", &c.GEN_MAYOEDAD},
        {"ANOSTOPE", &c.GEN_ANOSTOPE},
        {"RECLCANC", &c.GEN_RECLACANC},
        {"BNGLYEMP", &c.GEN_BNGLYEMP},
        {"BNGLYSUC", &c.GEN_BNGLYSUC},
        {"BNGLYCNC", &c.GEN_BNGLYCNC},
        {"BNGLYCND", &c.GEN_BNGLYCND},
        {"BNGLYUSU", &c.GEN_BNGLYUSU},
        {"UTILUNIF", &c.GEN_UTILUNIF, L::Ninguna, E::Valor, Limpia::Conserva},
        {nullptr, &c.GEN_CATEMOBS},
        {nullptr, &c.GEN_CATEFOBS},
        {nullptr, &c.GEN_CATEROBS},
        {nullptr, &c.GEN_CATEMOBC},
        {nullptr, &c.GEN_CATEFOBC},
        {nullptr, &c.GEN_CATEROBC},

        // The register and photo-server passwords are kept protected with the
        // installation's key; a value stored before that reads as it stands.
        {"PADRSERV", &Sesion::Servidor_Padron, L::Texto, E::Valor, Limpia::Conserva},
        {"PADRBASD", &Sesion::Base_Datos_Padron, L::Texto, E::Valor, Limpia::Conserva},
        {"PADRBDFO", &Sesion::Base_Datos_Fotos_Padron, L::Texto, E::Valor, Limpia::Conserva},
        {"PADROBCL", &Sesion::Obliga_Padron, L::Numero, E::Valor, Limpia::Conserva},
        {"PADRUSUA", &Sesion::Usuario_Padron, L::Texto, E::Valor, Limpia::Conserva},
        {"PADRPASS", &Sesion::Clave_Padron, L::ClaveProtegida, E::ClaveSiCambia, Limpia::Conserva},
        {"DGIISERV", &Sesion::Servidor_Impuestos, L::Texto, E::Valor, Limpia::Conserva},
        {"DGIIBASD", &Sesion::Base_Datos_Impuestos, L::Texto, E::Valor, Limpia::Conserva},
        {"DGIIOBCL", &Sesion::Obliga_Impuestos, L::Numero, E::Valor, Limpia::Conserva},
        {"DGIIUSUA", &Sesion::Usuario_Impuestos, L::Texto, E::Valor, Limpia::Conserva},
        {"DGIIPASS", &Sesion::Clave_Impuestos, L::ClaveProtegida, E::ClaveSiCambia, Limpia::Conserva},
        {"REPOENUS", &Sesion::Reportes_Con_Usuario, L::Numero, E::Valor, Limpia::Conserva},
        {"AUDIPANT", &Sesion::Auditoria_Pantallas, L::Numero, E::Ninguna, Limpia::Conserva},
        {"FOTOSERV", &Sesion::Servidor_Fotos, L::Texto, E::Valor, Limpia::Conserva},
        {"FOTOBASD", &Sesion::Base_Datos_Fotos, L::Texto, E::Valor, Limpia::Conserva},
        {"FOTOUSUA", &Sesion::Usuario_Fotos, L::Texto, E::Valor, Limpia::Conserva},
        {"FOTOPASS", &Sesion::Clave_Fotos, L::ClaveProtegida, E::ClaveSiCambia, Limpia::Conserva},
    };
}

// What the message files need: the folder and the contacts.
bool Lee_Contactos(Rutinas::Contactos_Mensaje& contactos) {
    TConCon con;
    TConCon::Config_General g;
    if (!con.Config_Gen_Busca(g)) return false;
    contactos.Ruta_Errores = g.RUTAERRO;
    for (int i = 0; i < 4; ++i) {
        contactos.Telefono[i] = g.TELECON[i];
        contactos.Compania[i] = g.COMPTEL[i];
        contactos.Nombre[i] = g.NOMBCON[i];
    }
    for (int i = 0; i < 2; ++i) {
        contactos.Nombre_Mail[i] = g.NOCOMAI[i];
        contactos.Mail[i] = g.MAILCON[i];
    }
    return true;
}

bool Lee_Documentos(LVelm::Configuracion_Documentos& cfg) {
    TConCon con;
    TConCon::Config_General g;
    if (!con.Config_Gen_Busca(g)) return false;
    cfg.RUTADOCU = g.RUTADOCU;
    cfg.RUTAORIG = g.RUTAORIG;
    cfg.SALVIMAG = g.SALVIMAG;
    cfg.GEN_RUTADSUC = con.GEN_RUTADSUC;
    return true;
}

}  // namespace
}  // namespace config

using namespace config;

bool TConCon::Config_Gen_Busca(Config_General& g) {
    std::vector<Columna> columnas = Columnas_General(g, *this);
    Columnas::Limpia_Campos(columnas);
    g.CUENDESU = 1;
    // The load itself always goes out as literal text.
    Sesion::Usa_Parametros = false;
    return Rutinas::Protege("Config_Gen_Busca", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, kSql);
        if (rs.RecordCount() > 0) Columnas::Lee_Fila(columnas, rs);
        rs.Close();
    });
}

bool TConCon::Config_Gen_Registra(const Config_General& valores) {
    // The table binds variables to write from; the caller's values stay untouched.
    Config_General g = valores;
    std::vector<Columna> columnas = Columnas_General(g, *this);
    return Rutinas::Protege("Config_Gen_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, kSql);
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs("CIERDISP").Value(vb::Variant(static_cast<int16_t>(0)));
            rs("CUENDESU").Value(vb::Variant(static_cast<int16_t>(1)));
        }
        Columnas::Escribe_Fila(columnas, rs, Columnas::Modo::Cambiadas);
        edicion.Update();
        rs.Close();
    });
}

bool TConCon::Config_Gen_Busca2(int16_t& oblititu, int16_t& obligrac, std::string& rutaexpe, int16_t& subagent) {
    oblititu = 0;
    obligrac = 0;
    return Rutinas::Protege("Config_Gen_Busca2", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, kSql);
        if (rs.RecordCount() > 0) {
            const Columna columnas[] = {
                {"OBLITITU", &oblititu},
                {"OBLIGRAC", &obligrac},
                {"RUTAEXPE", &rutaexpe, L::Texto},
                {"SUBAGENT", &subagent},
            };
            Columnas::Lee_Fila(columnas, rs);
        }
        rs.Close();
    });
}

bool TConCon::Config_Gen_EsCierreAuto() {
    return Rutinas::Select_Existe("SELECT TOP 1 * FROM A_CONSCONF WHERE CIERAUTO = 1 AND (CIERDISP = 1 OR CIAUCAJA = 1) ");
}

void TConCon::Registra_Lectores_Configuracion() {
    Registra_Carga_Dias_Ano();
    Rutinas::Establece_Lector_Contactos(&Lee_Contactos);
    LVelm::Establece_Lector_Configuracion_General(&Lee_Documentos);
}
