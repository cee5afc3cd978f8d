#pragma once
// Lines of the element tables beyond one plain attribute: a child element read
// and written by the factory of its own kind, the fields of a part of the object
// written into the same element, a list of entries kept in a child container,
// one value of a row of values chosen by its position, and an attribute the file
// format has but the object does not. Also the joining of tables, for a table
// that continues the table of a part.
#include <algorithm>
#include <array>
#include <cstddef>
#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "store/CampoXML.hpp"
#include "store/FabricaXML.hpp"

namespace orva::campo {

// A child element of that name, written and read by the factory of its own kind.
// Acesso::de gives the part of the object the child holds, for reading and for writing.
template <class T, class Parte, class Acesso>
constexpr CampoXML<T> filho(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                FabricaXML<Parte>::acrescentar(e, n, Acesso::de(o));
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute&) {
                FabricaXML<Parte>::lerEm(e.child(n), Acesso::de(o));
            }};
}

// The table of a base class (or of a part given by Acesso) written into the
// element itself: its attributes join the element's, its children the element's.
struct ComoBase {
    template <class Parte>
    static Parte& de(Parte& o) {
        return o;
    }
};
template <class T, class Parte, class Acesso = ComoBase>
constexpr CampoXML<T> mesmoElemento() {
    return {nullptr,
            [](pugi::xml_node e, const char*, const T& o) {
                FabricaXML<Parte>::escrever(e, Acesso::template de<const Parte>(o));
            },
            [](pugi::xml_node e, const char*, T& o, pugi::xml_attribute&) {
                FabricaXML<Parte>::lerEm(e, Acesso::template de<Parte>(o));
            }};
}

namespace detalhe {
template <class E>
const E& entrada(const E& e) {
    return e;
}
template <class E>
const E& entrada(const E* e) {
    return *e;
}
// A container of that name with one `item` element per entry, in order.
template <class Entrada, class Entradas>
void escreverEntradas(pugi::xml_node e, const char* nome, const char* item, const Entradas& entradas) {
    pugi::xml_node container = e.append_child(nome);
    for (const auto& x : entradas) FabricaXML<Entrada>::acrescentar(container, item, entrada<Entrada>(x));
}
template <class Entrada>
std::vector<Entrada> lerEntradas(pugi::xml_node e, const char* nome, const char* item) {
    std::vector<Entrada> entradas;
    for (pugi::xml_node c = e.child(nome).child(item); c; c = c.next_sibling(item)) {
        Entrada x;
        FabricaXML<Entrada>::lerEm(c, x);
        entradas.push_back(std::move(x));
    }
    return entradas;
}
}  // namespace detalhe

// The entries an object carries (Get answers them, Incluir adds one), kept in a
// child container of that name with one `Item` element per entry. A missing
// container reads as no entry.
template <class T, class Entrada, const char* Item, auto Get, auto Incluir>
constexpr CampoXML<T> lista(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                detalhe::escreverEntradas<Entrada>(e, n, Item, (o.*Get)());
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute&) {
                for (Entrada& x : detalhe::lerEntradas<Entrada>(e, n, Item)) (o.*Incluir)(std::move(x));
            }};
}

// The same, for entries the object takes all at once (Set takes the whole list).
template <class T, class Entrada, const char* Item, auto Get, auto Set>
constexpr CampoXML<T> listaInteira(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                detalhe::escreverEntradas<Entrada>(e, n, Item, (o.*Get)());
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute&) {
                (o.*Set)(detalhe::lerEntradas<Entrada>(e, n, Item));
            }};
}

// One amount of a row of amounts kept by position (a market of the variable
// income, a count of the herd): Get(I) reads it, Set(I, value) stores it.
template <class T, auto I, auto Get, auto Set>
constexpr CampoXML<T> realNaPosicao(const char* nome) {
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                TextoValor t;
                e.append_attribute(n).set_value(CodecXML::real((o.*Get)(I), t));
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                if (const auto v = lerReal(e, n, d)) (o.*Set)(I, *v);
            }};
}

// An attribute the element has in the file although the object has no such
// field: written with the field's default text, never read.
template <class T, const char* Valor>
constexpr CampoXML<T> fixo(const char* nome) {
    return {nome, [](pugi::xml_node e, const char* n, const T&) { e.append_attribute(n).set_value(Valor); },
            [](pugi::xml_node, const char*, T&, pugi::xml_attribute&) {}};
}

// Tables joined in order: a table that continues the table of a part.
template <class T, std::size_t... N>
constexpr std::array<CampoXML<T>, (N + ...)> juntar(const std::array<CampoXML<T>, N>&... partes) {
    std::array<CampoXML<T>, (N + ...)> todas{};
    std::size_t i = 0;
    ((std::copy(partes.begin(), partes.end(), todas.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
    return todas;
}

}  // namespace orva::campo
