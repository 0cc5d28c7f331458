#include "session/configuracion_usuario.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ado/ado.h"
#include "core/data/columnas.h"
#include "core/data/edicion.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "forms/lists.h"
#include "vb/error.h"

namespace {

using Columnas::Columna;
using Columnas::Limpia;
using L = Columnas::Lee;
using E = Columnas::Escribe;

// Every column read through Valor_Numerico (Null: 0) into its variable's
// width, and written back in it.
std::vector<Columna> Columnas_Usuario(Configuracion_Usuario::Valores& v, Configuracion_Usuario& u) {
    return {
        {"PORCGAPR", &v.PORCGAPR},
        {"SOLIMOSO", &v.SOLIMOSO},
        {"SOLIMOAU", &v.SOLIMOAU},
        {"PRSOMODI", &v.PRSOMODI},
        {"PRSOAUTO", &v.PRSOAUTO},
        {"PRSODESE", &v.PRSODESE},
        {"PRESCURE", &v.PRESCURE},
        {"PRSINDES", &v.PRSINDES},
        {"INVEPGMO", &v.INVEPGMO},
        {"OTSUACFO", &v.OTSUACFO},
        {"OTSUACPR", &v.OTSUACPR},
        {"OTSUPIPR", &v.OTSUPIPR},
        {"SOLICLRE", &v.SOLICLRE},
        {"PERMRENE", &v.PERMRENE},
        {"AUTOCPDA", &v.AUTOCPDA},
        {"TELEMOCO", &v.TELEMOCO},
        {"INVEPCCA", &v.INVEPCCA},
        {"NOPERTRA", &v.NOPERTRA},
        {"NOPERTRV", &v.NOPERTRV},
        {"NOPECREG", &v.NOPECREG},
        {"NOPECREV", &v.NOPECREV},
        {"NOPEREPR", &v.NOPEREPR},
        {"NOPEDESP", &v.NOPEDESP},
        {"NOCAPRMA", &v.NOCAPRMA},
        {"NOMOPIGN", &v.NOMOPIGN},
        {"PEDEMULT", &v.PEDEMULT},
        {"NOPEVTRE", &v.NOPEVTRE},
        {"APMODPRO", &v.APMODPRO},
        {"APMODCLA", &v.APMODCLA},
        {"APELIPRO", &v.APELIPRO},
        {"INVLIBERATRANS", &v.INVLIBERATRANS},
        {"PERMTAIN", &v.PERMTAIN},
        {"ASSECAMB", &v.ASSECAMB},
        {"INVEPCGR", &v.INVEPCGR},
        {"NBOVREPO", &v.NBOVREPO},
        {"PRSOAUDE", &v.PRSOAUDE},
        {"PRSOSEBA", &v.PRSOSEBA},
        {"PEAPINCO", &v.PEAPINCO},
        {"PENDINCO", &v.PENDINCO},
        {"AHMONDTR", &v.AHMONDTR},
        {"PEAPINVE", &v.PEAPINVE},
        {"PRSOPGIN", &v.PRSOPGIN},
        {"PRSOELPI", &v.PRSOELPI},
        {"CJACTRSA", &v.CJACTRSA},
        {"CJACTRRE", &v.CJACTRRE},
        {"CJACTRAJ", &v.CJACTRAJ},
        {"CJACTRRV", &v.CJACTRRV},
        {"CJMODREP", &v.CJMODREP},
        {"PERMDOPE", &v.PERMDOPE},
        {"PERMNDGR", &v.PERMNDGR},
        {"PERMNDTB", &v.PERMNDTB},
        {"PRABONTC", &v.PRABONTC},
        {"PRINISUP", &v.PRINISUP},
        {"MOFODICO", &v.MOFODICO},
        {"PERMCONO", &v.PERMCONO},
        {"NOPEMEIN", &v.NOPEMEIN, L::Ninguna, E::Valor, Limpia::Conserva},  // written only
        {"ESTAFIDE", &v.ESTAFIDE, L::Ninguna, E::Valor, Limpia::Conserva},  // written from the argument
        {"PRSOMOBA", &u.COUS_MOBA},
        {"PRSOMODE", &u.COUS_MODE},
        {"PRSOMORP", &u.COUS_MORP},
        {"PRSOMOSE", &u.COUS_MOSE},
        {"PRSOMOCD", &u.COUS_MOCD},
        {"PRSOMOOP", &u.COUS_MOOP},
        {"PRSOMOAB", &u.COUS_MOAB},
        {"PRSOMOCA", &u.COUS_MOCA},
        {"PRSOMOGC", &u.COUS_MOGC},
        {"AHORCAMB", &u.AHO_CLI_CAMB},
        {"PRSOMOGA", &u.COUS_MOGA},
        {"PRSOMOEF", &u.COUS_MOEF},
        {"PERMCODE", &u.COUS_CODE},
        {"AHO_CLI_ELIM", &u.AHO_CLI_ELIM},
        {"PRE_MOD_FAUT", &u.PRE_MOD_FAUT},
        {"DIASFEIN", &u.COUS_DIFI},
        {"GRUPACSO", &u.COUS_GRAS},
        {"GRUPAGCL", &u.COUS_GRAG},
        {"GRUPEXCL", &u.COUS_GREX},
        {"PRSO_BLOQ_ACEP", &u.COUS_BLOQ_ACEP},
        {"SOLIPAPR", &u.COUS_SPAPR},
        {"VIGARACA", &u.COUS_VGACA},
        {"AHANUNEGA", &u.COUS_AHANUNEGA},
        {"APANUNEGA", &u.COUS_APANUNEGA},
        {"CKADPERM", &u.COUS_CKAPER},
        {"CKADDESE", &u.COUS_CKADES},
        {"CKADREVE", &u.COUS_CKAREV},
        {"PERMESPE", &u.COUS_PERESP},
        {"CASESULI", &u.COUS_CASESULI},
        {"PECARCAN", &u.COUS_PCARCAN},
        {"SALTSELE", &u.COUS_SALTS},
        {"NOCACART", &u.COUS_NOCACAR},
        {"MOCACART", &u.COUS_MOCACAR},
        {"TIENCARA", &u.COUS_TIECAR},
        {"ACCECARA", &u.COUS_ACCCAR},
        {"VECADIAD", &u.COUS_VCADIA},
        {"REFECOBR", &u.COUS_REFCOB},
        {"MODICONC", &u.COUS_MODCON},
        {"DDIASISU", &u.COUS_DDIASISU},
        {"FILTPRES", &u.COUS_FILTPRES},
        {"DFCKCLLL", &u.COUS_DFCKCLLL},
        {"BLDBCOBR", &u.COUS_BLDBCOBR},
        {"BORRSOLI", &u.COUS_BORRSOLI},
        {"PRSOECAP", &u.COUS_ECAP},
        {"PRSOECAH", &u.COUS_ECAH},
        {"PRSOECPR", &u.COUS_ECPR},
        {"PRSOECFO", &u.COUS_ECFO},
        {"PRSOECCL", &u.COUS_ECCL},
        {"NOPERECA", &u.COUS_CANR},
        {"NOPEINCA", &u.COUS_CANI},
        {"NOPECUCA", &u.COUS_CACC},
        {"NOPEGELG", &u.COUS_CALG},
        {"NOPEGERC", &u.COUS_CARC},
        {"NOPEREIM", &u.COUS_CARI},
        {"CAMBTASA", &u.COUS_CAMBTASA},
        {"LANOREIM", &u.COUS_LARI},
        {"PRACNDSA", &u.COUS_RENDSASIE},
        {"PRACDEAH", &u.COUS_PRAC_DEPAHO},
        {"PRACDECO", &u.COUS_PRAC_DEFCOB},
        {"PRSOPR_MARCAS0", &u.COUS_PRSOPR_MARCAS0},
        {"PRSOPR_MARCAS1", &u.COUS_PRSOPR_MARCAS1},
        {"PRANULPRES", &u.COUS_PRANULPRES},
        {"NOADCUIR", &u.COUS_NOADIR},
        {"CADIAREP", &u.COUS_CDRE},
        {"NONEWCLI", &u.COUS_NONEWCLI},
        {"CBFUEFEC", &u.COUS_CB_FUEFECHA},
        {"EXPECAES", &u.COUS_CAESEX},
        {"EXPEASID", &u.COUS_PEASID},
        {"CBFECDEF", &u.COUS_CB_FECHDEFE},
        {"EXPENOIM", &u.COUS_NOIMPME},
        {"INICBOVE", &u.COUS_BVIN},
        {"BOVESOFA", &u.COUS_BVSF},
        {"CBMODSEC", &u.COUS_CB_MODSECHE},
        {"CBPERNCF", &u.COUS_CB_PERTRNCF},
        {"BOVERECA", &u.COUS_PERRCJ},
        {"PERMTOPE", &u.COUS_PERMTOPE},
        {"PERMOPIG", &u.COUS_PERMOPIG},
        {"NOPEEVOT", &u.COUS_NOPEEVOT},
        {"HABNFCNC", &u.COUS_HABNFCNC},
        {"PRACCUBA", &u.COUS_PRAC_CUEBAN},
        {"PRACREMO", &u.COUS_PRAC_REPMOR},
        {"PRACMODA", &u.COUS_PRAC_MOSDAT},
        {"PDESCOBR", &u.COUS_PRAC_PDDESC},
        {"PEINRESO", &u.COUS_PRAC_PEINRESO},
        {"PRSOMODS", &u.COUS_PRSOPR_MPORSEG},
        {"PRVISDIS", &u.COUS_PRPRES_VISDIS},
        {"NOPMFEL1", &u.COUS_FEML1},
        {"NOPMFEL2", &u.COUS_FEML2},
        {"NOPMININ", &u.COUS_FEMININ},
        {"NOPMFEIN", &u.COUS_FEMIN},
        {"NOPMPLSN", &u.COUS_FEMPLSN},
        {"NOPMFESN", &u.COUS_FEMSN},
        {"NOPMLEGA", &u.COUS_FEMLEGA},
        {"NOPMCAST", &u.COUS_FEMCAST},
        {"NOPMINC1", &u.COUS_FEMINC1},
        {"NOPMINC2", &u.COUS_FEMINC2},
        {"NOPEFEL1", &u.COUS_FEL1},
        {"NOPEFEL2", &u.COUS_FEL2},
        {"NOPEININ", &u.COUS_ININ},
        {"NOPEFEIN", &u.COUS_FEIN},
        {"NOPEPLSN", &u.COUS_PLSN},
        {"NOPEFESN", &u.COUS_FESN},
        {"NOPELEGA", &u.COUS_LEGA},
        {"NOPECAST", &u.COUS_CAST},
        {"NOPEINC1", &u.COUS_INC1},
        {"NOPEINC2", &u.COUS_INC2},
        {"PRRPCASU", &u.COUS_PRPROG_CAMSUC},
        {"PRRPCACL", &u.COUS_PRPROG_CAMCLI},
        {"PRSOCIRI", &u.COUS_PRSO_CIRRE_DESC},
        {"MCRMCLEM", &u.COUS_CRMCLE},
        {"PRSOCIRM", &u.COUS_PRSO_CIRRE_MORA},
        {"PRACADME", &u.COUS_PRAC_ADJUME},
        {"NOMODCLI", &u.COUS_NOMODCLI},
        {"PRACDICA", &u.COUS_PRAC_DISCAP},
        {"BLOQCEDU", &u.COUS_BLOQCEDU},
        {"BLQNOMCL", &u.COUS_BLQNOMCL},
        {"NOPESHDE", &u.COUS_NOPESHDE},
        {"NOPESHIN", &u.COUS_NOPESHIN},
        {"NOPESHCO", &u.COUS_NOPESHCO},
        {"NOPESHAN", &u.COUS_NOPESHAN},
        {"NOPESHRE", &u.COUS_NOPESHRE},
        {"NOPESHCL", &u.COUS_NOPESHCL},
        {"NOPESHCU", &u.COUS_NOPESHCU},
        {"ESTAFIDE", &u.COUS_ESTAFIDE, L::Numero, E::Ninguna},  // loaded only
        {"PEMOOFAH", &u.COUS_PEMOOFAH},
        {"PEMOOFPR", &u.COUS_PEMOOFPR},
        {"PEMOOFFO", &u.COUS_PEMOOFFO},
        {"PEMOCOBR", &u.COUS_PEMOCOBR},
        {"PEACCUFU", &u.COUS_PEACCUFU},
        {"MCRMVEIN", &u.COUS_CRMVERINVE},
        {"MCRMINEN", &u.COUS_CRMIMPENTR},
        {"MCRMINCP", &u.COUS_CRMIMPCOPR},
        {"MCRMINDP", &u.COUS_CRMIMPCODE},
        {"PRSOCACA", &u.COUS_PRSOPR_CACLAS},
        {"MCRMCATM", &u.COUS_CRMCREAATM},
        {"MCRMCREC", &u.COUS_CRMCREAREC},
        {"MCRMCONC", &u.COUS_CRMCONCILI},
        {"MCRMANUL", &u.COUS_CRMANULAR},
        {"LIMITRAN", &u.COUS_CRMLIMITRA},
        {"LIMIATMM", &u.COUS_CRMLIMIATM},
        {"LIMIPRES", &u.COUS_CRMLIMIPRE},
        {"LIMIAHOR", &u.COUS_CRMLIMIAHO},
        {"PRCIANUL", &u.COUS_PRCUIRRANUL},
        {"INVCTAPO", &u.COUS_INVCAMTAPO},
        {"REGITARG", &u.COUS_CRMREGTAR},
        {"REGICRSC", &u.COUS_REGICRSC},
        {"ACEPCRSC", &u.COUS_ACEPCRSC},
        {"CRSCARRSP", &u.COUS_CRSCARRSP},
        {"PEMOTVIN", &u.COUS_PEMOTVIN},
        {"AHMOEMBA", &u.COUS_AHMOEMBA},
        {"PERMLICR", &u.COUS_PERMLICR},
        {"PORCSOMO", &u.COUS_PORCSOMO},
        {"TASAAUME", &u.COUS_TASAAUME},
        {"TASADISM", &u.COUS_TASADISM},
        {"AHPEINCU", &u.COUS_AHPEINCU},
        {"APPEINCU", &u.COUS_APPEINCU},
        {"LLENLAVA", &u.COUS_LLENALAVA},
        {"NOLIDIST", &u.COUS_NOLIMDIST},
        {"MODIRECI", &u.COUS_MODIRECI},
        {"NOPEREOF", &u.COUS_NOPEREOF},
        {"AHMODARE", &u.COUS_AHMODARE},
        {"APMODARE", &u.COUS_APMODARE},
        {"NOPERMOR", &u.COUS_NOPERMOR},
        {"NOPERMVT", &u.COUS_NOPERMVT},
        {"PRMODARE", &u.COUS_PRMODARE},
        {"INMODARE", &u.COUS_INMODARE},
        {"CLMODARE", &u.COUS_CLMODARE},
        {"CLMOBLO1", &u.COUS_CLMOBLO1},
        {"CLMOBLO2", &u.COUS_CLMOBLO2},
        {"PIGNDESM", &u.COUS_PIGNDESM},
        {"PIGNREGI", &u.COUS_PIGNREGI},
        {"PIGNDEIN", &u.COUS_PIGNDEIN},
        {"PIGNREIN", &u.COUS_PIGNREIN},
        {"PIGNDEAP", &u.COUS_PIGNDEAP},
        {"PIGNREAP", &u.COUS_PIGNREAP},
        {"ACTIDESE", &u.COUS_ACTIDESE},
        {"ACTIDEIN", &u.COUS_ACTIDEIN},
        {"ACTIDEMO", &u.COUS_ACTIDEMO},
        {"ACTIDECA", &u.COUS_ACTIDECA},
        {"ACTIAUSE", &u.COUS_ACTIAUSE},
        {"ACTIAUIN", &u.COUS_ACTIAUIN},
        {"ACTIAUMO", &u.COUS_ACTIAUMO},
        {"ACTIAUCA", &u.COUS_ACTIAUCA},
        {"MONTDESE", &u.COUS_MONTDESE},
        {"MONTDEIN", &u.COUS_MONTDEIN},
        {"MONTDEMO", &u.COUS_MONTDEMO},
        {"MONTDECA", &u.COUS_MONTDECA},
        {"MONTAUSE", &u.COUS_MONTAUSE},
        {"MONTAUIN", &u.COUS_MONTAUIN},
        {"MONTAUMO", &u.COUS_MONTAUMO},
        {"MONTAUCA", &u.COUS_MONTAUCA},
        {"GECAPRAC", &u.COUS_GECAPRAC},
        {"PEMOFEVE", &u.COUS_PEMOFEVE},
        {"PEMOFERE", &u.COUS_PEMOFERE},
        {"PESEFECO", &u.COUS_PESEFECO},
        {"PEACAPCA", &u.COUS_PEACAPCA},
        {"PEHAORPA", &u.COUS_PEHAORPA},
        {"REFIDIGI", &u.COUS_REFIDIGI},
        {"REFIACEP", &u.COUS_REFIACEP},
        {"REFIDESE", &u.COUS_REFIDESE},
        {"PRESACTI", &u.COUS_PRESACTI},
        {"ACTIMOCA", &u.COUS_ACTIMOCA},
        {"PECAUSCM", &u.COUS_PECAUSCM},
        {"PEACOTCM", &u.COUS_PEACOTCM},
        {"NOPECOAN", &u.COUS_NOPECOAN},
        {"ACSOMOSU", &u.COUS_ACSOMOSU},
        {"ANULACEX", &u.COUS_ANULACEX},
        {"PERMOICP", &u.COUS_PERMOICP},
        {"AHMEZCUE", &u.COUS_AHMEZCUE},
        {"PERMOIOP", &u.COUS_PERMOIOP},
        {"PERMOIDD", &u.COUS_PERMOIDD},
        {"PERMOIRC", &u.COUS_PERMOIRC},
        {"PEVEINPR", &u.COUS_PEVEINPR},
        {"ENVICAJA", &u.COUS_PRAC_ENVICAJA},
        {"ENVICONC", &u.COUS_PRAC_ENVICONC},
        {"ENVIRECU", &u.COUS_PRAC_ENVIRECU},
        {"ENVIAGEN", &u.COUS_PRAC_ENVIAGEN},
        {"CONCCOMA", &u.COUS_CONCCOMA},
        {"CONCCOOB", &u.COUS_CONCCOOB},
        {"AHMONCTR", &u.COUS_AHMONCTR},
        {"GAADVENC", &u.COUS_GAADVENC},
        {"POLFECHF", &u.COUS_POLFECHF},
        {"GAADMODI", &u.COUS_GAADMODI},
        {"CAJACGRE", &u.COUS_CAJACGRE},
        {"CAJACGDE", &u.COUS_CAJACGDE},
        {"CAJACGAG", &u.COUS_CAJACGAG},
        {"CAJACGCP", &u.COUS_CAJACGCP},
        {"CAJACGCT", &u.COUS_CAJACGCT},
        {"CAJACGAD", &u.COUS_CAJACGAD},
        {"CAJACGAN", &u.COUS_CAJACGAN},
        {"CAJACGCA", &u.COUS_CAJACGCA},
        {"CAJACGCM", &u.COUS_CAJACGCM},
        {"CAJACGLP", &u.COUS_CAJACGLP},
        {"CAJACGLD", &u.COUS_CAJACGLD},
        {"CAJACAOC", &u.COUS_CAJACAOC},
        {"NOPRBORR", &u.COUS_NOPRBORR},
        {"NOPEVINE", &u.COUS_NOPEVINE},
        {"PEREPCUO", &u.COUS_PRAC_PEREPCUO},
        {"DEREPCUO", &u.COUS_PRAC_DEREPCUO},
        {"RECUDIAT", &u.COUS_PRAC_RECUDIAT},
        {"REPRSIEM", &u.COUS_PRAC_REPRSIEM},
    };
}

std::string Sql_Usuario(std::string_view tabla, int32_t empresa, int32_t usuario) {
    return "SELECT * FROM " + std::string(tabla) + " WHERE CODIEMPR = " + std::to_string(empresa) +
           " AND CODIUSUA = " + std::to_string(usuario);
}

// The key of a list item: characters 41 to 50.
int32_t Clave_Item(const forms::ListBox& lista, int32_t i) {
    return static_cast<int32_t>(LVelm::Valor_Subcadena(lista.List(i), 41, 10));
}

}  // namespace

namespace {

// The teller window asks the user's settings several times per payment. What
// a load left in the fields (cleared when the user has no row) is kept while the settings table's mark on the
// company connection stays: no row of it written by this process or another,
// no rollback, the same connection.
struct Usuario_Leido {
    ado::Connection::ChangeMark marca;
    std::vector<Columnas::Valor_Campo> campos;
};
std::map<std::pair<int32_t, int32_t>, Usuario_Leido>& Usuarios_Leidos() {
    static std::map<std::pair<int32_t, int32_t>, Usuario_Leido> l;
    return l;
}
// False when the connection cannot say (closed): then nothing is kept.
bool Marca_Usuarios(ado::Connection::ChangeMark& marca) {
    try {
        ado::Connection& c = TDatCon::ConDat();
        if (c.IsNothing() || c.State() != ado::adStateOpen) return false;
        marca = c.TableChangeMark("GE_COUS");
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace

bool Configuracion_Usuario::Usuario_Conf_Busca(int32_t empresa, int32_t usuario, Valores& valores) {
    std::vector<Columna> columnas = Columnas_Usuario(valores, *this);
    Columnas::Limpia_Campos(columnas);
    const std::pair<int32_t, int32_t> clave{empresa, usuario};
    ado::Connection::ChangeMark marca;
    const bool guarda = Marca_Usuarios(marca);
    if (guarda) {
        const auto it = Usuarios_Leidos().find(clave);
        if (it != Usuarios_Leidos().end() && it->second.marca == marca) {
            Columnas::Pone_Campos(columnas, it->second.campos);
            return true;
        }
        if (it != Usuarios_Leidos().end()) Usuarios_Leidos().erase(it);
    }
    bool leida = false;
    const bool ok = Rutinas::Protege("Usuario_Conf_Busca", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Usuario("GE_COUS", empresa, usuario));
        if (rs.RecordCount() > 0) Columnas::Lee_Fila(columnas, rs);
        rs.Close();
        leida = true;
    });
    // only a row read whole, or a user without one (the fields as cleared), is kept
    if (ok && leida && guarda && Columnas::Campos_Copiables(columnas)) {
        if (Usuarios_Leidos().size() >= 256) Usuarios_Leidos().clear();
        Usuarios_Leidos()[clave] = Usuario_Leido{marca, Columnas::Copia_Campos(columnas)};
    }
    return ok;
}

bool Configuracion_Usuario::Usuario_Conf_Registra(int32_t empresa, int32_t usuario, const Valores& valores) {
    Valores v = valores;
    std::vector<Columna> columnas = Columnas_Usuario(v, *this);
    return Rutinas::Protege("Usuario_Conf_Registra", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Usuario("GE_COUS", empresa, usuario));
        // A failed save leaves nothing pending on the recordset.
        Rutinas::Edicion edicion(rs);
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs("CODIEMPR").Value(vb::Variant(empresa));
            rs("CODIUSUA").Value(vb::Variant(usuario));
        }
        Columnas::Escribe_Fila(columnas, rs, Columnas::Modo::Cambiadas);
        edicion.Update();
        rs.Close();
    });
}

void Configuracion_Usuario::Usuario_Conf_Deta_Carga(int32_t empresa, int32_t usuario, forms::ListBox& lista) {
    Rutinas::Protege("Usuario_Conf_Deta_Carga", [&] {
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, Sql_Usuario("GE_COCL", empresa, usuario));
        if (rs.RecordCount() > 0) {
            for (int32_t i = 0; i < lista.ListCount(); ++i) {
                rs.MoveFirst();
                rs.Find("CODITIPO=" + std::to_string(Clave_Item(lista, i)));
                if (!rs.Eof()) lista.Selected(i, true);
            }
        }
        rs.Close();
    });
}

void Configuracion_Usuario::Usuario_Conf_Deta_Regis(int32_t empresa, int32_t usuario, forms::ListBox& lista) {
    if (!Rutinas::Protege("Usuario_Conf_Deta_Regis", [&] {
            TDatCon::ConDat().Execute("DELETE GE_COCL WHERE CODIEMPR = " + std::to_string(empresa) +
                                      " AND CODIUSUA = " + std::to_string(usuario));
        }))
        return;
    ado::Recordset rs = ado::Recordset::New();
    if (!Rutinas::Protege("Usuario_Conf_Deta_Regis",
                          [&] { Rutinas::Acceso_Datos(rs, Sql_Usuario("GE_COCL", empresa, usuario)); }))
        return;
    for (int32_t i = 0; i < lista.ListCount(); ++i) {
        if (!lista.Selected(i)) continue;
        bool ok = Rutinas::Protege(
            "Usuario_Conf_Deta_Regis",
            [&] {
                Rutinas::Edicion edicion(rs);
                rs.AddNew();
                rs("CODIEMPR").Value(vb::Variant(empresa));
                rs("CODIUSUA").Value(vb::Variant(usuario));
                rs("CODITIPO").Value(vb::Variant(Clave_Item(lista, i)));
                edicion.Update();
            });
        if (!ok) return;
    }
    rs.Close();
}
