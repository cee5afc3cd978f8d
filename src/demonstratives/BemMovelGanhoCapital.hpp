#pragma once
// A movable asset disposed of in the year (ficha "Ganhos de Capital - Bens
// Móveis"); it has nothing beyond what every property and movable share.
#include "demonstratives/BemComumImovelMovelGanhoCapital.hpp"

namespace orva {

class BemMovelGanhoCapital final : public BemComumImovelMovelGanhoCapital {};

}  // namespace orva
