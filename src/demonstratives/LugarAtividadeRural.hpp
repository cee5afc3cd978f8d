#pragma once
// Every rural record belongs to the activity in Brazil or to the one abroad; the
// store writes the place as "Brasil" or "Exterior", and each rural ficha is a
// ficha of one place (IdFicha).
#include <array>
#include <string>
#include <string_view>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

class LugarAtividadeRural {
public:
    static constexpr std::array<LocalAtividadeRural, 2> kLugares = {LocalAtividadeRural::Brasil,
                                                                     LocalAtividadeRural::Exterior};

    // "Brasil" or "Exterior".
    static std::string_view nome(LocalAtividadeRural local) {
        return local == LocalAtividadeRural::Exterior ? "Exterior" : "Brasil";
    }
    // The place written by the store; anything but "Exterior" is Brazil.
    static LocalAtividadeRural deNome(std::string_view nome) {
        return nome == "Exterior" ? LocalAtividadeRural::Exterior : LocalAtividadeRural::Brasil;
    }
    // The ficha of Brazil given (IdFicha::RebanhoARBrasil), or its twin abroad.
    static IdFicha ficha(IdFicha noBrasil, LocalAtividadeRural local) {
        return CatalogoFichas::rural(noBrasil, local == LocalAtividadeRural::Exterior);
    }
    // The place of a rural ficha.
    static LocalAtividadeRural daFicha(IdFicha ficha) {
        return CatalogoFichas::ruralNoExterior(ficha) ? LocalAtividadeRural::Exterior
                                                      : LocalAtividadeRural::Brasil;
    }
};

}  // namespace orva
