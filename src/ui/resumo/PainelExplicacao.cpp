/*
 * A non-modal panel that explains one computed figure from a MemoriaCalculo fetched through the
 * facade. It keeps a history of steps, each a figure or a ficha field, with browser-style back and
 * forward. Operand rows are rebuilt on every step: a clickable button when the operand leads to a
 * figure or a field, otherwise a selectable label. Field steps hand the jump to the process-wide
 * callback set by aoAbrirCampo. A static map holds one panel per window.
 */
#include "ui/resumo/PainelExplicacao.hpp"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <map>

#include "calc/DescricaoExplicacao.hpp"
#include "core/Excecoes.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaExplicacoes.hpp"
#include "model/RegrasCalculo.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

// Empty until aoAbrirCampo sets it, and while it is empty abrirCampo does nothing.
PainelExplicacao::AbrirCampo& abridor() {
    static PainelExplicacao::AbrirCampo abrir;
    return abrir;
}

// A window whose panel was destroyed keeps a null QPointer here, and obter replaces it.
std::map<QWidget*, QPointer<PainelExplicacao>>& paineis() {
    static std::map<QWidget*, QPointer<PainelExplicacao>> mapa;
    return mapa;
}

// The field an operand from a ficha opens: its own, or the ficha's first for a ficha as a whole.
std::optional<IdCampo> campoDe(const OrigemOperando& origem) {
    if (origem.tipo == OrigemOperando::Tipo::Campo) return origem.campo;
    if (origem.tipo != OrigemOperando::Tipo::Ficha) return std::nullopt;
    for (const CatalogoCampos::Campo& c : CatalogoCampos::todos())
        if (c.ficha == origem.ficha) return c.campo;
    return std::nullopt;
}

QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// operator[] inserts a null pointer for an unseen window. The panel is parented to that window, so
// it dies with it, and the next call then builds a fresh one.
PainelExplicacao& PainelExplicacao::obter(QWidget* janela) {
    QPointer<PainelExplicacao>& painel = paineis()[janela];
    if (!painel) painel = new PainelExplicacao(janela);
    return *painel;
}

void PainelExplicacao::aoAbrirCampo(AbrirCampo abrir) {
    abridor() = std::move(abrir);
}

PainelExplicacao::PainelExplicacao(QWidget* janela) : QDialog(janela) {
    setObjectName(QStringLiteral("fmExplicacao"));
    setWindowTitle(QStringLiteral("Como foi calculado?"));
    setAccessibleName(windowTitle());
    // Non-modal so the user can keep working in the main window, where field jumps land, while the
    // panel stays open.
    setModal(false);
    resize(620, 480);

    auto* disposicao = new QVBoxLayout(this);
    auto* navegacao = new QHBoxLayout;
    voltar_ = new QPushButton(QStringLiteral("< &Voltar"), this);
    voltar_->setObjectName(QStringLiteral("btVoltar"));
    voltar_->setToolTip(QStringLiteral("Voltar (Alt+Seta para a esquerda)"));
    avancar_ = new QPushButton(QStringLiteral("&Avançar >"), this);
    avancar_->setObjectName(QStringLiteral("btAvancar"));
    avancar_->setToolTip(QStringLiteral("Avançar (Alt+Seta para a direita)"));
    navegacao->addWidget(voltar_);
    navegacao->addWidget(avancar_);
    navegacao->addStretch(1);
    disposicao->addLayout(navegacao);

    figura_ = new QLabel(this);
    figura_->setObjectName(QStringLiteral("lbFigura"));
    QFont negrito = figura_->font();
    negrito.setBold(true);
    figura_->setFont(negrito);
    figura_->setWordWrap(true);
    figura_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    regra_ = new QLabel(this);
    regra_->setObjectName(QStringLiteral("lbRegra"));
    regra_->setWordWrap(true);
    regra_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    calculo_ = new QLabel(this);
    calculo_->setObjectName(QStringLiteral("lbCalculo"));
    calculo_->setWordWrap(true);
    calculo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    disposicao->addWidget(figura_);
    disposicao->addWidget(regra_);
    disposicao->addWidget(calculo_);

    auto* rotulo = new QLabel(QStringLiteral("Operandos:"), this);
    disposicao->addWidget(rotulo);
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("saOperandos"));
    rolagem->setWidgetResizable(true);
    auto* lista = new QWidget(rolagem);
    operandos_ = new QVBoxLayout(lista);
    // This stretch stays last in the layout: rows are inserted before it and limparOperandos
    // removes everything else, so the rows stay packed at the top.
    operandos_->addStretch(1);
    rolagem->setWidget(lista);
    disposicao->addWidget(rolagem, 1);

    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFechar"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(fechar);
    disposicao->addLayout(rodape);

    connect(voltar_, &QPushButton::clicked, this, &PainelExplicacao::voltar);
    connect(avancar_, &QPushButton::clicked, this, &PainelExplicacao::avancar);
    // Without WA_DeleteOnClose, close only hides the panel; the object and its history stay for
    // the next explicar.
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    auto* atalhoVoltar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(atalhoVoltar, &QShortcut::activated, this, &PainelExplicacao::voltar);
    auto* atalhoAvancar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(atalhoAvancar, &QShortcut::activated, this, &PainelExplicacao::avancar);
}

// Each call recomputes the memory through the facade and clears the history, so Back cannot reach
// steps from an earlier explanation.
void PainelExplicacao::explicar(const IdDeclaracao& id, FiguraCalculo figura) {
    id_ = id;
    memoria_ = FabricaORVA::fachada().explicacoes().explicarCalculo(id);
    historico_.clear();
    posicao_ = 0;
    seguir({figura, {}});
    show();
    raise();
    activateWindow();
}

void PainelExplicacao::seguir(const Passo& passo) {
    // A new step drops the steps ahead, as a browser does.
    if (!historico_.empty()) historico_.resize(posicao_ + 1);
    historico_.push_back(passo);
    posicao_ = historico_.size() - 1;
    mostrar();
    // A field step shows its text first and then asks the main window to open the field.
    if (!passo.figura) abrirCampo(passo.origem);
}

void PainelExplicacao::voltar() {
    // posicao_ is unsigned, so decrementing at 0 would wrap around.
    if (posicao_ == 0 || historico_.empty()) return;
    --posicao_;
    // Going back onto a field step only shows its text and does not reopen the field, unlike
    // avancar.
    mostrar();
    show();
    raise();
    activateWindow();
}

void PainelExplicacao::avancar() {
    // Arriving at a field step reopens the field. The panel is not raised, so focus can stay on
    // the ficha.
    if (posicao_ + 1 >= historico_.size()) return;
    ++posicao_;
    mostrar();
    if (!historico_[posicao_].figura) abrirCampo(historico_[posicao_].origem);
}

std::optional<FiguraCalculo> PainelExplicacao::figuraMostrada() const {
    // Returns nullopt both before the first explicar and while a field step is current.
    if (historico_.empty()) return std::nullopt;
    return historico_[posicao_].figura;
}

void PainelExplicacao::mostrar() {
    // With 3 steps at position 1 both buttons are enabled; at position 2, Forward is disabled.
    voltar_->setEnabled(posicao_ > 0);
    avancar_->setEnabled(posicao_ + 1 < historico_.size());
    const Passo& passo = historico_[posicao_];
    if (passo.figura)
        mostrarFigura(*passo.figura);
    else
        mostrarCampo(passo.origem);
}

void PainelExplicacao::limparOperandos() {
    // A count above 1 keeps the trailing stretch, and takeAt(0) repeatedly removes from the front.
    while (operandos_->count() > 1) {
        QLayoutItem* item = operandos_->takeAt(0);
        // The operand's button may be the one whose click brought us here.
        if (QWidget* w = item->widget()) {
            // Hiding at once removes the row from view before the deferred deletion runs.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void PainelExplicacao::mostrarFigura(FiguraCalculo figura) {
    limparOperandos();
    // A null e means this return recorded no calculation for the figure: the name appears with an
    // empty value and no operands are listed.
    const RegrasCalculo::Regra& regra = RegrasCalculo::regra(figura);
    const Explicacao* e = memoria_.explicacao(figura);
    figura_->setText(
        QStringLiteral("%1: %2").arg(texto(regra.nome), e ? TGUITools::textoValor(e->valor) : QString()));
    regra_->setText(QStringLiteral("Regra: ") + texto(regra.regra));
    calculo_->setText(e ? QStringLiteral("Cálculo: ") + texto(DescricaoExplicacao::operacao(*e))
                        : QStringLiteral("Sem cálculo nesta declaração."));
    if (!e) return;
    // Rows are named operando0, operando1, … in the order of e->operandos, and the numbering
    // restarts on every call.
    int n = 0;
    for (const Operando& o : e->operandos) {
        const QString sinal = texto(DescricaoExplicacao::sinal(*e, o));
        const QString rotulo = (sinal.isEmpty() ? QString() : sinal + QLatin1Char(' ')) +
                               texto(DescricaoExplicacao::origem(o.origem)) + QStringLiteral(": ") +
                               TGUITools::textoValor(o.valor) +
                               (o.sePositivo ? QStringLiteral(" (só se positivo)") : QString());
        // For example, an operand from a ficha whose field is in the catalogue becomes a button
        // that opens that field.
        const bool figuraOuCampo =
            o.origem.tipo == OrigemOperando::Tipo::Figura || campoDe(o.origem).has_value();
        QWidget* linha = nullptr;
        if (figuraOuCampo) {
            auto* botao = new QPushButton(rotulo);
            botao->setFlat(true);
            botao->setStyleSheet(QStringLiteral("text-align: left;"));
            botao->setToolTip(o.origem.tipo == OrigemOperando::Tipo::Figura
                                  ? QStringLiteral("Ver como foi calculado")
                                  : QStringLiteral("Abrir a ficha neste campo"));
            botao->setAccessibleName(rotulo);
            // Copied by value because o points into memoria_, which the next explicar replaces
            // while the button's lambda may still run.
            const OrigemOperando origem = o.origem;
            connect(botao, &QPushButton::clicked, this, [this, origem] {
                if (origem.tipo == OrigemOperando::Tipo::Figura)
                    seguir({origem.figura, {}});
                else
                    seguir({std::nullopt, origem});
            });
            linha = botao;
        } else {
            auto* rotuloFixo = new QLabel(rotulo);
            rotuloFixo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            linha = rotuloFixo;
        }
        linha->setObjectName(QStringLiteral("operando%1").arg(n++));
        // count()-1 inserts the row just before the stretch.
        operandos_->insertWidget(operandos_->count() - 1, linha);
    }
}

// Only text is shown here; the jump itself is made by abrirCampo, called from seguir and avancar.
void PainelExplicacao::mostrarCampo(const OrigemOperando& origem) {
    limparOperandos();
    figura_->setText(texto(DescricaoExplicacao::origem(origem)));
    regra_->setText(QStringLiteral("Valor informado na ficha."));
    calculo_->setText(QStringLiteral("A ficha foi aberta neste campo; use Voltar para retornar ao cálculo."));
}

void PainelExplicacao::abrirCampo(const OrigemOperando& origem) {
    const std::optional<IdCampo> campo = campoDe(origem);
    // Does nothing when the origin resolves to no field, no callback is registered, or explicar
    // has not yet set id_.
    if (!campo || !abridor() || !id_) return;
    abridor()(*id_, Pendencia(false, origem.item, std::string(), *campo, origem.ficha));
}

}  // namespace orva
