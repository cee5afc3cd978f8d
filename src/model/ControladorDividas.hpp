#pragma once
// Forwards the list of debts and real charges of a return and its yearly totals.
#include "model/CadastroDividas.hpp"
#include "model/ColecaoDividas.hpp"
#include "model/ControladorLista.hpp"
#include "model/Divida.hpp"

namespace orva {

class ControladorDividas : public ControladorLista<CadastroDividas, Divida, ColecaoDividas> {
public:
    using ControladorLista::ControladorLista;

    // Values at the end of the previous and of the current year. Not rounded.
    double totalAnoAnterior(const IdDeclaracao& id) const;
    double totalAnoAtual(const IdDeclaracao& id) const;
};

}  // namespace orva
