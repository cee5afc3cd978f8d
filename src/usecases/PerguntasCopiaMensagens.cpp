/*
 * Asks the backup copy question in a message box whose text takes the formatted CPF and the
 * folder, and shows notices through AvisosMensagens.
 */
#include "usecases/PerguntasCopiaMensagens.hpp"

#include "core/Formatador.hpp"
#include "core/TMsgErro.hpp"
#include "files/MensagensGravacao.hpp"
#include "usecases/AvisosMensagens.hpp"

namespace orva {

bool PerguntasCopiaMensagens::substituirCopia(const IdDeclaracao& id, const std::string& pasta) {
    return TMsgErro::perguntar(MensagensGravacao::kCopiaExistente, Formatador::formatarCpf(id.cpf()), pasta);
}

void PerguntasCopiaMensagens::informar(const Aviso& aviso) { AvisosMensagens::mostrar(aviso); }

}  // namespace orva
