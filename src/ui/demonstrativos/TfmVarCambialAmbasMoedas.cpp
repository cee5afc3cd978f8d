/*
 * Shows mixed items, each with a reais part and a foreign part. The shared tabs are built twice,
 * once per part, by passing lambdas that return the matching part of atual_. The consolidated tab
 * adds the tax by date. When the disposal was in instalments, it shows a grid with every
 * consolidated entry. Otherwise it shows three single figures taken from the first entry. Which
 * group is visible is decided every time the ficha is shown, from the identificacao_ that preparar
 * sets.
 */
#include "ui/demonstrativos/TfmVarCambialAmbasMoedas.hpp"

#include <QGroupBox>

#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmVarCambialAmbasMoedas::TfmVarCambialAmbasMoedas()
    : TFichaPorNumero(CatalogoFichas::titulo(IdFicha::MoedaEstrangeiraReaisMoeda).c_str(),
                      QStringLiteral("fmVarCambialAmbasMoedas"), kTituloBens) {
    QWidget* identificacao = criarIdentificacao(QStringLiteral("A alienação foi a prestação?"));
    // Both value groups go onto the same identification tab: reais first, then foreign currency.
    criarValores(identificacao, QStringLiteral("Aquisição - Rendimentos em reais"),
                 QStringLiteral("Valor de Aquisição (R$)"), QStringLiteral("Valor de Alienação (R$)"),
                 [this] { return &atual_->parteReais(); });
    criarValores(identificacao, QStringLiteral("Aquisição - Rendimentos em moeda estrangeira"),
                 QStringLiteral("Valor de Aquisição (US$)"), QStringLiteral("Valor de Alienação (US$)"),
                 [this] { return &atual_->parteEstrangeira(); });
    // The true passed here and to the foreign computation tab is the flag that the single-currency
    // fichas pass as false.
    criarApuracaoReais(
        QStringLiteral("Apuração-Reais"), [this] { return &atual_->parteReais(); }, true);
    criarAjuste(QStringLiteral("Ajuste-Reais"), [this] { return &atual_->parteReais(); });
    criarApuracaoEstrangeira(
        QStringLiteral("Apuração-M. estrang."), [this] { return &atual_->parteEstrangeira(); }, true);
    criarConsolidado();
}

void TfmVarCambialAmbasMoedas::criarConsolidado() {
    QWidget* aba = novaAba(QStringLiteral("Imp. consolidado"));
    QGroupBox* porData = novoGrupo(aba, QStringLiteral("Imposto por data"));
    // The rows are rebuilt from atual_ at each refresh, one row per consolidated entry in the
    // collection's order. Column C is taken from the model, not summed here.
    gradeLeitura(porData, QStringLiteral("grdConsolidado"),
                 {QStringLiteral("Data"), QStringLiteral("Imp. devido 1 (R$)(A)"),
                  QStringLiteral("Imp. devido 2 (R$)(B)"), QStringLiteral("Imp. consolidado devido (C=A+B)")},
                 [this] {
                     std::vector<LinhaGrade> linhas;
                     for (const ImpostoConsolidadoMistoVC* i : atual_->impostosConsolidados()) {
                         linhas.push_back({{data(i->data()), valor(i->imposto1()), valor(i->imposto2()),
                                            valor(i->impostoConsolidado())}});
                     }
                     return linhas;
                 });
    QGroupBox* vista = novoGrupo(aba, QString());
    // Not in instalments the first entry is the operation's tax; with none there is nothing to show.
    const std::pair<const char*, double (ImpostoConsolidadoMistoVC::*)() const> linhas[] = {
        {"Imposto devido 1", &ImpostoConsolidadoMistoVC::imposto1},
        {"Imposto devido 2", &ImpostoConsolidadoMistoVC::imposto2},
        {"Imposto consolidado devido", &ImpostoConsolidadoMistoVC::impostoConsolidado},
    };
    // Each pair holds a caption and a pointer to the getter, so one loop builds the three fields.
    // ler is captured by value into each field's lambda.
    for (const auto& [legenda, ler] : linhas) {
        campoLeitura(vista, QString::fromUtf8(legenda), TipoValor::Dinheiro, [this, ler] {
            // The first entry is looked up again at every refresh, so opening another item changes
            // the figures.
            const ImpostoConsolidadoMistoVC* primeiro = atual_->impostosConsolidados().primeiro();
            return primeiro ? valor((primeiro->*ler)()) : QString();
        });
    }
    // Runs each time the ficha shows, after preparar has set identificacao_. Exactly one group is
    // visible: the grid for instalments, the single figures otherwise.
    aoMostrar([this, porData, vista] {
        porData->setVisible(identificacao_->indicadorPrestacao());
        vista->setVisible(!identificacao_->indicadorPrestacao());
    });
}

std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> TfmVarCambialAmbasMoedas::buscar() {
    return fachada().variacaoCambial().variacaoCambialMistas(this->id());
}

const std::string& TfmVarCambialAmbasMoedas::descricao(const VariacaoCambialMista& item) const {
    return item.identificacao().descricaoBem();
}

void TfmVarCambialAmbasMoedas::preparar(const VariacaoCambialMista& item) {
    identificacao_ = &item.identificacao();
    // Only the reais part is handed to disponibilizar, with the same 2 that the reais ficha uses.
    disponibilizar(2, item.parteReais());
}

}  // namespace orva
