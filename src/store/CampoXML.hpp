#pragma once
// One line of an element table: the name of an attribute (or of a child
// element) and how it is written from the object and read back into it. The
// tables themselves (MapasXML.cpp) are data: one line per attribute, in the
// order the element is written.
#include <pugixml.hpp>
#include <string>

#include "store/CodecXML.hpp"

namespace orva {

template <class T>
struct CampoXML {
    const char* nome;
    void (*escrever)(pugi::xml_node elemento, const char* nome, const T& objeto);
    // The hint makes reading the attributes in writing order a walk, not a search.
    void (*ler)(pugi::xml_node elemento, const char* nome, T& objeto, pugi::xml_attribute& dica);
};

namespace campo {

// The class a getter belongs to.
template <class>
struct ClasseDoMembro;
template <class R, class C>
struct ClasseDoMembro<R (C::*)() const> {
    using tipo = C;
};
template <auto Get>
using Classe = typename ClasseDoMembro<decltype(Get)>::tipo;
// Each maker below builds the line for the getter's class, or for a class
// derived from it when one is named (a table of a derived class reads and
// writes the fields it inherits).

inline const char* valorDe(pugi::xml_node elemento, const char* nome, pugi::xml_attribute& dica) {
    return elemento.attribute(nome, dica).value();
}

// Text: written as held; a missing attribute reads as empty.
template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> texto(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) { e.append_attribute(n).set_value(((o.*Get)()).c_str()); },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                (o.*Set)(std::string(valorDe(e, n, d)));
            }};
}

// Integer: decimal; a value that does not convert keeps the default.
template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> inteiro(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                TextoValor t;
                e.append_attribute(n).set_value(CodecXML::inteiro((o.*Get)(), t));
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                if (const auto v = CodecXML::lerInt(valorDe(e, n, d))) (o.*Set)(*v);
            }};
}

// Amount, quantity or percentage: comma as the decimal mark; a value that does
// not convert keeps the default.
template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> real(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                TextoValor t;
                e.append_attribute(n).set_value(CodecXML::real((o.*Get)(), t));
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                if (const auto v = CodecXML::lerReal(valorDe(e, n, d))) (o.*Set)(*v);
            }};
}

// Date: written only when it is a valid filled date; a missing or invalid one
// keeps the default (the empty date).
template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> data(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                TextoValor t;
                if (const char* texto = CodecXML::data((o.*Get)(), t)) e.append_attribute(n).set_value(texto);
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                if (const auto v = CodecXML::lerData(valorDe(e, n, d))) (o.*Set)(*v);
            }};
}

template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> flag(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                e.append_attribute(n).set_value(CodecXML::flag((o.*Get)()));
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                (o.*Set)(CodecXML::lerFlag(valorDe(e, n, d)));
            }};
}

template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> tresValores(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                e.append_attribute(n).set_value(CodecXML::tresValores((o.*Get)()));
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                (o.*Set)(CodecXML::lerTresValores(valorDe(e, n, d)));
            }};
}

}  // namespace campo

}  // namespace orva
