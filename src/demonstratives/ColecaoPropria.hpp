#pragma once
// The entries an item of a demonstrative carries (reductions by year, kinds of
// share, instalments, disposals ...), in import order. The item owns them; the
// walk over them is read-only. Entries are added only while the item is built,
// by an import or by the store.
#include <memory>
#include <vector>

#include "model/Colecao.hpp"

namespace orva {

template <class T>
class ColecaoPropria : public Colecao<const T> {
public:
    // The entry goes to the end of the list.
    void incluir(T entrada) {
        proprias_.push_back(std::make_unique<T>(std::move(entrada)));
        this->itens_.push_back(proprias_.back().get());
    }

private:
    // The entries live on the heap, so the walk's pointers survive a move of the list.
    std::vector<std::unique_ptr<T>> proprias_;
};

}  // namespace orva
