#include "ui/principal/TFMPrincipal.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "core/EDeclaracaoEmUso.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/fichas/TFrameGenerico.hpp"
#include "ui/principal/AplicacaoORVA.hpp"
#include "ui/principal/CursorTemporario.hpp"
#include "ui/principal/FabricaFrames.hpp"
#include "ui/principal/TFMPendencias.hpp"

namespace orva {

namespace {

constexpr int kPapelFicha = Qt::UserRole;
constexpr int kPapelIndice = Qt::UserRole + 1;
constexpr int kLarguraArvore = 169;
// A balance of this size or more, to pay or to refund, is confirmed before the
// return is closed.
constexpr double kSaldoConfirmado = 200000.00;
constexpr int kTopicoPadrao = TfmAjuda::kConteudo;
const char* const kVersao = "1.2";

// The money form of the program's messages: "R$" before the amount, no blank.
std::string dinheiro(double valor) { return "R$" + Formatador::formatarValor(valor); }

// A tool button's picture: a glyph on a small rounded square, drawn here.
QIcon iconeDesenhado(const QString& glifo, const QColor& cor) {
    QPixmap figura(24, 24);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cor);
    pintor.setPen(cor.darker(140));
    pintor.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont fonte = pintor.font();
    fonte.setBold(true);
    fonte.setPixelSize(14);
    pintor.setFont(fonte);
    pintor.setPen(Qt::white);
    pintor.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glifo);
    return QIcon(figura);
}

// The print button's picture: a printer with a sheet coming out.
QIcon iconeImpressora() {
    QPixmap figura(24, 24);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QColor(40, 40, 40));
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(6.5, 2.5, 11, 8));
    pintor.setBrush(QColor(110, 110, 120));
    pintor.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(6.5, 15.5, 11, 6));
    pintor.setPen(QColor(120, 120, 120));
    pintor.drawLine(QPointF(8, 18), QPointF(16, 18));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(80, 200, 80));
    pintor.drawEllipse(QRectF(17, 11.5, 2.5, 2.5));
    return QIcon(figura);
}

// The picture behind the window while no return is open.
class FundoPrincipal : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        QLinearGradient gradiente(0, 0, 0, height());
        gradiente.setColorAt(0, QColor(0, 64, 128));
        gradiente.setColorAt(1, QColor(0, 128, 96));
        pintor.fillRect(rect(), gradiente);
        pintor.setPen(Qt::white);
        QFont fonte = font();
        fonte.setPixelSize(std::max(24, height() / 8));
        fonte.setBold(true);
        pintor.setFont(fonte);
        const QRect topo(0, height() / 4, width(), height() / 4);
        pintor.drawText(topo, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("ORVA 2004"));
        fonte.setPixelSize(std::max(12, height() / 28));
        fonte.setBold(false);
        pintor.setFont(fonte);
        const QRect baixo(0, height() / 2 + 8, width(), height() / 4);
        pintor.drawText(baixo, Qt::AlignHCenter | Qt::AlignTop,
                        QStringLiteral("Declaração de Ajuste Anual do Imposto de Renda Pessoa Física\n"
                                       "Exercício 2004 - Ano-calendário 2003"));
    }
};

}  // namespace

// One command of the menus and tool bar: its object name, caption, tool-button
// hint and what it does.
struct TFMPrincipal::ComandoAcao {
    const char* nome;
    const char* texto;
    const char* dica;
    std::function<void(TFMPrincipal&)> executar;
};

TFMPrincipal::TFMPrincipal(std::unique_ptr<DialogosPrincipal> dialogos, QWidget* pai)
    : QMainWindow(pai), dialogos_(std::move(dialogos)), encerrar_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("FMPrincipal"));
    AplicacaoORVA::instalarTratador([this](std::exception_ptr e) { tratarExcecao(e); });
    AplicacaoORVA::aplicarConvencoesRegionais();
    dialogos_->setJanela(this);

    // The welcome window is a courtesy: whatever goes wrong with it is dropped
    // and the program starts all the same.
    try {
        dialogos_->boasVindas();
    } catch (...) {
    }

    criarAcoes();
    criarMenus();
    criarBarraFerramentas();
    criarCentro();
    setWindowTitle(QStringLiteral("ORVA 2004"));

    atualizarComandosCatalogo();
    aplicarEstado(false);
    verificarTela();

    painelPendencias_->hide();
    acoes_.at(QStringLiteral("acMostrarPendencias"))->setChecked(TIni::instancia().pendenciaAberta());
    confirmarSaldo_ = true;
    qApp->installEventFilter(this);
}

TFMPrincipal::~TFMPrincipal() {
    qApp->removeEventFilter(this);
    seguirFoco(false);
    AplicacaoORVA::instalarTratador({});
    // The frames are the registry's, not the window's: released before the
    // ficha area that holds them goes.
    try {
        descartarDeclaracao();
    } catch (...) {
        // Nothing can be shown any more while the window goes away.
    }
}

// ---------------------------------------------------------------- building

void TFMPrincipal::criarAcoes() {
    using P = TFMPrincipal;
    const auto ir = [](const char* titulo) {
        return [titulo](P& j) { j.navegarPorTitulo(QString::fromUtf8(titulo)); };
    };
    const auto ajuda = [](int topico) { return [topico](P& j) { j.dialogos_->ajuda(topico); }; };
    const auto imprimir = [](Impressao tipo) {
        return [tipo](P& j) { j.dialogos_->imprimir(tipo, j.aberta_.get()); };
    };
    const auto nada = [](P&) {};
    const std::vector<ComandoAcao> comandos = {
        {"acNova", "&Nova...", "Nova", &P::comandoNova},
        {"acAbrir", "&Abrir...", "Abrir", &P::comandoAbrir},
        {"acFechar", "&Fechar...", "Fechar", &P::comandoFechar},
        {"acExcluir", "&Excluir...", "", &P::comandoExcluir},
        {"acImprimirDeclaracao", "&Declaração", "", imprimir(Impressao::Declaracao)},
        {"acImprimirRecibo", "Reci&bo", "", imprimir(Impressao::Recibo)},
        {"acImprimirDarf", "Dar&f", "", imprimir(Impressao::Darf)},
        {"acImprimirDarfBarras", "Darf com Código de Barras", "", imprimir(Impressao::DarfCodigoBarras)},
        {"acImportarAnterior", "Importar Dados da Declaração de 2003", "", &P::comandoImportarAnterior},
        {"acVerificar", "&Verificar Pendências ...", "Verificar pendências (F5)", &P::comandoVerificar},
        {"acGravarEntrega", "&Gravar Declaração para Entrega à NRX...", "Gravar declaração para entrega à NRX",
         &P::comandoGravarEntrega},
        {"acTransmitir", "&Transmitir via Internet", "Transmitir via Internet", &P::comandoTransmitir},
        {"acTransmitirCertificacao", "T&ransmitir via Internet com Certificação", "", nada},
        {"acSair", "&Sair do Programa", "", [](P& j) { j.close(); }},
        {"acCompleta", "Declaração &Completa", "", ir("Identificação do Contribuinte")},
        {"acSimplificada", "Declaração &Simplificada", "", ir("Identificação do Contribuinte")},
        {"acResumo", "Resumo da &Declaração", "", ir("Resumo da Declaração")},
        {"acAssistente", "&Preencher via Assistente Comprovante de Rendimentos", "", &P::comandoAssistente},
        {"acMensalino", "Importar Dados de &Mensalino 2003", "", &P::comandoMensalino},
        {"acRuralBrasil", "Propriedades no &Brasil", "", ir("Brasil")},
        {"acRuralExterior", "Propriedades no &Exterior", "", ir("Exterior")},
        {"acRuralino", "Importar Dados de R&uralino 2003", "",
         [](P& j) {
             j.guardarFichaAtual();
             j.dialogos_->importarRuralino(*j.aberta_);
             j.reexibirFichaAtual();
         }},
        {"acLucrino", "&Importar Dados de Lucrino 2003", "",
         [](P& j) { j.dialogos_->importarLucrino(*j.aberta_); }},
        {"acLucrinoCambial", "Importar Dados de Lucrino &Cambial 2003", "",
         [](P& j) { j.dialogos_->importarLucrinoCambial(*j.aberta_); }},
        {"acGanhosCapital", "&Ganhos de Capital", "", ir("Ganhos de Capital")},
        {"acMoedaEstrangeira", "Ganhos de Capital - Moeda &Estrangeira", "", ir("Moeda Estrangeira")},
        {"acRendaVariavel", "Renda &Variável", "", ir("Renda Variável")},
        {"acMelhorOpcao", "Informar Melhor Opção Conjunto ou Separado", "", nada},
        {"acConverter", "Converter Declaração para Simplificada", "", &P::comandoConverter},
        {"acCalculadora", "&Calculadora", "Calculadora", [](P& j) { j.dialogos_->calculadora(); }},
        {"acCopiaGravar", "&Gravar ...", "Gravar cópia de segurança", &P::comandoCopiaGravar},
        {"acCopiaRestaurar", "&Restaurar...", "Restaurar cópia de segurança", &P::comandoCopiaRestaurar},
        {"acMostrarArvore", "Mostrar Relação de Fichas", "Mostrar relação de fichas", nada},
        {"acMostrarPendencias", "Mostrar Pendências nesta Janela", "Mostrar pendências nesta janela", nada},
        {"acConteudo", "&Conteúdo", "", ajuda(TfmAjuda::kConteudo)},
        {"acInstrucoes", "&Instruções de Preenchimento", "", ajuda(kTopicoInstrucoes)},
        {"acComoFazer", "Como &Fazer para", "", ajuda(kTopicoComoFazer)},
        {"acErrosFrequentes", "Erros mais Freqüentes no Preenchimento da Declaração", "",
         ajuda(TfmAvisoTeste::kTopicoErrosFrequentes)},
        {"acPerguntas", "Perguntas mais &Freqüentes", "", ajuda(kTopicoPerguntas)},
        {"acProgramas", "&Programas de ORVA Disponibilizados pela NRX", "", ajuda(kTopicoProgramas)},
        {"acBusca", "&Busca por Palavra-Chave", "", [](P& j) { j.dialogos_->buscarAjuda(); }},
        {"acImprimirAjuda", "Imprimir o Ajuda", "", nada},
        {"acAjuda", "Ajuda", "Ajuda", &P::comandoAjuda},
        {"acTutorial", "&Tutorial", "Tutorial", [](P& j) { j.dialogos_->tutorial(); }},
        {"acSobre", "Sobre o ORVA 2004", "", &P::comandoSobre},
        {"acAnterior", "Ficha anterior", "Ficha anterior", &P::fichaAnterior},
        {"acProximo", "Próxima ficha", "Próxima ficha", &P::proximaFicha},
    };
    for (const ComandoAcao& c : comandos) {
        auto* acao = new QAction(QString::fromUtf8(c.texto), this);  // owned by the window
        acao->setObjectName(QString::fromLatin1(c.nome));
        if (*c.dica) acao->setToolTip(QString::fromUtf8(c.dica));
        const auto executar = c.executar;
        connect(acao, &QAction::triggered, this, [this, executar] { executar(*this); });
        acoes_[acao->objectName()] = acao;
    }
    // F1 anywhere in the window does what the help button does: the topic of
    // the control with the focus (the window owns the key, not its tool bar).
    QAction* botaoAjuda = acoes_.at(QStringLiteral("acAjuda"));
    botaoAjuda->setShortcut(QKeySequence::HelpContents);
    addAction(botaoAjuda);
    acoes_.at(QStringLiteral("acMostrarArvore"))->setCheckable(true);
    acoes_.at(QStringLiteral("acMostrarArvore"))->setChecked(true);
    connect(acoes_.at(QStringLiteral("acMostrarArvore")), &QAction::triggered, this,
            [this](bool marcado) { comandoMostrarArvore(marcado); });
    acoes_.at(QStringLiteral("acMostrarPendencias"))->setCheckable(true);
    connect(acoes_.at(QStringLiteral("acMostrarPendencias")), &QAction::triggered, this,
            [this](bool marcado) { comandoMostrarPendencias(marcado); });
    acoes_.at(QStringLiteral("acMelhorOpcao"))->setVisible(false);
}

QAction* TFMPrincipal::acao(const QString& nomeObjeto) const {
    const auto it = acoes_.find(nomeObjeto);
    return it == acoes_.end() ? nullptr : it->second;
}

void TFMPrincipal::criarMenus() {
    const auto a = [this](const char* nome) { return acoes_.at(QString::fromLatin1(nome)); };
    const auto adicionar = [&a](QMenu* menu, std::initializer_list<const char*> nomes) {
        for (const char* nome : nomes) {
            if (nome == nullptr) {
                menu->addSeparator();
            } else {
                menu->addAction(a(nome));
            }
        }
    };

    QMenu* declaracao = menuBar()->addMenu(QStringLiteral("&Declaração"));
    adicionar(declaracao, {"acNova", "acAbrir", "acFechar", "acExcluir", nullptr});
    QMenu* imprimir = declaracao->addMenu(QStringLiteral("&Imprimir ..."));
    imprimir->setObjectName(QStringLiteral("mnImprimir"));
    adicionar(imprimir, {"acImprimirDeclaracao", "acImprimirRecibo", "acImprimirDarf", "acImprimirDarfBarras"});
    adicionar(declaracao, {"acImportarAnterior", nullptr, "acVerificar", "acGravarEntrega", "acTransmitir",
                           "acTransmitirCertificacao", nullptr, "acSair"});

    menuPreenchimento_ = menuBar()->addMenu(QStringLiteral("&Preenchimento"));
    adicionar(menuPreenchimento_, {"acCompleta", "acSimplificada", "acResumo", nullptr, "acAssistente",
                                   "acMensalino", nullptr});
    QMenu* rural = menuPreenchimento_->addMenu(QStringLiteral("Atividade &Rural"));
    adicionar(rural, {"acRuralBrasil", "acRuralExterior", nullptr, "acRuralino"});
    adicionar(menuPreenchimento_, {"acLucrino", "acLucrinoCambial", nullptr, "acGanhosCapital",
                                   "acMoedaEstrangeira", "acRendaVariavel", nullptr, "acMelhorOpcao"});

    menuFichas_ = menuBar()->addMenu(QStringLiteral("&Fichas"));
    menuFichas_->setObjectName(QStringLiteral("mnFichas"));
    acaoMenuFichas_ = menuFichas_->menuAction();

    QMenu* ferramentas = menuBar()->addMenu(QStringLiteral("Ferramen&tas"));
    adicionar(ferramentas, {"acConverter", "acCalculadora", nullptr});
    QMenu* copia = ferramentas->addMenu(QStringLiteral("Có&pia de Segurança "));
    adicionar(copia, {"acCopiaGravar", "acCopiaRestaurar"});
    adicionar(ferramentas, {nullptr, "acMostrarArvore", "acMostrarPendencias"});

    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("&Ajuda"));
    adicionar(ajuda, {"acConteudo", "acInstrucoes", "acComoFazer", "acErrosFrequentes", "acPerguntas",
                      "acProgramas", nullptr, "acBusca", "acImprimirAjuda", nullptr, "acTutorial", nullptr,
                      "acSobre"});
}

void TFMPrincipal::criarBarraFerramentas() {
    QToolBar* barra = addToolBar(QStringLiteral("Ferramentas"));
    barra->setObjectName(QStringLiteral("tbPrincipal"));
    barra->setMovable(false);
    barra->setIconSize(QSize(24, 24));
    QStyle* estilo = style();
    const auto icone = [this](const char* nome, const QIcon& figura) {
        acoes_.at(QString::fromLatin1(nome))->setIcon(figura);
    };
    icone("acNova", estilo->standardIcon(QStyle::SP_FileIcon));
    icone("acAbrir", estilo->standardIcon(QStyle::SP_DialogOpenButton));
    icone("acFechar", estilo->standardIcon(QStyle::SP_DialogCloseButton));
    icone("acAnterior", estilo->standardIcon(QStyle::SP_ArrowLeft));
    icone("acProximo", estilo->standardIcon(QStyle::SP_ArrowRight));
    icone("acVerificar", estilo->standardIcon(QStyle::SP_MessageBoxWarning));
    icone("acGravarEntrega", estilo->standardIcon(QStyle::SP_DialogSaveButton));
    icone("acTransmitir", estilo->standardIcon(QStyle::SP_DriveNetIcon));
    icone("acCalculadora", iconeDesenhado(QStringLiteral("±"), QColor(96, 96, 96)));
    icone("acCopiaGravar", estilo->standardIcon(QStyle::SP_DriveFDIcon));
    icone("acCopiaRestaurar", estilo->standardIcon(QStyle::SP_BrowserReload));
    icone("acMostrarArvore", estilo->standardIcon(QStyle::SP_FileDialogListView));
    icone("acMostrarPendencias", estilo->standardIcon(QStyle::SP_FileDialogDetailedView));
    icone("acAjuda", estilo->standardIcon(QStyle::SP_DialogHelpButton));
    icone("acTutorial", estilo->standardIcon(QStyle::SP_MediaPlay));

    const auto botaoComMenu = [barra](QAction* acao, QMenu* menu) {
        auto* botao = new QToolButton(barra);  // owned by the tool bar
        botao->setDefaultAction(acao);
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::MenuButtonPopup);
        barra->addWidget(botao);
        return botao;
    };
    barra->addAction(acoes_.at(QStringLiteral("acNova")));
    barra->addAction(acoes_.at(QStringLiteral("acAbrir")));
    barra->addAction(acoes_.at(QStringLiteral("acFechar")));
    // Previous and next are the fourth and fifth buttons: the way through the
    // fichas when the tree is hidden.
    menuAnterior_ = new QMenu(this);
    menuProximo_ = new QMenu(this);
    connect(menuAnterior_, &QMenu::aboutToShow, this, [this] { preencherMenuVizinhos(menuAnterior_, true); });
    connect(menuProximo_, &QMenu::aboutToShow, this, [this] { preencherMenuVizinhos(menuProximo_, false); });
    botaoComMenu(acoes_.at(QStringLiteral("acAnterior")), menuAnterior_)->setObjectName(QStringLiteral("tbAnterior"));
    botaoComMenu(acoes_.at(QStringLiteral("acProximo")), menuProximo_)->setObjectName(QStringLiteral("tbProximo"));
    barra->addSeparator();

    auto* menuImprimir = new QMenu(this);
    for (const char* nome : {"acImprimirDeclaracao", "acImprimirRecibo", "acImprimirDarf", "acImprimirDarfBarras"}) {
        menuImprimir->addAction(acoes_.at(QString::fromLatin1(nome)));
    }
    auto* botaoImprimir = new QToolButton(barra);  // owned by the tool bar
    botaoImprimir->setObjectName(QStringLiteral("tbImprimir"));
    botaoImprimir->setIcon(iconeImpressora());
    botaoImprimir->setToolTip(QStringLiteral("Imprimir"));
    botaoImprimir->setMenu(menuImprimir);
    botaoImprimir->setPopupMode(QToolButton::InstantPopup);
    barra->addWidget(botaoImprimir);
    for (const char* nome : std::initializer_list<const char*>{"acVerificar", "acGravarEntrega", "acTransmitir", nullptr, "acCalculadora",
                             "acCopiaGravar", "acCopiaRestaurar", nullptr, "acMostrarArvore",
                             "acMostrarPendencias", nullptr, "acAjuda", "acTutorial"}) {
        if (nome == nullptr) {
            barra->addSeparator();
        } else {
            barra->addAction(acoes_.at(QString::fromLatin1(nome)));
        }
    }
}

void TFMPrincipal::criarCentro() {
    centro_ = new QStackedWidget(this);  // owned by the window
    setCentralWidget(centro_);
    centro_->addWidget(new FundoPrincipal(centro_));

    divisor_ = new QSplitter(Qt::Horizontal, centro_);
    divisor_->setObjectName(QStringLiteral("spPrincipal"));
    arvore_ = new QTreeWidget(divisor_);
    arvore_->setObjectName(QStringLiteral("tvFichas"));
    arvore_->setHeaderHidden(true);
    arvore_->setColumnCount(1);
    // Long captions scroll sideways rather than lose their ends.
    arvore_->setTextElideMode(Qt::ElideNone);
    arvore_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    arvore_->header()->setStretchLastSection(false);
    arvore_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    arvore_->setMinimumWidth(120);
    arvore_->setProperty(TfmAjuda::kPropriedade, kTopicoPadrao);
    connect(arvore_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* atual) {
        if (selecionando_ || !atual) return;
        // A mouse press selects the pressed node after this handler has run: when
        // the node shown is another (a node that only groups others, or a ficha
        // that could not be left), the highlight goes back to it afterwards.
        QTimer::singleShot(0, this, [this] { realcarNoAtual(); });
        selecionarNo(atual);
    });

    auto* lado = new QWidget(divisor_);
    auto* disposicao = new QVBoxLayout(lado);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(2);
    barraTitulo_ = new QLabel(lado);
    barraTitulo_->setObjectName(QStringLiteral("pnTitulo"));
    barraTitulo_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    barraTitulo_->setAutoFillBackground(true);
    QPalette paleta = barraTitulo_->palette();
    paleta.setColor(QPalette::Window, QColor(0, 64, 128));
    paleta.setColor(QPalette::WindowText, Qt::white);
    barraTitulo_->setPalette(paleta);
    QFont fonte = barraTitulo_->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    barraTitulo_->setFont(fonte);
    barraTitulo_->setMargin(4);
    barraTitulo_->setWordWrap(true);
    disposicao->addWidget(barraTitulo_);
    areaFicha_ = new QWidget(lado);
    areaFicha_->setObjectName(QStringLiteral("pnFicha"));
    auto* disposicaoFicha = new QVBoxLayout(areaFicha_);
    disposicaoFicha->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(areaFicha_, 1);

    painelPendencias_ = new QWidget(divisor_);
    painelPendencias_->setObjectName(QStringLiteral("pnPendencias"));
    auto* disposicaoPendencias = new QVBoxLayout(painelPendencias_);
    disposicaoPendencias->setContentsMargins(0, 0, 0, 0);

    divisor_->setStretchFactor(0, 0);
    divisor_->setStretchFactor(1, 1);
    divisor_->setStretchFactor(2, 0);
    divisor_->setSizes({kLarguraArvore, 600, 0});
    centro_->addWidget(divisor_);
}

void TFMPrincipal::verificarTela() {
    const QScreen* tela = screen();
    if (!tela) return;
    const QRect area = tela->geometry();
    const bool pequena = area.width() <= 800 || area.height() <= 600 || tela->logicalDotsPerInch() > 96.5;
    if (!pequena) {
        const QRect util = tela->availableGeometry();
        resize(std::min(util.width(), 1000), std::min(util.height(), 720));
        move(util.center() - rect().center());
        return;
    }
    arvore_->hide();
    acoes_.at(QStringLiteral("acMostrarArvore"))->setChecked(false);
    setWindowState(windowState() | Qt::WindowMaximized);
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Informacao;
    pedido.titulo = "ORVA 2004";
    pedido.texto = TMsgErro::formatar(
        "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou "
        "maior e fontes pequenas.  Caso queira preencher a declaração de %s com monitor 640 x 480 pixels, siga "
        "rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração (recomendável), no Menu "
        "Iniciar do Windows, selecione Configurações>Painel de controle>Vídeo. Clique na guia Configurações e "
        "selecione a área da tela para 800 por 600 pixels ou superior e para fontes pequenas. ",
        std::string("ORVA 2004"), std::string("ORVA 2004"));
    pedido.botoes = {BotaoMsg::Ok};
    pedido.contextoAjuda = kTopicoMonitor;
    TMsgErro::mostrarDialogo(pedido);
}

// ---------------------------------------------------------------- states

void TFMPrincipal::aplicarEstado(bool aberta) {
    centro_->setCurrentIndex(aberta ? 1 : 0);
    menuPreenchimento_->menuAction()->setEnabled(aberta);
    for (const char* nome : {"acFechar", "acVerificar", "acAnterior", "acProximo", "acMostrarArvore", "acConverter"}) {
        acoes_.at(QString::fromLatin1(nome))->setEnabled(aberta);
    }
    const bool completa = aberta && aberta_->completa();
    acoes_.at(QStringLiteral("acCompleta"))->setVisible(aberta && completa);
    acoes_.at(QStringLiteral("acSimplificada"))->setVisible(aberta && !completa);
    acoes_.at(QStringLiteral("acMensalino"))->setEnabled(completa);
    acoes_.at(QStringLiteral("acConverter"))
        ->setText(completa || !aberta ? QStringLiteral("Converter Declaração para Simplificada")
                                      : QStringLiteral("Converter Declaração  para Completa"));
    acaoMenuFichas_->setVisible(aberta);
    if (aberta) {
        setWindowTitle(QStringLiteral("ORVA 2004 - ") + QString::fromStdString(aberta_->cpfFormatado()) +
                       QStringLiteral(" - ") + QString::fromStdString(aberta_->nome()));
    } else {
        setWindowTitle(QStringLiteral("ORVA 2004 "));
        barraTitulo_->clear();
        menuFichas_->clear();
        paiFichas_ = nullptr;
    }
}

void TFMPrincipal::atualizarComandosCatalogo() {
    // With no return open the window holds none: a return that a command of
    // the catalogue wrote (restored, imported) is free for other programs again.
    if (!aberta_) FabricaORVA::fachada().declaracoes().fecharParaEscrita();
    const auto ids = FabricaORVA::fachada().declaracoes().listarIdDeclaracoes();
    const bool temDeclaracoes = ids && !ids->vazia();
    for (const char* nome : {"acAbrir", "acExcluir", "acCopiaGravar", "acImprimirDeclaracao", "acImprimirDarf",
                             "acImprimirDarfBarras", "acGravarEntrega"}) {
        acoes_.at(QString::fromLatin1(nome))->setEnabled(temDeclaracoes);
    }
}

void TFMPrincipal::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    atualizarComandosCatalogo();
    if (frameAtual_) frameAtual_->atualizar();
}

// ---------------------------------------------------------------- open and close

void TFMPrincipal::abrirDeclaracao(const IdDeclaracao& id) {
    if (aberta_ && !fecharDeclaracao()) return;
    // While it is open the return is the window's to change: a return that
    // another program holds for writing does not open, and says who holds it.
    try {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        FabricaORVA::fachada().declaracoes().abrirParaEscrita(id);
    } catch (const EDeclaracaoEmUso& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return;
    }
    TClasseStr::escreverLog("Abrindo declaração " + id.cpfFormatado());
    {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        aberta_ = std::make_unique<IdDeclaracao>(id);
        construirArvore(id.completa());
        aplicarEstado(true);
        painelPendencias_->hide();
    }
    selecionarNo(nos_.size() > 1 ? nos_[1] : nullptr);
    seguirFoco(true);
}

void TFMPrincipal::construirArvore(bool completa) {
    arvore_->clear();
    nos_.clear();
    std::vector<QTreeWidgetItem*> ultimos;  // the last node of each depth
    for (const NoArvore& no : ArvoreFichas::nos(completa)) {
        QTreeWidgetItem* item = no.nivel == 0
                                    ? new QTreeWidgetItem(arvore_)  // owned by the tree
                                    : new QTreeWidgetItem(ultimos[static_cast<std::size_t>(no.nivel - 1)]);
        item->setText(0, QString::fromUtf8(ArvoreFichas::legenda(no)));
        item->setData(0, kPapelFicha, no.ficha ? static_cast<int>(*no.ficha) : -1);
        item->setData(0, kPapelIndice, static_cast<int>(nos_.size()));
        ultimos.resize(static_cast<std::size_t>(no.nivel));
        ultimos.push_back(item);
        nos_.push_back(item);
        if (no.ficha && !frames_.contains(*no.ficha)) {
            // The rural fichas of Brazil and abroad hold their one frame once.
            const auto mesmo = std::find_if(frames_.begin(), frames_.end(), [&no](const auto& par) {
                return par.second->classe() == FabricaFrames::classe(*no.ficha);
            });
            TFrameGenerico* frame = mesmo != frames_.end() ? mesmo->second : &FabricaFrames::obter(*no.ficha);
            frames_[*no.ficha] = frame;
            connect(frame, &TFrameGenerico::arvoreDesatualizada, this, &TFMPrincipal::redesenharArvore,
                    Qt::UniqueConnection);
        }
        if (no.expandido) item->setExpanded(true);
    }
    // The expansion of a child root is set after its children exist.
    for (std::size_t i = 0; i < nos_.size(); ++i) {
        if (ArvoreFichas::nos(completa)[i].expandido) nos_[i]->setExpanded(true);
    }
    // Wide enough for the captions of the first two levels in the font in use.
    int largura = kLarguraArvore;
    const QFontMetrics medidas(arvore_->font());
    for (QTreeWidgetItem* no : nos_) {
        no->setToolTip(0, no->text(0));
        const int nivel = no->parent() ? (no->parent()->parent() ? 2 : 1) : 0;
        if (nivel <= 1) {
            largura = std::max(largura, medidas.horizontalAdvance(no->text(0)) + (nivel + 1) * arvore_->indentation() + 16);
        }
    }
    if (arvore_->isVisible() || acoes_.at(QStringLiteral("acMostrarArvore"))->isChecked()) {
        divisor_->setSizes({largura, std::max(divisor_->width() - largura, 400), 0});
    }
}

void TFMPrincipal::redesenharArvore() { arvore_->viewport()->update(); }

bool TFMPrincipal::fecharDeclaracao(bool perguntarFicha) {
    if (!aberta_) return true;
    TClasseStr::escreverLog("Fechando declaração " + aberta_->cpfFormatado());
    // The tree takes the focus so that the field being edited stores its value;
    // the ficha is left as for another one (it may keep the user, with its
    // question); a ficha that cannot save keeps the return open.
    arvore_->setFocus(Qt::OtherFocusReason);
    if (frameAtual_ && perguntarFicha && !frameAtual_->podeSair()) {
        realcarNoAtual();
        return false;
    }
    if (frameAtual_) frameAtual_->desativar();
    descartarDeclaracao();
    return true;
}

void TFMPrincipal::descartarDeclaracao() {
    seguirFoco(false);
    const bool haviaDeclaracao = aberta_ != nullptr;
    aberta_.reset();
    frameAtual_ = nullptr;
    noAtual_ = nullptr;
    // Each frame once, though the rural fichas of Brazil and abroad share theirs.
    std::set<TFrameGenerico*> liberados;
    for (auto& [ficha, frame] : frames_) {
        if (!liberados.insert(frame).second) continue;
        frame->hide();
        TFrameGenerico::liberarInstancia(*frame);
    }
    frames_.clear();
    selecionando_ = true;
    arvore_->clear();
    selecionando_ = false;
    nos_.clear();
    aplicarEstado(false);
    if (haviaDeclaracao) FabricaORVA::fachada().declaracoes().reiniciar();
    FabricaORVA::fachada().declaracoes().fecharParaEscrita();
}

void TFMPrincipal::comandoFechar() {
    if (!aberta_) return;
    if (confirmarSaldo_) {
        const double saldo =
            FabricaORVA::fachada().declaracoes().recuperarDeclaracao(*aberta_).saldoImposto();
        std::optional<bool> confirmado;
        if (saldo >= kSaldoConfirmado) {
            confirmado = TMsgErro::perguntar(
                "De acordo com os dados digitados, o imposto a pagar é %s. Confirma esta informação?", dinheiro(saldo));
        } else if (saldo <= -kSaldoConfirmado) {
            confirmado = TMsgErro::perguntar(
                "De acordo com os dados digitados, o imposto a restituir é %s. Confirma esta informação?",
                dinheiro(std::fabs(saldo)));
        }
        if (confirmado) confirmarSaldo_ = false;
        if (confirmado && !*confirmado) {
            selecionarNo(
                noDaFicha(aberta_->completa() ? IdFicha::ResumoCalculo : IdFicha::ResumoSimplificada));
            return;
        }
    }
    fecharDeclaracao();
}

void TFMPrincipal::closeEvent(QCloseEvent* evento) {
    // The window stays unless everything below goes through: a ficha that
    // cannot be saved keeps the program open with the return.
    evento->ignore();
    if (!TMsgErro::perguntar("Deseja sair do programa?")) return;
    if (!fecharDeclaracao()) return;
    evento->accept();
}

// ---------------------------------------------------------------- navigation

std::optional<IdFicha> TFMPrincipal::fichaDoNo(const QTreeWidgetItem* no) const {
    const int ficha = no ? no->data(0, kPapelFicha).toInt() : -1;
    if (ficha < 0) return std::nullopt;
    return static_cast<IdFicha>(ficha);
}

std::optional<IdFicha> TFMPrincipal::fichaAtual() const { return fichaDoNo(noAtual_); }

int TFMPrincipal::indiceAbsoluto(const QTreeWidgetItem* no) const { return no ? no->data(0, kPapelIndice).toInt() : -1; }

QTreeWidgetItem* TFMPrincipal::noComFicha(int aPartirDe) const {
    for (int i = std::max(aPartirDe, 0); i < static_cast<int>(nos_.size()); ++i) {
        if (fichaDoNo(nos_[static_cast<std::size_t>(i)])) return nos_[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

QTreeWidgetItem* TFMPrincipal::noPorTitulo(const QString& titulo) const {
    for (QTreeWidgetItem* no : nos_) {
        if (no->text(0) == titulo) return no;
    }
    return nullptr;
}

QTreeWidgetItem* TFMPrincipal::noDaFicha(IdFicha ficha) const {
    for (QTreeWidgetItem* no : nos_) {
        if (fichaDoNo(no) == ficha) return no;
    }
    return nullptr;
}

void TFMPrincipal::selecionarNo(QTreeWidgetItem* no, const Pendencia* pendencia) {
    if (!no) return;
    // A node that only groups others shows the next ficha in the tree.
    if (!fichaDoNo(no)) no = noComFicha(indiceAbsoluto(no) + 1);
    if (!no) return;
    mostrarNo(no, pendencia);
}

void TFMPrincipal::mostrarNo(QTreeWidgetItem* no, const Pendencia* pendencia) {
    const IdFicha ficha = *fichaDoNo(no);
    TFrameGenerico* frame = frames_.at(ficha);
    // The rural fichas of Brazil and abroad are one frame on two nodes: going
    // from one to the other leaves the first as another ficha would be left.
    const bool deixa = frameAtual_ && (frameAtual_ != frame || noAtual_ != no);
    if (deixa && !frameAtual_->podeSair()) {
        // The ficha keeps the user: the highlight goes back to its node.
        realcarNoAtual();
        return;
    }
    if (deixa) {
        try {
            frameAtual_->desativar();
        } catch (...) {
            // The ficha could not be saved: the user stays on it.
            selecionando_ = true;
            arvore_->setCurrentItem(noAtual_);
            selecionando_ = false;
            throw;
        }
    }
    selecionando_ = true;
    arvore_->setCurrentItem(no);
    arvore_->scrollToItem(no);
    selecionando_ = false;

    QTreeWidgetItem* pai = no->parent();
    if (pai != paiFichas_) reconstruirMenuFichas(pai);
    atualizarAnteriorProximo(indiceAbsoluto(no));

    arvore_->setProperty(TfmAjuda::kPropriedade, frame->property(TfmAjuda::kPropriedade));
    barraTitulo_->setText(frame->nome());
    frameAtual_ = frame;
    noAtual_ = no;
    frame->escolherFicha(ficha);
    if (pendencia) {
        frame->ativarComPendencia(areaFicha_, *aberta_, *pendencia);
    } else {
        frame->ativar(areaFicha_, *aberta_);
    }
    barraTitulo_->setText(frame->nome());
}

void TFMPrincipal::realcarNoAtual() {
    if (!noAtual_ || arvore_->selectedItems() == QList<QTreeWidgetItem*>{noAtual_}) return;
    selecionando_ = true;
    arvore_->setCurrentItem(noAtual_);
    selecionando_ = false;
}

QString TFMPrincipal::tituloFicha() const { return barraTitulo_->text(); }

void TFMPrincipal::reconstruirMenuFichas(QTreeWidgetItem* pai) {
    paiFichas_ = pai;
    menuFichas_->clear();
    acaoMenuFichas_->setVisible(pai != nullptr && aberta_ != nullptr);
    if (!pai) return;
    for (int i = 0; i < pai->childCount(); ++i) {
        QTreeWidgetItem* filho = pai->child(i);
        // Each item goes to its own node: two groups may have children of the
        // same caption ("pelo Titular").
        menuFichas_->addAction(filho->text(0), this, [this, filho] { selecionarNo(filho); });
    }
}

void TFMPrincipal::atualizarAnteriorProximo(int indice) {
    acoes_.at(QStringLiteral("acAnterior"))->setEnabled(indice > 1);
    acoes_.at(QStringLiteral("acProximo"))->setEnabled(indice < static_cast<int>(nos_.size()) - 1);
}

bool TFMPrincipal::navegarPorTitulo(const QString& titulo) {
    QTreeWidgetItem* no = noPorTitulo(titulo);
    if (!no) return false;
    selecionarNo(no);
    return true;
}

void TFMPrincipal::fichaAnterior() {
    const int atual = indiceAbsoluto(noAtual_);
    for (int i = atual - 1; i >= 1; --i) {
        QTreeWidgetItem* no = nos_[static_cast<std::size_t>(i)];
        if (fichaDoNo(no)) {
            selecionarNo(no);
            return;
        }
    }
}

void TFMPrincipal::proximaFicha() {
    const int atual = indiceAbsoluto(noAtual_);
    if (QTreeWidgetItem* no = noComFicha(atual + 1)) selecionarNo(no);
}

std::vector<QTreeWidgetItem*> TFMPrincipal::irmaosAnteriores() const {
    std::vector<QTreeWidgetItem*> itens;
    for (QTreeWidgetItem* no = noAtual_; no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int posicao = pai ? pai->indexOfChild(no) : arvore_->indexOfTopLevelItem(no);
        for (int i = posicao - 1; i >= 0; --i) itens.push_back(pai ? pai->child(i) : arvore_->topLevelItem(i));
    }
    return itens;
}

std::vector<QTreeWidgetItem*> TFMPrincipal::irmaosPosteriores() const {
    std::vector<QTreeWidgetItem*> itens;
    for (QTreeWidgetItem* no = noAtual_; no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int posicao = pai ? pai->indexOfChild(no) : arvore_->indexOfTopLevelItem(no);
        const int quantidade = pai ? pai->childCount() : arvore_->topLevelItemCount();
        for (int i = posicao + 1; i < quantidade; ++i) itens.push_back(pai ? pai->child(i) : arvore_->topLevelItem(i));
    }
    return itens;
}

void TFMPrincipal::preencherMenuVizinhos(QMenu* menu, bool anteriores) {
    menu->clear();
    for (QTreeWidgetItem* no : anteriores ? irmaosAnteriores() : irmaosPosteriores()) {
        menu->addAction(no->text(0), this, [this, no] { selecionarNo(no); });
    }
}

std::vector<QString> TFMPrincipal::itensMenuAnterior() const {
    std::vector<QString> textos;
    for (const QTreeWidgetItem* no : irmaosAnteriores()) textos.push_back(no->text(0));
    return textos;
}

std::vector<QString> TFMPrincipal::itensMenuProximo() const {
    std::vector<QString> textos;
    for (const QTreeWidgetItem* no : irmaosPosteriores()) textos.push_back(no->text(0));
    return textos;
}

void TFMPrincipal::irParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    if (aberta_) {
        // The field being edited stores its value before the ficha changes.
        focusNextChild();
    } else {
        abrirDeclaracao(id);
    }
    QTreeWidgetItem* no = noDaFicha(pendencia.idFicha());
    if (!no) return;
    selecionarNo(no, &pendencia);
}

void TFMPrincipal::atualizarPendenciasEncaixadas() {
    TFMPendencias* lista = TFMPendencias::instancia();
    if (!aberta_ || !lista || !pendenciasNaJanela() || !painelPendencias_->isVisible() || !lista->isVisible() ||
        lista->window() != this || atualizandoPendencias_)
        return;
    // The list follows the user's work: after the ficha shown changed under the
    // tree's choice, or while the user is on a ficha the list names.
    QTreeWidgetItem* escolhido = arvore_->currentItem();
    const std::optional<IdFicha> fichaEscolhida = fichaDoNo(escolhido);
    const auto frame = fichaEscolhida ? frames_.find(*fichaEscolhida) : frames_.end();
    const bool outroFrame = frame == frames_.end() || frame->second != frameAtual_;
    const std::optional<IdFicha> mostrada = fichaAtual();
    if (!outroFrame && !(mostrada && lista->listaFicha(*mostrada))) return;
    atualizandoPendencias_ = true;
    try {
        lista->executar(*aberta_);
    } catch (...) {
        // Nothing may leave a handler of the focus signal: the failure goes to the window's handler.
        tratarExcecao(std::current_exception());
    }
    atualizandoPendencias_ = false;
}

void TFMPrincipal::seguirFoco(bool seguir) {
    if (seguir == seguindoFoco_) return;
    seguindoFoco_ = seguir;
    if (seguir) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* novo) {
            if (!novo) return;
            TClasseStr::escreverLog(novo->objectName().toStdString());
            atualizarPendenciasEncaixadas();
        });
    } else {
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    }
}

// ---------------------------------------------------------------- keys

bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (objeto == arvore_ && tipo == QEvent::FocusIn && arvore_->currentItem()) {
        TClasseStr::escreverLog("OnEnter do tree-view - Item selecionado: " + arvore_->currentItem()->text(0).toStdString());
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return QMainWindow::eventFilter(objeto, evento);
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);

    if (tipo == QEvent::KeyRelease) {
        if (tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat() && acoes_.at(QStringLiteral("acVerificar"))->isEnabled()) {
            comandoVerificar();
            return true;
        }
        return false;
    }
    if (tecla->modifiers() == Qt::ControlModifier && frameAtual_) {
        switch (tecla->key()) {
            case Qt::Key_Delete:
                frameAtual_->excluirItem();
                return true;
            case Qt::Key_Home:
                frameAtual_->primeiroItem();
                return true;
            case Qt::Key_End:
                frameAtual_->ultimoItem();
                return true;
            case Qt::Key_Up:
                frameAtual_->itemAnterior();
                return true;
            case Qt::Key_Down:
                frameAtual_->proximoItem();
                return true;
            default:
                break;
        }
    }
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier) {
        // Enter moves on as Tab does, except where it has a meaning of its own:
        // grids and the cell being typed in them, buttons and texts of several lines.
        const QWidget* foco = QApplication::focusWidget();
        const QWidget* vista = foco && foco->parentWidget() ? foco->parentWidget()->parentWidget() : nullptr;
        const bool proprio = !foco || qobject_cast<const QAbstractItemView*>(foco) ||
                             qobject_cast<const QAbstractItemView*>(vista) ||
                             qobject_cast<const QAbstractButton*>(foco) || qobject_cast<const QTextEdit*>(foco) ||
                             qobject_cast<const QPlainTextEdit*>(foco);
        if (!proprio && widget == foco) {
            focusNextChild();
            return true;
        }
    }
    if (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier && frameAtual_ && widget == QApplication::focusWidget()) {
        // After Tab's own handling.
        QTimer::singleShot(0, this, [this] {
            if (frameAtual_) frameAtual_->aoTabular();
        });
    }
    return false;
}

// ---------------------------------------------------------------- commands

bool TFMPrincipal::fecharParaComando(const char* finalidade) {
    if (!aberta_) return true;
    if (!TMsgErro::perguntar("Para %s, é necessário fechar a atual. Deseja fechar?", std::string(finalidade))) {
        return false;
    }
    return fecharDeclaracao();
}

void TFMPrincipal::comandoNova() {
    if (!fecharParaComando("criar uma nova declaração")) return;
    const auto id = dialogos_->novaDeclaracao();
    atualizarComandosCatalogo();
    if (id) abrirDeclaracao(*id);
}

void TFMPrincipal::comandoAbrir() {
    if (!fecharParaComando("abrir uma declaração")) return;
    const auto id = dialogos_->escolherDeclaracao();
    if (id) abrirDeclaracao(*id);
}

void TFMPrincipal::comandoExcluir() {
    if (!fecharParaComando("excluir uma declaração")) return;
    dialogos_->excluirDeclaracoes();
    atualizarComandosCatalogo();
}

void TFMPrincipal::comandoImportarAnterior() {
    if (!fecharParaComando("Importar dados de uma declaração do ano anterior")) return;
    dialogos_->importarDeclaracaoAnterior();
    atualizarComandosCatalogo();
}

void TFMPrincipal::comandoVerificar() {
    if (!aberta_) return;
    dialogos_->verificarPendencias(*this, *aberta_, pendenciasNaJanela());
    if (frameAtual_) frameAtual_->atualizar();
}

void TFMPrincipal::comandoGravarEntrega() {
    if (!fecharParaComando("gravar uma declaração")) return;
    dialogos_->gravarParaEntrega();
    atualizarComandosCatalogo();
}

void TFMPrincipal::comandoTransmitir() {
    if (!fecharParaComando("transmitir declaração via Internet")) return;
    dialogos_->transmitir();
}

void TFMPrincipal::comandoCopiaGravar() {
    if (!fecharParaComando("fazer a cópia de segurança")) return;
    if (!TMsgErro::perguntarProsseguir(
            "A função Gravar cópia de segurança gera um arquivo de \"backup\" que poderá%l"
            " ser restaurado neste ou em outro microcomputador. %l"
            " Para gravar a declaração, utilize o Menu Declaração, opção Gravar Declaração%l"
            " para entrega à NRX.")) {
        return;
    }
    dialogos_->gravarCopiaSeguranca();
}

void TFMPrincipal::comandoCopiaRestaurar() {
    if (!fecharParaComando("restaurar a cópia de segurança")) return;
    dialogos_->restaurarCopiaSeguranca();
    atualizarComandosCatalogo();
}

void TFMPrincipal::comandoConverter() {
    if (!aberta_) return;
    // Closed first, the ficha being shown saved; opened again afterwards, in
    // its new model when it was converted, so that the tree is the model's.
    const IdDeclaracao id = *aberta_;
    if (!fecharDeclaracao()) return;
    const auto convertida = dialogos_->converterModelo(id);
    abrirDeclaracao(convertida ? *convertida : id);
}

void TFMPrincipal::comandoAssistente() {
    if (!aberta_) return;
    guardarFichaAtual();
    dialogos_->preencherViaAssistente(*aberta_);
    reexibirFichaAtual();
}

void TFMPrincipal::comandoMensalino() {
    if (!aberta_) return;
    guardarFichaAtual();
    dialogos_->importarMensalino(*aberta_);
    const std::optional<IdFicha> atual = fichaAtual();
    if (atual == IdFicha::RendPFTitular || atual == IdFicha::RendPFDependentes) reexibirFichaAtual();
}

void TFMPrincipal::guardarFichaAtual() {
    if (frameAtual_) frameAtual_->guardar();
}

void TFMPrincipal::reexibirFichaAtual() {
    if (QTreeWidgetItem* no = noAtual_; no && aberta_) selecionarNo(no);
}

void TFMPrincipal::comandoMostrarArvore(bool mostrar) {
    QAction* acao = acoes_.at(QStringLiteral("acMostrarArvore"));
    if (!mostrar &&
        !TMsgErro::perguntarProsseguir(
            "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da "
            "barra de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%l"
            "Cancelar ou, após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.")) {
        mostrar = true;
    }
    // The menu's check mark and the button's pressed state are one action's.
    acao->setChecked(mostrar);
    arvore_->setVisible(mostrar);
    if (mostrar && divisor_->sizes().value(0) == 0) divisor_->setSizes({kLarguraArvore, divisor_->width(), 0});
}

void TFMPrincipal::comandoMostrarPendencias(bool naJanela) {
    acoes_.at(QStringLiteral("acMostrarPendencias"))->setChecked(naJanela);
    if (!naJanela) painelPendencias_->hide();
}

bool TFMPrincipal::pendenciasNaJanela() const { return acoes_.at(QStringLiteral("acMostrarPendencias"))->isChecked(); }

void TFMPrincipal::encaixarPendencias(QWidget* lista) {
    if (painelPendencias_->layout()->indexOf(lista) < 0) painelPendencias_->layout()->addWidget(lista);
    lista->show();
    painelPendencias_->show();
    QList<int> larguras = divisor_->sizes();
    if (larguras.value(2) == 0) {
        const int painel = std::max(200, divisor_->width() / 4);
        larguras[1] = std::max(larguras[1] - painel, 200);
        larguras[2] = painel;
        divisor_->setSizes(larguras);
    }
}

int TFMPrincipal::contextoAjudaDoFoco() const {
    const int topico = TfmAjuda::topicoDe(QApplication::focusWidget());
    return topico != 0 ? topico : kTopicoPadrao;
}

void TFMPrincipal::comandoAjuda() { dialogos_->ajuda(contextoAjudaDoFoco()); }

void TFMPrincipal::comandoSobre() {
    QDialog sobre(this);
    sobre.setObjectName(QStringLiteral("fmSobre"));
    sobre.setWindowTitle(QStringLiteral("Sobre o ORVA 2004"));
    TfmAjuda::ligar(sobre, TfmAjuda::kConteudo);
    auto* disposicao = new QVBoxLayout(&sobre);
    auto* titulo = new QLabel(QStringLiteral("ORVA 2004"), &sobre);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 6);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(titulo);
    auto* texto = new QLabel(QStringLiteral("Declaração de Ajuste Anual do Imposto de Renda Pessoa Física\n"
                                            "Exercício 2004 - Ano-calendário 2003\n\nVersão ") +
                                 QString::fromLatin1(kVersao),
                             &sobre);
    texto->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(texto);
    auto* botoes = new QDialogButtonBox(&sobre);
    botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    connect(botoes, &QDialogButtonBox::accepted, &sobre, &QDialog::accept);
    disposicao->addWidget(botoes);
    sobre.exec();
}

void TFMPrincipal::ativarJanela() {
    if (isMinimized()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- last resort

void TFMPrincipal::tratarExcecao(std::exception_ptr excecao) {
    std::string mensagem;
    try {
        std::rethrow_exception(excecao);
    } catch (const std::exception& e) {
        mensagem = e.what();
    } catch (...) {
        // Something that is not one of ours carries no message to show.
    }
    TClasseStr::escreverLog("EXCEÇÃO ---> " + mensagem);
    try {
        std::rethrow_exception(excecao);
    } catch (const ERepositorioXMLError&) {
        TMsgErro::mostrarErro("%s", mensagem);
        try {
            // The store failed: nothing more is asked of the ficha.
            fecharDeclaracao(false);
        } catch (const std::exception& e) {
            // The store cannot take the ficha any more: what was not saved is
            // lost, and the return is closed all the same.
            TClasseStr::escreverLog("EXCEÇÃO ---> " + std::string(e.what()));
            descartarDeclaracao();
        }
        TMsgErro::mostrarInformacao("A declaração atual foi fechada.");
    } catch (const EInOutBasesError&) {
        TMsgErro::mostrarErro("Arquivo corrompido: %s", mensagem);
        encerrar_();
    } catch (...) {
        if (!mensagem.empty() && TIni::instancia().mostrarExcecoes()) {
            TMsgErro::mostrarErro("Mensagem de exceção não tratada :%l--> %s", mensagem);
        }
    }
}

}  // namespace orva
