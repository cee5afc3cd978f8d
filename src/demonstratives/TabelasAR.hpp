#pragma once
// Lookups of the rural fichas in the reference tables, each failing with the
// field's own message.
#include <string>

namespace orva {

class TabelasAR {
public:
    // The country table keys its rows with three digits: country 23 is "023".
    // Raises EErroOrva(mensagem) when the country is not in the table.
    static void exigirPais(int pais, const std::string& mensagem);
};

}  // namespace orva
