/*
 * Shows the complete model's income and deduction rows in one column. `carregar` fills a temporary
 * holder from the facade, writes every row from it and drops it, so the figures stay only as label
 * text until the next load.
 */
#include "ui/resumo/TfmResumoCompleta.hpp"

#include <QVBoxLayout>

#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmResumoCompleta::TfmResumoCompleta()
    : TfmResumo(QString::fromStdString(CatalogoFichas::titulo(IdFicha::ResumoRendimentos)),
                "fmResumoCompleta", kTopicoAjuda) {
    auto* disposicao = new QVBoxLayout(this);
    adicionarLinhas(LinhasResumo::completa(), LinhasResumo::Pagina::Rendimentos, resumo_,
                    [disposicao](const QString&) -> QBoxLayout& { return *disposicao; });
    disposicao->addStretch(1);
}

void TfmResumoCompleta::carregar(const IdDeclaracao& id) {
    explicarDe(id);
    resumo_.emplace(id);
    fachada().resumos().preencherResumoCompleta(id, *resumo_);
    mostrarLinhas();
    resumo_.reset();
}

}  // namespace orva
