#include "session/clave_usuario.h"

#include <string>

#include "ado/ado.h"
#include "config/tconcon.h"
#include "core/data/rutinas_datos.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "vb/strings.h"
#include "vb/variant.h"

namespace LVelm {

namespace {

// Letters stay letters of the same case, digits stay digits and the other
// printable characters stay among themselves, each moved by a shift that
// depends on its position. Two passwords that differ only in letter case so
// differ only in letter case once stored, as the server compares them.
const std::string& Otros() {
    static const std::string otros = [] {
        std::string s;
        for (int c = 32; c < 127; ++c)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) s += static_cast<char>(c);
        return s;
    }();
    return otros;
}

char Mueve(char c, int posicion, bool codifica) {
    auto rota = [&](int indice, int tamano) {
        const int paso = (7 + 5 * posicion) % tamano;
        return codifica ? (indice + paso) % tamano : ((indice - paso) % tamano + tamano) % tamano;
    };
    if (c >= 'a' && c <= 'z') return static_cast<char>('a' + rota(c - 'a', 26));
    if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + rota(c - 'A', 26));
    if (c >= '0' && c <= '9') return static_cast<char>('0' + rota(c - '0', 10));
    const auto i = Otros().find(c);
    if (i == std::string::npos) return c;
    return Otros()[static_cast<size_t>(rota(static_cast<int>(i), static_cast<int>(Otros().size())))];
}

// Splits UTF-8 text into characters (one code point each, bytes kept).
template <class F>
void PorCaracter(std::string_view s, F&& f) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = 1;
        f(s.substr(i, n));
        i += n;
    }
}

std::string Transforma(std::string_view s, bool codifica) {
    std::string out;
    out.reserve(s.size());
    int posicion = 0;
    PorCaracter(s, [&](std::string_view ch) {
        if (ch.size() == 1) out += Mueve(ch[0], posicion, codifica);
        else out.append(ch);
        ++posicion;
    });
    return out;
}

bool EsDigito(char32_t c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

std::string Codifica_Clave(std::string_view clave) { return Transforma(clave, true); }
std::string Decodifica_Clave(std::string_view codificada) { return Transforma(codificada, false); }

bool Valida_Usuario(ado::Recordset& rs, std::string_view login, std::string_view clave_codificada) {
    // A comma could not travel on the suite's comma-separated command lines.
    if (Decodifica_Clave(clave_codificada).find(',') != std::string::npos) return false;
    try {
        ado::Command cmd = ado::Command::New();
        cmd.ActiveConnection(TDatCon::ConDat());
        cmd.CommandText("SELECT * FROM SE_USUA WHERE IDENUSUA = ? AND CLAVUSUA = ?");
        cmd.Parameters().Append(cmd.CreateParameter("@IDENUSUA", ado::adVarChar, ado::adParamInput, 60,
                                                    vb::Variant(std::string(login))));
        cmd.Parameters().Append(cmd.CreateParameter("@CLAVUSUA", ado::adVarChar, ado::adParamInput, 60,
                                                    vb::Variant(std::string(clave_codificada))));
        if (!rs.IsNothing() && rs.State() != ado::adStateClosed) rs.Close();
        rs = ado::Recordset::New();
        rs.CursorLocation(ado::adUseClient);
        rs.Open(cmd, ado::adOpenStatic, ado::adLockOptimistic);
        // The server compares without letter case; the password must match exactly.
        if (!rs.Eof() && rs.Fields()("CLAVUSUA").Value().ToString() != clave_codificada) return false;
        return true;
    } catch (...) {
        Rutinas::Err().Clear();
        return false;
    }
}

std::string Usuario_Nombre(int32_t codigo) {
    std::string nombre;
    Rutinas::Sin_Reporte([&] {
        ado::Recordset rs;
        Rutinas::Acceso_Datos(rs, "SELECT NOMBUSUA FROM SE_USUA WHERE CODIUSUA = " + std::to_string(codigo));
        if (rs.Eof()) return;
        nombre = vb::Trim(Valor_Texto(rs.Fields()("NOMBUSUA").Value()));
        if (vb::UCase(vb::Left(nombre, 3)) == "(S)") nombre = vb::Trim(vb::Mid(nombre, 4));
    });
    return nombre;
}

int32_t Busca_Usuario_2(std::string_view login, std::string_view clave, int16_t& supervisor, std::string_view modulo) {
    int32_t codigo = 0;
    supervisor = 0;
    Rutinas::Protege("Busca_Usuario_2", [&] {
        ado::Recordset rs;
        if (!Valida_Usuario(rs, login, Codifica_Clave(clave)) || rs.IsNothing() || rs.Eof()) return;
        codigo = static_cast<int32_t>(Valor_Numerico(rs.Fields()("CODIUSUA").Value()));
        const std::string clase = std::to_string(static_cast<int32_t>(Valor_Numerico(rs.Fields()("CODICLAS").Value())));
        std::string tabla;
        if (modulo == "PRES") tabla = "SE_PRES";
        else if (modulo == "FOND") tabla = "SE_FOND";
        if (tabla.empty()) return;
        if (Rutinas::Select_Existe("SELECT TOP 1 SUPEUSUA FROM " + tabla + " WHERE CODICLAS = " + clase + " AND SUPEUSUA = 1 "))
            supervisor = 1;
    });
    return codigo;
}

bool Valida_Requisitos_Clave(const TConCon& cfg, std::string_view clave) {
    const std::string texto(clave);
    const int64_t largo = vb::Len(texto);
    if (largo < cfg.GEN_SEGU_LONGI) {
        Rutinas::Muestra_Mensaje("Longitud de contraseña no cumple con longitud requerida " + std::to_string(cfg.GEN_SEGU_LONGI));
        return false;
    }
    bool hay_digito = false, solo_digitos = true, hay_mayuscula = false, hay_minuscula = false;
    for (int64_t i = 1; i <= largo; ++i) {
        const std::string ch = vb::Mid(texto, i, 1);
        const bool digito = ch.size() == 1 && EsDigito(static_cast<unsigned char>(ch[0]));
        if (digito) {
            hay_digito = true;
            continue;
        }
        solo_digitos = false;
        const std::string may = vb::UCase(ch), min = vb::LCase(ch);
        if (may == min) continue;
        if (ch == may) hay_mayuscula = true;
        if (ch == min) hay_minuscula = true;
    }
    if (largo == 0) solo_digitos = true;
    if (cfg.GEN_SEGU_NUMER == 1 && !hay_digito) {
        Rutinas::Muestra_Mensaje("Contraseña debe contener número(s). No cumple con requerimientos");
        return false;
    }
    if (cfg.GEN_SEGU_LETRA == 1 && solo_digitos) {
        Rutinas::Muestra_Mensaje("Contraseña debe contener letra(s). No cumple con requerimientos");
        return false;
    }
    if (cfg.GEN_SEGU_MAYU == 1 && !hay_mayuscula) {
        Rutinas::Muestra_Mensaje("Contraseña debe contener por lo menos una mayúscula. No cumple con requerimientos");
        return false;
    }
    if (cfg.GEN_SEGU_MINU == 1 && !hay_minuscula) {
        Rutinas::Muestra_Mensaje("Contraseña debe contener por lo menos una minúscula. No cumple con requerimientos");
        return false;
    }
    return true;
}

}  // namespace LVelm
