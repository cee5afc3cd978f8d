/*
 * Restore questions and notices go to the shared RespostasComando. The replace question is built
 * from RecuperarCopia::kJaExiste with the file's CPF formatted, then kept and answered by the
 * flag. Notices are only kept.
 */
#include "PerguntasRestauracaoComando.hpp"

#include "core/Formatador.hpp"
#include "core/TMsgErro.hpp"
#include "files/RecuperarCopia.hpp"

namespace orva::cli {

bool PerguntasRestauracaoComando::substituirDeclaracao(const IdDeclaracao& doArquivo) {
    return respostas_.perguntar(TMsgErro::formatar(RecuperarCopia::kJaExiste, Formatador::formatarCpf(doArquivo.cpf())));
}

void PerguntasRestauracaoComando::informar(const Aviso& aviso) { respostas_.registrar(aviso.texto); }

}  // namespace orva::cli
