/*
 * Answers whether a place of a return has a property by asking the registry.
 */
#include "demonstratives/ControladorIdentificacaoAR.hpp"

namespace orva {

bool ControladorIdentificacaoAR::temImovel(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return cadastro().temImovel(id, local);
}

}  // namespace orva
