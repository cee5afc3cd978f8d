#include "ui/fichas/TfmRendPFDependente.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/dialogos/TfmRendPFCpfDependentes.hpp"

namespace orva {

TfmRendPFDependente::TfmRendPFDependente() : TfmRendPF(Beneficiario::Dependentes, kTopicoAjuda) {
    setObjectName(QStringLiteral("fmRendPFDependente"));
    auto* topo = new QHBoxLayout;
    auto* explicacao = new QLabel(QString::fromUtf8(kExplicacao), this);
    explicacao->setObjectName(QStringLiteral("lbExplicacao"));
    explicacao->setWordWrap(true);
    topo->addWidget(explicacao, 1);
    auto* botao = new QPushButton(QStringLiteral("Informe &CPF dos dependentes"), this);
    botao->setObjectName(QStringLiteral("btCpfDependentes"));
    topo->addWidget(botao, 0, Qt::AlignVCenter);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, topo);
    // The button comes before the grid, as it is read.
    setTabOrder(botao, grade());
    connect(botao, &QPushButton::clicked, this, [this] { informarCpfs(); });
}

void TfmRendPFDependente::informarCpfs() {
    std::vector<std::string> cpfs = meses().cpfs();
    if (!TfmRendPFCpfDependentes::editar(cpfs, this)) return;
    meses().cpfs() = std::move(cpfs);
    // The list is kept at once: it is no cell that a later exit would store.
    fachada().rendimentos().salvarRendimentosPF(id(), quem());
}

}  // namespace orva
