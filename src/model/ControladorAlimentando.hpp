#pragma once
// Forwards the alimony recipients of a return: the list (removal releases the
// payments of code "03" that name the recipient), finding by key, a new
// recipient, and their number in a complete return, for which it asks the
// catalogue the return's model.
#include "model/Alimentando.hpp"
#include "model/CadastroAlimentandos.hpp"
#include "model/ColecaoAlimentandos.hpp"
#include "model/ControladorLista.hpp"

namespace orva {

class CadastroDeclaracoes;

class ControladorAlimentando : public ControladorLista<CadastroAlimentandos, Alimentando, ColecaoAlimentandos> {
public:
    // The catalogue belongs to the catalogue's controller and must outlive this one.
    ControladorAlimentando(std::unique_ptr<CadastroAlimentandos> cadastro, CadastroDeclaracoes& declaracoes);

    Alimentando* porChave(const IdDeclaracao& id, int chave) const;
    std::unique_ptr<Alimentando> novo(const IdDeclaracao& id) const;
    // The recipients of a complete return; 0 for a simplified one, which has none.
    int quantidade(const IdDeclaracao& id) const;

private:
    CadastroDeclaracoes& declaracoes_;
};

}  // namespace orva
