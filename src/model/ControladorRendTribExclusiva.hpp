#pragma once
// Forwards the exclusively taxed income of a return and saving it. The record
// carries amounts over from other fichas (the 13th salaries of the income from
// legal entities, the capital-gains and foreign-currency transports, the net
// gains of the variable income): each time
// it is handed out it is tied to them for the open return, so whoever reads it
// sees the amounts of the moment.
#include <memory>

#include "model/CadastroRendTribExclusiva.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva {

class CadastroDeclaracoes;
class CadastroRendPJ;
class IDemonstrativoGanhosCapital;
class IDemonstrativoMoedaEstrangeira;
class IDemonstrativoRendaVariavel;

class ControladorRendTribExclusiva {
public:
    // Everything borrowed belongs to the facade's other controllers and must
    // outlive this one.
    ControladorRendTribExclusiva(std::unique_ptr<CadastroRendTribExclusiva> cadastro, CadastroDeclaracoes& declaracoes,
                                 const CadastroRendPJ& rendPJ, const IDemonstrativoGanhosCapital& ganhosCapital,
                                 const IDemonstrativoMoedaEstrangeira& moedaEstrangeira,
                                 const IDemonstrativoRendaVariavel& rendaVariavel);

    RendTribExclusiva& recuperar(const IdDeclaracao& id) const;
    void salvar(const IdDeclaracao& id) const;

    CadastroRendTribExclusiva& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroRendTribExclusiva> cadastro_;
    CadastroDeclaracoes& declaracoes_;
    const CadastroRendPJ& rendPJ_;
    const IDemonstrativoGanhosCapital& ganhosCapital_;
    const IDemonstrativoMoedaEstrangeira& moedaEstrangeira_;
    const IDemonstrativoRendaVariavel& rendaVariavel_;
};

}  // namespace orva
