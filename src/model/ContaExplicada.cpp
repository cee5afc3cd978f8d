/*
 * Each operation computes its value first. Only when a MemoriaCalculo is given does it build an
 * Explicacao and register it, holding the figure, operation, operands, and the rounding, floor,
 * rate or cap flags. registrar returns the same value it stored, so a caller gets an identical
 * number with or without a memory. The helper explicacao fills the common fields, while the two
 * span-based sums fill theirs inline.
 */
#include "model/ContaExplicada.hpp"

#include <algorithm>
#include <utility>

#include "core/TClasseStr.hpp"

namespace orva {

namespace {

// Records the explanation when there is a memory; answers its value either way.
double registrar(MemoriaCalculo* m, Explicacao e) {
    // The value is read before e is moved into the memory, so the answer never comes from the
    // moved-from object.
    const double valor = e.valor;
    if (m) m->registrar(std::move(e));
    return valor;
}

Explicacao explicacao(FiguraCalculo f, double valor, OperacaoCalculo operacao,
                      std::initializer_list<Operando> operandos) {
    Explicacao e;
    e.figura = f;
    e.valor = valor;
    e.operacao = operacao;
    e.operandos.assign(operandos.begin(), operandos.end());
    return e;
}

}  // namespace

double ContaExplicada::soma(MemoriaCalculo* m, FiguraCalculo f, std::initializer_list<Operando> operandos,
                            bool arredondada, bool naoNegativa) {
    // The list overload views its elements as a span, so both overloads share one computation.
    return soma(m, f, std::span<const Operando>(operandos.begin(), operandos.size()), arredondada,
                naoNegativa);
}

double ContaExplicada::soma(MemoriaCalculo* m, FiguraCalculo f, std::span<const Operando> operandos,
                            bool arredondada, bool naoNegativa) {
    double total = 0.0;
    for (const Operando& o : operandos) {
        // A sePositivo operand counts as 0 when negative, and subtrai then subtracts the clamped
        // value. Worked example: 100, sePositivo −30, subtrai 20 gives 100 + 0 − 20 = 80.
        const double v = o.sePositivo ? std::max(0.0, o.valor) : o.valor;
        total = o.subtrai ? total - v : total + v;
    }
    // piso must be taken before the clamp; afterwards a negative total can no longer be seen.
    const bool piso = naoNegativa && total < 0.0;
    if (naoNegativa) total = std::max(0.0, total);
    // Rounding happens after the floor, so a floored total stays exactly 0.
    if (arredondada) total = TClasseStr::arredondar(total);
    if (!m) return total;
    Explicacao e;
    e.figura = f;
    e.valor = total;
    e.operacao = OperacaoCalculo::Soma;
    e.operandos.assign(operandos.begin(), operandos.end());
    e.arredondada = arredondada;
    e.naoNegativa = naoNegativa;
    e.limiteAplicado = piso;
    return registrar(m, std::move(e));
}

double ContaExplicada::produto(MemoriaCalculo* m, FiguraCalculo f, const Operando& base, double taxa) {
    // The product is always rounded. Worked example: base 1000 × 0.275 gives 275.
    const double valor = TClasseStr::arredondar(base.valor * taxa);
    if (!m) return valor;
    Explicacao e = explicacao(f, valor, OperacaoCalculo::Produto, {base});
    e.taxa = taxa;
    e.arredondada = true;
    return registrar(m, std::move(e));
}

double ContaExplicada::limite(MemoriaCalculo* m, FiguraCalculo f, const Operando& pedido,
                              const Operando& teto, bool arredondada, double tolerancia) {
    // The tolerance decides when the cap applies. With teto 100, a pedido of 100.0005 exceeds it
    // by only 0.0005 and is kept. A pedido of 100.01 is over by 0.01 > 0.001, so the result is
    // 100.
    const bool acima = pedido.valor - teto.valor > tolerancia;
    double valor = acima ? teto.valor : pedido.valor;
    if (arredondada) valor = TClasseStr::arredondar(valor);
    if (!m) return valor;
    Explicacao e = explicacao(f, valor, OperacaoCalculo::Limite, {pedido, teto});
    e.arredondada = arredondada;
    e.tolerancia = tolerancia;
    e.limiteAplicado = acima;
    return registrar(m, std::move(e));
}

double ContaExplicada::minimo(MemoriaCalculo* m, FiguraCalculo f, const Operando& valor, double limite) {
    // Unlike limite, there is no tolerance and no rounding here. limiteAplicado is set only when
    // the value is strictly above the limit.
    const double resultado = std::min(valor.valor, limite);
    if (!m) return resultado;
    Explicacao e = explicacao(f, resultado, OperacaoCalculo::Minimo, {valor});
    e.limite = limite;
    e.limiteAplicado = valor.valor > limite;
    return registrar(m, std::move(e));
}

double ContaExplicada::somaLimitadaCada(MemoriaCalculo* m, FiguraCalculo f,
                                        std::span<const Operando> operandos, double limite) {
    double soma = 0.0;
    bool aplicado = false;
    for (const Operando& o : operandos) {
        // Each operand is capped on its own before summing. Worked example: limit 500 with 700 and
        // 300 gives 500 + 300 = 800, not 500. The sum is not rounded.
        soma += std::min(o.valor, limite);
        aplicado = aplicado || o.valor > limite;
    }
    if (!m) return soma;
    Explicacao e;
    e.figura = f;
    e.valor = soma;
    e.operacao = OperacaoCalculo::SomaLimitadaCada;
    e.operandos.assign(operandos.begin(), operandos.end());
    e.limite = limite;
    e.limiteAplicado = aplicado;
    return registrar(m, std::move(e));
}

double ContaExplicada::descontoLimitado(MemoriaCalculo* m, FiguraCalculo f, const Operando& base, double taxa,
                                        double limite) {
    // The cap is compared against the unrounded discount, and a capped result is returned as the
    // limit itself. Worked example: 10000 × 0.2 = 2000 over limit 1500 gives 1500; 5000 × 0.2
    // gives 1000.
    const double desconto = base.valor * taxa;
    const bool acima = desconto > limite;
    const double valor = acima ? limite : TClasseStr::arredondar(desconto);
    if (!m) return valor;
    Explicacao e = explicacao(f, valor, OperacaoCalculo::DescontoLimitado, {base});
    e.taxa = taxa;
    e.limite = limite;
    e.limiteAplicado = acima;
    e.arredondada = true;
    return registrar(m, std::move(e));
}

double ContaExplicada::tabela(MemoriaCalculo* m, FiguraCalculo f, const Operando& base,
                              std::span<const FaixaTabela> faixas) {
    // The rows go up from the exempt one; the base falls in the last whose floor it passes.
    const FaixaTabela* faixa = &faixas.front();
    for (const FaixaTabela& linha : faixas)
        if (base.valor > linha.acimaDe) faixa = &linha;
    // A zero-rate row gives 0 and is recorded as not rounded. Other rows give base × aliquota −
    // parcela, rounded.
    const double valor =
        faixa->aliquota == 0.0 ? 0.0 : TClasseStr::arredondar(base.valor * faixa->aliquota - faixa->parcela);
    if (!m) return valor;
    Explicacao e = explicacao(f, valor, OperacaoCalculo::TabelaProgressiva, {base});
    e.faixa = *faixa;
    e.taxa = faixa->aliquota;
    e.arredondada = faixa->aliquota != 0.0;
    return registrar(m, std::move(e));
}

double ContaExplicada::parteAPagar(MemoriaCalculo* m, FiguraCalculo f, const Operando& saldo) {
    // The two methods split a balance. A positive saldo is payable; a negative one becomes a
    // positive refund in parteARestituir. Worked example: saldo −120 gives 0 here and 120 there.
    const double valor = saldo.valor > 0.0 ? saldo.valor : 0.0;
    return m ? registrar(m, explicacao(f, valor, OperacaoCalculo::ParteAPagar, {saldo})) : valor;
}

double ContaExplicada::parteARestituir(MemoriaCalculo* m, FiguraCalculo f, const Operando& saldo) {
    const double valor = saldo.valor < 0.0 ? -saldo.valor : 0.0;
    return m ? registrar(m, explicacao(f, valor, OperacaoCalculo::ParteARestituir, {saldo})) : valor;
}

double ContaExplicada::copia(MemoriaCalculo* m, FiguraCalculo f, const Operando& valor) {
    // Records the operand under figure f with no arithmetic applied.
    return m ? registrar(m, explicacao(f, valor.valor, OperacaoCalculo::Copia, {valor})) : valor.valor;
}

double ContaExplicada::compensacaoPaises(MemoriaCalculo* m, FiguraCalculo f, const Operando& brasil,
                                         const Operando& exterior) {
    const double b = brasil.valor;
    const double x = exterior.valor;
    // Opposite signs drop the negative side. Worked examples: b 500 with x −200 gives 500, and b
    // −200 with x 500 gives 500. Same signs, or a zero, add: 300 and 200 give 500, and 0 with −200
    // gives −200.
    const bool separa = (b > 0.0 && x < 0.0) || (b < 0.0 && x > 0.0);
    double valor = 0.0;
    if (b > 0.0 && x < 0.0)
        valor = TClasseStr::arredondar(b);
    else if (b < 0.0 && x > 0.0)
        valor = TClasseStr::arredondar(x);
    else
        valor = TClasseStr::arredondar(b + x);
    if (!m) return valor;
    Explicacao e = explicacao(f, valor, OperacaoCalculo::CompensacaoPaises, {brasil, exterior});
    e.arredondada = true;
    e.limiteAplicado = separa;
    return registrar(m, std::move(e));
}

double ContaExplicada::arbitramento(MemoriaCalculo* m, FiguraCalculo f, const Operando& aposCompensacao,
                                    const Operando& arbitrado) {
    // A zero arbitration is no arbitration at all.
    const bool arbitra = aposCompensacao.valor >= arbitrado.valor && arbitrado.valor != 0.0;
    const double valor = arbitra ? arbitrado.valor : aposCompensacao.valor;
    if (!m) return valor;
    Explicacao e = explicacao(f, valor, OperacaoCalculo::Arbitramento, {aposCompensacao, arbitrado});
    e.limiteAplicado = arbitra;
    return registrar(m, std::move(e));
}

}  // namespace orva
