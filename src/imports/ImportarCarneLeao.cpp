/*
 * Imports a carne-leão file into the holder's monthly income from individuals and from abroad. The
 * stored months are copied aside, keyed by month, and the repository fills the copy's collection.
 * Only inside TransacaoImportacao does the copy go back to the store and get saved. Only
 * Beneficiario::Titular is read or written here.
 */
#include "imports/ImportarCarneLeao.hpp"

#include "imports/CopiaAParte.hpp"
#include "imports/PerguntasImportacao.hpp"
#include "imports/RepositorioImportacaoCarneLeaoTXT.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"

namespace orva {

void ImportarCarneLeao::importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo) {
    RepositorioImportacaoCarneLeaoTXT repositorio(arquivo);
    repositorio.abrir();

    // The file fills a copy of the months; the return takes them only when the
    // whole file was read.
    const CopiaAParte<RendimentoPFExterior, ColecaoRendimentosPF, &RendimentoPFExterior::mes> copia(
        *fachada.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular));
    // Filling starts from the copied stored months, so a month or value the file leaves out keeps
    // what it held.
    ColecaoRendimentosPF meses = copia.colecao();
    repositorio.preencher(meses);

    TransacaoImportacao::executar(fachada, id, [&] {
        // The same Titular collection that was copied receives the months, and it is then saved.
        copia.devolver(*fachada.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular));
        fachada.rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
    });
}

bool ImportarCarneLeao::confirmar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                  PerguntasImportacao& perguntas) {
    // Consent is sought only over the holder's months, and only when they already have values.
    return perguntas.consentir(fachada.rendimentos().rendimentosPFTemValores(id, Beneficiario::Titular),
                               PerguntasImportacao::Dados::RendimentosMensais);
}

bool ImportarCarneLeao::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                            const std::string& arquivo, PerguntasImportacao& perguntas) {
    if (!confirmar(fachada, id, perguntas)) return false;
    // Reached only after consent; a failing file then throws out of importar before the store
    // changes.
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
