/*
 * Restores delivery or backup files into the store through ImportadorTXT, asking the port before a
 * return with the same identifier is replaced. restaurar handles one file and lets failures
 * propagate. restaurarArquivos loops over several and turns each success and the first failure
 * into notices.
 */
#include "usecases/RestauracaoCopia.hpp"

#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "files/ImportadorTXT.hpp"
#include "files/RecuperarCopia.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

RestauracaoCopia::RestauracaoCopia(IFachadaORVA& fachada, PerguntasRestauracaoCopia& perguntas)
    : fachada_(fachada), perguntas_(perguntas) {}

RestauracaoCopia::Resultado RestauracaoCopia::restaurar(const std::string& arquivo) {
    ImportadorTXT importador(fachada_);
    // The identity is read first, so the store can be searched before anything is imported.
    IdDeclaracao id = importador.identidade(arquivo);
    const bool existe = fachada_.declaracoes().localizarIdDeclaracao(id.identificador()) != nullptr;
    // A refusal returns restaurada false with an empty message, and the file is never read.
    if (existe && !perguntas_.substituirDeclaracao(id)) return {false, {}};
    // existe is passed on, so the importer knows a kept return stands under this identifier.
    importador.lerDeclaracao(arquivo, id, existe);
    // The success text takes the trimmed name and the formatted CPF.
    return {true, TMsgErro::formatar(RecuperarCopia::kRestaurada, TClasseStr::trim(id.nome()),
                                     Formatador::formatarCpf(id.cpf()))};
}

void RestauracaoCopia::restaurarArquivos(const std::vector<std::string>& arquivos) {
    try {
        for (const std::string& arquivo : arquivos) {
            const Resultado resultado = restaurar(arquivo);
            if (resultado.restaurada) perguntas_.informar({Aviso::Tipo::Informacao, resultado.mensagem});
        }
    } catch (const std::exception& e) {
        // The try wraps the whole loop, and only std::exception is caught; its text goes in as the
        // argument of "%s".
        perguntas_.informar(Aviso::erro("%s", std::string(e.what())));
    }
}

}  // namespace orva
