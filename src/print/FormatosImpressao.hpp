#pragma once
// How values print: amounts with thousands separators and two decimals ("0,00"
// for zero), dates dd/mm/yyyy (the empty date prints as nothing), CPF and CNPJ
// with their marks, three-valued answers "SIM", "NÃO" or nothing, and postal
// codes NN.NNN-NNN.
#include <string>
#include <string_view>

#include "core/TresValores.hpp"

namespace orva {

class Data;

class FormatosImpressao {
  public:
    static std::string valor(double v);
    static std::string data(const Data& d);
    static std::string cpfCnpj(std::string_view identificador);
    static std::string tresValores(TresValores v);
    static std::string cep(std::string_view cep);
};

}  // namespace orva
