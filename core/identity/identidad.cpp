#include "core/identity/identidad.h"

#include <algorithm>
#include <cstdio>

#include "ado/ado.h"
#include "core/data/conexiones.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/teclas.h"
#include "vb/convert.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace {

bool Solo_Cifras(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Valor_Cifra(std::string_view ch) {
    if (ch.size() != 1 || ch[0] < '0' || ch[0] > '9') vb::Raise(vb::err::TypeMismatch);
    return ch[0] - '0';
}

void Mensaje(std::string_view texto) { Rutinas::Muestra_Mensaje(texto); }

std::string Comillas(std::string_view s) { return Rutinas::Duplica_Comillas(s); }

// A country code of the general catalog; the code goes in quote-doubled.
bool Existe_Pais(std::string_view codigo) {
    return Rutinas::Select_Existe("SELECT IDENPAIS FROM GE_PAIS WHERE IDENPAIS = '" +
                                  Comillas(codigo) + "'");
}

// One row of a register, on a connection of its own that is always closed again.
bool Existe_En_Registro(std::string_view base, std::string_view servidor, std::string_view login,
                        std::string_view clave, const std::string& sql) {
    bool hallado = false;
    ado::Connection con = ado::Connection::New();
    Rutinas::Sin_Reporte([&] {
        if (!Rutinas::Conecta_Base(con, base, servidor, false, login, clave)) return;
        ado::Recordset rs = ado::Recordset::New();
        rs.Open(sql, con);
        hallado = rs.State() == ado::adStateOpen && !rs.Eof();
        rs.Close();
    });
    Rutinas::Sin_Reporte([&] {
        if (con.State() != ado::adStateClosed) con.Close();
    });
    return hallado;
}

}  // namespace

namespace Rutinas {

std::string Digito_Verificador(std::string_view digits, int16_t method) {
    const int64_t n = vb::Len(digits);
    if (method == 0) {
        int64_t suma = 0;
        for (int64_t i = 1; i <= n; ++i) {
            std::string ch = vb::Mid(digits, i, 1);
            int codigo = vb::Asc(ch);
            bool doble = (n - i + 1) % 2 == 1;
            int64_t v = static_cast<int64_t>(codigo - 48) * (doble ? 2 : 1);
            if (doble && codigo >= '5') v -= 9;
            suma += v;
        }
        return std::to_string(9 - ((suma + 9) % 10));
    }
    if (method == 1) {
        int64_t suma = 0;
        for (int64_t i = 1; i <= n; ++i) {
            int64_t v = Valor_Cifra(vb::Mid(digits, i, 1)) * (((n - i + 1) % 2 == 1) ? 2 : 1);
            if (v > 9) v = v / 10 + v % 10;
            suma += v;
        }
        return std::to_string(suma % 10 == 0 ? 0 : 10 - suma % 10);
    }
    if (method == 2) {
        // Weights 2, 4, 8 … from the right; kept modulo 11 so long texts cannot overflow.
        int64_t suma = 0, peso = 2;
        for (int64_t i = n; i >= 1; --i) {
            suma = (suma + Valor_Cifra(vb::Mid(digits, i, 1)) * peso) % 11;
            peso = peso * 2 % 11;
        }
        return std::to_string(11 - suma);
    }
    return "0";
}

std::string Digito_RNC(std::string& number, int16_t& modulus) {
    std::string t = vb::Trim(number);
    if (Solo_Cifras(t)) {
        if (t.size() < 8) t.insert(0, 8 - t.size(), '0');
        number = t;
    } else if (vb::IsNumeric(vb::Variant(t))) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%08.0f", vb::Round(vb::CDbl(vb::Variant(t))));
        number = buf;
    }
    static const int pesos[] = {7, 9, 8, 6, 5, 4, 3, 2};
    int64_t S = 0;
    for (int i = 0; i < 8; ++i) S += Valor_Cifra(vb::Mid(number, i + 1, 1)) * pesos[i];
    if (modulus == 12) return std::to_string(11 - S % 11);
    if (modulus == 0) vb::Raise(vb::err::DivisionByZero);
    int64_t r = (S * 10) % modulus;
    if (r == 10 || r == 11) r = 0;
    return std::to_string(r);
}

bool Valida_Cedula(std::string_view text, int16_t method, bool required, bool test_digit) {
    std::string t(text);
    if (t == Mascara_Cedula) t.clear();
    if (vb::Trim(t).empty()) {
        if (required) {
            Mensaje("Debe especificar la cédula");
            return false;
        }
        return true;
    }
    std::string c = Limpia_Mascara(t);
    // Only digits: a text the language would read as a number ("1E5", "-3")
    // is no cédula either.
    if (!Solo_Cifras(c)) {
        Mensaje("La cédula solo debe contener números");
        return false;
    }
    if (c.size() != 11) {
        Mensaje("La longitud de la cédula es incorrecta, debe contener 11 dígitos");
        return false;
    }
    if (!test_digit) return true;
    if (Digito_Verificador(c.substr(0, 10), method) != c.substr(10, 1)) {
        Mensaje("El dígito verificador de la cédula no coincide");
        return false;
    }
    return true;
}

bool Valida_RNC(std::string_view text, bool with_prefix, int16_t method, bool required, bool test_digit) {
    std::string r = Limpia_Mascara(text);
    if (r.empty()) {
        if (required) {
            Mensaje("Debe especificar el rnc");
            return false;
        }
        return true;
    }
    if (with_prefix) {
        if (!Existe_Pais(vb::Trim(vb::Left(r, 2)))) {
            Mensaje("Debe especificar el país del rnc en los 2 primeros caracteres");
            return false;
        }
    } else {
        if (!Solo_Cifras(r)) {
            Mensaje("El rnc solo debe contener números");
            return false;
        }
        if (r.size() != 9) {
            Mensaje("La longitud del rnc es incorrecto");
            return false;
        }
    }
    if (!test_digit) return true;
    // A number whose first eight characters are not digits (a foreign number)
    // cannot carry our check digit: it counts as not matching.
    bool coincide = false;
    try {
        std::string ocho = vb::Left(r, 8);
        int16_t modulo = static_cast<int16_t>(method + 9);
        coincide = Digito_RNC(ocho, modulo) == vb::Right(r, 1);
    } catch (const vb::Error&) {
        coincide = false;
    }
    if (coincide) return true;
    if (Select_Existe("SELECT RNC FROM GE_RNCI WHERE RNC = '" + Comillas(r) + "'")) return true;
    Mensaje("El dígito verificador del rnc no coincide");
    return false;
}

bool Valida_Pasaporte(std::string_view text, bool required1, bool required2) {
    if (vb::Trim(text).empty()) {
        if (required1 || required2) {
            Mensaje("Debe especificar el pasaporte");
            return false;
        }
        return true;
    }
    if (!Existe_Pais(vb::Trim(vb::Left(text, 2)))) {
        Mensaje("Debe especificar el país del pasaporte en los 2 primeros caracteres");
        return false;
    }
    if (vb::Len(text) <= 2) {
        Mensaje("La longitud del Pasaporte es incorrecta");
        return false;
    }
    return true;
}

std::string Cedula_SinMascara(std::string_view text) {
    if (text == Mascara_Cedula) return {};
    return std::string(text);
}

std::string Cedula_ConMascara(const vb::Variant& value) {
    if (LVelm::Valor_Texto(value, true).empty()) return std::string(Mascara_Cedula);
    return LVelm::Valor_Texto(value);
}

// Process-wide for the program's life; never destroyed, so that no register
// connection is closed after the engine has shut down at exit.
ado::Connection& Conexion_Padron() {
    static ado::Connection* con = new ado::Connection();
    return *con;
}

ado::Connection& Conexion_Fotos_Padron() {
    static ado::Connection* con = new ado::Connection();
    return *con;
}

void Conecta_Padron() {
    Conexion_Fotos_Padron() = ado::Connection::New();
    Conexion_Padron() = ado::Connection::New();
    if (Sesion::Base_Datos_Fotos_Padron.empty() || Sesion::Servidor_Padron.empty()) return;
    auto abre = [](ado::Connection& con, const std::string& base) {
        bool abierta = false;
        Protege("Conecta_Padron", [&] {
            abierta = Conecta_Base(con, base, Sesion::Servidor_Padron, true, Sesion::Usuario_Padron,
                                   Sesion::Clave_Padron);
        });
        if (!abierta) {
            Mensaje("No se pudo lograr la conexión para las fotos del padrón. " + Sesion::Servidor_Padron + "." +
                    base);
        }
        return abierta;
    };
    if (!abre(Conexion_Fotos_Padron(), Sesion::Base_Datos_Fotos_Padron)) return;
    abre(Conexion_Padron(), Sesion::Base_Datos_Padron);
}

}  // namespace Rutinas

namespace LVelm {

std::string Valor_Cedula(const vb::Variant& value, bool mask_when_empty, bool empty_when_mask) {
    std::string t = Valor_Texto(value, true);
    if (t.empty() && mask_when_empty) return std::string(Rutinas::Mascara_Cedula);
    if (t == Rutinas::Mascara_Cedula && empty_when_mask) return {};
    return t;
}

bool Existe_Cedula(std::string_view cedula, const vb::Variant&) {
    std::string c(cedula);
    std::string sql = "SELECT MUN_CED FROM CEDULADOS WHERE MUN_CED = '" + Comillas(vb::Mid(c, 1, 3)) +
                      "' AND SEQ_CED = '" + Comillas(vb::Mid(c, 4, 7)) + "' AND VER_CED = '" +
                      Comillas(vb::Mid(c, 11, 1)) + "'";
    return Existe_En_Registro(Sesion::Base_Datos_Padron, Sesion::Servidor_Padron, Sesion::Usuario_Padron,
                              Sesion::Clave_Padron, sql);
}

bool Existe_RNC(std::string_view number, const vb::Variant&) {
    std::string sql = "SELECT RNCEMPR FROM DGII_RNC WHERE RNCEMPR = '" + Comillas(number) + "'";
    return Existe_En_Registro(Sesion::Base_Datos_Impuestos, Sesion::Servidor_Impuestos, {}, {}, sql);
}

}  // namespace LVelm
