#include "ui/fichas/TfmRendimentoIsento.hpp"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/dialogos/TfrIsentosGanhosCapital.hpp"

namespace orva {

namespace {

using R = RendIsentosNaoTributaveis;

// The four amounts notified in the capital-gains dialog.
constexpr IdCampo kCamposDoDialogo[] = {IdCampo::IsentoUnicoImovel, IdCampo::IsentoMoedaEspecie,
                                        IdCampo::IsentoPequenoValor, IdCampo::IsentoOutrosImoveis};

}  // namespace

// The controls are built here, before any carregar. This works because each field reaches the
// record through a lambda that calls registro() only when the field is read or written.
TfmRendimentoIsento::TfmRendimentoIsento() : TFrameGenerico(IdFicha::Isentos) {
    setObjectName(QStringLiteral("fmRendimentoIsento"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

// Looks the record up again on each call from id_, so it is only meaningful after carregar has set
// id_.
RendIsentosNaoTributaveis& TfmRendimentoIsento::registro() {
    return fachada().rendimentos().rendIsentos(id_);
}

void TfmRendimentoIsento::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    g->setVerticalSpacing(3);
    TabelaCampos& c = campos();
    // The lines in the order of the form, each under its long caption.
    const auto registro = [this]() -> R& { return this->registro(); };
    // Builds a money field 150 wide with a wrapped caption. Its value is read and written through
    // the given member pair, on whatever record registro() returns at that moment.
    const auto digitado = [&](const char* legenda, IdCampo campo, const char* nomeObjeto,
                              double (R::*ler)() const, void (R::*gravar)(double)) {
        return CampoFicha::dinheiro(QString::fromUtf8(legenda), campo, QString::fromLatin1(nomeObjeto),
                                    membro(registro, ler, gravar))
            .largura(150)
            .com(CampoFicha::LegendaQuebrada);
    };
    const CampoFicha linhas[] = {
        digitado("01. Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por "
                 "Acidente de "
                 "Trabalho; e FGTS",
                 IdCampo::IsentoIndenizacao, "edIndenizacao", &R::isentoIndenizacao,
                 &R::setIsentoIndenizacao),
        // Never typed: entering it opens the dialog where its amounts are.
        CampoFicha::dinheiro(
            QStringLiteral("02. Lucro na Alienação de Bens e/ou Direitos de Pequeno Valor ou do Único "
                           "Imóvel e Redução do Ganho de Capital"),
            QString(), QStringLiteral("edGanhosCapital"),
            [this] { return this->registro().totalAvisosETransportados(); }, {})
            .largura(150)
            .com(CampoFicha::SomenteLeitura | CampoFicha::LegendaQuebrada),
        digitado("03. Lucros e Dividendos Recebidos", IdCampo::IsentoLucros, "edLucros", &R::isentoLucros,
                 &R::setIsentoLucros),
        CampoFicha::calculado(QStringLiteral("04. Parcela  Isenta Correspondente à Atividade Rural"),
                              QStringLiteral("lbAtividadeRural"),
                              [this] { return this->registro().parcelaIsentaAtividadeRural(); })
            .com(CampoFicha::LegendaQuebrada),
        digitado("05. Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de "
                 "Declarante com 65 Anos ou mais",
                 IdCampo::IsentoAposentadoria, "edAposentadoria", &R::isentoAposentadoria,
                 &R::setIsentoAposentadoria),
        digitado(
            "06. Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez "
            "Permanente",
            IdCampo::IsentoPeculio, "edPeculio", &R::isentoPeculio, &R::setIsentoPeculio),
        digitado("07. Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou "
                 "Reforma por "
                 "Acidente em Serviço",
                 IdCampo::IsentoPensao, "edPensao", &R::isentoPensao, &R::setIsentoPensao),
        digitado("08. Rendimentos de Cadernetas de Poupança e Letras Hipotecárias", IdCampo::IsentoPoupanca,
                 "edPoupanca", &R::isentoPoupanca, &R::setIsentoPoupanca),
        digitado("09. Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade "
                 "Conjugal ou "
                 "da Unidade Familiar",
                 IdCampo::IsentoPatrimonio, "edPatrimonio", &R::isentoPatrimonio, &R::setIsentoPatrimonio),
        // The dependents' amount is typed, never brought from the calculator.
        digitado("10. Rendimentos Isentos e Não-Trib. dos Dependentes", IdCampo::IsentoDependentes,
                 "edDependentes", &R::rendDependentes, &R::setRendDependentes)
            .com(CampoFicha::SemCalculadora),
    };
    // After the ten lines the counter is 10. "Outros" takes row 10 and the total takes row 11.
    int linha = 0;
    // l is a copy, so em only sets the row on the copy that colocar receives.
    for (CampoFicha l : linhas) c.colocar(*g, l.em(linha++));

    // The others: their description before their amount, as it is read.
    auto* outros = new QWidget(quadro);
    // The inner grid holds the "11." caption in column 0 and the description in column 1. Its zero
    // margins keep it in line with the other captions in column 0 of the outer grid.
    auto* h = new QGridLayout(outros);
    h->setContentsMargins(0, 0, 0, 0);
    g->addWidget(outros, linha, 0);
    // The description has no caption of its own, because the "11." label beside it serves as one.
    c.colocar(
        *h, CampoFicha::texto(QStringLiteral("Outros (Especifique) - descrição"),
                              QStringLiteral("Descrição de Outros"), QStringLiteral("edDescricaoOutros"), 60,
                              membro(registro, &R::isentoDescricao, &R::setIsentoDescricao))
                .em(0, 1)
                .com(CampoFicha::SemLegenda));
    // The same text is used for the amount field's own caption, which SemLegenda hides, and for
    // the visible label.
    const QString legendaOutros = QStringLiteral("11. Outros (Especifique):");
    auto* rotulo = new QLabel(legendaOutros, outros);
    // colocar returns the amount's control, so the "11." label in the inner grid is tied to the
    // amount on row 10, column 1, not to the description.
    rotulo->setBuddy(
        c.colocar(*g, CampoFicha::dinheiro(legendaOutros, IdCampo::IsentoOutros, QStringLiteral("edOutros"),
                                           membro(registro, &R::isentoOutros, &R::setIsentoOutros))
                          .largura(150)
                          .em(linha++, 1)
                          .com(CampoFicha::SemLegenda)));
    // Column 1 stretches so the description takes whatever width the caption leaves.
    h->addWidget(rotulo, 0, 0);
    h->setColumnStretch(1, 1);

    // The total sits on row 11 and is recomputed by mostrarCalculados after every edit and after
    // the dialog closes.
    c.colocar(*g, CampoFicha::calculado(QStringLiteral("TOTAL"), QStringLiteral("lbTotal"),
                                        [this] { return this->registro().totalIsentos(); })
                      .em(linha)
                      .com(CampoFicha::Negrito));
    // Column 0, which holds the captions, takes the spare width, while the amounts stay at 150.
    g->setColumnStretch(0, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);

    edGanhosCapital_ = findChild<QLineEdit*>(QStringLiteral("edGanhosCapital"));
    edGanhosCapital_->setCursor(Qt::PointingHandCursor);
    edGanhosCapital_->installEventFilter(this);
}

// id_ is set before mostrar because every field reads through registro().
void TfmRendimentoIsento::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    setPrimeiroControle(campos().controle(IdCampo::IsentoIndenizacao));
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

void TfmRendimentoIsento::campoAlterado() {
    setModificado(true);
    campos().mostrarCalculados();
}

void TfmRendimentoIsento::abrirGanhosCapital(std::optional<IdCampo> campoFoco) {
    gravar();
    setModificado(true);
    TfrIsentosGanhosCapital::mostrar(registro(), this, campoFoco);
    campos().mostrarCalculados();
}

bool TfmRendimentoIsento::eventFilter(QObject* objeto, QEvent* evento) {
    // Only focus from Tab, Backtab, mouse or shortcut opens the dialog. Other reasons, such as the
    // window becoming active again after the dialog closes, do not.
    if (objeto == edGanhosCapital_ && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason ||
            motivo == Qt::ShortcutFocusReason) {
            // After the dialog the focus goes on the way the user was going.
            QTimer::singleShot(0, this, [this, motivo] {
                // Deferred so the modal dialog is not opened from inside the focus event itself.
                abrirGanhosCapital();
                // Backtab walks the focus chain backward. Tab, mouse and shortcut all walk
                // forward.
                const bool atras = motivo == Qt::BacktabFocusReason;
                QWidget* destino = edGanhosCapital_;
                do {
                    destino = atras ? destino->previousInFocusChain() : destino->nextInFocusChain();
                } while (destino != edGanhosCapital_ &&
                         !(destino->isVisible() && destino->isEnabled() && (destino->focusPolicy() & Qt::TabFocus)));
                // The target receives a Tab or Backtab reason, as if the keyboard had moved focus
                // there.
                destino->setFocus(atras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            });
        }
    }
    // The event is never swallowed here, so the base filter always sees it.
    return TFrameGenerico::eventFilter(objeto, evento);
}

// Stores the record of id_ through the facade, and only then clears the modified flag.
void TfmRendimentoIsento::gravar() {
    fachada().rendimentos().salvarRendIsentos(id_);
    setModificado(false);
}

}  // namespace orva
