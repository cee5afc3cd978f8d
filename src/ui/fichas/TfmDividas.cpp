#include "ui/fichas/TfmDividas.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/TClasseStr.hpp"
#include "model/FachadaBens.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/fichas/CampoCodigo.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {

// The debts' values are those of the last day of the calendar year and of the year before.
const QString kSituacaoAnterior = QStringLiteral("Situação em 31/12/2002 (R$)");
const QString kSituacaoAtual = QStringLiteral("Situação em 31/12/2003 (R$)");

}  // namespace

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
    auto* topo = new QHBoxLayout;
    lbNumero_ = TGUITools::criarNumeroItem(this, QStringLiteral("lbNumeroDivida"));
    criarNavegador(QStringLiteral("nvDividas"),
                   {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"),
                    QStringLiteral("Próxima dívida"), QStringLiteral("Última dívida"), QStringLiteral("Nova dívida"),
                    QStringLiteral("Excluir dívida")});
    topo->addWidget(lbNumero_);
    topo->addStretch(1);
    topo->addWidget(navegador());
    disposicao->addLayout(topo);

    auto* quadro = new QGroupBox(QStringLiteral("Dados da Dívida ou Ônus Real"), this);
    auto* g = new QGridLayout(quadro);
    codigo_ = CampoCodigo::doItem(quadro, *g, 0, QStringLiteral("cbCodigoDivida"), atual_, [this] { campoAlterado(); });

    edDiscriminacao_ = new QPlainTextEdit(quadro);
    edDiscriminacao_->setObjectName(QStringLiteral("edDiscriminacaoDivida"));
    edDiscriminacao_->setTabChangesFocus(true);
    edDiscriminacao_->setFixedHeight(90);
    edDiscriminacao_->installEventFilter(this);
    auto* legenda = new QLabel(QStringLiteral("Discriminação"), quadro);
    legenda->setBuddy(edDiscriminacao_);
    g->addWidget(legenda, 1, 0, Qt::AlignTop);
    g->addWidget(edDiscriminacao_, 1, 1, 1, 4);

    edAnterior_ = TGUITools::criarEditValor(quadro, QStringLiteral("edDividaAnoAnterior"));
    edAtual_ = TGUITools::criarEditValor(quadro, QStringLiteral("edDividaAnoAtual"));
    edAtual_->installEventFilter(this);
    TGUITools::adicionarCampo(*g, 2, 0, kSituacaoAnterior, edAnterior_);
    TGUITools::adicionarCampo(*g, 2, 2, kSituacaoAtual, edAtual_);
    g->setColumnStretch(4, 1);
    disposicao->addWidget(quadro);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbTotalAnterior_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalDividaAnterior"));
    lbTotalAtual_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalDividaAtual"));
    TGUITools::adicionarCampo(*t, 0, 0, kSituacaoAnterior, lbTotalAnterior_);
    TGUITools::adicionarCampo(*t, 0, 2, kSituacaoAtual, lbTotalAtual_);
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);

    // The fields, under the labels the checks of the debts give them.
    TabelaCampos& c = campos();
    c.proprio(QStringLiteral("Código"), IdCampo::DividaCodigo, codigo_->grade());
    c.proprio(QStringLiteral("Discriminação"), IdCampo::DividaDescricao, edDiscriminacao_,
              TipoValor::Texto);
    c.dinheiro(kSituacaoAnterior, IdCampo::DividaAnoAnterior, edAnterior_,
               [this] { return atual_->valorAnoAnterior(); }, [this](double v) { atual_->setValorAnoAnterior(v); });
    c.dinheiro(kSituacaoAtual, IdCampo::DividaAnoAtual, edAtual_,
               [this] { return atual_->valorAnoAtual(); }, [this](double v) { atual_->setValorAnoAtual(v); });
    setCampoInicial(codigo_->grade());
}

// ---------------------------------------------------------------- the list

void TfmDividas::carregar(const IdDeclaracao& id) {
    TGUITools::preencherGrade(*codigo_->grade(), 30, fachada(), TabelaGrade::Dividas, 460);
    carregarLista(id);
}

void TfmDividas::mostrarItem(Divida& divida) {
    lbNumero_->setText(QStringLiteral("Dados da Dívida de n° ") + QString::number(numeroAtual()));
    codigo_->mostrar();
    edDiscriminacao_->setPlainText(QString::fromStdString(divida.discriminacao()));
    edDiscriminacao_->document()->setModified(false);
    campos().mostrar();
    mostrarTotais();
}

void TfmDividas::mostrarTotais() {
    lbTotalAnterior_->setText(TGUITools::textoValor(fachada().bens().totalDividasAnoAnterior(id())));
    lbTotalAtual_->setText(TGUITools::textoValor(fachada().bens().totalDividasAnoAtual(id())));
}

void TfmDividas::campoAlterado() {
    fachada().bens().atualizarDividas(id());
    setModificado(true);
    mostrarTotais();
}

void TfmDividas::discriminacaoDeixada() {
    if (!atual_ || !edDiscriminacao_->document()->isModified()) return;
    edDiscriminacao_->document()->setModified(false);
    const std::string texto = TClasseStr::trim(edDiscriminacao_->toPlainText().toStdString());
    atual_->setDiscriminacao(texto);
    campoAlterado();
    TGUITools::aplicar([this] { atual_->validarDiscriminacao(); });
}

bool TfmDividas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edDiscriminacao_ && evento->type() == QEvent::FocusOut) discriminacaoDeixada();
    if (objeto == edAtual_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Tab) {
        // Tab after the last field goes on to the next debt, or to a new one.
        avancarOuInserir();
        return true;
    }
    return TFichaLista::eventFilter(objeto, evento);
}

}  // namespace orva
