#pragma once
// Reads a declaration file of this exercise (".DEC" or ".DBK") back into the
// store, through the facade. An importer lives for one command and keeps the
// repository of the file under way.
#include <memory>
#include <string>

#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;

class ImportadorTXT {
public:
    explicit ImportadorTXT(IFachadaORVA& fachada) : fachada_(fachada) {}

    // Reads the return of the file into the identity (its own identity, see
    // identidade): the file is checked whole before anything is stored, and a
    // return kept for that CPF is replaced only when asked.
    void lerDeclaracao(const std::string& arquivo, IdDeclaracao& id, bool substituirExistente = false);
    // The identity the file's header describes, without further checks; only an
    // identity keyed by a CPF of eleven digits is answered.
    IdDeclaracao identidade(const std::string& arquivo);

private:
    RepositorioDeclaracaoCentralTXT& repositorio(const std::string& arquivo);

    IFachadaORVA& fachada_;
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> repositorio_;
};

}  // namespace orva
