/*
 * The program's main window. It opens one return at a time, lays out the tree of its fichas, shows
 * each ficha's frame beside the tree, and sends every menu and tool-bar action to a command.
 * Actions are made first and looked up by object name everywhere after. Opening a return takes its
 * write hold, builds the tree and its frames and selects the first ficha. From then on navigation
 * runs through selecionarNo and mostrarNo, which leave the frame shown before the next one is
 * activated. Closing releases the frames and the hold. The fields aberta_, frameAtual_ and
 * noAtual_ are shared by all of this. The flag selecionando_ keeps the window's own tree changes
 * from being taken as the user's choice.
 */
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/resumo/PainelExplicacao.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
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
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/CursorTemporario.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/principal/AcoesPrincipal.hpp"
#include "ui/principal/AtalhosPrincipal.hpp"
#include "ui/principal/FabricaFrames.hpp"
#include "ui/principal/FundoPrincipal.hpp"
#include "ui/principal/IconesPrincipal.hpp"
#include "ui/principal/NavegacaoArvore.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TfmSobre.hpp"

namespace orva {

namespace {

// Tree width in pixels at start. It is also the floor handed to larguraSugerida, and the width
// given back when the tree is shown again after having none.
constexpr int kLarguraArvore = 169;
// A balance of this size or more, to pay or to refund, is confirmed before the
// return is closed.
constexpr double kSaldoConfirmado = 200000.00;
// Help topic of the tree at start, and of any control with the focus that names no topic of its
// own.
constexpr int kTopicoPadrao = TfmAjuda::kConteudo;

// The money form of the program's messages: "R$" before the amount, no blank.
std::string dinheiro(double valor) { return "R$" + Formatador::formatarValor(valor); }

}  // namespace

// encerrar_ starts as a call that ends the event loop with code 0; tratarExcecao uses it when a
// base file is corrupt.
TFMPrincipal::TFMPrincipal(std::unique_ptr<DialogosPrincipal> dialogos, QWidget* pai)
    : QMainWindow(pai), dialogos_(std::move(dialogos)), encerrar_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("FMPrincipal"));
    // From here on, exceptions the application hands to its handler reach tratarExcecao; the
    // destructor installs an empty handler in its place.
    AplicacaoORVA::instalarTratador([this](std::exception_ptr e) { tratarExcecao(e); });
    AplicacaoORVA::aplicarConvencoesRegionais();
    dialogos_->setJanela(this);
    // A field chosen in the explanation panel goes through irParaPendencia, which first opens the
    // return when none is open.
    PainelExplicacao::aoAbrirCampo(
        [this](const IdDeclaracao& id, const Pendencia& p) { irParaPendencia(id, p); });

    // The welcome window is a courtesy: whatever goes wrong with it is dropped
    // and the program starts all the same.
    try {
        dialogos_->boasVindas();
    } catch (...) {
    }

    // The order matters. The menus and tool bar look actions up by name, so the actions come
    // first. aplicarEstado and verificarTela below need the Preenchimento menu, the stack, the
    // title bar and the tree made by these calls.
    criarAcoes();
    criarMenus();
    criarBarraFerramentas();
    criarCentro();
    setWindowTitle(QStringLiteral("ORVA 2004"));

    // With no return open yet, the catalogue commands are enabled only if some return exists, and
    // aplicarEstado(false) shows the background page with the return's commands disabled.
    atualizarComandosCatalogo();
    aplicarEstado(false);
    verificarTela();

    // The side panel stays hidden until encaixarPendencias puts the list in it; the check mark
    // only records the preference.
    painelPendencias_->hide();
    acoes_->at("acMostrarPendencias")->setChecked(TIni::instancia().pendenciaAberta());
    // The large-balance question of comandoFechar is asked until the user answers it once; nothing
    // in this file sets the flag back.
    confirmarSaldo_ = true;
    // Every event of the application passes the window's eventFilter, which only writes to the log
    // when the tree gets the focus.
    qApp->installEventFilter(this);
    // The shortcuts get the window, the frame shown, a Verificar that runs only while its action
    // is enabled and reports whether it ran, and a move of the focus to the next control.
    atalhos_ = new AtalhosPrincipal({this, [this] { return frameAtual_; },
                                     [this] {
                                         if (!acoes_->at("acVerificar")->isEnabled()) return false;
                                         comandoVerificar();
                                         return true;
                                     },
                                     [this] { focusNextChild(); }});  // owned by the window
    // Installed after the window's own filter, so Qt consults this one first, as filters installed
    // later run first.
    qApp->installEventFilter(atalhos_);
}

// The filters and the focus connection go first, so no event or focus change reaches the window
// while it is torn down.
TFMPrincipal::~TFMPrincipal() {
    qApp->removeEventFilter(atalhos_);
    qApp->removeEventFilter(this);
    seguirFoco(false);
    AplicacaoORVA::instalarTratador({});
    // The frames are the registry's, not the window's: released before the
    // ficha area that holds them goes.
    try {
        // This also gives up the write hold through fecharParaEscrita, whether or not a return was
        // open.
        descartarDeclaracao();
    } catch (...) {
        // Nothing can be shown any more while the window goes away.
    }
}

// ---------------------------------------------------------------- building

void TFMPrincipal::criarAcoes() {
    // Each lambda keeps the pointer it was given; only string literals are passed, and they live
    // as long as the program.
    const auto ir = [this](const char* titulo) {
        return [this, titulo] { navegarPorTitulo(QString::fromUtf8(titulo)); };
    };
    const auto ajuda = [this](int topico) { return [this, topico] { dialogos_->ajuda(topico); }; };
    // aberta_.get() is null when no return is open; the print dialogs receive it as it is.
    const auto imprimir = [this](Impressao tipo) {
        return [this, tipo] { dialogos_->imprimir(tipo, aberta_.get()); };
    };
    // Turns a member function into a command of the table.
    const auto comando = [this](void (TFMPrincipal::*metodo)()) {
        return [this, metodo] { (this->*metodo)(); };
    };
    using P = TFMPrincipal;
    // Keyed by each action's object name, the same name given to acoes_->at below and in the
    // menus. acCompleta and acSimplificada both go to the identification ficha; aplicarEstado
    // shows only one of them.
    const std::map<QString, AcoesPrincipal::Executar> comandos = {
        {QStringLiteral("acNova"), comando(&P::comandoNova)},
        {QStringLiteral("acAbrir"), comando(&P::comandoAbrir)},
        {QStringLiteral("acFechar"), comando(&P::comandoFechar)},
        {QStringLiteral("acExcluir"), comando(&P::comandoExcluir)},
        {QStringLiteral("acImprimirDeclaracao"), imprimir(Impressao::Declaracao)},
        {QStringLiteral("acImprimirRecibo"), imprimir(Impressao::Recibo)},
        {QStringLiteral("acImprimirDarf"), imprimir(Impressao::Darf)},
        {QStringLiteral("acImprimirDarfBarras"), imprimir(Impressao::DarfCodigoBarras)},
        {QStringLiteral("acImportarAnterior"), comando(&P::comandoImportarAnterior)},
        {QStringLiteral("acVerificar"), comando(&P::comandoVerificar)},
        {QStringLiteral("acGravarEntrega"), comando(&P::comandoGravarEntrega)},
        {QStringLiteral("acTransmitir"), comando(&P::comandoTransmitir)},
        {QStringLiteral("acSair"), [this] { close(); }},
        {QStringLiteral("acCompleta"), ir("Identificação do Contribuinte")},
        {QStringLiteral("acSimplificada"), ir("Identificação do Contribuinte")},
        {QStringLiteral("acResumo"), ir("Resumo da Declaração")},
        {QStringLiteral("acAssistente"), comando(&P::comandoAssistente)},
        {QStringLiteral("acMensalino"), comando(&P::comandoMensalino)},
        {QStringLiteral("acRuralBrasil"), ir("Brasil")},
        {QStringLiteral("acRuralExterior"), ir("Exterior")},
        {QStringLiteral("acRuralino"),
         [this] {
             // The ficha shown is saved before the import writes into the return, then shown again
             // so that it reads back what was imported.
             guardarFichaAtual();
             dialogos_->importarRuralino(*aberta_);
             reexibirFichaAtual();
         }},
        {QStringLiteral("acLucrino"), [this] { dialogos_->importarLucrino(*aberta_); }},
        {QStringLiteral("acLucrinoCambial"), [this] { dialogos_->importarLucrinoCambial(*aberta_); }},
        {QStringLiteral("acGanhosCapital"), ir("Ganhos de Capital")},
        {QStringLiteral("acMoedaEstrangeira"), ir("Moeda Estrangeira")},
        {QStringLiteral("acRendaVariavel"), ir("Renda Variável")},
        {QStringLiteral("acConverter"), comando(&P::comandoConverter)},
        {QStringLiteral("acCalculadora"), [this] { dialogos_->calculadora(); }},
        {QStringLiteral("acCopiaGravar"), comando(&P::comandoCopiaGravar)},
        {QStringLiteral("acCopiaRestaurar"), comando(&P::comandoCopiaRestaurar)},
        {QStringLiteral("acConteudo"), ajuda(TfmAjuda::kConteudo)},
        {QStringLiteral("acInstrucoes"), ajuda(kTopicoInstrucoes)},
        {QStringLiteral("acComoFazer"), ajuda(kTopicoComoFazer)},
        {QStringLiteral("acErrosFrequentes"), ajuda(TfmAvisoTeste::kTopicoErrosFrequentes)},
        {QStringLiteral("acPerguntas"), ajuda(kTopicoPerguntas)},
        {QStringLiteral("acProgramas"), ajuda(kTopicoProgramas)},
        {QStringLiteral("acBusca"), [this] { dialogos_->buscarAjuda(); }},
        {QStringLiteral("acAjuda"), comando(&P::comandoAjuda)},
        {QStringLiteral("acTutorial"), [this] { dialogos_->tutorial(); }},
        {QStringLiteral("acSobre"), comando(&P::comandoSobre)},
        {QStringLiteral("acAnterior"), comando(&P::fichaAnterior)},
        {QStringLiteral("acProximo"), comando(&P::proximaFicha)},
    };
    // The actions are built by AcoesPrincipal from this table. From here on, acoes_->at and
    // procurar find them by name.
    acoes_ = std::make_unique<AcoesPrincipal>(this, comandos);
    // F1 anywhere in the window does what the help button does: the topic of
    // the control with the focus (the window owns the key, not its tool bar).
    QAction* botaoAjuda = acoes_->at("acAjuda");
    // HelpContents is F1 on the usual platforms. Added to the window, the key works wherever the
    // focus is inside it.
    botaoAjuda->setShortcut(QKeySequence::HelpContents);
    addAction(botaoAjuda);
    // Triggered passes the new check state; comandoMostrarArvore may set it back to checked when
    // the user cancels.
    acoes_->at("acMostrarArvore")->setCheckable(true);
    acoes_->at("acMostrarArvore")->setChecked(true);
    connect(acoes_->at("acMostrarArvore"), &QAction::triggered, this,
            [this](bool marcado) { comandoMostrarArvore(marcado); });
    acoes_->at("acMostrarPendencias")->setCheckable(true);
    connect(acoes_->at("acMostrarPendencias"), &QAction::triggered, this,
            [this](bool marcado) { comandoMostrarPendencias(marcado); });
    // Hidden, though it is still added to the Preenchimento menu.
    acoes_->at("acMelhorOpcao")->setVisible(false);
}

// Triggering the action runs exactly what the menu runs. nome starts as acAjuda, so a value
// outside the cases opens help.
void TFMPrincipal::executar(Comando comando) {
    const char* nome = "acAjuda";
    switch (comando) {
        case Comando::Ajuda:
            nome = "acAjuda";
            break;
        case Comando::ImportarLucrino:
            nome = "acLucrino";
            break;
        case Comando::ImportarLucrinoCambial:
            nome = "acLucrinoCambial";
            break;
    }
    acoes_->at(nome)->trigger();
}

// Queued: abrirDeclaracao runs from the event loop after the caller has returned, not inside the
// call. The id is copied into the lambda, since the caller's reference may not live that long.
void TFMPrincipal::reabrirDeclaracao(const IdDeclaracao& id) {
    QMetaObject::invokeMethod(
        this, [this, id] { abrirDeclaracao(id); }, Qt::QueuedConnection);
}

QAction* TFMPrincipal::acao(const QString& nomeObjeto) const {
    return acoes_->procurar(nomeObjeto);
}

void TFMPrincipal::criarMenus() {
    const auto a = [this](const char* nome) { return acoes_->at(nome); };
    // A nullptr in the list stands for a separator.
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

    // Kept so that aplicarEstado can enable or disable the whole menu at once.
    menuPreenchimento_ = menuBar()->addMenu(QStringLiteral("&Preenchimento"));
    adicionar(menuPreenchimento_, {"acCompleta", "acSimplificada", "acResumo", nullptr, "acAssistente",
                                   "acMensalino", nullptr});
    QMenu* rural = menuPreenchimento_->addMenu(QStringLiteral("Atividade &Rural"));
    adicionar(rural, {"acRuralBrasil", "acRuralExterior", nullptr, "acRuralino"});
    adicionar(menuPreenchimento_, {"acLucrino", "acLucrinoCambial", nullptr, "acGanhosCapital",
                                   "acMoedaEstrangeira", "acRendaVariavel", nullptr, "acMelhorOpcao"});

    menuFichas_ = menuBar()->addMenu(QStringLiteral("&Fichas"));
    menuFichas_->setObjectName(QStringLiteral("mnFichas"));
    // The menu's own action: hiding it hides the whole Fichas menu. aplicarEstado and
    // reconstruirMenuFichas do that.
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
    // Icons go on the actions before they are placed, so the buttons made from them show the
    // icons.
    IconesPrincipal::aplicar(*acoes_, *style());

    // A button whose click runs the action and whose arrow opens the menu.
    const auto botaoComMenu = [barra](QAction* acao, QMenu* menu) {
        auto* botao = new QToolButton(barra);  // owned by the tool bar
        botao->setDefaultAction(acao);
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::MenuButtonPopup);
        barra->addWidget(botao);
        return botao;
    };
    barra->addAction(acoes_->at("acNova"));
    barra->addAction(acoes_->at("acAbrir"));
    barra->addAction(acoes_->at("acFechar"));
    // Previous and next are the fourth and fifth buttons: the way through the
    // fichas when the tree is hidden.
    menuAnterior_ = new QMenu(this);
    menuProximo_ = new QMenu(this);
    // The menus are filled each time they open, with the siblings before or after the node shown,
    // so they follow the current ficha.
    connect(menuAnterior_, &QMenu::aboutToShow, this, [this] { preencherMenuVizinhos(menuAnterior_, true); });
    connect(menuProximo_, &QMenu::aboutToShow, this, [this] { preencherMenuVizinhos(menuProximo_, false); });
    botaoComMenu(acoes_->at("acAnterior"), menuAnterior_)->setObjectName(QStringLiteral("tbAnterior"));
    botaoComMenu(acoes_->at("acProximo"), menuProximo_)->setObjectName(QStringLiteral("tbProximo"));
    barra->addSeparator();

    auto* menuImprimir = new QMenu(this);
    for (const char* nome : {"acImprimirDeclaracao", "acImprimirRecibo", "acImprimirDarf", "acImprimirDarfBarras"}) {
        menuImprimir->addAction(acoes_->at(nome));
    }
    auto* botaoImprimir = new QToolButton(barra);  // owned by the tool bar
    botaoImprimir->setObjectName(QStringLiteral("tbImprimir"));
    botaoImprimir->setIcon(IconesPrincipal::impressora());
    botaoImprimir->setToolTip(QStringLiteral("Imprimir"));
    botaoImprimir->setMenu(menuImprimir);
    // InstantPopup: a click only opens the menu; the button has no action of its own.
    botaoImprimir->setPopupMode(QToolButton::InstantPopup);
    barra->addWidget(botaoImprimir);
    // As in criarMenus, a nullptr stands for a separator.
    for (const char* nome : std::initializer_list<const char*>{"acVerificar", "acGravarEntrega", "acTransmitir", nullptr, "acCalculadora",
                             "acCopiaGravar", "acCopiaRestaurar", nullptr, "acMostrarArvore",
                             "acMostrarPendencias", nullptr, "acAjuda", "acTutorial"}) {
        if (nome == nullptr) {
            barra->addSeparator();
        } else {
            barra->addAction(acoes_->at(nome));
        }
    }
}

void TFMPrincipal::criarCentro() {
    // Page 0 is the background shown with no return open; page 1 is the splitter. aplicarEstado
    // switches between them.
    centro_ = new QStackedWidget(this);  // owned by the window
    setCentralWidget(centro_);
    centro_->addWidget(new FundoPrincipal(centro_));  // owned by the stack

    // The splitter's panes, in this order: tree (0), ficha side (1), issues panel (2). The stretch
    // factors and every setSizes here index them that way.
    divisor_ = new QSplitter(Qt::Horizontal, centro_);
    divisor_->setObjectName(QStringLiteral("spPrincipal"));
    arvore_ = new QTreeWidget(divisor_);
    arvore_->setObjectName(QStringLiteral("tvFichas"));
    navegacao_ = std::make_unique<NavegacaoArvore>(*arvore_);
    arvore_->setHeaderHidden(true);
    arvore_->setColumnCount(1);
    // Long captions scroll sideways rather than lose their ends.
    arvore_->setTextElideMode(Qt::ElideNone);
    arvore_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    arvore_->header()->setStretchLastSection(false);
    arvore_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    arvore_->setMinimumWidth(120);
    // The tree's help topic; mostrarNo replaces it with the topic of each frame it shows.
    arvore_->setProperty(TfmAjuda::kPropriedade, kTopicoPadrao);
    connect(arvore_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* atual) {
        // selecionando_ is true while this code moves the tree's current item itself, so the
        // handler does not navigate a second time.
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
    // The issues pane starts with no width; encaixarPendencias gives it room when the list is
    // docked.
    divisor_->setSizes({kLarguraArvore, 600, 0});
    centro_->addWidget(divisor_);
}

void TFMPrincipal::verificarTela() {
    // The screen counts as small when it is 800 wide or less, 600 tall or less, or above 96.5
    // logical dpi. For example, 1024 x 768 at 120 dpi counts as small. Otherwise the window takes
    // at most 1000 x 720 of the usable area and is centred.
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
    // On a small screen the tree is hidden and its action unchecked, the window is maximised, and
    // the user is told how to set the display.
    arvore_->hide();
    acoes_->at("acMostrarArvore")->setChecked(false);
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
    // Requires aberta_ to be set when aberta is true, since it is dereferenced below;
    // abrirDeclaracao sets it before calling.
    centro_->setCurrentIndex(aberta ? 1 : 0);
    menuPreenchimento_->menuAction()->setEnabled(aberta);
    for (const char* nome : {"acFechar", "acVerificar", "acAnterior", "acProximo", "acMostrarArvore", "acConverter"}) {
        acoes_->at(nome)->setEnabled(aberta);
    }
    const bool completa = aberta && aberta_->completa();
    // Only one of the two identification commands shows, matching the return's model.
    acoes_->at("acCompleta")->setVisible(aberta && completa);
    acoes_->at("acSimplificada")->setVisible(aberta && !completa);
    acoes_->at("acMensalino")->setEnabled(completa);
    // With no return open, the text reads as for a complete return.
    acoes_->at("acConverter")
        ->setText(completa || !aberta ? QStringLiteral("Converter Declaração para Simplificada")
                                      : QStringLiteral("Converter Declaração  para Completa"));
    acaoMenuFichas_->setVisible(aberta);
    if (aberta) {
        setWindowTitle(QStringLiteral("ORVA 2004 - ") + QString::fromStdString(aberta_->cpfFormatado()) +
                       QStringLiteral(" - ") + QString::fromStdString(aberta_->nome()));
    } else {
        // Clearing paiFichas_ makes the next mostrarNo rebuild the Fichas menu even under the same
        // parent node.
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
    // A null list or an empty one both disable the commands that need some return to exist.
    const auto ids = FabricaORVA::fachada().declaracoes().listarIdDeclaracoes();
    const bool temDeclaracoes = ids && !ids->vazia();
    for (const char* nome : {"acAbrir", "acExcluir", "acCopiaGravar", "acImprimirDeclaracao", "acImprimirDarf",
                             "acImprimirDarfBarras", "acGravarEntrega"}) {
        acoes_->at(nome)->setEnabled(temDeclaracoes);
    }
}

void TFMPrincipal::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // Only when the window becomes active: the catalogue commands and the frame shown are
    // refreshed against what happened while another window was active.
    if (evento->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    atualizarComandosCatalogo();
    if (frameAtual_) frameAtual_->atualizar();
}

// ---------------------------------------------------------------- open and close

void TFMPrincipal::abrirDeclaracao(const IdDeclaracao& id) {
    // A return already open is closed first; if its ficha keeps the user, nothing opens.
    if (aberta_ && !fecharDeclaracao()) return;
    // While it is open the return is the window's to change: a return that
    // another program holds for writing does not open, and says who holds it.
    try {
        // The wait cursor lasts for this block only.
        const CursorTemporario ampulheta(Qt::WaitCursor);
        FabricaORVA::fachada().declaracoes().abrirParaEscrita(id);
    } catch (const EDeclaracaoEmUso& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return;
    }
    TClasseStr::escreverLog("Abrindo declaração " + id.cpfFormatado());
    {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        // Set before construirArvore and aplicarEstado, which both read it.
        aberta_ = std::make_unique<IdDeclaracao>(id);
        construirArvore(id.completa());
        aplicarEstado(true);
        painelPendencias_->hide();
    }
    // Starts at the second node; selecionarNo moves on from a node without a ficha to the next one
    // that has one. With fewer than two nodes nothing is shown.
    selecionarNo(navegacao_->nos().size() > 1 ? navegacao_->nos()[1] : nullptr);
    // The list follows the focus only while a return is open; descartarDeclaracao stops it.
    seguirFoco(true);
}

// Every ficha node gets a frame. Fichas whose frame class is the same share the frame already in
// frames_ instead of asking FabricaFrames for another.
void TFMPrincipal::construirArvore(bool completa) {
    navegacao_->construir(completa);
    for (QTreeWidgetItem* no : navegacao_->nos()) {
        const std::optional<IdFicha> ficha = NavegacaoArvore::ficha(no);
        // Fichas already in frames_ are skipped, so a second build adds neither frames nor
        // connections; UniqueConnection also keeps the signal from being connected twice.
        if (!ficha || frames_.contains(*ficha)) continue;
        // The rural fichas of Brazil and abroad hold their one frame once.
        const auto mesmo = std::find_if(frames_.begin(), frames_.end(), [&ficha](const auto& par) {
            return par.second->classe() == FabricaFrames::classe(*ficha);
        });
        TFrameGenerico* frame = mesmo != frames_.end() ? mesmo->second : &FabricaFrames::obter(*ficha);
        frames_[*ficha] = frame;
        connect(frame, &TFrameGenerico::arvoreDesatualizada, this, &TFMPrincipal::redesenharArvore,
                Qt::UniqueConnection);
    }
    // Wide enough for the captions of the first two levels in the font in use.
    const int largura = navegacao_->larguraSugerida(kLarguraArvore);
    // The widths change only when the tree is shown or meant to be. The middle pane keeps at least
    // 400 and the issues pane gets none. For example, a 1000-wide splitter with largura 200 gives
    // {200, 800, 0}, and a 500-wide one gives {200, 400, 0}.
    if (arvore_->isVisible() || acoes_->at("acMostrarArvore")->isChecked()) {
        divisor_->setSizes({largura, std::max(divisor_->width() - largura, 400), 0});
    }
}

// Only a repaint: the tree keeps its nodes.
void TFMPrincipal::redesenharArvore() { arvore_->viewport()->update(); }

// Returns false only when the ficha shown keeps the user. perguntarFicha false skips that
// question; tratarExcecao passes false after a store failure.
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
    // If desativar throws, descartarDeclaracao is not reached: the return stays open and the
    // exception goes up to the caller.
    if (frameAtual_) frameAtual_->desativar();
    descartarDeclaracao();
    return true;
}

// Drops the return without asking anything; frameAtual_ and noAtual_ are cleared before the frames
// are released.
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
    // Emptying the tree moves its current item; the flag keeps the tree's handler from navigating
    // meanwhile.
    selecionando_ = true;
    navegacao_->esvaziar();
    selecionando_ = false;
    aplicarEstado(false);
    // The store is reset only when a return was really open; the write hold is released every
    // time.
    if (haviaDeclaracao) FabricaORVA::fachada().declaracoes().reiniciar();
    FabricaORVA::fachada().declaracoes().fecharParaEscrita();
}

void TFMPrincipal::comandoFechar() {
    if (!aberta_) return;
    if (confirmarSaldo_) {
        // A positive balance is tax to pay, a negative one a refund. Only 200000.00 or more to
        // pay, or -200000.00 or less, is asked about. For example, -250000.00 asks to confirm a
        // refund of R$ followed by 250000.00 formatted, while 199999.99 asks nothing.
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
        // The optional stays empty when nothing was asked. Either answer stops later questions; a
        // no leads to the return's summary ficha and leaves it open.
        if (confirmado) confirmarSaldo_ = false;
        if (confirmado && !*confirmado) {
            selecionarNo(navegacao_->daFicha(aberta_->completa() ? IdFicha::ResumoCalculo
                                                                 : IdFicha::ResumoSimplificada));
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

std::optional<IdFicha> TFMPrincipal::fichaAtual() const {
    // The ficha of the node shown, which can differ from the tree's current item while a change of
    // ficha is still under way.
    return NavegacaoArvore::ficha(noAtual_);
}

void TFMPrincipal::selecionarNo(QTreeWidgetItem* no, const Pendencia* pendencia) {
    if (!no) return;
    // A node that only groups others shows the next ficha in the tree.
    if (!NavegacaoArvore::ficha(no)) no = navegacao_->comFicha(NavegacaoArvore::indice(no) + 1);
    if (!no) return;
    mostrarNo(no, pendencia);
}

void TFMPrincipal::mostrarNo(QTreeWidgetItem* no, const Pendencia* pendencia) {
    // The node must have a ficha and that ficha must be in frames_; at throws std::out_of_range
    // otherwise.
    const IdFicha ficha = *NavegacaoArvore::ficha(no);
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
            // A failure to save restores the tree's highlight, rethrows, and keeps frameAtual_ and
            // noAtual_ on the old ficha.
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
    // The Fichas menu lists the children of the shown node's parent; it is rebuilt only when that
    // parent changes.
    if (pai != paiFichas_) reconstruirMenuFichas(pai);
    atualizarAnteriorProximo(NavegacaoArvore::indice(no));

    // The tree's help topic follows the ficha shown.
    arvore_->setProperty(TfmAjuda::kPropriedade, frame->property(TfmAjuda::kPropriedade));
    barraTitulo_->setText(frame->nome());
    frameAtual_ = frame;
    noAtual_ = no;
    frame->escolherFicha(ficha);
    if (pendencia) {
        // With an issue, the frame opens on the issue's field.
        frame->ativarComPendencia(areaFicha_, *aberta_, *pendencia);
    } else {
        frame->ativar(areaFicha_, *aberta_);
    }
    // Read again after activation, so that the bar shows the name the frame has once it is active.
    barraTitulo_->setText(frame->nome());
}

void TFMPrincipal::realcarNoAtual() {
    // Nothing to do when no node is shown or it is already the only node selected.
    if (!noAtual_ || arvore_->selectedItems() == QList<QTreeWidgetItem*>{noAtual_}) return;
    selecionando_ = true;
    arvore_->setCurrentItem(noAtual_);
    selecionando_ = false;
}

QString TFMPrincipal::tituloFicha() const { return barraTitulo_->text(); }

void TFMPrincipal::reconstruirMenuFichas(QTreeWidgetItem* pai) {
    paiFichas_ = pai;
    menuFichas_->clear();
    // A node with no parent leaves the Fichas menu hidden, as does having no return open.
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
    // Previous is enabled from the third node on, matching abrirDeclaracao's start at the second;
    // Next is enabled on every node but the last. With 10 nodes, index 1 disables Previous and
    // index 9 disables Next.
    acoes_->at("acAnterior")->setEnabled(indice > 1);
    acoes_->at("acProximo")->setEnabled(indice < static_cast<int>(navegacao_->nos().size()) - 1);
}

// False when no node has that caption; the menu commands that call it ignore the result.
bool TFMPrincipal::navegarPorTitulo(const QString& titulo) {
    QTreeWidgetItem* no = navegacao_->porTitulo(titulo);
    if (!no) return false;
    selecionarNo(no);
    return true;
}

void TFMPrincipal::fichaAnterior() {
    if (QTreeWidgetItem* no = navegacao_->anteriorComFicha(NavegacaoArvore::indice(noAtual_)))
        selecionarNo(no);
}

void TFMPrincipal::proximaFicha() {
    if (QTreeWidgetItem* no = navegacao_->comFicha(NavegacaoArvore::indice(noAtual_) + 1)) selecionarNo(no);
}

void TFMPrincipal::preencherMenuVizinhos(QMenu* menu, bool anteriores) {
    menu->clear();
    for (QTreeWidgetItem* no :
         anteriores ? navegacao_->irmaosAnteriores(noAtual_) : navegacao_->irmaosPosteriores(noAtual_)) {
        // Each item keeps its node and goes to it through selecionarNo, as the tree would.
        menu->addAction(no->text(0), this, [this, no] { selecionarNo(no); });
    }
}

// The captions preencherMenuVizinhos would offer, without building the menu.
std::vector<QString> TFMPrincipal::itensMenuAnterior() const {
    std::vector<QString> textos;
    for (const QTreeWidgetItem* no : navegacao_->irmaosAnteriores(noAtual_)) textos.push_back(no->text(0));
    return textos;
}

std::vector<QString> TFMPrincipal::itensMenuProximo() const {
    std::vector<QString> textos;
    for (const QTreeWidgetItem* no : navegacao_->irmaosPosteriores(noAtual_)) textos.push_back(no->text(0));
    return textos;
}

void TFMPrincipal::irParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    // With a return open, moving the focus makes the field being edited store its value; otherwise
    // the given return is opened first.
    if (aberta_) {
        // The field being edited stores its value before the ficha changes.
        focusNextChild();
    } else {
        abrirDeclaracao(id);
    }
    QTreeWidgetItem* no = navegacao_->daFicha(pendencia.idFicha());
    // Nothing happens when the issue's ficha has no node in the tree.
    if (!no) return;
    selecionarNo(no, &pendencia);
}

void TFMPrincipal::atualizarPendenciasEncaixadas() {
    TFMPendencias* lista = TFMPendencias::instancia();
    // Refreshes only a list that is docked in this window's visible panel while a return is open.
    // atualizandoPendencias_ stops a refresh from starting inside another, since executar can
    // itself move the focus.
    if (!aberta_ || !lista || !pendenciasNaJanela() || !painelPendencias_->isVisible() || !lista->isVisible() ||
        lista->window() != this || atualizandoPendencias_)
        return;
    // The list follows the user's work: after the ficha shown changed under the
    // tree's choice, or while the user is on a ficha the list names.
    QTreeWidgetItem* escolhido = arvore_->currentItem();
    const std::optional<IdFicha> fichaEscolhida = NavegacaoArvore::ficha(escolhido);
    const auto frame = fichaEscolhida ? frames_.find(*fichaEscolhida) : frames_.end();
    // True when the tree's current item has no frame, or its frame is not the one shown.
    const bool outroFrame = frame == frames_.end() || frame->second != frameAtual_;
    const std::optional<IdFicha> mostrada = fichaAtual();
    // Unless the tree's choice disagrees with the frame shown, the list is re-run only while the
    // ficha shown has issues in it.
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
    // Repeated calls with the same value do nothing, so the focus signal is connected only once.
    if (seguir == seguindoFoco_) return;
    seguindoFoco_ = seguir;
    if (seguir) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* novo) {
            if (!novo) return;
            TClasseStr::escreverLog(novo->objectName().toStdString());
            atualizarPendenciasEncaixadas();
        });
    } else {
        // Disconnects all of this window's handlers of focusChanged.
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    }
}

// ---------------------------------------------------------------- keys

bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    // Only logs; the event always goes on to the base class, so nothing is stopped here.
    if (objeto == arvore_ && evento->type() == QEvent::FocusIn && arvore_->currentItem()) {
        TClasseStr::escreverLog("OnEnter do tree-view - Item selecionado: " + arvore_->currentItem()->text(0).toStdString());
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- commands

bool TFMPrincipal::fecharParaComando(const char* finalidade) {
    // True when no return is open, or when the user agreed and closing went through.
    if (!aberta_) return true;
    if (!TMsgErro::perguntar("Para %s, é necessário fechar a atual. Deseja fechar?", std::string(finalidade))) {
        return false;
    }
    return fecharDeclaracao();
}

void TFMPrincipal::comandoNova() {
    if (!fecharParaComando("criar uma nova declaração")) return;
    const auto id = dialogos_->novaDeclaracao();
    // The catalogue is refreshed even when the dialog creates nothing.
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
    // The frame shown is refreshed after the verification.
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
    // Only the income-from-individuals fichas are shown again; an empty optional equals neither.
    if (atual == IdFicha::RendPFTitular || atual == IdFicha::RendPFDependentes) reexibirFichaAtual();
}

void TFMPrincipal::guardarFichaAtual() {
    if (frameAtual_) frameAtual_->guardar();
}

void TFMPrincipal::reexibirFichaAtual() {
    // Selecting the node shown activates its frame again without leaving it.
    if (QTreeWidgetItem* no = noAtual_; no && aberta_) selecionarNo(no);
}

void TFMPrincipal::comandoMostrarArvore(bool mostrar) {
    QAction* acao = acoes_->at("acMostrarArvore");
    if (!mostrar &&
        !TMsgErro::perguntarProsseguir(
            "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da "
            "barra de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%l"
            "Cancelar ou, após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.")) {
        // Cancelling keeps the tree and puts the check mark back.
        mostrar = true;
    }
    // The menu's check mark and the button's pressed state are one action's.
    acao->setChecked(mostrar);
    arvore_->setVisible(mostrar);
    // A tree pane that was squeezed to nothing gets its default width back.
    if (mostrar && divisor_->sizes().value(0) == 0) divisor_->setSizes({kLarguraArvore, divisor_->width(), 0});
}

void TFMPrincipal::comandoMostrarPendencias(bool naJanela) {
    acoes_->at("acMostrarPendencias")->setChecked(naJanela);
    // Checking only records the choice; the list is docked at the next verification.
    if (!naJanela) painelPendencias_->hide();
}

bool TFMPrincipal::pendenciasNaJanela() const {
    return acoes_->at("acMostrarPendencias")->isChecked();
}

// Adds the list to the panel once. The first time the pane has no width, it takes a quarter of the
// splitter, at least 200, from the middle pane, which keeps at least 200. For example, 1000 wide
// gives a panel of 250 and takes the middle pane from 800 to 550.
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
    // A topic of 0 means the focused control names none, and the default topic is used.
    const int topico = TfmAjuda::topicoDe(QApplication::focusWidget());
    return topico != 0 ? topico : kTopicoPadrao;
}

void TFMPrincipal::comandoAjuda() { dialogos_->ajuda(contextoAjudaDoFoco()); }

void TFMPrincipal::comandoSobre() {
    TfmSobre::mostrar(this);
}

void TFMPrincipal::ativarJanela() {
    // A minimised window is restored first, so that raising and activating it show it.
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
    // First pass: only the message is taken. A std::exception gives its what(); anything else
    // leaves the message empty.
    std::string mensagem;
    try {
        std::rethrow_exception(excecao);
    } catch (const std::exception& e) {
        mensagem = e.what();
    } catch (...) {
        // Something that is not one of ours carries no message to show.
    }
    TClasseStr::escreverLog("EXCEÇÃO ---> " + mensagem);
    // Second pass: the kind decides. A store failure closes the return without asking the ficha. A
    // corrupt base ends the program. Anything else is shown only when it has a message and the
    // preference asks for it.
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
            // Closing failed again: the return is dropped without saving.
            descartarDeclaracao();
        }
        TMsgErro::mostrarInformacao("A declaração atual foi fechada.");
    } catch (const EInOutBasesError&) {
        TMsgErro::mostrarErro("Arquivo corrompido: %s", mensagem);
        // Ends the event loop through encerrar_, the exit with code 0 unless replaced.
        encerrar_();
    } catch (...) {
        if (!mensagem.empty() && TIni::instancia().mostrarExcecoes()) {
            TMsgErro::mostrarErro("Mensagem de exceção não tratada :%l--> %s", mensagem);
        }
    }
}

}  // namespace orva
