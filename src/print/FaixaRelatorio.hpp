#pragma once
// One band of a printed report: the cells of one line (or of one wrapped block
// of lines), placed in millimetres from the left margin, each in one of the
// report's type faces. A report is described as bands; only the layout of
// pages (PaginacaoRelatorio) knows how tall a band comes out and where it goes.
#include <string>
#include <vector>

namespace orva {

// The type faces of the reports: section titles Arial 9 bold, captions Arial 8
// (column heads Arial 8 bold), values Courier New 8, the values of the wide
// tables Courier New 7, the page header's lines (Arial 10 bold), and the
// receipt's title and notes (Arial 12, bold and plain).
enum class Face { Titulo, Legenda, LegendaNegrito, Valor, ValorPequeno, Cabecalho, Destaque, Nota };

enum class Alinhamento { Esquerda, Direita, Centro };

struct CelulaRelatorio {
    double x = 0.0;        // mm from the left margin
    double largura = 0.0;  // mm
    std::string texto;
    Face face = Face::Legenda;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool quebra = false;   // wraps at word boundaries within its width
    // A caption drawn in the caption face just before the text (on the same line).
    std::string prefixo;
    // A box around the cell, as tall as its band (the boxes of a form).
    bool moldura = false;
};

struct Faixa {
    std::vector<CelulaRelatorio> celulas;
    bool regua = false;     // a rule across the page under the band
    double espaco = 0.0;    // height in mm added under the band (an empty band when alone)

    Faixa& com(CelulaRelatorio c) {
        celulas.push_back(std::move(c));
        return *this;
    }

    // A caption in the caption face.
    static CelulaRelatorio legenda(double x, double largura, std::string texto, bool quebra = false) {
        return {x, largura, std::move(texto), Face::Legenda, Alinhamento::Esquerda, quebra, {}};
    }
    static CelulaRelatorio negrito(double x, double largura, std::string texto,
                          Alinhamento alinhamento = Alinhamento::Esquerda) {
        return {x, largura, std::move(texto), Face::LegendaNegrito, alinhamento, true, {}};
    }
    // A caption followed by its value: "CPF: 529.982.247-25".
    static CelulaRelatorio campo(double x, double largura, std::string prefixo, std::string valor) {
        return {x, largura, std::move(valor), Face::Valor, Alinhamento::Esquerda, false, std::move(prefixo)};
    }
    // A value: amounts are right-aligned in their column.
    static CelulaRelatorio valor(double x, double largura, std::string texto, Face face = Face::Valor,
                        Alinhamento alinhamento = Alinhamento::Direita) {
        return {x, largura, std::move(texto), face, alinhamento, false, {}};
    }
};

}  // namespace orva
