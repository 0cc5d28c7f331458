// The guarantee record: its columns, load, clear and save, and the small
// questions about identifiers, registrations, GPS devices and housing.
#include "guarantees/tcongar.h"

#include <vector>

#include "ado/ado.h"
#include "catalogs/sincronizacion.h"
#include "config/tconcon.h"
#include "core/data/columnas.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/files/documentos.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/data.h"
#include "forms/form.h"
#include "forms/lists.h"
#include "vb/convert.h"
#include "vb/strings.h"

using Columnas::Escribe;
using Columnas::Lee;
using Columnas::Limpia;

namespace {

using C = Columnas::Campo<TConGar>;
constexpr Lee kFecha = Lee::FechaTexto;
constexpr Escribe kFechaONulo = Escribe::FechaONulo;

// PR_GARA in the record's order. The two SI/NO columns and the seller's name
// and address are written by hand after the table (see Escribe_Manuales).
const C kGarantia[] = {
    {"CODIEMPR", &TConGar::GAR_CodEmp, Lee::Numero, Escribe::Ninguna},
    {"CODIGARA", &TConGar::GAR_CodGar, Lee::Numero, Escribe::Ninguna},
    {"IDENGARA", &TConGar::GAR_IdeGar, Lee::Texto},
    {"DESCGARA", &TConGar::GAR_DesGar, Lee::Texto},
    {"CODIUBIC", &TConGar::GAR_codUbi, Lee::Crudo, Escribe::NuloSiNoPositivo},
    {"FECHRECI", &TConGar::GAR_FecRec, kFecha, kFechaONulo},
    {"CODIUSUA", &TConGar::GAR_CodUsu, Lee::Numero},
    {"CODINOTA", &TConGar::GAR_CodNot, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"CODITIPO", &TConGar::GAR_CodTip, Lee::Crudo},
    {"VALOGARA", &TConGar::GAR_ValGar, Lee::Numero},
    {"CODIMARC", &TConGar::GAR_MarGar, Lee::Numero},
    {"ANOGARA", &TConGar::GAR_AnoGar, Lee::Texto},
    {"CHASGARA", &TConGar::GAR_ChaGar, Lee::Texto},
    {"REGIGARA", &TConGar::GAR_RegGar, Lee::Texto},
    {"COLOGARA", &TConGar::GAR_ColGar, Lee::Texto},
    {"GARATIPO", &TConGar::GAR_GarTip, Lee::Texto},
    {"ASEGGARA", &TConGar::GAR_AseGar, Lee::Numero},
    {"POLIFECH", &TConGar::GAR_PolFec, kFecha, kFechaONulo},
    {"POLIVENC", &TConGar::GAR_PolVen, kFecha, kFechaONulo},
    {"FECHHECH", &TConGar::GAR_FecHec, kFecha, kFechaONulo},
    {"ESTAGARA", &TConGar::GAR_EstGar, Lee::Texto},
    {"VEHIMONT", &TConGar::GAR_VehMon, Lee::Numero},
    {"VEHIFINA", &TConGar::GAR_VehFin, Lee::Texto},
    {"VEHITEFI", &TConGar::GAR_VehTef, Lee::Texto},
    {"VEHIPROP", &TConGar::GAR_VehPro, Lee::Ninguna, Escribe::Ninguna},
    {"VEHICOCR", &TConGar::GAR_VehCoc, Lee::Ninguna, Escribe::Ninguna},
    {"NUMESOLA", &TConGar::GAR_NumSol, Lee::Texto},
    {"NUMEMANZ", &TConGar::GAR_NumMan, Lee::Texto},
    {"NUMEPORC", &TConGar::GAR_NumPor, Lee::Texto},
    // Numeric in the table, as the loan receipt joins it to the municipality.
    {"IDENMUNI", &TConGar::GAR_IdeMun, Lee::Texto, Escribe::NumeroONulo},
    {"NOMBPROP", &TConGar::GAR_NomPro, Lee::Texto},
    {"CANTMETR", &TConGar::GAR_CanMet, Lee::Numero},
    {"NUMELIBR", &TConGar::GAR_NumLib, Lee::Texto},
    {"NUMEFOLI", &TConGar::GAR_NumFol, Lee::Texto},
    {"CODILIMI", &TConGar::GAR_CodLim, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"FECHTASA", &TConGar::GAR_FecTas, kFecha, kFechaONulo},
    {"CODIENGA", &TConGar::GAR_IdeEnt, Lee::Crudo},
    {"RANGGARA", &TConGar::GAR_RanGar, Lee::Texto},
    {"NUMEPARC", &TConGar::GAR_NumPar, Lee::Texto},
    {"DISTCATA", &TConGar::GAR_DisCat, Lee::Texto},
    {"CODIGACL", &TConGar::GAR_CodCla, Lee::Crudo},
    {"FECHADJU", &TConGar::GAR_FecAdj, kFecha, kFechaONulo},
    {"VALOTERR", &TConGar::GAR_ValTer, Lee::Numero},
    {"AREATERR", &TConGar::GAR_AreTer, Lee::Texto},
    {"VALOCONS", &TConGar::GAR_ValCon, Lee::Numero},
    {"AREACONS", &TConGar::GAR_AreCon, Lee::Texto},
    {"DIREGARA", &TConGar::GAR_DirGar, Lee::Texto},
    {"CLIEGARA", &TConGar::GAR_CliGar, Lee::Crudo},
    {"PLACGARA", &TConGar::GAR_Placa, Lee::Texto},
    {"NOMBARCH", &TConGar::GAR_NOMARC, Lee::Texto},
    {"FECHVETA", &TConGar::GAR_FveTas, kFecha, kFechaONulo},
    {"CODIMODE", &TConGar::GAR_MODELO, Lee::Numero},
    {"VEHIMOTO", &TConGar::GAR_MOTOR, Lee::Texto},
    {"VEHISERI", &TConGar::GAR_SERIA, Lee::Texto},
    {"VEHIPUER", &TConGar::GAR_PUERT, Lee::Numero},
    {"VEHIDUEN", &TConGar::GAR_DUENO, Lee::Texto},
    {"VEHIPASA", &TConGar::GAR_PASAJ, Lee::Numero},
    {"VEHIUSAD", &TConGar::GAR_USADO, Lee::Numero},
    {"VEHIPOLI", &TConGar::GAR_POLIZA, Lee::Texto},
    {"CODIESTA", &TConGar::GAR_CODEST, Lee::Crudo},
    {"CODIPROV", &TConGar::GAR_codpro, Lee::Numero, Escribe::NuloSiNoPositivo},
    {"CARPIMAG", &TConGar::GAR_CARIMG, Lee::Texto},
    {"FEMIMATR", &TConGar::GAR_FecEmiM, kFecha, kFechaONulo},
    {"CEDUDUEN", &TConGar::GAR_CeduD, Lee::Texto},
    {"CODITIVA", &TConGar::GAR_CodTva, Lee::Crudo},
    {"IDENALTR", &TConGar::GAR_idealt, Lee::Texto},
    {"VALOENDO", &TConGar::GAR_valoEndo, Lee::Numero},
    {"GARAFIDU", &TConGar::GAR_garaFidu, Lee::Numero},
    {"OTRODESC", &TConGar::GAR_otroDesc, Lee::Texto},
    {"CODTASAD", &TConGar::GAR_codTasad, Lee::Numero},
    {"MONPRORR", &TConGar::GAR_monProrr, Lee::Numero},
    {"CODEMASE", &TConGar::GAR_codEmAse, Lee::Numero},
    {"CODIORFL", &TConGar::GAR_codiOrfl, Lee::Numero},
    {"FECHVAGA", &TConGar::GAR_FECHVAGA, kFecha, kFechaONulo},
    {nullptr, &TConGar::GAR_CODTIVA, Lee::Ninguna, Escribe::Ninguna},
    {"RNCVEND", &TConGar::GAR_RNCVEND, Lee::Texto},
    {"CEDUVEND", &TConGar::GAR_CEDUVEND, Lee::Texto},
    {"NOMBVEND", &TConGar::GAR_NOMBVEND, Lee::Texto, Escribe::Ninguna},
    {"DIREVEND", &TConGar::GAR_DIREVEND, Lee::Texto, Escribe::Ninguna},
    {"CODIESVI", &TConGar::GAR_CODIESVI, Lee::Crudo, Escribe::Valor, Limpia::Cero},
    {"CODITGPS", &TConGar::GAR_CODIGPS, Lee::Numero},
    {"NUMEDLVS", &TConGar::GAR_NUMELVS, Lee::Numero},
    {"COUBIGPS", &TConGar::GAR_CODIUBICGPS, Lee::Numero},
    {"VEHIOPOS", &TConGar::GAR_VEHOPO, Lee::Numero},
    {"VALODGII", &TConGar::GAR_VALDGI, Lee::Crudo, Escribe::Valor, Limpia::Cero},
    {"VALOVENT", &TConGar::GAR_VALVEN, Lee::Crudo, Escribe::Valor, Limpia::Cero},
    {"DESCDGPS", &TConGar::GAR_DESGPS, Lee::Texto, Escribe::TextoONulo},
    {"FECHVERI", &TConGar::GAR_FECHVERI, kFecha, kFechaONulo},
    {"VEHICILI", &TConGar::GAR_VEHICILI, Lee::Numero},
};

// Loading by identifier leaves the vehicle's detail as cleared.
const char* const kNoPorIdentificador[] = {"CODIMODE", "VEHIMOTO", "VEHISERI", "VEHIPUER", "VEHIDUEN", "VEHIPASA",
                                           "VEHIUSAD", "VEHIPOLI", "CODIESTA", "VEHIOPOS", "VEHICILI"};

std::string N(long long v) { return std::to_string(v); }
std::string Texto(std::string_view t) { return "'" + Rutinas::Duplica_Comillas(t) + "'"; }
std::string Y(std::string_view condicion) {
    return vb::Trim(std::string(condicion)).empty() ? std::string() : " AND " + std::string(condicion);
}

// The column's defined width, then trimmed: a long text is cut, not refused.
std::string Cortado(const ado::Recordset& rs, const char* columna, const std::string& texto) {
    const int32_t ancho = rs(columna).DefinedSize();
    std::string t = texto;
    if (ancho > 0 && vb::Len(t) > ancho) t = vb::Left(t, ancho);
    return vb::Trim(t);
}

bool Carga(TConGar& g, const std::string& sql, bool por_identificador) {
    auto tabla = Columnas::Enlaza(g, kGarantia);
    if (por_identificador)
        for (auto& c : tabla)
            for (const char* n : kNoPorIdentificador)
                if (c.nombre && std::string_view(c.nombre) == n) c.lee = Lee::Ninguna;
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    Columnas::Lee_Fila(tabla, rs);
    g.GAR_VehPro = LVelm::Valor_Texto(rs("VEHIPROP").Value(), true) == "SI" ? 1 : 0;
    g.GAR_VehCoc = LVelm::Valor_Texto(rs("VEHICOCR").Value(), true) == "SI" ? 1 : 0;
    rs.Close();
    return true;
}

}  // namespace

bool Garantias::Carpeta_Imagenes(std::string_view raiz, std::string_view carpeta, std::string& ruta) {
    const std::string c = vb::Trim(std::string(carpeta));
    if (c.empty() || c == "." || c == ".." || c.find_first_of("/\\:") != std::string::npos) return false;
    std::string r = vb::Trim(std::string(raiz));
    if (!r.empty() && r.back() != '/' && r.back() != '\\') r += '/';
    ruta = r + c;
    return true;
}

void TConGar::Garantia_Limpia() { Columnas::Limpia_Campos(Columnas::Enlaza(*this, kGarantia)); }

bool TConGar::Garantia_BuscaCod(int32_t empresa, int32_t codigo) {
    Garantia_Limpia();
    if (codigo < 1) return false;
    bool hallada = false;
    Rutinas::Protege("Garantia_BuscaCod", [&] {
        hallada = Carga(*this, "SELECT * FROM PR_GARA WHERE CODIEMPR = " + N(empresa) + " AND CODIGARA = " + N(codigo),
                        false);
    });
    return hallada;
}

bool TConGar::Garantia_BuscaIde(int32_t empresa, std::string_view identificador) {
    Garantia_Limpia();
    if (identificador.empty()) return false;
    bool hallada = false;
    Rutinas::Protege("Garantia_BuscaIde", [&] {
        hallada = Carga(*this,
                        "SELECT * FROM PR_GARA WHERE CODIEMPR = " + N(empresa) + " AND IDENGARA = " + Texto(identificador),
                        true);
    });
    return hallada;
}

bool TConGar::Garantia_Registra(int32_t empresa, int32_t& codigo) {
    std::string carpeta_nueva;
    if (!vb::Trim(GAR_CARIMG).empty() && !Garantias::Carpeta_Imagenes("", GAR_CARIMG, carpeta_nueva)) {
        Rutinas::Muestra_Mensaje("La carpeta de imágenes de la garantía debe ser un solo nombre de carpeta, sin "
                                 "separadores ni \"..\": " + GAR_CARIMG);
        return false;
    }
    int32_t nuevo = codigo;
    std::string tipo = "MOD";
    bool copiada = false;
    const bool ok = Rutinas::Protege("Garantia_Registra", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GARA WHERE CODIEMPR = " + N(empresa) + " AND CODIGARA = " + N(codigo));
        if (rs.Eof()) {
            rs.AddNew();
            tipo = "NUE";
        } else if (!copiada) {
            const std::string anterior = LVelm::Valor_Texto(rs("CARPIMAG").Value());
            if (!anterior.empty() && !GAR_CARIMG.empty() && vb::UCase(anterior) != vb::UCase(GAR_CARIMG)) {
                TConCon conf;
                int32_t e = empresa;
                conf.Config_Emp_Busca(e);
                std::string desde, hacia;
                // An old folder stored before folders were checked may name
                // anything: its files are copied only from below the root.
                if (!vb::Trim(conf.CEMP_RUGA).empty() &&
                    Garantias::Carpeta_Imagenes(conf.CEMP_RUGA, anterior, desde) &&
                    Garantias::Carpeta_Imagenes(conf.CEMP_RUGA, GAR_CARIMG, hacia))
                    LVelm::Copia_Carpeta(desde, hacia);
            }
            copiada = true;
        }
        Columnas::Escribe_Fila(Columnas::Enlaza(*this, kGarantia), rs);
        rs("CODIEMPR").Value(vb::Variant(empresa));
        rs("VEHIPROP").Value(vb::Variant(std::string(GAR_VehPro == 1 ? "SI" : "NO")));
        rs("VEHICOCR").Value(vb::Variant(std::string(GAR_VehCoc == 1 ? "SI" : "NO")));
        rs("NOMBVEND").Value(vb::Variant(Cortado(rs, "NOMBVEND", GAR_NOMBVEND)));
        rs("DIREVEND").Value(vb::Variant(Cortado(rs, "DIREVEND", GAR_DIREVEND)));
        rs.Update();
        nuevo = vb::CLng(rs("CODIGARA").Value());
        rs.Close();
    });
    if (!ok) return false;
    codigo = nuevo;
    Rutinas::Protege("Garantia_Registra",
                     [&] { catalogs::Sincroniza(empresa, tipo, "PR_GARA", vb::Variant(nuevo)); });
    return true;
}

bool TConGar::Garantia_RegistraPropiedadesVivienda(int32_t codigo, forms::ListControl& lista) {
    if (!Rutinas::Protege("Garantia_RegistraPropiedadesVivienda",
                          [&] { TDatCon::ConDat().Execute("DELETE FROM PR_GAPV WHERE CODIGARA = " + N(codigo)); }))
        return false;
    int32_t i = 0;
    return Rutinas::Protege("Garantia_RegistraPropiedadesVivienda", [&] {
        for (; i < lista.ListCount(); ++i) {
            const double clave = LVelm::Valor_Subcadena(lista.List(i), 41, 10);
            if (clave <= 0) continue;
            TDatCon::ConDat().Execute("INSERT INTO PR_GAPV (CODIGARA, CODIPRVI) VALUES (" + N(codigo) + ", " +
                                      N(vb::CLng(vb::Variant(clave))) + ")");
        }
    });
}

bool TConGar::Garantia_RegistroExiste(int32_t empresa, std::string_view registro, std::string_view condicion) {
    if (registro.empty()) return false;
    return Rutinas::Select_Existe("SELECT * FROM PR_GARA WHERE CODIEMPR = " + N(empresa) +
                                  " AND REGIGARA = " + Texto(registro) + Y(condicion));
}

bool TConGar::Garantia_ExisteIde(int32_t empresa, std::string_view identificador, int32_t& codigo,
                                 std::string_view condicion) {
    if (identificador.empty()) return false;
    bool existe = false;
    Rutinas::Protege("Garantia_ExisteIde", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GARA WHERE CODIEMPR = " + N(empresa) +
                                      " AND IDENGARA = " + Texto(identificador) + Y(condicion));
        if (!rs.Eof()) {
            codigo = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODIGARA").Value())));
            existe = true;
        }
        rs.Close();
    });
    return existe;
}

bool TConGar::Garantia_Consulta(forms::DataControl& control, std::string_view filtro, std::string_view orden) {
    return Rutinas::Protege("Garantia_Consulta", [&] {
        control.RecordSource = "SELECT TOP 50 * FROM Qprgara2 " + std::string(filtro) + " ORDER BY " +
                               (orden.empty() ? std::string("IDENGARA") : std::string(orden));
        // Opened as it stands: the record-source repair would double the
        // quotes the caller already doubled.
        ado::Recordset rs = ado::Recordset::New();
        Rutinas::Acceso_Datos(rs, control.RecordSource);
        control.Recordset(rs);
        control.Recordset().ActiveConnection(ado::Connection());
    });
}

bool TConGar::Garantia_CargaComboGps(int32_t ubicacion, int32_t& tipo) {
    return Rutinas::Protege("Garantia_CargaComboGps", [&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT TOP 1 * FROM GE_UGPS WHERE CODIUBIC = " + N(ubicacion));
        if (!rs.Eof()) tipo = vb::CLng(vb::Variant(LVelm::Valor_Numerico(rs("CODITGPS").Value())));
        rs.Close();
    });
}

bool TConGar::Garantia_CodigoGpsExiste(std::string_view dispositivo, int32_t tipo, std::string_view identificador) {
    if (dispositivo.empty() || tipo <= 0) return false;
    return Rutinas::Select_Existe(
        "SELECT G.CODIGARA FROM PR_GARA G INNER JOIN GE_TGPS T ON T.CODITGPS = G.CODITGPS WHERE G.DESCDGPS = " +
        Texto(dispositivo) + " AND T.CODITGPS = " + N(tipo) + " AND G.IDENGARA <> " + Texto(identificador));
}

bool TConGar::Garantia_EstadoVivienda_Carga(forms::ListControl& lista, std::string_view filtro,
                                            std::string_view orden) {
    return Rutinas::Protege("Garantia_EstadoVivienda_Carga", [&] {
        lista.Clear();
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT * FROM GE_ESVI " + std::string(filtro) + " ORDER BY " +
                                      (orden.empty() ? std::string("IDENESVI") : std::string(orden)));
        for (; !rs.Eof(); rs.MoveNext())
            lista.AddItem(Rutinas::Alinea_Izquierda(rs("IDENESVI").Value(), 5) + " " +
                          Rutinas::Alinea_Izquierda(rs("DESCESVI").Value(), 34) +
                          Rutinas::Alinea_Izquierda(rs("CODIESVI").Value(), 10) +
                          Rutinas::Alinea_Izquierda(rs("IDENSUPE").Value(), 10));
        rs.Close();
    });
}

bool TConGar::Garantia_PresentaArchivos(int32_t empresa, int32_t codigo, bool agregar, bool borrar) {
    std::string carpeta, iden, desc;
    bool existe = false;
    if (!Rutinas::Protege("Garantia_PresentaArchivos", [&] {
            ado::Recordset rs;
            Rutinas::Acceso_Datos(rs, "SELECT * FROM PR_GARA WHERE CODIEMPR = " + N(empresa) +
                                          " AND CODIGARA = " + N(codigo));
            if (!rs.Eof()) {
                existe = true;
                carpeta = LVelm::Valor_Texto(rs("CARPIMAG").Value(), true);
                iden = LVelm::Valor_Texto(rs("IDENGARA").Value());
                desc = LVelm::Valor_Texto(rs("DESCGARA").Value(), true);
            }
            rs.Close();
        }))
        return false;
    if (!existe) {
        Rutinas::Muestra_Mensaje("La garantía no existe");
        return false;
    }
    if (carpeta.empty()) {
        Rutinas::Muestra_Mensaje("No existe una carpeta de imagen definida para la garantía");
        return false;
    }
    TConCon conf;
    int32_t e = empresa;
    if (!Rutinas::Protege("Garantia_PresentaArchivos", [&] { conf.Config_Emp_Busca(e); })) return false;
    if (vb::Trim(conf.CEMP_RUGA).empty()) {
        Rutinas::Muestra_Mensaje("La ruta de los archivos de las garantías no está configurado en el registro de "
                                 "configuración de la empresa.");
        return false;
    }
    std::string ruta;
    if (!Garantias::Carpeta_Imagenes(conf.CEMP_RUGA, carpeta, ruta)) {
        Rutinas::Muestra_Mensaje("La carpeta de imágenes de la garantía no es válida: " + carpeta);
        return false;
    }
    if (!agregar && !LVelm::Carpeta_Tiene_Archivos(ruta)) {
        Rutinas::Muestra_Mensaje("La garantía no tiene archivos disponibles para mostrar");
        return false;
    }
    return Rutinas::Protege("Garantia_PresentaArchivos", [&] {
        std::shared_ptr<forms::Form> visor = forms::Create("Fprimag");
        visor->Member("ruta", vb::Variant(ruta));
        visor->Member("PermiteAgregar", vb::Variant(agregar));
        visor->Member("PermiteBorrar", vb::Variant(borrar));
        visor->Member("Descripcion", vb::Variant(iden + " : " + desc));
        visor->Show(forms::vbModal);
        visor.reset();
    });
}
