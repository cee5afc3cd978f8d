/*
 * Builds one representation entry by moving its code, city, country and representation text into
 * its fields.
 */
#include "tables/Representacao.hpp"

#include <utility>

namespace orva {

Representacao::Representacao(std::string codigo, std::string cidade, std::string pais, std::string representacao)
    : codigo_(std::move(codigo)), cidade_(std::move(cidade)), pais_(std::move(pais)),
      representacao_(std::move(representacao)) {}

}  // namespace orva
