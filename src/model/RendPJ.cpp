/*
 * Normalizes the payer and beneficiary identifiers as they are set. For each item, turns faults in
 * the payer, the dependent's CPF and the amounts into issues of the holder's or the dependents'
 * ficha. verificarPendencias reuses the static field checks, turning a failed payer check into a
 * flag.
 */
#include "model/RendPJ.hpp"

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {

constexpr std::size_t kTamanhoCgcCpf = 14;
constexpr std::size_t kTamanhoCpfTitular = 11;

// The same text serves the field check and the pending-issue list, so the user reads one wording
// in both.
const char* const kFonteInvalida = "CNPJ/CPF da fonte pagadora em branco ou inválido.";

bool zero(double valor) {
    // An amount never typed is exactly zero; any typed cent makes it non-zero.
    return valor == 0.0;
}

}  // namespace

// The mask is stripped before the cut, so the 14 counts only unmasked characters.
void RendPJ::setCgcCpf(std::string_view v) { cgcCpf_ = TClasseStr::tirarMascara(v).substr(0, kTamanhoCgcCpf); }

std::string RendPJ::cgcCpfFormatado() const { return TClasseStr::formatarCpfCnpj(cgcCpf_); }

void RendPJ::setCpfBeneficiario(std::string_view v) {
    cpfBeneficiario_ = TClasseStr::tirarMascara(v).substr(0, kTamanhoCpfTitular);
}

void RendPJ::verificarCgcCpf(std::string_view cgcCpf) {
    // Whatever the validator finds wrong (length, check digits), the user reads one warning.
    try {
        Validador::validarCpfCnpj(cgcCpf);
    } catch (const EInvalido&) {
        throw EAvisoOrva(kFonteInvalida);
    }
}

void RendPJ::verificarCpfBeneficiario(std::string_view cpf) {
    if (TClasseStr::trim(cpf).empty()) throw EAvisoOrva("Número de inscrição no CPF em branco");
    falhaComoErro<ECpfInvalido>([cpf] { Validador::validarCpf(cpf); });
}

void RendPJ::verificarPendencias(ListaPendencias& lista, int item, Beneficiario beneficiario, bool completa) const {
    const bool dependentes = beneficiario == Beneficiario::Dependentes;
    ColetorPendencias c(lista, dependentes ? IdFicha::RendPJDependentes : IdFicha::RendPJTitular, item);

    if (dependentes)
        c.verificar(IdCampo::RendPJCpfDependente, [this] { verificarCpfBeneficiario(cpfBeneficiario_); });

    // The payer check's exception is kept as a flag so that the identifier and the name can be
    // judged together. A valid identifier with a blank name warns on the name; an invalid one with
    // a name warns on the identifier; both bad gives one error; both fine gives nothing.
    const bool semNome = TClasseStr::trim(nomeFontePagadora_).empty();
    bool fonteValida = true;
    try {
        verificarCgcCpf(cgcCpf_);
    } catch (const EAvisoOrva&) {
        fonteValida = false;
    }
    if (fonteValida && semNome) c.aviso(IdCampo::RendPJNomeFonte, "Nome da Fonte Pagadora ausente");
    if (!fonteValida && !semNome) c.aviso(IdCampo::RendPJFonte, kFonteInvalida);
    if (!fonteValida && semNome)
        c.erro(IdCampo::RendPJFonte, "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido");

    // A complete item warns only if all four amounts are zero. Otherwise only income and withheld
    // tax count, so an item with just a 13th salary warns when completa is false.
    const bool semValores = completa ? zero(rendimento_) && zero(previdenciaOficial_) &&
                                           zero(impostoRetidoFonte_) && zero(decimoTerceiro_)
                                     : zero(rendimento_) && zero(impostoRetidoFonte_);
    if (semValores)
        c.aviso(IdCampo::RendPJRendimento, "Faltam valores na ficha Rend. Tributáveis recebidos de PJ");

    // The amount checks run whether or not the empty-values warning was given.
    c.verificarValor(IdCampo::RendPJRendimento, rendimento_);
    c.verificarValor(IdCampo::RendPJImpostoRetido, impostoRetidoFonte_);
    c.verificarValor(IdCampo::RendPJDecimoTerceiro, decimoTerceiro_);
    c.verificarValor(IdCampo::RendPJPrevidencia, previdenciaOficial_);
}

}  // namespace orva
