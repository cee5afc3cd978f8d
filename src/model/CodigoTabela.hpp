#pragma once
// A reference-table row as a ficha keeps it: the code the user chose and the
// description shown beside it (nature of occupation, main occupation, UF).
#include <string>

namespace orva {

struct CodigoTabela {
    std::string codigo;
    std::string descricao;
    friend bool operator==(const CodigoTabela&, const CodigoTabela&) = default;
};

}  // namespace orva
