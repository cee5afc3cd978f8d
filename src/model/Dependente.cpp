/*
 * Checks each field of a dependent: the kind against the current Dependencias table, and the CPF,
 * the birth date's text and the name through the validator, each failure becoming an error.
 */
#include "model/Dependente.hpp"

#include "core/Validador.hpp"
#include "core/IConsultaTabelas.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

void Dependente::validarCodigo() const {
    // Any failure of the table lookup gives this single fixed message, whether the code is blank
    // or unknown.
    exigirNaTabela([this] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::Dependencias, codigo_); },
                   "Código de dependente em branco ou inválido");
}

void Dependente::validarCpf() const {
    falhaComoErro<EInvalido>([this] { Validador::validarCpf(cpf_); });
}

void Dependente::validarDataNascimento() const {
    falhaComoErro<EInvalido>([this] { Validador::validarData(dataNascimento_.texto()); });
}

void Dependente::validarNome() const {
    falhaComoErro<EInvalido>([this] { Validador::validarNome(nome_); });
}

}  // namespace orva
