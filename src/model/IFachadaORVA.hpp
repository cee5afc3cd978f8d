#pragma once
// The one door to the returns. The user interface, printing, imports, the
// delivery files and orvacli never touch a registry or a store: they ask the
// facade, which forwards each operation to one controller, and the controller to
// one registry (or to the table registry). Every operation that concerns a
// return takes its identity first. Lists are handed out as shared collections
// that the caller releases; entities handed out belong to the store's open
// return. Nothing is cached here: every figure is recomputed when asked for.
//
// The operations are grouped by area, one interface per area in a header of
// its own (model/Fachada<Area>.hpp); this door hands out each area. A caller
// includes this header and the areas it uses, so that an operation added to
// one area concerns only the callers of that area.
//
// The facade itself is built with the whole model by the program's factory
// (fachada/FabricaORVA.hpp); the areas know the tax computation and the
// demonstratives only by name, so the model library depends on neither.
#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaAtividadeRural;
class IFachadaBens;
class IFachadaDeclaracoes;
class IFachadaDeducoes;
class IFachadaExplicacoes;
class IFachadaGanhosCapital;
class IFachadaIdentificacao;
class IFachadaRendaVariavel;
class IFachadaRendimentos;
class IFachadaResumos;
class IFachadaTabelas;
class IFachadaVariacaoCambial;

class IFachadaORVA {
public:
    virtual ~IFachadaORVA() = default;

    // The returns in the store and the life cycle of one return.
    virtual IFachadaDeclaracoes& declaracoes() = 0;
    // The taxpayer, the spouse and the estate administrator.
    virtual IFachadaIdentificacao& identificacao() = 0;
    // The reference tables.
    virtual IFachadaTabelas& tabelas() = 0;
    // The summaries of the tax computation.
    virtual IFachadaResumos& resumos() = 0;
    // Income of every kind.
    virtual IFachadaRendimentos& rendimentos() = 0;
    // Dependents, alimony recipients, payments and donations.
    virtual IFachadaDeducoes& deducoes() = 0;
    // Assets and debts.
    virtual IFachadaBens& bens() = 0;
    // The supplementary demonstratives.
    virtual IFachadaAtividadeRural& atividadeRural() = 0;
    virtual IFachadaGanhosCapital& ganhosCapital() = 0;
    virtual IFachadaVariacaoCambial& variacaoCambial() = 0;
    virtual IFachadaRendaVariavel& rendaVariavel() = 0;
    // How each figure of the result was computed.
    virtual IFachadaExplicacoes& explicacoes() = 0;
};

}  // namespace orva
