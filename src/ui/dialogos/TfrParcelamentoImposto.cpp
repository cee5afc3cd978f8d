/*
 * Builds the quotas frame: a bold title, the balance label, a spin box for the number of quotas
 * and a label for one quota's value, and hands the spin box and the quota label to a CampoQuotas
 * that does the quota work. The frame keeps only the return's identity. CampoQuotas reaches the
 * return through a callback that looks it up again by that identity on every call, and reports
 * edits through a second callback that marks the frame modified. carregar must run before gravar,
 * because both rely on the stored identity.
 */
#include "ui/dialogos/TfrParcelamentoImposto.hpp"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/AvisoJurosQuotas.hpp"
#include "core/Formatador.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoQuotas.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// The notice about the interest of the later quotas, once per run of the program.
AvisoJurosQuotas& avisoJuros() {
    // Being function-local, the notice is built on the first call, and that same object is handed
    // to every CampoQuotas created later in the run.
    static AvisoJurosQuotas aviso;
    return aviso;
}

// Formats the value with Formatador and turns it into a QString for the labels.
QString emReais(double valor) { return QString::fromStdString(Formatador::formatarValor(valor)); }

}  // namespace

TfrParcelamentoImposto::TfrParcelamentoImposto() : TFrameGenerico(QStringLiteral("PARCELAMENTO")) {
    // Stores the help topic number as a widget property under TfmAjuda's key.
    setProperty(TfmAjuda::kPropriedade, kTopicoAjuda);
    auto* titulo = new QLabel(QStringLiteral("PARCELAMENTO"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    saldo_ = new QLabel(this);
    saldo_->setObjectName(QStringLiteral("lbSaldoPagar"));
    quotas_ = new QSpinBox(this);
    quotas_->setObjectName(QStringLiteral("edNumeroQuotas"));
    quotas_->setFixedWidth(70);
    valorQuota_ = new QLabel(this);
    valorQuota_->setObjectName(QStringLiteral("lbValorQuota"));
    for (QLabel* valor : {saldo_, valorQuota_}) valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("SALDO DE IMPOSTO A PAGAR"), saldo_);
    // The row caption comes from the field id, so the form row and the registered field below
    // share one text.
    const RotuloCampo numeroQuotas(IdCampo::ResumoQuotas);
    formulario->addRow(numeroQuotas.texto, quotas_);
    formulario->addRow(QStringLiteral("Valor da Quota"), valorQuota_);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(titulo);
    disposicao->addLayout(formulario);
    disposicao->addStretch();
    setPrimeiroControle(quotas_);
    campos().proprio(numeroQuotas.texto, numeroQuotas, quotas_, TipoValor::Texto);
    // The complete model's page is saved when it is left after any change.
    campoQuotas_ =
        new CampoQuotas(quotas_, valorQuota_, avisoJuros(),
                        {[this]() -> Declaracao& { return fachada().declaracoes().recuperarDeclaracao(id_); },
                         [this] { setModificado(true); }});
}

TfrParcelamentoImposto& TfrParcelamentoImposto::obter() {
    return static_cast<TfrParcelamentoImposto&>(
        obterInstancia(kClasse, [] { return std::make_unique<TfrParcelamentoImposto>(); }));
}

void TfrParcelamentoImposto::carregar(const IdDeclaracao& id) {
    id_ = id;
    // id_ must be set first, because CampoQuotas's getter reads id_ when it is called. The balance
    // shown is whatever CampoQuotas's own load reports.
    saldo_->setText(emReais(campoQuotas_->carregar().saldoAPagar));
}

// Only forwards the flag; the spin box and the quota label are managed by CampoQuotas.
void TfrParcelamentoImposto::setQuotasHabilitadas(bool habilitadas) { campoQuotas_->setHabilitado(habilitadas); }

void TfrParcelamentoImposto::gravar() {
    // Saved under the return's own identity: the copy this frame was given may
    // predate an answer given on another ficha (a rectifying return, its receipt).
    fachada().declaracoes().salvarDeclaracao(fachada().declaracoes().recuperarDeclaracao(id_).id());
    // The modified mark is cleared only after the save call returns.
    setModificado(false);
}

}  // namespace orva
