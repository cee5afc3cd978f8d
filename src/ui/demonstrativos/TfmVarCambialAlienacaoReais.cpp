/*
 * Same arrangement as the foreign-currency ficha, for assets bought with income in reais. Both the
 * computation tab and the adjustment tab read atual_ through lambdas. avisar shows
 * TFmAvisoAbreGCME over this ficha. preparar records the opened item's identification and passes
 * the item to disponibilizar.
 */
#include "ui/demonstrativos/TfmVarCambialAlienacaoReais.hpp"

#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGCME.hpp"

namespace orva {

TfmVarCambialAlienacaoReais::TfmVarCambialAlienacaoReais()
    : TFichaPorNumero(CatalogoFichas::titulo(IdFicha::MoedaEstrangeiraReais).c_str(),
                      QStringLiteral("fmVarCambialAlienacaoReais"), kTituloBens) {
    QWidget* identificacao = criarIdentificacao(QStringLiteral("A alienação foi a prestação?"));
    criarValores(identificacao, QString(), QStringLiteral("Valor de Aquisição (R$)"),
                 QStringLiteral("Valor de Alienação (R$)"), [this] { return atual_; });
    criarApuracaoReais(
        QStringLiteral("Apuração"), [this] { return atual_; }, false);
    // Because the adjustment tab is built last, it is placed after "Apuração" among the tabs.
    criarAjuste(QStringLiteral("Ajuste"), [this] { return atual_; });
}

void TfmVarCambialAlienacaoReais::avisar() {
    // The notice is parented to this ficha, so it appears over it.
    TFmAvisoAbreGCME::mostrar(this);
}

std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> TfmVarCambialAlienacaoReais::buscar() {
    return fachada().variacaoCambial().variacaoCambialReais(this->id());
}

const std::string& TfmVarCambialAlienacaoReais::descricao(const VariacaoCambialReais& item) const {
    return item.identificacao().descricaoBem();
}

void TfmVarCambialAlienacaoReais::preparar(const VariacaoCambialReais& item) {
    identificacao_ = &item.identificacao();
    // The whole item goes to disponibilizar with 2, the same index the mixed ficha uses for its
    // reais part.
    disponibilizar(2, item);
}

}  // namespace orva
