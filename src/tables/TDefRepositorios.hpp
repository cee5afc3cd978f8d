#pragma once
// The layouts of the reference table files. The files carry no layout of their
// own: each definition names a table and the widths of its columns in order,
// as a comma-separated list such as "UFs,2,20".
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct DefinicaoTabela {
    std::string nome;
    std::vector<int> larguras;  // column k + 1 of the file is field k + 2 of the definition
    std::vector<int> inicios;   // first character of each column, the first at 0
    int tamanhoRegistro = 0;    // sum of the widths plus one
};

class TDefRepositorios {
public:
    // Every table the program ships, in the order of the definitions.
    static const std::vector<DefinicaoTabela>& definicoes();
    // The definition of one table; nothing when no table has that name.
    static const DefinicaoTabela* procurar(std::string_view nome);
    // Reads one definition text ("UFs,2,20").
    static DefinicaoTabela interpretar(std::string_view definicao);
};

}  // namespace orva
