/*
 * Lists the totals carried into the simplified return, one row per entry of
 * `CalculosTransporte::linhas()`, followed by an explanatory note. Each row reads its own data
 * member of the holder through a pointer to member. `carregar` fills the holder from the facade,
 * writes the rows and drops it, so each row's function returns 0.0 outside a load.
 */
#include "ui/resumo/TfmTransportes.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmTransportes::TfmTransportes()
    : TfmResumo(QString::fromStdString(CatalogoFichas::titulo(IdFicha::Transportes)), "fmTransportes",
                kTopicoAjuda) {
    auto* disposicao = new QVBoxLayout(this);
    for (const CalculosTransporte::Linha& l : CalculosTransporte::linhas()) {
        adicionarLinha(
            *disposicao, l.grupo, l.descricao,
            [this, membro = l.valor] { return transporte_ ? (*transporte_).*membro : 0.0; }, l.destaque,
            l.figura);
    }
    auto* nota = new QLabel(QStringLiteral("Os dados desta ficha são apenas informativos e são provenientes dos "
                                           "Demonstrativos de Atividade Rural, Ganhos de Capital e Renda Variável. \n"
                                           "Não podem ser digitados pelo declarante."),
                            this);
    nota->setObjectName(QStringLiteral("lbNotaTransportes"));
    nota->setWordWrap(true);
    disposicao->addWidget(nota);
    disposicao->addStretch(1);
}

void TfmTransportes::carregar(const IdDeclaracao& id) {
    explicarDe(id);
    transporte_.emplace(id);
    fachada().resumos().preencherTransporte(id, *transporte_);
    mostrarLinhas();
    transporte_.reset();
}

}  // namespace orva
