#pragma once
// A yes/no answer that may also be "not answered": one byte as the files keep it.
#include <cstdint>

namespace orva {

using TresValores = std::uint8_t;
inline constexpr TresValores kSim = 1;
inline constexpr TresValores kNao = 0;
inline constexpr TresValores kNaoRespondido = 255;

}  // namespace orva
