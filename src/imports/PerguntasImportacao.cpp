/*
 * Builds the texts of the questions an import asks, by filling the message templates through
 * TMsgErro::formatar.
 */
#include "imports/PerguntasImportacao.hpp"

#include "core/TMsgErro.hpp"
#include "imports/MensagensImportacao.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace msg = mensagens_importacao;

// Capital gains and foreign-currency gains each have their own text. Monthly income and rural
// activity break out of the switch and share the ficha question.
std::string PerguntasImportacao::texto(Dados dados) {
    switch (dados) {
        case Dados::GanhosCapital:
            return TMsgErro::formatar(msg::kGanhoCapitalPreenchido);
        case Dados::MoedaEstrangeira:
            return TMsgErro::formatar(msg::kVariacaoCambialPreenchida);
        case Dados::RendimentosMensais:
        case Dados::AtividadeRural:
            break;
    }
    return TMsgErro::formatar(msg::kFichaPreenchida);
}

// Fills the five %s of kJaExiste in order: the exercise, the CPF, the year of the data, the source
// declaration, and "dados " for the words before "já digitados".
std::string PerguntasImportacao::textoSubstituirDeclaracao(const IdDeclaracao& existente) {
    return TMsgErro::formatar(msg::kJaExiste, "do exercício de 2004", existente.cpf(), "de 2003",
                              "da declaração de 2003", "dados ");
}

}  // namespace orva
