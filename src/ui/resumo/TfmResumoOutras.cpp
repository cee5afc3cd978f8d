/*
 * Shows the complete model's other-information rows in one column. Each load fills a temporary
 * holder, writes the rows from it and drops it. The spouse row is then made visible.
 */
#include "ui/resumo/TfmResumoOutras.hpp"

#include <QVBoxLayout>

#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmResumoOutras::TfmResumoOutras()
    : TfmResumo(QString::fromStdString(CatalogoFichas::titulo(IdFicha::ResumoOutras)), "fmResumoOutras",
                kTopicoAjuda) {
    auto* disposicao = new QVBoxLayout(this);
    adicionarLinhas(LinhasResumo::completa(), LinhasResumo::Pagina::Outras, resumo_,
                    [disposicao](const QString&) -> QBoxLayout& { return *disposicao; });
    disposicao->addStretch(1);
}

void TfmResumoOutras::carregar(const IdDeclaracao& id) {
    explicarDe(id);
    resumo_.emplace(id);
    fachada().resumos().preencherResumoCompleta(id, *resumo_);
    mostrarLinhas();
    resumo_.reset();
    // Forced visible after every refresh; an unknown group or caption would be ignored.
    mostrarLinha(QStringLiteral("OUTRAS INFORMAÇÕES"), QStringLiteral("Informações do Cônjuge"), true);
}

}  // namespace orva
