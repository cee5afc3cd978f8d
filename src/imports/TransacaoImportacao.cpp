#include "imports/TransacaoImportacao.hpp"

#include "model/IFachadaORVA.hpp"

namespace orva {

void TransacaoImportacao::executar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                   const std::function<void()>& alteracoes) {
    const bool existia = fachada.podeAbrir(id);
    try {
        alteracoes();
    } catch (...) {
        try {
            fachada.reiniciar();
            if (!existia && fachada.podeAbrir(id)) fachada.excluirDeclaracao(id);
        } catch (const std::exception&) {
            // The failure that stopped the import is the one the user must read.
        }
        throw;
    }
}

}  // namespace orva
