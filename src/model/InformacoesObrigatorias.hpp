#pragma once
// The rules of the ficha "Outras Informações Obrigatórias". Its answers are
// kept by the return (joint return, address changed, previous receipt) and by
// the identity (rectifying); the return calls these checks in its run.
#include <string_view>

#include "core/TresValores.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class InformacoesObrigatorias {
public:
    // The three questions must be answered; a rectifying return should name the
    // receipt of the return it corrects (warnings only: it may still be written).
    static void verificarPendencias(TresValores mudancaEndereco, TresValores declaracaoConjunta,
                                    TresValores retificadora, std::string_view numeroReciboAnterior,
                                    ListaPendencias& lista);
    // The estate's administrator is never the deceased taxpayer (ficha "Espólio").
    static void verificarCpfInventariante(std::string_view cpfInventariante, std::string_view cpfContribuinte,
                                          ListaPendencias& lista);
};

}  // namespace orva
