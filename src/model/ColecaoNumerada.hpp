#pragma once
// A list whose items get their keys from the list itself: the last order number
// handed out is kept with the list (the store writes it as "ultimoNroOrdem"),
// so that a key is never used twice within a return, even after removals.
#include <vector>

#include "model/Colecao.hpp"

namespace orva {

template <class T>
class ColecaoNumerada : public Colecao<T> {
public:
    ColecaoNumerada() = default;
    explicit ColecaoNumerada(std::vector<T*> itens, int ultimoNroOrdem = 0)
        : Colecao<T>(std::move(itens)), ultimoNroOrdem_(ultimoNroOrdem) {}

    int ultimoNroOrdem() const { return ultimoNroOrdem_; }
    void setUltimoNroOrdem(int numero) { ultimoNroOrdem_ = numero; }
    // Hands out the next key: the last order number plus one, which becomes the last.
    int proximoNroOrdem() { return ++ultimoNroOrdem_; }

    // The store refreshes the view over its items and keeps the same collection,
    // so that the last order number stays with the list.
    void substituirItens(std::vector<T*> itens) { this->itens_ = std::move(itens); }

    // The item with that key, or nothing.
    T* porChave(int chave) const {
        for (T* item : this->itens_)
            if (item->chave() == chave) return item;
        return nullptr;
    }

private:
    int ultimoNroOrdem_ = 0;
};

}  // namespace orva
