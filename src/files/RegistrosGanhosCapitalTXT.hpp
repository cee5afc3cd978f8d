#pragma once
// The capital-gain records of the declaration file: "67" the totals carried to
// the return, "60" real estate, "61" movable assets, "62" shareholdings, "63" the
// disposal of each item, "64" the reductions of a property by year, "65" the
// kinds of share of a shareholding and "66" the months of instalments. The
// records of the demonstrative are sorted by type code; within "63" by nature
// and item, within "66" by nature, item and month, within the others by item.
#include "files/ContextoRegistrosTXT.hpp"

namespace orva {

class RegistrosGanhosCapitalTXT {
public:
    // The nature of an item in "63" and "66".
    static constexpr int kImovel = 1;
    static constexpr int kMovel = 2;
    static constexpr int kParticipacao = 3;

    // Nothing when the return has no capital-gain demonstrative.
    static DocumentoTXT::ListaRegistros escrever(const ContextoRegistrosTXT& contexto);
    // The demonstrative starts afresh and takes every item of the records, each
    // with the disposal, reductions, kinds of share and months of its nature and
    // item number; records that name no item are left aside.
    static void ler(const ContextoRegistrosTXT& contexto, const RegistrosPorTipo& registros);
};

}  // namespace orva
