/*
 * Builds the variable-income summary only when that ficha is filled: a page header, then twelve
 * monthly sections of 2003 in order. Each month reads the stored entries from the facade, or an
 * empty RendaVariavel with that number when none is stored, along with the computed
 * ApuracaoRendaVariavel. It prints one row per market with ordinary and day-trade values in
 * adjacent columns. Below come the result, prior loss, base, loss to offset, rate and tax rows,
 * then the month's consolidation.
 */
#include "print/TfrImpressaoRendaVariavel.hpp"

#include <string_view>
#include <utility>

#include "demonstratives/ApuracaoRendaVariavel.hpp"
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/IdDeclaracao.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/LayoutRelatorio.hpp"

namespace orva {

namespace {

using F = FormatosImpressao;
using L = LayoutRelatorio;
using Coluna = LayoutRelatorio::Coluna;

// A caption column 110 wide followed by two value columns, each starting 2 units after the
// previous column ends.
constexpr Coluna kColunas[] = {
    {0, 110, "TIPO DE MERCADO/ATIVO", false},
    {112, 40, "OPERAÇÕES COMUNS", true},
    {154, L::kLargura - 154, "OPERAÇÕES DAY-TRADE", true},
};

// The printed captions of the markets, in the ficha's order.
constexpr std::string_view kMercados[GanhosLiquidosPerdas::kMercados] = {
    "Mercado à vista - Ações",       "Mercado à vista - Ouro",
    "Mercado à vista - Ouro ativo financeiro fora de bolsa",
    "Mercado de opções - Ações",     "Mercado de opções - Ouro",
    "Mercado de opções - Fora de bolsa", "Mercado de opções - Outros",
    "Mercado futuro - Dolar dos EUA", "Mercado futuro - Índices",
    "Mercado futuro - Juros",        "Mercado futuro - Outros",
    "Mercado a termo - Ações/Ouro",  "Meracdo a termo - Outros",
};

// The month's rate of tax on net gains, in both kinds of operation.
constexpr const char* kAliquota = "20%";

// Bold rows use the whole caption column. Plain rows are shifted right by 2 units and narrowed by
// 2, which sets the market rows inside the bold result rows.
Faixa linha(std::string_view legenda, std::string comum, std::string dayTrade, bool negrito = false) {
    Faixa f;
    f.com(negrito ? Faixa::negrito(kColunas[0].x, kColunas[0].largura, std::string(legenda))
                  : Faixa::legenda(kColunas[0].x + 2, kColunas[0].largura - 2, std::string(legenda), true));
    f.com(Faixa::valor(kColunas[1].x, kColunas[1].largura, std::move(comum)));
    f.com(Faixa::valor(kColunas[2].x, kColunas[2].largura, std::move(dayTrade)));
    return f;
}

SecaoRelatorio mes(IFachadaORVA& fachada, const IdDeclaracao& id, int numero) {
    // A null month is replaced by vazio, which lives until the function returns, so every market
    // still prints a value.
    const RendaVariavel* mes = fachada.rendaVariavel().mesRendaVariavel(id, numero);
    const RendaVariavel vazio(numero);
    const RendaVariavel& m = mes != nullptr ? *mes : vazio;
    const ApuracaoRendaVariavel a = fachada.rendaVariavel().apuracaoRendaVariavel(id, numero);

    SecaoRelatorio s("GANHOS LÍQUIDOS OU PERDAS - " + F::mes(numero) + "/2003", true, true);
    // Two months a page: every odd month after January opens a page.
    s.novaPagina = numero % 2 == 1 && numero > 1;
    s.cabecalho.push_back(L::cabecas(kColunas));
    for (std::size_t i = 0; i < GanhosLiquidosPerdas::kMercados; ++i) {
        const MercadoRV mercado = GanhosLiquidosPerdas::kOrdem[i];
        s.linhas.push_back(linha(kMercados[i], F::valor(m.comuns().valor(mercado)),
                                 F::valor(m.dayTrade().valor(mercado))));
    }
    s.linhas.push_back(
        linha("RESULTADO LÍQUIDO DO MÊS", F::valor(a.comum.resultado), F::valor(a.dayTrade.resultado), true));
    s.linhas.push_back(linha("Resultado negativo até o mês anterior", F::valor(a.comum.perdaAnterior),
                             F::valor(a.dayTrade.perdaAnterior)));
    s.linhas.push_back(linha("BASE DE CÁLCULO DO IMPOSTO", F::valor(a.comum.base), F::valor(a.dayTrade.base), true));
    s.linhas.push_back(linha("Prejuízo a compensar", F::valor(a.comum.prejuizo), F::valor(a.dayTrade.prejuizo)));
    // The same fixed rate text prints in both columns whatever the month's values are.
    s.linhas.push_back(linha("Alíquota do imposto", kAliquota, kAliquota));
    s.linhas.push_back(linha("IMPOSTO DEVIDO", F::valor(a.comum.imposto), F::valor(a.dayTrade.imposto), true));
    s.linhas.push_back(L::grupo("CONSOLIDAÇÃO DO MÊS"));
    const std::pair<const char*, double> consolidacao[] = {
        {"Total do imposto devido", a.impostoDevido},
        {"IR fonte de day-trade do mês", a.irFonteMes},
        {"IR fonte de day-trade dos meses anteriores", a.irFonteAnterior},
        {"IR fonte de day-trade a compensar", a.irFonteACompensar},
        {"Imposto a pagar", a.impostoAPagar},
        {"Imposto pago", a.impostoPago},
    };
    // The six consolidation amounts print in the listed order, each passed 2 as linhaValor's third
    // argument.
    for (const auto& [legenda, valor] : consolidacao) s.linhas.push_back(L::linhaValor(legenda, F::valor(valor), 2));
    return s;
}

}  // namespace

std::string TfrImpressaoRendaVariavel::nomeTrabalho(const IdDeclaracao& id) {
    return id.cpfFormatado() + "-" + "Renda Variável" + "-" + "ORVA" + "2004";
}

std::optional<DocumentoRelatorio> TfrImpressaoRendaVariavel::preparar(IFachadaORVA& fachada, const IdDeclaracao& id) {
    // An unfilled ficha yields nullopt, so callers get no document at all rather than twelve empty
    // months.
    if (!fachada.rendaVariavel().rendaVariavelPreenchida(id)) return std::nullopt;
    DocumentoRelatorio documento;
    documento.nomeTrabalho = nomeTrabalho(id);
    documento.cabecalhoPagina = L::cabecalhoPagina("RESUMO DE APURAÇÃO DE GANHOS - RENDA VARIÁVEL", id.nome(),
                                                   id.cpfFormatado());
    // The sections must be added in month order, because the page breaks set in mes assume it.
    for (int m = 1; m <= 12; ++m) documento.secoes.push_back(mes(fachada, id, m));
    return documento;
}

}  // namespace orva
