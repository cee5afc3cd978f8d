/*
 * Writes backup copies of the chosen returns into a folder, in two steps that share one stacked
 * area: first the returns' list, then a tree of folders only. The advance button switches between
 * the two, and "&Gravar" is enabled once a folder is marked. gravar copies each selected return
 * through CopiaSeguranca and pumps events between returns, so "&Cancelar", Esc and the close box
 * still respond. Those three paths share copiando_ and cancelado_ with gravar. While copiando_ is
 * set, the dialog cannot close; it can only be asked to stop before the next return.
 */
#include "ui/dialogos/TfmGravarCopia.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "ui/base/CursorTemporario.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"
#include "usecases/CopiaSeguranca.hpp"
#include "usecases/PerguntasCopiaMensagens.hpp"

namespace orva {

TfmGravarCopia::TfmGravarCopia(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfmGravarCopia"));
    setWindowTitle(QString::fromUtf8(kTitulo));

    titulo_ = new QLabel(QString::fromUtf8(kTituloLista), this);
    titulo_->setObjectName(QStringLiteral("lbTitulo"));

    lista_ = new TfrListaIdDeclaracoes(this);
    lista_->setSelecaoMultipla(true);
    lista_->preencher();

    modelo_ = new QFileSystemModel(this);
    // Only folders are listed, without "." and "..", because the choice is where to write the
    // copies.
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modelo_->setRootPath(QDir::rootPath());
    pastas_ = new QTreeView(this);
    pastas_->setObjectName(QStringLiteral("tvPastas"));
    pastas_->setAccessibleName(QStringLiteral("Pastas"));
    pastas_->setModel(modelo_);
    // Rooted at the computer, the root itself not shown: its folders are the first level.
    pastas_->setRootIndex(modelo_->index(QDir::rootPath()));
    // Only the name column stays visible; size, type and date are hidden.
    for (int coluna = 1; coluna < modelo_->columnCount(); ++coluna) pastas_->hideColumn(coluna);
    pastas_->header()->hide();
    // A click or a double click makes the folder under it current and marks it.
    connect(pastas_, &QTreeView::clicked, this, &TfmGravarCopia::marcarPasta);
    connect(pastas_, &QTreeView::doubleClicked, this, &TfmGravarCopia::marcarPasta);

    paginas_ = new QStackedWidget(this);
    paginas_->addWidget(lista_);
    paginas_->addWidget(pastas_);

    painelAviso_ = new QWidget(this);
    auto* linhasAviso = new QVBoxLayout(painelAviso_);
    linhasAviso->addWidget(new QLabel(QString::fromUtf8(kAviso), painelAviso_));
    declaracaoAtual_ = new QLabel(painelAviso_);
    declaracaoAtual_->setObjectName(QStringLiteral("lbDeclaracaoAtual"));
    linhasAviso->addWidget(declaracaoAtual_);
    painelAviso_->hide();

    auto* botoes = new QDialogButtonBox(this);
    avancar_ = botoes->addButton(QString::fromUtf8(kAvancar), QDialogButtonBox::ActionRole);
    avancar_->setEnabled(false);
    gravar_ = botoes->addButton(QStringLiteral("&Gravar"), QDialogButtonBox::ActionRole);
    gravar_->setEnabled(false);
    QPushButton* cancelar = botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(avancar_, &QPushButton::clicked, this, &TfmGravarCopia::avancar);
    connect(gravar_, &QPushButton::clicked, this, &TfmGravarCopia::gravar);
    connect(cancelar, &QPushButton::clicked, this, &TfmGravarCopia::cancelar);
    TfmAjuda::ligar(*this, *ajuda, kContextoAjuda);
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this,
            [this] { avancar_->setEnabled(!copiando_ && !lista_->selecionadas().empty()); });

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(titulo_);
    disposicao->addWidget(paginas_, 1);
    disposicao->addWidget(painelAviso_);
    disposicao->addWidget(botoes);
    resize(620, 480);
}

void TfmGravarCopia::executar(QWidget* pai) {
    TfmGravarCopia dialogo(pai);
    dialogo.exec();
}

QString TfmGravarCopia::titulo() const { return titulo_->text(); }

bool TfmGravarCopia::mostrandoPastas() const { return paginas_->currentWidget() == pastas_; }

void TfmGravarCopia::avancar() {
    // The same button goes forward to the folders and back to the list. Its text alternates
    // between kAvancar and kVoltar.
    const bool paraPastas = !mostrandoPastas();
    paginas_->setCurrentWidget(paraPastas ? static_cast<QWidget*>(pastas_) : lista_);
    titulo_->setText(QString::fromUtf8(paraPastas ? kTituloPastas : kTituloListaVolta));
    avancar_->setText(QString::fromUtf8(paraPastas ? kVoltar : kAvancar));
    // "&Gravar" follows the marked folder on either page, so going back to the list keeps it
    // enabled when a folder was marked before.
    gravar_->setEnabled(pastaMarcada_);
}

void TfmGravarCopia::escolherPasta(const QString& pasta) {
    const QModelIndex indice = modelo_->index(pasta);
    // A path the model does not know leaves the current folder and the mark unchanged.
    if (!indice.isValid()) return;
    pastas_->setCurrentIndex(indice);
    pastas_->scrollTo(indice);
    marcarPasta();
}

void TfmGravarCopia::marcarPasta() {
    // Any valid current index counts as a marked folder.
    pastaMarcada_ = pastas_->currentIndex().isValid();
    gravar_->setEnabled(pastaMarcada_ && !copiando_);
}

std::string TfmGravarCopia::pastaEscolhida() const { return modelo_->filePath(pastas_->currentIndex()).toStdString(); }

void TfmGravarCopia::gravar() {
    const std::string pasta = pastaEscolhida();
    painelAviso_->show();
    // Both buttons are off during the copy, so gravar cannot be started again from inside
    // processEvents.
    gravar_->setEnabled(false);
    avancar_->setEnabled(false);
    copiando_ = true;
    // cancelado_ is reset so the result of an earlier run does not carry over.
    cancelado_ = false;
    std::optional<std::string> falha;
    {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        try {
            IFachadaORVA& fachada = FabricaORVA::fachada();
            PerguntasCopiaMensagens perguntas;
            int numero = 0;
            for (IdDeclaracao* id : lista_->selecionadas()) {
                // When cancelar cleared copiando_ during processEvents, the loop stops before the
                // next return. A copy already being written is finished first.
                if (!copiando_) break;
                declaracaoAtual_->setText(QString::fromStdString(id->cpfFormatado() + " - " + id->nome()));
                // The signal carries the 1-based position of the return: 1, 2, 3 for three
                // returns.
                emit copiando(++numero);
                // Pumping events here is what lets a click on "&Cancelar", Esc or the close box
                // reach cancelar between returns.
                QApplication::processEvents();
                const bool recusada = !CopiaSeguranca(fachada, perguntas).gravar(*id, pasta);
                // The user's cancel stands; else the last copy's answer decides.
                if (copiando_) cancelado_ = recusada;
            }
        } catch (const std::exception& e) {
            // An exception ends the loop, so the remaining returns are not copied. Its message is
            // shown once the buttons are restored.
            falha = e.what();
        }
    }
    // This is true only when cancelar cleared copiando_ while the loop ran.
    const bool interrompida = !copiando_;
    copiando_ = false;
    avancar_->setEnabled(true);
    gravar_->setEnabled(pastaMarcada_);
    painelAviso_->hide();
    // After an error the dialog stays open, so the user can try again.
    if (falha) {
        TMsgErro::mostrarErro("%s", *falha);
        return;
    }
    // cancelado_ is true either after the user's cancel or when the last copy was refused. Only
    // the user's cancel closes the dialog; a refusal leaves it open.
    if (cancelado_) {
        TMsgErro::mostrarInformacao(kCancelada);
        if (interrompida) QDialog::reject();
    } else {
        TMsgErro::mostrarInformacao(kConcluida);
        accept();
    }
}

void TfmGravarCopia::cancelar() {
    if (!copiando_) {
        QDialog::reject();
        return;
    }
    // Answering no lets the copying go on. Answering yes stops it before the next return, and
    // gravar then reports it as cancelled.
    if (TMsgErro::perguntar(kPerguntaCancelar)) {
        copiando_ = false;
        cancelado_ = true;
    }
}

void TfmGravarCopia::reject() {
    // Esc while the copies are written asks as "&Cancelar" does: the dialog
    // never goes away under a copy being written.
    if (copiando_) {
        cancelar();
        return;
    }
    QDialog::reject();
}

void TfmGravarCopia::closeEvent(QCloseEvent* evento) {
    // The close box is refused during a copy and handled like "&Cancelar".
    if (copiando_) {
        evento->ignore();
        cancelar();
        return;
    }
    QDialog::closeEvent(evento);
}

}  // namespace orva
