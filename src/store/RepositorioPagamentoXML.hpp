/*
 * Payments of the returns kept as a list ficha: the container "Pagamentos" holds one "Pagamento"
 * element per item, and all reading, caching and saving come from RepositorioListaXML.
 */
#pragma once
// RepositorioPagamentoXML0
#include "model/IRepositorioPagamento.hpp"
#include "store/RepositorioListaXML.hpp"

namespace orva {

class RepositorioPagamentoXML : public RepositorioListaXML<IRepositorioPagamento> {
public:
    static constexpr DescritorFichaXML kDescritor{"Pagamentos", "Alimentandos", TipoFicha::Pagamento,
                                                  "Pagamentos", "Pagamentos"};
    explicit RepositorioPagamentoXML(IRepositorioORVAXML& repositorio)
        : RepositorioListaXML(repositorio, kDescritor, "Pagamento") {}
};

}  // namespace orva
