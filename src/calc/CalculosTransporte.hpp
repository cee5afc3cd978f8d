#pragma once
// A snapshot of the totals that the supplementary demonstratives (rural
// activity, capital gains, foreign currency, variable income) carry into the
// taxable, exempt and exclusive income of a simplified return: the page
// "Transportes". It computes nothing: the summaries' controller copies each
// value from the return (every value starts at zero, and stays there when the
// return is of the complete model, whose fichas receive these amounts themselves).
#include <span>

#include "model/FiguraCalculo.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class CalculosTransporte {
  public:
    explicit CalculosTransporte(IdDeclaracao idDeclaracao) : id(std::move(idDeclaracao)) {}

    const IdDeclaracao id;
    double ganhosLiquidosRendaVariavel = 0.0;        // 08
    double resultadoTributavelAtividadeRural = 0.0;  // 01
    double subtotalExclusivos = 0.0;                 // 05 to 08
    double ganhosCapital = 0.0;                      // 05
    double parcelaIsentaGanhosCapital = 0.0;         // 03
    double subtotalIsentos = 0.0;                    // 02 to 04
    double parcelaIsentaAtividadeRural = 0.0;        // 02
    double parcelaIsentaMoedaEstrangeira = 0.0;      // 04
    double ganhosMoedaEstrangeiraEspecie = 0.0;      // 07
    double ganhosMoedaEstrangeiraBens = 0.0;         // 06

    // One line of the page: its group heading, its caption and the value it shows.
    struct Linha {
        const char* grupo;
        const char* descricao;
        double CalculosTransporte::*valor;
        FiguraCalculo figura;   // the figure of the computation it shows
        bool destaque = false;  // a subtotal, read as a heading
    };
    // The lines of the page in the order shown, subtotals included.
    static std::span<const Linha> linhas();
};

}  // namespace orva
