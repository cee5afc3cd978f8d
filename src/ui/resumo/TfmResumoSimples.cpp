/*
 * Builds the simplified model's summary in two columns. The holder's rows, the asset and debt
 * totals and the quotas box are built in the constructor, and the bank frame is built with them.
 * The asset rows read the facade's `bens()` directly through `id_`, not the holder. `carregar`
 * fills the holder, refreshes every row and reloads the quotas field from the return. `gravar`
 * stores the bank data only for a refund and always saves the return.
 */
#include "ui/resumo/TfmResumoSimples.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/AvisoJurosQuotas.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/CampoQuotas.hpp"
#include "ui/base/QuadroBancario.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// Only boxes of this group go to the right column; every other group goes left.
const QString kCalculo = QStringLiteral("CÁLCULO DO IMPOSTO");
constexpr const char* kOutras = "OUTRAS INFORMAÇÕES";

// The notice about the interest of the later quotas, once per run of the program.
AvisoJurosQuotas& avisoJuros() {
    // A function-local static: built on first use and shared by every instance for the rest of the
    // run.
    static AvisoJurosQuotas aviso;
    return aviso;
}

}  // namespace

TfmResumoSimples::TfmResumoSimples()
    : TfmResumo(QString::fromStdString(CatalogoFichas::titulo(IdFicha::ResumoSimplificada)),
                "fmResumoSimples", kTopicoAjuda) {
    auto* disposicao = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    disposicao->addLayout(esquerda, 1);
    disposicao->addLayout(direita, 1);
    // The income and the other information on the left, the tax on the right.
    adicionarLinhas(LinhasResumo::simplificada(), LinhasResumo::Pagina::Simplificada, resumo_,
                    [esquerda, direita](const QString& grupo) -> QBoxLayout& {
                        return grupo == kCalculo ? *direita : *esquerda;
                    });
    // Asked of the facade directly, not of the holder.
    const struct {
        const char* texto;
        double (IFachadaBens::*total)(const IdDeclaracao&);
        FiguraCalculo figura;
    } patrimonio[] = {
        {"Bens e Direitos em 31/12/2002", &IFachadaBens::totalBensAnoAnterior,
         FiguraCalculo::BensAnoAnterior},
        {"Bens e Direitos em 31/12/2003", &IFachadaBens::totalBensAnoAtual, FiguraCalculo::BensAnoAtual},
        {"Dívidas e Ônus Reais em 31/12/2002", &IFachadaBens::totalDividasAnoAnterior,
         FiguraCalculo::DividasAnoAnterior},
        {"Dívidas e Ônus Reais em 31/12/2003", &IFachadaBens::totalDividasAnoAtual,
         FiguraCalculo::DividasAnoAtual},
    };
    // These rows join the last group's box only if that group is also `kOutras`; otherwise they
    // open a new box.
    for (const auto& p : patrimonio)
        adicionarLinha(
            *esquerda, kOutras, p.texto, [this, total = p.total] { return (fachada().bens().*total)(id_); },
            false, p.figura);
    esquerda->addStretch(1);

    auto* parcelamento = new QGroupBox(QStringLiteral("Parcelamento"), this);
    parcelamento->setObjectName(QStringLiteral("gbParcelamento"));
    auto* g = new QGridLayout(parcelamento);
    edQuotas_ = new QSpinBox(parcelamento);
    edQuotas_->setObjectName(QStringLiteral("edNumeroQuotas"));
    edQuotas_->setFixedWidth(70);
    QLabel* valorQuota = TGUITools::criarTotal(parcelamento, QStringLiteral("lbValorQuota"));
    const RotuloCampo numeroQuotas(IdCampo::ResumoQuotas);
    TGUITools::adicionarCampo(*g, 0, 0, numeroQuotas.texto, edQuotas_);
    g->addWidget(new QLabel(QStringLiteral("Valor da Quota"), parcelamento), 1, 0);
    g->addWidget(valorQuota, 1, 1);
    g->setColumnStretch(2, 1);
    // The spin box is registered as the page's own field under the quotas label, as text.
    campos().proprio(numeroQuotas.texto, numeroQuotas, edQuotas_, TipoValor::Texto);
    // The page is saved when it is left, whatever changed.
    quotas_ = new CampoQuotas(edQuotas_, valorQuota, avisoJuros(),
                              {[this]() -> Declaracao& { return declaracao(); }, [] {}, true});

    bancario_ = new QuadroBancario(this,
                                   {QStringLiteral("Informações Bancárias"), QStringLiteral("Banco"),
                                    QStringLiteral("Agência"), QStringLiteral("DV"),
                                    QStringLiteral("Conta para Crédito"), QStringLiteral("DV")},
                                   campos(), [this]() -> Declaracao& { return declaracao(); }, [] {});
    direita->addWidget(parcelamento);
    direita->addWidget(bancario_);
    direita->addStretch(1);
}

Declaracao& TfmResumoSimples::declaracao() const {
    return fachada().declaracoes().recuperarDeclaracao(id_);
}

void TfmResumoSimples::carregar(const IdDeclaracao& id) {
    explicarDe(id);
    id_ = id;
    resumo_.emplace(id);
    // `preencherResumoSimples` fills the simplified holder, not the complete one.
    fachada().resumos().preencherResumoSimples(id, *resumo_);
    mostrarLinhas();
    setModificado(true);
    // The flag of the taxpayer abroad is decided again at each activation.
    contribuinteExterior_ = false;
    bancario_->ativar(contribuinteExterior_);
    // Reads the stored quota count back into the spin box and its value label.
    quotas_->carregar();
    // Focus starts on the bank frame when it is enabled, otherwise on the quotas.
    setPrimeiroControle(bancario_->primeiroCampo()->isEnabled() ? bancario_->primeiroCampo() : edQuotas_);
}

void TfmResumoSimples::gravar() {
    if (resumo_ && resumo_->impostoRestituir > 0.0) bancario_->guardar();
    fachada().declaracoes().salvarDeclaracao(declaracao().id());
    setModificado(false);
}

// There is no shared frame to detach here; dropping the holder makes its rows read 0.0.
void TfmResumoSimples::liberar() { resumo_.reset(); }

}  // namespace orva
