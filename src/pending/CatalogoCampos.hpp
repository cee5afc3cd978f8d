#pragma once
// What the engine says of each field a pending issue can name: the ficha it
// belongs to and its label (the text the pending list and orvacli show as the
// issue's field, and the control's accessible description on screen).
#include <cstddef>
#include <string>
#include <vector>

#include "pending/IdCampo.hpp"
#include "pending/IdFicha.hpp"

namespace orva {

class CatalogoCampos {
public:
    struct Campo {
        IdCampo campo;
        IdFicha ficha;
        std::string rotulo;
    };

    static constexpr std::size_t kMercadosRendaVariavel = 13;

    static const std::string& rotulo(IdCampo campo);
    static IdFicha ficha(IdCampo campo);
    // Every field, in the order of IdCampo.
    static const std::vector<Campo>& todos();
    // Whether the ficha shows the field: its own, or one of the ficha whose
    // form it shares (CatalogoFichas::formulario).
    static bool daFicha(IdCampo campo, IdFicha ficha);
    // The result of a market in the month's common or day-trade operations
    // (the market's place in GanhosLiquidosPerdas's order).
    static IdCampo mercadoRendaVariavel(bool dayTrade, std::size_t mercado);
};

}  // namespace orva
