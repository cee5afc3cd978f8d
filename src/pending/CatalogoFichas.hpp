#pragma once
// What the engine says of each ficha: its title (the title bar's text, the
// heading of its issues in the pending list), and which fichas show the
// fields of another (the rural fichas abroad show the forms of Brazil's, the
// dependents' monthly income the holder's, the simplified summary the
// complete one's refund account and quotas).
#include <string>
#include <vector>

#include "pending/IdFicha.hpp"

namespace orva {

class CatalogoFichas {
public:
    static const std::string& titulo(IdFicha ficha);
    // Every ficha, in the order of IdFicha.
    static const std::vector<IdFicha>& todas();
    // The ficha whose fields this one shows besides its own; itself when none.
    static IdFicha formulario(IdFicha ficha);
    // The rural fichas of the activity abroad.
    static bool ruralNoExterior(IdFicha ficha);
    // The rural ficha of Brazil given, or its twin of the activity abroad.
    static IdFicha rural(IdFicha noBrasil, bool exterior);
};

}  // namespace orva
