/*
 * Reads the rural cash-book file and divides its lines between Brazil and abroad. preencherBrasil
 * asks the document for Brazil's lines and writes them into the months and the result.
 * paisesExterior walks every line, skips Brazil and builds one entry per foreign country. Both
 * read the fields AR_MES, AR_VALOR and AR_ID, and both drop lines whose month fails mesDoAno.
 * abrir or carregar must fill the document first.
 */
#include "imports/RepositorioImportacaoAtividadeRuralTXT.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "imports/LayoutsImportacao.hpp"
#include "imports/ValorImportado.hpp"

namespace orva {

namespace {

// The line type. Joined with kPaisBrasil it gives "02105", the key preencherBrasil asks for.
// paisesExterior asks for "02" alone and skips Brazil by comparing the code.
constexpr char kRegistroLido[] = "02";
constexpr char kPaisBrasil[] = "105";
constexpr int kMeses = 12;

// The items of the cash book.
constexpr int kReceita = 1;
constexpr int kDespesa = 2;
constexpr int kAdiantamento = 3;
constexpr int kVendaEntregaFutura = 4;

// The month of a line, when it is one of the twelve.
bool mesDoAno(const TRegistroTXT& registro) {
    // A month that does not read as an integer, or is above 12, fails. There is no lower bound
    // here; for Brazil, a month that meses.mes answers with null is skipped later.
    const auto mes = ValorImportado::inteiro(registro.Campo("AR_MES"));
    return mes && *mes <= kMeses;
}

}  // namespace

RepositorioImportacaoAtividadeRuralTXT::RepositorioImportacaoAtividadeRuralTXT(std::string arquivo)
    : documento_(LayoutsImportacao::kFamiliaAtividadeRural, std::move(arquivo)) {}

void RepositorioImportacaoAtividadeRuralTXT::abrir() { documento_.Le(); }

void RepositorioImportacaoAtividadeRuralTXT::carregar(std::string_view bytes) { documento_.carregar(bytes); }

void RepositorioImportacaoAtividadeRuralTXT::preencherBrasil(ColecaoReceitasDespesasAR& meses,
                                                             ResultadoAR& resultado) {
    // Items 3 and 4 add to these two values, so they start from zero; otherwise a second import
    // would add to what the first left.
    resultado.setValorAdiantamento(0.0);
    resultado.setReceitaVendaEntregaFutura(0.0);
    for (const auto& registro : documento_.Registros(std::string(kRegistroLido) + kPaisBrasil)) {
        if (!mesDoAno(*registro)) continue;
        const double valor = ValorImportado::valor(registro->Campo("AR_VALOR"));
        // The optional is known to hold a value, because mesDoAno accepted this line.
        ReceitasDespesasAR* mes = meses.mes(*ValorImportado::inteiro(registro->Campo("AR_MES")));
        switch (ValorImportado::inteiro(registro->Campo("AR_ID")).value_or(0)) {
            case kReceita:
                // This replaces the value, so a second line for the same month keeps only its own
                // amount.
                if (mes) mes->setReceitaBrutaMensal(valor);
                break;
            case kDespesa:
                if (mes) mes->setDespesasCusteioInvestimento(valor);
                break;
            case kAdiantamento:
                // The lines of item 3 add up across months: 1,000.00 in March and 500.00 in July
                // give 1,500.00.
                resultado.setValorAdiantamento(resultado.valorAdiantamento() + valor);
                break;
            case kVendaEntregaFutura:
                resultado.setReceitaVendaEntregaFutura(resultado.receitaVendaEntregaFutura() + valor);
                break;
            default:
                break;
        }
    }
}

std::vector<ReceitaDespesaExteriorAR> RepositorioImportacaoAtividadeRuralTXT::paisesExterior() {
    std::vector<ReceitaDespesaExteriorAR> paises;
    // Holds the trimmed code text of the previous foreign line, so the code can tell when the
    // country changes.
    std::string paisAnterior;
    double receitas = 0.0;
    double despesas = 0.0;
    for (const auto& registro : documento_.Registros(kRegistroLido)) {
        const std::string codigoPais = TClasseStr::trim(registro->Campo("AR_COD_PAIS").GetConteudo());
        if (codigoPais == kPaisBrasil) continue;
        // The sums restart whenever the code differs from the previous line's code. For countries
        // A, A, B, A, the fourth line starts A's sums from zero and its setter replaces what the
        // first two lines had written.
        if (codigoPais != paisAnterior) {
            receitas = 0.0;
            despesas = 0.0;
            paisAnterior = codigoPais;
        }
        // The entry is found by the code read as an integer, while the change test above compares
        // trimmed text.
        const int pais = ValorImportado::inteiro(registro->Campo("AR_COD_PAIS")).value_or(0);
        auto entrada = std::find_if(paises.begin(), paises.end(), [&](const auto& p) { return p.pais() == pais; });
        if (entrada == paises.end()) {
            // The entry is added before the month test, so a country whose lines all fail mesDoAno
            // still appears, with zero receipts and expenses.
            paises.emplace_back().setPais(pais);
            entrada = paises.end() - 1;
        }
        if (!mesDoAno(*registro)) continue;
        const double valor = ValorImportado::valor(registro->Campo("AR_VALOR"));
        switch (ValorImportado::inteiro(registro->Campo("AR_ID")).value_or(0)) {
            case kReceita:
                receitas += valor;
                // The running sum replaces the entry's value instead of adding to it.
                entrada->setReceitaBrutaAnual(receitas);
                break;
            case kDespesa:
                despesas += valor;
                entrada->setDespesasCusteioInvestimento(despesas);
                break;
            default:
                break;  // advances and future deliveries count only in Brazil
        }
    }
    return paises;
}

}  // namespace orva
