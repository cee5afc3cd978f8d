/*
 * Builds every error message of a ficha repository from the descriptor's nouns, each one starting
 * with "Repositório XML - ".
 */
#pragma once
#include <string>

#include "store/DescritorFichaXML.hpp"

namespace orva {

// The messages of a ficha repository, "Repositório XML - " and the ficha's noun.
class MensagensFichaXML {
public:
    explicit MensagensFichaXML(const DescritorFichaXML& d) : d_(d) {}  // a copy: descriptors are small

    std::string carregando() const { return prefixo("Erro carregando cache local de ") + d_.nome; }
    std::string recuperando() const {
        // An empty recovery text in the descriptor selects the generic message; a non-empty one
        // replaces it whole, without the prefix.
        return *d_.recuperando ? d_.recuperando : prefixo("Erro recuperando cache local de ") + d_.nome;
    }
    std::string mudandoOrdem() const { return prefixo("Erro ao mudar índice de ordenação de ") + d_.nome; }
    std::string incluindo() const {
        // The include message works the same way and names the item noun rather than the ficha
        // noun.
        return *d_.incluindo ? d_.incluindo : prefixo("Erro ao Incluir ") + d_.nomeItem + " no repositório";
    }
    std::string excluirAntes() const { return antesDeRecuperar("Excluir "); }
    std::string atualizarAntes() const { return antesDeRecuperar("Atualizar "); }
    std::string salvarAntes() const { return antesDeRecuperar("Salvar "); }
    std::string salvando() const { return prefixo("Erro salvando ") + d_.nome; }

private:
    static std::string prefixo(const char* texto) { return std::string("Repositório XML - ") + texto; }
    std::string antesDeRecuperar(const char* operacao) const {
        // For example, the noun "Bens" with "Excluir " gives "Repositório XML - Excluir Bens antes
        // de Recuperar Bens".
        return prefixo(operacao) + d_.nome + " antes de Recuperar " + d_.nome;
    }
    DescritorFichaXML d_;
};

}  // namespace orva
