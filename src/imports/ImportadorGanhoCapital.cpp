/*
 * Brings a capital-gains file into a return. A repository opens the file, checks it against the
 * return's identity and reads it into an imported demonstrative. Only after that do the facade's
 * capital-gains calls, run through TransacaoImportacao, restart the demonstrative, add the file's
 * items and write its totals. confirmar and importarConfirmando put the replace question before
 * the import.
 */
#include "imports/ImportadorGanhoCapital.hpp"

#include "imports/PerguntasImportacao.hpp"
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"

namespace orva {

void ImportadorGanhoCapital::importar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                      const std::string& arquivo) {
    // Opening, checking and reading all finish before executar, so a failure in any of them comes
    // before the store is touched.
    RepositorioImportacaoGanhoCapitalTXT repositorio(arquivo);
    repositorio.abrir();
    repositorio.conferir(id);
    GanhosCapitalImportados demonstrativo = repositorio.ler();

    TransacaoImportacao::executar(fachada, id, [&] {
        // Restarting first makes the file replace the demonstrative rather than merge with it. The
        // items are then moved out of the local demonstrative, in the order real estate, movable
        // assets, shareholdings.
        fachada.ganhosCapital().reiniciarGanhosCapital(id);
        for (auto& bem : demonstrativo.imoveis)
            fachada.ganhosCapital().incluirGanhoCapital(id, std::move(bem));
        for (auto& bem : demonstrativo.moveis)
            fachada.ganhosCapital().incluirGanhoCapital(id, std::move(bem));
        for (auto& bem : demonstrativo.participacoes)
            fachada.ganhosCapital().incluirGanhoCapital(id, std::move(bem));
        // The demonstrative is saved before the file's totals are written as the return's
        // transports.
        fachada.ganhosCapital().salvarGanhosCapital(id);
        fachada.ganhosCapital().gravarTransportesGanhoCapital(id, demonstrativo.totais);
    });
}

bool ImportadorGanhoCapital::confirmar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                       PerguntasImportacao& perguntas) {
    return perguntas.consentir(fachada.ganhosCapital().ganhosCapitalPreenchido(id),
                               PerguntasImportacao::Dados::GanhosCapital);
}

bool ImportadorGanhoCapital::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                 const std::string& arquivo, PerguntasImportacao& perguntas) {
    // Nothing is imported when consent is refused, and false tells the caller so.
    if (!confirmar(fachada, id, perguntas)) return false;
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
