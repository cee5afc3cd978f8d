/*
 * Asks whether the stored return is replaced, in a message box whose text takes the file's
 * formatted CPF, and shows notices through AvisosMensagens.
 */
#include "usecases/PerguntasRestauracaoMensagens.hpp"

#include "core/Formatador.hpp"
#include "core/TMsgErro.hpp"
#include "files/RecuperarCopia.hpp"
#include "usecases/AvisosMensagens.hpp"

namespace orva {

bool PerguntasRestauracaoMensagens::substituirDeclaracao(const IdDeclaracao& doArquivo) {
    return TMsgErro::perguntar(RecuperarCopia::kJaExiste, Formatador::formatarCpf(doArquivo.cpf()));
}

void PerguntasRestauracaoMensagens::informar(const Aviso& aviso) { AvisosMensagens::mostrar(aviso); }

}  // namespace orva
