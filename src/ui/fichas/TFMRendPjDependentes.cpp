#include "ui/fichas/TFMRendPjDependentes.hpp"

namespace orva {

TFMRendPjDependentes::TFMRendPjDependentes()
    : TFMRendPJ(QString::fromUtf8(kNome), Beneficiario::Dependentes, kTopicoAjuda) {
    setObjectName(QStringLiteral("FMRendPjDependentes"));
}

}  // namespace orva
