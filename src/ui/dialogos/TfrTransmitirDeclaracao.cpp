/*
 * Lists the delivery files found in a chosen place and passes the selected ones to
 * TransmissaoDeclaracao. unidadesDisponiveis builds the places from the save dialog's
 * destinations, plus an "other folder" entry whose path is empty. criarCaixaUnidades turns those
 * places into exclusive buttons whose group ids are their positions. A place's button calls
 * escolherUnidade, which has transmissao_ list that folder and then fills the list. Selecting rows
 * shows details and lets transmissao_ check the file, and that check decides whether "&Transmitir"
 * is enabled. After a transmission the list is filled again from a fresh listing.
 */
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"
#include "fachada/FabricaORVA.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfrListaId.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"
#include "usecases/TransmissaoDeclaracao.hpp"

namespace orva {

std::vector<TfrTransmitirDeclaracao::Unidade> TfrTransmitirDeclaracao::unidadesDisponiveis() {
    std::vector<Unidade> unidades;
    const std::vector<DestinoGravacao> destinos = TfmGravarDeclaracao::destinosDisponiveis();
    // The first destination is the program's "GRAVADAS": its place here is the program's folder.
    for (std::size_t i = 0; i < destinos.size(); ++i)
        unidades.push_back({destinos[i].rotulo, i == 0 ? TIni::instancia().dirAplicacao() : destinos[i].pasta});
    // The empty folder is what escolherUnidade reads as "ask the user". For example, with two
    // destinations the places are 0 for the program folder, 1 for the second destination's folder
    // and 2 for this entry.
    unidades.push_back({QStringLiteral("Outra pasta..."), std::string()});
    return unidades;
}

QGroupBox* TfrTransmitirDeclaracao::criarCaixaUnidades(const std::vector<Unidade>& unidades, QButtonGroup* grupo,
                                                       QWidget* pai) {
    auto* caixa = new QGroupBox(QStringLiteral("Unidade"), pai);
    auto* linha = new QVBoxLayout(caixa);
    // Exclusive, so only one place stays checked at a time.
    grupo->setExclusive(true);
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        auto* botao = new QPushButton(unidades[i].rotulo, caixa);
        botao->setCheckable(true);
        botao->setAccessibleName(unidades[i].rotulo);
        // The id is the position in unidades_, so idClicked hands escolherUnidade an index
        // straight into that vector. The third button, for example, sends 2.
        grupo->addButton(botao, static_cast<int>(i));
        linha->addWidget(botao);
    }
    linha->addStretch(1);
    return caixa;
}

// The member order in the class puts perguntas_ before transmissao_, so perguntas_ is already
// built when it is passed to TransmissaoDeclaracao here.
TfrTransmitirDeclaracao::TfrTransmitirDeclaracao(std::vector<Unidade> unidades,
                                                 PerguntasTransmissaoJanela::ImprimirRecibo imprimir, QWidget* pai)
    : QDialog(pai),
      unidades_(std::move(unidades)),
      perguntas_(this, std::move(imprimir)),
      // The mode the transmission program gets from the main window.
      transmissao_(std::make_unique<TransmissaoDeclaracao>(FabricaORVA::fachada(), perguntas_, 0, this)) {
    setObjectName(QStringLiteral("TfrTransmitirDeclaracao"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    TfmAjuda::ligar(*this, kTopicoAjuda);

    auto* instrucoes = new QLabel(QString::fromUtf8(kInstrucoes), this);
    instrucoes->setWordWrap(true);

    grupoUnidades_ = new QButtonGroup(this);
    QGroupBox* caixaUnidades = TfrTransmitirDeclaracao::criarCaixaUnidades(unidades_, grupoUnidades_, this);
    connect(grupoUnidades_, &QButtonGroup::idClicked, this, &TfrTransmitirDeclaracao::escolherUnidade);

    lista_ = new TfrListaId(this);
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this, &TfrTransmitirDeclaracao::aoSelecionar);

    auto* caixaDetalhes = new QGroupBox(QStringLiteral("Declaração selecionada"), this);
    detalhes_ = new QLabel(caixaDetalhes);
    detalhes_->setObjectName(QStringLiteral("lbDetalhes"));
    // Plain text, so names and receipts read from files are never interpreted as rich text.
    detalhes_->setTextFormat(Qt::PlainText);
    detalhes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detalhes_->setMinimumHeight(80);
    (new QVBoxLayout(caixaDetalhes))->addWidget(detalhes_);

    auto* botoes = new QDialogButtonBox(this);
    transmitir_ = botoes->addButton(QStringLiteral("&Transmitir"), QDialogButtonBox::ActionRole);
    // The button stays off until a selection enables it through aoSelecionar or mostrarDetalhes.
    transmitir_->setEnabled(false);
    QPushButton* sair = botoes->addButton(QStringLiteral("&Sair"), QDialogButtonBox::RejectRole);
    connect(transmitir_, &QPushButton::clicked, this, &TfrTransmitirDeclaracao::transmitir);
    connect(sair, &QPushButton::clicked, this, [this] {
        // The list's events end before the dialog does.
        disconnect(lista_, nullptr, this, nullptr);
        reject();
    });

    auto* centro = new QHBoxLayout;
    centro->addWidget(caixaUnidades);
    centro->addWidget(lista_, 1);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(instrucoes);
    disposicao->addLayout(centro, 1);
    disposicao->addWidget(caixaDetalhes);
    disposicao->addWidget(botoes);
    resize(760, 520);
}

TfrTransmitirDeclaracao::~TfrTransmitirDeclaracao() = default;

void TfrTransmitirDeclaracao::executar(QWidget* pai, PerguntasTransmissaoJanela::ImprimirRecibo imprimir) {
    // The dialog lives on the stack. exec blocks until it closes, and the transmission object is
    // destroyed on return.
    TfrTransmitirDeclaracao dialogo(unidadesDisponiveis(), std::move(imprimir), pai);
    dialogo.exec();
}

QPushButton* TfrTransmitirDeclaracao::botaoUnidade(int indice) const {
    return qobject_cast<QPushButton*>(grupoUnidades_->button(indice));
}

QString TfrTransmitirDeclaracao::detalhes() const { return detalhes_->text(); }

void TfrTransmitirDeclaracao::limparDetalhes() { detalhes_->clear(); }

void TfrTransmitirDeclaracao::escolherUnidade(int indice) {
    // Ids outside the list of places are ignored.
    if (indice < 0 || static_cast<std::size_t>(indice) >= unidades_.size()) return;
    // Details and the button are reset before the folder question, so they stay cleared even if
    // the user cancels it. The previous list is left as it was.
    limparDetalhes();
    transmitir_->setEnabled(false);
    std::string pasta = unidades_[static_cast<std::size_t>(indice)].pasta;
    if (pasta.empty()) {
        pasta = TOpenDialogORVA::escolherPasta(this, QStringLiteral("Pasta da declaração"), kTopicoAjuda,
                                               QString::fromStdString(TIni::instancia().dirAplicacao()));
        // Cancelling returns before the button is checked and before the list is cleared.
        if (pasta.empty()) return;
    }
    // The button is also checked here, so a call from code, not only a click, marks it.
    if (QAbstractButton* botao = grupoUnidades_->button(indice)) botao->setChecked(true);
    lista_->limpar();
    // The list is filled only when the listing succeeds, with selection of a lone entry turned on.
    if (transmissao_->listar(pasta)) preencherLista(true);
}

void TfrTransmitirDeclaracao::preencherLista(bool selecionarUnica) {
    // Blocking the list's signals stops aoSelecionar from running for the intermediate states of
    // the refill. For that reason a lone entry's details are shown directly below.
    const QSignalBlocker semEventos(lista_);
    lista_->preencherDeArquivos(transmissao_->entradas());
    // A row is selected automatically only when exactly one file was found.
    if (!selecionarUnica || lista_->lista()->topLevelItemCount() != 1) return;
    lista_->lista()->topLevelItem(0)->setSelected(true);
    lista_->lista()->setCurrentItem(lista_->lista()->topLevelItem(0));
    if (const auto indices = lista_->indicesSelecionados(); !indices.empty()) mostrarDetalhes(indices.front());
}

void TfrTransmitirDeclaracao::aoSelecionar() {
    const std::vector<std::size_t> indices = lista_->indicesSelecionados();
    // Any non-empty selection enables the button. For exactly one row, mostrarDetalhes may disable
    // it again after its checks. A selection of several rows is left enabled without a check.
    transmitir_->setEnabled(!indices.empty());
    if (indices.size() == 1) {
        mostrarDetalhes(indices.front());
    } else {
        limparDetalhes();
    }
}

bool TfrTransmitirDeclaracao::mostrarDetalhes(std::size_t indice) {
    limparDetalhes();
    const std::optional<IdDeclaracao> id = transmissao_->identidade(indice);
    // With no identity the details stay empty and nothing can be transmitted.
    if (!id) {
        transmitir_->setEnabled(false);
        return false;
    }
    QStringList linhas{QStringLiteral("CPF: ") + QString::fromStdString(Formatador::formatarCpf(id->cpf())),
                       QStringLiteral("Nome: ") + QString::fromStdString(id->nome())};
    // The receipt line appears only when the receipt is not blank after trimming.
    if (!TClasseStr::trim(id->recibo()).empty())
        linhas << QStringLiteral("N.Recibo: ") + QString::fromStdString(id->recibo());
    linhas << (id->retificadora() == kSim ? QStringLiteral("Retificadora") : QStringLiteral("Original"));
    detalhes_->setText(linhas.join('\n'));
    // The identity lines stay visible even when the check fails; only the button is turned off.
    if (!transmissao_->conferir(indice)) {
        transmitir_->setEnabled(false);
        return false;
    }
    transmitir_->setEnabled(true);
    transmitir_->setFocus();
    return true;
}

void TfrTransmitirDeclaracao::transmitir() {
    const std::vector<std::size_t> indices = lista_->indicesSelecionados();
    if (indices.empty()) return;
    // Every selected index is sent in one call.
    transmissao_->transmitir(indices);
    limparDetalhes();
    transmitir_->setEnabled(false);
    // The refill does not select anything automatically, so the user picks again after a
    // transmission.
    if (transmissao_->listarDeNovo()) preencherLista(false);
}

}  // namespace orva
