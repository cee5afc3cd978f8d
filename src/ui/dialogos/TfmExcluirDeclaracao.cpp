#include "ui/dialogos/TfmExcluirDeclaracao.hpp"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/dialogos/CaixaBotoes.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"

namespace orva {

TfmExcluirDeclaracao::TfmExcluirDeclaracao(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfmExcluirDeclaracao"));
    setWindowTitle(QStringLiteral("Exclusão de declaração"));
    lista_ = new TfrListaIdDeclaracoes(this);
    lista_->setSelecaoMultipla(true);
    lista_->preencher();

    auto* botoes = new QDialogButtonBox(this);
    excluir_ = botoes->addButton(QStringLiteral("&Excluir"), QDialogButtonBox::ActionRole);
    botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(excluir_, &QPushButton::clicked, this, &TfmExcluirDeclaracao::excluirSelecionadas);
    TfmAjuda::ligar(*this, kTopicoAjuda);
    connect(ajuda, &QPushButton::clicked, this, [] { TfmAjuda::mostrar(kTopicoBotaoAjuda); });
    // The button's state follows selecaoAlterada. The lambda is also run once right away, so the
    // button starts disabled when nothing is selected.
    const auto atualizar = [this] { excluir_->setEnabled(!lista_->selecionadas().empty()); };
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this, atualizar);
    atualizar();
    auto* todas = new QAction(this);
    todas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Ctrl+A anywhere in the dialog selects all rows of the inner tree.
    connect(todas, &QAction::triggered, lista_->lista(), &QTreeWidget::selectAll);
    addAction(todas);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja excluir:"), this));
    disposicao->addWidget(lista_, 1);
    disposicao->addWidget(botoes);
    resize(600, 400);
}

void TfmExcluirDeclaracao::executar(QWidget* pai) {
    TfmExcluirDeclaracao dialogo(pai);
    dialogo.exec();
}

void TfmExcluirDeclaracao::excluirSelecionadas() {
    const std::vector<IdDeclaracao*> escolhidas = lista_->selecionadas();
    std::vector<IdDeclaracao> aExcluir;
    // The ids are copied by value before any deletion, so the loop does not depend on the pointers
    // from selecionadas while rows are being removed.
    for (const IdDeclaracao* id : escolhidas) aExcluir.push_back(*id);
    const QList<int> semTodos = aExcluir.size() > 1 ? QList<int>{} : QList<int>{kTodos};
    bool todos = false;
    for (const IdDeclaracao& id : aExcluir) {
        if (!todos) {
            const QString texto = QStringLiteral("Deseja excluir declaração?\nNome: %1\nCPF: %2")
                                      .arg(QString::fromStdString(id.nome()), QString::fromStdString(id.cpfFormatado()));
            const int resposta = CaixaBotoes::perguntar(
                this, QStringLiteral("Confirmação"), texto,
                {QStringLiteral("&Sim"), QStringLiteral("&Todos"), QStringLiteral("&Não"), QStringLiteral("&Cancelar")},
                semTodos);
            if (resposta == kCancelar) break;
            if (resposta == kNao) continue;
            todos = resposta == kTodos;
        }
        FabricaORVA::fachada().declaracoes().excluirDeclaracao(id);
        // Each deleted return leaves the list at once, even if a later answer stops the loop.
        lista_->removerLinha(id);
    }
    lista_->lista()->clearSelection();
    excluir_->setEnabled(false);
    // The dialog closes after any run, even when the first answer was "&Cancelar".
    accept();
}

}  // namespace orva
