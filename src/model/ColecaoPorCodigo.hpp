#pragma once
// A list whose items carry a code of a reference table and can be found by it:
// nothing for an empty list, else the first item of that code, else a failure
// whose message names the kind of item and the code.
#include <string>
#include <string_view>
#include <vector>

#include "core/Excecoes.hpp"
#include "model/Colecao.hpp"

namespace orva {

template <class T>
class ColecaoPorCodigo : public Colecao<T> {
public:
    using Colecao<T>::Colecao;

protected:
    // The failure reads inicio + code + fim ("Bem com código " 21 " não encontrado.").
    T* procurarCodigo(const std::string& codigo, std::string_view inicio, std::string_view fim) const {
        if (this->vazia()) return nullptr;
        for (T* item : this->itens_)
            if (item->codigo() == codigo) return item;
        throw Eorva(std::string(inicio) + codigo + std::string(fim));
    }
};

}  // namespace orva
