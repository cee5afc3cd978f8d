/*
 * Keeps the payments of a return. It lists them with the declarant's CPF filled in, sums their net
 * values by code, by the two medical codes or by beneficiary, and frees the payments that name a
 * person being removed. It also checks each payment under the ficha "Pagamentos". Every sum lists
 * the payments again through the store, so it reflects the current list. The positive variants
 * floor a net total at zero.
 */
#include "model/CadastroPagamentos.hpp"

#include <algorithm>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "model/IdDeclaracao.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {


// Codes whose reimbursed part may not exceed the amount paid.
constexpr std::string_view kCodigosComReembolso[] = {"01", "02", "03", "04", "05", "10"};

// Payments of any other code skip the reimbursement check.
bool aceitaReembolso(const std::string& codigo) {
    return std::ranges::find(kCodigosComReembolso, codigo) != std::end(kCodigosComReembolso);
}

void verificarPagamento(const Pagamento& p, ColetorPendencias& ficha, const ListaPendencias& lista) {
    ficha.verificar(IdCampo::PagamentoCodigo, [&] { p.validarCodigo(); });

    // The beneficiary gives one issue at most: the first failure.
    const auto pendenciasAntes = lista.size();
    ficha.verificar(IdCampo::PagamentoNomeBeneficiario, [&] {
        p.validarNomeENi();
        p.validarNome();
    });
    // The list grows only if the name check filed an issue, so the number check runs only when the
    // name passed.
    if (lista.size() == pendenciasAntes)
        ficha.verificar(IdCampo::PagamentoNiBeneficiario, [&] {
            p.validarNiBeneficiario();
            // A blank number that passes validation is still raised as a warning inside the same
            // check.
            if (TClasseStr::trim(p.niBeneficiario()).empty())
                throw EAvisoOrva("Número de inscrição no CNPJ/CPF do beneficiário em branco");
        });

    // A key of 0 means no dependent or recipient is named; it is also the key that
    // liberarBeneficiario leaves behind.
    if (p.exigeBeneficiario() && p.chaveDependente() == 0)
        ficha.erro(IdCampo::PagamentoDependente, "Nome do Dependente/Alimentando ausente");
    // An amount never typed is exactly zero.
    if (p.valorPago() == 0.0)
        ficha.aviso(IdCampo::PagamentoValorPago, "Valor do pagamento/doação não informado");
    if (aceitaReembolso(p.codigo()))
        ficha.verificar(IdCampo::PagamentoReembolso, [&] { p.validarValorReembolsado(); });
    ficha.verificarValor(IdCampo::PagamentoValorPago, p.valorPago());
    ficha.verificarValor(IdCampo::PagamentoReembolso, p.valorReembolsado());
}

}  // namespace

std::shared_ptr<ColecaoPagamentos> CadastroPagamentos::listar(const IdDeclaracao& id, int ordem) const {
    auto pagamentos = CadastroLista::listar(id, ordem);
    // The store does not keep the declarant's CPF with each payment; the
    // beneficiary check compares against it, so it is taken from the return.
    // Written only when it differs: the computation lists the payments many
    // times over, and copying the same CPF each time showed in its timing.
    for (Pagamento* p : *pagamentos)
        if (p->cpfDeclarante() != id.cpf()) p->setCpfDeclarante(id.cpf());
    return pagamentos;
}

std::unique_ptr<Pagamento> CadastroPagamentos::novoPagamento(const IdDeclaracao& id) const {
    return std::make_unique<Pagamento>(id.cpf());
}

template <class Filtro>
double CadastroPagamentos::somarLiquido(const IdDeclaracao& id, Filtro filtro) const {
    // Payments outside the filter add zero, so an empty or unmatched list gives 0.0.
    return somar(id, [&](const Pagamento& p) { return filtro(p) ? p.valorLiquido() : 0.0; });
}

double CadastroPagamentos::totalPago(const IdDeclaracao& id) const {
    return somar(id, [](const Pagamento& p) { return p.valorPago(); });
}

double CadastroPagamentos::totalLiquido(const IdDeclaracao& id, const std::string& codigo) const {
    return somarLiquido(id, [&](const Pagamento& p) { return p.codigo() == codigo; });
}

double CadastroPagamentos::totalLiquidoPositivo(const IdDeclaracao& id, const std::string& codigo) const {
    // A net total below zero, for example -150, answers 0.
    return std::max(0.0, totalLiquido(id, codigo));
}

double CadastroPagamentos::totalDespesasMedicas(const IdDeclaracao& id) const {
    return somarLiquido(id, [](const Pagamento& p) {
        return p.codigo() == Pagamento::kDespesasMedicas || p.codigo() == Pagamento::kDespesasMedicasOutras;
    });
}

// Both medical codes are summed first and only the combined total is floored, so a negative net in
// one code lowers the other.
double CadastroPagamentos::totalDespesasMedicasPositivo(const IdDeclaracao& id) const {
    return std::max(0.0, totalDespesasMedicas(id));
}

double CadastroPagamentos::totalLiquidoBeneficiario(const IdDeclaracao& id, const std::string& codigo,
                                                    int chave) const {
    // Key 0 sums the payments of that code that name nobody.
    return somarLiquido(id, [&](const Pagamento& p) { return p.codigo() == codigo && p.chaveDependente() == chave; });
}

std::vector<int> CadastroPagamentos::chavesBeneficiarios(const IdDeclaracao& id, const std::string& codigo) const {
    const auto pagamentos = listar(id);
    std::vector<int> chaves;
    // Each key is kept once, in the order first met; for example, keys 2, 0, 2, 1 give [2, 0, 1],
    // and key 0 is included.
    for (const Pagamento* p : *pagamentos)
        if (p->codigo() == codigo && std::ranges::find(chaves, p->chaveDependente()) == chaves.end())
            chaves.push_back(p->chaveDependente());
    return chaves;
}

// Every matching payment is set to key 0, and the list is refreshed and saved even when nothing
// matched.
void CadastroPagamentos::liberarBeneficiario(const IdDeclaracao& id, const std::string& codigo, int chave) const {
    const auto pagamentos = listar(id);
    for (Pagamento* p : *pagamentos)
        if (p->codigo() == codigo && p->chaveDependente() == chave) p->setChaveDependente(0);
    atualizar(id);
    salvar(id);
}

void CadastroPagamentos::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, IdFicha::Pagamentos);
    const auto pagamentos = listar(id);
    int item = 0;
    for (const Pagamento* p : *pagamentos) {
        ficha.setItem(++item);
        // The whole list is passed so the beneficiary checks can count the issues filed before
        // them.
        verificarPagamento(*p, ficha, lista);
    }
}

}  // namespace orva
