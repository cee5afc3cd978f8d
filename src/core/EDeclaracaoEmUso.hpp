#pragma once
// A return that another program holds open for writing: the message names the
// return and, as far as it is known, the program that holds it.
#include "core/Excecoes.hpp"

namespace orva {

class EDeclaracaoEmUso : public EErroOrva {
public:
    using EErroOrva::EErroOrva;
};

}  // namespace orva
