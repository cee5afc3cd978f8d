/*
 * Runs the receipt-printing dialog. Choosing a place fills the list from the files
 * `ImpressaoRecibo` finds there. Changing the selection updates the details label and whether
 * printing is allowed. Printing turns each chosen file into a report and sends them all out
 * together. `imprimirArquivo` follows the same check-then-print path for one file without opening
 * the dialog. Everything goes through the `recibos_` use case, which asks its questions through
 * `perguntas_`.
 */
#include "ui/impressao/TfrImpressaoRecibo.hpp"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "print/TfrImpressaoReciboRB.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaId.hpp"
#include "usecases/ImpressaoRecibo.hpp"

namespace orva {

// `recibos_` receives a reference to `perguntas_`, which is declared before it in the class. So
// `perguntas_` already exists when `recibos_` is built, and it lives exactly as long as `recibos_`
// does.
TfrImpressaoRecibo::TfrImpressaoRecibo(std::vector<TfrTransmitirDeclaracao::Unidade> unidades, QWidget* pai)
    : QDialog(pai),
      unidades_(std::move(unidades)),
      recibos_(std::make_unique<ImpressaoRecibo>(FabricaORVA::fachada(), perguntas_)) {
    setObjectName(QStringLiteral("TfrImpressaoRecibo"));
    setWindowTitle(QString::fromUtf8(kTitulo));

    auto* instrucoes = new QLabel(QString::fromUtf8(kInstrucoes), this);
    instrucoes->setWordWrap(true);

    grupoUnidades_ = new QButtonGroup(this);
    QGroupBox* caixaUnidades = TfrTransmitirDeclaracao::criarCaixaUnidades(unidades_, grupoUnidades_, this);
    connect(grupoUnidades_, &QButtonGroup::idClicked, this, &TfrImpressaoRecibo::escolherUnidade);

    lista_ = new TfrListaId(this);
    lista_->setSelecaoMultipla(true);
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this, &TfrImpressaoRecibo::aoSelecionar);
    legenda_ = new QLabel(QStringLiteral("O - Original     R - Retificadora"), this);
    legenda_->setVisible(false);

    auto* caixaDetalhes = new QGroupBox(QStringLiteral("Declaração selecionada"), this);
    detalhes_ = new QLabel(caixaDetalhes);
    detalhes_->setObjectName(QStringLiteral("lbDetalhes"));
    detalhes_->setTextFormat(Qt::PlainText);
    detalhes_->setMinimumHeight(60);
    (new QVBoxLayout(caixaDetalhes))->addWidget(detalhes_);

    auto* botoes = new QDialogButtonBox(this);
    imprimir_ = botoes->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::ActionRole);
    imprimir_->setEnabled(false);
    botoes->addButton(QStringLiteral("&Sair"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(imprimir_, &QPushButton::clicked, this, &TfrImpressaoRecibo::imprimir);
    connect(botoes, &QDialogButtonBox::rejected, this, [this] {
        // Cuts every connection from `lista_` to this dialog before closing. Selection signals
        // sent while the dialog is torn down then no longer reach `aoSelecionar`.
        disconnect(lista_, nullptr, this, nullptr);
        reject();
    });
    TfmAjuda::ligar(*this, *ajuda, kAjuda);

    auto* colunaLista = new QVBoxLayout;
    colunaLista->addWidget(lista_, 1);
    colunaLista->addWidget(legenda_);
    auto* centro = new QHBoxLayout;
    centro->addWidget(caixaUnidades);
    centro->addLayout(colunaLista, 1);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(instrucoes);
    disposicao->addLayout(centro, 1);
    disposicao->addWidget(caixaDetalhes);
    disposicao->addWidget(botoes);
    resize(760, 520);
}

TfrImpressaoRecibo::~TfrImpressaoRecibo() = default;

void TfrImpressaoRecibo::executar(QWidget* pai) {
    TfrImpressaoRecibo dialogo(TfrTransmitirDeclaracao::unidadesDisponiveis(), pai);
    dialogo.exec();
}

QPushButton* TfrImpressaoRecibo::botaoUnidade(int indice) const {
    return qobject_cast<QPushButton*>(grupoUnidades_->button(indice));
}

QString TfrImpressaoRecibo::detalhes() const { return detalhes_->text(); }

void TfrImpressaoRecibo::escolherUnidade(int indice) {
    // An index outside the places table is ignored and the current list is left as it was.
    if (indice < 0 || static_cast<std::size_t>(indice) >= unidades_.size()) return;
    // The details, legend, print button and list are cleared first. A cancelled folder prompt or a
    // failed listing therefore leaves an empty list with printing disabled.
    detalhes_->clear();
    legenda_->setVisible(false);
    imprimir_->setEnabled(false);
    lista_->limpar();
    std::string pasta = unidades_[static_cast<std::size_t>(indice)].pasta;
    // A place with no folder of its own asks for one, starting at the application folder.
    // Cancelling the prompt returns before the place's button is checked.
    if (pasta.empty()) {
        pasta = TOpenDialogORVA::escolherPasta(this, QStringLiteral("Pasta da declaração"), kAjuda,
                                               QString::fromStdString(TIni::instancia().dirAplicacao()));
        if (pasta.empty()) return;
    }
    if (QAbstractButton* botao = grupoUnidades_->button(indice)) botao->setChecked(true);
    // A failed listing returns here, with the list already emptied.
    if (!recibos_->listar(pasta)) return;
    // Blocks the list's signals while it is refilled, so `aoSelecionar` does not run for
    // intermediate states. They are unblocked when the blocker goes out of scope.
    const QSignalBlocker semEventos(lista_);
    lista_->preencherDeArquivos(recibos_->entradas());
    legenda_->setVisible(true);
}

void TfrImpressaoRecibo::aoSelecionar() {
    const std::vector<std::size_t> indices = lista_->indicesSelecionados();
    detalhes_->clear();
    // Details are shown only for a single selection. With several selected (say 3), printing is
    // enabled and no details appear. With none selected, printing is disabled.
    if (indices.size() != 1) {
        imprimir_->setEnabled(!indices.empty());
        return;
    }
    const std::size_t indice = indices.front();
    const std::optional<IdDeclaracao> id = recibos_->identidade(indice);
    // An entry whose identity cannot be read cannot be printed.
    if (!id) {
        imprimir_->setEnabled(false);
        return;
    }
    detalhes_->setText(QStringLiteral("CPF: ") + QString::fromStdString(id->cpfFormatado()) +
                       QStringLiteral("\nNome: ") + QString::fromStdString(id->nome()) + QStringLiteral("\n") +
                       (id->retificadora() == kSim ? QStringLiteral("Retificadora") : QStringLiteral("Original")));
    // Even with the details shown, printing is allowed only if the entry passes `conferir`.
    imprimir_->setEnabled(recibos_->conferir(indice));
}

// Uses its own questions object and a temporary `ImpressaoRecibo`, so it does not need a dialog
// instance.
bool TfrImpressaoRecibo::imprimirArquivo(QWidget* pai, const std::string& arquivo) {
    PerguntasImpressaoReciboJanela perguntas;
    if (!ImpressaoRecibo(FabricaORVA::fachada(), perguntas).conferirArquivo(arquivo)) return false;
    try {
        // A failure raised while preparing or delivering is shown as an error, and the result is
        // false.
        return SaidaImpressao::entregar(pai, {TfrImpressaoReciboRB::preparar(FabricaORVA::fachada(), arquivo)});
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return false;
    }
}

// A file whose report fails to prepare has its error shown and is skipped. The other files are
// still printed together in one delivery.
void TfrImpressaoRecibo::imprimir() {
    std::vector<DocumentoRelatorio> recibos;
    for (const std::string& arquivo : recibos_->aImprimir(lista_->indicesSelecionados())) {
        try {
            recibos.push_back(TfrImpressaoReciboRB::preparar(FabricaORVA::fachada(), arquivo));
        } catch (const std::exception& e) {
            TMsgErro::mostrarErro("%s", std::string(e.what()));
        }
    }
    // The selection is cleared once the reports have been built from it.
    lista_->lista()->clearSelection();
    SaidaImpressao::entregar(this, recibos);
}

}  // namespace orva
