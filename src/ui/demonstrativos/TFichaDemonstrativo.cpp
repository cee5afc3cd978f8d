/*
 * Builds a read-only ficha over a demonstrative, with a stacked list page of items and an item
 * page of tabs, switched by carregar, mostrarItem and sair. listar gives the list rows, and
 * abrirItem opens one by its number. Items are laid out with novaAba, novoGrupo and the
 * campoLeitura, simNao and gradeLeitura builders. These register each control in the shared field
 * table; answers and grids also add an aoMostrar action. itemAberto_ gates that table, so fields
 * read only once mostrarItem opens an item, and atualizarCampos then shows them and runs the
 * actions in order.
 */
#include "ui/demonstrativos/TFichaDemonstrativo.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Data.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/Validador.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

// Dynamic properties a page and its groups carry. The tab title feeds the screen-reader
// descriptions, and colunas and ocupados let proximoLugar place each new control without other
// state.
const char* const kAba = "aba";            // the tab title a page and its groups belong to
const char* const kColunas = "colunas";    // fields side by side in a group
const char* const kOcupados = "ocupados";  // places of a group already taken

// Indices of the two stacked pages, used by insertWidget; the list page is created first so its
// index is free.
enum Pagina { kPaginaLista = 0, kPaginaItem = 1 };

QString celula(const QTableWidget& grade, int linha, int coluna) {
    const QTableWidgetItem* item = grade.item(linha, coluna);
    // A cell never filled answers an empty string.
    return item ? item->text() : QString();
}

// What a screen reader says of a field: where it is and what it is.
QString descricaoDe(const QGroupBox& grupo, const QString& legenda) {
    // For tab "Geral", group "Rebanho" and caption "Quantidade:" the colon goes and the result is
    // "Geral - Rebanho - Quantidade"; an empty group title or caption is left out, the tab title
    // is not.
    QString sem = legenda.trimmed();
    if (sem.endsWith(QLatin1Char(':'))) sem.chop(1);
    QStringList partes{grupo.property(kAba).toString()};
    if (!grupo.title().trimmed().isEmpty()) partes << grupo.title().trimmed();
    if (!sem.isEmpty()) partes << sem;
    return partes.join(QStringLiteral(" - "));
}

// The next place of the group: its grid row and column.
std::pair<int, int> proximoLugar(QGroupBox& grupo, int lugares) {
    const int colunas = grupo.property(kColunas).toInt();
    int ocupados = grupo.property(kOcupados).toInt();
    // A control that takes a whole row starts a new one.
    if (lugares > 1 && ocupados % colunas != 0) ocupados += colunas - ocupados % colunas;
    grupo.setProperty(kOcupados, ocupados + lugares);
    return {ocupados / colunas, (ocupados % colunas) * 2};
}

void acionar(QWidget* ficha, ComandosJanela::Comando comando) {
    // Does nothing when the ficha has no ComandosJanela to run the command.
    if (ComandosJanela* janela = ComandosJanela::da(ficha)) janela->executar(comando);
}

QPushButton* botao(QWidget* pai, const QString& texto, const QString& nomeObjeto) {
    auto* b = new QPushButton(texto, pai);  // owned by the ficha
    b->setObjectName(nomeObjeto);
    return b;
}

}  // namespace

TFichaDemonstrativo::TFichaDemonstrativo(const QString& nome, const QString& nomeObjeto,
                                         const QString& tituloLista, int topicoAjuda,
                                         ComandosJanela::Comando comandoImportar)
    : TFrameGenerico(nome), comandoImportar_(comandoImportar) {
    setObjectName(nomeObjeto);
    setProperty("contextoAjuda", topicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    paginas_ = new QStackedWidget(this);
    disposicao->addWidget(paginas_);
    criarPaginaLista(tituloLista);
    criarPaginaItem();
    // Fields read and store nothing until an item is open.
    campos().setAtivo([this] { return itemAberto_; });
}

void TFichaDemonstrativo::criarPaginaLista(const QString& tituloLista) {
    auto* pagina = new QWidget(paginas_);
    auto* v = new QVBoxLayout(pagina);
    lista_ = new QTableWidget(1, 2, pagina);
    lista_->setObjectName(QStringLiteral("grdLista"));
    // The heading is Qt's header row, which cannot be selected.
    lista_->setHorizontalHeaderLabels({QStringLiteral("Item"), tituloLista});
    lista_->verticalHeader()->hide();
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setColumnWidth(0, 60);
    lista_->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the list instead of moving between cells.
    lista_->setTabKeyNavigation(false);
    TGUITools::nomearFerramenta(lista_, tituloLista);
    // The filter turns Enter into opening the selected item.
    lista_->installEventFilter(this);
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this] { abrirSelecionado(); });
    v->addWidget(lista_);
    auto* botoes = new QHBoxLayout;
    btImportar_ = botao(pagina, QStringLiteral("&Importar"), QStringLiteral("btImportar"));
    btAbrir_ = botao(pagina, QStringLiteral("&Abrir ..."), QStringLiteral("btAbrir"));
    btAjuda_ = botao(pagina, QStringLiteral("&Ajuda"), QStringLiteral("btAjuda"));
    connect(btImportar_, &QPushButton::clicked, this, [this] { importar(); });
    connect(btAbrir_, &QPushButton::clicked, this, [this] { abrirSelecionado(); });
    connect(btAjuda_, &QPushButton::clicked, this, [this] { acionar(this, ComandosJanela::Comando::Ajuda); });
    botoes->addStretch(1);
    for (QPushButton* b : {btImportar_, btAbrir_, btAjuda_}) botoes->addWidget(b);
    v->addLayout(botoes);
    paginas_->insertWidget(kPaginaLista, pagina);
}

void TFichaDemonstrativo::criarPaginaItem() {
    auto* pagina = new QWidget(paginas_);
    auto* v = new QVBoxLayout(pagina);
    cabecalho_ = new QLabel(pagina);
    cabecalho_->setObjectName(QStringLiteral("lbCabecalho"));
    cabecalho_->setFrameShape(QFrame::Panel);
    cabecalho_->setFrameShadow(QFrame::Sunken);
    QFont negrito = cabecalho_->font();
    negrito.setBold(true);
    cabecalho_->setFont(negrito);
    v->addWidget(cabecalho_);
    abas_ = new QTabWidget(pagina);
    abas_->setObjectName(QStringLiteral("pcAbas"));
    // The current tab in bold; a tab the item did not fill is greyed and cannot be chosen.
    abas_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    abas_->tabBar()->setAccessibleName(QStringLiteral("Páginas do item"));
    v->addWidget(abas_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btSair_ = botao(pagina, QStringLiteral("&Sair"), QStringLiteral("btSair"));
    connect(btSair_, &QPushButton::clicked, this, [this] { sair(); });
    botoes->addWidget(btSair_);
    v->addLayout(botoes);
    paginas_->insertWidget(kPaginaItem, pagina);
}

void TFichaDemonstrativo::carregar(const IdDeclaracao& id) {
    avisar();
    id_ = id;
    // Reset before the list is rebuilt, so the field table stays idle on the list page.
    itemAberto_ = false;
    const QList<LinhaLista> linhas = listar();
    lista_->clearContents();
    // An empty list still shows one empty row.
    lista_->setRowCount(std::max<int>(1, static_cast<int>(linhas.size())));
    for (int i = 0; i < linhas.size(); ++i) {
        auto* numero = new QTableWidgetItem(linhas[i].numero);
        numero->setTextAlignment(Qt::AlignCenter);
        lista_->setItem(i, 0, numero);
        lista_->setItem(i, 1, new QTableWidgetItem(linhas[i].descricao));
    }
    // With no items Abrir is disabled, and since abrirSelecionado checks it, a double click or
    // Enter on the empty row does nothing.
    btAbrir_->setEnabled(!linhas.isEmpty());
    if (!linhas.isEmpty()) lista_->selectRow(0);
    paginas_->setCurrentIndex(kPaginaLista);
    setPrimeiroControle(lista_);
}

void TFichaDemonstrativo::liberar() {
    // Leaves the field table idle; the pages are not touched.
    itemAberto_ = false;
}

bool TFichaDemonstrativo::naPaginaItem() const {
    return paginas_->currentIndex() == kPaginaItem;
}

void TFichaDemonstrativo::abrirSelecionado() {
    if (!btAbrir_->isEnabled()) return;
    // With no current row, currentRow answers -1 and the first row is used.
    const int linha = std::max(0, lista_->currentRow());
    const QTableWidgetItem* numero = lista_->item(linha, 0);
    // abrirItem receives the number text from the first column.
    if (!numero || !abrirItem(numero->text())) return;
}

void TFichaDemonstrativo::mostrarItem(const QString& numero, const QString& descricao) {
    // Set first: campos().mostrar returns at once while ativo_ answers false, so the fields would
    // otherwise stay as they were.
    itemAberto_ = true;
    cabecalho_->setText(numero + QStringLiteral(" - ") + descricao);
    abas_->setCurrentIndex(0);
    atualizarCampos();
    paginas_->setCurrentIndex(kPaginaItem);
    // Focus lands on the tab bar, whose accessible name announces the item's pages.
    abas_->tabBar()->setFocus();
}

void TFichaDemonstrativo::atualizarCampos() {
    campos().mostrar();
    // A long text is read from its beginning.
    for (const VinculoCampo& v : campos().vinculos()) {
        // Each line edit is scrolled back to its first character.
        if (auto* edit = qobject_cast<QLineEdit*>(v.controle.data())) edit->setCursorPosition(0);
    }
    // Answers and grids are refreshed after the fields, in the order they were registered.
    for (const auto& acao : aoMostrar_) acao();
}

void TFichaDemonstrativo::sair() {
    paginas_->setCurrentIndex(kPaginaLista);
    lista_->setFocus();
}

void TFichaDemonstrativo::importar() {
    acionar(this, comandoImportar_);
    // The demonstrative may have been replaced: the ficha shows it anew.
    carregar(id_);
}

bool TFichaDemonstrativo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            abrirSelecionado();
            // The key is consumed; any other event goes to TFrameGenerico.
            return true;
        }
    }
    return TFrameGenerico::eventFilter(objeto, evento);
}

QWidget* TFichaDemonstrativo::novaAba(const QString& titulo) {
    // A long page scrolls rather than squeezing its fields.
    auto* rolagem = new QScrollArea(abas_);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    auto* pagina = new QWidget(rolagem);
    // The tab title rides on the page for novoGrupo to copy.
    pagina->setProperty(kAba, titulo);
    auto* v = new QVBoxLayout(pagina);
    // The stretch stays last and novoGrupo inserts each group just above it, so groups stack at
    // the top in creation order.
    v->addStretch(1);
    rolagem->setWidget(pagina);
    abas_->addTab(rolagem, titulo);
    return pagina;
}

QGroupBox* TFichaDemonstrativo::novoGrupo(QWidget* aba, const QString& titulo, int colunas) {
    auto* grupo = new QGroupBox(titulo, aba);
    grupo->setProperty(kAba, aba->property(kAba));
    grupo->setProperty(kColunas, colunas);
    grupo->setProperty(kOcupados, 0);
    auto* g = new QGridLayout(grupo);
    // For two columns, grid columns 1 and 3 stretch while 0 and 2 keep their natural width.
    for (int c = 0; c < colunas; ++c) g->setColumnStretch(c * 2 + 1, 1);
    // The static_cast needs aba to come from novaAba, whose page has a QVBoxLayout.
    auto* v = static_cast<QVBoxLayout*>(aba->layout());
    v->insertWidget(v->count() - 1, grupo);  // above the closing stretch
    return grupo;
}

QLineEdit* TFichaDemonstrativo::campoLeitura(QGroupBox* grupo, const QString& legenda, TipoValor tipo,
                                             std::function<QString()> ler, bool linhaInteira) {
    // Names are numbered in creation order by a counter simNao shares, such as edDemonstrativo1
    // then edDemonstrativo2.
    const QString nomeObjeto = QStringLiteral("edDemonstrativo%1").arg(++campos_);
    QLineEdit* edit = nullptr;
    if (tipo == TipoValor::Dinheiro) {
        edit = TGUITools::criarEditValor(grupo, nomeObjeto);
        // Imported figures: the calculator's value has no place here.
        ReceptorCalculadora::recusar(*edit);
    } else {
        edit = new QLineEdit(grupo);  // owned by the ficha
        edit->setObjectName(nomeObjeto);
    }
    edit->setReadOnly(true);
    const int colunas = grupo->property(kColunas).toInt();
    // A whole-row field takes all of the group's places and spans colunas*2-1 grid columns, 3 in a
    // two-column group.
    const auto [linha, coluna] = proximoLugar(*grupo, linhaInteira ? colunas : 1);
    TGUITools::adicionarCampo(*static_cast<QGridLayout*>(grupo->layout()), linha, coluna, legenda, edit,
                              linhaInteira ? colunas * 2 - 1 : 1);
    // With no setter and no unmarked getter, adicionar connects nothing and installs no filter;
    // only mostrar uses ler.
    campos().adicionar({legenda, descricaoDe(*grupo, legenda), edit, tipo, std::move(ler), {}, {}});
    return edit;
}

void TFichaDemonstrativo::simNao(QGroupBox* grupo, const QString& pergunta, const QString& sim,
                                 const QString& nao, std::function<bool()> ler) {
    auto* linhaPergunta = new QWidget(grupo);
    linhaPergunta->setObjectName(QStringLiteral("rgDemonstrativo%1").arg(++campos_));
    auto* h = new QHBoxLayout(linhaPergunta);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(pergunta, linhaPergunta));
    auto* escolhas = new QButtonGroup(linhaPergunta);
    const QString descricao = descricaoDe(*grupo, pergunta);
    // The array of two pointers is copied into mostrar, so the lambda can run long after this
    // call.
    QRadioButton* botoes[2] = {new QRadioButton(sim, linhaPergunta), new QRadioButton(nao, linhaPergunta)};
    for (QRadioButton* b : botoes) {
        b->setObjectName(linhaPergunta->objectName() + b->text());
        b->setAccessibleName(pergunta + QLatin1Char(' ') + QString(b->text()).remove(QLatin1Char('&')));
        b->setAccessibleDescription(descricao + QStringLiteral(" - ") + b->text());
        escolhas->addButton(b);
        h->addWidget(b);
    }
    h->addStretch(1);
    // True checks the first button; the two share an exclusive group, so checking one unchecks the
    // other.
    const auto mostrar = [botoes, ler] { botoes[ler() ? 0 : 1]->setChecked(true); };
    // The answer is the companion program's: a click puts it back.
    connect(escolhas, &QButtonGroup::buttonClicked, this, [this, mostrar] {
        // While an item is open, a click only re-checks the answer from ler.
        if (itemAberto_) mostrar();
    });
    aoMostrar(mostrar);
    // The question row takes all the group's places, so it starts a new row and spans to the
    // grid's right edge.
    const auto [linha, coluna] = proximoLugar(*grupo, grupo->property(kColunas).toInt());
    static_cast<QGridLayout*>(grupo->layout())->addWidget(linhaPergunta, linha, coluna, 1, -1);
    // The description string becomes the RotuloCampo, so the row has no IdCampo.
    campos().proprio(pergunta, descricao, linhaPergunta, TipoValor::SimNao);
}

QTableWidget* TFichaDemonstrativo::gradeLeitura(QGroupBox* grupo, const QString& nomeObjeto,
                                                const QStringList& colunas,
                                                std::function<std::vector<LinhaGrade>()> linhas) {
    // Rows are created later, each time the aoMostrar action runs.
    auto* grade = new QTableWidget(0, static_cast<int>(colunas.size()), grupo);
    grade->setObjectName(nomeObjeto);
    grade->setHorizontalHeaderLabels(colunas);
    grade->verticalHeader()->hide();
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setTabKeyNavigation(false);
    grade->horizontalHeader()->setStretchLastSection(true);
    // Long headings wrap onto two or three lines.
    grade->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter |
                                                   static_cast<Qt::Alignment>(Qt::TextWordWrap));
    // Room for five lines of heading text plus 8 pixels.
    grade->horizontalHeader()->setMinimumHeight(grade->horizontalHeader()->fontMetrics().lineSpacing() * 5 +
                                                8);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 8);
    grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto [linha, coluna] = proximoLugar(*grupo, grupo->property(kColunas).toInt());
    static_cast<QGridLayout*>(grupo->layout())->addWidget(grade, linha, coluna, 1, -1);
    const QString descricao = descricaoDe(*grupo, QString());
    // The caption is the group title, or the tab title when the group has none.
    campos().proprio(grupo->title().isEmpty() ? grupo->property(kAba).toString() : grupo->title(), descricao,
                     grade, TipoValor::Dinheiro);
    aoMostrar([grade, linhas] {
        // The rows are asked for anew each time an item is shown.
        const std::vector<LinhaGrade> rows = linhas();
        grade->clearContents();
        grade->setRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < grade->rowCount(); ++i) {
            const QStringList& celulas = rows[static_cast<std::size_t>(i)].celulas;
            const bool total = rows[static_cast<std::size_t>(i)].total;
            // Cells beyond the grid's columns are dropped; a short row leaves its last cells
            // empty.
            for (int c = 0; c < celulas.size() && c < grade->columnCount(); ++c) {
                auto* celula = new QTableWidgetItem(celulas[c]);
                // The first column is text and aligns left, figures align right, and a total row
                // is bold.
                celula->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
                if (total) {
                    QFont f = celula->font();
                    f.setBold(true);
                    celula->setFont(f);
                }
                grade->setItem(i, c, celula);
            }
        }
        // Each column as wide as its widest figure: a wide grid scrolls sideways,
        // never cutting a figure short.
        QFont negrito = grade->font();
        negrito.setBold(true);
        const QFontMetrics medida(negrito);
        for (int c = 0; c < grade->columnCount(); ++c) {
            // Widths are measured in bold so a total row fits too: each column takes its widest
            // cell plus 16, never under 96 pixels. Headings are not measured.
            int largura = 96;
            for (int i = 0; i < grade->rowCount(); ++i) {
                largura = std::max(largura, medida.horizontalAdvance(celula(*grade, i, c)) + 16);
            }
            grade->setColumnWidth(c, largura);
        }
        grade->scrollToTop();
        grade->horizontalScrollBar()->setValue(0);
        // The whole grid shows: the page scrolls, not the grid.
        int altura = grade->horizontalHeader()->minimumHeight() + 2 * grade->frameWidth() + 4 +
                     grade->horizontalScrollBar()->sizeHint().height();
        for (int i = 0; i < grade->rowCount(); ++i) altura += grade->rowHeight(i);
        grade->setFixedHeight(altura);
    });
    return grade;
}

void TFichaDemonstrativo::setCampoVisivel(QWidget* campo, bool visivel) {
    campo->setVisible(visivel);
    // Only captions among the parent's descendants whose buddy is this control follow its
    // visibility.
    for (QLabel* legenda : campo->parentWidget()->findChildren<QLabel*>()) {
        if (legenda->buddy() == campo) legenda->setVisible(visivel);
    }
}

QString TFichaDemonstrativo::valor(double v) {
    return TGUITools::textoValor(v);
}

QString TFichaDemonstrativo::percentual(double v) {
    return valor(v) + QLatin1Char('%');
}

QString TFichaDemonstrativo::data(const Data& d) {
    // An empty date shows empty without being checked.
    if (d.ehVazia()) return {};
    try {
        Validador::validarData(d.texto());
    } catch (const EDataInvalida&) {
        // A date that fails the check is not shown: its place stays empty.
        return {};
    }
    return QString::fromStdString(d.texto());
}

QString TFichaDemonstrativo::cpfCnpj(const std::string& numero) {
    return QString::fromStdString(Formatador::formatarCpfCnpj(numero));
}

QString TFichaDemonstrativo::doisDigitos(int numero) {
    // The number is prefixed with 0 and cut to its last two characters: 5 gives 05, 12 gives 12,
    // 123 gives 23.
    return (QLatin1Char('0') + QString::number(numero)).right(2);
}

}  // namespace orva
