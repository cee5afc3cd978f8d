/*
 * Reads a return's monthly individual and foreign income from one of two repositories, picked by
 * the Beneficiario value, and derives yearly column totals, a has-values check, saving and
 * verification from it. Every column total goes through total, which walks month numbers 1 to 12
 * and looks each one up in the collection instead of iterating its items, so a month the
 * collection lacks simply adds nothing.
 */
#include "model/CadastroRendimentosPFExterior.hpp"

namespace orva {

namespace {
// The inclusive range of month numbers that total walks through.
constexpr int kMesInicial = 1;
constexpr int kMesFinal = 12;
}  // namespace

std::shared_ptr<ColecaoRendimentosPF> CadastroRendimentosPFExterior::meses(const IdDeclaracao& id,
                                                                           Beneficiario lista) const {
    // Any value other than Titular selects the dependents' repository.
    return lista == Beneficiario::Titular ? titular_.recuperar(id) : dependentes_.recuperar(id);
}

RendimentoPFExterior* CadastroRendimentosPFExterior::mes(const IdDeclaracao& id, Beneficiario lista, int m) const {
    // The result is null when the collection has no record for that month number.
    return meses(id, lista)->mes(m);
}

double CadastroRendimentosPFExterior::total(const IdDeclaracao& id, Beneficiario lista, ColunaPF coluna) const {
    const auto colecao = meses(id, lista);
    double soma = 0.0;
    // Example: RendPF of 100 in January and 250 in March, with no other month present, gives 350.
    for (int m = kMesInicial; m <= kMesFinal; ++m)
        if (const RendimentoPFExterior* r = colecao->mes(m)) soma += r->valor(coluna);
    return soma;
}

double CadastroRendimentosPFExterior::totalRendPF(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::RendPF);
}
double CadastroRendimentosPFExterior::totalRendExterior(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::RendExterior);
}
double CadastroRendimentosPFExterior::totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::PrevidenciaOficial);
}
double CadastroRendimentosPFExterior::totalDeducaoDependentes(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::DeducaoDependentes);
}
double CadastroRendimentosPFExterior::totalPensaoAlimenticia(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::PensaoAlimenticia);
}
double CadastroRendimentosPFExterior::totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::LivroCaixa);
}
double CadastroRendimentosPFExterior::totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) const {
    return total(id, lista, ColunaPF::CarneLeao);
}

bool CadastroRendimentosPFExterior::temValores(const IdDeclaracao& id, Beneficiario lista) const {
    const auto colecao = meses(id, lista);
    // Unlike total, this walks the collection's own items and stops at the first one that has
    // values.
    for (const RendimentoPFExterior* r : *colecao)
        if (r->temValores()) return true;
    return false;
}

void CadastroRendimentosPFExterior::salvar(const IdDeclaracao& id, Beneficiario lista) const {
    // Uses the same Titular-or-else choice as meses.
    if (lista == Beneficiario::Titular)
        titular_.salvar(id);
    else
        dependentes_.salvar(id);
}

void CadastroRendimentosPFExterior::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    const auto colecao = meses(id, Beneficiario::Titular);
    // Only the holder's list is checked, and the number follows the collection's order, not the
    // month field.
    int item = 0;
    for (const RendimentoPFExterior* r : *colecao) r->verificarPendencias(lista, ++item);
}

}  // namespace orva
