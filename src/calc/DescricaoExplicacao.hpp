#pragma once
// The words of an explanation, the same for orvacli, the window's panel and the
// printout: where an operand comes from, what the operation did (the limit, the
// row of the table), and the tree of a figure as indented text.
#include <string>
#include <vector>

#include "model/MemoriaCalculo.hpp"

namespace orva {

class DescricaoExplicacao {
  public:
    static std::string nome(FiguraCalculo figura);
    // "Rendimentos (Rendimentos Recebidos de PJ pelo Titular, nº 3)", a figure's name, a ficha's title.
    static std::string origem(const OrigemOperando& origem);
    // The operation with its limit, rate or row: "Soma, arredondada ao centavo",
    // "Tabela progressiva: acima de 12.696,00 até 25.380,00, alíquota 15%, parcela a deduzir 1.904,40".
    static std::string operacao(const Explicacao& explicacao);
    // A rate as read: below one a percentage ("27,5%"), else a factor ("2,8884", "1.272,00").
    static std::string taxa(double taxa);
    // "+", "−" or "" before an operand's value, as the operation uses it.
    static std::string sinal(const Explicacao& explicacao, const Operando& operando);
    // The figure, its rule, its operation and its operands, one per line; the
    // operands that are figures explained below them, each once, when `arvore`.
    static std::vector<std::string> linhas(const MemoriaCalculo& memoria, FiguraCalculo figura, bool arvore);
};

}  // namespace orva
