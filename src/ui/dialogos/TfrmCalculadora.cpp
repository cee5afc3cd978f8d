/*
 * Builds the calculator window over the shared Calculadora object and keeps it in one static
 * QPointer. abrir reuses the window while it exists and builds a new one after a close has deleted
 * it. Every key goes through executar, whether it is a button click or a typed key caught by the
 * event filter. executar applies the action to Calculadora and then redraws the window with
 * mostrarEstado. A left press on the display panel, or on "&Transportar", starts a drag carrying
 * the display value. Activating Transportar without the mouse copies that value to the clipboard
 * instead.
 */
#include "ui/dialogos/TfrmCalculadora.hpp"

#include <QButtonGroup>
#include <QClipboard>
#include <QDrag>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "core/Calculadora.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/dialogos/TLCD.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

// A QPointer becomes null when its window is deleted, and WA_DeleteOnClose deletes it on close.
// That null is how abrir knows to build a new one.
QPointer<TfrmCalculadora> TfrmCalculadora::janela_;

namespace {

// The keys of the pad, in reading order: object name, caption, what a screen
// reader says, and the keyboard key that does the same.
struct Tecla {
    const char* nome;
    const char* legenda;
    const char* nomeAcessivel;
    char teclado;
};

// Six rows of four slots. The last row has three keys and an empty entry, whose null name the
// layout loop skips.
constexpr Tecla kLinhas[][4] = {
    {{"BtMC", "MC", "MC (limpar memória)", 0},
     {"BtMR", "MR", "MR (recuperar memória)", 0},
     {"BtMSom", "M+", "M+ (somar à memória)", 0},
     {"BtMSub", "M-", "M- (subtrair da memória)", 0}},
    {{"BtAC", "AC", "AC (limpar tudo)", 'C'},
     {"BtCE", "CE", "CE (limpar)", '\b'},
     {"BtSinal", "+/-", "+/- (trocar sinal)", 'S'},
     {"BtDiv", "/", "/ (dividir)", '/'}},
    {{"Bt7", "7", "7", '7'}, {"Bt8", "8", "8", '8'}, {"Bt9", "9", "9", '9'}, {"BtMul", "x", "x (multiplicar)", '*'}},
    {{"Bt4", "4", "4", '4'}, {"Bt5", "5", "5", '5'}, {"Bt6", "6", "6", '6'}, {"BtSub", "-", "- (subtrair)", '-'}},
    {{"Bt1", "1", "1", '1'}, {"Bt2", "2", "2", '2'}, {"Bt3", "3", "3", '3'}, {"BtSom", "+", "+ (somar)", '+'}},
    {{"Bt0", "0", "0", '0'}, {"BtVirgula", ",", ", (vírgula)", ','}, {"BtRes", "=", "= (resultado)", '='}, {}},
};

QLabel* criarIndicador(QWidget* pai, const char* nome, const char* texto) {
    auto* rotulo = new QLabel(QString::fromUtf8(texto), pai);  // owned by the display panel
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setAlignment(Qt::AlignCenter);
    // The fixed width and the size kept while hidden stop the display from shifting when the marks
    // appear and disappear.
    rotulo->setFixedWidth(12);
    QSizePolicy politica = rotulo->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    rotulo->setSizePolicy(politica);
    rotulo->setToolTip(QString::fromUtf8(TfrmCalculadora::kDicaVisor));
    // Each mark starts hidden; mostrarEstado decides which ones show.
    rotulo->hide();
    return rotulo;
}

}  // namespace

TfrmCalculadora& TfrmCalculadora::abrir(QWidget* dono) {
    // The window is built only when none exists, so repeated calls raise the same one.
    if (!janela_) janela_ = new TfrmCalculadora(dono);  // owned by the main window, freed when closed
    janela_->show();
    janela_->raise();
    janela_->activateWindow();
    return *janela_;
}

TfrmCalculadora* TfrmCalculadora::janela() { return janela_.data(); }

// calculadora_ refers to the program-wide instance, so the figures and the memory outlive this
// window.
TfrmCalculadora::TfrmCalculadora(QWidget* dono) : QWidget(dono, Qt::Window), calculadora_(Calculadora::instancia()) {
    setObjectName(QStringLiteral("frmCalculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    setAttribute(Qt::WA_DeleteOnClose);
    criarControles();
    // The tape of an earlier window is not shown again.
    calculadora_.retirarFita();
    // The first redraw shows the current state. The tape starts empty because the call above
    // discarded its earlier lines.
    mostrarEstado();
}

QPushButton* TfrmCalculadora::criarTecla(const char* nome, const QString& legenda, const QString& nomeAcessivel) {
    auto* botao = new QPushButton(legenda, this);  // owned by the window
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setAccessibleName(nomeAcessivel);
    botao->setAutoDefault(false);
    botao->setMinimumSize(40, 30);
    return botao;
}

void TfrmCalculadora::criarControles() {
    auto* principal = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    principal->addLayout(esquerda);

    paDisplay_ = new QWidget(this);
    paDisplay_->setObjectName(QStringLiteral("PaDisplay"));
    paDisplay_->setAutoFillBackground(true);
    QPalette paleta = paDisplay_->palette();
    paleta.setColor(QPalette::Window, QColor(196, 208, 188));
    paDisplay_->setPalette(paleta);
    paDisplay_->setToolTip(QString::fromUtf8(kDicaVisor));
    auto* linhaDisplay = new QHBoxLayout(paDisplay_);
    linhaDisplay->setContentsMargins(4, 4, 4, 4);
    linhaDisplay->setSpacing(2);
    lbMemoria_ = criarIndicador(paDisplay_, "LbMemoria", "M");
    lbSom_ = criarIndicador(paDisplay_, "LbSom", "+");
    lbSub_ = criarIndicador(paDisplay_, "LbSub", "-");
    lbMult_ = criarIndicador(paDisplay_, "LbMult", "x");
    lbDiv_ = criarIndicador(paDisplay_, "LbDiv", "/");
    auto* marcas = new QVBoxLayout;
    marcas->setSpacing(0);
    marcas->addWidget(lbMemoria_);
    auto* operadores = new QGridLayout;
    operadores->setSpacing(0);
    operadores->addWidget(lbSom_, 0, 0);
    operadores->addWidget(lbSub_, 0, 1);
    operadores->addWidget(lbMult_, 1, 0);
    operadores->addWidget(lbDiv_, 1, 1);
    marcas->addLayout(operadores);
    linhaDisplay->addLayout(marcas);
    display_ = new TLCD(paDisplay_);
    display_->setObjectName(QStringLiteral("LlDisplay"));
    display_->setAccessibleName(QStringLiteral("Visor"));
    display_->setToolTip(QString::fromUtf8(kDicaVisor));
    display_->setDigitos(Calculadora::kDigitosVisor);
    // The segments' background takes the panel's colour so the display blends into it.
    display_->setCorFundo(paleta.color(QPalette::Window));
    display_->setCorApagada(QColor(184, 196, 176));
    display_->setTamanhoSegmento(3);
    display_->setMinimumSize(276, 48);
    linhaDisplay->addWidget(display_, 1);
    // Filtering the panel's parts lets a left press on any of them start the drag in eventFilter.
    for (QWidget* parte : paDisplay_->findChildren<QWidget*>()) parte->installEventFilter(this);
    paDisplay_->installEventFilter(this);
    esquerda->addWidget(paDisplay_);

    auto* teclado = new QGridLayout;
    for (int linha = 0; linha < static_cast<int>(std::size(kLinhas)); ++linha) {
        for (int coluna = 0; coluna < 4; ++coluna) {
            const Tecla& tecla = kLinhas[linha][coluna];
            // Skips the empty slot of the last row.
            if (!tecla.nome) continue;
            QPushButton* botao =
                criarTecla(tecla.nome, QString::fromUtf8(tecla.legenda), QString::fromUtf8(tecla.nomeAcessivel));
            teclado->addWidget(botao, linha, coluna);
            const QString legenda = QString::fromUtf8(tecla.legenda);
            connect(botao, &QPushButton::clicked, this, [this, legenda] {
                executar([this, legenda] {
                    // Dispatch is by caption, and the order matters. MC and MR are tested before
                    // the general "M" prefix, which would otherwise send 'C' or 'R' to
                    // operacaoMemoria. "M+" passes '+' and "M-" passes '-'. Digits pass their
                    // value. Any other caption passes its first character, for example 'x' for
                    // "x".
                    if (legenda == QLatin1String("MC")) calculadora_.limparMemoria();
                    else if (legenda == QLatin1String("MR")) calculadora_.recuperarMemoria();
                    else if (legenda.startsWith(QLatin1Char('M'))) calculadora_.operacaoMemoria(legenda[1].toLatin1());
                    else if (legenda == QLatin1String("AC")) calculadora_.limparTudo();
                    else if (legenda == QLatin1String("CE")) calculadora_.limpar();
                    else if (legenda == QLatin1String("+/-")) calculadora_.trocarSinal();
                    else if (legenda == QLatin1String("=")) calculadora_.resultado();
                    else if (legenda == QLatin1String(",")) calculadora_.virgula();
                    else if (legenda[0].isDigit()) calculadora_.digito(legenda[0].digitValue());
                    else calculadora_.operacao(legenda[0].toLatin1());
                });
            });
        }
    }
    esquerda->addLayout(teclado);

    auto* casas = new QHBoxLayout;
    rbFixa2_ = new QRadioButton(QStringLiteral("0,00"), this);
    rbFixa2_->setObjectName(QStringLiteral("RbFixa2"));
    rbFixa4_ = new QRadioButton(QStringLiteral("0,0000"), this);
    rbFixa4_->setObjectName(QStringLiteral("RbFixa4"));
    rbLivre_ = new QRadioButton(QStringLiteral("&Livre"), this);
    rbLivre_->setObjectName(QStringLiteral("RbLivre"));
    auto* grupoCasas = new QButtonGroup(this);
    const std::pair<QRadioButton*, CasasDecimais> escolhas[] = {
        {rbFixa2_, CasasDecimais::Duas}, {rbFixa4_, CasasDecimais::Quatro}, {rbLivre_, CasasDecimais::Livre}};
    for (const auto& [botao, valor] : escolhas) {
        // The ampersand is stripped, so "&Livre" is read aloud as "Livre (casas decimais)".
        botao->setAccessibleName(botao->text().remove(QLatin1Char('&')) + QStringLiteral(" (casas decimais)"));
        // The check mark is set before the toggled connection exists, so building the window does
        // not call setCasasDecimais.
        botao->setChecked(calculadora_.casasDecimais() == valor);
        grupoCasas->addButton(botao);
        casas->addWidget(botao);
        connect(botao, &QRadioButton::toggled, this, [this, valor](bool marcado) {
            // Switching options also emits toggled(false) for the button being unchecked; only the
            // newly checked one acts.
            if (marcado) executar([this, valor] { calculadora_.setCasasDecimais(valor); });
        });
    }
    casas->addStretch();
    btTransportar_ = criarTecla("BtTransportar", QStringLiteral("&Transportar"), QStringLiteral("Transportar"));
    btTransportar_->setToolTip(QString::fromUtf8(kDicaTransportar));
    // With the mouse the value is dragged; from the keyboard it goes to the
    // clipboard, to be pasted into the field.
    connect(btTransportar_, &QPushButton::pressed, this, [this] {
        // A press with the left mouse button starts the drag and sets the flag. The click that
        // follows then sees the flag and skips the clipboard. Keyboard activation presses without
        // a mouse button, so its click copies instead.
        arrastou_ = false;
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
            arrastou_ = true;
            iniciarArraste();
        }
    });
    connect(btTransportar_, &QPushButton::clicked, this, [this] {
        // All spaces are removed from the display text before it is copied.
        if (!arrastou_) QGuiApplication::clipboard()->setText(display_->valor().simplified().remove(QLatin1Char(' ')));
        arrastou_ = false;
    });
    casas->addWidget(btTransportar_);
    esquerda->addLayout(casas);

    fita_ = new QPlainTextEdit(this);
    fita_->setObjectName(QStringLiteral("MeFita"));
    fita_->setAccessibleName(QStringLiteral("Fita"));
    fita_->setReadOnly(true);
    // The tape's lines keep the display's blanks: one width for every character
    // keeps the figures aligned on the right.
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setFixedPitch(true);
    fita_->setFont(fixa);
    fita_->setMinimumWidth(170);
    principal->addWidget(fita_);

    // Filtering every child makes typed keys reach eventFilter wherever the focus is in the
    // window, including the tape.
    for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);
    installEventFilter(this);
}

void TfrmCalculadora::executar(const std::function<void()>& acao) {
    acao();
    mostrarEstado();
}

void TfrmCalculadora::mostrarEstado() {
    display_->setValor(QString::fromStdString(calculadora_.visor()));
    // Negative values are drawn in red.
    display_->setCorAcesa(calculadora_.negativo() ? Qt::red : Qt::black);
    lbMemoria_->setVisible(calculadora_.memoriaVisivel());
    const char indicador = calculadora_.indicadorOperacao();
    lbSom_->setVisible(indicador == '+');
    lbSub_->setVisible(indicador == '-');
    lbMult_->setVisible(indicador == 'x');
    lbDiv_->setVisible(indicador == '/');
    // Only the lines taken from the calculator's tape since the last redraw are appended.
    for (const std::string& linha : calculadora_.retirarFita()) fita_->appendPlainText(QString::fromStdString(linha));
}

bool TfrmCalculadora::teclar(char tecla) {
    bool usada = false;
    // The lambda runs inside executar before teclar returns, so the reference to usada is still in
    // scope when it is written.
    executar([this, tecla, &usada] { usada = calculadora_.tecla(tecla); });
    return usada;
}

void TfrmCalculadora::iniciarArraste() {
    auto* arraste = new QDrag(this);  // owned by Qt until the drop ends
    arraste->setMimeData(ReceptorCalculadora::criarDados(display_->valor()));
    arraste->setPixmap(display_->grab());
    // exec blocks until the drop ends and offers only a copy.
    arraste->exec(Qt::CopyAction);
}

bool TfrmCalculadora::eventFilter(QObject* objeto, QEvent* evento) {
    // A left press on the panel or any of its descendants starts the drag and is consumed, so the
    // pressed widget never receives it.
    if (evento->type() == QEvent::MouseButtonPress && objeto->isWidgetType() &&
        (objeto == paDisplay_ || paDisplay_->isAncestorOf(static_cast<QWidget*>(objeto)))) {
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            iniciarArraste();
            return true;
        }
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Combinations with Ctrl, Alt or Meta pass through, which leaves mnemonics such as Alt+L
        // to Qt.
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        char c = 0;
        switch (tecla->key()) {
            case Qt::Key_Return:
            // Return and Enter both reach the calculator as '\r'.
            case Qt::Key_Enter: c = '\r'; break;
            case Qt::Key_Backspace: c = '\b'; break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Space: return false;  // moving among the keys, pressing one
            // Escape closes the window, and WA_DeleteOnClose then frees it.
            case Qt::Key_Escape: close(); return true;
            default:
                // Only a single ASCII character is passed on. For example, '7' or '*' reaches the
                // calculator, while 'ç' leaves c at zero.
                if (tecla->text().size() == 1 && tecla->text()[0].unicode() < 128) c = tecla->text()[0].toLatin1();
        }
        // The key is consumed only when the calculator used it; otherwise normal processing
        // continues.
        if (c != 0 && teclar(c)) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace orva
