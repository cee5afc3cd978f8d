#pragma once
// A notice a use case gives on its way, with nothing to answer: an information,
// a warning or an error, and its text as the program's messages show it (already
// formatted: "%l" made a line break "\r", the final full stop added). Every
// port of a use case takes its notices through PortaAvisos::informar.
#include <string>
#include <string_view>

#include "core/TMsgErro.hpp"

namespace orva {

struct Aviso {
    // A warning ("Aviso") stops what was asked without anything being wrong:
    // a file transmitted already, for instance.
    enum class Tipo { Informacao, Advertencia, Erro };

    Tipo tipo = Tipo::Informacao;
    std::string texto;

    // A message of the program with its arguments, formatted as the message
    // service formats it (TMsgErro::formatar).
    template <class... A>
    static Aviso informacao(std::string_view formato, const A&... argumentos) {
        return {Tipo::Informacao, TMsgErro::formatar(formato, argumentos...)};
    }
    template <class... A>
    static Aviso advertencia(std::string_view formato, const A&... argumentos) {
        return {Tipo::Advertencia, TMsgErro::formatar(formato, argumentos...)};
    }
    template <class... A>
    static Aviso erro(std::string_view formato, const A&... argumentos) {
        return {Tipo::Erro, TMsgErro::formatar(formato, argumentos...)};
    }

    bool operator==(const Aviso&) const = default;
};

}  // namespace orva
