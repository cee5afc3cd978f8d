#pragma once
// What a return asks of its capital-gains demonstrative: the totals it carries
// to exempt and exclusively taxed income, the tax paid on the gains, and saving
// and loading it. The demonstrative is imported whole and takes no part in the
// verification. Until its registry is handed to the return, GanhosCapitalVazio
// answers for it.

namespace orva {

class IdDeclaracao;

class IDemonstrativoGanhosCapital {
  public:
    virtual ~IDemonstrativoGanhosCapital() = default;

    // "TotalExclusivo": gains taxed exclusively.
    virtual double totalExclusivo(const IdDeclaracao& id) const = 0;
    // "TotalPequenoValor": exempt gains on small-value assets.
    virtual double totalPequenoValor(const IdDeclaracao& id) const = 0;
    // "TotalUnicoImovel": exempt gain on the sole property.
    virtual double totalUnicoImovel(const IdDeclaracao& id) const = 0;
    // "TotalReducao": exempt reduction on other real estate.
    virtual double totalReducao(const IdDeclaracao& id) const = 0;
    // "TotalImpostoPago": tax paid on the gains (information only).
    virtual double totalImpostoPago(const IdDeclaracao& id) const = 0;

    virtual void salvar(const IdDeclaracao& id) const = 0;
    virtual void carregar(const IdDeclaracao& id) const = 0;
};

}  // namespace orva
