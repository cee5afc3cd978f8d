/*
 * Builds the complete model's tax calculation page: rows in two columns, a bank account frame and
 * a panel that hosts a shared quotas frame. `carregar` fills a `CalculosResumoCompleta` holder
 * from the facade and refreshes the rows. It then activates the bank frame, attaches the quotas
 * frame to the panel and enables it by the balance to pay. The holder stays filled until
 * `liberar`, so `gravar` can check the refund. `liberar` detaches the quotas frame and drops the
 * holder.
 */
#include "ui/resumo/TfmResumoCalculo.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/QuadroBancario.hpp"
#include "ui/dialogos/TfrParcelamentoImposto.hpp"

namespace orva {

namespace {

// These titles must equal the group strings in the rows' table, or the boxes fall into the right
// column.
const QString kDevido = QStringLiteral("IMPOSTO DEVIDO");
const QString kPago = QStringLiteral("IMPOSTO PAGO");

}  // namespace

TfmResumoCalculo::TfmResumoCalculo()
    : TfmResumo(QString::fromStdString(CatalogoFichas::titulo(IdFicha::ResumoCalculo)), "fmResumoCalculo",
                kTopicoAjuda) {
    auto* disposicao = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    disposicao->addLayout(esquerda, 1);
    disposicao->addLayout(direita, 1);
    // The tax due and paid on the left; the refund, the balance and the tax to pay on the right.
    adicionarLinhas(LinhasResumo::completa(), LinhasResumo::Pagina::Calculo, resumo_,
                    [esquerda, direita](const QString& grupo) -> QBoxLayout& {
                        return grupo == kDevido || grupo == kPago ? *esquerda : *direita;
                    });
    // The stretch after the rows keeps the left column's boxes at the top.
    esquerda->addStretch(1);

    // Its change callback is `campoAlterado`, so each bank edit saves the return at once.
    bancario_ = new QuadroBancario(this,
                                   {QStringLiteral("INFORMAÇÕES BANCÁRIAS"), QStringLiteral("Banco "),
                                    QStringLiteral("Agência    -   DV"), QString(),
                                    QStringLiteral("Conta para Crédito    DV"), QString()},
                                   campos(), [this]() -> Declaracao& { return declaracao(); },
                                   [this] { campoAlterado(); });
    painelQuotas_ = new QWidget(this);
    painelQuotas_->setObjectName(QStringLiteral("pnQuotas"));
    // Under the refund, before the tax to pay.
    direita->insertWidget(1, bancario_);
    direita->insertWidget(2, painelQuotas_);
    direita->addStretch(1);
}

TfmResumoCalculo::~TfmResumoCalculo() {
    // `quotas_` is a `QPointer`, so it reads null when the page never loaded or the frame was
    // destroyed elsewhere.
    if (!quotas_) return;
    // The quotas frame belongs to its registry, not to this page's panel.
    quotas_->setParent(nullptr);
    TFrameGenerico::liberarInstancia(*quotas_);
}

Declaracao& TfmResumoCalculo::declaracao() const {
    return fachada().declaracoes().recuperarDeclaracao(id_);
}

void TfmResumoCalculo::carregar(const IdDeclaracao& id) {
    explicarDe(id);
    id_ = id;
    // `emplace` replaces any holder left by an earlier load.
    resumo_.emplace(id);
    fachada().resumos().preencherResumoCompleta(id, *resumo_);
    mostrarLinhas();
    // Marked modified on every load, whether or not anything is typed.
    setModificado(true);
    bancario_->ativar(contribuinteExterior_);

    // The frame is obtained once and kept across loads.
    if (!quotas_) quotas_ = &TfrParcelamentoImposto::obter();
    // A frame still attached from an earlier load is released before it is attached again.
    if (quotasAtivas_) quotas_->desativar();
    quotas_->ativar(painelQuotas_, id);
    quotasAtivas_ = true;
    // Quotas are enabled only for a positive balance; a balance of 0.0 disables them.
    quotas_->setQuotasHabilitadas(resumo_->saldoImpostoPagar > 0.0);
    setPrimeiroControle(bancario_->primeiroCampo()->isEnabled() ? bancario_->primeiroCampo() : quotas_->campoQuotas());
}

void TfmResumoCalculo::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    // The number of quotas is the quotas frame's field.
    if (pendencia.idCampo() == IdCampo::ResumoQuotas)
        setPrimeiroControle(quotas_->campoQuotas());
    else
        focarCampoPendente(pendencia);
}

void TfmResumoCalculo::campoAlterado() {
    setModificado(true);
    fachada().declaracoes().salvarDeclaracao(declaracao().id());
}

void TfmResumoCalculo::gravar() {
    // The bank data is stored only with a refund above zero, but the return is saved in every
    // case.
    if (resumo_ && resumo_->impostoRestituir > 0.0) bancario_->guardar();
    fachada().declaracoes().salvarDeclaracao(declaracao().id());
    setModificado(false);
}

void TfmResumoCalculo::liberar() {
    // Leaving the frame stores the number of quotas chosen.
    if (quotas_ && quotasAtivas_) quotas_->desativar();
    quotasAtivas_ = false;
    resumo_.reset();
}

}  // namespace orva
