#include "imports/ImportadorGanhoCapital.hpp"

#include "core/TMsgErro.hpp"
#include "imports/MensagensImportacao.hpp"
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"
#include "model/TransacaoImportacao.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

void ImportadorGanhoCapital::importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo) {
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

bool ImportadorGanhoCapital::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                 const std::string& arquivo) {
    if (fachada.ganhosCapitalPreenchido(id) && !TMsgErro::perguntar(mensagens_importacao::kGanhoCapitalPreenchido))
        return false;
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
