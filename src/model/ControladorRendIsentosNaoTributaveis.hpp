#pragma once
// Forwards the exempt income of a return and saving it. The record carries
// amounts over from the capital-gains and foreign-currency transports and the
// non-taxable results of the rural activity: each time
// it is handed out it is tied to them for the open return, so whoever reads it
// sees the amounts of the moment.
#include <memory>

#include "model/CadastroRendIsentosNaoTributaveis.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"

namespace orva {

class CadastroDeclaracoes;
class IDemonstrativoAtividadeRural;
class IDemonstrativoGanhosCapital;
class IDemonstrativoMoedaEstrangeira;

class ControladorRendIsentosNaoTributaveis {
public:
    // Everything borrowed belongs to the facade's other controllers and must
    // outlive this one.
    ControladorRendIsentosNaoTributaveis(std::unique_ptr<CadastroRendIsentosNaoTributaveis> cadastro,
                                         CadastroDeclaracoes& declaracoes,
                                         const IDemonstrativoGanhosCapital& ganhosCapital,
                                         const IDemonstrativoMoedaEstrangeira& moedaEstrangeira,
                                         const IDemonstrativoAtividadeRural& atividadeRural);

    RendIsentosNaoTributaveis& recuperar(const IdDeclaracao& id) const;
    void salvar(const IdDeclaracao& id) const;

    CadastroRendIsentosNaoTributaveis& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroRendIsentosNaoTributaveis> cadastro_;
    CadastroDeclaracoes& declaracoes_;
    const IDemonstrativoGanhosCapital& ganhosCapital_;
    const IDemonstrativoMoedaEstrangeira& moedaEstrangeira_;
    const IDemonstrativoAtividadeRural& atividadeRural_;
};

}  // namespace orva
