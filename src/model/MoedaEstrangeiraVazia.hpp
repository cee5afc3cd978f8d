#pragma once
// The foreign-currency gains of a return whose demonstrative registry is not
// given: every total zero.
#include "model/IDemonstrativoMoedaEstrangeira.hpp"

namespace orva {

class MoedaEstrangeiraVazia final : public IDemonstrativoMoedaEstrangeira {
  public:
    static const MoedaEstrangeiraVazia& instancia() {
        static const MoedaEstrangeiraVazia vazia;
        return vazia;
    }

    double isentoBens(const IdDeclaracao&) const override { return 0.0; }
    double exclusivoBens(const IdDeclaracao&) const override { return 0.0; }
    double exclusivoEspecie(const IdDeclaracao&) const override { return 0.0; }
    double impostoBens(const IdDeclaracao&) const override { return 0.0; }
    double impostoEspecie(const IdDeclaracao&) const override { return 0.0; }
    void salvar(const IdDeclaracao&) const override {}
    void carregar(const IdDeclaracao&) const override {}
};

}  // namespace orva
