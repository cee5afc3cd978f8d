#pragma once
// The variable income of a return whose demonstrative registry is not given:
// nothing filled, every total zero, no issue.
#include "model/IDemonstrativoRendaVariavel.hpp"

namespace orva {

class RendaVariavelVazia final : public IDemonstrativoRendaVariavel {
  public:
    static const RendaVariavelVazia& instancia() {
        static const RendaVariavelVazia vazia;
        return vazia;
    }

    double ganhosLiquidosExclusivos(const IdDeclaracao&) const override { return 0.0; }
    double totalImpostoPago(const IdDeclaracao&) const override { return 0.0; }
    void verificarPendencias(const IdDeclaracao&, ListaPendencias&) const override {}
    void salvar(const IdDeclaracao&) const override {}
    void carregar(const IdDeclaracao&) const override {}
};

}  // namespace orva
