#pragma once
// The pieces every report is built of: the framed page header of the year's
// reports, tables (column heads, rows, the "TOTAL" row), caption and amount
// lines, the "Sem informações" twin of an empty list, and the name of a
// country by its code.
#include <span>
#include <string>
#include <vector>

#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IFachadaORVA;

class LayoutRelatorio {
  public:
    static constexpr double kLargura = DocumentoRelatorio::kLarguraUtil;
    // Caption and amount lines: the caption wraps in its column, the amount
    // stands right-aligned at the right edge.
    static constexpr double kLarguraLegenda = 150.0;
    static constexpr double kColunaValor = 160.0;
    static constexpr double kLarguraValor = kLargura - kColunaValor;

    // One column of a table: where it stands, its head (lines split by "\n")
    // and whether it holds amounts (right-aligned).
    struct Coluna {
        double x;
        double largura;
        const char* cabeca;
        bool valor;
    };

    // "IMPOSTO DE RENDA - PESSOA FÍSICA", the report's title, the exercise and
    // the calendar year, and the taxpayer's name and CPF.
    static std::vector<Faixa> cabecalhoPagina(const std::string& titulo, const std::string& nome,
                                              const std::string& cpfFormatado);
    static CelulaRelatorio centrado(std::string texto, Face face);

    static Faixa cabecas(std::span<const Coluna> colunas);
    // A row of texts under the columns, in the face given; texts of text columns wrap.
    static Faixa linhaTabela(std::span<const Coluna> colunas, const std::vector<std::string>& textos, Face face);
    // The "TOTAL" row: the caption in the first column, then the amounts of the amount columns.
    static Faixa linhaTotalTabela(std::span<const Coluna> colunas, const std::vector<double>& totais, Face face);

    static Faixa linhaValor(std::string legenda, const std::string& valor, double recuo = 0.0);
    static Faixa linhaTotal(std::string legenda, const std::string& valor);
    static Faixa grupo(std::string titulo);

    // An empty list's section: its title and the one line that says so.
    static SecaoRelatorio semInformacoes(const std::string& titulo, const char* texto);

    // The country whose table code, read as a number, is this one; nothing when none is.
    static std::string nomePais(IFachadaORVA& fachada, int codigo);
};

}  // namespace orva
