#pragma once
// Forwards the capital-gains demonstrative of a return: its three lists and
// carried totals, whether anything was imported, and what an import does
// (start afresh, include each item, save each list, replace the totals).
#include <memory>

#include "demonstratives/CadastroGanhosCapital.hpp"

namespace orva {

class ControladorGanhosCapital {
public:
    explicit ControladorGanhosCapital(std::unique_ptr<CadastroGanhosCapital> cadastro);

    std::shared_ptr<const ColecaoBemGanhoCapital<BemImovelGanhoCapital>> bensImoveis(const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoBemGanhoCapital<BemMovelGanhoCapital>> bensMoveis(const IdDeclaracao& id) const;
    std::shared_ptr<const ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>> participacoes(
        const IdDeclaracao& id) const;
    const TransportesGanhoCapital& transportes(const IdDeclaracao& id) const;
    bool preenchido(const IdDeclaracao& id) const;

    void reiniciar(const IdDeclaracao& id) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) const;
    void incluir(const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) const;
    void salvar(const IdDeclaracao& id) const;
    void gravarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& totais) const;

    CadastroGanhosCapital& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroGanhosCapital> cadastro_;
};

}  // namespace orva
