/*
 * Passes the recipients' operations to the owned catalogue. It borrows the returns catalogue only
 * to read a return's model before counting.
 */
#include "model/ControladorAlimentando.hpp"

#include "model/CadastroDeclaracoes.hpp"
#include "model/Declaracao.hpp"

namespace orva {

ControladorAlimentando::ControladorAlimentando(std::unique_ptr<CadastroAlimentandos> cadastro,
                                               CadastroDeclaracoes& declaracoes)
    : ControladorLista(std::move(cadastro)), declaracoes_(declaracoes) {}

Alimentando* ControladorAlimentando::porChave(const IdDeclaracao& id, int chave) const {
    return cadastro().porChave(id, chave);
}

std::unique_ptr<Alimentando> ControladorAlimentando::novo(const IdDeclaracao& id) const {
    return cadastro().novoAlimentando(id);
}

int ControladorAlimentando::quantidade(const IdDeclaracao& id) const {
    // The return's identity decides the count. A simplified return answers 0 without consulting
    // the recipients catalogue.
    return declaracoes_.recuperarDeclaracao(id).id().completa() ? cadastro().quantidade(id) : 0;
}

}  // namespace orva
