/*
 * Stores at most one explanation per figure, indexed by the figure's number, and lets callers read
 * one figure or all of them.
 */
#include "model/MemoriaCalculo.hpp"

#include <utility>

namespace orva {

void MemoriaCalculo::registrar(Explicacao explicacao) {
    const auto i = static_cast<std::size_t>(explicacao.figura);
    // A figure of Fim or beyond has no slot and is dropped without error.
    if (i < explicacoes_.size()) explicacoes_[i] = std::move(explicacao);
}

const Explicacao* MemoriaCalculo::explicacao(FiguraCalculo figura) const {
    const auto i = static_cast<std::size_t>(figura);
    // Null both for an out-of-range figure and for one never recorded.
    return i < explicacoes_.size() && explicacoes_[i] ? &*explicacoes_[i] : nullptr;
}

std::vector<const Explicacao*> MemoriaCalculo::todas() const {
    std::vector<const Explicacao*> lista;
    // Walking the array in index order gives the order of FiguraCalculo; the pointers refer to
    // this memory's slots.
    for (const auto& e : explicacoes_)
        if (e) lista.push_back(&*e);
    return lista;
}

}  // namespace orva
