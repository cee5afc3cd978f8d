#include "ui/fichas/TfmRendImpPagoDependente.hpp"

namespace orva {

TfmRendImpPagoDependente::TfmRendImpPagoDependente()
    : TfmRendImpPago(QString::fromUtf8(kNome), Beneficiario::Dependentes, kTopicoAjuda) {
    setObjectName(QStringLiteral("fmRendImpPagoDependente"));
}

}  // namespace orva
