#pragma once
// How each figure of a return was made, as the computation itself records it:
// the operation, the operands with their values and origins, the limit or the
// row of the table applied. The computing code takes an optional memory (null:
// nothing is recorded, at no cost); ContaExplicada does the arithmetic of a
// figure from its operands and records it, so an explanation and its figure
// are one and the same computation. RegrasCalculo holds the rule of each figure.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/FiguraCalculo.hpp"
#include "pending/IdCampo.hpp"
#include "pending/IdFicha.hpp"

namespace orva {

// Where an operand comes from: another figure, a field of a ficha (with the
// item's number in its list, or the month; 0 for a ficha of one record), a
// ficha as a whole, or a constant of the law.
struct OrigemOperando {
    enum class Tipo : std::uint8_t { Figura, Campo, Ficha, Constante };

    Tipo tipo = Tipo::Constante;
    FiguraCalculo figura = FiguraCalculo::Fim;
    IdCampo campo = IdCampo::Fim;
    IdFicha ficha = IdFicha::Identificacao;
    int item = 0;

    static constexpr OrigemOperando deFigura(FiguraCalculo f) {
        return {Tipo::Figura, f, IdCampo::Fim, {}, 0};
    }
    static constexpr OrigemOperando deCampo(IdCampo c, IdFicha f, int item = 0) {
        return {Tipo::Campo, FiguraCalculo::Fim, c, f, item};
    }
    static constexpr OrigemOperando deFicha(IdFicha f, int item = 0) {
        return {Tipo::Ficha, FiguraCalculo::Fim, IdCampo::Fim, f, item};
    }
};

struct Operando {
    double valor = 0.0;
    OrigemOperando origem;
    bool subtrai = false;     // enters a sum with its sign changed
    bool sePositivo = false;  // enters a sum as zero when negative
};

// What is done with the operands. Every figure rounds to the cent by
// truncation (TClasseStr::arredondar) only where `arredondada` says so.
enum class OperacaoCalculo : std::uint8_t {
    Soma,              // the operands in order (signed); floored at zero first when `naoNegativa`
    Produto,           // the one operand times `taxa`
    Limite,            // operands: claim and cap; the cap when the claim exceeds it by more than `tolerancia`
    Minimo,            // the one operand, at most `limite`
    SomaLimitadaCada,  // each operand at most `limite`, summed; not rounded
    DescontoLimitado,  // the one operand times `taxa`: `limite` when above it, else rounded
    TabelaProgressiva,  // the row `faixa` on the one operand: base × rate − deduction, rounded
    ParteAPagar,        // the one operand when positive, else zero
    ParteARestituir,    // minus the one operand when negative, else zero
    Copia,              // the one operand as is
    CompensacaoPaises,  // Brazil and abroad: a loss of one never reduces a profit of the other
    Arbitramento,       // after compensation and arbitration: the arbitration when not above and not zero
};

// A row of the progressive table: bases above `acimaDe` up to `ate`.
struct FaixaTabela {
    double acimaDe = 0.0;
    double ate = 0.0;  // 0: no upper bound
    double aliquota = 0.0;
    double parcela = 0.0;
};

struct Explicacao {
    FiguraCalculo figura = FiguraCalculo::Fim;
    double valor = 0.0;
    OperacaoCalculo operacao = OperacaoCalculo::Copia;
    std::vector<Operando> operandos;
    bool arredondada = false;
    bool naoNegativa = false;
    double taxa = 0.0;
    double limite = 0.0;
    double tolerancia = 0.0;      // of a cap: how far beyond it a claim still counts as within
    bool limiteAplicado = false;  // the limit, the cap or the floor decided the value
    FaixaTabela faixa;
};

class MemoriaCalculo {
  public:
    // The last explanation recorded of a figure replaces the one before.
    void registrar(Explicacao explicacao);
    const Explicacao* explicacao(FiguraCalculo figura) const;
    // The figures recorded, in the order of FiguraCalculo.
    std::vector<const Explicacao*> todas() const;

  private:
    std::array<std::optional<Explicacao>, static_cast<std::size_t>(FiguraCalculo::Fim)> explicacoes_;
};

}  // namespace orva
