/*
 * Shows the three yes-or-no questions of the return and the previous receipt number, writing each
 * answer into the Declaracao as soon as a button is clicked. Each question has one QButtonGroup,
 * indexed by Pergunta in respostas_. A click goes to responder, which stores the answer, saves the
 * return's identity and signals the tree. carregar must run first, since it sets id_, which
 * declaracao() uses on every call. liberar checks the answers whenever the ficha is left.
 */
#include "ui/fichas/TFmInformacoesObrigatorias.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/InformacoesObrigatorias.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// The questions in the ficha's order, each with the field its pending issue names.
struct DefinicaoPergunta {
    // Also the index into respostas_, since the enum values run from 0 to 2.
    TFmInformacoesObrigatorias::Pergunta pergunta;
    const char* texto;
    IdCampo campo;
    const char* nomeObjeto;
};

// The array's order is the on-screen order: the rectifying question comes first, and the receipt
// row is added to its box.
const std::array<DefinicaoPergunta, 3> kPerguntas = {{
    {TFmInformacoesObrigatorias::Retificadora, "Esta declaração é retificadora?",
     IdCampo::PerguntaRetificadora, "Retificadora"},
    {TFmInformacoesObrigatorias::Conjunta, "Esta declaração é em conjunto?", IdCampo::PerguntaConjunta,
     "Conjunta"},
    {TFmInformacoesObrigatorias::MudancaEndereco,
     "O atual endereço é diferente do constante na última declaração?", IdCampo::PerguntaMudancaEndereco,
     "Endereco"},
}};

// Button ids inside each group; kBotaoSim also decides which click counts as "Sim".
constexpr int kBotaoSim = 0;
constexpr int kBotaoNao = 1;

void marcar(QButtonGroup& grupo, TresValores resposta) {
    // No answer yet: neither button is marked.
    grupo.setExclusive(false);
    grupo.button(kBotaoSim)->setChecked(resposta == orva::kSim);
    grupo.button(kBotaoNao)->setChecked(resposta == orva::kNao);
    grupo.setExclusive(true);
}

}  // namespace

TFmInformacoesObrigatorias::TFmInformacoesObrigatorias() : TFrameGenerico(IdFicha::OutrasInformacoes) {
    // The receipt's label, made once and used for both its caption and its table entry.
    const RotuloCampo recibo(IdCampo::ReciboAnterior);
    setObjectName(QStringLiteral("FmInformacoesObrigatorias"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    for (const DefinicaoPergunta& definicao : kPerguntas) {
        auto* quadro = new QGroupBox(QString::fromUtf8(definicao.texto), this);
        quadro->setObjectName(QStringLiteral("gb") + QLatin1String(definicao.nomeObjeto));
        auto* linha = new QHBoxLayout(quadro);
        auto* sim = new QRadioButton(QStringLiteral("Sim"), quadro);
        sim->setObjectName(QStringLiteral("rbSim") + QLatin1String(definicao.nomeObjeto));
        auto* nao = new QRadioButton(QStringLiteral("Não"), quadro);
        nao->setObjectName(QStringLiteral("rbNao") + QLatin1String(definicao.nomeObjeto));
        linha->addWidget(sim);
        linha->addWidget(nao);
        linha->addStretch(1);
        auto* grupo = new QButtonGroup(this);
        grupo->addButton(sim, kBotaoSim);
        grupo->addButton(nao, kBotaoNao);
        respostas_[definicao.pergunta] = grupo;
        // Copied out of the loop variable so the lambda keeps its own value.
        const Pergunta pergunta = definicao.pergunta;
        connect(grupo, &QButtonGroup::idClicked, this, [this, pergunta](int botao) {
            responder(pergunta, botao == kBotaoSim ? orva::kSim : orva::kNao);
        });
        // The pair answers one field: "Sim" carries its label, "Não" the same
        // label marked, so that no two controls read alike.
        const QString texto = QString::fromUtf8(definicao.texto);
        const RotuloCampo campo(definicao.campo);
        campos().proprio(texto + QStringLiteral(" Sim"), campo, sim, TipoValor::SimNao);
        campos().proprio(texto + QStringLiteral(" Não"), campo.texto + QStringLiteral(" - Não"), nao,
                         TipoValor::SimNao);
        disposicao->addWidget(quadro);
        if (definicao.pergunta == Retificadora) {
            auto* linhaRecibo = new QHBoxLayout;
            lbRecibo_ = new QLabel(recibo.texto, this);
            edRecibo_ = new QLineEdit(this);
            edRecibo_->setObjectName(QStringLiteral("edReciboAnterior"));
            // Twelve characters at most; the stored value is also trimmed and stripped of its
            // mask.
            edRecibo_->setMaxLength(12);
            edRecibo_->setMaximumWidth(160);
            lbRecibo_->setBuddy(edRecibo_);
            linhaRecibo->addWidget(lbRecibo_);
            linhaRecibo->addWidget(edRecibo_);
            linhaRecibo->addStretch(1);
            // The receipt row sits inside the rectifying question's box, after its two buttons.
            linha->addLayout(linhaRecibo);
            campos().adicionar(recibo, {recibo.texto, {}, edRecibo_, TipoValor::Identificador,
                                [this] { return QString::fromStdString(declaracao().numeroReciboDeclaracaoAnterior()); },
                                [this](const QString& t) {
                                    declaracao().setNumeroReciboDeclaracaoAnterior(
                                        TClasseStr::tirarMascara(TClasseStr::trim(t.toStdString())));
                                },
                                {}});
        }
    }
    disposicao->addStretch(1);
}

QRadioButton* TFmInformacoesObrigatorias::botaoSim(Pergunta pergunta) const {
    // qobject_cast gives null for a button that is not a QRadioButton; each group holds only the
    // two radio buttons added in the constructor.
    return qobject_cast<QRadioButton*>(respostas_[pergunta]->button(kBotaoSim));
}

QRadioButton* TFmInformacoesObrigatorias::botaoNao(Pergunta pergunta) const {
    return qobject_cast<QRadioButton*>(respostas_[pergunta]->button(kBotaoNao));
}

Declaracao& TFmInformacoesObrigatorias::declaracao() {
    // The return is looked up again on each call through id_, so it only means something after
    // carregar.
    return fachada().declaracoes().recuperarDeclaracao(id_);
}

void TFmInformacoesObrigatorias::carregar(const IdDeclaracao& id) {
    id_ = id;
    Declaracao& d = declaracao();
    marcar(*respostas_[MudancaEndereco], d.mudancaEndereco());
    marcar(*respostas_[Conjunta], d.declaracaoConjunta());
    marcar(*respostas_[Retificadora], d.id().retificadora());
    edRecibo_->setText(QString::fromStdString(d.numeroReciboDeclaracaoAnterior()));
    // Loading the text is not an edit, so the edit's modified flag is reset.
    edRecibo_->setModified(false);
    mostrarRecibo(d.id().retificadora() == orva::kSim);
    // Focus starts on "Sim" of the rectifying question, the first question shown.
    setPrimeiroControle(botaoSim(Retificadora));
}

void TFmInformacoesObrigatorias::mostrarRecibo(bool mostrar) {
    lbRecibo_->setVisible(mostrar);
    edRecibo_->setVisible(mostrar);
}

void TFmInformacoesObrigatorias::responder(Pergunta pergunta, TresValores resposta) {
    Declaracao& d = declaracao();
    switch (pergunta) {
        case MudancaEndereco:
            d.setMudancaEndereco(resposta);
            break;
        case Conjunta:
            d.setDeclaracaoConjunta(resposta);
            break;
        case Retificadora:
            if (resposta == orva::kSim) {
                // Only "Sim" shows the notice about changing model; either answer then goes on the
                // same way.
                TMsgErro::mostrarInformacao(
                    "Após o prazo previsto para a entrega, não é admitida retificação da declaração de ajuste anual "
                    "que tenha por objeto a troca de modelo.");
            }
            // Either answer starts the previous receipt afresh.
            d.id().setRetificadora(resposta);
            // Clearing both the stored receipt and the edit keeps them equal, so a "Não" leaves no
            // number behind.
            d.setNumeroReciboDeclaracaoAnterior({});
            edRecibo_->clear();
            mostrarRecibo(resposta == orva::kSim);
            if (resposta == orva::kSim) edRecibo_->setFocus();
            break;
    }
    // Each answer is saved at once, then the ficha is marked modified and the tree is told it is
    // out of date.
    salvar();
    setModificado(true);
    emit arvoreDesatualizada();
}

void TFmInformacoesObrigatorias::salvar() {
    // The return's own identity goes to the store: the rectifying answer lives there.
    fachada().declaracoes().salvarDeclaracao(declaracao().id());
}

void TFmInformacoesObrigatorias::gravar() {
    // Saves the same way each answer does, then clears the modified flag.
    salvar();
    setModificado(false);
}

void TFmInformacoesObrigatorias::liberar() {
    // Every time the ficha is left, after it saved, the answers are checked:
    // the receipt's own messages are warnings, anything else means a question
    // is still unanswered.
    Declaracao& d = declaracao();
    ListaPendencias pendencias;
    InformacoesObrigatorias::verificarPendencias(d.mudancaEndereco(), d.declaracaoConjunta(), d.id().retificadora(),
                                                 d.numeroReciboDeclaracaoAnterior(), pendencias);
    bool semResposta = false;
    for (const Pendencia& p : pendencias) {
        // Each receipt issue gets its own warning. Any number of other issues gives one error
        // only: two unanswered questions show the message once.
        if (p.idCampo() == IdCampo::ReciboAnterior) {
            TMsgErro::mostrarAviso("%s", p.mensagem());
        } else {
            semResposta = true;
        }
    }
    if (semResposta) TMsgErro::mostrarErro("As 3 perguntas desta ficha devem ser respondidas.");
}

}  // namespace orva
