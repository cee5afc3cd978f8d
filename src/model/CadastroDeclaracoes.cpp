/*
 * Opens a new return in two steps: the typed CPF is checked before the dialog, and the empty
 * return is created and saved after it.
 */
#include "model/CadastroDeclaracoes.hpp"

#include "core/Excecoes.hpp"

namespace orva {

namespace {
const char* const kDeclaracaoJaExiste =
    "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";
}

std::unique_ptr<IdDeclaracao> CadastroDeclaracoes::iniciarNovaDeclaracao(std::string_view cpfDigitado) {
    auto id = std::make_unique<IdDeclaracao>();
    id->setCpf(cpfDigitado);
    id->verificarCpf();
    id->setIdentificador(id->cpf());
    // If the store can already open a return keyed by this CPF, that CPF is refused.
    if (repositorio_.podeAbrir(*id)) throw EErroOrva(kDeclaracaoJaExiste);
    return id;
}

Declaracao& CadastroDeclaracoes::confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado,
                                                         std::string nome, bool completa) {
    id.setNome(std::move(nome));
    // The CPF and the key are set again from the text given here, not carried over from the first
    // step.
    id.setCpf(cpfDigitado);
    id.setCompleta(completa);
    id.setGerada(false);
    id.setRetificadora(kNaoRespondido);
    id.setIdentificador(id.cpf());
    // The return is recovered from the store for this identity and then written out at once.
    Declaracao& declaracao = repositorio_.recuperarDeclaracao(id);
    repositorio_.salvarDeclaracao(id);
    return declaracao;
}

}  // namespace orva
