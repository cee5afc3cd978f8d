/*
 * Builds the tax paid form of a complete return: the complementary tax and the tax paid abroad,
 * both read and written on the DeclaracaoCompleta found by id_. The foreign tax is stored as
 * typed; when it is above the limit the return computes, a dialog shows the tax with and without
 * foreign income and the limit. gravar saves the return through the facade.
 */
#include "ui/fichas/TfmImpPago.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/DeclaracaoCompleta.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/fichas/TfrLimiteImpostoExterior.hpp"

namespace orva {

TfmImpPago::TfmImpPago() : TFrameGenerico(IdFicha::ImpostoPago) {
    // The checks of the computation name the fields by their captions.
    const RotuloCampo complementar(IdCampo::ImpostoComplementar);
    const RotuloCampo exterior(IdCampo::ImpostoPagoExterior);
    setObjectName(QStringLiteral("fmImpPago"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    edComplementar_ =
        campos().colocar(*g, CampoFicha::dinheiro(
                                 complementar.texto, complementar, QStringLiteral("edImpostoComplementar"),
                                 [this] { return declaracao().impostoComplementar(); },
                                 [this](double x) { declaracao().setImpostoComplementar(x); })
                                 .larguras(0, 160));
    // The help text is shown under the field and also used as its tooltip.
    auto* ajuda = new QLabel(QString::fromUtf8(kAjudaComplementar), quadro);
    ajuda->setObjectName(QStringLiteral("lbAjudaComplementar"));
    ajuda->setWordWrap(true);
    g->addWidget(ajuda, 1, 1, 1, 2);
    edComplementar_->setToolTip(ajuda->text());
    // The field reads the amount as typed and writes through exteriorDigitado, so the limit is
    // checked on every entry.
    campos().colocar(*g, CampoFicha::dinheiro(
                             exterior.texto, exterior, QStringLiteral("edImpostoExterior"),
                             [this] { return declaracao().impostoPagoExteriorInformado(); },
                             [this](double x) { exteriorDigitado(x); })
                             .larguras(0, 160)
                             .em(2, 0));
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
}

DeclaracaoCompleta& TfmImpPago::declaracao() {
    // A return that is not a DeclaracaoCompleta makes this reference dynamic_cast throw
    // std::bad_cast.
    return dynamic_cast<DeclaracaoCompleta&>(fachada().declaracoes().recuperarDeclaracao(id_));
}

// id_ is set before the fields are shown, since every field reads the return through declaracao().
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
    // The limit is read after the new value is stored, and only an amount strictly above it opens
    // the dialog: 1000 against a limit of 800 shows it, 800 does not.
    if (valor > limite) {
        TfrLimiteImpostoExterior::mostrar(d.impostoComRendimentosExterior(), d.impostoSemRendimentosExterior(), limite,
                                          this);
    }
}

// The return saved is the one declaracao() finds for id_, after which the form counts as
// unmodified.
void TfmImpPago::gravar() {
    fachada().declaracoes().salvarDeclaracao(declaracao().id());
    setModificado(false);
}

}  // namespace orva
