#pragma once
// One place abroad of the addresses outside Brazil: the Brazilian consular
// representation that serves a city.
#include <string>

namespace orva {

class Representacao {
public:
    Representacao(std::string codigo, std::string cidade, std::string pais, std::string representacao);

    const std::string& codigo() const { return codigo_; }
    const std::string& cidade() const { return cidade_; }
    const std::string& pais() const { return pais_; }
    const std::string& representacao() const { return representacao_; }

private:
    std::string codigo_;
    std::string cidade_;
    std::string pais_;
    std::string representacao_;
};

}  // namespace orva
