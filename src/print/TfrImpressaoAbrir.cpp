/*
 * Builds the report listing the program's returns. It has a centred title as the page head and one
 * section. The section's head is a rule plus the column heads, and it has one row per return, in
 * the order of the vector it is given.
 */
#include "print/TfrImpressaoAbrir.hpp"

#include "model/IdDeclaracao.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/LayoutRelatorio.hpp"

namespace orva {

namespace {

using L = LayoutRelatorio;

// Column x and width are in the layout's units. The last one's width is computed so the receipt
// column ends at the layout's full width.
constexpr L::Coluna kColunas[] = {
    {0, 22, "COMPLETA?", false},   {23, 20, "GRAVADA?", false}, {44, 30, "CPF", false},
    {75, 62, "NOME", false},       {138, 24, "TRANSMITIDA?", false},
    {163, L::kLargura - 163, "Nº RECIBO", false},
};

const char* simNao(bool v) { return v ? "Sim" : "Não"; }

}  // namespace

std::string TfrImpressaoAbrir::nomeTrabalho() { return std::string("Lista de Declarações") + "-" + "ORVA" + " " + "2004"; }

DocumentoRelatorio TfrImpressaoAbrir::preparar(const std::vector<const IdDeclaracao*>& declaracoes) {
    DocumentoRelatorio documento;
    documento.nomeTrabalho = nomeTrabalho();
    documento.cabecalhoPagina.push_back(Faixa{}.com(L::centrado(kTitulo, Face::Cabecalho)));
    SecaoRelatorio lista;
    // The heads stand between two rules, repeated on every page the list runs on to.
    lista.cabecalho.push_back(Faixa{{}, true, 0.0});
    lista.cabecalho.push_back(L::cabecas(kColunas));
    for (const IdDeclaracao* id : declaracoes) {
        // A return counts as transmitted when it has a receipt. The receipt cell stays empty
        // otherwise, rather than formatting an empty receipt.
        const bool transmitida = !id->recibo().empty();
        lista.linhas.push_back(L::linhaTabela(kColunas,
                                              {simNao(id->completa()), simNao(id->gerada()), id->cpfFormatado(),
                                               id->nome(), simNao(transmitida),
                                               transmitida ? FormatosImpressao::recibo(id->recibo()) : ""},
                                              Face::Valor));
    }
    documento.secoes.push_back(std::move(lista));
    return documento;
}

}  // namespace orva
