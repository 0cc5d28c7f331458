#include "core/text/cuentas.h"

#include <algorithm>
#include <cstdio>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/data/sesion.h"
#include "core/identity/identidad.h"
#include "core/text/numeros.h"
#include "forms/controls.h"
#include "vb/strings.h"

namespace {

bool Solo_Cifras(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The "000…" picture: a number written with at least `ancho` digits; a text
// that is not a number is left as typed.
std::string Con_Ceros(std::string_view t, size_t ancho) {
    if (!Solo_Cifras(t)) return std::string(t);
    size_t p = t.find_first_not_of('0');
    std::string r = p == std::string_view::npos ? std::string() : std::string(t.substr(p));
    if (r.size() < ancho) r.insert(0, ancho - r.size(), '0');
    return r;
}

void Rellena(forms::TextBox& caja, size_t ancho) {
    if (!caja.Text().empty()) caja.Text(Con_Ceros(caja.Text(), ancho));
}

}  // namespace

namespace LVelm {

void Coloca_Campos_Cuenta(forms::TextBox& branch, forms::TextBox& district, forms::TextBox& type,
                          forms::TextBox& account, forms::TextBox& digit) {
    district.Visible(false);
    type.Visible(false);
    account.Left(branch.Left() + branch.Width());
    if (Sesion::Tipo_Sistema == 1) {
        district.Left(branch.Left() + branch.Width());
        type.Left(district.Left() + district.Width());
        account.Left(type.Left() + type.Width());
        district.Visible(true);
        type.Visible(true);
    }
    digit.Left(account.Left() + account.Width());
    branch.MaxLength(3);
    district.MaxLength(3);
    type.MaxLength(1);
    account.MaxLength(6);
    digit.MaxLength(1);
}

std::string Forma_CodCliente(std::string_view, std::string_view branch_identifier) {
    std::string b(branch_identifier);
    ado::Recordset rs = ado::Recordset::New();
    Rutinas::Acceso_Datos(rs, "SELECT MAX(IDENCLIE) AS IDENCLIE FROM GE_CLIE WHERE LEFT(IDENCLIE," +
                                  std::to_string(vb::Len(b)) + ") = '" +
                                  Rutinas::Duplica_Comillas(std::string_view(b)) + "'");
    double secuencia = 1;
    if (rs.State() == ado::adStateOpen) {
        if (!rs.Eof()) {
            vb::Variant maximo = rs.Fields()["IDENCLIE"].Value();
            if (!maximo.IsNull()) secuencia = Rutinas::Lectura_Numero(vb::Right(Valor_Texto(maximo), 7)) + 1;
        }
        rs.Close();
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%07.0f", secuencia);
    return vb::Right("000" + b, 3) + buf;
}

std::string Forma_Direccion(std::string_view street, std::string_view number, std::string_view building,
                            int32_t floor, std::string_view apartment, std::string_view neighbourhood,
                            std::string_view sector, std::string_view municipal_district,
                            std::string_view municipality, std::string_view province) {
    std::string r = "Calle " + std::string(street);
    auto parte = [&](const char* rotulo, std::string_view v) {
        if (!v.empty()) r += std::string(rotulo) + std::string(v);
    };
    parte(", No. ", number);
    parte(", Edificio ", building);
    if (floor != 0) r += ", Piso " + std::to_string(floor);
    parte(", Apt. ", apartment);
    parte(", Ensanche ", neighbourhood);
    parte(", Sector ", sector);
    parte(", D.M. ", municipal_district);
    parte(", Muni. ", municipality);
    parte(", Prov. ", province);
    return r;
}

}  // namespace LVelm

namespace Rutinas {

std::string Compone_Cuenta(forms::TextBox& branch, forms::TextBox& district, forms::TextBox& type,
                           forms::TextBox& account, forms::TextBox& digit, std::string_view) {
    const bool catorce = Sesion::Tipo_Sistema == 1;
    Rellena(branch, 3);
    Rellena(account, 6);
    if (catorce) Rellena(district, 3);
    std::string numero = branch.Text();
    if (catorce) numero += district.Text() + type.Text();
    numero += account.Text();
    if (digit.Text().empty() && !branch.Text().empty() && !account.Text().empty()) {
        digit.Text(Digito_Verificador(numero, 0));
        numero += digit.Text();
    } else {
        numero += digit.Text();
    }
    return numero;
}

void Descompone_Cuenta(std::string_view number, forms::TextBox& branch, forms::TextBox& district,
                       forms::TextBox& type, forms::TextBox& account, forms::TextBox& digit) {
    branch.Text(Con_Ceros(vb::Mid(number, 1, 3), 3));
    district.Text(district.Visible() ? Con_Ceros(vb::Mid(number, 4, 3), 3) : std::string());
    type.Text(type.Visible() ? Con_Ceros(vb::Mid(number, 7, 1), 1) : std::string());
    account.Text(Con_Ceros(vb::Left(vb::Right(number, 7), 6), 6));
    digit.Text(digit.Visible() ? Con_Ceros(vb::Right(number, 1), 1) : std::string());
}

std::string Formato_Cuenta(std::string_view number) {
    if (Sesion::Tipo_Sistema == 1)
        return vb::Mid(number, 1, 3) + "-" + vb::Mid(number, 4, 3) + "-" + vb::Left(vb::Right(number, 8), 7) + "-" +
               vb::Right(number, 1);
    return vb::Mid(number, 1, 3) + "-" + vb::Left(vb::Right(number, 7), 6) + "-" + vb::Right(number, 1);
}

std::string Compone_CodigoCliente(forms::TextBox& branch, forms::TextBox& customer) {
    Rellena(branch, 3);
    Rellena(customer, 7);
    return branch.Text() + "-" + customer.Text();
}

int16_t Verifica_Cedula(std::string_view text, int16_t method) {
    std::string c;
    for (char ch : vb::Trim(text))
        if (ch != '-' && ch != '_') c += ch;
    if (c.empty()) return 1;
    if (!Solo_Cifras(c)) return 2;
    if (c.size() != 11) return 3;
    if (Digito_Verificador(c.substr(0, 10), method) != c.substr(10, 1)) return 4;
    return 0;
}

}  // namespace Rutinas
