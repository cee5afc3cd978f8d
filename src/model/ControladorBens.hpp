#pragma once
// Forwards the list of assets and rights of a return and its yearly totals.
#include "model/CadastroBens.hpp"
#include "model/ColecaoBens.hpp"
#include "model/ControladorLista.hpp"
#include "model/Bem.hpp"

namespace orva {

class ControladorBens : public ControladorLista<CadastroBens, Bem, ColecaoBens> {
public:
    using ControladorLista::ControladorLista;

    // Values at the end of the previous and of the current year. Not rounded.
    double totalAnoAnterior(const IdDeclaracao& id) const;
    double totalAnoAtual(const IdDeclaracao& id) const;
};

}  // namespace orva
