#pragma once
// The window's and the frames' one door to the returns: the catalogue, the open
// return and the closing of it. The program installs the model's door at start;
// with none installed the program shows an empty catalogue and opens nothing.
#include <memory>

#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/Declaracao.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class PortaFachada {
public:
    virtual ~PortaFachada() = default;

    virtual std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() = 0;
    // The return of that identity, loaded from the store (or made empty).
    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // The store forgets its open return.
    virtual void reiniciar() = 0;

    // The installed door, or none.
    static PortaFachada* obter();
    // Installs a door for the rest of the run (or none); the caller keeps it alive.
    static void instalar(PortaFachada* porta);
};

}  // namespace orva
