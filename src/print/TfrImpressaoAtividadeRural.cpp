/*
 * Assembles the rural-activity demonstrative of one place of a return. An anonymous Montador holds
 * the facade, the return and the place, and builds each section from the facade's rural-activity
 * lists and computed totals. The place (Brazil or abroad) picks column sets and some rows.
 * preparar first checks that the place has a property. It then sets the job name and page head and
 * appends six sections in a fixed order: properties, receipts and expenses, result computation,
 * herd, assets, debts.
 */
#include "print/TfrImpressaoAtividadeRural.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "demonstratives/BemAR.hpp"
#include "demonstratives/ColecaoBensAR.hpp"
#include "demonstratives/ColecaoDividasAR.hpp"
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "demonstratives/ColecaoRebanhoAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/IdDeclaracao.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/LayoutRelatorio.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"

namespace orva {

namespace {

using F = FormatosImpressao;
using L = LayoutRelatorio;
using Coluna = LayoutRelatorio::Coluna;
constexpr double kLargura = L::kLargura;

// Indexed by species minus one. A species outside 1 to kEspecies gets an empty cell in rebanho().
constexpr std::array<std::string_view, RebanhoAR::kEspecies> kEspecies = {
    "Bovinos e bufalinos", "Suínos", "Caprinos e ovinos", "Asininos, eqüinos e muares", "Outros"};

// Brazil has six columns, the last one holding the property's NRX number. Abroad drops it and
// widens the name column to 90, so the area column takes the last slot up to kLargura.
constexpr Coluna kColunasImovelBrasil[] = {
    {0, 14, "CÓDIGO", false},          {15, 28, "PARTICIPAÇÃO(%)", true}, {46, 24, "COND.\nEXPLORAÇÃO", false},
    {71, 64, "NOME E LOCALIZAÇÃO DO IMÓVEL", false}, {136, 22, "ÁREA (ha)", true},
    {162, L::kLargura - 162, "Nº na N.R.X.", false},
};
constexpr Coluna kColunasImovelExterior[] = {
    {0, 14, "CÓDIGO", false},          {15, 28, "PARTICIPAÇÃO(%)", true}, {46, 24, "COND.\nEXPLORAÇÃO", false},
    {71, 90, "NOME E LOCALIZAÇÃO DO IMÓVEL", false}, {162, L::kLargura - 162, "ÁREA (ha)", true},
};
constexpr Coluna kColunasMeses[] = {
    {0, 40, "MÊS", false}, {45, 60, "RECEITA BRUTA MENSAL ", true}, {110, 70, "DESPESAS DE CUSTEIO/INVESTIMENTO", true}};
constexpr Coluna kColunasPaises[] = {
    {0, 16, "CÓDIGO\nDO PAÍS", false},
    {17, 45, "NOME DO PAÍS", false},
    {63, 27, "RECEITA BRUTA\nANUAL\nMOEDA ORIGINAL", true},
    {91, 32, "DESPESAS DE \nCUSTEIO/INVESTIM.\nMOEDA ORIGINAL", true},
    {124, 27, "RESULTADO I\nMOEDA ORIGINAL", true},
    {152, kLargura - 152, "RESULTADO I\nUS$", true},
};
constexpr Coluna kColunasRebanho[] = {
    {0, 46, "ESPÉCIE", false},          {47, 22, "ESTOQUE\nINICIAL", true}, {70, 22, "AQUISIÇÕES\nNO ANO", true},
    {93, 22, "NASCIDOS\nNO ANO", true}, {116, 22, "CONSUMO E\nPERDAS", true}, {139, 22, "VENDAS\nNO ANO", true},
    {162, kLargura - 162, "ESTOQUE\nFINAL", true},
};
constexpr Coluna kColunasBens[] = {
    {0, 16, "CÓDIGO", false}, {17, 130, "DISCRIMINAÇÃO", false}, {150, kLargura - 150, "VALOR", true}};
// The three value columns of the debts start at 100, 132 and 164: each is 30 wide with a gap of 2,
// and the last runs to kLargura. The "CONTRAÍDAS" head spans 100 to 162, over the first two.
// "EFETIVAMENTE PAGAS" starts at 164, over the third.
constexpr double kContraidas = 100.0;
constexpr Coluna kColunasDividas[] = {
    {0, 96, "DISCRIMINAÇÃO", false},
    {kContraidas, 30, "ATÉ 2002", true},
    {kContraidas + 32, 30, "EM 2003", true},
    {kContraidas + 64, kLargura - kContraidas - 64, "EM 2003", true},
};

// Holds references to the facade and the return, so it must not outlive them. Each method builds
// one section and changes nothing.
class Montador {
  public:
    Montador(IFachadaORVA& fachada, const IdDeclaracao& id, LocalAtividadeRural local)
        : f_(fachada), id_(id), local_(local), exterior_(local == LocalAtividadeRural::Exterior) {}

    SecaoRelatorio imoveis() const {
        // The span is chosen once so that the heads and every row use the same column set.
        const std::span<const Coluna> colunas = exterior_ ? std::span<const Coluna>(kColunasImovelExterior)
                                                          : std::span<const Coluna>(kColunasImovelBrasil);
        SecaoRelatorio s("DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO", false, false);
        s.cabecalho.push_back(L::cabecas(colunas));
        for (const IdentificacaoAR* i : *f_.atividadeRural().listarIdentificacaoAR(id_, local_)) {
            // Name and location are joined by a newline, so that cell prints on two lines. These
            // five texts fill the abroad columns exactly; in Brazil the sixth, the NRX number, is
            // appended.
            std::vector<std::string> textos = {i->codigo(), F::valor(i->participacao()), i->condicaoExploracao(),
                                               i->nomeImovel() + "\n" + i->localizacaoImovel(), F::valor(i->area())};
            if (!exterior_) textos.push_back(i->numeroNRX());
            s.linhas.push_back(L::linhaTabela(colunas, textos, Face::Valor));
        }
        return s;
    }

    SecaoRelatorio receitasDespesas() const {
        // Abroad the receipts and expenses come by country, not by month, so the whole section is
        // built elsewhere.
        if (exterior_) return receitasDespesasExterior();
        // Monthly rows carry amounts and are kept together, moving whole to the next page when
        // they do not fit.
        SecaoRelatorio s("RECEITAS E DESPESAS", true, true);
        s.cabecalho.push_back(L::cabecas(kColunasMeses));
        for (const ReceitasDespesasAR* m : *f_.atividadeRural().mesesReceitasDespesasAR(id_)) {
            s.linhas.push_back(L::linhaTabela(
                kColunasMeses,
                {F::mes(m->mes()), F::valor(m->receitaBrutaMensal()), F::valor(m->despesasCusteioInvestimento())},
                Face::Valor));
        }
        // The totals come from the facade's own totals for receipts and expenses, not from summing
        // the printed rows.
        s.rodape.push_back(L::linhaTotalTabela(
            kColunasMeses,
            {f_.atividadeRural().totalReceitasAR(id_), f_.atividadeRural().totalDespesasAR(id_)},
            Face::Valor));
        return s;
    }

    SecaoRelatorio receitasDespesasExterior() const {
        const auto paises = f_.atividadeRural().listarReceitasDespesasExteriorAR(id_);
        // With no country entered, the section is replaced by a title with a no-information note.
        if (paises->vazia()) return L::semInformacoes("RECEITAS E DESPESAS", TfrImpressaoDeclaracao::kSemInformacoesDependentes);
        // Not kept together, so a long list of countries runs on over pages with its heads
        // repeated.
        SecaoRelatorio s("RECEITAS E DESPESAS", true, false);
        s.cabecalho.push_back(L::cabecas(kColunasPaises));
        for (const ReceitaDespesaExteriorAR* p : *paises) {
            s.linhas.push_back(L::linhaTabela(
                kColunasPaises,
                {std::to_string(p->pais()), L::nomePais(f_, p->pais()), F::valor(p->receitaBrutaAnual()),
                 F::valor(p->despesasCusteioInvestimento()), F::valor(p->resultadoMoedaEstrangeira()),
                 F::valor(p->resultadoDolar())},
                Face::Valor));
        }
        // The total row shows only the US$ result, under the last column at x 152, with "TOTAL" in
        // bold at the left.
        Faixa total;
        total.com(Faixa::negrito(0, 60, "TOTAL"));
        total.com(Faixa::valor(kColunasPaises[5].x, kColunasPaises[5].largura,
                               F::valor(f_.atividadeRural().totalResultadoDolarExteriorAR(id_))));
        s.rodape.push_back(std::move(total));
        return s;
    }

    SecaoRelatorio apuracao() const {
        const ResultadoAR& r = f_.atividadeRural().resultadoAR(id_, local_);
        SecaoRelatorio s("APURAÇÃO DO RESULTADO", true, true);
        auto& l = s.linhas;
        l.push_back(L::grupo("APURAÇÃO DO RESULTADO TRIBUTÁVEL"));
        if (exterior_) {
            l.push_back(L::linhaValor("Resultado I - US$",
                                      F::valor(f_.atividadeRural().totalResultadoDolarExteriorAR(id_)), 4));
            l.push_back(L::linhaValor("Resultado I - R$",
                                      F::valor(f_.atividadeRural().resultadoIAR(id_, local_)), 4));
        } else {
            l.push_back(L::linhaValor("Receita bruta total",
                                      F::valor(f_.atividadeRural().receitaBrutaAR(id_, local_)), 4));
            l.push_back(L::linhaValor("Despesas de custeio e investimento",
                                      F::valor(f_.atividadeRural().despesasAR(id_, local_)), 4));
            l.push_back(
                L::linhaValor("Resultado I", F::valor(f_.atividadeRural().resultadoIAR(id_, local_)), 4));
        }
        // The prior-year loss and the two "next year" figures below are read from the stored
        // ResultadoAR. The others are computed by the facade for this place.
        l.push_back(L::linhaValor("Prejuízo de exercício anterior", F::valor(r.prejuizoExercicioAnterior()), 4));
        l.push_back(L::linhaValor("Resultado após compensação do prejuízo",
                                  F::valor(f_.atividadeRural().resultadoAposCompensacaoAR(id_, local_)), 4));
        l.push_back(L::linhaValor("Opção pelo arbitramento sobre a receita bruta",
                                  F::valor(f_.atividadeRural().arbitramentoAR(id_, local_)), 4));
        l.push_back(L::linhaTotal("RESULTADO TRIBUTÁVEL",
                                  F::valor(f_.atividadeRural().resultadoTributavelAR(id_, local_))));
        l.push_back(L::grupo("INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"));
        l.push_back(L::linhaValor("Prejuízo a compensar",
                                  F::valor(f_.atividadeRural().prejuizoACompensarAR(id_, local_)), 4));
        l.push_back(L::linhaValor("Receita recebida em 2003 por conta de venda para entrega futura",
                                  F::valor(r.receitaVendaEntregaFutura()), 4));
        l.push_back(L::grupo("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"));
        l.push_back(L::linhaValor("Valor do adiantamento até 2002 referente a produtos entregues em 2003",
                                  F::valor(r.valorAdiantamento()), 4));
        l.push_back(L::linhaTotal("RESULTADO NÃO-TRIBUTÁVEL",
                                  F::valor(f_.atividadeRural().resultadoNaoTributavelAR(id_, local_))));
        return s;
    }

    // Head counts, not money, so there is no "(Valores em Reais)" band. Kept together so the herd
    // table is not split.
    SecaoRelatorio rebanho() const {
        SecaoRelatorio s("MOVIMENTAÇÃO DO REBANHO (quantidade de animais)", false, true);
        s.cabecalho.push_back(L::cabecas(kColunasRebanho));
        for (const RebanhoAR* r : *f_.atividadeRural().rebanhoAR(id_, local_)) {
            const int especie = r->especie();
            s.linhas.push_back(L::linhaTabela(
                kColunasRebanho,
                {especie >= 1 && especie <= RebanhoAR::kEspecies
                     ? std::string(kEspecies[static_cast<std::size_t>(especie - 1)])
                     : std::string(),
                 F::valor(r->estoqueInicial()), F::valor(r->aquisicoes()), F::valor(r->nascidos()),
                 F::valor(r->consumoPerdas()), F::valor(r->vendas()), F::valor(r->estoqueFinal())},
                Face::Valor));
        }
        return s;
    }

    SecaoRelatorio bens() const {
        const auto lista = f_.atividadeRural().listarBensAR(id_, local_);
        // An empty list gives the title with a no-information note instead of an empty table.
        if (lista->vazia()) return L::semInformacoes("BENS DA ATIVIDADE RURAL", TfrImpressaoDeclaracao::kSemInformacoes);
        SecaoRelatorio s("BENS DA ATIVIDADE RURAL", true, false);
        s.cabecalho.push_back(L::cabecas(kColunasBens));
        for (const BemAR* b : *lista) {
            s.linhas.push_back(L::linhaTabela(kColunasBens, {b->codigo(), b->discriminacao(), F::valor(b->valor())},
                                              Face::Valor));
            // Abroad, each asset gets a second row: the country code, left-aligned at x 17 under
            // the description, then the country's name at x 28.
            if (exterior_) {
                s.linhas.push_back(Faixa{}
                                       .com(Faixa::valor(17, 10, std::to_string(b->paisBem()), Face::Valor,
                                                         Alinhamento::Esquerda))
                                       .com(Faixa::legenda(28, 100, L::nomePais(f_, b->paisBem()))));
            }
        }
        return s;
    }

    SecaoRelatorio dividas() const {
        const auto lista = f_.atividadeRural().listarDividasAR(id_, local_);
        if (lista->vazia()) {
            return L::semInformacoes("DIVIDAS VINCULADAS À ATIVIDADE RURAL", TfrImpressaoDeclaracao::kSemInformacoes);
        }
        SecaoRelatorio s("DÍVIDAS VINCULADAS À ATIVIDADE RURAL", true, false);
        // Two head bands: the group captions over the value columns, then the column heads. Both
        // repeat on each page the debts run on to.
        s.cabecalho.push_back(Faixa{}
                                  .com(Faixa::negrito(kContraidas, 62, "CONTRAÍDAS", Alinhamento::Centro))
                                  .com(Faixa::negrito(kContraidas + 64, kLargura - kContraidas - 64,
                                                      "EFETIVAMENTE PAGAS", Alinhamento::Direita)));
        s.cabecalho.push_back(L::cabecas(kColunasDividas));
        for (const DividaAR* d : *lista) {
            s.linhas.push_back(L::linhaTabela(kColunasDividas,
                                              {d->discriminacao(), F::valor(d->contraidaAnoAnterior()),
                                               F::valor(d->contraidaAnoAtual()), F::valor(d->pagaAnoAtual())},
                                              Face::Valor));
        }
        return s;
    }

  private:
    IFachadaORVA& f_;
    const IdDeclaracao& id_;
    LocalAtividadeRural local_;
    bool exterior_;
};

}  // namespace

// Example: "529.982.247-25-Atividade Rural-ORVA2004", with no space before the year.
std::string TfrImpressaoAtividadeRural::nomeTrabalho(const IdDeclaracao& id) {
    return id.cpfFormatado() + "-" + "Atividade Rural" + "-" + "ORVA" + "2004";
}

std::optional<DocumentoRelatorio> TfrImpressaoAtividadeRural::preparar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                                        LocalAtividadeRural local) {
    // A place without a property yields no document, and no other section is queried.
    if (fachada.atividadeRural().listarIdentificacaoAR(id, local)->vazia()) return std::nullopt;
    const Montador m(fachada, id, local);
    DocumentoRelatorio documento;
    documento.nomeTrabalho = nomeTrabalho(id);
    documento.cabecalhoPagina = L::cabecalhoPagina(
        local == LocalAtividadeRural::Exterior ? "ATIVIDADE RURAL - EXTERIOR" : "ATIVIDADE RURAL - BRASIL",
        id.nome(), id.cpfFormatado());
    // Sections are printed in the order they are pushed here.
    documento.secoes.push_back(m.imoveis());
    documento.secoes.push_back(m.receitasDespesas());
    documento.secoes.push_back(m.apuracao());
    documento.secoes.push_back(m.rebanho());
    documento.secoes.push_back(m.bens());
    documento.secoes.push_back(m.dividas());
    return documento;
}

}  // namespace orva
