/*
 * Plans which payment slips of a return are printed. quotas reads the return's quota count through
 * the facade, capped at one for the bar-code model. planejar checks, in order, that there is
 * something to pay, that the quota reaches the minimum value, and that every chosen quota lies in
 * range.
 */
#include "usecases/EscolhaImpressaoDarf.hpp"

#include <algorithm>

#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

const char* EscolhaImpressaoDarf::Plano::motivo() const {
    switch (situacao) {
        case Situacao::SemDarf: return kMensagemSemDarf;
        case Situacao::ValorMinimo: return kMensagemValorMinimo;
        case Situacao::NadaEscolhido: return kMensagemNadaEscolhido;
        case Situacao::Imprimir: break;
    }
    return "";
}

EscolhaImpressaoDarf::EscolhaImpressaoDarf(IFachadaORVA& fachada, const IdDeclaracao& id, Modelo modelo)
    : fachada_(fachada), id_(id), modelo_(modelo) {}

int EscolhaImpressaoDarf::quotas() const {
    const int n = fachada_.declaracoes().recuperarDeclaracao(id_).quotas().numero;
    // For example, five quotas give five without bar code and one with it, and zero stays zero.
    return modelo_ == Modelo::CodigoBarras ? std::min(n, 1) : n;
}

bool EscolhaImpressaoDarf::avisoSelic() const { return modelo_ == Modelo::SemCodigoBarras && quotas() > 1; }

EscolhaImpressaoDarf::Plano EscolhaImpressaoDarf::planejarTodas() const {
    std::vector<int> todas;
    for (int q = 1; q <= quotas(); ++q) todas.push_back(q);
    return planejar(todas);
}

EscolhaImpressaoDarf::Plano EscolhaImpressaoDarf::planejar(const std::vector<int>& escolhidas) const {
    using S = Plano::Situacao;
    const int n = quotas();
    if (n == 0) return {S::SemDarf, {}};
    // The quota value is already rounded to the cent, so the plain comparison is exact enough.
    if (fachada_.declaracoes().recuperarDeclaracao(id_).valorQuota() < kValorMinimo)
        return {S::ValorMinimo, {}};
    // With three quotas, a choice of {2, 4} is refused whole rather than trimmed to {2}.
    if (escolhidas.empty() || std::any_of(escolhidas.begin(), escolhidas.end(), [n](int q) { return q < 1 || q > n; }))
        return {S::NadaEscolhido, {}};
    // quotaUnica follows the number of quotas available, not how many were chosen.
    return {S::Imprimir, escolhidas, n == 1};
}

}  // namespace orva
