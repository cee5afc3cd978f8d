#pragma once
// A list of a demonstrative as the companion program exported it: its items in
// import order, read-only, each with the item number the companion program gave
// it (unique within its list). The items belong to the store.
#include <vector>

#include "model/Colecao.hpp"

namespace orva {

template <class T>
class ColecaoPorNumeroItem : public Colecao<const T> {
public:
    using Colecao<const T>::Colecao;

    // The first item with that number, scanning from the first; nothing when no
    // item has it.
    const T* porNumeroItem(int numero) const {
        for (const T* item : this->itens_)
            if (item->numeroItem() == numero) return item;
        return nullptr;
    }
};

}  // namespace orva
