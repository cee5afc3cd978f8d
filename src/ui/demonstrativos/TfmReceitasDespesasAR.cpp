/*
 * Edits the twelve months of gross receipts and of operating and investment expenses of the rural
 * activity in Brazil. Each month is a grid row, and the grid adds a row of totals. Each cell reads
 * and writes the month record that the facade gives for the row, with no place argument. A pending
 * issue on the receipts or the expenses moves the focus to that month's cell. `gravar` saves
 * through the facade and clears the modified mark.
 */
#include "ui/demonstrativos/TfmReceitasDespesasAR.hpp"

#include <QLabel>
#include <algorithm>
#include <QVBoxLayout>

#include "demonstratives/ReceitasDespesasAR.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TGradeAR.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// Rows run January to December, so row 0 is month 1.
QStringList meses() {
    QStringList lista;
    for (int m = 1; m <= 12; ++m) lista << TGUITools::mes(m);
    return lista;
}

}  // namespace

TfmReceitasDespesasAR::TfmReceitasDespesasAR() : TFichaGradeAR(IdFicha::ReceitasDespesasARBrasil) {
    setObjectName(QStringLiteral("fmReceitasDespesasAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* legenda = new QLabel(QStringLiteral("Receitas e &Despesas da Atividade Rural no Brasil (R$)"), this);
    disposicao->addWidget(legenda);
    const auto mes = [this](int linha) {
        // The facade numbers months from 1, hence `linha + 1`.
        return fachada().atividadeRural().mesReceitasDespesasAR(id(), linha + 1);
    };
    auto* grade = new TGradeAR(
        this, QStringLiteral("grReceitasDespesasAR"), meses(),
        {QStringLiteral("Receita Bruta"), QStringLiteral("Despesas de Custeio e Investimento")},
        {[mes](int linha, int coluna) {
             const ReceitasDespesasAR* m = mes(linha);
             // A month with no record reads as zero.
             if (!m) return 0.0;
             // Any column other than the receipts column is read as expenses; the grid has only
             // these two.
             return coluna == kColunaReceitas ? m->receitaBrutaMensal() : m->despesasCusteioInvestimento();
         },
         [mes](int linha, int coluna, double valor) {
             ReceitasDespesasAR* m = mes(linha);
             if (coluna == kColunaReceitas) {
                 m->setReceitaBrutaMensal(valor);
             } else {
                 m->setDespesasCusteioInvestimento(valor);
             }
         },
         [this] { setModificado(true); }, [](double v) { return TGUITools::textoValor(v); }});
    // The totals row is added by the grid; the month records are not changed by it.
    grade->setLinhaTotal(true);
    legenda->setBuddy(grade);
    setGrade(grade);
    disposicao->addWidget(grade, 1);
    campos().proprio(QStringLiteral("Receitas e Despesas da Atividade Rural no Brasil"),
                     IdCampo::ReceitasDespesasARReceitas, grade, TipoValor::Dinheiro);
}

void TfmReceitasDespesasAR::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    const IdCampo campo = pendencia.idCampo();
    // Only the month, receipts and expenses fields belong to this ficha. Any other field is
    // reported, but the row still gets the focus.
    if (campo != IdCampo::ReceitasDespesasARMes && campo != IdCampo::ReceitasDespesasARReceitas &&
        campo != IdCampo::ReceitasDespesasARDespesas)
        campoPendenteDesconhecido();
    // The item is the month's row.
    focarCelula(pendencia.item(),
                campo == IdCampo::ReceitasDespesasARDespesas ? kColunaDespesas : kColunaReceitas);
}

// Saving stores every month through the facade, and the ficha then counts as unmodified.
void TfmReceitasDespesasAR::gravar() {
    fachada().atividadeRural().salvarReceitasDespesasAR(id());
    setModificado(false);
}

}  // namespace orva
