/*
 * Checks a single payment field by field. Each check raises EErroOrva or EAvisoOrva, and the
 * caller chooses the order. The beneficiary's identifier is stored without its mask, so the
 * CPF/CNPJ validator receives digits.
 */
#include "model/Pagamento.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "core/IConsultaTabelas.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {

// Expenses in Brazil whose beneficiary must be identified: education and medical.
constexpr std::array<std::string_view, 5> kCodigosComNiObrigatorio = {"01", "02", "03", "04", "05"};

// Any EInvalido from the validator means "invalid"; exceptions of other types go to the caller.
bool niValido(const std::string& ni) {
    try {
        Validador::validarCpfCnpj(ni);
        return true;
    } catch (const EInvalido&) {
        return false;
    }
}

}  // namespace

void Pagamento::setNiBeneficiario(std::string_view ni) { niBeneficiario_ = TClasseStr::tirarMascara(ni); }

bool Pagamento::exigeBeneficiario() const {
    // Exact text comparison: "2" or " 02" does not name a beneficiary.
    return codigo_ == kInstrucaoDependente || codigo_ == kInstrucaoAlimentando;
}

void Pagamento::validarCodigo() const {
    exigirNaTabela(
        [this] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::TipoPagamentos, codigo_); },
        "Código de pagamentos e doações em branco ou inválido");
}

void Pagamento::validarNiBeneficiario() const {
    // Codes "01" to "05" match exactly; for example, code "06" with a blank identifier passes
    // every test below.
    const bool obrigatorio = std::ranges::find(kCodigosComNiObrigatorio, codigo_) != kCodigosComNiObrigatorio.end();
    // For a required code the empty identifier is caught here, before the blank early return below
    // can skip it.
    if (obrigatorio && !niValido(niBeneficiario_))
        throw EAvisoOrva(
            "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação "
            "incorreta do CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em "
            "malha.");
    // An optional identifier that is blank is accepted.
    if (TClasseStr::trim(niBeneficiario_).empty()) return;
    if (!niValido(niBeneficiario_)) throw EAvisoOrva("Número de inscrição no CNPJ/CPF inválido");
    // Compared as stored: the beneficiary's identifier is unmasked, while the declarant's CPF is
    // kept exactly as it was given.
    if (niBeneficiario_ == cpfDeclarante_)
        throw EErroOrva("Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante");
}

void Pagamento::validarNomeENi() const {
    // An error only when both fail; either a name or a valid identifier is enough.
    if (TClasseStr::trim(nome_).empty() && !niValido(niBeneficiario_))
        throw EErroOrva("Nome do beneficiário não preenchido  e CNPJ/CPF inválido.");
}

void Pagamento::validarNome() const {
    if (TClasseStr::trim(nome_).empty()) throw EAvisoOrva("Nome do Beneficiário ausente");
}

void Pagamento::validarValorReembolsado() const {
    // Equal amounts are allowed, which leaves a net value of zero.
    if (valorReembolsado_ > valorPago_)
        throw EErroOrva("Valor Reembolsado ou Parcela Não Dedutível maior que valor pago");
}

}  // namespace orva
