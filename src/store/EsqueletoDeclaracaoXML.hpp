#pragma once
// The return document of a new return: its general data, its identity, an empty
// taxpayer and the empty containers of every ficha, in the order in which the
// return document keeps them (with the twelve months of the monthly fichas and
// the empty rural-activity parts of Brazil and abroad).
#include <pugixml.hpp>

namespace orva {

class Declaracao;
class IdDeclaracao;

class EsqueletoDeclaracaoXML {
public:
    // Names of the elements other parts of the store place themselves by.
    static constexpr const char* kRaiz = "Declaracao";
    static constexpr const char* kIdDeclaracao = "IdDeclaracao";
    static constexpr const char* kRaizGanhosCapital = "GanhosCapital";
    static constexpr const char* kRaizVariacaoCambial = "VariacaoCambial";

    // Appends the children of a new return to the (empty) root.
    static void escrever(pugi::xml_node raiz, const Declaracao& declaracao, const IdDeclaracao& id);
    // An empty rural-activity part: five herds (codes 1 to 5) and, for Brazil,
    // the twelve months of receipts and expenses.
    static void escreverAtividadeRural(pugi::xml_node parte, bool brasil);
};

}  // namespace orva
