#pragma once
// The arithmetic of a figure done from its operands, recorded in a memory when
// one is given (null: the value alone, at the cost of the arithmetic). Each
// operation is the one OperacaoCalculo describes, so the explanation of a
// figure is the very computation that made it.
#include <initializer_list>
#include <span>
#include <vector>

#include "model/MemoriaCalculo.hpp"

namespace orva {

class ContaExplicada {
  public:
    // A claim counts above its cap only beyond a tenth of a cent.
    static constexpr double kTolerancia = 0.001;

    // An operand that is another figure.
    static Operando de(FiguraCalculo figura, double valor, bool subtrai = false) {
        return {valor, OrigemOperando::deFigura(figura), subtrai};
    }
    // A figure that takes part in a sum only when positive.
    static Operando sePositivo(FiguraCalculo figura, double valor, bool subtrai = false) {
        return {valor, OrigemOperando::deFigura(figura), subtrai, true};
    }

    static double soma(MemoriaCalculo* m, FiguraCalculo f, std::initializer_list<Operando> operandos,
                       bool arredondada = true, bool naoNegativa = false);
    static double soma(MemoriaCalculo* m, FiguraCalculo f, std::span<const Operando> operandos,
                       bool arredondada = true, bool naoNegativa = false);
    static double produto(MemoriaCalculo* m, FiguraCalculo f, const Operando& base, double taxa);
    // A claim counts above its cap only beyond the tolerance (a tenth of a cent by default).
    static double limite(MemoriaCalculo* m, FiguraCalculo f, const Operando& pedido, const Operando& teto,
                         bool arredondada, double tolerancia = kTolerancia);
    static double minimo(MemoriaCalculo* m, FiguraCalculo f, const Operando& valor, double limite);
    static double somaLimitadaCada(MemoriaCalculo* m, FiguraCalculo f, std::span<const Operando> operandos,
                                   double limite);
    static double descontoLimitado(MemoriaCalculo* m, FiguraCalculo f, const Operando& base, double taxa,
                                   double limite);
    static double tabela(MemoriaCalculo* m, FiguraCalculo f, const Operando& base,
                         std::span<const FaixaTabela> faixas);
    static double parteAPagar(MemoriaCalculo* m, FiguraCalculo f, const Operando& saldo);
    static double parteARestituir(MemoriaCalculo* m, FiguraCalculo f, const Operando& saldo);
    static double copia(MemoriaCalculo* m, FiguraCalculo f, const Operando& valor);
    static double compensacaoPaises(MemoriaCalculo* m, FiguraCalculo f, const Operando& brasil,
                                    const Operando& exterior);
    static double arbitramento(MemoriaCalculo* m, FiguraCalculo f, const Operando& aposCompensacao,
                               const Operando& arbitrado);
};

}  // namespace orva
