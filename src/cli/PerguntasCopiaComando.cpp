/*
 * Asks through RespostasComando whether to replace an existing backup, naming the formatted CPF
 * and the folder; notices are registered for the command to print.
 */
#include "PerguntasCopiaComando.hpp"

#include "core/Formatador.hpp"
#include "core/TMsgErro.hpp"
#include "files/MensagensGravacao.hpp"

namespace orva::cli {

bool PerguntasCopiaComando::substituirCopia(const IdDeclaracao& id, const std::string& pasta) {
    return respostas_.perguntar(
        TMsgErro::formatar(MensagensGravacao::kCopiaExistente, Formatador::formatarCpf(id.cpf()), pasta));
}

void PerguntasCopiaComando::informar(const Aviso& aviso) { respostas_.registrar(aviso.texto); }

}  // namespace orva::cli
