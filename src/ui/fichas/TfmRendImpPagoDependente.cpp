/*
 * Gives the holder's income-and-tax-paid ficha the dependents' ficha identity, table of amounts
 * and help topic.
 */
#include "ui/fichas/TfmRendImpPagoDependente.hpp"

namespace orva {

TfmRendImpPagoDependente::TfmRendImpPagoDependente()
    : TfmRendImpPago(IdFicha::RendImpPagoDependentes, Beneficiario::Dependentes, kTopicoAjuda) {
    setObjectName(QStringLiteral("fmRendImpPagoDependente"));
}

}  // namespace orva
