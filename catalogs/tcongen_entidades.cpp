// Financial entities: the banks and institutions that cheques are drawn on.
#include "catalogs/tcongen.h"

#include "ado/ado.h"
#include "catalogs/registros.h"
#include "core/errors/maneja_error.h"
#include "core/text/numeros.h"
#include "core/text/textos.h"
#include "vb/strings.h"

using namespace catalogs;

bool TConGen::Entidad_Existe(const std::string& iden, int32_t numero, int32_t& codigo, int16_t& interna,
                             const std::string& filtro) {
    if (vb::Trim(iden).empty()) return false;
    bool existe = false;
    Rutinas::Protege("Entidad_Existe", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_ENTI WHERE IDENENTI=" + Q(iden) + " AND NUMEENTI=" + N(numero) + filtro);
        if (Hay_Fila(rs)) {
            codigo = static_cast<int32_t>(LVelm::Valor_Numerico(rs("CODIENTI").Value()));
            interna = static_cast<int16_t>(LVelm::Valor_Numerico(rs("INTIENTI").Value()));
            existe = true;
        }
        Cierra(rs);
    });
    return existe;
}

bool TConGen::Entidad_Busca(int32_t codigo, std::string& iden, int32_t& numero, std::string& descripcion,
                            int16_t& interna, int16_t& sin_transito) {
    iden.clear();
    descripcion.clear();
    numero = 0;
    interna = sin_transito = 0;
    bool hallada = false;
    Rutinas::Protege("Entidad_Busca", [&] {
        ado::Recordset rs = Abre("SELECT * FROM GE_ENTI WHERE CODIENTI = " + N(codigo));
        if (Hay_Fila(rs)) {
            iden = vb::Trim(LVelm::Valor_Texto(rs("IDENENTI").Value()));
            numero = static_cast<int32_t>(LVelm::Valor_Numerico(rs("NUMEENTI").Value()));
            descripcion = vb::Trim(LVelm::Valor_Texto(rs("DESCENTI").Value()));
            interna = static_cast<int16_t>(LVelm::Valor_Numerico(rs("INTIENTI").Value()));
            sin_transito = static_cast<int16_t>(LVelm::Valor_Numerico(rs("ENTINOTR").Value()));
            hallada = true;
        }
        Cierra(rs);
    });
    return hallada;
}
