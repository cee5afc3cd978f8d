/*
 * Lays the slip's seventeen fields out as an array in the order of the library's arguments.
 */
#include "print/DarfAdaptor.hpp"

namespace orva {

std::array<std::string, DarfAdaptor::kTextos> DarfAdaptor::textos() const {
    // Reordering these entries changes which library argument each text fills.
    return {nome,          telefone,         periodoApuracao, cpfCnpj,
            codigoReceita, numeroReferencia, dataVencimento,  valorPrincipal,
            valorMulta,    valorJuros,       valorTotal,      linhaLivre,
            textoLivre,    validade,         rodape,          domicilioTributario,
            tipo};
}

}  // namespace orva
