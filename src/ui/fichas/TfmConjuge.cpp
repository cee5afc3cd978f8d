/*
 * Builds the spouse form: a yes/no question on common assets, a yes/no question on the spouse's
 * return model, and five money figures with a computed result. carregar binds the form to a
 * return, marks both questions from the spouse's data and enables the whole content only when the
 * spouse's CPF is valid and the return is answered as not joint. aplicarRespostas decides what is
 * enabled and which captions the figures carry, from the two answers and from legendasCompletas_.
 * Every answer or figure goes through campoAlterado, which saves the spouse right away. Answering
 * yes to common assets with the model unanswered can offer to import the spouse's own return.
 */
#include "ui/fichas/TfmConjuge.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Conjuge.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// These are the button ids inside each QButtonGroup, used by marcar, criarPergunta and the click
// handler.
constexpr int kBotaoSim = 0;
constexpr int kBotaoNao = 1;

using Leitor = double (Conjuge::*)() const;
using Gravador = void (Conjuge::*)(double);

// One figure of the spouse's return: its captions for a simplified and for a
// complete spouse's return (empty: not asked), its field, its control's name
// and its accessors.
struct DefinicaoFigura {
    const char* legendaSimplificada;
    const char* legendaCompleta;
    IdCampo campo;
    const char* nomeObjeto;
    Leitor ler;
    Gravador gravar;
};

// The order of the rows must match the enum Figura: the loop compares its index with Imposto and
// modeloRespondido focuses valores_[Base]. The empty complete caption of the carnê-leão row hides
// that figure under the complete model.
const std::array<DefinicaoFigura, 5> kFiguras = {{
    {"Base de Cálculo do Imposto Devido", "Base de Cálculo", IdCampo::ConjugeBaseCalculo,
     "edBaseCalculoConjuge", &Conjuge::baseCalculo, &Conjuge::setBaseCalculo},
    // The complete model shows the whole tax paid in the field of the tax withheld.
    {"Imposto Retido na Fonte", "Total do Imposto Pago", IdCampo::ConjugeImposto, "edImpostoConjuge",
     &Conjuge::impostoRetidoFonte, &Conjuge::setImpostoRetidoFonte},
    {"Carnê-leão e Imposto Complementar", "", IdCampo::ConjugeCarneLeao, "edCarneLeaoConjuge",
     &Conjuge::carneLeao, &Conjuge::setCarneLeao},
    {"Rendimentos Isentos e Não-tributáveis", "Rendimentos Isentos e Não-Tributáveis",
     IdCampo::ConjugeIsentos, "edIsentosConjuge", &Conjuge::rendIsentos, &Conjuge::setRendIsentos},
    {"Rendimentos Sujeitos à Tributação Exclusiva (Inclusive 13° Salário)",
     "Rendimentos Sujeitos à Tributação Exclusiva", IdCampo::ConjugeExclusivos, "edExclusivosConjuge",
     &Conjuge::rendTribExclusiva, &Conjuge::setRendTribExclusiva},
}};

constexpr const char* kPerguntaBensComuns = "Há bens comuns declarados nesta declaração?";
constexpr const char* kPerguntaModelo =
    "O cônjuge apresentou declaração de ajuste anual simplificada?\r\nSe dispensado de apresentação, pressione F1.";

// Exclusivity is lifted so both buttons can be unchecked: kNaoRespondido leaves both clear, kSim
// checks button 0 and kNao button 1. It is restored after.
void marcar(QButtonGroup& grupo, TresValores resposta) {
    // No answer yet: neither button is marked.
    grupo.setExclusive(false);
    for (const int botao : {kBotaoSim, kBotaoNao}) grupo.button(botao)->setChecked(resposta == (botao == kBotaoSim ? orva::kSim : orva::kNao));
    grupo.setExclusive(true);
}

}  // namespace

TfmConjuge::TfmConjuge() : TFrameGenerico(IdFicha::Conjuge) {
    setObjectName(QStringLiteral("fmConjuge"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    // Everything sits in conteudo_, so carregar can disable the whole form with one call.
    conteudo_ = new QWidget(this);
    conteudo_->setObjectName(QStringLiteral("conteudoConjuge"));
    auto* coluna = new QVBoxLayout(conteudo_);
    coluna->setContentsMargins(0, 0, 0, 0);

    auto* quadroBens = new QGroupBox(QString::fromUtf8(kPerguntaBensComuns), conteudo_);
    // criarPergunta installs a QHBoxLayout on the group box it is given.
    bensComuns_ = criarPergunta(quadroBens, QStringLiteral("BensComuns"), QString::fromUtf8(kPerguntaBensComuns));
    coluna->addWidget(quadroBens);

    auto* quadroModelo = new QGroupBox(conteudo_);
    quadroModelo_ = quadroModelo;
    // The question's line break is turned to "\n"; the label shows both lines, and only the first
    // line names the fields.
    const QString perguntaModelo = QString::fromUtf8(kPerguntaModelo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* textoModelo = new QLabel(perguntaModelo, quadroModelo);
    modelo_ = criarPergunta(quadroModelo, QStringLiteral("Simplificada"), perguntaModelo.section(QLatin1Char('\n'), 0, 0));
    // The cast relies on criarPergunta having set a QHBoxLayout on this box; the text goes first
    // with stretch 1, so it sits to the left of the buttons.
    static_cast<QHBoxLayout*>(quadroModelo->layout())->insertWidget(0, textoModelo, 1);
    coluna->addWidget(quadroModelo);

    auto* quadroValores = new QGroupBox(QStringLiteral("Dados da Declaração do Cônjuge (R$)"), conteudo_);
    quadroValores_ = quadroValores;
    auto* g = new QGridLayout(quadroValores);
    // Each lambda copies its row's accessors and its Imposto flag, so the loop variables are not
    // captured.
    for (std::size_t i = 0; i < kFiguras.size(); ++i) {
        const DefinicaoFigura& f = kFiguras[i];
        const Leitor ler = f.ler;
        const Gravador gravar = f.gravar;
        const bool imposto = i == Imposto;
        const int linha = static_cast<int>(i);
        valores_[i] = campos().colocar(
            *g, CampoFicha::dinheiro(
                    QString::fromUtf8(f.legendaSimplificada), f.campo, QString::fromLatin1(f.nomeObjeto),
                    [this, ler, imposto] {
                        // A complete spouse's return: the tax paid as a whole.
                        const bool completa = conjuge().ehSimplificada() == orva::kNao;
                        // Under the complete model the tax field reads impostoPago rather than the
                        // tax withheld, while the writer stays setImpostoRetidoFonte for both
                        // models.
                        return imposto && completa ? conjuge().impostoPago() : (conjuge().*ler)();
                    },
                    [this, gravar](double x) { (conjuge().*gravar)(x); })
                    .larguras(0, 160)
                    .em(linha, 0));
        // colocar puts the caption in column 0 of the row; it is kept so aplicarRespostas can
        // change or hide it.
        legendas_[i] = static_cast<QLabel*>(g->itemAtPosition(linha, 0)->widget());
    }
    // The result is read by its figure.
    lbResultado_ = campos().colocar(
        *g, CampoFicha::calculado(QStringLiteral("RESULTADO"), QStringLiteral("lbResultadoConjuge"),
                                  [this] { return fachada().identificacao().resultadoConjuge(id_); })
                .em(static_cast<int>(kFiguras.size()), 0)
                .com(CampoFicha::TotalDaLista));
    g->setColumnStretch(2, 1);
    coluna->addWidget(quadroValores);
    disposicao->addWidget(conteudo_);
    disposicao->addStretch(1);
}

// Each question gets its own row of two radios with ids 0 and 1. Both are registered as yes/no
// fields, "Sim" under the plain caption and "Não" under the caption plus " - Não".
QButtonGroup* TfmConjuge::criarPergunta(QWidget* pai, const QString& nomeObjeto, const QString& rotulo) {
    auto* linha = new QHBoxLayout(pai);
    auto* grupo = new QButtonGroup(this);
    for (const int botao : {kBotaoSim, kBotaoNao}) {
        const QString texto = botao == kBotaoSim ? QStringLiteral("Sim") : QStringLiteral("Não");
        auto* radio = new QRadioButton(texto, pai);
        radio->setObjectName((botao == kBotaoSim ? QStringLiteral("rbSim") : QStringLiteral("rbNao")) + nomeObjeto);
        linha->addWidget(radio);
        grupo->addButton(radio, botao);
        // The pair answers one question: "Sim" carries it, "Não" the same marked.
        campos().proprio(rotulo + QLatin1Char(' ') + texto, botao == kBotaoSim ? rotulo : rotulo + QStringLiteral(" - Não"),
                         radio, TipoValor::SimNao);
    }
    linha->addStretch(1);
    // The question is told apart by its object name; any name other than "BensComuns" is handled
    // as the model question.
    const bool ehBensComuns = nomeObjeto == QStringLiteral("BensComuns");
    connect(grupo, &QButtonGroup::idClicked, this, [this, ehBensComuns](int botao) {
        if (ehBensComuns) {
            bensComunsRespondidos(botao == kBotaoSim);
        } else {
            modeloRespondido(botao == kBotaoSim);
        }
    });
    return grupo;
}

// The spouse is fetched from the facade on each call for id_, so carregar must set id_ before any
// field reads it.
Conjuge& TfmConjuge::conjuge() {
    return fachada().identificacao().conjuge(id_);
}

void TfmConjuge::carregar(const IdDeclaracao& id) {
    id_ = id;
    // The caption choice from a refused import does not carry over to another load.
    legendasCompletas_ = false;
    const Declaracao& d = fachada().declaracoes().recuperarDeclaracao(id);
    const std::string cpf = conjuge().cpf();
    // The CPF counts as valid only when it is not blank and verificarCpf throws no Exception.
    bool cpfValido = !TClasseStr::trim(cpf).empty();
    try {
        conjuge().verificarCpf(cpf);
    } catch (const Exception&) {
        cpfValido = false;
    }
    marcar(*bensComuns_, conjuge().bensComunsInformados());
    marcar(*modelo_, conjuge().ehSimplificada());
    campos().mostrar();
    // An invalid CPF or an unanswered joint question shows one message and a joint return two; in
    // both cases the content is disabled, but the answers and figures are still shown.
    if (!cpfValido || d.declaracaoConjunta() == orva::kNaoRespondido) {
        TMsgErro::mostrarInformacao(kPreencherAntes);
        conteudo_->setEnabled(false);
    } else if (d.declaracaoConjunta() == orva::kSim) {
        TMsgErro::mostrarInformacao(kSoBensComuns);
        TMsgErro::mostrarInformacao(kEmConjunto);
        conteudo_->setEnabled(false);
    } else {
        conteudo_->setEnabled(true);
    }
    // The frames and captions are set from the answers even when the content is disabled.
    aplicarRespostas();
    setPrimeiroControle(bensComuns_->button(kBotaoSim));
}

// With the model unanswered, the captions are the simplified ones unless the import was refused.
// Example: common assets Sim, model unanswered, import refused: the values frame is enabled with
// the complete captions and the carnê-leão row hidden.
void TfmConjuge::aplicarRespostas() {
    const bool bensComuns = conjuge().bensComunsInformados() == orva::kSim;
    const bool respondido = conjuge().ehSimplificada() != orva::kNaoRespondido;
    const bool simplificada = respondido ? conjuge().ehSimplificada() == orva::kSim : !legendasCompletas_;
    quadroModelo_->setEnabled(bensComuns);
    // After "Não" to the import the figures are typed, the model still unanswered.
    quadroValores_->setEnabled(bensComuns && (respondido || legendasCompletas_));
    for (std::size_t i = 0; i < kFiguras.size(); ++i) {
        const char* legenda = simplificada ? kFiguras[i].legendaSimplificada : kFiguras[i].legendaCompleta;
        // An empty caption means the figure is not asked under that model.
        const bool pedida = *legenda != '\0';
        legendas_[i]->setVisible(pedida);
        valores_[i]->setVisible(pedida);
        if (!pedida) continue;
        legendas_[i]->setText(QString::fromUtf8(legenda));
        valores_[i]->setAccessibleName(QString::fromUtf8(legenda));
    }
    // The values are shown again, since the tax figure reads a different amount depending on the
    // model.
    campos().mostrar();
    // The result counts only for a return that declares the common assets.
    lbResultado_->setEnabled(bensComuns);
}

// The answer is stored and saved first, so the import offer and aplicarRespostas see it.
void TfmConjuge::bensComunsRespondidos(bool sim) {
    conjuge().setBensComunsInformados(sim ? orva::kSim : orva::kNao);
    campoAlterado();
    if (!sim) TMsgErro::mostrarInformacao(kSemBensComuns);
    // The import is offered only while the model is still unanswered.
    if (sim && conjuge().ehSimplificada() == orva::kNaoRespondido) oferecerImportacao();
    aplicarRespostas();
    if (sim) modelo_->button(kBotaoSim)->setFocus();
}

// With no spouse's return found nothing happens. A refusal only switches the captions; an accepted
// import is followed by marking both questions again from the imported data.
void TfmConjuge::oferecerImportacao() {
    const auto idConjuge = fachada().identificacao().declaracaoConjuge(id_);
    if (!idConjuge) return;
    if (!TMsgErro::perguntar(kPerguntaImportar)) {
        // The figures are typed, under the complete model's captions.
        legendasCompletas_ = true;
        return;
    }
    TGUITools::aplicar([&] { fachada().identificacao().importarDadosConjuge(id_, *idConjuge); });
    marcar(*bensComuns_, conjuge().bensComunsInformados());
    marcar(*modelo_, conjuge().ehSimplificada());
}

// The figures follow the model, so the focus goes to the first one.
void TfmConjuge::modeloRespondido(bool simplificada) {
    conjuge().setEhSimplificada(simplificada ? orva::kSim : orva::kNao);
    campoAlterado();
    aplicarRespostas();
    valores_[Base]->setFocus();
}

// Saving sets the form back to unmodified, and only then are the computed fields refreshed.
void TfmConjuge::campoAlterado() {
    // Each answer and figure is saved as soon as it is stored.
    gravar();
    campos().mostrarCalculados();
}

void TfmConjuge::gravar() {
    fachada().identificacao().salvarConjuge(id_);
    setModificado(false);
}

}  // namespace orva
