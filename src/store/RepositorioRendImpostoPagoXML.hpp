#pragma once
// Other income and tax paid of the simplified returns, as the element
// "RendImpostoPago". A return converted from the complete model may lack it.
#include "model/IRepositorioRendImpostoPago.hpp"
#include "store/RepositorioUnicoXML.hpp"

namespace orva {

class RepositorioRendImpostoPagoXML : public RepositorioUnicoXML<IRepositorioRendImpostoPago> {
public:
    static constexpr DescritorFichaXML kDescritor{
        "RendImpostoPago",
        "Procurador",
        TipoFicha::RendImpostoPago,
        "Rendimentos e Imposto Pago",
        "Rendimentos e Imposto Pago",
        "Repositório XML - Erro recuperando cache local de Rendimentos e Imposto Pago!"};
    explicit RepositorioRendImpostoPagoXML(IRepositorioORVAXML& repositorio)
        : RepositorioUnicoXML(repositorio, kDescritor) {}

    // Whether the return document has the element (the store loads the return
    // when it is not the current one).
    bool existe(const IdDeclaracao& id) override {
        return executarOperacaoXML(mensagens().recuperando(), [&] {
            if (!repositorio().ehCorrente(id)) repositorio().carregar(id);
            return static_cast<bool>(repositorio().raizDeclaracao().child(kDescritor.container));
        });
    }
};

}  // namespace orva
