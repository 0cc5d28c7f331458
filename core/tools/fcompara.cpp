#include "core/tools/fcompara.h"

#include <string>
#include <vector>

#include "ado/ado.h"
#include "core/data/rutinas_datos.h"
#include "core/errors/maneja_error.h"
#include "core/errors/mensajes.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "vb/convert.h"
#include "vb/format.h"
#include "vb/strings.h"

namespace {

constexpr const char* kCopia = "DorvanCopy.dbo.";
constexpr const char* kCuentaDiferente = "PrÃ©stamo CANTIDAD DE REGISTROS DIFERENTE ";

std::string N(const vb::Variant& v) { return vb::CStr(vb::Variant(LVelm::Valor_Numerico(v))); }

std::string Texto(const vb::Variant& v) { return vb::Trim(LVelm::Valor_Texto(v)); }

ado::Recordset Abre(const std::string& sql) {
    ado::Recordset rs;
    Rutinas::Acceso_Datos(rs, sql);
    return rs;
}

int32_t Filas(ado::Recordset& rs) { return rs.Eof() ? 0 : rs.RecordCount(); }

// Both sides of one table's rows for a condition.
struct Lados {
    ado::Recordset vivo, copia;
};
Lados Abre_Lados(const std::string& tabla, const std::string& resto) {
    return {Abre("SELECT * FROM " + tabla + resto), Abre("SELECT * FROM " + std::string(kCopia) + tabla + resto)};
}

}  // namespace

Fcompara::Fcompara() : Form("Fcompara") {
    Caption("Form1");
    Label1.Caption("SIN DIFERENCIA");
    Label2.Caption("CON DIFERENCIA");
    // Each list under its label.
    forms::TabBefore(Label1, List1);
    forms::TabBefore(Label2, List2);
    forms::LabelFor(List3, "Claves comparadas");
    forms::LabelFor(List4, "Claves sin pareja o con otro número de filas");
    CmdEjecutar.Caption("Ejecutar");
    CmdEjecutar.Click = [this] { CmdEjecutar_Click(); };
}

void Fcompara::CmdEjecutar_Click() {
    Grupo_Cobro = 18404;
    Primera_Transaccion = 1728575;
    Primer_Movimiento = 1698006;
    Compara_Cuotas();
}

void Fcompara::Encabezado() {
    const std::string linea = Rutinas::Alinea_Izquierda(vb::Variant("COLUMNA"), 50) + " " +
                              Rutinas::Alinea_Izquierda(vb::Variant("REESTRUCTURADA"), 50) + " " +
                              Rutinas::Alinea_Izquierda(vb::Variant("SIN REESTRUCTURAR"), 50);
    List1.AddItem(linea);
    List2.AddItem(linea);
}

void Fcompara::Total(int32_t claves) {
    List3.AddItem("                         TOTAL PRESTAMOS  " + std::to_string(claves));
}

void Fcompara::Compara_Filas(ado::Recordset& vivo, ado::Recordset& copia, bool recortado, const vb::Variant& clave,
                             const char* columna_clave) {
    while (!vivo.Eof()) {
        const vb::Variant k = columna_clave ? vivo.Fields()(columna_clave).Value() : clave;
        for (int32_t i = 0; i < vivo.Fields().Count(); ++i) {
            const ado::Field f = vivo.Fields()(i);
            if (f.Type() == ado::adBinary) continue;
            vb::Variant a = f.Value();
            vb::Variant b = copia.Eof() ? vb::Variant(vb::Null) : copia.Fields()(i).Value();
            if (recortado && f.Type() == ado::adDBTimeStamp && !a.IsNull()) {
                a = vb::Variant(vb::Format(a, "dd/mm/yyyy"));
                if (!b.IsNull()) b = vb::Variant(vb::Format(b, "dd/mm/yyyy"));
            }
            // A Null on either side never counts as a difference.
            bool igual = true;
            if (!a.IsNull() && !b.IsNull())
                igual = recortado ? Texto(a) == Texto(b) : vb::CStr(a) == vb::CStr(b);
            const std::string linea = Rutinas::Alinea_Izquierda(vb::Variant(f.Name() + ": "), 50) +
                                      Rutinas::Alinea_Derecha(vb::Variant(Texto(a)), 50) + " " +
                                      Rutinas::Alinea_Derecha(vb::Variant(Texto(b)), 50);
            if (igual) {
                List1.AddItem(linea);
            } else {
                List2.AddItem("******CODIGO DE PRESTAMO ******= " + N(k));
                List2.AddItem(linea);
            }
        }
        vivo.MoveNext();
        if (!copia.Eof()) copia.MoveNext();
    }
}

bool Fcompara::Compara_Cuotas() {
    bool ok = false;
    Rutinas::Protege(
        "Compara_Cuotas",
        [&] {
            ok = false;
            ado::Recordset claves =
                Abre("SELECT CODIACTI, CODIPRES FROM PR_CGDE WHERE CODICOGR = " + std::to_string(Grupo_Cobro));
            for (; !claves.Eof(); claves.MoveNext()) {
                const vb::Variant prestamo = claves.Fields()("CODIPRES").Value();
                Lados l = Abre_Lados("PR_PRTA", " WHERE CODIPRES = " + N(prestamo) + " ORDER BY SECUPAGO DESC");
                if (Filas(l.vivo) != Filas(l.copia)) {
                    Rutinas::Muestra_Mensaje(kCuentaDiferente);
                    return;
                }
                List3.AddItem("PRESTAMO " + N(prestamo));
                Compara_Filas(l.vivo, l.copia, true, prestamo);
            }
            ok = true;
        },
        [&] { Rutinas::Muestra_Mensaje(Rutinas::Err().Description); });
    return ok;
}

bool Fcompara::Compara_Pasada(const char* rutina, const char* tabla, const char* columna_clave) {
    bool ok = false;
    Rutinas::Protege(
        rutina,
        [&] {
            ok = false;
            Lados l = Abre_Lados(tabla, " WHERE CODITRAN >= " + std::to_string(Primera_Transaccion) +
                                            " ORDER BY CODITRAN DESC");
            if (Filas(l.vivo) != Filas(l.copia)) {
                Rutinas::Muestra_Mensaje(kCuentaDiferente);
                return;
            }
            Compara_Filas(l.vivo, l.copia, true, vb::Variant(), columna_clave);
            ok = true;
        },
        [&] { Rutinas::Muestra_Mensaje(Rutinas::Err().Description); });
    return ok;
}

bool Fcompara::Compara_Transacciones() { return Compara_Pasada("Compara_Transacciones", "CA_TRAN", "CODIPRES"); }

bool Fcompara::Compara_Movimientos() { return Compara_Pasada("Compara_Movimientos", "CA_CMOV", "CODIORIG"); }

bool Fcompara::Compara_Claves(const Por_Clave& r) {
    bool ok = false;
    Rutinas::Protege(
        r.rutina,
        [&] {
            ok = false;
            Encabezado();
            int32_t n = 0;
            ado::Recordset claves = Abre(r.claves);
            for (; !claves.Eof(); claves.MoveNext()) {
                const vb::Variant clave = claves.Fields()(r.clave_mostrada).Value();
                const std::string nota = N(claves.Fields()(r.clave_nota).Value());
                Lados l = Abre_Lados(r.tabla, r.condicion(claves));
                const int32_t vivas = Filas(l.vivo), copias = Filas(l.copia);
                if (vivas == 0 || copias == 0) {
                    if (r.ausente == Ausente::Mensaje) Rutinas::Muestra_Mensaje("Reest PrÃ©stamo no estÃ¡ " + nota);
                    else if (r.ausente == Ausente::Nota)
                        List4.AddItem((vivas == 0 ? "Reest Asientos de transacciÃ³n no estÃ¡ "
                                                  : "Asientos de transacciÃ³n no estÃ¡ ") +
                                      nota);
                    continue;
                }
                if (vivas != copias) {
                    if (r.ausente == Ausente::Nota) List4.AddItem(kCuentaDiferente + nota);
                    else Rutinas::Muestra_Mensaje(kCuentaDiferente + nota);
                    continue;
                }
                List3.AddItem("PRESTAMO " + N(clave));
                ++n;
                Compara_Filas(l.vivo, l.copia, false, clave);
            }
            Total(n);
            ok = true;
        },
        [&] { Rutinas::Muestra_Mensaje(Rutinas::Err().Description); });
    return ok;
}

bool Fcompara::Compara_Actividades() {
    return Compara_Claves({"Compara_Actividades",
                           "SELECT CODIACTI, CODIPRES FROM PR_CGDE WHERE CODICOGR = " + std::to_string(Grupo_Cobro),
                           "PR_ACRE", Ausente::Salta, "CODIPRES", "CODIPRES", [](ado::Recordset& k) {
                               return " WHERE CODIACTI = " + N(k.Fields()("CODIACTI").Value());
                           }});
}

bool Fcompara::Compara_Devengos() {
    return Compara_Claves({"Compara_Devengos",
                           "SELECT CODIPRES FROM PR_CGDE WHERE CODICOGR = " + std::to_string(Grupo_Cobro), "PR_DEVE",
                           Ausente::Mensaje, "CODIPRES", "CODIPRES", [](ado::Recordset& k) {
                               return " WHERE CODIPRES = " + N(k.Fields()("CODIPRES").Value());
                           }});
}

bool Fcompara::Compara_Desglose() {
    return Compara_Claves({"Compara_Desglose",
                           "SELECT CODICMOV FROM CA_CMOV WHERE CODICMOV >= " + std::to_string(Primer_Movimiento) +
                               " ORDER BY CODITRAN DESC",
                           "CA_CDEF", Ausente::Nota, "CODICMOV", "CODICMOV", [](ado::Recordset& k) {
                               return " WHERE CODICMOV = " + N(k.Fields()("CODICMOV").Value());
                           }});
}

bool Fcompara::Compara_Asientos() {
    // Both sides take the transaction's entries from the live database.
    return Compara_Claves({"Compara_Asientos",
                           "SELECT CODIPRES, CODITRAN FROM CA_TRAN WHERE CODITRAN >= " +
                               std::to_string(Primera_Transaccion) + " ORDER BY CODITRAN DESC",
                           "CA_ASIS", Ausente::Nota, "CODIPRES", "CODITRAN", [](ado::Recordset& k) {
                               return " WHERE CODIASIE IN (SELECT CODIASIE FROM CA_ASIE WHERE CODITRAN = " +
                                      N(k.Fields()("CODITRAN").Value()) + ")";
                           }});
}

namespace Herramientas {
void Registra_Fcompara() { forms::Register<Fcompara>("Fcompara"); }
}  // namespace Herramientas
