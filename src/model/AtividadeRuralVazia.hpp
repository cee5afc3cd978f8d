#pragma once
// The rural activity of a return whose demonstrative registries are not given:
// nothing filled, every result zero, no issue.
#include "model/IDemonstrativoAtividadeRural.hpp"

namespace orva {

class AtividadeRuralVazia final : public IDemonstrativoAtividadeRural {
  public:
    static const AtividadeRuralVazia& instancia() {
        static const AtividadeRuralVazia vazia;
        return vazia;
    }

    double resultadoTributavel(const IdDeclaracao&, LocalAtividadeRural) const override { return 0.0; }
    double resultadoNaoTributavel(const IdDeclaracao&, LocalAtividadeRural) const override { return 0.0; }
    bool temImovelIdentificado(const IdDeclaracao&, LocalAtividadeRural) const override { return false; }
    bool temOutraFichaPreenchida(const IdDeclaracao&, LocalAtividadeRural) const override { return false; }
    void verificarPendencias(const IdDeclaracao&, ListaPendencias&) const override {}
    void salvar(const IdDeclaracao&) const override {}
    void carregar(const IdDeclaracao&) const override {}
};

}  // namespace orva
