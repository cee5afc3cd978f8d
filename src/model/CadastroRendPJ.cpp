/*
 * Gives a return's two legal-entity income lists, holder's and dependents', their totals, main
 * payer, insertion and verification, fetching each list from the repository as a shared collection
 * on every call. Every total goes through somar, which is handed a getter as a member pointer and
 * sums it over one list. The 13th salary and official social security totals are only computed
 * when id.completa() holds.
 */
#include "model/CadastroRendPJ.hpp"

namespace orva {

std::shared_ptr<ColecaoRendPJ> CadastroRendPJ::itens(const IdDeclaracao& id, Beneficiario lista) const {
    return repositorio_.recuperar(id, lista);
}

// The getter is applied to each item of the chosen list, and an empty list gives 0.0. For example,
// rendimento values 1000.50 and 200 give 1200.50.
double CadastroRendPJ::somar(const IdDeclaracao& id, Beneficiario lista, double (RendPJ::*campo)() const) const {
    // The collection is held for the whole loop: the items live as long as it does.
    const auto colecao = itens(id, lista);
    double total = 0.0;
    for (const RendPJ* r : *colecao) total += (r->*campo)();
    return total;
}

double CadastroRendPJ::totalRendimentos(const IdDeclaracao& id, Beneficiario lista) const {
    return somar(id, lista, &RendPJ::rendimento);
}

double CadastroRendPJ::totalImpostoRetido(const IdDeclaracao& id, Beneficiario lista) const {
    return somar(id, lista, &RendPJ::impostoRetidoFonte);
}

double CadastroRendPJ::totalDecimoTerceiro(const IdDeclaracao& id, Beneficiario lista) const {
    // A simplified return answers 0.0 without reading the repository at all.
    return id.completa() ? somar(id, lista, &RendPJ::decimoTerceiro) : 0.0;
}

double CadastroRendPJ::totalPrevidenciaOficial(const IdDeclaracao& id, Beneficiario lista) const {
    return id.completa() ? somar(id, lista, &RendPJ::previdenciaOficial) : 0.0;
}

double CadastroRendPJ::totalDecimoTerceiroTitular(const IdDeclaracao& id) const {
    return totalDecimoTerceiro(id, Beneficiario::Titular);
}

double CadastroRendPJ::totalDecimoTerceiroDependentes(const IdDeclaracao& id) const {
    return totalDecimoTerceiro(id, Beneficiario::Dependentes);
}

std::string CadastroRendPJ::fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) const {
    const auto colecao = itens(id, lista);
    const RendPJ* maior = nullptr;
    for (const RendPJ* r : *colecao)
        if (maior == nullptr || r->rendimento() > maior->rendimento()) maior = r;
    return maior ? maior->cgcCpf() : " ";
}

void CadastroRendPJ::incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) const {
    // The flag comes from the list argument before ownership moves to the repository, so the
    // caller's pointer is empty afterwards.
    item->setEhDependente(lista == Beneficiario::Dependentes);
    repositorio_.incluir(id, lista, std::move(item));
}

void CadastroRendPJ::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    for (const Beneficiario b : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        const auto colecao = itens(id, b);
        // The counter restarts for each list, so the first dependents' item is numbered 1 again.
        // Each item receives its number, its list and whether the return is complete.
        int item = 0;
        for (const RendPJ* r : *colecao) r->verificarPendencias(lista, ++item, b, id.completa());
    }
}

}  // namespace orva
