#pragma once
// How a store operation reports a failure: the store's own failures
// (ERepositorioXMLError) and the refusal of a return that another program
// holds (EDeclaracaoEmUso) pass with their messages; any other failure becomes the
// operation's message.
#include <exception>
#include <string>

#include "core/EDeclaracaoEmUso.hpp"
#include "core/Excecoes.hpp"

namespace orva {

template <class F>
decltype(auto) executarOperacaoXML(const std::string& mensagem, F&& passo) {
    try {
        return passo();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (const EDeclaracaoEmUso&) {
        // Another program holds the return: its own message says who.
        throw;
    } catch (const std::exception&) {
        throw ERepositorioXMLError(mensagem);
    }
}

}  // namespace orva
