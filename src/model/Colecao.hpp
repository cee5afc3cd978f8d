#pragma once
// The protocol that every collection of the model answers: first, last, next
// after an item, previous before an item, whether an item has a next or a
// previous one, count, the index of an item and the item at an index. Next and
// previous answer nothing (nullptr) at the ends or for an item not in the
// sequence; first and last answer nothing for an empty sequence.
//
// A collection is a view: the items belong to the ficha's store (the repository's
// master list) and live while the return is open. Collections are handed out as
// std::shared_ptr and released with their last reference.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace orva {

template <class T>
class Colecao {
public:
    Colecao() = default;
    explicit Colecao(std::vector<T*> itens) : itens_(std::move(itens)) {}
    virtual ~Colecao() = default;

    T* primeiro() const { return itens_.empty() ? nullptr : itens_.front(); }
    T* ultimo() const { return itens_.empty() ? nullptr : itens_.back(); }
    T* proximo(const T* item) const {
        const int i = indice(item);
        return (i < 0 || i + 1 >= contar()) ? nullptr : itens_[static_cast<std::size_t>(i + 1)];
    }
    T* anterior(const T* item) const {
        const int i = indice(item);
        return i <= 0 ? nullptr : itens_[static_cast<std::size_t>(i - 1)];
    }
    bool temProximo(const T* item) const { return proximo(item) != nullptr; }
    bool temAnterior(const T* item) const { return anterior(item) != nullptr; }
    int contar() const { return static_cast<int>(itens_.size()); }
    bool vazia() const { return itens_.empty(); }

    // Index from 0, or -1 when the item is not in the sequence.
    int indice(const T* item) const {
        const auto it = std::find(itens_.begin(), itens_.end(), item);
        return it == itens_.end() ? -1 : static_cast<int>(it - itens_.begin());
    }
    T* item(int indice) const {
        return (indice < 0 || indice >= contar()) ? nullptr : itens_[static_cast<std::size_t>(indice)];
    }

    // Range-for over the items in the collection's order.
    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }
    const std::vector<T*>& itens() const { return itens_; }

protected:
    std::vector<T*> itens_;
};

}  // namespace orva
