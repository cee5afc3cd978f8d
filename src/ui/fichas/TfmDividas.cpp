/*
 * Builds the debt form as a list form over the debt list the facade returns, showing one debt at a
 * time: its code, its description and its values for both years, with totals of the whole list.
 * carregar fills the code grid and then loads the list; mostrarItem shows the current debt. Each
 * edit ends in campoAlterado, which recomputes the debts in the registry, marks the form modified
 * and refreshes the totals.
 */
#include "ui/fichas/TfmDividas.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/FachadaBens.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/CampoCodigo.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// The debts' values are those of the last day of the calendar year and of the year before.
const QString kSituacaoAnterior = QStringLiteral("Situação em 31/12/2002 (R$)");
// These captions serve both the debt's fields and the totals.
const QString kSituacaoAtual = QStringLiteral("Situação em 31/12/2003 (R$)");

}  // namespace

// The base gets the form id, the delete confirmation text and a lambda that returns the facade's
// debt list by reference.
TfmDividas::TfmDividas()
    : TFichaLista(
          IdFicha::Dividas,
          "Deseja excluir esta dívida?", [this]() -> auto& { return fachada().bens().listaDividas(); }) {
    setObjectName(QStringLiteral("fmDividas"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

void TfmDividas::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(*disposicao, QStringLiteral("lbNumeroDivida"), QStringLiteral("Dados da Dívida de n° "),
                   QStringLiteral("nvDividas"),
                   {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"),
                    QStringLiteral("Próxima dívida"), QStringLiteral("Última dívida"),
                    QStringLiteral("Nova dívida"), QStringLiteral("Excluir dívida")});

    // The fields, under the labels the checks of the debts give them.
    auto* quadro = new QGroupBox(QStringLiteral("Dados da Dívida ou Ônus Real"), this);
    auto* g = new QGridLayout(quadro);
    TabelaCampos& c = campos();
    // A new code goes straight to campoAlterado; unlike an asset, a debt's code sets nothing else.
    codigo_ = CampoCodigo::doItem(quadro, *g, 0, QStringLiteral("cbCodigoDivida"), atual_, [this] { campoAlterado(); });
    c.proprio(QStringLiteral("Código"), IdCampo::DividaCodigo, codigo_->grade());
    c.colocar(*g, CampoFicha::memo(
                      QStringLiteral("Discriminação"), IdCampo::DividaDescricao,
                      QStringLiteral("edDiscriminacaoDivida"), [this] { return atual_->discriminacao(); },
                      [this](const std::string& texto) {
                          // The text is stored in the debt before validarDiscriminacao checks it.
                          atual_->setDiscriminacao(texto);
                          atual_->validarDiscriminacao();
                      })
                      .em(1, 0, 4));
    c.colocar(*g, CampoFicha::dinheiro(
                      kSituacaoAnterior, IdCampo::DividaAnoAnterior, QStringLiteral("edDividaAnoAnterior"),
                      membro(atual_, &Divida::valorAnoAnterior, &Divida::setValorAnoAnterior))
                      .em(2, 0));
    // The current-year value is given as the form's last field.
    setUltimoCampo(c.colocar(
        *g, CampoFicha::dinheiro(kSituacaoAtual, IdCampo::DividaAnoAtual, QStringLiteral("edDividaAnoAtual"),
                                 membro(atual_, &Divida::valorAnoAtual, &Divida::setValorAnoAtual))
                .em(2, 2)));
    g->setColumnStretch(4, 1);
    disposicao->addWidget(quadro);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    // Both totals are computed by the facade over every debt of this return, not from the one
    // shown.
    c.colocar(*t, CampoFicha::calculado(kSituacaoAnterior, QStringLiteral("lbTotalDividaAnterior"), [this] {
                      return fachada().bens().totalDividasAnoAnterior(id());
                  }).com(CampoFicha::TotalDaLista));
    c.colocar(*t, CampoFicha::calculado(kSituacaoAtual, QStringLiteral("lbTotalDividaAtual"),
                                        [this] { return fachada().bens().totalDividasAnoAtual(id()); })
                      .em(0, 2)
                      .com(CampoFicha::TotalDaLista));
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);
    setCampoInicial(codigo_->grade());
}

// ---------------------------------------------------------------- the list

void TfmDividas::carregar(const IdDeclaracao& id) {
    // The code grid is filled from the debt table before the list is loaded.
    TGUITools::preencherGrade(*codigo_->grade(), 30, fachada(), TabelaGrade::Dividas, 460);
    carregarLista(id);
}

// The item argument is unused, because the fields read the current debt through atual_.
void TfmDividas::mostrarItem(Divida&) {
    codigo_->mostrar();
    campos().mostrar();
}

// The registry is recomputed before the totals are refreshed, so they include the edit.
void TfmDividas::campoAlterado() {
    fachada().bens().atualizarDividas(id());
    setModificado(true);
    campos().mostrarCalculados();
}

}  // namespace orva
