#pragma once
// One line of an element table: the name of an attribute (or of a child
// element) and how it is written from the object and read back into it. The
// tables themselves (MapasXML.cpp) are data: one line per attribute, in the
// order the element is written.
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "core/ValoresNaoConvertidos.hpp"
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

// The attribute's text as `converter` reads it. A text that is there and does
// not convert gives nothing, so that the field keeps its default, and is
// reported (element, attribute, text) to whoever listens: an exchange file
// made by hand never loses an amount without a word.
template <class Converter>
auto lerValor(pugi::xml_node elemento, const char* nome, pugi::xml_attribute& dica, Converter converter) {
    const char* texto = valorDe(elemento, nome, dica);
    auto valor = converter(texto);
    if (!valor && *texto) ValoresNaoConvertidos::registrar(elemento.name(), nome, texto);
    return valor;
}
inline std::optional<int> lerInt(pugi::xml_node elemento, const char* nome, pugi::xml_attribute& dica) {
    return lerValor(elemento, nome, dica, [](const char* texto) { return CodecXML::lerInt(texto); });
}
inline std::optional<double> lerReal(pugi::xml_node elemento, const char* nome, pugi::xml_attribute& dica) {
    return lerValor(elemento, nome, dica, [](const char* texto) { return CodecXML::lerReal(texto); });
}
// The empty date (31/12/1870) is a date: it reads as itself, which is the default.
inline std::optional<Data> lerData(pugi::xml_node elemento, const char* nome, pugi::xml_attribute& dica) {
    return lerValor(elemento, nome, dica, [](const char* texto) { return CodecXML::lerDataOuVazia(texto); });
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
                if (const auto v = lerInt(e, n, d)) (o.*Set)(*v);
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
                if (const auto v = lerReal(e, n, d)) (o.*Set)(*v);
            }};
}

// Date: written only when it is a valid filled date; a missing or invalid one
// keeps the default (the empty date), and so does the empty date itself.
template <auto Get, auto Set, class T = Classe<Get>>
constexpr CampoXML<T> data(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                TextoValor t;
                if (const char* texto = CodecXML::data((o.*Get)(), t)) e.append_attribute(n).set_value(texto);
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                if (const auto v = lerData(e, n, d)) (o.*Set)(*v);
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
