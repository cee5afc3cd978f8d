/*
 * Shows the pendências found by verifying a return, either docked in the main window's side panel
 * or as a window of its own owned by it. A single list widget is kept behind a guarded pointer and
 * reused: verificar places it, then executar runs the verification and stores the return's id and
 * its issues. mostrarLista then fills the rows and the error and warning counters. A click on an
 * issue row asks the main window to go to that issue, and the print button and linhasRelatorio
 * turn the same issues into a printout and report lines.
 */
#include "ui/principal/TFMPendencias.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "fachada/FabricaORVA.hpp"
#include "print/TfrImpressaoPendencias.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/principal/TFMPrincipal.hpp"

namespace orva {

namespace {

// The lines of the list: the message after its icon, at least 18 pixels high.
constexpr int kAlturaLinha = 18;
// The list never narrows below this, in the side panel too.
constexpr int kLarguraMinima = 240;
constexpr int kPapelPendencia = Qt::UserRole;
// The list's own window.
constexpr int kLarguraJanela = 620;
constexpr int kAlturaJanela = 420;

// The one list shared by every call; the QPointer turns null once the widget is destroyed, and
// verificar then makes a new one.
QPointer<TFMPendencias>& unica() {
    static QPointer<TFMPendencias> lista;
    return lista;
}

QLabel* contador(QWidget* pai, const QString& nomeObjeto) {
    auto* rotulo = new QLabel(QStringLiteral("0"), pai);  // owned by the list
    rotulo->setObjectName(nomeObjeto);
    rotulo->setMinimumWidth(30);
    return rotulo;
}

}  // namespace

// Null when no list exists or it was destroyed.
TFMPendencias* TFMPendencias::instancia() { return unica(); }

void TFMPendencias::verificar(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela) {
    // Docked in a window that shows no return (the writing dialog closed it)
    // nobody would see it: it opens as a window of its own, the main window its owner.
    if (!janela.declaracaoAberta()) naJanela = false;
    TFMPendencias* lista = unica();
    if (!lista) {
        lista = new TFMPendencias(janela);  // owned by the main window
        unica() = lista;
    }
    lista->janela_ = &janela;
    // The list's help shortcut is live only when it is a window of its own.
    lista->teclaAjuda_->setEnabled(!naJanela);
    if (naJanela) {
        lista->btOk_->hide();
        janela.encaixarPendencias(lista);
    } else {
        // Reparented only when docked or owned elsewhere; setParent hides the widget, so it is
        // shown again below.
        if (!lista->isWindow() || lista->parentWidget() != &janela) {
            // Out of the side panel: the size of a window of its own again, not the panel's.
            lista->setParent(&janela, Qt::Window);
            lista->resize(kLarguraJanela, kAlturaJanela);
        }
        lista->btOk_->show();
        lista->show();
        lista->raise();
        lista->activateWindow();
    }
    // Every call verifies anew, whatever the placement.
    lista->executar(id);
}

// Starts as a window of the main window; verificar may later dock it.
TFMPendencias::TFMPendencias(TFMPrincipal& janela) : QWidget(&janela, Qt::Window), janela_(&janela) {
    setObjectName(QStringLiteral("FMPendencias"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    teclaAjuda_ = TfmAjuda::ligar(*this, kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);

    auto* contadores = new QHBoxLayout;
    lbErros_ = contador(this, QStringLiteral("lbErros"));
    lbAvisos_ = contador(this, QStringLiteral("lbAvisos"));
    contadores->addWidget(new QLabel(QStringLiteral("Erros:"), this));
    contadores->addWidget(lbErros_);
    contadores->addWidget(new QLabel(QStringLiteral("Avisos:"), this));
    contadores->addWidget(lbAvisos_);
    contadores->addStretch(1);
    disposicao->addLayout(contadores);

    lbAviso_ = new QLabel(this);
    lbAviso_->setObjectName(QStringLiteral("lbAviso"));
    lbAviso_->setWordWrap(true);
    disposicao->addWidget(lbAviso_);

    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lbPendencias"));
    lista_->setMouseTracking(true);
    // No selection: a click acts on the row without marking it.
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setIconSize(QSize(16, 16));
    lista_->setStyleSheet(QStringLiteral("QListWidget::item { min-height: %1px; }").arg(kAlturaLinha));
    // A long message wraps rather than being cut, the side panel being narrow.
    lista_->setWordWrap(true);
    lista_->setResizeMode(QListView::Adjust);
    lista_->setMinimumWidth(kLarguraMinima);
    // The list's background is painted white whatever the style's base colour.
    QPalette branca = lista_->palette();
    branca.setColor(QPalette::Base, Qt::white);
    lista_->setPalette(branca);
    disposicao->addWidget(lista_, 1);

    auto* explicacao = new QLabel(
        QStringLiteral("       Os ERROS impedem a gravação da declaração para entrega à NRX, enquanto os AVISOS são apenas ") +
            QStringLiteral("alertas de pendências que não impedem a gravação da mesma."),
        this);
    explicacao->setWordWrap(true);
    disposicao->addWidget(explicacao);

    auto* botoes = new QHBoxLayout;
    btOk_ = new QPushButton(QStringLiteral("&OK"), this);
    btOk_->setObjectName(QStringLiteral("btOk"));
    btImprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    btImprimir_->setObjectName(QStringLiteral("btImprimir"));
    botoes->addStretch(1);
    botoes->addWidget(btOk_);
    botoes->addWidget(btImprimir_);
    disposicao->addLayout(botoes);

    connect(btOk_, &QPushButton::clicked, this, &QWidget::close);
    connect(btImprimir_, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { clicarLinha(lista_->row(item)); });
    // Issue lines show the hand; headings do not.
    connect(lista_, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        // Only issue rows carry the index role; heading and no-issue rows give an invalid value.
        const bool pendencia = item->data(kPapelPendencia).isValid();
        lista_->viewport()->setCursor(pendencia ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    resize(kLarguraJanela, kAlturaJanela);
}

ResultadoVerificacao TFMPendencias::executar(const IdDeclaracao& id) {
    // The counters and the wait line are reset before the verification runs, and the id and issues
    // are kept only after it returns.
    lbErros_->setText(QStringLiteral("0"));
    lbAvisos_->setText(QStringLiteral("0"));
    lbAviso_->setText(QStringLiteral("Aguarde. Verificando pendências..."));
    lbAviso_->show();
    ServicoVerificacao servico(FabricaORVA::fachada());
    const ResultadoVerificacao resultado = servico.verificar(id);
    id_ = id;
    pendencias_ = servico.pendencias();
    mostrarLista();
    return resultado;
}

void TFMPendencias::mostrarLista() {
    lista_->clear();
    erros_ = 0;
    avisos_ = 0;
    // With no issues the list is disabled and shows the service's fixed lines, so no row can be
    // clicked, and the hint line is hidden.
    if (pendencias_.empty()) {
        lista_->setEnabled(false);
        for (const std::string& linha : ServicoVerificacao::linhasSemPendencias()) {
            lista_->addItem(QString::fromStdString(linha));
        }
        lbAviso_->hide();
        return;
    }
    lista_->setEnabled(true);
    lbAviso_->setText(QStringLiteral("Para corrigir erro ou aviso, clique na respectiva descrição, que o programa "
                                     "mostrará o campo a ser corrigido."));
    const QIcon iconeErro = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon iconeAviso = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const LinhaPendencia& linha : ServicoVerificacao::linhas(pendencias_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(linha.texto), lista_);  // owned by the list
        item->setToolTip(item->text());
        if (linha.cabecalho) {
            QFont negrito = item->font();
            negrito.setBold(true);
            item->setFont(negrito);
            // Headings are only enabled, not selectable, and carry no index, so clicks and the
            // hand cursor skip them.
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        const bool erro = linha.pendencia->erro();
        item->setIcon(erro ? iconeErro : iconeAviso);
        // The row keeps the issue's index in pendencias_, taken as its offset from the vector's
        // start, so every line from linhas must point into pendencias_ itself; the third issue
        // gives 2.
        item->setData(kPapelPendencia, static_cast<int>(linha.pendencia - pendencias_.data()));
        ++(erro ? erros_ : avisos_);
    }
    lbErros_->setText(QString::number(erros_));
    lbAvisos_->setText(QString::number(avisos_));
}

bool TFMPendencias::listaFicha(IdFicha ficha) const {
    // True when any stored issue belongs to that ficha; false on an empty list.
    return std::any_of(pendencias_.begin(), pendencias_.end(),
                       [ficha](const Pendencia& p) { return p.idFicha() == ficha; });
}

void TFMPendencias::clicarLinha(int linha) {
    const QListWidgetItem* item = lista_->item(linha);
    // Out-of-range rows and heading rows do nothing.
    if (!item || !item->data(kPapelPendencia).isValid()) return;
    // A copy: the jump may lead to another verification that replaces the list.
    const Pendencia pendencia = pendencias_.at(static_cast<std::size_t>(item->data(kPapelPendencia).toInt()));
    // The id is copied for the same reason: id_ may be replaced during the jump.
    const IdDeclaracao id = id_;
    try {
        janela_->irParaPendencia(id, pendencia);
    } catch (...) {
        janela_->tratarExcecao(std::current_exception());
    }
}

std::vector<TFMPendencias::LinhaRelatorio> TFMPendencias::linhasRelatorio() const {
    std::vector<LinhaRelatorio> linhas;
    // Eight spaces, the width of "ERRO  - " and "AVISO - ", so the texts line up in the report.
    const QString semTipo(8, QLatin1Char(' '));
    if (pendencias_.empty()) {
        // The report says what the list says: nothing to correct.
        for (const std::string& texto : ServicoVerificacao::linhasSemPendencias())
            linhas.push_back({semTipo, QString::fromStdString(texto), false});
        return linhas;
    }
    for (const LinhaPendencia& linha : ServicoVerificacao::linhas(pendencias_)) {
        const QString texto = QString::fromStdString(linha.texto);
        if (linha.cabecalho) {
            // Headings keep the blank type and are marked by the third field.
            linhas.push_back({semTipo, texto, true});
        } else {
            linhas.push_back({linha.pendencia->erro() ? QStringLiteral("ERRO  - ") : QStringLiteral("AVISO - "), texto, false});
        }
    }
    return linhas;
}

void TFMPendencias::imprimir() {
    // The same printout as orvacli's, shown before it goes to the printer.
    SaidaImpressao::entregar(this, {TfrImpressaoPendencias::preparar(id_, pendencias_)});
}

}  // namespace orva
