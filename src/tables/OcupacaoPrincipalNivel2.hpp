#pragma once
// One row of the second level of main occupations as the file gives it, before
// it is placed under its group.
#include <string>

namespace orva {

class OcupacaoPrincipalNivel2 {
public:
    OcupacaoPrincipalNivel2(std::string codigoGrupo, std::string codigo, std::string descricao);

    const std::string& codigoGrupo() const { return codigoGrupo_; }
    const std::string& codigo() const { return codigo_; }
    const std::string& descricao() const { return descricao_; }

private:
    std::string codigoGrupo_;
    std::string codigo_;
    std::string descricao_;
};

}  // namespace orva
