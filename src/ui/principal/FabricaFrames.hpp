#pragma once
// Which frame shows each ficha of the tree. Every ficha's frame is the one
// object of its class (TFrameGenerico); the rural fichas of Brazil and of
// abroad share theirs.
#include <string>

#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/ArvoreFichas.hpp"

namespace orva {

class FabricaFrames {
public:
    // The frame of the ficha, with one more holder (TFrameGenerico::liberarInstancia).
    static TFrameGenerico& obter(IdFicha ficha);
    // The class of the ficha's frame.
    static const std::string& classe(IdFicha ficha);
};

}  // namespace orva
