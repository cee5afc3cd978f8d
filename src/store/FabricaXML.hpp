#pragma once
// The element factory of one kind of object: writes the object's attributes and
// child elements into an element, in the order of its table, and reads a new
// object back from an element. Reading never fails: a missing attribute or one
// that does not convert leaves the field at its default.
//
// The element is created by the caller in its place in the document (the DOM
// creates nodes inside their parent); the factory fills it.
#include <memory>
#include <pugixml.hpp>

#include "store/MapasDemonstrativosXML.hpp"
#include "store/MapasXML.hpp"

namespace orva {

template <class T>
class FabricaXML {
public:
    static void escrever(pugi::xml_node elemento, const T& objeto) {
        for (const CampoXML<T>& c : camposXML(static_cast<const T*>(nullptr))) c.escrever(elemento, c.nome, objeto);
    }
    // Appends a new element of that name to the parent and fills it.
    static pugi::xml_node acrescentar(pugi::xml_node pai, const char* nome, const T& objeto) {
        pugi::xml_node elemento = pai.append_child(nome);
        escrever(elemento, objeto);
        return elemento;
    }
    // Reads the element's values into an existing object; a missing element
    // changes nothing.
    static void lerEm(pugi::xml_node elemento, T& objeto) {
        if (!elemento) return;
        pugi::xml_attribute dica;
        for (const CampoXML<T>& c : camposXML(static_cast<const T*>(nullptr))) c.ler(elemento, c.nome, objeto, dica);
    }
    static std::unique_ptr<T> ler(pugi::xml_node elemento) {
        auto objeto = std::make_unique<T>();
        lerEm(elemento, *objeto);
        return objeto;
    }
};

}  // namespace orva

namespace orva {

// The factories by the names the rest of the program knows them.
using FabricaIdDeclaracao = FabricaXML<IdDeclaracao>;
using FabricaInformacoesBancarias = FabricaXML<InformacoesBancarias>;
using FabricaContribuinte = FabricaXML<Contribuinte>;
using FabricaEndereco = FabricaXML<Endereco>;
using FabricaConjuge = FabricaXML<Conjuge>;
using FabricaElementoTabela = FabricaXML<CodigoTabela>;
using FabricaRendPJ = FabricaXML<RendPJ>;
using FabricaRendimentoPFExterior = FabricaXML<RendimentoPFExterior>;
using FabricaRendIsentosNaoTributaveis = FabricaXML<RendIsentosNaoTributaveis>;
using FabricaRendTribExclusiva = FabricaXML<RendTribExclusiva>;
using FabricaDependente = FabricaXML<Dependente>;
using FabricaAlimentando = FabricaXML<Alimentando>;
using FabricaPagamento = FabricaXML<Pagamento>;
using FabricaBem = FabricaXML<Bem>;
using FabricaDivida = FabricaXML<Divida>;
using FabricaInventariante = FabricaXML<Inventariante>;
using FabricaRendImpostoPago = FabricaXML<RendImpostoPago>;

}  // namespace orva
