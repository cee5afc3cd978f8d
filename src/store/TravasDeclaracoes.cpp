/*
 * Keeps at most one lock per identifier. exigir makes the folder and takes the lock only on the
 * first request, and excluirPasta drops the lock only after the folder is gone.
 */
#include "store/TravasDeclaracoes.hpp"

#include "core/PastaPrivada.hpp"
#include "core/TArqTools.hpp"

namespace orva {

void TravasDeclaracoes::exigir(const std::string& pasta, const std::string& identificador) {
    // A repeated request for a return already held returns at once, without waiting.
    if (travas_.contains(identificador)) return;
    PastaPrivada::criar(pasta);
    travas_.emplace(identificador, std::make_unique<TravaDeclaracao>(pasta, identificador, espera_));
}

bool TravasDeclaracoes::excluirPasta(const std::string& identificador) {
    const auto trava = travas_.find(identificador);
    if (trava == travas_.end()) return false;
    trava->second->removerArquivos();
    TArqTools::excluirArquivos(identificador);
    travas_.erase(trava);
    return true;
}

}  // namespace orva
