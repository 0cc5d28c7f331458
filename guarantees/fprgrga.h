#pragma once
// "Registro de Grupo de Garantía": the guarantee groups of the company, kept
// in the register window frame with nothing added. Opened from the menus of
// sibling programs (and by name), which hand in the rights code in its Tag.
#include <memory>
#include <string>

#include "guarantees/marco_registro.h"
#include "loans/tconpge.h"

class Fprgrga : public Marco_Registro {
public:
    Fprgrga();

protected:
    bool Consulta(const std::string& filtro, const std::string& orden) override;
    bool Busca(int32_t codigo, std::string& identificador) override;
    void Muestra() override;
    bool Existe(const std::string& identificador, const std::string& condicion) override;
    bool Registra(int32_t& codigo) override;
    bool Borra(int32_t codigo) override;
    bool Valida_Panta() override;

private:
    TConPge& Pge();
    std::unique_ptr<TConPge> pge_;
    std::string iden_, desc_;
};
