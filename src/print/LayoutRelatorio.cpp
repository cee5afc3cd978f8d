/*
 * Builds the bands and sections that reports are assembled from, placing cells against the usable
 * width kLargura and the caption and amount columns. A table is described by one span of Coluna.
 * cabecas, linhaTabela and linhaTotalTabela all walk that same span, so heads, rows and totals
 * stay aligned, with amount columns right-aligned throughout.
 */
#include "print/LayoutRelatorio.hpp"

#include <exception>
#include <utility>

#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "print/FormatosImpressao.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "tables/ElementoTabela.hpp"

namespace orva {

std::vector<Faixa> LayoutRelatorio::cabecalhoPagina(const std::string& titulo, const std::string& nome,
                                                    const std::string& cpfFormatado) {
    std::vector<Faixa> faixas;
    faixas.push_back(Faixa{}.com(centrado("IMPOSTO DE RENDA - PESSOA FÍSICA", Face::Cabecalho)));
    faixas.push_back(Faixa{}.com(centrado(titulo, Face::Titulo)));
    // The exercise stands at the left edge. The calendar year ends 2 mm before the right edge: x =
    // kLargura - 62 with a width of 60.
    faixas.push_back(Faixa{}
                         .com(Faixa::negrito(2, 60, "EXERCÍCIO 2004"))
                         .com(Faixa::negrito(kLargura - 62, 60, "Ano-Calendário 2003", Alinhamento::Direita)));
    faixas.push_back(Faixa{}
                         .com(Faixa::campo(2, 140, "NOME: ", nome))
                         .com(Faixa::campo(kLargura - 55, 53, "CPF: ", cpfFormatado)));
    return faixas;
}

CelulaRelatorio LayoutRelatorio::centrado(std::string texto, Face face) {
    return CelulaRelatorio{0, kLargura, std::move(texto), face, Alinhamento::Centro, false, {}};
}

Faixa LayoutRelatorio::cabecas(std::span<const Coluna> colunas) {
    Faixa f;
    for (const Coluna& c : colunas) {
        f.com(Faixa::negrito(c.x, c.largura, c.cabeca, c.valor ? Alinhamento::Direita : Alinhamento::Esquerda));
    }
    // The rule under the heads is drawn by the page layout, across the whole page.
    f.regua = true;
    return f;
}

Faixa LayoutRelatorio::linhaTabela(std::span<const Coluna> colunas, const std::vector<std::string>& textos,
                                   Face face) {
    Faixa f;
    // Stops at the shorter of the two lists: texts beyond the last column are dropped, and columns
    // without a text stay blank.
    for (std::size_t i = 0; i < colunas.size() && i < textos.size(); ++i) {
        const Coluna& c = colunas[i];
        CelulaRelatorio celula = Faixa::valor(c.x, c.largura, textos[i], face,
                                     c.valor ? Alinhamento::Direita : Alinhamento::Esquerda);
        // Only text columns wrap; amounts stay on one line.
        celula.quebra = !c.valor;
        f.com(std::move(celula));
    }
    return f;
}

Faixa LayoutRelatorio::linhaTotalTabela(std::span<const Coluna> colunas, const std::vector<double>& totais,
                                        Face face) {
    Faixa f;
    // Needs at least one column, since front() is read unconditionally.
    f.com(Faixa::negrito(colunas.front().x, colunas.front().largura, "TOTAL"));
    std::size_t t = 0;
    for (const Coluna& c : colunas) {
        // Totals are consumed in order, one per amount column. With columns [text, amount, amount]
        // and totals {10, 20}, 10 goes under the second column and 20 under the third.
        if (c.valor && t < totais.size()) {
            f.com(Faixa::valor(c.x, c.largura, FormatosImpressao::valor(totais[t++]), face));
        }
    }
    return f;
}

Faixa LayoutRelatorio::linhaValor(std::string legenda, const std::string& valor, double recuo) {
    // The caption's width shrinks by the indent, so an indented caption still ends at
    // kLarguraLegenda. The amount runs from kColunaValor to the right edge.
    return Faixa{}
        .com(Faixa::legenda(recuo, kLarguraLegenda - recuo, std::move(legenda), true))
        .com(Faixa::valor(kColunaValor, kLarguraValor, valor));
}

Faixa LayoutRelatorio::linhaTotal(std::string legenda, const std::string& valor) {
    return Faixa{}
        .com(Faixa::negrito(0, kLarguraLegenda, std::move(legenda)))
        .com(Faixa::valor(kColunaValor, kLarguraValor, valor));
}

Faixa LayoutRelatorio::grupo(std::string titulo) { return Faixa{}.com(Faixa::negrito(0, kLargura, std::move(titulo))); }

SecaoRelatorio LayoutRelatorio::semInformacoes(const std::string& titulo, const char* texto) {
    SecaoRelatorio s(titulo, false, true);
    s.linhas.push_back(Faixa{}.com(Faixa::legenda(0, kLargura, texto)));
    return s;
}

std::string LayoutRelatorio::nomePais(IFachadaORVA& fachada, int codigo) {
    ColecaoElementosTabela paises = fachada.tabelas().paises();
    // Walks the whole table until proximo answers null. Codes are read with stoi, so a table code
    // "076" matches 76.
    while (ElementoTabela* p = paises.proximo()) {
        try {
            if (std::stoi(p->codigo()) == codigo) return p->descricao();
        } catch (const std::exception&) {  // a code that is not a number matches no country
        }
    }
    return {};
}

}  // namespace orva
