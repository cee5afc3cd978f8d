#include "ui/fichas/TfmImpPago.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/DeclaracaoCompleta.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/dialogos/TfrLimiteImpostoExterior.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {


}  // namespace

TfmImpPago::TfmImpPago() : TFrameGenerico(IdFicha::ImpostoPago) {
    // The checks of the computation name the fields by their captions.
    const RotuloCampo complementar(IdCampo::ImpostoComplementar);
    const RotuloCampo exterior(IdCampo::ImpostoPagoExterior);
    setObjectName(QStringLiteral("fmImpPago"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    edComplementar_ = TGUITools::criarEditValor(quadro, QStringLiteral("edImpostoComplementar"));
    edExterior_ = TGUITools::criarEditValor(quadro, QStringLiteral("edImpostoExterior"));
    for (QLineEdit* edit : {edComplementar_, edExterior_}) edit->setMaximumWidth(160);
    TGUITools::adicionarCampo(*g, 0, 0, complementar.texto, edComplementar_);
    auto* ajuda = new QLabel(QString::fromUtf8(kAjudaComplementar), quadro);
    ajuda->setObjectName(QStringLiteral("lbAjudaComplementar"));
    ajuda->setWordWrap(true);
    g->addWidget(ajuda, 1, 1, 1, 2);
    TGUITools::adicionarCampo(*g, 2, 0, exterior.texto, edExterior_);
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
    edComplementar_->setToolTip(ajuda->text());

    campos().dinheiro(complementar.texto, complementar, edComplementar_,
                      [this] { return declaracao().impostoComplementar(); },
                      [this](double x) { declaracao().setImpostoComplementar(x); });
    campos().dinheiro(
        exterior.texto, exterior, edExterior_, [this] { return declaracao().impostoPagoExteriorInformado(); },
        [this](double x) { exteriorDigitado(x); });
}

DeclaracaoCompleta& TfmImpPago::declaracao() {
    return dynamic_cast<DeclaracaoCompleta&>(fachada().declaracoes().recuperarDeclaracao(id_));
}

void TfmImpPago::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    setPrimeiroControle(edComplementar_);
}

void TfmImpPago::exteriorDigitado(double valor) {
    DeclaracaoCompleta& d = declaracao();
    // Kept as typed; above the limit the user is told the computation uses the limit.
    d.setImpostoPagoExterior(valor);
    const double limite = d.limiteImpostoExterior();
    if (valor > limite) {
        TfrLimiteImpostoExterior::mostrar(d.impostoComRendimentosExterior(), d.impostoSemRendimentosExterior(), limite,
                                          this);
    }
}

void TfmImpPago::gravar() {
    fachada().declaracoes().salvarDeclaracao(declaracao().id());
    setModificado(false);
}

}  // namespace orva
