// Loan values at a date: the one way their procedures are called.
#include "loans/valores_fecha_int.h"

#include "ado/ado.h"
#include "core/data/tdatcon.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "loans/calendario_prestamo.h"
#include "vb/convert.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"

namespace loans::valores {

bool Es_Fecha(std::string_view texto) {
    int64_t s = 0;
    return Serial_Fecha(texto, s) && vb::IsDate(vb::Variant(std::string(texto)));
}

namespace {

vb::Variant Fecha_Valor(std::string_view texto) {
    return Es_Fecha(texto) ? vb::Variant(vb::CDate(vb::Variant(std::string(texto)))) : vb::Variant(vb::Null);
}

std::string Fecha_Texto(const vb::Variant& v) {
    if (v.Type() == vb::VarType::Date) return vb::Format(v, "dd/mm/yyyy");
    return LVelm::Valor_Texto(v);
}

void Copia(const Arg& a, const vb::Variant& v) {
    if (a.vuelta == Vuelta::Nada) return;
    if (a.vuelta != Vuelta::Numero && (v.IsNull() || v.IsEmpty())) return;
    const double x = LVelm::Valor_Numerico(v);
    if (auto d = std::get_if<double*>(&a.destino))
        **d = a.vuelta == Vuelta::Crudo ? x : Rutinas::Redondea(x);
    else if (auto l = std::get_if<int32_t*>(&a.destino))
        **l = vb::CLng(vb::Variant(a.vuelta == Vuelta::EnteroRedondeado ? Rutinas::Redondea(x) : x));
    else if (auto i = std::get_if<int16_t*>(&a.destino))
        **i = vb::CInt(vb::Variant(Rutinas::Redondea(x)));
    else if (auto t = std::get_if<std::string*>(&a.destino))
        **t = a.vuelta == Vuelta::FechaTexto ? Fecha_Texto(v) : LVelm::Valor_Texto(v, false);
    else if (auto w = std::get_if<vb::Variant*>(&a.destino))
        **w = a.vuelta == Vuelta::Numero ? vb::Variant(x) : vb::Variant(Fecha_Texto(v));
}

}  // namespace

Arg Entra(std::string nombre, int32_t tipo, int32_t precision, vb::Variant valor) {
    return {std::move(nombre), tipo, ado::adParamInput, precision, 0, std::move(valor), Vuelta::Nada, {}};
}
Arg Entero(std::string nombre, int32_t valor) { return Entra(std::move(nombre), ado::adInteger, 10, vb::Variant(valor)); }
Arg Switch(std::string nombre, int32_t valor) {
    return Entra(std::move(nombre), ado::adTinyInt, 3, vb::Variant(static_cast<int16_t>(valor)));
}
Arg Fecha(std::string nombre, std::string_view texto) {
    return Entra(std::move(nombre), ado::adDBDate, 0, Fecha_Valor(texto));
}
Arg Fecha_Si(std::string nombre, std::string_view texto) {
    return Entra(std::move(nombre), ado::adDBDate, 0, Es_Fecha(texto) ? Fecha_Valor(texto) : vb::Variant());
}
Arg Monto(std::string nombre, double& v, bool redondea) {
    return {std::move(nombre), ado::adDouble, ado::adParamInputOutput, 15, 0, vb::Variant(v),
            redondea ? Vuelta::Redondeado : Vuelta::Crudo, &v};
}
Arg Cuenta(std::string nombre, int32_t& v, Vuelta vuelta) {
    return {std::move(nombre), ado::adInteger, ado::adParamInputOutput, 10, 0, vb::Variant(v), vuelta, &v};
}
Arg Fecha_Sale(std::string nombre, std::string& v, bool nulo) {
    v.clear();
    return {std::move(nombre), ado::adDBDate, ado::adParamInputOutput, 0, 0,
            nulo ? vb::Variant(vb::Null) : vb::Variant(), Vuelta::FechaTexto, &v};
}

bool Ejecuta(std::string_view rutina, std::string_view procedimiento, std::vector<Arg>& args,
             ado::Connection* con) {
    bool r = false;
    Rutinas::Protege(
        rutina,
        [&] {
            ado::Connection& c = con && !con->IsNothing() ? *con : TDatCon::ConDat();
            ado::Command cmd = ado::Command::New();
            cmd.CommandText(procedimiento);
            cmd.CommandType(ado::adCmdStoredProc);
            for (const Arg& a : args) {
                ado::Parameter q = cmd.CreateParameter(a.nombre, a.tipo, a.direccion, a.tamano);
                if (a.precision > 0) q.Precision(a.precision);
                if (!a.valor.IsEmpty()) q.Value(a.valor);
                cmd.Parameters().Append(q);
            }
            cmd.ActiveConnection(c);
            cmd.CommandTimeout(340);
            c.Errors().Clear();
            cmd.Execute(ado::adExecuteNoRecords);
            if (c.Errors().Count() > 0) {
                const ado::Error e = c.Errors().Item(0);
                vb::Raise(e.Number(), e.Description(), e.Source());
            }
            for (size_t i = 0; i < args.size(); ++i)
                Copia(args[i], cmd.Parameters().Item(static_cast<int32_t>(i)).Value());
            cmd.ActiveConnection(ado::Connection());
            r = true;
        },
        [] { TDatCon::ConDat().Execute("WHILE @@TRANCOUNT>0 ROLLBACK TRANSACTION"); });
    return r;
}

}  // namespace loans::valores
