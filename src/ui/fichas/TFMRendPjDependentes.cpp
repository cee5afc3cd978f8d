/*
 * The dependents' form of the income ficha: the same fields over the dependents' list, with its
 * own title and help topic.
 */
#include "ui/fichas/TFMRendPjDependentes.hpp"

#include "pending/CatalogoFichas.hpp"

namespace orva {

TFMRendPjDependentes::TFMRendPjDependentes()
    : TFMRendPJ(QString::fromStdString(CatalogoFichas::titulo(IdFicha::RendPJDependentes)),
                Beneficiario::Dependentes, kTopicoAjuda) {
    setObjectName(QStringLiteral("FMRendPjDependentes"));
}

}  // namespace orva
