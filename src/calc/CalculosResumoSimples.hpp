#pragma once
// A snapshot of the figures of a simplified return, as its summary page, the
// delivery file and the printout show them. It computes nothing: the summaries'
// controller copies each value from the return (every value starts at zero, and
// stays there when the return is of the complete model).
#include "model/IdDeclaracao.hpp"

namespace orva {

class CalculosResumoSimples {
  public:
    explicit CalculosResumoSimples(IdDeclaracao idDeclaracao) : id(std::move(idDeclaracao)) {}

    double baseCalculo = 0.0;
    double carneLeaoEComplementar = 0.0;
    double descontoSimplificado = 0.0;
    double impostoDevido = 0.0;
    double saldoImpostoPagar = 0.0;
    double impostoPagarGanhoCapitalMoedaEspecie = 0.0;
    double impostoRetidoFonteTitular = 0.0;
    double rendimentosIsentos = 0.0;
    double tributacaoExclusiva = 0.0;
    double totalRendimentosTributaveis = 0.0;
    double impostoRestituir = 0.0;
    const IdDeclaracao id;
    double impostoRetidoFonteDependentes = 0.0;
    double rendimentosPJDependentes = 0.0;
    double resultadoTributavelAtividadeRural = 0.0;  // a loss shows as zero
    double rendimentosPFExterior = 0.0;
    double rendimentosPJTitular = 0.0;
};

}  // namespace orva
