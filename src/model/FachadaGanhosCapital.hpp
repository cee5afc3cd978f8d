/*
 * Declares the capital-gains demonstrative as three read-only shared collections, one per kind of
 * asset, plus a set of transport totals. Readers get const views. An import writes through
 * reiniciarGanhosCapital, then the overloaded incluirGanhoCapital, then salvarGanhosCapital and
 * gravarTransportesGanhoCapital, in the order the comment inside gives.
 */
#pragma once
// The demonstrative of capital gains, filled only by an import.
#include <memory>

#include "model/IdDeclaracao.hpp"

namespace orva {

class BemImovelGanhoCapital;
class BemMovelGanhoCapital;
class BemParticipacaoSocietariaGanhoCapital;
// A forward-declared template, so the collection types can be named here without their definition.
template <class T>
class ColecaoPorNumeroItem;
class TransportesGanhoCapital;

class IFachadaGanhosCapital {
  public:
    virtual ~IFachadaGanhosCapital() = default;

    virtual std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> bensImoveisGanhoCapital(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> bensMoveisGanhoCapital(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>>
    participacoesGanhoCapital(const IdDeclaracao& id) = 0;
    virtual const TransportesGanhoCapital& transportesGanhoCapital(const IdDeclaracao& id) = 0;
    virtual bool ganhosCapitalPreenchido(const IdDeclaracao& id) = 0;
    // An import starts the demonstrative afresh, includes each item, saves each
    // list and replaces the totals.
    virtual void reiniciarGanhosCapital(const IdDeclaracao& id) = 0;
    // Overload resolution on the unique_ptr's item type picks the list, and the facade takes
    // ownership of the item.
    virtual void incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual void incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual void incluirGanhoCapital(const IdDeclaracao& id,
                                     std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) = 0;
    virtual void salvarGanhosCapital(const IdDeclaracao& id) = 0;
    virtual void gravarTransportesGanhoCapital(const IdDeclaracao& id,
                                               const TransportesGanhoCapital& totais) = 0;
};

}  // namespace orva
