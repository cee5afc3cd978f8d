/*
 * Turns the record of a calculation into the lines of text of its explanation. The helpers in the
 * unnamed namespace format amounts, percentages and factors, and the public methods name a figure,
 * an operand's source, a sign and an operation. linhas hands the figure to explicar, which writes
 * the figure, its rule and its operation, then one line per operand, going down into operands that
 * are figures when a tree is asked. One set of figures already written is shared by the whole
 * descent, so each figure's detail appears once.
 */
#include "calc/DescricaoExplicacao.hpp"

#include <fmt/format.h>

#include <set>

#include "core/Formatador.hpp"
#include "model/RegrasCalculo.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

namespace {

std::string valor(double v) {
    return Formatador::formatarValor(v);
}

// 0.15 as "15%", 0.275 as "27,5%".
std::string percentual(double taxa) {
    // Two decimals, then trailing zeros and a bare decimal comma are dropped: 0.275 gives 27,50
    // and then 27,5; 0.15 gives 15,00, then 15, and then 15.
    std::string texto = Formatador::formatarNumero(taxa * 100.0, 2);
    while (!texto.empty() && texto.back() == '0') texto.pop_back();
    if (!texto.empty() && texto.back() == ',') texto.pop_back();
    return texto + "%";
}

// A rate below one reads as a percentage, any other as a factor (a quotation, an amount per person).
std::string fator(double taxa) {
    // Zero and negative rates also fall below one. The cast to long long tests whether the factor
    // is whole, which decides between two decimals and four.
    return taxa < 1.0 ? percentual(taxa)
                      : Formatador::formatarNumero(taxa, taxa == static_cast<long long>(taxa) ? 2 : 4);
}

// Appends the lines of one figure at depth nivel, four spaces per level, with sinal as the sign
// its parent's operation gives it. A figure with no recorded explanation gets one line and is not
// added to vistas. A figure already in vistas gets its value line with a note and no detail, which
// also stops a figure that reaches itself through its operands from recursing without end.
void explicar(const MemoriaCalculo& memoria, FiguraCalculo figura, bool arvore, int nivel,
              const std::string& sinal, std::set<FiguraCalculo>& vistas, std::vector<std::string>& linhas) {
    const std::string recuo(static_cast<std::size_t>(nivel) * 4, ' ');
    const std::string antes = recuo + sinal + (sinal.empty() ? "" : " ");
    const Explicacao* e = memoria.explicacao(figura);
    const RegrasCalculo::Regra& regra = RegrasCalculo::regra(figura);
    if (!e) {
        linhas.push_back(fmt::format("{}{} [{}]: sem cálculo registrado", antes, regra.nome, regra.chave));
        return;
    }
    linhas.push_back(fmt::format("{}{} [{}]: {}", antes, regra.nome, regra.chave, valor(e->valor)));
    if (vistas.contains(figura)) {
        linhas.back() += " (explicado acima)";
        return;
    }
    vistas.insert(figura);
    linhas.push_back(fmt::format("{}  Regra: {}", recuo, regra.regra));
    linhas.push_back(fmt::format("{}  Cálculo: {}", recuo, DescricaoExplicacao::operacao(*e)));
    for (const Operando& o : e->operandos) {
        const std::string s = DescricaoExplicacao::sinal(*e, o);
        // Without the tree, a figure operand is written like any other operand, with its name
        // taken from origem. With the tree, it becomes its own block one level deeper, and its
        // value is shown there.
        if (o.origem.tipo == OrigemOperando::Tipo::Figura && arvore) {
            explicar(memoria, o.origem.figura, arvore, nivel + 1, s, vistas, linhas);
            continue;
        }
        linhas.push_back(fmt::format("{}  {}{}{}: {}{}", recuo, s, s.empty() ? "" : " ",
                                     DescricaoExplicacao::origem(o.origem), valor(o.valor),
                                     o.sePositivo ? " (só se positivo)" : ""));
    }
}

}  // namespace

std::string DescricaoExplicacao::nome(FiguraCalculo figura) {
    return RegrasCalculo::regra(figura).nome;
}

std::string DescricaoExplicacao::origem(const OrigemOperando& o) {
    using T = OrigemOperando::Tipo;
    // Only a positive item number is shown, as in ", nº 3"; zero leaves the source without one.
    const std::string item = o.item > 0 ? fmt::format(", nº {}", o.item) : "";
    switch (o.tipo) {
        case T::Figura:
            return nome(o.figura);
        case T::Campo:
            return fmt::format("{} ({}{})", CatalogoCampos::rotulo(o.campo), CatalogoFichas::titulo(o.ficha),
                               item);
        case T::Ficha:
            return fmt::format("{}{}", CatalogoFichas::titulo(o.ficha), item);
        case T::Constante:
            break;
    }
    // Reached by constants and by any tipo the switch does not list.
    return "Valor legal";
}

std::string DescricaoExplicacao::taxa(double taxa) {
    return fator(taxa);
}

std::string DescricaoExplicacao::sinal(const Explicacao& e, const Operando& o) {
    // Only sums show a sign; for every other operation the operand line gets neither a sign nor
    // the space after it.
    if (e.operacao != OperacaoCalculo::Soma && e.operacao != OperacaoCalculo::SomaLimitadaCada) return "";
    return o.subtrai ? "−" : "+";
}

std::string DescricaoExplicacao::operacao(const Explicacao& e) {
    const char* aplicado = e.limiteAplicado ? " (limite aplicado)" : "";
    switch (e.operacao) {
        case OperacaoCalculo::Soma:
            // The note on a negative sum turned to zero is written only when the sum is kept
            // non-negative and the limit flag is also set.
            return fmt::format("Soma{}{}{}", e.naoNegativa ? ", nunca negativa" : "",
                               e.arredondada ? ", arredondada ao centavo" : "",
                               e.naoNegativa && e.limiteAplicado ? " (negativa: zero)" : "");
        case OperacaoCalculo::Produto:
            return fmt::format("Multiplicação por {}, arredondada ao centavo", fator(e.taxa));
        case OperacaoCalculo::Limite:
            return fmt::format("O valor informado, até o limite{}{}",
                               e.arredondada ? ", arredondado ao centavo" : "",
                               e.limiteAplicado ? " (limite aplicado)" : " (dentro do limite)");
        case OperacaoCalculo::Minimo:
            return fmt::format("Até R$ {}{}", valor(e.limite), aplicado);
        case OperacaoCalculo::SomaLimitadaCada:
            return fmt::format("Soma, cada parcela até R$ {}{}", valor(e.limite), aplicado);
        case OperacaoCalculo::DescontoLimitado:
            return fmt::format("{} do valor, até R$ {}{}", percentual(e.taxa), valor(e.limite),
                               e.limiteAplicado ? " (limite aplicado)" : ", arredondado ao centavo");
        // The row reads "acima de R$ a até R$ b", with the upper bound left out when ate is zero,
        // or just "até R$ b" when acimaDe is zero. A zero rate calls the row exempt and leaves out
        // the deduction.
        case OperacaoCalculo::TabelaProgressiva: {
            const FaixaTabela& f = e.faixa;
            const std::string ate = f.ate > 0.0 ? fmt::format(" até R$ {}", valor(f.ate)) : "";
            const std::string faixa = f.acimaDe > 0.0 ? fmt::format("acima de R$ {}{}", valor(f.acimaDe), ate)
                                                      : fmt::format("até R$ {}", valor(f.ate));
            if (f.aliquota == 0.0) return fmt::format("Tabela progressiva: faixa {}, isenta", faixa);
            return fmt::format("Tabela progressiva: faixa {}, alíquota {}, parcela a deduzir R$ {}", faixa,
                               percentual(f.aliquota), valor(f.parcela));
        }
        case OperacaoCalculo::ParteAPagar:
            return "O saldo, quando positivo";
        case OperacaoCalculo::ParteARestituir:
            return "O saldo negativo, sem o sinal";
        case OperacaoCalculo::Copia:
            return "Transportado";
        case OperacaoCalculo::CompensacaoPaises:
            return e.limiteAplicado ? "Só o país com lucro: o prejuízo do outro não o reduz"
                                    : "Brasil + Exterior, arredondado ao centavo";
        case OperacaoCalculo::Arbitramento:
            return e.limiteAplicado ? "Arbitramento, que não passa do resultado após a compensação"
                                    : "Resultado após a compensação";
    }
    return "";
}

std::vector<std::string> DescricaoExplicacao::linhas(const MemoriaCalculo& memoria, FiguraCalculo figura,
                                                     bool arvore) {
    // A fresh set per call, so a figure is marked as explained above only within this one text.
    std::vector<std::string> linhas;
    std::set<FiguraCalculo> vistas;
    explicar(memoria, figura, arvore, 0, "", vistas, linhas);
    return linhas;
}

}  // namespace orva
