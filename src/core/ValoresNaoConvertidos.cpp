/*
 * Keeps a static pointer to the innermost live collector: each constructor saves it and takes its
 * place, each destructor restores it, so collectors must end in reverse order of creation.
 */
#include "core/ValoresNaoConvertidos.hpp"

namespace orva {

namespace {

ValoresNaoConvertidos*& ouvinte() {
    static ValoresNaoConvertidos* atual = nullptr;
    return atual;
}

}  // namespace

ValoresNaoConvertidos::ValoresNaoConvertidos() : anterior_(ouvinte()) { ouvinte() = this; }

ValoresNaoConvertidos::~ValoresNaoConvertidos() { ouvinte() = anterior_; }

void ValoresNaoConvertidos::registrar(std::string_view elemento, std::string_view atributo, std::string_view texto) {
    if (ValoresNaoConvertidos* atual = ouvinte())
        atual->valores_.push_back({std::string(elemento), std::string(atributo), std::string(texto)});
}

}  // namespace orva
