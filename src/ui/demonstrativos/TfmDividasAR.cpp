/*
 * Edits the rural-activity debts of one place, one debt at a time, through the list navigator
 * inherited from `TFichaListaAR`. The constructor gives each value to the list base: the list
 * comes from the facade for `lugar()`. It then builds a debt box and a totals box and binds each
 * editor to the current debt's getter and setter in the field table. Every edit goes back to the
 * facade to update the place's debts, marks the ficha as modified and refreshes the three totals.
 * Showing a debt also refreshes the totals, so they always reflect the whole place, not just the
 * item shown.
 */
#include "ui/demonstrativos/TfmDividasAR.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

// The captions are the labels the checks name the fields by, with the years.
const RotuloCampo kAnterior(IdCampo::DividaARAnoAnterior);
// Each label carries both the caption text and the field id. The same label therefore both
// captions the editor and registers it in the field table below.
const RotuloCampo kAtual(IdCampo::DividaARAnoAtual);
const RotuloCampo kPaga(IdCampo::DividaARPaga);

}  // namespace

TfmDividasAR::TfmDividasAR()
    : TFichaListaAR(
          IdFicha::DividasARBrasil, "Deseja excluir esta dívida?", [this]() -> auto& {
              return fachada().atividadeRural().listaDividasAR(lugar());
          }) {
    setObjectName(QStringLiteral("fmDividasAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(*disposicao, QStringLiteral("nvDividasARNumero"), QStringLiteral("Dados da Dívida n° "),
                   QStringLiteral("nvDividasAR"),
                   {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"),
                    QStringLiteral("Próxima dívida"), QStringLiteral("Última dívida"),
                    QStringLiteral("Nova dívida"), QStringLiteral("Excluir dívida")});
    auto* quadro = new QGroupBox(QStringLiteral("Dívida"), this);
    auto* g = new QGridLayout(quadro);
    edDiscriminacao_ = new QLineEdit(quadro);
    edDiscriminacao_->setObjectName(QStringLiteral("edDiscriminacaoDividaAR"));
    edDiscriminacao_->setMaxLength(250);
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Discriminação"), edDiscriminacao_, 2);
    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    // Each value beside its caption, its total in the same line of the totals.
    const struct {
        const QString& legenda;
        QLineEdit*& edit;
        QLabel*& total;
        const char* nome;
    } valores[] = {{kAnterior.texto, edAnterior_, lbTotalAnterior_, "ContraidaAnterior"},
                   {kAtual.texto, edAtual_, lbTotalAtual_, "ContraidaAtual"},
                   {kPaga.texto, edPaga_, lbTotalPaga_, "PagaAtual"}};
    // Each value goes one row lower in the debt box, whose row 0 holds the description, and in the
    // same row index in the totals box. For example, "ContraidaAtual" becomes `edContraidaAtual`
    // at row 2 of `g` and `lbTotalContraidaAtual` at row 1 of `t`.
    int linha = 0;
    for (const auto& v : valores) {
        v.edit = TGUITools::criarEditValor(quadro, QStringLiteral("ed") + QLatin1String(v.nome));
        v.total = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotal") + QLatin1String(v.nome));
        TGUITools::adicionarCampo(*g, linha + 1, 0, v.legenda, v.edit);
        TGUITools::adicionarCampo(*t, linha++, 0, v.legenda, v.total);
    }
    g->setColumnStretch(2, 1);
    t->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);

    // The field table ties each editor to its getter and setter on `atual_`, and to the field id
    // used when a pending issue points at it.
    TabelaCampos& c = campos();
    c.texto(QStringLiteral("Discriminação"), IdCampo::DividaARDescricao, edDiscriminacao_,
            [this] { return atual_->discriminacao(); }, [this](const std::string& v) { atual_->setDiscriminacao(v); });
    c.dinheiro(kAnterior.texto, kAnterior, edAnterior_, [this] { return atual_->contraidaAnoAnterior(); },
               [this](double v) { atual_->setContraidaAnoAnterior(v); });
    c.dinheiro(kAtual.texto, kAtual, edAtual_, [this] { return atual_->contraidaAnoAtual(); },
               [this](double v) { atual_->setContraidaAnoAtual(v); });
    c.dinheiro(kPaga.texto, kPaga, edPaga_, [this] { return atual_->pagaAnoAtual(); },
               [this](double v) { atual_->setPagaAnoAtual(v); });
    setCampoInicial(edDiscriminacao_);
}

void TfmDividasAR::carregar(const IdDeclaracao& id) { carregarLista(id); }

// The item parameter is unused because the bindings already read `atual_`.
void TfmDividasAR::mostrarItem(DividaAR&) {
    campos().mostrar();
    mostrarTotais();
}

// Each total is asked of the facade for the whole place, not summed here from the items shown.
void TfmDividasAR::mostrarTotais() {
    lbTotalAnterior_->setText(
        TGUITools::textoValor(fachada().atividadeRural().totalDividasARContraidaAnoAnterior(id(), lugar())));
    lbTotalAtual_->setText(
        TGUITools::textoValor(fachada().atividadeRural().totalDividasARContraidaAnoAtual(id(), lugar())));
    lbTotalPaga_->setText(
        TGUITools::textoValor(fachada().atividadeRural().totalDividasARPagaAnoAtual(id(), lugar())));
}

// The facade must be updated before the totals are read, or they would still show the values from
// before the edit.
void TfmDividasAR::campoAlterado() {
    fachada().atividadeRural().atualizarDividasAR(id(), lugar());
    setModificado(true);
    mostrarTotais();
}

}  // namespace orva
