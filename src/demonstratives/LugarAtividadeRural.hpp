#pragma once
// Every rural record belongs to the activity in Brazil or to the one abroad; the
// store writes the place as "Brasil" or "Exterior", and the name of each rural
// ficha ends in " - Brasil" or " - Exterior", which is how the navigation tells
// the two sets of fichas apart.
#include <array>
#include <string>
#include <string_view>

#include "model/IDemonstrativoAtividadeRural.hpp"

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
    // "Movimentação do Rebanho" -> "Movimentação do Rebanho - Brasil".
    static std::string ficha(std::string_view base, LocalAtividadeRural local) {
        return std::string(base) + " - " + std::string(nome(local));
    }
};

}  // namespace orva
