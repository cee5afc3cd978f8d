#pragma once
// What a return asks of its foreign-currency capital-gains demonstrative: the
// totals it carries to exempt and exclusively taxed income, the tax on the
// gains, and saving and loading it. The demonstrative is imported whole and
// takes no part in the verification. Until its registry is handed to the
// return, MoedaEstrangeiraVazia answers for it.

namespace orva {

class IdDeclaracao;

class IDemonstrativoMoedaEstrangeira {
  public:
    virtual ~IDemonstrativoMoedaEstrangeira() = default;

    // "IsentoBens": exempt gain on assets, rights and investments.
    virtual double isentoBens(const IdDeclaracao& id) const = 0;
    // "ExclusivoBens": exclusively taxed gain on assets, rights and investments.
    virtual double exclusivoBens(const IdDeclaracao& id) const = 0;
    // "ExclusivoEspecie": exclusively taxed gain on currency in cash.
    virtual double exclusivoEspecie(const IdDeclaracao& id) const = 0;
    // "ImpostoBens": tax on the gains on assets.
    virtual double impostoBens(const IdDeclaracao& id) const = 0;
    // "ImpostoEspecie": tax on the gains on currency in cash.
    virtual double impostoEspecie(const IdDeclaracao& id) const = 0;

    virtual void salvar(const IdDeclaracao& id) const = 0;
    virtual void carregar(const IdDeclaracao& id) const = 0;
};

}  // namespace orva
