#include "imports/ImportadorGanhoCapital.hpp"

#include "imports/PerguntasImportacao.hpp"
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"

namespace orva {

void ImportadorGanhoCapital::importar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                      const std::string& arquivo) {
    RepositorioImportacaoGanhoCapitalTXT repositorio(arquivo);
    repositorio.abrir();
    repositorio.conferir(id);
    GanhosCapitalImportados demonstrativo = repositorio.ler();

    TransacaoImportacao::executar(fachada, id, [&] {
        fachada.reiniciarGanhosCapital(id);
        for (auto& bem : demonstrativo.imoveis) fachada.incluirGanhoCapital(id, std::move(bem));
        for (auto& bem : demonstrativo.moveis) fachada.incluirGanhoCapital(id, std::move(bem));
        for (auto& bem : demonstrativo.participacoes) fachada.incluirGanhoCapital(id, std::move(bem));
        fachada.salvarGanhosCapital(id);
        fachada.gravarTransportesGanhoCapital(id, demonstrativo.totais);
    });
}

bool ImportadorGanhoCapital::confirmar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                       PerguntasImportacao& perguntas) {
    return perguntas.consentir(fachada.ganhosCapitalPreenchido(id),
                               PerguntasImportacao::Dados::GanhosCapital);
}

bool ImportadorGanhoCapital::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                 const std::string& arquivo, PerguntasImportacao& perguntas) {
    if (!confirmar(fachada, id, perguntas)) return false;
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
