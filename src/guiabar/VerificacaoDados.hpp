#pragma once
// The data check that comes before any printing: a slip whose dates, identifier, code
// or values lack their digits is not printed at all.
#include "guiabar/DadosDarf.hpp"

namespace orva {

class VerificacaoDados {
  public:
    // True when every required argument has the digits it needs.
    static bool valida(const DadosDarf& dados);
};

}  // namespace orva
