#include "core/ui/listas.h"

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "forms/lists.h"
#include "vb/strings.h"

namespace {

std::string Tramo(const std::string& item, int32_t start, int32_t length) {
    if (start < 1) start = 1;
    return vb::Mid(item, start, length);
}

const char* const Dias[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
const char* const Meses[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

}  // namespace

namespace Rutinas {

void Busca_ItemLista(const vb::Variant& value, forms::ListControl& list, int32_t& start, int32_t& length) {
    if (value.IsNull()) return;
    if (start <= 0) start = 41;
    if (length <= 0) length = 10;
    double buscado = LVelm::Valor_Numerico(value);
    for (int32_t i = 0, n = list.ListCount(); i < n; ++i) {
        if (Lectura_Numero(Tramo(list.List(i), start, length)) == buscado) {
            list.ListIndex(i);
            return;
        }
    }
}

void Busca_ItemCombo(const vb::Variant& value, forms::ListControl& combo, int32_t& start, int32_t& length) {
    if (value.IsNull()) return;
    if (start <= 0) start = 1;
    if (length <= 0) length = 1;
    std::string buscado = vb::UCase(vb::Trim(Como_Texto(value)));
    for (int32_t i = 0, n = combo.ListCount(); i < n; ++i) {
        if (vb::UCase(vb::Trim(Tramo(combo.List(i), start, length))) == buscado) {
            combo.ListIndex(i);
            return;
        }
    }
}

bool Busca_ItemTexto(forms::ListControl& list, std::string_view value, int32_t start, int32_t length) {
    for (int32_t i = 0, n = list.ListCount(); i < n; ++i) {
        if (vb::Trim(Tramo(list.List(i), start, length)) == value) {
            list.ListIndex(i);
            return true;
        }
    }
    return false;
}

void Copia_Lista(forms::ListControl& source, forms::ListControl& target, int16_t copy_selection) {
    target.Clear();
    auto* origen = dynamic_cast<forms::ListBox*>(&source);
    auto* destino = dynamic_cast<forms::ListBox*>(&target);
    for (int32_t i = 0, n = source.ListCount(); i < n; ++i) {
        target.AddItem(source.List(i));
        if (copy_selection == 1 && origen && destino) destino->Selected(target.NewIndex(), origen->Selected(i));
    }
}

double Suma_Lista(forms::ListControl& list, int16_t only_selected, int32_t start, int32_t length) {
    auto* lista = dynamic_cast<forms::ListBox*>(&list);
    double suma = 0;
    for (int32_t i = 0, n = list.ListCount(); i < n; ++i) {
        if (only_selected != 0 && !(lista && lista->Selected(i))) continue;
        suma += Lectura_Numero(Tramo(list.List(i), start, length));
    }
    return suma;
}

void Selecciona_Todos(forms::ListBox& list) {
    if (list.Tag() == "*") return;
    list.Tag("*");
    int32_t a = list.ListIndex();
    int32_t arriba = list.TopIndex();
    if (a < 0) {
        list.Tag("");
        return;
    }
    int32_t n = list.ListCount();
    if (a == 0) {
        bool todos = list.Selected(0);
        for (int32_t i = 1; i < n; ++i) list.Selected(i, todos);
    } else if (list.Selected(a)) {
        list.Selected(0, true);
        for (int32_t i = 1; i < n; ++i) {
            if (!list.Selected(i)) {
                list.Selected(0, false);
                break;
            }
        }
    } else if (n > 0) {
        list.Selected(0, false);
    }
    list.TopIndex(arriba);
    list.ListIndex(a);
    list.Tag("");
}

bool Valida_ListaSelect(forms::ListBox& list, std::string_view message, int16_t show) {
    bool alguno = false;
    Protege("Valida_ListaSelect", [&] {
        for (int32_t i = 0, n = list.ListCount(); i < n; ++i) {
            if (list.Selected(i)) {
                alguno = true;
                return;
            }
        }
        if (!message.empty() && show == -1) Muestra_Mensaje(message);
    });
    return alguno;
}

void Carga_DiasSemana(forms::ListControl& list) {
    list.Clear();
    for (const char* d : Dias) list.AddItem(d);
}

void Carga_Meses(forms::ListControl& list) {
    list.Clear();
    for (const char* m : Meses) list.AddItem(m);
}

}  // namespace Rutinas

namespace LVelm {

void Carga_EstadoCivil(forms::ComboBox& combo, int16_t add_first, std::string_view first_text) {
    combo.Clear();
    if (add_first != 0) combo.AddItem(std::string(first_text));
    static const char* const estados[][2] = {
        {"Soltero", "S"}, {"Casado", "C"}, {"Unión Consensual", "U"}, {"Divorciado", "D"}, {"Viudo", "V"}};
    for (const auto& e : estados) combo.AddItem(Rutinas::Alinea_Izquierda(e[0], 40) + e[1]);
    if (combo.ListCount() > 0) combo.ListIndex(0);
}

bool Carga_Datos(int32_t company, int32_t branch, std::string_view table, std::string_view description_column,
                 std::string_view code_column, std::string_view filter_column, int32_t filter_value, int16_t width,
                 forms::ComboBox& combo, std::string_view tail) {
    combo.Clear();
    std::string sql = "SELECT " + std::string(code_column) + "," + std::string(description_column) + " FROM " +
                      std::string(table) + " WHERE CODIEMPR=" + std::to_string(company) +
                      " AND CODISUCU=" + std::to_string(branch);
    if (!filter_column.empty()) sql += " AND " + std::string(filter_column) + "=" + std::to_string(filter_value);
    sql += std::string(tail);
    ado::Recordset rs = ado::Recordset::New();
    bool abierto = Rutinas::Protege("Carga_Datos", [&] { Rutinas::Acceso_Datos(rs, sql); });
    if (!abierto) return false;
    bool leido = Rutinas::Protege("Carga_Datos", [&] {
        // A retry starts over so that no row is added twice.
        combo.Clear();
        if (rs.State() != ado::adStateOpen) return;
        if (rs.RecordCount() > 0) rs.MoveFirst();
        while (!rs.Eof()) {
            combo.AddItem(Rutinas::Alinea_Izquierda(rs.Fields()[1].Value(), width) +
                          Rutinas::Alinea_Izquierda(rs.Fields()[0].Value(), 10));
            rs.MoveNext();
        }
        rs.Close();
    });
    return leido;
}

void Lista_Cuotas(double amount, std::string& a, std::string& b, std::string_view n) {
    const std::string K = ", " + std::string(n);
    size_t desde = 0;
    while ((desde = a.find(K, desde)) != std::string::npos) {
        size_t fin = desde + K.size();
        if (fin == a.size() || a[fin] == ',') {
            a.erase(desde, K.size());
            b += K;
            return;
        }
        desde = fin;
    }
    if (amount > 0)
        a = K + a;
    else
        b += K;
}

}  // namespace LVelm
