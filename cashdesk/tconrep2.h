#pragma once
// Printing of the cash desk's receipts through the shared report control:
// the report file chosen for the receipt's kind, the branch's receipt prefix
// and the box's own report, the heading formulas (time, company, branch
// address and telephone), the selection of the receipt's rows in the report
// database's work tables by the work number, then the destination (report
// window, or the printer with 1), the copies and the printer.
//
// Results: true once the report has been started. Errors go to the shared
// handler under the method's name; leave → false. A missing report file is
// reported by the report run itself.
#include <cstdint>
#include <string>

namespace forms { class Form; }

class TConRep2 {
public:
    // The receipt of a loan activity: the collection ("CO") from the loan
    // receipt rows TPRRECI with the payment form's, the caller's and the
    // box's report in rising priority; "RV"/"RE"; credit and debit notes
    // ("NC", "ND") at the cash desk (`lugar` "CAJA") or elsewhere; any other
    // kind prints the default receipt from TCAMOVI. The two amounts are not
    // used. A portfolio characteristic above 0 prints under its own header
    // where it has one.
    bool Rep_Recibo_Prestamo(const std::string& cliente, const std::string& tipo, int32_t maquina,
                             const std::string& impresora, int16_t destino, double monto, double monto2,
                             const std::string& notas, const std::string& titulo, const std::string& lugar,
                             bool actividad_cobro, const std::string& reporte, int32_t prestamo, int32_t caja,
                             int32_t copias, forms::Form& ventana, int32_t caracteristica = 0);

    // The receipt of a service or box movement by service kind ("M", "C",
    // "CA", "FO", "RC", "F", "R", "I" exchange, "S" cheque request; any other
    // the service receipt). A kind "S" then prints the cheque request of the
    // bank operation.
    bool Rep_Recibo_Servicios(const std::string& cliente, const std::string& tipo, int32_t maquina,
                              const std::string& impresora, int16_t destino, double monto,
                              const std::string& referencia, bool desglose_mostrado, const std::string& operacion,
                              const std::string& titulo, int32_t caja, int32_t copias, forms::Form& ventana,
                              int32_t operacion_banco = 0);

    // The receipt of a savings, contribution or debit account movement;
    // "CAJA=1" for a deposit ("DE") or a receipt ("RV"). The amount is not used.
    bool Rep_Recibo_AhAp(const std::string& cliente, const std::string& tipo, int32_t maquina,
                         const std::string& impresora, int16_t destino, double monto, const std::string& referencia,
                         const std::string& titulo, int32_t caja, int32_t copias, forms::Form& ventana);

    // A miscellaneous income receipt, or with `egreso` an expense receipt.
    bool Rep_Recibo_Varios(const std::string& cliente, int32_t maquina, const std::string& impresora,
                           int16_t destino, const std::string& titulo, bool egreso, int32_t caja, int32_t copias,
                           forms::Form& ventana);

    // The request of the cheques of a bank operation, after the user's
    // confirmation; nothing for operation 0. False when not printed.
    bool Imprime_Solicitud(int32_t operacion);
};
