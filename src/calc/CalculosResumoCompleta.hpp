#pragma once
// A snapshot of the figures of a complete return, as the summary pages, the
// delivery file and the printout show them. It computes nothing: the summaries'
// controller copies each value from the return (every value starts at zero, and
// stays there when the return is of the simplified model).
#include "model/IdDeclaracao.hpp"

namespace orva {

class CalculosResumoCompleta {
  public:
    explicit CalculosResumoCompleta(IdDeclaracao idDeclaracao) : id(std::move(idDeclaracao)) {}

    const IdDeclaracao id;
    double baseCalculo = 0.0;
    double carneLeao = 0.0;  // holder plus dependents
    double dependentes = 0.0;
    double instrucao = 0.0;
    double despesasMedicas = 0.0;
    double deducaoIncentivo = 0.0;
    double livroCaixa = 0.0;  // holder plus dependents
    double pensaoAlimenticia = 0.0;
    double previdenciaOficial = 0.0;
    double previdenciaPrivadaFAPI = 0.0;
    double totalDeducoes = 0.0;
    double impostoPagoMoedaEstrangeiraBens = 0.0;
    double impostoRetidoFonteTitular = 0.0;
    double imposto = 0.0;  // the progressive table on the base
    double impostoComplementar = 0.0;
    double impostoDevido = 0.0;
    double impostoGanhoCapitalMoedaEspecie = 0.0;
    double saldoImpostoPagar = 0.0;
    double totalImpostoPago = 0.0;
    double impostoPagoExterior = 0.0;  // within the legal limit
    double impostoPagoGanhosCapital = 0.0;
    double impostoPagoRendaVariavel = 0.0;
    double impostoRestituir = 0.0;
    double informacoesConjuge = 0.0;
    double resultadoTributavelAtividadeRural = 0.0;  // a loss shows as zero
    double rendimentosExteriorTitular = 0.0;
    double rendimentosExteriorDependentes = 0.0;
    double rendimentosIsentos = 0.0;
    double rendimentosPFTitular = 0.0;
    double rendimentosPFDependentes = 0.0;
    double tributacaoExclusiva = 0.0;
    double totalRendimentosTributaveis = 0.0;
    double bensAnoAnterior = 0.0;     // 31/12/2002
    double dividasAnoAnterior = 0.0;  // 31/12/2002
    double bensAnoAtual = 0.0;        // 31/12/2003
    double dividasAnoAtual = 0.0;     // 31/12/2003
    double rendimentosPJDependentes = 0.0;
    double impostoRetidoFonteDependentes = 0.0;
    double rendimentosPJTitular = 0.0;
};

}  // namespace orva
