/*
 * Plugs the items of foreign-currency income into TFichaPorNumero. buscar fetches the
 * declaration's items, descricao labels each listed row with the asset's description, and preparar
 * keeps the opened item's identification for the identification tab. The value and computation
 * tabs receive the item through lambdas that return atual_, so they read whichever item is open at
 * refresh time.
 */
#include "ui/demonstrativos/TfmVarCambialAlienacaoMoedaEstrangeira.hpp"

#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmVarCambialAlienacaoMoedaEstrangeira::TfmVarCambialAlienacaoMoedaEstrangeira()
    : TFichaPorNumero(CatalogoFichas::titulo(IdFicha::MoedaEstrangeiraMoeda).c_str(),
                      QStringLiteral("fmVarCambialAlienacaoMoedaEstrangeira"), kTituloBens) {
    // The values group goes onto the identification tab returned here, so that tab has to exist
    // before criarValores runs.
    QWidget* identificacao = criarIdentificacao(QStringLiteral("A alienação a prestação?"));
    criarValores(identificacao, QStringLiteral("Aquisição - Rend. em Moeda Estrangeira"),
                 QStringLiteral("Valor de Aquisição (US$)"), QStringLiteral("Valor de Alienação (US$)"),
                 [this] { return atual_; });
    criarApuracaoEstrangeira(
        QStringLiteral("Apuração"), [this] { return atual_; }, false);
}

std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>>
TfmVarCambialAlienacaoMoedaEstrangeira::buscar() {
    return fachada().variacaoCambial().variacaoCambialEstrangeiras(this->id());
}

const std::string& TfmVarCambialAlienacaoMoedaEstrangeira::descricao(
    const VariacaoCambialMEstrangeira& item) const {
    return item.identificacao().descricaoBem();
}

void TfmVarCambialAlienacaoMoedaEstrangeira::preparar(const VariacaoCambialMEstrangeira& item) {
    // identificacao_ points into the item held by the fetched collection, so it is only valid
    // while that collection is kept.
    identificacao_ = &item.identificacao();
}

}  // namespace orva
