#include "ui/fichas/TfmRendimentoIsento.hpp"

#include <QFocusEvent>
#include <algorithm>
#include <optional>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "ui/dialogos/ReceptorCalculadora.hpp"
#include "ui/dialogos/TfrIsentosGanhosCapital.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {

using R = RendIsentosNaoTributaveis;

// The lines of the ficha in the order of the form. A typed amount has its
// label and accessors; the capital-gains and rural lines are shown only.
enum class Tipo { Digitado, GanhosCapital, AtividadeRural, Outros };

struct Linha {
    const char* legenda;
    std::optional<IdCampo> campo;
    const char* nomeObjeto;
    Tipo tipo;
    double (R::*ler)() const;
    void (R::*gravar)(double);
};

const Linha kLinhas[] = {
    {"01. Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; "
     "e FGTS",
     IdCampo::IsentoIndenizacao,
     "edIndenizacao", Tipo::Digitado, &R::isentoIndenizacao, &R::setIsentoIndenizacao},
    {"02. Lucro na Alienação de Bens e/ou Direitos de Pequeno Valor ou do Único Imóvel e Redução do Ganho de Capital",
     std::nullopt, "edGanhosCapital", Tipo::GanhosCapital, nullptr, nullptr},
    {"03. Lucros e Dividendos Recebidos", IdCampo::IsentoLucros, "edLucros", Tipo::Digitado,
     &R::isentoLucros, &R::setIsentoLucros},
    {"04. Parcela  Isenta Correspondente à Atividade Rural", std::nullopt, "lbAtividadeRural", Tipo::AtividadeRural,
     nullptr, nullptr},
    {"05. Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 "
     "Anos ou mais",
     IdCampo::IsentoAposentadoria,
     "edAposentadoria", Tipo::Digitado, &R::isentoAposentadoria, &R::setIsentoAposentadoria},
    {"06. Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente",
     IdCampo::IsentoPeculio,
     "edPeculio", Tipo::Digitado, &R::isentoPeculio, &R::setIsentoPeculio},
    {"07. Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente "
     "em Serviço",
     IdCampo::IsentoPensao,
     "edPensao", Tipo::Digitado, &R::isentoPensao, &R::setIsentoPensao},
    {"08. Rendimentos de Cadernetas de Poupança e Letras Hipotecárias",
     IdCampo::IsentoPoupanca, "edPoupanca", Tipo::Digitado, &R::isentoPoupanca,
     &R::setIsentoPoupanca},
    {"09. Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
     "Familiar",
     IdCampo::IsentoPatrimonio,
     "edPatrimonio", Tipo::Digitado, &R::isentoPatrimonio, &R::setIsentoPatrimonio},
    {"10. Rendimentos Isentos e Não-Trib. dos Dependentes", IdCampo::IsentoDependentes,
     "edDependentes", Tipo::Digitado, &R::rendDependentes, &R::setRendDependentes},
    {"11. Outros (Especifique):", IdCampo::IsentoOutros, "edOutros", Tipo::Outros, &R::isentoOutros,
     &R::setIsentoOutros},
};

// The four amounts notified in the capital-gains dialog.
constexpr IdCampo kCamposDoDialogo[] = {IdCampo::IsentoUnicoImovel, IdCampo::IsentoMoedaEspecie,
                                        IdCampo::IsentoPequenoValor, IdCampo::IsentoOutrosImoveis};

}  // namespace

TfmRendimentoIsento::TfmRendimentoIsento() : TFrameGenerico(IdFicha::Isentos) {
    setObjectName(QStringLiteral("fmRendimentoIsento"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

RendIsentosNaoTributaveis& TfmRendimentoIsento::registro() {
    return fachada().rendimentos().rendIsentos(id_);
}

void TfmRendimentoIsento::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    g->setVerticalSpacing(3);
    int linha = 0;
    for (const Linha& l : kLinhas) {
        const QString legenda = QString::fromUtf8(l.legenda);
        const QString nomeObjeto = QString::fromLatin1(l.nomeObjeto);
        if (l.tipo == Tipo::AtividadeRural) {
            lbAtividadeRural_ = TGUITools::criarTotal(quadro, nomeObjeto);
            lbAtividadeRural_->setAccessibleName(legenda);
            TGUITools::adicionarCampo(*g, linha++, 0, legenda, lbAtividadeRural_)->setWordWrap(true);
            continue;
        }
        QLineEdit* edit = TGUITools::criarEditValor(quadro, nomeObjeto);
        edit->setFixedWidth(150);
        if (l.tipo == Tipo::GanhosCapital) {
            // Never typed: entering it opens the dialog where its amounts are.
            edGanhosCapital_ = edit;
            edit->setReadOnly(true);
            edit->setCursor(Qt::PointingHandCursor);
            ReceptorCalculadora::recusar(*edit);
            TGUITools::adicionarCampo(*g, linha++, 0, legenda, edit)->setWordWrap(true);
            TGUITools::nomearFerramenta(edit, legenda);
            edit->installEventFilter(this);
            continue;
        }
        QWidget* legendaCampo = nullptr;
        if (l.tipo == Tipo::Outros) {
            // The description of the others before their amount, as it is read.
            auto* caixa = new QWidget(quadro);
            auto* h = new QHBoxLayout(caixa);
            h->setContentsMargins(0, 0, 0, 0);
            auto* rotulo = new QLabel(legenda, caixa);
            rotulo->setBuddy(edit);
            auto* descricao = new QLineEdit(caixa);
            descricao->setObjectName(QStringLiteral("edDescricaoOutros"));
            descricao->setMaxLength(60);
            h->addWidget(rotulo);
            h->addWidget(descricao, 1);
            g->addWidget(caixa, linha, 0);
            g->addWidget(edit, linha, 1);
            campos().texto(QStringLiteral("Outros (Especifique) - descrição"), QStringLiteral("Descrição de Outros"),
                           descricao, [this] { return registro().isentoDescricao(); },
                           [this](const std::string& texto) { registro().setIsentoDescricao(texto); });
            setTabOrder(descricao, edit);
            legendaCampo = rotulo;
        } else {
            legendaCampo = TGUITools::adicionarCampo(*g, linha, 0, legenda, edit);
            static_cast<QLabel*>(legendaCampo)->setWordWrap(true);
        }
        const auto ler = l.ler;
        const auto gravar = l.gravar;
        campos().dinheiro(legenda, *l.campo, edit, [this, ler] { return (registro().*ler)(); },
                          [this, gravar](double x) { (registro().*gravar)(x); });
        // The dependents' amount is typed, never brought from the calculator.
        if (l.gravar == &R::setRendDependentes) ReceptorCalculadora::recusar(*edit);
        ++linha;
    }
    lbTotal_ = TGUITools::criarTotal(quadro, QStringLiteral("lbTotal"));
    lbTotal_->setAccessibleName(QStringLiteral("TOTAL"));
    QFont negrito = lbTotal_->font();
    negrito.setBold(true);
    lbTotal_->setFont(negrito);
    TGUITools::adicionarCampo(*g, linha, 0, QStringLiteral("TOTAL"), lbTotal_)->setFont(negrito);
    g->setColumnStretch(0, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
}

void TfmRendimentoIsento::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    mostrarCalculados();
    setPrimeiroControle(campos().controle(*kLinhas[0].campo));
    // Whatever happens while it is shown, the ficha is saved when left.
    setModificado(true);
}

void TfmRendimentoIsento::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    const IdCampo campo = pendencia.idCampo();
    if (std::ranges::find(kCamposDoDialogo, campo) != std::end(kCamposDoDialogo)) {
        setPrimeiroControle(edGanhosCapital_);
        // Once the ficha shows, its dialog opens on the amount.
        QTimer::singleShot(0, this, [this, campo] { abrirGanhosCapital(campo); });
        return;
    }
    focarCampoPendente(pendencia);
}

void TfmRendimentoIsento::mostrarCalculados() {
    const RendIsentosNaoTributaveis& r = registro();
    edGanhosCapital_->setText(TGUITools::textoValor(r.totalAvisosETransportados()));
    lbAtividadeRural_->setText(TGUITools::textoValor(r.parcelaIsentaAtividadeRural()));
    lbTotal_->setText(TGUITools::textoValor(r.totalIsentos()));
}

void TfmRendimentoIsento::campoAlterado() {
    setModificado(true);
    mostrarCalculados();
}

void TfmRendimentoIsento::abrirGanhosCapital(std::optional<IdCampo> campoFoco) {
    gravar();
    setModificado(true);
    TfrIsentosGanhosCapital::mostrar(registro(), this, campoFoco);
    mostrarCalculados();
}

bool TfmRendimentoIsento::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edGanhosCapital_ && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason ||
            motivo == Qt::ShortcutFocusReason) {
            // After the dialog the focus goes on the way the user was going.
            QTimer::singleShot(0, this, [this, motivo] {
                abrirGanhosCapital();
                const bool atras = motivo == Qt::BacktabFocusReason;
                QWidget* destino = edGanhosCapital_;
                do {
                    destino = atras ? destino->previousInFocusChain() : destino->nextInFocusChain();
                } while (destino != edGanhosCapital_ &&
                         !(destino->isVisible() && destino->isEnabled() && (destino->focusPolicy() & Qt::TabFocus)));
                destino->setFocus(atras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            });
        }
    }
    return TFrameGenerico::eventFilter(objeto, evento);
}

void TfmRendimentoIsento::gravar() {
    fachada().rendimentos().salvarRendIsentos(id_);
    setModificado(false);
}

}  // namespace orva
