#pragma once
// The capital gains of a return whose demonstrative registry is not given:
// every total zero.
#include "model/IDemonstrativoGanhosCapital.hpp"

namespace orva {

class GanhosCapitalVazio final : public IDemonstrativoGanhosCapital {
  public:
    static const GanhosCapitalVazio& instancia() {
        static const GanhosCapitalVazio vazio;
        return vazio;
    }

    double totalExclusivo(const IdDeclaracao&) const override { return 0.0; }
    double totalPequenoValor(const IdDeclaracao&) const override { return 0.0; }
    double totalUnicoImovel(const IdDeclaracao&) const override { return 0.0; }
    double totalReducao(const IdDeclaracao&) const override { return 0.0; }
    double totalImpostoPago(const IdDeclaracao&) const override { return 0.0; }
    void salvar(const IdDeclaracao&) const override {}
    void carregar(const IdDeclaracao&) const override {}
};

}  // namespace orva
