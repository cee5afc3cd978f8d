/*
 * Shows, read-only, the movable assets disposed of in a declaration, one numbered item at a time.
 * The constructor builds the tabs once, and each field reads `atual_` through a lambda, so the
 * same widgets show whichever item is current. `buscar` takes the item collection for the current
 * declaration from the capital gains facade. `descricao` names each item by its asset description.
 * `preparar` records the item and chooses which tabs it makes available.
 */
#include "ui/demonstrativos/TfmBensMoveis.hpp"

#include <QGroupBox>

#include "model/FachadaGanhosCapital.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmBensMoveis::TfmBensMoveis()
    : TFichaPorNumero(CatalogoFichas::titulo(IdFicha::GanhosCapitalMoveis).c_str(),
                      QStringLiteral("fmBensMoveis"), QStringLiteral("Relação de bens móveis alienados")) {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    criarAdquirente(aba);
    QGroupBox* g = novoGrupo(aba, QStringLiteral("Especificação do móvel e dados da operação"), 2);
    campoLeitura(
        g, QStringLiteral("Especificação"), TipoValor::Texto,
        [this] { return texto(atual_->descricaoBem()); }, true);
    campoLeitura(g, QStringLiteral("Descrição"), TipoValor::Texto,
                 [this] { return texto(atual_->descricaoOperacao()); });
    campoLeitura(g, QStringLiteral("Data de Aquisição"), TipoValor::Data,
                 [this] { return data(atual_->dataAquisicao()); });
    campoLeitura(g, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(atual_->dataAlienacao()); });
    campoLeitura(g, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(atual_->alienacao()); });
    criarPerguntaPrazo(g, QStringLiteral("SIM"));
    criarApuracao();
    // The tax tab gets the gain through this lambda at display time, so it follows the item that
    // is current, not the one current at construction.
    criarCalculo([this] { return atual_->ganhoCapital(); });
}

std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> TfmBensMoveis::buscar() {
    return fachada().ganhosCapital().bensMoveisGanhoCapital(this->id());
}

const std::string& TfmBensMoveis::descricao(const BemMovelGanhoCapital& item) const {
    return item.descricaoBem();
}

void TfmBensMoveis::preparar(const BemMovelGanhoCapital& item) {
    bem_ = &item;
    // One flag per tab, in the order the tabs were created: identification, assessment, tax
    // calculation.
    disponibilizar({item.indFichaIdentif(), item.indFichaApuracao(), item.temCalculoImposto()});
}

}  // namespace orva
