#include "ui/dialogos/TfrParcelamentoImposto.hpp"

#include <QFormLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/RegrasQuotas.hpp"
#include "core/Formatador.hpp"
#include "core/TMsgErro.hpp"
#include "model/Declaracao.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

// Whether the user was told of the SELIC interest: the first change is the
// page's own, when it is filled; the user's first change after it brings the
// notice, once per run of the program.
enum class MarcaQuotas { Intocada, Programada, Informada };
MarcaQuotas marca = MarcaQuotas::Intocada;

QString emReais(double valor) { return QString::fromStdString(Formatador::formatarValor(valor)); }

}  // namespace

TfrParcelamentoImposto::TfrParcelamentoImposto() : TFrameGenerico(QStringLiteral("PARCELAMENTO")) {
    auto* titulo = new QLabel(QStringLiteral("PARCELAMENTO"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    saldo_ = new QLabel(this);
    saldo_->setObjectName(QStringLiteral("lbSaldoPagar"));
    quotas_ = new QSpinBox(this);
    quotas_->setObjectName(QStringLiteral("edNumeroQuotas"));
    quotas_->setRange(0, 99);
    quotas_->setFixedWidth(70);
    valorQuota_ = new QLabel(this);
    valorQuota_->setObjectName(QStringLiteral("lbValorQuota"));
    for (QLabel* valor : {saldo_, valorQuota_}) valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("SALDO DE IMPOSTO A PAGAR"), saldo_);
    campos->addRow(QStringLiteral("Número de Quotas (até 6)"), quotas_);
    campos->addRow(QStringLiteral("Valor da Quota"), valorQuota_);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(titulo);
    disposicao->addLayout(campos);
    disposicao->addStretch();
    setPrimeiroControle(quotas_);
    connect(quotas_, &QSpinBox::valueChanged, this, &TfrParcelamentoImposto::aoMudarQuotas);
}

TfrParcelamentoImposto& TfrParcelamentoImposto::obter() {
    return static_cast<TfrParcelamentoImposto&>(
        obterInstancia(kClasse, [] { return std::make_unique<TfrParcelamentoImposto>(); }));
}

void TfrParcelamentoImposto::carregar(const IdDeclaracao& id) {
    id_ = id;
    const RegrasQuotas::Parcelamento p = RegrasQuotas::parcelamento(fachada().recuperarDeclaracao(id_));
    saldo_->setText(emReais(p.saldoAPagar));
    setQuotasHabilitadas(p.maximoQuotas > 0);
    {
        const QSignalBlocker quieto(quotas_);
        quotas_->setValue(p.numeroQuotas);
    }
    // Filling the field is the page's own change: it stores the number shown
    // but never counts as the user's first change.
    const QScopedValueRollback<bool> preenchendo(preenchendo_, true);
    aoMudarQuotas(p.numeroQuotas);
}

void TfrParcelamentoImposto::setQuotasHabilitadas(bool habilitadas) {
    quotas_->setEnabled(habilitadas);
    QPalette cores = quotas_->palette();
    cores.setColor(QPalette::Base, palette().color(habilitadas ? QPalette::Base : QPalette::Button));
    quotas_->setPalette(cores);
}

void TfrParcelamentoImposto::aoMudarQuotas(int digitado) {
    if (marca == MarcaQuotas::Programada && !preenchendo_) {
        TMsgErro::mostrarInformacao("%s", std::string(kMensagemSelic));
        marca = MarcaQuotas::Informada;
    }
    Declaracao& declaracao = fachada().recuperarDeclaracao(id_);
    if (quotas_->isEnabled()) {
        const RegrasQuotas::Resultado r = RegrasQuotas::informarNumeroQuotas(declaracao, digitado);
        if (r.numeroQuotas != digitado) {
            const QSignalBlocker quieto(quotas_);
            quotas_->setValue(r.numeroQuotas);
        }
        if (marca == MarcaQuotas::Intocada) marca = MarcaQuotas::Programada;
    }
    valorQuota_->setText(emReais(declaracao.valorQuota()));
    setModificado(true);
}

void TfrParcelamentoImposto::gravar() {
    // Saved under the return's own identity: the copy this frame was given may
    // predate an answer given on another ficha (a rectifying return, its receipt).
    fachada().salvarDeclaracao(fachada().recuperarDeclaracao(id_).id());
    setModificado(false);
}

}  // namespace orva
