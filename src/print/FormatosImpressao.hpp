#pragma once
// How values print: amounts with thousands separators and two decimals ("0,00"
// for zero), dates dd/mm/yyyy (the empty date prints as nothing), CPF and CNPJ
// with their marks, three-valued answers "SIM", "NÃO" or nothing, and postal
// codes NN.NNN-NNN; receipt numbers NN.NN.NN.NN.NN-DD.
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
    // Points before the 3rd, 5th, 7th and 9th characters: "12.34.56.78.90".
    // The month in full capitals, "JANEIRO" to "DEZEMBRO"; nothing for another number.
    static std::string mes(int mes);
    static std::string comPontos(std::string_view numero);
    // The receipt number of ten digits with its two check digits, pointed and
    // with a hyphen before the check digits: "12.34.56.78.90-45"; empty stays empty.
    static std::string recibo(std::string_view numero);
};

}  // namespace orva
