#include "ui/demonstrativos/TfmDividasAR.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

// The captions carry the years, as the checks name the fields ("em  2003" has two blanks).
const QString kAnterior = QStringLiteral("Contraídas até 2002 R$:");
const QString kAtual = QStringLiteral("Contraídas em 2003 R$:");
const QString kPaga = QStringLiteral("Efetivamente Pagas em  2003 R$:");

}  // namespace

TfmDividasAR::TfmDividasAR() : TFichaListaAR(DividaAR::kFicha, "Deseja excluir esta dívida?") {
    setObjectName(QStringLiteral("fmDividasAR"));
    setProperty("contextoAjuda", 3250);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(criarTopo(QStringLiteral("nvDividasAR"),
                                    {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"),
                                     QStringLiteral("Próxima dívida"), QStringLiteral("Última dívida"),
                                     QStringLiteral("Nova dívida"), QStringLiteral("Excluir dívida")}));
    auto* quadro = new QGroupBox(QStringLiteral("Dívida"), this);
    auto* g = new QGridLayout(quadro);
    edDiscriminacao_ = new QLineEdit(quadro);
    edDiscriminacao_->setObjectName(QStringLiteral("edDiscriminacaoDividaAR"));
    edDiscriminacao_->setMaxLength(250);
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Discriminação"), edDiscriminacao_, 2);
    edAnterior_ = TGUITools::criarEditValor(quadro, QStringLiteral("edContraidaAnterior"));
    edAtual_ = TGUITools::criarEditValor(quadro, QStringLiteral("edContraidaAtual"));
    edPaga_ = TGUITools::criarEditValor(quadro, QStringLiteral("edPagaAtual"));
    TGUITools::adicionarCampo(*g, 1, 0, kAnterior, edAnterior_);
    TGUITools::adicionarCampo(*g, 2, 0, kAtual, edAtual_);
    TGUITools::adicionarCampo(*g, 3, 0, kPaga, edPaga_);
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbTotalAnterior_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalContraidaAnterior"));
    lbTotalAtual_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalContraidaAtual"));
    lbTotalPaga_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalPagaAtual"));
    TGUITools::adicionarCampo(*t, 0, 0, kAnterior, lbTotalAnterior_);
    TGUITools::adicionarCampo(*t, 1, 0, kAtual, lbTotalAtual_);
    TGUITools::adicionarCampo(*t, 2, 0, kPaga, lbTotalPaga_);
    t->setColumnStretch(2, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);

    TabelaCampos& c = campos();
    c.texto(QStringLiteral("Discriminação"), QStringLiteral("Descricao da Dívida"), edDiscriminacao_,
            [this] { return atual_->discriminacao(); }, [this](const std::string& v) { atual_->setDiscriminacao(v); });
    c.dinheiro(kAnterior, kAnterior, edAnterior_, [this] { return atual_->contraidaAnoAnterior(); },
               [this](double v) { atual_->setContraidaAnoAnterior(v); });
    c.dinheiro(kAtual, kAtual, edAtual_, [this] { return atual_->contraidaAnoAtual(); },
               [this](double v) { atual_->setContraidaAnoAtual(v); });
    c.dinheiro(kPaga, kPaga, edPaga_, [this] { return atual_->pagaAnoAtual(); },
               [this](double v) { atual_->setPagaAnoAtual(v); });
    setCampoInicial(edDiscriminacao_);
}

std::shared_ptr<ColecaoDividasAR> TfmDividasAR::listar() { return fachada().listarDividasAR(id(), lugar()); }
void TfmDividasAR::incluir(std::unique_ptr<DividaAR> item) { fachada().incluirDividaAR(id(), lugar(), std::move(item)); }
void TfmDividasAR::excluir(DividaAR* item) { fachada().excluirDividaAR(id(), lugar(), item); }
void TfmDividasAR::salvar() { fachada().salvarDividasAR(id(), lugar()); }

void TfmDividasAR::carregar(const IdDeclaracao& id) { carregarLista(id); }

void TfmDividasAR::mostrarItem(DividaAR&) {
    mostrarNumero(QStringLiteral("Dados da Dívida n° "));
    campos().mostrar();
    mostrarTotais();
}

void TfmDividasAR::mostrarTotais() {
    lbTotalAnterior_->setText(TGUITools::textoValor(fachada().totalDividasARContraidaAnoAnterior(id(), lugar())));
    lbTotalAtual_->setText(TGUITools::textoValor(fachada().totalDividasARContraidaAnoAtual(id(), lugar())));
    lbTotalPaga_->setText(TGUITools::textoValor(fachada().totalDividasARPagaAnoAtual(id(), lugar())));
}

void TfmDividasAR::campoAlterado() {
    fachada().atualizarDividasAR(id(), lugar());
    setModificado(true);
    mostrarTotais();
}

}  // namespace orva
