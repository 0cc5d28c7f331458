#pragma once
// The per-user configuration: one GE_COUS row per company and user with the
// switches, limits and amounts the posting windows consult, and the type
// codes granted to the user (GE_COCL). Every caller keeps its own record;
// a user without a row behaves as a row of zeros.
#include <cstdint>

namespace forms { class ListBox; }

class Configuracion_Usuario {
public:
    // The values that travel as out-values of the load and arguments of the
    // save, by column. The load leaves NOPEMEIN and ESTAFIDE alone: they are
    // written only (ESTAFIDE loads into COUS_ESTAFIDE).
    struct Valores {
        double PORCGAPR = 0;
        int16_t SOLIMOSO = 0, SOLIMOAU = 0, PRSOMODI = 0, PRSOAUTO = 0, PRSODESE = 0, PRESCURE = 0, PRSINDES = 0;
        int16_t INVEPGMO = 0, OTSUACFO = 0, OTSUACPR = 0, OTSUPIPR = 0, SOLICLRE = 0, PERMRENE = 0, AUTOCPDA = 0;
        int16_t TELEMOCO = 0, INVEPCCA = 0, NOPERTRA = 0, NOPERTRV = 0, NOPECREG = 0, NOPECREV = 0, NOPEREPR = 0;
        int16_t NOPEDESP = 0, NOCAPRMA = 0, NOMOPIGN = 0, PEDEMULT = 0, NOPEVTRE = 0, APMODPRO = 0, APMODCLA = 0;
        int16_t APELIPRO = 0, INVLIBERATRANS = 0, PERMTAIN = 0, ASSECAMB = 0, INVEPCGR = 0, NBOVREPO = 0;
        int16_t PRSOAUDE = 0, PRSOSEBA = 0, PEAPINCO = 0, PENDINCO = 0, AHMONDTR = 0, PEAPINVE = 0, PRSOPGIN = 0;
        int16_t PRSOELPI = 0, CJACTRSA = 0, CJACTRRE = 0, CJACTRAJ = 0, CJACTRRV = 0, CJMODREP = 0, PERMDOPE = 0;
        int16_t PERMNDGR = 0, PERMNDTB = 0, PRABONTC = 0, PRINISUP = 0, MOFODICO = 0, PERMCONO = 0, NOPEMEIN = 0;
        int16_t ESTAFIDE = 0;
    };

    // Values held by the record itself, in the class's declaration order.
    int16_t COUS_MOBA = 0, COUS_MODE = 0, COUS_MORP = 0, COUS_MOSE = 0, COUS_MOCD = 0, COUS_MOOP = 0;
    int16_t COUS_MOAB = 0, COUS_MOCA = 0, COUS_MOGC = 0, AHO_CLI_CAMB = 0, COUS_MOGA = 0, COUS_MOEF = 0;
    int16_t COUS_CODE = 0, AHO_CLI_ELIM = 0, PRE_MOD_FAUT = 0;
    int32_t COUS_DIFI = 0;
    int16_t COUS_GRAS = 0, COUS_GRAG = 0, COUS_GREX = 0, COUS_BLOQ_ACEP = 0, COUS_SPAPR = 0, COUS_VGACA = 0;
    int16_t COUS_AHANUNEGA = 0, COUS_APANUNEGA = 0, COUS_CKAPER = 0, COUS_CKADES = 0, COUS_CKAREV = 0;
    int16_t COUS_PERESP = 0, COUS_CASESULI = 0, COUS_PCARCAN = 0, COUS_SALTS = 0, COUS_NOCACAR = 0;
    int16_t COUS_MOCACAR = 0, COUS_TIECAR = 0, COUS_ACCCAR = 0, COUS_VCADIA = 0, COUS_REFCOB = 0, COUS_MODCON = 0;
    int16_t COUS_DDIASISU = 0, COUS_FILTPRES = 0, COUS_DFCKCLLL = 0, COUS_BLDBCOBR = 0, COUS_BORRSOLI = 0;
    int16_t COUS_ECAP = 0, COUS_ECAH = 0, COUS_ECPR = 0, COUS_ECFO = 0, COUS_ECCL = 0, COUS_CANR = 0;
    int16_t COUS_CANI = 0, COUS_CACC = 0, COUS_CALG = 0, COUS_CARC = 0, COUS_CARI = 0, COUS_CAMBTASA = 0;
    int16_t COUS_LARI = 0, COUS_RENDSASIE = 0, COUS_PRAC_DEPAHO = 0, COUS_PRAC_DEFCOB = 0;
    int16_t COUS_PRSOPR_MARCAS0 = 0, COUS_PRSOPR_MARCAS1 = 0, COUS_PRANULPRES = 0, COUS_NOADIR = 0, COUS_CDRE = 0;
    int16_t COUS_NONEWCLI = 0, COUS_CB_FUEFECHA = 0, COUS_CAESEX = 0, COUS_PEASID = 0, COUS_CB_FECHDEFE = 0;
    int16_t COUS_NOIMPME = 0, COUS_BVIN = 0, COUS_BVSF = 0, COUS_CB_MODSECHE = 0, COUS_CB_PERTRNCF = 0;
    int16_t COUS_PERRCJ = 0, COUS_PERMTOPE = 0, COUS_PERMOPIG = 0, COUS_NOPEEVOT = 0, COUS_HABNFCNC = 0;
    int16_t COUS_PRAC_CUEBAN = 0, COUS_PRAC_REPMOR = 0, COUS_PRAC_MOSDAT = 0, COUS_PRAC_PDDESC = 0;
    int32_t COUS_PRAC_PEINRESO = 0;
    int16_t COUS_PRSOPR_MPORSEG = 0, COUS_PRPRES_VISDIS = 0, COUS_FEML1 = 0, COUS_FEML2 = 0, COUS_FEMININ = 0;
    int16_t COUS_FEMIN = 0, COUS_FEMPLSN = 0, COUS_FEMSN = 0, COUS_FEMLEGA = 0, COUS_FEMCAST = 0;
    int16_t COUS_FEMINC1 = 0, COUS_FEMINC2 = 0, COUS_FEL1 = 0, COUS_FEL2 = 0, COUS_ININ = 0, COUS_FEIN = 0;
    int16_t COUS_PLSN = 0, COUS_FESN = 0, COUS_LEGA = 0, COUS_CAST = 0, COUS_INC1 = 0, COUS_INC2 = 0;
    int16_t COUS_PRPROG_CAMSUC = 0, COUS_PRPROG_CAMCLI = 0, COUS_PRSO_CIRRE_DESC = 0, COUS_CRMCLE = 0;
    int16_t COUS_PRSO_CIRRE_MORA = 0, COUS_PRAC_ADJUME = 0, COUS_NOMODCLI = 0, COUS_PRAC_DISCAP = 0;
    int16_t COUS_BLOQCEDU = 0, COUS_BLQNOMCL = 0, COUS_NOPESHDE = 0, COUS_NOPESHIN = 0, COUS_NOPESHCO = 0;
    int16_t COUS_NOPESHAN = 0, COUS_NOPESHRE = 0, COUS_NOPESHCL = 0, COUS_NOPESHCU = 0, COUS_ESTAFIDE = 0;
    int16_t COUS_PEMOOFAH = 0, COUS_PEMOOFPR = 0, COUS_PEMOOFFO = 0, COUS_PEMOCOBR = 0, COUS_PEACCUFU = 0;
    int16_t COUS_CRMVERINVE = 0, COUS_CRMIMPENTR = 0, COUS_CRMIMPCOPR = 0, COUS_CRMIMPCODE = 0;
    int16_t COUS_PRSOPR_CACLAS = 0, COUS_CRMCREAATM = 0, COUS_CRMCREAREC = 0, COUS_CRMCONCILI = 0;
    int16_t COUS_CRMANULAR = 0, COUS_CRMLIMITRA = 0, COUS_CRMLIMIATM = 0, COUS_CRMLIMIPRE = 0;
    int16_t COUS_CRMLIMIAHO = 0, COUS_PRCUIRRANUL = 0, COUS_INVCAMTAPO = 0, COUS_CRMREGTAR = 0, COUS_REGICRSC = 0;
    int16_t COUS_ACEPCRSC = 0, COUS_CRSCARRSP = 0, COUS_PEMOTVIN = 0, COUS_AHMOEMBA = 0, COUS_PERMLICR = 0;
    double COUS_PORCSOMO = 0;
    int32_t COUS_TASAAUME = 0, COUS_TASADISM = 0;
    int16_t COUS_AHPEINCU = 0, COUS_APPEINCU = 0, COUS_LLENALAVA = 0, COUS_NOLIMDIST = 0, COUS_MODIRECI = 0;
    int16_t COUS_NOPEREOF = 0, COUS_AHMODARE = 0, COUS_APMODARE = 0, COUS_NOPERMOR = 0, COUS_NOPERMVT = 0;
    int16_t COUS_PRMODARE = 0, COUS_INMODARE = 0, COUS_CLMODARE = 0, COUS_CLMOBLO1 = 0, COUS_CLMOBLO2 = 0;
    int16_t COUS_PIGNDESM = 0, COUS_PIGNREGI = 0, COUS_PIGNDEIN = 0, COUS_PIGNREIN = 0, COUS_PIGNDEAP = 0;
    int16_t COUS_PIGNREAP = 0, COUS_ACTIDESE = 0, COUS_ACTIDEIN = 0, COUS_ACTIDEMO = 0, COUS_ACTIDECA = 0;
    int16_t COUS_ACTIAUSE = 0, COUS_ACTIAUIN = 0, COUS_ACTIAUMO = 0, COUS_ACTIAUCA = 0;
    double COUS_MONTDESE = 0, COUS_MONTDEIN = 0, COUS_MONTDEMO = 0, COUS_MONTDECA = 0, COUS_MONTAUSE = 0;
    double COUS_MONTAUIN = 0, COUS_MONTAUMO = 0, COUS_MONTAUCA = 0;
    int16_t COUS_GECAPRAC = 0, COUS_PEMOFEVE = 0, COUS_PEMOFERE = 0, COUS_PESEFECO = 0, COUS_PEACAPCA = 0;
    int16_t COUS_PEHAORPA = 0, COUS_REFIDIGI = 0, COUS_REFIACEP = 0, COUS_REFIDESE = 0, COUS_PRESACTI = 0;
    int16_t COUS_ACTIMOCA = 0, COUS_PECAUSCM = 0, COUS_PEACOTCM = 0, COUS_NOPECOAN = 0, COUS_ACSOMOSU = 0;
    int16_t COUS_ANULACEX = 0, COUS_PERMOICP = 0, COUS_AHMEZCUE = 0, COUS_PERMOIOP = 0, COUS_PERMOIDD = 0;
    int16_t COUS_PERMOIRC = 0, COUS_PEVEINPR = 0, COUS_PRAC_ENVICAJA = 0, COUS_PRAC_ENVICONC = 0;
    int16_t COUS_PRAC_ENVIRECU = 0, COUS_PRAC_ENVIAGEN = 0;
    int32_t COUS_CONCCOMA = 0;
    int16_t COUS_CONCCOOB = 0, COUS_AHMONCTR = 0, COUS_GAADVENC = 0, COUS_POLFECHF = 0, COUS_GAADMODI = 0;
    int16_t COUS_CAJACGRE = 0, COUS_CAJACGDE = 0, COUS_CAJACGAG = 0, COUS_CAJACGCP = 0, COUS_CAJACGCT = 0;
    int16_t COUS_CAJACGAD = 0, COUS_CAJACGAN = 0, COUS_CAJACGCA = 0, COUS_CAJACGCM = 0, COUS_CAJACGLP = 0;
    int16_t COUS_CAJACGLD = 0, COUS_CAJACAOC = 0, COUS_NOPRBORR = 0, COUS_NOPEVINE = 0, COUS_PRAC_PEREPCUO = 0;
    int16_t COUS_PRAC_DEREPCUO = 0;
    int32_t COUS_PRAC_RECUDIAT = 0, COUS_PRAC_REPRSIEM = 0;

    // Clears the record and `valores`, then reads the row. True also without
    // a row; false when the shared handler said leave (values read so far stay).
    bool Usuario_Conf_Busca(int32_t empresa, int32_t usuario, Valores& valores);
    // Writes the row from `valores` and the record (adds it when missing).
    // False when the handler said leave; then nothing was written.
    bool Usuario_Conf_Registra(int32_t empresa, int32_t usuario, const Valores& valores);
    // Selects the items (key in characters 41 to 50) that have a GE_COCL row;
    // never unselects. Errors go to the handler.
    void Usuario_Conf_Deta_Carga(int32_t empresa, int32_t usuario, forms::ListBox& lista);
    // Replaces the user's GE_COCL rows by one per selected item.
    void Usuario_Conf_Deta_Regis(int32_t empresa, int32_t usuario, forms::ListBox& lista);
};
