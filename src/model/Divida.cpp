/*
 * Validates a debt's kind code against the TipoDivida reference table and rejects a blank
 * description.
 */
#include "model/Divida.hpp"

#include "core/TClasseStr.hpp"
#include "core/IConsultaTabelas.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

void Divida::validarCodigo() const {
    exigirNaTabela([this] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::TipoDivida, codigo_); },
                   "Código de dívida/obrigação em branco ou inválido");
}

void Divida::validarDiscriminacao() const {
    // Trimmed first, so a description made only of spaces counts as blank too.
    if (TClasseStr::trim(discriminacao_).empty())
        throw EErroOrva(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida");
}

}  // namespace orva
