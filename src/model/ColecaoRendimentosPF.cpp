/*
 * Finds a month record by a linear search over the items: the first match wins, and no match gives
 * nullptr.
 */
#include "model/ColecaoRendimentosPF.hpp"

namespace orva {

RendimentoPFExterior* ColecaoRendimentosPF::mes(int numero) const {
    for (RendimentoPFExterior* m : itens_)
        if (m->mes() == numero) return m;
    return nullptr;
}

}  // namespace orva
