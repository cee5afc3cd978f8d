#include "imports/ImportarCarneLeao.hpp"

#include "core/TMsgErro.hpp"
#include "imports/CopiaAParte.hpp"
#include "imports/MensagensImportacao.hpp"
#include "imports/RepositorioImportacaoCarneLeaoTXT.hpp"
#include "model/TransacaoImportacao.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

void ImportarCarneLeao::importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo) {
    RepositorioImportacaoCarneLeaoTXT repositorio(arquivo);
    repositorio.abrir();

    // The file fills a copy of the months; the return takes them only when the
    // whole file was read.
    const CopiaAParte<RendimentoPFExterior, ColecaoRendimentosPF, &RendimentoPFExterior::mes> copia(
        *fachada.mesesRendimentosPF(id, Beneficiario::Titular));
    ColecaoRendimentosPF meses = copia.colecao();
    repositorio.preencher(meses);

    TransacaoImportacao::executar(fachada, id, [&] {
        copia.devolver(*fachada.mesesRendimentosPF(id, Beneficiario::Titular));
        fachada.salvarRendimentosPF(id, Beneficiario::Titular);
    });
}

bool ImportarCarneLeao::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                            const std::string& arquivo) {
    if (fachada.rendimentosPFTemValores(id, Beneficiario::Titular) &&
        !TMsgErro::perguntar(mensagens_importacao::kFichaPreenchida))
        return false;
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
