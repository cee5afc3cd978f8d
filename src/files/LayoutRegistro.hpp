#pragma once
// A record layout as data: the fields of one record type of one family of files,
// row by row as the printed layout lists them. Record classes build their fields
// from these rows, so a layout change is a one-row change.
#include <span>
#include <string>
#include <string_view>

namespace orva {

struct CampoLayout {
    std::string_view nome;  // exact: a few names end in a blank that belongs to the name
    char tipo;              // 'C' text, 'N' numeric, 'I' indicator, 'D' date
    int largura;            // characters in the line (bytes of the file)
    int decimais;           // implied decimals of a numeric field
    int colunaInicial;      // 1-based and inclusive, as the printed layout gives them
    int colunaFinal;
    bool chave;             // identifying field: never makes a record count as having data

    // The field format the engine takes: "C60", "N13,2", "I1".
    std::string formato() const;
};

struct LayoutRegistro {
    int familia;
    std::string_view tipo;  // record type code; the header's is "OR"; families 9 and 10 have none
    std::span<const CampoLayout> campos;

    int tamanho() const;  // the line length: the sum of the widths
};

}  // namespace orva
