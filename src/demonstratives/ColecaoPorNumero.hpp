#pragma once
// A list whose rows are found by a number they carry: the month of a monthly
// ficha, the species of the herd, the country of the receipts abroad.
#include <vector>

#include "model/Colecao.hpp"

namespace orva {

template <class T, int (T::*Numero)() const>
class ColecaoPorNumero : public Colecao<T> {
  public:
    using Colecao<T>::Colecao;

    // The first row of that number, walking from the first; nothing when absent.
    T* porNumero(int numero) const {
        for (T* item : this->itens_)
            if ((item->*Numero)() == numero) return item;
        return nullptr;
    }
};

}  // namespace orva
