#pragma once
// The factory of a list: a container element with one item element per object,
// written by the item's factory, and read back from every child of the item's
// name, in document order (other children are ignored). The lists whose items
// get their keys from the list (dependents, alimony recipients) also keep the
// last order number handed out, as "ultimoNroOrdem" on the container.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "model/Alimentando.hpp"
#include "model/Bem.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "store/CodecXML.hpp"
#include "store/FabricaXML.hpp"

namespace orva {

// An item with nothing typed in it is not written: a dependent without kind,
// name, CPF and birth date; an alimony recipient without a name.
inline bool itemVazio(const Dependente& d) {
    return d.codigo().empty() && d.nome().empty() && d.cpf().empty() && d.dataNascimento().ehVazia();
}
inline bool itemVazio(const Alimentando& a) {
    return a.nome().empty();
}
template <class T>
bool itemVazio(const T&) {
    return false;
}

inline constexpr const char* kUltimoNroOrdem = "ultimoNroOrdem";

// The rows of a ficha of fixed numbered rows (months, herd species) as read:
// every number from 1 to the last in order, a row missing from the document
// made empty.
template <class T, class Numero>
void completarLinhasNumeradas(std::vector<std::unique_ptr<T>>& linhas, int ultima, Numero numero) {
    for (int n = 1; n <= ultima; ++n)
        if (std::none_of(linhas.begin(), linhas.end(), [&](const auto& l) { return std::invoke(numero, *l) == n; }))
            linhas.push_back(std::make_unique<T>(n));
    std::stable_sort(linhas.begin(), linhas.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(numero, *a) < std::invoke(numero, *b); });
}

template <class T>
class FabricaColecaoXML {
public:
    // Fills the container with the items (pointers or owning pointers), in their order.
    template <class Itens>
    static void escrever(pugi::xml_node container, const Itens& itens, const char* nomeItem,
                         std::optional<int> ultimoNroOrdem = std::nullopt) {
        if (ultimoNroOrdem) {
            TextoValor t;
            container.append_attribute(kUltimoNroOrdem).set_value(CodecXML::inteiro(*ultimoNroOrdem, t));
        }
        for (const auto& item : itens)
            if (!itemVazio(*item)) FabricaXML<T>::acrescentar(container, nomeItem, *item);
    }

    static std::vector<std::unique_ptr<T>> ler(pugi::xml_node container, const char* nomeItem) {
        std::vector<std::unique_ptr<T>> itens;
        for (pugi::xml_node e = container.child(nomeItem); e; e = e.next_sibling(nomeItem))
            itens.push_back(FabricaXML<T>::ler(e));
        return itens;
    }

    // 0 when missing or not a number.
    static int lerUltimoNroOrdem(pugi::xml_node container) {
        return CodecXML::lerInt(container.attribute(kUltimoNroOrdem).value()).value_or(0);
    }
};

using FabricaColecaoDependentes = FabricaColecaoXML<Dependente>;
using FabricaColecaoAlimentandos = FabricaColecaoXML<Alimentando>;
using FabricaColecaoPagamentos = FabricaColecaoXML<Pagamento>;
using FabricaColecaoBens = FabricaColecaoXML<Bem>;
using FabricaColecaoDividas = FabricaColecaoXML<Divida>;
using FabricaColecaoRendPJ = FabricaColecaoXML<RendPJ>;
using FabricaColecaoRendimentosPF = FabricaColecaoXML<RendimentoPFExterior>;

}  // namespace orva
