#pragma once
// The identities of the returns in the store, in the order of its index. The
// collection owns the identities it hands out; whoever asked for the list owns
// the collection.
#include <memory>
#include <vector>

#include "model/Colecao.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

// How the lists of returns are ordered (a preference of the user).
enum class OrdemIdDeclaracoes { PorCpf, PorNome };

class ColecaoIdDeclaracoes : public Colecao<IdDeclaracao> {
public:
    ColecaoIdDeclaracoes() = default;
    explicit ColecaoIdDeclaracoes(std::vector<std::unique_ptr<IdDeclaracao>> ids);

    // The identities ordered by formatted CPF or by name, compared as text
    // without regard to letter case; the collection's own order is untouched.
    std::vector<IdDeclaracao*> ordenadas(OrdemIdDeclaracoes ordem, bool descendente) const;

private:
    std::vector<std::unique_ptr<IdDeclaracao>> ids_;
};

}  // namespace orva
